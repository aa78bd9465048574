/*
 * Checks how the shop's two price labels get their text from a store that is scripted to answer
 * late, together, emptily or not at all. A label asks for its product when it is built, asks again
 * every 2500 ms while the price is missing, and shows the price as soon as the store's answer
 * arrives. While there is none, PriceLabel shows an empty text and PriceLabel2 a dash. With the
 * alternative shop, a label formats the price of its own entry and leaves the store alone. Tests
 * destroy their labels at the end, since a live label may still hold a retry.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/view/shop/component/price.h"
#include "src/view/shop/component/price2.h"
#include "tests/src/shop/CardsTest.h"

namespace {

using PriceLabelTest = CardsTest;

// PriceLabel2 is built from an options object, PriceLabel straight from the id and the shop entry.
std::shared_ptr<PriceLabel2> secondLabel(const std::string& id) {
    return PriceLabel2::createComponent(PriceLabel2::createComponentOptions(id));
}

// Both labels show the price in the frame the store's answer comes (3 s),
// not only at the next 2500 ms retry.
TEST_F(PriceLabelTest, AProductLoadingLateIsShownWhenTheStoreAnswers) {
    const std::string id = productOf("499");
    // The answer is due at 3000 ms, between the retry at 2500 and the next one at 5000, so a price
    // seen at 3001 can only come from the answer itself.
    scriptProducts({id}, 3000);
    auto label = PriceLabel::createComponent(id, nlohmann::json::object());
    auto second = secondLabel(id);
    EXPECT_EQ(label->priceLabelText(), "");
    EXPECT_EQ(second->text(), "-");
    engine::runtime().advance(2999);
    EXPECT_EQ(label->priceLabelText(), "");
    EXPECT_EQ(second->text(), "-");
    // Brings the clock to 3001 ms, just past the answer and far from the next retry.
    engine::runtime().advance(2);
    EXPECT_EQ(second->text(), "4,99 €");
    EXPECT_EQ(label->priceLabelText(), "4,99 €");
    EXPECT_EQ(label->retries(), 2) << "the first ask and the retry at 2500 ms";
    // 5 s has room for two more retries, so an unchanged count shows that they have stopped.
    engine::runtime().advance(5000);
    EXPECT_EQ(label->retries(), 2) << "no retry once shown";
    label->destroy();
    second->destroy();
}

// A shop builds its cards at once; the store runs one load at a time. The
// labels kept waiting go to the store together when the first load ends,
// not one a second.
TEST_F(PriceLabelTest, LabelsBuiltTogetherShowTheirPricesTogether) {
    const std::string first = productOf("499"), second = productOf("999"), third = productOf("1999");
    // Two answers are scripted, one for the first label's load and one for a load that names both
    // other products.
    scriptProducts({first}, 10);
    scriptProducts({second, third}, 10);
    engine::runtime().advance(100);
    // Counted after 100 ms have passed, so calls made before the labels exist are left out.
    const auto before = storeCalls("loadProducts");
    auto a = PriceLabel::createComponent(first, nlohmann::json::object());
    auto b = PriceLabel::createComponent(second, nlohmann::json::object());
    auto c = PriceLabel::createComponent(third, nlohmann::json::object());
    engine::runtime().advance(100);
    // The scripted products share one price whatever their id, so the three labels show the same
    // text.
    for (const auto& label : {a, b, c}) EXPECT_EQ(label->priceLabelText(), "4,99 €");
    EXPECT_EQ(storeCalls("loadProducts") - before, 2u) << "the first label's load, then one for the other two";
    for (const auto& label : {a, b, c}) label->destroy();
}

// The first ask is followed by at most ten retries, 2500 ms apart. At 24990 ms there have been the
// first ask and nine retries, the last at 22500, which makes 10 calls. The tenth retry at 25000
// makes 11, and another 30 s adds none.
TEST_F(PriceLabelTest, AProductThatNeverLoadsIsAskedElevenTimes) {
    const std::string id = productOf("1999");
    // More empty answers than the eleven asks need, so the script can't run out before the label
    // gives up.
    scriptEmptyLoads(20);
    engine::runtime().advance(100);
    const auto before = storeCalls("loadProducts");
    auto label = PriceLabel::createComponent(id, nlohmann::json::object());
    engine::runtime().advance(24990);
    EXPECT_EQ(storeCalls("loadProducts") - before, 10u);
    engine::runtime().advance(20);
    EXPECT_EQ(storeCalls("loadProducts") - before, 11u);
    engine::runtime().advance(30000);
    EXPECT_EQ(storeCalls("loadProducts") - before, 11u);
    EXPECT_EQ(label->priceLabelText(), "");
    label->destroy();
}

TEST_F(PriceLabelTest, DestroyStopsTheRetries) {
    const std::string id = productOf("1999");
    scriptEmptyLoads(20);
    engine::runtime().advance(100);
    const auto before = storeCalls("loadProducts");
    auto label = PriceLabel::createComponent(id, nlohmann::json::object());
    auto second = secondLabel(id);
    engine::runtime().advance(100);
    label->destroy();
    second->destroy();
    // Both labels made their first ask before they were destroyed. These 30 s would hold every
    // retry, yet the count stays at two, one call for each label.
    engine::runtime().advance(30000);
    EXPECT_EQ(storeCalls("loadProducts") - before, 2u);
    // The text can still be read after destroy and stays at the dash.
    EXPECT_EQ(second->text(), "-");
}

// "0.00 €" is the store's word for a product it has not loaded.
TEST_F(PriceLabelTest, TheNotLoadedPriceShowsAsEmptyAndAsDash) {
    const std::string id = "never_loaded";
    scriptEmptyLoads(30);
    auto label = PriceLabel::createComponent(id, nlohmann::json::object());
    auto second = secondLabel(id);
    EXPECT_EQ(label->priceLabelText(), "");
    EXPECT_EQ(second->text(), "-");
    label->destroy();
    second->destroy();
}

// One shop entry and the text its label must show; an empty text means that no price is shown. The
// name becomes the end of the test's name, so it has to be unique and made of letters and digits.
struct AlternativeCase {
    const char* name;
    nlohmann::json entry;
    const char* shown;
};

class AlternativeShopPrice : public CardsTest, public ::testing::WithParamInterface<AlternativeCase> {};

// The price comes from the entry at once, so it is checked before the clock moves. The product id
// is only a filler.
TEST_P(AlternativeShopPrice, ShowsTheEntrysOwnPrice) {
    useAlternativeShop();
    const auto before = storeCalls("loadProducts");
    auto label = PriceLabel::createComponent("any", GetParam().entry);
    EXPECT_EQ(label->priceLabelText(), GetParam().shown);
    // 30 s is longer than the 25 s in which a label would retry, so the equal count proves that
    // the store isn't asked at all.
    engine::runtime().advance(30000);
    EXPECT_EQ(storeCalls("loadProducts"), before);
    label->destroy();
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AlternativeShopPrice,
    ::testing::Values(AlternativeCase{"Default", {{"price", 4.99}, {"currency", "EUR"}}, "4.99 EUR"},
                      AlternativeCase{"CurrencyFirst",
                                      {{"price", "4.99"}, {"currency", "EUR"}, {"priceFormat", "{{currency}} {{price}}"}},
                                      "EUR 4.99"},
                      AlternativeCase{"NoCurrency", {{"price", 4.99}}, ""},
                      AlternativeCase{"NoPrice", {{"currency", "EUR"}}, ""},
                      // Out of a price's range, or a number no player should see: no price.
                      AlternativeCase{"HugePrice", {{"price", 1e300}, {"currency", "EUR"}}, ""},
                      AlternativeCase{"NegativePrice", {{"price", -1}, {"currency", "EUR"}}, ""},
                      AlternativeCase{"ExponentText", {{"price", "5e9"}, {"currency", "EUR"}}, ""},
                      AlternativeCase{"DigitsPrice", {{"price", std::string(17, '4')}, {"currency", "EUR"}}, ""},
                      AlternativeCase{"DigitsCurrency", {{"price", "2,99"}, {"currency", std::string(17, '0')}}, ""}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace

