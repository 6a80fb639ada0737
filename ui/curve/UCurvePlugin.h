// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in object the program finds with QPluginLoader: it only makes the
// curve window, and so keeps the charts library out of the program's start.
#pragma once

#include "UCurveModel.h"

#include <QObject>

namespace quorvane {

class TCurveChartPlugin : public QObject, public TCurvePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuorvaneCurvePlugin_iid)
    Q_INTERFACES(quorvane::TCurvePlugin)
public:
    TCurveWindow* CreateCurveWindow(const TCurveModel* model, QWidget* owner) override;
};

}  // namespace quorvane
