/*
 * Drives a ScrollView with made-up touches on a clock the tests step themselves, and checks where
 * the content ends up and which events are reported. The fixture builds a 200 x 300 view whose
 * listener turns each event into a short string, so a test compares the whole log in order or
 * counts one entry. Content positions start at 0, unless a padding shifts them, and go negative as
 * the content moves up or left, as far as frame size minus content size. Tests of momentum use
 * fling(), which lets time pass between touches and so gives the release a speed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/AppTest.h"

using namespace engine;
using namespace engine::widgets;
using input::touchAt;

namespace {

class ScrollViewTest : public AppTest {
protected:
    // A 200 x 300 frame at the top-left corner over content of the given size.
    std::shared_ptr<ScrollView> makeView(ScrollViewOptions o, double contentW = 200, double contentH = 1000) {
        // The frame and the listener are overwritten here, so a caller's values for them have no
        // effect; the other options, such as bounce, friction or paddings, pass through.
        o.left = 0;
        o.top = 0;
        o.width = 200;
        o.height = 300;
        o.listener = [this](const ScrollEvent& e) {
            std::string entry = scrollPhaseName(e.phase);
            // Two phases carry a direction, giving entries such as "moved:up". A release that
            // leaves momentum reads "ended:moving", any other plain "ended".
            if (e.phase == ScrollPhase::LimitReached || e.phase == ScrollPhase::Moved) entry += std::string(":") + scrollDirectionName(e.direction);
            if (e.phase == ScrollPhase::Ended && e.moving) entry += ":moving";
            events.push_back(entry);
        };
        auto view = ScrollView::create(stage().sceneLayer().get(), o);
        // Sizes of 0 leave the view empty. A rectangle is placed by its centre, so half its size
        // puts its top-left corner at the content's origin.
        if (contentW > 0 && contentH > 0) view->insert(Rect::create(nullptr, contentW / 2, contentH / 2, contentW, contentH));
        return view;
    }

    // A finger that moves by (dx, dy) per 10 ms and lifts at its last place.
    void fling(Point from, double dx, double dy, int moves) {
        // The clock moves 10 ms before each move, which is what gives the finger a speed: dy = -20
        // makes -20 / 10 = -2 units per ms. No time passes between the last move and the lift.
        touchAt(from.x, from.y, TouchPhase::Began);
        Point p = from;
        for (int i = 0; i < moves; ++i) {
            runtime().advance(10);
            p = {p.x + dx, p.y + dy};
            touchAt(p.x, p.y, TouchPhase::Moved);
        }
        touchAt(p.x, p.y, TouchPhase::Ended);
    }

    // Matches whole entries, so counting "ended" leaves out "ended:moving".
    int count(const std::string& entry) const { return static_cast<int>(std::count(events.begin(), events.end(), entry)); }

    // Filled in order of arrival by the listener from makeView(); a test with a second gesture
    // clears it in between.
    std::vector<std::string> events;
};

TEST_F(ScrollViewTest, DragMovesTheContentByTheFingersDistanceAndStopsAtTheEnd) {
    auto view = makeView({.bounce = false});
    EXPECT_EQ(view->scrollHeight(), 1000);
    input::drag({{100, 250}, {100, 200}, {100, 150}});
    // Two moves of 50 add up to -100: the first one counts in full, so no distance is lost to
    // telling a drag from a tap.
    EXPECT_EQ(view->contentPosition(), (Point{0, -100}));
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved:up", "moved:up", "ended"}));

    events.clear();
    // A pull of 2290 is far more than the content has left to go. With bounce off it stops at 300
    // - 1000 = -700 and reports the limit once.
    input::drag({{100, 290}, {100, -2000}});
    EXPECT_EQ(view->contentPosition().y, 300 - 1000);
    EXPECT_EQ(count("limitReached:up"), 1);
    // The content's own box moved with it, in content coordinates.
    EXPECT_DOUBLE_EQ(view->content()->contentBounds().yMax, 300);
}

// What one bounce setting should give for the same pull, during it and after the release.
struct BounceCase {
    bool bounce;
    double whilePulled;  // content y while the finger holds it 100 past the start
    // "stopped" events after the release: 1 if the content has to travel back, 0 if it never left
    // the start.
    int stopped;
};

class ScrollBounceTest : public ScrollViewTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(ScrollBounceTest, PullingPastTheStart) {
    auto view = makeView({.bounce = GetParam().bounce});
    touchAt(100, 100, TouchPhase::Began);
    touchAt(100, 200, TouchPhase::Moved);
    // The finger went 100 down with the content already at its start. With bounce the content
    // gives way by half of that, 50; without it, y stays 0. The limit is reported either way.
    EXPECT_DOUBLE_EQ(view->contentPosition().y, GetParam().whilePulled);
    EXPECT_EQ(count("limitReached:down"), 1);
    touchAt(100, 200, TouchPhase::Ended);
    // Leaves time for the way back, so both settings must end at exactly 0.
    runtime().advance(1000);
    EXPECT_DOUBLE_EQ(view->contentPosition().y, 0);
    EXPECT_EQ(count("stopped"), GetParam().stopped);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, ScrollBounceTest,
                         ::testing::Values(BounceCase{true, 50, 1},  // half the pull, then back
                                           BounceCase{false, 0, 0}));

TEST_F(ScrollViewTest, MomentumDecaysWithTheFrictionAndStopsOnce) {
    // Pins the default on its own, since the view below sets another friction and would not notice
    // a change of it.
    EXPECT_DOUBLE_EQ(ScrollViewOptions{}.friction, 0.972);
    // At 20000 high the content has 19700 to go, so the momentum of some 2200 dies from friction
    // and not at the end of the content.
    auto view = makeView({.friction = 0.985}, 200, 20000);
    fling({100, 280}, 0, -20, 5);
    EXPECT_DOUBLE_EQ(view->velocityY(), -2);  // 100 units in 50 ms
    EXPECT_EQ(events.back(), "ended:moving");
    double afterRelease = view->contentPosition().y;

    runtime().stepFrame();
    // The ratio is taken over two frames in a row, which shows the decay of a single frame.
    double v1 = view->velocityY();
    runtime().stepFrame();
    EXPECT_NEAR(view->velocityY() / v1, 0.985, 1e-4);
    EXPECT_LT(view->contentPosition().y, afterRelease);

    runtime().advance(20000);
    // 20 s are about 1200 frames, after which decay alone would still leave a tiny speed. The
    // exact 0 shows that the view ends the momentum itself.
    EXPECT_EQ(view->velocityY(), 0);
    EXPECT_FALSE(view->isMoving());
    EXPECT_EQ(count("stopped"), 1);
    // About v * frame / (1 - friction): 2 * 16.7 / 0.015.
    EXPECT_NEAR(afterRelease - view->contentPosition().y, 2222, 50);
}

TEST_F(ScrollViewTest, StopMomentumHoldsTheContentWhereItIs) {
    auto view = makeView({}, 200, 20000);
    fling({100, 280}, 0, -20, 5);
    // One frame of momentum first, so that there is a movement to stop.
    runtime().stepFrame();
    view->stopMomentum();
    double y = view->contentPosition().y;
    runtime().advance(1000);
    EXPECT_EQ(view->contentPosition().y, y);
    EXPECT_EQ(view->velocityY(), 0);
}

TEST_F(ScrollViewTest, LockedDirectionsDoNotScrollAndLetTouchesThrough) {
    auto view = makeView({.verticalLocked = true}, 1000, 300);
    // Spans x 60 to 140 and y 50 to 250, so each touch of the vertical drag below falls on it.
    auto button = Rect::create(nullptr, 100, 150, 80, 200);
    view->insert(button);
    std::string heard;
    button->addTouchListener([&](const TouchEvent& e) {
        heard += touchPhaseName(e.phase)[0];
        return true;
    });

    input::drag({{100, 150}, {100, 120}, {100, 60}});  // vertical: locked
    EXPECT_EQ(view->contentPosition(), (Point{0, 0}));
    // First letters of began, moved, moved, ended: the view does not take a drag along a locked
    // direction, so the button keeps the touch to its end.
    EXPECT_EQ(heard, "bmme");

    heard.clear();
    input::drag({{130, 150}, {80, 150}});
    EXPECT_EQ(view->contentPosition(), (Point{-50, 0}));
    // Along the free direction the view takes the touch over: the button hears began, then
    // cancelled, and nothing of the move or the lift.
    EXPECT_EQ(heard, "bc");

    // The lock also works on a view in use. The content stays at -50 while locked, and the same
    // drag after unlocking goes on from there to -100.
    view->setHorizontalLocked(true);
    input::drag({{150, 150}, {100, 150}});
    EXPECT_EQ(view->contentPosition().x, -50);
    view->setHorizontalLocked(false);
    input::drag({{150, 150}, {100, 150}});
    EXPECT_EQ(view->contentPosition().x, -100);
}

TEST_F(ScrollViewTest, ScrollToPositionJumpsOrGlidesAndCompletesOnce) {
    auto view = makeView({});
    int done = 0;
    // A time of 0 jumps at once: both the position and onComplete are due before
    // scrollToPosition() returns.
    view->scrollToPosition({.y = -200, .timeMs = 0, .onComplete = [&] { ++done; }});
    EXPECT_EQ(view->contentPosition().y, -200);
    EXPECT_EQ(done, 1);

    view->scrollToPosition({.x = 0, .y = -600, .timeMs = 500, .onComplete = [&] { ++done; }});
    runtime().advance(250);
    double midway = view->contentPosition().y;
    // Only bounds are checked on the way, so the test holds for any easing that stays between
    // start and goal.
    EXPECT_LT(midway, -200);
    EXPECT_GT(midway, -600);
    EXPECT_EQ(done, 1);
    // 250 + 300 = 550 ms, just past the 500 ms of the glide.
    runtime().advance(300);
    EXPECT_EQ(view->contentPosition().y, -600);
    EXPECT_EQ(done, 2);
    // A scroll asked for by code reports no "stopped", unlike momentum or the way back from a
    // bounce.
    EXPECT_EQ(count("stopped"), 0);

    // A removed view finishes nothing.
    view->scrollToPosition({.y = 0, .timeMs = 500, .onComplete = [&] { ++done; }});
    view->removeSelf();
    runtime().advance(1000);
    EXPECT_EQ(done, 2);
}

TEST_F(ScrollViewTest, AFingerThatDragsEndsAGlideAndStillCompletesIt) {
    auto view = makeView({});
    int done = 0;
    view->scrollToPosition({.y = -600, .timeMs = 1000, .onComplete = [&] { ++done; }});
    runtime().advance(300);
    touchAt(100, 150, TouchPhase::Began);
    EXPECT_EQ(done, 0) << "a touch alone lets the glide go on";
    touchAt(100, 130, TouchPhase::Moved);  // a drag: the finger has the content
    // Taking over the glide completes it during the move itself; the count after the long wait
    // shows that it does not complete a second time.
    EXPECT_EQ(done, 1);
    double held = view->contentPosition().y;
    EXPECT_LT(held, 0);
    EXPECT_GT(held, -600);
    touchAt(100, 130, TouchPhase::Ended);
    // Longer than the 700 ms the glide had left, so one that went on would have reached -600 by
    // now.
    runtime().advance(2000);
    EXPECT_EQ(done, 1);
    EXPECT_GT(view->contentPosition().y, -600) << "the glide does not pick up again";
}

TEST_F(ScrollViewTest, ATapReachesAButtonInsideAndADragCancelsIt) {
    auto view = makeView({});
    auto button = Rect::create(nullptr, 100, 100, 80, 40);
    view->insert(button);
    std::string touches;
    int taps = 0;
    button->addTouchListener([&](const TouchEvent& e) {
        touches += touchPhaseName(e.phase)[0];
        return true;
    });
    // The comma expression counts the tap and then returns true.
    button->addTapListener([&](const TapEvent&) { return ++taps, true; });

    input::tap(*button);
    EXPECT_EQ(touches, "be");
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(events.empty());  // the button kept that touch

    touches.clear();
    // Out and back to where it started: a drag, not a tap.
    input::drag({{100, 100}, {100, 50}, {100, 95}});
    // The first move of 50 already cancels the button's touch, so coming back over it brings
    // neither an end nor a tap.
    EXPECT_EQ(touches, "bc");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved:up", "moved:down", "ended"}));
    // 50 up and 45 down leave -5.
    EXPECT_EQ(view->contentPosition().y, -5);
}

// The same tap and drag run once per policy; each string lists what one listener should have heard
// by then.
struct PolicyCase {
    TouchPolicy policy;
    const char* child;  // what a child in the content hears of a tap
    const char* below;  // what an object below the view hears
};

class ScrollPolicyTest : public ScrollViewTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(ScrollPolicyTest, WhoHearsATapAndADrag) {
    std::string below;
    auto under = Rect::create(stage().sceneLayer().get(), 100, 150, 200, 300);
    // Adds the first letter of the phase, or T for a tap, and returns true to keep the touch.
    under->addTouchListener([&](const TouchEvent& e) { return below += touchPhaseName(e.phase)[0], true; });
    under->addTapListener([&](const TapEvent&) { return below += 'T', true; });

    // An empty surface whose content is only a child at the top-left.
    auto view = makeView({.verticalLocked = true, .touches = GetParam().policy}, 0, 0);
    // Set by hand, because a knob 40 wide alone leaves nothing to scroll in a frame of 200.
    view->setScrollWidth(2000);
    std::string child;
    auto knob = Rect::create(nullptr, 20, 20, 40, 40);
    // Returns false, so the knob hears its touch without keeping it.
    knob->addTouchListener([&](const TouchEvent&) { return child += 't', false; });
    view->insert(knob);

    // One tap on the knob and one on the bare surface. With PassThrough the object below hears
    // both, hence "beT" twice; the knob's "tt" is the began and ended of the first tap alone.
    input::tap(*knob);
    input::touchAt(100, 200, TouchPhase::Began);
    input::touchAt(100, 200, TouchPhase::Ended);
    EXPECT_EQ(child, GetParam().child);
    EXPECT_EQ(below, GetParam().below);

    below.clear();
    input::drag({{150, 200}, {140, 200}, {50, 200}});
    // From 150 to 50 is 100 to the left: the view scrolls under each of the policies.
    EXPECT_EQ(view->contentPosition().x, -100);
    // The move of 10 is still passed on as "m"; the move to 50 makes it a scroll, which cancels
    // the touch below.
    EXPECT_EQ(below, GetParam().policy == TouchPolicy::PassThrough ? "bmc" : "");
}

INSTANTIATE_TEST_SUITE_P(Policies, ScrollPolicyTest,
                         ::testing::Values(PolicyCase{TouchPolicy::Content, "tt", ""},
                                           // The child leaves its touch, so the layer below gets it.
                                           PolicyCase{TouchPolicy::PassThrough, "tt", "beTbeT"},
                                           PolicyCase{TouchPolicy::KeepAll, "", ""}));

TEST_F(ScrollViewTest, PaddingsSetTheRangeAndTheBarFollowsTheSettings) {
    auto view = makeView({.topPadding = 20, .bottomPadding = -30, .bounce = false});
    EXPECT_EQ(view->contentPosition().y, 20);
    input::drag({{100, 290}, {100, -2000}});
    // The negative bottom padding shortens the way: the end is at -670 instead of -700.
    EXPECT_EQ(view->contentPosition().y, 300 - 1000 + 30);

    EXPECT_TRUE(view->isScrollBarShown());
    view->setScrollBarEnabled(false);
    EXPECT_FALSE(view->isScrollBarShown());
    view->setScrollBarEnabled(true);
    view->setScrollHeight(100);  // fits: nothing to show
    EXPECT_FALSE(view->isScrollBarShown());
    // Measuring replaces the height set by hand with that of the content's own box.
    view->measureContent();
    EXPECT_EQ(view->scrollHeight(), 1000);
}


TEST_F(ScrollViewTest, AnObjectMadeWithTheViewAsParentScrollsWithTheContent) {
    auto view = makeView({}, 0, 0);
    auto row = Rect::create(view.get(), 100, 600, 200, 1200);
    // The view hands a new child on to its content, and the scroll height follows without a call
    // to insert() or measureContent(). The row is centred at 600 and 1200 high, so it ends at
    // 1200.
    EXPECT_EQ(row->parent(), view->content().get());
    EXPECT_DOUBLE_EQ(view->scrollHeight(), 1200);
    auto inner = ScrollView::create(view.get(), {.width = 50, .height = 50});
    EXPECT_EQ(inner->parent(), view->content().get());
    // The touch catcher stays on top of what the content holds.
    EXPECT_EQ(view->child(view->numChildren() - 1)->name(), "scrollViewTouchCover");
}

}  // namespace
