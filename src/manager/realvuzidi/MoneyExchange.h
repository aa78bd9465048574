#pragma once

#include <cstdint>
#include <optional>

// Chips exchanged for money, computed in whole millionths of a currency unit
// so that no cent is lost to binary fractions; only the payout is cut to
// whole cents.
namespace moneyexchange {

struct Terms {
    double divisor = 0;                   // chips per currency unit
    double minTransactionFee = 0;         // currency units
    double percentageTransactionFee = 0;  // percent of the money
};

struct Result {
    std::int64_t feeMicros = 0;    // the fee in millionths of a unit
    std::int64_t payoutCents = 0;  // the payout, cut to whole cents
};

// Nothing when the terms or the chips cannot give an amount (a divisor of 0
// or less, negative or non-finite values, values beyond 10^15, a money
// amount beyond 64 bits of millionths).
std::optional<Result> compute(double chips, const Terms& terms);

}  // namespace moneyexchange
