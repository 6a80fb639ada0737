// SPDX-License-Identifier: GPL-3.0-or-later
// Loads one embedded picture through SkinPicture and prints its size; the tests
// run it on pictures that must stop the program with a message naming them.
#include "USkin.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QImage picture = quorvane::SkinPicture(app.arguments().value(1));
    QTextStream(stdout) << picture.width() << 'x' << picture.height() << '\n';
    return 0;
}
