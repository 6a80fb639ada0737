// SPDX-License-Identifier: GPL-3.0-or-later
// Window suites never use the machine's display, also when one is run by hand:
// including this header picks the offscreen platform unless one is named.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace quorvane::test {

inline void UseOffscreenPlatform()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}

}  // namespace quorvane::test

// Each suite that includes this runs it once, before QApplication exists.
namespace {
void UseOffscreenPlatformForThisSuite()
{
    quorvane::test::UseOffscreenPlatform();
}
Q_CONSTRUCTOR_FUNCTION(UseOffscreenPlatformForThisSuite)
}  // namespace
