// A channel race that a test finishes itself: the scripted stats and finish of that race still
// waiting are dropped, as a server stops a race it finished; a new join starts the next race.
#include <chrono>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server_fixture.h"
#include "ws_client.h"

namespace testserver::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

class ChannelRace : public ::testing::Test {
 protected:
  void SetUp() override {
    Options options;
    options.scenarioDir = kSuiteDir / "channel-race";
    options.contentDir = kSuiteDir / "content";
    options.scriptedPushes = true;
    options.log = [](std::string_view) {};
    server_ = std::make_unique<Server>(options);
    server_->start();
    ASSERT_EQ(channel_.connect({server_->plainPort(), "/ruzuvoraveda.ri/?transport=websocket&userId=u1"}), "");
    ASSERT_TRUE(server_->waitForSocket(SocketTarget("u1", "/ruzuvoraveda.ri/"), 10s));
    ASSERT_TRUE(channel_.next());  // the open packet
    channel_.send(R"(42["message","{\"i\":\"subscribe\",\"c\":\"race-1\"}"])");
  }
  void TearDown() override { server_->stop(); }

  // The numbers ("p"."n") of the race messages that arrive within the wait.
  std::vector<int> received(std::chrono::milliseconds wait) {
    std::vector<int> numbers;
    while (const auto frame = channel_.next(wait)) {
      const json packet = json::parse(frame->data.substr(2), nullptr, false);
      if (!packet.is_array() || packet.size() < 2 || !packet[1].is_string()) continue;
      numbers.push_back(json::parse(packet[1].get<std::string>()).at("p").value("n", 0));
    }
    return numbers;
  }

  std::unique_ptr<Server> server_;
  WsClient channel_;
};

TEST_F(ChannelRace, APushedFinishDropsTheRacesWaitingStatsUntilTheNextJoin) {
  EXPECT_EQ(received(400ms), std::vector<int>({1}));
  const json finish = {{"i", "finish"}, {"c", "race-1"}, {"u", "server"}, {"p", {{"n", 9}}}};
  EXPECT_EQ(server_->push(SocketTarget("u1", "/ruzuvoraveda.ri/"), "u", finish), 1U);
  EXPECT_EQ(received(1500ms), std::vector<int>({9, 4, 5}));
}

TEST_F(ChannelRace, WithoutAPushedFinishTheScriptRunsWhole) {
  EXPECT_EQ(received(2000ms), std::vector<int>({1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace testserver::testing
