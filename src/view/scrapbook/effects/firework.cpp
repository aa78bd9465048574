#include "src/view/scrapbook/effects/firework.h"

#include "engine/core/Log.h"

engine::Global<FireworkEffects> fireworkEffects;

void FireworkEffects::create(engine::Group&, double targetX, double targetY, std::int64_t delayMs,
                             const std::string& colour) {
    engine::log::info("firework: burst " + colour + " at " + std::to_string(targetX) + ", " + std::to_string(targetY) +
                      " in " + std::to_string(delayMs) + " ms (not drawn)");
    calls_.push_back("create " + colour + " " + std::to_string(delayMs));
}

void FireworkEffects::unloadAll() {
    engine::log::info("firework: unload all");
    calls_.push_back("unloadAll");
}
