// SPDX-License-Identifier: GPL-3.0-or-later
#include "UScheduleModel.h"

#include "UShownMoney.h"

namespace quorvane {

namespace {

// The column headers, as the table shows them and the copy writes them.
const char* const Headers[TScheduleModel::ColumnCount] = {
    "月份", "本月工资",     "五险一金",     "专项附加扣除", "累计应纳税所得额",
    "税率", "累计应纳税额", "本月预扣税额", "税后收入",
};

bool IsEditable(int column)
{
    return column == TScheduleModel::SalaryColumn || column == TScheduleModel::InsuranceColumn ||
           column == TScheduleModel::SpecialColumn;
}

}  // namespace

TScheduleModel::TScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

bool TScheduleModel::SetPlan(const TPlanInput& input)
{
    const bool computed = PlanProblem(input).empty();
    beginResetModel();
    FInput = computed ? input : TPlanInput{};
    FResult = computed ? ComputePlan(FInput) : TPlanResult{};
    endResetModel();
    return computed;
}

int TScheduleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FResult.Schedule.size());
}

int TScheduleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString TScheduleModel::CellText(int row, int column) const
{
    const TScheduleMonth& line = FResult.Schedule[static_cast<std::size_t>(row)];
    const TMonthPay& pay = FInput.Months[static_cast<std::size_t>(row)].Pay;
    switch (column) {
    case MonthColumn:
        return QStringLiteral("%1月").arg(line.Month);
    case SalaryColumn:
        return ShownMoney(pay.Salary);
    case InsuranceColumn:
        return ShownMoney(pay.Insurance);
    case SpecialColumn:
        return ShownMoney(pay.Special);
    case TaxableColumn:
        return ShownMoney(line.Taxable);
    case RateColumn:
        return QStringLiteral("%1%").arg(line.Rate);
    case TaxColumn:
        return ShownMoney(line.Tax);
    case WithheldColumn:
        return ShownMoney(line.Withheld);
    case AfterTaxColumn:
        return ShownMoney(line.AfterTax);
    default:
        return {};
    }
}

QVariant TScheduleModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return CellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == MonthColumn ? Qt::AlignCenter
                                                                 : Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return QString::fromUtf8(Headers[section]);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TScheduleModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && IsEditable(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

TMoney* TScheduleModel::EditedAmount(int row, int column)
{
    TMonthPay& pay = FInput.Months[static_cast<std::size_t>(row)].Pay;
    switch (column) {
    case SalaryColumn:
        return &pay.Salary;
    case InsuranceColumn:
        return &pay.Insurance;
    case SpecialColumn:
        return &pay.Special;
    default:
        return nullptr;
    }
}

bool TScheduleModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || !IsEditable(index.column()))
        return false;
    const std::optional<TMoney> amount = ReadShownMoney(value.toString());
    if (!amount) {
        emit EditRefused(index.row(), index.column());
        return false;
    }
    TMoney* edited = EditedAmount(index.row(), index.column());
    if (*edited == *amount)
        return true;
    *edited = *amount;
    // The months after it are cumulative, and the bonus and settlement follow
    // the year: the whole result is the core's again.
    FResult = ComputePlan(FInput);
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, ColumnCount - 1));
    emit PlanEdited();
    return true;
}

QString TScheduleModel::TableText() const
{
    QString text;
    for (int column = 0; column < ColumnCount; ++column)
        text += QString::fromUtf8(Headers[column]) +
                (column + 1 < ColumnCount ? QLatin1Char('\t') : QLatin1Char('\n'));
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < ColumnCount; ++column)
            text +=
                CellText(row, column) + (column + 1 < ColumnCount ? QLatin1Char('\t') : QLatin1Char('\n'));
    }
    return text;
}

}  // namespace quorvane
