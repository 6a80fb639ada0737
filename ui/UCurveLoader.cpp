// SPDX-License-Identifier: GPL-3.0-or-later
#include "UCurveLoader.h"

#include "UCurveModel.h"
#include "UFrmMain.h"
#include "UPanelLayout.h"

#include <QLabel>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace quorvane {

// Looks for the curve plug-in along a short list of paths, keeps the first that loads in a static
// pointer, and words a failure for the panel. Only success is remembered, so a call after a
// failure searches again.
QStringList CurvePluginPaths()
{
    const QString name = QStringLiteral(QUORVANE_CURVE_NAME);
    QStringList paths = {
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral(QUORVANE_CURVE_RELATIVE_DIR "/") + name),
        QDir(QStringLiteral(QUORVANE_CURVE_BUILD_DIR)).filePath(name),
    };
    // When both paths are the same text, the file is tried once and its error reported once.
    paths.removeDuplicates();
    return paths;
}

TCurveLoad LoadCurvePlugin()
{
    // Kept loaded to the end of the run: the window it made lives as long.
    static TCurvePlugin* plugin = nullptr;
    TCurveLoad load;
    if (plugin != nullptr) {
        load.Plugin = plugin;
        load.Found = true;
        return load;
    }
    for (const QString& path : CurvePluginPaths()) {
        // Destroying the loader at the end of each round does not unload the library.
        QPluginLoader loader(path);
        // The loader names the file with its suffix once it has found one.
        load.Found = load.Found || QFileInfo(loader.fileName()).isFile();
        if (QObject* instance = loader.instance()) {
            // Null when the object does not implement the TCurvePlugin interface; the search then
            // moves on.
            plugin = qobject_cast<TCurvePlugin*>(instance);
            if (plugin != nullptr) {
                load.Plugin = plugin;
                // Drops the reasons collected from earlier paths, since a later one worked.
                load.Error.clear();
                return load;
            }
            load.Error += path + QStringLiteral(": not a Quorvane curve plug-in\n");
            continue;
        }
        load.Error += loader.errorString() + QLatin1Char('\n');
    }
    load.Error = load.Error.trimmed();
    return load;
}

QString CurveLoadMessage(const TCurveLoad& load)
{
    const QString name = QStringLiteral(QUORVANE_CURVE_NAME);
    return load.Found ? QStringLiteral("无法打开税后曲线：绘图模块 %1 无法载入").arg(name)
                      : QStringLiteral("无法打开税后曲线：找不到绘图模块 %1").arg(name);
}

void OpenCurve(TCurveWindow*& window, const TCurveModel* model, QWidget* panel, QLabel* message)
{
    SetSizedText(message, QString());
    if (window == nullptr) {
        const TCurveLoad load = LoadCurvePlugin();
        if (load.Plugin == nullptr) {
            // A line of its own: the dead-zone warning of the result stays.
            SetSizedText(message, CurveLoadMessage(load));
            qWarning("quorvane: no curve plug-in: %s", qPrintable(load.Error));
            return;
        }
        window = load.Plugin->CreateCurveWindow(model, panel->window());
    }
    window->Refresh();
    ShowBeside(window, panel);
}

}  // namespace quorvane
