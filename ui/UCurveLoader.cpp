// SPDX-License-Identifier: GPL-3.0-or-later
#include "UCurveLoader.h"

#include "UCurveModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace quorvane {

QStringList CurvePluginPaths()
{
    const QString name = QStringLiteral(QUORVANE_CURVE_NAME);
    QStringList paths = {
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral(QUORVANE_CURVE_RELATIVE_DIR "/") + name),
        QDir(QStringLiteral(QUORVANE_CURVE_BUILD_DIR)).filePath(name),
    };
    paths.removeDuplicates();
    return paths;
}

TCurvePlugin* LoadCurvePlugin(QString* error)
{
    // Kept loaded to the end of the run: the window it made lives as long.
    static TCurvePlugin* plugin = nullptr;
    static QString reasons;
    if (plugin != nullptr)
        return plugin;
    reasons.clear();
    for (const QString& path : CurvePluginPaths()) {
        QPluginLoader loader(path);
        if (QObject* instance = loader.instance()) {
            plugin = qobject_cast<TCurvePlugin*>(instance);
            if (plugin != nullptr)
                return plugin;
        }
        reasons += loader.errorString() + QLatin1Char('\n');
    }
    if (error != nullptr)
        *error = reasons.trimmed();
    return nullptr;
}

}  // namespace quorvane
