// The features' own banners: the shared cycle on the virtual clock, with
// pictures from the content server and pushes over the loopback socket.
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/Text.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "src/manager/uiManager.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/banners/CustomBannerFixture.h"
#include "tests/support/ShownText.h"

namespace {

using namespace customBannerTest;

// One row of the timing test: the completed count sent to the banner, the sounds expected by the
// end, and the time from the start of the show to the start of the slide-out.
struct DiamondCase {
    int unlocked;
    std::vector<std::string> sounds;  // in order, all of the show
    std::int64_t stayMs;
};

class DiamondTimingTest : public CustomBannerTest, public ::testing::WithParamInterface<DiamondCase> {};

// Walks the success banner through its whole life on the virtual clock, checking both sides of
// most time limits so that a shift of one millisecond fails.
TEST_P(DiamondTimingTest, DiamondsSoundsAndStayFollowTheCompletedCount) {
    const auto& c = GetParam();
    const std::string type = "dailyChallengeSuccess";
    show(type, {{"unlocked", c.unlocked}, {"descText", "Well done"}});
    ASSERT_FALSE(view(type)->banner()->group->isVisible()) << "hidden until the pictures are there";
    ASSERT_TRUE(started(type));
    const auto start = engine::runtime().getTimer();
    auto banner = view(type)->banner();
    // The clock is held while the pictures load, so the banner is still at its hidden position
    // when `start` is read.
    EXPECT_DOUBLE_EQ(banner->group->y(), CustomBanner::kHiddenY);
    at(start, 600);
    EXPECT_DOUBLE_EQ(banner->group->y(), layoutManager->getTop()) << "slid in after 500 ms";
    // The banner has three diamonds, so a count of 5 is checked like 3. With a count of 1,
    // diamonds 2 and 3 must be invisible.
    const int shown = std::min(c.unlocked, 3);
    for (int i = shown + 1; i <= 3; ++i) {
        EXPECT_FALSE(banner->pictures->find("diamond" + std::to_string(i))->group->isVisible());
    }
    // Diamond i drops in from 700 + 200 i, its sound 50 ms later; none a millisecond early.
    for (int i = 1; i <= shown; ++i) {
        SCOPED_TRACE(i);
        auto& diamond = banner->pictures->find("diamond" + std::to_string(i))->group;
        // For diamond 1 the checks fall at 899 ms (still transparent), 949 ms (one sound, the
        // alert), 950 ms (two sounds) and 1100 ms (fully opaque at normal size).
        at(start, 700 + 200 * i - 1);
        EXPECT_DOUBLE_EQ(diamond->alpha(), 0);
        at(start, 750 + 200 * i - 1);
        EXPECT_EQ(banner->sounds.size(), static_cast<std::size_t>(i));
        at(start, 750 + 200 * i);
        EXPECT_EQ(banner->sounds.size(), static_cast<std::size_t>(i + 1));
        at(start, 900 + 200 * i);
        EXPECT_DOUBLE_EQ(diamond->alpha(), 1);
        EXPECT_DOUBLE_EQ(diamond->xScale(), 1);
    }
    // With three diamonds there are four sounds at 1649 ms and "diamant_final" comes as the fifth
    // at 1650 ms. With one diamond the list stays at two, so the same check proves that no final
    // sound plays.
    at(start, 1649);
    EXPECT_EQ(banner->sounds.size(), static_cast<std::size_t>(shown + 1));
    at(start, 1650);
    EXPECT_EQ(banner->sounds, c.sounds);
    at(start, c.stayMs - 1);
    EXPECT_FALSE(banner->closing);
    at(start, c.stayMs);
    EXPECT_TRUE(banner->closing) << "sliding out";
    EXPECT_EQ(ends(), 0);
    // The slide-out takes 500 ms, and the end is reported when it finishes, not when closing
    // starts.
    at(start, c.stayMs + 500);
    EXPECT_EQ(ends(), 1);
    // The view object stays in the registry after the show; what goes away is the display view it
    // holds.
    EXPECT_FALSE(view(type)->getView());
    engine::runtime().advance(10000);
    EXPECT_EQ(ends(), 1) << "onHide once";
    EXPECT_EQ(taps, 0);
}

// Covers a count below the three diamonds, one that fills them and one beyond them. The last two
// expect the same sounds and the same 7000 ms stay.
INSTANTIATE_TEST_SUITE_P(Unlocked, DiamondTimingTest,
                         ::testing::Values(DiamondCase{1, {"alert", "diamant1"}, 5000},
                                           DiamondCase{3, {"alert", "diamant1", "diamant2", "diamant3", "diamant_final"}, 7000},
                                           DiamondCase{5, {"alert", "diamant1", "diamant2", "diamant3", "diamant_final"}, 7000}),
                         [](const auto& row) { return "unlocked" + std::to_string(row.param.unlocked); });

TEST_F(CustomBannerTest, ATapClosesThenRunsTheCallbackOnceAndNotBeforeTheShow) {
    const std::string type = "boardgameEvent";
    show(type, {{"theme", "treasurehunt"}});
    // The pictures have not been pumped in yet, so this tap must neither count nor close the
    // banner that appears afterwards.
    view(type)->tap();
    EXPECT_EQ(taps, 0) << "not visible yet";
    ASSERT_TRUE(started(type));
    const auto start = engine::runtime().getTimer();
    auto banner = view(type)->banner();
    EXPECT_FALSE(banner->closing);
    at(start, 600);
    EXPECT_DOUBLE_EQ(banner->group->y(), layoutManager->getTop() + 5) << "5 below the top edge";
    at(start, 100);
    EXPECT_EQ(banner->sounds, std::vector<std::string>{"bigwinner_note"});
    view(type)->tap();
    EXPECT_TRUE(banner->closing);
    // The callback has run by the time tap() returns; it does not wait for the slide-out to
    // finish.
    EXPECT_EQ(taps, 1);
    // The second tap falls 200 ms into the 500 ms slide-out, while the banner is still on screen.
    // The 300 ms after it complete the slide-out, and a single end is reported.
    engine::runtime().advance(200);
    view(type)->tap();
    EXPECT_EQ(taps, 1) << "the first tap took the tap away";
    engine::runtime().advance(300);
    EXPECT_EQ(ends(), 1);
    engine::runtime().advance(10000);
    EXPECT_EQ(ends(), 1);
}

TEST_F(CustomBannerTest, AForceHideDuringTheSlideOutEndsWithoutTheEndReport) {
    const std::string type = "dailyChallengeSuccess";
    show(type, {{"unlocked", 1}});
    ASSERT_TRUE(started(type));
    // One diamond stays 5000 ms, so 5200 ms is 200 ms into the 500 ms slide-out.
    engine::runtime().advance(5200);
    ASSERT_TRUE(view(type)->banner()->closing);
    view(type)->forceHideNotification();
    EXPECT_FALSE(view(type)->getView());
    // Runs well past the point where the slide-out would have finished, to show that its pending
    // end was dropped and not just delayed.
    engine::runtime().advance(10000);
    EXPECT_EQ(ends(), 0);
}

TEST_F(CustomBannerTest, AMissingPictureEndsTheBannerSoTheSlotIsFree) {
    const std::string type = "boardgameEvent";
    // SetUp serves a board-game picture for "treasurehunt" and none for this theme, so the load
    // fails.
    show(type, {{"theme", "not-served"}});
    // The end must come from the failed load itself, as the banner never began its show. Without
    // it the manager would keep the slot taken and later banners would wait.
    ASSERT_TRUE(pumpIoUntil([] { return ends() == 1; }));
    EXPECT_FALSE(view(type)->getView());
    // Long enough for a stay and a slide-out, so a timer left over from the failed banner would
    // show up as a second end.
    engine::runtime().advance(20000);
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(ingameNotificationManager->state(), IngameNotificationManager::State::Idle);
}

// Three end times in turn: none, one already past and one ahead. The first two read zero and must
// not tick.
TEST_F(CustomBannerTest, TheWaitBannerCountsDownAndStandsStillWithoutTime) {
    const std::string type = "dailyChallengeWaitNext";
    struct Case {
        std::int64_t endTime;  // from now; 0: none
        std::string first;
        bool ticks;
    };
    // 3661 seconds are 1 hour, 1 minute and 1 second, hence "01:01:01". A time 100 seconds ago
    // shows zero and not a negative value.
    for (const auto& c : {Case{0, "00:00:00", false}, Case{-100, "00:00:00", false},
                          Case{3661, "01:01:01", true}}) {
        SCOPED_TRACE(c.endTime);
        // An offset of 0 is sent as a plain 0, meaning no end time, and not as the present server
        // time.
        show(type, {{"endTime", c.endTime ? dataManager->getServerTime() + c.endTime : 0}});
        ASSERT_TRUE(started(type));
        auto banner = view(type)->banner();
        ASSERT_EQ(banner->texts.size(), 3u);
        EXPECT_EQ(banner->sounds, std::vector<std::string>{"alert"});
        // Reads the text from the display tree at each call, so the two checks below see what is
        // shown before and after the clock moves.
        auto time = [&] {
            return shownText(banner->group, "dailychallenge.wait.countdown");
        };
        EXPECT_EQ(time(), c.first);
        // Every 999 ms against the server's whole seconds: changed within two ticks.
        engine::runtime().advance(2000);
        EXPECT_EQ(time() != c.first, c.ticks) << time();
        // Takes the banner down so that the next row's show does not wait behind it.
        view(type)->forceHideNotification();
    }
}

TEST_F(CustomBannerTest, ADailyChallengePushShowsTheSuccessBannerAtOnce) {
    connect();
    // The completed count of the push has to arrive in the banner's data as `unlocked`, which the
    // check below reads.
    push("user", "daily-challenge", {{"challengesCompleted", 2}, {"compilationStatus", 1}});
    const std::string type = "dailyChallengeSuccess";
    ASSERT_TRUE(started(type));
    const auto& data = *view(type)->banner()->record.p_notificationData;
    EXPECT_EQ(data.value("unlocked", 0), 2);
    // Compared with the count before the tap, since requests made earlier in the test are in the
    // list too.
    const auto before = server().requests("/daily/get").size();
    view(type)->tap();
    EXPECT_TRUE(runUntil([before] { return server().requests("/daily/get").size() == before + 1; }))
        << "the tap opens the challenges";
}

TEST_F(CustomBannerTest, OpeningCollectedChallengesShowsTheWaitBanner) {
    // An empty challenge list with a compilation of status 2 is the answer that leads to the wait
    // banner instead of the challenges screen.
    server().setReply("daily/get", {{"status", 200},
                                    {"challenges", {{"challenges", nlohmann::json::array()},
                                                    {"compilation", {{"id", 9}, {"status", 2}, {"end", 0}}}}}});
    engine::runtime().advance(2000);  // past the guard of an earlier opening
    dailyChallengesManager->showChallenges(nlohmann::json::object());
    ASSERT_TRUE(started("dailyChallengeWaitNext"));
    // The set reply and the manager's state would outlast this test, so both are put back.
    server().clearReply("daily/get");
    dailyChallengesManager->reset();
}

// The same message is sent once to the player and once as a broadcast, and each must bring up its
// own banner.
TEST_F(CustomBannerTest, ALostRiskRoundShowsTheFailBannerToThePlayerAndToAll) {
    connect();
    const std::string type = "riskyBarRiskFail";
    for (const char* target : {"user", "broadcast"}) {
        SCOPED_TRACE(target);
        push(target, "riskybar", {{"messageType", "riskFailed"}});
        ASSERT_TRUE(started(type));
        auto banner = view(type)->banner();
        auto& light = banner->pictures->find("second")->group;
        const auto start = engine::runtime().getTimer();
        at(start, 1800);
        EXPECT_DOUBLE_EQ(light->x(), 150) << "swept across";
        EXPECT_DOUBLE_EQ(light->alpha(), 1);
        // Besides checking the tap, this empties the slot, so the second target's banner can start
        // at once.
        view(type)->tap();
        EXPECT_TRUE(banner->closing) << "a tap only closes it";
        engine::runtime().advance(500);
        EXPECT_FALSE(view(type)->getView());
    }
    EXPECT_EQ(ends(), 2);
}

TEST_F(CustomBannerTest, TheBallBannerShowsTheHeldBallsOutOfThree) {
    const std::string type = "vivudaDar";
    for (int balls : {0, 2, 3}) {
        SCOPED_TRACE(balls);
        // The manager is shared by the three rounds, so the count of the round before has to go.
        // For 0 nothing is sent, which leaves the fresh state.
        theBallManager->reset();
        if (balls > 0) theBallManager->handleWebSocketResponse({{"payload", {{"ballsCollected", balls}}}});
        show(type, nlohmann::json::object());
        ASSERT_TRUE(started(type));
        auto banner = view(type)->banner();
        EXPECT_EQ(banner->texts[1], kit::Utils::toUpper(VivudaDarNotification::subtitleFor(balls)));
        const auto start = engine::runtime().getTimer();
        // Looked up afresh by name; the pictures are "ball1" to "ball3".
        auto icon = [&](int i) { return banner->pictures->find("ball" + std::to_string(i))->group; };
        // Icon i pops in from 150 i ms on, in 400 ms.
        at(start, 149);
        for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(icon(i)->xScale(), 5) << "ball " << i << " waits";
        // Icon 1 is 149 ms into its 400 ms and has begun to shrink from scale 5 if a ball is held.
        // Icon 2 starts at 300 ms, one millisecond later, so it is untouched.
        at(start, 299);
        EXPECT_EQ(icon(1)->xScale() < 5, balls >= 1);
        EXPECT_DOUBLE_EQ(icon(2)->xScale(), 5);
        // Icon 3 starts at 450 ms and needs 400 ms, so by 850 ms all held balls are fully visible
        // and the others still transparent.
        at(start, 850);
        for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(icon(i)->alpha(), i <= balls ? 1 : 0) << "ball " << i;
        view(type)->forceHideNotification();
    }
    EXPECT_EQ(VivudaDarNotification::subtitleFor(0), kit::S_("vivudadarevent.notification_need_multi_desc", {{"amount", "3"}}));
}

namespace {
// The board's screen, as a plain one.
class PlainBoard : public Overlay {
public:
    void init(const OverlayParams&) override {}
    void destroy() override {}
};
}  // namespace

// A ball count that arrives while another banner is on screen must wait for it, then appear once,
// although the count is sent twice.
TEST_F(CustomBannerTest, MoreBallsFromTheSocketQueueTheBallBannerBehindTheOneOnScreen) {
    connect();
    theBallManager->reset();
    theBallManager->init();
    // Registered under the name the tap opens, so the test can check the opening without building
    // the real board.
    uiManager->overlays().add(TheBallManager::kBoardOverlay, [] { return std::make_shared<PlainBoard>(); });
    briefcasePackPresent(TheBallManager::kPack);
    show("riskyBarRiskFail", nlohmann::json::object());
    ASSERT_TRUE(started("riskyBarRiskFail"));
    push("user", "ball-progress", {{"ballsCollected", 2}});
    ASSERT_TRUE(pumpIoUntil([] { return theBallManager->getBalls() == 2; }));
    push("user", "ball-progress", {{"ballsCollected", 2}});
    // 4999 and 501 make 5500 ms, the point where the first banner has stayed and slid out. One
    // millisecond earlier than its closing, the ball banner has not even been made.
    engine::runtime().advance(4999);
    EXPECT_FALSE(view("vivudaDar")) << "waits behind the banner on screen";
    engine::runtime().advance(501);
    ASSERT_EQ(ends(), 1);
    EXPECT_FALSE(view("vivudaDar") && view("vivudaDar")->getView());
    // The next banner starts from a timer after the end and not within it, so the clock has to
    // move once more.
    engine::runtime().advance(1);
    ASSERT_TRUE(started("vivudaDar")) << "1 ms after the banner before it";
    view("vivudaDar")->tap();
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(TheBallManager::kBoardOverlay));
    engine::runtime().advance(600);
    EXPECT_EQ(ends(), 2);
    // The second push carried the same count of 2; had it queued a banner, that one would have
    // ended within these ten seconds.
    engine::runtime().advance(10000);
    EXPECT_EQ(ends(), 2) << "the same count again queues nothing";
}

// Each row presses one button or none. Both buttons close the banner, but the wheel opens only for
// "buy" with a wheel present.
TEST_F(CustomBannerTest, TheWheelBannerStaysFifteenSecondsAndItsBuyButtonNeedsAWheel) {
    const std::string type = "multiWheel";
    auto wheel = [&] { return std::dynamic_pointer_cast<MultiWheelNotification>(view(type)); };
    struct Case {
        bool hasWheel;
        const char* press;  // "", "buy", "cancel"
        bool opens;
    };
    for (const auto& c : {Case{true, "", false}, Case{true, "buy", true}, Case{false, "buy", false},
                          Case{true, "cancel", false}}) {
        SCOPED_TRACE(std::string(c.press) + (c.hasWheel ? " with a wheel" : " without a wheel"));
        // A wheel of 1,000,000 chips whose largest multiplier, 25, shows 250,000.
        multiWheelManager->reset();
        if (c.hasWheel) {
            dataManager->setConfig({{"config", {{"featureEnabled", {{"upsale-wheel", true}}}}}});
            multiWheelManager->updateWheelData(
                {{"id", 1}, {"status", "NEW"}, {"amount", 1000000}, {"multipliers", {{{"type", "high"}, {"value", 25}}}}},
                true);
        }
        // Both counters keep growing over the rows, so each row compares with its own starting
        // value.
        const int openings = multiWheelManager->showRequests;
        const int before = ends();
        show(type, nlohmann::json::object());
        ASSERT_TRUE(started(type));
        auto banner = view(type)->banner();
        EXPECT_EQ(banner->texts.size(), c.hasWheel ? 3u : 2u) << "the win line needs a wheel";
        // The wheel picture sits in a turning group, and the mask is on that group's parent, so
        // the mask stays still while the wheel turns.
        auto* turning = banner->pictures->find("wheel")->group->parent();
        ASSERT_TRUE(turning && turning->parent());
        EXPECT_TRUE(engine::mask(*turning->parent())) << "only the part inside the banner shows";
        EXPECT_TRUE(banner->sounds.empty());
        const auto start = engine::runtime().getTimer();
        view(type)->tap();
        EXPECT_FALSE(banner->closing) << "a tap outside the buttons does nothing";
        if (std::string(c.press) == "buy") wheel()->buy();
        if (std::string(c.press) == "cancel") wheel()->cancel();
        EXPECT_EQ(multiWheelManager->showRequests > openings, c.opens);
        // With no button pressed, the banner has to close by itself exactly at the end of its
        // stay.
        if (!*c.press) {
            at(start, MultiWheelNotification::kStayMs - 1);
            EXPECT_FALSE(banner->closing);
            at(start, MultiWheelNotification::kStayMs);
        }
        // Reached by all four rows: "buy" without a wheel closes the banner as well, though it
        // opens nothing.
        EXPECT_TRUE(banner->closing);
        engine::runtime().advance(500);
        EXPECT_EQ(ends(), before + 1);
        EXPECT_EQ(taps, 0) << "neither button runs the record's callback";
    }
    multiWheelManager->reset();
}

// The first text layer of a banner text group holding exactly `shown`.
std::shared_ptr<engine::DisplayObject> textShowing(const engine::Group& texts, const std::string& shown) {
    // Looks two levels deep, for a text field inside a group inside `texts`, and skips children
    // that are not groups. The text must match exactly; null means no match.
    for (const auto& child : texts.children()) {
        auto group = std::dynamic_pointer_cast<engine::Group>(child);
        if (!group) continue;
        for (const auto& layer : group->children()) {
            auto field = std::dynamic_pointer_cast<engine::Text>(layer);
            // Returns the enclosing child and not the field, so the bounds measured by the caller
            // cover the whole text with all its layers.
            if (field && field->text() == shown) return child;
        }
    }
    return nullptr;
}

TEST_F(CustomBannerTest, TheWheelBannersTitleWinAndChipMakeOneCentredLine) {
    const std::string type = "multiWheel";
    dataManager->setConfig({{"config", {{"featureEnabled", {{"upsale-wheel", true}}}}}});
    multiWheelManager->reset();
    multiWheelManager->updateWheelData(
        {{"id", 1}, {"status", "NEW"}, {"amount", 1000000}, {"multipliers", {{{"type", "high"}, {"value", 25}}}}}, true);
    show(type, nlohmann::json::object());
    ASSERT_TRUE(started(type));
    // Before this the win text may still hold a smaller number, and the search for the full
    // 250,000 would find nothing.
    engine::runtime().advance(5000);  // the win has counted up
    auto banner = view(type)->banner();
    const auto& texts = *banner->textGroup;
    auto title = textShowing(texts, kit::Utils::toUpper(kit::S_("multiwheel.main_title")));
    auto win = textShowing(texts, kit::Utils::formatNumber(250000));
    std::shared_ptr<engine::DisplayObject> chip;
    // The chip is the plain image directly under the text group; the texts are groups and fail
    // this cast.
    for (const auto& child : texts.children()) {
        if (std::dynamic_pointer_cast<engine::Image>(child)) chip = child;
    }
    ASSERT_TRUE(title) << "the title";
    ASSERT_TRUE(win) << "the full win";
    ASSERT_TRUE(chip) << "the chip icon";
    // Content coordinates put the three on one scale, whatever their own positions and scales are.
    const auto t = title->contentBounds(), w = win->contentBounds(), c = chip->contentBounds();
    EXPECT_LT(t.xMax, w.xMin) << "the win follows the title";
    EXPECT_LT(w.xMax, c.xMin) << "the chip follows the win";
    const double middle = texts.localToContent({0, 0}).x;
    // The line runs from the title's left edge to the chip's right edge. If it ran from 100 to
    // 300, its middle would be 200, which must lie within 1.5 of the text group's origin.
    EXPECT_NEAR((t.xMin + c.xMax) / 2, middle, 1.5) << "the line is centred";
    EXPECT_NEAR((t.yMin + t.yMax) / 2, (c.yMin + c.yMax) / 2, 1.5) << "on one line";
    multiWheelManager->reset();
}

}  // namespace
