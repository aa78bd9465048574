#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// The receipt of a purchase made in the sandbox store.
//
// Format: standard base64 (with padding) of a compact JSON object
//   {"productId":"...","purchaseTime":<device time, whole seconds>,"sandbox":true,
//    "store":"apple"|"google"|"amazon"|"huawei","transactionId":"sandbox-<n>"}
// The Google and Amazon signature is the text "sandbox"; the Amazon user id is
// "sandbox-user". On Huawei the purchase event's purchaseToken is this
// receipt and its purchaseData is the decoded JSON text.
//
// A server that books sandbox purchases accepts a receipt whose JSON has
// "sandbox" true and a non-empty productId and transactionId, and books each
// transactionId once.
struct SandboxReceipt {
    std::string store;
    std::string productId;
    std::string transactionId;
    std::int64_t purchaseTime = 0;
};

std::string encodeSandboxReceipt(const SandboxReceipt& receipt);
// The JSON text inside the receipt (Huawei's purchaseData).
std::string sandboxReceiptJson(const SandboxReceipt& receipt);
// Reads a receipt (base64) or its JSON text; nothing when it is neither or
// not marked as a sandbox receipt.
std::optional<SandboxReceipt> decodeSandboxReceipt(std::string_view text);

std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine::platform
