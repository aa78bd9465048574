/*
 * Checks the life of one overlay showing: init builds an invisible view with a darkener below its
 * content, present fades the darkener in, and destroy removes the view together with the
 * components and timers that belong to it. The same overlay object can be shown again after that,
 * so several tests call init twice and look for leftovers of the first showing. Most tests drive a
 * bare overlay directly on the virtual clock. The last one goes through uiManager, because a
 * background tap has to close the overlay there.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "tests/src/manager/FrameTest.h"

using engine::runtime;

namespace {

// Adds nothing of its own, so what the tests see is the behaviour of BaseOverlay.
class PlainOverlay : public BaseOverlay {
public:
    PlainOverlay() = default;
};

// Writes its id to the log when destroyed, which shows both the order and the number of destroy
// calls. It keeps a reference, so the log must outlive it.
struct Component : Destroyable {
    Component(std::vector<int>& log, int id) : log_(log), id_(id) {}
    void destroy() override { log_.push_back(id_); }
    std::vector<int>& log_;
    int id_;
};

class BaseOverlayTest : public FrameTest {
protected:
    // Only constructed here; there is no view until a test calls init.
    std::shared_ptr<PlainOverlay> plain = std::make_shared<PlainOverlay>();
};

TEST_F(BaseOverlayTest, InitBuildsAnInvisibleShowingThatBlocksTheScreenBelow) {
    int below = 0;
    // Lies at the screen's centre under the overlay and counts its taps, so a tap that gets
    // through the darkener shows in below.
    auto cover = engine::Rect::create(engine::stage().sceneLayer().get(), layoutManager->getCenterX(),
                                      layoutManager->getCenterY(), 100, 100);
    cover->addTapListener([&below](const engine::TapEvent&) { return ++below > 0; });

    plain->init(nlohmann::json{{"slug", "x"}});
    EXPECT_FALSE(plain->isDestroyed());
    EXPECT_EQ(plain->view()->alpha(), 0);
    EXPECT_EQ(plain->view()->x(), layoutManager->getCenterX());
    EXPECT_EQ(plain->getDarkener()->alpha(), 0);
    EXPECT_EQ(plain->getDarkener()->width(), layoutManager->getActualSize().first);
    EXPECT_EQ(plain->content()->parent(), plain->view().get());
    EXPECT_EQ(plain->view()->indexOf(*plain->content()), 1) << "content lies above the darkener";
    EXPECT_EQ(plain->params().data()["slug"], "x");

    engine::input::tap(*cover);
    EXPECT_EQ(below, 0) << "a transparent darkener still takes the tap";
}

TEST_F(BaseOverlayTest, PresentFadesTheDarkenerInToItsAlpha) {
    plain->init({});
    plain->present();
    EXPECT_EQ(plain->view()->alpha(), 1);
    // Half of the 500 ms fade: out-quad gives 1 - 0.5 * 0.5 = 0.75 of the way, so 0.75 * 0.8 =
    // 0.6, well inside the two bounds. A linear fade would stand at 0.4 and fail the first.
    runtime().advance(250);
    double half = plain->getDarkener()->alpha();
    EXPECT_GT(half, 0.4);  // out-quad: well past the middle at half time
    EXPECT_LT(half, 0.8);
    runtime().advance(300);
    EXPECT_NEAR(plain->getDarkener()->alpha(), 0.8, 1e-9);

    plain->destroy();
    // Set between two showings, the new alpha is the one the next present fades to.
    plain->setDarkenerAlpha(0.5);
    plain->init({});
    EXPECT_EQ(plain->getDarkener()->alpha(), 0) << "a new showing fades in again from 0";
    plain->present();
    runtime().advance(550);
    EXPECT_NEAR(plain->getDarkener()->alpha(), 0.5, 1e-9);
}

TEST_F(BaseOverlayTest, InitOverAnUndestroyedViewRemovesItFirst) {
    plain->init({});
    std::vector<int> destroyed;
    plain->addToDestroy(std::make_shared<Component>(destroyed, 1));
    // Kept in a shared pointer, because the second init puts a new view in the overlay's place.
    auto firstView = plain->view();
    plain->init({});
    EXPECT_TRUE(firstView->isRemoved());
    EXPECT_EQ(destroyed, std::vector<int>{1});
    EXPECT_FALSE(plain->isDestroyed());
    plain->destroy();
    EXPECT_EQ(destroyed, std::vector<int>{1}) << "the new showing starts with an empty destroy list";
}

TEST_F(BaseOverlayTest, DestroyEndsTheShowing) {
    plain->init({});
    std::vector<int> destroyed;
    plain->addToDestroy(std::make_shared<Component>(destroyed, 1));
    // A null entry is skipped; the two components around it are still destroyed, in the order they
    // were added.
    plain->addToDestroy(nullptr);
    plain->addToDestroy(std::make_shared<Component>(destroyed, 2));
    int fired = 0;
    // Due at 100 ms on the overlay's own tween group. Destroy comes before that, so the 200 ms
    // advanced afterwards must not fire it.
    plain->tweenGroup()->timer(100, [&fired] { ++fired; });
    // After destroy view() returns null, so the removed view can only be examined through this
    // copy.
    auto view = plain->view();
    plain->destroy();
    runtime().advance(200);
    EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(view->isRemoved());
    EXPECT_TRUE(plain->isDestroyed());
    EXPECT_EQ(plain->view(), nullptr);

    // Late content is not added to a removed view; destroying again is harmless.
    auto late = engine::Rect::create(nullptr, 0, 0, 5, 5);
    plain->addToContent(late);
    EXPECT_EQ(late->parent(), nullptr);
    plain->destroy();
}

TEST_F(BaseOverlayTest, OneSpinnerTurningOnTheTweenGroup) {
    plain->init({});
    plain->addSpinner();
    plain->addSpinner();
    std::size_t spinners = 0;
    // Counts the children that are the current spinner: a second addSpinner must neither add
    // another nor leave an old one behind.
    for (auto& child : plain->content()->children()) spinners += child == plain->spinner() ? 1 : 0;
    EXPECT_EQ(plain->content()->numChildren(), 1u);
    EXPECT_EQ(spinners, 1u);
    auto rotator = plain->spinner()->child(1);
    // Held beyond removeSpinner, so its rotation can still be read. After 1100 ms it is in its
    // third half turn, from 360 up to 540 degrees.
    runtime().advance(1100);
    // Two half turns done, each started by the end of the one before.
    double turned = rotator->rotation();
    EXPECT_GE(turned, 360);
    EXPECT_LT(turned, 540);
    plain->removeSpinner();
    EXPECT_EQ(plain->spinner(), nullptr);
    // An unchanged angle shows that the chain of half turns has ended and not merely that the
    // spinner left the screen.
    runtime().advance(1000);
    EXPECT_EQ(rotator->rotation(), turned);
}

TEST_F(BaseOverlayTest, BackgroundTapsCloseOrRunTheAlternative) {
    startInLobby();
    uiManager->showOverlay("test.a");
    auto shown = overlay("a");
    shown->enableBackgroundTapClose();
    // The later call wins, so the tap below leaves the overlay open.
    shown->disableBackgroundTapClose();
    engine::input::tap(*shown->getDarkener());
    EXPECT_TRUE(uiManager->isOverlayOnTop());

    int alternative = 0;
    // While closing by tap is off, the callback runs in its place and the overlay stays on top.
    shown->setAlternativeBGTapEvent([&alternative] { ++alternative; });
    engine::input::tap(*shown->getDarkener());
    EXPECT_EQ(alternative, 1);
    EXPECT_TRUE(uiManager->isOverlayOnTop());

    // Enabling it again makes the tap close the overlay, even though an alternative was set
    // before.
    shown->enableBackgroundTapClose();
    engine::input::tap(*shown->getDarkener());
    EXPECT_FALSE(uiManager->isOverlayOnTop());
}

}  // namespace
