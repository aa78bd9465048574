// The push socket: the open packet, pong for the client's ping, events, raw and binary frames,
// closing on request, silence, and channel sockets on other paths.
#include <fmt/format.h>

#include "server_fixture.h"
#include "ws_client.h"

namespace testserver::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

std::string casinoTarget(const std::string& user) {
  return "/socket.io/?EIO=4&transport=websocket&userId=" + user;
}

class PushSocket : public ServerTest {
 protected:
  // Connects and takes the open packet.
  void open(WsClient& client, const std::string& user, const std::string& target = {}) {
    ASSERT_EQ(client.connect({server().plainPort(), target.empty() ? casinoTarget(user) : target}), "");
    ASSERT_TRUE(server().waitForSocket(user, 10s));
    const auto first = client.next();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->data.front(), '0');
  }
};

TEST_F(PushSocket, OpenWithTheSessionRecordAndTheOfferedSubProtocol) {
  struct OpenCase {
    const char* protocol;
    const char* agreed;
  };
  std::vector<std::unique_ptr<WsClient>> clients;
  for (const auto& c : {OpenCase{"hixie-75", "hixie-75"}, OpenCase{"chat, hixie-75", "hixie-75"}, OpenCase{"", ""}}) {
    SCOPED_TRACE(c.protocol);
    auto& client = *clients.emplace_back(std::make_unique<WsClient>());
    ASSERT_EQ(client.connect({server().plainPort(), casinoTarget("u1"), false, {}, c.protocol}), "");
    EXPECT_EQ(client.agreedProtocol(), c.agreed);
    const auto frame = client.next();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->data.front(), '0');
    const auto record = parse(frame->data.substr(1));
    EXPECT_FALSE(record.value("sid", "").empty());
    EXPECT_EQ(record.value("pingInterval", 0), 25000);
    EXPECT_EQ(record.value("pingTimeout", 0), 20000);
  }
  ASSERT_TRUE(server().waitForConnections("u1", 3, 10s));
  const auto sockets = server().sockets();
  ASSERT_EQ(sockets.size(), 3U);
  EXPECT_EQ(sockets.front().userId, "u1");
  EXPECT_EQ(sockets.front().path, "/socket.io/");
  EXPECT_EQ(sockets.front().target, casinoTarget("u1"));
  EXPECT_EQ(sockets.front().protocol, "hixie-75");
  EXPECT_NE(sockets[0].sid, sockets[1].sid);
}

TEST_F(PushSocket, AnswerPingWithPongAndRecordClientFrames) {
  WsClient client;
  open(client, "u1");
  client.send("2");
  const auto pong = client.next();
  ASSERT_TRUE(pong);
  EXPECT_EQ(pong->data, "3");

  const std::string intent = R"(42["message","{\"i\":\"subscribe\",\"c\":\"lobby\",\"u\":\"u1\",\"p\":{}}"])";
  client.send(intent);
  const auto seen = server().waitForSocketFrame([&](const SocketFrame& f) { return f.data == intent; }, 10s);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->userId, "u1");
  EXPECT_FALSE(seen->binary);
}

TEST_F(PushSocket, PushEventsWithTheMessageAsJsonText) {
  WsClient client;
  open(client, "u1");
  const json message = {{"target", "user"}, {"type", "levelUp"}, {"payload", {{"level", 12}}}};
  ASSERT_EQ(server().push("u1", "u", message), 1U);
  ASSERT_EQ(server().pushText("u1", "b", "not json"), 1U);
  EXPECT_EQ(server().push("someone-else", "u", message), 0U);

  const auto first = client.next();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->data.substr(0, 2), "42");
  const auto event = parse(first->data.substr(2));
  ASSERT_TRUE(event.is_array());
  EXPECT_EQ(event[0], "u");
  ASSERT_TRUE(event[1].is_string());
  EXPECT_EQ(parse(event[1].get<std::string>()), message);

  const auto second = client.next();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->data, R"(42["b","not json"])");
}

TEST_F(PushSocket, SendRawAndBinaryFrames) {
  WsClient client;
  open(client, "u1");
  const std::string bytes("\x00\x01\xff", 3);
  EXPECT_EQ(server().sendRaw("u1", "40"), 1U);
  EXPECT_EQ(server().sendBinary("u1", bytes), 1U);
  const auto raw = client.next();
  ASSERT_TRUE(raw);
  EXPECT_FALSE(raw->binary);
  EXPECT_EQ(raw->data, "40");
  const auto binary = client.next();
  ASSERT_TRUE(binary);
  EXPECT_TRUE(binary->binary);
  EXPECT_EQ(binary->data, bytes);
}

TEST_F(PushSocket, CloseOnRequest) {
  struct CloseCase {
    const char* name;
    CloseKind how;
    const char* frame;  // the packet the client gets first, if any
    bool ends;          // the server ends the connection itself
    bool clean;
  };
  const CloseCase cases[] = {
      {"close packet", CloseKind::Packet, "1", false, false},
      {"disconnect packet", CloseKind::Disconnect, "41", false, false},
      {"websocket close", CloseKind::WebSocket, nullptr, true, true},
      {"dropped", CloseKind::Drop, nullptr, true, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto user = fmt::format("c{}", n++);
    WsClient client;
    open(client, user);
    ASSERT_EQ(server().closeSocket(user, c.how), 1U);
    if (c.frame) {
      const auto frame = client.next();
      ASSERT_TRUE(frame);
      EXPECT_EQ(frame->data, c.frame);
    }
    if (c.ends) {
      EXPECT_TRUE(client.waitClosed());
      EXPECT_EQ(client.closedCleanly(), c.clean);
      EXPECT_TRUE(server().waitForConnections(user, 1, 10s));
    }
  }
}

TEST_F(PushSocket, SilentUsersGetNoPong) {
  WsClient client;
  open(client, "quiet");
  server().setSilent("quiet", true);
  client.send("2");
  // Once the ping is recorded, a pong would already be queued ahead of the marker.
  ASSERT_TRUE(server().waitForSocketFrame([](const SocketFrame& f) { return f.data == "2"; }, 10s));
  server().sendRaw("quiet", "marker");
  const auto next = client.next();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->data, "marker");

  server().setSilent("quiet", false);
  client.send("2");
  const auto pong = client.next();
  ASSERT_TRUE(pong);
  EXPECT_EQ(pong->data, "3");
}

TEST_F(PushSocket, ReplaceOrWithholdTheOpenPacket) {
  for (const std::string frame : {"0not json", ""}) {
    SCOPED_TRACE(frame);
    const std::string user = frame.empty() ? "withheld" : "replaced";
    server().setOpenPacket(frame);
    WsClient client;
    ASSERT_EQ(client.connect({server().plainPort(), casinoTarget(user)}), "");
    ASSERT_TRUE(server().waitForSocket(user, 10s));
    server().sendRaw(user, "after");
    if (!frame.empty()) {
      const auto first = client.next();
      ASSERT_TRUE(first);
      EXPECT_EQ(first->data, frame);
    }
    const auto next = client.next();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->data, "after");
  }
}

TEST_F(PushSocket, ChannelSocketsAreAddressedByUserAndPath) {
  WsClient casino;
  WsClient channel;
  open(casino, "u7");
  open(channel, "u7", "/ruzuvoraveda.ri/?transport=websocket&userId=u7");
  const json message = {{"i", "join"}, {"c", "race-1"}, {"u", "u7"}, {"p", json::object()}};

  EXPECT_EQ(server().push(SocketTarget("u7", "/ruzuvoraveda.ri/"), "u", message), 1U);
  EXPECT_EQ(server().push(SocketTarget("u7", "/ziverid.io/"), "u", message), 0U);
  const auto frame = channel.next();
  ASSERT_TRUE(frame);
  EXPECT_EQ(parse(parse(frame->data.substr(2))[1].get<std::string>()), message);

  EXPECT_EQ(server().sendRaw("u7", "both"), 2U);
  EXPECT_EQ(server().sendRaw(SocketTarget{}, "everyone"), 2U);
  for (auto* client : {&casino, &channel}) {
    const auto both = client->next();
    ASSERT_TRUE(both);
    EXPECT_EQ(both->data, "both");
  }
}

}  // namespace
}  // namespace testserver::testing
