#include "client_clock.h"

#include <vector>

namespace testserver {

namespace {

std::int64_t msSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

ClientClock::Report ClientClock::report(std::int64_t appMs, std::int64_t deviceMs) {
  std::vector<Send> sends;
  Report out;
  {
    std::lock_guard lock(mutex_);
    active_ = true;
    appMs_ = appMs;
    deviceMs_ = deviceMs;
    reportedAt_ = Steady::now();
    auto end = due_.upper_bound(appMs);
    for (auto it = due_.begin(); it != end; ++it) sends.push_back(std::move(it->second));
    due_.erase(due_.begin(), end);
  }
  // Outside the lock: a push may schedule further ones.
  for (auto& send : sends) out.sent += send() ? 1 : 0;
  std::lock_guard lock(mutex_);
  if (!due_.empty()) out.nextMs = due_.begin()->first;
  return out;
}

bool ClientClock::active() const {
  std::lock_guard lock(mutex_);
  return active_;
}

void ClientClock::schedule(std::int64_t afterMs, Send send) {
  std::lock_guard lock(mutex_);
  due_.emplace(appNowLocked() + afterMs, std::move(send));
}

std::int64_t ClientClock::appNowLocked() const { return appMs_ + msSince(reportedAt_); }

std::int64_t ClientClock::deviceNowMs() const {
  std::lock_guard lock(mutex_);
  if (active_) return deviceMs_ + msSince(reportedAt_);
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch()).count();
}

void ClientClock::reset() {
  std::lock_guard lock(mutex_);
  active_ = false;
  due_.clear();
}

}  // namespace testserver
