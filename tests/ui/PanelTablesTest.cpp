// SPDX-License-Identifier: GPL-3.0-or-later
// Each window is its table: every control it holds was made from a row of
// it. A control made beside the table (in a handler, say) would have no
// place, font, words or key of its own; this fails at the window's first
// start. A row without its control does not compile, and a table shorter
// than its struct of controls stops the build.
#include "OffscreenPlatform.h"
#include "RecordingDesktop.h"
#include "UFrmAnnual.h"
#include "UFrmBonus.h"
#include "UFrmMain.h"
#include "UFrmSalary.h"
#include "UFrmSchedule.h"
#include "USpecialDialog.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace quorvane;

namespace {

template <class C>
QStringList RowNames(const TTable<C>& table)
{
    QStringList names;
    for (const TRow<C>& row : table)
        names << QString::fromLatin1(row.Look.Name);
    names.sort();
    return names;
}

// The controls of the window and of the areas it names (the main window's
// Panel1 holds the hosts); the panels in the hosts have tables of their own.
QStringList ControlNames(const QWidget* window, const QStringList& areas)
{
    QStringList names;
    for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;  // the curve or the schedule, windows of their own
        names << control->objectName();
        if (areas.contains(control->objectName()))
            for (const QWidget* inner : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                names << inner->objectName();
    }
    names.sort();
    return names;
}

}  // namespace

class PanelTablesTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlComesFromARow_data();
    void everyControlComesFromARow();
};

// clang-format off
void PanelTablesTest::everyControlComesFromARow_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "main";
    QTest::newRow("salary panel") << "salary";
    QTest::newRow("bonus panel") << "bonus";
    QTest::newRow("comprehensive-income panel") << "annual";
    QTest::newRow("schedule window") << "schedule";
    QTest::newRow("special deductions dialog") << "special";
}
// clang-format on

void PanelTablesTest::everyControlComesFromARow()
{
    QFETCH(QString, window);
    RecordingDesktop desktop;
    QWidget owner;
    QStringList areas;
    std::unique_ptr<QWidget> made;
    QStringList rows;
    if (window == QLatin1String("main")) {
        auto* main = new TFrmMain(desktop);
        main->BtnNianClick(main);  // every panel made
        main->BtnAnnualClick(main);
        made.reset(main);
        rows = RowNames(MainTable());
        areas = QStringList{QStringLiteral("Panel1")};
    } else if (window == QLatin1String("salary")) {
        made = std::make_unique<TFrmSalary>(&owner, desktop);
        rows = RowNames(SalaryTable());
    } else if (window == QLatin1String("bonus")) {
        made = std::make_unique<TFrmBonus>(&owner);
        rows = RowNames(BonusTable());
    } else if (window == QLatin1String("annual")) {
        made = std::make_unique<TFrmAnnual>(&owner, desktop, TScheduleServices{});
        rows = RowNames(AnnualPanelTable());
    } else if (window == QLatin1String("schedule")) {
        made = std::make_unique<TFrmSchedule>(&owner, TScheduleServices{});
        rows = RowNames(ScheduleTable());
    } else {
        made = std::make_unique<TSpecialDialog>(&owner, 2024, TSpecialItems{});
        rows = RowNames(SpecialTable());
    }
    QCOMPARE(ControlNames(made.get(), areas), rows);
}

QTEST_MAIN(PanelTablesTest)
#include "PanelTablesTest.moc"
