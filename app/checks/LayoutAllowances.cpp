/*
 * Turns the text of an allowance file into the allowances of one run and screen size, then uses
 * them to filter layout faults. Each line passes a chain of checks, and the first one that fails
 * adds one message to `errors` and drops that line alone. Lines that pass are kept only if their
 * run and size match. Lookup and filtering share one exact comparison of rule and object, so an
 * object is named just as the fault names it.
 */
#include "app/checks/LayoutAllowances.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/checks/JsonLines.h"

namespace {

// The layout rules, "tap" (a scripted tap whose point a touch-taking object
// other than the named one takes), then those of shown values (app/checks/ShownValues.h).
constexpr std::array<const char*, 11> kRules = {"covered",       "off-screen", "scroll-off-screen", "texts-overlap",
                                                "placeholder",   "bars",       "tap",               "exponent",
                                                "nan-inf",       "negative-number", "digits"};

// WIDTHxHEIGHT in pixels, as --size takes it.
bool isScreenSize(const nlohmann::json& size) {
    if (!size.is_string()) return false;
    const auto& text = size.get_ref<const std::string&>();
    const auto x = text.find('x');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Splits at the first 'x': "1920x1080" gives "1920" and "1080", while "1x2x3" fails because
    // "2x3" is not all digits.
    return x != std::string::npos && digits(std::string_view(text).substr(0, x)) &&
           digits(std::string_view(text).substr(x + 1));
}

}  // namespace

std::vector<LayoutAllowance> parseLayoutAllowances(std::string_view text, const std::string& run,
                                                   const std::string& size, std::vector<std::string>& errors) {
    std::vector<LayoutAllowance> allowances;
    forEachJsonLine(text, [&](std::string_view line, int number) {
        // With exceptions off, malformed JSON comes back as a discarded value, which is no object
        // and so fails the next check.
        const auto entry = nlohmann::json::parse(line, nullptr, false);
        const char* keys[] = {"run", "object", "rule", "reason"};
        // Once this holds, the four keys exist as strings, so the `get` calls below cannot throw.
        const bool whole = entry.is_object() && std::all_of(std::begin(keys), std::end(keys), [&](const char* k) {
                               return hasNonEmptyString(entry, k);
                           });
        if (!whole) {
            errors.push_back(fmt::format("line {}: not an object of non-empty \"run\", \"object\", \"rule\" and \"reason\"",
                                         number));
            return;
        }
        const auto rule = entry["rule"].get<std::string>();
        if (std::find(kRules.begin(), kRules.end(), rule) == kRules.end()) {
            errors.push_back(fmt::format("line {}: no rule \"{}\"", number, rule));
            return;
        }
        if (entry.contains("size") && !isScreenSize(entry["size"])) {
            errors.push_back(fmt::format("line {}: \"size\" is not WIDTHxHEIGHT", number));
            return;
        }
        const bool dated = entry.contains("until");
        if (dated && !hasNonEmptyString(entry, "until")) {
            errors.push_back(fmt::format("line {}: \"until\" needs the title of the work that mends it", number));
            return;
        }
        if (rule == "tap" && !dated) {
            errors.push_back(fmt::format("line {}: a \"tap\" allowance needs \"until\"", number));
            return;
        }
        // Filtering comes after the checks, so a bad line is reported even when it belongs to
        // another run or size.
        if (entry["run"].get<std::string>() != run) return;
        if (entry.contains("size") && entry["size"].get<std::string>() != size) return;
        allowances.push_back({entry["object"].get<std::string>(), rule, entry["reason"].get<std::string>(),
                              dated ? entry["until"].get<std::string>() : std::string()});
    });
    return allowances;
}

// The first match wins. The pointer points into `allowances` and holds only while that vector
// lives unchanged.
const LayoutAllowance* findAllowance(const std::vector<LayoutAllowance>& allowances, std::string_view rule,
                                     std::string_view object) {
    for (const auto& a : allowances)
        if (a.rule == rule && a.object == object) return &a;
    return nullptr;
}

// One allowance drops every fault of its rule and object, and the rest keep their order. A fault
// with an empty object always stays when the allowances were parsed above, since those need a
// non-empty "object".
std::vector<LayoutFault> notAllowed(const std::vector<LayoutFault>& faults,
                                    const std::vector<LayoutAllowance>& allowances) {
    std::vector<LayoutFault> left;
    for (const auto& f : faults) {
        if (!findAllowance(allowances, f.rule, f.object)) left.push_back(f);
    }
    return left;
}
