// The test server's calendar pack as the build draws it: every skeleton the
// calendar's views load reads with the engine's skeletal driver, draws its
// atlas regions and knows the animation names the views play.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonData.h"
#include "tests/support/AppTest.h"

namespace {

struct SkeletonRow {
    std::string folder, atlas, json, skin;
    std::vector<std::string> animations;
};

class CalendarPackTest : public AppTest, public ::testing::WithParamInterface<SkeletonRow> {};

TEST_P(CalendarPackTest, TheSkeletonLoadsAndHasItsAnimations) {
    const auto& row = GetParam();
    engine::files().setResourceDir(GLIMMORA_DRAWN_PACKS_DIR);
    auto skeleton = engine::skeletal::SkeletonAnimation::create(
        engine::stage().sceneLayer().get(),
        {.atlasFile = row.atlas, .jsonFile = row.json, .folder = "dbcspring/" + row.folder + "/", .skin = row.skin});
    ASSERT_TRUE(skeleton);
    ASSERT_TRUE(skeleton->isLoaded()) << row.folder << "/" << row.json;
    skeleton->update(0);
    EXPECT_FALSE(skeleton->showsPlaceholder()) << "its regions are on the atlas page";
    for (const auto& name : row.animations) {
        const auto* animation = skeleton->data()->findAnimation(name);
        ASSERT_TRUE(animation) << name;
        EXPECT_GT(animation->duration, 0) << name << " moves";
    }
}

const std::vector<std::string> kDoor = {"animation", "unlock", "unlock_king"};
const std::vector<std::string> kRobot = {"sleep",           "animation-1-6",   "animation-7-12",
                                         "animation-13-18", "animation-19-24", "animation-maxlvl"};
const std::vector<std::string> kFactory = {"stage-1_idle",       "stage-plus_idle",    "stage-1_addpokal",
                                           "stage-plus_addpokal", "stage-1_collect",    "stage-plus_collect",
                                           "stage-1_upgrade",    "stage-plus_upgrade2"};

INSTANTIATE_TEST_SUITE_P(
    Pack, CalendarPackTest,
    ::testing::Values(SkeletonRow{"animations", "mask1.atlas", "day0.json", "", kDoor},
                      SkeletonRow{"animations", "mask1.atlas", "day1.json", "", kDoor},
                      SkeletonRow{"animations", "mask1.atlas", "day2.json", "", kDoor},
                      SkeletonRow{"animations", "mask1.atlas", "day_milestone.json", "", kDoor},
                      SkeletonRow{"cookiefactory/anim", "robo.atlas", "robo.json", "default", kRobot},
                      SkeletonRow{"cookiefactory/anim/factory", "skeleton.atlas", "skeleton.json", "default", kFactory},
                      SkeletonRow{"layer_plus_buy/animation", "skeleton.atlas", "skeleton.json", "", {"animation"}}));

}  // namespace
