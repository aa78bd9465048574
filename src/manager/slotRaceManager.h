#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The slot race. Until it is built each call is recorded and logged.
class SlotRaceManager : public RecordedCalls {
public:
    SlotRaceManager() : RecordedCalls("slotRaceManager") {}
    void stopRace();
    void setFlags(const nlohmann::json& flags, const nlohmann::json& steps);
    // Opened by a teaser action; recorded until the feature is built.
    void showStatus() { record("showStatus"); }
    // The game start: whether a race runs, and the race lobby choice before
    // a game, which calls back in every outcome (at once here).
    bool isActive() const { return active; }
    bool isInRace() const { return inRace; }
    void prepareRace(const std::string& slug, std::function<void()> onDone);

    // The stand-in's state (tests set these).
    bool active = false;
    bool inRace = false;
};

extern engine::Global<SlotRaceManager> slotRaceManager;
