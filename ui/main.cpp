// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, then the application object, the main window
// with the salary panel in place, and the event loop until the main window
// closes. Beyond --help and --version nothing is read from the command line or
// the environment but what Qt takes for itself.
#include "UAccessibility.h"
#include "UCommandLine.h"
#include "UFrmMain.h"
#include "UQtDesktop.h"

#include <QApplication>

#include <iostream>
#include <memory>

int main(int argc, char* argv[])
{
    // Answered before QApplication exists: it would stop without a display.
    if (const std::optional<int> status = quorvane::AnswerCommandLine(argc, argv, std::cout, std::cerr))
        return *status;
    QApplication app(argc, argv);
    // Screen readers then announce the picture buttons as buttons they can press.
    quorvane::InstallAccessibleControls();
    // Wayland desktops find the menu entry and its icon by this name
    // (QUORVANE_APP_ID comes from packaging/, with the entry it names).
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));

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
