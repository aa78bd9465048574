/*
 * Runs the particle system's update once a frame for as long as at least one name is registered.
 * The first registration installs a frame listener, each frame passes the elapsed milliseconds to
 * the replaceable update function, and the last removal or a failed update ends the run through
 * one shared stop path. After a failure the names are gone too, so a view must register again to
 * restart the updates.
 */
#include "src/manager/particleManager.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "src/manager/apteligentManager.h"

engine::Global<ParticleManager> particleManager;

namespace {

void breadcrumb(const char* text) { apteligentManager->logBreadcrump(text); }

}  // namespace

ParticleManager::ParticleManager()
    : update_([](double elapsedMs) { return engine::particles::particleSystem().update(elapsedMs); }) {
    // Settles whatever was emitted before the driver existed.
    protectedUpdate(0);
}

ParticleManager::~ParticleManager() {
    // The listener calls back into this object.
    if (listener_) engine::runtime().removeFrameListener(listener_);
}

void ParticleManager::registerParticleUpdate(const std::string& name) {
    // A name is held once however often it registers, so a single unregister removes it.
    if (name.empty() || std::ranges::find(registrants_, name) != registrants_.end()) return;
    registrants_.push_back(name);
    if (!running_) start();
}

void ParticleManager::unRegisterParticleUpdate(const std::string& name) {
    auto it = std::ranges::find(registrants_, name);
    if (name.empty() || it == registrants_.end()) return;
    registrants_.erase(it);
    if (registrants_.empty()) stopEverything();
}

void ParticleManager::unRegisterAllParticleUpdates() { stopEverything(); }

engine::particles::ParticleSystem& ParticleManager::getParticleClass() {
    return engine::particles::particleSystem();
}

void ParticleManager::setPackageUpdate(UpdateFn update) { update_ = std::move(update); }

// Call only while stopped: a second listener would overwrite the handle needed to remove the
// first.
void ParticleManager::start() {
    breadcrumb("particleUpdateRun START");
    protectedUpdate(0);
    lastFrameMs_ = -1;
    listener_ = engine::runtime().addFrameListener([this](const engine::FrameEvent& event) { onFrame(event); });
    running_ = true;
    breadcrumb("particleUpdateRun START COMPLETE");
}

void ParticleManager::onFrame(const engine::FrameEvent& event) {
    // Frames at 1000, 1016, 1010 and 1030 ms give steps of 0, 16, 0 and 20: a clock running
    // backwards never yields a negative step.
    if (!running_) return;
    // Time before the first frame is not made up for: effects start from
    // where they were when the update began.
    double elapsedMs = lastFrameMs_ < 0 ? 0 : std::max(0.0, event.timeMs - lastFrameMs_);
    lastFrameMs_ = event.timeMs;
    if (!update_) return;
    if (protectedUpdate(elapsedMs)) return;
    breadcrumb("Particles.Update FAILED");
    // Logged before the stop, which empties the list being counted.
    engine::log::warn(fmt::format("particles: the frame update failed; {} view(s) lose their effects",
                                  registrants_.size()));
    stopEverything();
}

// Also runs when nothing is registered, and then still clears the particle system.
void ParticleManager::stopEverything() {
    registrants_.clear();
    breadcrumb("particleUpdateRun STOP");
    running_ = false;
    if (listener_) engine::runtime().removeFrameListener(listener_);
    listener_ = {};
    try {
        engine::particles::particleSystem().clearAll();
    } catch (const std::exception& ex) {
        engine::log::error(fmt::format("particles: clean-up failed ({})", ex.what()));
    }
    // The result is ignored here, so a failing update cannot lead back into another stop.
    protectedUpdate(0);
    breadcrumb("particleUpdateRun STOP COMPLETE");
}

bool ParticleManager::protectedUpdate(double elapsedMs) {
    if (!update_) return true;
    // A copy: a stand-in may replace itself while it runs.
    auto update = update_;
    try {
        return update(elapsedMs);
    } catch (const std::exception& ex) {
        engine::log::error(fmt::format("particles: update threw ({})", ex.what()));
    } catch (...) {
        engine::log::error("particles: update threw");
    }
    return false;
}
