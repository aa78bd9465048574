// roadToVegasManager's queries on the held journey state. Part of
// roadToVegasManager.
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/roadtovegas/RoadToVegasLookups.h"
#include "src/manager/roadtovegas/MapSpots.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kContext = "roadToVegasManager";

// A null value with a lasting address, so that the functions below can bind a const reference even
// when there is no record to read from.
const json kNone;

// Rules out null and booleans only, because the state can hold `false` in the place of a record.
bool isRecord(const json& value) { return !value.is_null() && !value.is_boolean(); }

// Gives nothing for a null task as well as for a status that is no number. An empty optional
// equals no value, so comparing the result with a TASK_STATUS_ constant is then false.
std::optional<std::int64_t> statusOf(const json* task) {
    return task ? rtv::wholeOf(jr::field(*task, "status")) : std::nullopt;
}

}  // namespace

// --- Presence and the running task ---------------------------------------------------

bool RoadToVegasManager::hasData() const { return !journeyState->is_null(); }

// Once the state is an object, `journey` switches the feature off only by being the boolean false.
// A run record, or anything else that is no boolean, counts as on.
bool RoadToVegasManager::isJourneyEnabled() const {
    if (!journeyState->is_object()) return false;
    const json& journey = jr::field(*journeyState, "journey");
    return journey.is_boolean() ? journey.get<bool>() : true;
}

// Both parts are required, so getActiveTask and getTaskProgress are either both set or both null.
bool RoadToVegasManager::hasActiveTask() const {
    return isRecord(jr::field(*journeyState, "activeTask")) && isRecord(jr::field(*journeyState, "progress"));
}

// The pointer reaches into journeyState and is good only while that record stays in place, so
// fetch it again after the state has changed.
const json* RoadToVegasManager::getActiveTask() const {
    return hasActiveTask() ? &jr::field(*journeyState, "activeTask") : nullptr;
}

const json* RoadToVegasManager::getTaskProgress() const {
    return hasActiveTask() ? &jr::field(*journeyState, "progress") : nullptr;
}

// The result is a fraction from 0 to 1, rounded to four decimals. A completion of 0.33337 becomes
// floor(3333.7 + 0.5) / 10000 = 0.3334, and 1.2 is cut to 1.
double RoadToVegasManager::getTaskProgressPercent() const {
    const json* progress = getTaskProgress();
    const auto completion = progress ? jsonvalues::toNumber(jr::field(*progress, "completion")) : std::nullopt;
    // NaN has to be stopped here, since it would fail both comparisons of the clamp below and be
    // returned as it is.
    if (!completion || !std::isfinite(*completion)) return 0;
    const double rounded = std::floor(*completion * 10000 + 0.5) / 10000;
    return rounded >= 1 ? 1 : rounded <= 0 ? 0 : rounded;
}

// The active task names its stage in `challenge`. The result is empty without an active task or
// when that field is no number.
std::optional<std::int64_t> RoadToVegasManager::getActiveStageId() const {
    const json* task = getActiveTask();
    return task ? rtv::wholeOf(jr::field(*task, "challenge")) : std::nullopt;
}

// Without an active task the optional is empty and equals no stage number, so the answer is false.
bool RoadToVegasManager::isRunning(std::int64_t stage) const { return getActiveStageId() == stage; }

// --- The run --------------------------------------------------------------------------

namespace {

// `journey` while the player has a run and it is a record.
const json* runRecord(const json& state) {
    const json& journey = jr::field(state, "journey");
    return journey.is_object() ? &journey : nullptr;
}

// `none` is used twice: as the answer when the run or its field is missing, and as the fallback
// handed to inRange for a number outside `range`. The key is added to the label so that each field
// can be told apart.
std::int64_t runNumber(const json& state, const char* key, std::int64_t none, jr::Range range) {
    const json* run = runRecord(state);
    const auto value = run ? rtv::wholeOf(jr::field(*run, key)) : std::nullopt;
    return value ? jr::inRange(*value, none, range, std::string("road to vegas:") + key) : none;
}

// Reads a date in seconds from `config.dates`. The answer is 0 when the journey is off or the date
// is missing, so callers must treat 0 as no date.
std::int64_t configDate(const json& state, bool runs, const char* key) {
    if (!runs) return 0;
    const auto date = rtv::wholeOf(jr::field(jr::field(jr::field(state, "config"), "dates"), key));
    return date ? jr::inRange(*date, 0, jr::range::kTimeSeconds, std::string("road to vegas:") + key) : 0;
}

}  // namespace

std::int64_t RoadToVegasManager::getOverallStars() const { return runNumber(*journeyState, "achievedStars", 0, jr::range::kCount); }
std::int64_t RoadToVegasManager::getOverallMaxStars() const {
    return runNumber(*journeyState, "achievableStars", 90, jr::range::kCount);
}
// This is the start of the player's own run. startJounreyTime and endJounreyTime read the
// configured dates `start` and `reset` instead, and are 0 while the journey is off.
std::int64_t RoadToVegasManager::myStartTime() const { return runNumber(*journeyState, "startDate", 0, jr::range::kTimeSeconds); }
std::int64_t RoadToVegasManager::startJounreyTime() const {
    return configDate(*journeyState, isJourneyEnabled(), "start");
}
std::int64_t RoadToVegasManager::endJounreyTime() const {
    return configDate(*journeyState, isJourneyEnabled(), "reset");
}

const json* RoadToVegasManager::getJackpotConfig() const {
    const json* run = runRecord(*journeyState);
    // The key is checked first because operator[] on a const json requires it to exist.
    return run && run->contains("jackpot") ? &(*run)["jackpot"] : nullptr;
}

const std::vector<std::pair<double, double>>& RoadToVegasManager::getItemPositions() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::pair<double, double>> spots = [] {
        std::vector<std::pair<double, double>> list;
        for (const auto& [x, y] : roadtovegas::kMapSpots) list.emplace_back(x, y);
        return list;
    }();
    return spots;
}

// --- Stages and tasks -------------------------------------------------------------------

std::int64_t RoadToVegasManager::getStageCount() const {
    const json& stages = jr::getObject(*journeyState, "challenges", kContext);
    return stages.is_object() ? static_cast<std::int64_t>(stages.size()) : 0;
}

// Although const, this writes into the held state: the record found under key "7" gets `stageId`
// 7, so whoever receives the record can tell its stage without the key. An unknown stage or an
// entry that is no object gives null and changes nothing.
const json* RoadToVegasManager::getStage(std::int64_t stage) const {
    if (!journeyState->is_object()) return nullptr;
    auto stages = journeyState->find("challenges");
    json* record = stages == journeyState->end() ? nullptr : rtv::entryByNumber(*stages, stage);
    if (!record || !record->is_object()) return nullptr;
    (*record)["stageId"] = stage;
    return record;
}

bool RoadToVegasManager::isStartable(std::int64_t stage) const {
    const json* record = getStage(stage);
    // Only a JSON true matches. The number 1 and the text "true" are of another type and compare
    // unequal.
    return record && jr::field(*record, "startable") == true;
}

// An unknown stage has 0 tasks, so the loops below, which run `nr` from 1 up to this count, do
// nothing for it.
std::int64_t RoadToVegasManager::getTaskCountByStage(std::int64_t stage) const {
    const json* record = getStage(stage);
    const json& ids = record ? jr::getObject(*record, "taskIds", kContext) : kNone;
    return ids.is_object() || ids.is_array() ? static_cast<std::int64_t>(ids.size()) : 0;
}

std::optional<std::int64_t> RoadToVegasManager::getTaskIdByStageAndTaskNr(std::int64_t stage,
                                                                         std::int64_t taskNr) const {
    // `taskIds` maps the task's number within the stage to its id, so 1 is the first task. A
    // missing stage, a missing number and an id that is no number all give an empty result.
    const json* record = getStage(stage);
    const json* id = record ? rtv::entryByNumber(jr::getObject(*record, "taskIds", kContext), taskNr) : nullptr;
    return id ? rtv::wholeOf(*id) : std::nullopt;
}

// The active task's record wins over the list's entry with the same id, so status and other fields
// are read from the running record first.
const json* RoadToVegasManager::getTaskById(std::int64_t taskId) const {
    if (const json* active = getActiveTask(); active && rtv::sameNumber(jr::field(*active, "taskId"), taskId)) {
        return active;
    }
    return listedTask(taskId);
}

// Looks in the task list only and passes over the active record, which taskTerms needs. As
// getStage does with `stageId`, it writes the id into the held entry, so that listed and active
// tasks can both be identified by `taskId`.
const json* RoadToVegasManager::listedTask(std::int64_t taskId) const {
    if (!journeyState->is_object()) return nullptr;
    auto tasks = journeyState->find("tasks");
    json* task = tasks == journeyState->end() ? nullptr : rtv::entryByNumber(*tasks, taskId);
    if (!task || !task->is_object()) return nullptr;
    (*task)["taskId"] = taskId;
    return task;
}

std::optional<std::int64_t> RoadToVegasManager::getTaskStatus(std::int64_t taskId) const {
    return statusOf(getTaskById(taskId));
}

std::optional<std::int64_t> RoadToVegasManager::getStatusByStageAndTaskNr(std::int64_t stage,
                                                                         std::int64_t taskNr) const {
    // Goes from number to id to status. A gap at either step gives an empty result, for which the
    // four isStar tests below are all false.
    const auto id = getTaskIdByStageAndTaskNr(stage, taskNr);
    return id ? getTaskStatus(*id) : std::nullopt;
}

bool RoadToVegasManager::isStarHold(std::int64_t stage, std::int64_t nr) const {
    return getStatusByStageAndTaskNr(stage, nr) == TASK_STATUS_HOLD;
}
bool RoadToVegasManager::isStarRunning(std::int64_t stage, std::int64_t nr) const {
    return getStatusByStageAndTaskNr(stage, nr) == TASK_STATUS_RUN;
}
bool RoadToVegasManager::isStarCompleted(std::int64_t stage, std::int64_t nr) const {
    return getStatusByStageAndTaskNr(stage, nr) == TASK_STATUS_COMPLETED;
}
bool RoadToVegasManager::isStarCollected(std::int64_t stage, std::int64_t nr) const {
    return getStatusByStageAndTaskNr(stage, nr) == TASK_STATUS_COLLECTED;
}

int RoadToVegasManager::getCollectedStars(std::int64_t stage) const {
    int stars = 0;
    for (std::int64_t nr = 1; nr <= getTaskCountByStage(stage); ++nr) stars += isStarCollected(stage, nr);
    return stars;
}

// Takes an optional so that getActiveStageId's answer can be passed on directly. A task adds at
// most 1, whichever of the two statuses it has.
int RoadToVegasManager::getCompletedAndCollectedStars(std::optional<std::int64_t> stage) const {
    if (!stage) return 0;
    int stars = 0;
    for (std::int64_t nr = 1; nr <= getTaskCountByStage(*stage); ++nr) {
        stars += isStarCompleted(*stage, nr) || isStarCollected(*stage, nr);
    }
    return stars;
}

bool RoadToVegasManager::isStageFinished(std::int64_t stage) const {
    // A stage without tasks compares 0 with 0 and so counts as finished.
    return getCollectedStars(stage) == getTaskCountByStage(stage);
}

// A star can be collected once its task is completed and until the status moves on to collected.
bool RoadToVegasManager::hasCollectableStarsByStageId(std::int64_t stage) const {
    for (std::int64_t nr = 1; nr <= getTaskCountByStage(stage); ++nr) {
        if (isStarCompleted(stage, nr)) return true;
    }
    return false;
}

bool RoadToVegasManager::hasCollectAbleStars() const {
    // Stages are asked for by number from 1 to the count, which relies on the keys being numbered
    // without gaps.
    for (std::int64_t stage = 1; stage <= getStageCount(); ++stage) {
        if (hasCollectableStarsByStageId(stage)) return true;
    }
    return false;
}

const json* RoadToVegasManager::getStartableTaskByStage(std::int64_t stage) const {
    for (std::int64_t nr = 1; nr <= getTaskCountByStage(stage); ++nr) {
        const auto id = getTaskIdByStageAndTaskNr(stage, nr);
        const json* task = id ? getTaskById(*id) : nullptr;
        // The lowest task number on hold wins. A task that was not found has no status and is
        // passed over.
        if (statusOf(task) == TASK_STATUS_HOLD) return task;
    }
    return nullptr;
}

// Picks the one task that represents the stage: the active one, else the first running, the first
// on hold, the last completed and finally the last collected. With the statuses collected,
// completed, hold it is the third task; with collected, completed, completed it is also the third.
const json* RoadToVegasManager::getActiveTaskByStage(std::int64_t stage) const {
    const std::int64_t count = getTaskCountByStage(stage);
    std::vector<const json*> tasks;
    const json* active = getActiveTask();
    for (std::int64_t nr = 1; nr <= count; ++nr) {
        const auto id = getTaskIdByStageAndTaskNr(stage, nr);
        // A match ends the search at once, whatever statuses the stage's other tasks have.
        if (active && id && rtv::sameNumber(jr::field(*active, "taskId"), *id)) return active;
        // Null entries may stay in the list, because statusOf gives nothing for them and they
        // match no status.
        tasks.push_back(id ? getTaskById(*id) : nullptr);
    }
    auto first = [&tasks](int status) -> const json* {
        for (const json* task : tasks) {
            if (statusOf(task) == status) return task;
        }
        return nullptr;
    };
    // Searches from the back, so of two completed tasks the one with the higher number is
    // returned.
    auto last = [&tasks](int status) -> const json* {
        for (auto it = tasks.rbegin(); it != tasks.rend(); ++it) {
            if (statusOf(*it) == status) return *it;
        }
        return nullptr;
    };
    if (const json* task = first(TASK_STATUS_RUN)) return task;
    if (const json* task = first(TASK_STATUS_HOLD)) return task;
    if (const json* task = last(TASK_STATUS_COMPLETED)) return task;
    return last(TASK_STATUS_COLLECTED);
}

std::optional<std::string> RoadToVegasManager::getTaskSlotSlugByTaskId(std::int64_t taskId) const {
    const json* task = taskTerms(taskId, "preConditions");
    const json& game = task ? jr::field(jr::field(*task, "preConditions"), "game") : kNone;
    // Empty text counts as no slot, so a returned slug has at least one character.
    if (!game.is_string() || game.get_ref<const std::string&>().empty()) return std::nullopt;
    return game.get<std::string>();
}

// The active task's record names the task but may hold neither its goal,
// its reward nor its game: those come from the task's entry in the list, so
// the running task's row, slot icon and to-slot button show them like every
// other task's.
const json* RoadToVegasManager::taskTerms(std::int64_t taskId, const char* field) const {
    const json* task = getTaskById(taskId);
    if (task && task->contains(field)) return task;
    const json* listed = listedTask(taskId);
    // Without a list entry the active record is returned even though it lacks the field, so
    // callers still have to handle its absence.
    return listed ? listed : task;
}

double RoadToVegasManager::getGoalValueByTaskId(std::int64_t taskId) const {
    const json* task = taskTerms(taskId, "goal");
    const auto value = task ? jsonvalues::toNumber(jr::field(jr::field(*task, "goal"), "value")) : std::nullopt;
    // -1 marks a goal that is unknown, which keeps it apart from a goal of 0.
    return value.value_or(-1);
}

RoadToVegasManager::Reward RoadToVegasManager::getRewardByTaskId(std::int64_t taskId) const {
    const json* task = taskTerms(taskId, "reward");
    const json& reward = task ? jr::getObject(*task, "reward", kContext) : kNone;
    // An empty object must be stopped here, because begin() may not be dereferenced on it.
    if (!reward.is_object() || reward.empty()) return {};
    // The key is the kind of reward and the value its amount: {"chips": 500} gives "chips" and
    // 500. Only one entry is used; with several it is the alphabetically first, as nlohmann::json
    // keeps its keys sorted.
    return {reward.begin().key(), jsonvalues::toNumber(reward.begin().value()).value_or(0)};
}

// --- Star goals and month winners ----------------------------------------------------

json RoadToVegasManager::getStarGoals() const {
    const json& goals = jr::field(jr::field(*journeyState, "config"), "starGoals");
    if (!goals.is_array()) return nullptr;
    // This hands out a copy, unlike the getters that return pointers into the state.
    return goals;
}

const json* RoadToVegasManager::getCollectAbleStarGoal() const {
    // These are the state's own `starGoals`, whose entries carry a status, and not the definitions
    // under `config` that getStarGoals returns.
    const json& goals = jr::getArray(*journeyState, "starGoals", kContext);
    if (!goals.is_array()) return nullptr;
    for (const json& goal : goals) {
        if (rtv::sameNumber(jr::field(goal, "status"), GOAL_COMPLETED)) return &goal;
    }
    return nullptr;
}

// Gives the seconds between the run's start and the day the goal was achieved: a date 500 seconds
// after `startDate` gives 500. The answer is 0 when no collected entry with this goal has a usable
// date.
std::int64_t RoadToVegasManager::getStarGoalTime(double goal) const {
    const json& goals = jr::getArray(*journeyState, "starGoals", kContext);
    if (!goals.is_array()) return 0;
    std::optional<std::int64_t> reached;
    for (const json& entry : goals) {
        const auto value = jsonvalues::toNumber(jr::field(entry, "goal"));
        if (!value || *value != goal || !rtv::sameNumber(jr::field(entry, "status"), GOAL_COLLECTED)) continue;
        // A date out of range is no date: the goal's time stays unknown.
        const auto date = rtv::wholeOf(jr::field(entry, "achieveDate"));
        const auto held = date ? jr::inRange(*date, -1, jr::range::kTimeSeconds, "road to vegas:achieveDate") : -1;
        // A later matching entry replaces an earlier one, while an entry without a usable date
        // leaves the earlier one standing.
        if (held >= 0) reached = held;
    }
    return reached ? *reached - myStartTime() : 0;
}

const json* RoadToVegasManager::getMonthWinnerData() const {
    if (!isJourneyEnabled()) return nullptr;
    const json& previous = jr::field(*journeyState, "previous");
    // collectRanking sets `previous` to false, so this check is also what stops a collected win
    // from being offered again.
    if (!previous.is_array()) return nullptr;
    for (const json& winner : previous) {
        if (jr::field(winner, "collected") == false) return &winner;
    }
    return nullptr;
}
