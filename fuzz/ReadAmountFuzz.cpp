// SPDX-License-Identifier: GPL-3.0-or-later
// ReadAmount on arbitrary field texts, one field or two, the second read only
// when the first was, as a panel's action reads them.
#include <cstdint>

#include "FakeControls.h"
#include "FuzzInput.h"
#include "ReadChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorvane::fuzz;
    using quorvane::TAmountEntry;
    const FuzzInput input = SplitInput(data, size);
    ChooseSeparator(input.choices);
    // Bit 1: the (first) field reads 0 when empty rather than being required.
    // Bit 3: the whole input is one field's text, line breaks and all.
    const TAmountEntry entry = (input.choices & 2) != 0 ? TAmountEntry::EmptyIsZero : TAmountEntry::Required;
    if ((input.choices & 8) != 0) {
        const std::string whole(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0),
                                size > 0 ? size - 1 : 0);
        quorvane::test::FakeField field(whole);
        field.recording = false;
        quorvane::test::FakeLabel label;
        ReadAndCheck(field, label, entry);
        return 0;
    }
    quorvane::test::FakeField first(input.Text(0)), second(input.Text(1));
    first.recording = second.recording = false;
    quorvane::test::FakeLabel firstLabel, secondLabel;
    if (ReadAndCheck(first, firstLabel, entry))
        ReadAndCheck(second, secondLabel, TAmountEntry::EmptyIsZero);
    return 0;
}
