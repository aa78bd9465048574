// The spring calendar's manager against the test server: the state each
// answer installs, the pushes, the operations' outcomes, the lifecycle with
// its listeners, the lobby entries and the opening of the calendar.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/files/FileSystem.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "src/init/initAppLogin.h"
#include "src/manager/dataManager.h"
#include "src/manager/dbcManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/dbcManager.h"
#include "tests/src/dbc/CalendarTest.h"

using nlohmann::json;

namespace {

using namespace dbctest;

// Runs the calendar manager through its life against the test server: answers that install a
// state, pushes that change parts of it, operations, logout and restart. Most tests call
// userInit() with a made-up answer, usually built on smallState() with its two doors, and then
// read the manager's getters. The counters dataCalls and drawCalls show how often listeners were
// told, and request counts show what was sent. An answer that has left the server is not yet
// handled by the client, so several tests advance the runtime a little before they check.
class CalendarManagerTest : public CalendarTest {};

TEST_F(CalendarManagerTest, TheFullUserInitOfTheTestServerInstallsEveryRecord) {
    server().reset();  // the scenario's own answer
    const auto before = answersOf(kInit);
    calendar->loadInit();
    ASSERT_TRUE(waitForAnswersOf(kInit, before + 1));
    ASSERT_TRUE(calendar->isActive());
    EXPECT_EQ(calendar->getTheme(), "spring");
    EXPECT_EQ(calendar->getCurrentDay(), 10);
    ASSERT_EQ(calendar->getFields().size(), 31u);
    // The current day is 10, so these three days cover the states on either side of it: the day
    // before is bought, the day itself is open and the day after is locked.
    EXPECT_EQ(calendar->getFieldByDay(9)->state, "purchased");
    EXPECT_EQ(calendar->getFieldByDay(10)->state, "open");
    EXPECT_EQ(calendar->getFieldByDay(11)->state, "locked");
    EXPECT_EQ(calendar->getFieldByDay(1)->prize, 11) << "a prize sent as text";
    EXPECT_TRUE(calendar->getFieldByDay(5)->hasTicketInside);
    EXPECT_EQ(calendar->getFieldByDay(7)->milestoneMultiplier, "2");
    EXPECT_EQ(calendar->getFieldByDay(21)->milestoneMultiplier, "3");
    EXPECT_FALSE(calendar->allFieldsUnlocked());
    const auto& broadcasts = calendar->getBroadcasts();
    ASSERT_EQ(broadcasts.size(), 3u);
    EXPECT_EQ(broadcasts[0].slug, "draw-yesterday") << "sorted by end";
    EXPECT_EQ(broadcasts[1].slug, "draw-now");
    EXPECT_EQ(broadcasts[2].slug, "draw-tomorrow");
    EXPECT_LT(broadcasts[0].end, broadcasts[1].start) << "the minus offset lies in the past";
    // The draw records and the winners are joined by slug, so the names must be found on
    // yesterday's draw after sorting too.
    EXPECT_EQ((*broadcasts[0].winner)[0]["avatarData"]["name"], "Lena") << "winners merged by slug";
    ASSERT_TRUE(broadcasts[1].link);
    EXPECT_TRUE(broadcasts[1].link->starts_with("https://127.0.0.1:"));
    EXPECT_EQ(calendar->getRaffles().size(), 3u);
    EXPECT_EQ(calendar->getRaffleConfigs().size(), 3u);
    EXPECT_EQ(calendar->getStarCount(), 120);
    EXPECT_EQ(calendar->getDonationAmount(), 5400);
    EXPECT_EQ(calendar->getDonators()["lastHour"]["name"], "Ava");
    EXPECT_TRUE(calendar->getSecondary().is_object());
    EXPECT_TRUE(calendar->getWorldEvent().is_object());
    // However many records the answer installs, the listeners are called once for it.
    EXPECT_EQ(dataCalls, 1);
}

TEST_F(CalendarManagerTest, FalseDonationsKeepTheFiguresAndMissingListsCountAsEmpty) {
    ASSERT_TRUE(userInit(answer(smallState())));
    json next = smallState();
    // A plain false in place of the donations object means no new figures: the 50 and the donor
    // from the first answer must stay.
    next["donations"] = false;
    ASSERT_TRUE(userInit(answer(next)));
    EXPECT_EQ(calendar->getDonationAmount(), 50);
    EXPECT_EQ(calendar->getDonators()["today"]["name"], "Mia");
    // This answer has nothing but a sub-theme. It is enough to keep the calendar active, but the
    // doors, broadcasts and raffles of the answer before must not linger.
    ASSERT_TRUE(userInit(answer({{"subTheme", "spring"}})));
    EXPECT_TRUE(calendar->isActive());
    EXPECT_TRUE(calendar->getFields().empty());
    EXPECT_TRUE(calendar->getBroadcasts().empty());
    EXPECT_TRUE(calendar->getRaffles().empty());
    EXPECT_EQ(dataCalls, 3);
}

TEST_F(CalendarManagerTest, ADrawWithoutAReadableSlugIsLeftOut) {
    // Tickets are booked and pushes land by the slug: a draw without one
    // could be shown and bought for, but never booked.
    json state = smallState();
    state["broadcasts"] = json::array();
    // Only the two non-empty texts are kept. The huge number, the empty text, null and the object
    // are dropped, as is the draw added below with no slug key, so seven draws go in and two come
    // out in their order.
    for (const json& slug : {json("draw-a"), json(1e300), json(""), json(nullptr), json::object(), json("draw-b")}) {
        state["broadcasts"].push_back({{"slug", slug}, {"start", 100}, {"end", 200}, {"title", "Draw"}});
    }
    state["broadcasts"].push_back({{"start", 100}, {"end", 200}});
    ASSERT_TRUE(userInit(answer(state)));
    std::vector<std::string> slugs;
    for (const auto& broadcast : calendar->getBroadcasts()) slugs.push_back(broadcast.slug);
    EXPECT_EQ(slugs, (std::vector<std::string>{"draw-a", "draw-b"}));
}

TEST_F(CalendarManagerTest, ASubThemeChangeClosesTheOpenCalendarButNeverOnTheFirstAnswer) {
    // The overlay is opened before any state exists. Going from no sub-theme to "spring" is not a
    // change, so the first answer must leave it open; only the step from "spring" to "summer"
    // closes it.
    uiManager->showOverlay(kOverlay);
    engine::runtime().advance(100);
    ASSERT_TRUE(userInit(answer(smallState("spring"))));
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(kOverlay)) << "the first answer";
    ASSERT_TRUE(userInit(answer(smallState("spring"))));
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(kOverlay)) << "the same sub-theme";
    ASSERT_TRUE(userInit(answer(smallState("summer"))));
    EXPECT_NE(uiManager->getCurrentOverlayName(), std::optional<std::string>(kOverlay));
    EXPECT_EQ(calendar->getTheme(), "summer");
}

TEST_F(CalendarManagerTest, AScreenOpensOnlyWhenTheFreshStateKeepsTheSubThemeWhosePackIsReady) {
    constexpr const char* kInfo = "src.view.events-v2.daily-bonus-calendar-spring20.worldevent.info";
    addPlainOverlay(kInfo);
    ASSERT_TRUE(userInit(answer(smallState("spring"))));
    // Only the pack for "spring" is made ready. Opening a screen fetches a fresh state first, and
    // that state may name another sub-theme whose pack is not there.
    dataManager->setAssetConfigValue("assetfeaturedbcspring",
                                     {{"featureName", "dbcspring"}, {"assetScale", ""}, {"fileName", "dbcspring.zip"}});
    dataManager->setAssetConfigValue("assetfeatureassetlistdbcspring", {"dbcspring/bg.png"});
    ASSERT_TRUE(engine::files().write("dbcspring/bg.png", "png", engine::BaseDir::Temporary));
    struct Row {
        const char* freshSubTheme;
        bool opens;
    };
    // The calendar itself, drawn from a pack not made ready, would stand in placeholders.
    for (const char* screen : {kInfo, kOverlay}) {
        for (const Row& row : {Row{"spring", true}, Row{"1969-12-31", false}}) {
            SCOPED_TRACE(std::string(screen) + " " + row.freshSubTheme);
            // Puts the calendar back on "spring", since the row before may have left it on another
            // sub-theme. The reply set next is then the one that the opening receives.
            ASSERT_TRUE(userInit(answer(smallState("spring"))));
            server().setReply(kInit, answer(smallState(row.freshSubTheme)));
            const auto before = answersOf(kInit);
            const auto alerts = engine::platform::alerts().shown().size();
            // Compares pointers, not text. That works because screen is a copy of one of the two
            // pointers in the loop's list.
            if (screen == kInfo) {
                calendar->showSeparateOverlay("worldevent.info", json::object());
            } else {
                calendar->showOverlay("calendar", json::object());
            }
            ASSERT_TRUE(waitForAnswersOf(kInit, before + 1));
            engine::runtime().advance(100);
            EXPECT_EQ(uiManager->getCurrentOverlayName() == std::optional<std::string>(screen), row.opens);
            // A refused opening adds exactly one alert and a successful one adds none, so the
            // count is compared with the one taken before the opening.
            EXPECT_EQ(engine::platform::alerts().shown().size(), alerts + (row.opens ? 0 : 1)) << "the player is told";
            // An overlay left open would still be the current one in the next row and could pass
            // for a newly opened screen.
            if (row.opens) uiManager->hideOverlay();
        }
    }
}

TEST_F(CalendarManagerTest, AnAnswerThatArrivesAfterALogoutIsDropped) {
    // The 300 ms delay keeps the answer on its way while the logout runs, so it arrives for a
    // login that has ended.
    server().setReply(kInit, {{"@replies", json::array({{{"body", answer(smallState())}, {"delayMs", 300}}})}});
    const auto before = answersOf(kInit);
    calendar->loadInit();
    initAppLogin->logout(true);
    ASSERT_TRUE(waitForAnswersOf(kInit, before + 1));
    // The wait ends when the server has answered; the client needs this moment to receive the
    // answer before its absence of effect means anything.
    engine::runtime().advance(10);
    EXPECT_FALSE(calendar->isActive());
    EXPECT_TRUE(calendar->getFields().empty());
    EXPECT_EQ(dataCalls, 0);
}

TEST_F(CalendarManagerTest, TheNextLoginLoadsTheCalendarAgainAfterALogout) {
    // One logout after a loaded calendar, one during its userInit: each time
    // the next login's start sends the userInit and installs its answer.
    for (bool duringInit : {false, true}) {
        SCOPED_TRACE(duringInit ? "logout during the userInit" : "logout after it");
        ASSERT_TRUE(userInit(answer(smallState("summer"))));
        if (duringInit) {
            server().setReply(kInit, {{"@replies", json::array({{{"body", answer(smallState())}, {"delayMs", 300}}})}});
            calendar->loadInit();
        }
        initAppLogin->logout(true);
        // Checked straight after the logout, without advancing the runtime: the state goes at once
        // and not with the next answer.
        EXPECT_FALSE(calendar->isActive()) << "the last player's calendar is gone";
        server().setReply(kInit, answer(smallState("spring")));
        const auto before = answersOf(kInit);
        // init() sends a request here although the calendar had been loaded before, so the logout
        // must also clear the mark that it was started.
        calendar->init(json::object());
        // The ended login's late answer comes too, and is dropped.
        ASSERT_TRUE(waitForAnswersOf(kInit, before + (duringInit ? 2 : 1)));
        engine::runtime().advance(10);
        ASSERT_TRUE(calendar->isActive());
        EXPECT_EQ(calendar->getTheme(), "spring");
    }
}

TEST_F(CalendarManagerTest, TheCurrencyPushShowsTheEffectOnlyForAChangedAmount) {
    ASSERT_TRUE(userInit(answer(smallState("spring", 10))));
    // userInit() has already called the listener once; from zero, the three pushes below give
    // exactly 3.
    dataCalls = 0;
    // The amount stays at 10 and only the progress moves, so no effect is played. The next push
    // goes from 10 to 12 and plays it once.
    calendar->updateData({{"collectables", {{"amount", 10}, {"progress", 4}}}});
    EXPECT_EQ(plugin->count("startParticleAnimationWithPath"), 0);
    calendar->updateData({{"collectables", {{"amount", 12}, {"progress", 5}}}});
    ASSERT_EQ(plugin->count("startParticleAnimationWithPath"), 1);
    EXPECT_EQ(plugin->argsOf("startParticleAnimationWithPath")[0][0], "dbcspring/currency_icon");
    // A push without collectables leaves the amount and progress as they were, yet the listeners
    // are still called.
    calendar->updateData(json::object());
    EXPECT_EQ(calendar->getStarCount(), 12);
    EXPECT_EQ(calendar->getStarCountProgress(), 5);
    EXPECT_EQ(dataCalls, 3) << "listeners after every push";
}

TEST_F(CalendarManagerTest, TheDrawPushRecomputesTheMatchesOfThatBroadcastOnly) {
    ASSERT_TRUE(userInit(answer(smallState())));
    calendar->updateBroadcast({{"slug", "b1"}, {"drawn", {3, 9, 1}}});
    // The ticket holds 1 and 3 but not 9. The matches do not follow the order drawn, which was 3,
    // 9, 1.
    EXPECT_EQ(*calendar->getRaffles()[0].matches, json::array({1, 3}));
    EXPECT_EQ(calendar->getBroadcasts()[0].drawn(), json::array({3, 9, 1}));
    // The text "3" does not match the number 3 on the ticket, so the earlier matches are replaced
    // by an empty list, while the drawn list is stored just as it came.
    calendar->updateBroadcast({{"slug", "b1"}, {"drawn", json::array({"3"})}});
    EXPECT_EQ(*calendar->getRaffles()[0].matches, json::array());
    EXPECT_EQ(drawCalls, 2);
    calendar->updateBroadcast({{"slug", "unknown"}, {"drawn", json::array({1})}});
    EXPECT_EQ(drawCalls, 2) << "an unknown slug changes nothing";
    EXPECT_EQ(calendar->getBroadcasts()[0].drawn(), json::array({"3"}));
}

// One operation, the scripted answer and its expected effects. ok and transport together give
// three outcomes: success, a refusal by the server (both false, with a message) and a failed
// transfer (transport true).
struct OutcomeRow {
    dbc::Operation operation;
    json rule;        // the server's answer
    bool ok, transport;
    bool stateTaken;  // the answer's doors were installed
    std::size_t resyncs;  // userInit requests it caused
};

class CalendarOutcomeTest : public CalendarManagerTest, public ::testing::WithParamInterface<OutcomeRow> {};

TEST_P(CalendarOutcomeTest, EachOperationAppliesItsAnswerByItsRule) {
    const auto& row = GetParam();
    ASSERT_TRUE(userInit(answer(smallState())));
    // Counted after the setup's own userInit, so that only requests caused by the operation are
    // compared with resyncs.
    const auto initsBefore = initRequests();
    const std::string path = dbc::pathOf(row.operation);
    server().setReply(path, row.rule);
    std::optional<dbc::CallResult> result;
    calendar->call(row.operation, {{"day", 2}}, [&](const dbc::CallResult& r) { result = r; });
    ASSERT_TRUE(waitForRequests(path, 1));
    // The callback writes into a local variable by reference, so the test has to stay here until
    // it has run or the 8000 ms are over.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return result.has_value(); }, 8000));
    if (row.resyncs) {
        ASSERT_TRUE(waitForRequests(kInit, initsBefore + row.resyncs));
    }
    // Rows that expect no re-sync have nothing to wait for; this gives an unexpected request time
    // to appear before the count below.
    engine::runtime().advance(10);
    EXPECT_EQ(result->ok, row.ok);
    EXPECT_EQ(result->transport, row.transport);
    if (!row.ok && !row.transport) {
        EXPECT_EQ(result->message, "refused");
    }
    EXPECT_EQ(bodyOf(path)["day"], 2);
    // The starting state has two doors and oneDoor() has one, so the size alone tells whose doors
    // are installed.
    EXPECT_EQ(calendar->getFields().size(), row.stateTaken ? 1u : 2u) << "the refusal keeps the doors";
    EXPECT_EQ(initRequests() - initsBefore, row.resyncs);
}

json oneDoor() { return answer({{"calendar", {{"rewards", {door(1, true, true)}}}}, {"subTheme", "spring"}}); }

// What a refusal causes depends on the operation: a refused door opening sends nothing more, while
// a refused joker exchange or reward collection fetches the state once. An HTTP 500 with an empty
// body counts as a failed transfer; for the door it leaves the doors alone and causes no re-sync
// either.
INSTANTIATE_TEST_SUITE_P(
    Operations, CalendarOutcomeTest,
    ::testing::Values(OutcomeRow{dbc::Operation::OpenCalendarDoor, oneDoor(), true, false, true, 0},
                      OutcomeRow{dbc::Operation::OpenCalendarDoor, answer(json::object(), false, "refused"), false,
                                 false, false, 0},
                      OutcomeRow{dbc::Operation::OpenCalendarDoor, {{"@replies", json::array({{{"http", 500}, {"empty", true}}})}},
                                 false, true, false, 0},
                      OutcomeRow{dbc::Operation::ExchangeJokers, oneDoor(), true, false, true, 0},
                      // A refused exchange keeps the doors and re-syncs once.
                      OutcomeRow{dbc::Operation::ExchangeJokers, answer(json::object(), false, "refused"), false,
                                 false, false, 1},
                      OutcomeRow{dbc::Operation::CollectWorldEventReward, answer(json::object(), false, "refused"),
                                 false, false, false, 1}));

TEST_F(CalendarManagerTest, ARefusedUserInitLeavesTheCalendarInactiveAndTheNextRebuildStartsItAgain) {
    calendar->init({{"manager", "dbcspring20"}, {"worldevent", true}, {"donation", true}});
    ASSERT_TRUE(waitForAnswersOf(kInit, 1));
    ASSERT_TRUE(calendar->isInited());
    EXPECT_TRUE(calendar->worldEventEnabled());
    // A second init() while the calendar is started is ignored, so the request count stays at 1.
    calendar->init({{"worldevent", false}});
    EXPECT_EQ(initRequests(), 1u) << "started once";

    // Starts as true, so that false afterwards proves the completion callback ran and reported the
    // failure. It is set back to true before the second failure for the same reason.
    bool completed = true;
    ASSERT_TRUE(userInit(answer(json::object(), false), &completed));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(calendar->isInited());
    // The refusal also clears the options given to init(), not just the loaded state.
    EXPECT_FALSE(calendar->worldEventEnabled());
    EXPECT_TRUE(calendar->getFields().empty());
    EXPECT_FALSE(calendar->isActive()) << "the last answer goes with the refusal";
    EXPECT_TRUE(calendar->getEventConfig().is_null()) << "no calendar or donation teaser opens nothing";

    // A failed one does the same, after a good answer.
    ASSERT_TRUE(userInit(answer(smallState())));
    ASSERT_TRUE(calendar->isActive());
    completed = true;
    ASSERT_TRUE(userInit({{"@replies", json::array({{{"http", 500}, {"empty", true}}})}}, &completed));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(calendar->isActive());
    EXPECT_TRUE(calendar->getEventConfig().is_null());

    server().setReply(kInit, answer(smallState()));
    dataCalls = 0;
    calendar->init({{"manager", "dbcspring20"}});
    // This is the fifth request: the first init(), the refused, the good and the failed
    // userInit(), and now the restart. That it is sent at all shows that the failure made init()
    // work again.
    ASSERT_TRUE(waitForRequests(kInit, 5));
    // The test adds no listener after the failures, so a count of 1 can only come from the one
    // registered at the start.
    ASSERT_TRUE(engine::runtime().runUntil([this] { return dataCalls == 1; }, 8000));
    EXPECT_EQ(calendar->getFields().size(), 2u) << "the listeners survived the reset";
}

TEST_F(CalendarManagerTest, ListenersMayRemoveThemselvesAndAFailingOneStopsNoOther) {
    // Listener "a" removes itself while the list is being walked, and "b" throws in both rounds.
    // The fixture's own listener must still be reached each time, which gives the 2 below.
    calendar->addDataUpdateListener("a", [this] { calendar->removeDataUpdateListener("a"); });
    calendar->addDataUpdateListener("b", [] { throw std::runtime_error("broken view"); });
    calendar->callDataUpdateListener();
    calendar->callDataUpdateListener();
    EXPECT_EQ(dataCalls, 2);
}

TEST_F(CalendarManagerTest, TextsSoundsFlagsAndDoorDates) {
    ASSERT_TRUE(userInit(answer(smallState())));
    EXPECT_TRUE(calendar->isFirstStart("calendar"));
    // The flag is stored under the winter edition's prefix, so a player who has seen that calendar
    // does not count as new in this one.
    dataManager->setLocalConfigValue("xmas19_first_start_calendar", true);
    EXPECT_FALSE(calendar->isFirstStart("calendar")) << "the winter edition's flag counts";
    // 2024-03-31 11:00 UTC is already April 1st at UTC+14.
    engine::setTimeZone("Pacific/Kiritimati");
    // The local date has to come from the set time zone: 11:00 UTC plus 14 hours is 01:00 on April
    // 1st, where a date taken in UTC would read 20240331.
    dataManager->setServerTime(1711882800);
    const auto today = calendar->getCalendarDay(2);
    const auto next = calendar->getCalendarDay(3);
    EXPECT_EQ(today.moment, dataManager->getServerTime());
    // Day 2 is the current day, so its moment is the server time itself, and each day further adds
    // 86400 seconds.
    EXPECT_EQ(next.moment, today.moment + 86400);
    EXPECT_EQ(today.date, "20240401");
    // The day of the month is text with a leading zero, not a number.
    EXPECT_EQ(today.dayOfMonth, "01");
    EXPECT_EQ(next.date, "20240402");
    EXPECT_EQ(calendar->getLocaText("title_spring"), "|dbc_spring20.title_spring|") << "an unknown text shows its slug";
    EXPECT_NE(today.date, next.date);
}

}  // namespace
