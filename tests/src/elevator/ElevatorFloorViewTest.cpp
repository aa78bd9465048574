// The floor view, its car, status panel, buttons and counter on the
// virtual clock, drawn from the elevator's image list as the test server
// serves it, with the manager against the test server.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/elevator-action/components/floorButtonsComponent.h"
#include "src/view/events-v2/elevator-action/components/floorElevatorComponent.h"
#include "src/view/events-v2/elevator-action/components/floorLevelCounterComponent.h"
#include "src/view/events-v2/elevator-action/components/floorStatusComponent.h"
#include "src/view/events-v2/elevator-action/components/floorViewComponent.h"
#include "src/view/events-v2/elevator-action/elevatorImages.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/ShownText.h"

using nlohmann::json;

namespace {

constexpr const char* kUserData = "penthouse-party/userData";
constexpr const char* kPlayOn = "penthouse-party/playOn";
constexpr const char* kCollect = "penthouse-party/collect";

json answer(json data) { return {{"status", 200}, {"data", std::move(data)}}; }

class ElevatorFloorViewTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        dataManager->setSession({{"id", "sess-1"}});
        recorder = &engine::useAudioRecorder();
        list = elevatorimages::createImageList("en");
        bool loaded = false;
        // The pictures arrive later, through the callback that sets a local flag by reference.
        // Waiting here keeps that flag alive and makes sure the list is filled before a view draws
        // from it.
        assetManager->loadBulkRemoteImages(list, [&](BulkImageList&) { loaded = true; });
        ASSERT_TRUE(runUntil([&] { return loaded; })) << "the elevator's pictures";
        host = engine::Group::create(engine::stage().topLayer().get());
        host->setPosition(200, 200);
        // Counts the connection updates. Tests compare it with a value taken shortly before,
        // because the number itself depends on what ran earlier.
        connectionManager->addUpdateListener("test", [this](const auto&) { ++changes; });
    }
    void TearDown() override {
        if (view) view->destroy();
        engine::useAudioRecorder();
        ShellTest::TearDown();
    }
    // The manager started with this record, a focused floor view at its level, the door open.
    void startAt(const json& record) {
        // The reply is set before init() because init() asks for it. The second wait is needed
        // since a request seen by the server does not mean the record has arrived; NO_FLOOR_ID
        // stands until it has.
        server().setReply(kUserData, answer(record));
        elevatorManager->init(json::object(), "penthouse-party");
        ASSERT_TRUE(runUntil([] { return !server().requests(kUserData).empty(); }));
        ASSERT_TRUE(runUntil([] { return elevatorManager->currentFloorNr() != ElevatorManager::NO_FLOOR_ID; }));
        view = FloorViewComponent::init(FloorViewComponent::createDataVo(1));
        view->draw(*list);
        host->insert(view->getView());
        view->reset();
        view->setIsInFocus(true);
        const auto level = elevatorManager->currentFloorNr();
        view->update(level, elevatorManager->getFloorData(), false);
        // The floor stands its level's heights above floor 0: the host brings it back to the screen.
        host->setY(180 + view->getHeight() * static_cast<double>(level));
        // The door gets 2500 ms to finish opening, so each test begins with the floor at rest.
        view->openDoor({}, false);
        engine::runtime().advance(2500);
    }
    // Stands in for a change from the server. Fields left out keep their value, so a test names
    // only what changes.
    void push(const json& partial) { elevatorManager->updateData(partial); }
    // The tap goes straight to the button and not through the touch input, so the button's place
    // on the screen does not matter.
    void tapButton(const char* name) {
        auto button = view->getView()->findByName(name);
        ASSERT_TRUE(button) << name;
        button->deliverTap(engine::TapEvent{});
    }
    // Plays are compared by file name without folder and ending, so the sound's format plays no
    // part.
    long played(const std::string& name) const {
        return std::count_if(recorder->plays().begin(), recorder->plays().end(), [&](const auto& play) {
            return std::filesystem::path(play.name).stem() == name;
        });
    }
    static std::size_t requestsOf(const char* path) { return server().requests(path).size(); }

    std::shared_ptr<BulkImageList> list;
    std::shared_ptr<engine::Group> host;
    std::shared_ptr<FloorViewComponent> view;
    engine::AudioRecorder* recorder = nullptr;
    int changes = 0;
};

// The shown texts follow from these numbers: 100 - 36 gives "64 spins to go", and the winTarget of
// 5000000 reads "5M Chips".
const json kProgress = {{"level", 5},       {"status", "progress"}, {"group", "active"},  {"spinBase", 100},
                        {"spinCurrent", 36}, {"winCurrent", 1200},   {"winTarget", 5000000}, {"progress", 24},
                        {"rewardChips", 150000}, {"nextRewardChips", 300000}, {"bookRewardChips", 0}};

// base is a copy, so the shared record stays as it is. update() replaces whole top-level fields.
json with(json base, const json& changes) {
    base.update(changes);
    return base;
}

}  // namespace

TEST_F(ElevatorFloorViewTest, TheCounterShowsThreeDigits) {
    // Short numbers are filled up with zeros to three places. -99 already takes three characters
    // with its sign and stays as it is.
    for (auto [floor, text] : std::vector<std::pair<int, const char*>>{{-99, "-99"}, {5, "005"}, {7, "007"}, {999, "999"}}) {
        EXPECT_EQ(FloorLevelCounterComponent::digits(floor), text) << floor;
    }
    startAt(kProgress);
    EXPECT_EQ(firstText(*view->counter().getView()), "005");
    EXPECT_EQ(view->getView()->name(), "elevator.floor.5");
    view->disable();
    view->update(-99);
    EXPECT_EQ(firstText(*view->counter().getView()), "-99");
}

TEST_F(ElevatorFloorViewTest, TheActiveGroupShowsProgressThenTheChoiceAndReactsOncePerStatus) {
    startAt(kProgress);
    EXPECT_TRUE(view->statusShown());
    EXPECT_FALSE(view->buttons().getView()->isVisible());
    EXPECT_EQ(view->status().spinsText(), "64 spins to go");
    EXPECT_EQ(view->arrowPlateText(), "5M Chips");
    // The panel counts how often it changed its mode. Taking the number before the push shows
    // whether the same status slides the panel again or just renews its figures.
    const int slides = view->status().modeSwitches();
    push({{"winCurrent", 2400}, {"progress", 48}});
    engine::runtime().advance(600);
    EXPECT_EQ(view->status().shownWin(), 2400);
    EXPECT_EQ(view->status().modeSwitches(), slides) << "the same status refreshes only";

    // "progress" for another floor leaves the focused one as it is.
    push({{"level", 9}, {"winCurrent", 9999}});
    engine::runtime().advance(600);
    // The view compares the record's level with its own 5 and ignores the 9999. The manager now
    // holds level 9, which is why the next push has to name level 5 again.
    EXPECT_EQ(view->status().shownWin(), 2400);
    push({{"level", 5}, {"status", "next-level-play-request"}});
    EXPECT_TRUE(view->buttons().getView()->isVisible());
    EXPECT_FALSE(view->statusShown());
    // The choice first needs time to settle: after 1100 ms the sign of the next floor is in focus,
    // the hint has sounded once and the buttons take a press.
    engine::runtime().advance(1100);
    EXPECT_TRUE(view->car().signInFocus());
    EXPECT_EQ(played("elevator_info"), 1);
    EXPECT_FALSE(view->buttons().isBlocked());
    ASSERT_TRUE(screenshot("elevator-floor-choice"));
}

TEST_F(ElevatorFloorViewTest, AFailureOnAnotherFloorRunsTheFailFlowOnTheFocusedOne) {
    startAt(kProgress);
    // The view stands on floor 5 and the failure names floor 4. The focused floor still has to
    // show it, since it is the one the player sees.
    push({{"level", 4}, {"status", "level-failed"}});
    EXPECT_TRUE(elevatorManager->isInteractAnimation());
    // Either sign will do, because the panel may already be in its failed mode while the words are
    // not yet up.
    EXPECT_TRUE(view->status().failedShown() || view->status().mode() == "failed");
    engine::runtime().advance(1500);
    ASSERT_TRUE(screenshot("elevator-floor-failed"));
    engine::runtime().advance(4000);
    EXPECT_FALSE(elevatorManager->isInteractAnimation());
    // No push sets this status. The flow itself puts the record back to "progress" when it ends,
    // 5500 ms after the failure.
    EXPECT_EQ(elevatorManager->getFloorData()->status, "progress");
    EXPECT_EQ(played("elevator_fail"), 1);
    EXPECT_EQ(view->car().doorOpen(), false) << "the record names floor 4: the car will ride";
}

TEST_F(ElevatorFloorViewTest, AfterTheFailFlowOnTheSameFloorTheDoorOpensAndThePanelComesBack) {
    startAt(kProgress);
    push({{"status", "level-failed"}});
    // Covers the whole fail flow. Unlike a failure naming another floor, this one needs no ride,
    // so the door opens again on the same floor.
    engine::runtime().advance(5500);
    EXPECT_EQ(view->car().doorOpen(), true);
    EXPECT_TRUE(view->statusShown()) << "the flow's own notification brings the panel back";
    EXPECT_EQ(view->status().mode(), "progress");
}

TEST_F(ElevatorFloorViewTest, OnlyTheFirstPressCountsAndContinueAsksOnce) {
    // The 300 ms delay keeps the first choice unanswered while the second press comes.
    server().setReply(kPlayOn, {{"@replies", json::array({{{"body", answer({{"level", 6}, {"status", "progress"}})},
                                                          {"delayMs", 300}}})}});
    // The second press is tried on the same button and on the other one. Both must be dead after
    // the first, otherwise a player could go on and take the chips too.
    for (const char* second : {"elevator.continue", "elevator.take"}) {
        startAt(with(kProgress, {{"status", "next-level-play-request"}}));
        const auto before = requestsOf(kPlayOn);
        tapButton("elevator.continue");
        tapButton(second);
        engine::runtime().advance(500);
        EXPECT_TRUE(view->counter().upLit()) << second;
        ASSERT_TRUE(runUntil([&] { return requestsOf(kPlayOn) == before + 1; })) << second;
        // Runs on for 500 ms with a condition that is never met, so that a second request would
        // have time to show up in the count.
        engine::runtime().runUntil([] { return false; }, 500);
        EXPECT_EQ(requestsOf(kPlayOn), before + 1) << second;
        EXPECT_EQ(requestsOf(kCollect), 0u) << second;
        // Each round brings its own view and record, so the old ones are cleared first. The empty
        // pointer also tells TearDown that nothing is left to destroy.
        view->destroy();
        view.reset();
        elevatorManager->reset();
    }
}

TEST_F(ElevatorFloorViewTest, TakingPaysTheChipsIntoTheWalletOnce) {
    // The wallet figure is the new balance and not an addition: the test expects exactly 2150000
    // at the end, whatever was there before.
    server().setReply(kCollect, answer({{"level", 0}, {"status", "progress"}, {"rewardChips", 0},
                                        {"userWalletChips", 2150000}}));
    startAt(with(kProgress, {{"status", "next-level-play-request"}}));
    tapButton("elevator.take");
    engine::runtime().advance(500);
    EXPECT_TRUE(elevatorManager->isInteractAnimation());
    ASSERT_TRUE(runUntil([] { return !server().requests(kCollect).empty(); }));
    // Floor 0 shows that the answer has been taken in. The update count is read only after that,
    // so the one change expected below belongs to the payout.
    ASSERT_TRUE(runUntil([] { return elevatorManager->currentFloorNr() == 0; }));
    const int before = changes;
    engine::runtime().advance(5000);
    EXPECT_EQ(dataManager->getWallet(), 2150000);
    EXPECT_EQ(changes, before + 1);
    EXPECT_FALSE(elevatorManager->isInteractAnimation());
    EXPECT_EQ(played("elevator_win"), 1);
    // The win may be handed out only once. The payout has already fetched it, so a further call
    // finds nothing and the chips cannot be paid twice.
    EXPECT_FALSE(elevatorManager->getAndResetLastWinWallet()) << "read once";
}

TEST_F(ElevatorFloorViewTest, ATakeAnsweredAfterTheViewWentStillSetsTheWallet) {
    server().setReply(kCollect, {{"@replies", json::array({{{"body", answer({{"level", 0}, {"userWalletChips", 990000}})},
                                                           {"delayMs", 300}}})}});
    startAt(with(kProgress, {{"status", "next-level-play-request"}}));
    tapButton("elevator.take");
    engine::runtime().advance(500);
    ASSERT_TRUE(runUntil([] { return !server().requests(kCollect).empty(); }));
    // The view goes while the answer is still held back. It has to release the interaction flag
    // itself, because the flow that would have done so ends with it.
    view->destroy();
    EXPECT_FALSE(elevatorManager->isInteractAnimation());
    ASSERT_TRUE(runUntil([] { return elevatorManager->currentFloorNr() == 0; }));
    // Without a view nobody plays the win, yet the balance must still arrive, so it is set with no
    // sound.
    EXPECT_EQ(dataManager->getWallet(), 990000);
    EXPECT_EQ(played("elevator_win"), 0);
}

TEST_F(ElevatorFloorViewTest, ARefusedChoiceIsOfferedAgainAndThePlayerIsToldSo) {
    struct Case {
        const char* button;
        const char* path;
    };
    // Each button is paired with the request it sends, so both ways of choosing go through the
    // same refusal.
    for (const Case c : {Case{"elevator.take", kCollect}, Case{"elevator.continue", kPlayOn}}) {
        server().setReply(c.path, {{"status", 500}});
        startAt(with(kProgress, {{"status", "next-level-play-request"}}));
        EXPECT_EQ(shownText(view->getView(), FloorButtonsComponent::kNoteName), "") << c.button;
        const auto before = requestsOf(c.path);
        tapButton(c.button);
        engine::runtime().advance(500);
        // The first wait sees the request at the server, the second sees its refusal handled by
        // the view. Only then are the buttons free and the note set.
        ASSERT_TRUE(runUntil([&] { return requestsOf(c.path) > before; })) << c.button;
        ASSERT_TRUE(runUntil([&] { return !view->buttons().isBlocked(); })) << c.button;
        EXPECT_FALSE(elevatorManager->isInteractAnimation()) << c.button;
        EXPECT_TRUE(view->buttons().getView()->isVisible()) << c.button;
        EXPECT_EQ(shownText(view->getView(), FloorButtonsComponent::kNoteName), "That did not work. Please try again.")
            << c.button;
        // The next press takes the word away while its answer is on the way.
        tapButton(c.button);
        EXPECT_EQ(shownText(view->getView(), FloorButtonsComponent::kNoteName), "") << c.button;
        // Lets the answer to the second press come in before the view goes, so that it does not
        // reach into the next round.
        engine::runtime().runUntil([] { return false; }, 300);
        view->destroy();
        view.reset();
        elevatorManager->reset();
    }
}

TEST_F(ElevatorFloorViewTest, APassiveFailureWithNothingBookedRunsTheFailFlowWithoutAWalletChange) {
    // The group "other" is no known name here and must behave like "passive": a booked reward of 0
    // leads to the plain fail flow.
    for (const char* group : {"passive", "other"}) {
        startAt(with(kProgress, {{"group", group}, {"rewardChips", 0}}));
        // Both values are taken after the start and before the push, so they catch only what the
        // failure itself changes.
        const auto wallet = dataManager->getWallet();
        const int before = changes;
        push({{"status", "level-failed-booked-reward"}, {"bookRewardChips", 0}});
        EXPECT_TRUE(elevatorManager->isInteractAnimation()) << group;
        engine::runtime().advance(5500);
        EXPECT_FALSE(elevatorManager->isInteractAnimation()) << group;
        EXPECT_EQ(played("elevator_win"), 0) << group;
        EXPECT_EQ(dataManager->getWallet(), wallet) << group;
        EXPECT_EQ(changes, before) << group;
        view->destroy();
        view.reset();
        elevatorManager->reset();
    }
}

TEST_F(ElevatorFloorViewTest, APassiveBookedRewardIsPaidWithTheParty) {
    startAt(with(kProgress, {{"group", "passive"}}));
    // The same status as with nothing booked, but with 40000 in bookRewardChips, and that amount
    // turns the failure into a payout. The wallet takes the balance of 777000 as sent and does not
    // add the 40000 itself.
    push({{"status", "level-failed-booked-reward"}, {"bookRewardChips", 40000}, {"userWalletChips", 777000}});
    engine::runtime().advance(800 + 5000);
    EXPECT_EQ(played("elevator_win"), 1);
    EXPECT_EQ(dataManager->getWallet(), 777000);
    EXPECT_FALSE(elevatorManager->isInteractAnimation());
    // A rise on another floor fills the bar.
    push({{"level", 6}, {"status", "raised-next-level"}});
    engine::runtime().advance(600);
    // The record's progress is still 24, so the full bar comes from the status "raised-next-level"
    // and not from the percentage.
    EXPECT_DOUBLE_EQ(view->status().floorStatusFillOffset(), view->status().fillWidth());
}

TEST_F(ElevatorFloorViewTest, TheCarsDoorsRewardsAndSign) {
    // The argument decides whether the car has a sign for the next floor. The car made with false
    // further down has none.
    auto car = FloorElevatorComponent::init(FloorElevatorComponent::createDataVo(true));
    car->draw(*list);
    host->insert(car->getView());
    engine::runtime().advance(100);
    EXPECT_EQ(car->leftLeafX(), FloorElevatorComponent::kLeftClosed);
    EXPECT_EQ(played("elevator_door_close"), 0) << "the first closing is silent";
    int done = 0;
    car->openDoor([&] { ++done; });
    EXPECT_EQ(done, 0);
    // The door takes kDoorMs, and the 20 ms on top let the last frame and the callback run.
    engine::runtime().advance(FloorElevatorComponent::kDoorMs + 20);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(car->sparkling());
    // An open door calls back before openDoor() returns and makes no sound again, so callers must
    // be ready for a callback in the middle of their own call.
    car->openDoor([&] { ++done; });
    EXPECT_EQ(done, 2) << "already open: at once";
    EXPECT_EQ(played("elevator_door_open"), 1);
    // Glints need both an open door and chips in the car. Taking the stack away stops them, and
    // putting it back starts them again while the door is still open.
    car->showChipStack(false);
    EXPECT_FALSE(car->sparkling()) << "no glints in a car without chips";
    car->showChipStack(true);
    EXPECT_TRUE(car->sparkling());

    car->updateChipRewards(1000);
    engine::runtime().advance(1000);
    // The amount is a total, so naming 1000 again leaves the shown reward at 1000 and does not run
    // it up to 2000.
    car->updateChipRewards(1000);
    engine::runtime().advance(1100);
    EXPECT_EQ(car->elevatorCarShownReward(), 1000);
    car->updateNextLevelChips(2500);
    EXPECT_EQ(car->signRewardText(), "2,500 Chips");

    auto plain = FloorElevatorComponent::init(FloorElevatorComponent::createDataVo(false));
    plain->draw(*list);
    // A car without a sign accepts the same calls and does nothing, so its owner does not have to
    // ask which kind it holds.
    plain->updateNextLevelChips(2500);
    plain->focusPosNextFloorSign();
    EXPECT_EQ(plain->signRewardText(), "");
    EXPECT_FALSE(plain->signInFocus());
    plain->showChipStack(false);
    plain->openDoor({});
    engine::runtime().advance(FloorElevatorComponent::kDoorMs + 20);
    EXPECT_FALSE(plain->sparkling()) << "opened without chips: no glints";
    // These two cars belong to the test and not to the fixture's view, so TearDown would not
    // destroy them.
    plain->destroy();
    car->destroy();
}

TEST_F(ElevatorFloorViewTest, ThePanelsBarSlidesAndModes) {
    auto panel = FloorStatusComponent::init();
    panel->draw(*list);
    host->insert(panel->getView());
    // With a width of 0 a full and an empty bar would have the same offset and the checks below
    // would prove nothing.
    ASSERT_GT(panel->fillWidth(), 0);
    // Values outside 0 to 100 are cut to the nearest end: 130 fills the bar to its whole width and
    // -5 empties it.
    panel->setProgressBar(130);
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(panel->floorStatusFillOffset(), panel->fillWidth());
    panel->setProgressBar(-5);
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(panel->floorStatusFillOffset(), 0);
    // The target is named again 250 ms into its slide. After 550 ms in all the first slide is
    // over, and the bar rests at half its width.
    panel->setProgressBar(50);
    engine::runtime().advance(250);
    panel->setProgressBar(50);
    // Past the first slide's end with a frame to spare; a second slide
    // started at 250 ms would still be under way.
    engine::runtime().advance(300);
    EXPECT_NEAR(panel->floorStatusFillOffset(), panel->fillWidth() / 2, 1e-6) << "the same value does not start again";

    int out = 0;
    // A panel that is out of view has nothing to slide, so the callback runs inside the call. A
    // caller that waits for it never hangs.
    panel->tweenOut([&] { ++out; });
    EXPECT_EQ(out, 1) << "not in view: at once";
    // The second call finds the mode already set and does not count as another switch.
    panel->displayFailed();
    panel->displayFailed();
    EXPECT_EQ(panel->modeSwitches(), 1);
    engine::runtime().advance(1600);
    EXPECT_TRUE(panel->inView());
    EXPECT_TRUE(panel->failedShown());
    // Now the panel is in view, so the callback has to wait for the slide: the count stays at 1 at
    // first and is 2 after 800 ms.
    panel->tweenOut([&] { ++out; });
    EXPECT_EQ(out, 1);
    engine::runtime().advance(800);
    EXPECT_EQ(out, 2);
    EXPECT_FALSE(panel->inView());
    panel->destroy();
}

TEST_F(ElevatorFloorViewTest, TheTargetPlateStandsClearOfTheCounterAndThePanel) {
    startAt(kProgress);
    engine::runtime().advance(1500);
    ASSERT_TRUE(view->statusShown());
    auto plate = view->getView()->findByName("elevator.arrowPlate");
    ASSERT_TRUE(plate);
    const auto plateBox = plate->contentBounds();
    const auto panelBox = view->status().getView()->contentBounds();
    const auto counterBox = view->counter().getView()->contentBounds();
    // An empty box would make the comparisons below meaningless, so both are ruled out first.
    ASSERT_FALSE(plateBox.isEmpty());
    ASSERT_FALSE(panelBox.isEmpty());
    // y grows downwards, so a box ending before the next one begins stands above it. From top to
    // bottom the order is counter, plate, panel, and touching edges are allowed.
    EXPECT_LE(plateBox.yMax, panelBox.yMin) << "the panel covers the target's words";
    EXPECT_LE(counterBox.yMax, plateBox.yMin);
    // The whole floor, panel included, stays on its own wall.
    const auto wallBox = view->getView()->contentBounds();
    EXPECT_LE(panelBox.yMax, wallBox.yMax);
}

TEST_F(ElevatorFloorViewTest, AHeadlessPictureOfAFloorInProgress) {
    startAt(kProgress);
    engine::runtime().advance(1000);
    // Each matching log line becomes a failure of its own with its text. ADD_FAILURE does not stop
    // the test, so all of them are listed and the picture is still taken.
    for (const auto& line : logLines) {
        if (line.find("content fault") != std::string::npos) ADD_FAILURE() << line;
    }
    ASSERT_TRUE(screenshot("elevator-floor-progress"));
}
