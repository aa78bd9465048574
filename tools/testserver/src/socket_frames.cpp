#include "socket_frames.h"

#include <nlohmann/json.hpp>

namespace testserver {

std::string openFrame(const std::string& sid, int pingInterval, int pingTimeout) {
  const nlohmann::json open = {{"sid", sid},
                               {"upgrades", nlohmann::json::array()},
                               {"pingInterval", pingInterval},
                               {"pingTimeout", pingTimeout},
                               {"maxPayload", 1000000}};
  return "0" + open.dump();
}

std::string eventFrame(const std::string& event, const std::string& messageText) {
  return "42" + nlohmann::json::array({event, messageText}).dump();
}

}  // namespace testserver
