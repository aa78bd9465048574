// The steps of the casino start, in the order the sequence runs them.
#include "src/init/vuzidiStartup/startupSteps.h"

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/init/vuzidiStartup/asyncServerCalls.h"
#include "src/init/vuzidiStartup/checkAndLoadEventAssets.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/adManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/dataProtectionManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/intercomManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/magicBonusManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/offerManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/piggyBankManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/rewardManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/storeManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/manager/welcomeWheelManager.h"
#include "src/view/deleteUser/overlay.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "src/view/ui/bottombar-v2/BottomBarClass.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "src/view/events-v2/daily-bonus-calendar/addon/xmas-box/GiftBoxOpener.h"
#include "src/view/ui/sidebar/sideBar.h"
#include "src/view/weblayer/webLayer.h"

namespace vuzidistartup {

namespace {

using nlohmann::json;

constexpr std::int64_t kGameViewWaitMs = 500;
constexpr std::int64_t kSceneWaitMs = 30;
constexpr std::int64_t kSplashDelayMs = 30;
constexpr const char* kRealPrizeOverlay = "src.view.realprizewon.overlay";
constexpr const char* kDeleteUserOverlay = "src.view.deleteUser.overlay";
// The deletion notice's display type for an account marked at app start.
constexpr const char* kAfterDeleteDisplayType = "APP_START_AFTER_DELETE";
constexpr std::size_t kAllLuckyNumbers = 6;

// The steps' waits belong to the login session, like the sequence itself.
void after(std::int64_t ms, std::function<void()> fn) { loginSession->later(ms, std::move(fn)); }

// Hands back the bar itself, not a yes or no: null means there is none, so a caller can test and
// use it in one step.
TopBarLink* hasRealMoneyBar() { return barLinks->realMoneyBar; }

// Decides in updateMainView whether the bottom bar and the side bar may appear; an open overlay
// keeps both away even in the lobby.
bool lobbyIsFree() { return uiManager->getCurrentSceneName() == kMainLobbyScene && !uiManager->isAnyOverlayShown(); }

}  // namespace

// Leaves the current scene and then continues, with a wait that depends on that scene. From the
// game web view the splash comes at 30 ms and next at 500 ms; from another scene both are due at
// 30 ms, the splash scheduled first. With no scene, next runs at once and no splash is shown.
void resetOverview(Next next) {
    auto& ui = *uiManager;
    const std::string current = ui.getCurrentSceneName();
    std::int64_t wait = 0;
    if (current == kGameWebViewScene) {
        // The cast gives null when the scene object lacks the web view hooks; then the hiding is
        // skipped, but the longer wait still applies.
        if (auto* web = dynamic_cast<WebViewSceneHooks*>(ui.getCurrentScene())) web->hideWebView();
        wait = kGameViewWaitMs;
    } else if (!current.empty()) {
        ui.removeCurrentScene();
        wait = kSceneWaitMs;
    }
    if (wait > 0) after(kSplashDelayMs, [] { uiManager->showSplash(); });
    if (mainBar.exists() && mainBar->isInited()) mainBar->hide();
    if (wait > 0) {
        after(wait, std::move(next));
    } else {
        next();
    }
}

// The continuation runs inside the reply handler, so the later steps find the games, free spins
// and event data already set.
void loadGameList(Next next) {
    // A failed load is retried through the try-again prompt; the sequence waits.
    connectionManager->loadGameList([next = std::move(next)](const json& reply) {
        const json& games = engine::json::getArray(reply, "games", "games");
        // A reply whose games entry is no array is treated as an empty list, so the compatibility
        // check gets an array in either case.
        dataManager->setGames(gameManager->checkGameListCompatible(games.is_array() ? games : json::array()));
        const json& freespins = engine::json::field(reply, "freespins");
        dataManager->setFreeSpins(freespins.is_array() ? freespins : json::array());
        eventManager->reInitEventData();
        next();
    });
}

void loadPersonalJackpots(Next next) {
    if (!PJPManager->isEnabled()) return next();
    PJPManager->init(std::move(next));
}

void loadPiggyBank(Next next) {
    if (!piggyBankManager->isFeatureEnabled()) return next();
    piggyBankManager->init(std::move(next));
}

// Prepares the managers one after another without waiting for them; the shop data request at the
// end is the one call that is given the continuation.
void initManagers(Next next) {
    offerManager->init();
    loyaltyManager->resetRewards();
    connectionManager->startHeartbeat();
    storeManager->startSession();
    uiManager->reset(false);
    // Follows the reset, so scene changes are open again when the start goes on.
    uiManager->unblockSceneChanges();
    intercomManager->registerUser();
    shopManager->refreshShopData();
    offerParserManager->init();
    if (dataManager->isZentrixApp() && realVuzidiManager.exists()) {
        realVuzidiManager->getShopData(std::move(next));
    } else {
        next();
    }
}

void loadStartupEventAssets(Next next) {
    // Must come before startCalls: while the check is off, startCalls runs its callback at once
    // and loads no pack. It stays on afterwards, so later checks do their work too.
    checkAndLoadEventAssets->enabled(true);
    checkAndLoadEventAssets->startCalls(std::move(next));
}

// Looks for an open prize and holds the sequence until its screen is closed. Without an open prize
// the start goes on directly.
void checkPrices(Next next) {
    connectionManager->findPrizes([next = std::move(next)](const json& result) {
        const json& open = engine::json::getObject(result, "open", "prizetool/open");
        if (!open.is_object()) return next();
        // A copy, since the reply is const and the overlay needs extra fields: the slug under two
        // more names and the id as winningId.
        json prizepot = open;
        const std::string prizeSlug = engine::json::getString(open, "prizeSlug", {}, "prizetool/open");
        prizepot["slug"] = prizeSlug;
        prizepot["prize"] = prizeSlug;
        prizepot["winningId"] = engine::json::field(open, "id");
        OverlayParams params(json{{"prizepot", std::move(prizepot)},
                                  {"containsChips", prizeSlug.find("chips-") != std::string::npos}});
        // The continuation is copied, not moved, because the branch below still needs it when the
        // screen does not open.
        params.with("closeCallback", std::function<void()>(next));
        // A screen that did not open will never call back: go on at once.
        if (uiManager->showOverlay(kRealPrizeOverlay, std::move(params)) != OverlayResult::Opened) {
            engine::log::warn("casino start: the prize screen did not open; going on");
            next();
        }
    });
}

// The bars are set up hidden, so they are ready before the lobby appears; updateMainView shows
// them later in the sequence.
void initBars(Next next) {
    mainBar->init();
    mainBar->hide(true);
    if (auto* bar = hasRealMoneyBar()) {
        bar->init();
        bar->hide(true);
    }
    bottomBar->init();
    bottomBar->hide(true);
    sideBar->init(true);
    next();
}

void startAsyncCalls(Next next) {
    asyncServerCalls->startCalls();
    next();
}

void startVuzidi(Next next) {
    uiManager->start(std::move(next));
    // Called as soon as start returns, without waiting for the continuation that start was given.
    uiManager->hideWaitBlocker();
}

void loadJackpotJourney(Next next) {
    if (!jackpotJourneyManager->isFeatureEnabled()) return next();
    // Both callbacks get the same continuation, so the start goes on whichever of them is called.
    // It is passed by copy because it is used twice.
    jackpotJourneyManager->init(next, next);
}

// Brings the interface into view after the start. The main bar and the real money bar need only be
// initialised, while the bottom and side bars also need a free lobby. After that the blocks on
// ads, the web layer and the welcome wheel's automatic opening are lifted.
void updateMainView(Next next) {
    connectionManager->_dispatchChangeEvent();
    if (bottomBar.exists() && lobbyIsFree()) bottomBar->show();
    if (mainBar.exists() && mainBar->isInited()) mainBar->show();
    if (auto* bar = barLinks->initedRealMoneyBar()) bar->show();
    if (sideBar.exists() && lobbyIsFree()) sideBar->show();
    adManager->disableAdBlock();
    webLayer->unBlockLayer();
    welcomeWheelManager->setBlockAutoOpen(false);
    if (dataManager->hasAccountDeleteTime()) {
        uiManager->showOverlayOrQueue(kDeleteUserOverlay, json{{"displayType", kAfterDeleteDisplayType}});
    }
    // Won gift boxes open from now on, the deletion notice first.
    giftBoxOpener->start();
    next();
}

void showGDPR(Next next) {
    if (!dataManager->isFeatureEnabled("data_protection_gdpr")) return next();
    dataProtecionManager->showGDPRNotice(std::move(next));
}

void checkDailyLuckyNumber(Next next) {
    // An active tutorial or a disabled feature skips the whole step, and isStartup then keeps its
    // value.
    if (tutorialLinks->isActive() || !PJPManager->isEnabled()) return next();
    auto& pjp = *PJPManager;
    json number = pjp.checkNewLuckyNumber();
    if (!number.is_null()) {
        pjp.showNewNumber(number, std::move(next));
    } else if (FeatureConfigManager::isValue(FeatureConfigManager::PERSONAL_JACKPOTS, "show-all-numbers-warning") &&
               pjp.data && pjp.data->numbersCollected.size() == kAllLuckyNumbers) {
        pjp.showFullNumbers(std::move(next));
    } else {
        next();
    }
    // Cleared after the calls above, so they run before the flag changes.
    pjp.isStartup = false;
}

// With a bookable wheel and no active tutorial, the wheel comes first and the treasure's autoShow
// follows from its callback. Otherwise the tasks are just loaded, and the start goes on whatever
// result is reported.
void checkMagicBonusWheel(Next next) {
    auto& magic = *magicBonusManager;
    if (magic.isV3FeatureEnabled() && magic.isBookable() && !tutorialLinks->isActive()) {
        magic.showWheel([next = std::move(next)] { revarevsTreasureManager->autoShow(next); });
    } else {
        revarevsTreasureManager->loadTasks([next = std::move(next)](bool) { next(); });
    }
}

void checkLeagueStatus(Next next) {
    // Both calls here are made on every pass, whether or not a season result is waiting.
    leagueManager->setReady();
    loyaltyManager->setBlockServerOffers(false);
    // The second test keeps the result from being shown twice when its overlay is already open or
    // queued.
    if (leagueManager->hasPriviousSeasonToCollect() &&
        !uiManager->isOverlayInQueueOrShow(LeagueManager::kResultOverlay)) {
        leagueManager->showResult(std::move(next));
    } else {
        next();
    }
}

void checkEventLayer(Next next) {
    if (tutorialLinks->isActive()) return next();
    const auto teaser = eventManager->getAutoStartInfoTeaser();
    if (!teaser.record) return next();
    // The blocker and the scene lock are lifted before the teaser opens, as the continuation now
    // depends on the teaser calling back.
    uiManager->hideWaitBlocker();
    uiManager->unblockSceneChanges();
    teaserManager->openInfoTeaser(*teaser.record, teaser.eventSlug, std::move(next));
}

void checkMatch3Layer(Next next) {
    if (!match3Manager->isFeatureEnabled() || !match3Manager->isAvailable()) return next();
    match3Manager->checkStatus(std::move(next));
}

// Resumes the tutorial but does not wait for it; the later steps run on and can ask tutorialLinks
// themselves.
void checkTutorial(Next next) {
    tutorialLinks->resumeTutorial();
    next();
}

void checkRewardDeeplinkParams(Next next) {
    rewardManager->startCheckingDataParams();
    next();
}

void checkStartupOffer(Next next) {
    const auto teaser = eventManager->getAutoStartInfoTeaser();
    // An offer needs three things: an automatic teaser, the config switch and a non-null offer
    // field in the teaser's record.
    if (teaser.record && FeatureConfigManager::isValue("offer", "startup-offer") &&
        !engine::json::field(*teaser.record, "offer").is_null()) {
        const json& slug = FeatureConfigManager::getValue("offer", "request-slug");
        // The type is checked first because get<std::string> throws on a value that is not a
        // string.
        if (slug.is_string()) {
            offerManager->showOfferWithSlug(slug.get<std::string>());
        } else {
            engine::log::warn("casino start: the start-up offer has no request slug");
        }
    }
    // Runs on every path and does not wait for an offer shown above.
    next();
}

}  // namespace vuzidistartup
