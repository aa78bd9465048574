#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// The chip-win presentation shown over the screen. This is the small form
// the shell screens need until the full layer with its rays and flying
// stacks takes its place: the owner's header with the amount under it,
// shown at once and faded out once the count would have ended.
class AnimatedCoinStackLayer {
public:
    struct Params {
        double bonusChips = 0;
        std::int64_t delay = 1000;        // ms before the stack moves
        std::int64_t scoreDuration = 0;   // ms of the count-up
    };

    // Starts at once; a missing header creates nothing (null).
    static std::shared_ptr<AnimatedCoinStackLayer> create(const std::shared_ptr<engine::DisplayObject>& header,
                                                          const Params& params);
    ~AnimatedCoinStackLayer();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    double bonusChips() const { return params_.bonusChips; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    AnimatedCoinStackLayer(Key, const Params& params);

private:
    Params params_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweens_;
};
