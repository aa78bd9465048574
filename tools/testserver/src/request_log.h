// Every HTTP request the server answered, for tests to read and wait on.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "testserver/records.h"

namespace testserver {

class RequestLog {
 public:
  void add(RecordedRequest request);
  [[nodiscard]] std::vector<RecordedRequest> all() const;
  [[nodiscard]] std::vector<RecordedRequest> of(std::string_view path) const;
  [[nodiscard]] std::optional<RecordedRequest> waitFor(std::string_view path, std::chrono::milliseconds timeout,
                                                       std::size_t after) const;
  void clear();

 private:
  [[nodiscard]] std::vector<RecordedRequest> ofLocked(std::string_view path) const;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace testserver
