// Team competition frames written as JSON, turned into the binary frames the game server sends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace testserver {

// One binary frame: a leading 0 byte, then the buffer of the ClientMessage that `frame` writes as
// JSON (e.g. {"payload_type": "ClientStatus", "payload": {"status": 0, "amount": "1000"}}). Nothing,
// with `error` set, for JSON the schema does not take. Tests send it with Server::sendBinary.
std::optional<std::string> competitionFrame(const nlohmann::json& frame, std::string* error = nullptr);

// What a binary frame holds, written as JSON as competitionFrame takes it, once its buffer (after
// the leading byte) passes the schema's verifier; nothing for a frame a client could not read.
// Tests read the frames a server sent with it.
std::optional<nlohmann::json> competitionFrameJson(std::string_view bytes);

}  // namespace testserver
