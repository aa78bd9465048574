#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// What no screen shows of a server value, whatever the server sent:
//   exponent    a number in exponent form ("1e+300", "2.5E-7");
//   nan-inf     "nan" or "inf" as the whole text, in any case, with or
//               without a sign;
//   negative    a minus on an amount, count, level, price or duration that
//               the number formatter made (`formatted`: the formatter's
//               negative numbers the text holds, as the tree dump lists them);
//   digits      a run of more than 15 digits, one separator ('.', ',', ''',
//               ' ') allowed between two digits, or a wrapped integer
//               minimum ("-2147483648", "-9223372036854775808").
// Words such as "Live-Show", "E-Mail" and "Info" hold none of them.
struct ShownValueFault {
    std::string rule;
    std::string detail;
};
std::optional<ShownValueFault> shownValueFault(std::string_view text, const std::vector<std::string>& formatted = {});

// The same for each visible text of a tree dump (its "text" and "formatted"),
// in tree order: the object named as the layout check names it.
struct ShownValueFinding {
    std::string object;
    std::string text;
    ShownValueFault fault;
};
std::vector<ShownValueFinding> shownValueFaults(const nlohmann::json& dump);

// "RULE \"OBJECT\" shows \"TEXT\": DETAIL" (the text cut at 80 bytes).
std::string describe(const ShownValueFinding& finding);
