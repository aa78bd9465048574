// The loyalty view components over the scenario's rank details: the card
// and its shine, the progress block, the benefit table, the gift and benefit
// icons, the bubbles, the offer deal and the package icon.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/components/loyaltyCard.h"
#include "src/view/loyalty/components/loyaltyList.h"
#include "src/view/loyalty/components/loyaltyOffer.h"
#include "src/view/loyalty/components/loyaltyProgress.h"
#include "src/view/loyalty/components/offerPackageIcon.h"
#include "src/view/loyalty/components/paticleEffect.h"
#include "src/view/loyalty/components/rewardIcon.h"
#include "src/view/loyalty/components/statusIcon.h"
#include "src/view/loyalty/overlay.h"
#include "tests/src/loyalty/LoyaltyTest.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;
using kit::S_;

namespace {

using Names = std::vector<std::string>;

// Walks the tree depth first and appends texts in child order. A hidden object ends the walk for
// its whole subtree, so a visible text inside a hidden group is not reported. Alpha is not looked
// at: a text faded to 0 still counts as shown, which is why the fade checks below read alpha()
// themselves. A null object adds nothing.
void collectShownTexts(const engine::DisplayObject* object, Names& out) {
    if (!object || !object->isVisible()) return;
    // The whole text also where it is drawn cut short.
    if (auto* text = dynamic_cast<const engine::Text*>(object)) out.push_back(text->wholeText());
    if (auto* group = dynamic_cast<const engine::Group*>(object)) {
        for (const auto& child : group->children()) collectShownTexts(child.get(), out);
    }
}

// Every shown text under root.
Names texts(const std::shared_ptr<engine::Group>& root) {
    Names out;
    collectShownTexts(root.get(), out);
    return out;
}

// Compares whole strings, not parts: asking for "5%" does not match a text "15%". Hidden texts are
// missing from the list, so a false result can mean either absent or not visible.
bool hasText(const std::shared_ptr<engine::Group>& root, const std::string& text) {
    const auto all = texts(root);
    return std::find(all.begin(), all.end(), text) != all.end();
}

// Gives a rank's localized name in upper case, the form the views are expected to show.
// status("opal") looks up "loyalty.statename_opal" and raises the result.
std::string status(const char* rank) { return kit::Utils::toUpper(S_(std::string("loyalty.statename_") + rank)); }

class LoyaltyViewsTest : public LoyaltyTest {
protected:
    // The rank and benefit values the views read come from the loyalty data, so the data check has
    // to report back before a test body builds a view. A failed ASSERT in SetUp keeps the body
    // from running against half-loaded data.
    void SetUp() override {
        LoyaltyTest::SetUp();
        bool done = false;
        loyaltyManager->checkLoyaltyData([&done] { done = true; });
        ASSERT_TRUE(engine::runtime().runUntil([&done] { return done; }, 10000));
    }
    // Puts a view on the stage's scene layer, for the tests that tap it or watch it being removed.
    // The fixed position keeps it at the same place in each of them.
    static void show(const std::shared_ptr<engine::Group>& view) {
        engine::stage().sceneLayer()->insert(view);
        view->setPosition(200, 160);
    }
};

TEST_F(LoyaltyViewsTest, WithoutARankTheCardNamesThePointsTheFirstRankNeeds) {
    // With no rank details set yet, the card names "0" points and not the full threshold.
    auto before = LoyaltyCard::init(0);
    EXPECT_TRUE(hasText(before->view(), kit::Utils::toUpper(S_("loyalty.mainview_reach_next_step_in",
                                                                 {{"status", status("quartz")}, {"amount", "0"}}))));
    // The amount is the first rank's threshold less the points already held: 150 points leave 850,
    // so the scenario's quartz begins at 1000.
    loyaltyManager->setLevelDetailsData({{"level", 0}, {"currentPoints", 150}});
    auto card = LoyaltyCard::init(0);
    EXPECT_TRUE(hasText(card->view(), kit::Utils::toUpper(S_("loyalty.mainview_reach_next_step_in",
                                                               {{"status", status("quartz")}, {"amount", "850"}}))));
    // Rank 0 has no shine at all, so code that uses shine() has to expect null.
    EXPECT_EQ(card->shine(), nullptr);
}

// The steps below follow one cycle: 500 ms pause, about 2000 ms up, 2000 ms down, then 5000 ms
// pause. That puts the peaks at 2500 and 2500 + 2000 + 5000 + 2000 = 11500. Each check lands a
// little beside an edge, since animations move in frames, and the alpha comparisons during the
// cycle allow a small error.
TEST_F(LoyaltyViewsTest, TheCardsShinePausesHalfASecondThenFiveAndStopsWithTheCard) {
    auto card = LoyaltyCard::init(3);
    show(card->view());
    ASSERT_TRUE(card->shine());
    EXPECT_TRUE(hasText(card->view(), status("opal")));
    EXPECT_DOUBLE_EQ(card->shine()->xScale(), 1.28);
    auto& rt = engine::runtime();
    rt.advance(490);
    EXPECT_EQ(card->shine()->alpha(), 0);
    rt.advance(2020);  // 2510: at the peak
    EXPECT_NEAR(card->shine()->alpha(), 0.8, 0.02);
    // The glow's intensity runs along with the alpha, reaching 0.4 when the alpha reaches 0.8. The
    // fallback of -1 makes a missing effect fail the check instead of passing for some low value.
    EXPECT_NEAR(engine::effectParam(*card->shine(), "intensity").value_or(-1), 0.4, 0.02);
    rt.advance(2020);  // 4530: back to nothing, the 5 s pause running
    EXPECT_NEAR(card->shine()->alpha(), 0, 0.02);
    rt.advance(4900);  // 9430: still in the pause
    EXPECT_NEAR(card->shine()->alpha(), 0, 0.02);
    rt.advance(2100);  // 11530: the second peak
    EXPECT_NEAR(card->shine()->alpha(), 0.8, 0.05);
    // Destroying a card twice has to be harmless. The shine can still be read afterwards, so its
    // alpha is noted and must be unchanged 3000 ms later, whatever value it stopped at.
    card->destroy();
    card->destroy();
    const double stopped = card->shine()->alpha();
    rt.advance(3000);
    EXPECT_EQ(card->shine()->alpha(), stopped);
    EXPECT_TRUE(card->view()->isRemoved());
}

// The monthly bubble needs a goal above 0 that is not yet reached and a rank below the top one.
// Each row but "goal" breaks one of these: "top" has a goal of 500 but no rank above it,
// "goalReached" has met its goal, "noGoal" has 0, and "belowTop" has no goal field at all.
TEST_F(LoyaltyViewsTest, TheProgressBlockShowsTheTargetAtTheTopAndTheMonthlyGoalOnlyWhenItCounts) {
    struct Row {
        const char* name;
        json status;
        bool bubble;
        const char* targetRank;  // "" at the top rank
    };
    // The target is the rank after the current level: 3 leads to jade, 4 to sapphire and 7 to
    // diamond. Level 8 has none, which the empty string marks.
    const Row rows[] = {
        {"top", {{"level", 8}, {"currentPoints", 1600000}, {"monthlyGoalPoints", 500}}, false, ""},
        {"goalReached", {{"level", 4}, {"monthlyGoalPoints", 500}, {"monthlyGoalReached", true}}, false, "sapphire"},
        {"noGoal", {{"level", 4}, {"monthlyGoalPoints", 0}}, false, "sapphire"},
        {"goal", {{"level", 3}, {"monthlyPoints", 120}, {"monthlyGoalPoints", 500}}, true, "jade"},
        {"belowTop", {{"level", 7}}, false, "diamond"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The details are set before init() because the block takes them in when it is built. A
        // new block per row keeps one row's bubble out of the next.
        loyaltyManager->setLevelDetailsData(r.status);
        LoyaltyProgress block;
        block.init();
        const auto view = block.getView();
        EXPECT_EQ(view->findByName("loyalty.progress.monthly") != nullptr, r.bubble);
        if (r.bubble) { EXPECT_TRUE(hasText(view, "120/500")); }
        // At the top the line sets the points held against the last threshold, here 1600000
        // against 1500000, so the amount may exceed the target. Below the top it names the next
        // rank instead.
        const std::string target = std::string(r.targetRank).empty()
                                       ? S_("loyalty.loyalty_target", {{"amount", "1600000"}, {"target", "1500000"}})
                                       : S_("loyalty.loyalty_next_state",
                                            {{"status", status(r.targetRank)}, {"state", status(r.targetRank)}});
        EXPECT_TRUE(hasText(view, target));
    }
}

// Compares the bounds of count, fill and background. Since y grows downwards, "under the bar"
// means that the count's yMin is at or past the fill's yMax.
TEST_F(LoyaltyViewsTest, TheCountStandsUnderTheBarEndingAtItsRightEnd) {
    loyaltyManager->setLevelDetailsData({{"level", 3}, {"currentPoints", 17250}});
    LoyaltyProgress block;
    block.init();
    const auto view = block.getView();
    const auto fill = view->findByName("loyalty.progress.fill")->contentBounds();
    const auto count = view->findByName("loyalty.progress.count")->contentBounds();
    // The bar's background is the first thing its group holds.
    const auto* barGroup = dynamic_cast<const engine::Group*>(view->findByName("loyalty.progress.fill")->parent());
    // The right end is measured on the background, as the fill ends where the progress does. The
    // parent is needed to reach it, and a failed cast has to stop the test before the pointer is
    // used.
    ASSERT_NE(barGroup, nullptr);
    const auto bar = barGroup->children().front()->contentBounds();
    // Empty bounds would make the comparisons below meaningless, so both boxes must have an extent
    // first.
    ASSERT_FALSE(fill.isEmpty());
    ASSERT_FALSE(count.isEmpty());
    EXPECT_GE(count.yMin, fill.yMax) << "the count crosses the bar";
    EXPECT_NEAR(count.xMax, bar.xMax, 1);
}

TEST_F(LoyaltyViewsTest, TheFillStaysWithinTheBarAndIsEmptyWithoutATarget) {
    struct Row {
        double from, to, fraction;
    };
    // The fraction is from / to held within 0 and 1: 5/10 gives 0.5, and 20/10 would be 2 but is
    // cut to 1. A target of 0 or below gives 0 without a division, and negative points give 0 as
    // well.
    for (const auto& r : {Row{5, 10, 0.5}, Row{20, 10, 1}, Row{5, 0, 0}, Row{5, -3, 0}, Row{-1, 10, 0}, Row{0, 0, 0}}) {
        EXPECT_EQ(LoyaltyProgress::fillFraction(r.from, r.to), r.fraction) << r.from << "/" << r.to;
    }
    // Both the goal and the phase decide: 500 shows in "PROGRESS" but not in "END", though it is
    // unreached in both, and a goal of 0 does not show in "START".
    EXPECT_FALSE(LoyaltyProgress::showsMonthlyGoal(500, false, "END"));
    EXPECT_TRUE(LoyaltyProgress::showsMonthlyGoal(500, false, "PROGRESS"));
    EXPECT_FALSE(LoyaltyProgress::showsMonthlyGoal(0, false, "START"));

    LoyaltyProgress block;
    block.init();  // no status record: from 0 to 0
    auto parent = engine::Group::create(engine::stage().sceneLayer().get());
    parent->insert(block.getView());
    EXPECT_EQ(block.getView()->findByName("loyalty.progress.fill")->width(), 0);
    // The view is taken before the second init(), because getView() may hand out another one
    // afterwards. Building again must not pull the earlier view out of the parent that holds it.
    const auto first = block.getView();
    block.init();
    EXPECT_EQ(first->parent(), parent.get()) << "the first block stays with its parent";
}

TEST_F(LoyaltyViewsTest, TheBenefitTableHasSixRowsEightColumnsAndItsStripsFlip) {
    // Benefit 4 has no row, so the ids run to 7 while six rows are shown. The cell names use these
    // ids, not the row's position.
    EXPECT_EQ(LoyaltyList::shownBenefits(), (std::vector<int>{1, 2, 3, 5, 6, 7}));
    struct Cell {
        json value;
        const char* text;
    };
    // Cell values are fractions shown as percentages, whether they come as a number or as a
    // numeric string: 0.1 gives "10%" and "0.15" gives "15%". Zero is a real value and gives "0%",
    // while an empty string or null leaves the cell blank.
    for (const auto& c : {Cell{0.1, "10%"}, Cell{0, "0%"}, Cell{"", ""}, Cell{nullptr, ""}, Cell{"0.15", "15%"}}) {
        EXPECT_EQ(LoyaltyList::numberCell(c.value), c.text) << c.value;
    }
    LoyaltyList list;
    list.init({.width = 390});
    show(list.getView());
    const auto view = list.getView();
    // Cells are named by rank, then benefit, so "cell.1.5" is rank 1 and benefit 5. This covers 8
    // x 6 cells, and the check after the inner loop makes sure no rank has one for benefit 4.
    for (int rank = 1; rank <= 8; ++rank) {
        for (int benefit : LoyaltyList::shownBenefits()) {
            const bool hasCell =
                view->findByName("loyalty.benefitList.cell." + std::to_string(rank) + "." + std::to_string(benefit)) != nullptr;
            EXPECT_TRUE(hasCell) << rank << "/" << benefit;
        }
        EXPECT_EQ(view->findByName("loyalty.benefitList.cell." + std::to_string(rank) + ".4"), nullptr);
    }
    EXPECT_TRUE(hasText(view, "10%")) << "jade's shop bonus";
    // The unscaled width is the benefit column plus eight rank columns, each with its border. The
    // view's scale has to bring that sum to 400 for the width of 390 given to init().
    const double width = LoyaltyList::kBenefitRowWidth + 8 * (LoyaltyList::kRankRowWidth + LoyaltyList::kRowBorder);
    EXPECT_NEAR(width * view->xScale(), 400, 0.01);

    auto strip = list.benefitStrip("specialjackpot");
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isVisible());
    const auto jackpotValue = view->findByName("loyalty.benefitList.cell.1.5");
    ASSERT_TRUE(jackpotValue);
    // A tap on the head row opens its strip and a tap on the strip closes it again. The jackpot
    // row's values are the reverse of its strip: hidden while it is open, back when it closes.
    ASSERT_TRUE(engine::input::tap(*list.benefitHeadRow("specialjackpot")));
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(jackpotValue->isVisible()) << "the open strip's text stands alone over the row";
    EXPECT_FALSE(list.benefitStrip("extrachips")->isVisible());
    ASSERT_TRUE(engine::input::tap(*list.benefitHeadRow("extrachips")));
    EXPECT_TRUE(list.benefitStrip("extrachips")->isVisible()) << "strips open independently";
    ASSERT_TRUE(engine::input::tap(*strip));
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(jackpotValue->isVisible()) << "a closed strip shows the row's values again";
    // The jackpot strip is closed by now, but the extra chips strip is still open, so its text is
    // among the shown ones. Read before destroy(), after which the list no longer hands out
    // strips.
    EXPECT_TRUE(hasText(view, S_("loyalty.overviewlist_extrachips_info")));
    list.destroy();
    EXPECT_EQ(list.benefitStrip("extrachips"), nullptr);
}

TEST_F(LoyaltyViewsTest, GiftDurationsAndBoostLabels) {
    struct Row {
        double seconds;
        std::string text;
    };
    // Durations of a few hours read as hh:mm:ss: 3725 is 1 x 3600 + 2 x 60 + 5, so "01:02:05". 25
    // hours are still given in hours although that is more than a day. From two days on, days come
    // first, and a remainder of zero hours is left out.
    for (const auto& r : {Row{7200, "02:00:00"}, Row{3725, "01:02:05"}, Row{25 * 3600, "25 " + S_("div.label_hours")},
                          Row{2 * 86400 + 5 * 3600, "2 " + S_("div.label_days") + " 5 " + S_("div.label_hoursshort")},
                          Row{2 * 86400, "2 " + S_("div.label_days")}}) {
        EXPECT_EQ(loyaltyreward::durationText(r.seconds), r.text) << r.seconds;
    }
    EXPECT_EQ(loyaltyreward::durationText(std::nullopt), "");
    struct Boost {
        const char* key;
        const char* label;
    };
    // The label comes from the digits in the key: "xpbooster3x" gives x3 and "xpboost2" gives x2.
    // 15 stands for x1.5, whereas 23 gives x2 from its first digit. A key without digits has no
    // label.
    for (const auto& b : {Boost{"xpbooster3x", "x3"}, Boost{"xpboost2", "x2"}, Boost{"xpboost15", "x1.5"},
                          Boost{"xpboost", ""}, Boost{"xpboost23", "x2"}}) {
        EXPECT_EQ(loyaltyreward::boostLabel(b.key), b.label) << b.key;
    }
    // The key drops hyphens, underscores and spaces, so "premium-time" becomes "premiumtime". A
    // currency is preferred to the type, and for an inventory reward the item is preferred to the
    // currency, which is why "x" does not appear below.
    EXPECT_EQ(loyaltyreward::rewardKey({{"type", "chips"}, {"currency", "premium-time"}}), "premiumtime");
    EXPECT_EQ(loyaltyreward::rewardKey({{"type", "inventory"}, {"currency", "x"}, {"inventoryItem", "xp-booster_3x"}}),
              "xpbooster3x");
    EXPECT_EQ(loyaltyreward::rewardKey({{"type", "free spins"}}), "freespins");
}

TEST_F(LoyaltyViewsTest, GiftIconsShowTheirPictureAmountAndLabel) {
    // A booster shows its lifetime, not its amount of 1: 3600 seconds read "01:00:00". Its key()
    // is the plain "xpboost", and the factor 3 appears as a separate label.
    auto boost = LoyaltyGiftRewardIcon::createItem({{"type", "inventory"}, {"inventoryItem", "xp-booster-3x"},
                                                    {"amount", 1}, {"lifetime", 3600}});
    EXPECT_EQ(boost->key(), "xpboost");
    EXPECT_EQ(boost->amountText(), "01:00:00");
    EXPECT_TRUE(hasText(boost->view(), "x3"));
    EXPECT_TRUE(hasText(boost->view(), S_("loyalty.gift_reward_xpboost")));

    auto chips = LoyaltyGiftRewardIcon::createItem({{"type", "chips"}, {"amount", 250000}});
    EXPECT_EQ(chips->key(), "chips");
    EXPECT_EQ(chips->amountText(), kit::Utils::formatNumber(250000));
    EXPECT_TRUE(hasText(chips->view(), S_("loyalty.gift_reward_chips")));

    // A premium reward has its duration in the amount itself, in seconds, so 7200 reads "02:00:00"
    // where chips would show a formatted number.
    auto premium = LoyaltyGiftRewardIcon::createItem({{"type", "premium"}, {"amount", 7200}});
    EXPECT_EQ(premium->amountText(), "02:00:00");

    chips->visibleBottom(false);
    EXPECT_FALSE(hasText(chips->view(), S_("loyalty.gift_reward_chips")));
    // Brings the hidden label back by fading it in from alpha 0. The start is read from alpha()
    // because hasText() would already find the text; 520 ms later the fade must have reached
    // exactly 1.
    chips->showBottomDesc();
    auto bottom = std::static_pointer_cast<engine::Group>(chips->view()->findByName("loyalty.giftReward.bottom"));
    EXPECT_EQ(bottom->alpha(), 0);
    engine::runtime().advance(520);
    EXPECT_EQ(bottom->alpha(), 1);
}

TEST_F(LoyaltyViewsTest, StatusIconsAreUnlockedByTheirRanksValueAndLockedOnesGreyWhenFlyingIn) {
    struct Row {
        int benefit, rank;
        bool unlocked;
        const char* value;  // the percentage shown, "" for a check
    };
    // A benefit is unlocked once its value at that rank is more than nothing: benefit 1 is 0% at
    // rank 0 and 15% at rank 3. Benefit 6 is a yes or no, locked at rank 1 and unlocked at rank 2.
    for (const auto& r : {Row{1, 0, false, "0%"}, Row{1, 3, true, "15%"}, Row{6, 1, false, ""}, Row{6, 2, true, ""},
                          Row{5, 0, false, "0%"}, Row{5, 8, true, "100%"}}) {
        auto icon = LoyaltyStatusIcon::createStatusIcon(r.benefit, r.rank);
        EXPECT_EQ(icon->isUnlocked(), r.unlocked) << r.benefit << "/" << r.rank;
        if (*r.value) { EXPECT_TRUE(hasText(icon->view(), r.value)) << r.benefit << "/" << r.rank; }
        // The check object exists for the yes-or-no benefit in the locked state too, so finding it
        // does not mean unlocked; isUnlocked() tells that.
        EXPECT_EQ(icon->view()->findByName("loyalty.statusIcon.check") != nullptr, !*r.value);
    }

    auto locked = LoyaltyStatusIcon::createStatusIcon(1, 0);
    auto row = engine::Group::create(engine::stage().sceneLayer().get());
    row->insert(locked->view());
    // The place is set before animateIn(), because the icon flies in to where it stands at that
    // moment. The checks at 2400 ms expect it back at 30, 100.
    locked->view()->setPosition(30, 100);
    locked->animateIn(1000);
    auto image = locked->view()->findByName("loyalty.statusIcon.image");
    auto& rt = engine::runtime();
    // The argument of animateIn() is a delay, and the icon must stay at alpha 0 until it has run
    // out.
    rt.advance(1000);
    EXPECT_EQ(locked->view()->alpha(), 0);
    rt.advance(1400);  // 2400: in place, grey
    EXPECT_NEAR(locked->view()->x(), 30, 0.01);
    EXPECT_NEAR(locked->view()->y(), 100, 0.01);
    EXPECT_NEAR(engine::effectParam(*image, "intensity").value_or(-1), 0.9, 0.01);
    locked->destory();
    locked->destory();
    EXPECT_TRUE(locked->view()->isRemoved());

    auto unlocked = LoyaltyStatusIcon::createStatusIcon(1, 3);
    row->insert(unlocked->view());
    unlocked->animateIn(0);
    rt.advance(2000);
    // An unlocked icon ends its flight with no fill effect on the picture, whereas the locked one
    // above keeps its grey at 0.9.
    EXPECT_FALSE(engine::fillEffect(*unlocked->view()->findByName("loyalty.statusIcon.image")));
    unlocked->destory();
    rt.advance(5000);  // the endless glow is gone with it
}

TEST_F(LoyaltyViewsTest, BubblesStayHiddenUntilStartedAndRestartFromTheirStart) {
    auto effect = LoyaltyParticleEffect::init("particle/fill_bubbles");
    show(effect->view());
    // Stopping before any start is allowed and leaves the view hidden.
    effect->stopAnimations();
    EXPECT_FALSE(effect->view()->isVisible());
    effect->startAnimations();
    EXPECT_TRUE(effect->view()->isVisible());
    auto field = std::static_pointer_cast<engine::Group>(effect->view()->child(0));
    auto second = field->child(1);  // climbs at once, in 24 s
    const double start = second->y();
    // 12000 ms is half of the climb, so the bubble is under way and its y is smaller than at the
    // start. That makes the return to the exact start value below a real jump.
    engine::runtime().advance(12000);
    EXPECT_LT(second->y(), start);
    effect->startAnimations();
    EXPECT_EQ(second->y(), start);
    effect->destroy();
    EXPECT_TRUE(effect->view()->isRemoved());
}

TEST_F(LoyaltyViewsTest, TheOfferDealSweepsAndATouchLeavesForTheOfferOverlayWithoutTheHideCallback) {
    // Null offer data still gives a deal object, with an empty view, so a caller can insert it
    // without a check.
    auto empty = LoyaltyOfferDeal::createOffer(nullptr);
    EXPECT_EQ(empty->view()->numChildren(), 0u);

    storeFindsNothing();
    loyaltyManager->refreshLoyaltyOffer({{"slug", "vip-month"}, {"goods", json::array({json{{"type", "chips"}, {"amount", 1500000}}})}});
    engine::runtime().advance(100);
    ASSERT_TRUE(loyaltyManager->hasLoyaltyOffer());
    auto deal = LoyaltyOfferDeal::createOffer(loyaltyManager->getLoyaltyOfferData());
    show(deal->view());
    EXPECT_TRUE(hasText(deal->view(), kit::Utils::formatNumber2(1500000)));
    EXPECT_TRUE(hasText(deal->view(), "0")) << "no loyalty points in the goods";
    auto& rt = engine::runtime();
    // The first sweep comes after 1000 ms: none at 990, one at 1010. The next 15000 ms must add
    // exactly one more.
    rt.advance(990);
    EXPECT_EQ(deal->sweeps(), 0);
    rt.advance(20);
    EXPECT_EQ(deal->sweeps(), 1);
    rt.advance(15000);
    EXPECT_EQ(deal->sweeps(), 2);

    int hidden = 0;
    // The callback counts hides. Choosing the deal leaves for another overlay, so the count has to
    // stay 0, or the opener would come back over the offer.
    loyaltyManager->showOverlay([&hidden] { ++hidden; });
    ASSERT_EQ(opened, Names{LoyaltyManager::kOverlay});
    // The overview now lies over the deal: its own card is the one touched.
    auto overview = screenOf<LoyaltyOverviewOverlay>(LoyaltyManager::kOverlay);
    ASSERT_TRUE(overview && overview->offerCard());
    // A lobby teaser lies under the overview where the finger comes down;
    // the finger that chose the deal must not tap it once the overview is gone.
    const auto box = overview->offerCard()->light()->contentBounds();
    auto teaser = engine::Rect::create(engine::stage().sceneLayer().get(), (box.xMin + box.xMax) / 2,
                                       (box.yMin + box.yMax) / 2, 200, 200);
    int teaserTaps = 0;
    // Returning true marks the tap as handled. The listener would count a tap falling through to
    // the teaser, which lies centred under the card's light.
    teaser->addTapListener([&teaserTaps](const engine::TapEvent&) { return ++teaserTaps, true; });
    ASSERT_TRUE(engine::input::tap(*overview->offerCard()->light()));
    EXPECT_EQ(teaserTaps, 0) << "the touch that chose the deal acted once";
    EXPECT_EQ(hidden, 0) << "the opener is not reopened";
    // The opened overlays are recorded in order, the overview at 0 and the offer at 1, and
    // openedParams uses the same index.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], LoyaltyManager::kOfferOverlay);
    EXPECT_EQ(openedParams[1]["offerType"], "montly-offer");

    // Destroyed before its first sweep is due at 1000 ms, the deal must not count one in the next
    // 20000 ms.
    auto early = LoyaltyOfferDeal::createOffer(loyaltyManager->getLoyaltyOfferData());
    early->destroy();
    rt.advance(20000);
    EXPECT_EQ(early->sweeps(), 0);
    deal->destroy();
}

TEST_F(LoyaltyViewsTest, ThePackageIconCountsItsAmountUpAfterItsPopIn) {
    auto icon = OfferPackageIcon::createIcon("chips", "2500");
    show(icon->view());
    auto amount = std::static_pointer_cast<engine::Group>(icon->view()->findByName("loyalty.packageIcon.amount"));
    EXPECT_TRUE(hasText(icon->view(), kit::Utils::formatNumber(2500)));
    // Starting the animation takes the full number away at once, because the count begins anew.
    icon->showAnimation(300);
    EXPECT_FALSE(hasText(icon->view(), kit::Utils::formatNumber(2500)));
    // The sum follows the phases: 300 ms delay, 500 ms pop-in and 700 ms of counting, 1500 ms in
    // all. The final number then has to be exact, not the last rounded step.
    engine::runtime().advance(300 + 500 + 700);
    EXPECT_TRUE(hasText(icon->view(), kit::Utils::formatNumber(2500)));
    EXPECT_TRUE(icon->view()->findByName("loyalty.particles")->isVisible());
    icon->destroy();
}

}  // namespace
