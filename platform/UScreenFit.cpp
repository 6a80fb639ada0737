// SPDX-License-Identifier: GPL-3.0-or-later
#include "UScreenFit.h"

#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

namespace quorvane {

double FittingScale(QSize window, QRect available)
{
    if (window.isEmpty() || available.isEmpty())
        return 1;
    const double across = double(available.width()) / window.width();
    const double down = double(available.height()) / window.height();
    // A thousandth less rather than a pixel more than the screen.
    const double share = std::floor(std::min(across, down) * 1000) / 1000;
    return std::clamp(share, SmallestWindowScale, 1.0);
}

void FitScreenToWindow(QScreen* screen, QSize window)
{
    if (screen == nullptr)
        return;
    // Qt's widgets cannot paint with less than one device pixel to a pixel
    // of their own: whole controls go missing. So the window shrinks no further
    // than to the screen's own pixels, and what still does not fit is placed by
    // WindowPlace.
    const double smallest = 1 / screen->devicePixelRatio();
    const double scale = std::max(FittingScale(window, screen->availableGeometry()), smallest);
    if (scale >= 1)
        return;
    // Qt has no public call for this: QT_SCREEN_SCALE_FACTORS is read only
    // while the application object starts, before the screen's size is known.
    // The screen's own factor (from its resolution or the user's settings) is
    // the whole factor less the user's QT_SCALE_FACTOR, and is kept in the new one.
    bool given = false;
    double global = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    if (!given || global <= 0)
        global = 1;
    const double own = QHighDpiScaling::factor(screen) / global;
    QHighDpiScaling::setScreenFactor(screen, own * scale);
}

}  // namespace quorvane
