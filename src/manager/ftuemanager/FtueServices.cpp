// ftueManager's services, the screen's and banner's openings and the task's
// slot. Part of ftueManager.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kBailout = "src.view.joker.bailout";

void run(const FtueManager::Callback& callback) {
    if (callback) callback();
}

// Too few jokers: the first error says "Not enough credit." or has code 412.
bool lacksJokers(const json& reply) {
    // A reply without an "errors" array, or with an empty one, counts as some other failure, so
    // errors[0] is not read from an empty list.
    const auto& errors = jr::getArray(reply, "errors", "treasurepath");
    if (!errors.is_array() || errors.empty()) return false;
    const auto& first = errors[0];
    return jr::getString(first, "message", "", "treasurepath") == "Not enough credit." ||
           jr::getInt(first, "code", 0, "treasurepath") == 412;
}

}  // namespace

// Success goes to onSuccess; an error goes to the log, to onFailure and, with bailOut, to the
// joker check. An answer for an ended login is dropped with neither callback run, so a caller must
// not rely on one of them arriving.
void FtueManager::request(const char* service, std::function<void(const json&)> onSuccess, bool bailOut,
                          Callback onFailure) {
    // Behind the fallback login no player is logged in: a call would go out
    // with the ended session, and its answer would reach the next player.
    if (!connectionManager->isUserLoggedIn()) {
        engine::log::info(std::string("ftueManager: \"") + service + "\" is not sent while logged out");
        // This runs onFailure inside the call itself, before request returns, so a caller must
        // have its own state in place before it calls.
        return run(onFailure);
    }
    const auto session = loginSession->token();
    apiManager->request(
        service,
        [session, onSuccess = std::move(onSuccess)](const json& reply) {
            // An answer after the logout belongs to the last player.
            if (!LoginSession::isLive(session) || !ftueManager.exists()) return;
            onSuccess(reply);
        },
        [session, service, bailOut, onFailure = std::move(onFailure)](const json& reply) {
            if (!LoginSession::isLive(session)) return;
            engine::log::warn(std::string("ftueManager: \"") + service + "\" failed; the state stays");
            run(onFailure);
            // onFailure goes first, so the layer that asked can restore itself before its overlay
            // is hidden for the bail-out.
            if (bailOut && lacksJokers(reply)) {
                uiManager->hideOverlay();
                uiManager->showOverlay(kBailout, {}, {}, {.ignoreBlock = true});
            }
        },
        json::object());
}

// The record is made here and not in loadState, so showMainOverlay(true) leaves only its own
// record.
void FtueManager::serverGetData(Callback callback) {
    record("serverGetData");
    loadState(std::move(callback));
}

void FtueManager::loadState(Callback callback) {
    // Every teaser and screen asks on its own; their asks while one is on its
    // way share its answer instead of each starting another.
    if (pendingGet_ && LoginSession::isLive(pendingGet_->session)) {
        pendingGet_->callbacks.push_back(std::move(callback));
        return;
    }
    // The entry must stand before request is called. While logged out, request fails at once and
    // finish clears the entry; set afterwards, it would stay behind with no answer on its way.
    pendingGet_ = PendingGet{loginSession->token(), {std::move(callback)}};
    auto finish = [](bool answered, const json& reply) {
        auto& self = *ftueManager;
        // The callbacks are moved out and the entry is cleared before anything is called. A
        // callback that asks for another reload then starts a new request instead of growing the
        // vector being walked.
        auto callbacks = self.pendingGet_ ? std::move(self.pendingGet_->callbacks) : std::vector<Callback>{};
        self.pendingGet_.reset();
        // On a failure the waiting callbacks are dropped without being run, and the old state
        // stays.
        if (!answered) return;
        // The state is applied before the callbacks, so they read the new values.
        self.updateData(reply);
        for (const auto& done : callbacks) run(done);
    };
    request(
        kGetService, [finish](const json& reply) { finish(true, reply); }, false,
        [finish] {
            if (ftueManager.exists()) finish(false, nullptr);
        });
}

// Both unlock services end here. The caller's callback comes last, after the listeners have heard
// of the new data and of the rays.
void FtueManager::afterUnlock(const json& reply, const Callback& callback) {
    updateData(reply);
    // The first running stage shows its lock to be broken.
    setUnblockedStage(-1);
    updateListenerCallBack(CALLBACK_SHOW_STAGE_RAYS);
    run(callback);
}

void FtueManager::serverUnlockEvent(Callback callback, Callback onFailure) {
    record("serverUnlockEvent");
    // The true turns on the joker check in request. The unlocks and the reset pass it, while get
    // and collect pass false.
    request(
        kUnlockService, [callback = std::move(callback)](const json& reply) { ftueManager->afterUnlock(reply, callback); },
        true, std::move(onFailure));
}

void FtueManager::serverUnlockPlusEvent(Callback callback, Callback onFailure) {
    record("serverUnlockPlusEvent");
    request(
        kUnlockPlusService, [callback = std::move(callback)](const json& reply) { ftueManager->afterUnlock(reply, callback); },
        true, std::move(onFailure));
}

void FtueManager::serverResetEvent(Callback callback, Callback onFailure) {
    record("serverResetEvent");
    // Unlike the unlocks, a reset goes through updateData alone: it stores no unblock marker and
    // asks for no stage rays here.
    request(
        kResetService,
        [callback = std::move(callback)](const json& reply) {
            ftueManager->updateData(reply);
            run(callback);
        },
        true, std::move(onFailure));
}

void FtueManager::serverCollectRewards(Callback callback) {
    record("serverCollectRewards");
    request(kCollectService,
            [callback = std::move(callback)](const json& reply) {
                auto& self = *ftueManager;
                // This must be worked out before updateData, which applies the new stages. With
                // getMaxStages() at 5, a running id of 5 leads to the finish overlay, while 3
                // moves the path and the camera on.
                const bool lastStage =
                    self.getRunningStageId() == static_cast<std::int64_t>(self.getMaxStages());
                self.updateData(reply);
                if (lastStage) {
                    self.updateListenerCallBack(CALLBACK_SHOW_FINISH_OVERLAY);
                } else {
                    self.updatePath();
                    self.updateListenerCallBack(CALLBACK_CAM_NEXT_MOVE);
                    self.updateListenerCallBack(CALLBACK_SHOW_STAGE_RAYS);
                }
                // The wallet and level show the rewards.
                connectionManager->makeHeartbeat();
                run(callback);
            },
            false);
}

// --- Openings -----------------------------------------------------------------------------

void FtueManager::showMainOverlay(bool doServerRequest) {
    recordWith("showMainOverlay", doServerRequest ? "true" : "false");
    // The token is taken when the opening is asked for, not when the pack arrives, so a pack that
    // becomes ready after a logout opens nothing.
    auto open = [session = loginSession->token()] {
        uiManager->initFeature(
            kPack, kit::S_("ftue.title"),
            [session](bool ok, const json&, int code) {
                if (!LoginSession::isLive(session)) return;
                if (!ok) {
                    engine::log::warn("ftueManager: the pack \"ftue\" is not there (" + std::to_string(code) +
                                      "); the path does not open");
                    return;
                }
                uiManager->showOverlay(kOverlay);
            },
            "");
    };
    // open is handed on as the reload's callback, so it may join a get already on its way and runs
    // only once that answer was applied.
    if (doServerRequest) loadState(std::move(open));
    else open();
}

void FtueManager::showStageCompleteNotification() {
    record("showStageCompleteNotification");
    if (uiManager->isOverlayInQueueOrShow(kOverlay)) return;
    uiManager->initFeature(
        kPack, kit::S_("ftue.title"),
        [session = loginSession->token()](bool ok, const json&, int) {
            if (!LoginSession::isLive(session) || !ok) return;
            auto record = notificationDataVO::newCustomWithPath(kNotificationView, json::object(), [](const JsonBox&) {
                // The banner's callback opens with true, so the screen comes up with a freshly
                // loaded state and not with the one the banner was made from.
                if (ftueManager.exists()) ftueManager->showMainOverlay(true);
            });
            bannerQueueLink->showForced(std::move(record), true);
        },
        "");
}

void FtueManager::startSlot(const std::string& gameSlug) {
    recordWith("startSlot", gameSlug);
    if (uiManager->isGameWebViewOnTop()) {
        // The last started slug outlives its page, as GameManager only overwrites it. It says
        // which game is open only together with the web view test above.
        const auto& last = gameManager->getLastStartedSlug();
        if (last && *last == getRunningGameSlug()) {
            // The open game is the task's: closing the screen shows it again.
            uiManager->hideOverlay();
            return;
        }
    }
    gameManager->startGame(gameSlug);
}
