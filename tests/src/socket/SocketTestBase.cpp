/*
 * Surrounds each socket test with a fresh player, trust in the loopback server's certificate and
 * capture of log and trace lines. The query helpers read the server's records and keep only those
 * of the current player, so the id set in SetUp has to be unique. The waiting helpers repeat these
 * queries while pumping I/O.
 */
#include "tests/src/socket/SocketTestBase.h"

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/net/NetSettings.h"
#include "src/manager/dataManager.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

// Kept at file level because the observer is a plain function with no access to the fixture.
std::vector<std::string> gSocketTrace;
// Not reset between tests: the first gets "player-1", the next "player-2", so leftovers of an
// earlier socket never match.
int gUserCounter = 0;

void keepSocketTrace(const std::string& line) { gSocketTrace.push_back(line); }

}  // namespace

testserver::Server& SocketTest::server() { return LoopbackServer::get(); }

std::string SocketTest::hostAndPort() { return "127.0.0.1:" + std::to_string(server().port()); }

std::string SocketTest::casinoUri() const {
    return "wss://" + hostAndPort() + "/socket.io/?EIO=4&transport=websocket&userId=" + user;
}

void SocketTest::SetUp() {
    AppTest::SetUp();
    server().reset();
    ASSERT_TRUE(engine::net::setExtraCaFile(testserver::Server::caFile()));
    user = "player-" + std::to_string(++gUserCounter);
    dataManager->setUser({{"id", user}});
    // The loopback server is the app's own host, as a channel socket needs.
    appConfig->setServiceUrl("https://" + hostAndPort() + "/");
    engine::log::setMinimumLevel(engine::log::Level::Debug);
    // The previous sink is kept for TearDown. The view is copied into a string, as it need not
    // outlive the call.
    previousSink_ = engine::log::setSink([this](engine::log::Level, std::string_view m) { logLines.emplace_back(m); });
    gSocketTrace.clear();
    engine::trace::setObserver(&keepSocketTrace);
}

void SocketTest::TearDown() {
    engine::trace::setObserver(nullptr);
    // The installed sink captures this fixture, so it has to go before the fixture does.
    engine::log::setSink(std::move(previousSink_));
    engine::log::setMinimumLevel(engine::log::Level::Info);
    AppTest::TearDown();
    (void)engine::net::setExtraCaFile({});
}

bool SocketTest::pumpUntil(const std::function<bool()>& done) { return pumpIoUntil(done); }

std::vector<std::string> SocketTest::sentTexts() const {
    std::vector<std::string> out;
    for (const auto& frame : server().socketFrames()) {
        if (frame.userId == user && !frame.binary) out.push_back(frame.data);
    }
    return out;
}

std::vector<testserver::SocketInfo> SocketTest::openSockets() const {
    std::vector<testserver::SocketInfo> out;
    for (const auto& info : server().sockets()) {
        if (info.userId == user) out.push_back(info);
    }
    return out;
}

std::vector<testserver::SocketInfo> SocketTest::waitForOpenSockets(std::size_t n) const {
    // Waits for exactly n, so with two open and n of 1 it waits for a close. A timeout is not
    // reported here; callers check the size of the list.
    pumpUntil([&] { return openSockets().size() == n; });
    return openSockets();
}

std::size_t SocketTest::countSent(const std::string& frame) const {
    std::size_t n = 0;
    for (const auto& text : sentTexts()) n += text == frame ? 1 : 0;
    return n;
}

bool SocketTest::waitForSent(const std::string& frame) const {
    // A frame sent before the call counts as well, so a repeat has to be checked with countSent.
    return pumpUntil([&] { return countSent(frame) > 0; });
}

bool SocketTest::logged(const std::string& part) const {
    for (const auto& line : logLines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

std::vector<nlohmann::json> SocketTest::traced(const std::string& kind, const std::string& event) const {
    std::vector<nlohmann::json> out;
    for (const auto& line : gSocketTrace) {
        // With exceptions off, a malformed line parses to a discarded value, which is no object
        // and is skipped.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("kind", "") == kind && j.value("event", "") == event) out.push_back(j);
    }
    return out;
}
