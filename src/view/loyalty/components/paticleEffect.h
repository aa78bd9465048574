#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/view/ui/effects/EffectGroup.h"

// A masked field of four slowly rising bubbles behind a gem or a reward.
// Built stopped and hidden; the caller inserts and places view().
class LoyaltyParticleEffect : public EffectGroup {
public:
    // sparkleImg, when given, is the picture of all four bubbles.
    static std::shared_ptr<LoyaltyParticleEffect> init(const std::optional<std::string>& sparkleImg = {});
    LoyaltyParticleEffect() = default;

    // Shows the field and starts every climb from its start.
    void startAnimations();
    void stopAnimations();

    // The delay before every climb and the climb's time, per bubble.
    static constexpr std::array<std::int64_t, 4> kDelayMs = {4000, 0, 16000, 500};
    static constexpr std::array<std::int64_t, 4> kClimbMs = {26000, 24000, 22000, 18000};

private:
    void placeAtStart(std::size_t index);
    void waitThenClimb(std::size_t index);
    void climb(std::size_t index);

    std::array<std::shared_ptr<engine::DisplayObject>, 4> bubbles_;
};
