#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "utils/JsonBox.h"

// The second-generation road to vegas. Until it is built each call is recorded and logged, and the answers are the fields below.
class RoadToVegasManager : public RecordedCalls {
public:
    using Reply = std::function<void(const nlohmann::json&)>;
    static constexpr const char* kIndexService = "journey2/index";
    // Posts a service with the player's ids; linked at start-up
    // (linkStandInServices), since the service wire lies above this manager.
    std::function<void(const std::string& path, Reply onReply, std::function<void()> onError)> post;

    RoadToVegasManager() : RecordedCalls("roadToVegasManager") {}
    bool isFeatureEnabled() const { return featureEnabled; }
    // A push "journey2": with `reload` the state is loaded again, and the
    // star banner shows when the active stage has gained stars by it.
    void updateTaskProgress(const nlohmann::json& payload);
    // Loads the whole journey state again ("journey2/index"), then onLoaded
    // (also after a failure); a reply after the player's logout is dropped.
    void loadJourney(std::function<void()> onLoaded = {});
    bool hasData() const;
    // A state is held and its `journey` is not false.
    bool isJourneyEnabled() const;
    double getMinLevel() const { return minLevel; }
    void showGetStarNotificationBar();
    // The info banner of the running task; answers whether a task runs.
    bool showCurrentInfoNotificationBar();

    // The journey state's tasks. Stage numbers and task ids arrive as map
    // keys and as values; lookups compare their numbers. A task number
    // counts from 1 within its stage.
    bool hasActiveTask() const;
    // The active task record; null without one.
    const nlohmann::json* getActiveTask() const;
    std::optional<std::int64_t> getActiveStageId() const;
    // The stage's tasks that are completed (2) or collected (3); 0 for a
    // stage that is unknown.
    int getCompletedAndCollectedStars(std::optional<std::int64_t> stage) const;
    std::optional<std::int64_t> getTaskIdByStageAndTaskNr(std::int64_t stage, std::int64_t taskNr) const;
    // The active task when its id matches, else the state's task record.
    const nlohmann::json* getTaskById(std::int64_t taskId) const;
    bool isStarCollected(std::int64_t stage, std::int64_t taskNr) const;
    // Opened by a teaser action; recorded until the feature is built.
    void showRoadToVegas() { record("showRoadToVegas"); }
    static constexpr int kCompleted = 2, kCollected = 3;
    // The logout: forgets the player's journey.
    void reset();

    // The stand-in's state (tests set and read these).
    bool featureEnabled = false;
    double minLevel = 0;
    JsonBox journeyState;  // the held journey state, null while none
    int resets = 0;
};

extern engine::Global<RoadToVegasManager> roadToVegasManager;
