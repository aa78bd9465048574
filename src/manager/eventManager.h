#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The live-event registry. Until it is built: the rebuild is recorded, and
// the auto-start teaser and the event settings are what tests set.
class EventManager {
public:
    EventManager();
    ~EventManager();

    void reInitEventData(bool silent = false);
    // The first auto-start help teaser (with `eventSlug`), or null.
    const nlohmann::json& getAutoStartInfoTeaser() const;
    // The first event setting under key other than false, or null.
    const nlohmann::json& getEventParam(std::string_view key) const;

    // The stand-in's state (tests set and read these).
    int reInits = 0;
    std::unique_ptr<nlohmann::json> autoStartTeaser;  // null: none
    std::unique_ptr<nlohmann::json> eventParams;      // an object of settings
};

extern engine::Global<EventManager> eventManager;
