// The spin-rewards claim and restart banners on the virtual clock, with
// their pictures from the content server.
#include "src/view/events-v2/spinrewards/spinRewardsBanner.h"
#include "tests/src/banners/CustomBannerFixture.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TimeKit.h"

namespace {

using namespace customBannerTest;
using nlohmann::json;

// The common zero of the device clock and the server clock; the restart banner's expiry is given
// relative to it.
constexpr std::int64_t kNow = 1'800'000'000;

// SetUp puts the banners' pictures on the content server and sets both clocks to kNow. The tests
// then queue a banner with request(), pump with shown() until its pictures have arrived, and only
// after that move the virtual clock. viewAt() fetches the view made for a path.
class SpinRewardsBannerTest : public CustomBannerTest {
protected:
    void SetUp() override {
        CustomBannerTest::SetUp();
        const std::string bytes = servedPictureBytes();
        // A failure here also keeps the test body from running, so no test goes on with empty
        // pictures.
        ASSERT_FALSE(bytes.empty());
        // The headline's name contains the short locale, so it has to be built from the language
        // in use.
        const std::vector<std::string> names = {"notification_background.png", "notification_clock.png",
                                                "notification_display.png",
                                                "notification_headline_" + localizationManager->getLocaleShort() + ".png"};
        for (const auto& name : names) {
            // The folder is that of the theme "spinrewards", so a record with another theme finds
            // no pictures.
            ContentServer::write("app_production/events/spinrewards/notification/" + name, bytes);
        }
        engine::runtime().setDeviceTime(kNow);
        dataManager->setServerTime(kNow);
    }

    template <class View>
    static std::shared_ptr<View> viewAt(const char* path) {
        return std::dynamic_pointer_cast<View>(bannerViews->made(path));
    }
    void request(const char* path, const json& data) {
        ingameNotificationManager->showDirectForcedInfoLayer(
            notificationDataVO::newCustomWithPath(path, data, [this](const JsonBox&) { ++taps; }), true);
    }
    template <class View>
    static bool shown(const char* path) {
        return pumpIoUntil([path] {
            auto v = viewAt<View>(path);
            return v && v->banner() && v->banner()->shown;
        });
    }
    template <class View>
    static bool gone(const char* path) {
        return pumpIoUntil([path] {
            auto v = viewAt<View>(path);
            return v && !v->banner();
        });
    }
};

TEST_F(SpinRewardsBannerTest, TheClaimBannerShowsThePayoutAndClosesAfterFiveSeconds) {
    using View = SpinRewardsClaimNotification;
    request(View::kModule, {{"winAmount", 50000}, {"theme", "spinrewards"}});
    ASSERT_TRUE(shown<View>(View::kModule));
    auto view = viewAt<View>(View::kModule);
    auto banner = view->banner();
    const auto start = engine::runtime().getTimer();
    EXPECT_EQ(view->bannerAmountText(), kit::Utils::formatNumber(50000));
    EXPECT_EQ(banner->sounds, std::vector<std::string>{"alert"});
    EXPECT_DOUBLE_EQ(banner->group->y(), CustomBanner::kHiddenY);
    at(start, CustomBanner::kSlideMs);
    EXPECT_DOUBLE_EQ(banner->group->y(), layoutManager->getTop());
    // The stay is counted from the showing and includes the slide-in; the slide-out comes after
    // it.
    at(start, CustomBanner::kStayMs - 1);
    EXPECT_FALSE(banner->closing);
    at(start, CustomBanner::kStayMs);
    EXPECT_TRUE(banner->closing);
    engine::runtime().advance(CustomBanner::kSlideMs);
    EXPECT_TRUE(banner->gone);
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(SpinRewardsBannerTest, TheRestartBannerKeepsTheTimeOfItsLoadAndATapClosesIt) {
    using View = SpinRewardsRestartNotification;
    request(View::kModule, {{"winAmount", 900}, {"expiry", kNow + 3600}, {"theme", "spinrewards"}});
    ASSERT_TRUE(shown<View>(View::kModule));
    auto view = viewAt<View>(View::kModule);
    const std::string loaded = view->bannerAmountText();
    // Loading may take some server time, and this is taken off the hour. If 2 s have passed since
    // kNow, the text must be the clock for 3598 s.
    EXPECT_EQ(loaded, kit::Utils::timeToClock(3600 - (dataManager->getServerTime() - kNow)));
    engine::runtime().advance(3000);
    EXPECT_EQ(view->bannerAmountText(), loaded) << "it does not count down";
    view->tap();
    EXPECT_TRUE(view->banner()->closing);
    engine::runtime().advance(CustomBanner::kSlideMs);
    // A tap runs the callback once, and the end is still reported only once, after the slide-out.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ends(), 1);
}

TEST_F(SpinRewardsBannerTest, ABannerThatCannotShowEndsOnceAndFreesTheSlot) {
    using Restart = SpinRewardsRestartNotification;
    using Claim = SpinRewardsClaimNotification;
    struct Case {
        const char* name;
        const char* path;
        json data;
    };
    // A restart banner without an expiry, a theme without pictures and a theme that is not a plain
    // folder name. Each must give the slot back, or the next request in this loop would never be
    // served.
    const Case cases[] = {
        {"NoExpiry", Restart::kModule, {{"winAmount", 1}, {"theme", "spinrewards"}}},
        {"MissingPictures", Claim::kModule, {{"winAmount", 1}, {"theme", "nosuchtheme"}}},
        {"UnsafeTheme", Claim::kModule, {{"winAmount", 1}, {"theme", "../x"}}},
    };
    // The end reports add up over the cases, so each one is compared with a running total.
    int expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        request(c.path, c.data);
        // Either its pictures fail, or it shows and closes at once.
        ASSERT_TRUE(pumpIoUntil([&] {
            auto view = std::dynamic_pointer_cast<CustomBanner>(bannerViews->made(c.path));
            return ends() == expected + 1 || (view && view->banner() && view->banner()->shown);
        }));
        engine::runtime().advance(CustomBanner::kSlideMs + 100);
        ++expected;
        EXPECT_EQ(ends(), expected);
        // Waiting past the time limit for pictures proves that a banner which has already ended
        // does not report again when the limit runs out.
        engine::runtime().advance(CustomBanner::kPictureLimitMs);
        EXPECT_EQ(ends(), expected) << "one end report";
    }
    // A forced hide ends the banner without a report.
    request(Claim::kModule, {{"winAmount", 2}, {"theme", "spinrewards"}});
    ASSERT_TRUE(shown<Claim>(Claim::kModule));
    viewAt<Claim>(Claim::kModule)->forceHideNotification();
    // This covers a full normal run, so a close timer left behind by the forced hide would raise
    // the count.
    engine::runtime().advance(CustomBanner::kStayMs + CustomBanner::kSlideMs);
    EXPECT_EQ(ends(), expected);
}

}  // namespace
