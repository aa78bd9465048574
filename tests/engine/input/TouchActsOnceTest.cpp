// One finger, one action: a touch's tap and long press belong to the object
// that took its start, and a layer opened while the finger is down ends the
// touch for everything below it.
#include <functional>
#include <map>
#include <ostream>
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/AppTest.h"

using namespace engine;
using input::touchAt;

namespace {

constexpr double kX = 100, kY = 100;

// A teaser in the scene that taps and holds, as the lobby's carousel does.
// Each case puts its own control over it and says what the player's finger
// does; `log` gathers what acted, in order.
struct Board {
    std::string log;
    std::shared_ptr<Rect> teaser;

    void logTaps(const std::shared_ptr<DisplayObject>& o, const std::string& name) {
        o->addTapListener([this, name](const TapEvent&) { return log += name + ".tap ", true; });
    }
    void logHolds(const std::shared_ptr<DisplayObject>& o, const std::string& name) {
        o->addLongPressListener([this, name](const LongPressEvent&) { return log += name + ".hold ", true; });
    }
    // A full-screen darkener with its offer, opened over everything; the
    // darkener closes on a tap, as overlays' darkeners do.
    void openOverlay() {
        auto darkener = Rect::create(stage().topLayer().get(), 640, 360, 1280, 720);
        darkener->setFillColor(0, 0, 0, 0);
        darkener->setHitTestable(true);
        darkener->addTouchListener([](const TouchEvent&) { return true; });
        logTaps(darkener, "darkener");
        auto offer = Rect::create(stage().topLayer().get(), kX, kY, 60, 60);
        logTaps(offer, "offer");
        log += "opened ";
    }
};

struct Case {
    const char* what;
    std::function<void(Board&)> build;  // the control over the teaser
    std::function<void()> finger;       // what the finger does at (kX, kY)
    const char* expected;
};

void tapThere() {
    touchAt(kX, kY, TouchPhase::Began);
    touchAt(kX, kY, TouchPhase::Ended);
}

void holdThere() {
    touchAt(kX, kY, TouchPhase::Began);
    runtime().advance(input::kLongPressMs + 100);
    touchAt(kX, kY, TouchPhase::Ended);
}

const Case kCases[] = {
    {"a deal that acts on the touch's start, leaves and opens an offer",
     [](Board& b) {
         auto deal = Rect::create(stage().sceneLayer().get(), kX, kY, 40, 40);
         std::weak_ptr<Rect> weak = deal;
         deal->addTouchListener([&b, weak](const TouchEvent& e) {
             if (e.phase != TouchPhase::Began) return true;
             if (auto d = weak.lock()) d->removeSelf();
             b.openOverlay();
             return true;
         });
     },
     tapThere, "opened "},
    {"a control that acts on the start and stays: the teaser below gets nothing",
     [](Board& b) {
         auto control = Rect::create(stage().sceneLayer().get(), kX, kY, 40, 40);
         control->addTouchListener([&b](const TouchEvent& e) {
             if (e.phase == TouchPhase::Began) b.log += "control.began ";
             return true;
         });
     },
     tapThere, "control.began "},
    {"a tap-only button over a panel that swallows touches still taps",
     [](Board& b) {
         auto panel = Rect::create(stage().sceneLayer().get(), kX, kY, 300, 300);
         panel->addTouchListener([](const TouchEvent&) { return true; });
         auto button = Rect::create(stage().sceneLayer().get(), kX, kY, 40, 40);
         b.logTaps(button, "button");
     },
     tapThere, "button.tap "},
    {"a layer whose group takes the taps of the cover in it that swallows touches",
     [](Board& b) {
         auto layer = Group::create(stage().sceneLayer().get());
         auto cover = Rect::create(layer.get(), kX, kY, 300, 300);
         cover->addTouchListener([](const TouchEvent&) { return true; });
         b.logTaps(layer, "layer");
     },
     tapThere, "layer.tap "},
    {"a tap that ends on a darkener opened while the finger was down",
     [](Board& b) {
         auto button = Rect::create(stage().sceneLayer().get(), kX, kY, 40, 40);
         b.logTaps(button, "button");
         runtime().performWithDelay(50, [&b](const TimerEvent&) { b.openOverlay(); });
     },
     [] {
         touchAt(kX, kY, TouchPhase::Began);
         runtime().advance(100);
         touchAt(kX, kY, TouchPhase::Ended);
     },
     "opened "},
    {"nothing new: the teaser's own tap",
     [](Board&) {},
     tapThere, "teaser.tap "},
    {"a long press on the teaser",
     [](Board&) {},
     holdThere, "teaser.hold "},
    {"a long press while a darkener opened over the teaser",
     [](Board& b) { runtime().performWithDelay(200, [&b](const TimerEvent&) { b.openOverlay(); }); },
     holdThere, "opened "},
    {"a long press under a control that took the start",
     [](Board&) {
         auto control = Rect::create(stage().sceneLayer().get(), kX, kY, 40, 40);
         control->addTouchListener([](const TouchEvent&) { return true; });
     },
     holdThere, ""},
    {"a control that declines the start leaves the touch to the teaser",
     [](Board& b) {
         auto control = Rect::create(stage().sceneLayer().get(), kX, kY, 40, 40);
         control->addTouchListener([&b](const TouchEvent& e) {
             if (e.phase == TouchPhase::Began) b.log += "control.began ";
             return false;
         });
     },
     tapThere, "control.began teaser.tap "},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class TouchActsOnceTest : public AppTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TouchActsOnceTest, OnlyWhatTookTheTouchActs) {
    Board board;
    board.teaser = Rect::create(stage().sceneLayer().get(), kX, kY, 200, 120);
    board.logTaps(board.teaser, "teaser");
    board.logHolds(board.teaser, "teaser");
    GetParam().build(board);
    GetParam().finger();
    EXPECT_EQ(board.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fingers, TouchActsOnceTest, ::testing::ValuesIn(kCases), [](const auto& tested) {
    std::string name;
    for (const char* c = tested.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// A list of rows over a teaser: a drag that starts on a row scrolls the list
// and taps neither the row nor what lies under the list; a still finger on
// a row taps that row alone.
class TouchActsOnceListTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        auto teaser = Rect::create(stage().sceneLayer().get(), 150, 150, 300, 300);
        teaser->addTapListener([this](const TapEvent&) { return log += "teaser.tap ", true; });
        view = widgets::ScrollView::create(stage().sceneLayer().get(),
                                           {.left = 0, .top = 0, .width = 300, .height = 300,
                                            .horizontalLocked = true, .bounce = false});
        view->setScrollHeight(30 * 40);
        window = widgets::RowWindow::create(view, {.around = 60, .show = [this](std::size_t i) {
            auto row = Rect::create(nullptr, 150, 30 * (static_cast<double>(i) + 0.5), 300, 28);
            row->addTapListener([this, i](const TapEvent&) { return log += "row" + std::to_string(i) + ".tap ", true; });
            view->insert(row);
            rows[i] = row;
        }, .hide = [this](std::size_t i) {
            if (auto row = rows[i].lock()) row->removeSelf();
        }});
        window->setRows(widgets::evenRows(40, 0, 30, 30));
    }

    std::string log;
    std::shared_ptr<widgets::ScrollView> view;
    std::shared_ptr<widgets::RowWindow> window;
    std::map<std::size_t, std::weak_ptr<DisplayObject>> rows;
};

TEST_F(TouchActsOnceListTest, ADragFromARowScrollsAndTapsNothing) {
    input::drag({{150, 75}, {150, 60}, {150, 15}});
    EXPECT_EQ(view->contentPosition().y, -60);
    EXPECT_EQ(log, "");

    // Out and back to where it came down: still a drag.
    input::drag({{150, 75}, {150, 30}, {150, 75}});
    EXPECT_EQ(log, "");

    runtime().advance(1000);
    input::touchAt(150, 75, TouchPhase::Began);
    input::touchAt(150, 75, TouchPhase::Ended);
    EXPECT_EQ(log, "row4.tap ");  // moved up by two rows
}

}  // namespace
