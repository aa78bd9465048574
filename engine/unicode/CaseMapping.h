#pragma once

#include <string>
#include <string_view>

// Unicode case mapping by the rules of a language, for the translated texts
// of the app: German "ß" upper-cases to "SS", Turkish and Azeri map "i" to
// "İ" and "ı" to "I", Greek drops accents in capitals, Lithuanian keeps dots.
//
// `locale` is a language tag as the app keeps it: "de", "tr", "pt_BR",
// "pt-BR"; empty or unknown gives the language-neutral mapping. Ill-formed
// UTF-8 in `text` comes out as U+FFFD.
namespace engine::unicode {

std::string toUpper(std::string_view text, std::string_view locale);
std::string toLower(std::string_view text, std::string_view locale);

}  // namespace engine::unicode
