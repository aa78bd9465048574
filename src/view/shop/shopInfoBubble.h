#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "utils/kit/TextKit.h"

class TweenGroup;

// The shop's small info bubble: it swallows touches, grows in when shown,
// hides itself after 3000 ms or on a tap, and takes its timer and
// transitions with it when destroyed.
class ShopInfoBubble {
public:
    static constexpr std::int64_t kShowMs = 3000, kGrowMs = 500, kSoundDelayMs = 350;

    ShopInfoBubble(engine::Group* parent, const kit::TextOption& textOptions);
    ~ShopInfoBubble();
    ShopInfoBubble(const ShopInfoBubble&) = delete;
    ShopInfoBubble& operator=(const ShopInfoBubble&) = delete;

    void show();
    void hide();
    bool isShowing() const { return showing_; }
    void destroy();
    const std::shared_ptr<engine::Group>& view() const { return view_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    engine::Handle hideTimer_;
    bool showing_ = false;
};
