// The loyalty overview: its info box per rank, the benefit icons shown
// still, the tabs rebuilt on every tap, the carousel, the help rows, the
// notch layout and the offer card.
#include <optional>

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/components/loyaltyOffer.h"
#include "src/view/loyalty/components/statusIcon.h"
#include "src/view/loyalty/overlay.h"
#include "src/view/loyalty/views/helpview.h"
#include "src/view/loyalty/views/infoview.h"
#include "src/view/loyalty/views/stateview.h"
#include "tests/src/loyalty/LoyaltyScreensTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using kit::S_;

namespace {

class LoyaltyOverviewTest : public LoyaltyScreensTest {
protected:
    // Opens the overview on its first tab through the loyalty manager. Rank details, offer and
    // display metrics have to be set before this call, as the tests read what the screen was built
    // from. The callback is the opener's and is empty by default.
    std::shared_ptr<LoyaltyOverviewOverlay> open(std::function<void()> onHide = {}) {
        loyaltyManager->showOverlay(std::move(onHide));
        engine::runtime().advance(10);
        return screenOf<LoyaltyOverviewOverlay>(LoyaltyManager::kOverlay);
    }
};

TEST_F(LoyaltyOverviewTest, TheRankDecidesTheTitleAndTheInfoBox) {
    struct Case {
        int rank;
        bool goalReached;
        const char* infoBox;
    };
    // Ranks 0 and 1 get the start box, here even with the goal reached at rank 1. At rank 5 the
    // goal decides between the plain shield and the one with the check. Rank 8 gets the end box
    // although its goal is reached.
    for (const Case& c : {Case{0, false, "start"}, Case{1, true, "start"}, Case{5, false, "shield"},
                          Case{5, true, "shield+check"}, Case{8, true, "end"}}) {
        SCOPED_TRACE(c.rank);
        loyaltyManager->setLevelDetailsData(
            {{"level", c.rank}, {"currentPoints", 100}, {"monthlyGoalReached", c.goalReached}});
        auto overview = open();
        ASSERT_TRUE(overview);
        auto* tab = dynamic_cast<LoyaltyStateView*>(overview->currentTab());
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->infoBox(), c.infoBox);
        // Rank 0 has no name to show and gets a general title. For the others the rank's name is
        // looked up first and then put into the title text.
        const std::string title =
            c.rank == 0 ? S_("loyalty.mainview_your_state")
                        : S_("loyalty.mainview_status_title",
                             {{"state", S_("loyalty.statename_" + LoyaltyManager::getLoyaltyRankName(c.rank))}});
        EXPECT_TRUE(hasText(overview->view(), title)) << title;
        // Seven benefit icons, none greyed by an entry animation.
        ASSERT_EQ(tab->benefitIcons().size(), 7u);
        for (const auto& icon : tab->benefitIcons()) EXPECT_DOUBLE_EQ(icon->view()->alpha(), 1);
        closeOverlay();
    }
}

TEST_F(LoyaltyOverviewTest, EveryTapOnATabRebuildsItAndCloseRunsTheHideCallback) {
    int hidden = 0;
    auto overview = open([&hidden] { ++hidden; });
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->activeTab(), "stateview");
    // Holding the old view keeps it alive after the tap. Its address can then not be reused by the
    // new view, which would spoil the comparison below, and it can still be asked whether it was
    // removed.
    auto first = overview->currentTab()->getView();
    ASSERT_TRUE(engine::input::tap(*overview->overviewTabButton("stateview")));
    EXPECT_NE(overview->currentTab()->getView(), first) << "the active tab is built again";
    EXPECT_TRUE(first->isRemoved());
    ASSERT_TRUE(engine::input::tap(*overview->overviewTabButton("helpview")));
    EXPECT_EQ(overview->activeTab(), "helpview");
    EXPECT_TRUE(dynamic_cast<LoyaltyHelpView*>(overview->currentTab()));
    // The rebuilt tab takes the place of the old one in the holder; a view left behind would make
    // this 2.
    EXPECT_EQ(overview->tabHolder()->numChildren(), 1u) << "one tab view at a time";
    ASSERT_TRUE(engine::input::tap(*overview->closeButton()));
    engine::runtime().advance(10);
    // Two tab changes came before the close, so a count of 1 also shows that changing tabs does
    // not run the callback.
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(overview->view());
}

TEST_F(LoyaltyOverviewTest, TheCarouselTurnsEvery2800msUntilATouchStopsIt) {
    auto overview = open();
    ASSERT_TRUE(overview);
    ASSERT_TRUE(engine::input::tap(*overview->overviewTabButton("infoview")));
    auto* info = dynamic_cast<LoyaltyInfoView*>(overview->currentTab());
    ASSERT_TRUE(info);
    auto& rt = engine::runtime();
    EXPECT_EQ(info->currentCard(), 1);
    // The turns fall on multiples of 2800 ms after the tab was built. At 2790 card 1 still stands,
    // at 2810 card 2 does. Another 11200 ms lead to 14010, past the turns at 5600, 8400, 11200 and
    // 14000, which show cards 3, 4, 5 and 1 again.
    rt.advance(2790);
    EXPECT_EQ(info->currentCard(), 1);
    rt.advance(20);
    EXPECT_EQ(info->currentCard(), 2);
    rt.advance(2800 * 4);
    EXPECT_EQ(info->currentCard(), 1) << "after card 5 comes card 1";
    EXPECT_EQ(info->description()->text(), S_("loyalty.infoview_card1"));
    // A tap on a card does two things: it chooses that card with its description, and it ends the
    // automatic turning.
    ASSERT_TRUE(engine::input::tap(*info->card(4)));
    EXPECT_EQ(info->currentCard(), 4);
    EXPECT_EQ(info->description()->text(), S_("loyalty.infoview_card4"));
    // Time enough for seven turns, so a carousel still running would have moved on from card 4.
    rt.advance(20000);
    EXPECT_EQ(info->currentCard(), 4) << "a touch stops the turning for good";

    // Selecting the tab again starts the carousel again at card 1.
    ASSERT_TRUE(engine::input::tap(*overview->overviewTabButton("infoview")));
    // The tap built the tab anew, so the earlier pointer belongs to a replaced view and has to be
    // fetched again before any use.
    info = dynamic_cast<LoyaltyInfoView*>(overview->currentTab());
    EXPECT_EQ(info->currentCard(), 1);
    rt.advance(2810);
    EXPECT_EQ(info->currentCard(), 2);
}

TEST_F(LoyaltyOverviewTest, TheChosenCardsDescriptionShowsWithoutScrolling) {
    auto overview = open();
    ASSERT_TRUE(overview);
    ASSERT_TRUE(engine::input::tap(*overview->overviewTabButton("infoview")));
    auto* info = dynamic_cast<LoyaltyInfoView*>(overview->currentTab());
    ASSERT_TRUE(info);
    // Both boxes are compared in the same coordinates, with y growing downwards: the text's upper
    // edge has to lie below the card's lower edge, and its lower edge within the screen's height.
    const auto text = info->description()->group()->contentBounds();
    const auto card = info->card(1)->contentBounds();
    EXPECT_GT(text.yMin, card.yMax) << "under the cards";
    EXPECT_LE(text.yMax, kit::_screenHeight()) << "on the tab's first screen";
    closeOverlay();
}

TEST_F(LoyaltyOverviewTest, TheFiveCardsStandWithinTheTabAlsoWithANotch) {
    for (const double notch : {0.0, 1.0}) {
        // The metrics are changed as a copy and set before open(), so that the overview is laid
        // out with this notch.
        auto metrics = engine::displayMetrics();
        metrics.safeArea.left = notch;
        engine::setDisplayMetrics(metrics);
        auto overview = open();
        ASSERT_TRUE(engine::input::tap(*overview->overviewTabButton("infoview")));
        auto* info = dynamic_cast<LoyaltyInfoView*>(overview->currentTab());
        ASSERT_TRUE(info);
        // A card's x counts from the middle of the tab, so half the width is the limit on either
        // side.
        const double half = overview->tabWidth() / 2;
        for (int n = 1; n <= LoyaltyInfoView::kCards; ++n)
            EXPECT_LE(std::abs(info->card(n)->x()), half) << "card " << n << ", notch " << notch;
        EXPECT_LT(info->card(1)->x(), info->card(2)->x()) << "side by side, notch " << notch;
        closeOverlay();
    }
    // The display metrics belong to the engine and not to this test, so the notch is taken away
    // again at the end.
    auto metrics = engine::displayMetrics();
    metrics.safeArea.left = 0;
    engine::setDisplayMetrics(metrics);
}

TEST_F(LoyaltyOverviewTest, TheRankTableStandsWholeBetweenTheMenuAndTheScreensEdgeAlsoWithANotch) {
    for (const double notch : {0.0, 1.0}) {
        SCOPED_TRACE(notch);
        auto metrics = engine::displayMetrics();
        metrics.safeArea.left = notch;
        engine::setDisplayMetrics(metrics);
        auto overview = open();
        ASSERT_TRUE(engine::input::tap(*overview->overviewTabButton("infoview")));
        // The table's cells from its left column to the end of its last rank.
        const auto menu = find(overview->view(), "loyalty.overview.menu");
        // One row stands for the table: its own box gives the left edge, and the strip of rank
        // cells gives the right edge.
        const auto row = find(overview->view(), "loyalty.benefitList.row.shopbonus");
        const auto strip = find(overview->view(), "loyalty.benefitList.strip.shopbonus");
        ASSERT_TRUE(menu && row && strip);
        const auto menuBox = menu->contentBounds();
        // A menu that is found but draws nothing would have an empty box, and the comparison after
        // this one would then say nothing about overlapping.
        EXPECT_GT(menuBox.width(), 40) << "the menu's picture is drawn";
        EXPECT_LE(menuBox.xMax, row->contentBounds().xMin) << "the menu covers none of the table";
        // Half a unit of tolerance keeps rounding in the layout from failing the test.
        EXPECT_LE(strip->contentBounds().xMax, layoutManager->getRight() + 0.5) << "nor does the screen's edge";
        // Nor does the tab's scroll view cut it off.
        const auto cover = find(overview->view(), engine::widgets::ScrollView::kTouchCoverName);
        ASSERT_TRUE(cover);
        // The scroll view's touch cover serves as the measure of its visible width, and it has to
        // reach from the row's left edge to the strip's right edge.
        EXPECT_LE(cover->contentBounds().xMin, row->contentBounds().xMin + 0.5);
        EXPECT_GE(cover->contentBounds().xMax, strip->contentBounds().xMax - 0.5);
        closeOverlay();
    }
    auto metrics = engine::displayMetrics();
    metrics.safeArea.left = 0;
    engine::setDisplayMetrics(metrics);
}

TEST_F(LoyaltyOverviewTest, HelpRowsTwoAndThreeOnlyWhenTheirTextExists) {
    // mapping() gives a pointer to the mapping in use, which setMapping() below replaces. The copy
    // is taken first so that the real texts can be put back, and it stays empty if none were
    // loaded.
    const auto* before = localizationManager->mapping();
    const auto kept = before ? std::optional<TextMapping>(*before) : std::nullopt;
    localizationManager->setMapping({{"loyalty",
                                      {{"helpview_answer_1_row_1", "first"},
                                       {"helpview_answer_1_row_2", "second"},
                                       {"helpview_answer_2_row_3", "third"}}}});
    // Answer 1 has texts for rows 1 and 2 and counts 2. Answer 2 has only row 3, to which the
    // first row is added. Answer 3 has no text at all and still counts its first row.
    EXPECT_EQ(LoyaltyHelpView::helpAnswerRowCount(1), 2);
    EXPECT_EQ(LoyaltyHelpView::helpAnswerRowCount(2), 2) << "row 1 always, row 3 with its text";
    EXPECT_EQ(LoyaltyHelpView::helpAnswerRowCount(3), 1);
    auto overview = open();
    ASSERT_TRUE(engine::input::tap(*overview->overviewTabButton("helpview")));
    auto help = overview->currentTab()->getView();
    EXPECT_TRUE(hasText(help, "second"));
    EXPECT_TRUE(hasText(help, "third"));
    // Neither an empty first row nor a row left out may show the name of its text key on the
    // screen.
    EXPECT_FALSE(hasText(help, "loyalty.helpview_answer_3_row_1")) << "a missing row 1 is empty";
    EXPECT_FALSE(hasText(help, "loyalty.helpview_answer_2_row_2"));
    if (kept) localizationManager->setMapping(*kept);
}

TEST_F(LoyaltyOverviewTest, ANotchNarrowsAndShiftsTheTab) {
    // The width without a notch is the base for the comparison, so it is read before the metrics
    // change.
    const double plain = open()->tabWidth();
    EXPECT_EQ(screenOf<LoyaltyOverviewOverlay>(LoyaltyManager::kOverlay)->currentTab()->getView()->x(), 0);
    closeOverlay();
    auto metrics = engine::displayMetrics();
    metrics.safeArea.left = 1;
    engine::setDisplayMetrics(metrics);
    auto overview = open();
    // A notch of just 1 already costs the full 70 units: the tab's width depends on there being a
    // notch, not on its size.
    EXPECT_DOUBLE_EQ(overview->tabWidth(), plain - 70);
    EXPECT_EQ(overview->currentTab()->getView()->x(), LoyaltyOverviewOverlay::kNotchShift);
    EXPECT_TRUE(find(overview->view(), "loyalty.overview.menu"));
    metrics.safeArea.left = 0;
    engine::setDisplayMetrics(metrics);
}

TEST_F(LoyaltyOverviewTest, TheOfferCardOpensTheOfferWithoutTheOpenersHideCallback) {
    auto none = open();
    EXPECT_FALSE(none->offerCard()) << "no monthly offer, no card";
    closeOverlay();
    // The store's answer is scripted before the refresh that asks for it. The offer is expected to
    // stand even though the store does not know its product.
    storeFindsNothing();
    loyaltyManager->refreshLoyaltyOffer(
        {{"slug", "vip-month"}, {"goods", json::array({json{{"type", "chips"}, {"amount", 1500000}}})}});
    engine::runtime().advance(100);
    ASSERT_TRUE(loyaltyManager->hasLoyaltyOffer());
    int hidden = 0;
    auto overview = open([&hidden] { ++hidden; });
    ASSERT_TRUE(overview->offerCard());
    ASSERT_TRUE(engine::input::tap(*overview->offerCard()->light()));
    engine::runtime().advance(10);
    // Leaving for the offer is no closing by the player, so the opener's callback must not run.
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(opened.back(), LoyaltyManager::kOfferOverlay);
}

}  // namespace
