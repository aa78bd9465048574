// The board game's teasers: the panel and flag beside the slot and the two
// older frame teasers, over board data the test sets and a file cache on
// the virtual clock.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/boardgame/overlays/buyDiceForJoker.h"
#include "src/view/boardgame/registerBoardgameScreens.h"
#include "src/view/events-v2/boardgame/GameViewTeaserClass.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/eventsystem/boardgame-treasurehunt/fillbar.h"
#include "src/view/eventsystem/boardgame-treasurehunt/superteaser.h"
#include "src/view/eventsystem/boardgame-treasurehunt/topteaser.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "tests/support/ShownText.h"
#include "utils/kit/ShapeKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using Panel = GameViewTeaserBoardgame;

namespace {

class BoardTeasersTest : public RemotePicturesTest {
protected:
    // The teasers are destroyed before the base class tears down what they use. The super teaser
    // is one global object, so without this its view would live on into the next test.
    void TearDown() override {
        if (panel) panel->destroy();
        if (flag) flag->destroy();
        boardSuperTeaser->destroy();
        RemotePicturesTest::TearDown();
    }

    // The board event with its in-game teaser record (and extra fields of it).
    void listBoard(const json& extra = json::object(), std::int64_t end = 0) {
        // Fields in extra replace those of the same name, which is how a test swaps in another
        // theme. The slug and the theme differ on purpose, so a picture path built from the wrong
        // one is noticed.
        json teaser = {{"slug", "board-game"}, {"source", "boardgame"}, {"theme", "treasurehunt"}};
        teaser.update(extra);
        json event = {{"slug", "board-game"},
                      {"event_type", "board-game"},
                      {"outputData", {{"manager", "boardgame"}}},
                      {"mobileTeasers", {{"gameviewteaser", teaser}}}};
        // Zero means that the event carries no end at all, not one that ended at time zero.
        if (end) event["end"] = end;
        ASSERT_TRUE(heartbeatWith(json::array({event})));
    }
    void showPanel() {
        // Needs the board event listed beforehand, because the panel finds its teaser record
        // through the slug. The fill picture has to be there after 1000 ms, so a test that expects
        // no pictures must build its panel itself.
        panel = std::make_shared<Panel>("board-game", nullptr);
        engine::stage().root()->insert(panel->view());
        panel->inView(true);
        advance(1000);
        ASSERT_TRUE(panel->fill());
    }
    static void board(int dices, double progress) {
        // Sets the record held by the manager. Tests that change it under a live panel call
        // refresh() or push a progress afterwards to have it drawn.
        boardgameManager->setBoardData(json{{"dices", dices}, {"progress", progress}});
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }

    std::shared_ptr<Panel> panel;
    std::shared_ptr<GameViewMiniTeaserBoardgame> flag;
};

}  // namespace

TEST_F(BoardTeasersTest, TheRegistryMakesThePanelAndTheFlagForTheBoardSource) {
    registerBoardgameScreens(uiManager->overlays(), *teaserClasses);
    EXPECT_TRUE(teaserClasses->classes().contains({"boardgame", TeaserKind::GameViewMini}));
    listBoard();
    // The cast is null for any other class, so this proves which class the registry picked and not
    // merely that it made something.
    EXPECT_TRUE(std::dynamic_pointer_cast<GameViewMiniTeaserBoardgame>(
        teaserClasses->make(json{{"slug", "board-game"}, {"source", "boardgame"}}, TeaserKind::GameViewMini)));
}

TEST_F(BoardTeasersTest, TheFillFollowsTheProgressAndTheCupShakesOnlyWithDice) {
    listBoard();
    board(2, 0);
    showPanel();
    EXPECT_EQ(requestsOf("events/treasurehunt/ingame/bar_fill.png"), 1u) << "the theme's folder, not the slug's";
    const double w = panel->fill()->width();
    for (double progress : {0.0, 50.0, 100.0}) {
        SCOPED_TRACE(progress);
        board(2, progress);
        panel->refresh();
        // The bar needs time to reach its new place, so x is read 600 ms after the refresh.
        advance(600);
        EXPECT_DOUBLE_EQ(panel->fill()->x(), Panel::fillX(w, progress));
    }
    // Pins the formula itself, since the loop above only compares the panel with it. For a fill
    // 200 wide, x is -180 at 0 percent, -90 at 50 and 0 at 100: the bar slides in from the left
    // and 20 of it stay in view when empty.
    EXPECT_DOUBLE_EQ(Panel::fillX(w, 50), -w / 2 + 10);
    EXPECT_DOUBLE_EQ(Panel::fillX(w, 0), -w + 20);
    EXPECT_DOUBLE_EQ(Panel::fillX(w, 100), 0);

    struct Case {
        int dices;
        bool shown;
    };
    // The order matters: dice, none, then one again, so the cup and the play button have to come
    // back after they were hidden.
    for (const auto& c : {Case{2, true}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.dices);
        board(c.dices, 100);
        panel->refresh();
        // The counter runs on through all rounds, so only the difference counts. Two periods of
        // kShakeMs give two shakes with dice and none without.
        const int before = panel->shakes();
        advance(Panel::kShakeMs * 2);
        EXPECT_EQ(panel->dice()->isVisible(), c.shown);
        EXPECT_EQ(panel->playNow()->group()->isVisible(), c.shown);
        EXPECT_EQ(panel->count()->text(), std::to_string(c.dices));
        EXPECT_EQ(panel->shakes() - before, c.shown ? 2 : 0);
    }
    panel->inView(false);
    const int hidden = panel->shakes();
    advance(Panel::kShakeMs * 2);
    EXPECT_EQ(panel->shakes(), hidden) << "no shaking out of view";
}

TEST_F(BoardTeasersTest, TheManagersRefresherReachesThePanelUntilItIsGone) {
    listBoard();
    board(1, 10);
    showPanel();
    EXPECT_EQ(panel->count()->text(), "1") << "refreshed at once when the board has data";
    // No refresh() is called here. The new value has to reach the panel through the refresher it
    // registered with the manager.
    boardgameManager->updateProgress(60);
    advance(600);
    EXPECT_DOUBLE_EQ(panel->fill()->x(), Panel::fillX(panel->fill()->width(), 60));
    // The panel is destroyed first and released later. In between its shake counter can still be
    // read, which shows that neither a push nor the passing time moves it.
    panel->destroy();
    const int shakes = panel->shakes();
    boardgameManager->updateProgress(70);
    advance(Panel::kShakeMs * 2);
    EXPECT_EQ(panel->shakes(), shakes);
    panel.reset();
    boardgameManager->updateProgress(80);  // its refresher outlived it
}

// The exchange reloads the status, and the server counts the bought dice in
// it, so a panel made afterwards shows them without waiting for a roll.
TEST_F(BoardTeasersTest, ThePanelMadeAfterAnExchangeShowsTheBoughtDice) {
    listBoard();
    boardgameManager->getStatus();
    // The dice count is read only after the status was answered, because the expected total is
    // built on it.
    ASSERT_TRUE(waitForAnswersOf("boardgames/status", 1));
    const int start = boardgameManager->getDiceCount();
    auto layer = BuyDiceForJoker::create({.boardTheme = "treasurehunt", .callBack = [](int) {}});
    ASSERT_TRUE(layer);
    ASSERT_FALSE(layer->packages().empty());
    // The package amount is text and is turned into a number before it is added to the dice
    // already held.
    const int expected = start + std::stoi(layer->packages()[0].amount);
    layer->pay(0);
    // The count changes only when the reloaded status has arrived, so the test waits for the value
    // itself, up to 10000 ms, instead of a fixed time.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return boardgameManager->getDiceCount() == expected; }, 10000))
        << "the reloaded status counts the bought dice";
    EXPECT_TRUE(layer->isDestroyed());
    showPanel();
    EXPECT_EQ(panel->count()->text(), std::to_string(expected));
}

TEST_F(BoardTeasersTest, AnUnsafeThemeLoadsNothing) {
    listBoard({{"theme", "../x"}});
    // Built by hand because showPanel() asserts a fill, and with this theme there must be none. No
    // request at all may leave, not even one for a tidied path.
    panel = std::make_shared<Panel>("board-game", nullptr);
    panel->inView(true);
    advance(1000);
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(panel->fill());
}

TEST_F(BoardTeasersTest, TheFlagRaisesItsBadgeWhenTheProgressMovesUnseen) {
    listBoard();
    board(1, 10);
    flag = std::make_shared<GameViewMiniTeaserBoardgame>("board-game");
    flag->inView(true);
    advance(1000);
    ASSERT_TRUE(flag->badge());
    EXPECT_EQ(flag->badge()->count(), 0);
    // The flag is in view but has not been activated, so the push counts as unseen: the badge goes
    // from 0 to 1 and the flag flashes once. After onActivate() the next push adds no flash.
    boardgameManager->updateProgress(20);
    EXPECT_EQ(flag->badge()->count(), 1);
    EXPECT_EQ(flag->flashes(), 1);
    flag->onActivate();  // its full panel is shown
    boardgameManager->updateProgress(30);
    EXPECT_EQ(flag->flashes(), 1);
}

TEST_F(BoardTeasersTest, TheSuperTeasersCountdownAndBar) {
    struct Case {
        std::int64_t left;
        std::string text;
    };
    // Two days and five hours drop the odd 20 seconds. 30 hours stay "30" hours and are not split
    // into a day and six hours. 3545 seconds become 00:59:05, and both zero and a negative rest
    // read as expired.
    const Case cases[] = {
        {2 * 86400 + 5 * 3600 + 20, "2 " + kit::S_("div.label_days") + " 5 " + kit::S_("div.label_hoursshort")},
        {30 * 3600, "30 " + kit::S_("div.label_hours")},
        {59 * 60 + 5, "00:59:05"},
        {0, kit::S_("fortunewheel.expired_uc")},
        {-5, kit::S_("fortunewheel.expired_uc")},
    };
    for (const auto& c : cases) EXPECT_EQ(legacyteaser::countdownText(c.left), c.text) << c.left;

    // The status reply holds progress 0, so the bar has to start at "0%" with its pictures hidden.
    reply("boardgames/status", {{"status", 200}, {"boardgame", {{"dices", 1}, {"progress", 0}}}});
    // The end lies three seconds after the server time set next, which gives the "00:00:03"
    // expected below.
    listBoard(json::object(), 1000000 + 3);
    dataManager->setServerTime(1000000);  // after the heartbeat, which sets its own
    const json record = {{"slug", "board-game"}, {"config", {{"countdown", {{"x", 4}}}}}};
    int shown = 0;
    auto view = boardSuperTeaser->init(record, "board-game", {.show = [&shown](std::function<void()>) { ++shown; }});
    EXPECT_EQ(boardSuperTeaser->init(record, "board-game"), view) << "a live view is answered again";
    advance(1000);  // the picture alone
    EXPECT_TRUE(view->isVisible());
    ASSERT_TRUE(boardSuperTeaser->countdown());
    EXPECT_EQ(boardSuperTeaser->countdown()->text(), "00:00:03");
    // Moves the server time onto the end itself. With nothing left, the next tick has to show the
    // expired text and stop the countdown.
    dataManager->setServerTime(1000000 + 3);
    advance(1000);
    EXPECT_EQ(boardSuperTeaser->countdown()->text(), kit::S_("fortunewheel.expired_uc"));
    EXPECT_FALSE(boardSuperTeaser->countdownRunning());

    auto* bar = boardSuperTeaser->fillBar();
    EXPECT_EQ(shownText(bar->view(), "boardgame.fillbar.text"), "0%");
    EXPECT_FALSE(bar->picturesVisible());
    // A record with progress 10 is held before 100 is pushed, so the push brings a change and the
    // refreshers run.
    board(1, 10);
    boardgameManager->updateProgress(100);
    EXPECT_DOUBLE_EQ(bar->filledWidth(), BoardSuperTeaser::kBarWidth);
    EXPECT_EQ(shownText(bar->view(), "boardgame.fillbar.text"), "100%");
    EXPECT_TRUE(bar->picturesVisible());
    boardSuperTeaser->destroy();
    boardgameManager->updateProgress(50);  // withdrawn: nothing reaches the gone view
}

TEST_F(BoardTeasersTest, TheTopTeaserFillsItsBarAndIgnoresUpdatesOnceGone) {
    listBoard();
    board(1, 0);
    std::shared_ptr<engine::Group> handed;
    auto top = BoardTopTeaser::init({{"slug", "board-game"}, {"action", "boardgame"}, {"param", ""}}, "board-game",
                                    [&handed](const std::shared_ptr<engine::Group>& view) { handed = view; });
    // The background is requested by init itself, before the clock moves. The view is checked as
    // handed over only after 1000 ms.
    EXPECT_EQ(requestsOf("events2/board-game/topteaser_bg.png"), 1u);
    advance(1000);
    ASSERT_EQ(handed, top->view());
    ASSERT_TRUE(top->fillBar());
    EXPECT_EQ(top->event()["slug"], "board-game");
    EXPECT_EQ(top->listenerKey(), "board-game-topbar");
    boardgameManager->updateProgress(100);
    EXPECT_DOUBLE_EQ(top->fillBar()->filledWidth(), BoardTopTeaser::kBarWidth);
    // The test lets go of the teaser while the captured pointer still holds its view group. The
    // push that follows must not reach through a listener into the teaser that is gone.
    top.reset();
    boardgameManager->updateProgress(40);  // nothing is left to update
}
