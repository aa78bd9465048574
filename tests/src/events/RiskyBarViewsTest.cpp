// The risky bar beside the slot and its two overlays on the virtual clock,
// with the pack loaded from the test server: the ladder's gems, the climb's
// timing, the throw, the risk button, the risk round and the overlays'
// lines and buttons, with pictures of each.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/render/PictureIo.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/connection/pushTable.h"
#include "src/manager/eventManager.h"
#include "src/manager/riskyBarManager.h"
#include "src/manager/uiManager.h"
#include "src/view/riskyBar/components/character.h"
#include "src/view/riskyBar/components/ladder.h"
#include "src/view/riskyBar/overlayFrame.h"
#include "src/view/riskyBar/riskyBar.h"
#include "tests/src/events/EventsTest.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;

namespace {

// Only the gem count and the progress vary; the total stays at 12. The collect side carries 0
// loyalty and the risk side 25.
json collectRound(int gems, double progress) {
    return {{"roundType", "collect"}, {"progress", progress}, {"collectedItems", gems}, {"totalCollectableItems", 12},
            {"rewardCollect", 25000}, {"rewardCollectLp", 0}, {"rewardRisk", 75000}, {"rewardRiskLp", 25}};
}

// Each test starts with the event known and the pack loaded but without a bar, which open() makes.
// Time is virtual, so the tests move it with advance() and can check sums of milliseconds almost
// to the frame.
class RiskyBarViewsTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        registerRiskyBarOverlays(uiManager->overlays());
        // createRiskyBar() hands out the bar's view, so the maker keeps the RiskyBar itself in
        // bar_. The tests read pose, height and ladder through it, and it keeps the object alive
        // after destroyRiskyBar().
        riskyBarManager->setBarMaker([this] {
            auto bar = RiskyBar::create();
            bar_ = bar;
            return bar;
        });
        eventManager->refreshFromServer(json::array({{{"slug", "risky-bar"}, {"event_type", "risky-bar"},
                                                      {"outputData", {{"theme", "billy"}, {"webview_right", 60}}}}}),
                                        true);
        servePack("riskybarbilly");
        // The pack is fetched only when the manager does not have it yet. The callback writes to a
        // local, so the wait belongs inside this block; a fatal assertion here keeps the test body
        // from running.
        if (!riskyBarManager->isFeatureReady()) {
            bool loaded = false;
            riskyBarManager->loadAssetsFromServer([&loaded] { loaded = true; });
            ASSERT_TRUE(engine::runtime().runUntil([&loaded] { return loaded; }, 20000));
        }
        ASSERT_TRUE(riskyBarManager->isFeatureReady());
    }
    void TearDown() override {
        // The bar goes first: destroying it removes its update listener, so the null record set
        // below reaches no bar.
        riskyBarManager->destroyRiskyBar();
        uiManager->hideOverlay();
        riskyBarManager->updateData(nullptr);
        EventsTest::TearDown();
    }
    // The bar for the record, on the stage where the slot scene puts it.
    std::shared_ptr<RiskyBar> open(const json& record) {
        // The record has to be set before the bar is asked for, because createRiskyBar() gives
        // null without one. open() passes that null on, and the caller's ASSERT_TRUE ends the
        // test.
        riskyBarManager->updateData(record);
        auto view = riskyBarManager->createRiskyBar();
        if (!view) return nullptr;
        engine::stage().root()->insert(view);
        view->setPosition(500, 190);
        // The first change after the start takes the reset path (no round
        // drawn yet); the tests start from a drawn round.
        riskyBarManager->resetView();
        return bar_;
    }
    // It returns void because ASSERT_TRUE needs that. A missing object ends only this helper, with
    // the failure recorded, and the test goes on.
    static void touchEnded(const std::shared_ptr<engine::DisplayObject>& object) {
        ASSERT_TRUE(object);
        object->deliverTouch(engine::TouchEvent{.phase = engine::TouchPhase::Ended});
    }
    static std::shared_ptr<engine::DisplayObject> find(const std::string& name) {
        return engine::stage().root()->findByName(name);
    }
    // False means either that the renderer holds no frame or that the picture could not be
    // written.
    static bool picture(const std::string& file) {
        engine::Renderer renderer(engine::Viewport::fromMetrics(engine::displayMetrics()));
        engine::runtime().stepFrame();
        renderer.render(*engine::stage().root());
        return renderer.frame() && engine::writePicture(*renderer.frame(), file);
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    static std::string overlayName() { return uiManager->getCurrentOverlayName().value_or(""); }
    static std::string pose(const std::shared_ptr<RiskyBar>& bar) { return bar->character()->pose(); }

    std::shared_ptr<RiskyBar> bar_;
};

}  // namespace

TEST_F(RiskyBarViewsTest, ANewBarShowsItsGemsAtOnceAndTheCharacterAtTheFoot) {
    riskyBarManager->updateData(nullptr);
    EXPECT_FALSE(riskyBarManager->createRiskyBar()) << "no record, no bar";
    auto bar = open(collectRound(3, 0));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->ladder()->getGemAmount(), 3);
    EXPECT_EQ(pose(bar), "stand");
    EXPECT_EQ(bar->characterHeight(), 0);
    EXPECT_EQ(riskyBarManager->createRiskyBar(), bar->getView()) << "one bar";
    const auto& gems = bar->ladder()->gems();
    // y grows downwards and the ladder fills from its foot, so gem 2 stands two gaps above gem 0
    // and has the smaller y.
    EXPECT_EQ(gems[2]->y() - gems[0]->y(), -2 * RiskyBarLadder::kGemGap);
    riskyBarManager->destroyRiskyBar();
    EXPECT_FALSE(bar->getView());
    EXPECT_FALSE(riskyBarManager->hasUpdateListener(RiskyBar::kListenerKey));
}

// The times follow from the height: 40 percent is 70 units, so the full climb is 175 units and
// takes 1750 ms. The checks stand on both sides of that, at 1740 and 1770 ms.
TEST_F(RiskyBarViewsTest, TheClimbTakesTenMillisecondsAUnit) {
    auto bar = open(collectRound(3, 0));
    ASSERT_TRUE(bar);
    riskyBarManager->updateProgress({{"progress", 100}});
    EXPECT_EQ(pose(bar), "move");
    // The climb ends on the frame after its time.
    advance(1740);
    EXPECT_LT(bar->characterHeight(), RiskyBar::kClimbHeight);
    advance(30);
    EXPECT_DOUBLE_EQ(bar->characterHeight(), RiskyBar::kClimbHeight);
    EXPECT_EQ(pose(bar), "boring");
    riskyBarManager->updateProgress({{"progress", 40}});
    EXPECT_EQ(pose(bar), "movedown");
    // The way down costs the same per unit: from 175 to 70 are 105 units, so 1050 ms. At 1040 ms
    // the character is still above 70, at 1070 ms it has arrived.
    advance(1040);
    EXPECT_GT(bar->characterHeight(), 70);
    advance(30);
    EXPECT_DOUBLE_EQ(bar->characterHeight(), 70);
    EXPECT_EQ(bar->lastProgress(), 40);
}

// The character climbs to the top, throws, goes down to the foot and climbs back to its progress.
// From 30 percent (52.5 units) the way up is 122.5 units or 1225 ms, the throw takes 600 ms and
// the way down 1750 ms; the 20 ms added to each step leave room for the last frame.
TEST_F(RiskyBarViewsTest, ANewGemIsThrownInFromTheTopWhileUpdatesWait) {
    auto bar = open(collectRound(4, 30));
    ASSERT_TRUE(bar);
    advance(600);  // up to 30
    ASSERT_EQ(bar->lastProgress(), 30);
    riskyBarManager->updateProgress({{"collectedItems", 5}});
    EXPECT_TRUE(bar->isBlocked());
    advance(1225 + 20);  // up to the top
    EXPECT_DOUBLE_EQ(bar->characterHeight(), RiskyBar::kClimbHeight);
    EXPECT_EQ(pose(bar), "throw");
    // The bar does not make up for this update later: the last climb needs 525 ms for its 52.5
    // units and ends at 30, not at 60.
    riskyBarManager->updateProgress({{"progress", 60}});  // skipped while the throw runs
    advance(600 + 20);
    EXPECT_EQ(bar->ladder()->getGemAmount(), 5) << "the last frame drops the gem in";
    EXPECT_EQ(pose(bar), "movedown");
    advance(1750 + 20);
    EXPECT_EQ(bar->lastProgress(), 0) << "down at the foot";
    EXPECT_LT(bar->characterHeight(), 10);
    EXPECT_FALSE(bar->isBlocked());
    EXPECT_EQ(pose(bar), "move") << "then up to the progress as it stood";
    advance(600);
    EXPECT_EQ(bar->lastProgress(), 30);
}

TEST_F(RiskyBarViewsTest, TheTwelfthGemPutsTheCharacterOnTheRiskButton) {
    auto bar = open(collectRound(11, 0));
    ASSERT_TRUE(bar);
    // The name search finds the button even while it is hidden, so the touch really is delivered
    // and the empty overlay name shows that it had no effect.
    find("riskyBar.riskbutton")->deliverTouch(engine::TouchEvent{.phase = engine::TouchPhase::Ended});
    EXPECT_EQ(overlayName(), "") << "a hidden button takes no touch";
    riskyBarManager->updateProgress({{"collectedItems", 12}});
    // The climb from the foot takes 1750 ms and the throw 600 ms, which leaves 100 ms of slack.
    // With the ladder full the character then stays on the button instead of going down as it does
    // after a fifth gem.
    advance(1750 + 700);
    EXPECT_EQ(bar->ladder()->getGemAmount(), 12);
    EXPECT_TRUE(bar->isOnRiskButton());
    EXPECT_EQ(pose(bar), "riskbutton");
    EXPECT_TRUE(bar->ladder()->isButtonVisible());
    advance(1300);
    EXPECT_TRUE(picture("riskybar-full.png"));

    touchEnded(find("riskyBar.riskbutton"));
    EXPECT_EQ(overlayName(), RiskyBarManager::kRiskOverlay);
    const auto& params = uiManager->getCurrentOverlay();
    ASSERT_TRUE(params);
    uiManager->hideOverlay();
    advance(500);
}

TEST_F(RiskyBarViewsTest, TheRiskRoundRefillsTurnsTheHandleAndLetsGemsFallOut) {
    auto bar = open(collectRound(12, 100));
    ASSERT_TRUE(bar);
    advance(100);
    reply("riskybar/triggerRisk", {{"status", 200},
                                   {"riskyBar", {{"roundType", "risk"}, {"progress", 100}, {"countdown", 60},
                                                 {"countdownBase", 60}, {"totalCollectableItems", 12}}}});
    riskyBarManager->requestTriggerRisk();
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(bar->ladder()->getGemAmount(), 12);
    EXPECT_TRUE(bar->ladder()->isRopeRunning());
    EXPECT_FALSE(bar->isOnRiskButton());
    advance(2050);
    EXPECT_DOUBLE_EQ(bar->ladder()->handle()->rotation(), 45);
    EXPECT_EQ(pose(bar), "riskboring");
    // Five ticks: 55 of 60 seconds leave 11 gems; the twelfth falls out of the door.
    advance(3000);
    EXPECT_EQ(bar->ladder()->getGemAmount(), 11);
    EXPECT_EQ(bar->ladder()->fallingGems(), 1u);
    // The fallen gem is gone after this span. About 8.4 seconds of the round have passed by then,
    // and the next gem is due only at 50 seconds left (50 x 12 / 60 = 10), so none is falling at
    // the check.
    advance(2000 + 1225 + 100);
    EXPECT_EQ(bar->ladder()->fallingGems(), 0u);
    EXPECT_TRUE(picture("riskybar-risk.png"));
    touchEnded(find("riskyBar.riskbutton"));
    EXPECT_EQ(overlayName(), "") << "no choice in a risk round";
}

// The target alone changes nothing: the second argument allows adding, the third removing. From 7
// gems, a target of 5 with adding only and a target of 9 without adding both leave 7.
TEST_F(RiskyBarViewsTest, TheLadderAddsOrRemovesOnlyAsItIsAsked) {
    auto bar = open(collectRound(7, 0));
    ASSERT_TRUE(bar);
    auto ladder = bar->ladder();
    ladder->updateGems(5, true);
    EXPECT_EQ(ladder->getGemAmount(), 7);
    ladder->updateGems(9, false);
    EXPECT_EQ(ladder->getGemAmount(), 7);
    ladder->updateGems(5, false, true);
    EXPECT_EQ(ladder->getGemAmount(), 5);
    // The count drops at once while the two removed gems are still on their way, so amount and
    // falling gems add up to 7 until the fall ends.
    EXPECT_EQ(ladder->fallingGems(), 2u);
    advance(2000 + 1225 + 100);
    EXPECT_EQ(ladder->fallingGems(), 0u);
    EXPECT_DOUBLE_EQ(ladder->gems()[0]->y(), 0) << "the rest slid down";
}

TEST_F(RiskyBarViewsTest, TheRiskOverlayShowsLoyaltyOnlyAboveZeroAndItsButtonsSendAndClose) {
    uiManager->showOverlay(RiskyBarManager::kRiskOverlay,
                           json{{"rewardChips", 25000}, {"rewardLoyalty", 0}, {"riskChips", 75000}, {"riskLoyalty", 25}});
    EXPECT_TRUE(find("riskoverlay.reward"));
    EXPECT_FALSE(find("riskoverlay.reward.loyalty"));
    EXPECT_TRUE(find("riskoverlay.risk.loyalty"));
    auto overlay = std::dynamic_pointer_cast<RiskyBarRiskOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(overlay);
    advance(999);
    EXPECT_LT(overlay->view()->xScale(), 0.01) << "nothing seen for the first second";
    advance(1000);
    EXPECT_DOUBLE_EQ(overlay->view()->xScale(), 1);
    EXPECT_TRUE(picture("riskybar-riskoverlay.png"));

    find("riskoverlay.close")->deliverTap(engine::TapEvent{});
    EXPECT_EQ(overlayName(), "");
    advance(500);
    EXPECT_EQ(answersOf("riskybar/collectReward") + answersOf("riskybar/triggerRisk"), 0u) << "close sends nothing";

    // Collect: sent once, the layer holding until the answer, then the
    // reward overlay with the booked values.
    riskyBarManager->updateData(collectRound(12, 100));
    reply("riskybar/collectReward",
          {{"status", 200}, {"riskyBar", {{"roundType", "collect"}, {"bookedChips", 25000}, {"bookedLps", 10},
                                          {"levelDone", 3}}}});
    uiManager->showOverlay(RiskyBarManager::kRiskOverlay, json{{"rewardChips", 25000}});
    advance(2000);
    touchEnded(find("riskoverlay.collect"));
    // This second touch and the tap on close both come before the answer. Neither may take effect:
    // the server must see one request and the layer must stay.
    touchEnded(find("riskoverlay.collect"));
    find("riskoverlay.close")->deliverTap(engine::TapEvent{});
    EXPECT_EQ(overlayName(), RiskyBarManager::kRiskOverlay) << "the collect is a spend: its layer waits";
    ASSERT_TRUE(waitForAnswersOf("riskybar/collectReward", 1));
    EXPECT_EQ(server().requests("/riskybar/collectReward").size(), 1u);
    EXPECT_EQ(overlayName(), RiskyBarManager::kRewardOverlay);
    EXPECT_TRUE(find("rewardoverlay.level"));
    EXPECT_TRUE(find("rewardoverlay.loyalty"));
    auto chips = find("rewardoverlay.chips");
    ASSERT_TRUE(chips);
    advance(1500);
    EXPECT_LT(chips->xScale(), 0.01) << "it pops at 1500 ms";
    advance(350);
    EXPECT_GT(chips->xScale(), 1.1) << "wider than itself";
    advance(600);
    EXPECT_DOUBLE_EQ(chips->xScale(), 1);
    EXPECT_TRUE(picture("riskybar-rewardoverlay.png"));

    // Forward: one heartbeat, then closed.
    const auto before = answersOf("heartbeat");
    touchEnded(find("rewardoverlay.forward"));
    EXPECT_EQ(overlayName(), "");
    ASSERT_TRUE(waitForAnswersOf("heartbeat", before + 1));
    // The wait above ends with the first new answer, so only this further time can show that no
    // second heartbeat follows.
    advance(3000);
    EXPECT_EQ(answersOf("heartbeat"), before + 1);
}

TEST_F(RiskyBarViewsTest, ARewardWithoutLevelOrLoyaltyLeavesThoseLinesOut) {
    uiManager->showOverlay(RiskyBarManager::kRewardOverlay, json{{"rewardChips", 500}});
    EXPECT_TRUE(find("rewardoverlay.chips"));
    EXPECT_FALSE(find("rewardoverlay.level"));
    EXPECT_FALSE(find("rewardoverlay.loyalty"));
}

TEST_F(RiskyBarViewsTest, APushedRewardWaitsForTheOverlayOnTopAndResetsTheBar) {
    // row points into this vector, so the vector has to live as long as row is used. Taking the
    // handler from the push table also tests that the type "riskybar" leads to it.
    std::vector<PushRow> rows;
    addEventRows(rows);
    const auto row = std::find_if(rows.begin(), rows.end(), [](const PushRow& r) {
        return std::find(r.types.begin(), r.types.end(), "riskybar") != r.types.end();
    });
    ASSERT_NE(row, rows.end());
    auto bar = open(collectRound(12, 100));
    ASSERT_TRUE(bar);
    advance(2000);
    ASSERT_TRUE(bar->isOnRiskButton());
    int resets = 0;
    riskyBarManager->addResetListener("t", [&resets] { ++resets; });

    uiManager->showOverlay(RiskyBarManager::kRiskOverlay, json{{"rewardChips", 1}});
    // The held record is down to 0 gems before the push arrives. The reset draws the bar from that
    // record, which is why the ladder ends empty.
    riskyBarManager->updateData(collectRound(0, 0));
    row->handle({{"target", "broadcast"}, {"type", "riskybar"},
                 {"payload", {{"messageType", "riskDone"}, {"bookedChips", "900"}, {"levelDone", 2}}}});
    EXPECT_EQ(overlayName(), RiskyBarManager::kRiskOverlay);
    EXPECT_EQ(uiManager->queuedOverlayNames(), std::vector<std::string>{RiskyBarManager::kRewardOverlay})
        << "queued behind the overlay on top";
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(bar->ladder()->getGemAmount(), 0) << "the bar drawn afresh";
    // The listener counts into a local variable, so it has to be taken off before the test
    // returns.
    riskyBarManager->removeResetListener("t");
}
