// The slot race's banners on the virtual clock: the countdown's lights and
// close, the waiting banner's count from the race's join listener, the
// result's three steps with its standings, taps, and a forced hide.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/manager/bannerQueueLink.h"
#include "src/manager/slotRaceManager.h"
#include "src/view/events-v2/slot-race/raceCountDownNotification.h"
#include "src/view/events-v2/slot-race/raceResultNotification.h"
#include "src/view/events-v2/slot-race/waitingForPlayersNotification.h"
#include "tests/src/banners/CustomBannerFixture.h"
#include "utils/kit/NumberKit.h"

namespace {

using namespace customBannerTest;
using nlohmann::json;

// The race as the banners reach it: a theme and the one join listener.
struct JoinListeningRace : SlotRaceManager::Work {
    // The waiting banner puts its function here, and the tests call it to play the race that
    // reports joined racers. Empty means that nobody listens.
    std::function<void(int, int)> listener;
    // getTheme() returns a reference to this, so it has to live as long as the race.
    std::string theme;
    void init(const json&) override {}
    bool isActive() const override { return true; }
    bool isInRace() const override { return false; }
    // Continues at once, so a caller never waits for a preparation that does not happen here.
    void prepareRace(const std::string&, std::function<void()> onContinue) override {
        if (onContinue) onContinue();
    }
    void showStatus() override {}
    void setFlags(const json&, const json&) override {}
    void stopRace() override {}
    void reset() override {}
    std::shared_ptr<RaceFrame> createTrack(engine::Group&) override { return nullptr; }
    void onSlotStarted(double, double, double, double) override {}
    const std::string& getTheme() const override { return theme; }
    void setPlayerJoinListener(std::function<void(int, int)> fn) override { listener = std::move(fn); }
    void removePlayerJoinListener() override { listener = {}; }
};

class SlotRaceBannersTest : public CustomBannerTest {
protected:
    void SetUp() override {
        CustomBannerTest::SetUp();
        auto work = std::make_unique<JoinListeningRace>();
        // The pointer is taken before the move, because the manager owns the race afterwards. It
        // may be used until TearDown unlinks the race.
        race = work.get();
        slotRaceManager->link(std::move(work));
    }
    void TearDown() override {
        // The race is unlinked first, while what the base fixture set up is still there.
        slotRaceManager->link(nullptr);
        CustomBannerTest::TearDown();
    }
    // Queues a banner locked in view and pumps until a view of the wanted type is shown for the
    // path. Only then is start read, so the time spent on loading does not count. A banner that
    // never comes up fails the test and gives null, which callers must check before they use the
    // view.
    template <class View>
    std::shared_ptr<View> request(const char* path, const json& data = json::object()) {
        ingameNotificationManager->showDirectForcedInfoLayer(
            notificationDataVO::newCustomWithPath(path, data, [this](const JsonBox&) { ++taps; }), true);
        std::shared_ptr<View> view;
        const bool up = pumpIoUntil([&] {
            view = std::dynamic_pointer_cast<View>(bannerViews->made(path));
            return view && view->banner() && view->banner()->shown;
        });
        EXPECT_TRUE(up) << path;
        start = engine::runtime().getTimer();
        return up ? view : nullptr;
    }
    // Flags and winnings fall with the place: rank 1 has 3 flags and 3000, rank 3 has 1 and 1000,
    // rank 4 has none. Two racers with the same rank therefore get the same figures.
    static json racer(int rank, const std::string& name) {
        return {{"rank", rank}, {"flags", 4 - rank}, {"avatarUrl", ""}, {"name", name}, {"winamount", 1000 * (4 - rank)}};
    }

    JoinListeningRace* race = nullptr;
    // Set by each request(), so times given to at() belong to the banner requested last.
    std::int64_t start = 0;
};

TEST_F(SlotRaceBannersTest, TheCountdownLightsThreeLightsGoesDarkAndClosesByItself) {
    auto view = request<RaceCountDownNotification>(RaceCountDownNotification::kModule);
    ASSERT_TRUE(view);
    auto banner = view->banner();
    EXPECT_DOUBLE_EQ(banner->group->y(), CustomBanner::kHiddenY);
    EXPECT_EQ(banner->texts.front(), kit::S_("slotrace_event.race_start"));
    // The pairs 999/1000 and 3299/3300 pin the moments of change. The digit follows the number of
    // lights up to 2; with the third light it is -1, and 300 ms later all lights go out as the
    // start text appears. The rows are in rising time, as the clock only runs forward.
    struct Step {
        std::int64_t at;
        int digit;
        std::vector<bool> lit;
        bool start;
    } steps[] = {{0, 0, {false, false, false}, false},    {999, 0, {false, false, false}, false},
                 {1000, 1, {true, false, false}, false},  {2000, 2, {true, true, false}, false},
                 {3000, -1, {true, true, true}, false},   {3299, -1, {true, true, true}, false},
                 {3300, -1, {false, false, false}, true}};
    for (const auto& s : steps) {
        at(start, s.at);
        EXPECT_EQ(view->digitShown(), s.digit) << s.at;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(view->lightOn(i), s.lit[i]) << s.at << " light " << i;
        EXPECT_EQ(view->startShown(), s.start) << s.at;
        // By now the slide-in is over, so the resting place can be checked together with a tap
        // that must change nothing.
        if (s.at == 1000) {
            EXPECT_DOUBLE_EQ(banner->group->y(), layoutManager->getTop() + SlotRaceBanner::kRestBelowTop);
            view->tap();
            EXPECT_FALSE(banner->closing) << "taps do nothing";
        }
    }
    EXPECT_EQ(banner->texts.back(), kit::S_("slotrace_event.start") + "!");
    // The start text stands for 500 ms, from 3300 to 3800. The slide-out takes another 500 ms, so
    // the banner is still there at 4299, and 4320 leaves 20 ms for the last frame.
    at(start, 3799);
    EXPECT_FALSE(banner->closing);
    at(start, 3800);
    EXPECT_TRUE(banner->closing);
    at(start, 4299);
    EXPECT_FALSE(banner->gone);
    at(start, 4320);
    EXPECT_TRUE(banner->gone);
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(SlotRaceBannersTest, TheWaitingBannerCountsTheJoinedRacersUntilATapEndsIt) {
    auto view = request<WaitingForPlayersNotification>(WaitingForPlayersNotification::kModule);
    ASSERT_TRUE(view);
    auto banner = view->banner();
    EXPECT_EQ(view->firstLine()->text(), kit::S_("slotrace_event.prepare_race"));
    EXPECT_EQ(view->secondLine()->text(), "");
    EXPECT_DOUBLE_EQ(view->firstLine()->group()->y(), WaitingForPlayersNotification::kFirstLineY);
    // Calling an empty function would throw, so the test stops here if the banner did not
    // register.
    ASSERT_TRUE(race->listener);
    // The race asks by path whether its waiting banner is up, so as not to build it again.
    EXPECT_EQ(bannerQueueLink->visibleType(), WaitingForPlayersNotification::kModule);
    // The first count fills the second line and lifts the first one to make room. The second count
    // must change only the text: the lift is not added again.
    for (const auto& [joined, total] : {std::pair{3, 5}, std::pair{4, 5}}) {
        race->listener(joined, total);
        EXPECT_EQ(view->secondLine()->text(), std::to_string(joined) + "/" + std::to_string(total) + " " +
                                                  kit::S_("slotrace_event.racer"));
        EXPECT_DOUBLE_EQ(view->firstLine()->group()->y(),
                         WaitingForPlayersNotification::kFirstLineY - WaitingForPlayersNotification::kLift);
    }
    at(start, 60000);
    EXPECT_FALSE(banner->closing) << "no timer of its own";
    // The copy is needed because the banner's end empties the race's own listener.
    auto late = race->listener;
    view->tap();
    EXPECT_TRUE(banner->closing);
    engine::runtime().advance(CustomBanner::kSlideMs + 20);
    EXPECT_TRUE(banner->gone);
    EXPECT_FALSE(race->listener) << "the banner's end takes the listener";
    EXPECT_EQ(bannerQueueLink->visibleType(), "");
    late(5, 5);  // a call that was already under way finds the banner gone
    // The text keeps the last count from before the close, so the late 5 of 5 had no effect.
    EXPECT_EQ(view->secondLine()->text(), "4/5 " + kit::S_("slotrace_event.racer"));
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(taps, 0) << "a tap never runs the record's callback";
}

TEST_F(SlotRaceBannersTest, TheResultShowsThePlaceTheBonusOfThePodiumAndTheStandings) {
    using Step = RaceResultNotification::Step;
    // Dan is fourth, just below the podium. The "fifth" case uses this to show that the fourth row
    // goes to the player and not to him.
    const json four = json::array({racer(1, "Ann"), racer(2, "Bob"), racer(3, "Cid"), racer(4, "Dan")});
    // The headline lasts 2 s. Places 1 to 3 then get 2 s of bonus, so their listing starts at 4000
    // ms, while the others go straight to it at 2000 ms. A player missing from the standings gets
    // a row of their own without amounts, as the fifth does. Rows are highlighted by rank, so both
    // racers on a shared second place light up.
    struct Case {
        const char* name;
        json data;
        std::string headline;
        std::int64_t listingAt;
        std::vector<int> ranks;          // the rows' places, in row order
        std::vector<bool> highlighted;
        std::vector<bool> amounts;
        double rowsFirst, rowsLater;     // the rows' offset at the listing and 3.5 s + 1 s later
    } cases[] = {
        {"winner", {{"rank", 1}, {"flags", 3}, {"winamount", 3000}, {"ranking", four}},
         kit::S_("slotrace_event.winner") + "!", 4000, {1, 2, 3}, {true, false, false}, {true, true, true}, -30, -30},
        {"fifth", {{"rank", 5}, {"flags", 0}, {"winamount", 0}, {"ranking", four}},
         kit::S_("slotrace_event.place", {{"place", "5"}}) + "!", 2000, {1, 2, 3, 5}, {false, false, false, true},
         {true, true, true, false}, -45, -30},
        {"second of two", {{"rank", 2}, {"ranking", json::array({racer(1, "Ann"), racer(2, "Bob")})}},
         kit::S_("slotrace_event.second_place") + "!", 4000, {1, 2}, {false, true}, {true, true}, -30, -30},
        {"shared place", {{"rank", 2}, {"ranking", json::array({racer(1, "Ann"), racer(2, "Bob"), racer(2, "Eve")})}},
         kit::S_("slotrace_event.second_place") + "!", 4000, {1, 2, 2}, {false, true, true}, {true, true, true}, -30, -30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = request<RaceResultNotification>(RaceResultNotification::kModule, {{"data", c.data}});
        ASSERT_TRUE(view);
        auto banner = view->banner();
        // This banner's hidden place is measured from the top of the layout, unlike that of the
        // countdown.
        EXPECT_DOUBLE_EQ(banner->group->y(), layoutManager->getTop() + CustomBanner::kHiddenY);
        EXPECT_EQ(view->step(), Step::Headline);
        EXPECT_EQ(view->headline()->text(), c.headline);
        view->tap();
        EXPECT_FALSE(banner->closing) << "no tap during the headline";
        at(start, 2000);
        const bool podium = c.listingAt == 4000;
        EXPECT_EQ(view->step(), podium ? Step::Bonus : Step::Listing);
        if (podium) {
            view->tap();
            EXPECT_FALSE(banner->closing) << "no tap during the bonus";
            at(start, 4000);
        }
        ASSERT_EQ(view->step(), Step::Listing);
        std::vector<int> ranks;
        std::vector<bool> highlighted, amounts;
        for (const auto& row : view->rows()) {
            ranks.push_back(row.rank);
            highlighted.push_back(row.highlighted);
            amounts.push_back(row.amounts);
        }
        EXPECT_EQ(ranks, c.ranks);
        EXPECT_EQ(highlighted, c.highlighted);
        EXPECT_EQ(amounts, c.amounts);
        // Four rows start at -45 and scroll to -30, while up to three rows stand at -30 from the
        // beginning.
        EXPECT_DOUBLE_EQ(view->rowsY(), c.rowsFirst);
        // The scroll is over 4.5 s into the listing, and 20 ms are added for the last frame. For
        // the fifth place that is 2000 + 3500 + 1000 + 20 = 6520 ms, well before the close at
        // 12000.
        at(start, c.listingAt + RaceResultNotification::kScrollAfterMs + RaceResultNotification::kScrollMs + 20);
        EXPECT_DOUBLE_EQ(view->rowsY(), c.rowsLater);
        for (const auto& row : view->rows()) EXPECT_DOUBLE_EQ(row.group->x(), 0) << "every row slid in";
        at(start, c.listingAt + RaceResultNotification::kListingCloseMs - 1);
        EXPECT_FALSE(banner->closing);
        at(start, c.listingAt + RaceResultNotification::kListingCloseMs);
        EXPECT_TRUE(banner->closing) << "the listing's 10 s";
        // The banner has to be gone before the next case, since a locked banner would keep the
        // next request waiting.
        engine::runtime().advance(CustomBanner::kSlideMs + 20);
        EXPECT_TRUE(banner->gone);
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(SlotRaceBannersTest, ATapOnTheListingClosesAtOnceAndAForcedHideReportsNothing) {
    // Rank 4 has no bonus step, so the listing, the first step that takes a tap, is there after 2
    // s.
    const json data = {{"rank", 4}, {"ranking", json::array({racer(1, "Ann"), racer(2, "Bob"), racer(3, "Cid")})}};
    auto view = request<RaceResultNotification>(RaceResultNotification::kModule, {{"data", data}});
    ASSERT_TRUE(view);
    at(start, 2000);
    ASSERT_EQ(view->step(), RaceResultNotification::Step::Listing);
    view->tap();
    EXPECT_TRUE(view->banner()->closing);
    engine::runtime().advance(CustomBanner::kSlideMs + 20);
    EXPECT_EQ(ends(), 1);

    auto waiting = request<WaitingForPlayersNotification>(WaitingForPlayersNotification::kModule);
    ASSERT_TRUE(waiting);
    ASSERT_TRUE(race->listener);
    auto banner = waiting->banner();
    // The clock is not moved before the checks: a forced hide has no slide-out, and it must take
    // the join listener away at once, as a normal end does.
    waiting->forceHideNotification();
    EXPECT_TRUE(banner->gone);
    EXPECT_FALSE(race->listener);
    EXPECT_FALSE(waiting->getView());
    // Time for a late report to arrive, if the hidden banner had left a timer behind.
    engine::runtime().advance(2000);
    EXPECT_EQ(ends(), 1) << "a forced hide has no end report";
}

TEST_F(SlotRaceBannersTest, PlacesOneToThreeAreDrawnInTheirMetalIntoWhite) {
    struct Case {
        int rank;
        kit::ColorSpec color;
    } cases[] = {{1, kit::Utils::gradient("fcd50a", "ffffff")},
                 {2, kit::Utils::gradient("dad8d8", "ffffff")},
                 {3, kit::Utils::gradient("da9434", "ffffff")},
                 {4, kit::ColorSpec("ffffff")}};
    // The podium places have gradients ending in white, and from the fourth on the colour is plain
    // white.
    for (const auto& c : cases) {
        EXPECT_EQ(RaceResultNotification::placeColor(c.rank).value, c.color.value) << c.rank;
    }
    EXPECT_EQ(RaceResultNotification::placeText(1, false), kit::S_("slotrace_event.first_place"));
    EXPECT_EQ(RaceResultNotification::placeText(3, true), kit::S_("slotrace_event.third_place"));
}

}  // namespace
