/*
 * Drives the piggy bank piece of the lobby's bottom bar through its manager and checks what the
 * player then sees. The fixture switches the feature on, puts the manager in its running state and
 * registers the overlays before a bar is shown. A test then takes the piece from the bar, changes
 * the manager's charge or state and reads the same piece again, so the checks cover live updates
 * as well as the first build. Time passes through the engine's runtime, which the sparkle and
 * overlay tests advance by hand.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/piggyBankManager.h"
#include "src/manager/piggybank/PiggyBankLinks.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/PJPData.h"
#include "src/view/piggybank/overlays.h"
#include "src/view/ui/bottombar-v2/BottomBarClass.h"
#include "src/view/ui/bottombar-v2/components/PiggyBankComponentClass.h"
#include "src/view/ui/bottombar-v2/components/piggybankIcon.h"
#include "tests/src/lobby/LobbyBarsTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

class PiggyBankBarTest : public LobbyBarsTest {
protected:
    void SetUp() override {
        LobbyBarsTest::SetUp();
        // The flag has to be in place before the bar is shown: with no flag in the config the bar
        // comes up without the piece.
        dataManager->setConfig({{"config", {{"featureEnabled", {{"piggybankNew", true}}}}}});
        piggyBankManager->reset();
        piggyBankManager->setState(PiggyBankState::RUNNING);
        registerPiggyBankOverlays(uiManager->overlays());
    }
    void TearDown() override {
        bottomBar->hide();
        piggyBankManager->reset();
        LobbyBarsTest::TearDown();
    }
    // Shows the bar and hands out the piece it holds. The reference belongs to that showing, so
    // tests stop using it once they hide the bar. It needs the feature on and the slot not taken
    // by the personal jackpot.
    static PiggyBankComponentClass& piece() {
        bottomBar->show();
        EXPECT_TRUE(bottomBar->piggybank);
        return static_cast<PiggyBankComponentClass&>(*bottomBar->piggybank);
    }
    // Finds the icon's picture by its alpha: the frame at exactly 1 counts as shown. The answer is
    // -1 when none is, and the highest index if several are.
    static int shownFrame(const PiggyBankComponentClass& p) {
        int shown = -1;
        for (std::size_t i = 0; i < 6; ++i) {
            if (p.icon().frames()[i]->alpha() == 1) shown = static_cast<int>(i);
        }
        return shown;
    }
};

TEST_F(PiggyBankBarTest, TheLabelOrTheBarByTheCharge) {
    struct Case {
        double charge;
        bool bar;
        const char* label;  // "" when hidden
        int frame;
    };
    // The two ends of the charge show a text and hide the bar; a charge in between does the
    // reverse.
    const Case cases[] = {{0, false, "piggybank.bar_title", 0},
                          {50, true, "", 2},
                          {100, false, "piggybank.open_button", 5}};
    // Taken once, before the loop, so every case also checks the change from the state the case
    // before it left.
    auto& p = piece();
    for (const auto& c : cases) {
        piggyBankManager->setCharge(c.charge);
        EXPECT_TRUE(p.content()->isVisible()) << c.charge;
        EXPECT_EQ(p.bar()->isVisible(), c.bar) << c.charge;
        // An empty label string starts with the terminating zero, which makes the expected
        // visibility false.
        EXPECT_EQ(p.label()->group()->isVisible(), *c.label != 0) << c.charge;
        if (*c.label) {
            EXPECT_EQ(p.label()->text(), kit::S_(c.label)) << c.charge;
        }
        EXPECT_EQ(shownFrame(p), c.frame) << c.charge;
    }
    // Coming back from a full charge, the fill has to shrink again: 50 of 100 is a scale of 0.5.
    piggyBankManager->setCharge(50);
    EXPECT_DOUBLE_EQ(p.fill()->xScale(), 0.5);
}

TEST_F(PiggyBankBarTest, HiddenWhileTheBankWaitsForTheServer) {
    auto& p = piece();
    // The piece stays in the bar here; its content alone is hidden until the bank has a state to
    // show.
    piggyBankManager->resetPiggyBank();
    EXPECT_FALSE(p.content()->isVisible());
    // The bar picks its pieces when shown, so the changed config is tested by hiding and showing
    // it again. An absent flag counts as off.
    bottomBar->hide();
    dataManager->setConfig({{"config", {{"featureEnabled", nlohmann::json::object()}}}});
    bottomBar->show();
    EXPECT_FALSE(bottomBar->piggybank) << "the feature is off";
}

TEST_F(PiggyBankBarTest, TakesTheCentreOnlyWhileThePersonalJackpotIsAway) {
    EXPECT_DOUBLE_EQ(piece().content()->x(), 0);
    bottomBar->hide();
    dataManager->setConfig({{"config", {{"featureEnabled", {{"piggybankNew", true}, {"personal-jackpots", true}}}}}});
    PJPManager->data = std::make_unique<PJPRecord>();
    bottomBar->show();
    EXPECT_TRUE(bottomBar->personalJackpots);
    EXPECT_FALSE(bottomBar->piggybank) << "no slot left for the piggy bank";
    bottomBar->hide();
    // The record hangs on a shared manager that this fixture's TearDown leaves alone, so the test
    // clears it itself.
    PJPManager->data.reset();
}

TEST_F(PiggyBankBarTest, SparklesBlinkEvery5SecondsFromTheirStepAndATapOpensTheState) {
    piggyBankManager->setCharge(0);
    auto& p = piece();
    engine::runtime().advance(PiggyBankIcon::kSparkleMs * 20);
    EXPECT_EQ(p.icon().sparkleRounds, 20);
    // Blinks vary from round to round, so the test sets bounds instead of a count: two sparkles
    // over 20 rounds give 40 at the most.
    EXPECT_LE(p.icon().sparkleBlinks, 2 * 20);  // two sparkles from step 0
    EXPECT_GT(p.icon().sparkleBlinks, 0);
    piggyBankManager->setCharge(100);
    const int before = p.icon().sparkleBlinks;
    engine::runtime().advance(PiggyBankIcon::kSparkleMs * 20);
    // The counter runs on from the first half, hence the difference. More than 20 new blinks are
    // expected from the full bank.
    EXPECT_GT(p.icon().sparkleBlinks - before, 2 * 20 / 2);  // five may blink now

    tap("bottombar.piggybank");
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), PiggyBankManager::kBuyOverlay);
}

TEST_F(PiggyBankBarTest, TheBuyScreenBuysAndItsHelpOpens) {
    piggyBankManager->setValue(2500000);
    std::vector<std::string> bought;
    // Stands in for the shop: it notes the request and never calls the callback, so the screen
    // must close without waiting for an answer. It holds a reference to a local vector, which is
    // why the links are put back at the end of the test.
    piggyBankLinks->purchase = [&bought](const std::string& id, const std::string& cart, PurchaseCallback) {
        bought.push_back(id + "|" + cart);
    };
    piggyBankManager->showOverlay();
    ASSERT_EQ(uiManager->getCurrentOverlayName().value_or(""), PiggyBankManager::kBuyOverlay);
    EXPECT_TRUE(shows(engine::stage().root(), kit::Utils::formatNumber(2500000) + " " + kit::S_("topbar.label_chips")));
    engine::runtime().advance(2100);  // past the opening's block of scene changes
    tap(PiggyBankOverlay::kHelpButton);
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), PiggyBankManager::kHelpOverlay);
    uiManager->hideOverlay();
    // The second opening gets the same wait as the help tap, so that it does not fall into a block
    // left by the overlay before.
    engine::runtime().advance(2100);
    piggyBankManager->showOverlay();
    tap(PiggyBankOverlay::kBuyButton);
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), "") << "the purchase closes the screen";
    *piggyBankLinks = PiggyBankLinks();
}

}  // namespace
