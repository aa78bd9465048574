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
#include <vector>

#include <nlohmann/json.hpp>

namespace testserver {

// What the hostile mode rewrites. The road to a feature's screens stays open through `only` or
// `keep`; `growRound` makes sure each list of a reply grows in one of three replays.
struct HostileSettings {
  std::optional<std::uint64_t> seed;  // nullopt: the mode is off
  int percent = 15;                   // the share of values rewritten
  // Given, only the replies of these service paths (without the leading slash) and, for "push",
  // the pushes sent through the control endpoint are rewritten.
  std::set<std::string, std::less<>> only;
  // The first so many replies of a service path (or "push:EVENT") go out as they came: the login,
  // the lobby and what opens a feature, so a replay reaches the feature and meets its own replies.
  std::map<std::string, std::uint64_t, std::less<>> keep;
  // Of the kept replies of a path here, those after its first N (the ones a script waits for once
  // it has opened its feature) still grow their lists of the round, behind what they came with.
  std::map<std::string, std::uint64_t, std::less<>> growKept;
  // 1, 2 or 3: every list of the third of list places this round picks grows to 10,000 entries
  // (the other lists never grow), so three rounds grow each list once. 0: lists grow by chance.
  int growRound = 0;
};

class HostileTable {
 public:
  void set(HostileSettings settings);
  // On with a seed (and the share of values rewritten, in percent), off with nullopt, with `only`
  // as in HostileSettings.
  void set(std::optional<std::uint64_t> seed, int percent = kDefaultPercent,
           std::set<std::string, std::less<>> only = {});
  [[nodiscard]] std::optional<std::uint64_t> seed() const;

  // "PATH" (every reply kept) or "PATH@N" (the first N) items, as the options and the control
  // endpoint take them, into HostileSettings::keep; an item that does not read is left out.
  static std::map<std::string, std::uint64_t, std::less<>> keepOf(const std::vector<std::string>& items);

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
  HostileSettings settings_;

  [[nodiscard]] bool covers(std::string_view scope) const;  // with mutex_ held
  std::map<std::string, std::uint64_t, std::less<>> calls_;  // rewritten replies, per place
  std::map<std::string, std::uint64_t, std::less<>> seen_;   // all replies, per kept name
};

}  // namespace testserver
