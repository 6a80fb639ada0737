// SPDX-License-Identifier: GPL-3.0-or-later
// The year-end bonus panel, driven as a user drives it: keys typed into its
// fields, Enter, and mouse presses on its picture buttons through the window.
// Expected figures are worked out by hand from the tax table, or, where a test
// is about the wiring, come from the core pressing the same keys.
#include "UControlBuilder.h"
#include "UFrmMain.h"
#include "OffscreenPlatform.h"
#include "FakePanels.h"
#include "PanelDriver.h"
#include "UAmountField.h"
#include "UFrmBonus.h"
#include "UImage.h"
#include "UPictureButton.h"
#include "USkin.h"
#include "UNumberText.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace quorvane;

namespace {

using TTexts = QMap<QString, QString>;

const QString Message = QString::fromUtf8(InvalidAmountMessage);

// The main window's arrangement in small: a shown window with a host area,
// and the panel created with the window as owner and then put in the host.
struct TPanelUnderTest : test::TPanelDriver {
    TPanelUnderTest() : Window(std::make_unique<QWidget>())
    {
        Window->resize(MainWindowSize);
        Host = new QWidget(Window.get());
        Host->setGeometry(BoxRect(HostArea));
        Window->show();
        Window->activateWindow();
        Ready = QTest::qWaitForWindowActive(Window.get());
        Panel = new TFrmBonus(Window.get());
        Panel->setParent(Host);
        Panel->setGeometry(Host->rect());
        Panel->show();
        Drive(Window.get(), Panel);
    }

    std::unique_ptr<QWidget> Window;
    QWidget* Host = nullptr;
    TFrmBonus* Panel = nullptr;
    bool Ready = false;
};

// Image `index` of the buttons' image list, drawn the way a picture swap draws it.
QImage ButtonLook(int index)
{
    static TImageList list = SkinImageList(PanelButtonList);
    QImage bitmap(75, 29, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    list.Draw(bitmap, index);
    return bitmap.convertToFormat(QImage::Format_RGB32);
}

QImage Shown(TPictureButton* button)
{
    return button->Picture().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class FrmBonusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void newPanelShowsZeroResultsWithFocusInBonusField();
    void rateTableShowsItsPictureUnscaled();
    void tabVisitsOnlyTheThreeFields();
    void calculateShowsEveryText_data();
    void calculateShowsEveryText();
    void refusedBonusResetsResultsButKeepsFields_data();
    void refusedBonusResetsResultsButKeepsFields();
    void refusedReverseChangesNothingElse_data();
    void refusedReverseChangesNothingElse();
    void bothMessagesStandUntilAReverseSucceeds();
    void reverseFillsBonusAndRecalculates_data();
    void reverseFillsBonusAndRecalculates();
    void resetEmptiesEverythingButKeepsState();
    void hidingAndShowingKeepsTextsAndFocusesBonusField();
    void buttonsShowPressedLooks_data();
    void buttonsShowPressedLooks();
    void taxFieldIsNeverRead();
    void resetTextsFollowTheCommaSeparator();
    void warningLineNamesTheDeadZone_data();
    void warningLineNamesTheDeadZone();
    void warningLineGoesWithResetAndRefusedBonus();
    void warningLineFitsOnOneLineInRed();
};

void FrmBonusTest::initTestCase()
{
    SetDecimalSeparator(".");
}

void FrmBonusTest::newPanelShowsZeroResultsWithFocusInBonusField()
{
    TPanelUnderTest ui;
    QVERIFY(ui.Ready);
    const TTexts texts = ui.AllTexts();
    for (const char* field : {"txtIncome", "txtTax", "TxtIncomeTaxed"})
        QCOMPARE(texts[field], QString());
    QCOMPARE(texts["LblAverage"], QStringLiteral("0.00"));
    QCOMPARE(texts["LblRate"], QStringLiteral("0.00%"));
    QCOMPARE(texts["LblDeduct"], QStringLiteral("0.00"));
    for (const char* blank : {"LblMsg_1", "LblMsg_2", "lblCalc1", "lblCalc2", "lblWarn"})
        QCOMPARE(texts[blank], QString());
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    QCOMPARE(ui.Panel->Calculation().FIncome, 0.0);
    QCOMPARE(ui.Panel->Calculation().FIncomeTaxed, 0.0);
}

// The 435 x 219 picture, unscaled, cut off at the control's right and bottom.
void FrmBonusTest::rateTableShowsItsPictureUnscaled()
{
    TPanelUnderTest ui;
    auto* table = ui.Find<TImage>("Image4");
    const QImage picture = SkinPicture(QStringLiteral("taxtable.jpg"));
    QCOMPARE(picture.size(), QSize(435, 219));
    QCOMPARE(table->grab().toImage().convertToFormat(QImage::Format_RGB32),
             picture.copy(0, 0, 434, 217).convertToFormat(QImage::Format_RGB32));
}

void FrmBonusTest::tabVisitsOnlyTheThreeFields()
{
    TPanelUnderTest ui;
    // Result labels take the focus from a click, to select and copy their
    // text, but never from Tab.
    QStringList focusable;
    for (const QWidget* control : ui.Panel->findChildren<QWidget*>())
        if (control->focusPolicy() & Qt::TabFocus)
            focusable << control->objectName();
    focusable.sort();
    QCOMPARE(focusable, (QStringList{"TxtIncomeTaxed", "txtIncome", "txtTax"}));

    QStringList visited{ui.FocusName()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << ui.FocusName();
    }
    QCOMPARE(visited, (QStringList{"txtIncome", "txtTax", "TxtIncomeTaxed", "txtIncome"}));
}

// The texts come from the core pressing the same keys (FakeBonusPanel): the
// numbers are the calculation's, checked in calc_tests; here the wiring.
// clang-format off
void FrmBonusTest::calculateShowsEveryText_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::newRow("24000 by Enter: 10 % less 105") << "enter" << "24000";
    QTest::newRow("18000.00 by click: average on the 1500 bound stays at 3 %") << "click" << "18000.00";
    QTest::newRow("18012 by keypad Enter: average 1501 is 10 %") << "keypad" << "18012";
    QTest::newRow("960000 by Enter: average on the 80000 bound stays at 35 %") << "enter" << "960000";
    QTest::newRow("960012 by click: average 80001 is 45 % less 13505") << "click" << "960012";
    QTest::newRow("0 by Enter: 3 % with both lines empty") << "enter" << "0";
}
// clang-format on

void FrmBonusTest::calculateShowsEveryText()
{
    QFETCH(QString, how);
    QFETCH(QString, typed);
    TPanelUnderTest ui;
    ui.Type("txtIncome", typed);
    ui.Edit("TxtIncomeTaxed")->setFocus();  // Calculate takes the focus back
    if (how == "click")
        ui.Click("BtnCalc");
    else
        ui.Enter("txtIncome", how == "keypad" ? Qt::Key_Enter : Qt::Key_Return);

    test::FakeBonusPanel core;
    core.income.SetText(typed.toStdString());
    QVERIFY(core.Actions().Calculate());
    auto q = [](const std::string& text) { return QString::fromStdString(text); };
    const TTexts texts = ui.AllTexts();
    QCOMPARE(texts["txtIncome"], q(core.income.Text()));
    QCOMPARE(texts["LblAverage"], q(core.average));
    QCOMPARE(texts["LblRate"], q(core.rate));
    QCOMPARE(texts["LblDeduct"], q(core.deduct));
    QCOMPARE(texts["txtTax"], q(core.tax.Text()));
    QCOMPARE(texts["TxtIncomeTaxed"], q(core.afterTax.Text()));
    QCOMPARE(texts["lblCalc1"], q(core.lines[0]));
    QCOMPARE(texts["lblCalc2"], q(core.lines[1]));
    QCOMPARE(texts["LblMsg_1"], QString());
    QCOMPARE(texts["LblMsg_2"], QString());
    for (const char* label : {"LblAverage", "LblRate", "LblDeduct", "lblCalc1", "lblCalc2"})
        QVERIFY2(ui.SizedToText(label), label);
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    QVERIFY(ui.WholeTextSelected("txtIncome"));
}

// clang-format off
void FrmBonusTest::refusedBonusResetsResultsButKeepsFields_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty bonus field") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("negative bonus") << "-1";
}
// clang-format on

void FrmBonusTest::refusedBonusResetsResultsButKeepsFields()
{
    QFETCH(QString, typed);
    TPanelUnderTest ui;
    ui.Type("txtIncome", "24000");
    ui.Enter("txtIncome");
    ui.Type("txtIncome", typed);
    ui.Edit("TxtIncomeTaxed")->setFocus();
    ui.Enter("txtIncome");

    const TTexts texts = ui.AllTexts();
    QCOMPARE(texts["LblMsg_1"], Message);
    QVERIFY(ui.SizedToText("LblMsg_1"));
    QCOMPARE(texts["LblMsg_2"], QString());
    QCOMPARE(texts["LblAverage"], QStringLiteral("0.00"));
    QCOMPARE(texts["LblRate"], QStringLiteral("0.00%"));
    QCOMPARE(texts["LblDeduct"], QStringLiteral("0.00"));
    QCOMPARE(texts["lblCalc1"], QString());
    QCOMPARE(texts["lblCalc2"], QString());
    QCOMPARE(texts["txtIncome"], typed);
    QCOMPARE(texts["txtTax"], QStringLiteral("2295.00"));
    QCOMPARE(texts["TxtIncomeTaxed"], QStringLiteral("21705.00"));
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    QVERIFY(ui.WholeTextSelected("txtIncome"));
    QCOMPARE(ui.Panel->Calculation().FIncome, 24000.0);
    QCOMPARE(ui.Panel->Calculation().FTax, 2295.0);
}

// clang-format off
void FrmBonusTest::refusedReverseChangesNothingElse_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty after-tax field by Enter") << "enter" << "";
    QTest::newRow("letters by click") << "click" << "12a";
    QTest::newRow("negative amount by click") << "click" << "-0.01";
    // Its bonus, (1e308 - 13505) / 0.55, lies beyond the largest double.
    QTest::newRow("after-tax 1e308 whose bonus overflows, by Enter") << "enter" << "1e308";
    QTest::newRow("after-tax 1e308 whose bonus overflows, by click") << "click" << "1e308";
}
// clang-format on

void FrmBonusTest::refusedReverseChangesNothingElse()
{
    QFETCH(QString, how);
    QFETCH(QString, typed);
    TPanelUnderTest ui;
    ui.Type("txtIncome", "24000");
    ui.Enter("txtIncome");
    ui.Type("TxtIncomeTaxed", typed);
    TTexts expected = ui.AllTexts();
    ui.Edit("txtIncome")->setFocus();
    if (how == "click")
        ui.Click("BtnAnti");
    else
        ui.Enter("TxtIncomeTaxed");

    expected["LblMsg_2"] = Message;
    QCOMPARE(ui.AllTexts(), expected);
    QVERIFY(ui.SizedToText("LblMsg_2"));
    QCOMPARE(ui.FocusName(), QStringLiteral("TxtIncomeTaxed"));
    QVERIFY(ui.WholeTextSelected("TxtIncomeTaxed"));
    QCOMPARE(ui.Panel->Calculation().FIncome, 24000.0);
    QCOMPARE(ui.Panel->Calculation().FIncomeTaxed, 21705.0);
}

void FrmBonusTest::bothMessagesStandUntilAReverseSucceeds()
{
    TPanelUnderTest ui;
    ui.Type("txtIncome", "");
    ui.Enter("txtIncome");
    ui.Type("TxtIncomeTaxed", "");
    ui.Enter("TxtIncomeTaxed");
    QCOMPARE(ui.Text("LblMsg_1"), Message);
    QCOMPARE(ui.Text("LblMsg_2"), Message);

    ui.Type("TxtIncomeTaxed", "20000");
    ui.Enter("TxtIncomeTaxed");
    QCOMPARE(ui.Text("LblMsg_1"), QString());
    QCOMPARE(ui.Text("LblMsg_2"), QString());
    QCOMPARE(ui.Text("txtIncome"), QStringLiteral("22105.56"));
    QCOMPARE(ui.Text("TxtIncomeTaxed"), QStringLiteral("20000.00"));
}

// The bonus found leaves exactly the typed after-tax amount in the forward
// pass, to the cent: for 49000 the 10 % row would need a bonus of 54327.78,
// whose average is above 4500, so the bonus is the 20 % one: 48445 / 0.8.
// The bonus and the after-tax amount are each row's point; the other texts
// come from the core pressing the same keys (FakeBonusPanel).
// clang-format off
void FrmBonusTest::reverseFillsBonusAndRecalculates_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("afterTax");
    QTest::newRow("49000 by Enter: 20 % row, back to the cent") << "enter" << "49000" << "60556.25" << "49000.00";
    QTest::newRow("20000 by click: 10 % row") << "click" << "20000" << "22105.56" << "20000.00";
    QTest::newRow("17460 by Enter: on the 3 % bound, bonus read back as 18000") << "enter" << "17460" << "18000" << "17460.00";
    QTest::newRow("400000 by click: 30 % row less 2755") << "click" << "400000" << "567492.86" << "400000.00";
    QTest::newRow("0 by Enter: a zero bonus") << "enter" << "0" << "0" << "0.00";
}
// clang-format on

void FrmBonusTest::reverseFillsBonusAndRecalculates()
{
    QFETCH(QString, how);
    QFETCH(QString, typed);
    TPanelUnderTest ui;
    ui.Type("txtIncome", "");
    ui.Enter("txtIncome");  // a message the reverse clears
    ui.Type("TxtIncomeTaxed", typed);
    if (how == "click")
        ui.Click("BtnAnti");
    else
        ui.Enter("TxtIncomeTaxed");

    test::FakeBonusPanel core;
    core.Actions().Calculate();
    core.afterTax.SetText(typed.toStdString());
    QVERIFY(core.Actions().Reverse());
    auto q = [](const std::string& text) { return QString::fromStdString(text); };
    const TTexts texts = ui.AllTexts();
    QTEST(texts["txtIncome"], "bonus");
    QTEST(texts["TxtIncomeTaxed"], "afterTax");
    QCOMPARE(texts["txtIncome"], q(core.income.Text()));
    QCOMPARE(texts["LblAverage"], q(core.average));
    QCOMPARE(texts["LblRate"], q(core.rate));
    QCOMPARE(texts["LblDeduct"], q(core.deduct));
    QCOMPARE(texts["txtTax"], q(core.tax.Text()));
    QCOMPARE(texts["TxtIncomeTaxed"], q(core.afterTax.Text()));
    QCOMPARE(texts["lblCalc1"], q(core.lines[0]));
    QCOMPARE(texts["lblCalc2"], q(core.lines[1]));
    QCOMPARE(texts["lblWarn"], q(core.warning));
    QCOMPARE(texts["LblMsg_1"], QString());
    QCOMPARE(texts["LblMsg_2"], QString());
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    QVERIFY(ui.WholeTextSelected("txtIncome"));
}

void FrmBonusTest::resetEmptiesEverythingButKeepsState()
{
    TPanelUnderTest ui;
    ui.Type("txtIncome", "24000");
    ui.Enter("txtIncome");
    ui.Type("TxtIncomeTaxed", "x");
    ui.Enter("TxtIncomeTaxed");
    QCOMPARE(ui.Text("LblMsg_2"), Message);

    ui.Click("BtnReset");
    const TTexts texts = ui.AllTexts();
    for (const char* field : {"txtIncome", "txtTax", "TxtIncomeTaxed"})
        QCOMPARE(texts[field], QString());
    QCOMPARE(texts["LblAverage"], QStringLiteral("0.00"));
    QCOMPARE(texts["LblRate"], QStringLiteral("0.00%"));
    QCOMPARE(texts["LblDeduct"], QStringLiteral("0.00"));
    for (const char* blank : {"LblMsg_1", "LblMsg_2", "lblCalc1", "lblCalc2"})
        QCOMPARE(texts[blank], QString());
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    QCOMPARE(ui.Panel->Calculation().FIncome, 24000.0);
    QCOMPARE(ui.Panel->Calculation().FRate, 0.10);
    QCOMPARE(ui.Panel->Calculation().FTax, 2295.0);
    QCOMPARE(ui.Panel->Calculation().FIncomeTaxed, 21705.0);
}

void FrmBonusTest::hidingAndShowingKeepsTextsAndFocusesBonusField()
{
    TPanelUnderTest ui;
    ui.Type("txtIncome", "24000");
    ui.Enter("txtIncome");
    ui.Type("TxtIncomeTaxed", "-5");
    ui.Enter("TxtIncomeTaxed");
    const TTexts before = ui.AllTexts();
    QCOMPARE(ui.FocusName(), QStringLiteral("TxtIncomeTaxed"));

    ui.Host->hide();
    QCOMPARE(ui.AllTexts(), before);
    ui.Host->show();
    QCOMPARE(ui.AllTexts(), before);
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
}

// Right and left presses swap the looks alike; only a left click acts, and
// it acts while the pressed look is on.
// clang-format off
void FrmBonusTest::buttonsShowPressedLooks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::MouseButton>("mouse");
    QTest::addColumn<int>("pressedLook");
    QTest::addColumn<int>("restingLook");
    QTest::addColumn<bool>("acts");
    QTest::newRow("Calculate, left") << "BtnCalc" << Qt::LeftButton << 1 << 0 << true;
    QTest::newRow("Calculate, right") << "BtnCalc" << Qt::RightButton << 1 << 0 << false;
    QTest::newRow("Reset, left") << "BtnReset" << Qt::LeftButton << 3 << 2 << true;
    QTest::newRow("Reset, right") << "BtnReset" << Qt::RightButton << 3 << 2 << false;
    QTest::newRow("Reverse, left") << "BtnAnti" << Qt::LeftButton << 5 << 4 << true;
    QTest::newRow("Reverse, right") << "BtnAnti" << Qt::RightButton << 5 << 4 << false;
}
// clang-format on

void FrmBonusTest::buttonsShowPressedLooks()
{
    QFETCH(QString, button);
    QFETCH(Qt::MouseButton, mouse);
    QFETCH(int, pressedLook);
    QFETCH(int, restingLook);
    QFETCH(bool, acts);
    TPanelUnderTest ui;
    const QByteArray name = button.toLatin1();
    TPictureButton* image = ui.Find<TPictureButton>(name.constData());
    QVERIFY(ButtonLook(pressedLook) != ButtonLook(restingLook));
    ui.Type("txtIncome", "24000");
    ui.Type("TxtIncomeTaxed", "20000");
    const TTexts before = ui.AllTexts();
    // What the button shows when its action first changes a field.
    QImage lookWhileActing;
    for (QLineEdit* field : ui.Panel->findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, [&] {
            if (lookWhileActing.isNull())
                lookWhileActing = Shown(image);
        });

    ui.Press(name.constData(), mouse);
    QCOMPARE(Shown(image), ButtonLook(pressedLook));
    ui.Release(name.constData(), mouse);
    QCOMPARE(Shown(image), ButtonLook(restingLook));

    QCOMPARE(ui.AllTexts() != before, acts);
    if (acts)
        QCOMPARE(lookWhileActing, ButtonLook(pressedLook));
}

void FrmBonusTest::taxFieldIsNeverRead()
{
    TPanelUnderTest ui;
    ui.Type("txtIncome", "24000");
    ui.Type("txtTax", "abc");
    const TTexts typed = ui.AllTexts();
    ui.Enter("txtTax");
    QCOMPARE(ui.AllTexts(), typed);
    QCOMPARE(ui.FocusName(), QStringLiteral("txtTax"));

    ui.Click("BtnCalc");
    QCOMPARE(ui.Text("txtTax"), QStringLiteral("2295.00"));
    QCOMPARE(ui.Text("LblMsg_1"), QString());
    QCOMPARE(ui.Text("LblMsg_2"), QString());
}

QTEST_MAIN(FrmBonusTest)
// With a comma as separator the zeros of a reset read as the salary panel's do.
void FrmBonusTest::resetTextsFollowTheCommaSeparator()
{
    TPanelUnderTest ui;
    SetDecimalSeparator(",");
    ui.Type("txtIncome", "24000,5");
    ui.Enter("txtIncome");
    QCOMPARE(ui.Text("txtTax"), QStringLiteral("2295,05"));
    ui.Click("BtnReset");
    const TTexts texts = ui.AllTexts();
    SetDecimalSeparator(".");
    QCOMPARE(texts["LblAverage"], QStringLiteral("0,00"));
    QCOMPARE(texts["LblRate"], QStringLiteral("0,00%"));
    QCOMPARE(texts["LblDeduct"], QStringLiteral("0,00"));
}

// The warning after each way a user gets a result: forward and reverse, with
// the full stop and with a comma. Amounts worked by hand: 18000.01 leaves
// 18000.01 − (1800.001 − 105) = 16305.01, 1154.99 below 18000's 17460.00;
// 19283.33 × 90 % + 105 = 17459.997 shows 17460.00 too.
// clang-format off
void FrmBonusTest::warningLineNamesTheDeadZone_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("field");  // the field typed into, then Enter
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    const QString zone18000 = QStringLiteral(
        "注意：奖金处于无效区间（18000.00 至 19283.33 之间），发 18000.00 元时税后反而多 1154.99 元");
    const QString other19283 =
        QStringLiteral("税前 19283.33 元也得到同样的税后收入，但多发的部分全部用于缴税");
    QTest::newRow("first cent of a zone") << "." << "txtIncome" << "18000.01" << zone18000;
    QTest::newRow("last cent of a zone") << "." << "txtIncome" << "19283.32" << QStringLiteral("注意：奖金处于无效区间（18000.00 至 19283.33 之间），发 18000.00 元时税后反而多 0.01 元");
    QTest::newRow("the bound itself") << "." << "txtIncome" << "18000" << QString();
    QTest::newRow("the zone's end") << "." << "txtIncome" << "19283.33" << QString();
    QTest::newRow("no zone near") << "." << "txtIncome" << "24000" << QString();
    QTest::newRow("reverse with two answers") << "." << "TxtIncomeTaxed" << "17460" << other19283;
    QTest::newRow("reverse with one answer") << "." << "TxtIncomeTaxed" << "20000" << QString();
    QTest::newRow("comma, forward") << "," << "txtIncome" << "18000,01" << QString(zone18000).replace(QLatin1Char('.'), QLatin1Char(','));
    QTest::newRow("comma, reverse") << "," << "TxtIncomeTaxed" << "17460" << QString(other19283).replace(QLatin1Char('.'), QLatin1Char(','));
}
// clang-format on

void FrmBonusTest::warningLineNamesTheDeadZone()
{
    QFETCH(QString, separator);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    SetDecimalSeparator(separator.toStdString());
    TPanelUnderTest ui;
    ui.Type(qPrintable(field), typed);
    ui.Enter(qPrintable(field));
    const QString shown = ui.Text("lblWarn");
    SetDecimalSeparator(".");
    QCOMPARE(shown, warning);
    // Read out like the other result lines: by the text it shows.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(ui.Find<QLabel>("lblWarn"));
    QVERIFY(spoken != nullptr);
    QCOMPARE(spoken->text(QAccessible::Name), warning);
}

// Every handler that clears the explanation lines clears the warning; a
// refused after-tax amount leaves both standing, as it leaves every result.
void FrmBonusTest::warningLineGoesWithResetAndRefusedBonus()
{
    TPanelUnderTest ui;
    const auto warnAgain = [&ui] {
        ui.Type("txtIncome", QStringLiteral("18000.01"));
        ui.Enter("txtIncome");
        QVERIFY(!ui.Text("lblWarn").isEmpty());
    };
    warnAgain();
    ui.Click("BtnReset");
    QCOMPARE(ui.Text("lblWarn"), QString());
    warnAgain();
    ui.Type("txtIncome", QStringLiteral("abc"));
    ui.Enter("txtIncome");
    QCOMPARE(ui.Text("LblMsg_1"), Message);
    QCOMPARE(ui.Text("lblWarn"), QString());
    warnAgain();
    ui.Type("TxtIncomeTaxed", QString());
    ui.Enter("TxtIncomeTaxed");
    QCOMPARE(ui.Text("LblMsg_2"), Message);
    QVERIFY(!ui.Text("lblWarn").isEmpty());
    QVERIFY(!ui.Text("lblCalc1").isEmpty());
    ui.Type("txtIncome", QStringLiteral("24000"));
    ui.Enter("txtIncome");
    QCOMPARE(ui.Text("lblWarn"), QString());
}

// The longest warning, with the widest figures of the top zone, stays inside
// the host's 913 × 425 on one line, clear of the controls, in the panel's red.
void FrmBonusTest::warningLineFitsOnOneLineInRed()
{
    TPanelUnderTest ui;
    ui.Type("txtIncome", QStringLiteral("960000.01"));
    ui.Enter("txtIncome");
    const QLabel* warning = ui.Find<QLabel>("lblWarn");
    QVERIFY(ui.Text("lblWarn").contains(QStringLiteral("1120000.00")));
    QVERIFY(ui.SizedToText("lblWarn"));
    const QRect place = warning->geometry();
    QVERIFY2(ui.Host->rect().contains(place), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                             .arg(place.width())
                                                             .arg(place.height())
                                                             .arg(place.x())
                                                             .arg(place.y())));
    QVERIFY(place.height() < 2 * warning->fontMetrics().height());
    for (const char* other : {"TxtIncomeTaxed", "BtnAnti", "LblMsg_2", "StaticText12", "LblCurve"})
        QVERIFY2(!place.intersects(ui.Panel->findChild<QWidget*>(QLatin1String(other))->geometry()), other);
    QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
}

#include "FrmBonusTest.moc"
