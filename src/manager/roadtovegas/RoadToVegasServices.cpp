// roadToVegasManager's services, restart, push, banners and entry. Part of
// roadToVegasManager.
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/roadtovegas/RoadToVegasLinks.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/uiManager.h"

using nlohmann::json;
namespace jr = engine::json;
using ReplyFn = servicewire::ReplyFn;

namespace {

constexpr const char* kPack = "roadtovegasv2";

// An answer that arrives after the player logged out belongs to nobody.
ReplyFn inSession(ReplyFn fn) {
    // The token is taken when the request is made and checked when the reply arrives. A reply that
    // comes too late is dropped whole, so the caller's callback does not run either.
    return [token = loginSession->token(), fn = std::move(fn)](const json& reply) {
        if (LoginSession::isLive(token)) fn(reply);
    };
}

const json& journeyData(const json& reply) { return jr::field(reply, "journeyData"); }

void runCallback(const RoadToVegasManager::Callback& callback) {
    if (callback) callback();
}

// Still runs the callback, so that a caller waiting for the service can go on. `service` is kept
// as a bare pointer until the reply arrives, so it must be a string literal or live as long.
ReplyFn failed(const char* service, RoadToVegasManager::Callback callback = {}) {
    return inSession([service, callback = std::move(callback)](const json&) {
        engine::log::info(std::string("roadToVegasManager: \"journey2/") + service + "\" failed; the state stays");
        runCallback(callback);
    });
}

}  // namespace

// --- Services ---------------------------------------------------------------------------

void RoadToVegasManager::loadJourney(std::function<void()> onLoaded) {
    record("loadJourney");
    connectionManager->getRoadToVegasIndex(inSession([onLoaded = std::move(onLoaded)](const json& reply) {
                                               const json& data = journeyData(reply);
                                               // Without journey data nothing changes, and neither
                                               // the listeners nor onLoaded run. The same holds for
                                               // a failure, as no callback is passed to failed()
                                               // here.
                                               if (data.is_null()) return;
                                               auto& self = *roadToVegasManager;
                                               self.replace(data);
                                               // Listeners are told only after the state has been
                                               // replaced, and onLoaded runs last, so both of them
                                               // read the new journey.
                                               self.notifyListeners();
                                               runCallback(onLoaded);
                                           }),
                                           failed("index"));
}

void RoadToVegasManager::startJourney(Callback callback) {
    // Unlike loadJourney, this runs the callback on every answer within the session: with data,
    // without data and on failure. Both handlers hold their own copy of it, since either may be
    // the one that is called.
    connectionManager->startRoadToVegas(inSession([callback](const json& reply) {
                                            const json& data = journeyData(reply);
                                            if (!data.is_null()) {
                                                roadToVegasManager->replace(data);
                                                roadToVegasManager->notifyListeners();
                                            }
                                            runCallback(callback);
                                        }),
                                        failed("startJourney", callback));
}

// The shared path of the task and star goal services. `call` sends the request with the two
// handlers made here; a reply with journey data is merged into the held state, where startJourney
// replaces it. `name` goes into the failure log and has to outlive the request, as failed() keeps
// only the pointer.
void RoadToVegasManager::mergeService(const char* name, const std::function<void(ReplyFn, ReplyFn)>& call,
                                      Callback callback) {
    call(inSession([callback](const json& reply) {
             const json& data = journeyData(reply);
             if (!data.is_null()) {
                 roadToVegasManager->merge(data);
                 roadToVegasManager->notifyListeners();
             }
             runCallback(callback);
         }),
         failed(name, callback));
}

void RoadToVegasManager::startTask(std::int64_t taskId, Callback callback) {
    mergeService(
        "startTask", [taskId](ReplyFn ok, ReplyFn err) { connectionManager->startTaskRoadToVegas(taskId, ok, err); },
        std::move(callback));
}

void RoadToVegasManager::forceStartTask(std::int64_t taskId, Callback callback) {
    mergeService(
        "forceStartTask",
        [taskId](ReplyFn ok, ReplyFn err) { connectionManager->forceStartTaskRoadToVegas(taskId, ok, err); },
        std::move(callback));
}

void RoadToVegasManager::cancelTask(std::int64_t taskId, Callback callback) {
    mergeService(
        "cancelTask", [taskId](ReplyFn ok, ReplyFn err) { connectionManager->cancelTaskRoadToVegas(taskId, ok, err); },
        std::move(callback));
}

// Sends the ids of the stage's completed tasks in one request. If tasks 11, 12 and 13 are
// completed, on hold and completed, the list is [11, 13]. The ids are gathered before sending, so
// a later change of state does not alter them.
void RoadToVegasManager::collectTasks(std::int64_t stage, Callback callback) {
    json ids = json::array();
    for (std::int64_t nr = 1; nr <= getTaskCountByStage(stage); ++nr) {
        const auto id = getTaskIdByStageAndTaskNr(stage, nr);
        if (id && getTaskStatus(*id) == TASK_STATUS_COMPLETED) ids.push_back(*id);
    }
    mergeService(
        "collectTasks", [ids](ReplyFn ok, ReplyFn err) { connectionManager->collectTasksRoadToVegas(ids, ok, err); },
        std::move(callback));
}

void RoadToVegasManager::collectStarGoal(const json& starGoalId, Callback callback) {
    mergeService(
        "collectStarGoal",
        [starGoalId](ReplyFn ok, ReplyFn err) { connectionManager->collectStarGoalRoadToVegas(starGoalId, ok, err); },
        std::move(callback));
}

void RoadToVegasManager::collectRanking(const json& goal, const json& cluster, Callback callback) {
    // The order turns round here: this method takes goal and then cluster, the connection manager
    // cluster and then goal.
    connectionManager->collectRankingRoadToVegas(cluster, goal,
                                                 inSession([callback](const json& reply) {
                                                     const json& data = journeyData(reply);
                                                     auto& self = *roadToVegasManager;
                                                     // The old `previous` is cleared before the merge, so
                                                     // getMonthWinnerData finds no winner unless the
                                                     // reply brings a new list. hasData is needed because
                                                     // indexing a null json would turn it into an object
                                                     // and make an empty state look loaded.
                                                     if (!data.is_null() && self.hasData()) {
                                                         (*self.journeyState)["previous"] = false;
                                                         self.merge(data);
                                                         self.notifyListeners();
                                                     }
                                                     runCallback(callback);
                                                 }),
                                                 failed("collectRanking", callback));
}

namespace {

// Ranking replies go straight to the callback, without touching the state or the listeners. The
// rows are null when the reply has no journey data, and an array, possibly empty, when it has.
ReplyFn rowsOf(RoadToVegasManager::RowsCallback callback) {
    return inSession([callback = std::move(callback)](const json& reply) {
        const json& data = journeyData(reply);
        if (callback) callback(data.is_null() ? json() : RoadToVegasManager::rankingRows(data));
    });
}

// A failure is answered with null rows, the same as a reply without data. Going through failed()
// keeps the log line and the session check.
ReplyFn noRows(const char* service, RoadToVegasManager::RowsCallback callback) {
    return failed(service, [callback = std::move(callback)] {
        if (callback) callback(json());
    });
}

}  // namespace

void RoadToVegasManager::getRanking(const json& season, const json& cluster, const json& goal, const json& page,
                                    const json& limit, RowsCallback callback) {
    connectionManager->getRankingRoadToVegas(season, cluster, goal, page, limit, rowsOf(callback),
                                             noRows("getRanking", callback));
}

void RoadToVegasManager::getTopPlayer(const json& cluster, const json& goal, const json& page, const json& limit,
                                      RowsCallback callback) {
    connectionManager->getTopPlayerRoadToVegas(cluster, goal, page, limit, rowsOf(callback),
                                               noRows("getTopPlayer", callback));
}

void RoadToVegasManager::getProgressRoadToVegas() {
    connectionManager->getProgressRoadToVegas(inSession([](const json& reply) {
                                                  const json& data = jr::field(reply, "data");
                                                  // The progress reply may carry its change under
                                                  // `data`, which is preferred; `journeyData` is read
                                                  // only when that is null.
                                                  roadToVegasManager->merge(data.is_null() ? journeyData(reply) : data);
                                                  roadToVegasManager->notifyListeners();
                                              }),
                                              failed("getProgress"));
}

// --- Restart ----------------------------------------------------------------------------

std::string RoadToVegasManager::getRestartRtvShopId() const { return dataManager->getRoadToVegasResetShopId(); }
double RoadToVegasManager::getRestartChipPrice() const { return dataManager->getRoadToVegasResetChipPrice(); }
bool RoadToVegasManager::getRoadToVegasResetReal() const { return dataManager->getRoadToVegasResetReal(); }

std::string RoadToVegasManager::getRestartPrice() const {
    const std::string id = getRestartRtvShopId();
    // An empty shop id means that purchaseRtvRestart resets without buying, so a fixed zero price
    // is shown and the store is not asked.
    return id.empty() ? "0.00€" : storeLinks->productPrice(id);
}

void RoadToVegasManager::loadRestartRtvShopItem(Callback callback) {
    // With the feature off the callback is not run at all, so showRoadToVegas, which opens the
    // journey from it, opens nothing. With no shop id there is nothing to load and the callback
    // runs at once.
    if (!isFeatureEnabled()) return;
    const std::string id = getRestartRtvShopId();
    if (id.empty()) return runCallback(callback);
    storeLinks->loadProductsThen({id}, [callback = std::move(callback)] { runCallback(callback); });
}

void RoadToVegasManager::purchaseRtvRestart(Callback callback) {
    const std::string id = getRestartRtvShopId();
    // Without a product there is nothing to pay: the reset is sent directly and marked unpaid, so
    // a failure is not retried.
    if (id.empty()) return restartByReset(std::move(callback), false);
    // The store's callback does not pass through inSession, so it carries the session token
    // itself.
    roadToVegasLinks->purchase(id, [token = loginSession->token(), callback](std::optional<int> result) {
        // A purchase that was not booked ends here without running the callback. Any other result,
        // an empty one included, goes on to the reset.
        if (result == kPurchaseNotBooked) return engine::log::debug("road to vegas restart not bought");
        if (!LoginSession::isLive(token)) return;
        roadToVegasManager->restartByReset(callback, true);
    });
}

void RoadToVegasManager::purchaseRtvRestartByChips(Callback callback) {
    connectionManager->restartJourneyByChips(inSession([callback](const json& reply) {
                                                 const json& data = journeyData(reply);
                                                 if (!data.is_null()) {
                                                     roadToVegasManager->merge(data);
                                                     // The chips are spent at this point, so the reset is
                                                     // marked as paid and gets the retries. It is given
                                                     // an empty callback because the caller's own runs
                                                     // just below, without waiting for the reset; passing
                                                     // it on would run it twice.
                                                     roadToVegasManager->restartByReset({}, true);
                                                 }
                                                 runCallback(callback);
                                             }),
                                             failed("buyChipsRestart", callback));
}

// Sends the reset and handles both outcomes. An unpaid reset is tried once. A paid one is sent
// again after kPaidResetRetryMs until `attempt` reaches kPaidResetAttempts, and only then is the
// player told.
void RoadToVegasManager::restartByReset(Callback callback, bool paid, int attempt) {
    auto onReset = [callback](const json& reply) {
        const json& data = journeyData(reply);
        if (!data.is_null()) {
            roadToVegasManager->replace(data);
            // The reset's data is put in place first and the journey is then fetched anew.
            // Listeners are not called here; loadJourney does so when its reply is in.
            roadToVegasManager->loadJourney();
        }
        runCallback(callback);
    };
    auto onFailure = [callback, paid, attempt](const json&) {
        if (paid && attempt < kPaidResetAttempts) {
            // Money or chips are spent: ask again before giving up. The
            // session's end cancels the retry.
            engine::log::warn("roadToVegasManager: the paid restart's reset failed; retrying");
            loginSession->later(kPaidResetRetryMs,
                                [callback, attempt] { roadToVegasManager->restartByReset(callback, true, attempt + 1); });
            // Returns without running the callback, which was handed to the next attempt, so it
            // runs once, with the final outcome.
            return;
        }
        if (paid) {
            engine::log::error("roadToVegasManager: the paid restart's reset failed " + std::to_string(attempt) +
                               " times");
            engine::platform::alerts().show(kit::S_("connection.server_error"), kit::S_("connection.server_error"),
                                            {kit::S_("div.label_ok")}, {});
        }
        // Without a callback a failed reset ends here and the journey is not loaded again. This is
        // the case after a restart by chips.
        if (!callback) return;
        roadToVegasManager->loadJourney();
        callback();
    };
    // Both handlers are wrapped anew for each attempt, so the token belongs to the session in
    // which that request is sent.
    connectionManager->resetRoadToVegas(inSession(std::move(onReset)), inSession(std::move(onFailure)));
}

// --- Push and banners ----------------------------------------------------------------

void RoadToVegasManager::updateTaskProgress(const json& payload) {
    record("updateTaskProgress", json::array({payload}));
    if (!payload.is_object()) return;
    // The star banner compares against the stage as it was before the push.
    const auto stage = getActiveStageId();
    // This has to be read before the merge changes the statuses. The -1 for no active stage is
    // never compared, since the check after the reload tests `stage` first.
    const int before = stage ? getCompletedAndCollectedStars(stage) : -1;
    merge(payload);
    notifyListeners();
    // Other pushes are finished after the merge. Only a `reload` of JSON true fetches the whole
    // journey and can lead to the star banner.
    if (jr::field(payload, "reload") != true) return;
    // The stage from before the push is kept, because another one may be active after the reload.
    // If it had 1 completed or collected star and now has 2, the banner is shown; if the number is
    // the same, it is not.
    loadJourney([stage, before] {
        if (stage && roadToVegasManager->getCompletedAndCollectedStars(stage) > before) {
            roadToVegasManager->showGetStarNotificationBar();
        }
    });
}

namespace {

// The banner's handler calls showRoadToVegas without a tab, so the level and the journey state are
// checked at that moment and not when the banner is queued.
void showBanner(const char* type) {
    bannerQueueLink->showForced(notificationDataVO::newCustom(
        type, json::object(), [](const JsonBox&) { roadToVegasManager->showRoadToVegas(); }));
}

}  // namespace

void RoadToVegasManager::showGetStarNotificationBar() {
    record("showGetStarNotificationBar");
    showBanner("roadtovegasv2Star");
}

// The result tells the caller whether a banner was handed to the queue; without an active task
// there is none.
bool RoadToVegasManager::showCurrentInfoNotificationBar() {
    record("showCurrentInfoNotificationBar");
    if (!hasActiveTask()) return false;
    showBanner("roadtovegasv2Info");
    return true;
}

// --- Entry ---------------------------------------------------------------------------

void RoadToVegasManager::showRoadToVegas(std::optional<int> tabIndex) {
    if (tabIndex) {
        record("showRoadToVegas", json::array({*tabIndex}));
    } else {
        record("showRoadToVegas");
    }
    // The level is checked before the state, so a player below it gets the lock screen even when
    // no journey is loaded.
    if (!userHasLevel()) {
        uiManager->showOverlay(kLockScreen);
        return;
    }
    if (!hasData()) return engine::log::debug("roadToVegasManager: no journey state, nothing opens");
    // Opening waits for the restart's shop item. That answer does not come through inSession, so
    // the token is checked here before anything is shown.
    loadRestartRtvShopItem([tabIndex, token = loginSession->token()] {
        if (LoginSession::isLive(token)) roadToVegasManager->openFeature(tabIndex);
    });
}

// Runs as a chain: the feature pack, then the language pack, then the splash or the map. Each step
// starts from the callback of the one before, and a pack that is missing ends the chain with a log
// line and opens nothing.
void RoadToVegasManager::openFeature(std::optional<int> tabIndex) {
    const std::string title = kit::S_("journeyv2.title");
    const std::string pack = kPack + featurePrefix();
    // The locale is appended to the feature pack's name without a separator, so the packs have to
    // be named the same way.
    const std::string languagePack = pack + dataManager->getLocale();
    // Without a tab `startView` is still passed, as null. The lambda holds its own copy of the tab
    // because it may run long after this method has returned.
    auto openMap = [tabIndex] {
        uiManager->showOverlay(kMapOverlay, json{{"startView", tabIndex ? json(*tabIndex) : json()}}, {},
                               OverlayOptions{.ignoreBlock = true});
    };
    auto afterLanguage = [openMap, token = loginSession->token()](bool ok, const json&, int code) {
        // The session is checked after each pack, since the player may log out while one is
        // loading.
        if (!LoginSession::isLive(token)) return;
        if (!ok) return engine::log::info("road to vegas language pack missing (" + std::to_string(code) + ")");
        // Counted only once both packs are there, so an attempt that stops at a missing pack is
        // not tracked as an opening.
        googleAnalyticsManager->trackEvent("Userflow", "journeyV2 opens", "", 0);
        if (!roadToVegasManager->getSplashEnabled()) return openMap();
        // The splash receives the map's opening as its callback, so with the splash on nothing
        // here opens the map directly.
        uiManager->showOverlay(kSplash, OverlayParams().with("callback", std::function<void()>(openMap)), {},
                               OverlayOptions{.ignoreBlock = true});
    };
    uiManager->initFeature(
        pack, title,
        [languagePack, title, afterLanguage, token = loginSession->token()](bool ok, const json&, int code) {
            if (!LoginSession::isLive(token)) return;
            if (!ok) return engine::log::info("road to vegas pack missing (" + std::to_string(code) + ")");
            uiManager->initFeature(languagePack, title + " - " + kit::S_("featureloader.languagepack"),
                                   afterLanguage, "", true);
        },
        "");
}
