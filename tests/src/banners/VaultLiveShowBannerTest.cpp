// The bank vault's live-show banner on the virtual clock: its picture from
// the content server, 10 s on screen, a tap running the record's callback,
// a forced hide, and a picture that fails.
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/components/liveShowNotification.h"
#include "tests/src/banners/CustomBannerFixture.h"

namespace {

using namespace customBannerTest;
using nlohmann::json;

// The theme is a path without language or extension; SetUp serves its picture with "_en.png"
// added.
constexpr const char* kTheme = "events/bankvault-wiesnzauber-raffle-now/livestreaminfo/teaser";

class VaultLiveShowBannerTest : public CustomBannerTest {
protected:
    void SetUp() override {
        CustomBannerTest::SetUp();
        // The view has to be registered before a record naming it is shown.
        registerBankVaultBanner(*bannerViews);
        ContentServer::write(std::string("app_production/") + kTheme + "_en.png", servedPictureBytes());
    }
    // Null until the banner view has been made, so shown() tests each step before it follows it.
    static std::shared_ptr<LiveShowNotification> banner() {
        return std::dynamic_pointer_cast<LiveShowNotification>(bannerViews->made(BankVaultManager::kLiveShowBanner));
    }
    static bool shown() {
        return pumpIoUntil([] { return banner() && banner()->banner() && banner()->banner()->shown; });
    }
    // The callback only counts, so taps stays 0 unless the record's callback really ran.
    void showBanner(const std::string& theme = kTheme) {
        ingameNotificationManager->showDirectForcedInfoLayer(
            notificationDataVO::newCustomWithPath(BankVaultManager::kLiveShowBanner, json{{"theme", theme}},
                                                  [this](const JsonBox&) { ++taps; }),
            true);
    }
};

TEST_F(VaultLiveShowBannerTest, UntouchedItStaysTenSecondsAndEndsOnce) {
    showBanner();
    ASSERT_TRUE(shown());
    const auto start = engine::runtime().getTimer();
    auto view = banner();
    EXPECT_EQ(view->getView()->name(), "bankvault.liveShowBanner");
    EXPECT_EQ(view->banner()->record.p_notificationPath, BankVaultManager::kLiveShowBanner);
    // Still up at 9 s and ended by 10.6 s, which leaves 600 ms for leaving the screen. The look at
    // 20 s would catch a second end.
    at(start, 9000);
    EXPECT_EQ(ends(), 0);
    at(start, 10600);
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(taps, 0);
    at(start, 20000);
    EXPECT_EQ(ends(), 1);
}

TEST_F(VaultLiveShowBannerTest, ATapSlidesItOutAndRunsTheCallbackOnce) {
    showBanner();
    ASSERT_TRUE(shown());
    // Lets the banner finish coming in before it is tapped.
    engine::runtime().advance(600);
    banner()->tap();
    // The second tap meets a banner that is already leaving and must not run the callback again.
    banner()->tap();
    engine::runtime().advance(600);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ends(), 1);
}

TEST_F(VaultLiveShowBannerTest, AForcedHideEndsItWithoutTheCallback) {
    showBanner();
    ASSERT_TRUE(shown());
    banner()->forceHideNotification();
    // Eleven seconds go beyond the normal showing time, so a timer left running would have fired
    // by now.
    engine::runtime().advance(11000);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(banner()->banner());
}

TEST_F(VaultLiveShowBannerTest, APictureThatFailsOrAThemeThatIsNoSafePathEndsItAtOnce) {
    for (const char* theme : {"events/nothing-here/teaser", "../../secret"}) {
        SCOPED_TRACE(theme);
        // ends() keeps counting over both themes, so each round compares with its own starting
        // value.
        const int before = ends();
        showBanner(theme);
        ASSERT_TRUE(pumpIoUntil([before] { return ends() > before; }));
        EXPECT_EQ(taps, 0);
    }
    // A failed banner must also release the layer, or this good one would wait behind it.
    showBanner();
    EXPECT_TRUE(shown()) << "the layer is free for the next banner";
}

}  // namespace
