// Chip stacks, failing coins and the animated coin-stack layer on the
// virtual clock.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioRecorder.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/soundManager.h"
#include "src/view/magiccards/CoinStack.h"
#include "src/view/magiccards/CoinStackFailer.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "tests/src/components/ComponentsTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "engine/display/Shapes.h"

using engine::runtime;
namespace fs = std::filesystem;

namespace {

// Plays single chip stacks, failers and the whole animated layer through their timelines, checking
// positions, callbacks and sounds at chosen milliseconds. SetUp() installs an audio recorder,
// writes small sound files under the test's data directory and then points the file system there.
// Tests create an object, insert its view on the scene layer, advance the clock and compare. The
// timings within a test add up, so changing one advance shifts each later check in it.
class CoinStackTest : public ComponentsTest {
protected:
    void SetUp() override {
        ComponentsTest::SetUp();
        recorder = &engine::useAudioRecorder();
        fs::path res = dataDir() / "resources";
        // Each file holds just its own name as text. A sound that a test looks for by name has to
        // be listed here as well as in the test.
        for (const char* name : {"coin1", "coin2", "coin3", "coin4", "coin5", "coin7", "jingle1", "jingle2", "pop1",
                                 "magic_bonus_coll"}) {
            fs::path file = res / "assets/sounds/sfx" / (std::string(name) + ".mp3");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << name;
        }
        engine::files().setResourceDir(res);
    }
    void TearDown() override {
        engine::useAudioRecorder();
        ComponentsTest::TearDown();
    }
    // Keeps play order and repeats, so callers can count a sound as well as find it. The stem
    // drops folder and extension: "assets/sounds/sfx/jingle1.mp3" becomes "jingle1".
    std::vector<std::string> played() const {
        std::vector<std::string> names;
        for (const auto& play : recorder->plays()) names.push_back(fs::path(play.name).stem().string());
        return names;
    }
    // Relies on the container being the view's first child. An empty view makes at(0) throw, and a
    // first child that is not a Group gives a null pointer.
    static std::shared_ptr<engine::Group> container(const CoinStack& stack) {
        return std::dynamic_pointer_cast<engine::Group>(stack.getView()->children().at(0));
    }
    engine::AudioRecorder* recorder = nullptr;
};

TEST_F(CoinStackTest, AStackTakesThreeCoinsASecondApartThenSparkles) {
    auto stack = CoinStack::create();
    engine::stage().sceneLayer()->insert(stack->getView());
    bool arrived = false;
    // The callback writes to a local by reference, so that local has to live as long as the stack
    // can still call it.
    stack->setBasePosition(0, 0, [&] { arrived = true; });
    EXPECT_EQ(stack->getView()->y(), 200);
    runtime().advance(2500);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(stack->getView()->y(), 15);

    EXPECT_TRUE(stack->raise());
    // The two advances bracket the limit: at 999 ms the next coin is refused, at 1000 ms it is
    // accepted.
    runtime().advance(999);
    EXPECT_FALSE(stack->raise()) << "a coin is still falling";
    runtime().advance(1);
    EXPECT_TRUE(stack->raise());
    runtime().advance(1000);
    EXPECT_TRUE(stack->raise());
    runtime().advance(1000);
    // The view rests at y 15 and the container has moved to -15 inside it, so 15 - 15 = 0.
    EXPECT_EQ(container(*stack)->y(), -15) << "15 higher, so the full stack stands at 0";
    EXPECT_FALSE(stack->raise());
    // Three accepted coins leave the count at 4. The refused call five seconds later must not
    // change it, so waiting does not reopen a full stack.
    EXPECT_EQ(stack->getRaise(), 4);
    runtime().advance(5000);
    EXPECT_FALSE(stack->raise());
    EXPECT_EQ(stack->getRaise(), 4);
    EXPECT_EQ(played().size(), 3u) << "one coin sound per coin that landed";

    stack->destroy();
    EXPECT_FALSE(stack->raise());
    runtime().advance(10000);  // the idle loop ends with the view
}

TEST_F(CoinStackTest, FailersThrowEvery750MsMirroredAndLeaveNothingBehind) {
    auto stack = CoinStack::create();
    std::shared_ptr<CoinStackFailer> failers[2];
    for (int direction : {1, 2}) {
        // Direction 1 lands in slot 0 and throws towards negative x; direction 2 lands in slot 1
        // and throws towards positive x.
        auto& failer = failers[direction - 1];
        failer = CoinStackFailer::create({.mainStack = stack, .direction = direction});
        engine::stage().sceneLayer()->insert(failer->getView());
        failer->setBasePosition(0, 100);
        EXPECT_TRUE(failer->raise());
    }
    runtime().advance(749);
    // The first throw was at 0 ms, so 749 ms is one millisecond too early for another.
    EXPECT_FALSE(failers[0]->raise());
    runtime().advance(1);
    runtime().advance(550);  // 1300 ms: at the end of the bounce
    auto coin = failers[0]->getView()->children().at(0);
    auto mirrored = failers[1]->getView()->children().at(0);
    EXPECT_NEAR(coin->x(), -70, 0.5);
    EXPECT_NEAR(mirrored->x(), 70, 0.5);
    // Mirroring covers the spin too: equal angles with opposite signs.
    EXPECT_NEAR(coin->rotation(), -mirrored->rotation(), 0.01);
    EXPECT_NEAR(coin->y(), -30, 0.5);
    runtime().advance(550);  // 1850 ms: the coin has faded
    EXPECT_EQ(failers[0]->getView()->numChildren(), 0u);

    // A long rain: the failer rises with each throw, but no higher than a full stack.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(failers[0]->raise());
        // 1100 ms is longer than the 750 ms pause, so each of the 20 throws has to be accepted.
        runtime().advance(1100);
    }
    runtime().advance(2000);
    // The base was 100 and the rise stops at 15, the same height a full stack gains: 100 - 15 =
    // 85, however many coins were thrown.
    EXPECT_EQ(failers[0]->getView()->y(), 85);
    EXPECT_EQ(failers[0]->getView()->numChildren(), 0u);
}

// Records callback names with the clock time at which they ran. The functions from note() hold a
// pointer to this object and the bare name pointer, so a Heard must stay in place and outlive the
// layer using it, and names should be string literals. The tests declare it before the layer, so
// it is destroyed after.
struct Heard {
    std::vector<std::pair<std::string, std::int64_t>> events;
    std::function<void()> note(const char* name) {
        return [this, name] { events.emplace_back(name, static_cast<std::int64_t>(runtime().getTimer())); };
    }
};

TEST_F(CoinStackTest, TheLayerRunsItsWholeTimelineAndMovesOnceForTwoTaps) {
    auto header = kit::_newGrp();
    Heard heard;
    auto layer = AnimatedCoinStackLayer::create(header, {.bonusChips = 25000,
                                                         .scoreDuration = 1500,
                                                         .onChipStackIsMovingToWallet = heard.note("moving"),
                                                         .onStackMovedToWallet = heard.note("moved")});
    auto view = layer->getView();
    engine::stage().sceneLayer()->insert(view);
    view->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    const auto t0 = static_cast<std::int64_t>(runtime().getTimer());
    EXPECT_EQ(layer->mainStacks().size(), 15u);
    EXPECT_EQ(layer->allStackCount(), 22u);
    // Child order is part of the check: index 1 holds the rays, and index 0 is the child whose
    // alpha is read after the move.
    auto rays = view->children().at(1);
    EXPECT_EQ(rays->xScale(), 0);
    auto amount = layer->getAmountGroup();
    ASSERT_TRUE(amount);
    EXPECT_EQ(header->parent(), amount->parent()) << "the header joins the win group";
    // Later children of a group are drawn on top, so a greater index puts the header in front.
    EXPECT_GT(header->parent()->indexOf(*header), header->parent()->indexOf(*amount)) << "over the box";

    runtime().advance(1300);
    EXPECT_EQ(rays->xScale(), 1);
    runtime().advance(1200);  // 2500: every stack has arrived and coins are falling
    int raised = 0;
    for (const auto& stack : layer->mainStacks()) raised += stack->getRaise();
    EXPECT_GT(raised, 0);
    EXPECT_EQ(amount->y(), 128);
    runtime().advance(800);  // 3300: the count ends
    ASSERT_TRUE(layer->counter());
    EXPECT_FALSE(layer->collectButton());
    runtime().advance(650);  // 3950: the box has settled and the button shows
    EXPECT_EQ(layer->counter()->text(), kit::Utils::formatNumber(25000));
    ASSERT_TRUE(layer->collectButton());
    EXPECT_EQ(amount->y(), 122);
    runtime().advance(500);
    EXPECT_EQ(layer->collectButton()->xScale(), 1);

    const auto before = played();
    EXPECT_NE(std::find(before.begin(), before.end(), "magic_bonus_coll"), before.end());
    EXPECT_NE(std::find(before.begin(), before.end(), "jingle2"), before.end());
    EXPECT_NE(std::find(before.begin(), before.end(), "pop1"), before.end());

    // Collect, twice.
    ASSERT_TRUE(engine::input::tap(*layer->collectButton()));
    const auto tapped = static_cast<std::int64_t>(runtime().getTimer());
    runtime().advance(100);
    // The result of this tap is ignored on purpose: whether or not it hits, only its effect on the
    // events matters.
    engine::input::tap(*layer->collectButton());
    runtime().advance(3000);
    using E = std::pair<std::string, std::int64_t>;
    // Exact equality also rules out a second run. If the tap 100 ms later had started one, its
    // events would come at tapped + 1400 and tapped + 2500, both inside the 3100 ms advanced here.
    EXPECT_EQ(heard.events, (std::vector<E>{{"moving", tapped + 1300}, {"moved", tapped + 2400}}));
    for (const auto& stack : layer->mainStacks()) {
        EXPECT_EQ(stack->getView()->y(), -90);
        // The tolerance leaves room for stacks that end a few units apart in x, while y must match
        // exactly.
        EXPECT_NEAR(stack->getView()->x(), -120, 10);
        EXPECT_EQ(stack->getView()->alpha(), 0);
    }
    const auto after = played();
    EXPECT_EQ(std::count(after.begin(), after.end(), "jingle1"), 1);
    EXPECT_EQ(view->children().at(0)->alpha(), 0.8) << "the owner fades or removes the layer itself";
    // The advances before the tap add up to 1300 + 1200 + 800 + 650 + 500 = 4450 ms.
    EXPECT_GE(tapped - t0, 4400);

    layer->destroy();
    EXPECT_TRUE(view->isRemoved());
    // The header was handed over to the win group, so it goes when the layer goes.
    EXPECT_TRUE(header->isRemoved());
}

// Whoever passes the bonus, a negative or 16-digit one is counted up to
// nothing, never down.
TEST_F(CoinStackTest, TheLayerCountsNoBonusBelowZeroOrPastTheAmountsRange) {
    // One value lies below zero and two above the range. 1e300 does not fit a 64-bit integer
    // either, so converting it without a range check would be undefined behaviour in C++.
    for (const double bonus : {-1500.0, 1e16, 1e300}) {
        SCOPED_TRACE(bonus);
        auto layer = AnimatedCoinStackLayer::create(kit::_newGrp(), {.bonusChips = bonus, .scoreDuration = 1500});
        engine::stage().sceneLayer()->insert(layer->getView());
        // At 3950 ms the full timeline test finds its count finished, so the text read here is the
        // final one.
        runtime().advance(3950);
        ASSERT_TRUE(layer->counter());
        EXPECT_EQ(layer->counter()->text(), kit::Utils::formatNumber(0));
        layer->destroy();
    }
}

TEST_F(CoinStackTest, TheLayerWaitsForItsOwnerBeforeTheMove) {
    auto custom = engine::Rect::create(nullptr, 0, 0, 80, 30);
    Heard heard;
    auto layer = AnimatedCoinStackLayer::create(kit::_newGrp(), {.bonusChips = 10,
                                                                 .scoreDuration = 1500,
                                                                 .customButton = custom,
                                                                 .onBeforeMoveStackToWallet = heard.note("before"),
                                                                 .onStackMovedToWallet = heard.note("moved")});
    engine::stage().sceneLayer()->insert(layer->getView());
    layer->getView()->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    // The layer hides the owner's button at once and shows it only when collecting becomes
    // possible.
    EXPECT_FALSE(custom->isVisible());
    runtime().advance(4500);
    ASSERT_EQ(layer->collectButton(), custom);
    ASSERT_TRUE(engine::input::tap(*custom));
    runtime().advance(5000);
    // With onBeforeMoveStackToWallet set, the tap only notifies the owner. Five seconds would be
    // enough for the whole move, which ends 2400 ms after a tap in the test without this callback.
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(heard.events[0].first, "before");
    EXPECT_EQ(layer->mainStacks()[0]->getView()->alpha(), 1) << "the stacks stay until the owner calls";
    layer->moveStackToWallet();
    // The repeated call must not start a second move: "before" plus one "moved" makes two events.
    layer->moveStackToWallet();
    runtime().advance(2000);
    EXPECT_EQ(heard.events.size(), 2u);
    layer->destroy();
    EXPECT_TRUE(custom->isRemoved());
}

TEST_F(CoinStackTest, ADestroyedLayerFiresNothingMore) {
    Heard heard;
    auto layer = AnimatedCoinStackLayer::create(kit::_newGrp(), {.bonusChips = 10,
                                                                 .scoreDuration = 1500,
                                                                 .onChipStackIsMovingToWallet = heard.note("moving"),
                                                                 .onStackMovedToWallet = heard.note("moved")});
    engine::stage().sceneLayer()->insert(layer->getView());
    // Destroying at 2500 ms catches the layer with timers and transitions still pending.
    runtime().advance(2500);  // counting
    layer->destroy();
    bool faded = false;
    // Calls on a destroyed layer are allowed and do nothing; even the callback given to fadeOut()
    // is dropped, so callers cannot wait for it.
    layer->fadeOut([&] { faded = true; });
    layer->moveStackToWallet();
    runtime().advance(10000);
    EXPECT_FALSE(layer->collectButton());
    EXPECT_FALSE(faded);
    EXPECT_TRUE(heard.events.empty());
}

TEST_F(CoinStackTest, WithoutAnAmountBoxOnlyRaysAndStacksShow) {
    auto header = kit::_newGrp();
    auto layer = AnimatedCoinStackLayer::create(header, {.noAmountBox = true});
    engine::stage().sceneLayer()->insert(layer->getView());
    EXPECT_FALSE(layer->getAmountGroup());
    // With an amount box the header is moved into the win group; without one it keeps no parent
    // and the layer does not take it over.
    EXPECT_FALSE(header->parent()) << "the header stays the owner's";
    runtime().advance(8000);
    EXPECT_FALSE(layer->collectButton());
    EXPECT_FALSE(layer->counter());
    int raised = 0;
    for (const auto& stack : layer->mainStacks()) raised += stack->getRaise();
    // There are 15 main stacks, so the sum has to pass an average of one per stack.
    EXPECT_GT(raised, 15) << "coins keep falling";

    // A null header still yields an object, but one without a view, and the problem is logged.
    // Callers therefore have to test getView(), not the returned pointer.
    auto headless = AnimatedCoinStackLayer::create(nullptr, {});
    EXPECT_FALSE(headless->getView());
    EXPECT_NE(std::find_if(logLines.begin(), logLines.end(),
                           [](const std::string& l) { return l.find("no header param") != std::string::npos; }),
              logLines.end());
}

}  // namespace
