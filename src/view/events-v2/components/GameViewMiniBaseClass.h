#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewBaseClass.h"

namespace kit::Utils {
class Badge;
}

// The flag of an event in the minimised side bar: one flag picture, a frame
// and a count badge. A derived flag raises the badge when its feature has
// news while the event is not the one shown in full.
class GameViewMiniBaseClass : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.components.GameViewMiniBaseClass";
    static constexpr const char* kSpinnerBack = "common-v2/bg_event_flag_loading";
    static constexpr const char* kFrame = "common-v2/frame_event_flag";

    explicit GameViewMiniBaseClass(std::string teaserSlug);

    // Showing the flags ends the "seen in full" state.
    void inView(bool state) override;
    // The event is now the full panel: the badge clears 500 ms later.
    void onActivate();

    bool isActive() const { return isActive_; }
    const std::shared_ptr<kit::Utils::Badge>& badge() const { return badge_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    bool isActive_ = false;
    std::shared_ptr<kit::Utils::Badge> badge_;
};
