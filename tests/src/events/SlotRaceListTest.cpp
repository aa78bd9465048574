// The slot-race standings fed by a track's car reports: order and place
// images, the flag column, the final view, moves while hidden or shown, real
// ranks; and the avatars of cars and rows through the one address rule.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelist.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelistitem.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceplace.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racetrack.h"
#include "tests/src/events/SlotRaceTest.h"
#include "tests/src/remote/FakePictures.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

// Puts one standings list and one track on the same setup and checks what the list makes of the
// track's reports. A car placed with movePos makes the track work out places and hand the cars to
// the list through the callback set in SetUp, so a racer has to be entered in both under one id.
// The list then sorts its rows by track place, or by the server's place once switchFinal is on.
// Moves, slides and sounds are read on the virtual clock, which advance drives. A second fixture
// builds single cars and rows without list or track and compares the picture requests they cause.
class SlotRaceListTest : public SlotRaceTest {
protected:
    void SetUp() override {
        SlotRaceTest::SetUp();
        localizationManager->setMapping({{"rivozadiravi2_slotrace", {{"roundlist", "{camount} of {mamount}"}}}});
        list = std::make_unique<SlotRaceList>(setup);
        // The track gets the list's show as its tap action and, below, updateCarRank as its
        // report. Both lambdas reach the list through this, so the list is made first.
        track = SlotRaceTrack::init(setup, [this] { list->show(); });
        track->setOnCarUpdateCallBack([this](SlotRaceCar& car) { list->updateCarRank(car); });
    }
    void TearDown() override {
        // The track goes first because its callbacks still call into the list.
        track->destroy();
        list->destroy();
        SlotRaceTest::TearDown();
    }
    // The racer in the list and as a car standing on `point`.
    CompetitionUserRef enter(const std::string& id, double place, int point, bool isMe = false) {
        auto user = racer(id, place, isMe);
        // The row is added before the car, so that the report set off by placing the car already
        // finds a row for this id.
        list->addRacerInList(user);
        track->addRaceCar(SlotRaceCar::createDataVo(id, "", 0, isMe));
        track->getRaceCarById(id)->movePos(point, false);
        return user;
    }
    std::vector<std::string> order() const {
        return orderOf([this](const std::string& id) { return list->slotRaceListRow(id); });
    }

    std::unique_ptr<SlotRaceList> list;
    std::shared_ptr<SlotRaceTrack> track;
};

TEST_F(SlotRaceListTest, RowsFollowTheTrackAndACarOnTheStartSortsLastWithoutAPlaceImage) {
    // The server places 1, 2, 3 run against the points 0, 40, 60, so the expected order can only
    // come from the track.
    enter("a", 1, 0);
    enter("b", 2, 40);
    enter("me", 3, 60, true);
    EXPECT_EQ(order(), (std::vector<std::string>{"me", "b", "a"}));
    const auto* first = list->slotRaceListRow("me");
    // The top row sits at y 30 and the next one a row height further down.
    EXPECT_EQ(first->targetY(), 30);
    EXPECT_EQ(list->slotRaceListRow("b")->targetY(), 30 + first->rowHeight());
    // A car still on point 0 has rank 99, which sorts it behind the placed cars, and its place
    // image reads 0, meaning none.
    EXPECT_EQ(list->slotRaceListRow("a")->getListRank(), 99);
    EXPECT_EQ(list->slotRaceListRow("a")->shownStandingsPlace(), 0);
    EXPECT_EQ(list->slotRaceListRow("me")->shownStandingsPlace(), 1);
    // The mapping from SetUp is filled with the lap and the number of laps: point 60 lies before
    // the first lap's end at 74, hence 1 of 5.
    EXPECT_EQ(list->slotRaceListRow("me")->lapText(), "1 of 5");

    // The flag column shows the reward once the progress rounds above 0.
    const struct {
        double progress, reward;
        std::string shown;
    } flags[] = {{0.4, 3, "0"}, {12, 3, "3"}, {12, 5, "5"}};
    // Progress 0.4 rounds to 0, so the reward of 3 stays hidden behind "0"; at 12 the reward
    // itself is shown, and a changed reward of 5 replaces the 3.
    for (const auto& f : flags) {
        auto update = racer("b", 2);
        update->progress = f.progress;
        update->reward = f.reward;
        list->updateRacerInList(update);
        // No car moves here, so the report is passed to the list by hand after the record has
        // changed.
        list->updateCarRank(*track->getRaceCarById("b"));
        EXPECT_EQ(list->slotRaceListRow("b")->flagText(), f.shown) << f.progress;
    }
    EXPECT_EQ(list->slotRaceListRow("a")->flagText(), "0") << "no progress yet";

    // The second record carries place 4; the real rank staying at 2 shows that the first record
    // was kept.
    list->addRacerInList(racer("b", 4));
    EXPECT_EQ(list->slotRaceListRow("b")->getRealRank(), 2) << "a second record of an id is ignored";
}

// A game of ten thousand racers: cars and rows, each with its avatar, for
// the eight places and the player's own, which comes last; one log line each.
TEST_F(SlotRaceListTest, AGameOfTenThousandHasCarsAndRowsForTheEightPlacesAndTheOwn) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one has to be put back before this
    // test's scope ends.
    auto previous = engine::log::setSink([&lines](engine::log::Level, std::string_view m) { lines.emplace_back(m); });
    const auto enterAll = [this](const std::string& id, bool isMe) {
        auto user = racer(id, 1, isMe, "https://cdn.example.com/" + id + ".png");
        list->addRacerInList(user);
        track->addRaceCar(SlotRaceCar::createDataVo(id, user->avatarData->avatarUrl, 0, isMe));
    };
    for (int i = 0; i < 10000; ++i) enterAll("r" + std::to_string(i), false);
    // The player's own racer comes after the eight places are long taken and must still get a car
    // and a row.
    enterAll("me", true);
    engine::log::setSink(std::move(previous));
    // r7 is the eighth racer and the last rival kept; r8 is the first one left out.
    for (const auto& [id, kept] : {std::pair{"r0", true}, {"r7", true}, {"r8", false}, {"r9999", false}, {"me", true}}) {
        EXPECT_EQ(list->slotRaceListRow(id) != nullptr, kept) << id;
        EXPECT_EQ(track->hasRaceCarById(id), kept) << id;
    }
    const auto count = [&lines](const char* part) {
        return std::count_if(lines.begin(), lines.end(), [part](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    // 9992 rivals are turned away, r8 to r9999, yet the list and the track write one line each.
    EXPECT_EQ(count("more racers than the race list's"), 1);
    EXPECT_EQ(count("more racers than the track's"), 1);
}

TEST_F(SlotRaceListTest, TheFinalViewSortsByTheServersPlacesAndATapThenKeepsTheList) {
    // Points 50, 40, 30 agree with the places 1, 2, 3, so the order starts out the same by either
    // rule and changes only with the new places below.
    auto a = enter("a", 1, 50);
    auto b = enter("b", 2, 40);
    auto c = enter("c", 3, 30);
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "b", "c"}));
    list->show();
    advance(600);
    list->getView()->deliverTap(engine::TapEvent{});
    EXPECT_FALSE(list->isShowing()) << "a tap hides the list in the race view";

    // These writes go through the references that enter returned. The list shares the records, so
    // it sees the new places without updateRacerInList.
    a->place = 3;
    b->place = 1;
    c->place = 2;
    list->switchFinal(true);
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(list->slotRaceListRow("b")->shownStandingsPlace(), 1);
    EXPECT_EQ(list->slotRaceListRow("a")->shownStandingsPlace(), 3);
    // By points the order would still be a, b, c; reporting the cars again must not bring it back.
    track->updateAll();
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "c", "a"})) << "car reports keep the server's places";

    list->show();
    EXPECT_EQ(plays("pitstop"), 1u);
    EXPECT_TRUE(list->finalTitle()->isVisible());
    EXPECT_FALSE(list->raceTitle()->isVisible());
    advance(600);
    // The same tap that hid the list in the race view leaves it open and at x 0 in the final view.
    list->getView()->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(list->isShowing());
    EXPECT_EQ(list->getView()->x(), 0);
}

TEST_F(SlotRaceListTest, ReSortsWhileHiddenMoveAtOnceInSilenceAndWhileShownAfterAPauseWithASound) {
    enter("a", 1, 50);
    enter("b", 2, 40);
    auto& b = *track->getRaceCarById("b");
    // From 40 to 60 the car passes a on 50. No time is advanced before the checks, so the row must
    // already be at its new place.
    b.movePos(60, false);
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(list->slotRaceListRow("b")->getView()->y(), 30) << "at once";
    EXPECT_EQ(plays("table_change_rank"), 0u);

    list->show();
    list->show();
    EXPECT_EQ(plays("table_slide_in"), 1u) << "shown once";
    // Passing b on 60 changes the order at once, while the views wait for the pause to end.
    track->getRaceCarById("a")->movePos(70, false);
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "b"}));
    // One millisecond short of the 200 ms pause: no sound yet and row a not yet on top.
    advance(199);
    EXPECT_EQ(plays("table_change_rank"), 0u);
    EXPECT_NE(list->slotRaceListRow("a")->getView()->y(), 30);
    // The missing millisecond ends the pause, and 300 ms more bring the rows to their places.
    advance(1 + 300);
    EXPECT_EQ(plays("table_change_rank"), 2u) << "one sound for each moved row";
    EXPECT_EQ(list->slotRaceListRow("a")->getView()->y(), 30);

    list->hide();
    list->hide();
    EXPECT_EQ(plays("table_slide_out"), 1u);
}

TEST_F(SlotRaceListTest, RealRanksFollowTheServerAndARacerNeverUpdatedKeepsItsFirstPlace) {
    EXPECT_EQ(list->getOwnCompUserDataVo(), nullptr);
    EXPECT_EQ(list->getOwnRealRank(), std::nullopt);
    enter("me", 3, 20, true);
    enter("a", 2, 10);
    // Point 20 is ahead of point 10, so the list rank is 1 although the server says 3; the real
    // rank below keeps the server's number.
    EXPECT_EQ(list->slotRaceListRow("me")->getListRank(), 1) << "the track's place";
    EXPECT_EQ(list->getOwnRealRank(), 3);
    EXPECT_EQ(list->slotRaceListRow("a")->getRealRank(), 2);
    // A fresh record for a known id replaces the server's place, while a, without an update, keeps
    // the 2 it entered with.
    list->updateRacerInList(racer("me", 1, true));
    EXPECT_EQ(list->getOwnRealRank(), 1);
    EXPECT_EQ(list->getOwnCompUserDataVo()->place, 1);
    EXPECT_EQ(list->getCompUserDataVoByCarId("a")->place, 2);
    list->resetItems();
    EXPECT_EQ(list->slotRaceListRow("a"), nullptr);
}

TEST_F(SlotRaceListTest, TappingThePlayersPlaceOrLapShowsTheList) {
    track->race();
    // The tap reaches the list through the show callback that SetUp gave to the track.
    track->placeDisplay().getView()->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(list->isShowing());
}

class SlotRaceAvatarTest : public SlotRaceTest {
protected:
    void SetUp() override {
        SlotRaceTest::SetUp();
        // Without the fake pictures the request counts below would mean nothing, so a failed
        // install ends the test here.
        ASSERT_TRUE(pictures.install(fixturesDir()));
    }
    FakePictures pictures;
};

TEST_F(SlotRaceAvatarTest, AnAvatarWithoutASchemeIsFetchedOverHttpsAndAnyOtherKeepsThePlaceholder) {
    const struct {
        std::string url, fetched;
    } cases[] = {
        {"//cdn.example.com/a.png", "https://cdn.example.com/a.png"},
        {"https://cdn.example.com/b.png", "https://cdn.example.com/b.png"},
        {"http://cdn.example.com/c.png", ""},
        {"ftp://cdn.example.com/d.png", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slotrace::avatarAddress(c.url, "test"), c.fetched) << c.url;
        // Cleared for every case, so that the requests counted are those of this case's car and
        // row.
        pictures.requests.clear();
        auto car = SlotRaceCar::init(setup, SlotRaceCar::createDataVo("a", c.url, 0, false), {});
        SlotRaceListItem row(setup, racer("a", 1, false, c.url));
        advance(200);
        std::vector<std::string> expected;
        // An accepted address is asked for twice, once by the car and once by the row; a refused
        // one causes no request at all.
        if (!c.fetched.empty()) expected = {c.fetched, c.fetched};
        std::vector<std::string> fetched;
        for (const auto& r : pictures.requests) fetched.push_back(r.url);
        EXPECT_EQ(fetched, expected) << c.url;
        EXPECT_EQ(car->avatar()->isLoaded(), !c.fetched.empty()) << c.url;
        EXPECT_EQ(row.avatar()->isLoaded(), !c.fetched.empty()) << c.url;
        car->destroy();
        row.destroy();
    }
}

}  // namespace
