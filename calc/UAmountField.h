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

// What an entry field left empty (or holding only blanks) reads as.
enum class TAmountEntry {
    Required,     // refused like a text that is no amount
    EmptyIsZero,  // 0
};

// Reads one entry field, its text trimmed of blanks and control characters.
// On success the field shows FormatGeneral of the amount read and the label
// stays as it is; on failure the label shows InvalidAmountMessage, the field's
// text stays and is selected and focused, and the result is empty. It never
// blanks a label: an action clears its messages first and stops at the first
// field that fails, so that only that one shows its message.
//   "0007.10" -> 7.1, the field then shows "7.1";   "" with EmptyIsZero -> 0, shows "0"
std::optional<double> ReadAmount(TEntryField& field, TMessageLabel& label, TAmountEntry entry);

}  // namespace quorvane
