/*
 * Drives the free-spins and unlocked-slot overlays through uiManager and watches what they do to
 * the screen and to the play requests reaching the test server. Timers are stepped with advance or
 * settle, often by the overlays' own constants, while server answers and pictures are awaited with
 * runUntil. A showing passes through opening, a timed or loaded state and a closing delay, and the
 * tests look at the moments just before and after those changes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/TouchTestHelpers.h"
#include "src/manager/particleManager.h"
#include "src/view/freespins/overlay.h"
#include "src/view/slotnado/overlay.h"
#include "tests/src/lobby/GameLaunchTest.h"

namespace {

using nlohmann::json;

// The free-spins and unlocked-slot overlays as the push table opens them,
// over a lobby with the launch linked against the test server.
class LobbyOverlaysTest : public GameLaunchTest {
protected:
    void SetUp() override {
        GameLaunchTest::SetUp();
        dataManager->setGames({game("lucky-sevens"), game("fruit-parade"), game("no-picture")});
        enterLobby();
    }
    // Null when nothing is open or another overlay is in front, so a test can ask it while
    // polling.
    static std::shared_ptr<SlotnadoOverlay> slotnado() {
        return std::dynamic_pointer_cast<SlotnadoOverlay>(uiManager->getCurrentOverlay());
    }
    static void openSlotnado(const std::string& slug) {
        uiManager->showOverlayOrQueue(SlotnadoOverlay::kName, json{{"gameSlug", slug}});
    }
    static bool shown(const std::string& name) { return uiManager->getCurrentOverlayName() == name; }
};

TEST_F(LobbyOverlaysTest, FreeSpinsRestartTheGameAtOnceAndOfferTheirButtonAfter800ms) {
    gameManager->setLastStartedSlug("lucky-sevens");
    uiManager->showOverlayOrQueue(FreeSpinsOverlay::kName, json{{"amount", 10}, {"betAmount", 5000}});
    ASSERT_TRUE(shown(FreeSpinsOverlay::kName));
    EXPECT_TRUE(shows(find(FreeSpinsOverlay::kBanner), "10x Free spins"));
    EXPECT_EQ(calls.back(), "screen:Freespin Layer");
    // 799 ms is the last moment without the button; the single millisecond added after the blocked
    // tap completes 800.
    engine::runtime().advance(799);
    EXPECT_FALSE(find(FreeSpinsOverlay::kButton)) << "nothing closes it before the button";
    auto overlay = std::dynamic_pointer_cast<FreeSpinsOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(overlay);
    overlay->getDarkener()->deliverTap(engine::TapEvent{});  // the darkener only blocks
    EXPECT_TRUE(shown(FreeSpinsOverlay::kName));
    engine::runtime().advance(1);
    ASSERT_TRUE(find(FreeSpinsOverlay::kButton));
    EXPECT_TRUE(shows(find(FreeSpinsOverlay::kCounter), "Bet size: 5,000"));
    settle(600);
    EXPECT_TRUE(screenshot("freespins-won"));
    ASSERT_TRUE(runUntil([] { return bodies("play").size() == 1; })) << "the running game restarts";
    tap(FreeSpinsOverlay::kButton);
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
    EXPECT_TRUE(particleManager->registrants().empty()) << "the sparkles stopped";
    EXPECT_EQ(bodies("play").size(), 1u) << "closing does not undo the restart";
}

TEST_F(LobbyOverlaysTest, FreeSpinsWithoutAStartedGameStillShow) {
    uiManager->showOverlay(FreeSpinsOverlay::kName, json{{"amount", 3}, {"betAmount", nullptr}});
    // Covers the fly-in and the button delay together. The null bet then reads as 0, and with no
    // last started slug no play request goes out.
    settle(FreeSpinsOverlay::kFlyInMs + FreeSpinsOverlay::kButtonAfterMs);
    ASSERT_TRUE(find(FreeSpinsOverlay::kButton));
    EXPECT_TRUE(shows(find(FreeSpinsOverlay::kCounter), "Bet size: 0"));
    EXPECT_TRUE(bodies("play").empty());
}

TEST_F(LobbyOverlaysTest, AnUnlockedSlotPushWaitsForTheOpenOverlay) {
    // This overlay occupies the screen first, which is what makes the unlocked-slot push queue
    // instead of open.
    uiManager->showOverlay(kOverlay);
    openSlotnado("lucky-sevens");
    EXPECT_EQ(uiManager->queuedOverlayNames(), std::vector<std::string>{SlotnadoOverlay::kName});
    uiManager->hideOverlay();
    settle(3500);
    EXPECT_TRUE(shown(SlotnadoOverlay::kName)) << "opened once the screen was free";
}

TEST_F(LobbyOverlaysTest, APictureThatNeverArrivesClosesTheOverlayAfter10Seconds) {
    openSlotnado("no-picture");  // the content server has no picture for it
    ASSERT_TRUE(slotnado());
    settle(SlotnadoOverlay::kLoadCheckMs - 100);
    EXPECT_FALSE(slotnado()->loaded());
    EXPECT_TRUE(shown(SlotnadoOverlay::kName)) << "the spinner turns until then";
    // The remaining 100 ms reach the load check, which starts the close; the overlay is gone only
    // after kCloseMs more.
    settle(100 + SlotnadoOverlay::kCloseMs);
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
}

TEST_F(LobbyOverlaysTest, ALoadCheckOfAClosedShowingLeavesALaterOverlayAlone) {
    openSlotnado("no-picture");
    settle(1000);
    // Its close pops up with the picture, which never comes: the back key closes it.
    uiManager->onDevicePressBackButton();
    settle(SlotnadoOverlay::kCloseMs);
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
    uiManager->showOverlay(kOverlay);
    // A full kLoadCheckMs from here lies beyond the check that belonged to the first showing, so
    // that moment passes while the other overlay is up.
    settle(SlotnadoOverlay::kLoadCheckMs);
    EXPECT_TRUE(shown(kOverlay));
}

TEST_F(LobbyOverlaysTest, PlayFromARunningSlotGoesBackAndStartsTheGameASecondLater) {
    launch("fruit-parade");
    ASSERT_TRUE(slot());
    nextSecond();
    uiManager->unblockSceneChanges();
    openSlotnado("lucky-sevens");
    ASSERT_TRUE(slotnado()) << uiManager->queuedOverlayNames().size();
    ASSERT_TRUE(runUntil([] { return slotnado() && slotnado()->loaded(); })) << "the picture arrives";
    settle(2000);  // past the opening's block of scene changes
    // Taken after the launch of fruit-parade, so that just the request caused by the play button
    // is measured.
    const std::size_t plays = bodies("play").size();
    tap(SlotnadoOverlay::kPlay);
    settle(SlotnadoOverlay::kCloseMs);
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
    settle(800);
    EXPECT_TRUE(uiManager->isInLobby()) << "the slot was left";
    EXPECT_TRUE(uiManager->isWaitBlockerShown());
    EXPECT_EQ(bodies("play").size(), plays) << "not yet";
    // Together with the waits above this comes to exactly kStartGameMs after the tap: kCloseMs +
    // 800 + (kStartGameMs - kCloseMs - 800).
    settle(SlotnadoOverlay::kStartGameMs - SlotnadoOverlay::kCloseMs - 800);
    ASSERT_TRUE(runUntil([&] { return bodies("play").size() == plays + 1; }));
    EXPECT_EQ(bodies("play").back()["gameId"], game("lucky-sevens")["id"]);
    settle(SlotnadoOverlay::kWaitBlockerMs);
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
}

}  // namespace
