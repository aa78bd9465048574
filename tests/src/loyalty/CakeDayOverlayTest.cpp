// The cake-day overlay: its collect button grants nothing and keeps it
// open, a touch on its middle stays there, the darkened background closes it.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/uiManager.h"
#include "src/view/cakeday/overlay.h"
#include "tests/src/loyalty/LoyaltyScreensTest.h"

namespace {

// Registers the overlay on top of the shared screens fixture, so that showOverlay can make it from
// its module name.
class CakeDayOverlayTest : public LoyaltyScreensTest {
protected:
    void SetUp() override {
        LoyaltyScreensTest::SetUp();
        registerCakeDayOverlay(uiManager->overlays());
    }
};

TEST_F(CakeDayOverlayTest, OnlyTheBackgroundCloses) {
    uiManager->showOverlay(CakeDayOverlay::kModule);
    // The cast gives null when the registry made another type, and the assertion below then ends
    // the test before anything is touched.
    auto overlay = std::dynamic_pointer_cast<CakeDayOverlay>(uiManager->overlays().made(CakeDayOverlay::kModule));
    ASSERT_TRUE(overlay && overlay->content());
    engine::runtime().advance(600);
    EXPECT_TRUE(find(overlay->content(), "cakeday.slogan"));
    // The check runs after each tap, so a part that closes the overlay is reported under its own
    // name.
    for (const char* name : {"cakeday.collect", "cakeday.area", "cakeday.slogan"}) {
        auto part = find(overlay->content(), name);
        ASSERT_TRUE(part) << name;
        part->deliverTap(engine::TapEvent{});
        EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(CakeDayOverlay::kModule)) << name;
    }
    // The close is checked after another 600 ms. With no overlay left the name is an empty
    // optional, which also differs from kModule.
    overlay->getDarkener()->deliverTap(engine::TapEvent{});
    engine::runtime().advance(600);
    EXPECT_NE(uiManager->getCurrentOverlayName(), std::optional<std::string>(CakeDayOverlay::kModule));
}

}  // namespace
