#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "engine/render/Renderer.h"
#include "testserver/server.h"
#include "tests/support/AppTest.h"


// The shell's screens against the loopback test server (default scenario:
// services, texts and content), with its screens registered, the server
// configuration offering German and English, and the player in English.
// `calls` collects the fake plug-in's analytics switch ("firebase:<bool>")
// and screen views ("screen:<name>").
class ShellTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static testserver::Server& server();
    // Runs the loop until done() or 10 s of wall time.
    static bool runUntil(const std::function<bool()>& done);
    // Installs the test server's packs through the feature loader, as the
    // app does before a feature's screens; false names the first that failed.
    static ::testing::AssertionResult installPacks(std::initializer_list<const char*> packs);
    static std::vector<nlohmann::json> bodies(const std::string& path);
    // The first object named `name` under the stage (depth first), or null.
    static std::shared_ptr<engine::DisplayObject> find(const std::string& name);
    static std::shared_ptr<engine::DisplayObject> find(const std::shared_ptr<engine::DisplayObject>& root,
                                                       const std::string& name);
    // Every text shown under root, in display order.
    static std::vector<std::string> texts(const std::shared_ptr<engine::DisplayObject>& root);
    static bool shows(const std::shared_ptr<engine::DisplayObject>& root, const std::string& text);
    // Taps the named object as a finger does, at the centre of its box
    // through the hit test; fails the test when the touch lands on something
    // else (engine::input::tapLanding), naming it.
    static void tap(const std::string& name);
    static void tap(const std::shared_ptr<engine::DisplayObject>& object);
    // Draws the stage headless, writes "<name>.png" beside the test binary
    // and answers whether that worked and (with needsContent) the picture
    // shows more than one colour.
    bool screenshot(const std::string& name, bool needsContent = true);
    bool logged(const std::string& part) const;
    // The colour the last screenshot shows at a point of the first picture
    // named `asset` (fx, fy: fractions of its box from its top left).
    engine::Color shownAt(const std::string& asset, double fx = 0.5, double fy = 0.5) const;
    engine::Color shownAt(const std::shared_ptr<engine::DisplayObject>& object, double fx = 0.5, double fy = 0.5) const;
    // Whether that colour is led by red, green or blue (by at least 0.1).
    static bool redLed(const engine::Color& c) { return c.r > c.g + 0.1 && c.r > c.b + 0.1; }
    static bool greenLed(const engine::Color& c) { return c.g > c.r + 0.1 && c.g > c.b + 0.1; }
    static bool blueLed(const engine::Color& c) { return c.b > c.r + 0.1 && c.b > c.g + 0.1; }
    static std::string rgbText(const engine::Color& c) {
        return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
    }

    std::vector<std::string> calls;
    std::vector<std::string> logLines;
    std::shared_ptr<engine::platform::FakeNativePlugin> plugin;

private:
    engine::log::Sink previousSink_;
    std::unique_ptr<engine::Renderer> renderer_;
};
