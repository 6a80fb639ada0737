// SPDX-License-Identifier: GPL-3.0-or-later
#include "UYearPlanTexts.h"

#include "UAnnualTable.h"
#include "UConcat.h"
#include "UMoneyEntry.h"
#include "UNumberText.h"

namespace quorvane {
namespace {

// The last year before `year` with a separately taxed bonus, as the notes
// name it: 2027 for 2028. Asked of the rules rather than written again here.
std::string LastSeparateYear(int year)
{
    while (year > FirstCurrentYear && !SeparateBonusInForce(year))
        --year;
    return std::to_string(year);
}

// The year's pay and deductions, summed from the months.
struct TYearSums {
    TMoney Salary = 0;
    TMoney TaxFree = 0;
    TMoney Insurance = 0;
    TMoney Special = 0;
    TMoney Other = 0;
};

TYearSums SumMonths(const std::vector<TPaidMonth>& months)
{
    TYearSums sums;
    for (const TPaidMonth& month : months) {
        sums.Salary += month.Pay.Salary;
        sums.TaxFree += month.Pay.TaxFree;
        sums.Insurance += month.Pay.Insurance;
        sums.Special += month.Pay.Special;
        sums.Other += month.Pay.Other;
    }
    return sums;
}

std::string Money(TMoney cents)
{
    return RegionalMoney(cents);
}

// As the salary and bonus panels write a rate: "3 %".
std::string RateText(int percent)
{
    return std::to_string(percent) + " %";
}

// "= 36000.00 * 3 % － 0 = 1080.00". Every quick deduction of both tables is
// whole yuan, so it is written without decimals, as the salary panel writes its own.
std::string TaxLine(const TTaxBracket& bracket, TMoney taxable, TMoney tax)
{
    return Concat({"= ", Money(taxable), " * ", RateText(bracket.Rate), MinusPiece,
                   EntryMoneyText(bracket.Quick()), " = ", Money(tax)});
}

// The bracket of the monthly-converted table that a bonus falls in:
// bonus <= 12 × bound exactly when its twelfth, rounded up to the cent, is
// at or below the bound.
const TTaxBracket& BonusBracket(TMoney bonus)
{
    return MonthlyBonusTable()[BracketIndex(MonthlyBonusTable(), (bonus + 11) / 12)];
}

std::string Sum(TMoney a, TMoney b)
{
    return Concat({"= ", Money(a), " + ", Money(b), " = ", Money(a + b)});
}

std::string MonthsNote(const TPlanInput& input, const TPlanResult& result)
{
    const TScheduleMonth& first = result.Schedule.front();
    const TScheduleMonth& last = result.Schedule.back();
    if (first.Withheld == last.Withheld)
        return "";
    std::string why = "累计预扣法按全年累计所得逐月计算";
    if (!result.Bonus.SeparateInForce && input.Bonus > 0)
        why = "末月含年终奖，" + LastSeparateYear(input.Year) + "年后随当月工资预扣";
    else if (last.Withheld > first.Withheld && last.Rate > first.Rate)
        why = "累计所得升入更高税率，后面月份预扣更多";
    else if (first.Withheld == 0)
        why = "累计所得超过累计减除费用后才开始预扣";
    return "各月预扣不同：" + why;
}

std::string ChoiceText(int year, const TBonusChoice& bonus)
{
    if (bonus.Amount == 0)
        return "";
    if (!bonus.SeparateInForce)
        return LastSeparateYear(year) + "年后年终奖只能并入综合所得";
    switch (bonus.Better) {
    case TBetterChoice::Separate:
        return "单独计税更少";
    case TBetterChoice::Combined:
        return "并入综合所得更少";
    case TBetterChoice::Same:
        break;
    }
    return "两种方式税额相同";
}

std::string BestSplitText(int year, const TPlanResult& result)
{
    const TBestSplit& split = result.BestSplit;
    const std::string total = Money(split.Total);
    if (!result.Bonus.SeparateInForce)
        return Concat({LastSeparateYear(year), "年后年终奖并入综合所得，全年税额：", total, " 元"});
    if (split.BonusLow == split.BonusHigh)
        return Concat({"年终奖为 ", Money(split.BonusLow), " 元时全年税额最少：", total, " 元"});
    return Concat({"年终奖在 ", Money(split.BonusLow), " 至 ", Money(split.BonusHigh),
                   " 元之间时全年税额最少：", total, " 元"});
}

std::string SettlementText(const TSettlement& settlement)
{
    switch (settlement.Status) {
    case TSettlementStatus::Refund:
        return "应退税 " + Money(-settlement.Balance);
    case TSettlementStatus::Pay:
        return "应补税 " + Money(settlement.Balance);
    case TSettlementStatus::Exempt:
        return Concat({"免予补税（应补 ", Money(settlement.Balance), "）"});
    case TSettlementStatus::None:
        break;
    }
    return "无需退补";
}

// The wording of the bonus panel's warning, on the current rules' zones.
std::string DeadZoneText(const TBonusChoice& bonus)
{
    if (!bonus.DeadZone)
        return "";
    const std::string bound = Money(bonus.DeadZone->Zone.Bound);
    return Concat({"注意：奖金处于无效区间（", bound, " 至 ", Money(bonus.DeadZone->Zone.End), " 之间），发 ",
                   bound, " 元时税后反而多 ", Money(bonus.DeadZone->Gain), " 元"});
}

// Whether the year's tax is the wages' tax and the bonus's own (or the
// wages' alone): the settlement's way when it is not the bonus combined.
bool SeparateWay(const TBonusChoice& bonus)
{
    return bonus.Amount == 0 || (bonus.SeparateInForce && bonus.Better != TBetterChoice::Combined);
}

// The year's taxable: the wages less the basic deduction and every deduction
// of the year. The panel has no tax-free income nor settlement-only
// deductions, but a plan may.
TExplanation TaxableLine(const TPlanInput& input, const TPlanResult& result)
{
    const TYearSums sums = SumMonths(input.Months);
    const TMoney deductions =
        sums.TaxFree + sums.Insurance + sums.Special + sums.Other + input.SettlementDeductions;
    return {"全年应纳税所得额 = 全年工资 － 60000 － 全年扣除",
            Concat({"= ", Money(sums.Salary), MinusPiece, EntryMoneyText(AnnualBasicDeduction), MinusPiece,
                    Money(deductions), " = ", Money(result.AnnualTaxable)})};
}

// The separate way: the wages' tax on the annual table and the bonus's own
// on the monthly-converted one, each where there is one.
void AddSeparateLines(std::vector<TExplanation>& lines, const TPlanResult& result)
{
    const TBonusChoice& bonus = result.Bonus;
    if (result.AnnualTaxable > 0)
        lines.push_back({"工资部分税额 = 应纳税所得额 × 税率 － 速算扣除数",
                         TaxLine(AnnualTable()[BracketIndex(AnnualTable(), result.AnnualTaxable)],
                                 result.AnnualTaxable, result.AnnualTax)});
    if (bonus.Amount > 0)
        lines.push_back({"年终奖单独计税 = 年终奖 × 税率 － 月度速算扣除数",
                         TaxLine(BonusBracket(bonus.Amount), bonus.Amount, bonus.TaxSeparate)});
}

// The combined way: the bonus added to the wages' taxable, and the year's tax on it.
void AddCombinedLines(std::vector<TExplanation>& lines, const TPlanResult& result)
{
    const TBonusChoice& bonus = result.Bonus;
    const TMoney taxable = result.AnnualTaxable + bonus.Amount;
    lines.push_back({"并入后所得额 = 全年应纳税所得额 + 年终奖", Sum(result.AnnualTaxable, bonus.Amount)});
    if (taxable > 0)
        lines.push_back(
            {"全年应纳税额 = 并入后所得额 × 税率 － 速算扣除数",
             TaxLine(AnnualTable()[BracketIndex(AnnualTable(), taxable)], taxable, bonus.TotalCombined)});
}

// The balance: the year's tax less everything withheld. The separate way
// adds its two taxes here rather than on a line of their own, so that the
// panel's four explanations tell the whole year.
TExplanation SettlementLine(const TPlanResult& result)
{
    const TSettlement& settlement = result.Settlement;
    const TBonusChoice& bonus = result.Bonus;
    if (SeparateWay(bonus) && bonus.Amount > 0)
        return {"应补（退）税额 = 工资部分税额 + 年终奖单独计税 － 已预扣",
                Concat({"= ", Money(result.AnnualTax), " + ", Money(bonus.TaxSeparate), MinusPiece,
                        Money(settlement.Prepaid), " = ", Money(settlement.Balance)})};
    return {"应补（退）税额 = 全年应纳税额 － 已预扣税额",
            Concat({"= ", Money(settlement.TaxDue), MinusPiece, Money(settlement.Prepaid), " = ",
                    Money(settlement.Balance)})};
}

}  // namespace

TYearPlanTexts ClearedPlanTexts()
{
    TYearPlanTexts texts;
    const std::string zero = ZeroAmountText();
    texts.WageTax = texts.FirstMonthTax = texts.LastMonthTax = zero;
    texts.BonusSeparate = texts.BonusCombined = zero;
    return texts;
}

TYearPlanTexts PlanTexts(const TPlanInput& input, const TPlanResult& result,
                         const std::vector<int>& editedMonths)
{
    TYearPlanTexts texts;
    const TBonusChoice& bonus = result.Bonus;
    texts.WageTax = Money(result.WageTax);
    texts.FirstMonthTax = Money(result.Schedule.front().Withheld);
    texts.LastMonthTax = Money(result.Schedule.back().Withheld);
    texts.MonthsNote = MonthsNote(input, result);
    texts.BonusSeparate = bonus.SeparateInForce ? Money(bonus.TaxSeparate) : std::string("不适用");
    texts.BonusCombined = Money(bonus.TotalCombined - result.AnnualTax);
    texts.BonusChoice = ChoiceText(input.Year, bonus);
    texts.BestSplit = BestSplitText(input.Year, result);
    texts.Settlement = SettlementText(result.Settlement);
    texts.DeadZone = DeadZoneText(bonus);
    if (!editedMonths.empty())
        texts.EditsNote = "含逐月明细中的修改：" + MonthList(editedMonths);
    texts.Explanations.push_back(TaxableLine(input, result));
    if (SeparateWay(bonus))
        AddSeparateLines(texts.Explanations, result);
    else
        AddCombinedLines(texts.Explanations, result);
    texts.Explanations.push_back(SettlementLine(result));
    return texts;
}

std::string MonthList(const std::vector<int>& months)
{
    std::string text;
    for (std::size_t i = 0; i < months.size();) {
        std::size_t end = i;  // the last month of the run that starts at i
        while (end + 1 < months.size() && months[end + 1] == months[end] + 1)
            ++end;
        if (!text.empty())
            text += "、";
        text += std::to_string(months[i]) + "月";
        if (end >= i + 2) {
            text += "至" + std::to_string(months[end]) + "月";
            i = end + 1;
        } else {
            ++i;
        }
    }
    return text;
}

}  // namespace quorvane
