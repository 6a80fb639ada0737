// SPDX-License-Identifier: GPL-3.0-or-later
// Making a window's controls from its table (UControlRow.h): each row's
// control is created, in the table's order (later controls lie above earlier
// ones), into its member, named, placed and given its font, colour, text or
// picture; then the Tab order, the screen reader's words, the keys and the
// selectable results are set from the rows. Nothing is looked up by name.
//
//   class TFrmSalary : public QWidget, private TSalaryControls { ... };
//   const TBuiltControls built = BuildControls<TSalaryControls>(*this, this, SalaryTable());
#pragma once

#include "UControlRow.h"
#include "UImage.h"
#include "ULabel.h"
#include "ULinkButton.h"
#include "UPictureButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QSpinBox>
#include <QString>
#include <QTableView>

#include <type_traits>

#include <variant>
#include <vector>

namespace quorvane {

// A row's box as Qt places a control:  BoxRect({8, 124, 913, 425}) -> QRect(8, 124, 913, 425)
inline QRect BoxRect(const TBox& box)
{
    return {box.Left, box.Top, box.Width, box.Height};
}

// A line of the text 复制结果 copies: what is copied, how, under which caption.
struct TCopyLine {
    TCopyPart Part;
    QWidget* Value;
    QLabel* Caption;  // null for a note
};

// What the window's own code needs of the rows once the controls exist.
struct TBuiltControls {
    std::vector<TCopyLine> Copy;  // in the order they stand, top to bottom
};

// A row with its control made, as the untyped half of the builder sees it.
struct TMadeRow {
    const TRowLook* Look;
    QWidget* Control;
    QWidget* SpokenFrom;  // the caption or link whose text names the control; null
    QWidget* AboutFrom;   // likewise for its description
    QLabel* CopiedWith;
};

// A control of the slot's kind, a child of `parent`, into `slot`; three
// kinds need more than their constructor.
template <class TControl>
void MakeControl(TControl*& slot, QWidget* parent)
{
    slot = new TControl(parent);
}
void MakeControl(QLabel*& slot, QWidget* parent);
void MakeControl(QLineEdit*& slot, QWidget* parent);
void MakeControl(QComboBox*& slot, QWidget* parent);

// Everything the rows say, applied to their controls (the untyped half).
TBuiltControls SetUpControls(QWidget* window, const std::vector<TMadeRow>& rows);

// Stops the program: a table that cannot make its window is a broken build.
[[noreturn]] void BrokenTable(const char* window, const char* name, const char* why);

template <class C>
TBuiltControls BuildControls(C& controls, QWidget* window, const TTable<C>& table)
{
    window->setObjectName(QLatin1String(table.Window));
    const auto words = [&controls](const TWordsFrom<C>& from) -> QWidget* {
        return std::visit(
            [&controls](auto member) -> QWidget* {
                if constexpr (std::is_same_v<decltype(member), std::monostate>)
                    return nullptr;
                else
                    return controls.*member;
            },
            from);
    };
    std::vector<TMadeRow> made;
    made.reserve(table.Count);
    for (const TRow<C>& row : table) {
        QWidget* parent = row.Parent != nullptr ? controls.*row.Parent : window;
        if (parent == nullptr)
            BrokenTable(table.Window, row.Look.Name, "its holder comes later in the table");
        QWidget* control = std::visit(
            [&](auto member) -> QWidget* {
                if (controls.*member != nullptr)
                    BrokenTable(table.Window, row.Look.Name, "a second row for one member");
                MakeControl(controls.*member, parent);
                return controls.*member;
            },
            row.Control);
        control->setObjectName(QLatin1String(row.Look.Name));
        made.push_back({&row.Look, control, nullptr, nullptr, nullptr});
    }
    // The words come from controls anywhere in the table, so they are
    // looked at once every control exists.
    for (std::size_t i = 0; i < made.size(); ++i) {
        const TRow<C>& row = table.Rows[i];
        made[i].SpokenFrom = words(row.SpokenFrom);
        made[i].AboutFrom = words(row.AboutFrom);
        made[i].CopiedWith = row.CopiedWith != nullptr ? controls.*row.CopiedWith : nullptr;
    }
    return SetUpControls(window, made);
}

}  // namespace quorvane
