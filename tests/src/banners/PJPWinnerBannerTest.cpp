// The personal-jackpot winner banner: a broadcast over the loopback casino
// socket shows it through the manager's block; it slides in, stays 10 s and
// slides out on the virtual clock.
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/ui/win-notification.h"
#include "tests/src/banners/CustomBannerFixture.h"

namespace {

using namespace customBannerTest;
using nlohmann::json;

// The payload carries the prize both as chips and as money, so prizeText() has to choose. The
// amounts are ready-made texts with dots between the thousands, not numbers.
json winner(const char* name) {
    return {{"type", "personal-jackpot"}, {"avatarData", {{"name", name}}}, {"numbersHit", 5},
            {"amountChipsText", "2.000.000"}, {"amountMoneyText", "1.250"}, {"symbol", "€"}};
}

// Winners reach the banner by a broadcast over the socket or by a direct call of the manager, and
// both pass its block time. The tests wait for the view with shown(), then move the virtual clock
// and count the end reports.
class PJPWinnerBannerTest : public CustomBannerTest {
protected:
    void SetUp() override {
        CustomBannerTest::SetUp();
        registerPJPWinNotification(*bannerViews);
        // With a block still running from an earlier winner, the first one of this test would not
        // be shown.
        PJPManager->notificationBlockTime = 0;  // the manager is there, as after the start
    }
    static std::shared_ptr<PJPWinNotification> banner() {
        return std::dynamic_pointer_cast<PJPWinNotification>(bannerViews->made(PJPManagerClass::kWinNotificationView));
    }
    // The broadcast arrives through real socket traffic, so this pumps until it is there. The
    // view, its banner and the shown flag are checked in that order because each may still be
    // missing.
    static bool shown() {
        return pumpIoUntil([] { return banner() && banner()->banner() && banner()->banner()->shown; });
    }
};

}  // namespace

TEST_F(PJPWinnerBannerTest, TheBroadcastShowsOneBannerForTenSecondsAndEndsOnce) {
    connect();
    push("broadcast", "notification", winner("Ada"));
    ASSERT_TRUE(shown());
    const auto start = engine::runtime().getTimer();
    auto view = banner();
    const auto& texts = view->banner()->texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ada"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2.000.000"), texts.end()) << "no jackpot of the player's own: chips";
    EXPECT_DOUBLE_EQ(view->getView()->y(), CustomBanner::kHiddenY);

    // A second winner within the block time shows nothing.
    push("broadcast", "notification", winner("Bob"));
    ASSERT_TRUE(pumpIoUntil([] { return !gTrace.empty(); }));
    engine::runtime().advance(100);
    EXPECT_EQ(view->banner()->texts.front(), texts.front());

    // The slide-out starts at 10 s and the end is reported only when it is over, between 10.4 and
    // 10.6 s. The look at 20 s proves that no second report follows.
    at(start, 10400);
    EXPECT_EQ(ends(), 0);
    at(start, 10600);
    EXPECT_EQ(ends(), 1);
    at(start, 20000);
    EXPECT_EQ(ends(), 1);
}

TEST_F(PJPWinnerBannerTest, TheMoneyPrizeOnlyForAMoneyJackpotAndATapWhileSlidingOutDoesNothing) {
    // A fresh record counts as a money jackpot, so the prize is the money text with its symbol.
    // Setting the currency to "chips" switches to the other text.
    PJPManager->data = std::make_unique<PJPRecord>();
    EXPECT_EQ(PJPWinNotification::prizeText(winner("Ada")), "1.250 €");
    PJPManager->data->currency = "chips";
    EXPECT_EQ(PJPWinNotification::prizeText(winner("Ada")), "2.000.000");

    PJPManager->showWinnerNotification(winner("Ada"));
    ASSERT_TRUE(shown());
    const auto start = engine::runtime().getTimer();
    at(start, 10100);  // sliding out
    banner()->tap();
    at(start, 11000);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(ends(), 1);

    // A forced hide ends it without the hide callback.
    PJPManager->notificationBlockTime = 0;
    PJPManager->showWinnerNotification(winner("Cy"));
    ASSERT_TRUE(shown());
    const int before = ends();
    banner()->forceHideNotification();
    // Eleven seconds cover a whole normal run, so a timer that outlived the forced hide would show
    // up as one more end report.
    engine::runtime().advance(11000);
    EXPECT_EQ(ends(), before);
}

TEST_F(PJPWinnerBannerTest, AnAmountNoPlayerShouldReadShowsNoAmount) {
    struct Row {
        json amount;
        const char* shown;
    } rows[] = {{"2.000.000", "2.000.000"},
                {std::string(100 * 1024, '9'), ""},
                {"1e+300", ""},
                {"-5.000", ""},
                {"no digit", ""}};
    // The first row proves that a normal amount passes. The others give an empty text: 102400
    // digits, an exponent, a negative amount and a text without digits. Only the chips text is
    // replaced, so the manager must hold no money jackpot here.
    for (const auto& row : rows) {
        // The trace is cut to 20 characters, or the long row would flood the output.
        SCOPED_TRACE(row.amount.dump().substr(0, 20));
        json payload = winner("Ada");
        payload["amountChipsText"] = row.amount;
        EXPECT_EQ(PJPWinNotification::prizeText(payload), row.shown);
    }
}

TEST_F(PJPWinnerBannerTest, ANameNoPlayerShouldReadShowsNoName) {
    struct Row {
        json name;
        const char* shown;
    } rows[] = {{"Ada", "Ada"}, {std::string(100 * 1024, '4'), ""}, {"1e+300", ""}, {42, ""}};
    // A name must be a JSON string, so the number 42 gives no name, and neither does a text that
    // is one long or exponential number.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name.dump().substr(0, 20));
        json payload = winner("Ada");
        payload["avatarData"]["name"] = row.name;
        EXPECT_EQ(PJPWinNotification::winnerName(payload), row.shown);
    }
}
