// Competition frames: scripted entries sent on a client's command, held back under another
// scenario, with times filled when sent; the same frames on request; and the hostile mode on them.
#include <chrono>
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "http_client.h"
#include "testserver/competition_frames.h"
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

// A game frame of one team of three, sent on request as the hostile mode makes it.
const json kGame = {{"payload_type", "ClientGame"},
                    {"payload",
                     {{"gameId", "g-1"},
                      {"start", "1700000000000"},
                      {"status", 2},
                      {"teams",
                       {{{"teamId", "t-1"},
                         {"users",
                          {{{"userId", "u1"}, {"place", "1"}, {"progress", "40"}, {"active", true}},
                           {{"userId", "r-1"}, {"place", "2"}, {"progress", "20"}},
                           {{"userId", "r-2"}, {"place", "3"}, {"progress", "0"}}}}}}}}}};

class HostileFrames : public CompetitionFrames {
 protected:
  void hostile(const json& settings) {
    ASSERT_EQ(post(server_->plainUrl("/__control/hostile"), settings.dump()).status, 200);
  }
  // The frame as the client got it.
  std::string sent(WsClient& client, const json& frame) {
    post(server_->plainUrl("/__control/raw"), json{{"userId", "u1"}, {"frame", frame}}.dump());
    const auto got = client.next();
    return got ? got->data : std::string();
  }
};

// In one grow round of three the users' list grows to 10,000 entries of their own ids, behind
// the three it came with; with every value rewritten the frames still pass the schema's verifier.
TEST_F(HostileFrames, AGameFramesUserListGrowsInOneRoundAndEveryFrameStaysDecodable) {
  WsClient client;
  open(client);
  int roundsGrown = 0;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    hostile({{"seed", 5}, {"percent", 0}, {"grow", round}});
    const auto frame = competitionFrameJson(sent(client, kGame));
    ASSERT_TRUE(frame);
    // A grown team list's copies hold one player each, not the first team's players once more.
    const json& teams = frame->at("payload").at("teams");
    for (std::size_t t = 1; t < teams.size(); ++t) EXPECT_LE(teams[t].value("users", json::array()).size(), 1u);
    const json& users = teams.at(0).at("users");
    if (users.size() == 3) continue;
    ++roundsGrown;
    ASSERT_EQ(users.size(), 10000u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(users[i], kGame["payload"]["teams"][0]["users"][i]);
    std::set<std::string> ids;
    for (const auto& user : users) ids.insert(user.at("userId").get<std::string>());
    EXPECT_EQ(ids.size(), 10000u);
  }
  EXPECT_EQ(roundsGrown, 1);

  const json status = {{"payload_type", "ClientStatus"},
                       {"payload", {{"status", 3}, {"amount", "1000"}, {"reward", {{"place", "2"}, {"reward", "500"}}}}}};
  int rewritten = 0;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    hostile({{"seed", seed}, {"percent", 100}, {"grow", static_cast<int>(seed % 3) + 1}});
    for (const json& written : {kGame, status}) {
      const auto frame = competitionFrameJson(sent(client, written));
      ASSERT_TRUE(frame) << "seed " << seed << ": " << written.dump();
      EXPECT_EQ(frame->at("payload_type"), written["payload_type"]);
      if (*frame != written) ++rewritten;
    }
  }
  EXPECT_EQ(rewritten, 24);
}

// The first frames of a kept kind go out as written, byte for byte; the next is rewritten.
TEST_F(HostileFrames, AKeptFrameGoesOutAsWritten) {
  WsClient client;
  open(client);
  hostile({{"seed", 3}, {"percent", 100}, {"keep", {"frame:game@1"}}});
  const std::string written = competitionFrame(kGame).value();
  EXPECT_EQ(sent(client, kGame), written);
  EXPECT_NE(sent(client, kGame), written);
}

}  // namespace
}  // namespace testserver::testing
