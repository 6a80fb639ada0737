// SPDX-License-Identifier: GPL-3.0-or-later
// The new-version reminder at the end of a salary calculation: which dates
// and which calculations bring it, and what the panel shows while its box is
// up. The recording desktop answers today's date and takes the box and the
// browser.
#include "FrmSalaryFixture.h"

#include "QuorvaneSettings.h"
#include "UWebSite.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// The recording desktop writes a box as "info ", the title, a bar and the text. The whole string
// is compared, so a change to the wording of the reminder must be made here too.
const QString ReminderCall = QStringLiteral("info 提示|发现新版本，功能更强大，敬请更新！");
QString OpenCall()
{
    return QStringLiteral("open ") + QString::fromUtf8(HomePageUrl);
}

}  // namespace

class NewVersionTest : public QObject {
    Q_OBJECT
private slots:
    void reminderStartsTheDayAfterTheBuildsDate_data();
    void reminderStartsTheDayAfterTheBuildsDate();
    void reminderDependsOnTheTwoDigitDate_data();
    void reminderDependsOnTheTwoDigitDate();
    void reminderEndsOnlyTaxedCalculations_data();
    void reminderEndsOnlyTaxedCalculations();
    void reminderComesAfterTheResultsEveryTime();
    void onlyOkOpensTheSite_data();
    void onlyOkOpensTheSite();
};

// The days around whatever date the build was given.
// clang-format off
void NewVersionTest::reminderStartsTheDayAfterTheBuildsDate_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("reminds");
    QTest::newRow("the day before") << DayBeforeReminder() << false;
    QTest::newRow("the day itself") << ReminderDate() << false;
    QTest::newRow("the day after") << DayAfterReminder() << true;
}
// clang-format on

void NewVersionTest::reminderStartsTheDayAfterTheBuildsDate()
{
    QFETCH(QDate, today);
    QFETCH(bool, reminds);
    TPanelUnderTest t;
    t.Desktop.TodayDate = today;
    t.Type("txtIncome", "10000");
    t.Enter("txtIncome");
    reminds = reminds && HasNewVersionReminder;
    QCOMPARE(t.Desktop.Calls, reminds ? QStringList({ReminderCall, OpenCall()}) : QStringList());
}

// Only the two-digit year, month and day count, compared as texts with the
// build's date 15-08-18.
// clang-format off
void NewVersionTest::reminderDependsOnTheTwoDigitDate_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("reminds");
    QTest::newRow("15-08-17 the day before") << QDate(2015, 8, 17) << false;
    // The comparison is strict: "15-08-18" equals the build's date and brings no reminder, while
    // "15-08-19" on the next row does.
    QTest::newRow("15-08-18 the day itself") << QDate(2015, 8, 18) << false;
    QTest::newRow("15-08-19 the day after") << QDate(2015, 8, 19) << true;
    QTest::newRow("17-01-01") << QDate(2017, 1, 1) << true;
    QTest::newRow("99-12-31 in 2099") << QDate(2099, 12, 31) << true;
    // Without the century, 2100 becomes "00-01-01", which sorts before "15-08-18", so a later day
    // brings no reminder. In the same way 1999 below becomes "99-06-01" and does bring one.
    QTest::newRow("00-01-01 in 2100") << QDate(2100, 1, 1) << false;
    QTest::newRow("15-08-19 in 2115") << QDate(2115, 8, 19) << true;
    QTest::newRow("99-06-01 in 1999") << QDate(1999, 6, 1) << true;
    QTest::newRow("10-06-01 in 2010") << QDate(2010, 6, 1) << false;
}
// clang-format on

void NewVersionTest::reminderDependsOnTheTwoDigitDate()
{
    QFETCH(QDate, today);
    QFETCH(bool, reminds);
    // The expected answers hold for this one date only, so a build set to another date, or to
    // none, skips every row instead of failing.
    if (!HasNewVersionReminder || NewVersionYear != 2015 || NewVersionMonth != 8 || NewVersionDay != 18)
        QSKIP("the table is written for the reminder date 2015-08-18");
    TPanelUnderTest t;
    t.Desktop.TodayDate = today;
    t.Type("txtIncome", "10000");
    t.Enter("txtIncome");
    // The whole list of calls is compared, so an extra box or a second opening of the site fails
    // too.
    QCOMPARE(t.Desktop.Calls, reminds ? QStringList({ReminderCall, OpenCall()}) : QStringList());
}

// clang-format off
void NewVersionTest::reminderEndsOnlyTaxedCalculations_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("typed");  // txtIncome, txtSafe, TxtTax, TxtAfterTax
    QTest::addColumn<bool>("reminds");
    QTest::newRow("Enter in txtIncome, taxed") << "txtIncome" << QStringList{"10000", "", "", ""} << true;
    QTest::newRow("Enter in txtSafe, taxed") << "txtSafe" << QStringList{"10000", "", "", ""} << true;
    QTest::newRow("Calculate button, taxed") << "BtnCalc" << QStringList{"10000", "", "", ""} << true;
    QTest::newRow("Calculate, taxed with no tax shown") << "BtnCalc" << QStringList{"3500.01", "", "", ""} << true;
    QTest::newRow("reverse from tax, taxed") << "BtnAntiTax" << QStringList{"", "", "45", ""} << true;
    QTest::newRow("reverse from after tax, taxed") << "BtnAntiAfterTax" << QStringList{"", "", "", "8455"} << true;
    QTest::newRow("Calculate, untaxed") << "BtnCalc" << QStringList{"3500", "", "", ""} << false;
    QTest::newRow("reverse from after tax, untaxed") << "BtnAntiAfterTax" << QStringList{"", "", "", "3500"} << false;
    QTest::newRow("failed reading") << "BtnCalc" << QStringList{"", "", "", ""} << false;
    QTest::newRow("Reset") << "BtnReset" << QStringList{"10000", "", "", ""} << false;
}
// clang-format on

void NewVersionTest::reminderEndsOnlyTaxedCalculations()
{
    QFETCH(QString, action);
    QFETCH(QStringList, typed);
    QFETCH(bool, reminds);
    TPanelUnderTest t;
    t.Desktop.TodayDate = DayAfterReminder();
    const char* const fields[] = {"txtIncome", "txtSafe", "TxtTax", "TxtAfterTax"};
    for (int i = 0; i < 4; ++i)
        t.Type(fields[i], typed[i]);
    if (action.startsWith("Btn"))
        t.Click(qPrintable(action));
    else
        t.Enter(qPrintable(action));
    // A build with an empty QUORVANE_NEW_VERSION_DATE never reminds.
    reminds = reminds && HasNewVersionReminder;
    QCOMPARE(t.Desktop.Calls, reminds ? QStringList({ReminderCall, OpenCall()}) : QStringList());
}

// Box first, then the browser, once per taxed calculation; the results are
// in place and the salary selected while the box is up.
void NewVersionTest::reminderComesAfterTheResultsEveryTime()
{
    if (!HasNewVersionReminder)
        QSKIP("this build has no new-version reminder");
    TPanelUnderTest t;
    QVERIFY(QTest::qWaitForWindowActive(&t.Window));
    t.Desktop.TodayDate = DayAfterReminder();
    t.Type("txtIncome", "10000");
    t.Type("txtSafe", "1000");
    t.Enter("txtSafe");
    t.Type("txtSafe", "0");
    t.Enter("txtSafe");
    QCOMPARE(t.Desktop.Calls, QStringList({ReminderCall, OpenCall(), ReminderCall, OpenCall()}));
    QCOMPARE(t.Desktop.Seen, QStringList({"545.00", "10000", "txtIncome",  //
                                          "745.00", "10000", "txtIncome"}));
}

// clang-format off
void NewVersionTest::onlyOkOpensTheSite_data()
{
    QTest::addColumn<bool>("okPressed");
    QTest::addColumn<bool>("noBrowser");
    QTest::addColumn<QStringList>("calls");
    const QString url = QString::fromUtf8(HomePageUrl);
    QTest::newRow("OK opens the site") << true << false << QStringList{ReminderCall, OpenCall()};
    QTest::newRow("Esc or the close button declines") << false << false << QStringList{ReminderCall};
    QTest::newRow("declined, no browser either") << false << true << QStringList{ReminderCall};
    QTest::newRow("OK without a browser shows the address") << true << true << QStringList{ReminderCall, OpenCall(), "info 提示|" + NoBrowserText(url)};
}
// clang-format on

// The box is closed one way or the other at once by the recording desktop.
void NewVersionTest::onlyOkOpensTheSite()
{
    QFETCH(bool, okPressed);
    QFETCH(bool, noBrowser);
    QFETCH(QStringList, calls);
    if (!HasNewVersionReminder)
        QSKIP("this build has no new-version reminder");
    TPanelUnderTest t;
    t.Desktop.TodayDate = DayAfterReminder();
    t.Desktop.InformationAnswer = okPressed;
    t.Desktop.OpenUrlFails = noBrowser;
    t.Type("txtIncome", "10000");
    t.Enter("txtIncome");
    QCOMPARE(t.Desktop.Calls, calls);
}

QTEST_MAIN(NewVersionTest)
#include "NewVersionTest.moc"
