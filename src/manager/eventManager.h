#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The live-event list and its feature managers. Until it is built each call
// is recorded and logged, the rebuild is counted, and the auto-start teaser
// and the event settings are what tests set.
class EventManager : public RecordedCalls {
public:
    EventManager();
    ~EventManager();

    void refreshFromServer(const nlohmann::json& events);
    // Rebuilds the live-event list from the last list the server sent.
    void reInitEventData(bool silent = false);
    std::string getSpinPointIcon();
    std::string getSpinPointIcon(const nlohmann::json& group);
    // The first auto-start help teaser (with `eventSlug`), or null.
    const nlohmann::json& getAutoStartInfoTeaser() const;
    // The first event setting under key other than false, or null.
    const nlohmann::json& getEventParam(std::string_view key) const;
    // The logout: forgets the player's live events.
    void reset();

    // The stand-in's state (tests set and read these).
    int reInits = 0;
    int resets = 0;
    std::unique_ptr<nlohmann::json> autoStartTeaser;  // null: none
    std::unique_ptr<nlohmann::json> eventParams;      // an object of settings
};

extern engine::Global<EventManager> eventManager;
