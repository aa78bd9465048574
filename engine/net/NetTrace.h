#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/net/HttpTypes.h"

namespace engine::net::trace {

// True for names of fields and query parameters that hold secrets: passwords,
// tokens, session ids, store purchase proofs and a player's contact details
// ("password", "accessToken", "sessionId", "session_id", "sid", "receipt",
// "signature", "purchaseData", "email", "telephone", ...).
bool isSecretName(std::string_view name);
// The URL with the values of secret query parameters masked (of every
// parameter with `all`).
std::string maskUrl(std::string_view url, bool all = false);
// A JSON body with secret fields masked at any depth; nothing usable (not
// JSON) gives null.
nlohmann::json maskJsonBody(std::string_view body);

// One "http" trace line for a finished request, naming every redirect hop
// and the final address.
void request(const HttpRequest& request, const HttpResult& result, double elapsedMs);

enum class Direction { In, Out };
// One "socket" trace line for a frame ("text", "binary", "close").
void frame(std::string_view url, Direction direction, std::string_view type, std::size_t length);
// One "socket" trace line for a change of state ("open", "close", "error").
void socketEvent(std::string_view url, std::string_view event, std::string_view detail = {});

}  // namespace engine::net::trace
