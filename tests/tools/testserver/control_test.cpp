// The HTTP control endpoints drive the same powers as the C++ API.
#include <functional>
#include <map>
#include <set>

#include "http_client.h"
#include "server_fixture.h"
#include "ws_client.h"

namespace testserver::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

class Control : public ServerTest {
 protected:
  json control(const std::string& name, const json& body) {
    const auto r = post(server().plainUrl("/__control/" + name), body.dump());
    EXPECT_EQ(r.status, 200) << name << ": " << r.body;
    return parse(r.body);
  }
  json list(const std::string& nameAndQuery) {
    return parse(http({"GET", server().plainUrl("/__control/" + nameAndQuery), "", {}, {}}).body);
  }
};

TEST_F(Control, SwitchRepliesAndInjectFaults) {
  control("reply", {{"path", "greeting"}, {"reply", {{"status", 201}}}});
  EXPECT_EQ(post(server().plainUrl("/greeting")).body, R"({"status":201})");
  control("reply", {{"path", "greeting"}, {"reply", nullptr}});
  EXPECT_TRUE(parse(post(server().plainUrl("/greeting")).body).contains("where"));

  control("fault", {{"path", "/config"}, {"drop", true}, {"times", 1}});
  EXPECT_EQ(post(server().plainUrl("/config")).code, CURLE_GOT_NOTHING);
  EXPECT_EQ(post(server().plainUrl("/config")).body, R"({"status":200})");  // unlisted in this scenario

  // One reply of the scenario file with a field added, then the file again.
  control("fault", {{"path", "greeting"}, {"times", 1}, {"addFields", {{"extra", 7}, {"status", 202}}}});
  const json added = parse(post(server().plainUrl("/greeting")).body);
  EXPECT_EQ(added.value("extra", 0), 7);
  EXPECT_EQ(added.value("status", 0), 202);
  EXPECT_TRUE(added.contains("where"));
  EXPECT_FALSE(parse(post(server().plainUrl("/greeting")).body).contains("extra"));

  control("fault", {{"path", "/app_production/hello.txt"}, {"kind", "content"}, {"http", 500}});
  EXPECT_EQ(http({"GET", server().plainUrl("/app_production/hello.txt"), "", {}, {}}).status, 500);
  control("fault", {{"path", "/app_production/hello.txt"}, {"kind", "content"}, {"clear", true}});
  control("content", {{"path", "/moved"}, {"rule", {{"location", "/app_production/hello.txt"}}}});
  EXPECT_EQ(http({"GET", server().plainUrl("/moved"), "", {}, {}}).status, 302);
  EXPECT_EQ(http({"GET", server().plainUrl("/app_production/hello.txt"), "", {}, {}}).status, 200);
}

// The hostile mode rewrites replies by its seeded table: the same seed gives the same replies
// again, the envelope's status stays, and turning it off gives the scenario's replies back.
TEST_F(Control, TheHostileModeRewritesRepliesBySeed) {
  json numbers = json::array();
  for (int i = 0; i < 20; ++i) numbers.push_back({{"amount", i}, {"name", "n" + std::to_string(i)}, {"list", {1, 2}}});
  json many = {{"status", 200}};
  for (int i = 0; i < 10; ++i) many["rows" + std::to_string(i)] = numbers;
  control("reply", {{"path", "many"}, {"reply", many}});
  const json plain = parse(post(server().plainUrl("/many")).body);

  const auto hostile = [this](std::uint64_t seed) {
    control("hostile", {{"seed", seed}});
    json replies = json::array();
    for (int i = 0; i < 2; ++i) replies.push_back(parse(post(server().plainUrl("/many")).body));
    return replies;
  };
  const json first = hostile(7);
  EXPECT_EQ(hostile(7), first) << "one seed, one run's replies";
  EXPECT_NE(hostile(8), first);
  EXPECT_NE(first[0], first[1]) << "each reply of a path is rewritten anew";
  EXPECT_EQ(first[0].value("status", 0), 200);
  // What the seeds put in place of numbers, texts and lists, anywhere in their replies.
  std::set<std::string> kinds;
  const std::function<void(const json&)> collect = [&](const json& value) {
    kinds.insert(std::string(value.type_name()) + (value == json(1e300) ? " 1e300" : ""));
    if (value.is_string() && value.get_ref<const std::string&>().size() == 100 * 1024) kinds.insert("100 KB");
    if (value.is_string() && value.get_ref<const std::string&>().size() == 200) kinds.insert("200 characters");
    if (value == json(2147483648.0)) kinds.insert("2^31");
    if (value == json("12abc") || value == json("1e+300")) kinds.insert("letters or an exponent in a number");
    if (value.is_array() && value.size() == 10000) kinds.insert("10,000 entries");
    if (value.is_object() && value.contains("amount") != value.contains("name")) kinds.insert("a key missing");
    if (value.is_structured()) {
      for (const auto& item : value) collect(item);
    }
  };
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    for (const auto& reply : hostile(seed)) collect(reply);
  }
  for (const char* kind : {"number 1e300", "null", "string", "object", "100 KB", "200 characters", "2^31",
                           "letters or an exponent in a number", "10,000 entries", "a key missing"}) {
    EXPECT_TRUE(kinds.count(kind)) << kind;
  }

  // Only another feature's paths: this path's replies stay as they are.
  control("hostile", {{"seed", 7}, {"only", {"other/path", "push"}}});
  EXPECT_EQ(parse(post(server().plainUrl("/many")).body), plain);
  control("hostile", {{"seed", 7}, {"only", {"many"}}});
  EXPECT_NE(parse(post(server().plainUrl("/many")).body), plain);

  control("hostile", {{"seed", nullptr}});
  EXPECT_EQ(parse(post(server().plainUrl("/many")).body), plain);
}

// With a grow round, every list of a reply grows in exactly one of the three rounds, to 10,000
// entries with their own ids, names and picture addresses, whatever an entry's size; each grown
// picture address serves the original content.
TEST_F(Control, TheHostileModeGrowsEachListOnceOverThreeRoundsWithDistinctEntries) {
  const std::string picture = server().plainUrl("/app_production/hello.txt");
  const std::string bigText(2000, 'x');
  const struct {
    const char* key;
    json list;
    std::vector<std::string> distinct;  // the entries' fields that must differ ("" the entry itself)
  } lists[] = {
      {"players", json::array({{{"id", 7}, {"name", "Ada"}, {"avatar", picture}}, {{"id", 8}, {"name", "Bo"}, {"avatar", picture + "?v=2"}}}),
       {"id", "name", "avatar"}},
      {"large", json::array({{{"userId", "u-1"}, {"title", "Big"}, {"about", bigText}, {"image", "a/b.png"}}}),
       {"userId", "title", "image"}},
      {"numbers", json::array({1, 2, 3}), {""}},
      {"texts", json::array({"gold"}), {""}},
      {"nested", json::array({{{"gameId", "12"}, {"user", {{"nickname", "Cy"}, {"picture", picture}}}}}),
       {"gameId", "user"}},
  };
  json reply = {{"status", 200}};
  for (const auto& l : lists) reply[l.key] = l.list;
  control("reply", {{"path", "lists"}, {"reply", reply}});

  std::map<std::string, int> roundsGrown;
  for (int round = 1; round <= 3; ++round) {
    control("hostile", {{"seed", 5}, {"percent", 0}, {"grow", round}});
    const json grown = parse(post(server().plainUrl("/lists")).body);
    for (const auto& l : lists) {
      const json& got = grown.at(l.key);
      if (got.size() == l.list.size()) continue;
      SCOPED_TRACE(std::string(l.key) + " in round " + std::to_string(round));
      ++roundsGrown[l.key];
      ASSERT_EQ(got.size(), 10000u);
      EXPECT_EQ(got[0], l.list[0]) << "the list's own entries come first, as they came";
      for (const auto& field : l.distinct) {
        std::set<std::string> seen;
        for (const auto& entry : got) seen.insert((field.empty() ? entry : entry.at(field)).dump());
        EXPECT_EQ(seen.size(), got.size()) << "field " << field;
      }
    }
    if (grown.at("players").size() == 10000) {
      for (const int at : {2, 5000, 9999}) {
        const std::string address = grown["players"][at].at("avatar").get<std::string>();
        EXPECT_NE(address, picture);
        const auto served = http({"GET", address, "", {}, {}});
        EXPECT_EQ(served.status, 200) << address;
        EXPECT_EQ(served.body, http({"GET", picture, "", {}, {}}).body) << address;
      }
    }
  }
  for (const auto& l : lists) EXPECT_EQ(roundsGrown[l.key], 1) << l.key;
}

// Kept replies go out as they came: the first N of a path, then the path's replies are rewritten.
TEST_F(Control, TheHostileModeKeepsTheRoadsFirstReplies) {
  json numbers = json::array();
  for (int i = 0; i < 40; ++i) numbers.push_back(i);
  control("reply", {{"path", "road"}, {"reply", {{"status", 200}, {"numbers", numbers}, {"more", numbers}}}});
  const std::string plain = post(server().plainUrl("/road")).body;
  control("hostile", {{"seed", 3}, {"keep", {"road@2", "/other"}}});
  EXPECT_EQ(post(server().plainUrl("/road")).body, plain);
  EXPECT_EQ(post(server().plainUrl("/road")).body, plain);
  EXPECT_NE(post(server().plainUrl("/road")).body, plain);
}

// A kept reply a script waits for inside its feature still grows its lists, in one round of three,
// behind the entries and values it came with; the road's own kept replies stay as they came.
TEST_F(Control, KeptRepliesAfterTheRoadGrowTheirListsBehindTheirOwnValues) {
  const json players = json::array({{{"id", 7}, {"name", "Ada"}, {"score", 12}}, {{"id", 8}, {"name", "Bo"}, {"score", 9}}});
  const json reply = {{"status", 200}, {"title", "Liga"}, {"players", players}, {"tiers", json::array({1, 2, 3})}};
  control("reply", {{"path", "road"}, {"reply", reply}});
  std::map<std::string, int> roundsGrown;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    control("hostile", {{"seed", 11}, {"percent", 100}, {"grow", round}, {"keep", {"road@2"}}, {"growKept", {"road@1"}}});
    EXPECT_EQ(parse(post(server().plainUrl("/road")).body), reply) << "the road's own reply";
    const json kept = parse(post(server().plainUrl("/road")).body);
    EXPECT_EQ(kept.at("title"), "Liga");
    for (const char* key : {"players", "tiers"}) {
      const json& got = kept.at(key);
      const json& own = reply.at(key);
      ASSERT_GE(got.size(), own.size()) << key;
      for (std::size_t i = 0; i < own.size(); ++i) EXPECT_EQ(got[i], own[i]) << key << " entry " << i;
      if (got.size() == own.size()) continue;
      ++roundsGrown[key];
      EXPECT_EQ(got.size(), 10000u) << key;
    }
  }
  for (const char* key : {"players", "tiers"}) EXPECT_EQ(roundsGrown[key], 1) << key;
}

TEST_F(Control, AFaultOnAPurchaseCloseEndsWithItsTimesAndTheBookAnswersAgain) {
  const std::string close = "/purchase/playstore/close";
  control("fault", {{"path", close}, {"times", 1}, {"http", 500}, {"body", {{"status", 500}}}});
  EXPECT_EQ(post(server().plainUrl(close), json{{"receipt", sandboxReceipt("t-1")}}.dump()).status, 500);
  // The next close is booked by the purchase book: the receipt check is on again.
  const auto booked = post(server().plainUrl(close), json{{"receipt", sandboxReceipt("t-1")}}.dump());
  EXPECT_EQ(booked.status, 200) << booked.body;
  EXPECT_TRUE(parse(booked.body).contains("goods")) << booked.body;
  const auto again = post(server().plainUrl(close), json{{"receipt", sandboxReceipt("t-1")}}.dump());
  EXPECT_EQ(parse(again.body).value("status", 0), 422) << "booked once";
  const auto unread = post(server().plainUrl(close), json{{"receipt", "not a receipt"}}.dump());
  EXPECT_EQ(parse(unread.body).value("status", 0), 421);
}

// A booking reports what the shop sells under the product: chips for a chip package, the named good
// for the others, nothing for a product the shop does not list.
TEST_F(Control, ABookedCloseReportsTheGoodsTheShopSellsUnderTheProduct) {
  const struct {
    const char* product;
    json goods;
    int chips;
  } cases[] = {
      {"chips_499", json::array({{{"type", "chips"}, {"amount", 500000}}}), 500000},
      {"custom_299", json::array({{{"type", "chips"}, {"amount", 400000}}}), 400000},
      {"joker_199", json::array({{{"type", "jackpotJoker"}, {"amount", 5}}}), 0},
      {"rtv_reset", json::array(), 0},
  };
  for (const auto& c : cases) {
    const auto r = post(server().plainUrl("/purchase/playstore/close"),
                        json{{"receipt", sandboxReceipt(std::string("t-") + c.product, c.product)}}.dump());
    const json body = parse(r.body);
    EXPECT_EQ(body.value("goods", json()), c.goods) << c.product << ": " << r.body;
    EXPECT_EQ(body.value("chips", -1), c.chips) << c.product;
  }
}

TEST_F(Control, PushRawCloseAndSilenceSockets) {
  WsClient client;
  ASSERT_EQ(client.connect({server().plainPort(), "/socket.io/?EIO=4&transport=websocket&userId=42"}), "");
  ASSERT_TRUE(client.next());  // open packet
  ASSERT_TRUE(server().waitForSocket("42", 10s));
  EXPECT_EQ(list("sockets")[0].value("userId", ""), "42");

  EXPECT_EQ(control("push", {{"userId", 42}, {"event", "b"}, {"message", {{"type", "x"}}}}).value("sent", 0), 1);
  EXPECT_EQ(client.next().value().data, R"(42["b","{\"type\":\"x\"}"])");
  control("raw", {{"userId", "42"}, {"text", "6"}});
  EXPECT_EQ(client.next().value().data, "6");
  control("raw", {{"userId", "42"}, {"hex", "00ff"}});
  EXPECT_EQ(client.next().value().data, std::string("\x00\xff", 2));

  control("silence", {{"userId", "42"}, {"silent", true}});
  client.send("2");
  ASSERT_TRUE(server().waitForSocketFrame([](const SocketFrame& f) { return f.data == "2"; }, 10s));
  EXPECT_EQ(list("frames")[0].value("data", ""), "2");
  control("close", {{"userId", "42"}, {"how", "disconnect"}});
  EXPECT_EQ(client.next().value().data, "41");
}

TEST_F(Control, ListAndResetRecordedRequests) {
  post(server().plainUrl("/init"), R"({"uniqueId":"d-9"})");
  post(server().plainUrl("/heartbeat"), "{}");
  const auto inits = list("requests?path=init");
  ASSERT_EQ(inits.size(), 1U);
  EXPECT_EQ(inits[0]["json"], json({{"uniqueId", "d-9"}}));
  EXPECT_EQ(list("requests").size(), 2U);  // control calls are not recorded

  control("reset", json::object());
  EXPECT_TRUE(list("requests").empty());
}

TEST_F(Control, RejectMalformedCalls) {
  struct BadCase {
    const char* name;
    const char* body;
    long http;
  };
  const BadCase cases[] = {
      {"push", "{not json", 400},
      {"push", R"({"userId":"1"})", 400},           // no message
      {"close", R"({"how":"slam"})", 400},
      {"nonsense", "{}", 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(post(server().plainUrl(std::string("/__control/") + c.name), c.body).status, c.http);
  }
}

}  // namespace
}  // namespace testserver::testing
