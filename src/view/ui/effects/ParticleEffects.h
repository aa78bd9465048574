#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/view/ui/effects/EffectGroup.h"

// Glowing particles around a point, along a line and in an endless scroll.
// Spawned particles stand still until startAnimations().
class ParticleEffects : public EffectGroup {
public:
    explicit ParticleEffects(const std::shared_ptr<TweenGroup>& tweenGroup = nullptr) : EffectGroup(tweenGroup) {}

    // count particles on a ring around (x, y), drawn from imagePaths in turn;
    // blendMode "bloom" or "bloomTop" draws them additively (bloomTop on top
    // of the rest); speed turns the ring (negative: the other way).
    void spawnRing(int count, double x, double y, const std::vector<std::string>& imagePaths,
                   const std::string& blendMode = "bloom", double speed = 1);
    // count particles between two points that twinkle one after the other.
    void spawnLine(int count, double x1, double y1, double x2, double y2, const std::string& imagePath);
    // Two copies of an image of the given width scrolling sideways without end.
    void infiniteScroll(const std::string& imagePath, double width, double speed = 1);
    // An endless stream of rising sparks drawn from imagePaths in turn, in
    // a group of its own that the caller places and removes: count sparks
    // of lifeMs each, their starts spread over spreadMs, their scales drawn
    // between minScale and maxScale, each drifting `drift` units sideways
    // over its life (negative: to the left). Runs at once.
    std::shared_ptr<engine::Group> infiniteScroll(std::int64_t lifeMs, int count, std::int64_t spreadMs,
                                                  double minScale, double maxScale, double drift,
                                                  const std::vector<std::string>& imagePaths);
    void startAnimations();
    // A glimmer over groups the caller placed: each fades up to `alpha` and
    // back within timeMs, one after the other; repeating keeps it going.
    void glim(std::int64_t timeMs, double alpha, const std::vector<std::shared_ptr<engine::Group>>& groups,
              bool repeat);

    std::size_t particleCount() const { return rings_.size() + twinkles_.size() + scrolls_.size(); }

private:
    void glimOnce(const std::shared_ptr<engine::Group>& group, std::int64_t timeMs, double alpha, std::int64_t delayMs,
                  bool repeat);
    struct Ring {
        std::shared_ptr<engine::Group> group;
        double speed;
    };
    struct Scroll {
        std::shared_ptr<engine::Group> strip;
        double width, speed;
    };
    std::vector<Ring> rings_;
    std::vector<std::shared_ptr<engine::DisplayObject>> twinkles_;
    std::vector<Scroll> scrolls_;
    bool started_ = false;
};
