#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

// A button of the vault's menu: its image (normal or active), an icon and a
// label; taps are ignored while it is deactivated. A live marker shows that
// something new waits behind it.
class VaultMenuButton {
public:
    struct Look {
        std::string label;  // translated
        std::string image, activeImage, icon;
        std::int64_t iconDelayMs = 0;
        std::string name;  // for scripts
    };
    VaultMenuButton(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens, double y, Look look,
                    std::function<void()> onTap);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    bool isActive() const { return active_; }
    bool hasLiveMarker() const { return marker_ != nullptr; }
    void deactivate(bool flag);
    void active(bool flag);
    void attention();
    void removeAttention();

private:
    void handleTap();

    std::shared_ptr<TweenGroup> tweens_;
    Look look_;
    std::function<void()> onTap_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> image_, icon_, marker_;
    bool deactivated_ = false;
    bool active_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The menu at the left edge of the vault overlay: the time left until the
// event ends and the section buttons, all centred 30 right of its origin.
class MainMenu {
public:
    MainMenu(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    std::shared_ptr<VaultMenuButton> createButton(double y, VaultMenuButton::Look look, std::function<void()> onTap);
    // The end-time text is written once, here.
    void createTimer(double y, const std::string& image);

private:
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
};
