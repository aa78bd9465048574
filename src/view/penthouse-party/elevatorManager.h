#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "utils/JsonBox.h"

// The elevator floor challenge (made while its event runs). Until it is
// built each call is recorded and logged, its first start keeps the event
// type, and its after-event teasers are what a test sets (none otherwise).
class ElevatorManager : public RecordedCalls {
public:
    ElevatorManager() : RecordedCalls("elevatorManager") {}
    void init(const nlohmann::json& outputData, const nlohmann::json& eventType);
    bool isAfterEvent() const { return eventType_ == "penthouse-party-after"; }
    // Null, or the list of its after-event teaser events.
    nlohmann::json createAfterEventTeaser() const;
    void updateData(const nlohmann::json& payload);

    JsonBox afterEventTeasers;  // tests set it

private:
    std::string eventType_;  // empty before the first start
};

extern engine::Global<ElevatorManager> elevatorManager;
