/*
 * Prepares competition views for testing and drives the service through its states. Setup points
 * the service at the test server, empties the display registry and installs the fake pictures. A
 * test then calls activate, which scripts the server's answer and pumps until the service is
 * active. Frames follow only once a socket is open, and each send waits for an effect that its
 * caller names.
 */
#include "tests/src/competition/CompetitionViewTest.h"

#include <gtest/gtest.h>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "tests/src/events/BriefcasePack.h"

using nlohmann::json;

void CompetitionViewTest::SetUp() {
    SocketTest::SetUp();
    appConfig->setServiceUrl(server().url("/"));
    competition::scenarioDisplays().forgetAllDisplays();
    ASSERT_TRUE(pictures.install(fixturesDir()));
}

void CompetitionViewTest::TearDown() {
    competition::scenarioDisplays().forgetAllDisplays();
    // The service is reset only if it exists, so a test that did not use it does not create it
    // here.
    if (Rivozadiravi2.exists()) Rivozadiravi2->reset();
    SocketTest::TearDown();
}

json CompetitionViewTest::event() const {
    const std::string socket = "wss://" + hostAndPort() + "/rivozadiravi2";
    return {{"slug", "team-derby"},
            {"event_type", "rivozadiravi2"},
            {"outputData", {{"manager", "rivozadiravi2"}, {"socket", socket}, {"socket_dev", socket}}}};
}

void CompetitionViewTest::activate(const std::string& scenario, bool visible) {
    server().setReply("rivozadiravi2/initial", {{"status", 200}, {"scenario", scenario}, {"visible", visible}});
    Rivozadiravi2->reset();  // an active competition asks for its scenario only after its reload delay
    Rivozadiravi2->init(event());
    ASSERT_TRUE(engine::runtime().runUntil([] { return Rivozadiravi2->isActive(); }, 5000));
}

void CompetitionViewTest::derbyPackPresent() { briefcasePackPresent("derby2019"); }

bool CompetitionViewTest::sendFrame(const std::string& bytes, const std::function<bool()>& read) {
    // Exactly one socket must take the frame; with none or several the result is false and nothing
    // is pumped.
    return server().sendBinary(target(), bytes) == 1 && pumpUntil(read);
}

bool CompetitionViewTest::sendStatus(const std::string& bytes) {
    // Counted before sending, so an older status cannot satisfy the wait.
    const auto before = traced("competition", "status").size();
    return sendFrame(bytes, [&] { return traced("competition", "status").size() > before; });
}

double CompetitionViewTest::nowMs() const { return static_cast<double>(dataManager->getServerTime()) * 1000; }

void CompetitionViewTest::advance(std::int64_t ms) { engine::runtime().advance(ms); }
