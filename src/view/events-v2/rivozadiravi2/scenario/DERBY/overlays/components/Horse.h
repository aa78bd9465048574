#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
class BaseDisplayClass;

// A galloping horse of one racer's colour for the result show.
class DerbyWinHorse {
public:
    static constexpr double kFrameWidth = 227.56, kFrameHeight = 161, kSheetWidth = 2048, kSpriteX = 60;
    static constexpr int kFrames = 9;
    static constexpr std::int64_t kRunMs = 500, kJumpMs = 270;

    DerbyWinHorse(const std::string& color, const std::shared_ptr<TweenGroup>& parentTweens);

    // Gallops at 0.7, 0.8, 0.9 or 1.0 of the normal pace.
    void start();
    void stop();
    void jump();

    const std::shared_ptr<BaseDisplayClass>& getView() const { return view_; }
    const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }

private:
    std::shared_ptr<BaseDisplayClass> view_;
    std::shared_ptr<engine::Sprite> sprite_;
};
