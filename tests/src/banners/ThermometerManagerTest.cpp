/*
 * Checks the thermometer manager's load cycle against scripted server replies: a good load stores
 * the record, arms one reload 60 seconds later and may start a banner for a temperature not
 * notified yet. SetUp installs the pack and announces the event, without which no banner starts.
 * Tests queue their replies before they load, and the order of the bodies is the order of the
 * answers. Banners are counted from the trace and requests from the server, so the tests wait for
 * a request or an answer before they move the clock on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/thermometerEventManager.h"
#include "tests/src/banners/CustomBannerFixture.h"

using nlohmann::json;

namespace customBannerTest {
namespace {

// Builds a full server reply. The default list knows degree 20, a lottery, and degree 21, a
// payment; other temperatures such as 22 or 25 have no entry of their own.
json record(double temperature, json temperatures = nullptr) {
    // Null stands for "not given", so a test can pass its own list or object instead.
    if (temperatures.is_null())
        temperatures = json::array({{{"temperature", 20}, {"type", "lottery"}, {"value", 5000},
                                     {"lotteryAll", {{{"temperature", 20}, {"count", 3}, {"value", 5000}}}}},
                                    {{"temperature", 21}, {"type", "payment"}, {"value", 10},
                                     {"activeItems", {{"lotteryActive", false}, {"payment", {{"type", "payment"}, {"value", 10}}}}}}});
    return {{"status", 200}, {"thermometer", {{"current", {{"temperature", temperature}, {"city", "Berlin"}, {"zip", "10115"}, {"minBet", 500}}},
                             {"user", {{"hasZipChanged", false}}},
                             {"nextLotteryDate", 86400},
                             {"temperatures", std::move(temperatures)}}}};
}

class ThermometerManagerTest : public CustomBannerTest {
protected:
    void SetUp() override {
        CustomBannerTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running without the pack.
        ASSERT_TRUE(installPacks({ThermometerEventManager::kPack}));
        withEvent(true);
    }
    // Turning the event off sends an empty list, which takes the event's teasers away too.
    static void withEvent(bool on) {
        eventManager->refreshFromServer(
            on ? json::parse(R"([{"slug": "thermometer", "event_type": "thermometer",
                    "mobileTeasers": {"smallsuperteaser": {"slug": "thermometer"}, "helpteaser": {"slug": "thermometer-help"}}}])")
               : json::array(),
            true);
    }
    // Scripts the answers in order and repeats the last one from then on. A number becomes a
    // failed request: replies({record(21), 500}) gives one good record, then HTTP 500 with status
    // 500 in its body.
    static void replies(std::vector<json> bodies) {
        json steps = json::array();
        for (auto& b : bodies) steps.push_back(b.is_number() ? json{{"http", b}, {"body", {{"status", b}}}} : json{{"body", b}});
        server().setReply("thermometer/get", {{"@replies", steps}, {"@after", "last"}});
    }
    // Counts requests that reached the server, whether or not they have been answered.
    static std::size_t loads() { return server().requests("/thermometer/get").size(); }
    // Runs until the load's answer is handled.
    static void load(bool notify = true) {
        // The flag is shared with both callbacks, so it outlives this function if the wait gives
        // up first. Success and failure set it alike; load() does not tell which it was.
        auto done = std::make_shared<bool>(false);
        thermometerEventManager->loadEventData([done] { *done = true; }, [done] { *done = true; }, notify);
        ASSERT_TRUE(runUntil([done] { return *done; }));
    }
    // Runs until the n-th load's answer armed its reload (or, failed, did not).
    static void answered(std::size_t n) {
        // A request on the server is not yet a handled answer, hence the second wait. Its result
        // is dropped because a failed load arms no reload.
        ASSERT_TRUE(runUntil([n] { return loads() >= n; }));
        runUntil([] { return thermometerEventManager->hasPendingReload(); });
    }
    // Counts the starts of banners of whatever kind, so a test that shows another banner first has
    // to include it in its numbers.
    static int starts() {
        int n = 0;
        // The comparison adds 1 when a trace line holds both texts and 0 otherwise.
        for (const auto& text : gTrace) n += text.find("\"kind\":\"banner\"") != std::string::npos &&
                                             text.find("\"action\":\"start\"") != std::string::npos;
        return n;
    }
};

TEST_F(ThermometerManagerTest, ABannerForEachNewTemperatureOnlyWithTheEventsTeaser) {
    replies({record(21), record(21), record(22)});
    load();
    ASSERT_TRUE(started("thermometerEvent")) << "the first load after start";
    // Temperature, bet and city come from the current record; type and activeItem come from the
    // entry for degree 21, the payment of 10.
    EXPECT_EQ(*view("thermometerEvent")->banner()->record.p_notificationData,
              json({{"temp", 21}, {"bet", 500}, {"activeItem", 10}, {"type", "payment"}, {"city", "Berlin"}}));
    // Six seconds let the first banner run out, so that only the unchanged temperature can explain
    // the missing second one.
    engine::runtime().advance(6000);
    load();
    EXPECT_EQ(starts(), 1) << "the same temperature";
    load();
    EXPECT_TRUE(started("thermometerEvent"));
    EXPECT_EQ(starts(), 2) << "a changed one";

    withEvent(false);
    // 23 has not been notified, so with the event in place this load would have started a banner.
    replies({record(23)});
    load();
    engine::runtime().advance(6000);
    EXPECT_EQ(starts(), 2) << "no event thermometer: no teaser, no banner";
    EXPECT_FALSE(thermometerEventManager->isReady());
}

TEST_F(ThermometerManagerTest, AChangeUnderItsOwnBannerCountsAsNotifiedAndReplacesAnother) {
    // This banner is start number 1, which makes the thermometer's own first banner number 2.
    show("riskyBarRiskFail", json::object());
    ASSERT_TRUE(started("riskyBarRiskFail"));
    replies({record(21), record(22), record(22)});
    load();
    ASSERT_TRUE(started("thermometerEvent")) << "over another, unlocked banner";
    // The second answer brings 22 while the banner for 21 is still up: nothing starts, yet 22 is
    // remembered.
    load();
    EXPECT_EQ(starts(), 2) << "not over its own banner";
    // Once the banner is gone nothing blocks a new one, so the third answer, 22 again, tests the
    // remembered value alone.
    engine::runtime().advance(6000);
    load();
    EXPECT_EQ(starts(), 2) << "22 was counted as notified";
}

TEST_F(ThermometerManagerTest, OneReloadChainEvery60SecondsWhileLoadsSucceed) {
    replies({record(21)});
    int answers = 0;
    // Two loads run at once and both callbacks are answered, but the two answers must leave a
    // single reload behind.
    thermometerEventManager->loadEventData([&] { ++answers; }, {}, false);
    thermometerEventManager->loadEventData([&] { ++answers; }, {}, false);  // overlapping
    ASSERT_TRUE(runUntil([&] { return answers == 2; }));
    ASSERT_TRUE(thermometerEventManager->hasPendingReload());
    // One second short of the reload, only the two explicit loads have been made.
    engine::runtime().advance(ThermometerEventManager::kReloadMs - 1000);
    EXPECT_EQ(loads(), 2u);
    // A push while the reload is pending; the time is taken where its reply is handled.
    double pushAnswered = -1;
    thermometerEventManager->loadEventData([&] { pushAnswered = engine::runtime().getTimer(); }, {}, false);
    ASSERT_TRUE(runUntil([&] { return pushAnswered >= 0; }));
    // The old reload was due about a second after the push. Had it survived, 59.9 seconds later
    // the count would be 4 and not 3.
    engine::runtime().advance(ThermometerEventManager::kReloadMs - 100);
    EXPECT_EQ(loads(), 3u) << "the pending reload was dropped";
    engine::runtime().advance(100);
    answered(4);
    // The interval counts from the handled reply, not from the request; 1 ms is left for rounding.
    EXPECT_GE(engine::runtime().getTimer() - pushAnswered, ThermometerEventManager::kReloadMs - 1) << "60 s after the push's reply";
    EXPECT_EQ(loads(), 4u) << "one chain";

    // The reload armed by the fourth answer collects this failure as load number 5.
    replies({500});
    engine::runtime().advance(ThermometerEventManager::kReloadMs);
    ASSERT_TRUE(runUntil([] { return loads() == 5; }));
    runUntil([] { return !thermometerEventManager->hasPendingReload(); });
    // Two whole intervals pass, so a chain that still ran would have loaded again.
    engine::runtime().advance(ThermometerEventManager::kReloadMs * 2);
    EXPECT_EQ(loads(), 5u) << "a failed load stops the chain";
    EXPECT_EQ(thermometerEventManager->getCity(), "Berlin") << "the record stays";
}

TEST_F(ThermometerManagerTest, LookupsReadTheRecordInEitherForm) {
    // Before the first load the lookups give null or 0 instead of failing.
    EXPECT_TRUE(thermometerEventManager->getData().is_null());
    EXPECT_EQ(thermometerEventManager->getLotCount(20), 0);

    const json list = record(21)["thermometer"]["temperatures"];
    // The server may send the degrees as a list or as an object with arbitrary keys. The entry "a"
    // is a bare number and has to be skipped.
    json object = {{"a", 7}, {"b", list[0]}, {"c", list[1]}};
    for (const json& temperatures : {list, object}) {
        replies({record(21, temperatures)});
        // No notification, since only the stored record matters here.
        load(false);
        const auto& m = *thermometerEventManager;
        EXPECT_EQ(m.getMinBet(), 500);
        EXPECT_EQ(m.getCurrentTemperature(), 21);
        EXPECT_EQ(m.hasChangedPosition(), false);
        EXPECT_EQ(m.getNextLotteryDate(), 86400);
        // Only degree 20 has the type lottery.
        EXPECT_EQ(m.getLotteries().size(), 1u);
        EXPECT_EQ(m.getActiveDegree()["temperature"], 21);
        EXPECT_EQ(m.getActiveItems()["payment"]["value"], 10);
        EXPECT_TRUE(m.getActiveLottery().is_null()) << "lotteryActive false";
        EXPECT_EQ(m.getLotCount(20), 3);
        EXPECT_EQ(m.getLotCount(21), 0) << "a degree without a lottery";
    }
    // A lottery icon is named by its value alone; other types put their name before the value. The
    // second argument chooses between the on and off picture and defaults to on.
    EXPECT_EQ(ThermometerEventManager::iconImage({{"type", "lottery"}, {"value", 5000}}),
              "thermometerevent/icons/ico_5000_on");
    EXPECT_EQ(ThermometerEventManager::iconImage({{"type", "xpbooster"}, {"value", 2}}, false),
              "thermometerevent/icons/ico_xpbooster_2_off");
}

TEST_F(ThermometerManagerTest, LocationPostcodeAndWinnersWithoutAPersonalValueInLogOrTrace) {
    // The first answer fills the record; the second makes the reload after saving fail.
    replies({record(21), 500});
    load(false);
    std::vector<std::string> got;
    server().setReply("thermometer/saveAddress", {{"status", 200}});  // any reply counts as saved
    // These words occur nowhere else in the test data, so finding one in a log line below means
    // the input was written there.
    thermometerEventManager->setLocation({{"state", "Quellland"}, {"iso", "QX"}, {"city", "Xanterhausen"}, {"zip", "98765"}},
                                         [&](bool ok) { got.push_back(ok ? "saved" : "failed"); });
    ASSERT_TRUE(runUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got.back(), "saved") << "saved, though the reload failed";
    EXPECT_EQ(thermometerEventManager->getCity(), "Berlin") << "the old record kept";
    // This time the saving itself fails, and that is what the callback reports.
    server().setReply("thermometer/saveAddress", {{"@replies", {{{"http", 500}, {"body", {{"status", 500}}}}}}});
    thermometerEventManager->setLocation({{"zip", "98765"}}, [&](bool ok) { got.push_back(ok ? "saved" : "failed"); });
    ASSERT_TRUE(runUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got.back(), "failed");

    server().setReply("thermometer/federalStateList", {{"status", 200}, {"federals", {{{"city", "Xanterhausen"}, {"zip", "98765"}}}}});
    json cities;
    // The callback receives the whole reply, so the test reads federals from it.
    thermometerEventManager->getCities("98765", [&](const json& reply) { cities = reply; });
    ASSERT_TRUE(runUntil([&] { return !cities.is_null(); }));
    EXPECT_EQ(cities["federals"].size(), 1u);

    server().setReply("thermometer/getLotteryWinnersByDate",
                      {{"status", 200}, {"thermometer", {{"timestamps", {100, 200, 300}}, {"winner", {{{"userName", "Ann"}}}}}}});
    json winners;
    // Here the callback gets only the winner list, while the timestamps are kept for
    // getWinnerDays().
    thermometerEventManager->loadWinner(300, [&](const json& w) { winners = w; });
    ASSERT_TRUE(runUntil([&] { return !winners.is_null(); }));
    EXPECT_EQ(winners[0]["userName"], "Ann");
    EXPECT_EQ(thermometerEventManager->getWinnerDays(), json({100, 200, 300}));

    // Runs last, so it covers the log and trace of the failed calls as well as the good ones.
    for (const char* value : {"Quellland", "Xanterhausen", "98765"}) {
        for (const auto& line : logLines) EXPECT_EQ(line.find(value), std::string::npos) << line;
        for (const auto& line : gTrace) EXPECT_EQ(line.find(value), std::string::npos) << line;
    }
}

TEST_F(ThermometerManagerTest, TheLogoutDropsThePlayersStateAndLateAnswersStoreNothing) {
    replies({record(21)});
    load(false);
    ASSERT_TRUE(thermometerEventManager->hasPendingReload());
    // Clears the record and also the armed reload, which would otherwise fetch it again.
    thermometerEventManager->reset();
    EXPECT_TRUE(thermometerEventManager->getData().is_null());
    EXPECT_FALSE(thermometerEventManager->hasPendingReload());
    // The 200 ms delay keeps this answer on its way while the session ends.
    server().setReply("thermometer/get", {{"@replies", {{{"body", record(25)}, {"delayMs", 200}}}}});
    const auto before = loads();
    thermometerEventManager->loadEventData({}, {}, true);
    loginSession->end("test logout");
    ASSERT_TRUE(runUntil([&] { return loads() > before; }));
    // Moves well past the delay, so the late answer has come in before the checks. It asked for a
    // notification with the new temperature 25, yet neither record nor banner may follow.
    engine::runtime().advance(500);
    EXPECT_TRUE(thermometerEventManager->getData().is_null());
    EXPECT_EQ(starts(), 0);
}

}  // namespace
}  // namespace customBannerTest
