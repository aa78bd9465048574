// The hostile mode: replies and pushes rewritten by a seeded table of values no sound server sends,
// so every scripted run can be replayed against them.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace testserver {

class HostileTable {
 public:
  // On with a seed (and the share of values rewritten, in percent), off with nullopt.
  void set(std::optional<std::uint64_t> seed, int percent = kDefaultPercent);
  [[nodiscard]] std::optional<std::uint64_t> seed() const;

  // JSON text with some of its values replaced; text that is no JSON, or with the mode off, as it
  // came. `where` (a service path, a push event) and how often it was rewritten before choose the
  // values, so one seed gives one run's replies again.
  [[nodiscard]] std::string rewrite(const std::string& text, std::string_view where);
  // The same on a parsed value.
  void rewrite(nlohmann::json& value, std::string_view where);

  static constexpr int kDefaultPercent = 15;

 private:
  mutable std::mutex mutex_;
  std::optional<std::uint64_t> seed_;
  int percent_ = kDefaultPercent;
  std::map<std::string, std::uint64_t, std::less<>> calls_;
};

}  // namespace testserver
