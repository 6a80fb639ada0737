// SPDX-License-Identifier: GPL-3.0-or-later
// Recording stand-ins for an entry field and a label, and a pin for the
// decimal separator: the one copy for the tests, the sweeps, the fuzzers and
// the benchmark.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "UAmountField.h"
#include "UNumberText.h"

namespace quorvane::test {

// Holds its text and records what was done to it, in order:
//   "text <new text>", "clear", "select", "focus".
// The counters serve the fuzzers, which only need how often.
class FakeField : public TEntryField {
public:
    explicit FakeField(std::string text = "") : text_(std::move(text)) {}
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override
    {
        text_ = text;
        ++writes;
        Record("text " + text);
    }
    void SelectAll() override
    {
        ++selections;
        Record("select");
    }
    void SetFocus() override
    {
        ++focuses;
        Record("focus");
    }
    void Clear() override
    {
        text_.clear();
        ++writes;
        Record("clear");
    }

    std::vector<std::string> calls;
    int writes = 0, selections = 0, focuses = 0;
    // Off, the field keeps no list of calls (the fuzzers and the benchmark).
    bool recording = true;

private:
    void Record(std::string call)
    {
        if (recording)
            calls.push_back(std::move(call));
    }

    std::string text_;
};

class FakeLabel : public TMessageLabel {
public:
    void SetText(const std::string& text) override { this->text = text; }
    std::string text;
};

// Pins the decimal separator for one test and restores the full stop after it.
class SeparatorScope {
public:
    explicit SeparatorScope(const std::string& separator) { SetDecimalSeparator(separator); }
    ~SeparatorScope() { SetDecimalSeparator("."); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;
};

}  // namespace quorvane::test
