#include "reply_book.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "text_util.h"

namespace testserver {

using nlohmann::json;

namespace {

HttpReply errorReply(int http, const std::string& message) {
  HttpReply r;
  r.http = http;
  r.body = json{{"status", http}, {"error", message}}.dump();
  return r;
}

HttpReply defaultReply() {
  HttpReply r;
  r.body = R"({"status":200})";
  return r;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Lays `over` onto `base`: objects key by key, recursively; any other value
// replaces what stood there.
void layOver(json& base, const json& over) {
  if (!base.is_object() || !over.is_object()) {
    base = over;
    return;
  }
  for (const auto& [name, value] : over.items()) layOver(base[name], value);
}

// {"@repeat": N, "@item": VALUE, "@vary": {"field": step}} anywhere in a reply stands for a list of
// N copies of VALUE in which each numeric field named in "@vary" grows by its step from one copy to
// the next: long lists without a file of that length. "@numbered": {"field": "text {n}"} sets each
// copy's field to the text with {n} as the copy's number (1 to N), so every copy has names and
// addresses of its own, and {name} as a player's name for that number ("Lena K."), so a long
// ranking reads like real players; "@append": [VALUES] follows the copies.
constexpr std::int64_t kMostRepeats = 1'000'000;

std::string playerName(std::int64_t number) {
  static const char* const kFirst[] = {"Lena", "Jonas", "Mia",  "Lukas", "Hanna", "Felix", "Emma",
                                       "Paul", "Lea",   "Finn", "Marie", "Jan",   "Sophie", "Tim",
                                       "Clara", "Max",  "Ida",  "Noah",  "Greta", "Moritz"};
  constexpr std::int64_t kCount = sizeof kFirst / sizeof kFirst[0];
  const std::int64_t i = number - 1;
  return std::string(kFirst[i % kCount]) + ' ' + static_cast<char>('A' + (i / kCount) % 26) + '.';
}

void replaceAll(std::string& text, const std::string& token, const std::string& with) {
  for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
    text.replace(at, token.size(), with);
}

void expandRepeats(json& value) {
  if (value.is_object() && value.contains("@repeat")) {
    const json& times = value.at("@repeat");
    const std::int64_t n = times.is_number_integer() ? std::clamp<std::int64_t>(times.get<std::int64_t>(), 0, kMostRepeats) : 0;
    const json item = value.contains("@item") ? value.at("@item") : json();
    const json vary = value.contains("@vary") && value.at("@vary").is_object() ? value.at("@vary") : json::object();
    const json numbered = value.contains("@numbered") ? value.at("@numbered") : json();
    json list = json::array();
    for (std::int64_t i = 0; i < n; ++i) {
      json copy = item;
      for (const auto& [field, step] : vary.items()) {
        if (!copy.is_object() || !copy.contains(field) || !copy[field].is_number() || !step.is_number()) continue;
        const auto k = static_cast<double>(i);
        if (copy[field].is_number_integer() && step.is_number_integer()) {
          copy[field] = copy[field].get<std::int64_t>() + step.get<std::int64_t>() * i;
        } else {
          copy[field] = copy[field].get<double>() + step.get<double>() * k;
        }
      }
      if (copy.is_object() && numbered.is_object()) {
        for (const auto& [field, pattern] : numbered.items()) {
          if (!pattern.is_string()) continue;
          std::string text = pattern.get<std::string>();
          replaceAll(text, "{n}", std::to_string(i + 1));
          replaceAll(text, "{name}", playerName(i + 1));
          copy[field] = std::move(text);
        }
      }
      list.push_back(std::move(copy));
    }
    if (value.contains("@append") && value.at("@append").is_array())
      for (const json& item : value.at("@append")) list.push_back(item);
    value = std::move(list);
    return;
  }
  if (value.is_structured()) {
    for (auto& item : value) expandRepeats(item);
  }
}

std::int64_t systemNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// How far the scenario's clock stands from the system's: a folder of the chain may hold
// "@clock.json" ({"start": SECONDS}), the time "${now}" reads when the server starts, so a
// scenario's dates do not depend on the hour it runs at. The first folder with one decides.
std::int64_t clockShift(const std::vector<std::filesystem::path>& chain, const LogFn& log) {
  for (const auto& dir : chain) {
    const auto file = dir / "@clock.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    const json clock = json::parse(readFile(file), nullptr, false);
    const json* start = clock.is_object() && clock.contains("start") ? &clock["start"] : nullptr;
    if (!start || !start->is_number_integer() || start->get<std::int64_t>() < 0) {
      log(fmt::format("{} holds no start in whole seconds since 1970: the system clock is used", file.string()));
      return 0;
    }
    return start->get<std::int64_t>() * 1000 - systemNowMs();
  }
  return 0;
}

}  // namespace

// The folder, then the base it names in "@base.json", and so on. A base is a sibling folder named
// plainly (no separators, no dots); a cycle or a bad name ends the chain with a log line.
std::vector<std::filesystem::path> baseChain(const std::filesystem::path& dir, const LogFn& log) {
  std::vector<std::filesystem::path> chain{dir};
  for (;;) {
    const auto file = chain.back() / "@base.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) break;
    const json named = json::parse(readFile(file), nullptr, false);
    const std::string base = named.is_object() ? named.value("base", std::string()) : std::string();
    if (base.empty() || base.find_first_of("/\\.") != std::string::npos) {
      log(fmt::format("{} names no usable base scenario: ignored", file.string()));
      break;
    }
    const auto next = chain.back().parent_path() / base;
    if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
      log(fmt::format("{} names a base that leads back to itself: ignored", file.string()));
      break;
    }
    chain.push_back(next);
  }
  return chain;
}

HttpReply replyFromStep(const json& step) {
  if (!step.is_object()) throw json::type_error::create(302, "a reply step must be an object", &step);
  HttpReply r;
  r.http = step.value("http", 200);
  r.drop = step.value("drop", false);
  r.delayMs = step.value("delayMs", 0);
  if (step.value("empty", false)) {
    r.body.clear();
  } else if (step.contains("text")) {
    r.body = step.at("text").get<std::string>();
    r.contentType = "text/plain; charset=UTF-8";
  } else {
    json body = step.contains("body") ? step.at("body") : json{{"status", 200}};
    if (step.contains("status") && body.is_object()) body["status"] = step.at("status");
    r.body = body.dump();
  }
  if (step.contains("contentType")) r.contentType = step.at("contentType").get<std::string>();
  if (step.contains("headers")) {
    for (const auto& [name, value] : step.at("headers").items()) {
      r.headers.emplace_back(name, value.get<std::string>());
    }
  }
  return r;
}

ReplyBook::ReplyBook(std::filesystem::path scenarioDir, LogFn log)
    : dir_(std::move(scenarioDir)),
      log_(std::move(log)),
      chain_(baseChain(dir_, log_)),
      shiftMs_(clockShift(chain_, log_)) {}

void ReplyBook::setPlaceholders(std::map<std::string, std::string> values) {
  placeholders_ = std::move(values);
}

std::string ReplyBook::filled(std::string_view text) const {
  return testserver::fillPlaceholders(text, placeholders_);
}

HttpReply ReplyBook::next(std::string_view path, std::string_view requestBody) {
  const auto key = normalizePath(path);
  if (!key) return errorReply(400, "bad service path");
  std::string overrideText;
  {
    std::lock_guard lock(mutex_);
    const auto it = overrides_.find(*key);
    if (it != overrides_.end()) overrideText = it->second;
  }
  if (!overrideText.empty()) {
    HttpReply reply = fromRuleText(*key, overrideText, "run-time rule", 0, requestBody);
    dropIfSpent(*key, overrideText);
    return reply;
  }
  return fromFile(*key, requestBody);
}

// A run-time rule that falls back once its steps are used up (a fault with `times`) goes when
// its last step has answered, so the path is no longer scripted: the purchase book, say,
// answers again.
void ReplyBook::dropIfSpent(const std::string& key, const std::string& overrideText) {
  const json rule = json::parse(overrideText, nullptr, false);
  if (!rule.is_object() || rule.value("@after", "") != "fallback") return;
  const auto steps = rule.find("@replies");
  if (steps == rule.end() || !steps->is_array()) return;
  std::lock_guard lock(mutex_);
  const auto it = overrides_.find(key);
  if (it == overrides_.end() || it->second != overrideText || calls_[key] < steps->size()) return;
  overrides_.erase(it);
  calls_.erase(key);
}

bool ReplyBook::isScripted(const std::string& key) const {
  {
    std::lock_guard lock(mutex_);
    if (overrides_.count(key)) return true;
  }
  std::error_code ec;
  for (const auto& dir : chain_) {
    if (std::filesystem::is_regular_file(dir / (key + ".json"), ec)) return true;
  }
  return false;
}

bool ReplyBook::hasOverride(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return overrides_.count(key) > 0;
}

HttpReply ReplyBook::fromFile(const std::string& key, std::string_view requestBody, std::size_t from) {
  std::error_code ec;
  for (std::size_t level = from; !key.empty() && level < chain_.size(); ++level) {
    const auto file = chain_[level] / (key + ".json");
    if (std::filesystem::is_regular_file(file, ec)) {
      return fromRuleText(key, readFile(file), file.string(), level + 1, requestBody);
    }
  }
  if (from == 0) log_(fmt::format("unlisted service path \"/{}\": default reply", key));
  return defaultReply();
}

std::int64_t ReplyBook::nowMs() const {
  std::optional<std::int64_t> clock;
  std::function<std::int64_t()> source;
  {
    std::lock_guard lock(mutex_);
    clock = clock_;
    source = nowMs_;
  }
  if (clock) return *clock * 1000;
  return scenarioTimeMs(source ? source() : systemNowMs());
}

std::int64_t ReplyBook::scenarioTimeMs(std::int64_t deviceMs) const { return deviceMs + shiftMs_; }

HttpReply ReplyBook::fromRuleText(const std::string& key, const std::string& text,
                                  const std::string& origin, std::size_t beneath, std::string_view requestBody) {
  const std::int64_t now = nowMs();
  const auto filled = fillPlaceholders(text, [this, now](std::string_view name) -> std::optional<std::string> {
    const auto it = placeholders_.find(std::string(name));
    if (it != placeholders_.end()) return it->second;
    return timePlaceholder(name, now);
  });
  json rule = json::parse(filled, nullptr, false);
  if (rule.is_discarded()) {
    log_(fmt::format("{} for \"/{}\" is not valid JSON: answering 500", origin, key));
    return errorReply(500, "scenario reply is not valid JSON");
  }
  expandRepeats(rule);
  try {
    return fromRule(key, rule, beneath, requestBody);
  } catch (const json::exception& e) {
    log_(fmt::format("{} for \"/{}\" is malformed ({}): answering 500", origin, key, e.what()));
    return errorReply(500, "scenario reply is malformed");
  }
}

HttpReply ReplyBook::fromRule(const std::string& key, const json& rule, std::size_t beneath,
                              std::string_view requestBody) {
  // {"@byField": name, "@cases": {value: rule}, "@default": rule}: the rule for the value of the
  // request's field (a number as its JSON text), else the default ({"status":200} without one).
  if (rule.is_object() && rule.contains("@byField")) {
    const json request = json::parse(requestBody, nullptr, false);
    const std::string name = rule.at("@byField").get<std::string>();
    std::string value;
    if (request.is_object() && request.contains(name)) {
      const json& field = request.at(name);
      value = field.is_string() ? field.get<std::string>() : field.dump();
    }
    const json& cases = rule.contains("@cases") ? rule.at("@cases") : json::object();
    if (cases.is_object() && cases.contains(value)) return fromRule(key, cases.at(value), beneath, requestBody);
    if (rule.contains("@default")) return fromRule(key, rule.at("@default"), beneath, requestBody);
    return defaultReply();
  }
  {
    if (!rule.is_object() || !rule.contains("@replies")) return replyFromStep(json{{"body", rule}});
    const json& steps = rule.at("@replies");
    if (!steps.is_array() || steps.empty()) {
      throw json::type_error::create(302, "\"@replies\" must be a non-empty array", &steps);
    }
    const std::string after = rule.value("@after", "last");
    std::size_t index = 0;
    {
      std::lock_guard lock(mutex_);
      index = calls_[key]++;
    }
    // A step with `merge` answers the reply the scenario file gives for the
    // call (for a file's own step: the base scenario's reply; the default
    // reply without one) with the merge's fields laid over it; one with
    // `addFields` the scenario file's reply with those top-level fields added.
    auto answer = [&](const json& step) {
      if (step.is_object() && step.contains("addFields")) return withAddedFields(key, step.at("addFields"), requestBody);
      const bool mergeText = step.is_object() && step.contains("mergeText") && step.at("mergeText").is_string();
      if (!step.is_object() || (!step.contains("merge") && !mergeText)) return replyFromStep(step);
      HttpReply base = fromFile(key, requestBody, beneath);
      json body = json::parse(base.body, nullptr, false);
      if (body.is_discarded()) body = json::object();
      // `mergeText` holds the merge as JSON text, its time placeholders
      // already filled as bare numbers (an event's `end` a week ahead).
      if (mergeText) {
        const json over = json::parse(step.at("mergeText").get<std::string>(), nullptr, false);
        if (over.is_discarded()) {
          log_(fmt::format("\"mergeText\" for \"/{}\" is not valid JSON: the reply as it is", key));
        } else {
          layOver(body, over);
        }
      } else {
        layOver(body, step.at("merge"));
      }
      base.body = body.dump();
      if (step.contains("http")) base.http = step.at("http").get<int>();
      if (step.contains("delayMs")) base.delayMs = step.at("delayMs").get<int>();
      return base;
    };
    if (index < steps.size()) return answer(steps[index]);
    if (after == "cycle") return answer(steps[index % steps.size()]);
    if (after == "fallback") return fromFile(key, requestBody, beneath);
    return answer(steps.back());
  }
}

HttpReply ReplyBook::withAddedFields(const std::string& key, const json& fields, std::string_view requestBody) {
  HttpReply reply = fromFile(key, requestBody);
  json body = json::parse(reply.body, nullptr, false);
  if (!body.is_object() || !fields.is_object()) {
    log_(fmt::format("\"addFields\" for \"/{}\" needs a JSON object reply and fields: the reply as it is", key));
    return reply;
  }
  for (const auto& [name, value] : fields.items()) body[name] = value;
  reply.body = body.dump();
  return reply;
}

void ReplyBook::setOverride(const std::string& path, const json& rule) {
  const auto key = normalizePath(path).value_or(path);
  std::lock_guard lock(mutex_);
  overrides_[key] = rule.dump();
  calls_.erase(key);
}

void ReplyBook::clearOverride(const std::string& path) {
  const auto key = normalizePath(path).value_or(path);
  std::lock_guard lock(mutex_);
  overrides_.erase(key);
  calls_.erase(key);
}

void ReplyBook::setClock(std::optional<std::int64_t> epochSeconds) {
  std::lock_guard lock(mutex_);
  clock_ = epochSeconds;
}

void ReplyBook::setTimeSource(std::function<std::int64_t()> nowMs) {
  std::lock_guard lock(mutex_);
  nowMs_ = std::move(nowMs);
}

void ReplyBook::reset() {
  std::lock_guard lock(mutex_);
  overrides_.clear();
  calls_.clear();
  clock_.reset();
}

}  // namespace testserver
