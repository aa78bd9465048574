/*
 * Keeps the latest jackpot record and links server answers to overlays. updateJackpotData() stores
 * a record, may open the wheel and informs the listeners; collectJackpot() feeds its answer back
 * through the same method. For a bet, showBetOverlay() first starts a game session, and
 * onSession() then picks the overlay or lets the game start plainly. Buying joker spins and
 * showing the winners are separate requests. Nearly all answers are tied to the login session that
 * asked, so after a logout a caller may get no callback at all.
 */
#include "src/view/jackpotwheel/jackpotWheelManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/loginSession.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uiManager.h"

engine::Global<JackpotWheelManager> jackpotWheelManager;

namespace {

using nlohmann::json;
namespace jr = engine::json;

constexpr const char* kJackpotWheelContext = "jackpotWheel";
constexpr const char* kBuyPath = "playJokerJackpot";
constexpr const char* kCollectPath = "jackpot-wheel/collect";

// An answer that arrives after the player logged out belongs to nobody.
servicewire::ReplyFn inSession(servicewire::ReplyFn fn) {
    // The token is read when the request is made, not when the answer comes, so it names the
    // session that asked.
    return [token = loginSession->token(), fn = std::move(fn)](const json& reply) {
        if (LoginSession::isLive(token)) fn(reply);
    };
}

// Only the pointer is kept, so the path must stay valid until the answer arrives; the constants
// passed here do.
servicewire::ReplyFn errorLogger(const char* path) {
    return [path](const json&) { engine::log::info(fmt::format("jackpotWheelManager: \"{}\" failed", path)); };
}

}  // namespace

bool JackpotWheelManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("jackpot_wheel"); }

// --- The jackpot wheel ---------------------------------------------------------------

void JackpotWheelManager::updateJackpotData(const json& record, bool showOverlay) {
    // A null record or a disabled feature leaves the stored record as it is, and no listener is
    // called.
    if (record.is_null() || !isFeatureEnabled()) return;
    engine::log::debug("jackpotWheelManager.updateJackpotData");
    *record_ = record;
    // Some records carry the state as "status", while the checks here read "jackpotStatus". The
    // value is copied across, and a "jackpotStatus" already present wins.
    if (record_->is_object() && record_->contains("status") && !record_->contains("jackpotStatus")) {
        (*record_)["jackpotStatus"] = (*record_)["status"];
    }
    if (showOverlay && isJackpotDataValid()) showWheelOverlay();
    callListener();
}

// Valid means that there is a wheel to play or a win to collect. A record without a state reads as
// "" and fails, which also covers the template from jackpotServerWheelDataVo().
bool JackpotWheelManager::isJackpotDataValid() const {
    const std::string state = jr::getString(*record_, "jackpotStatus", "", kJackpotWheelContext);
    return state == JACKPOT_STATE::NEW || state == JACKPOT_STATE::COLLECTABLE;
}

void JackpotWheelManager::showWheelOverlay() {
    // updateJackpotData() may come several times for one jackpot; the queue check keeps the wheel
    // from being opened twice.
    if (!isFeatureEnabled() || !isJackpotDataValid() || uiManager->isOverlayInQueueOrShow(kWheelOverlay)) return;
    if (!jr::has(*record_, "wheelValues")) {
        engine::log::info("JackpotWheelManager jackpotServerData.wheelValues IS NIL!");
        return;
    }
    uiManager->showOverlayOrQueue(kWheelOverlay, *record_);
}

void JackpotWheelManager::addUpdateListener(const std::string& tag, Listener callback) {
    // A tag holds one listener, so adding under the same tag replaces the earlier callback.
    listeners_[tag] = std::move(callback);
}

void JackpotWheelManager::removeUpdateListener(const std::string& tag) { listeners_.erase(tag); }

void JackpotWheelManager::callListener() {
    if (listeners_.empty()) return;
    // A listener may remove itself or another, or change the record: call
    // copies of both.
    const auto listeners = listeners_;
    const json record = *record_;
    for (const auto& [tag, fn] : listeners) {
        if (fn) fn(record);
    }
}

void JackpotWheelManager::collectJackpot(const json& gameId, std::function<void()> onComplete,
                                        std::function<void()> onError) {
    apiManager->request(
        kCollectPath,
        inSession([onComplete = std::move(onComplete)](const json& reply) {
            // Passing false keeps this update from opening the wheel again if the returned record
            // is still valid. Listeners are informed all the same.
            if (jr::has(reply, "jackpotv2")) jackpotWheelManager->updateJackpotData(jr::field(reply, "jackpotv2"), false);
            dataManager->setWallet(jr::field(reply, "wallet"));
            // The bars show the collected balance, not the one before.
            connectionManager->_dispatchChangeEvent(false);
            // Runs last, so the caller already finds the new record and wallet in place.
            if (onComplete) onComplete();
        }),
        inSession([log = errorLogger(kCollectPath), onError = std::move(onError)](const json& reply) {
            log(reply);
            if (onError) onError();
        }),
        {{"gameId", gameId}});
}

// --- The bet choice ----------------------------------------------------------------

bool JackpotWheelManager::isBetLayerAvailable() const {
    return isFeatureEnabled() && dataManager->getLevel() >= dataManager->getLobbyJackpotLayerLevel() &&
           !tutorialLinks->isActive();
}

// An onCallback with nullopt means that the game starts without a bet choice; for an unknown slot
// or an unavailable layer it comes before this method returns. onInitFail is kept for a session
// that could not be started.
void JackpotWheelManager::showBetOverlay(const std::string& slotSlug, BetCallback onCallback,
                                         std::function<void()> onInitFail) {
    const json game = dataManager->getGameBySlug(slotSlug);
    if (!game.is_object() || !isBetLayerAvailable()) {
        if (onCallback) onCallback(std::nullopt);
        return;
    }
    connectionManager->playGame(
        game, nullptr, nullptr,
        [token = loginSession->token(), onCallback = std::move(onCallback)](const std::string&, const json& session) {
            if (LoginSession::isLive(token)) jackpotWheelManager->onSession(session, onCallback);
        },
        [token = loginSession->token(), onInitFail = std::move(onInitFail)] {
            if (LoginSession::isLive(token) && onInitFail) onInitFail();
        });
}

void JackpotWheelManager::onSession(const json& session, BetCallback onCallback) {
    // Without a size to offer, an overlay would hold only a close button:
    // the game starts plainly, once, also for a joker slot.
    const bool offered = !suggestedBetSizes(session).empty() &&
                         dataManager->getLevel() >= static_cast<double>(dataManager->getJackpotWheelMinLevel());
    if (!offered) {
        if (onCallback) onCallback(std::nullopt);
        return;
    }
    const char* overlay = isJokerJackpot(session) ? kJokerBetOverlay : kBetOverlay;
    // onCallback is copied into the parameters, not moved, because a refused overlay still needs
    // it below.
    if (uiManager->showOverlayOrQueue(overlay, betOverlayDataVo(session, onCallback)) == OverlayResult::Refused) {
        // A screen that cannot open must not swallow the game start.
        engine::log::warn(fmt::format("jackpotWheelManager: \"{}\" cannot open; the game starts plainly", overlay));
        if (onCallback) onCallback(std::nullopt);
    }
}

void JackpotWheelManager::buyJokerJackpotSpins(const std::string& gameSlug, std::function<void(bool)> onComplete,
                                               std::function<void(const json&)> onFailed) {
    apiManager->request(
        kBuyPath,
        inSession([gameSlug, onComplete = std::move(onComplete)](const json& reply) {
            const json& answer = jr::getObject(reply, "jokerJackpot", kBuyPath);
            // An answered request can still mean that nothing was bought: "r" false leads to
            // onComplete(false), while onFailed is kept for a request that failed.
            const bool bought = jr::getBool(answer, "r", false, kBuyPath);
            if (bought) {
                const json state = jr::field(answer, "data");
                dataManager->updateGameBySlug(gameSlug, [&state](json& game) {
                    json& jackpots = game["jackpots"];
                    // Only the first jackpot receives the new joker state, the same entry that
                    // isJokerJackpot() looks at. A game without a usable first entry gets no joker
                    // state.
                    if (jackpots.is_array() && !jackpots.empty() && jackpots[0].is_object()) jackpots[0]["joker"] = state;
                });
                connectionManager->_dispatchChangeEvent(true);
            }
            if (onComplete) onComplete(bought);
        }),
        inSession([log = errorLogger(kBuyPath), onFailed = std::move(onFailed)](const json& reply) {
            log(reply);
            if (onFailed) onFailed(reply);
        }),
        {{"slug", gameSlug}});
}

// --- The winners list ----------------------------------------------------------------

void JackpotWheelManager::showInfoLayer(const std::string& slug) {
    const json game = dataManager->getGameBySlug(slug);
    if (!isFeatureEnabled() || !game.is_object() || uiManager->isOverlayInQueueOrShow(kInfoOverlay)) return;
    apiManager->request(
        API.JACKPOT_SCORE,
        inSession([game](const json& reply) {
            const json& session = jr::getObject(reply, "gameSession", API.JACKPOT_SCORE);
            const json& jackpots = jr::getArray(session, "jackpots", API.JACKPOT_SCORE);
            // Without a jackpot in the session there are no rules to show, so no overlay opens.
            if (!jackpots.is_array() || jackpots.empty()) return;
            json entries = json::array();
            const json& scores = jr::getArray(session, "scores", API.JACKPOT_SCORE);
            // Missing scores do not stop the overlay; it opens with an empty list and says that
            // there is no winner yet.
            if (scores.is_array()) {
                for (const json& row : scores) {
                    entries.push_back({{"userName", jr::getString(row, "userName", "", "scores")},
                                       {"userPic", jr::getString(row, "userPic", "", "scores")},
                                       {"winAmount", jr::has(row, "winAmount") ? jr::field(row, "winAmount") : json(0)},
                                       {"date", jr::getString(row, "date", "", "scores")},
                                       {"gameId", jr::field(game, "id")}});
                }
            }
            uiManager->showOverlayOrQueue(kInfoOverlay, infoOverlayDataVo(game, entries, session));
        }),
        errorLogger(API.JACKPOT_SCORE), {{"gameId", jr::field(game, "id")}});
}

// Only the record is dropped. The listeners stay registered and are not informed.
void JackpotWheelManager::reset() { *record_ = nullptr; }

// --- Records ---------------------------------------------------------------------

json JackpotWheelManager::jackpotServerWheelDataVo() {
    return {{"jackpotStatus", ""}, {"betAmount", 0}, {"amount", 0},        {"jackpotAmount", 0},
            {"jackpotSlug", ""},   {"gameSlug", ""}, {"wheelValues", json::array()}, {"type", ""}};
}

json JackpotWheelManager::jackpotServerScoreRowData() {
    return {{"userName", ""}, {"userId", ""}, {"userPic", ""}, {"winAmount", 0}, {"date", ""}};
}

// A function cannot be held in JSON, so the callback travels as a named extra beside the data.
OverlayParams JackpotWheelManager::betOverlayDataVo(const json& gameSession, BetCallback onCallback) {
    return OverlayParams(json{{"gameSessionData", gameSession}}).with(kOnCallback, std::move(onCallback));
}

json JackpotWheelManager::infoOverlayDataVo(const json& gameData, const json& scoreList, const json& gameSession) {
    return {{"gameData", gameData}, {"scoreList", scoreList}, {"gameSessionData", gameSession}};
}

bool JackpotWheelManager::isJokerJackpot(const json& gameSession) {
    const json& jackpots = jr::getArray(gameSession, "jackpots", "gameSession");
    // The first jackpot alone decides: with a normal one first and a joker second, the result is
    // false.
    return jackpots.is_array() && !jackpots.empty() && jr::getString(jackpots[0], "type") == "joker";
}

// Keeps the order and any duplicates of the server's list and drops what is no usable amount: 100,
// "x", -5, 0 becomes 100, 0. An empty result makes onSession() start the game without an overlay.
std::vector<double> JackpotWheelManager::suggestedBetSizes(const json& gameSession) {
    std::vector<double> sizes;
    const json& list = jr::getArray(gameSession, "suggestedBetSizes", "gameSession");
    if (!list.is_array()) return sizes;
    for (const json& entry : list) {
        const auto size = jsonvalues::toNumber(entry);
        if (!size) continue;
        // A bet is a chip amount: "-5" or 1e300 is no bet a player can
        // place, and would be drawn as garbage on its button. A size of 0 is
        // the joker look's empty cell.
        const auto held = jr::numberInRange(*size, jr::range::kAmount, "gameSession:suggestedBetSizes");
        if (held) sizes.push_back(*held);
    }
    return sizes;
}
