// The text frames of the push socket's dialect: Engine.IO packets carrying Socket.IO packets.
#pragma once

#include <string>

namespace testserver {

// "0" + {"sid", "upgrades", "pingInterval", "pingTimeout", "maxPayload"}
std::string openFrame(const std::string& sid, int pingInterval, int pingTimeout);

// "42" + ["<event>", "<message text>"]: the message travels as a JSON string holding its text.
std::string eventFrame(const std::string& event, const std::string& messageText);

inline constexpr const char* kCloseFrame = "1";
inline constexpr const char* kDisconnectFrame = "41";
inline constexpr char kPing = '2';
inline constexpr char kPong = '3';

}  // namespace testserver
