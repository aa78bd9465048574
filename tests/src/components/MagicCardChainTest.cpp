// The scratch-card screen waits for the asset pack of every card set the
// player holds, one after the other.
#include <gtest/gtest.h>

#include "src/manager/inventoryManager.h"
#include "src/manager/uiManager.h"
#include "tests/src/assetpacks/PackTest.h"

namespace {

class Screen : public Overlay {
public:
    void init(const OverlayParams&) override {}
    void destroy() override {}
};

class MagicCardChainTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        for (const char* path : {"src.view.magiccards.overlay", "test.other"}) {
            uiManager->overlays().add(path, [] { return std::make_shared<Screen>(); });
        }
        inventoryManager->pauseAutoStart();
        inventoryManager->refreshInventoryData(
            {{"available", {{"scratch-card", 1}}}, {"active", {{"scratch-card-spin", {{"end", 1}}}}}});
        // Something is shown: the packs load silently and the screen queues.
        uiManager->showOverlay("test.other", {}, {}, {.ignoreBlock = true});
    }
    static bool queued() {
        auto names = uiManager->queuedOverlayNames();
        return std::find(names.begin(), names.end(), "src.view.magiccards.overlay") != names.end();
    }
};

TEST_F(MagicCardChainTest, EveryPackLoadedQueuesTheScreen) {
    serve("magiccard1pack", "magiccard1pack.zip");
    serve("magiccard2pack", "magiccard2pack.zip");
    uiManager->showMagicCards(true);
    ASSERT_TRUE(runUntil([] { return queued(); }));
    EXPECT_GE(count("GET", packPath("magiccard1pack")), 1u);
    EXPECT_GE(count("GET", packPath("magiccard2pack")), 1u);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "test.other") << "no loader screen over it";
}

TEST_F(MagicCardChainTest, APackThatFailsEndsTheChain) {
    serve("magiccard2pack", "magiccard2pack.zip");  // the first set's pack is missing
    uiManager->showMagicCards(true);
    ASSERT_TRUE(runUntil([this] { return logged("magiccard1pack could not be loaded"); }));
    EXPECT_FALSE(queued());
    EXPECT_EQ(count("GET", packPath("magiccard2pack")), 0u);
}

}  // namespace
