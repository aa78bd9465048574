// The welcome tutorial against the test server: its start for a new player
// with the reminders, the first heartbeat's empty event list, the step
// screens, the four tasks, the skip with the starter offer, completion and
// what a logout ends.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/notificationManager.h"
#include "src/manager/splitTestManager.h"
#include "src/manager/tutorialManager.h"
#include "src/manager/uiManager.h"
#include "src/view/welcome-flow/components/TaskPanel.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "utils/kit/Globals.h"

using nlohmann::json;

namespace {

// In seconds, and used for the device clock and the server clock alike, so the end of an offer can
// be compared exactly: kTutorialNow + 86400 for the small one.
constexpr std::int64_t kTutorialNow = 1'700'000'000;
constexpr const char* kLobby = "src.view.scenes.mainLobby";
constexpr const char* kSlot = "src.view.webview.webView";
constexpr const char* kIntro = "src.view.welcome-flow.intro";

// The prices are given as numbers and once as a string, since both forms have to lead to a product
// id. Each countdown is in seconds and is added to the server time when an offer starts.
const json kWelcomeflow = {
    {"offer_small", {{"price_id", 499}, {"countdown", 86400}}},
    {"offer_medium", {{"price_id", 999}, {"countdown", 3600}}},
    {"offer_large", {{"price_id", "1999"}, {"countdown", 600}}},
    {"offer_1", {{"price_id", 499}, {"shop_item_slug", "pack-small"}}},
    {"offer_2", {{"price_id", 1999}, {"shop_item_slug", "pack-large"}}},
    {"rewards",
     {{"mobile-wf-notification-firstday-100000", "r-100"}, {"mobile-wf-notification-secondday-200000", "r-200"}}}};

// Runs the tutorial against the test server with a faked phone, empty scenes and plain overlays. A
// usual test makes a new player, enters a scene, moves to a step and then compares the reports the
// server has received.
class TutorialManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Records the calls to the phone, such as the skip question, and lets a test raise the
        // answer.
        phone = engine::platform::FakeNativePlugin::install();
        engine::runtime().setDeviceTime(kTutorialNow);
        dataManager->setServerTime(json(kTutorialNow));
        linkTutorial();
        // Empty scenes are enough, because the tutorial's choices depend on which scene is current
        // and not on what it contains.
        for (const char* name : {kLobby, kSlot}) {
            engine::scenes().registry().add(name, [] { return std::make_unique<engine::Scene>(); });
        }
        // The screen of step 3 is left out on purpose of the test in which an opening fails;
        // registering it here would change that test.
        for (const char* path : {kIntro, "src.view.welcome-flow.welcome-bonus", "src.view.welcome-flow.back-to-lobby",
                                 TutorialManager::kStarterOfferModule, "test.other"}) {
            addPlainOverlay(path);
        }
    }

    // A brand-new player with the tutorial's configuration and flags.
    static void newPlayer(json features = {{"welcome_tutorial", true}, {"starter-offer", true}},
                          const json& welcomeflow = kWelcomeflow) {
        json config = {{"featureEnabled", std::move(features)}};
        if (!welcomeflow.is_null()) config["welcomeflow"] = welcomeflow;
        dataManager->setConfig(json{{"config", config}});
        dataManager->setUserField("level", 1);
        dataManager->setUserField("levelProgress", 0);
    }
    static void inScene(const char* name) {
        engine::scenes().gotoScene(name);
        // Gives the change of scene time to finish, because the steps are evaluated by the current
        // scene.
        engine::runtime().advance(100);
    }
    // Moves a started tutorial on to `step` without evaluating the steps between.
    static void atStep(int step) {
        ASSERT_TRUE(tutorialManager->isActive());
        while (tutorialManager->getCurrentStep() < step - 1) tutorialManager->nextStep(true);
        tutorialManager->nextStep();
    }
    // The step reports the server has seen, as "step" or "step/action".
    std::vector<std::string> reports() {
        // The condition never holds, so the wait runs its full length and gives a report that
        // shouldn't be sent the time to show up.
        engine::runtime().runUntil([] { return false; }, 300);
        // Under load a report may still be on its way after that.
        engine::runtime().runUntil([] { return !engine::net::hasPending(); }, 5000);
        std::vector<std::string> out;
        for (const auto& request : server().requests("tutorial/finishStep")) {
            const json body = json::parse(request.body, nullptr, false);
            // A body without a step becomes -100, which no expected list contains.
            std::string line = std::to_string(body.value("step", -100));
            if (body.contains("action")) line += "/" + body["action"].get<std::string>();
            out.push_back(line);
        }
        return out;
    }
    // Answers the skip question as the phone would: btn1 skips the tutorial and btn2 goes on with
    // it.
    void answerSkip(const char* button) { phone->raise("onClickBubbleDialog", json{{"returnValue", button}}); }

    std::shared_ptr<engine::platform::FakeNativePlugin> phone;
};

TEST_F(TutorialManagerTest, ANewPlayerStartsAtStepOneWithTheRemindersUnlessHiddenOrOnIos) {
    // The reminders need a platform other than ios and a push group other than hide-push; having
    // no group at all, as in the linux case, still allows them.
    const struct {
        const char* platform;
        const char* pushGroup;
        bool reminders;
    } cases[] = {{"android", "shown", true}, {"linux", nullptr, true}, {"ios", nullptr, false},
                 {"android", "hide-push", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform + std::string(c.pushGroup ? c.pushGroup : ""));
        tutorialManager->reset();
        // Clears the ids left by the case before. Otherwise the android case would make the ios
        // case look as if it had reminders too.
        for (const char* id : {"wf-fd", "wf-sd"}) notificationManager->setNativeNotificationId(id, std::nullopt);
        // Platform and group are in place before the new player, because the reminders are set up
        // when the tutorial starts.
        engine::runtime().device().platform = c.platform;
        splitTestManager->setTests(c.pushGroup ? json{{"tutorial-localpush", c.pushGroup}} : json::object());
        newPlayer();
        EXPECT_TRUE(tutorialManager->isActive());
        EXPECT_EQ(tutorialManager->getCurrentStep(), TutorialManager::STEP_INTRO);
        EXPECT_EQ(notificationManager->getNativeNotificationId("wf-fd").has_value(), c.reminders);
        EXPECT_EQ(notificationManager->getNativeNotificationId("wf-sd").has_value(), c.reminders);
    }
}

TEST_F(TutorialManagerTest, NothingStartsWithoutConfigurationFlagOrAsAPlayerWithProgress) {
    // Each case breaks exactly one condition and keeps the others, so a start can be traced to the
    // condition that wasn't respected.
    const struct {
        const char* name;
        json features;
        json welcomeflow;
        double progress;
        const char* tutorialGroup;
    } cases[] = {{"no configuration", {{"welcome_tutorial", true}}, nullptr, 0, nullptr},
                 {"flag off", json::object(), kWelcomeflow, 0, nullptr},
                 {"group disabled", {{"welcome_tutorial", true}}, kWelcomeflow, 0, "disabled"},
                 {"level progress", {{"welcome_tutorial", true}}, kWelcomeflow, 0.01, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        splitTestManager->setTests(c.tutorialGroup ? json{{"mobile-tutorial", c.tutorialGroup}} : json::object());
        newPlayer(c.features, c.welcomeflow);
        // Overwrites the 0 from newPlayer; 0.01 of a level is already enough to count as a player
        // with progress.
        dataManager->setUserField("levelProgress", c.progress);
        inScene(kLobby);
        // Asking in the lobby, where the intro would open for a new player, must not start
        // anything either.
        tutorialManager->resumeTutorial();
        EXPECT_FALSE(tutorialManager->isActive());
        EXPECT_EQ(tutorialManager->getCurrentStep(), 0);
        EXPECT_FALSE(uiManager->isOverlayInQueueOrShow(kIntro));
    }
}

TEST_F(TutorialManagerTest, TheFirstHeartbeatStartsItWithAnEmptyEventListAndTheIntroWaitsBehindAnOverlay) {
    newPlayer();
    connectionManager->resumeHeartbeat();
    connectionManager->makeHeartbeat();
    // The answer comes from the server over a real request, so the test waits for it instead of
    // only advancing the clock.
    ASSERT_TRUE(waitForAnswersOf("heartbeat", 1));
    EXPECT_EQ(tutorialManager->getCurrentStep(), TutorialManager::STEP_INTRO);
    EXPECT_TRUE(eventManager->getEvents().empty()) << "the default scenario's events are held back";

    inScene(kLobby);
    // With another overlay on top the intro can't open at once and has to wait in the queue.
    uiManager->showOverlay("test.other");
    tutorialManager->resumeTutorial();
    EXPECT_EQ(uiManager->queuedOverlayNames(), std::vector<std::string>{kIntro});
    uiManager->hideOverlay();
    engine::runtime().advance(3100);  // the queue's look after a closing
    EXPECT_EQ(uiManager->getCurrentOverlayName(), kIntro);
    uiManager->hideOverlay();
    // Read only after the intro has been hidden, because closing the screen is what sends the
    // report.
    EXPECT_EQ(reports(), std::vector<std::string>{"1"}) << "the hide callback reports the step";
}

TEST_F(TutorialManagerTest, LobbyStepsOpenOnlyInTheLobbyAndTheBackToLobbyOnlyInTheGame) {
    newPlayer();
    inScene(kSlot);
    // The step is reached inside a game, where its screen must not open. The step stays current,
    // so evaluating it again in the lobby opens the screen.
    atStep(TutorialManager::STEP_WELCOME_BONUS);
    EXPECT_FALSE(uiManager->isOverlayInQueueOrShow("src.view.welcome-flow.welcome-bonus"));
    inScene(kLobby);
    tutorialManager->evaluateStep();
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "src.view.welcome-flow.welcome-bonus");
    uiManager->hideOverlay();

    // Still in the lobby at this point, the wrong place for the step that leads back to it.
    atStep(TutorialManager::STEP_PLAY_GAME_TASKS_SET_GO_BACK_TO_LOBBY);
    EXPECT_FALSE(uiManager->isOverlayInQueueOrShow("src.view.welcome-flow.back-to-lobby"));
    inScene(kSlot);
    tutorialManager->evaluateStep();
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "src.view.welcome-flow.back-to-lobby");
    uiManager->hideOverlay();
    // Each step was evaluated twice, once in the wrong scene, yet each is reported once: an
    // evaluation that opens no screen sends nothing.
    EXPECT_EQ(reports(), (std::vector<std::string>{"2", "10"}));
}

TEST_F(TutorialManagerTest, AStepScreenClosedByTheBackKeyIsReportedAndShownAgain) {
    const struct {
        const char* scene;
        int step;
        const char* screen;
        const char* report;
    } cases[] = {{kLobby, TutorialManager::STEP_WELCOME_BONUS, "src.view.welcome-flow.welcome-bonus", "2"},
                 {kSlot, TutorialManager::STEP_PLAY_GAME_TASKS_SET_GO_BACK_TO_LOBBY, "src.view.welcome-flow.back-to-lobby",
                  "10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // Forgets the requests of the case before, so the list below belongs to this case alone.
        server().reset();
        tutorialManager->reset();
        newPlayer();
        inScene(c.scene);
        atStep(c.step);
        ASSERT_EQ(uiManager->getCurrentOverlayName(), c.screen);
        uiManager->onDevicePressBackButton();
        // The key closes the screen at once and the new showing comes a little later, so between
        // the two there is none, shown or queued.
        EXPECT_FALSE(uiManager->isOverlayInQueueOrShow(c.screen));
        engine::runtime().advance(50);
        EXPECT_EQ(uiManager->getCurrentOverlayName(), c.screen);
        EXPECT_EQ(tutorialManager->getCurrentStep(), c.step);
        // With the screen already open this must change nothing. Replacing it would hide the old
        // one and send the report a second time.
        tutorialManager->evaluateStep();  // as the lobby's entry asks beside it
        EXPECT_EQ(reports(), std::vector<std::string>{c.report}) << "one screen: none replaced by itself";
        uiManager->hideOverlay();
        tutorialManager->reset();
        // The result isn't needed; the call waits until reports still on their way have arrived,
        // so that they don't land in the next case after its server reset.
        reports();
    }
}

TEST_F(TutorialManagerTest, AScreenMovedOnFromOrFailingToOpenIsNotShownAgain) {
    newPlayer();
    inScene(kLobby);
    ASSERT_TRUE(tutorialManager->isActive());
    tutorialManager->evaluateStep();
    ASSERT_EQ(uiManager->getCurrentOverlayName(), kIntro);
    uiManager->hideOverlay();
    // Comes before the clock moves on, so the step has changed by the time the closed intro would
    // be shown again.
    tutorialManager->nextStep();
    engine::runtime().advance(50);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "src.view.welcome-flow.welcome-bonus");
    EXPECT_FALSE(uiManager->isOverlayInQueueOrShow(kIntro));

    // No screen is registered for step 3 here: its failed opening reports once and stops.
    uiManager->hideOverlay();
    tutorialManager->nextStep();
    // Far longer than the 50 ms in which a closed screen returns; a failed opening that was tried
    // again would add more entries of step 3 to the reports.
    engine::runtime().advance(1000);
    EXPECT_EQ(reports(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(tutorialManager->getCurrentStep(), TutorialManager::STEP_HOUR_BONUS_START);
}

TEST_F(TutorialManagerTest, SevenSpinsCompleteTheFirstTaskOnce) {
    newPlayer();
    int progressed = 0, completed = 0, changed = 0;
    // The listeners are set before the task begins, so its own start is counted in changed and
    // progressed.
    tutorialManager->setTaskChangeListener([&] { ++changed; });
    tutorialManager->setTaskProgressListener([&] { ++progressed; });
    tutorialManager->setTaskCompleteListener([&] { ++completed; });
    atStep(TutorialManager::STEP_PLAY_GAME_TASKS_SPIN);
    const auto* task = tutorialManager->getCurrentTask();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->taskIndex, 1);
    EXPECT_EQ(task->infoPointer, "playbutton");
    EXPECT_EQ(changed, 1);
    for (int spin = 1; spin <= 7; ++spin) {
        // These spins come in through tutorialLinks, as the game sends them, and the eighth goes
        // to the manager directly; both count towards the same task.
        tutorialLinks->onUserEvent(TutorialLinks::EVENT_SPIN);
        EXPECT_DOUBLE_EQ(tutorialManager->getCurrentTask()->progress, spin / 7.0);
    }
    // One spin too many: current stays at 7, and neither progress nor completion is announced
    // again.
    tutorialManager->onUserEvent(TutorialManager::EVENT_SPIN);
    EXPECT_DOUBLE_EQ(tutorialManager->getCurrentTask()->current, 7);
    // One call when the task starts and one for each of the seven counted spins.
    EXPECT_EQ(progressed, 1 + 7);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(reports(), std::vector<std::string>{"6"});
}

TEST_F(TutorialManagerTest, LevelTasksCompleteOnTheirLevelUpClosingsOnce) {
    newPlayer();
    int completed = 0;
    tutorialManager->setTaskCompleteListener([&] { ++completed; });
    // Task 2: the first closing completes, a second reports nothing more.
    atStep(TutorialManager::STEP_PLAY_GAME_TASKS_REACH_NEXT_LEVEL);
    // The second task asks for one level, so its progress is the level progress itself: 0.4 gives
    // 0.4.
    dataManager->setUserField("levelProgress", 0.4);
    tutorialManager->onUserEvent(TutorialManager::EVENT_SPIN);
    EXPECT_DOUBLE_EQ(tutorialManager->getCurrentTask()->progress, 0.4);
    EXPECT_EQ(tutorialManager->getCurrentTask()->rewardPose, std::optional<int>(5));
    tutorialManager->onUserEvent(TutorialManager::EVENT_LEVELUP_COMPLETE);
    // A second closing of the level-up screen for the same task; completed stays at 1.
    tutorialManager->onUserEvent(TutorialManager::EVENT_LEVELUP_COMPLETE);
    EXPECT_EQ(completed, 1);

    // Task 4: the first level-up's closing does not complete, the second's does.
    dataManager->setUserField("levelProgress", 0);
    tutorialManager->nextStep(true);
    atStep(TutorialManager::STEP_PLAY_GAME_TASKS_REACH_TWO_MORE_LEVEL);
    EXPECT_TRUE(tutorialManager->getCurrentTask()->isFinal);
    dataManager->setUserField("levelProgress", 0.2);
    // Two levels are needed, so each is worth half: one level gained gives 0.5, and 0.2 of the
    // next adds 0.2 / 2 = 0.1, together 0.6.
    tutorialManager->onUserEvent(TutorialManager::EVENT_LEVELUP);
    EXPECT_DOUBLE_EQ(tutorialManager->getCurrentTask()->progress, 0.5 + 0.1);
    tutorialManager->onUserEvent(TutorialManager::EVENT_LEVELUP_COMPLETE);
    EXPECT_EQ(completed, 1);
    tutorialManager->onUserEvent(TutorialManager::EVENT_LEVELUP);
    tutorialManager->onUserEvent(TutorialManager::EVENT_LEVELUP_COMPLETE);
    // One completion from task 2 and one from task 4; the closing after the first level-up added
    // none.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(reports(), (std::vector<std::string>{"7", "9"}));
}

TEST_F(TutorialManagerTest, TheTaskPanelCountsItsPointerAndMovesOnAfterACompletedTaskWithinTheSession) {
    // Both passes are the same up to the completed task; only the logout before the delayed step
    // differs.
    for (bool logout : {false, true}) {
        SCOPED_TRACE(logout ? "logout before the next step" : "same session");
        server().reset();
        tutorialManager->reset();
        newPlayer();
        auto parent = kit::_newGrp();
        // The tutorial isn't at a task yet, so there is nothing for a panel to show.
        EXPECT_EQ(tutorialLinks->createTaskPanel(*parent), nullptr) << "none outside the task steps";
        atStep(TutorialManager::STEP_PLAY_GAME_TASKS_SET_MAXBET);
        auto panel = tutorialLinks->createTaskPanel(*parent);
        ASSERT_NE(panel, nullptr);
        // Closing the pointer completes the max bet task, which sends the report at once and plans
        // the next step after kNextStepDelayMs. The cast is needed because the panel is handed
        // over as a more general type.
        static_cast<TaskPanel*>(panel.get())->closePointer();
        // The logout falls into the delay, so the planned step must be dropped with the session.
        if (logout) loginSession->end("logout");
        EXPECT_EQ(reports(), std::vector<std::string>{"8"});
        engine::runtime().advance(TaskPanel::kNextStepDelayMs + 10);
        // The 10 ms extra pass the delay: in the same session the tutorial is one step further,
        // after a logout it stays where it was.
        EXPECT_EQ(tutorialManager->getCurrentStep(), logout ? TutorialManager::STEP_PLAY_GAME_TASKS_SET_MAXBET
                                                            : TutorialManager::STEP_PLAY_GAME_TASKS_REACH_TWO_MORE_LEVEL);
    }
}

TEST_F(TutorialManagerTest, TheSkipDuringATaskStartsTheStarterOfferUntilItsEnd) {
    newPlayer();
    inScene(kSlot);
    atStep(TutorialManager::STEP_PLAY_GAME_TASKS_REACH_NEXT_LEVEL);
    // False means that the navigation didn't happen; the question on the phone takes its place.
    EXPECT_FALSE(uiManager->historyBack()) << "the back navigation asks first";
    EXPECT_EQ(phone->count("showBubbleDialog"), 1);
    // A declined skip leaves the step as it was and starts no offer.
    answerSkip("btn2");
    EXPECT_EQ(tutorialManager->getCurrentStep(), TutorialManager::STEP_PLAY_GAME_TASKS_REACH_NEXT_LEVEL);
    EXPECT_TRUE(tutorialManager->getStarterPackTeaser().is_null());

    tutorialManager->showSkipUI();
    answerSkip("btn1");
    EXPECT_EQ(tutorialManager->getCurrentStep(), TutorialManager::STEP_SKIPPED);
    EXPECT_FALSE(tutorialManager->isActive());
    // The value is the moment of the offer's end and not the time left. No split test group is
    // set, so the small offer with its 86400 seconds applies.
    EXPECT_EQ(tutorialManager->getStartPackOfferCountDown(), kTutorialNow + 86400);
    const auto teaser = tutorialLinks->getStarterPackTeaser();
    EXPECT_EQ(teaser["slug"], "___starterpack");
    EXPECT_EQ(teaser["end"], kTutorialNow + 86400);
    EXPECT_EQ(teaser["mobileTeasers"]["gamelistteaser"]["action"], "starterpackoffer");
    EXPECT_FALSE(teaser["mobileTeasers"]["gamelistteaser"].contains("theme"));
    // The same event would complete this task in a running tutorial and add a report; after the
    // skip it is ignored.
    tutorialManager->onUserEvent(TutorialManager::EVENT_LEVELUP_COMPLETE);
    // The task was never completed, so the skip's own report is the only one for step 7.
    EXPECT_EQ(reports(), std::vector<std::string>{"7/skipped"}) << "silent after the skip";
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& e) { return e.rfind("heartbeat", 0) == 0; }))
        << "a heartbeat now";

    // One second past the end: the offer and its teaser are both gone without any further action.
    dataManager->setServerTime(json(kTutorialNow + 86401));
    EXPECT_FALSE(tutorialManager->isStarterOfferAvailable());
    EXPECT_TRUE(tutorialManager->getStarterPackTeaser().is_null());
}

TEST_F(TutorialManagerTest, TheLastStepsWithAndWithoutTheStarterOffer) {
    for (bool offer : {true, false}) {
        SCOPED_TRACE(offer ? "starter offer" : "no starter offer");
        server().reset();
        tutorialManager->reset();
        // The stored end of the offer would otherwise carry over from the first pass, and the
        // second expects no offer at all.
        dataManager->setLocalConfigValue(TutorialManager::kOfferEndKey, nullptr);
        newPlayer({{"welcome_tutorial", true}, {"starter-offer", offer}});
        inScene(kSlot);
        atStep(TutorialManager::STEP_PLAY_GAME_TASKS_SET_GO_BACK_TO_LOBBY);
        // The screen's button: it closes, moves on and goes back; the lobby's entry evaluates.
        uiManager->hideOverlay();
        // Moves from 10 to 11 without evaluating, because the game is still the current scene; the
        // evaluation follows once the lobby has been entered.
        tutorialManager->nextStep(true);
        inScene(kLobby);
        tutorialManager->evaluateStep();
        if (offer) {
            EXPECT_EQ(uiManager->getCurrentOverlayName(), TutorialManager::kStarterOfferModule);
            EXPECT_TRUE(tutorialManager->isStarterOfferAvailable());
            uiManager->hideOverlay();
            // With an offer step 11 is the last, so closing its screen reports the completion.
            // Without one step 10 is the last and its own report carries it.
            EXPECT_EQ(reports(), (std::vector<std::string>{"10", "11/complete"}));
        } else {
            EXPECT_FALSE(uiManager->isOverlayInQueueOrShow(TutorialManager::kStarterOfferModule));
            EXPECT_FALSE(tutorialManager->isStarterOfferAvailable());
            EXPECT_EQ(reports(), std::vector<std::string>{"10/complete"});
        }
        // After the completion the step is back at 0, and the server is asked to reset the
        // tutorial as well.
        EXPECT_EQ(tutorialManager->getCurrentStep(), 0);
        ASSERT_TRUE(waitForRequests("tutorial/reset", 1));
    }
}

TEST_F(TutorialManagerTest, ABookedStarterPackEndsTheOfferAndARefusedOneKeepsIt) {
    newPlayer();
    tutorialManager->init();
    // Stores an end one hour ahead, so an offer is running without playing through the skip first.
    dataManager->setLocalConfigValue(TutorialManager::kOfferEndKey, kTutorialNow + 3600);
    ASSERT_TRUE(tutorialManager->isStarterOfferAvailable());
    std::optional<int> answer;
    // Replaces the store and answers within the call itself. It captures answer by reference, so
    // each purchase gets the value set just before it.
    storeLinks->purchaseItem = [&answer](const std::string&, const std::string&, PurchaseCallback done) {
        done(answer);
    };
    std::vector<std::optional<int>> results;
    auto record = [&results](std::optional<int> r) { results.push_back(r); };
    answer = -1;  // cancelled in the store
    tutorialManager->purchase("small", record);
    EXPECT_TRUE(tutorialManager->isStarterOfferAvailable()) << "a refusal keeps the offer";
    // An empty result means success; a number is the code of a refusal.
    answer = std::nullopt;  // booked
    tutorialManager->purchase("large", record);
    EXPECT_FALSE(tutorialManager->isStarterOfferAvailable());
    EXPECT_TRUE(tutorialManager->getStarterPackTeaser().is_null()) << "no teaser in the next heartbeat";
    // The caller's callback is told of both outcomes, in order, whether the offer ended or not.
    EXPECT_EQ(results, (std::vector<std::optional<int>>{-1, std::nullopt}));

}

TEST_F(TutorialManagerTest, TheOfferFollowsTheSplitTestGroup) {
    newPlayer();
    tutorialManager->init();
    const struct {
        const char* group;
        const char* priceId;
        int countdown;
    } cases[] = {{"large", "1999", 600}, {"medium", "999", 3600}, {"small", "499", 86400}, {nullptr, "499", 86400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group ? c.group : "no group");
        splitTestManager->setTests(c.group ? json{{"mobile-tutorial-offer", c.group}} : json::object());
        EXPECT_EQ(tutorialManager->getOffer()["countdown"], c.countdown);
        EXPECT_FALSE(tutorialManager->getProductStoreId().empty());
        // Asking without a price must give the product of the group's own offer. The large price
        // is a string in the configuration and the others are numbers, and all of them are
        // compared as strings.
        EXPECT_EQ(tutorialManager->getProductStoreId(), tutorialManager->getProductStoreId(std::string(c.priceId)));
    }
    // These two come from offer_2 and offer_1, which name a shop item instead of a countdown.
    EXPECT_EQ(tutorialManager->getOfferLarge()["shop_item_slug"], "pack-large");
    EXPECT_EQ(tutorialManager->getOfferSmall()["shop_item_slug"], "pack-small");
}

TEST_F(TutorialManagerTest, ALogoutEndsTheOfferAndWhatTheSessionStarted) {
    newPlayer();
    inScene(kSlot);
    atStep(TutorialManager::STEP_PLAY_GAME_TASKS_SPIN);
    tutorialManager->showSkipUI();
    answerSkip("btn1");
    ASSERT_TRUE(tutorialManager->isStarterOfferAvailable());
    // The lobby's delayed look at the starter offer, pending at the logout.
    loginSession->later(500, [] { tutorialLinks->evaluateStep(); });

    loginSession->end("logout");
    tutorialManager->reset();
    engine::runtime().advance(10000);
    // An end of 1 lies far before the current time, so the offer counts as over, whereas the skip
    // had set it a day ahead.
    EXPECT_EQ(tutorialManager->getStartPackOfferCountDown(), 1);
    EXPECT_TRUE(tutorialManager->getStarterPackTeaser().is_null());
    EXPECT_FALSE(uiManager->isOverlayInQueueOrShow(TutorialManager::kStarterOfferModule));

    // A skip question asked before the logout and answered after it does nothing.
    newPlayer();
    // The helper requires an active tutorial, so this also shows that a new player can start again
    // after the logout.
    atStep(TutorialManager::STEP_PLAY_GAME_TASKS_SPIN);
    tutorialManager->showSkipUI();
    loginSession->end("logout");
    // The accepting answer, which in a living session would move the step to STEP_SKIPPED, comes
    // when its session has already ended.
    answerSkip("btn1");
    EXPECT_EQ(tutorialManager->getCurrentStep(), TutorialManager::STEP_PLAY_GAME_TASKS_SPIN);
}

}  // namespace
