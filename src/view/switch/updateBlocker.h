#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

namespace kit {
class RemoteSourceImage;
}

// The full-screen blocker of block mode: the content server's picture,
// then every 500 ms either the store badge (the new app is not installed)
// or the open button (it is). Any tap on it runs the hand-off. Nothing
// removes it; it covers everything until the app ends.
class UpdateBlocker : public std::enable_shared_from_this<UpdateBlocker> {
public:
    enum class Case { None, StoreBadge, OpenButton };
    static constexpr std::int64_t kTickMs = 500;

    struct Hooks {
        std::function<void()> onTap;             // the hand-off
        std::function<bool()> newAppAvailable;   // asked at every tick
    };

    static std::shared_ptr<UpdateBlocker> show(Hooks hooks);
    ~UpdateBlocker();

    Case shownCase() const { return case_; }
    bool isReady() const { return ready_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The picture is there: place it, take taps, start the ticks.
    void onPictureLoaded();
    void tick();
    void tap();

private:
    void showCase(Case wanted);

    Hooks hooks_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
    std::shared_ptr<engine::DisplayObject> button_;
    Case case_ = Case::None;
    bool ready_ = false;
    engine::Handle timer_;
};
