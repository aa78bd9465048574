#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewBaseClass.h"
#include "src/view/events-v2/components/IngameFillBar.h"

namespace kit {
class TouchGroupButton;
}

// A collect event's progress beside the running slot: the event logo, a task
// box and a vertical bar filled from the bottom to the share the
// win-and-gain progress has reached.
class GameViewTeaserWinGain : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.generic-collect.GameViewTeaserClass";
    static constexpr const char* kGlowTimer = "anim";

    // The side bar is not kept.
    GameViewTeaserWinGain(std::string teaserSlug, GameViewFrameClass*);
    void inView(bool state) override;
    void destroy() override;

    // Its own tag: another panel's registration never replaces it.
    const std::string& listenerTag() const { return tag_; }
    const std::shared_ptr<engine::Container>& window() const { return bar_.window; }
    const std::shared_ptr<engine::DisplayObject>& fill() const { return bar_.fill; }
    const std::shared_ptr<engine::DisplayObject>& fillEnd() const { return bar_.fillEnd; }
    const std::shared_ptr<engine::DisplayObject>& glow() const { return glow_; }
    const std::shared_ptr<engine::Group>& logo() const { return logo_; }
    const std::shared_ptr<kit::TouchGroupButton>& infoButton() const { return info_; }
    double fillHeight() const { return bar_.height; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void place(bool animated);
    void animFn();
    void traceShown() const;

    std::string tag_;
    std::shared_ptr<engine::Group> logo_;
    IngameFillBar bar_;
    std::shared_ptr<engine::DisplayObject> glow_;
    std::shared_ptr<kit::TouchGroupButton> info_;
    bool built_ = false, listening_ = false;
};
