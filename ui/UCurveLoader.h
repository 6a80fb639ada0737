// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and loads the curve plug-in the first time the curve is opened, so
// that the charts library is read from disk only by someone who asks for it.
#pragma once

#include <QStringList>

class QLabel;
class QWidget;

namespace quorvane {

class TCurveModel;
class TCurvePlugin;
class TCurveWindow;

// Where the plug-in is looked for, in order: lib/<multiarch>/quorvane beside the program's
// folder (an installation, and the program in the build tree), then the build
// tree's own lib/<multiarch>/quorvane (tests and tools that run from other folders).
QStringList CurvePluginPaths();

// What came of looking for the plug-in.
struct TCurveLoad {
    TCurvePlugin* Plugin = nullptr;  // nullptr when none of the paths holds one that loads
    bool Found = false;              // a file was there, though it may not have loaded
    QString Error;                   // the loader's reasons, one line a path
};

// The plug-in, loaded on the first call and kept for the rest of the run.
TCurveLoad LoadCurvePlugin();

// What the panel says when the curve cannot be opened: whether the plug-in
// is missing or there but unusable.
QString CurveLoadMessage(const TCurveLoad& load);

// Opens the curve of `model` for `panel`: the window is made the first time
// (the plug-in loaded then) into `window`, a window of its own that closes
// with the main window, then drawn anew and shown beside the main window. When
// the plug-in cannot be loaded, `message` says why and nothing else changes.
void OpenCurve(TCurveWindow*& window, const TCurveModel* model, QWidget* panel, QLabel* message);

}  // namespace quorvane
