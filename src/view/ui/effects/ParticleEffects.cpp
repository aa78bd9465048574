/*
 * Places image particles in the effect's view and moves them through its tween group. Rings, line
 * particles and scroll strips are recorded in lists as they are spawned, and startAnimations()
 * walks those lists once to give the entries their endless tweens. The spark stream and glim()
 * bypass the lists: they start their tweens at once, whatever started_ says. Rings, strips and the
 * stream each get a subgroup, so one tween or one removal can act on all their images.
 */
#include "src/view/ui/effects/ParticleEffects.h"

#include <cmath>
#include <numbers>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace {

constexpr double kRingRadius = 60;
// The time for one full turn at speed 1. Speed scales the angle and not this time, so speed 2
// covers 720 degrees in it.
constexpr std::int64_t kRingTurnMs = 4000;
constexpr double kSparkSpread = 40;
constexpr double kSparkRise = 60;

void setBlend(engine::DisplayObject& object, const std::string& blendMode) {
    if (!blendMode.empty()) engine::setBlendMode(object, blendMode);
}

}  // namespace

void ParticleEffects::spawnRing(int count, double x, double y, const std::vector<std::string>& imagePaths,
                                const std::string& blendMode, double speed) {
    if (!alive() || count <= 0 || imagePaths.empty()) return;
    auto ring = kit::_newGrp(view_);
    ring->setPosition(x, y);
    for (int i = 0; i < count; ++i) {
        // Even spacing around the circle: with count 4 the angles are 0, 90, 180 and 270 degrees,
        // so the first particle sits at (60, 0).
        const double angle = 2 * std::numbers::pi * i / count;
        auto particle = kit::_newImg(ring, imagePaths[static_cast<std::size_t>(i) % imagePaths.size()]);
        particle->setPosition(std::cos(angle) * kRingRadius, std::sin(angle) * kRingRadius);
        particle->setAlpha(0.4 + 0.6 * kit::_random());
        setBlend(*particle, blendMode);
    }
    if (blendMode == "bloomTop") ring->toFront();
    rings_.push_back({ring, speed});
    // startAnimations() goes through the list only once, so a ring spawned after it has to be set
    // turning here.
    if (started_) {
        tween_->to(ring, {.rotation = 360 * speed, .relative = true, .timeMs = kRingTurnMs, .iterations = -1});
    }
}

void ParticleEffects::spawnLine(int count, double x1, double y1, double x2, double y2, const std::string& imagePath) {
    if (!alive() || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        // Both end points are used: 5 particles sit at 0, 0.25, 0.5, 0.75 and 1 of the way. A lone
        // particle goes to the middle, which also avoids dividing by zero.
        const double f = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
        auto particle = kit::_newImg(view_, imagePath);
        particle->setPosition(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
        particle->setAlpha(0);
        twinkles_.push_back(particle);
    }
}

void ParticleEffects::infiniteScroll(const std::string& imagePath, double width, double speed) {
    if (!alive() || width <= 0) return;
    auto strip = kit::_newGrp(view_);
    kit::_newImg(strip, imagePath)->setX(0);
    kit::_newImg(strip, imagePath)->setX(width);
    // A speed of 0 is stored as 1 because startAnimations() divides by it.
    scrolls_.push_back({strip, width, speed == 0 ? 1 : speed});
}

std::shared_ptr<engine::Group> ParticleEffects::infiniteScroll(std::int64_t lifeMs, int count, std::int64_t spreadMs,
                                                              double minScale, double maxScale, double drift,
                                                              const std::vector<std::string>& imagePaths) {
    if (!alive() || count <= 0 || lifeMs <= 0 || imagePaths.empty()) return nullptr;
    auto stream = kit::_newGrp(view_);
    for (int i = 0; i < count; ++i) {
        auto spark = kit::_newImg(stream, imagePaths[static_cast<std::size_t>(i) % imagePaths.size()]);
        const double scale = minScale + (maxScale - minScale) * kit::_random();
        spark->setScale(scale, scale);
        const double x = kSparkSpread * (kit::_random() - 0.5);
        spark->setPosition(x, 0);
        spark->setAlpha(0);
        // Both tweens of a spark get this same delay, so its rise and its fade stay in step. A
        // spreadMs of 0 or less starts all sparks together.
        const auto delay = spreadMs > 0 ? static_cast<std::int64_t>(kit::_random() * static_cast<double>(spreadMs)) : 0;
        // Up and sideways over its life, fading in and out on the way.
        tween_->to(spark, {.x = x + drift, .y = -kSparkRise, .timeMs = lifeMs, .delayMs = delay, .iterations = -1});
        tween_->to(spark, {.alpha = 1, .timeMs = lifeMs, .delayMs = delay, .easing = engine::easing::continuousLoop,
                           .iterations = -1});
    }
    return stream;
}

void ParticleEffects::startAnimations() {
    if (!alive() || started_) return;
    started_ = true;
    for (auto& ring : rings_) {
        tween_->to(ring.group, {.rotation = 360 * ring.speed, .relative = true, .timeMs = kRingTurnMs,
                                .iterations = -1});
    }
    for (std::size_t i = 0; i < twinkles_.size(); ++i) {
        auto particle = twinkles_[i];
        tween_->to(particle, {.alpha = 1, .timeMs = 400, .delayMs = static_cast<std::int64_t>(i) * 150,
                              .easing = engine::easing::continuousLoop, .iterations = -1});
    }
    for (auto& scroll : scrolls_) {
        const double distance = scroll.speed > 0 ? -scroll.width : scroll.width;
        // Speed 1 means 0.05 units per ms: a width of 500 takes 10000 ms, and 5000 ms at speed -2.
        // The sign is already in distance, so the time is made positive.
        const auto time = static_cast<std::int64_t>(std::abs(scroll.width / (0.05 * scroll.speed)));
        tween_->to(scroll.strip, {.x = distance, .relative = true, .timeMs = time, .iterations = -1});
    }
}

void ParticleEffects::glim(std::int64_t timeMs, double alpha, const std::vector<std::shared_ptr<engine::Group>>& groups,
                           bool repeat) {
    if (!alive() || groups.empty() || timeMs <= 0) return;
    // Null entries count towards this division but use up no delay: with timeMs 900 and three
    // entries, the second null, the step is 300 and the third entry starts at 300, not 600.
    const auto step = timeMs / static_cast<std::int64_t>(groups.size());
    std::int64_t delay = 0;
    for (const auto& group : groups) {
        if (!group) continue;
        group->setAlpha(0);
        glimOnce(group, timeMs, alpha, delay, repeat);
        delay += step;
    }
}

// Up in the first half, down in the second; the tween group ends it with the effect.
void ParticleEffects::glimOnce(const std::shared_ptr<engine::Group>& group, std::int64_t timeMs, double alpha,
                               std::int64_t delayMs, bool repeat) {
    // The callbacks hold the group weakly, so they don't keep it in memory; once it is gone, its
    // cycle stops.
    std::weak_ptr<engine::Group> weak = group;
    tween_->to(group, {.alpha = alpha, .timeMs = timeMs / 2, .delayMs = delayMs,
                       .onComplete = [this, weak, timeMs, alpha, repeat](engine::DisplayObject&) {
                           auto g = weak.lock();
                           if (!g || !alive()) return;
                           tween_->to(g, {.alpha = 0, .timeMs = timeMs / 2,
                                          .onComplete = [this, weak, timeMs, alpha, repeat](engine::DisplayObject&) {
                                              auto again = weak.lock();
                                              // The next round passes a delay of 0 because the
                                              // groups are already offset from each other by their
                                              // first delays.
                                              if (again && repeat && alive()) glimOnce(again, timeMs, alpha, 0, repeat);
                                          }});
                       }});
}
