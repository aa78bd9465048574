#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/LayoutCheck.h"

// One object a run lets break one layout rule, where the screen is meant so
// or until the named work mends it.
struct LayoutAllowance {
    std::string object;
    std::string rule;
    std::string reason;
};

// The allowances of `run` at the screen size `size` ("1920x1080") from a
// scenario folder's layout-allowances.jsonl: one JSON object a line, {"run",
// "object", "rule", "reason"}, all four non-empty strings; blank lines are
// skipped. A line with "size" holds at that screen size only. A line that is
// not such an object, names an unknown rule or a malformed size goes to
// `errors` ("line N: why").
std::vector<LayoutAllowance> parseLayoutAllowances(std::string_view text, const std::string& run,
                                                   const std::string& size, std::vector<std::string>& errors);

// The faults no allowance covers (same rule, same object).
std::vector<LayoutFault> notAllowed(const std::vector<LayoutFault>& faults,
                                    const std::vector<LayoutAllowance>& allowances);
