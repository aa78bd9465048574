/*
 * Drives the bingo overlay from the outside: a test sets the server's answers, opens the game
 * through bingoManager, moves the virtual clock on and then looks at the shown view, the requests
 * made and the sounds recorded. Two kinds of waiting work together: pumpIoUntil lets answers
 * arrive while the virtual clock is held, and advance lets animations and timers run. A reply has
 * to be set before the step that asks for it. Loops over several cases close the overlay at the
 * end of each pass, so that the next opening starts with nothing shown.
 */
#include <algorithm>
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
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/events-v2/bingo/components/bingoField.h"
#include "src/view/events-v2/bingo/components/welcomeView.h"
#include "src/view/events-v2/bingo/overlay.h"
#include "tests/src/bingo/BingoRecords.h"
#include "tests/src/shell/ShellTest.h"

namespace bingotest {
namespace {

namespace fs = std::filesystem;

// The bingo overlay of the app with its three views, against the test
// server's bingo pack.
class BingoOverlayTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // pack. TearDown still runs then.
        ASSERT_TRUE(installPacks({"bingo"}));
        registerBingoScreens(uiManager->overlays());
        recorder = &engine::useAudioRecorder();
        // The fixed seed keeps random choices the same from run to run, which the pictures and
        // sound counts rely on.
        engine::runtime().random().seed(3);
    }
    void TearDown() override {
        engine::useAudioRecorder();
        ShellTest::TearDown();
    }
    static void reply(const std::string& path, const json& rule) { server().setReply(path, rule); }
    static std::size_t requestsOf(const std::string& path) { return server().requests(path).size(); }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Gives null both when another overlay or none is current and when the current one is not a
    // BingoOverlay, so tests use a null result as "the bingo is closed".
    static std::shared_ptr<BingoOverlay> overlay() {
        if (uiManager->getCurrentOverlayName() != BingoManager::kOverlay) return nullptr;
        return std::dynamic_pointer_cast<BingoOverlay>(uiManager->getCurrentOverlay());
    }
    static std::string shown() {
        auto o = overlay();
        return o && o->shownView() ? o->shownView()->name() : "";
    }
    // Opens the game on a record, with the virtual clock held until a view shows.
    bool open(const json& record) {
        // The reply goes in before showGame, which leads to the request for it. The wait ends on
        // any non-empty shown(), so an overlay still open from before would end it at once: close
        // that one first.
        reply(kUserInit, answer(record));
        bingoManager->showGame();
        return pumpIoUntil([] { return !shown().empty(); });
    }
    bool open(const Game& game) { return open(record(game)); }
    // With the defaults a game can start from 10 balls, so 12 is enough and 4 is too few. The two
    // limits are written over the fixed 30 and 10 that record() puts in.
    static json collectable(int amount, int max = 30, int required = 10) {
        json r = record(Game{.status = "collectable", .amount = amount});
        r["max"] = max;
        r["required"] = required;
        return r;
    }
    // Closes and waits out the scene-change block of the opening.
    static void close() {
        // The check allows a call after a tap has already closed the overlay; the wait below is
        // needed in either case.
        if (overlay()) uiManager->hideOverlay();
        advance(2100);
    }
    int playedCount(const std::string& prefix) {
        int n = 0;
        // rfind from position 0 matches at the start of the name alone, so this is a "starts with"
        // test on the file name without folder and extension. An empty prefix matches each play
        // and so counts them all.
        for (const auto& play : recorder->plays()) n += fs::path(play.name).stem().string().rfind(prefix, 0) == 0;
        return n;
    }
    static bool answered(const std::function<bool()>& done) { return pumpIoUntil(done); }

    engine::AudioRecorder* recorder = nullptr;
};

TEST_F(BingoOverlayTest, TheStatusPicksTheFirstView) {
    reply(kFinishGame, answer(Game{.status = "finished", .drawn = 8}));
    // The draw order holds eight numbers. A started record with 8 drawn therefore has no ball left
    // and must open on the reward like a finished one, while 2 drawn leaves six and opens on the
    // card.
    struct Case {
        const char* name;
        Game game;
        const char* view;
    } cases[] = {
        {"collectable", {.status = "collectable", .amount = 12}, "bingo.welcome"},
        {"started, balls left", {.drawn = 2}, "bingo.card"},
        {"started, none left", {.drawn = 8}, "bingo.reward"},
        {"finished", {.status = "finished", .drawn = 8}, "bingo.reward"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(open(c.game));
        EXPECT_EQ(shown(), c.view);
        EXPECT_EQ(overlay()->welcomeView() != nullptr, std::string(c.view) == "bingo.welcome");
        close();
    }
}

TEST_F(BingoOverlayTest, TheWelcomeViewOffersWhatTheBallsAllow) {
    // The play button stands at x 0 when it is alone and at -104 when the more button is shown
    // with it. With too few balls both are missing and a line tells how many are still needed.
    struct Case {
        const char* name;
        json record;
        const char* count;
        bool play, more, block;
        double playX;
    } cases[] = {
        {"all balls", collectable(30), "30/30", true, false, false, 0},
        {"enough, not all", collectable(12), "12/30", true, true, false, -104},
        {"too few", collectable(4), "4/30", false, false, true, 0},
        {"none", collectable(0), "0/30", false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(open(c.record));
        advance(3000);
        EXPECT_TRUE(shows(overlay()->shownView(), c.count));
        EXPECT_EQ(find("bingo.welcome.play") != nullptr, c.play);
        EXPECT_EQ(find("bingo.welcome.more") != nullptr, c.more);
        EXPECT_TRUE(find("bingo.welcome.close"));
        // find gives null in the cases without a play button, so its position is read just where
        // one is expected.
        if (c.play) {
            EXPECT_DOUBLE_EQ(find("bingo.welcome.play")->x(), c.playX);
        }
        // The 10 is the default required count of collectable(). For 4 balls the line must say 6
        // more; for 12 the result is -2 and that text must not appear.
        const int missing = 10 - c.record["amount"].get<int>();
        EXPECT_EQ(shows(overlay()->shownView(), std::to_string(missing) + " more balls and your bingo starts"), c.block);
        close();
    }
}

TEST_F(BingoOverlayTest, CloseAndCollectMoreCloseWithoutACallAndReopeningIsFresh) {
    for (const char* button : {"bingo.welcome.close", "bingo.welcome.more"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(open(collectable(12)));
        const auto first = overlay()->welcomeView();
        advance(2000);
        // Taken after the opening, so the request for the record is already in the number and a
        // single further call from the tap would show.
        const auto before = server().requests().size();
        tap(button);
        // The clock is not moved between the tap and this check: the overlay has to be gone as
        // soon as the tap returns.
        EXPECT_EQ(overlay(), nullptr);
        EXPECT_EQ(server().requests().size(), before);
        advance(2100);
        ASSERT_TRUE(open(collectable(12)));
        EXPECT_NE(overlay()->welcomeView(), first);
        EXPECT_TRUE(first->ownTweens() == nullptr) << "the closed view's own tween group went";
        close();
    }
}

TEST_F(BingoOverlayTest, PlayNowIsInertUntilTheAnswerAndArmedAgainAfterAFailure) {
    ASSERT_TRUE(open(collectable(12)));
    advance(2000);
    // The replies are used up in order: the first start fails with HTTP 500, the second brings a
    // started game with no ball drawn, which leads to the card.
    reply(kStartGame, {{"@replies", json::array({{{"http", 500}}, {{"body", answer(Game{})}}})}});
    tap("bingo.welcome.play");
    // The second tap comes before any answer and must do nothing. It would show as a second
    // request in the count below, which is taken once the first answer is in.
    tap("bingo.welcome.play");
    advance(100);
    EXPECT_DOUBLE_EQ(find("bingo.welcome.play")->alpha(), 0.6);
    ASSERT_TRUE(answered([] { return !bingoManager->isStarting(); }));
    advance(100);
    EXPECT_EQ(requestsOf(kStartGame), 1u);
    EXPECT_DOUBLE_EQ(find("bingo.welcome.play")->alpha(), 1);
    EXPECT_EQ(shown(), "bingo.welcome");
    auto refused = find("bingo.welcome.play.refused");
    ASSERT_TRUE(refused) << "the player is told the start did not go through";
    EXPECT_GT(refused->contentBounds().width(), 0) << "its line is written";
    tap("bingo.welcome.play");
    advance(100);
    // The same object is looked at again, so this proves that the line was emptied and not just
    // that a new lookup finds nothing.
    EXPECT_FALSE(refused->contentBounds().width() > 0) << "the next try takes the line away";
    ASSERT_TRUE(answered([] { return shown() == "bingo.card"; }));
    EXPECT_EQ(requestsOf(kStartGame), 2u);
    EXPECT_EQ(overlay()->welcomeView(), nullptr);
}

TEST_F(BingoOverlayTest, TheRewardViewShowsItsKind) {
    // The hit bonus is 5000 for each clicked number: two clicked give 10,000, one gives 5,000,
    // none gives 0. The second case replaces the default payoutBingo, which also lists an
    // inventory item, with chips alone, and the badge must then be missing.
    struct Case {
        const char* name;
        Game game;
        bool flash, badge;
        const char* hit;
    } cases[] = {
        {"a bingo with the winter box", {.status = "finished", .drawn = 8, .clicked = {1, 2}, .extra = {{"hasBingo", true}}},
         true, true, "10,000"},
        {"a bingo without it",
         {.status = "finished", .drawn = 8, .extra = {{"hasBingo", true}, {"payoutBingo", {{{"type", "chips"}, {"amount", 7}}}}}},
         true, false, "0"},
        {"no bingo", {.status = "finished", .drawn = 8, .clicked = {4}}, false, false, "5,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(open(c.game));
        // Drops what was recorded up to the opening, so that the thunder count covers the 12
        // seconds below and nothing from the case before.
        recorder->clearRecords();
        advance(12000);
        EXPECT_EQ(find("bingo.reward.flash") != nullptr, c.flash);
        EXPECT_EQ(find("bingo.reward.badge") != nullptr, c.badge);
        EXPECT_TRUE(shows(overlay()->shownView(), c.hit)) << "the hit bonus counted up";
        EXPECT_TRUE(find("bingo.reward.collect"));
        EXPECT_EQ(playedCount("lightning0"), c.flash ? 3 : 0) << "thunder in the first cycle only";
        EXPECT_TRUE(screenshot(std::string("bingo-reward-") + (c.flash ? "bingo" : "hit")));
        close();
    }
}

TEST_F(BingoOverlayTest, CollectClaimsOnceAndIsArmedAgainAfterAFailedClaim) {
    ASSERT_TRUE(open(Game{.status = "finished", .drawn = 8}));
    // The first claim fails through the status inside the body, not through an HTTP error, and
    // must still count as failed. The second answer carries a running record, after which the
    // overlay closes.
    reply(kClaim, {{"@replies", json::array({{{"body", {{"status", 400}}}}, {{"body", answer(Game{.status = "running"})}}})}});
    advance(1000);
    tap("bingo.reward.collect");
    tap("bingo.reward.collect");
    advance(100);
    EXPECT_DOUBLE_EQ(find("bingo.reward.collect")->alpha(), 0.6);
    // This waits for the end of the claim and not for a closed overlay, because the overlay has to
    // stay open after the failure.
    ASSERT_TRUE(answered([] { return !bingoManager->isClaiming(); }));
    advance(100);
    EXPECT_EQ(requestsOf(kClaim), 1u);
    EXPECT_EQ(shown(), "bingo.reward") << "the failed claim leaves the view open";
    EXPECT_DOUBLE_EQ(find("bingo.reward.collect")->alpha(), 1);
    tap("bingo.reward.collect");
    ASSERT_TRUE(answered([] { return overlay() == nullptr; }));
    EXPECT_EQ(requestsOf(kClaim), 2u);
}

TEST_F(BingoOverlayTest, TheBackKeyStopsTheDrawAndTheNextOpeningResumesOnTheCard) {
    reply(kDrawBall, answer(Game{.drawn = 1}));
    for (const std::int64_t at : {3000, 7500}) {  // during the countdown, during the draw
        SCOPED_TRACE(at);
        ASSERT_TRUE(open(Game{.drawn = 0}));
        advance(at);
        // Past the countdown a draw is under way. Its answer must be in before the back key is
        // pressed, or the request count taken next could still be moving.
        if (at > BingoCard::kStartGameMs) {
            ASSERT_TRUE(answered([] { return bingoManager->getDrawnBallsCount() == 1; }));
        }
        // Requests add up over both passes of the loop, so the count is compared with this value
        // and not with a fixed number.
        const auto draws = requestsOf(kDrawBall);
        uiManager->onDevicePressBackButton();
        EXPECT_EQ(overlay(), nullptr);
        advance(10000);
        EXPECT_EQ(requestsOf(kDrawBall), draws);
        ASSERT_TRUE(open(Game{.drawn = 1}));
        EXPECT_EQ(shown(), "bingo.card");
        close();
    }
}

TEST_F(BingoOverlayTest, ClosingDuringTheRewardAnimationsLeavesNoTimer) {
    ASSERT_TRUE(open(Game{.status = "finished", .drawn = 8, .extra = {{"hasBingo", true}}}));
    advance(700);
    // Fetched before closing, since overlay() gives null afterwards and the group could no longer
    // be reached.
    const auto tweens = overlay()->tweenGroup();
    EXPECT_GT(tweens->timerCount() + tweens->transitionObjectCount(), 0u);
    uiManager->hideOverlay();
    EXPECT_EQ(tweens->transitionObjectCount(), 0u);
    recorder->clearRecords();
    // A timer that outlived the view would show itself here by a sound, so the wait is much longer
    // than the animations need.
    advance(20000);
    EXPECT_EQ(playedCount(""), 0) << "nothing of the view runs on";
}

TEST_F(BingoOverlayTest, APictureOfTheWelcomeView) {
    ASSERT_TRUE(open(collectable(12)));
    // Lets the entry animations finish, so that the picture shows the view at rest.
    advance(3000);
    EXPECT_TRUE(screenshot("bingo-welcome"));
    EXPECT_TRUE(shows(overlay()->shownView(), "PLAY NOW"));
}

}  // namespace
}  // namespace bingotest
