#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/net/Http.h"
#include "engine/net/NetSettings.h"
#include "engine/net/NetTrace.h"
#include "engine/net/WebSocket.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/AppTest.h"

using nlohmann::json;
namespace trace = engine::net::trace;

namespace {

struct UrlCase {
    const char* url;
    const char* masked;
};

class MaskUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(MaskUrlTest, HidesSecretQueryValues) { EXPECT_EQ(trace::maskUrl(GetParam().url), GetParam().masked); }

INSTANTIATE_TEST_SUITE_P(
    NetTrace, MaskUrlTest,
    ::testing::Values(UrlCase{"https://h/p", "https://h/p"},
                      UrlCase{"https://h/p?userId=7&token=abc&lang=en", "https://h/p?userId=***&token=***&lang=en"},
                      UrlCase{"https://h/p?accessToken=a&sessionId=b&session_id=c&password=d&x=",
                              "https://h/p?accessToken=***&sessionId=***&session_id=***&password=***&x="},
                      UrlCase{"wss://h/socket.io/?EIO=4&sid=xyz#frag", "wss://h/socket.io/?EIO=4&sid=***#frag"},
                      UrlCase{"https://h/p?Password=secret&flag", "https://h/p?Password=***&flag"}));

TEST(NetTrace, CanHideEveryQueryValue) {
    EXPECT_EQ(trace::maskUrl("https://h/embed/v?autoplay=1&t=abc&flag#x", true), "https://h/embed/v?autoplay=***&t=***&flag#x");
    EXPECT_EQ(trace::maskUrl("https://h/p", true), "https://h/p");
}

TEST(NetTrace, MasksSecretJsonFieldsAtAnyDepth) {
    json masked = trace::maskJsonBody(
        R"({"service":"login","password":"hunter2","data":{"accessToken":"t","list":[{"session_id":"s"}],)"
        R"("sessionId":12345,"name":"Ann"}})");
    EXPECT_EQ(masked["service"], "login");
    EXPECT_EQ(masked["password"], "***");
    EXPECT_EQ(masked["data"]["accessToken"], "***");
    EXPECT_EQ(masked["data"]["list"][0]["session_id"], "***");
    EXPECT_EQ(masked["data"]["sessionId"], "***");
    EXPECT_EQ(masked["data"]["name"], "Ann");
    json purchase = trace::maskJsonBody(
        R"({"receipt":"r","signature":"s","purchaseData":"p","token":"t","accessToken":"a","productId":"chips"})");
    for (const char* name : {"receipt", "signature", "purchaseData", "token", "accessToken"}) {
        EXPECT_EQ(purchase[name], "***") << name;
    }
    EXPECT_EQ(purchase["productId"], "chips");
    json contact = trace::maskJsonBody(R"({"email":"a@b.example","telephone":"+491","amount":5})");
    EXPECT_EQ(contact["email"], "***");
    EXPECT_EQ(contact["telephone"], "***");
    EXPECT_EQ(contact["amount"], 5);
    EXPECT_TRUE(trace::maskJsonBody("not json").is_null());
}

// The bodies of the app's personal forms: every personal value masked,
// letter case ignored, wherever it stands; amounts and ids kept.
TEST(NetTrace, MasksEveryPersonalFieldOfTheForms) {
    const std::vector<json> bodies = {
        {{"forename", "V1"}, {"surname", "V2"}, {"email", "V3"}, {"birthday", "V4"}, {"id", 7}},
        {{"amount", 500000}, {"accountHolder", "V5"}, {"iban", "V6"}, {"bic", "V7"}},
        {{"data", {{"firstName", "V8"}, {"LastName", "V9"}, {"street", "V10"}, {"postalCode", "V11"},
                   {"ZIP", "V12"}, {"city", "V13"}, {"country", "V14"}, {"phone", "V15"}, {"id", 7}}}},
        {{"state", "V16"}, {"iso", "V17"}, {"city", "V18"}, {"zip", "V19"}, {"amount", 3}},
        {{"list", {{{"zip", "V20"}}, {{"postcode", "V21"}, {"dateOfBirth", "V22"}}}}},
        // the prize delivery form
        {{"id", 77}, {"firstName", "V23"}, {"lastName", "V24"}, {"street", "V25"}, {"streetNumber", "V26"},
         {"city", "V27"}, {"postalCode", "V28"}, {"state", "V29"}, {"country", "V30"}, {"email", "V31"},
         {"birthDay", "V32"}, {"birthMonth", "V33"}, {"birthYear", "V34"}},
    };
    for (const auto& body : bodies) {
        const std::string masked = trace::maskJsonBody(body.dump()).dump();
        SCOPED_TRACE(masked);
        EXPECT_EQ(masked.find("\"V"), std::string::npos) << "a personal value is left";
        if (body.contains("amount")) {
            EXPECT_NE(masked.find("\"amount\":" + body["amount"].dump()), std::string::npos);
        }
    }
    const json kept = trace::maskJsonBody(R"({"id":7,"amount":5,"status":"ok","cityName":"x"})");
    EXPECT_EQ(kept["id"], 7);
    EXPECT_EQ(kept["status"], "ok") << "whole names match only themselves";
    EXPECT_EQ(kept["cityName"], "x");
}

// The ids that tell a player or the device apart, as the session ids are:
// the device, the player's own record and the players a body lists.
TEST(NetTrace, MasksTheIdsOfThePlayerAndTheDevice) {
    const json body = {{"deviceId", "V1"},
                       {"sessionId", "V2"},
                       {"advertisingId", "V3"},
                       {"user", {{"id", "V4"}, {"userId", "V5"}, {"level", 3}, {"nickname", "V6"}}},
                       {"friends", {{{"id", 8}}, {{"id", "V7"}}}},
                       {"device_id", "V8"},
                       {"uniqueId", "V9"},
                       {"gameId", 4},
                       {"round", {{"id", "round-1"}}}};
    const json masked = trace::maskJsonBody(body.dump());
    const std::string text = masked.dump();
    EXPECT_EQ(text.find("\"V"), std::string::npos) << text;
    EXPECT_EQ(masked["friends"][0]["id"], "***");
    EXPECT_EQ(masked["user"]["level"], 3);
    EXPECT_EQ(masked["gameId"], 4) << "ids of games and rounds are no player's";
    EXPECT_EQ(masked["round"]["id"], "round-1");
}

std::vector<std::string> gLines;
void collect(const std::string& line) { gLines.push_back(line); }

class NetTraceLineTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        gLines.clear();
        engine::trace::setObserver(&collect);
        ASSERT_TRUE(engine::net::setExtraCaFile(testserver::Server::caFile()));
    }
    void TearDown() override {
        engine::trace::setObserver(nullptr);
        (void)engine::net::setExtraCaFile({});
        AppTest::TearDown();
    }
};

TEST_F(NetTraceLineTest, RequestLinesCarryNoSecrets) {
    auto& server = LoopbackServer::get();
    server.setReply("/login", json{{"status", 200}});
    engine::net::HttpRequest req;
    req.method = engine::net::HttpMethod::Post;
    req.url = server.url("/login?token=abc&lang=en");
    req.body = R"({"email":"a@b.c","password":"hunter2"})";
    bool done = false;
    (void)engine::net::request(req, [&](const engine::net::HttpResult&) { done = true; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return done; }));

    ASSERT_EQ(gLines.size(), 1u);
    EXPECT_EQ(gLines[0].find("hunter2"), std::string::npos);
    EXPECT_EQ(gLines[0].find("abc"), std::string::npos);
    json line = json::parse(gLines[0]);
    EXPECT_EQ(line["kind"], "http");
    EXPECT_EQ(line["method"], "POST");
    EXPECT_EQ(line["path"], "/login?token=***&lang=en");
    EXPECT_EQ(line["status"], 200);
    EXPECT_EQ(line["body"]["email"], "***");  // a player's contact details are no trace matter
    EXPECT_TRUE(line.contains("ms"));
}

TEST_F(NetTraceLineTest, RequestLinesNameEveryHopWithoutUserInfo) {
    auto& server = LoopbackServer::get();
    const std::string other = "https://localhost:" + std::to_string(server.port());
    server.setContentRule("/traced-away", json{{"location", other + "/hello.txt?token=abc"}});
    engine::net::HttpRequest req;
    req.url = "https://someone:hunter2@127.0.0.1:" + std::to_string(server.port()) + "/traced-away";
    bool done = false;
    (void)engine::net::request(req, [&](const engine::net::HttpResult&) { done = true; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return done; }));
    ASSERT_EQ(gLines.size(), 1u);
    EXPECT_EQ(gLines[0].find("hunter2"), std::string::npos);
    EXPECT_EQ(gLines[0].find("someone"), std::string::npos);
    json line = json::parse(gLines[0]);
    EXPECT_EQ(line["host"], "127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(line["hops"], json::array({other + "/hello.txt?token=***"}));
    EXPECT_EQ(line["final"], other + "/hello.txt?token=***");

    // A blocking request's time is the wall clock's, not the held loop's.
    server.setContentRule("/traced-slow", json{{"delayMs", 150}});
    gLines.clear();
    engine::net::HttpRequest slow;
    slow.url = server.url("/traced-slow");
    (void)engine::net::fetchBlocking(slow);
    ASSERT_EQ(gLines.size(), 1u);
    EXPECT_GE(json::parse(gLines[0])["ms"].get<double>(), 140.0);
}

TEST_F(NetTraceLineTest, SocketLinesNameDirectionTypeAndLength) {
    auto& server = LoopbackServer::get();
    std::string uri = "wss://127.0.0.1:" + std::to_string(server.port()) + "/socket.io/?userId=t&sid=secret";
    int messages = 0;
    engine::net::WebSocket ws(uri, {"hixie-75"}, [&](const engine::net::SocketEvent& e) {
        if (e.kind == engine::net::SocketEvent::Kind::Message) ++messages;
    });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return messages == 1; }));
    EXPECT_TRUE(ws.sendBinary("abc"));

    std::vector<json> frames;
    for (const auto& text : gLines) {
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
        json line = json::parse(text);
        EXPECT_EQ(line["kind"], "socket");
        if (line.contains("direction")) frames.push_back(line);
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]["direction"], "in");
    EXPECT_EQ(frames[0]["type"], "text");
    EXPECT_GT(frames[0]["length"].get<int>(), 0);
    EXPECT_EQ(frames[1]["direction"], "out");
    EXPECT_EQ(frames[1]["type"], "binary");
    EXPECT_EQ(frames[1]["length"], 3);
}

}  // namespace
