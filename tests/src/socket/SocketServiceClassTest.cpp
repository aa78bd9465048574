/*
 * Runs a SocketServiceClass against the loopback TLS server and checks when it opens, replaces and
 * closes its socket and which pushed messages it hands on. The fixture registers a handler for six
 * intents, and these append intent and payload to one list, calls. A test connects, marks
 * channels, pushes from the server side and compares calls with what it expects. Checks that
 * something did not happen need a barrier first, because a late message would otherwise go
 * unnoticed; roundTrip() is that barrier in the default intent mode.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/socket/SocketServiceClass.h"
#include "tests/src/socket/SocketTestBase.h"

using namespace std::chrono_literals;

namespace {

const std::string kEntry = "ruzuvoraveda.ri";

class SocketServiceClassTest : public SocketTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        // The lambdas keep the bare pointer, which is fine only because string literals live as
        // long as the program.
        for (const char* intent : {"connect", "join", "leave", "unknown", "PROGRESS", "marker"}) {
            service.setIntent(intent, [this, intent](const nlohmann::json& p) {
                calls.push_back({intent, p});
            });
        }
    }
    void connect() {
        service.connect(hostAndPort(), kEntry);
        // Waits for the "connect" call as well as the open state, so tests can clear or count
        // calls right after. With the intent queue on, handlers stay silent and this would run
        // into the timeout, so the queue test connects by itself.
        ASSERT_TRUE(pumpUntil([&] { return service.isConnected() && !calls.empty(); }));
    }
    std::size_t push(const nlohmann::json& message) {
        return server().push(testserver::SocketTarget(user, "/" + kEntry + "/"), "u", message);
    }
    // A message on a marked channel whose handler shows that all before it arrived.
    void roundTrip() {
        // Needs a live socket, since a subscription made without one leaves no mark. Frames on one
        // socket keep their order, so once the marker is last in calls, each earlier push was
        // either handled or dropped. The marker is then popped, leaving the calls under test.
        service.addSubscription("sync", false);
        ASSERT_EQ(push({{"i", "marker"}, {"c", "sync"}, {"p", nlohmann::json::object()}}), 1u);
        ASSERT_TRUE(pumpUntil([&] { return !calls.empty() && calls.back().first == "marker"; }));
        calls.pop_back();
    }

    SocketServiceClass service;
    std::vector<std::pair<std::string, nlohmann::json>> calls;
};

TEST_F(SocketServiceClassTest, ConnectsToTheEntryPointAndAnnouncesConnect) {
    connect();
    auto sockets = waitForOpenSockets(1);
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(sockets[0].path, "/" + kEntry + "/");
    EXPECT_EQ(sockets[0].target, "/" + kEntry + "/?transport=websocket&userId=" + user);
    EXPECT_EQ(sockets[0].protocol, "hixie-75");
    EXPECT_TRUE(sockets[0].tls);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "connect");
    // The interval must be whole seconds and at least three: 3000 passes, 3500 fails the first
    // check and 2000 the second.
    EXPECT_EQ(service.socketIO()->livenessIntervalMs() % 1000, 0);
    EXPECT_GE(service.socketIO()->livenessIntervalMs(), 3000);

    // Connected already: one socket, nothing sent.
    auto* first = service.socketIO();
    service.connect(hostAndPort(), kEntry);
    EXPECT_EQ(service.socketIO(), first);
    // Gives a stray second socket or frame time to show up before the two checks below.
    roundTrip();
    EXPECT_EQ(openSockets().size(), 1u);
    EXPECT_EQ(sentTexts(), std::vector<std::string>{"2"});
}

TEST_F(SocketServiceClassTest, AnAddressThatIsNoPlainHostAndPathIsNeverOpened) {
    struct Case {
        std::string host, entry;
    };
    // The cases cover line breaks in either part, a path or user name around the host, a parent
    // segment, a query, an empty entry, a trailing space and a foreign host. One service serves
    // all of them, so a single accepted address would also show in the socket count below.
    for (const Case& c : {Case{hostAndPort() + "/x\r\nX-Injected: 1", kEntry}, Case{hostAndPort(), kEntry + "\r\nX: 1"},
                          Case{hostAndPort() + "/other", kEntry}, Case{"someone@" + hostAndPort(), kEntry},
                          Case{hostAndPort(), "../" + kEntry}, Case{hostAndPort(), kEntry + "?x=1"},
                          Case{hostAndPort(), ""}, Case{hostAndPort() + " ", kEntry},
                          Case{"not-ours.example:443", kEntry}}) {
        service.connect(c.host, c.entry);
        EXPECT_EQ(service.socketIO(), nullptr) << c.host << " " << c.entry;
    }
    // The predicate never holds, so this runs to its limit. Unlike pumpUntil it lets the virtual
    // clock move, which gives a connect put off by a timer its chance to appear.
    engine::runtime().runUntil([] { return false; }, 200);
    EXPECT_TRUE(openSockets().empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(SocketServiceClassTest, ConnectReplacesASocketThatIsNotConnected) {
    service.connect(hostAndPort(), kEntry);
    service.connect(hostAndPort(), kEntry);  // the first is still opening
    ASSERT_TRUE(pumpUntil([&] { return service.isConnected() && !calls.empty(); }));
    roundTrip();
    EXPECT_EQ(calls.size(), 1u);  // one "connect": the first socket is gone
    // The server may list the dropped socket until it notices the close, so this waits for the
    // count to settle.
    EXPECT_TRUE(pumpUntil([&] { return openSockets().size() == 1; }));
}

TEST_F(SocketServiceClassTest, ChannelsDecideWhichMessagesReachHandlers) {
    service.addSubscription("early", true);  // no socket yet: neither sent nor marked
    EXPECT_FALSE(service.hasSubscription("early"));
    connect();
    calls.clear();

    nlohmann::json join = {{"i", "join"}, {"c", "game-1"}, {"u", 5}, {"p", {{"seat", 3}}}};
    // The result 1 means the server did send it; the message is dropped on the client, for want of
    // a mark on "game-1".
    ASSERT_EQ(push(join), 1u);
    ASSERT_EQ(push({{"i", "join"}, {"p", {{"seat", 4}}}}), 1u);  // names no channel
    roundTrip();
    EXPECT_TRUE(calls.empty());

    service.addSubscription("game-1", false);
    ASSERT_EQ(push(join), 1u);
    roundTrip();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "join");
    // The handler gets only the "p" part, without the channel or sender around it.
    EXPECT_EQ(calls[0].second, (nlohmann::json{{"seat", 3}}));
    EXPECT_EQ(sentTexts(), std::vector<std::string>{"2"});  // marking with push false sends nothing

    service.addSubscription("lobby", true);
    // The message travels as a JSON string inside a JSON array, hence the escaped quotes.
    // waitForSent compares whole frames, so the key order i, c, u, p matters too.
    std::string subscribe = R"(42["message","{\"i\":\"subscribe\",\"c\":\"lobby\",\"u\":\")" + user +
                            R"(\",\"p\":{}}"])";
    ASSERT_TRUE(waitForSent(subscribe));
    EXPECT_TRUE(service.hasSubscription("lobby"));

    service.removeSubscription("game-1");
    EXPECT_FALSE(service.hasSubscription("game-1"));
    calls.clear();
    ASSERT_EQ(push(join), 1u);
    roundTrip();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SocketServiceClassTest, PayloadTypeModeNamesTheIntentByThePayload) {
    service.setIntentHandlerMode(SocketServiceClass::INTENT_MODE_PAYLOADTYPE);
    connect();
    service.addSubscription("status", false);
    calls.clear();
    ASSERT_EQ(push({{"i", "ignored"}, {"c", "status"}, {"p", {{"type", "PROGRESS"}, {"n", 1}}}}), 1u);
    ASSERT_EQ(push({{"i", "ignored"}, {"c", "status"}, {"p", {{"n", 2}}}}), 1u);
    ASSERT_EQ(push({{"i", "ignored"}, {"c", "status"}}), 1u);  // no payload: dropped
    // roundTrip() would not work in this mode: its empty payload has no type and would arrive as
    // "unknown".
    ASSERT_EQ(push({{"c", "status"}, {"p", {{"type", "marker"}}}}), 1u);
    ASSERT_TRUE(pumpUntil([&] { return !calls.empty() && calls.back().first == "marker"; }));
    // PROGRESS, unknown and the marker; the push without a payload would have made it four.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].first, "PROGRESS");
    EXPECT_EQ(calls[1].first, "unknown");
    EXPECT_EQ(calls[1].second, (nlohmann::json{{"n", 2}}));
}

TEST_F(SocketServiceClassTest, QueuedIntentsWaitForTheOwner) {
    service.enableIntentQueue();
    service.connect(hostAndPort(), kEntry);
    // The server records a socket slightly after the client sees it open, and a push before that
    // would not reach it. The 0ms keeps the server call from blocking the pump.
    ASSERT_TRUE(pumpUntil([&] { return service.isConnected() && server().waitForSocket(user, 0ms); }));
    service.addSubscription("game-1", false);
    ASSERT_EQ(push({{"i", "join"}, {"c", "game-1"}, {"p", {{"n", 1}}}}), 1u);
    ASSERT_EQ(push({{"i", "leave"}, {"c", "game-1"}, {"p", {{"n", 2}}}}), 1u);
    // The handlers stay silent while queued; wait for the third entry.
    std::vector<SocketServiceClass::QueuedIntent> got;
    // Entries may come over several pump steps, so got collects them across calls of the
    // predicate.
    ASSERT_TRUE(pumpUntil([&] {
        while (auto next = service.getNextIntentFromQueue()) got.push_back(std::move(*next));
        return got.size() >= 3;
    }));
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].intent, "connect");
    EXPECT_EQ(got[1].intent, "join");
    EXPECT_EQ(*got[1].params, (nlohmann::json{{"n", 1}}));
    EXPECT_EQ(got[2].intent, "leave");

    // An intent raised just before the close must not be handed out after it.
    service.callIntent("join", {{"n", 3}});
    service.closeSocket();
    EXPECT_FALSE(service.getNextIntentFromQueue());
    EXPECT_FALSE(service.hasSocket());
    EXPECT_TRUE(service.hasSubscription("game-1"));  // marks stay
}

TEST_F(SocketServiceClassTest, AHandlerMayEndTheServiceSocket) {
    // The service drops its socket while still inside a callback it made for that socket, and has
    // to survive the return.
    service.setIntent("connect", [this](const nlohmann::json&) { service.disconnect(); });
    service.connect(hostAndPort(), kEntry);
    // A null socket alone would also fit a connect that was refused, so the server must have
    // counted a connection too.
    ASSERT_TRUE(pumpUntil([&] { return server().waitForConnections(user, 1, 0ms) && !service.socketIO(); }));
    EXPECT_FALSE(service.isConnected());
}

}  // namespace
