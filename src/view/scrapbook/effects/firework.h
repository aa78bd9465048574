#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

// The firework bursts ("src.view.scrapbook.effects.firework"). This stand-in
// draws nothing: it logs and keeps each call, so the windows that celebrate
// with bursts can be built and checked before the bursts themselves.
class FireworkEffects {
public:
    static constexpr const char* kModule = "src.view.scrapbook.effects.firework";
    // One burst at (targetX, targetY) in group, delayMs from now.
    void create(engine::Group& group, double targetX, double targetY, std::int64_t delayMs, const std::string& colour);
    void unloadAll();

    // The calls as "create <colour> <delay>" and "unloadAll", oldest first.
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
};

extern engine::Global<FireworkEffects> fireworkEffects;
