#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// How the cash-out steps read an entered amount and write money.
namespace payoutNumbers {

// An entered amount: digits with an optional sign and at most one point
// ("250", "-5", "2.5", ".5"); anything else ("1e3", "0x10", blanks, "abc")
// is no number.
std::optional<double> readAmount(const std::string& text);

// Money in plain decimal form: a point, no grouping, no trailing zeros
// (1.5, 198, 0.01); at most six decimals.
std::string plainDecimal(double value);

// Money in the player's locale: the whole part grouped as formatNumber
// groups it, then the decimals the value has, at least two of them when it
// has any (German "1.234,50", "198").
std::string moneyNumber(double value);

// A number as the record keeps it: whole numbers as integers, so a request
// body says 250 and not 250.0.
nlohmann::json numberValue(double value);

}  // namespace payoutNumbers
