#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The first-time treasure path. Until it is built each call is recorded and
// logged, and its event's status is what a test sets ("locked" otherwise).
class FtueManager : public RecordedCalls {
public:
    static constexpr const char* STATUS_UNLOCKED = "run";
    static constexpr const char* STATUS_EXTEND = "resettable";

    FtueManager() : RecordedCalls("ftueManager") {}
    void updateTaskProgress(const nlohmann::json& payload);
    // Opened by a teaser action; recorded until the feature is built.
    void showMainOverlay(bool fromTeaser) { recordWith("showMainOverlay", fromTeaser ? "true" : "false"); }
    bool isEventUnlocked() const { return eventState == STATUS_UNLOCKED; }
    bool isEventExtendable() const { return eventState == STATUS_EXTEND; }

    std::string eventState = "locked";  // tests set it
};

extern engine::Global<FtueManager> ftueManager;
