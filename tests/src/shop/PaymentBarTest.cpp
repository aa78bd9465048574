// The payment bar, the shop's bottom bar, the after-purchase layer and the
// payment-bar reward layer, the shop's tombola teaser and its return from the
// loyalty overlay, against the loopback test server on the virtual clock.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/files/FileSystem.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/shopManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/Overlay.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/purchased-layer/layerParts.h"
#include "src/view/purchased-layer/overlay.h"
#include "src/view/purchased-layer/paymentRewardOverlay.h"
#include "src/view/shop/component/bottomBar.h"
#include "src/view/shop/component/paymentBarMainView.h"
#include "src/view/shop/component/paymentBarPointView.h"
#include "src/view/shop/coupon.h"
#include "src/view/shop/overlay.h"
#include "src/view/ui/infoBubble/infoBubble.h"
#include "tests/src/shop/CardsTest.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
using kit::S_;

namespace {

// The server time each test starts from, in seconds, because end times are built by adding seconds
// to it: kNow + 3600 is an hour later.
constexpr std::int64_t kNow = 2000000;

// Builds one goal of the bar. Progress is a percentage, and diff is the money still missing for
// the goal, which is kept apart from its full price in amount. A null symbol leaves the key
// currencySymbol out altogether, which the price and tooltip tests use to get an empty amount.
json threshold(double progress, json amount = 50, const char* symbol = "€") {
    json t = {{"amount", amount},
              {"diff", 20},
              {"progress", progress},
              {"reward", {{"type", "chips"}, {"amount", 10000}}}};
    if (symbol) t["currencySymbol"] = symbol;
    return t;
}

// Builds a payment-bar record in the shape the server sends. The defaults give an end one hour
// after kNow and no rewards waiting, so a test that doesn't pass rewards gets no reward layer from
// it.
json record(json thresholds, std::int64_t endTime = kNow + 3600, json rewards = json::array()) {
    return {{"enabled", true},
            {"priceFormat", "{{price}} {{currency}}"},
            {"endTime", endTime},
            {"thresholds", std::move(thresholds)},
            {"rewards", std::move(rewards)}};
}

// Rounds to whole pixels with halves going up, so -0.5 gives 0 where std::round would give -1. The
// expected fill positions below are rounded with it at the same steps as the view's, since
// rounding just the end result could be a pixel off.
double R(double v) { return std::floor(v + 0.5); }

// Stands for the loyalty screen, which is not part of these tests.
class LoyaltyStandIn : public Overlay {
public:
    // Both are empty because the loyalty test needs nothing from this overlay but to become the
    // current one and to close again.
    void init(const OverlayParams&) override {}
    void destroy() override {}
};

// Fixture for all tests here. It switches the progress bar and the coupon code on, fixes the
// server time, and offers two ways to an overlay: openShop goes through the server's reply, while
// open shows an overlay directly with a hide callback that asks for the next reward.
class PaymentBarTest : public CardsTest {
protected:
    void SetUp() override {
        // The base goes first, as the managers and the log capture used below come with it.
        CardsTest::SetUp();
        // heartbeats() and askedForRewards() count lines of the log, so messages down to the Debug
        // level have to get through.
        engine::log::setMinimumLevel(engine::log::Level::Debug);
        registerShopOverlay(uiManager->overlays());
        registerPurchasedLayers(uiManager->overlays());
        dataManager->setConfig(
            {{"config", {{"featureEnabled", {{"shop-progress-bar-feature", true}, {"shop_couponcode", true}}}}}});
        dataManager->setServerTime(kNow);
    }
    void TearDown() override {
        // Takes back the reply set by openShop, before the base takes down what server() relies
        // on.
        server().clearReply("shop/initData");
        CardsTest::TearDown();
    }
    // Feeds a record straight to the shop manager, without opening the shop. Views that listen for
    // records hear of it too, which the countdown test uses to change the end time under a live
    // bar.
    static void useRecord(const json& r) { shopManager->parsePaymentBarDataVo(r); }
    // The shop over the server's packages and this payment bar.
    static std::shared_ptr<ShopOverlay> openShop(const json& bar) {
        // The reply has to be in place before the overlay is asked for, because opening the shop
        // requests this data.
        server().setReply("shop/initData", {{"status", 200}, {"chips", json::array()}, {"paymentBar", bar}});
        shopManager->openOverlay(json::object());
        runUntil([] { return uiManager->getCurrentOverlayName() == std::string(ShopOverlay::kModule); });
        // If the shop did not come up, the cast gives null, so callers assert the result before
        // using it.
        return std::dynamic_pointer_cast<ShopOverlay>(uiManager->getCurrentOverlay());
    }
    // Shows an overlay by name and returns the object the registry made for it. That object may
    // not be the one on screen if the overlay was queued, so tests that care also check current().
    // The hide callback plays the opener's part: it asks for a reward when the overlay goes.
    template <class T>
    static std::shared_ptr<T> open(const char* name, const json& params) {
        uiManager->showOverlayOrQueue(name, params, [] { shopManager->showPaymentBarReward(); });
        return std::dynamic_pointer_cast<T>(uiManager->overlays().made(name));
    }
    static bool current(const char* name) { return uiManager->getCurrentOverlayName() == std::string(name); }
    // Counts the log lines that mention a heartbeat; the comparison adds 1 or 0. The total covers
    // the whole log so far, so take a count before the action and compare the difference.
    int heartbeats() const {
        int n = 0;
        for (const auto& line : logLines) n += line.find("connectionManager.makeHeartbeat") != std::string::npos;
        return n;
    }
    // Counts how often a reward was asked for, whether or not a layer came of it. As with
    // heartbeats(), just the difference between two counts means something.
    int askedForRewards() const {
        int n = 0;
        for (const auto& line : logLines) n += line.find("shopManager.showPaymentBarReward") != std::string::npos;
        return n;
    }
    // Gives the first text found under the named element, or an empty string if it has none.
    static std::string textOf(const std::string& name) {
        auto shown = texts(find(name));
        return shown.empty() ? "" : shown.front();
    }
};

// --- The bar -------------------------------------------------------------------------------

TEST_F(PaymentBarTest, TheFillsFollowTheGoals) {
    // The expected ends are functions of the icon border, because that width is known only after
    // the bar has been built with its icons.
    struct Case {
        const char* name;
        json thresholds;
        // The fills' ends for the icon border b; next nullopt: hidden.
        std::function<double(double)> fill;
        std::optional<std::function<double(double)>> next;
        bool tooltip;
    };
    const std::vector<Case> cases = {
        {"100, 100, 40, 0",
         {threshold(100), threshold(100), threshold(40), threshold(0)},
         [](double b) {
             // The goals stand at 28, 63, 98 and 133. The third is 40% done, so the fill runs from
             // the second icon's right edge towards the third's left edge. With b = 5 that is 68
             // to 93, and 68 + 25 * 0.4 = 78; the next-goal fill ends at 93.
             const double s = R(63 + b), e = R(98 - b);
             return R(s + (e - s) * 0.4);
         },
         [](double b) { return 98 - b; },
         true},
        {"all reached", {threshold(100), threshold(100), threshold(100), threshold(100)},
         [](double) { return 133.0; }, std::nullopt, false},
        {"a first goal at 30",
         {threshold(30), threshold(0)},
         [](double b) { return R(R(b) + (R(28 - b) - R(b)) * 0.3); },
         [](double b) { return 28 - b; },
         true},
        {"no goals", json::array(), [](double) { return 0.0; }, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentBarMainView bar(PaymentBarMainView::createDataVo(record(c.thresholds)));
        engine::stage().root()->insert(bar.getView());
        const double b = bar.iconBorder();
        // Without goals there are no points, and back() on an empty list would be undefined.
        if (!c.thresholds.empty()) {
            EXPECT_GT(b, 0) << "a quarter of the reward icon's width";
            EXPECT_DOUBLE_EQ(b, bar.points().back()->getIconWidth() / 4);
        }
        EXPECT_DOUBLE_EQ(bar.progressFill()->x(), c.fill(b));
        // The next-goal fill, the blinking and the tooltip go together: they need a goal that is
        // still open, so they are missing both when all goals are reached and when there are none.
        EXPECT_EQ(bar.nextGoalFill()->isVisible(), c.next.has_value());
        EXPECT_EQ(bar.isBlinking(), c.next.has_value());
        if (c.next) { EXPECT_DOUBLE_EQ(bar.nextGoalFill()->x(), (*c.next)(b)); }
        bar.showTooltip();
        EXPECT_EQ(bar.tooltip() != nullptr, c.tooltip);
        auto right = bar.createRightPanel();
        engine::stage().root()->insert(right);
        EXPECT_EQ(shows(right, "-"), !c.tooltip) << "the next reward, or - when all are reached";
        // The panel was put on the stage root and not into the bar, so it is removed by hand
        // before the next case adds its own.
        right->removeSelf();
    }
}

TEST_F(PaymentBarTest, PointsStandAtTheirPlacesAndShowPriceOrCheckMark) {
    PaymentBarMainView bar(PaymentBarMainView::createDataVo(
        record({threshold(100), threshold(60), threshold(0), threshold(0), threshold(0, 70, nullptr)})));
    ASSERT_EQ(bar.points().size(), 5u);
    // The bar has four places. The fifth goal has none and stays at x = 0, though its point is
    // still made.
    const std::vector<double> xs = {28, 63, 98, 133, 0};
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(bar.points()[i]->getView()->x(), xs[i]) << i;
    const auto& reached = *bar.points()[0];
    EXPECT_TRUE(reached.checkmark()->isVisible());
    EXPECT_FALSE(reached.priceText()->group()->isVisible());
    const auto& open = *bar.points()[1];
    EXPECT_FALSE(open.checkmark()->isVisible());
    EXPECT_EQ(open.priceText()->text(), "50 €");
    EXPECT_EQ(bar.points()[4]->priceText()->text(), "") << "no currency symbol";
    // The next goal is the first one below 100, here the one at 60. The amount to pay comes from
    // its diff of 20, not from its price of 50.
    EXPECT_EQ(bar.getNextUnlockPoint(), bar.points()[1].get());
    EXPECT_EQ(bar.getNextUnlockPayAmount(), "20 €");

    struct Price {
        json amount;
        std::string symbol, format, shown;
    };
    // The format decides where the symbol goes. A missing symbol, format or amount gives an empty
    // text each time, never a half-filled one such as a number without its currency.
    for (const auto& p : {Price{50, "€", "{{price}} {{currency}}", "50 €"}, Price{4.99, "$", "{{currency}}{{price}}", "$4.99"},
                          Price{50, "", "{{price}} {{currency}}", ""}, Price{50, "€", "", ""},
                          Price{nullptr, "€", "{{price}} {{currency}}", ""}}) {
        EXPECT_EQ(PaymentBarPointView::formatPrice(p.amount, p.symbol, p.format), p.shown) << p.amount.dump();
    }
}

TEST_F(PaymentBarTest, TheTooltipNamesTheMissingMoneyAndGoesAfterFourSeconds) {
    PaymentBarMainView bar(PaymentBarMainView::createDataVo(record({threshold(100), threshold(0, 50, nullptr)})));
    engine::stage().root()->insert(bar.getView());
    tap("paymentbar.background");
    ASSERT_TRUE(bar.tooltip());
    EXPECT_TRUE(shows(bar.tooltip()->view(), S_("bonusrewards.bar_tool_tip", {{"currencyAmount", ""}})))
        << "no currency symbol: an empty amount";
    // The tooltip stands over the next open goal, the second one, whose place is 63.
    EXPECT_DOUBLE_EQ(bar.tooltip()->view()->x(), 63);
    // Kept so that the next tap can be shown to leave the same tooltip in place instead of
    // building another.
    auto first = bar.tooltip();
    tap("paymentbar.background");
    EXPECT_EQ(bar.tooltip(), first) << "one at a time";
    engine::runtime().advance(PaymentBarMainView::kTooltipMs + 10);
    EXPECT_FALSE(bar.tooltip());
    // Opens a fresh tooltip. The clock isn't moved before the tap on it, so its timer can't be
    // what removes it.
    tap("paymentbar.background");
    ASSERT_TRUE(bar.tooltip());
    tap("paymentbar.tooltip");
    EXPECT_FALSE(bar.tooltip()) << "a tap removes it";
}

TEST_F(PaymentBarTest, TheCountdownReadsTheNewestRecordAndStopsAtTheEnd) {
    struct Case {
        std::int64_t left;
        std::string text;
    };
    const std::string still = S_("bonusrewards.bar_time_still") + " ";
    // The text has three forms by time left: 36 hours are still given in hours, 50 hours become 2
    // days and 2 hours, and 3725 seconds become a clock, 1 * 3600 + 2 * 60 + 5. At or past the end
    // the clock stands at zero and the leading words are dropped.
    for (const auto& c : {Case{36 * 3600, still + "36 " + S_("div.label_hours")},
                          Case{50 * 3600, still + "2 " + S_("div.label_days") + " 2 " + S_("div.label_hoursshort")},
                          Case{3725, still + "01:02:05"}, Case{0, "00:00:00"}, Case{-5, "00:00:00"}}) {
        EXPECT_EQ(PaymentBarMainView::countdownText(kNow + c.left, kNow), c.text) << c.left;
    }
    EXPECT_EQ(PaymentBarMainView::countdownText(0, kNow), "00:00:00") << "no end known";

    // The current server time is read again instead of using kNow, as the texts below must be
    // right to the second.
    const auto now = dataManager->getServerTime();
    useRecord(record({threshold(40)}, now + 2));
    PaymentBarMainView bar(PaymentBarMainView::createDataVo(shopManager->getPaymentBarDataVo()));
    auto left = bar.createLeftPanel();
    engine::stage().root()->insert(left);
    // The text is there as soon as the panel is made, before the first tick.
    EXPECT_EQ(textOf("paymentbar.countdown"), still + "00:00:02");
    // A new record reaches the view through its listener.
    useRecord(record({threshold(40)}, now + 3601));
    EXPECT_EQ(engine::json::getInt(bar.record(), "endTime"), now + 3601);
    // One tick later a second has passed, so the 3601 seconds left have become exactly one hour.
    engine::runtime().advance(PaymentBarMainView::kCountdownMs);
    EXPECT_EQ(textOf("paymentbar.countdown"), still + "01:00:00");
    // The end is now two seconds after the start time. The next tick is the second one, so it
    // finds no time left, shows zero and ends the countdown.
    useRecord(record({threshold(40)}, now + 2));
    engine::runtime().advance(PaymentBarMainView::kCountdownMs);
    EXPECT_EQ(textOf("paymentbar.countdown"), "00:00:00");
    // A later end does not start the countdown again: after two more ticks the text still shows
    // zero.
    useRecord(record({threshold(40)}, now + 3600));
    engine::runtime().advance(PaymentBarMainView::kCountdownMs * 2);
    EXPECT_EQ(textOf("paymentbar.countdown"), "00:00:00") << "stopped at the end";
    // Destroying the bar also takes its listener off the shop manager. If it stayed, the record
    // sent next would reach a bar whose view is gone.
    bar.destroy();
    useRecord(record({threshold(40)}, kNow + 10));  // no listener left to reach the removed view
    EXPECT_FALSE(bar.getView());
}

// --- The shop's bottom bar, tombola teaser and loyalty return ---------------------------------------

TEST_F(PaymentBarTest, WithTheFeatureTheShopShowsItsBottomBar) {
    auto shop = openShop(record({threshold(100), threshold(40)}));
    ASSERT_TRUE(shop);
    ASSERT_TRUE(shop->bottomBar());
    EXPECT_FALSE(shop->videoAdIcon()) << "the bar carries the video-ad icon";
    ASSERT_TRUE(shop->bottomBar()->paymentBar());
    ASSERT_TRUE(shop->bottomBar()->videoAdIcon());
    EXPECT_DOUBLE_EQ(shop->bottomBar()->videoAdIcon()->view()->xScale(), ShopBottomBar::kVideoIconScale);
    EXPECT_TRUE(find("paymentbar.countdown"));
    tap("shop.bottombar.coupon");
    EXPECT_TRUE(coupon::field()) << "the bar's coupon button opens the coupon panel";
    // The shop pointer is still held, so the closed shop can be asked whether it let go of its
    // bar. The coupon panel has to go with it.
    uiManager->hideOverlay();
    EXPECT_FALSE(shop->bottomBar());
    EXPECT_FALSE(coupon::field());

    // With no features enabled, the same record from the server brings no bottom bar, and the shop
    // shows the video-ad icon itself.
    dataManager->setConfig({{"config", {{"featureEnabled", json::object()}}}});
    shop = openShop(record({threshold(40)}));
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->bottomBar());
    EXPECT_TRUE(shop->videoAdIcon());
    uiManager->hideOverlay();
}

TEST_F(PaymentBarTest, TheTombolaTeaserShowsWhileTheTombolaRuns) {
    for (bool done : {false, true}) {
        SCOPED_TRACE(done);
        // A winner id of -1 means nobody has won yet, so the tombola is running and the teaser
        // shows. A real id such as 7 means it is over.
        shopTombolaManager->applyUserInit({{"winner", {{"userId", done ? 7 : -1}}}});
        auto shop = openShop(record({threshold(40)}));
        ASSERT_TRUE(shop);
        EXPECT_EQ(shop->tombolaTeaser() != nullptr, !done);
        if (!done) {
            tap("shop.tombola");
            EXPECT_TRUE(shopTombolaManager->isRequestPending()) << "my tickets load the tickets first";
            // The answer is awaited before the shop closes, so that it can't arrive in the next
            // round of the loop.
            EXPECT_TRUE(runUntil([] { return !shopTombolaManager->isRequestPending(); }));
        }
        uiManager->hideOverlay();
    }
}

TEST_F(PaymentBarTest, TheLoyaltyOverlaysCloseBringsTheShopBackWithoutARefresh) {
    // The flags of SetUp are given again next to the new one, since the configuration set here
    // takes the place of the earlier one.
    dataManager->setConfig({{"config",
                             {{"featureEnabled",
                               {{"shop-progress-bar-feature", true}, {"shop_couponcode", true}, {"leagueloyalty", true}}}}}});
    // The pack "loyalty" is unpacked; a plain overlay stands for the loyalty screen.
    dataManager->setAssetConfigValue("assetfeatureloyalty",
                                     {{"featureName", "loyalty"}, {"assetScale", ""}, {"fileName", "loyalty.zip"}});
    dataManager->setAssetConfigValue("assetfeatureassetlistloyalty", {"loyalty/card_opal.png"});
    ASSERT_TRUE(engine::files().write("loyalty/card_opal.png", "png", engine::BaseDir::Temporary));
    uiManager->overlays().add(LoyaltyManager::kOverlay, [] { return std::make_shared<LoyaltyStandIn>(); });
    loyaltyManager->setLevelDetailsData({{"level", 2}});
    loyaltyManager->requestAllDetails();
    // The loyalty details must have arrived before the shop opens, so that the rank button has its
    // data when it is tapped.
    ASSERT_TRUE(runUntil([] { return loyaltyManager->hasAllDetailsData(); }));
    auto shop = openShop(record({threshold(40)}));
    ASSERT_TRUE(shop);
    // Counted after the opening, so the shop's own first request is already included and any
    // further one is a refresh.
    const auto refreshes = server().requests("/shop/initData").size();
    engine::runtime().advance(2100);  // past the 2 s scene-change block of the shop's opening
    tap("shop.loyalty.rankButton");
    ASSERT_TRUE(runUntil([] { return current(LoyaltyManager::kOverlay); })) << "the loyalty overlay takes the shop's place";
    uiManager->hideOverlay();  // and closes
    ASSERT_TRUE(runUntil([] { return current(ShopOverlay::kModule); }));
    // Leaves time for a late refresh to show up in the count.
    engine::runtime().advance(500);
    EXPECT_EQ(server().requests("/shop/initData").size(), refreshes) << "the data of the previous opening";
    uiManager->hideOverlay();
    // Clears the level so that it does not outlast this test.
    loyaltyManager->setLevelDetailsData(nullptr);
}

TEST_F(PaymentBarTest, ThePictureShowsTheBarFilledUpToItsProgress) {
    auto shop = openShop(record({threshold(100), threshold(100), threshold(40), threshold(0)}));
    // Each pointer is checked before the next is followed, so a missing bar fails the test here
    // and not by a crash below.
    ASSERT_TRUE(shop && shop->bottomBar() && shop->bottomBar()->paymentBar());
    engine::runtime().advance(600);
    ASSERT_TRUE(screenshot("shop-paymentbar"));
    // The fill picture ends at the progress; the mask hides what lies left of the bar.
    const auto* bar = shop->bottomBar()->paymentBar();
    // The fill picture keeps its full width and is slid so that its right end lies at the
    // progress; x over width is therefore the share that shows. At 0.4 the visible part is 0.6 to
    // 1 of the picture and is sampled at 0.8, while the hidden part is sampled at 0.3. Both points
    // are the middle of their part, away from the edges.
    const double filled = bar->progressFill()->x() / bar->progressFill()->width();
    const auto inside = shownAt("paymentbar.fill", 1 - filled / 2, 0.5);
    EXPECT_TRUE(redLed(inside)) << rgbText(inside);
    const auto outside = shownAt("paymentbar.fill", (1 - filled) / 2, 0.5);
    EXPECT_FALSE(redLed(outside)) << rgbText(outside);
    uiManager->hideOverlay();
}

// --- The after-purchase layer ------------------------------------------------------------------

TEST_F(PaymentBarTest, TheAfterPurchaseLayerShowsTheGoodsWithTheirChips) {
    useRecord(record({threshold(100), threshold(40)}));
    const json premium = {{"type", "premium"}, {"amount", 7}, {"unit", "Days"}};
    struct Case {
        const char* name;
        json params;
        std::vector<std::string> types;
    };
    // The chips of a purchase are added as a last entry to the goods. If the goods already hold a
    // chips entry, none is added, so the second case shows one icon and not two.
    const std::vector<Case> cases = {
        {"chips 5000 appended", {{"result", {{"goods", {premium}}, {"chips", 5000}}}}, {"premium", "chips"}},
        {"a chips entry present", {{"result", {{"goods", {{{"type", "chips"}, {"amount", 9}}}}, {"chips", 5000}}}}, {"chips"}},
        {"no result: the parameters are the result", {{"goods", {premium}}, {"chips", 300}}, {"premium", "chips"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto layer = open<PurchasedLayerOverlay>(PurchasedLayerOverlay::kName, c.params);
        ASSERT_TRUE(layer && current(PurchasedLayerOverlay::kName));
        std::vector<std::string> types;
        for (const auto& icon : layer->goodsIcons()) types.push_back(icon->getItemType());
        EXPECT_EQ(types, c.types);
        // Two icons mean that the chips were appended. The second must carry the amount from
        // beside the goods, and must stand one icon gap to the right of the first.
        if (types.size() == 2) {
            EXPECT_EQ(layer->goodsIcons()[1]->getAmountText(), c.params.contains("result") ? "5000" : "300");
            EXPECT_DOUBLE_EQ(layer->goodsIcons()[1]->getView()->x() - layer->goodsIcons()[0]->getView()->x(),
                             PurchasedLayerOverlay::kIconGap);
        }
        EXPECT_TRUE(layer->paymentBar());
        EXPECT_TRUE(layer->shopButton());
        uiManager->hideOverlay();
    }

    // The bar off, or every goal reached: no bar, or no shop button.
    useRecord({{"enabled", false}});
    auto layer = open<PurchasedLayerOverlay>(PurchasedLayerOverlay::kName, {{"result", {{"chips", 10}}}});
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->paymentBar());
    uiManager->hideOverlay();
    useRecord(record({threshold(100), threshold(40)}));
    layer = open<PurchasedLayerOverlay>(PurchasedLayerOverlay::kName, {{"result", {{"chips", 5000}}}});
    // The picture is taken once the layer has finished dropping in.
    engine::runtime().advance(purchasedLayer::kMoveMs + 100);
    EXPECT_TRUE(screenshot("purchased-layer"));
    uiManager->hideOverlay();
    useRecord(record({threshold(100), threshold(100)}));
    layer = open<PurchasedLayerOverlay>(PurchasedLayerOverlay::kName, {{"result", {{"chips", 10}}}});
    // With all goals reached the bar still shows, but there is nothing left to buy towards: no
    // shop button, and a dash in place of the next reward.
    ASSERT_TRUE(layer && layer->paymentBar());
    EXPECT_FALSE(layer->shopButton());
    EXPECT_TRUE(shows(find("paymentbar.right"), "-"));
    uiManager->hideOverlay();
}

TEST_F(PaymentBarTest, TheBackgroundClosesOnceFrom750MsAndTheNextRewardFollows) {
    useRecord(record({threshold(100), threshold(40)}, kNow + 3600, {{{"amount", 30}, {"reward", {{"type", "chips"}, {"amount", 300}}}}}));
    // Paused here so that the check further down can tell that closing the layer switched it back
    // on.
    inventoryManager->pauseAutoStart();
    const int beats = heartbeats();
    auto layer = open<PurchasedLayerOverlay>(PurchasedLayerOverlay::kName, {{"result", {{"chips", 10}}}});
    ASSERT_TRUE(layer);
    tap("purchasedlayer.background");
    // Waits well beyond the drop-in, so that a tap which was merely delayed would have closed the
    // layer by now.
    engine::runtime().advance(purchasedLayer::kMoveMs * 2);
    EXPECT_TRUE(current(PurchasedLayerOverlay::kName)) << "taps do nothing while it drops in";
    tap("purchasedlayer.background");
    engine::runtime().advance(100);
    tap("purchasedlayer.background");  // a second tap during the close
    // The continue text goes as soon as the close begins, while the layer itself is still moving
    // out.
    EXPECT_FALSE(layer->continueText()->group()->isVisible());
    engine::runtime().advance(purchasedLayer::kMoveMs);
    // One more heartbeat for two taps shows that the close ran once.
    EXPECT_EQ(heartbeats(), beats + 1);
    EXPECT_TRUE(inventoryManager->isAutoStartOn());
    // The opener's hide callback shows the reward at once; the layer's own
    // follow-up 50 ms later finds it shown and opens no second one.
    EXPECT_TRUE(current(PaymentRewardOverlay::kName));
    engine::runtime().advance(purchasedLayer::kFollowUpMs + 10);
    EXPECT_TRUE(uiManager->queuedOverlayNames().empty()) << "no second overlay";
    uiManager->hideOverlay();
}

// The goal icons over the bar stay on the bar's plate, and the next reward's
// icon with its amount and name stays on its own plate.
TEST_F(PaymentBarTest, TheAfterPurchaseLayerKeepsItsIconsOnTheirPlates) {
    useRecord(record({threshold(100), threshold(40)}));
    auto layer = open<PurchasedLayerOverlay>(PurchasedLayerOverlay::kName, {{"result", {{"chips", 10}}}});
    ASSERT_TRUE(layer && layer->shopButton());
    // The layer has to be at rest, or the bounds would be read while it moves.
    engine::runtime().advance(2000);
    for (const char* name : {"purchasedlayer.paymentbar", "purchasedlayer.nextreward"}) {
        SCOPED_TRACE(name);
        auto* section = dynamic_cast<engine::Group*>(&*find(name));
        ASSERT_TRUE(section && section->numChildren() >= 2);
        // In both sections the first child is the plate and the second holds the icons, so the
        // order of the children matters. The check covers top and bottom, not the sides.
        const engine::Bounds plate = section->child(0)->contentBounds(), icons = section->child(1)->contentBounds();
        EXPECT_GE(icons.yMin, plate.yMin);
        EXPECT_LE(icons.yMax, plate.yMax);
    }
    uiManager->hideOverlay();
}

TEST_F(PaymentBarTest, TheShopButtonClosesAtOnceAndSkipsTheFollowUp) {
    useRecord(record({threshold(100), threshold(40)}));
    auto layer = open<PurchasedLayerOverlay>(PurchasedLayerOverlay::kName, {{"result", {{"chips", 10}}}});
    ASSERT_TRUE(layer && layer->shopButton());
    // Both counts are taken after the layer is up and before the tap, so what follows is measured
    // from here. The record holds no rewards, which is why the asking is counted in the log
    // instead of waiting for a reward layer.
    const auto opened = server().requests("/shop/initData").size();
    const int asked = askedForRewards();
    auto button = find("purchasedlayer.shop");
    ASSERT_TRUE(button);
    // The tap goes straight to the button held here. After the first one the layer is gone, and a
    // second tap by name would have no button to find.
    button->deliverTap(engine::TapEvent{});
    button->deliverTap(engine::TapEvent{});  // the layer has gone: nothing more
    EXPECT_FALSE(current(PurchasedLayerOverlay::kName)) << "closed at once";
    EXPECT_EQ(askedForRewards(), asked + 1) << "the opener's hide callback still runs";
    runUntil([] { return current(ShopOverlay::kModule); });
    // Four times the follow-up delay, so a follow-up that was still pending would have run by now.
    engine::runtime().advance(purchasedLayer::kFollowUpMs * 4);
    EXPECT_EQ(askedForRewards(), asked + 1) << "no follow-up of the layer's own";
    EXPECT_EQ(server().requests("/shop/initData").size(), opened + 1) << "one shop opening";
    uiManager->hideOverlay();
    EXPECT_EQ(askedForRewards(), asked + 2) << "the shop asks when it closes";
}

// --- The payment-bar reward layer --------------------------------------------------------------

TEST_F(PaymentBarTest, RewardsAreCollectedOneLayerAtATimeLowestFirst) {
    // The rewards are listed with the higher one first, so that showing 300 before 900 proves they
    // are ordered by amount and not by their place in the list.
    const json rewards = {{{"amount", 90}, {"reward", {{"type", "chips"}, {"amount", 900}}}},
                          {{"amount", 30}, {"reward", {{"type", "chips"}, {"amount", 300}}}}};
    useRecord(record({threshold(100), threshold(100)}, kNow + 3600, rewards));
    // The second call finds the layer already shown and must not put another in the queue.
    shopManager->showPaymentBarReward();
    shopManager->showPaymentBarReward();
    ASSERT_TRUE(current(PaymentRewardOverlay::kName));
    EXPECT_TRUE(uiManager->queuedOverlayNames().empty()) << "shown once";
    auto layer = std::dynamic_pointer_cast<PaymentRewardOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(layer && layer->rewardIcon());
    EXPECT_EQ(layer->rewardIcon()->getAmountText(), "300");
    tap("paymentreward.background");  // the background does not close
    engine::runtime().advance(purchasedLayer::kMoveMs * 2);
    EXPECT_TRUE(current(PaymentRewardOverlay::kName));

    tap("paymentreward.collect");
    // The second tap lands while the first claim is still unanswered, and must not send another.
    tap("paymentreward.collect");
    runUntil([] { return server().requests("/payment-bar/reward/collect").size() == 1; });
    // The layer stays until the claim is answered, then drops out.
    runUntil([] { return !current(PaymentRewardOverlay::kName); });
    EXPECT_EQ(server().requests("/payment-bar/reward/collect").size(), 1u) << "one claim for two taps";
    engine::runtime().advance(purchasedLayer::kFollowUpMs + 10);
    ASSERT_TRUE(current(PaymentRewardOverlay::kName)) << "the next reward 50 ms later";
    layer = std::dynamic_pointer_cast<PaymentRewardOverlay>(uiManager->getCurrentOverlay());
    EXPECT_EQ(layer->rewardIcon()->getAmountText(), "900");
    tap("paymentreward.collect");
    runUntil([] { return !uiManager->getCurrentOverlay(); });
    // Waits past the follow-up once more, since a third layer would appear after that delay and
    // not at once.
    engine::runtime().advance(purchasedLayer::kFollowUpMs + 10);
    EXPECT_FALSE(uiManager->getCurrentOverlay()) << "nothing left";
    EXPECT_EQ(server().requests("/payment-bar/reward/collect").size(), 2u) << "one request per reward";
}

}  // namespace
