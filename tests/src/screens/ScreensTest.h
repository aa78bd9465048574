#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "tests/src/login/LoginTest.h"
#include "utils/kit/Interface.h"

class LoginFallback;
class LoginBanned;
namespace kit {
class NativeField;
}

// The login and account screens against the in-process test server, with a
// splash that hosts the real fallback and banned views. Besides what the
// login fixture gives: taps, typing through the engine's text-field
// helpers, and a headless screenshot that checks the key texts are drawn.
class ScreensTest : public LoginTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void tap(const kit::Interface::Button& button);
    static void tap(const engine::DisplayObject& object);
    // A tap near the top-left corner of the visible screen.
    static void tapCorner();
    // Focuses the field, types, leaves it (through the engine's helpers).
    static void type(const std::shared_ptr<kit::NativeField>& field, const std::string& text);
    // A few frames, so native fields follow their views.
    static void frames(int count = 2);
    static void advance(std::int64_t ms);

    // The texts shown in the subtree (visible with every parent), whole also
    // where they are drawn cut short.
    static std::vector<std::string> shownTexts(const engine::DisplayObject& root);
    // Draws `root` headless into <dataDir>/<name>.png and checks that every
    // text in `expected` is shown and has drawn pixels inside its box.
    void screenshot(const engine::DisplayObject& root, const std::string& name,
                    const std::vector<std::string>& expected);

    // The splash's views while the splash is the current overlay.
    static LoginFallback& fallback();
    static LoginBanned& banned();
    static bool splashShowsFallback();
    static bool splashShowsBanned();
};
