/*
 * Changes case by converting UTF-8 to an ICU string, applying ICU's mapping for the locale there
 * and converting back, so the result may differ from the input in length.
 */
#include "engine/unicode/CaseMapping.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine::unicode {
namespace {

icu::Locale localeFor(std::string_view tag) {
    std::string name(tag);
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    // The root locale and not the process default, so an empty tag gives the same result on every
    // machine.
    return name.empty() ? icu::Locale::getRoot() : icu::Locale(name.c_str());
}

icu::UnicodeString fromUtf8(std::string_view text) {
    // ICU substitutes U+FFFD for ill-formed sequences.
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

}  // namespace

std::string toUpper(std::string_view text, std::string_view locale) {
    icu::UnicodeString s = fromUtf8(text);
    s.toUpper(localeFor(locale));
    return toUtf8(s);
}

std::string toLower(std::string_view text, std::string_view locale) {
    icu::UnicodeString s = fromUtf8(text);
    s.toLower(localeFor(locale));
    return toUtf8(s);
}

}  // namespace engine::unicode
