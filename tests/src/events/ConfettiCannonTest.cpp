// The confetti cannon on the virtual clock: bursts that end by themselves,
// touches passing through to what lies below, and pieces that stop when
// the cannon or its parent goes.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/view/ui/confetticannon.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/Globals.h"

namespace {

// Puts the cannon's view into a group at the middle of the screen, on the top layer. The cannon is
// a member, so each test begins with an unfired one. Pieces are children of the cannon's view,
// which makes the number of children the number of pieces in flight.
class ConfettiCannonTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        parent = kit::_newGrp(engine::stage().topLayer());
        const auto& metrics = engine::displayMetrics();
        parent->setPosition(metrics.contentWidth / 2, metrics.contentHeight / 2);
        parent->insert(cannon.getView());
    }
    // The group is removed first, and the cannon's destructor runs only afterwards, on a view
    // whose parent has gone.
    void TearDown() override {
        if (parent) parent->removeSelf();
        RemotePicturesTest::TearDown();
    }

    std::shared_ptr<engine::Group> parent;
    ConfettiCannon cannon;
};

TEST_F(ConfettiCannonTest, BurstsAddUpAndEndByThemselves) {
    EXPECT_EQ(cannon.getView()->numChildren(), 0u) << "empty until fired";
    cannon.fire(50, 270, 140);
    advance(100);
    // The second shot adds to the first: after 100 ms all 50 pieces are still there, and 50 + 30 =
    // 80.
    cannon.fire(30, 330, 120, {"00a5f7", "ffffff", "0796d2"});
    EXPECT_EQ(cannon.getView()->numChildren(), 80u);
    advance(3000);
    EXPECT_EQ(cannon.getView()->numChildren(), 0u);
    // An unbounded count throws no more than the cannon's limit.
    cannon.fire(1e9, 270, 140);
    EXPECT_EQ(cannon.getView()->numChildren(), static_cast<std::size_t>(ConfettiCannon::kMaxPieces));
}

TEST_F(ConfettiCannonTest, ATapThroughTheConfettiReachesTheButtonBelow) {
    auto below = kit::_newGrp(engine::stage().topLayer());
    below->setPosition(parent->x(), parent->y());
    auto button = engine::Rect::create(below.get(), 0, 0, 120, 120);
    // The rectangle has to be open to touches by itself, as it is what the tap below must reach.
    button->setHitTestable(true);
    int taps = 0;
    button->addTapListener([&taps](const engine::TapEvent&) {
        ++taps;
        return true;
    });
    // The button's group was added to the layer later and so lies above the confetti. Without this
    // call the tap would reach the button without passing through a single piece.
    parent->toFront();
    // Right after the shot every piece still lies over the button's centre.
    cannon.fire(50, 270, 140);
    EXPECT_TRUE(engine::input::tap(*button));
    EXPECT_EQ(taps, 1);
    below->removeSelf();
}

TEST_F(ConfettiCannonTest, PiecesStopWithTheCannonOrItsParent) {
    cannon.fire(20, 270, 140);
    const auto piece = cannon.getView()->child(0);
    cannon.destroy();
    // Read after the destroy and not before, so that only movement from then on would count as a
    // difference.
    const double x = piece->x(), y = piece->y();
    advance(1000);
    EXPECT_DOUBLE_EQ(piece->x(), x);
    EXPECT_DOUBLE_EQ(piece->y(), y);
    EXPECT_TRUE(cannon.getView()->isRemoved());

    // Here the cannon isn't told anything: only its host is removed, and the pieces must stop all
    // the same.
    ConfettiCannon other;
    auto host = kit::_newGrp(engine::stage().topLayer());
    host->insert(other.getView());
    other.fire(20, 270, 140);
    advance(300);
    const auto flying = other.getView()->child(0);
    host->removeSelf();
    const double fx = flying->x(), fy = flying->y();
    advance(1000);
    EXPECT_DOUBLE_EQ(flying->x(), fx);
    EXPECT_DOUBLE_EQ(flying->y(), fy);
    // Firing once more on the removed view must not set the old piece moving again either.
    other.fire(20, 270, 140);
    advance(100);
    EXPECT_EQ(flying->x(), fx) << "a removed cannon throws nothing";
}

}  // namespace
