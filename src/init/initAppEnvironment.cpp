/*
 * Brings the app's runtime up once: it sets process-wide switches, puts in the links that let
 * lower layers call upward, builds the managers in a fixed order and then starts the input, error
 * and system-event handlers. load() and init() are separate entries; load() only registers the
 * listener that stores an advertising id. init() does the rest through createGlobals(), a table of
 * named steps run front to back, with created_ recording the names that finished. The helpers
 * before the class hand out small callback tables that look up their manager or calendar when
 * called, so they can be registered before their target is ready.
 */
#include "src/init/initAppEnvironment.h"
#include "src/init/linkLeague.h"
#include "src/init/linkLoyalty.h"
#include "src/init/linkOffers.h"
#include "src/init/linkInsurance.h"
#include "src/init/linkPiggyBank.h"
#include "src/view/dailychallenges/overlay.h"
#include "src/init/linkRoadToVegas.h"
#include "src/init/linkMultiWheel.h"
#include "src/view/piggybank/overlays.h"
#include "src/view/events-v2/shop-tombola/registerShopTombolaScreens.h"
#include "src/view/premiumshop/overlay.h"
#include "src/view/mobileToWeb/layer.h"
#include "src/view/insurance/activationNotification.h"
#include "src/view/personal-jackpots/ui/win-notification.h"
#include "src/view/insurance/overlay.h"

#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/NativePlugin.h"
#include "engine/scene/SceneManager.h"
#include "src/init/loginProcess.h"
#include "src/init/systemEventHandler/errorHandler.h"
#include "src/init/systemEventHandler/keyHandler.h"
#include "src/init/systemEventHandler/systemEventHandler.h"
#include "src/init/vuzidiStartup/checkAndLoadEventAssets.h"
#include "src/manager/connection/standInServices.h"
#include "src/manager/achievementManager.h"
#include "src/manager/adManager.h"
#include "src/manager/analyticsManager.h"
#include "src/manager/apiManager.h"
#include "src/manager/appSwitchManager.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/assetHdLoadManager.h"
#include "src/manager/assetManager.h"
#include "src/manager/brazeManager.h"
#include "src/manager/cdnManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/dataProtectionManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/gamemanager/linkGameLaunch.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/googleManager.h"
#include "src/manager/intercomManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/magicBonusManager.h"
#include "src/manager/magicCardManager.h"
#include "src/manager/mobileToWebManager.h"
#include "src/manager/notificationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/particleManager.h"
#include "src/manager/persistantManager.h"
#include "src/manager/preInstallVersionManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/rewardManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/seasonEventManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/storeHelper.h"
#include "src/manager/storeManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/spinManager.h"
#include "src/manager/splitTestManager.h"
#include "src/manager/stateChangeManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/tutorialManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/FrameLinks.h"
#include "src/manager/vkManager.h"
#include "src/manager/webViewManager.h"
#include "src/manager/welcomeWheelManager.h"
#include "src/native/nativeLibs.h"
#include "src/native/nativeUIController.h"
#include "src/view/accountScreens.h"
#include "src/view/betsize/giftOverlay.h"
#include "src/view/bookedrewards/overlay.h"
#include "src/view/events-v2/default/component/offer.h"
#include "src/view/events-v2/default/helpteaser-overlay.h"
#include "src/view/genericlayer/overlay.h"
#include "src/view/featureLoader/registerFeatureLoaders.h"
#include "src/view/realprizewon/registerRealPrizeScreens.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/league/components/notification.h"
#include "src/view/ingamenotification/notificationLayer.h"
#include "src/view/boostershop/manager.h"
#include "src/view/purchased-layer/overlay.h"
#include "src/view/shop/overlay.h"
#include "src/view/settings/registerShellScreens.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/components/registerLobbyTeasers.h"
#include "src/view/scenes/lobby/realmoneyinfo.h"
#include "src/view/eventsystem/are-you-a-big-winner/BiggestWinOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/teasers/CalendarTeasers.h"
#include "src/view/events-v2/default/registerDefaultEventScreens.h"
#include "src/view/events-v2/registerSlotFeatureTeasers.h"
#include "src/view/events-v2/slot-release/helpteaser-overlay.h"
#include "src/view/events-v2/derby/helpteaser-overlay.h"
#include "src/view/events-v2/gold-rush/helpteaser-overlay.h"
#include "src/view/events-v2/rivozadiravi2-derby/helpteaser-overlay.h"
#include "src/view/events-v2/rivozadiravi2/GameViewTeaserClass.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/event-display.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/win-overlay.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/event-display.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/win-ladder-overlay.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/event-display.h"
#include "src/view/events-v2/spincup/spinCupRounds.h"
#include "src/view/events-v2/slot-race/lobby-select-layer.h"
#include "src/view/events-v2/slot-race/slotraceManager.h"
#include "src/view/events-v2/derby/derby-service.h"
#include "src/view/events-v2/gold-rush/gold-rush-service.h"
#include "src/view/events-v2/gold-rush/resume-game-layer.h"
#include "src/view/events-v2/gold-rush/top-frame-layer.h"
#include "src/view/events-v2/derby/lobby-select-layer.h"
#include "src/view/events-v2/derby/notification.h"
#include "src/view/events-v2/derby/top-frame-layer.h"
#include "src/view/events-v2/rivozadiravi2-pacman/helpteaser-overlay.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/event-display.h"
#include "src/view/events-v2/registerMainBarTeasers.h"
#include "src/view/boardgame/registerBoardgameScreens.h"
#include "src/view/bonusbazar/registerBonusBazarScreens.h"
#include "src/view/events-v2/elevator-action/registerElevatorScreens.h"
#include "src/view/ftue/notification.h"
#include "src/view/ftue/overlays/overlay.h"
#include "src/view/events-v2/golden-hour/registerGoldenHourScreens.h"
#include "src/view/events-v2/golden-hour/winner-notification.h"
#include "src/view/revarevs-treasure/overlay.h"
#include "src/view/events-v2/bank-vault/GameListTeaserClass.h"
#include "src/view/events-v2/bank-vault/components/liveShowNotification.h"
#include "src/view/events-v2/bank-vault/vaultOverlay.h"
#include "src/view/ftue/overlays/unpackingLayerOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/GameViewTeaserClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/WinterViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarWelcomeLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarInfoLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar/ClassicViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/donation/DonationTeasers.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventLobbyTeaser.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventPage.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventProgress.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"
#include "src/view/events-v2/deal-or-no-deal/GameViewTeaserClass.h"
#include "src/view/events-v2/deal-or-no-deal/caseNotifications.h"
#include "src/view/events-v2/biggest-winner/registerBigWinnerScreens.h"
#include "src/view/eventsystem/registerLegacyEventViews.h"
#include "src/view/eventsystem/thermometer/registerTeasers.h"
#include "src/view/eventsystem/thermometer/views/overview.h"
#include "src/view/eventsystem/generic/infoteaser.h"
#include "src/view/eventsystem/generic/superteaser.h"
#include "src/view/eventsystem/boardgame-treasurehunt/registerLegacyTeasers.h"
#include "src/view/eventsystem/zado2vizov-v2/registerLegacyTeasers.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/events-v2/deal-or-no-deal/registerBriefcaseScreens.h"
#include "src/view/eventsystem/vivudadar/infoteaser.h"
#include "src/view/eventsystem/vivudadar/overlay.h"
#include "src/view/easter/win.h"
#include "src/view/events-v2/bingo/GameViewTeaserClass.h"
#include "src/view/events-v2/bingo/overlay.h"
#include "src/view/events-v2/bingo-xmas18/helpteaser-overlay.h"
#include "src/view/scrapbook/scrapbookScreens.h"
#include "src/view/events-v2/registerSlotFeatureTeasers.h"
#include "src/view/events-v2/spinrewards/registerSpinRewardsScreens.h"
#include "src/view/riskyBar/registerRiskyBarScreens.h"
#include "src/view/eventsystem/risky-bar/superteaser.h"
#include "src/view/eventsystem/vivudadar/superteaser.h"
#include "src/view/eventsystem/are-you-a-big-winner/superteaser.h"
#include "src/view/jackpot-journey/layers/map-selection.h"
#include "src/view/jackpotwheel/bet-overlay.h"
#include "src/view/jackpotwheel/overlay.h"
#include "src/view/jackpotwheel/info-overlay.h"
#include "src/view/match3/overlay.h"
#include "src/view/magiccards/overlay.h"
#include "src/view/jackpot-v2/info.h"
#include "src/view/jackpot-v2/win-overlay.h"
#include "src/view/jackpot/info.h"
#include "src/view/magic-bonus-wheel/overlay.h"
#include "src/view/multiwheel/overlay.h"
#include "src/view/insurance/insuranceManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "src/view/league/registerLeagueScreens.h"
#include "src/view/levelup/registerLevelUpScreens.h"
#include "src/view/welcome-flow/stepScreens.h"
#include "src/view/loyalty/registerLoyaltyScreens.h"
#include "src/view/profile/components/achievementNotification.h"
#include "src/view/profile/overlay.h"
#include "src/view/debug/offers.h"
#include "src/view/cakeday/overlay.h"
#include "src/view/roadtovegas/splash.h"
#include "src/view/roadtovegasv2/screens.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/overlays/notices.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/GameViewTeaserClass.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/winOverlays.h"
#include "src/view/premiumshop/manager.h"
#include "src/manager/riskyBarManager.h"
#include "src/view/scenes/lobby/LobbyItemRegistry.h"
#include "src/view/scenes/splash/splash.h"
#include "src/view/ui/customEffects.h"
#include "src/view/ui/customEffects.h"
#include "src/view/ui/welcome_messageBox.h"
#include "src/view/weblayer/webLayer.h"
#include "src/vuzidiMain.h"
#include "utils/snapshotHelper.h"

// The instance that init()'s timer callbacks go through. They capture nothing and name this global
// instead, so they hold no pointer of their own, and the sizes they read are written here
// whichever object init() was called on.
engine::Global<InitAppEnvironment> initAppEnvironment;

namespace {

// Counted from the moment init() schedules it, which is after the first hide, not from the app's
// start.
constexpr std::int64_t kSecondSystemBarsHideMs = 500;
// The real screen size is therefore not known while init() runs. With 10 against 500 this timer
// falls due well before the second hiding of the bars, although it is scheduled after it.
constexpr std::int64_t kRealSizeDelayMs = 10;

// The world-event teaser sits in the lobby's library; it reads the running
// calendar through these.
dbc::WorldEventTeaserSource worldEventTeaserSource() {
    // The functions in this source ask for the running calendar at the time of the call and keep
    // no pointer to it. That lets the teaser be registered before a calendar runs, and a calendar
    // that ends or changes later is picked up on the next call.
    dbc::WorldEventTeaserSource source;
    source.worldEvent = [] {
        const auto* calendar = dbc::runningCalendar();
        // With no calendar running the teaser gets a JSON null, not an empty object, so a reader
        // has to test for null before it looks up fields.
        return calendar ? calendar->getWorldEventData() : nlohmann::json();
    };
    // This one works only on the event it is given and needs no running calendar, so a caller may
    // pass an event it fetched earlier through worldEvent.
    source.collectable = [](const nlohmann::json& event) { return dbc::worldevent::collectableMilestone(event); };
    source.themeFont = [] {
        const auto* calendar = dbc::runningCalendar();
        return calendar ? calendar->getThemeFont() : std::string();
    };
    return source;
}

dbc::DonationTeaserSource donationTeaserSource() {
    // Same pattern as the world-event source: the calendar is looked up anew in each function, and
    // each has a fallback for the time when none is running. Keep that test in any function added
    // here, because the teasers are registered before the calendars are.
    dbc::DonationTeaserSource source;
    source.donator = [](const std::string& kind) {
        const auto* calendar = dbc::runningCalendar();
        // The kind is handed to the calendar unchanged. A null result here can mean that no
        // calendar is running, so it does not prove that the kind is unknown.
        return calendar ? calendar->getDonator(kind) : nlohmann::json();
    };
    source.total = [] {
        const auto* calendar = dbc::runningCalendar();
        // The fallback is written 0.0 and not 0 to keep the amount a floating-point number. A
        // reader cannot tell "nothing donated" from "no calendar running" by this value alone.
        return calendar ? calendar->getDonationAmount() : 0.0;
    };
    source.themeFont = [] {
        const auto* calendar = dbc::runningCalendar();
        return calendar ? calendar->getThemeFont() : std::string();
    };
    // themeFolder() is a free function and not a member of the calendar, so the running calendar
    // is tested first only to decide whether to ask at all. Without the test the folder would be
    // asked for with no calendar behind it.
    source.themeFolder = [] { return dbc::runningCalendar() ? dbc::themeFolder() : std::string(); };
    return source;
}

// The calendar's info layer shows the shop's event offers through the
// offer block, which lives in the shop's library.
void linkCalendarOffers() {
    // The link is held by reference, so the assignments below change the shared one. Taking it by
    // value would fill a local copy and leave the info layer without its offers.
    auto& link = dbc::offerBlockLink();
    // Only a yes or no crosses the link; the shop item itself stays on the shop's side. The shop
    // is asked at the time of the call, so the answer follows whatever items it holds then.
    link.knows = [](const std::string& slug) { return shopManager->getEventShopItemBySlug(slug) != nullptr; };
    link.fill = [](const dbc::OfferFields& fields, const nlohmann::json& params) {
        // A new block is made for each fill, so two offers shown side by side do not share state.
        // The link keeps no reference to it: ownership passes to the caller with the returned
        // pointer. It goes back as a Destroyable, which is enough to hold the block and end it
        // without knowing the shop's type. The cast shares the same ownership count, so no second
        // owner group arises.
        auto block = std::make_shared<EventOfferBlock>();
        block->init({.view = fields.view, .amount = fields.amount, .chipIcon = fields.chipIcon, .extras = fields.extras,
                     .extrasWidth = fields.extrasWidth, .button = fields.button},
                    params);
        return std::static_pointer_cast<Destroyable>(block);
    };
}

bool onAndroidDevice() {
    // A simulator can report "android" as its platform, hence the second test. The answer gates
    // three things: the delayed second hiding of the system bars, the reading of the real screen
    // size, and the request for the advertising id.
    const auto& device = engine::runtime().device();
    return device.platform == "android" && !device.isSimulator();
}

// The screen frame's calls into owners it may not link against: the
// service calls, the shop and the welcome box.
void linkScreenFrame() {
    // These are assigned after the overlays are registered, near the end of the "uiManager" step.
    // The functions capture nothing and reach their manager when called, which is why openShop may
    // be set here although the "shopManager" step comes later in the table. The request passes
    // only a path, with the other arguments empty, and hands nothing back to the frame.
    frameLinks->request = [](const std::string& path) {
        apiManager->request(path, {}, {}, nlohmann::json::object());
    };
    frameLinks->openShop = [](const nlohmann::json& showStatus) { shopManager->openOverlay(showStatus); };
    frameLinks->showWelcomeMessage = [](const nlohmann::json& params) { welcomeMessageBox->show(params); };
}

// The shop data loads its products through the store back ends, which sit
// above the service layer.
void linkStore() {
    // Runs in the "shopManager" step, after the shop manager and the store helper. Until then
    // storeLinks has not been filled from here, so a purchase or price lookup through it belongs
    // after that step.
    storeLinks->loadProducts = [](const std::vector<std::string>& ids) { storeManager->loadAdditionalProducts(ids); };
    storeLinks->loadProductsThen = [](const std::vector<std::string>& ids, std::function<void()> then) {
        // The callback arrives by value and is moved on, so this function keeps no copy; whether
        // and when it runs is up to the store manager.
        storeManager->loadAdditionalProducts(ids, std::move(then));
    };
    storeLinks->productPrice = [](const std::string& id) { return storeManager->getProductPrice(id); };
    storeLinks->purchase = [](const std::string& id, const std::string& cartId, PurchaseCallback done) {
        // The three purchase links differ only in what they put into the same call: product id,
        // optional backend id, optional cart id, a flag and the callback. This one has a cart id
        // and no backend id. The absent id is passed as nullopt and not as an empty string, so the
        // store manager can tell "none" from "given but empty".
        storeManager->purchase(id, std::nullopt, cartId, false, std::move(done));
    };
    storeLinks->purchaseOwnLayer = [](const std::string& id, const std::string& backendId, PurchaseCallback done) {
        // Backend id instead of cart id, and the only one of the three that passes true for the
        // flag. Swapping the second and third arguments would still compile, since both take an
        // optional text, but would send the backend id as a cart id.
        storeManager->purchase(id, backendId, std::nullopt, true, std::move(done));
    };
    storeLinks->productPriceRaw = [](const std::string& id) { return storeManager->getProductPriceRaw(id); };
    storeLinks->purchaseItem = [](const std::string& id, const std::string& backendId, PurchaseCallback done) {
        // The same arguments as purchaseOwnLayer except for the flag, which is false here. Keep
        // the two in step when the call's parameters change.
        storeManager->purchase(id, backendId, std::nullopt, false, std::move(done));
    };
}

}  // namespace

InitAppEnvironment::InitAppEnvironment() = default;

// The advertising-id listener goes with the runtime's reset.
InitAppEnvironment::~InitAppEnvironment() = default;

// init() does not call this, so an advertising id reaches the data manager only if load() has been
// called as well. It should come before init(), because createGlobals() ends with the request for
// the id on an Android device and an event sent before the listener exists would go unheard.
void InitAppEnvironment::load() {
    // A repeated call must not add a second listener, or one event would store the id twice. The
    // guard is the listener handle itself and is independent of init()'s own flag.
    if (advertisingListener_) return;
    advertisingListener_ =
        engine::runtime().events().addEventListener("onAdvertisingIdSet", [](const engine::NamedEvent& event) {
            // The payload comes from outside this class, so its type is checked before
            // get<std::string>(), which throws on a JSON value that is not a string. A number or a
            // null therefore ends in the warning, and the id stored earlier stays as it was.
            const auto& message = engine::json::field(event.fields, "msg");
            if (message.is_string()) {
                dataManager->setAdvertisingId(message.get<std::string>());
            } else {
                engine::log::once(engine::log::Level::Warn, "adid-msg", "advertising id event without a text msg");
            }
        });
}

// The order below matters: process switches and the random seed first, then the links, then the
// managers, then the calls that use those managers, and the event handlers last. A setting that a
// step reads, such as serverOverride, has to be in place before this is called.
void InitAppEnvironment::init(SystemEventCallback systemEventCallback) {
    // A second call changes nothing and its callback is dropped with the parameter; the callback
    // from the first call stays in use.
    if (initialised_) {
        engine::log::warn("the app environment is made once");
        return;
    }
    // Set before the work and not after it, so a call to init() from within one of the steps is
    // turned away too. It also means that a start which broke off through an exception cannot be
    // repeated on this object.
    initialised_ = true;
    auto& rt = engine::runtime();
    const auto& device = rt.device();
    if (device.platform == "ios") rt.systemUi().record("audioMix:ambient");
    // Unbuffered output appears as it is written, so the last lines before a crash are not lost in
    // a buffer. With _IONBF the null buffer and the size 0 are not used.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    rt.systemUi().record("stdout:unbuffered");
    // Seeded before the links and managers are made, so whatever draws from this generator while
    // starting up already gets this run's sequence. Two runs that start at the same device time
    // get the same numbers.
    rt.random().seed(static_cast<std::uint64_t>(rt.deviceTime()));

    // The links go in before the first manager is made, so a manager that uses one of them while
    // it starts finds it filled. Moving these calls below createGlobals() would take that away.
    wireLoginLinks();
    linkEventAssetCheck();
    linkStandInServices();
    createGlobals();

    // Has to follow createGlobals(), which holds the "deviceConfig" step this call relies on. It
    // runs on every platform; only the repeat below is limited to Android devices.
    hideSystemBars();
    if (onAndroidDevice()) {
        rt.performWithDelay(kSecondSystemBarsHideMs, [](const engine::TimerEvent&) {
            initAppEnvironment->hideSystemBars();
        });
        // Until this fires, and for good on other platforms and on simulators, androidRealWidth
        // and androidRealHeight keep the values they had before. Code that runs during init() must
        // not count on them.
        rt.performWithDelay(kRealSizeDelayMs, [](const engine::TimerEvent&) {
            auto [w, h] = nativeLibs->getDeviceSize();
            initAppEnvironment->androidRealWidth = w;
            initAppEnvironment->androidRealHeight = h;
        });
    }
    // Not part of the step table, but it still has to come after it: its switches are read from
    // the data manager, which is set up by the "dataManager" step.
    soundManager.get();  // channels 1 to 32 at volume 0.8; reads its switches from dataManager
    // Added by hand because only the table's loop records names by itself. After a full start this
    // is the last entry in created_.
    created_.push_back("soundManager");

    // The handlers start when the managers are in place, so a key, an error or a system event that
    // arrives through them meets a finished environment. The callback is moved into the last of
    // the three and must not be used here afterwards.
    keyHandler->init();
    errorHandler->init();
    systemEventHandler->init(std::move(systemEventCallback));
}

void InitAppEnvironment::hideSystemBars() { deviceConfig->hideSystemStatusBarUI(); }

// Called from init() alone, after its guard, so the table is built and run once per object. A
// step's name is only a label for created_ and need not match what it touches: "fontManager" makes
// FNT and "tutorialManager" calls linkTutorial(). A new manager belongs after the steps whose
// results it reads, and steps that must also start something call init() instead of get().
void InitAppEnvironment::createGlobals() {
    // The binding parts of this order: the layout manager reads the asset
    // manager's image suffix, the content-delivery manager reads the build
    // settings' fallback address and the server time, and the build
    // settings exist before the casino shell's managers.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"brazeManager", [] { brazeManager.get(); }},
        {"assetManager", [] { assetManager.get(); }},
        {"TWEEN", [] { TWEEN.get(); }},
        {"fontManager", [] { FNT.get(); }},
        {"deviceConfig", [] { deviceConfig.get(); }},
        {"layoutManager", [] { layoutManager.get(); }},
        {"gameManager", [] { gameManager.get(); }},
        {"webLayer", [] { webLayer.get(); }},
        {"seasonEventManager", [] { seasonEventManager.get(); }},
        {"dataManager", [] { dataManager->init(); }},
        {"preInstallVersionManager", [] { preInstallVersionManager.get(); }},
        {"nativeLibs", [] { nativeLibs.get(); }},
        {"nativeUIController", [] { nativeUIController.get(); }},
        {"welcomeWheelManager", [] { welcomeWheelManager.get(); }},
        {"treasureCardManager", [] { treasureCardManager.get(); }},
        {"apiManager", [] { apiManager.get(); }},
        {"magicBonusManager", [] { magicBonusManager.get(); }},
        {"premiumShopManager", [] { premiumShopManager.get(); }},
        {"googleManager", [] { googleManager.get(); }},
        {"snapshot", [] { snapshot->cleanupFolder(); }},
        {"analyticsManager", [] { analyticsManager.get(); }},
        {"insuranceManager", [] { insuranceManager.get(); }},
        {"tutorialManager", [] { linkTutorial(); }},
        {"appConfig",
         [this] {
             // The build settings are filled first and the override is applied on top, so the
             // override has the last word. This is also the only step that captures this, because
             // serverOverride is a member of the environment.
             initAppSettings(appConfig->build);
             // An empty override skips useServer() entirely. One that is refused is logged and the
             // start carries on, so a mistyped address shows up as an error line and not as a
             // failed start.
             if (!serverOverride.empty() && !appConfig->useServer(serverOverride)) {
                 engine::log::error("not a usable server address: " + serverOverride);
             }
         }},
        // The casino shell's managers.
        {"apteligentManager", [] { apteligentManager.get(); }},
        {"firebaseManager", [] { firebaseManager->init(); }},
        {"magicCardManager", [] { magicCardManager.get(); }},
        {"achievementManager", [] { achievementManager.get(); }},
        {"particleManager", [] { particleManager.get(); }},
        {"eventManager", [] { eventManager.get(); }},
        {"cdnManager", [] { cdnManager.get(); }},
        {"persistantManager", [] { persistantManager.get(); }},
        {"connectionManager", [] { connectionManager.get(); }},
        {"inventoryManager", [] { inventoryManager.get(); }},
        {"journeyManager", [] { journeyManager.get(); }},
        // The collection follows the event list from the first one on.
        {"scrapbookEventManager", [] { scrapbookEventManager->init(); }},
        {"teaserManager", [] { teaserManager.get(); }},
        {"rewardManager", [] { rewardManager.get(); }},
        {"adManager", [] { adManager.get(); }},
        {"spinManager", [] { spinManager.get(); }},
        {"intercomManager", [] { intercomManager.get(); }},
        {"assetHdLoadManager", [] { assetHdLoadManager.get(); }},
        {"assetFeatureLoadManager", [] { assetFeatureLoadManager.get(); }},
        {"webViewManager", [] { webViewManager.get(); }},
        {"mobileToWebManager", [] { mobileToWebManager.get(); }},
        {"appSwitchManager", [] { appSwitchManager.get(); }},
        {"vkManager", [] { vkManager.get(); }},
        {"theBallManager", [] { theBallManager.get(); }},
        {"dataProtecionManager", [] { dataProtecionManager.get(); }},
        {"notificationManager", [] { notificationManager.get(); }},
        {"offerManager", [] { offerManager.get(); }},
        {"uiManager",
         [] {
             // This step fills several tables at once: overlays go into this registry, teasers
             // into teaserClasses or legacyTeasers, banners into bannerViews and lobby entries
             // into lobbyItemRegistry. A screen that needs more than one is passed them together.
             // The registry is taken by reference, since registering into a copy would be lost
             // when the step ends.
             auto& registry = uiManager->overlays();
             registerSplashOverlay(registry);
             registerFeatureLoaderOverlays(registry);
             registerAccountScreens(registry);
             registerShellScreens(registry);
             registerLobbyItems(*lobbyItemRegistry);
             registerRealMoneyInfoOverlay(registry);
             registerBiggestWinOverlay(registry);
             registerBookedRewardsOverlays(registry);
             registerRealPrizeScreens(registry);
             registerEventHelpOverlay(registry);
             registerGenericLayerOverlay(registry);
             registerDefaultEventScreens(registry, *teaserClasses);
             registerMainBarTeasers(*teaserClasses);
             registerSlotFeatureTeasers(registry, *teaserClasses);
             registerBankVaultTeasers(*teaserClasses);
             registerBoardgameScreens(registry, *teaserClasses);
             registerBonusBazarScreens(registry, *teaserClasses);
             registerElevatorScreens(registry, *teaserClasses);
             registerBriefcaseScreens(registry);
             registerBallDropScreens(registry);
             registerBallDropIntroLayer(registry, *legacyTeasers);
             registerEasterWinOverlay(registry);
             registerBigWinnerScreens(registry, *teaserClasses);
             registerLegacyEventViews(registry, *legacyTeasers);
             registerThermometerScreens(registry);
             registerThermometerTeasers(registry, *legacyTeasers);
             registerGenericLegacyTeasers(*legacyTeasers);
             registerLegacyInfoTeaser(registry, *legacyTeasers, "generic", LegacyInfoTeaser::kGeneric);
             registerBoardgameLegacyTeasers(*legacyTeasers);
             registerRoadToVegasLegacyTeasers(*legacyTeasers);
             registerBiggestWinSuperTeaser(*legacyTeasers);
             registerBallDropSuperTeaser(*legacyTeasers);
             registerRiskyBarSuperTeaser(*legacyTeasers);
             registerBingoScreens(registry);
             registerBingoHelpOverlays(registry);
             registerScrapbookScreens(registry);
             registerBriefcaseTeasers(*teaserClasses);
             registerBingoTeasers(*teaserClasses);
             dbc::registerCalendarTeasers(*teaserClasses);
             registerBriefcaseBanners(*bannerViews);
             registerBankVaultBanner(*bannerViews);
             installNotificationLayer();
             registerLeagueBanner(*bannerViews);
             registerSpinRewardsScreens(registry, *teaserClasses);
             registerRiskyBarScreens(registry);
             registerJackpotJourneyOverlays(registry);
             registerAdScreens(registry);
             registerLobbyTeasers(*teaserClasses);
             registerCalendarTeasers(*teaserClasses);
             registerSlotReleaseHelpOverlay(registry);
             registerDerbyHelpOverlay(registry);
             registerDerbyEventHelpOverlays(registry);
             registerGoldRushHelpOverlay(registry);
             registerCompetitionTeasers(*teaserClasses);
             // The derby, slot race and Pac-Man displays are added to one shared table,
             // scenarioDisplays(). The spin cup's display is registered with the overlay registry
             // instead, so look there when it is missing.
             registerDerbyEventDisplay(competition::scenarioDisplays());
             registerDerbyWinOverlay(registry);
             registerSlotRaceDisplay(competition::scenarioDisplays());
             registerSlotRaceWinLadderOverlay(registry);
             registerSpinCupDisplay(registry);
             linkSpinCupManager();
             linkSlotRaceManager();
             linkDerbyService();
             linkGoldRushService();
             channelrace::gold::registerGoldRushLayers(registry);
             channelrace::gold::registerGoldRushTopFrame();
             channelrace::horse::registerDerbyRaceLayers(registry);
             channelrace::horse::registerDerbyTopFrame();
             channelrace::horse::registerDerbyBanner(*bannerViews);
             channelrace::slot::registerSlotRaceLayers(registry);
             registerPacManHelpOverlay(registry);
             registerPacManDisplays(competition::scenarioDisplays());
             registerShopOverlay(registry);
             registerPiggyBankOverlays(registry);
             registerShopTombolaScreens(registry);
             registerDailyChallengesOverlays(registry);
             registerPremiumShopOverlay(registry);
             registerMobileToWebOverlays(registry);
             registerInsuranceOverlays(registry);
             registerInsuranceBanner(*bannerViews);
             registerFtueScreens(registry);
             registerRevarevsTreasureScreens(registry);
             registerGoldenHourScreens(registry, *teaserClasses);
             registerBankVaultScreens(registry);
             // The vault's event help layer is the default one: its close
             // button already stands 30 in, as the vault's does.
             registry.add(VaultOverlay::kHelpTeaserModule, [] { return std::make_shared<HelpTeaserOverlay>(); });
             registerTreasureCardLayers(registry);
             registerFtueBanner(*bannerViews);
             registerPJPWinNotification(*bannerViews);
             registerGoldenHourWinnerNotification(*bannerViews);
             registerPurchasedLayers(registry);
             registerBetSizeOverlays(registry);
             registerJackpotBetOverlays(registry);
             registerJackpotWheelOverlay(registry);
             registerJackpotInfoOverlay(registry);
             registerJackpotWinOverlay(registry);
             registerJackpotActivationLayer(registry);
             registerLegacyJackpotLayers(registry);
             registerMagicBonusWheelOverlay(registry);
             registerMultiWheelOverlay(registry);
             registerLoyaltyOverlays(registry);
             registerProfileOverlays(registry);
             registerAchievementBanner(*bannerViews);
             // A store binary carries no testers' screens.
             if constexpr (!isReleaseBuildKind(GLIMMORA_BUILD_KIND)) registerOfferScreens(registry);
             registerWelcomeFlowScreens(registry);
             registerCakeDayOverlay(registry);
             registerMatch3Overlays(registry);
             registerMagicCardsOverlay(registry);
             registerRoadToVegasOverlays(registry);
             registerRoadToVegasV2Overlays(registry);
             registerLevelUpOverlays(registry);
             registerLeagueScreens(registry);
             registerPersonalJackpotOverlays(registry);
             registerPJPLeaderboardOverlays(registry);
             registerPJPLeaderboardTeasers(*teaserClasses);
             dbc::registerWorldEventOverlays(registry);
             // The source is built now, but its functions first ask for a calendar when the teaser
             // uses them. That matters because the calendars are registered only in the later
             // "shopManager" step; reading the event data at this point would find none of them.
             dbc::registerWorldEventTeaser(*teaserClasses, worldEventTeaserSource());
             dbc::registerDonationTeasers(*teaserClasses, donationTeaserSource());
             dbc::registerCalendarOverlay(registry);
             dbc::registerXmas19Overlay(registry);
             dbc::registerCalendarWelcomeLayers(registry);
             dbc::registerCalendarInfoLayer(registry);
             linkCalendarOffers();
             dbc::registerClassicOverlay(registry);
             linkScreenFrame();
             // Kept at the end of the step, so the overlay registry already holds the screens
             // added above when the game launch is linked to it and to the scene registry.
             linkGameLaunch(engine::scenes().registry(), registry);
         }},
        {"appsflyerManager", [] { appsflyerManager->trackAppStarted(); }},
        {"googleAnalyticsManager", [] { googleAnalyticsManager.get(); }},
        {"localizationManager", [] { localizationManager.get(); }},
        {"themeManager", [] { themeManager.get(); }},
        {"vuzidi", [] { vuzidi.get(); }},
        // The rest of the environment's own list.
        {"CustomEffects", [] { CustomEffects.get(); }},
        {"stateChangeManager", [] { stateChangeManager->init(); }},
        {"roadToVegasManager", [] { roadToVegasManager.get(); }},
        {"jackpotJourneyManager", [] { jackpotJourneyManager.get(); }},
        {"splitTestManager", [] { splitTestManager.get(); }},
        {"shopManager",
         [] {
             // The shop manager and the store helper are made before the links that lead to or
             // from them. By this step the overlays have been registered as well, so a feature
             // linked here can already find its screens.
             shopManager.get();
             storeHelper.get();
             linkStore();
             linkLoyalty();
             linkLeague();
             linkPiggyBank();
             linkRoadToVegas();
             linkMultiWheel();
             linkInsurance();
             // The three calendars come after their overlays, welcome layers and info layer, which
             // the "uiManager" step registers. Were a calendar to run before that step, it would
             // have no screens to open.
             dbc::registerSpring20();
             dbc::registerXmas19();
             dbc::registerClassic();
         }},
        {"riskyBarManager", [] { riskyBarManager.get(); }},
        {"jackpotWheelManager", [] { jackpotWheelManager.get(); }},
        {"PJPManager", [] { PJPManager.get(); }},
        {"appStarted", [] { appsflyerManager->trackAppStarted(); }},
        {"realVuzidiManager", [] { realVuzidiManager.get(); }},
        {"offerParserManager",
         [] {
             // The parser is made first and the offer links follow in the same step, so created_
             // names it only when both are done.
             offerParserManager.get();
             linkOffers();
         }},
    };
    // The entries are bound by reference, which avoids copying a std::function for each step.
    for (const auto& [name, make] : steps) {
        make();
        // Recorded only after the step has returned. If a step throws, its name is missing, the
        // later steps do not run, and the last entry in created_ is the step that finished just
        // before it.
        created_.push_back(name);
    }
    // Asked for once the steps are through, so the data manager is ready to take the id. The
    // call's direct result is dropped on purpose: the id is stored by load()'s listener when
    // "onAdvertisingIdSet" arrives.
    if (onAndroidDevice()) (void)engine::platform::nativePlugin().getIdentifierForAdvertising();
}
