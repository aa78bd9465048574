#include "tests/src/manager/connection/ServiceTest.h"

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/net/NetSettings.h"
#include "src/data/vo/changedInfo.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

std::size_t gServiceAnswers = 0;
std::vector<std::string>* gEvents = nullptr;

// Counts the answers the request roads handled and notes every alert shown.
void observeTrace(const std::string& line) {
    if (line.find("\"kind\":\"service\"") != std::string::npos) ++gServiceAnswers;
    if (line.find("\"kind\":\"alert\"") == std::string::npos || !gEvents) return;
    auto parsed = nlohmann::json::parse(line, nullptr, false);
    if (parsed.value("phase", "") == "shown") gEvents->push_back("alert:" + parsed.value("title", ""));
}

struct Prefix {
    const char* from;
    const char* to;
};

// Stand-in log lines as they go into `events`.
constexpr Prefix kPrefixes[] = {
    {"googleAnalyticsManager.trackErrorWithData ", "event:"},
    {"googleAnalyticsManager.trackError ", "error:"},
    {"firebaseManager.trackEvent ", "firebase:"},
    {"connectionManager.makeHeartbeat", "heartbeat"},
    {"loginProcess.logoutError", "logoutError"},
    {"cdnManager.onSuccessCDNInformation", "cdn"},
    {"shopManager.", "shop."},
    {"uiManager.", "ui."},
};

}  // namespace

testserver::Server& ServiceTest::server() { return LoopbackServer::get(); }

void ServiceTest::SetUp() {
    AppTest::SetUp();
    server().reset();
    ASSERT_TRUE(engine::net::setExtraCaFile(testserver::Server::caFile()));
    ASSERT_TRUE(appConfig->useServer(server().url("/")));
    dataManager->setDeviceId("dev-1");
    dataManager->setSession({{"id", "sess-1"}});
    gServiceAnswers = 0;
    gEvents = &events;
    engine::trace::setObserver(&observeTrace);
    engine::log::setMinimumLevel(engine::log::Level::Debug);
    previousSink_ = engine::log::setSink([this](engine::log::Level, std::string_view line) {
        for (const auto& prefix : kPrefixes) {
            std::string_view from = prefix.from;
            if (line.substr(0, from.size()) != from) continue;
            std::string mapped = prefix.to + std::string(line.substr(from.size()));
            if (mapped != "event:Request Error") events.push_back(std::move(mapped));
            return;
        }
    });
    connectionManager->addUpdateListener("test", [this](const changedInfo&) { events.push_back("notify"); });
}

void ServiceTest::TearDown() {
    engine::log::setSink(std::move(previousSink_));
    engine::log::setMinimumLevel(engine::log::Level::Info);
    engine::trace::setObserver(nullptr);
    gEvents = nullptr;
    (void)engine::net::setExtraCaFile({});
    AppTest::TearDown();
}

nlohmann::json ServiceTest::steps(std::vector<nlohmann::json> list) {
    return {{"@replies", std::move(list)}, {"@after", "last"}};
}

std::function<void(const nlohmann::json&)> ServiceTest::cb(const std::string& tag) {
    return [this, tag](const nlohmann::json& value) {
        if (!expectedReply.is_null() && value == expectedReply) {
            events.push_back(tag + ":reply");
        } else {
            events.push_back(tag + ":" + value.dump());
        }
    };
}

std::size_t ServiceTest::answers() { return gServiceAnswers; }

bool ServiceTest::waitForAnswers(std::size_t count, std::int64_t wallMs) {
    return engine::runtime().runUntil([count] { return gServiceAnswers >= count; }, wallMs);
}

bool ServiceTest::waitForRequests(const std::string& path, std::size_t count, std::int64_t wallMs) {
    return engine::runtime().runUntil([&path, count] { return server().requests(path).size() >= count; }, wallMs);
}

nlohmann::json ServiceTest::bodyOf(const std::string& path, std::size_t index) {
    auto calls = server().requests(path);
    if (calls.size() <= index) return "<no request>";
    return nlohmann::json::parse(calls[index].body, nullptr, false);
}
