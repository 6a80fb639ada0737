// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up tests ask of the lazily made looks: whether a look has
// been made (ever) and whether its pixels are held now, without making it.
// The classes it looks into name it their friend; the program never asks.
#pragma once

#include "UImage.h"
#include "ULazy.h"
#include "UPicture.h"

#include <type_traits>
#include <vector>

namespace quorvane {
class TPictureButton;
}

namespace quorvane::test {

class TStartupProbe {
public:
    template <class T>
    static bool Made(const TLazy<T>& lazy)
    {
        return lazy.FShared->Made;
    }
    // Holds a value that Forget would let go of.
    template <class T>
    static bool Holds(const TLazy<T>& lazy)
    {
        return lazy.FShared->Make && lazy.FShared->Value.has_value();
    }

    static bool HasDouble(const TPicture& picture) { return picture.FDouble.has_value(); }
    static bool BaseMade(const TPicture& picture) { return Made(picture.FBase); }
    static bool DoubleMade(const TPicture& picture) { return picture.FDouble && Made(*picture.FDouble); }
    static bool HoldsPixels(const TPicture& picture)
    {
        return Holds(picture.FBase) || (picture.FDouble && Holds(*picture.FDouble));
    }

    static const TPicture& Looks(const TImage& image) { return image.FPicture; }
    // The look a picture button shows now. A template only so that the suites
    // that never include UPictureButton.h need not know the class.
    template <class TButton, std::enable_if_t<std::is_same_v<TButton, TPictureButton>, int> = 0>
    static TPicture& Looks(TButton& button)
    {
        return button.Shown();
    }
    // Whether the button has cut any look (pressed, hover, or resting once
    // used) from its image list, which decodes the list's strip.
    template <class TButton, std::enable_if_t<std::is_same_v<TButton, TPictureButton>, int> = 0>
    static bool ListLooksCut(const TButton& button)
    {
        return !button.FLooks.empty();
    }
    // Whether the control's pieces at the layout's pixels, or at twice them, were ever decoded.
    static bool PiecesMade(const TImage& image) { return image.FPieces && Made(*image.FPieces); }
    static bool DoublePiecesMade(const TImage& image)
    {
        return image.FDoublePieces && Made(*image.FDoublePieces);
    }
    // The pieces at the layout's pixels, decoded now if they were not yet.
    static std::vector<TPicturePiece> Pieces(TImage& image)
    {
        return image.FPieces ? image.FPieces->Get() : std::vector<TPicturePiece>();
    }
};

}  // namespace quorvane::test
