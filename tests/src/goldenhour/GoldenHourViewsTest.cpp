// The golden-hour overlay and help on the virtual clock, over the manager's
// list from the test server: the carousel's centring, scaling and snap,
// the cards by state, the replacement after a draw, and the help's pictures,
// failure and paging.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/golden-hour/components/raffleComponent.h"
#include "src/view/events-v2/golden-hour/components/raffleListComponent.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "src/view/events-v2/golden-hour/helpteaser-overlay.h"
#include "src/view/events-v2/golden-hour/overlay.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/golden-hour/registerGoldenHourScreens.h"
#include "src/view/ui/components/helpPager.h"
#include "tests/src/goldenhour/GoldenHourTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TimeKit.h"

namespace goldenhourtest {
namespace {

// Runs the real overlay and help in place of the plain screens of the base fixture. Tests reach
// them through the manager's current overlay and move them only by advancing the virtual clock.
class GoldenHourViewsTest : public GoldenHourTest {
protected:
    void SetUp() override {
        // The base fixture registers plain screens under the same names, so the real ones have to
        // be registered after it.
        GoldenHourTest::SetUp();
        registerGoldenHourScreens(uiManager->overlays(), *teaserClasses);
        // The locale is part of the help's picture names, such as logo_en.png and
        // prize_badge_en.png.
        dataManager->setLocale("en");
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Null when no overlay is up or when another kind of screen is, so tests also use it to wait
    // for the overlay to appear.
    static std::shared_ptr<GoldenHourOverlay> overlay() {
        return std::dynamic_pointer_cast<GoldenHourOverlay>(uiManager->getCurrentOverlay());
    }
    static std::shared_ptr<GoldenHourHelpOverlay> help() {
        return std::dynamic_pointer_cast<GoldenHourHelpOverlay>(uiManager->getCurrentOverlay());
    }
    // The overlay over the list answered with `body`.
    RaffleList& open(const json& body) {
        // The manager has to hold the list before the overlay is shown, since the carousel is
        // built from it.
        EXPECT_TRUE(load(body));
        uiManager->showOverlay(kOverlay);
        advance(50);
        // The reference is good for this showing only. A test must not use it after hiding the
        // overlay, because the next showing builds another carousel.
        return *overlay()->carousel();
    }
    // How far a card stands from the middle of the screen: 0 is centred, negative is to the left.
    // Positions count from 1, so position 2 reads cards()[1].
    static double distance(const RaffleList& list, std::size_t position) {
        return list.view()->contentPosition().x + list.cards()[position - 1]->view()->x() - kit::_screenWidth() / 2;
    }
    static double scaleOf(const RaffleList& list, std::size_t position) {
        return list.cards()[position - 1]->view()->xScale();
    }
    // Returns the first text among the direct children, or an empty string if there is none. The
    // cast is unchecked, so the object passed in must really be a group.
    static std::string textOf(const engine::DisplayObject& group) {
        for (const auto& child : static_cast<const engine::Group&>(group).children()) {
            if (auto text = std::dynamic_pointer_cast<engine::Text>(child)) return text->text();
        }
        return "";
    }
    static json doneDay(int count) {
        json data = json::array();
        // The hour is a "0" followed by the index, which gives a proper two-digit hour for counts
        // up to 10.
        for (int i = 0; i < count; ++i) data.push_back(entry("done", "2026-01-01 0" + std::to_string(i) + ":00:00"));
        return {{"status", 200}, {"data", data}};
    }
};

TEST_F(GoldenHourViewsTest, TheCarouselCentresTheActiveCardAndScalesByTheDistanceToTheMiddle) {
    auto& day3 = open(day(3, 20));
    ASSERT_EQ(day3.cards().size(), 3u);
    EXPECT_EQ(distance(day3, 2), 0) << "the next raffle in the middle";
    // The scales are worked out on frames, so some time must pass after each move before they are
    // read.
    advance(20);
    EXPECT_EQ(scaleOf(day3, 1), 0.75);
    EXPECT_EQ(scaleOf(day3, 2), 1);
    EXPECT_EQ(day3.snapTarget(), day3.cards()[1].get());

    // Cards at -69 and +69: both at 0.75, the later one is the target.
    day3.view()->scrollToPosition({.x = kit::_screenWidth() / 2 - 207, .timeMs = 0});
    advance(20);
    // Card 2 lies at x 138 in the content and card 3 at 276. With the content at the middle minus
    // 207 they stand at 138 - 207 = -69 and 276 - 207 = +69, an exact tie.
    EXPECT_EQ(distance(day3, 2), -69);
    EXPECT_EQ(scaleOf(day3, 2), 0.75);
    EXPECT_EQ(scaleOf(day3, 3), 0.75);
    EXPECT_EQ(day3.snapTarget(), day3.cards()[2].get());
    // 20 px off the middle: full size within 40.
    day3.view()->scrollToPosition({.x = kit::_screenWidth() / 2 - 138 - 50, .timeMs = 0});
    advance(20);
    // The content stands at the middle minus 188, so card 2 is 50 to the left of the middle:
    // outside the full-size range of 40, yet not far enough for the smallest scale of 0.75.
    EXPECT_DOUBLE_EQ(scaleOf(day3, 2), 0.9);

    // A finger released while the view stands still: the target glides in.
    const double y = kit::_screenHeight() / 2 + 60;
    engine::input::touchAt(200, y, engine::TouchPhase::Began);
    engine::input::touchAt(170, y, engine::TouchPhase::Moved);
    advance(300);
    // The second move reports the same point after 300 ms, so the finger has no speed when it
    // lifts. No momentum follows, and the snap has to start from the release itself.
    engine::input::touchAt(170, y, engine::TouchPhase::Moved);
    advance(300);
    engine::input::touchAt(170, y, engine::TouchPhase::Ended);
    advance(400);
    // The position of the card within half a point of the middle, or 0 if none is there. The
    // checks below ask only that some card is centred, not which one.
    const auto centred = [&day3] {
        for (std::size_t i = 1; i <= day3.cards().size(); ++i) {
            if (std::abs(distance(day3, i)) < 0.5) return i;
        }
        return std::size_t{0};
    };
    EXPECT_NE(centred(), 0u) << "a card in the middle after the still release";

    // A fling: the snap follows the stop of the momentum.
    engine::input::drag({{300, y}, {250, y}, {150, y}});
    // Long enough for the momentum to run out and for the glide that follows it.
    advance(5000);
    EXPECT_NE(centred(), 0u) << "a card in the middle after the momentum stopped";
    uiManager->hideOverlay();
    // Lets the overlay finish closing before the next list is opened; `day3` must not be used from
    // here on.
    advance(600);

    // Without a "next" raffle the last card is centred; only the frames
    // bring it to full size.
    auto& done = open(doneDay(4));
    // All four raffles are drawn, so the carousel falls back to the last one, position 4.
    EXPECT_EQ(distance(done, 4), 0);
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(scaleOf(done, i), 0.75) << i;
    EXPECT_EQ(scaleOf(done, 4), 1);
    uiManager->hideOverlay();
    advance(600);

    // An empty list: no cards, no target, a drag snaps nothing.
    auto& empty = open({{"status", 200}, {"data", json::array()}});
    EXPECT_TRUE(empty.cards().empty());
    engine::input::drag({{300, y}, {200, y}});
    // Time in which a snap would have run; with no cards it must find nothing to move to.
    advance(1000);
    EXPECT_EQ(empty.snapTarget(), nullptr);
}

TEST_F(GoldenHourViewsTest, CardsShowWinnerPrizeTicketsAndAClockThatStopsAtZero) {
    const json body = {{"status", 200},
                       {"data",
                        {entry("done", "2026-01-01 08:00:00", {{"username", "Ann"}}),
                         entry("done", "2026-01-01 09:00:00", {{"avatarUrl", "https://pics.example/b.png"}, {"prize", "prize"}, {"prizeSlug", "watch"}}),
                         entry("done", "2026-01-01 10:00:00", {{"prize", "prize"}}),
                         entry("done", "2026-01-01 10:30:00", {{"prize", "prize"}, {"prizeSlug", "../x"}}),
                         entry("next", "2026-01-01 11:00:00"),
                         entry("done", "2026-01-01 07:00:00", {{"prize", "DBCTicket"}})}},
                       {"userData", {{"lots", 7}, {"raffleIn", 3}}}};
    auto& list = open(body);
    // Cards keep the order of the answer and are not sorted by time: the 07:00 raffle comes last
    // in the list and is card 6.
    const auto card = [&list](std::size_t i) { return list.cards()[i - 1]->view(); };
    EXPECT_FALSE(card(1)->findByName("goldenhour.prize")) << "no prize: the winner block only";
    EXPECT_TRUE(card(1)->findByName("goldenhour.avatar")) << "no address: the placeholder avatar";
    EXPECT_TRUE(card(2)->findByName("goldenhour.prize"));
    advance(500);
    EXPECT_EQ(requestsOf("treasure-card/watch/prize_big.png"), 1u);
    EXPECT_FALSE(card(3)->findByName("goldenhour.prize")) << "a prize without slug shows no picture";
    // The slug becomes part of a picture path, so "../x" must not be used to build one.
    EXPECT_FALSE(card(4)->findByName("goldenhour.prize")) << "nor one with a slug that is no name";
    const auto icon = card(6)->findByName("goldenhour.prize");
    ASSERT_TRUE(icon);
    // The title is looked up as the child right after the icon, so this depends on the order in
    // which the card inserts them. The assertion guards against an icon that is the last child.
    const auto& block = icon->parent()->children();
    const auto title = std::find(block.begin(), block.end(), icon) + 1;
    ASSERT_NE(title, block.end());
    EXPECT_GE((*title)->contentBounds().yMin, icon->contentBounds().yMax) << "the reward's title clear of its icon";
    ASSERT_TRUE(card(5)->findByName("goldenhour.tickets"));
    EXPECT_EQ(textOf(*card(5)->findByName("goldenhour.tickets")), "x 7");

    const auto clock = card(5)->findByName("goldenhour.clock");
    ASSERT_TRUE(clock);
    // The clock ticks once a second from when the card was built, so it may
    // still show the second before the one the manager counts now.
    const auto left = goldenHourManager->getTimeLeft();
    EXPECT_THAT(textOf(*clock), ::testing::AnyOf(kit::Utils::timeToClock(left, true),
                                                 kit::Utils::timeToClock(left + 1, true)));
    // The clock must still be running here, or reaching 00:00 below would prove nothing.
    EXPECT_NE(left, 0);
    advance(5000);
    EXPECT_EQ(textOf(*clock), "00:00") << "past the draw and no reload configured";
    // The list stays as it was after the draw, because nothing reloads it.
    EXPECT_EQ(overlay()->carousel()->cards().size(), 6u);
}

TEST_F(GoldenHourViewsTest, ADrawWithTheOverlayOpenReplacesItWithTheNextRaffleCentred) {
    configure(true, {{"minDelay", 100}, {"maxDelay", 100}});
    // The answers are served in order: the first request gets a draw due in 2 seconds, the reload
    // gets a day in which that raffle is done and the third is next.
    reply(kRaffles, steps({{{"body", day(3, 2)}}, {{"body", {{"status", 200},
                                                  {"data", {entry("done", "2026-01-01 08:05:00"),
                                                            entry("done", "2026-01-01 09:05:00"),
                                                            entry("next", "2026-01-01 10:05:00")}},
                                                  {"userData", {{"lots", 0}, {"raffleIn", 3600}}}}}}}));
    // Unlike open(), this leaves the loading to the manager, which shows the overlay once the
    // answer is in.
    goldenHourManager->showOverlay();
    ASSERT_TRUE(waitForAnswersOf(kRaffles, 1));
    ASSERT_TRUE(engine::runtime().runUntil([] { return overlay() != nullptr; }, 5000));
    advance(50);
    // The overlay module is one object; each showing builds its own carousel.
    const auto first = overlay()->carousel();
    EXPECT_EQ(distance(*first, 2), 0);
    advance(3000);  // the draw, then the 100 ms wait
    ASSERT_TRUE(waitForAnswersOf(kRaffles, 2));
    // The overlay may be gone for a moment between the two showings, so it is checked for null
    // before its carousel is compared.
    ASSERT_TRUE(engine::runtime().runUntil([&first] { return overlay() && overlay()->carousel() != first; }, 5000));
    advance(50);
    auto& fresh = *overlay()->carousel();
    // The centred position moves from 2 to 3, since the raffle at 09:05 is now drawn.
    EXPECT_EQ(distance(fresh, 3), 0) << "the fresh carousel centres the new next raffle";
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(kOverlay));
}

// Each case pairs an edition and a theme with the folder and badge they must lead to. The theme
// "../up" is no plain name, so its pictures come from the folder without a theme.
TEST_F(GoldenHourViewsTest, TheHelpLoadsItsPicturesByEditionAndThemeAndAFailureClosesIt) {
    struct Case {
        bool prizes;
        const char* theme;
        const char* folder;
        const char* badge;
    } cases[] = {{true, "", "events/golden-hour/infolayer/", "prizes/prize_badge_en.png"},
                 {false, "xmas", "events/golden-hour-xmas/infolayer/", "chips/prize_badge_en.png"},
                 {false, "../up", "events/golden-hour/infolayer/", "chips/prize_badge_en.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        // Decides between the badge in prizes/ and the one in chips/.
        dataManager->setAdditionalConfig({{"prizesAllowed", c.prizes}});
        goldenHourManager->init(false, c.theme);
        // Cleared for each case, so the counts below belong to this showing alone.
        requests.clear();
        uiManager->showOverlay(kHelp);
        ASSERT_TRUE(help());
        // The spinner stands while pictures are outstanding; once they are in, it is gone and the
        // pager exists.
        EXPECT_TRUE(help()->spinner());
        advance(300);
        for (const std::string name : {"bg.png", "logo/logo_en.png", "slots_img.png"}) {
            EXPECT_EQ(requestsOf(c.folder + name), 1u) << name;
        }
        // The dots: one copy of each per page.
        EXPECT_EQ(requestsOf(std::string(c.folder) + "page_point_activ.png"), 2u);
        EXPECT_EQ(requestsOf(std::string(c.folder) + c.badge), 1u);
        EXPECT_FALSE(help()->spinner());
        ASSERT_TRUE(help()->pager());
        EXPECT_EQ(help()->pager()->pageCount(), 2u);
        // One value per page: the active dot of page 1 is visible, that of page 2 is not.
        EXPECT_EQ(help()->pager()->dotAlphas(), (std::vector<double>{1, 0}));
        uiManager->hideOverlay();
        advance(600);
    }
    // The loop ends on the theme "../up"; this sets the plain state for the checks that follow.
    goldenHourManager->init(false, "");
    // Closed while its pictures are on the way: they arrive for nothing.
    uiManager->showOverlay(kHelp);
    // The clock does not move between showing and hiding, so the pictures cannot have arrived yet.
    uiManager->hideOverlay();
    advance(600);
    EXPECT_FALSE(help());

    failing.insert("events/golden-hour/infolayer/slots_img.png");
    uiManager->showOverlay(kHelp);
    // Covers both the failed load and the closing of the help.
    advance(1000);
    EXPECT_FALSE(help()) << "a failed picture closes the help";
}

TEST_F(GoldenHourViewsTest, TheHelpTurnsPagesOnShortSwipesAndNotPastTheLast) {
    uiManager->showOverlay(kHelp);
    // The pager is built only after the pictures are in, so the help needs this time before it can
    // be swiped.
    advance(300);
    ASSERT_TRUE(help() && help()->pager());
    auto& pager = *help()->pager();
    const double y = kit::_screenHeight() / 2 + 15, x = kit::_screenWidth() / 2;
    // The finger travels only 14 points in all, a small part of a page, and the page must still
    // turn.
    engine::input::drag({{x, y}, {x - 12, y}, {x - 14, y}});
    advance(600);
    EXPECT_EQ(pager.currentPage(), 2u) << "a few points to the left turn the page";
    // Page 1 rests at kMargin and page 2 one page width further left, so the pager must settle on
    // exactly this value and not near it.
    EXPECT_EQ(pager.view()->contentPosition().x, HelpPager::kMargin - HelpPager::kPageWidth);
    EXPECT_EQ(pager.dotAlphas(), (std::vector<double>{0, 1}));

    // A longer swipe than the one that turned the page, so what holds the pager here is the end of
    // the pages and not the swipe's length.
    engine::input::drag({{x, y}, {x - 30, y}, {x - 40, y}});
    advance(600);
    EXPECT_EQ(pager.currentPage(), 2u) << "past the last page nothing turns";
    EXPECT_EQ(pager.dotAlphas(), (std::vector<double>{0, 1}));

    engine::input::drag({{x, y}, {x + 12, y}, {x + 14, y}});
    advance(600);
    EXPECT_EQ(pager.currentPage(), 1u) << "a short swipe back returns";
    EXPECT_EQ(pager.view()->contentPosition().x, HelpPager::kMargin);
}

TEST_F(GoldenHourViewsTest, TheHelpByTheTeaserActionWaitsBehindAnotherOverlay) {
    addPlainOverlay("src.view.other");
    uiManager->showOverlay("src.view.other");
    // The other overlay is still up, so the help must go into the queue and not replace it.
    teaserManager->openInfoTeaser({{"slug", "golden-hour-help"}, {"source", "golden-hour"}}, "golden-hour", {}, false);
    EXPECT_EQ(uiManager->queuedOverlayNames(), std::vector<std::string>{kHelp});
    uiManager->hideOverlay();
    // Hiding the first overlay is all it takes: the queued help follows by itself as the clock
    // runs.
    ASSERT_TRUE(engine::runtime().runUntil([] { return help() != nullptr; }, 5000));
}

}  // namespace
}  // namespace goldenhourtest
