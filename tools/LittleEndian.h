// SPDX-License-Identifier: GPL-3.0-or-later
// Appending little-endian integers to a byte array: the layout of every field of
// the Windows icon headers.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace quorvane {

inline void PutU8(QByteArray& out, std::uint8_t value)
{
    out.append(char(value));
}

inline void PutU16(QByteArray& out, std::uint16_t value)
{
    PutU8(out, std::uint8_t(value & 0xFF));
    PutU8(out, std::uint8_t(value >> 8));
}

inline void PutU32(QByteArray& out, std::uint32_t value)
{
    PutU16(out, std::uint16_t(value & 0xFFFF));
    PutU16(out, std::uint16_t(value >> 16));
}

inline void PutS32(QByteArray& out, std::int32_t value)
{
    PutU32(out, std::uint32_t(value));
}

}  // namespace quorvane
