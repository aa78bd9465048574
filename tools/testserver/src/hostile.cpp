#include "hostile.h"

#include <array>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "grown_lists.h"

namespace testserver {

using nlohmann::json;

namespace {

std::uint64_t mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::uint64_t hashOf(std::string_view text, std::uint64_t h) {
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return h;
}

// At most this many texts of 100 KB in one reply, so a rewritten reply stays a few hundred
// kilobytes however many texts it holds. A grown list holds kLongList entries; the copies of all
// grown lists of one reply stay below kMostGrownBytes, so it stays within what a client reads into
// memory (a list that would pass it gets its first entry twice instead).
constexpr int kMostHugeTexts = 2;
constexpr std::size_t kLongList = 10000;
constexpr std::size_t kMostGrownBytes = 48u * 1024 * 1024;
// The shape hash of a list's entry: the same for every entry, so a list of lists is one place.
constexpr std::uint64_t kEntryShape = 0x656e747279ULL;

// Seconds since 1970 as servers send them for the times of this decade (and milliseconds).
bool looksLikeTime(const json& value) {
  if (!value.is_number()) return false;
  const double v = value.get<double>();
  return (v >= 1e9 && v < 1e10) || (v >= 1e12 && v < 1e13);
}

bool looksLikeAddress(const json& value) {
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  return text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0;
}

struct Walk {
  std::uint64_t base;
  std::uint64_t shapeBase;  // the place's own, the same for each of its replies
  int percent;
  int growRound;
  // A kept reply keeps every value it came with: only its lists of this round grow, by entries
  // after its own, so what the script waits for is still there.
  bool growOnly = false;
  int hugeTexts = 0;
  std::size_t grownBytes = 0;

  // Whether the list at `shape` grows in this round: each list place in one of three.
  [[nodiscard]] bool growsInRound(std::uint64_t shape) const {
    return growRound > 0 && static_cast<int>(mix(shapeBase ^ shape) % 3) == growRound - 1;
  }

  // The value for a number, a text, a list or a flag, chosen by `h`; a list it grows is `grown`.
  json hostile(const json& value, std::uint64_t h, bool& grow) {
    const auto pick = (h >> 16) % 1000;
    if (looksLikeTime(value) && pick % 3 == 0) {
      // The last second of the year 9999, a day before 1970, or the same in milliseconds.
      const bool ms = value.get<double>() >= 1e12;
      const double t = pick % 2 == 0 ? 253402300799.0 : -86400.0;
      return ms ? t * 1000 : t;
    }
    if (value.is_number()) {
      static const std::array<json, 21> numbers = {
          1e300, -1, 3e9, 1e-300, "12", nullptr, -1e300, 2147483647, 9.3e18, json::object(),
          2147483648.0, 9007199254740992.0, 100000, 2500000, 30000000, 999999999, 1e9,
          "1e+300", "5e9", "12abc", "zwölf"};
      return numbers[pick % numbers.size()];
    }
    if (value.is_string()) {
      if (looksLikeAddress(value) && pick % 2 == 0) {
        static const std::array<json, 3> addresses = {"http://127.0.0.1/plain.png", "ftp://127.0.0.1/file.png",
                                                      "javascript:alert(1)"};
        return addresses[(pick / 2) % addresses.size()];
      }
      if (pick % 4 == 0 && hugeTexts < kMostHugeTexts) {
        ++hugeTexts;
        return std::string(100 * 1024, static_cast<char>('0' + pick % 10));
      }
      static const std::array<json, 6> texts = {nullptr, 1e300, -1, "9999-12-31T23:59:59Z", "1969-12-31",
                                                "Ein Name von zweihundert Zeichen "};
      json text = texts[pick % texts.size()];
      if (pick % texts.size() == texts.size() - 1) {
        std::string name;
        while (name.size() < 200) name += text.get<std::string>();
        text = name.substr(0, 200);
      }
      return text;
    }
    if (value.is_array()) {
      // Grown to ten thousand distinct entries (by chance only when no round decides), or with its
      // first entry twice (a duplicate id).
      if (!value.empty() && pick % 3 == 0) {
        if (growRound == 0 && pick % 2 == 0) {
          grow = true;
          return value;
        }
        json doubled = value;
        doubled.insert(doubled.begin(), value.front());
        return doubled;
      }
      return pick % 2 == 0 ? json::object() : json();
    }
    return nullptr;
  }

  void visit(json& value, std::uint64_t path, std::uint64_t shape, int depth) {
    if (value.is_object()) {
      // A key the record should have, missing: now and then one of an inner object's keys goes.
      if (!growOnly && depth > 0 && !value.empty() &&
          static_cast<int>(mix(base ^ path ^ 0x6b6579ULL) % 300) < percent) {
        auto it = value.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(mix(base ^ path) % value.size()));
        value.erase(it);
      }
      for (auto& [key, item] : value.items()) {
        // The envelope's status says whether the call worked at all: kept, so the app reads on.
        // What a push is for likewise (its target and type).
        if (depth == 0 && (key == "status" || key == "target" || key == "type")) continue;
        visitItem(item, hashOf(key, path), hashOf(key, shape), depth);
      }
    } else if (value.is_array()) {
      std::uint64_t i = 0;
      for (auto& item : value) visitItem(item, mix(path ^ ++i), mix(shape ^ kEntryShape), depth);
    }
  }

  void visitItem(json& item, std::uint64_t path, std::uint64_t shape, int depth) {
    const std::uint64_t h = mix(base ^ path);
    if (item.is_array() && !item.empty() && growsInRound(shape)) return grow(item, path, shape, depth);
    const bool leafOrList = !item.is_object() && !item.is_null();
    if (!growOnly && leafOrList && static_cast<int>(h % 100) < percent) {
      bool grown = false;
      json rewritten = hostile(item, h, grown);
      if (grown) return grow(item, path, shape, depth);
      item = std::move(rewritten);
      return;
    }
    visit(item, mix(path), shape, depth + 1);
  }

  // The list's own entries, rewritten as any, then distinct copies of its first entry as it came,
  // up to kLongList entries. The copies are not walked: their inner lists stay short.
  void grow(json& list, std::uint64_t path, std::uint64_t shape, int depth) {
    const json first = list.front();
    const std::size_t own = list.size();
    visit(list, mix(path), shape, depth + 1);
    if (own >= kLongList) return;
    const std::size_t bytes = first.dump().size() * (kLongList - own);
    if (grownBytes + bytes > kMostGrownBytes) {
      if (!growOnly) list.insert(list.begin(), first);
      return;
    }
    grownBytes += bytes;
    for (std::size_t k = 1; own + k <= kLongList; ++k) list.push_back(distinctCopy(first, k));
  }
};

}  // namespace

void HostileTable::set(HostileSettings settings) {
  const std::lock_guard lock(mutex_);
  settings_ = std::move(settings);
  calls_.clear();
  seen_.clear();
}

void HostileTable::set(std::optional<std::uint64_t> seed, int percent, std::set<std::string, std::less<>> only) {
  HostileSettings settings;
  settings.seed = seed;
  settings.percent = percent;
  settings.only = std::move(only);
  set(std::move(settings));
}

std::map<std::string, std::uint64_t, std::less<>> HostileTable::keepOf(const std::vector<std::string>& items) {
  std::map<std::string, std::uint64_t, std::less<>> keep;
  for (std::string_view item : items) {
    while (!item.empty() && item.front() == '/') item.remove_prefix(1);
    const auto at = item.rfind('@');
    if (at == std::string_view::npos) {
      if (!item.empty()) keep[std::string(item)] = UINT64_MAX;
      continue;
    }
    const std::string count(item.substr(at + 1));
    char* end = nullptr;
    const auto n = std::strtoull(count.c_str(), &end, 10);
    if (at == 0 || count.empty() || *end != '\0') continue;
    keep[std::string(item.substr(0, at))] = n;
  }
  return keep;
}

bool HostileTable::covers(std::string_view scope) const {
  if (settings_.only.empty()) return true;
  while (!scope.empty() && scope.front() == '/') scope.remove_prefix(1);
  return settings_.only.count(scope) > 0;
}

std::optional<std::uint64_t> HostileTable::seed() const {
  const std::lock_guard lock(mutex_);
  return settings_.seed;
}

void HostileTable::rewrite(json& value, std::string_view where, std::optional<std::string_view> scope) {
  std::uint64_t base = 0;
  int percent = 0;
  int growRound = 0;
  bool growOnly = false;
  {
    const std::lock_guard lock(mutex_);
    if (!settings_.seed) return;
    std::string_view name = where;
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (const auto kept = settings_.keep.find(name); kept != settings_.keep.end()) {
      auto seen = seen_.find(name);
      if (seen == seen_.end()) seen = seen_.emplace(std::string(name), 0).first;
      if (++seen->second <= kept->second) {
        const auto growing = settings_.growKept.find(name);
        if (settings_.growRound == 0 || growing == settings_.growKept.end() || seen->second <= growing->second)
          return;
        growOnly = true;
      }
    }
    if (!covers(scope.value_or(where))) return;
    if (!growOnly) {
      auto it = calls_.find(where);
      if (it == calls_.end()) it = calls_.emplace(std::string(where), 0).first;
      base = mix(*settings_.seed ^ hashOf(where, 0xcbf29ce484222325ULL) ^ mix(++it->second));
    }
    percent = settings_.percent;
    growRound = settings_.growRound;
  }
  Walk walk{base, hashOf(where, 0x84222325cbf29ce4ULL), percent, growRound};
  walk.growOnly = growOnly;
  walk.visit(value, 0, 0, 0);
}

std::string HostileTable::rewrite(const std::string& text, std::string_view where,
                                  std::optional<std::string_view> scope) {
  if (!seed()) return text;
  json value = json::parse(text, nullptr, false);
  if (value.is_discarded()) return text;
  rewrite(value, where, scope);
  return value.dump();
}

}  // namespace testserver
