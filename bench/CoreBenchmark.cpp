// SPDX-License-Identifier: GPL-3.0-or-later
// How long the core takes for what one key press asks of it.
#include <benchmark/benchmark.h>

#include "FakePanels.h"
#include "UAmountField.h"
#include "UBonusCalc.h"
#include "UNumberText.h"

namespace quorvane {
namespace {

using test::FakeBonusPanel;
using test::FakeField;
using test::FakeLabel;
using test::FakeSalaryPanel;

void BM_ReadAmount(benchmark::State& state)
{
    FakeLabel label;
    for (auto _ : state) {
        FakeField field("10000.50");
        field.recording = false;
        std::optional<double> value = ReadAmount(field, label, TAmountEntry::Required);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ReadAmount);

void BM_FormatAmount(benchmark::State& state)
{
    double value = 8455.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(FormatAmount(value));
    }
}
BENCHMARK(BM_FormatAmount);

// Rounding an amount read to cents, through the chain of texts.
void BM_RoundAmount(benchmark::State& state)
{
    double value = 10000.505;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(RoundAmount(2, value));
    }
}
BENCHMARK(BM_RoundAmount);

// Calculate on typed texts: both readings, five result texts and three
// explanation lines, as the panel's action runs it.
void BM_SalaryCalculate(benchmark::State& state)
{
    for (auto _ : state) {
        FakeSalaryPanel panel;
        panel.Record(false);
        panel.income.SetText("10000.5");
        panel.safe.SetText("1000.25");
        benchmark::DoNotOptimize(panel.Actions().Calculate());
    }
}
BENCHMARK(BM_SalaryCalculate);

// The reverse from an after-tax salary and the Calculate it ends with.
void BM_SalaryReverse(benchmark::State& state)
{
    for (auto _ : state) {
        FakeSalaryPanel panel;
        panel.Record(false);
        panel.afterTax.SetText("8455.2");
        panel.safe.SetText("1000.25");
        benchmark::DoNotOptimize(panel.Actions().ReverseFromAfterTax());
    }
}
BENCHMARK(BM_SalaryReverse);

// Calculate on the typed bonus: one reading, five result texts, two lines.
void BM_BonusCalculate(benchmark::State& state)
{
    for (auto _ : state) {
        FakeBonusPanel panel;
        panel.Record(false);
        panel.income.SetText("24000");
        benchmark::DoNotOptimize(panel.Actions().Calculate());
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

// The panel's whole Reverse, with the search for every bonus that leaves the
// amount: 17460 has two (18000 and 19283.33), 400000 one.
void BM_BonusReverseAction(benchmark::State& state)
{
    const std::string afterTax = state.range(0) == 0 ? "17460" : "400000";
    for (auto _ : state) {
        FakeBonusPanel panel;
        panel.Record(false);
        panel.afterTax.SetText(afterTax);
        benchmark::DoNotOptimize(panel.Actions().Reverse());
    }
}
BENCHMARK(BM_BonusReverseAction)->Arg(0)->Arg(1);

}  // namespace
}  // namespace quorvane

BENCHMARK_MAIN();
