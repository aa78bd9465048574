/*
 * Turns sandbox receipts into base64-wrapped JSON and back. Decoding tries the input as plain JSON
 * first, falls back to base64, and accepts the result only with the sandbox flag set and both ids
 * present. The base64 functions work on arbitrary bytes and keep no state between calls.
 */
#include "engine/platform/store/SandboxReceipt.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"

namespace engine::platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives 0 for 'A', 26 for 'a' and 63 for '/'. The padding sign is not in the alphabet and gives
// -1, which base64Decode() relies on to refuse it in the wrong place.
int sextet(char c) {
    auto pos = kAlphabet.find(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The unsigned casts keep bytes from 0x80 up from being sign-extended over their
        // neighbours. "Man" becomes 0x4D616E, split into 19, 22, 5 and 46: "TWFu".
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) out.push_back(kAlphabet[(v >> shift) & 63]);
    }
    std::size_t rest = bytes.size() - i;
    // One leftover byte gives two characters and two signs ("M" to "TQ=="); two give three and one
    // ("Ma" to "TWE=").
    if (rest > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    // Unpadded text is refused by its length, while empty text passes and decodes to an empty
    // string.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int a = sextet(text[i]);
        int b = sextet(text[i + 1]);
        // Padding counts only in the last group. There "TQ==" gives 0x4D0000, of which just the
        // top byte, "M", is written.
        bool last = i + 4 == text.size();
        bool pad2 = last && text[i + 2] == '=' && text[i + 3] == '=';
        bool pad1 = last && !pad2 && text[i + 3] == '=';
        int c = pad2 ? 0 : sextet(text[i + 2]);
        int d = (pad1 || pad2) ? 0 : sextet(text[i + 3]);
        if (a < 0 || b < 0 || c < 0 || d < 0) return std::nullopt;
        unsigned v = (unsigned(a) << 18) | (unsigned(b) << 12) | (unsigned(c) << 6) | unsigned(d);
        out.push_back(static_cast<char>((v >> 16) & 0xFF));
        if (!pad2) out.push_back(static_cast<char>((v >> 8) & 0xFF));
        if (!pad1 && !pad2) out.push_back(static_cast<char>(v & 0xFF));
    }
    return out;
}

std::string sandboxReceiptJson(const SandboxReceipt& r) {
    // nlohmann::json sorts keys by default, so the text starts with productId whatever the order
    // here.
    nlohmann::json j = {{"sandbox", true},
                        {"store", r.store},
                        {"productId", r.productId},
                        {"transactionId", r.transactionId},
                        {"purchaseTime", r.purchaseTime}};
    return j.dump();
}

std::string encodeSandboxReceipt(const SandboxReceipt& receipt) { return base64Encode(sandboxReceiptJson(receipt)); }

std::optional<SandboxReceipt> decodeSandboxReceipt(std::string_view text) {
    std::optional<nlohmann::json> j = json::parse(text);
    // The object test is needed because some base64 text, such as "1234", is also valid JSON.
    if (!j || !j->is_object()) {
        auto bytes = base64Decode(text);
        if (!bytes) return std::nullopt;
        j = json::parse(*bytes);
    }
    if (!j || !json::getBool(*j, "sandbox", false, "SandboxReceipt")) return std::nullopt;
    SandboxReceipt r;
    r.store = json::getString(*j, "store", {}, "SandboxReceipt");
    r.productId = json::getString(*j, "productId", {}, "SandboxReceipt");
    r.transactionId = json::getString(*j, "transactionId", {}, "SandboxReceipt");
    r.purchaseTime = json::getInt(*j, "purchaseTime", 0, "SandboxReceipt");
    // A missing store or time is tolerated, but a receipt without either id is not.
    if (r.productId.empty() || r.transactionId.empty()) return std::nullopt;
    return r;
}

}  // namespace engine::platform
