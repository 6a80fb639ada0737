// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, then the application object, the main window
// with the salary panel in place, and the event loop until the main window
// closes. Beyond --help and --version nothing is read from the command line or
// the environment but what Qt takes for itself (which the display check reads
// too, to say there is no display where Qt would abort).
#include "QuorvaneSettings.h"
#include "UAccessibility.h"
#include "UCommandLine.h"
#include "UDisplayCheck.h"
#include "UFontWarmUp.h"
#include "UFrmMain.h"
#include "ULocaleSeparator.h"
#include "UQtDesktop.h"
#include "UQtTranslations.h"
#include "UScreenFit.h"
#include "USkinPalette.h"

#include <QApplication>
#include <QToolTip>

#include <cstdlib>
#include <iostream>
#include <memory>

int main(int argc, char* argv[])
{
    // Answered before QApplication exists: it would stop without a display.
    if (const std::optional<int> status = quorvane::AnswerCommandLine(argc, argv, std::cout, std::cerr))
        return *status;
    // Without a display QApplication would abort; say so plainly instead.
    const quorvane::TEnvironment environment = [](const char* name) { return std::getenv(name); };
    if (const std::optional<int> status = quorvane::RefuseWithoutDisplay(argc, argv, environment, std::cerr))
        return *status;
    // Read while the application object connects to the display, and ready
    // before the window's first text.
    const std::shared_future<void> fontConfiguration = quorvane::ReadFontConfiguration();
    QApplication app(argc, argv);
    fontConfiguration.wait();
    // WM_CLASS's class, the name screen readers announce for the program.
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // Qt's own menus and buttons in Chinese, like the windows.
    quorvane::InstallQtTranslations();
    // The hints of the picture buttons in the skin's colours too, whatever
    // the desktop's theme.
    QToolTip::setPalette(quorvane::SkinPalette());
    // Screen readers then announce the picture buttons as buttons they can press.
    quorvane::InstallAccessibleControls();
    // Wayland desktops find the menu entry and its icon by this name.
    QApplication::setDesktopFileName(QString::fromLatin1(quorvane::ApplicationId));
    // The decimal separator is the process's one regional setting: taken here,
    // before any amount is read or shown, and again on every change of locale.
    quorvane::FollowSystemDecimalSeparator();

    // A screen smaller than the window draws it smaller, so that nothing of it
    // (close, minimise, the bottom bar) is off the screen.
    quorvane::FitScreenToWindow(QGuiApplication::primaryScreen(), quorvane::MainWindowSize);

    quorvane::TQtDesktop desktop;
    // The window runs FormCreate as the last step of its construction, so the
    // salary panel is in place before the window is first shown.
    std::unique_ptr<quorvane::TFrmMain> window(new quorvane::TFrmMain(desktop));
    window->show();
    // The program's icon (for boxes without an owner too) is the window's,
    // shared rather than decoded a second time. Set after the window is shown:
    // set before, the new window would upload it to the desktop once as the
    // program's and once more as its own.
    QApplication::setWindowIcon(window->windowIcon());
    // Closing the last window (there is only this one) ends the loop.
    return QApplication::exec();
}
