// Faults on spending calls for the hostile replays: the first reply of each listed path is a 504,
// comes 3 s late or is dropped (chosen by the seed), and a second request of the same spend (same
// path and body) within a few seconds of that fault is logged as a repeat the app must never send.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "http_reply.h"
#include "log.h"

namespace testserver {

class SpendFaults {
 public:
  // On with a seed and the spending paths (without a leading "/"), off with nullopt.
  void set(std::optional<std::uint64_t> seed, std::vector<std::string> paths);
  [[nodiscard]] bool on() const;

  // Called for each service request before it is answered: a repeat of a faulted spend is
  // logged, and the first request of a listed path has its reply faulted.
  void apply(std::string_view path, const std::string& body, HttpReply& reply, const LogFn& log);

  static constexpr int kDelayMs = 3000;
  // A repeat within this time after the fault's answer (or drop) counts as the app's own.
  static constexpr int kRepeatWindowMs = 3000;

 private:
  struct Faulted {
    std::string body;
    std::chrono::steady_clock::time_point until;
  };
  mutable std::mutex mutex_;
  std::optional<std::uint64_t> seed_;
  std::set<std::string, std::less<>> paths_;
  std::map<std::string, Faulted, std::less<>> faulted_;
};

}  // namespace testserver
