// SPDX-License-Identifier: GPL-3.0-or-later
// The year-end bonus panel, driven as a user drives it: keys typed into its
// fields, Enter, and mouse presses on its picture buttons through the window.
// Expected texts are worked out by hand from the tax table.
#include "UFrmNian.h"
#include "UImage.h"
#include "USkin.h"
#include "UTUtils.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace quorvane;

namespace {

using TTexts = QMap<QString, QString>;

// Both refusals show this one text: LblMsg_1 for the bonus and LblMsg_2 for the after-tax amount.
// It is decoded as UTF-8 so that it can be compared with label texts.
const QString Message = QString::fromUtf8(InvalidAmountMessage);

// Never the machine's display, also when the suite is run by hand.
void UseOffscreenPlatform()
{
    // A platform already named in the environment is kept, so one run can be pointed at another
    // platform without touching the code.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
// Runs during static initialisation, before main. QApplication picks its platform plugin while it
// is constructed, so setting the variable in initTestCase would come too late.
Q_CONSTRUCTOR_FUNCTION(UseOffscreenPlatform)

// The main window's arrangement in small: a shown window with a host area,
// and the panel created with the window as owner and then put in the host.
struct TPanelUnderTest {
    // The window is shown and activated before the panel exists, because focus is reported only
    // inside an active window and the first test expects the new panel to have put the focus in
    // txtIncome.
    TPanelUnderTest() : Window(std::make_unique<QWidget>())
    {
        Window->resize(933, 583);
        Host = new QWidget(Window.get());
        Host->setGeometry(8, 124, 913, 425);
        Window->show();
        Window->activateWindow();
        // The outcome is stored rather than checked here: a failing QVERIFY would leave just this
        // constructor and the test would run on. Tests that depend on focus can check Ready first.
        Ready = QTest::qWaitForWindowActive(Window.get());
        Panel = new TFrmNian(Window.get());
        // Ownership moves from the window to the host with this call. setParent also hides a
        // widget, so the show() below is needed even though the window is already visible.
        Panel->setParent(Host);
        // The panel fills the host from 0, 0, so a control's position in the panel is also its
        // position in the host. The check that the warning line fits relies on this.
        Panel->setGeometry(Host->rect());
        Panel->show();
    }

    // Finds a control by object name at any depth below the panel and never returns null, so
    // callers use the result unchecked.
    template <class TControl>
    TControl* Find(const char* name) const
    {
        auto* control = Panel->findChild<TControl*>(QLatin1String(name));
        // QVERIFY cannot be used in a function that returns a value, so a wrong name ends the
        // whole run with a message that gives it.
        if (control == nullptr)
            qFatal("the panel has no control called %s", name);
        return control;
    }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    // Line edits are tried first, then labels. A name that belongs to neither ends the run in
    // Find.
    QString Text(const char* name) const
    {
        if (auto* edit = Panel->findChild<QLineEdit*>(QLatin1String(name)))
            return edit->text();
        return Find<QLabel>(name)->text();
    }

    // Replaces the field's text by keys, as the user does.
    void Type(const char* name, const QString& text) const
    {
        QLineEdit* field = Edit(name);
        // Typing leaves the focus in this field. Tests that check where a handler puts the focus
        // therefore move it elsewhere after typing.
        field->setFocus();
        field->selectAll();
        // Delete removes the selection by itself, so typing an empty text really empties the
        // field; keyClicks with no characters sends nothing.
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // The key goes straight to the named field, whether or not it has the focus, and the focus
    // does not move by this call. A test can thus park the focus in another field and see whether
    // the handler brings it back.
    void Enter(const char* name, Qt::Key key = Qt::Key_Return) const { QTest::keyClick(Edit(name), key); }

    // Mouse presses and releases as the window system delivers them.
    QPoint Centre(const char* button) const
    {
        const TImage* image = Find<TImage>(button);
        return image->mapTo(Window.get(), image->rect().center());
    }
    void Press(const char* button, Qt::MouseButton mouse) const
    {
        // windowHandle() is null until the window has been created natively; the show() in the
        // constructor has seen to that.
        QTest::mousePress(Window->windowHandle(), mouse, {}, Centre(button));
    }
    void Release(const char* button, Qt::MouseButton mouse) const
    {
        QTest::mouseRelease(Window->windowHandle(), mouse, {}, Centre(button));
    }
    void Click(const char* button) const
    {
        Press(button, Qt::LeftButton);
        Release(button, Qt::LeftButton);
    }

    // Every text the panel shows, by control.
    TTexts AllTexts() const
    {
        TTexts texts;
        for (const QLineEdit* edit : Panel->findChildren<QLineEdit*>())
            texts[edit->objectName()] = edit->text();
        for (const QLabel* label : Panel->findChildren<QLabel*>())
            texts[label->objectName()] = label->text();
        return texts;
    }

    QString FocusName() const
    {
        const QWidget* focus = QApplication::focusWidget();
        // No widget has the focus while the window is inactive; the empty name then fails the
        // comparison instead of crashing the test.
        return focus != nullptr ? focus->objectName() : QString();
    }
    // An empty field counts as wholly selected, since there is nothing to select. The rows that
    // refuse an empty amount depend on that.
    bool WhollySelected(const char* name) const
    {
        const QLineEdit* field = Edit(name);
        return field->selectedText() == field->text() &&
               (field->text().isEmpty() || field->hasSelectedText());
    }
    // Holds when the label was resized after its latest text was set. A label left at the size of
    // an earlier text fails.
    bool SizedToText(const char* name) const
    {
        const QLabel* label = Find<QLabel>(name);
        return label->size() == label->sizeHint();
    }

    // The one owner here: deleting the window deletes the host and, through it, the panel. The raw
    // pointers below are valid as long as this one is.
    std::unique_ptr<QWidget> Window;
    QWidget* Host = nullptr;
    TFrmNian* Panel = nullptr;
    bool Ready = false;
};

// Image `index` of the buttons' image list, drawn the way a picture swap draws it.
QImage ButtonLook(int index)
{
    // Loaded on the first call, hence inside a running test, and shared by all later calls.
    static const TImageList list =
        SkinImageList(QStringLiteral("imglist_btn.bmp"), QStringLiteral("imglist_btn_mask.bmp"), 75, 29, 6);
    QImage bitmap(75, 29, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory. Without the fill, pixels that drawing leaves alone
    // could differ from run to run.
    bitmap.fill(Qt::transparent);
    list.Draw(bitmap, index);
    // QImage's comparison also looks at the format, so this and Shown both convert to RGB32, which
    // drops the alpha channel.
    return bitmap.convertToFormat(QImage::Format_RGB32);
}

QImage Shown(const TImage* button)
{
    return button->Picture().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Qt Test runs the slots in the order declared here, initTestCase first, and calls a test once for
// each row its _data slot adds. Each test builds its own panel; what they share is the
// process-wide decimal separator, so a test that changes it has to put it back.
class FrmNianTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void newPanelShowsZeroResultsWithFocusInBonusField();
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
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

void FrmNianTest::initTestCase()
{
    // The expected amounts are written with a full stop, so the separator is fixed here instead of
    // depending on the machine's settings.
    SetDecimalSeparator(".");
}

void FrmNianTest::newPanelShowsZeroResultsWithFocusInBonusField()
{
    TPanelUnderTest ui;
    QVERIFY(ui.Ready);
    const TTexts texts = ui.AllTexts();
    for (const char* field : {"txtIncome", "txtTax", "TxtIncomeTaxed"})
        QCOMPARE(texts[field], QString());
    QCOMPARE(texts["LblAverage"], QStringLiteral("0.00"));
    // The resting text has no space before the percent sign, while a calculated rate has one, as
    // in "3 %". The two therefore tell an untouched or reset panel from a calculated bonus of 0.
    QCOMPARE(texts["LblRate"], QStringLiteral("0.00%"));
    QCOMPARE(texts["LblDeduct"], QStringLiteral("0.00"));
    for (const char* blank : {"LblMsg_1", "LblMsg_2", "lblCalc1", "lblCalc2", "lblWarn"})
        QCOMPARE(texts[blank], QString());
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    // The stored amounts are checked next to the texts because the two can differ: a reset empties
    // the texts but leaves these as they were.
    QCOMPARE(ui.Panel->FIncome, 0.0);
    QCOMPARE(ui.Panel->FIncomeTaxed, 0.0);
}

// Fixed controls have their layout size; the others (size -1) their text's.
// Fonts by pixel size and weight; a colour "" is the system's text colour.
void FrmNianTest::controlsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("pixelSize");  // 0 for pictures
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("caption");  // null: not a caption
    // A null string, which isNull() tells apart from an empty one, marks rows whose text is not
    // checked.
    const QString none;
    // A size of -1 x -1 still gives the right topLeft(), and its width of -1 selects the
    // comparison with the size hint.
    auto row = [](const char* name, QRect place, int pixelSize, bool bold, const char* colour,
                  const QString& caption) {
        QTest::newRow(name) << QString::fromLatin1(name) << place << pixelSize << bold
                            << QString::fromLatin1(colour) << caption;
    };
    row("BtnCalc", {140, 167, 75, 29}, 0, false, "", none);
    row("BtnReset", {223, 167, 75, 29}, 0, false, "", none);
    row("BtnAnti", {271, 376, 75, 29}, 0, false, "", none);
    row("Image4", {467, 23, 434, 217}, 0, false, "", none);
    row("txtIncome", {140, 84, 121, 24}, 15, false, "", none);
    row("txtTax", {140, 332, 121, 24}, 15, false, "#ff0000", none);
    row("TxtIncomeTaxed", {140, 373, 121, 24}, 15, false, "#0000ff", none);
    row("StaticText1", {30, 87, 90, 19}, 13, true, "", QStringLiteral("年终奖金"));
    row("StaticText2", {30, 224, 90, 19}, 13, true, "", QStringLiteral("平均每月"));
    row("StaticText8", {30, 262, 90, 19}, 13, true, "", QStringLiteral("税率"));
    row("StaticText9", {30, 300, 90, 19}, 13, true, "", QStringLiteral("速算扣除数"));
    row("StaticText11", {30, 340, 90, 19}, 13, true, "", QStringLiteral("应纳税额"));
    row("StaticText12", {30, 381, 90, 19}, 13, true, "", QStringLiteral("税后收入"));
    row("LblAverage", {140, 224, -1, -1}, 15, false, "", none);
    row("LblRate", {140, 261, -1, -1}, 15, false, "", none);
    row("LblDeduct", {140, 298, -1, -1}, 15, false, "", none);
    row("LblMsg_1", {270, 88, -1, -1}, 11, false, "#ff0000", none);
    row("LblMsg_2", {363, 383, -1, -1}, 11, false, "#ff0000", none);
    row("StaticText6", {467, 261, -1, -1}, 15, false, "", QStringLiteral("月均应纳税所得额 = 年终奖金 / 12"));
    row("lblCalc1", {467, 287, -1, -1}, 15, false, "#0000ff", none);
    // The caption ends in a space, and the comparison is exact, so the space has to stay in both
    // places.
    row("StaticText7", {467, 314, -1, -1}, 15, false, "",
        QStringLiteral("应纳税额 = 年终奖金 \u00D7 适用税率 - 速算扣除数 "));
    row("lblCalc2", {467, 338, -1, -1}, 15, false, "#0000ff", none);
    row("StaticText4", {15, 10, -1, -1}, 16, true, "#800000", QStringLiteral("年终奖计算器"));
    row("LblCurve", {467, 376, -1, -1}, 15, false, "#0000ff", QStringLiteral("税后曲线"));
    row("lblWarn", {30, 407, -1, -1}, 11, false, "#ff0000", none);
}

void FrmNianTest::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, colour);
    QFETCH(QString, caption);
    TPanelUnderTest ui;
    ui.Type("txtIncome", "24000");
    ui.Enter("txtIncome");  // every label holds a text of its own
    // The lookup goes through findChild and not Find, so a missing control fails its own row and
    // the remaining rows still run.
    const auto* control = ui.Panel->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->pos(), place.topLeft());
    // Labels without a fixed size depend on the font's metrics, so they are held to their own size
    // hint and not to a number of pixels.
    if (place.width() > 0)
        QCOMPARE(control->size(), place.size());
    else
        QCOMPARE(control->size(), control->sizeHint());
    if (pixelSize > 0) {
        QCOMPARE(control->font().pixelSize(), pixelSize);
        QCOMPARE(control->font().bold(), bold);
        // Qt draws a line edit's text with the Text role and a label's with WindowText. Checking
        // the wrong role would miss a wrong colour.
        const QPalette::ColorRole role =
            qobject_cast<const QLineEdit*>(control) ? QPalette::Text : QPalette::WindowText;
        const QColor expected = colour.isEmpty() ? QApplication::palette().color(role) : QColor(colour);
        QCOMPARE(control->palette().color(role), expected);
    }
    // The cast holds because the rows that give a caption all name labels.
    if (!caption.isNull())
        QCOMPARE(static_cast<const QLabel*>(control)->text(), caption);
}

// The 435 x 219 picture, unscaled, cut off at the control's right and bottom.
void FrmNianTest::rateTableShowsItsPictureUnscaled()
{
    TPanelUnderTest ui;
    auto* table = ui.Find<TImage>("Image4");
    const QImage picture = SkinPicture(QStringLiteral("taxtable.jpg"));
    // Checked first because the expected picture is cut from this size: 434 x 217 drops one column
    // at the right and two rows at the bottom. A picture scaled to fit would differ from that cut.
    QCOMPARE(picture.size(), QSize(435, 219));
    QCOMPARE(table->grab().toImage().convertToFormat(QImage::Format_RGB32),
             picture.copy(0, 0, 434, 217).convertToFormat(QImage::Format_RGB32));
}

void FrmNianTest::tabVisitsOnlyTheThreeFields()
{
    TPanelUnderTest ui;
    QStringList focusable;
    // Looks at every widget below the panel, so a picture button or label that starts to accept
    // focus fails here even if Tab happens to skip it.
    for (const QWidget* control : ui.Panel->findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus)
            focusable << control->objectName();
    // findChildren gives the controls in the order of the object tree. Sorting makes the
    // comparison independent of that, with capitals before small letters, hence TxtIncomeTaxed
    // first.
    focusable.sort();
    QCOMPARE(focusable, (QStringList{"TxtIncomeTaxed", "txtIncome", "txtTax"}));

    QStringList visited{ui.FocusName()};
    // Three steps from txtIncome must end in txtIncome again, which proves both the order and the
    // wrap from the last field to the first. Each key goes to whichever field has the focus at
    // that moment.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << ui.FocusName();
    }
    QCOMPARE(visited, (QStringList{"txtIncome", "txtTax", "TxtIncomeTaxed", "txtIncome"}));
}

// The rows sit on both sides of a bound, where a wrong comparison would show: an average equal to
// the bound stays in the lower row, and 12 more in the bonus, 1 more in the average, moves it to
// the next.
void FrmNianTest::calculateShowsEveryText_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("deduct");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("afterTax");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    // 24000 / 12 = 2000 is above 1500, so the 10 % row applies: 2400 - 105 = 2295 in tax, and
    // 24000 - 2295 = 21705 is left.
    QTest::newRow("24000 by Enter: 10 % less 105")
        << "enter"
        << "24000"
        << "24000"
        << "2000.00"
        << "10 %"
        << "105.00"
        << "2295.00"
        << "21705.00"
        << "= 24000.00 /  12  = 2000.00" << QStringLiteral("= 24000.00 * 10 % － 105 = 2295.00");
    // The field is rewritten too: "18000.00" comes back as "18000". The tax is 18000 × 3 % = 540.
    QTest::newRow("18000.00 by click: average on the 1500 bound stays at 3 %")
        << "click"
        << "18000.00"
        << "18000"
        << "1500.00"
        << "3 %"
        << "0.00"
        << "540.00"
        << "17460.00"
        << "= 18000.00 /  12  = 1500.00" << QStringLiteral("= 18000.00 * 3 % － 0 = 540.00");
    // 1801.20 - 105 = 1696.20, more than three times the 540 due on 18000, although the bonus is
    // just 12 higher. The rate applies to the whole bonus and not to the part above the bound.
    QTest::newRow("18012 by keypad Enter: average 1501 is 10 %")
        << "keypad"
        << "18012"
        << "18012"
        << "1501.00"
        << "10 %"
        << "105.00"
        << "1696.20"
        << "16315.80"
        << "= 18012.00 /  12  = 1501.00" << QStringLiteral("= 18012.00 * 10 % － 105 = 1696.20");
    QTest::newRow("960000 by Enter: average on the 80000 bound stays at 35 %")
        << "enter"
        << "960000"
        << "960000"
        << "80000.00"
        << "35 %"
        << "5505.00"
        << "330495.00"
        << "629505.00"
        << "= 960000.00 /  12  = 80000.00" << QStringLiteral("= 960000.00 * 35 % － 5505 = 330495.00");
    // 960012 × 45 % = 432005.40, less 13505 gives 418500.40. The tax has a fractional part, so the
    // explanation line must show the same cents as the tax field.
    QTest::newRow("960012 by click: average 80001 is 45 % less 13505")
        << "click"
        << "960012"
        << "960012"
        << "80001.00"
        << "45 %"
        << "13505.00"
        << "418500.40"
        << "541511.60"
        << "= 960012.00 /  12  = 80001.00" << QStringLiteral("= 960012.00 * 45 % － 13505 = 418500.40");
    // Zero is a valid amount: the results are filled in and no message appears, but both
    // explanation lines stay empty.
    QTest::newRow("0 by Enter: 3 % with both lines empty") << "enter"
                                                           << "0"
                                                           << "0"
                                                           << "0.00"
                                                           << "3 %"
                                                           << "0.00"
                                                           << "0.00"
                                                           << "0.00"
                                                           << ""
                                                           << "";
}

void FrmNianTest::calculateShowsEveryText()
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

    const TTexts texts = ui.AllTexts();
    // QTEST compares the value with the column of that name in the current row, so the columns
    // need no QFETCH of their own.
    QTEST(texts["txtIncome"], "bonus");
    QTEST(texts["LblAverage"], "average");
    QTEST(texts["LblRate"], "rate");
    QTEST(texts["LblDeduct"], "deduct");
    QTEST(texts["txtTax"], "tax");
    QTEST(texts["TxtIncomeTaxed"], "afterTax");
    QTEST(texts["lblCalc1"], "line1");
    QTEST(texts["lblCalc2"], "line2");
    QCOMPARE(texts["LblMsg_1"], QString());
    QCOMPARE(texts["LblMsg_2"], QString());
    for (const char* label : {"LblAverage", "LblRate", "LblDeduct", "lblCalc1", "lblCalc2"})
        QVERIFY2(ui.SizedToText(label), label);
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    // With the whole text selected, the next keys typed replace the old bonus.
    QVERIFY(ui.WhollySelected("txtIncome"));
}

void FrmNianTest::refusedBonusResetsResultsButKeepsFields_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty bonus field") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("negative bonus") << "-1";
}

void FrmNianTest::refusedBonusResetsResultsButKeepsFields()
{
    QFETCH(QString, typed);
    TPanelUnderTest ui;
    // A good calculation comes first so that there are results to clear. On a new panel the zero
    // texts would be there already and the test would prove nothing.
    ui.Type("txtIncome", "24000");
    ui.Enter("txtIncome");
    ui.Type("txtIncome", typed);
    // The focus is moved off the bonus field, so finding it back there below is the handler's work
    // and not left over from typing.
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
    // The refused text stays as typed for the user to correct, and the two other fields keep the
    // figures of the last good calculation, as do the stored amounts.
    QCOMPARE(texts["txtIncome"], typed);
    QCOMPARE(texts["txtTax"], QStringLiteral("2295.00"));
    QCOMPARE(texts["TxtIncomeTaxed"], QStringLiteral("21705.00"));
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    QVERIFY(ui.WhollySelected("txtIncome"));
    QCOMPARE(ui.Panel->FIncome, 24000.0);
    QCOMPARE(ui.Panel->FTax, 2295.0);
}

void FrmNianTest::refusedReverseChangesNothingElse_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty after-tax field by Enter") << "enter"
                                                    << "";
    // A number followed by a letter must be refused as a whole, not read as 12.
    QTest::newRow("letters by click") << "click"
                                      << "12a";
    QTest::newRow("negative amount by click") << "click"
                                              << "-0.01";
    // Its bonus, (1e308 - 13505) / 0.55, lies beyond the largest double.
    QTest::newRow("after-tax 1e308 whose bonus overflows, by Enter") << "enter"
                                                                     << "1e308";
    // 1e308 itself is a finite double, so it is not refused for being unreadable. The bonus comes
    // to about 1.82e308, above the largest double of about 1.80e308.
    QTest::newRow("after-tax 1e308 whose bonus overflows, by click") << "click"
                                                                     << "1e308";
}

void FrmNianTest::refusedReverseChangesNothingElse()
{
    QFETCH(QString, how);
    QFETCH(QString, typed);
    TPanelUnderTest ui;
    ui.Type("txtIncome", "24000");
    ui.Enter("txtIncome");
    ui.Type("TxtIncomeTaxed", typed);
    // Taken after typing, so it already holds the refused text. With the message added below, it
    // is the complete state expected, and any other changed text fails the one comparison.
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
    QVERIFY(ui.WhollySelected("TxtIncomeTaxed"));
    QCOMPARE(ui.Panel->FIncome, 24000.0);
    QCOMPARE(ui.Panel->FIncomeTaxed, 21705.0);
}

// Each refusal sets its own message and leaves the other alone, whereas a successful reverse
// clears both. The bonus message goes as well, because the reverse replaces the refused bonus with
// the one it found.
void FrmNianTest::bothMessagesStandUntilAReverseSucceeds()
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
    // In the 10 % row the after-tax amount is bonus × 0.9 + 105, so the bonus is (20000 - 105) /
    // 0.9 = 22105.56. The forward pass then writes the typed 20000 back as 20000.00.
    QCOMPARE(ui.Text("txtIncome"), QStringLiteral("22105.56"));
    QCOMPARE(ui.Text("TxtIncomeTaxed"), QStringLiteral("20000.00"));
}

// The bonus found leaves exactly the typed after-tax amount in the forward
// pass, to the cent: for 49000 the 10 % row would need a bonus of 54327.78,
// whose average is above 4500, so the bonus is the 20 % one: 48445 / 0.8.
void FrmNianTest::reverseFillsBonusAndRecalculates_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("afterTax");
    QTest::newRow("49000 by Enter: 20 % row, back to the cent") << "enter"
                                                                << "49000"
                                                                << "60556.25"
                                                                << "20 %"
                                                                << "11556.25"
                                                                << "49000.00";
    QTest::newRow("20000 by click: 10 % row") << "click"
                                              << "20000"
                                              << "22105.56"
                                              << "10 %"
                                              << "2105.56"
                                              << "20000.00";
    // Two bonuses leave 17460: 17460 / 0.97 = 18000, and (17460 - 105) / 0.9 = 19283.33 in the 10
    // % row. The smaller is expected.
    QTest::newRow("17460 by Enter: on the 3 % bound, bonus read back as 18000") << "enter"
                                                                                << "17460"
                                                                                << "18000"
                                                                                << "3 %"
                                                                                << "540.00"
                                                                                << "17460.00";
    // (400000 - 2755) / 0.7 = 567492.86, whose average of about 47291 lies in the 30 % row. The
    // tax is 170247.86 - 2755 = 167492.86.
    QTest::newRow("400000 by click: 30 % row less 2755") << "click"
                                                         << "400000"
                                                         << "567492.86"
                                                         << "30 %"
                                                         << "167492.86"
                                                         << "400000.00";
    QTest::newRow("0 by Enter: a zero bonus") << "enter"
                                              << "0"
                                              << "0"
                                              << "3 %"
                                              << "0.00"
                                              << "0.00";
}

void FrmNianTest::reverseFillsBonusAndRecalculates()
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

    const TTexts texts = ui.AllTexts();
    QTEST(texts["txtIncome"], "bonus");
    QTEST(texts["LblRate"], "rate");
    QTEST(texts["txtTax"], "tax");
    QTEST(texts["TxtIncomeTaxed"], "afterTax");
    QCOMPARE(texts["LblMsg_1"], QString());
    QCOMPARE(texts["LblMsg_2"], QString());
    // A successful reverse ends in the bonus field, not in the field the amount was typed into.
    // Only a refused one keeps the user in the after-tax field.
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
    QVERIFY(ui.WhollySelected("txtIncome"));
}

void FrmNianTest::resetEmptiesEverythingButKeepsState()
{
    TPanelUnderTest ui;
    ui.Type("txtIncome", "24000");
    ui.Enter("txtIncome");
    // A refused amount after a good calculation puts a message on the panel next to the results,
    // so the reset has both kinds of text to remove.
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
    // The stored values outlive the reset, so empty fields do not mean zero amounts. The rate is
    // kept as a fraction, 0.10 for the text "10 %".
    QCOMPARE(ui.Panel->FIncome, 24000.0);
    QCOMPARE(ui.Panel->FRate, 0.10);
    QCOMPARE(ui.Panel->FTax, 2295.0);
    QCOMPARE(ui.Panel->FIncomeTaxed, 21705.0);
}

void FrmNianTest::hidingAndShowingKeepsTextsAndFocusesBonusField()
{
    TPanelUnderTest ui;
    ui.Type("txtIncome", "24000");
    ui.Enter("txtIncome");
    // The refusal leaves the focus in the after-tax field, so the focus found in the bonus field
    // at the end must come from showing the panel again.
    ui.Type("TxtIncomeTaxed", "-5");
    ui.Enter("TxtIncomeTaxed");
    const TTexts before = ui.AllTexts();
    QCOMPARE(ui.FocusName(), QStringLiteral("TxtIncomeTaxed"));

    // The host is hidden, not the panel itself; the panel has to notice the change through its
    // parent.
    ui.Host->hide();
    QCOMPARE(ui.AllTexts(), before);
    ui.Host->show();
    QCOMPARE(ui.AllTexts(), before);
    QCOMPARE(ui.FocusName(), QStringLiteral("txtIncome"));
}

// Right and left presses swap the looks alike; only a left click acts, and
// it acts while the pressed look is on.
void FrmNianTest::buttonsShowPressedLooks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::MouseButton>("mouse");
    QTest::addColumn<int>("pressedLook");
    QTest::addColumn<int>("restingLook");
    QTest::addColumn<bool>("acts");
    // Each button has two neighbouring images, the even index at rest and the odd one pressed.
    QTest::newRow("Calculate, left") << "BtnCalc" << Qt::LeftButton << 1 << 0 << true;
    QTest::newRow("Calculate, right") << "BtnCalc" << Qt::RightButton << 1 << 0 << false;
    QTest::newRow("Reset, left") << "BtnReset" << Qt::LeftButton << 3 << 2 << true;
    QTest::newRow("Reset, right") << "BtnReset" << Qt::RightButton << 3 << 2 << false;
    QTest::newRow("Reverse, left") << "BtnAnti" << Qt::LeftButton << 5 << 4 << true;
    QTest::newRow("Reverse, right") << "BtnAnti" << Qt::RightButton << 5 << 4 << false;
}

void FrmNianTest::buttonsShowPressedLooks()
{
    QFETCH(QString, button);
    QFETCH(Qt::MouseButton, mouse);
    QFETCH(int, pressedLook);
    QFETCH(int, restingLook);
    QFETCH(bool, acts);
    TPanelUnderTest ui;
    // Held in a variable because constData() points into it, and the pointer is used until the end
    // of the test.
    const QByteArray name = button.toLatin1();
    const TImage* image = ui.Find<TImage>(name.constData());
    // If the two looks were the same picture, every comparison below would pass without proving
    // anything.
    QVERIFY(ButtonLook(pressedLook) != ButtonLook(restingLook));
    ui.Type("txtIncome", "24000");
    // These two amounts do not belong together, so each of the three actions changes some text:
    // Calculate replaces 20000, Reverse replaces 24000 and Reset empties both.
    ui.Type("TxtIncomeTaxed", "20000");
    const TTexts before = ui.AllTexts();
    // What the button shows when its action first changes a field.
    QImage lookWhileActing;
    // Connected after the typing, so the texts set up above do not trigger the capture. What
    // follows can come only from the button's action.
    for (QLineEdit* field : ui.Panel->findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, [&] {
            // An action changes several fields; the first change is kept, and later ones must not
            // overwrite it.
            if (lookWhileActing.isNull())
                lookWhileActing = Shown(image);
        });

    ui.Press(name.constData(), mouse);
    QCOMPARE(Shown(image), ButtonLook(pressedLook));
    ui.Release(name.constData(), mouse);
    QCOMPARE(Shown(image), ButtonLook(restingLook));

    // The comparison works both ways: a right click must leave every text alone, and a left click
    // must change at least one. The look during the action is checked just for buttons that act,
    // since it stays a null image otherwise.
    QCOMPARE(ui.AllTexts() != before, acts);
    if (acts)
        QCOMPARE(lookWhileActing, ButtonLook(pressedLook));
}

void FrmNianTest::taxFieldIsNeverRead()
{
    TPanelUnderTest ui;
    ui.Type("txtIncome", "24000");
    ui.Type("txtTax", "abc");
    const TTexts typed = ui.AllTexts();
    // Enter in this field starts no calculation: the texts and the focus stay as they are, even
    // with a valid bonus waiting in txtIncome.
    ui.Enter("txtTax");
    QCOMPARE(ui.AllTexts(), typed);
    QCOMPARE(ui.FocusName(), QStringLiteral("txtTax"));

    // Calculate overwrites the letters with its own result and reports no error, so the text in
    // this field is output and not input.
    ui.Click("BtnCalc");
    QCOMPARE(ui.Text("txtTax"), QStringLiteral("2295.00"));
    QCOMPARE(ui.Text("LblMsg_1"), QString());
    QCOMPARE(ui.Text("LblMsg_2"), QString());
}

// Supplies main, which creates the QApplication before any test builds a widget.
QTEST_MAIN(FrmNianTest)
// With a comma as separator the zeros of a reset read as the salary panel's do.
void FrmNianTest::resetTextsFollowTheCommaSeparator()
{
    TPanelUnderTest ui;
    // Set after the panel was built, so the comma must be picked up when texts are read and
    // written, not once at construction. 24000.5 × 10 % - 105 = 2295.05 then shows as 2295,05.
    SetDecimalSeparator(",");
    ui.Type("txtIncome", "24000,5");
    ui.Enter("txtIncome");
    QCOMPARE(ui.Text("txtTax"), QStringLiteral("2295,05"));
    ui.Click("BtnReset");
    const TTexts texts = ui.AllTexts();
    // The texts are copied and the full stop put back before the checks below, because a failing
    // QCOMPARE returns at once and the comma would otherwise reach the tests that follow.
    SetDecimalSeparator(".");
    QCOMPARE(texts["LblAverage"], QStringLiteral("0,00"));
    QCOMPARE(texts["LblRate"], QStringLiteral("0,00%"));
    QCOMPARE(texts["LblDeduct"], QStringLiteral("0,00"));
}

// The warning after each way a user gets a result: forward and reverse, with
// the full stop and with a comma. Amounts worked by hand: 18000.01 leaves
// 18000.01 − (1800.001 − 105) = 16305.01, 1154.99 below 18000's 17460.00;
// 19283.33 × 90 % + 105 = 17459.997 shows 17460.00 too.
void FrmNianTest::warningLineNamesTheDeadZone_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("field");  // the field typed into, then Enter
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    const QString zone18000 = QStringLiteral(
        "注意：奖金处于无效区间（18000.00 至 19283.33 之间），发 18000.00 元时税后反而多 1154.99 元");
    const QString other19283 =
        QStringLiteral("税前 19283.33 元也得到同样的税后收入，但多发的部分全部用于缴税");
    QTest::newRow("first cent of a zone") << "."
                                          << "txtIncome"
                                          << "18000.01" << zone18000;
    // 19283.32 × 0.9 + 105 = 17459.988 is about one cent below 17460.00, the smallest difference
    // the line reports.
    QTest::newRow("last cent of a zone")
        << "."
        << "txtIncome"
        << "19283.32"
        << QStringLiteral(
               "注意：奖金处于无效区间（18000.00 至 19283.33 之间），发 18000.00 元时税后反而多 0.01 元");
    // Both ends are outside the zone: at 18000 the 3 % row still applies, and at 19283.33 the
    // after-tax income has caught up to the cent.
    QTest::newRow("the bound itself") << "."
                                      << "txtIncome"
                                      << "18000" << QString();
    QTest::newRow("the zone's end") << "."
                                    << "txtIncome"
                                    << "19283.33" << QString();
    QTest::newRow("no zone near") << "."
                                  << "txtIncome"
                                  << "24000" << QString();
    // The bonus field gets 18000, and the warning names the other bonus, 19283.33, that leaves the
    // same 17460.00.
    QTest::newRow("reverse with two answers") << "."
                                              << "TxtIncomeTaxed"
                                              << "17460" << other19283;
    // 20000 is more than the 17460 that the 3 % row can leave at most, so 22105.56 in the 10 % row
    // is the one answer and the line stays empty.
    QTest::newRow("reverse with one answer") << "."
                                             << "TxtIncomeTaxed"
                                             << "20000" << QString();
    // Replacing every full stop changes the amounts alone, since the sentence's own punctuation is
    // full-width.
    QTest::newRow("comma, forward") << ","
                                    << "txtIncome"
                                    << "18000,01"
                                    << QString(zone18000).replace(QLatin1Char('.'), QLatin1Char(','));
    QTest::newRow("comma, reverse") << ","
                                    << "TxtIncomeTaxed"
                                    << "17460"
                                    << QString(other19283).replace(QLatin1Char('.'), QLatin1Char(','));
}

void FrmNianTest::warningLineNamesTheDeadZone()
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
    // Put back before the first check, for the failing comparison would return from the test with
    // the comma still set.
    SetDecimalSeparator(".");
    QCOMPARE(shown, warning);
    // Read out like the other result lines: by the text it shows.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(ui.Find<QLabel>("lblWarn"));
    QVERIFY(spoken != nullptr);
    // A label without an accessible name of its own is announced by its text. A fixed name set on
    // it would hide the warning from screen readers and fail here, also in the rows where the line
    // is empty.
    QCOMPARE(spoken->text(QAccessible::Name), warning);
}

// Every handler that clears the explanation lines clears the warning; a
// refused after-tax amount leaves both standing, as it leaves every result.
void FrmNianTest::warningLineGoesWithResetAndRefusedBonus()
{
    TPanelUnderTest ui;
    // Brings the warning back before each way of clearing it, so every step starts from a visible
    // line. A failing QVERIFY in here leaves just the lambda; the test runs on but is marked as
    // failed.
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
    // A calculation outside every zone has to remove the old warning too; otherwise it would stand
    // next to results it does not belong to.
    ui.Type("txtIncome", QStringLiteral("24000"));
    ui.Enter("txtIncome");
    QCOMPARE(ui.Text("lblWarn"), QString());
}

// The longest warning, with the widest figures of the top zone, stays inside
// the host's 913 × 425 on one line, clear of the controls, in the panel's red.
void FrmNianTest::warningLineFitsOnOneLineInRed()
{
    TPanelUnderTest ui;
    ui.Type("txtIncome", QStringLiteral("960000.01"));
    ui.Enter("txtIncome");
    const QLabel* warning = ui.Find<QLabel>("lblWarn");
    // One cent above 960000 the 45 % row applies. The zone ends where the after-tax income is
    // again the 629505 left by 960000: (629505 - 13505) / 0.55 = 1120000.
    QVERIFY(ui.Text("lblWarn").contains(QStringLiteral("1120000.00")));
    QVERIFY(ui.SizedToText("lblWarn"));
    const QRect place = warning->geometry();
    // geometry() is relative to the panel, which fills the host, so it can be compared with the
    // host's rectangle directly. The line starts at y = 407 in a height of 425, which leaves 18
    // pixels; the message prints the rectangle for when a font needs more.
    QVERIFY2(ui.Host->rect().contains(place), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                             .arg(place.width())
                                                             .arg(place.height())
                                                             .arg(place.x())
                                                             .arg(place.y())));
    // Text wrapped onto a second line would be at least two font heights tall.
    QVERIFY(place.height() < 2 * warning->fontMetrics().height());
    // These are the controls closest above the line. BtnAnti reaches furthest down of those with a
    // fixed size, from 376 to 405, two pixels above the warning.
    for (const char* other : {"TxtIncomeTaxed", "BtnAnti", "LblMsg_2", "StaticText12", "LblCurve"})
        QVERIFY2(!place.intersects(ui.Panel->findChild<QWidget*>(QLatin1String(other))->geometry()), other);
    QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
}

#include "FrmNianTest.moc"
