// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPicture.h"

#include <utility>

namespace quorvane {

TPicture::TPicture(QImage base) : FBase(std::move(base)) {}

TPicture::TPicture(QImage base, std::function<QImage()> loadDouble) : FBase(std::move(base))
{
    if (loadDouble)
        FDouble = std::make_shared<TDouble>(TDouble{std::move(loadDouble), QImage(), false, QImage()});
}

const QImage& TPicture::Dense() const
{
    if (!FDouble->Loaded) {
        FDouble->Image = FDouble->Load();
        FDouble->Image.setDevicePixelRatio(2.0);
        FDouble->Loaded = true;
    }
    return FDouble->Image;
}

QImage TPicture::ForRatio(qreal ratio) const
{
    if (ratio <= 1.0 || FDouble == nullptr)
        return FBase;
    const QImage& dense = Dense();
    if (dense.isNull())
        return FBase;  // a dense look that failed to load: the base, drawn scaled
    if (ratio >= 2.0)
        return dense;
    QImage& fitted = FDouble->Fitted;
    if (fitted.isNull() || !qFuzzyCompare(fitted.devicePixelRatio(), ratio)) {
        // Smooth scaling averages whole areas when it shrinks.
        const QSize size(qRound(FBase.width() * ratio), qRound(FBase.height() * ratio));
        fitted = dense.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(ratio);
    }
    return fitted;
}

}  // namespace quorvane
