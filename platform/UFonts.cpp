// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFonts.h"

#include <QGuiApplication>
#include <QStringList>

namespace quorvane {

namespace {

#ifdef Q_OS_WIN
// The layout faces are the system's own.
QStringList LayoutFamilies(const QString& face)
{
    return {face};
}
#else
// The Latin sans face lacks Chinese characters; on Windows the font mapper
// would take them from a Song face, so the Song face is the fallback here too.
const char* const SongFace = "AR PL SungtiL GB";

// Elsewhere the Windows faces are not installed under these names (MS Sans
// Serif is a Windows bitmap font, 宋体 and 仿宋 are SimSun's and FangSong's
// Chinese names). Naming them would only have the font system look for them
// and substitute, or probe for them first, which draws nothing: the stand-ins
// shipped with the program's package are named directly.
QStringList LayoutFamilies(const QString& face)
{
    if (face == QStringLiteral("MS Sans Serif"))
        return {QStringLiteral("Liberation Sans"), SongFace};
    if (face == QStringLiteral("宋体"))
        return {SongFace};
    if (face == QStringLiteral("仿宋"))
        return {QStringLiteral("AR PL KaitiM GB")};
    return {face};
}
#endif

}  // namespace

QFont LayoutFont(const QString& face, int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies(LayoutFamilies(face));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void WithDefaultFont(const QFont& font, const std::function<void()>& make)
{
    // QGuiApplication's own setter: QApplication's would also tell every
    // widget, twice, of a change nobody sees.
    const QFont desktopFont = QGuiApplication::font();
    QGuiApplication::setFont(font);
    make();
    QGuiApplication::setFont(desktopFont);
}

}  // namespace quorvane
