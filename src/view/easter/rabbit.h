#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The easter race's rabbit: its sprite from the "easter" sheet (idle, run
// and talk frames) and its speech bubble beside the strip.
class EasterRabbit {
public:
    static constexpr const char* kModule = "src.view.easter.rabbit";
    static constexpr double kIdleY = 3, kRunY = 7;

    // The speech bubble: the bubble picture with the talking rabbit and the
    // message, in the strip's coordinates.
    struct Bubble {
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<kit::TextObject> message;
        std::shared_ptr<TweenGroup> tweens;
        void setText(const std::string& text);
    };

    explicit EasterRabbit(std::shared_ptr<TweenGroup> tweens);
    ~EasterRabbit();

    // A new sprite in `parent` (an earlier one is removed); null when the
    // sheet is missing, and the race runs without its picture.
    std::shared_ptr<engine::Sprite> init(engine::Group& parent);
    void playIdle();
    void playRun();
    // A new bubble (an earlier one goes with its timers) `width` wide and
    // `height` high in `parent`. With a duration above 0 `onDone` runs when
    // it ends, and the bubble, if still there, then fades out.
    const std::shared_ptr<Bubble>& getTalkOverlay(engine::Group& parent, double width, double height,
                                                  const std::string& message, std::int64_t durationMs,
                                                  std::function<void()> onDone);
    void removeBubble();
    const std::shared_ptr<engine::Sprite>& getAnimatedSprite() const { return sprite_; }
    const std::shared_ptr<Bubble>& bubble() const { return bubble_; }
    // Half the sprite's width; a stand-in width without a sprite.
    double halfWidth() const;
    void destroy();

private:
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Sprite> sprite_;
    std::shared_ptr<Bubble> bubble_;
};
