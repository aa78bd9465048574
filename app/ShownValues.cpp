/*
 * Searches the JSON dump of a display tree for shown texts whose numbers look wrong.
 * shownValueFaults starts visit at the root, visit walks the shown nodes and hands each text to
 * shownValueFault, and describe turns a finding into one line for a report. A text yields one
 * fault at most, that of the first rule it breaks.
 */
#include "app/ShownValues.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

constexpr std::size_t kMostDigits = 15;

// The cast is needed because std::isdigit is undefined for negative values, which the bytes of
// UTF-8 text can be where char is signed.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool isSeparator(char c) { return c == '.' || c == ',' || c == '\'' || c == ' '; }

// The longest run of digits, one separator allowed between two digits.
std::size_t longestNumber(std::string_view text) {
    // `run` goes on across a separator without counting it: "1,234.5" is one number of 5 digits,
    // while in "12, 345" the comma has no digit after it, so the longest is 3.
    std::size_t best = 0, run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            best = std::max(best, ++run);
            continue;
        }
        const bool between = isSeparator(c) && run > 0 && i + 1 < text.size() && isDigit(text[i + 1]);
        if (!between) run = 0;
    }
    return best;
}

// Where a digit, "e" or "E", an optional sign and a digit begin, or npos.
std::size_t exponentAt(std::string_view text) {
    // The bound keeps text[i + 2] readable, but a sign moves `j` on, so it is checked again: "1e+"
    // is no match. The result is the place of the digit just before the "e", 2 for "1.5e+20".
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (!isDigit(text[i]) || (text[i + 1] != 'e' && text[i + 1] != 'E')) continue;
        std::size_t j = i + 2;
        if (text[j] == '+' || text[j] == '-') ++j;
        if (j < text.size() && isDigit(text[j])) return i;
    }
    return std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool isNanOrInf(std::string_view text) {
    // The whole text must be the word, with one sign at most: " -NaN " matches, "info" and "inf %"
    // do not.
    text = trimmed(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.size() != 3) return false;
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "nan" || lower == "inf";
}

// Looks for the hyphen or the Unicode minus sign anywhere, so a sign behind a currency mark counts
// as well.
bool isNegative(std::string_view number) {
    return number.find('-') != std::string_view::npos || number.find("\u2212") != std::string_view::npos;
}

std::string stringOf(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A hidden node or one with alpha at or below 0 ends the walk for its whole subtree. A node that
// lacks these fields counts as shown.
void visit(const nlohmann::json& node, const std::string& namedAncestor, std::vector<ShownValueFinding>& out) {
    if (!node.is_object()) return;
    const auto visible = node.find("visible");
    if (visible != node.end() && visible->is_boolean() && !visible->get<bool>()) return;
    const auto alpha = node.find("alpha");
    if (alpha != node.end() && alpha->is_number() && alpha->get<double>() <= 0) return;
    const std::string name = stringOf(node, "name");
    const std::string type = stringOf(node, "type");
    // An unnamed text under "shop" is reported as "shop/text", however many unnamed groups lie
    // between; with no name above it, the type stands alone.
    const std::string id = !name.empty() ? name : namedAncestor.empty() ? type : namedAncestor + "/" + type;
    if (const auto text = node.find("text"); text != node.end() && text->is_string()) {
        std::vector<std::string> formatted;
        if (const auto f = node.find("formatted"); f != node.end() && f->is_array())
            for (const auto& n : *f)
                if (n.is_string()) formatted.push_back(n.get<std::string>());
        // What is drawn: a long name cut short with an ellipsis shows no run of
        // its digits beyond the cut.
        const std::string& shown = text->get_ref<const std::string&>();
        if (auto fault = shownValueFault(shown, formatted)) out.push_back({id, shown, std::move(*fault)});
    }
    // Only the nearest name is handed down, not the full path.
    const std::string& below = name.empty() ? namedAncestor : name;
    // A snapshot's content hangs under "group" rather than "children" in displayTreeJson, so it
    // needs its own step. visit returns at once on anything but an object.
    if (const auto group = node.find("group"); group != node.end()) visit(*group, below, out);
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) visit(child, below, out);
}

}  // namespace

std::optional<ShownValueFault> shownValueFault(std::string_view text, const std::vector<std::string>& formatted) {
    if (const auto at = exponentAt(text); at != std::string_view::npos)
        return ShownValueFault{"exponent", fmt::format("a number in exponent form at byte {}", at)};
    if (isNanOrInf(text)) return ShownValueFault{"nan-inf", "not a number"};
    // The sign is sought in the formatted numbers, not in the text, so a hyphen in ordinary words
    // is no fault.
    for (const auto& number : formatted)
        if (isNegative(number))
            return ShownValueFault{"negative-number", fmt::format("the formatted number \"{}\" is below zero", number)};
    // 15 digits pass and 16 do not: "1,234,567,890,123,456" is a fault.
    if (const auto digits = longestNumber(text); digits > kMostDigits)
        return ShownValueFault{"digits", fmt::format("a number of {} digits", digits)};
    // "-2147483648" has only 10 digits, so the limit above lets it through and it has to be
    // matched by its text.
    if (text.find("-9223372036854775808") != std::string_view::npos || text.find("-2147483648") != std::string_view::npos)
        return ShownValueFault{"digits", "an integer's minimum, the mark of a value converted out of its range"};
    return std::nullopt;
}

std::vector<ShownValueFinding> shownValueFaults(const nlohmann::json& dump) {
    std::vector<ShownValueFinding> out;
    visit(dump, "", out);
    return out;
}

std::string describe(const ShownValueFinding& finding) {
    // Cut at a character's start, so the line stays whole UTF-8.
    std::size_t end = std::min<std::size_t>(finding.text.size(), 80);
    while (end < finding.text.size() && end > 0 && (static_cast<unsigned char>(finding.text[end]) & 0xC0) == 0x80) --end;
    // If a three-byte character starts at byte 79, the cut moves back from 80 to 79 and the
    // character is left out whole.
    const bool cut = end < finding.text.size();
    return fmt::format("{} \"{}\" shows \"{}{}\": {}", finding.fault.rule, finding.object, finding.text.substr(0, end),
                       cut ? "..." : "", finding.fault.detail);
}
