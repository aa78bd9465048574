/*
 * Reads the two text formats that the check compares, a grouped key=value mapping and gettext .po
 * sources, and pulls placeholder names out of a text. Both parsers go line by line over trimmed
 * lines and carry a little state: the mapping parser remembers the group it is in, the .po parser
 * the entry and the field it is filling. Malformed lines are passed over without an error, so a
 * damaged entry shows up later as a missing text.
 */
#include "catalogues.h"

#include <cctype>
#include <set>
#include <sstream>
#include <vector>

namespace textkeys {
namespace {

std::string trimmed(const std::string& text) {
    const char* kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The body of a quoted .po string with its escapes resolved.
std::string poString(const std::string& quoted) {
    // Without two distinct quotes the result is empty. The closing quote is searched from the end,
    // so an escaped quote inside the body does not cut it short.
    std::string out;
    const auto open = quoted.find('"');
    const auto close = quoted.rfind('"');
    if (open == std::string::npos || close <= open) return out;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (quoted[i] != '\\' || i + 1 == close) {
            out += quoted[i];
            continue;
        }
        const char next = quoted[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

}  // namespace

Mapping parseMapping(const std::string& text) {
    Mapping mapping;
    // A UTF-8 byte order mark would otherwise stick to the first line and hide a leading "[group]"
    // header.
    std::istringstream lines(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);
    std::map<std::string, std::string>* group = nullptr;
    for (std::string raw; std::getline(lines, raw);) {
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            // The pointer stays valid while more groups are added, because std::map never moves
            // its elements. A repeated header continues the same group.
            group = &mapping[trimmed(line.substr(1, line.size() - 2))];
            continue;
        }
        const auto equals = line.find('=');
        if (!group || equals == std::string::npos) continue;
        std::string value = trimmed(line.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        (*group)[trimmed(line.substr(0, equals))] = value;
    }
    return mapping;
}

Catalogue parsePo(const std::string& text) {
    Catalogue catalogue;
    std::string id, str, *field = nullptr;
    bool fuzzy = false, inEntry = false;
    auto finish = [&] {
        // An entry is stored when it ends, since its strings may run over several lines. The
        // empty-id test also drops the catalogue's header entry.
        if (inEntry && !fuzzy && !id.empty() && !str.empty()) catalogue[id] = str;
        id.clear();
        str.clear();
        field = nullptr;
        fuzzy = inEntry = false;
    };
    std::istringstream lines(text);
    for (std::string raw; std::getline(lines, raw);) {
        const std::string line = trimmed(raw);
        if (line.empty()) {
            finish();
        } else if (line.compare(0, 2, "#,") == 0) {
            if (inEntry) finish();
            fuzzy = line.find("fuzzy") != std::string::npos;
        } else if (line[0] == '#') {
            // This passes over obsolete "#~ msgid" entries too.
            continue;
        } else if (line.compare(0, 6, "msgid ") == 0) {
            if (inEntry) {
                const bool keepFuzzy = fuzzy;
                finish();
                fuzzy = keepFuzzy;
            }
            inEntry = true;
            id = poString(line.substr(5));
            field = &id;
        } else if (line.compare(0, 12, "msgid_plural") == 0) {
            // With no field set, the continuation lines of the plural id are not appended to the
            // singular one.
            field = nullptr;
        } else if (line.compare(0, 7, "msgstr ") == 0 || line.compare(0, 10, "msgstr[0] ") == 0) {
            // Cutting at the first space serves both "msgstr " and "msgstr[0] "; a plural entry is
            // represented by its form 0.
            str = poString(line.substr(line.find(' ')));
            field = &str;
        } else if (line.compare(0, 6, "msgstr") == 0 || line.compare(0, 7, "msgctxt") == 0) {
            field = nullptr;
        } else if (line[0] == '"' && field) {
            *field += poString(line);
        }
    }
    // The last entry may have no blank line after it.
    finish();
    return catalogue;
}

std::string placeholdersOf(const std::string& text) {
    std::set<std::string> names;
    // The search resumes one character on, so "{{amount}}" is matched from both braces; the set
    // keeps the name once.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        std::size_t start = open + 1;
        if (start < text.size() && text[start] == '{') ++start;
        std::size_t end = start;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        if (end > start && end < text.size() && text[end] == '}') names.insert(text.substr(start, end - start));
    }
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : ",") + name;
    return out;
}

}  // namespace textkeys
