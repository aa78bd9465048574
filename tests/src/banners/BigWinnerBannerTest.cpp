// The biggest-winner banner on the virtual clock: the next step, the
// countdown to the event's end, the close by its timer or a tap, and a
// background that does not come.
#include "src/manager/eventManager.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/view/events-v2/biggest-winner/themes/notification.h"
#include "tests/src/banners/CustomBannerFixture.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TimeKit.h"

namespace {

using namespace customBannerTest;
using nlohmann::json;

// A fixed start for both clocks, so an event's end can be written as an offset from it.
constexpr std::int64_t kNow = 1'800'000'000;
const std::string kDefault = "src.view.events-v2.biggest-winner.themes.big-winner.notification";
const std::string kInferno = "src.view.events-v2.biggest-winner.themes.big-winner-inferno.notification";

class BigWinnerBannerTest : public CustomBannerTest {
protected:
    // The background picture has to be on the content server before a banner asks for it, as the
    // banner counts as shown only once its picture is there. Device and server time start out
    // equal.
    void SetUp() override {
        CustomBannerTest::SetUp();
        ContentServer::write("app_production/events/big-winner/notification/big-winner.png", servedPictureBytes());
        engine::runtime().setDeviceTime(kNow);
        dataManager->setServerTime(kNow);
    }
    // The running event ends at `end`; its ladder's next step is 50000.
    static void event(std::int64_t end) {
        // The reply is set before the refresh that leads to the request for it. The first step is
        // already won, so the active one, 50000, is the next step a banner must name.
        server().setReply("events/biggestWinner2Data",
                          {{"status", 200},
                           {"biggestWinnerData",
                            {{"steps", {{{"win", 10000}, {"status", "won"}}, {{"win", 50000}, {"status", "active"}}}},
                             {"climbProgress", 0}}}});
        eventManager->refreshFromServer(json::array({{{"slug", "big-winner"},
                                                      {"event_type", "big-winner"},
                                                      {"end", end},
                                                      {"outputData", {{"manager", "big-winner"}}}}}));
        // Waiting for the data can move the clocks on, so a test that needs an exact second sets
        // them again afterwards.
        ASSERT_TRUE(runUntil([] { return bigWinnerManager->getServerData() != nullptr; }));
    }
    void request(const std::string& path) {
        ingameNotificationManager->showDirectForcedInfoLayer(
            notificationDataVO::newCustomWithPath(path, json::object(), [this](const JsonBox&) { ++taps; }), false);
    }
    // Null until the queue has had the view made, or if the path gave a view of another type.
    static std::shared_ptr<BigWinnerNotification> viewAt(const std::string& path) {
        return std::dynamic_pointer_cast<BigWinnerNotification>(bannerViews->made(path));
    }
    // View, banner and shown flag come about one after the other, so each is checked before the
    // next is read.
    static bool shown(const std::string& path) {
        return pumpIoUntil([path] {
            auto v = viewAt(path);
            return v && v->banner() && v->banner()->shown;
        });
    }
    // Server seconds since kNow. The expected countdown is worked out from it because the wait for
    // the picture may take time: after 1 s, 3661 - 1 = 3660 reads 01:01:00.
    static std::int64_t elapsed() { return dataManager->getServerTime() - kNow; }
};

TEST_F(BigWinnerBannerTest, TheBannerNamesTheNextStepCountsDownAndClosesAfterFiveSeconds) {
    event(kNow + 3661);
    // The countdown ticks each second from the banner's build: start it on a
    // whole second of the device clock, not wherever the wait for the event's
    // data left the clock's fraction.
    engine::runtime().setDeviceTime(kNow);
    dataManager->setServerTime(kNow);
    request(kDefault);
    ASSERT_TRUE(shown(kDefault));
    auto view = viewAt(kDefault);
    auto banner = view->banner();
    // Taken once the banner is shown, so the offsets below leave out the loading time.
    const auto start = engine::runtime().getTimer();
    EXPECT_EQ(view->nextStepText(), kit::Utils::formatNumber(50000));
    EXPECT_EQ(view->bannerCountdownText(), kit::Utils::timeToClock(3661 - elapsed()));
    // The banner begins at its hidden height and must have slid to 5 below the top by 1000 ms.
    EXPECT_DOUBLE_EQ(banner->group->y(), CustomBanner::kHiddenY);
    at(start, 1000);
    EXPECT_EQ(view->bannerCountdownText(), kit::Utils::timeToClock(3661 - elapsed()));
    EXPECT_EQ(banner->sounds, std::vector<std::string>{"bigwinner_note"});
    EXPECT_DOUBLE_EQ(banner->group->y(), layoutManager->getTop() + 5);
    // Checks 2 ms before the stay is over and again 3 ms after it, which brackets the close
    // without asking for the exact tick.
    at(start, CustomBanner::kStayMs - 2);
    EXPECT_FALSE(banner->closing);
    engine::runtime().advance(5);
    EXPECT_TRUE(banner->closing);
    engine::runtime().advance(CustomBanner::kSlideMs + 20);
    EXPECT_TRUE(banner->gone);
    EXPECT_EQ(ends(), 1);
    engine::runtime().advance(3000);
    EXPECT_EQ(ends(), 1) << "one end";
    EXPECT_EQ(taps, 0);
}

TEST_F(BigWinnerBannerTest, AnEndedEventShowsZeroAndATapOpensTheOverview) {
    // The event ended 10 s ago. The countdown must stop at zero instead of going negative, and the
    // banner still shows.
    event(kNow - 10);
    request(kDefault);
    ASSERT_TRUE(shown(kDefault));
    auto view = viewAt(kDefault);
    EXPECT_EQ(view->bannerCountdownText(), "00:00:00");
    engine::runtime().advance(2000);
    EXPECT_EQ(view->bannerCountdownText(), "00:00:00");
    view->tap();
    // The second tap meets a banner that is already closing and must not count, so there is one
    // tap and one end.
    view->tap();
    EXPECT_TRUE(view->banner()->closing);
    engine::runtime().advance(CustomBanner::kSlideMs + 20);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ends(), 1);
}

TEST_F(BigWinnerBannerTest, ABackgroundThatDoesNotComeEndsTheBannerByTheTenSecondRule) {
    // The server holds the picture back while the test moves only the virtual clock, so the
    // banner's time limit runs out first.
    ContentServer::get().setContentRule("/app_production/events/chip-olymp/notification/big-winner.png",
                                        {{"delayMs", 2000}});
    event(kNow + 100);
    request(kInferno);
    // 100 ms before the limit the view exists but is not shown and has not ended. 200 ms later the
    // queue gets its one end, without a tap.
    engine::runtime().advance(CustomBanner::kPictureLimitMs - 100);
    EXPECT_EQ(ends(), 0);
    ASSERT_TRUE(viewAt(kInferno));
    EXPECT_FALSE(viewAt(kInferno)->banner()->shown);
    engine::runtime().advance(200);
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(taps, 0);
    // The content server is shared, so the rule is taken off again or later tests would get the
    // slow picture too.
    ContentServer::get().clearContentRule("/app_production/events/chip-olymp/notification/big-winner.png");
}

}  // namespace
