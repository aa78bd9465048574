/*
 * Checks the jackpot win overlay from uiManager->showJackpot() to its closing: the count-up, the
 * looping shine effects, and what collecting sets off. Collecting closes the overlay and raises a
 * change event in either case, but claims only when the parameters carry an achievementId. The
 * last test covers a win that arrives while scene changes are forbidden and has to wait in the
 * queue with its parameters intact.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/manager/achievementManager.h"
#include "src/manager/connectionManager.h"
#include "src/view/jackpot-v2/win-overlay.h"
#include "tests/src/jackpotwheel/JackpotWheelTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

using nlohmann::json;

class JackpotWinOverlayTest : public JackpotWheelTest {
protected:
    void SetUp() override {
        JackpotWheelTest::SetUp();
        registerJackpotWinOverlay(uiManager->overlays());
        // Claims are counted as a difference from this starting value, so claimsSent() doesn't
        // depend on the counter being zero when a test begins.
        claimsBefore_ = achievementManager->claims;
    }
    // Null also when another overlay is the current one, as in the scene block test.
    static std::shared_ptr<JackpotWinOverlay> win() {
        return std::dynamic_pointer_cast<JackpotWinOverlay>(uiManager->getCurrentOverlay());
    }
    int claimsSent() const { return achievementManager->claims - claimsBefore_; }

private:
    int claimsBefore_ = 0;
};

TEST_F(JackpotWinOverlayTest, CountsUpAndCollectClaimsAndNotifiesAtOnce) {
    uiManager->showJackpot({{"amount", 5000}, {"achievementId", 77}, {"slug", "jackpot-gold"}});
    auto overlay = win();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->scene().button);
    EXPECT_FALSE(overlay->scene().button->isBlocked()) << "live from the start";
    engine::runtime().advance(1500);
    EXPECT_EQ(overlay->scene().amount->text(), kit::Utils::formatNumber(5000));
    const int notified = connectionManager->changeEvents;
    tap("jackpot-v2.win.collect");
    EXPECT_FALSE(win());
    EXPECT_EQ(connectionManager->changeEvents, notified + 1) << "before any answer";
    EXPECT_EQ(claimsSent(), 1);
}

TEST_F(JackpotWinOverlayTest, TheShinesSweepAgainAndAgainAndTheStarsLightUpFrom3200Ms) {
    uiManager->showJackpot({{"amount", 5000}});
    auto overlay = win();
    ASSERT_TRUE(overlay);
    const auto& scene = overlay->scene();
    ASSERT_TRUE(scene.headlineGloss && scene.buttonGloss && scene.buttonSpark && scene.stars);
    EXPECT_TRUE(scene.headlineGloss->isVisible());
    EXPECT_EQ(scene.buttonGloss->alpha(), 0.5);
    const double headlineStart = scene.headlineGloss->x(), buttonStart = scene.buttonGloss->x();
    EXPECT_LT(headlineStart, 0) << "it starts left of the headline";
    EXPECT_EQ(scene.buttonSpark->alpha(), 0);

    // Every sweep starts within 3 s and lasts 1 or 3 s; then it begins again from the left.
    std::vector<double> button, headline, sparks, stars;
    // Samples 15 s in steps of 100 ms. Each value is taken after its advance, so index i stands
    // for (i + 1) * 100 ms: stars[29] is at 3000 ms and stars[32] at 3300 ms, on either side of
    // 3200.
    for (int t = 0; t < 150; ++t) {
        engine::runtime().advance(100);
        button.push_back(scene.buttonGloss->x());
        headline.push_back(scene.headlineGloss->x());
        sparks.push_back(scene.buttonSpark->alpha());
        stars.push_back(scene.stars->alpha());
    }
    // Finds the first sample right of 0, then looks from there on for the exact start position.
    // Searching from the crossing matters, because the early samples may still hold the start
    // value. The comparison has no tolerance, so the gloss must return to precisely that x.
    const auto crossedAndBack = [](const std::vector<double>& xs, double from) {
        const auto across = std::find_if(xs.begin(), xs.end(), [](double x) { return x > 0; });
        return across != xs.end() && std::find(across, xs.end(), from) != xs.end();
    };
    EXPECT_TRUE(crossedAndBack(button, buttonStart));
    EXPECT_TRUE(crossedAndBack(headline, headlineStart));
    EXPECT_GT(*std::max_element(sparks.begin(), sparks.end()), 0) << "each button sweep lights the spark";
    EXPECT_EQ(stars[29], 1) << "untouched until 3200 ms";
    EXPECT_LT(*std::min_element(stars.begin() + 32, stars.end()), 1) << "then they fade in again and again";
}

TEST_F(JackpotWinOverlayTest, WithoutAnAchievementNothingIsClaimed) {
    uiManager->showJackpot({{"amount", 10}});
    ASSERT_TRUE(win());
    const int notified = connectionManager->changeEvents;
    // Calls collect() directly instead of tapping the button; the closing and the change event
    // must come without an achievementId too.
    win()->collect();
    EXPECT_FALSE(win());
    EXPECT_EQ(connectionManager->changeEvents, notified + 1);
    EXPECT_EQ(claimsSent(), 0);
}

TEST_F(JackpotWinOverlayTest, AWinDuringTheSceneBlockOpensAfterIt) {
    // An opening blocks scene changes for a while.
    uiManager->showOverlay(JackpotWheelManager::kInfoOverlay);
    ASSERT_TRUE(uiManager->isSceneChangeForbidden());
    uiManager->showJackpot({{"amount", 10}, {"achievementId", 5}});
    EXPECT_FALSE(win());
    // Hiding the first overlay doesn't lift the block at once: the win is still only queued or
    // showing here, and runUntil waits for it to open.
    uiManager->hideOverlay();
    EXPECT_TRUE(uiManager->isOverlayInQueueOrShow(JackpotWinOverlay::kName));
    ASSERT_TRUE(runUntil([] { return win() != nullptr; }));
    EXPECT_EQ(win()->params().data(), json({{"amount", 10}, {"achievementId", 5}}));
}

}  // namespace
