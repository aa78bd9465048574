// Serves the content folder: real sizes, entity tags, modification dates and types, plus rules
// (redirects, errors, drops, delays) from the scenario's "@content.json" or set at run time.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "http_reply.h"
#include "log.h"

namespace testserver {

class ContentStore {
 public:
  ContentStore(std::filesystem::path contentDir, std::filesystem::path scenarioDir, LogFn log);

  HttpReply serve(std::string_view path, std::optional<std::string_view> ifNoneMatch);

  void setRule(const std::string& path, const nlohmann::json& rule);
  void clearRule(const std::string& path);
  void reset();

 private:
  // The rule that applies to this call, as JSON text; counts the use against "times".
  std::optional<std::string> takeRule(const std::string& key);
  HttpReply serveFile(const std::string& key, std::optional<std::string_view> ifNoneMatch);

  std::filesystem::path contentDir_;
  std::filesystem::path scenarioDir_;
  LogFn log_;
  std::mutex mutex_;
  std::map<std::string, std::string> rules_;  // key -> rule as JSON text
  std::map<std::string, int> uses_;           // key -> times a rule was applied
};

// "application/json", "image/png", ... by file name extension.
std::string contentTypeFor(const std::filesystem::path& file);

}  // namespace testserver
