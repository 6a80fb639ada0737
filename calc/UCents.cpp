// SPDX-License-Identifier: GPL-3.0-or-later
#include "UCents.h"

#include <cmath>

#include "UExtended.h"
#include "UTaxSteps.h"

namespace quorvane {

TCents ToCents(double amount)
{
    return std::llround(static_cast<Extended>(amount) * 100);
}

double CentsToAmount(TCents cents)
{
    return static_cast<double>(static_cast<Extended>(cents) / 100);
}

TCents DivideHalfUp(TCents numerator, TCents denominator)
{
    const TCents magnitude = numerator < 0 ? -numerator : numerator;
    const TCents rounded = (magnitude + denominator / 2) / denominator;
    return numerator < 0 ? -rounded : rounded;
}

TCents TaxCents(TCents amount, double rate, double deduct)
{
    // In hundredths of a cent the product with a whole percent is exact.
    return DivideHalfUp(amount * RatePercent(rate) - ToCents(deduct) * 100, 100);
}

}  // namespace quorvane
