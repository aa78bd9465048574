#include "spend_faults.h"

#include <algorithm>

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

void SpendFaults::apply(std::string_view path, HttpReply& reply, const LogFn& log) {
  const std::lock_guard lock(mutex_);
  if (!seed_) return;
  const std::string_view name = bare(path);
  if (!paths_.contains(name)) return;
  // Each request is logged: a replay compares their count with the posts the app made.
  log(fmt::format("spend request: {}", name));
  if (!faulted_.insert(std::string(name)).second) return;
  const auto kind = hashOf(name, *seed_ ^ 0xcbf29ce484222325ULL) % 3;
  // A gateway gives up and a connection breaks only after a while: the app's back key (300 ms
  // into the spend) comes while each fault is on its way.
  if (kind == 0) {
    reply = HttpReply{};
    reply.http = 504;
    reply.delayMs = kFailAfterMs;
  } else if (kind == 1) {
    reply.delayMs += kDelayMs;
  } else {
    reply.drop = true;
    reply.delayMs = std::max(reply.delayMs, kFailAfterMs);
  }
  static constexpr const char* kNames[] = {"a 504", "3 s late", "dropped"};
  log(fmt::format("spend reply faulted: {} answered {}", name, kNames[kind]));
}

}  // namespace testserver
