/*
 * Drives the real splash through uiManager's calls and checks the state they leave: where the
 * bar's mask stands, the version line, the status text and the layers. SetUp opens the splash, so
 * a test starts with an empty bar and state 0. Slides run on the runtime's clock, which the tests
 * move with advance(); a position read straight after a call therefore tells a jump from a slide
 * that has yet to run. Download progress skips uiManager and goes to the splash itself.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/net/HttpTypes.h"
#include "engine/input/TouchEvent.h"
#include "engine/platform/url/UrlOpener.h"
#include "src/manager/dataManager.h"
#include "src/manager/seasonEventManager.h"
#include "src/manager/uiManager.h"
#include "src/view/scenes/splash/splash.h"
#include "tests/support/AppTest.h"
#include "tests/support/FailingOpening.h"
#include "tests/support/TreePaths.h"

namespace {

// The splash with the app's own artwork (the fill is 500 pixels: W = 250).
class SplashTest : public AppTest {
protected:
    // The resource folder and the overlay's registration must be in place before showSplash, since
    // the bar's width comes from the artwork. A fatal failure here keeps the test body from
    // running, so the tests use splash without a null check.
    void SetUp() override {
        AppTest::SetUp();
        engine::files().setResourceDir(testpaths::appResourceDir());
        registerSplashOverlay(uiManager->overlays());
        uiManager->showSplash();
        splash = std::dynamic_pointer_cast<Splash>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(splash);
        W = splash->barWidth();
        ASSERT_DOUBLE_EQ(W, 250);
    }

    // The mask slides in from the left with x = W * (amount - 1): 0 gives -250, 0.4 gives -150 and
    // a full bar gives 0.
    double maskX() const { return engine::mask(*splash->bar())->x; }
    // An empty total stands for a download without a size estimate.
    void hdProgress(const std::string& kind, std::int64_t done, std::optional<std::int64_t> total) {
        engine::net::HttpProgress progress{done, total};
        splash->onHdProgress(kind, progress);
    }

    // Keeps the splash alive beyond hideOverlay, so tests can still question it once it has
    // closed.
    std::shared_ptr<Splash> splash;
    double W = 0;
};

TEST_F(SplashTest, FirstShowingIsEmptyWithStateZero) {
    EXPECT_DOUBLE_EQ(maskX(), -W);
    EXPECT_EQ(splash->versionText(), "v4.7.00 (0)");
    EXPECT_DOUBLE_EQ(engine::mask(*splash->bar())->scaleX, 0.5);
}

// After 150 of 300 ms the ease gives 0.5 * 0.5 = 0.25 of the way: 25 of 100 units, so x is near
// -225. The other 150 ms must land on -150.
TEST_F(SplashTest, ForwardSlidesInThreeHundredMsWithQuadraticEaseIn) {
    uiManager->updateLoginProgess(0.4, "4");
    engine::runtime().advance(150);
    // In quad at half time: a quarter of the way.
    EXPECT_NEAR(maskX(), -W + 0.25 * 0.4 * W, 2);
    engine::runtime().advance(150);
    EXPECT_DOUBLE_EQ(maskX(), W * (0.4 - 1));
    EXPECT_FALSE(splash->highlight()->isVisible());
    EXPECT_EQ(splash->versionText(), "v4.7.00 (4)");
}

// The second slide leaves -162.5 for -150 and has run 100 of its 300 ms when the third call cuts
// in. The mask must then stand strictly between those ends, and the new slide gets its own 300 ms
// to reach -100.
TEST_F(SplashTest, CallDuringSlideStopsWhereItStandsAndStartsFromThere) {
    uiManager->updateLoginProgess(0.35, "1");
    engine::runtime().advance(300);
    uiManager->updateLoginProgess(0.4, "4");
    engine::runtime().advance(100);
    uiManager->updateLoginProgess(0.6, "5");
    const double stoppedAt = maskX();
    EXPECT_GT(stoppedAt, W * (0.35 - 1));
    EXPECT_LT(stoppedAt, W * (0.4 - 1));
    engine::runtime().advance(300);
    EXPECT_DOUBLE_EQ(maskX(), W * (0.6 - 1));
}

// An amount above 1 draws as a full bar. Going from 1.4 to 1.2 is still a step back, so the
// highlight is expected at its end place, 125 - 10 = 115, with no time advanced.
TEST_F(SplashTest, AboveOneShowsFullAndAStepBackJumps) {
    uiManager->updateLoginProgess(1.4, "x");
    engine::runtime().advance(300);
    EXPECT_DOUBLE_EQ(maskX(), 0);
    uiManager->updateLoginProgess(1.2, "y");
    EXPECT_DOUBLE_EQ(maskX(), 0);  // at once, still full
    EXPECT_DOUBLE_EQ(splash->highlight()->x(), W / 2 - 10);
    uiManager->updateLoginProgess(0.2, "z");
    EXPECT_DOUBLE_EQ(maskX(), W * (0.2 - 1));
}

// 0.005 would put the mask at -248.75, yet it has to stay at -250 after a whole slide's time. The
// label is taken over all the same.
TEST_F(SplashTest, TinyAmountMovesNothingAndLabelEndsInEmptyBrackets) {
    splash->updateProgressBar(0.005, "");
    engine::runtime().advance(300);
    EXPECT_DOUBLE_EQ(maskX(), -W);
    EXPECT_EQ(splash->versionText(), "v4.7.00 ()");
}

// 0.85 leaves the mask at -37.5. No time passes after the second showSplash, so reaching -250
// takes a jump. The checks read the pointer from SetUp, so that same object has to be reset.
TEST_F(SplashTest, LaterShowingEmptiesTheBarAtOnce) {
    uiManager->updateLoginProgess(0.85, "2");
    engine::runtime().advance(300);
    uiManager->hideOverlay();
    EXPECT_FALSE(splash->isShown());
    uiManager->showSplash();
    EXPECT_DOUBLE_EQ(maskX(), -W);
    EXPECT_EQ(splash->versionText(), "v4.7.00 (0)");
}

TEST_F(SplashTest, NonReleaseBuildShowsTheServiceUrl) {
    appConfig->derive(STAGING_BUILD);
    uiManager->updateLoginProgess(0.1, "3");
    EXPECT_EQ(splash->versionText(), "v4.7.00 " + appConfig->serviceUrl + " (3)");
}

TEST_F(SplashTest, HdDownloadMovesTheBarAndUnzipEmptiesIt) {
    hdProgress("download", 50, 100);
    engine::runtime().advance(300);
    EXPECT_DOUBLE_EQ(maskX(), W * (0.5 - 1));
    EXPECT_EQ(splash->shownStatus(), "|login.load_hd_graphics|");
    // The unzip report carries no total and must empty the bar without any time passing.
    hdProgress("unzip", 0, std::nullopt);
    EXPECT_DOUBLE_EQ(maskX(), -W);
    EXPECT_EQ(splash->shownStatus(), "|login.prepare_hd_graphics|");
    hdProgress("finished", 0, std::nullopt);
    EXPECT_EQ(splash->shownStatus(), "");
}

TEST_F(SplashTest, HdDownloadWithoutAnEstimateIsIndeterminate) {
    uiManager->updateLoginProgess(0.2, "105");
    engine::runtime().advance(300);
    // A missing and a zero estimate must behave alike. The unzip that ends a pass empties the bar,
    // so the position is read afresh: -200 in the first pass, -250 in the second.
    for (std::optional<std::int64_t> estimate : {std::optional<std::int64_t>(), std::optional<std::int64_t>(0)}) {
        const double before = maskX();
        hdProgress("download", 1234, estimate);
        EXPECT_TRUE(splash->isIndeterminate());
        EXPECT_TRUE(splash->highlight()->isVisible());
        EXPECT_DOUBLE_EQ(maskX(), before);  // the fill stays, no division
        engine::runtime().advance(600);
        EXPECT_GT(splash->highlight()->x(), -W / 2 + 10);
        hdProgress("download", 60, 100);
        EXPECT_FALSE(splash->isIndeterminate());
        hdProgress("unzip", 0, std::nullopt);
    }
}

TEST_F(SplashTest, OneLoginViewAtATimeAndHideRemovesIt) {
    uiManager->showFallbackLogin({{"email", "a@b.de"}});
    uiManager->showFallbackLogin({{"email", "c@d.de"}});
    EXPECT_EQ(splash->loginLayer()->numChildren(), 1u);
    // The e-mail in the field of the view still shown outlives the new record's.
    EXPECT_EQ(splash->fallbackLogin().params().value("email", ""), "a@b.de");
    EXPECT_EQ(splash->versionText(), "v4.7.00 ()");
    // The banned view takes the fallback's place instead of joining it, and hideFallbackLogin then
    // removes the banned view as well.
    uiManager->showBannedLogin();
    EXPECT_EQ(splash->loginLayer()->numChildren(), 1u);
    uiManager->hideFallbackLogin();
    EXPECT_EQ(splash->loginLayer()->numChildren(), 0u);
}

TEST_F(SplashTest, HdProgressAfterCloseChangesNothing) {
    uiManager->hideOverlay();
    // On an open splash, 50 of 100 would count as 0.5; a last amount of 0 shows that the late
    // report was dropped.
    hdProgress("download", 50, 100);
    EXPECT_FALSE(splash->isShown());
    EXPECT_DOUBLE_EQ(splash->lastAmount(), 0);
}

TEST_F(SplashTest, ASplashWhoseOpeningFailsLeavesNothingOnTheStage) {
    // The splash from SetUp is closed first, so the count taken next does not include it.
    uiManager->hideOverlay();
    const auto& top = engine::stage().topLayer();
    const std::size_t before = top->numChildren();
    uiManager->overlays().add("test.failing.splash", [] { return std::make_shared<FailingOpening<Splash>>(); });
    EXPECT_EQ(uiManager->showOverlay("test.failing.splash"), OverlayResult::Failed);
    EXPECT_EQ(top->numChildren(), before) << "no half-built splash stays on the stage";
    uiManager->showSplash();
    EXPECT_TRUE(std::dynamic_pointer_cast<Splash>(uiManager->getCurrentOverlay())) << "the next splash opens";
}

// An active event alone adds nothing; its images must be loaded too. The season's layer then goes
// in at index 0 and pushes splashBackground to index 1.
TEST_F(SplashTest, ActiveSeasonWithLoadedImagesPutsItsBackgroundAtTheBottom) {
    const std::size_t layers = splash->group()->numChildren();
    seasonEventManager->eventActive = true;
    seasonEventManager->data = nlohmann::json{{"theme", "xmas"}, {"background", true}};
    seasonEventManager->dispatchChangeEvent();  // images not loaded yet
    EXPECT_EQ(splash->group()->numChildren(), layers);
    seasonEventManager->loaded = true;
    seasonEventManager->dispatchChangeEvent();
    ASSERT_EQ(splash->group()->numChildren(), layers + 1);
    EXPECT_NE(splash->group()->child(0)->name(), "splashBackground");
    EXPECT_EQ(splash->group()->child(1)->name(), "splashBackground");
    uiManager->hideOverlay();
    seasonEventManager->dispatchChangeEvent();  // closed: no layers to decorate
    EXPECT_FALSE(splash->isShown());
}

TEST_F(SplashTest, HelpButtonOpensTheSupport) {
    dataManager->setConfig({{"config", {{"supportEmail", "help@glimmora.test"}}}});
    // The button is found by name and tapped directly, so its position does not matter. If it were
    // missing, the check on the opened addresses would fail.
    for (std::size_t i = 0; i < splash->group()->numChildren(); ++i) {
        const auto& child = splash->group()->child(i);
        if (child->name() == "helpButton") {
            engine::TapEvent tap;
            child->deliverTap(tap);
        }
    }
    ASSERT_EQ(engine::platform::urls().opened().size(), 1u);
    EXPECT_EQ(engine::platform::urls().opened()[0].url, "mailto:help@glimmora.test");
}

}  // namespace
