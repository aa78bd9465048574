// The panels and flags beside the running slot and the side bar holding
// them, over heartbeat-fed events and a file cache on the virtual clock.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/eventManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/components/GameViewTeaserComponentClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/default/GameViewTeaserClass.h"
#include "src/view/events-v2/default/registerDefaultEventScreens.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/ShapeKit.h"

using nlohmann::json;
using Slugs = std::vector<std::string>;

namespace {

// Lists events whose in-game teasers become a panel and a flag each, then drives the bar by
// touches and the virtual clock. `modeChanges` counts the calls of the callback handed to the bar.
class GameViewTeasersTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerDefaultEventScreens(uiManager->overlays(), *teaserClasses);
    }

    void TearDown() override {
        // The bar listens for list changes until destroyed, so it goes before the base teardown.
        // Tests that use single panels or flags leave it null.
        if (bar) bar->destroy();
        RemotePicturesTest::TearDown();
    }

    // Events whose in-game teasers have these slugs (default folder).
    bool listSide(const Slugs& slugs, const json& extra = json::object()) {
        json events = json::array();
        // Counting down keeps the slugs in the order given: three of them get 100, 99 and 98.
        double order = 100;  // listed from the highest order down
        for (const auto& s : slugs) {
            json teaser = {{"slug", s}};
            // `extra` is keyed by slug and merged into that teaser only, so {"z": {"theme": "x"}}
            // leaves the other teasers as they are.
            if (extra.contains(s)) teaser.update(extra[s]);
            events.push_back({{"slug", "ev-" + s}, {"order", order--}, {"mobileTeasers", {{"gameviewteaser", teaser}}}});
        }
        return heartbeatWith(events);
    }

    void makeBar() {
        // Only replaces the pointer; tests that need a second bar destroy the first one
        // beforehand.
        bar = GameViewFrameClass::create(0, [this] { ++modeChanges; });
    }

    void touch(const std::shared_ptr<engine::DisplayObject>& target, engine::TouchPhase phase, double dx = 0) {
        // Delivered straight to the target without any hit test. The start stays at 100, so `dx`
        // is the distance dragged sideways, negative to the left.
        target->deliverTouch({.phase = phase, .x = 100 + dx, .y = 0, .xStart = 100, .yStart = 0});
    }

    // Hides the free function of the same name inside the fixture; both move the same clock.
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }

    std::shared_ptr<GameViewFrameClass> bar;
    int modeChanges = 0;
};

}  // namespace

TEST_F(GameViewTeasersTest, APanelLoadsAtItsFirstShowingAndAgainOnlyAfterAFailure) {
    ASSERT_TRUE(listSide({"y", "z"}, {{"z", {{"theme", "x"}}}}));
    // Built but not shown until the end, which proves that constructing a panel requests nothing.
    auto never = std::make_shared<GameViewTeaserDefault>("y", nullptr);
    auto panel = std::make_shared<GameViewTeaserDefault>("z", nullptr);
    EXPECT_FALSE(panel->getView());
    EXPECT_TRUE(panel->hasClickHandler());

    // The theme, not the slug, names the picture folder: panel "z" with theme "x" loads from
    // events/x.
    failing.insert("events/x/ingame/bg.png");
    panel->inView(true);
    advance(200);
    EXPECT_EQ(requestsOf("events/x/ingame/bg.png"), 1u);
    EXPECT_TRUE(panel->remoteImageLoadFailed());
    ASSERT_TRUE(panel->getView());
    EXPECT_FALSE(panel->bg());

    failing.clear();
    // Going out of view requests nothing, even after a failure; the retry waits for the next
    // showing.
    panel->inView(false);
    EXPECT_EQ(requests.size(), 1u);
    panel->inView(true);
    advance(200);
    EXPECT_EQ(requestsOf("events/x/ingame/bg.png"), 2u);
    EXPECT_FALSE(panel->remoteImageLoadFailed());
    ASSERT_TRUE(panel->bg());
    EXPECT_EQ(panel->bg()->x(), -13);
    EXPECT_EQ(panel->getView()->numChildren(), 1u);  // the spinner is gone

    panel->inView(true);
    advance(200);
    EXPECT_EQ(requests.size(), 2u);  // loaded once is loaded
    EXPECT_EQ(requestsOf("events/y/ingame/bg.png"), 0u);  // never shown

    // A load that arrives after destroy does nothing.
    never->inView(true);
    // Destroyed between request and arrival, so the late picture must find nothing to fill.
    never->destroy();
    advance(200);
    EXPECT_FALSE(never->bg());
    EXPECT_TRUE(never->view()->isRemoved());
}

TEST_F(GameViewTeasersTest, AFlagClearsItsBadgeHalfASecondAfterItsEventOpens) {
    ASSERT_TRUE(listSide({"y"}));
    auto flag = std::make_shared<GameViewMiniBaseClass>("y");
    flag->inView(true);
    advance(200);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, "events/y/ingame/event_flag/event_flag.png");
    EXPECT_TRUE(requests[0].noCache);
    ASSERT_TRUE(flag->badge());
    EXPECT_EQ(flag->badge()->count(), 0);

    flag->badge()->setCount(2);
    // Activation marks the flag at once but delays the badge by 500 ms: the count is still 2 after
    // 400 ms and 0 after 600.
    flag->onActivate();
    EXPECT_TRUE(flag->isActive());
    advance(400);
    EXPECT_EQ(flag->badge()->count(), 2);
    advance(200);
    EXPECT_EQ(flag->badge()->count(), 0);
    // Showing the flag again ends its active state and does not load the picture a second time.
    flag->inView(true);
    EXPECT_FALSE(flag->isActive());
    advance(200);
    EXPECT_EQ(requests.size(), 1u);
    flag->destroy();
}

TEST_F(GameViewTeasersTest, TheBarFollowsDragsOfThePanelArea) {
    ASSERT_TRUE(listSide({"a", "b"}));
    makeBar();
    ASSERT_EQ(bar->list().size(), 2u);
    ASSERT_EQ(bar->listMini().size(), 2u);
    EXPECT_EQ(bar->current(), "a");
    EXPECT_EQ(bar->getWidth(), 110);
    // Lets the opening movement finish. The panel group then rests at 55, half of the full width
    // of 110, with the second panel parked to the left.
    advance(600);
    EXPECT_EQ(bar->listGroup()->x(), 55);
    EXPECT_EQ(bar->list()[1]->view()->x(), -140);

    struct Case {
        double dx;
        double followed;  // x of the panel while held
        bool minimised;
    };
    // Drags to the right are not followed, drags to the left are: -3 puts the group at 52. Up to
    // -5 it springs back to 55, and -6 minimises. That case comes last because the bar carries its
    // mode over and each drag needs it full at the start; its `followed` value is not compared.
    for (const Case c : {Case{4, 55, false}, Case{-3, 52, false}, Case{-5, 50, false}, Case{-6, 55, true}}) {
        SCOPED_TRACE(c.dx);
        touch(bar->container(), engine::TouchPhase::Began);
        touch(bar->container(), engine::TouchPhase::Moved, c.dx);
        if (!c.minimised) { EXPECT_EQ(bar->listGroup()->x(), c.followed); }
        touch(bar->container(), engine::TouchPhase::Ended, c.dx);
        advance(600);
        EXPECT_EQ(bar->isFull(), !c.minimised);
        EXPECT_EQ(bar->listGroup()->x(), c.minimised ? -190 : 55);
    }
    EXPECT_EQ(bar->getWidth(), 35);
    EXPECT_EQ(bar->listGroupMini()->x(), 0);

    // Flag touches wait 1000 ms after minimising (600 have passed).
    const auto& flagB = bar->listMini()[1]->view();
    touch(flagB, engine::TouchPhase::Began);
    touch(flagB, engine::TouchPhase::Ended);
    EXPECT_FALSE(bar->isFull());
    // Brings the time since minimising to 1100 ms, past the wait of 1000, so the same touch now
    // opens the bar on that flag's panel.
    advance(500);
    touch(flagB, engine::TouchPhase::Began);
    touch(flagB, engine::TouchPhase::Ended);
    EXPECT_TRUE(bar->isFull());
    EXPECT_EQ(bar->current(), "b");
    // The clock has not moved since the touch, so opening by a flag puts the panels in place at
    // once.
    EXPECT_EQ(bar->list()[0]->view()->x(), -190);
    EXPECT_EQ(bar->list()[1]->view()->x(), 0);

    // ... and 1500 ms after opening.
    const auto& flagA = bar->listMini()[0]->view();
    // At 1400 ms the flags still ignore touches; 200 more make 1600, past the 1500. No Ended phase
    // is needed for the change of panel.
    advance(1400);
    touch(flagA, engine::TouchPhase::Began);
    touch(flagA, engine::TouchPhase::Moved);
    EXPECT_EQ(bar->current(), "b");
    advance(200);
    touch(flagA, engine::TouchPhase::Began);
    touch(flagA, engine::TouchPhase::Moved);
    EXPECT_EQ(bar->current(), "a");
    EXPECT_GT(modeChanges, 0);
}

TEST_F(GameViewTeasersTest, TheMinimiseStripMinimisesAndTheFlagsAreCentred) {
    // Four flags stand 60 apart and five stand 50 apart. The column is moved up by half its span
    // to centre it: four flags span 180 and start at -90, five span 200 and start at -100.
    for (const auto& [slugs, spacing] : {std::pair<Slugs, double>{{"a", "b", "c", "d"}, 60},
                                         std::pair<Slugs, double>{{"a", "b", "c", "d", "e"}, 50}}) {
        SCOPED_TRACE(spacing);
        ASSERT_TRUE(listSide(slugs));
        if (bar) bar->destroy();
        makeBar();
        ASSERT_EQ(bar->listMini().size(), slugs.size());
        const double n = static_cast<double>(slugs.size());
        EXPECT_EQ(bar->listGroupMini()->y(), -(n - 1) * spacing / 2);
        EXPECT_EQ(bar->listMini().back()->view()->y(), (n - 1) * spacing);
        // Began alone minimises; the strip does not wait for the touch to end.
        touch(bar->minimiseStrip(), engine::TouchPhase::Began);
        EXPECT_FALSE(bar->isFull());
    }
}

TEST_F(GameViewTeasersTest, TheBarTurnsEveryThirtySecondsUntilTheFirstTouch) {
    // The chest stands between the two others. After one turn is due the bar still shows "a", so
    // it neither stops at the chest nor skips on to "b".
    ASSERT_TRUE(listSide({"a", "revarevs-treasure", "b"}));
    makeBar();
    advance(30100);
    EXPECT_EQ(bar->current(), "a");  // never onto the treasure chest
    bar->destroy();

    ASSERT_TRUE(listSide({"a", "b", "c"}));
    makeBar();
    Slugs seen;
    for (int i = 0; i < 3; ++i) {
        // Each step is one full interval and gives one turn, and the third wraps from the last
        // panel to the first.
        advance(30000);
        seen.push_back(bar->current());
    }
    EXPECT_EQ(seen, (Slugs{"b", "c", "a"}));
    EXPECT_TRUE(bar->list()[0]->isDestroyed() == false);
    touch(bar->container(), engine::TouchPhase::Began);
    touch(bar->container(), engine::TouchPhase::Ended);
    advance(90000);
    EXPECT_EQ(bar->current(), "a");
}

TEST_F(GameViewTeasersTest, TheBarRebuildsOnlyWhenTheSlugsOfItsRecordsChange) {
    // A bar made before any event is listed starts empty but full-sized, and fills itself when the
    // heartbeat brings events.
    makeBar();
    EXPECT_TRUE(bar->list().empty());
    EXPECT_TRUE(bar->isFull());
    EXPECT_EQ(bar->getWidth(), 110);

    // One record whose folder has no class: built once, not at every heartbeat.
    ASSERT_TRUE(listSide({"a", "b"}, {{"b", {{"source", "no-such-folder"}}}}));
    EXPECT_EQ(bar->rebuildCount(), 2);
    // The record without a class yields no panel, yet its slug counts in the comparison. Comparing
    // against the built panels instead would find one against two and rebuild at every heartbeat.
    EXPECT_EQ(bar->list().size(), 1u);
    // The same two slugs, sent in another sequence but sorted by `order` to a, b as before. The
    // new theme alone does not cause a rebuild.
    ASSERT_TRUE(heartbeatWith(json::array(
        {{{"slug", "ev-b"}, {"order", 1}, {"mobileTeasers", {{"gameviewteaser", {{"slug", "b"}, {"source", "no-such-folder"}}}}}},
         {{"slug", "ev-a"}, {"order", 2}, {"mobileTeasers", {{"gameviewteaser", {{"slug", "a"}, {"theme", "new"}}}}}}})));
    EXPECT_EQ(bar->rebuildCount(), 2);

    // Leaves full mode first, so that isFull() further down can only come from a rebuild.
    bar->minimise();
    ASSERT_TRUE(listSide({"a", "c"}));
    EXPECT_EQ(bar->rebuildCount(), 3);
    // Two events with panels of one slug make one panel and one flag.
    ASSERT_TRUE(heartbeatWith(json::array(
        {{{"slug", "ev-c"}, {"order", 3}, {"mobileTeasers", {{"gameviewteaser", {{"slug", "c"}}}}}},
         {{"slug", "ev-d"}, {"order", 2}, {"mobileTeasers", {{"gameviewteaser", {{"slug", "d"}}}}}},
         {{"slug", "ev-d2"}, {"order", 1}, {"mobileTeasers", {{"gameviewteaser", {{"slug", "d"}}}}}}})));
    EXPECT_EQ(bar->rebuildCount(), 4);
    EXPECT_EQ(bar->list().size(), 2u);
    EXPECT_EQ(bar->listMini().size(), 2u);
    EXPECT_TRUE(bar->isFull());  // a rebuild ends in full mode
    bar->destroy();
    ASSERT_TRUE(listSide({"a"}));
    EXPECT_EQ(bar->rebuildCount(), 4);  // no longer listening
}

TEST_F(GameViewTeasersTest, WhatIsParkedBesideTheScreenIsHiddenAndTheFlagsFitTheirRoom) {
    ASSERT_TRUE(listSide({"a", "b", "c", "d", "e", "f", "g", "h"}));
    makeBar();
    bar->content()->setPosition(0, 168);
    // Eight flags 50 apart span 350 between their centres, more than the whole room. With the
    // bar's centre at 168 there are 122 above it and 150 below, so the upper side sets the scale.
    bar->fitFlagsTo(46, 320);
    advance(600);
    EXPECT_TRUE(bar->list()[0]->view()->isVisible());
    EXPECT_FALSE(bar->list()[1]->view()->isVisible());
    EXPECT_FALSE(bar->listGroupMini()->isVisible());

    // The rotation hides the panel it moved out once it is out.
    advance(30000);
    advance(600);
    EXPECT_EQ(bar->current(), "b");
    EXPECT_FALSE(bar->list()[0]->view()->isVisible());
    EXPECT_TRUE(bar->list()[1]->view()->isVisible());

    bar->minimise();
    // The flags appear as soon as minimising starts, while the panels are hidden only after they
    // have slid out.
    EXPECT_TRUE(bar->listGroupMini()->isVisible());
    advance(600);
    EXPECT_FALSE(bar->listGroup()->isVisible());

    // Eight flags 50 apart do not fit between 46 and 318: the column is
    // drawn smaller, centred on the bar, each flag inside the bar's width.
    const double scale = bar->listGroupMini()->xScale();
    EXPECT_LT(scale, 1);
    // Half the height as drawn, since the flags shrink with their column; the positions below are
    // flag centres.
    const double half = GameViewFrameClass::kFlagHeight * scale / 2;
    for (const auto& flag : bar->listMini()) {
        const auto at = flag->view()->localToContent({0, 0});
        SCOPED_TRACE(flag->slug);
        EXPECT_GE(at.y - half, 46 - 0.01);
        EXPECT_LE(at.y + half, 318 + 0.01);
        EXPECT_DOUBLE_EQ(at.x, GameViewFrameClass::kMiniWidth / 2);
    }

    // This touch comes 600 ms after minimising, inside the 1000 ms wait. The next one comes at
    // 1700 ms and opens the third panel.
    touch(bar->listMini()[2]->view(), engine::TouchPhase::Began);
    advance(1100);
    touch(bar->listMini()[2]->view(), engine::TouchPhase::Began);
    touch(bar->listMini()[2]->view(), engine::TouchPhase::Ended);
    // What is coming in shows at once; the flags stay visible until the movement is over.
    EXPECT_TRUE(bar->listGroup()->isVisible());
    EXPECT_TRUE(bar->list()[2]->view()->isVisible());
    EXPECT_FALSE(bar->list()[1]->view()->isVisible());
    advance(600);
    EXPECT_FALSE(bar->listGroupMini()->isVisible());
}
