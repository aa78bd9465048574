#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/particles/ParticleKind.h"

namespace engine::particles {

class ParticleSystem;

// One living particle. Positions are in the coordinates of the emitter's
// parent group: once born, a particle no longer follows its emitter.
struct Particle {
    std::shared_ptr<const ParticleKind> kind;  // image, size, tint
    double x = 0, y = 0;
    double vx = 0, vy = 0;  // units per second, y down
    double rotation = 0;    // degrees
    double scale = 1;       // its own scale; drawn times sizeFactor
    double sizeFactor = 1;  // the emitter's scale at birth
    double alpha = 1;
    double ageMs = 0;

    double drawnScale() const { return scale * sizeFactor; }
    double drawnWidth() const { return kind->width * drawnScale(); }
    double drawnHeight() const { return kind->height * drawnScale(); }
};

struct EmitterSettings {
    std::string name = {};
    double x = 0, y = 0;
    double angle = 0;  // degrees; turns every direction
    double scale = 1;  // sizes, speeds and pull of what it emits
    // Starts over when its emission is over.
    bool loop = false;
    // Leaves the emitter table when its emission is over; the particles it
    // emitted live on and the display object goes with the last of them.
    bool autoDelete = false;
};

// A kind attached to an emitter: a stream at a rate for a duration, or a
// burst of a count at once; both begin `delayMs` after the start.
struct Emission {
    std::shared_ptr<const ParticleKind> kind;
    bool burst = false;
    double ratePerSecond = 0;
    double durationMs = 0;  // streams: 0 or less emits until stopped
    int count = 0;          // bursts
    double delayMs = 0;
    double windowMs = 0;  // bursts: the emission counts as over after this
};

// An emitter: a display object that draws nothing of its own, inserted in
// the caller's group. The renderer draws its particles() in the space of its
// parent (particleSpace()), in the emitter's place in the drawing order.
class ParticleEmitter : public Group {
public:
    ParticleEmitter(Key, EmitterSettings settings);
    ~ParticleEmitter() override;

    DisplayKind kind() const override { return DisplayKind::Emitter; }

    const EmitterSettings& settings() const { return settings_; }
    const std::vector<Particle>& particles() const { return particles_; }
    const std::vector<Emission>& emissions() const { return emissions_; }
    bool isRunning() const { return running_; }
    // Left the emitter table; drawn until its last particle is gone.
    bool isRetired() const { return retired_; }
    // The transform from particle coordinates to content coordinates.
    Matrix particleSpace() const;

private:
    friend class ParticleSystem;
    EmitterSettings settings_;
    std::vector<Emission> emissions_;
    std::vector<int> emitted_;  // per emission since the start
    std::vector<Particle> particles_;
    bool running_ = false, retired_ = false;
    double elapsedMs_ = 0;
    double ringAngle_ = 0;
    ParticleSystem* system_ = nullptr;

    static std::shared_ptr<ParticleEmitter> make(EmitterSettings settings);
    void onRemoved() override;
    void start();
    // Moves the particles, then emits what falls due within `ms`. Returns
    // true when the emission has just come to its end.
    bool step(double ms);
    void moveParticles(double ms);
    void emitDue(double toMs);
    void spawn(const std::shared_ptr<const ParticleKind>& kind, double ageMs);
    double emissionEndMs() const;
};

}  // namespace engine::particles
