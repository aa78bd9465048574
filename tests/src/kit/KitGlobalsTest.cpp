/*
 * Exercises the kit's short global helpers and its ready-made controls: groups and pictures,
 * questions to json, random numbers, logging, guarded calls, buttons and progress bars. Log checks
 * read the lines collected by the fixture. Buttons stand in the stage's top layer and are tapped
 * through the input helper, so their callbacks run as the result of a touch and are not called by
 * the test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/display/Stage.h"
#include "tests/src/kit/KitTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/Log.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
using nlohmann::json;

namespace {

class KitGlobalsTest : public KitTest {};

TEST_F(KitGlobalsTest, ImagesAndGroups) {
    auto parent = _newGrp();
    auto image = _newImg(parent, "common/box");
    EXPECT_EQ(image->parent(), parent.get());
    EXPECT_EQ(image->width(), 100);
    // A missing picture still gives an object, the placeholder 10 wide, so the caller gets
    // something it can place.
    auto alone = _newImg("common/missing");
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->width(), 10);
    auto child = _newGroup(parent);
    EXPECT_EQ(child->parent(), parent.get());
    EXPECT_EQ(_newGrp()->parent(), nullptr);
}

TEST_F(KitGlobalsTest, IssetRandomAndLength) {
    json cfg{{"offer", {{"slug", "x"}, {"off", false}, {"none", nullptr}}}};
    // Being set means having a value: false counts, null does not. A missing key, or a text where
    // an object is expected on the way, answers false instead of throwing.
    EXPECT_TRUE(_isset(json(false)));
    EXPECT_FALSE(_isset(json()));
    EXPECT_TRUE(_isset(cfg, "offer", "off"));
    EXPECT_FALSE(_isset(cfg, "offer", "none"));
    EXPECT_FALSE(_isset(cfg, "shop", "slug"));
    EXPECT_FALSE(_isset(json("text"), "a", "b", "c"));
    // Two arguments include both ends, one argument starts at 1, and none gives a fraction below
    // 1. The loop repeats the draws because a single one would say little about the limits.
    for (int i = 0; i < 50; ++i) {
        auto n = _random(3, 5);
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 5);
        EXPECT_GE(_random(2), 1);
        double f = _random();
        EXPECT_GE(f, 0);
        EXPECT_LT(f, 1);
    }
    // Objects count their keys; a plain number has length 0 and is no error.
    EXPECT_EQ(length(json{{"a", 1}, {"b", 2}}), 2u);
    EXPECT_EQ(length(json::array()), 0u);
    EXPECT_EQ(length(json(7)), 0u);
    EXPECT_GT(_screenWidth(), 0);
    EXPECT_DOUBLE_EQ(_screenCenterY(), _screenHeight() / 2);
}

TEST_F(KitGlobalsTest, PlainPrintingNeedsLogPermissionErrorsDoNot) {
    // The permission is unset here, not set to false, and that must already silence plain output.
    // Earlier lines are cleared so that the empty check sees only these three calls.
    appConfig->permit_log.reset();
    lines.clear();
    d_("hidden", 3, json{{"a", 1}});
    log_("hidden too");
    dumpTable_(json{{"k", "v"}});
    EXPECT_TRUE(lines.empty());
    ERROR_("[VO-ERROR] UserVO->level is nil");
    EXPECT_TRUE(logged("[VO-ERROR] UserVO->level is nil"));

    appConfig->permit_log = true;
    d_("shown", 3, json{{"a", 1}});
    // The arguments are joined by tabs, and json is printed in its compact form.
    EXPECT_TRUE(logged("shown\t3\t{\"a\":1}"));
}

TEST_F(KitGlobalsTest, ProtectedCallLogsAFailureAndCarriesOn) {
    // The exception stops at the call: its text goes into the result, and the log gets the label,
    // a space and that text.
    auto failed = logPCallv2_("ERROR: in overlay init: shop", [] { throw std::runtime_error("boom"); });
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, "boom");
    EXPECT_TRUE(logged("ERROR: in overlay init: shop boom"));
    int ran = 0;
    EXPECT_TRUE(logPCallv2_("fine", [&] { ++ran; }).ok);
    EXPECT_EQ(ran, 1);
}

TEST_F(KitGlobalsTest, TouchGroupButtonIgnoresTapsWhileBlocked) {
    int taps = 0;
    auto button = TouchGroupButton::create(_newImg("common/box"), [&] { ++taps; });
    engine::stage().topLayer()->insert(button->view());
    engine::input::tap(*button->view());
    EXPECT_EQ(taps, 1);
    // A blocked button drops the tap and does not keep it for later: the count stays at 1, and
    // after unblocking one new tap makes it 2, not 3.
    button->block();
    engine::input::tap(*button->view());
    EXPECT_EQ(taps, 1);
    button->unblock();
    engine::input::tap(*button->view());
    EXPECT_EQ(taps, 2);
    std::vector<std::string> sounds;
    TouchGroupButton::setClickSoundPlayer([&](const std::string& s) { sounds.push_back(s); });
    button->setClickSound("click_1");
    engine::input::tap(*button->view());
    EXPECT_EQ(sounds, std::vector<std::string>{"click_1"});
    button->destroy();
    EXPECT_TRUE(button->view()->isRemoved());
}

TEST_F(KitGlobalsTest, InterfaceButtons) {
    auto parent = engine::stage().topLayer();
    int closed = 0;
    auto close = Interface::createCloseButton(parent.get(), [&] { ++closed; }, "common/box");
    EXPECT_EQ(close.view->parent(), parent.get());
    engine::input::tap(*close.view);
    EXPECT_EQ(closed, 1);

    std::vector<bool> states;
    auto toggle = Interface::createTwoStatesButton(parent.get(), "common/box", "common/banner_en", false,
                                                   [&](bool on) { states.push_back(on); });
    // The close button still stands in the same parent, so the toggle is moved aside to keep the
    // two apart for the tap.
    toggle.view->setX(200);
    engine::input::tap(*toggle.view);
    // The callback gets the new state: starting from off, one tap reports true and swaps the two
    // pictures.
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_TRUE(toggle.onImage->isVisible());
    EXPECT_FALSE(toggle.offImage->isVisible());

    auto bar = Interface::createProgressBar(_newImg("common/box"), 0.25);
    EXPECT_DOUBLE_EQ(bar.clip->width(), 25);
    // Progress is held to the full bar: the picture shows 100 wide, so 0.25 gives 25 and 2 gives
    // 100 instead of 200.
    bar.setProgress(2);
    EXPECT_DOUBLE_EQ(bar.clip->width(), 100);

    // A filler whose picture comes later: the next setting sizes the bar.
    auto later = _newGrp();
    auto waiting = Interface::createProgressBar(later, 0.4);
    EXPECT_DOUBLE_EQ(waiting.clip->height(), 0);
    auto picture = _newImg("common/box");
    later->insert(picture);
    // The same value as before, on purpose: the bar has to measure its filler again even though
    // the progress has not changed. 0.4 of 100 is 40.
    waiting.setProgress(0.4);
    EXPECT_DOUBLE_EQ(waiting.clip->width(), 40);
    EXPECT_DOUBLE_EQ(waiting.clip->height(), picture->height());
}

}  // namespace
