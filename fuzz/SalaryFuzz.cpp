// SPDX-License-Identifier: GPL-3.0-or-later
// The salary panel's three actions on arbitrary entry texts, with one
// calculation state kept across them as the panel keeps it: every text shown
// must have its shape, the explanation lines must agree with the results and
// be true in decimal arithmetic as shown, and a reverse calculation followed
// by the forward pass must show the amount typed, to the cent.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "FakePanels.h"
#include "FuzzInput.h"
#include "LineArithmetic.h"
#include "ReadChecks.h"
#include "TextChecks.h"
#include "USalaryCalc.h"
#include "UTaxSteps.h"

namespace quorvane::fuzz {
namespace {

// The top row of the table: the rate and deduction of the largest salaries.
const TTaxStep TopStep = IncomeSteps.back().Step;

// The first text an action wrote into a field: what its reading made of the
// text typed, the 15-digit form of the value read. Empty when none was written.
std::string FirstWrite(const test::FakeField& field)
{
    for (const std::string& call : field.calls) {
        if (call.rfind("text ", 0) == 0)
            return call.substr(5);
    }
    return {};
}

// The salary panel's presses through its own actions, with the checks of what
// each shows.
class SalaryPanel {
public:
    explicit SalaryPanel(const FuzzInput& input) : panel_((input.choices & 2) != 0 ? "4800" : "3500")
    {
        panel_.income.SetText(input.Text(0));
        panel_.safe.SetText(input.Text(1));
        panel_.tax.SetText(input.Text(2));
        panel_.afterTax.SetText(input.Text(3));
    }

    void Calculate()
    {
        Forget();
        panel_.Actions().Calculate();
        if (CheckMessages())
            CheckShown();
    }

    void ReverseFromTax()
    {
        Forget();
        const TSalaryCalc before = panel_.calc;
        panel_.Actions().ReverseFromTax();
        Reversed(panel_.tax, panel_.taxMessage, before, [](double typed, double point, double safe) {
            // The tax on a taxable income x is at least the top rate of x less
            // the top deduction, so x is at most (tax + top deduction) / top rate.
            return (typed + static_cast<long double>(TopStep.Deduct)) / TopStep.Rate + point + safe;
        });
    }

    void ReverseFromAfterTax()
    {
        Forget();
        const TSalaryCalc before = panel_.calc;
        panel_.Actions().ReverseFromAfterTax();
        Reversed(panel_.afterTax, panel_.afterTaxMessage, before,
                 [](double typed, double point, double safe) {
                     // The tax on a taxable income x is at most the top rate of x, so
                     // x is at most the after-tax amount above the threshold / (1 - top rate).
                     const long double above = std::max(static_cast<long double>(typed) - point, 0.0L);
                     return above / (1 - TopStep.Rate) + point + safe;
                 });
    }

private:
    void Forget()
    {
        for (test::FakeField* field : {&panel_.income, &panel_.safe, &panel_.tax, &panel_.afterTax})
            field->calls.clear();
    }

    // At most one message, the amount reader's, beside the first field that
    // failed; true when there is none.
    bool CheckMessages() const
    {
        int shown = 0;
        for (const test::FakeLabel* message :
             {&panel_.incomeMessage, &panel_.safeMessage, &panel_.taxMessage, &panel_.afterTaxMessage}) {
            if (message->text.empty())
                continue;
            ++shown;
            Require(message->text == InvalidAmountMessage, "a message is the amount reader's", message->text);
        }
        Require(shown <= 1, "one failed reading stops the others");
        return shown == 0;
    }

    // After a reverse from `input`: either a reading failed, or the reverse
    // gave up where no field takes the salary and changed nothing, or the
    // forward pass read the pre-tax text and shows the amount typed again.
    template <class Highest>
    void Reversed(const test::FakeField& input, const test::FakeLabel& message, const TSalaryCalc& before,
                  Highest highestPreTax)
    {
        const std::string read = FirstWrite(input);
        const bool refusedAfterReading = message.text == InvalidAmountMessage && !read.empty();
        if (!CheckMessages() && !refusedAfterReading) {
            Require(panel_.incomeMessage.text.empty(), "the pre-tax field reads the text a reverse put there",
                    panel_.income.Text());
            return;
        }
        const double typed = *ParseAmount(read);
        const TSalaryCalc& calc = panel_.calc;
        if (refusedAfterReading) {
            const long double highest = highestPreTax(typed, calc.FPoint, calc.FSafe);
            Require(highest >= BeyondAField,
                    "a reverse gives up only where the pre-tax field cannot take the salary",
                    FormatGeneral(highest));
            Require(calc.FIncome == before.FIncome && calc.FTaxableIncome == before.FTaxableIncome &&
                        calc.FRate == before.FRate && calc.FDeduct == before.FDeduct,
                    "a reverse that gives up changes nothing", FormatGeneral(highest));
            return;
        }
        const std::string preTax = FirstWrite(panel_.income);
        RequireClean(preTax, "pre-tax text found");
        Require(IsGeneralText(preTax), "the pre-tax text found has the 15-digit form", preTax);
        CheckShown();
        CheckComesBack(input.Text(), typed);
    }

    // The field that held the amount typed now shows the forward result.
    void CheckComesBack(const std::string& shown, double typed) const
    {
        const TSalaryCalc& calc = panel_.calc;
        const std::string detail = "typed " + FormatGeneral(typed) + ", insurance " +
                                   FormatGeneral(calc.FSafe) + ", threshold " + panel_.point + ", pre-tax " +
                                   panel_.income.Text() + ", shown " + shown;
        Require(shown == FormatAmount(typed), "a reverse comes back to the cent", detail);
    }

    void CheckShown() const
    {
        CheckShown(
            {panel_.taxableIncome, panel_.rate, panel_.deduct, panel_.tax.Text(), panel_.afterTax.Text()},
            panel_.lines);
    }

    void CheckShown(const TSalaryTexts& t, const std::array<std::string, 3>& lines) const
    {
        for (const std::string* text : {&t.TaxableIncome, &t.Rate, &t.Deduct, &t.Tax, &t.AfterTax})
            RequireClean(*text, "result");
        Require(IsAmountText(t.AfterTax), "the after-tax salary has two decimals", t.AfterTax);
        const long double income = ValueOf(panel_.income.Text());
        const long double safe = ValueOf(panel_.safe.Text());
        const long double point = ValueOf(panel_.point);
        const long double scale = income + safe + point;

        // No tax due shows fixed zeros, written with the regional separator.
        const std::string zero = "0" + DecimalSeparator() + "00";
        if (t.Rate == zero + "%") {
            Require(t.TaxableIncome == zero && t.Deduct == zero && t.Tax == zero,
                    "no tax due shows the reset texts", t.TaxableIncome + " " + t.Deduct + " " + t.Tax);
            Require(lines[1].empty() && lines[2].empty(), "no tax due has one line", lines[1]);
            const auto n = MatchLine(lines[0], "= {A} － {A} － {G} = {A} (无需缴税) ");
            Require(Near(ValueOf(n[0]), income, scale, 0) && Near(ValueOf(n[1]), safe, scale, 0) &&
                        n[2] == panel_.point,
                    "line 1 shows the amounts read", lines[0]);
            RequireTrue(lines[0]);
            Require(ValueOf(n[3]) <= 0, "line 1 finds no taxable income", lines[0]);
            Require(test::ExactCents(t.AfterTax) ==
                        *test::ExactCents(panel_.income.Text()) - *test::ExactCents(panel_.safe.Text()),
                    "with no tax the after-tax salary is what the insurance leaves", t.AfterTax);
            return;
        }

        for (const std::string* text : {&t.TaxableIncome, &t.Deduct, &t.Tax})
            Require(IsAmountText(*text), "a result has two decimals", *text);
        const auto l1 = MatchLine(lines[0], "= {A} － {G} － {G} = {A}");
        const auto l2 = MatchLine(lines[1], "= {A} * {G} % － {G} = {A}");
        const auto l3 = MatchLine(lines[2], "= {A} － {G} － {A} = {A}");
        const std::string all = lines[0] + " | " + lines[1] + " | " + lines[2];
        Require(Near(ValueOf(l1[0]), income, scale, 0) && l1[1] == panel_.safe.Text() &&
                    l1[2] == panel_.point,
                "line 1 shows the amounts read", all);
        Require(l1[3] == t.TaxableIncome && l2[0] == t.TaxableIncome && l2[1] + " %" == t.Rate &&
                    ValueOf(l2[2]) == ValueOf(t.Deduct) && l2[3] == t.Tax && l3[0] == l1[0] &&
                    l3[1] == l1[1] && l3[2] == t.Tax && l3[3] == t.AfterTax,
                "the lines repeat the results", all);

        const long double taxable = ValueOf(t.TaxableIncome), tax = ValueOf(t.Tax);
        Require(taxable >= 0 && tax >= 0, "tax is due on a positive taxable income", all);
        Require(FitsTableRow(t.Rate, ValueOf(t.Deduct), taxable), "the bracket fits the income", all);
        for (const std::string& line : lines)
            RequireTrue(line);
    }

    // True in decimal arithmetic as shown, rounded half up to the cent.
    static void RequireTrue(const std::string& line)
    {
        const std::string error = test::LineError(line);
        Require(error.empty(), "every line is true as shown", error);
    }

    test::FakeSalaryPanel panel_;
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
