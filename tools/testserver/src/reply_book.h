// Picks the reply to a service call: a rule set at run time, else the scenario file of the path,
// else the default {"status":200}. Sequences advance once per call. A scenario folder may name a
// base scenario in "@base.json" ({"base": "default"}): a path without a file of its own is
// answered from the base, and a `merge` step of the folder's own file lays over the base's reply.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "http_reply.h"
#include "log.h"

namespace testserver {

class ReplyBook {
 public:
  ReplyBook(std::filesystem::path scenarioDir, LogFn log);

  // Values for "${name}" in replies; set once before the server starts.
  void setPlaceholders(std::map<std::string, std::string> values);
  // The text with those values filled in (pushes sent on request name the server's own pictures).
  std::string filled(std::string_view text) const;

  // `requestBody` is the posted body; a rule with "@byField" picks its reply by a field of it.
  HttpReply next(std::string_view path, std::string_view requestBody = {});
  // Whether a run-time rule or a scenario file answers the path (a normalized key).
  bool isScripted(const std::string& key) const;
  // Whether a run-time rule answers the path (a normalized key).
  bool hasOverride(const std::string& key) const;

  // The time "${now}" stands for, in seconds since 1970; nullopt: the system clock.
  void setClock(std::optional<std::int64_t> epochSeconds);
  // Milliseconds since 1970 that "${now}" stands for when no clock is set; empty: the system clock.
  void setTimeSource(std::function<std::int64_t()> nowMs);
  // What "${now_ms}" stands for at this moment.
  std::int64_t nowMs() const;
  // A time of the device's clock as the scenario's clock reads it ("@clock.json" moves it).
  std::int64_t scenarioTimeMs(std::int64_t deviceMs) const;

  void setOverride(const std::string& path, const nlohmann::json& rule);
  void clearOverride(const std::string& path);
  void reset();

 private:
  // `beneath` is the first folder of the chain a `merge` step (or "fallback") answers from: 0 for a
  // run-time rule, the next folder for a scenario file; past the chain the default reply.
  HttpReply fromRuleText(const std::string& key, const std::string& text, const std::string& origin,
                         std::size_t beneath, std::string_view requestBody);
  HttpReply fromRule(const std::string& key, const nlohmann::json& rule, std::size_t beneath,
                     std::string_view requestBody);
  // The file of the path in the first folder of the chain from `from` on that has one.
  HttpReply fromFile(const std::string& key, std::string_view requestBody, std::size_t from = 0);
  void dropIfSpent(const std::string& key, const std::string& overrideText);
  // The scenario file's reply with the fields set over its own.
  HttpReply withAddedFields(const std::string& key, const nlohmann::json& fields, std::string_view requestBody);

  std::filesystem::path dir_;
  LogFn log_;
  std::vector<std::filesystem::path> chain_;  // the folder, then its bases
  std::int64_t shiftMs_ = 0;                  // the scenario's clock less the system's
  std::map<std::string, std::string> placeholders_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> overrides_;  // key -> rule as JSON text
  std::map<std::string, std::size_t> calls_;       // key -> sequence position
  std::optional<std::int64_t> clock_;              // a set "${now}"
  std::function<std::int64_t()> nowMs_;
};

// The folder, then the base it names in "@base.json", and so on.
std::vector<std::filesystem::path> baseChain(const std::filesystem::path& dir, const LogFn& log);

// The reply of one step of a rule: {"body"|"text"|"empty", "status", "http", "delayMs", "drop",
// "headers", "contentType"}; throws nlohmann::json::exception on mistyped fields.
HttpReply replyFromStep(const nlohmann::json& step);

}  // namespace testserver
