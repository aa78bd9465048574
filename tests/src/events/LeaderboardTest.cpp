/*
 * Follows the leaderboard overlay from the server's reply to the rows on screen. The fixture lists
 * an event with a board teaser through a heartbeat, and open() then stubs the leaderboard reply,
 * shows the overlay and waits for the answer. That order matters, because a board whose teaser is
 * not listed closes itself. Replies come from board() and rows(), and tests change single fields
 * to reach the edge cases. Row batches and reloads depend on the clock, so the tests move it on
 * before they count.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/default/leaderboard-overlay.h"
#include "src/view/events-v2/default/registerDefaultEventScreens.h"
#include "src/view/ui/components/RankingRow.h"
#include "tests/src/events/EventsTest.h"
#include "tests/support/LeaderboardRows.h"

using nlohmann::json;

namespace {

// Ties the event to the board: listEvent() puts it in the teaser and open() passes it as
// eventSlug. The event's own slug is a different one.
constexpr const char* kBoardTeaser = "spin-board";

json rows(int count, int firstRank = 1) { return leaderboardrows::rows(count, firstRank, 100); }

// The spans run from the newest to the oldest, so 2000 is the current round and 1000 the previous
// one. nextRunIn counts in seconds from the server's time: 3600 keeps a reload out of the test,
// while -5 makes the update already due.
json board(json ranking, json spans = json::array({{{"timestamp", 2000}}, {{"timestamp", 1000}}}),
           double nextRunIn = 3600) {
    return {{"status", 200},
            {"leaderboard",
             {{"ranking", std::move(ranking)},
              {"config",
               {{"collections", {{"spinpoints", {{"day", std::move(spans)}}}}},
                {"nextRun", {{"time", static_cast<double>(dataManager->getServerTime()) + nextRunIn}}}}}}}};
}

class LeaderboardTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        registerDefaultEventScreens(uiManager->overlays(), *teaserClasses);
        // A ranking entry with the userId "me" is then the player's own row.
        dataManager->setUserField("userId", "me");
        listEvent(json::object());
    }

    // Sends a new heartbeat with this event first and the extra ones behind it. The countdown of
    // 90 s is what the round clock shows. A failed assertion in here leaves this helper, not the
    // test body that called it.
    void listEvent(const json& outputData, const json& extraEvents = json::array()) {
        json events = json::array({{{"slug", "spin-event"},
                                    {"countdown", dataManager->getServerTime() + 90},
                                    {"outputData", outputData},
                                    {"mobileTeasers", {{"leaderboardteaser", {{"slug", kBoardTeaser}, {"theme", "spin"}}}}}}});
        for (const auto& e : extraEvents) events.push_back(e);
        ASSERT_TRUE(heartbeatWith(events));
    }

    // Opens the board with the reply given and waits for it.
    std::shared_ptr<LeaderboardOverlay> open(const json& reply, json params = {{"boardSlug", "spinpoints"}}) {
        // The parameter hides the fixture's method of the same name, hence this->.
        this->reply("leaderboard", reply);
        params["eventSlug"] = kBoardTeaser;
        const auto before = answers();
        uiManager->showOverlay(LeaderboardOverlay::kPath, params);
        EXPECT_TRUE(waitForAnswers(before + 1));
        // Null when the board has closed itself on the reply, so callers check the pointer before
        // they use it.
        return std::dynamic_pointer_cast<LeaderboardOverlay>(uiManager->getCurrentOverlay());
    }

    static bool isOpen() {
        return uiManager->getCurrentOverlayName().value_or("") == LeaderboardOverlay::kPath;
    }
};

}  // namespace

TEST_F(LeaderboardTest, ABoardWithoutItsPartsClosesOrShowsAnEmptyList) {
    // stays tells whether the board is still open after the reply. A missing ranking is an empty
    // list, but a missing leaderboard or a refusal closes the board.
    struct Case {
        const char* name;
        json reply;
        bool stays;
    } cases[] = {
        {"no leaderboard", {{"status", 200}}, false},
        {"no ranking", {{"status", 200}, {"leaderboard", {{"config", json::object()}}}}, true},
        {"service refusal", {{"status", 403}, {"errors", {{{"code", 99}}}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, because the server's request count runs on through the loop.
        const auto before = server().requests("/leaderboard").size();
        auto board = open(c.reply);
        // The condition is never true, so this runs the loop for the full 100 ms and lets a
        // closing board finish.
        engine::runtime().runUntil([] { return false; }, 100);
        EXPECT_EQ(isOpen(), c.stays);
        if (c.stays) {
            ASSERT_TRUE(board);
            EXPECT_TRUE(board->ranking().empty());
            EXPECT_EQ(board->rowsDrawn(), 0u);
            // Without a next-update time nothing reloads.
            engine::runtime().advance(3000);
            engine::runtime().runUntil([] { return false; }, 100);
            EXPECT_EQ(server().requests("/leaderboard").size(), before + 1);
        }
        uiManager->hideOverlay();
    }
    // Without the event's leaderboard teaser the board closes.
    ASSERT_TRUE(heartbeatWith(json::array()));
    open(board(rows(3)));
    EXPECT_FALSE(isOpen());
}

TEST_F(LeaderboardTest, RowsArriveInBatchesOfTenEveryFiftyMilliseconds) {
    // 21 rows make three batches: 10 with the reply, 10 more after 50 ms and the last one after
    // 100 ms.
    auto overlay = open(board(rows(21)));
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->rowsDrawn(), 10u);
    engine::runtime().advance(50);
    EXPECT_EQ(overlay->rowsDrawn(), 20u);
    engine::runtime().advance(50);
    EXPECT_EQ(overlay->rowsDrawn(), 21u);
    EXPECT_EQ(overlay->rows().size(), 21u);
    // A batch is not drawn once the board has closed.
    overlay = open(board(rows(30)));
    uiManager->hideOverlay();
    // Long enough for the two batches still open, at 50 and 100 ms. The count stays at the 10 rows
    // drawn before the close.
    engine::runtime().advance(200);
    EXPECT_EQ(overlay->rowsDrawn(), 10u);
}

TEST_F(LeaderboardTest, TheRowLimitComesFromTheEventThenFromTheFirstEventWithTheParameter) {
    // A size of 0 in the event is a real limit and does not fall back to 100. A parameter from
    // another event wins over the own size, 12 over 5, unless it is below one, as with -3.
    struct Case {
        const char* name;
        json own;       // the board event's outputData
        json others;    // further events
        std::size_t limit;
    } cases[] = {
        {"default", json::object(), json::array(), 100},
        {"own size", {{"leaderboard_size", 5}}, json::array(), 5},
        {"own size as text", {{"leaderboard_size", "7"}}, json::array(), 7},
        {"own zero", {{"leaderboard_size", 0}}, json::array(), 0},
        {"parameter wins", {{"leaderboard_size", 5}},
         json::array({{{"slug", "other"}, {"order", 1000}, {"outputData", {{"leaderboard_size", 12}}}}}), 12},
        {"parameter below one is ignored", {{"leaderboard_size", 0}},
         json::array({{{"slug", "other"}, {"order", 1000}, {"outputData", {{"leaderboard_size", -3}}}}}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listEvent(c.own, c.others);
        json ranking = rows(30);
        // Rank 21 lies beyond the limits 0, 5, 7 and 12, so in those cases the own row can be seen
        // only through the pinned copy.
        ranking[20]["userId"] = "me";
        auto overlay = open(board(ranking));
        ASSERT_TRUE(overlay);
        engine::runtime().advance(500);
        EXPECT_EQ(overlay->rowLimit(), c.limit);
        // The pinned row is not part of this count: with limit 0 it is 0 while ownRowsDrawn() is
        // still 1.
        EXPECT_EQ(overlay->rowsDrawn(), std::min<std::size_t>(c.limit, 30));
        // The own row stays pinned on top whatever the limit.
        EXPECT_EQ(overlay->ownRowsDrawn(), 1u);
        uiManager->hideOverlay();
    }
}

TEST_F(LeaderboardTest, TheOwnRowIsPinnedAndShownAgainInItsPlace) {
    json ranking = rows(5);
    ranking[3]["userId"] = "me";
    ranking[4].erase("name");
    auto overlay = open(board(ranking));
    ASSERT_TRUE(overlay);
    const auto& views = overlay->rows();
    // Five entries and the pinned copy make six views, so each entry sits one place further down:
    // ranking[3] is views[4], and the nameless ranking[4] is views[5], drawn as a half-transparent
    // placeholder.
    ASSERT_EQ(views.size(), 6u);
    EXPECT_EQ(views[0]->name(), "leaderboard.row.own");
    EXPECT_EQ(views[4]->name(), "leaderboard.row.own");
    EXPECT_LT(views[0]->y(), views[1]->y() - 40);  // the gap under the pinned row
    EXPECT_EQ(views[5]->name(), "leaderboard.row.placeholder");
    EXPECT_DOUBLE_EQ(views[5]->alpha(), 0.5);
}

TEST_F(LeaderboardTest, NamesAreCutAfterTenCharactersAndAvatarsGetHttps) {
    EXPECT_EQ(ranking::shownName("Short"), "Short");
    EXPECT_EQ(ranking::shownName("Abcdefghijklmno"), "Abcdefghij");
    // The cut counts characters and not bytes; counting bytes would end this name earlier and
    // could split an umlaut.
    EXPECT_EQ(ranking::shownName("Zoë Ümläütß-Öz"), "Zoë Ümläüt");
    EXPECT_EQ(ranking::shownName("ねこねこねこねこねこねこ"), "ねこねこねこねこねこ");
    EXPECT_EQ(ranking::avatarAddress({{"avatar", "//img.example/a.png"}}), "https://img.example/a.png");
    EXPECT_EQ(ranking::avatarAddress({{"avatar", "https://img.example/a.png"}}), "https://img.example/a.png");
    // Without an avatar there is still an address, and it starts with https. rfind from position 0
    // tests just the beginning.
    EXPECT_EQ(ranking::avatarAddress(json::object()).rfind("https://", 0), 0u);
}

TEST_F(LeaderboardTest, RoundTabsMarkTheChosenSpanAndReopenWithIt) {
    json params = {{"boardSlug", "spinpoints"}, {"rounds", true}};
    auto overlay = open(board(rows(3)), params);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->selectedTab(), "current");
    // 90 s left reads as 00:01:30 or a little less, so the seconds are left out of the comparison.
    EXPECT_EQ(overlay->roundClockText().rfind("00:01:", 0), 0u) << overlay->roundClockText();
    engine::runtime().advance(1000);
    // The previous tab asks again with that span's time and marks it.
    const auto before = answers();
    auto tab = overlay->view()->findByName("leaderboard.tab.previous");
    ASSERT_TRUE(tab);
    ASSERT_TRUE(engine::input::tap(*tab));
    ASSERT_TRUE(waitForAnswers(before + 1));
    // Fetched again, since the tab reopens the board and the params to check are those of the new
    // opening.
    overlay = std::dynamic_pointer_cast<LeaderboardOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(overlay);
    // 1000 is the timestamp of the second span in board()'s default list.
    EXPECT_EQ(overlay->params().data()["spanTime"], 1000);
    EXPECT_EQ(overlay->selectedTab(), "previous");
    uiManager->hideOverlay();
    // With one span the previous round is the current one, so its tab is marked.
    overlay = open(board(rows(3), json::array({{{"timestamp", 2000}}})),
                   {{"boardSlug", "spinpoints"}, {"rounds", true}, {"spanTime", 2000}});
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->selectedTab(), "previous");
}

TEST_F(LeaderboardTest, APastNextUpdateReloadsOnceAndALateReplyIsDropped) {
    const auto before = server().requests("/leaderboard").size();
    auto overlay = open(board(rows(3), json::array(), -5));
    ASSERT_TRUE(overlay);
    // One request from the opening and one from the reload. The reloaded reply has the same past
    // time, yet the count must still be the same more than three seconds later.
    ASSERT_TRUE(waitForRequests("/leaderboard", before + 2));
    engine::runtime().runUntil([] { return false; }, 500);
    engine::runtime().advance(3000);
    EXPECT_EQ(server().requests("/leaderboard").size(), before + 2);
    EXPECT_TRUE(isOpen());
    // A reply that arrives after closing changes nothing.
    reply("leaderboard", {{"@replies", {{{"body", board(rows(4))}, {"delayMs", 200}}}}});
    uiManager->showOverlay(LeaderboardOverlay::kPath, json{{"eventSlug", kBoardTeaser}, {"boardSlug", "spinpoints"}});
    uiManager->hideOverlay();
    // Counted after the hide, so the wait ends with the late answer itself.
    const auto answered = answers();
    ASSERT_TRUE(waitForAnswers(answered + 1));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(overlay->rows().size(), 0u);
}

TEST_F(LeaderboardTest, TheSpinpointsTeaserActionOpensTheBoardOfTheTestServer) {
    // With the stubs cleared, the test server answers with its own data, and this id is the one
    // found in its ranking.
    dataManager->setUserField("userId", "testserver-guest-1");
    server().clearReply("leaderboard");
    server().clearReply("heartbeat");
    const auto heartbeats = answersOf("heartbeat");
    connectionManager->makeHeartbeat();
    // Each by its path: the board game's status, which the heartbeat starts, may answer in between.
    ASSERT_TRUE(waitForAnswersOf("heartbeat", heartbeats + 1));
    const auto teaser = eventManager->getLobbyTeaserBySlug("spin-masters");
    ASSERT_TRUE(teaser);
    // Opens the board by the teaser's own action and parameter instead of open(), the way a touch
    // on the teaser does.
    teaserManager->touchOnTeaserSimple((*teaser)["action"], (*teaser)["param"]);
    ASSERT_TRUE(waitForAnswersOf("leaderboard", 1));
    auto overlay = std::dynamic_pointer_cast<LeaderboardOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(overlay);
    // 16 rows need a second batch, due 50 ms after the first.
    engine::runtime().advance(200);
    EXPECT_EQ(overlay->ranking().size(), 16u);
    EXPECT_EQ(overlay->rowsDrawn(), 16u);
    EXPECT_EQ(overlay->ownRowsDrawn(), 1u);
    // The limit of 50 comes with the server's events and not from the default of 100; it leaves
    // room for all 16 rows.
    EXPECT_EQ(overlay->rowLimit(), 50u);
}
