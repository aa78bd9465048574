/*
 * Makes numbered copies of a list entry that differ in ids, names and picture addresses, and takes
 * the address mark out of a requested path again. distinctCopy and copiedValue call each other to
 * reach inner objects, with the same `k` at each depth. markedPicture and withoutCopyMark share
 * one folder format, so they have to change together.
 */
#include "grown_lists.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace testserver {

using nlohmann::json;

namespace {

constexpr std::string_view kMark = "grown-";
// Added to a copy's numeric ids, so they stay clear of the ids a scenario's lists hold.
constexpr std::int64_t kIdOffset = 1000000;

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Case counts: "userId" is an id, while "paid" or "valid" is not, so values under such keys stay
// as they came.
bool isIdKey(std::string_view key) {
  return key == "id" || key == "uid" || key == "ID" || endsWith(key, "Id") || endsWith(key, "_id") ||
         endsWith(key, "ID");
}

bool isNameKey(std::string_view key) {
  const std::string k = lower(key);
  return k.find("name") != std::string::npos || k == "title" || k == "nick";
}

bool isPicture(std::string_view text) {
  if (text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0) return true;
  const std::string path = lower(text.substr(0, text.find('?')));
  for (const char* extension : {".png", ".jpg", ".jpeg", ".webp", ".gif"}) {
    if (endsWith(path, extension)) return true;
  }
  return false;
}

bool isDigits(std::string_view text) {
  // At most 15 digits, so neither std::stoll in distinctText nor the offset added to its result
  // can overflow. An empty text, on which std::stoll would throw, is refused.
  return !text.empty() && text.size() < 16 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

json distinctNumber(const json& value, std::size_t k) {
  const auto step = static_cast<std::int64_t>(k);
  // Asked first because is_number_integer() is true for unsigned values too, and one above the
  // int64 range would turn negative when read as signed. An id 7 becomes 1000010 for `k` = 3.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() + static_cast<std::uint64_t>(kIdOffset + step);
  if (value.is_number_integer()) return value.get<std::int64_t>() + kIdOffset + step;
  const double v = value.get<double>();
  return std::isfinite(v) ? json(v + static_cast<double>(kIdOffset + step)) : value;
}

json distinctText(const std::string& text, std::size_t k) {
  if (isDigits(text)) return std::to_string(std::stoll(text) + kIdOffset + static_cast<std::int64_t>(k));
  return text + "-" + std::to_string(k);
}

// A value of a copied object under `key`: ids, names and pictures made the copy's own.
json copiedValue(const json& value, std::string_view key, std::size_t k) {
  if (value.is_object()) return distinctCopy(value, k);
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    // Tested before the key: an address under an id or name key needs the folder mark, since
    // withoutCopyMark could not take out a suffix as in "a.png-3".
    if (isPicture(text)) return markedPicture(text, k);
    if (isIdKey(key)) return distinctText(text, k);
    if (isNameKey(key)) return text + " " + std::to_string(k);
    return value;
  }
  if (value.is_number() && isIdKey(key)) return distinctNumber(value, k);
  return value;
}

}  // namespace

json distinctCopy(const json& entry, std::size_t k) {
  if (entry.is_object()) {
    json copy = json::object();
    for (const auto& [key, value] : entry.items()) copy[key] = copiedValue(value, key, k);
    return copy;
  }
  if (entry.is_string()) {
    const auto& text = entry.get_ref<const std::string&>();
    return isPicture(text) ? json(markedPicture(text, k)) : distinctText(text, k);
  }
  if (entry.is_number()) return distinctNumber(entry, k);
  return entry;
}

std::string markedPicture(std::string_view address, std::size_t k) {
  const auto query = address.find('?');
  // Searched only up to the query, so a slash in "?next=/x" does not move the mark. Without a
  // slash the mark leads: "b.png" becomes "grown-7/b.png".
  const auto slash = address.substr(0, query).rfind('/');
  const std::size_t at = slash == std::string_view::npos ? 0 : slash + 1;
  std::string marked(address.substr(0, at));
  marked += kMark;
  marked += std::to_string(k);
  marked += '/';
  marked += address.substr(at);
  return marked;
}

std::string withoutCopyMark(std::string_view path) {
  std::string out;
  std::size_t from = 0;
  while (from < path.size()) {
    const auto at = path.find(kMark, from);
    if (at == std::string_view::npos) break;
    // Only a whole folder "grown-DIGITS/" at the start or after a slash is a mark.
    std::size_t end = at + kMark.size();
    while (end < path.size() && std::isdigit(static_cast<unsigned char>(path[end]))) ++end;
    // In "a/grown-7/b.png" `at` is 2 and `end` stops at 9, on the slash: "a/" is copied and
    // reading goes on at 10. "grown-up/" has no digits and is copied unchanged.
    const bool whole = (at == 0 || path[at - 1] == '/') && end > at + kMark.size() && end < path.size() &&
                       path[end] == '/';
    out += path.substr(from, at - from);
    if (whole) {
      from = end + 1;
    } else {
      out += path.substr(at, end - at);
      from = end;
    }
  }
  out += path.substr(std::min(from, path.size()));
  return out;
}

}  // namespace testserver
