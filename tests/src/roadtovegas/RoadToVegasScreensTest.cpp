/*
 * These tests cover the smaller screens around the journey feature: lock screen, splash,
 * end-of-run layer, two panels and the bottom bar icon with its sign. Config, player level, server
 * time and journey state are set directly in the managers; then a screen is shown or the icon is
 * built, and its visible state is read back. Whether a tap reaches the feature is read from the
 * call log that roadToVegasManager keeps. The icon is one shared object that registers a listener
 * on that manager, so it has to be destroyed before the manager is reset.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/roadtovegas/introWindow.h"
#include "src/view/roadtovegasv2/screens.h"
#include "src/view/ui/bottombar-v2/components/roadtovegasv2Icon.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// Stage 3 of a running journey: task 1 collected, task 2 completed, task 3
// running at `completion`.
json stageThree(double completion) {
    // Statuses 3, 2 and 1 give each of the three stars a different look in one state. The active
    // task names the same id, 303, as the stage's third task, and the completion belongs to that
    // task.
    json state = json::object();
    // The text key "3" makes the challenges an object; a number as the key would make an array.
    state["challenges"]["3"] = {{"taskIds", {{"1", 301}, {"2", 302}, {"3", 303}}}, {"startable", true}};
    state["tasks"] = {{"301", {{"status", 3}}}, {"302", {{"status", 2}}}, {"303", {{"status", 1}}}};
    state["activeTask"] = {{"taskId", 303}, {"challenge", 3}, {"status", 1}};
    state["progress"] = {{"completion", completion}};
    state["journey"] = {{"startDate", 1000}};
    return state;
}

// Sets up level, config and overlays, but leaves it to each test to provide a journey state
// through use().
class RoadToVegasScreensTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        roadToVegasManager->reset();
        configure({{"minLevel", 8}});
        dataManager->setUser({{"level", 10}});
        registerRoadToVegasV2Overlays(uiManager->overlays());
    }
    // exists() is asked first so that the arrow is used only when there is an icon. Destroying it
    // removes its listener while the manager still has its state.
    void TearDown() override {
        if (roadToVegasV2Icon.exists()) roadToVegasV2Icon->destroy();
        if (uiManager->isOverlayOnTop()) uiManager->hideOverlay();
        roadToVegasManager->reset();
        ServiceTest::TearDown();
    }
    // A null section leaves the roadtovegas key out completely, which differs from an empty
    // section. The feature switch is separate, so the feature can be off although its section is
    // present.
    static void configure(const json& section, bool enabled = true) {
        json config = {{"revision", 7}, {"featureEnabled", {{"journeyV2Event", enabled}}}};
        if (!section.is_null()) config["roadtovegas"] = section;
        dataManager->setConfig({{"config", config}});
    }
    static void use(const json& state) { roadToVegasManager->journeyState = state; }
    // The log keeps growing, so a test that checks more than one tap clears it before each.
    static bool entered() {
        const auto& calls = roadToVegasManager->calls;
        return std::find(calls.begin(), calls.end(), "showRoadToVegas") != calls.end();
    }
};

// Level 7 is one short of the minimum of 8. The parameter carries the required level as text, not
// the player's own.
TEST_F(RoadToVegasScreensTest, BelowTheMinimumTheLockScreenNamesTheLevel) {
    dataManager->setUser({{"level", 7}});
    roadToVegasManager->showRoadToVegas();
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(RoadToVegasV2LockScreen::kName));
    const auto texts = RoadToVegasV2LockScreen::texts();
    EXPECT_EQ(texts.info, "journeyv2.locked_info_title");
    ASSERT_EQ(texts.infoParams.size(), 1u);
    EXPECT_EQ(texts.infoParams[0].name, "level");
    EXPECT_EQ(texts.infoParams[0].value, "8");
}

// A tick means that the splash should not be shown again, so the stored value is the opposite of
// the box: one tap gives false, two taps give true again.
TEST_F(RoadToVegasScreensTest, TheSplashBoxStoresItsChoiceAndGoRunsTheCallback) {
    struct Case {
        const char* what;
        int taps;
        bool enabledAfter;
    };
    for (const Case& c : {Case{"ticked", 1, false}, Case{"ticked and unticked", 2, true}}) {
        // Set anew for each case, as the first one leaves the setting at false.
        roadToVegasManager->setSplashEnabled(true);
        int opened = 0;
        // The callback holds a reference to this round's counter. Pressing the button below runs
        // it and removes the splash before the counter goes out of scope.
        uiManager->showOverlay(RoadToVegasV2Splash::kName,
                               OverlayParams().with("callback", std::function<void()>([&opened] { ++opened; })));
        auto splash = std::dynamic_pointer_cast<RoadToVegasV2Splash>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(splash && splash->window()) << c.what;
        for (int i = 0; i < c.taps; ++i) splash->window()->tapBox();
        EXPECT_EQ(roadToVegasManager->getSplashEnabled(), c.enabledAfter) << c.what;
        // The same value is read from the local config, so a choice kept only in the manager's
        // memory would fail.
        EXPECT_EQ(dataManager->getLocalConfigValue(RoadToVegasManager::kSplashSetting), json(c.enabledAfter)) << c.what;
        splash->window()->pressButton();
        EXPECT_EQ(opened, 1) << c.what;
        EXPECT_FALSE(uiManager->isOverlayOnTop()) << c.what << ": go removes the splash";
    }
}

// Only some pictures follow the language: asked for "de", the headline and badge end in de, while
// the background and close button stay with en.
TEST_F(RoadToVegasScreensTest, TheEndOfRunLayerAsksForItsFivePictures) {
    const auto paths = RoadToVegasV2EndOfOverlay::picturePaths("de");
    ASSERT_EQ(paths.size(), 5u);
    EXPECT_EQ(paths[0], "popup/jackpot-journey/jj_help_layer_endR2V_background_feb20_en.png");
    EXPECT_EQ(paths[2], "popup/jackpot-journey/jj_help_layer_endR2V_headline_feb20_de.png");
    EXPECT_EQ(paths[3], "popup/jackpot-journey/jj_help_layer_endR2V_badge_feb20_de.png");
    EXPECT_EQ(paths[4], "popup/jackpot-journey/jj_help_layer_endR2V_xbtn_feb20_en.png");
}

// A panel object holds at most one view at a time, and its own button and destroy() both take that
// view off the parent.
TEST_F(RoadToVegasScreensTest, TheUnwiredPanelsShowOnTheirParentOneAtATime) {
    auto parent = engine::Group::create();
    RoadToVegasV2Panel timeout(RoadToVegasV2Panel::Kind::Timeout);
    auto first = timeout.show(*parent);
    auto second = timeout.show(*parent);
    EXPECT_FALSE(first->parent()) << "showing again removes the panel before";
    EXPECT_EQ(second->parent(), parent.get());
    ASSERT_TRUE(timeout.window());
    timeout.window()->tapBox();
    // Here a single tap stores true, the reverse of the splash setting, which becomes false when
    // its box is ticked.
    EXPECT_EQ(dataManager->getLocalConfigValue("zado2vizov_timeout_off"), json(true));
    timeout.window()->pressButton();
    EXPECT_FALSE(second->parent()) << "its button removes it";

    RoadToVegasV2Panel jackpot(RoadToVegasV2Panel::Kind::Jackpot);
    auto shown = jackpot.show(*parent);
    EXPECT_EQ(shown->parent(), parent.get());
    jackpot.destroy();
    EXPECT_FALSE(shown->parent());
}

// The end date counts as reached when it equals the server time: 5000 against 5000 opens the
// end-of-run layer. It may also be given as text, as "6000" shows. Without an end date the feature
// opens, and without a section the tap does neither.
TEST_F(RoadToVegasScreensTest, TheIconsTapFollowsTheEndDate) {
    dataManager->setServerTime(5000);
    struct Case {
        const char* what;
        json section;
        bool endOfRun, feature;
    };
    const std::vector<Case> cases{{"end date past", {{"minLevel", 8}, {"enddate", 4000}}, true, false},
                                  {"end date now", {{"minLevel", 8}, {"enddate", 5000}}, true, false},
                                  {"end date ahead", {{"minLevel", 8}, {"enddate", "6000"}}, false, true},
                                  {"no end date", {{"minLevel", 8}}, false, true},
                                  {"no section", json(), false, false}};
    for (const auto& c : cases) {
        configure(c.section);
        roadToVegasManager->calls.clear();
        // The overlay of the case before would otherwise still be on top and be taken for the
        // result of this tap.
        if (uiManager->isOverlayOnTop()) uiManager->hideOverlay();
        roadToVegasV2Icon->tap();
        EXPECT_EQ(uiManager->getCurrentOverlayName() == std::optional<std::string>(RoadToVegasV2EndOfOverlay::kName),
                  c.endOfRun)
            << c.what;
        EXPECT_EQ(entered(), c.feature) << c.what;
    }
}

// The lock look depends on the level alone: 7 has it, 10 does not, with or without a state.
// Whether the sign shows depends on both, and a held state with the level missing changes nothing,
// so the sign keeps its initial hidden state.
TEST_F(RoadToVegasScreensTest, TheSignsVisibilityFollowsStateAndLevel) {
    struct Case {
        const char* what;
        bool held;
        int level;
        bool shown, lockLook;
    };
    const std::vector<Case> cases{{"no state, level missing", false, 7, true, true},
                                  {"no state, level reached", false, 10, false, false},
                                  {"state, level missing: unchanged, hidden when just built", true, 7, false, true},
                                  {"state, level reached", true, 10, true, false}};
    for (const auto& c : cases) {
        dataManager->setUser({{"level", c.level}});
        use(c.held ? stageThree(0.2) : json());
        // Constructing the component builds the shared icon, and destroy() below takes it down, so
        // each case starts from a sign that was never shown.
        RoadToVegasComponentClass component;
        ASSERT_TRUE(component.hasSign()) << c.what;
        auto& icon = *roadToVegasV2Icon;
        EXPECT_EQ(icon.roadToVegasIconShown(), c.shown) << c.what;
        EXPECT_EQ(icon.isLockLookShown(), c.lockLook) << c.what;
        component.destroy();
        EXPECT_FALSE(icon.isInit()) << c.what;
    }
    // Level and section would both allow the sign here; the switch alone keeps it away.
    configure({{"minLevel", 8}}, false);
    RoadToVegasComponentClass off;
    EXPECT_FALSE(off.hasSign());
    EXPECT_EQ(off.content()->numChildren(), 0u) << "switched off: an empty content";
}

TEST_F(RoadToVegasScreensTest, AFingerOnTheSignOpensTheFeatureInEitherLook) {
    // Level reached with a running stage: the normal look; level missing
    // without a state: the lock look.
    for (const int level : {10, 7}) {
        dataManager->setUser({{"level", level}});
        // Each level is paired with the state in which its sign is visible, since a held state at
        // level 7 would leave it hidden.
        use(level == 10 ? stageThree(0.5) : json());
        RoadToVegasComponentClass component;
        // The tap goes through the stage's touch handling, so the content has to be on the stage,
        // and it is moved away from the corner.
        engine::stage().topLayer()->insert(component.content());
        component.content()->setPosition(200, 200);
        roadToVegasManager->calls.clear();
        ASSERT_TRUE(roadToVegasV2Icon->roadToVegasIconShown()) << level;
        EXPECT_TRUE(engine::input::tap(*roadToVegasV2Icon->view())) << level;
        EXPECT_TRUE(entered()) << "a real finger reaches the sign's button, level " << level;
        component.destroy();
    }
}

// Follows three refreshes: the first drawing, one without a change and one with more progress. The
// glow sweep runs on each, the blinking only when the progress has grown.
TEST_F(RoadToVegasScreensTest, TheRunningStageShowsItsStarsProgressAndBadge) {
    use(stageThree(0.5));
    int layouts = 0;
    roadToVegasV2Icon->setUpdateFunction([&layouts] { ++layouts; });
    roadToVegasV2Icon->init();
    auto& icon = *roadToVegasV2Icon;
    EXPECT_TRUE(icon.roadToVegasIconShown());
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(icon.isBarShown());
    EXPECT_FALSE(icon.isLabelShown());
    // The bar is drawn in whole units, so half of the full width is rounded.
    EXPECT_DOUBLE_EQ(icon.drawnWidth(), std::round(0.5 * icon.fillWidth()));
    // The stars follow the task statuses: 3 is fully visible, 2 slightly dimmed and 1 not drawn.
    EXPECT_DOUBLE_EQ(icon.starAlpha(1), 1);
    EXPECT_DOUBLE_EQ(icon.starAlpha(2), 0.9);
    EXPECT_DOUBLE_EQ(icon.starAlpha(3), 0);
    EXPECT_TRUE(icon.isBadgeShown());
    EXPECT_TRUE(icon.isBumping());
    EXPECT_EQ(icon.sweepCount(), 1) << "the first drawing plays the progress effect";
    engine::runtime().advance(2000);
    // One blink run makes six blinks and is over within these two seconds.
    EXPECT_EQ(icon.blinkCount(), 6);

    // Unchanged: the glow sweep alone; grown: the lights blink again.
    icon.updateChallenge();
    engine::runtime().advance(2000);
    EXPECT_EQ(icon.sweepCount(), 2);
    EXPECT_EQ(icon.blinkCount(), 6);
    use(stageThree(1.0));
    icon.updateChallenge();
    engine::runtime().advance(2000);
    EXPECT_EQ(icon.sweepCount(), 3);
    // The growth from 0.5 to 1.0 adds a second run of six to the six from the first drawing.
    EXPECT_EQ(icon.blinkCount(), 12);
    EXPECT_DOUBLE_EQ(icon.drawnWidth(), icon.fillWidth());
}

// Stopping has to end the timers as well as darken the lights, and resuming has to bring back both
// the chase and the shimmer filter.
TEST_F(RoadToVegasScreensTest, StoppingDarkensTheLightsAndResumingRestartsThem) {
    use(stageThree(0.5));
    roadToVegasV2Icon->init();
    auto& icon = *roadToVegasV2Icon;
    // Just over one chase step, which takes the light from the first to the second.
    engine::runtime().advance(RoadToVegasV2Icon::kChaseMs + 10);
    EXPECT_EQ(icon.litLight(), 2) << "the chase moved on";
    EXPECT_TRUE(icon.hasShimmerFilter());
    icon.stopAnimations();
    EXPECT_FALSE(icon.areAnimationsOn());
    EXPECT_FALSE(icon.hasShimmerFilter());
    // Long enough for a chase timer that was still running to light something again.
    engine::runtime().advance(1000);
    for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(icon.lightAlpha(k), 0) << k;
    icon.resumeAnimations();
    engine::runtime().advance(RoadToVegasV2Icon::kChaseMs + 10);
    EXPECT_DOUBLE_EQ(icon.lightAlpha(icon.litLight()), 1);
    EXPECT_TRUE(icon.hasShimmerFilter());

    // Rebuilt while the badge showed: the first refresh shows it again.
    icon.destroy();
    // The count can be compared with zero because the icon is the only listener in this test.
    EXPECT_EQ(roadToVegasManager->listenerCount(), 0u);
    icon.init();
    EXPECT_TRUE(icon.isBadgeShown());
    // Building again adds exactly one listener, so repeated rebuilds do not pile them up.
    EXPECT_EQ(roadToVegasManager->listenerCount(), 1u);
}

}  // namespace
