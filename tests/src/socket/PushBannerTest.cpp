/*
 * Hands push messages straight to setupNotification, without a socket, and checks which of them
 * become in-game notification records and with which fields. The fixture replaces the hooks for
 * the app name, the display request and the star bar, and reads the records back from the data
 * manager. Broadcasts and user messages are covered by a table each, while offers and challenge
 * stars have their own tests. Display requests are counted apart from records, because a user
 * message can cause one without the other.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "tests/support/AppTest.h"

namespace {

class PushBannerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The own-win cases below compare the sender with this id, once as the number 42 and once
        // as the text "42".
        dataManager->setUser({{"id", 42}});
        auto& n = casinoSocket->neighbours();
        // The hooks read the fixture's fields when they are called, so a test may change appName
        // or roadToVegas after SetUp.
        n.appName = [this] { return appName; };
        n.showNotificationsDelayed = [this] { ++showAsked; };
        n.isRoadToVegasEnabled = [this] { return roadToVegas; };
        n.showGetStarNotificationBar = [this] { ++starBars; };
    }
    // Returns copies of what is stored at this moment. Records add up over a test, so the count is
    // a running total and not the result of the last message.
    std::vector<notificationDataVO> records() {
        std::vector<notificationDataVO> out;
        for (const auto& [id, record] : dataManager->getIngameNotifications()) out.push_back(record);
        return out;
    }

    std::string appName = "Glimmora";
    bool roadToVegas = false;
    int showAsked = 0;
    int starBars = 0;
};

struct BroadcastCase {
    const char* name;
    const char* appName;
    nlohmann::json payload;
    bool banner;
};

// PushBannerTest takes no parameter itself, so the parameter interface is added beside it. This
// way the plain tests can share the same fixture.
class BroadcastFilterTest : public PushBannerTest, public ::testing::WithParamInterface<BroadcastCase> {};

TEST_P(BroadcastFilterTest, MakesOneRecordOrNothing) {
    const auto& c = GetParam();
    appName = c.appName;
    nlohmann::json message = {{"target", "broadcast"}, {"type", "bigWin"}, {"payload", c.payload}};
    casinoSocket->setupNotification(message);
    auto made = records();
    ASSERT_EQ(made.size(), c.banner ? 1u : 0u);
    // A broadcast asks for the display only when it made a record, unlike a user message.
    EXPECT_EQ(showAsked, c.banner ? 1 : 0);
    if (!c.banner) return;
    const auto& r = made[0];
    EXPECT_EQ(r.p_notificationTarget, "broadcast");
    EXPECT_EQ(r.p_notificationType, "bigWin");
    // Text and slug both come from the payload's type: n_bigwin gives the text
    // "notification.n_bigwin" and the slug "n_bigwin". The payload's own slug, slot-x, does not
    // become the record's slug.
    EXPECT_EQ(r.p_notificationText, "notification." + c.payload["type"].get<std::string>());
    EXPECT_EQ(r.p_notificationSlug, c.payload["type"].get<std::string>());
    EXPECT_EQ(*r.p_notificationParam, c.payload);
    EXPECT_EQ(r.p_duration, 4000);
}

// The base win comes from sender 7, not from player 42, and mentions chips neither as reward nor
// in its slug. Most cases below change a single field of it.
const nlohmann::json kWin = {{"type", "n_bigwin"}, {"userId", 7}, {"rewardType", "items"}, {"slug", "slot-x"}};

// Null means removal here, so with(kWin, "userId", nullptr) gives a payload without a sender, not
// one with a null sender. base is a copy, which leaves kWin as it was for the next case.
nlohmann::json with(nlohmann::json base, const char* key, const nlohmann::json& value) {
    if (value.is_null()) {
        base.erase(key);
    } else {
        base[key] = value;
    }
    return base;
}

// Under the default app name a win of any reward is shown. Under the other name it needs the
// reward type chips or a slug such as mega-chips-win. The player's own win and a payload without a
// usable type make no record, whereas a win without a sender does.
INSTANTIATE_TEST_SUITE_P(
    Table, BroadcastFilterTest,
    ::testing::Values(
        BroadcastCase{"GlimmoraShowsAll", "Glimmora", kWin, true},
        BroadcastCase{"OtherEditionNotChips", "Zentrix", kWin, false},
        BroadcastCase{"OtherEditionChipsReward", "Zentrix", with(kWin, "rewardType", "chips"), true},
        BroadcastCase{"OtherEditionChipsSlug", "Zentrix", with(kWin, "slug", "mega-chips-win"), true},
        BroadcastCase{"OwnWin", "Glimmora", with(kWin, "userId", 42), false},
        BroadcastCase{"OwnWinAsText", "Glimmora", with(kWin, "userId", "42"), false},
        BroadcastCase{"NoSender", "Glimmora", with(kWin, "userId", nullptr), true},
        BroadcastCase{"EmptyType", "Glimmora", with(kWin, "type", ""), false},
        BroadcastCase{"TypeNotText", "Glimmora", with(kWin, "type", 3), false},
        BroadcastCase{"NoPayload", "Glimmora", nlohmann::json(), false}),
    [](const auto& p) { return std::string(p.param.name); });

struct UserCase {
    const char* name;
    const char* type;
    nlohmann::json payload;
    const char* recordType;  // "" when no record
    const char* text;
    const char* slug;
    nlohmann::json textParams;
};

class UserBannerTest : public PushBannerTest, public ::testing::WithParamInterface<UserCase> {};

TEST_P(UserBannerTest, FollowsTheTable) {
    const auto& c = GetParam();
    casinoSocket->setupNotification({{"target", "user"}, {"type", c.type}, {"payload", c.payload}});
    EXPECT_EQ(showAsked, 1);  // asked also when nothing was made
    auto made = records();
    // Returns before made[0] is read, since there is no record to look at in these cases.
    if (std::string(c.recordType).empty()) {
        EXPECT_TRUE(made.empty());
        return;
    }
    ASSERT_EQ(made.size(), 1u);
    const auto& r = made[0];
    EXPECT_EQ(r.p_notificationTarget, "user");
    EXPECT_EQ(r.p_notificationType, c.recordType);
    EXPECT_EQ(r.p_notificationText, c.text);
    EXPECT_EQ(r.p_notificationSlug, c.slug);
    EXPECT_EQ(*r.p_textParams, c.textParams);
    EXPECT_EQ(r.p_duration, 4000);
}

// The name is read from a different place for each kind: name for friends, sender.name for likes
// and gifts, item.user.name for messages. If it is absent, or a number such as 1e300, the record
// is still made with an empty name. For a notification the type, text and slug come from the
// payload, so textSlug n_sale becomes "notification.n_sale".
INSTANTIATE_TEST_SUITE_P(
    Table, UserBannerTest,
    ::testing::Values(
        UserCase{"FriendRequest", "friendRequest", {{"type", "friend"}, {"name", "Ann"}}, "friend",
                 "notification.n_friendrequest", "notification", {{"friendName", "Ann"}}},
        UserCase{"FriendAccept", "friendAccept", {{"name", "Bo"}}, "textparam", "notification.n_friendaccepted",
                 "notification", {{"friendName", "Bo"}}},
        UserCase{"UserLike", "userLike", {{"sender", {{"name", "Cy"}}}}, "textparam", "notification.n_newlike",
                 "notification", {{"name", "Cy"}}},
        UserCase{"Gifting", "gifting", {{"sender", {{"name", "Di"}}}}, "textparam", "notification.n_newgift", "gift",
                 {{"name", "Di"}}},
        UserCase{"Messaging", "messaging", {{"item", {{"user", {{"name", "Ed"}}}}}}, "textparam",
                 "notification.n_privatemessage", "notification", {{"name", "Ed"}}},
        UserCase{"MessagingWithoutItem", "messaging", nlohmann::json::object(), "textparam",
                 "notification.n_privatemessage", "notification", {{"name", ""}}},
        UserCase{"UserLikeFromANumber", "userLike", {{"sender", {{"name", 1e300}}}}, "textparam",
                 "notification.n_newlike", "notification", {{"name", ""}}},
        UserCase{"Notification", "notification", {{"type", "offer"}, {"textSlug", "n_sale"}, {"slug", "sale"}},
                 "offer", "notification.n_sale", "sale", nullptr},
        UserCase{"Payload", "payload", {{"user", nlohmann::json::object()}}, "", "", "", nullptr},
        UserCase{"Unknown", "mystery", nlohmann::json::object(), "", "", "", nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PushBannerTest, NotificationCarriesItsOfferAndProgress) {
    casinoSocket->setupNotification(
        {{"target", "user"},
         {"type", "notification"},
         {"payload",
          {{"type", "progress"}, {"textSlug", "n_p"}, {"slug", "ev"}, {"param", {{"a", 1}}},
           {"offerSlug", "os"}, {"offerUrl", "https://x/o"}, {"progress", 0.25}}}});
    auto made = records();
    ASSERT_EQ(made.size(), 1u);
    // Here only the payload's param becomes the record's parameter. For a broadcast it is the
    // whole payload.
    EXPECT_EQ(*made[0].p_notificationParam, (nlohmann::json{{"a", 1}}));
    EXPECT_EQ(made[0].p_offerSlug, "os");
    EXPECT_EQ(made[0].p_offerUrl, "https://x/o");
    EXPECT_EQ(*made[0].p_progress, 0.25);
}

// One message is sent again under changing switches, and the star flag it carries lies at
// payload.progress.challenge.newStar. Because records are never cleared in between, the last check
// still expects the one record made earlier.
TEST_F(PushBannerTest, AStarOfAChallengeByRoadToVegasGeneration) {
    nlohmann::json star = {{"target", "user"},
                           {"type", "challenge"},
                           {"payload", {{"progress", {{"challenge", {{"newStar", true}}}}}}}};
    // Neither generation: nothing.
    casinoSocket->setupNotification(star);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(starBars, 0);

    // Only the second generation: its star bar, no record.
    roadToVegas = true;
    casinoSocket->setupNotification(star);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(starBars, 1);

    // The first generation makes the record, aimed at the journey.
    dataManager->setConfig({{"config", {{"featureEnabled", {{"journeyEvent", true}}}}}});
    // Stops here if the configuration did not switch the feature on, since the checks after it
    // would otherwise fail for an unrelated reason.
    ASSERT_TRUE(dataManager->isJourneyEnabled());
    casinoSocket->setupNotification(star);
    auto made = records();
    ASSERT_EQ(made.size(), 1u);
    // The record's target is "journey", although the message was addressed to "user". Its
    // parameter is the progress object alone, not the whole payload.
    EXPECT_EQ(made[0].p_notificationTarget, "journey");
    EXPECT_EQ(made[0].p_notificationType, "challenge");
    EXPECT_EQ(made[0].p_notificationText, "notification.n_newStar");
    EXPECT_EQ(*made[0].p_notificationParam, star["payload"]["progress"]);

    // Without the new star: nothing.
    star["payload"]["progress"]["challenge"]["newStar"] = false;
    casinoSocket->setupNotification(star);
    EXPECT_EQ(records().size(), 1u);
}

}  // namespace
