// The raffle's ticket pieces on the virtual clock: the match rule, ticket
// slots, date badges and the small list following pushed drawings.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/widgets/ScrollView.h"
#include "utils/kit/RowPictures.h"
#include "utils/kit/Globals.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/display/Image.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/MiniGame.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/WinnerList.h"
#include "src/manager/tweenManager.h"
#include "tests/src/dbc/CalendarTest.h"

using nlohmann::json;

namespace {

using namespace dbctest;

// Stands in for the overlay that hosts the raffle pieces. It opens nothing and only writes down
// what was asked, so a test can compare the exact order and parameters of the calls.
struct TestHost : dbc::CalendarHost {
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
    std::vector<std::string> calls;
    std::shared_ptr<TweenGroup> tweenGroup() override { return group; }
    void showOverlay(const std::string& option, const json& params) override {
        // dump() writes compact JSON without spaces, so an entry reads like videostream
        // {"broadcast":"b1"}, and the tests compare that text as a whole.
        calls.push_back(option + " " + params.dump());
    }
    void closeOverlay() override { calls.push_back("close"); }
};

// How many symbols of a row show their highlighted picture.
int highlighted(const engine::Group& row) {
    int count = 0;
    for (std::size_t i = 0; i < row.numChildren(); ++i) {
        const auto* image = dynamic_cast<const engine::Image*>(row.child(i).get());
        // The picture's file name decides, by the _active suffix that SetUp gives to the second
        // file of each digit. Children that are no images are passed over.
        if (image && image->file().find("_active") != std::string::npos) ++count;
    }
    return count;
}

class CalendarRaffleTest : public CalendarTest {
protected:
    // The base SetUp runs first, and the resource folder is handed to the engine only after the
    // pictures have been written into it.
    void SetUp() override {
        CalendarTest::SetUp();
        // Real pictures: symbols to tell plain from highlighted, peeking
        // images with a size to be tapped.
        const auto res = dataDir() / "resources";
        const auto lotterie = res / "assets/res/dbcspring/lotterie";
        // Both folders must exist before the loops below, because an ofstream creates files but no
        // folders.
        std::filesystem::create_directories(lotterie / "livestream_participation");
        std::filesystem::create_directories(lotterie / "raffle_ticket_symbols");
        // One blank picture of 80 x 120 is encoded once and written 25 times: 5 peeking pictures
        // and 10 digits in 2 forms. The tests tell symbols apart by file name, not by pixels.
        auto png = engine::encodePng(*engine::Picture::create(80, 120));
        // Leaves SetUp when encoding failed, before the loops dereference the empty result.
        ASSERT_TRUE(png);
        for (const std::string name : {"bg", "img_1", "img_2", "img_3", "img_4"}) {
            std::ofstream(lotterie / "livestream_participation" / (name + ".png"), std::ios::binary) << *png;
        }
        for (int n = 0; n <= 9; ++n) {
            for (const std::string suffix : {"", "_active"}) {
                std::ofstream(lotterie / "raffle_ticket_symbols" / ("symbol_" + std::to_string(n) + suffix + ".png"),
                              std::ios::binary)
                    << *png;
            }
        }
        engine::files().setResourceDir(res);
    }
    // Broadcast b1 runs from 1000 to 2000, b2 lies ahead; the player holds
    // the given tickets of b1.
    void state(const json& tickets, std::int64_t serverTime = 1500) {
        // The server time decides what b1 is: 100 lies before its prestart, 1500 within its run,
        // 2500 after its end. It is set before setData, so the data arrives with the right time
        // already in place.
        dataManager->setServerTime(serverTime);
        json s = smallState();
        s["broadcasts"] = json::array({{{"slug", "b1"}, {"start", 1000}, {"end", 2000}, {"prestart", 900}},
                                       {{"slug", "b2"}, {"start", 5000}, {"end", 6000}, {"prestart", 4900}}});
        s["raffles"] = json::array();
        // Wraps each bare list of numbers in a raffle entry for b1: {1, 0, 3, 0} becomes the
        // config of an active ticket. An empty list leaves the player without tickets.
        for (const auto& t : tickets) s["raffles"].push_back({{"broadcast", "b1"}, {"config", t}, {"status", "active"}});
        calendar->setData(answer(s)["daily-bonus-calendar"]);
    }
    void draw(const std::string& drawn) {
        // A push carries the whole drawing so far, not the newest symbol alone: draw("20") is
        // followed by draw("2030"), not by draw("30").
        calendar->updateBroadcast({{"slug", "b1"}, {"drawn", json::array({drawn})}});
    }
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
};

TEST_F(CalendarRaffleTest, TheMatchIsTheLeadingRunOfEqualSymbols) {
    struct Case {
        std::vector<int> drawn, ticket;
        int matches;
    };
    // Counting stops at the first difference, whatever follows. 2,0,3,0 against 2,0,1,0 gives 2
    // although the last symbols agree again, and 1,0,3,0 gives 0 although three places are equal.
    // When one list is shorter, its end limits the count.
    for (const auto& c : std::vector<Case>{{{2, 0, 3, 0}, {2, 0, 1, 0}, 2},
                                           {{2, 0, 3, 0}, {1, 0, 3, 0}, 0},
                                           {{2, 0, 3, 0}, {2, 0, 3, 0}, 4},
                                           {{2, 0}, {2, 0, 3, 0}, 2},
                                           {{2, 0, 3, 0}, {2}, 1},
                                           {{}, {2, 0, 3, 0}, 0}}) {
        EXPECT_EQ(dbc::getNumMatches(c.drawn, c.ticket), c.matches) << ::testing::PrintToString(c.ticket);
    }
    // The second value is the number of matches: 0, 3, 1, 3. The sort puts higher counts first and
    // keeps the given order among equals, so ticket 2 stays ahead of ticket 4, and ticket 1 with
    // no match comes last.
    std::vector<dbc::ScoredTicket> tickets{{{1}, 0}, {{2}, 3}, {{3}, 1}, {{4}, 3}};
    dbc::sortTicketsByWinNumbers(tickets);
    EXPECT_EQ(tickets[0].numbers, std::vector<int>{2});
    EXPECT_EQ(tickets[1].numbers, std::vector<int>{4});
    EXPECT_EQ(tickets[3].numbers, std::vector<int>{1});
}

TEST_F(CalendarRaffleTest, TheDrawingIsReadFromItsFirstEntryOnly) {
    state(json::array());
    const auto* b1 = calendar->getBroadcast("b1");
    EXPECT_TRUE(dbc::readDrawn(b1).empty());
    // A drawing may come as a number as well as a text: 2030 is read digit by digit as 2, 0, 3, 0.
    // The second entry "1111" has no effect.
    calendar->updateBroadcast({{"slug", "b1"}, {"drawn", json::array({2030, "1111"})}});
    EXPECT_EQ(dbc::readDrawn(calendar->getBroadcast("b1")), (std::vector<int>{2, 0, 3, 0}));
    // A character that is no digit is skipped rather than ending the reading, so the 0 after the x
    // still counts.
    calendar->updateBroadcast({{"slug", "b1"}, {"drawn", json::array({"2x0"})}});
    EXPECT_EQ(dbc::readDrawn(calendar->getBroadcast("b1")), (std::vector<int>{2, 0}));
    // More characters than the plate's four places: a broken drawing, nothing drawn.
    for (const json& value : {json(std::string(100 * 1024, '7')), json(1e300), json(-1), json(2147483648.0), json(1e9),
                              json("20301"), json(nullptr)}) {
        // The values fail in different ways: 2147483648 is one above the largest 32-bit int,
        // 1000000000 fits an int but has ten digits, and "20301" is one symbol too long. -1 and
        // null are short and still must give an empty drawing.
        calendar->updateBroadcast({{"slug", "b1"}, {"drawn", json::array({value})}});
        // The message is cut to 20 characters because the first value alone is 100 KiB long.
        EXPECT_TRUE(dbc::readDrawn(calendar->getBroadcast("b1")).empty()) << value.dump().substr(0, 20);
    }
}

TEST_F(CalendarRaffleTest, ASlotShowsItsBackgroundRowAndMarkByCount) {
    state(json::array());
    dbc::RaffleTicketComponent slot;
    EXPECT_EQ(slot.backgroundName(), "ticket_slot_main");
    EXPECT_FALSE(slot.row());
    struct Case {
        int matches;
        bool mark;
        std::string background, markName;
    };
    // Two matches are the least that win: 2 and 4 give the active background, 1 and 0 the old one.
    // A count of -1 stands for a slot without a ticket, which shows neither row nor mark even
    // though a mark was asked for.
    for (const auto& c : std::vector<Case>{{2, true, "ticket_active", "ico_check"},
                                           {4, false, "ticket_active", ""},
                                           {1, true, "ticket_old", "ico_x"},
                                           {0, true, "ticket_old", "ico_x"},
                                           {-1, true, "ticket_slot_main", ""}}) {
        // The same slot is updated throughout, so going from 4 to 1 to -1 also tests that an
        // earlier state is cleared.
        slot.update(c.matches, {2, 0, 1, 0}, c.mark);
        EXPECT_EQ(slot.backgroundName(), c.background) << c.matches;
        EXPECT_EQ(slot.markName(), c.markName) << c.matches;
        ASSERT_EQ(static_cast<bool>(slot.row()), c.matches >= 0) << c.matches;
        if (slot.row()) { EXPECT_EQ(highlighted(*slot.row()), std::min(c.matches, 4)) << c.matches; }
        // One background, at most one row and one mark: nothing of the last update stays.
        EXPECT_EQ(slot.view()->numChildren(), 1u + (slot.row() ? 1 : 0) + (slot.mark() ? 1 : 0));
    }
}

TEST_F(CalendarRaffleTest, TheSmallListTurnsIntoResultsOnTheFourthSymbol) {
    state(json::array({{1, 0, 3, 0}, {2, 0, 1, 0}}));
    dbc::SmallRaffleList list(host, "b1");
    EXPECT_FALSE(list.buyButton()) << "a running broadcast sells no tickets";
    // Two tickets are followed by five empty slots, 2 + 5 = 7. The total stays the same when the
    // drawing is complete.
    ASSERT_EQ(list.smallListTickets().size(), 7u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(list.smallListTickets()[i]->backgroundName(), "ticket_active");
        // Before the drawing is complete a ticket shows its four symbols highlighted and carries
        // no mark, since there is no result yet.
        EXPECT_EQ(highlighted(*list.smallListTickets()[i]->row()), 4);
        EXPECT_FALSE(list.smallListTickets()[i]->mark());
    }
    EXPECT_EQ(list.smallListTickets()[2]->backgroundName(), "ticket_slot_main");

    // Two of four symbols already rule out the first ticket, 1,0,3,0, but the list must not show a
    // result before the fourth symbol.
    draw("20");
    EXPECT_EQ(list.smallListTickets()[0]->backgroundName(), "ticket_active");
    EXPECT_FALSE(list.smallListTickets()[0]->mark()) << "still incomplete";

    // Now the tickets are scored and sorted: 2,0,1,0 shares two leading symbols with 2,0,3,0 and
    // moves to the front, while 1,0,3,0 shares none and drops to second place.
    draw("2030");
    ASSERT_EQ(list.smallListTickets().size(), 7u);
    EXPECT_EQ(list.smallListTickets()[0]->backgroundName(), "ticket_active");
    EXPECT_EQ(list.smallListTickets()[0]->markName(), "ico_check");
    EXPECT_EQ(highlighted(*list.smallListTickets()[0]->row()), 2);
    EXPECT_EQ(list.smallListTickets()[1]->backgroundName(), "ticket_old");
    EXPECT_EQ(list.smallListTickets()[1]->markName(), "ico_x");
    // The first ticket's mark stands out above it, still inside the list's frame.
    EXPECT_GE(list.smallListTickets()[0]->mark()->contentBounds().yMin, list.list()->contentBounds().yMin);

    // The second call checks that destroying a list twice does no harm.
    list.destroy();
    list.destroy();
    // Only the address is compared. A list still listening would score 1030 as a full match for
    // the other ticket and put that one first.
    const auto* before = list.smallListTickets()[0].get();
    draw("1030");
    EXPECT_EQ(list.smallListTickets()[0].get(), before) << "a destroyed list hears no push";
}

// Thousands of tickets make only the slots near the frame; the empty slots
// at the end are reached, and a drawing fills the made slots again.
TEST_F(CalendarRaffleTest, ALongSmallListMakesOnlyTheSlotsNearTheFrame) {
    constexpr std::size_t kTickets = 4000;
    json tickets = json::array();
    for (std::size_t i = 0; i < kTickets; ++i) tickets.push_back({1, 0, 3, 0});
    state(tickets);
    dbc::SmallRaffleList list(host, "b1");
    // Counts afresh at each call. The vector has an entry for every slot, and those not made yet
    // are null, so size() tells the length of the list and made() the real cost.
    const auto made = [&list] {
        return std::count_if(list.smallListTickets().begin(), list.smallListTickets().end(), [](const auto& s) { return s != nullptr; });
    };
    ASSERT_EQ(list.smallListTickets().size(), kTickets + 5);
    ASSERT_TRUE(list.smallListTickets().front());
    // The bound leaves room for a margin around the frame, yet lies far below the 4005 slots of
    // the whole list.
    EXPECT_LT(made(), 60);
    // The slots stand in the scroll view's content.
    auto* view = dynamic_cast<engine::widgets::ScrollView*>(list.smallListTickets().front()->view()->parent()->parent());
    ASSERT_TRUE(view);
    // The content moves up by a negative y: a view 200 high with 1000 of content would end at 200
    // - 1000 = -800. With timeMs 0 it jumps there instead of gliding.
    view->scrollToPosition({.y = view->height() - view->scrollHeight(), .timeMs = 0});
    // The clock has to run a little after the jump before the slots at the new place are looked
    // at.
    engine::runtime().advance(20);
    ASSERT_TRUE(list.smallListTickets().back()) << "the last empty slot is made";
    EXPECT_EQ(list.smallListTickets().back()->backgroundName(), "ticket_slot_main");
    ASSERT_TRUE(list.smallListTickets()[kTickets - 1]);
    EXPECT_EQ(list.smallListTickets()[kTickets - 1]->backgroundName(), "ticket_active");
    // Slots far from the frame are let go again, so scrolling through the list doesn't add up to
    // thousands of objects. Code that holds a slot's index must expect null there.
    EXPECT_FALSE(list.smallListTickets().front());
    EXPECT_LT(made(), 60);
    list.destroy();
}

TEST_F(CalendarRaffleTest, WithoutTicketsTheListHasFiveEmptySlotsAndAFutureOneSells) {
    state(json::array(), 100);
    auto make = dbc::calendarModules().find<dbc::modules::SmallRaffleListMake>("overlays.raffle.SmallRaffleListClass");
    // Checked before the call below, since calling an empty factory would fail with no useful
    // message.
    ASSERT_TRUE(make);
    auto list = make(host, "b1");
    // No tickets and five empty slots: 0 + 5. At time 100 the broadcast is still ahead, which is
    // also why the buy button exists here, unlike in a running one.
    ASSERT_EQ(list->smallListTickets().size(), 5u);
    for (const auto& slot : list->smallListTickets()) EXPECT_EQ(slot->backgroundName(), "ticket_slot_main");
    ASSERT_TRUE(list->buyButton());
}

TEST_F(CalendarRaffleTest, ADateBadgeSwitchesItsBackgroundsAndLowersAFutureOne) {
    state(json::array(), 1500);
    int taps = 0;
    dbc::BroadcastDate past(host->group, 1000, [&] { ++taps; });
    dbc::BroadcastDate ahead(host->group, 5000);
    // With the server time at 1500, the date 1000 has passed and 5000 is ahead. Only the badge
    // ahead has its plain background 2 lower than its active one.
    EXPECT_DOUBLE_EQ(past.bg()->y() - past.bgActive()->y(), 0);
    EXPECT_DOUBLE_EQ(ahead.bg()->y() - ahead.bgActive()->y(), 2);
    EXPECT_EQ(ahead.bgActive()->alpha(), 0);
    // The two backgrounds trade places through their alpha, so that one of them shows at a time.
    ahead.setState(true);
    EXPECT_EQ(ahead.bgActive()->alpha(), 1);
    EXPECT_EQ(ahead.bg()->alpha(), 0);
    ahead.setState(false);
    EXPECT_EQ(ahead.bg()->alpha(), 1);
}

TEST_F(CalendarRaffleTest, WinnersSortByExactPairsAndOnlyHttpsAvatarsLoad) {
    // Against 2,0,3,0 the winner b has three equal places, c has one, and a has none because its
    // symbols are texts. The list is sorted in place, most equal places first, which gives b, c,
    // a.
    json winners = json::array({{{"id", "a"}, {"config", {"2", "0"}}},
                                {{"id", "b"}, {"config", {2, 0, 3}}},
                                {{"id", "c"}, {"config", {2}}}});
    dbc::sortWinners(winners, json::array({2, 0, 3, 0}));
    EXPECT_EQ(winners[0]["id"], "b");
    EXPECT_EQ(winners[1]["id"], "c");
    EXPECT_EQ(winners[2]["id"], "a") << "a text never equals a number";
    struct Case {
        json url;
        std::string address;
    };
    // An address without a scheme gets https, one that already has it stays as it is. Another
    // scheme, or a value that is no text, gives an empty address, which means no avatar is loaded.
    for (const auto& c : std::vector<Case>{{"https://cdn.example/a.png", "https://cdn.example/a.png"},
                                           {"//cdn.example/a.png", "https://cdn.example/a.png"},
                                           {"http://cdn.example/a.png", ""},
                                           {"javascript:alert(1)", ""},
                                           {42, ""}}) {
        EXPECT_EQ(dbc::winnerAvatarAddress({{"avatarData", {{"avatarUrl", c.url}}}}), c.address) << c.url.dump();
    }
}

TEST_F(CalendarRaffleTest, TheWinnerListShowsTheDrawnSymbolsSoFarAndOpensTheVideo) {
    state(json::array(), 2500);
    draw("20");
    auto make = dbc::calendarModules().find<dbc::modules::WinnerListBoxMake>("overlays.raffle.WinnerListBox");
    ASSERT_TRUE(make);
    auto box = make(host, "b1");
    ASSERT_TRUE(box->symbols());
    // The row holds only symbols already drawn, with no placeholders for the two still to come.
    EXPECT_EQ(box->symbols()->row()->numChildren(), 2u);
    EXPECT_EQ(highlighted(*box->symbols()->row()), 2);
    // The state has no winner entry for b1, and the box must cope with that by showing no rows.
    EXPECT_TRUE(box->rows().empty());
    // The tap below goes through the hit test, so the box has to be in the scene and on the screen
    // first.
    engine::stage().sceneLayer()->insert(box->view());
    box->view()->setX(kit::_screenCenterX());
    box->view()->setY(kit::_screenCenterY());
    ASSERT_TRUE(box->videoButton());
    engine::input::tap(*box->videoButton());
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0], R"(videostream {"broadcast":"b1"})");
    box->destroy();
    box->destroy();

    // At 2500 broadcast b2, which starts at 5000, has not begun.
    auto ahead = make(host, "b2");
    EXPECT_FALSE(ahead->videoButton()) << "a broadcast still ahead has no video";
}

// Of 20,000 winners the box makes the rows in sight and asks for their
// avatars only; the list's end shows the last winner.
TEST_F(CalendarRaffleTest, TwentyThousandWinnersMakeOnlyTheRowsInSight) {
    constexpr std::size_t kWinners = 20000;
    dataManager->setServerTime(2500);
    json winners = json::array();
    // Each winner has an address of its own on the local machine, so the number of requests tells
    // how many rows asked for an avatar.
    for (std::size_t i = 0; i < kWinners; ++i)
        winners.push_back({{"avatarData", {{"name", "W" + std::to_string(i)},
                                           {"avatarUrl", "https://127.0.0.1:1/w" + std::to_string(i) + ".png"}}}});
    json s = smallState();
    s["broadcasts"] = json::array({{{"slug", "b1"}, {"start", 1000}, {"end", 2000}, {"prestart", 900},
                                    {"winner", std::move(winners)}}});
    s["raffles"] = json::array();
    calendar->setData(answer(s)["daily-bonus-calendar"]);
    auto make = dbc::calendarModules().find<dbc::modules::WinnerListBoxMake>("overlays.raffle.WinnerListBox");
    ASSERT_TRUE(make);
    auto box = make(host, "b1");
    engine::stage().sceneLayer()->insert(box->view());
    // A reference, not a copy: made() and the checks below see the rows as the box makes and drops
    // them while scrolling.
    const auto& rows = box->rows();
    ASSERT_EQ(rows.size(), kWinners);
    const auto made = [&rows] { return std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r != nullptr; }); };
    EXPECT_TRUE(rows.front());
    EXPECT_LT(made(), 40);
    const auto& list = *box->list();
    box->list()->scrollToPosition({.y = list.height() - list.scrollHeight(), .timeMs = 0});
    engine::runtime().advance(500);
    ASSERT_TRUE(rows.back()) << "the last winner is made";
    // A row out of sight is dropped again, so the entry at the front goes back to null.
    EXPECT_FALSE(rows.front());
    EXPECT_LT(made(), 40);
    // The row before the last must also have been made here, otherwise there is no view to compare
    // with. The order of the rows must match their height in the list.
    EXPECT_GT(rows.back()->view()->y(), rows[kWinners - 2]->view()->y());
    EXPECT_GT(box->avatars()->requested(), 0u);
    EXPECT_LT(box->avatars()->requested(), 20u) << "the rows in the frame where the list stood";
    box->destroy();
}

// Four steps over a broadcast of 1000 s; progress 30 lies in step 2 (the
// device clock follows the virtual one).
class CalendarMiniGameTest : public CalendarRaffleTest {
protected:
    // The progress comes from the device time, not the server time: (1300 - 1000) / (2000 - 1000)
    // is 30 %, and with four steps of 25 % that is step 2. The icons already held are stored under
    // the broadcast's slug.
    void game(const json& steps, const json& collected, std::int64_t deviceTime = 1300) {
        engine::runtime().setDeviceTime(deviceTime);
        json s = smallState();
        s["broadcasts"] = json::array({{{"slug", "b1"}, {"start", 1000}, {"end", 2000}, {"hide_and_seek", steps}}});
        s["hideAndSeek"] = {{"b1", collected}};
        calendar->setData(answer(s)["daily-bonus-calendar"]);
        // A fixed seed makes the game's random choices the same in every run. It is set again for
        // each game, so a second game in one test starts alike.
        engine::runtime().random().seed(3);
    }
    std::unique_ptr<dbc::MiniGame> make() {
        auto made = dbc::calendarModules().find<dbc::modules::MiniGameMake>("overlays.raffle.MiniGame");
        // A missing factory gives a null game instead of a crash, which the tests can then report
        // themselves.
        auto mini = made ? made("b1", 0, 0) : nullptr;
        if (mini) {
            engine::stage().sceneLayer()->insert(mini->view());
            mini->view()->setX(kit::_screenCenterX());
            mini->view()->setY(kit::_screenCenterY());
        }
        return mini;
    }
    // Runs the clock until an image peeks in, at most the step's window.
    bool awaitImage(const dbc::MiniGame& mini, std::int64_t ms = 12000) {
        // The clock moves in steps of half a second and stops at the first image, so the caller
        // knows within 500 ms when it came in. The limit of 12 s is a little more than a 10 s
        // window.
        for (std::int64_t t = 0; t < ms && mini.imageCount() == 0; t += 500) engine::runtime().advance(500);
        return mini.imageCount() > 0;
    }
    // Windows of 1 % (10 s), so an image shows before the progress moves on.
    const json fourSteps = json::array({{1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}});
};

TEST_F(CalendarMiniGameTest, TheReachedStepIsScheduledOnceAndOnlyWhileTooFewIconsAreHeld) {
    game(fourSteps, json::array());
    auto mini = make();
    ASSERT_TRUE(mini);
    engine::runtime().advance(1000);
    EXPECT_EQ(mini->lastScheduledStep(), 2) << "step 1 is never offered at progress 30";
    EXPECT_EQ(mini->headerKey(), "minigame_awesome");
    // Six seconds in all move the progress only from 30 to 30.6 %, still within step 2, so nothing
    // new may be scheduled.
    engine::runtime().advance(5000);
    EXPECT_EQ(mini->lastScheduledStep(), 2);
    mini->destroy();

    // The number of icons held is compared with the step reached: two icons at step 2 are enough,
    // so no image is due. An icon that is held turns transparent, one still missing, like 3, stays
    // visible.
    game(fourSteps, json::array({1, 2}));
    auto holding = make();
    engine::runtime().advance(1000);
    EXPECT_EQ(holding->lastScheduledStep(), 0) << "two icons held cover step 2";
    EXPECT_EQ(holding->icon(1)->alpha(), 0);
    EXPECT_EQ(holding->icon(3)->alpha(), 1);
}

TEST_F(CalendarMiniGameTest, AnUntappedImageRetreatsAfterEightSecondsAndATapReportsIt) {
    game(fourSteps, json::array());
    auto mini = make();
    ASSERT_TRUE(awaitImage(*mini));
    // Eight seconds of waiting plus 600 ms for the image to move out of sight.
    engine::runtime().advance(8000 + 600);
    EXPECT_EQ(mini->imageCount(), 0u);
    // Even with the longest wait before it, the test has run about 41 s here, some 4 % of the
    // broadcast. The progress is still in step 2, so the missing image is not due to a change of
    // step.
    engine::runtime().advance(20000);
    EXPECT_EQ(mini->imageCount(), 0u) << "a step is offered once";
    EXPECT_EQ(mini->lastScheduledStep(), 2);
    mini->destroy();

    game(fourSteps, json::array());
    auto again = make();
    ASSERT_TRUE(awaitImage(*again));
    const std::string path = "daily-bonus-calendar/setHideAndSeek";
    // The count so far also serves as the index of the next request, since the list starts at 0:
    // bodyOf(path, before) reads the new one.
    const auto before = server().requests(path).size();
    // Lets the image finish peeking in, so that the tap meets it at its final place.
    engine::runtime().advance(600);
    ASSERT_TRUE(engine::input::tap(*again->image(0)));
    // The result is left unchecked on purpose: it doesn't matter whether this tap still meets the
    // image, only that no second report goes out.
    engine::input::tap(*again->image(0));
    ASSERT_TRUE(waitForRequests(path, before + 1));
    engine::runtime().advance(600);
    EXPECT_EQ(server().requests(path).size(), before + 1) << "only the first tap reports";
    const auto sent = bodyOf(path, before);
    EXPECT_EQ(sent["broadcast"], "b1");
    // The icon reported is the number of the step reached, which is 2 at a progress of 30 %.
    EXPECT_EQ(sent["iconIndex"], 2);
    EXPECT_GT(again->badge()->alpha(), 0.9);
    engine::runtime().advance(4000);
    EXPECT_EQ(again->badge()->alpha(), 0) << "shown for 4 s";
    EXPECT_EQ(again->imageCount(), 0u);
}

TEST_F(CalendarMiniGameTest, NoStepsOrAStepEndingBeforeItStartsNeverShowsAnImage) {
    for (const json& steps : {json::array(), json::array({{1, 30, 10}})}) {
        game(steps, json::array(), 1500);
        auto mini = make();
        // 300000 ms are 300 s, so from 1500 the progress runs from 50 to 80 % without an image.
        engine::runtime().advance(300000);
        EXPECT_EQ(mini->imageCount(), 0u) << steps.dump();
    }
    // At 1900 the progress is 90 %, in step 4, and four icons are held: the game is complete,
    // shows its congratulation and schedules nothing.
    game(fourSteps, json::array({1, 2, 3, 4}), 1900);
    auto done = make();
    engine::runtime().advance(1000);
    EXPECT_EQ(done->headerKey(), "minigame_congrats");
    EXPECT_EQ(done->lastScheduledStep(), 0);
}

}  // namespace
