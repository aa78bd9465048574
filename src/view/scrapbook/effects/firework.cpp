/*
 * Starts one-shot bursts of coloured sparks and remembers their names so that they can be ended
 * together. create looks an emitter up by a name made from its inputs, builds the emitter and its
 * particle kind only where they are missing, and starts it in a new group. unloadAll works through
 * the remembered names.
 */
#include "src/view/scrapbook/effects/firework.h"

#include <fmt/format.h>

#include "engine/display/Group.h"
#include "engine/particles/ParticleSystem.h"
#include "src/manager/particleManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"

engine::Global<FireworkEffects> fireworkEffects;

namespace {

std::string keyOf(const std::string& colour, double x, double y, std::int64_t delayMs) {
    return fmt::format("{}{}{}{}", colour, x, y, delayMs);
}

// One spark picture serves every colour, with only the tint changing, so each colour needs a kind
// of its own. A direction variation of 360 sends the sparks out all around.
engine::particles::ParticleKind starDust(const std::string& name, const std::string& colour) {
    const auto rgb = kit::Utils::hex2rgb(colour);
    return {.name = name,
            .image = "assets/res/particle/sparcleorange.png",
            .width = 8.3,
            .height = 8.3,
            .speed = 80,
            .speedVariation = 50,
            .speedChange = -0.5,
            .direction = 0,
            .directionVariation = 360,
            .weight = 0.1,
            .rotation = 0,
            .rotationChange = 360,
            .alpha = 1,
            .scale = 1,
            .scaleVariation = -0.4,
            .scaleChange = -0.5,
            .scaleChangeDelayMs = 320,
            .tint = engine::Color{rgb.r, rgb.g, rgb.b, 1},
            .lifetimeMs = 3000,
            .removeOffScreen = true};
}

}  // namespace

std::string FireworkEffects::emitterName(const std::string& colour, double x, double y, std::int64_t delayMs) {
    return "starDust" + keyOf(colour, x, y, delayMs);
}

std::string FireworkEffects::kindName(const std::string& colour, double x, double y, std::int64_t delayMs) {
    return "starDustType" + keyOf(colour, x, y, delayMs);
}

void FireworkEffects::create(engine::Group& group, double targetX, double targetY, std::int64_t delayMs,
                             const std::string& colour) {
    auto& particles = particleManager->getParticleClass();
    const std::string name = emitterName(colour, targetX, targetY, delayMs);
    // An emitter deletes itself when done, so this finds only one that still exists. Its name
    // includes the delay, so the delay given when it was attached still fits.
    auto emitter = particles.emitter(name);
    if (!emitter) {
        const std::string kind = kindName(colour, targetX, targetY, delayMs);
        // Tested apart from the emitter, because a kind can still be defined when its emitter is
        // gone.
        if (!particles.kind(kind)) particles.defineKind(starDust(kind, colour));
        emitter = particles.createEmitter(nullptr, {.name = name, .loop = false, .autoDelete = true});
        // Leaving here keeps the name out of started_, so unloadAll has nothing to end for it.
        if (!emitter) return;
        // 400 sparks a second for 70 ms makes 28. The delay belongs to the attachment, so start
        // can be called at once.
        particles.attach(name, kind, kRatePerSecond, kEmissionMs, static_cast<double>(delayMs));
    }
    // The sparks are drawn in a group of their own at the burst's point.
    auto place = kit::_newGrp(&group);
    place->setPosition(targetX, targetY);
    place->insert(emitter);
    particles.start(name);
    started_.push_back(name);
}

void FireworkEffects::unloadAll() {
    auto& particles = particleManager->getParticleClass();
    // The emitter is deleted last because clear and stop address it by name. Kinds are not removed
    // here, and a later create with the same inputs can use them again.
    for (const auto& name : started_) {
        particles.clear(name);
        particles.stop(name);
        particles.deleteEmitter(name);
    }
    started_.clear();
}
