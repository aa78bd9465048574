/*
 * Feeds bingo records to the teasers as socket pushes and checks what the tank, the drum and the
 * small flag make of them. SetUp announces the bingo event first; a test then pushes a record,
 * creates a teaser and moves the virtual clock on while balls fall or roll. Teasers are kept in a
 * shared list so that TearDown can destroy them before the shell goes. What a teaser shows depends
 * on the record and also on the one before it, so the order of the pushes matters.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/eventManager.h"
#include "src/view/events-v2/bingo/GameViewTeaserClass.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/ShapeKit.h"
#include "utils/kit/TextKit.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The bingo teasers beside the slot, fed by bingo pushes, their pictures
// from the test server's content.
class BingoTeasersTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        recorder = &engine::useAudioRecorder();
        engine::runtime().random().seed(11);
        eventManager->refreshFromServer(json::array(
            {{{"slug", "bingo"}, {"event_type", "bingo"}, {"outputData", {{"manager", "bingo"}}},
              {"mobileTeasers", {{"gameviewteaser", {{"slug", "bingo"}, {"source", "bingo"}}}}}}}));
        engine::runtime().advance(20);
    }
    void TearDown() override {
        // Some tests destroy a teaser themselves and it is still in the list, so destroy() must
        // bear a second call.
        for (auto& t : made) t->destroy();
        engine::useAudioRecorder();
        ShellTest::TearDown();
    }
    static void push(const json& payload) {
        // Goes in through the socket's own handler, so the push takes the route of a server
        // message to the teasers.
        casinoSocket->handleResonseData({{"target", "user"}, {"type", "bingo"}, {"payload", payload}});
    }
    static json balls(int amount, int required = 10, double progress = 0) {
        return {{"status", "collectable"}, {"amount", amount}, {"max", 30}, {"required", required}, {"progress", progress}};
    }
    std::shared_ptr<BingoGameViewTeaser> teaser() {
        auto t = std::make_shared<BingoGameViewTeaser>("bingo", nullptr);
        made.push_back(t);
        t->inView(true);
        // EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a function that
        // returns a value. On a failure the teaser is still handed back.
        EXPECT_TRUE(runUntil([&t] { return t->assetList() != nullptr; })) << "the teaser's pictures";
        return t;
    }
    int ballSounds() {
        int n = 0;
        for (const auto& play : recorder->plays()) n += fs::path(play.name).stem().string().rfind("ball0", 0) == 0;
        // Clearing makes each call return the sounds since the last one, so a step of the loop
        // counts just its own balls.
        recorder->clearRecords();
        return n;
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }

    engine::AudioRecorder* recorder = nullptr;
    std::vector<std::shared_ptr<Teaser>> made;
};

TEST_F(BingoTeasersTest, TheTankFillsWithTheBallsAndTurnsIntoTheDrumOnceAGameCanStart) {
    push(balls(0));
    auto t = teaser();
    advance(600);
    EXPECT_EQ(t->counterText(), "0/30");
    EXPECT_EQ(t->restingBalls(), 0u);
    ASSERT_TRUE(t->fill());
    EXPECT_DOUBLE_EQ(t->fill()->x(), BingoGameViewTeaser::fillX(t->fill()->width(), 0)) << "20 units of the bar";
    EXPECT_FALSE(t->drumShown());

    // The steps build on each other. From 3 to 8 balls, five fall and sound. From 8 to 33, just 20
    // of the 25 new ones fall, so 8 + 20 = 28 rest while 33 are counted; required is 40 there to
    // keep the drum away. At 35 of 10 the drum takes over and the tank is empty, with 2 sounds for
    // the two new balls. Falling back to 2 hides the drum but puts no balls back.
    struct Step {
        const char* name;
        json record;
        std::size_t resting;
        int counted, sounds;
        bool drum;
    } steps[] = {
        {"3 balls", balls(3), 3, 3, 3, false},
        {"8 balls", balls(8, 10, 0.5), 8, 8, 5, false},
        {"a jump of 25", balls(33, 40), 28, 33, 20, false},
        {"startable", balls(35, 10), 0, 35, 2, true},
        {"below again", balls(2, 10), 0, 2, 0, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        push(s.record);
        advance(3000);
        EXPECT_EQ(t->restingBalls(), s.resting);
        EXPECT_EQ(t->currentBallsInTank(), s.counted);
        EXPECT_EQ(ballSounds(), s.sounds);
        EXPECT_EQ(t->drumShown(), s.drum);
        EXPECT_EQ(t->glowShown(), s.drum);
    }
    // drumShown() was false in the last step while this stays true: the two tell apart a drum that
    // can be seen and one that has been set up.
    EXPECT_TRUE(t->isRollEffectShow()) << "once started the drum stays, hidden";
    EXPECT_EQ(t->drumBalls(), static_cast<std::size_t>(BingoGameViewTeaser::kDrumBalls));
    // The missing max must read as 0 and not keep the 30 of the earlier records.
    push(json{{"status", "running"}, {"amount", 4}});
    advance(600);
    EXPECT_EQ(t->counterText(), "4/0") << "a record without max";
}

TEST_F(BingoTeasersTest, WithoutARecordTheTankShowsNoDrum) {
    auto t = teaser();
    EXPECT_FALSE(bingoManager->hasData());
    EXPECT_EQ(t->counterText(), "0/0");
    EXPECT_FALSE(t->isRollEffectShow());
}

TEST_F(BingoTeasersTest, TheDrumBallsRollFrameByFrameUntilTheTeaserGoes) {
    // 12 balls reach the required 10, and the push comes before the teaser is made, so it must
    // start with the drum at once.
    push(balls(12));
    auto t = teaser();
    ASSERT_TRUE(t->drumShown());
    EXPECT_TRUE(t->hasFrameListener());
    ASSERT_EQ(t->drumBalls(), static_cast<std::size_t>(BingoGameViewTeaser::kDrumBalls));
    // The balls move frame by frame, on through the ends of their loops, and
    // stand still once the teaser is gone.
    const auto before = t->drumBallPosition(0);
    advance(100);
    EXPECT_NE(t->drumBallPosition(0), before);
    advance(20000);
    t->destroy();
    EXPECT_FALSE(t->hasFrameListener());
    // Read after destroy(), so the comparison below covers just the time in which nothing may move
    // any more.
    const auto stopped = t->drumBallPosition(0);
    advance(500);
    EXPECT_EQ(t->drumBallPosition(0), stopped);
}

TEST_F(BingoTeasersTest, ASecondTeaserFollowsThePushesWhenTheFirstGoes) {
    push(balls(1));
    auto first = teaser();
    auto second = teaser();
    // Both teasers listen to the same pushes, so each needs a tag of its own: destroying the first
    // must leave the second listening.
    EXPECT_NE(first->listenerTag(), second->listenerTag());
    push(balls(2));
    advance(600);
    EXPECT_EQ(first->counterText(), "2/30");
    EXPECT_EQ(second->counterText(), "2/30");
    first->destroy();
    push(balls(3));
    advance(600);
    EXPECT_EQ(second->counterText(), "3/30");
}

TEST_F(BingoTeasersTest, TheFlagLightsOnceForNewBallsWhileItIsNotActive) {
    push(balls(1));
    auto flag = std::make_shared<BingoGameViewMiniTeaser>("bingo");
    made.push_back(flag);
    flag->inView(true);
    ASSERT_TRUE(runUntil([&flag] { return flag->badge() != nullptr; }));
    // No clock step follows the pushes in this test, so the flag has to react within the push
    // itself.
    push(balls(2));
    EXPECT_EQ(flag->flashes(), 1);
    EXPECT_EQ(flag->badge()->count(), 1);
    push(balls(4));
    EXPECT_EQ(flag->flashes(), 2);
    EXPECT_EQ(flag->badge()->count(), 1) << "never more than 1";
    push(balls(4));
    EXPECT_EQ(flag->flashes(), 2) << "the same count";
    flag->onActivate();
    push(balls(6));
    EXPECT_EQ(flag->flashes(), 2) << "while active nothing is shown or noted";
    flag->inView(true);  // minimised again
    // The push of 6 during the active time was not noted, so the last noted count is still 4. The
    // same 6 now differs from it and lights the flag a third time.
    push(balls(6));
    EXPECT_EQ(flag->flashes(), 3) << "the count differs from the one noted before";
    flag->destroy();
    push(balls(7));
    EXPECT_EQ(flag->flashes(), 3);
}

}  // namespace
