#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The one place that turns a teaser or button action (a name and its
// parameter) into a feature's entry point, and that opens an event's help.
// The names and their entry points are one table (TeaserActions.cpp); a
// name no row has does nothing. A row whose owner is not made yet does
// nothing either. No failure of an entry point leaves a tap handler: each is
// caught and logged here.
class TeaserManager {
public:
    static constexpr const char* kLeaderboardOverlay = "src.view.events-v2.default.leaderboard-overlay";

    // Runs the action; `source` reaches only the action "offer".
    void touchOnTeaserSimple(const std::string& action, const std::string& param = {},
                             const std::string& source = {});
    // The first entry of event.actions ({action, param, source}).
    void touchOnTeaser(const nlohmann::json& event);

    // The event's help: the offer its config names (config.offerslug, not
    // false), else "src.view.events-v2." + source (or "default") +
    // ".helpteaser-overlay" when the overlay registry holds it, shown or
    // queued; onClose runs when that closes, at once when nothing opens.
    void openInfoTeaser(const nlohmann::json& record, const std::string& eventSlug,
                        std::function<void()> onClose = {}, bool isButtonAction = false);

    // The help overlay's path for a help record.
    static std::string helpOverlayPath(const nlohmann::json& record);
};

extern engine::Global<TeaserManager> teaserManager;
