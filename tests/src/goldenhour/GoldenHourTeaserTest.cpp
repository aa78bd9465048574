// The golden-hour panel beside the slot driven by the manager's notices,
// and the winner banner, on the virtual clock with pictures from a fake
// file cache and the raffle list from the test server.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/golden-hour/GameViewTeaserClass.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "src/view/events-v2/golden-hour/winner-notification.h"
#include "tests/src/goldenhour/GoldenHourTest.h"

namespace goldenhourtest {
namespace {

// Each panel made through panel() is kept in `made`, so TearDown can destroy it before the base
// class drops the manager's listeners and resets the manager.
class GoldenHourTeaserTest : public GoldenHourTest {
protected:
    void TearDown() override {
        // A test may have destroyed its panel already, so destroy() is called twice on that one
        // and has to bear it.
        for (auto& t : made) t->destroy();
        GoldenHourTest::TearDown();
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // A panel over the list answered with `body` (each panel loads it).
    std::shared_ptr<GameViewTeaserGoldenHour> panel(const json& body) {
        // The answer has to be in place before the panel is constructed, because construction
        // itself sends the request. The count is also read first, so the awaited answer is this
        // panel's and not an earlier one's.
        reply(kRaffles, body);
        const auto before = answersOf(kRaffles);
        auto p = std::make_shared<GameViewTeaserGoldenHour>("golden-hour", nullptr);
        made.push_back(p);
        EXPECT_TRUE(waitForAnswersOf(kRaffles, before + 1)) << "each new panel loads the list";
        p->inView(true);
        // These 200 ms count against the times used in the tests: a further advance(100) looks at
        // the panel 300 ms after it came into view.
        advance(200);
        return p;
    }
    // The y at which the bar comes to rest. A fuller bar has a smaller y: progress 40 leaves 0.6
    // of the fill height, progress 100 leaves none, and kFillRest is taken off in both cases.
    static double restingFill(const GameViewTeaserGoldenHour& p, double progress) {
        return p.fillHeight() * (1 - progress / 100) - GameViewTeaserGoldenHour::kFillRest;
    }

    std::vector<std::shared_ptr<Teaser>> made;
};

TEST_F(GoldenHourTeaserTest, TheBarFollowsTheProgressAndANewTicketCountPops) {
    auto p = panel(day(3, 600, 40));
    ASSERT_TRUE(p->fill());
    EXPECT_EQ(p->teaserTicketText(), "3");
    advance(100);
    EXPECT_GT(p->ticketGroup()->xScale(), 1) << "the first count pops";
    // The pop and the bar's movement need time to end; before that the y would be a value on the
    // way.
    advance(600);
    EXPECT_NEAR(p->fill()->y(), restingFill(*p, 40), 0.01);

    // This notice carries no ticket count, so the text stays at 3 and the group must keep its
    // scale of 1 while the bar moves from 40 to 55.
    push({{"event", "progress"}, {"progress", 55}});
    advance(100);
    EXPECT_EQ(p->ticketGroup()->xScale(), 1) << "the same count does not pop";
    advance(600);
    EXPECT_NEAR(p->fill()->y(), restingFill(*p, 55), 0.01);

    // The notice brings a new count but no progress. The bar first runs upwards from 55, to a y
    // below the resting one, and then drops to rest at 0.
    push({{"event", "lot-added"}, {"lots", 4}, {"raffleIn", 600}});
    EXPECT_EQ(p->teaserTicketText(), "4");
    advance(60);
    EXPECT_LT(p->fill()->y(), restingFill(*p, 55)) << "the bar fills first";
    advance(700);
    EXPECT_NEAR(p->fill()->y(), restingFill(*p, 0), 0.01) << "and empties 100 ms later";
}

TEST_F(GoldenHourTeaserTest, TicketsAndTimeComeFromTheActiveRaffleAndTheTimeStaysAfterTheDraw) {
    // With drawn raffles only and no user data there is no active raffle: the tickets read 0 and
    // the time comes from the last entry, 09:05 and not 08:05.
    auto last = panel({{"status", 200}, {"data", {entry("done", "2026-01-01 08:05:00"), entry("done", "2026-01-01 09:05:00")}}});
    EXPECT_EQ(last->teaserTicketText(), "0");
    EXPECT_NE(last->raffleAtText().find("09:05"), std::string::npos) << "the last raffle's time";
    auto empty = panel({{"status", 200}, {"data", json::array()}});
    EXPECT_EQ(empty->teaserTicketText(), "0");
    // With no raffle to take a time from, the {hh:mm} part of the mapped text is left blank and
    // its fixed words remain.
    EXPECT_EQ(empty->raffleAtText(), "Raffle at ");

    auto p = panel(day(3, 2));
    const std::string before = p->raffleAtText();
    EXPECT_NE(before.find("09:05"), std::string::npos);
    // The draw is due in 2 seconds, so 3 seconds take the clock past it; it must stop at 00:00 and
    // not count below.
    advance(3000);
    EXPECT_EQ(p->teaserClockText(), "00:00");
    ASSERT_TRUE(load(day(0, 3600)));
    EXPECT_EQ(p->raffleAtText(), before) << "written at build";
}

TEST_F(GoldenHourTeaserTest, DestroyingThePanelInThePostDrawWaitCancelsTheReload) {
    // Equal bounds leave one possible wait, 1000 ms, so the test knows when the reload would be
    // due.
    configure(true, {{"minDelay", 1000}, {"maxDelay", 1000}});
    auto p = panel(day(3, 1));
    const auto calls = serviceCalls(kRaffles);
    advance(1000);  // the draw; the reload waits 1000 ms
    // `made` still holds the panel, so it is destroy() that must cancel the reload and not the end
    // of the object's life.
    p->destroy();
    // Far longer than the 1000 ms wait, so a reload still pending would show up in the number of
    // calls.
    advance(5000);
    EXPECT_EQ(serviceCalls(kRaffles), calls);
    goldenHourManager->updateListenerCallBack("Socket");  // no listener left behind
}

TEST_F(GoldenHourTeaserTest, ALogoTapWithoutAHelpTeaserOpensNothing) {
    auto p = panel(day(3, 600));
    ASSERT_TRUE(p->logo());
    engine::input::tap(*p->logo());
    // Time for an overlay to open if the tap had asked for one.
    advance(500);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

TEST_F(GoldenHourTeaserTest, ATapOnTheCardWhereNoControlStandsAsksForTheRaffles) {
    auto p = panel(day(3, 600));
    ASSERT_TRUE(p->content());
    engine::stage().root()->insert(p->view());
    const auto calls = serviceCalls(kRaffles);
    EXPECT_TRUE(engine::input::tap(*p->content())) << "the card takes the tap";
    // answersOf is read after the tap, so this counts on the answer arriving during the wait and
    // not within the tap itself.
    EXPECT_TRUE(waitForAnswersOf(kRaffles, answersOf(kRaffles) + 1)) << "the raffles load to open";
    EXPECT_GT(serviceCalls(kRaffles), calls);
}

// Counts the two reports a banner gives: `taps` from the record's callback and `hidden` from the
// end callback passed to init.
class GoldenHourBannerTest : public GoldenHourTest {
protected:
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    std::shared_ptr<GoldenHourWinnerNotification> show(const json& winner) {
        json data = {{"theme", ""}};
        // show(nullptr) leaves the "data" key out entirely, while show(json::object()) sends an
        // empty winner. The banner treats them differently: no texts for the first, "WINNER" with
        // an empty name for the second.
        if (!winner.is_null()) data["data"] = winner;
        auto record = notificationDataVO::newCustomWithPath(GoldenHourWinnerNotification::kModule, data,
                                                            [this](const JsonBox&) { ++taps; });
        auto view = std::make_shared<GoldenHourWinnerNotification>();
        view->init(record, [this] { ++hidden; });
        return view;
    }
    int taps = 0, hidden = 0;
};

TEST_F(GoldenHourBannerTest, TheBannerShowsTheWinnerAfterItsPlateAndATapSlidesItOut) {
    auto view = show({{"username", "Lucky"}, {"avatarUrl", "https://pics.example/a.png"}, {"prizeSlug", "golden-watch"}});
    ASSERT_TRUE(view->banner());
    EXPECT_FALSE(view->banner()->group->isVisible()) << "hidden until the plate is in";
    advance(300);
    EXPECT_EQ(requestsOf("events/golden-hour/notification/bg_notification.png"), 1u);
    EXPECT_EQ(requestsOf("treasure-card/golden-watch/prize_box.png"), 1u);
    EXPECT_EQ(requestsOf("https://pics.example/a.png"), 1u);
    const auto banner = view->banner();
    EXPECT_TRUE(banner->group->isVisible());
    EXPECT_EQ(banner->texts, (std::vector<std::string>{"WINNER", "Lucky"}));
    EXPECT_EQ(banner->sounds, std::vector<std::string>{"bigwinner_note"});
    view->tap();
    view->tap();
    // The second tap falls into the slide-out begun by the first and must not be reported again.
    EXPECT_EQ(taps, 1);
    // The end is reported and the view released only once the slide-out is over.
    advance(600);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(view->getView());
}

TEST_F(GoldenHourBannerTest, MissingPartsThemesAReplacementAndAPlateThatNeverComes) {
    // No winner record: the plate alone, the tap still works.
    auto bare = show(nullptr);
    advance(300);
    EXPECT_TRUE(bare->banner()->texts.empty());
    bare->tap();
    EXPECT_EQ(taps, 1);
    advance(600);

    // No name, avatar or prize: an empty name, no prize picture.
    requests.clear();
    // show() always passes an empty theme in the record, so the xmas folder expected below comes
    // from the manager.
    goldenHourManager->init(false, "xmas");
    auto plain = show(json::object());
    advance(300);
    EXPECT_EQ(plain->banner()->texts, (std::vector<std::string>{"WINNER", ""}));
    EXPECT_EQ(requestsOf("events/golden-hour-xmas/notification/bg_notification.png"), 1u);
    for (const auto& r : requests) EXPECT_EQ(r.url.find("treasure-card"), std::string::npos) << r.url;

    // Replaced: no end report from the first, its late plate changes nothing.
    plain->forceHideNotification();
    hidden = 0;
    auto first = show({{"username", "A"}});
    // No time has passed since show(), so the first banner's plate is still on its way when it is
    // hidden.
    first->forceHideNotification();
    auto second = show({{"username", "B"}});
    advance(300);
    EXPECT_FALSE(first->getView());
    EXPECT_TRUE(second->banner()->group->isVisible());
    // The full showing time plus the slide-out. A count of 1 afterwards also proves that the
    // replaced banner stayed silent.
    advance(GoldenHourWinnerNotification::kShowMs + 600);
    EXPECT_EQ(hidden, 1) << "only the second ends by its timer";

    // A plate that fails ends the banner with one end report.
    hidden = 0;
    // Back to no theme, so that the plate's path is the one marked as failing on the next line.
    goldenHourManager->init(false, "");
    failing.insert("events/golden-hour/notification/bg_notification.png");
    auto broken = show({{"username", "C"}});
    // Waits past the picture limit, so a second end report from that limit would be counted too.
    advance(CustomBanner::kPictureLimitMs + 1000);
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace goldenhourtest
