// SPDX-License-Identifier: GPL-3.0-or-later
// The special additional deductions item by item: children, infants, elderly
// support (an only child, or a sibling's shared amount), housing loan or rent
// by the city's tier, and a degree course. The month's total is the tax
// year's, from the core, shown as the items change; OK hands the items back,
// Esc and 取消 leave them as they were. Items the year refuses (infants before
// 2022, a shared amount above the year's limit) show a red message beside
// their field and OK stays in the dialog.
//   2024, two children, only child -> 每月合计 "7000.00"
//
// Made by its owner when first asked for; not modal to the program:
//   auto* dialog = new TSpecialDialog(this, year, FItems);
//   connect(dialog, &QDialog::accepted, this, [=] { FItems = dialog->Items(); ... dialog->Monthly() });
//   dialog->open();
#pragma once

#include "USpecialDialogTable.h"
#include "UTaxYear.h"

#include <QDialog>

namespace quorvane {

// The controls are the dialog's own members, made from SpecialTable().
class TSpecialDialog : public QDialog, private TSpecialControls {
    Q_OBJECT
public:
    TSpecialDialog(QWidget* owner, int year, const TSpecialItems& items);

    // The year whose standards count; the entries stay.
    void SetYear(int year);
    // The entries as given or last accepted, and their month's total in the
    // year (0 when the year refuses them: the dialog then shows why).
    const TSpecialItems& Items() const { return FItems; }
    TMoney Monthly() const { return FMonthly; }

    // OK: the entries become the items unless the year refuses one of them.
    void accept() override;
    // Esc and 取消: the entries go back to the items, for the next opening.
    void reject() override;

private:
    void FillLists();
    void ConnectHandlers();
    void ShowItems(const TSpecialItems& items);
    // The entries read and totalled, messages shown; false when refused, with
    // the refused field in `refused`. An empty shared amount has its message
    // only when `confirming` (OK pressed).
    bool ReadEntries(TSpecialItems& items, TMoney& monthly, QWidget** refused, bool confirming);
    void Recompute();

    int FYear;
    TSpecialItems FItems;
    TMoney FMonthly = 0;
};

}  // namespace quorvane
