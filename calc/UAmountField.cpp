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

void ReadAmount(TEntryField& field, TMessageLabel& label, int& errorFlag, double& value, double defaultValue)
{
    if (errorFlag > 0)
        return;
    errorFlag = 1;

    const std::string text = TrimControls(field.Text());
    if (text.empty()) {
        if (defaultValue < 0) {
            ShowFailure(field, label);
            return;
        }
        value = defaultValue;
        field.SetText(FormatGeneral(defaultValue));
        errorFlag = 0;
        return;
    }

    const std::optional<double> amount = ParseAmount(text);
    if (!amount) {
        ShowFailure(field, label);
        return;
    }
    value = *amount;
    field.SetText(FormatGeneral(*amount));
    errorFlag = 0;
}

}  // namespace quorvane
