#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/display/Forward.h"

class TweenGroup;

namespace dbc {

// The sub-themes' falling decorations: eggs on parachutes, fireworks and
// highlights, dandelion seeds.
enum class DecorationKind { Easter, Carnival, Spring };

// One decoration picture that restarts itself at the end of each fall until
// its picture is removed or the owner's tween group is stopped.
class DecorationItem : public std::enable_shared_from_this<DecorationItem> {
public:
    struct Key {
        explicit Key() = default;
    };
    DecorationItem(Key, DecorationKind kind, std::shared_ptr<TweenGroup> tweenGroup,
                   std::shared_ptr<engine::DisplayObject> image, bool highlight);

    // A new cycle: from 60 above the content at a random x, sway, fall to
    // 120 * s * s and fade out, then start again within 1000 to 5000 ms.
    void start(std::int64_t delayFrom, std::int64_t delayTo);

    const std::shared_ptr<engine::DisplayObject>& image() const { return image_; }
    bool highlight() const { return highlight_; }
    std::int64_t delay() const { return delay_; }
    double scale() const { return scale_; }
    std::int64_t fallTime() const { return fallTime_; }
    int cycles() const { return cycles_; }

private:
    void sway(bool right, std::int64_t delayMs);
    void flip();
    void flash();

    DecorationKind kind_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::DisplayObject> image_;
    bool highlight_;
    std::int64_t delay_ = 0;
    double scale_ = 1;
    std::int64_t fallTime_ = 0;
    int cycles_ = 0;
};

// Makes one item of the kind in parent and starts its first cycle with a
// delay drawn from delayFrom..delayTo (0..8000 when not given); nothing
// without a parent.
std::shared_ptr<DecorationItem> createParachuteEgg(DecorationKind kind, engine::Group* parent,
                                                   const std::shared_ptr<TweenGroup>& tweenGroup,
                                                   std::optional<std::int64_t> delayFrom = {},
                                                   std::int64_t delayTo = 8000);

}  // namespace dbc
