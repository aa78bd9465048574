#pragma once

#include "src/view/ui/bottombar-v2/components/MagicBonusComponent.h"

// The magic bonus button of the wheel: a wheel picture that turns a little
// while waiting and spins when due. A tap on the due wheel opens the magic
// bonus wheel; chips fly to the wallet only when it was collected. The
// button stays blocked: the bar builds a new one when the wheel closes.
class MagicBonusV3ComponentClass : public MagicBonusComponent {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.components.MagicBonusV3ComponentClass";
    static constexpr const char* kListenerTag = "MAGIC_BONUS_V3_LISTENER";
    static constexpr int kCoins = 10;

    MagicBonusV3ComponentClass();
    // The kind of look the waiting look was built for, or the last state
    // event's; empty before either.
    const std::string& previousTimeReductionState() const { return previousTimeReductionState_; }

protected:
    void buildWaitingLook(engine::Group& look) override;
    void buildDueLook(engine::Group& look) override;
    void onCollectTap() override;
    void onAdState(const std::string& state) override;
    std::string languageLabelSlug() const override { return "magicbonus.collect_now"; }
    std::string waitingBubbleText(bool reduction) const override;

private:
    std::shared_ptr<engine::DisplayObject> wheelPicture(engine::Group& look);
    std::string previousTimeReductionState_;
};
