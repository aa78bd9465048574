/*
 * Reads the layout faults a run is allowed to have from JSON lines and filters a list of faults by
 * them. A bad line is reported and skipped, so the good ones around it still count. Each line is
 * checked before its run is compared, so mistakes in the lines of other runs are reported too.
 */
#include "app/LayoutAllowances.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

// The layout rules, then those of shown values (app/ShownValues.h).
constexpr std::array<const char*, 10> kRules = {"covered",       "off-screen",  "scroll-off-screen",
                                                "texts-overlap", "placeholder", "bars",
                                                "exponent",      "nan-inf",     "negative-number",
                                                "digits"};

// Counting "\r" as blank lets the empty lines of a file with CRLF endings pass.
bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

std::vector<LayoutAllowance> parseLayoutAllowances(std::string_view text, const std::string& run,
                                                   std::vector<std::string>& errors) {
    std::vector<LayoutAllowance> allowances;
    int number = 0;
    while (!text.empty()) {
        const std::size_t cut = text.find('\n');
        const std::string_view line = text.substr(0, cut);
        // With no newline left the rest is the last line and the text becomes empty, which ends
        // the loop. A newline at the very end adds no further line.
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
        // Blank lines are counted too, so the number in an error is the line's place in the file.
        ++number;
        if (isBlank(line)) continue;
        // Parses without exceptions: broken JSON gives a discarded value, which is no object and
        // so lands in the error branch below.
        const auto entry = nlohmann::json::parse(line, nullptr, false);
        const char* keys[] = {"run", "object", "rule", "reason"};
        const bool whole = entry.is_object() && std::all_of(std::begin(keys), std::end(keys), [&](const char* k) {
                               // `contains` must come first, because [] on a const JSON object
                               // needs the key to exist.
                               return entry.contains(k) && entry[k].is_string() && !entry[k].get<std::string>().empty();
                           });
        if (!whole) {
            errors.push_back(fmt::format("line {}: not an object of non-empty \"run\", \"object\", \"rule\" and \"reason\"",
                                         number));
            continue;
        }
        const auto rule = entry["rule"].get<std::string>();
        if (std::find(kRules.begin(), kRules.end(), rule) == kRules.end()) {
            errors.push_back(fmt::format("line {}: no rule \"{}\"", number, rule));
            continue;
        }
        if (entry["run"].get<std::string>() != run) continue;
        allowances.push_back({entry["object"].get<std::string>(), rule, entry["reason"].get<std::string>()});
    }
    return allowances;
}

std::vector<LayoutFault> notAllowed(const std::vector<LayoutFault>& faults,
                                    const std::vector<LayoutAllowance>& allowances) {
    std::vector<LayoutFault> left;
    for (const auto& f : faults) {
        // Rule and object must match exactly. One allowance covers every fault with that pair, and
        // its reason plays no part.
        const bool allowed = std::any_of(allowances.begin(), allowances.end(), [&](const LayoutAllowance& a) {
            return a.rule == f.rule && a.object == f.object;
        });
        if (!allowed) left.push_back(f);
    }
    return left;
}
