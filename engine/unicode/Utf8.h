#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 helpers that count and cut by characters (code points).
//
// Invalid input never throws or crashes: each maximal ill-formed subsequence
// (a stray continuation byte, a truncated sequence, an overlong form, a
// surrogate, a value above U+10FFFF) counts as one character and comes out as
// U+FFFD in every string these functions return, so their results are always
// valid UTF-8.
namespace engine::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

// Characters in `text`.
std::size_t length(std::string_view text);

// The first `count` characters.
std::string prefix(std::string_view text, std::size_t count);

// `count` characters starting at character `start`; empty past the end.
std::string substring(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);

// True when `text` is well-formed UTF-8.
bool isValid(std::string_view text);

// `text` with ill-formed sequences replaced by U+FFFD.
std::string sanitize(std::string_view text);

// The code points of `text`, ill-formed sequences as U+FFFD.
std::vector<char32_t> decode(std::string_view text);

// UTF-8 of `codePoint`; U+FFFD for surrogates and values above U+10FFFF.
std::string encode(char32_t codePoint);

}  // namespace engine::utf8
