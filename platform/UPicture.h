// SPDX-License-Identifier: GPL-3.0-or-later
// A picture with its looks for screens of different density: the look drawn
// at the layout's own pixels, and optionally the same picture drawn at twice
// as many. The dense look is made only when a screen first asks for it, so a
// program on an ordinary screen never decodes it.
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
    // `loadDouble` returns the look at twice the pixels (2w x 2h); it runs at
    // most once, on the first ForRatio above 1.
    TPicture(QImage base, std::function<QImage()> loadDouble);

    const QImage& Base() const { return FBase; }
    bool IsNull() const { return FBase.isNull(); }
    bool HasDouble() const { return FDouble != nullptr; }
    // Whether the dense look has been made (tests of a plain start-up).
    bool DoubleLoaded() const { return FDouble != nullptr && FDouble->Loaded; }

    // The look to draw where one layout pixel covers `ratio` device pixels:
    // the base up to 1, else the dense look (device pixel ratio 2) where there
    // is one. A dense look on a 1.5 screen is scaled down, which keeps the
    // table's glyphs and rules sharper than the base scaled up.
    //   ForRatio(1)   -> Base()
    //   ForRatio(1.5) -> the 2w x 2h look, devicePixelRatio() == 2
    QImage ForRatio(qreal ratio) const;

private:
    struct TDouble {
        std::function<QImage()> Load;
        QImage Image;
        bool Loaded = false;
    };
    QImage FBase;
    std::shared_ptr<TDouble> FDouble;  // shared by copies: made once for all
};

}  // namespace quorvane
