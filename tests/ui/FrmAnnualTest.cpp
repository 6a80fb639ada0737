// SPDX-License-Identifier: GPL-3.0-or-later
// The comprehensive-income panel (综合所得) driven as a user drives it: typing,
// Enter, the keys, clicks and presses through the window, the lists chosen by
// keys; the item dialog, the schedule window and the curve opened from it.
// The figures are the core's: the expected texts come from the panel's own
// actions pressed with the same entries through fake fields (FakeYearPlanPanel),
// whose figures calc_tests check by hand; one suite compares the panel with
// `quorvane plan --json` on the same inputs. Totals of the item dialog are
// worked by hand from the State Council's standards (2 000 a child and 3 000
// for an only child from 2023, 1 000 and 2 000 before). A recording desktop
// stands in for the clock, and fakes for the file chooser and its box.
#include "OffscreenPlatform.h"
#include "FakePanels.h"
#include "PanelDriver.h"
#include "RecordingDesktop.h"
#include "UAccessibility.h"
#include "UFrmAnnual.h"
#include "UFrmSchedule.h"
#include "UMoneyEntry.h"
#include "UNumberText.h"
#include "UPlanCommand.h"
#include "UScheduleModel.h"
#include "USpecialDialog.h"
#include "UYearBonusCurveModel.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QtTest>

#include <memory>
#include <sstream>

using namespace quorvane;

namespace {

const QString Message = QString::fromUtf8(InvalidAmountMessage);

// The panel's clock unless a row says otherwise: a year inside the list.
const QDate Today(2026, 6, 1);

// The five amount fields in the order they are read, with their messages.
const char* const Fields[] = {"txtIncome", "txtSafe", "txtSpecial", "txtOther", "txtBonus"};
const char* const Messages[] = {"lblMsg_1", "lblMsg_2", "lblMsg_3", "lblMsg_4", "lblMsg_5"};

// What a calculation shows, besides the fields and their messages.
const char* const Results[] = {"LblWageTax",   "LblFirstMonth", "LblLastMonth",  "LblSeparate",
                               "LblCombined",  "LblSettlement", "lblMonthsNote", "lblChoice",
                               "lblBestSplit", "lblEdits",      "lblWarn",       "StaticCalc1",
                               "lblCalc1",     "StaticCalc2",   "lblCalc2",      "StaticCalc3",
                               "lblCalc3",     "StaticCalc4",   "lblCalc4"};

// The file chooser and its box, answered here.
struct TFakeServices {
    QStringList Problems;
    TScheduleServices Services()
    {
        TScheduleServices services;
        services.ChooseSaveFile = [](QWidget*, const QString&) { return QString(); };
        services.ShowProblem = [this](QWidget*, const QString& text) { Problems << text; };
        return services;
    }
};

// The main window's arrangement in small: a shown, active window with a host
// area, the panel made with the window as owner and put in the host, as the
// main window makes it when its tile is first chosen.
struct TAnnualUnderTest : test::TPanelDriver {
    // The separator is taken before the panel is made, as start-up takes it.
    explicit TAnnualUnderTest(QDate today = Today, const std::string& separator = ".")
        : Window(std::make_unique<QWidget>())
    {
        SetDecimalSeparator(separator);
        Desktop.TodayDate = today;
        Window->resize(933, 583);
        Host = new QWidget(Window.get());
        Host->setGeometry(8, 124, 913, 425);
        Window->show();
        Window->activateWindow();
        Ready = QTest::qWaitForWindowActive(Window.get());
        Panel = new TFrmAnnual(Window.get(), Desktop, Fake.Services());
        Panel->setParent(Host);
        Panel->setGeometry(Host->rect());
        Panel->show();
        Drive(Window.get(), Panel);
    }
    ~TAnnualUnderTest() { SetDecimalSeparator("."); }

    QComboBox* List(const char* name) const { return Find<QComboBox>(name); }
    // Chooses item `index` of a list by keys, as a user does without the mouse.
    void Choose(const char* list, int index) const
    {
        QComboBox* box = List(list);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }
    void Choose(int year, int hireMonth, TBasicRule rule) const
    {
        Choose("CmbYear", year - FirstPanelYear);
        Choose("CmbMonth", hireMonth - 1);
        Choose("CmbRule", static_cast<int>(rule));
    }
    // Types each entry over its field; a null entry leaves the field alone.
    void TypeEntries(const QStringList& entries) const
    {
        for (int i = 0; i < entries.size(); ++i)
            if (!entries[i].isNull())
                Type(Fields[i], entries[i]);
    }
    // "BtnCalc": a click; "enter <field>", "keypad <field>": Enter there;
    // "ctrl <control>": Ctrl+Return with the focus there.
    void Act(const QString& how) const
    {
        const QStringList words = how.split(QLatin1Char(' '));
        if (words.size() == 1) {
            Click(qPrintable(words[0]));
            return;
        }
        QWidget* control = Find(qPrintable(words[1]));
        control->setFocus();
        if (words[0] == QLatin1String("ctrl"))
            QTest::keyClick(control, Qt::Key_Return, Qt::ControlModifier);
        else
            QTest::keyClick(control, words[0] == QLatin1String("keypad") ? Qt::Key_Enter : Qt::Key_Return);
    }
    void Key(const QString& key) const
    {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));
        QApplication::processEvents();
    }
    // The texts of `names`, as "name=text" lines.
    QStringList Shown(const QStringList& names) const
    {
        const QMap<QString, QString> texts = AllTexts();
        QStringList lines;
        for (const QString& name : names)
            lines << name + QLatin1Char('=') + texts.value(name, QStringLiteral("<no control>"));
        return lines;
    }
    // The keyboard back to the main window after a window the panel opened
    // took it, once that window's own activation has come through.
    bool BackToPanel() const
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            QCoreApplication::processEvents();
            Window->activateWindow();
            if (QTest::qWaitForWindowActive(Window.get())) {
                QCoreApplication::processEvents();
                if (Window->isActiveWindow())
                    return true;
            }
        }
        return false;
    }
    TFrmSchedule* Schedule() const { return Window->findChild<TFrmSchedule*>(); }
    bool ScheduleShown() const { return Schedule() != nullptr && Schedule()->isVisible(); }
    TSpecialDialog* Dialog() const { return Panel->findChild<TSpecialDialog*>(); }
    QWidget* Curve() const { return Window->findChild<QWidget*>(QStringLiteral("FrmCurve")); }

    RecordingDesktop Desktop;  // outlives the panel
    TFakeServices Fake;
    std::unique_ptr<QWidget> Window;
    QWidget* Host = nullptr;
    TFrmAnnual* Panel = nullptr;
    bool Ready = false;
};

QStringList Names(std::initializer_list<const char* const*> groups, std::initializer_list<std::size_t> sizes)
{
    QStringList names;
    auto size = sizes.begin();
    for (const char* const* group : groups) {
        for (std::size_t i = 0; i < *size; ++i)
            names << QLatin1String(group[i]);
        ++size;
    }
    return names;
}

// Everything a calculation writes: the fields, their messages and the rule's, the results.
QStringList Written()
{
    QStringList names =
        Names({Fields, Messages, Results}, {std::size(Fields), std::size(Messages), std::size(Results)});
    names << QStringLiteral("lblMsg_6");
    return names;
}

QStringList ResultNames()
{
    return Names({Results}, {std::size(Results)});
}

// The panel without a window: its actions with the same entries and choices.
void Feed(test::FakeYearPlanPanel& core, const QStringList& entries, int year, int hireMonth, TBasicRule rule)
{
    const std::array<test::FakeField*, 5> fields = core.Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        *fields[i] = test::FakeField(entries.value(static_cast<int>(i)).toStdString());
    core.year = year;
    core.hireMonth = hireMonth;
    core.rule = rule;
}

// What the panel must show after the core's actions, as "name=text" lines
// in the order of Written().
QStringList Expected(test::FakeYearPlanPanel& core)
{
    const auto q = [](const std::string& text) { return QString::fromStdString(text); };
    QMap<QString, QString> texts;
    const std::array<test::FakeField*, 5> fields = core.Fields();
    const std::array<test::FakeLabel*, 5> messages = core.Messages();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        texts[QLatin1String(Fields[i])] = q(fields[i]->Text());
        texts[QLatin1String(Messages[i])] = q(messages[i]->text);
    }
    texts[QStringLiteral("lblMsg_6")] = q(core.ruleMessage);
    const TYearPlanTexts& shown = core.texts;
    texts[QStringLiteral("LblWageTax")] = q(shown.WageTax);
    texts[QStringLiteral("LblFirstMonth")] = q(shown.FirstMonthTax);
    texts[QStringLiteral("LblLastMonth")] = q(shown.LastMonthTax);
    texts[QStringLiteral("LblSeparate")] = q(shown.BonusSeparate);
    texts[QStringLiteral("LblCombined")] = q(shown.BonusCombined);
    texts[QStringLiteral("LblSettlement")] = q(shown.Settlement);
    texts[QStringLiteral("lblMonthsNote")] = q(shown.MonthsNote);
    texts[QStringLiteral("lblChoice")] = q(shown.BonusChoice);
    texts[QStringLiteral("lblBestSplit")] = q(shown.BestSplit);
    texts[QStringLiteral("lblEdits")] = q(shown.EditsNote);
    texts[QStringLiteral("lblWarn")] = q(shown.DeadZone);
    for (std::size_t i = 0; i < MostExplanations; ++i) {
        const bool there = i < shown.Explanations.size();
        texts[QStringLiteral("StaticCalc%1").arg(i + 1)] =
            there ? q(shown.Explanations[i].Caption) : QString();
        texts[QStringLiteral("lblCalc%1").arg(i + 1)] = there ? q(shown.Explanations[i].Line) : QString();
    }
    QStringList lines;
    for (const QString& name : Written())
        lines << name + QLatin1Char('=') + texts.value(name, QStringLiteral("<not expected>"));
    return lines;
}

TBasicRule Rule(int index)
{
    return static_cast<TBasicRule>(index);
}

// The item dialog's entries, as SpecialDialogTest names the lists' items.
enum { NoElderly, OnlyChild, Shared };

void EnterItems(TSpecialDialog* dialog, int children, int infants, int elderly)
{
    dialog->findChild<QSpinBox*>(QStringLiteral("spnChildren"))->setValue(children);
    dialog->findChild<QSpinBox*>(QStringLiteral("spnInfants"))->setValue(infants);
    dialog->findChild<QComboBox*>(QStringLiteral("CmbElderly"))->setCurrentIndex(elderly);
}

// `quorvane plan` with `arguments` and --json, as parsed JSON.
QJsonObject PlanJson(QStringList arguments)
{
    arguments << QStringLiteral("--json");
    std::vector<std::string> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    std::ostringstream out, err;
    if (RunPlanCommand(words, out, err) != 0)
        qFatal("quorvane plan refused: %s", err.str().c_str());
    return QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
}

QString JsonMoney(const QJsonObject& object, const char* name)
{
    return object.value(QLatin1String(name)).toString(QStringLiteral("<no %1>").arg(QLatin1String(name)));
}

TMoney Cents(const QString& amount)
{
    return ParseMoney(amount.toStdString()).value_or(-1);
}

// A window on `available` as the main window's neighbours go (BesidePlace):
// whole where it fits, else from the screen's left or top edge, so that its
// title and its first columns are there. Its place is its frame's corner and
// its size its own, as CurveWindowTest measures the curve beside the bonus panel.
void OnTheScreen(const QWidget* window, const QRect& available)
{
    const QRect place(window->pos(), window->size());
    const QString where = QStringLiteral("%1 at %2,%3, %4x%5 on %6x%7")
                              .arg(window->objectName())
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height())
                              .arg(available.width())
                              .arg(available.height());
    if (place.width() <= available.width())
        QVERIFY2(place.left() >= available.left() && place.right() <= available.right(), qPrintable(where));
    else
        QVERIFY2(place.left() == available.left(), qPrintable(where));
    if (place.height() <= available.height())
        QVERIFY2(place.top() >= available.top() && place.bottom() <= available.bottom(), qPrintable(where));
    else
        QVERIFY2(place.top() == available.top(), qPrintable(where));
}

// Where a one-line label's glyphs are drawn, in its own pixels: its text's
// advance placed by its alignment, then the glyphs' own extent, which may
// reach less far (or further) than the advance.
QRect InkOf(const QLabel* label)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QRect room = label->contentsRect();
    const int advance = metrics.horizontalAdvance(label->text());
    int left = room.left();
    if (label->alignment() & Qt::AlignRight)
        left = room.right() + 1 - advance;
    else if (label->alignment() & Qt::AlignHCenter)
        left = room.left() + (room.width() - advance) / 2;
    const QRect glyphs = metrics.boundingRect(label->text());
    const int top = room.top() + (room.height() - metrics.height()) / 2;
    return QRect(left + glyphs.left(), top, glyphs.width(), metrics.height());
}

// The width a list's chosen text has inside its frame and arrow.
int ListTextRoom(QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    option.frame = true;
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .width();
}

}  // namespace

class FrmAnnualTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listsOfferTheYearsMonthsAndRules();
    void yearFollowsTheDesktopsClock_data();
    void yearFollowsTheDesktopsClock();
    void calculationShowsTheCoresTexts_data();
    void calculationShowsTheCoresTexts();
    void enterInAListCalculatesNothing();
    void refusedAmountLeavesTheEarlierResults_data();
    void refusedAmountLeavesTheEarlierResults();
    void ruleNotInForceIsRefusedBesideTheList_data();
    void ruleNotInForceIsRefusedBesideTheList();
    void resetEmptiesEverythingAndChoosesTheDefaults_data();
    void resetEmptiesEverythingAndChoosesTheDefaults();
    void commaSeparatorReadsAndWritesCommas_data();
    void commaSeparatorReadsAndWritesCommas();
    void itemDialogWritesTheMonthsTotalOfTheYear_data();
    void itemDialogWritesTheMonthsTotalOfTheYear();
    void itemDialogGivenUpLeavesTheField_data();
    void itemDialogGivenUpLeavesTheField();
    void resetForgetsTheDialogsItems();
    void scheduleOpensOnTheLastPlan_data();
    void scheduleOpensOnTheLastPlan();
    void refusedEntryOpensNoSchedule();
    void monthEditedInTheScheduleChangesTheResults();
    void resetHidesTheSchedule();
    void curveFollowsThePanel();
    void curveLinkSaysWhyTheCurveCannotOpen();
    void screenReadersHearCaptionsAndValues();
    void panelAgreesWithThePlanCommand_data();
    void panelAgreesWithThePlanCommand();
    void nothingCutOrOverlappingAt1x_data();
    void nothingCutOrOverlappingAt1x();
    void windowsItOpensStayOnASmallScreen();
};

void FrmAnnualTest::initTestCase()
{
    InstallAccessibleControls();
    SetDecimalSeparator(".");
}

void FrmAnnualTest::listsOfferTheYearsMonthsAndRules()
{
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    QCOMPARE(ui.Panel->objectName(), QStringLiteral("FrmAnnual"));
    const auto items = [&ui](const char* name) {
        QStringList texts;
        for (int i = 0; i < ui.List(name)->count(); ++i)
            texts << ui.List(name)->itemText(i);
        return texts;
    };
    QCOMPARE(items("CmbYear"), (QStringList{"2019年", "2020年", "2021年", "2022年", "2023年", "2024年",
                                            "2025年", "2026年", "2027年"}));
    QCOMPARE(items("CmbMonth"), (QStringList{"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月",
                                             "10月", "11月", "12月"}));
    QCOMPARE(items("CmbRule"), (QStringList{"标准（每月5000元）", "年内首次就业", "上年收入不超过6万元"}));
    for (const char* list : {"CmbYear", "CmbMonth", "CmbRule"})
        QVERIFY2(!ui.List(list)->isEditable(), list);
    QCOMPARE(ui.List("CmbMonth")->currentText(), QStringLiteral("1月"));
    QCOMPARE(ui.List("CmbRule")->currentText(), QStringLiteral("标准（每月5000元）"));
    // Blank, with the focus in the first field.
    for (const char* field : Fields)
        QCOMPARE(ui.Text(field), QString());
    for (const char* result : {"LblWageTax", "LblFirstMonth", "LblLastMonth", "LblSeparate", "LblCombined"})
        QCOMPARE(ui.Text(result), QStringLiteral("0.00"));
    for (const char* empty :
         {"LblSettlement", "lblCalc1", "StaticCalc1", "lblBestSplit", "lblWarn", "lblMsg_1"})
        QCOMPARE(ui.Text(empty), QString());
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    QVERIFY(!ui.Panel->Calculation().HasResult());
}

// The year list opens on today's year by the desktop's clock, within the
// list; Reset asks the clock again.
// clang-format off
void FrmAnnualTest::yearFollowsTheDesktopsClock_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("year");
    QTest::newRow("mid 2026") << QDate(2026, 6, 1) << "2026年";
    QTest::newRow("first day of the list") << QDate(2019, 1, 1) << "2019年";
    QTest::newRow("last day of the list") << QDate(2027, 12, 31) << "2027年";
    QTest::newRow("a later date: the last year") << QDate(2031, 3, 15) << "2027年";
    QTest::newRow("an earlier date: the first year") << QDate(2015, 8, 18) << "2019年";
}
// clang-format on

void FrmAnnualTest::yearFollowsTheDesktopsClock()
{
    QFETCH(QDate, today);
    QFETCH(QString, year);
    TAnnualUnderTest ui(today);
    QCOMPARE(ui.List("CmbYear")->currentText(), year);
    // A year ends while the window is open: Reset opens on the new one.
    ui.Choose("CmbYear", 3);
    ui.Desktop.TodayDate = QDate(2025, 1, 2);
    ui.Click("BtnReset");
    QCOMPARE(ui.List("CmbYear")->currentText(), QStringLiteral("2025年"));
}

// Each way to calculate: the button, Enter in each amount field, the
// keypad's Enter, Ctrl+Return from any field or list. The rows' years,
// months and rules are chosen by keys first.
// clang-format off
void FrmAnnualTest::calculationShowsTheCoresTexts_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("entries");  // 税前月薪, 五险一金, 专项附加扣除, 其他扣除, 全年一次性奖金
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("hireMonth");
    QTest::addColumn<int>("rule");
    const int standard = int(TBasicRule::Standard);
    const int firstJob = int(TBasicRule::FirstJob);
    const int lowIncome = int(TBasicRule::LowIncome);
    QTest::newRow("worked example by the button") << "BtnCalc" << QStringList{"10000", "2000", "", "", "36000"} << 2024 << 1 << standard;
    QTest::newRow("hired in July: a refund, Enter in 税前月薪") << "enter txtIncome" << QStringList{"20000", "", "", "", ""} << 2024 << 7 << standard;
    QTest::newRow("low income, Enter in 五险一金") << "enter txtSafe" << QStringList{"8000", "2000", "", "", ""} << 2024 << 1 << lowIncome;
    QTest::newRow("first job from September 2020, Enter in 专项附加扣除") << "enter txtSpecial" << QStringList{"12000", "1000", "2000", "", "50000"} << 2020 << 9 << firstJob;
    QTest::newRow("cents and a dead zone, Enter in 其他扣除") << "enter txtOther" << QStringList{"15000.33", "2000", "3000", "0.99", "38000"} << 2023 << 1 << standard;
    QTest::newRow("combined costs less, Enter in 全年一次性奖金") << "enter txtBonus" << QStringList{"4000", "", "", "", "30000"} << 2024 << 3 << standard;
    QTest::newRow("rising rate, keypad Enter in 全年一次性奖金") << "keypad txtBonus" << QStringList{"50000", "5000", "1500", "", "120000"} << 2021 << 1 << standard;
    QTest::newRow("blanks and trailing zeros rewritten, Ctrl+Return in 税前月薪") << "ctrl txtIncome" << QStringList{" 10000.50 ", "2000.00", "0", "", " 36000.10"} << 2024 << 1 << standard;
    QTest::newRow("no tax at all, Ctrl+Return in 五险一金") << "ctrl txtSafe" << QStringList{"5000", "", "", "", ""} << 2019 << 1 << standard;
    QTest::newRow("Ctrl+Return in 专项附加扣除") << "ctrl txtSpecial" << QStringList{"30000", "3000", "4000", "", "0"} << 2025 << 1 << standard;
    QTest::newRow("Ctrl+Return in 其他扣除") << "ctrl txtOther" << QStringList{"30000", "3000", "", "1000", "60000"} << 2026 << 1 << standard;
    QTest::newRow("Ctrl+Return in 全年一次性奖金") << "ctrl txtBonus" << QStringList{"30000", "", "", "", "144000"} << 2027 << 1 << standard;
    QTest::newRow("Ctrl+Return in 纳税年度") << "ctrl CmbYear" << QStringList{"9000", "1000", "", "", ""} << 2022 << 4 << firstJob;
    QTest::newRow("Ctrl+Return in 入职月份") << "ctrl CmbMonth" << QStringList{"80000", "8000", "1000", "", "1000000"} << 2022 << 1 << standard;
    QTest::newRow("Ctrl+Return in 减除费用") << "ctrl CmbRule" << QStringList{"6000", "", "", "", "20000"} << 2021 << 12 << lowIncome;
}
// clang-format on

void FrmAnnualTest::calculationShowsTheCoresTexts()
{
    QFETCH(QString, how);
    QFETCH(QStringList, entries);
    QFETCH(int, year);
    QFETCH(int, hireMonth);
    QFETCH(int, rule);
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Choose(year, hireMonth, Rule(rule));
    ui.TypeEntries(entries);
    ui.Act(how);

    test::FakeYearPlanPanel core;
    Feed(core, entries, year, hireMonth, Rule(rule));
    QVERIFY(core.Actions().Calculate());
    QCOMPARE(ui.Shown(Written()), Expected(core));
    QVERIFY(ui.Panel->Calculation().HasResult());
    QCOMPARE(ui.Panel->Calculation().Result().WageTax, core.Actions().Result().WageTax);
    for (const char* label : Results)
        QVERIFY2(ui.SizedToText(label), label);
    // Ready for the next salary to be typed over this one.
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    QVERIFY(ui.WholeTextSelected("txtIncome"));
    QCOMPARE(ui.List("CmbYear")->currentText(), QStringLiteral("%1年").arg(year));
}

// Enter in a list opens or closes nothing and calculates nothing: only the
// amount fields calculate on Enter (Ctrl+Return works everywhere).
void FrmAnnualTest::enterInAListCalculatesNothing()
{
    TAnnualUnderTest ui;
    ui.TypeEntries({"10000", "2000"});
    const QStringList before = ui.Snapshot();
    for (const char* list : {"CmbYear", "CmbMonth", "CmbRule"}) {
        ui.List(list)->setFocus();
        QTest::keyClick(ui.List(list), Qt::Key_Return);
        QCOMPARE(ui.Snapshot(), before);
    }
    QVERIFY(!ui.Panel->Calculation().HasResult());
    // The key goes on to the field as usual.
    QSignalSpy reached(ui.Edit("txtOther"), &QLineEdit::returnPressed);
    ui.Enter("txtOther");
    QCOMPARE(reached.count(), 1);
    QCOMPARE(ui.Text("LblWageTax"), QStringLiteral("1080.00"));
}

// After the worked example (10000, 2000, bonus 36000 in 2024) the row types
// over the fields it names and calculates: the first refused field gets the
// message beside it and the focus, with its text selected; the fields before
// it are read (and rewritten), those after it are not; the results of the
// worked example stay on screen and in the panel.
// clang-format off
void FrmAnnualTest::refusedAmountLeavesTheEarlierResults_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("typed");  // null: kept
    QTest::addColumn<int>("refused");        // the field's place
    QTest::addColumn<QStringList>("fields"); // every field afterwards
    const QString keep;
    QTest::newRow("empty 税前月薪, by the button") << "BtnCalc" << QStringList{"", "x", keep, keep, keep} << 0 << QStringList{"", "x", "0", "0", "36000"};
    QTest::newRow("letters in 税前月薪, by Enter") << "enter txtIncome" << QStringList{"12a", keep, keep, keep, keep} << 0 << QStringList{"12a", "2000", "0", "0", "36000"};
    QTest::newRow("negative 五险一金 after a salary that reads") << "enter txtSafe" << QStringList{" 12000.50 ", "-1", keep, keep, "abc"} << 1 << QStringList{"12000.5", "-1", "0", "0", "abc"};
    QTest::newRow("three decimals in 专项附加扣除") << "ctrl txtSpecial" << QStringList{keep, keep, "1.005", keep, keep} << 2 << QStringList{"10000", "2000", "1.005", "0", "36000"};
    QTest::newRow("an exponent in 其他扣除") << "enter txtOther" << QStringList{keep, "", keep, "1e3", keep} << 3 << QStringList{"10000", "0", "0", "1e3", "36000"};
    QTest::newRow("above 10^12 in 全年一次性奖金") << "enter txtBonus" << QStringList{keep, keep, keep, keep, "1000000000000.01"} << 4 << QStringList{"10000", "2000", "0", "0", "1000000000000.01"};
    QTest::newRow("two refused fields: the first wins") << "BtnCalc" << QStringList{keep, "x", keep, keep, "-5"} << 1 << QStringList{"10000", "x", "0", "0", "-5"};
    QTest::newRow("a thousands separator") << "enter txtIncome" << QStringList{"10,000", keep, keep, keep, keep} << 0 << QStringList{"10,000", "2000", "0", "0", "36000"};
}
// clang-format on

void FrmAnnualTest::refusedAmountLeavesTheEarlierResults()
{
    QFETCH(QString, how);
    QFETCH(QStringList, typed);
    QFETCH(int, refused);
    QFETCH(QStringList, fields);
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Choose("CmbYear", 2024 - FirstPanelYear);
    ui.TypeEntries({"10000", "2000", "", "", "36000"});
    ui.Click("BtnCalc");
    const QStringList results = ui.Shown(ResultNames());
    const TPlanInput input = ui.Panel->Calculation().Input();
    QVERIFY(ui.Panel->Calculation().HasResult());

    ui.TypeEntries(typed);
    ui.Act(how);
    QCOMPARE(ui.Shown(ResultNames()), results);
    QStringList shownFields;
    for (const char* field : Fields)
        shownFields << ui.Text(field);
    QCOMPARE(shownFields, fields);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(ui.Text(Messages[i]), i == refused ? Message : QString());
    QCOMPARE(ui.Text("lblMsg_6"), QString());
    QVERIFY(ui.SizedToText(Messages[refused]));
    QCOMPARE(ui.FocusName(), QString(Fields[refused]));
    QVERIFY(ui.WholeTextSelected(Fields[refused]));
    // The plan shown is still the worked example's.
    QVERIFY(ui.Panel->Calculation().HasResult());
    QCOMPARE(ui.Panel->Calculation().Input().Months.front().Pay.Salary, input.Months.front().Pay.Salary);
    QCOMPARE(ui.Panel->Calculation().Input().Bonus, input.Bonus);

    // The next calculation that reads takes the message away.
    ui.TypeEntries({"10000", "2000", "", "", "36000"});
    ui.Click("BtnCalc");
    for (const char* message : Messages)
        QCOMPARE(ui.Text(message), QString());
    QCOMPARE(ui.Shown(ResultNames()), results);
}

// The first-job rule starts in 2020, the low-income rule in 2021: chosen for
// an earlier year, the list says so beside it and takes the focus; every
// field has been read, and the earlier results stay.
// clang-format off
void FrmAnnualTest::ruleNotInForceIsRefusedBesideTheList_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("message");
    QTest::newRow("low income in 2020") << 2020 << int(TBasicRule::LowIncome) << "2020年不适用此项";
    QTest::newRow("low income in 2019") << 2019 << int(TBasicRule::LowIncome) << "2019年不适用此项";
    QTest::newRow("first job in 2019") << 2019 << int(TBasicRule::FirstJob) << "2019年不适用此项";
}
// clang-format on

void FrmAnnualTest::ruleNotInForceIsRefusedBesideTheList()
{
    QFETCH(int, year);
    QFETCH(int, rule);
    QFETCH(QString, message);
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Choose(2024, 1, Rule(rule));
    ui.TypeEntries({"10000", "2000", "", "", "36000"});
    ui.Click("BtnCalc");
    const QStringList results = ui.Shown(ResultNames());

    ui.Choose("CmbYear", year - FirstPanelYear);
    ui.TypeEntries({"20000.00", "", "", "", ""});
    ui.Act("enter txtBonus");
    QCOMPARE(ui.Text("lblMsg_6"), message);
    QVERIFY(ui.SizedToText("lblMsg_6"));
    QCOMPARE(ui.FocusName(), QStringLiteral("CmbRule"));
    QCOMPARE(ui.Text("txtIncome"), QStringLiteral("20000"));
    QCOMPARE(ui.Text("txtBonus"), QStringLiteral("0"));
    for (const char* label : Messages)
        QCOMPARE(ui.Text(label), QString());
    QCOMPARE(ui.Shown(ResultNames()), results);
    QCOMPARE(ui.Panel->Calculation().Input().Year, 2024);

    ui.Choose("CmbRule", 0);
    ui.Act("enter txtIncome");
    QCOMPARE(ui.Text("lblMsg_6"), QString());
    QCOMPARE(ui.Panel->Calculation().Input().Year, year);
}

// clang-format off
void FrmAnnualTest::resetEmptiesEverythingAndChoosesTheDefaults_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the button") << "BtnReset";
    QTest::newRow("Esc") << "Esc";
}
// clang-format on

void FrmAnnualTest::resetEmptiesEverythingAndChoosesTheDefaults()
{
    QFETCH(QString, how);
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Choose(2021, 5, TBasicRule::LowIncome);
    ui.TypeEntries({"10000", "2000", "500", "100", "36000"});
    ui.Click("BtnCalc");
    ui.TypeEntries({QString(), "-1"});
    ui.Click("BtnCalc");  // a message, and results
    QCOMPARE(ui.Text("lblMsg_2"), Message);
    QVERIFY(ui.Text("lblCalc1") != QString());

    if (how == QLatin1String("Esc"))
        ui.Key(QStringLiteral("Esc"));
    else
        ui.Click("BtnReset");
    test::FakeYearPlanPanel cleared;  // nothing computed
    Feed(cleared, {}, 2026, 1, TBasicRule::Standard);
    QCOMPARE(ui.Shown(Written()), Expected(cleared));
    QCOMPARE(ui.List("CmbYear")->currentText(), QStringLiteral("2026年"));
    QCOMPARE(ui.List("CmbMonth")->currentText(), QStringLiteral("1月"));
    QCOMPARE(ui.List("CmbRule")->currentIndex(), int(TBasicRule::Standard));
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    QVERIFY(!ui.Panel->Calculation().HasResult());
}

// Everything read or shown follows the separator; a full stop is refused then.
// The expected texts are the core's under the same separator.
// clang-format off
void FrmAnnualTest::commaSeparatorReadsAndWritesCommas_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("refused");  // the field with the message, or -1
    QTest::addColumn<QString>("someLine");  // one explanation line, by hand; empty: none
    QTest::newRow("commas in, commas out") << QStringList{"10000,50", "2000,25", "", "", "36000,1"} << -1 << "= 120006,00 － 60000 － 24003,00 = 36003,00";
    QTest::newRow("a dead zone's warning with commas") << QStringList{"15000,33", "2000", "3000", "0,99", "38000"} << -1 << QString();
    QTest::newRow("a full stop in 税前月薪 is refused") << QStringList{"10000.5", "", "", "", ""} << 0 << QString();
    QTest::newRow("a full stop in 全年一次性奖金 is refused") << QStringList{"10000", "", "", "", "1.5"} << 4 << QString();
}
// clang-format on

void FrmAnnualTest::commaSeparatorReadsAndWritesCommas()
{
    QFETCH(QStringList, entries);
    QFETCH(int, refused);
    QFETCH(QString, someLine);
    TAnnualUnderTest ui(Today, ",");
    ui.Choose("CmbYear", 2024 - FirstPanelYear);
    ui.TypeEntries(entries);
    ui.Act("enter txtIncome");
    const QStringList shown = ui.Shown(Written());
    test::FakeYearPlanPanel core;
    Feed(core, entries, 2024, 1, TBasicRule::Standard);
    QCOMPARE(core.Actions().Calculate(), refused < 0);
    const QStringList expected = Expected(core);
    SetDecimalSeparator(".");
    QCOMPARE(shown, expected);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(ui.Text(Messages[i]), i == refused ? Message : QString());
    if (refused >= 0) {
        QCOMPARE(ui.Text("LblWageTax"), QStringLiteral("0,00"));
        return;
    }
    for (const QString& line : shown)
        QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))), qPrintable(line));
    if (!someLine.isEmpty())
        QCOMPARE(ui.Text("lblCalc1"), someLine);
}

// 填写 (by its button or Alt+S) opens the dialog on the chosen year; OK writes
// the month's total into 专项附加扣除. Two children and an only child: 2 × 1 000
// + 2 000 = 4 000 in 2022, 2 × 2 000 + 3 000 = 7 000 from 2023. While the
// field holds that total, another year recounts it; a total typed over it
// is the user's and stays.
// clang-format off
void FrmAnnualTest::itemDialogWritesTheMonthsTotalOfTheYear_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the button") << "BtnSpecial";
    QTest::newRow("Alt+S") << "Alt+S";
}
// clang-format on

void FrmAnnualTest::itemDialogWritesTheMonthsTotalOfTheYear()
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
void FrmAnnualTest::itemDialogGivenUpLeavesTheField_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Esc") << true;
    QTest::newRow("取消") << false;
}
// clang-format on

void FrmAnnualTest::itemDialogGivenUpLeavesTheField()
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
void FrmAnnualTest::resetForgetsTheDialogsItems()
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

// 逐月明细 (by its link or Ctrl+T) opens the year of the last calculation,
// calculated first when there is none; entries typed since then wait for
// the next calculation.
// clang-format off
void FrmAnnualTest::scheduleOpensOnTheLastPlan_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("calculatedBefore");
    QTest::newRow("the link, nothing calculated yet") << "LblSchedule" << false;
    QTest::newRow("Ctrl+T, nothing calculated yet") << "Ctrl+T" << false;
    QTest::newRow("the link after a calculation") << "LblSchedule" << true;
    QTest::newRow("Ctrl+T after a calculation") << "Ctrl+T" << true;
}
// clang-format on

void FrmAnnualTest::scheduleOpensOnTheLastPlan()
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

void FrmAnnualTest::refusedEntryOpensNoSchedule()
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
void FrmAnnualTest::monthEditedInTheScheduleChangesTheResults()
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

void FrmAnnualTest::resetHidesTheSchedule()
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
void FrmAnnualTest::curveFollowsThePanel()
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
void FrmAnnualTest::curveLinkSaysWhyTheCurveCannotOpen()
{
    if (qEnvironmentVariable("QUORVANE_TEST_CURVE_UNLOADABLE") != QLatin1String("1"))
        QSKIP("run by frm_annual_tests_curve_unloadable, whose plug-in cannot load");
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

// Fields and lists are named by their captions as shown; a result is named
// by its caption and described by the value it shows; an explanation line is
// described by its caption, which changes with the result.
void FrmAnnualTest::screenReadersHearCaptionsAndValues()
{
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    const auto name = [&ui](const char* control) {
        return QAccessible::queryAccessibleInterface(ui.Find(control))->text(QAccessible::Name);
    };
    const auto description = [&ui](const char* control) {
        return QAccessible::queryAccessibleInterface(ui.Find(control))->text(QAccessible::Description);
    };
    const std::vector<std::pair<const char*, const char*>> captioned = {
        {"CmbYear", "StaticYear"},       {"txtIncome", "StaticIncome"}, {"txtSafe", "StaticSafe"},
        {"txtSpecial", "StaticSpecial"}, {"txtOther", "StaticOther"},   {"txtBonus", "StaticBonus"},
        {"CmbMonth", "StaticMonth"},     {"CmbRule", "StaticRule"}};
    for (const auto& [control, caption] : captioned) {
        QVERIFY(!ui.Text(caption).isEmpty());
        QCOMPARE(name(control), ui.Text(caption));
    }
    QCOMPARE(name("CmbYear"), QStringLiteral("纳税年度"));
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.Find("CmbRule"))->text(QAccessible::Value),
             QStringLiteral("标准（每月5000元）"));

    ui.Choose("CmbYear", 2024 - FirstPanelYear);
    ui.TypeEntries({"10000", "2000", "", "", "36000"});
    ui.Click("BtnCalc");
    const std::vector<std::pair<const char*, const char*>> results = {
        {"LblWageTax", "StaticWageTax"},     {"LblFirstMonth", "StaticFirstMonth"},
        {"LblLastMonth", "StaticLastMonth"}, {"LblSeparate", "StaticSeparate"},
        {"LblCombined", "StaticCombined"},   {"LblSettlement", "StaticSettlement"}};
    for (const auto& [result, caption] : results) {
        QCOMPARE(name(result), ui.Text(caption));
        QCOMPARE(description(result), ui.Text(result));
    }
    QCOMPARE(description("LblCombined"), QStringLiteral("3600.00"));
    QCOMPARE(description("LblSettlement"), QStringLiteral("无需退补"));
    for (int i = 1; i <= 4; ++i) {
        const QByteArray line = QStringLiteral("lblCalc%1").arg(i).toLatin1();
        const QByteArray caption = QStringLiteral("StaticCalc%1").arg(i).toLatin1();
        QCOMPARE(description(line.constData()), ui.Text(caption.constData()));
        QCOMPARE(name(line.constData()), ui.Text(line.constData()));
    }
    QCOMPARE(description("lblCalc2"), QStringLiteral("工资部分税额 = 应纳税所得额 × 税率 － 速算扣除数"));

    // Combined costs less here: the second explanation is another one now.
    ui.TypeEntries({"4000", "", "", "", "30000"});
    ui.Click("BtnCalc");
    QCOMPARE(description("lblCalc2"), QStringLiteral("并入后所得额 = 全年应纳税所得额 + 年终奖"));
    QCOMPARE(description("LblCombined"), ui.Text("LblCombined"));
    ui.Click("BtnReset");
    QCOMPARE(description("LblWageTax"), QStringLiteral("0.00"));
    QCOMPARE(description("lblCalc1"), QString());
}

// The panel's figures, typed and chosen through its widgets (the special
// deductions through the dialog where a row has items), against `quorvane
// plan --json` with the equivalent options; the schedule window opened from
// the panel shows the command's months.
// clang-format off
void FrmAnnualTest::panelAgreesWithThePlanCommand_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("hireMonth");
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("children");  // through the dialog, with an only child when > 0
    QTest::addColumn<QStringList>("options");  // the command's, beyond the fields'
    const int standard = int(TBasicRule::Standard);
    QTest::newRow("worked example") << QStringList{"10000", "2000", "", "", "36000"} << 2024 << 1 << standard << 0 << QStringList();
    QTest::newRow("hired in July, a refund") << QStringList{"20000", "", "", "", ""} << 2024 << 7 << standard << 0 << QStringList();
    QTest::newRow("low income") << QStringList{"8000", "2000", "", "", ""} << 2024 << 1 << int(TBasicRule::LowIncome) << 0 << QStringList();
    QTest::newRow("first job from September 2020") << QStringList{"12000", "1000", "2000", "", "50000"} << 2020 << 9 << int(TBasicRule::FirstJob) << 0 << QStringList();
    QTest::newRow("cents and a dead zone") << QStringList{"15000.33", "2000", "3000", "0.99", "38000"} << 2023 << 1 << standard << 0 << QStringList();
    QTest::newRow("combined costs less") << QStringList{"4000", "", "", "", "30000"} << 2024 << 3 << standard << 0 << QStringList();
    QTest::newRow("large pay and bonus") << QStringList{"99999.99", "2000", "", "", "960000.01"} << 2024 << 1 << standard << 0 << QStringList();
    QTest::newRow("two children and an only child through the dialog, 2024") << QStringList{"30000", "3000", "", "", "100000"} << 2024 << 1 << standard << 2 << QStringList{"--children", "2", "--elderly", "only"};
    QTest::newRow("the same items in 2021") << QStringList{"30000", "3000", "", "", "100000"} << 2021 << 1 << standard << 2 << QStringList{"--children", "2", "--elderly", "only"};
}
// clang-format on

void FrmAnnualTest::panelAgreesWithThePlanCommand()
{
    QFETCH(QStringList, entries);
    QFETCH(int, year);
    QFETCH(int, hireMonth);
    QFETCH(int, rule);
    QFETCH(int, children);
    QFETCH(QStringList, options);
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Choose(year, hireMonth, Rule(rule));
    ui.TypeEntries(entries);
    if (children > 0) {
        ui.Click("BtnSpecial");
        EnterItems(ui.Dialog(), children, 0, OnlyChild);
        ui.Dialog()->findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
        QVERIFY(ui.BackToPanel());
    }
    ui.Click("LblSchedule");
    QVERIFY(ui.ScheduleShown());

    QStringList arguments = {"--year",       QString::number(year),
                             "--hire-month", QString::number(hireMonth),
                             "--rule",       QString::fromLatin1(RuleName(Rule(rule)))};
    const char* const optionNames[] = {"--salary", "--insurance", "--special", "--other", "--bonus"};
    for (int i = 0; i < 5; ++i)
        if (!entries[i].isEmpty() && !(i == 2 && children > 0))
            arguments << QString::fromLatin1(optionNames[i]) << entries[i].trimmed();
    const QJsonObject plan = PlanJson(arguments + options);
    const QJsonArray months = plan.value(QStringLiteral("months")).toArray();
    const QJsonObject bonus = plan.value(QStringLiteral("bonus")).toObject();
    const QJsonObject settlement = plan.value(QStringLiteral("settlement")).toObject();
    const QJsonObject split = plan.value(QStringLiteral("best_split")).toObject();

    QCOMPARE(ui.Text("LblWageTax"), JsonMoney(plan, "wage_tax"));
    QCOMPARE(ui.Text("LblFirstMonth"), JsonMoney(months.first().toObject(), "withheld"));
    QCOMPARE(ui.Text("LblLastMonth"), JsonMoney(months.last().toObject(), "withheld"));
    QCOMPARE(ui.Text("LblSeparate"), JsonMoney(bonus, "tax_separate"));
    // What combining adds to the wages' own tax.
    QCOMPARE(Cents(ui.Text("LblCombined")),
             Cents(JsonMoney(bonus, "total_combined")) - Cents(JsonMoney(plan, "annual_tax")));
    const QString balance = JsonMoney(settlement, "balance");
    const QString status = settlement.value(QStringLiteral("status")).toString();
    const QMap<QString, QString> verdicts = {{"none", "无需退补"},
                                             {"refund", "应退税 " + QString(balance).remove('-')},
                                             {"pay", "应补税 " + balance},
                                             {"exempt", "免予补税（应补 " + balance + "）"}};
    QCOMPARE(ui.Text("LblSettlement"), verdicts.value(status, "<status " + status + ">"));
    QVERIFY(ui.Text("lblBestSplit").endsWith(JsonMoney(split, "total") + " 元"));
    QVERIFY(ui.Text("lblBestSplit").contains(JsonMoney(split, "bonus_low")));
    QVERIFY(ui.Text("lblCalc1").endsWith("= " + JsonMoney(plan, "annual_taxable")));
    QVERIFY(ui.Text("lblCalc4").endsWith("= " + balance) || ui.Text("lblCalc3").endsWith("= " + balance));
    const bool deadZone = !bonus.value(QStringLiteral("dead_zone")).isNull();
    QCOMPARE(ui.Text("lblWarn").isEmpty(), !deadZone);

    const auto* grid = ui.Schedule()->findChild<QTableView*>(QStringLiteral("GridSchedule"));
    QCOMPARE(grid->model()->rowCount(), int(months.size()));
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const QJsonObject month = months[row].toObject();
        QCOMPARE(grid->model()->index(row, TScheduleModel::WithheldColumn).data().toString(),
                 JsonMoney(month, "withheld"));
        QCOMPARE(grid->model()->index(row, TScheduleModel::TaxableColumn).data().toString(),
                 JsonMoney(month, "taxable"));
    }
}

// After a calculation with large but plausible amounts, and each long text
// the panel writes, every control with something to show lies inside the
// host's 913 × 425 and no two overlap. Labels are sized to their texts, so a
// label's box is where its text is drawn; a caption of fixed size must hold
// its text; a list's every item must fit its field. The red dead-zone line
// stands below the last explanation and runs on under the explanations'
// column, which is allowed as long as the boxes themselves keep apart, and
// so is nothing else.
// clang-format off
void FrmAnnualTest::nothingCutOrOverlappingAt1x_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("hireMonth");
    QTest::addColumn<QString>("then");  // after the calculation: "" or the field to refuse
    QTest::newRow("salary 99999.99, bonus 960000.01 in the top dead zone") << QStringList{"99999.99", "2000", "", "", "960000.01"} << 2024 << 1 << "";
    QTest::newRow("a million a month, a ten-million bonus") << QStringList{"999999.99", "99999.99", "", "", "9999999.99"} << 2024 << 1 << "";
    QTest::newRow("rising rate note, combined costs less") << QStringList{"45000.55", "", "", "", "30000"} << 2024 << 1 << "";
    QTest::newRow("a best split over a range, hired in December") << QStringList{"99999.99", "0", "0", "0", "88888.88"} << 2022 << 12 << "";
    QTest::newRow("a refund and months that differ") << QStringList{"25000.01", "3000", "1000", "500", "54000.01"} << 2020 << 8 << "";
    QTest::newRow("a refused bonus beside the results") << QStringList{"99999.99", "2000", "", "", "960000.01"} << 2024 << 1 << "txtBonus";
    QTest::newRow("a refused special deduction beside its button") << QStringList{"99999.99", "2000", "", "", "960000.01"} << 2024 << 1 << "txtSpecial";
    QTest::newRow("a rule not in force") << QStringList{"99999.99", "2000", "", "", "960000.01"} << 2024 << 1 << "CmbRule";
}
// clang-format on

void FrmAnnualTest::nothingCutOrOverlappingAt1x()
{
    QFETCH(QStringList, entries);
    QFETCH(int, year);
    QFETCH(int, hireMonth);
    QFETCH(QString, then);
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Choose(year, hireMonth, TBasicRule::Standard);
    ui.TypeEntries(entries);
    ui.Click("BtnCalc");
    QVERIFY(ui.Panel->Calculation().HasResult());
    if (then == QLatin1String("CmbRule")) {
        ui.Choose("CmbYear", 0);
        ui.Choose("CmbRule", int(TBasicRule::LowIncome));
        ui.Click("BtnCalc");
        QVERIFY(!ui.Text("lblMsg_6").isEmpty());
    } else if (!then.isEmpty()) {
        ui.Type(qPrintable(then), QStringLiteral("-1234567.891"));
        ui.Click("BtnCalc");
    }
    const QRect host(QPoint(0, 0), QSize(913, 425));
    QCOMPARE(ui.Panel->rect(), host);

    struct TShown {
        QString Name;
        QRect Box;
    };
    QList<TShown> shown;
    for (QWidget* control : ui.Panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        const auto* label = qobject_cast<QLabel*>(control);
        if (label != nullptr && label->text().isEmpty())
            continue;
        const QString name = control->objectName();
        QVERIFY2(host.contains(control->geometry()), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                                    .arg(name)
                                                                    .arg(control->x())
                                                                    .arg(control->y())
                                                                    .arg(control->width())
                                                                    .arg(control->height())));
        if (label != nullptr) {
            const QRect ink = InkOf(label);
            // A bold glyph may reach a pixel past its advance, as the other
            // panels' titles do.
            QVERIFY2(label->contentsRect().adjusted(-1, 0, 1, 0).contains(ink),
                     qPrintable(QStringLiteral("%1: ink from %2 to %3 in %4 pixels")
                                    .arg(name)
                                    .arg(ink.left())
                                    .arg(ink.right())
                                    .arg(label->width())));
        }
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= ListTextRoom(list),
                         qPrintable(list->itemText(i)));
        }
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            // The frame and Qt's margins take about four pixels a side.
            QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) <= field->width() - 8,
                     qPrintable(name + ": " + field->text()));
        }
        shown.append({name, control->geometry()});
    }
    QVERIFY(shown.size() >= 40);
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            QVERIFY2(!shown[i].Box.intersects(shown[j].Box),
                     qPrintable(shown[i].Name + " over " + shown[j].Name));
}

// The offscreen screen is smaller than the main window: the windows the
// panel opens go on it as the others' do.
void FrmAnnualTest::windowsItOpensStayOnASmallScreen()
{
    TAnnualUnderTest ui;
    QVERIFY(ui.Ready);
    const QRect available = ui.Window->screen()->availableGeometry();
    QVERIFY(available.width() < 933 || available.height() < 583);
    ui.TypeEntries({"10000", "2000", "", "", "36000"});
    ui.Click("LblSchedule");
    QVERIFY(ui.ScheduleShown());
    OnTheScreen(ui.Schedule(), available);
    QVERIFY(ui.BackToPanel());
    ui.Click("BtnSpecial");
    QVERIFY(ui.Dialog() != nullptr && ui.Dialog()->isVisible());
    OnTheScreen(ui.Dialog(), available);
    ui.Dialog()->reject();
    QVERIFY(ui.BackToPanel());
    ui.Click("LblCurve");
    QVERIFY(ui.Curve() != nullptr);
    OnTheScreen(ui.Curve(), available);
}

QTEST_MAIN(FrmAnnualTest)
#include "FrmAnnualTest.moc"
