// SPDX-License-Identifier: GPL-3.0-or-later
// A picture with its looks for screens of different density: the look drawn
// at the layout's own pixels, and optionally the same picture drawn at twice
// as many. The dense look is made only when a screen first asks for it, so a
// program on an ordinary screen never decodes it; a picture that knows its
// size beforehand may leave its base look to be made when first asked for
// too, so that a dense screen never decodes that one.
#pragma once

#include <QImage>

#include <functional>
#include <memory>

namespace quorvane {

class TPicture {
public:
    TPicture() = default;
    // A picture with only its look at the layout's pixels.
    TPicture(QImage base);  // NOLINT: every QImage is such a picture
    // `loadDouble` returns the look at twice the pixels (2w x 2h); it runs on
    // the first ForRatio above 1 (and again after a Forget).
    TPicture(QImage base, std::function<QImage()> loadDouble);
    // `loadBase` returns the look at the layout's pixels, of `size`; it runs
    // on the first Base or ForRatio at or below 1 (and again after a Forget).
    TPicture(QSize size, std::function<QImage()> loadBase, std::function<QImage()> loadDouble);

    const QImage& Base() const;
    QSize Size() const { return FSize; }
    bool IsNull() const { return FSize.isEmpty(); }
    // Whether the base look has ever been made (tests of a start-up on a dense screen).
    bool BaseLoaded() const { return FLazyBase == nullptr || FLazyBase->Made; }
    bool HasDouble() const { return FDouble != nullptr; }
    // Whether the dense look has ever been made (tests of a plain start-up).
    bool DoubleLoaded() const { return FDouble != nullptr && FDouble->Made; }
    // Whether pixels of a look that Forget drops are held now.
    bool HoldsPixels() const
    {
        return (FLazyBase != nullptr && FLazyBase->Loaded) || (FDouble != nullptr && FDouble->Loaded);
    }

    // The look to draw where one layout pixel covers `ratio` device pixels:
    // the base up to 1, else the dense look (device pixel ratio 2) where there
    // is one. Between 1 and 2 the dense look is averaged down once to the
    // screen's own pixels (and kept): the table's rules stay one dark device
    // pixel and its glyphs crisp, where the base scaled up would smear both.
    //   ForRatio(1)   -> Base()
    //   ForRatio(2)   -> the 2w x 2h look, devicePixelRatio() == 2
    //   ForRatio(1.5) -> a 1.5w x 1.5h look, devicePixelRatio() == 1.5
    QImage ForRatio(qreal ratio) const;

    // Drops the pixels of the looks that are made again when next asked for:
    // a lazily made base look and the dense look (not a fitted one). For a
    // large picture that is drawn once and seldom again. Copies share this.
    void Forget() const;

private:
    struct TLazyBase {
        std::function<QImage()> Load;
        QImage Image;
        bool Loaded = false;  // Image holds the look
        bool Made = false;    // the look has been made at least once
    };
    struct TDouble {
        std::function<QImage()> Load;
        QImage Image;
        bool Loaded = false;
        bool Made = false;
        QImage Fitted;  // Image averaged down to the last fractional ratio asked for
    };
    const QImage& Dense() const;
    QImage FBase;
    QSize FSize;
    std::shared_ptr<TLazyBase> FLazyBase;  // shared by copies, as FDouble
    std::shared_ptr<TDouble> FDouble;      // shared by copies: made once for all
};

}  // namespace quorvane
