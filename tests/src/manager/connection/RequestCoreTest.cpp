// The request road of connectionManager: the answer matrix, transport
// failures and the shared retry count, maintenance, time-outs and the cache.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

ConnectionManager& connections() { return *connectionManager; }
engine::platform::Alerts& alerts() { return engine::platform::alerts(); }

// One case of the answer matrix. `events` is the complete expected record in order, so an extra
// log line or a swapped callback fails the row just as a missing one does.
struct AnswerRow {
    const char* name;
    json rule;      // what the server does, scenario format
    json reply;     // the reply the callbacks compare with
    std::vector<std::string> events;
};

}  // namespace

// Googletest builds a new fixture for each row, so the events and the retry count of one row
// cannot reach the next.
class AnswerMatrixTest : public ServiceTest, public ::testing::WithParamInterface<AnswerRow> {};

TEST_P(AnswerMatrixTest, DecidesByTheStatusInTheBody) {
    const auto& row = GetParam();
    // A rule with "@replies" is already a sequence of steps and goes in unchanged. A plain rule is
    // one step and has to be wrapped first.
    reply("journey2/index", row.rule.contains("@replies") ? row.rule : steps({row.rule}));
    expectedReply = row.reply;
    connections().doRequestService("journey2/index", {{"deviceId", "dev-1"}}, cb("cb"), cb("err"));
    // The gateway time-out itself counts as an answer, so that row waits for two: the 504 and the
    // 200 that its repost gets. Building a std::string makes the comparison one of text, not of
    // pointers.
    ASSERT_TRUE(waitForAnswers(row.name == std::string("gatewayTimeoutThenOk") ? 2 : 1));
    EXPECT_EQ(events, row.events);
    // A count of 0 means two things here: most rows are not transport failures at all, while in
    // gatewayTimeoutThenOk the 504 raised the count and the 200 took it back.
    EXPECT_EQ(connections().serviceRetryCount(), 0);
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation. Where the body is missing or is not JSON, the callback gets null and records
// "err:null". The two 403 rows belong together: code 6 as the first error logs the player out,
// while code 6 behind a code 5 goes to the error callback with no logout. The three HTTP error
// rows differ as well: 500 logs an error, 404 logs nothing, and 504 leads to a repost.
INSTANTIATE_TEST_SUITE_P(
    Core, AnswerMatrixTest,
    ::testing::Values(
        AnswerRow{"ok", {{"body", {{"status", 200}, {"a", 1}}}}, {{"status", 200}, {"a", 1}}, {"cb:reply"}},
        AnswerRow{"okWithoutBody", {{"empty", true}}, nullptr, {"err:null"}},
        AnswerRow{"noStatus", {{"body", {{"a", 1}}}}, {{"a", 1}}, {"err:reply"}},
        AnswerRow{"notJson", {{"text", "<html>oops</html>"}}, nullptr, {"err:null"}},
        AnswerRow{"sessionLost",
                  {{"body", {{"status", 403}, {"errors", {{{"code", 6}, {"message", "session invalid"}}}}}}},
                  {{"status", 403}, {"errors", {{{"code", 6}, {"message", "session invalid"}}}}},
                  // The login's logout opens the splash (not registered here) before the error callback.
                  {"logoutError", "ui.overlay failed src.view.scenes.splash", "ui.hideOverlay src.view.scenes.splash",
                   "err:reply"}},
        AnswerRow{"forbiddenOtherCode",
                  {{"body", {{"status", 403}, {"errors", {{{"code", 5}}, {{"code", 6}}}}}}},
                  {{"status", 403}, {"errors", {{{"code", 5}}, {{"code", 6}}}}},
                  {"err:reply"}},
        AnswerRow{"http500WithStatus200",
                  {{"http", 500}, {"body", {{"status", 200}}}},
                  {{"status", 200}},
                  // An HTTP error is a failure whatever the body says.
                  {"error:Request/Request Error 500/0", "err:reply"}},
        AnswerRow{"http404WithStatus200", {{"http", 404}, {"body", {{"status", 200}}}}, {{"status", 200}}, {"err:reply"}},
        AnswerRow{"gatewayTimeoutThenOk",
                  {{"@replies", {{{"http", 504}, {"empty", true}}, {{"body", {{"status", 200}}}}}}},
                  {{"status", 200}},
                  {"error:Request/Bad Connection/0", "ui.showBadConnectionLayer", "cb:reply"}}),
    [](const ::testing::TestParamInfo<AnswerRow>& p) { return std::string(p.param.name); });

class RequestCoreTest : public ServiceTest {};

TEST_F(RequestCoreTest, PostsTheMessageAsGivenWithTheOneHeader) {
    connections().getAppConfig(cb());
    ASSERT_TRUE(waitForAnswers(1));
    auto calls = server().requests("config");
    ASSERT_EQ(calls.size(), 1u);
    // getAppConfig has no message, and a JSON null is posted as the four letters null, not as an
    // empty body.
    EXPECT_EQ(calls[0].body, "null");
    EXPECT_EQ(calls[0].header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_TRUE(calls[0].tls);

    // Without a device id or session the ids are left out.
    dataManager->setDeviceId("");
    dataManager->setSession({{"id", ""}});
    connections().resetTutorial();
    ASSERT_TRUE(waitForAnswers(2));
    // The body is an empty object here, unlike the null of getAppConfig above: resetTutorial does
    // send a message, but one with no keys left in it.
    EXPECT_EQ(bodyOf("tutorial/reset"), json::object());
}

TEST_F(RequestCoreTest, ThreeTransportFailuresPostThreeTimesThenAlertUntilAnswered) {
    // The one step answers all posts of this call until the script is replaced further down, so
    // each attempt meets the same 504.
    reply("daily/get", steps({{{"http", 504}, {"empty", true}}}));
    connections().getDailyChallenges(cb());
    ASSERT_TRUE(waitForAnswers(3));
    EXPECT_EQ(server().requests("daily/get").size(), 3u);
    // The three failures act differently. The first sets the count to 1 and shows the notice, the
    // second sets it to 2 and reposts silently, the third sets it to 3 and opens the alert in
    // place of another post.
    EXPECT_EQ(uiManager->badConnectionNotices, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"error:Request/Bad Connection/0", "ui.showBadConnectionLayer",
                                                "error:Request/Retrycount >3/0",
                                                "alert:|connection.service_not_available|"}));
    ASSERT_EQ(alerts().openAlerts().size(), 1u);
    EXPECT_EQ(alerts().openAlerts()[0].buttons, std::vector<std::string>{"|connection.bt_try_again|"});
    // The count stays at 3 while the alert is open; the button sets it back, not the opening of
    // the alert.
    EXPECT_EQ(connections().serviceRetryCount(), 3);

    // Closing the alert resets the count and posts again; the next failure
    // counts as the first and asks for the notice again.
    events.clear();
    // Buttons are numbered from 1, so 1 is the single "try again" button. The count is read right
    // after this call, before any new answer, which shows that the closing itself resets it.
    ASSERT_TRUE(alerts().answer(alerts().openAlerts()[0].id, 1));
    EXPECT_EQ(connections().serviceRetryCount(), 0);
    // waitForAnswers takes the total since the test began: three failures before the alert and one
    // after it make 4.
    ASSERT_TRUE(waitForAnswers(4));
    EXPECT_EQ(connections().serviceRetryCount(), 1);
    EXPECT_EQ(uiManager->badConnectionNotices, 2);

    reply("daily/get", {{"status", 200}});
    expectedReply = {{"status", 200}};
    // The wait is for the callback and not for a number of answers, so it holds whether the next
    // repost still meets the old 504 or already the new reply. The check for an empty list must
    // come first, as back() on an empty vector is undefined.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !events.empty() && events.back() == "cb:reply"; }));
    EXPECT_EQ(connections().serviceRetryCount(), 0);
}

// A bet of chips carries no id the server could tell a repeat by: a gateway
// time-out or a cut connection is answered as unknown, never posted again.
TEST_F(RequestCoreTest, ASpendWithoutAReceiptIsPostedOnce) {
    // Both ways to lose an answer are run: a gateway that gives up, and a connection cut without
    // any reply.
    for (const json& step : {json{{"http", 504}, {"empty", true}}, json{{"drop", true}}}) {
        SCOPED_TRACE(step.dump());
        server().clearRequests();
        events.clear();
        reply("thewall/setRiskBet", steps({step}));
        expectedReply = servicewire::outcomeUnknownReply();
        // The number of answers runs on from one round to the next although the recorded requests
        // are cleared, so each round waits for one more than it started with.
        const auto before = answers();
        connections().theWallRiskBet(2, 5000, cb(), cb("err"));
        ASSERT_TRUE(waitForAnswers(before + 1));
        // Three seconds of virtual time let timers that fall due run before the requests are
        // counted.
        engine::runtime().advance(3000);
        EXPECT_EQ(server().requests("thewall/setRiskBet").size(), 1u);
        // The player hears that the outcome is not known yet (no connection
        // alert), and the heartbeat brings the wallet as the server holds it.
        EXPECT_EQ(events,
                  (std::vector<std::string>{"err:reply", "alert:|connection.outcome_unknown_title|", "heartbeat"}));
        // An unknown outcome is kept out of the shared count, so a lost bet does not bring other
        // calls closer to the connection alert.
        EXPECT_EQ(connections().serviceRetryCount(), 0);
        ASSERT_EQ(alerts().openAlerts().size(), 1u);
        EXPECT_EQ(alerts().openAlerts()[0].message, "|connection.outcome_unknown|");
        // The alert has to be closed here, or the second round would find two open where it
        // expects exactly one.
        ASSERT_TRUE(alerts().answer(alerts().openAlerts()[0].id, 1));
    }
}

// The server calls the session lost only after the player logged out: the
// next login is not logged out for the old one's answer.
TEST_F(RequestCoreTest, ALostSessionOfAnEndedLoginLogsNobodyOut) {
    const json lost = {{"status", 403}, {"errors", {{{"code", 6}}}}};
    reply("journey2/index", delayed(lost, 300));
    expectedReply = lost;
    connections().doRequestService("journey2/index", {{"deviceId", "dev-1"}}, cb("cb"), cb("err"));
    // The request must have reached the server before the login ends; the 300 ms delay then makes
    // the 403 arrive after the logout. Ending the login earlier would test a call that was not yet
    // under way.
    ASSERT_TRUE(waitForRequests("journey2/index", 1));
    loginSession->end("logout");
    ASSERT_TRUE(waitForAnswers(1));
    // Just the logout event is counted, because ending the login may record other events that do
    // not matter here.
    EXPECT_EQ(std::count(events.begin(), events.end(), "logoutError"), 0);
}

TEST_F(RequestCoreTest, TwoRequestsShareTheCountAndAnAnswerResetsIt) {
    // The first call's repost is held back by the server; the second fails
    // twice meanwhile: that is the third failure of the road.
    reply("daily/get", steps({{{"http", 504}, {"empty", true}}, {{"delayMs", 1500}, {"body", {{"status", 200}}}}}));
    // The count runs 1 (first call), 2 and 3 (second call and its repost). That makes three
    // answers, all due before the held reply, which takes 1500 ms.
    reply("daily/completed", steps({{{"http", 504}, {"empty", true}}}));
    connections().getDailyChallenges(cb("first"));
    // Waiting here fixes the order: the second call starts with the count already at 1, so its own
    // first failure is the second of the road.
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(connections().serviceRetryCount(), 1);
    connections().getDailyCurrentStatus(cb("second"));
    ASSERT_TRUE(waitForAnswers(3));
    EXPECT_EQ(connections().serviceRetryCount(), 3);
    EXPECT_EQ(alerts().openAlerts().size(), 1u);
    // The notice belongs to the step from 0 to 1. The second call fails for the first time at
    // count 2 and therefore shows none.
    EXPECT_EQ(uiManager->badConnectionNotices, 1);

    // The held answer of the first call returns the count to 0.
    ASSERT_TRUE(waitForAnswers(4));
    EXPECT_EQ(connections().serviceRetryCount(), 0);
    // No expectedReply is set in this test, so the callback records the reply's text after its
    // label instead of the word "reply".
    EXPECT_EQ(events.back(), R"(first:{"status":200})");
}

TEST_F(RequestCoreTest, MaintenanceWaitsForTheButtonEachTime) {
    // The 406 is a status in the body. Two of them before the 200 show that a second maintenance
    // answer opens the layer again instead of failing the call.
    reply("journey2/index", steps({{{"status", 406}}, {{"status", 406}}, {{"status", 200}}}));
    expectedReply = {{"status", 200}};
    connections().getRoadToVegasIndex(cb("cb"), cb("err"));
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(events, (std::vector<std::string>{"event:Init Maintenance", "ui.showMessageLayer |connection.con_maintenance|"}));
    ASSERT_EQ(uiManager->messageLayers.size(), 1u);
    const auto& layer = uiManager->messageLayers[0];
    EXPECT_EQ(layer.type, "message");
    EXPECT_EQ(layer.desc, "|connection.con_maintenance_desc|");
    EXPECT_EQ(layer.button, "|connection.bt_try_again|");
    // The layer has no close handler, so the button is the one way on from it.
    EXPECT_FALSE(layer.onClose);

    // Nothing more happens until the player taps.
    engine::runtime().advance(60000);
    // A whole minute of virtual time brings no second post: maintenance is not retried on a timer
    // as a transport failure is.
    EXPECT_EQ(server().requests("journey2/index").size(), 1u);

    events.clear();
    ASSERT_TRUE(uiManager->pressMessageButton());
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(events, (std::vector<std::string>{"event:Init Maintenance", "ui.showMessageLayer |connection.con_maintenance|"}));
    events.clear();
    ASSERT_TRUE(uiManager->pressMessageButton());
    ASSERT_TRUE(waitForAnswers(3));
    EXPECT_EQ(events, std::vector<std::string>{"cb:reply"});
}

TEST_F(RequestCoreTest, InitRefusedShowsItsAlertAndCompletesOnlyAfterSuccess) {
    const json record = {{"uniqueId", "u-1"}, {"version", "4.7.1"}};
    const json ok = {{"status", 200}, {"deviceId", "d-7"}};
    reply("init", steps({{{"http", 500}, {"body", {{"status", 500}}}}, {{"body", ok}}}));
    expectedReply = ok;
    connections().initDeviceData(record, cb());
    ASSERT_TRUE(waitForAnswers(1));
    // The success callback is missing from this list: a refused init reports through its alert and
    // leaves the caller waiting.
    EXPECT_EQ(events, (std::vector<std::string>{"error:Request/Request Error 500/0", "event:Init Error",
                                                "alert:Service not available!"}));
    // This is a copy of the list, so the alert's id can still be read from it when the alert is
    // answered below.
    auto open = alerts().openAlerts();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].message,
              "Temporary server error in the initialization phase. Please check your Internet connection or try "
              "again later.");
    EXPECT_EQ(open[0].buttons, std::vector<std::string>{"Try again"});

    events.clear();
    ASSERT_TRUE(alerts().answer(open[0].id, 1));
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(events, std::vector<std::string>{"cb:reply"});
    // Index 1 is the second post, as bodyOf counts from 0. The retry must carry the same record,
    // with nothing added or lost.
    EXPECT_EQ(bodyOf("init", 1), record);
}

TEST_F(RequestCoreTest, PortalAlertCancelGivesUpAndTryAgainPostsAgain) {
    reply("directLink", {{"status", 500}});
    connections().getPortalURL("faq", cb());
    ASSERT_TRUE(waitForAnswers(1));
    ASSERT_EQ(alerts().openAlerts().size(), 1u);
    EXPECT_EQ(alerts().openAlerts()[0].buttons,
              (std::vector<std::string>{"|connection.con_cancel|", "|connection.bt_try_again|"}));
    // The numbers follow the order of the buttons: 2 is "try again" and posts once more, 1 is
    // cancel. The second 500 opens a fresh alert, which is then cancelled, so two posts are made
    // in all.
    ASSERT_TRUE(alerts().answer(alerts().openAlerts()[0].id, 2));
    ASSERT_TRUE(waitForAnswers(2));
    ASSERT_EQ(alerts().openAlerts().size(), 1u);
    ASSERT_TRUE(alerts().answer(alerts().openAlerts()[0].id, 1));
    engine::runtime().advance(1000);
    EXPECT_FALSE(engine::net::hasPending());
    EXPECT_EQ(server().requests("directLink").size(), 2u);
}

// Nothing is pumped in these two: the calls never reach the server and time
// out on the virtual clock.
TEST_F(RequestCoreTest, TimesOutAfterTwentySeconds) {
    connections().getJourneyList(cb());
    // The two steps enclose the limit: at 19999 ms the call is still open, and the one millisecond
    // after it makes the failure.
    engine::runtime().advance(19999);
    EXPECT_EQ(connections().serviceRetryCount(), 0);
    engine::runtime().advance(1);
    EXPECT_EQ(connections().serviceRetryCount(), 1);
    EXPECT_EQ(uiManager->badConnectionNotices, 1);
}

TEST_F(RequestCoreTest, AFirstAttemptWithoutTimeOutIsRepostedWithIt) {
    // The clock runs like this: no failure at 20000 ms, the first at 30000, none more at 49999,
    // the second at 50000. The repost thus starts at the moment of the first failure and has the
    // 20-second limit that the first attempt lacked.
    connections().findPrizes(cb());
    engine::runtime().advance(20000);
    EXPECT_EQ(connections().serviceRetryCount(), 0);
    engine::runtime().advance(10000);  // the HTTP client's own default
    EXPECT_EQ(connections().serviceRetryCount(), 1);
    engine::runtime().advance(19999);
    EXPECT_EQ(connections().serviceRetryCount(), 1);
    engine::runtime().advance(1);
    EXPECT_EQ(connections().serviceRetryCount(), 2);
    // Other events, such as the notice, may be in the list; what must not stand last is a callback
    // with -1, which would mean the caller was answered while the call is still being retried.
    EXPECT_TRUE(events.empty() || events.back() != "cb:-1");
}

TEST_F(RequestCoreTest, ARefusedConnectionIsATransportFailure) {
    ASSERT_TRUE(appConfig->useServer("https://127.0.0.1:1"));
    connections().getJourneyList(cb());
    // No server replies here, so an "answer" in this count is a finished attempt, failed ones
    // included. Three refusals lead to one notice and one alert, as three 504s do.
    ASSERT_TRUE(waitForAnswers(3));
    EXPECT_EQ(alerts().openAlerts().size(), 1u);
    EXPECT_EQ(uiManager->badConnectionNotices, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "cb:reply"), 0);
}

TEST_F(RequestCoreTest, TenCallsInARowOpenAtMostTwoConnections) {
    for (std::size_t i = 1; i <= 10; ++i) {
        connections().doRequestService("journey2/index", {{"n", i}}, cb("cb"), cb("err"));
        // Each call is finished before the next one starts, so an open connection is free to be
        // used again. Ten calls at once would test something else.
        ASSERT_TRUE(waitForAnswers(i));
    }
    // From here to the end of the test this set hides the helper function of the same name. The
    // server numbers its connections, so the size of the set is how many were opened.
    std::set<std::uint64_t> connections;
    for (const auto& r : server().requests("journey2/index")) connections.insert(r.connection);
    EXPECT_EQ(server().requests("journey2/index").size(), 10u);
    EXPECT_LE(connections.size(), 2u);
}

TEST_F(RequestCoreTest, ARedirectIsTheCallsFailureAndItsBodyGoesNowhereElse) {
    std::size_t answers = 0;
    // 307 and 308 are the redirects that ask the client to repeat the same method and body, so
    // following one would send the password to the new place.
    for (int status : {307, 308}) {
        events.clear();
        server().clearRequests();
        // The Location leads to another path of the test server, so a followed redirect would show
        // up among the requests for "stolen".
        reply("quickSignup", steps({{{"http", status}, {"headers", {{"Location", server().plainUrl("/stolen")}}},
                                     {"empty", true}}}));
        connections().doRequestService("quickSignup", {{"password", "hunter2"}}, cb("cb"), cb("err"));
        ASSERT_TRUE(waitForAnswers(++answers)) << status;
        EXPECT_EQ(events, std::vector<std::string>{"err:null"}) << status;
        EXPECT_TRUE(server().requests("stolen").empty()) << status;
        EXPECT_EQ(server().requests("quickSignup").size(), 1u) << status;
        // A redirect is a final answer, not a transport failure: it leaves the count alone and
        // causes no repost.
        EXPECT_EQ(connections().serviceRetryCount(), 0);
    }
}

TEST_F(RequestCoreTest, CacheIsFreshAtExactlyItsLifetime) {
    engine::runtime().setDeviceTime(1'700'000'000);
    const json list = {{"status", 200}, {"achievements", {1, 2}}};
    reply("achievements/all", list);
    expectedReply = list;
    connections().loadAchievements(cb());
    ASSERT_TRUE(waitForAnswers(1));
    ASSERT_EQ(events, std::vector<std::string>{"cb:reply"});
    // The age is measured from the timestamp kept in the entry, not from the time set above,
    // because the clock may have moved on before the answer was stored.
    std::int64_t stored = connections().lastCachedRequests()["achievements/all"]["timestamp"];

    // Up to the lifetime the stored reply answers before the call returns.
    engine::runtime().advance((stored + 20 - dataManager->getServerTime()) * 1000);
    // advance takes milliseconds while server time is in seconds: with no second gone since
    // storing, the step above is 20 * 1000 ms. The check makes sure that the next call sits
    // exactly on the limit.
    ASSERT_EQ(dataManager->getServerTime(), stored + 20);
    // The message differs from the one that filled the entry and the stored reply is still used,
    // so the entry is found by the path alone.
    connections().doCachedRequest(20, "achievements/all", {{"other", "message"}}, cb());
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(server().requests("achievements/all").size(), 1u);

    engine::runtime().advance(1000);
    // At an age of 21 seconds the entry is stale. The call returns without an answer, and the
    // callback comes with the second post's reply.
    connections().loadAchievements(cb());
    EXPECT_EQ(events.size(), 2u);
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(server().requests("achievements/all").size(), 2u);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(RequestCoreTest, AFailedRefreshOrAClaimDropsTheEntry) {
    // The four answers awaited below are load (200), claim, load (500) and load (200). The claim
    // goes to another path and takes no step from this script.
    reply("achievements/all", steps({{{"status", 200}}, {{"status", 500}}, {{"status", 200}}}));
    connections().loadAchievements(cb());
    ASSERT_TRUE(waitForAnswers(1));
    connections().collectAchievement(3);
    // This is checked before the claim is answered: the entry goes when the claim is sent, so a
    // load in between cannot show the old state.
    EXPECT_FALSE(connections().lastCachedRequests().contains("achievements/all"));
    ASSERT_TRUE(waitForAnswers(2));
    connections().loadAchievements(cb());
    ASSERT_TRUE(waitForAnswers(3));
    // The 500 is not stored, so the next load has to ask the server again.
    EXPECT_FALSE(connections().lastCachedRequests().contains("achievements/all"));
    connections().loadAchievements(cb());
    ASSERT_TRUE(waitForAnswers(4));
    // Three loads made three posts, so none of them was served from the cache.
    EXPECT_EQ(server().requests("achievements/all").size(), 3u);
}

TEST_F(RequestCoreTest, PathsFromDataMustBePlainSegments) {
    for (const char* name : {"../config", "a/./b", "a//b", "a?b=1", "a#b", "", "/x", "a b", "a/b/"}) {
        connections().callCustomService(name, "", nullptr, cb());
    }
    connections().doRequestService("../../etc", nullptr, cb("cb"), cb("err"));
    // Nothing has been awaited yet, so the refusal happens inside the call. The nine bad names
    // above left no event at all, while doRequestService reports its bad path to the error
    // callback with null.
    EXPECT_EQ(events, std::vector<std::string>{"err:null"});
    EXPECT_FALSE(engine::net::hasPending());

    // Letters, digits, a hyphen, an underscore and a slash between two segments are accepted.
    connections().callCustomService("event-2/claim_now", "", nullptr, cb());
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(server().requests("event-2/claim_now").size(), 1u);
    // `target` is the raw request line path with its two leading slashes, whereas requests() is
    // asked with the name alone.
    EXPECT_EQ(server().requests("event-2/claim_now")[0].target, "//event-2/claim_now");
}

TEST_F(RequestCoreTest, PlayGameDropsJokerJackpotsAndUpdatesTheGameRecord) {
    // Both records must exist beforehand, since the test reads the result back from them by slug.
    dataManager->setGames(json::array({{{"id", 1}, {"slug", "book"}}, {{"id", 2}, {"slug", "fruits"}}}));
    reply("play", {{"status", 200},
                   {"gameSession", {{"url", "https://games.example/book"}, {"jackpots", {{{"type", "joker"}}}}}}});
    std::string url;
    connections().playGame({{"id", 1}, {"slug", "book"}}, 100, nullptr, [&](const std::string& u, const json&) {
        url = u;
        events.push_back("ok");
    });
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(url, "https://games.example/book");
    // The notify event is recorded ahead of the caller's callback, so the order of these two is
    // part of the check.
    EXPECT_EQ(events, (std::vector<std::string>{"notify", "ok"}));
    // The key itself is gone when the only jackpot is of type joker; no empty list is left in the
    // record.
    EXPECT_FALSE(dataManager->getGameBySlug("book").contains("jackpots"));

    reply("play", {{"status", 200}, {"gameSession", {{"url", "u"}, {"jackpots", {{{"type", "mega"}, {"amount", 5}}}}}}});
    connections().playGame({{"id", 2}, {"slug", "fruits"}}, 100, nullptr, [](const std::string&, const json&) {});
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(dataManager->getGameBySlug("fruits")["jackpots"], json::array({{{"type", "mega"}, {"amount", 5}}}));
}

TEST_F(RequestCoreTest, PlayGameFailingUnderTheSplashShowsNoAlert) {
    // An overlay that does nothing is enough, because the test needs the splash to be open and not
    // to show anything.
    struct SplashStandIn : Overlay {
        void init(const OverlayParams&) override {}
        void destroy() override {}
    };
    uiManager->overlays().add("src.view.scenes.splash", [] { return std::make_shared<SplashStandIn>(); });
    // The splash has to be open before the game is started, as its presence is what holds the
    // alert back.
    ASSERT_EQ(uiManager->showOverlay("src.view.scenes.splash"), OverlayResult::Opened);
    reply("play", {{"status", 404}});
    bool notOk = false;
    connections().playGame({{"id", 1}, {"slug", "book"}}, 100, nullptr, {}, [&] { notOk = true; });
    ASSERT_TRUE(waitForAnswers(1));
    // The failure is still handed to the caller; just the alert is left out.
    EXPECT_TRUE(notOk);
    EXPECT_TRUE(alerts().openAlerts().empty());
}

TEST_F(RequestCoreTest, UserStatsNameTheStorePlatform) {
    struct Case {
        const char* platform;
        const char* store;
        const char* expected;
    };
    std::size_t n = 0;
    // The store changes the name in one case, amazon on android. Huawei on android is still
    // reported as android.
    for (const auto& c : {Case{"android", "google", "android"}, Case{"android", "amazon", "amazon"},
                          Case{"android", "huawei", "android"}, Case{"ios", "apple", "ios"}}) {
        engine::runtime().device().environment = "device";
        engine::runtime().device().platform = c.platform;
        engine::runtime().device().targetStore = c.store;
        connections().updateUserStats("app", "tok");
        ASSERT_TRUE(waitForAnswers(++n));
        // `n` counts answers from 1 and bodyOf counts posts from 0, so the amazon case, with n at
        // 2, reads body 1.
        EXPECT_EQ(bodyOf("user/setUserData", n - 1)["platform"], c.expected) << c.platform << "/" << c.store;
    }
}
