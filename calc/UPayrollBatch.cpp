// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPayrollBatch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "UWithholding.h"

namespace quorvane {
namespace {

struct TPerson {
    std::string_view Id;  // inside the batch's text
    std::uint64_t Hash;
    TCumulativeWithholding Sums;
    int HireMonth;
    int LastMonth;
    int HireLine;
};

// The people met so far, found by id. Open addressing over an array of
// indices: a payroll of 100 000 people looks one up on every row, and chasing
// the nodes of a std::unordered_map cost more than all the arithmetic.
class TPeople {
public:
    // The person with this id, or nothing and the slot where it belongs.
    TPerson* Find(std::string_view id, std::uint64_t hash, std::size_t& slot)
    {
        for (slot = hash & (FSlots.size() - 1);; slot = (slot + 1) & (FSlots.size() - 1)) {
            const std::uint32_t index = FSlots[slot];
            if (index == 0)
                return nullptr;
            TPerson& person = FPeople[index - 1];
            if (person.Hash == hash && person.Id == id) {
                FLast = index - 1;
                return &person;
            }
        }
    }

    TPerson& Add(std::size_t slot, TPerson person)
    {
        FPeople.push_back(person);
        FLast = FPeople.size() - 1;
        FSlots[slot] = static_cast<std::uint32_t>(FPeople.size());
        if (FPeople.size() * 2 > FSlots.size())
            Grow();
        return FPeople.back();
    }

    static std::uint64_t Hash(std::string_view id)
    {
        std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a, then mixed for the low bits
        for (char c : id)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9ULL;
        hash = (hash ^ (hash >> 27)) * 0x94d049bb133111ebULL;
        return hash ^ (hash >> 31);
    }

    // A payroll is usually in order: the same person as the row before (a
    // person's months together) or the one met after them (a month of
    // everyone). Those two are tried before any hashing.
    TPerson* Near(std::string_view id)
    {
        for (std::size_t index : {FLast, FLast + 1})
            if (index < FPeople.size() && FPeople[index].Id == id)
                return &FPeople[FLast = index];
        return nullptr;
    }

private:
    std::vector<TPerson> FPeople;
    std::size_t FLast = 0;
    std::vector<std::uint32_t> FSlots = std::vector<std::uint32_t>(1024);

    void Grow()
    {
        FSlots.assign(FSlots.size() * 2, 0);
        for (std::size_t i = 0; i < FPeople.size(); ++i) {
            std::size_t slot = FPeople[i].Hash & (FSlots.size() - 1);
            while (FSlots[slot] != 0)
                slot = (slot + 1) & (FSlots.size() - 1);
            FSlots[slot] = static_cast<std::uint32_t>(i + 1);
        }
    }
};

// The output, written in place: the string is grown ahead of the rows and
// cut to what was written at the end, so that a row costs no append of its own.
class TCsvWriter {
public:
    TCsvWriter(std::string& out, std::size_t expected) : FOut(out)
    {
        FUsed = FOut.size();
        FOut.resize(FUsed + expected);
    }
    ~TCsvWriter() { FOut.resize(FUsed); }

    void Row(std::string_view id, const TScheduleMonth& line)
    {
        char* at = Room(id.size() + RowNumbers);
        at = std::copy(id.begin(), id.end(), at);
        *at++ = ',';
        if (line.Month >= 10)
            *at++ = '1';
        *at++ = static_cast<char>('0' + line.Month % 10);
        *at++ = ',';
        at = WriteMoney(at, line.Taxable);
        *at++ = ',';
        if (line.Rate >= 10)
            *at++ = static_cast<char>('0' + line.Rate / 10);
        *at++ = static_cast<char>('0' + line.Rate % 10);
        for (TMoney amount : {line.Tax, line.Withheld, line.AfterTax}) {
            *at++ = ',';
            at = WriteMoney(at, amount);
        }
        *at++ = '\n';
        FUsed = static_cast<std::size_t>(at - FOut.data());
    }

private:
    // The month, the rate and four amounts with their commas and the line end.
    static constexpr std::size_t RowNumbers = 8 + 4 * (MoneyTextLength + 1);
    std::string& FOut;
    std::size_t FUsed;

    char* Room(std::size_t needed)
    {
        if (FUsed + needed > FOut.size())
            FOut.resize(std::max(FOut.size() * 2, FUsed + needed));
        return FOut.data() + FUsed;
    }
};

// Only called for a month that does not follow the person's last one.
TCsvProblem MonthOutOfOrder(const TPerson& person, const TBatchRow& row, int number)
{
    const std::string which = "month " + std::to_string(row.Month) + " of '" + std::string(row.Id) + "'";
    if (row.Month == person.LastMonth)
        return TCsvProblem{number, "month", which + " twice"};
    if (row.Month < person.HireMonth)
        return TCsvProblem{number, "month",
                           which + " before the hire month " + std::to_string(person.HireMonth) + " (line " +
                               std::to_string(person.HireLine) + ")"};
    return TCsvProblem{number, "month", which + " after month " + std::to_string(person.LastMonth)};
}

}  // namespace

TBatchResult RunPayrollBatch(std::string_view text, int year, TBasicRule rule)
{
    TBatchResult result;
    result.Csv = "id,month,taxable,rate,tax,withheld,after_tax\n";
    TPeople people;
    // A written row is about a half longer than the row read.
    std::optional<TCsvWriter> writer(std::in_place, result.Csv, text.size() + text.size() / 2);
    TCsvLines lines(text);
    std::string_view line;
    int number = 0;
    TBatchRow row;
    while (lines.Next(line, number)) {
        if (IsSkipped(line, number, BatchCsvHeader))
            continue;
        result.Problem = ReadBatchRow(line, number, row);
        if (result.Problem)
            break;
        TPerson* person = people.Near(row.Id);
        std::uint64_t hash = 0;
        std::size_t slot = 0;
        if (person == nullptr) {
            hash = TPeople::Hash(row.Id);
            person = people.Find(row.Id, hash, slot);
        }
        if (person == nullptr) {
            person = &people.Add(slot, TPerson{row.Id, hash, TCumulativeWithholding(rule, year, row.Month),
                                               row.Month, 0, number});
        } else if (row.Month <= person->LastMonth) {
            result.Problem = MonthOutOfOrder(*person, row, number);
            break;
        }
        person->LastMonth = row.Month;
        writer->Row(row.Id, person->Sums.Pay(row.Month, row.Pay));
    }
    writer.reset();
    if (result.Problem)
        result.Csv.clear();
    return result;
}

}  // namespace quorvane
