// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadChecks.h"

#include <cmath>
#include <optional>
#include <string>

#include "TextChecks.h"
#include "UAmountField.h"
#include "UNumberText.h"

namespace quorvane::fuzz {
namespace {

// Texts whose value lies less than a cent above the largest amount may go
// either way: they are refused when they round up to the next cent.
constexpr double RefusedFrom = MaxAmount + 0.01;

std::string_view TrimControls(std::string_view text)
{
    auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isControl(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether the reader must accept the text (1), must refuse it (0), or may do
// either (-1), judged on the trimmed text alone.
int ShouldRead(std::string_view trimmed, TAmountEntry entry)
{
    if (trimmed.empty())
        return entry == TAmountEntry::EmptyIsZero;
    const std::optional<Extended> parsed = ParseNumber(trimmed);
    if (!parsed)
        return 0;
    const double value = static_cast<double>(*parsed);
    if (std::isnan(value) || value < 0 || value >= RefusedFrom)
        return 0;
    return value <= MaxAmount ? 1 : -1;
}

// What one reading did to its field.
struct FieldCalls {
    int writes, selections, focuses;
};

FieldCalls CallsSince(const test::FakeField& field, FieldCalls before)
{
    return {field.writes - before.writes, field.selections - before.selections,
            field.focuses - before.focuses};
}

void CheckSuccess(const test::FakeField& field, FieldCalls calls, std::string_view trimmed, double value,
                  const std::string& detail)
{
    const std::string shown = field.Text();
    Require(calls.writes == 1 && calls.selections == 0 && calls.focuses == 0,
            "a good reading writes the field once and moves nothing", detail);
    Require(std::isfinite(value) && value >= 0 && !std::signbit(value),
            "a value read is finite and not negative", detail);
    Require(IsGeneralText(shown), "the field shows the 15-digit form", detail + " -> " + shown);
    Require(shown == FormatGeneral(value), "the field shows the value used", detail + " -> " + shown);
    if (trimmed.empty()) {
        Require(value == 0, "an empty optional field reads as 0", detail);
        return;
    }
    // Reading the rewritten text again changes nothing: same value, same text.
    const std::optional<double> again = ParseAmount(shown);
    Require(again && *again == value, "the rewritten field reads back to the same value",
            detail + " -> " + shown);
    Require(RoundAmount(2, value) == value, "a value read is already in cents", detail + " -> " + shown);
    const double typed = static_cast<double>(*ParseNumber(trimmed));
    Require(Near(value, typed, typed, 1), "rounding to cents moves a value by half a cent at most",
            detail + " -> " + shown);
}

}  // namespace

std::optional<double> ReadAndCheck(test::FakeField& field, test::FakeLabel& label, TAmountEntry entry)
{
    const std::string before = field.Text();
    const std::string labelBefore = label.text;
    const FieldCalls callsBefore{field.writes, field.selections, field.focuses};
    const std::string detail = "field \"" + before + "\"";

    const std::optional<double> value = ReadAmount(field, label, entry);

    const FieldCalls calls = CallsSince(field, callsBefore);
    const std::string_view trimmed = TrimControls(before);
    const int should = ShouldRead(trimmed, entry);
    if (value) {
        Require(should != 0, "the reader refuses what is no amount", detail);
        Require(label.text == labelBefore, "a good reading leaves the label alone", detail);
        CheckSuccess(field, calls, trimmed, *value, detail);
    } else {
        Require(should != 1, "the reader accepts every amount", detail);
        Require(label.text == InvalidAmountMessage, "a failed reading shows the message", detail);
        Require(field.Text() == before && calls.writes == 0, "a failed reading keeps the field's text",
                detail);
        Require(calls.selections == 1 && calls.focuses == 1, "a failed reading selects and focuses the field",
                detail);
    }
    return value;
}

}  // namespace quorvane::fuzz
