// ftueManager's state, queries, countdown and listeners; its services and
// screen openings are in ftuemanager/FtueServices.cpp.
#include "src/manager/ftueManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Log.h"

using nlohmann::json;
namespace jr = engine::json;

engine::Global<FtueManager> ftueManager;

namespace {
constexpr const char* kFtueContext = "treasurepath";
constexpr std::int64_t kTickMs = 1000;
constexpr std::int64_t kReloadDelayMs = 250;

// One lasting null value, so that lookups returning a reference have something valid to refer to
// when they find nothing.
const json& nullJson() {
    static const json none;
    return none;
}

bool isRunOrCompleted(const json& stage) {
    const auto status = jr::getString(stage, "status", "", kFtueContext);
    return status == FtueManager::STATUS_RUN || status == FtueManager::STATUS_COMPLETED;
}
}  // namespace

// The stage list starts as an empty array, so size queries and loops work before the first reply
// arrives.
FtueManager::FtueManager()
    : RecordedCalls("ftueManager"), steps_(std::make_unique<json>(json::array())), tweens_(TweenGroup::create()) {}

// Pending timers end together with the manager that started them.
FtueManager::~FtueManager() {
    if (tweens_) tweens_->cancelAll();
}

std::size_t FtueManager::getMaxStages() const { return steps_->size(); }

// --- Replies and pushes -------------------------------------------------------------

void FtueManager::updateData(const json& reply) {
    // A null reply is dropped silently and any other non-object with a warning. In both cases the
    // state stays as it was and no listener is called.
    if (!reply.is_object()) {
        if (!reply.is_null()) engine::log::warn("ftueManager: a reply that is no object is ignored");
        return;
    }
    // The two parts are independent: a reply with only prices keeps the stages, and one with only
    // data keeps the prices.
    if (const auto& data = jr::getObject(reply, "data", kFtueContext); data.is_object()) applyData(data);
    if (const auto& prices = jr::getObject(reply, "prices", kFtueContext); prices.is_object()) {
        // The whole price set is replaced, so a price missing from the reply becomes 0 and does
        // not keep its old value.
        prices_ = {.unlock = jr::getInt(prices, "unlock", 0, kFtueContext, jr::range::kAmount),
                   .unlockPlus = jr::getInt(prices, "unlockPlus", 0, kFtueContext, jr::range::kAmount),
                   .reset = jr::getInt(prices, "reset", 0, kFtueContext, jr::range::kAmount)};
    }
    // Listeners are told last, so that whatever they query already reflects the new data and
    // prices.
    updateListenerCallBack(CALLBACK_UPDATE_DATA);
}

// Replaces the state, the stages and the meta values as a whole. A reply without a status counts
// as locked, and one without steps empties the path.
void FtueManager::applyData(const json& data) {
    eventState = jr::getString(data, "status", STATUS_LOCKED, kFtueContext);
    const auto& steps = jr::getArray(data, "steps", kFtueContext);
    *steps_ = json::array();
    // Stages are kept as sent; only objects can be read as stages.
    if (steps.is_array()) {
        for (const auto& stage : steps) {
            if (stage.is_object()) steps_->push_back(stage);
            else engine::log::warn("ftueManager: a stage that is no object is left out");
        }
    }
    // Cleared first, so data without meta leaves no reward amounts from an earlier reply.
    meta_.reset();
    if (const auto& meta = jr::getObject(data, "meta", kFtueContext); meta.is_object()) {
        meta_ = Meta{.rewardChipsFree = jr::getInt(meta, "rewardChipsFree", 0, kFtueContext, jr::range::kAmount),
                     .rewardChipsPlus = jr::getInt(meta, "rewardChipsPlus", 0, kFtueContext, jr::range::kAmount)};
    }
    // Without expireIn a running countdown goes on.
    if (jr::has(data, "expireIn")) restartCountdown(jr::getInt(data, "expireIn", 0, kFtueContext, jr::range::kSeconds));
}

// Writes pushed progress into one stage, chosen by the payload's `stepId` or else by the running
// stage's id. The number is used as a position counted from 1, so 3 means index 2.
void FtueManager::updateTaskProgress(const json& payload) {
    record("updateTaskProgress", json::array({payload}));
    const std::int64_t position = jr::has(payload, "stepId") ? jr::getInt(payload, "stepId", 0, kFtueContext)
                                                             : getRunningStageId();
    // Must come before the indexing: position 0 would turn into a huge unsigned index.
    if (position < 1 || position > static_cast<std::int64_t>(steps_->size())) {
        engine::log::info("ftueManager: progress for stage " + std::to_string(position) + ", which the path lacks");
        return;
    }
    auto& target = (*steps_)[static_cast<std::size_t>(position - 1)];
    // Only the target's own first task moves; the running stage's title,
    // goal or game never spread into another stage.
    auto& tasks = target["tasks"];
    // The next lines repair the shape step by step, since indexing by key throws on a value that
    // is neither an object nor null. The stage itself is known to be an object, because applyData
    // keeps nothing else.
    if (!tasks.is_array()) tasks = json::array();
    if (tasks.empty()) tasks.push_back(json::object());
    auto& task = tasks[0];
    if (!task.is_object()) task = json::object();
    // A value missing from the payload keeps the stored one, and 0 is used when neither exists.
    // With 4 stored, a payload that carries only `progress` leaves `current` at 4.
    task["current"] = jr::getNumber(payload, "current", jr::getNumber(task, "current", 0, kFtueContext), kFtueContext);
    task["progress"] = jr::getNumber(payload, "progress", jr::getNumber(task, "progress", 0, kFtueContext), kFtueContext);
    updateListenerCallBack(CALLBACK_UPDATE_TASK_PROGRESS);
}

// Clears the player's state, and cancels the timers first so that neither a tick nor a delayed
// reload follows. Registered listeners stay.
void FtueManager::reset() {
    tweens_->cancelAll();
    countdown_ = {};
    expireIn_ = 0;
    eventState.clear();
    *steps_ = json::array();
    meta_.reset();
    prices_ = {};
    pendingGet_.reset();
}

// --- Countdown ---------------------------------------------------------------------------

void FtueManager::restartCountdown(std::int64_t seconds) {
    // Stops the earlier timer, so two countdowns never lower the same number.
    tweens_->stopTimer(countdown_);
    expireIn_ = seconds;
    // The callback holds a session token and goes through the global holder, not through `this`. A
    // tick that arrives after the session has ended, or once the manager is gone, does nothing.
    countdown_ = tweens_->timer(
        kTickMs,
        [session = loginSession->token()] {
            if (!LoginSession::isLive(session) || !ftueManager.exists()) return;
            // Starting from 3, the ticks leave 2, then 1, then 0, and the third one ends the
            // countdown. A start of 0 ends it on the first tick.
            auto& self = *ftueManager;
            // A time already past (or a hostile minimum) ends it without counting down.
            if (self.expireIn_ > 0 && --self.expireIn_ > 0) return;
            self.countdownEnded();
        },
        0);
}

// Ends the countdown locally, then asks for the state again after 250 ms. The event state itself
// is not changed here; it comes with the reload.
void FtueManager::countdownEnded() {
    expireIn_ = 0;
    tweens_->stopTimer(countdown_);
    countdown_ = {};
    // This timer belongs to the same group as the countdown, so reset() cancels it too.
    tweens_->timer(kReloadDelayMs, [session = loginSession->token()] {
        if (!LoginSession::isLive(session) || !ftueManager.exists()) return;
        // The manager's own reload; the teasers' asks are what `calls` counts.
        ftueManager->loadState([] {
            // Checked only once the reload has called back, so the overlay is hidden according to
            // the newly loaded state.
            if (ftueManager->getEventState() == STATUS_LOCKED) {
                ftueManager->updateListenerCallBack(CALLBACK_HIDE_FTUE_OVERLAY);
            }
        });
    });
}

bool FtueManager::isFirstRun() const {
    const json value = dataManager->getLocalConfigValue(kFirstRunSetting);
    // Only a stored `false` ends the first run; an unset value or one of another type still counts
    // as first.
    return !value.is_boolean() || value.get<bool>();
}

// --- Stages -------------------------------------------------------------------------------

json FtueManager::getRunningStage() const {
    // The loop does not stop at a match, so the last running or completed stage wins. With
    // completed, run, hold it is the second. The caller gets a copy, and changes to it do not
    // reach the path.
    const json* found = nullptr;
    for (const auto& stage : *steps_) {
        if (isRunOrCompleted(stage)) found = &stage;
    }
    return found ? *found : createStageVo();
}

std::int64_t FtueManager::getRunningStageId() const { return jr::getInt(getRunningStage(), "id", 0, kFtueContext); }

// The reference points into the stage list, so it must not be kept across updateData or reset,
// which replace that list. The first stage with the id is taken.
const json& FtueManager::getStageById(std::int64_t id) const {
    for (const auto& stage : *steps_) {
        if (jr::getInt(stage, "id", 0, kFtueContext) == id) return stage;
    }
    return nullJson();
}

std::string FtueManager::getStageStatusById(std::int64_t id) const {
    return jr::getString(getStageById(id), "status", STATUS_HOLD, kFtueContext);
}

const json& FtueManager::getChestById(std::int64_t id) const {
    const auto& stage = getStageById(id);
    return stage.is_null() ? nullJson() : jr::field(stage, "chest");
}

json FtueManager::getRewardsById(std::int64_t id) const {
    const auto& chest = getChestById(id);
    // Without a chest object the answer is an empty array, so callers can loop over it directly.
    if (!chest.is_object()) return json::array();
    return jr::getArray(chest, "rewards", kFtueContext);
}

// Takes the first completed stage, unlike getRunningStage, which takes the last match. The value
// -1 means there is none.
std::int64_t FtueManager::getAvailableChestId() const {
    for (const auto& stage : *steps_) {
        if (jr::getString(stage, "status", "", kFtueContext) == STATUS_COMPLETED) return jr::getInt(stage, "id", 0, kFtueContext);
    }
    return -1;
}

std::string FtueManager::getGameSlugByStageId(std::int64_t id) const {
    const auto& tasks = jr::getArray(getStageById(id), "tasks", kFtueContext);
    // Needed before back(), which must not be called on an empty array.
    if (!tasks.is_array() || tasks.empty()) return "";
    return jr::getString(tasks.back(), "game", "", kFtueContext);
}

// Looks the task up by id in the running stage only. If no task matches, the caller gets a
// default-made Task and no error.
FtueManager::Task FtueManager::getCurrentTask(std::int64_t taskId) const {
    Task view;
    const json stage = getRunningStage();
    const auto& tasks = jr::getArray(stage, "tasks", kFtueContext);
    if (!tasks.is_array()) return view;
    for (const auto& task : tasks) {
        if (jr::getInt(task, "id", 0, kFtueContext) != taskId) continue;
        view = {.title = jr::getString(task, "title", "", kFtueContext),
                .game = jr::getString(task, "game", "", kFtueContext),
                .id = jr::getInt(task, "id", 0, kFtueContext),
                .current = jr::getNumber(task, "current", 0, kFtueContext),
                .goal = jr::getNumber(task, "goal", 0, kFtueContext),
                .progress = jr::getNumber(task, "progress", 0, kFtueContext)};
        break;
    }
    return view;
}

// Each stage takes two steps on the map, one for running and one for completed. Stage 3 gives 5
// while it runs and 6 once completed; with neither status the result is 1.
std::int64_t FtueManager::getMapProgress() const {
    const json stage = getRunningStage();
    const auto id = jr::getInt(stage, "id", 0, kFtueContext);
    const auto status = jr::getString(stage, "status", "", kFtueContext);
    if (status == STATUS_RUN) return 2 * id - 1;
    if (status == STATUS_COMPLETED) return 2 * id;
    return 1;
}

json FtueManager::getCurrentChest() const {
    const json stage = getRunningStage();
    const auto& chest = jr::getObject(stage, "chest", kFtueContext);
    return chest.is_object() ? chest : json::object();
}

// True for a running stage whose id is above the last one stored by setUnblockedStage. With 2
// stored, stage 3 qualifies until 3 is stored as well. If no number is stored, the answer is
// false.
bool FtueManager::isUnblockedStage(std::int64_t id) const {
    const json stored = dataManager->getLocalConfigValue(kUnblockSetting);
    return getStageStatusById(id) == STATUS_RUN && stored.is_number() && stored.get<double>() < static_cast<double>(id);
}

void FtueManager::setUnblockedStage(std::int64_t id) { dataManager->setLocalConfigValue(kUnblockSetting, id); }

json FtueManager::createStageVo(std::int64_t id, const std::string& status) {
    return createStageVo(id, status, json::array(), json::object());
}

json FtueManager::createStageVo(std::int64_t id, const std::string& status, const json& tasks, const json& chest) {
    // Each inner pair starts with a string, which makes the JSON library build an object and not a
    // nested array.
    return {{"id", id}, {"status", status}, {"tasks", tasks}, {"chest", chest}};
}

json FtueManager::createChestVo() { return createChestVo(json::array()); }

json FtueManager::createChestVo(const json& rewards) { return {{"rewards", rewards}}; }

// --- View triggers ----------------------------------------------------------------------

void FtueManager::showTaskOverlay(std::int64_t stageId) {
    // The triggers in this group do nothing when the event state does not fit, so views may call
    // them without checking first. The stage id travels to the listeners as the data value.
    if (eventState == STATUS_UNLOCKED) updateListenerCallBack(CALLBACK_SHOW_TASK, stageId);
}

void FtueManager::showStageCompleteOverlay() {
    if (eventState == STATUS_UNLOCKED) updateListenerCallBack(CALLBACK_SHOW_STAGE_COMPLETE);
}

void FtueManager::showChestRewards(std::int64_t stageId) {
    if (eventState == STATUS_UNLOCKED || eventState == STATUS_COLLECTABLE) {
        updateListenerCallBack(CALLBACK_SHOW_CHEST_REWARD, stageId);
    }
}

void FtueManager::showUnlockOverlay() {
    if (eventState == STATUS_LOCKED) updateListenerCallBack(CALLBACK_SHOW_UNLOCK);
}

void FtueManager::showExtendOverlay() {
    if (eventState == STATUS_EXTEND) updateListenerCallBack(CALLBACK_SHOW_EXTEND);
}

void FtueManager::updatePath(std::optional<std::int64_t> progress) {
    // Only a missing value falls back to the map's own progress; an explicit 0 is passed on as 0.
    updateListenerCallBack(CALLBACK_UPDATE_PATH, progress.value_or(getMapProgress()));
}

// --- Listeners ----------------------------------------------------------------------------

engine::Handle FtueManager::addListenerCallback(Listener fn) {
    // Wraps a listener that wants only the name, so both kinds share one map and one handle
    // scheme. The inner test is needed because the wrapper is never empty, even around an empty
    // function.
    return addListenerCallback(DataListener([fn = std::move(fn)](const std::string& name, const json&) {
        if (fn) fn(name);
    }));
}

engine::Handle FtueManager::addListenerCallback(DataListener fn) {
    const auto handle = engine::nextHandle();
    listeners_[handle.id] = std::move(fn);
    return handle;
}

// Erasing an id that is no longer there has no effect, so removing twice is harmless.
void FtueManager::removeListenerCallback(engine::Handle listener) { listeners_.erase(listener.id); }

// The null pointer becomes a JSON null, which is what data listeners receive for events without
// data.
void FtueManager::updateListenerCallBack(const std::string& eventName) { updateListenerCallBack(eventName, nullptr); }

void FtueManager::updateListenerCallBack(const std::string& eventName, const json& data) {
    // A listener may remove itself or others; each is looked up before its call.
    std::vector<std::uint64_t> ids;
    ids.reserve(listeners_.size());
    // Working from a list of ids means that a listener added during this round is first called in
    // the next one.
    for (const auto& [id, fn] : listeners_) ids.push_back(id);
    for (auto id : ids) {
        const auto it = listeners_.find(id);
        if (it == listeners_.end() || !it->second) continue;
        // The copy keeps the function alive while it runs, even if it removes its own entry from
        // the map.
        auto fn = it->second;
        kit::logPCallv2_("ftueManager listener " + eventName, [&] { fn(eventName, data); });
    }
}
