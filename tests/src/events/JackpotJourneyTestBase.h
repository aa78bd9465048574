/*
 * Puts a fixture under the journey tests that turns a made-up journey reply into a view on the
 * stage. A test builds the data with journey(), and openSelection() passes it through fetch(),
 * which stubs the reply and waits for the answer, before it shows the overlay. The views are then
 * reached by object name, to tap them, read their text or draw the stage to a file. Two logs back
 * the checks: the manager's events in heard and the inherited events, which shownTimes() counts.
 */
#pragma once

// The jackpot journey's views with the pack loaded from the test server, on
// the virtual clock: the feature on, the pack ready, the manager fresh, and
// every event of the views' bus heard.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/render/PictureIo.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpot-journey/layers/map-selection.h"
#include "tests/src/events/EventsTest.h"

namespace jjtest {

using nlohmann::json;

// Each path is used both to set a reply and to count its answers, so the two must be the same
// string.
inline constexpr const char* kGet = "journey3/journey/get";
inline constexpr const char* kStart = "journey3/journey/start";
inline constexpr const char* kUnlock = "journey3/journey/expire/unlock";

class JackpotJourneyViewsTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        registerJackpotJourneyOverlays(uiManager->overlays());
        setConfig({{"featureEnabled", {{"jackpotJourney", true}}}, {"jackpotjourney", {{"minLevel", 1}}}});
        servePack("jackpotjourney");
        dataManager->setUserField("level", 5);
        // The pack loaded here, so the manager finds it ready (the loader
        // screen is the shell's).
        bool loaded = false;
        assetFeatureLoadManager->initFeature(JackpotJourneyManager::kPack, "",
                                             [&loaded](bool ok, const json&, int) { loaded = ok; });
        // A failed load ends SetUp here. GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(engine::runtime().runUntil([&loaded] { return loaded; }, 20000));
        jackpotJourneyManager->reset();
        jackpotJourneyManager->calls.clear();
        // Registered last, so heard holds nothing from the load or the reset. The callback
        // captures this and must be removed before the fixture goes.
        listener_ = jackpotJourneyManager->addListenerCallback(
            [this](const std::string& event, const json&) { heard.push_back(event); });
    }
    void TearDown() override {
        // The overlay is hidden and given 100 ms while the manager is still set up; the listener
        // goes before the reset, so the reset cannot add to heard.
        uiManager->hideOverlay();
        engine::runtime().advance(100);
        jackpotJourneyManager->removeListenerCallback(listener_);
        jackpotJourneyManager->reset();
        EventsTest::TearDown();
    }
    // A journey whose wait (or run) ends `secondsLeft` from now.
    static json journey(const char* status, double secondsLeft, double unlockPrice, const char* lastStatus = "") {
        // A negative secondsLeft gives a wait already over: -60 sets expired to a minute before
        // the server's time. An unlockPrice of 0 stands for no price, and lastStatus "finished"
        // makes the last map count as explored.
        return {{"status", status},
                {"map", "jackpot-journey"},
                {"starsTotal", 9},
                {"starsCollected", 0},
                {"expired", static_cast<double>(dataManager->getServerTime()) + secondsLeft},
                {"jokerPrices", {{"expireUnlock", unlockPrice}, {"taskFinish", 2}}},
                {"lastJourney", {{"status", lastStatus}, {"map", "jackpot-journey2"}, {"started", 1}, {"expired", 2}}},
                {"nodes", json::array({{{"slug", "1"}, {"status", "running"}, {"type", "task-game"},
                                        {"game", "book-of-glimmer"}, {"starsCollected", 0}}})}};
    }
    bool fetch(const json& data) {
        reply(kGet, {{"status", 200}, {"data", data}});
        // Counted before the request, so answers from earlier fetches do not satisfy the wait.
        const auto before = answersOf(kGet);
        jackpotJourneyManager->serverJourneyGet();
        return waitForAnswersOf(kGet, before + 1);
    }
    static std::string overlayName() { return uiManager->getCurrentOverlayName().value_or(""); }
    static bool waitForOverlay(const std::string& name) {
        return engine::runtime().runUntil([&name] { return overlayName() == name; }, 20000);
    }
    // Opens the selection for the journey and waits until it shows.
    bool openSelection(const json& data) {
        if (!fetch(data)) return false;
        jackpotJourneyManager->showMapSelectionOverlay();
        return waitForOverlay(JackpotJourneyManager::kMapSelection);
    }
    static std::shared_ptr<engine::DisplayObject> find(const std::string& name) {
        return engine::stage().root()->findByName(name);
    }
    static bool tap(const std::string& name) {
        auto object = find(name);
        if (!object) return false;
        // The tap goes straight to the named object, not through a point on the screen. True
        // therefore means that the object was found, not that it reacted.
        object->deliverTap(engine::TapEvent{});
        return true;
    }
    static std::string textOf(const std::string& name) {
        auto group = std::dynamic_pointer_cast<engine::Group>(find(name));
        if (!group) return "";
        // Looks at direct children and takes the first text. An empty string can also mean that
        // the object is missing or is no group.
        for (const auto& child : group->children()) {
            if (auto text = std::dynamic_pointer_cast<engine::Text>(child)) return text->text();
        }
        return "";
    }
    static bool picture(const std::string& file) {
        engine::Renderer renderer(engine::Viewport::fromMetrics(engine::displayMetrics()));
        engine::runtime().stepFrame();
        renderer.render(*engine::stage().root());
        return renderer.frame() && engine::writePicture(*renderer.frame(), file);
    }
    std::size_t shownTimes(const std::string& overlay) const {
        // Counting the openings tells a reopened overlay from one that simply stayed, which
        // overlayName() cannot do.
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), "ui.showOverlay " + overlay));
    }

    std::vector<std::string> heard;
    int listener_ = 0;
};

}  // namespace jjtest
