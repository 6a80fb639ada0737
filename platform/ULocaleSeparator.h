// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of every amount follows the system's regional
// settings: it is read once when the program starts and again whenever the
// system announces that those settings changed.
#pragma once

#include <QString>

namespace quorvane {

// The decimal separator of the system's locale; a full stop when the system
// gives none.
//   de_DE -> ","     en_US -> "."     C -> "."
QString SystemDecimalSeparator();

// Hands SystemDecimalSeparator() to the tax core now, and again after every
// QEvent::LocaleChange that reaches the application or any of its objects.
// Needs the application object; later calls only take the separator again,
// they never add a second watcher. The watcher lives as long as the
// application object.
void FollowSystemDecimalSeparator();

}  // namespace quorvane
