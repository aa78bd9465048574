/*
 * Checks how the vault manager judges raffles against the server time: which one is current, its
 * day type, the teasers and texts made from it, and what happens when a live show starts and ends.
 * Two clocks are at work and move separately in the tests: setServerTime decides where a raffle
 * stands, and engine::runtime().advance lets the recurring check run. A test therefore loads
 * raffles, sets the server time and, where the check matters, advances the runtime by 30000 ms
 * before it looks at banners, reloads or the overlay.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/bank-vault/vaultOverlayLink.h"
#include "tests/src/bankvault/BankVaultTest.h"

namespace bankvaulttest {
namespace {

// Offers two raffles with a gap between them, so a time can lie before, in, between or after them.
class BankVaultRafflesTest : public BankVaultTest {
protected:
    // Raffles A (100 to 200) and B (300 to 400) as offsets from kNow.
    bool loadAB() { return loadRecord({{"raffles", {raffle("A", kNow + 100, kNow + 200), raffle("B", kNow + 300, kNow + 400)}}}); }
    // Offsets count from kNow and not from the time set last, so the cases can run in any order.
    static void at(std::int64_t offset) { dataManager->setServerTime(kNow + offset); }
};

// The current raffle is the first whose end is still ahead. At 200, A's end is reached and B takes
// over, and at 500 both are past, so the last one stays.
TEST_F(BankVaultRafflesTest, TheActualRaffleIsTheNextToEndThenTheLast) {
    EXPECT_TRUE(bankVaultManager->getActualRaffleId().is_null()) << "no raffles";
    EXPECT_FALSE(bankVaultManager->getLiveRafffleURL());
    EXPECT_EQ(bankVaultManager->getTodayRaffleTimeString(), "");
    ASSERT_TRUE(loadAB());
    struct Case {
        std::int64_t at;
        const char* id;
    } cases[] = {{150, "A"}, {200, "B"}, {250, "B"}, {500, "B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        at(c.at);
        EXPECT_EQ(bankVaultManager->getActualRaffleId(), c.id);
    }
    // The quotes in the address come from the id being put in as dumped json, where text keeps its
    // quotes.
    EXPECT_EQ(bankVaultManager->getLiveRafffleURL(), R"(https://live.example/"B")");
    EXPECT_EQ(bankVaultManager->getArchiveVideoURL("A"), R"(https://video.example/"A")");
    // An id that is not in the record gives no address at all.
    EXPECT_FALSE(bankVaultManager->getArchiveVideoURL("C"));
}

// The day type depends on time and version: before its start A is 3 with prizes and 4 with chips,
// while it runs 5 and 4, and after its end 1 and 2.
TEST_F(BankVaultRafflesTest, DayTypesInBothVersionsAndThePseudoEvents) {
    ASSERT_TRUE(loadAB());
    struct Case {
        std::int64_t at;
        bool prizes;
        int typeA;
        bool now;
        const char* teaserTheme;  // "" for no pseudo event
    } cases[] = {
        {50, true, 3, false, "bankvault-wiesnzauber-raffle-today-prizes"},
        {50, false, 4, false, "bankvault-wiesnzauber-raffle-today-chips"},
        {150, true, 5, true, "bankvault-wiesnzauber-raffle-now"},
        // A's end itself still runs, but the actual raffle is B, later today.
        {200, true, 5, false, "bankvault-wiesnzauber-raffle-today-prizes"},
        {150, false, 4, false, ""},
        {250, true, 1, false, "bankvault-wiesnzauber-raffle-today-prizes"},
        {250, false, 2, false, "bankvault-wiesnzauber-raffle-today-chips"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at) + (c.prizes ? " prizes" : " chips"));
        at(c.at);
        // Passes the version of the case to the manager, and the raffles loaded above stay in use.
        bankVaultManager->init({{"prizeVersion", c.prizes}});
        EXPECT_EQ(bankVaultManager->getDayType("A"), c.typeA);
        EXPECT_EQ(bankVaultManager->isRaffleNow(), c.now);
        const json events = bankVaultManager->getEventConfig();
        if (std::string(c.teaserTheme).empty()) {
            EXPECT_TRUE(events.empty());
            // Stops here because events[0] of an empty array must not be read. A raffle running in
            // the chips version is the one case without an event.
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        const json& teaser = events[0]["mobileTeasers"]["gamelistteaser"];
        // The event announces either a raffle running now or one later today, so one flag settles
        // both the slug and the source.
        const bool today = !c.now;
        EXPECT_EQ(events[0]["slug"], today ? "bankvault-raffle-today" : "bankvault-raffle-now");
        EXPECT_EQ(teaser["slug"], events[0]["slug"]);
        EXPECT_EQ(events[0]["order"], 999);
        // The end is counted from the current server time, so it moves along and stays far ahead.
        EXPECT_EQ(events[0]["end"], kNow + c.at + 999999999);
        EXPECT_EQ(teaser["theme"], c.teaserTheme);
        EXPECT_EQ(teaser["multilanguage"], true);
        EXPECT_EQ(teaser["action"], "vaultOverlayRaffle");
        EXPECT_EQ(teaser["param"], "");
        EXPECT_EQ(teaser.contains("source"), today);
        if (today) { EXPECT_EQ(teaser["source"], "bank-vault"); }
    }
}

// Whether a raffle is later today goes by its real start, while the clock text adds the
// servertimediff of 3600 seconds. A start at 23:30 therefore still counts as today although it
// shows as 00:30.
TEST_F(BankVaultRafflesTest, LaterTodayFollowsTheDeviceCalendarDay) {
    // Fixes the zone, since the same instant can fall on different calendar days elsewhere.
    engine::setTimeZone("Europe/Berlin");
    // 2023-11-14 23:00 in Berlin (22:00 UTC).
    const std::int64_t evening = 1699999200;
    dataManager->setServerTime(evening);
    struct Case {
        std::int64_t start;
        bool laterToday;
        const char* clock;
    } cases[] = {
        {evening + 1800, true, "00:30"},    // 23:30, shown an hour later
        {evening + 5400, false, "01:30"},   // 00:30 tomorrow
        {evening - 60, false, "23:59"},     // already started
    };
    // The start's own record load answers first, so each case below waits for its own.
    const auto started = answersOf(kData);
    bankVaultManager->init({{"servertimediff", 3600}});
    ASSERT_TRUE(waitForAnswersOf(kData, started + 1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        ASSERT_TRUE(loadRecord({{"raffles", {raffle(1, c.start, c.start + 600)}}}));
        EXPECT_EQ(bankVaultManager->isRaffleLaterToday(), c.laterToday);
        EXPECT_EQ(bankVaultManager->getTodayRaffleTimeString(), c.clock);
    }
    // The record now holds just the last case's raffle, which started at 22:59 in Berlin on 14
    // November and shows as 23:59, still the same day.
    const auto days = bankVaultManager->getRaffleDays();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].day, "14");
    EXPECT_EQ(days[0].month, "Nov");
    EXPECT_EQ(*days[0].id, 1);
    // The month's short name is the player's language's: a German December.
    ASSERT_TRUE(loadRecord({{"raffles", {raffle(2, 1702900000, 1702900600)}}}));
    EXPECT_EQ(bankVaultManager->getRaffleDays().at(0).month, "Dez");
}

// The hours are rounded first and split afterwards: 47 h 40 min becomes 48 hours and so "2/0".
// Twenty minutes round to 0, and an end in the past or no end gives "0/0".
TEST_F(BankVaultRafflesTest, TheEndTimeRoundsToWholeHoursBeforeSplittingDays) {
    localizationManager->setMapping({{"bankvaultwiesnzauber", {{"endtime", "{days}/{hours}"}}}});
    struct Case {
        json endsin;
        const char* text;
    } cases[] = {
        {kNow + 36 * 3600, "1/12"},
        {kNow + 47 * 3600 + 40 * 60, "2/0"},
        {kNow + 20 * 60, "0/0"},
        {kNow - 10, "0/0"},
        {nullptr, "0/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The null case leaves endsin out of the settings instead of sending it as null.
        bankVaultManager->init(c.endsin.is_null() ? json::object() : json{{"endsin", c.endsin}});
        EXPECT_EQ(bankVaultManager->getEventEndDateString(), c.text);
    }
}

// Lets the test choose which view seems to be open and records the raffle ids the manager asks it
// to show.
struct TestOverlay : VaultOverlayLink {
    bool raffleView = true;
    std::vector<json> shown;
    bool showsRaffleView() const override { return raffleView; }
    void showRaffleView(const json& raffleId) override { shown.push_back(raffleId); }
    void raffleAttention() override {}
    void showMainView() override {}
    void showPlusView() override {}
};

// Follows two prize shows from start to end, the first ending with the raffle view open, the
// second with another view open.
TEST_F(BankVaultRafflesTest, TheLiveShowIsAnnouncedOnceAndItsEndRebuildsTheRaffleView) {
    std::vector<notificationDataVO> banners;
    bannerQueueLink->forced = [&banners](notificationDataVO record, bool lock) {
        EXPECT_TRUE(lock);
        banners.push_back(std::move(record));
    };
    // The show began 10 seconds ago and lasts long enough that advancing the runtime does not end
    // it.
    const json live = {{"raffles", {raffle(7, kNow - 10, kNow + 100000)}}};
    reply(kData, answer(live));
    reply(kProgress, answer(json::object()));
    bankVaultManager->init({{"prizeVersion", true}});
    ASSERT_TRUE(waitForAnswersOf(kData, 1));
    // Loading the record alone announces nothing. The banner comes from the check, after the
    // runtime has moved 30 seconds.
    EXPECT_TRUE(banners.empty());
    engine::runtime().advance(30000);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].p_notificationPath, BankVaultManager::kLiveShowBanner);
    EXPECT_EQ(banners[0].p_notificationData->value("theme", ""),
              "events/bankvault-wiesnzauber-raffle-now/livestreaminfo/teaser");
    EXPECT_TRUE(banners[0].p_callback);
    engine::runtime().advance(60000);
    EXPECT_EQ(banners.size(), 1u) << "one banner per live show";

    auto overlay = std::make_shared<TestOverlay>();
    bankVaultManager->setVaultOverlay(overlay);
    // Jumps past the end at kNow + 100000, so the next check finds that the show has stopped
    // running.
    dataManager->setServerTime(kNow + 200000);  // the show has ended
    engine::runtime().advance(30000);
    ASSERT_TRUE(waitForAnswersOf(kData, 2)) << "the record is reloaded";
    EXPECT_EQ(overlay->shown, std::vector<json>{7});
    engine::runtime().advance(30000);
    // The end is handled once, and a further check does not rebuild the view again.
    EXPECT_EQ(overlay->shown.size(), 1u);

    // A new show announces itself; its end with the main view open only notes the type.
    reply(kData, answer({{"raffles", {raffle(8, kNow + 200000, kNow + 300000)}}}));
    // Show 8 starts exactly at the server time set above, so it is running at the next check and
    // gets its own banner.
    ASSERT_TRUE(loadRecord({{"raffles", {raffle(8, kNow + 200000, kNow + 300000)}}}));
    engine::runtime().advance(30000);
    EXPECT_EQ(banners.size(), 2u);
    overlay->raffleView = false;
    dataManager->setServerTime(kNow + 400000);
    // Taken after loadRecord, so that its load is not mistaken for a reload caused by the show's
    // end.
    const auto loads = requestsOf(kData);
    engine::runtime().advance(30000);
    EXPECT_EQ(requestsOf(kData), loads);
    EXPECT_EQ(overlay->shown.size(), 1u);
}

// Runs the check once with no raffles at all, then with a running one in the chips version.
// Neither may produce a banner.
TEST_F(BankVaultRafflesTest, WithoutRafflesTheCheckSkipsAndAChipsShowIsNotAnnounced) {
    std::vector<notificationDataVO> banners;
    bannerQueueLink->forced = [&banners](notificationDataVO record, bool) { banners.push_back(std::move(record)); };
    reply(kData, answer(json::object()));
    reply(kProgress, answer(json::object()));
    bankVaultManager->init({{"prizeVersion", false}});
    ASSERT_TRUE(waitForAnswersOf(kData, 1));
    engine::runtime().advance(30000);
    // This show is live just like the announced one in the test before. The difference is
    // prizeVersion, which is false here.
    ASSERT_TRUE(loadRecord({{"raffles", {raffle(1, kNow - 10, kNow + 100000)}}}));
    engine::runtime().advance(60000);
    EXPECT_TRUE(banners.empty());
}

}  // namespace
}  // namespace bankvaulttest
