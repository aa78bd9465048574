// Scenario folders built on a base: paths answered from the base, a folder's
// own merge laid over the base's reply, and the shipped welcome-tutorial
// scenario answering as the default one except where it says otherwise.
#include <unistd.h>
#include <cctype>

#include <chrono>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "http_client.h"
#include "server_fixture.h"

namespace testserver::testing {
namespace {

using nlohmann::json;

void write(const std::filesystem::path& file, const json& content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << content.dump();
}

std::unique_ptr<Server> serve(const std::filesystem::path& scenario) {
  Options options;
  options.scenarioDir = scenario;
  options.plainPort = 0;
  options.log = [](std::string_view) {};
  auto server = std::make_unique<Server>(options);
  server->start();
  return server;
}

json answer(Server& server, const std::string& path) { return parse(post(server.plainUrl("/" + path)).body); }

// The reply's text with the server's own ports written as "PORT", so two
// servers' replies compare.
std::string portless(Server& server, const std::string& path) {
  std::string text = post(server.plainUrl("/" + path)).body;
  // Only whole numbers: a time in the reply may hold the port's digits.
  const auto isDigit = [&text](std::size_t at) { return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); };
  for (const auto port : {server.port(), server.plainPort()}) {
    const std::string digits = std::to_string(port);
    for (auto at = text.find(digits); at != std::string::npos; at = text.find(digits, at + 1)) {
      if ((at > 0 && isDigit(at - 1)) || isDigit(at + digits.size())) continue;
      text.replace(at, digits.size(), "PORT");
    }
  }
  return text;
}

TEST(BaseScenario, PathsComeFromTheBaseAndOwnMergesLayOverIt) {
  const auto root = std::filesystem::temp_directory_path() / ("base-scenario-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  write(root / "base" / "only-base.json", {{"status", 200}, {"from", "base"}});
  write(root / "base" / "nested" / "path.json", {{"status", 200}, {"n", 1}});
  write(root / "base" / "layered.json", {{"status", 200}, {"config", {{"a", 1}, {"b", 2}}}});
  write(root / "child" / "@base.json", {{"base", "base"}});
  write(root / "child" / "layered.json", {{"@replies", json::array({{{"merge", {{"config", {{"b", 3}}}}}}})}});
  write(root / "child" / "own.json", {{"status", 200}, {"own", true}});
  write(root / "loop" / "@base.json", {{"base", "loop"}});
  write(root / "escape" / "@base.json", {{"base", "../base"}});
  auto child = serve(root / "child");

  EXPECT_EQ(answer(*child, "only-base"), json({{"status", 200}, {"from", "base"}}));
  EXPECT_EQ(answer(*child, "nested/path"), json({{"status", 200}, {"n", 1}}));
  EXPECT_EQ(answer(*child, "own"), json({{"status", 200}, {"own", true}}));
  EXPECT_EQ(answer(*child, "layered"), json({{"status", 200}, {"config", {{"a", 1}, {"b", 3}}}}));
  EXPECT_EQ(answer(*child, "nowhere"), json({{"status", 200}}));

  // The base's files are read on every call, so a change shows at once.
  write(root / "base" / "layered.json", {{"status", 200}, {"config", {{"a", 7}}}});
  EXPECT_EQ(answer(*child, "layered"), json({{"status", 200}, {"config", {{"a", 7}, {"b", 3}}}}));
  child->stop();

  // A base naming itself or leaving the scenario folders is ignored.
  for (const char* name : {"loop", "escape"}) {
    auto server = serve(root / name);
    EXPECT_EQ(answer(*server, "only-base"), json({{"status", 200}})) << name;
    server->stop();
  }
  std::filesystem::remove_all(root);
}

// A purchase books what the scenario's shop sells under the product: a folder that lays its own
// items over its base's shop (event shop items among them) sells those, and the base's as before.
TEST(BaseScenario, APurchaseBooksTheItemsAFolderLaysOverItsBasesShop) {
  const auto root = std::filesystem::temp_directory_path() / ("shop-scenario-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  write(root / "base" / "shop" / "initData.json", {{"status", 200}, {"chips", {{{"usdPrice", "299"}, {"amount", 300000}}}}});
  write(root / "child" / "@base.json", {{"base", "base"}});
  write(root / "child" / "shop" / "initData.json",
        {{"@replies", {{{"merge", {{"eventShopItems", {{{"mobilepriceid", "499"}, {"amount", 500000}}}}}}}}}});
  auto child = serve(root / "child");
  const struct {
    const char* product;
    int chips;
  } cases[] = {{"starter_499", 500000}, {"chips_299", 300000}, {"other_999", 0}};
  for (const auto& c : cases) {
    const json body = parse(post(child->plainUrl("/purchase/playstore/close"),
                                 json{{"receipt", sandboxReceipt(std::string("t-") + c.product, c.product)}}.dump())
                                .body);
    EXPECT_EQ(body.value("chips", -1), c.chips) << c.product << ": " << body.dump();
  }
  child->stop();
  std::filesystem::remove_all(root);
}

// A scenario's "@clock.json" starts its "${now}" at a fixed time, for its bases' files and its
// children too; a clock file without a usable start leaves the system clock.
TEST(BaseScenario, AClockFileStartsTheScenariosTimeWhereItSays) {
  const auto root = std::filesystem::temp_directory_path() / ("clock-scenario-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  const std::int64_t start = 1797336000;  // a noon, far from the hour the test runs at
  std::filesystem::create_directories(root / "base");
  std::ofstream(root / "base" / "times.json") << R"({"now": ${now}, "soon": ${now+600}})";
  write(root / "fixed" / "@base.json", {{"base", "base"}});
  write(root / "fixed" / "@clock.json", {{"start", start}});
  write(root / "child" / "@base.json", {{"base", "fixed"}});
  write(root / "broken" / "@base.json", {{"base", "base"}});
  write(root / "broken" / "@clock.json", {{"start", "noon"}});
  const auto systemNow = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch()).count();

  for (const char* name : {"fixed", "child"}) {
    auto server = serve(root / name);
    const auto times = answer(*server, "times");
    EXPECT_GE(times["now"].get<std::int64_t>(), start) << name;
    EXPECT_LE(times["now"].get<std::int64_t>(), start + 60) << name << ": it moves on from the start";
    EXPECT_EQ(times["soon"].get<std::int64_t>() - times["now"].get<std::int64_t>(), 600) << name;
    server->stop();
  }
  auto broken = serve(root / "broken");
  EXPECT_GE(answer(*broken, "times")["now"].get<std::int64_t>(), systemNow) << "the system clock";
  broken->stop();
  std::filesystem::remove_all(root);
}

TEST(BaseScenario, TheTutorialScenarioAnswersAsTheDefaultWithTheTutorialOn) {
  const auto defaults = Server::defaultScenarioDir();
  const auto tutorialDir = defaults.parent_path() / "tutorial";
  auto base = serve(defaults);
  auto tutorial = serve(tutorialDir);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(defaults)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const auto relative = std::filesystem::relative(entry.path(), defaults).replace_extension().generic_string();
    if (relative.front() == '@' || std::filesystem::exists(tutorialDir / (relative + ".json"))) continue;
    // Replies carry the time; a second may turn between the two calls once.
    auto a = portless(*base, relative), b = portless(*tutorial, relative);
    if (a != b) a = portless(*base, relative), b = portless(*tutorial, relative);
    EXPECT_EQ(a, b) << relative;
  }
  const auto init = answer(*tutorial, "init"), defaultInit = answer(*base, "init");
  EXPECT_EQ(init["config"]["featureEnabled"]["welcome_tutorial"], true);
  EXPECT_EQ(init["config"]["featureEnabled"]["starter-offer"], true);
  EXPECT_TRUE(init["config"]["welcomeflow"].contains("offer_small"));
  EXPECT_EQ(init["config"]["maxLevel"], defaultInit["config"]["maxLevel"]) << "default's configuration beneath";
  EXPECT_FALSE(defaultInit["config"]["featureEnabled"].contains("welcome_tutorial")) << "off by default";
  const auto guest = answer(*tutorial, "quickSignup");
  EXPECT_EQ(guest["user"]["level"], 1);
  EXPECT_EQ(guest["user"]["levelProgress"], 0);
  EXPECT_EQ(guest["user"]["name"], answer(*base, "quickSignup")["user"]["name"]);
  // The lobby locks every game whose player level lies below the loyalty rank.
  const auto heartbeat = answer(*tutorial, "heartbeat"), defaultHeartbeat = answer(*base, "heartbeat");
  EXPECT_EQ(heartbeat["loyalty"]["level"], 1);
  EXPECT_EQ(heartbeat["loyalty"]["currentPoints"], defaultHeartbeat["loyalty"]["currentPoints"]);
  EXPECT_EQ(heartbeat["events"].size(), defaultHeartbeat["events"].size()) << "default's heartbeat beneath";
  EXPECT_EQ(heartbeat["magicwheelBonus"], defaultHeartbeat["magicwheelBonus"]);
  base->stop();
  tutorial->stop();
}

}  // namespace
}  // namespace testserver::testing
