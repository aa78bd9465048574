// Faults on spending calls for the hostile replays: the first reply of each listed path is a 504,
// comes 3 s late or is dropped (chosen by the seed; the 504 and the drop after 1 s). Every request of a listed path is logged
// ("spend request: PATH"), so a replay can tell a request the app did not post (a resend below it)
// by comparing the count with its own.
#pragma once

#include <cstdint>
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

  // Called for each service request before it is answered: a request of a listed path is logged,
  // and the first one of each has its reply faulted.
  void apply(std::string_view path, HttpReply& reply, const LogFn& log);

  static constexpr int kDelayMs = 3000;
  // How long the 504 and the drop take.
  static constexpr int kFailAfterMs = 1000;

 private:
  mutable std::mutex mutex_;
  std::optional<std::uint64_t> seed_;
  std::set<std::string, std::less<>> paths_;
  std::set<std::string, std::less<>> faulted_;
};

}  // namespace testserver
