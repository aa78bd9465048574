// The shared components: the message window as drawn, the web page layer,
// the outlined score field, the effects, the snapshot helper and the toggle.
#include <gtest/gtest.h>

#include "app_config.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/native/WebView.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/render/Renderer.h"
#include "engine/render/Snapshot.h"
#include "src/manager/tweenManager.h"
#include "src/view/ui/LoadingSpinOverlay.h"
#include "src/view/ui/TouchToggleButton.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "src/view/ui/effects/explodeEffect.h"
#include "src/view/ui/effects/fireWorkEffect.h"
#include "src/view/ui/effects/paticleSparkleEffect.h"
#include "src/view/ui/effects/sparkleEffect.h"
#include "src/view/ui/generic_message.h"
#include "src/view/ui/popup.h"
#include "src/view/weblayer/webLayer.h"
#include "tests/src/components/ComponentsTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/snapshotHelper.h"

using engine::runtime;

namespace {

// Exercises the shared interface components from outside: windows are rendered and compared pixel
// by pixel, buttons get simulated taps, web pages post messages with chosen origins, and effects
// run on the virtual clock. The web layer, the app configuration and the snapshot helper are
// shared objects whose state carries from step to step, so the order of calls within a test
// matters. Many checks come in pairs, one showing that something happened and one that it stopped
// or was refused.
class ComponentViewsTest : public ComponentsTest {};

// Pixels of `a` and `b` within the box that differ clearly.
int differingPixels(const engine::Picture& a, const engine::Picture& b, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            auto p = a.pixel(x, y), q = b.pixel(x, y);
            // Adds up the differences of the three colour channels and ignores alpha. Differences
            // of 0.2 in two channels give 0.4 and count; 0.05 in all three give 0.15 and do not.
            // The box excludes x1 and y1 and is not clipped, so callers must keep it inside both
            // pictures.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.3) ++count;
        }
    }
    return count;
}

TEST_F(ComponentViewsTest, TheMessageWindowIsDrawnWithItsTextsVisible) {
    auto withText = GenericMessage::build({.type = "message",
                                           .title = "Maintenance",
                                           .desc = "We are back in a few minutes.",
                                           .button = "Try again"});
    // The same window without texts is the baseline, so whatever differs between the pictures
    // comes from the texts.
    auto empty = GenericMessage::build({.type = "message"});
    engine::Bounds box;
    auto picture = engine::renderToPicture(*withText->getView(), 1, &box);
    auto blank = engine::renderToPicture(*empty->getView(), 1);
    ASSERT_TRUE(picture && blank);
    // Pixels are compared at equal coordinates, which only means something if both windows render
    // at the same size.
    ASSERT_EQ(picture->width(), blank->width());
    engine::savePicture(*picture, "generic_message.png");
    // Title, body and button label each change their part of the frame.
    const int cx = picture->width() / 2, cy = picture->height() / 2;
    // The text's y is measured from the window's centre, so the picture's centre is added to get a
    // pixel row.
    const int titleY = cy + static_cast<int>(withText->titleText()->y());
    const int descY = cy + static_cast<int>(withText->descText()->y());
    // The box is 200 by 20, or 4000 pixels, so 40 asks for just over one percent: enough for
    // glyphs, too much for a few stray pixels.
    EXPECT_GT(differingPixels(*picture, *blank, cx - 100, titleY - 10, cx + 100, titleY + 10), 40);
    EXPECT_GT(differingPixels(*picture, *blank, cx - 130, descY - 10, cx + 130, descY + 10), 40);
    const int buttonY = cy + static_cast<int>(withText->getButton()->y());
    EXPECT_GT(differingPixels(*picture, *blank, cx - 60, buttonY - 8, cx + 60, buttonY + 8), 20);
}

// --- Web page layer ----------------------------------------------------------

TEST_F(ComponentViewsTest, TheWebLayerOpensClosesAndHonoursItsBlock) {
    int closed = 0;
    ASSERT_TRUE(webLayer->open("https://pages.test/offer?locale=de_DE", false, "offer", "12", {}, [&] { ++closed; },
                               "lobby"));
    EXPECT_TRUE(webLayer->isActive());
    EXPECT_TRUE(webLayer->isWebLayerVisible());
    // Held in a local because it is checked again after the layer has closed and let its page go.
    auto view = webLayer->webView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->url(), "https://pages.test/offer?locale=de_DE");
    EXPECT_EQ(webLayer->slug(), "offer");
    ASSERT_TRUE(engine::input::tap(*webLayer->closeButton()));
    EXPECT_FALSE(webLayer->isActive());
    EXPECT_FALSE(webLayer->isWebLayerVisible());
    EXPECT_TRUE(view->isRemoved());
    EXPECT_EQ(closed, 1);
    // Closing a closed layer is harmless and must not report the close to the owner again.
    webLayer->close();
    EXPECT_EQ(closed, 1) << "onClose runs once";

    webLayer->blockLayer();
    EXPECT_FALSE(webLayer->open("https://pages.test/help", true));
    // blockLayer() without an argument blocks; with false it lifts the block, as unBlockLayer()
    // does below.
    webLayer->blockLayer(false);
    EXPECT_TRUE(webLayer->open("https://pages.test/help", true));
    webLayer->blockLayer();
    webLayer->unBlockLayer();
    EXPECT_FALSE(webLayer->isBlocked());
    // The layer is unblocked by now, so this refusal comes from the empty address alone.
    EXPECT_FALSE(webLayer->open(""));
}

TEST_F(ComponentViewsTest, PageMessagesCountOnlyFromAllowedHosts) {
    // This puts game.test among the allowed hosts, and it has to happen before the page's messages
    // are judged.
    ASSERT_TRUE(appConfig->useServer("https://game.test/"));
    ASSERT_TRUE(webLayer->open("https://game.test/layer"));
    auto view = webLayer->webView();
    view->pagePostsMessage("close", "https://evil.test");
    EXPECT_TRUE(webLayer->isActive());
    // A message from a foreign origin is counted as well as ignored.
    EXPECT_EQ(webLayer->droppedMessages, 1);
    // A message whose action is not a text is not a close (it used to throw).
    for (const char* message : {R"({"action":5})", R"({"action":["close"]})", R"({"action":null})"}) {
        view->pagePostsMessage(message);
        EXPECT_TRUE(webLayer->isActive()) << message;
    }
    view->pagePostsMessage(R"({"action":"close"})");  // from the page shown: game.test
    EXPECT_FALSE(webLayer->isActive());
}

// The layer opened any scheme, and its message check compared only the host:
// an http page of an allowed host, or one on another port, could post.
TEST_F(ComponentViewsTest, TheWebLayerOpensOnlyHttpsAndHearsOnlyItsOwnPagesOrigin) {
    // Refused addresses must leave the layer inactive, not open and empty.
    EXPECT_FALSE(webLayer->open("http://game.test/layer"));
    EXPECT_FALSE(webLayer->open("javascript:close()"));
    EXPECT_FALSE(webLayer->isActive());

    ASSERT_TRUE(appConfig->useServer("https://game.test:8443/"));
    ASSERT_TRUE(webLayer->open("https://game.test:8443/layer"));
    auto view = webLayer->webView();
    // Each origin differs from the page in one part: the scheme, the port, a left-out port, which
    // for https means 443, and the host. All four must be dropped, which gives the count below.
    for (const char* origin : {"http://game.test:8443", "https://game.test:9443", "https://game.test",
                               "https://other.test:8443"}) {
        view->pagePostsMessage("close", origin);
        EXPECT_TRUE(webLayer->isActive()) << origin;
    }
    EXPECT_EQ(webLayer->droppedMessages, 4);
    view->pagePostsMessage("close", "https://game.test:8443");
    EXPECT_FALSE(webLayer->isActive());

    // A page on a host that is not allowed opens, but its messages count for nothing.
    ASSERT_TRUE(webLayer->open("https://elsewhere.test/"));
    // The message comes from the very page being shown, so matching the page is not enough: its
    // host has to be allowed too.
    webLayer->webView()->pagePostsMessage("close");
    EXPECT_TRUE(webLayer->isActive());
}

// A heartbeat that moves the service base makes the new host trusted.
TEST_F(ComponentViewsTest, APageOnTheMovedServiceHostIsHeard) {
    appConfig->setServiceUrl("https://moved.test/");
    // Only setServiceUrl() has named this host here, so a heard message shows that the allowed
    // hosts follow the service address.
    ASSERT_TRUE(webLayer->open("https://moved.test/page"));
    webLayer->webView()->pagePostsMessage("close");
    EXPECT_FALSE(webLayer->isActive());
}

TEST_F(ComponentViewsTest, OpeningAnotherPageClosesTheFirst) {
    std::vector<std::string> closed;
    webLayer->open("https://a.test/", false, "a", {}, {}, [&] { closed.push_back("a"); });
    webLayer->open("https://b.test/", false, "b", {}, {}, [&] { closed.push_back("b"); });
    // Opening the second page closes the first and runs its close callback, while the second
    // page's callback has not run yet.
    EXPECT_EQ(closed, std::vector<std::string>{"a"});
    // The first web view must be gone from the platform's list too, not merely covered by the
    // second.
    EXPECT_EQ(engine::platform::webViews().all().size(), 1u);
    EXPECT_EQ(webLayer->slug(), "b");
}

// --- Outlined score field ------------------------------------------------------

TEST_F(ComponentViewsTest, TheScoreFieldSetsAndCountsItsNumber) {
    auto field = createTextField({.text = {.text = "", .size = 20, .font = "Lato-Black"},
                                  .textHex = "fffbf2",
                                  .borderHex = "000000",
                                  .borderAlpha = 0.3});
    const auto& look = field->textObject()->field()->look();
    ASSERT_TRUE(look.outline);
    EXPECT_DOUBLE_EQ(look.outline->strength, 0.3);
    field->setScore(1500);
    EXPECT_EQ(field->getText(), kit::Utils::formatNumber(1500));
    field->showScore(3000, 400);
    runtime().advance(200);
    // 200 ms is half of the 400 ms count, so the target must not show yet; at 450 ms it must,
    // exactly.
    EXPECT_NE(field->getText(), kit::Utils::formatNumber(3000));
    runtime().advance(250);
    EXPECT_EQ(field->getText(), kit::Utils::formatNumber(3000));
    field->text("a rather long text for a small field");
    field->scaleText(50);
    // scaleText() shrinks the text to the given width; the extra 0.5 allows for rounding.
    EXPECT_LE(field->getWidth(), 50.5);
}

TEST_F(ComponentViewsTest, AGradientFieldHasAGradientFill) {
    auto field = createTextField({.text = {.text = "WIN"},
                                  .textGradient = kit::Utils::gradient("ffffff", "ffcc00"),
                                  .borderGradient = kit::Utils::gradient("d168b0", "762b64"),
                                  .scale = 1.5});
    const auto& look = field->textObject()->field()->look();
    // A second colour is what tells a gradient paint from a plain one, for the fill and for the
    // outline alike.
    EXPECT_TRUE(look.fill.color2.has_value());
    ASSERT_TRUE(look.outline);
    EXPECT_TRUE(look.outline->paint.color2.has_value());
    // The field's scale reaches the outline's thickness as well, so the border keeps its
    // proportion to the larger text.
    EXPECT_DOUBLE_EQ(look.outline->thicknessScale, 1.5);
}

// --- Effects --------------------------------------------------------------------

TEST_F(ComponentViewsTest, EffectsStopTheirTimersOnDestroy) {
    auto owner = TweenGroup::create();
    auto particles = std::make_shared<ParticleEffects>(owner);
    particles->spawnRing(8, 0, 0, {"common-v2/misc/sparkle"}, "bloom", -0.5);
    particles->spawnLine(5, -50, 0, 50, 0, "common-v2/misc/sparkle");
    particles->infiniteScroll("common-v2/misc/stripe", 200, 1);
    particles->startAnimations();
    auto coins = std::make_shared<CoinEffects>(owner);
    coins->stream(10, true, true);
    coins->createFlipCoin();
    auto explode = std::make_shared<ExplodeEffect>(owner);
    explode->stream("common-v2/misc/coin", 50, 2000, false, true);
    auto sparkles = SparkleEffect::init(SparkleEffect::createDataVo(15, 200, 100), owner);
    auto glitter = PaticleSparkleEffect::init(owner);
    auto fireworks = FireWorkEffect::init(owner);
    // Plain pointers are enough here because the shared pointers above live to the end of the
    // test, which still uses the effects after destroying them.
    std::vector<EffectGroup*> all{particles.get(), coins.get(), explode.get(), sparkles.get(), glitter.get(),
                                  fireworks.get()};
    for (auto* effect : all) engine::stage().sceneLayer()->insert(effect->view());
    runtime().advance(3000);
    EXPECT_GT(coins->fallenCoins(), 0);
    EXPECT_GT(fireworks->bursts(), 2);
    EXPECT_EQ(sparkles->sparkleCount(), 15u);
    for (auto* effect : all) effect->destroy();
    for (auto* effect : all) {
        EXPECT_TRUE(effect->view()->isRemoved());
        EXPECT_EQ(effect->tween()->timerCount(), 0u);
    }
    // Read after destroy(), so any later change can only come from a timer that is still running;
    // five seconds give it ample time to show.
    const int bursts = fireworks->bursts();
    const int fallen = coins->fallenCoins();
    runtime().advance(5000);
    EXPECT_EQ(fireworks->bursts(), bursts);
    EXPECT_EQ(coins->fallenCoins(), fallen);
    // The count covers the running transitions of all six effects together, so a single one left
    // behind fails the test.
    EXPECT_EQ(engine::transition::activeCount(), 0u);
    for (auto* effect : all) effect->destroy();  // again: nothing
}

TEST_F(ComponentViewsTest, AnEffectWhoseViewItsOwnerRemovedStops) {
    auto effect = FireWorkEffect::init();
    auto holder = engine::Group::create(engine::stage().sceneLayer().get());
    holder->insert(effect->view());
    runtime().advance(1500);
    // Only the parent is removed and destroy() is not called. The effect has to notice by itself
    // that its view is gone, or its bursts would go on.
    holder->removeSelf();
    const int bursts = effect->bursts();
    runtime().advance(3000);
    EXPECT_EQ(effect->bursts(), bursts);
}

TEST_F(ComponentViewsTest, ExplodedPiecesAreRemovedAtTheEndOfTheirFlight) {
    auto explode = std::make_shared<ExplodeEffect>();
    engine::stage().sceneLayer()->insert(explode->view());
    explode->stream("common-v2/misc/coin", 50, 2000, true, true);
    runtime().advance(600);
    // Without this check an effect that threw nothing would pass the later one, which looks for
    // zero pieces at 3100 ms.
    EXPECT_GT(explode->explodeParticlesFlying(), 0u);
    runtime().advance(2500);
    EXPECT_EQ(explode->explodeParticlesFlying(), 0u);
}

// --- Snapshot, toggle, popup, spinner -----------------------------------------------

TEST_F(ComponentViewsTest, ASnapshotTakesTheGroupsPlaceUntilThePoolIsCleaned) {
    auto parent = engine::Group::create(engine::stage().sceneLayer().get());
    auto group = engine::Group::create(parent.get());
    // Gives the group something to draw; a group with neither content nor parent gets no snapshot
    // further down.
    engine::Rect::create(group.get(), 0, 0, 40, 20)->setFillColor(1, 0, 0);
    auto image = snapshot->create(group);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->parent(), parent.get());
    // create() rearranges the tree: the image takes the group's place under the parent and the
    // group moves into the image's own group. Code that relied on group->parent() sees a different
    // parent afterwards.
    EXPECT_EQ(group->parent(), image->group().get());
    EXPECT_EQ(snapshot->poolSize(), 1u);
    EXPECT_FALSE(snapshot->create(engine::Group::create()));
    snapshot->cleanupPool();
    // Cleaning the pool removes the image from the display even while a caller still holds a
    // pointer to it.
    EXPECT_TRUE(image->isRemoved());
    EXPECT_EQ(snapshot->poolSize(), 0u);
    // Planting a file first shows that cleanupFolder() clears files the pool does not know about.
    ASSERT_TRUE(engine::files().write(std::string(SnapshotHelper::kFolder) + "/old.png", "x",
                                      engine::BaseDir::Temporary));
    snapshot->cleanupFolder();
    EXPECT_FALSE(engine::files().exists(std::string(SnapshotHelper::kFolder) + "/old.png",
                                        engine::BaseDir::Temporary));
}

TEST_F(ComponentViewsTest, TheToggleSwitchesOnTapUnlessHeldBack) {
    auto on = engine::Rect::create(nullptr, 0, 0, 40, 20);
    auto off = engine::Rect::create(nullptr, 0, 0, 40, 20);
    std::vector<bool> states;
    auto toggle = TouchToggleButton::create(on, off, [&](bool state) { states.push_back(state); });
    engine::stage().sceneLayer()->insert(toggle->view());
    toggle->view()->setPosition(100, 100);
    // The toggle starts switched on, with exactly one of its two pictures visible.
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
    ASSERT_TRUE(engine::input::tap(*toggle->view()));
    EXPECT_FALSE(toggle->getState());
    EXPECT_TRUE(off->isVisible());
    toggle->block();
    engine::input::tap(*toggle->view());
    // The list still holds just the first tap's false, so the blocked tap neither switched nor
    // called back.
    EXPECT_EQ(states, std::vector<bool>{false});

    // With the last argument true, a tap calls the callback but leaves the state alone, so the
    // owner can refuse a change. This toggle is never put on the stage, hence the direct call to
    // tap().
    auto held = TouchToggleButton::create(engine::Rect::create(nullptr, 0, 0, 4, 4),
                                          engine::Rect::create(nullptr, 0, 0, 4, 4),
                                          [&](bool state) { states.push_back(state); }, true);
    held->tap();
    EXPECT_TRUE(held->getState()) << "the owner sets the state";
    EXPECT_EQ(states.back(), false);
}

TEST_F(ComponentViewsTest, ThePopupGivesItsContentSizeAndTakesAMenu) {
    Popup popup;
    popup.init("settings", "Settings");
    EXPECT_GT(popup.getInnerWidth(), popup.getMenuWidth());
    EXPECT_GT(popup.getInnerHeight(), 0);
    auto menu = engine::Group::create();
    // From here the popup takes care of the menu: destroy() removes it along with the window.
    popup.addMenu(menu);
    EXPECT_NE(menu->parent(), nullptr);
    // The menu is empty, so the title is the only text to be found in the window.
    EXPECT_EQ(texts(popup.view()), std::vector<std::string>{"Settings"});
    popup.destroy();
    EXPECT_TRUE(menu->isRemoved());
}

TEST_F(ComponentViewsTest, TheLoadingSpinnerTurnsUntilRemoved) {
    auto spinner = LoadingSpinOverlay();
    engine::stage().sceneLayer()->insert(spinner);
    runtime().advance(250);
    EXPECT_GT(spinner->child(0)->rotation(), 0);
    spinner->removeSelf();
    // The spinner gets one more frame after its removal; by then its turning must have ended, or
    // it would go on for an object no longer shown.
    runtime().stepFrame();
    EXPECT_EQ(engine::transition::activeCount(), 0u);
}

}  // namespace
