// The login flag and the change notification.
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/data/vo/changedInfo.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "tests/support/AppTest.h"

using nlohmann::json;

// The tests here register listeners on the shared connection manager, change the player's data and
// dispatch by hand. The listeners note what they receive, so both the order of calls and the
// contents of the record can be compared.
class ChangeNotificationTest : public AppTest {
protected:
    ConnectionManager& cm() { return *connectionManager; }
};

TEST_F(ChangeNotificationTest, LoggedInUntilTheFlagSaysOtherwise) {
    EXPECT_TRUE(cm().isUserLoggedIn());
    cm().setLoginStatus(false);
    EXPECT_FALSE(cm().isUserLoggedIn());
    // The flag is kept the other way round: setting the login status to false makes `hasLoggedOut`
    // true.
    EXPECT_EQ(cm().hasLoggedOut, true);
    cm().setLoginStatus(true);
    EXPECT_TRUE(cm().isUserLoggedIn());
    EXPECT_FALSE(cm().getLastDlLogin());
    cm().setLastDlLogin("dl-1");
    EXPECT_EQ(cm().getLastDlLogin(), "dl-1");
}

// Registering "a" twice replaces its callback, and the new one is still called first. The
// exception from "b" stops neither "c" in the same round nor "b" in the next. An empty callback is
// passed over, and removing an unknown key does nothing.
TEST_F(ChangeNotificationTest, OneListenerPerKeyAndFailuresAreSkipped) {
    std::vector<std::string> calls;
    cm().addUpdateListener("a", [&](const changedInfo&) { calls.push_back("a1"); });
    cm().addUpdateListener("a", [&](const changedInfo&) { calls.push_back("a2"); });
    cm().addUpdateListener("b", [&](const changedInfo&) {
        calls.push_back("b");
        throw std::runtime_error("view gone");
    });
    cm().addUpdateListener("c", [&](const changedInfo&) { calls.push_back("c"); });
    cm().addUpdateListener("empty", {});
    cm().removeUpdateListener("never-registered");
    cm()._dispatchChangeEvent();
    cm()._dispatchChangeEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b", "c", "a2", "b", "c"}));

    calls.clear();
    cm().removeUpdateListener("a");
    cm()._dispatchChangeEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
}

// "a" removes itself and "b" during the first round, so "b" must not be called even in that round,
// while "c" must not be lost. Round one gives a, c and round two only c.
TEST_F(ChangeNotificationTest, AListenerMayRemoveKeysWhileCalled) {
    std::vector<std::string> calls;
    cm().addUpdateListener("a", [&](const changedInfo&) {
        calls.push_back("a");
        cm().removeUpdateListener("a");
        cm().removeUpdateListener("b");
    });
    cm().addUpdateListener("b", [&](const changedInfo&) { calls.push_back("b"); });
    cm().addUpdateListener("c", [&](const changedInfo&) { calls.push_back("c"); });
    cm()._dispatchChangeEvent();
    cm()._dispatchChangeEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "c"}));
}

// The listener is registered before any value is set. It still sees them all, because the record
// is filled from the data manager when the change is dispatched.
TEST_F(ChangeNotificationTest, TheRecordIsBuiltAtDispatchTime) {
    std::vector<changedInfo> seen;
    cm().addUpdateListener("v", [&](const changedInfo& info) { seen.push_back(info); });
    dataManager->setWallet(1234);
    dataManager->setUserField("level", 17);
    dataManager->setUserField("levelProgress", 0.5);
    dataManager->setUserField("multiplier", 3);
    dataManager->setSessionField("lastWinAmount", 250);
    // The argument marks the change as coming from a spin; the later dispatch without it leaves
    // `isSpinUpdate` unset.
    cm()._dispatchChangeEvent(true);

    ASSERT_EQ(seen.size(), 1u);
    const auto& info = seen[0];
    EXPECT_EQ(info.chips, 1234);
    EXPECT_EQ(info.level, 17);
    EXPECT_EQ(info.levelProgress, 0.5);
    EXPECT_EQ(info.multiplier, 3);
    EXPECT_EQ(info.lastWinAmount, 250);
    EXPECT_EQ(info.isSpinUpdate, true);
    EXPECT_FALSE(info.hasDeal);
    EXPECT_TRUE(info.refreshEvents);
    EXPECT_FALSE(info.magicWheelBonusReadyIn);
    EXPECT_FALSE(info.hasDailyBonusWheel);
    // Without a magic-wheel bonus record an empty one is stored.
    EXPECT_EQ(dataManager->sessionField("magicWheelBonus"), json::object());

    // `nextBook` from the bonus record arrives as `magicWheelBonusReadyIn`.
    dataManager->setSessionField("magicWheelBonus", {{"nextBook", 90}});
    dataManager->setSessionField("dailyBonusData", {{"day", 2}});
    cm()._dispatchChangeEvent();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].magicWheelBonusReadyIn, 90);
    // Despite its name this field holds the daily bonus record itself, empty when there is none,
    // so it is checked before it is read.
    ASSERT_TRUE(seen[1].hasDailyBonusWheel);
    EXPECT_EQ(*seen[1].hasDailyBonusWheel, (json{{"day", 2}}));
    EXPECT_FALSE(seen[1].isSpinUpdate);
}
