/*
 * Checks what the attribution, engagement and support chat services are sent, and how often. The
 * fixture sets a build that sends; a test then attaches a fake phone, calls a manager and reads
 * the recorded plug-in arguments by position. Milestones and install attribution depend on state
 * kept between calls, so those tests repeat the same call and expect nothing new. Retry timing is
 * walked through by advancing the runtime's clock, and a table covers how each store's price is
 * read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/brazeManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/intercomManager.h"
#include "tests/src/manager/DeviceServicesTest.h"

using nlohmann::json;

namespace {

class AttributionTest : public DeviceServicesTest {
protected:
    void SetUp() override {
        DeviceServicesTest::SetUp();
        // Build 3 lets attribution events out. Tests that need a build which holds them back
        // derive build 1 after this.
        appConfig->derive(3);
    }
    // Keeps the first argument of each call in sending order, so comparing the list also pins the
    // order of the events.
    std::vector<std::string> attributionEvents() const {
        std::vector<std::string> names;
        for (const auto& args : sent("trackAppsFlyerEvent")) names.push_back(args[0].get<std::string>());
        return names;
    }
    static json userRecord(int level, std::int64_t ageSeconds) {
        // The creation time is set back from kDeviceTime. The tests that depend on age set the
        // server time to that same value, so the account is exactly ageSeconds old.
        return json{{"id", 1}, {"level", level}, {"created", StateTest::kDeviceTime - ageSeconds}};
    }
};

TEST_F(AttributionTest, EventsCarryThePlayer) {
    phone();
    dataManager->setUser(json{{"id", 4711}, {"level", 9}, {"wallet", {{"chips", 300}}}, {"premium", true}});
    appsflyerManager->trackEvent("af_login", std::string("x"));
    // The id and the premium flag travel as text, the level and the chips as numbers. The last
    // entry is the filler for a value the call did not give.
    EXPECT_EQ(sent("trackAppsFlyerEvent").at(0),
              json({"af_login", "4711", 9, 300, dataManager->getVersion(), "true", "x", "No Information"}));
}

TEST_F(AttributionTest, MilestonesGoOutOncePerInstallation) {
    phone();
    dataManager->setServerTime(kDeviceTime);
    // One minute short of 48 hours, so level 7 earns both the level 5 and the level 6 milestone.
    // The same record again adds nothing.
    appsflyerManager->checkUserData(userRecord(7, 48 * 3600 - 60));
    EXPECT_EQ(attributionEvents(), (std::vector<std::string>{"level5", "level6in48hours"}));
    appsflyerManager->checkUserData(userRecord(7, 48 * 3600 - 60));
    EXPECT_EQ(attributionEvents().size(), 2u);

    // Level and bet count arrive as text here and still count as numbers. Jumping from 7 to 21
    // passes two marks at once, and both are reported, in rising order.
    appsflyerManager->checkUserData(json{{"level", "21"}, {"userStats", {{"bet_count", "150"}}}});
    EXPECT_EQ(attributionEvents(),
              (std::vector<std::string>{"level5", "level6in48hours", "level10", "level20", "spins150"}));
}

TEST_F(AttributionTest, LevelSixAfter48HoursNeverCounts) {
    phone();
    dataManager->setServerTime(kDeviceTime);
    // Exactly 48 hours is already too late, so the limit itself is excluded. The milestone's flag
    // stays unset in that case.
    appsflyerManager->checkUserData(userRecord(6, 48 * 3600));
    EXPECT_EQ(attributionEvents(), (std::vector<std::string>{"level5"}));
    EXPECT_TRUE(dataManager->getLocalConfigValue("appsFlyerEventLevel6in48Hours").is_null());
    // Statistics that are a string instead of an object must be passed over without an error or an
    // event.
    appsflyerManager->checkUserData(json{{"level", 6}, {"userStats", "broken"}});
    EXPECT_EQ(attributionEvents().size(), 1u);
}

TEST_F(AttributionTest, ABuildThatSendsNothingStillUsesTheMilestonesUp) {
    appConfig->derive(1);
    phone();
    appsflyerManager->checkUserData(json{{"level", 10}});
    appsflyerManager->checkDailyChallengeCompleted();
    EXPECT_TRUE(attributionEvents().empty());
    // Level 10 passes two marks, so one record sets both flags although no event went out.
    EXPECT_EQ(dataManager->getLocalConfigValue("appsFlyerEventLevelGreater5"), true);
    EXPECT_EQ(dataManager->getLocalConfigValue("appsFlyerEventLevelGreater10"), true);
    EXPECT_EQ(dataManager->getLocalConfigValue("appsFlyerDailyChallenge"), true);
}

TEST_F(AttributionTest, TheFirstSpinAfterAGameStartIsReportedOnce) {
    auto fake = phone();
    appsflyerManager->gameClicked("slot-a");
    // The second click takes the place of the first, so the spin is credited to slot-b. The second
    // spin finds no game start left to report.
    appsflyerManager->gameClicked("slot-b");
    appsflyerManager->gameSpinDetected();
    appsflyerManager->gameSpinDetected();
    EXPECT_EQ(attributionEvents(), (std::vector<std::string>{"gameClickedAndLoaded"}));
    std::vector<std::string> firebase;
    for (const auto& args : fake->argsOf("trackFirebaseEvent")) {
        json params = json::parse(args[1].get<std::string>());
        firebase.push_back(args[0].get<std::string>() + " " + params["game_slug"].get<std::string>());
    }
    EXPECT_EQ(firebase, (std::vector<std::string>{"game_start slot-a", "game_start slot-b",
                                                  "game_load_spin_success slot-b"}));
}

TEST_F(AttributionTest, InstallAttributionIsTriedFiveTimes3000msApart) {
    appConfig->derive(1);  // needs only the plug-in
    auto fake = phone();
    appsflyerManager->sendInstallConversionData();
    EXPECT_EQ(fake->count("getAppsFlyerData"), 1);
    appsflyerManager->sendInstallConversionData();  // a try is already due
    EXPECT_EQ(fake->count("getAppsFlyerData"), 1);
    // The first try is made at once, the others at 3000, 6000, 9000 and 12000 ms. Checking at 2999
    // and again 1 ms later pins each gap exactly.
    for (int tries = 2; tries <= 5; ++tries) {
        engine::runtime().advance(2999);
        EXPECT_EQ(fake->count("getAppsFlyerData"), tries - 1);
        engine::runtime().advance(1);
        EXPECT_EQ(fake->count("getAppsFlyerData"), tries);
    }
    engine::runtime().advance(30000);
    // After the fifth try neither more time nor a new call starts another.
    appsflyerManager->sendInstallConversionData();
    EXPECT_EQ(fake->count("getAppsFlyerData"), 5);
}

TEST_F(AttributionTest, ALaunchThatIsNotTheFirstEndsTheTriesWithoutAServerCall) {
    auto fake = phone();
    // The sixth entry says whether this is the first launch. A "false" settles the matter, so no
    // further try follows and nothing is posted.
    fake->setResult("getAppsFlyerData", json{"media", "camp", nullptr, nullptr, nullptr, "false"});
    appsflyerManager->sendInstallConversionData();
    engine::runtime().advance(10000);
    appsflyerManager->sendInstallConversionData();
    EXPECT_EQ(fake->count("getAppsFlyerData"), 1);
    EXPECT_FALSE(engine::runtime().ioPending());
}

TEST_F(AttributionTest, WithoutThePlugInNothingIsTried) {
    appsflyerManager->sendInstallConversionData();
    // Not even a retry timer is set, so nothing would wake up later.
    EXPECT_EQ(engine::runtime().timerCount(), 0u);
}

// The raw price is JSON because it comes as a number or as text, depending on the store. An empty
// revenue means that the price cannot be read and that no event is expected.
struct Revenue {
    const char* store;
    json raw;
    std::optional<double> revenue;
};

class PurchaseRevenue : public AttributionTest, public ::testing::WithParamInterface<Revenue> {};

TEST_P(PurchaseRevenue, CountsAsTheStoreNamesIt) {
    // Replaces the fixture's build 3, showing that purchases go out even in a build that holds the
    // other attribution events back.
    appConfig->derive(1);
    phone("android", GetParam().store);
    appsflyerManager->trackPaymentEvent(GetParam().raw, "EUR", std::string("tx-1"), std::nullopt, "chips_offer_3");
    auto events = sent("trackAppsFlyerPaymentEvent");
    if (!GetParam().revenue) {
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(logged("does not read as a number"));
        return;
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_DOUBLE_EQ(events[0][0].get<double>(), *GetParam().revenue);
    EXPECT_EQ(events[0][7], "EUR");
    EXPECT_EQ(events[0][9], "chips_offer_3");
    // The category follows the product: chips_offer_3 counts as an offer, while chips_5 in the
    // test below counts as "Shop".
    EXPECT_EQ(events[0][10], "Offer");
}

// Google's 199 is in hundredths and becomes 1.99, while apple's 1.99 and huawei's 5 are taken as
// they are. For amazon the leading dollar sign is dropped, but a decimal comma makes the price
// unreadable.
INSTANTIATE_TEST_SUITE_P(Stores, PurchaseRevenue,
                         ::testing::Values(Revenue{"apple", 1.99, 1.99}, Revenue{"google", 199, 1.99},
                                           Revenue{"amazon", "$1.99", 1.99}, Revenue{"amazon", "1,99 EUR", std::nullopt},
                                           Revenue{"huawei", 5, 5.0}, Revenue{"google", "n/a", std::nullopt}));

TEST_F(AttributionTest, ShopCategoryAndTheEngagementPurchase) {
    phone("android", "google");
    appsflyerManager->trackPaymentEvent(199, "EUR", std::nullopt, std::string("p"), "chips_5");
    EXPECT_EQ(sent("trackAppsFlyerPaymentEvent").at(0)[10], "Shop");
    // The engagement service gets the google price converted from hundredths as well.
    brazeManager->trackPurchase("chips_5", "EUR", 199);
    EXPECT_DOUBLE_EQ(sent("trackBrazePurchase").at(0)[2].get<double>(), 1.99);
}

TEST_F(AttributionTest, TheSessionLengthIsNeverSentOnAndroid) {
    phone("android");
    engine::runtime().advance(1600);
    appsflyerManager->trackAppClosedSessionLength();
    EXPECT_TRUE(attributionEvents().empty());
    phone("ios", "apple");
    appsflyerManager->trackAppClosedSessionLength();
    // The 1600 ms passed before the change to ios and still count. They are sent as "2", so the
    // seconds are not simply cut off.
    EXPECT_EQ(sent("trackAppsFlyerEvent").at(0)[6], "2");
}

TEST_F(AttributionTest, TheSupportChatGetsThePlayer) {
    phone();
    dataManager->setUser(json{{"id", 9}, {"name", "Ann"}, {"email", "ann@x"}, {"created", 1600000000}});
    intercomManager->registerUser();
    // The id and the creation time are numbers in the user record but go out as text.
    EXPECT_EQ(sent("registerIntercom").at(0), json({"9", "Ann", "ann@x", 0.0, "1600000000", "en",
                                                     "de.vantrel.glimmora"}));
}

}  // namespace
