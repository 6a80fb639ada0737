// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop for window tests: it records every call, in order, and does
// nothing else, so no test opens a browser, moves a real window or waits on a
// message box. The records read
//   "open <url>", "move", "minimise", "info <caption>|<text>";
// TryOpenUrl and ShowInformationOk record as OpenUrl and ShowInformation do.
#pragma once

#include "ReminderDates.h"
#include "UDesktop.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace quorvane {

class RecordingDesktop : public TDesktop {
public:
    void OpenUrl(const QString& url) override { Calls << QStringLiteral("open ") + url; }
    bool TryOpenUrl(const QString& url) override
    {
        OpenUrl(url);
        return !OpenUrlFails;
    }
    void StartWindowMove(QWidget*) override { Calls << QStringLiteral("move"); }
    void Minimise(QWidget*) override { Calls << QStringLiteral("minimise"); }
    void ShowInformation(QWidget* owner, const QString& text, const QString& caption) override
    {
        Calls << QStringLiteral("info ") + caption + QLatin1Char('|') + text;
        InformationOwner = owner;
    }
    bool ShowInformationOk(QWidget* owner, const QString& text, const QString& caption) override
    {
        ShowInformation(owner, text, caption);
        return InformationAnswer;
    }
    QDate Today() const override { return TodayDate; }

    // Every call so far, oldest first.
    QStringList Calls;
    // The owner given with the last information box.
    QWidget* InformationOwner = nullptr;
    // What Today() answers: by default the build's reminder date, on which
    // the reminder does not come yet.
    QDate TodayDate = test::ReminderDate();
    // When set, opening stands for a failed one (no browser): still
    // recorded, and TryOpenUrl answers false.
    bool OpenUrlFails = false;
    // How the user closes the information boxes: true with OK, false with
    // Esc or the window's close button.
    bool InformationAnswer = true;
};

}  // namespace quorvane
