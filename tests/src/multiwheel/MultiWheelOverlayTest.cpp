/*
 * Drives the wheel screen through the shared managers on a clock the tests advance by hand, and
 * checks what a player would see. A record made by wheel() goes into multiWheelManager, uiManager
 * opens the overlay on it, and the advancing clock lets the screen build, start, turn and show the
 * win. Order matters: the record must be held before the overlay is shown, a server reply must be
 * set before the tap that asks for it, and the build must be over before the fields are read. The
 * managers outlive a test, so the fixture resets them before and after.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "src/manager/connectionmanager/SpendCalls.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/multiwheel/MultiWheelLinks.h"
#include "src/manager/uiManager.h"
#include "src/view/multiwheel/components/background.h"
#include "src/view/multiwheel/components/multiWheelBorderLight.h"
#include "src/view/multiwheel/components/multiWheelField.h"
#include "src/view/multiwheel/overlay.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "tests/src/lobby/LobbyBarsTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

// Field 8 holds 40: 2, 30, 3, 35, 4, 10, 5, 40, 6, 25, 7, 20.
json wheel(const std::string& status, json extra = json::object()) {
    // The list is grouped by type, while the fields stand mixed: small values take the odd fields,
    // high 2 and 8, jackpot 4 and 10, med 6 and 12. The order inside a type counts too: swapping
    // 30 and 40 would move 40 to field 2 and break the tests that expect a stop at 8.
    json multipliers = json::array();
    for (int v : {2, 3, 4, 5, 6, 7}) multipliers.push_back({{"type", "small"}, {"value", v}});
    for (int v : {10, 20}) multipliers.push_back({{"type", "med"}, {"value", v}});
    for (int v : {30, 40}) multipliers.push_back({{"type", "high"}, {"value", v}});
    for (int v : {35, 25}) multipliers.push_back({{"type", "jackpot"}, {"value", v}});
    json w = {{"id", 5},          {"status", status},          {"amount", 1000000},
              {"multipliers", multipliers}, {"shoppingCartId", "cart-5"}, {"pricePoint", "499"}};
    // Merged last, so a key in extra is added or replaces the default; {"multiplier", 40} turns a
    // plain record into one with a result.
    w.update(extra);
    return w;
}

class MultiWheelOverlayTest : public LobbyBarsTest {
protected:
    void SetUp() override {
        LobbyBarsTest::SetUp();
        dataManager->setConfig({{"config", {{"featureEnabled", {{"upsale-wheel", true}}}}}});
        registerMultiWheelOverlay(uiManager->overlays());
        // A record left by an earlier test would otherwise still be held when this one enters the
        // lobby.
        multiWheelManager->reset();
        connectionManager->setLoginStatus(true);
        enterLobby();
    }
    void TearDown() override {
        uiManager->hideOverlay();
        multiWheelManager->reset();
        *multiWheelLinks = MultiWheelLinks();
        // The base fixture goes down last, after the overlay is hidden and the wheel's record and
        // links are back to their defaults.
        LobbyBarsTest::TearDown();
    }
    // Holds the record and opens the screen on it, built and started.
    static MultiWheelOverlay* open(const json& record) {
        // With true passed here the overlay is shown by hand on the next line; the slot tests
        // leave the argument out and wait for the manager to open the wheel itself.
        multiWheelManager->updateWheelData(record, true);
        uiManager->showOverlay(MultiWheelManager::kOverlay);
        engine::runtime().advance(MultiWheelOverlay::kStartAfterMs);
        return screen();
    }
    // Opens a bought wheel and taps spin; returns once the turn to 40 began.
    MultiWheelOverlay* spinTo40() {
        // The reply must be in place before the tap, because the turn begins only once the answer
        // is in. Its multiplier 40 is what makes field 8 the stop.
        server().setReply("multiplierWheel/activate", {{"status", 200}, {"wheel", wheel("USED", {{"multiplier", 40}})}});
        auto* s = open(wheel("BOUGHT"));
        if (!s) return nullptr;
        settle(1000);  // the wheel fades in with the intro before a finger can find its button
        tap(MultiWheelOverlay::kButton);
        // Gives null when the turn does not begin in time, so the caller's ASSERT_TRUE ends the
        // test instead of measuring a wheel at rest.
        return runUntil([s] { return s->isSpinning(); }) ? s : nullptr;
    }
    // The cast gives null both when no overlay is open and when another kind is, so a false result
    // means only that this screen is gone. The pointer does not own the overlay and must not be
    // used once the screen has closed.
    static MultiWheelOverlay* screen() {
        return dynamic_cast<MultiWheelOverlay*>(uiManager->getCurrentOverlay().get());
    }
};

TEST_F(MultiWheelOverlayTest, TheLabelsOfAValue) {
    struct Case {
        double value;
        const char* whole;
        double size;
        const char* decimals;
        double decimalsSize;
    };
    // With a base size of 46, a single digit keeps 46, two digits shrink to 36, and 2.5 is split
    // into "2" at 38 and ".5" at 22.
    for (const auto& c : {Case{12, "12", 36, "", 0}, Case{2.5, "2", 38, ".5", 22}, Case{8, "8", 46, "", 0}}) {
        SCOPED_TRACE(c.value);
        const auto label = MultiWheelField::labelOf(c.value, 46);
        EXPECT_EQ(label.whole, c.whole);
        EXPECT_EQ(label.size, c.size);
        EXPECT_EQ(label.decimals, c.decimals);
        EXPECT_EQ(label.decimalsSize, c.decimalsSize);
        MultiWheelField field(1, c.value, MultiWheelField::designOf("small"), nullptr, nullptr);
        EXPECT_EQ(field.valueText()->text(), c.whole);
        // Reads the first character, which is the terminator in an empty C string, so a decimals
        // text is expected just when the case has decimals.
        EXPECT_EQ(static_cast<bool>(field.decimalsText()), *c.decimals != 0);
        EXPECT_TRUE(shows(field.getView(), "x"));
    }
}

TEST_F(MultiWheelOverlayTest, TheHighlightPassesTheDividerLightBetweenTwoFields) {
    auto* s = open(wheel("NEW"));
    ASSERT_TRUE(s);
    const auto& fields = s->fields();
    const auto& lights = s->lights();
    // Puts every light into a known state first, since the started screen may already have a field
    // lit.
    for (const auto& f : fields) f->highlight(false);
    fields[2]->highlight(true);  // field 3
    // Going off before the next field goes on is the order that matters: light 3 is shared by
    // fields 3 and 4, so the later highlight must win. Indexes are one lower than the numbers,
    // fields[2] being field 3.
    fields[2]->highlight(false);
    fields[3]->highlight(true);  // field 4
    EXPECT_EQ(lights[2]->isHighlighted(), true) << "divider light 3 ends lit";
    EXPECT_EQ(lights[1]->isHighlighted(), false) << "divider light 2 goes off";

    // The win blink: 152 toggles 150 ms apart, the first at once.
    fields[7]->partyHighlight();
    EXPECT_EQ(fields[7]->toggles(), 1);
    // One step less than the number of toggles, because the first one came at once: 151 x 150 =
    // 22650 ms brings the count to 152.
    engine::runtime().advance(MultiWheelField::kPartyStepMs * (MultiWheelField::kPartyToggles - 1));
    EXPECT_EQ(fields[7]->toggles(), MultiWheelField::kPartyToggles);
    // Time for six more steps; an unchanged count shows that the blinking ended by itself.
    engine::runtime().advance(1000);
    EXPECT_EQ(fields[7]->toggles(), MultiWheelField::kPartyToggles);
}

TEST_F(MultiWheelOverlayTest, TheFocusStaysOnTheTwelveFieldsOverAFullTurn) {
    // The range takes in negative angles on purpose: % keeps the sign in C++, so a plain remainder
    // would give fields below 1 there.
    for (int r = -720; r <= 720; ++r) {
        const int f = MultiWheelOverlay::focusField(r);
        ASSERT_GE(f, 1) << r;
        ASSERT_LE(f, 12) << r;
    }
    EXPECT_EQ(MultiWheelOverlay::focusField(MultiWheelOverlay::kStartRotation), 1);
    // 1965 is 5 x 360 + 165. The next line maps it back to field 8, and the spin tests read the
    // same angle off the resting wheel.
    EXPECT_EQ(MultiWheelOverlay::winRotation(8), 1965);
    EXPECT_EQ(MultiWheelOverlay::focusField(1965), 8);
}

TEST_F(MultiWheelOverlayTest, TheScreenIsBuiltInStepsThenStartsUnlessTheRecordIsGone) {
    // Done by hand instead of through open(), which would run past the build steps this test stops
    // between.
    multiWheelManager->updateWheelData(wheel("NEW"), true);
    uiManager->showOverlay(MultiWheelManager::kOverlay);
    auto* s = screen();
    ASSERT_TRUE(s);
    // The fields come with the seventh step, 6 x 15 ms after the first.
    engine::runtime().advance(6 * MultiWheelOverlay::kBuildStepMs - 1);
    EXPECT_TRUE(s->fields().empty());
    EXPECT_EQ(s->lights().size(), 12u);
    engine::runtime().advance(1);
    EXPECT_EQ(s->fields().size(), 12u);
    EXPECT_FALSE(s->wheel()->isVisible()) << "hidden until the intro";
    // 90 ms have passed by now, so this ends 1 ms before the start and the next advance lands
    // exactly on it.
    engine::runtime().advance(MultiWheelOverlay::kStartAfterMs - 6 * MultiWheelOverlay::kBuildStepMs - 1);
    EXPECT_FALSE(s->isBuilt());
    engine::runtime().advance(1);
    EXPECT_TRUE(s->isBuilt());
    EXPECT_TRUE(s->price()->group()->isVisible()) << "the listener ran at the start";
    engine::runtime().advance(100);
    EXPECT_TRUE(s->wheel()->isVisible());
    uiManager->hideOverlay();
    settle(500);

    // The record forgotten while the screen is built: it closes at the start.
    multiWheelManager->updateWheelData(wheel("NEW"), true);
    uiManager->showOverlay(MultiWheelManager::kOverlay);
    ASSERT_TRUE(screen());
    engine::runtime().advance(50);
    // At 50 ms the seventh step, due at 90 ms, has not run, so the record goes while the fields
    // are still missing.
    multiWheelManager->removeCurrentWheelInfo();
    engine::runtime().advance(MultiWheelOverlay::kStartAfterMs);
    settle(100);
    EXPECT_FALSE(screen());
}

TEST_F(MultiWheelOverlayTest, TheWheelStandsWholeBetweenTheTitleAndTheScreensBottom) {
    auto* s = open(wheel("NEW"));
    ASSERT_TRUE(s);
    settle(1500);
    // The outermost ring is the rim glow around the wheel's hub; its radius
    // on the screen is half its width at its scale, whatever its turn.
    auto glow = engine::stage().root()->findByName("multiwheel/rim_glow");
    ASSERT_TRUE(glow);
    const engine::Point hub = s->wheel()->localToContent({0, 0});
    // Two points one unit apart, mapped to the screen, give the scale of the glow and all its
    // parents. At scale 0.5 their distance is 0.5 at any turn, while the x difference alone would
    // change with the rotation.
    const engine::Point a = glow->localToContent({0, 0}), b = glow->localToContent({1, 0});
    const double radius = glow->width() / 2 * std::hypot(b.x - a.x, b.y - a.y);
    EXPECT_LE(hub.y + radius, kit::_screenHeight() - 2) << "the rim's bottom is on the screen";
    auto maxWin = engine::stage().root()->findByName("multiwheel.maxwin");
    ASSERT_TRUE(maxWin && maxWin->parent());
    // y grows downwards, so yMax is the lower edge of the title block and hub.y - radius the top
    // of the rim.
    EXPECT_GE(hub.y - radius, maxWin->parent()->contentBounds().yMax) << "the rim's top is below the title block";
}

TEST_F(MultiWheelOverlayTest, AFastTurnTicksOnlyWhenTheSoundWindowHasReopened) {
    auto* s = spinTo40();
    ASSERT_TRUE(s);
    // Fast at first: the focus moves on nearly every 25 ms update, the
    // window reopens only after 50 ms, so most passages stay silent.
    engine::runtime().advance(1000);
    const int fastChanges = s->focusChanges(), fastSounds = s->soundsPlayed();
    EXPECT_GT(fastSounds, 0);
    EXPECT_LT(fastSounds, fastChanges) << "some passages stay silent";
    // Slow at the end: each field stays longer than the window, each ticks.
    engine::runtime().advance(6000);
    // Both counters run on from the start of the turn, so the slow part is judged by the
    // difference from these values, taken 7000 ms in.
    const int changes = s->focusChanges(), sounds = s->soundsPlayed();
    // The rest of the turn after 1000 + 6000 ms, plus 50 ms because the turn began inside a frame.
    engine::runtime().advance(MultiWheelOverlay::kTurnMs - 7000 + 50);
    EXPECT_GT(s->focusChanges(), changes);
    EXPECT_EQ(s->soundsPlayed() - sounds, s->focusChanges() - changes);
    EXPECT_EQ(s->focused(), 8);
}

TEST_F(MultiWheelOverlayTest, ASpinTurnsToTheResultsFieldThenShowsTheWin) {
    server().setReply("multiplierWheel/activate", {{"status", 200}, {"wheel", wheel("USED", {{"multiplier", 40}})}});
    auto* s = open(wheel("BOUGHT"));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->spinLabel()->group()->isVisible());
    settle(1000);  // the wheel fades in with the intro before a finger can find its button
    tap(MultiWheelOverlay::kButton);
    // Between the tap and the server's answer the screen is preparing; it counts as spinning only
    // after that.
    EXPECT_TRUE(s->isPreparing());
    ASSERT_TRUE(runUntil([s] { return s->isSpinning(); }));
    EXPECT_EQ(s->stopField(), 8);
    tap(MultiWheelOverlay::kButton);  // ignored while turning
    // The turn began inside a frame of the wait for the answer: one frame more.
    engine::runtime().advance(MultiWheelOverlay::kTurnMs + 50);
    EXPECT_DOUBLE_EQ(s->wheel()->rotation(), 1965);
    EXPECT_EQ(s->focused(), 8);
    EXPECT_GT(s->soundsPlayed(), 3);
    engine::runtime().advance(MultiWheelOverlay::kWinAfterStopMs);
    ASSERT_TRUE(s->coinStack());
    // The amount of 1000000 raised by the multiplier's 40 percent gives 1400000.
    EXPECT_EQ(s->coinStack()->bonusChips(), 1400000);
}

TEST_F(MultiWheelOverlayTest, OpenedOnASpunWheelItStopsWithoutTurningAndAFailedClaimWaitsForTheBackKey) {
    server().setReply("multiplierWheel/claim", {{"@replies", {{{"body", {{"status", 500}}}}}}});
    auto* s = open(wheel("USED", {{"multiplier", 40}}));
    ASSERT_TRUE(s);
    engine::runtime().advance(MultiWheelOverlay::kStopAfterUsedMs - 1);
    EXPECT_LT(s->wheel()->rotation(), 360) << "only the intro's small turn";
    engine::runtime().advance(1);
    // A result already in the record leads to the same resting angle as a full spin, reached in
    // one step at kStopAfterUsedMs.
    EXPECT_DOUBLE_EQ(s->wheel()->rotation(), 1965) << "set, not turned";
    EXPECT_FALSE(s->isSpinning());
    engine::runtime().advance(MultiWheelOverlay::kWinAfterStopMs + 4000);
    ASSERT_TRUE(s->coinStack());
    ASSERT_TRUE(s->coinStack()->collectButton());
    // Counted before the tap, so the wait below ends on a new claim and not on an earlier one.
    const auto claims = bodies("multiplierWheel/claim").size();
    tap(AnimatedCoinStackLayer::kCollectButton);
    ASSERT_TRUE(runUntil([claims] { return bodies("multiplierWheel/claim").size() > claims; }));
    // The claim is a spend: the back key holds until its refusal is in.
    ASSERT_TRUE(runUntil([] { return !spendCalls->anyInFlight(); }));
    engine::runtime().advance(2000);
    // Compares the pointers, so a screen closed and opened anew would fail here as well.
    EXPECT_EQ(screen(), s) << "the stack stays";
    EXPECT_TRUE(multiWheelManager->canCollectReward());
    uiManager->onDevicePressBackButton();
    settle(100);
    EXPECT_FALSE(screen());
    // Unlike the close button, which drops the record in the next test, the back key leaves it to
    // be claimed later.
    EXPECT_TRUE(multiWheelManager->hasMultiWheelData()) << "the back key keeps the record";
}

TEST_F(MultiWheelOverlayTest, TheCloseButtonForgetsTheRecordAndAClaimedRecordClosesAtOnce) {
    ASSERT_TRUE(open(wheel("NEW")));
    settle(150);  // the close comes with the intro
    tap(MultiWheelOverlay::kCloseButton);
    EXPECT_FALSE(screen());
    EXPECT_FALSE(multiWheelManager->hasMultiWheelData());
    settle(3500);
    multiWheelManager->updateWheelData(wheel("CLAIMED"), true);
    uiManager->showOverlay(MultiWheelManager::kWheelScreen);
    // 20 ms is long before the fields would be built at 90 ms, so a claimed record closes the
    // screen without waiting for the start.
    engine::runtime().advance(20);
    EXPECT_FALSE(screen());
}

}  // namespace
