// SPDX-License-Identifier: GPL-3.0-or-later
// The year month by month as its user meets it: the table's figures against
// the core and against years worked by hand, an edit in the table carried
// through the following months and told to the owner, the whole table copied
// as tab-separated text, the CSV of `quorvane plan --csv` saved through a
// fake file chooser (and a failed write told through a fake box), the keys,
// and the table as a screen reader finds it.
#include "OffscreenPlatform.h"
#include "UFrmSchedule.h"
#include "UPlanCommand.h"
#include "UScheduleModel.h"
#include "UNumberText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sstream>

using namespace quorvane;

namespace {

constexpr TMoney Yuan(TMoney yuan)
{
    return yuan * 100;
}

// `months` paid months from `first` to December, each with the same pay.
TPlanInput Year(int year, TBasicRule rule, int first, TMoney salary, TMoney insurance, TMoney special)
{
    TPlanInput input;
    input.Year = year;
    input.Rule = rule;
    input.HireMonth = first;
    for (int month = first; month <= 12; ++month)
        input.Months.push_back({month, {salary, 0, insurance, special, 0}});
    return input;
}

// 10 000 a month with 2 000 insurance in 2024: 3 000 taxable a month, 90.00
// withheld each month up to December's 36 000 at 3 %.
TPlanInput TenThousand()
{
    return Year(2024, TBasicRule::Standard, 1, Yuan(10000), Yuan(2000), 0);
}

// What the services were asked, and what they answer.
struct TFakeServices {
    QString Path;  // the chooser's answer; empty: given up
    QStringList Suggested;
    QStringList Problems;

    TScheduleServices Services()
    {
        TScheduleServices services;
        services.ChooseSaveFile = [this](QWidget*, const QString& suggested) {
            Suggested << suggested;
            return Path;
        };
        services.ShowProblem = [this](QWidget*, const QString& text) { Problems << text; };
        return services;
    }
};

struct TWindow {
    explicit TWindow(const TPlanInput& input) : Window(nullptr, Fake.Services()) { Window.SetPlan(input); }
    QTableView* Grid() const { return Window.findChild<QTableView*>(QStringLiteral("GridSchedule")); }
    QString Cell(int row, int column) const { return Grid()->model()->index(row, column).data().toString(); }
    QString Message() const { return Window.findChild<QLabel*>(QStringLiteral("lblMsg"))->text(); }
    QAbstractButton* Button(const char* name) const
    {
        return Window.findChild<QAbstractButton*>(QLatin1String(name));
    }

    TFakeServices Fake;
    TFrmSchedule Window;
};

std::string PlanCommandCsv(const std::vector<std::string>& arguments, const std::string& monthsFile)
{
    std::ostringstream out, err;
    const int status = RunPlanCommand(
        arguments, out, err, [&](const std::string&) { return std::optional<std::string>(monthsFile); });
    if (status != 0)
        qFatal("quorvane plan refused: %s", err.str().c_str());
    return out.str();
}

QString ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    return QString::fromUtf8(file.readAll());
}

// The window shown and active, so that keys reach it as a user's do.
void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the schedule window did not become active");
}

}  // namespace

Q_DECLARE_METATYPE(TPlanInput)

class ScheduleWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void tableShowsThePlanOfTheCore_data();
    void tableShowsThePlanOfTheCore();
    void yearWorkedByHand();
    void planTheCoreRefusesLeavesAnEmptyTable();
    void editOfAMonthRecomputesTheMonthsAfterIt();
    void refusedEditChangesNothing_data();
    void refusedEditChangesNothing();
    void copyGivesTheWholeTableAsTabs_data();
    void copyGivesTheWholeTableAsTabs();
    void csvIsThatOfThePlanCommand_data();
    void csvIsThatOfThePlanCommand();
    void saveGivenUpWritesNothing();
    void failedSaveIsToldInTheBox();
    void keysActAsTheButtons();
    void escClosesTheWindowButAnEditFirst();
    void screenReaderFindsATableAndNamedButtons();
};

void ScheduleWindowTest::init()
{
    SetDecimalSeparator(".");
}

// clang-format off
void ScheduleWindowTest::tableShowsThePlanOfTheCore_data()
{
    QTest::addColumn<TPlanInput>("input");
    QTest::newRow("whole year, standard") << TenThousand();
    QTest::newRow("hired in May, first job") << Year(2024, TBasicRule::FirstJob, 5, Yuan(30000), Yuan(3000), Yuan(2000));
    QTest::newRow("low income, 2021") << Year(2021, TBasicRule::LowIncome, 1, Yuan(8000), Yuan(1500), 0);
    TPlanInput rising = TenThousand();
    for (TPaidMonth& month : rising.Months)
        month.Pay.Salary += Yuan(5000) * month.Month;
    QTest::newRow("rising pay into 25 %") << rising;
}
// clang-format on

// Every cell is the core's figure of its month, written as the windows write amounts.
void ScheduleWindowTest::tableShowsThePlanOfTheCore()
{
    QFETCH(TPlanInput, input);
    const TWindow window(input);
    const TPlanResult expected = ComputePlan(input);
    QCOMPARE(window.Grid()->model()->rowCount(), static_cast<int>(expected.Schedule.size()));
    for (std::size_t row = 0; row < expected.Schedule.size(); ++row) {
        const TScheduleMonth& line = expected.Schedule[row];
        const TMonthPay& pay = input.Months[row].Pay;
        const QStringList cells = {QStringLiteral("%1月").arg(line.Month),
                                   QString::fromStdString(FormatMoney(pay.Salary)),
                                   QString::fromStdString(FormatMoney(pay.Insurance)),
                                   QString::fromStdString(FormatMoney(pay.Special)),
                                   QString::fromStdString(FormatMoney(line.Taxable)),
                                   QStringLiteral("%1%").arg(line.Rate),
                                   QString::fromStdString(FormatMoney(line.Tax)),
                                   QString::fromStdString(FormatMoney(line.Withheld)),
                                   QString::fromStdString(FormatMoney(line.AfterTax))};
        for (int column = 0; column < cells.size(); ++column)
            QCOMPARE(window.Cell(static_cast<int>(row), column), cells[column]);
    }
}

// Rows worked by hand from the annual table (3 % to 36 000, then 10 % less 2 520).
void ScheduleWindowTest::yearWorkedByHand()
{
    struct TRow {
        TPlanInput Input;
        int Row;
        const char* Cells;
    };
    const std::vector<TRow> rows = {
        {TenThousand(), 0, "1月|10000.00|2000.00|0.00|3000.00|3%|90.00|90.00|7910.00"},
        {TenThousand(), 11, "12月|10000.00|2000.00|0.00|36000.00|3%|1080.00|90.00|7910.00"},
        // 20 000 − 2 000 − 5 000 = 13 000 a month; March: 39 000 × 10 % − 2 520
        // = 1 380.00 so far, less February's 26 000 × 3 % = 780.00.
        {Year(2024, TBasicRule::Standard, 1, Yuan(20000), Yuan(2000), 0), 2,
         "3月|20000.00|2000.00|0.00|39000.00|10%|1380.00|600.00|17400.00"},
    };
    for (const TRow& row : rows) {
        const TWindow window(row.Input);
        QStringList cells;
        for (int column = 0; column < TScheduleModel::ColumnCount; ++column)
            cells << window.Cell(row.Row, column);
        QCOMPARE(cells.join(QLatin1Char('|')), QString::fromUtf8(row.Cells));
    }
}

void ScheduleWindowTest::planTheCoreRefusesLeavesAnEmptyTable()
{
    TWindow window(TenThousand());
    TPlanInput before2019 = TenThousand();
    before2019.Year = 2018;
    QVERIFY(!window.Window.SetPlan(before2019));
    QCOMPARE(window.Grid()->model()->rowCount(), 0);
    QVERIFY(window.Window.SetPlan(TenThousand()));
    QCOMPARE(window.Grid()->model()->rowCount(), 12);
}

// March's salary typed in the table as 20 000: the year so far is then
// 3 000 + 3 000 + 13 000 = 19 000 taxable, 570.00 tax, 390.00 withheld in
// March; April 22 000: 660.00, 90.00; August 34 000: 1 020.00; September
// 37 000: 3 700 − 2 520 = 1 180.00, 160.00; November 43 000: 1 780.00;
// December 46 000: 2 080.00, 300.00.
void ScheduleWindowTest::editOfAMonthRecomputesTheMonthsAfterIt()
{
    TWindow window(TenThousand());
    QSignalSpy edited(&window.Window, &TFrmSchedule::PlanEdited);
    ShowActive(window.Window);
    QTableView* grid = window.Grid();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(2, TScheduleModel::SalaryColumn));
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("20000"));
    QTest::keyClick(editor, Qt::Key_Return);

    QTRY_COMPARE(edited.count(), 1);  // the editor hands its text over from the event loop
    QCOMPARE(window.Window.Plan().Months[2].Pay.Salary, Yuan(20000));
    const std::vector<std::pair<int, const char*>> withheld = {
        {1, "90.00"}, {2, "390.00"}, {3, "90.00"}, {8, "160.00"}, {11, "300.00"}};
    for (const auto& [row, amount] : withheld)
        QCOMPARE(window.Cell(row, TScheduleModel::WithheldColumn), QString::fromLatin1(amount));
    QCOMPARE(window.Cell(2, TScheduleModel::SalaryColumn), QStringLiteral("20000.00"));
    QCOMPARE(window.Cell(2, TScheduleModel::AfterTaxColumn), QStringLiteral("17610.00"));
    QCOMPARE(window.Cell(11, TScheduleModel::TaxColumn), QStringLiteral("2080.00"));
    // The same amount typed again is no change: the owner hears nothing.
    QVERIFY(grid->model()->setData(grid->model()->index(2, TScheduleModel::SalaryColumn), "20000"));
    QCOMPARE(edited.count(), 1);
}

// clang-format off
void ScheduleWindowTest::refusedEditChangesNothing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("salary with three decimals") << int(TScheduleModel::SalaryColumn) << "12.345";
    QTest::newRow("negative insurance") << int(TScheduleModel::InsuranceColumn) << "-1";
    QTest::newRow("empty special") << int(TScheduleModel::SpecialColumn) << "";
    QTest::newRow("thousands separator") << int(TScheduleModel::SalaryColumn) << "10,000";
    QTest::newRow("a computed column") << int(TScheduleModel::WithheldColumn) << "0";
}
// clang-format on

void ScheduleWindowTest::refusedEditChangesNothing()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    TWindow window(TenThousand());
    QSignalSpy edited(&window.Window, &TFrmSchedule::PlanEdited);
    const QString before = window.Window.TableText();
    QVERIFY(!window.Grid()->model()->setData(window.Grid()->model()->index(4, column), typed));
    QCOMPARE(edited.count(), 0);
    QCOMPARE(window.Window.TableText(), before);
    const bool amountColumn = column != TScheduleModel::WithheldColumn;
    QCOMPARE(window.Message(), amountColumn ? QStringLiteral("请重新输入正确的金额!") : QString());
    // The next good edit takes the message away.
    QVERIFY(window.Grid()->model()->setData(window.Grid()->model()->index(4, 1), "9000"));
    QCOMPARE(window.Message(), QString());
}

// clang-format off
void ScheduleWindowTest::copyGivesTheWholeTableAsTabs_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("full stop") << "." << "1月\t10000.00\t2000.00\t0.00\t3000.00\t3%\t90.00\t90.00\t7910.00" << "12月\t10000.00\t2000.00\t0.00\t36000.00\t3%\t1080.00\t90.00\t7910.00";
    QTest::newRow("regional comma") << "," << "1月\t10000,00\t2000,00\t0,00\t3000,00\t3%\t90,00\t90,00\t7910,00" << "12月\t10000,00\t2000,00\t0,00\t36000,00\t3%\t1080,00\t90,00\t7910,00";
}
// clang-format on

void ScheduleWindowTest::copyGivesTheWholeTableAsTabs()
{
    QFETCH(QString, separator);
    QFETCH(QString, first);
    QFETCH(QString, last);
    SetDecimalSeparator(separator.toStdString());
    TWindow window(TenThousand());
    QApplication::clipboard()->clear();
    window.Button("BtnCopy")->click();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 14);  // a header, twelve months, the last line's end
    QCOMPARE(lines[0], QStringLiteral("月份\t本月工资\t五险一金\t专项附加扣除\t累计应纳税所得额\t税率\t"
                                      "累计应纳税额\t本月预扣税额\t税后收入"));
    QCOMPARE(lines[1], first);
    QCOMPARE(lines[12], last);
    QCOMPARE(lines[13], QString());
}

// clang-format off
void ScheduleWindowTest::csvIsThatOfThePlanCommand_data()
{
    QTest::addColumn<TPlanInput>("input");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("monthsFile");
    QTest::newRow("whole year") << TenThousand() << QStringList{"--year", "2024", "--salary", "10000", "--insurance", "2000"} << QString();
    QTest::newRow("first job from May with special deductions") << Year(2024, TBasicRule::FirstJob, 5, Yuan(30000), Yuan(3000), Yuan(2000)) << QStringList{"--year",   "2024",  "--rule",      "first-job", "--hire-month", "5", "--salary", "30000", "--insurance", "3000",      "--special",    "2000"} << QString();
    // The table's edits are the months file's rows.
    TPlanInput edited = TenThousand();
    edited.Months[2].Pay.Salary = Yuan(20000);
    edited.Months[7].Pay.Insurance = Yuan(2500);
    edited.Months[11].Pay.Special = Yuan(3000);
    QString months = QStringLiteral("month,salary,tax_free,insurance,special,other\n");
    for (const TPaidMonth& month : edited.Months)
        months += QStringLiteral("%1,%2,0,%3,%4,0\n")
                      .arg(month.Month)
                      .arg(month.Pay.Salary / 100)
                      .arg(month.Pay.Insurance / 100)
                      .arg(month.Pay.Special / 100);
    QTest::newRow("months edited in the table") << edited << QStringList{"--year", "2024", "--months", "months.csv"} << months;
}
// clang-format on

// Byte for byte what `quorvane plan ... --csv` writes, through the chooser.
void ScheduleWindowTest::csvIsThatOfThePlanCommand()
{
    QFETCH(TPlanInput, input);
    QFETCH(QStringList, arguments);
    QFETCH(QString, monthsFile);
    QTemporaryDir folder;
    TWindow window(input);
    window.Fake.Path = folder.filePath(QStringLiteral("year.csv"));
    QVERIFY(window.Window.SaveCsv());
    QCOMPARE(window.Fake.Suggested, QStringList{QStringLiteral("逐月明细-%1.csv").arg(input.Year)});
    QCOMPARE(window.Fake.Problems, QStringList());
    std::vector<std::string> command;
    for (const QString& argument : arguments)
        command.push_back(argument.toStdString());
    command.push_back("--csv");
    QCOMPARE(ReadFile(window.Fake.Path),
             QString::fromStdString(PlanCommandCsv(command, monthsFile.toStdString())));
}

void ScheduleWindowTest::saveGivenUpWritesNothing()
{
    TWindow window(TenThousand());
    window.Fake.Path.clear();
    QVERIFY(!window.Window.SaveCsv());
    QCOMPARE(window.Fake.Suggested.size(), 1);
    QCOMPARE(window.Fake.Problems, QStringList());
}

void ScheduleWindowTest::failedSaveIsToldInTheBox()
{
    QTemporaryDir folder;
    TWindow window(TenThousand());
    window.Fake.Path = folder.filePath(QStringLiteral("no-such-folder/year.csv"));
    QVERIFY(!window.Window.SaveCsv());
    QCOMPARE(window.Fake.Problems.size(), 1);
    QVERIFY2(window.Fake.Problems[0].startsWith(QStringLiteral("无法保存文件：") + window.Fake.Path),
             qPrintable(window.Fake.Problems[0]));
    QVERIFY(!QFile::exists(window.Fake.Path));
}

// Ctrl+C in the table copies the whole table, not the current cell; Ctrl+S saves.
void ScheduleWindowTest::keysActAsTheButtons()
{
    QTemporaryDir folder;
    TWindow window(TenThousand());
    window.Fake.Path = folder.filePath(QStringLiteral("year.csv"));
    ShowActive(window.Window);
    QTableView* grid = window.Grid();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(3, TScheduleModel::TaxColumn));
    QApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), window.Window.TableText());
    QTest::keySequence(grid, QKeySequence(QStringLiteral("Ctrl+S")));
    QTRY_COMPARE(window.Fake.Suggested.size(), 1);  // a key clicks its button as a short press
    QVERIFY(ReadFile(window.Fake.Path).startsWith(QStringLiteral("month,income,")));
}

void ScheduleWindowTest::escClosesTheWindowButAnEditFirst()
{
    TWindow window(TenThousand());
    ShowActive(window.Window);
    QTableView* grid = window.Grid();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, TScheduleModel::SalaryColumn));
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(editor) != nullptr);
    QTest::keyClicks(editor, QStringLiteral("1"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(window.Window.isVisible());
    QCOMPARE(window.Cell(0, TScheduleModel::SalaryColumn), QStringLiteral("10000.00"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window.Window.isVisible());
}

void ScheduleWindowTest::screenReaderFindsATableAndNamedButtons()
{
    TWindow window(Year(2024, TBasicRule::Standard, 4, Yuan(10000), Yuan(2000), 0));
    window.Window.show();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.Grid());
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("逐月明细"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), 9);  // April to December
    QCOMPARE(cells->columnCount(), int(TScheduleModel::ColumnCount));
    QAccessibleInterface* cell = cells->cellAt(0, TScheduleModel::TaxableColumn);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("3000.00"));
    // The column's header, as the table tells it (the header cells Qt makes
    // for a cell are the asker's to free, so they are not asked for here).
    QCOMPARE(cells->columnDescription(TScheduleModel::TaxableColumn), QStringLiteral("累计应纳税所得额"));

    const std::vector<std::pair<const char*, const char*>> buttons = {{"BtnCopy", "复制表格"},
                                                                      {"BtnSaveCsv", "保存为 CSV"}};
    const QStringList keys = {QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+S")};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window.Button(buttons[i].first));
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QString::fromUtf8(buttons[i].second));
        QAccessibleActionInterface* actions = button->actionInterface();
        QVERIFY(actions != nullptr);
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{keys[static_cast<int>(i)]});
    }
}

QTEST_MAIN(ScheduleWindowTest)
#include "ScheduleWindowTest.moc"
