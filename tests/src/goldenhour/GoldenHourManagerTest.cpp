// The golden-hour manager against the test server: the list load and its
// failures, the countdown and the reload after a draw on the virtual clock,
// the socket's ticket messages, the overlay's opening rules, the winner
// banner and the logout.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "tests/src/goldenhour/GoldenHourTest.h"

namespace goldenhourtest {
namespace {

using Strings = std::vector<std::string>;

// Feeds the manager canned list replies and socket messages, then compares its getters, the
// service call counts and the event names its listeners heard. `takeHeard` hands over those names
// and empties the record, so a call whose result is dropped just clears the way for the next
// check. Countdowns and reload delays are driven by advancing the virtual clock, while replies are
// waited for by their count, since they come from the test server. `configure` sets the flag and
// the delay window before the load or draw that depends on them.
class GoldenHourManagerTest : public GoldenHourTest {};

// Raffle indexes count from 1, so 2 is the middle one of three. The active raffle is the one in
// state "next", and the player's 3 tickets belong to it alone; the others read 0.
TEST_F(GoldenHourManagerTest, ALoadBuildsTheDayWithTimesPrizesAndThePlayersTickets) {
    ASSERT_TRUE(load(day(3, 20)));
    EXPECT_EQ(takeHeard(), Strings{"UserData"});
    ASSERT_EQ(goldenHourManager->getRaffleAmount(), 3u);
    EXPECT_EQ(goldenHourManager->getActiveRaffleIndex(), 2u);

    struct Row {
        std::size_t index;
        const char* state;
        const char* time;
        json reward;
        std::int64_t tickets;
    } rows[] = {
        {1, "done", "08:05", {{"type", "dbcpackage"}, {"value", 2}, {"subType", nullptr}}, 0},
        {2, "next", "09:05", {{"type", "prize"}, {"value", 1}, {"subType", nullptr}}, 3},
        {3, "open", "10:05", {{"type", "Chips"}, {"value", 5000}, {"subType", nullptr}}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        const auto raffle = goldenHourManager->getRaffleVOByIndex(row.index);
        EXPECT_EQ(raffle.state, row.state);
        EXPECT_EQ(raffle.time, row.time);
        EXPECT_EQ(raffle.reward.get(), row.reward);
        EXPECT_EQ(raffle.ticketAmount, row.tickets);
        EXPECT_EQ(raffle.id, static_cast<std::int64_t>(row.index));
    }
    EXPECT_EQ(goldenHourManager->getRaffleVOByIndex(1).winnerName, "Lucky");
    EXPECT_EQ(goldenHourManager->getRaffleVOByIndex(2).prizeSlug, "watch");
    EXPECT_EQ(goldenHourManager->getActiveRaffleVo().timeToRaffle, 20);
    EXPECT_EQ(goldenHourManager->getTimeLeft(), 20);
    EXPECT_EQ(goldenHourManager->getPrizeType(), "prizes");
    EXPECT_EQ(goldenHourManager->getTimeBetweenRaffles(), 3600);
    EXPECT_EQ(goldenHourManager->getProgress(), 40);

    // One past the end gives a default record instead of failing, so callers may ask for a card
    // that has no raffle.
    const auto beyond = goldenHourManager->getRaffleVOByIndex(4);
    EXPECT_EQ(beyond.state, "default");
    EXPECT_EQ(beyond.time, "");
    EXPECT_EQ(beyond.ticketAmount, 0);

    // No prize, a time without the date-and-time form, no "next" raffle.
    ASSERT_TRUE(load({{"status", 200},
                      {"data", {entry("done", "08:05"), entry("open", "2026-01-01 7:5:00"), json{{"state", "done"}, {"time", 7}}}}}));
    // A missing prize stays null. The same reply covers the time forms: "08:05" lacks the date and
    // gives an empty text, "2026-01-01 7:5:00" gives "7:5" with no zeros added, and the number 7
    // must not break the load.
    EXPECT_TRUE(goldenHourManager->getRaffleVOByIndex(1).reward->is_null());
    EXPECT_EQ(goldenHourManager->getRaffleVOByIndex(1).time, "");
    EXPECT_EQ(goldenHourManager->getRaffleVOByIndex(2).time, "7:5") << "the digits as written";
    EXPECT_EQ(goldenHourManager->getActiveRaffleIndex(), 3u) << "the last one";
    // A time of 100 KB of digits once overflowed the stack in the time's pattern.
    ASSERT_TRUE(load({{"status", 200}, {"data", {entry("open", std::string(100 * 1024, '7'))}}}));
    EXPECT_EQ(goldenHourManager->getRaffleVOByIndex(1).time, "");
    // With an empty list the active index is 0, which no raffle has because they count from 1, and
    // the active record falls back to the default.
    ASSERT_TRUE(load({{"status", 200}, {"data", json::array()}}));
    EXPECT_EQ(goldenHourManager->getActiveRaffleIndex(), 0u);
    EXPECT_EQ(goldenHourManager->getActiveRaffleVo().state, "default");
}

// A reply counts as a load only when `data` is a list. Otherwise the callback stays silent, which
// `load` reports as false, and the three raffles with their 3 tickets remain.
TEST_F(GoldenHourManagerTest, AReplyWithoutListOrAFailureChangesNothingAndCallsNothingBack) {
    ASSERT_TRUE(load(day(3, 20)));
    takeHeard();
    struct Row {
        const char* name;
        json body;
    } rows[] = {{"no data", {{"status", 200}}},
                {"data not a list", {{"status", 200}, {"data", "x"}}},
                {"an error answer", {{"status", 500}}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(load(row.body));
        EXPECT_EQ(goldenHourManager->getRaffleAmount(), 3u);
        EXPECT_EQ(goldenHourManager->getActiveRaffleVo().ticketAmount, 3);
        EXPECT_TRUE(takeHeard().empty());
    }

    // Without userData: the list is replaced, the new next raffle holds no
    // tickets, the countdown and the settings stay, no "UserData".
    engine::runtime().advance(5000);
    // The countdown began at 20 s and 5 s have passed. A reply without `userData` must leave it
    // running, so 15 is expected rather than 20 or 0.
    EXPECT_TRUE(load({{"status", 200}, {"data", {entry("next", "2026-01-01 11:00:00")}}}));
    EXPECT_EQ(goldenHourManager->getRaffleAmount(), 1u);
    EXPECT_EQ(goldenHourManager->getActiveRaffleVo().ticketAmount, 0);
    EXPECT_EQ(goldenHourManager->getTimeLeft(), 15);
    EXPECT_EQ(goldenHourManager->getPrizeType(), "prizes");
    EXPECT_EQ(goldenHourManager->getProgress(), 40);
    EXPECT_TRUE(takeHeard().empty());
}

TEST_F(GoldenHourManagerTest, AGrownListKeepsADaysWorthOfRaffles) {
    // Every kept raffle becomes a card with the winner's avatar to download.
    for (const std::size_t sent : {std::size_t{1}, std::size_t{48}, std::size_t{49}, std::size_t{10000}}) {
        SCOPED_TRACE(sent);
        json list = json::array();
        for (std::size_t i = 0; i < sent; ++i) list.push_back(entry("done", "2026-01-01 08:05:00"));
        ASSERT_TRUE(load({{"status", 200}, {"data", list}}));
        // The list is cut at 48 entries: 1 and 48 are kept whole, 49 loses one and 10000 comes
        // down to 48.
        EXPECT_EQ(goldenHourManager->getRaffleAmount(), std::min<std::size_t>(sent, 48));
    }
}

// After the countdown ends the manager waits a delay between the two limits, then loads again. A
// window of 0 to 0, or none at all, turns the reload off; limits given in the wrong order still
// make a window.
TEST_F(GoldenHourManagerTest, TheReloadAfterADrawWaitsWithinTheConfiguredWindow) {
    struct Row {
        const char* name;
        json delays;
        bool reloads;
    } rows[] = {{"no window", {{"minDelay", 0}, {"maxDelay", 0}}, false},
                {"absent", json::object(), false},
                {"0 to 5000", {{"minDelay", 0}, {"maxDelay", 5000}}, true},
                {"swapped", {{"minDelay", 5000}, {"maxDelay", 0}}, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        configure(true, row.delays);
        ASSERT_TRUE(load(day(3, 2)));
        // Counted after the first load, so the difference below is the reload alone. The next
        // reply is set before the draw because the reload may start at any moment of the window.
        const auto before = serviceCalls(kRaffles);
        reply(kRaffles, day(0, 0));
        goldenHourManager->setRaffleTime(2);  // from now: the load took some of the clock
        // One millisecond short of the 2 s draw: nothing may be asked for yet.
        engine::runtime().advance(1999);
        EXPECT_EQ(serviceCalls(kRaffles), before);
        // 1999 + 5001 = 7000 ms, which is the 2 s countdown plus the longest delay of 5 s, so the
        // reload has started whatever delay was drawn.
        engine::runtime().advance(5001);
        EXPECT_EQ(goldenHourManager->getTimeLeft(), 0);
        if (row.reloads) {
            ASSERT_TRUE(waitForAnswersOf(kRaffles, answersOf(kRaffles) + 1));
            EXPECT_EQ(serviceCalls(kRaffles), before + 1);
            EXPECT_EQ(goldenHourManager->getActiveRaffleVo().ticketAmount, 0);
            // The second "UserData" comes from the reload, and "raffletimercomplete" follows it:
            // listeners hear of the finished draw when the new list is already stored.
            EXPECT_EQ(takeHeard(), (Strings{"UserData", "UserData", "raffletimercomplete"}));
        } else {
            // Long past any delay, the row without a window still has just the "UserData" of its
            // own first load.
            engine::runtime().advance(10000);
            EXPECT_EQ(serviceCalls(kRaffles), before);
            EXPECT_EQ(takeHeard(), Strings{"UserData"});
        }
    }
}

TEST_F(GoldenHourManagerTest, ADrawWhileTheOverlayShowsReplacesItAndClosingItCancelsTheReload) {
    // Equal limits leave a single possible delay, so the reload comes exactly 3 s after the draw.
    configure(true, {{"minDelay", 3000}, {"maxDelay", 3000}});
    ASSERT_TRUE(load(day(3, 1)));
    uiManager->showOverlay(kOverlay);
    reply(kRaffles, day(0, 3600));
    engine::runtime().advance(1000 + 3000);
    ASSERT_TRUE(waitForAnswersOf(kRaffles, 2));
    // A second showing, not an update of the first: the overlay is replaced once the new list is
    // there.
    ASSERT_TRUE(engine::runtime().runUntil([this] { return shown(kOverlay) == 2; }, 5000));
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(kOverlay));
    EXPECT_EQ(goldenHourManager->getTimeLeft(), 3600);
    // Hiding an overlay lifts the block, so the old one must go before the new one sets it. In the
    // other order the fresh overlay would stand without a block.
    EXPECT_EQ(offerManager->hardBlocks.count("goldenhour"), 1u) << "the fresh overlay's block";

    // The close button during the wait: no reload.
    goldenHourManager->setRaffleTime(1);
    // The draw has happened and the 3 s wait is running when the overlay is closed. The 10 s below
    // would cover that wait, so the unchanged call count shows it was cancelled.
    engine::runtime().advance(1000);
    goldenHourManager->closeOverlay();
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), "");
    EXPECT_EQ(offerManager->hardBlocks.count("goldenhour"), 0u) << "hiding lifts the block";
    engine::runtime().advance(10000);
    EXPECT_EQ(serviceCalls(kRaffles), 2u);
}

TEST_F(GoldenHourManagerTest, SocketMessagesSetThisPlayersTicketsAndProgress) {
    ASSERT_TRUE(load(day(3, 20)));
    takeHeard();
    push({{"event", "progress"}, {"progress", 55}});
    EXPECT_EQ(goldenHourManager->getProgress(), 55);
    EXPECT_EQ(takeHeard(), Strings{"Socket"});

    // One message sets the tickets, fills the progress to 100 and restarts the countdown, with a
    // single "Socket" for all three. The full bar lasts 100 ms, then drops to 0 with a "Socket" of
    // its own.
    push({{"event", "lot-added"}, {"lots", 4}, {"raffleIn", 15}});
    EXPECT_EQ(goldenHourManager->getActiveRaffleVo().ticketAmount, 4);
    EXPECT_EQ(goldenHourManager->getProgress(), 100);
    EXPECT_EQ(goldenHourManager->getTimeLeft(), 15);
    EXPECT_EQ(takeHeard(), Strings{"Socket"});
    engine::runtime().advance(99);
    EXPECT_TRUE(takeHeard().empty());
    engine::runtime().advance(1);
    EXPECT_EQ(goldenHourManager->getProgress(), 0);
    EXPECT_EQ(takeHeard(), Strings{"Socket"});

    // Under another target the message counts all the same.
    push({{"event", "lot-added"}, {"lots", 9}, {"raffleIn", 15}}, "broadcast");
    // `lots` is the player's total, not an addition: after 4, a message with 9 gives 9 and not 13.
    EXPECT_EQ(goldenHourManager->getActiveRaffleVo().ticketAmount, 9);
    EXPECT_EQ(takeHeard(), Strings{"Socket"});
    engine::runtime().advance(100);
    // Drops the "Socket" of the progress reset, so that the silence checked next belongs to the
    // ignored messages.
    takeHeard();
    // Another kind, no payload, an unknown event, a progress out of range.
    casinoSocket->handleResonseData({{"target", "user"}, {"type", "golden-hour"}});
    casinoSocket->handleResonseData({{"target", "user"}, {"type", "golden"}, {"payload", {{"event", "progress"}}}});
    EXPECT_EQ(goldenHourManager->getActiveRaffleVo().ticketAmount, 9);
    EXPECT_TRUE(takeHeard().empty());
    // An unknown event of the right kind changes no value but is still passed on, unlike the two
    // messages before it. A progress of 400 is held at 100.
    push({{"event", "shrug"}});
    push({{"event", "progress"}, {"progress", 400}});
    EXPECT_EQ(goldenHourManager->getProgress(), 100);
    EXPECT_EQ(takeHeard(), (Strings{"Socket", "Socket"}));

    // No "next" raffle: tickets and progress stay, the listeners still hear.
    ASSERT_TRUE(load({{"status", 200}, {"data", {entry("done", "2026-01-01 08:05:00")}}}));
    push({{"event", "progress"}, {"progress", 10}});
    push({{"event", "lot-added"}, {"lots", 9}, {"raffleIn", 15}});
    // The plain progress message still applies without a "next" raffle. The ticket message does
    // not: the bar stays at 10 instead of 100, and so no reset follows in the 200 ms after it.
    EXPECT_EQ(goldenHourManager->getProgress(), 10);
    EXPECT_EQ(goldenHourManager->getActiveRaffleVo().ticketAmount, 0);
    engine::runtime().advance(200);
    EXPECT_EQ(takeHeard(), (Strings{"Socket", "Socket"}));
}

// A countdown of 1e300 s once overflowed and reloaded the raffle list every
// few seconds; counts beyond a screen's were shown as they came.
TEST_F(GoldenHourManagerTest, HostileCountdownsAndCountsAreRefused) {
    configure(true, {{"minDelay", 0}, {"maxDelay", 5000}});
    // The real draw is 100000 s away, far beyond the 20 s each row runs, so any reload can only
    // come from a bad countdown value.
    ASSERT_TRUE(load(day(3, 100000)));
    for (const json& hostile : {json(1e300), json(-1), json(9.3e18), json(3e9)}) {
        SCOPED_TRACE(hostile.dump());
        push({{"event", "lot-added"}, {"lots", hostile}, {"raffleIn", hostile}});
        EXPECT_GE(goldenHourManager->getTimeLeft(), 0);
        // The upper limits are ten years of 366 days in seconds and 10000 tickets. The inputs
        // cover a value beyond any integer, a negative one, one near the top of 64 bits and one
        // beyond 32 bits.
        EXPECT_LE(goldenHourManager->getTimeLeft(), 10LL * 366 * 24 * 3600);
        EXPECT_GE(goldenHourManager->getActiveRaffleVo().ticketAmount, 0);
        EXPECT_LE(goldenHourManager->getActiveRaffleVo().ticketAmount, 10000);
        const auto before = serviceCalls(kRaffles);
        // A countdown that wrapped to zero or below would draw at once and reload within the 5 s
        // window, so 20 s is enough to catch it.
        engine::runtime().advance(20000);
        EXPECT_EQ(serviceCalls(kRaffles), before) << "no reload without a draw";
    }
}

TEST_F(GoldenHourManagerTest, TheOverlayOpensAfterALoadOnlyWithTheFlagAndOncePerQueue) {
    // Each opening loads the list first. The answer count is taken before the call, so the wait
    // ends on this load's answer and not an earlier one; the 100 ms after it give the overlay time
    // to appear.
    const auto open = [this](bool force) {
        reply(kRaffles, day(3, 20));
        const auto before = answersOf(kRaffles);
        goldenHourManager->showOverlay(force);
        EXPECT_TRUE(waitForAnswersOf(kRaffles, before + 1));
        engine::runtime().advance(100);
    };
    configure(false);
    open(false);
    EXPECT_EQ(shown(kOverlay), 0) << "the flag off: the list loads, nothing opens";
    EXPECT_EQ(goldenHourManager->getRaffleAmount(), 3u);

    configure(true);
    addPlainOverlay("src.view.other");
    // Another overlay holds the screen, so the golden hour has to queue. Both openings load the
    // list, but the second must find its name waiting and add nothing.
    uiManager->showOverlay("src.view.other");
    open(false);
    open(false);
    EXPECT_EQ(uiManager->queuedOverlayNames(), Strings{kOverlay}) << "queued once";
    // The block is set as soon as the overlay is queued, not when it appears.
    EXPECT_EQ(offerManager->hardBlocks.count("goldenhour"), 1u);
    uiManager->hideOverlay();
    ASSERT_TRUE(engine::runtime().runUntil([] { return uiManager->getCurrentOverlayName() == kOverlay; }, 5000));
    open(false);
    EXPECT_EQ(shown(kOverlay), 1) << "shown: nothing more";
    // Without force an overlay on screen is left alone; with it, the shown one gives way to a new
    // one and the count goes from 1 to 2.
    open(true);
    EXPECT_EQ(shown(kOverlay), 2) << "force replaces it";
    uiManager->hideOverlay();
    EXPECT_EQ(offerManager->hardBlocks.count("goldenhour"), 0u);

    // A pack that is not there: no overlay, no block.
    goldenHourManager->init(false, "missing");
    reply(kRaffles, day(3, 20));
    goldenHourManager->showOverlay();
    ASSERT_TRUE(waitForAnswersOf(kRaffles, answersOf(kRaffles) + 1));
    (void)engine::runtime().runUntil([] { return false; }, 500);
    // The count stays at the 2 of the steps above. The block must be absent as well, since no
    // overlay would ever be hidden to lift it.
    EXPECT_EQ(shown(kOverlay), 2);
    EXPECT_EQ(offerManager->hardBlocks.count("goldenhour"), 0u);
    uiManager->hideOverlay();

    // The help: the raffles close, the help opens.
    goldenHourManager->init(false, "");
    open(false);
    goldenHourManager->showInfo();
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(kHelp));
}

TEST_F(GoldenHourManagerTest, TheWinnerBroadcastShowsTheEditionsRecordWhateverTheFlag) {
    std::vector<notificationDataVO> banners;
    // Takes the place of the banner queue, so records are collected instead of shown. It refers to
    // the local `banners` and is therefore taken off at the end of the test.
    bannerQueueLink->forced = [&banners](notificationDataVO record, bool locked) {
        EXPECT_FALSE(locked);
        banners.push_back(std::move(record));
    };
    configure(false);
    const json prizes = {{"username", "Prize"}, {"prizeSlug", "watch"}};
    const json chips = {{"username", "Chips"}};
    goldenHourManager->showWinnerNotification({{"prizes", prizes}, {"chips", chips}});
    goldenHourManager->showWinnerNotification(nullptr);
    goldenHourManager->showWinnerNotification("x");
    // Null and a plain string are both refused, so the one banner is from the object payload. It
    // exists although the flag is off: the flag governs the overlay, not the banner.
    ASSERT_EQ(banners.size(), 1u) << "no payload, no banner";
    EXPECT_EQ(banners[0].p_notificationPath, "src.view.events-v2.golden-hour.winner-notification");
    // The payload carries a half for each edition, and just the matching one reaches the banner.
    EXPECT_EQ(banners[0].p_notificationData.get(), (json{{"data", dataManager->isRealPrizeVuzidi() ? prizes : chips}, {"theme", ""}}));

    // A tap with the flag off loads the list and opens nothing; on, it opens.
    reply(kRaffles, day(3, 20));
    // The callback is called by hand with the record's own data, as a tap would do. The flag is
    // read at the tap, so the same banner opens the overlay once it is on.
    banners[0].p_callback(banners[0].p_notificationData);
    ASSERT_TRUE(waitForAnswersOf(kRaffles, 1));
    engine::runtime().advance(100);
    EXPECT_EQ(shown(kOverlay), 0);
    configure(true);
    banners[0].p_callback(banners[0].p_notificationData);
    ASSERT_TRUE(waitForAnswersOf(kRaffles, 2));
    ASSERT_TRUE(engine::runtime().runUntil([this] { return shown(kOverlay) == 1; }, 5000));
    bannerQueueLink->forced = {};
}

TEST_F(GoldenHourManagerTest, ALogoutDropsTheTicketsAndTheCountdownAndALateListIsNotStored) {
    configure(true, {{"minDelay", 0}, {"maxDelay", 100}});
    ASSERT_TRUE(load(day(3, 5)));
    // Leaves two timers running at logout: the 5 s countdown and the 100 ms progress reset.
    push({{"event", "lot-added"}, {"lots", 4}, {"raffleIn", 5}});
    takeHeard();
    reply(kRaffles, delayed(day(7, 20), 300));
    goldenHourManager->getRafflesData();
    // The request must have reached the server before the logout. With the answer held back for
    // 300 ms, it then arrives for a player who is already gone.
    ASSERT_TRUE(waitForRequests(kRaffles, 2));
    loginSession->end("logout");
    eventManager->reset();
    EXPECT_EQ(goldenHourManager->getRaffleAmount(), 0u);
    EXPECT_EQ(goldenHourManager->getActiveRaffleVo().ticketAmount, 0);
    EXPECT_EQ(goldenHourManager->getTimeLeft(), 0);
    EXPECT_EQ(goldenHourManager->getProgress(), 0);
    EXPECT_EQ(goldenHourManager->getPrizeType(), "");
    ASSERT_TRUE(waitForAnswersOf(kRaffles, 2));
    // 10 s covers the 5 s countdown, the reload window of up to 100 ms and the progress reset, so
    // a timer that survived the logout would show in one of the checks below.
    engine::runtime().advance(10000);
    EXPECT_EQ(goldenHourManager->getRaffleAmount(), 0u) << "the answer came after the logout";
    EXPECT_EQ(serviceCalls(kRaffles), 2u) << "no reload after the ended countdown";
    EXPECT_TRUE(takeHeard().empty()) << "nor the progress reset";
}

TEST_F(GoldenHourManagerTest, ListenersRunInOrderGuardedAndMayLeaveWhileCalled) {
    // Removes the fixture's own listeners too, so that `calls` holds exactly what the four below
    // add.
    goldenHourManager->removeAllListenerCallback();
    Strings calls;
    int a = 0, b = 0, c = 0;
    goldenHourManager->addListenerCallback(&a, [&calls](const std::string& e) { calls.push_back("a " + e); });
    goldenHourManager->addListenerCallback(&b, [&calls, &b](const std::string&) {
        calls.push_back("b");
        // Leaves the list while it is being walked and then throws. "a2" and "c" must still be
        // called, so neither the removal nor the exception may end the round.
        goldenHourManager->removeListenerCallback(&b);
        throw std::runtime_error("broken");
    });
    goldenHourManager->addListenerCallback(&a, [&calls](const std::string& e) { calls.push_back("a2 " + e); });
    goldenHourManager->addListenerCallback(&c, [&calls](const std::string&) { calls.push_back("c"); });
    goldenHourManager->updateListenerCallBack("Socket");
    EXPECT_EQ(calls, (Strings{"a Socket", "b", "a2 Socket", "c"}));
    calls.clear();
    // Listeners are keyed by the address given, and one key may hold several. Removing `&a` takes
    // both of its callbacks, which leaves "c".
    goldenHourManager->removeListenerCallback(&a);
    goldenHourManager->updateListenerCallBack("UserData");
    EXPECT_EQ(calls, Strings{"c"}) << "b left during its call, a with its twin";
}

}  // namespace
}  // namespace goldenhourtest
