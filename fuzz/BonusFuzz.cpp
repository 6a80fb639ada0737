// SPDX-License-Identifier: GPL-3.0-or-later
// The year-end bonus panel's two actions on arbitrary entry texts: every text
// shown must have its shape, the explanation lines must agree with the
// results, and the reverse followed by the forward pass must leave the
// after-tax amount typed, to the cent.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzControls.h"
#include "FuzzInput.h"
#include "ReadChecks.h"
#include "TextChecks.h"
#include "UBonusCalc.h"

namespace quorvane::fuzz {
namespace {

class BonusPanel {
public:
    explicit BonusPanel(const FuzzInput& input) : bonus_(input.Text(0)), afterTax_(input.Text(1)) {}

    bool Calculate()
    {
        bonusMsg_.text.clear();
        afterTaxMsg_.text.clear();
        int flag = 0;
        if (!ReadAndCheck(bonus_, bonusMsg_, flag, calc_.FIncome, -1))
            return false;
        calc_.Calculate();
        const TBonusTexts texts = calc_.ResultTexts();
        afterTax_.SetText(texts.IncomeTaxed);
        CheckShown(texts, calc_.FormulaLines());
        return true;
    }

    // Unlike the other handlers, this one leaves the messages as they are.
    void Reverse()
    {
        int flag = 0;
        double typed = 0;
        if (!ReadAndCheck(afterTax_, afterTaxMsg_, flag, typed, -1))
            return;
        const std::optional<std::string> bonus = calc_.Reverse(typed);
        if (!bonus) {
            // Above 629505 only the 45 % row leaves the amount: one bonus.
            Require(typed > 629505 && (typed - 13505.0L) / 0.55L >= BeyondAField,
                    "the reverse gives up only where the bonus field cannot hold the bonus",
                    FormatGeneral(typed));
            return;
        }
        RequireClean(*bonus, "bonus text found");
        Require(IsAmountText(*bonus), "the bonus found has two decimals", *bonus);
        bonus_.SetText(*bonus);
        Require(Calculate(), "the bonus field reads the text the reverse put there", *bonus);

        const std::string shown = afterTax_.Text();
        const std::string detail = "typed " + FormatGeneral(typed) + ", bonus " + *bonus + ", shown " + shown;
        if (calc_.FIncome < CentsHeldBelow)
            Require(shown == TUtils::FormatAmount(typed), "the reverse comes back to the cent", detail);
        else
            Require(Near(ValueOf(shown), typed, calc_.FIncome, 2),
                    "the reverse comes back to the amount typed", detail);
    }

private:
    void CheckShown(const TBonusTexts& t, const std::array<std::string, 2>& lines) const
    {
        for (const std::string* text : {&t.Average, &t.Deduct, &t.Tax, &t.IncomeTaxed}) {
            RequireClean(*text, "result");
            Require(IsAmountText(*text), "a result has two decimals", *text);
        }
        Require(IsTableRateText(t.Rate), "the rate is one of the table", t.Rate);
        const long double bonus = ValueOf(bonus_.Text());
        const long double average = ValueOf(t.Average), tax = ValueOf(t.Tax);
        const std::string all = lines[0] + " | " + lines[1];
        Require(FitsTableRow(t.Rate, ValueOf(t.Deduct), average), "the bracket fits the average", all);
        Require(Near(average, bonus / 12, bonus, 1), "the average is a twelfth", t.Average);
        Require(Near(ValueOf(t.IncomeTaxed), bonus - tax, bonus, 2), "after tax is bonus less tax",
                t.IncomeTaxed);
        if (!(bonus > 0)) {
            Require(lines[0].empty() && lines[1].empty(), "a zero bonus has no lines", all);
            return;
        }
        const auto l1 = MatchLine(lines[0], "= {A} /  12  = {A}");
        const auto l2 = MatchLine(lines[1], "= {A} * {G} % － {G} = {A}");
        Require(Near(ValueOf(l1[0]), bonus, bonus, 0) && l2[0] == l1[0] && l1[1] == t.Average &&
                    l2[1] + " %" == t.Rate && ValueOf(l2[2]) == ValueOf(t.Deduct) && l2[3] == t.Tax,
                "the lines repeat the results", all);
        Require(Near(tax, bonus * ValueOf(l2[1]) / 100 - ValueOf(l2[2]), bonus, 1), "line 2 adds up", all);
    }

    TBonusCalc calc_;
    FuzzField bonus_, afterTax_;
    FuzzLabel bonusMsg_, afterTaxMsg_;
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
