// The ball-drop game's manager against the test server: ball fields from the
// casino socket, the data load and its failures, a logout while it is on the
// way, the bet steps, the plays with their decoded and sorted paths, and the
// board's opening with its pack.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/uiManager.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;

namespace {

// Exercises the manager through its own calls, with a recording screen registered under the
// board's module name so that no real board is built. State reaches the manager in two ways:
// records answered by the services, and messages pushed through a real socket, for which connect()
// must come before deliver(). A listener counts how often the manager reports a change, and the
// tests compare that count with the stored fields. Since answers arrive over real I/O and later
// work runs on the virtual clock, tests first wait for the request or answer and then advance.
constexpr const char* kBoard = "src.view.eventsystem.vivudadar.overlay";

// Eleven prizes counting up by one: line(100) runs from 100 to 110. Eleven is the length the
// manager accepts.
json line(double first) {
    json prizes = json::array();
    for (int i = 0; i < 11; ++i) prizes.push_back(first + i);
    return prizes;
}

// A complete record; the two prize lines start at 100 and 1000, so one can't be mistaken for the
// other.
json ballData(int balls, double progress) {
    return {{"status", 200},
            {"ballData", {{"ballsCollected", balls}, {"ballProgress", progress}, {"prizes", line(100)},
                          {"riskPrizes", line(1000)}}}};
}

// A screen that keeps what it was opened with.
class KeptBoard : public Overlay {
public:
    // Static because the overlay factory makes the screens and a test has no instance to ask;
    // cleared before each test.
    static inline std::vector<json> openings;
    void init(const OverlayParams& params) override { openings.push_back(params.data()); }
    void destroy() override {}
};

// Holds the socket connection, the listener's count and the helpers that load, push and wait. The
// helpers contain fatal checks, so tests that depend on their result wrap the call in
// ASSERT_NO_FATAL_FAILURE.
class BallDropManagerTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        connectionManager->pauseHeartbeat();
        KeptBoard::openings.clear();
        uiManager->overlays().add(kBoard, [] { return std::make_shared<KeptBoard>(); });
        // Registered before anything is loaded, so the count starts with the very first report.
        theBallManager->addUpdateListener("test", [this] { ++told; });
    }
    void TearDown() override {
        // Most tests never connect, and there is then no socket to close.
        if (connected_) casinoSocket->closeWebSocketService();
        EventsTest::TearDown();
    }

    void connect() {
        // The id has to be the one the messages are pushed to, or they would reach nobody.
        dataManager->setUser({{"id", user}});
        setConfig(json::object());  // the socket waits for the server's configuration
        casinoSocket->startWebSocketService({{"casinosocket", {{"host", "127.0.0.1"}, {"port", server().port()}}}});
        // A connection alone is not enough: the session id must have arrived too before messages
        // are pushed.
        ASSERT_TRUE(pumpIoUntil([] {
            auto socket = casinoSocket->getSocketIO();
            return socket && socket->isConnected() && !socket->sid().empty();
        }));
        connected_ = true;
        // Notices the end marker that deliver() sends after each message.
        casinoSocket->addWebSocketListener("test-end", [this](const json& m) {
            if (m.value("type", "") == "__end__") ended_ = true;
        });
    }
    // Pushes the message as the server sends it and waits until it is handled.
    void deliver(const json& message) {
        // The push reports how many connections it reached; anything but 1 means the player is not
        // connected properly.
        ASSERT_EQ(server().push(user, "u", message), 1u);
        // Reset before the marker is sent, not after, so its arrival can't be missed. Messages on
        // one connection keep their order, so once the marker is seen the message before it has
        // been handled.
        ended_ = false;
        ASSERT_EQ(server().push(user, "u", {{"target", "user"}, {"type", "__end__"}}), 1u);
        ASSERT_TRUE(pumpIoUntil([this] { return ended_; }));
    }
    // Counts just the custom notifications of this game; others may stand in the same list.
    static std::size_t banners() {
        std::size_t n = 0;
        for (const auto& [id, record] : dataManager->getIngameNotifications())
            n += record.p_custom && record.p_notificationType == "vivudaDar";
        return n;
    }
    // Loads the data the server answers now.
    void load(const json& body) {
        reply("thewall/data", {{"@replies", json::array({{{"body", body}}})}});
        bool done = false;
        // Either callback ends the wait, so the helper returns after a failed load as well.
        theBallManager->getData([&done](const json&) { done = true; }, [&done](const json&) { done = true; });
        ASSERT_TRUE(pumpIoUntil([&done] { return done; }));
    }

    int told = 0;
    std::string user = "ball-drop-player";

private:
    bool connected_ = false, ended_ = false;
};

}  // namespace

TEST_F(BallDropManagerTest, PushedBallFieldsReplaceTheStoredOnesAndNewBugsRaiseTheBanner) {
    EXPECT_EQ(theBallManager->getBalls(), 0);
    EXPECT_TRUE(theBallManager->getPrizes().is_null());
    theBallManager->init();
    ASSERT_TRUE(waitForRequests("thewall/data", 1));
    ASSERT_NO_FATAL_FAILURE(connect());
    // Without this wait the first load could still be under way and disturb the counts below.
    ASSERT_TRUE(pumpIoUntil([this] { return told == 1; })) << "the init's load tells the listeners";
    // Starts the steps from an empty record; the load tells the listener too, so the count is set
    // back afterwards.
    load({{"status", 200}, {"ballData", json::object()}});
    told = 0;

    struct Step {
        const char* what;
        json message;
        int balls;
        std::size_t banners;
        // The count since the start of the steps, not for one step alone.
        int told;
    };
    // A rise from 0 to 1 raises a banner, the same count again tells the listener but raises none,
    // and a message without payload does neither. The payload counts whatever the type or target.
    // Fields of the wrong form are left out, though the listener is still told. Going from 1 to 3
    // adds one banner, not one for each bug.
    const std::vector<Step> steps = {
        {"a first bug", {{"target", "user"}, {"type", "thewall"}, {"payload", {{"ballsCollected", 1}}}}, 1, 1, 1},
        {"the same count", {{"target", "user"}, {"type", "thewall"}, {"payload", {{"ballsCollected", 1}}}}, 1, 1, 2},
        {"no payload", {{"target", "user"}, {"type", "thewall"}}, 1, 1, 2},
        {"prizes on another type", {{"target", "user"}, {"type", "levelUp"}, {"payload", {{"prizes", line(7)}}}}, 1, 1, 3},
        {"a broadcast", {{"target", "all"}, {"type", "thewall"}, {"payload", {{"ballProgress", 40.5}}}}, 1, 1, 4},
        {"ten prizes and a text count",
         {{"target", "user"}, {"type", "thewall"}, {"payload", {{"prizes", json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
                                                               {"ballsCollected", "5"}}}},
         1, 1, 5},
        {"two more bugs", {{"target", "user"}, {"type", "thewall"}, {"payload", {{"ballsCollected", 3}}}}, 3, 2, 6},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_NO_FATAL_FAILURE(deliver(step.message));
        EXPECT_EQ(theBallManager->getBalls(), step.balls);
        EXPECT_EQ(banners(), step.banners);
        EXPECT_EQ(told, step.told);
    }
    EXPECT_EQ(theBallManager->getPrizes(), line(7)) << "the ten-prize line was left out";
    // The pushed 40.5 is cut to 40.
    EXPECT_EQ(theBallManager->getProgressBar(), 40);
}

TEST_F(BallDropManagerTest, TheLoadReplacesTheRecordWholeAndAFailureChangesNothing) {
    load(ballData(2, 66.9));
    EXPECT_EQ(theBallManager->getBalls(), 2);
    // 66.9 is cut, not rounded to 67.
    EXPECT_EQ(theBallManager->getProgressBar(), 66);
    EXPECT_EQ(theBallManager->getRiskPrizes(), line(1000));
    EXPECT_EQ(told, 1);

    // Fields not sent are gone: the record is replaced, not merged.
    load({{"status", 200}, {"ballData", {{"ballsCollected", 1}}}});
    EXPECT_EQ(theBallManager->getBalls(), 1);
    EXPECT_TRUE(theBallManager->getPrizes().is_null());
    EXPECT_EQ(told, 2);

    // Failure comes in two forms: an HTTP error, and a delivered reply whose own status is not
    // 200.
    for (const json& rule : {json{{"@replies", json::array({{{"http", 500}}})}},
                             json{{"@replies", json::array({{{"body", {{"status", 403}}}}})}}}) {
        reply("thewall/data", rule);
        std::string seen;
        theBallManager->getData([&seen](const json&) { seen = "ok"; }, [&seen](const json&) { seen = "error"; });
        ASSERT_TRUE(pumpIoUntil([&seen] { return !seen.empty(); }));
        EXPECT_EQ(seen, "error");
        // The values of the last good load must survive both failures.
        EXPECT_EQ(theBallManager->getBalls(), 1);
        EXPECT_EQ(told, 2) << "no listener after a failure";
    }
}

TEST_F(BallDropManagerTest, ALoadAnsweredAfterTheLogoutLeavesTheNextPlayerEmpty) {
    // The answer is held back so that the reset can fall between request and answer.
    reply("thewall/data", delayed(ballData(3, 50), 300));
    theBallManager->init();
    // The request must be out before the reset; otherwise there would be no late answer to ignore.
    ASSERT_TRUE(waitForRequests("thewall/data", 1));
    theBallManager->reset();
    // The reset drops the listeners as well, so a new one is added to notice a report caused by
    // the late answer.
    EXPECT_FALSE(theBallManager->hasUpdateListener("test"));
    theBallManager->addUpdateListener("next", [this] { ++told; });
    ASSERT_TRUE(waitForAnswersOf("thewall/data", 1));
    // The answer has arrived; this lets work put off to the clock run before checking that nothing
    // was stored.
    engine::runtime().advance(10);
    EXPECT_EQ(theBallManager->getBalls(), 0);
    EXPECT_EQ(told, 0);
    // A new login starts again.
    theBallManager->init();
    // The second request shows that the reset also lets init load again.
    ASSERT_TRUE(waitForRequests("thewall/data", 2));
}

TEST_F(BallDropManagerTest, TheBetStepsAreTenthsOfTheWalletRoundedHalfUp) {
    struct Row {
        std::int64_t wallet;
        std::vector<std::int64_t> steps;
    };
    // For 1234 the tenths are 123.4, 246.8, 370.2, 493.6 and 617. For 5 they are 0.5, 1, 1.5, 2
    // and 2.5, where the halves go up to 1, 2 and 3.
    for (const Row& row : {Row{1234, {123, 247, 370, 494, 617}}, Row{5, {1, 1, 2, 2, 3}}, Row{0, {0, 0, 0, 0, 0}}}) {
        dataManager->setWallet(row.wallet);
        EXPECT_EQ(theBallManager->getBetSteps(), row.steps) << row.wallet;
    }
    json steps = json::array();
    // Twelve steps of 10 to 120: the first eleven become the prize line and 120 is dropped.
    for (int i = 1; i <= 12; ++i) steps.push_back({{"chips", i * 10}});
    theBallManager->setRiskPrizes(steps);
    EXPECT_EQ(theBallManager->getRiskPrizes(), json({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}));
    EXPECT_EQ(told, 0) << "the bet reply's line tells no listener";
}

TEST_F(BallDropManagerTest, APlayPostsThePlacingOrderAndHandsOnThePathsLeftToRightBeforeTheReload) {
    // Starting at x 300, 100 and 200, the paths need sorting. The third has a bare 0 after its
    // first point and is still accepted.
    const json paths = json::array({json::array({{300, 0}, {310, 5}}), json::array({{100, 0}}), json::array({{200, 0}, 0})});
    reply("thewall/play", {{"@replies", json::array({{{"body", {{"status", 200},
                                                                 {"ballData", {{"paths", paths.dump()},
                                                                               {"collisions", "[[], [1]]"},
                                                                               {"prizeSum", "1500"}}}}}}})}});
    std::vector<std::string> order;
    json got;
    theBallManager->playNormalMode(4, 1, 2, [&](const json& r) {
        got = r;
        // Notes how many reloads had been requested when the callback ran: "ok 0" means it came
        // before the reload.
        order.push_back("ok " + std::to_string(server().requests("thewall/data").size()));
    }, [&](const json&) { order.push_back("error"); });
    ASSERT_TRUE(waitForRequests("thewall/data", 1));
    EXPECT_EQ(order, std::vector<std::string>{"ok 0"}) << "onOk, then the reload";
    EXPECT_EQ(bodyOf("thewall/play").at("positions"), json({4, 1, 2}));
    const json& sorted = got["ballData"]["paths"];
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0][0][0], 100);
    EXPECT_EQ(sorted[1][0][0], 200);
    EXPECT_EQ(sorted[2][0][0], 300);
    // Sent as text, the collisions reach the caller decoded.
    EXPECT_EQ(got["ballData"]["collisions"], json::parse("[[], [1]]"));

    // The risk play keeps the server's order; its path keeps its slash.
    reply("thewall/playRiskMode", {{"@replies", json::array({{{"body", {{"status", 200},
                                                                         {"ballData", {{"paths", "[[[300,0]],[[100,0]]]"},
                                                                                       {"collisions", "[]"}}}}}}})}});
    // Set back to null, since the wait below ends as soon as a reply is stored.
    got = nullptr;
    theBallManager->playRiskMode(5, [&](const json& r) { got = r; }, [&](const json&) { order.push_back("error"); });
    ASSERT_TRUE(pumpIoUntil([&got] { return !got.is_null(); }));
    // The path of x 300 stays first, where the normal play would have moved it behind 100.
    EXPECT_EQ(got["ballData"]["paths"][0][0][0], 300);
    EXPECT_EQ(bodyOf("thewall/playRiskMode").at("positions"), json({5}));

    // A number in place of the list of steps: the manager hands the bet's reply on, and judging it
    // is left to the caller.
    reply("thewall/setRiskBet", {{"@replies", json::array({{{"body", {{"status", 200}, {"ballData", {{"steps", 3}}}}}}})}});
    got = nullptr;
    theBallManager->riskBet(2, 247, [&](const json& r) { got = r; }, [&](const json&) { order.push_back("error"); });
    ASSERT_TRUE(pumpIoUntil([&got] { return !got.is_null(); }));
    EXPECT_EQ(got["ballData"]["steps"], 3) << "handed on unchanged";
    EXPECT_EQ(bodyOf("thewall/setRiskBet").at("betStep"), 2);
    EXPECT_EQ(bodyOf("thewall/setRiskBet").at("betAmount"), 247);
    // Still the single entry from the first play, so none of the error callbacks ran.
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(BallDropManagerTest, AnUnusablePlayReplyFailsAfterTheReload) {
    // In turn: no paths, text that isn't complete JSON, a path whose first entry is no point, a
    // point with a text as x, and a refused play.
    const std::vector<json> replies = {
        {{"status", 200}, {"ballData", {{"collisions", "[]"}}}},
        {{"status", 200}, {"ballData", {{"paths", "[[[1,2]]"}, {"collisions", "[]"}}}},
        {{"status", 200}, {"ballData", {{"paths", "[[0, [1, 2]]]"}, {"collisions", "[]"}}}},
        {{"status", 200}, {"ballData", {{"paths", "[[[\"a\", 2]]]"}, {"collisions", "[]"}}}},
        {{"status", 500}},
    };
    std::size_t loads = 0;
    for (std::size_t i = 0; i < replies.size(); ++i) {
        SCOPED_TRACE(replies[i].dump());
        reply("thewall/play", {{"@replies", json::array({{{"body", replies[i]}}})}});
        std::string seen;
        theBallManager->playNormalMode(1, 2, 3, [&seen](const json&) { seen = "ok"; }, [&seen](const json&) {
            seen = "error";
        });
        ASSERT_TRUE(pumpIoUntil([&seen] { return !seen.empty(); }));
        EXPECT_EQ(seen, "error");
        // A refused play has booked nothing: no reload.
        const bool booked = i + 1 < replies.size();
        // Adds 1 for each of the first four replies and 0 for the refused one, so four reloads are
        // expected in the end.
        loads += booked;
        EXPECT_TRUE(waitForRequests("thewall/data", loads));
        engine::runtime().advance(10);
        // The wait above ends once enough requests are there; this exact count catches one too
        // many.
        EXPECT_EQ(server().requests("thewall/data").size(), loads);
    }
}

TEST_F(BallDropManagerTest, TheBoardOpensAfterItsPackWithOrWithoutTheIntro) {
    // With the pack present the board opens without a load from the server.
    briefcasePackPresent("vivudadar");
    theBallManager->openBallBoard();
    // Three openings in a row, with the intro, without it and with a record: the first is shown
    // and the other two are queued.
    theBallManager->openBallBoard(false);
    // The banner hands its record's data, which plays the intro.
    theBallManager->openBallBoard(json::object());
    engine::runtime().advance(10);
    ASSERT_EQ(KeptBoard::openings.size(), 1u) << "the later ones wait behind the first opening's block";
    EXPECT_EQ(KeptBoard::openings[0], json({{"introSound", true}}));
    EXPECT_EQ(uiManager->queuedOverlayNames(), (std::vector<std::string>{kBoard, kBoard})) << "refused openings wait";
    uiManager->hideOverlay();
    // Each hide followed by 3100 ms lets the next queued opening through, in the order they were
    // asked for and with their own intro setting.
    engine::runtime().advance(3100);
    uiManager->hideOverlay();
    engine::runtime().advance(3100);
    ASSERT_EQ(KeptBoard::openings.size(), 3u);
    EXPECT_EQ(KeptBoard::openings[1], json({{"introSound", false}}));
    EXPECT_EQ(KeptBoard::openings[2], json({{"introSound", true}}));
}

TEST_F(BallDropManagerTest, AFailingPackOpensNothing) {
    // The server holds no such pack: its loader ends in a failure.
    theBallManager->openBallBoard();
    // Waits for the loader to give up; checking earlier would pass merely because the load was
    // still running.
    ASSERT_TRUE(pumpIoUntil([] { return !assetFeatureLoadManager->isFeatureLoading(); }));
    // A long run of the clock, so that an opening put off until later would show too.
    engine::runtime().advance(20000);
    EXPECT_TRUE(KeptBoard::openings.empty());
}
