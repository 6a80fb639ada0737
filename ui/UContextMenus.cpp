// SPDX-License-Identifier: GPL-3.0-or-later
#include "UContextMenus.h"

#include "USkinPalette.h"

#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace quorvane {

// Gives a menu the skin's palette before running it, and routes the standard menus of a panel's
// edit fields through the same step.
void ExecSkinnedMenu(QMenu& menu, const QPoint& global)
{
    menu.setPalette(SkinPalette());
    menu.exec(global);
}

void SkinFieldMenus(QWidget* panel)
{
    for (QLineEdit* field : panel->findChildren<QLineEdit*>()) {
        // Without this policy the field would not emit the signal connected below.
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(field, &QWidget::customContextMenuRequested, field, [field](const QPoint& at) {
            // The caller owns the menu Qt creates; exec blocks, so it is freed after closing.
            const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            ExecSkinnedMenu(*menu, field->mapToGlobal(at));
        });
    }
}

}  // namespace quorvane
