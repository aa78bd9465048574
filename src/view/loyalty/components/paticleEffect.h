#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

// A masked field of four slowly rising bubbles behind a gem or a reward.
// Built stopped and hidden; the caller inserts and places view().
class LoyaltyParticleEffect {
public:
    // sparkleImg, when given, is the picture of all four bubbles.
    static std::shared_ptr<LoyaltyParticleEffect> init(const std::optional<std::string>& sparkleImg = {});
    ~LoyaltyParticleEffect();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Shows the field and starts every climb from its start.
    void startAnimations();
    void stopAnimations();
    void destroy();

    // The delay before every climb and the climb's time, per bubble.
    static constexpr std::array<std::int64_t, 4> kDelayMs = {4000, 0, 16000, 500};
    static constexpr std::array<std::int64_t, 4> kClimbMs = {26000, 24000, 22000, 18000};

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit LoyaltyParticleEffect(Key) {}

private:
    void placeAtStart(std::size_t index);
    void waitThenClimb(std::size_t index);
    void climb(std::size_t index);

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    std::array<std::shared_ptr<engine::DisplayObject>, 4> bubbles_;
    bool destroyed_ = false;
};
