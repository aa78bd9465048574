/*
 * Checks the chips, joker and offer cards of the shop: what a JSON entry makes them show, how
 * their extras unfold, and what a tap on buy sets off. Tables of cases pair an entry with a
 * factory and the expected result, so one test body serves several card kinds. A buy tap leads
 * either to a store purchase announced to the server or, in the alternative shop, to the callback
 * given when the card was created. Animations finish as the tests move the clock, so positions and
 * locks are read after an advance. The last test lays out a whole row and samples colours from its
 * screenshot.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/platform/native/TextField.h"
#include "engine/platform/native/TextInput.h"
#include "engine/display/Stage.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/shopManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/view/shop/component/chipsCard.h"
#include "src/view/shop/component/freeCard.h"
#include "src/view/shop/component/price.h"
#include "src/view/shop/component/productList.h"
#include "src/view/shop/component/jokerCard.h"
#include "src/view/shop/component/offerCard.h"
#include "src/view/ui/components/twoStatesButton.h"
#include "tests/src/shop/CardsTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;

namespace {

using Make = std::function<std::shared_ptr<PackageCard>(const json&, OpenAlternativeShop)>;
// The three factories share one signature, so a table row can choose the card kind as a value. The
// callback is taken by value and moved on into the card.
const Make kChips = [](const json& e, OpenAlternativeShop o) { return chipsCard::create(e, std::move(o)); };
const Make kJoker = [](const json& e, OpenAlternativeShop o) { return jokerCard::create(e, std::move(o)); };
const Make kOffer = [](const json& e, OpenAlternativeShop o) { return offerCard::create(e, std::move(o)); };

// The order is part of the contract: other cases pick entries by index, such as [0] for the
// booster with a multiplier and [5] for the loyalty points.
json sixExtras() {
    return json::array({{{"type", "personalJackpotBooster"}, {"amount", 3600}, {"meta", {{"multiplier", 2}}}},
                        {{"type", "briefcaseLot"}, {"amount", 3}},
                        {{"type", "premiumShopCurrency"}, {"amount", 50}, {"data", "gems"}},
                        {{"type", "inventoryXpbooster"}, {"amount", 7200}},
                        {{"type", "premium"}, {"amount", 5400}},
                        {{"type", "loyaltyPoints"}, {"amount", 1500}}});
}

// Keeps the order of the card's rows, so comparing with a list checks both which extras are shown
// and where they stand.
std::vector<std::string> iconNames(const PackageCard& card) {
    std::vector<std::string> out;
    for (const auto& e : card.extras()) out.push_back(e.iconName);
    return out;
}

// The texts as formatted by the card, not the raw numbers of the entry.
std::vector<std::string> amounts(const PackageCard& card) {
    std::vector<std::string> out;
    for (const auto& e : card.extras()) out.push_back(e.amount);
    return out;
}

// Hands the tap straight to the object with no screen position, so a card can be tapped without
// being placed under a finger.
void tapOn(const std::shared_ptr<engine::DisplayObject>& object) { object->deliverTap(engine::TapEvent{}); }

using ShopCardsTest = CardsTest;

// The name becomes part of the GoogleTest test name, so it has to be unique in the table and made
// of letters, digits or underscores.
struct FixtureCase {
    const char* name;
    Make make;
    json entry;
    std::function<void(PackageCard&)> check;
};

class CardFixtures : public ShopCardsTest, public ::testing::WithParamInterface<FixtureCase> {};

// The check is a function of its own, so a failed ASSERT inside it returns from the check alone
// and the card is still destroyed.
TEST_P(CardFixtures, ShowWhatTheEntryHolds) {
    auto card = GetParam().make(GetParam().entry, {});
    GetParam().check(*card);
    card->destroy();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CardFixtures,
    ::testing::Values(
        FixtureCase{"OldAmountOnlyWhenItDiffers", kChips,
                    {{"id", 101}, {"amount", 500000}, {"wasAmount", 500000}, {"usdPrice", "499"}},
                    [](PackageCard& c) {
                        // amount and wasAmount are both 500000, so there is no reduction to show
                        // and the old amount is not built at all.
                        EXPECT_FALSE(CardsTest::find(c.view(), "card.oldAmount"));
                        EXPECT_TRUE(CardsTest::shows(c.view(), kit::Utils::formatNumber(500000)));
                    }},
        FixtureCase{"OldAmountStruckThrough", kChips,
                    {{"id", 101}, {"amount", 500000}, {"wasAmount", 400000}, {"usdPrice", "499"}},
                    [](PackageCard& c) {
                        // Searching inside the old-amount object ties the 400000 to that label and
                        // not to some other text on the card.
                        auto old = CardsTest::find(c.view(), "card.oldAmount");
                        ASSERT_TRUE(old);
                        EXPECT_TRUE(CardsTest::shows(old, kit::Utils::formatNumber(400000)));
                    }},
        // An amount outside an amount's range shows 0 and no struck amount.
        FixtureCase{"AmountsOutOfRangeShowNoneOfTheirDigits", kChips,
                    {{"id", 101}, {"amount", -1}, {"wasAmount", -1e300}, {"usdPrice", "499"}},
                    [](PackageCard& c) {
                        // Both values are negative here: -1 becomes "0" and -1e300 does not appear
                        // as a struck amount.
                        EXPECT_FALSE(CardsTest::find(c.view(), "card.oldAmount"));
                        EXPECT_TRUE(CardsTest::shows(CardsTest::find(c.view(), "card.amount"), "0"));
                    }},
        FixtureCase{"HugeAmountsShowNone", kChips,
                    {{"id", 101}, {"amount", 1e300}, {"wasAmount", "5e9"}, {"usdPrice", "499"}},
                    [](PackageCard& c) {
                        // The same at the other end: 1e300 is too large to show, and the text
                        // "5e9" is not taken as an old amount either.
                        EXPECT_FALSE(CardsTest::find(c.view(), "card.oldAmount"));
                        EXPECT_TRUE(CardsTest::shows(CardsTest::find(c.view(), "card.amount"), "0"));
                    }},
        FixtureCase{"BonusBadge", kChips, {{"id", 101}, {"amount", 1}, {"itemBonus", 20}, {"usdPrice", "499"}},
                    [](PackageCard& c) {
                        auto badge = CardsTest::find(c.view(), "card.badge");
                        ASSERT_TRUE(badge);
                        // The badge puts a plus sign and a space before the bonus and a percent
                        // sign after it, so 20 reads "+ 20%".
                        EXPECT_TRUE(CardsTest::shows(badge, "+ 20%"));
                    }},
        FixtureCase{"NoBadgeWithoutBonus", kChips, {{"id", 101}, {"amount", 1}, {"usdPrice", "499"}},
                    [](PackageCard& c) { EXPECT_FALSE(CardsTest::find(c.view(), "card.badge")); }},
        FixtureCase{"BestOfferWinsOverMostPopular", kChips,
                    {{"id", 101}, {"usdPrice", "499"}, {"bestOffer", true}, {"mostPopular", true}},
                    [](PackageCard& c) {
                        // The flags hang on the buy button, not on the card's view. With both set
                        // in the entry just one is shown.
                        EXPECT_TRUE(CardsTest::find(c.buyButton(), "flag.best_offer"));
                        EXPECT_FALSE(CardsTest::find(c.buyButton(), "flag.most_popular"));
                    }},
        // A refused multiplier leaves the plain booster icon.
        FixtureCase{"HugeBoosterMultiplier", kChips,
                    {{"id", 101},
                     {"usdPrice", "499"},
                     {"extras", json::array({{{"type", "personalJackpotBooster"}, {"amount", 3600}, {"meta", {{"multiplier", 1e300}}}}})}},
                    [](PackageCard& c) {
                        // An accepted multiplier adds a suffix such as _x2 to the icon name. 1e300
                        // adds none, and the extra itself stays on the card.
                        EXPECT_EQ(iconNames(c), (std::vector<std::string>{"shop/extras/personalJackpotBooster"}));
                    }},
        FixtureCase{"ChipsCardExtras", kChips, {{"id", 101}, {"usdPrice", "499"}, {"extras", sixExtras()}},
                    [](PackageCard& c) {
                        // Two extras get a suffix from their entry: multiplier 2 gives _x2 and the
                        // data "gems" gives _gems. The other names are the type alone.
                        EXPECT_EQ(iconNames(c),
                                  (std::vector<std::string>{"shop/extras/personalJackpotBooster_x2",
                                                            "shop/extras/briefcaseLot",
                                                            "shop/extras/premiumShopCurrency_gems",
                                                            "shop/extras/inventoryXpbooster", "shop/extras/premium",
                                                            "shop/extras/loyaltyPoints"}));
                        // Times come in seconds: 3600 is 1h, 7200 is 2h, and 5400 = 3600 + 1800 is
                        // 1h 30m, joined by a no-break space so that the text does not wrap. Lots
                        // carry an "x", while loyalty points go through the number formatter.
                        EXPECT_EQ(amounts(c),
                                  (std::vector<std::string>{"1h", "3 x", "50", "2h", "1h\u00A030m",
                                                            kit::Utils::formatNumber(1500)}));
                        EXPECT_EQ(c.dividers().size(), 6u);
                        EXPECT_TRUE(c.smallList());
                        // Folded, icon k stands at k / (n + 1) of the width from the left edge.
                        EXPECT_DOUBLE_EQ(c.extras()[0].icon->x(), -PackageCard::kWidth / 2 + PackageCard::kWidth / 7);
                        // While the list is folded the icons stand in the strip and the rows with
                        // their texts stay hidden.
                        EXPECT_FALSE(c.extras()[0].row->isVisible());
                    }},
        FixtureCase{"JokerCardHasNoSpecialForms", kJoker,
                    {{"id", 201}, {"usdPrice", "199"}, {"extras", json::array({sixExtras()[1], sixExtras()[2],
                                                                               sixExtras()[0], sixExtras()[3],
                                                                               sixExtras()[4]})}},
                    [](PackageCard& c) {
                        // The joker card reports the type "chips" as well, so the type alone
                        // cannot tell the two kinds apart.
                        EXPECT_EQ(c.getCardType(), "chips");
                        // The extras are reordered here, so index 0 is the lot. A joker card
                        // writes "3" where a chips card writes "3 x".
                        EXPECT_EQ(amounts(c)[0], "3");
                        // The currency loses its _gems form on this card, while the booster at
                        // index 2 keeps its multiplier suffix.
                        EXPECT_EQ(iconNames(c)[1], "shop/extras/premiumShopCurrency");
                        EXPECT_EQ(iconNames(c)[2], "shop/extras/personalJackpotBooster_x2");
                        EXPECT_EQ(c.dividers().size(), 5u);
                        EXPECT_FALSE(c.smallList());
                    }},
        FixtureCase{"UnknownExtrasAreLeftOff", kChips,
                    {{"id", 101},
                     {"usdPrice", "499"},
                     {"extras", json::array({{{"type", "000000000000"}, {"amount", 5}},
                                             {{"type", "premiumShopCurrency"}, {"amount", 50}, {"data", "44444"}},
                                             sixExtras()[5]})}},
                    [](PackageCard& c) {
                        // Two of the three drop out: one for its type, the other for data that
                        // names no known currency. The loyalty points after them are still shown,
                        // so a bad extra does not end the list.
                        EXPECT_EQ(iconNames(c), (std::vector<std::string>{"shop/extras/loyaltyPoints"}));
                    }},
        // A card has one row per divider: a server list of a thousand extras
        // shows its first ones, not a thousand rows off the card.
        FixtureCase{"AThousandExtrasShowOnePerRow", kChips,
                    {{"id", 101},
                     {"usdPrice", "499"},
                     {"extras", [] {
                          // Built in a lambda that is called on the spot, because the entry has to
                          // be a value inside the table.
                          json many = json::array();
                          for (int i = 0; i < 1000; ++i) many.push_back(sixExtras()[5]);
                          return many;
                      }()}},
                    [](PackageCard& c) { EXPECT_EQ(c.extras().size(), c.dividers().size()); }},
        FixtureCase{"OfferCard", kOffer,
                    {{"id", 9001}, {"mobilepriceid", "299"}, {"shoppingCartId", "cart-9001"}, {"amount", 400000}},
                    [](PackageCard& c) {
                        // The offer entry has its price under mobilepriceid rather than usdPrice,
                        // and the card adds a logo and a fixed number of balloons.
                        EXPECT_EQ(c.getCardType(), "offer");
                        EXPECT_TRUE(CardsTest::find(c.view(), "offer.logo"));
                        EXPECT_EQ(CardsTest::countNamed(c.view(), "offer.balloon"), offerCard::kBalloons);
                    }}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Six extras on a chips card unfold at a reduced scale, and five on a joker card unfold at full
// size.
TEST_F(ShopCardsTest, SixExtrasUnfoldSmallOnChipsCardsOnly) {
    auto chips = chipsCard::create({{"id", 1}, {"usdPrice", "499"}, {"extras", sixExtras()}});
    tapOn(chips->toggle()->view());
    // 600 ms let the unfolding come to rest before sizes and distances are read. Earlier values
    // would belong to the animation.
    engine::runtime().advance(600);
    // The icon has its own factor of 0.5 on top of the small list's 0.8, which makes 0.4. The rows
    // take the 0.8 alone.
    EXPECT_DOUBLE_EQ(chips->extras()[0].icon->xScale(), 0.5 * 0.8);
    EXPECT_DOUBLE_EQ(chips->extras()[0].row->xScale(), 0.8);
    // The distance between rows shrinks by 0.85, not by the 0.8 used for the scale, so the two
    // factors have to be kept apart.
    EXPECT_DOUBLE_EQ(chips->extras()[1].row->y() - chips->extras()[0].row->y(), PackageCard::kRowSpacing * 0.85);
    EXPECT_TRUE(chips->extras()[5].row->isVisible());
    EXPECT_DOUBLE_EQ(chips->extras()[5].row->alpha(), 1);

    json five = sixExtras();
    // Index 5 is the loyalty points, the last of the six, so the other indexes keep their meaning.
    five.erase(5);
    auto joker = jokerCard::create({{"id", 2}, {"usdPrice", "199"}, {"extras", five}});
    tapOn(joker->toggle()->view());
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(joker->extras()[0].row->xScale(), 1);
    EXPECT_DOUBLE_EQ(joker->extras()[1].row->y() - joker->extras()[0].row->y(), PackageCard::kRowSpacing);
    chips->destroy();
    joker->destroy();
}

// Taps while the strip moves are ignored; the lock ends with the strip's move.
TEST_F(ShopCardsTest, TheToggleIgnoresTapsWhileTheStripMoves) {
    auto card = chipsCard::create({{"id", 1}, {"usdPrice", "499"}, {"extras", sixExtras()}});
    tapOn(card->toggle()->view());
    // The state changes with the tap itself and not at the end of the move, so it cannot be used
    // to tell whether the strip has stopped.
    EXPECT_EQ(card->toggle()->getState(), 1);
    engine::runtime().advance(200);
    // Both ways of folding are tried in mid-move, the toggle and the tap area. Either one would
    // bring the state back to 0 if the lock did not hold.
    tapOn(card->toggle()->view());
    tapOn(card->stripArea());
    EXPECT_EQ(card->toggle()->getState(), 1);
    // Together with the 200 ms before, this is past the end of the move, and the lock has to be
    // off by then.
    engine::runtime().advance(PackageCard::kStripMs);
    EXPECT_FALSE(card->isMoving());
    // The open list's tap area folds it again.
    tapOn(card->stripArea());
    EXPECT_EQ(card->toggle()->getState(), 0);
    // The dividers disappear when the folding is over, so the wait is a little longer than the
    // move.
    engine::runtime().advance(PackageCard::kStripMs + 50);
    for (const auto& d : card->dividers()) EXPECT_FALSE(d->isVisible());
    card->destroy();
}

// The badge depends on the kind of card, on the lots listed for its id, and on whether the tombola
// already has a winner.
TEST_F(ShopCardsTest, TheTombolaBadgeOnJokerAndOfferCards) {
    // Lots are keyed by the card's id written as text: the card with id 201 finds "201" and shows
    // +4.
    shopTombolaManager->setShopLotMatrix({{"201", 4}});
    auto joker = jokerCard::create({{"id", 201}, {"usdPrice", "199"}});
    EXPECT_TRUE(shows(joker->view(), "+4"));
    // The chips card has the same id, and so the same lots, yet it shows no badge.
    auto chips = chipsCard::create({{"id", 201}, {"usdPrice", "199"}});
    EXPECT_FALSE(find(chips->view(), "shopTombolaLotAmount"));
    // Once a winner is known, a card created afterwards has no badge although the lots for 201 are
    // still set.
    shopTombolaManager->applyUserInit({{"winner", {{"userId", 7}}}});
    auto done = jokerCard::create({{"id", 201}, {"usdPrice", "199"}});
    EXPECT_FALSE(find(done->view(), "shopTombolaLotAmount"));
    for (const auto& c : {joker, chips, done}) c->destroy();
}

// priceId is the entry's price as text, from which the expected store product is derived.
struct BuyCase {
    const char* name;
    Make make;
    json entry;
    const char* priceId;
    json openFields;  // what the open call names beside the product
};

class BuyTap : public ShopCardsTest, public ::testing::WithParamInterface<BuyCase> {};

// A tap sends one open request naming the product and the item or cart it came from, then starts
// the store purchase. The purchase is scripted to end as cancelled, so the test needs no receipt
// or booking.
TEST_P(BuyTap, StartsTheStorePurchase) {
    const auto& c = GetParam();
    const std::string product = productOf(c.priceId);
    scriptProducts({product});
    // Scripted before the tap, because the store gives its answer once the purchase call reaches
    // it.
    store->script("purchase", engine::platform::StoreAnswer::transaction(store->makeTransaction("cancelled", product)));
    auto field = engine::platform::TextField::createField(0, 0, 100, 20);
    // The focused field serves as a marker: losing the focus shows that the end of the purchase
    // was handled.
    engine::platform::textInput().setFocus(field);
    auto card = c.make(c.entry, [](const std::string&, const std::optional<std::string>&) {
        // Outside the alternative shop this callback must stay unused, so reaching it fails the
        // test at once.
        ADD_FAILURE() << "the payment page opened outside the alternative shop";
    });
    engine::runtime().advance(100);
    tapOn(card->buyButton());
    const auto opens = openCalls(1);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0]["product_id"], product);
    for (const auto& [key, value] : c.openFields.items()) EXPECT_EQ(opens[0][key], value) << key;
    // Of the two optional fields, one that the case does not name must be missing altogether, not
    // sent empty. A chips card sends a slug and no cart, an offer a cart and no slug.
    for (const char* absent : {"shop_item_slug", "shopping_cart_id"}) {
        if (!c.openFields.contains(absent)) {
            EXPECT_FALSE(opens[0].contains(absent)) << absent;
        }
    }
    // The cancelled purchase's end takes the keyboard from the text field.
    ASSERT_TRUE(runUntil([] { return !engine::platform::textInput().focused(); }));
    field->removeSelf();
    card->destroy();
}

// The entry's storeId arrives as shop_item_slug and its shoppingCartId as shopping_cart_id.
INSTANTIATE_TEST_SUITE_P(
    Cards, BuyTap,
    ::testing::Values(BuyCase{"Chips", kChips, {{"id", 101}, {"usdPrice", "499"}, {"storeId", "chips-small"}}, "499",
                              {{"shop_item_slug", "chips-small"}}},
                      BuyCase{"Joker", kJoker, {{"id", 201}, {"usdPrice", "199"}, {"storeId", "joker_201"}}, "199",
                              {{"shop_item_slug", "joker_201"}}},
                      BuyCase{"Offer", kOffer,
                              {{"id", 9001}, {"mobilepriceid", "299"}, {"shoppingCartId", "cart-9001"}}, "299",
                              {{"shopping_cart_id", "cart-9001"}}}),
    [](const auto& tc) { return std::string(tc.param.name); });

// With the alternative shop in use, the card calls the callback during the tap and leaves the
// store alone.
TEST_F(ShopCardsTest, TheAlternativeShopOpensThePaymentPage) {
    useAlternativeShop();
    std::vector<std::string> opened;
    // Writes slug and cart as one text, with "none" when no cart was given, so a single comparison
    // checks both arguments and the order of the calls.
    auto record = [&opened](const std::string& slug, const std::optional<std::string>& cart) {
        opened.push_back(slug + "/" + cart.value_or("none"));
    };
    auto chips = chipsCard::create({{"id", 101}, {"usdPrice", "499"}, {"itemSlug", "chips-small"}}, record);
    auto offer = offerCard::create(
        {{"id", 9001}, {"mobilepriceid", "299"}, {"itemSlug", "starter"}, {"shoppingCartId", "cart-9001"}}, record);
    tapOn(chips->buyButton());
    // The area around the button acts like the button itself, which is why the chips entry is
    // expected twice.
    tapOn(chips->buyArea());
    tapOn(offer->buyButton());
    EXPECT_EQ(opened, (std::vector<std::string>{"chips-small/none", "chips-small/none", "starter/cart-9001"}));
    // Gives a purchase or an open request started by mistake the time to appear before both are
    // checked to be absent.
    engine::runtime().advance(1000);
    EXPECT_EQ(storeCalls("purchase"), 0u);
    EXPECT_TRUE(bodies("/purchase/itunes/open").empty());
    chips->destroy();
    offer->destroy();
}

// The card is still built and the missing field is logged. The tap then has no price id to buy
// with and must not reach the store.
TEST_F(ShopCardsTest, AnEntryWithoutItsPriceIdCannotBeBought) {
    auto card = chipsCard::create({{"id", 101}});
    EXPECT_TRUE(logged("has no usdPrice"));
    tapOn(card->buyButton());
    engine::runtime().advance(1000);
    EXPECT_EQ(storeCalls("purchase"), 0u);
    card->destroy();
}

}  // namespace

namespace {

// The row as the shop shows it, drawn headless: the offer, a chips card with
// its flag, the free card waiting for its next bonus.
TEST_F(ShopCardsTest, TheRowsPicture) {
    // The reply is set before the refresh that fetches it. nextBook 600 means the bonus is not due
    // yet, which puts the free card into its waiting state.
    server().setReply("shop/initData", {{"status", 200}, {"shopBonus", {{"nextBook", 600}, {"amount", 5000}}}});
    shopManager->refreshShopData();
    // The bonus data has to be there before the free card is created below, so the refresh is
    // awaited first.
    ASSERT_TRUE(runUntil([] { return shopManager->getShopBonusData() != nullptr; }));
    const std::string product = productOf("1999");
    // Both price ids of the row get a store product, which gives the cards a price text to show.
    scriptProducts({product, productOf("299")});
    std::vector<std::shared_ptr<ShopCard>> row = {
        offerCard::create({{"id", 9001}, {"mobilepriceid", "299"}, {"amount", 400000}, {"wasAmount", 200000}}),
        chipsCard::create({{"id", 102}, {"usdPrice", "1999"}, {"amount", 2500000}, {"mostPopular", true},
                           {"extras", json::array({sixExtras()[0], sixExtras()[1]})}}),
        FreeCard::create({})};
    // The list gets its size before it is filled with the row.
    productList->init(0, kit::_screenWidth(), 300);
    productList->fillList(row);
    // The list has to hang on the stage, since the picture and the text searches below start from
    // there.
    engine::stage().topLayer()->insert(productList->view());
    productList->view()->setPosition(-20, 60);
    // Leaves time for the animations to settle, so that the sampled pixels do not depend on a
    // frame in the middle of a move.
    engine::runtime().advance(3000);
    // The colour checks that follow look at this picture, so without one the test stops here.
    ASSERT_TRUE(screenshot("shop-cards"));
    // Left of the amount and its chip, which stand centred as a pair.
    const auto frame = shownAt("shop/card-chips", 0.07, 0.5);
    EXPECT_TRUE(blueLed(frame)) << "the chips card's purple: " << rgbText(frame);
    // The two numbers are fractions of the image's width and height: half way across and a quarter
    // of the way down.
    const auto price = shownAt(PriceLabel::kButtonImage, 0.5, 0.25);
    EXPECT_TRUE(greenLed(price)) << "the green buy button: " << rgbText(price);
    const auto flagged = shownAt("shop/flag-most_popular", 0.15, 0.5);
    EXPECT_TRUE(redLed(flagged)) << "the most-popular flag: " << rgbText(flagged);
    EXPECT_TRUE(shows(engine::stage().root(), "4,99 €"));
    EXPECT_TRUE(shows(engine::stage().root(), kit::Utils::formatNumber(2500000)));
    EXPECT_TRUE(shows(engine::stage().root(), kit::S_("shop.mostpopular")));
    for (const auto& card : row) card->destroy();
    productList->destroy();
}

}  // namespace
