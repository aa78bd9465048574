/*
 * Runs each test against a loopback server and turns what happens around a call into the ordered
 * list `events`. SetUp connects four sources to that list: the trace observer, the fake plug-in's
 * handlers, a log sink and an update listener. TearDown takes the observer and the sink off again
 * before the base class cleans up. The observer also counts answered service calls in file-level
 * variables, and the wait methods drive the runtime's loop until such a count, or the server's own
 * record of requests, has grown far enough.
 */
#include "tests/src/manager/connection/ServiceTest.h"

#include <map>
#include <string_view>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/net/NetSettings.h"
#include "src/init/loginProcess.h"
#include "src/data/vo/changedInfo.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

// File-level because the trace observer is a plain function and has no fixture to write to. SetUp
// starts both counters afresh; within a test they only grow.
std::size_t gServiceAnswers = 0;
std::map<std::string, std::size_t> gAnswersByPath;
// Points at the running fixture's `events` and owns nothing. While it is null the observer still
// counts answers but records no event.
std::vector<std::string>* gEvents = nullptr;
void (*gTraceTap)(const std::string& line) = nullptr;

// Counts the answers the request roads handled and notes every alert shown
// and every overlay opened or closed.
void observeTrace(const std::string& line) {
    // Matched as raw text, so the line must be compact JSON with no space after the colon.
    if (line.find("\"kind\":\"service\"") != std::string::npos) {
        ++gServiceAnswers;
        // The path as the trace spells it ("leaderboard"): a call another one starts may answer first.
        constexpr std::string_view kPath = "\"path\":\"";
        if (const auto at = line.find(kPath); at != std::string::npos) {
            const auto from = at + kPath.size();
            // `from` lies just behind the opening quote and the key ends before the next one:
            // "path":"leaderboard" counts under leaderboard.
            ++gAnswersByPath[line.substr(from, line.find('"', from) - from)];
        }
    }
    // The tap comes before the returns below, so it sees lines of every kind.
    if (gTraceTap) gTraceTap(line);
    if (!gEvents) return;
    const bool alert = line.find("\"kind\":\"alert\"") != std::string::npos;
    const bool overlay = line.find("\"kind\":\"overlay\"") != std::string::npos;
    if (!alert && !overlay) return;
    // Parsing without exceptions gives a non-object for a malformed line, which the next check
    // drops.
    auto parsed = nlohmann::json::parse(line, nullptr, false);
    if (!parsed.is_object()) return;
    if (alert) {
        if (parsed.value("phase", "") == "shown") gEvents->push_back("alert:" + parsed.value("title", ""));
        return;
    }
    const std::string action = parsed.value("action", "");
    const std::string name = parsed.value("name", "");
    if (action == "show") {
        gEvents->push_back("ui.showOverlay " + name);
    } else if (action == "hide") {
        gEvents->push_back("ui.hideOverlay " + name);
    } else {
        gEvents->push_back("ui.overlay " + action + " " + name);
    }
}

// Whole values lose their fraction, so 3.0 reads "3" where the JSON text would be "3.0"; 2.5 stays
// "2.5".
std::string number(double value) {
    const auto whole = static_cast<long long>(value);
    return static_cast<double>(whole) == value ? std::to_string(whole) : nlohmann::json(value).dump();
}

// A web analytics event as it reached the plug-in.
std::string webEvent(const nlohmann::json& args) {
    const std::string category = args.at(0).get<std::string>();
    const std::string action = args.at(1).get<std::string>();
    const std::string label = args.at(2).get<std::string>();
    const double value = args.at(3).get<double>();
    if (category != "Error") return "ga:" + category + "/" + action + "/" + label + "/" + number(value);
    // ("Error", "X", "", 0) becomes "event:X", while label "L" with value 5 gives "error:X/L/5".
    if (label.empty() && value == 0) return "event:" + action;
    return "error:" + action + "/" + label + "/" + number(value);
}

class PlainOverlay : public Overlay {
public:
    void init(const OverlayParams&) override {}
    void destroy() override {}
};

// A log line that begins with `from` is recorded with `to` in its place and the rest unchanged:
// "shopManager.open" becomes "shop.open".
struct Prefix {
    const char* from;
    const char* to;
};

// Log lines of the parts not built yet as they go into `events`.
constexpr Prefix kPrefixes[] = {
    {"connectionManager.makeHeartbeat", "heartbeat"},
    {"loginProcess.logoutError", "logoutError"},
    {"shopManager.", "shop."},
    {"uiManager.", "ui."},
};

}  // namespace

const char* const ServiceTest::kPrizeOverlay = "src.view.realprizewon.overlay";

testserver::Server& ServiceTest::server() { return LoopbackServer::get(); }

void ServiceTest::SetUp() {
    AppTest::SetUp();
    server().reset();
    ASSERT_TRUE(engine::net::setExtraCaFile(testserver::Server::caFile()));
    appConfig->derive(STORE_BUILD);
    ASSERT_TRUE(appConfig->useServer(server().url("/")));
    // Rows without a picture fall back to the default avatar: from loopback too.
    appConfig->defaultAvatarUrl = server().url("/avatars/1.png");
    dataManager->setDeviceId("dev-1");
    dataManager->setSession({{"id", "sess-1"}});
    // The operations' own answers are what these tests count: a heartbeat an
    // operation asks for is logged ("heartbeat" below) but not posted.
    connectionManager->pauseHeartbeat();
    // A lost session ends in the real login, as in the app.
    wireLoginLinks();
    plugin_ = engine::platform::FakeNativePlugin::install();
    plugin_->onCall("trackGoogleAnalyticsEvent", [this](const nlohmann::json& args) {
        std::string event = webEvent(args);
        // Dropped so that a test of a failing call sees just the events of the operation itself.
        if (event != "event:Request Error") events.push_back(std::move(event));
        return nlohmann::json();
    });
    plugin_->onCall("trackFirebaseEvent", [this](const nlohmann::json& args) {
        events.push_back("firebase:" + args.at(0).get<std::string>() + " " + args.at(1).get<std::string>());
        return nlohmann::json();
    });
    addPlainOverlay(kPrizeOverlay);
    gServiceAnswers = 0;
    gAnswersByPath.clear();
    gEvents = &events;
    engine::trace::setObserver(&observeTrace);
    // Lets lines below Info reach the sink as well; TearDown sets Info again.
    engine::log::setMinimumLevel(engine::log::Level::Debug);
    // Lines without a listed prefix end here: they are not passed on to the previous sink.
    previousSink_ = engine::log::setSink([this](engine::log::Level, std::string_view line) {
        for (const auto& prefix : kPrefixes) {
            std::string_view from = prefix.from;
            if (line.substr(0, from.size()) != from) continue;
            events.push_back(prefix.to + std::string(line.substr(from.size())));
            return;
        }
    });
    // Added last, so a change announced by the steps above leaves no "notify" in the list.
    connectionManager->addUpdateListener("test", [this](const changedInfo&) { events.push_back("notify"); });
}

void ServiceTest::TearDown() {
    // The sink writes into this fixture, so it goes before the base class tears down and may log.
    engine::log::setSink(std::move(previousSink_));
    engine::log::setMinimumLevel(engine::log::Level::Info);
    engine::trace::setObserver(nullptr);
    gEvents = nullptr;
    gTraceTap = nullptr;
    plugin_.reset();
    (void)engine::net::setExtraCaFile({});
    AppTest::TearDown();
}

// The entries are served in order: given a 504 and then a drop, the first request gets the 504 and
// the second the drop.
nlohmann::json ServiceTest::steps(std::vector<nlohmann::json> list) {
    return {{"@replies", std::move(list)}, {"@after", "last"}};
}

std::function<void(const nlohmann::json&)> ServiceTest::cb(const std::string& tag) {
    return [this, tag](const nlohmann::json& value) {
        // `expectedReply` is read when the callback runs, so a test may set it after making the
        // callback. Without the null check, a null answer would read "cb:reply" instead of
        // "cb:null" in tests that set no expectation.
        if (!expectedReply.is_null() && value == expectedReply) {
            events.push_back(tag + ":reply");
        } else {
            events.push_back(tag + ":" + value.dump());
        }
    };
}

void ServiceTest::addPlainOverlay(const std::string& path) {
    uiManager->overlays().add(path, [] { return std::make_shared<PlainOverlay>(); });
}

std::size_t ServiceTest::answers() { return gServiceAnswers; }

void ServiceTest::setTraceTap(void (*tap)(const std::string& line)) { gTraceTap = tap; }

// `count` is the total since SetUp, not a number of further answers: take answers() before the
// call and wait for that plus one.
bool ServiceTest::waitForAnswers(std::size_t count, std::int64_t wallMs) {
    return engine::runtime().runUntil([count] { return gServiceAnswers >= count; }, wallMs);
}

std::size_t ServiceTest::answersOf(const std::string& path) {
    const auto it = gAnswersByPath.find(path);
    // Looked up without inserting; a path that has had no answer counts 0.
    return it == gAnswersByPath.end() ? 0 : it->second;
}

bool ServiceTest::waitForAnswersOf(const std::string& path, std::size_t count, std::int64_t wallMs) {
    return engine::runtime().runUntil([&path, count] { return answersOf(path) >= count; }, wallMs);
}

// Returns once the request has arrived, possibly before its answer is handled, so a test can act
// in between, such as ending the login.
bool ServiceTest::waitForRequests(const std::string& path, std::size_t count, std::int64_t wallMs) {
    return engine::runtime().runUntil([&path, count] { return server().requests(path).size() >= count; }, wallMs);
}

nlohmann::json ServiceTest::bodyOf(const std::string& path, std::size_t index) {
    auto calls = server().requests(path);
    // A missing request gives a JSON string, not an object, so comparing it with an expected body
    // fails and shows the reason.
    if (calls.size() <= index) return "<no request>";
    return nlohmann::json::parse(calls[index].body, nullptr, false);
}
