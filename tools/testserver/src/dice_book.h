// Counts the board-game dice a player buys with jokers, the way a game server does: a successful
// "boardgames/jokerAddDices" adds its `diceNumber`, and every later "boardgames/status" answered
// from the scenario file counts them in its `boardgame.dices`. A status set at run time is
// answered exactly as set, so a test that scripts the count gets that count.
#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>

#include "http_reply.h"
#include "log.h"

namespace testserver {

class ReplyBook;

class DiceBook {
 public:
  explicit DiceBook(LogFn log);

  // Looks at the reply the reply book gave for a service call, before it is sent.
  void afterReply(std::string_view path, std::string_view requestBody, HttpReply& reply, const ReplyBook& replies);
  void reset();

 private:
  LogFn log_;
  std::mutex mutex_;
  std::int64_t bought_ = 0;
};

}  // namespace testserver
