// SPDX-License-Identifier: GPL-3.0-or-later
// The after-tax curve window, opened from the bonus panel of the main window
// as a user opens it: the charts library stays out of the process until then;
// the window draws the panel's bonus, follows its calculations, closes on Esc,
// reads out the pointer, and looks like its golden picture.
#include "Golden.h"
#include "OffscreenPlatform.h"
#include "RecordingDesktop.h"
#include "UFrmMain.h"
#include "UFrmBonus.h"
#include "UNumberText.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace quorvane;

namespace {

// Whether the charts library is mapped into this process.
bool ChartsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libQt6Charts");
}

// The main window with its bonus panel chosen, as the program shows it.
struct TMainUnderTest {
    TMainUnderTest() : Window(std::make_unique<TFrmMain>(Desktop))
    {
        Window->show();
        Window->activateWindow();
        Ready = QTest::qWaitForWindowActive(Window.get());
        Window->BtnNianClick(Window.get());
    }

    TFrmBonus* Bonus() const { return Window->BonusPanel(); }
    QLineEdit* Edit(const char* name) const { return Bonus()->findChild<QLineEdit*>(QLatin1String(name)); }
    QLabel* Label(const char* name) const { return Bonus()->findChild<QLabel*>(QLatin1String(name)); }
    QWidget* CurveLink() const { return Bonus()->findChild<QWidget*>(QStringLiteral("LblCurve")); }
    void Type(const char* name, const QString& text) const
    {
        QLineEdit* field = Edit(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void ClickCurveLink() const
    {
        QWidget* link = CurveLink();
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    }
    QWidget* Curve() const { return Window->findChild<QWidget*>(QStringLiteral("FrmCurve")); }

    RecordingDesktop Desktop;
    std::unique_ptr<TFrmMain> Window;
    bool Ready = false;
};

}  // namespace

class CurveWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void chartsLoadOnlyWhenTheCurveOpens();
    void opensOnTheKeyShowingThePanelsBonus();
    void followsLaterCalculationsAndReset();
    void escapeClosesAndTheLinkReopens();
    void opensOffTheFieldsAndQuitsOnTheProgramsKey();
    void pointerReadsOutBonusAndAfterTax();
    void commaSeparatorInEveryAmount();
    void largeAmountsOnTheAxesAreAbbreviated();
    void looksLikeItsGoldenPicture();
};

void CurveWindowTest::init()
{
    SetDecimalSeparator(".");
}

// Runs first: nothing before it has opened a curve in this process.
void CurveWindowTest::chartsLoadOnlyWhenTheCurveOpens()
{
    TMainUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Type("txtIncome", QStringLiteral("19000"));
    QVERIFY(!ChartsLoaded());
    ui.ClickCurveLink();
    QVERIFY(ui.Curve() != nullptr);
    QVERIFY(ui.Curve()->isVisible());
    QVERIFY(ChartsLoaded());
}

void CurveWindowTest::opensOnTheKeyShowingThePanelsBonus()
{
    TMainUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Type("txtIncome", QStringLiteral("19000"));
    QVERIFY(ui.CurveLink()->toolTip().contains(QStringLiteral("Ctrl+G")));
    QTest::keyClick(ui.Edit("txtIncome"), Qt::Key_G, Qt::ControlModifier);
    QWidget* curve = ui.Curve();
    QVERIFY(curve != nullptr);
    QVERIFY(curve->isVisible());
    QVERIFY(curve->isWindow());
    QCOMPARE(curve->accessibleName(), QStringLiteral("年终奖税后曲线"));
    // 19000 × 10 % − 105 = 1795 of tax; the zones at 18000 and 54000 are in view.
    QCOMPARE(curve->accessibleDescription(),
             QStringLiteral("图中的无效区间：18000.00 至 19283.33 元；54000.00 至 60187.50 元。"
                            "当前奖金 19000.00 元，税后 17205.00 元。"));
}

void CurveWindowTest::followsLaterCalculationsAndReset()
{
    TMainUnderTest ui;
    QVERIFY(ui.Ready);
    ui.ClickCurveLink();
    QWidget* curve = ui.Curve();
    QVERIFY(curve != nullptr);
    // An empty panel: 0 to 150000, the first three zones, no mark.
    QCOMPARE(curve->accessibleDescription(),
             QStringLiteral("图中的无效区间：18000.00 至 19283.33 元；54000.00 至 60187.50 元；"
                            "108000.00 至 114600.00 元。"));
    // 60000 × 20 % − 555 = 11445 of tax, inside the zone above 54000.
    ui.Type("txtIncome", QStringLiteral("60000"));
    QVERIFY(
        curve->accessibleDescription().endsWith(QStringLiteral("当前奖金 60000.00 元，税后 48555.00 元。")));
    QVERIFY(curve->accessibleDescription().contains(QStringLiteral("54000.00 至 60187.50 元")));
    // A refused bonus shows no result, and the curve no mark.
    ui.Type("txtIncome", QStringLiteral("abc"));
    QVERIFY(!curve->accessibleDescription().contains(QStringLiteral("当前奖金")));
    ui.Type("txtIncome", QStringLiteral("700000"));
    QVERIFY(curve->accessibleDescription().contains(QStringLiteral("660000.00 至 706538.46 元")));
    // A reverse ends in a calculation, which the curve follows too.
    ui.Type("TxtIncomeTaxed", QStringLiteral("17460"));
    QVERIFY(
        curve->accessibleDescription().endsWith(QStringLiteral("当前奖金 18000.00 元，税后 17460.00 元。")));
}

void CurveWindowTest::escapeClosesAndTheLinkReopens()
{
    TMainUnderTest ui;
    QVERIFY(ui.Ready);
    ui.ClickCurveLink();
    QWidget* curve = ui.Curve();
    QVERIFY(curve != nullptr);
    // Esc belongs to the window that has the keyboard: here the curve's (the
    // panel's own Esc, Reset, sleeps while the main window is not active).
    curve->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(curve));
    QTest::keyClick(curve, Qt::Key_Escape);
    QVERIFY(!curve->isVisible());
    // Calculations while it is closed are shown when it opens again.
    ui.Type("txtIncome", QStringLiteral("24000"));
    ui.ClickCurveLink();
    QCOMPARE(ui.Curve(), curve);
    QVERIFY(curve->isVisible());
    QVERIFY(
        curve->accessibleDescription().endsWith(QStringLiteral("当前奖金 24000.00 元，税后 21705.00 元。")));
}

// The curve opens where windows beside the main window go (the places
// themselves are DesktopFitTest's), on the screen; Ctrl+Q quits from the
// curve as from the main window.
void CurveWindowTest::opensOffTheFieldsAndQuitsOnTheProgramsKey()
{
    TMainUnderTest ui;
    QVERIFY(ui.Ready);
    const QRect available = ui.Window->screen()->availableGeometry();
    ui.Window->move(available.topLeft());
    ui.ClickCurveLink();
    QWidget* curve = ui.Curve();
    QVERIFY(curve != nullptr);
    QCOMPARE(curve->pos(), BesidePlace(ui.Window->frameGeometry(), curve->size(), available));
    QVERIFY(available.contains(QRect(curve->pos(), curve->size())));

    curve->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(curve));
    QTest::keyClick(curve, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!ui.Window->isVisible());
}

// The pointer over the plot reads out the bonus under it and its after-tax amount.
void CurveWindowTest::pointerReadsOutBonusAndAfterTax()
{
    TMainUnderTest ui;
    QVERIFY(ui.Ready);
    ui.ClickCurveLink();
    QWidget* curve = ui.Curve();
    QVERIFY(curve != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(curve));
    QApplication::processEvents();  // the layout sizes the chart
    auto* view = curve->findChild<QWidget*>(QStringLiteral("ChartCurve"));
    QVERIFY(view != nullptr);
    auto* scrollArea = qobject_cast<QAbstractScrollArea*>(view);
    QVERIFY(scrollArea != nullptr);
    QWidget* viewport = scrollArea->viewport();
    const QPointF centre = viewport->rect().center();
    QMouseEvent move(QEvent::MouseMove, centre, viewport->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTRY_VERIFY(QToolTip::isVisible());
    // Whatever bonus the centre stands on, the after-tax amount is the core's.
    const QString text = QToolTip::text();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^奖金 (\\d+\\.\\d\\d) 元，税后 (\\d+\\.\\d\\d) 元$")).match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    TBonusCalc calc;
    calc.FIncome = match.captured(1).toDouble();
    calc.Calculate();
    QCOMPARE(match.captured(2), QString::fromStdString(FormatAmount(calc.FIncomeTaxed)));
}

void CurveWindowTest::commaSeparatorInEveryAmount()
{
    TMainUnderTest ui;
    QVERIFY(ui.Ready);
    // After start-up, which hands the system's separator to the core.
    SetDecimalSeparator(",");
    ui.Type("txtIncome", QStringLiteral("19000"));
    ui.ClickCurveLink();
    QVERIFY(ui.Curve() != nullptr);
    QCOMPARE(ui.Curve()->accessibleDescription(),
             QStringLiteral("图中的无效区间：18000,00 至 19283,33 元；54000,00 至 60187,50 元。"
                            "当前奖金 19000,00 元，税后 17205,00 元。"));
    SetDecimalSeparator(".");
}

// The largest bonus a field takes, 10^12: the axes' ticks read in 亿, none in
// whole yuan (the legend and the tooltip keep the amount to the cent).
void CurveWindowTest::largeAmountsOnTheAxesAreAbbreviated()
{
    TMainUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Type("txtIncome", QStringLiteral("1e12"));
    ui.ClickCurveLink();
    QVERIFY(ui.Curve() != nullptr);
    QApplication::processEvents();
    auto* view = ui.Curve()->findChild<QGraphicsView*>(QStringLiteral("ChartCurve"));
    QVERIFY(view != nullptr && view->scene() != nullptr);
    QStringList ticks;
    for (QGraphicsItem* item : view->scene()->items()) {
        QString text;
        if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item))
            text = rich->toPlainText();
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            text = simple->text();
        // Titles and legend entries are words; the ticks are figures.
        if (!text.isEmpty() && !text.contains(QRegularExpression(QStringLiteral("[元线间入]"))))
            ticks << text;
    }
    QVERIFY2(ticks.contains(QStringLiteral("10000亿")), qPrintable(ticks.join(QLatin1Char('|'))));
    for (const QString& tick : ticks)
        QVERIFY2(tick == QLatin1String("0") || tick.endsWith(QStringLiteral("亿")), qPrintable(tick));
}

// The picture of the README, drawn as `quorvane_snapshot curve 19000` draws it.
void CurveWindowTest::looksLikeItsGoldenPicture()
{
    TMainUnderTest ui;
    QVERIFY(ui.Ready);
    ui.Type("txtIncome", QStringLiteral("19000"));
    ui.ClickCurveLink();
    QVERIFY(ui.Curve() != nullptr);
    QApplication::processEvents();
    const QImage shot = ui.Curve()->grab().toImage();
    // Antialiasing and font hinting move a few pixels between builds, a moved
    // line many more: up to one in a hundred may differ.
    const QString differs = test::CheckGolden(shot, QStringLiteral("curve_19000.png"),
                                              QStringLiteral("light"), shot.width() * shot.height() / 100);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

QTEST_MAIN(CurveWindowTest)
#include "CurveWindowTest.moc"
