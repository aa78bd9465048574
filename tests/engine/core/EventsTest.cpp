/*
 * Exercises the dispatch paths of the runtime: named events, keys, system events and frames, with
 * listeners that remove each other, decline an event or throw. Most tests register lambdas that
 * write to a local log or counter, dispatch, and compare the order of the calls. The rest cover
 * exit requests, the seeded random source and the device clock. Listeners capture locals by
 * reference, so dispatches must happen while those locals live.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Runtime.h"
#include "tests/support/AppTest.h"

using engine::Handle;
using engine::runtime;

namespace {

class EventsTest : public AppTest {};

TEST_F(EventsTest, NamedEventsReachTheirListenersWithFields) {
    // Two different markers: -1 stays if the listener never ran, -2 appears if it ran but found no
    // height field.
    int height = -1;
    int others = 0;
    runtime().events().addEventListener("onKeyboardHeightChanged", [&](const engine::NamedEvent& e) {
        height = e.fields.value("height", -2);
    });
    runtime().events().addEventListener("onWebViewMessage", [&](const engine::NamedEvent&) { ++others; });
    // The return value counts the listeners reached: one here, none for the name nobody
    // registered.
    EXPECT_EQ(runtime().events().dispatchEvent("onKeyboardHeightChanged", {{"height", 320}}), 1);
    EXPECT_EQ(height, 320);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(runtime().events().dispatchEvent("nobodyListens"), 0);
}

TEST_F(EventsTest, PlainDispatcherToleratesRemovalDuringDispatch) {
    engine::EventDispatcher dispatcher;
    std::string log;
    // Declared before the first listener, which captures it by reference, and filled in below; the
    // handle is read at dispatch, when it is already set.
    Handle second;
    dispatcher.addEventListener("tick", [&](const engine::NamedEvent&) {
        log += "a";
        dispatcher.removeEventListener(second);
    });
    second = dispatcher.addEventListener("tick", [&](const engine::NamedEvent&) { log += "b"; });
    dispatcher.addEventListener("tick", [&](const engine::NamedEvent&) {
        log += "c";
        dispatcher.removeAllEventListeners();
    });
    // The first dispatch runs "a", which removes "b" before its turn, then "c", which clears the
    // rest. The second finds no listener, so the log ends as "ac".
    dispatcher.dispatchEvent("tick");
    dispatcher.dispatchEvent("tick");
    EXPECT_EQ(log, "ac");
}

TEST_F(EventsTest, KeysGoToTheNewestListenerFirstUntilHandled) {
    std::string log;
    runtime().addKeyListener([&](const engine::KeyEvent&) { log += "old"; return true; });
    Handle top = runtime().addKeyListener([&](const engine::KeyEvent& e) {
        log += "new:" + e.keyName;
        // True means handled and ends the dispatch. So "back" stops here, while "a" goes on to the
        // older listener and logs "new:aold".
        return e.keyName == "back";
    });
    EXPECT_TRUE(runtime().dispatchKey({"back", engine::KeyPhase::Down}));
    EXPECT_EQ(log, "new:back");
    log.clear();
    EXPECT_TRUE(runtime().dispatchKey({"a", engine::KeyPhase::Down}));
    EXPECT_EQ(log, "new:aold");
    runtime().removeKeyListener(top);
    // The reset drops the older listener as well, which would have returned true for the key
    // below.
    runtime().reset();
    EXPECT_FALSE(runtime().dispatchKey({"back", engine::KeyPhase::Down}));
}

TEST_F(EventsTest, SystemEventsCarryTheirNamesAndOrientation) {
    std::vector<std::string> seen;
    runtime().addSystemListener([&](const engine::SystemEvent& e) { seen.push_back(engine::systemEventName(e.type)); });
    runtime().dispatchSystemEvent({engine::SystemEventType::ApplicationSuspend, {}});
    // Besides reaching the listeners, this event updates the orientation kept on the device, which
    // is checked at the end.
    runtime().dispatchSystemEvent({engine::SystemEventType::Orientation, "portrait"});
    EXPECT_EQ(seen, (std::vector<std::string>{"applicationSuspend", "orientation"}));
    EXPECT_EQ(runtime().device().orientation, "portrait");
}

TEST_F(EventsTest, AThrowingListenerIsReportedWithItsKindAndRegistrationSite) {
    const std::string here = "tests/engine/core/EventsTest.cpp:";
    // Each registration must stay on the line directly after its constant. The reports name the
    // line where a listener was registered, so anything put between the two breaks the comparison.
    const int frameLine = __LINE__ + 1;
    Handle frame = runtime().addFrameListener([](const engine::FrameEvent&) { throw std::runtime_error("frame"); });
    const int systemLine = __LINE__ + 1;
    runtime().addSystemListener([](const engine::SystemEvent&) { throw std::runtime_error("system"); });
    const int keyLine = __LINE__ + 1;
    runtime().addKeyListener([](const engine::KeyEvent&) -> bool { throw std::runtime_error("key"); });
    runtime().stepFrame();
    runtime().removeFrameListener(frame);
    runtime().dispatchSystemEvent({engine::SystemEventType::ApplicationResume, {}});
    // A key listener that throws counts as not having handled the key.
    EXPECT_FALSE(runtime().dispatchKey({"back", engine::KeyPhase::Down}));
    std::vector<std::string> reports;
    for (const auto& error : runtime().errors()) reports.push_back(error.errorMessage + " | " + error.stackTrace);
    // Reports come in the order of the failures. A system listener is reported under the name of
    // the event being dispatched, the others under a fixed kind.
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "frame | enterFrame registered at " + here + std::to_string(frameLine),
                           "system | applicationResume registered at " + here + std::to_string(systemLine),
                           "key | key registered at " + here + std::to_string(keyLine)}));
}

TEST_F(EventsTest, ExitRequestIsRecordedNotExecuted) {
    runtime().requestExit(3);
    EXPECT_TRUE(runtime().exitRequested());
    EXPECT_EQ(runtime().exitCode(), 3);
    EXPECT_EQ(runtime().runRealtime(10000), 3);  // returns at once
}

TEST_F(EventsTest, RandomIsSeededAndInRange) {
    std::vector<std::int64_t> first;
    for (int i = 0; i < 50; ++i) first.push_back(runtime().random().integer(3, 7));
    // The first 50 numbers were drawn without seeding, so this also requires that a test starts
    // with the state that seed 1 gives.
    runtime().random().seed(1);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(runtime().random().integer(3, 7), first[i]);
        EXPECT_GE(first[i], 3);
        EXPECT_LE(first[i], 7);
    }
    for (int i = 0; i < 50; ++i) {
        double f = runtime().random().fraction();
        EXPECT_GE(f, 0.0);
        EXPECT_LT(f, 1.0);
    }
    // Both ends are inclusive, so equal ends are a valid range with one possible result.
    EXPECT_EQ(runtime().random().integer(5, 5), 5);
}

TEST_F(EventsTest, DeviceClockMovesWithTheRuntimeClock) {
    runtime().setDeviceTime(1000);
    // The device time is in seconds and the advance in milliseconds: 1000 s plus 2.5 s reads as
    // 1002 whole seconds.
    runtime().advance(2500);
    EXPECT_EQ(runtime().deviceTime(), 1002);
}

}  // namespace
