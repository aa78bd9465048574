// A switch of player: the second login's reply lacks or refuses a value
// that the first one held. Within one login the held value stays; across a
// logout the next player sees the default, never the earlier player's.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/init/initAppLogin.h"
#include "src/init/loginProcess.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/spinManager.h"
#include "tests/src/login/LoginTest.h"

namespace {

using nlohmann::json;

// The first player's values, as their login, heartbeat and upload left them.
const json kFirstUser = {{"id", "first-player"},
                         {"email", "first@example.com"},
                         {"name", "First"},
                         {"level", 3},
                         {"levelProgress", 0.5},
                         {"avatar", "https://content.example.org/avatar/first.png"},
                         {"wallet", {{"chips", 100000}, {"real", 40}}}};
// Both parts are objects, the form with which `setData` leaves `hasData()` true. The leagueBroken
// row puts a string and a number in their places.
const json kFirstLeague = {{"user", {{"status", "retaining"}, {"score", 1840}, {"division", 5}, {"rank", 7}}},
                           {"seasonCurrent", {{"slug", "season-42"}, {"started", 1700000000}, {"ended", 1900000000}}}};

// One row of the table. `change` edits a copy of the first player's record, so a field it leaves
// alone reaches the second login with the first player's value.
struct NextPlayerCase {
    // Becomes the last part of the test's name, so it must be unique in the table and free of
    // spaces.
    const char* name;
    // How the second login's player record differs from the first one's.
    std::function<void(json& user)> change;
    // The second login's league record (the heartbeat's), null for none.
    json league;
    // Runs after the second login has asked for the casino and its league has been set.
    std::function<void()> expectDefault;
};

// The plain TEST_F at the end uses this fixture too and has no parameter, so the helpers here must
// not call `GetParam()`.
class NextPlayerTest : public LoginTest, public ::testing::WithParamInterface<NextPlayerCase> {
protected:
    // One email login answered with the record, the heartbeat's league applied.
    void logIn(const json& user, const json& league, std::size_t casinoStart) {
        // One scripted answer; the session id follows the count, "s-1" for the first login and
        // "s-2" for the second.
        reply("login", steps({{{"body", {{"status", 200}, {"session", {{"id", "s-" + std::to_string(casinoStart)}}},
                                         {"user", user}}}}}));
        // The error callback is empty: a failed login shows up as the wait below running out.
        loginProcess->emailLogin(user.value("email", "next@example.com"), "pw", [](int) {});
        // The count runs on across the logout. The second login has to pass 2, since 1 is already
        // met by the first. A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(waitForCasinoStarts(casinoStart));
        // Set by hand once the login is through. A null league goes through the same call and must
        // leave the manager without data.
        leagueManager->setData(league);
    }
};

TEST_P(NextPlayerTest, ShowsTheDefaultWhereTheSecondLoginLacksOrRefusesAValue) {
    const auto& c = GetParam();
    logIn(kFirstUser, kFirstLeague, 1);
    // These four calls set values that the login reply of `logIn` does not bring in this form: an
    // uploaded avatar, the biggest win, the loyalty rank and the spin count. The second reply
    // cannot overwrite them, so it is the change of player that has to clear them.
    dataManager->setAvatar("https://content.example.org/upload/first.png");
    dataManager->setUserStats({{"win_max", 5000}});
    loyaltyManager->setLevelDetailsData({{"level", 3}, {"currentPoints", 900}});
    spinManager->updateSpins1500(3600, 420, 1500);
    // Proves that the first player's values were really held. Without this a row expecting 0 or no
    // data would pass even if nothing had ever been stored.
    ASSERT_EQ(dataManager->getWallet(), 100000);
    ASSERT_TRUE(leagueManager->hasData());
    ASSERT_EQ(loyaltyManager->getCurrentRank(), 3);

    // The logout has to come before the second login. Without it the held values would rightly
    // stay, as the last test shows.
    initAppLogin->logout(false);
    json second = kFirstUser;
    second["id"] = "second-player";
    second["email"] = "second@example.com";
    // Runs last, so a row could also change the new id or email.
    c.change(second);
    logIn(second, c.league, 2);
    c.expectDefault();
}

// Erasing a key that is not there does nothing, but `user` must be a JSON object.
void without(json& user, const char* key) { user.erase(key); }

INSTANTIATE_TEST_SUITE_P(
    Values, NextPlayerTest,
    ::testing::Values(
        NextPlayerCase{"walletMissing", [](json& u) { without(u, "wallet"); }, nullptr,
                       [] {
                           // Both halves of the wallet are checked, since the first player held
                           // 100000 chips and 40 real.
                           EXPECT_EQ(dataManager->getWallet(), 0);
                           EXPECT_EQ(dataManager->getRealWallet(), 0);
                       }},
        NextPlayerCase{"walletOutOfRange", [](json& u) { u["wallet"] = {{"chips", -5}, {"real", 1e20}}; }, nullptr,
                       [] {
                           // The chips are negative and the real amount is too large. Refusing
                           // them must give 0, not fall back to the earlier 100000 and 40.
                           EXPECT_EQ(dataManager->getWallet(), 0);
                           EXPECT_EQ(dataManager->getRealWallet(), 0);
                       }},
        NextPlayerCase{"levelMissing", [](json& u) { without(u, "level"); without(u, "levelProgress"); }, nullptr,
                       [] {
                           // The getter turns a missing level into 0, while the raw field read by
                           // `userField` stays null.
                           EXPECT_EQ(dataManager->getLevel(), 0);
                           EXPECT_TRUE(dataManager->userField("levelProgress").is_null());
                       }},
        NextPlayerCase{"levelOutOfRange", [](json& u) { u["level"] = -999e12; }, nullptr,
                       [] { EXPECT_EQ(dataManager->getLevel(), 0); }},
        NextPlayerCase{"nameMissing", [](json& u) { without(u, "name"); }, nullptr,
                       [] { EXPECT_TRUE(dataManager->userField("name").is_null()); }},
        NextPlayerCase{"avatarMissing", [](json& u) { without(u, "avatar"); }, nullptr,
                       [] {
                           // The first avatar came in twice, with the login record and through
                           // `setAvatar`, so the getter and the raw field are both read.
                           EXPECT_EQ(dataManager->getAvatar(), "");
                           EXPECT_TRUE(dataManager->userField("avatar").is_null());
                       }},
        NextPlayerCase{"avatarMistyped", [](json& u) { u["avatar"] = 17; }, nullptr,
                       [] { EXPECT_EQ(dataManager->getAvatar(), ""); }},
        NextPlayerCase{"leagueMissing", [](json&) {}, nullptr, [] { EXPECT_FALSE(leagueManager->hasData()); }},
        NextPlayerCase{"leagueBroken", [](json&) {}, json{{"user", "x"}, {"seasonCurrent", 5}},
                       [] { EXPECT_FALSE(leagueManager->hasData()); }},
        NextPlayerCase{"vipAndStats", [](json&) {}, nullptr,
                       [] {
                           // The first player left rank 3, 900 points and a biggest win of 5000.
                           EXPECT_EQ(loyaltyManager->getCurrentRank(), 0);
                           EXPECT_EQ(loyaltyManager->getPoints(), 0);
                           EXPECT_EQ(dataManager->getBiggestWin(), 0);
                       }},
        NextPlayerCase{"spinCount", [](json&) {}, nullptr,
                       [] {
                           // The amount is an optional: not known yet differs from 0 spins. The
                           // maximum has no such state and goes back to 0.
                           EXPECT_FALSE(spinManager->amount().has_value()) << "not the earlier 420";
                           EXPECT_EQ(spinManager->max(), 0);
                       }}),
    [](const auto& p) { return std::string(p.param.name); });

// Within one login a reply without a balance keeps the one held.
TEST_F(NextPlayerTest, WithinOneLoginARecordWithoutAWalletKeepsTheBalance) {
    // The counterpart to the rows above: the level -1 is refused here as well, but with no logout
    // in between the held 3 stays instead of the default 0.
    logIn(kFirstUser, kFirstLeague, 1);
    json heartbeatUser = kFirstUser;
    heartbeatUser.erase("wallet");
    heartbeatUser["level"] = -1;
    dataManager->updateUserData(heartbeatUser);
    EXPECT_EQ(dataManager->getWallet(), 100000);
    EXPECT_EQ(dataManager->getLevel(), 3);
}

}  // namespace
