// The calendar's live-draw reminder: its spacing on the device clock over
// rebuilds of the lobby entries, and its banner with the picture from the
// content server.
#include "src/manager/dbcManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/livestream-notification.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/notificationTimer.h"
#include "tests/src/banners/DbcLiveDrawFixture.h"

namespace {

using namespace customBannerTest;

// A calendar generation that only notes the screens asked for.
class NotedCalendar : public DbcGeneration {
public:
    // Static because the manager builds and owns the instance, so the tests cannot reach it
    // directly. It outlives each test and is emptied in SetUp.
    static inline std::vector<std::string> opened;
    void init(const nlohmann::json&) override {}
    void reset() override {}
    bool isActive() const override { return true; }
    void updateData(const nlohmann::json&) override {}
    void updateBroadcast(const nlohmann::json&) override {}
    nlohmann::json getEventConfig() override { return nullptr; }
    // The one override with an effect: it notes the menu name, so a test can tell which screen a
    // tap asked for and how often.
    void showOverlay(const std::string& menu, const nlohmann::json&) override { opened.push_back(menu); }
    void showSeparateOverlay(const std::string&, const nlohmann::json&) override {}
};

class DbcLiveDrawBannerTest : public DbcLiveDrawFixture {
protected:
    // The base setup comes first, as it starts the shell and sets the device clock. The generation
    // is registered before it is selected by name.
    void SetUp() override {
        DbcLiveDrawFixture::SetUp();
        addPlainOverlay();
        NotedCalendar::opened.clear();
        dbcManager->registerGeneration("noted", [] { return std::make_unique<NotedCalendar>(); });
        dbcManager->select("noted");
    }

    static std::shared_ptr<DbcLivestreamNotification> banner() {
        // Null until the reminder's view has been made, so tests wait for bannerShown() before
        // they use it.
        return std::dynamic_pointer_cast<DbcLivestreamNotification>(
            bannerViews->made(DbcLivestreamNotification::kModule));
    }
    static bool bannerShown() { return bannerShownAt(DbcLivestreamNotification::kModule); }
    // One rebuild every 40 s for `seconds`; the device times of the banners.
    static std::vector<std::int64_t> rebuildFor(int seconds, const std::string& subTheme = "spring") {
        // Reads the timer's last shown time around each start(); a changed value counts as one
        // banner. The timer itself decides whether the spacing allows it.
        return rebuildEvery40s(
            seconds, [] { return dbcLiveDrawTimer->lastShown(); },
            [&] { dbcLiveDrawTimer->start(DbcLivestreamNotification::kModule, subTheme); });
    }
};

}  // namespace

TEST_F(DbcLiveDrawBannerTest, OneBannerThenTheFirstRebuildMoreThan240SecondsLater) {
    const auto start = engine::runtime().deviceTime();
    // Rebuilds come at 0, 40, 80 and so on up to 560 seconds. At 240 the gap is exactly 240, which
    // is not enough, so the second banner comes at 280. From there 520 is again exactly 240 later,
    // so the third comes at 560.
    EXPECT_EQ(rebuildFor(600), (std::vector<std::int64_t>{start, start + 280, start + 560}));
}

TEST_F(DbcLiveDrawBannerTest, NoBannerWhileAnOverlayIsOpenAndTheSpacingDoesNotStart) {
    const auto before = dbcLiveDrawTimer->lastShown();
    ASSERT_EQ(uiManager->showOverlay("test.plain"), OverlayResult::Opened);
    // 300 seconds are more than the spacing, so the open overlay is what holds the banner back.
    engine::runtime().advance(300000);
    dbcLiveDrawTimer->start(DbcLivestreamNotification::kModule, "spring");
    // A refused start must leave the time alone; otherwise the player would wait another 240
    // seconds after closing the overlay.
    EXPECT_EQ(dbcLiveDrawTimer->lastShown(), before);
    uiManager->hideOverlay();
    // Gives the overlay time to close; the check below makes sure it is gone before the next
    // attempt.
    engine::runtime().advance(1000);
    ASSERT_FALSE(uiManager->isAnyOverlayShown());
    dbcLiveDrawTimer->start(DbcLivestreamNotification::kModule, "spring");
    ASSERT_TRUE(dbcLiveDrawTimer->lastShown());
    EXPECT_EQ(*dbcLiveDrawTimer->lastShown(), engine::runtime().deviceTime());
}

TEST_F(DbcLiveDrawBannerTest, ATapSlidesItAwayAndOpensTheLiveView) {
    engine::runtime().advance(300000);
    dbcLiveDrawTimer->start(DbcLivestreamNotification::kModule, "spring");
    ASSERT_TRUE(bannerShown());
    auto shown = banner()->banner();
    const auto start = engine::runtime().getTimer();
    at(start, 600);
    EXPECT_DOUBLE_EQ(shown->group->y(), layoutManager->getTop() + 5);
    EXPECT_EQ(shown->sounds, std::vector<std::string>{"dbcspring/sounds/announcement"});
    banner()->tap();
    // A second tap during the slide-out must not open the live view again, so the list below holds
    // a single entry.
    banner()->tap();
    EXPECT_TRUE(shown->closing);
    EXPECT_EQ(NotedCalendar::opened, std::vector<std::string>{"liveraffle"});
    engine::runtime().advance(600);
    EXPECT_EQ(ends(), 1);
}

TEST_F(DbcLiveDrawBannerTest, UntouchedItLeavesAfterTenSecondsWithOneEndAndNoSoundWhenMuted) {
    // Muted for this event's name, the same "spring" the timer is started with.
    soundManager->setSoundAllowedForEvent("spring", false);
    engine::runtime().advance(300000);
    dbcLiveDrawTimer->start(DbcLivestreamNotification::kModule, "spring");
    ASSERT_TRUE(bannerShown());
    auto shown = banner()->banner();
    const auto start = engine::runtime().getTimer();
    at(start, DbcLivestreamNotification::kShowMs - 1);
    EXPECT_FALSE(shown->closing);
    // The stay plus the 500 ms slide-out, after which exactly one end is expected.
    at(start, DbcLivestreamNotification::kShowMs + 500);
    EXPECT_EQ(ends(), 1);
    EXPECT_TRUE(shown->sounds.empty());
    EXPECT_TRUE(NotedCalendar::opened.empty());
    // The setting belongs to the shared sound manager, so it is switched back for the tests that
    // follow.
    soundManager->setSoundAllowedForEvent("spring", true);
}

TEST_F(DbcLiveDrawBannerTest, AMissingPictureEndsTheBannerAndFreesTheLockedSlot) {
    engine::runtime().advance(300000);
    // The fixture puts the picture under the spring event's folder; none is there for this
    // sub-theme.
    dbcLiveDrawTimer->start(DbcLivestreamNotification::kModule, "unserved");
    // Queued while the reminder still holds the slot, so it can appear only after the failed
    // reminder has ended and let go.
    queueBoardBanner();
    ASSERT_TRUE(pumpIoUntil([] { return ends() >= 1; }));
    EXPECT_TRUE(boardBannerShown());
}

TEST_F(DbcLiveDrawBannerTest, ForceHideRemovesItWithoutAnEnd) {
    engine::runtime().advance(300000);
    dbcLiveDrawTimer->start(DbcLivestreamNotification::kModule, "spring");
    ASSERT_TRUE(bannerShown());
    banner()->forceHideNotification();
    EXPECT_FALSE(banner()->banner());
    // Longer than the ten-second stay and the slide-out together, so an end still pending after
    // the forced hide would be counted.
    engine::runtime().advance(11000);
    EXPECT_EQ(ends(), 0);
}
