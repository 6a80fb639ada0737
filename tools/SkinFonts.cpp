// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkinFonts.h"

#include <QFontInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

const char* const SongFace = "AR PL SungtiL GB";
const char* const SansFace = "Liberation Sans";
const char* const SerifFace = "Liberation Serif";

// Bold captions snap their strokes to whole pixels in both directions and stay
// dark and sharp. The Song face's Latin digits fall apart under full hinting at
// small sizes (an 8 loses its waist), so regular Song text is hinted only vertically.
enum class THinting { Full, Vertical };

QFont MakeFont(const char* family, int pixelSize, bool bold, THinting hinting)
{
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // No merging: a glyph the face lacks is reported (see TGlyphStamp), not borrowed.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    font.setHintingPreference(hinting == THinting::Full ? QFont::PreferFullHinting
                                                        : QFont::PreferVerticalHinting);
    const QFontInfo info(font);
    if (info.family() != font.family()) {
        std::fprintf(stderr,
                     "make_skin: the font \"%s\" is not installed (Qt offers \"%s\"); run scripts/setup.sh\n",
                     family, qPrintable(info.family()));
        std::exit(EXIT_FAILURE);
    }
    return font;
}

}  // namespace

QFont PanelButtonFont()
{
    return MakeFont(SongFace, 14, true, THinting::Full);
}
QFont ChooserCaptionFont()
{
    return MakeFont(SongFace, 12, true, THinting::Full);
}
QFont RosetteFont()
{
    return MakeFont(SongFace, 28, true, THinting::Full);
}
QFont CalendarFont()
{
    return MakeFont(SongFace, 26, true, THinting::Full);
}
QFont YenFont()
{
    return MakeFont(SansFace, 40, true, THinting::Full);
}
QFont TableHeaderFont()
{
    return MakeFont(SongFace, 15, true, THinting::Full);
}
QFont TableTextFont()
{
    return MakeFont(SongFace, 12, false, THinting::Vertical);
}
QFont TableFiguresFont()
{
    return MakeFont(SerifFace, 13, false, THinting::Full);
}

void RequireSkinFonts()
{
    MakeFont(SongFace, 12, false, THinting::Full);
    MakeFont(SansFace, 12, false, THinting::Full);
    MakeFont(SerifFace, 12, false, THinting::Full);
}

}  // namespace quorvane
