/*
 * Turns a JSON value or a double into display text; the JSON overload sends numeric values on to
 * the double one.
 */
#include "src/view/scrapbook/scrapbookNumbers.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

namespace scrapbooknumbers {

namespace jr = engine::json;

std::string text(double value) {
    // A negative result, the -1 passed here included, becomes empty text, while 0 still shows as
    // "0".
    const auto whole = jr::wholeNumber(value, -1, jr::range::kAmount, "scrapbook:number");
    return whole < 0 ? "" : std::to_string(whole);
}

std::string text(const nlohmann::json& value) {
    if (const auto n = jsonvalues::toNumber(value)) return text(*n);
    if (!value.is_string() || jr::charCount(value.get_ref<const std::string&>()) > jr::kTextLimit) return "";
    return value.get<std::string>();
}

}  // namespace scrapbooknumbers
