// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPicture.h"

#include <utility>

namespace quorvane {

TPicture::TPicture(QImage base) : FBase(std::move(base)) {}

TPicture::TPicture(QImage base, std::function<QImage()> loadDouble) : FBase(std::move(base))
{
    if (loadDouble)
        FDouble = std::make_shared<TDouble>(TDouble{std::move(loadDouble), QImage(), false});
}

QImage TPicture::ForRatio(qreal ratio) const
{
    if (ratio <= 1.0 || FDouble == nullptr)
        return FBase;
    if (!FDouble->Loaded) {
        FDouble->Image = FDouble->Load();
        FDouble->Image.setDevicePixelRatio(2.0);
        FDouble->Loaded = true;
    }
    // A dense look that failed to load leaves the base, drawn scaled.
    return FDouble->Image.isNull() ? FBase : FDouble->Image;
}

}  // namespace quorvane
