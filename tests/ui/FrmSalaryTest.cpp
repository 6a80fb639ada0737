// SPDX-License-Identifier: GPL-3.0-or-later
// The salary panel driven as a user drives it: typing, Enter, clicks and
// presses on the picture buttons through the window, switching the panel
// away and back. Expected figures are the worked examples of the tax rules and
// hand calculations, or, where a test is about the wiring, come from the core
// pressing the same keys. A recording desktop stands in for the box and browser.
#include "FakePanels.h"
#include "FrmSalaryFixture.h"
#include "ULocaleSeparator.h"
#include "UPictureButton.h"
#include "USkin.h"

#include <QLocale>
#include <QSignalSpy>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Image `index` of ImgListBtn cut straight from the skin's strip of 75 x 29
// images, every pixel opaque.
QImage ButtonLook(int index)
{
    return SkinPicture(QStringLiteral("imglist_btn.png"))
        .copy(index * 75, 0, 75, 29)
        .convertToFormat(QImage::Format_RGB32);
}

QImage ShownPicture(TPictureButton* control)
{
    return control->Picture().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class FrmSalaryTest : public QObject {
    Q_OBJECT
private slots:
    void captionsShowTheirTextsInTheirFonts_data();
    void captionsShowTheirTextsInTheirFonts();
    void startsEmptyWithTheThresholdListReady();
    void onlyTheFiveEntriesTakeTheFocusInTabOrder();
    void calculationFillsEveryText_data();
    void calculationFillsEveryText();
    void resultLabelsAreSizedToTheirText();
    void enterCalculatesOnlyInTheTwoEntryFields_data();
    void enterCalculatesOnlyInTheTwoEntryFields();
    void failedReadingShowsOneMessage_data();
    void failedReadingShowsOneMessage();
    void resetEmptiesTheFieldsButKeepsTheState();
    void reverseCalculatesForwardFromThePreTaxSalary_data();
    void reverseCalculatesForwardFromThePreTaxSalary();
    void switchingAwayAndBackKeepsTextsAndFocusesTheSalary();
    void buttonsShowTheirPressedLook_data();
    void buttonsShowTheirPressedLook();
    void commaSeparatorReadsAndWritesCommas_data();
    void commaSeparatorReadsAndWritesCommas();
    void separatorFollowsTheSystemLocale();
};

// clang-format off
void FrmSalaryTest::captionsShowTheirTextsInTheirFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("colour");  // empty: the system's window text
    QTest::addColumn<bool>("rightAligned");
    const QString windowText;
    QTest::newRow("title in E, maroon") << "StaticText12" << "工资计算器" << 16 << true << "#800000" << false;
    QTest::newRow("salary caption in B") << "StaticText1" << "税前工资" << 13 << true << windowText << true;
    QTest::newRow("insurance caption in B") << "StaticText2" << "五险一金" << 13 << true << windowText << true;
    QTest::newRow("threshold caption in B") << "StaticText3" << "起征点" << 13 << true << windowText << true;
    QTest::newRow("taxable caption in B") << "StaticText9" << "应纳税所得额" << 13 << true << windowText << true;
    QTest::newRow("rate caption in B") << "StaticText10" << "税率" << 13 << true << windowText << true;
    QTest::newRow("deduction caption in B") << "StaticText11" << "速算扣除数" << 13 << true << windowText << true;
    QTest::newRow("tax caption in B") << "StaticText4" << "应纳税额" << 13 << true << windowText << true;
    QTest::newRow("after-tax caption in B") << "StaticText5" << "税后工资" << 13 << true << windowText << true;
    QTest::newRow("formula 1 with full-width minus signs") << "StaticText6" << QStringLiteral("应纳税所得额 = 税前工资 \uFF0D 五险一金 \uFF0D 起征点") << 15 << false << windowText << false;
    QTest::newRow("formula 2 with a letter x") << "StaticText7" << QStringLiteral("应纳税额 = 应纳税所得额 x 税率 \uFF0D 速算扣除数") << 15 << false << windowText << false;
    QTest::newRow("formula 3 with two blanks before the second minus") << "StaticText8" << QStringLiteral("税后工资 = 税前工资 \uFF0D 五险一金  \uFF0D 应纳税额") << 15 << false << windowText << false;
    QTest::newRow("taxable result in A") << "LblTaxableIncome" << "0.00" << 16 << false << windowText << false;
    QTest::newRow("message in C, red") << "lblMsg_1" << "" << 11 << false << "#ff0000" << false;
    QTest::newRow("formula line in D, blue") << "lblCalc1" << "" << 15 << false << "#0000ff" << false;
    QTest::newRow("salary field in A") << "txtIncome" << "" << 16 << false << windowText << false;
    QTest::newRow("tax field in A, red") << "TxtTax" << "" << 16 << false << "#ff0000" << false;
    QTest::newRow("after-tax field in A, blue") << "TxtAfterTax" << "" << 16 << false << "#0000ff" << false;
}
// clang-format on

void FrmSalaryTest::captionsShowTheirTextsInTheirFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, colour);
    QFETCH(bool, rightAligned);
    TPanelUnderTest t;
    const QWidget* control = t.Find(qPrintable(name));
    QCOMPARE(t.Text(qPrintable(name)), text);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    const bool isEdit = qobject_cast<const QLineEdit*>(control) != nullptr;
    const QColor shown = control->palette().color(isEdit ? QPalette::Text : QPalette::WindowText);
    const QColor expected = colour.isEmpty()
                                ? t.Window.palette().color(isEdit ? QPalette::Text : QPalette::WindowText)
                                : QColor(colour);
    QCOMPARE(shown, expected);
    if (const auto* label = qobject_cast<const QLabel*>(control))
        QCOMPARE(bool(label->alignment() & Qt::AlignRight), rightAligned);
}

void FrmSalaryTest::startsEmptyWithTheThresholdListReady()
{
    TPanelUnderTest t;
    QCOMPARE(t.Panel->objectName(), QStringLiteral("FrmGZ"));
    // White of its own, left of the captions and below the last formula.
    const QImage look = t.Panel->grab().toImage();
    QCOMPARE(look.pixelColor(5, 200), QColor(Qt::white));
    QCOMPARE(look.pixelColor(700, 420), QColor(Qt::white));
    for (const char* field : {"txtIncome", "txtSafe", "TxtTax", "TxtAfterTax"})
        QCOMPARE(t.Text(field), QString());
    for (const char* label :
         {"lblMsg_1", "lblMsg_2", "lblMsg_3", "lblMsg_4", "lblCalc1", "lblCalc2", "lblCalc3"})
        QCOMPARE(t.Text(label), QString());
    QCOMPARE(t.Text("LblTaxableIncome"), QStringLiteral("0.00"));
    QCOMPARE(t.Text("LblRate"), QStringLiteral("0.00%"));
    QCOMPARE(t.Text("LblDeduct"), QStringLiteral("0.00"));
    const auto* list = t.Find<QComboBox>("CmbPoint");
    QVERIFY(!list->isEditable());
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("3500"));
    QCOMPARE(list->itemText(1), QStringLiteral("4800"));
    QCOMPARE(list->currentIndex(), 0);
    // The rate table picture is shown unscaled, cut off by its control.
    QCOMPARE(t.Find<TImage>("Image2")->Picture().size(), QSize(435, 219));
    // The panel shown with its window puts the focus into the salary field.
    QVERIFY(QTest::qWaitForWindowActive(&t.Window));
    QCOMPARE(t.FocusName(), QStringLiteral("txtIncome"));
}

void FrmSalaryTest::onlyTheFiveEntriesTakeTheFocusInTabOrder()
{
    TPanelUnderTest t;
    QVERIFY(QTest::qWaitForWindowActive(&t.Window));
    QStringList visited;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << t.FocusName();
    }
    QCOMPARE(visited, QStringList({"txtSafe", "TxtTax", "TxtAfterTax", "CmbPoint", "txtIncome"}));
}

// Typed text, Enter in the insurance field, and every text the panel shows
// afterwards. A taxed result selects and focuses txtIncome; an untaxed one
// leaves the focus in txtSafe, where Enter was pressed.
// The texts come from the core pressing the same keys (FakeSalaryPanel): the
// numbers are the calculation's, checked in calc_tests; here the wiring.
// clang-format off
void FrmSalaryTest::calculationFillsEveryText_data()
{
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("safe");
    QTest::addColumn<int>("point");
    QTest::newRow("10000 less 1000 at 3500") << "10000" << "1000" << 0;
    QTest::newRow("10000 less 1000 at 4800") << "10000" << "1000" << 1;
    QTest::newRow("3000 with empty insurance is untaxed") << "3000" << "" << 0;
    QTest::newRow("exactly the threshold is untaxed") << "3500" << "" << 0;
    QTest::newRow("one cent above the threshold is taxed") << "3500.01" << "" << 0;
    QTest::newRow("3600.3 less 100.3 leaves a tiny taxed remainder") << "3600.3" << "100.3" << 0;
    QTest::newRow("typed cents are normalised") << "10000.50" << "1000.25" << 0;
    QTest::newRow("sign, blanks and a third decimal are read") << "+12000.999" << "  500 " << 0;
    QTest::newRow("85000 reaches the top bracket") << "85000" << "" << 0;
    QTest::newRow("insurance above the salary") << "3000" << "5000" << 0;
}
// clang-format on

void FrmSalaryTest::calculationFillsEveryText()
{
    QFETCH(QString, income);
    QFETCH(QString, safe);
    QFETCH(int, point);
    TPanelUnderTest t;
    QVERIFY(QTest::qWaitForWindowActive(&t.Window));
    t.ChoosePoint(point);
    t.Type("txtIncome", income);
    t.Type("txtSafe", safe);
    t.Enter("txtSafe");

    FakeSalaryPanel core(t.Find<QComboBox>("CmbPoint")->currentText().toStdString());
    core.income.SetText(income.toStdString());
    core.safe.SetText(safe.toStdString());
    const bool taxed = core.Actions().Calculate();
    auto q = [](const std::string& text) { return QString::fromStdString(text); };
    const QStringList shown = {q(core.income.Text()),  q(core.safe.Text()), q(core.taxableIncome),
                               q(core.rate),           q(core.deduct),      q(core.tax.Text()),
                               q(core.afterTax.Text())};
    const QStringList texts = {t.Text("txtIncome"),  t.Text("txtSafe"),   t.Text("LblTaxableIncome"),
                               t.Text("LblRate"),    t.Text("LblDeduct"), t.Text("TxtTax"),
                               t.Text("TxtAfterTax")};
    QCOMPARE(texts, shown);
    QCOMPARE(QStringList({t.Text("lblCalc1"), t.Text("lblCalc2"), t.Text("lblCalc3")}),
             QStringList({q(core.lines[0]), q(core.lines[1]), q(core.lines[2])}));
    for (const char* label : MessageLabels)
        QCOMPARE(t.Text(label), QString());
    QCOMPARE(t.FocusName(), taxed ? QStringLiteral("txtIncome") : QStringLiteral("txtSafe"));
    if (taxed)
        QVERIFY(t.WholeTextSelected("txtIncome"));
    QCOMPARE(t.Find<QComboBox>("CmbPoint")->currentIndex(), point);
}

void FrmSalaryTest::resultLabelsAreSizedToTheirText()
{
    TPanelUnderTest t;
    t.Type("txtIncome", "10000");
    t.Enter("txtIncome");
    for (const char* name :
         {"LblTaxableIncome", "LblRate", "LblDeduct", "lblCalc1", "lblCalc2", "lblCalc3"}) {
        const auto* label = t.Find<QLabel>(name);
        const int advance = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(qAbs(label->width() - advance) <= 2, name);
    }
    // A long line is not cut off at the design width of its label.
    QVERIFY(t.Find<QLabel>("lblCalc3")->width() > 20);
    t.Type("txtIncome", "");
    t.Enter("txtIncome");
    const auto* message = t.Find<QLabel>("lblMsg_1");
    QCOMPARE(message->text(), Invalid);
    QVERIFY(message->width() >= message->fontMetrics().horizontalAdvance(Invalid));
}

// clang-format off
void FrmSalaryTest::enterCalculatesOnlyInTheTwoEntryFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("calculates");
    QTest::newRow("Return in txtIncome") << "txtIncome" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter in txtIncome") << "txtIncome" << int(Qt::Key_Enter) << true;
    QTest::newRow("Return in txtSafe") << "txtSafe" << int(Qt::Key_Return) << true;
    QTest::newRow("Return in TxtTax") << "TxtTax" << int(Qt::Key_Return) << false;
    QTest::newRow("Return in TxtAfterTax") << "TxtAfterTax" << int(Qt::Key_Return) << false;
    QTest::newRow("Escape in txtIncome") << "txtIncome" << int(Qt::Key_Escape) << false;
    QTest::newRow("Space in txtSafe") << "txtSafe" << int(Qt::Key_Space) << false;
}
// clang-format on

void FrmSalaryTest::enterCalculatesOnlyInTheTwoEntryFields()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(bool, calculates);
    TPanelUnderTest t;
    t.Type("txtIncome", "10000");
    t.Type("txtSafe", "1000");
    QLineEdit* edit = t.Edit(qPrintable(field));
    QSignalSpy reachedTheField(edit, &QLineEdit::returnPressed);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(t.Text("TxtTax"), calculates ? QStringLiteral("545.00") : QString());
    QCOMPARE(t.Text("LblTaxableIncome"), calculates ? QStringLiteral("5500.00") : QStringLiteral("0.00"));
    // The key goes on to the field as usual.
    const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
    QCOMPARE(reachedTheField.count(), isEnter ? 1 : 0);
}

// A calculation of 10000 less 1000 first fills the tax fields with 545.00 and
// 8455.00; then the row types over the fields it names and starts an action.
// clang-format off
void FrmSalaryTest::failedReadingShowsOneMessage_data()
{
    QTest::addColumn<QString>("action");     // Enter in a field, or a button
    QTest::addColumn<QStringList>("typed");  // txtIncome, txtSafe, TxtTax, TxtAfterTax; null keeps
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<double>("income");  // FIncome afterwards
    const QString keep;
    QTest::newRow("empty salary: insurance is not read") << "txtIncome" << QStringList{"", "abc", keep, keep} << "lblMsg_1" << "txtIncome" << QStringList{"", "abc", "545.00", "8455.00"} << 10000.0;
    QTest::newRow("letters in the salary, by the Calculate button") << "BtnCalc" << QStringList{"12a", keep, keep, keep} << "lblMsg_1" << "txtIncome" << QStringList{"12a", "1000", "545.00", "8455.00"} << 10000.0;
    QTest::newRow("salary beyond the double range") << "txtIncome" << QStringList{"1e400", keep, keep, keep} << "lblMsg_1" << "txtIncome" << QStringList{"1e400", "1000", "545.00", "8455.00"} << 10000.0;
    QTest::newRow("negative insurance after a salary that reads") << "txtSafe" << QStringList{"20000.10", "-1", keep, keep} << "lblMsg_2" << "txtSafe" << QStringList{"20000.1", "-1", "545.00", "8455.00"} << 20000.1;
    QTest::newRow("reverse from tax: bad insurance is read first") << "BtnAntiTax" << QStringList{keep, "x", "", keep} << "lblMsg_2" << "txtSafe" << QStringList{"10000", "x", "", "8455.00"} << 10000.0;
    QTest::newRow("reverse from tax: empty tax") << "BtnAntiTax" << QStringList{keep, "", "", keep} << "lblMsg_3" << "TxtTax" << QStringList{"10000", "0", "", "8455.00"} << 10000.0;
    QTest::newRow("reverse from tax: negative tax") << "BtnAntiTax" << QStringList{keep, "200", "-5", keep} << "lblMsg_3" << "TxtTax" << QStringList{"10000", "200", "-5", "8455.00"} << 10000.0;
    QTest::newRow("reverse from after tax: after tax is read first") << "BtnAntiAfterTax" << QStringList{keep, "x", keep, ""} << "lblMsg_4" << "TxtAfterTax" << QStringList{"10000", "x", "545.00", ""} << 10000.0;
    QTest::newRow("reverse from after tax: bad insurance") << "BtnAntiAfterTax" << QStringList{keep, "1,5", keep, "5000.00"} << "lblMsg_2" << "txtSafe" << QStringList{"10000", "1,5", "545.00", "5000"} << 10000.0;
    // A salary that no field takes (above 10^12) is reported on the reverse's input.
    QTest::newRow("reverse from a tax whose salary is too large") << "BtnAntiTax" << QStringList{keep, "", "4.5e11", keep} << "lblMsg_3" << "TxtTax" << QStringList{"10000", "0", "450000000000", "8455.00"} << 10000.0;
    QTest::newRow("reverse from an after tax whose salary is too large") << "BtnAntiAfterTax" << QStringList{keep, "", keep, "6e11"} << "lblMsg_4" << "TxtAfterTax" << QStringList{"10000", "0", "545.00", "600000000000"} << 10000.0;
    QTest::newRow("tax above the largest amount") << "BtnAntiTax" << QStringList{keep, "", "1e308", keep} << "lblMsg_3" << "TxtTax" << QStringList{"10000", "0", "1e308", "8455.00"} << 10000.0;
}
// clang-format on

void FrmSalaryTest::failedReadingShowsOneMessage()
{
    QFETCH(QString, action);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, failing);
    QFETCH(QStringList, shown);
    QFETCH(double, income);
    TPanelUnderTest t;
    t.Desktop.TodayDate = DayAfterReminder();  // a reminder would show
    QVERIFY(QTest::qWaitForWindowActive(&t.Window));
    t.Type("txtIncome", "10000");
    t.Type("txtSafe", "1000");
    t.Enter("txtSafe");
    t.Desktop.Calls.clear();
    const char* const fields[] = {"txtIncome", "txtSafe", "TxtTax", "TxtAfterTax"};
    for (int i = 0; i < 4; ++i)
        if (!typed[i].isNull())
            t.Type(fields[i], typed[i]);
    if (action.startsWith("Btn"))
        t.Click(qPrintable(action));
    else
        t.Enter(qPrintable(action));

    for (const char* label : MessageLabels)
        QCOMPARE(t.Text(label), label == message ? Invalid : QString());
    QCOMPARE(QStringList({t.Text("txtIncome"), t.Text("txtSafe"), t.Text("TxtTax"), t.Text("TxtAfterTax")}),
             shown);
    QCOMPARE(t.Text("LblTaxableIncome"), QStringLiteral("0.00"));
    QCOMPARE(t.Text("LblRate"), QStringLiteral("0.00%"));
    QCOMPARE(t.Text("LblDeduct"), QStringLiteral("0.00"));
    for (const char* line : {"lblCalc1", "lblCalc2", "lblCalc3"})
        QCOMPARE(t.Text(line), QString());
    QCOMPARE(t.FocusName(), failing);
    QVERIFY(t.WholeTextSelected(qPrintable(failing)));
    QCOMPARE(t.Panel->Calculation().FIncome, income);
    QCOMPARE(t.Desktop.Calls, QStringList());
}

void FrmSalaryTest::resetEmptiesTheFieldsButKeepsTheState()
{
    TPanelUnderTest t;
    QVERIFY(QTest::qWaitForWindowActive(&t.Window));
    t.ChoosePoint(1);
    t.Type("txtIncome", "10000");
    t.Type("txtSafe", "1000");
    t.Enter("txtSafe");
    t.Type("TxtAfterTax", "");
    t.Click("BtnAntiAfterTax");  // leaves a message in lblMsg_4
    t.Click("BtnReset");
    for (const char* field : {"txtIncome", "txtSafe", "TxtTax", "TxtAfterTax"})
        QCOMPARE(t.Text(field), QString());
    QCOMPARE(t.Find<QComboBox>("CmbPoint")->currentText(), QStringLiteral("3500"));
    QCOMPARE(t.Text("LblTaxableIncome"), QStringLiteral("0.00"));
    QCOMPARE(t.Text("LblRate"), QStringLiteral("0.00%"));
    QCOMPARE(t.Text("LblDeduct"), QStringLiteral("0.00"));
    for (const char* label :
         {"lblMsg_1", "lblMsg_2", "lblMsg_3", "lblMsg_4", "lblCalc1", "lblCalc2", "lblCalc3"})
        QCOMPARE(t.Text(label), QString());
    QCOMPARE(t.FocusName(), QStringLiteral("txtIncome"));
    QCOMPARE(t.Panel->Calculation().FIncome, 10000.0);
    QCOMPARE(t.Panel->Calculation().FPoint, 4800.0);
    QCOMPARE(t.Panel->Calculation().FTax, 315.0);
}

// The reverse's input is typed, its button clicked; the pre-tax salary found
// is then calculated forward, which fills every text again. The salary found
// is each row's point, worked by hand (tax 1 at 3 % is 33.33 taxable); the
// other texts come from the core pressing the same button (FakeSalaryPanel),
// whose figures calc_tests check.
// clang-format off
void FrmSalaryTest::reverseCalculatesForwardFromThePreTaxSalary_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("safe");
    QTest::addColumn<QString>("amount");  // typed into TxtTax or TxtAfterTax
    QTest::addColumn<QString>("income");  // the salary found, as txtIncome shows it
    QTest::addColumn<bool>("taxed");
    QTest::newRow("tax 1 gives 3533.33") << "BtnAntiTax" << 0 << "" << "1" << "3533.33" << true;
    QTest::newRow("tax 45 at the top of the first bracket") << "BtnAntiTax" << 0 << "" << "45" << "5000" << true;
    QTest::newRow("tax 45.01 in the second bracket") << "BtnAntiTax" << 0 << "" << "45.01" << "5000.1" << true;
    QTest::newRow("tax 545 with insurance 1000") << "BtnAntiTax" << 0 << "1000" << "545" << "10000" << true;
    QTest::newRow("tax 0 gives the threshold, untaxed") << "BtnAntiTax" << 0 << "" << "0" << "3500" << false;
    QTest::newRow("after tax 8455 with insurance 1000") << "BtnAntiAfterTax" << 0 << "1000" << "8455" << "10000" << true;
    QTest::newRow("after tax 5000.01 gives 5050.01") << "BtnAntiAfterTax" << 0 << "" << "5000.01" << "5050.01" << true;
    QTest::newRow("after tax 30755.01 gives 38500.01") << "BtnAntiAfterTax" << 0 << "" << "30755.01" << "38500.01" << true;
    QTest::newRow("after tax 44755 gives 58500") << "BtnAntiAfterTax" << 0 << "" << "44755" << "58500" << true;
    QTest::newRow("after tax equal to the threshold 3500") << "BtnAntiAfterTax" << 0 << "" << "3500" << "3500" << false;
    QTest::newRow("after tax equal to the threshold 4800 with insurance 200") << "BtnAntiAfterTax" << 1 << "200" << "4800" << "5000" << false;
    QTest::newRow("after tax 3000 below the threshold with insurance 500") << "BtnAntiAfterTax" << 0 << "500" << "3000" << "3500" << false;
}
// clang-format on

void FrmSalaryTest::reverseCalculatesForwardFromThePreTaxSalary()
{
    QFETCH(QString, button);
    QFETCH(int, point);
    QFETCH(QString, safe);
    QFETCH(QString, amount);
    QFETCH(QString, income);
    QFETCH(bool, taxed);
    TPanelUnderTest t;
    QVERIFY(QTest::qWaitForWindowActive(&t.Window));
    const bool fromTax = button == "BtnAntiTax";
    const char* input = fromTax ? "TxtTax" : "TxtAfterTax";
    t.ChoosePoint(point);
    t.Type("txtIncome", "123");  // overwritten by the salary found
    t.Type("txtSafe", safe);
    t.Type(input, amount);
    t.Click(qPrintable(button));

    FakeSalaryPanel core(t.Find<QComboBox>("CmbPoint")->currentText().toStdString());
    core.income.SetText("123");
    core.safe.SetText(safe.toStdString());
    (fromTax ? core.tax : core.afterTax).SetText(amount.toStdString());
    if (fromTax)
        core.Actions().ReverseFromTax();
    else
        core.Actions().ReverseFromAfterTax();
    auto q = [](const std::string& text) { return QString::fromStdString(text); };
    const QStringList shown = {
        q(core.income.Text()), q(core.safe.Text()), q(core.taxableIncome),   q(core.rate),
        q(core.deduct),        q(core.tax.Text()),  q(core.afterTax.Text()), q(core.lines[0]),
        q(core.lines[1]),      q(core.lines[2])};
    const QStringList texts = {t.Text("txtIncome"),   t.Text("txtSafe"),   t.Text("LblTaxableIncome"),
                               t.Text("LblRate"),     t.Text("LblDeduct"), t.Text("TxtTax"),
                               t.Text("TxtAfterTax"), t.Text("lblCalc1"),  t.Text("lblCalc2"),
                               t.Text("lblCalc3")};
    QCOMPARE(texts, shown);
    QCOMPARE(t.Text("txtIncome"), income);
    for (const char* label : MessageLabels)
        QCOMPARE(t.Text(label), QString());
    // Calculate ends the reverse as it ends any calculation.
    QCOMPARE(t.FocusName(), taxed ? QStringLiteral("txtIncome") : QString(input));
    if (taxed)
        QVERIFY(t.WholeTextSelected("txtIncome"));
}

void FrmSalaryTest::switchingAwayAndBackKeepsTextsAndFocusesTheSalary()
{
    TPanelUnderTest t;
    QVERIFY(QTest::qWaitForWindowActive(&t.Window));
    t.ChoosePoint(1);
    t.Type("txtIncome", "10000");
    t.Type("txtSafe", "");
    t.Enter("txtSafe");
    t.Type("TxtAfterTax", "");
    t.Click("BtnAntiAfterTax");  // a message, and the focus in TxtAfterTax
    const QStringList before = t.Snapshot();
    QCOMPARE(t.FocusName(), QStringLiteral("TxtAfterTax"));

    t.ShowBonusHost();
    QCOMPARE(t.FocusName(), QStringLiteral("txtBonus"));
    QCOMPARE(t.Snapshot(), before);

    t.ShowSalaryHost();
    QCOMPARE(t.Snapshot(), before);
    QCOMPARE(t.FocusName(), QStringLiteral("txtIncome"));

    // Hiding and showing the panel itself does the same.
    t.Edit("txtSafe")->setFocus();
    t.Panel->hide();
    t.Panel->show();
    QCOMPARE(t.Snapshot(), before);
    QCOMPARE(t.FocusName(), QStringLiteral("txtIncome"));
}

// The button is pressed and released through the window over a panel with a
// salary typed and every other field empty: a left click runs the button's
// handler, which changes some text; a right click runs nothing.
// clang-format off
void FrmSalaryTest::buttonsShowTheirPressedLook_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mouse");
    QTest::addColumn<int>("pressedLook");
    QTest::addColumn<int>("restingLook");
    const int left = Qt::LeftButton;
    const int right = Qt::RightButton;
    QTest::newRow("BtnCalc left") << "BtnCalc" << left << 1 << 0;
    QTest::newRow("BtnCalc right") << "BtnCalc" << right << 1 << 0;
    QTest::newRow("BtnReset left") << "BtnReset" << left << 3 << 2;
    QTest::newRow("BtnReset right") << "BtnReset" << right << 3 << 2;
    QTest::newRow("BtnAntiTax left") << "BtnAntiTax" << left << 5 << 4;
    QTest::newRow("BtnAntiTax right") << "BtnAntiTax" << right << 5 << 4;
    QTest::newRow("BtnAntiAfterTax left") << "BtnAntiAfterTax" << left << 5 << 4;
    QTest::newRow("BtnAntiAfterTax right") << "BtnAntiAfterTax" << right << 5 << 4;
}
// clang-format on

void FrmSalaryTest::buttonsShowTheirPressedLook()
{
    QFETCH(QString, button);
    QFETCH(int, mouse);
    QFETCH(int, pressedLook);
    QFETCH(int, restingLook);
    TPanelUnderTest t;
    QVERIFY(QTest::qWaitForWindowActive(&t.Window));
    t.Type("txtIncome", "10000");
    const QStringList before = t.Snapshot();
    auto* control = t.Find<TPictureButton>(qPrintable(button));
    const auto mouseButton = Qt::MouseButton(mouse);

    t.Press(qPrintable(button), mouseButton);
    QCOMPARE(ShownPicture(control), ButtonLook(pressedLook));
    QCOMPARE(t.Snapshot(), before);  // nothing runs on the press
    t.Release(qPrintable(button), mouseButton);
    QCOMPARE(ShownPicture(control), ButtonLook(restingLook));
    QCOMPARE(control->size(), QSize(75, 29));
    if (mouseButton == Qt::LeftButton)
        QVERIFY(t.Snapshot() != before);
    else
        QCOMPARE(t.Snapshot(), before);
}

// Everything read or shown follows the separator, the zeros of no tax due
// and of the cleared labels too.
// clang-format off
void FrmSalaryTest::commaSeparatorReadsAndWritesCommas_data()
{
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("safe");
    // txtIncome, txtSafe, taxable, rate, tax, after tax, line 1
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("message");
    QTest::newRow("1,5 reads as one and a half") << "1,5" << "" << QStringList{"1,5", "0", "0,00", "0,00%", "0,00", "1,50", "= 1,50 － 0,00 － 3500 = -3498,50 (无需缴税) "} << "";
    QTest::newRow("taxed amounts with commas") << "10000,50" << "1000,25" << QStringList{"10000,5", "1000,25", "5500,25", "20 %", "545,05", "8455,20", "= 10000,50 － 1000,25 － 3500 = 5500,25"} << "";
    QTest::newRow("a full stop is no separator then") << "1.5" << "" << QStringList{"1.5", "", "0,00", "0,00%", "", "", ""} << "lblMsg_1";
}
// clang-format on

void FrmSalaryTest::commaSeparatorReadsAndWritesCommas()
{
    QFETCH(QString, income);
    QFETCH(QString, safe);
    QFETCH(QStringList, shown);
    QFETCH(QString, message);
    TPanelUnderTest t;
    SetDecimalSeparator(",");
    t.Type("txtIncome", income);
    t.Type("txtSafe", safe);
    t.Enter("txtIncome");
    QCOMPARE(QStringList({t.Text("txtIncome"), t.Text("txtSafe"), t.Text("LblTaxableIncome"),
                          t.Text("LblRate"), t.Text("TxtTax"), t.Text("TxtAfterTax"), t.Text("lblCalc1")}),
             shown);
    for (const char* label : MessageLabels)
        QCOMPARE(t.Text(label), label == message ? Invalid : QString());
}

void FrmSalaryTest::separatorFollowsTheSystemLocale()
{
    const QString system = QLocale::system().decimalPoint();
    RecordingDesktop desktop;
    QWidget owner;
    // Start-up takes the system's separator; building a panel leaves it alone.
    SetDecimalSeparator("x");
    FollowSystemDecimalSeparator();
    QCOMPARE(QString::fromStdString(DecimalSeparator()), system);
    SetDecimalSeparator("x");
    auto* panel = new TFrmSalary(&owner, desktop);
    QCOMPARE(QString::fromStdString(DecimalSeparator()), QStringLiteral("x"));
    // A change announced to the application or to a widget is taken again.
    SetDecimalSeparator("x");
    QEvent toApplication(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &toApplication);
    QCOMPARE(QString::fromStdString(DecimalSeparator()), system);
    SetDecimalSeparator("x");
    QEvent toWidget(QEvent::LocaleChange);
    QCoreApplication::sendEvent(panel, &toWidget);
    QCOMPARE(QString::fromStdString(DecimalSeparator()), system);
    SetDecimalSeparator(".");
}

QTEST_MAIN(FrmSalaryTest)
#include "FrmSalaryTest.moc"
