// SPDX-License-Identifier: GPL-3.0-or-later
// make_skin: draws every picture of the program's skin and writes them into
// the folder given on the command line (the build's `skin` target passes the
// source tree's skin/ folder). Same fonts in, same bytes out.
//
//   make_skin <output folder>

#include "AnnualTableArt.h"
#include "AnnualTileArt.h"
#include "BonusButtonArt.h"
#include "FrameArt.h"
#include "PanelButtonArt.h"
#include "SalaryButtonArt.h"
#include "SealIconArt.h"
#include "SkinCanvas.h"
#include "SkinFonts.h"
#include "SkinWriter.h"
#include "TaxTableArt.h"
#include "TopButtonArt.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

// Each picture at each scale, "<name>@2x.<ext>" for scale 2, from one drawing.
void WriteMainWindow(TSkinWriter& out, int scale)
{
    const auto name = [scale](const char* file) { return ScaledName(QLatin1String(file), scale); };
    const QImage title = DrawTitleBand(scale);
    out.Jpeg(name("title.jpg"), title);
    out.Jpeg(name("body.jpg"), DrawBody(scale));
    out.Jpeg(name("bottom.jpg"), DrawBottomBar(scale));
    out.Jpeg(name("salary.jpg"), DrawSalaryButton(title));
    out.Jpeg(name("bonus.jpg"), DrawBonusButton(scale));

    std::vector<QImage> annual(AnnualTileList.Count);
    annual[AnnualTileRestingLook] = DrawAnnualTile(title, TTileLook::Resting);
    annual[AnnualTilePressedLook] = DrawAnnualTile(title, TTileLook::Pressed);
    annual[AnnualTileHoverLook] = DrawAnnualTile(title, TTileLook::Lit);
    out.Jpeg(name("annual.jpg"), annual[AnnualTileRestingLook]);
    out.ImageList(AnnualTileList, annual);

    // The layout's own pictures of the small buttons are the list's normal looks.
    std::vector<QImage> top(TopButtonList.Count);
    top[CloseNormalLook] = DrawCloseButton(false, scale);
    top[CloseHoverLook] = DrawCloseButton(true, scale);
    top[MiniNormalLook] = DrawMiniButton(false, scale);
    top[MiniHoverLook] = DrawMiniButton(true, scale);
    out.Jpeg(name("close.jpg"), top[CloseNormalLook]);
    out.Jpeg(name("mini.jpg"), top[MiniNormalLook]);
    out.ImageList(TopButtonList, top);
}

void WritePanels(TSkinWriter& out, int scale)
{
    const auto name = [scale](const char* file) { return ScaledName(QLatin1String(file), scale); };
    std::vector<QImage> buttons(PanelButtonList.Count);
    const auto draw = [&](int resting, int pressed, const QString& caption) {
        buttons[resting] = DrawPanelButton(caption, false, scale);
        buttons[pressed] = DrawPanelButton(caption, true, scale);
    };
    draw(CalcRestingLook, CalcPressedLook, QStringLiteral("计算"));
    draw(ResetRestingLook, ResetPressedLook, QStringLiteral("重置"));
    draw(ReverseRestingLook, ReversePressedLook, QStringLiteral("反算"));
    out.Jpeg(name("calc.jpg"), buttons[CalcRestingLook]);
    out.Jpeg(name("reset.jpg"), buttons[ResetRestingLook]);
    out.Jpeg(name("reverse.jpg"), buttons[ReverseRestingLook]);
    out.ImageList(PanelButtonList, buttons);

    // Thin black rules on white are what JPEG blurs first: a finer quantiser keeps them black.
    out.Jpeg(name("taxtable.jpg"), DrawTaxTable(scale), TJpegSettings{98, true});
    out.Jpeg(name("annualtable.jpg"), DrawAnnualTable(scale), TJpegSettings{98, true});

    std::vector<QImage> fillIn(FillInButtonList.Count);
    fillIn[FillInRestingLook] = DrawSmallButton(QStringLiteral("填写"), false, scale);
    fillIn[FillInPressedLook] = DrawSmallButton(QStringLiteral("填写"), true, scale);
    out.Jpeg(name("fillin.jpg"), fillIn[FillInRestingLook]);
    out.ImageList(FillInButtonList, fillIn);
}

void WriteIcons(TSkinWriter& out)
{
    std::vector<QImage> icons;
    QByteArray png256;
    for (int side : IconSides) {
        icons.push_back(DrawSealIcon(side));
        const QByteArray png = out.Png(QStringLiteral("icon_%1.png").arg(side), icons.back());
        if (side == 256)
            png256 = png;
    }
    // The title icon shows the 16-pixel image; at scale 2 it is the 32-pixel one.
    out.Png(QStringLiteral("icon_16@2x.png"), DrawSealIcon(32));
    out.Ico(QStringLiteral("app.ico"), icons, png256);
}

}  // namespace

}  // namespace quorvane

int main(int argc, char* argv[])
{
    // The pictures are drawn off screen; no display is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_skin <output folder>\n");
        return EXIT_FAILURE;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make_skin: cannot create %s\n", argv[1]);
        return EXIT_FAILURE;
    }

    quorvane::RequireSkinFonts();
    quorvane::TSkinWriter out(folder);
    for (int scale : quorvane::SkinScales) {
        quorvane::WriteMainWindow(out, scale);
        quorvane::WritePanels(out, scale);
    }
    quorvane::WriteIcons(out);
    return EXIT_SUCCESS;
}
