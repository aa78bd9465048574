/*
 * Checks the display tree: stacking order, removal, reparenting, transforms, sizes, revision
 * counters, events, stage layers and text measurement. Most tests build a small tree with the
 * create functions, change it and compare names, boxes or counters with values worked out by hand.
 * The last test instead applies a long pseudo-random run of edits and compares the box a group
 * keeps with one computed recursively by measuredAfresh. Text metrics are global and installed by
 * raw pointer, so a test that installs a local object sets the pointer back to null before that
 * object goes out of scope.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "tests/support/AppTest.h"

using namespace engine;

namespace {

class DisplayTreeTest : public AppTest {};

// Joins the child names from back to front, index 0 first, so a whole stacking order can be
// compared as one short string.
std::string names(const Group& g) {
    std::string out;
    for (auto& c : g.children()) out += c->name();
    return out;
}

// The parent takes its place in the tree through create; the returned pointer is a second owner
// that keeps the rectangle usable after the parent drops it.
std::shared_ptr<Rect> named(Group* parent, const char* n) {
    auto r = Rect::create(parent, 0, 0, 10, 10);
    r->setName(n);
    return r;
}

TEST_F(DisplayTreeTest, OrderInsertAtIndexFrontAndBack) {
    auto g = Group::create();
    auto a = named(g.get(), "a");
    auto b = named(g.get(), "b");
    auto c = Rect::create(nullptr, 0, 0, 1, 1);
    c->setName("c");
    // Indices count from zero and the insertion goes before the child now at that index: "ab" with
    // c at 1 becomes "acb".
    g->insert(1, c);
    EXPECT_EQ(names(*g), "acb");
    // The front is the end of the list, so moving a there turns "acb" into "cba".
    a->toFront();
    EXPECT_EQ(names(*g), "cba");
    a->toBack();
    EXPECT_EQ(names(*g), "acb");
    g->insert(99, a);  // past the end: on top, moved not copied
    EXPECT_EQ(names(*g), "cba");
    EXPECT_EQ(g->numChildren(), 3u);
    EXPECT_EQ(g->findByName("b"), b);
}

TEST_F(DisplayTreeTest, RemovalFinalizesTheSubtreeOnceAndLeavesItInert) {
    auto outer = Group::create(stage().sceneLayer().get());
    auto inner = Group::create(outer.get());
    auto leaf = named(inner.get(), "leaf");
    int outerFinal = 0, leafFinal = 0;
    // The inner group gets no listener. The leaf's count therefore shows that removal reaches two
    // levels down, past an object nobody listens to.
    outer->addFinalizeListener([&] { ++outerFinal; });
    leaf->addFinalizeListener([&] { ++leafFinal; });

    outer->removeSelf();
    // The second call must be harmless: both counters below stay at 1 because an object already
    // removed is not finalized again.
    outer->removeSelf();
    EXPECT_EQ(outerFinal, 1);
    EXPECT_EQ(leafFinal, 1);
    EXPECT_TRUE(leaf->isRemoved());
    EXPECT_EQ(stage().sceneLayer()->numChildren(), 0u);
    // Inert, not freed: it can be read and changed, but no longer inserted.
    leaf->setX(5);
    EXPECT_EQ(leaf->x(), 5);
    EXPECT_FALSE(stage().sceneLayer()->insert(leaf));
}

TEST_F(DisplayTreeTest, ReparentingKeepsTheObjectAliveWithoutFinalize) {
    auto first = Group::create(), second = Group::create();
    auto r = named(first.get(), "r");
    int finalized = 0;
    r->addFinalizeListener([&] { ++finalized; });
    // Inserting into another group is a move: the old parent loses the child in the same call, and
    // no finalize listener runs because the object stays in use.
    second->insert(r);
    EXPECT_EQ(first->numChildren(), 0u);
    EXPECT_EQ(r->parent(), second.get());
    EXPECT_EQ(finalized, 0);
    // Never into its own subtree.
    auto inner = Group::create(second.get());
    // The group second already holds inner, so this insertion would make a cycle of owners and an
    // endless walk for code that recurses through children. It is refused with false.
    EXPECT_FALSE(inner->insert(second));
}

TEST_F(DisplayTreeTest, ChildOutlivingItsGroupHasNoParent) {
    std::shared_ptr<Rect> r;
    {
        // This pointer is the group's only owner, so the group is destroyed at the closing brace
        // while r lives on through the outer variable. The child's parent link has to be cleared
        // then, or it would dangle. Losing a parent this way does not count as removal, so r could
        // still be inserted elsewhere.
        auto g = Group::create();
        r = named(g.get(), "r");
    }
    EXPECT_EQ(r->parent(), nullptr);
    EXPECT_FALSE(r->isRemoved());
}

TEST_F(DisplayTreeTest, TransformsAnchorsMirrorsAndZeroScale) {
    auto g = Group::create();
    g->setPosition(100, 50);
    g->setRotation(90);
    auto r = Rect::create(g.get(), 10, 0, 20, 10);
    // The anchor is a fraction of the size and may lie outside 0..1. With height 10 and anchor 6
    // the top edge is at -6 * 10 = -60, and with x anchor 0 the left edge is at 0.
    r->setAnchor(0, 6);  // far below its own top edge
    r->setXScale(-2);

    // Local top-left of the box is (0, -60); mirrored x, then rotated 90.
    Bounds box = r->localBounds();
    EXPECT_DOUBLE_EQ(box.yMin, -60);
    // Traced for (0, -60): scaling x by -2 leaves 0, adding r's position gives (10, -60), turning
    // by 90 degrees maps (x, y) to (-y, x) = (60, 10), and the group's position makes it (160,
    // 60).
    Point p = r->localToContent({box.xMin, box.yMin});
    EXPECT_NEAR(p.x, 100 + 60, 1e-9);
    EXPECT_NEAR(p.y, 50 + 10, 1e-9);
    Point back = r->contentToLocal(p);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, -60, 1e-9);
    // Mirrored: 5 local units to the right land 10 to the left of r's
    // origin, which is the group's pivot.
    Point pivot = r->localToContent({5, 0});
    EXPECT_NEAR(pivot.x, 100, 1e-9);
    EXPECT_NEAR(pivot.y, 50, 1e-9);

    // A zero scale flattens the group to a line, so its transform has no inverse. The conversion
    // answers (0, 0) instead of dividing by zero and handing out infinities or NaN.
    g->setXScale(0);
    EXPECT_EQ(r->contentToLocal({3, 4}), (Point{0, 0}));
}

TEST_F(DisplayTreeTest, SettingAGroupsSizeRescalesItAndContentBoundsFollow) {
    auto g = Group::create();
    Rect::create(g.get(), 0, 0, 40, 20);  // spans -20..20 x -10..10
    Rect::create(g.get(), 30, 0, 20, 20);  // spans 20..40
    // The two children together span -20..40, hence 60.
    EXPECT_DOUBLE_EQ(g->width(), 60);
    // Setting a width solves for the scale: 120 / 60 unscaled units = 2.
    g->setWidth(120);
    EXPECT_DOUBLE_EQ(g->xScale(), 2);
    EXPECT_DOUBLE_EQ(g->width(), 120);
    g->setXScale(-2);
    // The new scale comes from the unscaled width, 30 / 60 = 0.5, and then takes the sign of the
    // old scale, giving -0.5.
    g->setWidth(30);
    EXPECT_DOUBLE_EQ(g->xScale(), -0.5);  // keeps the mirror

    g->setXScale(1);
    g->setPosition(100, 0);
    // With scale 1 and the group at x 100, the children's span -20..40 becomes 80..140.
    Bounds b = g->contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 80);
    EXPECT_DOUBLE_EQ(b.xMax, 140);

    auto empty = Group::create();
    // An empty group has width 0, so the division that gives the scale has no answer; the scale
    // stays at 1.
    empty->setWidth(50);  // nothing to scale
    EXPECT_DOUBLE_EQ(empty->xScale(), 1);
}

TEST_F(DisplayTreeTest, RevisionsGrowOnVisibleChangesOnly) {
    auto r = Rect::create(nullptr, 0, 0, 10, 10);
    auto before = r->revision();
    auto global = displayRevision();
    // x is 0 already, and being hit-testable does not alter what is drawn, so neither call may
    // raise the revision.
    r->setX(0);
    r->setHitTestable(true);
    EXPECT_EQ(r->revision(), before);
    // Of the next two calls the colour alone counts. Alpha 2 is clamped to 1, the value it already
    // has, so the total is exactly one step.
    r->setFillColor(1, 0, 0);
    r->setAlpha(2);  // clamped to 1: unchanged
    EXPECT_EQ(r->revision(), before + 1);
    EXPECT_GT(displayRevision(), global);

    // Restacking a child where it stands already draws nothing again.
    auto g = Group::create();
    auto back = Rect::create(g.get(), 0, 0, 1, 1);
    auto front = Rect::create(g.get(), 0, 0, 1, 1);
    // Taken after the rectangles are created, since creation and insertion may raise the global
    // counter themselves.
    const auto stacked = displayRevision();
    front->toFront();
    back->toBack();
    EXPECT_EQ(displayRevision(), stacked);
    back->toFront();
    EXPECT_GT(displayRevision(), stacked);
}

TEST_F(DisplayTreeTest, ObjectServesAsEventDispatcher) {
    auto g = Group::create();
    int heard = 0;
    // One listener is registered, and the dispatch result of 1 agrees with the single call counted
    // in heard.
    g->events().addEventListener("refresh", [&](const NamedEvent&) { ++heard; });
    EXPECT_EQ(g->events().dispatchEvent("refresh"), 1);
    EXPECT_EQ(heard, 1);
    // Removal lets go of the listeners (and of what they captured).
    auto child = Rect::create(g.get(), 0, 0, 1, 1);
    // A witness for the closure's lifetime: the copy captured below makes the use count 2, and it
    // can fall back to 1 only when the stored listener is destroyed. The removal is called on the
    // group, so this also covers listeners of its descendants.
    auto held = std::make_shared<int>(0);
    child->events().addEventListener("refresh", [held](const NamedEvent&) {});
    g->removeSelf();
    EXPECT_EQ(g->events().dispatchEvent("refresh"), 0);
    EXPECT_EQ(child->events().dispatchEvent("refresh"), 0);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(DisplayTreeTest, StageLayersAndResetRemoveEverything) {
    auto& s = stage();
    // An assertion rather than an expectation, because the lines below index children 0 and 2.
    ASSERT_EQ(s.root()->numChildren(), 3u);
    EXPECT_EQ(s.root()->child(0), s.backgroundLayer());
    EXPECT_EQ(s.root()->child(2), s.topLayer());
    auto r = Rect::create(s.topLayer().get(), 0, 0, 1, 1);
    int finalized = 0;
    r->addFinalizeListener([&] { ++finalized; });
    // The offset shifts what lies below the root, so r's origin at y 0 appears at content y -80.
    s.setVerticalOffset(-80);
    EXPECT_DOUBLE_EQ(r->localToContent({0, 0}).y, -80);

    // The test's own pointer keeps r alive across the reset, so its state can still be asked. The
    // stage is fetched again afterwards instead of through s, which holds even if the reset
    // replaced the stage.
    runtime().reset();
    EXPECT_EQ(finalized, 1);
    EXPECT_TRUE(r->isRemoved());
    EXPECT_EQ(stage().topLayer()->numChildren(), 0u);
    EXPECT_DOUBLE_EQ(stage().verticalOffset(), 0);
}

TEST_F(DisplayTreeTest, TextIsMeasuredByTheInstalledMetrics) {
    auto t = Text::create(nullptr, {.text = "ab cd", .fontSize = 10});
    double oneLine = t->height();
    EXPECT_GT(t->width(), 0);
    // One advance for each of the five characters of "ab cd", the space included.
    EXPECT_EQ(t->measure().advances.size(), 5u);
    t->setWrapWidth(t->width() * 0.6);  // "cd" moves to a second line
    EXPECT_NEAR(t->height(), 2 * oneLine, 1e-9);

    // Measures 100 units per byte and a fixed height, so "ab cd" with its 5 bytes must be 500
    // wide, far wider than the default metrics make it.
    struct Fixed : TextMetrics {
        TextMeasure measure(const std::string& s, const TextStyle&) override {
            return {static_cast<double>(s.size()) * 100, 7, 5, {}};
        }
    } fixed;
    // The text object itself is not touched here. Its next width must still come from the new
    // metrics, so a size remembered from the old ones has to be dropped.
    setTextMetrics(&fixed);
    EXPECT_DOUBLE_EQ(t->width(), 500);
    // Null brings back the default metrics. It also has to happen before fixed goes out of scope,
    // since its bare address was installed.
    setTextMetrics(nullptr);
    EXPECT_LT(t->width(), 500);
}

// The children's box measured from scratch, for comparison with the box a
// group keeps between calls.
Bounds measuredAfresh(const Group& g) {
    Bounds box = Bounds::empty();
    for (auto& c : g.children()) {
        // Groups are walked recursively instead of asked for their bounds; asking would return the
        // kept box that is under test and hide a stale one.
        Bounds own = c->kind() == DisplayKind::Group ? measuredAfresh(static_cast<const Group&>(*c)) : c->localBounds();
        box.include(c->localTransform().apply(own));
    }
    return box;
}

// Emptiness is compared first, and two empty boxes are not compared by their limits. The step
// number in the messages identifies the edit after which the boxes parted.
void expectSameBox(const Bounds& kept, const Bounds& fresh, int step) {
    ASSERT_EQ(kept.isEmpty(), fresh.isEmpty()) << "step " << step;
    if (fresh.isEmpty()) return;
    EXPECT_DOUBLE_EQ(kept.xMin, fresh.xMin) << "step " << step;
    EXPECT_DOUBLE_EQ(kept.yMin, fresh.yMin) << "step " << step;
    EXPECT_DOUBLE_EQ(kept.xMax, fresh.xMax) << "step " << step;
    EXPECT_DOUBLE_EQ(kept.yMax, fresh.yMax) << "step " << step;
}

// Moves, growth, shrinking, removal, reparenting, text and metrics changes in
// a fixed random order: the kept box always equals one measured afresh, also
// when an inner group was asked (and so kept its box) while the outer was not.
TEST_F(DisplayTreeTest, KeptChildrenBoxFollowsEveryChange) {
    struct Fixed : TextMetrics {
        TextMeasure measure(const std::string& s, const TextStyle&) override {
            return {static_cast<double>(s.size()) * 9, 12, 9, {}};
        }
    } fixed;
    // The root is groups[0] and stays in the list, so it can be chosen as a parent like the
    // others.
    auto root = Group::create();
    std::vector<std::shared_ptr<Group>> groups{root};
    std::vector<std::shared_ptr<DisplayObject>> leaves;
    // A constant seed makes the generator give the same number sequence on every run, so a failing
    // step can be reproduced.
    unsigned seed = 12345;
    // A linear congruential generator that relies on unsigned wrap-around. The low 8 bits are
    // dropped because they repeat after short periods. The result is in 0..n-1, and n must not be
    // 0, which is why the cases below check for empty lists first.
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    // Whole numbers from -200 to 199. The conversion to double comes before the subtraction, which
    // would wrap around in unsigned arithmetic.
    auto coord = [&] { return static_cast<double>(next(400)) - 200; };
    for (int step = 0; step < 600; ++step) {
        Group* into = groups[next(static_cast<unsigned>(groups.size()))].get();
        switch (next(10)) {
            case 0: groups.push_back(Group::create(into)); break;
            case 1: leaves.push_back(Rect::create(into, coord(), coord(), 1 + next(50), 1 + next(50))); break;
            case 2: leaves.push_back(Text::create(into, {.text = "ab", .x = coord(), .y = coord(), .fontSize = 10})); break;
            case 3:
                if (!leaves.empty()) leaves[next(static_cast<unsigned>(leaves.size()))]->setPosition(coord(), coord());
                break;
            case 4:
                // The added 1 keeps the width in 1..80, so a leaf is not collapsed to nothing.
                if (!leaves.empty()) leaves[next(static_cast<unsigned>(leaves.size()))]->setWidth(1 + next(80));
                break;
            case 5:
                if (groups.size() > 1) {
                    // The index starts at 1 to leave the root out, and the size check keeps the
                    // argument of next above 0. The scales drawn are 0.5, 1 or 1.5.
                    auto& g = groups[1 + next(static_cast<unsigned>(groups.size() - 1))];
                    g->setPosition(coord(), coord());
                    g->setScale(0.5 + next(3) * 0.5, 0.5 + next(3) * 0.5);
                }
                break;
            case 6:
                if (!leaves.empty()) {
                    std::size_t i = next(static_cast<unsigned>(leaves.size()));
                    // The leaf also leaves the list, because a removed object is inert and later
                    // steps could no longer insert it.
                    leaves[i]->removeSelf();
                    leaves.erase(leaves.begin() + static_cast<std::ptrdiff_t>(i));
                }
                break;
            case 7:
                // The target may be the leaf's present parent, so restacking within a group is
                // covered as well as moving between groups.
                if (!leaves.empty()) into->insert(leaves[next(static_cast<unsigned>(leaves.size()))]);
                break;
            case 8:
                for (auto& l : leaves) {
                    if (l->kind() == DisplayKind::Text) {
                        // Changes the first text in the list to 1 to 12 characters and stops
                        // there; the box of every group above it has to follow.
                        static_cast<Text&>(*l).setText(std::string(1 + next(12), 'x'));
                        break;
                    }
                }
                break;
            // Switching metrics resizes texts anywhere in the tree without a call on any of them,
            // so no object announces the change itself.
            default: setTextMetrics(next(2) ? &fixed : nullptr); break;
        }
        // In about one step of four the edited group is asked first. It then holds a fresh box
        // while the groups above it still hold old ones, and the next change inside it must reach
        // those too.
        if (next(4) == 0) (void)into->childrenBounds();
        expectSameBox(root->childrenBounds(), measuredAfresh(*root), step);
    }
    setTextMetrics(nullptr);
}

}  // namespace
