// Keeps the calendar booster a player bought, the way a game server does: after a successful
// "daily-bonus-calendar/buyBooster" every later "heartbeat" answered from the scenario file
// carries the booster item in its player record's inventory until the booster ends. The player
// record is the last one any reply handed out (the login's, typically), so the heartbeat does
// not change the player otherwise. A heartbeat set at run time is answered exactly as set.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "http_reply.h"
#include "log.h"

namespace testserver {

class ReplyBook;

class BoosterBook {
 public:
  explicit BoosterBook(LogFn log);

  // Looks at the reply the reply book gave for a service call, before it is sent; nowSeconds is
  // the server's time of the call.
  void afterReply(std::string_view path, HttpReply& reply, const ReplyBook& replies, std::int64_t nowSeconds);
  void reset();

 private:
  LogFn log_;
  std::mutex mutex_;
  nlohmann::json lastUser_;
  std::optional<std::int64_t> end_;
};

}  // namespace testserver
