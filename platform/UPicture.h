// SPDX-License-Identifier: GPL-3.0-or-later
// A picture with its looks for screens of different density: the look drawn
// at the layout's own pixels, and optionally the same picture drawn at twice
// as many. The dense look is made only when a screen first asks for it, so a
// program on an ordinary screen never decodes it; a picture that knows its
// size beforehand may leave its base look to be made when first asked for
// too, so that a dense screen never decodes that one. Copies share the looks.
#pragma once

#include "ULazy.h"

#include <QImage>

#include <functional>
#include <optional>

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

    const QImage& Base();
    QSize Size() const { return FSize; }
    bool IsNull() const { return FSize.isEmpty(); }

    // The look to draw where one layout pixel covers `ratio` device pixels:
    // the base up to 1, else the dense look (device pixel ratio 2) where there
    // is one. Between 1 and 2 the dense look is averaged down once to the
    // screen's own pixels (and kept): the table's rules stay one dark device
    // pixel and its glyphs crisp, where the base scaled up would smear both.
    //   ForRatio(1)   -> Base()
    //   ForRatio(2)   -> the 2w x 2h look, devicePixelRatio() == 2
    //   ForRatio(1.5) -> a 1.5w x 1.5h look, devicePixelRatio() == 1.5
    QImage ForRatio(qreal ratio);

    // Drops the pixels of the looks that are made again when next asked for:
    // a lazily made base look and the dense look (not a fitted one). For a
    // large picture that is drawn once and seldom again.
    void Forget();

private:
    friend class test::TStartupProbe;

    QSize FSize;
    TLazy<QImage> FBase{QImage()};
    std::optional<TLazy<QImage>> FDouble;
    QImage FFitted;  // the dense look averaged down to the last fractional ratio asked for
};

}  // namespace quorvane
