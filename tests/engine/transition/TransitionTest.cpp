/*
 * Starts transitions on display objects, moves time forward by hand with advance or stepFrame, and
 * checks the values reached, the callbacks run and the handles still active. Calls made between
 * two steps, such as a pause, a cancel or a removal, therefore act at a known point of the
 * timeline. One set of cases makes such calls from inside an onStart callback, while a frame is
 * being worked through. A transition without timeMs lasts 500 ms.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/transition/Transition.h"
#include "tests/support/AppTest.h"

using namespace engine;
namespace tr = engine::transition;

namespace {

class TransitionTest : public AppTest {
protected:
    std::shared_ptr<Rect> rect() { return Rect::create(stage().sceneLayer().get(), 0, 0, 10, 10); }
};

TEST_F(TransitionTest, OutQuadMoveIsThreeQuartersThereAtHalfTime) {
    auto r = rect();
    int completed = 0;
    tr::to(r, {.x = 100, .timeMs = 500, .easing = easing::outQuad, .onComplete = [&](DisplayObject&) { ++completed; }});
    runtime().advance(250);
    // Half the time gives outQuad 1 - (1 - 0.5)² = 0.75 of the way.
    EXPECT_DOUBLE_EQ(r->x(), 75);
    EXPECT_EQ(completed, 0);
    runtime().advance(250);
    EXPECT_DOUBLE_EQ(r->x(), 100);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tr::activeCount(), 0u);
}

TEST_F(TransitionTest, DefaultsAreHalfASecondAndLinear) {
    auto r = rect();
    auto h = tr::to(r, {.y = 10});
    runtime().advance(250);
    EXPECT_DOUBLE_EQ(r->y(), 5);
    // 490 of the default 500 ms have passed after this, so the transition still runs, and the next
    // 10 ms end it.
    runtime().advance(240);
    EXPECT_TRUE(tr::isActive(h));
    runtime().advance(10);
    EXPECT_FALSE(tr::isActive(h));
}

TEST_F(TransitionTest, RelativeTargetResolvesAfterTheDelayAndLoopsForever) {
    auto r = rect();
    r->setRotation(30);
    int completed = 0;
    auto h = tr::to(r, {.rotation = 360, .relative = true, .timeMs = 1000, .delayMs = 500, .iterations = -1,
                        .onComplete = [&](DisplayObject&) { ++completed; }});
    runtime().advance(250);
    r->setRotation(45);  // during the delay: the turn starts from here
    // 3000 ms in all, less the delay of 500, leaves two and a half turns. Each turn starts again
    // from 45, so the rectangle stands half a turn past it, at 225.
    runtime().advance(250 + 2500);
    EXPECT_DOUBLE_EQ(r->rotation(), 45 + 180);
    runtime().advance(60000);
    EXPECT_TRUE(tr::isActive(h));
    EXPECT_EQ(completed, 0);
}

TEST_F(TransitionTest, FromStartsAtTheGivenValues) {
    auto r = rect();
    // The given alpha is the start and the rectangle's own alpha, 1, the end, so a quarter of the
    // time gives 0.25.
    tr::from(r, {.alpha = 0, .timeMs = 1000});
    runtime().advance(250);
    EXPECT_DOUBLE_EQ(r->alpha(), 0.25);
    runtime().advance(750);
    EXPECT_DOUBLE_EQ(r->alpha(), 1);
}

TEST_F(TransitionTest, RemovedOrFreedTargetEndsQuietly) {
    auto r = rect();
    int callbacks = 0;
    auto count = [&](DisplayObject&) { ++callbacks; };
    tr::to(r, {.x = 100, .timeMs = 1000, .onComplete = count, .onCancel = count});
    // This one has no parent, so the reset below frees it in mid-move. If the transition kept it
    // alive, the move would complete after 500 ms and count a callback.
    auto freed = Rect::create(nullptr, 0, 0, 1, 1);
    tr::to(freed, {.x = 100, .onComplete = count});
    runtime().advance(100);
    double reached = r->x();
    EXPECT_GT(reached, 0);

    r->removeSelf();
    freed.reset();
    runtime().advance(2000);
    EXPECT_DOUBLE_EQ(r->x(), reached);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tr::activeCount(), 0u);
    EXPECT_FALSE(tr::to(r, {.x = 5}));  // a removed target takes no new ones

    // Paused ones too: nothing could resume them for anything.
    auto paused = rect();
    auto pausedFreed = Rect::create(nullptr, 0, 0, 1, 1);
    tr::pause(tr::to(paused, {.x = 100, .onCancel = count}));
    tr::pause(tr::to(pausedFreed, {.x = 100}));
    paused->removeSelf();
    pausedFreed.reset();
    runtime().stepFrame();
    EXPECT_EQ(tr::activeCount(), 0u);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TransitionTest, PauseAndResumeShiftTheTimeline) {
    auto r = rect();
    auto h = tr::to(r, {.x = 100, .timeMs = 1000});
    runtime().advance(500);
    EXPECT_TRUE(tr::pause(h));
    // The paused second doesn't count: x stays at 50, and the 250 ms after resuming make 750 of
    // 1000 ms.
    runtime().advance(1000);
    EXPECT_DOUBLE_EQ(r->x(), 50);
    EXPECT_TRUE(tr::resume(h));
    runtime().advance(250);
    EXPECT_DOUBLE_EQ(r->x(), 75);
    runtime().advance(250);
    EXPECT_DOUBLE_EQ(r->x(), 100);
}

TEST_F(TransitionTest, CancelByHandleObjectTagAndAllRunsOnCancelOnly) {
    auto a = rect(), b = rect();
    std::string log;
    // Each transition writes its letter when cancelled and the upper-case form, 32 lower in ASCII,
    // when completed, so the log shows which callback ran and in what order.
    auto params = [&](const char* tag, char name) {
        return tr::Params{.x = 100, .tag = tag,
                          .onComplete = [&log, name](DisplayObject&) { log += char(name - 32); },
                          .onCancel = [&log, name](DisplayObject&) { log += name; }};
    };
    auto h = tr::to(a, params("ui", 'h'));
    tr::to(a, params("", 'o'));
    tr::to(b, params("ui", 't'));
    tr::to(b, params("", 'z'));
    EXPECT_TRUE(tr::cancel(h));
    EXPECT_FALSE(tr::cancel(h));
    // h is already gone, so a has only 'o' left; the tag then finds 't' on b, and cancelAll the
    // untagged 'z'. That is why each count is 1 and the log reads "hotz".
    EXPECT_EQ(tr::cancel(*a), 1);
    EXPECT_EQ(tr::cancelTag("ui"), 1);
    EXPECT_EQ(tr::cancelAll(), 1);
    runtime().advance(1000);
    EXPECT_EQ(log, "hotz");
}

TEST_F(TransitionTest, AHandleFindsItsOwnTweenAmongManyRunningAndFinished) {
    std::vector<std::shared_ptr<Rect>> rects;
    std::vector<Handle> handles;
    for (int i = 1; i <= 100; ++i) {
        rects.push_back(rect());
        handles.push_back(tr::to(rects.back(), {.x = 100, .timeMs = i * 10}));
    }
    // 505 lies between two lengths: number 50 ended at 500 ms, number 51 runs until 510.
    runtime().advance(505);
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(tr::isActive(handles[i - 1]), i > 50) << i;
    for (int i = 1; i <= 100; ++i) {
        // Cancelling only the odd ones tells a right lookup from a near miss: 49 has finished and
        // gives false, 51 is running and gives true, 52 must go on untouched.
        if (i % 2 == 1) EXPECT_EQ(tr::cancel(handles[i - 1]), i > 50) << i;
    }
    for (int i = 51; i <= 100; ++i) EXPECT_EQ(tr::isActive(handles[i - 1]), i % 2 == 0) << i;
    EXPECT_FALSE(tr::isActive(Handle{handles.back().id + 1000}));
    EXPECT_FALSE(tr::cancel(Handle{}));
}

TEST_F(TransitionTest, AnimatesSizeMaskAndEffectParameters) {
    auto g = Group::create(stage().sceneLayer().get());
    Rect::create(g.get(), 0, 0, 50, 10);
    auto r = rect();
    // A 4x4 PNG's chunks (header, empty data, end); only its size matters here.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04\x08\0\0\0\0", 29) +
                            std::string(4, '\0') + std::string("\0\0\0\0IDAT\0\0\0\0\0\0\0\0IEND\0\0\0\0", 24);
    ASSERT_TRUE(files().write("m.png", png, BaseDir::Temporary));
    ASSERT_TRUE(setMask(*r, "m.png", BaseDir::Temporary));
    ASSERT_TRUE(setFillEffect(*r, "brightness"));
    // The group's width comes from its child, 50, and is animated through the scale: half-way to
    // 100 it is 75, or 1.5 times.
    tr::to(g, {.width = 100, .timeMs = 1000});
    // The mask starts at x 0 and scale 1 and the intensity at 0, so half-way they stand at -20, 2
    // and 1.
    tr::to(r, {.width = 30, .maskX = -40, .maskScaleY = 3, .effect = {{"intensity", 2}}, .timeMs = 1000});
    runtime().advance(500);
    EXPECT_DOUBLE_EQ(g->width(), 75);
    EXPECT_DOUBLE_EQ(g->xScale(), 1.5);
    EXPECT_DOUBLE_EQ(r->width(), 20);
    EXPECT_DOUBLE_EQ(mask(*r)->x, -20);
    EXPECT_DOUBLE_EQ(mask(*r)->scaleY, 2);
    EXPECT_EQ(effectParam(*r, "intensity"), 1);
}

// What a callback does to the transitions around it, in one frame.
enum class Action { CancelsItself, CancelsSibling, SchedulesNew, RemovesOwnTarget };

struct CallbackCase {
    const char* label;
    Action action;
    // Whether each rectangle has left x = 0 after the one frame in which a's onStart ran.
    bool aMovesFirstFrame, bMovesFirstFrame;
    double aEnd, bEnd, cEnd;
    std::string callbacks;  // onCancel as lower case, onComplete as upper case
};

class TransitionCallbackTest : public AppTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(TransitionCallbackTest, SnapshotThenRun) {
    const CallbackCase& k = GetParam();
    auto layer = stage().sceneLayer().get();
    auto a = Rect::create(layer, 0, 0, 1, 1), b = Rect::create(layer, 0, 0, 1, 1), c = Rect::create(layer, 0, 0, 1, 1);
    std::string log;
    // Declared ahead of the transitions because the callbacks capture them by reference. onStart
    // must not run before the first frame, or it would find them still unassigned.
    Handle first, sibling;
    bool newStarted = false;
    first = tr::to(a, {.x = 100,
                       .onStart =
                           [&](DisplayObject& self) {
                               switch (k.action) {
                                   case Action::CancelsItself: tr::cancel(first); break;
                                   // b would move in this same frame, yet it must not: a cancel
                                   // counts at once, even for a transition started after the one
                                   // calling it.
                                   case Action::CancelsSibling: tr::cancel(sibling); break;
                                   case Action::SchedulesNew:
                                       tr::to(c, {.x = 100, .onStart = [&](DisplayObject&) { newStarted = true; }});
                                       break;
                                   // Removal ends a's transition without any callback, so the log
                                   // has no 'a', unlike after a cancel.
                                   case Action::RemovesOwnTarget: self.removeSelf(); break;
                               }
                           },
                       .onComplete = [&](DisplayObject&) { log += 'A'; },
                       .onCancel = [&](DisplayObject&) { log += 'a'; }});
    sibling = tr::to(b, {.x = 100,
                         .onComplete = [&](DisplayObject&) { log += 'B'; },
                         .onCancel = [&](DisplayObject&) { log += 'b'; }});

    runtime().stepFrame();
    EXPECT_EQ(a->x() > 0, k.aMovesFirstFrame);
    EXPECT_EQ(b->x() > 0, k.bMovesFirstFrame);
    EXPECT_DOUBLE_EQ(c->x(), 0);  // new work waits for the next frame
    EXPECT_FALSE(newStarted);
    runtime().advance(1000);
    EXPECT_DOUBLE_EQ(a->x(), k.aEnd);
    EXPECT_DOUBLE_EQ(b->x(), k.bEnd);
    EXPECT_DOUBLE_EQ(c->x(), k.cEnd);
    EXPECT_EQ(log, k.callbacks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransitionCallbackTest,
    ::testing::Values(CallbackCase{"cancelsItself", Action::CancelsItself, false, true, 0, 100, 0, "aB"},
                      CallbackCase{"cancelsSibling", Action::CancelsSibling, true, false, 100, 0, 0, "bA"},
                      CallbackCase{"schedulesNew", Action::SchedulesNew, true, true, 100, 100, 100, "AB"},
                      CallbackCase{"removesOwnTarget", Action::RemovesOwnTarget, false, true, 0, 100, 0, "B"}),
    [](const auto& tested) { return std::string(tested.param.label); });

}  // namespace

namespace {

// What counts as a slide a picture waits for: only a finite move of x, y or
// rotation under the tag, while it runs (or is due in the frame it was made in).
TEST_F(TransitionTest, AnyMovingSeesOnlyRunningFiniteMovesOfItsTag) {
    struct Row {
        const char* what;
        tr::Params params;
        std::int64_t afterMs;
        bool moving;
    };
    const std::string tag = "slide";
    // The rectangle stands at 0, 0, so a move to x = 0, y = 0 covers no distance. Zero iterations
    // mean endless, and the delayed slide counts only once its 1000 ms are over: at 1100 it is 100
    // ms into its move.
    const Row rows[] = {
        {"a slide just made", {.x = 100, .tag = tag}, 0, true},
        {"a slide half-way", {.y = 100, .tag = tag}, 250, true},
        {"a slide that ended", {.y = 100, .tag = tag}, 600, false},
        {"a relative slide", {.x = 20, .relative = true, .tag = tag}, 100, true},
        {"a slide to where it stands", {.x = 0, .y = 0, .tag = tag}, 100, false},
        {"a fade", {.alpha = 0, .tag = tag}, 100, false},
        {"a wobble", {.rotation = 10, .tag = tag}, 100, true},
        {"another tag's slide", {.x = 100, .tag = "other"}, 100, false},
        {"an endless swing", {.x = 100, .iterations = 0, .tag = tag}, 100, false},
        {"a delayed slide before its start", {.x = 100, .delayMs = 1000, .tag = tag}, 100, false},
        {"a delayed slide after its start", {.x = 100, .delayMs = 1000, .tag = tag}, 1100, true},
    };
    for (const Row& row : rows) {
        auto r = rect();
        tr::to(r, row.params);
        runtime().advance(row.afterMs);
        EXPECT_EQ(tr::anyMoving(tag, [](const DisplayObject&) { return true; }), row.moving) << row.what;
        // The predicate chooses the objects that count; when it turns them down, even a running
        // slide gives false.
        EXPECT_FALSE(tr::anyMoving(tag, [](const DisplayObject&) { return false; })) << row.what;
        // Nearly all rows share the tag, so a transition left over could answer for the next row.
        tr::cancelAll();
        r->removeSelf();
    }
    auto paused = rect();
    auto h = tr::to(paused, {.x = 100, .tag = tag});
    tr::pause(h);
    EXPECT_FALSE(tr::anyMoving(tag, [](const DisplayObject&) { return true; })) << "a paused slide";
}

}  // namespace
