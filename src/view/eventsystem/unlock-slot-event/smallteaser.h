#pragma once

#include <memory>
#include <string>

#include "src/view/eventsystem/generic/smallteaser.h"

namespace kit {
class TextObject;
}

// The unlock-slot event's small teasers: the generic ones with a line of
// the levels still missing to the event's game, refreshed every 2000 ms.
class UnlockSlotSmallTeaser : public LegacySmallTeaser {
public:
    static constexpr std::int64_t kRefreshMs = 2000;

    using LegacySmallTeaser::LegacySmallTeaser;
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;

    // The event's game's unlock level less the player's level, at least 0;
    // 0 without an event or a game.
    static double getLevelDifference(const nlohmann::json& event);

private:
    std::shared_ptr<kit::TextObject> line_;
    std::string textId_;

    void refresh();
};

void registerUnlockSlotTeasers(LegacyTeaserRegistry& registry);
