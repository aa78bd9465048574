// The winter briefcase game's door drawn headless from the test server's
// winter pack, with its snow falling over the screen.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/ImageHeader.h"
#include "src/manager/dealNoDealManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"
#include "src/view/events-v2/deal-or-no-deal/introoverlay.h"
#include "src/view/events-v2/deal-or-no-deal/registerBriefcaseScreens.h"
#include "src/view/offersystem/effects/SnowFlakesClass.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/TreePaths.h"

using nlohmann::json;

namespace {

class BriefcasePicturesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerBriefcaseScreens(uiManager->overlays());
        ASSERT_TRUE(installPacks({"dondwinter"}));
    }
};

TEST_F(BriefcasePicturesTest, TheWinterDoorWithSnow) {
    dealnodealmanager->start("dondwintermanager");
    ASSERT_TRUE(runUntil([] { return briefcaseGame() && briefcaseGame()->hasData(); }));
    json closed = json::object();
    for (int i = 0; i < 12; ++i) closed[std::to_string(i)] = 0;
    briefcaseGame()->updateData({{"status", "collectable"}, {"amount", 12}, {"max", 12}, {"values", closed}});
    dealnodealmanager->openDealOverlay();
    auto door = std::dynamic_pointer_cast<BriefcaseIntroOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(door);
    engine::runtime().advance(2500);
    ASSERT_TRUE(door->snow());
    EXPECT_GT(door->snow()->flakesFalling(), 10);
    EXPECT_TRUE(screenshot("briefcase-winter-intro"));
    EXPECT_TRUE(blueLed(shownAt("dondwinter/introlayer/border_bg", 0.02, 0.5))) << "the frosted rim of the pack";
    uiManager->hideOverlay();
}

// The winter game plays on the first theme's screens, whose places are made
// for the first theme's pictures: a winter picture of another size leaves
// its cases off the stand and its buttons under the frame.
TEST(BriefcaseWinterPack, EveryPictureHasTheFirstThemesSize) {
    const auto packs = testpaths::buildDir() / "drawn-packs";
    const auto first = packs / "dealnodeal", winter = packs / "dondwinter";
    int compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(winter)) {
        if (entry.path().extension() != ".png") continue;
        const auto relative = std::filesystem::relative(entry.path(), winter);
        // The winter door's arrow is a button wide enough for the play-now text on it.
        if (!std::filesystem::exists(first / relative) || relative == "introlayer/arrow.png") continue;
        const auto theirs = engine::imageFileSize(first / relative), ours = engine::imageFileSize(entry.path());
        ASSERT_TRUE(theirs && ours) << relative;
        EXPECT_EQ(ours->width, theirs->width) << relative;
        EXPECT_EQ(ours->height, theirs->height) << relative;
        ++compared;
    }
    EXPECT_GT(compared, 30) << "the two packs share the game's picture names";
}

}  // namespace
