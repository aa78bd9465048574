// The briefcase game beside the slot: the card with its pile, counter, bar
// and door, the flag of the folded frame, and the new-case and all-cases
// banners, over the game the test server loads and records the test pushes.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dealNoDealManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/deal-or-no-deal/GameViewTeaserClass.h"
#include "src/view/events-v2/deal-or-no-deal/caseNotifications.h"
#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"
#include "src/view/events-v2/deal-or-no-deal/registerBriefcaseScreens.h"
#include "src/view/offersystem/effects/SnowFlakesClass.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/ShapeKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using Card = GameViewTeaserDealNoDeal;

namespace {

// The bar's progress is a value of its own and not worked out from the count: record(5) carries
// 0.5, not 5/12.
json record(int amount, int max = 12, double progress = 0.5) {
    return {{"status", "running"}, {"amount", amount}, {"max", max}, {"progress", progress}};
}

// Holds at most one card and one flag for a test. Time moves only through advance, so a check sees
// just the answers, drops and timers that fall due within the milliseconds a test asked for.
class BriefcaseTeasersTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerBriefcaseScreens(uiManager->overlays());
        // The callback is a no-op during a test, and TearDown empties it again so that nothing set
        // here stays behind for later tests.
        bannerQueueLink->forced = [](notificationDataVO, bool) {};
    }
    void TearDown() override {
        // Some tests have destroyed their card or flag by now without letting go of it, so destroy
        // must bear a second call.
        if (card) card->destroy();
        if (flag) flag->destroy();
        bannerQueueLink->forced = {};
        RemotePicturesTest::TearDown();
    }
    // The theme's game with its first record loaded from the test server.
    void start(const json& first, const char* key = "dealnodealmanager") {
        ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", first}});
        // Counted before start sends its request, so the wait ends with the answer to this request
        // and not with an earlier one.
        const auto before = answers();
        dealnodealmanager->start(key);
        ASSERT_TRUE(waitForAnswers(before + 1));
    }
    // Pictures answer after 100 ms; a drop takes 500.
    void showCard(const BriefcaseCardLook& look = briefcasecards::dealnodeal(), std::int64_t waitMs = 1000) {
        // This lets go of an earlier card without destroying it; a test that shows a second card
        // calls destroy on the first, or the old one could go on listening to records.
        card = std::make_shared<Card>(look.source, nullptr, look);
        engine::stage().root()->insert(card->view());
        card->inView(true);
        advance(waitMs);
        // The fill is there only once the card is built, so a wait too short for the pictures
        // fails here and not in a later check.
        ASSERT_TRUE(card->fill());
    }
    // The pushed record, as the push table hands it on.
    static void push(const json& next) { dealnodealmanager->updateData(next); }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // The numbers of the cases standing in the pile.
    std::vector<int> landed() const {
        std::vector<int> ids;
        // Ids start at 1, and briefcase returns null past the last built case, which ends the
        // loop; a card without case pictures gives an empty list.
        for (int id = 1; card->briefcase(id); ++id) {
            // A case waits at kCaseAboveY and its y grows as it falls. One still in the air counts
            // too, so tests that care about the resting pile wait longer than the drop.
            if (card->briefcase(id)->y() > Card::kCaseAboveY) ids.push_back(id);
        }
        return ids;
    }
    std::vector<int> shadowsShown() const {
        std::vector<int> shown;
        for (int n = 1; n <= 3; ++n) {
            if (card->shadow(n)->alpha() > 0) shown.push_back(n);
        }
        return shown;
    }
    // The manager's call log runs on through the test, so compare with a number taken before the
    // tap instead of expecting a fixed total.
    static long gameOpenings() {
        return std::count(dealnodealmanager->calls.begin(), dealnodealmanager->calls.end(), "openDealOverlay");
    }

    std::shared_ptr<Card> card;
    std::shared_ptr<GameViewMiniTeaserDealNoDeal> flag;
};

using Ids = std::vector<int>;

}  // namespace

TEST_F(BriefcaseTeasersTest, ThePileGrowsWithTheCountAndEmptiesWhenAllAreCollected) {
    start(record(5));
    showCard();
    EXPECT_EQ(landed(), (Ids{1, 2, 3, 4, 5})) << "the collected cases drop in at the build";
    EXPECT_EQ(card->briefcaseTeaserCounterText(), "5/12");
    EXPECT_EQ(card->briefcaseTeaserTaskText(), kit::S_("dealnodeal.collect_amount", {{"amount", "12"}}));
    // The expected place comes from the record's progress of 0.5; a bar driven by the count would
    // stand at 5/12 and fail here.
    EXPECT_DOUBLE_EQ(card->fill()->x(), Card::fillX(card->fill()->width(), 0.5));
    EXPECT_EQ(shadowsShown(), (Ids{1, 2, 3}));

    struct Step {
        int amount;
        Ids landed;
        const char* counter;
    };
    // From 5, one case is added, then two at once. The repeated 8 changes nothing, and a 3 below
    // the count already shown takes no case away: pile and counter stay at 8.
    for (const Step s : {Step{6, {1, 2, 3, 4, 5, 6}, "6/12"}, Step{8, {1, 2, 3, 4, 5, 6, 7, 8}, "8/12"},
                         Step{8, {1, 2, 3, 4, 5, 6, 7, 8}, "8/12"}, Step{3, {1, 2, 3, 4, 5, 6, 7, 8}, "8/12"}}) {
        SCOPED_TRACE(s.amount);
        push(record(s.amount, 12, 0.25));
        advance(1000);
        EXPECT_EQ(landed(), s.landed);
        EXPECT_EQ(card->briefcaseTeaserCounterText(), s.counter);
        // Progress falls from 0.5 to 0.25 at the first step, so the bar may move back even though
        // the pile does not.
        EXPECT_DOUBLE_EQ(card->fill()->x(), Card::fillX(card->fill()->width(), 0.25));
    }

    // Reaching the need swaps the pile for the open door with its arrow. The cases go back above
    // and the shadows fade, which leaves the pile empty for the next collection.
    push(record(12, 12, 1));
    advance(1000);
    EXPECT_TRUE(card->openDoor()->isVisible());
    EXPECT_TRUE(card->arrow()->isVisible());
    EXPECT_FALSE(card->pile()->isVisible());
    EXPECT_TRUE(landed().empty());
    EXPECT_TRUE(shadowsShown().empty());
    EXPECT_EQ(card->briefcaseTeaserTaskText(), kit::S_("dealnodeal.collected_amount", {{"amount", "12"}}));

    // A lower count starts the pile over only after a full one: 1 after 12 leaves a single case,
    // while 3 after 8 was ignored above.
    push(record(1, 12, 0));  // the game was played: a new collection
    advance(1000);
    EXPECT_FALSE(card->openDoor()->isVisible());
    EXPECT_TRUE(card->pile()->isVisible());
    EXPECT_EQ(landed(), (Ids{1}));
    EXPECT_EQ(card->briefcaseTeaserCounterText(), "1/12");
    // At zero progress the fill is shifted left by its own width less kFillSliver, so a thin strip
    // of it stays in view.
    EXPECT_DOUBLE_EQ(card->fill()->x(), -card->fill()->width() + Card::kFillSliver);

    card->destroy();
    push(record(4));
    advance(1000);
    EXPECT_EQ(landed(), (Ids{1})) << "no listener after destroy";
}

TEST_F(BriefcaseTeasersTest, HalloweenCasesStandAtOnceAndANeedAboveTheSlotsShowsTheSlots) {
    start(record(5, 13), "dondhalloweenmanager");
    // 150 ms is enough for the pictures at 100 ms but not for a drop of 500, so cases found
    // exactly at their slots were placed there and did not fall.
    showCard(briefcasecards::halloween(), 150);
    EXPECT_EQ(landed(), (Ids{1, 2, 3, 4, 5}));
    // Case ids count from 1 and slots from 0, so case 5 belongs at slots[4].
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(card->briefcase(id)->y(), briefcasecards::halloween().slots[id - 1].y);
    EXPECT_EQ(shadowsShown(), (Ids{1, 2, 3})) << "cases 1, 4 and 5 carry the shadows";
    card->destroy();

    // Cases are built for the whole need and not just for the collected ones: with 2 of 14, case
    // 12 exists but has not landed, and the need is cut to the twelve slots.
    start(record(2, 14));
    showCard();
    EXPECT_TRUE(card->briefcase(12));
    EXPECT_FALSE(card->briefcase(13)) << "only the slots there are";
    push(record(14, 14));
    advance(1000);
    EXPECT_TRUE(card->openDoor()->isVisible());
}

// A collected count of 2147483647 once looped for good building the card; the
// largest count a record takes builds no more cases than the slots. A need
// beyond the board's twelve counts as twelve, so 9999 of them are all.
TEST_F(BriefcaseTeasersTest, TheLargestCountsBuildNoMoreCasesThanTheSlots) {
    start(record(9999, 10000));
    showCard();
    // An upper bound and not an exact list, because a full card sends its cases back above and
    // landed may well be empty.
    EXPECT_LE(landed().size(), 12u);
    EXPECT_TRUE(card->openDoor()->isVisible());
    EXPECT_EQ(card->briefcaseTeaserTaskText(), kit::S_("dealnodeal.collected_amount", {{"amount", "12"}}));
    // This is the largest 32-bit signed value, so a loop that runs while its int is at most the
    // count could never step past it. Here it reaches a card already built, by push instead of by
    // load.
    push(record(2147483647, 2147483647));
    advance(1000);
    EXPECT_LE(landed().size(), 12u);
}

TEST_F(BriefcaseTeasersTest, ARecordAfterTheRequestShowsTheLoadedCasesAndTheNextShowingLoadsTheRest) {
    start(record(1));
    // Drops the record that start has just loaded, so the card is built with nothing to tell it
    // which cases to load.
    briefcaseGame()->reset();
    showCard();
    EXPECT_FALSE(card->briefcase(1)) << "no record, no case pictures";
    push(record(3));
    advance(1000);
    // The record has arrived, but the case pictures are loaded by a showing and not by a push, so
    // nothing can land yet.
    EXPECT_TRUE(landed().empty());
    card->inView(true);
    advance(1000);
    EXPECT_EQ(landed(), (Ids{1, 2, 3}));
    EXPECT_EQ(card->briefcaseTeaserCounterText(), "3/12");
    push(record(4));
    advance(1000);
    EXPECT_EQ(landed(), (Ids{1, 2, 3, 4})) << "one listener after the new build";
}

TEST_F(BriefcaseTeasersTest, TheLogoAndInfoOpenTheHelpAndTheRestOfTheCardTheGame) {
    start(record(3));
    showCard();
    // Taken after the card is built, so that only the taps below can change the count.
    const long before = gameOpenings();
    card->logo()->deliverTap({});
    card->info()->deliverTap({});
    EXPECT_EQ(gameOpenings(), before);
    card->content()->deliverTap({});
    EXPECT_EQ(gameOpenings(), before + 1);
}

// A game has at most the board's twelve cases: a record without a whole number
// of 1 to 12 as its need counts as the full board, so the card never reads
// "all 0 cases collected" beside an open door, nor asks for 10000.
TEST_F(BriefcaseTeasersTest, TheWinterCardAsksForTheBoardsTwelveWhenTheNeedIsOutOfRange) {
    start(record(5), "dondwintermanager");
    // 1e300 and 2147483648 do not fit a 32-bit int, -1 and 0 lie below the range, 1e9 and 10000
    // above it, and the string "12" and null are no numbers, so even a string that reads like the
    // right need falls back to twelve.
    for (const json& max : {json(1e300), json(-1), json(2147483648.0), json(1e9), json("12"), json(nullptr),
                            json(10000), json(0)}) {
        SCOPED_TRACE(max.dump());
        json next = record(5);
        next["max"] = max;
        // Pushed before the card exists, so the need is read while building and not through the
        // card's listener.
        push(next);
        showCard(briefcasecards::winter(), 150);
        EXPECT_FALSE(card->openDoor()->isVisible());
        EXPECT_EQ(card->briefcaseTeaserCounterText(), "5/12");
        EXPECT_EQ(card->briefcaseTeaserTaskText(), kit::S_("dealnodeal.collect_amount", {{"amount", "12"}}));
        card->destroy();
        card.reset();
    }
    // A need within the range is kept as it is, which shows that the fallback does not simply turn
    // every need into twelve.
    push(record(3, 4));
    showCard(briefcasecards::winter(), 150);
    EXPECT_EQ(card->briefcaseTeaserCounterText(), "3/4");
}

TEST_F(BriefcaseTeasersTest, OnlyTheWinterCardSnowsFrom500MsAndADestroyEndsOrPreventsIt) {
    struct Case {
        const BriefcaseCardLook* look;
        const char* key;
        bool snows;
    };
    for (const Case c : {Case{&briefcasecards::dealnodeal(), "dealnodealmanager", false},
                         Case{&briefcasecards::halloween(), "dondhalloweenmanager", false},
                         Case{&briefcasecards::winter(), "dondwintermanager", true}}) {
        SCOPED_TRACE(c.key);
        start(record(3), c.key);
        showCard(*c.look, 150);  // built at 100 ms
        if (!c.snows) {
            EXPECT_FALSE(card->snowFlakes());
            advance(1000);
            EXPECT_FALSE(card->isSnowing());
            card->destroy();
            continue;
        }
        // Held apart from the card, so the flakes can still be counted after the card's destroy.
        const auto snow = card->snowFlakes();
        ASSERT_TRUE(snow);
        // On the panel, clipped to it, its top where it was; it lies above the
        // panel's background and below the card's later parts and texts.
        double y = 0;
        const engine::DisplayObject* below = nullptr;
        // Climbs from the snow to the card's view and adds up each y on the way, which gives the
        // snow's top in the card's own coordinates. The ancestor directly under content is kept,
        // since only its index can be compared with the background's.
        for (const engine::DisplayObject* at = snow->view().get(); at && at != card->view().get(); at = at->parent()) {
            if (at->parent() == card->content().get()) below = at;
            y += at->y();
        }
        ASSERT_TRUE(below) << "inside the card's content";
        EXPECT_GT(card->content()->indexOf(*below), 0) << "above the background";
        // The top edge lies half the layout height above the card's origin, moved down by 10.
        EXPECT_DOUBLE_EQ(y, -layoutManager->getHeight() / 2 + 10);
        // Now 400 ms after the showing, still short of 500; the next step goes on to 1400, well
        // past the start.
        advance(250);
        EXPECT_FALSE(card->isSnowing());
        EXPECT_EQ(snow->flakesFalling(), 0);
        advance(1000);
        EXPECT_TRUE(card->isSnowing());
        EXPECT_GT(snow->flakesFalling(), 0);
        card->destroy();
        EXPECT_FALSE(card->isSnowing());
        // Flakes already in the air may remain counted after destroy, so the check is that the
        // number stands still, not that it is 0.
        const int atDestroy = snow->flakesFalling();
        advance(1000);
        EXPECT_EQ(snow->flakesFalling(), atDestroy);

        // A card destroyed at 400 ms never starts.
        showCard(*c.look, 150);
        advance(250);
        card->destroy();
        advance(1000);
        EXPECT_FALSE(card->isSnowing());
        // The snow object is still reached through the destroyed card here, so destroy must not
        // clear it.
        EXPECT_EQ(card->snowFlakes()->flakesFalling(), 0);
    }
}

TEST_F(BriefcaseTeasersTest, TheWinterCardIsTheFirstOneUnderItsSourceWithAGlowingPlayNow) {
    const auto& winter = briefcasecards::winter();
    const auto& first = briefcasecards::dealnodeal();
    EXPECT_EQ(winter.source, "dond-winter");
    EXPECT_EQ(winter.textGroup, first.textGroup);
    EXPECT_EQ(winter.countHex, "da8ff4");
    EXPECT_EQ(winter.slots.size(), 12u);
    EXPECT_FALSE(winter.torch) << "the first theme's flag rule";
    EXPECT_EQ(winter.playNowSize, 14);
    EXPECT_EQ(winter.playNowGlowHex, "f228ff");
    // The progress stays at 0.5 here, yet the arrow shows: the count reaching the need opens the
    // card, not a full bar.
    start(record(12), "dondwintermanager");
    showCard(winter);
    EXPECT_TRUE(card->arrow()->isVisible());
    const long before = gameOpenings();
    card->content()->deliverTap({});
    EXPECT_EQ(gameOpenings(), before + 1);
    // A registry of its own, so the check sees just what registerBriefcaseTeasers adds.
    TeaserClassRegistry teasers;
    registerBriefcaseTeasers(teasers);
    EXPECT_TRUE(teasers.classes().contains({"dond-winter", TeaserKind::GameViewMini}));
}

TEST_F(BriefcaseTeasersTest, TheFlagsFlashWhileAnotherCardIsCurrent) {
    struct Case {
        const char* key;
        bool countChangesOnly;
        int flashesAfterSameCount;
    };
    // With countChangesOnly off, a record that repeats the count still flashes the flag; with it
    // on, the same push is ignored. The last number is the flashes expected after that repeated 4.
    for (const Case c : {Case{"dealnodealmanager", false, 1}, Case{"dondhalloweenmanager", true, 0}}) {
        SCOPED_TRACE(c.key);
        start(record(3), c.key);
        flag = std::make_shared<GameViewMiniTeaserDealNoDeal>("deal-or-no-deal", c.countChangesOnly);
        push(record(4));
        EXPECT_FALSE(flag->listening()) << "a flag never folded listens to nothing";
        flag->inView(true);
        advance(1000);
        ASSERT_TRUE(flag->badge());
        ASSERT_TRUE(flag->listening());
        push(record(4));
        EXPECT_EQ(flag->flashes(), c.flashesAfterSameCount);
        EXPECT_EQ(flag->badge()->count(), 0);
        flag->onActivate();
        push(record(5));  // seen in full: not noted
        EXPECT_EQ(flag->flashes(), c.flashesAfterSameCount);
        advance(600);
        // The count-only flag last noted 4, because the 5 came while the card was open. The same 5
        // pushed again is therefore a change to it: it flashes and its badge goes to 1, while the
        // other flag flashes with its badge at 0.
        flag->inView(true);  // folded again
        push(record(5));
        EXPECT_EQ(flag->flashes(), c.flashesAfterSameCount + 1) << "the unseen change still counts";
        EXPECT_EQ(flag->badge()->count(), c.countChangesOnly ? 1 : 0);
        flag->destroy();
        push(record(6));
        EXPECT_EQ(flag->flashes(), c.flashesAfterSameCount + 1);
        flag.reset();
        // Clears the record so the next theme's round does not begin with this one's count.
        briefcaseGame()->reset();
    }
}

TEST_F(BriefcaseTeasersTest, TheNewCaseBannerCountsTheMissingCasesAndEndsOnceByTapTimerOrForce) {
    start(record(7));
    registerBriefcaseBanners(*bannerViews);
    // Both counters run on through all the banners below, so each expected number includes the
    // earlier endings.
    int opened = 0, hidden = 0;
    auto make = [&](const char* view) {
        const std::string path = std::string("src.view.events-v2.deal-or-no-deal.") + view;
        auto banner = std::dynamic_pointer_cast<BriefcaseCaseNotification>(bannerViews->get(path));
        banner->init(notificationDataVO::newCustomWithPath(path, json::object(), [&](const JsonBox&) { ++opened; }),
                     [&] { ++hidden; });
        engine::stage().root()->insert(banner->getView());
        return banner;
    };
    auto banner = make("new-case-notification");
    ASSERT_TRUE(banner);
    // The title names what is missing, 12 - 7 = 5, while the counter further down shows what is
    // there, 7/12.
    EXPECT_EQ(banner->caseNotificationTitleText(), kit::Utils::toUpper(kit::S_("dealnodeal.needed_briefcase", {{"amount", "5"}})));
    EXPECT_EQ(banner->subtitleText(), kit::S_("dealnodeal.play_slots"));
    advance(200);  // the picture is in; the slide-in runs
    EXPECT_EQ(banner->caseNotificationCounterText(), "7/12");
    // The tap reports the opening at once, but the hidden callback comes only when the banner has
    // slid out, so time has to pass before it is checked.
    banner->tap();
    EXPECT_EQ(opened, 1);
    advance(600);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(banner->getView());

    // The record still says 7 of 12: this banner's title comes from its own view path and not from
    // the count.
    banner = make("all-case-notification");
    EXPECT_EQ(banner->caseNotificationTitleText(), kit::Utils::toUpper(kit::S_("dealnodeal.briefcases_collected")));
    EXPECT_EQ(banner->subtitleText(), kit::S_("dealnodeal.play_now"));
    // Stops 100 ms after kShowMs counted from the making. The picture took its 100 ms first, so
    // the banner still stands; 700 ms more cover the slide-out.
    advance(200 + BriefcaseCaseNotification::kShowMs - 100);
    EXPECT_TRUE(banner->getView());
    advance(700);
    EXPECT_FALSE(banner->getView());
    EXPECT_EQ(hidden, 2) << "the timer's slide-out ends it once";

    banner = make("new-case-notification");
    advance(300);
    // Unlike a tap or the timer, this removes the view at once, with no slide-out to wait for.
    banner->forceHideNotification();
    EXPECT_FALSE(banner->getView());
    EXPECT_EQ(hidden, 2) << "a force hide reports nothing";

    banner = make("new-case-notification");
    // Destroyed before the picture's answer at 100 ms, so the answer comes in during the advance
    // and must not bring the view back. It reports nothing either, as the last hidden count below
    // confirms.
    banner->destroy();
    advance(1000);
    EXPECT_FALSE(banner->getView()) << "a picture after the end is dropped";
    EXPECT_EQ(opened, 1);

    // Set before the banner is made, so that its picture request fails. The banner then ends by
    // itself and does report it, taking hidden from 2 to 3; without that call its place in the
    // queue would stay taken.
    failing.insert(BriefcaseCaseNotification::kPicture);
    banner = make("all-case-notification");
    advance(200);
    EXPECT_FALSE(banner->getView());
    EXPECT_EQ(hidden, 3) << "a failed picture ends the banner and frees its slot";
}
