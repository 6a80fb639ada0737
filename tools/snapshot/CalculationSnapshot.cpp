// SPDX-License-Identifier: GPL-3.0-or-later
// The "salarycalc", "bonuscalc" and "annualcalc" modes: the main window after a calculation,
// typed into its panel and started with Enter as a user starts it; "curve":
// the after-tax curve window opened from the bonus panel after such a
// calculation ("-" for none). They make the pictures of the README.
#include "SnapshotModes.h"
#include "UFrmSalary.h"
#include "UFrmMain.h"
#include "UFrmAnnual.h"
#include "UFrmBonus.h"
#include "USilentDesktop.h"

#include <QComboBox>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextStream>

namespace quorvane::snapshot {
namespace {

// A taxed salary would end with the reminder's box, which nobody is there to
// close, and the browser: the desktop shows and opens nothing, on the day the
// picture is drawn (QUORVANE_SNAPSHOT_DATE, or today).

QLineEdit* Field(QWidget* panel, const char* name)
{
    auto* field = panel->findChild<QLineEdit*>(QLatin1String(name));
    if (field == nullptr)
        qFatal("the panel has no entry field %s", name);
    return field;
}

void PressEnter(QLineEdit* field)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
}

QImage Shot(TFrmMain& window)
{
    QApplication::processEvents();
    return window.grab().toImage();
}

}  // namespace

std::optional<QImage> RenderSalaryCalculation(const QStringList& arguments, QTextStream&)
{
    TSilentDesktop desktop(SnapshotToday());
    TFrmMain window(desktop);
    window.show();
    Field(window.SalaryPanel(), "txtIncome")->setText(arguments[0]);
    QLineEdit* insurance = Field(window.SalaryPanel(), "txtSafe");
    insurance->setText(arguments[1]);
    PressEnter(insurance);
    return Shot(window);
}

std::optional<QImage> RenderBonusCalculation(const QStringList& arguments, QTextStream&)
{
    TSilentDesktop desktop(SnapshotToday());
    TFrmMain window(desktop);
    window.show();
    window.BtnNianClick(&window);
    QLineEdit* bonus = Field(window.BonusPanel(), "txtIncome");
    bonus->setText(arguments[0]);
    PressEnter(bonus);
    return Shot(window);
}

std::optional<QImage> RenderAnnualCalculation(const QStringList& arguments, QTextStream& error)
{
    TSilentDesktop desktop(SnapshotToday());
    TFrmMain window(desktop);
    window.show();
    window.BtnAnnualClick(&window);
    QWidget* panel = window.AnnualPanel();
    auto* years = panel->findChild<QComboBox*>(QStringLiteral("CmbYear"));
    const int year = years->findText(arguments[0] + QStringLiteral("年"));
    if (year < 0) {
        error << "the year list has no " << arguments[0] << '\n';
        return std::nullopt;
    }
    years->setCurrentIndex(year);
    Field(panel, "txtIncome")->setText(arguments[1]);
    Field(panel, "txtSafe")->setText(arguments[2]);
    QLineEdit* bonus = Field(panel, "txtBonus");
    bonus->setText(arguments[3]);
    PressEnter(bonus);
    return Shot(window);
}

std::optional<QImage> RenderBonusCurve(const QStringList& arguments, QTextStream& error)
{
    TSilentDesktop desktop(SnapshotToday());
    TFrmMain window(desktop);
    window.show();
    window.BtnNianClick(&window);
    if (arguments[0] != QLatin1String("-")) {
        QLineEdit* bonus = Field(window.BonusPanel(), "txtIncome");
        bonus->setText(arguments[0]);
        PressEnter(bonus);
    }
    window.BonusPanel()->LblCurveClick(window.BonusPanel());
    auto* curve = window.findChild<QWidget*>(QStringLiteral("FrmCurve"));
    if (curve == nullptr) {
        error << "the curve window did not open (is quorvane_curve built?)\n";
        return std::nullopt;
    }
    QApplication::processEvents();
    return curve->grab().toImage();
}

}  // namespace quorvane::snapshot
