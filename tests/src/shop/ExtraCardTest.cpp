#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/view/shop/component/extraCard.h"
#include "tests/src/shop/CardsTest.h"

namespace {

using ExtraCardTest = CardsTest;

struct TitleCase {
    const char* title;
    double size;
};

class TitleSize : public ::testing::TestWithParam<TitleCase> {};

// Characters, not bytes: a Cyrillic title of nine letters is 18 bytes long.
TEST_P(TitleSize, FollowsTheCharactersAndBlanks) {
    EXPECT_DOUBLE_EQ(extraCard::titleSize(GetParam().title), GetParam().size) << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleSize,
                         ::testing::Values(TitleCase{"Megaboost", 20}, TitleCase{"Double XP Boosters", 12},
                                           TitleCase{"A long title that goes on and on and on again", 7},
                                           TitleCase{"Суперприз", 20}, TitleCase{"", 20}));

TEST(ExtraCardPicture, NamesByLocale) {
    EXPECT_EQ(extraCard::pictureName("premium", "ru"), "premium-ru");
    EXPECT_EQ(extraCard::pictureName("premium", "de"), "premium-int");
    EXPECT_EQ(extraCard::pictureName("levelturbo-x2", "en"), "levelturbo-x2-en");
    EXPECT_EQ(extraCard::pictureName("xp-booster", "en"), "xp-booster");
}

nlohmann::json extraEntry() {
    return {{"id", 202}, {"genericId", "202"}, {"slug", "xp-booster"}, {"image", "premium"},
            {"storeId", "shop_202_appstore"}, {"loyality_points", 40}};
}

int objectCount(const std::shared_ptr<engine::DisplayObject>& root) {
    int count = 1;
    if (auto group = std::dynamic_pointer_cast<engine::Group>(root)) {
        for (const auto& child : group->children()) count += objectCount(child);
    }
    return count;
}

// An entry without an image names no picture: the card leaves it out and
// says so once, however many such cards the shop builds.
TEST_F(ExtraCardTest, WithoutImageShowsNoPicture) {
    auto withPicture = ExtraCard::create(extraEntry());
    nlohmann::json bare = extraEntry();
    bare.erase("image");
    auto first = ExtraCard::create(bare);
    auto second = ExtraCard::create(bare);
    EXPECT_EQ(objectCount(first->view()), objectCount(withPicture->view()) - 1);
    EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                            [](const std::string& line) { return line.find("has no image") != std::string::npos; }),
              1);
    for (const auto& card : {withPicture, first, second}) card->destroy();
}

TEST_F(ExtraCardTest, TurnsOverAndBack) {
    auto card = ExtraCard::create(extraEntry());
    EXPECT_EQ(card->getSlug(), "xp-booster");
    EXPECT_EQ(card->pictureName(), "premium-int");
    EXPECT_TRUE(shows(card->view(), "+ 40"));
    card->reset();  // nothing to turn back yet
    EXPECT_FALSE(card->back());

    // Two taps on the info button: one back, the first one removed.
    card->infoButton()->deliverTap(engine::TapEvent{});
    auto first = card->back();
    card->infoButton()->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(first->isRemoved());
    ASSERT_TRUE(card->back());
    EXPECT_EQ(countNamed(card->view(), "extracard.back"), 1);
    EXPECT_EQ(storeCalls("purchase"), 0u);

    // A tap on the back while it unfolds for the first time turns it back.
    engine::runtime().advance(400);
    card->back()->deliverTap(engine::TapEvent{});
    engine::runtime().advance(600);
    EXPECT_TRUE(card->back()->isRemoved());
    EXPECT_DOUBLE_EQ(card->front()->xScale(), 1);

    // After that turn-back, taps wait until the next back has unfolded.
    card->infoButton()->deliverTap(engine::TapEvent{});
    engine::runtime().advance(400);
    card->back()->deliverTap(engine::TapEvent{});
    engine::runtime().advance(400);
    EXPECT_FALSE(card->back()->isRemoved());
    card->reset();
    engine::runtime().advance(600);
    EXPECT_TRUE(card->back()->isRemoved());
    card->destroy();
}

// The front stacks its picture, price button and loyalty points (whose icon
// stands out of their strip) one under the other, each within the frame.
TEST_F(ExtraCardTest, ThePicturePriceAndPointsKeepClearOfEachOther) {
    auto card = ExtraCard::create(extraEntry());
    const auto price = find(card->view(), "src.view.shop.component.price");
    const auto points = find(card->view(), "loyalityPoints");
    const auto picture = find(card->view(), "extracard.picture");
    const auto frame = card->front()->contentBounds();
    ASSERT_TRUE(price && points && picture);
    const auto priceBox = price->contentBounds(), pointsBox = points->contentBounds();
    EXPECT_GT(priceBox.height(), 20) << "the button's picture is drawn";
    EXPECT_GT(pointsBox.height(), 20) << "the icon is drawn";
    EXPECT_FALSE(priceBox.intersects(pointsBox)) << priceBox.yMax << " reaches " << pointsBox.yMin;
    EXPECT_FALSE(picture->contentBounds().intersects(priceBox)) << "the picture reaches the price";
    EXPECT_LE(pointsBox.yMax, frame.yMax);
    card->destroy();
}

TEST_F(ExtraCardTest, TheFrontBuysWithItsStoreId) {
    scriptProducts({"shop_202_appstore"});
    auto card = ExtraCard::create(extraEntry());
    engine::runtime().advance(100);
    card->front()->deliverTap(engine::TapEvent{});
    const auto opens = openCalls(1);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0]["product_id"], "shop_202_appstore");
    EXPECT_EQ(opens[0]["shop_item_slug"], "shop_202_appstore");
    card->destroy();
}

}  // namespace
