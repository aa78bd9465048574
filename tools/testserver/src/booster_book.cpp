#include "booster_book.h"

#include <string>

#include <fmt/format.h>

#include "reply_book.h"
#include "text_util.h"

namespace testserver {

using nlohmann::json;

namespace {

constexpr std::string_view kBuy = "daily-bonus-calendar/buyBooster";
constexpr std::string_view kHeartbeat = "heartbeat";
constexpr const char* kItem = "dbc-booster";
constexpr const char* kCategory = "daily-bonus-calendar-booster";
constexpr std::int64_t kDefaultHours = 1;

bool bought(const HttpReply& reply, const json& body) {
  if (reply.http != 200 || reply.drop || !body.is_object()) return false;
  const auto calendar = body.find("daily-bonus-calendar");
  return calendar != body.end() && calendar->is_object() && calendar->value("r", false) == true;
}

// The hours of the first booster the answer offers; one hour when it names none.
std::int64_t hoursOf(const json& body) {
  const json& boosters = body["daily-bonus-calendar"].value("data", json::object()).value("boosters", json::array());
  if (!boosters.is_array() || boosters.empty() || !boosters[0].is_object()) return kDefaultHours;
  const auto hours = boosters[0].find("hours");
  if (hours == boosters[0].end() || !hours->is_number() || hours->get<double>() <= 0) return kDefaultHours;
  return static_cast<std::int64_t>(hours->get<double>());
}

}  // namespace

BoosterBook::BoosterBook(LogFn log) : log_(std::move(log)) {}

void BoosterBook::afterReply(std::string_view path, HttpReply& reply, const ReplyBook& replies,
                             std::int64_t nowSeconds) {
  const auto key = normalizePath(path);
  if (!key) return;
  json body = json::parse(reply.body, nullptr, false);
  if (!body.is_object()) return;
  std::lock_guard lock(mutex_);
  if (const auto user = body.find("user"); user != body.end() && user->is_object() && *key != kHeartbeat) {
    lastUser_ = *user;
  }
  if (*key == kBuy) {
    if (!bought(reply, body)) return;
    end_ = nowSeconds + hoursOf(body) * 3600;
    return;
  }
  if (*key != kHeartbeat || !end_ || replies.hasOverride(*key)) return;
  if (*end_ <= nowSeconds) {
    end_.reset();
    return;
  }
  json user = body.contains("user") && body["user"].is_object() ? body["user"] : lastUser_;
  if (!user.is_object()) {
    log_("a booster was bought before any player record was handed out: the heartbeat goes without it");
    return;
  }
  if (!user.contains("inventory") || !user["inventory"].is_object()) user["inventory"] = json::object();
  auto& inventory = user["inventory"];
  if (!inventory.contains("available") || !inventory["available"].is_object()) inventory["available"] = json::object();
  if (!inventory.contains("active") || !inventory["active"].is_object()) inventory["active"] = json::object();
  inventory["active"][kItem] = {{"category", kCategory}, {"status", 1}, {"end", *end_}};
  body["user"] = std::move(user);
  reply.body = body.dump();
}

void BoosterBook::reset() {
  std::lock_guard lock(mutex_);
  lastUser_ = json();
  end_.reset();
}

}  // namespace testserver
