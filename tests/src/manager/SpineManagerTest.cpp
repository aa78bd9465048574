/*
 * Plays spines built by spineManager on a simulated clock and checks what their owner, their group
 * and their callbacks get to see. The parameters come from walk(), whose callbacks write each
 * event into the fixture's calls list, and time moves when a test calls advance or stepFrame.
 * SetUp points the resource folder at the skeletal fixtures, which has to happen before the first
 * create.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "src/manager/spineManager.h"
#include "tests/support/AppTest.h"

using engine::skeletal::TrackEntry;

namespace {

class SpineManagerTest : public AppTest {
protected:
    std::vector<std::string> calls;

    void SetUp() override {
        AppTest::SetUp();
        engine::files().setResourceDir(fixturesDir() / "skeletal");
    }

    // A callback made by note("start") records "start:0:walk" when walk starts on track 0. The
    // lambdas keep a pointer to the fixture, so they must not run after it is gone.
    SpineParams walk() {
        auto note = [this](const char* kind) {
            return [this, kind](TrackEntry& e) {
                calls.push_back(fmt::format("{}:{}:{}", kind, e.trackIndex(), e.animationName()));
            };
        };
        return {.atlasFile = "hero.atlas",
                .jsonFile = "hero.json",
                .x = 120,
                .y = 300,
                .animation = "walk",
                .onStart = note("start"),
                .onEnd = note("end"),
                .onComplete = note("complete")};
    }
};

TEST_F(SpineManagerTest, PlaysOnceByTheFrameTimeAndCompletesThroughTheDriver) {
    engine::runtime().advance(250);  // built between frames
    auto spine = spineManager->create(walk());
    ASSERT_TRUE(spine);
    auto& group = *spine->skeleton().group();
    EXPECT_EQ(group.name(), "hero.json");
    EXPECT_EQ(group.x(), 120);
    EXPECT_EQ(group.y(), 300);
    EXPECT_FALSE(group.isVisible());
    auto entry = spine->animationState().current(0);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->loop());
    EXPECT_EQ(spine->animationState().defaultMix(), 0.5);

    // The first frame shows the group but leaves the track at 0, so the 250 ms that passed before
    // create are not charged to the animation. The second frame adds 1/60 s.
    engine::runtime().stepFrame();
    EXPECT_TRUE(group.isVisible());
    EXPECT_EQ(entry->trackTime(), 0);
    engine::runtime().stepFrame();
    EXPECT_NEAR(entry->trackTime(), 1.0 / 60, 1e-6);  // frames fall on whole microseconds

    engine::runtime().advance(2000);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete:0:walk"), 1);
    EXPECT_EQ(calls.front(), "start:0:walk");

    spine->destroy();
    EXPECT_TRUE(spine->isDestroyed());
    EXPECT_EQ(spine->skeleton().content(), nullptr);
    // The listener holds no reference: letting go ends the updates too.
    spine.reset();
    engine::runtime().advance(100);
}

TEST_F(SpineManagerTest, ACallbackMayDestroyItsAnimation) {
    std::shared_ptr<Spine> spine;
    auto params = walk();
    // The capture is by reference because spine is still empty here; a copy would hold a null
    // pointer. It also adds no owner, so the reset inside the callback can let the spine go.
    params.onComplete = [&spine](TrackEntry&) {
        spine->destroy();
        spine.reset();
    };
    spine = spineManager->create(params);
    ASSERT_TRUE(spine);
    std::weak_ptr<Spine> weak = spine;
    engine::runtime().advance(2000);
    EXPECT_TRUE(weak.expired());
}

TEST_F(SpineManagerTest, AMissingFileIsAFailureTheCallerSees) {
    // One file is wrong in each set and the other stays valid, so a null result can be put down to
    // that one file.
    auto noAtlas = walk();
    noAtlas.atlasFile = "missing.atlas";
    auto noData = walk();
    noData.jsonFile = "missing.json";
    EXPECT_EQ(spineManager->create(noAtlas), nullptr);
    EXPECT_EQ(spineManager->create(noData), nullptr);
}

}  // namespace
