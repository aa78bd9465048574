#pragma once

#include <map>
#include <string>

namespace textkeys {

// The text mapping as the app reads it: group -> key -> source text.
using Mapping = std::map<std::string, std::map<std::string, std::string>>;
Mapping parseMapping(const std::string& text);

// A gettext catalogue source: msgid -> msgstr, as msgfmt would compile it
// (fuzzy and untranslated entries are left out, as msgfmt leaves them).
using Catalogue = std::map<std::string, std::string>;
Catalogue parsePo(const std::string& text);

// The placeholder names of a text ("{amount}" and "{{amount}}" both give "amount"), sorted.
std::string placeholdersOf(const std::string& text);

}  // namespace textkeys
