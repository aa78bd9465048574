/*
 * Drives notificationManager with named reminders and compares its answers with the calls that
 * reach the fake native plug-in. A reminder is built as a record, stored under a string id and
 * given a number from 0 to 999; the id-to-number table and the last number live in dataManager's
 * local configuration. Tests that check plug-in calls must install the fake before the first
 * setNotification, since the numbers follow the order of the calls.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/native/FakeNativePlugin.h"
#include "src/manager/dataManager.h"
#include "src/manager/notificationManager.h"
#include "tests/src/manager/StateTest.h"

using engine::platform::FakeNativePlugin;
using nlohmann::json;

namespace {

class NotificationManagerTest : public StateTest {
protected:
    // Passes just the four leading arguments, so the remaining fields of the record come from the
    // defaults checked in the first test.
    LocalNotificationRecord reminder(std::int64_t delay = 7200) {
        return notificationManager->createDelayedNotification(delay, "welcomeflow", "Gift", "Your gift waits");
    }
};

TEST_F(NotificationManagerTest, ARecordGetsItsDefaults) {
    auto r = reminder();
    EXPECT_EQ(r.type, 2);
    EXPECT_EQ(r.timeType, 2);
    EXPECT_EQ(r.time, 7200);
    EXPECT_EQ(r.duration, 1);
    EXPECT_EQ(r.action_id, 1);
    EXPECT_EQ(r.action_param, "");
    EXPECT_EQ(r.imgLocal, "");
    EXPECT_FALSE(r.rewardId);
}

TEST_F(NotificationManagerTest, NativeIdsCountFromZeroAndAreRemembered) {
    auto fake = FakeNativePlugin::install();
    auto r = notificationManager->createDelayedNotification(86400, "welcomeflow", "T", "D", 5, 2, "p", "r-1", "c-1");
    notificationManager->setNotification("wf-fd", reminder());
    notificationManager->setNotification("wf-sd", r);
    EXPECT_EQ(notificationManager->getNativeNotificationId("wf-fd"), std::optional<int>(0));
    EXPECT_EQ(notificationManager->getNativeNotificationId("wf-sd"), std::optional<int>(1));
    // Index 1 is the second call, the one for "wf-sd", and its first argument is the native id 1.
    // The 5 and the "p" given to the record do not appear among the arguments.
    EXPECT_EQ(fake->argsOf("createNotification").at(1),
              json({1, 2, "T", "D", 2, 86400, "welcomeflow", "", "r-1", "c-1"}));
    EXPECT_EQ(dataManager->getLocalConfigValue("nativeNotificationIds"), json({{"wf-fd", 0}, {"wf-sd", 1}}));
    EXPECT_EQ(dataManager->getLocalConfigValue("lastNativeNotificationId"), json(1));
}

TEST_F(NotificationManagerTest, IdsWrapAroundAfter999) {
    // Stored is the last number handed out, not the next one: 998 gives 999, and the call after
    // that wraps to 0.
    dataManager->setLocalConfigValue("lastNativeNotificationId", 998);
    EXPECT_EQ(notificationManager->getNextNativeNotificationId(), 999);
    EXPECT_EQ(notificationManager->getNextNativeNotificationId(), 0);
    EXPECT_EQ(notificationManager->getNextNativeNotificationId(), 1);
}

TEST_F(NotificationManagerTest, BadStoredBookkeepingStartsAfreshWithALogLine) {
    dataManager->setLocalConfigValue("lastNativeNotificationId", "x");
    EXPECT_EQ(notificationManager->getNextNativeNotificationId(), 0);
    // A number outside 0 to 999 is treated like the text "x" above: counting starts again at 0
    // instead of going on with 4001.
    dataManager->setLocalConfigValue("lastNativeNotificationId", 4000);
    EXPECT_EQ(notificationManager->getNextNativeNotificationId(), 0);
    // An array in place of the table makes the lookup come back empty instead of failing.
    dataManager->setLocalConfigValue("nativeNotificationIds", json::array({1, 2}));
    EXPECT_FALSE(notificationManager->getNativeNotificationId("wf-fd"));
    EXPECT_TRUE(logged("not a table"));
    EXPECT_TRUE(logged("not a number from 0 to 999"));
}

TEST_F(NotificationManagerTest, SettingAgainCancelsTheEarlierReminder) {
    auto fake = FakeNativePlugin::install();
    notificationManager->setNotification("dailychallenges-end", reminder(600));
    notificationManager->setNotification("dailychallenges-end", reminder(300));
    EXPECT_EQ(fake->count("createNotification"), 2);
    // The cancel carries 0, the number of the first reminder; the replacement takes the next
    // number, 1, rather than reusing the freed one.
    EXPECT_EQ(fake->argsOf("cancelNotification"), (std::vector<json>{json::array({0})}));
    EXPECT_EQ(notificationManager->getNativeNotificationId("dailychallenges-end"), std::optional<int>(1));

    notificationManager->cancelNotification("dailychallenges-end");
    EXPECT_EQ(fake->argsOf("cancelNotification").back(), json({1}));
    EXPECT_FALSE(notificationManager->getNativeNotificationId("dailychallenges-end"));
}

TEST_F(NotificationManagerTest, CancellingAnUnknownIdAsksNothingOfThePlugIn) {
    auto fake = FakeNativePlugin::install();
    notificationManager->cancelNotification("wf-fd");
    EXPECT_EQ(fake->count("cancelNotification"), 0);
}

TEST_F(NotificationManagerTest, WithoutThePlugInIdsAreStillGivenOutAndKept) {
    // No fake is installed here, so the numbering and the table have to work without any plug-in.
    notificationManager->setNotification("wf-fd", reminder());
    EXPECT_EQ(notificationManager->getNativeNotificationId("wf-fd"), std::optional<int>(0));
    notificationManager->cancelNotification("wf-fd");
    EXPECT_FALSE(notificationManager->getNativeNotificationId("wf-fd"));
}

}  // namespace
