// SPDX-License-Identifier: GPL-3.0-or-later
#include "UCurvePlugin.h"

#include "UCurveChartWindow.h"

namespace quorvane {

// Makes a new window on each call and keeps no pointer to it.
TCurveWindow* TCurveChartPlugin::CreateCurveWindow(const TCurveModel* model, QWidget* owner)
{
    return new TCurveChartWindow(model, owner);
}

}  // namespace quorvane
