/*
 * Checks where the shop's product row puts its cards and how it scrolls to a section. Stub cards
 * that carry only a type and a section name go into the shared productList, and the tests read
 * back the x each was given. fillList() comes after init(), which also releases the previous row,
 * so each fill() starts a fresh one with its own section positions.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/view/shop/component/ShopCard.h"
#include "src/view/shop/component/productList.h"
#include "tests/support/AppTest.h"

namespace {

// An entry of the row: its type, and for a separator its section.
class Entry : public ShopCard {
public:
    // The view is an empty group without a size, so the positions in these tests follow from the
    // entry's type alone.
    Entry(std::string type, std::string section = {}) : type_(std::move(type)), section_(std::move(section)) {
        view_ = engine::Group::create();
    }
    std::string getCardType() const override { return type_; }
    std::string sectionType() const override { return section_; }
    void destroy() override {}

private:
    std::string type_, section_;
};

using List = std::vector<std::shared_ptr<ShopCard>>;

std::shared_ptr<ShopCard> e(std::string type, std::string section = {}) {
    return std::make_shared<Entry>(std::move(type), std::move(section));
}

std::vector<double> xs(const List& list) {
    std::vector<double> out;
    for (const auto& entry : list) out.push_back(entry->view()->x());
    return out;
}

class CardRowTest : public AppTest {
protected:
    void fill(const List& list) {
        productList->init(0, 480, 300);
        productList->fillList(list);
    }
    double contentX() const { return productList->list()->contentPosition().x; }
};

TEST_F(CardRowTest, PlacesEntriesByKind) {
    const List list = {e("offer"), e("offer"), e("seperator", "chips"), e("chips"), e("chips"),
                       e("seperator", "jackpotJoker"), e("chips"), e("free")};
    fill(list);
    // The steps depend on both neighbours: 204 between offers, 120 from an offer to a separator,
    // 87 from there to a chips card, 130 between chips cards and on to the free one, and 83 from a
    // chips card to a separator.
    EXPECT_EQ(xs(list), (std::vector<double>{113, 317, 437, 524, 654, 737, 824, 954}));
    EXPECT_EQ(productList->separatorPositions().at("chips"), 437);
    EXPECT_EQ(productList->separatorPositions().at("jackpotJoker"), 737);
    for (const auto& entry : list) EXPECT_EQ(entry->view()->y(), ProductList::kRowY);
    EXPECT_EQ(productList->list()->content()->children().size(), list.size());
}

TEST_F(CardRowTest, AListStartingWithASeparator) {
    const List list = {e("seperator", "chips"), e("chips"), e("chips")};
    fill(list);
    // A leading separator takes no room from the cards: the first chips card is at 80, as in a row
    // without one.
    EXPECT_EQ(xs(list), (std::vector<double>{43, 80, 210}));
}

// Extra cards line up after the chips cards instead of stacking at 0; an
// entry of no kind keeps its x and moves nothing.
TEST_F(CardRowTest, ExtraCardsAmongChipsCards) {
    auto loose = e("");
    loose->view()->setX(5);
    const List list = {e("chips"), e("extra"), loose, e("extra"), e("free")};
    fill(list);
    EXPECT_EQ(xs(list), (std::vector<double>{80, 210, 5, 340, 470}));
}

TEST_F(CardRowTest, ScrollsOnlyToSectionsOfThisFilling) {
    fill({e("offer"), e("seperator", "chips"), e("chips"), e("seperator", "jackpotJoker"), e("chips")});
    productList->scrollToSeparator("jackpotJoker");
    engine::runtime().advance(ProductList::kScrollMs + 100);
    const double jokerX = productList->separatorPositions().at("jackpotJoker");
    // The section comes to rest 20 inside the left edge: the steps above put this separator at
    // 403, so the content ends at -383.
    EXPECT_DOUBLE_EQ(contentX(), -jokerX + 20);

    // A section nobody placed: nothing moves.
    productList->scrollToSeparator("nosuch");
    engine::runtime().advance(ProductList::kScrollMs + 100);
    EXPECT_DOUBLE_EQ(contentX(), -jokerX + 20);

    // The next showing has no joker section: its old place is not used.
    fill({e("seperator", "chips"), e("chips")});
    EXPECT_EQ(productList->separatorPositions().count("jackpotJoker"), 0u);
    productList->scrollToSeparator("jackpotJoker");
    engine::runtime().advance(ProductList::kScrollMs + 100);
    EXPECT_DOUBLE_EQ(contentX(), 0);
    productList->scrollToSeparator("chips");
    engine::runtime().advance(ProductList::kScrollMs + 100);
    EXPECT_DOUBLE_EQ(contentX(), -43 + 20);
}

// The old pointers are kept by the test, so the released view and list can still be asked whether
// they were removed.
TEST_F(CardRowTest, InitReleasesTheLastShowing) {
    fill({e("chips")});
    auto oldView = productList->view();
    auto oldList = productList->list();
    productList->init(0, 480, 300);
    EXPECT_TRUE(oldView->isRemoved());
    EXPECT_TRUE(oldList->isRemoved());
    productList->destroy();
    EXPECT_FALSE(productList->view());
}

}  // namespace
