#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;
class RewardIcon;

// A speech bubble over a piece of the treasure-path map. The big one tells
// what a stage's chest holds (a title, a label and the reward icons); the
// small one carries the hint of a locked stage. It pops in by itself 1 ms
// after it is made and hides 3000 ms after each pop-in unless made to stay;
// it swallows taps, and a tap hides it. The owner places it (y, alpha 0)
// and destroys it.
class FtueInfoBubble : public std::enable_shared_from_this<FtueInfoBubble> {
public:
    static constexpr const char* kBigModule = "src.view.ftue.components.infoBubble";
    static constexpr const char* kSmallModule = "src.view.ftue.components.infoBubbleSmall";
    static constexpr std::int64_t kPopInDelayMs = 1, kHideAfterMs = 3000, kMoveMs = 500;
    static constexpr double kRise = 80, kIconStep = 50;
    static constexpr std::size_t kMaxRowIcons = 3;
    // The room a bubble keeps to the screen's left and right edges.
    static constexpr double kScreenMargin = 8;

    static std::shared_ptr<FtueInfoBubble> createBig(std::int64_t stageId);
    // The stage id is not shown; stay keeps it up until hidden.
    static std::shared_ptr<FtueInfoBubble> createSmall(std::int64_t stageId, bool stay = false);
    ~FtueInfoBubble();
    // The owner's tap: without a bubble, make() gives one that is placed at
    // y in parent (it pops in by itself); a hidden one shows again; a
    // showing one hides when hideWhenShowing.
    static void toggle(std::shared_ptr<FtueInfoBubble>& bubble,
                       const std::function<std::shared_ptr<FtueInfoBubble>()>& make, engine::Group& parent, double y,
                       bool hideWhenShowing = true);

    // Moves bubble sideways within parent so that it shows whole between the
    // screen's left and right edges.
    static void keepOnScreen(engine::Group& bubble, engine::Group& parent);

    void show();
    void hide();
    bool isShowing() const { return showing_; }
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The big bubble's valid reward icons, in row order.
    const std::vector<std::shared_ptr<RewardIcon>>& icons() const { return icons_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    FtueInfoBubble(Key, bool stay);

private:
    void build(bool big, std::int64_t stageId);
    void addRewardRow(std::int64_t stageId);
    void armPopIn();

    bool stay_;
    bool showing_ = false;
    bool placed_ = false;
    double targetY_ = 0;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweens_;
    engine::Handle hideTimer_{};
    std::vector<std::shared_ptr<RewardIcon>> icons_;
};
