// The native offer layer on screen: the host and its layouts over offer
// data from the test server and pictures from a file cache on the virtual
// clock, the purchase through the store link, and the offers' payment page.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/platform/native/WebView.h"
#include "src/init/linkOffers.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "src/manager/dataManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "app_config.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/widgets/TableView.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/debug/offers.h"
#include "src/view/offerAlternativePurchaseLayer/offerAlternativePurchaseLayer.h"
#include "src/view/weblayer/webLayer.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/offersystem/offerLayer/components/bonusDisplayComponent.h"
#include "src/view/offersystem/effects/SnowFlakesClass.h"
#include "src/view/offersystem/offerLayer/defaultLayout.h"
#include "src/view/offersystem/offerLayer/xmas2018Layout.h"
#include "src/view/offersystem/offerMainLayer.h"
#include "src/view/shop/realWebView.h"
#include "tests/src/remote/FakePictures.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/Globals.h"

using nlohmann::json;

namespace {

// Each value follows from n, so a test can tell which offer a button or purchase belongs to: offer
// 2 has the cart cart-2, 2000 chips, 20 loyalty points and, unless price is false, the store
// product p2.
json offer(int n, const char* now, const char* was, bool price = true) {
    json o = {{"shoppingCartId", "cart-" + std::to_string(n)}, {"chips", 1000 * n}, {"loyaltyPoints", 10 * n},
              {"now", now}, {"was", was}};
    // eurPrice holds the id of a store product, not an amount; it is the id that productPrice and
    // purchase receive. Without it the offer cannot be bought.
    if (price) o["eurPrice"] = "p" + std::to_string(n);
    return o;
}

json offers(int count) {
    // Starting from json::array() makes a count of 0 go out as an empty list; a default json would
    // go out as null.
    json list = json::array();
    // Numbering starts at 1 to match the object names offer.box.1, offer.buy.1 and so on. Now and
    // was differ, so these offers qualify for a struck price.
    for (int n = 1; n <= count; ++n) list.push_back(offer(n, "9,99 €", "19,99 €"));
    return list;
}

// Runs the real offer code against three replaced edges: the test server answers offers/rawData,
// FakePictures delivers or refuses the pictures, and the hooks of storeLinks play the store. A
// test sets the hooks' data first, calls show(), and then looks up objects by name.
class OfferLayerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(pictures.install(fixturesDir()));
        // Turns the native layer on. With this feature off, OfferManagerTest sees the same
        // qsb-click source lead to a web page request instead.
        dataManager->setConfig({{"config", {{"languages", {"de", "en"}}, {"featureEnabled", {{"native-offers", true}}}}}});
        // Products count as loaded within the same call, so a layout that asks for prices has no
        // store delay to wait for.
        storeLinks->loadProductsThen = [](const std::vector<std::string>&, std::function<void()> then) { then(); };
        // The price ends in the product id, as in "4,99 € p1", which proves that the offer's own
        // product was asked for. A non-empty storePrice replaces it for every product, and it is
        // read at each call, so a test may set it after SetUp.
        storeLinks->productPrice = [this](const std::string& id) { return storePrice.empty() ? "4,99 € " + id : storePrice; };
        // The purchase is written down and its callback kept unanswered. The test plays the store
        // by calling pending itself, at the moment and with the result it needs.
        storeLinks->purchase = [this](const std::string& id, const std::string& cart, PurchaseCallback done) {
            purchases.push_back(id + "/" + cart);
            pending = std::move(done);
        };
        linkOffers();
        offerParserManager->init();
    }
    void TearDown() override {
        // The offer is taken down before the base fixture goes, and the scripted reply is
        // withdrawn so that it does not outlast the test.
        offerParserManager->reset();
        server().clearReply("offers/rawData");
        ShellTest::TearDown();
    }

    // Shows the offer of this offerData and lets its pictures arrive.
    void show(const json& offerData, std::int64_t settleMs = 2000) {
        server().setReply("offers/rawData", json{{"status", 200}, {"offerData", offerData}});
        // An offer left from an earlier call would satisfy the visibility check below at once, so
        // it is hidden first.
        offerParserManager->hideOffer();
        // The server's request log keeps growing within a test, so only a request beyond this
        // count belongs to the present call.
        const auto before = server().requests("offers/rawData").size();
        offerParserManager->getAndShowOffer("spring", "qsb-click");
        // The host counts as visible as soon as the answer is handled, before the pictures are in;
        // this holds even for offers whose pictures then fail. An ASSERT in a helper leaves only
        // the helper, so the calling test goes on after a failure here.
        ASSERT_TRUE(runUntil([&] {
            return server().requests("offers/rawData").size() > before && offerParserManager->isOfferVisible();
        }));
        // The default of 2000 ms covers the pictures and the delayed entrances. Tests of a state
        // in between pass less, down to 0 to catch a layout before its snow starts.
        engine::runtime().advance(settleMs);
    }
    // Looks one number beyond the three boxes a layout can arrange, so a fourth box drawn by
    // mistake would raise the count.
    static int boxes() {
        int n = 0;
        for (int i = 1; i <= 4; ++i) n += find("offer.box." + std::to_string(i)) != nullptr;
        return n;
    }
    // Counts the whole tree below root, root included, because rays, stars and glitz share one
    // name and find() returns a single object. A null root counts as 0.
    static int named(const std::shared_ptr<engine::DisplayObject>& root, const std::string& name) {
        if (!root) return 0;
        int n = root->name() == name;
        // Only groups have children; any other display object is a leaf and contributes just its
        // own name.
        if (auto group = std::dynamic_pointer_cast<engine::Group>(root)) {
            for (const auto& child : group->children()) n += named(child, name);
        }
        return n;
    }

    // Compares the full address with everything asked for since pictures.requests was last
    // cleared, so a test with several rounds has to clear the list between them.
    bool requested(const std::string& url) const {
        return std::any_of(pictures.requests.begin(), pictures.requests.end(),
                           [&](const remotefiles::Request& r) { return r.url == url; });
    }
    FakePictures pictures;
    // Refers into pictures and must stay declared after it, since members are initialized in the
    // order of their declaration. An address inserted here makes that picture fail.
    std::set<std::string>& failing = pictures.failing;
    // One entry for each purchase started, in the form product/cart, for example p1/cart-1.
    std::vector<std::string> purchases;
    // Holds the callback of the latest purchase and is empty until one starts. As the tests use
    // it, an empty optional means booked and -1 means cancelled.
    PurchaseCallback pending;
    // Left empty, the store hook answers with a price made from the product id.
    std::string storePrice;
};

// More offers than the three the layouts arrange show the frame alone.
TEST_F(OfferLayerTest, TheDefaultLayoutArrangesOneToThreeOffersAndTheFrameOtherwise) {
    struct Case {
        int count;
        int boxes, rays;
    };
    // Two offers are the one case with a single ray. The counts 0, 4 and 10000 must look alike,
    // with no box and both rays, so a list that is too long is neither cut to three nor drawn in
    // part.
    for (const auto& c : {Case{0, 0, 2}, Case{1, 1, 2}, Case{2, 2, 1}, Case{3, 3, 2}, Case{4, 0, 2}, Case{10000, 0, 2}}) {
        SCOPED_TRACE(c.count);
        show({{"offers", offers(c.count)}, {"theme", "spring"}});
        // Has to be an ASSERT, because the layout is dereferenced further down.
        ASSERT_TRUE(offerMainLayer->layout());
        EXPECT_TRUE(std::dynamic_pointer_cast<DefaultLayout>(offerMainLayer->layout()));
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(named(offerMainLayer->group(), "offer.ray"), c.rays);
        EXPECT_TRUE(find("offer.close"));
        EXPECT_EQ(offerMainLayer->layout()->darkener->alpha(), 0) << "the darkener goes once the pictures are in";
        EXPECT_TRUE(offerMainLayer->layout()->darkener->isHitTestable())
            << "unseen, it still keeps the screen under the offer from taking taps";
        // The side boxes' background belongs to the arrangement of three alone, so with any other
        // count the picture must not even be fetched.
        const bool sides = c.count == 3;
        EXPECT_EQ(requested("offers/spring/side_chips_bg.png"), sides);
        // Without this the round with four offers would still find side_chips_bg.png from the
        // round with three, and the check for its absence would fail.
        pictures.requests.clear();
    }
    // The second entry of three is a small box that enters 450 ms late, well inside the 2000 ms
    // that show() lets pass.
    EXPECT_EQ(DefaultLayout::arrangement(3)[1].delayMs, 450);
    EXPECT_FALSE(DefaultLayout::arrangement(3)[1].big);
}

TEST_F(OfferLayerTest, PricesStruckOnlyWhenTheyDifferAndTheSmallButtonWaitsForTheStorePrice) {
    // Each offer covers one case of the struck price: equal to now, different from now, and empty.
    // With three offers the first gets the big box and the second a small one, which the button
    // checks below rely on.
    json list = json::array({offer(1, "9,99 €", "9,99 €"), offer(2, "4,99 €", "8,99 €"), offer(3, "1,99 €", "")});
    // A store price of zero stands for one that has not arrived, so the small button has to fall
    // back to the offer's own now.
    storePrice = "0.00 €";
    show({{"offers", list}});
    EXPECT_FALSE(find("offer.was.1")) << "was equal to now";
    EXPECT_TRUE(find("offer.was.2"));
    EXPECT_TRUE(shows(find("offer.was.2"), "8,99 €"));
    EXPECT_FALSE(find("offer.was.3"));
    EXPECT_TRUE(shows(find("offer.buy.2"), "4,99 €")) << "the store price is not loaded yet";
    EXPECT_TRUE(shows(find("offer.buy.1"), "9,99 €")) << "a big offer always shows now";
    // The small button prefers fullPrice to now: given 1 € and 2,29 € it shows 2,29 €. With now
    // alone it shows 1 €.
    EXPECT_EQ(DefaultLayout::smallButtonText({{"now", "1 €"}, {"fullPrice", "2,29 €"}}), "2,29 €");
    EXPECT_EQ(DefaultLayout::smallButtonText({{"now", "1 €"}}), "1 €");
}

// A price text of the server that no screen can show gives way on the buy
// button to the store's price of the offer's product, and a struck price
// of that kind is left out.
TEST_F(OfferLayerTest, AServerPriceNoScreenShowsGivesWayToTheStorePrice) {
    struct Row {
        json now, was;
        const char* button;  // of the big offer
        bool struck;
    };
    // One text is a number with far too many digits, the other is simply far too long; they test
    // two different ways of being unfit for a button.
    const std::string digits40(40, '7'), long2000(2000, 'x');
    // The two prices are judged apart. In the second row only was is unfit, so the button keeps
    // 9,99 € and just the struck price goes. The last row is the control, where both are fit and
    // both are shown.
    const Row rows[] = {{"1e+300 €", "-1", "4,99 € p1", false},
                        {"9,99 €", "- 5 €", "9,99 €", false},
                        {digits40 + " €", digits40, "4,99 € p1", false},
                        {long2000, long2000, "4,99 € p1", false},
                        {"NaN", "inf", "4,99 € p1", false},
                        {"9,99 €", "19,99 €", "9,99 €", true}};
    for (const auto& row : rows) {
        // The trace is cut to 40 characters, or the price of 2000 characters would fill the output
        // of a failure.
        SCOPED_TRACE(row.now.dump().substr(0, 40));
        // The empty prices are placeholders that the row overwrites; the product stays p1, which
        // is where the "p1" in the expected button text comes from.
        json one = offer(1, "", "");
        one["now"] = row.now;
        one["was"] = row.was;
        show({{"offers", json::array({one})}});
        EXPECT_TRUE(shows(find("offer.buy.1"), row.button));
        EXPECT_EQ(find("offer.was.1") != nullptr, row.struck);
        tap("offer.close");
    }
}

// The strip under the chips holds three further rewards side by side.
TEST_F(OfferLayerTest, FurtherRewardsBeyondWhatTheStripHoldsAreLeftOut) {
    // Pairs the rewards sent with the icons expected: below the limit, exactly at it and far
    // beyond it. The second value is unsigned to compare cleanly with size().
    for (const auto& [count, shown] : {std::pair{2, 2u}, std::pair{3, 3u}, std::pair{40, 3u}}) {
        SCOPED_TRACE(count);
        json big = offer(1, "9,99 €", "19,99 €");
        big["secondRewards"] = json::array();
        // The durations run 3600, 3601, 3602 and so on, so no two rewards are equal.
        for (int i = 0; i < count; ++i) big["secondRewards"].push_back({{"t", "xpboost"}, {"d", 3600 + i}});
        // The round with two rewards gives this line its meaning: the strip still has room for a
        // third, so two icons prove that the refused reward takes no place.
        big["secondRewards"].push_back({{"t", "premium"}, {"d", 1e300}});  // refused: not counted
        show({{"offers", json::array({big})}});
        auto layout = std::dynamic_pointer_cast<DefaultLayout>(offerMainLayer->layout());
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->rewardIcons().size(), shown);
        tap("offer.close");
    }
}

TEST_F(OfferLayerTest, AFurtherRewardsValueIsReadUnderItsIcon) {
    json big = offer(1, "9,99 €", "19,99 €");
    big["secondRewards"] = json::array({json{{"t", "xpboost"}, {"d", 3600}}, json{{"t", "premium"}, {"d", 86400}}});
    show({{"offers", json::array({big})}});
    auto layout = std::dynamic_pointer_cast<DefaultLayout>(offerMainLayer->layout());
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->rewardIcons().size(), 2u);
    for (const auto& icon : layout->rewardIcons()) {
        // The picture must be there before its bounds are read two lines below.
        ASSERT_TRUE(icon->getImg());
        EXPECT_FALSE(icon->getValueText().empty());
        const auto picture = icon->getImg()->contentBounds(), value = icon->getBottomGrp()->contentBounds();
        // Since y grows downwards, the value's upper edge may lie at most 2 units above the
        // picture's lower edge. For a picture ending at 50, a value starting at 48 passes and one
        // at 47 fails.
        EXPECT_GE(value.yMin, picture.yMax - 2) << icon->getValueText() << " lies across its icon";
    }
}

TEST_F(OfferLayerTest, TheBonusBadgeComesOnlyWithMultipliers) {
    // One multiplier above zero is enough for the badge, and 0.25 is read as +25%.
    show({{"offers", offers(1)}, {"multipliers", {{"user", 0}, {"event", 0.25}, {"loyalty", 0}}}});
    auto badge = find("offer.badge");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(find("offer.footnote"));
    EXPECT_TRUE(shows(badge, "+25%"));
    auto drawer = std::dynamic_pointer_cast<engine::Group>(find("offer.badge.drawer"));
    ASSERT_TRUE(drawer);
    EXPECT_EQ(drawer->alpha(), 0) << "the drawer starts closed";
    tap("offer.badge.button");
    // Alpha is compared exactly, so the clock has to pass the end of the fade: 600 ms are given
    // for opening and 300 ms for closing.
    engine::runtime().advance(600);
    EXPECT_EQ(drawer->alpha(), 1);
    tap("offer.badge.button");
    engine::runtime().advance(300);
    EXPECT_EQ(drawer->alpha(), 0);

    // The same keys with zeros count as no multipliers, so the badge and its footnote both stay
    // away.
    show({{"offers", offers(1)}, {"multipliers", {{"user", 0}, {"event", 0}, {"loyalty", 0}}}});
    EXPECT_FALSE(find("offer.badge"));
    EXPECT_FALSE(find("offer.footnote"));
}

TEST_F(OfferLayerTest, ABonusBadgeWhosePictureFailsShowsNoBadgeButTheOfferStays) {
    // The badge is an extra: losing its picture costs the badge alone, whereas a failed bg.png of
    // the theme takes the whole layer down in the next test.
    failing.insert("offers/badge_bonus/badge_bonus_bg.png");
    show({{"offers", offers(1)}, {"multipliers", {{"user", 0}, {"event", 0.25}, {"loyalty", 0}}}});
    EXPECT_TRUE(offerParserManager->isOfferVisible());
    EXPECT_FALSE(find("offer.badge.button"));
    EXPECT_EQ(boxes(), 1);
}

TEST_F(OfferLayerTest, AFailedPictureOrAnUnusableThemeHidesTheLayer) {
    failing.insert("offers/spring/bg.png");
    // show() still passes its own wait, because the layer is visible until the failure comes in;
    // the checks then run after a further 500 ms.
    show({{"offers", offers(1)}, {"theme", "spring"}}, 500);
    EXPECT_FALSE(offerParserManager->isOfferVisible());
    EXPECT_FALSE(offerMainLayer->layout());

    // The theme becomes part of the picture path, so one that would climb out of the folder is
    // refused, and the layer ends as it does for a failed picture.
    show({{"offers", offers(1)}, {"theme", "../x"}}, 100);
    EXPECT_FALSE(offerParserManager->isOfferVisible()) << "a refused theme builds no picture path";
    EXPECT_FALSE(offerMainLayer->layout());
}

TEST_F(OfferLayerTest, AnUnknownLayoutGetsTheDefaultLayout) {
    // One name is simply unknown, the other a path that ends in a real layout name. Both must
    // reach the default layout, with the offers still arranged in it.
    for (const char* layout : {"nosuch", "../default"}) {
        show({{"offers", offers(2)}, {"layout", layout}, {"theme", "spring"}});
        EXPECT_TRUE(std::dynamic_pointer_cast<DefaultLayout>(offerMainLayer->layout())) << layout;
        EXPECT_EQ(boxes(), 2) << layout;
    }
}

TEST_F(OfferLayerTest, BuyingRunsOnePurchaseAndItsEndRebuildsOrHides) {
    struct Case {
        const char* name;
        // The outer optional says whether the store answers at all; the inner one is what the
        // callback receives.
        std::optional<std::optional<int>> result;  // none: the store never answers
        bool visible, rebuilt;
    };
    // The constructor arguments need care: std::nullopt leaves the outer optional empty, so no
    // answer comes, while std::optional<int>() fills it with an empty inner value, which is the
    // booked answer. The value -1 is a cancelled purchase, after which the offer must be on sale
    // again.
    for (const auto& c : {Case{"never", std::nullopt, true, false}, Case{"cancel", std::optional<int>(-1), true, true},
                          Case{"booked", std::optional<int>(), false, false}}) {
        SCOPED_TRACE(c.name);
        purchases.clear();
        // The round without an answer leaves its callback behind. Cleared here, it cannot satisfy
        // the check for pending in the next round.
        pending = {};
        show({{"offers", offers(1)}});
        // Holding the old layout keeps its memory in use, so a rebuilt layout cannot get the same
        // address and pass for the old one.
        const auto before = offerMainLayer->layout();
        tap("offer.buy.1");
        tap("offer.buy.1");
        ASSERT_EQ(purchases.size(), 1u) << "two quick taps buy once";
        // Cuts off the product id and compares from the slash on, so p1/cart-1 becomes /cart-1.
        EXPECT_EQ(purchases[0].substr(purchases[0].find('/')), "/cart-1");
        EXPECT_TRUE(find("offer.purchaseRotator"));
        if (c.result) {
            ASSERT_TRUE(pending);
            // The callback is moved to a local before the call, so nothing that assigns pending
            // meanwhile can destroy the function being run.
            auto done = std::move(pending);
            done(*c.result);
        }
        EXPECT_EQ(offerParserManager->isOfferVisible(), c.visible);
        // After a booked purchase layout() is null, which makes the left side false: hidden counts
        // as not rebuilt.
        EXPECT_EQ(offerMainLayer->layout() && offerMainLayer->layout() != before, c.rebuilt);
        // The rebuilt layout must start with no purchase running, or its buy buttons would stay
        // locked after a cancel.
        if (c.rebuilt) {
            EXPECT_FALSE(offerMainLayer->layout()->isInPurchase);
            EXPECT_FALSE(find("offer.purchaseRotator"));
        }
    }
    // An offer without a store product or cart does nothing.
    purchases.clear();
    // The cart id is still present, so the missing product alone has to stop the purchase.
    json bare = offer(1, "1 €", "2 €", false);
    show({{"offers", json::array({bare})}});
    tap("offer.buy.1");
    EXPECT_TRUE(purchases.empty());
}

TEST_F(OfferLayerTest, AClosedLayerIgnoresTheLatePurchaseAnswerAndTheCloseButtonHides) {
    show({{"offers", offers(1)}});
    tap("offer.buy.1");
    ASSERT_TRUE(pending);
    tap("offer.close");
    EXPECT_FALSE(offerParserManager->isOfferVisible()) << "the close button works while a purchase runs";
    // A second offer is opened before the old answer arrives, so a callback that acted on the host
    // instead of on its own layout would show up as a hidden offer.
    show({{"offers", offers(2)}});
    auto done = std::move(pending);
    // This is the booked answer, the one that hides the offer when it reaches a layout still on
    // screen.
    done(std::nullopt);
    EXPECT_TRUE(offerParserManager->isOfferVisible()) << "the first layout's answer leaves the next one alone";
}

TEST_F(OfferLayerTest, TheHostIsRaisedAndGoesQuietAfterTheLogoutsReset) {
    show({{"offers", offers(1)}});
    auto host = offerMainLayer->group();
    // A group created later lies above the host, so raising the host makes a visible difference.
    // The last child is the one in front.
    auto other = kit::_newGrp(engine::stage().topLayer());
    offerParserManager->setOfferToFront();
    EXPECT_EQ(engine::stage().topLayer()->children().back(), host);
    offerParserManager->reset();
    EXPECT_FALSE(offerMainLayer->layout());
    // The reset empties the host's group; the pointer taken earlier is what still allows asking
    // it.
    EXPECT_EQ(host->numChildren(), 0u);
    // The host was raised above, so it could still be last without any new raise. Moving the other
    // group in front makes a leftover listener detectable.
    other->toFront();
    offerParserManager->setOfferToFront();
    EXPECT_NE(engine::stage().topLayer()->children().back(), host) << "no listener after the logout";
}

// --- The Christmas layout --------------------------------------------------------------------

TEST_F(OfferLayerTest, TheChristmasLayoutShowsUpToThreeBoxesAndItsSettingWithAnyCount) {
    struct Case {
        int count, boxes;
    };
    // The star, glitz and snow checks below hold for each of these counts, including 0 and 4,
    // where no box is drawn.
    for (const auto& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 0}}) {
        SCOPED_TRACE(c.count);
        show({{"offers", offers(c.count)}, {"layout", "xmas2018"}});
        auto layout = std::dynamic_pointer_cast<OfferXmas2018Layer>(offerMainLayer->layout());
        ASSERT_TRUE(layout);
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_TRUE(find("offer.title"));
        EXPECT_EQ(named(offerMainLayer->group(), "offer.star"), 5);
        EXPECT_EQ(named(offerMainLayer->group(), "offer.glitz"), 4);
        // The snow starts about half a second after the layout, so it is running once show() has
        // let its 2000 ms pass.
        EXPECT_TRUE(layout->isSnowing());
        EXPECT_GT(layout->snowFlakes()->flakesFalling(), 0);
        EXPECT_TRUE(requested("offers/xmas2018/xbtn.png"))
            << "the theme defaults to the layout's name";
        // Each round has to ask for xbtn.png itself, not profit from the request of the round
        // before.
        pictures.requests.clear();
        tap("offer.close");
        EXPECT_FALSE(offerParserManager->isOfferVisible());
    }
    const auto three = OfferXmas2018Layer::arrangement(3);
    EXPECT_EQ(three.back().offer, 1) << "the big box is drawn last, on top";
    EXPECT_EQ(three.back().x, 150);
    EXPECT_EQ(three.back().box, OfferXmas2018Layer::Box::Big);
    // The first of two boxes drawn sits at -85; the next test finds offer.box.1 at 85, so the
    // first offer's box is the one drawn later.
    EXPECT_EQ(OfferXmas2018Layer::arrangement(2).front().x, -85);
}

TEST_F(OfferLayerTest, TheChristmasBoxesShowTheirPartsAsTheOffersHaveThem) {
    json withRewards = offer(1, "9,99 €", "19,99 €");
    // The second reward has no type, only a d. The offer must still come up with it in the list.
    withRewards["secondRewards"] = json::array({json{{"t", "xpboost"}, {"d", 3600}}, json{{"d", 5}}});
    json samePrice = offer(2, "4,99 €", "4,99 €");
    show({{"offers", json::array({withRewards, samePrice})}, {"layout", "xmas2018"}});
    auto layout = std::dynamic_pointer_cast<OfferXmas2018Layer>(offerMainLayer->layout());
    ASSERT_TRUE(layout);
    EXPECT_TRUE(find("offer.was.1"));
    EXPECT_FALSE(find("offer.was.2")) << "was equal to now";
    EXPECT_TRUE(shows(find("offer.price.2"), "4,99 €"));
    auto big = std::dynamic_pointer_cast<engine::Group>(find("offer.box.1"));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->x(), 85);
    // The taps hit two different offers, so the lock has to cover the layout as a whole and not
    // just the button that was tapped.
    tap("offer.buy.2");
    tap("offer.buy.1");
    EXPECT_EQ(purchases.size(), 1u) << "two quick taps buy once";
    auto done = std::move(pending);
    done(-1);
    EXPECT_NE(offerMainLayer->layout(), layout) << "a cancelled purchase rebuilds the layer";
    // The local pointer keeps the replaced layout alive, which is why its flag can still be read
    // here.
    EXPECT_TRUE(layout->isDestroyed);
}

TEST_F(OfferLayerTest, AChristmasLayoutGoneWithinHalfASecondNeverStartsItsSnowAndAFailedPictureCloses) {
    // With no settling time the test can step in between the creation of the snow and its start;
    // the wait below ends as soon as the snowFlakes object exists.
    show({{"offers", offers(1)}, {"layout", "xmas2018"}}, 0);
    ASSERT_TRUE(runUntil([] {
        auto layout = std::dynamic_pointer_cast<OfferXmas2018Layer>(offerMainLayer->layout());
        return layout && layout->snowFlakes();
    }));
    auto layout = std::dynamic_pointer_cast<OfferXmas2018Layer>(offerMainLayer->layout());
    // Confirms that the start is still pending, without which the check after hiding would prove
    // nothing.
    EXPECT_FALSE(layout->isSnowing());
    offerParserManager->hideOffer();
    // 1000 ms go past the half second at which the snow would have started.
    engine::runtime().advance(1000);
    EXPECT_FALSE(layout->isSnowing()) << "no per-frame listener after the layout is gone";

    // A missing decoration closes the layer here just as a missing background does in the default
    // layout.
    failing.insert("offers/xmas2018/star.png");
    show({{"offers", offers(1)}, {"layout", "xmas2018"}}, 500);
    EXPECT_FALSE(offerParserManager->isOfferVisible());
}

// --- The testers' offer list -----------------------------------------------------------------

TEST_F(OfferLayerTest, TheTestersListShowsOffersWithALayerAndMarksOnesWithoutAPage) {
    registerOfferScreens(uiManager->overlays());
    EXPECT_FALSE(uiManager->overlays().contains(DebugOffersScreen::kModule)) << "not in a release build";
    appConfig->isReleaseBuild = false;
    // The build flag is read during registration, so changing it has no effect until the screens
    // are registered again.
    registerOfferScreens(uiManager->overlays());
    // The three entries differ on purpose: a has no name and is listed by its slug, b has no
    // layerId and is left out, and c carries its layerId as text instead of a number.
    server().setReply("offers/all", json{{"status", 200},
                                         {"offers", json::array({json{{"slug", "a"}, {"id", 1}, {"layerId", 7}},
                                                                 json{{"slug", "b"}, {"name", "Bee"}, {"id", 2}},
                                                                 json{{"slug", "c"}, {"name", "Sea"}, {"id", 3},
                                                                      {"layerId", "9"}}})}});
    // Success without a layer object is how the server says that an offer has no page.
    server().setReply("offers/get", json{{"status", 200}});
    uiManager->showOverlay(DebugOffersScreen::kModule);
    auto screen = std::dynamic_pointer_cast<DebugOffersScreen>(uiManager->overlays().made(DebugOffersScreen::kModule));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(runUntil([&] { return screen->table() && screen->table()->numRows() == 2; }));
    EXPECT_TRUE(shows(screen->table(), "a"));
    EXPECT_TRUE(shows(screen->table(), "Sea"));
    EXPECT_TRUE(shows(screen->table(), "Offer Id: 3      Layer Id: 9"));
    EXPECT_FALSE(shows(screen->table(), "Bee")) << "an offer without a layer id is not listed";

    // Rows count from 0, so row 1 is the second one listed, offer c. The point lies 20 units
    // inside the row's view and is converted because touchAt takes content coordinates.
    const auto centre = screen->table()->row(1)->view->localToContent({20, 20});
    engine::input::touchAt(centre.x, centre.y, engine::TouchPhase::Began);
    engine::input::touchAt(centre.x, centre.y, engine::TouchPhase::Ended);
    ASSERT_TRUE(runUntil([&] { return shows(screen->table(), "INAKTIV"); })) << "the server has no page for it";
    EXPECT_EQ(bodies("offers/get").back().value("slug", ""), "c");
    // TearDown withdraws only the offers/rawData reply, so the two set in this test are withdrawn
    // here.
    server().clearReply("offers/get");
    server().clearReply("offers/all");
}

// --- The offers' payment page ----------------------------------------------------------------

class OfferPaymentPageTest : public OfferLayerTest {
protected:
    void SetUp() override {
        OfferLayerTest::SetUp();
        engine::runtime().device().platform = "android";
        // The page comes from the test server, so that server is also the origin whose messages
        // the page accepts.
        url = server().url("/shop/payment-page.html");
    }
    std::string url;
};

TEST_F(OfferPaymentPageTest, OnePageAtATimeHoldsAddressOffersBackUntilItCloses) {
    offerAlternativePurchaseLayer->openView(url);
    ASSERT_TRUE(offerAlternativePurchaseLayer->isOpen());
    const auto page = offerAlternativePurchaseLayer->page();
    offerAlternativePurchaseLayer->openView(server().url("/other.html"));
    EXPECT_EQ(offerAlternativePurchaseLayer->page(), page) << "a second openView changes nothing";
    // The open page holds address offers back through an entry in the offer manager's block table,
    // under kBlockReason.
    EXPECT_FALSE(offerManager->showOfferWithURL(url, "", true, ""));

    auto layer = page->webView();
    ASSERT_TRUE(layer);
    // The second argument is the sender's origin. A message from elsewhere is counted in
    // droppedMessages and goes no further, so the log line of the manager must be missing.
    layer->pagePostsMessage("paid", "https://elsewhere.example");
    EXPECT_FALSE(logged("transactionId is NIL")) << "another origin is not heard";
    EXPECT_EQ(page->droppedMessages, 1);
    engine::runtime().advance(RealWebView::kSlideMs);
    layer->pagePostsMessage("paid");
    EXPECT_TRUE(logged("transactionId is NIL")) << "the page's own text reaches the manager";
    // The accepted message closes the page by itself; two slide times leave room for it to move
    // out.
    engine::runtime().advance(RealWebView::kSlideMs * 2);
    EXPECT_FALSE(offerAlternativePurchaseLayer->isOpen());
    // The entry was removed and has not merely run out, as only a few slide times of its 999 s
    // have passed.
    EXPECT_FALSE(offerManager->hardBlockTable.contains(OfferAlternativePurchaseLayer::kBlockReason));
}

TEST_F(OfferPaymentPageTest, TheBlockLapsesAfter999SecondsAndARefusedAddressOpensNothing) {
    offerAlternativePurchaseLayer->openView(url);
    ASSERT_TRUE(offerAlternativePurchaseLayer->isOpen());
    // 1000 * 1000 ms are 1000 s, one second past the end of the block.
    engine::runtime().advance(1000 * 1000);
    EXPECT_TRUE(offerAlternativePurchaseLayer->isOpen()) << "no time-out of its own";
    EXPECT_TRUE(offerManager->isOfferAllowed()) << "a page open longer than 999 s blocks no more";
    offerAlternativePurchaseLayer->closeView();
    EXPECT_FALSE(offerAlternativePurchaseLayer->isOpen());

    // A refused address must not leave a block behind either, or address offers would be held back
    // for 999 s by a page that was not opened.
    offerAlternativePurchaseLayer->openView("http://127.0.0.1/pay");
    EXPECT_FALSE(offerAlternativePurchaseLayer->isOpen());
    EXPECT_FALSE(offerAlternativePurchaseLayer->group());
    EXPECT_TRUE(offerManager->isOfferAllowed());
}

TEST_F(OfferPaymentPageTest, TheBackButtonClosesAndAnOverlayRaisesThePageAgain) {
    offerAlternativePurchaseLayer->openView(url);
    auto group = offerAlternativePurchaseLayer->group();
    ASSERT_TRUE(group);
    auto other = kit::_newGrp(engine::stage().topLayer());
    realVuzidiManager->buyOfferToFront();
    EXPECT_EQ(engine::stage().topLayer()->children().back(), group);
    // The page finishes sliding in before its back button is tapped.
    engine::runtime().advance(RealWebView::kSlideMs);
    tap("offerAlternativePurchaseLayer.back");
    engine::runtime().advance(RealWebView::kSlideMs * 2);
    EXPECT_FALSE(offerAlternativePurchaseLayer->isOpen());
    // The group pointer taken while the page was open lets the test see that the group was removed
    // from the stage, not just that the layer forgot it.
    EXPECT_TRUE(group->isRemoved());
}

}  // namespace
