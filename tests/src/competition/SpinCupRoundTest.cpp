// The spin cup's leaderboard and result against the test server on the
// virtual clock: a game from its countdown to the finish, the rows' glides
// and looks, the scroll, the result by locale, and the odd records.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/SpinCupView.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/LowPlayerRowClass.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/RoundViews.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/event-display.h"
#include "tests/src/competition/CompetitionFrames.h"
#include "tests/src/competition/SpinCupTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace cf = competitionframes;
using nlohmann::json;

namespace {

// Plain integers, handed to the frame builders `cf::status` and `cf::game` as the status of the
// message.
constexpr int kRoundMatching = 1, kRoundRunning = 1, kRoundFinished = 3;

// Adds a cast of six players and lookups into the panel. The usual path: build a frame from
// `teams`, send it over the socket or hand it straight to the service, then read the view that
// results through `round()` and `own()`.
class SpinCupRoundTest : public SpinCupTest {
protected:
    // The base goes first because it sets up the server this reply is put on. The reply holds one
    // record for each of the six ids, so a test that needs avatars for other ids has to set its
    // own before the frame goes in, as the game of ten thousand does.
    void SetUp() override {
        SpinCupTest::SetUp();
        json data = json::array();
        for (const auto& id : others) data.push_back({{"_id", id}, {"name", "Player " + id}, {"avatarUrl", ""}});
        data.push_back({{"_id", user}, {"name", "Me"}, {"avatarUrl", ""}});
        server().setReply("rivozadiravi2/getAvatarData", {{"status", 200}, {"getAvatarData", {{"data", data}}}});
    }
    // Six players: the others at 100, 90, 80, 70 and 40 points, the player
    // at `mine`, each with the place its points give.
    std::vector<cf::Team> teams(double mine) const {
        // Read in step with `others`, so both lists must keep the same length. These scores stay
        // fixed; moving `mine` between them is what shifts the places from frame to frame.
        const double points[] = {100, 90, 80, 70, 40};
        cf::Team team{"t1", {}};
        for (std::size_t i = 0; i < others.size(); ++i) {
            // A place is one plus the number of strictly higher scores, counted over the player
            // and the five. With `mine` at 50, the 40-point player has four others and the player
            // above and gets 6; with `mine` at 95, the 90-point player gets 3. Equal scores share
            // a place.
            int place = 1 + (mine > points[i] ? 1 : 0);
            for (double other : points) place += other > points[i] ? 1 : 0;
            team.users.push_back({others[i], std::to_string(place), std::to_string(static_cast<int>(points[i]))});
        }
        // The same count from the player's side: 95 gives place 2, 75 gives 4, 50 gives 5 and 10
        // gives 6.
        int own = 1;
        for (double other : points) own += other > mine ? 1 : 0;
        team.users.push_back({user, std::to_string(own), std::to_string(static_cast<int>(mine))});
        return {team};
    }
    // True once all five others have an avatar record. An unknown user or a missing record counts
    // as not yet, so this can be polled from `pumpUntil` right after a frame. The player's own
    // record is not looked at.
    bool avatarsIn() const {
        for (const auto& id : others) {
            const auto u = Rivozadiravi2->getUser(id);
            if (!u || !u->avatarData) return false;
        }
        return true;
    }
    // Needs the leaderboard on the panel: the cast yields null for any other subview. The tests
    // therefore assert the slug "Round" before they come here.
    RoundView& round() const {
        auto* view = dynamic_cast<RoundView*>(panel().subView());
        EXPECT_TRUE(view);
        return *view;
    }
    // Looks for `isMe` rather than a place or an index, so it keeps finding the same player while
    // the row changes places. After the recorded failure the front row merely gives the function
    // something to return.
    SpinCupLowPlayerRow& own() const {
        for (const auto& row : round().rows()) {
            if (row->player()->isMe) return *row;
        }
        ADD_FAILURE() << "no own row";
        return *round().rows().front();
    }

    // The order matters: the first id gets 100 points, the last one 40.
    const std::vector<std::string> others{"a", "b", "c", "d", "e"};
};

TEST_F(SpinCupRoundTest, AGameRunsFromTheCountdownThroughTheLeaderboardToOneRewardRequest) {
    start();
    send(cf::status(kRoundMatching));
    // The start lies 5 s ahead, so the first game frame has to give the countdown and not the
    // leaderboard.
    const double begin = nowMs() + 5000;
    send(cf::game(begin, kRoundRunning, teams(50)));
    ASSERT_EQ(slug(), "ReadyStart");
    ASSERT_TRUE(pumpUntil([&] { return avatarsIn(); }));
    // The predicate never holds, so this runs to its full limit of 200 and gives a wrong early
    // change of view the time to show.
    engine::runtime().runUntil([] { return false; }, 200);
    EXPECT_EQ(slug(), "ReadyStart") << "updates before the start are ignored";

    // Brings the clock up to `begin`. The same frame then goes out again, and this update after
    // the start is the one expected to bring the leaderboard.
    advance(5000);
    send(cf::game(begin, kRoundRunning, teams(50)));
    ASSERT_EQ(slug(), "Round");
    auto& view = round();
    ASSERT_EQ(view.rows().size(), 6u);
    // No time passes between the frame and this check, so new rows have to stand on their slots at
    // once instead of gliding there.
    for (const auto& row : view.rows()) {
        EXPECT_DOUBLE_EQ(row->view()->y(), RoundView::positionOf(row->place())) << row->player()->userId;
    }
    EXPECT_EQ(own().place(), 5);
    // The slot of place 5 as a plain number, independent of `positionOf`, which the loop above
    // relies on.
    EXPECT_DOUBLE_EQ(own().view()->y(), 118);
    EXPECT_TRUE(own().placeLabel()->group()->isVisible());
    // The own row near the list's end: the list's end meets the window's.
    const double height = view.list()->height();
    // The formula below needs a list taller than its window. With a shorter one the target would
    // come out greater than `kListBaseY` and pull the list's top down into the window.
    ASSERT_GT(height, RoundView::kWindowHeight);
    // Solved for the list's end: target plus height equals `kListBaseY` plus `kWindowHeight`,
    // which is the lower edge of the window.
    EXPECT_DOUBLE_EQ(*view.scrollTarget(), -height + RoundView::kWindowHeight + RoundView::kListBaseY);
    EXPECT_EQ(view.timeLeft()->text(),
              kit::Utils::timeToClock(static_cast<std::int64_t>(Rivozadiravi2->getSecondsTillGameEnd()), true));

    // 5 -> 2: in front, 400 ms, then the top-2 look; the list back at its top.
    send(cf::game(begin, kRoundRunning, teams(95)));
    // The last child is drawn on top, so the climbing row passes over the rows it overtakes.
    EXPECT_EQ(view.list()->children().back(), own().view());
    EXPECT_DOUBLE_EQ(*view.scrollTarget(), RoundView::kListBaseY);
    advance(360);
    EXPECT_GT(own().view()->y(), 32) << "still gliding after 360 ms";
    advance(60);
    EXPECT_DOUBLE_EQ(own().view()->y(), 32);
    // The look changes after the glide, not with it: background, badge, avatar scale and reward
    // line are read 620 ms after the frame.
    advance(200);
    EXPECT_EQ(own().background()->name(), "spincup/event_display/sc_eventdisplay_top2_active");
    EXPECT_FALSE(own().placeLabel()->group()->isVisible());
    EXPECT_DOUBLE_EQ(own().avatar()->getDisplayGroup()->xScale(), SpinCupLowPlayerRow::kTopAvatarScale);
    EXPECT_DOUBLE_EQ(own().rewardLine()->alpha(), 1);

    // 2 -> 4: behind, the reward line gone in 200 ms, 350 ms, then the badge.
    send(cf::game(begin, kRoundRunning, teams(75)));
    EXPECT_EQ(view.list()->children().front(), own().view());
    advance(230);
    EXPECT_DOUBLE_EQ(own().rewardLine()->alpha(), 0);
    advance(80);
    EXPECT_LT(own().view()->y(), 93) << "still gliding after 310 ms";
    advance(60);
    EXPECT_DOUBLE_EQ(own().view()->y(), 93);
    advance(200);
    EXPECT_EQ(own().placeLabel()->text(), "4");
    EXPECT_TRUE(own().placeLabel()->group()->isVisible());
    EXPECT_DOUBLE_EQ(own().avatar()->getDisplayGroup()->xScale(), SpinCupLowPlayerRow::kAvatarScale);
    EXPECT_EQ(own().background()->name(), "spincup/event_display/sc_eventdisplay_row_active");
    for (const auto& row : view.rows()) {
        EXPECT_EQ(row->nameLabel()->text(), row->player()->isMe ? "Me" : "Player " + row->player()->userId);
        // Comparing the two booleans checks both directions: the own row has the active
        // background, and no other row has it.
        EXPECT_EQ(row->background()->name().find("_active") != std::string::npos, row->player()->isMe);
    }

    // Two finishes a second apart: one request, 3000 ms after the second.
    send(cf::game(begin, kRoundFinished, teams(75)));
    EXPECT_EQ(slug(), "RoundEnd");
    advance(1000);
    send(cf::game(begin, kRoundFinished, teams(75)));
    advance(2999);
    EXPECT_EQ(overlayRequests(), 0u);
    advance(1);
    EXPECT_EQ(overlayRequests(), 1u);
    advance(5000);
    EXPECT_EQ(overlayRequests(), 1u);
}

TEST_F(SpinCupRoundTest, ADisplayMadeDuringAGameGoesStraightToTheLeaderboard) {
    start(false);
    // Handed straight to the service, because `send` goes over the display's socket and no display
    // exists yet.
    Rivozadiravi2->handleFrame(cf::game(nowMs() - 1000, kRoundRunning, teams(50)));
    ASSERT_TRUE(pumpUntil([&] { return avatarsIn(); }));
    makeDisplay();
    // A new display begins on PrepareQueue even with a game already running. The next update moves
    // it on, and 60 points leave the player on place 5 just as 50 did.
    EXPECT_EQ(slug(), "PrepareQueue");
    send(cf::game(nowMs() - 1000, kRoundRunning, teams(60)));
    EXPECT_TRUE(pumpUntil([&] { return slug() == "Round"; })) << slug();
}

// The rows keep the same room to the panel's border on both sides, in the
// leaderboard as in the result's top three.
TEST_F(SpinCupRoundTest, TheRowsStandOnThePanelsCentre) {
    start();
    send(cf::status(kRoundMatching));
    const double begin = nowMs() + 1000;
    send(cf::game(begin, kRoundRunning, teams(50)));
    advance(1000);
    send(cf::game(begin, kRoundRunning, teams(50)));
    ASSERT_EQ(slug(), "Round");
    // Rows and panel have different parents, so their own x values can't be compared. Taking each
    // group's origin to content coordinates puts them on one scale; the small tolerance absorbs
    // rounding in the transforms.
    const double centre = panel().view()->localToContent({0, 0}).x;
    for (const auto& row : round().rows()) {
        EXPECT_NEAR(row->view()->localToContent({0, 0}).x, centre, 1e-9) << row->player()->userId;
    }
    send(cf::game(begin, kRoundFinished, teams(50)));
    ASSERT_EQ(slug(), "RoundEnd");
    auto* result = dynamic_cast<RoundEndView*>(panel().subView());
    ASSERT_TRUE(result);
    // Without this check an empty result would pass the loop below without comparing anything.
    ASSERT_FALSE(result->rows().empty());
    for (const auto& row : result->rows()) {
        EXPECT_NEAR(row->view()->localToContent({0, 0}).x, centre, 1e-9) << row->player()->userId;
    }
}

TEST_F(SpinCupRoundTest, WithoutACurrentUserNoRewardIsAskedAndTheResultShowsADash) {
    start();
    // Neither id is the current user's, so the result finds no own place: a dash as text and 0 as
    // number.
    cf::Team strangers{"t1", {{"a", "1", "10"}, {"b", "2", "5"}}};
    send(cf::game(nowMs() - 1000, kRoundFinished, {strangers}));
    ASSERT_EQ(slug(), "RoundEnd");
    auto* result = dynamic_cast<RoundEndView*>(panel().subView());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->placeNumber()->text(), "-");
    EXPECT_EQ(result->shownPlace(), 0);
    // Longer than the 3000 ms after which a finish with an own place makes its request, so a
    // request would have shown by now.
    advance(4000);
    EXPECT_EQ(overlayRequests(), 0u);
}

// Builds the result view directly, without a display, once for each case. English shows the bare
// number with the suffix as a separate text; German shows the whole ordinal in one text and has no
// suffix object.
TEST_F(SpinCupRoundTest, TheResultShowsThePlaceByLocaleInTheColoursOfItsRank) {
    start(false);
    const struct {
        const char* locale;
        double mine;  // 95: place 2, 10: place 6
        int place;
        bool suffix;
    } cases[] = {{"en", 95, 2, true}, {"de", 95, 2, false}, {"de", 10, 6, false}};
    auto tweens = TweenGroup::create();
    for (const auto& c : cases) {
        // Set before the view is built, since the constructor already lays out the place and its
        // suffix.
        dataManager->setLocale(c.locale);
        Rivozadiravi2->handleFrame(cf::game(nowMs() - 1000, kRoundRunning, teams(c.mine)));
        ASSERT_TRUE(pumpUntil([&] { return avatarsIn(); }));
        RoundEndView view(tweens, {});
        ASSERT_EQ(view.shownPlace(), c.place) << c.locale;
        const auto [ordinal, suffix] = kit::Utils::numberToDay(c.place);
        EXPECT_EQ(view.placeNumber()->text(), c.suffix ? std::to_string(c.place) : ordinal) << c.locale;
        EXPECT_EQ(view.placeSuffix() != nullptr, c.suffix) << c.locale;
        if (c.suffix) {
            EXPECT_EQ(view.placeSuffix()->text(), suffix);
        }
        ASSERT_EQ(view.rows().size(), 3u);
        // The result holds the top three whatever the player's own place is, 32 apart: 0, 32 and
        // 64.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(view.rows()[i]->view()->y(), 32.0 * static_cast<double>(i));
        // Each pass ends its own view before the next one is built on the same tween group.
        view.destroy({});
    }
    EXPECT_EQ(RoundEndView::styleFor(2).numberTop, "9e9e9d");
    EXPECT_EQ(RoundEndView::styleFor(6).shadow, "00ccff");
    EXPECT_FALSE(RoundEndView::styleFor(6).glow);
}

// The first three slots are 32 apart, and from place 4 on each lies 25 below the last: place 30 is
// at 118 + 25 * 25 = 743. Place 31 stays on that slot, and 0 takes the first.
TEST_F(SpinCupRoundTest, PlacesBeyondThirtyTakeTheLastSlotAndGlidesGrowWithTheDistance) {
    const struct {
        int place;
        double y;
    } slots[] = {{1, 0}, {2, 32}, {3, 64}, {4, 93}, {5, 118}, {30, 743}, {31, 743}, {0, 0}};
    for (const auto& s : slots) EXPECT_DOUBLE_EQ(RoundView::positionOf(s.place), s.y) << s.place;
    // These values fit 250 ms plus 50 ms for each place crossed. The direction makes no
    // difference: 5 to 2 counts as three places.
    EXPECT_EQ(RoundView::glideMs(1, 2), 300);
    EXPECT_EQ(RoundView::glideMs(2, 4), 350);
    EXPECT_EQ(RoundView::glideMs(5, 2), 400);
}

TEST_F(SpinCupRoundTest, AnEmptyListDrawsNothingUntilPlayersComeAndOddAvatarsKeepThePlaceholder) {
    start(false);
    auto tweens = TweenGroup::create();
    RoundView view(tweens, {});
    // The service has no game yet, so the constructor must cope with an empty player list, and the
    // time text is not made either. The later `update()` makes both.
    EXPECT_TRUE(view.rows().empty());
    EXPECT_FALSE(view.timeLeft());
    Rivozadiravi2->handleFrame(cf::game(nowMs() - 1000, kRoundRunning, teams(50)));
    ASSERT_TRUE(pumpUntil([&] { return avatarsIn(); }));
    view.update();
    EXPECT_EQ(view.rows().size(), 6u);
    EXPECT_TRUE(view.timeLeft());
    view.destroy({});

    const struct {
        std::optional<AvatarData> avatar;
        std::string name, url;
    } cases[] = {
        {std::nullopt, "XXX", ""},
        {AvatarData{"", 10, "https://127.0.0.1/a.png"}, "XXX", "https://127.0.0.1/a.png"},
        {AvatarData{"Http", 10, "http://127.0.0.1/a.png"}, "Http", ""},
        {AvatarData{"Bare", 10, "//127.0.0.1/b.png"}, "Bare", "https://127.0.0.1/b.png"},
    };
    // A missing record or an empty name gives "XXX". Of the addresses, https is kept, plain http
    // is dropped to no address, and one that starts with "//" gets "https:" in front.
    for (const auto& c : cases) {
        auto record = std::make_shared<CompetitionUser>();
        record->userId = "x";
        // Place 7 lies below the top looks and `isMe` is left at its default, so the plain row
        // background is expected.
        record->place = 7;
        record->avatarData = c.avatar;
        SpinCupLowPlayerRow row(tweens, 7, record);
        EXPECT_EQ(row.nameLabel()->text(), c.name);
        EXPECT_EQ(row.avatar()->url(), c.url) << c.name;
        EXPECT_EQ(row.background()->name(), "spincup/event_display/sc_eventdisplay_row_norm");
    }
}

// A game of ten thousand: rows, and so avatars, for the 30 places and the
// player's own, which stands on the last slot in front; one log line.
TEST_F(SpinCupRoundTest, AGameOfTenThousandBuildsTheThirtyPlacesAndTheOwnRow) {
    // The player's place is far outside the 30 slots, so the own row has to be added beyond them.
    constexpr int kPlayers = 10000, kMine = 5000;
    json data = json::array();
    cf::Team team{"t1", {}};
    for (int k = 1; k <= kPlayers; ++k) {
        const std::string id = k == kMine ? user : "p" + std::to_string(k);
        data.push_back({{"_id", id},
                        {"name", "Player " + std::to_string(k)},
                        {"avatarUrl", "https://127.0.0.1/" + std::to_string(k) + ".png"}});
        // Points fall as places rise: place 1 has 9999 and the last place 0, so the two orders
        // agree.
        team.users.push_back({id, std::to_string(k), std::to_string(kPlayers - k)});
    }
    // Replaces the six-player reply from `SetUp`, and has to do so before the frame makes the
    // service ask for avatars.
    server().setReply("rivozadiravi2/getAvatarData", {{"status", 200}, {"getAvatarData", {{"data", data}}}});
    start(false);
    Rivozadiravi2->handleFrame(cf::game(nowMs() - 1000, kRoundRunning, {team}));
    ASSERT_TRUE(pumpUntil([&] {
        const auto me = Rivozadiravi2->getUser(user);
        return me && me->avatarData;
    }));
    std::vector<std::string> lines;
    // Keeps the matching lines and drops all others while the view works. The sink refers to the
    // local `lines`, so the previous one is put back before the test checks its results.
    auto previous = engine::log::setSink([&lines](engine::log::Level, std::string_view m) {
        if (m.find("spin cup:") != std::string_view::npos) lines.emplace_back(m);
    });
    auto tweens = TweenGroup::create();
    RoundView view(tweens, {});
    // A second pass over the same data: it must neither add rows nor log again.
    view.update();
    engine::log::setSink(std::move(previous));
    // 30 places and the own row make 31. Being last in `rows()` and last in the list, the own row
    // is drawn over the player of place 30, whose slot at 743 it shares.
    ASSERT_EQ(view.rows().size(), static_cast<std::size_t>(RoundView::kPlaces) + 1);
    const auto& own = *view.rows().back();
    EXPECT_TRUE(own.player()->isMe);
    EXPECT_DOUBLE_EQ(own.view()->y(), RoundView::positionOf(RoundView::kPlaces));
    EXPECT_EQ(view.list()->children().back(), own.view());
    std::size_t avatars = 0;
    // Each comparison adds 0 or 1, so this counts the rows that have an avatar address.
    for (const auto& row : view.rows()) avatars += !row->avatar()->url().empty();
    EXPECT_EQ(avatars, view.rows().size());
    EXPECT_EQ(lines.size(), 1u);
    view.destroy({});
}

// A game that names the player in a hundred teams: still one own row.
TEST_F(SpinCupRoundTest, APlayerNamedInManyTeamsHasOneOwnRow) {
    cf::Team team{"t0", {}};
    // Forty others are more than the 30 slots, so the player at 41 can't be among the regular rows
    // and needs the extra one.
    for (int k = 1; k <= 40; ++k) team.users.push_back({"p" + std::to_string(k), std::to_string(k), std::to_string(100 - k)});
    team.users.push_back({user, "41", "0"});
    std::vector<cf::Team> teams;
    // The same 41 users under a hundred team ids: 4100 entries for 41 people. A row for each entry
    // would show in the count of 31 below.
    for (int t = 0; t < 100; ++t) {
        teams.push_back(team);
        teams.back().id = "t" + std::to_string(t);
    }
    start(false);
    Rivozadiravi2->handleFrame(cf::game(nowMs() - 1000, kRoundRunning, teams));
    ASSERT_TRUE(pumpUntil([&] {
        const auto me = Rivozadiravi2->getUser(user);
        return me && me->avatarData;
    }));
    auto tweens = TweenGroup::create();
    RoundView view(tweens, {});
    view.update();
    ASSERT_EQ(view.rows().size(), static_cast<std::size_t>(RoundView::kPlaces) + 1);
    EXPECT_TRUE(view.rows().back()->player()->isMe);
    view.destroy({});
}

}  // namespace
