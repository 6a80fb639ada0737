// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPicture.h"

#include <utility>

namespace quorvane {
namespace {

// Serves a picture's pixels for a screen's ratio: the base up to 1 or without a usable dense look,
// the dense look from 2, and between them a kept copy scaled from the dense look.
std::optional<TLazy<QImage>> DenseLook(std::function<QImage()> load)
{
    if (!load)
        return std::nullopt;
    return TLazy<QImage>(std::function<QImage()>([load = std::move(load)] {
        QImage dense = load();
        dense.setDevicePixelRatio(2.0);
        return dense;
    }));
}

}  // namespace

// FSize has to be declared before FBase: members initialise in declaration order, and the move
// empties `base`.
TPicture::TPicture(QImage base) : FSize(base.size()), FBase(std::move(base)) {}

TPicture::TPicture(QImage base, std::function<QImage()> loadDouble)
    : FSize(base.size()), FBase(std::move(base)), FDouble(DenseLook(std::move(loadDouble)))
{}

TPicture::TPicture(QSize size, std::function<QImage()> loadBase, std::function<QImage()> loadDouble)
    : FSize(size), FBase(std::move(loadBase)), FDouble(DenseLook(std::move(loadDouble)))
{}

const QImage& TPicture::Base()
{
    return FBase.Get();
}

void TPicture::Forget()
{
    FBase.Forget();
    if (FDouble)
        FDouble->Forget();
}

QImage TPicture::ForRatio(qreal ratio)
{
    if (ratio <= 1.0 || !FDouble)
        return Base();
    const QImage& dense = FDouble->Get();
    if (dense.isNull())
        return Base();  // a dense look that failed to load: the base, drawn scaled
    if (ratio >= 2.0)
        return dense;
    // A 31 x 20 picture at ratio 1.5 gets a 47 x 30 copy, reused until the ratio changes.
    if (FFitted.isNull() || !qFuzzyCompare(FFitted.devicePixelRatio(), ratio)) {
        // Smooth scaling averages whole areas when it shrinks.
        const QSize size(qRound(FSize.width() * ratio), qRound(FSize.height() * ratio));
        FFitted = dense.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // This mark is also what the test above compares on the next call.
        FFitted.setDevicePixelRatio(ratio);
    }
    return FFitted;
}

}  // namespace quorvane
