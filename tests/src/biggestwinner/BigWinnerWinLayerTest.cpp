// The win layer on the virtual clock: its sequence, and the collect that
// only flies the chips once the claim is booked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/biggest-winner/themes/winLayer.h"
#include "src/view/magiccards/CoinStack.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "tests/src/biggestwinner/BigWinnerTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace bigwinnertest {
namespace {

// The same path opens the layer and is matched against the recorded hide events, so hides() counts
// this layer and not the framed ones opened later.
const std::string kLayer = std::string(kFolder) + ".winLayer";
// The bonus returns in two places: as the chips of the coin stack and as the rewardAmount in the
// body of the claim.
const json kParams = {{"currentStep", 50000}, {"nextStep", 100000}, {"bonus", 25000}};

class BigWinnerWinLayerTest : public BigWinnerTest {
protected:
    void SetUp() override {
        BigWinnerTest::SetUp();
        registerBigWinnerWinLayers(uiManager->overlays());
    }
    // The cast gives null when nothing of this type was made under the path. The returned pointer
    // shares ownership, so a test can still ask the layer for its view after the overlay was
    // hidden.
    std::shared_ptr<BigWinnerWinLayer> open(const std::string& path = kLayer) {
        uiManager->showOverlay(path, OverlayParams(kParams));
        return std::dynamic_pointer_cast<BigWinnerWinLayer>(uiManager->overlays().made(path));
    }
    std::size_t hides() const { return std::count(events.begin(), events.end(), "ui.hideOverlay " + kLayer); }
    // Runs until the collect button shows, then a while longer.
    static void untilCollect(BigWinnerWinLayer& layer) {
        // 1800 ms is past the 1700 ms at which the sequence creates the coin stack. The button
        // comes later, so the loop looks for it in steps of 100 ms and gives up after 10 seconds
        // of virtual time. A failed ASSERT leaves this helper but not the test that called it.
        engine::runtime().advance(1800);
        ASSERT_TRUE(layer.coinStack());
        for (int i = 0; i < 100 && !layer.coinStack()->collectButton(); ++i) engine::runtime().advance(100);
        ASSERT_TRUE(layer.coinStack()->collectButton());
        engine::runtime().advance(600);
    }
};

TEST_F(BigWinnerWinLayerTest, TheSequenceCountsTheStepsChecksTheReachedOneAndStartsTheBonus) {
    auto layer = open();
    ASSERT_TRUE(layer && layer->view());
    const auto t0 = static_cast<std::int64_t>(engine::runtime().getTimer());
    // Moves the clock to a point counted from t0, by whatever is still missing. After at(499),
    // at(500) advances a single millisecond, so the times below read as one timeline and do not
    // add up.
    auto at = [t0](std::int64_t ms) {
        engine::runtime().advance(t0 + ms - static_cast<std::int64_t>(engine::runtime().getTimer()));
    };
    EXPECT_EQ(layer->darkener()->alpha(), 0.8);
    EXPECT_EQ(layer->headline()->xScale(), 0.1);
    EXPECT_FALSE(layer->currentNumber()->group()->parent()->isVisible());
    at(499);
    EXPECT_FALSE(layer->currentNumber()->group()->parent()->isVisible());
    at(500);
    EXPECT_TRUE(layer->currentNumber()->group()->parent()->isVisible());
    // The number enters at four times its size and is already shrinking, hence the tolerance;
    // scales that have come to rest are compared exactly.
    EXPECT_NEAR(layer->currentNumber()->group()->parent()->xScale(), 4, 0.1);
    EXPECT_FALSE(layer->nextNumber()->group()->parent()->isVisible());
    at(700);
    EXPECT_EQ(layer->display()->xScale(), 1) << "the display has grown in (200 + 500 ms)";
    at(1000);
    EXPECT_EQ(layer->currentNumber()->text(), kit::Utils::formatNumber(50000));
    EXPECT_TRUE(layer->checkMark()->isVisible());
    at(1550);
    // One moment shows the order of the steps: the check mark has finished, the next number
    // appears, and the coin stack still waits until 1700 ms.
    EXPECT_EQ(layer->checkMark()->xScale(), 1);
    EXPECT_TRUE(layer->nextNumber()->group()->parent()->isVisible());
    EXPECT_FALSE(layer->coinStack());
    at(1700);
    ASSERT_TRUE(layer->coinStack());
    EXPECT_EQ(layer->coinStack()->bonusChips(), 25000);
    at(1900);
    EXPECT_EQ(layer->nextNumber()->text(), kit::Utils::formatNumber(100000));
    at(2150);
    EXPECT_EQ(layer->display()->xScale(), 0.8);

    // A second opening while it is shown changes nothing.
    const auto view = layer->view();
    // If this init acted, the first number would read 1 and the view would be another one. Both
    // are compared with what stood before.
    layer->init(OverlayParams(json{{"currentStep", 1}}));
    EXPECT_EQ(layer->view(), view);
    EXPECT_EQ(layer->currentNumber()->text(), kit::Utils::formatNumber(50000));

    // Nobody collects: no claim, the layer stays.
    engine::runtime().advance(20000);
    EXPECT_EQ(requestsOf(kClaim), 0u);
    EXPECT_EQ(hides(), 0u);
}

TEST_F(BigWinnerWinLayerTest, ABookedClaimFliesTheChipsAndHidesTheLayer) {
    reply(kClaim, {{"status", 200}, {"user", {{"wallet", {{"chips", 275000}, {"real", 0}}}}}});
    auto layer = open();
    untilCollect(*layer);
    // The count is taken before the press, because opening the layer may have logged change events
    // of its own.
    const auto notifies = std::count(events.begin(), events.end(), "notify");
    ASSERT_TRUE(engine::input::tap(*layer->coinStack()->collectButton()));
    engine::runtime().advance(100);
    // The second press comes 100 ms after the first. Whether the button takes it is left open;
    // what counts is the single claim request checked at the end.
    engine::input::tap(*layer->coinStack()->collectButton());
    ASSERT_TRUE(waitForAnswersOf(kClaim, 1));
    EXPECT_EQ(bodyOf(kClaim)["rewardAmount"], 25000);
    EXPECT_EQ(std::count(events.begin(), events.end(), "notify"), notifies + 1) << "one change event";
    // At 1100 ms after the answer the darkener has faded from 0.8 to 0.5 while the layer still
    // stands; the hide follows within the next 2000 ms.
    engine::runtime().advance(1100);
    EXPECT_EQ(layer->darkener()->alpha(), 0.5);
    EXPECT_EQ(hides(), 0u);
    engine::runtime().advance(2000);
    EXPECT_EQ(hides(), 1u);
    EXPECT_EQ(requestsOf(kClaim), 1u) << "one press, one claim";
    EXPECT_FALSE(layer->view());
}

TEST_F(BigWinnerWinLayerTest, AFailedClaimKeepsTheLayerAndTheNextPressClaimsAgain) {
    // The replies are used in order: the first claim gets an HTTP 500, the second a booked answer.
    reply(kClaim, {{"@replies", json::array({{{"http", 500}}, {{"body", {{"status", 200}}}}})}});
    auto layer = open();
    untilCollect(*layer);
    ASSERT_TRUE(engine::input::tap(*layer->coinStack()->collectButton()));
    ASSERT_TRUE(waitForAnswersOf(kClaim, 1));
    // A booked claim has dimmed the darkener to 0.5 after 1100 ms, so a value of 0.8 after 1500 ms
    // shows that the closing sequence did not start.
    engine::runtime().advance(1500);
    ASSERT_TRUE(layer->failedMessage());
    EXPECT_TRUE(layer->failedMessage()->group()->isVisible());
    EXPECT_EQ(layer->failedMessage()->text(), kit::S_(BigWinnerWinLayer::kFailedText));
    for (const auto& stack : layer->coinStack()->mainStacks()) EXPECT_NE(stack->getView()->y(), -90) << "no flight";
    EXPECT_EQ(layer->darkener()->alpha(), 0.8);
    EXPECT_EQ(hides(), 0u);

    ASSERT_TRUE(engine::input::tap(*layer->coinStack()->collectButton())) << "armed again";
    ASSERT_TRUE(waitForAnswersOf(kClaim, 2));
    // 3500 ms covers the 1100 and 2000 ms that the closing takes after a booked claim.
    engine::runtime().advance(3500);
    EXPECT_EQ(hides(), 1u);
    EXPECT_EQ(requestsOf(kClaim), 2u);
}

TEST_F(BigWinnerWinLayerTest, AClaimAnsweredAfterTheLayerClosedTouchesNothing) {
    reply(kClaim, delayed({{"status", 200}}, 300));
    auto layer = open();
    untilCollect(*layer);
    ASSERT_TRUE(engine::input::tap(*layer->coinStack()->collectButton()));
    // Waits for the request and not for its answer, which is held back by 300 ms, so the layer is
    // closed while the claim is still open.
    ASSERT_TRUE(waitForRequests(kClaim, 1));
    uiManager->hideOverlay();
    EXPECT_FALSE(layer->view());
    ASSERT_TRUE(waitForAnswersOf(kClaim, 1));
    // Long enough for a whole closing sequence, had the late answer started one on the layer
    // without a view.
    engine::runtime().advance(3000);
    EXPECT_FALSE(layer->view());
}

TEST_F(BigWinnerWinLayerTest, TheFramedThemesShowTheirPanelsAndTheBonusHeadline) {
    for (const char* theme : {"inferno", "olymp"}) {
        SCOPED_TRACE(theme);
        const auto names = BigWinnerManager::namesOf(std::string(theme));
        auto layer = open(names->folder + ".winLayer");
        ASSERT_TRUE(layer && layer->bonusHeadline());
        EXPECT_FALSE(layer->bonusHeadline()->isVisible());
        EXPECT_EQ(layer->bonusHeadline()->xScale(), 2);
        // 4100 ms lies well past the 2150 ms at which the unframed layer has shrunk its display to
        // 0.8, so a scale of 1 here means that these themes skip that step.
        engine::runtime().advance(1700 + 1800 + 600);
        EXPECT_TRUE(layer->bonusHeadline()->isVisible());
        EXPECT_EQ(layer->bonusHeadline()->xScale(), 1);
        EXPECT_EQ(layer->display()->xScale(), 1) << "the display keeps its size";
        uiManager->hideOverlay();
    }
}

}  // namespace
}  // namespace bigwinnertest
