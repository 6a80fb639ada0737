// SPDX-License-Identifier: GPL-3.0-or-later
// Each panel is its layout table: every control the panel makes has a row,
// and every row (and every stop of the Tab order) names a control the panel
// made. A control added without its row, or a row whose control was renamed,
// fails here at the panel's first start.
#include "OffscreenPlatform.h"
#include "RecordingDesktop.h"
#include "UFrmSalary.h"
#include "UFrmSalaryLayout.h"
#include "UFrmBonus.h"
#include "UFrmBonusLayout.h"

#include <QtTest>

#include <memory>

using namespace quorvane;

namespace {

QStringList RowNames(const TPanelLayout& layout)
{
    QStringList names;
    for (const TLayoutText& row : layout.Texts)
        names << QString::fromLatin1(row.Name);
    for (const TLayoutPicture& row : layout.Pictures)
        names << QString::fromLatin1(row.Name);
    names.sort();
    return names;
}

QStringList ControlNames(const QWidget* panel)
{
    QStringList names;
    for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        names << control->objectName();
    names.sort();
    return names;
}

}  // namespace

class PanelTablesTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasARowAndEveryRowAControl_data();
    void everyControlHasARowAndEveryRowAControl();
};

// clang-format off
void PanelTablesTest::everyControlHasARowAndEveryRowAControl_data()
{
    QTest::addColumn<QString>("panel");
    QTest::newRow("salary") << "salary";
    QTest::newRow("bonus") << "bonus";
}
// clang-format on

void PanelTablesTest::everyControlHasARowAndEveryRowAControl()
{
    QFETCH(QString, panel);
    RecordingDesktop desktop;
    QWidget owner;
    const bool salary = panel == QLatin1String("salary");
    QWidget* made = salary ? static_cast<QWidget*>(new TFrmSalary(&owner, desktop)) : new TFrmBonus(&owner);
    const TPanelLayout layout = salary ? SalaryLayout() : BonusLayout();

    const QStringList controls = ControlNames(made);
    QCOMPARE(controls, RowNames(layout));
    for (const char* stop : layout.TabOrder)
        QVERIFY2(controls.contains(QString::fromLatin1(stop)), stop);
}

QTEST_MAIN(PanelTablesTest)
#include "PanelTablesTest.moc"
