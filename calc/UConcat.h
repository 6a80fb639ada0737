// SPDX-License-Identifier: GPL-3.0-or-later
// Building the explanation lines: their shared pieces, and joining them with a
// single allocation.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvane {

// A blank, U+FF0D FULLWIDTH HYPHEN-MINUS and a blank.
inline constexpr std::string_view MinusPiece = " \xEF\xBC\x8D ";

inline std::string Concat(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

}  // namespace quorvane
