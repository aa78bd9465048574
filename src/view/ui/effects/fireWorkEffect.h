#pragma once

#include <memory>

#include "src/view/ui/effects/EffectGroup.h"

// Fireworks over the screen: a burst of sparks at a random spot every
// 700 ms until destroy.
class FireWorkEffect : public EffectGroup {
public:
    static std::shared_ptr<FireWorkEffect> init(const std::shared_ptr<TweenGroup>& parentTween = nullptr);
    explicit FireWorkEffect(const std::shared_ptr<TweenGroup>& parentTween) : EffectGroup(parentTween) {}

    int bursts() const { return bursts_; }

private:
    void burst();
    int bursts_ = 0;
};
