// The derby standings fed by the track's horse reports: order and place
// images, the final view, moves while hidden or shown, real ranks; and the
// avatars of horses and rows through the one address rule.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelist.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelistitem.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racetrack.h"
#include "tests/src/events/DerbyTest.h"
#include "tests/src/remote/FakePictures.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

// The fixture joins the track and the list through callbacks: each horse report goes into
// updateHorseRank, and the track's tap callback shows the list. Tests therefore drive the
// standings by moving horses and read the result from the rows.
class DerbyListTest : public DerbyTest {
protected:
    void SetUp() override {
        DerbyTest::SetUp();
        list = std::make_unique<DerbyRaceList>(setup);
        // Both callbacks reach the list through this, so the list has to exist before the track
        // can report or be tapped.
        track = DerbyRaceTrack::init(setup, [this] { list->show(); });
        track->setOnHorseUpdateCallBack([this](DerbyHorse& horse) { list->updateHorseRank(horse); });
    }
    void TearDown() override {
        // The track goes first because its callbacks still point into the list; the base teardown
        // comes last, after both users of its setup.
        track->destroy();
        list->destroy();
        DerbyTest::TearDown();
    }
    // The racer in the list and as a horse standing on `point`.
    CompetitionUserRef enter(const std::string& id, double place, int point, bool isMe = false) {
        auto user = racer(id, place, isMe);
        auto data = DerbyHorse::createDataVo(id, "", 0, isMe);
        track->addRaceHorse(data);
        // addRaceHorse writes the colour it picked into data, so the colour can be read only after
        // that call.
        user->derbyColor = data.color;
        list->addRacerInList(user);
        // The placement comes last: it triggers the report that ranks the row, and the row has to
        // be in the list by then.
        track->getRaceHorseById(id)->movePos(point, false);
        return user;
    }
    // The ids by the rows' target positions.
    std::vector<std::string> order() const {
        return orderOf([this](const std::string& id) { return list->derbyListRow(id); });
    }

    std::unique_ptr<DerbyRaceList> list;
    std::shared_ptr<DerbyRaceTrack> track;
};

TEST_F(DerbyListTest, RowsFollowTheTrackWithUnrankedRacersLastAndTheFinalViewFollowsTheServer) {
    EXPECT_EQ(list->getOwnCompUserDataVo(), nullptr);
    EXPECT_EQ(list->getOwnRealRank(), std::nullopt);
    // Place and point disagree here: the server's place is 3, while point 20 puts the horse second
    // behind "a" on 30. The checks below can thus tell which of the two a value comes from.
    auto me = enter("me", 3, 20, true);
    enter("a", 1, 30);
    enter("b", 99, 0);
    enter("c", 99, 0);
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "me", "b", "c"}));
    // Rows lie 50 apart from 40 on: the first at 40, the second at 90.
    EXPECT_EQ(list->derbyListRow("a")->targetY(), 40);
    EXPECT_EQ(list->derbyListRow("me")->targetY(), 90);
    EXPECT_EQ(list->derbyListRow("b")->shownStandingsPlace(), 0) << "still on the start";
    EXPECT_EQ(list->derbyListRow("me")->shownStandingsPlace(), 2);
    EXPECT_EQ(list->getOwnCompUserDataVo(), me);
    EXPECT_EQ(list->getOwnRealRank(), 3) << "the place it was added with";

    // The track has the player ahead, the server says second.
    track->getRaceHorseById("me")->movePos(40, false);
    // Point 40 passes "a" on 30, so the list rank becomes 1 while the server's place is still 3.
    EXPECT_EQ(list->derbyListRow("me")->getListRank(), 1);
    auto updated = racer("me", 2, true);
    list->updateRacerInList(updated);
    // The real rank follows the updated record, not the track, where the player is first at this
    // moment.
    EXPECT_EQ(list->getOwnRealRank(), 2);
    auto first = racer("a", 1);
    list->updateRacerInList(first);
    // The final view sorts by the records' places, so "a" with 1 comes before "me" with 2,
    // although "me" stands ahead on the track.
    list->switchFinal(true);
    EXPECT_EQ(order()[0], "a");
    EXPECT_EQ(order()[1], "me");
    EXPECT_EQ(list->derbyListRow("me")->shownStandingsPlace(), 2);
    track->getRaceHorseById("me")->movePos(50, false);
    EXPECT_EQ(list->derbyListRow("me")->getListRank(), 2) << "the final view keeps the server's place";

    // A second record of the same id is ignored.
    list->addRacerInList(racer("a", 4));
    // The record found is the one given to updateRacerInList: an update replaces the stored
    // record, a repeated add does not.
    EXPECT_EQ(list->getCompUserDataVoByHorseId("a"), first);
    list->resetItems();
    EXPECT_EQ(list->derbyListRow("a"), nullptr);
}

// A game of ten thousand racers: rows, each with its avatar, for the
// track's four places and the player's own, which comes last; one log line.
TEST_F(DerbyListTest, AGameOfTenThousandHasRowsForTheTracksPlacesAndTheOwn) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the former sink, which setSink returns, must be back
    // in place before this test ends.
    auto previous = engine::log::setSink([&lines](engine::log::Level, std::string_view m) {
        if (m.find("race list") != std::string_view::npos) lines.emplace_back(m);
    });
    for (int i = 0; i < 10000; ++i) {
        const std::string id = "r" + std::to_string(i);
        // All racers share place 1, so the order of arrival decides: r0 to r3 get rows, r4 and
        // r9999 get none.
        list->addRacerInList(racer(id, 1, false, "https://cdn.example.com/" + id + ".png"));
    }
    // The player arrives after the four places are taken and still gets a row.
    list->addRacerInList(racer("me", 1, true));
    engine::log::setSink(std::move(previous));
    for (const auto& [id, kept] : {std::pair{"r0", true}, {"r3", true}, {"r4", false}, {"r9999", false}, {"me", true}})
        EXPECT_EQ(list->derbyListRow(id) != nullptr, kept) << id;
    // 9996 racers go without a row, yet the log mentions the list once rather than once for each
    // of them.
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(DerbyListTest, SlidesWithSoundsOnceAndMovesRowsWithSoundOnlyWhileShown) {
    enter("a", 1, 30);
    enter("b", 2, 20);
    ASSERT_EQ(order(), (std::vector<std::string>{"a", "b"}));
    track->getRaceHorseById("b")->movePos(40, false);
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(list->derbyListRow("b")->getView()->y(), 40) << "hidden: in place at once";
    // The name covers the sounds table_change_rank1 to 3, so the count does not depend on which of
    // them is played.
    EXPECT_EQ(plays("table_change_rank"), 0u);

    list->hide();
    EXPECT_EQ(plays("table_slide_out"), 0u) << "hiding a hidden list does nothing";
    list->show();
    // The second call finds the list shown already and must not slide or sound again.
    list->show();
    EXPECT_EQ(plays("table_slide_in"), 1u);
    advance(500);
    EXPECT_EQ(list->getView()->x(), 0);

    track->getRaceHorseById("a")->movePos(50, false);
    // Point 50 passes "b" on 40, so both rows change places. While the list is shown the sounds
    // wait 200 ms, and 200 ms later the row has arrived.
    advance(199);
    EXPECT_EQ(plays("table_change_rank"), 0u);
    advance(1);
    EXPECT_EQ(plays("table_change_rank"), 2u) << "one sound for each row that moves";
    advance(200);
    EXPECT_EQ(list->derbyListRow("a")->getView()->y(), 40);

    list->getView()->deliverTap(engine::TapEvent{});
    EXPECT_FALSE(list->isShowing()) << "a tap hides the race view";
    // The switch happens while the list is hidden; the next show then brings the final header and
    // the snort.
    list->switchFinal(true);
    list->show();
    EXPECT_EQ(plays("horse_snort"), 1u);
    EXPECT_TRUE(list->finalHeader()->isVisible());
    EXPECT_FALSE(list->raceHeader()->isVisible());
    list->getView()->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(list->isShowing()) << "the final view stays";
}

TEST_F(DerbyListTest, TappingTheTrackShowsTheList) {
    // The tap goes to the first child of the track's view and reaches the list through the
    // callback given to init.
    track->getView()->child(0)->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(list->isShowing());
}

// The hidden list lies faded out over the track's left part: it must not
// take the finger that a tap on the track puts there.
TEST_F(DerbyListTest, OnlyTheShownListTakesTouches) {
    EXPECT_FALSE(list->getView()->isHitTestable()) << "hidden";
    list->show();
    EXPECT_TRUE(list->getView()->isHitTestable()) << "shown";
    // Touches are given up as soon as hiding starts, not when the slide has ended.
    list->hide();
    EXPECT_FALSE(list->getView()->isHitTestable()) << "sliding out";
}

class DerbyAvatarTest : public DerbyTest {
protected:
    void SetUp() override {
        DerbyTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no avatar is requested
        // without the fake pictures.
        ASSERT_TRUE(pictures.install(fixturesDir()));
    }
    FakePictures pictures;
};

TEST_F(DerbyAvatarTest, AnAvatarWithoutASchemeIsFetchedOverHttpsAndAnyOtherKeepsThePlaceholder) {
    // An empty fetched address means that no request may be made at all.
    const struct {
        std::string url, fetched;
    } cases[] = {
        {"//cdn.example.com/a.png", "https://cdn.example.com/a.png"},
        {"https://cdn.example.com/b.png", "https://cdn.example.com/b.png"},
        {"http://cdn.example.com/c.png", ""},
    };
    for (const auto& c : cases) {
        // The fake keeps collecting requests, so each case starts from an empty list.
        pictures.requests.clear();
        auto horse = DerbyHorse::init(setup, DerbyHorse::createDataVo("a", c.url, 0, false), {});
        DerbyRaceListItem row(setup, racer("a", 1, false, c.url));
        advance(200);
        std::vector<std::string> expected;
        // The horse and the row each load the avatar themselves, so an accepted address is
        // requested twice; for the http one the list stays empty.
        if (!c.fetched.empty()) expected = {c.fetched, c.fetched};
        std::vector<std::string> fetched;
        for (const auto& r : pictures.requests) fetched.push_back(r.url);
        EXPECT_EQ(fetched, expected) << c.url;
        EXPECT_EQ(horse->avatar()->isLoaded(), !c.fetched.empty()) << c.url;
        EXPECT_EQ(row.avatar()->isLoaded(), !c.fetched.empty()) << c.url;
        horse->destroy();
        row.destroy();
    }
}

}  // namespace
