// The vault overlay as the manager opens it: its menu, big logo, main
// section and help, against the test server with the vault's pack.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/components/bigLogo.h"
#include "src/view/events-v2/bank-vault/components/mainMenu.h"
#include "src/view/events-v2/bank-vault/components/mainView.h"
#include "src/view/events-v2/bank-vault/helpOverlay.h"
#include "src/view/events-v2/bank-vault/vaultOverlay.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/Globals.h"

using nlohmann::json;

namespace {

json answer(json data) { return {{"status", 200}, {"data", std::move(data)}}; }

json tile(int id, int items, int amount) {
    return {{"id", id}, {"rewardType", "Chips"}, {"amount", 1000}, {"collectableItems", items},
            {"collectableAmount", amount}, {"collectableAmountNew", 0}};
}

class VaultOverlayTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(installPacks({"bankvaultwiesnzauber"}));
        registerBankVaultScreens(uiManager->overlays());
        engine::runtime().random().seed(3);
        server().setReply("scrapbook2/data",
                          answer({{"tiles", {{"rewards", {tile(0, 10, 10), tile(1, 10, 2), tile(2, 10, 0), tile(3, 10, 5)}}}}}));
        bool loaded = false;
        bankVaultManager->init({{"endsin", 4102444800}});
        bankVaultManager->getInitialData([&loaded] { loaded = true; });
        ASSERT_TRUE(runUntil([&loaded] { return loaded; }));
    }
    std::shared_ptr<VaultOverlay> open(const json& params = json::object()) {
        uiManager->showOverlay(VaultOverlay::kModule, OverlayParams(params));
        return std::dynamic_pointer_cast<VaultOverlay>(uiManager->getCurrentOverlay());
    }
};

TEST_F(VaultOverlayTest, OpensOnTheMainSectionWithItsButtonActiveAndTheLogoDroppedIn) {
    auto overlay = open();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(bankVaultManager->getVaultOverlay(), overlay) << "registered while open";
    engine::runtime().advance(2000);
    ASSERT_TRUE(std::dynamic_pointer_cast<MainView>(overlay->actualView()));
    EXPECT_TRUE(overlay->mainButton()->isActive());
    EXPECT_FALSE(overlay->raffleButton()->isActive());
    EXPECT_FALSE(overlay->showsRaffleView());
    ASSERT_TRUE(overlay->logo()->image());
    EXPECT_EQ(overlay->logo()->image()->y(), -kit::_screenHeight() / 2 + 30);
    EXPECT_EQ(overlay->logo()->image()->name(), "bankvaultwiesnzauber/logo_big/logo_big_en");
    EXPECT_TRUE(screenshot("vault-overlay-main"));
    uiManager->hideOverlay();
    EXPECT_FALSE(bankVaultManager->getVaultOverlay()) << "unregistered when closed";
}

TEST_F(VaultOverlayTest, TheSameButtonAgainRebuildsItsSectionAndTheOldOneGoesAfterItsSlide) {
    auto overlay = open();
    engine::runtime().advance(2000);
    const auto first = overlay->actualView();
    tap("bankvault.menu.main");
    const auto second = overlay->actualView();
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->container()->isRemoved()) << "sliding out";
    engine::runtime().advance(1300);
    EXPECT_TRUE(first->container()->isRemoved());
    EXPECT_FALSE(second->container()->isRemoved());
    uiManager->hideOverlay();
    EXPECT_TRUE(second->container()->isRemoved());
}

TEST_F(VaultOverlayTest, TheEndTimeIsWrittenOnceAndTheRaffleButtonTakesTheLiveMarker) {
    auto overlay = open();
    engine::runtime().advance(1000);
    auto block = find("bankvault.menu.endtime");
    ASSERT_TRUE(block);
    const auto before = texts(block);
    bankVaultManager->init({{"endsin", 4102444800 - 86400 * 3}});
    engine::runtime().advance(61000);
    EXPECT_EQ(texts(block), before);
    overlay->raffleAttention();
    EXPECT_TRUE(overlay->raffleButton()->hasLiveMarker());
    tap("bankvault.menu.raffle");
    engine::runtime().advance(400);
    EXPECT_FALSE(overlay->raffleButton()->hasLiveMarker()) << "a tap removes the marker";
    uiManager->hideOverlay();
}

TEST_F(VaultOverlayTest, TheHelpOpensOverTheSectionAndClosesWithItsButton) {
    auto overlay = open();
    engine::runtime().advance(1500);
    tap("bankvault.info");
    auto help = find("bankvault.help");
    ASSERT_TRUE(help);
    engine::runtime().advance(1500);
    EXPECT_TRUE(shows(help, "Play any slot to collect steins."));
    EXPECT_TRUE(screenshot("vault-help"));
    tap("bankvault.help.close");
    EXPECT_TRUE(help->isRemoved());
    EXPECT_EQ(uiManager->getCurrentOverlay(), overlay) << "the vault stays";
    uiManager->hideOverlay();
}

TEST_F(VaultOverlayTest, TheHelpOverlayClosesWholeWithItsHelp) {
    uiManager->showOverlay(VaultHelpOverlay::kModule);
    auto overlay = std::dynamic_pointer_cast<VaultHelpOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(overlay);
    engine::runtime().advance(1000);
    tap("bankvault.help.close");
    engine::runtime().advance(1000);
    EXPECT_NE(uiManager->getCurrentOverlay(), overlay);
}

}  // namespace
