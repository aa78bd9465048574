#include "dice_book.h"

#include <charconv>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "reply_book.h"
#include "text_util.h"

namespace testserver {

using nlohmann::json;

namespace {

constexpr std::string_view kExchange = "boardgames/jokerAddDices";
constexpr std::string_view kStatus = "boardgames/status";

bool succeeded(const HttpReply& reply, const json& body) {
  if (reply.http != 200 || reply.drop || !body.is_object()) return false;
  return !body.contains("status") || body.at("status") == 200;
}

// The amount a purchase names: a whole number, as text or as a number.
std::optional<std::int64_t> amountOf(const json& field) {
  if (field.is_number_integer()) return field.get<std::int64_t>();
  if (!field.is_string()) return std::nullopt;
  const auto& text = field.get_ref<const std::string&>();
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

DiceBook::DiceBook(LogFn log) : log_(std::move(log)) {}

void DiceBook::afterReply(std::string_view path, std::string_view requestBody, HttpReply& reply,
                          const ReplyBook& replies) {
  const auto key = normalizePath(path);
  if (!key || (*key != kExchange && *key != kStatus)) return;
  json body = json::parse(reply.body, nullptr, false);
  if (!succeeded(reply, body)) return;
  std::lock_guard lock(mutex_);
  if (*key == kExchange) {
    const json request = json::parse(requestBody, nullptr, false);
    const auto amount = request.is_object() && request.contains("diceNumber") ? amountOf(request.at("diceNumber"))
                                                                              : std::nullopt;
    if (!amount || *amount <= 0) {
      log_(fmt::format("\"/{}\" without a whole positive diceNumber: no dice counted", *key));
      return;
    }
    bought_ += *amount;
    return;
  }
  if (bought_ == 0 || replies.hasOverride(*key)) return;
  if (!body.contains("boardgame") || !body["boardgame"].is_object() || !body["boardgame"].contains("dices") ||
      !body["boardgame"]["dices"].is_number()) {
    return;
  }
  auto& dices = body["boardgame"]["dices"];
  dices = dices.get<std::int64_t>() + bought_;
  reply.body = body.dump();
}

void DiceBook::reset() {
  std::lock_guard lock(mutex_);
  bought_ = 0;
}

}  // namespace testserver
