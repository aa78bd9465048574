#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The address of an event's own socket: the base address the event record
// names, then the Engine.IO query for the player ("/?EIO=4&transport=
// websocket&userId=" and the encoded user id). The base comes from server
// data, so only a wss address on one of the app's hosts is taken; any other
// gives an empty address and a warning under `context`.
std::string eventSocketAddress(const std::string& base, const nlohmann::json& userId, std::string_view context);
