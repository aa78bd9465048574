#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/checks/LayoutCheck.h"

// One object a run lets break one layout rule, where the screen is meant so
// or until the named work mends it.
struct LayoutAllowance {
    std::string object;
    std::string rule;
    std::string reason;
    std::string until;  // the title of the work that mends it, when temporary
};

// The allowances of `run` at the screen size `size` ("1920x1080") from a
// scenario folder's layout-allowances.jsonl: one JSON object a line, {"run",
// "object", "rule", "reason"}, all four non-empty strings, and "until" (a
// non-empty string) where the allowance lasts only until that work lands;
// blank lines are skipped. A line with "size" holds at that screen size only.
// The rule "tap" lets a scripted tap on the object land on what covers it,
// and is always temporary: it needs "until". A line that is not such an
// object, names an unknown rule or a malformed size goes to `errors`
// ("line N: why").
std::vector<LayoutAllowance> parseLayoutAllowances(std::string_view text, const std::string& run,
                                                   const std::string& size, std::vector<std::string>& errors);

// The allowance of that rule for that object, or null.
const LayoutAllowance* findAllowance(const std::vector<LayoutAllowance>& allowances, std::string_view rule,
                                     std::string_view object);

// The faults no allowance covers (same rule, same object).
std::vector<LayoutFault> notAllowed(const std::vector<LayoutFault>& faults,
                                    const std::vector<LayoutAllowance>& allowances);
