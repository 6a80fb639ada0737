// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace quorvane {

namespace {

// The Latin sans face lacks Chinese characters; on Windows the font mapper
// would take them from a Song face, so the Song face is the fallback here too.
const char* const SongFace = "AR PL SungtiL GB";

// Families tried, in order, for the layout face `face`.
QStringList LayoutFamilies(const QString& face)
{
    if (face == QStringLiteral("MS Sans Serif"))
        return {face, QStringLiteral("Liberation Sans"), SongFace};
    if (face == QStringLiteral("宋体"))
        return {face, QStringLiteral("SimSun"), SongFace};
    if (face == QStringLiteral("仿宋"))
        return {face, QStringLiteral("FangSong"), QStringLiteral("AR PL KaitiM GB")};
    return {face};
}

// Only the installed families, looked up once per face: a missing family (the
// Windows faces on Linux) sends the font system through its substitution
// rules every time a font naming it is resolved.
const QStringList& InstalledFamilies(const QString& face)
{
    static QHash<QString, QStringList> cache;
    auto found = cache.constFind(face);
    if (found != cache.constEnd())
        return *found;
    QStringList installed;
    for (const QString& family : LayoutFamilies(face)) {
        if (QFontDatabase::hasFamily(family))
            installed << family;
    }
    return *cache.insert(face, installed.isEmpty() ? LayoutFamilies(face) : installed);
}

}  // namespace

QFont LayoutFont(const QString& face, int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies(InstalledFamilies(face));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace quorvane
