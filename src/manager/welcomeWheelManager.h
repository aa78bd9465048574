#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/JsonBox.h"

// The seven-day welcome wheel: holds the server's record of the player's
// days and the tile table of the seven wheels (one per day), opens the
// welcome-slot overlay by itself when the day's spin is ready, and books the
// spin once.
class WelcomeWheelManager {
public:
    static constexpr const char* kOverlay = "src.view.welcomeslot.overlay";

    struct Tile {
        std::string slug;
        int id = 0;          // from 1 within its wheel
        double amount = 0;
        std::int64_t hundredths = 0;  // the amount in whole hundredths, what lookups compare
    };
    struct Wheel {
        int wheelId = 0;
        std::vector<Tile> slotConfig;
    };

    WelcomeWheelManager();

    // Dropped while the welcome-slot overlay is current; otherwise stored
    // (null clears it), then the overlay opens when every condition holds.
    void setServerData(const nlohmann::json& record);
    void setBlockAutoOpen(bool block);
    // The logout: the player's record is forgotten.
    void reset();

    bool hasData() const;
    bool isBookable() const;
    bool isWelcomeWheelReady() const;
    // Books the day's spin once: the record is not bookable from then on.
    void bookSpin();

    double getCurrentDay() const;
    double getTotalAmount() const;
    std::string getStartSubText() const;
    std::string getChipsText() const;
    double getSignupReward() const;  // its chips
    const nlohmann::json& getWheelResult() const;  // an array, empty without one
    double getFacebookAmount() const;
    double getLeagueAmount() const;
    double getLeagueMultiplier() const;
    double getLoyaltyAmount() const;
    double getLoyaltyMultiplier() const;
    std::optional<std::string> getLoyaltyLevel() const;
    double getPremiumAmount() const;
    double getPremiumMultiplier() const;

    // The first tile of the wheel whose amount is the given one to the
    // hundredth; -1 for an unknown wheel or amount.
    int getSlotTileIdByWheelAndAmount(int wheelId, double amount) const;
    // One tile id per day up to the current day (day i on wheel i); values
    // that are on no tile of their wheel are logged and skipped.
    std::vector<int> prepairSlotResult() const;
    const std::vector<Wheel>& getSlotConfig() const { return slotConfig_; }

    bool autoOpenBlocked = true;  // tests read it
    int resets = 0;

private:
    JsonBox record_;
    std::vector<Wheel> slotConfig_;

    double numberAt(const char* group, const char* key) const;
};

extern engine::Global<WelcomeWheelManager> welcomeWheelManager;
