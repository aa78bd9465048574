// Competition frames: scripted entries sent on a client's command, held back under another
// scenario, with times filled when sent; and the same frames on request.
#include <chrono>
#include <regex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "http_client.h"
#include "server_fixture.h"
#include "ws_client.h"

namespace testserver::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* kTarget = "/rivozadiravi2/?EIO=4&transport=websocket&userId=u1";

std::int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class CompetitionFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    Options options;
    options.scenarioDir = kSuiteDir / "competition";
    options.contentDir = kSuiteDir / "content";
    options.scriptedPushes = true;
    options.log = [](std::string_view) {};
    server_ = std::make_unique<Server>(options);
    server_->start();
  }
  void TearDown() override { server_->stop(); }

  void open(WsClient& client) {
    ASSERT_EQ(client.connect({server_->plainPort(), kTarget}), "");
    ASSERT_TRUE(server_->waitForSocket(SocketTarget("u1", "/rivozadiravi2/"), 10s));
    const auto first = client.next();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->data.front(), '0');
  }

  std::unique_ptr<Server> server_;
};

TEST_F(CompetitionFrames, EntriesFollowTheirCommandUnderTheirScenario) {
  ASSERT_EQ(post(server_->plainUrl("/rivozadiravi2/initial")).status, 200);  // names DERBY
  WsClient client;
  open(client);
  EXPECT_FALSE(client.next(300ms)) << "nothing before a command";

  client.send(R"(42["command",{"type":"info"}])");
  const auto status = client.next();
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->binary);
  EXPECT_EQ(status->data.front(), '\0');
  EXPECT_NE(status->data.find("1000"), std::string::npos);

  // The SLOT-RACE entry stays back; the game's start is filled as it goes.
  const auto before = nowMs();
  client.send(R"(42["command",{"type":"bet"}])");
  const auto game = client.next();
  const auto after = nowMs();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->data.find("slot-race-only"), std::string::npos);
  std::smatch digits;
  ASSERT_TRUE(std::regex_search(game->data, digits, std::regex("[0-9]{13}")));
  const auto start = std::stoll(digits.str());
  EXPECT_GE(start, before - 1500);
  EXPECT_LE(start, after - 1500);
  EXPECT_FALSE(client.next(300ms));
}

TEST_F(CompetitionFrames, RawFramesAreWrittenAsJson) {
  WsClient client;
  open(client);
  const auto sent = post(server_->plainUrl("/__control/raw"),
                         json{{"userId", "u1"},
                              {"frame", {{"payload_type", "ClientClaim"}, {"payload", {{"amount", "42"}}}}}}
                             .dump());
  EXPECT_EQ(parse(sent.body).value("sent", 0), 1);
  const auto frame = client.next();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->binary);
  EXPECT_EQ(frame->data.front(), '\0');
  // A little-endian root offset after the leading byte, pointing inside the frame.
  const auto root = static_cast<std::uint8_t>(frame->data[1]) | static_cast<std::uint8_t>(frame->data[2]) << 8;
  EXPECT_LT(static_cast<std::size_t>(1 + root), frame->data.size());
  EXPECT_NE(frame->data.find("42"), std::string::npos);

  const auto refused = post(server_->plainUrl("/__control/raw"), json{{"frame", {{"payload", 7}}}}.dump());
  EXPECT_EQ(refused.status, 400);
}

}  // namespace
}  // namespace testserver::testing
