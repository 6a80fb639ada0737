// SPDX-License-Identifier: GPL-3.0-or-later
// make_skin: draws every picture of the program's skin and writes them into
// the folder given on the command line (the build's `skin` target passes the
// source tree's skin/ folder). Same fonts in, same bytes out.
//
//   make_skin <output folder>

#include "BonusButtonArt.h"
#include "FrameArt.h"
#include "PanelButtonArt.h"
#include "SalaryButtonArt.h"
#include "SealIconArt.h"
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

void WriteMainWindow(TSkinWriter& out)
{
    const QImage title = DrawTitleBand();
    out.Jpeg(QStringLiteral("title.jpg"), title);
    out.Jpeg(QStringLiteral("body.jpg"), DrawBody());
    out.Jpeg(QStringLiteral("bottom.jpg"), DrawBottomBar());
    out.Jpeg(QStringLiteral("salary.jpg"), DrawSalaryButton(title));
    out.Jpeg(QStringLiteral("bonus.jpg"), DrawBonusButton());

    // The layout's own pictures of the small buttons are the list's normal looks.
    const std::vector<QImage> top{DrawCloseButton(false), DrawCloseButton(true), DrawMiniButton(false),
                                  DrawMiniButton(true)};
    out.Jpeg(QStringLiteral("close.jpg"), top[0]);
    out.Jpeg(QStringLiteral("mini.jpg"), top[2]);
    out.ImageList(QStringLiteral("imglist_top"), top);
}

void WritePanels(TSkinWriter& out)
{
    std::vector<QImage> buttons;
    for (const QString& caption : {QStringLiteral("计算"), QStringLiteral("重置"), QStringLiteral("反算")}) {
        buttons.push_back(DrawPanelButton(caption, false));
        buttons.push_back(DrawPanelButton(caption, true));
    }
    out.Jpeg(QStringLiteral("calc.jpg"), buttons[0]);
    out.Jpeg(QStringLiteral("reset.jpg"), buttons[2]);
    out.Jpeg(QStringLiteral("reverse.jpg"), buttons[4]);
    out.ImageList(QStringLiteral("imglist_btn"), buttons);

    // Thin black rules on white are what JPEG blurs first: a finer quantiser keeps them black.
    out.Jpeg(QStringLiteral("taxtable.jpg"), DrawTaxTable(), TJpegSettings{98, true});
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
    quorvane::WriteMainWindow(out);
    quorvane::WritePanels(out);
    quorvane::WriteIcons(out);
    return EXIT_SUCCESS;
}
