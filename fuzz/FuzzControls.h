// SPDX-License-Identifier: GPL-3.0-or-later
// Entry fields and message labels for the fuzz targets: plain text holders
// that count what the amount reader does to them.
#pragma once

#include <string>

#include "UTUtils.h"

namespace quorvane::fuzz {

class FuzzField : public TEntryField {
public:
    explicit FuzzField(std::string text = "") : text_(std::move(text)) {}
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override
    {
        text_ = text;
        ++writes;
    }
    void SelectAll() override { ++selections; }
    void SetFocus() override { ++focuses; }

    int writes = 0, selections = 0, focuses = 0;

private:
    std::string text_;
};

class FuzzLabel : public TMessageLabel {
public:
    void SetText(const std::string& text) override { this->text = text; }
    std::string text;
};

}  // namespace quorvane::fuzz
