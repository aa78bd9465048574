#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/JsonBox.h"

// The magic bonus wheel. Until it is built this only keeps the bonus record.
class MagicBonusManager {
public:
    // Ignores null; otherwise sets the record's `nextBookIn` to server time
    // plus its `nextBook` seconds (0 when unset) and keeps the record.
    void setBonus(const nlohmann::json& bonusData);
    const nlohmann::json& getBonus() const { return *bonus_; }

private:
    JsonBox bonus_;

public:
    static constexpr const char* kWheelOverlay = "src.view.magic-bonus-wheel.overlay";
    bool isV3FeatureEnabled() const;  // the feature "magicbonuswheelv3"
    // The `bookable` flag of the bonus record; false without one.
    bool isBookable() const;
    // Until the wheel is built, it is opened through the screen manager (a
    // test registers a screen there; with none onComplete runs at once).
    void showWheel(std::function<void()> onComplete);
    int wheelsShown = 0;
};

extern engine::Global<MagicBonusManager> magicBonusManager;
