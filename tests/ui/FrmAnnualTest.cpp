// SPDX-License-Identifier: GPL-3.0-or-later
// The comprehensive-income panel (综合所得) driven as a user drives it: typing,
// Enter, the keys, clicks and presses through the window, the lists chosen by
// keys. The figures are the core's: the expected texts come from the panel's
// own actions pressed with the same entries through fake fields
// (FakeYearPlanPanel), whose figures calc_tests check by hand; one test
// compares the panel with `quorvane plan --json` on the same inputs. Also
// what a screen reader hears and the fit at 1x. The windows the panel opens
// are FrmAnnualLinksTest's.
#include "OffscreenPlatform.h"
#include "FrmAnnualFixture.h"
#include "UAccessibility.h"
#include "UMoneyEntry.h"
#include "UPlanCommand.h"
#include "UScheduleModel.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTableView>

#include <sstream>

using namespace quorvane;
using namespace quorvane::test;

namespace {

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
    void screenReadersHearCaptionsAndValues();
    void panelAgreesWithThePlanCommand_data();
    void panelAgreesWithThePlanCommand();
    void nothingCutOrOverlappingAt1x_data();
    void nothingCutOrOverlappingAt1x();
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
    TAnnualUnderTest ui(PanelDay, ",");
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

// After a calculation with large but plausible amounts (up to a million a
// month), and with each long text the panel writes, every control with
// something to show lies inside the host's 913 × 425 and no two boxes
// overlap, none excepted. Labels are sized to their texts, so a label's box
// is where its text is drawn; the glyphs of a fixed caption must lie inside
// it; every item of a list must fit its field. The red dead-zone line runs on
// under the explanations' column, below the last of them: its box stays
// clear of theirs, so it needs no exception either. (At 10^12 a month, the
// most a field takes, the lines run past the right edge.)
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

QTEST_MAIN(FrmAnnualTest)
#include "FrmAnnualTest.moc"
