// SPDX-License-Identifier: GPL-3.0-or-later
// How long the core takes for what one key press asks of it.
#include <benchmark/benchmark.h>

#include "UBonusCalc.h"
#include "USalaryCalc.h"
#include "UTUtils.h"

namespace quorvane {
namespace {

class Field : public TEntryField {
public:
    explicit Field(std::string text) : text_(std::move(text)) {}
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }
    void SelectAll() override {}
    void SetFocus() override {}

private:
    std::string text_;
};

class Label : public TMessageLabel {
public:
    void SetText(const std::string&) override {}
};

void BM_ReadAmount(benchmark::State& state)
{
    Label label;
    for (auto _ : state) {
        Field field("10000.50");
        int flag = 0;
        double value = 0;
        TUtils::ReadAmount(field, label, flag, value, -1);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ReadAmount);

void BM_FormatAmount(benchmark::State& state)
{
    double value = 8455.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(TUtils::FormatAmount(value));
    }
}
BENCHMARK(BM_FormatAmount);

// Entry texts in, five result texts and three explanation lines out.
void BM_SalaryCalculate(benchmark::State& state)
{
    Label label;
    for (auto _ : state) {
        TSalaryCalc calc;
        Field income("10000.5"), safe("1000.25");
        int flag = 0;
        TUtils::ReadAmount(income, label, flag, calc.FIncome, -1);
        TUtils::ReadAmount(safe, label, flag, calc.FSafe, 0);
        calc.TakePoint("3500");
        calc.Calculate();
        benchmark::DoNotOptimize(calc.ResultTexts());
        benchmark::DoNotOptimize(calc.FormulaLines());
    }
}
BENCHMARK(BM_SalaryCalculate);

// The bonus entry text in, five result texts and two explanation lines out.
void BM_BonusCalculate(benchmark::State& state)
{
    Label label;
    for (auto _ : state) {
        TBonusCalc calc;
        Field bonus("24000");
        int flag = 0;
        TUtils::ReadAmount(bonus, label, flag, calc.FIncome, -1);
        calc.Calculate();
        benchmark::DoNotOptimize(calc.ResultTexts());
        benchmark::DoNotOptimize(calc.FormulaLines());
    }
}
BENCHMARK(BM_BonusCalculate);

// The bonus reverse tries up to seven rows, each read back like an entry.
void BM_BonusReverse(benchmark::State& state)
{
    TBonusCalc calc;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.Reverse(400000));
}
BENCHMARK(BM_BonusReverse);

}  // namespace
}  // namespace quorvane

BENCHMARK_MAIN();
