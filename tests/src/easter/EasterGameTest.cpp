// The easter race driven as a host drives it, on the virtual clock: game
// records, progress updates, the cooldown and the win layer, with the fake
// plug-in recording the native carrot animation.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/display/Group.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/easter/easter.h"
#include "src/view/easter/rabbit.h"
#include "src/view/easter/win.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using engine::platform::FakeNativePlugin;

namespace {


class EasterGameTest : public ShellTest {
protected:
    // The win layer is registered before the game exists, so that reaching the basket can open it.
    // The view goes on the stage because shownIn() looks objects up there.
    void SetUp() override {
        ShellTest::SetUp();
        registerEasterWinOverlay(uiManager->overlays());
        game = EasterGame::create();
        engine::stage().root()->insert(game->view());
    }
    // The game is stopped before its object is released and before the shell it runs in is taken
    // down.
    void TearDown() override {
        game->stopGame();
        game.reset();
        ShellTest::TearDown();
    }
    // A game of ten minutes with a rare prize at 25 and the main one at 100.
    static json sample() {
        return {{"progress", 0},
                {"remaining", 600},
                {"rewards",
                 {{"25", {{"amount", 5000}, {"rarity", 1}, {"hidden", false}}}, {"100", {{"amount", 250000}}}}},
                {"config", {{"duration", 600}, {"cooldown", 60}, {"offer", "x"}}}};
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Builds the expected cooldown text by the unit rules: from 120 s on whole minutes rounded
    // down (125 reads 2), from 60 to 119 s the singular "1", and below that plain seconds.
    static std::string rest(int seconds) {
        std::string time = seconds >= 120  ? std::to_string(seconds / 60) + " " + kit::S_("div.label_minutes")
                           : seconds >= 60 ? "1 " + kit::S_("div.label_minute")
                                           : std::to_string(seconds) + " " + kit::S_("div.label_seconds");
        return kit::S_("easterevent.talk_cooldownleft", {{"timeleft", time}});
    }
    // The first text the named object shows; empty while it is not on the stage.
    static std::string shownIn(const char* name) {
        const auto shown = texts(find(name));
        return shown.empty() ? std::string() : shown.front();
    }
    static std::string ready() { return kit::S_("easterevent.talk_ready_to_start_spin_now"); }
    static bool winShown() {
        // The cast gives null for an overlay of another kind as well as for none at all, so both
        // count as not shown.
        return std::dynamic_pointer_cast<EasterWinOverlay>(uiManager->getCurrentOverlay()) != nullptr;
    }

    std::shared_ptr<EasterGame> game;
};

}  // namespace

TEST_F(EasterGameTest, ASampleGameRunsToItsEggThenTimesOutIntoTheOfferAndTheCooldown) {
    // The device profile decides which native call draws the carrot: showParticleEffect here,
    // startCarrotAnimation under the iOS profile.
    plugin->useDeviceProfile("android");
    game->startGame(sample());
    EXPECT_EQ(shownIn("easter.bubble"), ready());
    EXPECT_FALSE(game->raceShown());
    EXPECT_EQ(game->eggCount(), 2u);

    // Half a second past the 30 s mark, which leaves 570 s on the countdown.
    advance(30'500);
    EXPECT_EQ(shownIn("easter.countdown"), "09:30");
    EXPECT_EQ(shownIn("easter.bubble"), kit::S_("easterevent.talk_after_first_30_seconds")) << "30 s after the start";

    game->onGameDataUpdate({{"progress", 30}});
    EXPECT_EQ(plugin->count("showParticleEffect"), 1) << "the carrot animation on Android";
    // The new progress waits for the carrot animation. The target is still 0 right after the
    // update and becomes 30 within the next 1500 ms.
    EXPECT_EQ(game->targetPower(), 0);
    advance(1500);
    EXPECT_EQ(game->targetPower(), 30);
    advance(100);
    EXPECT_TRUE(game->isMoving()) << "running to the egg at 25";
    // The rabbit does not run straight to 30. Its position already names the egg at 25 as the
    // first stop while it is on the way there.
    EXPECT_EQ(game->currentPosition(), 25);
    advance(600 + 1000);
    EXPECT_TRUE(game->isMoving()) << "pausing 1400 ms at the egg";
    advance(500);
    advance(700);
    // After the pause the rabbit covers the rest of the way from 25 and ends exactly on the place
    // of 30.
    EXPECT_DOUBLE_EQ(game->rabbitX(), game->xOf(30));

    // Time up below the basket: the offer once, then the cooldown's rests.
    advance(600'000 - 34'900 + 50);  // just past the 600 s of the game
    // The steps so far add up to 34,900 ms, so the clock now stands 50 ms past the end of the
    // game. The slug comes from the record's offer, and the 60 s cooldown already reads 59.
    EXPECT_EQ(offerManager->slugRequests, std::vector<std::string>{"x"});
    EXPECT_EQ(shownIn("easter.bubble"), rest(59));
    advance(1000);
    EXPECT_EQ(shownIn("easter.bubble"), rest(58));
    advance(60'000);
    EXPECT_EQ(shownIn("easter.bubble"), ready());
    // The end of the cooldown must not ask for the offer a second time.
    EXPECT_EQ(offerManager->slugRequests.size(), 1u);
}

TEST_F(EasterGameTest, AProgressAbove100PlaysAs100AndTheBasketOpensTheWinLayer) {
    json record = sample();
    // 150 is cut to 100 on the way in. The target holds right after startGame(), with no update
    // and no wait for a carrot.
    record["progress"] = 150;
    record["isRestart"] = true;
    game->startGame(record);
    EXPECT_EQ(game->targetPower(), 100);
    advance(8000);
    ASSERT_TRUE(winShown());
    auto win = std::dynamic_pointer_cast<EasterWinOverlay>(uiManager->getCurrentOverlay());
    advance(5100);
    // The layer ends on the amount of the reward filed under "100". The clock has run for about 13
    // s of the 600, so it is the basket and not the time that ended the game.
    EXPECT_EQ(win->amount()->text(), kit::Utils::formatNumber(250000));
    EXPECT_LE(game->remaining(), 0) << "the cooldown runs";
}

TEST_F(EasterGameTest, AnUpdateOfTheLastAcceptedProgressIsDroppedWholeUntilAStop) {
    plugin->useDeviceProfile("ios");
    game->startGame(sample());
    game->onGameDataUpdate({{"progress", 20}});
    EXPECT_EQ(shownIn("easter.bubble"), "") << "the ready bubble closes";
    EXPECT_EQ(plugin->count("startCarrotAnimation"), 1);
    // The repeated 20 makes the game ignore the whole record. Taking over the 5 would cut the game
    // short, so remaining must still be the 600 of the start.
    game->onGameDataUpdate({{"progress", 20}, {"remaining", 5}});
    EXPECT_EQ(game->remaining(), 600) << "its remaining dropped too";
    EXPECT_EQ(plugin->count("startCarrotAnimation"), 1);

    // Stopping also forgets the last accepted progress. Without that the 20 of the next game would
    // count as a repeat and be dropped.
    game->stopGame();
    EXPECT_FALSE(game->hasGame());
    game->startGame(sample());
    game->onGameDataUpdate({{"progress", 20}});
    EXPECT_EQ(plugin->count("startCarrotAnimation"), 2) << "accepted again after the stop";
}

TEST_F(EasterGameTest, TheCooldownStartsFromTheRecordsRemainingAndEndsOnceUsedUp) {
    struct Case {
        double remaining;
        std::string first;
    };
    // A remaining of 0 or less says how far the cooldown has run. With -10 there are 50 s of the
    // 60 left, shown as 49; -60 and -60.5 have used it up, so the ready text comes at once.
    for (const auto& c : {Case{-60, ready()}, Case{0, rest(59)}, Case{-10, rest(49)}, Case{-60.5, ready()}}) {
        SCOPED_TRACE(c.remaining);
        json record = sample();
        record["remaining"] = c.remaining;
        game->startGame(record);
        EXPECT_EQ(shownIn("easter.bubble"), c.first);
        // Longer than the whole cooldown of 60 s, so each case must have ended by now.
        advance(61'000);
        EXPECT_EQ(shownIn("easter.bubble"), ready()) << "the cooldown never runs on";
        game->stopGame();
    }
}

TEST_F(EasterGameTest, TheRestReadsInMinutesFromOneMinuteOn) {
    json record = sample();
    record["config"]["cooldown"] = 200;
    struct Case {
        double remaining;
        int shownRest;
    };
    // With a cooldown of 200 s, -74 leaves 126 and reads as 125, two minutes; -80 reads 119 and
    // -139 reads 60, both one minute; -140 reads 59, the first value in seconds.
    for (const auto& c : {Case{-74, 125}, Case{-80, 119}, Case{-139, 60}, Case{-140, 59}}) {
        record["remaining"] = c.remaining;
        game->startGame(record);
        EXPECT_EQ(shownIn("easter.bubble"), rest(c.shownRest)) << c.shownRest;
        game->stopGame();
    }
}

TEST_F(EasterGameTest, ARecordWhoseProgressIsATableIsRefused) {
    // The start of the fixture may have tracked events of its own, so only the difference counts:
    // the refusal reports itself exactly once.
    const int before = plugin->count("trackGoogleAnalyticsEvent");
    game->startGame({{"progress", json::object()}, {"remaining", 600}});
    EXPECT_FALSE(game->hasGame());
    EXPECT_EQ(plugin->count("trackGoogleAnalyticsEvent") - before, 1);
}

// The strip removes a timed bubble at once when it ends; a bubble whose
// caller leaves it fades out and goes by itself.
TEST_F(EasterGameTest, ATimedBubbleLeftByItsCallerFadesOutAndGoes) {
    auto tweens = TWEEN->createTweenGroup();
    EasterRabbit rabbit(tweens);
    auto parent = engine::Group::create(engine::stage().root().get());
    int done = 0;
    auto bubble = rabbit.getTalkOverlay(*parent, 300, 42, "Hallo", 1000, [&done] { ++done; });
    ASSERT_TRUE(bubble && bubble->view);
    advance(1100);
    // The callback comes when the time is up, not when the fade is over, so at 1100 ms it has run
    // while the bubble is still on its parent.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(bubble->view->parent()) << "still fading";
    advance(600);
    EXPECT_FALSE(bubble->view->parent()) << "faded out and removed";
    rabbit.destroy();
    parent->removeSelf();
}
