// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPicture.h"

#include <utility>

namespace quorvane {

TPicture::TPicture(QImage base) : FBase(std::move(base)), FSize(FBase.size()) {}

TPicture::TPicture(QImage base, std::function<QImage()> loadDouble)
    : FBase(std::move(base)), FSize(FBase.size())
{
    if (loadDouble)
        FDouble = std::make_shared<TDouble>(TDouble{std::move(loadDouble), QImage(), false, false, QImage()});
}

TPicture::TPicture(QSize size, std::function<QImage()> loadBase, std::function<QImage()> loadDouble)
    : FSize(size),
      FLazyBase(std::make_shared<TLazyBase>(TLazyBase{std::move(loadBase), QImage(), false, false}))
{
    if (loadDouble)
        FDouble = std::make_shared<TDouble>(TDouble{std::move(loadDouble), QImage(), false, false, QImage()});
}

const QImage& TPicture::Base() const
{
    if (FLazyBase == nullptr)
        return FBase;
    if (!FLazyBase->Loaded) {
        FLazyBase->Image = FLazyBase->Load();
        FLazyBase->Loaded = true;
        FLazyBase->Made = true;
    }
    return FLazyBase->Image;
}

const QImage& TPicture::Dense() const
{
    if (!FDouble->Loaded) {
        FDouble->Image = FDouble->Load();
        FDouble->Image.setDevicePixelRatio(2.0);
        FDouble->Loaded = true;
        FDouble->Made = true;
    }
    return FDouble->Image;
}

void TPicture::Forget() const
{
    if (FLazyBase != nullptr && FLazyBase->Loaded) {
        FLazyBase->Image = QImage();
        FLazyBase->Loaded = false;
    }
    if (FDouble != nullptr && FDouble->Loaded) {
        FDouble->Image = QImage();
        FDouble->Loaded = false;
    }
}

QImage TPicture::ForRatio(qreal ratio) const
{
    if (ratio <= 1.0 || FDouble == nullptr)
        return Base();
    const QImage& dense = Dense();
    if (dense.isNull())
        return Base();  // a dense look that failed to load: the base, drawn scaled
    if (ratio >= 2.0)
        return dense;
    QImage& fitted = FDouble->Fitted;
    if (fitted.isNull() || !qFuzzyCompare(fitted.devicePixelRatio(), ratio)) {
        // Smooth scaling averages whole areas when it shrinks.
        const QSize size(qRound(FSize.width() * ratio), qRound(FSize.height() * ratio));
        fitted = dense.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(ratio);
    }
    return fitted;
}

}  // namespace quorvane
