// The chips shop screen, its coupon panel and its out-of-store payment page
// against the loopback test server.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/widgets/ScrollView.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/WebView.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/shop/component/ShopCard.h"
#include "src/view/shop/coupon.h"
#include "src/view/shop/overlay.h"
#include "src/view/shop/paymentMultiCountdown.h"
#include "src/view/shop/realWebView.h"
#include "src/view/shop/shopInfoBubble.h"
#include "src/view/ui/generic_message.h"
#include "src/view/ui/mainbar-v2/components/JokerWalletComponentClass.h"
#include "src/view/ui/mainbar-v2/components/WalletComponentClass.h"
#include "src/view/shop/component/productList.h"
#include "tests/src/shop/CardsTest.h"
#include "tests/support/ObjectCount.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
using kit::S_;

namespace {

class ShopOverlayTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        registerShopOverlay(uiManager->overlays());
        // The payment pages of the alternative shop run on Android, in the
        // engine's web view.
        engine::runtime().device().platform = "android";
    }
    // The replies set by a test are taken back before the base class tears down, so they do not
    // carry over to the next one.
    void TearDown() override {
        server().clearReply("shop/initData");
        server().clearReply("payment/redeemCoupon");
        CardsTest::TearDown();
    }
    // Opens the shop over the server's shop data (or `reply` instead).
    std::shared_ptr<ShopOverlay> openShop(const json& reply = nullptr) {
        if (!reply.is_null()) server().setReply("shop/initData", reply);
        shopManager->openOverlay(json::object());
        // Opening is asynchronous, as the shop data is fetched first; the overlay exists once its
        // name is the current one.
        runUntil([] { return uiManager->getCurrentOverlayName() == std::string(ShopOverlay::kModule); });
        // The cast yields null when another overlay, or none, is current. Callers therefore assert
        // the result before using it.
        return std::dynamic_pointer_cast<ShopOverlay>(uiManager->getCurrentOverlay());
    }
    // Puts the row into words: a separator becomes "|" plus its section, and a card with an empty
    // type becomes "extra". Every slot is dereferenced, so this suits short rows; in a long row
    // the slots of cards that are not built are null.
    static std::vector<std::string> kinds(const ShopOverlay& shop) {
        std::vector<std::string> out;
        for (const auto& card : shop.cards()) {
            const std::string kind = card->getCardType();
            out.push_back(kind == "seperator" ? "|" + card->sectionType() : kind.empty() ? "extra" : kind);
        }
        return out;
    }
};

// Package 2 becomes slug "chips-2" with 2000 chips. The internal flag is written only when it is
// true, so ordinary packages lack the key.
json chips(int id, bool internal = false) {
    json c = {{"id", id}, {"itemSlug", "chips-" + std::to_string(id)}, {"usdPrice", "499"}, {"amount", 1000 * id}};
    if (internal) c["internal"] = true;
    return c;
}

TEST_F(ShopOverlayTest, TheCardRowFollowsTheShopsList) {
    struct Case {
        const char* name;
        json reply;
        std::vector<std::string> row;
    };
    const json joker = {{"id", 201}, {"itemSlug", "joker-pack"}, {"type", "jackpotJoker"}, {"usdPrice", "199"}, {"amount", 5}};
    const json booster = {{"id", 202}, {"itemSlug", "xp"}, {"type", "booster"}, {"usdPrice", "399"}, {"amount", 1}};
    // No configuration makes jokers visible here, so the joker leaves no trace and the booster is
    // the single "extra". An internal package cuts off what follows it, including chips(3) and the
    // booster from the other list. With no chips the separator goes as well; the free card is
    // there in all three rows.
    const std::vector<Case> cases = {
        {"chips and extras, jokers hidden",
         {{"status", 200}, {"chips", {chips(1), chips(2)}}, {"others", {joker, booster}}},
         {"|chips", "chips", "chips", "extra", "free"}},
        {"an internal package ends the row",
         {{"status", 200}, {"chips", {chips(1), chips(2, true), chips(3)}}, {"others", {booster}}},
         {"|chips", "chips", "free"}},
        {"nothing to sell", {{"status", 200}, {"chips", json::array()}}, {"free"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shop = openShop(c.reply);
        ASSERT_TRUE(shop);
        EXPECT_EQ(kinds(*shop), c.row);
        uiManager->hideOverlay();
        // The test still holds the overlay, so the empty row shows that closing itself clears the
        // cards and does not wait for the last reference to go.
        EXPECT_TRUE(shop->cards().empty()) << "closing destroys the cards";
    }
}

// Thousands of chips packages: the row builds the cards near its frame
// only, however far it scrolls, and its end shows the free card.
TEST_F(ShopOverlayTest, FiveThousandPackagesBuildOnlyTheCardsNearTheFrame) {
    json many = json::array();
    for (int id = 1; id <= 5000; ++id) many.push_back(chips(id));
    auto shop = openShop({{"status", 200}, {"chips", many}});
    ASSERT_TRUE(shop);
    const auto& cards = shop->cards();
    ASSERT_EQ(cards.size(), 5002u) << "the separator, the packages and the free card";
    // The row keeps a slot for every entry and leaves it null while the card is not built, so
    // counting non-null slots gives the number of live cards.
    const auto made = [&cards] { return std::count_if(cards.begin(), cards.end(), [](const auto& c) { return c != nullptr; }); };
    ASSERT_TRUE(cards[1]);
    // Slot 0 is the separator, so slot 1 is the first package. Its object count serves as the unit
    // for the limit below: the whole list may hold fewer objects than forty such cards, which also
    // catches leftovers outside the slots.
    const std::size_t perCard = objectcount::under(*cards[1]->view());
    const auto list = productList->list();
    EXPECT_LT(made(), 40);
    EXPECT_LT(objectcount::under(*list), 40 * perCard);

    // The content is wider than the frame, so width minus scrollWidth is negative and moves the
    // row to its far end; a time of 0 jumps there without animation.
    list->scrollToPosition({.x = list->width() - list->scrollWidth(), .timeMs = 0});
    // Gives the list time to drop the cards that left and build the new ones.
    engine::runtime().advance(20);
    EXPECT_FALSE(cards[1]) << "a card that left is gone";
    EXPECT_LT(made(), 40);
    EXPECT_LT(objectcount::under(*list), 40 * perCard);
    ASSERT_TRUE(cards.back());
    EXPECT_EQ(cards.back()->getCardType(), "free");
    // Both bounds are compared in the same coordinates. Half a unit of tolerance absorbs rounding.
    const auto frame = list->contentBounds(), last = cards.back()->view()->contentBounds();
    EXPECT_LE(last.xMax, frame.xMax + 0.5) << "the last card scrolls fully into view";
    EXPECT_GE(last.xMin, frame.xMin - 0.5);
    uiManager->hideOverlay();
    EXPECT_TRUE(shop->cards().empty());
}

TEST_F(ShopOverlayTest, BackClosesThePaymentPageFirstThenTheShop) {
    auto shop = openShop();
    ASSERT_TRUE(shop);
    shop->openWebViewShop({{"url", server().url("/shop/payment-page.html")}});
    ASSERT_TRUE(shop->webView());
    // The second call arrives while the first page is open and must not create another web view.
    shop->openWebViewShop({{"url", server().url("/shop/payment-page.html")}});
    EXPECT_EQ(engine::platform::webViews().all().size(), 1u) << "one payment page at a time";
    tap("shop.back");
    // The page slides out before it is destroyed, so the clock has to pass the whole slide. Only
    // after that does the next back tap reach the shop itself.
    engine::runtime().advance(RealWebView::kSlideMs + 50);
    EXPECT_FALSE(shop->webView()) << "the page closed";
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::string(ShopOverlay::kModule)) << "the shop stays";
    tap("shop.back");
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

TEST_F(ShopOverlayTest, AnAlternativeShopCardOpensTheServersPaymentPageOnce) {
    auto shop = openShop();
    ASSERT_TRUE(shop);
    shop->openAlternativeShop("chips-small", std::nullopt);
    shop->openAlternativeShop("chips-small", std::nullopt);
    // Both taps send their request, so the guard against a second page has to work when the
    // replies come in, not when the card is tapped.
    runUntil([&] { return server().requests("/shop/urlByShopItem").size() == 2; });
    // Leaves time for both replies to be handled; otherwise the count of one page might be taken
    // before the second had its chance to open.
    engine::runtime().advance(100);
    EXPECT_EQ(bodies("/shop/urlByShopItem")[0].value("shopItemSlug", ""), "chips-small");
    ASSERT_TRUE(shop->webView());
    EXPECT_EQ(engine::platform::webViews().all().size(), 1u) << "two quick taps give one page";
    // With a cart id the request goes to the other address and carries the id in place of the
    // slug.
    shop->openAlternativeShop("", std::string("cart-9001"));
    runUntil([&] { return !server().requests("/shop/urlByShoppingCartId").empty(); });
    EXPECT_EQ(bodies("/shop/urlByShoppingCartId")[0].value("shoppingCartId", ""), "cart-9001");

    // The page's own message is handed on, then the page closes.
    ASSERT_TRUE(shop->webView()->webView());
    // Held in a local pointer because the message below makes the layer close.
    auto view = shop->webView()->webView();
    engine::runtime().advance(2000);  // paying takes longer than the shop's scene-change block
    view->pagePostsMessage(R"({"transactionId":"t-1"})");
    // The success window is not registered here: its opening is what shows the result arrived.
    EXPECT_TRUE(logged(RealVuzidiManager::kBookedRewards)) << "the page's result opens its success window";
    engine::runtime().advance(RealWebView::kSlideMs + 50);
    EXPECT_FALSE(shop->webView());
}

TEST_F(ShopOverlayTest, VisibleJokersGetTheirSectionAndWalletSpreadOnWideScreens) {
    // Jokers are shown only with this flag, and it has to be set before the shop opens and builds
    // its row.
    dataManager->setConfig({{"config", {{"featuresConfig", {{"joker", {{"visible", true}}}}}}}});
    const json joker = {{"id", 201}, {"itemSlug", "joker-pack"}, {"type", "jackpotJoker"}, {"usdPrice", "199"}, {"amount", 5}};
    struct Case {
        double contentWidth;
        double spread;  // half the content width over 240, less 0.01, when above 1
    };
    // At 480 the formula gives 240 / 240 - 0.01 = 0.99, which is not above 1, so the spread stays
    // 1. At 692 it gives 346 / 240 - 0.01, about 1.432.
    for (const Case& c : {Case{480, 1}, Case{692, 346.0 / 240 - 0.01}}) {
        SCOPED_TRACE(c.contentWidth);
        auto m = engine::displayMetrics();
        m.contentWidth = m.actualContentWidth = c.contentWidth;
        engine::setDisplayMetrics(m);
        auto shop = openShop({{"status", 200}, {"chips", {chips(1)}}, {"others", {joker}}});
        ASSERT_TRUE(shop);
        // Once visible, the joker has its own separator and its card reports the type "chips", not
        // "extra".
        EXPECT_EQ(kinds(*shop), (std::vector<std::string>{"|chips", "chips", "|jackpotJoker", "chips", "free"}));
        ASSERT_TRUE(shop->jokerWallet());
        EXPECT_NEAR(shop->wallet()->view()->x(), ShopOverlay::kWalletX * c.spread, 1e-9);
        EXPECT_NEAR(shop->jokerWallet()->content()->x(), ShopOverlay::kJokerWalletX * c.spread, 1e-9);
        // The plates keep those places yet never lie on each other or run off the screen.
        const auto& chipsPlate = shop->wallet()->view();
        const auto& jokerPlate = shop->jokerWallet()->content();
        // The plates are placed by their centres, so half a width is added or taken off to get the
        // edges. The origin lies in the middle of the screen, which puts the right border at half
        // the content width.
        EXPECT_LT(chipsPlate->x() + chipsPlate->width() / 2, jokerPlate->x() - jokerPlate->width() / 2);
        EXPECT_LE(jokerPlate->x() + jokerPlate->width() / 2, c.contentWidth / 2);
        uiManager->hideOverlay();
    }
}

TEST_F(ShopOverlayTest, TheVideoAdIconStaysOffTheFlagsOfTheCardsInItsCorner) {
    json flagged = chips(4);
    flagged["mostPopular"] = true;
    json best = chips(5);
    best["bestOffer"] = true;
    // The flags sit on the fourth and fifth cards, which is where the row comes near the icon's
    // corner.
    const json reply = {{"status", 200}, {"chips", {chips(1), chips(2), chips(3), flagged, best}}};
    // On the narrow screen no flag reaches the corner; on the wide one the
    // fourth card's flag does.
    for (const double width : {568.0, 692.0}) {
        SCOPED_TRACE(width);
        auto m = engine::displayMetrics();
        m.contentWidth = m.actualContentWidth = width;
        engine::setDisplayMetrics(m);
        auto shop = openShop(reply);
        ASSERT_TRUE(shop && shop->videoAdIcon());
        const auto& icon = *shop->videoAdIcon()->view();
        const engine::Bounds at = icon.contentBounds();
        // An icon without size would overlap nothing and let the checks below pass for no reason.
        ASSERT_GT(at.width(), 0);
        for (const char* name : {"flag.most_popular", "flag.best_offer"}) {
            auto flagView = find(name);
            ASSERT_TRUE(flagView);
            EXPECT_FALSE(flagView->contentBounds().intersects(at)) << name;
        }
        // Moving the icon far to the left would avoid the flags too, so its side is checked as
        // well.
        EXPECT_GT(icon.x(), 0) << "still in the right half";
        uiManager->hideOverlay();
    }
}

TEST_F(ShopOverlayTest, TheLoyaltyStatusNamesTheRank) {
    struct Case {
        int rank;
        std::string text, icon;
        double scale;
    };
    for (const Case& c : {Case{0, "loyalty.statename_nostate", "loyalty_internal/icon_big_none", 1},
                          Case{3, "loyalty.statename_opal", "loyalty_internal/ico_big_opal", 0.35}}) {
        SCOPED_TRACE(c.rank);
        // Set before the shop opens, so the status is built with this rank.
        loyaltyManager->setLevelDetailsData({{"level", c.rank}});
        auto shop = openShop();
        ASSERT_TRUE(shop);
        EXPECT_TRUE(shows(find("shop.loyalty.rank"), S_(c.text)));
        auto icon = find("shop.loyalty.icon");
        ASSERT_TRUE(icon);
        // The picture for no rank is shown at full size, the one for a rank at 0.35.
        EXPECT_DOUBLE_EQ(icon->xScale(), c.scale);
        uiManager->hideOverlay();
    }
}

TEST_F(ShopOverlayTest, ThePaymentMultiplierBadgeFollowsTheMultiplier) {
    dataManager->setServerTime(1000000);
    // Runs out 3600 seconds after the server time set above, so the multiplier is active when the
    // shop opens.
    dataManager->setPaymentMultiplier({{"value", 2}, {"expire", 1003600}});
    auto shop = openShop();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(shop->multiplierBadge()) << "shown at once";
    // The text shows the gain over the normal amount: (2 - 1) * 100 is 100 percent, and 1.5 gives
    // 50.
    EXPECT_EQ(shop->multiplierBadge()->multiplierBonusText(), "+100%");
    EXPECT_EQ(PaymentMultiCountdown::bonusOf(1.5), "+50%");
    EXPECT_DOUBLE_EQ(shop->videoAdIcon()->view()->xScale(), ShopOverlay::kVideoIconActiveScale);
    // A value of 1 adds nothing and ends the bonus. The open shop has to notice by itself, so the
    // test allows it one second before looking, and then expects the video icon back at its normal
    // scale.
    dataManager->setPaymentMultiplier({{"value", 1}, {"expire", 0}});
    engine::runtime().advance(1000);
    EXPECT_FALSE(shop->multiplierBadge()) << "gone within a second of the end";
    EXPECT_DOUBLE_EQ(shop->videoAdIcon()->view()->xScale(), 1);
}

TEST_F(ShopOverlayTest, TheStatusInfoBubbleHidesAfterThreeSeconds) {
    auto shop = openShop();
    ASSERT_TRUE(shop && shop->infoBubble());
    tap("shop.loyalty.hit");
    EXPECT_TRUE(shop->infoBubble()->isShowing());
    // Stops 10 ms short of the limit; the 20 ms that follow end 10 ms past it, so the two checks
    // enclose the moment of hiding.
    engine::runtime().advance(ShopInfoBubble::kShowMs - 10);
    EXPECT_TRUE(shop->infoBubble()->isShowing());
    engine::runtime().advance(20);
    EXPECT_FALSE(shop->infoBubble()->isShowing());
    // The bubble is hidden at this point, so the first of the two taps shows it and the second
    // hides it. The next tap shows it again for the check on the bubble itself.
    tap("shop.loyalty.hit");
    tap("shop.loyalty.hit");
    EXPECT_FALSE(shop->infoBubble()->isShowing()) << "a second tap hides it";
    tap("shop.loyalty.hit");
    tap("shop.infoBubble");
    EXPECT_FALSE(shop->infoBubble()->isShowing()) << "a tap on the bubble hides it";
    uiManager->hideOverlay();
    EXPECT_FALSE(shop->infoBubble()) << "closing the shop destroys it";
}

// --- The payment page ------------------------------------------------------------------------

class PaymentPageTest : public ShopOverlayTest {
protected:
    // Returns null when the page is refused. Otherwise the layer's callbacks are collected in
    // events as "kind:text", or as the bare kind when there is no text.
    std::shared_ptr<RealWebView> open(const std::string& url) {
        parent = kit::_newGrp(engine::stage().root());
        return RealWebView::create(parent, url, tween, [this](const std::string& kind, const std::string& text) {
            events.push_back(kind + (text.empty() ? "" : ":" + text));
        });
    }
    // Relies on ON_CLOSE coming without a text, as the entry would otherwise not equal the
    // constant.
    int closes() const { return static_cast<int>(std::count(events.begin(), events.end(), RealWebView::ON_CLOSE)); }

    std::shared_ptr<engine::Group> parent;
    std::shared_ptr<TweenGroup> tween = TweenGroup::create();
    std::vector<std::string> events;
};

TEST_F(PaymentPageTest, OnlyAnHttpsPageOnAShopPageHostOpens) {
    // Refused for its scheme: the test server's own page, on an https address, is accepted below.
    EXPECT_FALSE(open("http://127.0.0.1/shop/payment-page.html"));
    EXPECT_FALSE(open("https://elsewhere.example/pay"));
    EXPECT_TRUE(open(server().url("/shop/payment-page.html")));
    // The host list is read when a page is opened, so an entry added now counts for the next call.
    appConfig->shopPageHosts.push_back("pay.example");
    EXPECT_TRUE(open("https://pay.example/checkout"));
}

TEST_F(PaymentPageTest, MessagesFromAnotherViewOrOriginAreDropped) {
    auto layer = open(server().url("/shop/payment-page.html"));
    ASSERT_TRUE(layer);
    // Loads the very same page, so its message has the right origin and can be rejected only
    // because it comes from a view that is not the layer's.
    auto other = engine::platform::WebView::create(0, 0, 10, 10);
    other->request(server().url("/shop/payment-page.html"));
    other->pagePostsMessage("paid");
    layer->webView()->pagePostsMessage("paid", "https://elsewhere.example");
    // Same host but another port, which makes it a different origin. Comparing host names alone
    // would let it through.
    layer->webView()->pagePostsMessage("paid", "https://127.0.0.1:1");
    EXPECT_EQ(layer->droppedMessages, 3);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(layer->isOpen());
}

TEST_F(PaymentPageTest, EachRoadToClosingSendsOnCloseOnce) {
    struct Case {
        const char* name;
        std::function<void(RealWebView&)> act;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"a message during the slide-in",
         [](RealWebView& l) { l.webView()->pagePostsMessage("ok"); },
         {"ON_WEB_VIEW_MESSAGE:ok", "ON_CLOSE"}},
        {"a close without animation during the closing slide",
         [&](RealWebView& l) {
             // Starts the animated close and stops 100 ms into it. The layer still counts as open
             // during the slide; the call without animation then cuts the slide short and must not
             // report a second close.
             l.closeWebLayer(true);
             engine::runtime().advance(100);
             EXPECT_TRUE(l.isOpen());
             l.closeWebLayer(false);
             EXPECT_FALSE(l.isOpen()) << "at once";
         },
         {"ON_CLOSE"}},
        {"a back tap while the message's slide-out runs",
         [](RealWebView& l) {
             // The expected event holds the whole JSON text: the layer passes the message on
             // unchanged and does not pick out "msg". The back tap arrives while the layer is
             // already closing and adds no event.
             l.webView()->pagePostsMessage(R"({"msg":"inner"})");
             engine::runtime().advance(100);
             l.closeWebLayer(true);
         },
         {"ON_WEB_VIEW_MESSAGE:{\"msg\":\"inner\"}", "ON_CLOSE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture and is shared by all cases, so it starts empty for each.
        events.clear();
        auto layer = open(server().url("/shop/payment-page.html"));
        ASSERT_TRUE(layer);
        c.act(*layer);
        // Long enough for any slide still running to finish, so a late second ON_CLOSE would show
        // up. The further close call afterwards checks that a layer already closed stays silent.
        engine::runtime().advance(RealWebView::kSlideMs * 3);
        layer->closeWebLayer(false);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(closes(), 1);
        EXPECT_TRUE(engine::platform::webViews().all().empty());
    }
}

TEST_F(PaymentPageTest, ALoadErrorShowsTheAlertAndTheLayerStays) {
    auto alerts = engine::platform::ScriptedAlerts::install();
    auto layer = open(server().url("/shop/payment-page.html"));
    ASSERT_TRUE(layer);
    layer->webView()->pageFailed(-1009, "offline");
    ASSERT_EQ(engine::platform::alerts().shown().size(), 1u);
    EXPECT_EQ(engine::platform::alerts().shown()[0].title, "Error!");
    EXPECT_EQ(engine::platform::alerts().shown()[0].message, "offline");
    EXPECT_TRUE(layer->isOpen());
    // Takes the scripted alerts out again after the last check has read them, so that later tests
    // do not run with them.
    engine::platform::alerts().setBackend(nullptr);
}

TEST_F(PaymentPageTest, OnIosThePlugInsWebViewCarriesThePage) {
    // Overrides the Android setting from SetUp and must come before open(), which chooses the kind
    // of web view.
    engine::runtime().device().platform = "ios";
    const std::string url = server().url("/shop/payment-page.html");
    auto layer = open(url);
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->webView()) << "no engine web view on iOS";
    ASSERT_EQ(plugin->count("openWebViewHiddenWithPosition"), 1);
    const auto args = plugin->argsOf("openWebViewHiddenWithPosition")[0];
    EXPECT_EQ(args[0], url);
    EXPECT_EQ(args[5], "wkwebview");
    ASSERT_EQ(plugin->count("showWebView"), 1);
    EXPECT_EQ(plugin->count("webViewToFront"), 1);
    // The plug-in's views are told apart by this id; messages have to carry it to be accepted.
    const json id = plugin->argsOf("showWebView")[0][0];

    const std::string origin = url.substr(0, url.find('/', std::string("https://").size()));
    // The origin is right and just the id is off by one, so the drop can be due to nothing else.
    plugin->raise("onWebViewMessage", {{"msg", "paid"}, {"origin", origin}, {"webViewId", id.get<std::int64_t>() + 1}});
    EXPECT_EQ(layer->droppedMessages, 1) << "another native view";
    plugin->raise("onWebViewMessage", {{"msg", "paid"}, {"origin", origin}, {"webViewId", id}});
    EXPECT_EQ(events, (std::vector<std::string>{"ON_WEB_VIEW_MESSAGE:paid", "ON_CLOSE"}));
    EXPECT_EQ(plugin->count("removeWebView"), 1);
    EXPECT_FALSE(layer->isOpen());
    // The message has already closed the layer, so this call must do nothing.
    layer->closeWebLayer(true);
    EXPECT_EQ(closes(), 1);
}

// --- Coupons ---------------------------------------------------------------------------------

TEST_F(ShopOverlayTest, CouponRepliesAndTheirMessages) {
    struct Case {
        const char* name;
        json reply;
        std::string type, text;
        // What answer() returns: true tells that the panel should close. Of these replies only
        // redeemed chips do that; a redeemed coupon of another type has the same success text but
        // an ordinary message box, and the panel stays.
        bool closes;
    };
    const std::vector<Case> cases = {
        {"redeemed chips", {{"coupon", {{"result", "redeemed"}, {"type", "currency"}, {"amount", 500}}}},
         "coinbonus", "shop.coupon_response_success", true},
        {"used", {{"coupon", {{"result", "used"}, {"type", "currency"}}}}, "message", "shop.coupon_response_used", false},
        {"redeemed of another type", {{"coupon", {{"result", "redeemed"}, {"type", "premium"}}}}, "message",
         "shop.coupon_response_success", false},
        {"another result", {{"coupon", {{"result", "expired"}}}}, "message", "shop.coupon_response_invalid2", false},
        {"no coupon", {{"status", 200}}, "message", "shop.coupon_response_error", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coupon::answer(c.reply), c.closes);
        // Each case opens a further box, so the newest one is the one that belongs to this reply.
        auto box = uiManager->newestMessage();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->params().type, c.type);
        EXPECT_EQ(box->params().desc, S_(c.text));
        EXPECT_EQ(box->params().title, S_(coupon::kTitle));
    }
}

TEST_F(ShopOverlayTest, ARedeemedChipCouponClosesThePanel) {
    auto panel = coupon::show();
    engine::stage().root()->insert(panel);
    // field() is null when no panel is open, which is why the coupon tests use it as the sign that
    // the panel exists or has closed.
    ASSERT_TRUE(coupon::field());
    coupon::field()->field()->setText("WELCOME");
    tap("shop.coupon.redeem");
    EXPECT_TRUE(coupon::field()->field()->placeholder.empty());
    // Waits in two steps: the request must have arrived before its body can be read, and the panel
    // closes only after the reply has come back.
    runUntil([] { return !server().requests("/payment/redeemCoupon").empty(); });
    EXPECT_EQ(bodies("/payment/redeemCoupon")[0].value("code", ""), "WELCOME");
    runUntil([] { return coupon::field() == nullptr; });
    EXPECT_FALSE(coupon::field()) << "the panel closed";
    auto box = uiManager->newestMessage();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->params().type, "coinbonus");
    EXPECT_EQ(box->params().amount, 25000);
}

TEST_F(ShopOverlayTest, AnErrorReplyKeepsThePanelWithAnEmptyField) {
    auto panel = coupon::show();
    engine::stage().root()->insert(panel);
    coupon::field()->field()->setText("BAD");
    // A server error with no body at all, so there is no coupon object to read and the general
    // error text is expected.
    server().setReply("payment/redeemCoupon", {{"@replies", {{{"http", 500}, {"empty", true}}}}});
    tap("shop.coupon.redeem");
    runUntil([] {
        auto box = uiManager->newestMessage();
        return box && box->params().desc == S_("shop.coupon_response_error");
    });
    ASSERT_TRUE(coupon::field()) << "the panel stays";
    // The rejected code is cleared, while the panel stays open for another try.
    EXPECT_EQ(coupon::field()->text(), "");
    coupon::close();
    EXPECT_FALSE(coupon::field());
}

TEST_F(ShopOverlayTest, AnAnswerAfterSevenSecondsStillShowsItsMessage) {
    auto panel = coupon::show();
    engine::stage().root()->insert(panel);
    coupon::field()->field()->setText("LATE");
    // The reply is delayed so that the wait blocker is still up right after the tap.
    server().setReply("payment/redeemCoupon",
                      {{"@replies", {{{"delayMs", 300}, {"body", {{"status", 200}, {"coupon", {{"result", "used"}, {"type", "currency"}}}}}}}}});
    tap("shop.coupon.redeem");
    EXPECT_TRUE(uiManager->isWaitBlockerShown());
    // Passes the blocker's own limit of seven seconds. Its closing must not cancel the request:
    // the answer is awaited below and still has to produce its message.
    engine::runtime().advance(7100);
    EXPECT_FALSE(uiManager->isWaitBlockerShown()) << "the blocker closed by itself";
    runUntil([] {
        auto box = uiManager->newestMessage();
        return box && box->params().desc == S_("shop.coupon_response_used");
    });
    auto box = uiManager->newestMessage();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->params().desc, S_("shop.coupon_response_used"));
    EXPECT_TRUE(coupon::field()) << "the panel stays";
    // A used coupon leaves the panel open, so the test closes it itself.
    coupon::close();
}

}  // namespace
