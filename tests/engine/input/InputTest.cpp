/*
 * Checks how touches find their object and turn into taps and long presses. Tests place shapes on
 * the stage layers, attach listeners that write to a log or counter, send scripted touches and
 * compare the record. A touch goes to the object holding the focus for that finger, or else
 * through the hit-test list from the top, until a listener returns true. Time moves only through
 * runtime().advance, which makes repeat taps and long presses exact.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTestHelpers.h"
#include "tests/support/AppTest.h"

using namespace engine;
using input::touchAt;

namespace {

class InputTest : public AppTest {
protected:
    // A plain pointer for passing as a parent; the stage keeps the ownership.
    Group* layer() { return stage().sceneLayer().get(); }

    // Appends the object's name and the phase's first letter to `log`.
    void record(const std::shared_ptr<DisplayObject>& o, std::string& log, bool handles) {
        // The log is captured by reference, so it has to outlive the touches sent in the test. The
        // returned flag decides whether objects further down still hear the event.
        o->addTouchListener([&log, handles](const TouchEvent& e) {
            log += e.target->name() + touchPhaseName(e.phase)[0];
            return handles;
        });
    }
};

TEST_F(InputTest, TopMostFirstStoppingAtTheHandlerGroupsAfterChildren) {
    auto g = Group::create(layer());
    g->setName("G");
    // Shapes are centred on their position: B covers 30..70 and T covers 40..80 on both axes, so
    // (65, 65) lies in both.
    auto bottom = Rect::create(g.get(), 50, 50, 40, 40);
    bottom->setName("B");
    auto top = Rect::create(g.get(), 60, 60, 40, 40);
    top->setName("T");
    std::string log;
    record(g, log, false);
    record(bottom, log, false);
    record(top, log, false);

    // T was added last and lies on top. The group comes after both of its children, although it
    // was given its listener first.
    touchAt(65, 65, TouchPhase::Began);
    EXPECT_EQ(log, "TbBbGb");

    log.clear();
    // This is B's second listener. The first one declines, but the event is taken as soon as one
    // listener of the object accepts it.
    bottom->addTouchListener([](const TouchEvent&) { return true; });
    touchAt(65, 65, TouchPhase::Began);
    EXPECT_EQ(log, "TbBb");  // both of B's listeners ran; G never heard

    log.clear();
    touchAt(35, 35, TouchPhase::Began);  // only B is there
    EXPECT_EQ(log, "Bb");
}

TEST_F(InputTest, FocusTakesTheFingerWhereverItGoes) {
    auto knob = Rect::create(layer(), 20, 20, 10, 10);
    knob->setName("K");
    auto other = Rect::create(layer(), 200, 20, 10, 10);
    other->setName("O");
    std::string log;
    std::vector<Point> starts;
    knob->addTouchListener([&](const TouchEvent& e) {
        // Taking the focus on Began ties this finger to the knob, so later events reach it without
        // a hit test.
        if (e.phase == TouchPhase::Began) input::setFocus(e.target, e.id);
        log += std::string("K") + touchPhaseName(e.phase)[0];
        starts.push_back({e.xStart, e.yStart});
        return true;
    });
    record(other, log, true);

    // A drag sends Began at the first point, Moved at each further one and Ended at the last, so
    // three points make four events. The last point lies on the other rectangle, which hears
    // nothing.
    input::drag({{20, 20}, {120, 20}, {200, 20}});
    EXPECT_EQ(log, "KbKmKmKe");
    // The start point stays where the finger came down, however far it has moved.
    EXPECT_EQ(starts.back(), (Point{20, 20}));
    EXPECT_EQ(input::focus(), nullptr);  // released with the finger

    log.clear();
    // With the focus released, the same place now belongs to the other rectangle again.
    touchAt(200, 20, TouchPhase::Began);
    EXPECT_EQ(log, "Ob");

    // A long press ends reliably: the hidden focus owner still hears it.
    log.clear();
    touchAt(20, 20, TouchPhase::Began, 2);
    // A hidden object would fail a hit test. The knob hears the cancel because delivery to a focus
    // owner does not ask whether it can be seen.
    knob->setVisible(false);
    touchAt(20, 20, TouchPhase::Cancelled, 2);
    EXPECT_EQ(log, "KbKc");
}

TEST_F(InputTest, MovedEventsAreHitTestedAgainWithoutFocus) {
    std::string log;
    for (const char* n : {"a", "b", "c"}) {
        // Three squares with centres at x 10, 30 and 50, one under each point of the drag.
        auto r = Rect::create(layer(), 10 + 20.0 * (n[0] - 'a'), 10, 10, 10);
        r->setName(n);
        record(r, log, true);
    }
    // Without focus every event goes to whatever lies under it at that moment: a hears Began, b
    // the first Moved, c the second Moved and the Ended.
    input::drag({{10, 10}, {30, 10}, {50, 10}});
    EXPECT_EQ(log, "abbmcmce");
}

TEST_F(InputTest, FocusedObjectRemovedMidDragFallsBackToHitTests) {
    auto knob = Rect::create(layer(), 20, 20, 10, 10);
    auto below = Rect::create(layer(), 100, 20, 10, 10);
    below->setName("U");
    std::string log;
    knob->addTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) input::setFocus(e.target);
        // The object removes itself while its own event is being delivered. The first Moved, at
        // (60, 20), still goes to it through the focus; the next finds no owner and is hit-tested
        // at (100, 20), where U lies.
        if (e.phase == TouchPhase::Moved) e.target->removeSelf();
        return true;
    });
    record(below, log, true);
    input::drag({{20, 20}, {60, 20}, {100, 20}});
    EXPECT_EQ(log, "UmUe");
}

// One combination of visibility settings for the covering shape, and whether it is expected to
// keep touches from the button below.
struct Cover {
    const char* label;
    bool visible;
    double alpha;
    bool hitTestable;
    bool blocks;
};

// InputTest already brings in the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add that base a second time.
class DarkenerTest : public InputTest, public ::testing::WithParamInterface<Cover> {};

TEST_P(DarkenerTest, HiddenCoversTakeTouchesOnlyWhenHitTestable) {
    const Cover& k = GetParam();
    auto button = Rect::create(layer(), 100, 100, 40, 20);
    // Covers 0..320 on both axes, the button included, and sits in the top layer above the scene
    // layer.
    auto darkener = Rect::create(stage().topLayer().get(), 160, 160, 320, 320);
    darkener->setFillColor(0, 0, 0, 0.8);
    darkener->setVisible(k.visible);
    darkener->setAlpha(k.alpha);
    darkener->setHitTestable(k.hitTestable);
    int buttonTaps = 0, darkenerTouches = 0;
    // The comma expression counts the call and then returns true, which marks the event as taken.
    button->addTapListener([&](const TapEvent&) { return ++buttonTaps, true; });
    darkener->addTouchListener([&](const TouchEvent&) { return ++darkenerTouches, true; });
    darkener->addTapListener([](const TapEvent&) { return true; });

    // The query the scripted taps ask says ahead what the dispatch does.
    EXPECT_EQ(input::touchTakerAt(100, 100), k.blocks ? std::shared_ptr<DisplayObject>(darkener) : button);
    // A tap is a Began followed by an Ended at the same place, which is why a blocking cover
    // counts 2 touches while an uncovered button counts 1 tap.
    input::tap(*button);
    EXPECT_EQ(buttonTaps, k.blocks ? 0 : 1);
    EXPECT_EQ(darkenerTouches, k.blocks ? 2 : 0);
}

// Even alpha 0.01 blocks, so transparency means exactly 0 here. The flag brings back both a
// transparent cover and a hidden one.
INSTANTIATE_TEST_SUITE_P(Covers, DarkenerTest,
                         ::testing::Values(Cover{"shown", true, 1, false, true},
                                           Cover{"faint", true, 0.01, false, true},
                                           Cover{"transparentHitTestable", true, 0, true, true},
                                           Cover{"hiddenHitTestable", false, 1, true, true},
                                           Cover{"transparent", true, 0, false, false},
                                           Cover{"hidden", false, 1, false, false}),
                         [](const auto& tested) { return std::string(tested.param.label); });

TEST_F(InputTest, HiddenGroupsHideTheirChildrenUnlessHitTestable) {
    auto g = Group::create(layer());
    auto r = Rect::create(g.get(), 10, 10, 10, 10);
    g->setVisible(false);
    EXPECT_TRUE(input::hitTest(10, 10).empty());
    // The flag is set on the group alone and yet the child is found again: a hidden group stops
    // its whole branch from being tested, and the flag lifts that.
    g->setHitTestable(true);
    EXPECT_EQ(input::hitTest(10, 10).front(), r);
}

TEST_F(InputTest, ContainersClipAndPolygonsTakeTouchesByTheirOutline) {
    auto box = Container::create(layer(), 20, 20);
    // The container now clips to 40..60 while its child reaches from -50 to 150. So (55, 55) hits
    // the child, and (90, 90) misses although the child's own box contains it.
    box->setPosition(50, 50);
    auto wide = Rect::create(box.get(), 0, 0, 200, 200);
    EXPECT_EQ(input::hitTest(55, 55).front(), wide);
    EXPECT_TRUE(input::hitTest(90, 90).empty());

    // An invisible hexagon at a quarter of its size over something else.
    auto under = Rect::create(layer(), 300, 300, 100, 100);
    // At a quarter size the corners lie 25 to the left and right of (300, 300) and 21.75 above and
    // below it.
    auto hex = Polygon::create(layer(), 300, 300, {{-100, 0}, {-50, -87}, {50, -87}, {100, 0}, {50, 87}, {-50, 87}});
    hex->setScale(0.25, 0.25);
    hex->setVisible(false);
    hex->setHitTestable(true);
    EXPECT_EQ(input::hitTest(300, 300).front(), hex);
    EXPECT_EQ(input::hitTest(320, 300).front(), hex);
    // In the hexagon's own units this is (92, 80). The box reaches 100 by 87, but at y 80 the
    // slanted edge is already at x = 100 - 50 * 80 / 87 = 54, so the touch falls through to the
    // rectangle.
    EXPECT_EQ(input::hitTest(323, 320).front(), under);  // inside the box, outside the outline
}

TEST_F(InputTest, TapsNeedTheSameObjectAndCountRepeats) {
    auto outer = Group::create(layer());
    auto button = Rect::create(outer.get(), 50, 50, 20, 20);
    // Covers x 60..70 and so touches the right edge of the button, which covers 40..60.
    auto neighbour = Rect::create(layer(), 65, 50, 10, 20);
    std::vector<int> counts;
    int outerTaps = 0, neighbourTaps = 0;
    button->addTapListener([&](const TapEvent& e) { return counts.push_back(e.numTaps), true; });
    outer->addTapListener([&](const TapEvent&) { return ++outerTaps, true; });
    neighbour->addTapListener([&](const TapEvent&) { return ++neighbourTaps, true; });

    input::tap(*button);
    runtime().advance(100);
    // 100 ms after the first tap this one continues the count with 2; the next follows a pause of
    // 1000 ms and starts again at 1.
    input::tap(*button);
    runtime().advance(1000);
    input::tap(*button);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(outerTaps, 0);  // the inner button kept its taps

    // Began over the button, ended over the neighbour, close by: no tap.
    touchAt(58, 50, TouchPhase::Began);
    // Just 8 units from the start, so distance is not what prevents the tap: the finger left the
    // object it began on.
    touchAt(66, 50, TouchPhase::Ended);
    // Too far: no tap either.
    input::drag({{45, 50}, {45, 70}});
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_EQ(neighbourTaps, 0);
}

TEST_F(InputTest, AHeldTouchMakesOneLongPressAndNoTap) {
    auto button = Rect::create(layer(), 50, 50, 40, 40);
    std::string log;
    // Captured by reference, so each case below can decide whether the long press is accepted.
    bool takes = true;
    button->addLongPressListener([&](const LongPressEvent& e) {
        // Records where the press was reported, cut to a whole number, so the log also shows which
        // position was used.
        log += "L@" + std::to_string(static_cast<int>(e.x));
        return takes;
    });
    button->addTapListener([&](const TapEvent&) {
        log += "T";
        return true;
    });
    // holdMs is the whole time from Began to Ended, moveBy the sideways drift in content units,
    // and takes the answer of the long-press listener.
    struct Case {
        const char* what;
        std::int64_t holdMs;
        double moveBy;
        bool takes;
        const char* expected;
    };
    const Case cases[] = {
        {"held long", 600, 0, true, "L@53"},
        {"held on and on: still one", 3000, 0, true, "L@53"},
        {"held long, drifting within the slop", 600, 3, true, "L@53"},
        {"released early", 400, 0, true, "T"},
        {"moved away before the time", 600, 30, true, ""},
        {"a listener that declines leaves the tap", 600, 0, false, "L@53T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        takes = c.takes;
        touchAt(50, 50, TouchPhase::Began);
        runtime().advance(100);
        touchAt(50 + c.moveBy, 50, TouchPhase::Moved);
        // The finger comes to rest at 53, so "L@53" shows that a long press reports the latest
        // position and not the 50 it started from.
        touchAt(53, 50, TouchPhase::Moved);
        // Cases with a large drift go back out to 80, beyond the button's edge at 70, and stay
        // there.
        if (c.moveBy > 10) touchAt(50 + c.moveBy, 50, TouchPhase::Moved);
        // 100 ms have passed already, so the wait makes up the rest. Holding 400 ms gives a tap
        // and 600 ms a long press, so the default threshold lies between the two.
        runtime().advance(c.holdMs - 100);
        touchAt(c.moveBy > 10 ? 50 + c.moveBy : 53, 50, TouchPhase::Ended);
        // An accepted long press swallows the tap that lifting the finger would give; a declined
        // one leaves it, hence "L@53T".
        EXPECT_EQ(log, c.expected);
        runtime().advance(1000);  // no double tap between the cases
    }
    // The time can be set.
    takes = true;
    // With the threshold at 200 ms a hold of 250 is enough, though 400 was too short before.
    input::setLongPressMs(200);
    log.clear();
    touchAt(50, 50, TouchPhase::Began);
    runtime().advance(250);
    touchAt(50, 50, TouchPhase::Ended);
    EXPECT_EQ(log, "L@50");
}

}  // namespace
