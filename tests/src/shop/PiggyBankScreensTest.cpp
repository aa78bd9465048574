// The piggy bank's screens against the test server: the collect screen
// shows the saved chips and takes them with its button.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/manager/dataManager.h"
#include "src/manager/piggyBankManager.h"
#include "src/manager/uiManager.h"
#include "src/view/piggybank/overlays.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;

namespace {

// Each test opens the bank in one state through open() and then works on the overlay that the real
// manager put up. SetUp and TearDown both reset the manager, so no bank data passes from one test
// to the next.
class PiggyBankScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The piggybankNew flag is set before anything is loaded or shown.
        dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", {{"piggybankNew", true}}}}}});
        registerPiggyBankOverlays(uiManager->overlays());
        piggyBankManager->reset();
    }
    void TearDown() override {
        // The overlay is closed while the shell still stands; the base fixture's TearDown runs
        // last.
        uiManager->hideOverlay();
        piggyBankManager->reset();
        ShellTest::TearDown();
    }
    // The bank in `status` holding 25.000 chips, its screen opened.
    static PiggyBankOverlay* open(const std::string& status) {
        // The reply must be in place before loadStatus sends its request.
        server().setReply("userBank/shoppingCartId",
                          {{"status", 200}, {"r", true}, {"shoppingCartId", "cart-7"},
                           {"data", {{"value", 25000}, {"charge", 100}, {"price", "4.99"}, {"status", status}}}});
        bool loaded = false;
        piggyBankManager->loadStatus([&loaded] { loaded = true; });
        EXPECT_TRUE(runUntil([&loaded] { return loaded; }));
        piggyBankManager->showOverlay();
        // The overlay may appear some frames after showOverlay, so the wait runs until the current
        // one casts to PiggyBankOverlay. With another overlay or none the cast gives null, which
        // the callers' ASSERT_TRUE catches.
        EXPECT_TRUE(runUntil([] { return dynamic_cast<PiggyBankOverlay*>(uiManager->getCurrentOverlay().get()); }));
        return dynamic_cast<PiggyBankOverlay*>(uiManager->getCurrentOverlay().get());
    }
};

}  // namespace

TEST_F(PiggyBankScreensTest, TheCollectScreenShowsTheSavedChipsAndItsButtonTakesThem) {
    auto* screen = open("CRACKED");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(shows(screen->content(), kit::Utils::formatNumber(25000) + " " + kit::S_("topbar.label_chips")));
    ASSERT_TRUE(find(PiggyBankOverlay::kCollectButton));
    tap(PiggyBankOverlay::kCollectButton);
    EXPECT_TRUE(runUntil([] { return !uiManager->getCurrentOverlay(); }));
    // Taken: the bank waits for the server to start a new one.
    EXPECT_EQ(piggyBankManager->getStateId(), 3);
}

TEST_F(PiggyBankScreensTest, OnlyTheCollectScreenHasTheCollectButton) {
    auto* screen = open("RUNNING");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(shows(screen->content(), kit::Utils::formatNumber(25000) + " " + kit::S_("topbar.label_chips")));
    // The same saved chips are shown for RUNNING, so the missing button comes from the status and
    // not from an empty screen.
    EXPECT_FALSE(find(PiggyBankOverlay::kCollectButton));
}
