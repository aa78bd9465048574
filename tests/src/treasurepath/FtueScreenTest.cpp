// The treasure-path screen on the virtual clock against the test server's
// "ftue" pack and its services: the opening by status, the first-run pan,
// the dialogs and their services, the map's layers and zones, closing, and
// the stage-complete banner.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/assetpacks/PackSettings.h"
#include "src/manager/dataManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/featureLoader/registerFeatureLoaders.h"
#include "src/view/ftue/components/chest.h"
#include "src/view/ftue/components/map.h"
#include "src/view/ftue/components/pathComponent.h"
#include "src/view/ftue/components/stageComponent.h"
#include "src/view/ftue/notification.h"
#include "src/view/ftue/overlays/jokerLayers.h"
#include "src/view/ftue/overlays/overlay.h"
#include "src/view/ftue/overlays/scrollLayers.h"
#include "tests/src/shell/ShellTest.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// One step as the server sends it. Numbers follow the id, so a mixed-up stage shows: stage 1 asks
// for 25 spins and holds 1000 chips, stage 2 for 50 and 2000. Null rewards take that default,
// while an empty array is kept as it is.
json stage(int id, const std::string& status, const json& rewards = nullptr) {
    return {{"id", id},
            {"status", status},
            {"tasks", json::array({{{"id", 1}, {"title", "Spin " + std::to_string(id * 25) + " times"},
                                    {"current", 1}, {"goal", id * 25}, {"progress", 4}, {"game", "book-of-glimmer"}}})},
            {"chest", {{"rewards", rewards.is_null() ? json::array({{{"type", "chips"}, {"amount", 1000 * id}}})
                                                     : rewards}}}};
}

json steps(const std::vector<std::string>& statuses) {
    json list = json::array();
    // Ids count from 1, so the stage with id 2 sits at index 1; tests that replace a step write to
    // list[1].
    for (std::size_t i = 0; i < statuses.size(); ++i) list.push_back(stage(static_cast<int>(i) + 1, statuses[i]));
    return list;
}

// A full service answer. `extra` is merged over the data last and wins: {"expireIn", 90} replaces
// the 3600. The prices stand beside the data, not inside it.
json reply(const std::string& status, const json& list, const json& extra = json::object()) {
    json data = {{"status", status}, {"expireIn", 3600}, {"steps", list}};
    data.update(extra);
    return {{"status", 200}, {"data", data}, {"prices", {{"unlock", 20}, {"unlockPlus", 50}, {"reset", 30}}}};
}

// Fixture for the whole screen: the pack is loaded and the overlays are registered before a test
// starts, and a test opens the screen with open(). heard keeps the names of the manager's calls
// without their data, for count() to compare.
class FtueScreenTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        dataManager->setSession({{"id", "sess-1"}});
        packSettings->developmentStorageUrl = server().url("/");
        appConfig->isReleaseBuild = false;
        registerFeatureLoaderOverlays(uiManager->overlays());
        // Registered under its name here, so that showOverlay in open() can find the screen.
        registerFtueScreens(uiManager->overlays());
        bool ready = false;
        uiManager->initFeature(FtueManager::kPack, "", [&](bool ok, const json&, int) { ready = ok; }, "");
        ASSERT_TRUE(runUntil([&] { return ready; })) << "the pack \"ftue\" from the test server";
        listener_ = ftueManager->addListenerCallback([this](const std::string& name, const json&) {
            heard.push_back(name);
        });
    }
    void TearDown() override {
        // The screen is closed first, while the manager it listens to still holds its state; the
        // reset comes after the listeners are off.
        uiManager->hideOverlay();
        ftueManager->removeListenerCallback(listener_);
        ftueManager->reset();
        ShellTest::TearDown();
    }
    // False marks a later visit. A setting that was never written, or one that is true, makes the
    // opening a first run with its pan.
    static void notFirstRun() { dataManager->setLocalConfigValue(FtueManager::kFirstRunSetting, false); }
    // Applies the state and opens the screen; the stages' thumbnails arrive.
    std::shared_ptr<FtueOverlay> open(const json& state, bool waitForThumbnails = true) {
        // The screen picks its first layer by the event's status when it opens, so the state has
        // to be in place before it is shown.
        ftueManager->updateData(state);
        uiManager->showOverlay(FtueManager::kOverlay);
        auto screen = std::dynamic_pointer_cast<FtueOverlay>(uiManager->getCurrentOverlay());
        if (!screen || !waitForThumbnails) return screen;
        const auto map = screen->map();
        // Waits for the first stage's picture alone. A test that counts milliseconds from the
        // opening passes false, so that nothing runs before its first advance.
        runUntil([&] { return map->stages().front()->thumbnail() != nullptr; });
        return screen;
    }
    static bool screenShown() {
        // With no overlay up the name is an empty optional, which compares unequal and gives
        // false.
        return uiManager->getCurrentOverlayName() == std::optional<std::string>(FtueManager::kOverlay);
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    static double W() { return layoutManager->getWidth(); }
    static std::size_t sent(const char* service) { return server().requests(std::string("/") + service).size(); }
    int count(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a whole name that matches, so unlike a prefix search it does
        // not count longer names.
        for (const auto& h : heard) n += h == name;
        return n;
    }

    std::vector<std::string> heard;
    engine::Handle listener_{};
};

// Follows one player over three openings. The first has the pan, which stores that the first run
// is over; the two later ones therefore show their layer after 20 ms. Which unlock layer appears
// depends on whether the answer has a meta.
TEST_F(FtueScreenTest, LockedOpensTheUnlockAfterTheFirstRunPanAndAtOnceLater) {
    const json locked = reply("locked", steps({"hold", "hold", "hold", "hold", "hold"}),
                              {{"meta", {{"rewardChipsFree", 50000}, {"rewardChipsPlus", 250000}}}});
    auto screen = open(locked, false);
    ASSERT_TRUE(screen);
    auto map = screen->map();
    EXPECT_DOUBLE_EQ(map->offset(), std::round(map->endOffset()) + 1) << "the first run opens at the map's end";
    advance(999);
    // Nothing is stored until a full second has passed, so a player who leaves before that gets
    // the pan again.
    EXPECT_EQ(dataManager->getLocalConfigValue(FtueManager::kFirstRunSetting), nullptr);
    advance(1);
    EXPECT_EQ(dataManager->getLocalConfigValue(FtueManager::kFirstRunSetting), false);
    // The second 2000 ms: the setting is stored at 1000 ms, the unlock appears at 3000 ms.
    advance(1999);
    EXPECT_FALSE(screen->currentOverlay()) << "the pan runs before the unlock covers it";
    advance(1);
    // Stage 1 stands at 150 on the map and is brought to half the width. At a width of 480 the
    // offset is 90, to the right of the 0 where paging stops. The half unit of tolerance covers a
    // last frame that falls just short.
    EXPECT_NEAR(map->offset(), -(150 - W() / 2), 0.5) << "stage 1 centred (the last frame of the pan)";
    EXPECT_TRUE(screenshot("path-map-start"));
    ASSERT_EQ(screen->currentModule(), FtueUnlockChooseOverlay::kModule);
    auto choose = std::static_pointer_cast<FtueUnlockChooseOverlay>(screen->currentOverlay());
    // The layer opens on its information panel; the two offers appear after showChoice().
    EXPECT_FALSE(choose->isChoiceShown());
    advance(600);
    EXPECT_TRUE(screenshot("path-unlock-info"));
    {
        // Made tappable, the panel keeps its place at the bottom, under the logo and the texts.
        auto info = std::dynamic_pointer_cast<engine::Group>(engine::stage().root()->findByName("ftue.unlock.info"));
        // The bottom panel is looked up as the group's first child, so its place in the drawing
        // order is part of what is checked.
        ASSERT_TRUE(info);
        auto bottom = std::dynamic_pointer_cast<engine::Group>(info->child(0));
        ASSERT_TRUE(bottom);
        EXPECT_TRUE(bottom->findByName("ftue/overlays/unlock2/bg_layer_big"));
    }
    choose->showChoice();
    ASSERT_TRUE(choose->isChoiceShown());
    // Both amounts come from the meta and are formatted for reading, the price comes from the
    // answer's prices.
    EXPECT_EQ(choose->freeAmount()->text(), kit::Utils::formatNumber(50000));
    EXPECT_EQ(choose->plusAmount()->text(), kit::Utils::formatNumber(250000));
    EXPECT_EQ(choose->plusPrice()->text(), "50");
    advance(600);
    EXPECT_TRUE(screenshot("path-unlock-choice"));

    // The free unlock: one request until its answer, then the layer goes.
    server().setReply(FtueManager::kUnlockService, reply("run", steps({"run", "hold", "hold", "hold", "hold"})));
    // The first call leaves a purchase pending, and until its answer both a repeat and the other
    // offer are ignored. The counts afterwards, one free and no plus request, prove it.
    choose->unlockFree();
    choose->unlockFree();
    choose->unlockPlus();
    EXPECT_TRUE(choose->jokerPurchasePending());
    // The layer leaves with the server's answer and not with the tap, hence the wait.
    ASSERT_TRUE(runUntil([&] { return !screen->currentOverlay(); }));
    EXPECT_EQ(sent(FtueManager::kUnlockService), 1u);
    EXPECT_EQ(sent(FtueManager::kUnlockPlusService), 0u);
    EXPECT_EQ(count("showStageRays"), 1);
    EXPECT_TRUE(ftueManager->isEventUnlocked());
    uiManager->hideOverlay();

    // A later visit, without meta: the plain unlock at once, with the unlock price.
    json plain = reply("locked", steps({"hold", "hold", "hold", "hold", "hold"}));
    screen = open(plain);
    ASSERT_TRUE(screen);
    advance(20);
    ASSERT_EQ(screen->currentModule(), FtueUnlockOverlay::kModule);
    advance(600);
    EXPECT_TRUE(screenshot("path-unlock-plain"));
    // A meta without amounts shows 0 on both sides.
    uiManager->hideOverlay();
    // An empty meta still brings the layer with the choice: its presence decides, and amounts it
    // lacks read as 0.
    screen = open(reply("locked", steps({"hold", "hold", "hold", "hold", "hold"}), {{"meta", json::object()}}));
    advance(20);
    choose = std::static_pointer_cast<FtueUnlockChooseOverlay>(screen->currentOverlay());
    ASSERT_EQ(screen->currentModule(), FtueUnlockChooseOverlay::kModule);
    choose->showChoice();
    EXPECT_EQ(choose->freeAmount()->text(), "0");
    EXPECT_EQ(choose->plusAmount()->text(), "0");
    // The close button closes the whole screen.
    uiManager->hideOverlay();
    EXPECT_FALSE(screenShown());
}

// In this status two clocks run apart: the layer's shows the offer's 90 seconds, the screen's own
// stays at zero.
TEST_F(FtueScreenTest, ResettableShowsTheExtendLayerUntilTheOfferRunsOut) {
    notFirstRun();
    auto screen = open(reply("resettable", steps({"run", "hold", "hold", "hold", "hold"}), {{"expireIn", 90}}));
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->currentModule(), FtueExtendOverlay::kModule);
    auto extend = std::static_pointer_cast<FtueExtendOverlay>(screen->currentOverlay());
    EXPECT_EQ(extend->clock()->text(), kit::Utils::timeToClockAndDay(90));
    EXPECT_EQ(screen->clock()->text(), kit::Utils::timeToClockAndDay(0)) << "a zero clock outside \"run\"";
    advance(1000);
    EXPECT_EQ(extend->clock()->text(), kit::Utils::timeToClockAndDay(89));
    EXPECT_TRUE(screenshot("path-extend"));
    // The offer runs out: the manager says so and the screen closes.
    ftueManager->updateListenerCallBack(FtueManager::CALLBACK_HIDE_FTUE_OVERLAY);
    EXPECT_FALSE(screenShown());
    EXPECT_FALSE(screen->currentOverlay());
}

// An offer whose time is gone (or that the server sent without one) shows
// no clock at all rather than a zero that reads as an extension of no time.
TEST_F(FtueScreenTest, TheExtendLayerShowsTheOffersTimeOnlyWhileSomeIsLeft) {
    notFirstRun();
    auto screen = open(reply("resettable", steps({"run", "hold", "hold", "hold", "hold"}), {{"expireIn", 2}}));
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->currentModule(), FtueExtendOverlay::kModule);
    auto extend = std::static_pointer_cast<FtueExtendOverlay>(screen->currentOverlay());
    const auto timer = extend->view()->findByName("ftue.extend.timer");
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isVisible());
    EXPECT_EQ(extend->clock()->text(), kit::Utils::timeToClockAndDay(2));
    // The layer stays open over all three states and the same timer is checked each time: 0 hides
    // it, null keeps it hidden, and 45 has to bring it back.
    for (const auto& [expireIn, shown] : std::vector<std::pair<json, bool>>{{0, false}, {nullptr, false}, {45, true}}) {
        json state = reply("resettable", steps({"run", "hold", "hold", "hold", "hold"}));
        state["data"]["expireIn"] = expireIn;
        ftueManager->updateData(state);
        advance(600);
        EXPECT_EQ(timer->isVisible(), shown) << "expireIn " << expireIn.dump();
    }
}

// One stage from completion to its collected chest: camera to the stage, its layer, camera to the
// chest, the reward layer, then the answer that lets stage 3 run and the trail grow.
TEST_F(FtueScreenTest, ACompletedStageLeadsToItsChestAndOneCollect) {
    notFirstRun();
    const json rewards = json::array({{{"type", "chips"}, {"amount", 5000}},
                                      {{"type", "inventory"}, {"amount", 1}},
                                      {{"type", "LevelTurbo"}, {"amount", 120}}});
    json list = steps({"collected", "completed", "hold", "hold", "hold"});
    // Replaces stage 2 to give it three rewards, of which the inventory entry is invalid and takes
    // no place in the reward layer.
    list[1] = stage(2, "completed", rewards);
    auto screen = open(reply("run", list));
    ASSERT_TRUE(screen);
    auto map = screen->map();
    // 4 with stage 2 completed but its chest still closed; after the collect it goes to 5.
    EXPECT_EQ(map->trail()->progress(), 4);
    ASSERT_TRUE(runUntil([&] { return screen->currentModule() == FtueStageCompleteOverlay::kModule; }));
    // Stage 2 stands at 530: at a width of 480 the offset is -290.
    EXPECT_DOUBLE_EQ(map->offset(), -(530 - W() / 2)) << "the camera went to stage 2";
    advance(500);
    EXPECT_TRUE(screenshot("path-stage-complete"));
    auto complete = std::static_pointer_cast<FtueStageCompleteOverlay>(screen->currentOverlay());
    EXPECT_EQ(complete->stageId(), 2);
    complete->tapButton();
    // Button and close lead to the same end. The second of them has to find the layer already
    // left, or the camera would be sent on twice.
    complete->tapClose();
    EXPECT_FALSE(screen->currentOverlay());
    EXPECT_EQ(count("camNextMove"), 1);
    advance(1000);
    // Chest 2 stands at 781, so the same width gives -541. A completed stage's chest comes before
    // the next stage.
    EXPECT_DOUBLE_EQ(map->offset(), -(781 - W() / 2)) << "to chest 2, not stage 3";

    // The chest opens and asks for its reward layer: two valid icons, 120 apart.
    ftueManager->showChestRewards(2);
    ASSERT_EQ(screen->currentModule(), FtueChestRewardOverlay::kModule);
    auto reward = std::static_pointer_cast<FtueChestRewardOverlay>(screen->currentOverlay());
    ASSERT_EQ(reward->rewardIcons().size(), 2u);
    EXPECT_DOUBLE_EQ(reward->rewardIcons()[1]->getView()->x() - reward->rewardIcons()[0]->getView()->x(), 120);
    advance(1000);
    EXPECT_TRUE(screenshot("path-chest-reward"));

    // The answer is set before the tap, because the tap sends the collect request.
    server().setReply(FtueManager::kCollectService, reply("run", steps({"collected", "collected", "run", "hold", "hold"})));
    reward->tapButton();
    reward->tapClose();
    // 309 and 1: the layer stays up for 310 ms after the first tap, and the close in between does
    // not shorten that.
    advance(309);
    EXPECT_TRUE(screen->currentOverlay());
    advance(1);
    EXPECT_FALSE(screen->currentOverlay());
    // The rays are announced once the server's answer has made stage 3 the running one.
    ASSERT_TRUE(runUntil([&] { return count("showStageRays") == 1; }));
    EXPECT_EQ(sent(FtueManager::kCollectService), 1u) << "continue and close collect once";
    advance(500);
    EXPECT_EQ(map->trail()->progress(), 5);
    EXPECT_NEAR(map->trail()->segmentScale(5), 1, 0.01) << "the trail grew";
    // The older segment is checked as well, since growing by one must not start the whole trail
    // again.
    EXPECT_NEAR(map->trail()->segmentScale(4), 1, 0.01) << "and kept what it had";
    EXPECT_TRUE(screenshot("path-stage-3"));
}

// A very long list from the server must not make one icon for each entry. The row stops at
// kMostIcons.
TEST_F(FtueScreenTest, AChestOfTenThousandRewardsDrawsTheRowItsParchmentHolds) {
    notFirstRun();
    json rewards = json::array();
    // These are all valid chips, so the limit alone explains the smaller number of icons.
    for (int i = 0; i < 10000; ++i) rewards.push_back({{"type", "chips"}, {"amount", 1000 + i}});
    json list = steps({"collected", "completed", "hold", "hold", "hold"});
    list[1] = stage(2, "completed", rewards);
    auto screen = open(reply("run", list));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(runUntil([&] { return screen->currentModule() == FtueStageCompleteOverlay::kModule; }));
    auto complete = std::static_pointer_cast<FtueStageCompleteOverlay>(screen->currentOverlay());
    complete->tapClose();
    ftueManager->showChestRewards(2);
    ASSERT_EQ(screen->currentModule(), FtueChestRewardOverlay::kModule);
    auto reward = std::static_pointer_cast<FtueChestRewardOverlay>(screen->currentOverlay());
    ASSERT_EQ(reward->rewardIcons().size(), FtueChestRewardOverlay::kMostIcons);
    const auto& icons = reward->rewardIcons();
    // Equal distances on both sides of 0 show that the row is laid out for the icons drawn. Placed
    // by the list's full length, it would start far off to the left.
    EXPECT_DOUBLE_EQ(icons.front()->getView()->x(), -icons.back()->getView()->x()) << "the row stays centred";
}

TEST_F(FtueScreenTest, TheLastChestEndsInTheFinishedLayer) {
    notFirstRun();
    auto screen = open(reply("run", steps({"collected", "collected", "collected", "collected", "completed"})));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(runUntil([&] { return screen->currentModule() == FtueStageCompleteOverlay::kModule; }));
    // Called while the stage's layer is still up; the reward layer takes its place as the current
    // one.
    ftueManager->showChestRewards(5);
    auto reward = std::static_pointer_cast<FtueChestRewardOverlay>(screen->currentOverlay());
    // The status "collectable" with all five collected is what leads to the finished layer rather
    // than to another stage.
    server().setReply(FtueManager::kCollectService,
                      reply("collectable", steps({"collected", "collected", "collected", "collected", "collected"})));
    reward->tapButton();
    ASSERT_TRUE(runUntil([&] { return screen->currentModule() == FtueFinishedOverlay::kModule; }));
    advance(500);
    EXPECT_TRUE(screenshot("path-finished"));
    // The requests so far are the base for the check below, which asks for exactly one more after
    // the button.
    const auto gets = sent(FtueManager::kGetService);
    std::static_pointer_cast<FtueFinishedOverlay>(screen->currentOverlay())->tapButton();
    EXPECT_FALSE(screenShown());
    ASSERT_TRUE(runUntil([&] { return sent(FtueManager::kGetService) == gets + 1; })) << "reloaded after closing";
}

TEST_F(FtueScreenTest, DragsMoveTheLayersAtTheirPaceAndChangeTheAmbientZone) {
    notFirstRun();
    auto screen = open(reply("run", steps({"run", "hold", "hold", "hold", "hold"})));
    ASSERT_TRUE(screen);
    auto map = screen->map();
    advance(10);
    // The strip has to be longer than the furthest offset in the cases plus one screen, or -1283
    // could not be reached and the last zone would go untested.
    ASSERT_GT(map->stripWidth(), 1283 + W()) << "the pack's mid-ground strip";
    for (const char* zone : {"desert", "cave", "jungle"}) {
        EXPECT_TRUE(soundManager->isRegistered(std::string("ftue/sounds/background/") + zone)) << zone;
    }
    struct Case {
        double offset;
        const char* zone;
    };
    // -522 and -523 lie on either side of the border between desert and jungle. The last case goes
    // back from the cave to the desert, so the zone has to follow in both directions.
    for (const Case c : {Case{-522, "desert"}, Case{-523, "jungle"}, Case{-1283, "cave"}, Case{-100, "desert"}}) {
        // Time 0 makes this a jump. The frame handler is then called by hand, as the clock does
        // not move between the cases.
        map->surface()->scrollToPosition({.x = c.offset, .timeMs = 0});
        map->onFrame();
        EXPECT_EQ(map->zone(), c.zone) << c.offset;
        // The layers move at different speeds for depth. At -523 the background is at -345.18, the
        // path at -523, and the foreground 512.54 to the left of its start at -W/2.
        EXPECT_DOUBLE_EQ(map->background()->x(), 0.66 * c.offset) << c.offset;
        EXPECT_DOUBLE_EQ(map->scrollLayer()->x(), c.offset) << c.offset;
        EXPECT_DOUBLE_EQ(map->foreground()->x(), -W() / 2 + 0.98 * c.offset) << c.offset;
    }
    // Paging clamps at both ends; a chest beyond the end ends at the end.
    map->page(-1);
    advance(600);
    EXPECT_DOUBLE_EQ(map->offset(), 0);
    map->moveToChest(5, 0);
    // Centring chest 5, at 1945, needs -1705 at a width of 480. Where that lies beyond the map's
    // end, the rounded end offset is expected instead.
    const double last = -(1945 - W() / 2);
    EXPECT_DOUBLE_EQ(map->offset(), last < std::round(map->endOffset()) + 1 ? std::round(map->endOffset()) : last);
    map->page(1);
    advance(600);
    EXPECT_GE(map->offset(), map->endOffset());
    // Chests stand at the same height at every opening.
    const double chestY = map->chests().front()->getView()->y();
    uiManager->hideOverlay();
    screen = open(reply("run", steps({"run", "hold", "hold", "hold", "hold"})));
    EXPECT_DOUBLE_EQ(screen->map()->chests().front()->getView()->y(), chestY);
    // 18 on a height of 320, plus half of what the screen has beyond that: on 360 it is 38.
    EXPECT_DOUBLE_EQ(chestY, 18 + (layoutManager->getHeight() - 320) / 2);
}

TEST_F(FtueScreenTest, ClosingEndsTheLayerTheMapAndTheFirstRunTimer) {
    notFirstRun();
    auto screen = open(reply("run", steps({"run", "hold", "hold", "hold", "hold"})));
    ASSERT_TRUE(screen);
    // Counted with the screen open, so the number includes the screen, its map and the trail.
    // After closing it must be lower.
    const auto listeners = ftueManager->listenerCount();
    ftueManager->showTaskOverlay(1);
    ASSERT_EQ(screen->currentModule(), FtueTaskOverlay::kModule);
    auto task = std::static_pointer_cast<FtueTaskOverlay>(screen->currentOverlay());
    EXPECT_EQ(task->title(), "Spin 25 times");
    EXPECT_EQ(task->gameSlug(), "book-of-glimmer");
    advance(600);
    EXPECT_TRUE(screenshot("path-task"));
    // The test holds its own pointers to map and layer, which keeps them alive after the close and
    // lets it ask them whether they still listen.
    auto map = screen->map();
    uiManager->hideOverlay();
    EXPECT_FALSE(screen->currentOverlay());
    EXPECT_FALSE(screen->isListening());
    EXPECT_FALSE(map->isListening());
    EXPECT_FALSE(map->trail()->isListening());
    EXPECT_LT(ftueManager->listenerCount(), listeners);
    EXPECT_TRUE(task->isDestroyed());
    ftueManager->updateListenerCallBack(FtueManager::CALLBACK_CAM_NEXT_MOVE);  // nobody moves

    // The task layer's close: reversed in 500 ms, then only the layer goes.
    screen = open(reply("run", steps({"run", "hold", "hold", "hold", "hold"})));
    ftueManager->showTaskOverlay(1);
    task = std::static_pointer_cast<FtueTaskOverlay>(screen->currentOverlay());
    // Emptied because the earlier opening also reported calls; the single hideAllLayers below must
    // come from this close.
    heard.clear();
    task->tapClose();
    // The second tap falls into the running animation and must neither restart it nor report the
    // close again.
    task->tapClose();
    advance(499);
    EXPECT_TRUE(screen->currentOverlay());
    advance(1);
    EXPECT_FALSE(screen->currentOverlay());
    EXPECT_EQ(count("hideAllLayers"), 1);
    EXPECT_TRUE(screenShown());
    uiManager->hideOverlay();

    // Closed within the first second of a first run: still a first run.
    dataManager->setLocalConfigValue(FtueManager::kFirstRunSetting, true);
    screen = open(reply("run", steps({"run", "hold", "hold", "hold", "hold"})));
    advance(500);
    uiManager->hideOverlay();
    // Well past the one second at which the setting would be stored. A timer that outlived the
    // screen would write false here.
    advance(2000);
    EXPECT_EQ(dataManager->getLocalConfigValue(FtueManager::kFirstRunSetting), true);
}

// The map has five stages whatever the server sends. With three steps, stages 4 and 5 are filled
// in on hold, and their chests get an empty reward list rather than null, so that code going
// through the rewards needs no special case.
TEST_F(FtueScreenTest, AShortStepListBuildsTheRestOnHold) {
    notFirstRun();
    auto screen = open(reply("run", steps({"collected", "run", "hold"})));
    ASSERT_TRUE(screen);
    const auto& stages = screen->map()->stages();
    ASSERT_EQ(stages.size(), 5u);
    EXPECT_EQ(stages[3]->state(), "hold");
    EXPECT_EQ(stages[4]->state(), "hold");
    ASSERT_EQ(screen->map()->chests().size(), 5u);
    EXPECT_EQ(screen->map()->chests()[4]->record()["rewards"], json::array());
}

// Three banners share one counter of hides, so each part checks the total so far. The first runs
// out by itself, the second is tapped, the third is taken away by force.
TEST_F(FtueScreenTest, TheBannerStaysTenSecondsOrOpensTheScreenOnATap) {
    int hides = 0, opened = 0;
    // Each banner gets a fresh notification whose action counts the openings instead of showing
    // the screen.
    auto record = [&opened] {
        return notificationDataVO::newCustomWithPath(FtueNotification::kModule, json::object(),
                                                     [&opened](const JsonBox&) { ++opened; });
    };
    auto banner = FtueNotification::create();
    banner->init(record(), [&hides] { ++hides; });
    ASSERT_TRUE(banner->banner());
    EXPECT_EQ(banner->banner()->sounds, std::vector<std::string>{"notification"});
    EXPECT_EQ(banner->banner()->texts.size(), 1u);
    advance(10450);
    EXPECT_EQ(hides, 0);
    // 10450 + 100 passes the 10500 ms mark with 50 ms to spare on either side, so the check does
    // not hang on one exact frame.
    advance(100);
    EXPECT_EQ(hides, 1) << "10.5 s: 10 s and the slide out";
    advance(5000);
    EXPECT_EQ(hides, 1);

    auto tapped = FtueNotification::create();
    tapped->init(record(), [&hides] { ++hides; });
    advance(200);
    tapped->tap();
    EXPECT_EQ(opened, 1) << "the screen opens without waiting for the slide-out";
    // Still the first banner's hide: the tap runs the action at once, while onHide waits for the
    // banner to slide out.
    EXPECT_EQ(hides, 1);
    advance(550);
    EXPECT_EQ(hides, 2);

    auto forced = FtueNotification::create();
    forced->init(record(), [&hides] { ++hides; });
    advance(100);
    forced->forceHideNotification();
    // Longer than a banner's whole life, so a timer left running by the forced hide would have
    // raised the count to 3.
    advance(11000);
    EXPECT_EQ(hides, 2) << "a forced hide calls no onHide";
    EXPECT_FALSE(forced->getView());
}

}  // namespace
