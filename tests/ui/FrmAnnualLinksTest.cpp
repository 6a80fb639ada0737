// SPDX-License-Identifier: GPL-3.0-or-later
// The windows the comprehensive-income panel opens, as its user opens them:
// the item dialog (填写, Alt+S) and the total it writes by the chosen year's
// standards, the year month by month (逐月明细, Ctrl+T) on the last plan and
// its edits carried back into the panel, and the after-tax curve (税后曲线,
// Ctrl+G) following the panel, or the red line where its plug-in cannot load
// (frm_annual_links_tests_curve_unloadable). Figures come from the core
// pressed with the same entries; the dialog's totals are worked by hand from
// the State Council's standards (2 000 a child and 3 000 for an only child
// from 2023, 1 000 and 2 000 before).
#include "OffscreenPlatform.h"
#include "FrmAnnualFixture.h"
#include "UAccessibility.h"
#include "UScheduleModel.h"
#include "UYearBonusCurveModel.h"

#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Whether a window is on `available` as the main window's neighbours go
// (BesidePlace): whole where it fits, else from the screen's left or top edge,
// so that its title and its first columns are there. Its place is its frame's
// corner and its size its own, as CurveWindowTest measures the curve beside
// the bonus panel. Empty when it is, else where it is.
QString OffTheScreen(const QWidget* window, const QRect& available)
{
    const QRect place(window->pos(), window->size());
    const bool across = place.width() <= available.width()
                            ? place.left() >= available.left() && place.right() <= available.right()
                            : place.left() == available.left();
    const bool down = place.height() <= available.height()
                          ? place.top() >= available.top() && place.bottom() <= available.bottom()
                          : place.top() == available.top();
    if (across && down)
        return {};
    return QStringLiteral("%1 at %2,%3, %4x%5 on %6x%7")
        .arg(window->objectName())
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height())
        .arg(available.width())
        .arg(available.height());
}

}  // namespace

class FrmAnnualLinksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void itemDialogWritesTheMonthsTotalOfTheYear_data();
    void itemDialogWritesTheMonthsTotalOfTheYear();
    void itemDialogGivenUpLeavesTheField_data();
    void itemDialogGivenUpLeavesTheField();
    void resetForgetsTheDialogsItems();
    void itemsTheYearRefusesAreNotCalculated();
    void scheduleOpensOnTheLastPlan_data();
    void scheduleOpensOnTheLastPlan();
    void refusedEntryOpensNoSchedule();
    void monthEditedInTheScheduleChangesTheResults();
    void resetHidesTheSchedule();
    void curveFollowsThePanel();
    void curveLinkSaysWhyTheCurveCannotOpen();
    void windowsItOpensStayOnASmallScreen();
};

void FrmAnnualLinksTest::initTestCase()
{
    InstallAccessibleControls();
    SetDecimalSeparator(".");
}

// 填写 (by its button or Alt+S) opens the dialog on the chosen year; OK writes
// the month's total into 专项附加扣除. Two children and an only child: 2 × 1 000
// + 2 000 = 4 000 in 2022, 2 × 2 000 + 3 000 = 7 000 from 2023. While the
// field holds that total, another year recounts it; a total typed over it
// is the user's and stays.
// clang-format off
void FrmAnnualLinksTest::itemDialogWritesTheMonthsTotalOfTheYear_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the button") << "BtnSpecial";
    QTest::newRow("Alt+S") << "Alt+S";
}
// clang-format on

void FrmAnnualLinksTest::itemDialogWritesTheMonthsTotalOfTheYear()
{
    QFETCH(QString, how);
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Choose("CmbYear", 2022 - FirstPanelYear);
    ui.TypeEntries({"20000", "", "99"});
    if (how.startsWith(QLatin1String("Btn")))
        ui.Click(qPrintable(how));
    else
        ui.Key(how);
    TSpecialDialog* dialog = ui.Dialog();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    EnterItems(dialog, 2, 0, OnlyChild);
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("LblTotal"))->text(), QStringLiteral("4000.00"));
    dialog->findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(ui.Text("txtSpecial"), QStringLiteral("4000"));
    QCOMPARE(ui.Text("lblMsg_3"), QString());

    ui.Choose("CmbYear", 2023 - FirstPanelYear);
    QCOMPARE(ui.Text("txtSpecial"), QStringLiteral("7000"));
    ui.Choose("CmbYear", 2019 - FirstPanelYear);
    QCOMPARE(ui.Text("txtSpecial"), QStringLiteral("4000"));
    // A calculation reads it as typed and leaves it as it is: still the dialog's.
    ui.Click("BtnCalc");
    QCOMPARE(ui.Panel->Calculation().Input().Months.front().Pay.Special, TMoney(400000));
    ui.Choose("CmbYear", 2024 - FirstPanelYear);
    QCOMPARE(ui.Text("txtSpecial"), QStringLiteral("7000"));
    // Opened again, the dialog counts the same items by the year now chosen.
    ui.Click("BtnSpecial");
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("LblTotal"))->text(), QStringLiteral("7000.00"));
    dialog->reject();

    ui.Type("txtSpecial", QStringLiteral("1234"));
    ui.Choose("CmbYear", 2022 - FirstPanelYear);
    QCOMPARE(ui.Text("txtSpecial"), QStringLiteral("1234"));
    ui.Choose("CmbYear", 2025 - FirstPanelYear);
    QCOMPARE(ui.Text("txtSpecial"), QStringLiteral("1234"));
}

// clang-format off
void FrmAnnualLinksTest::itemDialogGivenUpLeavesTheField_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Esc") << true;
    QTest::newRow("取消") << false;
}
// clang-format on

void FrmAnnualLinksTest::itemDialogGivenUpLeavesTheField()
{
    QFETCH(bool, byKey);
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.TypeEntries({"20000", "", "500"});
    ui.Click("BtnSpecial");
    TSpecialDialog* dialog = ui.Dialog();
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    EnterItems(dialog, 3, 1, OnlyChild);
    QSignalSpy rejected(dialog, &QDialog::rejected);
    if (byKey)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        dialog->findChild<QPushButton*>(QStringLiteral("BtnCancel"))->click();
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(ui.Text("txtSpecial"), QStringLiteral("500"));
    QCOMPARE(ui.Text("txtIncome"), QStringLiteral("20000"));
    // Nothing the dialog wrote, so another year leaves the field alone too.
    ui.Choose("CmbYear", 2023 - FirstPanelYear);
    QCOMPARE(ui.Text("txtSpecial"), QStringLiteral("500"));
    QVERIFY(!ui.Panel->Calculation().HasResult());
}

// Reset forgets the items with their total: 填写 opens on none, and a year
// chosen afterwards writes nothing into the emptied field.
void FrmAnnualLinksTest::resetForgetsTheDialogsItems()
{
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Choose("CmbYear", 2024 - FirstPanelYear);
    ui.Click("BtnSpecial");
    TSpecialDialog* dialog = ui.Dialog();
    QVERIFY(dialog != nullptr);
    EnterItems(dialog, 2, 0, OnlyChild);
    dialog->findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
    QCOMPARE(ui.Text("txtSpecial"), QStringLiteral("7000"));
    QVERIFY(ui.BackToPanel());

    ui.Key(QStringLiteral("Esc"));
    QCOMPARE(ui.Text("txtSpecial"), QString());
    ui.Choose("CmbYear", 2023 - FirstPanelYear);
    QCOMPARE(ui.Text("txtSpecial"), QString());
    ui.Click("BtnSpecial");
    dialog = ui.Dialog();
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QCOMPARE(dialog->findChild<QSpinBox*>(QStringLiteral("spnChildren"))->value(), 0);
    QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("CmbElderly"))->currentIndex(), int(NoElderly));
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("LblTotal"))->text(), QStringLiteral("0.00"));
    dialog->findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
    QCOMPARE(ui.Text("txtSpecial"), QStringLiteral("0"));
}

// Infant care counts from 2022: chosen in 2022, its total is refused once
// 2021 is chosen, beside the field and again by Calculate, which then leaves
// the last result as it was, as for a bad amount. 2023 counts it again.
void FrmAnnualLinksTest::itemsTheYearRefusesAreNotCalculated()
{
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Choose("CmbYear", 2022 - FirstPanelYear);
    ui.TypeEntries({"20000"});
    ui.Click("BtnCalc");
    QVERIFY(ui.Panel->Calculation().HasResult());
    const QString wageTax = ui.Text("LblWageTax");
    ui.Click("BtnSpecial");
    TSpecialDialog* dialog = ui.Dialog();
    QVERIFY(dialog != nullptr);
    EnterItems(dialog, 0, 1, NoElderly);
    dialog->findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
    QCOMPARE(ui.Text("txtSpecial"), QStringLiteral("1000"));
    QVERIFY(ui.BackToPanel());

    ui.Choose("CmbYear", 2021 - FirstPanelYear);
    QCOMPARE(ui.Text("lblMsg_3"), QStringLiteral("2021年不适用此项"));
    ui.Click("BtnCalc");
    QCOMPARE(ui.Text("lblMsg_3"), QStringLiteral("2021年不适用此项"));
    QCOMPARE(ui.FocusName(), QStringLiteral("txtSpecial"));
    QCOMPARE(ui.Text("LblWageTax"), wageTax);
    QCOMPARE(ui.Panel->Calculation().Input().Year, 2022);

    ui.Choose("CmbYear", 2023 - FirstPanelYear);
    QCOMPARE(ui.Text("txtSpecial"), QStringLiteral("2000"));
    ui.Click("BtnCalc");
    QCOMPARE(ui.Text("lblMsg_3"), QString());
    QCOMPARE(ui.Panel->Calculation().Input().Months.front().Pay.Special, TMoney(200000));
}

// 逐月明细 (by its link or Ctrl+T) opens the year of the last calculation,
// calculated first when there is none; entries typed since then wait for
// the next calculation.
// clang-format off
void FrmAnnualLinksTest::scheduleOpensOnTheLastPlan_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("calculatedBefore");
    QTest::newRow("the link, nothing calculated yet") << "LblSchedule" << false;
    QTest::newRow("Ctrl+T, nothing calculated yet") << "Ctrl+T" << false;
    QTest::newRow("the link after a calculation") << "LblSchedule" << true;
    QTest::newRow("Ctrl+T after a calculation") << "Ctrl+T" << true;
}
// clang-format on

void FrmAnnualLinksTest::scheduleOpensOnTheLastPlan()
{
    QFETCH(QString, how);
    QFETCH(bool, calculatedBefore);
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Choose(2024, 4, TBasicRule::Standard);
    ui.TypeEntries({"10000", "2000", "", "", "36000"});
    if (calculatedBefore) {
        ui.Click("BtnCalc");
        ui.TypeEntries({"55555"});  // not calculated
    }
    const QStringList typed = {ui.Text("txtIncome")};
    if (how.startsWith(QLatin1String("Lbl")))
        ui.Click(qPrintable(how));
    else
        ui.Key(how);

    QVERIFY(ui.ScheduleShown());
    test::FakeYearPlanPanel core;
    Feed(core, {"10000", "2000", "", "", "36000"}, 2024, 4, TBasicRule::Standard);
    QVERIFY(core.Actions().Calculate());
    const TPlanResult& expected = core.Actions().Result();
    const TPlanInput& plan = ui.Schedule()->Plan();
    QCOMPARE(plan.Months.size(), std::size_t(9));  // April to December
    QCOMPARE(plan.Months.front().Pay.Salary, TMoney(1000000));
    const TPlanResult& shown = ui.Schedule()->Result();
    QCOMPARE(shown.Schedule.size(), expected.Schedule.size());
    for (std::size_t i = 0; i < shown.Schedule.size(); ++i)
        QCOMPARE(shown.Schedule[i].Withheld, expected.Schedule[i].Withheld);
    // The panel shows what the schedule shows.
    const auto* grid = ui.Schedule()->findChild<QTableView*>(QStringLiteral("GridSchedule"));
    QCOMPARE(grid->model()->index(0, TScheduleModel::WithheldColumn).data().toString(),
             ui.Text("LblFirstMonth"));
    QCOMPARE(grid->model()->index(8, TScheduleModel::WithheldColumn).data().toString(),
             ui.Text("LblLastMonth"));
    QCOMPARE(ui.Text("txtIncome"), typed.front());
    QCOMPARE(ui.Text("txtSafe"), QStringLiteral("2000"));
}

void FrmAnnualLinksTest::refusedEntryOpensNoSchedule()
{
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.TypeEntries({"", "2000"});
    ui.Click("LblSchedule");
    QVERIFY(!ui.ScheduleShown());
    QCOMPARE(ui.Text("lblMsg_1"), Message);
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    ui.Choose(2020, 1, TBasicRule::LowIncome);
    ui.TypeEntries({"10000"});
    ui.Key(QStringLiteral("Ctrl+T"));
    QVERIFY(!ui.ScheduleShown());
    QCOMPARE(ui.Text("lblMsg_6"), QStringLiteral("2020年不适用此项"));
}

// July's salary typed as 12 000 in the schedule: the panel shows the core's
// year with that edit, the note names the month, the copy and the curve
// follow; the fields stay as typed, and a later calculation keeps the edit.
void FrmAnnualLinksTest::monthEditedInTheScheduleChangesTheResults()
{
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Choose("CmbYear", 2024 - FirstPanelYear);
    const QStringList entries = {"10000", "2000", "", "", "36000"};
    ui.TypeEntries(entries);
    ui.Click("LblSchedule");
    QVERIFY(ui.ScheduleShown());
    const QStringList before = ui.Shown(ResultNames());
    auto* grid = ui.Schedule()->findChild<QTableView*>(QStringLiteral("GridSchedule"));
    QVERIFY(grid->model()->setData(grid->model()->index(6, TScheduleModel::SalaryColumn),
                                   QStringLiteral("12000")));

    test::FakeYearPlanPanel core;
    Feed(core, entries, 2024, 1, TBasicRule::Standard);
    QVERIFY(core.Actions().Calculate());
    TPlanInput edited = core.Actions().Input();
    edited.Months[6].Pay.Salary = 1200000;
    QVERIFY(core.Actions().ApplyScheduleEdits(edited));
    QCOMPARE(ui.Shown(Written()), Expected(core));
    QVERIFY(ui.Shown(ResultNames()) != before);
    QCOMPARE(ui.Text("lblEdits"), QStringLiteral("含逐月明细中的修改：7月"));
    QCOMPARE(ui.Text("txtIncome"), QStringLiteral("10000"));
    // What 复制结果 copies is the edited year, its note among the notes.
    QVERIFY(ui.BackToPanel());
    QGuiApplication::clipboard()->clear();
    ui.Key(QStringLiteral("Ctrl+Shift+C"));
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(QStringLiteral("\n含逐月明细中的修改：7月\n")), qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("工资预扣合计\t") + ui.Text("LblWageTax") + QLatin1Char('\n')),
             qPrintable(copied));

    // A second edit, and a calculation afterwards: both months stay edited.
    QVERIFY(grid->model()->setData(grid->model()->index(7, TScheduleModel::InsuranceColumn),
                                   QStringLiteral("3000")));
    QCOMPARE(ui.Text("lblEdits"), QStringLiteral("含逐月明细中的修改：7月、8月"));
    QVERIFY(ui.BackToPanel());
    ui.Click("BtnCalc");
    QCOMPARE(ui.Text("lblEdits"), QStringLiteral("含逐月明细中的修改：7月、8月"));
    QCOMPARE(ui.Schedule()->Plan().Months[6].Pay.Salary, TMoney(1200000));
    QCOMPARE(ui.Schedule()->Plan().Months[7].Pay.Insurance, TMoney(300000));
}

void FrmAnnualLinksTest::resetHidesTheSchedule()
{
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.TypeEntries({"10000", "2000"});
    ui.Click("LblSchedule");
    QVERIFY(ui.ScheduleShown());
    // A calculation while it is open shows there too.
    QVERIFY(ui.BackToPanel());
    ui.TypeEntries({"30000"});
    ui.Enter("txtIncome");
    QVERIFY(ui.ScheduleShown());
    QCOMPARE(ui.Schedule()->Plan().Months.front().Pay.Salary, TMoney(3000000));
    ui.Click("BtnReset");
    QVERIFY(!ui.ScheduleShown());
    // Opened again after the reset it needs a calculation first.
    ui.Click("LblSchedule");
    QVERIFY(!ui.ScheduleShown());
    QCOMPARE(ui.Text("lblMsg_1"), Message);
    QCOMPARE(ui.Fake.Problems, QStringList());
}

// 税后曲线 (by its link or Ctrl+G) draws the bonus of the last calculation,
// and follows later ones and Reset. The window's summary, as a screen reader
// hears it, is the curve model's for that bonus.
void FrmAnnualLinksTest::curveFollowsThePanel()
{
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    const auto summary = [](std::optional<TMoney> bonus) {
        TYearBonusCurveModel model;
        model.SetBonus(bonus);
        return model.Data().Summary;
    };
    ui.TypeEntries({"10000", "2000", "", "", "37000"});
    ui.Click("BtnCalc");
    ui.Click("LblCurve");
    QWidget* curve = ui.Curve();
    QVERIFY2(curve != nullptr, qPrintable(ui.Text("lblCurveMsg")));
    QVERIFY(curve->isVisible());
    QCOMPARE(ui.Text("lblCurveMsg"), QString());
    QCOMPARE(curve->accessibleDescription(), summary(TMoney(3700000)));
    QVERIFY(curve->accessibleDescription().contains(QStringLiteral("37000.00")));

    QVERIFY(ui.BackToPanel());
    ui.TypeEntries({QString(), QString(), QString(), QString(), "144000.5"});
    ui.Enter("txtBonus");
    QCOMPARE(curve->accessibleDescription(), summary(TMoney(14400050)));
    // A refused entry leaves the last result, and the curve, as they were.
    ui.TypeEntries({QString(), QString(), QString(), QString(), "x"});
    ui.Enter("txtBonus");
    QCOMPARE(curve->accessibleDescription(), summary(TMoney(14400050)));
    ui.Click("BtnReset");
    QCOMPARE(curve->accessibleDescription(), summary(std::nullopt));

    // Closed, it opens again by its key on the next bonus.
    curve->close();
    QVERIFY(ui.BackToPanel());
    ui.TypeEntries({"10000", QString(), QString(), QString(), "18000"});
    ui.Enter("txtIncome");
    ui.Key(QStringLiteral("Ctrl+G"));
    QCOMPARE(ui.Curve(), curve);
    QVERIFY(curve->isVisible());
    QCOMPARE(curve->accessibleDescription(), summary(TMoney(1800000)));
}

// Run on its own by ctest, with a charts library that is no library first on
// the loader's path: the plug-in is there but cannot load. The red line says
// so beside the links, nothing else changes, and Reset blanks it.
void FrmAnnualLinksTest::curveLinkSaysWhyTheCurveCannotOpen()
{
    if (qEnvironmentVariable("QUORVANE_TEST_CURVE_UNLOADABLE") != QLatin1String("1"))
        QSKIP("run by frm_annual_links_tests_curve_unloadable, whose plug-in cannot load");
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.TypeEntries({"10000", "2000", "", "", "36000"});
    ui.Click("BtnCalc");
    const QStringList before = ui.Shown(Written());
    ui.Click("LblCurve");
    QCOMPARE(ui.Curve(), nullptr);
    QCOMPARE(ui.Text("lblCurveMsg"), QStringLiteral("无法打开税后曲线：绘图模块 quorvane_curve 无法载入"));
    QCOMPARE(ui.Shown(Written()), before);
    auto* message = ui.Find<QLabel>("lblCurveMsg");
    QVERIFY(ui.SizedToText("lblCurveMsg"));
    QCOMPARE(message->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    QVERIFY2(ui.Panel->rect().contains(message->geometry()),
             qPrintable(QString::number(message->geometry().right())));
    for (const char* other : {"LblSchedule", "LblCurve", "lblBestSplit", "Image2"})
        QVERIFY2(!message->geometry().intersects(ui.Find(other)->geometry()), other);
    ui.Key(QStringLiteral("Ctrl+G"));
    QCOMPARE(ui.Text("lblCurveMsg"), QStringLiteral("无法打开税后曲线：绘图模块 quorvane_curve 无法载入"));
    ui.Key(QStringLiteral("Esc"));
    QCOMPARE(ui.Text("lblCurveMsg"), QString());
}

// The offscreen screen is smaller than the main window: the windows the
// panel opens go on it as the others' do.
void FrmAnnualLinksTest::windowsItOpensStayOnASmallScreen()
{
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    const QRect available = ui.Window->screen()->availableGeometry();
    QVERIFY(available.width() < 933 || available.height() < 583);
    ui.TypeEntries({"10000", "2000", "", "", "36000"});
    ui.Click("LblSchedule");
    QVERIFY(ui.ScheduleShown());
    QVERIFY2(OffTheScreen(ui.Schedule(), available).isEmpty(),
             qPrintable(OffTheScreen(ui.Schedule(), available)));
    QVERIFY(ui.BackToPanel());
    ui.Click("BtnSpecial");
    QVERIFY(ui.Dialog() != nullptr && ui.Dialog()->isVisible());
    QVERIFY2(OffTheScreen(ui.Dialog(), available).isEmpty(),
             qPrintable(OffTheScreen(ui.Dialog(), available)));
    ui.Dialog()->reject();
    QVERIFY(ui.BackToPanel());
    ui.Click("LblCurve");
    QVERIFY(ui.Curve() != nullptr);
    QVERIFY2(OffTheScreen(ui.Curve(), available).isEmpty(), qPrintable(OffTheScreen(ui.Curve(), available)));
}

QTEST_MAIN(FrmAnnualLinksTest)
#include "FrmAnnualLinksTest.moc"
