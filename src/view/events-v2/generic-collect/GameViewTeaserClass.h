#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewBaseClass.h"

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
    static constexpr std::int64_t kMoveMs = 500;

    // The side bar is not kept.
    GameViewTeaserWinGain(std::string teaserSlug, GameViewFrameClass*);
    void inView(bool state) override;
    void destroy() override;

    // Its own tag: another panel's registration never replaces it.
    const std::string& listenerTag() const { return tag_; }
    const std::shared_ptr<engine::Container>& window() const { return window_; }
    const std::shared_ptr<engine::DisplayObject>& fill() const { return fill_; }
    const std::shared_ptr<engine::DisplayObject>& fillEnd() const { return fillEnd_; }
    const std::shared_ptr<engine::DisplayObject>& glow() const { return glow_; }
    const std::shared_ptr<engine::Group>& logo() const { return logo_; }
    const std::shared_ptr<kit::TouchGroupButton>& infoButton() const { return info_; }
    double fillHeight() const { return height_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void place(bool animated);
    void animFn();
    void traceShown() const;

    std::string tag_;
    std::shared_ptr<engine::Group> logo_;
    std::shared_ptr<engine::Container> window_;
    std::shared_ptr<engine::DisplayObject> fill_, fillEnd_, glow_;
    std::shared_ptr<kit::TouchGroupButton> info_;
    double height_ = 0;
    bool built_ = false, listening_ = false;
};
