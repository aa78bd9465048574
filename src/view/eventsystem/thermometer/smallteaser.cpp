/*
 * Sends a tap on the small teaser either to the record's action or to the lottery's info teaser,
 * decided at the moment of the tap.
 */
#include "src/view/eventsystem/thermometer/smallteaser.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/teaserManager.h"
#include "src/manager/thermometerEventManager.h"

std::shared_ptr<engine::Group> ThermometerSmallTeaser::init(const nlohmann::json& record, const std::string& eventId,
                                                            LegacyTeaserFrame frame) {
    // Kept because tap receives no arguments and openInfoTeaser needs the event's id.
    eventId_ = eventId;
    return LegacySmallTeaser::init(record, eventId, std::move(frame));
}

void ThermometerSmallTeaser::tap() {
    // Asked at each tap, so a tile built before the lottery was ready changes its behaviour
    // without being rebuilt.
    if (thermometerEventManager->isReady()) return LegacySmallTeaser::tap();
    const nlohmann::json info = thermometerEventManager->getInfoTeaser();
    if (!info.is_object()) {
        engine::log::info("thermometer smallteaser: not ready and no info teaser, the tap does nothing");
        return;
    }
    teaserManager->openInfoTeaser(info, eventId_, {}, true);
}
