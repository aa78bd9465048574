/*
 * Drives a live socket client against a test server and checks the frames it sends, the callbacks
 * it makes and the moments it reconnects. The fixture hands the client callbacks that record what
 * arrives, in order; tests then read that record, the server's view of sent frames and the trace
 * log. Time moves only where a test advances the runtime clock, whereas network traffic moves
 * while a test pumps, so a test can let seconds pass with a connection still half open. To prove
 * that nothing happened, a test first sends a later frame through the same connection and waits
 * for it, then counts.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/socket/SocketIOClass.h"
#include "tests/src/socket/SocketTestBase.h"

using namespace std::chrono_literals;

namespace {

// A one-element event array reaches the raw callback but not the owner's event callback, so it can
// serve as a fence without adding a "message" entry.
const std::string kMarker = R"(42["marker"])";
const std::string kPing = "2";

// What a socket handed its owner, in order.
struct Seen {
    std::vector<std::string> order;  // "connected", "message", "raw", "binary"
    std::vector<nlohmann::json> messages;
    std::vector<nlohmann::json> raws;
    std::vector<std::string> binaries;
    // Counts over the whole test, across reconnects: 2 means that the first connection and one
    // replacement have both opened.
    int connected = 0;

    // The lambdas keep a pointer to this object, so it must stay in place and outlive the socket.
    // As a fixture member it does, since each test's socket is a local of the test body.
    SocketIOClass::Callbacks callbacks() {
        SocketIOClass::Callbacks c;
        c.onEvent = [this](SocketIOEventType type, const nlohmann::json& data) {
            if (type == SocketIOEventType::Connected) {
                ++connected;
                order.emplace_back("connected");
            } else {
                messages.push_back(data);
                order.emplace_back("message");
            }
        };
        c.onRaw = [this](const nlohmann::json& value) {
            raws.push_back(value);
            order.emplace_back("raw");
        };
        c.onBinary = [this](const std::string& bytes) {
            binaries.push_back(bytes);
            order.emplace_back("binary");
        };
        return c;
    }
    // Compares whole arrays, so the open record and pushed events in the same list can't pass for
    // the marker.
    bool sawMarker() const {
        for (const auto& r : raws) {
            if (r == nlohmann::json::array({"marker"})) return true;
        }
        return false;
    }
};

class SocketIOClassTest : public SocketTest {
protected:
    // Waits for the Connected event, so it suits only servers whose open packet is accepted. The
    // check is an EXPECT because ASSERT can't be used in a function that returns a value; after a
    // failure the caller still gets the socket.
    std::shared_ptr<SocketIOClass> open(bool priority = true) {
        auto socket = SocketIOClass::create(casinoUri(), {"hixie-75"}, seen.callbacks(), priority);
        EXPECT_TRUE(pumpUntil([&] { return seen.connected > 0; }));
        return socket;
    }
    // Frames on one connection arrive in order: once the marker is back, all
    // that the server sent before it has been handled.
    void roundTrip() {
        // Without this an earlier marker would end the wait at once. The order list is kept, so
        // every round trip leaves one more "raw" entry there.
        seen.raws.clear();
        ASSERT_EQ(server().sendRaw(user, kMarker), 1u);
        ASSERT_TRUE(pumpUntil([&] { return seen.sawMarker(); }));
    }
    std::size_t reconnects() const { return traced("socketio", "reconnect").size(); }

    Seen seen;
};

// Both limits are in milliseconds. The expected timeout is the interval plus the server's
// pingTimeout, as in 10000 + 5000 = 15000, and is 60000 when no usable pair came. They are
// compared only if the case connects.
struct OpenCase {
    const char* name;
    std::optional<std::string> frame;  // nullopt: the server's own open packet
    bool connects;
    std::int64_t interval;
    std::int64_t timeout;
};

class OpenPacketTest : public SocketIOClassTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenPacketTest, SetsTheSessionOrIsIgnored) {
    const auto& c = GetParam();
    // Has to precede the creation of the socket, whose connection is greeted with this packet.
    server().setOpenPacket(c.frame);
    auto socket = SocketIOClass::create(casinoUri(), {"hixie-75"}, seen.callbacks(), true);
    // Open at both ends: the server's open packet (if any) is on its way.
    ASSERT_TRUE(pumpUntil([&] { return socket->isConnected() && server().waitForSocket(user, 0ms); }));
    roundTrip();
    // The owner's command follows whatever the client sent on the open packet.
    socket->sendMessage({{"type", "info"}});
    // Frames leave in order, so once this command is seen a ping for the open packet would have
    // been recorded too, and a count of 0 below is conclusive.
    ASSERT_TRUE(waitForSent(R"(42["command",{"type":"info"}])"));

    EXPECT_EQ(seen.connected, c.connects ? 1 : 0);
    EXPECT_EQ(countSent(kPing), c.connects ? 1u : 0u);
    if (c.connects) {
        EXPECT_EQ(socket->pingInterval(), c.interval);
        EXPECT_EQ(socket->pingTimeout(), c.timeout);
        EXPECT_FALSE(socket->sid().empty());
        // The raw callback had the open record, right after the owner.
        ASSERT_GE(seen.order.size(), 2u);
        EXPECT_EQ(seen.order[0], "connected");
        EXPECT_EQ(seen.order[1], "raw");
        EXPECT_EQ(sentTexts().front(), kPing);
    } else {
        EXPECT_EQ(seen.order, std::vector<std::string>{"raw"});  // only the marker
    }
}

// One unusable value discards its partner: "fast" with 5000 gives 25000 and 60000, not 30000. Huge
// values are capped at 86400000 each before they are added, which gives 172800000 and avoids
// overflow. A packet that doesn't parse or lacks a sid opens no session.
INSTANTIATE_TEST_SUITE_P(
    Variants, OpenPacketTest,
    ::testing::Values(OpenCase{"ServerValues", std::nullopt, true, 25000, 45000},
                      OpenCase{"BothValues", R"(0{"sid":"s1","pingInterval":10000,"pingTimeout":5000})", true, 10000,
                               15000},
                      OpenCase{"IntervalOnly", R"(0{"sid":"s1","pingInterval":10000})", true, 10000, 60000},
                      OpenCase{"NoValues", R"(0{"sid":"s1"})", true, 25000, 60000},
                      OpenCase{"BadInterval", R"(0{"sid":"s1","pingInterval":"fast","pingTimeout":5000})", true,
                               25000, 60000},
                      OpenCase{"HugeValues",
                               R"(0{"sid":"s1","pingInterval":9223372036854775807,"pingTimeout":9223372036854775807})",
                               true, 86400000, 172800000},
                      OpenCase{"NotJson", R"(0{sid:)", false, 0, 0},
                      OpenCase{"NoSid", R"(0{"pingInterval":10000,"pingTimeout":5000})", false, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SocketIOClassTest, PingsOneIntervalAfterEachPong) {
    auto socket = open();
    ASSERT_TRUE(waitForSent(kPing));
    // The pong moves hbtime; the clock has not moved, so both read 0.
    roundTrip();
    EXPECT_EQ(socket->hbtime(), 0);

    engine::runtime().advance(socket->pingInterval() - 1);
    // Acts as the fence for the count below: a ping sent one millisecond early would have gone out
    // ahead of this command.
    socket->sendMessage({{"n", 1}});
    ASSERT_TRUE(waitForSent(R"(42["command",{"n":1}])"));
    EXPECT_EQ(countSent(kPing), 1u);

    engine::runtime().advance(1);
    ASSERT_TRUE(pumpUntil([&] { return countSent(kPing) == 2; }));
    roundTrip();  // its pong
    // The clock stands at 24999 + 1 ms when the pong arrives, and hbtime is in whole seconds:
    // 25000 / 1000 = 25.
    EXPECT_EQ(socket->hbtime(), socket->pingInterval() / 1000);
    EXPECT_EQ(reconnects(), 0u);
}

TEST_F(SocketIOClassTest, SilenceBeyondTheLimitReconnectsOnce) {
    // Set before the connection opens, so that not even the first ping is answered and hbtime
    // stays at its starting value.
    server().setSilent(user, true);
    auto socket = open();  // 25000 + 20000: the limit is hbtime + 48 s
    ASSERT_EQ(socket->livenessIntervalMs(), SocketIOClass::kPriorityCheckMs);

    engine::runtime().advance(48000);  // the tick at 48 s is still within the limit
    EXPECT_TRUE(socket->isConnected());
    EXPECT_EQ(reconnects(), 0u);

    // The next tick falls at 51 s, the first one past the 48 s limit.
    engine::runtime().advance(3000);
    EXPECT_EQ(reconnects(), 1u);
    EXPECT_TRUE(logged("connectionCheck client heartbeat timeout"));
    ASSERT_TRUE(pumpUntil([&] { return server().waitForConnections(user, 2, 0ms); }));
    ASSERT_TRUE(pumpUntil([&] { return seen.connected == 2; }));
    EXPECT_EQ(reconnects(), 1u);
    // The new connection is measured from its own start, so the silence before it doesn't count
    // against it.
    EXPECT_EQ(socket->hbtime(), 51);
}

TEST_F(SocketIOClassTest, ReconnectsAtMostOncePerFiveSeconds) {
    auto socket = open();
    ASSERT_EQ(server().closeSocket(user, testserver::CloseKind::Drop), 1u);
    ASSERT_TRUE(pumpUntil([&] { return !socket->isConnected(); }));

    // The I/O stays unpumped: the new connection is still opening at each tick.
    engine::runtime().advance(3000);
    EXPECT_EQ(reconnects(), 1u);
    EXPECT_TRUE(logged("connectionCheck websocket not connected: "));
    // Despite its name the value lies in the future: the reconnect ran at 3 s and the next is
    // allowed from 8 s.
    EXPECT_EQ(socket->lastReconnectTime(), 3 + 5);

    // This tick comes at 6 s, short of 8, so the attempt is refused and logged. The one at 9 s
    // goes through.
    engine::runtime().advance(3000);
    EXPECT_EQ(reconnects(), 1u);
    EXPECT_TRUE(logged("reconnecting to fast! keep 5s delay"));

    engine::runtime().advance(3000);  // 6 s after the reconnect
    EXPECT_EQ(reconnects(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return seen.connected == 2; }));
}

// A server that drops every connection: each reconnect waits twice as long
// as the one before, up to a minute, in app time; a connection that held a
// minute starts the gaps over.
TEST_F(SocketIOClassTest, ReconnectsBackOffWhileConnectionsDropAndStartOverAfterOneThatHeld) {
    // Long ping limits: a connection sits a minute unpumped without counting as silent.
    server().setOpenPacket(R"(0{"sid":"s1","pingInterval":100000,"pingTimeout":100000})");
    auto socket = open();
    // Waits until the client has noticed the loss; otherwise the steps that follow could tick over
    // a connection still believed open.
    auto drop = [&] {
        ASSERT_EQ(server().closeSocket(user, testserver::CloseKind::Drop), 1u);
        ASSERT_TRUE(pumpUntil([&] { return !socket->isConnected(); }));
    };
    // Steps of a second until the next reconnect; its gap, once the new connection is open.
    auto nextGap = [&]() -> std::int64_t {
        const std::size_t before = reconnects();
        // The bound of 120 steps exceeds the longest gap of 60 s, so a reconnect that never comes
        // fails the test rather than hanging it.
        for (int s = 0; s < 120 && reconnects() == before; ++s) engine::runtime().advance(1000);
        EXPECT_EQ(reconnects(), before + 1);
        // The first open isn't a reconnect, hence the 2: with none before, this reconnect brings
        // the count of Connected events to 2.
        EXPECT_TRUE(pumpUntil([&] { return seen.connected == static_cast<int>(before) + 2; }));
        // What is left until the next permitted reconnect. It equals the full gap because pumping
        // for the new connection doesn't advance the clock.
        return socket->lastReconnectTime() - socketClockSeconds();
    };
    std::vector<std::int64_t> gaps;
    for (int i = 0; i < 7; ++i) {
        drop();
        gaps.push_back(nextGap());
    }
    // Each gap doubles from 5; after 40 the next would be 80, which the one-minute cap turns into
    // 60.
    EXPECT_EQ(gaps, (std::vector<std::int64_t>{5, 10, 20, 40, 60, 60, 60}));
    const double lastAt = engine::runtime().getTimer();

    // Lets the seventh replacement stay open long enough to count as held, which resets the gap to
    // 5 instead of another 60.
    engine::runtime().advance(SocketIOClass::kHeldConnectionSeconds * 1000);
    EXPECT_EQ(reconnects(), 7u);
    drop();
    EXPECT_EQ(nextGap(), 5);
    // The first reconnect after it came at the next liveness tick.
    EXPECT_LE(engine::runtime().getTimer() - lastAt, SocketIOClass::kHeldConnectionSeconds * 1000 + 3000);
    // This connection is dropped without having held, so doubling resumes from 5 to 10.
    drop();
    EXPECT_EQ(nextGap(), 10);
}

struct ClosePacketCase {
    const char* name;
    const char* frame;
    bool closes;
};

class ClosePacketTest : public SocketIOClassTest, public ::testing::WithParamInterface<ClosePacketCase> {};

TEST_P(ClosePacketTest, ClosesTheConnectionForTheNextCheck) {
    auto socket = open();
    ASSERT_EQ(server().sendRaw(user, GetParam().frame), 1u);
    if (GetParam().closes) {
        ASSERT_TRUE(pumpUntil([&] { return !socket->isConnected(); }));
        // One liveness tick: the close packet itself only ends the connection, and the periodic
        // check opens the next.
        engine::runtime().advance(3000);
        EXPECT_EQ(reconnects(), 1u);
        ASSERT_TRUE(pumpUntil([&] { return seen.connected == 2; }));
    } else {
        roundTrip();
        EXPECT_TRUE(socket->isConnected());
        // The entries are the open event, its raw record and the marker, so the frame under test
        // reached no callback.
        EXPECT_EQ(seen.order, (std::vector<std::string>{"connected", "raw", "raw"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Packets, ClosePacketTest,
                         ::testing::Values(ClosePacketCase{"EngineClose", "1", true},
                                           ClosePacketCase{"Disconnect", "41", true},
                                           ClosePacketCase{"Connect", "40", false},
                                           ClosePacketCase{"UnknownType", "49", false},
                                           ClosePacketCase{"ServerPing", "2", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SocketIOClassTest, PushedEventsReachOwnerAndRawCallback) {
    auto socket = open();
    // Drops the entries left by opening, so the expected lists start with the first push.
    seen.order.clear();
    seen.raws.clear();
    ASSERT_EQ(server().push(user, "u", {{"type", "levelUp"}, {"payload", {{"level", 7}}}}), 1u);
    ASSERT_EQ(server().pushText(user, "x", R"({"type":"ignored"})"), 1u);
    ASSERT_EQ(server().pushText(user, "b", "not json"), 1u);
    ASSERT_EQ(server().sendRaw(user, R"(42{"not":"an array"})"), 1u);
    ASSERT_EQ(server().sendRaw(user, kMarker), 1u);
    // Waits by hand because roundTrip() would clear the raw values that are checked below.
    ASSERT_TRUE(pumpUntil([&] { return seen.sawMarker(); }));

    // "u" gives message and raw, "x" raw alone, "b" message and raw, the object in place of an
    // array nothing, and the marker raw.
    EXPECT_EQ(seen.order, (std::vector<std::string>{"message", "raw", "raw", "message", "raw", "raw"}));
    ASSERT_EQ(seen.messages.size(), 2u);
    EXPECT_EQ(seen.messages[0], (nlohmann::json{{"type", "levelUp"}, {"payload", {{"level", 7}}}}));
    EXPECT_TRUE(seen.messages[1].is_null());  // "b" whose text does not decode
    ASSERT_EQ(seen.raws.size(), 4u);
    EXPECT_EQ(seen.raws[0][0], "u");
    EXPECT_TRUE(seen.raws[0][1].is_string());  // the array as it came, decoded once
    EXPECT_EQ(seen.raws[1], (nlohmann::json{"x", R"({"type":"ignored"})"}));
    auto events = traced("socketio", "event");
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "u");
    EXPECT_EQ(events[0]["type"], "levelUp");
    EXPECT_EQ(events[1]["name"], "x");
    EXPECT_FALSE(events[1].contains("type"));
}

TEST_F(SocketIOClassTest, BinaryFramesPassUnchanged) {
    auto socket = open();
    // The explicit length is needed: the first byte is zero, and without it the string would be
    // empty.
    std::string bytes("\x00\x01\x7f\xfe\xff", 5);
    ASSERT_EQ(server().sendBinary(user, bytes), 1u);
    ASSERT_TRUE(pumpUntil([&] { return !seen.binaries.empty(); }));
    EXPECT_EQ(seen.binaries, std::vector<std::string>{bytes});
    EXPECT_TRUE(seen.messages.empty());
}

TEST_F(SocketIOClassTest, FramesAsSpelledAndNothingSentWhileOpening) {
    // Created without open(), so that the next two calls run before the connection is up.
    auto socket = SocketIOClass::create(casinoUri(), {"hixie-75"}, seen.callbacks(), true);
    socket->subscribe("early");
    socket->sendMessage({{"type", "early"}});
    ASSERT_TRUE(pumpUntil([&] { return seen.connected > 0; }));

    socket->subscribe("lobby");
    socket->sendIntent("chat", "game-1", {{"text", "hi \"you\""}});
    socket->sendMessage({{"type", "info"}});
    ASSERT_TRUE(waitForSent(R"(42["command",{"type":"info"}])"));
    auto texts = sentTexts();
    // The ping, the two intents and the last command. The two early calls are missing, so they
    // were dropped rather than queued for later.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], kPing);
    // The second array element is itself JSON text, so its quotes are escaped once. Quotes inside
    // a payload value, as in the next frame, are escaped twice.
    EXPECT_EQ(texts[1], R"(42["message","{\"i\":\"subscribe\",\"c\":\"lobby\",\"u\":\")" + user +
                            R"(\",\"p\":{}}"])");
    EXPECT_EQ(texts[2], R"(42["message","{\"i\":\"chat\",\"c\":\"game-1\",\"u\":\")" + user +
                            R"(\",\"p\":{\"text\":\"hi \\\"you\\\"\"}}"])");
}

TEST_F(SocketIOClassTest, CloseIsFinal) {
    auto socket = open(false);
    // A socket without priority may check at any interval in this range, unlike the fixed one of a
    // priority socket.
    EXPECT_GE(socket->livenessIntervalMs(), 3000);
    EXPECT_LE(socket->livenessIntervalMs(), 10000);
    socket->close();
    EXPECT_TRUE(socket->isShutDown());
    // Only the connection's closing handshake keeps a timer (its time-out), until the server answers.
    EXPECT_TRUE(engine::runtime().runUntil([] { return engine::runtime().timerCount() == 0; }, 5000));

    // After close() an explicit reconnect must do nothing, and neither may two minutes of ticks or
    // isConnected(true) below start one.
    socket->reconnect();
    EXPECT_FALSE(socket->hasConnection());
    engine::runtime().advance(120000);
    EXPECT_EQ(reconnects(), 0u);
    EXPECT_FALSE(socket->isConnected(true));
    EXPECT_EQ(reconnects(), 0u);
    EXPECT_EQ(traced("socketio", "closed").size(), 1u);
}

TEST_F(SocketIOClassTest, DroppingTheSocketInsideItsCallbackIsSafe) {
    std::shared_ptr<SocketIOClass> socket;
    SocketIOClass::Callbacks callbacks;
    int calls = 0;
    callbacks.onEvent = [&](SocketIOEventType, const nlohmann::json&) {
        ++calls;
        // Releases the test's only reference while the socket is still inside its own callback, so
        // the socket has to keep itself alive until the packet is handled.
        socket.reset();
    };
    callbacks.onRaw = [&](const nlohmann::json&) { ++calls; };
    socket = SocketIOClass::create(casinoUri(), {"hixie-75"}, std::move(callbacks), true);
    ASSERT_TRUE(pumpUntil([&] { return socket == nullptr; }));
    EXPECT_EQ(calls, 2);  // the raw callback of the same open packet still runs
    // Long enough for many liveness ticks: a timer that outlived the socket would show up here as
    // a reconnect.
    engine::runtime().advance(60000);
    EXPECT_EQ(reconnects(), 0u);
}

}  // namespace

TEST_F(SocketIOClassTest, SendMessageAnswersWhetherTheCommandWentOut) {
    auto socket = open();
    EXPECT_TRUE(socket->sendMessage({{"type", "info"}}));
    // Ties the returned true to a frame that really reached the server.
    ASSERT_TRUE(waitForSent(R"(42["command",{"type":"info"}])"));
    socket->close();
    EXPECT_FALSE(socket->sendMessage({{"type", "collect"}}));
}
