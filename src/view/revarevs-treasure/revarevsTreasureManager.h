#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>  // the tasks are held by value

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The treasure-chest event. Until it is built each call is recorded and
// logged, and the answers are the fields below (its event is listed once it
// is ready); `autoShow` opens the chest
// screen through the screen manager (a test registers a screen there; with
// none registered the callback runs at once) and `loadTasks` answers true.
// `showOverlay` opens the chest screen the same way. The completed task
// count is what tests set, and `notifyUpdate` calls the update listeners as
// a change of the chest data will.
class RevarevsTreasureManager : public RecordedCalls {
public:
    RevarevsTreasureManager() : RecordedCalls("revarevsTreasureManager") {}
    static constexpr const char* kOverlay = "src.view.revarevs-treasure.overlay";

    bool isFeatureEnabled() const { return featureEnabled; }
    bool isReady() const { return ready; }
    // Its game-view event once the chest data is loaded, else null.
    nlohmann::json getInGameEventConfig() const;
    void updateData(const nlohmann::json& chest);
    void autoShow(std::function<void()> callback);
    void loadTasks(std::function<void(bool)> onComplete);
    void showOverlay(std::function<void()> callback = {}, bool autoShowInfo = false);
    // 0 without data.
    int getCompletedTaskCount() const { return ready ? completedTasks : 0; }
    // Keyed listeners called after every change of the chest data; the same
    // tag replaces.
    void addUpdateListener(const std::string& tag, std::function<void()> fn);
    void removeUpdateListener(const std::string& tag);
    void notifyUpdate();
    // The task record of that place (1 to 3) among `tasks`, else null.
    nlohmann::json getTaskBySort(int sort) const;
    // The task's description; the stand-in answers `taskText` + the task's type.
    std::string getTaskText(const nlohmann::json& task) const;
    bool isCollectable() const { return ready && collectable; }
    bool hasUpdateListener(const std::string& tag) const { return listeners_.count(tag) > 0; }

    // The stand-in's state (tests set and read these).
    bool featureEnabled = false;
    bool ready = false;
    int autoShows = 0;
    int taskLoads = 0;
    int completedTasks = 0;
    int overlaysShown = 0;
    bool collectable = false;
    std::vector<nlohmann::json> tasks;  // {sort, type, progress, state, options}
    std::string taskText = "task:";

private:
    std::map<std::string, std::function<void()>> listeners_;
};

extern engine::Global<RevarevsTreasureManager> revarevsTreasureManager;
