// The clock of an app whose run jumps ahead in time (a headless run on a virtual clock). Such an
// app reports its time before each jump; from the first report on, scripted pushes wait for the
// app's time instead of the wall clock's, and times written into answers follow the app's device
// clock. Between reports the app's clock is taken to move with the wall clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace testserver {

class ClientClock {
 public:
  // Sends one scheduled push; false when nothing went out (its socket closed, its scenario not on).
  using Send = std::function<bool()>;

  struct Report {
    int sent = 0;                       // pushes sent because their time came
    std::optional<std::int64_t> nextMs;  // the app time of the next one scheduled
  };

  // The app's clock reads `appMs` (since its start) and its device clock `deviceMs` (since the
  // epoch): sends every push due by then, in due order.
  Report report(std::int64_t appMs, std::int64_t deviceMs);
  bool active() const;
  // Sends `send` once the app's clock reaches `afterMs` from now. Only while active.
  void schedule(std::int64_t afterMs, Send send);
  // Milliseconds since the epoch on the app's device clock; the system's time before any report.
  std::int64_t deviceNowMs() const;
  void reset();

 private:
  using Steady = std::chrono::steady_clock;
  std::int64_t appNowLocked() const;

  mutable std::mutex mutex_;
  bool active_ = false;
  std::int64_t appMs_ = 0;
  std::int64_t deviceMs_ = 0;
  Steady::time_point reportedAt_;
  std::multimap<std::int64_t, Send> due_;
};

}  // namespace testserver
