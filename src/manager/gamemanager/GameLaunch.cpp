/*
 * Takes a tapped game from its slug to an open web view, through a chain of steps that wait for
 * callbacks: interstitial, race, locks, bet choice, the server's play call, the minimum-bet and
 * spin-reward layers, and the scene. One shared Start carries the slug, bet, record and URL along,
 * with the login token that lets later steps stop after a logout. play blocks the web layer, so a
 * path that ends after it without a scene has to lift that block. requestNewGameURL and
 * restartGame stand apart: they call the server for the last started game without locks or layers.
 */
#include "src/manager/gamemanager/GameLaunch.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "utils/kit/AddressRule.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/url/Url.h"
#include "engine/transition/Easing.h"
#include "engine/transition/Transition.h"
#include "src/manager/adManager.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/gamemanager/ProviderParams.h"
#include "src/manager/loginSession.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/manager/webViewManager.h"
#include "src/view/derby/derbyManager.h"
#include "src/view/goldrush/goldrushManager.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "src/view/scenes/lobby/LobbyItem.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"
#include "src/view/webview/LoadingScreenGameIcon.h"
#include "src/view/weblayer/webLayer.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"

engine::Global<GameLaunch> gameLaunch;

namespace {

using nlohmann::json;
namespace jr = engine::json;

constexpr double kIconLift = 5;
constexpr double kCentreLift = 36;
constexpr std::int64_t kFlyMs = 500;

// The running clock's whole seconds: a device clock set back must not
// refuse game starts.
std::int64_t clockSeconds() { return static_cast<std::int64_t>(std::floor(engine::runtime().getTimer() / 1000)); }

// The record's unlock group as a VIP level; 0 when missing, "" or no number.
double vipLevelOf(const json& game) {
    const auto level = jsonvalues::toNumber(jr::field(game, "unlockGroup"));
    return level.value_or(0);
}

// This only decides how high the loading icon lands: showLoadingIcon leaves out the centre lift
// when it is true.
bool competitionLobbyChosen() {
    if (goldrush.exists() && goldrush->hasLobbySelected()) return true;
    if (derby.exists() && derby->hasLobbySelected()) return true;
    return slotRaceManager.exists() && slotRaceManager->isActive() && slotRaceManager->isInRace();
}

// No chosen bet goes to the server as null, which keeps it apart from a bet of 0.
json betValue(const std::optional<double>& bet) { return bet ? json(*bet) : json(nullptr); }

}  // namespace

// The data of one launch, shared by its callbacks so that it lives as long as one of them still
// waits. bet stays empty unless the jackpot wheel's bet layer supplies one; game is filled in play
// and url in onSession.
struct GameLaunch::Start {
    std::string slug;
    std::shared_ptr<LobbyItem> icon;
    std::optional<double> bet;
    json game;
    std::string url;
    // The token is taken when the Start is built, so live() asks about the login that tapped, not
    // about the one present when a callback runs.
    LoginSession::Token session = loginSession->token();

    bool live() const { return LoginSession::isLive(session); }
};

GameLaunch::GameLaunch() = default;
GameLaunch::~GameLaunch() = default;

void GameLaunch::startGame(const std::string& slug, const std::shared_ptr<LobbyItem>& icon) {
    const std::int64_t now = clockSeconds();
    // Repeated taps are dropped in whole seconds. After a start at 100, a tap at 101 is refused
    // (101 >= 101) and one at 102 goes through (101 < 102), so the real wait is between one and
    // two seconds. A refused tap does not renew the stamp.
    if (stampSeconds_ && *stampSeconds_ + 1 >= now) return;
    stampSeconds_ = now;
    auto start = std::make_shared<Start>();
    start->slug = slug;
    start->icon = icon;
    adManager->checkGameStartInterstitial([start] {
        if (start->live()) gameLaunch->afterInterstitial(start);
    });
}

// With an active slot race the chain waits for prepareRace to call back, and the login is checked
// again because it may have ended meanwhile.
void GameLaunch::afterInterstitial(const std::shared_ptr<Start>& start) {
    if (slotRaceManager.exists() && slotRaceManager->isActive()) {
        slotRaceManager->prepareRace(start->slug, [start] {
            if (start->live()) gameLaunch->checkLocks(start);
        });
        return;
    }
    checkLocks(start);
}

void GameLaunch::checkLocks(const std::shared_ptr<Start>& start) {
    const std::string& slug = start->slug;
    // An unknown slug ends the launch before the current overlay is hidden. The web layer is not
    // blocked yet, so nothing has to be undone.
    if (!dataManager->getGameBySlug(slug).is_object()) return;
    uiManager->hideOverlay();
    const double vipLevel = vipLevelOf(dataManager->getGameBySlug(slug));
    const double rank = loyaltyManager->getCurrentRank();
    // This has to come before the two lock checks. A record without an unlock level gets 0, which
    // isUserUnlocked accepts for a player at level 0 or above; left missing, the game would count
    // as not unlocked unless its slug was stored. A level already present is kept.
    dataManager->updateGameBySlug(slug, [](json& game) {
        if (!game["mobile"].is_object()) game["mobile"] = json::object();
        if (!game["mobile"].contains("unlockLevel")) game["mobile"]["unlockLevel"] = 0;
    });
    const bool locked = gameManager->isLocked(slug);
    // The game is not barred, but its level lock is still in place. This tap only breaks the lock
    // on the icon and stores the slug, and a later tap starts the game. Without an icon that
    // carries a lock, nothing is stored.
    if (!locked && !gameManager->isUserUnlocked(slug)) {
        if (start->icon && start->icon->lock) {
            start->icon->lock->breakLock();
            gameManager->unlock(slug);
        }
        return;
    }
    // The VIP test comes before the general lock, so its overlay wins when both apply. With an
    // unlock group of 4, rank 3 gets the overlay and rank 4 passes.
    if (vipLevel > 0 && rank < vipLevel) {
        uiManager->showOverlay(kUnlockOverlay, json{{"gameSlug", slug}, {"viplock", true}, {"viplevel", vipLevel}});
        return;
    }
    if (locked) {
        uiManager->showOverlay(kUnlockOverlay, json{{"gameSlug", slug}, {"viplock", false}});
        return;
    }
    // The bet choices below meet here. An empty bet means that none was chosen, and onSession
    // later relies on that difference.
    auto withBet = [start](std::optional<double> bet) {
        if (!start->live()) return;
        start->bet = bet;
        gameLaunch->play(start);
    };
    // The order sets the precedence: an active goldrush takes the start before the derby, and the
    // derby before the jackpot wheel. The first two continue without a bet.
    if (goldrush.exists() && goldrush->isActive()) {
        goldrush->startGame(slug, [withBet] { withBet(std::nullopt); });
        return;
    }
    if (derby.exists() && derby->isActive()) {
        derby->startGame(slug, [withBet] { withBet(std::nullopt); });
        return;
    }
    if (jackpotWheelManager->isBetLayerAvailable()) {
        jackpotWheelManager->showBetOverlay(slug, withBet);
        return;
    }
    withBet(std::nullopt);
}

void GameLaunch::play(const std::shared_ptr<Start>& start) {
    const std::string& slug = start->slug;
    // This test comes before the slug is stored and the layer is blocked, so a launch dropped here
    // leaves both as they were.
    if (webLayer->isActive()) return;
    gameManager->setLastStartedSlug(slug);
    // From here on the layer is blocked, so an exit that opens no scene has to go through
    // endWithoutScene or otherwise lift the block.
    webLayer->blockLayer();
    appsflyerManager->gameClicked(slug);
    // The record is read again because the list may have changed while the earlier layers waited.
    // This copy then serves up to openScene.
    start->game = dataManager->getGameBySlug(slug);
    if (!start->game.is_object()) {
        endWithoutScene(fmt::format("\"{}\" left the game list", slug));
        return;
    }
    // An icon left by an earlier launch must go first: showLoadingIcon overwrites loadingIcon_
    // without calling destroy on the old one.
    removeGameLoadingIcon();
    showLoadingIcon(start->game);
    connectionManager->playGame(
        start->game, betValue(start->bet), nullptr,
        [start](const std::string& url, const json& session) {
            if (start->live()) gameLaunch->onSession(start, url, session);
        },
        [start] {
            if (!start->live()) return;
            gameLaunch->removeGameLoadingIcon();
            gameLaunch->endWithoutScene(fmt::format("\"play\" failed for \"{}\"", start->slug));
        });
}

void GameLaunch::onSession(const std::shared_ptr<Start>& start, const std::string& url, const json& session) {
    // The page runs with the player's session: never over a link outside the address rule.
    if (!kit::address::isUsable(url, kit::address::Use::Page, "game page \"" + start->slug + "\"")) {
        removeGameLoadingIcon();
        endWithoutScene(fmt::format("the game URL of \"{}\" breaks the address rule", start->slug));
        // The player tapped a game: a session that cannot be opened is as good as a failed start.
        servicealerts::showGameStartFailed();
        return;
    }
    start->url = url;
    // The session's last bet is stored only when the player chose none. With no choice and a
    // lastBetSize of 250, 250 is stored; with a chosen bet it is ignored.
    if (!start->bet && jr::has(session, "lastBetSize")) {
        if (auto last = jsonvalues::toNumber(session["lastBetSize"])) dataManager->setLastBetAmount(*last);
    }
    // spinpointMinBet is read only when minBet gives no number; a minBet of 0 is a number and is
    // kept. The result is passed on even when empty, so the event manager does not keep the
    // previous game's value.
    std::optional<double> minBet = jsonvalues::toNumber(jr::field(session, "minBet"));
    if (!minBet) minBet = jsonvalues::toNumber(jr::field(session, "spinpointMinBet"));
    eventManager->setEventMinBet(minBet);

    // The teaser is considered only for a positive minimum bet that differs from the last one
    // remembered. After a game with 50, another with 50 goes straight to the spin-reward step,
    // while one with 100 goes on and is remembered, whether or not a teaser record exists.
    if (!minBet || *minBet <= 0 || *minBet == lastMinBet_) {
        spinRewardLayer(start);
        return;
    }
    lastMinBet_ = *minBet;
    const MinBetTeaser teaser = eventManager->getMinBetTeaser();
    if (!teaser.record) {
        openScene(start);
        return;
    }
    const json& record = *teaser.record;
    std::string source = jr::getString(record, "source", "", "TeaserRecord");
    // The source becomes part of the overlay's name, so it must not be empty: "default" gives
    // "src.view.events-v2.default.minbet-overlay".
    if (source.empty()) source = "default";
    std::string theme = jr::getString(record, "theme", "", "TeaserRecord");
    if (theme.empty()) theme = teaser.theme;
    json params = {{"multilanguage", jr::getBool(record, "multilanguage", false, "TeaserRecord")},
                   {"spinpointMinBet", *minBet}};
    if (!theme.empty()) params["theme"] = theme;
    // This is both the overlay's callback and the fallback for a refused opening. It need not
    // check the login, as spinRewardLayer does so first.
    auto goOn = [start] {
        loginSession->later(kAfterMinBetMs, [start] { gameLaunch->spinRewardLayer(start); });
    };
    const auto result = uiManager->showOverlay("src.view.events-v2." + source + ".minbet-overlay", params, goOn,
                                               {.ignoreBlock = true});
    // A refused opening never calls back; the launch must not stall on it.
    if (result == OverlayResult::Refused) goOn();
}

void GameLaunch::spinRewardLayer(const std::shared_ptr<Start>& start) {
    if (!start->live()) return;
    if (spinRewardEventManager.exists()) {
        spinRewardEventManager->showMinBetLayer([start] {
            if (start->live()) gameLaunch->openScene(start);
        });
        return;
    }
    openScene(start);
}

void GameLaunch::openScene(const std::shared_ptr<Start>& start) {
    // The offer block is requested before the delay, not inside it, so it is already in place
    // while the scene waits.
    offerManager->offerHardBlockSeconds(kOfferBlockSeconds, "gamestart");
    loginSession->later(kSceneDelayMs, [start] {
        soundManager->playSFX("button_game");
        const std::string type =
            jr::getString(jr::getObject(start->game, "mobile"), "integrationType", "", "GameRecord.mobile");
        WebViewRequest request;
        // The parameters are added to a new link and start->url stays as the server sent it. A
        // record without an integration type passes "".
        request.link = addProviderParams(start->url, type, currentProviderDevice());
        request.ignoreFadeIn = true;
        request.gameId = start->slug;
        // A skipped opening has no scene to take over from the icon, so it is removed here. With a
        // game web view already on top, the layer's block is left alone.
        request.onSkipCallback = [] {
            gameLaunch->removeGameLoadingIcon();
            // Refused by a scene-change block: no scene will lift the block.
            if (!uiManager->isGameWebViewOnTop()) webLayer->blockLayer(false);
        };
        uiManager->showWebView(std::move(request));
    });
}

// Only the web layer's block is lifted here. A caller with a loading icon up must remove it
// itself, or its touch blocker stays over the screen.
void GameLaunch::endWithoutScene(const std::string& why) {
    engine::log::info("gameManager: the game start ends: " + why);
    webLayer->blockLayer(false);
}

// --- The loading icon ----------------------------------------------------------------

void GameLaunch::showLoadingIcon(const json& game) {
    if (uiManager->isGameWebViewOnTop()) return;
    auto* scene = dynamic_cast<GameIconSceneHooks*>(uiManager->getCurrentScene());
    // The cast gives null both for no current scene and for a scene without game icons. The launch
    // then goes on without a loading icon, which removeGameLoadingIcon accepts.
    if (!scene) return;
    auto icon = scene->getGameIcon(jr::getString(game, "slug", "", "GameRecord"));
    if (!icon || !icon->group()) return;

    loadingIcon_ = LoadingScreenGameIcon::create(game, true);
    const auto& view = loadingIcon_->view();
    engine::stage().topLayer()->insert(view);
    // The invisible blocker is a child of the view and moves with it. At just the screen's size it
    // would leave part of the screen open to taps while the view is off centre. It is inserted at
    // index 0 to lie behind the icon's own parts.
    auto blocker = engine::Rect::create(nullptr, 0, 0, kit::_screenWidth() * 2, kit::_screenHeight() * 2);
    blocker->setName("loadingIconBlocker");
    blocker->setFillColor(0, 0, 0, 0);
    kit::Utils::stopPropagation(*blocker);
    view->insert(0, blocker);

    // The view sits in the top layer and not in the lobby item's group, so the item's origin is
    // converted to content coordinates before the flight starts there.
    const auto from = icon->group()->localToContent({0, 0});
    view->setPosition(from.x, from.y - kIconLift);
    const double lift = competitionLobbyChosen() ? 0 : kCentreLift;
    engine::transition::to(view, {.x = kit::_screenCenterX(),
                                  .y = kit::_screenCenterY() - lift,
                                  .timeMs = kFlyMs,
                                  .easing = engine::easing::outQuad});
}

void GameLaunch::removeGameLoadingIcon() {
    if (!loadingIcon_) return;
    // The member is emptied before destroy runs, so a nested call during it returns at the check
    // above.
    auto icon = std::move(loadingIcon_);
    icon->destroy();
}

// --- A new URL for the running game, and its restart --------------------------------

void GameLaunch::requestNewGameURL(UrlReady onComplete, std::optional<double> bet) {
    // onComplete does not run when no game was started, when its record is gone, after a logout or
    // when the play call fails, since no failure handler is passed.
    const auto& slug = gameManager->getLastStartedSlug();
    if (!slug) return;
    json game = dataManager->getGameBySlug(*slug);
    if (!game.is_object()) return;
    const LoginSession::Token session = loginSession->token();
    connectionManager->playGame(game, betValue(bet), nullptr,
                                [session, game, onComplete = std::move(onComplete)](const std::string& url, const json&) {
                                    if (!LoginSession::isLive(session) || !onComplete) return;
                                    const std::string type = jr::getString(jr::getObject(game, "mobile"),
                                                                           "integrationType", "", "GameRecord.mobile");
                                    onComplete(addProviderParams(url, type, currentProviderDevice()),
                                               jr::getString(game, "slug", "", "GameRecord"));
                                });
}

void GameLaunch::restartGame() {
    const auto& slug = gameManager->getLastStartedSlug();
    if (!slug) return;
    json game = dataManager->getGameBySlug(*slug);
    if (!game.is_object()) return;
    const LoginSession::Token session = loginSession->token();
    // No bet is sent and the returned URL is ignored: the web view reloads the page it has. The
    // call is made for the new session, and if it fails the open page is not reloaded.
    connectionManager->playGame(game, nullptr, nullptr, [session](const std::string&, const json& gameSession) {
        if (!LoginSession::isLive(session)) return;
        webViewManager->reloadWebView();
        if (!jr::has(gameSession, "freespins")) return;
        // The two script calls are staggered after the reload: the session is asked for after
        // kRestartSessionMs, and the free spins start kRestartFreeSpinsMs after that. Their order
        // matters, and the second delay counts from the first call, not from the reload.
        loginSession->later(kRestartSessionMs, [] {
            webViewManager->callJSGetGameSessionZurivud();
            loginSession->later(kRestartFreeSpinsMs, [] { webViewManager->callJSStartVuzidiFreespinsZurivud(); });
        });
    });
}
