#include "request_log.h"

#include "text_util.h"

namespace testserver {

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (iequals(key, name)) return value;
  }
  return std::nullopt;
}

void RequestLog::add(RecordedRequest request) {
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
  }
  changed_.notify_all();
}

std::vector<RecordedRequest> RequestLog::all() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<RecordedRequest> RequestLog::of(std::string_view path) const {
  std::lock_guard lock(mutex_);
  return ofLocked(path);
}

std::vector<RecordedRequest> RequestLog::ofLocked(std::string_view path) const {
  const auto key = normalizePath(path);
  std::vector<RecordedRequest> out;
  for (const auto& r : requests_) {
    if (normalizePath(r.path) == key) out.push_back(r);
  }
  return out;
}

std::optional<RecordedRequest> RequestLog::waitFor(std::string_view path, std::chrono::milliseconds timeout,
                                                   std::size_t after) const {
  std::unique_lock lock(mutex_);
  std::optional<RecordedRequest> found;
  changed_.wait_for(lock, timeout, [&] {
    auto matching = ofLocked(path);
    if (matching.size() <= after) return false;
    found = std::move(matching[after]);
    return true;
  });
  return found;
}

void RequestLog::clear() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

}  // namespace testserver
