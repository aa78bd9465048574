/*
 * Walks UTF-8 one character at a time and builds counting, cutting, checking and decoding on that
 * one walk. The callback gets the code point, whether it was ill-formed, and its byte range;
 * answering false stops the walk. Well-formed characters are copied as bytes and ill-formed ones
 * written as U+FFFD, which lets sanitize() reuse substring() as its repair.
 */
#include "engine/unicode/Utf8.h"

#include <cstdint>

#include <unicode/utf8.h>

namespace engine::utf8 {
namespace {

// Calls `fn(codePoint, begin, end)` for each character; ICU's U8_NEXT follows
// the Unicode rule of one replacement per maximal ill-formed subsequence and
// yields a negative value for it.
template <class Fn>
void forEach(std::string_view text, Fn&& fn) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto n = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < n) {
        std::int32_t begin = i;
        UChar32 c = 0;
        // Moves `i` on by at least one byte, even on ill-formed input, so the loop ends.
        U8_NEXT(s, i, n, c);
        if (!fn(c < 0 ? kReplacement : static_cast<char32_t>(c), c < 0, static_cast<std::size_t>(begin),
                static_cast<std::size_t>(i))) {
            return;
        }
    }
}

void append(std::string& out, std::string_view text, char32_t cp, bool invalid, std::size_t b, std::size_t e) {
    if (invalid) {
        out += encode(cp);
    } else {
        out.append(text.substr(b, e - b));
    }
}

}  // namespace

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    forEach(text, [&](char32_t, bool, std::size_t, std::size_t) {
        ++count;
        return true;
    });
    return count;
}

std::string substring(std::string_view text, std::size_t start, std::size_t count) {
    std::string out;
    if (count == 0) return out;
    std::size_t index = 0;
    std::size_t taken = 0;
    forEach(text, [&](char32_t cp, bool invalid, std::size_t b, std::size_t e) {
        // For "aéb" with start 1 and count 1, "a" is passed over, both bytes of "é" are copied,
        // and the walk stops before "b".
        if (index++ < start) return true;
        append(out, text, cp, invalid, b, e);
        return ++taken < count;
    });
    return out;
}

std::string prefix(std::string_view text, std::size_t count) { return substring(text, 0, count); }

bool isValid(std::string_view text) {
    bool valid = true;
    forEach(text, [&](char32_t, bool invalid, std::size_t, std::size_t) {
        valid = !invalid;
        return valid;
    });
    return valid;
}

std::string sanitize(std::string_view text) {
    if (isValid(text)) return std::string(text);
    return substring(text, 0);
}

std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> out;
    // A character takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    forEach(text, [&](char32_t cp, bool, std::size_t, std::size_t) {
        out.push_back(cp);
        return true;
    });
    return out;
}

std::string encode(char32_t codePoint) {
    // Replaced beforehand because U8_APPEND refuses such values; after this it cannot fail, and
    // four bytes hold any code point.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = kReplacement;
    std::uint8_t buf[4];
    std::int32_t len = 0;
    [[maybe_unused]] UBool error = false;
    U8_APPEND(buf, len, 4, static_cast<UChar32>(codePoint), error);
    return std::string(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(len));
}

}  // namespace engine::utf8
