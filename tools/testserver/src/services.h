// What every connection of one server shares: the reply book, content, records and sockets.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "client_clock.h"
#include "content_store.h"
#include "booster_book.h"
#include "dice_book.h"
#include "hostile.h"
#include "spend_faults.h"
#include "log.h"
#include "purchase_book.h"
#include "reply_book.h"
#include "request_log.h"
#include "socket_hub.h"

namespace testserver {

struct Services {
  Services(const std::filesystem::path& scenarioDir, const std::filesystem::path& contentDir, LogFn logFn,
           int interval, int timeout)
      : log(std::move(logFn)),
        replies(scenarioDir, log),
        purchases(scenarioDir, log),
        dice(log),
        boosters(log),
        content(contentDir, scenarioDir, log),
        pingInterval(interval),
        pingTimeout(timeout) {
    replies.setTimeSource([this] { return clock.deviceNowMs(); });
  }

  LogFn log;
  ClientClock clock;
  ReplyBook replies;
  PurchaseBook purchases;
  DiceBook dice;
  BoosterBook boosters;
  ContentStore content;
  RequestLog requests;
  SocketHub sockets;
  // Off unless --hostile or /__control/hostile turned it on; reset() keeps it.
  HostileTable hostile;
  // Off unless --spend-faults or /__control/spend-faults turned it on; reset() keeps it.
  SpendFaults spendFaults;
  int pingInterval;
  int pingTimeout;
  // Where @pushes.json lies, and whether casino sockets get its pushes.
  std::filesystem::path scenarioDir;
  bool scriptedPushes = false;

  // The scenario the last answer to "rivozadiravi2/initial" named; scripted entries with a
  // `scenario` count only while it matches.
  void noteCompetitionScenario(std::string scenario) {
    const std::lock_guard lock(scenarioMutex_);
    competitionScenario_ = std::move(scenario);
  }
  [[nodiscard]] std::string competitionScenario() const {
    const std::lock_guard lock(scenarioMutex_);
    return competitionScenario_;
  }

 private:
  mutable std::mutex scenarioMutex_;
  std::string competitionScenario_;
};

}  // namespace testserver

namespace testserver {

// Back to the scenario as written: run-time rules, sequence positions, records, socket switches.
inline void resetAll(Services& services) {
  services.replies.reset();
  services.purchases.reset();
  services.dice.reset();
  services.boosters.reset();
  services.content.reset();
  services.requests.clear();
  services.sockets.reset();
  services.clock.reset();
}

}  // namespace testserver
