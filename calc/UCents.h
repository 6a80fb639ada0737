// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts as whole cents, where the arithmetic of a result is exact: a sum,
// a difference, a product with a whole-percent rate and its rounding to the
// cent give the very figures a person gets on paper.
#pragma once

namespace quorvane {

using TCents = long long;

// The largest amount an entry field takes: 10^12 yuan. Up to it a double
// still holds every amount to far better than a cent (2^-13 apart at 10^12),
// so the cents of every amount read are exact, and the products with a rate
// (at most 45 × 10^14 hundredths of a cent) stay far inside a TCents.
inline constexpr TCents MaxAmountCents = 100'000'000'000'000LL;
inline constexpr double MaxAmount = static_cast<double>(MaxAmountCents / 100);

// The cents of an amount already rounded to cents, within a few times
// MaxAmount either side of 0:   ToCents(19283.33) -> 1928333   ToCents(0.29) -> 29
TCents ToCents(double amount);

// The double an entry field reads from the text of `cents` (the digits
// divided by 100 in extended precision, then stored), so that a result held
// as a double shows and reads back as exactly these cents:
//   CentsToAmount(1928333) -> 19283.33   CentsToAmount(-200000) -> -2000
double CentsToAmount(TCents cents);

// numerator / denominator to a whole number, halves away from zero
// (denominator above 0):
//   DivideHalfUp(2140365, 100) -> 21404    DivideHalfUp(6, 12) -> 1    DivideHalfUp(-5, 10) -> -1
TCents DivideHalfUp(TCents numerator, TCents denominator);

// An amount in cents times a rate, less a quick deduction in whole yuan,
// rounded half up to the cent from its exact value:
//   TaxCents(1258146, 0.25, 1005) -> 214037   (12581.46 × 25 % − 1005 = 2140.365)
TCents TaxCents(TCents amount, double rate, double deduct);

}  // namespace quorvane
