#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

// Star-dust bursts ("src.view.scrapbook.effects.firework"): each create
// starts one burst of about 28 coloured sparks at a point of a group after a
// delay; unloadAll ends every burst started since, also those still waiting.
// The sparks move only while the showing screen keeps the particle manager's
// update registered.
class FireworkEffects {
public:
    static constexpr const char* kModule = "src.view.scrapbook.effects.firework";
    static constexpr double kRatePerSecond = 400, kEmissionMs = 70;
    // A burst's emitter and particle kind: "starDust" / "starDustType" followed
    // by the colour, x, y and delay. The same four inputs share one of each.
    static std::string emitterName(const std::string& colour, double x, double y, std::int64_t delayMs);
    static std::string kindName(const std::string& colour, double x, double y, std::int64_t delayMs);

    // One burst at (targetX, targetY) in group, delayMs from now; colour as
    // six hex digits.
    void create(engine::Group& group, double targetX, double targetY, std::int64_t delayMs, const std::string& colour);
    void unloadAll();

    // The emitters started since the last unloadAll, in starting order (a
    // burst started again stands twice).
    const std::vector<std::string>& started() const { return started_; }

private:
    std::vector<std::string> started_;
};

extern engine::Global<FireworkEffects> fireworkEffects;
