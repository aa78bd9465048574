#include "src/init/login/loginReply.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/connectionmanager/ServiceWire.h"

namespace loginreply {

namespace {
std::optional<std::int64_t> wholeNumber(const nlohmann::json& value) {
    if (value.is_number_integer() || value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_float()) return static_cast<std::int64_t>(value.get<double>());
    return std::nullopt;
}
}  // namespace

std::optional<std::int64_t> firstErrorCode(const nlohmann::json& reply) {
    const auto& errors = engine::json::field(reply, "errors");
    if (!errors.is_array() || errors.empty()) return std::nullopt;
    return wholeNumber(engine::json::field(errors.front(), "code"));
}

std::optional<std::int64_t> errorCode(const nlohmann::json& reply) {
    if (auto code = firstErrorCode(reply)) return code;
    return wholeNumber(engine::json::field(reply, "code"));
}

std::optional<std::int64_t> status(const nlohmann::json& reply) {
    if (!reply.is_object()) return std::nullopt;
    return servicewire::replyStatus(reply);
}

bool is(const nlohmann::json& reply, std::int64_t wantedStatus, std::int64_t code) {
    return status(reply) == wantedStatus && firstErrorCode(reply) == code;
}

}  // namespace loginreply
