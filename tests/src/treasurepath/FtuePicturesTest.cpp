// The treasure path's map pieces drawn headless from the test server's
// "ftue" pack: every stage look and every chest look side by side.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "src/manager/assetpacks/PackSettings.h"
#include "src/view/featureLoader/registerFeatureLoaders.h"
#include "src/manager/ftueManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ftue/components/chest.h"
#include "src/view/ftue/components/stageComponent.h"
#include "tests/src/shell/ShellTest.h"

using nlohmann::json;

namespace {

class FtuePicturesTest : public ShellTest {};

// Runs on the real pack and server rather than fakes, so waits for loading go through runUntil.
// The result to look at is the screenshot; the checks make sure that the pictures are there before
// it is taken.
TEST_F(FtuePicturesTest, EveryStageAndChestLook) {
    // Packs come from the test server's development storage.
    packSettings->developmentStorageUrl = server().url("/");
    appConfig->isReleaseBuild = false;
    registerFeatureLoaderOverlays(uiManager->overlays());
    bool ready = false;
    // The callback writes to a local by reference, so the test stays in this function until the
    // pack has answered.
    uiManager->initFeature(FtueManager::kPack, "", [&](bool ok, const json&, int) { ready = ok; }, "");
    ASSERT_TRUE(runUntil([&] { return ready; })) << "the pack \"ftue\" from the test server";
    ftueManager->updateData({{"data", {{"status", "run"}, {"steps", json::array({{{"id", 1}, {"status", "run"}}})}}}});

    const json rewards = json::array({{{"type", "chips"}, {"amount", 5000}}, {{"type", "LevelTurbo"}, {"amount", 120}}});
    auto& root = *engine::stage().root();
    const double w = layoutManager->getWidth();
    const char* states[] = {"run", "hold", "completed", "collected"};
    // Each state adds stage, small chest and big chest in that order, so the stage of state i is
    // at 3 * i. The wait below casts pieces[0] and pieces[9] to StageButton without a check and
    // depends on this order.
    std::vector<std::shared_ptr<RemoteAssetObjectBase>> pieces;
    for (int i = 0; i < 4; ++i) {
        auto stage = StageButton::create(StageButton::createCompVo(1, "book-of-glimmer", states[i]));
        root.insert(stage->getView());
        // Four equal columns, each piece at its column's centre: with a width of 480 they stand at
        // 60, 180, 300 and 420.
        stage->getView()->setPosition(w * (i + 0.5) / 4, 90);
        pieces.push_back(stage);
        const json record = {{"status", states[i]}, {"rewards", rewards}};
        // The direction alternates, so that small chests facing both ways are in the picture.
        auto small = FtueChest::createSmall({.id = 1, .direction = i % 2 ? -1 : 1}, record);
        root.insert(small->getView());
        small->getView()->setPosition(w * (i + 0.5) / 4, 210);
        pieces.push_back(small);
        auto big = FtueChest::createBig({.id = 5}, record);
        root.insert(big->getView());
        big->getView()->setPosition(w * (i + 0.5) / 4, 290);
        pieces.push_back(big);
    }
    ASSERT_TRUE(runUntil([&] {
        return std::static_pointer_cast<StageButton>(pieces[0])->hasButton() &&
               std::static_pointer_cast<StageButton>(pieces[9])->thumbnail();
    })) << "the thumbnails from the content server";
    engine::runtime().advance(1500);
    EXPECT_TRUE(screenshot("ftue-map-pieces"));
    for (auto& p : pieces) p->destroy();
}

}  // namespace
