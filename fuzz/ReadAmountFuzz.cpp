// SPDX-License-Identifier: GPL-3.0-or-later
// ReadAmount on arbitrary field texts, one field or two read with one
// shared error flag, as a panel's action reads them.
#include <cstdint>

#include "FakeControls.h"
#include "FuzzInput.h"
#include "ReadChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorvane::fuzz;
    const FuzzInput input = SplitInput(data, size);
    ChooseSeparator(input.choices);
    // Bit 1: the field is optional (default 0) rather than required (-1).
    // Bit 2: an earlier field of the same action has already failed.
    // Bit 3: the whole input is one field's text, line breaks and all.
    const double defaultValue = (input.choices & 2) != 0 ? 0 : -1;
    int errorFlag = (input.choices & 4) != 0 ? 1 : 0;
    if ((input.choices & 8) != 0) {
        const std::string whole(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0),
                                size > 0 ? size - 1 : 0);
        quorvane::test::FakeField field(whole);
        field.recording = false;
        quorvane::test::FakeLabel label;
        double value = -7;
        ReadAndCheck(field, label, errorFlag, value, defaultValue);
        return 0;
    }
    quorvane::test::FakeField first(input.Text(0)), second(input.Text(1));
    first.recording = second.recording = false;
    quorvane::test::FakeLabel firstLabel, secondLabel;
    double firstValue = -7, secondValue = -7;
    ReadAndCheck(first, firstLabel, errorFlag, firstValue, defaultValue);
    ReadAndCheck(second, secondLabel, errorFlag, secondValue, 0);
    return 0;
}
