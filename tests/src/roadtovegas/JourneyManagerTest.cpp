/*
 * Runs the journey manager and its windows, map and stage buttons against canned service answers,
 * moving the runtime clock by hand. The fixtures build on each other: the first supplies the
 * answers and one list that mixes posted service paths with change events, and the later ones add
 * the overlays, the map and a record with stages in many states. Tests load a journey, act, wait
 * with settle for the answer, and then compare state, request bodies or the order list. The
 * windows and managers are shared by the tests, so the TearDown methods close windows and clear
 * the journey before the base fixture ends.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Paint.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/net/HttpTypes.h"
#include "engine/widgets/ScrollView.h"
#include "engine/files/FileSystem.h"
#include "src/manager/dataManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/roadtovegas/challenge.h"
#include "src/view/roadtovegas/infoBar.h"
#include "src/view/roadtovegas/introWindow.h"
#include "src/view/roadtovegas/stageButton.h"
#include "src/view/scrapbook/effects/firework.h"
#include "src/manager/themeManager.h"
#include "src/view/roadtovegas/jackpot.h"
#include "src/view/roadtovegas/overlay.h"
#include "src/view/roadtovegas/splash.h"
#include "src/view/weblayer/webLayer.h"
#include "engine/platform/native/WebView.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// Stage 3 runs with a time limit; stage 7 is open without one.
json record(double jackpot = 5000) {
    // Star 1 of stage 3 is reached and star 2 is current, so the text of star 2 is the one the
    // manager must show. A time limit is a number of seconds, or false where there is none.
    return {{"status", 200},
            {"journey",
             {{"challenges",
               {{"3", {{"running", true}, {"stars", json::array({1})}, {"collectedStars", 0}, {"currentStar", 2},
                       {"timeLeft", 300}, {"config", {{"time", 600}, {"stars", {{"2", {{"text", "Spin 20"}}}}}}}}},
                {"7", {{"stars", json::array()}, {"collectedStars", 0}, {"config", {{"time", false}}}}}}},
              {"jackpot", {{"amount", jackpot}, {"claimable", true}}},
              {"achievedStars", 4},
              {"achievableStars", 90}}}};
}

class JourneyManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The configId given here, 11, is what later requests must carry as journeyConfigId.
        reply("journey/listAll", {{"status", 200}, {"journeys", json::array({{{"configId", 11}}})}});
        reply("journey/get", record());
        // This answer speaks of stage 7, whichever stage a test has just started or collected for.
        reply("journey/progress", {{"status", 200}, {"progress", {{"challenge", {{"id", 7}, {"stars", {{"1", 0.5}}}}}}}});
        for (const char* path : {"journey/startChallenge", "journey/cancelChallenge", "journey/claimJackpot"}) {
            reply(path, {{"status", 200}});
        }
        // dump() writes the id as JSON, so the number 3 gives "canceled 3", while a string id
        // would appear in quotes.
        journeyManager->onChanged = [this](const json& event) {
            order.push_back(event["type"].get<std::string>() +
                            (event.contains("challenge") ? " " + event["challenge"].dump() : ""));
        };
        setTraceTap(&JourneyManagerTest::tap);
        // tap is static and has no fixture to write to; this pointer leads it to the running
        // test's list.
        gOrder = &order;
    }
    void TearDown() override {
        // Unhooked first, so that a trace line written during the rest of the teardown finds no
        // list to append to.
        gOrder = nullptr;
        journeyManager->clear();
        ServiceTest::TearDown();
    }
    // The service paths posted, between the events, in one list.
    static void tap(const std::string& line) {
        const json j = json::parse(line, nullptr, false);
        // rfind with position 0 can match at the very start only, which makes it a prefix test.
        if (gOrder && j.value("kind", "") == "service" && j.value("path", "").rfind("journey/", 0) == 0) {
            gOrder->push_back(j.value("path", ""));
        }
    }
    // Waits for the load and then empties the list, so a test sees just what happens afterwards. A
    // failed ASSERT in here leaves this helper, not the calling test.
    void load() {
        bool loaded = false;
        journeyManager->loadJourney([&loaded] { loaded = true; });
        ASSERT_TRUE(engine::runtime().runUntil([&loaded] { return loaded; }, 10000));
        order.clear();
    }
    bool settle(const std::function<bool()>& done) { return engine::runtime().runUntil(done, 10000); }

    std::vector<std::string> order;
    static inline std::vector<std::string>* gOrder = nullptr;
};

TEST_F(JourneyManagerTest, StartingAnotherStageCancelsTheCurrentOneFirst) {
    load();
    EXPECT_EQ(journeyManager->getCurrentChallengeId(), 3);
    EXPECT_GT(journeyManager->getStatus(3)->value("endDate", 0.0), 0) << "a running challenge with a limit";
    EXPECT_EQ(journeyManager->getCurrentText(), "Spin 20");
    bool started = false;
    journeyManager->startChallenge(7, [&started] { started = true; });
    ASSERT_TRUE(settle([&started] { return started; }));
    // The request for stage 7 goes out before anything changes. Stage 3 is then ended without a
    // journey/cancelChallenge of its own, the progress is fetched, and "started" comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"journey/startChallenge", "canceled 3", "journey/progress", "started 7"}));
    EXPECT_EQ(bodyOf("/journey/startChallenge")["journeyConfigId"], 11);
    EXPECT_EQ(bodyOf("/journey/startChallenge")["configId"], 7);
    EXPECT_FALSE(journeyManager->isRunning(3));
    EXPECT_TRUE(journeyManager->isRunning("7"));
    EXPECT_EQ(journeyManager->getStatus(7)->at("endDate"), false) << "no limit";

    order.clear();
    started = false;
    // Starting the stage that already runs cancels nothing. The event still shows 7 without
    // quotes, so the string id was turned into a number for it.
    journeyManager->startChallenge("7", [&started] { started = true; });
    ASSERT_TRUE(settle([&started] { return started; }));
    EXPECT_EQ(order, (std::vector<std::string>{"journey/startChallenge", "journey/progress", "started 7"}));
    // Index 1 is the second startChallenge request, as the first one of this test is still
    // recorded.
    EXPECT_EQ(bodyOf("/journey/startChallenge", 1)["configId"], "7") << "sent as given";
}

TEST_F(JourneyManagerTest, TheThirdStarEndsTheChallengeASecondLaterUnlessTheLogoutCameFirst) {
    load();
    // A star at 1 counts as achieved, and the first one below 1 supplies the current progress.
    // Here that means one achieved star and 0.4 towards the second.
    json progress = {{"id", 3}, {"stars", {{"1", 1}, {"2", 0.4}, {"3", 0}}}, {"timeLeft", 60}};
    journeyManager->setProgress(progress);
    EXPECT_EQ(journeyManager->getCurrentProgress()->at("achievedStars"), 1);
    EXPECT_DOUBLE_EQ(journeyManager->getCurrentStarProgress(), 0.4);
    // The remaining seconds are turned into an end date on the server's clock, which stays right
    // as time passes.
    EXPECT_EQ(journeyManager->getCurrentProgress()->at("endDate"), dataManager->getServerTime() + 60);

    progress["stars"] = {{"1", 1}, {"2", 1}, {"3", 1}};
    // Without remaining time the progress must lose the end date it had from the earlier update.
    progress["timeLeft"] = false;
    journeyManager->setProgress(progress);
    EXPECT_EQ(journeyManager->getCurrentProgress()->at("achievedStars"), 3);
    EXPECT_FALSE(journeyManager->getCurrentProgress()->contains("endDate"));
    // Stops one millisecond before the automatic end, to show that it is neither early nor, after
    // the next millisecond, missing.
    engine::runtime().advance(JourneyManager::kAutoEndMs - 1);
    EXPECT_EQ(server().requests("/journey/cancelChallenge").size(), 0u);
    engine::runtime().advance(1);
    ASSERT_TRUE(waitForRequests("/journey/cancelChallenge", 1));
    EXPECT_EQ(bodyOf("/journey/cancelChallenge")["configId"], 3);
    EXPECT_EQ(bodyOf("/journey/cancelChallenge")["journeyConfigId"], 11);
    // Lets the first round finish, so that its "canceled" event cannot fall into the second one.
    ASSERT_TRUE(settle([this] { return !order.empty() && order.back() == "canceled 3"; }));

    // Again, with a logout half a second after the third star.
    load();
    journeyManager->setProgress(progress);
    // The logout falls inside the waiting time. The clock then runs a full kAutoEndMs more, so a
    // timer still alive would have fired.
    engine::runtime().advance(500);
    loginSession->end("test");
    engine::runtime().advance(JourneyManager::kAutoEndMs);
    // The condition is never true: this just keeps the loop running for a while, giving an
    // unwanted request the chance to arrive and be counted.
    engine::runtime().runUntil([] { return false; }, 200);
    EXPECT_EQ(server().requests("/journey/cancelChallenge").size(), 1u);
}

TEST_F(JourneyManagerTest, CollectingStarsSetsTheWalletAndStopsAFinishedStage) {
    load();
    journeyManager->setProgress({{"id", 3}, {"stars", {{"1", 1}, {"2", 1}, {"3", 1}}}});
    // The balance in the answer is the new wallet value itself, not an amount to add.
    reply("journey/collectStars", {{"status", 200}, {"challenge", {{"collectedStars", 3}, {"balance", 999}}}});
    json collected;
    journeyManager->collectStars(3, [&collected](const json& c) { collected = c; });
    ASSERT_TRUE(settle([&collected] { return !collected.is_null(); }));
    EXPECT_EQ(dataManager->getWallet(), 999);
    EXPECT_NE(std::find(events.begin(), events.end(), "notify"), events.end());
    // Stage 3 is the one the progress belongs to, so collecting fetches the progress again before
    // the "collected" event.
    EXPECT_EQ(order, (std::vector<std::string>{"journey/collectStars", "journey/progress", "collected 3"}));
    EXPECT_FALSE(journeyManager->isRunning(3));
    EXPECT_FALSE(journeyManager->getStatus(3)->contains("timeLeft"));

    // Another stage than the progress's: no reload.
    order.clear();
    // Back to null, because the wait below takes any other value as a sign that the callback ran.
    collected = nullptr;
    journeyManager->collectStars(7, [&collected](const json& c) { collected = c; });
    ASSERT_TRUE(settle([&collected] { return !collected.is_null(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"journey/collectStars", "collected 7"}));
}

TEST_F(JourneyManagerTest, StarTotalsNoMapCanHoldReadAsNone) {
    // A total is taken over if it is a number a map could show. Negative, huge and non-numeric
    // values read as 0, and the string "90" is not converted. 9007199254740992 is 2 to the power
    // of 53, where doubles stop telling neighbouring integers apart.
    const std::vector<std::pair<json, double>> cases{
        {90, 90}, {9007199254740992.0, 0}, {-3, 0}, {"90", 0}, {1e300, 0}};
    for (const auto& [value, shown] : cases) {
        auto answer = record();
        answer["journey"]["achievableStars"] = value;
        answer["journey"]["achievedStars"] = value;
        reply("journey/get", answer);
        load();
        EXPECT_EQ(journeyManager->getOverallMaxStars(), shown) << value.dump();
        EXPECT_EQ(journeyManager->getOverallStars(), shown) << value.dump();
    }
}

TEST_F(JourneyManagerTest, TheJackpotClaimAndTheStartupAmount) {
    load();
    // The startup amount is the jackpot held before the second load. After one load it is 0, after
    // the load that brings 8000 it is the earlier 5000, and a third load leaves it there.
    EXPECT_EQ(journeyManager->getStartupJackpotAmount(), 0) << "recorded by the second load";
    reply("journey/get", record(8000));
    load();
    EXPECT_EQ(journeyManager->getStartupJackpotAmount(), 5000);
    load();
    EXPECT_EQ(journeyManager->getStartupJackpotAmount(), 5000) << "never changed afterwards";

    reply("journey/claimJackpot", {{"status", 500}});
    bool failed = false;
    journeyManager->claimJackpot({}, [&failed] { failed = true; });
    ASSERT_TRUE(settle([&failed] { return failed; }));
    // The refused claim leaves the amount alone; the local jackpot is set to 0 when a claim
    // succeeds.
    EXPECT_EQ(journeyManager->getJackpotAmount(), 8000);
    EXPECT_EQ(order, std::vector<std::string>{"journey/claimJackpot"}) << "a failure fires nothing";

    reply("journey/claimJackpot", {{"status", 200}, {"jackpot", {{"balance", 123}}}});
    bool claimed = false;
    journeyManager->claimJackpot([&claimed] { claimed = true; });
    ASSERT_TRUE(settle([&claimed] { return claimed; }));
    EXPECT_EQ(journeyManager->getJackpotAmount(), 0);
    EXPECT_FALSE(journeyManager->isJackpotClaimable());
    EXPECT_EQ(order.back(), "jackpotClaimed");

    // Gives clear() some progress to remove, so the zero checked below is a result and not the
    // starting state.
    journeyManager->setProgress({{"id", 3}, {"stars", {{"1", 1}, {"2", 0.5}}}});
    journeyManager->clear();
    EXPECT_FALSE(journeyManager->getCurrentChallenge());
    EXPECT_EQ(journeyManager->getCurrentStarProgress(), 0);
    EXPECT_EQ(journeyManager->getStartupJackpotAmount(), 0) << "the next player starts from nothing";
    EXPECT_TRUE(journeyManager->splashScreenEnabled());
}

}  // namespace

// --- The first generation's windows ------------------------------------------------------

namespace {

// Takes the map's place and draws nothing: it notes the parameters it was opened with as JSON
// text. opened has to be set before init runs, which the factory in SetUp takes care of.
struct MapStub : Overlay {
    std::vector<std::string>* opened = nullptr;
    void init(const OverlayParams& params) override { opened->push_back(params.data().dump()); }
    void destroy() override {}
};

class JourneyWindowsTest : public JourneyManagerTest {
protected:
    void SetUp() override {
        JourneyManagerTest::SetUp();
        registerRoadToVegasOverlays(uiManager->overlays());
        // Added after the real overlays, under the map's own name, so that opening the map reaches
        // the stub.
        uiManager->overlays().add(JourneyManager::kMap, [this] {
            auto stub = std::make_shared<MapStub>();
            stub->opened = &maps;
            return stub;
        });
    }
    void TearDown() override {
        // The window is a shared object and may still hang in host, so it is closed before host
        // goes.
        roadToVegasJackpotWindow->destroy();
        host->removeSelf();
        JourneyManagerTest::TearDown();
    }
    std::shared_ptr<engine::Group> host = engine::Group::create();
    std::vector<std::string> maps;
};

TEST_F(JourneyWindowsTest, TheJackpotWindowCollectsOrWaitsForLater) {
    load();
    auto view = roadToVegasJackpotWindow->show(*host);
    EXPECT_EQ(view->parent(), host.get());
    EXPECT_EQ(roadToVegasJackpotWindow->jackpotWindowAmountText(), kit::Utils::formatNumber(5000));
    EXPECT_EQ(roadToVegasJackpotWindow->jackpotWindowInfoText(), kit::S_("journey.jackpot_info", {{"star_amount", "60"}}));
    const auto* gold = std::get_if<engine::LinearGradient>(&roadToVegasJackpotWindow->amount()->field()->fill());
    // get_if gives null if the fill is a plain colour or another gradient, and the lines below use
    // the pointer.
    ASSERT_TRUE(gold) << "the amount fades from white to gold";
    EXPECT_EQ(gold->color1, (engine::Color{1, 1, 1, 1}));
    // 0xb8 is 184, so the red part of the lower colour is 184 / 255, about 0.72; the tolerance
    // covers rounding to a smaller number type.
    EXPECT_NEAR(gold->color2.r, 0xb8 / 255.0, 1e-6);
    roadToVegasJackpotWindow->later();
    EXPECT_FALSE(roadToVegasJackpotWindow->view());
    EXPECT_EQ(server().requests("/journey/claimJackpot").size(), 0u) << "later sends nothing";

    reply("journey/claimJackpot", {{"status", 500}});
    roadToVegasJackpotWindow->show(*host);
    roadToVegasJackpotWindow->collect();
    // The blocker goes up with the request and comes down with its answer, whether the claim
    // worked or not.
    EXPECT_TRUE(uiManager->isWaitBlockerShown());
    ASSERT_TRUE(settle([] { return !uiManager->isWaitBlockerShown(); }));
    EXPECT_TRUE(roadToVegasJackpotWindow->view()) << "a failed claim keeps the window";
    EXPECT_TRUE(journeyManager->isJackpotClaimable());

    reply("journey/claimJackpot", {{"status", 200}, {"jackpot", {{"balance", 777}}}});
    // The same window collects again after the failure, without being shown anew.
    roadToVegasJackpotWindow->collect();
    ASSERT_TRUE(settle([] { return !roadToVegasJackpotWindow->view(); }));
    EXPECT_EQ(dataManager->getWallet(), 777);
    EXPECT_EQ(journeyManager->getJackpotAmount(), 0);
}

TEST_F(JourneyWindowsTest, TheSplashBoxStoresEachTapAndATickedBoxSkipsTheSplashNextTime) {
    bool went = false;
    // A callback given with the overlay runs in place of opening the map: maps stays empty until
    // showRoadToVegas is called further down.
    ASSERT_EQ(uiManager->showOverlay(RoadToVegasSplash::kName,
                                     OverlayParams().with("callback", std::function<void()>([&went] { went = true; }))),
              OverlayResult::Opened);
    auto splash = std::dynamic_pointer_cast<RoadToVegasSplash>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(splash && splash->window());
    auto& window = *splash->window();
    EXPECT_FALSE(window.ticked()) << "unticked at every showing";
    const auto* half = std::get_if<engine::RadialGradient>(&window.lowerHalf()->fill());
    ASSERT_TRUE(half) << "the lower half is a radial gradient";
    EXPECT_EQ(window.lowerHalf()->x(), 0) << "centred under the picture";
    // Long enough for the drop-in to end; the position checked next is the resting one.
    engine::runtime().advance(1200);
    EXPECT_DOUBLE_EQ(window.lowerHalf()->y(), kit::_screenHeight() / 4) << "dropped in, its top edge on the centre line";
    EXPECT_EQ((std::vector<double>{half->centerX, half->centerY, half->innerRadius, half->outerRadius}),
              (std::vector<double>{0.5, 0.1, 0.45, 0.95}));
    std::vector<json> stored;
    // An odd number of taps leaves the box ticked. The setting is read after each tap, so storing
    // must not wait for the button.
    for (int tap = 0; tap < 3; ++tap) {
        window.tapBox();
        stored.push_back(dataManager->getLocalConfigValue(JourneyManager::kSplashOffSetting));
    }
    EXPECT_EQ(stored, (std::vector<json>{true, false, true}));
    window.pressButton();
    EXPECT_TRUE(went);
    EXPECT_FALSE(journeyManager->splashScreenEnabled());

    // Sets up two packs, the general one and the one for the current locale, as already present: a
    // config entry, the list of its files and the listed file itself in the temporary folder.
    for (const std::string& pack : std::vector<std::string>{"roadtovegas", "roadtovegas" + dataManager->getLocale()}) {
        dataManager->setAssetConfigValue("assetfeature" + pack,
                                         {{"featureName", pack}, {"assetScale", ""}, {"fileName", pack + ".zip"}});
        dataManager->setAssetConfigValue("assetfeatureassetlist" + pack, {pack + "/bg.png"});
        ASSERT_TRUE(engine::files().write(pack + "/bg.png", "png", engine::BaseDir::Temporary));
    }
    journeyManager->showRoadToVegas();
    EXPECT_EQ(maps, std::vector<std::string>{"{}"}) << "straight to the map";
    EXPECT_NE(std::find(events.begin(), events.end(), "ga:Userflow/journey opens//0"), events.end());

    // Takes back the stored tick, so the splash is shown once more. It now has no callback of its
    // own, and its button opens the map.
    dataManager->setZado2VizovSplash(false);
    journeyManager->showRoadToVegas();
    splash = std::dynamic_pointer_cast<RoadToVegasSplash>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(splash);
    splash->window()->pressButton();
    EXPECT_EQ(maps.back(), R"({"scrollDown":true})") << "the go button opens the map scrolling down";
}

// The texts under `object` that read `value`.
void textsReading(const engine::DisplayObject* object, const std::string& value,
                  std::vector<const engine::Text*>& out) {
    // Walks depth first in child order, so a text added earlier comes earlier in the result. The
    // pointers are borrowed and are valid only while the tree lives. A null object adds nothing,
    // since dynamic_cast passes null on.
    if (auto* text = dynamic_cast<const engine::Text*>(object); text && text->text() == value) out.push_back(text);
    if (auto* group = dynamic_cast<const engine::Group*>(object)) {
        for (const auto& child : group->children()) textsReading(child.get(), value, out);
    }
}

TEST_F(JourneyWindowsTest, TheLockScreenReportsItselfAndClosesTheOverlay) {
    ASSERT_EQ(uiManager->showOverlay(RoadToVegasLockScreen::kName), OverlayResult::Opened);
    auto screen = std::dynamic_pointer_cast<BaseOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(screen);
    std::vector<const engine::Text*> title;
    textsReading(screen->content().get(), kit::Utils::toUpper(kit::S_("zado2vizov.locked")), title);
    ASSERT_EQ(title.size(), 2u) << "the title over its shadow copy (the theme names no glow colour)";
    // Entry 0 is the shadow, drawn first in a plain colour; entry 1 is the title on top of it with
    // a gradient.
    EXPECT_TRUE(std::holds_alternative<engine::Color>(title[0]->fill()));
    EXPECT_TRUE(std::holds_alternative<engine::LinearGradient>(title[1]->fill()));
    EXPECT_EQ(title[0]->parent()->y() - title[1]->parent()->y(), 2) << "the shadow two units lower";
    EXPECT_NE(std::find(events.begin(), events.end(), "ga:Journey/Lockscreen//0"), events.end());
    uiManager->hideOverlay();
    // Whatever follows the lock screen is left open here; it just must not be the lock screen
    // itself.
    EXPECT_NE(uiManager->getCurrentOverlayName(), std::optional<std::string>(RoadToVegasLockScreen::kName));
}

TEST_F(JourneyWindowsTest, TheTimeoutNoticeStoresOnlyItsOwnSetting) {
    RoadToVegasTimeoutNotice notice;
    auto view = notice.show(*host);
    notice.window()->tapBox();
    EXPECT_EQ(dataManager->getLocalConfigValue("zado2vizov_timeout_off"), true);
    // Null means that nothing was ever stored under the splash setting, which is different from a
    // stored false.
    EXPECT_TRUE(dataManager->getLocalConfigValue(JourneyManager::kSplashOffSetting).is_null());
    EXPECT_NE(std::find(events.begin(), events.end(), "ga:Journey/Timeout splash shown//0"), events.end());
    notice.window()->pressButton();
    EXPECT_FALSE(view->parent());
}

// --- The map -------------------------------------------------------------------------------

class JourneyMapTest : public JourneyManagerTest {
protected:
    void SetUp() override {
        JourneyManagerTest::SetUp();
        registerRoadToVegasOverlays(uiManager->overlays());
        // The amount shown last outlives the map object. Left over from another test, it would
        // change where the count-up begins.
        RoadToVegasMap::lastShownJackpot().reset();
    }
    void TearDown() override {
        // A test may have closed the map itself, so another overlay is left alone.
        if (uiManager->getCurrentOverlayName() == std::optional<std::string>(RoadToVegasMap::kName)) {
            uiManager->hideOverlay();
        }
        JourneyManagerTest::TearDown();
    }
    // Opens the map and waits until it is built. The blocker is expected directly after opening,
    // while the journey is still loading. The wait also ends without a map or on its time limit,
    // so callers check both map and isBuilt().
    std::shared_ptr<RoadToVegasMap> open() {
        EXPECT_EQ(uiManager->showOverlay(RoadToVegasMap::kName), OverlayResult::Opened);
        auto map = std::dynamic_pointer_cast<RoadToVegasMap>(uiManager->getCurrentOverlay());
        EXPECT_TRUE(map);
        EXPECT_TRUE(uiManager->isWaitBlockerShown());
        EXPECT_TRUE(settle([map] { return !map || map->isBuilt(); }));
        return map;
    }
};

TEST_F(JourneyMapTest, TheLockNamesTheNextThreshold) {
    // A threshold that is reached gives way to the next one: 29 stars still name 30, while 30
    // stars name 60. At 90 nothing is left, and the answer is 0.
    const std::vector<std::pair<double, int>> cases{{0, 30}, {29, 30}, {30, 60}, {89, 90}, {90, 0}};
    for (const auto& [stars, threshold] : cases) EXPECT_EQ(RoadToVegasMap::nextThreshold(stars), threshold) << stars;
}

TEST_F(JourneyMapTest, TheMapCountsTheJackpotUpFromTheAmountShownLast) {
    auto map = open();
    ASSERT_TRUE(map && map->isBuilt());
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    EXPECT_EQ(map->stageCount(), 30u);
    EXPECT_EQ(map->starsText(), "4/90");
    EXPECT_TRUE(map->isClaimBoxShown()) << "the jackpot is claimable";
    EXPECT_FALSE(map->isLockShown());
    engine::runtime().advance(RoadToVegasMap::kCountUpMs + 100);
    EXPECT_EQ(map->mapJackpotText(), kit::Utils::formatNumber(5000)) << "the first map counts from the startup amount, 0";
    map->dismissClaimBox();
    EXPECT_FALSE(map->isClaimBoxShown());
    // The claim box and the lock are separate states: dismissing the box leaves the jackpot
    // claimable, so the lock stays away.
    EXPECT_FALSE(map->isLockShown()) << "the lock waits for a claim";
    uiManager->hideOverlay();

    reply("journey/get", record(5600));
    map = open();
    ASSERT_TRUE(map && map->isBuilt());
    // Halfway through, the text is between two amounts. Comparing it with both ends would be
    // fragile if done with an exact value, so the test rules out the final amount and 0.
    engine::runtime().advance(RoadToVegasMap::kCountUpMs / 2);
    const std::string midway = map->mapJackpotText();
    EXPECT_NE(midway, kit::Utils::formatNumber(5600));
    EXPECT_NE(midway, kit::Utils::formatNumber(0)) << "the second map counts from 5000";
    engine::runtime().advance(RoadToVegasMap::kCountUpMs);
    EXPECT_EQ(map->mapJackpotText(), kit::Utils::formatNumber(5600));

    reply("journey/claimJackpot", {{"status", 200}, {"jackpot", {{"balance", 900}}}});
    // The claim box sends no request itself; it opens the jackpot window, whose own collect()
    // makes the claim.
    map->collectFromClaimBox();
    ASSERT_TRUE(roadToVegasJackpotWindow->view());
    roadToVegasJackpotWindow->collect();
    ASSERT_TRUE(settle([] { return !roadToVegasJackpotWindow->view(); }));
    EXPECT_EQ(map->mapJackpotText(), kit::Utils::formatNumber(0));
    EXPECT_TRUE(map->isLockShown()) << "the lock returns after a claim";
}

TEST_F(JourneyMapTest, ADragEndingAboveTheMapMovingDownSnapsToTheInfoArea) {
    using engine::widgets::ScrollDirection;
    using engine::widgets::ScrollPhase;
    auto map = open();
    ASSERT_TRUE(map && map->scrollView());
    auto& scroll = *map->scrollView();
    // The info area lies above the map in the same scroll content. At position 0 it is in view;
    // moved up by its scaled height, the map's top edge meets the top of the scroll area.
    EXPECT_DOUBLE_EQ(scroll.contentPosition().y, -RoadToVegasMap::kInfoHeight * map->contentScale())
        << "the map at the top of the scroll area";
    for (const auto direction : {ScrollDirection::Up, ScrollDirection::Down}) {
        // A time of 0 places the content without an animation, so both rounds begin from the same
        // spot.
        scroll.scrollToPosition({.y = -100, .timeMs = 0});
        map->onScroll({.phase = ScrollPhase::Moved, .direction = direction, .content = {0, -100}});
        // The end of the drag is reported without a direction, and it is the same in both rounds;
        // the map has to remember the direction of the last move.
        map->onScroll({.phase = ScrollPhase::Ended, .content = {0, -100}});
        engine::runtime().advance(420);
        EXPECT_DOUBLE_EQ(scroll.contentPosition().y, direction == ScrollDirection::Down ? 0 : -100)
            << (direction == ScrollDirection::Down ? "down snaps in 400 ms" : "up stays");
    }
}

TEST_F(JourneyMapTest, AJourneyThatCannotLoadClosesTheMap) {
    // A refused request, an empty list of journeys and a journey without challenges: the map has
    // nothing to build from in any of them.
    const std::vector<std::pair<const char*, json>> cases{
        {"journey/get", {{"status", 500}}},
        {"journey/listAll", {{"status", 200}, {"journeys", json::array()}}},
        {"journey/get", {{"status", 200}, {"journey", {{"challenges", json::array()}}}}},
    };
    for (const auto& [path, answer] : cases) {
        // Drops the journey held from the round before, so that opening the map has to load again.
        journeyManager->clear();
        reply(path, answer);
        ASSERT_EQ(uiManager->showOverlay(RoadToVegasMap::kName), OverlayResult::Opened);
        EXPECT_TRUE(settle([] {
            return uiManager->getCurrentOverlayName() != std::optional<std::string>(RoadToVegasMap::kName);
        })) << path;
        EXPECT_FALSE(uiManager->isWaitBlockerShown()) << path;
    }
}

TEST_F(JourneyMapTest, TheHelpOpensOnlyAnHttpsPageWithTheLocaleEncoded) {
    // The base gets a slash and the locale as a query. A base with plain http or with no scheme
    // opens nothing, which is written as an empty string here.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"https://help.test/journey", "https://help.test/journey/?locale=" +
                                          engine::net::percentEncode(localizationManager->getLocaleLong())},
        {"http://help.test/journey", ""},
        {"help.test/journey", ""},
    };
    for (const auto& [base, opened] : cases) {
        // Closes the page of the round before, so a leftover address cannot pass for the new
        // result.
        webLayer->close();
        dataManager->setConfig({{"config", {{"faqContent", {{"zado2VizovURL", base}}}}}});
        RoadToVegasMap::openHelp();
        EXPECT_EQ(webLayer->isActive() && webLayer->webView() ? webLayer->webView()->url() : "", opened) << base;
    }
    webLayer->close();
}

// --- Stage buttons, info bar and the challenge window ----------------------------------------

// Stage 5 runs with ten minutes left; 6 is open without a star, 8 has one
// star collected and its third reached, 9 two stars reached and one
// collected, 10 runs without a time limit in another record, 29 and 30 are
// open with a star to collect; the rest is locked.
json stagesRecord(json running = {{"timeLeft", 600}}) {
    // Going through a vector makes an empty list an empty JSON array.
    auto stars = [](std::initializer_list<int> reached) { return json(std::vector<int>(reached)); };
    json five = {{"running", true}, {"stars", stars({})}, {"collectedStars", 0}, {"currentStar", 1},
                 {"config", {{"time", 600},
                             {"stars", {{"1", {{"text", "Win 5000"}, {"value", 5000}, {"rewards", {{"chips", 100}}}}},
                                        {"2", {{"text", "Win 9000"}, {"value", 9000}, {"rewards", {{"premium", 2}}}}},
                                        {"3", {{"text", "Win 20000"}, {"value", 20000}, {"rewards", {{"chips", 900}}}}}}}}}};
    // Keys in running overwrite those of stage 5 or are added to them. A caller can thus replace
    // the 600 seconds by timeLeft false and an endDate of its own.
    five.update(running);
    json ready = {{"stars", stars({1})}, {"collectedStars", 0}, {"currentStar", 2}, {"config", {{"time", 300}}}};
    return {{"status", 200},
            {"journey",
             {{"challenges",
               {{"5", five},
                {"6", {{"stars", stars({})}, {"collectedStars", 0}, {"currentStar", 1}, {"config", {{"time", false}}}}},
                {"8", {{"stars", stars({1, 2})}, {"collectedStars", 1}, {"currentStar", 3}}},
                {"9", {{"stars", stars({1})}, {"collectedStars", 1}, {"currentStar", 2}}},
                {"29", ready},
                {"30", ready}}},
              {"jackpot", {{"amount", 100}, {"claimable", false}}},
              {"achievedStars", 3},
              {"achievableStars", 90}}}};
}

class JourneyStagesTest : public JourneyMapTest {
protected:
    void SetUp() override {
        JourneyMapTest::SetUp();
        reply("journey/get", stagesRecord());
        // The list of started bursts is shared, and a test below expects exactly six in it.
        fireworkEffects->unloadAll();
    }
    void TearDown() override {
        // Released before the base class hides the map, because the window may still hang in the
        // map's view.
        roadToVegasChallengeWindow->release();
        JourneyMapTest::TearDown();
    }
    // The progress names no stage and so applies to the running one: half of star 1 shows up as a
    // fill of 0.5 on stage 5.
    std::shared_ptr<RoadToVegasMap> openWithProgress() {
        auto map = open();
        journeyManager->setProgress({{"stars", {{"1", 0.5}}}});
        return map;
    }
    // Finds the named group and returns its first direct text child. A missing group, a missing
    // name or a group without text all give an empty string.
    static std::string textOf(const std::shared_ptr<engine::Group>& group, const std::string& name) {
        auto found = group ? group->findByName(name) : nullptr;
        auto* holder = dynamic_cast<engine::Group*>(found.get());
        if (!holder) return "";
        for (const auto& child : holder->children()) {
            if (auto* t = dynamic_cast<engine::Text*>(child.get())) return t->text();
        }
        return "";
    }
};

TEST_F(JourneyStagesTest, EachStageShowsItsState) {
    using Bar = RoadToVegasStageLook::Bar;
    load();
    journeyManager->setProgress({{"stars", {{"1", 0.5}}}});
    struct Case {
        int stage;
        bool available, running, pulses;
        int collected;
        Bar bar;
        bool badge;
    };
    // A badge means stars reached but not yet collected: stage 8 has two reached and one
    // collected, stage 9 one of each. An open stage pulses as long as no star is collected. Stage
    // 12 is not in the record and so is locked.
    const std::vector<Case> cases{
        {5, true, true, true, 0, Bar::Countdown, false},  {6, true, false, true, 0, Bar::None, false},
        {8, true, false, false, 1, Bar::None, true},      {9, true, false, false, 1, Bar::None, false},
        {29, true, false, true, 0, Bar::None, true},      {12, false, false, false, 0, Bar::None, false},
    };
    for (const auto& c : cases) {
        const auto look = RoadToVegasStageLook::of(c.stage);
        EXPECT_EQ(look.available, c.available) << c.stage;
        EXPECT_EQ(look.running, c.running) << c.stage;
        EXPECT_EQ(look.pulses, c.pulses) << c.stage;
        EXPECT_EQ(look.collectedStars, c.collected) << c.stage;
        EXPECT_EQ(look.bar, c.bar) << c.stage;
        EXPECT_EQ(look.badge, c.badge) << c.stage;
    }
    EXPECT_DOUBLE_EQ(RoadToVegasStageLook::of(5).fill, 0.5);
    // Stage 7 is missing from this record, so it takes the shadow of a disabled field, while the
    // open stage 6 takes the enabled one.
    EXPECT_EQ(RoadToVegasStageLook::of(7).shadowKey, "journey_field_text_shadow_disabled_5_10");
    EXPECT_EQ(RoadToVegasStageLook::of(6).shadowKey, "journey_field_text_shadow_enabled_5_10");
    EXPECT_EQ(roadToVegasLegTint(6), "7e00ff");
    EXPECT_EQ(roadToVegasLegTint(30), "ff8c00");

    // Without a time limit the running stage says so; with its time passed, elapsed.
    for (const auto& [end, bar] : std::vector<std::pair<json, Bar>>{
             {false, Bar::Active}, {static_cast<double>(dataManager->getServerTime()) - 5, Bar::Elapsed}}) {
        // Without this the journey loaded earlier would still be there when the changed record
        // comes in.
        journeyManager->clear();
        reply("journey/get", stagesRecord({{"timeLeft", false}, {"endDate", end}}));
        load();
        EXPECT_EQ(RoadToVegasStageLook::of(5).bar, bar) << end.dump();
    }
}

TEST_F(JourneyStagesTest, TheRunningStageCountsDownAndTheInfoBarRollsInAndOut) {
    auto map = openWithProgress();
    ASSERT_TRUE(map && map->isBuilt());
    auto five = map->stage(5);
    // A missing stage would make the lookups below use a null pointer.
    ASSERT_TRUE(five);
    EXPECT_TRUE(five->findByName("roadtovegas.map.stage.5.marker"));
    EXPECT_TRUE(five->findByName("roadtovegas.map.stage.5.bar"));
    EXPECT_FALSE(map->stage(12)->findByName("roadtovegas.map.stage.12.bar"));
    EXPECT_TRUE(map->stage(12)->findByName("roadtovegas.map.stage.12.hit")) << "a locked stage's touch area";
    EXPECT_TRUE(map->stage(8)->findByName("roadtovegas.map.stage.8.badge"));
    EXPECT_FALSE(map->isStartArrowShown()) << "a challenge runs";

    auto bar = map->infoBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->infoBarTitleText(), kit::S_("journey.bar_current_challange", {{"number", "5"}}));
    EXPECT_EQ(bar->infoBarTimeText(), kit::Utils::timeToClock(600));
    engine::runtime().advance(RoadToVegasInfoBar::kRollMs + 200);
    // The names run against expectation: Out is the bar rolled out into view, In is the bar put
    // away below the edge.
    EXPECT_EQ(bar->roll(), RoadToVegasInfoBar::Roll::Out) << "shown while the map is in view";
    // The bar belongs to the map part of the scroll area, so moving to the info part puts it away,
    // and moving back brings it out.
    map->jumpToInfoPosition();
    EXPECT_EQ(bar->roll(), RoadToVegasInfoBar::Roll::In);
    EXPECT_TRUE(map->isDragInfoDown());
    engine::runtime().advance(RoadToVegasInfoBar::kRollMs + 50);
    EXPECT_FALSE(bar->view()->isVisible()) << "below the bottom edge it takes no touch";
    map->jumpToGamePosition();
    EXPECT_EQ(bar->roll(), RoadToVegasInfoBar::Roll::Out);
    EXPECT_TRUE(bar->view()->isVisible());
    EXPECT_FALSE(map->isDragInfoDown());

    // One second past the 600 of the limit. The stage button changes to its elapsed text, while
    // the bar stops at zero instead of counting below it.
    engine::runtime().advance(601 * 1000);
    EXPECT_EQ(textOf(five, "roadtovegas.map.stage.5.time"), kit::S_("journey.overlay_timeelapsed"));
    EXPECT_EQ(bar->infoBarTimeText(), "00:00:00");
}

TEST_F(JourneyStagesTest, ALockedStageShowsOneBubbleAtATime) {
    auto map = open();
    ASSERT_TRUE(map && map->isBuilt());
    auto hit = map->stage(12)->findByName("roadtovegas.map.stage.12.hit");
    ASSERT_TRUE(hit);
    map->showTimeout();
    ASSERT_TRUE(map->timeoutNotice().window());
    EXPECT_EQ(map->timeoutNotice().window()->view()->parent(), map->view().get()) << "the notice lies in the map";
    // The notice from above is still open, so the bubble has to work beside it.
    map->showUnlockBubble();
    auto first = map->unlockBubble();
    // The first bubble would end at 2500 ms, the second one, shown at 1500, at 4000.
    engine::runtime().advance(1500);
    map->showUnlockBubble();
    auto second = map->unlockBubble();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // first still holds the old bubble, so its missing parent can be checked after it has left the
    // map.
    EXPECT_FALSE(first->parent()) << "the earlier bubble is replaced";
    // Now at 3700 ms: past the end of the first bubble, whose timer must not take the second one
    // along. The next 500 ms lead to 4200, past the second one's end.
    engine::runtime().advance(2200);
    EXPECT_TRUE(map->unlockBubble()) << "the new bubble lives its own 2500 ms";
    engine::runtime().advance(500);
    EXPECT_FALSE(map->unlockBubble());
}

TEST_F(JourneyStagesTest, TheChallengeWindowStartsCancelsAndSwitches) {
    auto map = openWithProgress();
    ASSERT_TRUE(map && map->isBuilt());
    auto& window = *roadToVegasChallengeWindow;
    map->showChallenge(6);
    // Falls into the waiting time of the call before, so stage 6 must win over stage 8.
    map->showChallenge(8);
    EXPECT_FALSE(window.view()) << "the window opens 50 ms later";
    engine::runtime().advance(RoadToVegasMap::kChallengeDelayMs + 20);
    ASSERT_TRUE(window.view());
    EXPECT_EQ(window.challenge(), 6) << "a second call within the delay is ignored";
    EXPECT_EQ(window.display(), RoadToVegasChallengeWindow::Display::Goals);
    EXPECT_EQ(window.buttons(), std::vector<std::string>{"start"});
    EXPECT_EQ(window.shineCount(), 2u);

    // Another challenge runs: Start asks first, No goes back.
    window.start();
    EXPECT_EQ(window.display(), RoadToVegasChallengeWindow::Display::Switch);
    window.answerSwitch(false);
    EXPECT_EQ(window.display(), RoadToVegasChallengeWindow::Display::Goals);
    window.start();
    window.answerSwitch(true);
    EXPECT_TRUE(window.isCountingIn());
    // Yes starts a count-in, not a request. 100 ms before its end the service has still heard
    // nothing.
    engine::runtime().advance(RoadToVegasChallengeWindow::kStartDelayMs - 100);
    EXPECT_EQ(std::count(order.begin(), order.end(), "journey/startChallenge"), 0);
    // Puts the old bar away; the one found after the window closes has to name stage 6 instead of
    // 5.
    map->infoBar()->rollIn();
    ASSERT_TRUE(settle([this] { return std::count(order.begin(), order.end(), "journey/startChallenge") > 0; }));
    ASSERT_TRUE(settle([&window] { return !window.view(); })) << "a started challenge fades the window out";
    ASSERT_TRUE(map->infoBar());
    EXPECT_EQ(map->infoBar()->infoBarTitleText(), kit::S_("journey.bar_current_challange", {{"number", "6"}}))
        << "the close callback rebuilt the info bar";

    // The running stage offers Cancel and To games; Cancel ends it.
    map->showChallenge(0);
    engine::runtime().advance(RoadToVegasMap::kChallengeDelayMs + 20);
    ASSERT_TRUE(window.view());
    EXPECT_EQ(window.challenge(), 6);
    EXPECT_EQ(window.buttons(), (std::vector<std::string>{"cancel", "togames"}));
    window.cancel();
    EXPECT_TRUE(uiManager->isWaitBlockerShown());
    ASSERT_TRUE(settle([&window] { return !window.view(); }));
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    // Cancelling leaves no running stage, so the bar goes and the start arrow comes back.
    EXPECT_FALSE(map->infoBar()) << "no challenge runs";
    EXPECT_TRUE(map->isStartArrowShown());
}

TEST_F(JourneyStagesTest, TheChallengeWindowsButtonsStayOnTheScreen) {
    auto map = openWithProgress();
    ASSERT_TRUE(map && map->isBuilt());
    auto& window = *roadToVegasChallengeWindow;
    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    // The running stage 5 offers Cancel and To games, the open stage 6 Start.
    for (int stage : {5, 6}) {
        map->showChallenge(stage);
        // The extra two seconds let opening animations end, so the bounds belong to buttons at
        // rest.
        engine::runtime().advance(RoadToVegasMap::kChallengeDelayMs + 2000);
        ASSERT_TRUE(window.view()) << stage;
        ASSERT_FALSE(window.buttons().empty()) << stage;
        for (const auto& id : window.buttons()) {
            auto button = window.view()->findByName("roadtovegas.challenge." + id);
            ASSERT_TRUE(button) << id;
            // The bounds are compared with 0 and the screen size, so they have to be in screen
            // coordinates with the origin in a corner.
            const auto box = button->contentBounds();
            EXPECT_TRUE(box.xMin >= 0 && box.yMin >= 0 && box.xMax <= w && box.yMax <= h)
                << id << " of stage " << stage << " at " << box.xMin << ", " << box.yMin << ", " << box.xMax << ", "
                << box.yMax;
        }
    }
}

TEST_F(JourneyStagesTest, AFailedStartBringsTheGoalsBack) {
    auto map = openWithProgress();
    ASSERT_TRUE(map && map->isBuilt());
    // Set before the window opens, though it matters for the retry at the end: the start is then
    // refused.
    reply("journey/startChallenge", {{"status", 500}});
    auto& window = *roadToVegasChallengeWindow;
    map->showChallenge(5);
    engine::runtime().advance(RoadToVegasMap::kChallengeDelayMs + 20);
    ASSERT_TRUE(window.view());
    EXPECT_EQ(window.display(), RoadToVegasChallengeWindow::Display::Goals);
    EXPECT_EQ(window.challengeCountdownText(), kit::Utils::timeToClock(600));
    // The time runs out with the window open: the failed display, then Retry.
    engine::runtime().advance(601 * 1000);
    ASSERT_TRUE(window.view());
    EXPECT_EQ(window.display(), RoadToVegasChallengeWindow::Display::Failed);
    EXPECT_EQ(window.buttons(), std::vector<std::string>{"retry"});
    // The stage that ran out is the current one itself, so Retry goes straight to the count-in
    // without asking about a switch.
    window.retry();
    ASSERT_TRUE(window.isCountingIn());
    engine::runtime().advance(RoadToVegasChallengeWindow::kStartDelayMs);
    ASSERT_TRUE(waitForRequests("/journey/startChallenge", 1));
    // The count-in ends with the answer. The refusal keeps the window open and returns it to the
    // goals, not to the failed display.
    ASSERT_TRUE(settle([&window] { return !window.isCountingIn(); }));
    EXPECT_TRUE(window.view());
    EXPECT_EQ(window.display(), RoadToVegasChallengeWindow::Display::Goals) << "the stage was never started";
}

TEST_F(JourneyStagesTest, CollectingShowsTheCollectedDisplayAndNextStopsAtThirty) {
    auto map = openWithProgress();
    ASSERT_TRUE(map && map->isBuilt());
    reply("journey/collectStars", {{"status", 200}, {"challenge", {{"collectedStars", 1}, {"balance", 1000}}}});
    auto& window = *roadToVegasChallengeWindow;
    int closes = 0;
    // Shown directly, without the map's delay, so the window is there at once. The callback counts
    // how often a shown window is closed.
    window.show(30, *map->view(), [&closes] { ++closes; });
    EXPECT_EQ(window.rowState(1), RoadToVegasChallengeWindow::Row::Reached);
    // Star 1 is reached but not collected, and Collect takes the place of Start.
    EXPECT_EQ(window.buttons(), std::vector<std::string>{"collect"});
    window.collect();
    ASSERT_TRUE(settle([&window] { return window.display() == RoadToVegasChallengeWindow::Display::Collected; }));
    ASSERT_EQ(fireworkEffects->started().size(), 6u);
    const std::string first = fireworkEffects->started().front();
    // Position 0 makes this a prefix test for name and colour, and the last four characters are
    // the delay. The point in between is not compared.
    EXPECT_EQ(first.rfind("starDustdf6c1f", 0), 0u) << first;
    EXPECT_EQ(first.substr(first.size() - 4), "1800") << first;
    EXPECT_EQ(window.buttons(), (std::vector<std::string>{"continue", "next"}));
    // After 30 the same stage is shown again. That still replaces the window, so the close
    // callback runs once and the bursts are cleared.
    window.next();
    EXPECT_EQ(window.challenge(), 30) << "no stage after 30";
    EXPECT_EQ(closes, 1) << "the window shown again destroyed the last one";
    EXPECT_TRUE(fireworkEffects->started().empty()) << "the closed window cleared its bursts";

    window.show(29, *map->view(), [&closes] { ++closes; });
    // Reset after show(29), because that call closes the window of stage 30 and counts as one more
    // close.
    closes = 0;
    window.toGames();
    EXPECT_FALSE(window.view());
    // toGames leaves the map as a whole, so the callback meant for refreshing the map must not
    // run.
    EXPECT_EQ(closes, 0) << "To games closes the map, not the window";
    EXPECT_NE(uiManager->getCurrentOverlayName(), std::optional<std::string>(RoadToVegasMap::kName));
}

TEST_F(JourneyStagesTest, PelissoHasOneTintAndNoShine) {
    load();
    // The bundle id is shared state; it is kept here and put back at the end for the tests that
    // follow.
    const std::string bundle = dataManager->getBundleId();
    dataManager->setDefaultBundleId("de.pelisso.universal");
    ASSERT_EQ(dataManager->getBundleName(), "pelisso");
    // The first and the last stage share one tint under this bundle, while the default bundle
    // gives stages 6 and 30 different ones.
    EXPECT_EQ(roadToVegasLegTint(1), "d9aa2d");
    EXPECT_EQ(roadToVegasLegTint(30), "d9aa2d");
    auto host = engine::Group::create();
    // An empty close callback is allowed, and the host can be any group, with no map needed.
    roadToVegasChallengeWindow->show(6, *host, {});
    EXPECT_EQ(roadToVegasChallengeWindow->shineCount(), 0u);
    dataManager->setDefaultBundleId(bundle);
    roadToVegasChallengeWindow->release();
    host->removeSelf();
}

}  // namespace
