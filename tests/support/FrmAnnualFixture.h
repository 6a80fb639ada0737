// SPDX-License-Identifier: GPL-3.0-or-later
// The comprehensive-income panel in a main window in miniature, driven as a
// user drives it, and the same panel without a window (FakeYearPlanPanel)
// pressed with the same entries: what the panel must show is what its own
// actions show there. Shared by the panel's suites.
//   TAnnualUnderTest ui;                  // on PanelDay, the year list at 2026
//   ui.Choose(2024, 1, TBasicRule::Standard);
//   ui.TypeEntries({"10000", "2000", "", "", "36000"});
//   ui.Click("BtnCalc");                  // ui.Shown(Written()) == Expected(core)
#pragma once

#include "UControlBuilder.h"
#include "UFrmMain.h"
#include "FakePanels.h"
#include "PanelDriver.h"
#include "RecordingDesktop.h"
#include "UAmountField.h"
#include "UFrmAnnual.h"
#include "UFrmSchedule.h"
#include "UNumberText.h"
#include "USpecialDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include <iterator>
#include <memory>
#include <string>

namespace quorvane::test {

inline const QString Message = QString::fromUtf8(InvalidAmountMessage);

// The panel's clock unless a row says otherwise: a year inside the list.
inline const QDate PanelDay(2026, 6, 1);

// The five amount fields in the order they are read, with their messages.
inline constexpr const char* Fields[] = {"txtIncome", "txtSafe", "txtSpecial", "txtOther", "txtBonus"};
inline constexpr const char* Messages[] = {"lblMsg_1", "lblMsg_2", "lblMsg_3", "lblMsg_4", "lblMsg_5"};

// What a calculation shows, besides the fields and their messages.
inline constexpr const char* Results[] = {"LblWageTax",   "LblFirstMonth", "LblLastMonth",  "LblSeparate",
                                          "LblCombined",  "LblSettlement", "lblMonthsNote", "lblChoice",
                                          "lblBestSplit", "lblEdits",      "lblWarn",       "StaticCalc1",
                                          "lblCalc1",     "StaticCalc2",   "lblCalc2",      "StaticCalc3",
                                          "lblCalc3",     "StaticCalc4",   "lblCalc4"};

// The file chooser and its box, answered here.
struct TFakeServices {
    QStringList Problems;
    TScheduleServices Services()
    {
        TScheduleServices services;
        services.ChooseSaveFile = [](QWidget*, const QString&) { return QString(); };
        services.ShowProblem = [this](QWidget*, const QString& text) { Problems << text; };
        return services;
    }
};

// The main window's arrangement in small: a shown, active window with a host
// area, the panel made with the window as owner and put in the host, as the
// main window makes it when its tile is first chosen.
struct TAnnualUnderTest : TPanelDriver {
    // The separator is taken before the panel is made, as start-up takes it.
    explicit TAnnualUnderTest(QDate today = PanelDay, const std::string& separator = ".")
        : Window(std::make_unique<QWidget>())
    {
        SetDecimalSeparator(separator);
        Desktop.TodayDate = today;
        Window->resize(MainWindowSize);
        Host = new QWidget(Window.get());
        Host->setGeometry(BoxRect(HostArea));
        Window->show();
        Window->activateWindow();
        Ready = QTest::qWaitForWindowActive(Window.get());
        Panel = new TFrmAnnual(Window.get(), Desktop, Fake.Services());
        Panel->setParent(Host);
        Panel->setGeometry(Host->rect());
        Panel->show();
        Drive(Window.get(), Panel);
    }
    ~TAnnualUnderTest() { SetDecimalSeparator("."); }

    QComboBox* List(const char* name) const { return Find<QComboBox>(name); }
    // Chooses item `index` of a list by keys, as a user does without the mouse.
    void Choose(const char* list, int index) const
    {
        QComboBox* box = List(list);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }
    void Choose(int year, int hireMonth, TBasicRule rule) const
    {
        Choose("CmbYear", year - FirstPanelYear);
        Choose("CmbMonth", hireMonth - 1);
        Choose("CmbRule", static_cast<int>(rule));
    }
    // Types each entry over its field; a null entry leaves the field alone.
    void TypeEntries(const QStringList& entries) const
    {
        for (int i = 0; i < entries.size(); ++i)
            if (!entries[i].isNull())
                Type(Fields[i], entries[i]);
    }
    // "BtnCalc": a click; "enter <field>", "keypad <field>": Enter there;
    // "ctrl <control>": Ctrl+Return with the focus there.
    void Act(const QString& how) const
    {
        const QStringList words = how.split(QLatin1Char(' '));
        if (words.size() == 1) {
            Click(qPrintable(words[0]));
            return;
        }
        QWidget* control = Find(qPrintable(words[1]));
        control->setFocus();
        if (words[0] == QLatin1String("ctrl"))
            QTest::keyClick(control, Qt::Key_Return, Qt::ControlModifier);
        else
            QTest::keyClick(control, words[0] == QLatin1String("keypad") ? Qt::Key_Enter : Qt::Key_Return);
    }
    void Key(const QString& key) const
    {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));
        QApplication::processEvents();
    }
    // The texts of `names`, as "name=text" lines.
    QStringList Shown(const QStringList& names) const
    {
        const QMap<QString, QString> texts = AllTexts();
        QStringList lines;
        for (const QString& name : names)
            lines << name + QLatin1Char('=') + texts.value(name, QStringLiteral("<no control>"));
        return lines;
    }
    // The keyboard back to the main window after a window the panel opened
    // took it, once that window's own activation has come through.
    bool BackToPanel() const
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            QCoreApplication::processEvents();
            Window->activateWindow();
            if (QTest::qWaitForWindowActive(Window.get())) {
                QCoreApplication::processEvents();
                if (Window->isActiveWindow())
                    return true;
            }
        }
        return false;
    }
    TFrmSchedule* Schedule() const { return Window->findChild<TFrmSchedule*>(); }
    bool ScheduleShown() const { return Schedule() != nullptr && Schedule()->isVisible(); }
    TSpecialDialog* Dialog() const { return Panel->findChild<TSpecialDialog*>(); }
    QWidget* Curve() const { return Window->findChild<QWidget*>(QStringLiteral("FrmCurve")); }

    RecordingDesktop Desktop;  // outlives the panel
    TFakeServices Fake;
    std::unique_ptr<QWidget> Window;
    QWidget* Host = nullptr;
    TFrmAnnual* Panel = nullptr;
    bool Ready = false;
};

template <std::size_t N>
void Append(QStringList& names, const char* const (&group)[N])
{
    for (const char* name : group)
        names << QLatin1String(name);
}

// Everything a calculation writes: the fields, their messages and the rule's, the results.
inline QStringList Written()
{
    QStringList names;
    Append(names, Fields);
    Append(names, Messages);
    Append(names, Results);
    names << QStringLiteral("lblMsg_6");
    return names;
}

inline QStringList ResultNames()
{
    QStringList names;
    Append(names, Results);
    return names;
}

// The panel without a window: its actions with the same entries and choices.
inline void Feed(FakeYearPlanPanel& core, const QStringList& entries, int year, int hireMonth,
                 TBasicRule rule)
{
    const std::array<FakeField*, 5> fields = core.Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        *fields[i] = FakeField(entries.value(static_cast<int>(i)).toStdString());
    core.year = year;
    core.hireMonth = hireMonth;
    core.rule = rule;
}

// What the panel must show after the core's actions, as "name=text" lines
// in the order of Written().
inline QStringList Expected(FakeYearPlanPanel& core)
{
    const auto q = [](const std::string& text) { return QString::fromStdString(text); };
    QMap<QString, QString> texts;
    const std::array<FakeField*, 5> fields = core.Fields();
    const std::array<FakeLabel*, 5> messages = core.Messages();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        texts[QLatin1String(Fields[i])] = q(fields[i]->Text());
        texts[QLatin1String(Messages[i])] = q(messages[i]->text);
    }
    texts[QStringLiteral("lblMsg_6")] = q(core.ruleMessage);
    const TYearPlanTexts& shown = core.texts;
    texts[QStringLiteral("LblWageTax")] = q(shown.WageTax);
    texts[QStringLiteral("LblFirstMonth")] = q(shown.FirstMonthTax);
    texts[QStringLiteral("LblLastMonth")] = q(shown.LastMonthTax);
    texts[QStringLiteral("LblSeparate")] = q(shown.BonusSeparate);
    texts[QStringLiteral("LblCombined")] = q(shown.BonusCombined);
    texts[QStringLiteral("LblSettlement")] = q(shown.Settlement);
    texts[QStringLiteral("lblMonthsNote")] = q(shown.MonthsNote);
    texts[QStringLiteral("lblChoice")] = q(shown.BonusChoice);
    texts[QStringLiteral("lblBestSplit")] = q(shown.BestSplit);
    texts[QStringLiteral("lblEdits")] = q(shown.EditsNote);
    texts[QStringLiteral("lblWarn")] = q(shown.DeadZone);
    for (std::size_t i = 0; i < MostExplanations; ++i) {
        const bool there = i < shown.Explanations.size();
        texts[QStringLiteral("StaticCalc%1").arg(i + 1)] =
            there ? q(shown.Explanations[i].Caption) : QString();
        texts[QStringLiteral("lblCalc%1").arg(i + 1)] = there ? q(shown.Explanations[i].Line) : QString();
    }
    QStringList lines;
    for (const QString& name : Written())
        lines << name + QLatin1Char('=') + texts.value(name, QStringLiteral("<not expected>"));
    return lines;
}

inline TBasicRule Rule(int index)
{
    return static_cast<TBasicRule>(index);
}

// The item dialog's entries, as SpecialDialogTest names the lists' items.
enum { NoElderly, OnlyChild, Shared };

inline void EnterItems(TSpecialDialog* dialog, int children, int infants, int elderly)
{
    dialog->findChild<QSpinBox*>(QStringLiteral("spnChildren"))->setValue(children);
    dialog->findChild<QSpinBox*>(QStringLiteral("spnInfants"))->setValue(infants);
    dialog->findChild<QComboBox*>(QStringLiteral("CmbElderly"))->setCurrentIndex(elderly);
}

}  // namespace quorvane::test
