// SPDX-License-Identifier: GPL-3.0-or-later
#include "UAmountField.h"

#include <cmath>

#include "UCents.h"
#include "UExtended.h"
#include "UNumberText.h"

namespace quorvane {
namespace {

std::string TrimControls(const std::string& text)
{
    auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isControl(text[begin]))
        ++begin;
    while (end > begin && isControl(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

void ShowFailure(TEntryField& field, TMessageLabel& label)
{
    label.SetText(InvalidAmountMessage);
    field.SelectAll();
    field.SetFocus();
}

}  // namespace

std::optional<double> ParseAmount(std::string_view text)
{
    const std::optional<Extended> parsed = ParseNumber(text);
    if (!parsed)
        return std::nullopt;
    const double value = static_cast<double>(*parsed);
    if (!std::isfinite(value) || value < 0)
        return std::nullopt;
    const double rounded = RoundAmount(2, value);
    // Above this the calculations could no longer hold every cent.
    if (!(rounded <= MaxAmount))
        return std::nullopt;
    return rounded;
}

std::optional<double> ReadAmount(TEntryField& field, TMessageLabel& label, TAmountEntry entry)
{
    const std::string text = TrimControls(field.Text());
    std::optional<double> amount;
    if (!text.empty())
        amount = ParseAmount(text);
    else if (entry == TAmountEntry::EmptyIsZero)
        amount = 0.0;
    if (!amount) {
        ShowFailure(field, label);
        return std::nullopt;
    }
    // Written back even when unchanged, so that the field always shows the
    // very amount the calculation uses.
    field.SetText(FormatGeneral(*amount));
    return amount;
}

}  // namespace quorvane
