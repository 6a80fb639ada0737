// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane_snapshot: renders an embedded picture, an image list or a window to
// a PNG file, offscreen unless QT_QPA_PLATFORM names another platform.
//   quorvane_snapshot picture close.jpg close.png
//   quorvane_snapshot imagelist imglist_top.png 30 30 4 top.png
//   quorvane_snapshot window salary main.png
//   quorvane_snapshot salarycalc 10000 1000 salary.png
//   quorvane_snapshot annualcalc 2024 10000 2000 36000 year.png
//   quorvane_snapshot curve 19000 curve.png
// QUORVANE_SNAPSHOT_PALETTE=dark draws under a dark desktop palette,
// QT_SCALE_FACTOR=2 on a screen of device pixel ratio 2, and
// QUORVANE_SNAPSHOT_DATE=2026-06-01 with that day on the windows' clock.
#include "SnapshotModes.h"

#include <QApplication>

using namespace quorvane::snapshot;

namespace {

constexpr int ExitRenderFailed = 1;
constexpr int ExitUsage = 2;

int Usage(QTextStream& error)
{
    error << "usage:\n";
    for (const TSnapshotMode& mode : SnapshotModes())
        error << "  quorvane_snapshot " << mode.Name << ' ' << mode.Arguments << " <out.png>\n";
    return ExitUsage;
}

const TSnapshotMode* FindMode(const QString& name)
{
    for (const TSnapshotMode& mode : SnapshotModes())
        if (name == QLatin1String(mode.Name))
            return &mode;
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[])
{
    // No display is needed to draw pictures; a caller may still ask for one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream error(stderr);
    // The caret of the focused field always drawn: a picture never depends
    // on the moment it was taken.
    QApplication::setCursorFlashTime(0);
    if (!ApplyDesktopPalette(error) || !ApplySnapshotDate(error))
        return ExitUsage;

    const QStringList words = app.arguments().mid(1);
    const TSnapshotMode* mode = words.isEmpty() ? nullptr : FindMode(words.first());
    if (!mode || words.size() != mode->ArgumentCount + 2)
        return Usage(error);

    const std::optional<QImage> image = mode->Render(words.mid(1, mode->ArgumentCount), error);
    if (!image)
        return ExitRenderFailed;
    const QString out = words.last();
    if (!image->save(out, "PNG")) {
        error << "cannot write " << out << '\n';
        return ExitRenderFailed;
    }
    return 0;
}
