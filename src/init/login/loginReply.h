#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

// Reading the login services' error replies without trusting their shape.
namespace loginreply {

// The `code` of the first entry of `errors`, else a `code` at the top level;
// nothing when neither is a number.
std::optional<std::int64_t> errorCode(const nlohmann::json& reply);
// The `code` of the first entry of `errors` only.
std::optional<std::int64_t> firstErrorCode(const nlohmann::json& reply);
// The reply's `status`, nothing when absent or not a number.
std::optional<std::int64_t> status(const nlohmann::json& reply);
// status and first error code are both the given ones.
bool is(const nlohmann::json& reply, std::int64_t status, std::int64_t code);

}  // namespace loginreply
