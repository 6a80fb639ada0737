// SPDX-License-Identifier: GPL-3.0-or-later
// How long the current-rules core takes: one person's whole plan (the goal is
// under 20 µs), and a payroll batch of 100 000 people × 12 months against a
// floor that reads the same CSV and writes as many fields without computing
// anything (the goal: within 3 × the floor). Both batch times are printed;
// QUORVANE_BATCH_PEOPLE changes the number of people.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "UPayrollBatch.h"
#include "UYearPlan.h"

namespace quorvane {
namespace {

TPlanInput OnePerson()
{
    TPlanInput input;
    input.Year = 2024;
    for (int month = 1; month <= 12; ++month)
        input.Months.push_back({month, {2'500'000 + month * 10'000, 50'000, 350'000, 300'000, 0}});
    input.Bonus = 6'000'000;
    input.SettlementDeductions = 360'000;
    return input;
}

// Schedule, both bonus totals, the best split and the settlement.
void BM_WholePlan(benchmark::State& state)
{
    const TPlanInput input = OnePerson();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputePlan(input));
}
BENCHMARK(BM_WholePlan)->Unit(benchmark::kMicrosecond);

void BM_SalaryFor(benchmark::State& state)
{
    const TPlanInput input = OnePerson();
    for (auto _ : state)
        benchmark::DoNotOptimize(SalaryFor(input, 2'000'000));
}
BENCHMARK(BM_SalaryFor)->Unit(benchmark::kMicrosecond);

void BM_BonusesFor(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BonusesFor(3'492'000));
}
BENCHMARK(BM_BonusesFor)->Unit(benchmark::kMicrosecond);

int BatchPeople()
{
    const char* people = std::getenv("QUORVANE_BATCH_PEOPLE");
    return people != nullptr ? std::atoi(people) : 100'000;
}

// A month's payroll after another, every person in each, amounts with cents.
const std::string& BatchText()
{
    static const std::string text = [] {
        std::mt19937 random(2024);
        std::string csv = "id,month,salary,tax_free,insurance,special,other\n";
        const int people = BatchPeople();
        for (int month = 1; month <= 12; ++month) {
            for (int person = 0; person < people; ++person) {
                const unsigned salary = 3000 + random() % 60000;
                csv += "p" + std::to_string(person) + "," + std::to_string(month) + "," +
                       std::to_string(salary) + "." + std::to_string(10 + random() % 90) + ",0," +
                       std::to_string(salary / 10) + ",1500," + (random() % 4 == 0 ? "100" : "0") + "\n";
            }
        }
        return csv;
    }();
    return text;
}

// Reads every line and field as the batch does and writes seven fields a
// row, copied rather than computed.
std::string BatchFloor(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    out = "id,month,taxable,rate,tax,withheld,after_tax\n";
    std::size_t at = text.find('\n') + 1;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::size_t start = at;
        for (int field = 0; field < 7; ++field) {
            const std::size_t comma = field < 6 ? text.find(',', start) : end;
            out.append(text.data() + start, comma - start);
            out += field < 6 ? ',' : '\n';
            start = comma + 1;
        }
        at = end + 1;
    }
    return out;
}

void SetRows(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * 12 * static_cast<std::int64_t>(BatchPeople()));
}

void BM_PayrollBatch(benchmark::State& state)
{
    const std::string& text = BatchText();
    for (auto _ : state) {
        const TBatchResult result = RunPayrollBatch(text, 2024, TBasicRule::Standard);
        if (result.Problem)
            state.SkipWithError(result.Problem->Message.c_str());
        benchmark::DoNotOptimize(result.Csv.data());
    }
    SetRows(state);
}
BENCHMARK(BM_PayrollBatch)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PayrollBatchFloor(benchmark::State& state)
{
    const std::string& text = BatchText();
    for (auto _ : state) {
        const std::string out = BatchFloor(text);
        benchmark::DoNotOptimize(out.data());
    }
    SetRows(state);
}
BENCHMARK(BM_PayrollBatchFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quorvane

BENCHMARK_MAIN();
