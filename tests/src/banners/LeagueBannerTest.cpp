// The league's rank banner: its content by event, the avatars swapping, the
// season countdown, the slide in from above, the close by its timer or a
// tap that opens the league, and a second banner waiting behind it.
#include <algorithm>

#include "src/manager/leagueManager.h"
#include "src/view/league/components/notification.h"
#include "tests/src/banners/CustomBannerFixture.h"
#include "utils/kit/TimeKit.h"

using namespace customBannerTest;
using nlohmann::json;

namespace {

// The fixture gives the league manager a player in division 5 with a running season, and offers
// two ways to a banner. show() sends a record through the notification queue, so a second banner
// waits behind the first, while build() makes a view that no queue knows of. Both use record(),
// whose callback counts in taps.
class LeagueBannerTest : public CustomBannerTest {
protected:
    void SetUp() override {
        CustomBannerTest::SetUp();
        registerLeagueBanner(*bannerViews);
        dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", {{"leagueloyalty", true}}}}}});
        // Division 5 has a neighbour on both sides, so a promotion can name 4 and a demotion 6.
        // The season's end lies 90061 s ahead, which is 86400 + 3600 + 60 + 1: one day, one hour,
        // one minute and one second, so no unit of the countdown starts at zero.
        leagueManager->setData({{"user", {{"division", 5}, {"rank", 3}}},
                                {"seasonCurrent", {{"slug", "s"}, {"ended", dataManager->getServerTime() + 90061}}}});
    }
    // Both avatar addresses are empty, so no picture has to be loaded. The callback captures the
    // fixture, so a record must not be run after its test.
    notificationDataVO record(const std::string& event) {
        const json data = {{"event", event},
                           {"userData", {{"avatarUrl", ""}, {"userName", "Me"}}},
                           {"otherUserData", {{"avatarUrl", ""}, {"userName", "Rita"}}}};
        return notificationDataVO::newCustomWithPath(LeagueRankNotification::kPath, data,
                                                     [this](const JsonBox&) { ++taps; });
    }
    // Through the banner queue, locked in view as the league manager shows it.
    void show(const std::string& event) { ingameNotificationManager->showDirectForcedInfoLayer(record(event), true); }
    // The view alone, outside the queue.
    std::shared_ptr<LeagueRankNotification> build(const std::string& event) {
        auto view = LeagueRankNotification::create();
        view->init(record(event), {});
        return view;
    }
    // Gives null when no view was made or it has another type. Ask again after each show(),
    // because the next banner may be another view.
    static std::shared_ptr<LeagueRankNotification> league() {
        return std::dynamic_pointer_cast<LeagueRankNotification>(bannerViews->made(LeagueRankNotification::kPath));
    }
    static bool has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

TEST_F(LeagueBannerTest, EachEventShowsItsTextsAndPictures) {
    struct Case {
        const char* event;
        bool title;
        std::string description;
        const char* picture;  // at the right; null: none or avatars
        bool avatars;
    };
    // A smaller number is a higher division: from 5, a promotion leads to 4 and a demotion to 6.
    // The demotion shows a warning sign in place of the division's picture. An event the banner
    // does not know must look like "default": background and logo, no texts.
    const Case cases[] = {
        {"user-promotion", false, kit::S_("league.notification_user-promotion", {{"playername", "Rita"}}), nullptr, true},
        {"user-demotion", false, kit::S_("league.notification_user-demotion", {{"playername", "Rita"}}), nullptr, true},
        {"season-end-promotion", true,
         kit::S_("league.notification_season-end-promotion") + " " + kit::S_("league.division_4"),
         "league_internal/pp_liga_4", false},
        {"season-end-demotion", true,
         kit::S_("league.notification_season-end-demotion") + " " + kit::S_("league.division_6"),
         "league_internal/notification/warning_sign", false},
        {"season-end-retain", true,
         kit::S_("league.notification_season-end-retain") + " " + kit::S_("league.division_5"),
         "league_internal/pp_liga_5", false},
        {"default", false, "", nullptr, false},
        {"something-new", false, "", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        auto view = build(c.event);
        ASSERT_TRUE(view && view->banner() && view->banner()->shown);
        const auto& banner = *view->banner();
        EXPECT_TRUE(has(banner.resources, "league_internal/notification/bg"));
        EXPECT_TRUE(has(banner.resources, "league_internal/notification/logo"));
        EXPECT_EQ(static_cast<bool>(view->title()), c.title);
        EXPECT_EQ(view->description() ? view->description()->text() : "", c.description);
        if (c.picture) { EXPECT_TRUE(has(banner.resources, c.picture)); }
        EXPECT_EQ(static_cast<bool>(view->leavingAvatar()), c.avatars);
        // Each avatar is a ring; without a picture address it holds the stand-in face.
        EXPECT_EQ(has(banner.resources, "common/friends_facebook"), c.avatars);
        // The exact count catches pictures nobody asked for: background and logo make 2, a picture
        // at the right adds 1, the two avatars add 4. So "user-promotion" has 6,
        // "season-end-promotion" 3 and "default" 2.
        EXPECT_EQ(banner.resources.size(), 2u + (c.picture ? 1u : 0u) + (c.avatars ? 4u : 0u));
        EXPECT_EQ(banner.sounds, std::vector<std::string>{"notification"});
        // No queue ends a view from build(), so each case hides its own before the next is built.
        view->forceHideNotification();
    }
}

TEST_F(LeagueBannerTest, ASeasonEndOutsideTheLeagueLeavesTheDivisionOut) {
    // This replaces the data from SetUp with an empty season. Division 1 is the edge case: one
    // step up would be 1 - 1 = 0, and no picture of a division 0 may be asked for.
    leagueManager->setData({{"user", {{"division", 1}}}, {"seasonCurrent", json::object()}});
    auto view = build("season-end-promotion");
    ASSERT_TRUE(view->banner());
    EXPECT_EQ(view->description()->text(), kit::S_("league.notification_season-end-promotion"));
    EXPECT_FALSE(has(view->banner()->resources, "league_internal/pp_liga_0"));
}

TEST_F(LeagueBannerTest, AvatarsSwapTheCountdownTicksAndTheTimerClosesAfterTenSeconds) {
    show("user-promotion");
    auto view = league();
    ASSERT_TRUE(view && view->banner());
    auto banner = view->banner();
    // The times below count from this moment, when the banner is still hidden above the screen.
    const auto start = engine::runtime().getTimer();
    EXPECT_DOUBLE_EQ(banner->group->y(), CustomBanner::kHiddenY);
    const auto leaving = view->leavingAvatar();
    const auto arriving = view->arrivingAvatar();
    // The resting place must be read before the clock moves, since the swap shifts the leaving
    // avatar 100 to the side and brings the arriving one to this same height.
    const double x = leaving->x(), restY = leaving->y();
    EXPECT_DOUBLE_EQ(arriving->y(), restY + 35);
    EXPECT_DOUBLE_EQ(arriving->alpha(), 0);
    at(start, 500);
    EXPECT_DOUBLE_EQ(banner->group->y(), layoutManager->getTop() + LeagueRankNotification::kTopOffset);
    at(start, 750);
    EXPECT_DOUBLE_EQ(leaving->alpha(), 1);
    at(start, 1250);
    EXPECT_DOUBLE_EQ(leaving->x(), x + 100);
    EXPECT_DOUBLE_EQ(leaving->alpha(), 0);
    // Half the time gives 1 - 0.5 * 0.5 = 0.75. With the end at 1500 ms, this puts the arriving
    // avatar's fade between 1000 and 1500 ms.
    EXPECT_DOUBLE_EQ(arriving->alpha(), 0.75) << "half way by out-quad";
    at(start, 1500);
    EXPECT_DOUBLE_EQ(arriving->alpha(), 1);
    EXPECT_DOUBLE_EQ(arriving->y(), restY);
    // The two checks, one millisecond apart, pin the close to exactly ten seconds after the
    // showing, with the slide-in included.
    at(start, 9999);
    EXPECT_FALSE(banner->closing);
    at(start, 10000);
    EXPECT_TRUE(banner->closing);
    // The slide-out takes these 500 ms. The view is dropped only after it, and a close by the
    // timer does not run the tap callback.
    engine::runtime().advance(500);
    EXPECT_FALSE(league()->getView());
    EXPECT_EQ(taps, 0);

    show("season-end-retain");
    view = league();
    const auto ended = leagueManager->getSeasonStatusVO()->ended;
    // The server time is read anew at each call, so the second comparison, 3 s later, asks the
    // title to follow that clock and not to keep its first text.
    const auto expected = [ended] {
        return kit::S_("league.season_ends_in") + " " +
               kit::Utils::timeToClockAndDay(static_cast<std::int64_t>(ended) - dataManager->getServerTime());
    };
    EXPECT_EQ(view->title()->text(), expected());
    engine::runtime().advance(3000);
    EXPECT_EQ(view->title()->text(), expected());
}

TEST_F(LeagueBannerTest, ATapDuringTheSlideInClosesFromThereAndOpensTheLeagueASecondWaits) {
    show("default");
    auto view = league();
    auto banner = view->banner();
    // At 200 ms the banner is still on its way in, as it reaches its resting place only at 500 ms.
    engine::runtime().advance(200);
    show("user-demotion");
    EXPECT_EQ(view->banner(), banner) << "locked in view: the second waits";
    const double y = banner->group->y();
    view->tap();
    // The callback runs at the tap itself and does not wait for the slide-out.
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(banner->closing);
    engine::runtime().advance(16);
    EXPECT_LT(banner->group->y(), y + 1) << "slides back from where it stood";
    engine::runtime().advance(600);
    // Only the demotion banner has avatars, so they tell it from the "default" one. The steps of
    // 500 ms are short against the ten seconds a banner stays, so it cannot come and go between
    // two looks; 40 of them limit the wait to 20 s.
    for (int i = 0; i < 40 && !(league()->banner() && league()->leavingAvatar()); ++i) engine::runtime().advance(500);
    ASSERT_TRUE(league()->banner());
    EXPECT_NE(league()->banner(), banner);
    EXPECT_TRUE(league()->leavingAvatar()) << "the waiting demotion banner came next";
}

}  // namespace
