// SPDX-License-Identifier: GPL-3.0-or-later
// Recording stand-ins for an edit field and a message label.
#pragma once

#include <string>
#include <vector>

#include "UTUtils.h"

namespace quorvane::test {

class FakeField : public TEntryField {
public:
    explicit FakeField(std::string text = "") : text_(std::move(text)) {}
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override
    {
        text_ = text;
        calls.push_back("text " + text);
    }
    void SelectAll() override { calls.push_back("select"); }
    void SetFocus() override { calls.push_back("focus"); }

    std::vector<std::string> calls;

private:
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
};

}  // namespace quorvane::test
