/*
 * Runs the spin cup's service and display against the local test server and gives the tests their
 * controls. Frames go out through the server's socket, the service turns them into events, and the
 * shared counter `events` tells `send` that a frame has been handled. `start` has to come before
 * `send`, and a display has to exist before the panel or its slug is read. Time moves by the
 * virtual clock.
 */
#include "tests/src/competition/SpinCupTest.h"

#include <algorithm>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/SpinCupView.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/event-display.h"

using nlohmann::json;

void SpinCupTest::SetUp() {
    SocketTest::SetUp();
    appConfig->setServiceUrl(server().url("/"));
    registerSpinCupDisplay(uiManager->overlays());
    auto& s = *Rivozadiravi2;
    // Feeds the counter `send` waits on. A frame that raises none of these events makes `send`
    // fail, so a new kind of frame may need its event added here.
    for (auto id : {s.EventType.GAME_UPDATE, s.EventType.TEAM_ADDED, s.EventType.USER_UPDATE, s.EventType.USER_ADDED,
                    s.EventType.STATUS_QUALIFYING, s.EventType.STATUS_MATCHING, s.EventType.STATUS_PAID,
                    s.EventType.STATUS_RUNNING, s.EventType.STATUS_PENDING, s.EventType.GAME_START_COUNTDOWN,
                    s.EventType.GAME_FINISHED, s.EventType.GAME_RESET}) {
        s.addEventListener(id, [this](int, const std::any&) { ++events; });
    }
}

void SpinCupTest::TearDown() {
    // The display goes before the base takes down what it runs on. Tests that never made one leave
    // `made` empty.
    if (made) made->destroy();
    made.reset();
    SocketTest::TearDown();
}

void SpinCupTest::start(bool withDisplay) {
    server().setReply("rivozadiravi2/initial", {{"scenario", "SPIN-CUP"}, {"visible", true}});
    const std::string socket = "wss://" + hostAndPort() + "/rivozadiravi2";
    Rivozadiravi2->init({{"slug", "spin-cup"},
                         {"event_type", "rivozadiravi2"},
                         {"outputData", {{"manager", "rivozadiravi2"}, {"socket_dev", socket}, {"socket", socket}}}});
    ASSERT_TRUE(engine::runtime().runUntil([] { return Rivozadiravi2->isActive(); }, 5000));
    if (withDisplay) makeDisplay();
}

void SpinCupTest::makeDisplay() {
    const auto make = competition::scenarioDisplays().eventDisplay("SPIN-CUP");
    ASSERT_TRUE(make);
    // Counted beforehand so that an "info" from an earlier display can't end the wait below.
    const std::size_t infos = countSent(R"(42["command",{"type":"info"}])");
    made = make(55, [this] { ++closes; });
    ASSERT_TRUE(dynamic_cast<SpinCupEventDisplay*>(made.get()));
    ASSERT_TRUE(pumpUntil([&] { return countSent(R"(42["command",{"type":"info"}])") > infos; }));
}

void SpinCupTest::send(const std::string& frame) {
    // Read before sending, because the pumping may already deliver the frame's events.
    const int before = events;
    // A jump of the virtual clock can outrun the socket's pings and make it
    // reconnect: the frame goes out once the socket is there again.
    ASSERT_TRUE(pumpUntil(
        [&] { return server().sendBinary(testserver::SocketTarget(user, "/rivozadiravi2/"), frame) == 1u; }));
    ASSERT_TRUE(pumpUntil([&] { return events > before; }));
}

double SpinCupTest::nowMs() { return static_cast<double>(dataManager->getServerTime()) * 1000; }

void SpinCupTest::advance(std::int64_t ms) { engine::runtime().advance(ms); }

SpinCupEventDisplay& SpinCupTest::display() const { return dynamic_cast<SpinCupEventDisplay&>(*made); }

// Needs a display from `makeDisplay`.
SpinCupView& SpinCupTest::panel() const { return *display().panel(); }

std::string SpinCupTest::slug() const { return panel().subViewSlug(); }

std::size_t SpinCupTest::overlayRequests() const {
    // Counts log lines, so repeated requests show up as more than one.
    return static_cast<std::size_t>(std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
        return line.find("showOverlay: src.view.featureLoader.overlay") != std::string::npos;
    }));
}
