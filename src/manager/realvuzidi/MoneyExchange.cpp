#include "src/manager/realvuzidi/MoneyExchange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace moneyexchange {

namespace {

using Wide = __int128;
constexpr std::int64_t kMicros = 1000000;  // millionths per currency unit
constexpr double kMaxValue = 1e15;

// The value in thousandths (chips, divisor) or millionths (fees, percent),
// rounded to the nearest; nothing for a negative, non-finite or huge value.
std::optional<Wide> scaled(double value, double scale) {
    if (!std::isfinite(value) || value < 0 || value > kMaxValue) return std::nullopt;
    return static_cast<Wide>(std::llround(value * scale));
}

}  // namespace

std::optional<Result> compute(double chips, const Terms& terms) {
    const auto chipsMilli = scaled(chips, 1000);
    const auto divisorMilli = scaled(terms.divisor, 1000);
    const auto minFee = scaled(terms.minTransactionFee, kMicros);
    // Above 100 % the fee is the whole money anyway.
    const auto percentMicros = scaled(std::min(terms.percentageTransactionFee, 100.0), kMicros);
    if (!chipsMilli || !divisorMilli || !minFee || !percentMicros || *divisorMilli <= 0) return std::nullopt;
    // money = chips / divisor, in millionths of a unit.
    const Wide money = *chipsMilli * kMicros / *divisorMilli;
    if (money > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
    const Wide percentFee = money * *percentMicros / (Wide{100} * kMicros);
    const Wide fee = std::min(money, std::max(*minFee, percentFee));
    Result result;
    result.feeMicros = static_cast<std::int64_t>(fee);
    result.payoutCents = static_cast<std::int64_t>((money - fee) / (kMicros / 100));
    return result;
}

}  // namespace moneyexchange
