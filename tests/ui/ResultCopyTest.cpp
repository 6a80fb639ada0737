// SPDX-License-Identifier: GPL-3.0-or-later
// Copying a result: the whole result of the panel shown goes to the clipboard
// as plain text by its key and by "复制结果" in the panel's context menu, one
// caption and its value a line, then the explanation lines under their
// formula captions, amounts exactly as shown; a panel without a result
// copies nothing. Result labels and explanation lines can be selected but
// stay out of the Tab order. The expected texts are the worked examples,
// written out by hand. The comprehensive-income panel opens on 2024, the
// year of its examples.
#include "OffscreenPlatform.h"
#include "RecordingDesktop.h"
#include "UFrmMain.h"
#include "UNumberText.h"

#include <QAction>
#include <QComboBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace quorvane;

namespace {

const QString Untouched = QStringLiteral("(clipboard untouched)");

struct TWindowUnderTest {
    explicit TWindowUnderTest(const QString& separator) : Window(std::make_unique<TFrmMain>(Desktop))
    {
        Window->show();
        Window->activateWindow();
        SetDecimalSeparator(separator.toStdString());
        QGuiApplication::clipboard()->setText(Untouched);
    }
    ~TWindowUnderTest() { SetDecimalSeparator("."); }
    QWidget* Find(const QString& panel, const QString& name) const
    {
        return Window->findChild<QWidget*>(panel)->findChild<QWidget*>(name);
    }
    void Show(const QString& panel)
    {
        const char* tile = panel == "FrmGZ" ? "BtnGZ" : panel == "FrmNian" ? "BtnNian" : "BtnAnnual";
        if (panel == "FrmAnnual")
            Desktop.TodayDate = QDate(2024, 6, 1);  // the panel takes its year when made
        QTest::mouseClick(Window->findChild<QWidget*>(tile), Qt::LeftButton);
    }
    // Types each entry over its field and presses Enter in the last one.
    void Calculate(const QString& panel, const QStringList& fieldsAndTexts)
    {
        Show(panel);
        QLineEdit* edit = nullptr;
        for (int i = 0; i + 1 < fieldsAndTexts.size(); i += 2) {
            edit = qobject_cast<QLineEdit*>(Find(panel, fieldsAndTexts[i]));
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, fieldsAndTexts[i + 1]);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void CopyByKey() const
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // Opens the panel's context menu, says whether "复制结果" is enabled and
    // chooses it when it is.
    bool CopyByMenu(const QString& panel) const
    {
        QWidget* shown = Window->findChild<QWidget*>(panel);
        bool enabled = false;
        bool found = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QAction* copy = menu ? menu->findChild<QAction*>("ActCopyResult") : nullptr;
            found = copy != nullptr && copy->text() == QStringLiteral("复制结果");
            enabled = copy != nullptr && copy->isEnabled();
            if (enabled)
                copy->trigger();
            if (menu)
                menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(600, 100),
                                shown->mapToGlobal(QPoint(600, 100)));
        QApplication::sendEvent(shown, &event);
        if (!found)
            qWarning("no 复制结果 entry in the context menu");
        return found && enabled;
    }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

    RecordingDesktop Desktop;
    std::unique_ptr<TFrmMain> Window;
};

QString Lines(const QStringList& lines)
{
    return lines.join('\n') + '\n';
}

// 2024, 10000 a month less 2000, bonus 36000: 3000 taxable a month at 3 %,
// 90.00 each; the year's 36000.00 taxable gives 1080.00, the bonus on its own
// (3000 a month, 3 %) 1080.00 too, and combined 72000.00 × 10 % − 2520 =
// 4680.00, 3600.00 more; so separate, all withheld, nothing to settle. Any
// other bonus out of the year's 156000 would tax one of the two parts at 10 %.
QString AnnualWorkedExample()
{
    return Lines({"纳税年度\t2024年",
                  "税前月薪\t10000",
                  "五险一金\t2000",
                  "专项附加扣除\t0",
                  "其他扣除\t0",
                  "全年一次性奖金\t36000",
                  "入职月份\t1月",
                  "减除费用\t标准（每月5000元）",
                  "工资预扣合计\t1080.00",
                  "首月预扣\t90.00",
                  "末月预扣\t90.00",
                  "奖金单独计税\t1080.00",
                  "并入综合所得\t3600.00",
                  "年度汇算\t无需退补",
                  "全年应纳税所得额 = 全年工资 － 60000 － 全年扣除",
                  "= 120000.00 － 60000 － 24000.00 = 36000.00",
                  "工资部分税额 = 应纳税所得额 × 税率 － 速算扣除数",
                  "= 36000.00 * 3 % － 0 = 1080.00",
                  "年终奖单独计税 = 年终奖 × 税率 － 月度速算扣除数",
                  "= 36000.00 * 3 % － 0 = 1080.00",
                  "应补（退）税额 = 工资部分税额 + 年终奖单独计税 － 已预扣",
                  "= 1080.00 + 1080.00 － 2160.00 = 0.00",
                  "年终奖为 36000.00 元时全年税额最少：2160.00 元",
                  "单独计税更少"});
}

}  // namespace

class ResultCopyTest : public QObject {
    Q_OBJECT
private slots:
    void copiesTheWholeResult_data();
    void copiesTheWholeResult();
    void copiesTheLastCalculationAsItWas_data();
    void copiesTheLastCalculationAsItWas();
    void blankPanelCopiesNothing_data();
    void blankPanelCopiesNothing();
    void resultsAreSelectableButNoTabStops_data();
    void resultsAreSelectableButNoTabStops();
};

// clang-format off
void ResultCopyTest::copiesTheWholeResult_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected");
    QTest::newRow("salary 10000 less 1000") << "." << "FrmGZ" << QStringList{"txtIncome", "10000", "txtSafe", "1000"} << Lines({"税前工资\t10000", "五险一金\t1000", "起征点\t3500", "应纳税所得额\t5500.00", "税率\t20 %", "速算扣除数\t555.00", "应纳税额\t545.00", "税后工资\t8455.00", "应纳税所得额 = 税前工资 － 五险一金 － 起征点", "= 10000.00 － 1000 － 3500 = 5500.00", "应纳税额 = 应纳税所得额 x 税率 － 速算扣除数", "= 5500.00 * 20 % － 555 = 545.00", "税后工资 = 税前工资 － 五险一金  － 应纳税额", "= 10000.00 － 1000 － 545.00 = 8455.00"});
    QTest::newRow("salary 10000.5 less 1000.25, comma") << "," << "FrmGZ" << QStringList{"txtIncome", "10000,5", "txtSafe", "1000,25"} << Lines({"税前工资\t10000,5", "五险一金\t1000,25", "起征点\t3500", "应纳税所得额\t5500,25", "税率\t20 %", "速算扣除数\t555,00", "应纳税额\t545,05", "税后工资\t8455,20", "应纳税所得额 = 税前工资 － 五险一金 － 起征点", "= 10000,50 － 1000,25 － 3500 = 5500,25", "应纳税额 = 应纳税所得额 x 税率 － 速算扣除数", "= 5500,25 * 20 % － 555 = 545,05", "税后工资 = 税前工资 － 五险一金  － 应纳税额", "= 10000,50 － 1000,25 － 545,05 = 8455,20"});
    QTest::newRow("salary without tax: one explanation line") << "." << "FrmGZ" << QStringList{"txtIncome", "3000", "txtSafe", "5000"} << Lines({"税前工资\t3000", "五险一金\t5000", "起征点\t3500", "应纳税所得额\t0.00", "税率\t0.00%", "速算扣除数\t0.00", "应纳税额\t0.00", "税后工资\t-2000.00", "应纳税所得额 = 税前工资 － 五险一金 － 起征点", "= 3000.00 － 5000.00 － 3500 = -5500.00 (无需缴税) "});
    QTest::newRow("bonus 24000") << "." << "FrmNian" << QStringList{"txtIncome", "24000"} << Lines({"年终奖金\t24000", "平均每月\t2000.00", "税率\t10 %", "速算扣除数\t105.00", "应纳税额\t2295.00", "税后收入\t21705.00", "月均应纳税所得额 = 年终奖金 / 12", "= 24000.00 /  12  = 2000.00", "应纳税额 = 年终奖金 × 适用税率 - 速算扣除数 ", "= 24000.00 * 10 % － 105 = 2295.00"});
    // 18000 keeps 17460,00, 1144,20 more than 16315,80.
    QTest::newRow("bonus 18012 in a dead zone, comma") << "," << "FrmNian" << QStringList{"txtIncome", "18012"} << Lines({"年终奖金\t18012", "平均每月\t1501,00", "税率\t10 %", "速算扣除数\t105,00", "应纳税额\t1696,20", "税后收入\t16315,80", "月均应纳税所得额 = 年终奖金 / 12", "= 18012,00 /  12  = 1501,00", "应纳税额 = 年终奖金 × 适用税率 - 速算扣除数 ", "= 18012,00 * 10 % － 105 = 1696,20", "注意：奖金处于无效区间（18000,00 至 19283,33 之间），发 18000,00 元时税后反而多 1144,20 元"});
    QTest::newRow("bonus 0: results without explanation lines") << "." << "FrmNian" << QStringList{"txtIncome", "0"} << Lines({"年终奖金\t0", "平均每月\t0.00", "税率\t3 %", "速算扣除数\t0.00", "应纳税额\t0.00", "税后收入\t0.00"});
    QTest::newRow("year 2024: 10000 less 2000, bonus 36000") << "." << "FrmAnnual" << QStringList{"txtIncome", "10000", "txtSafe", "2000", "txtBonus", "36000"} << AnnualWorkedExample();
    // 12 × 7500.50 − 60000 − 12 × 2000.50 = 6000.00 at 3 %: 15.00 a month,
    // the same tax whatever part of the year's pay up to 6000 were a bonus.
    QTest::newRow("year 2024: 7500,5 less 2000,5, comma") << "," << "FrmAnnual" << QStringList{"txtIncome", "7500,5", "txtSafe", "2000,5"} << Lines({"纳税年度\t2024年", "税前月薪\t7500,5", "五险一金\t2000,5", "专项附加扣除\t0", "其他扣除\t0", "全年一次性奖金\t0", "入职月份\t1月", "减除费用\t标准（每月5000元）", "工资预扣合计\t180,00", "首月预扣\t15,00", "末月预扣\t15,00", "奖金单独计税\t0,00", "并入综合所得\t0,00", "年度汇算\t无需退补", "全年应纳税所得额 = 全年工资 － 60000 － 全年扣除", "= 90006,00 － 60000 － 24006,00 = 6000,00", "工资部分税额 = 应纳税所得额 × 税率 － 速算扣除数", "= 6000,00 * 3 % － 0 = 180,00", "应补（退）税额 = 全年应纳税额 － 已预扣税额", "= 180,00 － 180,00 = 0,00", "年终奖在 0,00 至 6000,00 元之间时全年税额最少：180,00 元"});
}
// clang-format on

// By the key and by the menu, the same text.
void ResultCopyTest::copiesTheWholeResult()
{
    QFETCH(QString, separator);
    QFETCH(QString, panel);
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    TWindowUnderTest t(separator);
    QVERIFY(QTest::qWaitForWindowActive(t.Window.get()));
    t.Calculate(panel, entries);
    t.CopyByKey();
    QCOMPARE(t.Clipboard(), expected);
    QGuiApplication::clipboard()->setText(Untouched);
    QVERIFY(t.CopyByMenu(panel));
    QCOMPARE(t.Clipboard(), expected);
}

// clang-format off
void ResultCopyTest::copiesTheLastCalculationAsItWas_data()
{
    QTest::addColumn<QString>("panel");
    // "type <field> <text>", "enter <field>", "point <item>" (the
    // threshold list's item, chosen by keys) or "first <list>", "last <list>"
    // (a list's first or last item, by keys), run in this order.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    const QString salary10000 =
        Lines({"税前工资\t10000", "五险一金\t1000", "起征点\t3500", "应纳税所得额\t5500.00", "税率\t20 %",
               "速算扣除数\t555.00", "应纳税额\t545.00", "税后工资\t8455.00",
               "应纳税所得额 = 税前工资 － 五险一金 － 起征点", "= 10000.00 － 1000 － 3500 = 5500.00",
               "应纳税额 = 应纳税所得额 x 税率 － 速算扣除数", "= 5500.00 * 20 % － 555 = 545.00",
               "税后工资 = 税前工资 － 五险一金  － 应纳税额", "= 10000.00 － 1000 － 545.00 = 8455.00"});
    const QString bonus24000 = Lines(
        {"年终奖金\t24000", "平均每月\t2000.00", "税率\t10 %", "速算扣除数\t105.00", "应纳税额\t2295.00",
         "税后收入\t21705.00", "月均应纳税所得额 = 年终奖金 / 12", "= 24000.00 /  12  = 2000.00",
         "应纳税额 = 年终奖金 × 适用税率 - 速算扣除数 ", "= 24000.00 * 10 % － 105 = 2295.00"});
    QTest::newRow("salary, then another threshold chosen") << "FrmGZ" << QStringList{"type txtIncome 10000", "type txtSafe 1000", "enter txtSafe", "point 1"} << salary10000;
    QTest::newRow("salary, then other entries typed") << "FrmGZ" << QStringList{"type txtIncome 10000", "type txtSafe 1000", "enter txtSafe", "type txtIncome 20000", "type TxtTax 99"} << salary10000;
    QTest::newRow("bonus, then a refused reverse") << "FrmNian" << QStringList{"type txtIncome 24000", "enter txtIncome", "type TxtIncomeTaxed abc", "enter TxtIncomeTaxed"} << bonus24000;
    // 18001 / 12 is in the 10 % row: 1800.10 − 105 = 1695.10 of tax, and
    // 18000 at 3 % keeps 17460.00, 1154.10 more than 16305.90.
    QTest::newRow("bonus in a dead zone, with its red line") << "FrmNian" << QStringList{"type txtIncome 18001", "enter txtIncome"} << Lines({"年终奖金\t18001", "平均每月\t1500.08", "税率\t10 %", "速算扣除数\t105.00", "应纳税额\t1695.10", "税后收入\t16305.90", "月均应纳税所得额 = 年终奖金 / 12", "= 18001.00 /  12  = 1500.08", "应纳税额 = 年终奖金 × 适用税率 - 速算扣除数 ", "= 18001.00 * 10 % － 105 = 1695.10", "注意：奖金处于无效区间（18000.00 至 19283.33 之间），发 18000.00 元时税后反而多 1154.10 元"});
    // 17460 is left by 18000 at 3 % and by 19283.33 at 10 %: 19283.33 −
    // (1928.33 − 105) = 17460.00.
    const QStringList workedYear = {"type txtIncome 10000", "type txtSafe 2000", "type txtBonus 36000", "enter txtBonus"};
    QTest::newRow("year, then a refused entry") << "FrmAnnual" << workedYear + QStringList{"type txtSafe abc", "enter txtSafe"} << AnnualWorkedExample();
    QTest::newRow("year, then a rule not in force") << "FrmAnnual" << workedYear + QStringList{"first CmbYear", "last CmbRule", "type txtIncome 9000", "enter txtIncome"} << AnnualWorkedExample();
    QTest::newRow("year, then another year chosen and typed over") << "FrmAnnual" << workedYear + QStringList{"last CmbYear", "type txtIncome 20000"} << AnnualWorkedExample();
    QTest::newRow("bonus reverse with the other answer's red line") << "FrmNian" << QStringList{"type TxtIncomeTaxed 17460", "enter TxtIncomeTaxed"} << Lines({"年终奖金\t18000", "平均每月\t1500.00", "税率\t3 %", "速算扣除数\t0.00", "应纳税额\t540.00", "税后收入\t17460.00", "月均应纳税所得额 = 年终奖金 / 12", "= 18000.00 /  12  = 1500.00", "应纳税额 = 年终奖金 × 适用税率 - 速算扣除数 ", "= 18000.00 * 3 % － 0 = 540.00", "税前 19283.33 元也得到同样的税后收入，但多发的部分全部用于缴税"});
}
// clang-format on

// The copy is the last calculation as it ended, with the entries it used:
// what is typed or chosen afterwards, and an after-tax amount a reverse
// refused, are no part of it; the red lines under the result are.
void ResultCopyTest::copiesTheLastCalculationAsItWas()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    TWindowUnderTest t(".");
    QVERIFY(QTest::qWaitForWindowActive(t.Window.get()));
    t.Show(panel);
    for (const QString& step : steps) {
        const QStringList words = step.split(' ');
        QWidget* control = t.Find(panel, words[0] == "point" ? QStringLiteral("CmbPoint") : words[1]);
        if (words[0] == "first" || words[0] == "last") {
            control->setFocus();
            QTest::keyClick(control, words[0] == "first" ? Qt::Key_Home : Qt::Key_End);
            continue;
        }
        QVERIFY2(control != nullptr, qPrintable(step));
        if (words[0] == "type") {
            auto* edit = qobject_cast<QLineEdit*>(control);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, words[2]);
        } else if (words[0] == "enter") {
            QTest::keyClick(control, Qt::Key_Return);
        } else {
            control->setFocus();
            QTest::keyClick(control, words[1] == "0" ? Qt::Key_Home : Qt::Key_End);
        }
    }
    t.CopyByKey();
    QCOMPARE(t.Clipboard(), expected);
    QGuiApplication::clipboard()->setText(Untouched);
    QVERIFY(t.CopyByMenu(panel));
    QCOMPARE(t.Clipboard(), expected);
}

// clang-format off
void ResultCopyTest::blankPanelCopiesNothing_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("entries");  // calculated first, then Esc when "reset"
    QTest::addColumn<bool>("reset");
    QTest::newRow("new salary panel") << "FrmGZ" << QStringList() << false;
    QTest::newRow("new bonus panel") << "FrmNian" << QStringList() << false;
    QTest::newRow("salary after Reset") << "FrmGZ" << QStringList{"txtIncome", "10000"} << true;
    QTest::newRow("bonus after Reset") << "FrmNian" << QStringList{"txtIncome", "24000"} << true;
    QTest::newRow("salary after a failed reading") << "FrmGZ" << QStringList{"txtIncome", "abc"} << false;
    QTest::newRow("bonus after a failed reading") << "FrmNian" << QStringList{"txtIncome", ""} << false;
    QTest::newRow("new comprehensive-income panel") << "FrmAnnual" << QStringList() << false;
    QTest::newRow("comprehensive income after Reset") << "FrmAnnual" << QStringList{"txtIncome", "10000"} << true;
    QTest::newRow("comprehensive income after a failed reading") << "FrmAnnual" << QStringList{"txtIncome", "", "txtSafe", "2000"} << false;
}
// clang-format on

void ResultCopyTest::blankPanelCopiesNothing()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, entries);
    QFETCH(bool, reset);
    TWindowUnderTest t(".");
    QVERIFY(QTest::qWaitForWindowActive(t.Window.get()));
    t.Show(panel);
    if (!entries.isEmpty())
        t.Calculate(panel, entries);
    if (reset)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    t.CopyByKey();
    QCOMPARE(t.Clipboard(), Untouched);
    QVERIFY(!t.CopyByMenu(panel));  // the entry is there, disabled
    QCOMPARE(t.Clipboard(), Untouched);
}

// clang-format off
void ResultCopyTest::resultsAreSelectableButNoTabStops_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("label");
    for (const char* name : {"LblTaxableIncome", "LblRate", "LblDeduct", "lblCalc1", "lblCalc2", "lblCalc3"})
        QTest::addRow("FrmGZ %s", name) << "FrmGZ" << name;
    for (const char* name : {"LblAverage", "LblRate", "LblDeduct", "lblCalc1", "lblCalc2"})
        QTest::addRow("FrmNian %s", name) << "FrmNian" << name;
    for (const char* name : {"LblWageTax", "LblFirstMonth", "LblLastMonth", "LblSeparate", "LblCombined", "LblSettlement", "lblBestSplit", "lblChoice", "lblCalc1", "lblCalc4"})
        QTest::addRow("FrmAnnual %s", name) << "FrmAnnual" << name;
}
// clang-format on

// Selecting with the mouse and Ctrl+C copy the selection; Tab still passes
// the label by. The label turns selectable on its first press, which already
// selects, and draws as before once its text can be selected.
void ResultCopyTest::resultsAreSelectableButNoTabStops()
{
    QFETCH(QString, panel);
    QFETCH(QString, label);
    TWindowUnderTest t(".");
    QVERIFY(QTest::qWaitForWindowActive(t.Window.get()));
    const QStringList entries = panel == "FrmGZ"     ? QStringList{"txtIncome", "10000"}
                                : panel == "FrmNian" ? QStringList{"txtIncome", "24000"}
                                                     : QStringList{"txtIncome", "10000", "txtBonus", "36000"};
    t.Calculate(panel, entries);
    auto* shown = qobject_cast<QLabel*>(t.Find(panel, label));
    QCOMPARE(shown->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(shown->cursor().shape(), Qt::IBeamCursor);
    const QImage before = shown->grab().toImage();

    const QPoint left(1, shown->height() / 2);
    QTest::mousePress(shown, Qt::LeftButton, {}, left);
    QTest::mouseMove(shown, QPoint(shown->width() - 1, shown->height() / 2));
    QTest::mouseRelease(shown, Qt::LeftButton, {}, QPoint(shown->width() - 1, shown->height() / 2));
    QVERIFY(shown->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QVERIFY(shown->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QCOMPARE(QApplication::focusWidget(), shown);
    QVERIFY2(shown->hasSelectedText(), "the first drag selects");

    QTest::mouseClick(shown, Qt::LeftButton, {}, left);
    QCOMPARE(shown->grab().toImage(), before);
    QTest::keyClick(shown, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(shown, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(t.Clipboard(), shown->text());
    QCOMPARE(shown->selectedText(), shown->text());
}

QTEST_MAIN(ResultCopyTest)
#include "ResultCopyTest.moc"
