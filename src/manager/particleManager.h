#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

namespace engine {
struct FrameEvent;
}
namespace engine::particles {
class ParticleSystem;
}

// Drives the particle system's frame update, but only while some view shows
// particles: each such view registers under its own name when it opens and
// unregisters when it closes. With no registrant no frame listener is
// installed, and when the last one leaves every emitter and particle goes.
// A failing update stops and clears everything instead of failing the frame.
class ParticleManager {
public:
    // The frame update run each frame with the milliseconds since the
    // previous one; false means it failed.
    using UpdateFn = std::function<bool(double elapsedMs)>;

    ParticleManager();
    ~ParticleManager();
    ParticleManager(const ParticleManager&) = delete;
    ParticleManager& operator=(const ParticleManager&) = delete;

    // Nothing for an empty name or one already present; otherwise the name
    // is appended and the frame update starts unless it runs already.
    void registerParticleUpdate(const std::string& name);
    // Nothing for an empty or absent name; the last name leaving stops and
    // cleans up everything.
    void unRegisterParticleUpdate(const std::string& name);
    // Empties the list and stops and cleans up everything.
    void unRegisterAllParticleUpdates();

    // Where views create their emitters.
    engine::particles::ParticleSystem& getParticleClass();

    const std::vector<std::string>& registrants() const { return registrants_; }
    bool isRunning() const { return running_; }

    // The particle system's own update unless replaced; a test puts a
    // failing one here. An empty function means there is nothing to update.
    void setPackageUpdate(UpdateFn update);

private:
    std::vector<std::string> registrants_;
    bool running_ = false;
    engine::Handle listener_;
    double lastFrameMs_ = -1;  // negative until the first frame after a start
    UpdateFn update_;

    void start();
    void stopEverything();
    void onFrame(const engine::FrameEvent& event);
    // Runs the update, turning an exception into a failure.
    bool protectedUpdate(double elapsedMs);
};

extern engine::Global<ParticleManager> particleManager;
