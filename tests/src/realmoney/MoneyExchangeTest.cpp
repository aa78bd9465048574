/*
 * Checks the exchange of chips for money at two levels: moneyexchange::compute against a table of
 * fees and cent payouts, and the manager's calcMoneyExchange, which answers zeros when it has
 * nothing to compute with.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/manager/realVuzidiManager.h"
#include "src/manager/realvuzidi/MoneyExchange.h"

namespace {

struct ExchangeRow {
    double chips;
    moneyexchange::Terms terms;
    double fee;
    std::int64_t payoutCents;  // -1: no exchange
};

TEST(MoneyExchangeTest, FeesAndPayoutsToTheCent) {
    // The terms are divisor, minimum fee and percentage fee, in that order. With {10000, 0.5,
    // 2.5}, 1234560 chips are 123.456 in money; 2.5 % of that is 3.0864, above the minimum, and
    // the remaining 120.3696 is cut to 12036 cents.
    const moneyexchange::Terms onePercent{10000, 1, 1};
    const moneyexchange::Terms noFee{10000, 0, 0};
    for (const auto& row : std::vector<ExchangeRow>{
             {500000, onePercent, 1, 4900},       // money 50: the minimum fee
             {3000000, onePercent, 3, 29700},     // money 300: 1 %
             {5000, onePercent, 0.5, 0},          // the fee never passes the money
             {1000000, onePercent, 1, 9900},      // 1 % of 100 is exactly the minimum
             {2900, noFee, 0, 29},                // 0.29 stays 0.29 (floor(0.29 * 100) is 28 in binary)
             {2901, noFee, 0, 29},                // a fraction of a cent is dropped
             {1234560, {10000, 0.5, 2.5}, 3.0864, 12036},
             {0, onePercent, 0, 0},
             {500000, {0, 1, 1}, 0, -1},          // no divisor
             {-5, onePercent, 0, -1},
             {1e16, onePercent, 0, -1},
         }) {
        SCOPED_TRACE(row.chips);
        const auto result = moneyexchange::compute(row.chips, row.terms);
        if (row.payoutCents < 0) {
            EXPECT_FALSE(result);
            continue;
        }
        ASSERT_TRUE(result);
        // The fee comes back in millionths of a money unit, so it keeps digits below a cent, while
        // the payout is whole cents.
        EXPECT_DOUBLE_EQ(static_cast<double>(result->feeMicros) / 1e6, row.fee);
        EXPECT_EQ(result->payoutCents, row.payoutCents);
    }
}

TEST(MoneyExchangeTest, TheManagerAnswersZeroWithoutACompleteConfigurationOrNumericChips) {
    RealVuzidiManager manager;
    const auto none = manager.calcMoneyExchange(500000);
    EXPECT_EQ(none.fee, 0);
    EXPECT_EQ(none.payout, 0);
    const auto text = manager.calcMoneyExchange("abc");
    EXPECT_EQ(text.payout, 0);
}

}  // namespace
