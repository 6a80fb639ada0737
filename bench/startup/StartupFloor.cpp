// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for Quorvane's start-up: an application object and one empty
// borderless window of the main window's size, shown at once. Whatever the
// program needs beyond this (pictures, fonts, panels) is its own start-up cost.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("QuorvaneFloor"));
    window.setFixedSize(933, 583);
    window.show();
    return QApplication::exec();
}
