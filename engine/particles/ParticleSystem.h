#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/ParticleEmitter.h"

namespace engine::particles {

// The app's one particle system: particle kinds and emitters by name, and a
// frame update the app's driver calls. Random draws come from the runtime's
// seeded random, so a test replays the same particles.
class ParticleSystem {
public:
    ParticleSystem();
    ~ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // --- Kinds ----------------------------------------------------------------
    // Replaces a kind of the same name; emitters keep the settings they were
    // attached with. Non-finite numbers are logged and set to their defaults.
    void defineKind(ParticleKind kind);
    std::shared_ptr<const ParticleKind> kind(const std::string& name) const;
    bool deleteKind(const std::string& name);

    // --- Emitters ---------------------------------------------------------------
    // An emitter of the same name is stopped and deleted first. `parent` may
    // be null (the caller inserts it later).
    std::shared_ptr<ParticleEmitter> createEmitter(Group* parent, EmitterSettings settings);
    std::shared_ptr<ParticleEmitter> emitter(const std::string& name) const;
    // False (logged) for an unknown emitter or kind, or a rate or count below 1.
    bool attach(const std::string& emitterName, const std::string& kindName, double ratePerSecond,
                double durationMs, double delayMs = 0);
    bool attachBurst(const std::string& emitterName, const std::string& kindName, int count, double delayMs,
                     double windowMs);
    // Starts (or starts over) the emission where the emitter stands now.
    bool start(const std::string& name);
    // No more emission; the particles already out live on.
    bool stop(const std::string& name);
    // Removes the emitter's particles.
    bool clear(const std::string& name);
    // Stops the emitter and removes it with its particles and display object;
    // with `withKinds`, the kinds attached to it are deleted as well.
    bool deleteEmitter(const std::string& name, bool withKinds = false);

    // --- Frame ------------------------------------------------------------------
    // Moves every particle and emits what falls due within `elapsedMs`.
    // A failing update is logged and stops and clears everything; it then
    // answers false.
    bool update(double elapsedMs);
    // Every emitter and particle goes, and every kind.
    void clearAll();

    // Emitters that still draw something, named or retired, in creation order.
    std::vector<std::shared_ptr<ParticleEmitter>> emitters() const;
    std::size_t particleCount() const;

private:
    friend class ParticleEmitter;
    std::map<std::string, std::shared_ptr<const ParticleKind>> kinds_;
    std::map<std::string, std::shared_ptr<ParticleEmitter>> named_;
    std::vector<std::shared_ptr<ParticleEmitter>> all_;

    void forget(ParticleEmitter& emitter);
    void retire(ParticleEmitter& emitter);
    void step(double elapsedMs);
};

// The particle system of the process; a runtime reset clears it.
ParticleSystem& particleSystem();

}  // namespace engine::particles
