// The world-cup buddy on its own channel socket against the loopback
// server, and its state, price and revive rules with faked store links.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/manager/dataManager.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/socket/SocketServiceClass.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"
#include "app_config.h"
#include "engine/core/Runtime.h"
#include "tests/src/socket/SocketTestBase.h"
#include "testserver/server.h"

using nlohmann::json;

namespace {

// The tests drive the global ziveridManager, not an instance of their own, so state set by one
// step carries over to the next within a test. record() builds a complete payload and push() sends
// one through the server on the "status" channel.
class ZiveridManagerTest : public SocketTest {
protected:
    static json record(double percent, const char* status, json more = json::object()) {
        json r = {{"percent", percent}, {"status", status}, {"chips", 100}, {"updated", 5}};
        // Keys in more replace the defaults or are added: record(50, "RUNNING", {{"mPrize",
        // "revive"}}) has five keys.
        r.update(more);
        return r;
    }
    std::size_t push(const json& payload) {
        return server().push(testserver::SocketTarget(user, "/ziverid.io/"), "u",
                             json{{"i", "PROGRESS"}, {"c", "status"}, {"u", user}, {"p", payload}});
    }
};

}  // namespace

TEST_F(ZiveridManagerTest, ConnectsOnItsEntryPointSubscribesToStatusAndTakesPushedRecords) {
    // The socket has to exist as soon as init returns, because the next statement dereferences it.
    ziveridManager->init(hostAndPort());
    // A rebuild listing the buddy's event many times: the opening socket goes on.
    const std::weak_ptr<SocketIOClass> opening = ziveridManager->socketService().socketIO()->weak_from_this();
    // The service's own connect() replaces a socket that is still opening, so init has to leave
    // such a socket alone itself. Otherwise each of the 50 calls would start the handshake over.
    for (int copy = 0; copy < 50; ++copy) ziveridManager->init(hostAndPort());
    // Checked before the pointers are compared, since a new socket could reuse the address of a
    // freed one. The weak pointer watches the first socket without keeping it alive.
    ASSERT_FALSE(opening.expired());
    EXPECT_EQ(ziveridManager->socketService().socketIO(), opening.lock().get());
    ASSERT_TRUE(pumpUntil([] { return ziveridManager->socketService().isConnected(); }));
    auto sockets = waitForOpenSockets(1);
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(sockets[0].target, "/ziverid.io/?transport=websocket&userId=" + user);
    // The push below would be dropped by a client that has not subscribed, so the subscription has
    // to be seen first.
    ASSERT_TRUE(pumpUntil([this] {
        for (const auto& text : sentTexts())
            if (text.find("subscribe") != std::string::npos && text.find("status") != std::string::npos) return true;
        return false;
    }));

    int told = 0;
    ziveridManager->addUpdateListener("test", [&told] { ++told; });
    ASSERT_EQ(push(record(50, "RUNNING", {{"mPrize", "revive"}})), 1u);
    ASSERT_TRUE(pumpUntil([&told] { return told == 1; }));
    EXPECT_EQ(ziveridManager->getMood(), 3);
    EXPECT_EQ(ziveridManager->mPrize, "revive");

    ziveridManager->init(hostAndPort());  // connected: nothing new
    EXPECT_EQ(openSockets().size(), 1u);
    // A reset closes the socket, sets the state to dead and forgets the listeners, but keeps the
    // host, which the init below reads back.
    ziveridManager->reset();
    EXPECT_FALSE(ziveridManager->socketService().isConnected());
    EXPECT_EQ(ziveridManager->status, ZiveridManager::STATUS_DEAD);
    EXPECT_FALSE(ziveridManager->hasUpdateListener("test"));
    ziveridManager->init(ziveridManager->host());  // the next login's rebuild
    ASSERT_TRUE(pumpUntil([] { return ziveridManager->socketService().isConnected(); }));
}

TEST_F(ZiveridManagerTest, ARecordSetsTheStateAndMoodAsATable) {
    struct Case {
        json payload;
        std::string status;
        double progress;
        int mood;
        bool buddy;
    };
    // The rows run in order on one manager. Mood steps up at 25, 50 and 75 percent: 24 gives 1, 25
    // gives 2, and 100 stays at 4. A dead buddy has mood 0 whatever its percent. The payload false
    // only makes the state inactive, so 80 percent remains from the row before and mood goes back
    // to 4. An immortal one runs but does not count for hasZiverid. Percent is held between 0 and
    // 100, so -5 becomes 0 and 1e300 becomes 100.
    const std::vector<Case> cases = {
        {record(0, "RUNNING"), "RUNNING", 0, 1, true},      {record(24, "RUNNING"), "RUNNING", 24, 1, true},
        {record(25, "RUNNING"), "RUNNING", 25, 2, true},    {record(50, "RUNNING"), "RUNNING", 50, 3, true},
        {record(75, "RUNNING"), "RUNNING", 75, 4, true},    {record(100, "RUNNING"), "RUNNING", 100, 4, true},
        {record(80, "DEAD"), "DEAD", 80, 0, true},          {false, "INACTIVE", 80, 0 + 4, false},
        {{{"status", "RUNNING"}, {"percent", 5}}, "INACTIVE", 80, 4, false},  // incomplete: ignored
        {record(30, "RUNNING", {{"immortal", true}}), "RUNNING", 30, 2, false},
        // A negative life once made mood -1: a raw text key and a spinner that never stopped.
        {record(-5, "RUNNING"), "RUNNING", 0, 1, true},     {record(1e300, "RUNNING"), "RUNNING", 100, 4, true},
    };
    int told = 0;
    ziveridManager->addUpdateListener("test", [&told] { ++told; });
    int expectedTold = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload.dump());
        // Listeners hear of the bare false and of complete records. The one object without "chips"
        // is the incomplete row, which must neither change state nor notify.
        const bool applies = !c.payload.is_object() || c.payload.contains("chips");
        ziveridManager->onProgress(c.payload);
        if (applies) ++expectedTold;
        EXPECT_EQ(ziveridManager->status, c.status);
        EXPECT_EQ(ziveridManager->getProgress(), c.progress);
        EXPECT_EQ(ziveridManager->getMood(), c.mood);
        EXPECT_EQ(ziveridManager->hasZiverid(), c.buddy);
        EXPECT_EQ(told, expectedTold);
    }
    // A record is a whole state and not a patch: an earlier row set immortal, and a record that
    // lacks the field clears it.
    ziveridManager->onProgress(record(40, "RUNNING"));
    EXPECT_EQ(ziveridManager->payoutDate, 0) << "absent: 0";
    EXPECT_FALSE(ziveridManager->immortal) << "absent: mortal";
}

TEST_F(ZiveridManagerTest, ThePriceLoadsOncePerReviveProductAndOnlyABookedPurchaseRevives) {
    int loads = 0;
    std::optional<int> answer;
    bool answered = false;
    // The faked links answer within the call, so the results below can be checked at once without
    // pumping.
    storeLinks->productPriceRaw = [](const std::string&) { return std::string("0"); };
    storeLinks->productPrice = [](const std::string& id) { return "price of " + id; };
    storeLinks->loadProductsThen = [&loads](const std::vector<std::string>&, std::function<void()> then) {
        ++loads;
        if (then) then();
    };
    // answer is captured by reference, so each case sets the store's result just before it buys.
    storeLinks->purchaseItem = [&answer](const std::string&, const std::string&, PurchaseCallback done) { done(answer); };

    EXPECT_EQ(ziveridManager->getResetPrice(), "0.00€") << "no revive product";
    ziveridManager->onProgress(record(0, "DEAD", {{"mPrize", "revive"}}));
    // The same product again must not load again; only the change to "revive2" brings the count to
    // 2.
    ziveridManager->onProgress(record(0, "DEAD", {{"mPrize", "revive"}}));
    EXPECT_EQ(loads, 1);
    ziveridManager->onProgress(record(0, "DEAD", {{"mPrize", "revive2"}}));
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(ziveridManager->getResetPrice().empty());

    struct Case {
        std::optional<int> store;
        bool revived;
    };
    // An empty result stands for a booked purchase and -1 for a failed one. Only the booked one
    // sets the buddy running, at 10 percent.
    for (const auto& c : {Case{-1, false}, Case{std::nullopt, true}}) {
        // Puts the buddy back to dead at 0 percent, so neither case inherits the outcome of the
        // other.
        ziveridManager->onProgress(record(0, "DEAD", {{"mPrize", "revive2"}}));
        answer = c.store;
        answered = false;
        ziveridManager->purchaseReset([&answered](std::optional<int>) { answered = true; });
        EXPECT_TRUE(answered);
        EXPECT_EQ(ziveridManager->isRunning(), c.revived);
        EXPECT_EQ(ziveridManager->getProgress(), c.revived ? 10 : 0);
    }
    ziveridManager->onProgress(record(0, "DEAD", {{"mPrize", ""}}));
    // Starts at 0 so that -1 can only come from the callback. The fake store would still answer
    // with an empty result, meaning booked, so the -1 also shows that the store was not asked.
    std::optional<int> state = 0;
    ziveridManager->purchaseReset([&state](std::optional<int> s) { state = s; });
    EXPECT_EQ(state, -1) << "no product";
    EXPECT_TRUE(ziveridManager->isDead());
}

TEST_F(ZiveridManagerTest, OnlyTheValueTrueSwitchesTheIntroOff) {
    // The string "true" must not count, only the JSON boolean. Each row overwrites the setting of
    // the one before.
    for (const auto& [value, off] : std::vector<std::pair<json, bool>>{
             {nullptr, false}, {false, false}, {"true", false}, {true, true}}) {
        ziveridManager->setEnableIntro("wm2018", value);
        EXPECT_EQ(ziveridManager->isIntroDisabled("wm2018"), off) << value.dump();
    }
}

// The world-cup scenario's buddy: its records come on the socket after the
// app subscribed to their channel, and only then.
TEST_F(ZiveridManagerTest, TheWorldCupScenarioSendsItsRecordsAfterTheStatusSubscription) {
    // Declared before the server, whose log callback writes to it, so it is destroyed after the
    // server.
    std::vector<std::string> serverLog;
    testserver::Server cup({.scenarioDir = testserver::Server::defaultScenarioDir().parent_path() / "world-cup",
                            .scriptedPushes = true,
                            .log = [&serverLog](std::string_view line) { serverLog.emplace_back(line); }});
    cup.start();
    // Replaces the host from SetUp, since a channel socket opens only to the app's own host. This
    // test has its own server and player, so the fixture's helpers for sockets and frames would
    // not see its traffic.
    appConfig->setServiceUrl(cup.url("/"));
    dataManager->setUser({{"id", "testserver-guest-1"}});
    int records = 0;
    // Added before init, so that the first record cannot slip by uncounted.
    ziveridManager->addUpdateListener("test", [&records] { ++records; });
    ziveridManager->init("127.0.0.1:" + std::to_string(cup.port()));
    EXPECT_TRUE(pumpUntil([&records] { return records >= 1; })) << ::testing::PrintToString(serverLog);
    // Mood 3 is what a running record at 50 percent gives in the table test.
    EXPECT_EQ(ziveridManager->getMood(), 3);
}
