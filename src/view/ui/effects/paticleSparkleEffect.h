#pragma once

#include <memory>

#include "src/view/ui/effects/EffectGroup.h"

// A glittering spot: small sparkles that rise from the origin, turn and fade,
// one after the other, until destroy.
class PaticleSparkleEffect : public EffectGroup {
public:
    static std::shared_ptr<PaticleSparkleEffect> init(const std::shared_ptr<TweenGroup>& parentTween = nullptr);
    explicit PaticleSparkleEffect(const std::shared_ptr<TweenGroup>& parentTween) : EffectGroup(parentTween) {}

private:
    void emit();
};
