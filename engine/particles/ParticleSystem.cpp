/*
 * Keeps particle kinds and emitters by name and advances the emitters once per update. A new
 * emitter goes into two tables, named_ for lookups and all_ for stepping and counting. When its
 * emission ends, step starts it over, retires it or just stops it; a retired emitter has given up
 * its name but stays in all_ until its last particle is gone. The system_ pointer marks
 * membership: forget sets it to null, and the frame loops skip an emitter that no longer points
 * here.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::particles {
namespace {

// Non-finite settings would poison every particle they touch.
void sanitize(ParticleKind& k) {
    const ParticleKind defaults;
    bool fixed = false;
    auto fix = [&](double& v, double fallback) {
        // Catches NaN as well as both infinities, so an infinite lifetimeMs becomes 1000 rather
        // than a particle that never ages out.
        if (!std::isfinite(v)) {
            v = fallback;
            fixed = true;
        }
    };
    fix(k.width, defaults.width);
    fix(k.height, defaults.height);
    fix(k.emissionRadius, 0);
    fix(k.ringStep, 0);
    fix(k.speed, 0);
    fix(k.speedVariation, 0);
    fix(k.speedChange, 0);
    fix(k.direction, 0);
    fix(k.directionVariation, 0);
    fix(k.weight, 0);
    fix(k.rotation, 0);
    fix(k.rotationVariation, 0);
    fix(k.rotationChange, 0);
    fix(k.alpha, defaults.alpha);
    fix(k.alphaVariation, 0);
    fix(k.alphaMax, defaults.alphaMax);
    fix(k.fadeInSpeed, 0);
    fix(k.fadeOutSpeed, 0);
    fix(k.fadeOutDelayMs, 0);
    fix(k.scale, defaults.scale);
    fix(k.scaleVariation, 0);
    fix(k.scaleChange, 0);
    fix(k.scaleChangeDelayMs, 0);
    fix(k.lifetimeMs, defaults.lifetimeMs);
    if (k.area) fix(k.area->bounciness, 0);
    if (fixed) log::warn(fmt::format("particle kind \"{}\": non-finite settings replaced by defaults", k.name));
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

// --- Kinds ------------------------------------------------------------------------

void ParticleSystem::defineKind(ParticleKind k) {
    sanitize(k);
    // The name is copied first because the assignment below evaluates its right side first, which
    // would leave k.name moved from before it served as the key.
    std::string name = k.name;
    kinds_[name] = std::make_shared<const ParticleKind>(std::move(k));
}

std::shared_ptr<const ParticleKind> ParticleSystem::kind(const std::string& name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : it->second;
}

bool ParticleSystem::deleteKind(const std::string& name) { return kinds_.erase(name) > 0; }

// --- Emitters ---------------------------------------------------------------------

std::shared_ptr<ParticleEmitter> ParticleSystem::createEmitter(Group* parent, EmitterSettings settings) {
    // Has to come before the settings are moved away and before the name is reused: overwriting
    // the named_ entry alone would leave the old emitter running in all_, out of reach by name.
    deleteEmitter(settings.name);
    auto e = ParticleEmitter::make(std::move(settings));
    e->system_ = this;
    named_[e->settings().name] = e;
    all_.push_back(e);
    if (parent) parent->insert(e);
    return e;
}

std::shared_ptr<ParticleEmitter> ParticleSystem::emitter(const std::string& name) const {
    auto it = named_.find(name);
    return it == named_.end() ? nullptr : it->second;
}

bool ParticleSystem::attach(const std::string& emitterName, const std::string& kindName, double ratePerSecond,
                            double durationMs, double delayMs) {
    auto e = emitter(emitterName);
    auto k = kind(kindName);
    // NaN < 1 is false, so the comparison alone would let a NaN rate through. A durationMs of 0 or
    // less is accepted, since it means a stream without an end.
    if (!e || !k || !std::isfinite(ratePerSecond) || ratePerSecond < 1 || !std::isfinite(durationMs) ||
        !std::isfinite(delayMs)) {
        log::warn(fmt::format("particles: cannot attach kind \"{}\" to emitter \"{}\" at {} per second", kindName,
                              emitterName, ratePerSecond));
        return false;
    }
    e->emissions_.push_back({k, false, ratePerSecond, durationMs, 0, delayMs, 0});
    // emitted_ runs parallel to emissions_, one counter per index, so the two must grow together.
    e->emitted_.push_back(0);
    return true;
}

bool ParticleSystem::attachBurst(const std::string& emitterName, const std::string& kindName, int count,
                                 double delayMs, double windowMs) {
    auto e = emitter(emitterName);
    auto k = kind(kindName);
    if (!e || !k || count < 1 || !std::isfinite(delayMs) || !std::isfinite(windowMs)) {
        log::warn(fmt::format("particles: cannot attach a burst of {} \"{}\" to emitter \"{}\"", count, kindName,
                              emitterName));
        return false;
    }
    e->emissions_.push_back({k, true, 0, 0, count, delayMs, windowMs});
    e->emitted_.push_back(0);
    return true;
}

bool ParticleSystem::start(const std::string& name) {
    auto e = emitter(name);
    if (!e) return false;
    e->start();
    return true;
}

bool ParticleSystem::stop(const std::string& name) {
    auto e = emitter(name);
    if (!e) return false;
    // The emitter stays in both tables, so update goes on stepping the particles already out and
    // start can find it again.
    e->running_ = false;
    return true;
}

bool ParticleSystem::clear(const std::string& name) {
    auto e = emitter(name);
    if (!e) return false;
    e->particles_.clear();
    e->markChanged();
    return true;
}

bool ParticleSystem::deleteEmitter(const std::string& name, bool withKinds) {
    auto e = emitter(name);
    if (!e) return false;
    if (withKinds) {
        for (const auto& emission : e->emissions_) {
            auto it = kinds_.find(emission.kind->name);
            // Compares the pointer, not just the name: if "smoke" was redefined after it was
            // attached, the table holds a newer object, which is kept.
            if (it != kinds_.end() && it->second == emission.kind) kinds_.erase(it);
        }
    }
    e->removeSelf();  // forgets it
    forget(*e);       // when it was removed from the tree already
    return true;
}

// A second call for the same emitter changes nothing. The caller must hold its own shared_ptr,
// because the erase from all_ may otherwise release the last reference while `e` is in use.
void ParticleSystem::forget(ParticleEmitter& e) {
    e.running_ = false;
    e.particles_.clear();
    e.system_ = nullptr;
    auto it = named_.find(e.settings().name);
    // After a retirement the name may belong to a newer emitter, whose entry must survive.
    if (it != named_.end() && it->second.get() == &e) named_.erase(it);
    std::erase_if(all_, [&](const auto& p) { return p.get() == &e; });
}

// Frees the name at once, so a new emitter can take it, while all_ keeps this one stepped until
// its particles are gone.
void ParticleSystem::retire(ParticleEmitter& e) {
    e.running_ = false;
    e.retired_ = true;
    auto it = named_.find(e.settings().name);
    if (it != named_.end() && it->second.get() == &e) named_.erase(it);
}

// --- Frame ------------------------------------------------------------------------

bool ParticleSystem::update(double elapsedMs) {
    if (!std::isfinite(elapsedMs) || elapsedMs < 0) {
        log::once(log::Level::Warn, "particles-bad-step",
                  fmt::format("particles: ignored an update of {} ms", elapsedMs));
        // A bad step counts as ignored, not failed: false is kept for an update that threw and
        // cleared everything.
        return true;
    }
    try {
        step(elapsedMs);
        return true;
    } catch (const std::exception& ex) {
        log::error(fmt::format("particles: update failed ({}); every effect stopped and cleared", ex.what()));
    }
    // This drops the kinds too, so after a failed update they must be defined again before attach
    // can succeed.
    clearAll();
    return false;
}

void ParticleSystem::step(double elapsedMs) {
    // Works on a copy, because forget erases from all_ and would invalidate a loop over it. The
    // copied pointers also keep each emitter alive until the step is over.
    auto snapshot = all_;
    for (const auto& e : snapshot) {
        if (e->system_ != this) continue;  // deleted meanwhile
        if (!e->step(elapsedMs)) continue;
        // With both flags set, loop wins and the emitter never retires here.
        if (e->settings().loop) {
            e->start();
        } else if (e->settings().autoDelete) {
            retire(*e);
        } else {
            e->running_ = false;
        }
    }
    // Runs after the first pass, so an emitter retired just above with no particles left goes
    // within this same update.
    for (const auto& e : snapshot) {
        if (e->system_ == this && e->retired_ && e->particles_.empty()) {
            e->removeSelf();
            forget(*e);
        }
    }
}

void ParticleSystem::clearAll() {
    auto snapshot = all_;
    for (const auto& e : snapshot) {
        e->removeSelf();
        forget(*e);
    }
    named_.clear();
    all_.clear();
    kinds_.clear();
}

std::vector<std::shared_ptr<ParticleEmitter>> ParticleSystem::emitters() const { return all_; }

std::size_t ParticleSystem::particleCount() const {
    std::size_t n = 0;
    for (const auto& e : all_) n += e->particles_.size();
    return n;
}

ParticleSystem& particleSystem() {
    static ParticleSystem instance;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The hook is added once, on first use; `instance` is static, so the lambda needs no
        // capture.
        runtime().addResetHook([] { instance.clearAll(); });
    }
    return instance;
}

}  // namespace engine::particles
