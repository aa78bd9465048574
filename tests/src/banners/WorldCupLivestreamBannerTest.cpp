// The world-cup collection's live-stream banner: a banner record naming its
// module shows the picture of the fixed "wm2018" folder, whatever theme the
// record carries; a tap hands the record's data to its callback.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/ingameNotificationManager.h"
#include "src/view/events-v2/scrapbook-livestream/livestream-notification.h"
#include "tests/src/banners/DbcLiveDrawFixture.h"

namespace {

using namespace customBannerTest;

// Adds the world-cup record and a typed way to its view to the shared live-stream fixture.
class WorldCupLivestreamBannerTest : public LivestreamBannerFixture {
protected:
    WorldCupLivestreamBannerTest() : LivestreamBannerFixture("wm2018", 1'800'000'000) {}

    // Shows the banner; `taps` counts the callback's calls, `stream` keeps the data it was handed.
    void showBanner() {
        // The record's theme differs from the served folder, so the banner can only appear if that
        // theme is ignored.
        ingameNotificationManager->showDirectForcedInfoLayer(notificationDataVO::newCustomWithPath(
            LivestreamNotification::kWorldCupModule, nlohmann::json{{"theme", "other"}, {"stream", "live-1"}},
            [this](const JsonBox& data) {
                ++taps;
                // A missing key gives an empty string, which the comparison with "live-1" would
                // reveal.
                stream = engine::json::getString(data.get(), "stream", "", "test");
            }));
    }
    // Null while no view has been made for the module; the tests wait for bannerShownAt before
    // they use it.
    static std::shared_ptr<LivestreamNotification> banner() {
        return std::dynamic_pointer_cast<LivestreamNotification>(
            bannerViews->made(LivestreamNotification::kWorldCupModule));
    }

    int taps = 0;
    std::string stream;
};

}  // namespace

TEST_F(WorldCupLivestreamBannerTest, UntouchedItStaysTenSecondsThenEndsOnce) {
    showBanner();
    ASSERT_TRUE(bannerShownAt(LivestreamNotification::kWorldCupModule));
    // Held here so that its state can be read without asking the view again.
    auto shown = banner()->banner();
    const auto start = engine::runtime().getTimer();
    // After 600 ms the slide has ended and the banner rests 5 below the top edge.
    at(start, 600);
    EXPECT_DOUBLE_EQ(shown->group->y(), layoutManager->getTop() + 5);
    EXPECT_EQ(shown->sounds, std::vector<std::string>{"bigwinner_note"});
    // One millisecond before the limit it must not have begun to close; 500 ms after it the end is
    // reported.
    at(start, LivestreamNotification::kShowMs - 1);
    EXPECT_FALSE(shown->closing);
    at(start, LivestreamNotification::kShowMs + 500);
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(WorldCupLivestreamBannerTest, ATapSlidesItOutAndHandsTheDataToTheCallbackOnce) {
    showBanner();
    ASSERT_TRUE(bannerShownAt(LivestreamNotification::kWorldCupModule));
    at(engine::runtime().getTimer(), 600);
    banner()->tap();
    // Repeats the tap during the slide out; the callback must not run twice.
    banner()->tap();
    // The callback runs with the tap itself, while the end is reported only after the slide.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(stream, "live-1");
    engine::runtime().advance(600);
    EXPECT_EQ(ends(), 1);
}

TEST_F(WorldCupLivestreamBannerTest, ForcedAwayItEndsWithoutItsReport) {
    showBanner();
    ASSERT_TRUE(bannerShownAt(LivestreamNotification::kWorldCupModule));
    banner()->forceHideNotification();
    // Long enough for a slide out, so a report would have arrived by now.
    engine::runtime().advance(1000);
    EXPECT_EQ(ends(), 0);
    EXPECT_EQ(taps, 0);
}
