/*
 * Adds a line with the levels still missing to the generic small teaser and keeps it up to date.
 * init lets the base class build the card, reads the line's place and style from the record, and
 * calls refresh, which sets the text and books its own next run. The chain of timers ends by
 * itself once the view is gone.
 */
#include "src/view/eventsystem/unlock-slot-event/smallteaser.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {
constexpr const char* kUnlockTeaserContext = "unlock-slot smallteaser";
}

double UnlockSlotSmallTeaser::getLevelDifference(const json& event) {
    if (!event.is_object()) return 0;
    const std::string slug = jr::getString(jr::getObject(event, "outputData", kUnlockTeaserContext), "unlock-slot-slug", {}, kUnlockTeaserContext);
    const json game = dataManager->getGameBySlug(slug);
    // 0 is also the value for a reached level, so callers show an event without a known game as
    // unlocked.
    if (slug.empty() || !game.is_object()) return 0;
    const double unlockLevel = jr::getNumber(jr::getObject(game, "mobile", kUnlockTeaserContext), "unlockLevel", 0, kUnlockTeaserContext);
    // Unlock level 30 at player level 12 gives 18; at level 35 it gives 0, not -5.
    return std::max(0.0, unlockLevel - dataManager->getLevel());
}


std::shared_ptr<engine::Group> UnlockSlotSmallTeaser::init(const json& record, const std::string& eventId,
                                                           LegacyTeaserFrame frame) {
    auto view = LegacySmallTeaser::init(record, eventId, std::move(frame));
    const json& place = jr::getObject(jr::getObject(record, "config", kUnlockTeaserContext),
                                      single() ? "leveltextsingle" : "leveltextdouble", kUnlockTeaserContext);
    textId_ = jr::getString(place, "textId", {}, kUnlockTeaserContext);
    // Without a text id the card stays the plain generic one: no line is made and no timer starts.
    if (textId_.empty()) return view;
    const std::string colour = jr::getString(place, "color", "#FFFFFF", kUnlockTeaserContext);
    const std::string shadow = jr::getString(place, "shadowColor", "#000000", kUnlockTeaserContext);
    // Records write colours as "#FFFFFF", while the text kit is given them without the sign; one
    // that has none passes unchanged.
    const auto plain = [](const std::string& hex) { return !hex.empty() && hex.front() == '#' ? hex.substr(1) : hex; };
    line_ = kit::Utils::createBorderTextOption(
        {.size = jr::getNumber(place, "textSize", 12, kUnlockTeaserContext), .font = UiManager::getBoldFont(),
         .x = jr::getNumber(place, "x", 0, kUnlockTeaserContext), .y = jr::getNumber(place, "y", 0, kUnlockTeaserContext),
         .align = jr::getString(place, "align", "center", kUnlockTeaserContext),
         .width = jr::getNumber(place, "textWidth", 100, kUnlockTeaserContext)},
        kit::ColorSpec(plain(colour)), plain(shadow), 1, 1);
    line_->group()->setName("legacyteaser.levelline");
    content()->insert(line_->group());
    refresh();
    return view;
}

void UnlockSlotSmallTeaser::refresh() {
    // Returning before the timer is booked is what ends the refresh loop.
    if (!view() || view()->isRemoved() || !line_) return;
    // Level and game list are read afresh each time.
    const double missing = getLevelDifference(event());
    line_->setText(missing == 0 ? kit::S_("slotnado.unlocked") : kit::S_(textId_, {{"amount", missing}}));
    // A strong reference would let the teaser keep itself alive through a timer it renews on each
    // run.
    std::weak_ptr<LegacySmallTeaser> weak = weak_from_this();
    tweens()->timer(kRefreshMs, [weak] {
        if (auto self = std::static_pointer_cast<UnlockSlotSmallTeaser>(weak.lock())) self->refresh();
    });
}

void registerUnlockSlotTeasers(LegacyTeaserRegistry& registry) {
    // Each call of these factories makes a new teaser, so every card has its own line and timer.
    registry.addView("unlock-slot-event", "dualsmallteaser", [] { return std::make_shared<UnlockSlotSmallTeaser>(false); });
    registry.addView("unlock-slot-event", "singlesmallteaser",
                     [] { return std::make_shared<UnlockSlotSmallTeaser>(true); });
}
