// The chip fountain on the virtual clock: its cadence, its fade and its end.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/transition/Transition.h"
#include "src/manager/tweenManager.h"
#include "src/view/ui/effects/CoinFountain.h"
#include "tests/src/components/ComponentsTest.h"

using engine::runtime;

namespace {

// Runs a CoinFountain on the virtual clock and reads back its piece counts, alpha and positions.
// Each test takes its fountain from make(), which seeds the random generator, builds the fountain,
// puts its view on the scene layer and starts it. The test then moves time on, by milliseconds or
// by whole frames, and checks what is left.
class CoinFountainTest : public ComponentsTest {
protected:
    std::shared_ptr<CoinFountain> make(int cadence) {
        // Seed before construction and start(), so that random draws made in either repeat from
        // run to run.
        runtime().random().seed(7);
        auto fountain = std::make_shared<CoinFountain>("derbyevent/chipexplosion/", CoinFountain::Placement{}, cadence);
        engine::stage().sceneLayer()->insert(fountain->view());
        fountain->start();
        return fountain;
    }

    // Advances to the next frame.
    void frame() {
        // Steps of 1 ms stop at the first millisecond of the new frame, so no call can skip a
        // frame.
        const auto before = runtime().frameCount();
        while (runtime().frameCount() == before) runtime().advance(1);
    }

    static double firstX(const CoinFountain& fountain) {
        return static_cast<engine::DisplayObject*>(fountain.view()->child(0).get())->x();
    }
};

TEST_F(CoinFountainTest, ThirtyEightPiecesEighteenToTheLeftFadingFromSixSeconds) {
    auto fountain = make(1);
    ASSERT_EQ(fountain->coinCount(), 38u);
    EXPECT_EQ(fountain->leftCount(), 18u);
    runtime().advance(5990);
    EXPECT_EQ(fountain->coinCount(), 38u);
    const double shown = fountain->view()->child(0)->alpha();
    EXPECT_GT(shown, 0.99);
    // 5990 + 760 = 6750 ms; a fade from 6000 to 7500 ms is then half done, hence an alpha below
    // 0.6.
    runtime().advance(760);  // half-way through the fade
    EXPECT_LT(fountain->view()->child(0)->alpha(), 0.6);
    runtime().advance(760);  // 7510 ms: faded and forgotten
    EXPECT_EQ(fountain->coinCount(), 0u);
    EXPECT_EQ(fountain->view()->numChildren(), 0u);
    EXPECT_TRUE(fountain->listening());  // stays until destroy, with nothing to move
    fountain->destroy();
    EXPECT_FALSE(fountain->listening());
    EXPECT_EQ(engine::transition::activeCount(), 0u);
}

TEST_F(CoinFountainTest, ACadenceOfTwoMovesEverySecondFrame) {
    auto fountain = make(2);
    int moves = 0;
    double x = fountain->view()->child(0)->x();
    for (int i = 0; i < 10; ++i) {
        frame();
        const double now = fountain->view()->child(0)->x();
        if (now != x) ++moves;
        x = now;
    }
    // Ten frames at a cadence of two give 10 / 2 = 5 moves.
    EXPECT_EQ(moves, 5);
    EXPECT_EQ(fountain->steps(), 5u);
}

TEST_F(CoinFountainTest, RemovedAtOnceTheLaterFadeFindsNothing) {
    auto fountain = make(1);
    runtime().advance(1000);
    fountain->removeCoins(0);
    EXPECT_EQ(fountain->coinCount(), 0u);
    EXPECT_EQ(fountain->view()->numChildren(), 0u);
    // This runs to 9000 ms, well past the six-second fade, which must cope with an already empty
    // fountain.
    runtime().advance(8000);
    EXPECT_EQ(fountain->coinCount(), 0u);
    fountain->destroy();
    EXPECT_TRUE(fountain->view()->isRemoved());
    EXPECT_EQ(fountain->tween()->timerCount(), 0u);
}

}  // namespace
