#include "content_store.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "text_util.h"

namespace testserver {

using nlohmann::json;

namespace {

HttpReply plain(int http, std::string text) {
  HttpReply r;
  r.http = http;
  r.body = std::move(text);
  r.contentType = "text/plain; charset=UTF-8";
  return r;
}

bool tagListMatches(std::string_view list, const std::string& tag) {
  while (!list.empty()) {
    const auto comma = list.find(',');
    auto item = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item.substr(0, 2) == "W/") item.remove_prefix(2);
    if (item == "*" || item == tag) return true;
  }
  return false;
}

}  // namespace

std::string contentTypeFor(const std::filesystem::path& file) {
  static const std::map<std::string, std::string> kTypes = {
      {".json", "application/json"},   {".txt", "text/plain; charset=UTF-8"},
      {".ini", "text/plain; charset=UTF-8"}, {".html", "text/html; charset=UTF-8"},
      {".css", "text/css"},            {".js", "application/javascript"},
      {".xml", "application/xml"},     {".png", "image/png"},
      {".jpg", "image/jpeg"},          {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},           {".webp", "image/webp"},
      {".svg", "image/svg+xml"},       {".zip", "application/zip"},
      {".mo", "application/octet-stream"}, {".mp3", "audio/mpeg"},
      {".ogg", "audio/ogg"},           {".wav", "audio/wav"},
      {".ttf", "font/ttf"},            {".otf", "font/otf"}};
  const auto it = kTypes.find(file.extension().string());
  return it == kTypes.end() ? "application/octet-stream" : it->second;
}

ContentStore::ContentStore(std::filesystem::path contentDir, std::filesystem::path scenarioDir,
                           LogFn log)
    : contentDir_(std::move(contentDir)), scenarioDir_(std::move(scenarioDir)), log_(std::move(log)) {}

std::optional<std::string> ContentStore::takeRule(const std::string& key) {
  std::optional<std::string> text;
  {
    std::lock_guard lock(mutex_);
    const auto it = rules_.find(key);
    if (it != rules_.end()) text = it->second;
  }
  if (!text) {
    // The scenario's rules are read afresh so edits show without a restart.
    const auto file = scenarioDir_ / "@content.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    const json all = json::parse(in, nullptr, false);
    if (!all.is_object()) {
      log_(fmt::format("{} is not a JSON object: ignored", file.string()));
      return std::nullopt;
    }
    for (const auto& [path, rule] : all.items()) {
      if (normalizePath(path) == key) text = rule.dump();
    }
    if (!text) return std::nullopt;
  }
  const json rule = json::parse(*text, nullptr, false);
  if (rule.is_object() && rule.contains("times") && rule.at("times").is_number_integer()) {
    std::lock_guard lock(mutex_);
    if (uses_[key]++ >= rule.at("times").get<int>()) return std::nullopt;
  }
  return text;
}

HttpReply ContentStore::serve(std::string_view path, std::optional<std::string_view> ifNoneMatch) {
  const auto key = normalizePath(path);
  if (!key) return plain(400, "bad path\n");
  const auto ruleText = takeRule(*key);
  if (!ruleText) return serveFile(*key, ifNoneMatch);
  try {
    const json rule = json::parse(*ruleText);
    HttpReply r;
    if (rule.contains("location")) {
      r = plain(rule.value("http", 302), "");
      r.headers.emplace_back("Location", rule.at("location").get<std::string>());
    } else if (rule.contains("http")) {
      r = plain(rule.at("http").get<int>(), rule.value("text", fmt::format("status {}\n", rule.at("http").get<int>())));
      if (rule.contains("body")) {
        r.body = rule.at("body").dump();
        r.contentType = "application/json";
      }
    } else {
      r = serveFile(*key, ifNoneMatch);
    }
    r.drop = rule.value("drop", false);
    r.delayMs = rule.value("delayMs", 0);
    return r;
  } catch (const json::exception& e) {
    log_(fmt::format("content rule for \"/{}\" is malformed ({}): answering 500", *key, e.what()));
    return plain(500, "malformed content rule\n");
  }
}

namespace {

// "avatars/numbered/N.png" (N from 1 up) is one of the avatar folder's pictures, taken in turn:
// a list of any length gets an address of its own for each player's picture, all served.
std::optional<std::string> numberedAvatar(const std::string& key) {
  static constexpr std::string_view kPrefix = "avatars/numbered/", kSuffix = ".png";
  constexpr std::uint64_t kPictures = 14;
  if (key.size() <= kPrefix.size() + kSuffix.size() || !key.starts_with(kPrefix) || !key.ends_with(kSuffix))
    return std::nullopt;
  const std::string digits = key.substr(kPrefix.size(), key.size() - kPrefix.size() - kSuffix.size());
  if (digits.size() > 9 || digits.front() == '0' ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const std::uint64_t n = std::stoull(digits);
  return fmt::format("avatars/{}.png", (n - 1) % kPictures + 1);
}

}  // namespace

HttpReply ContentStore::serveFile(const std::string& key, std::optional<std::string_view> ifNoneMatch) {
  auto file = contentDir_ / numberedAvatar(key).value_or(key);
  struct stat info {};
  // A folder answers with its index page, as a web server's pages do
  // ("/help/journey/?locale=de").
  if (!key.empty() && ::stat(file.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) file /= "index.html";
  if (key.empty() || ::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return plain(404, "not found\n");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return plain(500, "unreadable file\n");
  std::ostringstream bytes;
  if (info.st_size > 0) bytes << in.rdbuf();
  HttpReply r;
  r.body = bytes.str();
  r.contentType = contentTypeFor(file);
  const auto tag = entityTag(r.body);
  r.headers.emplace_back("ETag", tag);
  r.headers.emplace_back("Last-Modified",
                         httpDate(std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec)));
  if (ifNoneMatch && tagListMatches(*ifNoneMatch, tag)) {
    r.http = 304;
    r.body.clear();
    r.noBody = true;
  }
  return r;
}

void ContentStore::setRule(const std::string& path, const json& rule) {
  const auto key = normalizePath(path).value_or(path);
  std::lock_guard lock(mutex_);
  rules_[key] = rule.dump();
  uses_.erase(key);
}

void ContentStore::clearRule(const std::string& path) {
  const auto key = normalizePath(path).value_or(path);
  std::lock_guard lock(mutex_);
  rules_.erase(key);
  uses_.erase(key);
}

void ContentStore::reset() {
  std::lock_guard lock(mutex_);
  rules_.clear();
  uses_.clear();
}

}  // namespace testserver
