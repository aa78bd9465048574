/*
 * Opens the cashier overlay, taps its cards, tile and top bar buttons, and checks which step is on
 * display, what the server was asked and what remains after closing. open() loads the shop data
 * through realVuzidiManager, shows the overlay and lets it slide in. The personal data step, the
 * history and the cash-out wizard take the place of the card strip, which fades out and comes back
 * after them. Animations move only while the runtime advances, so the tests advance past a slide
 * before they look at its result.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/native/TextField.h"
#include "engine/platform/native/TextInput.h"
#include "engine/platform/native/WebView.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/uiManager.h"
#include "src/view/shop/overlayReal.h"
#include "src/manager/layoutManager.h"
#include "src/view/shop/realWebView.h"
#include "src/view/transaction-history/components/transferList.h"
#include "src/view/transaction-history/transHistoryComponentView.h"
#include "src/view/transaction-iban/components/sendPersonalInfoView.h"
#include "src/view/transaction-iban/components/amountTextBarView.h"
#include "src/view/transaction-iban/components/sendTransActionView.h"
#include "src/view/transaction-iban/components/setTransActionAmountView.h"
#include "src/view/transaction-iban/components/transActionButtonView.h"
#include "src/view/transaction-iban/transActionComponentView.h"
#include "src/view/ui/mainbar-v2/components/WalletRealVuzidiComponentClass.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TextKit.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/ObjectCount.h"

using nlohmann::json;

namespace {

// One extra of the kind that gives a package its chips; the icon ends up as the url of the card's
// record.
json coins(double amount, const char* icon = "i") { return {{"type", "coins"}, {"amount", amount}, {"icon", icon}}; }

// The price is passed as JSON because packages carry it either as a number, 4.5, or as text,
// "19.99". The chips on a card come from the extras, not from the amount of 1.
json package(const char* id, json price, json extras) {
    return {{"id", id}, {"price", std::move(price)}, {"currency", "€"}, {"priceFormat", "{{price}} {{currency}}"},
            {"amount", 1}, {"extras", std::move(extras)}};
}

class CashierTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        dataManager->setDefaultBundleId("net.blumvale.vuzidi");
        dataManager->setSession({{"id", "sess-1"}});
        // The payment page runs in the engine's web view on Android.
        engine::runtime().device().platform = "android";
        // Both overlays have to be known to the manager before a test opens the cashier or a
        // payment is reported, since they are made by name.
        registerRealShopOverlay(uiManager->overlays());
        uiManager->overlays().add(RealVuzidiManager::kBookedRewards, [] { return std::make_shared<PlainOverlay>(); });
        server().setReply("shop/urlByShopItem", {{"status", 200}, {"url", server().url("/shop/payment-page.html")}});
    }
    // Takes the place of the booked-rewards overlay and only counts how often it is opened. The
    // manager makes the instances, so the count is static; it outlives a test, and a test that
    // reads it sets it to 0 first.
    struct PlainOverlay : Overlay {
        void init(const OverlayParams&) override { ++opened; }
        void destroy() override {}
        static inline int opened = 0;
    };
    // Loads the shop data (packages and personal data) and opens the cashier.
    std::shared_ptr<RealShopOverlay> open(json packages, json userData) {
        server().setReply("shop/initRealData", {{"status", 200}, {"coins", std::move(packages)},
                                                {"userData", std::move(userData)}});
        bool loaded = false;
        // The load has to end before the cashier is shown, so that its cards and bottom bar start
        // from this data. The checks are EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        realVuzidiManager->getShopData([&loaded] { loaded = true; });
        EXPECT_TRUE(runUntil([&loaded] { return loaded; }));
        realVuzidiManager->showRealShop();
        auto cashier = std::dynamic_pointer_cast<RealShopOverlay>(uiManager->overlays().get(RealShopOverlay::kName));
        EXPECT_TRUE(cashier && cashier->view());
        // Lets the opening slide end, with 50 ms to spare, so that later taps meet the parts at
        // rest.
        engine::runtime().advance(RealShopOverlay::kSlideMs + 50);
        return cashier;
    }
    // A real address in the user data makes a tap on a card ask for a payment URL instead of
    // opening the personal data step.
    std::shared_ptr<RealShopOverlay> openWithEmail() {
        return open(json::array({package("p1", 4.5, json::array({coins(50000)}))}),
                    {{"forename", "Ann"}, {"email", "ann@example.org"}, {"birthday", "1-2-1990"}});
    }
    // The coinFactor of 100 also serves as a mark: the test of the late answer waits for it to see
    // that the manager has handled the reply.
    static json exchangeData() {
        return {{"status", 200},
                {"user", {{"wallet", {{"chips", 500000}, {"real", 20000}}}}},
                {"config", {{"cashout", {{"minTransactionFee", 1}, {"percentageTransactionFee", 1}, {"divisor", 100},
                                         {"currencyFactor", 1}, {"coinFactor", 100}}}}}};
    }
    // Taps the cash-out tile and lets its pop end.
    static void tapCashOut() {
        tap("realshop.cashout");
        engine::runtime().advance(RealShopOverlay::kTilePopMs + 20);
    }
    // The wizard is forgotten before the strip has faded in, so both are waited for. The result is
    // false if that does not happen in time.
    static bool stripBack(const RealShopOverlay& cashier) {
        return runUntil([&cashier] { return !cashier.wizard() && cashier.strip()->alpha() > 0.99; });
    }
    // The strip leaves cards far from its frame unmade, as null entries, so this works only for a
    // card near the frame.
    static void tapCard(const RealShopOverlay& cashier, std::size_t index) {
        auto card = cashier.cards().at(index);
        engine::input::tap(*card->child(0));
    }
};

// Packages without coins, or with 0 of them, get no card. The cards run from the smallest to the
// largest, but the position remains the one-based place in the received list: "small" is the
// fourth package, so it comes first and still has position 4 and the picture shop_4_package.
TEST_F(CashierTest, TheCardsComeFromThePackagesWithCoins) {
    const json packages = json::array({
        package("big", "19.99", json::array({coins(900000, "a"), {{"type", "loyalty"}, {"amount", 5}}, coins(1000000, "b")})),
        package("none", 2, json::array({{{"type", "loyalty"}, {"amount", 5}}})),
        package("zero", 3, json::array({coins(0)})),
        package("small", 4.5, json::array({coins(50000)})),
        package("mid", "9.99", json::array({coins(400000)})),
    });
    const auto cards = RealShopOverlay::cardsOf(packages);
    ASSERT_EQ(cards.size(), 3u);
    const struct {
        const char* id;
        int position;
        double chips;
        const char* price;
        const char* picture;
    } expected[] = {{"small", 4, 50000, "4.50 €", "shop_4_package"},
                    {"mid", 5, 400000, "9.99 €", "shop_5_package"},
                    {"big", 1, 1000000, "19.99 €", "shop_1_package"}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(cards[i].record.id, expected[i].id);
        EXPECT_EQ(cards[i].position, expected[i].position);
        EXPECT_EQ(cards[i].record.chipAmount, expected[i].chips);
        EXPECT_EQ(RealShopCard::priceText(cards[i].record), expected[i].price);
        EXPECT_EQ(cards[i].record.image, expected[i].picture);
    }
    // "big" has 900000 coins with icon "a" and then 1000000 with "b"; the later extra sets both
    // the chips and the url.
    EXPECT_EQ(cards[2].record.url, "b") << "the last coins extra counts";
    EXPECT_TRUE(RealShopOverlay::cardsOf(json::array({package("none", 1, json::array())})).empty());
    // Nulls fall back to defaults, the id to "-1" and the price to 0.00 €, and chips given as text
    // are read as a number.
    const auto defaults = RealShopCard::createDataVo(nullptr, nullptr, nullptr, "50000", nullptr, nullptr, nullptr);
    EXPECT_EQ(defaults.id, "-1");
    EXPECT_EQ(RealShopCard::priceText(defaults), "0.00 €");
    EXPECT_EQ(defaults.chipAmount, 50000);

    auto cashier = open(packages, {{"email", ""}});
    ASSERT_EQ(cashier->cards().size(), 3u);
    // The name carries the position in the received list, not the index in the strip, which is 0
    // here.
    EXPECT_EQ(cashier->cards()[0]->name(), "realshop.card.4");
    EXPECT_TRUE(shows(cashier->cards()[0], "50000"));
    EXPECT_TRUE(shows(cashier->cards()[0], "4.50 €"));
    EXPECT_TRUE(find("realshop.cashout"));
    EXPECT_TRUE(screenshot("cashier"));
}

// Ten thousand packages: the strip makes the cards near its frame only,
// however far it scrolls, and its end shows the largest.
TEST_F(CashierTest, TenThousandPackagesMakeOnlyTheCardsNearTheFrame) {
    json packages = json::array();
    // Price and coins grow together with k, so the order is clear and the last card shows 1000 *
    // 10000 = 10000000.
    for (int k = 1; k <= 10000; ++k) packages.push_back(package("p", k, json::array({coins(1000.0 * k)})));
    auto cashier = open(packages, {{"email", ""}});
    const auto& cards = cashier->cards();
    ASSERT_EQ(cards.size(), 10000u);
    // The list has an entry for every package, and the entries of cards that are not made are
    // null, so size() says nothing about how many exist.
    const auto made = [&cards] { return std::count_if(cards.begin(), cards.end(), [](const auto& c) { return c != nullptr; }); };
    ASSERT_TRUE(cards.front());
    // The objects of one card are the measure for the limits below, so they still hold when a card
    // gains or loses parts.
    const std::size_t perCard = objectcount::under(*cards.front());
    const auto strip = cashier->cardStrip();
    EXPECT_LT(made(), 30);
    EXPECT_LT(objectcount::under(*strip), 30 * perCard);
    // Scroll positions are negative towards the end: a frame of 1000 with a content of 50000 would
    // end at -49000. With a time of 0 it jumps there, and the next frame makes the cards.
    strip->scrollToPosition({.x = strip->width() - strip->scrollWidth(), .timeMs = 0});
    engine::runtime().advance(20);
    // The first card has been released again; without this, scrolling through the strip would pile
    // up cards.
    EXPECT_FALSE(cards.front());
    ASSERT_TRUE(cards.back());
    EXPECT_LT(made(), 30);
    EXPECT_LT(objectcount::under(*strip), 30 * perCard);
    EXPECT_TRUE(shows(cards.back(), "10000000"));
    const auto frame = strip->contentBounds(), last = cards.back()->contentBounds();
    // The tolerance of half a unit absorbs rounding in the positions.
    EXPECT_LE(last.xMax, frame.xMax + 0.5) << "the last card scrolls fully into view";
    EXPECT_GE(last.xMin, frame.xMin - 0.5);
}

// The address ending in guest.invalid is treated like a missing one, so the bottom bar asks for
// details and no card leads to a payment.
TEST_F(CashierTest, WithoutAnEmailEveryCardOpensThePersonalDataStep) {
    auto cashier = open(json::array({package("a", 1, json::array({coins(10)})), package("b", 2, json::array({coins(20)}))}),
                        {{"forename", ""}, {"email", "guest-1@guest.invalid"}});
    EXPECT_TRUE(shows(cashier->bottomBar(), "Please add your personal details."));
    for (std::size_t i = 0; i < 2; ++i) {
        tapCard(*cashier, i);
        ASSERT_TRUE(cashier->personalStep()) << i;
        // Each card starts from the plain strip again, so the second tap is not answered by the
        // step the first one opened.
        cashier->back();
        EXPECT_FALSE(cashier->personalStep());
    }
    // A second is enough for a wrongly sent URL request to reach the server and be counted.
    engine::runtime().advance(1000);
    EXPECT_TRUE(server().requests("/shop/urlByShopItem").empty());
}

TEST_F(CashierTest, AUrlOpensOnePaymentPageAndItsMessageReachesTheManagerOnce) {
    // The counter is shared by all tests in the process, so it may already be above 0.
    PlainOverlay::opened = 0;
    auto cashier = openWithEmail();
    EXPECT_TRUE(shows(cashier->bottomBar(), "Your e-mail: ann@example.org"));
    // Both taps ask for a URL, since no page is open yet at the second one. Only the first answer
    // opens a page.
    tapCard(*cashier, 0);
    tapCard(*cashier, 0);
    ASSERT_TRUE(runUntil([] { return server().requests("/shop/urlByShopItem").size() == 2; }));
    engine::runtime().advance(100);
    EXPECT_EQ(bodies("shop/urlByShopItem")[0]["shopItemSlug"], "p1");
    ASSERT_TRUE(cashier->webView());
    EXPECT_EQ(engine::platform::webViews().all().size(), 1u) << "a second URL while the page is open is ignored";
    const auto& layer = *cashier->webView()->container();
    // Children with a higher index are drawn later, so the page has to have a lower index than the
    // group that holds the top bar.
    EXPECT_LT(cashier->slider()->indexOf(layer), cashier->slider()->indexOf(*find("realshop/topbar")->parent()))
        << "the top bar with its back and history buttons stays in front of the page";
    auto view = cashier->webView()->webView();
    ASSERT_TRUE(view);
    engine::runtime().advance(2000);
    // The message does two things: it reports the payment, which opens the booked-rewards overlay,
    // and it closes the page.
    view->pagePostsMessage(R"({"transactionId":"test-payment-1"})");
    EXPECT_EQ(PlainOverlay::opened, 1);
    engine::runtime().advance(RealWebView::kSlideMs + 50);
    EXPECT_FALSE(cashier->webView()) << "ON_CLOSE forgot the page";
    cashier->onWebViewMessage(RealWebView::ON_WEB_VIEW_MESSAGE, R"({"transactionId":"test-payment-2"})");
    EXPECT_EQ(PlainOverlay::opened, 1) << "a report without a page is ignored";
}

// The first address has the same path as the payment page that other tests open, so the path alone
// does not let a URL through.
TEST_F(CashierTest, AnAddressOffTheShopPageHostsOpensNothing) {
    auto cashier = openWithEmail();
    for (const std::string url : {std::string("http://127.0.0.1/shop/payment-page.html"),
                                  std::string("https://elsewhere.example/pay?token=secret")}) {
        cashier->createWebView(url);
        EXPECT_FALSE(cashier->webView()) << url;
    }
    // A refused address may carry a token in its query, so it must not be written to the log in
    // full.
    for (const auto& line : logLines) EXPECT_EQ(line.find("token=secret"), std::string::npos) << line;
}

TEST_F(CashierTest, TheBackButtonUndoesOneStepAtATime) {
    auto cashier = openWithEmail();
    // The open cashier holds back offers with a block under its own reason; closing has to remove
    // exactly this one.
    EXPECT_EQ(offerManager->hardBlocks.count(RealShopOverlay::kOfferReason), 1u);
    cashier->openEditPersonalData();
    ASSERT_TRUE(cashier->personalStep());
    tap("realshop.back");
    EXPECT_FALSE(cashier->personalStep());
    cashier->createWebView(server().url("/shop/payment-page.html"));
    ASSERT_TRUE(cashier->webView());
    tap("realshop.back");
    EXPECT_FALSE(cashier->webView());
    // The cashier forgets the page at once, while the native view and its layer stay until the
    // slide has ended.
    engine::runtime().advance(RealWebView::kSlideMs + 50);
    EXPECT_TRUE(engine::platform::webViews().all().empty());
    EXPECT_FALSE(find("realWebView")) << "the closed page took its layer with it";
    tap("realshop.back");
    // Stops 20 ms before the end of the slide; the 60 ms after that bring the total to 40 ms past
    // it.
    engine::runtime().advance(RealShopOverlay::kCloseMs - 20);
    EXPECT_TRUE(cashier->view()) << "the content slides out first";
    engine::runtime().advance(60);  // the slide starts with the next frame
    EXPECT_FALSE(cashier->view());
    EXPECT_EQ(offerManager->hardBlocks.count(RealShopOverlay::kOfferReason), 0u) << "the offer block is lifted";
}

TEST_F(CashierTest, TheTopBarsWalletFollowsTheBalanceUntilTheCashierCloses) {
    // Set before opening, so the first text shows that the wallet reads the balance when it is
    // made and not only on a change.
    dataManager->setRealWallet(4200);
    auto cashier = openWithEmail();
    ASSERT_TRUE(cashier->wallet());
    // Held here so that the text can still be read after the cashier has given up its wallet.
    const auto amount = cashier->wallet()->amountText();
    EXPECT_EQ(amount->text(), "4,200");
    dataManager->setRealWallet(12500);
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(amount->text(), "12,500");
    uiManager->hideOverlay();
    EXPECT_FALSE(cashier->wallet());
    dataManager->setRealWallet(7);
    // The same announcement changed the text while the cashier was open, so an unchanged text now
    // means that the listener is gone.
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(amount->text(), "12,500") << "the closed cashier's wallet hears nothing more";
}

TEST_F(CashierTest, TheHistoryButtonClosesTheStepAndTogglesTheHistoryAndBackHidesIt) {
    server().setReply("real-money/getWithdraws",
                      {{"status", 200}, {"transactions", json::array({{{"id", 7}, {"amount", 49}, {"timestamp", 5},
                                                                       {"status", "pending"}}})}});
    auto cashier = openWithEmail();
    cashier->openEditPersonalData();
    ASSERT_TRUE(cashier->personalStep());
    // One tap does both: it closes the open step and then shows the history.
    tap("realshop.history");
    EXPECT_FALSE(cashier->personalStep()) << "the step goes first";
    ASSERT_TRUE(cashier->history());
    ASSERT_TRUE(runUntil([&cashier] { return cashier->history()->list()->shownRows().size() == 1; }));
    engine::runtime().advance(RealShopOverlay::kSlideMs + 50);
    EXPECT_LT(cashier->strip()->alpha(), 0.01);
    EXPECT_TRUE(shows(cashier->history()->getView(), "Pending"));
    EXPECT_TRUE(screenshot("cashier-history"));
    // The list ends on the screen, so its last row can be scrolled to.
    const auto list = cashier->history()->list()->scroll()->contentBounds();
    EXPECT_LE(list.yMax, layoutManager->getHeight());
    EXPECT_GE(list.yMin, find("realshop/topbar")->contentBounds().yMax);

    tap("realshop.history");
    EXPECT_FALSE(cashier->history()) << "a second tap hides it";
    // The new history opens while the old one is still sliding out. Both listen under the same
    // name, so the old one must not remove that listener when its slide ends.
    tap("realshop.history");
    ASSERT_TRUE(cashier->history());
    engine::runtime().advance(RealShopOverlay::kSlideMs + 50);
    EXPECT_TRUE(realVuzidiManager->hasSignalListener(transHistoryComponentView::Component::kListener))
        << "the history that slid out leaves the new one's listener";
    tap("realshop.back");
    EXPECT_FALSE(cashier->history());
    engine::runtime().advance(RealShopOverlay::kSlideMs + 50);
    EXPECT_NEAR(cashier->strip()->alpha(), 1, 0.01);
    EXPECT_TRUE(cashier->view()) << "back hid the history only";
    // With no successor the listener does go, so a closed history hears no more signals.
    EXPECT_FALSE(realVuzidiManager->hasSignalListener(transHistoryComponentView::Component::kListener));
    uiManager->hideOverlay();
}

TEST_F(CashierTest, TheStepSentGoesAndTheStripComesBack) {
    server().setReply("real-money/setExchangeData",
                      {{"status", 200}, {"user", {{"forename", "Cleo"}, {"surname", "Dorn"}, {"email", "cleo@example.org"},
                                                  {"birthday", "1-2-1990"}}}});
    auto cashier = open(json::array({package("a", 1, json::array({coins(10)}))}), {{"email", ""}});
    tap("realshop.editdata");
    auto step = cashier->personalStep();
    ASSERT_TRUE(step);
    engine::runtime().advance(600);
    EXPECT_LT(cashier->strip()->alpha(), 0.01) << "the strip made room";
    // All six bars have to be filled before the form sends. "12" will do for everything but the
    // e-mail, the one bar whose content is tested.
    for (auto field : {sendPersonalInfoView::Form::Forename, sendPersonalInfoView::Form::Surname,
                       sendPersonalInfoView::Form::Email, sendPersonalInfoView::Form::Day,
                       sendPersonalInfoView::Form::Month, sendPersonalInfoView::Form::Year}) {
        step->bar(field)->setInputText(json(field == sendPersonalInfoView::Form::Email ? "cleo@example.org" : "12"));
    }
    EXPECT_TRUE(screenshot("cashier-personal-data"));
    step->send();
    // The cashier drops the step when the answer arrives, but its view is still sliding out. The
    // pointer taken above keeps the step alive to check the end of that slide.
    ASSERT_TRUE(runUntil([&cashier] { return !cashier->personalStep(); }));
    engine::runtime().advance(700);
    EXPECT_FALSE(step->getView()) << "slid out and gone";
    EXPECT_NEAR(cashier->strip()->alpha(), 1, 0.01);
    EXPECT_TRUE(shows(cashier->bottomBar(), "Your e-mail: cleo@example.org"));
}

// The data is sent through the manager with no step open, so the bottom bar can only learn of it
// from the signal. The cashier is opened without any packages, which has to work too.
TEST_F(CashierTest, EverySignalRedrawsTheBottomBar) {
    server().setReply("real-money/setExchangeData",
                      {{"status", 200}, {"user", {{"forename", "Cleo"}, {"email", "cleo@example.org"},
                                                  {"birthday", "1-2-1990"}}}});
    auto cashier = open(json::array(), {{"email", ""}});
    EXPECT_TRUE(shows(cashier->bottomBar(), "Please add your personal details."));
    bool done = false;
    realVuzidiManager->sendPersonalData({{"forename", "Cleo"}, {"surname", "Dorn"}, {"email", "cleo@example.org"},
                                         {"birthday", "1-2-1990"}},
                                        [&done](bool, int) { done = true; });
    ASSERT_TRUE(runUntil([&done] { return done; }));
    EXPECT_TRUE(shows(cashier->bottomBar(), "Your e-mail: cleo@example.org"));
    uiManager->hideOverlay();
}

TEST_F(CashierTest, TheCashOutTileAsksOnceAndOpensTheWizardBelowTheCentre) {
    // The delay keeps the first request open for a while, so that the second tap falls into the
    // time when the tile must not ask again.
    server().setReply("real-money/getExchangeData", {{"@replies", {{{"delayMs", 100}, {"body", exchangeData()}}}}});
    auto cashier = openWithEmail();
    engine::runtime().advance(5100);  // past the opening's scene-change block
    ASSERT_FALSE(uiManager->isSceneChangeForbidden());
    // An entry in the history means that the player is not in the lobby; the tile has to take it
    // back before it goes on.
    uiManager->addToHistory("src.view.scenes.other");
    // This tap does not wait for the tile's pop to end, so the next one follows at once.
    tap("realshop.cashout");
    tapCashOut();
    EXPECT_TRUE(uiManager->history().empty()) << "outside the lobby the scene first goes one step back";
    ASSERT_TRUE(runUntil([&cashier] { return cashier->wizard() != nullptr; }));
    engine::runtime().advance(1000);
    EXPECT_EQ(server().requests("/real-money/getExchangeData").size(), 1u) << "two quick taps, one request";
    EXPECT_NEAR(cashier->wizard()->getView()->y(), 15, 0.01);
    EXPECT_LT(cashier->strip()->alpha(), 0.01);
    EXPECT_TRUE(cashier->wizard()->amountStep());
    EXPECT_TRUE(screenshot("cashier-cash-out"));

    cashier->wizard()->onClose();
    EXPECT_FALSE(cashier->wizard());
    EXPECT_TRUE(stripBack(*cashier));
    // The bars need their own time to return before the tile can be tapped again.
    engine::runtime().advance(RealShopOverlay::kBarMs);
    tapCashOut();
    ASSERT_TRUE(runUntil([&cashier] { return cashier->wizard() != nullptr; })) << "the tile works again";
    // Closes the cashier while the second wizard is still open, to see that no part of it is left
    // on the stage.
    uiManager->hideOverlay();
    EXPECT_FALSE(find("cashout")) << "the cashier took the wizard with it";
}

// A failed load has to release the tile as well as bring the strip back. The number of requests
// grows by one per tap, so the second round shows that the tile is not left blocked.
TEST_F(CashierTest, AFailedExchangeLoadBringsTheStripBackAndATapAsksAgain) {
    server().setReply("real-money/getExchangeData", {{"status", 400}, {"errors", json::array({{{"code", 1004}}})}});
    auto cashier = openWithEmail();
    for (std::size_t i = 1; i <= 2; ++i) {
        tapCashOut();
        ASSERT_TRUE(runUntil([i] { return server().requests("/real-money/getExchangeData").size() == i; }))
            << server().requests("/real-money/getExchangeData").size();
        EXPECT_TRUE(stripBack(*cashier)) << i;
    }
    EXPECT_FALSE(cashier->wizard());
}

TEST_F(CashierTest, AnExchangeAnswerAfterTheCashierClosedOpensNothing) {
    server().setReply("real-money/getExchangeData", {{"@replies", {{{"delayMs", 300}, {"body", exchangeData()}}}}});
    auto cashier = openWithEmail();
    // If the factor were already 100, the wait below would end before the answer had arrived.
    ASSERT_NE(realVuzidiManager->getCoinFactor(), 100);
    tapCashOut();
    // The request has to be on its way before the cashier closes; the delay of 300 ms leaves the
    // time in between.
    ASSERT_TRUE(runUntil([] { return server().requests("/real-money/getExchangeData").size() == 1; }));
    uiManager->hideOverlay();
    ASSERT_TRUE(runUntil([] { return realVuzidiManager->getCoinFactor() == 100; })) << "the answer was handled";
    // The manager still takes in the configuration after the closing. The extra second would show
    // a wizard opened late by that answer.
    engine::runtime().advance(1000);
    EXPECT_FALSE(cashier->wizard());
    EXPECT_FALSE(find("cashout"));
    EXPECT_FALSE(cashier->view());
}

// With no payout under way the history button ends the wizard at once. The back button goes one
// step at a time instead: from the bank step to the amount, and from there out of the wizard.
TEST_F(CashierTest, TheHistoryButtonEndsTheWizardAndBackGoesThroughTheWizardsSteps) {
    server().setReply("real-money/getExchangeData", exchangeData());
    auto cashier = openWithEmail();
    tapCashOut();
    ASSERT_TRUE(runUntil([&cashier] { return cashier->wizard() != nullptr; }));
    tap("realshop.history");
    EXPECT_FALSE(cashier->wizard());
    EXPECT_FALSE(find("cashout"));
    ASSERT_TRUE(cashier->history());
    engine::runtime().advance(RealShopOverlay::kSlideMs + 50);
    tap("realshop.history");
    EXPECT_TRUE(stripBack(*cashier)) << "hiding the history brings the strip back";

    tapCashOut();
    ASSERT_TRUE(runUntil([&cashier] { return cashier->wizard() != nullptr; }));
    engine::runtime().advance(1000);
    // The way to the bank step leads over a filled amount and its continue button.
    auto amount = cashier->wizard()->amountStep();
    amount->amountBar()->setInputText(json("250"));
    engine::input::tap(*amount->continueButton()->getView());
    engine::runtime().advance(1000);
    ASSERT_TRUE(cashier->wizard()->bankStep());
    tap("realshop.back");
    EXPECT_TRUE(cashier->wizard()->amountStep()) << "the wizard's own step back";
    // Lets the change of steps end before the next tap on the back button.
    engine::runtime().advance(600);
    tap("realshop.back");
    EXPECT_TRUE(stripBack(*cashier)) << "back at the amount ended the wizard";
    EXPECT_TRUE(cashier->view()) << "the cashier stays";
}

TEST_F(CashierTest, TheHistoryButtonWaitsForTheAnswerOfAPayoutUnderWay) {
    // A booked payout and a gateway time-out: either way the wizard that
    // sent it stays until its answer shows, then the history opens.
    const struct {
        const char* name;
        json step;
        // Null where no particular text is looked for and the result step itself is enough.
        const char* shown;
    } cases[] = {{"booked", {{"delayMs", 1500}, {"body", {{"status", 200}, {"user", {{"wallet", {{"real", 0}}}}}}}},
                  nullptr},
                 {"504", {{"delayMs", 1500}, {"http", 504}, {"empty", true}},
                  "We do not know yet whether your payout was booked. Please look at your transaction history before "
                  "you pay out again."}};
    server().setReply("real-money/getExchangeData", exchangeData());
    server().setReply("real-money/getWithdraws", {{"status", 200}, {"transactions", json::array()}});
    auto cashier = openWithEmail();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server().setReply("real-money/exchange", {{"@replies", {c.step}}});
        // The requests are counted per case; without this the second case would find the first
        // one's payout and tap too early.
        server().clearRequests();
        tapCashOut();
        ASSERT_TRUE(runUntil([&cashier] { return cashier->wizard() != nullptr; }));
        engine::runtime().advance(1000);
        auto amount = cashier->wizard()->amountStep();
        amount->amountBar()->setInputText(json("250"));
        engine::input::tap(*amount->continueButton()->getView());
        engine::runtime().advance(1000);
        auto bank = cashier->wizard()->bankStep();
        ASSERT_TRUE(bank);
        for (const auto& [bar, text] : {std::pair{sendTransActionView::Step::Holder, "Ann Berg"},
                                        std::pair{sendTransActionView::Step::Iban, "DE02120300000000202051"}}) {
            auto field = bank->bar(bar)->field()->field();
            engine::platform::textInput().setFocus(field);
            engine::platform::typeInto(field, text);
            // A bar takes over its text when the field loses the focus, so this has to come before
            // the payout button is tapped.
            engine::platform::textInput().setFocus(nullptr);
        }
        engine::input::tap(*bank->payoutButton()->getView());
        // From here the payout is with the server, and the 1500 ms delay keeps its answer back
        // while the two buttons are tried.
        ASSERT_TRUE(runUntil([] { return !server().requests("/real-money/exchange").empty(); }));

        // Neither button may take the wizard away now, or the player would not learn whether the
        // payout was booked.
        tap("realshop.history");
        tap("realshop.back");
        engine::runtime().advance(RealShopOverlay::kSlideMs + 50);
        EXPECT_TRUE(cashier->wizard()) << "the payout's wizard holds";
        EXPECT_FALSE(cashier->history());
        ASSERT_TRUE(runUntil([&cashier] { return cashier->wizard() && cashier->wizard()->resultStep(); }));
        if (c.shown) EXPECT_TRUE(shows(cashier->wizard()->resultStep()->getView(), c.shown));
        EXPECT_TRUE(screenshot(std::string("cashier-payout-answered-") + c.name));
        // Still one request, also after the 504: a payout with an unknown outcome is not sent a
        // second time on its own.
        EXPECT_EQ(server().requests("/real-money/exchange").size(), 1u);

        // The same tap that was held back before now works, because the result is on display.
        tap("realshop.history");
        EXPECT_TRUE(cashier->history()) << "answered, the history opens";
        EXPECT_FALSE(cashier->wizard());
        engine::runtime().advance(RealShopOverlay::kSlideMs + 50);
        // Hides the history again, so the next case starts from the plain strip.
        tap("realshop.history");
        ASSERT_TRUE(stripBack(*cashier));
    }
}

}  // namespace
