/*
 * Holds the risky bar's record in a single JSON object that heartbeats, pushes and service replies
 * replace or patch, and reads the getters' values from it on demand. Both update paths stop the
 * pending tick, change the record, notify the update listeners and start the countdown again,
 * which runs on only in a risk round. The collect and risk requests share one path that feeds the
 * reply's record back through the same update, then tells the reset listeners. The pack name comes
 * from the running event's theme, and the bar itself is made on demand by a maker set from
 * outside.
 */
#include "src/manager/riskyBarManager.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/assetpacks/PackNames.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"

engine::Global<RiskyBarManager> riskyBarManager;

namespace {

using nlohmann::json;
namespace jr = engine::json;

constexpr const char* kRiskyBarContext = "riskyBar";

constexpr jr::Range kGems = jr::range::kCount;

// A value that does not convert to a number counts as 0, so a broken field never stops a getter.
double barNumberOr0(const json& value) { return jsonvalues::toNumber(value).value_or(0); }

// The fields a push may change; the countdown is the manager's own.
constexpr const char* kPushedFields[] = {"progress",   "roundType",      "collectedItems", "totalCollectableItems",
                                         "rewardCollect", "rewardRisk", "rewardRiskLp",   "rewardCollectLp",
                                         "level",      "minBet"};

}  // namespace

RiskyBarManager::RiskyBarManager() : RecordedCalls("riskyBarManager") {}

RiskyBarManager::~RiskyBarManager() {
    // The timer goes first, so no tick is left pending while the bar is taken down.
    cancelTick();
    if (bar_) bar_->destroy();
}

double RiskyBarManager::number(const char* key) const { return record_ ? barNumberOr0(jr::field(*record_, key)) : 0; }

std::string RiskyBarManager::getRoundType() const {
    return record_ ? jr::getString(*record_, "roundType", "", kRiskyBarContext) : "";
}

double RiskyBarManager::getCollectedItems() const {
    if (!record_) return 0;
    // Each gem is a picture on the ladder: a count beyond what a ladder holds
    // is a broken record, which shows none.
    if (!isRiskRound()) return static_cast<double>(jr::wholeNumber(number("collectedItems"), 0, kGems, "riskybar:collectedItems"));
    // In a risk round the gems melt with the time left, rounded up so that the last one stays
    // until the countdown reaches 0. With base 60, countdown 31 gives 100 / 60 * 31 * 0.12 = 6.2,
    // so 7 gems; countdown 1 gives 0.2, so 1 gem.
    const double countdown = getCountdown(), base = getCountdownBase();
    // Without a base the share is not defined: no gems rather than a division by zero.
    if (countdown <= 0 || base <= 0) return 0;
    return static_cast<double>(jr::wholeNumber(std::ceil(100 / base * countdown * 0.12), 0, kGems, "riskybar:risk gems"));
}

double RiskyBarManager::getTotalCollectableItems() const {
    return static_cast<double>(jr::wholeNumber(number("totalCollectableItems"), 0, kGems, "riskybar:totalCollectableItems"));
}

std::shared_ptr<json> RiskyBarManager::getEventData() const { return eventManager->getEventByEventType(kEventSlug); }

bool RiskyBarManager::isEventEnabled() const {
    if (!record_) return false;
    // The lookup's answer is compared again with the exact slug, so an event found in a looser way
    // does not enable the bar.
    const auto event = eventManager->getEventBySlug(kEventSlug);
    return event && jr::getString(*event, "slug", "", kRiskyBarContext) == kEventSlug;
}

std::string RiskyBarManager::themeName() const {
    const auto event = getEventData();
    if (!event) return kDefaultTheme;
    const json& theme = jr::field(jr::field(*event, "outputData"), "theme");
    if (!theme.is_string() || theme.get<std::string>().empty()) return kDefaultTheme;
    // A theme "gold" gives "riskybargold". The name must also pass the pack check, because the
    // theme text comes from the event's data.
    const std::string name = "riskybar" + theme.get<std::string>();
    if (packs::isUsablePackName(name)) return name;
    engine::log::warn("riskyBar: the theme " + theme.dump() + " names no pack; the default theme is used");
    return kDefaultTheme;
}

bool RiskyBarManager::isFeatureReady() const {
    // Without this check themeName() would fall back to the default pack, and the feature could
    // report ready with no event running.
    if (!isEventRunning()) return false;
    return jr::getBool(assetFeatureLoadManager->checkFeatureInfoState(themeName()), "ready", false, kRiskyBarContext);
}

void RiskyBarManager::loadAssetsFromServer(std::function<void()> callback) {
    record("loadAssetsFromServer");
    // The name is worked out once and kept for the callback, so the warning names the pack that
    // was requested even if the event changes during the load.
    const std::string pack = themeName();
    assetFeatureLoadManager->initFeature(
        pack, {},
        [pack, callback = std::move(callback)](bool success, const json&, int) {
            if (!success) {
                engine::log::warn("riskyBarManager: the risky bar's pack failed to load (" + pack + ")");
            }
            if (callback) callback();
        });
}

void RiskyBarManager::notifyUpdate() { updateListeners_.notifyProtected("riskyBarManager"); }

void RiskyBarManager::cancelTick() {
    if (tick_) engine::runtime().cancelTimer(tick_);
    // The handle is emptied as well, so hands-on calls in any order never cancel the same timer
    // twice.
    tick_ = {};
}

// One tick at a time, tied to the login: a logout cancels it with its heartbeat.
void RiskyBarManager::startCountdown() {
    cancelTick();
    if (!isRiskRound()) return;
    tick_ = loginSession->later(kTickMs, [] {
        // The timer captures no pointer and asks the global again, because the manager may be gone
        // when it fires.
        if (riskyBarManager.exists()) riskyBarManager->tick();
    });
}

void RiskyBarManager::tick() {
    // This timer has just fired, so its handle is dropped before anything below can try to cancel
    // it.
    tick_ = {};
    if (!isRiskRound()) return;
    const double countdown = getCountdown();
    if (countdown <= 0) return;
    (*record_)["countdown"] = countdown - 1;
    // Listeners run after the new countdown is written, so they read the lowered value. From 1 it
    // becomes 0: they are told, a heartbeat is requested and no further tick is set.
    notifyUpdate();
    // The round is over: the next heartbeat brings its outcome.
    if (countdown - 1 <= 0) {
        connectionManager->makeHeartbeat();
        return;
    }
    // A listener may have updated the record and started a tick of its own; startCountdown()
    // cancels that one first, so a single tick remains.
    startCountdown();
}

void RiskyBarManager::updateData(const json& data) {
    record("updateData", json::array({data}));
    // The copy is complete before the old record is released. Anything but an object leaves null,
    // which makes the number getters answer 0 and the round type empty.
    record_ = data.is_object() ? std::make_unique<json>(data) : nullptr;
    cancelTick();
    notifyUpdate();
    // Comes after the notification, so the decision to tick uses the record as the listeners left
    // it.
    startCountdown();
}

void RiskyBarManager::updateProgress(const json& payload) {
    record("updateProgress", json::array({payload}));
    // A push cannot create a record: without one from updateData() it is dropped.
    if (!record_ || !payload.is_object()) return;
    cancelTick();
    // Only the listed keys are copied, and a key missing from the push keeps its held value. A
    // push that moves roundType away from "risk" also ends the ticking, since startCountdown()
    // then sets no timer.
    for (const char* key : kPushedFields) {
        if (payload.contains(key)) (*record_)[key] = payload[key];
    }
    notifyUpdate();
    startCountdown();
}

void RiskyBarManager::resetView() {
    record("resetView");
    resetListeners_.notifyProtected("riskyBarManager");
}

bool RiskyBarManager::takeReplyRecord(const json& reply, bool showReward) {
    // A reply without the record changes nothing and notifies nobody.
    if (!jr::has(reply, "riskyBar")) return false;
    const json& record = jr::field(reply, "riskyBar");
    if (showReward) {
        // The booked amounts are read from the reply, not from the held record, and a missing one
        // is shown as 0.
        uiManager->showOverlay(kRewardOverlay, json{{"rewardChips", barNumberOr0(jr::field(record, "bookedChips"))},
                                                    {"riskLoyalty", barNumberOr0(jr::field(record, "bookedLps"))},
                                                    {"riskLevel", barNumberOr0(jr::field(record, "levelDone"))}});
    }
    updateData(record);
    // The reset listeners come last, so they already find the new record in place.
    resetListeners_.notifyProtected("riskyBarManager");
    return true;
}

void RiskyBarManager::requestCollectReward(std::function<void()> onSuccess, std::function<void()> onError) {
    record("requestCollectReward");
    callService(true, std::move(onSuccess), std::move(onError));
}

void RiskyBarManager::requestTriggerRisk(std::function<void()> onSuccess, std::function<void()> onError) {
    record("requestTriggerRisk");
    callService(false, std::move(onSuccess), std::move(onError));
}

// A collect's reply opens the reward it booked; a risk's starts the round.
// The caller hears first: the choice's screen waits for the answer and
// goes then, so the reward finds the screen free.
void RiskyBarManager::callService(bool collect, std::function<void()> onSuccess, std::function<void()> onError) {
    auto answered = [collect, onSuccess = std::move(onSuccess)](const json& reply) {
        if (onSuccess) onSuccess();
        if (riskyBarManager.exists()) riskyBarManager->takeReplyRecord(reply, collect);
    };
    // The error reply is not passed on; the caller only learns that the request failed.
    auto failed = [onError = std::move(onError)](const json&) {
        if (onError) onError();
    };
    if (collect) {
        connectionManager->riskybarCollectReward(std::move(answered), std::move(failed));
    } else {
        connectionManager->riskybarTriggerRisk(std::move(answered), std::move(failed));
    }
}

void RiskyBarManager::showRiskFailNotification() {
    record("showRiskFailNotification");
    // A tap only closes the banner.
    bannerQueueLink->showForced(
        notificationDataVO::newCustom("riskyBarRiskFail", json{{"endTime", 0}}, [](const JsonBox&) {}));
}

std::shared_ptr<engine::Group> RiskyBarManager::createRiskyBar() {
    if (!isEventEnabled()) return nullptr;
    // A bar whose view is gone is made anew, while a live one is reused and only brought to the
    // front.
    if (!bar_ || !bar_->getView()) {
        if (!barMaker_) {
            engine::log::warn("riskyBar: no bar maker is linked; the bar is not shown");
            return nullptr;
        }
        bar_ = barMaker_();
        if (!bar_) return nullptr;
    }
    auto view = bar_->getView();
    if (view) view->toFront();
    return view;
}

void RiskyBarManager::destroyRiskyBar() {
    // The member is emptied before destroy() runs, so a call back into the manager from there
    // finds no bar, and a second call does nothing.
    if (auto bar = std::move(bar_)) bar->destroy();
}
