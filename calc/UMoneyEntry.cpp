// SPDX-License-Identifier: GPL-3.0-or-later
#include "UMoneyEntry.h"

#include "UNumberText.h"

namespace quorvane {
namespace {

std::string_view Trimmed(std::string_view text)
{
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// FormatMoney's full stop as the regional separator.
std::string Regional(std::string text)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, DecimalSeparator());
    return text;
}

}  // namespace

std::optional<TMoney> ParseEntryMoney(std::string_view text)
{
    const std::string separator = DecimalSeparator();
    std::string plain(Trimmed(text));
    if (separator != ".") {
        if (plain.find('.') != std::string::npos)
            return std::nullopt;
        const std::size_t at = plain.find(separator);
        if (at != std::string::npos)
            plain.replace(at, separator.size(), ".");
    }
    return ParseMoney(plain);
}

std::string EntryMoneyText(TMoney cents)
{
    std::string text = FormatMoney(cents);
    // "10000.50" -> "10000.5", "7.00" -> "7"
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return Regional(std::move(text));
}

std::string RegionalMoney(TMoney cents)
{
    return Regional(FormatMoney(cents));
}

std::optional<TMoney> ReadMoneyField(TEntryField& field, TMessageLabel& message, TAmountEntry entry)
{
    const std::string text = field.Text();
    std::optional<TMoney> cents = Trimmed(text).empty() && entry == TAmountEntry::EmptyIsZero
                                      ? std::optional<TMoney>(0)
                                      : ParseEntryMoney(text);
    if (!cents) {
        message.SetText(InvalidAmountMessage);
        field.SelectAll();
        field.SetFocus();
        return std::nullopt;
    }
    field.SetText(EntryMoneyText(*cents));
    return cents;
}

}  // namespace quorvane
