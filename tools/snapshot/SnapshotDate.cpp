// SPDX-License-Identifier: GPL-3.0-or-later
// The day the windows of a snapshot see on their clock: the comprehensive-
// income panel opens on its year, so a picture taken for comparison names
// the day rather than taking the machine's.
#include "SnapshotModes.h"

#include <optional>

namespace quorvane::snapshot {

namespace {

std::optional<QDate>& ChosenDay()
{
    static std::optional<QDate> day;
    return day;
}

}  // namespace

bool ApplySnapshotDate(QTextStream& error)
{
    const QString wanted = qEnvironmentVariable("QUORVANE_SNAPSHOT_DATE");
    if (wanted.isEmpty())
        return true;
    const QDate day = QDate::fromString(wanted, Qt::ISODate);
    if (!day.isValid()) {
        error << "QUORVANE_SNAPSHOT_DATE is a day as 2026-06-01, not " << wanted << '\n';
        return false;
    }
    ChosenDay() = day;
    return true;
}

QDate SnapshotToday()
{
    return ChosenDay().value_or(QDate::currentDate());
}

}  // namespace quorvane::snapshot
