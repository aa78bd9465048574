#pragma once

#include <memory>
#include <string>

#include "src/view/eventsystem/generic/superteaserBase.h"

// The VIP-slot card: open or locked by whether the player's loyalty rank
// holds the VIP slots, the rank needed while locked, the player's status
// below; once shown it takes the lobby to the VIP games. No countdown.
class VipSlotSuperTeaser : public SuperTeaserBase {
public:
    VipSlotSuperTeaser();

    // The "specialslots" benefit of the current rank; an empty answer (the
    // rank details not loaded yet) counts as unlocked.
    static bool isVipSlotsUnlocked();
    // The lowest rank with that benefit; "" when none has it.
    static std::string getUnlockedRankName();

    // What shows now (tests read these).
    const std::string& unlockLine() const { return unlockLine_; }
    const std::string& statusName() const { return statusName_; }
    const std::shared_ptr<engine::DisplayObject>& glow() const { return glow_; }
    bool statusDrawn() const { return statusArea_ != nullptr; }

protected:
    std::string backgroundName() const override;
    void infoButtonArrived() override;
    void infoAction() override;
    void completed() override;
    void onDestroy() override;

private:
    void createActionAreas();
    void shimmer(std::int64_t delayMs);

    std::shared_ptr<engine::Group> statusArea_;
    std::shared_ptr<engine::DisplayObject> glow_;
    std::string unlockLine_, statusName_;
};

void registerVipSlotSuperTeaser(LegacyTeaserRegistry& registry);
