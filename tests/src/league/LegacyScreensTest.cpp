// The first generation's screens: the legacy leaderboard against the test
// server (its cache per board and span, the countdown's reload, the swipe,
// the own row first, failures and late answers) and the legacy league tabs
// over first-generation answers.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchEvent.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/leaderboard/leaderboard.h"
#include "src/view/league/overlay.h"
#include "src/view/league/registerLeagueScreens.h"
#include "src/view/league/views/glimmoraliga.h"
#include "src/view/league/views/overview.h"
#include "src/view/league/views/ranking.h"
#include "src/view/ui/components/RankingRow.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "tests/support/LeaderboardRows.h"
#include "tests/support/TreePaths.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

// Fixes the third argument of the shared row builder at 200, so a test only chooses how many rows
// it wants.
json rows(int count, int firstRank = 1) { return leaderboardrows::rows(count, firstRank, 200); }

// Wraps a ranking in the shape of the server's answer. nextRun is the countdown in seconds: the
// default 3600 starts one, while 0 starts none, which suits tests that run the loop for long and
// must not trigger a reload.
json board(json ranking, double nextRun = 3600) {
    return {{"status", 200},
            {"leaderboard", {{"ranking", std::move(ranking)}, {"config", {{"nextRun", {{"sec", nextRun}}}}}}}};
}

// Adds the league screens and a known player to the service fixture. The helpers differ in what
// they wait for: openBoard() for one more answer, finish() for the overlay's own loading flag, and
// settle() for a fixed time, whatever happens.
class LegacyScreensTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        registerLeagueScreens(uiManager->overlays());
        // Tapping a ring ends on this module. A plain overlay under its name is enough, because
        // only the name of the current overlay is checked.
        addPlainOverlay(LegacyLeaderboardOverlay::kProfile);
        // Tests write this same id into one entry of a ranking to make that entry the player's own
        // row.
        dataManager->setUserField("userId", "me");
        dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", {{"leagueloyalty", true}}}}}});
    }
    // Runs until the board's load has ended.
    static void finish(const std::shared_ptr<LegacyLeaderboardOverlay>& overlay) {
        // The wait gives up after 5000 ms and then fails the expectation, so a load that never
        // ends cannot hang the run.
        EXPECT_TRUE(engine::runtime().runUntil([&] { return !overlay->loading(); }, 5000));
    }
    // Counts every leaderboard request the server has logged so far, so tests compare a value
    // taken before a step with one taken after it.
    static std::size_t requests() { return server().requests("/leaderboard").size(); }
    // Opening the overlay sends the request by itself, so both the reply and the answer count have
    // to be in place before showOverlay(). The result is null when another kind of overlay is
    // current, which is why callers assert it first.
    std::shared_ptr<LegacyLeaderboardOverlay> openBoard(const json& reply, json params = json::object()) {
        this->reply("leaderboard", reply);
        const auto before = answers();
        uiManager->showOverlay(LegacyLeaderboardOverlay::kModule, params);
        EXPECT_TRUE(waitForAnswers(before + 1));
        return std::dynamic_pointer_cast<LegacyLeaderboardOverlay>(uiManager->getCurrentOverlay());
    }
    // Lets a request that might go out reach the server.
    static void settle() { engine::runtime().runUntil([] { return false; }, 150); }
};

TEST_F(LegacyScreensTest, ABoardAndSpanLoadedOnceComeBackFromTheCacheAndMonthStaysChosen) {
    // No countdown: the loop's jumps to due timers would run it down.
    auto overlay = openBoard(board(rows(3), 0));
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->board(), "totalwin");
    EXPECT_EQ(overlay->span(), "day");
    EXPECT_EQ(bodyOf("/leaderboard", 0)["type"], "totalwin");
    EXPECT_EQ(bodyOf("/leaderboard", 0)["span"], "day");
    EXPECT_FALSE(bodyOf("/leaderboard", 0).contains("boardTime"));
    // An empty first argument keeps the board and changes the span alone; the next call names only
    // a board and keeps the span. The two together therefore end on levelup and month.
    overlay->load({}, "month");
    finish(overlay);
    overlay->load("levelup");
    finish(overlay);
    EXPECT_EQ(overlay->span(), "month");
    // Index 2 is the third request: 0 came from opening the board, 1 from choosing month.
    EXPECT_EQ(bodyOf("/leaderboard", 2)["type"], "levelup");
    EXPECT_EQ(bodyOf("/leaderboard", 2)["span"], "month");
    // Back to a board and span already shown: no request, no spinner.
    const auto sent = requests();
    // The opening already loaded totalwin for the day, so the rows are there as soon as load()
    // returns, without the loop running in between.
    overlay->load("totalwin", "day");
    EXPECT_FALSE(overlay->loading());
    EXPECT_EQ(overlay->rows().size(), 3u);
    // That nothing was sent can only be shown after giving a request the time to arrive; comparing
    // the counts at once would pass in any case.
    settle();
    EXPECT_EQ(requests(), sent);
    // While a load runs another choice does nothing.
    reply("leaderboard", {{"@replies", {{{"body", board(rows(2), 0)}, {"delayMs", 300}}}}});
    // The answer is held back for 300 ms and the loop does not run between the two calls, so the
    // second one surely meets a running load. Month was loaded for this board earlier, so even a
    // choice that is in the cache is ignored meanwhile.
    overlay->load({}, "week");
    overlay->load({}, "month");
    EXPECT_EQ(overlay->span(), "week");
}

TEST_F(LegacyScreensTest, TheCountdownShowsMinutesUncappedAndItsEndReloadsOnce) {
    auto overlay = openBoard(board(rows(3), 3725));
    ASSERT_TRUE(overlay);
    // 3725 seconds are 62 * 60 + 5. The minutes run past 59 and no hours are split off.
    EXPECT_EQ(overlay->countdownClock(), "62:05");
    // The board is in the cache at this point, so the request expected further down shows that the
    // end of the countdown reloads past the cache.
    ASSERT_TRUE(overlay->boardCached("totalwin", "day"));
    // A later answer only replaces the seconds left.
    overlay->setUpdateTimer(2);
    // Of the 2 seconds just set one passes here, which leaves 00:01 and not the rest of the 3725.
    engine::runtime().advance(1000);
    EXPECT_EQ(overlay->countdownClock(), "00:01");
    // The reload goes out while time advances, so its reply and the count to compare with must be
    // ready before that.
    reply("leaderboard", board(rows(3), 0));
    const auto before = requests();
    // One second is left; advancing by two carries the countdown past its end.
    engine::runtime().advance(2000);
    EXPECT_TRUE(waitForRequests("/leaderboard", before + 1));
    settle();
    // The answer's nextRun 0 starts nothing, so no reload every second.
    engine::runtime().advance(5000);
    settle();
    // Five more seconds have passed by now. A countdown that started again at zero would have
    // added requests, so the count has to stand at exactly one more.
    EXPECT_EQ(requests(), before + 1);
}

TEST_F(LegacyScreensTest, ASidewaysDragSwitchesTheSpanOncePerTouchAndNothingBeyondTheEnds) {
    auto overlay = openBoard(board(rows(3)));
    ASSERT_TRUE(overlay);
    auto swipe = overlay->content()->findByName("leaderboard.swipe");
    ASSERT_TRUE(swipe);
    // Plays one whole touch straight into the swipe area. Both moves are measured from the start,
    // so drag(-60, 0) reports -60 and then -120: the second move checks that a touch which has
    // already switched does not switch again. A load the drag started is finished before the next
    // one, because a running load ignores further choices.
    auto drag = [&](double dx, double dy) {
        swipe->deliverTouch({.phase = engine::TouchPhase::Began, .x = 0, .y = 0});
        swipe->deliverTouch({.phase = engine::TouchPhase::Moved, .x = dx, .y = dy});
        swipe->deliverTouch({.phase = engine::TouchPhase::Moved, .x = dx * 2, .y = dy});
        swipe->deliverTouch({.phase = engine::TouchPhase::Ended, .x = dx * 2, .y = dy});
        if (overlay->loading()) finish(overlay);
    };
    drag(40, 0);  // too short
    EXPECT_EQ(overlay->span(), "day");
    drag(60, 0);  // to the right of the first span: nothing
    EXPECT_EQ(overlay->span(), "day");
    drag(-60, 11);  // gone too far down
    EXPECT_EQ(overlay->span(), "day");
    drag(-60, 0);
    EXPECT_EQ(overlay->span(), "week");  // once, although the finger went on
    // Drift counts only downwards: 20 up still switches, where 11 down did not.
    drag(-60, -20);
    EXPECT_EQ(overlay->span(), "month");
    // Month is the last span, so a further drag to the left leaves it chosen instead of wrapping
    // round to day.
    drag(-60, 0);
    EXPECT_EQ(overlay->span(), "month");
    // Week was loaded before and can come from the cache without a running load to block the
    // second move. Then the rule of one switch per touch is what stops the span from going on to
    // day.
    drag(60, 0);
    EXPECT_EQ(overlay->span(), "week");
}

// A ranking of ten thousand: the hundred rows shown are placed, the ones
// near the frame made, their avatars asked for once in sight.
TEST_F(LegacyScreensTest, ATenThousandRankingMakesOnlyTheRowsNearTheFrame) {
    json ranking = rows(10000);
    // Index 9999 is rank 10000, far beyond the row limit, so the player's row is shown in addition
    // to the limited rows.
    ranking[9999]["userId"] = "me";
    for (int k = 0; k < 10000; ++k) ranking[k]["avatar"] = "https://avatars.example/" + std::to_string(k) + ".png";
    auto overlay = openBoard(board(ranking));
    ASSERT_TRUE(overlay);
    const auto& views = overlay->rows();
    // The vector has a slot for each row placed, made or not: the limit plus one for the player's
    // own row in front.
    ASSERT_EQ(views.size(), LegacyLeaderboardOverlay::kRowLimit + 1);
    // A slot is null until its row is made. The lambda reads the overlay's vector through a
    // reference, so each call counts the rows as they stand at that moment.
    const auto made = [&views] { return std::count_if(views.begin(), views.end(), [](const auto& r) { return r != nullptr; }); };
    ASSERT_TRUE(views[0]);
    EXPECT_EQ(views[0]->name(), "leaderboard.row.own");
    EXPECT_LT(made(), 30);
    const auto list = overlay->list();
    // Scrolling down makes the content's y negative. A list 500 high with 3000 of content would go
    // to 500 - 3000 = -2500, where the last row meets the lower edge. A time of 0 jumps there
    // without an animation.
    list->scrollToPosition({.y = list->height() - list->scrollHeight(), .timeMs = 0});
    // The rows are looked at only after time has moved on a little, which lets the list make and
    // release rows for its new position.
    engine::runtime().advance(20);
    // Rows are also released once they are far from the frame, so a slot filled earlier can be
    // null again. Code that reads rows() after scrolling has to check.
    EXPECT_FALSE(views[0]);
    ASSERT_TRUE(views.back());
    EXPECT_LT(made(), 30);
    EXPECT_LE(views.back()->contentBounds().yMax, list->contentBounds().yMax + 0.5) << "the last row scrolls into view";
    // The condition never holds, so the loop runs the full 200 ms and avatar requests can reach
    // the server before they are counted.
    engine::runtime().runUntil([] { return false; }, 200);
    std::size_t avatars = 0;
    for (const auto& request : server().requests()) avatars += request.path.find(".png") != std::string::npos && request.path.find("/avatars") != std::string::npos;
    EXPECT_LT(avatars, 30u);
}

TEST_F(LegacyScreensTest, ThePlayerRankedOneHundredFiftiethStandsFirstAndTheListEndsAtOneHundred) {
    json ranking = rows(150);
    // Index 149 is rank 150. It lies outside the first hundred, so the own row is added in front
    // and the view holds 1 + 100 rows.
    ranking[149]["userId"] = "me";
    // The own row in front shifts the others by one: ranking[5] appears as views[6], ranking[6] as
    // views[7] and ranking[7] as views[8].
    ranking[5].erase("name");
    ranking[6]["name"] = "Zoë Ümläütß-Ö";
    ranking[7]["premium"] = true;
    // The "open" parameter picks the board to start with, in place of totalwin.
    auto overlay = openBoard(board(ranking), {{"open", "winbetratio"}});
    ASSERT_TRUE(overlay);
    const auto& views = overlay->rows();
    ASSERT_EQ(views.size(), 101u);
    EXPECT_EQ(views[0]->name(), "leaderboard.row.own");
    // An entry without a name still takes its place, drawn at half opacity, so the rows after it
    // keep their positions.
    EXPECT_EQ(views[6]->name(), "leaderboard.row.placeholder");
    EXPECT_DOUBLE_EQ(views[6]->alpha(), 0.5);
    auto name = std::dynamic_pointer_cast<engine::Group>(views[7]->findByName("leaderboard.name"));
    ASSERT_TRUE(name);
    auto text = std::dynamic_pointer_cast<engine::Text>(name->child(name->numChildren() - 1));
    ASSERT_TRUE(text);
    // Ten characters are kept, counted as characters and not as bytes. In UTF-8 these ten take 14
    // bytes, and a cut after ten bytes would fall inside the "ä".
    EXPECT_EQ(text->text(), "Zoë Ümläüt");
    // The ratio board raises the score to a whole number with "%".
    auto score = std::dynamic_pointer_cast<engine::Group>(views[1]->findByName("leaderboard.score"));
    ASSERT_TRUE(score);
    auto scoreText = std::dynamic_pointer_cast<engine::Text>(score->child(score->numChildren() - 1));
    ASSERT_TRUE(scoreText);
    EXPECT_EQ(scoreText->text().back(), '%');
    // Rows are made as they come near the frame: the hundredth at the end.
    const auto list = overlay->list();
    list->scrollToPosition({.y = list->height() - list->scrollHeight(), .timeMs = 0});
    engine::runtime().advance(20);
    ASSERT_TRUE(views[100]);
    EXPECT_EQ(views[100]->name(), "leaderboard.row");
    // Back to the top, because views[8] may have been released while the list stood at its end.
    list->scrollToPosition({.y = 0, .timeMs = 0});
    // A ring opens the other player's profile (once the opening's block ended).
    engine::runtime().advance(2100);
    auto ring = views[8]->findByName("leaderboard.ring");
    ASSERT_TRUE(ring);
    ring->deliverTap(engine::TapEvent{});
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(LegacyLeaderboardOverlay::kProfile));
    // The ring passes the id alone: the profile names the player as the
    // board did, and a player the board showed unnamed stays unnamed.
    EXPECT_EQ(ranking::rememberedName(ranking::idText(ranking[7]["userId"])), ranking[7]["name"].get<std::string>());
    EXPECT_EQ(ranking::rememberedName(ranking::idText(ranking[5]["userId"])), "");
    // An unknown id gives the same empty string as a player shown without a name, so a caller
    // cannot tell the two apart.
    EXPECT_EQ(ranking::rememberedName("not-on-the-board"), "");
    // The next player finds none of the last login's names.
    loginSession->end("logout");
    EXPECT_EQ(ranking::rememberedName(ranking::idText(ranking[7]["userId"])), "");
}

TEST_F(LegacyScreensTest, AFailureSaysSoOnTheEmptyBoardAndAnAnswerAfterClosingIsDropped) {
    // A refusal is an answer too, so openBoard() returns as usual and the overlay can be examined
    // after its load has failed.
    auto overlay = openBoard({{"status", 403}, {"errors", {{{"code", 99}}}}});
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->loading());
    EXPECT_TRUE(overlay->rows().empty());
    EXPECT_TRUE(overlay->view()->findByName("leaderboard.load_failed")) << "the player learns why the board is empty";
    // A failed load leaves no cache entry, so an empty board is not brought back later as if it
    // had been loaded.
    EXPECT_FALSE(overlay->boardCached("totalwin", "day"));
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(LegacyLeaderboardOverlay::kModule));
    uiManager->hideOverlay();
    // Closed while the answer travels: nothing is drawn or started.
    reply("leaderboard", {{"@replies", {{{"body", board(rows(3))}, {"delayMs", 200}}}}});
    uiManager->showOverlay(LegacyLeaderboardOverlay::kModule);
    auto late = std::dynamic_pointer_cast<LegacyLeaderboardOverlay>(uiManager->getCurrentOverlay());
    // This shared pointer keeps the overlay alive after it is hidden, so its rows and clock can
    // still be read once the answer has come.
    ASSERT_TRUE(late);
    const auto before = answers();
    uiManager->hideOverlay();
    // The answer has to have arrived; without this wait the empty rows below would prove nothing.
    EXPECT_TRUE(waitForAnswers(before + 1));
    EXPECT_TRUE(late->rows().empty());
    // The late answer carries the default nextRun of 3600, so an overlay that still took it in
    // would show a running clock here.
    EXPECT_TRUE(late->countdownClock().empty());
}

// Builds on the leaderboard fixture and starts and ends each test with an empty league manager, so
// no standing is carried over from one test to the next.
class LegacyLeagueTest : public LegacyScreensTest {
protected:
    void SetUp() override {
        LegacyScreensTest::SetUp();
        leagueManager->clear();
    }
    void TearDown() override {
        leagueManager->clear();
        LegacyScreensTest::TearDown();
    }
    // Puts a standing straight into the manager, without a request. The season starts and ends at
    // 0, so it has no length, a case in which the progress must not divide by the duration.
    static void standing(int division, double score = 120) {
        leagueManager->setData({{"user", {{"division", division}, {"rank", 4}, {"score", score}, {"status", "promotion"}}},
                                {"seasonCurrent", {{"slug", "s"}, {"started", 0}, {"ended", 0}}}});
    }
    std::shared_ptr<LegacyLeagueOverlay> open(json params = json::object()) {
        uiManager->showOverlay(LegacyLeagueOverlay::kModule, params);
        return std::dynamic_pointer_cast<LegacyLeagueOverlay>(uiManager->getCurrentOverlay());
    }
};

TEST_F(LegacyLeagueTest, MyLeagueOpensFirstAndTheTopAndBottomDivisionsShowGreyBoxes) {
    const auto before = answers();
    // The initial data is fetched before the loop; standing() then sets the division for each
    // case.
    leagueManager->loadInitData(cb());
    ASSERT_TRUE(waitForAnswers(before + 1));
    ASSERT_TRUE(leagueManager->getDivisionStatusVO());
    // Each case is one end of the ladder. In division 1 the promotion box says there is nothing
    // higher and the relegation box names a rank; in division 10 it is the other way round.
    struct Case {
        int division;
        const char* promotion;
        const char* relegation;
    } cases[] = {{1, "league.highest_league", "league.at_rank"}, {10, "league.at_rank", "league.lowest_league"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.division);
        standing(c.division);
        auto overlay = open();
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->currentTab(), "glimmoraliga");
        auto* view = dynamic_cast<LeagueMyLeagueView*>(overlay->tabView());
        ASSERT_TRUE(view);
        // rfind(text, 0) == 0 tests for a beginning: the box has to start with this phrase in
        // capitals and may go on after it.
        EXPECT_EQ(view->promotionText().rfind(kit::Utils::toUpper(kit::S_(c.promotion, {{"amount", "5"}})), 0), 0u);
        EXPECT_EQ(view->relegationText().rfind(kit::Utils::toUpper(kit::S_(c.relegation, {{"amount", "40"}})), 0), 0u);
        EXPECT_EQ(view->stateText(), kit::Utils::toUpper(kit::S_("league.promoted")));
        // A season whose end equals its start shows an empty bar.
        EXPECT_DOUBLE_EQ(view->progress(), 0);
        // The next case needs a newly opened overlay, as the view is checked right after opening.
        uiManager->hideOverlay();
    }
    // Without any league data the tab shows its frame without figures.
    leagueManager->clear();
    // A start view that does not exist falls back to the first tab instead of leaving the overlay
    // without one.
    auto overlay = open({{"startView", "nonsense"}});
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->currentTab(), "glimmoraliga");
    EXPECT_TRUE(dynamic_cast<LeagueMyLeagueView*>(overlay->tabView())->stateText().empty());
}

TEST_F(LegacyLeagueTest, TheDetailsBoxStandsUnderTheHeaderAndHoldsItsBubbles) {
    // The app's own pictures: the box, the header and the bubbles' mask.
    engine::files().setResourceDir(testpaths::appResourceDir());
    standing(5);
    auto overlay = open();
    ASSERT_TRUE(overlay);
    const auto root = engine::stage().topLayer();
    const auto header = root->findByName("league.legacy.header");
    const auto details = root->findByName("league.my.details");
    const auto bubbles = root->findByName("league.bubbles");
    ASSERT_TRUE(header && details && bubbles);
    const auto box = details->contentBounds();
    // An empty box has no real edges, so the comparison with the header would say nothing.
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GE(box.yMin, header->contentBounds().yMax) << "the box's top under the header";
    const auto* mask = engine::mask(*bubbles);
    ASSERT_TRUE(mask);
    // The mask's drawn size is its natural size times its scale. It has to match the details box
    // within half a unit, so that the bubbles are cut off at the box's edges.
    EXPECT_NEAR(mask->naturalWidth * mask->scaleX, details->width(), 0.5);
    EXPECT_NEAR(mask->naturalHeight * mask->scaleY, details->height(), 0.5);
}

TEST_F(LegacyLeagueTest, TheOverviewLoadsTheConfigurationAndShowsUnlimitedPlayers) {
    standing(10);
    const auto before = answers();
    auto overlay = open({{"startView", "overview"}});
    ASSERT_TRUE(overlay);
    auto* view = dynamic_cast<LeagueOverviewView*>(overlay->tabView());
    ASSERT_TRUE(view);
    // Nothing is built while the configuration is still on its way; the view is complete only
    // after the answer has come.
    EXPECT_FALSE(view->built());
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_TRUE(view->built());
    // The overview starts on the player's own division, here the 10 set by standing().
    EXPECT_EQ(view->selected(), 10);
    EXPECT_EQ(view->playersText(), kit::S_("league.unlimited"));
    view->select(1);
    EXPECT_EQ(view->playersText(), "50");
    // A configuration answered after the tab was left builds nothing.
    leagueManager->clear();
    // The clear just before dropped the configuration, so opening the overview has to ask for it
    // again. Only the standing is put back.
    standing(3);
    reply("league/init", {{"@replies", {{{"body", {{"status", 200}, {"league", {{"divisions", json::array()}}}}},
                                         {"delayMs", 200}}}}});
    overlay->openTab("overview");
    // Leaves the overview inside the 200 ms by which its answer is delayed, so the answer comes to
    // a tab that is no longer open.
    overlay->openTab("help");
    EXPECT_TRUE(waitForAnswers(answers() + 1));
    EXPECT_EQ(overlay->currentTab(), "help");
}

TEST_F(LegacyLeagueTest, TheRankingShowsNoPointsForZeroAndStaysEmptyWhenItFails) {
    standing(5);
    json data = json::array();
    // Row 0 has a score of 0 and row 10, which is rank 11, belongs to the player. The remaining
    // rows are ordinary ones to compare with.
    for (int k = 0; k < 12; ++k)
        data.push_back({{"rank", k + 1}, {"userId", k == 10 ? "me" : "u" + std::to_string(k)}, {"score", k == 0 ? 0 : 100},
                        {"state", 0}, {"bonus", 1000}, {"name", "N"}, {"avatarUrl", ""}, {"level", 3}});
    const json ranking = {{"status", 200}, {"ranking", {{"view", {{"division", 5}, {"limit", 100}, {"page", 0},
                                                                  {"max", 1}, {"count", 12}}},
                                                        {"data", data}}}};
    reply("league/ranking", ranking);
    // The player's ranking has an address of its own, so both get the same answer.
    reply("league/rankingByUser", ranking);
    auto before = answers();
    auto overlay = open({{"startView", "ranking"}});
    ASSERT_TRUE(overlay);
    auto* view = dynamic_cast<LeagueRankingView*>(overlay->tabView());
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_EQ(bodyOf("/league/ranking", 0)["division"], 5);
    EXPECT_EQ(bodyOf("/league/ranking", 0)["page"], 0);
    ASSERT_EQ(view->rows().size(), 12u);
    // The row itself is made; it only lacks the points, while the next row with 100 has them.
    EXPECT_FALSE(view->rows()[0]->findByName("league.ranking.points"));
    EXPECT_TRUE(view->rows()[1]->findByName("league.ranking.points"));
    EXPECT_EQ(view->rows()[10]->name(), "league.ranking.row.own");
    // The player's ranking scrolls the player's row towards the middle.
    before = answers();
    // With true the view loads the ranking around the player, with false the one of the division.
    view->loadContent(true);
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_LT(view->list()->contentPosition().y, 0);
    reply("league/ranking", {{"status", 403}, {"errors", {{{"code", 99}}}}});
    before = answers();
    view->loadContent(false);
    ASSERT_TRUE(waitForAnswers(before + 1));
    // Twelve rows were on show before this load. The failure takes them away together with the
    // list, so list() can be null and must be checked before use.
    EXPECT_TRUE(view->rows().empty());
    EXPECT_FALSE(view->list());
}

TEST_F(LegacyLeagueTest, TheRankingsColumnsStandUnderTheirHeadsAndItsButtonUnderTheHeader) {
    // The app's own pictures: the header, the rows and the button.
    engine::files().setResourceDir(testpaths::appResourceDir());
    standing(5);
    json data = json::array();
    // The scores are 2000, 1900 and 1800. None is zero, because a row without points would have no
    // label to measure.
    for (int k = 0; k < 3; ++k)
        data.push_back({{"rank", k + 1}, {"userId", "u" + std::to_string(k)}, {"score", 2000 - 100 * k}, {"state", 0},
                        {"bonus", 1000}, {"name", "N"}, {"avatarUrl", ""}, {"level", 3}});
    reply("league/ranking", {{"status", 200}, {"ranking", {{"view", {{"division", 5}, {"limit", 100}, {"page", 0},
                                                                     {"max", 1}, {"count", 3}}},
                                                           {"data", data}}}});
    const auto before = answers();
    auto overlay = open({{"startView", "ranking"}});
    ASSERT_TRUE(overlay);
    auto* view = dynamic_cast<LeagueRankingView*>(overlay->tabView());
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitForAnswers(before + 1));
    ASSERT_EQ(view->rows().size(), 3u);
    const auto root = engine::stage().topLayer();
    const auto header = root->findByName("league.legacy.header");
    const auto mine = root->findByName("league.ranking.mine");
    ASSERT_TRUE(header && mine);
    // y grows downwards, so the button's top edge must not lie above the header's lower edge.
    EXPECT_GE(mine->contentBounds().yMin, header->contentBounds().yMax) << "the button is not covered";
    // The list is centred under the heads: a row's points stand 125 right of its centre, as their head does.
    const auto frame = view->list()->contentBounds();
    const auto points = view->rows()[0]->findByName("league.ranking.points");
    ASSERT_TRUE(points);
    const auto box = points->contentBounds();
    // Compares centres, not edges: with the list's centre at 400 the points would have to be
    // centred at 525, give or take 1.
    EXPECT_NEAR((box.xMin + box.xMax) / 2 - (frame.xMin + frame.xMax) / 2, 125, 1);
    EXPECT_LE(box.xMax, frame.xMax) << "the points lie inside the list";
}

// A long ranking makes only the rows near the list's frame, so it fetches
// only their avatars; the player's own row far down is made where it shows.
TEST_F(LegacyLeagueTest, ALongRankingMakesOnlyTheRowsNearTheFrame) {
    standing(5);
    // The player stands at index 2500, rank 2501, far from both ends, so the row can only be made
    // by scrolling to it.
    constexpr int kRows = 10000, kMine = 2500;
    json data = json::array();
    for (int k = 0; k < kRows; ++k)
        data.push_back({{"rank", k + 1}, {"userId", k == kMine ? "me" : "u" + std::to_string(k)}, {"score", 100},
                        {"state", 0}, {"bonus", 1000}, {"name", "N"}, {"avatarUrl", server().url("/avatars/" + std::to_string(k) + ".png")},
                        {"level", 3}});
    // The limit equals the number of rows, so a single answer carries the whole ranking.
    const json ranking = {{"status", 200}, {"ranking", {{"view", {{"division", 5}, {"limit", kRows}, {"page", 0},
                                                                  {"max", 1}, {"count", kRows}}},
                                                        {"data", data}}}};
    reply("league/ranking", ranking);
    reply("league/rankingByUser", ranking);
    auto before = answers();
    auto overlay = open({{"startView", "ranking"}});
    ASSERT_TRUE(overlay);
    auto* view = dynamic_cast<LeagueRankingView*>(overlay->tabView());
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitForAnswers(before + 1));
    // Returns the indexes of the rows made, not just how many, so a test can also see which part
    // of the ranking they cover.
    const auto madeRows = [view] {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < view->rows().size(); ++i)
            if (view->rows()[i]) out.push_back(i);
        return out;
    };
    ASSERT_EQ(view->rows().size(), static_cast<std::size_t>(kRows));
    EXPECT_LT(madeRows().size(), 30u);
    EXPECT_EQ(madeRows().front(), 0u);

    before = answers();
    view->loadContent(true);
    ASSERT_TRUE(waitForAnswers(before + 1));
    const auto made = madeRows();
    EXPECT_LT(made.size(), 40u);
    ASSERT_TRUE(view->rows()[kMine]) << "the player's row is made";
    EXPECT_EQ(view->rows()[kMine]->name(), "league.ranking.row.own");
    // A row's y plus the content's negative position is its place inside the frame, which has to
    // be half the list's height within 1.
    EXPECT_NEAR(view->rows()[kMine]->y() + view->list()->contentPosition().y, LeagueRankingView::kListHeight / 2, 1);

    auto list = view->list();
    list->scrollToPosition({.y = list->height() - list->scrollHeight(), .timeMs = 0});
    engine::runtime().advance(20);
    ASSERT_TRUE(view->rows().back()) << "the last row is made";
    EXPECT_LT(madeRows().size(), 40u);
    // The own row gets no special treatment: once far from the frame it is released like the
    // others.
    EXPECT_FALSE(view->rows()[kMine]);
    // Avatars only of rows that settled in sight, each address once: the
    // rows around the player's, left within 20 ms, asked for none.
    engine::runtime().runUntil([] { return false; }, 300);
    // The set keeps each address once and the counter counts every request, so equal numbers mean
    // that no avatar was asked for twice.
    std::set<std::string> asked;
    std::size_t avatars = 0;
    for (const auto& request : server().requests()) {
        // The server's log also holds the league requests, which must not be counted as avatars.
        if (request.path.find("/avatars/") == std::string::npos) continue;
        ++avatars;
        asked.insert(request.path);
    }
    // Without this lower bound the checks below would pass even if no avatar were loaded at all.
    EXPECT_GT(avatars, 0u) << "the last rows show theirs";
    EXPECT_LT(avatars, 40u);
    EXPECT_EQ(asked.size(), avatars);
    // Covers 81 rows, 2460 to 2540, which reaches beyond the fewer than 40 made around the
    // player's row.
    for (int k = kMine - 40; k <= kMine + 40; ++k)
        EXPECT_FALSE(asked.contains("/avatars/" + std::to_string(k) + ".png")) << k;
}

}  // namespace
