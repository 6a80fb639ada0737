// SPDX-License-Identifier: GPL-3.0-or-later
// The year's withholding month by month as a table for a view: a plan's paid
// months, each row one month. The month's salary, insurance and special
// deductions are the plan's own inputs and can be edited; every other column
// is the core's schedule, computed again after each edit.
//   12 × 10 000 with 2 000 insurance, 2024: row 0 reads
//   "1月 | 10000.00 | 2000.00 | 0.00 | 3000.00 | 3% | 90.00 | 90.00 | 7910.00"
#pragma once

#include "UYearPlan.h"

#include <QAbstractTableModel>
#include <QString>

namespace quorvane {

class TScheduleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn {
        MonthColumn,
        SalaryColumn,     // this month's, editable
        InsuranceColumn,  // this month's, editable
        SpecialColumn,    // this month's, editable
        TaxableColumn,    // so far
        RateColumn,
        TaxColumn,       // so far
        WithheldColumn,  // this month's
        AfterTaxColumn,  // this month's take-home
        ColumnCount
    };

    explicit TScheduleModel(QObject* parent = nullptr);

    // Takes the plan and computes it; false, and an empty table, for an input
    // with a PlanProblem.
    bool SetPlan(const TPlanInput& input);
    const TPlanInput& Plan() const { return FInput; }
    const TPlanResult& Result() const { return FResult; }

    // The whole table as text to paste: the header line, then a line per
    // month, cells as shown, separated by tabs, each line ending in "\n".
    QString TableText() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An amount in the regional decimal separator or a full stop, at most two
    // decimals, not negative; anything else is refused and changes nothing.
    //   "9000" -> the month's salary 9 000.00, the months after it recomputed
    //   "9000.001", "-1", "" -> false
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // An edit was taken into the plan and the schedule computed again.
    void PlanEdited();
    // An edit was refused: the text was not an amount.
    void EditRefused(int row, int column);

private:
    QString CellText(int row, int column) const;
    TMoney* EditedAmount(int row, int column);

    TPlanInput FInput;
    TPlanResult FResult;
};

}  // namespace quorvane
