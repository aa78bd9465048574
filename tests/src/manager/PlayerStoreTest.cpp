/*
 * Follows the player's data through dataManager: taken in from login replies and heartbeats, read
 * through getters, stored in tables on disk and wiped again. The user record is kept as received
 * next to values derived from it, such as the rounded wallet, and secrets are split off from the
 * tables into a separate store. WipeTest fills memory, files and secrets, then compares
 * clear(false), clear() and resetData(), which each leave a different part behind. Neighbouring
 * managers are checked through their counters and the order in which they are called.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/dbcManager.h"
#include "tests/src/manager/RecordingBars.h"
#include "tests/src/manager/StateTest.h"

namespace {

using nlohmann::json;

class PlayerStoreTest : public StateTest {};

TEST_F(PlayerStoreTest, ALoginReplyIsCopiedAndStoredWithItsSessionIdAsASecret) {
    json reply = fixture("login_reply.json");
    dataManager->saveServiceUser(reply, true);

    const json& user = reply["user"];
    EXPECT_EQ(dataManager->getSessionID(), "sess-7f3a-secret");
    // The record's id is filed as userId; the fields in the loop below keep their names.
    EXPECT_EQ(dataManager->userField("userId"), 4711);
    for (const char* name : {"name", "email", "created", "locale", "status", "newsletter", "geoCountry", "cluster",
                             "level", "levelProgress", "avatar", "paymentsSum", "interstitialGroup",
                             "forceInterstitial", "payments", "title", "premium", "likes", "multiplier", "isFBUser",
                             "isVKUser", "isPayUser", "mobile2web", "levelUp"}) {
        EXPECT_EQ(dataManager->userField(name), user[name]) << name;
    }
    EXPECT_TRUE(dataManager->userField("purgeDate").is_null());
    EXPECT_EQ(dataManager->getUserData(), user);
    EXPECT_EQ(dataManager->getWallet(), 1001);  // 1000.5 rounds up
    EXPECT_EQ(dataManager->getRealWallet(), 13);
    EXPECT_EQ(dataManager->getJackpotJoker(), 7);
    EXPECT_EQ(dataManager->getPaymentMulti(), 3);
    EXPECT_EQ(dataManager->getPaymentMultiExpire(), 1700000900);
    EXPECT_TRUE(dataManager->isPremium());
    EXPECT_TRUE(dataManager->isMobile2WebActive());
    EXPECT_EQ(dataManager->isPaymentUser(), "Non Pay User");

    auto file = document("session.cfg");
    ASSERT_TRUE(file);
    // The id is held by the secret store under "session.id" and is missing from the file.
    // loadTable puts it back, which is why the loaded table equals the whole reply.
    EXPECT_EQ(file->find("sess-7f3a-secret"), std::string::npos);
    // Readable and writable for the owner, with no access for anybody else.
    EXPECT_EQ(documentMode("session.cfg"), 0600u);
    EXPECT_EQ(secrets->entries().at("session.id"), "sess-7f3a-secret");
    EXPECT_EQ(dataManager->loadTable("session"), reply);
    for (const auto& line : lines) EXPECT_EQ(line.find("sess-7f3a-secret"), std::string::npos) << line;
}

TEST_F(PlayerStoreTest, HeartbeatsReplaceTheRecordButKeepWalletAndTheStoredSession) {
    dataManager->saveServiceUser(fixture("login_reply.json"), true);
    applyHeartbeat(fixture("heartbeat_1.json"));
    EXPECT_EQ(dataManager->getWallet(), 2501);
    // The record keeps the text as it was sent, while getWallet gives the rounded number: "2500.5"
    // becomes 2501.
    EXPECT_EQ(dataManager->getUserData()["wallet"]["chips"], "2500.5");
    EXPECT_EQ(dataManager->userField("level"), 13);
    EXPECT_EQ(inventoryManager->refreshes, 1);

    json second = fixture("heartbeat_2.json");
    applyHeartbeat(second);
    EXPECT_EQ(dataManager->getWallet(), 2501);     // no wallet in the record
    EXPECT_EQ(dataManager->getRealWallet(), 13);  // nor a real balance
    // Balances survive a record that lacks them, plain fields do not: level was 13 after the first
    // heartbeat and is null now, not stale.
    EXPECT_TRUE(dataManager->userField("level").is_null());
    EXPECT_TRUE(dataManager->userField("premium").is_null());

    json session = dataManager->loadTable("session");
    // A heartbeat rewrites just the user part of the stored table; the session and serverInfo from
    // the login must stay, or the stored session could not be resumed.
    EXPECT_EQ(session["session"]["id"], "sess-7f3a-secret");
    EXPECT_EQ(session["user"], second["user"]);
    EXPECT_EQ(session["serverInfo"]["node"], "n1");
    EXPECT_EQ(dataManager->getServerTime(), 1700003660);
}

TEST_F(PlayerStoreTest, AReplyWithoutSessionKeepsTheCurrentId) {
    dataManager->saveServiceUser(fixture("login_reply.json"), false);
    // With false as second argument the reply is taken into memory and no file is written.
    EXPECT_FALSE(document("session.cfg"));
    dataManager->saveServiceUser(json{{"user", {{"id", 1}}}}, true);
    EXPECT_EQ(dataManager->getSessionID(), "sess-7f3a-secret");
    // The first reply was never stored and the second carries no session, so this id can have come
    // from memory alone.
    EXPECT_EQ(dataManager->loadTable("session")["session"]["id"], "sess-7f3a-secret");
    // A null reply leaves the player as it was; userId is still the 1 from the reply before.
    dataManager->saveServiceUser(nullptr, true);
    EXPECT_EQ(dataManager->userField("userId"), 1);
}

// One value for setWallet and the state expected afterwards, starting from a wallet of 10 chips.
struct WalletCase {
    json value;
    std::int64_t wallet;
    json chips;  // the record's wallet.chips afterwards
    // Heartbeats requested by the call: 1 where the value cannot be read as a number, 0 where it
    // is accepted or out of range.
    int heartbeats;
};

class SetWalletTest : public StateTest, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(SetWalletTest, RoundsHalfUpOrAsksForAHeartbeat) {
    // Gives each case the same known balance, so a value that is turned down shows up as an
    // unchanged 10 in the wallet and in the record.
    dataManager->setUser(json{{"id", 1}, {"wallet", {{"chips", 10}}}});
    dataManager->setWallet(GetParam().value);
    EXPECT_EQ(dataManager->getWallet(), GetParam().wallet);
    EXPECT_EQ(dataManager->getUserData()["wallet"]["chips"], GetParam().chips);
    EXPECT_EQ(connectionManager->heartbeatRequests, GetParam().heartbeats);
}

// The text "1000.5" gives a wallet of 1001 and 1000.5 in the record, and blanks around " 7 " are
// ignored. 999999999999999 has 15 digits and is still taken, while 1e15 has 16 and is not.
INSTANTIATE_TEST_SUITE_P(Values, SetWalletTest,
                         ::testing::Values(WalletCase{"1000.5", 1001, 1000.5, 0}, WalletCase{2.4, 2, 2.4, 0},
                                           WalletCase{" 7 ", 7, 7.0, 0}, WalletCase{nullptr, 10, 10, 1},
                                           WalletCase{"abc", 10, 10, 1}, WalletCase{json::object(), 10, 10, 1},
                                           // A balance below zero or of more than 15 digits leaves the
                                           // wallet as it was (it once showed in the top bar).
                                           WalletCase{-1.5, 10, 10, 0}, WalletCase{1e300, 10, 10, 0},
                                           WalletCase{-1e300, 10, 10, 0}, WalletCase{1e15, 10, 10, 0},
                                           WalletCase{999999999999999, 999999999999999, 999999999999999, 0}));

TEST_F(PlayerStoreTest, ServerTimeFollowsTheDeviceClockWithTheLastOffset) {
    EXPECT_EQ(dataManager->getServerTime(), kDeviceTime);
    // What is kept is the distance to the device clock, here 3600 s, so the server time moves on
    // with the device between two readings.
    dataManager->setServerTime(kDeviceTime + 3600);
    engine::runtime().advance(10000);
    EXPECT_EQ(dataManager->getServerTime(), engine::runtime().deviceTime() + 3600);
    dataManager->resetData();
    // resetData keeps the offset, since it describes the clocks and not the player.
    EXPECT_EQ(dataManager->getServerTime(), engine::runtime().deviceTime() + 3600);
    dataManager->setServerTime(nullptr);
    EXPECT_EQ(dataManager->getServerTime(), engine::runtime().deviceTime());
    // No clock reading: the device clock, never an overflowing offset.
    for (const json& bad : {json(1.7e65), json(-5), json("1e300"), json(-1.7e65)}) {
        // A good reading goes first each time, so the check shows that the bad one removes the
        // 3600 s offset instead of leaving it in place.
        dataManager->setServerTime(kDeviceTime + 3600);
        dataManager->setServerTime(bad);
        EXPECT_EQ(dataManager->getServerTime(), engine::runtime().deviceTime()) << bad.dump();
    }
}

TEST_F(PlayerStoreTest, EmailAndPayerPredicates) {
    // Addresses in this domain belong to quick-play accounts: isUserEmailSet treats them as not
    // set, although getUserEmail still returns them.
    dataManager->setQuickPlayEmailDomain("@guest.example");
    // The answer is a text with three values: this one while there is no user record, then "Pay
    // User" or "Non Pay User" by the isPayUser flag.
    EXPECT_EQ(dataManager->isPaymentUser(), "No Information");
    dataManager->setUser(json{{"id", 1}, {"email", "x1@guest.example"}});
    EXPECT_FALSE(dataManager->isUserEmailSet());
    EXPECT_EQ(dataManager->getUserEmail(), "x1@guest.example");
    dataManager->setUser(json{{"id", 1}, {"email", "ada@example.org"}, {"isPayUser", true}});
    EXPECT_TRUE(dataManager->isUserEmailSet());
    EXPECT_EQ(dataManager->isPaymentUser(), "Pay User");
    dataManager->setUser(json{{"id", 1}, {"email", ""}});
    EXPECT_FALSE(dataManager->isUserEmailSet());
    dataManager->setFacebookToken("fb-token");
    // The token is enough; the user record set above says nothing about Facebook.
    EXPECT_TRUE(dataManager->userIsFacebookConnected());
}

TEST_F(PlayerStoreTest, TheFirstPaymentLowersTheShopMultiplierOnceWithTheFlagOn) {
    dataManager->setConfig(fixture("init_reply.json"));  // "200PercentShop" on
    dataManager->setPaymentMultiplier(json{{"value", 3}});
    // Earlier calls may have raised events already, so the test compares with the count taken here
    // instead of with a fixed number.
    int events = connectionManager->changeEvents;
    dataManager->setUserAsPayuser();
    EXPECT_EQ(dataManager->getPaymentMulti(), 1);
    EXPECT_EQ(connectionManager->changeEvents, events + 1);
    // The user is a payer by now, so a second call raises no further event.
    dataManager->setUserAsPayuser();
    EXPECT_EQ(connectionManager->changeEvents, events + 1);

    dataManager->setConfig(json{{"config", {{"featureEnabled", json::object()}}}});
    // Makes the user a non-payer again; otherwise the multiplier could stay at 3 because of the
    // earlier payment and not because the flag is off.
    dataManager->setUser(json{{"id", 1}, {"isPayUser", false}});
    dataManager->setPaymentMultiplier(json{{"value", 3}});
    dataManager->setUserAsPayuser();
    EXPECT_EQ(dataManager->getPaymentMulti(), 3);
}

// Fills every store a wipe can touch, namely memory, files, secrets, settings and notifications,
// so that a test can tell what went from what was never there.
class WipeTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        dataManager->setConfig(fixture("init_reply.json"));
        dataManager->setCountryCode("de");
        dataManager->saveServiceUser(fixture("login_reply.json"), true);
        ASSERT_TRUE(dataManager->storeTable("autologin", json{{"lastLoginType", "email"},
                                                              {"email", "ada@example.org"},
                                                              {"password", "pw-secret"}}));
        ASSERT_TRUE(dataManager->storeTable("pushnotification", json{{"token", "t"}, {"type", "fcm"}}));
        dataManager->setFacebookToken("fb");
        dataManager->setLastBetAmount(500.0);
        dataManager->setGames(json::array({{{"slug", "a"}, {"id", 1}}}));
        dataManager->setSpinPoints(40);
        dataManager->setSessionField("dailyBonusData", json{{"day", 1}});
        dataManager->saveNotification({.target = "notification", .type = "info", .text = "a-b"});
        dataManager->setLocalConfigValue("soundEnabled", true);
        bars.link();
        // Comes last, so that lines holds nothing from the filling above when a test starts its
        // wipe.
        lines.clear();
    }
    RecordingBars bars;
};

TEST_F(WipeTest, ClearWithoutSessionClearingKeepsTheLoginTables) {
    dataManager->clear(false);
    EXPECT_TRUE(document("session.cfg"));
    EXPECT_TRUE(document("autologin.cfg"));
    // The push table goes even when the login tables are kept.
    EXPECT_FALSE(document("pushnotification.cfg"));
    // The stored login stays usable: its password is still in the secret store beside the table
    // that refers to it.
    EXPECT_EQ(secrets->entries().count("autologin.password"), 1u);
    EXPECT_EQ(dataManager->getFacebookToken(), "fb");
    EXPECT_TRUE(dataManager->getIngameNotifications().empty());
    EXPECT_TRUE(dataManager->sessionField("dailyBonusData").is_null());
    // The comparison covers the order as well as the names, so moving a call within clear breaks
    // this test.
    EXPECT_EQ(neighbourCalls(), (std::vector<std::string>{"offerManager.reset", "journeyManager.clear",
                                                          "leagueManager.clear", "mainBar.reset"}));
    // The session id stays until the next login replaces it; the player's
    // values go back to their start values, so that the next login never
    // falls back on them.
    EXPECT_EQ(dataManager->getSessionID(), "sess-7f3a-secret");
    EXPECT_EQ(dataManager->getWallet(), 0);
    EXPECT_EQ(dataManager->getRealWallet(), 0);
    EXPECT_TRUE(dataManager->getUserData().is_null());
    EXPECT_TRUE(dataManager->userFields().empty());
    EXPECT_EQ(dataManager->lastBetAmount(), 0.0);
    EXPECT_EQ(dataManager->getSpinPoints(), 0);
}

TEST_F(WipeTest, ClearDeletesTheLoginTablesWithTheirSecrets) {
    dataManager->clear();
    EXPECT_FALSE(document("session.cfg"));
    EXPECT_FALSE(document("autologin.cfg"));
    EXPECT_FALSE(document("pushnotification.cfg"));
    // Deleting a table has to take its secrets along, here the session id and the autologin
    // password, or they would outlive the login they belong to.
    EXPECT_TRUE(secrets->entries().empty());
    EXPECT_EQ(dataManager->getFacebookToken(), "");
    EXPECT_TRUE(dataManager->getAutoLoginData().is_null());
    // The copy in memory stays although file and secret are gone; resetData is what empties it.
    EXPECT_EQ(dataManager->getSessionID(), "sess-7f3a-secret");
    EXPECT_EQ(dataManager->getLocalConfigValue("soundEnabled"), true);
}

TEST_F(WipeTest, ResetDataUnsetsTheFieldsAndKeepsTheKeptValues) {
    dbcManager.get();  // a calendar event has made its manager
    dataManager->resetData();
    EXPECT_TRUE(dataManager->getUserData().is_null());
    EXPECT_TRUE(dataManager->userFields().empty());
    EXPECT_EQ(dataManager->getSessionID(), "");
    EXPECT_EQ(dataManager->getDeviceId(), "");
    EXPECT_EQ(dataManager->getWallet(), 0);
    // Here the bet has no value at all, whereas clear sets it to 0.0. Callers have to tell the two
    // apart.
    EXPECT_FALSE(dataManager->lastBetAmount().has_value());
    EXPECT_FALSE(dataManager->hasLevelUpNotification().has_value());
    EXPECT_FALSE(dataManager->hasConfig());
    EXPECT_TRUE(dataManager->getConfigRevision().is_null());
    EXPECT_TRUE(dataManager->getGames().is_null());
    EXPECT_EQ(dataManager->getSpinPoints(), 0);
    // The "de" set during the filling is dropped in favour of the device's own region.
    EXPECT_EQ(dataManager->getCountryCode(), "us");  // the device's region again
    EXPECT_EQ(dataManager->getFacebookToken(), "");
    // Kept: real balance, additional configuration, notifications, settings, files.
    EXPECT_EQ(dataManager->getRealWallet(), 13);
    EXPECT_TRUE(dataManager->isRealPrizeVuzidi());
    EXPECT_EQ(dataManager->getIngameNotifications().size(), 1u);
    EXPECT_EQ(dataManager->getLocalConfigValue("soundEnabled"), true);
    // resetData works on memory: the stored session is still on disk afterwards, unlike after
    // clear().
    EXPECT_TRUE(document("session.cfg"));
    // dbcManager.reset is in the list because the get() at the top created that manager.
    EXPECT_EQ(neighbourCalls(), (std::vector<std::string>{"scrapbookEventManager.reset", "leagueManager.clear",
                                                          "dbcManager.reset"}));
}

TEST_F(WipeTest, ResetDataLeavesAnAbsentCalendarManagerAbsent) {
    dataManager->resetData();
    // The reset has to ask exists() first, since get() would create a manager just to empty it.
    EXPECT_FALSE(dbcManager.exists());
    EXPECT_EQ(scrapbookEventManager->resets, 1);
    EXPECT_FALSE(leagueManager->hasData());
}

}  // namespace
