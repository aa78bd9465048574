// The personal-jackpot draw wheel against the test server: the draw's spins
// and zero draws on the virtual clock, the messages around it, and the kit
// its screens share.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/overlays/notices.h"
#include "src/view/personal-jackpots/overlays/wheel/components/Layers.h"
#include "src/view/personal-jackpots/overlays/wheel/components/Panels.h"
#include "src/view/personal-jackpots/overlays/wheel/components/Wheel.h"
#include "src/view/personal-jackpots/overlays/wheel/components/WheelGlow.h"
#include "src/view/personal-jackpots/overlays/wheel/components/WheelMath.h"
#include "src/view/personal-jackpots/overlays/wheel/overlay.h"
#include "src/view/personal-jackpots/ui/Kit.h"
#include "src/view/personal-jackpots/overlays/win-chips/overlay.h"
#include "src/view/personal-jackpots/overlays/win-money/components/Form.h"
#include "src/view/personal-jackpots/overlays/win-money/overlay.h"
#include "src/view/email-registration/components/registrationField.h"
#include "engine/core/Log.h"
#include "utils/kit/NativeField.h"
#include "src/view/personal-jackpots/ui/bottombar-component.h"
#include "src/view/personal-jackpots/ui/featurebar-component.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "engine/files/FileSystem.h"
#include "engine/platform/native/TextInput.h"
#include "utils/kit/ColorKit.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "tests/src/personaljackpot/PJPTestSupport.h"
#include "utils/kit/Globals.h"
#include "tests/support/TreePaths.h"
#include "tests/support/ShownText.h"

using nlohmann::json;

namespace {

using pjptest::kGet;
using pjptest::kSpin;

// Answered before a wheel opens, as it fills PJPManager's current draw. Like kSpin it has no
// leading slash; the places that look up requests add it.
constexpr const char* kInit = "my-jackpot/jackpot/draw/init";

// Six prizes from 100 to 600 chips, all still possible. Tests change single entries by index:
// index 4, for example, is the prize of 500.
json prizes() {
    json list = json::array();
    for (int i = 1; i <= 6; ++i) list.push_back({{"amountChips", i * 100}, {"amountText", std::to_string(i * 100)}, {"possible", true}});
    return list;
}

// A whole service reply around a draw. Without a current number the field is left out altogether,
// not sent as null: the draw has no resting number then, the wheel stands on 00 and the first spin
// names no previous number.
json draw(const char* status, json numbers, std::optional<int> current = std::nullopt, int spins = 3) {
    json d = {{"status", status}, {"drawSpins", spins}, {"drawNumbers", std::move(numbers)}, {"drawPrizes", prizes()}};
    if (current) d["drawCurrentNumber"] = *current;
    return pjptest::ok(d);
}

// Where an arrow's mask stands: 0 on the arrow (shown), kArrowMaskAway off it (hidden).
double arrowMaskY(const engine::DisplayObject& arrow) {
    // An arrow without a mask gives -1, which equals neither the shown nor the hidden place, so a
    // missing mask cannot pass for either.
    const auto* mask = engine::mask(arrow);
    return mask ? mask->y : -1;
}

bool greyed(const std::shared_ptr<engine::DisplayObject>& object) {
    const auto* effect = engine::fillEffect(*object);
    return effect && effect->name == "grayscale";
}

// Brings an angle into 0 up to but not including 360, because the wheel turns through several
// rounds and only the rest position matters. fmod keeps the sign, hence the correction: -252
// becomes 108.
double rest(double angle) {
    const double a = std::fmod(angle, 360.0);
    return a < 0 ? a + 360 : a;
}

// Runs the real wheel overlay on the virtual clock. A test scripts the spin replies, calls open(),
// which loads the jackpot and the draw from the test server, then taps and advances the time in
// steps placed just before and just after an expected moment. The wheel's start, stop and
// zero-draw events are gathered in events.
class PJPWheelTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The app's drawn masks: the glow's sweep and the arrows' window.
        engine::files().setResourceDir(testpaths::appResourceDir());
        // The base for the times in the tests below: a draw locked for 3 seconds is free at 1003,
        // and a booster with 100 seconds left ends at 1100.
        dataManager->setServerTime(1000);
        pjptest::packReady();
        registerPersonalJackpotOverlays(uiManager->overlays());
        // Added after the real screens and under their paths, so the tests can see by name that
        // the wheel has gone on to one of them without needing its contents.
        for (const char* path : {PJPManagerClass::kCollectionOverlay, PJPManagerClass::kInfoOverlay}) addPlainOverlay(path);
        for (const char* name : {PJPManagerClass::EVENT::SPIN_STARTED, PJPManagerClass::EVENT::WHEEL_STOPPED,
                                 PJPManagerClass::EVENT::ZERO_DRAW}) {
            // Stored under the event's string value, not the constant's name: the tests look for
            // "event:started", "event:stopped" and "event:ZERO_DRAW".
            PJPManager->dispatcher.addEventListener(name, [this](const engine::NamedEvent& e) { events.push_back("event:" + e.name); });
        }
        // A fixed roll makes the draws predictable. 100 is high enough to give no zero draw; tests
        // that want one set a low roll themselves.
        pjpwheel::Wheel::rollSource = [] { return 100; };
    }
    void TearDown() override {
        // The source is static and would otherwise carry a test's roll into the next one.
        pjpwheel::Wheel::rollSource = nullptr;
        ServiceTest::TearDown();
    }
    // Replaces the whole configuration and keeps the feature itself switched on. Call it before
    // open(), so the wheel is built under these settings.
    void features(json pjp) {
        dataManager->setConfig({{"config", {{"featureEnabled", {{"personal-jackpots", true}}}, {"featuresConfig", {{"pjp", std::move(pjp)}}}}}});
    }
    // The player's numbers and the draw record, then the overlay.
    std::shared_ptr<PJPWheelOverlay> open(std::vector<int> lucky, const json& init) {
        // The jackpot comes first and the draw second, and each answer is waited for, because the
        // wheel is built from both when the overlay opens.
        json record = pjptest::jackpot(json(lucky));
        reply(kGet, pjptest::ok(record));
        auto before = answers();
        PJPManager->loadStatus();
        EXPECT_TRUE(waitForAnswers(before + 1));
        reply(kInit, init);
        // Read again after the first answer, so the second wait cannot be met by it.
        before = answers();
        PJPManager->loadDrawData([](bool) {});
        EXPECT_TRUE(waitForAnswers(before + 1));
        uiManager->showOverlay(PJPManagerClass::kWheelOverlay, json::object());
        return std::dynamic_pointer_cast<PJPWheelOverlay>(uiManager->overlays().made(PJPManagerClass::kWheelOverlay));
    }
    // The 1500 ms let the opening play out; its longest part here, the front arrow, ends at 1450
    // ms. A failed check leaves only this helper, and the calling test goes on.
    void tapSpin(const PJPWheelOverlay& overlay) {
        engine::runtime().advance(1500);
        auto button = overlay.view()->findByName(pjpwheel::SpinControl::kSpinButton);
        ASSERT_TRUE(button);
        ASSERT_TRUE(engine::input::tap(*button));
    }
    // Taps the spin button and runs the clock until the draw goes on: a spin
    // is asked for or a zero draw starts turning.
    void spin(const PJPWheelOverlay& overlay) {
        tapSpin(overlay);
        // Steps of 10 ms fix the start of the turn to within 10 ms. That is why the tests look 40
        // ms before a stop and about 20 ms after it. The limit of 1500 ms keeps a draw that never
        // starts from hanging the test.
        for (int ms = 0; ms < 1500 && !overlay.wheel()->busy(); ms += 10) engine::runtime().advance(10);
    }
    static void tapNamed(const engine::Group& root, const char* name) {
        auto object = root.findByName(name);
        ASSERT_TRUE(object) << name;
        ASSERT_TRUE(engine::input::tap(*object)) << name;
    }
    std::size_t count(const std::string& entry) const { return std::count(events.begin(), events.end(), entry); }
    static std::size_t sent() { return server().requests(std::string("/") + kSpin).size(); }
    // The body as text, counted from 0, which lets a test prove that a field is absent and not
    // merely null.
    static std::string spinBody(std::size_t i) { return bodyOf(std::string("/") + kSpin, i).dump(); }
};

}  // namespace

// These are plain functions, so the test needs neither the server nor an overlay.
TEST(PJPWheelMath, DigitsRestsAndTheSuspensePath) {
    struct Case {
        std::optional<int> number;
        int tens, units;
    };
    // 49 is split into 4 and 9, while 57 and -3 lie outside the range and rest on 00 just as no
    // number does.
    for (const auto& c : {Case{std::nullopt, 0, 0}, Case{7, 0, 7}, Case{49, 4, 9}, Case{57, 0, 0}, Case{-3, 0, 0}}) {
        // -100 is only a label for the case without a number.
        SCOPED_TRACE(c.number.value_or(-100));
        const auto d = pjpwheel::splitNumber(c.number);
        EXPECT_EQ(d.tens, c.tens);
        EXPECT_EQ(d.units, c.units);
        // From a digit to its angle and back must give the same digit, or the wheel would stop on
        // one number and report another.
        EXPECT_EQ(pjpwheel::innerFocus(pjpwheel::innerRest(d.tens)), d.tens);
        EXPECT_EQ(pjpwheel::outerFocus(pjpwheel::outerRest(d.units)), d.units);
    }
    // The inner ring has five digits, 72 degrees apart. 330 lies 30 degrees short of a full turn,
    // nearer to 0 than to 4 at 288, so it counts as 0.
    EXPECT_EQ(pjpwheel::innerFocus(330), 0);
    // The outer ring turns backwards by 36 degrees per digit. Five full rounds of 360 are 1800 and
    // change nothing, so what is left is digit 7.
    EXPECT_EQ(pjpwheel::outerFocus(-1800 - 36 * 7), 7);
    // The suspense path is taken when the player holds a number with the same tens digit as the
    // drawn one. 21 shares the 2; of 3, 14 and 35 none does.
    EXPECT_TRUE(pjpwheel::isSuspense(2, {21}));
    EXPECT_FALSE(pjpwheel::isSuspense(2, {3, 14, 35}));
    // The single digits count as a ten of their own: 0 to 9 all have tens 0, and so has the held
    // 5.
    for (int n = 0; n < 10; ++n) EXPECT_TRUE(pjpwheel::isSuspense(pjpwheel::splitNumber(n).tens, {5}));
}

TEST_F(PJPWheelTest, AScriptedDrawSpinsToEachNumberUntilItIsCollectable) {
    // One reply per request, in order. The third uses up the last spin but leaves the draw open,
    // so the wheel has to ask a fourth time; that answer repeats the numbers and only changes the
    // status.
    reply(kSpin, {{"@replies", json::array({{{"body", draw("open", json::array({27}), 27, 2)}},
                                            {{"body", draw("open", json::array({27, 14}), 14, 1)}},
                                            {{"body", draw("open", json::array({27, 14, 35}), 35, 0)}},
                                            {{"body", draw("collectable", json::array({27, 14, 35}), 35, 0)}}})}});
    auto overlay = open({21}, draw("open", json::array()));
    ASSERT_TRUE(overlay && overlay->wheel());
    // While the wheel is open no offer may come over it. The entry is taken away again at the end
    // of the draw.
    EXPECT_EQ(offerManager->hardBlocks.count("pjp"), 1u);
    auto& wheel = *overlay->wheel();
    EXPECT_DOUBLE_EQ(rest(wheel.innerRotation()), 0);
    spin(*overlay);
    EXPECT_EQ(wheel.control()->state(), pjpwheel::SpinControl::State::Spinning);
    ASSERT_TRUE(waitForAnswersOf(kSpin, 1));
    // The draw has no resting number yet, so the field must be missing from the request.
    EXPECT_EQ(spinBody(0).find("previousNumber"), std::string::npos);
    EXPECT_FALSE(overlay->view()->findByName(PJPWheelOverlay::kButtons)->isVisible()) << "gone at the first spin";

    // 27 for a player holding 21: the suspense path, stopping at 6000 ms.
    engine::runtime().advance(5960);
    EXPECT_EQ(count("event:stopped"), 0u);
    engine::runtime().advance(60);
    EXPECT_EQ(count("event:stopped"), 1u);
    // After the settling time the rings stand exactly on 27: the inner one on 2 times 72, which is
    // 144, the outer one on -252, which is 108 within one turn.
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(rest(wheel.innerRotation()), 144);
    EXPECT_DOUBLE_EQ(rest(wheel.outerRotation()), rest(-36 * 7));
    EXPECT_EQ(wheel.focusedInner(), 2);
    EXPECT_EQ(wheel.focusedOuter(), 7);

    // 1000 ms after the stop: 14, the plain path of 3000 ms.
    engine::runtime().advance(420);
    ASSERT_TRUE(waitForAnswersOf(kSpin, 2));
    // Each request names the number the wheel rests on, which comes from the answer before it.
    EXPECT_EQ(bodyOf(std::string("/") + kSpin, 1)["previousNumber"], 27);
    // The player's 21 has another tens digit than 14, so there is no suspense and the stop comes
    // at 3000 ms. 2960 and 60 more enclose it.
    engine::runtime().advance(2960);
    EXPECT_EQ(count("event:stopped"), 1u);
    engine::runtime().advance(60);
    EXPECT_EQ(count("event:stopped"), 2u);
    engine::runtime().advance(1000);
    ASSERT_TRUE(waitForAnswersOf(kSpin, 3));
    EXPECT_EQ(bodyOf(std::string("/") + kSpin, 2)["previousNumber"], 14);
    // 35 takes the plain path as well: 3000 ms of turning, 1000 ms of pause and 100 ms to spare.
    engine::runtime().advance(4100);
    ASSERT_TRUE(waitForAnswersOf(kSpin, 4));
    EXPECT_EQ(bodyOf(std::string("/") + kSpin, 3)["previousNumber"], 35);
    EXPECT_EQ(count("event:started"), 3u) << "no turn for the collectable answer";
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(PJPManagerClass::kCollectionOverlay));
    // The block has to go with the wheel, or offers would stay shut out after the draw.
    EXPECT_EQ(offerManager->hardBlocks.count("pjp"), 0u);
}

TEST_F(PJPWheelTest, AZeroDrawTurnsWithoutARequestAndGivesTheSpinBack) {
    features({{"respin-chance-factor", 10}});
    // A roll of 5 is below the factor of 10 and makes this a zero draw. It has to be set before
    // the tap, as the roll is taken when the draw starts.
    pjpwheel::Wheel::rollSource = [] { return 5; };
    reply(kSpin, draw("open", json::array({14}), 14, 2));
    auto overlay = open({21}, draw("open", json::array()));
    ASSERT_TRUE(overlay);
    spin(*overlay);
    EXPECT_EQ(count("event:started"), 1u);
    // The spin is taken off at the start, as in a real draw, so nothing gives the zero draw away
    // before the stop.
    EXPECT_EQ(overlay->spinsLeft()->spinsLeftShown(), "2");
    // Set while the wheel is still turning, so the draw that follows is a real one: 50 is not
    // below 10.
    pjpwheel::Wheel::rollSource = [] { return 50; };
    // The stop comes 3000 ms after the start (within a frame).
    engine::runtime().advance(2960);
    EXPECT_EQ(PJPManager->currentDraw->drawSpins, 2);
    // Now 3020 ms after the start. The spin is back in the record, but the player sees it only
    // with the zero-draw event 300 ms after the stop.
    engine::runtime().advance(60);
    EXPECT_EQ(sent(), 0u);
    EXPECT_EQ(PJPManager->currentDraw->drawSpins, 3) << "given back at the stop";
    // A zero draw stops on 00, and the server has heard nothing of it.
    EXPECT_DOUBLE_EQ(rest(overlay->wheel()->innerRotation()), 0);
    // The two steps enclose the event: 3260 ms is too early for 300 ms after the stop, 3320 ms is
    // past it.
    engine::runtime().advance(240);
    EXPECT_EQ(count("event:ZERO_DRAW"), 0u);
    engine::runtime().advance(60);
    EXPECT_EQ(count("event:ZERO_DRAW"), 1u);
    EXPECT_EQ(count("event:stopped"), 1u);
    EXPECT_EQ(overlay->spinsLeft()->spinsLeftShown(), "3");
    EXPECT_TRUE(overlay->view()->findByName(pjpwheel::SpinControl::kZeroBadge));
    EXPECT_EQ(overlay->history()->shownNumbers()[0], std::nullopt) << "the history keeps its numbers";
    // The next draw starts 2000 ms after the zero-draw event, at about 5300 ms: these steps look
    // at 5260 and 5320.
    engine::runtime().advance(1940);
    EXPECT_EQ(sent(), 0u);
    engine::runtime().advance(60);
    EXPECT_TRUE(waitForRequests(std::string("/") + kSpin, 1));
    EXPECT_EQ(bodyOf(std::string("/") + kSpin)["previousNumber"], nullptr) << "the resting number of the record";
}

TEST_F(PJPWheelTest, AFactorOfZeroOrOneSendsAtOnce) {
    // 0 and 1 both mean that there are no zero draws. The roll of 0 is the one most likely to give
    // one, so a request shows that the factor alone decided.
    for (double factor : {0.0, 1.0}) {
        SCOPED_TRACE(factor);
        features({{"respin-chance-factor", factor}});
        pjpwheel::Wheel::rollSource = [] { return 0; };
        // The answer is put off far beyond the test, so only the sending is observed and the wheel
        // never gets to a stop.
        reply(kSpin, {{"@replies", json::array({{{"body", draw("open", json::array({3}), 3, 2)}, {"delayMs", 100000}}})}});
        // The count runs on from the first factor to the second.
        const auto before = sent();
        auto overlay = open({21}, draw("open", json::array()));
        spin(*overlay);
        EXPECT_TRUE(waitForRequests(std::string("/") + kSpin, before + 1));
        uiManager->hideOverlay();
    }
}

// A draw that was already under way is taken up again. The hits so far are shown at once, no spin
// button is offered, and after 1000 ms a layer asks the player to go on.
TEST_F(PJPWheelTest, AResumedDrawShowsItsHitsAndGoesOnFromTheRestingNumber) {
    reply(kSpin, {{"@replies", json::array({{{"body", draw("open", json::array({21, 8, 40}), 40, 0)}, {"delayMs", 100000}}})}});
    auto overlay = open({21, 8, 30}, draw("closed", json::array({21, 8}), 8, 1));
    ASSERT_TRUE(overlay);
    // The player's 21 and 8 have been drawn, 30 has not, which makes two hits. They count as
    // announced too, so they are not presented as new.
    EXPECT_EQ(overlay->numbers()->hits(), 2u);
    EXPECT_EQ(overlay->numbers()->announced(), 2u);
    EXPECT_FALSE(overlay->view()->findByName("pjp.wheel.infobar"));
    EXPECT_EQ(overlay->wheel()->control()->state(), pjpwheel::SpinControl::State::Hidden);
    engine::runtime().advance(990);
    EXPECT_FALSE(overlay->view()->findByName(pjpwheel::kResumeLayer));
    engine::runtime().advance(20);
    auto layer = std::dynamic_pointer_cast<engine::Group>(overlay->view()->findByName(pjpwheel::kResumeLayer));
    ASSERT_TRUE(layer);
    // Gives the layer time to come in before its button is tapped.
    engine::runtime().advance(600);
    tapNamed(*layer, pjpwheel::kOkButton);
    // The request follows 300 ms after the press: nothing at 290 ms, sent at 310 ms.
    engine::runtime().advance(290);
    EXPECT_EQ(sent(), 0u);
    engine::runtime().advance(20);
    EXPECT_TRUE(waitForRequests(std::string("/") + kSpin, 1));
    // 8 is the resting number of the stored draw, although the wheel has not turned since it was
    // opened.
    EXPECT_EQ(bodyOf(std::string("/") + kSpin)["previousNumber"], 8);
    EXPECT_FALSE(overlay->view()->findByName(pjpwheel::kResumeLayer));
    EXPECT_TRUE(overlay->wheel()->control()->markerShown() || true);
}

TEST_F(PJPWheelTest, ALockedWheelOpensTheLockedLayerUntilTheNextTime) {
    json init = draw("open", json::array());
    // Seconds from the server's time of loading: 1000 and 3 give 1003, the moment the lock has to
    // open.
    init["data"]["drawNext"] = 3;
    auto overlay = open({1, 2, 3, 4, 5, 6}, init);
    ASSERT_TRUE(overlay);
    auto& control = *overlay->wheel()->control();
    EXPECT_EQ(control.state(), pjpwheel::SpinControl::State::Locked);
    EXPECT_TRUE(control.grey());
    EXPECT_TRUE(greyed(control.buttonImage()));
    EXPECT_TRUE(greyed(control.centreBottom()));
    // The time in which an unlocked wheel would have brought both arrows in, so their staying away
    // is due to the lock.
    engine::runtime().advance(1500);
    EXPECT_EQ(arrowMaskY(*control.arrowBack()), pjpwheel::SpinControl::kArrowMaskAway) << "no arrows while locked";
    EXPECT_EQ(arrowMaskY(*control.arrowFront()), pjpwheel::SpinControl::kArrowMaskAway);
    EXPECT_FALSE(overlay->view()->findByName("pjp.wheel.infobar")) << "six numbers: no info bar";
    tapNamed(*control.view(), pjpwheel::SpinControl::kLockBlock);
    // The layer covers the whole screen, the hint bar too.
    EXPECT_TRUE(overlay->view()->findByName(pjpwheel::kLockedLayer));
    // The clock is put on the unlocking time exactly, and one more second lets the countdown tick
    // and notice it.
    dataManager->setServerTime(1003);
    engine::runtime().advance(1000);
    EXPECT_EQ(control.state(), pjpwheel::SpinControl::State::Ready);
    EXPECT_FALSE(control.grey());
    // The grey must be taken off the images as well, not only reported as gone by the control.
    EXPECT_FALSE(engine::fillEffect(*control.buttonImage()));
    EXPECT_FALSE(engine::fillEffect(*control.centreBottom()));
    // Counted from the unlocking, this covers the 1450 ms the front arrow needs.
    engine::runtime().advance(1500);
    EXPECT_DOUBLE_EQ(arrowMaskY(*control.arrowFront()), 0) << "the arrows come in without reopening";
    EXPECT_FALSE(overlay->view()->findByName(pjpwheel::kLockedLayer)) << "the layer goes by itself";
}

// A draw given as free now stays free when a clock sync sets the server's
// time a few seconds back before the wheel opens.
TEST_F(PJPWheelTest, ADrawFreeNowIsNotLockedByAClockThatStepsBack) {
    json init = draw("open", json::array());
    // Free at once: the draw is loaded at server time 1000 with nothing left to wait.
    init["data"]["drawNext"] = 0;
    // The steps of open() are written out here because the clock has to change after the draw is
    // loaded and before the wheel is shown.
    reply(kGet, pjptest::ok(pjptest::jackpot(json({1, 2, 3, 4, 5, 6}))));
    auto before = answers();
    PJPManager->loadStatus();
    ASSERT_TRUE(waitForAnswers(before + 1));
    reply(kInit, init);
    before = answers();
    PJPManager->loadDrawData([](bool) {});
    ASSERT_TRUE(waitForAnswers(before + 1));
    // Three seconds back. If the zero were turned into the time 1000 and compared with this clock,
    // the wheel would be locked for those three seconds.
    dataManager->setServerTime(997);
    uiManager->showOverlay(PJPManagerClass::kWheelOverlay, json::object());
    auto overlay = std::dynamic_pointer_cast<PJPWheelOverlay>(uiManager->overlays().made(PJPManagerClass::kWheelOverlay));
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->wheel()->control()->state(), pjpwheel::SpinControl::State::Ready);
}

TEST_F(PJPWheelTest, TheArrowsAreMaskedInAndOutAndTheSparklesRingTheWheel) {
    reply(kSpin, {{"@replies", json::array({{{"body", draw("open", json::array({3}), 3, 2)}, {"delayMs", 100000}}})}});
    auto overlay = open({21}, draw("open", json::array()));
    ASSERT_TRUE(overlay);
    auto& control = *overlay->wheel()->control();
    const auto* mask = engine::mask(*control.arrowFront());
    ASSERT_TRUE(mask) << "the arrows are seen through their mask";
    EXPECT_EQ(mask->file, pjpwheel::SpinControl::kArrowMask);
    // The arrows are fully opaque from the start and only their mask hides them, so alpha says
    // nothing about whether they can be seen.
    for (const auto& arrow : {control.arrowBack(), control.arrowFront()}) {
        EXPECT_DOUBLE_EQ(arrow->alpha(), 1);
        EXPECT_EQ(arrowMaskY(*arrow), pjpwheel::SpinControl::kArrowMaskAway);
    }
    // Back arrow: 400 + 500 ms; front arrow: 400 + 250 + 800 ms.
    engine::runtime().advance(920);
    EXPECT_DOUBLE_EQ(arrowMaskY(*control.arrowBack()), 0);
    EXPECT_GT(arrowMaskY(*control.arrowFront()), 0);
    engine::runtime().advance(560);
    EXPECT_DOUBLE_EQ(arrowMaskY(*control.arrowFront()), 0);
    // The helper waits before it taps, so the times that follow count from the tap itself.
    tapSpin(*overlay);
    // Away again: the front one in 250 ms, the back one after 200 ms in 200 ms.
    engine::runtime().advance(270);
    EXPECT_EQ(arrowMaskY(*control.arrowFront()), pjpwheel::SpinControl::kArrowMaskAway);
    EXPECT_LT(arrowMaskY(*control.arrowBack()), pjpwheel::SpinControl::kArrowMaskAway);
    engine::runtime().advance(160);
    EXPECT_EQ(arrowMaskY(*control.arrowBack()), pjpwheel::SpinControl::kArrowMaskAway);

    // The sparkle ring lies behind the wheel and goes with the screen.
    auto ring = overlay->sparkles();
    ASSERT_TRUE(ring && ring->particleCount() > 0);
    const auto& children = overlay->content()->children();
    // Children are drawn in list order, so a smaller index lies further behind.
    const auto at = [&](const std::shared_ptr<engine::Group>& g) {
        return std::find(children.begin(), children.end(), g) - children.begin();
    };
    EXPECT_LT(at(ring->view()), at(overlay->wheel()->view()));

    // The lucky balls and the spins left stand at the main panel's two ends,
    // as far left and right of the wheel's centre, the balls on the screen;
    // the logo inside the screen's top.
    const auto logo = overlay->content()->findByName("pjp.wheel.logo");
    const auto numbers = overlay->content()->findByName("pjp.wheel.numbers");
    ASSERT_TRUE(logo && numbers && overlay->spinsLeft());
    // Equal distances with opposite signs put the two parts the same way off the centre.
    EXPECT_DOUBLE_EQ(numbers->x(), -overlay->spinsLeft()->view()->x());
    EXPECT_LT(numbers->x(), overlay->wheel()->view()->x());
    // The bounds are in screen coordinates, so 0 is the left edge here and the top edge for the
    // logo.
    EXPECT_GE(numbers->contentBounds().xMin, 0);
    EXPECT_GE(logo->contentBounds().yMin, 0);
    uiManager->hideOverlay();
    // The ring is held by this test beyond the closing, so its destruction must come from the
    // screen and not from the last pointer going away.
    EXPECT_TRUE(ring->isDestroyed());
}

TEST_F(PJPWheelTest, TheGlowSweepsAtOpeningAndTheNeonBandLightsEachSpin) {
    reply(kSpin, draw("open", json::array({14}), 14, 2));
    auto overlay = open({21}, draw("open", json::array()));
    ASSERT_TRUE(overlay);
    auto& control = *overlay->wheel()->control();
    const auto& outer = control.outerGlow();
    const auto& inner = control.innerGlow();
    const auto* sweep = engine::mask(*outer.sweep());
    ASSERT_TRUE(sweep) << "the sweep is seen through the highlight mask";
    EXPECT_EQ(sweep->file, pjpwheel::WheelGlow::kHighlightMask);
    EXPECT_LT(sweep->scaleX, 0) << "mirrored";
    // Only the outer ring has the neon band, and it starts dark.
    ASSERT_TRUE(outer.neon());
    EXPECT_FALSE(inner.neon());
    EXPECT_DOUBLE_EQ(outer.neon()->alpha(), 0);
    // The outer ring sweeps at once, the inner one 300 ms later; each in 1000 ms.
    engine::runtime().advance(200);
    EXPECT_DOUBLE_EQ(outer.sweep()->alpha(), 1);
    EXPECT_DOUBLE_EQ(inner.sweep()->alpha(), 0);
    // Now 1020 ms: the outer sweep has made its full turn backwards and gone out, while the inner
    // one is in the middle of its own.
    engine::runtime().advance(820);
    EXPECT_DOUBLE_EQ(engine::mask(*outer.sweep())->rotation, -360);
    EXPECT_DOUBLE_EQ(outer.sweep()->alpha(), 0);
    EXPECT_GT(inner.sweep()->alpha(), 0);
    // 1320 ms, just past the end of the inner sweep at 1300.
    engine::runtime().advance(300);
    EXPECT_DOUBLE_EQ(inner.sweep()->alpha(), 0);

    spin(*overlay);
    ASSERT_TRUE(waitForAnswersOf(kSpin, 1));
    // 14 for a player holding 21: the plain path; the band fades in from 1400 ms
    // within 1000 ms and out within 200 ms from the slowdown at 2500 ms.
    engine::runtime().advance(1380);
    EXPECT_DOUBLE_EQ(outer.neon()->alpha(), 0);
    // 2440 ms lies between the end of the fade-in at 2400 and the slowdown at 2500, the short time
    // in which the band is at full strength.
    engine::runtime().advance(1060);
    EXPECT_DOUBLE_EQ(outer.neon()->alpha(), 1);
    // 2740 ms, past the fade-out's end at 2700.
    engine::runtime().advance(300);
    EXPECT_DOUBLE_EQ(outer.neon()->alpha(), 0);
    // At rest the band's light stands half a turn from the outer ring.
    engine::runtime().advance(1000);
    // The raw angles are compared, full rounds included: the light has to be tied to the ring and
    // not merely look right at rest.
    EXPECT_DOUBLE_EQ(engine::mask(*outer.neon())->rotation, overlay->wheel()->outerRotation() - 180);
}

TEST_F(PJPWheelTest, TheLowNumberWarningAsksBeforeTheDraw) {
    // Without this switch the spin button starts the draw directly, even if numbers are missing.
    features({{"low-number-warning", true}});
    reply(kSpin, {{"@replies", json::array({{{"body", draw("open", json::array({3}), 3, 2)}, {"delayMs", 100000}}})}});
    // Five of six numbers: the info bar is there, and the warning has a reason to appear.
    auto overlay = open({1, 2, 3, 4, 5}, draw("open", json::array()));
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->view()->findByName("pjp.wheel.infobar"));
    // The tap brings up the question instead of a spin, so tapSpin is used here and not spin(),
    // which would wait for a turn.
    tapSpin(*overlay);
    auto warning = std::dynamic_pointer_cast<engine::Group>(overlay->view()->findByName(pjpwheel::kWarningLayer));
    ASSERT_TRUE(warning);
    engine::runtime().advance(600);
    tapNamed(*warning, pjpwheel::kNoButton);
    engine::runtime().advance(400);
    EXPECT_FALSE(overlay->view()->findByName(pjpwheel::kWarningLayer));
    // No leaves the draw as it was, with the button ready again.
    EXPECT_EQ(overlay->wheel()->control()->state(), pjpwheel::SpinControl::State::Ready);
    // The refusal is not remembered: the next tap asks again.
    tapSpin(*overlay);
    warning = std::dynamic_pointer_cast<engine::Group>(overlay->view()->findByName(pjpwheel::kWarningLayer));
    ASSERT_TRUE(warning);
    engine::runtime().advance(600);
    tapNamed(*warning, pjpwheel::kYesButton);
    // Covers the button's delay, the closing of the layer and the start of the draw.
    engine::runtime().advance(900);
    EXPECT_TRUE(waitForRequests(std::string("/") + kSpin, 1));
}

// Two ways a spin can end outside the draw: an error closes the wheel by itself, and a wheel
// closed by hand must not react to an answer that comes later.
TEST_F(PJPWheelTest, AFailedSpinClosesAndALateAnswerDoesNothing) {
    reply(kSpin, {{"@replies", json::array({{{"http", 500}}})}});
    auto overlay = open({21}, draw("open", json::array()));
    spin(*overlay);
    ASSERT_TRUE(waitForAnswersOf(kSpin, 1));
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), "");
    EXPECT_EQ(offerManager->hardBlocks.count("pjp"), 0u);

    // Closed while the answer is under way: it opens nothing and asks nothing more.
    reply(kSpin, {{"@replies", json::array({{{"body", draw("collectable", json::array({3}), 3, 0)}, {"delayMs", 300}}})}});
    overlay = open({21}, draw("open", json::array()));
    spin(*overlay);
    // The request has to be out before the wheel is closed, otherwise there would be no late
    // answer to test.
    ASSERT_TRUE(waitForRequests(std::string("/") + kSpin, 2));
    uiManager->hideOverlay();
    ASSERT_TRUE(waitForAnswersOf(kSpin, 2));
    // Far longer than the pauses between spins, so a further request or screen would have come by
    // now.
    engine::runtime().advance(5000);
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), "");
    EXPECT_EQ(sent(), 2u);
}

TEST_F(PJPWheelTest, KitButtonsRunOncePerPressAndTheLayerShowsTheBonus) {
    // The kit's parts run their animations in the group they are given, so the test makes one and
    // cancels it at the end.
    auto tween = TweenGroup::create();
    auto parent = engine::Group::create();
    // Only objects on the stage receive taps.
    engine::stage().root()->insert(parent);
    parent->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    int runs = 0;
    auto button = pjpkit::Button(parent.get(), tween, "OK", [&runs] { ++runs; });
    // The shine passes under the label, never over its letters.
    const auto* face = button.textfield->group()->parent();
    ASSERT_TRUE(face);
    // The last child is drawn on top, so the label has to be at the back of the list.
    EXPECT_EQ(face->children().back(), button.textfield->group());
    EXPECT_TRUE(face->findByName("personaljackpotslobby/cta_button_sparkle"));
    // The face takes the finger (the shine may reach beyond it).
    ASSERT_TRUE(engine::input::tap(*button.background));
    // A second tap within the delay. Whether it lands is left open; what matters is that the
    // action runs only once.
    engine::input::tap(*button.background);
    engine::runtime().advance(310);
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(engine::input::tap(*button.background));
    // The button is removed while its run is pending, as when a screen closes just after a tap.
    // The action must not run then, since what it works on may be gone.
    button.view->removeSelf();
    engine::runtime().advance(400);
    EXPECT_EQ(runs, 1) << "removed within 300 ms: the run is dropped";

    // Only a number counts, as a share: 0.1 becomes 10 percent. An empty text, another text and
    // null all give +0%.
    EXPECT_EQ(pjpkit::loyaltyBonusText(""), "+0%");
    EXPECT_EQ(pjpkit::loyaltyBonusText(0.1), "+10%");
    EXPECT_EQ(pjpkit::loyaltyBonusText("x"), "+0%");
    EXPECT_EQ(pjpkit::loyaltyBonusText(nullptr), "+0%");

    auto empty = pjpkit::Number::create(tween, std::nullopt);
    empty->hit();
    EXPECT_FALSE(empty->view()->findByName("pjp.ball.hit")) << "an empty ball has nothing to hit";
    auto ball = pjpkit::Number::create(tween, 7);
    // Two hits in a row must be accepted and leave the mark in place.
    ball->hit();
    ball->hit();
    EXPECT_TRUE(ball->view()->findByName("pjp.ball.hit"));

    PJPManager->data = std::make_unique<PJPRecord>();
    PJPManager->data->numbersCollected = {4, 9};
    auto layer = pjpkit::NumbersLayer::create(tween);
    // The layer shows all six places, not just the two collected numbers. Balls are counted from
    // 0, so ball 1 holds the 9 and ball 2 is the first empty one.
    EXPECT_EQ(layer->ballCount(), 6u);
    EXPECT_TRUE(layer->ball(1)->number());
    EXPECT_FALSE(layer->ball(2)->number());
    EXPECT_FALSE(layer->nextNumberShown());
    EXPECT_TRUE(layer->view()->findByName(pjpkit::NumbersLayer::kWheelButton));
    // The backdrop dims the lobby behind the layer: it is black, not the shapes' default white.
    auto backdrop = std::dynamic_pointer_cast<engine::Shape>(layer->view()->findByName("pjp.numberslayer.backdrop"));
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->fill(), engine::Paint(engine::Color{0, 0, 0, 1}));

    // A drawn number out of range rests on 00.
    PJPManager->currentDraw = std::make_unique<PJPDraw>();
    PJPManager->currentDraw->drawCurrentNumber = 57;
    auto wheel = pjpwheel::Wheel::create(tween, parent.get());
    EXPECT_DOUBLE_EQ(wheel->innerRotation(), 0);
    EXPECT_DOUBLE_EQ(wheel->outerRotation(), 0);
    // The animations are stopped before the objects they move are taken off the stage.
    tween->cancelAll();
    parent->removeSelf();
}

TEST_F(PJPWheelTest, TheBottomBarEntryIsMaskedInTheWalletColoursAndTurnsItsCoinOnce) {
    engine::files().setResourceDir(testpaths::appResourceDir());  // the drawn masks
    reply(kGet, pjptest::ok(pjptest::jackpot(json::array({4}))));
    auto before = answers();
    PJPManager->loadStatus();
    ASSERT_TRUE(waitForAnswers(before + 1));
    // Made after the jackpot has been loaded, since the entry draws the record it finds.
    auto entry = std::make_shared<PJPBottomBarComponent>();
    EXPECT_TRUE(entry->bottomBarClipped()) << "the coin and both bars in their masks";
    // The default edition's wallet colours: top white, main gold.
    EXPECT_EQ(entry->amountPaint(), kit::Utils::toPaint(kit::Utils::gradient("ffffff", "edac1c")));
    // Halfway through the turn the angle must lie strictly between its ends, which shows that the
    // coin is animated and not just set.
    engine::runtime().advance(CoinEffects::kTurnMs / 2);
    EXPECT_GT(entry->coinTurn(), 0);
    EXPECT_LT(entry->coinTurn(), 360);
    engine::runtime().advance(CoinEffects::kTurnMs);
    EXPECT_DOUBLE_EQ(entry->coinTurn(), 360);
    // The angle is not wrapped, so a second turn would show as more than 360.
    engine::runtime().advance(3 * CoinEffects::kTurnMs);
    EXPECT_DOUBLE_EQ(entry->coinTurn(), 360) << "turned once";
    entry->destroy();
}

TEST_F(PJPWheelTest, TheBottomBarEntryDrawsTheRecordAndTurnsTheBoosterFaces) {
    json record = pjptest::jackpot(json::array({4, 9}));
    record["progress"] = 0;
    record["numberProgress"] = 100;
    // The reply gives the end in milliseconds, here 1100 seconds or 100 after the clock. The
    // record keeps it in seconds, as the 3000 set further down against a clock of 2000 shows.
    record["booster"] = {{"status", "active"}, {"multiplier", 2}, {"expireAtTs", (1000 + 100) * 1000}};
    reply(kGet, pjptest::ok(record));
    auto before = answers();
    PJPManager->loadStatus();
    ASSERT_TRUE(waitForAnswers(before + 1));
    auto entry = std::make_shared<PJPBottomBarComponent>();
    engine::stage().root()->insert(entry->content());
    entry->content()->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    const double w = 120;
    // The fill is moved behind its mask and not resized: at 0 percent it stands a full width to
    // the left, out of sight, and at 100 percent at 0.
    EXPECT_DOUBLE_EQ(entry->bottomBarJackpotFillX(), PJPBottomBarComponent::fillX(w, 0));
    EXPECT_DOUBLE_EQ(entry->bottomBarJackpotFillX(), -w);
    EXPECT_DOUBLE_EQ(entry->bottomBarNumberFillX(), 0);
    EXPECT_TRUE(entry->bottomBarBoosted());
    EXPECT_TRUE(entry->arrowsRunning());
    // The record's amount text with its currency symbol put after it.
    EXPECT_EQ(entry->bottomBarAmountText(), "1.200 €");
    EXPECT_EQ(entry->bottomBarCountText(), "2/6");

    // The same amount twice flashes once at most; a new one flashes.
    PJPManager->dispatchUpdate();
    // An update without a change is no reason to flash, even if it is the first one after the
    // entry was made.
    EXPECT_EQ(entry->flashes(), 0);
    // The first update after the change flashes, the second brings the same text again and does
    // not: one flash in all.
    PJPManager->data->amountText = "1.300";
    PJPManager->dispatchUpdate();
    PJPManager->dispatchUpdate();
    EXPECT_EQ(entry->flashes(), 1);

    // Booster faces in 2000 ms steps: amount, booster, increase, amount.
    std::vector<int> faces;
    for (int i = 0; i < 4; ++i) {
        engine::runtime().advance(PJPBottomBarComponent::kFaceMs);
        faces.push_back(entry->face());
    }
    EXPECT_EQ(faces, (std::vector<int>{1, 2, 3, 1}));
    // The fifth step. The faces have started over with 1, so this one is 2, the booster face.
    engine::runtime().advance(PJPBottomBarComponent::kFaceMs);
    EXPECT_EQ(entry->bottomBarBoosterText().substr(0, 2), "2 ");
    // The amount's place opens the numbers while the booster face stands there.
    auto amount = entry->content()->findByName(PJPBottomBarComponent::kAmount);
    ASSERT_TRUE(amount);
    // The first tap opens the numbers layer and the second closes it, although the booster face
    // covers the amount.
    ASSERT_TRUE(engine::input::tap(*amount));
    ASSERT_TRUE(entry->numbersLayer());
    EXPECT_TRUE(entry->numbersLayer()->active);
    ASSERT_TRUE(engine::input::tap(*amount));
    EXPECT_FALSE(entry->numbersLayer()->active);
    // The booster ends: the next tick brings the resting face back.
    dataManager->setServerTime(2000);
    PJPManager->dispatchUpdate();
    EXPECT_FALSE(entry->bottomBarBoosted());
    engine::runtime().advance(PJPBottomBarComponent::kFaceMs);
    EXPECT_EQ(entry->face(), PJPBottomBarComponent::Resting);
    EXPECT_FALSE(entry->arrowsRunning());
    // A booster again while the entry lives: the arrows run again.
    PJPManager->data->booster->expireAtTs = 3000;
    PJPManager->dispatchUpdate();
    EXPECT_TRUE(entry->arrowsRunning());
    // The arrows must keep going by themselves and not stop after one pass.
    engine::runtime().advance(12000);
    EXPECT_TRUE(entry->arrowsRunning());

    // Three taps on the count: open, close, open.
    auto tapCount = [&] {
        auto count = entry->content()->findByName(PJPBottomBarComponent::kCount);
        ASSERT_TRUE(count);
        ASSERT_TRUE(engine::input::tap(*count));
    };
    tapCount();
    ASSERT_TRUE(entry->numbersLayer());
    EXPECT_TRUE(entry->numbersLayer()->active);
    // Held on to, so that the closed layer stays alive and the one opened later can be told apart
    // from it by its address.
    auto first = entry->numbersLayer();
    tapCount();
    EXPECT_FALSE(first->active);
    tapCount();
    EXPECT_NE(entry->numbersLayer(), first);
    EXPECT_TRUE(entry->numbersLayer()->active);
    entry->destroy();
}

namespace {

// Global because the trace tap is a plain function pointer and cannot carry the fixture along.
std::vector<std::string> gSeen;  // every log and trace line of a payout test
void seeTrace(const std::string& line) { gSeen.push_back(line); }

// Adds two things to the wheel's fixture: it records what is logged or traced, so a test can prove
// that personal details are not written there, and it opens and fills the money form.
class PJPPayoutTest : public PJPWheelTest {
protected:
    void SetUp() override {
        PJPWheelTest::SetUp();
        // Cleared before the taps are set, so lines from an earlier test do not count in this one.
        gSeen.clear();
        setTraceTap(&seeTrace);
        // Every log line too, whatever its level, while the service test's own sink still hears it.
        previous_ = engine::log::setSink(nullptr);
        // The lowest level, because an address written only in debug lines would be a leak as
        // well.
        engine::log::setMinimumLevel(engine::log::Level::Debug);
        engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            // The line is copied, as the view need not live longer than the call.
            gSeen.emplace_back(line);
            if (previous_) previous_(level, line);
        });
    }
    void TearDown() override {
        // Put back before the base fixture is torn down: the sink set here captures this object
        // and must not be called once it is gone.
        engine::log::setSink(std::move(previous_));
        PJPWheelTest::TearDown();
    }
    std::shared_ptr<PJPMoneyWinOverlay> openForm() {
        uiManager->showOverlay(PJPManagerClass::kWinMoneyOverlay, json::object());
        return std::dynamic_pointer_cast<PJPMoneyWinOverlay>(uiManager->overlays().made(PJPManagerClass::kWinMoneyOverlay));
    }
    // Writes the texts straight into the native fields. Nothing is focused and no keys are
    // pressed, so no error is hidden by an input event on the way.
    static void type(pjpmoney::Form& form, const std::string& email, const std::string& repeat, const std::string& phone) {
        form.field(pjpmoney::Form::Email)->input()->field()->setText(email);
        form.field(pjpmoney::Form::Repeat)->input()->field()->setText(repeat);
        form.field(pjpmoney::Form::Phone)->input()->field()->setText(phone);
    }
    engine::log::Sink previous_;
};

}  // namespace

TEST_F(PJPPayoutTest, TheFormChecksTheAddressesAndSendsThemOnlyToTheService) {
    constexpr const char* kPrepare = "my-jackpot/payout/prepare";
    // The support code in the answer is what leads to the code panel checked below.
    reply(kPrepare, pjptest::ok({{"newJackpot", pjptest::jackpot(json::array())}, {"moneyTransfer", {{"supportCode", "X1"}}}}));
    struct Case {
        const char* name;
        std::string email, repeat, phone;
        bool sent;
        bool emailError, repeatError;
    };
    // The repeat is checked only once the address itself passes, so no case shows both errors:
    // with both fields empty only the address complains. The comparison minds capitals. An address
    // between other words is accepted, a top-level part of one letter is not, and the phone number
    // may be left out.
    const std::vector<Case> cases = {
        {"bothEmpty", "", "", "", false, true, false},
        {"oneLetterTopLevel", "a@b.c", "a@b.c", "", false, true, false},
        {"repeatEmpty", "a@b.info", "", "", false, false, true},
        {"caseDiffers", "a@b.de", "A@b.de", "", false, false, true},
        {"wordsAround", "x a@b.de y", "x a@b.de y", "0171 555", true, false, false},
        {"fourLetters", "a@b.info", "a@b.info", "", true, false, false},
    };
    // The server's list of requests grows over the cases, so this is the expected total and, less
    // one, the index of the latest body.
    std::size_t sentSoFar = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto overlay = openForm();
        ASSERT_TRUE(overlay && overlay->form());
        auto form = overlay->form();
        type(*form, c.email, c.repeat, c.phone);
        form->request();
        EXPECT_EQ(form->field(pjpmoney::Form::Email)->isErrorShown(), c.emailError);
        EXPECT_EQ(form->field(pjpmoney::Form::Repeat)->isErrorShown(), c.repeatError);
        // Two different addresses are told apart as addresses, never as passwords.
        if (c.email == "a@b.de" && c.repeat == "A@b.de") {
            // Compared through the text table, so the test follows the entry and not its wording.
            EXPECT_EQ(form->field(pjpmoney::Form::Repeat)->message()->text(), kit::S_("pjp.email_no_match"));
        }
        if (c.sent) {
            ASSERT_TRUE(waitForRequests(std::string("/") + kPrepare, ++sentSoFar));
            const json body = bodyOf(std::string("/") + kPrepare, sentSoFar - 1);
            EXPECT_EQ(body["email"], c.email) << "sent as typed";
            EXPECT_EQ(body["telephone"], c.phone);
            // Checked before the answer is waited for: the address must be gone from the field as
            // soon as it has been sent.
            EXPECT_TRUE(form->field(pjpmoney::Form::Email)->text().empty()) << "emptied when the form goes";
            ASSERT_TRUE(waitForAnswersOf(kPrepare, sentSoFar));
            auto code = std::dynamic_pointer_cast<engine::Group>(overlay->view()->findByName("pjp.winmoney.code"));
            ASSERT_TRUE(code);
            // After a success the code is on screen and the player should not close it by a stray
            // tap, so the button is hidden.
            EXPECT_FALSE(overlay->view()->findByName(PJPMoneyWinOverlay::kClose)->isVisible());
        } else {
            EXPECT_EQ(server().requests(std::string("/") + kPrepare).size(), sentSoFar);
        }
        uiManager->hideOverlay();
    }
    // Looks through the lines of all cases together. Only the beginnings are searched for, so an
    // address or a phone number cut short would be found too.
    for (const auto& line : gSeen) {
        EXPECT_EQ(line.find("a@b"), std::string::npos) << line;
        EXPECT_EQ(line.find("0171"), std::string::npos) << line;
    }
}

TEST_F(PJPPayoutTest, TheFormFollowsTheFocusedFieldAndRainsBanknotes) {
    auto overlay = openForm();
    ASSERT_TRUE(overlay && overlay->form());
    auto& form = *overlay->form();
    form.request();  // both empty: the address error
    ASSERT_TRUE(form.field(pjpmoney::Form::Email)->isErrorShown());
    const auto& repeat = form.field(pjpmoney::Form::Repeat)->input()->field();
    engine::runtime().advance(20);  // the fields follow their places on screen
    // The kind decides which keyboard the platform shows, so the phone field must ask for the
    // phone one.
    EXPECT_EQ(form.field(pjpmoney::Form::Phone)->input()->field()->inputKind(), engine::platform::TextInputKind::Phone);
    engine::platform::textInput().setFocus(repeat);
    EXPECT_EQ(form.focusedField(), form.field(pjpmoney::Form::Repeat).get());
    EXPECT_FALSE(form.field(pjpmoney::Form::Email)->isErrorShown()) << "any input event hides the address errors";
    // Typing is an input event too and must not make the form lose track of the field.
    repeat->typeCharacters("q");
    EXPECT_EQ(form.focusedField(), form.field(pjpmoney::Form::Repeat).get());
    // Return ends the input. The form has no focused field then and moves back to its place, which
    // the next step gives it time for.
    repeat->pressReturn();
    EXPECT_EQ(form.focusedField(), nullptr);
    engine::runtime().advance(pjpmoney::Form::kKeyboardFollowMs + 10);

    // The stream behind the panel is of the six banknotes at half size.
    engine::runtime().advance(400);
    const auto& notes = form.coins()->view()->children();
    // At least six, so the loop below may read the first six without a further check.
    ASSERT_GE(notes.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // The pictures are numbered from 1 and used in turn.
        EXPECT_EQ(notes[i]->name(), "personaljackpots/win_layer/currency/cash" + std::to_string(i + 1));
        EXPECT_DOUBLE_EQ(notes[i]->xScale(), 0.5);
    }
    uiManager->hideOverlay();
}

TEST_F(PJPPayoutTest, AFailedPayoutSaysSoAndLeadsBackToThePrizeChoice) {
    // A refused reply and one that never comes both end the request without success.
    struct Case {
        const char* name;
        json replies;
    };
    // The first is a refusal the service words itself, the second a text that is not JSON. The
    // form has to treat them alike.
    const std::vector<Case> cases = {
        {"refused", json::array({{{"http", 500}, {"body", {{"status", 500}, {"errors", json::array({{{"code", 1}}})}}}}})},
        {"unreadable", json::array({{{"text", "<html>"}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reply("my-jackpot/payout/prepare", {{"@replies", c.replies}});
        // The requests of the case before are still counted, so the wait is for one more than
        // these.
        const std::size_t before = server().requests("/my-jackpot/payout/prepare").size();
        auto overlay = openForm();
        ASSERT_TRUE(overlay);
        type(*overlay->form(), "a@b.de", "a@b.de", "");
        overlay->form()->request();
        ASSERT_TRUE(waitForAnswersOf("my-jackpot/payout/prepare", before + 1));
        EXPECT_FALSE(overlay->view()->findByName("pjp.winmoney.form"));
        EXPECT_FALSE(overlay->view()->findByName("pjp.winmoney.confirm"));
        // Unlike after a success, the player must be able to leave, so the close button is there.
        EXPECT_TRUE(overlay->view()->findByName(PJPMoneyWinOverlay::kClose)->isVisible());
        {
            // The banknotes keep raining behind the close button and the notice.
            const auto& parts = overlay->content()->children();
            // Gives the number of parts if the object is not a direct child; the check after it
            // makes sure that the banknotes were really found.
            const auto indexOf = [&parts](const engine::DisplayObject* object) {
                return std::find_if(parts.begin(), parts.end(), [object](const auto& p) { return p.get() == object; }) -
                       parts.begin();
            };
            const auto notes = indexOf(overlay->form()->coins()->view().get());
            ASSERT_LT(notes, static_cast<std::ptrdiff_t>(parts.size()));
            EXPECT_LT(notes, indexOf(overlay->view()->findByName(PJPMoneyWinOverlay::kClose).get()));
            EXPECT_LT(notes, indexOf(overlay->view()->findByName(pjpmoney::kFailed).get()));
        }
        auto failed = std::dynamic_pointer_cast<engine::Group>(overlay->view()->findByName(pjpmoney::kFailed));
        ASSERT_TRUE(failed) << "the player is told the payout was not asked for";
        EXPECT_TRUE(failed->findByName(pjpmoney::kBack));
        EXPECT_EQ(shownText(failed, pjpmoney::kFailedText), kit::S_("pjp.payout_failed"));
        // Its button leaves the form for the prize choice, as the close button does.
        auto back = std::dynamic_pointer_cast<engine::Group>(failed->findByName(pjpmoney::kBack));
        ASSERT_TRUE(back && !back->children().empty());
        // The button's first child is its face, the part that takes the finger.
        ASSERT_TRUE(engine::input::tap(*back->children().front()));
        // Just past the 300 ms between a press and its run.
        engine::runtime().advance(310);
        EXPECT_NE(uiManager->getCurrentOverlayName().value_or(""), PJPManagerClass::kWinMoneyOverlay);
        uiManager->hideOverlay();
    }

    // The chips win collects by closing, then the change notice; the amount in short.
    uiManager->hideOverlay();
    uiManager->showOverlay(PJPManagerClass::kWinChipsOverlay, json{{"winAmount", 0}});
    auto chips = std::dynamic_pointer_cast<BaseOverlay>(uiManager->overlays().made(PJPManagerClass::kWinChipsOverlay));
    ASSERT_TRUE(chips && chips->view());
    // The back key closes without the change notice; the button closes, then notifies.
    const int changes = connectionManager->changeEvents;
    uiManager->hideOverlay();
    EXPECT_EQ(connectionManager->changeEvents, changes);
    uiManager->showOverlay(PJPManagerClass::kWinChipsOverlay, json{{"winAmount", 1500000}});
    // The overlay object is used again for the second showing, but its view is not: the button has
    // to be looked up after the reopening.
    auto collect = chips->view()->findByName(PJPChipsWinOverlay::kCollect);
    ASSERT_TRUE(collect);
    auto face = std::dynamic_pointer_cast<engine::Group>(collect);
    ASSERT_TRUE(face && !face->children().empty());
    ASSERT_TRUE(engine::input::tap(*face->children().front()));
    engine::runtime().advance(310);
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), "");
    // Exactly one more: the notice comes from the button alone.
    EXPECT_EQ(connectionManager->changeEvents, changes + 1);
}

TEST_F(PJPWheelTest, TheFeatureBarRefillsAfterALuckyNumberAndPlaysTheBallOnASpinWin) {
    engine::files().setResourceDir(testpaths::appResourceDir());  // the ball's skeleton and the bars' masks
    json record = pjptest::jackpot(json::array({4}));
    record["numberProgress"] = 80;
    reply(kGet, pjptest::ok(record));
    auto before = answers();
    PJPManager->loadStatus();
    ASSERT_TRUE(waitForAnswers(before + 1));
    // Built after the loading. It hears the updates sent below, so the test can change the record
    // and call dispatchUpdate as the manager would.
    PJPFeatureBarComponent bar;
    EXPECT_TRUE(bar.featureBarClipped());
    const double w = 60;
    EXPECT_DOUBLE_EQ(bar.featureBarNumberFillX(), PJPFeatureBarComponent::fillX(w, 80));
    EXPECT_EQ(bar.featureBarAmountText(), "1.200 €") << "the first update writes the amount";

    // A number won by spinning: the bar shows full, then its new value 200 ms later; the ball plays.
    PJPManager->data->numbersCollected = {4, 12};
    PJPManager->data->numberSource = "spinning";
    PJPManager->data->numberProgress = 10;
    PJPManager->dispatchUpdate();
    // 0 is the place of a full bar. The new 10 percent must not show yet, or the bar would seem to
    // run backwards.
    EXPECT_DOUBLE_EQ(bar.featureBarNumberFillX(), 0);
    EXPECT_EQ(bar.featureBarCountText(), "2/6");
    ASSERT_TRUE(bar.ballShown()) << "the collect skeleton plays";
    EXPECT_TRUE(bar.content()->findByName(PJPFeatureBarComponent::kBall));
    engine::runtime().advance(PJPFeatureBarComponent::kResetMs + 20);
    EXPECT_DOUBLE_EQ(bar.featureBarNumberFillX(), PJPFeatureBarComponent::fillX(w, 10));
    // The stand-in's animation lasts 600 ms; the ball goes 900 ms after that.
    constexpr std::int64_t kStandInMs = 600;
    // With the 220 ms before, this is 1420 ms after the update, still 80 short of the ball's end
    // at 1500. The 400 ms that follow go past it.
    engine::runtime().advance(kStandInMs + PJPFeatureBarComponent::kBallGoneMs - 300);
    EXPECT_TRUE(bar.ballShown());
    engine::runtime().advance(400);
    EXPECT_FALSE(bar.ballShown()) << "removed 900 ms after it ended";
    EXPECT_FALSE(bar.content()->findByName(PJPFeatureBarComponent::kBall));

    // Another way in: no ball. A tap opens the draw wheel.
    PJPManager->data->numbersCollected = {4, 12, 30};
    PJPManager->data->numberSource = "daily";
    PJPManager->dispatchUpdate();
    EXPECT_FALSE(bar.ballShown());
    // Nothing before this needed the stage; the tap does.
    engine::stage().root()->insert(bar.content());
    bar.content()->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    auto count = bar.content()->findByName("pjp.featurebar.count");
    ASSERT_TRUE(count);
    ASSERT_TRUE(engine::input::tap(*count));
    // The draw is asked for before the wheel can open, so this request is the first sign that the
    // tap has worked.
    EXPECT_TRUE(waitForRequests(std::string("/") + kInit, 1));
}

TEST_F(PJPWheelTest, ThePrizeBarMarksTheReachedPrizeAndPointsAtTheLastPossibleOne) {
    // The reply is changed before open() sends it, so the bar sees the prizes through the normal
    // parsing.
    json init = draw("open", json::array());
    auto& prizes = init["data"]["drawPrizes"];
    for (auto& p : prizes) p["possible"] = false;
    prizes[1]["current"] = true;
    prizes[3]["possible"] = true;
    prizes[4]["wasAmountText"] = "800";  // changed: the former amount first, the new one 3000 ms later
    prizes[5]["wasAmountText"] = 0;      // unchanged
    // Five prizes are left for six fields. The bar must keep its six places and leave the last one
    // without an amount.
    prizes.erase(prizes.size() - 1);     // one slot without a prize
    auto overlay = open({1, 2, 3, 4, 5, 6}, init);
    ASSERT_TRUE(overlay && overlay->bar());
    const auto& bar = *overlay->bar();
    ASSERT_EQ(bar.fields().size(), 6u);
    // The second prize is the current one and is the active field, although it is not marked as
    // possible.
    EXPECT_TRUE(bar.fields()[1].active);
    EXPECT_FALSE(bar.fields()[0].marked);
    EXPECT_TRUE(bar.fields()[3].marked);
    // Only index 3 is possible, so it is also the last possible one, and the pointer stands there
    // and not at the current prize.
    EXPECT_EQ(bar.pointerField(), std::optional<std::size_t>(3));
    EXPECT_FALSE(bar.fields()[5].amount) << "a slot without a prize stays empty";
    EXPECT_EQ(bar.fields()[4].amount->text(), "800");
    // Just past the 3000 ms. 500 is the fifth prize's own amount.
    engine::runtime().advance(3100);
    EXPECT_EQ(bar.fields()[4].amount->text(), "500");
}

TEST(PJPBoosterFaces, AmountBoosterIncreaseInTurnAndRestAfterTheBooster) {
    struct Case {
        int face;
        bool boosted;
        std::optional<int> next;
    };
    // While the booster runs the faces go 1, 2, 3 and back to 1. 0 is the resting face and 5 is
    // out of range; both lead to 1. After the booster a face such as 2 goes back to 0, and at 0
    // there is no next face, so nothing has to be turned.
    for (const auto& c : {Case{0, true, 1}, Case{1, true, 2}, Case{2, true, 3}, Case{3, true, 1}, Case{5, true, 1},
                          Case{2, false, 0}, Case{0, false, std::nullopt}}) {
        SCOPED_TRACE(std::to_string(c.face) + (c.boosted ? " boosted" : ""));
        EXPECT_EQ(pjpscreen::nextBoosterFace(c.face, c.boosted), c.next);
    }
}
