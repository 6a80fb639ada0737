// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an amount from an entry field: the field and its message label as
// the reader sees them, the check of the text, and the message of a refusal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// What reading an amount needs of an edit control.
class TEntryField {
public:
    virtual ~TEntryField() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SelectAll() = 0;
    virtual void SetFocus() = 0;
    // Empties the field; an edit control keeps its undo history on the way.
    virtual void Clear() { SetText(""); }
};

// The red message label beside an entry field.
class TMessageLabel {
public:
    virtual ~TMessageLabel() = default;
    virtual void SetText(const std::string& text) = 0;
};

// What a failed reading shows beside its field.
inline constexpr const char* InvalidAmountMessage = "请重新输入正确的金额!";

// A non-empty entry text as an amount: parsed, not negative, rounded to
// cents, and no more than MaxAmount (10^12 yuan) once rounded.
// The part of ReadAmount that touches no control.
//   ParseAmount("2.675") -> 2.68     ParseAmount("-0") -> 0     ParseAmount("-0.001") -> failure
//   ParseAmount("1e12") -> 1e12      ParseAmount("1000000000000.01") -> failure
std::optional<double> ParseAmount(std::string_view text);

// Reads one entry field. With errorFlag already above 0 it does nothing at all.
// On success the field shows FormatGeneral of the value read and the flag is 0;
// on failure the label shows InvalidAmountMessage, the field's text is selected
// and focused, and the flag stays 1. A negative default makes the field required.
//   "0007.10" -> 7.1, the field then shows "7.1";   "" with default 0 -> 0, shows "0"
void ReadAmount(TEntryField& field, TMessageLabel& label, int& errorFlag, double& value, double defaultValue);

}  // namespace quorvane
