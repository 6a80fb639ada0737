// SPDX-License-Identifier: GPL-3.0-or-later
// The year-end bonus panel's two actions on arbitrary entry texts: every text
// shown must have its shape, the explanation lines must agree with the
// results and be true in decimal arithmetic as shown, the reverse followed by
// the forward pass must leave the after-tax amount typed, to the cent, and
// every other bonus its warning names must leave it too, in another bracket.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "FakePanels.h"
#include "FuzzInput.h"
#include "LineArithmetic.h"
#include "ReadChecks.h"
#include "TextChecks.h"
#include "UBonusCalc.h"
#include "UTaxSteps.h"

namespace quorvane::fuzz {
namespace {

// The first text an action wrote into a field: what its reading made of the
// text typed. Empty when none was written.
std::string FirstWrite(const test::FakeField& field)
{
    for (const std::string& call : field.calls) {
        if (call.rfind("text ", 0) == 0)
            return call.substr(5);
    }
    return {};
}

// The highest after-tax bonus that a row below the top one leaves: that of
// the bonus whose twelfth lies on the sixth bound. Above it only the top row
// leaves an amount, and there is one bonus for it.
long double HighestBelowTopRow()
{
    const TTaxRow& row = IncomeSteps[IncomeSteps.size() - 2];
    const long double bonus = static_cast<long double>(row.Bound) * 12;
    return bonus - (bonus * row.Step.Rate - row.Step.Deduct);
}

class BonusPanel {
public:
    explicit BonusPanel(const FuzzInput& input)
    {
        panel_.income.SetText(input.Text(0));
        panel_.afterTax.SetText(input.Text(1));
    }

    void Calculate()
    {
        Forget();
        if (panel_.Actions().Calculate()) {
            Require(panel_.incomeMessage.text.empty() && panel_.afterTaxMessage.text.empty(),
                    "a calculation clears both messages");
            CheckShown();
        } else {
            Require(panel_.incomeMessage.text == InvalidAmountMessage, "a refused bonus shows the message");
        }
    }

    // Unlike the other actions, this one leaves the messages as they are.
    void Reverse()
    {
        Forget();
        const std::string typedText = panel_.afterTax.Text();
        if (panel_.Actions().Reverse()) {
            const std::string bonus = FirstWrite(panel_.income);
            RequireClean(bonus, "bonus text found");
            Require(IsAmountText(bonus), "the bonus found has two decimals", bonus);
            CheckShown();
            const double typed = *ParseAmount(FirstWrite(panel_.afterTax));
            const std::string shown = panel_.afterTax.Text();
            const std::string detail =
                "typed " + FormatGeneral(typed) + ", bonus " + bonus + ", shown " + shown;
            Require(shown == FormatAmount(typed), "the reverse comes back to the cent", detail);
            CheckOtherAnswers(ToCents(typed), ToCents(panel_.calc.FIncome), detail + ", " + panel_.warning);
            return;
        }
        Require(panel_.afterTaxMessage.text == InvalidAmountMessage, "a refused reverse shows the message");
        Require(panel_.income.calls.empty(), "a refused reverse leaves the bonus field alone");
        const std::string read = FirstWrite(panel_.afterTax);
        if (read.empty())
            return;  // the reading failed
        const TTaxStep top = IncomeSteps.back().Step;
        const double typed = *ParseAmount(read);
        Require(typed > HighestBelowTopRow() &&
                    (typed - static_cast<long double>(top.Deduct)) / (1 - top.Rate) >= BeyondAField,
                "the reverse gives up only where the bonus field cannot take the bonus",
                FormatGeneral(typed));
        Require(panel_.afterTax.Text() == typedText, "a refused after-tax amount shows its text as typed",
                panel_.afterTax.Text());
    }

private:
    void Forget()
    {
        for (test::FakeField* field : {&panel_.income, &panel_.tax, &panel_.afterTax})
            field->calls.clear();
    }

    // The bonuses the warning names after "税前 " and before " 元也得到", each
    // leaving the amount typed, none in the bracket of the bonus found.
    void CheckOtherAnswers(TCents typed, TCents found, const std::string& detail) const
    {
        static const std::string Before = "税前 ", After = " 元也得到";
        const std::string& warning = panel_.warning;
        const std::size_t start = warning.find(Before);
        if (start == std::string::npos)
            return;
        const std::size_t end = warning.find(After, start);
        Require(end != std::string::npos, "the other answers are a list", detail);
        std::string list = warning.substr(start + Before.size(), end - start - Before.size());
        static const std::string Comma = "、";
        for (std::size_t at = 0; at <= list.size();) {
            std::size_t next = list.find(Comma, at);
            if (next == std::string::npos)
                next = list.size();
            const std::optional<test::TWide> other = test::ExactCents(list.substr(at, next - at));
            Require(other.has_value(), "another answer is an amount", detail);
            const TCents cents = static_cast<TCents>(*other);
            Require(BonusRow(cents) != BonusRow(found), "another answer lies in another bracket", detail);
            test::FakeBonusPanel check;
            check.Record(false);
            check.income.SetText(list.substr(at, next - at));
            check.Actions().Calculate();
            Require(test::ExactCents(check.afterTax.Text()) == typed,
                    "another answer leaves the amount typed", detail + " -> " + check.afterTax.Text());
            at = next + Comma.size();
        }
    }

    void CheckShown() const
    {
        CheckShown({panel_.average, panel_.rate, panel_.deduct, panel_.tax.Text(), panel_.afterTax.Text()},
                   panel_.lines);
    }

    void CheckShown(const TBonusTexts& t, const std::array<std::string, 2>& lines) const
    {
        for (const std::string* text : {&t.Average, &t.Deduct, &t.Tax, &t.IncomeTaxed}) {
            RequireClean(*text, "result");
            Require(IsAmountText(*text), "a result has two decimals", *text);
        }
        Require(IsTableRateText(t.Rate), "the rate is one of the table", t.Rate);
        const long double bonus = ValueOf(panel_.income.Text());
        const long double average = ValueOf(t.Average);
        const std::string all = lines[0] + " | " + lines[1];
        Require(FitsTableRow(t.Rate, ValueOf(t.Deduct), average), "the bracket fits the average", all);
        const std::optional<test::TWide> cents = test::ExactCents(panel_.income.Text());
        Require(cents.has_value(), "the bonus field shows cents", panel_.income.Text());
        Require(test::ExactCents(t.Average) == DivideHalfUp(static_cast<TCents>(*cents), 12),
                "the average is the twelfth rounded half up", t.Average);
        Require(test::ExactCents(t.IncomeTaxed) == *cents - *test::ExactCents(t.Tax),
                "after tax is bonus less tax", t.IncomeTaxed);
        if (!(bonus > 0)) {
            Require(lines[0].empty() && lines[1].empty(), "a zero bonus has no lines", all);
            return;
        }
        const auto l1 = MatchLine(lines[0], "= {A} /  12  = {A}");
        const auto l2 = MatchLine(lines[1], "= {A} * {G} % － {G} = {A}");
        Require(Near(ValueOf(l1[0]), bonus, bonus, 0) && l2[0] == l1[0] && l1[1] == t.Average &&
                    l2[1] + " %" == t.Rate && ValueOf(l2[2]) == ValueOf(t.Deduct) && l2[3] == t.Tax,
                "the lines repeat the results", all);
        for (const std::string& line : lines) {
            const std::string error = test::LineError(line);
            Require(error.empty(), "every line is true as shown", error);
        }
    }

    test::FakeBonusPanel panel_;
};

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorvane::fuzz;
    // Texts, one per line: bonus, after-tax bonus. Bits 2 to 4 of the choices
    // are three button presses: Calculate (0) or Reverse (1).
    const FuzzInput input = SplitInput(data, size);
    ChooseSeparator(input.choices);
    BonusPanel panel(input);
    for (int press = 0; press < 3; ++press) {
        if (((input.choices >> (2 + press)) & 1) != 0)
            panel.Reverse();
        else
            panel.Calculate();
    }
    return 0;
}
