/*
 * Converts bytes to Base64 text and back, packing three bytes or four characters into one 24-bit
 * group. Encoding indexes the alphabet, and decoding uses the reverse table built from that same
 * alphabet at compile time, where -1 marks a character that is no digit.
 */
#include "engine/codec/Base64.h"

#include <array>
#include <cstdint>

namespace engine::codec {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> makeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto kTable = makeTable();

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended into the rest
    // of the group.
    auto at = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t left = bytes.size() - i;
    // One byte fills two digits, the second padded with zero bits: "M" (0x4D) becomes "TQ==".
    if (left == 1) {
        std::uint32_t v = at(i) << 16;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += "==";
    } else if (left == 2) {
        std::uint32_t v = at(i) << 16 | at(i + 1) << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // At most two characters count as padding, so in "A===" the second character is looked up as a
    // digit and the text is refused.
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool lastGroup = i + 4 == text.size();
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            if (lastGroup && k >= 4 - padding) {
                v <<= 6;  // the padding positions
                continue;
            }
            std::int8_t d = kTable[static_cast<unsigned char>(c)];
            if (d < 0) return std::nullopt;  // includes a stray "="
            v = v << 6 | static_cast<std::uint32_t>(d);
        }
        out += static_cast<char>(v >> 16 & 0xFF);
        // Each padding character drops one byte from the last group: "TWE=" has padding 1 and
        // gives the two bytes "Ma".
        if (!lastGroup || padding < 2) out += static_cast<char>(v >> 8 & 0xFF);
        if (!lastGroup || padding < 1) out += static_cast<char>(v & 0xFF);
    }
    return out;
}

}  // namespace engine::codec
