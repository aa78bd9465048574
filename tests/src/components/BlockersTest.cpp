// The wait blocker, the bad-connection notice, message windows, the banner
// gate, the special screens and the fonts.
#include <gtest/gtest.h>

#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/localizationManager.h"
#include "src/manager/magicCardManager.h"
#include "src/manager/themeManager.h"
#include "tests/support/TutorialStandIn.h"
#include "src/manager/uimanager/BannerHooks.h"
#include "src/manager/uimanager/SplashHooks.h"
#include "src/view/ui/generic_message.h"
#include "tests/src/components/ComponentsTest.h"
#include "utils/kit/NumberKit.h"

using engine::runtime;
using nlohmann::json;

namespace {

class BlockersTest : public ComponentsTest {
protected:
    // A fixed device time gives each test the same starting point whatever the machine's clock
    // says.
    void SetUp() override {
        ComponentsTest::SetUp();
        runtime().setDeviceTime(1'700'000'000);
    }
};

// --- Wait blocker ---------------------------------------------------------------

TEST_F(BlockersTest, TheWaitBlockerIsUnseenForFiftyMsAndCoversAboveTheScenes) {
    uiManager->showWaitBlocker();
    auto blocker = uiManager->waitBlocker();
    ASSERT_TRUE(blocker);
    // The blocker sits on the top layer, above the scenes, yet leaves the count of shown layers at
    // 0.
    EXPECT_EQ(blocker->parent(), engine::stage().topLayer().get());
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 0) << "not a shown layer";
    // The reveal is due at 50 ms. One check falls just before it, the other at 69 ms, which leaves
    // room for a frame to come round.
    runtime().advance(49);
    EXPECT_EQ(blocker->alpha(), 0);
    runtime().advance(20);
    EXPECT_EQ(blocker->alpha(), 1);
    // It swallows touches: a tap at the centre reaches it, not what lies below.
    bool below = false;
    // Covers the whole 320 by 568 area in the scene layer, so a tap at its centre would hit it if
    // the blocker let touches through. The tap still counts as handled, because the blocker takes
    // it.
    auto under = engine::Rect::create(engine::stage().sceneLayer().get(), 160, 284, 320, 568);
    under->addTapListener([&](const engine::TapEvent&) { return below = true; });
    EXPECT_TRUE(engine::input::tap(*under));
    EXPECT_FALSE(below);
}

TEST_F(BlockersTest, ASecondShowKeepsOneBlockerThatGoesSevenSecondsAfterTheFirst) {
    uiManager->showWaitBlocker();
    auto first = uiManager->waitBlocker();
    runtime().advance(5000);
    // Comes at 5000 ms and must neither add a blocker nor restart the wait. The blocker is still
    // there at 6999 ms and gone at 7000; a restarted wait would have kept it until 12000.
    uiManager->showWaitBlocker();
    EXPECT_EQ(uiManager->waitBlocker(), first);
    EXPECT_EQ(engine::stage().topLayer()->numChildren(), 1u);
    runtime().advance(1999);
    EXPECT_TRUE(uiManager->isWaitBlockerShown());
    runtime().advance(1);
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    EXPECT_TRUE(first->isRemoved());
}

TEST_F(BlockersTest, ABlockerHiddenWithinFiftyMsIsNeverSeen) {
    double maxAlpha = 0;
    uiManager->showWaitBlocker();
    auto blocker = uiManager->waitBlocker();
    // Looks at the alpha on every frame, so even a single visible frame would be caught and not
    // just the state at the end. The blocker is held by the test and can still be read after its
    // removal.
    auto sample = runtime().addFrameListener([&](const engine::FrameEvent&) {
        maxAlpha = std::max(maxAlpha, blocker->alpha());
    });
    runtime().advance(30);
    uiManager->hideWaitBlocker();
    // Runs far past the 50 ms mark: a reveal left pending by the hide would show here.
    runtime().advance(500);
    runtime().removeFrameListener(sample);
    EXPECT_EQ(maxAlpha, 0);
    EXPECT_TRUE(blocker->isRemoved());
    uiManager->hideWaitBlocker();  // nothing shown: nothing happens
    // Counts the calls to hide, including the one that found nothing to hide.
    EXPECT_EQ(uiManager->waitBlockersHidden, 2);
}

TEST_F(BlockersTest, EachSpinnerTurnRaisesTheBlockerAboveLaterScreens) {
    // The flag turns off the automatic close, so the blocker can outlast the 7 s limit checked at
    // the end.
    uiManager->showWaitBlocker(true);
    // Added after the blocker and therefore above it at first. Once the spinner has made a turn,
    // within 1020 ms, the blocker is the last child again.
    auto later = engine::Group::create(engine::stage().topLayer().get());
    EXPECT_EQ(engine::stage().topLayer()->children().back(), later);
    runtime().advance(1020);
    EXPECT_EQ(engine::stage().topLayer()->children().back(), uiManager->waitBlocker());
    runtime().advance(10000);
    EXPECT_TRUE(uiManager->isWaitBlockerShown()) << "noAutoClose keeps it";
}

// --- Bad-connection notice -------------------------------------------------------------

TEST_F(BlockersTest, TheBadConnectionNoticeShowsOncePerTwentyServerSeconds) {
    // Holds every distinct notice seen. Since the list keeps them alive, a new notice can't get
    // the address of an old one, and comparing pointers is enough to tell them apart.
    std::vector<std::shared_ptr<engine::Group>> shown;
    auto note = [&] {
        uiManager->showBadConnectionLayer();
        auto notice = uiManager->badConnectionLayer();
        if (notice && (shown.empty() || shown.back() != notice)) shown.push_back(notice);
    };
    note();  // server time 0
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(texts(shown[0]), std::vector<std::string>{"|general.bad_internet|"});
    EXPECT_FALSE(shown[0]->hasTapListeners()) << "it does not block touches";
    runtime().advance(4000);
    EXPECT_EQ(shown[0]->alpha(), 1);
    runtime().advance(1500);
    EXPECT_TRUE(shown[0]->isRemoved()) << "gone 5500 ms after it came";
    // The first notice has left the screen, so at 10 s it is the twenty-second guard that refuses.
    // At 25 s the guard has run out and a second notice appears.
    runtime().advance(4500);  // 10 s
    note();
    EXPECT_EQ(shown.size(), 1u);
    runtime().advance(15000);  // 25 s
    note();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(uiManager->badConnectionNotices, 3) << "every call counts";
}

TEST_F(BlockersTest, ANoticeStillOnScreenRefusesTheNext) {
    uiManager->showBadConnectionLayer();
    auto first = uiManager->badConnectionLayer();
    // Moves the server time without advancing the runtime. The first notice thus stays on screen
    // and is the one reason left to refuse the second.
    dataManager->setServerTime(json(runtime().deviceTime() + 100));  // the guard has passed
    uiManager->showBadConnectionLayer();
    EXPECT_EQ(uiManager->badConnectionLayer(), first);
    EXPECT_EQ(engine::stage().topLayer()->numChildren(), 1u);
}

// --- Message windows --------------------------------------------------------------------

TEST_F(BlockersTest, TheMaintenanceMessageIsACountedLayerWhoseButtonRepeats) {
    int repeats = 0;
    uiManager->showMessageLayer({.type = "message",
                                 .title = kit::S_("connection.con_maintenance"),
                                 .desc = kit::S_("connection.con_maintenance_desc"),
                                 .button = kit::S_("connection.bt_try_again"),
                                 .onButton = [&] { ++repeats; },
                                 .onClose = {}});
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 1);
    EXPECT_TRUE(uiManager->isAnyOverlayShown());
    auto window = uiManager->newestMessage();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getView()->parent(), engine::stage().topLayer().get());
    // The order is title, description, button, close button. The bars around the keys are how an
    // untranslated text appears here.
    EXPECT_EQ(texts(window->getView()),
              (std::vector<std::string>{"|connection.con_maintenance|", "|connection.con_maintenance_desc|",
                                        "|connection.bt_try_again|", "X"}));
    runtime().advance(300);
    // A press runs the callback once and also closes the window: it leaves the layer count, the
    // stage and `messageLayers`. With no window left, `pressMessageButton` returns false.
    ASSERT_TRUE(engine::input::tap(*window->getButton()));
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 0);
    EXPECT_TRUE(window->getView()->isRemoved());
    EXPECT_TRUE(uiManager->messageLayers.empty());
    EXPECT_FALSE(uiManager->pressMessageButton());
}

TEST_F(BlockersTest, TheCloseButtonRunsOnCloseAndAButtonMayOpenTheNextWindow) {
    std::vector<std::string> calls;
    uiManager->showMessageLayer({.type = "message",
                                 .title = "first",
                                 .onButton = [&] {
                                     // Opens the next window from inside the first one's callback.
                                     // The first must go without taking the new one with it, so
                                     // exactly one layer, titled "second", may remain.
                                     calls.push_back("button");
                                     uiManager->showMessageLayer({.type = "message", .title = "second",
                                                                  .onClose = [&] { calls.push_back("close"); }});
                                 }});
    ASSERT_TRUE(uiManager->pressMessageButton());
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 1);
    ASSERT_EQ(uiManager->messageLayers.size(), 1u);
    EXPECT_EQ(uiManager->messageLayers[0].title, "second");
    // Closing runs `onClose` and not the button's callback; the first window, which went by its
    // button, adds no "close".
    uiManager->newestMessage()->pressClose();
    EXPECT_EQ(calls, (std::vector<std::string>{"button", "close"}));
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 0);
}

TEST_F(BlockersTest, AnEmbeddedWindowIsNotCountedAndStaysWhenItsOwnerSaysSo) {
    int buttons = 0;
    // With `autoClose` off a press leaves the window open, so it can be pressed twice. With
    // `selfDestroy` off even the close button leaves the view in place, for the owner to remove.
    auto window = uiManager->createMessageLayerPlaneVersion(
        {.type = "content", .title = "t", .onButton = [&] { ++buttons; }, .autoClose = false, .selfDestroy = false});
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 0);
    EXPECT_EQ(window->getView()->parent(), nullptr) << "the owner inserts it";
    ASSERT_TRUE(window->getCloseButton());
    window->pressButton();
    window->pressButton();
    EXPECT_EQ(buttons, 2);
    EXPECT_TRUE(window->isOpen());
    window->pressClose();
    EXPECT_FALSE(window->getView()->isRemoved());
    // The manager keeps no record of an embedded window, so it finds no button to press.
    EXPECT_FALSE(uiManager->pressMessageButton());
}

TEST_F(BlockersTest, AContentWindowWithoutAButtonTaskShowsNoButtonAndRoomForItsContent) {
    // Its caller's controls stand in it: an OK that does nothing would be a dead end.
    auto bare = uiManager->createMessageLayerPlaneVersion(
        {.type = "content", .onClose = [] {}, .contentHeight = 190, .noDarkener = true, .autoClose = false,
         .selfDestroy = false});
    // Neither a label nor a task was given, so the button is left out. The close button is there
    // all the same.
    EXPECT_FALSE(bare->getButton());
    ASSERT_TRUE(bare->getCloseButton());
    // The bounds leave 1 unit of tolerance in width, so 349 is enough. In height, 190 of content
    // may take at most 130 of frame around it, which keeps the box under 320.
    const auto box = bare->getView()->contentBounds();
    EXPECT_GE(box.width(), 350 - 1) << "room for 320-wide rows with a margin";
    EXPECT_LT(box.height(), 190 + 130) << "no space kept for a button it does not show";
    // A label alone is enough to get a button, even without a task behind it.
    auto labelled = uiManager->createMessageLayerPlaneVersion({.type = "content", .button = "Go", .autoClose = false});
    EXPECT_TRUE(labelled->getButton());
}

TEST_F(BlockersTest, ACoinBonusWindowShowsItsAmount) {
    uiManager->showMessageLayer({.type = "coinbonus", .title = "Bonus", .amount = 25000});
    auto shown = texts(uiManager->newestMessage()->getView());
    // Compared through `formatNumber`, so the test follows the grouping of digits in use instead
    // of fixing one.
    EXPECT_NE(std::find(shown.begin(), shown.end(), kit::Utils::formatNumber(25000)), shown.end());
}

// --- Banner gate ------------------------------------------------------------------------

class FakeBanners : public BannerLayerHooks {
public:
    // Notes the slug and drops the callback. A banner that reaches this layer therefore never
    // reports its hiding, and whatever lands in a test's `hidden` list comes from the gate itself.
    void show(const notificationDataVO& record, std::function<void(const notificationDataVO&)>) override {
        shown.push_back(record.p_notificationSlug);
    }
    void forceHide() override { calls.push_back("forceHide"); }
    void onForceHideNotification() override { calls.push_back("forget"); }
    std::vector<std::string> shown, calls;
};

// Builds a record from the two fields the gate tests vary; the type is the same throughout.
notificationDataVO banner(const std::string& target, const std::string& slug) {
    notificationDataVO::Fields fields;
    fields.target = target;
    fields.slug = slug;
    fields.type = "info";
    return notificationDataVO::create(fields);
}

// On the test's clock: the first banner passes at 0 s, the second is refused at 30 s, a user
// banner passes at the same moment, and the third broadcast passes at 60 s, which is exactly the
// configured delay.
TEST_F(BlockersTest, BroadcastJackpotBannersAreThrottledByTheNotificationDelay) {
    FakeBanners layer;
    uiManager->setBannerLayer(&layer);
    dataManager->setConfig({{"config", {{"notification_delay", 60}}}});
    std::vector<std::string> hidden;
    // For a refused banner the gate calls this itself, so whoever waits for the banner to end is
    // not left waiting.
    auto onHide = [&](const notificationDataVO& r) { hidden.push_back(r.p_notificationSlug); };
    auto first = banner("broadcast", "jackpot");
    uiManager->showIngameNotification(&first, onHide);
    runtime().advance(30000);
    auto second = banner("broadcast", "jackpot");
    uiManager->showIngameNotification(&second, onHide);
    EXPECT_EQ(layer.shown, std::vector<std::string>{"jackpot"});
    EXPECT_EQ(hidden, std::vector<std::string>{"jackpot"}) << "the refused banner's callback ran at once";
    auto user = banner("user", "jackpot");
    uiManager->showIngameNotification(&user, onHide);
    EXPECT_EQ(layer.shown.size(), 2u) << "a user banner is never throttled";
    runtime().advance(30000);
    auto third = banner("broadcast", "fortune");
    uiManager->showIngameNotification(&third, onHide);
    EXPECT_EQ(layer.shown.back(), "fortune");
    // A null record is ignored altogether: nothing is shown and the callback doesn't run, so
    // `hidden` stays at one entry.
    uiManager->showIngameNotification(nullptr, onHide);
    EXPECT_EQ(hidden.size(), 1u);
    uiManager->forceHideIngameNotification();
    // Hiding comes first and forgetting second; the list keeps the order of the calls.
    EXPECT_EQ(layer.calls, (std::vector<std::string>{"forceHide", "forget"}));
    // The layer is a local object and the manager holds a plain pointer to it, so it is taken out
    // before the test ends.
    uiManager->setBannerLayer(nullptr);
}

TEST_F(BlockersTest, WithoutADelayEveryBroadcastBannerPasses) {
    FakeBanners layer;
    uiManager->setBannerLayer(&layer);
    // Three banners without any time between them; with no `notification_delay` configured, none
    // is held back.
    for (int i = 0; i < 3; ++i) {
        auto record = banner("broadcast", "jackpot");
        uiManager->showIngameNotification(&record);
    }
    EXPECT_EQ(layer.shown.size(), 3u);
    uiManager->setBannerLayer(nullptr);
}

// --- Level-up, real prize, scratch cards --------------------------------------------------

TEST_F(BlockersTest, ALevelUpWaitsBehindAnOverlayAndOpens3000MsAfterItCloses) {
    startInLobby();
    tutorialStandIn().active = true;
    uiManager->showOverlay("test.a");
    uiManager->showBigLevelUp({{"newLevel", 12}});
    // While "test.a" is open, the level-up waits in the queue under its overlay name.
    EXPECT_EQ(uiManager->queuedOverlayNames(), std::vector<std::string>{"src.view.levelup.overlay"});
    uiManager->hideOverlay();
    // The wait counts from the closing of the overlay: nothing at 2999 ms, the level-up screen at
    // 3000.
    runtime().advance(2999);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    runtime().advance(1);
    ASSERT_EQ(uiManager->getCurrentOverlayName(), "src.view.levelup.overlay");
    EXPECT_EQ(param("src.view.levelup.overlay")->data["newLevel"], 12);
    uiManager->hideOverlay();
    // The first event goes with the level-up and the second with its completion, which here
    // follows from hiding the screen.
    EXPECT_EQ(tutorialStandIn().userEvents,
              (std::vector<int>{TutorialLinks::EVENT_LEVELUP, TutorialLinks::EVENT_LEVELUP_COMPLETE}));
}

TEST_F(BlockersTest, AtTheMaximumLevelTheMaxLevelScreenGetsTheRewards) {
    startInLobby();
    // Both are needed for this case: the reached level equals `maxLevel`, and the feature flag for
    // the screen is on.
    dataManager->setConfig({{"config", {{"maxLevel", 300}, {"featureEnabled", {{"max-level-layer", true}}}}}});
    uiManager->showBigLevelUp({{"newLevel", 300},
                               {"cards", {{"newCards", {{{"type", "reward"}, {"slug", "premium"}}, {{"type", "chips"}}}}}}});
    ASSERT_EQ(uiManager->getCurrentOverlayName(), "src.view.levelup.overlayMaxLevel");
    // The new cards arrive as rewards with one change: a card of type "reward" takes its slug as
    // type, so {"reward", "premium"} becomes {"premium", "premium"}. The chips card passes through
    // unchanged.
    EXPECT_EQ(param("src.view.levelup.overlayMaxLevel")->data,
              json({{"rewards", {{{"type", "premium"}, {"slug", "premium"}}, {{"type", "chips"}}}}}));
}

TEST_F(BlockersTest, TheNewUserJourneyFlagPicksItsLevelUpScreen) {
    startInLobby();
    dataManager->setConfig({{"config", {{"featureEnabled", {{"new-user-journey", true}}}}}});
    // An empty record is enough: the flag alone decides on the screen, and no level has to be
    // given.
    uiManager->showBigLevelUp(json::object());
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "src.view.levelup.overlayNUJ");
}

TEST_F(BlockersTest, AChipPrizeOpensNothingAndAnyOtherPrizeOpensTheRealPrizeScreen) {
    startInLobby();
    // The return value says whether a screen was opened or queued. A chip prize gives false and
    // leaves the lobby as it was.
    EXPECT_FALSE(uiManager->checkAndOpenRealPrizeLayer({{"slug", "chips-1mio"}}, nullptr));
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    int closed = 0;
    EXPECT_TRUE(uiManager->checkAndOpenRealPrizeLayer({{"slug", "tablet"}}, {{"id", 4}}, [&] { ++closed; }));
    ASSERT_EQ(uiManager->getCurrentOverlayName(), "src.view.realprizewon.overlay");
    auto screen = param("src.view.realprizewon.overlay");
    // The prize and the additional data arrive side by side under their own keys, unchanged.
    EXPECT_EQ(screen->data, json({{"prizepot", {{"slug", "tablet"}}}, {"advData", {{"id", 4}}}}));
    // Calls the callback by hand, which leaves the screen itself open. The next prize therefore
    // still finds something shown and goes into the queue.
    screen->closeCallback();
    EXPECT_EQ(closed, 1);
    // Queued while something is shown.
    EXPECT_TRUE(uiManager->checkAndOpenRealPrizeLayer({{"slug", "phone"}}, nullptr, {}, true));
    EXPECT_EQ(uiManager->queuedOverlayNames(), std::vector<std::string>{"src.view.realprizewon.overlay"});
}

TEST_F(BlockersTest, ScratchCardsWithoutCardSetsOpenNothing) {
    startInLobby();
    // No card sets have been loaded in this test, so the request ends without an overlay.
    uiManager->showMagicCards(false);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
}

TEST_F(BlockersTest, TheJackpotScreenGetsAmountAndAchievement) {
    startInLobby();
    uiManager->showJackpot({{"amount", 5000}, {"achievementId", 7}, {"other", 1}}, true);
    ASSERT_EQ(uiManager->getCurrentOverlayName(), "src.view.jackpot-v2.win-overlay");
    // Passes on just the two named fields; the key "other" from the input must not reach the
    // screen.
    EXPECT_EQ(param("src.view.jackpot-v2.win-overlay")->data, json({{"amount", 5000}, {"achievementId", 7}}));
}

// --- Splash hooks ---------------------------------------------------------------------------

class SplashLike : public BaseOverlay, public SplashOverlayHooks {
public:
    // These overrides just record their calls. Being an overlay and a set of hooks in one object,
    // the class can be shown by the manager and be called by it as the splash.
    void updateProgressBar(double amount, const std::string&) override { progress.push_back(amount); }
    void showFallbackLogin(const nlohmann::json& params) override { fallback.push_back(params); }
    void hideFallbackLogin() override { ++hides; }
    void showBannedLogin() override { ++banned; }
    std::vector<double> progress;
    std::vector<json> fallback;
    int hides = 0, banned = 0;
};

TEST_F(BlockersTest, TheSplashHooksDoNothingUnlessTheSplashIsCurrent) {
    startInLobby();
    auto splash = std::make_shared<SplashLike>();
    // The factory hands out the one object the test holds, so the calls can be read from the very
    // overlay the manager shows.
    uiManager->overlays().add("src.view.scenes.splash", [splash] { return splash; });
    // No overlay, then another one.
    for (int round = 0; round < 2; ++round) {
        uiManager->updateLoginProgess(0.3, "101");
        uiManager->showFallbackLogin(nullptr);
        uiManager->hideFallbackLogin();
        uiManager->showBannedLogin();
        uiManager->showOverlay("test.a", {}, {}, {.ignoreBlock = true});
    }
    EXPECT_TRUE(splash->progress.empty());
    EXPECT_TRUE(splash->fallback.empty());
    EXPECT_EQ(splash->hides + splash->banned, 0);

    // The splash current: the registered e-mail is offered, never a password.
    uiManager->hideOverlay();
    uiManager->showSplash();
    ASSERT_EQ(uiManager->getCurrentOverlayName(), "src.view.scenes.splash");
    dataManager->setUser({{"id", 5}, {"email", "ann@example.org"}});
    // With null parameters the manager fills in the e-mail of the current user, which is why the
    // user is set just before.
    uiManager->showFallbackLogin(nullptr);
    ASSERT_EQ(splash->fallback.size(), 1u);
    EXPECT_EQ(splash->fallback[0].value("email", ""), "ann@example.org");
    EXPECT_TRUE(!splash->fallback[0].contains("userPw") || splash->fallback[0]["userPw"] == "");
    uiManager->updateLoginProgess(0.06, "101");
    EXPECT_EQ(splash->progress, std::vector<double>{0.06});
}

// --- Fonts ------------------------------------------------------------------------------------

struct FontCase {
    const char* bundleId;
    const char* bold;
    const char* regular;
    const char* italic;
};

// Built on `BlockersTest` so that the managers are set up before the bundle id is changed.
class FontTest : public BlockersTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontTest, FollowTheEditionWithTheirFallbacks) {
    dataManager->setDefaultBundleId(GetParam().bundleId);
    EXPECT_EQ(UiBlockers::getBoldFont(), GetParam().bold);
    EXPECT_EQ(UiBlockers::getRegularFont(), GetParam().regular);
    EXPECT_EQ(UiBlockers::getItalicFont(), GetParam().italic);
    // The same for every edition, so it is not part of the case.
    EXPECT_EQ(UiBlockers::getLEDFont(), "LEDCalculator");
}

// The first edition has a face for each style; the second uses one face for all three. A further
// edition needs just another `FontCase` here.
INSTANTIATE_TEST_SUITE_P(
    Editions, FontTest,
    ::testing::Values(FontCase{"de.vantrel.glimmora", "Lato-Black", "Lato-Regular", "Lato-BlackItalic"},
                      FontCase{"de.vantrel.festrune", "TT-Hazelnuts ExtraBold", "TT-Hazelnuts ExtraBold", "TT-Hazelnuts ExtraBold"}));

}  // namespace
