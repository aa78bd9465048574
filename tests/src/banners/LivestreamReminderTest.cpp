// The live-stream reminder: its timing on the device clock over rebuilds of
// the event list, and its banner with the picture from the content server.
#include "engine/core/Log.h"
#include "src/manager/loginSession.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/scrapbook-livestream/livestream-notification.h"
#include "src/view/events-v2/scrapbook-livestream/timingManager.h"
#include "tests/src/banners/DbcLiveDrawFixture.h"

namespace {

using namespace customBannerTest;

class LivestreamReminderTest : public LivestreamBannerFixture {
protected:
    LivestreamReminderTest() : LivestreamBannerFixture("oktoberfest", 1'800'000'000) {}
    void SetUp() override {
        LivestreamBannerFixture::SetUp();
        addPlainOverlay();
        gStreams.clear();
        // The manager tells of the streams it opens at debug level.
        engine::log::setMinimumLevel(engine::log::Level::Debug);
        previousSink_ = engine::log::setSink([](engine::log::Level, std::string_view line) {
            if (line.rfind("scrapbookEventManager.showLiveStream ", 0) == 0) gStreams.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::log::setSink(previousSink_);
        engine::log::setMinimumLevel(engine::log::Level::Info);
        LivestreamBannerFixture::TearDown();
    }
    // The live streams the manager was asked to open.
    static inline std::vector<std::string> gStreams;
    engine::log::Sink previousSink_;

    static nlohmann::json event(const std::string& theme = "oktoberfest") {
        return {{"manager", "livestreamTimer"}, {"theme", theme}, {"livestream", "https://stream.example/live"}};
    }
    static std::shared_ptr<LivestreamNotification> banner() {
        return std::dynamic_pointer_cast<LivestreamNotification>(bannerViews->made(TimingManager::kBannerPath));
    }
    static std::size_t streams() { return gStreams.size(); }
    // One rebuild of the event list every 40 s for `seconds`; the device
    // times at which the reminder was shown.
    static std::vector<std::int64_t> rebuildFor(int seconds, const nlohmann::json& data = event()) {
        return rebuildEvery40s(
            seconds, [] { return timingManager->lastShown(); }, [&] { timingManager->init(data); });
    }
};

}  // namespace

TEST_F(LivestreamReminderTest, ShownAtTheFirstRebuildThenOnlyAfterMoreThan240Seconds) {
    const auto start = engine::runtime().deviceTime();
    const auto shown = rebuildFor(600);
    // 240 s after a showing is not enough: the next rebuild, at 280 s, shows it.
    EXPECT_EQ(shown, (std::vector<std::int64_t>{start, start + 280, start + 560}));

    // Another event starting within 240 s of a showing shows nothing either.
    const auto last = *timingManager->lastShown();
    timingManager->init(event("other-theme"));
    EXPECT_EQ(timingManager->lastShown(), last);
}

TEST_F(LivestreamReminderTest, NoReminderWhileAnOverlayIsOpen) {
    ASSERT_EQ(uiManager->showOverlay("test.plain"), OverlayResult::Opened);
    ASSERT_TRUE(uiManager->isAnyOverlayShown());
    timingManager->init(event());
    EXPECT_FALSE(timingManager->lastShown());
    uiManager->hideOverlay();
    engine::runtime().advance(1000);
    ASSERT_FALSE(uiManager->isAnyOverlayShown());
    timingManager->init(event());
    EXPECT_TRUE(timingManager->lastShown());
}

TEST_F(LivestreamReminderTest, ATapClosesTheBannerAndOpensTheStreamOnce) {
    timingManager->init(event());
    ASSERT_TRUE(bannerShownAt(TimingManager::kBannerPath));
    auto shown = banner()->banner();
    const auto start = engine::runtime().getTimer();
    at(start, 600);
    EXPECT_DOUBLE_EQ(shown->group->y(), layoutManager->getTop() + 5);
    EXPECT_EQ(shown->sounds, std::vector<std::string>{"bigwinner_note"});
    banner()->tap();
    banner()->tap();
    EXPECT_TRUE(shown->closing);
    EXPECT_EQ(gStreams, std::vector<std::string>{"scrapbookEventManager.showLiveStream https://stream.example/live"});
    engine::runtime().advance(600);
    EXPECT_EQ(ends(), 1);
}

TEST_F(LivestreamReminderTest, WithoutATapTheBannerClosesAfterTenSeconds) {
    timingManager->init(event());
    ASSERT_TRUE(bannerShownAt(TimingManager::kBannerPath));
    auto shown = banner()->banner();
    const auto start = engine::runtime().getTimer();
    at(start, LivestreamNotification::kShowMs - 1);
    EXPECT_FALSE(shown->closing);
    at(start, LivestreamNotification::kShowMs);
    EXPECT_TRUE(shown->closing);
    at(start, LivestreamNotification::kShowMs + 500);
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(streams(), 0u);
}

TEST_F(LivestreamReminderTest, AFailedPictureEndsTheBannerSoTheNextOneFollows) {
    timingManager->init(event("not-served"));
    // A banner queued behind the locked reminder.
    queueBoardBanner();
    ASSERT_TRUE(pumpIoUntil([] { return ends() >= 1; }));
    EXPECT_TRUE(boardBannerShown());
}

TEST_F(LivestreamReminderTest, ATapAfterTheLoginEndedOpensNothing) {
    timingManager->init(event());
    ASSERT_TRUE(bannerShownAt(TimingManager::kBannerPath));
    loginSession->end("test logout");
    if (banner() && banner()->banner()) banner()->tap();
    EXPECT_EQ(streams(), 0u);
}
