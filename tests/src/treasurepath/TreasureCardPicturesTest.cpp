// The dormant treasure-card views drawn headless from the test server's
// "ftue" and "treasurecards" packs: each info slide and the unpacking of
// five kinds of card.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/treasureCardManager.h"
#include "tests/src/treasurepath/DealtCards.h"
#include "src/manager/uiManager.h"
#include "src/view/ftue/overlays/treasureCardsInfoOverlay.h"
#include "src/view/ftue/overlays/unpackingLayerOverlay.h"
#include "tests/src/shell/ShellTest.h"

using nlohmann::json;

namespace {

// Both tests compare screenshots taken at fixed points of virtual time, so each wait must end
// where the picture no longer moves.
class TreasureCardPicturesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The unpacking test opens its layer by module name, so the overlay registry has to know
        // the layers first.
        registerTreasureCardLayers(uiManager->overlays());
        // A fatal failure in SetUp makes googletest skip the test body, so no picture is taken
        // without its packs.
        ASSERT_TRUE(installPacks({"ftue", "treasurecards"}));
    }
    void TearDown() override {
        uiManager->hideOverlay();
        treasureCardManager->reset();
        ShellTest::TearDown();
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
};

TEST_F(TreasureCardPicturesTest, EachInfoSlide) {
    auto slides = TreasureCardsInfoOverlay::init();
    advance(3000);
    EXPECT_TRUE(screenshot("treasure-cards-info-1"));
    slides->switchSlide();
    // The change of slides takes 1250 ms and a switch during it is ignored; the long wait also
    // lets the new slide's own animation run.
    advance(7500);
    EXPECT_TRUE(screenshot("treasure-cards-info-2"));
    slides->switchSlide();
    advance(7500);
    EXPECT_TRUE(screenshot("treasure-cards-info-3"));
    slides->destroy();
}

TEST_F(TreasureCardPicturesTest, UnpackingFiveKinds) {
    auto card = [](const std::string& slug, int rarity) {
        return TreasureCardManager::DealtCard{.card = 1, .title = slug, .slug = slug, .rarity = rarity,
                                              .compilationId = 1};
    };
    // Six cards make five slots: the two Keys of rarity 3 share one, while Gems of rarity 1 and
    // Gems of rarity 4 count as different kinds.
    dealCards({card("Gems", 1), card("Ships", 1), card("Maps", 2), card("Keys", 3),
                                       card("Keys", 3), card("Gems", 4)});
    uiManager->showOverlay(UnpackingLayerOverlay::kModule);
    auto layer = std::dynamic_pointer_cast<UnpackingLayerOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(layer);
    advance(1500);
    EXPECT_TRUE(screenshot("unpacking-closed-pack"));
    // At most 600 steps of 50 ms, so a layer that never ends fails the test instead of hanging it.
    // The layer closes 3 s after its ending begins, and the 2000 ms that follow stay inside that
    // time.
    for (std::int64_t t = 0; t < 30000 && !layer->isEnding(); t += 50) advance(50);
    advance(2000);
    ASSERT_EQ(layer->slots().size(), 5u);
    EXPECT_TRUE(screenshot("unpacking-five-kinds"));
}

}  // namespace
