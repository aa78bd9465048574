// The screen manager's level-up choice, the new-user journey's stat boxes
// and Collect, and the maximum level's cards and closing.
#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/levelup/components/levelUpReward.h"
#include "src/view/levelup/overlayMaxLevel.h"
#include "src/view/levelup/overlayNUJ.h"
#include "tests/src/levelup/LevelUpTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

// Covers the three screens a level-up can open. Those of the new-user journey and the maximum
// level are mostly pushed over the socket, while tests of the choice itself call the screen
// manager directly.
class LevelUpVariantsTest : public LevelUpTest {
protected:
    // Hides the current overlay and lets virtual time pass, because a level-up shown straight
    // after a close may be queued instead of opened.
    static void closeAll() {
        uiManager->hideOverlay();
        engine::runtime().advance(3100);
    }
    // One card of each sort: chips without an increase, a maximum bet raised by 100000, and a
    // feature, which has a text in place of an amount. The tests repeat these three by index
    // modulo 3 to make longer lists.
    static json threeCards() {
        return json::array({{{"type", "reward"}, {"slug", "chips"}, {"amount", 500000}, {"diffAbs", 0}},
                            {{"type", "reward"}, {"slug", "maxbet"}, {"amount", 500000}, {"diffAbs", 100000}},
                            {{"type", "feature"}, {"slug", "league"}, {"i18nString", "Leagues"}}});
    }
};

// The maximum-level screen needs both its flag and a level that has reached the maximum, and it
// then wins over the new-user journey. The levels sit right at the edges: 50 of 50 reaches it, 49
// of 50 and 9999 of the default 10000 do not. A record without a level stays standard even with a
// maximum of 0, which a missing level read as 0 would reach.
TEST_F(LevelUpVariantsTest, TheChoiceFollowsTheFlagsTheMaximumLevelAndTheNewLevel) {
    struct Case {
        const char* name;
        json features;
        json maxLevel;  // null: the default 10000
        json levelUp;
        const char* path;
    };
    const Case cases[] = {
        {"standard", json::object(), nullptr, record(12), "src.view.levelup.overlay"},
        {"new-user journey", {{"new-user-journey", true}}, nullptr, record(12), "src.view.levelup.overlayNUJ"},
        {"max level wins", {{"new-user-journey", true}, {"max-level-layer", true}}, 50, record(50),
         "src.view.levelup.overlayMaxLevel"},
        {"below the max level", {{"max-level-layer", true}}, 50, record(49), "src.view.levelup.overlay"},
        {"the default max level", {{"max-level-layer", true}}, nullptr, record(9999), "src.view.levelup.overlay"},
        {"max level without the flag", json::object(), 50, record(60), "src.view.levelup.overlay"},
        {"without a level", {{"max-level-layer", true}}, 0, {{"changes", record(1)["changes"]}},
         "src.view.levelup.overlay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The field is left out altogether when the table has null, so that the default applies.
        configure(c.features, c.maxLevel.is_null() ? json::object() : json{{"maxLevel", c.maxLevel}});
        uiManager->showBigLevelUp(c.levelUp);
        EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), c.path);
        closeAll();
    }
}

// Showing the journey screen forbids scene changes, and hiding it does not lift that at once. The
// second level-up is therefore kept rather than dropped, and opens by itself once it may.
TEST_F(LevelUpVariantsTest, ALevelUpDuringTheSceneChangeBlockWaitsInTheQueue) {
    uiManager->showOverlay(levelup::kOverlayNewUserJourney, record(3));
    ASSERT_TRUE(uiManager->isSceneChangeForbidden());
    uiManager->hideOverlay();
    uiManager->showBigLevelUp(record(4));
    EXPECT_TRUE(uiManager->isOverlayInQueueOrShow(levelup::kOverlay));
    ASSERT_TRUE(runUntil([] { return uiManager->getCurrentOverlayName() == std::optional<std::string>(levelup::kOverlay); }));
}

TEST_F(LevelUpVariantsTest, StatBoxesStandInACentredRowAndShowTheirValues) {
    // Boxes are counted from 1 and placed around x = 0. At a width of 100 they stand 96 apart, so
    // neighbours overlap by 4.
    EXPECT_EQ(LevelUpOverlayNUJ::boxX(3, 1, 100), -96);
    EXPECT_EQ(LevelUpOverlayNUJ::boxX(3, 2, 100), 0);
    EXPECT_EQ(LevelUpOverlayNUJ::boxX(3, 3, 100), 96);

    struct Case {
        json card;
        const char* heading;
        const char* value;
        const char* increase;  // null: no marker
    };
    const Case cases[] = {
        {{{"type", "reward"}, {"slug", "maxbet"}, {"amount", 500000}, {"diffAbs", 100000}}, "profile.stats_maxbet", "500K",
         "+100K"},
        {{{"type", "feature"}, {"slug", "league"}, {"i18nString", "Leagues"}, {"diffAbs", 0}}, "profile.stats_newFeature",
         "Leagues", nullptr},
        {{{"type", "other"}, {"slug", 5}}, "", "", nullptr},
        // A feature's text no player should see (100 KB of digits) shows nothing, not "8888…".
        {{{"type", "feature"}, {"slug", "league"}, {"i18nString", std::string(100 * 1024, '8')}},
         "profile.stats_newFeature", "", nullptr},
    };
    // Amounts are shortened for display, 500000 to 500K, and an increase gets a plus sign. Without
    // an increase above 0 neither its text nor its marker is built, and an unknown type with a
    // slug that is not a string gives an empty box instead of a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card.dump());
        auto box = levelUpReward::create(levelUpReward::createComponentVo(c.card));
        // The table's empty heading stands for an empty text and is not looked up as a key.
        EXPECT_EQ(box->headerText->text(), *c.heading ? kit::S_(c.heading) : "");
        EXPECT_EQ(box->value->text(), c.value);
        EXPECT_EQ(box->increase != nullptr, c.increase != nullptr);
        if (c.increase) {
            EXPECT_EQ(box->increase->text(), c.increase);
            EXPECT_TRUE(box->marker);
        }
        // The box was created on its own, outside any overlay, so the test has to destroy it.
        box->destroy();
    }
}

TEST_F(LevelUpVariantsTest, TheNewUserJourneyLaysOutItsBoxesAt2200msAndCollectSendsAHeartbeat) {
    configure({{"new-user-journey", true}});
    push(record(6, {{"cards", {{"newCards", threeCards()}}}}));
    auto overlay = current<LevelUpOverlayNUJ>();
    ASSERT_TRUE(overlay);
    // The last millisecond before the boxes are due; the single step after it must bring all three
    // at once.
    engine::runtime().advance(2199);
    EXPECT_TRUE(overlay->boxes().empty());
    engine::runtime().advance(1);
    ASSERT_EQ(overlay->boxes().size(), 3u);
    // Gives the boxes time to come to rest before their places and alpha are compared.
    engine::runtime().advance(1500);
    // The row's spacing depends on the box width, so the width is taken from a built box.
    const double w = overlay->boxes().back()->width();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(overlay->boxes()[i]->group->x(), LevelUpOverlayNUJ::boxX(3, i + 1, w), 0.01);
        EXPECT_NEAR(overlay->boxes()[i]->group->y(), LevelUpOverlayNUJ::kBoxesY, 0.01);
        EXPECT_EQ(overlay->boxes()[i]->group->alpha(), 1);
    }
    // A tap on the darkener does nothing.
    overlay->getDarkener()->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(current<LevelUpOverlayNUJ>());
    const auto before = heartbeats();
    tap("levelup.collect");
    EXPECT_FALSE(current<LevelUpOverlayNUJ>());
    EXPECT_TRUE(runUntil([&] { return heartbeats() == before + 1; }));
}

// Cards with an unusable amount are skipped before the five places are given out. Four refused and
// five good ones fill the row with nothing left over, while 10000 refused and six good ones leave
// one card out. However many are left out, a single log line tells of it: 9995 of 10000 count the
// same as one.
TEST_F(LevelUpVariantsTest, TheNewUserJourneyShowsTheFirstFiveOfAGrownCardList) {
    configure({{"new-user-journey", true}});
    const struct {
        std::size_t refused, sent;  // cards whose amount is refused, before the others
        std::size_t leftOut;        // log lines of cards beyond the boxes
    } cases[] = {{0, 5, 0}, {0, 10000, 1}, {4, 5, 0}, {10000, 6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.refused) + " refused, " + std::to_string(c.sent) + " sent");
        json cards = json::array();
        // Alternates between a negative amount and one far too large, so both grounds for refusal
        // occur.
        for (std::size_t i = 0; i < c.refused; ++i)
            cards.push_back({{"type", "reward"}, {"slug", "chips"}, {"amount", i % 2 ? 1e300 : -1.0}});
        for (std::size_t i = 0; i < c.sent; ++i) cards.push_back(threeCards()[i % 3]);
        // Emptied for each case, since the lines are counted below and those of the previous case
        // would add up.
        logLines.clear();
        push(record(6, {{"cards", {{"newCards", cards}}}}));
        auto overlay = current<LevelUpOverlayNUJ>();
        ASSERT_TRUE(overlay);
        engine::runtime().advance(2200);
        ASSERT_EQ(overlay->boxes().size(), 5u) << "the refused cards take no box";
        // The good cards repeat in threes, so the expected order is chips, maxbet, league, chips,
        // maxbet. It also shows that the refused ones in front did not shift it.
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(overlay->boxes()[i]->group->name(),
                      "levelup.statbox." + threeCards()[i % 3]["slug"].get<std::string>());
        EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                                [](const std::string& l) { return l.find("boxes the row holds") != std::string::npos; }),
                  static_cast<std::ptrdiff_t>(c.leftOut));
        EXPECT_TRUE(pressBack());
        settle();
    }
}

// With an empty card list no boxes are built and Collect comes in by itself. It starts at one and
// a half screen heights from the middle, below the edge, and in 300 ms slides up until its lower
// edge meets the bottom of the screen: with y = 0 in the middle, that is half the height less half
// the button.
TEST_F(LevelUpVariantsTest, WithoutNewCardsCollectSlidesInFrom2400msAndRestsAt2700ms) {
    configure({{"new-user-journey", true}});
    push(record(6, {{"cards", {{"newCards", json::array()}}}}));
    auto overlay = current<LevelUpOverlayNUJ>();
    ASSERT_TRUE(overlay);
    const double height = layoutManager->getActualSize().second;
    const auto& button = overlay->collectButton();
    engine::runtime().advance(2400);
    EXPECT_NEAR(button->y(), height * 1.5, 0.01) << "still out of sight";
    engine::runtime().advance(150);
    EXPECT_LT(button->y(), height * 1.5);
    engine::runtime().advance(150);
    EXPECT_NEAR(button->y(), height / 2 - button->height() / 2, 0.5);
    EXPECT_TRUE(overlay->boxes().empty());
    // The back key closes without a heartbeat.
    const auto before = heartbeats();
    EXPECT_TRUE(pressBack());
    EXPECT_FALSE(current<LevelUpOverlayNUJ>());
    settle();
    EXPECT_EQ(heartbeats(), before);
}

// Cards are built on opening but come into sight one after the other. A tap at 1000 ms is ignored,
// one at 2000 ms is taken although the third card is not due until 2050 ms, and the screen then
// stays for 650 ms while the cards leave.
TEST_F(LevelUpVariantsTest, TheMaximumLevelIgnoresEarlyTapsAndClosesAfterItsCardsLeft) {
    configure({{"max-level-layer", true}}, {{"maxLevel", 100}});
    push(record(100, {{"cards", {{"newCards", threeCards()}}}}));
    auto overlay = current<LevelUpOverlayMaxLevel>();
    ASSERT_TRUE(overlay);
    ASSERT_EQ(overlay->cards().size(), 3u);
    // The pushed entry has the type reward; the overlay's own parameters hold the slug as the type
    // instead.
    EXPECT_EQ(overlay->params().data()["rewards"][1]["type"], "maxbet") << "a reward is known by its slug";
    EXPECT_EQ(overlay->cards()[2].icon->getImageName(), "rewards/reward_feature");
    EXPECT_EQ(overlay->cards()[1].view->alpha(), 0);
    engine::runtime().advance(1000);
    overlay->getDarkener()->deliverTap(engine::TapEvent{});
    EXPECT_FALSE(overlay->closing()) << "a tap at 1000 ms does nothing";
    engine::runtime().advance(1000);  // 2000 ms: the third card comes at 2050 ms
    EXPECT_GT(overlay->cards()[0].view->alpha(), 0);
    EXPECT_GT(overlay->cards()[1].view->alpha(), 0);
    overlay->getDarkener()->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(overlay->closing());
    engine::runtime().advance(649);
    EXPECT_TRUE(current<LevelUpOverlayMaxLevel>());
    engine::runtime().advance(1);
    EXPECT_FALSE(current<LevelUpOverlayMaxLevel>());
    // The test still holds the overlay, so this shows that closing itself gives up the view and
    // does not wait for the last owner.
    EXPECT_FALSE(overlay->view());
}

// The number of entries is up to the server, so the overlay has to limit what it builds. Three
// entries all fit, and 10000 must end in fewer than 20 cards.
TEST_F(LevelUpVariantsTest, TheMaximumLevelBuildsOnlyTheCardsItsScreenHolds) {
    configure({{"max-level-layer", true}}, {{"maxLevel", 100}});
    for (const std::size_t entries : {std::size_t{3}, std::size_t{10000}}) {
        SCOPED_TRACE(entries);
        json cards = json::array();
        for (std::size_t i = 0; i < entries; ++i) cards.push_back(threeCards()[i % 3]);
        push(record(100, {{"cards", {{"newCards", cards}}}}));
        auto overlay = current<LevelUpOverlayMaxLevel>();
        ASSERT_TRUE(overlay);
        ASSERT_FALSE(overlay->cards().empty());
        if (entries == 3) EXPECT_EQ(overlay->cards().size(), 3u);
        EXPECT_LT(overlay->cards().size(), 20u);
        // Every card built lies on the screen.
        const auto& last = overlay->cards().back().view;
        const auto first = overlay->cards().front().view->contentBounds();
        // Measures the row from the left edge of the first card to the right edge of the last,
        // with one unit allowed for rounding.
        EXPECT_LE(last->contentBounds().xMax - first.xMin, kit::_screenWidth() + 1);
        closeAll();
    }
}

// With no cards to take away the close is short: the tap at 1800 ms ends the screen after 100 ms,
// against 650 ms with cards.
TEST_F(LevelUpVariantsTest, TheMaximumLevelWithoutCardsClosesATapLater) {
    configure({{"max-level-layer", true}}, {{"maxLevel", 100}});
    push(record(120));
    auto overlay = current<LevelUpOverlayMaxLevel>();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->cards().empty());
    engine::runtime().advance(1800);
    overlay->getDarkener()->deliverTap(engine::TapEvent{});
    engine::runtime().advance(99);
    EXPECT_TRUE(current<LevelUpOverlayMaxLevel>());
    engine::runtime().advance(1);
    EXPECT_FALSE(current<LevelUpOverlayMaxLevel>());
}

}  // namespace

// "25.000 ↑ +25.000" beside "500.000 ↑ +100.000": each box's amounts keep a
// gap to their marker, and a clear space parts one box's increase from the
// next box's value, so the line reads as columns.
TEST_F(LevelUpVariantsTest, NeighbouringBoxAmountsReadAsSeparateColumns) {
    auto chips = levelUpReward::create(levelUpReward::createComponentVo(
        {{"type", "reward"}, {"slug", "chips"}, {"amount", 25000}, {"diffAbs", 25000}}));
    auto maxBet = levelUpReward::create(levelUpReward::createComponentVo(
        {{"type", "reward"}, {"slug", "maxbet"}, {"amount", 500000}, {"diffAbs", 100000}}));
    ASSERT_TRUE(chips->increase && maxBet->increase);
    const double w = chips->width();
    // The distance between two neighbours' centres. It carries positions inside the right box over
    // into the left box's coordinates.
    const double step = LevelUpOverlayNUJ::boxX(2, 2, w) - LevelUpOverlayNUJ::boxX(2, 1, w);
    // A text's x is its centre, so its edges lie half its width to either side.
    const auto right = [](const auto& text) { return text->group()->x() + text->getWidth() / 2; };
    const auto left = [](const auto& text) { return text->group()->x() - text->getWidth() / 2; };
    // The marker is centred on the box's x = 0, with the value to its left and the increase to its
    // right, so half the marker's width is taken off on both sides.
    EXPECT_GE(left(chips->increase) - chips->marker->width() / 2, 2.5);
    EXPECT_GE(-chips->marker->width() / 2 - right(chips->value), 2.5);
    // If the increase ended at 30 and the next value began at -40 in its own box, a step of 96
    // would leave 96 - 40 - 30 = 26 units clear.
    EXPECT_GE(step + left(maxBet->value) - right(chips->increase), 20);
    chips->destroy();
    maxBet->destroy();
}
