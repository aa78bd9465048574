// The casino start after login against the test server: the 22 steps in
// order with their splash reports, the steps that hold for a screen and
// those that do not, and the wait of the first step by where it starts.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "src/init/initAppVuzidiStartup.h"
#include "src/init/vuzidiStartup/asyncServerCalls.h"
#include "src/manager/dataManager.h"
#include "src/manager/dataProtectionManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/magicBonusManager.h"
#include "src/manager/offerManager.h"
#include "engine/platform/store/Store.h"
#include "src/manager/storeManager.h"
#include "tests/support/TutorialStandIn.h"
#include "src/manager/uiManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/dataprotection/overlay.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "tests/support/TreasureChest.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "src/view/ui/sidebar/sideBar.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/src/casino/CasinoTest.h"

using nlohmann::json;

namespace {

// In run order, so a name's position plus one is its step number. The bare step counts in the
// tests below refer to it: 7 is checkPrices, 13 is showGDPR, 14 is checkDailyLuckyNumber, 17 is
// checkEventLayer. Inserting or moving a step means changing those counts and the total of 22 as
// well.
const std::vector<std::string> kStepNames = {
    "resetOverview",         "loadGameList",          "loadPersonalJackpots",  "loadPiggyBank",
    "initManagers",          "loadStartupEventAssets", "checkPrices",          "initBars",
    "startAsyncCalls",       "startVuzidi",           "loadJackpotJourney",    "updateMainView",
    "showGDPR",              "checkDailyLuckyNumber", "checkMagicBonusWheel",  "checkLeagueStatus",
    "checkEventLayer",       "checkMatch3Layer",      "checkTutorial",         "checkRewardDeeplinkParams",
    "checkStartupOffer",     "executeCallback"};

// Filters the recorded events down to the paths of the overlays shown, in the order they were
// shown. The splash is left out because the start itself puts it up, so an empty result means that
// no step opened a screen.
std::vector<std::string> shownOverlays(const std::vector<std::string>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) {
        // The prefix with its trailing space is 15 characters long, so substr(15) leaves just the
        // path. Overlays that were only queued are logged under another prefix and are not counted
        // here.
        if (e.starts_with("ui.showOverlay ") && e != "ui.showOverlay src.view.scenes.splash") out.push_back(e.substr(15));
    }
    return out;
}

}  // namespace

// Adds nothing to the base; it gives these tests their own suite name and serves as the common
// base of the two parameterised suites below.
class CasinoStartTest : public CasinoTest {};

// The plain run: no features are configured and nothing is prepared, so no step has a screen to
// wait for, and the test can compare the complete record of steps, progress and requests.
TEST_F(CasinoStartTest, RunsTheStepsInOrderWithTheirProgressAndEndsInTheLobby) {
    int completions = 0;
    initAppVuzidiStartup->loadVuzidi([&] { ++completions; });
    ASSERT_TRUE(runSteps(22));
    // Runs a little past the last step, so that a second completion call or a late alert would
    // still be recorded before the checks.
    engine::runtime().advance(100);

    const auto& startup = *initAppVuzidiStartup;
    EXPECT_EQ(startup.stepsRun, kStepNames);
    // A fatal check, because the loop below indexes progress up to 21.
    ASSERT_EQ(startup.progress.size(), 22u);
    for (int k = 1; k <= 22; ++k) {
        // Step k reports 0.6 + (k + 1) * 0.05: step 2 gives 0.75 and step 22 gives 1.75. The
        // amounts run past 1, so they are not fractions of a whole. The tolerance absorbs
        // floating-point rounding.
        EXPECT_NEAR(startup.progress[k - 1].first, 0.6 + (k + 1) * 0.05, 1e-9) << k;
        // The label is the text "20" followed by the step number without padding: "201" for step
        // 1, "2022" for step 22.
        EXPECT_EQ(startup.progress[k - 1].second, "20" + std::to_string(k));
    }
    // A literal value beside the formula, so that the scale is pinned by one number that does not
    // depend on the loop's arithmetic.
    EXPECT_NEAR(startup.progress[0].first, 0.70, 1e-9);
    // The splash sees the reports until step 10 closes it.
    ASSERT_EQ(splashProgress.size(), 10u);
    EXPECT_EQ(splashProgress.back().second, "2010");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(uiManager->getCurrentSceneName(), kMainLobbyScene);
    // With no overlay left, the splash is gone too, which shownOverlays could not tell because it
    // skips the splash.
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    EXPECT_EQ(dataManager->getGames().size(), 6u);
    EXPECT_TRUE(mainBar->isInited());
    EXPECT_TRUE(mainBar->isShown());
    EXPECT_TRUE(sideBar->isShown());
    EXPECT_EQ(treasurechest::count("loadTasks"), 1);
    // Background calls are still outstanding although all 22 steps have run, so the start does not
    // wait for them.
    EXPECT_GT(asyncServerCalls->pendingCalls(), 0u);
    EXPECT_EQ(server().requests("/games").size(), 1u);
    EXPECT_EQ(server().requests("/prizetool/open").size(), 1u);
    EXPECT_TRUE(shownOverlays(events).empty());
    for (const auto& e : events) EXPECT_FALSE(e.starts_with("alert:")) << e;
}

// A loyalty layer that arrived with the login heartbeat waits for the
// league-status step and opens after it, once the rank details are in.
TEST_F(CasinoStartTest, LoyaltyLayersHeldSinceTheLoginOpenAtTheLeagueStatusStep) {
    // The feature flag, the asset records and the file on disk together make the loyalty pack
    // available before the layer arrives.
    setConfig({{"featureEnabled", {{"leagueloyalty", true}}}});
    dataManager->setAssetConfigValue("assetfeatureloyalty",
                                     {{"featureName", "loyalty"}, {"assetScale", ""}, {"fileName", "loyalty.zip"}});
    dataManager->setAssetConfigValue("assetfeatureassetlistloyalty", {"loyalty/card_opal.png"});
    // The asset list above names this one file; writing it is what makes the pack complete.
    ASSERT_TRUE(engine::files().write("loyalty/card_opal.png", "png", engine::BaseDir::Temporary));
    addPlainOverlay(LoyaltyManager::kGiftOverlay);
    const nlohmann::json surprise = {
        {"details", {{"slug", "may"}, {"items", nlohmann::json::array({nlohmann::json{{"type", "chips"}}})}}}};
    // Delivered before loadVuzidi, as a heartbeat at login would do it, so the layer has to be
    // kept until the start reaches step 16.
    loyaltyManager->openLoyaltyLayerByServer(surprise, "monthly-surprise");

    initAppVuzidiStartup->loadVuzidi({});
    // Stops right before checkLeagueStatus, to show that the layer is still queued and the block
    // still set after 15 steps.
    ASSERT_TRUE(runSteps(15));
    EXPECT_TRUE(loyaltyManager->serverLayersBlocked());
    EXPECT_EQ(loyaltyManager->queuedServerLayers(), 1u);
    // Step 16 both lifts the block and empties the queue; the opening itself may follow later,
    // hence the separate wait below.
    ASSERT_TRUE(runSteps(16));
    EXPECT_FALSE(loyaltyManager->serverLayersBlocked());
    EXPECT_EQ(loyaltyManager->queuedServerLayers(), 0u);
    // Whether the gift overlay is shown at once or queued behind another one depends on what is on
    // screen at that moment, so both events count. The sum must be exactly 1: an overlay logged
    // under both would give 2 and let the wait run out.
    ASSERT_TRUE(engine::runtime().runUntil(
        [this] {
            return std::count(events.begin(), events.end(), std::string("ui.showOverlay ") + LoyaltyManager::kGiftOverlay) +
                       std::count(events.begin(), events.end(),
                                  std::string("ui.overlay queued ") + LoyaltyManager::kGiftOverlay) ==
                   1;
        },
        10000));
}

// Every path the start and its background calls post has its reply in the
// default scenario, so a run against the bundled server meets no unlisted
// path (whose bare answer would lack what the caller reads).
TEST_F(CasinoStartTest, TheDefaultScenarioAnswersEveryPathTheStartAndItsBackgroundCallsPost) {
    // Switches on the optional features so that their requests are posted too; a path that is not
    // posted here is not checked against the scenario.
    setConfig({{"featureEnabled",
                {{"personal-jackpots", true}, {"piggybankNew", true}, {"jackpotJourney", true},
                 {"matchthree", true}, {"jackpot_wheel", true}, {"shop-progress-bar-feature", true}}}});
    // An event carrying both a reward code and a reward id, which leads to the two reward requests
    // awaited below.
    eventManager->refreshFromServer(
        json::array({{{"slug", "reward-event"}, {"outputData", {{"rewardCode", "EVENT-CODE"}, {"rewardId", 5}}}}}), true);
    initAppVuzidiStartup->loadVuzidi();
    ASSERT_TRUE(runSteps(22));
    // Moves the runtime 20.5 seconds on, so that calls scheduled well after the last step go out
    // as well.
    engine::runtime().advance(20500);
    ASSERT_TRUE(waitForRequests("/rewards/get", 1));
    ASSERT_TRUE(waitForRequests("/rewards/redeem", 1));
    // The predicate is never true, so this just keeps the loop running for 300 ms and lets
    // stragglers reach the server. The false result is expected and ignored; the same idiom serves
    // as a pause in later tests.
    engine::runtime().runUntil([] { return false; }, 300);

    const std::filesystem::path scenario = server().defaultScenarioDir();
    std::set<std::string> paths;
    for (const auto& request : server().requests()) {
        // Drops the leading slash, so "/prizetool/open" becomes "prizetool/open" and, with ".json"
        // added, names a file under the scenario directory. The set folds repeated requests into
        // one entry.
        if (request.method == "POST") paths.insert(request.path.substr(1));
    }
    // Without these two checks the loop below would pass on an empty set, for instance if no
    // request had been recorded.
    EXPECT_TRUE(paths.contains("games"));
    EXPECT_TRUE(paths.contains("prizetool/open"));
    for (const auto& path : paths) {
        EXPECT_TRUE(std::filesystem::exists(scenario / (path + ".json"))) << "no scenario reply for " << path;
    }
    for (const auto& e : events) EXPECT_FALSE(e.starts_with("alert:")) << e;
}

// Each target store buys through its own back end, whose store starts at
// once (Huawei's through the native plug-in's init); any other through Apple's.
TEST_F(CasinoStartTest, StoreBackEndFollowsTheTargetStore) {
    using engine::platform::StoreKind;
    // Needed before the Huawei row, whose store becomes active through the plug-in's init.
    engine::platform::FakeNativePlugin::install();
    struct Row {
        const char* target;
        const char* backEnd;
        StoreKind kind;
    };
    // Samsung stands for a target without a back end of its own: it expects Apple's name and
    // Apple's store.
    for (const Row& row : {Row{"google", "google", StoreKind::Google}, Row{"amazon", "amazon", StoreKind::Amazon},
                           Row{"huawei", "huawei", StoreKind::Huawei}, Row{"apple", "apple", StoreKind::Apple},
                           Row{"samsung", "apple", StoreKind::Apple}}) {
        // The last two rows share Apple's store, so the active state left by the "apple" row could
        // otherwise satisfy the "samsung" row without init having started anything.
        engine::platform::store(row.kind).reset();
        // Has to be set before init, which picks the back end from it.
        engine::runtime().device().targetStore = row.target;
        initAppVuzidiStartup->init();
        EXPECT_EQ(storeManager->backEndName(), row.backEnd) << row.target;
        // Checked directly after init, with no frame or loop run in between, so the store must be
        // active by the time init returns.
        EXPECT_TRUE(engine::platform::store(row.kind).isActive()) << row.target;
    }
}

// A screen a step opens, and how many steps have run while it is open.
struct HeldScreen {
    const char* path;
    // Includes the step that opened the screen: a screen of step 14 is held at 14, not 13, because
    // a step is recorded when it begins and not when it lets the next one go.
    std::size_t stepsWhileOpen;
};

// One case of a step that may wait, with the server configuration and the data that decide whether
// its screen opens.
struct WaitRow {
    const char* name;
    json config;
    // A function and not ready-made state, because the rows are built before the fixture's SetUp
    // runs; the managers and the server may only be prepared inside the test. May be empty.
    std::function<void()> setup;
    std::vector<HeldScreen> screens;  // closed in this order; empty: none opens
};

class WaitingStepTest : public CasinoStartTest, public ::testing::WithParamInterface<WaitRow> {};

// Opens and closes the row's screens one after another, checking at each that the step count
// stands still. A row without screens skips the loop and must reach step 22 unaided.
TEST_P(WaitingStepTest, HoldsUntilItsScreenCloses) {
    const auto& row = GetParam();
    setConfig(row.config);
    if (row.setup) row.setup();
    initAppVuzidiStartup->loadVuzidi();
    for (const auto& held : row.screens) {
        ASSERT_TRUE(engine::runtime().runUntil([&] { return isOpen(held.path); }, 10000)) << held.path;
        // Gives a step that wrongly goes on 200 ms to show itself; checking the count at the
        // instant of opening would prove nothing.
        engine::runtime().runUntil([] { return false; }, 200);
        EXPECT_EQ(initAppVuzidiStartup->stepsRun.size(), held.stepsWhileOpen) << held.path;
        EXPECT_TRUE(isOpen(held.path));
        // Closing runs the fake screen's closeCallback when it was given one, which is how the
        // waiting step learns that it may go on.
        uiManager->hideOverlay();
    }
    ASSERT_TRUE(runSteps(22));
    std::vector<std::string> expected;
    for (const auto& held : row.screens) expected.emplace_back(held.path);
    // Compares the full list, so an extra screen, a missing one or a changed order fails, and a
    // row with no screens demands that none was shown.
    EXPECT_EQ(shownOverlays(events), expected);
}

namespace {

// A jackpot reply holding the numbers 1 to n: numbers(2) gives {"numbersCollected": [1, 2]}, and 0
// gives an empty list.
json numbers(int n) {
    json list = json::array();
    for (int i = 1; i <= n; ++i) list.push_back(i);
    return {{"numbersCollected", list}};
}

// The pack "personaljackpots" is unpacked and complete, and step 3 loads a
// jackpot holding `held` numbers.
void pjpReady(int held) {
    // Must return void, since a failing ASSERT_TRUE leaves the function with a plain return. That
    // ends only this helper; the calling test continues.
    dataManager->setAssetConfigValue("assetfeaturepersonaljackpots", {{"featureName", "personaljackpots"},
                                                                      {"assetScale", ""},
                                                                      {"fileName", "personaljackpots.zip"}});
    dataManager->setAssetConfigValue("assetfeatureassetlistpersonaljackpots", {"personaljackpots/bg.png"});
    ASSERT_TRUE(engine::files().write("personaljackpots/bg.png", "png", engine::BaseDir::Temporary));
    LoopbackServer::get().setReply("my-jackpot/jackpot/get", {{"status", 200}, {"data", numbers(held)}});
}

// Feature plus warning flag. With it, six collected numbers open the all-numbers screen, while the
// rows with five and seven expect none.
const json kPjpWarning = {{"featureEnabled", {{"personal-jackpots", true}}},
                          {"featuresConfig", {{"pjp", {{"show-all-numbers-warning", true}}}}}};

}  // namespace

// The numbers beside the screens are the steps that hold: 7 for the prize, 14 for both jackpot
// screens, 16 for the league result, 17 for the event teaser. The wheel and the treasure overlay
// both have 15, as the second opens after the first closes while the same step still waits.
INSTANTIATE_TEST_SUITE_P(
    Casino, WaitingStepTest,
    ::testing::Values(
        WaitRow{"prize",
                json::object(),
                [] {
                    // Replaces the default reply with an open prize, which checkPrices then shows.
                    LoopbackServer::get().setReply("prizetool/open",
                                       {{"status", 200}, {"open", {{"id", 7}, {"prizeSlug", "chips-big"}}}});
                },
                {{"src.view.realprizewon.overlay", 7}}},
        WaitRow{"newLuckyNumber", {{"featureEnabled", {{"personal-jackpots", true}}}},
                [] {
                    pjpReady(2);
                    // The pending number is what opens the screen here; the two collected numbers
                    // only give step 3 a valid jackpot, and the warning flag is not set.
                    PJPManager->newDailyNumber = std::make_unique<json>(17);
                },
                {{"src.view.personal-jackpots.overlays.new-number", 14}}},
        WaitRow{"sixNumbers", kPjpWarning, [] { pjpReady(6); },
                {{"src.view.personal-jackpots.overlays.all-numbers", 14}}},
        WaitRow{"fiveNumbers", kPjpWarning, [] { pjpReady(5); }, {}},
        WaitRow{"sevenNumbers", kPjpWarning, [] { pjpReady(7); }, {}},
        WaitRow{"magicWheelThenChests", {{"featureEnabled", {{"magicbonuswheelv3", true}}}},
                [] { magicBonusManager->setBonus({{"bookable", true}, {"allFields", {{"1", 100}}}, {"winnerField", 1}}); },
                {{"src.view.magic-bonus-wheel.overlay", 15}, {"src.view.revarevs-treasure.overlay", 15}}},
        WaitRow{"leagueResult", {{"featureEnabled", {{"leagueloyalty", true}}}},
                [] {
                    // The pack "leaguev2" is unpacked and complete.
                    dataManager->setAssetConfigValue("assetfeatureleaguev2", {{"featureName", "leaguev2"},
                                                                              {"assetScale", ""},
                                                                              {"fileName", "leaguev2.zip"}});
                    dataManager->setAssetConfigValue("assetfeatureassetlistleaguev2", {"leaguev2/bg.png"});
                    ASSERT_TRUE(engine::files().write("leaguev2/bg.png", "png", engine::BaseDir::Temporary));
                    // A previous season whose result has not been collected yet; this is the data
                    // the result screen at step 16 is opened for.
                    leagueManager->setData({{"user", {{"division", 5}}},
                                            {"seasonCurrent", json::object()},
                                            {"seasonPrevious", {{"division", 6}, {"collected", false}}}});
                },
                {{"src.view.league.result", 16}}},
        WaitRow{"autoStartTeaser", json::object(),
                [] {
                    // The autostart flag on the help teaser lets it open without a tap from the
                    // player.
                    eventManager->refreshFromServer(
                        json::array({{{"slug", "summer"},
                                      {"mobileTeasers", {{"helpteaser", {{"slug", "summer-help"}, {"autostart", true}}}}}}}),
                        true);
                },
                {{"src.view.events-v2.default.helpteaser-overlay", 17}}}),
    [](const auto& p) { return std::string(p.param.name); });

// The consent page is a layer of its own above the screens, not an overlay:
// the start holds at its step until the player approves, after the
// deletion notice of a pending deletion.
TEST_F(CasinoStartTest, AConsentNeverGivenHoldsTheStartUntilApproved) {
    setConfig({{"featureEnabled", {{"data_protection_gdpr", true}}}});
    // A purge date on the user marks the pending deletion and brings up the notice.
    dataManager->setUserField("purgeDate", 1700000000);
    initAppVuzidiStartup->loadVuzidi();
    ASSERT_TRUE(engine::runtime().runUntil([] { return isOpen("src.view.deleteUser.overlay"); }, 10000));
    // The notice has not been closed yet at this point, so the consent page appears while the
    // overlay is still open.
    ASSERT_TRUE(engine::runtime().runUntil([] { return dataProtectionPage->isShown(); }, 10000));
    engine::runtime().runUntil([] { return false; }, 200);
    EXPECT_EQ(initAppVuzidiStartup->stepsRun.size(), 13u);
    uiManager->hideOverlay();
    engine::runtime().runUntil([] { return false; }, 200);
    // Still 13 after the notice is closed: only the approval releases step 13, not the overlay
    // above which the page lies.
    EXPECT_EQ(initAppVuzidiStartup->stepsRun.size(), 13u);
    dataProtectionPage->approve();
    ASSERT_TRUE(runSteps(22));
    EXPECT_EQ(dataProtecionManager->notices, 1);
    EXPECT_TRUE(dataProtecionManager->isApproved());
}

// Prepares causes for screens at steps 14, 15 and 17 at once. Reaching step 22 although the test
// closes nothing shows that none of them held the start.
TEST_F(CasinoStartTest, WithTheTutorialActiveTheStepsGoOnAndOnlyTheStartupOfferIsAsked) {
    setConfig({{"featureEnabled", {{"personal-jackpots", true}, {"magicbonuswheelv3", true}}},
               {"featuresConfig", {{"offer", {{"startup-offer", true}, {"request-slug", "start-offer"}}}}}});
    tutorialStandIn().active = true;
    PJPManager->newDailyNumber = std::make_unique<json>(17);
    magicBonusManager->setBonus({{"bookable", true}});
    // The teaser carries an offer slug of its own, so the check on slugRequests can tell a request
    // made for the event from the one made for the startup offer.
    eventManager->refreshFromServer(
        json::array({{{"slug", "summer"},
                      {"mobileTeasers",
                       {{"helpteaser", {{"slug", "summer-help"}, {"autostart", true}, {"offer", {{"slug", "summer-offer"}}}}}}}}}),
        true);
    initAppVuzidiStartup->loadVuzidi();
    ASSERT_TRUE(runSteps(22));
    EXPECT_TRUE(shownOverlays(events).empty());
    EXPECT_EQ(treasurechest::count("loadTasks"), 1);
    // Equality with a one-element list: "start-offer" was asked for once and "summer-offer" not at
    // all.
    EXPECT_EQ(offerManager->slugRequests, std::vector<std::string>{"start-offer"});
    EXPECT_EQ(tutorialStandIn().resumes, 1);
}

struct StartFromRow {
    const char* name;
    const char* scene;  // "" for none
    // The wait caused by the scene alone; the test adds the 15 ms that lie between any two steps
    // here.
    double waitMs;
};

class StartFromTest : public CasinoStartTest, public ::testing::WithParamInterface<StartFromRow> {};

// Measures the gap between the first two steps for different scenes on screen at the start.
TEST_P(StartFromTest, FirstStepWaitsByTheSceneItLeaves) {
    const auto& row = GetParam();
    // Looks at the first character, so "" skips the call. The pointer itself must not be null.
    if (*row.scene) enterScene(row.scene);
    // Null in the rows without the game scene, including the one with no scene at all, because a
    // dynamic_cast of a null pointer yields null.
    auto* game = dynamic_cast<FakeGameScene*>(uiManager->getCurrentScene());
    initAppVuzidiStartup->loadVuzidi();
    // Two steps are enough, and needed, for both times read below to exist.
    ASSERT_TRUE(runSteps(2));
    const auto& times = initAppVuzidiStartup->stepTimes;
    // Step 2 follows the wait after the 15 ms of the next-step routine.
    EXPECT_NEAR(times[1] - times[0], row.waitMs + 15, 0.5);
    if (game) {
        EXPECT_GE(game->hides, 1);  // the splash opening over the game hides it too
    }
    // The ordinary scene has been left by step 2 and no other has taken its place, so the name is
    // empty.
    if (std::string(row.scene) == "src.view.scenes.other") {
        EXPECT_EQ(uiManager->getCurrentSceneName(), "");
    }
}

// With the 15 ms added, the expected gaps are 15 ms without a scene, 45 ms from an ordinary scene
// and 515 ms from the game's web view.
INSTANTIATE_TEST_SUITE_P(Casino, StartFromTest,
                         ::testing::Values(StartFromRow{"noScene", "", 0},
                                           StartFromRow{"otherScene", "src.view.scenes.other", 30},
                                           StartFromRow{"slotWebView", kGameWebViewScene, 500}),
                         [](const auto& p) { return std::string(p.param.name); });
