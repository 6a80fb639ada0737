// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application object, the main window with the salary panel in
// place, and the event loop until the main window closes. Nothing is read
// from the command line or the environment beyond what Qt takes for itself.
#include "QuorvaneSettings.h"
#include "UAccessibility.h"
#include "UFrmMain.h"
#include "ULocaleSeparator.h"
#include "UQtDesktop.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Screen readers then announce the picture buttons as buttons they can press.
    quorvane::InstallAccessibleControls();
    // Wayland desktops find the menu entry and its icon by this name.
    QApplication::setDesktopFileName(QString::fromLatin1(quorvane::ApplicationId));
    // The decimal separator is the process's one regional setting: taken here,
    // before any amount is read or shown, and again on every change of locale.
    quorvane::FollowSystemDecimalSeparator();

    quorvane::TQtDesktop desktop;
    // The window runs FormCreate as the last step of its construction, so the
    // salary panel is in place before the window is first shown.
    std::unique_ptr<quorvane::TFrmMain> window(new quorvane::TFrmMain(desktop));
    quorvane::FrmMain = window.get();
    // The program's icon (for boxes without an owner too) is the window's,
    // shared rather than decoded a second time.
    QApplication::setWindowIcon(window->windowIcon());
    window->show();
    // Closing the last window (there is only this one) ends the loop.
    return QApplication::exec();
}
