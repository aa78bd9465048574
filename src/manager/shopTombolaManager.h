#pragma once

#include <cstdint>
#include <map>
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
    // What the shop cards ask: the tombola's switch, whether the player has
    // finished it, and the tickets a shop item earns (0 for an item the
    // table lacks; nothing fills the table but tests).
    bool isFeatureEnabled() const { return featureEnabled; }
    bool isTombolaDone() const { return tombolaDone; }
    std::int64_t getLotAmountByShopId(const std::string& shopItemId);
    // The running tombola's theme in its picture paths; the stand-in answers theme.
    const std::string& getTheme() const { return theme; }
    // Opened by a teaser action; recorded until the feature is built.
    void showMyTicketsOverlay() { record("showMyTicketsOverlay"); }
    void showInfoOverlay() { record("showInfoOverlay"); }

    // The stand-in's state (tests set these).
    JsonBox teaserEvents;
    bool teaserStateChanged = false;
    bool featureEnabled = true;
    bool tombolaDone = false;
    std::string theme;
    std::map<std::string, std::int64_t> lotAmounts;
};

extern engine::Global<ShopTombolaManager> shopTombolaManager;
