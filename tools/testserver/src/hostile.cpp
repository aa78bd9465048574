#include "hostile.h"

#include <array>
#include <iterator>
#include <vector>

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
// kilobytes however many texts it holds; likewise one list grown to kLongList entries, and only
// from an entry of at most kMostGrownEntry bytes.
constexpr int kMostHugeTexts = 2;
constexpr std::size_t kLongList = 10000;
constexpr std::size_t kMostGrownEntry = 400;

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
  int percent;
  int hugeTexts = 0;
  bool grownList = false;

  // The value for a number, a text, a list or a flag, chosen by `h`.
  json hostile(const json& value, std::uint64_t h) {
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
      // The list grown to ten thousand entries, or with its first entry twice (a duplicate id).
      if (!value.empty() && pick % 3 == 0) {
        if (!grownList && value.front().dump().size() <= kMostGrownEntry) {
          grownList = true;
          return json(std::vector<json>(kLongList, value.front()));
        }
        json doubled = value;
        doubled.insert(doubled.begin(), value.front());
        return doubled;
      }
      return pick % 2 == 0 ? json::object() : json();
    }
    return nullptr;
  }

  void visit(json& value, std::uint64_t path, int depth) {
    if (value.is_object()) {
      // A key the record should have, missing: now and then one of an inner object's keys goes.
      if (depth > 0 && !value.empty() && static_cast<int>(mix(base ^ path ^ 0x6b6579ULL) % 300) < percent) {
        auto it = value.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(mix(base ^ path) % value.size()));
        value.erase(it);
      }
      for (auto& [key, item] : value.items()) {
        // The envelope's status says whether the call worked at all: kept, so the app reads on.
        // What a push is for likewise (its target and type).
        if (depth == 0 && (key == "status" || key == "target" || key == "type")) continue;
        visitItem(item, hashOf(key, path), depth);
      }
    } else if (value.is_array()) {
      std::uint64_t i = 0;
      for (auto& item : value) visitItem(item, mix(path ^ ++i), depth);
    }
  }

  void visitItem(json& item, std::uint64_t path, int depth) {
    const std::uint64_t h = mix(base ^ path);
    const bool leafOrList = !item.is_object() && !item.is_null();
    if (leafOrList && static_cast<int>(h % 100) < percent) {
      item = hostile(item, h);
      return;
    }
    visit(item, mix(path), depth + 1);
  }
};

}  // namespace

void HostileTable::set(std::optional<std::uint64_t> seed, int percent, std::set<std::string, std::less<>> only) {
  const std::lock_guard lock(mutex_);
  seed_ = seed;
  percent_ = percent;
  only_ = std::move(only);
  calls_.clear();
}

bool HostileTable::covers(std::string_view scope) const {
  if (only_.empty()) return true;
  while (!scope.empty() && scope.front() == '/') scope.remove_prefix(1);
  return only_.count(scope) > 0;
}

std::optional<std::uint64_t> HostileTable::seed() const {
  const std::lock_guard lock(mutex_);
  return seed_;
}

void HostileTable::rewrite(json& value, std::string_view where, std::optional<std::string_view> scope) {
  std::uint64_t base = 0;
  int percent = 0;
  {
    const std::lock_guard lock(mutex_);
    if (!seed_ || !covers(scope.value_or(where))) return;
    auto it = calls_.find(where);
    if (it == calls_.end()) it = calls_.emplace(std::string(where), 0).first;
    base = mix(*seed_ ^ hashOf(where, 0xcbf29ce484222325ULL) ^ mix(++it->second));
    percent = percent_;
  }
  Walk{base, percent}.visit(value, 0, 0);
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
