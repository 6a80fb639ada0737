// SPDX-License-Identifier: GPL-3.0-or-later
#include "USkinIcon.h"

#include "USkin.h"

#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <map>
#include <memory>

namespace quorvane {
namespace {

// The decoded images, shared by the copies Qt makes of the engine.
struct TSkinIconImages {
    QString Stem;
    std::vector<int> Sizes;  // ascending
    int LargestAnnounced = 0;
    std::map<int, QPixmap> Decoded;
};

class TSkinIconEngine : public QIconEngine {
public:
    explicit TSkinIconEngine(std::shared_ptr<TSkinIconImages> images) : FImages(std::move(images)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (size.isEmpty() || FImages->Sizes.empty())
            return {};
        const QPixmap& image = Image(ImageSizeFor(size));
        if (image.size() == size || image.isNull())
            return image;
        return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (size.isEmpty() || FImages->Sizes.empty())
            return {};
        const int side = std::min({size.width(), size.height(), FImages->Sizes.back()});
        return {side, side};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap image = pixmap(rect.size() * ratio, mode, state);
        image.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, image);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : FImages->Sizes) {
            if (side <= FImages->LargestAnnounced)
                sizes.append(QSize(side, side));
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new TSkinIconEngine(FImages); }
    QString key() const override { return QStringLiteral("quorvane-skin"); }

private:
    // The smallest image at least as large as asked, or the largest there is.
    int ImageSizeFor(const QSize& size) const
    {
        const int side = std::max(size.width(), size.height());
        const std::vector<int>& sizes = FImages->Sizes;
        const auto found = std::lower_bound(sizes.begin(), sizes.end(), side);
        return found != sizes.end() ? *found : sizes.back();
    }

    const QPixmap& Image(int side)
    {
        auto found = FImages->Decoded.find(side);
        if (found == FImages->Decoded.end()) {
            const QString name = FImages->Stem + QStringLiteral("_%1.png").arg(side);
            found = FImages->Decoded.emplace(side, QPixmap::fromImage(SkinPicture(name))).first;
        }
        return found->second;
    }

    std::shared_ptr<TSkinIconImages> FImages;
};

}  // namespace

QIcon SkinIcon(const QString& stem, std::vector<int> sizes, int largestAnnounced)
{
    std::sort(sizes.begin(), sizes.end());
    auto images = std::make_shared<TSkinIconImages>();
    images->Stem = stem;
    images->Sizes = std::move(sizes);
    images->LargestAnnounced = largestAnnounced;
    return QIcon(new TSkinIconEngine(std::move(images)));
}

}  // namespace quorvane
