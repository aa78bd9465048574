// Books store purchases the way a game server does: the close call of a store purchase
// ("purchase/<store>/close") carries the store's receipt; a sandbox receipt that decodes is
// booked once and raises the player's wallet (as the server's last reply with a wallet gave it)
// by the chips of its package, a receipt booked
// before is answered 422 and one that does not decode 421. A scripted reply for the path
// (a run-time rule or a scenario file) answers instead.
//
// The receipt is read with this server's own decoder: base64 of a JSON object with "sandbox"
// true and non-empty "productId" and "transactionId" (Huawei sends it as purchaseToken).
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "http_reply.h"
#include "log.h"

namespace testserver {

class ReplyBook;

class PurchaseBook {
 public:
  PurchaseBook(std::filesystem::path scenarioDir, LogFn log);

  // The answer to a close call, or nothing when the path is no close call or is scripted.
  std::optional<HttpReply> answer(std::string_view path, const std::string& body, const ReplyBook& replies);
  // A reply the server sent that names the player's chips (a login, a collect, a video reward):
  // later bookings add to that wallet.
  void noteWallet(std::string_view replyBody);
  void reset();

 private:
  std::int64_t startWallet() const;

  std::filesystem::path dir_;
  LogFn log_;
  std::mutex mutex_;
  std::set<std::string> booked_;  // store + "/" + transaction id
  // The wallet of the last reply that named one (none yet: login.json's), and what was
  // booked since.
  std::optional<std::int64_t> baseWallet_;
  std::int64_t bookedChips_ = 0;
};

// Standard base64 with padding; empty optional on any other text.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace testserver
