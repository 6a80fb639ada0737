// SPDX-License-Identifier: GPL-3.0-or-later
// The days a window test sets the recording desktop's clock to, taken from
// the build's reminder date (QUORVANE_NEW_VERSION_DATE, read through
// QuorvaneSettings.h), so that a build with another date leaves each test
// meaning what it says. With the date 2015-08-18:
//   ReminderDate()      -> 2015-08-18, no reminder on the day itself
//   DayBeforeReminder() -> 2015-08-17, no reminder
//   DayAfterReminder()  -> 2015-08-19, the first day with the reminder
// The panel compares two-digit years, so the day after a date of 31 December
// of a year ending in 99 would not remind; no test date sits there.
// A build without the reminder has no day with it: the three answer around a
// fixed day then, and its tests expect no box (HasNewVersionReminder).
#pragma once

#include "QuorvaneSettings.h"

#include <QDate>

namespace quorvane::test {

inline QDate ReminderDate()
{
    if (!HasNewVersionReminder)
        return QDate(2000, 1, 1);  // any day: none reminds
    return QDate(NewVersionYear, NewVersionMonth, NewVersionDay);
}

inline QDate DayBeforeReminder()
{
    return ReminderDate().addDays(-1);
}

inline QDate DayAfterReminder()
{
    return ReminderDate().addDays(1);
}

}  // namespace quorvane::test
