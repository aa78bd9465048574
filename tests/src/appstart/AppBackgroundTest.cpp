/*
 * Drives the shared background through its picture changes on a clock advanced by hand, checking
 * which picture is current, how opaque it is and how many remain in the picture layer. Requests
 * arrive by direct call, by the real-money manager's signal or by the season manager's change
 * event. For the first two, currentScreen() takes the requested name at once while background()
 * keeps returning the old picture until the cross-fade ends at 850, so a check on the new picture
 * has to advance the clock first. A season change swaps the picture within the dispatch itself.
 */
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "src/manager/dataManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/seasonEventManager.h"
#include "src/view/scenes/appBackground.h"
#include "tests/support/AppTest.h"
#include "tests/support/TreePaths.h"

namespace {

class AppBackgroundTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::files().setResourceDir(testpaths::appResourceDir());
        appBackground->init();
        // Runs out the first picture's fade-in, so that background() is set and the tests start at
        // alpha 1 with no transition pending.
        engine::runtime().advance(850);
        first = appBackground->background();
        ASSERT_TRUE(first);
    }
    // Counts old and new pictures together: 2 while a cross-fade overlaps them, 1 once the old one
    // has been removed.
    std::size_t pictures() { return appBackground->pictureLayer()->numChildren(); }

    // Shared ownership keeps the first picture alive after it leaves the layer, so isRemoved() and
    // alpha() can still be asked of it.
    std::shared_ptr<engine::DisplayObject> first;
};

TEST_F(AppBackgroundTest, DefaultBackgroundBehindEverySceneCentred) {
    EXPECT_EQ(appBackground->currentScreen(), AppBackground::kDefault);
    EXPECT_EQ(first->name(), AppBackground::kDefault);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);
    auto& layers = *engine::stage().backgroundLayer();
    EXPECT_EQ(layers.child(0), appBackground->pictureLayer());
    EXPECT_EQ(layers.child(1), appBackground->effectLayer());
}

TEST_F(AppBackgroundTest, CrossFadeOutIn800InIn850) {
    appBackground->setRealVuzidiBackground();
    auto& rt = engine::runtime();
    rt.advance(400);
    EXPECT_GT(first->alpha(), 0);
    EXPECT_LT(first->alpha(), 1);
    rt.advance(400);  // 800
    EXPECT_DOUBLE_EQ(first->alpha(), 0);
    EXPECT_EQ(appBackground->background(), first);  // still current until the fade-in ends
    rt.advance(40);  // 840
    EXPECT_EQ(pictures(), 2u);
    rt.advance(10);  // 850
    EXPECT_TRUE(first->isRemoved());
    ASSERT_TRUE(appBackground->background());
    EXPECT_EQ(appBackground->background()->name(), AppBackground::kRealVuzidi);
    EXPECT_DOUBLE_EQ(appBackground->background()->alpha(), 1);
    EXPECT_EQ(pictures(), 1u);
}

// The second request comes at 300, while the default picture is still fading out. It is not
// ignored, because the current name is already the real-money one, and it ends in a newly made
// default picture rather than in `first` faded back in.
TEST_F(AppBackgroundTest, TwoRequestsWithin850LeaveOnlyTheNewest) {
    appBackground->setRealVuzidiBackground();
    engine::runtime().advance(300);
    appBackground->setDefaultBackground();
    engine::runtime().advance(2000);
    EXPECT_EQ(pictures(), 1u);
    EXPECT_EQ(appBackground->background()->name(), AppBackground::kDefault);
    EXPECT_NE(appBackground->background(), first);
    EXPECT_DOUBLE_EQ(appBackground->background()->alpha(), 1);
}

// Goes through the manager instead of calling the handler, so it also proves the listener is
// registered under that key. No clock is advanced: the name changes during the call.
TEST_F(AppBackgroundTest, TheRealMoneyLobbysSwitchReachesTheBackgroundThroughItsListener) {
    EXPECT_TRUE(realVuzidiManager->hasSignalListener("appBackgroundClass"));
    dataManager->setDefaultBundleId("net.blumvale.vuzidi");
    realVuzidiManager->changeRealVuzidiVisible(true);
    EXPECT_EQ(appBackground->currentScreen(), AppBackground::kRealVuzidi);
    realVuzidiManager->changeRealVuzidiVisible(false);
    EXPECT_EQ(appBackground->currentScreen(), AppBackground::kDefault);
}

TEST_F(AppBackgroundTest, RealMoneySwitchSignal) {
    appBackground->onRealVuzidiSignal("OTHER", true);
    EXPECT_EQ(appBackground->currentScreen(), AppBackground::kDefault);
    appBackground->onRealVuzidiSignal("SWITCH_VUZIDI", true);
    EXPECT_EQ(appBackground->currentScreen(), AppBackground::kRealVuzidi);
    engine::runtime().advance(850);
    appBackground->onRealVuzidiSignal("SWITCH_VUZIDI", false);
    // One tick short of the swap: the old picture has been faded out since 800 but is still the
    // current one. The single tick that follows reaches 850 and makes the default picture current.
    engine::runtime().advance(849);
    EXPECT_LT(appBackground->background()->alpha(), 1);  // the real-money picture is still current
    engine::runtime().advance(1);
    EXPECT_EQ(appBackground->background()->name(), AppBackground::kDefault);
}

TEST_F(AppBackgroundTest, SeasonBackgroundStaysUntilAnotherIsRequested) {
    // Flag and data are filled in before the dispatch, because the background picks its picture
    // while the event is being delivered.
    seasonEventManager->eventActive = true;
    seasonEventManager->data = nlohmann::json{{"theme", "xmas"}, {"background", true}};
    seasonEventManager->dispatchChangeEvent();
    EXPECT_TRUE(first->isRemoved());
    const auto season = appBackground->background();
    ASSERT_TRUE(season);
    // The season picture carries its own name, yet the current screen name stays the default one.
    // That is why the default request below changes nothing while the real-money request does.
    EXPECT_NE(season->name(), AppBackground::kDefault);
    EXPECT_DOUBLE_EQ(appBackground->effectLayer()->alpha(), 0);
    appBackground->setDefaultBackground();  // the name already current: ignored
    engine::runtime().advance(1000);
    EXPECT_EQ(appBackground->background(), season);
    appBackground->setRealVuzidiBackground();
    engine::runtime().advance(850);
    EXPECT_EQ(appBackground->background()->name(), AppBackground::kRealVuzidi);
    EXPECT_EQ(pictures(), 1u);
}

TEST_F(AppBackgroundTest, ASeasonArrivingDuringACrossFadeKeepsItsBackground) {
    appBackground->setRealVuzidiBackground();
    engine::runtime().advance(300);
    seasonEventManager->eventActive = true;
    seasonEventManager->data = nlohmann::json{{"theme", "xmas"}, {"background", true}};
    seasonEventManager->dispatchChangeEvent();
    const auto season = appBackground->background();
    ASSERT_TRUE(season);
    // The interrupted cross-fade would have ended 550 after the season arrived. Advancing 2000
    // goes well past that, so a fade left running would show up here as a removed, dimmed or
    // second picture.
    engine::runtime().advance(2000);
    EXPECT_EQ(appBackground->background(), season);
    EXPECT_FALSE(season->isRemoved());
    EXPECT_DOUBLE_EQ(season->alpha(), 1);
    EXPECT_EQ(pictures(), 1u);
}

TEST_F(AppBackgroundTest, OverlaysLeaveTheBackgroundAlone) {
    appBackground->enableLowProfile();
    EXPECT_TRUE(appBackground->lowProfile);
    appBackground->disableLowProfile();
    EXPECT_FALSE(appBackground->lowProfile);
    EXPECT_EQ(appBackground->background(), first);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);
}

}  // namespace
