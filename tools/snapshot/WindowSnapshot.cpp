// SPDX-License-Identifier: GPL-3.0-or-later
// The "window" mode: the main window as it first shows, with the salary, the
// year-end bonus or the comprehensive-income panel chosen, rendered without a
// display.
#include "SnapshotModes.h"
#include "UFrmMain.h"
#include "UQtDesktop.h"

namespace quorvane::snapshot {

namespace {

// The desktop's own services, on the snapshot's day.
class TSnapshotDesktop : public TQtDesktop {
public:
    QDate Today() const override { return SnapshotToday(); }
};

}  // namespace

std::optional<QImage> RenderWindow(const QStringList& arguments, QTextStream& error)
{
    const QString& panel = arguments[0];
    if (panel != QLatin1String("salary") && panel != QLatin1String("bonus") &&
        panel != QLatin1String("annual")) {
        error << "the panel is salary, bonus or annual, not " << panel << '\n';
        return std::nullopt;
    }
    TSnapshotDesktop desktop;  // nothing is clicked, so nothing else reaches it
    TFrmMain window(desktop);
    if (panel == QLatin1String("bonus"))
        window.BtnNianClick(&window);
    if (panel == QLatin1String("annual"))
        window.BtnAnnualClick(&window);
    return window.grab().toImage();
}

}  // namespace quorvane::snapshot
