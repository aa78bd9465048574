/*
 * Keeps the thermometer event's record and offers it to the screens as JSON lookups, along with
 * the service calls that change or extend it. A load asks the server, and a good reply goes to
 * onLoaded, which arms the next timed reload, replaces the record and then tells the caller, the
 * banner check and the listeners, in that order. The lookups read that one record at the call and
 * give null, or 0 for the lot count, while it is missing. Replies are tied to the login session
 * that asked for them, so a logout between request and reply leaves the new state alone. The
 * banner and the overview also need the feature pack, which is fetched when it is not ready.
 */
#include "src/manager/thermometerEventManager.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/manager/localizationManager.h"

engine::Global<ThermometerEventManager> thermometerEventManager;

using nlohmann::json;

namespace {

constexpr const char* kThermometerContext = "thermometerEventManager";

// The degree records that are objects, in the list or object form.
template <class Fn>
void eachDegree(const json& temperatures, Fn&& fn) {
    // The callback returns true to end the walk, so a lookup takes the first degree that suits it.
    // A missing or scalar value walks nothing.
    if (!temperatures.is_array() && !temperatures.is_object()) return;
    for (const auto& degree : temperatures)
        if (degree.is_object() && fn(degree)) return;
}

// A session-bound answer: after a logout nothing of it is applied.
template <class Fn>
std::function<void(const json&)> forSession(Fn&& fn) {
    // The token is taken when the request is made and checked when the reply comes. After a logout
    // the wrapped callback does not run at all, so whoever waits for it hears neither success nor
    // failure.
    return [session = loginSession->token(), fn = std::forward<Fn>(fn)](const json& reply) {
        if (LoginSession::isLive(session)) fn(reply);
    };
}

}  // namespace

ThermometerEventManager::ThermometerEventManager() = default;

// --- Lookups ------------------------------------------------------------------------------

const json& ThermometerEventManager::current() const { return engine::json::getObject(record_, "current", kThermometerContext); }

json ThermometerEventManager::getMinBet() const { return engine::json::field(current(), "minBet"); }
json ThermometerEventManager::getCurrentTemperature() const { return engine::json::field(current(), "temperature"); }
json ThermometerEventManager::getCity() const { return engine::json::field(current(), "city"); }
json ThermometerEventManager::getTemperatures() const { return engine::json::field(record_, "temperatures"); }
// Gives the user's stored value as it came, not a bool; it is null when the record has no user or
// no such field.
json ThermometerEventManager::hasChangedPosition() const {
    return engine::json::field(engine::json::getObject(record_, "user", kThermometerContext), "hasZipChanged");
}
json ThermometerEventManager::getNextLotteryDate() const { return engine::json::field(record_, "nextLotteryDate"); }

// Takes the list of the first degree that has a "lotteryAll" array; lists of later degrees are not
// merged in. The walk runs over a temporary copy of the temperatures, so the result has to be
// copied out inside the callback.
json ThermometerEventManager::getLotteries() const {
    json found;
    eachDegree(getTemperatures(), [&](const json& degree) {
        const json& all = engine::json::getArray(degree, "lotteryAll", kThermometerContext);
        if (all.is_array()) found = all;
        return all.is_array();
    });
    return found;
}

// The active degree is the first one with a non-null "activeItems", whatever that value holds.
json ThermometerEventManager::getActiveDegree() const {
    json found;
    eachDegree(getTemperatures(), [&](const json& degree) {
        if (engine::json::field(degree, "activeItems").is_null()) return false;
        found = degree;
        return true;
    });
    return found;
}

// The field lies inside a temporary degree; returning by value copies it before that temporary
// goes.
json ThermometerEventManager::getActiveItems() const { return engine::json::field(getActiveDegree(), "activeItems"); }

// Unlike getActiveDegree, this walks on past a degree whose "lotteryActive" is missing or false,
// so the lottery may come from a later degree than the active one.
json ThermometerEventManager::getActiveLottery() const {
    json found;
    eachDegree(getTemperatures(), [&](const json& degree) {
        const json& lottery = engine::json::field(engine::json::field(degree, "activeItems"), "lotteryActive");
        if (lottery.is_null() || lottery == false) return false;
        found = lottery;
        return true;
    });
    return found;
}

// Searches the lottery lists of all degrees until one entry matches; no match gives 0.
// Temperatures are compared as JSON values: 20 matches 20 or 20.0 but not the text "20".
double ThermometerEventManager::getLotCount(const json& degree) const {
    double count = 0;
    bool found = false;
    eachDegree(getTemperatures(), [&](const json& record) {
        const json& all = engine::json::getArray(record, "lotteryAll", kThermometerContext);
        if (!all.is_array()) return false;
        for (const auto& entry : all) {
            if (engine::json::field(entry, "temperature") != degree) continue;
            count = jsonvalues::toNumber(engine::json::field(entry, "count")).value_or(0);
            // A separate flag is needed because a matching entry may itself count 0, and that too
            // must end the search.
            found = true;
            break;
        }
        return found;
    });
    return count;
}

std::string ThermometerEventManager::iconKey(const json& reward) {
    const json& value = engine::json::field(reward, "value");
    // Text is taken as it is, because dump() would put quotes into the file name. A number 50
    // becomes "50", so type "x" gives "x_50" and type "lottery" gives "50".
    const std::string valueText = value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
    const std::string type = engine::json::getString(reward, "type", "", kThermometerContext);
    return type == "lottery" ? valueText : type + "_" + valueText;
}

std::string ThermometerEventManager::iconImage(const json& reward, bool lit) {
    return std::string(kPack) + "/icons/ico_" + iconKey(reward) + (lit ? "_on" : "_off");
}

// Null when the event manager does not exist yet, the event is not there or the teaser is not an
// object. showNotification and isReady both take a null here as "event not running".
json ThermometerEventManager::getSmallSuperTeaser() const {
    const auto event = eventManager.exists() ? eventManager->getEventBySlug(kEventSlug) : nullptr;
    if (!event) return nullptr;
    const json& teaser = engine::json::field(engine::json::field(*event, "mobileTeasers"), "smallsuperteaser");
    return teaser.is_object() ? teaser : json();
}

json ThermometerEventManager::getInfoTeaser() const {
    const auto event = eventManager.exists() ? eventManager->getEventBySlug(kEventSlug) : nullptr;
    if (!event) return nullptr;
    const json& teaser = engine::json::field(engine::json::field(*event, "mobileTeasers"), "helpteaser");
    return teaser.is_object() ? teaser : json();
}

// --- Loading ------------------------------------------------------------------------------

void ThermometerEventManager::cancelReload() {
    // The handle is cleared along with the timer, since hasPendingReload reads an empty handle as
    // nothing pending.
    if (reload_) engine::runtime().cancelTimer(reload_);
    reload_ = {};
}

void ThermometerEventManager::loadEventData(Done onComplete, Done onErrorLoadFeature, bool showNotification) {
    engine::log::debug("thermometerEventManager.loadEventData");
    // The pending reload is dropped before the request goes out, and only a good reply arms a new
    // one. After a failed load the timed reloads therefore stop until something calls this method
    // again; the last good record stays in place.
    cancelReload();
    connectionManager->loadThermomenterEvent(
        forSession([onComplete = std::move(onComplete), onErrorLoadFeature = std::move(onErrorLoadFeature),
                    showNotification](const json& reply) {
            const json& record = engine::json::getObject(reply, "thermometer", kThermometerContext);
            if (!record.is_object()) {
                if (onErrorLoadFeature) onErrorLoadFeature();
                return;
            }
            thermometerEventManager->onLoaded(record, onComplete, showNotification);
        }));
}

void ThermometerEventManager::onLoaded(const json& record, const Done& onComplete, bool showNotification) {
    // One reload slot: a reload armed before (an overlapping load) is dropped.
    cancelReload();
    // The fired timer clears its own handle first, so that the cancelReload inside loadEventData
    // does not try to cancel a timer that has already run. Timed reloads ask for the banner check,
    // which loadEventData otherwise leaves off.
    reload_ = loginSession->later(kReloadMs, [] {
        thermometerEventManager->reload_ = {};
        thermometerEventManager->loadEventData({}, {}, true);
    });
    // The record is stored before any callback runs, so the caller, the banner and the listeners
    // all read the new values.
    record_ = record;
    if (onComplete) onComplete();
    if (showNotification) this->showNotification();
    auto listeners = listeners_;  // a listener may remove itself
    // The loop runs over the copy but looks each tag up in the live map, so a listener removed by
    // an earlier one in the same round is skipped, and one added during the round waits for the
    // next load.
    for (auto& [tag, fn] : listeners)
        if (listeners_.count(tag) && fn) fn();
}

// Shows the banner once per change of temperature. Starting from -1, a first load with 21
// notifies, the next reload with 21 does not, and a later 22 does again.
void ThermometerEventManager::showNotification() {
    if (!record_.is_object() || getSmallSuperTeaser().is_null()) return;
    const auto temperature = jsonvalues::toNumber(getCurrentTemperature());
    if (!temperature || *temperature == notifiedTemperature_) return;
    // Remembered before the remaining checks: a temperature that arrives while a banner is up, or
    // without an active degree, counts as notified and is not tried again on the next reload.
    notifiedTemperature_ = *temperature;
    if (bannerQueueLink->visibleType() == kBannerType) return;
    const json degree = getActiveDegree();
    const json& type = engine::json::field(degree, "type");
    if (!degree.is_object() || type.is_null()) return;
    json data = {{"temp", getCurrentTemperature()}, {"bet", getMinBet()}, {"activeItem", engine::json::field(degree, "value")},
                 {"type", type}, {"city", getCity()}};
    auto show = [data = std::move(data)] {
        // Checked a second time because fetching the pack can take a while and another such banner
        // may have appeared meanwhile.
        if (bannerQueueLink->visibleType() == kBannerType) return;
        bannerQueueLink->showForced(notificationDataVO::newCustom(kBannerType, data,
                                                                  [](const JsonBox&) { thermometerEventManager->showUI(); }),
                                    true);
    };
    // The banner draws the reward's icon from the feature pack: it waits for
    // the pack (fetched without a loader screen) rather than show a hole.
    const json state = assetFeatureLoadManager->checkFeatureInfoState(kPack);
    if (jsonvalues::isTruthy(engine::json::field(state, "ready"))) return show();
    assetFeatureLoadManager->initFeature(
        kPack, "",
        [show](bool ok, const json&, int) {
            if (ok) return show();
            engine::log::warn("thermometerEventManager: no temperature banner without its pack");
        },
        {}, loginSession->token());
}

// --- Location, postcode and winners ------------------------------------------------------------

void ThermometerEventManager::setLocation(const json& entry, std::function<void(bool)> onComplete) {
    // Shared, because the finish callback below is handed over twice, as success and as failure
    // handler, and both copies must reach the same caller.
    auto done = std::make_shared<std::function<void(bool)>>(std::move(onComplete));
    const auto& f = [&entry](const char* key) { return engine::json::field(entry, key); };
    connectionManager->setThermometerLocation(
        f("state"), f("iso"), f("city"), f("zip"), forSession([done](const json& reply) {
            // A null reply means the location was not saved: the caller gets false and no reload
            // starts.
            if (reply.is_null()) {
                if (*done) (*done)(false);
                return;
            }
            // Saved: the caller hears back once the reload has ended, either way.
            auto finish = [done] {
                if (*done) (*done)(true);
            };
            thermometerEventManager->loadEventData(finish, finish);
        }));
}

// Passes the reply on unchanged, null included, and stores nothing.
void ThermometerEventManager::getCities(const std::string& zip, std::function<void(const json&)> onComplete) {
    connectionManager->loadFederalStateList(zip, forSession([onComplete = std::move(onComplete)](const json& reply) {
        if (onComplete) onComplete(reply);
    }));
}

void ThermometerEventManager::loadWinner(const json& date, std::function<void(const json&)> onComplete) {
    connectionManager->loadThermometerWinner(date, forSession([onComplete = std::move(onComplete)](const json& reply) {
        // A failed call answers nothing: the caller keeps waiting.
        const json& thermometer = engine::json::getObject(reply, "thermometer", kThermometerContext);
        if (!thermometer.is_object()) return;
        // Stored before the callback runs, so the caller can read getWinnerDays() inside it. A
        // reply without the record leaves the earlier days in place.
        thermometerEventManager->winnerDays_ = engine::json::field(thermometer, "timestamps");
        if (onComplete) onComplete(engine::json::field(thermometer, "winner"));
    }));
}

// --- Screens and state ---------------------------------------------------------------------------

void ThermometerEventManager::showUI() {
    // The overview opens once the pack is there; a failed fetch opens nothing.
    uiManager->initFeature(
        kPack, kit::S_("thermometerevent.term_title"),
        [](bool ok, const json&, int) {
            if (ok) uiManager->showOverlay(kOverview);
        },
        "");
}

// Ready means record, teaser and pack together. This only asks for the pack's state and does not
// start a fetch.
bool ThermometerEventManager::isReady() const {
    if (!record_.is_object() || getSmallSuperTeaser().is_null()) return false;
    const json state = assetFeatureLoadManager->checkFeatureInfoState(kPack);
    return jsonvalues::isTruthy(engine::json::field(state, "ready"));
}

// Listeners stay registered, as they belong to screens rather than to the player.
void ThermometerEventManager::reset() {
    cancelReload();
    record_ = nullptr;
    winnerDays_ = nullptr;
    // Back to -1 so that the next player's first temperature counts as a change even when it
    // equals the last one shown.
    notifiedTemperature_ = -1;
}
