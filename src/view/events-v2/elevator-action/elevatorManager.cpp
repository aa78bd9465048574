/*
 * Keeps one shared level record for the player and passes every accepted change of it to the
 * registered listeners. init creates the record and asks the server for its content; replies and
 * pushes then both go through updateData, which merges them and calls notify. Requests share call,
 * which ties each one to the record that was current when it was sent, so data from before a
 * restart or logout cannot reach the new record. init has to run first, because updates without a
 * record are ignored.
 */
#include "src/view/events-v2/elevator-action/elevatorManager.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiSessionCall.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"

namespace jr = engine::json;
using nlohmann::json;

engine::Global<ElevatorManager> elevatorManager;

namespace {

constexpr const char* kElevatorLog = "elevatorManager";
constexpr const char* kUserData = "penthouse-party/userData";
constexpr const char* kUserAfterData = "penthouse-party/userAfterData";
constexpr const char* kPlayOn = "penthouse-party/playOn";
constexpr const char* kCollect = "penthouse-party/collect";
constexpr const char* kCollectAfter = "penthouse-party/collectAfter";
// Added to the server time, this puts the teaser's end more than 30 years ahead, so in practice it
// does not expire.
constexpr std::int64_t kTeaserLifetimeSeconds = 999999999;

}  // namespace

// --- Start and logout ---------------------------------------------------------------------

void ElevatorManager::init(const json& /*outputData*/, const json& eventType) {
    // An event type that is no string counts as the running event.
    const std::string type = eventType.is_string() ? eventType.get<std::string>() : EVENT_TYPE::NORMAL;
    if (initialised_ && type == eventType_) return;
    if (initialised_) engine::log::info(std::string(kElevatorLog) + ": the event type is now " + type + ", started again");
    initialised_ = true;
    eventType_ = type;
    // The fresh record and the event type must be in place before the request below: call
    // remembers the record, and the type selects the service path. Listeners stay registered
    // across such a restart.
    record_ = std::make_shared<ElevatorLevelRecord>();
    interactAnimation_ = false;
    collectingIn_.reset();
    serverCallGetUserData();
}

// Unlike a restart through init, this clears the listeners as well, so views have to register
// again afterwards.
void ElevatorManager::reset() {
    initialised_ = false;
    eventType_ = EVENT_TYPE::NORMAL;
    record_.reset();
    listeners_.clear();
    interactAnimation_ = false;
    collectingIn_.reset();
}

// --- Record and listeners -----------------------------------------------------------------

void ElevatorManager::updateData(const json& partial) {
    if (partial.is_null()) return;
    if (!partial.is_object()) return engine::log::warn(std::string(kElevatorLog) + ": an update that is no object ignored");
    if (!record_) return engine::log::info(std::string(kElevatorLog) + ": an update before the start ignored");
    record_->merge(partial);
    // Set before notify, so that listeners already see the flag when they handle the failed level.
    // Another status does not clear it here; that is left to setInteractAnimation, init and reset.
    if (record_->status == LEVEL_STATUS::FAILED) interactAnimation_ = true;
    notify();
}

void ElevatorManager::notify() {
    if (!record_) return;
    // The record is held for the round: a listener may reset the manager.
    const auto record = record_;
    // The callbacks are copied because a listener may add or remove listeners while it runs, which
    // would disturb a loop over the map. One removed during the round is therefore still called in
    // it.
    std::vector<Listener> listeners;
    listeners.reserve(listeners_.size());
    for (const auto& [key, fn] : listeners_) listeners.push_back(fn);
    for (const auto& fn : listeners) {
        if (fn) fn(*record);
    }
}

void ElevatorManager::addUpdateListener(const std::string& key, Listener fn) { listeners_[key] = std::move(fn); }

void ElevatorManager::removeUpdateListener(const std::string& key) { listeners_.erase(key); }

// The pointer stays owned by the manager and is valid until the next restart or reset; callers
// should not keep it.
ElevatorLevelRecord* ElevatorManager::getFloorDataById(std::int64_t floorNr) const {
    return record_ && record_->level == floorNr ? record_.get() : nullptr;
}

bool ElevatorManager::isAfterEventRewardCollected() const {
    return record_ && record_->status == LEVEL_STATUS::BOOKED_OPEN_REWARD;
}

// Hands the wallet amount out once: a second call returns nothing until a merge brings a new
// value. Zero counts as no amount, which also covers the default of a fresh record.
std::optional<std::int64_t> ElevatorManager::getAndResetLastWinWallet() {
    if (!record_) return std::nullopt;
    const auto wallet = record_->userWalletChips;
    record_->userWalletChips.reset();
    if (!wallet || *wallet == 0) return std::nullopt;
    return wallet;
}

// Listeners are not told of this change.
void ElevatorManager::resetReward() {
    if (record_ && record_->group == AB_TEST_VARIANT::PASSIVE) record_->rewardChips = 0;
}

// --- After the event ------------------------------------------------------------------------

json ElevatorManager::createAfterEventTeaser() const {
    // A JSON null tells the caller that there is no reward to collect and so no teaser to show.
    if (!record_ || record_->status != LEVEL_STATUS::COLLECTABLE) return nullptr;
    const json teaser = {{"slug", "elevator-action-after"}, {"source", "elevator-action-after"}};
    return json::array({{{"slug", "penthouse-party-after-teaser"},
                         {"order", 999},
                         {"end", dataManager->getServerTime() + kTeaserLifetimeSeconds},
                         {"mobileTeasers", {{"gamelistteaser", teaser}}}}});
}

bool ElevatorManager::isCollectingAfterEventReward() const {
    // Comparing the session generation makes a collect begun under an earlier login count as
    // finished.
    return collectingIn_ && *collectingIn_ == loginSession->generation();
}

// The status "booked-open-reward" comes only from the server's answer: a
// refused or empty answer leaves the reward collectable and the button armed.
void ElevatorManager::collectAfterEventReward() {
    if (!record_ || isAfterEventRewardCollected() || isCollectingAfterEventReward()) return;
    // Marked before the request goes out, so a second tap is turned away by the check above.
    // Success and failure both clear the mark.
    collectingIn_ = loginSession->generation();
    const auto done = [] { elevatorManager->collectingIn_.reset(); };
    call(kCollectAfter, done, done);
}

// --- Services -----------------------------------------------------------------------------

void ElevatorManager::call(const std::string& path, std::function<void()> onDone, std::function<void()> onFailed) {
    // Shared because two callbacks need it: a reply without data and a failed request both end in
    // onFailed.
    auto failed = std::make_shared<std::function<void()>>(std::move(onFailed));
    // An answer counts only for the record it was asked for: after a new
    // start (another event type) or a reset it is dropped.
    std::weak_ptr<ElevatorLevelRecord> asked = record_;
    apiSessionCall(
        path, json::object(),
        [path, asked, onDone = std::move(onDone), failed](const json& reply) {
            const auto record = asked.lock();
            if (!record || record != elevatorManager->record_) {
                return engine::log::info(std::string(kElevatorLog) + ": " + path + " answered for an earlier start, dropped");
            }
            const json& data = jr::field(reply, "data");
            if (!data.is_object()) {
                engine::log::info(std::string(kElevatorLog) + ": " + path + " answered without data");
                if (*failed) (*failed)();
                return;
            }
            // The merge comes before onDone, so onDone reads the new values and the listeners have
            // already run.
            elevatorManager->updateData(data);
            if (onDone) onDone();
        },
        [asked, failed] {
            if (asked.lock() != elevatorManager->record_) return;
            if (*failed) (*failed)();
        },
        kElevatorLog);
}

// The answer arrives through the listeners, so no callbacks are passed.
void ElevatorManager::serverCallGetUserData() { call(isAfterEvent() ? kUserAfterData : kUserData, {}, {}); }

void ElevatorManager::serverCallNextLevel(std::function<void()> onFailed) { call(kPlayOn, {}, std::move(onFailed)); }

void ElevatorManager::serverCallCollectChips(std::function<void()> onDone, std::function<void()> onFailed) {
    call(kCollect, std::move(onDone), std::move(onFailed));
}
