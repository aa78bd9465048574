#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/view/ui/effects/EffectGroup.h"

// A burst of copies of one image flying out from the origin.
class ExplodeEffect : public EffectGroup {
public:
    explicit ExplodeEffect(const std::shared_ptr<TweenGroup>& tweenGroup = nullptr) : EffectGroup(tweenGroup) {}

    // count copies of image spread over durationMs; with gravity they fall
    // after flying out, with fade they fade out on the way. Each copy is
    // removed at the end of its flight.
    void stream(const std::string& image, int count = 50, std::int64_t durationMs = 2000, bool gravity = false,
                bool fade = true);

    std::size_t explodeParticlesFlying() const;
};
