#include "hostile.h"

#include <array>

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
// kilobytes however many texts it holds.
constexpr int kMostHugeTexts = 2;

struct Walk {
  std::uint64_t base;
  int percent;
  int hugeTexts = 0;

  // The value for a number, a text, a list or a flag, chosen by `h`.
  json hostile(const json& value, std::uint64_t h) {
    const auto pick = (h >> 16) % 100;
    if (value.is_number()) {
      static const std::array<json, 10> numbers = {1e300, -1, 3e9, 1e-300, "12", nullptr,
                                                   -1e300, 2147483647, 9.3e18, json::object()};
      return numbers[pick % numbers.size()];
    }
    if (value.is_string()) {
      if (pick % 4 == 0 && hugeTexts < kMostHugeTexts) {
        ++hugeTexts;
        return std::string(100 * 1024, static_cast<char>('0' + pick % 10));
      }
      static const std::array<json, 3> texts = {nullptr, 1e300, -1};
      return texts[pick % texts.size()];
    }
    if (value.is_array()) return pick % 2 == 0 ? json::object() : json();
    return nullptr;
  }

  void visit(json& value, std::uint64_t path, int depth) {
    if (value.is_object()) {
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

void HostileTable::set(std::optional<std::uint64_t> seed, int percent) {
  const std::lock_guard lock(mutex_);
  seed_ = seed;
  percent_ = percent;
  calls_.clear();
}

std::optional<std::uint64_t> HostileTable::seed() const {
  const std::lock_guard lock(mutex_);
  return seed_;
}

void HostileTable::rewrite(json& value, std::string_view where) {
  std::uint64_t base = 0;
  int percent = 0;
  {
    const std::lock_guard lock(mutex_);
    if (!seed_) return;
    auto it = calls_.find(where);
    if (it == calls_.end()) it = calls_.emplace(std::string(where), 0).first;
    base = mix(*seed_ ^ hashOf(where, 0xcbf29ce484222325ULL) ^ mix(++it->second));
    percent = percent_;
  }
  Walk{base, percent}.visit(value, 0, 0);
}

std::string HostileTable::rewrite(const std::string& text, std::string_view where) {
  if (!seed()) return text;
  json value = json::parse(text, nullptr, false);
  if (value.is_discarded()) return text;
  rewrite(value, where);
  return value.dump();
}

}  // namespace testserver
