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
#include "engine/platform/native/WebView.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/soundManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/default/helpteaser-overlay.h"
#include "src/view/events-v2/bank-vault/components/plusBuyView.h"
#include "src/view/events-v2/bank-vault/components/plusView.h"
#include "utils/kit/TextKit.h"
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

// Opens the vault overlay through the ui manager, as the app does, and follows its sections, win
// view, help and Plus offer. SetUp loads a record first, since the overlay builds its sections
// from what the bank vault manager holds; tests needing another state load theirs before open.
// While open, the overlay is registered with that manager, and the menu buttons replace its
// current view, with the old one sliding out. Purchases go through a fake store that keeps the
// callback until the test settles it.
json answer(json data) { return {{"status", 200}, {"data", std::move(data)}}; }

// Tiles here have no new items, so no welcome flights get in the way of the overlay's own timing.
json tile(int id, int items, int amount) {
    return {{"id", id}, {"rewardType", "Chips"}, {"amount", 1000}, {"collectableItems", items},
            {"collectableAmount", amount}, {"collectableAmountNew", 0}};
}

class VaultOverlayTest : public ShellTest {
protected:
    // What the fake store answers when asked for a price. It is read at the time of the call, so a
    // test can change it while an offer is open.
    std::string price = "0.00 €";
    int purchases = 0;
    // The callback of the purchase under way. Called with nullopt the purchase is booked; with a
    // value it did not go through.
    PurchaseCallback pending;

    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(installPacks({"bankvaultwiesnzauber"}));
        // The overlays are opened by name, so their factories have to be registered before the
        // first showOverlay.
        registerBankVaultScreens(uiManager->overlays());
        uiManager->overlays().add(VaultOverlay::kHelpTeaserModule, [] { return std::make_shared<HelpTeaserOverlay>(); });
        engine::runtime().random().seed(3);
        server().setReply("scrapbook2/data",
                          answer({{"tiles", {{"rewards", {tile(0, 10, 10), tile(1, 10, 2), tile(2, 10, 0), tile(3, 10, 5)}}}}}));
        bool loaded = false;
        bankVaultManager->init({{"endsin", 4102444800}});
        bankVaultManager->getInitialData([&loaded] { loaded = true; });
        ASSERT_TRUE(runUntil([&loaded] { return loaded; }));
    }
    // The record with a Plus summary of `entries` rewards, loaded.
    bool loadPlus(int entries, bool hasPlus) {
        // With 0 entries the summary stays an empty array; together with hasPlus false that is the
        // state in which the menu opens the offer and not the section.
        json summary = json::array();
        for (int i = 0; i < entries; ++i) summary.push_back(tile(i, 10, 0));
        server().setReply("scrapbook2/data",
                          answer({{"tiles", {{"rewards", {tile(0, 10, 10), tile(1, 10, 2), tile(2, 10, 0), tile(3, 10, 5)}},
                                             {"summary", summary}}},
                                  {"hasPlus", hasPlus},
                                  {"plusShopItem", {{"price", "499"}, {"slug", "bankvault-plus"}}}}));
        bool loaded = false;
        bankVaultManager->getInitialData([&loaded] { loaded = true; });
        return runUntil([&loaded] { return loaded; });
    }
    void fakeStore() {
        // The product list counts as loaded immediately, so any waiting for a price that a test
        // sees comes from the price itself.
        storeLinks->loadProductsThen = [](const std::vector<std::string>&, std::function<void()> then) {
            if (then) then();
        };
        storeLinks->productPrice = [this](const std::string&) { return price; };
        // Nothing is bought here: the callback is stored, and the test decides when and how the
        // purchase ends.
        storeLinks->purchaseOwnLayer = [this](const std::string&, const std::string&, PurchaseCallback done) {
            ++purchases;
            pending = std::move(done);
        };
    }
    std::shared_ptr<VaultOverlay> open(const json& params = json::object()) {
        uiManager->showOverlay(VaultOverlay::kModule, OverlayParams(params));
        // Gives null if the current overlay is of another type, which is why the tests check the
        // result before using it.
        return std::dynamic_pointer_cast<VaultOverlay>(uiManager->getCurrentOverlay());
    }
};

TEST_F(VaultOverlayTest, OpensOnTheMainSectionWithItsButtonActiveAndTheLogoDroppedIn) {
    auto overlay = open();
    ASSERT_TRUE(overlay);
    // The main view reaches its overlay through this registration, for example to ask for a fresh
    // section after an opening.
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

TEST_F(VaultOverlayTest, OpensOnTheRaffleSectionWithTheLogoHiddenAndAWinCollectedOnce) {
    // This record has no tiles at all, just one raffle and the win flag, which is enough to open
    // on the raffle section.
    server().setReply("scrapbook2/data", answer({{"raffles", json::array({{{"id", 1}, {"start", 1}, {"end", 2}}})},
                                                 {"raffleWin", true}}));
    bool loaded = false;
    bankVaultManager->getInitialData([&loaded] { loaded = true; });
    ASSERT_TRUE(runUntil([&loaded] { return loaded; }));
    server().setReply("scrapbook2/collectWin", {{"status", 200}});
    auto overlay = open({{"view", "raffle"}});
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->showsRaffleView());
    EXPECT_TRUE(overlay->raffleButton()->isActive());
    EXPECT_FALSE(overlay->mainButton()->isActive());
    // Opening on the raffle leaves the logo without an image; the object itself exists and can be
    // asked.
    EXPECT_FALSE(overlay->logo()->image()) << "not shown yet";
    auto win = find("bankvault.win");
    ASSERT_TRUE(win) << "the win view over the raffle page";
    // Waits for both ends: the request at the server and the flag in the manager. The flag goes
    // down once the answer is in, later than the request is seen.
    ASSERT_TRUE(runUntil([] { return !server().requests("scrapbook2/collectWin").empty() && !bankVaultManager->isRaffleWin(); }));
    engine::runtime().advance(1000);
    EXPECT_TRUE(screenshot("vault-raffle-win"));
    tap("bankvault.win.button");
    EXPECT_TRUE(win->isRemoved());
    // Tapping the active section's button builds it anew, so a flag still set would bring the win
    // view back.
    tap("bankvault.menu.raffle");
    EXPECT_FALSE(find("bankvault.win")) << "the flag was cleared by the collect";
    EXPECT_EQ(server().requests("scrapbook2/collectWin").size(), 1u);
    uiManager->hideOverlay();
}

TEST_F(VaultOverlayTest, AWinShownAtOpeningTakesTheTapsOfTheVaultsOwnCloseAndHelp) {
    server().setReply("scrapbook2/data", answer({{"raffles", json::array({{{"id", 1}, {"start", 1}, {"end", 2}}})},
                                                 {"raffleWin", true}}));
    bool loaded = false;
    bankVaultManager->getInitialData([&loaded] { loaded = true; });
    ASSERT_TRUE(runUntil([&loaded] { return loaded; }));
    auto overlay = open({{"view", "raffle"}});
    ASSERT_TRUE(overlay);
    auto win = find("bankvault.win");
    ASSERT_TRUE(win);
    engine::runtime().advance(1000);
    // A tap that fell through the win view could close the vault or open its help. The checks
    // below rule out both and show that the win view's own button took it.
    tap("bankvault.win.close");
    EXPECT_TRUE(win->isRemoved()) << "the win's own close, on its panel";
    EXPECT_EQ(bankVaultManager->getVaultOverlay(), overlay) << "the vault stays open";
    EXPECT_FALSE(find("bankvault.help")) << "no help opened under the finger";
    uiManager->hideOverlay();
}

TEST_F(VaultOverlayTest, TheSameButtonAgainRebuildsItsSectionAndTheOldOneGoesAfterItsSlide) {
    // Old and new view exist side by side for the length of the slide, so the test holds on to the
    // first one to see when its container goes.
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
    // Closing the overlay removes the current section at once, without a slide to wait for.
    EXPECT_TRUE(second->container()->isRemoved());
}

TEST_F(VaultOverlayTest, AVaultOpeningEndsInAFreshMainViewAndTheLiveMarker) {
    server().setReply("scrapbook2/data",
                      answer({{"tiles", {{"rewards", {tile(0, 10, 10), tile(1, 10, 10), tile(2, 10, 10), tile(3, 10, 10)}}}}}));
    bool loaded = false;
    bankVaultManager->getInitialData([&loaded] { loaded = true; });
    ASSERT_TRUE(runUntil([&loaded] { return loaded; }));
    auto overlay = open();
    engine::runtime().advance(3000);
    auto first = std::dynamic_pointer_cast<MainView>(overlay->actualView());
    ASSERT_TRUE(first);
    // Starts the opening directly, without a tap and a collect request; with four full tiles the
    // locks are open.
    first->getTicket(1, {{"ticketNumber", "4711"}});
    // The steps of the opening up to the overlay's answer, 5500 ms in all. The old view's slide
    // starts after that and gets its own 1300 ms below.
    engine::runtime().advance(2000 + 600 + 1600 + 1300);
    EXPECT_NE(overlay->actualView(), first) << "a fresh main view";
    EXPECT_TRUE(std::dynamic_pointer_cast<MainView>(overlay->actualView()));
    EXPECT_TRUE(overlay->raffleButton()->hasLiveMarker());
    engine::runtime().advance(1300);
    EXPECT_TRUE(first->container()->isRemoved()) << "the old one went after its slide";
    uiManager->hideOverlay();
}

TEST_F(VaultOverlayTest, TheEndTimeIsWrittenOnceAndTheRaffleButtonTakesTheLiveMarker) {
    auto overlay = open();
    engine::runtime().advance(1000);
    auto block = find("bankvault.menu.endtime");
    ASSERT_TRUE(block);
    const auto before = texts(block);
    // Moves the end three days forward while the menu is up. After 61 s, more than a full minute,
    // the block must still show the texts it was built with.
    bankVaultManager->init({{"endsin", 4102444800 - 86400 * 3}});
    engine::runtime().advance(61000);
    EXPECT_EQ(texts(block), before);
    // The same call the main view makes when its ticket flies off.
    overlay->raffleAttention();
    EXPECT_TRUE(overlay->raffleButton()->hasLiveMarker());
    tap("bankvault.menu.raffle");
    engine::runtime().advance(400);
    EXPECT_FALSE(overlay->raffleButton()->hasLiveMarker()) << "a tap removes the marker";
    uiManager->hideOverlay();
}

TEST_F(VaultOverlayTest, TheHelpOpensOverTheSectionAndClosesWithItsButton) {
    auto overlay = open();
    // Stands for the raffle's live stream. A web view is hidden through its alpha while the help
    // is up and shown again when the help closes.
    auto stream = engine::platform::WebView::create(0, 0, 207, 116);
    bankVaultManager->registerWebView(stream);
    engine::runtime().advance(1500);
    tap("bankvault.info");
    EXPECT_EQ(stream->alpha(), 0) << "a live stream does not show through the help";
    auto help = find("bankvault.help");
    ASSERT_TRUE(help);
    engine::runtime().advance(1500);
    EXPECT_TRUE(shows(help, "Play any slot to collect steins."));
    // Beside a background narrower than the screen the vault's buttons stay
    // under the shade, which must keep their taps from them.
    auto shade = std::static_pointer_cast<engine::Group>(help)->children().front();
    // The first child is the shade. It must span the screen's full width and have touch listeners;
    // either one missing would let taps reach the vault's buttons at the sides.
    EXPECT_TRUE(shade->hasTouchListeners() && shade->width() == kit::_screenWidth());
    EXPECT_TRUE(screenshot("vault-help"));
    tap("bankvault.help.close");
    EXPECT_TRUE(help->isRemoved());
    EXPECT_EQ(stream->alpha(), 1);
    // Opened from the vault, the help is a layer inside that overlay, so closing it leaves the
    // overlay in place.
    EXPECT_EQ(uiManager->getCurrentOverlay(), overlay) << "the vault stays";
    uiManager->hideOverlay();
}

TEST_F(VaultOverlayTest, TheHelpOverlayClosesWholeWithItsHelp) {
    // Here the help is an overlay of its own, with no vault beneath it, and its close button has
    // to take the whole overlay away.
    uiManager->showOverlay(VaultHelpOverlay::kModule);
    auto overlay = std::dynamic_pointer_cast<VaultHelpOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(overlay);
    engine::runtime().advance(1000);
    tap("bankvault.help.close");
    engine::runtime().advance(1000);
    EXPECT_NE(uiManager->getCurrentOverlay(), overlay);
}

TEST_F(VaultOverlayTest, PlusWithoutSummaryOrPlusOpensTheOfferOverTheCurrentSection) {
    fakeStore();
    ASSERT_TRUE(loadPlus(0, false));
    auto overlay = open();
    engine::runtime().advance(1500);
    // Kept to compare by identity: the offer lies over the section, which is neither rebuilt now
    // nor after the purchase.
    const auto section = overlay->actualView();
    tap("bankvault.menu.plus");
    EXPECT_EQ(overlay->actualView(), section) << "the section stays";
    EXPECT_TRUE(overlay->mainButton()->isActive());
    EXPECT_FALSE(overlay->plusButton()->isActive());
    ASSERT_TRUE(find("bankvault.plusbuy"));
    // The store delivers the price after a while; the label waits for it.
    engine::runtime().advance(700);
    // A price of 0.00 € counts as not delivered yet, so it must not reach the label.
    EXPECT_FALSE(shows(find("bankvault.plusbuy.buy"), "0.00 €"));
    price = "4,99 €";
    // The offer asks for the price again on its own; the new one has to appear within 600 ms
    // without a tap or a reopening.
    engine::runtime().advance(600);
    EXPECT_TRUE(shows(find("bankvault.plusbuy.buy"), "4,99 €"));
    EXPECT_TRUE(screenshot("vault-plus-offer"));
    tap("bankvault.plusbuy.buy");
    tap("bankvault.plusbuy.buy");
    ASSERT_TRUE(pending);
    pending(std::nullopt);  // booked
    pending = nullptr;
    // A booked purchase reloads the record first and closes the offer after that, so its end is
    // waited for and not checked right away.
    ASSERT_TRUE(runUntil([] { return !find("bankvault.plusbuy"); })) << "gone after the reload";
    EXPECT_EQ(overlay->actualView(), section);
    uiManager->hideOverlay();
}

TEST_F(VaultOverlayTest, ThePlusSectionBuildsNoMoreCardsThanItsListHolds) {
    // Just at the limit, one above it and far above it: the number of cards stops at 11 whatever
    // the summary's length.
    const std::pair<int, std::size_t> cases[] = {{11, 11}, {12, 11}, {10000, 11}};
    for (const auto& [entries, cards] : cases) {
        SCOPED_TRACE(entries);
        ASSERT_TRUE(loadPlus(entries, false));
        auto overlay = open();
        engine::runtime().advance(1500);
        tap("bankvault.menu.plus");
        auto plus = std::dynamic_pointer_cast<PlusView>(overlay->actualView());
        ASSERT_TRUE(plus);
        // Cards stand 70 apart from x 40, so the eleventh is at 40 + 70 * 10 = 740 and ends at
        // 775, inside 800. A twelfth would end at 845.
        EXPECT_EQ(plus->plusCards().size(), cards);
        EXPECT_EQ(plus->basicCards().size(), cards);
        // The last card still lies inside the list's content.
        EXPECT_LE(plus->plusCards().back()->view()->x() + 35, 800);
        uiManager->hideOverlay();
        // Lets what the closed overlay left running finish before the next case opens another.
        engine::runtime().advance(2000);
    }
}

TEST_F(VaultOverlayTest, ThePlusSectionListsItsCardsAndActivatesThemAfterABookedPurchase) {
    fakeStore();
    price = "4,99 €";
    ASSERT_TRUE(loadPlus(5, false));
    auto overlay = open();
    engine::runtime().advance(1500);
    tap("bankvault.menu.plus");
    auto plus = std::dynamic_pointer_cast<PlusView>(overlay->actualView());
    ASSERT_TRUE(plus);
    EXPECT_TRUE(overlay->plusButton()->isActive());
    ASSERT_EQ(plus->plusCards().size(), 5u);
    ASSERT_EQ(plus->basicCards().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Five cards give x 40, 110, 180, 250 and 320. The Plus row lies at y 29 and the basic row
        // at 129, and the locks are on the Plus row.
        EXPECT_EQ(plus->plusCards()[i]->view()->x(), 40 + 70 * static_cast<double>(i));
        EXPECT_EQ(plus->plusCards()[i]->view()->y(), 29);
        EXPECT_EQ(plus->basicCards()[i]->view()->y(), 129);
        EXPECT_TRUE(plus->plusCards()[i]->lock()->isVisible());
        EXPECT_FALSE(plus->basicCards()[i]->lock()->isVisible());
    }
    engine::runtime().advance(1300);
    // Dragged to its end, the list shows its last card as far in from its
    // edge as the first card stands at the start, not cut by the clip.
    auto list = std::dynamic_pointer_cast<engine::widgets::ScrollView>(find("bankvault.plus.list"));
    ASSERT_TRUE(list);
    const double frameLeft = list->contentBounds().xMin, frameRight = frameLeft + list->width();
    // Measured at the start position, before scrolling, as the distance between the list's left
    // edge and the first card. The last card has to keep the same distance on the right, to within
    // 1.
    const double margin = plus->plusCards().front()->view()->contentBounds().xMin - frameLeft;
    // The content is moved by the frame's width minus its own, a negative x when the content is
    // wider, which brings its right end to the frame's right edge.
    list->scrollToPosition({.x = list->width() - list->scrollWidth(), .timeMs = 0});
    EXPECT_NEAR(frameRight - plus->plusCards().back()->view()->contentBounds().xMax, margin, 1);
    list->scrollToPosition({.x = 0, .timeMs = 0});
    EXPECT_TRUE(screenshot("vault-plus-section"));
    EXPECT_TRUE(plus->buyButtonTakesTaps());

    // A cancelled purchase leaves both as they are.
    tap("bankvault.plus.buy");
    ASSERT_TRUE(plus->buyView());
    tap("bankvault.plusbuy.buy");
    ASSERT_TRUE(pending);
    // A value in place of nullopt: the purchase ended without a booking, so the offer stays open
    // and the section's button still takes taps.
    pending(1);
    pending = nullptr;
    engine::runtime().advance(500);
    EXPECT_FALSE(plus->buyView()->container()->isRemoved());
    EXPECT_TRUE(plus->buyButtonTakesTaps());

    tap("bankvault.plusbuy.buy");
    ASSERT_TRUE(pending);
    // Set before the booking is reported, because that report triggers the reload. The new summary
    // has one entry, but the five cards already built stay and are the ones activated.
    server().setReply("scrapbook2/data", answer({{"tiles", {{"rewards", json::array()}, {"summary", json::array({tile(0, 1, 0)})}}},
                                                 {"hasPlus", true}, {"plusShopItem", {{"price", "499"}, {"slug", "p"}}}}));
    pending(std::nullopt);
    ASSERT_TRUE(runUntil([&plus] { return plus->buyView()->container()->isRemoved(); }));
    EXPECT_TRUE(bankVaultManager->isPlusActive());
    EXPECT_FALSE(plus->buyButtonTakesTaps());
    // 1000 + 1000 + 400 + 300 = 2700 ms. The second term is 200 ms for each of the five cards, so
    // it has to grow with the number of entries given to loadPlus.
    engine::runtime().advance(1000 + 2 * 100 * 5 + 400 + 300);
    for (const auto& card : plus->plusCards()) {
        EXPECT_TRUE(card->check()->isVisible());
        EXPECT_EQ(card->check()->alpha(), 1);
        EXPECT_EQ(card->lock()->alpha(), 0);
    }
    EXPECT_EQ(plus->buyButton()->alpha(), 0);
    EXPECT_TRUE(screenshot("vault-plus-activated"));
    uiManager->hideOverlay();
}

TEST_F(VaultOverlayTest, WithPlusActiveTheSectionHasNoBuyButtonAndChecksOnItsPlusCards) {
    fakeStore();
    // An empty summary with Plus active: hasPlus alone is enough to get the section, where the
    // same summary without it leads to the offer.
    ASSERT_TRUE(loadPlus(0, true));
    auto overlay = open();
    engine::runtime().advance(1500);
    overlay->showPlusView();
    auto plus = std::dynamic_pointer_cast<PlusView>(overlay->actualView());
    ASSERT_TRUE(plus) << "Plus active: the section, not the offer";
    EXPECT_EQ(plus->buyButton()->alpha(), 0);
    EXPECT_FALSE(plus->buyButtonTakesTaps());
    // The button is still there with alpha 0, so the tap is tried on it and must not open the
    // offer.
    tap("bankvault.plus.buy");
    EXPECT_FALSE(plus->buyView());
    uiManager->hideOverlay();
}

// The event help layer the live-event frame opens for the vault's help teaser.
TEST_F(VaultOverlayTest, TheEventHelpLayer) {
    struct Case {
        const char* name;
        json record;
        // Closes the layer right after opening, before the loop has run to bring in its pictures.
        bool closeEarly;
        bool shown;  // its background shown; else closed
    } cases[] = {
        {"no custom button", {{"slug", "bankvault-help"}, {"source", "bank-vault"}}, false, true},
        {"a button picture that fails", {{"slug", "bankvault-help"}, {"source", "bank-vault"}, {"custom_button", true}},
         false, false},
        {"closed before its pictures", {{"slug", "bankvault-help"}, {"source", "bank-vault"}}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int closes = 0;
        // Counts how often the layer reports its end. In all three cases the total must come to
        // one, whichever way the layer closes.
        teaserManager->openInfoTeaser(c.record, "bank-vault", [&closes] { ++closes; });
        ASSERT_EQ(uiManager->getCurrentOverlayName().value_or(""), VaultOverlay::kHelpTeaserModule);
        auto layer = std::dynamic_pointer_cast<HelpTeaserOverlay>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(layer);
        if (c.closeEarly) uiManager->hideOverlay();
        // Stops at whichever comes first, the background or the close, so the same loop serves the
        // cases that show the layer and those that do not.
        runUntil([&] { return closes > 0 || find("events/bankvault-help/infolayer/bg.png"); });
        // Time for a second close report to show itself, which the exact count after it would
        // catch.
        engine::runtime().advance(500);
        EXPECT_EQ(closes, c.shown ? 0 : 1);
        if (c.shown) {
            EXPECT_FALSE(layer->pictureButton());
            EXPECT_TRUE(layer->closeButton());
            EXPECT_TRUE(screenshot("vault-event-help"));
            uiManager->hideOverlay();
            // The shown layer reports its end when it is hidden, and not before.
            EXPECT_EQ(closes, 1);
        }
    }
}

}  // namespace
