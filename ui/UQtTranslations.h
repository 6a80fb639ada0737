// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own words in the windows' language: the standard context menu of an
// edit field (撤消, 复制, 粘贴, 全选) and the buttons of boxes (确定) speak
// Chinese like everything else the program shows, whatever the desktop's
// locale.
#pragma once

namespace quorvane {

// Loads Qt's Simplified Chinese translation (qtbase_zh_CN.qm, Debian's
// qt6-translations-l10n) from Qt's translations folder into the application.
// False when it is not installed: Qt's words then stay English. Call once,
// after the QApplication exists.
//   installed -> true, and QCoreApplication::translate("QLineEdit", "Select All") == "全选"
bool InstallQtTranslations();

}  // namespace quorvane
