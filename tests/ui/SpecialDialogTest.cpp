// SPDX-License-Identifier: GPL-3.0-or-later
// The special additional deductions dialog as its user meets it: the month's
// total of the items in each tax year, worked by hand from the State
// Council's standards (国发〔2018〕41号, 〔2022〕8号, 〔2023〕13号), shown as the
// entries change and handed back on OK; the items a year refuses, with their
// message beside the field; Esc and 取消 leaving everything as it was; and
// the names a screen reader finds.
#include "OffscreenPlatform.h"
#include "USpecialDialog.h"
#include "UNumberText.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace quorvane;

namespace {

constexpr TMoney Yuan(TMoney yuan)
{
    return yuan * 100;
}

// CmbElderly's and CmbHousing's items by their place in the list.
enum { NoElderly, OnlyChild, Shared };
enum { NoHousing, Loan, RentTier1, RentTier2, RentTier3 };

struct TDialog {
    TDialog(int year, const TSpecialItems& items = {}) : Dialog(nullptr, year, items) {}

    template <class T>
    T* Find(const char* name) const
    {
        T* control = Dialog.findChild<T*>(QLatin1String(name));
        if (control == nullptr)
            qFatal("the dialog has no %s", name);
        return control;
    }
    QString Text(const char* label) const { return Find<QLabel>(label)->text(); }
    void Enter(int children, int infants, int elderly, const QString& share, int housing, bool degree)
    {
        Find<QSpinBox>("spnChildren")->setValue(children);
        Find<QSpinBox>("spnInfants")->setValue(infants);
        Find<QComboBox>("CmbElderly")->setCurrentIndex(elderly);
        Find<QLineEdit>("txtShare")->setText(share);
        Find<QComboBox>("CmbHousing")->setCurrentIndex(housing);
        Find<QCheckBox>("ChkDegree")->setChecked(degree);
    }
    void Ok() const { Find<QPushButton>("BtnOK")->click(); }

    TSpecialDialog Dialog;
};

}  // namespace

class SpecialDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void totalOfTheYearIsShownAndHandedBack_data();
    void totalOfTheYearIsShownAndHandedBack();
    void sameItemsInEveryYearOfThePanelsList_data();
    void sameItemsInEveryYearOfThePanelsList();
    void refusedItemsKeepTheDialogOpen_data();
    void refusedItemsKeepTheDialogOpen();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void changingTheYearRecountsTheItems();
    void entriesAreNamedByTheirCaptions();
};

void SpecialDialogTest::init()
{
    SetDecimalSeparator(".");
}

// clang-format off
void SpecialDialogTest::totalOfTheYearIsShownAndHandedBack_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("children");
    QTest::addColumn<int>("infants");
    QTest::addColumn<int>("elderly");
    QTest::addColumn<QString>("share");
    QTest::addColumn<int>("housing");
    QTest::addColumn<bool>("degree");
    QTest::addColumn<QString>("total");
    // 2019: 1 000 a child, 2 000 for an only child, rent 1 500 in a capital.
    QTest::newRow("2019 child, only child, capital rent") << 2019 << 1 << 0 << int(OnlyChild) << "" << int(RentTier1) << false << "4500.00";
    // 2022: infants 1 000 each; a sibling's share at its limit of 1 000.
    QTest::newRow("2022 child, infant, share 1000, rent 1100") << 2022 << 1 << 1 << int(Shared) << "1000" << int(RentTier2) << false << "4100.00";
    // 2023: 2 000 a child or infant, 3 000 for an only child.
    QTest::newRow("2023 two children, infant, only child, rent 800") << 2023 << 2 << 1 << int(OnlyChild) << "" << int(RentTier3) << false << "9800.00";
    // 2026: the share's limit 1 500; the loan 1 000; a degree 400.
    QTest::newRow("2026 child, two infants, share 1500, loan, degree") << 2026 << 1 << 2 << int(Shared) << "1500" << int(Loan) << true << "8900.00";
    QTest::newRow("2026 nothing") << 2026 << 0 << 0 << int(NoElderly) << "" << int(NoHousing) << false << "0.00";
}
// clang-format on

void SpecialDialogTest::totalOfTheYearIsShownAndHandedBack()
{
    QFETCH(int, year);
    QFETCH(int, children);
    QFETCH(int, infants);
    QFETCH(int, elderly);
    QFETCH(QString, share);
    QFETCH(int, housing);
    QFETCH(bool, degree);
    QFETCH(QString, total);
    TDialog dialog(year);
    dialog.Dialog.show();
    dialog.Enter(children, infants, elderly, share, housing, degree);
    QCOMPARE(dialog.Text("LblTotal"), total);
    QCOMPARE(dialog.Text("lblMsg_1"), QString());
    QCOMPARE(dialog.Text("lblMsg_2"), QString());
    QSignalSpy accepted(&dialog.Dialog, &QDialog::accepted);
    dialog.Ok();
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!dialog.Dialog.isVisible());
    QCOMPARE(QString::fromStdString(FormatMoney(dialog.Dialog.Monthly())), total);
    const TSpecialItems& items = dialog.Dialog.Items();
    QCOMPARE(items.Children, children);
    QCOMPARE(items.Infants, infants);
    QCOMPARE(items.ElderlyOnlyChild, elderly == OnlyChild);
    QCOMPARE(items.HousingLoan, housing == Loan);
    QCOMPARE(items.Degree, degree);
}

// Every year the comprehensive-income panel offers, with two sets of items:
// two children, an only child, rent in a capital and a degree course (2 ×
// 1 000 + 2 000 + 1 500 + 400 = 5 900 up to 2022, 2 × 2 000 + 3 000 + 1 500 +
// 400 = 8 900 from 2023); and an infant with a sibling's share of 1 000
// (refused before 2022, 1 000 + 1 000 in 2022, 2 000 + 1 000 from 2023).
// clang-format off
void SpecialDialogTest::sameItemsInEveryYearOfThePanelsList_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("infant");  // empty: refused
    QTest::newRow("2019") << 2019 << "5900.00" << "";
    QTest::newRow("2020") << 2020 << "5900.00" << "";
    QTest::newRow("2021") << 2021 << "5900.00" << "";
    QTest::newRow("2022") << 2022 << "5900.00" << "2000.00";
    QTest::newRow("2023") << 2023 << "8900.00" << "3000.00";
    QTest::newRow("2024") << 2024 << "8900.00" << "3000.00";
    QTest::newRow("2025") << 2025 << "8900.00" << "3000.00";
    QTest::newRow("2026") << 2026 << "8900.00" << "3000.00";
    QTest::newRow("2027") << 2027 << "8900.00" << "3000.00";
}
// clang-format on

void SpecialDialogTest::sameItemsInEveryYearOfThePanelsList()
{
    QFETCH(int, year);
    QFETCH(QString, family);
    QFETCH(QString, infant);
    TDialog dialog(year);
    dialog.Dialog.show();
    dialog.Enter(2, 0, OnlyChild, QString(), RentTier1, true);
    QCOMPARE(dialog.Text("LblTotal"), family);
    dialog.Ok();
    QCOMPARE(QString::fromStdString(FormatMoney(dialog.Dialog.Monthly())), family);

    dialog.Dialog.show();
    dialog.Enter(0, 1, Shared, QStringLiteral("1000"), NoHousing, false);
    QCOMPARE(dialog.Text("LblTotal"), infant);
    QCOMPARE(dialog.Text("lblMsg_1"), infant.isEmpty() ? QStringLiteral("2022年起才可扣除") : QString());
    dialog.Ok();
    QCOMPARE(dialog.Dialog.isVisible(), infant.isEmpty());
    QCOMPARE(QString::fromStdString(FormatMoney(dialog.Dialog.Monthly())),
             infant.isEmpty() ? family : infant);
}

// clang-format off
void SpecialDialogTest::refusedItemsKeepTheDialogOpen_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("infants");
    QTest::addColumn<QString>("share");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString amount = QStringLiteral("请重新输入正确的金额!");
    QTest::newRow("infants before 2022") << 2021 << 1 << "" << "lblMsg_1" << "2022年起才可扣除" << "spnInfants";
    QTest::newRow("share above 1000 in 2022") << 2022 << 0 << "1000.01" << "lblMsg_2" << amount << "txtShare";
    QTest::newRow("share above 1500 in 2026") << 2026 << 0 << "1500.01" << "lblMsg_2" << amount << "txtShare";
    QTest::newRow("share of three decimals") << 2024 << 0 << "12.345" << "lblMsg_2" << amount << "txtShare";
    QTest::newRow("share not typed") << 2024 << 0 << "" << "lblMsg_2" << amount << "txtShare";
}
// clang-format on

void SpecialDialogTest::refusedItemsKeepTheDialogOpen()
{
    QFETCH(int, year);
    QFETCH(int, infants);
    QFETCH(QString, share);
    QFETCH(QString, label);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    TSpecialItems given;
    given.Children = 1;
    TDialog dialog(year, given);
    dialog.Dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog.Dialog));
    dialog.Enter(1, infants, share.isEmpty() && infants > 0 ? NoElderly : Shared, share, NoHousing, false);
    QSignalSpy accepted(&dialog.Dialog, &QDialog::accepted);
    dialog.Ok();
    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.Dialog.isVisible());
    QCOMPARE(dialog.Text(label.toLatin1().constData()), message);
    QCOMPARE(dialog.Text("LblTotal"), QString());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // The items are still those given.
    QCOMPARE(dialog.Dialog.Items().Children, 1);
    QCOMPARE(dialog.Dialog.Items().Infants, 0);
    QCOMPARE(dialog.Dialog.Items().ElderlyShare, TMoney(0));
}

// clang-format off
void SpecialDialogTest::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Esc") << true;
    QTest::newRow("取消") << false;
}
// clang-format on

void SpecialDialogTest::cancelChangesNothing()
{
    QFETCH(bool, byKey);
    TSpecialItems given;
    given.Children = 2;
    given.Rent = Yuan(1100);
    TDialog dialog(2024, given);
    QCOMPARE(dialog.Text("LblTotal"), QStringLiteral("5100.00"));
    dialog.Dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog.Dialog));
    dialog.Enter(0, 1, OnlyChild, QString(), Loan, true);
    QCOMPARE(dialog.Text("LblTotal"), QStringLiteral("6400.00"));
    QSignalSpy rejected(&dialog.Dialog, &QDialog::rejected);
    if (byKey)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        dialog.Find<QPushButton>("BtnCancel")->click();
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(dialog.Dialog.Items().Children, 2);
    QCOMPARE(dialog.Dialog.Items().Infants, 0);
    QCOMPARE(dialog.Dialog.Items().Rent, Yuan(1100));
    QCOMPARE(dialog.Dialog.Monthly(), Yuan(5100));
    // Opened again, it shows the items, not what was given up.
    QCOMPARE(dialog.Find<QSpinBox>("spnChildren")->value(), 2);
    QCOMPARE(dialog.Find<QComboBox>("CmbHousing")->currentIndex(), int(RentTier2));
    QCOMPARE(dialog.Text("LblTotal"), QStringLiteral("5100.00"));
}

// The same items, counted by another year's standards.
void SpecialDialogTest::changingTheYearRecountsTheItems()
{
    TSpecialItems given;
    given.Children = 1;
    given.ElderlyOnlyChild = true;
    TDialog dialog(2022, given);
    QCOMPARE(dialog.Dialog.Monthly(), Yuan(3000));
    dialog.Dialog.SetYear(2023);
    QCOMPARE(dialog.Dialog.Monthly(), Yuan(5000));
    QCOMPARE(dialog.Text("LblTotal"), QStringLiteral("5000.00"));
}

// Lists are read by their current item on this desktop and named through
// their caption's label relation, as the panels' threshold list is.
void SpecialDialogTest::entriesAreNamedByTheirCaptions()
{
    TDialog dialog(2024);
    dialog.Dialog.show();
    const std::vector<std::pair<const char*, const char*>> captioned = {
        {"spnChildren", "子女教育（人数）"},
        {"spnInfants", "婴幼儿照护（人数）"},
        {"CmbElderly", "赡养老人"},
        {"txtShare", "每月分摊额"},
        {"CmbHousing", "住房"},
    };
    for (const auto& [control, name] : captioned) {
        QWidget* entry = dialog.Find<QWidget>(control);
        QCOMPARE(entry->accessibleName(), QString::fromUtf8(name));
        QStringList labels;
        for (const auto& [other, relation] :
             QAccessible::queryAccessibleInterface(entry)->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{QString::fromUtf8(name)});
    }
    const std::vector<std::pair<const char*, const char*>> named = {
        {"ChkDegree", "学历（学位）继续教育"}, {"BtnOK", "确定"}, {"BtnCancel", "取消"}};
    for (const auto& [control, name] : named) {
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(dialog.Find<QWidget>(control));
        QCOMPARE(entry->text(QAccessible::Name), QString::fromUtf8(name));
    }
    dialog.Enter(1, 0, OnlyChild, QString(), NoHousing, false);
    QAccessibleInterface* total = QAccessible::queryAccessibleInterface(dialog.Find<QWidget>("LblTotal"));
    QCOMPARE(total->text(QAccessible::Name), QStringLiteral("5000.00"));
    QCOMPARE(total->text(QAccessible::Description), QStringLiteral("每月合计"));
}

QTEST_MAIN(SpecialDialogTest)
#include "SpecialDialogTest.moc"
