// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the panels: the names and descriptions their
// tables give their controls, the threshold list named by its caption, and
// Calculate pressed through the reader. Expected words are the captions and
// button texts the user sees.
#include "UControlBuilder.h"
#include "UFrmMain.h"
#include "OffscreenPlatform.h"
#include "RecordingDesktop.h"
#include "UAccessibility.h"
#include "UFrmSalary.h"
#include "UFrmBonus.h"
#include "UNumberText.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace quorvane;

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

void Press(QObject* object)
{
    Accessible(object)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Both panels as the main window holds them.
struct TPanels {
    TPanels()
    {
        Window.resize(MainWindowSize);
        Salary = new TFrmSalary(&Window, Desktop);
        Bonus = new TFrmBonus(&Window);
        Bonus->hide();
        Window.show();
    }
    QWidget* Panel(const QString& which) const
    {
        return which == QLatin1String("salary") ? static_cast<QWidget*>(Salary) : Bonus;
    }
    QWidget* Control(const QString& which, const QString& name) const
    {
        QWidget* control = Panel(which)->findChild<QWidget*>(name);
        if (control == nullptr)
            qFatal("the %s panel has no control %s", qPrintable(which), qPrintable(name));
        return control;
    }

    RecordingDesktop Desktop;  // the reminder date has not passed: no box
    QWidget Window;
    TFrmSalary* Salary = nullptr;
    TFrmBonus* Bonus = nullptr;
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void panelControlsAreAnnounced_data();
    void panelControlsAreAnnounced();
    void thresholdListIsLabelledByItsCaption();
    void labelsAreReadByWhatTheyShowAfterACalculation();
    void pressingCalculateThroughTheReaderCalculates();
};

void AccessibilityTest::initTestCase()
{
    InstallAccessibleControls();
    SetDecimalSeparator(".");
}

// clang-format off
void AccessibilityTest::panelControlsAreAnnounced_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const int edit = QAccessible::EditableText;
    const int button = QAccessible::Button;
    const int label = QAccessible::StaticText;
    auto row = [](const char* panel, const char* control, int role, const char* name,
                  const char* description) {
        QTest::addRow("%s %s", panel, control) << QString::fromLatin1(panel) << QString::fromLatin1(control) << role << QString::fromUtf8(name) << QString::fromUtf8(description);
    };
    row("salary", "txtIncome", edit, "税前工资", "");
    row("salary", "txtSafe", edit, "五险一金", "");
    row("salary", "TxtTax", edit, "应纳税额", "");
    row("salary", "TxtAfterTax", edit, "税后工资", "");
    row("salary", "BtnCalc", button, "计算", "");
    row("salary", "BtnReset", button, "重置", "");
    row("salary", "BtnAntiTax", button, "反算", "应纳税额");
    row("salary", "BtnAntiAfterTax", button, "反算", "税后工资");
    row("salary", "Image2", QAccessible::Graphic, "税率表", "");
    row("salary", "LblRate", label, "0.00%", "税率");
    row("salary", "LblTaxableIncome", label, "0.00", "应纳税所得额");
    row("salary", "lblMsg_4", label, "", "税后工资");
    row("salary", "lblCalc2", label, "", "应纳税额 = 应纳税所得额 x 税率 － 速算扣除数");
    row("bonus", "txtIncome", edit, "年终奖金", "");
    row("bonus", "txtTax", edit, "应纳税额", "");
    row("bonus", "TxtIncomeTaxed", edit, "税后收入", "");
    row("bonus", "BtnCalc", button, "计算", "");
    row("bonus", "BtnReset", button, "重置", "");
    row("bonus", "BtnAnti", button, "反算", "税后收入");
    row("bonus", "LblAverage", label, "0.00", "平均每月");
    row("bonus", "LblRate", label, "0.00%", "税率");
    row("bonus", "LblMsg_2", label, "", "税后收入");
    row("bonus", "lblCalc1", label, "", "月均应纳税所得额 = 年终奖金 / 12");
}
// clang-format on

void AccessibilityTest::panelControlsAreAnnounced()
{
    QFETCH(QString, panel);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TPanels ui;
    QAccessibleInterface* iface = Accessible(ui.Control(panel, control));
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

// The list is named by its caption, on Linux too (where Qt would name it by
// its chosen item), its value and description are the item, and the caption
// is its label.
void AccessibilityTest::thresholdListIsLabelledByItsCaption()
{
    TPanels ui;
    auto* list = static_cast<QComboBox*>(ui.Control(QStringLiteral("salary"), QStringLiteral("CmbPoint")));
    QCOMPARE(list->accessibleName(), QStringLiteral("起征点"));
    QAccessibleInterface* iface = Accessible(list);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("起征点"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("3500"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("3500"));
    list->setCurrentIndex(1);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("起征点"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("4800"));
    // The desktop's bridge tells readers of the value only through the description.
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("4800"));
    // The popup's list stays reachable, and the reader can open it.
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->object(), list->view());
    iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(list->view()->isVisible());
    list->hidePopup();
    QStringList labels;
    for (const auto& [other, relation] : Accessible(list)->relations(QAccessible::Label))
        labels << other->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{QStringLiteral("起征点")});
}

void AccessibilityTest::labelsAreReadByWhatTheyShowAfterACalculation()
{
    TPanels ui;
    auto* income = static_cast<QLineEdit*>(ui.Control("salary", "txtIncome"));
    auto* safe = static_cast<QLineEdit*>(ui.Control("salary", "txtSafe"));
    income->setText(QStringLiteral("10000"));
    safe->setText(QStringLiteral("1000"));
    QTest::keyClick(safe, Qt::Key_Return);
    QCOMPARE(Accessible(ui.Control("salary", "LblRate"))->text(QAccessible::Name), QStringLiteral("20 %"));
    QCOMPARE(Accessible(ui.Control("salary", "lblCalc2"))->text(QAccessible::Name),
             QStringLiteral("= 5500.00 * 20 % － 555 = 545.00"));
}

void AccessibilityTest::pressingCalculateThroughTheReaderCalculates()
{
    TPanels ui;
    ui.Salary->hide();
    ui.Bonus->show();
    static_cast<QLineEdit*>(ui.Control("bonus", "txtIncome"))->setText(QStringLiteral("24000"));
    Press(ui.Control("bonus", "BtnCalc"));
    auto* tax = static_cast<QLineEdit*>(ui.Control("bonus", "txtTax"));
    QTRY_COMPARE(tax->text(), QStringLiteral("2295.00"));
    QCOMPARE(static_cast<QLineEdit*>(ui.Control("bonus", "TxtIncomeTaxed"))->text(),
             QStringLiteral("21705.00"));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
