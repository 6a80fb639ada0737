// SPDX-License-Identifier: GPL-3.0-or-later
// How a fuzz input becomes the user's actions: the first byte holds the
// choices (decimal separator, threshold, which buttons), the rest is the texts
// typed into the entry fields, one per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "UNumberText.h"

namespace quorvane::fuzz {

struct FuzzInput {
    std::uint8_t choices = 0;
    std::vector<std::string> texts;

    // The text of entry field `index`, empty when the input has fewer lines.
    const std::string& Text(std::size_t index) const
    {
        static const std::string empty;
        return index < texts.size() ? texts[index] : empty;
    }
};

inline FuzzInput SplitInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input;
    if (size == 0)
        return input;
    input.choices = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = rest.find('\n', start);
        input.texts.emplace_back(rest.substr(start, end - start));
        if (end == std::string_view::npos)
            return input;
        start = end + 1;
    }
}

// Bit 0 of the choices: the regional settings write a comma instead of a full stop.
inline void ChooseSeparator(std::uint8_t choices)
{
    SetDecimalSeparator((choices & 1) != 0 ? "," : ".");
}

}  // namespace quorvane::fuzz
