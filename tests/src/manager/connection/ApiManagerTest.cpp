// The generic road: its own retry rule, what it counts as success and how it
// reports failures.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionmanager/LoginLinks.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// One scripted answer and what the caller should see of it: `step` is what the test server sends,
// `reply` the JSON the callback should be handed (null when it gets none), and `events` the
// analytics and callback notes in their exact order. `name` only labels the test case.
struct ApiRow {
    const char* name;
    json step;
    json reply;
    std::vector<std::string> events;
};

}  // namespace

class ApiAnswerTest : public ServiceTest, public ::testing::WithParamInterface<ApiRow> {};

TEST_P(ApiAnswerTest, SucceedsOnStatus200OrNone) {
    const auto& row = GetParam();
    reply("match-three/get", steps({row.step}));
    expectedReply = row.reply;
    int logoutErrors = 0;
    // The heartbeat answers a 403 with code 6 by logging the player out. Counting the hook here
    // shows that this road leaves the login alone for the same answer and just tells the caller.
    loginLinks->logoutError = [&logoutErrors] { ++logoutErrors; };
    apiManager->request(API.MATCH3_GET, cb("cb"), cb("err"), nullptr);
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(events, row.events);
    EXPECT_EQ(logoutErrors, 0);
}

// Success needs both a good HTTP status and a body whose `status` is 200 or absent. So
// `http500WithBody` fails although its body says 200, and its error callback gets null.
// `sessionLost` fails by its body alone, so the error callback still gets that body. An empty body
// is reported with "emptydata" in place of a status number.
INSTANTIATE_TEST_SUITE_P(
    Api, ApiAnswerTest,
    ::testing::Values(
        ApiRow{"ok", {{"body", {{"status", 200}, {"a", 1}}}}, {{"status", 200}, {"a", 1}}, {"cb:reply"}},
        ApiRow{"noStatus", {{"body", {{"a", 1}}}}, {{"a", 1}}, {"cb:reply"}},
        ApiRow{"sessionLost",
               {{"body", {{"status", 403}, {"errors", {{{"code", 6}}}}}}},
               {{"status", 403}, {"errors", {{{"code", 6}}}}},
               {R"(firebase:service_error {"category":"api","service":"match-three/get","status":403})", "err:reply"}},
        ApiRow{"http500WithBody",
               {{"http", 500}, {"body", {{"status", 200}}}},
               nullptr,
               {R"(firebase:request_error_500 {"category":"api","service":"match-three/get"})", "err:null"}},
        ApiRow{"emptyBody",
               {{"empty", true}},
               nullptr,
               {R"(firebase:service_error {"category":"api","service":"match-three/get","status":"emptydata"})", "err:null"}}),
    [](const ::testing::TestParamInfo<ApiRow>& p) { return std::string(p.param.name); });

class ApiManagerTest : public ServiceTest {};

// The caller's fields are laid over the ids: `sessionId` becomes "other", `slot` is added and the
// untouched `deviceId` stays. An anonymous request carries no ids at all, just the caller's data.
TEST_F(ApiManagerTest, DataFieldsGoOverTheIds) {
    apiManager->request(API.BONUS_BAZAR_CLAIM, cb(), {}, {{"sessionId", "other"}, {"slot", 2}});
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(bodyOf("bonus-bazar/claim"), (json{{"deviceId", "dev-1"}, {"sessionId", "other"}, {"slot", 2}}));
    apiManager->requestAnonym("bonus-bazar/init", cb(), {}, {{"slot", 3}});
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(bodyOf("bonus-bazar/init"), (json{{"slot", 3}}));
}

TEST_F(ApiManagerTest, RetriesEachCallASecondApartWithItsOwnCount) {
    reply("match-three/reveal", steps({{{"http", 504}, {"empty", true}}}));
    apiManager->request(API.MATCH3_REVEAL, cb(), {}, nullptr);
    ASSERT_TRUE(waitForAnswers(1));
    // `posted` is the total of answers so far, so the rounds cover the second and third post. Each
    // checks both sides of the delay: nothing is under way after 999 ms, and the post is out at
    // 1000 ms.
    for (std::size_t posted = 2; posted <= 3; ++posted) {
        EXPECT_FALSE(engine::net::hasPending());
        engine::runtime().advance(999);
        EXPECT_FALSE(engine::net::hasPending());
        engine::runtime().advance(1);
        EXPECT_TRUE(engine::net::hasPending());
        ASSERT_TRUE(waitForAnswers(posted));
    }
    EXPECT_EQ(server().requests("match-three/reveal").size(), 3u);
    // The third failure in a row is told by an alert, not by the bad-connection notice.
    EXPECT_EQ(uiManager->badConnectionNotices, 0);
    auto open = engine::platform::alerts().openAlerts();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].title, "|connection.service_not_available|");
    EXPECT_EQ(events, (std::vector<std::string>{"error:Request/Retrycount >3/0", "alert:|connection.service_not_available|"}));

    // Another call fails in the meantime with a count of its own: no alert.
    events.clear();
    // This call fails once and then succeeds, giving answers 4 and 5. With a count shared between
    // calls, its failure would be the fourth and would raise an alert; with its own count it is
    // retried quietly.
    reply("match-three/get", steps({{{"http", 504}, {"empty", true}}, {{"body", {{"status", 200}}}}}));
    apiManager->request(API.MATCH3_GET, cb("other"), {}, nullptr);
    ASSERT_TRUE(waitForAnswers(5));
    EXPECT_EQ(events, std::vector<std::string>{R"(other:{"status":200})"});
    EXPECT_EQ(engine::platform::alerts().openAlerts().size(), 1u);

    // Closing the alert starts the first call's count again: two quiet retries.
    events.clear();
    ASSERT_TRUE(engine::platform::alerts().answer(open[0].id, 1));
    // Three more posts follow the five answered so far, 5 + 3 = 8. The repeated error and alert
    // show that the new round again ends at its third failure.
    ASSERT_TRUE(waitForAnswers(8));
    EXPECT_EQ(server().requests("match-three/reveal").size(), 6u);
    EXPECT_EQ(events, (std::vector<std::string>{"error:Request/Retrycount >3/0", "alert:|connection.service_not_available|"}));
}

// Maintenance is not retried by the clock. The message layer keeps the request, and its button
// posts the same one again with the original callback.
TEST_F(ApiManagerTest, MaintenancePostsAgainFromTheButton) {
    reply("shop/initData", steps({{{"status", 406}}, {{"body", {{"status", 200}}}}}));
    apiManager->request(API.SHOP_DATA, cb(), {}, nullptr);
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(events, (std::vector<std::string>{R"(firebase:service_maintenance {"category":"api","service":"shop/initData"})",
                                                "ui.showMessageLayer |connection.con_maintenance|"}));
    ASSERT_TRUE(uiManager->pressMessageButton());
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(events.back(), R"(cb:{"status":200})");
}

TEST_F(ApiManagerTest, ARetryOrTryAgainOfAnEndedLoginPostsNothing) {
    reply("match-three/reveal", steps({{{"http", 504}, {"empty", true}}}));
    apiManager->request(API.MATCH3_REVEAL, cb(), {}, nullptr);
    ASSERT_TRUE(waitForAnswers(1));
    // The retry is due 1000 ms after the failure. Ending the login first must cancel it, so going
    // 1500 ms on passes the due time and still finds one post.
    loginSession->end("logout");  // before the retry's second
    engine::runtime().advance(1500);
    EXPECT_FALSE(engine::net::hasPending());
    EXPECT_EQ(server().requests("match-three/reveal").size(), 1u);

    // The alert after the third failure, answered once the login has ended.
    apiManager->request(API.MATCH3_REVEAL, cb(), {}, nullptr);
    // The earlier call used up answer 1, so answers 2 to 4 are this call's three failures. No time
    // is added after the last one, since an alert is then open and no retry is waiting.
    for (std::size_t posted = 2; posted <= 4; ++posted) {
        ASSERT_TRUE(waitForAnswers(posted));
        if (posted < 4) engine::runtime().advance(1000);
    }
    auto open = engine::platform::alerts().openAlerts();
    ASSERT_EQ(open.size(), 1u);
    loginSession->end("logout");
    // The alert still takes the answer, but the request behind it belongs to the ended login and
    // is not posted: the total stays at 4.
    ASSERT_TRUE(engine::platform::alerts().answer(open[0].id, 1));
    engine::runtime().advance(1500);
    EXPECT_FALSE(engine::net::hasPending());
    EXPECT_EQ(server().requests("match-three/reveal").size(), 4u);
}

// A caller that asks again from every answer, as a screen whose answer fails
// its reading or refreshes on every update does: the path keeps its pace of
// kPaceBurst posts a minute of app time, and the asks still go out in turn.
TEST_F(ApiManagerTest, APathAskedAgainOnEveryAnswerKeepsItsPace) {
    // The text is cut off in the middle of its JSON, so no answer can be read. The single step
    // serves every post of this path.
    reply("treasurepath/get", steps({{{"text", "{\"status\":200,\"data\":"}}}));
    std::vector<double> answeredAt;
    std::function<void()> ask = [&] {
        auto again = [&](const json&) {
            answeredAt.push_back(engine::runtime().getTimer());
            ask();
        };
        // `again` is passed for success and failure alike, so the loop goes on whichever way an
        // answer is taken.
        apiManager->request("treasurepath/get", again, again, nullptr);
    };
    const double start = engine::runtime().getTimer();
    ask();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return engine::runtime().getTimer() >= start + 180000; }, 20000));
    ASSERT_GE(answeredAt.size(), 3 * ApiManager::kPaceBurst);
    for (std::size_t i = ApiManager::kPaceBurst; i < answeredAt.size(); ++i) {
        // An answer and the one `kPaceBurst` places before it must lie about a whole window apart,
        // or more posts than allowed fell into one window. The 1000 ms of slack is there because
        // the times are taken at the answers, not at the posts.
        EXPECT_GT(answeredAt[i] - answeredAt[i - ApiManager::kPaceBurst], ApiManager::kPaceWindowMs - 1000) << i;
    }

    // A spending call is never held behind them.
    reply("prizetool/chips", steps({{{"body", {{"status", 200}}}}}));
    // Five more than the burst are asked for at once, and all must reach the server without
    // waiting for a new window.
    for (std::size_t i = 0; i < ApiManager::kPaceBurst + 5; ++i) apiManager->request("prizetool/chips", {}, {}, nullptr);
    EXPECT_TRUE(waitForRequests("prizetool/chips", ApiManager::kPaceBurst + 5));
}
