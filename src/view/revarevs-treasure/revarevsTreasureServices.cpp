// The treasure chest's four services and the opening of its screen. Part of
// revarevsTreasureManager.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/adManager.h"
#include "src/manager/apiManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

// Sends the chest's server calls through one helper that ties each answer to the login session it
// was asked in. A chest in a reply replaces the stored one, then the caller's callback runs, then
// the listeners. Showing the screen chains the interstitial check, a load and the overlay, each
// step starting from the answer of the one before. Calls paid with jokers compare price and
// balance first and send nothing when the jokers fall short.
constexpr const char* kBailout = "src.view.joker.bailout";
constexpr const char* kContext = "treasureHunt";

}  // namespace

void RevarevsTreasureManager::request(const char* service, const json& fields,
                                      std::function<void(const json&)> onSuccess, Callback onFailure) {
    // Taken before sending, so both answers can be compared with the session that asked. After a
    // logout neither callback runs; when one does run, the manager is known to exist. The service
    // name is captured as a pointer, so it must outlive the request, as the class constants do.
    const auto session = loginSession->token();
    apiManager->request(
        service,
        [session, onSuccess = std::move(onSuccess)](const json& reply) {
            // An answer after the logout belongs to the last player.
            if (!LoginSession::isLive(session) || !revarevsTreasureManager.exists()) return;
            onSuccess(reply);
        },
        [session, service, onFailure = std::move(onFailure)](const json&) {
            if (!LoginSession::isLive(session) || !revarevsTreasureManager.exists()) return;
            engine::log::warn(std::string("revarevsTreasureManager: \"") + service + "\" failed; the chest stays");
            if (onFailure) onFailure();
        },
        fields);
}

// Not a plain query: on a shortfall it also swaps the current overlay for the bail-out. A price of
// 5 passes with 5 jokers and fails with 4. Callers then return without running their callback.
bool RevarevsTreasureManager::jokersSuffice(int price) const {
    // Before the first load there are no prices to compare.
    if (!pricesLoaded_ || price <= dataManager->getJackpotJoker()) return true;
    engine::log::info("revarevsTreasureManager: " + std::to_string(price) + " jokers needed; the bail-out opens");
    uiManager->hideOverlay();
    uiManager->showOverlay(kBailout, {}, {}, {.ignoreBlock = true});
    return false;
}

void RevarevsTreasureManager::loadTasks(std::function<void(bool)> onComplete) {
    record("loadTasks");
    // Shared by a failed request and by a reply that cannot be used, so the caller hears false in
    // both cases.
    auto failed = [onComplete] {
        if (onComplete) onComplete(false);
    };
    request(
        kTasksService, json::object(),
        [onComplete, failed](const json& reply) {
            const auto& hunt = jr::getObject(reply, "treasureHunt", kContext);
            if (!hunt.is_object()) {
                engine::log::warn("revarevsTreasureManager: a tasks reply without treasureHunt counts as failed");
                failed();
                return;
            }
            auto& self = *revarevsTreasureManager;
            const auto& prices = jr::getObject(hunt, "jokerPrices", kContext);
            // Missing prices are stored as an empty object, from which each price reads as 1, and
            // the joker check is active from here on.
            self.prices_ = std::make_unique<json>(prices.is_object() ? prices : json::object());
            self.pricesLoaded_ = true;
            const auto& chest = jr::getObject(jr::getObject(hunt, "user", kContext), "chest", kContext);
            // A reply without a chest keeps the earlier one and still counts as a success.
            if (chest.is_object()) self.chest_ = std::make_unique<json>(chest);
            const auto& sequence = jr::getObject(hunt, "chestSequence", kContext);
            // Cleared first, so a reply without a sequence ends the one from the last load.
            self.sequence_.reset();
            if (sequence.is_object()) {
                // Stored as a copy so that the lookup below can change it. That lookup adds a
                // missing `finished` as null, which isScriptedSequenceRunning reads as still
                // running.
                self.sequence_ = std::make_unique<json>(sequence);
                // A `finished` of 0 means the sequence still runs.
                if (auto& finished = (*self.sequence_)["finished"]; finished.is_number() && finished == 0) {
                    finished = false;
                }
            }
            // Runs once all fields are set, so the caller can query the manager at once. The
            // managers are looked up again afterwards, since the callback may have changed what
            // exists.
            if (onComplete) onComplete(true);
            if (eventManager.exists()) eventManager->reInitEventData();
            if (revarevsTreasureManager.exists()) revarevsTreasureManager->callUpdateListener();
        },
        failed);
}

void RevarevsTreasureManager::showOverlay(Callback callback, bool autoShowInfo) {
    const auto session = loginSession->token();
    adManager->checkRevarevsInterstitial([session, callback, autoShowInfo] {
        if (!LoginSession::isLive(session) || !revarevsTreasureManager.exists()) return;
        revarevsTreasureManager->loadTasks([callback, autoShowInfo](bool ok) {
            if (!ok) {
                if (callback) callback();
                return;
            }
            OverlayParams params(json{{"autoShowInfo", autoShowInfo}});
            // The overlay gets its own copy of the callback for its closing; this one is called
            // only on a refusal.
            if (uiManager->showOverlay(kOverlay, std::move(params), callback) == OverlayResult::Refused && callback) {
                callback();
            }
        });
    });
    // Recorded after the check started, so it is the newest call even when
    // the check and the load answer at once.
    record("showOverlay", json::array({autoShowInfo}));
}

void RevarevsTreasureManager::autoShow(Callback callback) {
    record("autoShow");
    showOverlay(std::move(callback));
}

void RevarevsTreasureManager::openChest(std::function<void(const json&)> callback, bool useJoker) {
    record("openChest", json::array({useJoker}));
    // Checked before the pause, so a claim that is not sent leaves the automatic start running.
    if (useJoker && !jokersSuffice(getJokerChestClaimCost())) return;
    inventoryManager->pauseAutoStart();
    json fields = json::object();
    if (useJoker) fields["joker"] = true;
    // Ends the pause when the request fails or its reply has no rewards. After a successful claim
    // the pause stays on, and the screen lifts it at the collect tap or when it goes.
    auto resume = [] { inventoryManager->resumeAutoStart(); };
    request(
        kClaimService, fields,
        [callback = std::move(callback), resume](const json& reply) {
            const auto& rewards = jr::getArray(jr::getObject(reply, "treasureHunt", kContext), "rewards", kContext);
            if (!rewards.is_array()) {
                engine::log::warn("revarevsTreasureManager: a claim reply without rewards counts as failed");
                resume();
                return;
            }
            // The rewards are passed by reference out of the reply, so a callback that needs them
            // later must copy them. The stored chest is not touched here.
            if (callback) callback(rewards);
        },
        resume);
}

void RevarevsTreasureManager::changeTask(const json& taskId, bool useJoker, Callback onChange) {
    record("changeTask", json::array({taskId, useJoker}));
    if (useJoker && !jokersSuffice(getJokerTaskSwitchCost())) return;
    request(
        kRerollService, {{"taskId", taskId}, {"joker", useJoker}},
        [onChange](const json& reply) {
            const auto& chest = jr::getObject(jr::getObject(jr::getObject(reply, "treasureHunt", kContext), "user", kContext),
                                              "chest", kContext);
            auto& self = *revarevsTreasureManager;
            // Without a chest in the reply the old one stays, yet onChange and the listeners still
            // run, so the caller can end its waiting state.
            if (chest.is_object()) self.chest_ = std::make_unique<json>(chest);
            if (onChange) onChange();
            self.callUpdateListener();
        },
        onChange);
}

void RevarevsTreasureManager::increaseChestReward(Callback onComplete) {
    record("increaseChestReward");
    request(
        kIncreaseService, json::object(),
        [onComplete](const json& reply) {
            // Here the user record sits at the top of the reply, not under treasureHunt as in the
            // task switch.
            const auto& chest = jr::getObject(jr::getObject(reply, "user", kContext), "chest", kContext);
            if (!chest.is_object()) {
                engine::log::warn("revarevsTreasureManager: a reward increase without a chest changes nothing");
                return;
            }
            revarevsTreasureManager->chest_ = std::make_unique<json>(chest);
            // Runs only after a new chest is stored; a failed request or a reply without a chest
            // gives the caller no signal.
            if (onComplete) onComplete();
            revarevsTreasureManager->callUpdateListener();
        },
        {});
}
