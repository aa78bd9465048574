// The winter's pages on the calendar frame: its cookie factory's elf and
// box rules and its joker exchange's booster countdown.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/display/Paint.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SlidingTiles.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/cookieFactory/CookieFactoryClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/jokerToElixir/JokerToElixirOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/BuyTicketOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/WinterViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/overlays/WinterCookieFactory.h"
#include "tests/src/dbc/CalendarPagesTest.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

using namespace dbctest;
using dbc::Operation;

// The flag picks work or sleep, and the level is padded to two digits and held at 33. So 7 gives
// "work-07", while 34 working and 40 sleeping both end in 33.
TEST(WinterPageRules, TheElfWorksOrSleepsByItsLevelAndTheBoxWearsItsFill) {
    const std::vector<std::tuple<bool, std::int64_t, std::string>> elves = {
        {true, 7, "work-07"},    {true, 9, "work-09"},   {true, 33, "work-33"},
        {true, 34, "work-33"},   {false, 40, "sleep-33"}, {false, 1, "sleep-01"}};
    for (const auto& [canReceive, level, name] : elves) EXPECT_EQ(dbc::winterElfAnimation(canReceive, level), name);
    // The fill skin goes by the number of cookies, not by the share of the box: 0 is state1, 1 to
    // 29 is state2, and 30 or more is state3. The flag changes only the prefix.
    const std::vector<std::tuple<bool, std::int64_t, std::string>> boxes = {
        {false, 0, "normal_box_state1"}, {false, 1, "normal_box_state2"}, {false, 29, "normal_box_state2"},
        {false, 30, "normal_box_state3"}, {true, 0, "plus_box_state1"},  {true, 29, "plus_box_state2"},
        {true, 300, "plus_box_state3"}};
    for (const auto& [plus, amount, skin] : boxes) EXPECT_EQ(dbc::winterBoxSkin(plus, amount), skin) << amount;
    // The booster's countdown on its button.
    EXPECT_EQ(dbc::boosterTimeParts(65), (std::pair<long long, std::string>{1, "05"}));
    // Minutes come back as a plain number and the leftover seconds as two-digit text, so 65 splits
    // into 1 and "05", and 600 leaves "00" rather than "0".
    EXPECT_EQ(dbc::boosterTimeParts(600), (std::pair<long long, std::string>{10, "00"}));
}

TEST_F(CalendarPagesTest, TheWinterTicketCostStandsOnItsCounterPlate) {
    const auto res = dataDir() / "resources";
    std::filesystem::create_directories(res / "assets/res/dbcspring");
    auto png = engine::encodePng(*engine::Picture::create(40, 20));
    ASSERT_TRUE(png);
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // picture is complete before the resource directory is switched. Binary mode keeps line-ending
    // translation from corrupting the PNG bytes.
    std::ofstream(res / "assets/res/dbcspring/count_bg.png", std::ios::binary) << *png;
    engine::files().setResourceDir(res);
    dbc::registerXmas19Modules();
    open("calendar");
    // The page is looked up by the winter theme's path and the module's name, so the winter
    // modules have to be registered first.
    const auto make = dbc::calendarModules().find<dbc::modules::SubViewMake>(
        dbc::xmas19Edition().theme.requirePath, "overlays.raffle.theme.buyticket.BuyTicketOverlayClass");
    ASSERT_TRUE(make);
    auto page = std::dynamic_pointer_cast<dbc::BuyTicketOverlay>(make(overlay, json{{"broadcast", "b1"}}));
    ASSERT_TRUE(page && page->costPlate());
    const auto* plate = dynamic_cast<const engine::Image*>(page->costPlate().get());
    ASSERT_TRUE(plate);
    EXPECT_NE(plate->file().find("count_bg"), std::string::npos) << plate->file();
    page->destroy();
    // The same broadcast goes through the frame's own maker, bypassing the module lookup, to show
    // that the plate belongs to the winter page alone.
    auto frame =
        std::dynamic_pointer_cast<dbc::BuyTicketOverlay>(dbc::makeBuyTicketOverlay(overlay, json{{"broadcast", "b1"}}));
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->costPlate()) << "the frame's cost stands bare";
    frame->destroy();
}

TEST_F(CalendarPagesTest, TheWinterDateBadgeHasOneLookPastOrAhead) {
    dbc::registerXmas19Modules();
    const auto make = dbc::calendarModules().find<dbc::modules::BroadcastDateMake>(
        dbc::xmas19Edition().theme.requirePath, "overlays.raffle.BroadcastDate");
    ASSERT_TRUE(make);
    auto group = TweenGroup::create();
    const auto now = dataManager->getServerTime();
    // One day of 86400 seconds either side of the server's clock. The failure message prints the
    // offset, so its sign tells which badge was wrong.
    for (const auto time : {now - 86400, now + 86400}) {
        const auto winter = make(group, time, {});
        EXPECT_DOUBLE_EQ(winter->bg()->y(), winter->bg()->height() / 2) << time - now;
    }
    const auto frame = dbc::makeBroadcastDate(group, now + 86400);
    EXPECT_DOUBLE_EQ(frame->bg()->y(), frame->bg()->height() / 2 + 2) << "the frame's badge ahead sits lower";
}

// Counting stops at the first position that differs. Against 3, 1, 2, 0 the ticket 3, 0, 2, 0
// scores 1 although its last two numbers also match, and 1, 3, 2, 0 scores 0.
TEST(WinterPageRules, TicketsScoreTheirLeadingRunAgainstTheDraw) {
    const std::vector<int> drawn = {3, 1, 2, 0};
    const std::vector<std::pair<std::vector<int>, int>> tickets = {
        {{3, 1, 2, 5}, 3}, {{3, 0, 2, 0}, 1}, {{1, 3, 2, 0}, 0}};
    for (const auto& [ticket, matches] : tickets) {
        EXPECT_EQ(dbc::getNumMatches(drawn, ticket), matches) << ::testing::PrintToString(ticket);
    }
}

class WinterFactoryTest : public CalendarPagesTest {
protected:
    // 0.01 cookies a second from 1000 into a box of `capacity`.
    void installFactory(int capacity, bool plus = false) {
        state = smallState("spring", 10);
        // 36 an hour and 0.01 a second are the same rate, so change them together. One cookie
        // takes 100 seconds, and a box of 50 is full 5000 seconds after the base time.
        state["secondary"] = {{"amountPerHour", 36},
                              {"amountPerSecond", 0.01},
                              {"collectionBaseAt", 1000},
                              {"slots", {{"count", capacity}, {"countNextLevel", capacity + 10}, {"couldUpgrade", true},
                                         {"isMaxed", false}, {"upgradeCost", 20}}}};
        state["plus"] = {{"bought", plus}};
        install(state);
    }
    // The calendar is opened first because the factory is built on its overlay. The result is null
    // if the cast fails, so callers assert it before use.
    std::shared_ptr<dbc::CookieFactoryOverlay> openWinterFactory() {
        open("calendar");
        return std::dynamic_pointer_cast<dbc::CookieFactoryOverlay>(
            dbc::makeCookieFactoryWith(overlay, json::object(), dbc::winterCookieFactoryLook()));
    }
    // Kept after installing so that a test can copy it and alter single fields for a later server
    // answer.
    json state;
};

TEST_F(WinterFactoryTest, TheElfBakesByLevelTheBoxChangesSkinAndAddsOnceAChange) {
    // The clock starts exactly at collectionBaseAt, so nothing has been baked yet.
    dataManager->setServerTime(1000);
    installFactory(50);
    auto factory = openWinterFactory();
    ASSERT_TRUE(factory);
    ASSERT_TRUE(factory->levelText());
    EXPECT_EQ(factory->levelText()->text(), std::to_string(calendar->getElfLevel()));
    // The expected name is worked out from the calendar's own level, so the test doesn't depend on
    // which level the small state holds.
    EXPECT_EQ(factory->robotAnimationName(), dbc::winterElfAnimation(true, calendar->getElfLevel()));
    EXPECT_EQ(factory->factoryAnimationName(), "idle");
    EXPECT_EQ(factory->factorySkin(), "normal_box_state1");
    engine::runtime().advance(400);
    EXPECT_DOUBLE_EQ(factory->barStrip()->x(), -65) << "empty";

    // 99 seconds make 0.99 of a cookie, which still counts as none; the second run by the advance
    // completes the first one.
    dataManager->setServerTime(1099);
    engine::runtime().advance(1000);  // one cookie baked
    EXPECT_EQ(factory->fillText()->text(), "1/50");
    EXPECT_EQ(factory->factoryAnimationName(), "addcookie");
    EXPECT_FALSE(factory->factoryAnimationLoops());
    EXPECT_EQ(factory->factorySkin(), "normal_box_state2");

    // 3000 seconds at 0.01 make 30 cookies, which reaches the last skin though the box of 50 isn't
    // full.
    dataManager->setServerTime(4000);
    engine::runtime().advance(1000);
    EXPECT_EQ(factory->fillText()->text(), "30/50");
    EXPECT_EQ(factory->factorySkin(), "normal_box_state3");

    json collected = state;
    // The answer moves the base time up to the present, so the count restarts near zero. The few
    // seconds that follow bake well under one cookie, which keeps the box on its empty skin.
    collected["secondary"]["collectionBaseAt"] = 4000;
    server().setReply(dbc::pathOf(Operation::CollectSecondaries), answer(collected));
    factory->tapCollect();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !factory->collecting(); }, 8000));
    EXPECT_EQ(factory->factoryAnimationName(), "collect");
    engine::runtime().advance(1000);
    EXPECT_EQ(factory->factoryAnimationName(), "collect") << "the drop in the count adds no cookie";
    EXPECT_EQ(factory->factorySkin(), "normal_box_state1");
}

TEST_F(WinterFactoryTest, AFullBoxPutsTheElfToSleepAndPlusChangesTheBox) {
    // 1000 seconds would bake 10 cookies, but the box holds 5. The count stops there, so the elf
    // sleeps and no time is left, while 5 cookies still fall in the state2 range.
    dataManager->setServerTime(2000);
    installFactory(5, true);
    auto factory = openWinterFactory();
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->robotAnimationName(), dbc::winterElfAnimation(false, calendar->getElfLevel()));
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // whatever the level is.
    EXPECT_EQ(factory->robotAnimationName().rfind("sleep-", 0), 0u);
    EXPECT_EQ(factory->timeText()->text(), "00:00");
    EXPECT_EQ(factory->factorySkin(), "plus_box_state2");
    ASSERT_TRUE(factory->barTiles());
    auto strip = std::dynamic_pointer_cast<engine::Group>(factory->barStrip());
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->numChildren(), 5u) << "five sliding tiles";
    engine::runtime().advance(400);
    EXPECT_DOUBLE_EQ(factory->barStrip()->x(), 0) << "full: 65 right of empty";
}

}  // namespace
