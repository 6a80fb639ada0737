// SPDX-License-Identifier: GPL-3.0-or-later
// The salary panel's three actions on arbitrary entry texts, with one
// calculation state kept across them as the panel keeps it: every text shown
// must have its shape, the explanation lines must agree with the results, and
// a reverse calculation followed by the forward pass must show the amount typed.
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzControls.h"
#include "FuzzInput.h"
#include "ReadChecks.h"
#include "TextChecks.h"
#include "USalaryCalc.h"

namespace quorvane::fuzz {
namespace {

class SalaryPanel {
public:
    explicit SalaryPanel(const FuzzInput& input)
        : income_(input.Text(0)), safe_(input.Text(1)), tax_(input.Text(2)), afterTax_(input.Text(3)),
          point_((input.choices & 2) != 0 ? "4800" : "3500")
    {}

    // The Calculate button: reads, computes, shows; false when a field failed.
    bool Calculate()
    {
        ClearMessages();
        int flag = 0;
        ReadAndCheck(income_, incomeMsg_, flag, calc_.FIncome, -1);
        ReadAndCheck(safe_, safeMsg_, flag, calc_.FSafe, 0);
        if (flag != 0)
            return false;
        calc_.TakePoint(point_);
        calc_.Calculate();
        const TSalaryTexts texts = calc_.ResultTexts();
        tax_.SetText(texts.Tax);
        afterTax_.SetText(texts.AfterTax);
        CheckShown(texts, calc_.FormulaLines());
        return true;
    }

    void ReverseFromTax()
    {
        ClearMessages();
        int flag = 0;
        ReadAndCheck(safe_, safeMsg_, flag, calc_.FSafe, 0);
        ReadAndCheck(tax_, taxMsg_, flag, calc_.FTax, -1);
        if (flag != 0)
            return;
        calc_.TakePoint(point_);
        const double typed = calc_.FTax;
        // No salary below tax / 45 % + threshold + insurance pays this tax.
        const long double lowest = typed / 0.45L + calc_.FPoint + calc_.FSafe;
        const TSalaryCalc before = calc_;
        if (RunForwardPass(calc_.ReverseFromTax(), lowest, before))
            CheckComesBack(tax_.Text(), typed);
    }

    void ReverseFromAfterTax()
    {
        ClearMessages();
        int flag = 0;
        ReadAndCheck(afterTax_, afterTaxMsg_, flag, calc_.FAfterTax, -1);
        ReadAndCheck(safe_, safeMsg_, flag, calc_.FSafe, 0);
        if (flag != 0)
            return;
        calc_.TakePoint(point_);
        const double typed = calc_.FAfterTax;
        // The tax on a taxable income x is at least 45 % of x less 13505, so x
        // is at least (after-tax above the threshold - 13505) / 55 %.
        const long double lowest = (typed - calc_.FPoint - 13505.0L) / 0.55L + calc_.FPoint + calc_.FSafe;
        const TSalaryCalc before = calc_;
        if (RunForwardPass(calc_.ReverseFromAfterTax(), lowest, before))
            CheckComesBack(afterTax_.Text(), typed);
    }

private:
    void ClearMessages()
    {
        incomeMsg_.text.clear();
        safeMsg_.text.clear();
        taxMsg_.text.clear();
        afterTaxMsg_.text.clear();
    }

    // Puts the pre-tax text found into its field and runs Calculate on it.
    bool RunForwardPass(const std::optional<std::string>& preTax, long double lowestPreTax,
                        const TSalaryCalc& before)
    {
        if (!preTax) {
            Require(lowestPreTax >= BeyondAField,
                    "a reverse gives up only where the pre-tax field cannot hold the salary",
                    FormatGeneral(lowestPreTax));
            Require(calc_.FIncome == before.FIncome && calc_.FTaxableIncome == before.FTaxableIncome &&
                        calc_.FRate == before.FRate && calc_.FDeduct == before.FDeduct,
                    "a reverse that gives up changes nothing", FormatGeneral(lowestPreTax));
            return false;
        }
        RequireClean(*preTax, "pre-tax text found");
        Require(IsGeneralText(*preTax), "the pre-tax text found has the 15-digit form", *preTax);
        income_.SetText(*preTax);
        Require(Calculate(), "the pre-tax field reads the text a reverse put there", *preTax);
        return true;
    }

    // The field that held the amount typed now shows the forward result.
    void CheckComesBack(const std::string& shown, double typed)
    {
        const double found = calc_.FIncome;
        const std::string detail = "typed " + FormatGeneral(typed) + ", insurance " +
                                   FormatGeneral(calc_.FSafe) + ", threshold " + point_ + ", pre-tax " +
                                   income_.Text() + ", shown " + shown;
        if (found < CentsHeldBelow)
            Require(shown == TUtils::FormatAmount(typed), "a reverse comes back to the cent", detail);
        else
            Require(Near(ValueOf(shown), typed, found + calc_.FSafe, 2),
                    "a reverse comes back to the amount typed", detail);
    }

    void CheckShown(const TSalaryTexts& t, const std::array<std::string, 3>& lines) const
    {
        for (const std::string* text : {&t.TaxableIncome, &t.Rate, &t.Deduct, &t.Tax, &t.AfterTax})
            RequireClean(*text, "result");
        Require(IsAmountText(t.AfterTax), "the after-tax salary has two decimals", t.AfterTax);
        const long double income = ValueOf(income_.Text());
        const long double safe = ValueOf(safe_.Text());
        const long double point = ValueOf(point_);
        const long double scale = income + safe + point;

        // No tax due shows fixed zeros, written with the regional separator.
        const std::string zero = "0" + DecimalSeparator() + "00";
        if (t.Rate == zero + "%") {
            Require(t.TaxableIncome == zero && t.Deduct == zero && t.Tax == zero,
                    "no tax due shows the reset texts", t.TaxableIncome + " " + t.Deduct + " " + t.Tax);
            Require(lines[1].empty() && lines[2].empty(), "no tax due has one line", lines[1]);
            const auto n = MatchLine(lines[0], "= {A} － {A} － {G} = {A} (无需缴税) ");
            Require(Near(ValueOf(n[0]), income, scale, 0) && Near(ValueOf(n[1]), safe, scale, 0) &&
                        n[2] == point_,
                    "line 1 shows the amounts read", lines[0]);
            Require(Near(ValueOf(n[3]), income - safe - point, scale, 1) && ValueOf(n[3]) <= 0,
                    "line 1 finds no taxable income", lines[0]);
            Require(Near(ValueOf(t.AfterTax), income - safe, scale, 1),
                    "with no tax the after-tax salary is what the insurance leaves", t.AfterTax);
            return;
        }

        for (const std::string* text : {&t.TaxableIncome, &t.Deduct, &t.Tax})
            Require(IsAmountText(*text), "a result has two decimals", *text);
        const auto l1 = MatchLine(lines[0], "= {A} － {G} － {G} = {A}");
        const auto l2 = MatchLine(lines[1], "= {A} * {G} % － {G} = {A}");
        const auto l3 = MatchLine(lines[2], "= {A} － {G} － {A} = {A}");
        const std::string all = lines[0] + " | " + lines[1] + " | " + lines[2];
        Require(Near(ValueOf(l1[0]), income, scale, 0) && l1[1] == safe_.Text() && l1[2] == point_,
                "line 1 shows the amounts read", all);
        Require(l1[3] == t.TaxableIncome && l2[0] == t.TaxableIncome && l2[1] + " %" == t.Rate &&
                    ValueOf(l2[2]) == ValueOf(t.Deduct) && l2[3] == t.Tax && l3[0] == l1[0] &&
                    l3[1] == l1[1] && l3[2] == t.Tax && l3[3] == t.AfterTax,
                "the lines repeat the results", all);

        const long double taxable = ValueOf(t.TaxableIncome), tax = ValueOf(t.Tax);
        Require(taxable >= 0 && tax >= 0, "tax is due on a positive taxable income", all);
        Require(FitsTableRow(t.Rate, ValueOf(t.Deduct), taxable), "the bracket fits the income", all);
        Require(Near(taxable, income - safe - point, scale, 1), "line 1 adds up", all);
        Require(Near(tax, taxable * ValueOf(l2[1]) / 100 - ValueOf(l2[2]), scale, 2), "line 2 adds up", all);
        Require(Near(ValueOf(t.AfterTax), income - safe - tax, scale, 2), "line 3 adds up", all);
    }

    TSalaryCalc calc_;
    FuzzField income_, safe_, tax_, afterTax_;
    FuzzLabel incomeMsg_, safeMsg_, taxMsg_, afterTaxMsg_;
    std::string point_;
};

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorvane::fuzz;
    // Texts, one per line: pre-tax salary, insurance, tax, after-tax salary.
    // Bit 1 of the choices picks the threshold 4800; bits 2 to 7 are three
    // button presses, two bits each: Calculate, from tax, from after-tax, Calculate.
    const FuzzInput input = SplitInput(data, size);
    ChooseSeparator(input.choices);
    SalaryPanel panel(input);
    for (int press = 0; press < 3; ++press) {
        switch ((input.choices >> (2 + 2 * press)) & 3) {
        case 1:
            panel.ReverseFromTax();
            break;
        case 2:
            panel.ReverseFromAfterTax();
            break;
        default:
            panel.Calculate();
            break;
        }
    }
    return 0;
}
