// SPDX-License-Identifier: GPL-3.0-or-later
// The salary, bonus and comprehensive-income panels without a window: fake
// fields and labels behind the panels' own actions (USalaryActions,
// UBonusActions, UYearPlanActions), so that a test, a
// sweep, a fuzzer or the benchmark presses the very sequence the panel runs.
//   FakeSalaryPanel panel;
//   panel.income = FakeField("10000"); panel.safe = FakeField("1000");
//   panel.Actions().Calculate();      // panel.tax.Text() == "545.00"
#pragma once

#include <array>
#include <string>
#include <vector>

#include "FakeControls.h"
#include "UBonusActions.h"
#include "USalaryActions.h"
#include "UYearPlanActions.h"

namespace quorvane::test {

class FakeSalaryPanel : public TSalaryView {
public:
    explicit FakeSalaryPanel(std::string chosenPoint = "3500") : point(std::move(chosenPoint)) {}
    FakeSalaryPanel(const FakeSalaryPanel&) = delete;
    FakeSalaryPanel& operator=(const FakeSalaryPanel&) = delete;

    TSalaryActions& Actions() { return actions_; }

    std::string ChosenPoint() const override { return point; }
    void ChooseFirstPoint() override { point = "3500"; }
    void ShowResultLabels(const std::string& taxable, const std::string& rateText,
                          const std::string& deductText) override
    {
        taxableIncome = taxable;
        rate = rateText;
        deduct = deductText;
    }
    void ShowFormula(const std::array<std::string, 3>& shown) override { lines = shown; }

    // Every field's recording on or off.
    void Record(bool on)
    {
        for (FakeField* field : {&income, &safe, &tax, &afterTax})
            field->recording = on;
    }

    TSalaryCalc calc;  // the panel's calculation state
    FakeField income, safe, tax, afterTax;
    FakeLabel incomeMessage, safeMessage, taxMessage, afterTaxMessage;
    std::string point;
    std::string taxableIncome, rate, deduct;
    std::array<std::string, 3> lines;

private:
    TSalaryActions actions_{
        calc, {income, incomeMessage, safe, safeMessage, tax, taxMessage, afterTax, afterTaxMessage}, *this};
};

class FakeBonusPanel : public TBonusView {
public:
    FakeBonusPanel() = default;
    FakeBonusPanel(const FakeBonusPanel&) = delete;
    FakeBonusPanel& operator=(const FakeBonusPanel&) = delete;

    TBonusActions& Actions() { return actions_; }

    void ShowResultLabels(const std::string& averageText, const std::string& rateText,
                          const std::string& deductText) override
    {
        average = averageText;
        rate = rateText;
        deduct = deductText;
    }
    void ShowFormula(const std::array<std::string, 2>& shown) override { lines = shown; }
    void ShowWarning(const std::string& line) override { warning = line; }

    void Record(bool on)
    {
        for (FakeField* field : {&income, &tax, &afterTax})
            field->recording = on;
    }

    TBonusCalc calc;
    FakeField income, tax, afterTax;
    FakeLabel incomeMessage, afterTaxMessage;
    std::string average, rate, deduct;
    std::array<std::string, 2> lines;
    std::string warning;

private:
    TBonusActions actions_{calc, {income, incomeMessage, tax, afterTax, afterTaxMessage}, *this};
};

// Lists that hold any choice, so that a test can choose what the panel's
// lists would not offer; Reset's defaults are those of 2024.
//   FakeYearPlanPanel panel;
//   panel.income = FakeField("10000"); panel.Actions().Calculate();   // panel.texts.WageTax
class FakeYearPlanPanel : public TYearPlanView {
public:
    FakeYearPlanPanel() = default;
    FakeYearPlanPanel(const FakeYearPlanPanel&) = delete;
    FakeYearPlanPanel& operator=(const FakeYearPlanPanel&) = delete;

    TYearPlanActions& Actions() { return actions_; }

    int ChosenYear() const override { return year; }
    int ChosenHireMonth() const override { return hireMonth; }
    TBasicRule ChosenRule() const override { return rule; }
    void ChooseDefaults() override
    {
        year = DefaultPanelYear(2024);
        hireMonth = 1;
        rule = TBasicRule::Standard;
    }
    void ShowRuleMessage(const std::string& text) override
    {
        ruleMessage = text;
        if (!text.empty())
            ++ruleFocuses;
    }
    void ShowResults(const TYearPlanTexts& shown) override
    {
        texts = shown;
        ++showings;
    }

    // The fields in the order they are read, with their messages.
    std::array<FakeField*, 5> Fields() { return {&income, &safe, &special, &other, &bonus}; }
    std::array<FakeLabel*, 5> Messages()
    {
        return {&incomeMessage, &safeMessage, &specialMessage, &otherMessage, &bonusMessage};
    }

    FakeField income, safe, special, other, bonus;
    FakeLabel incomeMessage, safeMessage, specialMessage, otherMessage, bonusMessage;
    int year = 2024;
    int hireMonth = 1;
    TBasicRule rule = TBasicRule::Standard;
    std::string ruleMessage;
    int ruleFocuses = 0;
    TYearPlanTexts texts = ClearedPlanTexts();
    int showings = 0;

private:
    TYearPlanActions actions_{{income, incomeMessage, safe, safeMessage, special, specialMessage, other,
                               otherMessage, bonus, bonusMessage},
                              *this};
};

}  // namespace quorvane::test
