#pragma once

#include <functional>

#include "src/view/ui/bottombar-v2/components/MagicBonusComponent.h"

// The magic bonus button that collects directly: a coin behind a clock
// while waiting, a jumping coin when due. A tap on the due coin collects;
// the chips fly to the wallet, the wallet follows 1000 ms and the heartbeat
// 2000 ms after the answer. Those two steps outlive the button (the bar
// rebuilds it under every overlay) but not the login session.
class MagicBonusV2ComponentClass : public MagicBonusComponent {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.components.MagicBonusV2ComponentClass";
    static constexpr const char* kListenerTag = "MAGIC_BONUS_V2_LISTENER";
    static constexpr int kCoins = 15;
    static constexpr std::int64_t kWalletStepMs = 1000, kCompleteStepMs = 2000;

    MagicBonusV2ComponentClass();
    // The first argument is not used; callback hears the collect's outcome.
    void collect(bool hidden = false, std::function<void(bool collected)> callback = {});
    bool isHeldStill() const { return heldStill_; }

protected:
    void buildWaitingLook(engine::Group& look) override;
    void buildDueLook(engine::Group& look) override;
    void onCollectTap() override { collect(); }
    void onAdState(const std::string& state) override;

private:
    void animateDue();
    void flight();
    std::shared_ptr<engine::DisplayObject> shadow_, coin_, gloss_;
    std::shared_ptr<engine::Group> coinGroup_;
    bool heldStill_ = false;
};
