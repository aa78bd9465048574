#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "utils/JsonBox.h"

// The shop tombola (made while its event runs). Until it is built each call
// is recorded and logged, and its teaser events are what a test sets (none
// otherwise).
class ShopTombolaManager : public RecordedCalls {
public:
    ShopTombolaManager();
    void init();
    void initConfig();
    // Its synthetic teaser events, a list.
    nlohmann::json getEventTeaserConfig() const;
    // Whether the last teaser list changed the teaser state.
    bool teaserChanged() const { return teaserStateChanged; }
    void updateLots(const nlohmann::json& lots);
    void refreshData();
    // Opened by a teaser action; recorded until the feature is built.
    void showMyTicketsOverlay() { record("showMyTicketsOverlay"); }
    void showInfoOverlay() { record("showInfoOverlay"); }

    // The stand-in's state (tests set these).
    JsonBox teaserEvents;
    bool teaserStateChanged = false;
};

extern engine::Global<ShopTombolaManager> shopTombolaManager;
