/*
 * Turns request text into usable values and builds small strings for replies. A request target is
 * cut at its first "?" and only its path is decoded at that point, because the query has to stay
 * raw until it has been split into pairs. Percent escapes and hex bodies share one digit reader,
 * but a bad escape is kept as text while a bad hex digit rejects the whole input. Placeholder
 * filling is one scan that asks a callback for each name, and the time names fit that callback. No
 * function here keeps state between calls.
 */
#include "text_util.h"

#include <cctype>
#include <ctime>
#include <fmt/format.h>

namespace testserver {

namespace {

// Gives -1 for a non-digit, so callers must test the sign before combining two digits.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string urlDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: "%41" passes at i = 0 since 2 < 3, while a trailing
    // "%4" is copied unchanged.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = hexValue(text[i + 1]);
      const int lo = hexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        // Skips the two digits; the loop's own step passes the "%".
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

SplitTarget splitTarget(std::string_view target) {
  const auto q = target.find('?');
  // Cutting before decoding keeps an escaped "?" in the path: "/a%3Fb?x=1" gives "/a?b" and "x=1".
  if (q == std::string_view::npos) return {urlDecode(target), {}};
  return {urlDecode(target.substr(0, q)), std::string(target.substr(q + 1))};
}

std::map<std::string, std::string> parseQuery(std::string_view query) {
  std::map<std::string, std::string> out;
  while (!query.empty()) {
    const auto amp = query.find('&');
    const auto pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    if (pair.empty()) continue;
    const auto eq = pair.find('=');
    // Decoded only after the cuts at "&" and the first "=", so "a=1%262" yields the value "1&2"
    // and "a=b=c" yields "b=c".
    auto name = urlDecode(pair.substr(0, eq));
    auto value = eq == std::string_view::npos ? std::string{} : urlDecode(pair.substr(eq + 1));
    out.emplace(std::move(name), std::move(value));
  }
  return out;
}

// Checks the text as given, so escapes must be decoded beforehand. "/a//b/" becomes "a/b"; "" and
// "/" give an empty string, not an empty optional.
std::optional<std::string> normalizePath(std::string_view path) {
  std::string out;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const auto segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (segment.empty()) continue;
    if (segment == "." || segment == ".." || segment.find('\\') != std::string_view::npos ||
        segment.find('\0') != std::string_view::npos) {
      return std::nullopt;
    }
    if (!out.empty()) out.push_back('/');
    out.append(segment);
  }
  return out;
}

std::string fillPlaceholders(std::string_view text, const std::map<std::string, std::string>& values) {
  return fillPlaceholders(text, [&values](std::string_view name) -> std::optional<std::string> {
    const auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  });
}

std::optional<std::string> timePlaceholder(std::string_view name, std::int64_t nowMs) {
  constexpr std::string_view kNowMs = "now_ms";
  constexpr std::string_view kNow = "now";
  // Tested first because "now" is also a prefix of "now_ms".
  const bool inMs = name.substr(0, kNowMs.size()) == kNowMs;
  const auto prefix = inMs ? kNowMs : kNow;
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  name.remove_prefix(prefix.size());
  const std::int64_t now = inMs ? nowMs : nowMs / 1000;
  if (name.empty()) return std::to_string(now);
  const bool ahead = name.front() == '+';
  // The digit limits keep the offset below 10^9 seconds or 10^13 milliseconds, so the sum built
  // below cannot overflow.
  const std::size_t maxDigits = inMs ? 13 : 9;
  if ((!ahead && name.front() != '-') || name.size() < 2 || name.size() > maxDigits + 1) return std::nullopt;
  std::int64_t offset = 0;
  for (const char c : name.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    offset = offset * 10 + (c - '0');
  }
  // With nowMs = 5500, "now+60" gives 5 + 60 = 65 and "now_ms-500" gives 5000.
  return std::to_string(ahead ? now + offset : now - offset);
}

std::string fillPlaceholders(std::string_view text, const PlaceholderFn& resolve) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto open = text.find("${", i);
    if (open == std::string_view::npos) break;
    const auto close = text.find('}', open + 2);
    // An unclosed "${" ends the scan, and the tail is appended as it stands.
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    const auto value = resolve(text.substr(open + 2, close - open - 2));
    if (value) {
      out.append(*value);
    } else {
      out.append(text.substr(open, close - open + 1));
    }
    // Continues after the brace in the source text, so a "${" inside an inserted value is not
    // expanded.
    i = close + 1;
  }
  out.append(text.substr(i));
  return out;
}

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: std::tolower is undefined for negative values other than EOF.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string httpDate(std::chrono::system_clock::time_point when) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  // Fills a local struct, unlike gmtime with its shared buffer, so concurrent calls do not disturb
  // each other.
  gmtime_r(&t, &tm);
  return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", kDays[tm.tm_wday], tm.tm_mday,
                     kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::string entityTag(std::string_view body) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : body) {
    // Without the cast, bytes from 0x80 up could be sign-extended and change the hash's upper
    // bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return fmt::format("\"{:016x}-{:x}\"", hash, body.size());
}

std::optional<std::string> fromHex(std::string_view hex) {
  // Even length also keeps hex[i + 1] in range; empty input yields an empty string.
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = hexValue(hex[i]);
    const int lo = hexValue(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

}  // namespace testserver
