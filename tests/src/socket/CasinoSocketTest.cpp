/*
 * Runs the casino socket against a local push server and checks when a connection is tried, which
 * address it gets and where incoming messages go. start() opens the socket and pumps until the
 * handshake is done, so a test can push through server() straight after it. Listeners and rows
 * made by listen() and row() append to one list, seen, and the routing tests compare its order as
 * well as its content. The address builder needs no connection and is checked by a table of hosts,
 * ports and user ids.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "tests/src/socket/SocketTestBase.h"

using namespace std::chrono_literals;

namespace {

nlohmann::json casinoConfig(const nlohmann::json& host, const nlohmann::json& port) {
    return {{"casinosocket", {{"host", host}, {"port", port}}}};
}

class CasinoSocketTest : public SocketTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        // A start is skipped while no configuration is held, as the first test shows, so the
        // fixture stores a minimal one before any test begins.
        dataManager->setConfig({{"config", {{"revision", 1}}}});
    }
    void start(const nlohmann::json& configs) {
        casinoSocket->startWebSocketService(configs);
        auto socket = casinoSocket->getSocketIO();
        ASSERT_TRUE(socket);
        // The connected flag alone is not enough: the session id must have arrived too before a
        // test goes on.
        ASSERT_TRUE(pumpUntil([&] { return socket->isConnected() && !socket->sid().empty(); }));
        ASSERT_TRUE(waitForSent("2"));
    }
    nlohmann::json ownConfig() const { return casinoConfig("127.0.0.1", server().port()); }

    std::vector<std::string> seen;  // "raw:<key>:<type>", "row:<name>:<type>"
    // The handler keeps its own copy of name because the row outlives this call. Without a when
    // argument the row has no condition beyond its target and types.
    PushRow row(std::string name, PushRow::Target target, std::vector<std::string> types,
                std::function<bool(const nlohmann::json&)> when = {}) {
        PushRow r;
        r.name = name;
        r.target = target;
        r.types = std::move(types);
        r.when = std::move(when);
        r.handle = [this, name](const nlohmann::json& m) { seen.push_back("row:" + name + ":" + m.value("type", "")); };
        return r;
    }
    void listen(const std::string& key) {
        casinoSocket->addWebSocketListener(key, [this, key](const nlohmann::json& m) {
            seen.push_back("raw:" + key + ":" + m.value("type", ""));
        });
    }
};

TEST_F(CasinoSocketTest, SkippedWhileLoggedOutOrWithoutConfiguration) {
    casinoSocket->neighbours().isLoggedOut = [] { return true; };
    casinoSocket->startWebSocketService(ownConfig());
    EXPECT_FALSE(casinoSocket->getSocketIO());
    EXPECT_TRUE(logged("Not logged websocket connection skip"));

    casinoSocket->neighbours().isLoggedOut = [] { return false; };
    dataManager->setConfig(nlohmann::json::object());  // no configuration
    // The same line is expected a second time, so the first one is removed, or the check below
    // would pass on the old entry.
    logLines.clear();
    casinoSocket->startWebSocketService(ownConfig());
    EXPECT_FALSE(casinoSocket->getSocketIO());
    EXPECT_TRUE(logged("Not logged websocket connection skip"));
    EXPECT_FALSE(casinoSocket->lastVuzidiSocketHost());
}

TEST_F(CasinoSocketTest, TheStoredConfigurationWinsAndThePriorityFlagIsSet) {
    // The argument given to start() names a host under the reserved .invalid domain, which cannot
    // resolve. That the start succeeds at all shows that the stored session entry was used.
    dataManager->setSessionField("socketConfigs", ownConfig());
    start(casinoConfig("elsewhere.invalid", 1));
    auto sockets = waitForOpenSockets(1);
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(sockets[0].target, "/socket.io/?EIO=4&transport=websocket&userId=" + user);
    EXPECT_EQ(sockets[0].protocol, "hixie-75");
    EXPECT_TRUE(sockets[0].tls);
    EXPECT_EQ(casinoSocket->getSocketIO()->uri(), casinoUri());
    EXPECT_EQ(casinoSocket->getSocketIO()->livenessIntervalMs(), 3000);
    EXPECT_EQ(casinoSocket->lastVuzidiSocketHost(), "127.0.0.1");
}

TEST_F(CasinoSocketTest, ASecondStartClosesTheFirstSocketAndCloseKeepsTheInstance) {
    start(ownConfig());
    // Kept so that the replaced socket can still be asked for its state after the second start.
    auto first = casinoSocket->getSocketIO();
    start(ownConfig());
    EXPECT_TRUE(first->isShutDown());
    EXPECT_NE(casinoSocket->getSocketIO(), first);

    // Closing shuts the socket down but does not drop it: getSocketIO() still returns an instance,
    // now shut down. The server learns of it only while the test pumps.
    casinoSocket->closeWebSocketService();
    EXPECT_TRUE(casinoSocket->getSocketIO()->isShutDown());
    EXPECT_TRUE(pumpUntil([&] { return openSockets().empty(); }));
}

struct UriCase {
    // Host, port and user id are json values, so a case can also pass a wrong type or null.
    const char* name;
    nlohmann::json host;
    nlohmann::json port;
    nlohmann::json userId;
    const char* uri;  // "" when refused
};

class CasinoUriTest : public ::testing::TestWithParam<UriCase> {};

TEST_P(CasinoUriTest, BuildsOnlyFromAHostAndAPort) {
    const auto& c = GetParam();
    EXPECT_EQ(CasinoSocket::socketUri(c.host, c.port, c.userId), c.uri);
}

// A port is taken as a number or as digits in text, while 0, 70000 and "44x" are refused. A host
// that already holds a path or a port is refused because it would change the address around it.
// The user id is escaped, so "a&b=c d" becomes a%26b%3Dc%20d and cannot add a query field.
INSTANTIATE_TEST_SUITE_P(
    Table, CasinoUriTest,
    ::testing::Values(
        UriCase{"NumberPort", "push.example.net", 8443, "u1",
                "wss://push.example.net:8443/socket.io/?EIO=4&transport=websocket&userId=u1"},
        UriCase{"TextPort", "10.0.0.2", "443", 1234, "wss://10.0.0.2:443/socket.io/?EIO=4&transport=websocket&userId=1234"},
        UriCase{"Ipv6", "[::1]", 443, "u1", "wss://[::1]:443/socket.io/?EIO=4&transport=websocket&userId=u1"},
        UriCase{"UserIdEncoded", "h", 1, "a&b=c d", "wss://h:1/socket.io/?EIO=4&transport=websocket&userId=a%26b%3Dc%20d"},
        UriCase{"NoUser", "h", 1, nullptr, "wss://h:1/socket.io/?EIO=4&transport=websocket&userId="},
        UriCase{"HostWithPath", "evil.example/x?y=", 443, "u1", ""},
        UriCase{"HostWithPort", "h:99", 443, "u1", ""},
        UriCase{"EmptyHost", "", 443, "u1", ""},
        UriCase{"HostNotText", 7, 443, "u1", ""},
        UriCase{"PortZero", "h", 0, "u1", ""},
        UriCase{"PortTooBig", "h", 70000, "u1", ""},
        UriCase{"PortText", "h", "44x", "u1", ""},
        UriCase{"NoPort", "h", nullptr, "u1", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CasinoSocketTest, RawListenersFirstThenTheFirstMatchingRow) {
    // The order of the rows decides. fortune stands before user-payload, which takes the same
    // target and type, and calendar stands before broadcast, which lists no types and so takes any
    // of them.
    casinoSocket->setPushRows({
        row("fortune", PushRow::Target::User, {"payload"},
            [](const nlohmann::json& m) { return m["payload"].contains("fortune"); }),
        row("calendar", PushRow::Target::Any, {"daily-bonus-calendar"}),
        row("broadcast", PushRow::Target::Broadcast, {}),
        row("user-payload", PushRow::Target::User, {"payload"}),
    });
    listen("bingo");
    listen("theBall");
    listen("bingo");  // replaces the first
    start(ownConfig());

    auto push = [&](const std::string& target, const std::string& type, const nlohmann::json& payload) {
        ASSERT_EQ(server().push(user, "u", {{"target", target}, {"type", type}, {"payload", payload}}), 1u);
    };
    push("user", "payload", {{"fortune", 1}});
    push("user", "payload", {{"round", 1}});
    push("broadcast", "daily-bonus-calendar", nlohmann::json::object());
    push("broadcast", "payload", {{"fortune", 1}});
    push("someone", "payload", nlohmann::json::object());  // only rows without a target condition
    push("user", "mystery", nlohmann::json::object());
    ASSERT_EQ(server().pushText(user, "u", "[1,2]"), 1u);   // not a record
    ASSERT_EQ(server().pushText(user, "x", R"({"type":"notU"})"), 1u);  // not a push event
    push("user", "end", nlohmann::json::object());
    // No row takes "end", so its last raw line closes the list and shows that the earlier messages
    // were handled. back() on an empty vector is undefined, hence the check before it.
    ASSERT_TRUE(pumpUntil([&] { return !seen.empty() && seen.back() == "raw:theBall:end"; }));

    // Seven of the nine pushes leave lines: four reach a row and give three lines, three stop at
    // the raw listeners and give two, 18 in all.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "raw:bingo:payload", "raw:theBall:payload", "row:fortune:payload",
                        "raw:bingo:payload", "raw:theBall:payload", "row:user-payload:payload",
                        "raw:bingo:daily-bonus-calendar", "raw:theBall:daily-bonus-calendar",
                        "row:calendar:daily-bonus-calendar",
                        "raw:bingo:payload", "raw:theBall:payload", "row:broadcast:payload",
                        "raw:bingo:payload", "raw:theBall:payload",
                        "raw:bingo:mystery", "raw:theBall:mystery",
                        "raw:bingo:end", "raw:theBall:end",
                    }));
    EXPECT_TRUE(logged("Socket ERROR - not an object [1,2]"));
}

// During the first message "a" removes "b" and replaces itself. "b" is then not called, and the
// new "a" has to wait for the next message. The Connected event between the two reaches no
// listener, so seen ends as a, a2.
TEST_F(CasinoSocketTest, ListenersComeAndGoDuringAMessage) {
    casinoSocket->addWebSocketListener("a", [this](const nlohmann::json&) {
        seen.emplace_back("a");
        casinoSocket->removeWebSocketListener("b");
        casinoSocket->addWebSocketListener("a", [this](const nlohmann::json&) { seen.emplace_back("a2"); });
    });
    listen("b");
    casinoSocket->dispatch(SocketIOEventType::Message, {{"type", "t"}});
    casinoSocket->dispatch(SocketIOEventType::Connected, nullptr);
    casinoSocket->dispatch(SocketIOEventType::Message, {{"type", "t"}});
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a2"}));
}

}  // namespace
