/*
 * Simulates the particles of one emitter. start() resets the clock and the emission counts; step()
 * then moves the live particles, emits those that have fallen due and tells whether emission has
 * ended. spawn() ages a late particle with the same advance() that moves it afterwards, so births
 * between two frames are not bunched together. Particles are kept in the parent's coordinates and
 * converted to content coordinates for the area and screen tests.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/DisplayMetrics.h"

namespace engine::particles {
namespace {

constexpr double kGravity = 980;  // units per second squared at weight 1
constexpr double kSmallestScale = 0.01;

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Adds between nothing and the full variation, to one side only. A zero variation takes no number
// from the generator, so making it non-zero shifts every later draw.
double draw(Random& random, double variation) { return variation == 0 ? 0 : random.fraction() * variation; }

// Moves one particle by `ms`; false once it has died of age, size or fading.
bool advance(Particle& p, double ms) {
    const ParticleKind& k = *p.kind;
    double dt = ms / 1000.0;
    double before = p.ageMs;
    p.ageMs += ms;

    if (k.speedChange != 0) {
        // Exponential, so two 50 ms steps slow a particle exactly as much as one of 100 ms.
        double factor = std::exp(k.speedChange * dt);
        p.vx *= factor;
        p.vy *= factor;
    }
    p.vy += k.weight * kGravity * p.sizeFactor * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.rotation += k.rotationChange * dt;

    // The parts of this step before and after the fade-out delay.
    double fadeAfter = std::clamp(p.ageMs - std::max(before, k.fadeOutDelayMs), 0.0, ms) / 1000.0;
    // With a delay of 1000, a 200 ms step from age 900 splits into 100 ms before and 100 ms after.
    // Fade-in uses only the first part, even when there is no fade-out.
    double fadeBefore = dt - fadeAfter;
    bool fadingOut = k.fadeOutSpeed != 0 && fadeAfter > 0;
    if (k.fadeInSpeed > 0 && fadeBefore > 0 && p.alpha < k.alphaMax) {
        p.alpha = std::min(k.alphaMax, p.alpha + k.fadeInSpeed * fadeBefore);
    }
    if (fadingOut) p.alpha += k.fadeOutSpeed * fadeAfter;
    p.alpha = std::clamp(p.alpha, 0.0, 1.0);

    if (k.scaleChange != 0) {
        double after = std::clamp(p.ageMs - std::max(before, k.scaleChangeDelayMs), 0.0, ms) / 1000.0;
        p.scale += k.scaleChange * after;
    }

    if (p.ageMs >= k.lifetimeMs) return false;
    if (p.scale < kSmallestScale) return false;
    // Only a negative fade-out that has begun can kill, so a particle that starts at alpha 0 lives
    // on to fade in.
    if (fadingOut && k.fadeOutSpeed < 0 && p.alpha <= 0) return false;
    return true;
}

Bounds visibleScreen() {
    const auto& m = displayMetrics();
    return {m.screenOriginX, m.screenOriginY, m.screenOriginX + m.actualContentWidth,
            m.screenOriginY + m.actualContentHeight};
}

// Keeps a particle inside its kind's area: a bounce at the top and bottom,
// dropped past the sides. Works in content coordinates.
bool keepInArea(Particle& p, const BounceArea& area, const Matrix& space, const Matrix& inverse) {
    Point c = space.apply(Point{p.x, p.y});
    const Bounds& b = area.bounds;
    if (c.x < b.xMin || c.x > b.xMax) return false;
    double edge;
    if (c.y < b.yMin) {
        edge = b.yMin;
    } else if (c.y > b.yMax) {
        edge = b.yMax;
    } else {
        return true;
    }
    // Velocity into content space (linear part only), mirrored and damped.
    double cvx = space.xx * p.vx + space.xy * p.vy;
    double cvy = space.yx * p.vx + space.yy * p.vy;
    // A particle outside but already heading back keeps its speed; otherwise it would be damped a
    // second time.
    bool towardsEdge = (edge == b.yMin) ? cvy < 0 : cvy > 0;
    if (towardsEdge) cvy = -cvy * area.bounciness;
    // Reflects the overshoot: with the edge at 100, 104 becomes 96. The clamp catches an overshoot
    // larger than the area is high.
    c.y = std::clamp(2 * edge - c.y, b.yMin, b.yMax);
    p.vx = inverse.xx * cvx + inverse.xy * cvy;
    p.vy = inverse.yx * cvx + inverse.yy * cvy;
    Point local = inverse.apply(c);
    p.x = local.x;
    p.y = local.y;
    return true;
}

bool onScreen(const Particle& p, const Matrix& space, const Bounds& screen) {
    Point c = space.apply(Point{p.x, p.y});
    // Half the larger side, scaled by the square root of the determinant, which is the mean scale
    // of the space: a 10 unit particle at scale 2 gets a margin of 10.
    double margin = std::max(p.drawnWidth(), p.drawnHeight()) * std::sqrt(std::abs(space.determinant())) / 2;
    return c.x >= screen.xMin - margin && c.x <= screen.xMax + margin && c.y >= screen.yMin - margin &&
           c.y <= screen.yMax + margin;
}

}  // namespace

ParticleEmitter::ParticleEmitter(Key, EmitterSettings settings) : Group(Key{}), settings_(std::move(settings)) {
    // Reads the member, as the parameter has been moved from.
    setName(settings_.name);
    setPosition(settings_.x, settings_.y);
    setRotation(settings_.angle);
    setScale(settings_.scale, settings_.scale);
}

ParticleEmitter::~ParticleEmitter() = default;

std::shared_ptr<ParticleEmitter> ParticleEmitter::make(EmitterSettings settings) {
    return std::make_shared<ParticleEmitter>(Key{}, std::move(settings));
}

// Particles belong to the parent's space, so moving the emitter leaves those already born where
// they are.
Matrix ParticleEmitter::particleSpace() const {
    return parent() ? parent()->worldTransform() : Matrix{};
}

void ParticleEmitter::onRemoved() {
    Group::onRemoved();
    running_ = false;
    particles_.clear();
    if (system_) system_->forget(*this);
}

// Must run after emissions_ is filled, because emitDue() indexes emitted_ by emission. Live
// particles and the ring angle carry over.
void ParticleEmitter::start() {
    running_ = true;
    elapsedMs_ = 0;
    emitted_.assign(emissions_.size(), 0);
}

double ParticleEmitter::emissionEndMs() const {
    double end = 0;
    for (const auto& e : emissions_) {
        if (e.burst) {
            end = std::max(end, std::max(e.delayMs, e.windowMs));
        } else if (e.durationMs > 0) {
            end = std::max(end, e.delayMs + e.durationMs);
        } else {
            // An emission without a duration never ends, so step() never reports the end. With no
            // emissions at all the end is 0.
            return std::numeric_limits<double>::infinity();
        }
    }
    return end;
}

bool ParticleEmitter::step(double ms) {
    // Moves before emitting: new particles are already aged to the present by spawn() and would
    // otherwise advance twice.
    moveParticles(ms);
    if (!running_) return false;
    elapsedMs_ += ms;
    emitDue(elapsedMs_);
    return elapsedMs_ >= emissionEndMs();
}

void ParticleEmitter::moveParticles(double ms) {
    if (particles_.empty()) return;
    Matrix space = particleSpace();
    auto inverse = space.inverted();
    Bounds screen = visibleScreen();
    std::erase_if(particles_, [&](Particle& p) {
        if (!advance(p, ms)) return true;
        if (!inverse) return false;  // collapsed: nothing of it shows anyway
        if (p.kind->area && !keepInArea(p, *p.kind->area, space, *inverse)) return true;
        return p.kind->removeOffScreen && !onScreen(p, space, screen);
    });
    markChanged();
}

void ParticleEmitter::emitDue(double toMs) {
    for (std::size_t i = 0; i < emissions_.size(); ++i) {
        const Emission& e = emissions_[i];
        int& done = emitted_[i];
        if (toMs < e.delayMs) continue;
        if (e.burst) {
            // A non-zero count marks the burst as fired.
            if (done > 0) continue;
            for (int n = 0; n < e.count; ++n) spawn(e.kind, toMs - e.delayMs);
            done = e.count;
            continue;
        }
        double end = e.durationMs > 0 ? e.delayMs + e.durationMs : toMs;
        double upTo = std::min(toMs, end) - e.delayMs;
        // Rounding must not lose the last particle of an exact window.
        int due = static_cast<int>(std::floor(e.ratePerSecond * upTo / 1000.0 + 1e-6));
        for (int n = done + 1; n <= due; ++n) {
            // Particle n is born n intervals after the delay, the first one not at the delay
            // itself. At 10 per second and no delay, a step reaching 250 ms owes two, aged 150 and
            // 50 ms. A rate of 0 owes none, so this never divides by zero.
            double bornAt = e.delayMs + n * 1000.0 / e.ratePerSecond;
            spawn(e.kind, std::max(0.0, toMs - bornAt));
        }
        done = std::max(done, due);
    }
}

void ParticleEmitter::spawn(const std::shared_ptr<const ParticleKind>& kind, double ageMs) {
    const ParticleKind& k = *kind;
    Random& random = runtime().random();
    double s = xScale();
    Particle p;
    p.kind = kind;
    p.sizeFactor = std::abs(s);

    double ox = 0, oy = 0;
    if (k.shape == EmissionShape::Disc && k.emissionRadius > 0) {
        // The square root spreads points evenly over the disc: a fraction of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        double r = k.emissionRadius * std::sqrt(random.fraction());
        double a = 2 * std::numbers::pi * random.fraction();
        ox = r * std::cos(a);
        oy = r * std::sin(a);
    } else if (k.shape == EmissionShape::Ring) {
        double a;
        if (k.ringStep != 0) {
            a = radians(ringAngle_);
            // Successive particles walk round the ring: from 0, a step of 150 gives 0, 150, 300,
            // 90.
            ringAngle_ = std::fmod(ringAngle_ + k.ringStep, 360.0);
        } else {
            a = 2 * std::numbers::pi * random.fraction();
        }
        ox = k.emissionRadius * std::cos(a);
        oy = k.emissionRadius * std::sin(a);
    }
    // The signed scale mirrors offset and speed when negative, while sizeFactor stays positive.
    p.x = x() + ox * s;
    p.y = y() + oy * s;

    // Centred, unlike draw(): a variation of 40 means up to 20 degrees either way.
    double direction = rotation() + k.direction + (random.fraction() - 0.5) * k.directionVariation;
    double speed = (k.speed + draw(random, k.speedVariation)) * s;
    // 0 degrees points up and 90 right, as y grows downwards.
    p.vx = speed * std::sin(radians(direction));
    p.vy = -speed * std::cos(radians(direction));
    p.rotation = k.rotation + draw(random, k.rotationVariation) + (k.faceEmitter ? direction : 0);
    p.alpha = std::clamp(k.alpha + draw(random, k.alphaVariation), 0.0, 1.0);
    p.scale = k.scale + draw(random, k.scaleVariation);

    // Catches up on the time since birth; a particle that would already have died is never added.
    if (ageMs > 0 && !advance(p, ageMs)) return;
    // Needed for age 0, where advance() has not tested the scale.
    if (p.scale < kSmallestScale) return;
    particles_.push_back(std::move(p));
    markChanged();
}

}  // namespace engine::particles
