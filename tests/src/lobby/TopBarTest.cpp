/*
 * Drives the lobby's top bar and the widgets around it on a display stage, then checks what a
 * player would see: label texts, visibility, parents and positions. A test typically builds the
 * bar with init, changes state in a manager, and reads the widgets back. Balances reach the labels
 * through a change notification, so storing a value, announcing it and reading the label are
 * separate moments whose order matters. Timed effects move when the test advances the runtime,
 * which lets it look just before and just after a deadline. Logout is played by resetting the bar
 * or the managers, after which init has to build everything again exactly once.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/spinManager.h"
#include "src/view/ui/customEffects.h"
#include "src/manager/uimanager/FrameLinks.h"
#include "src/view/events-v2/components/MainBarEventComponentClass.h"
#include "src/view/ui/mainbar-v2/BigChipRain.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "src/view/ui/mainbar-v2/components/JokerWalletComponentClass.h"
#include "src/view/ui/mainbar-v2/components/SpinsFillBar.h"
#include "src/view/ui/mainbar-v2/components/WalletComponentClass.h"
#include "src/view/ui/sidebar/sideBar.h"
#include "tests/src/lobby/LobbyBarsTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

using TopBarTest = LobbyBarsTest;

// Reads the text on the label, not the stored balance, so a test can tell a balance that has
// arrived from one that is already drawn.
std::string amountOf(const WalletComponentClass& wallet) { return wallet.amountText()->text(); }

// --- Lifecycle ---------------------------------------------------------------------

TEST_F(TopBarTest, EveryOperationBeforeInitIsHarmless) {
    // Before init the accessors answer null and the hide and reset calls do nothing. The height is
    // the exception: it answers its constant, so a layout can ask for it before the bar exists,
    // while a caller must check the pointers.
    auto& bar = *mainBar;
    bar.hide(true);
    bar.reset();
    bar.resetWalletComponentDisplay();
    bar.resetBackbuttonComponentDisplay();
    EXPECT_FALSE(bar.isInited());
    EXPECT_EQ(bar.getWalletComponent(), nullptr);
    EXPECT_EQ(bar.getTopBarGroup(), nullptr);
    EXPECT_EQ(bar.getBackbuttonComponentView(true), nullptr);
    EXPECT_EQ(bar.getTopBarHeight(), MainBarClass::kHeight);
    sideBar->show();
    sideBar->hide();
    EXPECT_FALSE(sideBar->isShown()) << "the side bar is not built before init";
}

TEST_F(TopBarTest, LifecycleAcrossTwoLogins) {
    // One row of the walk through two logins: an action and the state expected right after it. The
    // walletListed flag concerns the wallet's presence on the stage, which is independent of
    // whether the bar is visible.
    struct Step {
        const char* what;
        std::function<void()> run;
        bool inited, shown, walletListed;
    };
    auto& bar = *mainBar;
    // The rows run in order on the same bar, and each starts from the state the one before it
    // left. Showing twice checks that show can be repeated, and the second init checks that logout
    // left nothing behind to be doubled. Moving or removing a row changes what the later ones
    // test.
    const std::vector<Step> steps = {
        {"init", [&] { bar.init(); bar.hide(true); }, true, false, true},
        {"show", [&] { bar.show(); }, true, true, true},
        {"show again", [&] { bar.show(); }, true, true, true},
        {"logout", [&] { dataManager->clear(); uiManager->reset(); }, false, false, false},
        {"second init", [&] { bar.init(); bar.hide(true); }, true, false, true},
        {"shown again", [&] { bar.show(); }, true, true, true},
    };
    for (const auto& step : steps) {
        step.run();
        SCOPED_TRACE(step.what);
        EXPECT_EQ(bar.isInited(), step.inited);
        EXPECT_EQ(bar.isShown(), step.shown);
        // Counting from the stage root finds leftovers that the bar's own pointers would not
        // reveal: a group that survived logout would make this 2 after the second init.
        EXPECT_EQ(count(engine::stage().root(), MainBarClass::kModule), step.inited ? 1 : 0) << "one bar";
        EXPECT_EQ(count(engine::stage().root(), WalletComponentClass::kModule), step.walletListed ? 1 : 0)
            << "one wallet";
        // The group is looked at for built states alone, because without a build there may be no
        // group to dereference.
        if (step.inited) {
            EXPECT_EQ(bar.getTopBarGroup()->isVisible(), step.shown);
        }
    }
    // The wallet on the bar is now the one from the second init. A new balance has to reach it,
    // which would fail if the subscription had gone with the first login.
    changeWallet(777);
    EXPECT_EQ(amountOf(*bar.getWalletComponent()), kit::Utils::formatNumber(777)) << "the new wallet listens";
}

TEST_F(TopBarTest, WaitStateFollowsTheScreenManagersBlock) {
    mainBar->init();
    enterLobby();
    EXPECT_TRUE(mainBar->isShown());
    EXPECT_FALSE(mainBar->isInWaitState());
    uiManager->showOverlay(kOverlay);
    EXPECT_TRUE(mainBar->isInWaitState()) << "at once";
    EXPECT_TRUE(find("mainbar.wait")->isVisible());
    EXPECT_TRUE(mainBar->isShown()) << "the bar stays up over an overlay";
    // The two steps straddle the deadline: at 1999 ms the block must still hold, and 2 ms more
    // makes 2001, just past 2000. Changing the block's length means changing both numbers
    // together.
    engine::runtime().advance(1999);
    EXPECT_TRUE(mainBar->isInWaitState());
    engine::runtime().advance(2);
    EXPECT_FALSE(mainBar->isInWaitState()) << "the overlay's block ends after 2000 ms";
    EXPECT_FALSE(find("mainbar.wait")->isVisible());
}

// --- Wallet ------------------------------------------------------------------------

TEST_F(TopBarTest, WalletsFollowTheChangeNotification) {
    mainBar->init();
    dataManager->setUser({{"id", 7}});
    // These two wallets are built on their own and not handed to the bar, so they stay current
    // through the notification alone.
    WalletComponentClass shop("shopWallet");
    JokerWalletComponentClass jokers("shopJokerWallet");
    // The joker count is set after its wallet was built, and its label is read after the next
    // change notification. The 3 therefore has to come from an update, not from construction.
    dataManager->setJackpotJoker(3);
    EXPECT_EQ(amountOf(*mainBar->getWalletComponent()), kit::Utils::formatNumber(12345));
    EXPECT_EQ(amountOf(shop), kit::Utils::formatNumber(12345));
    changeWallet(50000);
    EXPECT_EQ(amountOf(*mainBar->getWalletComponent()), kit::Utils::formatNumber(50000));
    EXPECT_EQ(amountOf(shop), kit::Utils::formatNumber(50000));
    EXPECT_EQ(jokers.amountText()->text(), "3");
    // The two wallets leave in different ways. The first is destroyed and must stop listening; the
    // second merely loses its display content, so the next notification must cope with a wallet
    // that is off the stage.
    shop.destroy();
    jokers.content()->removeSelf();  // the shop never destroys its joker wallet
    changeWallet(60000);
    // The old text is the evidence: the destroyed wallet stays at 50000 while the bar's wallet
    // moves on to 60000 with the same notification.
    EXPECT_EQ(amountOf(shop), kit::Utils::formatNumber(50000)) << "a destroyed wallet no longer listens";
    EXPECT_EQ(amountOf(*mainBar->getWalletComponent()), kit::Utils::formatNumber(60000));
}

TEST_F(TopBarTest, ForcedChipRainCountsUpToTheNewBalance) {
    mainBar->init();
    auto* wallet = mainBar->getWalletComponent();
    // The flag arms a single animated rise. Without it the label jumps to a new balance at once,
    // as the last change in this test shows.
    wallet->setForceChipRainAnimation(true);
    changeWallet(20000);
    EXPECT_EQ(amountOf(*wallet), kit::Utils::formatNumber(12345)) << "counts up from the old balance";
    engine::runtime().advance(1000);
    EXPECT_EQ(amountOf(*wallet), kit::Utils::formatNumber(20000));
    // No time passes between this change and the check, so 30000 can be on the label only if the
    // rise was not animated. The flag was spent on the step from 12345 to 20000.
    changeWallet(30000);
    EXPECT_EQ(amountOf(*wallet), kit::Utils::formatNumber(30000)) << "used up by one rise";
}

TEST_F(TopBarTest, BorrowedWalletComesBackOnceAndStays) {
    mainBar->init();
    auto* wallet = mainBar->getWalletComponent();
    // The parent and the icon's position are noted before anything moves, as the reference for
    // each return below.
    auto home = wallet->view()->parent();
    const auto homePosition = wallet->getCoinIconPosition();
    mainBar->resetWalletComponentDisplay();
    EXPECT_EQ(wallet->view()->parent(), home) << "nothing moves while it is home";

    auto layer = engine::Group::create(engine::stage().topLayer().get());
    // The second round proves that a returned wallet can be lent again. Within each round the
    // reset runs twice, and the second call must find the wallet at home and leave it there.
    for (int borrowing = 0; borrowing < 2; ++borrowing) {
        // Inserting the view into another group takes it from the bar. Position and alpha are
        // changed too, because a borrower may leave both altered and the reset has to restore them
        // along with the parent.
        layer->insert(wallet->view());
        wallet->view()->setPosition(200, 120);
        wallet->view()->setAlpha(0);
        mainBar->resetWalletComponentDisplay();
        mainBar->resetWalletComponentDisplay();
        EXPECT_EQ(wallet->view()->parent(), home);
        EXPECT_EQ(wallet->view()->alpha(), 1);
        EXPECT_EQ(wallet->getCoinIconPosition(), homePosition);
    }
    // The borrower goes after the wallet has been returned. Had the view still been its child, it
    // would have gone with the layer, and the balance change below would have no intact wallet to
    // write to.
    layer->removeSelf();
    changeWallet(99);
    EXPECT_EQ(amountOf(*wallet), kit::Utils::formatNumber(99)) << "removing the borrower left the wallet whole";
}

// The spin-count bonus's fill bar: registered at init with the stored
// values drawn, dropped at logout, registered again at the next init.
TEST_F(TopBarTest, TheSpinFillBarDrawsTheStoredValues) {
    mainBar->init();
    EXPECT_FALSE(mainBar->spinsBar()) << "the bonus is off";
    // The feature switch arrives with the config, after the bar was first built. The fill bar is
    // therefore picked up by an init that follows the config, not by the config itself.
    dataManager->setConfig({{"config", {{"revision", 9}, {"featureEnabled", {{"spins1500", true}}}}}});
    spinManager->setSpin1500AmountIfEmpty(300);
    spinManager->setSpin1500TimeLeft(600);
    spinManager->setMaxSpinAmount(1200);
    // The rounds start differently: the first init runs on a bar already built without the bonus,
    // the second on one that was reset. Both must register the fill bar and draw the stored values
    // without waiting for a spin, so 300 of 1200 gives 0.25 each time.
    for (int login = 0; login < 2; ++login) {
        mainBar->init();
        ASSERT_TRUE(mainBar->spinsBar());
        EXPECT_DOUBLE_EQ(mainBar->spinsBar()->fillShare(), 0.25);
        EXPECT_EQ(mainBar->spinsBar()->label()->text(),
                  kit::Utils::formatNumber(300) + "/" + kit::Utils::formatNumber(1200));
        mainBar->reset();
        EXPECT_FALSE(mainBar->spinsBar());
    }
}

// Before the server named a target the bar has nothing to count towards: it
// stays unlabelled instead of reading "0/0", and the first target labels it.
TEST_F(TopBarTest, TheSpinFillBarWithoutATargetShowsNoCounter) {
    dataManager->setLocale("de");
    dataManager->setConfig({{"config", {{"revision", 9}, {"featureEnabled", {{"spins1500", true}}}}}});
    mainBar->init();
    ASSERT_TRUE(mainBar->spinsBar());
    EXPECT_EQ(mainBar->spinsBar()->label()->text(), "");
    EXPECT_DOUBLE_EQ(mainBar->spinsBar()->fillShare(), 0);
    // The second and third arguments become the count and the target, so the label reads 40/1.500,
    // with the German dot grouping the thousands.
    spinManager->updateSpins1500(600, 40, 1500);
    EXPECT_EQ(mainBar->spinsBar()->label()->text(), "40/1.500");
    // A target of 0 takes the label back to blank even though 40 spins are still counted, so the
    // rule holds for a lost target as well as for one that never came.
    spinManager->updateSpins1500(600, 40, 0);
    EXPECT_EQ(mainBar->spinsBar()->label()->text(), "");
    mainBar->reset();
}

TEST_F(TopBarTest, TheSpinFillBarRegroupsItsCounterWhenTheLanguageChanges) {
    dataManager->setLocale("de");
    dataManager->setConfig({{"config", {{"revision", 9}, {"featureEnabled", {{"spins1500", true}}}}}});
    spinManager->setSpin1500AmountIfEmpty(420);
    spinManager->setMaxSpinAmount(1500);
    mainBar->init();
    ASSERT_TRUE(mainBar->spinsBar());
    EXPECT_EQ(mainBar->spinsBar()->label()->text(), "420/1.500");
    // Switching the locale and announcing it are two steps. The counter is regrouped by the
    // event's listener, from 420/1.500 to 420/1,500, with no change to the numbers behind it.
    dataManager->setLocale("en");
    localizationManager->dispatchLanguageChangeEvent();
    EXPECT_EQ(mainBar->spinsBar()->label()->text(), "420/1,500");
    mainBar->reset();
    localizationManager->dispatchLanguageChangeEvent();  // the bar is gone; nothing to write to
}

TEST_F(TopBarTest, CoinIconPositionIsInScreenCoordinatesWhereverTheBarSits) {
    mainBar->init();
    auto* wallet = mainBar->getWalletComponent();
    const auto [x0, y0] = wallet->getCoinIconPosition();
    // Moving the whole group by 30 and 50 must move the reported icon by the same amounts. A
    // position local to the wallet would not change at all.
    mainBar->getTopBarGroup()->setPosition(30, 50);
    const auto [x1, y1] = wallet->getCoinIconPosition();
    EXPECT_DOUBLE_EQ(x1 - x0, 30);
    EXPECT_DOUBLE_EQ(y1 - y0, 50);
    // A wallet nested in a shifted header has to add up both offsets: 100 + 20 = 120 across and 10
    // + 5 = 15 down. Subtracting the position of an unplaced wallet of the same class removes the
    // icon's own offset inside it, so the test does not depend on the artwork.
    WalletComponentClass profile("profileWallet");
    auto header = engine::Group::create(engine::stage().topLayer().get());
    header->setPosition(100, 10);
    header->insert(profile.content());
    profile.content()->setPosition(20, 5);
    const auto [px, py] = profile.getCoinIconPosition();
    const auto [zx, zy] = WalletComponentClass("other").getCoinIconPosition();
    EXPECT_DOUBLE_EQ(px - zx, 120);
    EXPECT_DOUBLE_EQ(py - zy, 15);
}

TEST_F(TopBarTest, TheBalanceStandsInTheMiddleUnlessATeaserStandsBesideIt) {
    mainBar->init();
    // The centred layout applies while no teaser is listed. Stopping here if one is keeps the
    // later position checks from failing for an unrelated reason.
    ASSERT_TRUE(mainBar->teaserFrame()->list().empty());
    const auto* wallet = mainBar->getWalletComponent()->view()->parent();
    auto shop = find("mainbar.shop");
    // Both reference positions are taken before the teaser's place is claimed, since the wallet
    // and shop button shift afterwards and the window must not.
    const double middle = layoutManager->getCenterX(), window = mainBar->teaserSlot()->x();
    EXPECT_DOUBLE_EQ(wallet->x(), middle);
    EXPECT_GT(shop->x(), wallet->x());
    mainBar->setTeaserPlaceTaken(true);
    EXPECT_LT(wallet->x(), middle);
    // The slot's origin is the middle of the window, so half of 164, which is 82, is taken off to
    // get the window's left edge. The shop button's right edge must end before it, with both
    // measured in content coordinates.
    EXPECT_LT(shop->contentBounds().xMax, mainBar->teaserSlot()->localToContent({0, 0}).x - 82)
        << "the shop button stays clear of the 164-wide teaser window";
    EXPECT_DOUBLE_EQ(mainBar->teaserSlot()->x(), window) << "the window keeps its place";
    mainBar->setTeaserPlaceTaken(false);
    EXPECT_DOUBLE_EQ(wallet->x(), middle);
}

// --- Back and shop buttons -----------------------------------------------------------

TEST_F(TopBarTest, ShopButtonOpensTheShopAndBackGoesBack) {
    std::vector<std::string> opened;
    // Replacing the link with a recorder means the tap is counted without a real shop being
    // opened. The recorder refers to a local vector, so it must not be called after this test
    // ends.
    frameLinks->openShop = [&opened](const nlohmann::json&) { opened.emplace_back("shop"); };
    mainBar->init();
    enterLobby();
    tap("mainbar.shop");
    EXPECT_EQ(opened.size(), 1u);
    // The back button needs a step to take. The history being empty after the tap shows that the
    // step was consumed and not merely read.
    uiManager->addToHistory("src.view.scenes.other");
    tap("mainbar.back");
    EXPECT_TRUE(uiManager->history().empty()) << "the back button takes the history step";

    // The back button follows the same lending rule as the wallet: another frame may take its
    // view, the reset brings it back under the bar's group, and removing the frame afterwards must
    // not remove the button.
    auto lent = mainBar->getBackbuttonComponentView(true);
    auto frame = engine::Group::create(engine::stage().topLayer().get());
    frame->insert(lent);
    lent->setPosition(5, 5);
    mainBar->resetBackbuttonComponentDisplay();
    EXPECT_EQ(lent->parent(), mainBar->getTopBarGroup().get());
    frame->removeSelf();
    EXPECT_FALSE(lent->isRemoved());
}

// --- Chip rain ---------------------------------------------------------------------

TEST_F(TopBarTest, ChipRainCallsOnCompleteOnceAtItsEnd) {
    mainBar->init();
    int done = 0;
    mainBar->bigChipRain({{"amount", 1500}, {"titleText_option", {{"text", "MAGIC BONUS"}}}, {"loyaltyBonusPercent", 10}},
                         [&done] { ++done; });
    EXPECT_TRUE(find(BigChipRain::kName));
    // At 2999 ms the rain is still up and unreported; 400 ms later, at 3399, it must be both
    // finished and gone from the stage.
    engine::runtime().advance(2999);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(shows(find(BigChipRain::kName), "+10%"));
    engine::runtime().advance(400);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(find(BigChipRain::kName));
    // More time and then a reset are the two ways a second call could slip out. The count staying
    // at 1 shows that neither the clock nor the teardown reports the rain again.
    engine::runtime().advance(5000);
    mainBar->reset();
    EXPECT_EQ(done, 1);
}

TEST_F(TopBarTest, BonusCollectionFiresTheChangeOnlyAfterTheRain) {
    mainBar->init();
    auto& n = casinoSocket->neighbours();
    // The fake answers success inside the call itself, so the only delays left in this test are
    // the rain's start and its run.
    n.post = [](const std::string&, const nlohmann::json&, CasinoNeighbours::Reply ok, CasinoNeighbours::Reply) {
        ok({{"user", {{"wallet", {{"chips", 20000}}}}}, {"magicwheelBonus", {{"amount", 1000}, {"nextBook", 60}}}});
    };
    int completed = 0;
    // The completion callback is what announces the change. The answer already carries 20000
    // chips, but the wallet keeps showing 12345 until the rain has ended and this callback
    // dispatches the event.
    casinoSocket->collectBonus(
        "magicwheel", {},
        [&completed] {
            ++completed;
            connectionManager->_dispatchChangeEvent();
        },
        {}, true, 200);
    auto* wallet = mainBar->getWalletComponent();
    engine::runtime().advance(200);
    EXPECT_TRUE(find(BigChipRain::kName)) << "the rain runs 200 ms after the answer";
    EXPECT_EQ(amountOf(*wallet), kit::Utils::formatNumber(12345)) << "no listener hears of the chips yet";
    // With the 200 ms before the rain this makes 3600 ms in all, enough for the rain to run out
    // and its callback to fire once.
    engine::runtime().advance(3400);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(amountOf(*wallet), kit::Utils::formatNumber(20000));
}

// --- What the chip rain's caller reads of the loyalty stand-in ------------------------

TEST_F(TopBarTest, LoyaltyRankNames) {
    EXPECT_EQ(loyaltyManager->getCurrentRank(), 0) << "no rank before the loyalty details";
    // Ranks 1 to 8 have names. The values on either side, 0, 9 and -1, must all fall back to
    // "none" and not read past the table.
    const std::vector<std::pair<int, const char*>> names = {{0, "none"},    {1, "quartz"}, {2, "amber"},  {3, "opal"},
                                                            {4, "jade"},    {5, "sapphire"}, {6, "ruby"}, {7, "emerald"},
                                                            {8, "diamond"}, {9, "none"},   {-1, "none"}};
    for (const auto& [rank, name] : names) EXPECT_EQ(LoyaltyManager::getLoyaltyRankName(rank), name) << rank;
}

// --- Side bar and custom effects -------------------------------------------------------

TEST_F(TopBarTest, SideBarAndCustomEffects) {
    sideBar->init(true);
    EXPECT_FALSE(sideBar->view()->isVisible());
    sideBar->show();
    EXPECT_TRUE(sideBar->view()->isVisible());
    sideBar->hide();
    // The view is checked after 300 ms, not straight after hide, which leaves time for the strip
    // to finish going.
    engine::runtime().advance(300);
    EXPECT_FALSE(sideBar->view()->isVisible());

    CustomEffects->startAll();
    engine::runtime().advance(2500);
    // At 2500 ms the first run has not been given time to clear, so this start overlaps it. After
    // 6000 ms more there must still be one effects group on the stage, not one per start.
    CustomEffects->startAll();  // again while the first effects run
    engine::runtime().advance(6000);
    EXPECT_EQ(count(engine::stage().root(), CustomEffectsClass::kModule), 1);
}

TEST_F(TopBarTest, SideMenuEntriesOpenTheirScreensOnlyOverTheFreeLobby) {
    for (const auto& entry : SideBar::kEntries) {
        uiManager->overlays().add(entry.overlay, [] { return std::make_shared<PlainOverlay>(); });
    }
    enterLobby();
    sideBar->init(true);
    sideBar->show();
    settle();
    for (const auto& entry : SideBar::kEntries) {
        auto button = find(entry.name);
        ASSERT_TRUE(button) << entry.name;
        EXPECT_TRUE(engine::input::tap(*button)) << entry.name;
        EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), std::string(entry.overlay)) << entry.name;
        EXPECT_FALSE(sideBar->view()->isVisible()) << "the menu goes while " << entry.overlay << " is open";
        // Nothing calls show here: closing the overlay has to bring the strip back by itself,
        // which the next round needs in order to tap its button.
        uiManager->hideOverlay();
        settle();
        EXPECT_TRUE(sideBar->isShown()) << "back over the free lobby after " << entry.overlay;
    }

    // Beside the entries the strip lets the tap through to the lobby.
    int lobbyTaps = 0;
    // The probe lies in the scene, beneath the strip, and is large enough to sit under the tapped
    // point. It counts the taps that the side bar does not keep for itself.
    auto probe = engine::Rect::create(uiManager->getCurrentScene()->view().get(), 0, 0, 2000, 2000);
    probe->setFillColor(0, 0, 0, 0.01);
    probe->addTapListener([&lobbyTaps](const engine::TapEvent&) {
        ++lobbyTaps;
        return true;
    });
    const auto strip = sideBar->view()->contentBounds();
    // The point is halfway across the strip and 1 unit below its top edge, clear of the entries.
    // Began and Ended at the same place make one tap, so the probe must count exactly one.
    engine::input::touchAt((strip.xMin + strip.xMax) / 2, strip.yMin + 1, engine::TouchPhase::Began);
    engine::input::touchAt((strip.xMin + strip.xMax) / 2, strip.yMin + 1, engine::TouchPhase::Ended);
    EXPECT_EQ(lobbyTaps, 1);
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), "");

    // Under an open screen no entry opens anything, even with the strip
    // shown again (a resume shows it over what is open).
    uiManager->showOverlay(kOverlay);
    sideBar->show();
    for (const auto& entry : SideBar::kEntries) {
        // Two ways in are tried: the direct call, which must refuse, and a tap delivered straight
        // to the button. The latter skips hit testing, so the refusal has to come from the entry
        // itself and not from the overlay covering it.
        EXPECT_FALSE(sideBar->openEntry(entry.overlay)) << entry.name;
        find(entry.name)->deliverTap(engine::TapEvent{});
        EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), std::string(kOverlay)) << entry.name;
    }
    probe->removeSelf();
}

}  // namespace
