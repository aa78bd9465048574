/*
 * Extracts status and error codes from service replies as optionals, so that a missing or oddly
 * typed field becomes "no value" and not an exception.
 */
#include "src/init/login/loginReply.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/connectionmanager/ServiceWire.h"

namespace loginreply {

namespace {
// Floats lose their fraction: 111.0 and 111.9 both give 111. Strings, booleans and null give
// nothing.
std::optional<std::int64_t> wholeNumber(const nlohmann::json& value) {
    if (value.is_number_integer() || value.is_number_unsigned()) return value.get<std::int64_t>();
    // A float beyond the whole numbers (1e300) has no code; casting it
    // would be undefined.
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The limit lies just under 2^63 (about 9.223e18), so the cast fits; isfinite keeps NaN
        // and infinity out.
        if (std::isfinite(d) && std::fabs(d) < 9.2e18) return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::int64_t> firstErrorCode(const nlohmann::json& reply) {
    const auto& errors = engine::json::field(reply, "errors");
    if (!errors.is_array() || errors.empty()) return std::nullopt;
    return wholeNumber(engine::json::field(errors.front(), "code"));
}

std::optional<std::int64_t> errorCode(const nlohmann::json& reply) {
    // The list wins: a top-level code 5 beside a first error code 111 gives 111.
    if (auto code = firstErrorCode(reply)) return code;
    return wholeNumber(engine::json::field(reply, "code"));
}

std::optional<std::int64_t> status(const nlohmann::json& reply) {
    if (!reply.is_object()) return std::nullopt;
    return servicewire::replyStatus(reply);
}

bool is(const nlohmann::json& reply, std::int64_t wantedStatus, std::int64_t code) {
    // An empty optional equals no number, so a reply lacking either value does not match.
    return status(reply) == wantedStatus && firstErrorCode(reply) == code;
}

}  // namespace loginreply
