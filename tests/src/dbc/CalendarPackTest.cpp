// The test server's calendar pack as the build draws it, unpacked where the
// app unpacks packs: every skeleton the calendar's views load is built
// through the view kit from the pack's folder, draws its atlas regions and
// knows the animation names the views play.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/Atlas.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonData.h"
#include "src/manager/assetManager/FeaturePackAssets.h"
#include "src/manager/spineManager.h"
#include "tests/support/AppTest.h"
#include "utils/kit/Anim.h"
#include "tests/support/TreePaths.h"

namespace {

// One skeleton to load. The folder is relative to the pack's root, and an empty skin is passed on
// as it is. The animations list must not be empty, because the test starts its first entry and
// expects it to be the current one.
struct SkeletonRow {
    std::string folder, atlas, json, skin;
    std::vector<std::string> animations;
};

class CalendarPackTest : public AppTest {
protected:
    // The drawn pack copied into the folder the app unpacks packs into.
    static void unpackDrawnPack() {
        // The copy does not overwrite, so it throws if a file is already in the target, and it
        // also throws if the build has not produced the drawn pack. Call it once per test, on a
        // temporary folder without this pack.
        const auto target = engine::files().folder(engine::BaseDir::Temporary) / "dbcspring";
        std::filesystem::copy((testpaths::buildDir() / "drawn-packs") / "dbcspring", target,
                              std::filesystem::copy_options::recursive);
    }
    // Parameters that load once the pack is unpacked and listed. The tests change one condition at
    // a time against them, so a failure to load has a single cause.
    static SpineParams door() {
        return {.atlasFile = "mask1.atlas", .jsonFile = "day1.json", .path = "dbcspring/animations/",
                .animation = "animation", .loops = true};
    }
};

class CalendarSkeletonTest : public CalendarPackTest, public ::testing::WithParamInterface<SkeletonRow> {};

// Runs once per row. The files are unpacked and the pack is listed before loading, since both are
// needed for the path to lead into the pack.
TEST_P(CalendarSkeletonTest, TheSkeletonLoadsFromThePackAndHasItsAnimations) {
    const auto& row = GetParam();
    unpackDrawnPack();
    featurePackAssets->addPackName("dbcspring");
    auto spine = kit::Anim::newSpine(engine::stage().sceneLayer().get(),
                                     {.atlasFile = row.atlas,
                                      .jsonFile = row.json,
                                      .path = "dbcspring/" + row.folder + "/",
                                      .skin = row.skin,
                                      .animation = row.animations.front(),
                                      .loops = true});
    ASSERT_TRUE(spine) << row.folder << "/" << row.json;
    auto& skeleton = spine->skeleton();
    EXPECT_EQ(skeleton.group()->parent(), engine::stage().sceneLayer().get());
    // A step of zero time updates the skeleton without moving the animation on, before the
    // placeholder check reads its state.
    skeleton.update(0);
    EXPECT_FALSE(skeleton.showsPlaceholder()) << "its regions are on the atlas page";
    ASSERT_TRUE(skeleton.atlas());
    for (const auto& name : row.animations) {
        // Checks every name the row lists, not just the one being played, so a missing or empty
        // animation shows up here by name.
        const auto* animation = skeleton.data()->findAnimation(name);
        ASSERT_TRUE(animation) << name;
        EXPECT_GT(animation->duration, 0) << name << " moves";
    }
    // Track 0 must already be playing after construction; the assertion also guards the access
    // below.
    ASSERT_TRUE(spine->animationState().current(0));
    EXPECT_EQ(spine->animationState().current(0)->animationName(), row.animations.front());
}

// Shared by the four door rows, so each of those skeletons needs all three names. The first entry
// is the one the test starts.
const std::vector<std::string> kDoor = {"animation", "unlock", "unlock_king"};
const std::vector<std::string> kRobot = {"sleep",           "animation-1-6",   "animation-7-12",
                                         "animation-13-18", "animation-19-24", "animation-maxlvl"};
const std::vector<std::string> kFactory = {"stage-1_idle",       "stage-plus_idle",    "stage-1_addpokal",
                                           "stage-plus_addpokal", "stage-1_collect",    "stage-plus_collect",
                                           "stage-1_upgrade",    "stage-plus_upgrade2"};

// Each row becomes a test of its own, so one broken skeleton does not hide the others. A new
// skeleton needs only another row here.
INSTANTIATE_TEST_SUITE_P(
    Pack, CalendarSkeletonTest,
    ::testing::Values(SkeletonRow{"animations", "mask1.atlas", "day0.json", "", kDoor},
                      SkeletonRow{"animations", "mask1.atlas", "day1.json", "", kDoor},
                      SkeletonRow{"animations", "mask1.atlas", "day2.json", "", kDoor},
                      SkeletonRow{"animations", "mask1.atlas", "day_milestone.json", "", kDoor},
                      SkeletonRow{"cookiefactory/anim", "robo.atlas", "robo.json", "default", kRobot},
                      SkeletonRow{"cookiefactory/anim/factory", "skeleton.atlas", "skeleton.json", "default", kFactory},
                      SkeletonRow{"layer_plus_buy/animation", "skeleton.atlas", "skeleton.json", "", {"animation"}}));

// The folder of a pack is the pack's only while the pack is installed: before
// that the same path names a resource folder, which does not hold it.
TEST_F(CalendarPackTest, APackFolderIsReadFromThePackOnlyOnceThePackIsListed) {
    unpackDrawnPack();
    // The files are already in place at this point, so the load can fail only because the pack is
    // not listed. The same call succeeds two lines later with nothing else changed.
    EXPECT_FALSE(kit::Anim::newSpine(nullptr, door()));
    featurePackAssets->addPackName("dbcspring");
    EXPECT_TRUE(kit::Anim::newSpine(nullptr, door()));
}

TEST_F(CalendarPackTest, AFolderThatCouldLeaveTheAssetFoldersIsRefused) {
    unpackDrawnPack();
    featurePackAssets->addPackName("dbcspring");
    // The first path leads back to the very folder that door() uses, and the pack is both unpacked
    // and listed. Its refusal therefore comes from the ".." itself and not from a missing file.
    // The second differs from the working path only by its leading slash.
    for (const std::string path : {"dbcspring/../dbcspring/animations/", "/dbcspring/animations/"}) {
        auto params = door();
        params.path = path;
        EXPECT_FALSE(kit::Anim::newSpine(nullptr, params)) << path;
    }
}

}  // namespace
