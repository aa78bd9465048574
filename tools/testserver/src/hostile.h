// The hostile mode: replies and pushes rewritten by a seeded table of values no sound server sends,
// so every scripted run can be replayed against them.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace testserver {

class HostileTable {
 public:
  // On with a seed (and the share of values rewritten, in percent), off with nullopt. With `only`
  // given, only the replies of those service paths (without the leading slash) and, for "push",
  // the pushes sent through the control endpoint are rewritten: one feature's, so the road to its
  // screens stays open.
  void set(std::optional<std::uint64_t> seed, int percent = kDefaultPercent,
           std::set<std::string, std::less<>> only = {});
  [[nodiscard]] std::optional<std::uint64_t> seed() const;

  // JSON text with some of its values replaced; text that is no JSON, or with the mode off, as it
  // came. `where` (a service path, a push event) and how often it was rewritten before choose the
  // values, so one seed gives one run's replies again.
  // `scope` is what the `only` list names it by, when not `where`.
  [[nodiscard]] std::string rewrite(const std::string& text, std::string_view where,
                                    std::optional<std::string_view> scope = std::nullopt);
  // The same on a parsed value.
  void rewrite(nlohmann::json& value, std::string_view where, std::optional<std::string_view> scope = std::nullopt);

  static constexpr int kDefaultPercent = 15;

 private:
  mutable std::mutex mutex_;
  std::optional<std::uint64_t> seed_;
  int percent_ = kDefaultPercent;
  std::set<std::string, std::less<>> only_;

  [[nodiscard]] bool covers(std::string_view scope) const;  // with mutex_ held
  std::map<std::string, std::uint64_t, std::less<>> calls_;
};

}  // namespace testserver
