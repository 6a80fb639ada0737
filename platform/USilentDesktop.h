// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop for windows that are only drawn, by the look tests and the
// snapshot command: it opens, moves, minimises and shows nothing, so that a
// calculation that would end with the reminder's box or the browser ends
// without either, and its clock reads the day it was made with:
//   TSilentDesktop(QDate(2015, 8, 19)).Today() -> 2015-08-19
//   ShowInformation(...)                       -> returns at once, nothing shown
#pragma once

#include "UDesktop.h"

#include <QDate>

namespace quorvane {

class TSilentDesktop : public TDesktop {
public:
    explicit TSilentDesktop(QDate today) : FToday(today) {}

    void OpenUrl(const QString&) override {}
    void StartWindowMove(QWidget*) override {}
    void Minimise(QWidget*) override {}
    void ShowInformation(QWidget*, const QString&, const QString&) override {}
    QDate Today() const override { return FToday; }

private:
    QDate FToday;
};

}  // namespace quorvane
