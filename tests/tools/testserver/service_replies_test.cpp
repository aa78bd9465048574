// Service calls: POST at the root answered from the scenario folder.
#include <chrono>

#include <fmt/format.h>

#include "http_client.h"
#include "server_fixture.h"

namespace testserver::testing {
namespace {

using nlohmann::json;

struct ReplyCase {
  const char* name;
  const char* path;
  CURLcode code;
  long http;
  const char* body;  // exact body; nullptr: checked by `check`
  bool (*check)(const json&) = nullptr;
};

class ServiceReplies : public ServerTest {};

TEST_F(ServiceReplies, AnswerEachPathFromItsScenarioFile) {
  const ReplyCase cases[] = {
      {"nested path as subfolders", "/purchase/playstore/open", CURLE_OK, 200, R"({"orderId":"order-1","status":200})"},
      {"leading double slash", "//purchase/playstore/open", CURLE_OK, 200, R"({"orderId":"order-1","status":200})"},
      {"query ignored", "/purchase/playstore/open?x=1", CURLE_OK, 200, R"({"orderId":"order-1","status":200})"},
      {"unlisted path", "/no/such/service", CURLE_OK, 200, R"({"status":200})"},
      {"invalid JSON in scenario", "/broken", CURLE_OK, 500, nullptr,
       [](const json& j) { return j.value("status", 0) == 500; }},
      {"HTTP 500 with a body that decodes", "/http500", CURLE_OK, 500, R"({"note":"decodes fine","status":200})"},
      {"empty body", "/empty", CURLE_OK, 200, ""},
      {"non-JSON body", "/text", CURLE_OK, 200, "<html>gateway says no</html>"},
      {"status field shortcut", "/maintenance", CURLE_OK, 200, R"({"status":406})"},
      {"delayed reply still arrives", "/slow", CURLE_OK, 200, R"({"slow":true,"status":200})"},
      {"dropped connection", "/drop", CURLE_GOT_NOTHING, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = post(server().url(c.path), "{}", ca());
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(result.status, c.http);
    if (c.body) {
      EXPECT_EQ(result.body, c.body);
    } else {
      EXPECT_TRUE(c.check(parse(result.body))) << result.body;
    }
  }
  EXPECT_TRUE(logged("unlisted service path \"/no/such/service\""));
  EXPECT_TRUE(logged("broken"));
}

TEST_F(ServiceReplies, FillServerAddressIntoReplies) {
  for (const bool tls : {true, false}) {
    SCOPED_TRACE(tls ? "TLS" : "plain");
    const auto result = post(tls ? server().url("/greeting") : server().plainUrl("/greeting"), "{}", ca());
    const auto reply = parse(result.body);
    EXPECT_EQ(reply.value("where", ""), fmt::format("127.0.0.1:{}", server().port()));
    EXPECT_EQ(reply.value("plain", 0), server().plainPort());
  }
}

TEST_F(ServiceReplies, FillTheTimeNowAndAheadIntoReplies) {
  const auto seconds = [] {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  const auto before = seconds();
  const auto reply = parse(post(server().url("/greeting"), "{}", ca()).body);
  const auto after = seconds();
  const auto now = reply.value("now", std::int64_t{0});
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
  EXPECT_EQ(reply.value("later", std::int64_t{0}), now + 90);
  EXPECT_EQ(reply.value("earlier", std::int64_t{0}), now - 90);
  EXPECT_EQ(reply.value("kept", ""), "${now*5}${later}");  // other forms stay as written
  // In milliseconds: the same moment, and offsets either way.
  const auto nowMs = reply.value("nowMs", std::int64_t{0});
  EXPECT_EQ(nowMs / 1000, now);
  EXPECT_EQ(reply.value("laterMs", std::int64_t{0}), nowMs + 10000);
  EXPECT_EQ(reply.value("earlierMs", std::int64_t{0}), nowMs - 1500);
}

TEST_F(ServiceReplies, SequencesAdvanceOncePerCall) {
  struct Expect {
    long http;
    std::string body;
  };
  const std::vector<std::pair<const char*, std::vector<Expect>>> sequences = {
      {"/sequence",
       {{200, R"({"n":1,"status":200})"},
        {200, R"({"errors":[{"code":6,"message":"session invalid"}],"status":403})"},
        {504, ""},
        {504, ""}}},  // the last step repeats
      {"/cycle", {{200, R"({"n":1})"}, {200, R"({"n":2})"}, {200, R"({"n":1})"}}},
  };
  for (const auto& [path, steps] : sequences) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(fmt::format("{} call {}", path, i + 1));
      const auto result = post(server().plainUrl(path));
      EXPECT_EQ(result.status, steps[i].http);
      EXPECT_EQ(result.body, steps[i].body);
    }
  }
}

TEST_F(ServiceReplies, RunTimeRulesOverrideTheScenarioUntilCleared) {
  server().setReply("greeting", json{{"status", 201}, {"at", "${host}"}});
  EXPECT_EQ(post(server().plainUrl("/greeting")).body, R"({"at":"127.0.0.1","status":201})");

  // Two faults, then the scenario file again.
  server().setReply("/greeting", json{{"@replies", {{{"drop", true}}, {{"http", 502}, {"empty", true}}}},
                                      {"@after", "fallback"}});
  EXPECT_EQ(post(server().plainUrl("/greeting")).code, CURLE_GOT_NOTHING);
  EXPECT_EQ(post(server().plainUrl("/greeting")).status, 502);
  EXPECT_EQ(parse(post(server().plainUrl("/greeting")).body).value("plain", 0), server().plainPort());

  server().setReply("greeting", json{{"status", 201}});
  server().clearReply("greeting");
  EXPECT_TRUE(parse(post(server().plainUrl("/greeting")).body).contains("where"));
}

TEST_F(ServiceReplies, AMergeStepLaysItsFieldsOverTheScenarioReplyOnce) {
  const json merge = {{"league", {{"season", {{"ended", 30}, {"collected", false}}}}}, {"list", {9}}, {"extra", true}};
  server().setReply("layered", json{{"@replies", {{{"merge", merge}}}}, {"@after", "fallback"}});
  const auto first = parse(post(server().url("/layered"), "{}", ca()).body);
  EXPECT_EQ(first, json::parse(R"({"status": 200, "league": {"division": 5, "season": {"slug": "s1", "ended": 30,
      "collected": false}}, "list": [9], "kept": "yes", "extra": true})"));
  const auto second = parse(post(server().url("/layered"), "{}", ca()).body);
  EXPECT_EQ(second.value("list", json()), json::array({1, 2, 3})) << "the file again";
  EXPECT_FALSE(second.contains("extra"));

  // Without a file: over the default reply.
  server().setReply("no/such/file", json{{"@replies", {{{"merge", {{"n", 1}}}}}}});
  EXPECT_EQ(parse(post(server().url("/no/such/file"), "{}", ca()).body), json({{"status", 200}, {"n", 1}}));
}

TEST_F(ServiceReplies, AMergeGivenAsTextTakesItsTimePlaceholdersAsNumbers) {
  server().setClock(1'000'000);
  server().setReply("layered", json{{"@replies", {{{"mergeText", R"({"list": [{"end": ${now+604800}}], "extra": true})"}},
                                                 {{"mergeText", "{not json"}}}}});
  const auto first = parse(post(server().url("/layered"), "{}", ca()).body);
  EXPECT_EQ(first.value("list", json()), json::parse(R"([{"end": 1604800}])"));
  EXPECT_EQ(first.value("kept", ""), "yes") << "laid over the file's reply";
  EXPECT_TRUE(first.value("extra", false));
  // Text that is no JSON leaves the file's reply as it is.
  const auto second = parse(post(server().url("/layered"), "{}", ca()).body);
  EXPECT_EQ(second.value("list", json()), json::array({1, 2, 3}));
  server().setClock(std::nullopt);
}

TEST_F(ServiceReplies, ARepeatStandsForAListOfCopiesThatVary) {
  server().setReply("long", json{{"list", {{"@repeat", 3}, {"@item", {{"id", 10}, {"at", 1.5}, {"name", "x"}}},
                                           {"@vary", {{"id", 2}, {"at", -0.5}, {"name", 1}}}}},
                                 {"none", {{"@repeat", "many"}, {"@item", 1}}}});
  EXPECT_EQ(parse(post(server().plainUrl("/long")).body), json::parse(R"({"list": [
      {"id": 10, "at": 1.5, "name": "x"}, {"id": 12, "at": 1.0, "name": "x"}, {"id": 14, "at": 0.5, "name": "x"}],
      "none": []})"));
  // Numbered texts give each copy its own; appended values follow the copies.
  server().setReply("named", json{{"list", {{"@repeat", 2}, {"@item", {{"rank", 1}}}, {"@vary", {{"rank", 1}}},
                                            {"@numbered", {{"name", "P{n}"}, {"who", "{name}"}, {"pic", "/a/{n}/{n}.png"}, {"bad", 3}}},
                                            {"@append", {{{"rank", 9}}}}}}});
  EXPECT_EQ(parse(post(server().plainUrl("/named")).body), json::parse(R"({"list": [
      {"rank": 1, "name": "P1", "who": "Lena A.", "pic": "/a/1/1.png"},
      {"rank": 2, "name": "P2", "who": "Jonas A.", "pic": "/a/2/2.png"}, {"rank": 9}]})"));
}

TEST_F(ServiceReplies, PickTheReplyByAFieldOfThePostedBody) {
  server().setReply("pick", json{{"@byField", "gameId"},
                                 {"@cases", {{"4", {{"n", 4}}},
                                             {"slot", {{"@replies", {{{"body", {{"n", "s1"}}}}, {{"http", 503}}}}}}}},
                                 {"@default", {{"n", 0}}}});
  const struct {
    const char* body;
    long http;
    const char* answer;
  } cases[] = {
      {R"({"gameId":4})", 200, R"({"n":4})"},
      {R"({"gameId":"4"})", 200, R"({"n":4})"},
      {R"({"gameId":5})", 200, R"({"n":0})"},
      {R"({"other":4})", 200, R"({"n":0})"},
      {"not json", 200, R"({"n":0})"},
      {R"({"gameId":"slot"})", 200, R"({"n":"s1"})"},
      {R"({"gameId":"slot"})", 503, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const auto result = post(server().plainUrl("/pick"), c.body);
    EXPECT_EQ(result.status, c.http);
    if (c.answer) { EXPECT_EQ(result.body, c.answer); }
  }
  server().setReply("pick", json{{"@byField", "gameId"}});
  EXPECT_EQ(post(server().plainUrl("/pick"), R"({"gameId":1})").body, R"({"status":200})") << "no default";
}

TEST_F(ServiceReplies, RecordEveryRequestWithHeadersAndBody) {
  const auto result = http({"POST", server().url("/init"), R"({"uniqueId":"d-1"})",
                            {"Content-Type: application/json; charset=UTF-8", "X-Probe: yes"}, ca()});
  ASSERT_EQ(result.code, CURLE_OK);
  post(server().plainUrl("/heartbeat"), "null");

  const auto init = server().waitForRequest("init", std::chrono::seconds(10));
  ASSERT_TRUE(init);
  EXPECT_EQ(init->method, "POST");
  EXPECT_EQ(init->path, "/init");
  EXPECT_EQ(init->body, R"({"uniqueId":"d-1"})");
  EXPECT_EQ(init->header("content-type"), "application/json; charset=UTF-8");
  EXPECT_EQ(init->header("X-PROBE"), "yes");
  EXPECT_TRUE(init->tls);
  EXPECT_LE(init->time, Clock::now());

  const auto all = server().requests();
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(all[1].path, "/heartbeat");
  EXPECT_FALSE(all[1].tls);
  EXPECT_EQ(server().requests("/heartbeat/").size(), 1U);

  server().clearRequests();
  EXPECT_TRUE(server().requests().empty());
}

TEST_F(ServiceReplies, DefaultScenarioKeepsTheContentBaseOnTheServer) {
  Options options;
  options.log = [](std::string_view) {};
  Server bundled(options);
  bundled.start();
  const auto config = parse(post(bundled.url("/config"), "null", ca()).body);
  EXPECT_EQ(config.value("status", 0), 200);
  EXPECT_EQ(config["cv"].value("cdn", ""), fmt::format("127.0.0.1:{}", bundled.port()));
  EXPECT_TRUE(config["cv"].contains("checksum"));

  const auto init = parse(post(bundled.url("/init"), R"({"uniqueId":"d"})", ca()).body);
  EXPECT_EQ(init.value("status", 0), 200);
  EXPECT_TRUE(init.contains("deviceId"));
  EXPECT_TRUE(init["config"]["featureEnabled"].is_object());

  const auto cv = http({"GET", bundled.url("/app_production/cv.json"), "", {}, ca()});
  EXPECT_EQ(cv.status, 200);
  EXPECT_TRUE(parse(cv.body).is_object());
}

TEST_F(ServiceReplies, TheDefaultBoardStatusCountsTheDiceBoughtWithJokers) {
  Options options;
  options.log = [](std::string_view) {};
  Server bundled(options);
  bundled.start();
  const auto dice = [&] {
    return parse(post(bundled.url("/boardgames/status"), "{}", ca()).body)["boardgame"].value("dices", -1);
  };
  const auto buy = [&](const std::string& body) {
    return parse(post(bundled.url("/boardgames/jokerAddDices"), body, ca()).body).value("status", 0);
  };
  const int start = dice();
  EXPECT_EQ(buy(R"({"diceNumber":"5","transactionId":12345})"), 200);
  EXPECT_EQ(buy(R"({"diceNumber":"x","transactionId":12346})"), 200) << "answered, but counts nothing";
  EXPECT_EQ(dice(), start + 5);
  EXPECT_EQ(dice(), start + 5) << "every later status counts them";

  // Jokers short: the refusal is a run-time reply and buys nothing.
  bundled.setReply("boardgames/jokerAddDices",
                   {{"@replies", json::array({{{"body", {{"status", 402}, {"error", "not enough jokers"}}}}})},
                    {"@after", "fallback"}});
  EXPECT_EQ(buy(R"({"diceNumber":"15","transactionId":12347})"), 402);
  EXPECT_EQ(dice(), start + 5);

  bundled.setReply("boardgames/status", {{"status", 200}, {"boardgame", {{"dices", 1}}}});
  EXPECT_EQ(dice(), 1) << "a status set at run time is sent as set";
  bundled.reset();
  EXPECT_EQ(dice(), start);
}

TEST_F(ServiceReplies, ABoughtCalendarBoosterStandsInTheLaterHeartbeatsPlayerRecord) {
  Options options;
  options.log = [](std::string_view) {};
  Server bundled(options);
  bundled.start();
  bundled.setClock(1000000);
  bundled.setReply("quickSignup", {{"status", 200}, {"user", {{"id", 7}, {"level", 4}}}});
  const auto heartbeatUser = [&] {
    return parse(post(bundled.url("/heartbeat"), "{}", ca()).body).value("user", json());
  };
  const auto buy = [&] { return post(bundled.url("/daily-bonus-calendar/buyBooster"), "{}", ca()); };
  post(bundled.url("/quickSignup"), "{}", ca());
  EXPECT_TRUE(heartbeatUser().is_null()) << "nothing bought yet";

  // Refused: nothing bought.
  bundled.setReply("daily-bonus-calendar/buyBooster",
                   {{"@replies", json::array({{{"body", {{"status", 200}, {"daily-bonus-calendar", {{"r", false}}}}}}})},
                    {"@after", "fallback"}});
  buy();
  EXPECT_TRUE(heartbeatUser().is_null());

  bundled.setReply("daily-bonus-calendar/buyBooster",
                   {{"status", 200},
                    {"daily-bonus-calendar",
                     {{"r", true}, {"data", {{"boosters", json::array({{{"jokers", 5}, {"hours", 2}}})}}}}}});
  buy();
  for (int heartbeat = 0; heartbeat < 2; ++heartbeat) {
    const auto user = heartbeatUser();
    EXPECT_EQ(user.value("level", 0), 4) << "the player's own record";
    const auto item = user["inventory"]["active"].value("dbc-booster", json());
    EXPECT_EQ(item.value("category", ""), "daily-bonus-calendar-booster");
    EXPECT_EQ(item.value("end", 0), 1000000 + 7200);
  }
  bundled.setClock(1000000 + 7200);
  EXPECT_TRUE(heartbeatUser().is_null()) << "ended";
  bundled.reset();
  EXPECT_TRUE(heartbeatUser().is_null());
}

}  // namespace
}  // namespace testserver::testing
