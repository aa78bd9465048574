#include "app/checks/ContentCheck.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/checks/LayoutAllowances.h"
#include "app/checks/ShownValues.h"

#include "engine/core/ContentFaults.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/render/Snapshot.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Every text of the tree that is not hidden, wherever it stands and whatever
// its alpha: a list keeps its rows out of view faded out or off the screen,
// and a layer fades its texts in on its own time, and a player sees each of
// them once it scrolls or fades in. Only what is hidden outright is passed over.
void visitShown(const engine::DisplayObject& object, std::string_view where) {
    if (!object.isVisible()) return;
    if (object.kind() == engine::DisplayKind::Text) {
        // The whole text, since a raw key drawn cut short is still shown raw.
        if (auto key = rawTextKeyIn(static_cast<const engine::Text&>(object).wholeText()))
            engine::content::reportFault(engine::content::FaultKind::TextKey, *key,
                                         "shown raw at " + std::string(where));
        return;
    }
    if (object.kind() == engine::DisplayKind::Snapshot) {
        visitShown(*static_cast<const engine::Snapshot&>(object).group(), where);
        return;
    }
    if (!engine::isGroupKind(object.kind())) return;
    for (const auto& child : static_cast<const engine::Group&>(object).children()) visitShown(*child, where);
}

}  // namespace

std::optional<std::string> rawTextKeyIn(std::string_view text) {
    for (std::size_t open = text.find('|'); open != std::string_view::npos; open = text.find('|', open + 1)) {
        const std::size_t close = text.find('|', open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        // A key has no blank at either end; a separator "A | B" has.
        if (!inside.empty() && !isBlank(inside.front()) && !isBlank(inside.back())) return std::string(inside);
    }
    return std::nullopt;
}

void reportShownRawTextKeys(const engine::DisplayObject& root, std::string_view where) { visitShown(root, where); }

void reportShownValues(const nlohmann::json& dump, std::string_view where,
                       const std::vector<LayoutAllowance>& allowances) {
    for (const auto& finding : shownValueFaults(dump)) {
        const bool allowed = std::any_of(allowances.begin(), allowances.end(), [&](const LayoutAllowance& a) {
            return a.rule == finding.fault.rule && a.object == finding.object;
        });
        if (allowed) continue;
        engine::content::reportFault(engine::content::FaultKind::ShownValue, finding.object + ": " + finding.text,
                                     describe(finding) + " at " + std::string(where));
    }
}
