#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "engine/net/NetSettings.h"
#include "engine/net/WebSocket.h"
#include "tests/engine/net/HostilePeer.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/LoopbackTest.h"
#include "tests/support/AppTest.h"

using namespace engine::net;
using namespace std::chrono_literals;
using Kind = SocketEvent::Kind;

namespace {

struct Recorder {
    std::vector<SocketEvent> events;
    WebSocket::Listener listener() {
        return [this](const SocketEvent& e) { events.push_back(e); };
    }
    bool has(Kind kind) const {
        for (const auto& e : events) {
            if (e.kind == kind) return true;
        }
        return false;
    }
    std::vector<SocketEvent> messages() const {
        std::vector<SocketEvent> out;
        for (const auto& e : events) {
            if (e.kind == Kind::Message) out.push_back(e);
        }
        return out;
    }
};

class WebSocketTest : public LoopbackTest {
protected:
    static std::string socketUri(const std::string& user, bool tls = true) {
        std::string base = tls ? "wss://127.0.0.1:" + std::to_string(server().port())
                               : "ws://127.0.0.1:" + std::to_string(server().plainPort());
        return base + "/socket.io/?EIO=4&transport=websocket&userId=" + user;
    }

    static bool runUntil(const std::function<bool()>& done) { return engine::runtime().runUntil(done, 10000); }

    // Opens a socket and waits for the server's open packet.
    std::unique_ptr<WebSocket> openSocket(const std::string& user, Recorder& rec, bool tls = true) {
        auto ws = std::make_unique<WebSocket>(socketUri(user, tls), std::vector<std::string>{"hixie-75"},
                                              rec.listener());
        EXPECT_EQ(ws->state(), SocketState::Connecting);
        EXPECT_TRUE(rec.events.empty());
        EXPECT_TRUE(runUntil([&] { return !rec.messages().empty(); }));
        return ws;
    }
};

TEST_F(WebSocketTest, FramesGoBothWays) {
    Recorder rec;
    auto ws = openSocket("u1", rec);
    ASSERT_EQ(ws->state(), SocketState::Open);
    EXPECT_FALSE(WebSocket::anyConnecting());  // an open idle socket is not pending
    EXPECT_EQ(ws->protocol(), "hixie-75");
    ASSERT_EQ(rec.events.front().kind, Kind::Open);
    EXPECT_EQ(rec.messages().at(0).data.substr(0, 1), "0");  // the open packet
    auto sockets = server().sockets();
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(sockets[0].protocol, "hixie-75");
    EXPECT_TRUE(sockets[0].tls);

    std::string bytes("\x00\x01\xfe\xff", 4);
    EXPECT_TRUE(ws->sendText("42[\"command\",{}]"));
    EXPECT_TRUE(ws->sendBinary(bytes));
    auto text = server().waitForSocketFrame([](const auto& f) { return !f.binary; }, 0ms);
    ASSERT_TRUE(runUntil([&] {
        return server().waitForSocketFrame([&](const auto& f) { return f.binary && f.data == bytes; }, 0ms)
            .has_value();
    }));
    text = server().waitForSocketFrame([](const auto& f) { return !f.binary; }, 0ms);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->data, "42[\"command\",{}]");

    EXPECT_EQ(server().sendRaw("u1", "42[\"u\",\"{}\"]"), 1u);
    EXPECT_EQ(server().sendBinary("u1", bytes), 1u);
    ASSERT_TRUE(runUntil([&] { return rec.messages().size() >= 3; }));
    EXPECT_EQ(rec.messages()[1].data, "42[\"u\",\"{}\"]");
    EXPECT_FALSE(rec.messages()[1].binary);
    EXPECT_EQ(rec.messages()[2].data, bytes);
    EXPECT_TRUE(rec.messages()[2].binary);
}

TEST_F(WebSocketTest, AFrameAwaitingItsAnswerHoldsVirtualTimeUntilItComes) {
    Recorder rec;
    auto ws = openSocket("pinger", rec);
    bool later = false;
    engine::runtime().performWithDelay(60000, [&](const engine::TimerEvent&) { later = true; });
    EXPECT_FALSE(engine::runtime().ioPending());
    ASSERT_TRUE(ws->sendTextAwaitingAnswer("2"));
    EXPECT_TRUE(engine::runtime().ioPending());
    // Without the hold the loop would jump to the timer before the pong is read.
    ASSERT_TRUE(runUntil([&] { return rec.messages().size() == 2; }));
    EXPECT_EQ(rec.messages()[1].data, "3");
    EXPECT_FALSE(later);
    EXPECT_FALSE(engine::runtime().ioPending());
}

TEST_F(WebSocketTest, PlainSocketsWorkToo) {
    Recorder rec;
    auto ws = openSocket("plain", rec, false);
    EXPECT_EQ(ws->state(), SocketState::Open);
    EXPECT_FALSE(server().sockets().at(0).tls);
}

struct ServerCloseCase {
    const char* name;
    testserver::CloseKind how;
    bool error;
    int code;
};

class WebSocketServerCloseTest : public WebSocketTest, public ::testing::WithParamInterface<ServerCloseCase> {};

TEST_P(WebSocketServerCloseTest, EndsTheConnection) {
    Recorder rec;
    auto ws = openSocket("u2", rec);
    EXPECT_EQ(server().closeSocket("u2", GetParam().how), 1u);
    ASSERT_TRUE(runUntil([&] { return rec.has(Kind::Close); }));
    EXPECT_EQ(ws->state(), SocketState::Closed);
    EXPECT_EQ(rec.has(Kind::Error), GetParam().error);
    EXPECT_EQ(rec.events.back().kind, Kind::Close);
    EXPECT_EQ(rec.events.back().closeCode, GetParam().code);
    EXPECT_FALSE(ws->sendText("2"));
}

INSTANTIATE_TEST_SUITE_P(WebSocket, WebSocketServerCloseTest,
                         ::testing::Values(ServerCloseCase{"CloseFrame", testserver::CloseKind::WebSocket, false, 1000},
                                           ServerCloseCase{"Dropped", testserver::CloseKind::Drop, true, 1006}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WebSocketTest, ClientCloseRunsTheClosingHandshake) {
    Recorder rec;
    auto ws = openSocket("u3", rec);
    ws->close(1000, "bye");
    EXPECT_EQ(ws->state(), SocketState::Closing);
    EXPECT_FALSE(rec.has(Kind::Close));
    ASSERT_TRUE(runUntil([&] { return rec.has(Kind::Close); }));
    EXPECT_FALSE(rec.has(Kind::Error));
    EXPECT_EQ(ws->state(), SocketState::Closed);
    EXPECT_EQ(rec.events.back().closeCode, 1000);
    EXPECT_TRUE(runUntil([&] { return server().sockets().empty(); }));
}

TEST_F(WebSocketTest, ConnectionsThatCannotOpenReportAnErrorThenClose) {
    (void)setExtraCaFile({});
    std::vector<std::string> uris = {socketUri("untrusted"), "ws://127.0.0.1:1/", "http://127.0.0.1/"};
    for (const auto& uri : uris) {
        Recorder rec;
        WebSocket ws(uri, {"hixie-75"}, rec.listener());
        EXPECT_TRUE(rec.events.empty()) << uri;
        ASSERT_TRUE(runUntil([&] { return rec.has(Kind::Close); })) << uri;
        ASSERT_EQ(rec.events.size(), 2u) << uri;
        EXPECT_EQ(rec.events[0].kind, Kind::Error) << uri;
        EXPECT_FALSE(rec.events[0].reason.empty()) << uri;
        EXPECT_EQ(ws.state(), SocketState::Closed);
    }
    EXPECT_TRUE(server().sockets().empty());
}

TEST_F(WebSocketTest, SeveralConnectionsAtOnce) {
    Recorder a, b;
    auto first = openSocket("alice", a);
    auto second = openSocket("bob", b);
    EXPECT_EQ(server().sockets().size(), 2u);
    server().sendRaw("bob", "only bob");
    ASSERT_TRUE(runUntil([&] { return b.messages().size() == 2; }));
    engine::runtime().advance(100);
    EXPECT_EQ(a.messages().size(), 1u);
    EXPECT_EQ(b.messages().back().data, "only bob");
}

TEST_F(WebSocketTest, DestroyedOrResetSocketsCallNothingBack) {
    auto calls = std::make_shared<int>(0);
    auto counting = [calls](const SocketEvent&) { ++*calls; };
    {
        // Destroyed while open: the server sees it close.
        Recorder rec;
        auto ws = openSocket("gone", rec);
        ws = std::make_unique<WebSocket>(socketUri("gone2"), std::vector<std::string>{}, counting);
        ASSERT_TRUE(runUntil([&] { return *calls > 0; }));  // gone2 opened
        *calls = 0;
        ws.reset();
        ASSERT_TRUE(runUntil([&] { return server().sockets().empty(); }));
    }
    {
        // Destroyed while connecting.
        auto ws = std::make_unique<WebSocket>(socketUri("early"), std::vector<std::string>{}, counting);
        EXPECT_TRUE(WebSocket::anyConnecting());
        ws.reset();
    }
    // Open when the app is reset.
    auto kept = std::make_unique<WebSocket>(socketUri("reset"), std::vector<std::string>{}, counting);
    ASSERT_TRUE(runUntil([&] { return *calls > 0; }));
    *calls = 0;
    engine::resetApp();
    EXPECT_EQ(kept->state(), SocketState::Closed);
    engine::runtime().runUntil([] { return false; }, 300);
    EXPECT_TRUE(runUntil([&] { return server().sockets().empty(); }));
    EXPECT_EQ(*calls, 0);
    EXPECT_FALSE(WebSocket::anyConnecting());
}

TEST_F(WebSocketTest, AListenerMayDestroyItsSocket) {
    std::unique_ptr<WebSocket> ws;
    int closes = 0;
    ws = std::make_unique<WebSocket>(socketUri("self"), std::vector<std::string>{"hixie-75"},
                                     [&](const SocketEvent& e) {
                                         if (e.kind == Kind::Message) ws.reset();
                                         if (e.kind == Kind::Close) ++closes;
                                     });
    ASSERT_TRUE(runUntil([&] { return ws == nullptr; }));
    engine::runtime().runUntil([] { return false; }, 200);
    EXPECT_EQ(closes, 0);
}

// --- Hostile and broken peers -------------------------------------------------

std::string peerUri(const HostilePeer& peer, const std::string& target = "/") {
    return "ws://127.0.0.1:" + std::to_string(peer.port()) + target;
}

// A peer that accepts the upgrade, then runs `then`.
HostilePeer::Script upgradeThen(std::function<void(HostilePeer::Connection&)> then) {
    return [then](HostilePeer::Connection& c) {
        c.acceptUpgrade(c.readHead());
        if (then) then(c);
    };
}

TEST_F(WebSocketTest, AnUnansweredUpgradeTimesOut) {
    HostilePeer peer([](HostilePeer::Connection& c) { (void)c.readHead(); });
    Recorder rec;
    const double start = engine::runtime().getTimer();
    WebSocket ws(peerUri(peer), {}, rec.listener());
    ASSERT_TRUE(runUntil([&] { return peer.finished(); }));  // the upgrade request is in
    engine::runtime().advance(static_cast<std::int64_t>(start + 9999 - engine::runtime().getTimer()));
    EXPECT_EQ(ws.state(), SocketState::Connecting);
    engine::runtime().advance(2);
    EXPECT_EQ(ws.state(), SocketState::Closed);
    ASSERT_EQ(rec.events.size(), 2u);
    EXPECT_EQ(rec.events[0].kind, Kind::Error);
    EXPECT_NE(rec.events[0].reason.find("10000 ms"), std::string::npos) << rec.events[0].reason;
    EXPECT_EQ(rec.events[1].kind, Kind::Close);
    EXPECT_EQ(rec.events[1].closeCode, 1006);
    EXPECT_TRUE(runUntil([&] { return peer.clientLeft(); }));

    // The caller's own limit.
    HostilePeer slow([](HostilePeer::Connection& c) { (void)c.readHead(); });
    Recorder own;
    WebSocket quick(peerUri(slow), {}, own.listener(), SocketTimeouts{500, 5000});
    engine::runtime().advance(501);
    EXPECT_EQ(quick.state(), SocketState::Closed);
    EXPECT_TRUE(own.has(Kind::Close));
}

TEST_F(WebSocketTest, AnIgnoredCloseEndsAfterItsTimeOut) {
    HostilePeer peer(upgradeThen({}));  // then reads and ignores everything
    Recorder rec;
    WebSocket ws(peerUri(peer), {}, rec.listener());
    ASSERT_TRUE(runUntil([&] { return ws.state() == SocketState::Open; }));
    ws.close(1000, "bye");
    engine::runtime().advance(4999);
    EXPECT_EQ(ws.state(), SocketState::Closing);
    engine::runtime().advance(2);
    EXPECT_EQ(ws.state(), SocketState::Closed);
    ASSERT_EQ(rec.events.size(), 2u);  // open, close: once
    EXPECT_EQ(rec.events[1].kind, Kind::Close);
    EXPECT_EQ(rec.events[1].closeCode, 1006);
    EXPECT_TRUE(runUntil([&] { return peer.clientLeft(); }));
    engine::runtime().advance(10000);
    EXPECT_EQ(rec.events.size(), 2u);
}

TEST_F(WebSocketTest, ADestroyedSocketLetsGoOfAPeerThatIgnoresTheClose) {
    HostilePeer peer(upgradeThen({}));
    Recorder rec;
    auto ws = std::make_unique<WebSocket>(peerUri(peer), std::vector<std::string>{}, rec.listener());
    ASSERT_TRUE(runUntil([&] { return ws->state() == SocketState::Open; }));
    ws.reset();
    engine::runtime().advance(5001);
    EXPECT_TRUE(runUntil([&] { return peer.clientLeft(); }));
    EXPECT_EQ(rec.events.size(), 1u);  // only the open
}

struct BadFrame {
    const char* name;
    std::string bytes;
    int closeCode;
};

std::string absurdLength() {
    std::string frame = "\x82\x7f";
    frame += std::string("\x7f\xff\xff\xff\xff\xff\xff\xff", 8);
    return frame;
}

class WebSocketBadFrameTest : public WebSocketTest, public ::testing::WithParamInterface<BadFrame> {};

TEST_P(WebSocketBadFrameTest, EndsTheConnectionWithItsReason) {
    std::string bytes = GetParam().bytes;
    HostilePeer peer(upgradeThen([bytes](HostilePeer::Connection& c) { c.write(bytes); }));
    Recorder rec;
    WebSocket ws(peerUri(peer), {}, rec.listener());
    ASSERT_TRUE(runUntil([&] { return rec.has(Kind::Close); }));
    ASSERT_EQ(rec.events.size(), 3u);
    EXPECT_EQ(rec.events[0].kind, Kind::Open);
    EXPECT_EQ(rec.events[1].kind, Kind::Error);
    EXPECT_NE(rec.events[1].reason.find("protocol fault: The WebSocket"), std::string::npos) << rec.events[1].reason;
    EXPECT_EQ(rec.events[2].closeCode, GetParam().closeCode);
    EXPECT_EQ(ws.state(), SocketState::Closed);
    EXPECT_TRUE(runUntil([&] { return peer.clientLeft(); }));
}

INSTANTIATE_TEST_SUITE_P(
    WebSocket, WebSocketBadFrameTest,
    ::testing::Values(BadFrame{"ReservedBits", serverFrame(0xC1, "hi"), 1002},
                      BadFrame{"ReservedOpcode", serverFrame(0x83, "hi"), 1002},
                      BadFrame{"InvalidUtf8", serverFrame(0x81, "\xff\xfe"), 1007},
                      BadFrame{"MaskedFrame", serverFrame(0x81, "hi", true), 1002},
                      BadFrame{"AbsurdLength", absurdLength(), 1009},
                      BadFrame{"OrphanContinuation", serverFrame(0x80, "x"), 1002},
                      BadFrame{"OversizedControl", serverFrame(0x89, std::string(126, 'p')), 1002},
                      BadFrame{"FragmentedControl", serverFrame(0x09, "p"), 1002}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WebSocketTest, ControlCharactersInTheAddressNeverReachThePeer) {
    HostilePeer peer([](HostilePeer::Connection& c) { (void)c.readHead(); });
    for (const std::string& target : {std::string("/x\r\nX-Injected: 1"), std::string("/x y"), std::string("/\x7f")}) {
        Recorder rec;
        WebSocket ws(peerUri(peer, target), {}, rec.listener());
        ASSERT_TRUE(runUntil([&] { return rec.has(Kind::Close); }));
        EXPECT_EQ(rec.events.front().kind, Kind::Error);
    }
    engine::runtime().runUntil([] { return false; }, 100);
    EXPECT_FALSE(peer.finished());  // nobody connected
}

}  // namespace
