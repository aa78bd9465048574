#include "purchase_book.h"

#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "reply_book.h"
#include "text_util.h"

namespace testserver {

using nlohmann::json;

namespace {

constexpr std::array<std::string_view, 4> kStores = {"itunes", "playstore", "amazon", "huawei"};

json readJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Scenario files hold unquoted time placeholders; the book reads amounts only, so any time will do.
  const std::string filled = fillPlaceholders(text.str(), [](std::string_view name) { return timePlaceholder(name, 0); });
  return json::parse(filled, nullptr, false);
}

// The store of a close call's path, or nothing.
std::optional<std::string> closeCallStore(std::string_view key) {
  for (auto store : kStores) {
    if (key == fmt::format("purchase/{}/close", store)) return std::string(store);
  }
  return std::nullopt;
}

HttpReply refusal(int code, std::string_view message) {
  HttpReply r;
  r.body = json{{"status", code}, {"errors", json::array({{{"code", code}, {"message", message}}})}}.dump();
  return r;
}

// The price id inside a store product id: the digits after "offer_", else the first digits
// ("offer_499_2_appstore_glimmora" and "499_playstore" give "499").
std::string priceIdOf(const std::string& productId) {
  std::size_t from = productId.find("offer_");
  from = from == std::string::npos ? 0 : from + 6;
  while (from < productId.size() && !std::isdigit(static_cast<unsigned char>(productId[from]))) ++from;
  std::size_t to = from;
  while (to < productId.size() && std::isdigit(static_cast<unsigned char>(productId[to]))) ++to;
  return productId.substr(from, to - from);
}

std::string textOf(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return value.dump();
  return {};
}

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<std::string> decodeBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  std::size_t padding = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '=') {
      // Padding only at the very end, at most two.
      if (i + 2 < text.size() || ++padding > 2) return std::nullopt;
      continue;
    }
    if (padding > 0) return std::nullopt;
    const int v = sextet(text[i]);
    if (v < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    if (++count == 4) {
      out.push_back(static_cast<char>((bits >> 16) & 0xFF));
      out.push_back(static_cast<char>((bits >> 8) & 0xFF));
      out.push_back(static_cast<char>(bits & 0xFF));
      bits = 0;
      count = 0;
    }
  }
  if (count == 2) {
    out.push_back(static_cast<char>((bits >> 4) & 0xFF));
  } else if (count == 3) {
    out.push_back(static_cast<char>((bits >> 10) & 0xFF));
    out.push_back(static_cast<char>((bits >> 2) & 0xFF));
  } else if (count != 0) {
    return std::nullopt;
  }
  return out;
}

namespace {

// What one shop sells under the price id, as booked goods; event shop items sell chips.
json goodsIn(const json& shop, const std::string& price) {
  json goods = json::array();
  if (!shop.is_object()) return goods;
  for (const char* list : {"chips", "customShopItems", "eventShopItems", "others"}) {
    if (!shop.contains(list) || !shop[list].is_array()) continue;
    for (const auto& package : shop[list]) {
      if (!package.is_object()) continue;
      const bool match = textOf(package.value("usdPrice", json())) == price ||
                         textOf(package.value("mobilepriceid", json())) == price;
      const json amount = package.value("amount", json());
      if (!match || !amount.is_number_integer()) continue;
      // The chip lists sell chips; "others" sells the good its type names (jokers, boosters).
      const json type = std::string_view(list) == "others" ? package.value("type", json()) : json("chips");
      if (type.is_string()) goods.push_back({{"type", type}, {"amount", amount}});
      return goods;
    }
  }
  return goods;
}

// The shop a folder's own file sells: the file itself, or what its first step lays over its
// base's shop (a scenario built on another one adds its own items so).
json shopOf(const std::filesystem::path& dir) {
  const json shop = readJson(dir / "shop" / "initData.json");
  if (!shop.is_object() || !shop.contains("@replies")) return shop;
  const json& steps = shop["@replies"];
  if (steps.is_array() && !steps.empty() && steps[0].is_object() && steps[0].contains("merge")) {
    return steps[0]["merge"];
  }
  return json();
}

// What the scenario's shop sells under the product, as booked goods; empty when it lists none.
// The folder's own items come first, then its bases'.
json goodsOf(const std::vector<std::filesystem::path>& chain, const std::string& productId) {
  const std::string price = priceIdOf(productId);
  if (price.empty()) return json::array();
  for (const auto& dir : chain) {
    if (json found = goodsIn(shopOf(dir), price); !found.empty()) return found;
  }
  return json::array();
}

}  // namespace

PurchaseBook::PurchaseBook(std::filesystem::path scenarioDir, LogFn log)
    : dir_(std::move(scenarioDir)), log_(std::move(log)) {}

std::int64_t PurchaseBook::startWallet() const {
  const json login = readJson(dir_ / "login.json");
  if (!login.is_object()) return 0;
  const json chips = login.value("/user/wallet/chips"_json_pointer, json());
  return chips.is_number_integer() ? chips.get<std::int64_t>() : 0;
}

std::optional<HttpReply> PurchaseBook::answer(std::string_view path, const std::string& body,
                                              const ReplyBook& replies) {
  const auto key = normalizePath(path);
  if (!key) return std::nullopt;
  const auto store = closeCallStore(*key);
  if (!store || replies.isScripted(*key)) return std::nullopt;

  const json request = json::parse(body, nullptr, false);
  const char* field = *store == "huawei" ? "purchaseToken" : "receipt";
  const json receiptField = request.is_object() ? request.value(field, json()) : json();
  std::optional<json> receipt;
  if (receiptField.is_string()) {
    if (auto bytes = decodeBase64(receiptField.get<std::string>())) {
      json decoded = json::parse(*bytes, nullptr, false);
      if (decoded.is_object()) receipt = std::move(decoded);
    }
  }
  const bool sandbox = receipt && receipt->value("sandbox", json()) == true;
  const std::string productId = sandbox ? textOf(receipt->value("productId", json())) : "";
  const std::string transactionId = sandbox ? textOf(receipt->value("transactionId", json())) : "";
  if (productId.empty() || transactionId.empty()) {
    log_(fmt::format("/{}: receipt not verified: answering 421", *key));
    return refusal(421, "the payment was not verified");
  }

  // A product the shop does not list (a journey restart, say) books no goods at all.
  const json goods = goodsOf(baseChain(dir_, log_), productId);
  std::int64_t chips = 0;
  for (const auto& good : goods)
    if (good.at("type") == "chips") chips += good.at("amount").get<std::int64_t>();
  std::int64_t wallet = 0;
  {
    std::lock_guard lock(mutex_);
    if (!booked_.insert(*store + "/" + transactionId).second) {
      log_(fmt::format("/{}: transaction {} booked before: answering 422", *key, transactionId));
      return refusal(422, "the payment is already booked");
    }
    if (!baseWallet_) baseWallet_ = startWallet();
    bookedChips_ += chips;
    wallet = *baseWallet_ + bookedChips_;
  }
  log_(fmt::format("/{}: booked {} for {} chips", *key, productId, chips));
  HttpReply r;
  r.body = json{{"status", 200},
                {"user", {{"wallet", {{"chips", wallet}}}}},
                {"chips", chips},
                {"goods", goods}}
               .dump();
  return r;
}

void PurchaseBook::noteWallet(std::string_view replyBody) {
  const json body = json::parse(replyBody, nullptr, false);
  const json* at = &body;
  for (const char* key : {"user", "wallet", "chips"}) {
    if (!at->is_object() || !at->contains(key)) return;
    at = &(*at)[key];
  }
  const json& chips = *at;
  if (!chips.is_number_integer()) return;
  std::lock_guard lock(mutex_);
  baseWallet_ = chips.get<std::int64_t>();
  bookedChips_ = 0;
}

void PurchaseBook::reset() {
  std::lock_guard lock(mutex_);
  booked_.clear();
  baseWallet_.reset();
  bookedChips_ = 0;
}

}  // namespace testserver
