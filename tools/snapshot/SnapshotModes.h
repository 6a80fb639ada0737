// SPDX-License-Identifier: GPL-3.0-or-later
// The modes of quorvane_snapshot. Each mode renders one image from its
// arguments; main() parses the command line and writes the PNG file.
#pragma once

#include <QDate>
#include <QImage>
#include <QStringList>
#include <QTextStream>
#include <optional>
#include <vector>

namespace quorvane::snapshot {

// Renders from the arguments between the mode's name and the output file; on
// failure writes one line saying why to `error` and returns nothing.
using TRender = std::optional<QImage> (*)(const QStringList& arguments, QTextStream& error);

struct TSnapshotMode {
    const char* Name;       // first word on the command line
    const char* Arguments;  // for the usage text, e.g. "<name>"
    int ArgumentCount;
    TRender Render;
};

// All modes, in the order the usage text lists them.
const std::vector<TSnapshotMode>& SnapshotModes();

// Sets the application's palette from QUORVANE_SNAPSHOT_PALETTE: "light" or
// unset keeps the platform's, "dark" is a dark desktop theme's. Anything else
// is refused with a line on `error`.
bool ApplyDesktopPalette(QTextStream& error);

// Takes the day of QUORVANE_SNAPSHOT_DATE (2026-06-01) as today's for the
// windows drawn; unset, the clock's. Anything else is refused with a line on
// `error`.
bool ApplySnapshotDate(QTextStream& error);
QDate SnapshotToday();

// The render functions, one file per mode.
std::optional<QImage> RenderPicture(const QStringList& arguments, QTextStream& error);
std::optional<QImage> RenderImageList(const QStringList& arguments, QTextStream& error);
std::optional<QImage> RenderWindow(const QStringList& arguments, QTextStream& error);
std::optional<QImage> RenderSalaryCalculation(const QStringList& arguments, QTextStream& error);
std::optional<QImage> RenderBonusCalculation(const QStringList& arguments, QTextStream& error);
std::optional<QImage> RenderAnnualCalculation(const QStringList& arguments, QTextStream& error);
std::optional<QImage> RenderBonusCurve(const QStringList& arguments, QTextStream& error);

}  // namespace quorvane::snapshot
