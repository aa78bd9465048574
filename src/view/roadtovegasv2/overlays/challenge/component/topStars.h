#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// The stage's three big stars, one per task number, lit as the tasks'
// rewards are collected. A star once lit stays lit and glimmers; lit during
// an animated update, it flies in (several 500 ms apart).
class RoadToVegasTopStars {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.overlays.challenge.component.topStars";
    static constexpr std::size_t kStars = 3;
    static constexpr std::int64_t kFlyMs = 1000, kFirstFlyMs = 100, kFlyGapMs = 500, kSoundAfterMs = 800;
    static constexpr const char* kSound = "/sounds/stars";

    static std::shared_ptr<RoadToVegasTopStars> init(std::int64_t stage);
    ~RoadToVegasTopStars();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // Lights the stars of newly collected tasks; with animate they fly in.
    void updateData(bool animate = false);
    void destroy();

    // Task number n (from 1) is lit.
    bool isLit(std::size_t n) const { return n >= 1 && n <= kStars && lit_[n - 1]; }
    const std::shared_ptr<engine::DisplayObject>& star(std::size_t n) const { return stars_[n - 1]; }

private:
    void glimmer(std::size_t index, double exposure, std::int64_t delayMs);

    std::int64_t stage_ = 0;
    std::array<bool, kStars> lit_{};
    std::array<std::shared_ptr<engine::DisplayObject>, kStars> stars_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
};
