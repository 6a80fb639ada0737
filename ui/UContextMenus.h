// SPDX-License-Identifier: GPL-3.0-or-later
// The panels' context menus in the skin's colours. A menu is a window of its
// own and takes the desktop theme's palette, not the panel's: under a dark
// theme 复制结果 and a field's 复制 / 粘贴 would come up as the one dark thing
// over the light window.
#pragma once

class QMenu;
class QPoint;
class QWidget;

namespace quorvane {

// Shows `menu` at `global` (screen coordinates) in the skin's colours and
// returns once it has closed.
void ExecSkinnedMenu(QMenu& menu, const QPoint& global);

// Every edit field of `panel` shows Qt's standard menu (in Qt's language,
// see InstallQtTranslations) through ExecSkinnedMenu. Call once, after the
// panel's fields exist.
void SkinFieldMenus(QWidget* panel);

}  // namespace quorvane
