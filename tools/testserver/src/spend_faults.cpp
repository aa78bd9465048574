#include "spend_faults.h"

#include <fmt/format.h>

namespace testserver {

namespace {

std::string_view bare(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return path;
}

std::uint64_t hashOf(std::string_view text, std::uint64_t h) {
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return h;
}

}  // namespace

void SpendFaults::set(std::optional<std::uint64_t> seed, std::vector<std::string> paths) {
  const std::lock_guard lock(mutex_);
  seed_ = seed;
  paths_.clear();
  for (auto& path : paths) paths_.insert(std::string(bare(path)));
  faulted_.clear();
}

bool SpendFaults::on() const {
  const std::lock_guard lock(mutex_);
  return seed_.has_value();
}

void SpendFaults::apply(std::string_view path, const std::string& body, HttpReply& reply, const LogFn& log) {
  const std::lock_guard lock(mutex_);
  if (!seed_) return;
  const std::string_view name = bare(path);
  if (!paths_.contains(name)) return;
  const auto now = std::chrono::steady_clock::now();
  if (const auto it = faulted_.find(name); it != faulted_.end()) {
    if (it->second.body == body && now <= it->second.until) {
      log(fmt::format("spend repeated: {} was sent again after its faulted reply", name));
    }
    return;
  }
  const auto kind = hashOf(name, *seed_ ^ 0xcbf29ce484222325ULL) % 3;
  int answeredAfterMs = 0;
  if (kind == 0) {
    reply = HttpReply{};
    reply.http = 504;
    reply.noBody = false;
  } else if (kind == 1) {
    reply.delayMs += kDelayMs;
    answeredAfterMs = reply.delayMs;
  } else {
    reply.drop = true;
  }
  static constexpr const char* kNames[] = {"a 504", "3 s late", "dropped"};
  log(fmt::format("spend reply faulted: {} answered {}", name, kNames[kind]));
  faulted_.emplace(std::string(name),
                   Faulted{body, now + std::chrono::milliseconds(answeredAfterMs + kRepeatWindowMs)});
}

}  // namespace testserver
