/*
 * Finds visible texts that show a number in a form no player should see. shownValueFaults walks a
 * tree dump and hands each text, with its formatted numbers, to shownValueFault, which returns at
 * most one fault. describe then turns a finding into one log line.
 */
#include "app/checks/ShownValues.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/ShownText.h"

namespace {

// Both the plain hyphen and the true minus sign U+2212 count, and anywhere in the number, so a
// sign after a currency mark is found too.
bool isNegative(std::string_view number) {
    return number.find('-') != std::string_view::npos || number.find("\u2212") != std::string_view::npos;
}

std::string stringOf(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void visit(const nlohmann::json& node, const std::string& namedAncestor, std::vector<ShownValueFinding>& out) {
    if (!node.is_object()) return;
    const auto visible = node.find("visible");
    // A node without "visible" or "alpha" counts as shown. Returning early leaves out everything
    // below a hidden node.
    if (visible != node.end() && visible->is_boolean() && !visible->get<bool>()) return;
    const auto alpha = node.find("alpha");
    if (alpha != node.end() && alpha->is_number() && alpha->get<double>() <= 0) return;
    const std::string name = stringOf(node, "name");
    const std::string type = stringOf(node, "type");
    // An unnamed text under "panel" becomes "panel/text", even with unnamed groups between them;
    // with no named ancestor it is just "text".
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
    const std::string& below = name.empty() ? namedAncestor : name;
    // A node's contents may hang under "group" as well as under "children", so both are followed.
    // visit itself turns away a value that is no object.
    if (const auto group = node.find("group"); group != node.end()) visit(*group, below, out);
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) visit(child, below, out);
}

}  // namespace

std::optional<ShownValueFault> shownValueFault(std::string_view text, const std::vector<std::string>& formatted) {
    // The rule for a text as it stands is the one the app's readers of shown
    // server texts apply; a formatted negative number ranks after its first two parts.
    const auto fault = engine::json::shownTextFault(text);
    // A "digits" fault waits until the formatted numbers are checked. The text "-1234567890123456"
    // has 16 digits, but if the formatter made it, the fault reported is "negative-number".
    if (fault && fault->rule != "digits") return ShownValueFault{fault->rule, fault->detail};
    for (const auto& number : formatted)
        if (isNegative(number))
            return ShownValueFault{"negative-number", fmt::format("the formatted number \"{}\" is below zero", number)};
    if (fault) return ShownValueFault{fault->rule, fault->detail};
    return std::nullopt;
}

std::vector<ShownValueFinding> shownValueFaults(const nlohmann::json& dump) {
    std::vector<ShownValueFinding> out;
    visit(dump, "", out);
    return out;
}

// A text of up to 80 bytes is kept whole and gets no dots. If a two-byte character fills bytes 79
// and 80 of a longer one, byte 80 is its second half, so the cut moves back to 79 and leaves the
// character out.
std::string describe(const ShownValueFinding& finding) {
    // Cut at a character's start, so the line stays whole UTF-8.
    std::size_t end = std::min<std::size_t>(finding.text.size(), 80);
    while (end < finding.text.size() && end > 0 && (static_cast<unsigned char>(finding.text[end]) & 0xC0) == 0x80) --end;
    const bool cut = end < finding.text.size();
    return fmt::format("{} \"{}\" shows \"{}{}\": {}", finding.fault.rule, finding.object, finding.text.substr(0, end),
                       cut ? "..." : "", finding.fault.detail);
}
