// The briefcase game's suitcases and the open-suitcase layer on the virtual
// clock: taps during the drop-in and the first 500 ms, the blink wave, the
// drop sounds, the own case's scales, the reveal's taps, its one onClick and
// a reveal destroyed mid-animation.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/view/events-v2/deal-or-no-deal/components/suitcase.h"
#include "src/view/events-v2/deal-or-no-deal/components/suitcaseOpen.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/support/AppTest.h"

namespace {

using engine::runtime;

// Suitcases built through onStage() report their taps into the taps vector by id, so a test can
// tell a tap that was ignored from one that got through by comparing that list.
class BriefcaseCasesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        recorder = &engine::useAudioRecorder();
        briefcasePackPresent("dealnodeal", {"sounds/case_drop1.mp3", "sounds/case_drop2.mp3", "sounds/case_drop3.mp3",
                                            "sounds/case_drop4.mp3"});
    }
    void TearDown() override {
        engine::useAudioRecorder();
        AppTest::TearDown();
    }
    std::vector<std::string> drops() const {
        std::vector<std::string> names;
        // Other sounds land in the same recorder, so the plays are filtered by name before a test
        // counts them.
        for (const auto& play : recorder->plays()) {
            if (play.name.find("case_drop") != std::string::npos) names.push_back(play.name);
        }
        return names;
    }
    static SuitcaseData caseOf(int id, int state, double x = 0, double y = 0) {
        SuitcaseData data;
        data.id = id, data.state = state, data.x = x, data.y = y;
        return data;
    }
    // The stage receives only the view, so the test must hold the returned pointer for as long as
    // it uses the case. The callback captures the fixture, which therefore has to outlive the
    // suitcase.
    std::unique_ptr<Suitcase> onStage(const SuitcaseData& data) {
        auto suitcase = std::make_unique<Suitcase>(briefcasethemes::dealnodeal(), data,
                                                   [this](const SuitcaseData& tapped) { taps.push_back(tapped.id); });
        engine::stage().sceneLayer()->insert(suitcase->getView());
        return suitcase;
    }
    engine::AudioRecorder* recorder = nullptr;
    std::vector<int> taps;
};

TEST_F(BriefcaseCasesTest, ACaseTakesTapsOnlyAfterItLandedAndWhileNotBlocked) {
    auto suitcase = onStage(caseOf(3, 0, 40, 20));
    EXPECT_TRUE(suitcase->pressBlocked());
    EXPECT_EQ(suitcase->getView()->y(), -300);
    runtime().advance(400);
    engine::input::tap(*suitcase->tapArea());
    EXPECT_TRUE(taps.empty()) << "not listening in the first 500 ms";
    // Together with the 400 ms above this makes 1000 + kDropMs since the case was built. By then
    // the drop from y -300 has ended on the given y of 20 and the press block is gone.
    runtime().advance(1000 - 400 + Suitcase::kDropMs);
    EXPECT_EQ(suitcase->getView()->y(), 20);
    EXPECT_FALSE(suitcase->pressBlocked());
    suitcase->activePressBlock(true);
    engine::input::tap(*suitcase->tapArea());
    EXPECT_TRUE(taps.empty());
    suitcase->activePressBlock(false);
    engine::input::tap(*suitcase->tapArea());
    EXPECT_EQ(taps, (std::vector<int>{3}));

    // Opened: hidden and inert; an unknown state never reacts.
    suitcase->updateData(caseOf(3, 1, 40, 20));
    EXPECT_FALSE(suitcase->getView()->isVisible());
    engine::input::tap(*suitcase->tapArea());
    auto unknown = onStage(caseOf(-1, -1));
    runtime().advance(2000);
    engine::input::tap(*unknown->tapArea());
    // Still the single tap from before: neither the hidden case 3 nor the case with state -1 added
    // an id.
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(unknown->getId(), -1);
    // A case the game names no state for is not on the table, so no tap on it goes unanswered;
    // it comes back with a state.
    EXPECT_FALSE(unknown->getView()->isVisible());
    auto later = onStage(caseOf(4, -1));
    EXPECT_FALSE(later->getView()->isVisible());
    later->updateData(caseOf(4, 0));
    EXPECT_TRUE(later->getView()->isVisible());
    later->updateData(caseOf(4, -1));
    EXPECT_FALSE(later->getView()->isVisible());
}

TEST_F(BriefcaseCasesTest, TheBlinkWaveRunsAcrossTheIdsEveryFiveSecondsAndOnlyCasesOfMultiplesOfFourSound) {
    std::vector<std::unique_ptr<Suitcase>> stage;
    for (int id = 0; id < 12; ++id) stage.push_back(onStage(caseOf(id, 0)));
    runtime().advance(1000 + Suitcase::kDropMs);  // every case has landed
    EXPECT_EQ(drops().size(), 3u) << "ids 0, 4 and 8";
    for (const auto& name : drops()) EXPECT_NE(name.find("dealnodeal/sounds/case_drop"), std::string::npos) << name;
    // A fresh wave: each case lights 200 + 75 x id ms in, fully 500 ms later.
    for (int id : {0, 3, 11}) {
        SCOPED_TRACE(id);
        // Switching the wave off and waiting 600 ms gives the pass a known dark start, so the
        // times below count from the blink(true) that follows.
        for (const auto& c : stage) c->blink(false);
        runtime().advance(600);  // all dark again
        for (const auto& c : stage) c->blink(true);
        const auto& mark = stage[static_cast<std::size_t>(id)]->highlight();
        // For id 3 this is 200 + 225 = 425 ms and for id 11 it is 200 + 825 = 1025 ms. The mark is
        // read 20 ms before that moment and again 520 ms after it, which leaves 20 ms of slack on
        // either side of the 500 ms fade.
        const std::int64_t start = 200 + 75 * id;
        runtime().advance(start - 20);
        EXPECT_LT(mark->alpha(), 0.05);
        runtime().advance(20 + 520);
        EXPECT_NEAR(mark->alpha(), 0.8, 0.05);
        // Brings each pass to 5000 ms in all, whatever the id. The wave has then run for 4400 ms,
        // so the pass ends 600 ms before the repeat could light anything.
        runtime().advance(5000 - start - 520 - 600);
    }
    // The repeat comes 5000 ms after a cycle began.
    for (const auto& c : stage) c->blink(true);
    // Case 0 starts 200 ms into its cycle and is fully lit 500 ms later, so 5720 ms falls 20 ms
    // after the peak of the second cycle.
    runtime().advance(5000 + 200 + 520);
    EXPECT_NEAR(stage[0]->highlight()->alpha(), 0.8, 0.05);
    stage[5]->blink(false);
    // Longer than a whole 5000 ms cycle, so a repeat that had survived blink(false) would have had
    // its turn by now.
    runtime().advance(6000);
    EXPECT_EQ(stage[5]->highlight()->alpha(), 0);
}

TEST_F(BriefcaseCasesTest, TheOwnCaseStandsAtSixTenthsWhenBuiltChosenAndEndsAtEightTenthsWhenChosenInView) {
    // The scale is checked without advancing the clock: a case built with state 2 stands at its
    // size at once, while one that changes to state 2 in view gets there by animation.
    auto built = onStage(caseOf(2, 2, 50, 110));
    EXPECT_EQ(built->getView()->xScale(), 0.6);
    EXPECT_EQ(built->getView()->x(), 50);

    auto chosen = onStage(caseOf(5, 0, -117, 23));
    runtime().advance(2000);
    chosen->updateData(caseOf(5, 2, 50, 110));
    runtime().advance(400);
    // The first leg leads to half the target's x, 50 / 2 = 25. That is not the midpoint of the way
    // from -117 to 50, which would be -33.5.
    EXPECT_NEAR(chosen->getView()->x(), 25, 1e-6) << "first half the way";
    runtime().advance(800);
    EXPECT_EQ(chosen->getView()->x(), 50);
    EXPECT_EQ(chosen->getView()->y(), 110);
    EXPECT_NEAR(chosen->getView()->xScale(), 0.8, 1e-9);
    // An update without data leaves the last record in place, so the state stays 2.
    chosen->updateData(std::nullopt);
    EXPECT_EQ(chosen->data().state, 2);
}

TEST_F(BriefcaseCasesTest, TheRevealTakesTapsAfterFourteenHundredMillisecondsAndCallsBackOnceAfterRemovingItself) {
    SuitcaseData data = caseOf(4, 1, 43, -17);
    data.reward = 250000;
    int clicked = 0;
    // Declared before create() because the callback captures the variable by reference and reads
    // it when it is called, long after the assignment.
    std::shared_ptr<SuitcaseOpen> layer;
    layer = SuitcaseOpen::create(briefcasethemes::dealnodeal(), data, [&](const SuitcaseData& closed) {
        ++clicked;
        EXPECT_EQ(closed.id, 4);
        EXPECT_EQ(layer->getView()->parent(), nullptr) << "removed before the call";
        // Lets go of the test's own pointer while the layer is still calling back, so the layer
        // has to survive losing its owner inside the callback.
        layer.reset();
    });
    engine::stage().sceneLayer()->insert(layer->getView());
    runtime().advance(1399);
    engine::input::tap(*layer->getView());
    EXPECT_FALSE(layer->isClosing());
    // 1399 + 20 = 1419 ms, just past the 1400 ms from which a tap closes the layer.
    runtime().advance(20);
    engine::input::tap(*layer->getView());
    EXPECT_TRUE(layer->isClosing());
    // A further tap while the closing runs must not lead to a second callback; clicked is expected
    // to be 1 below.
    engine::input::tap(*layer->getView());
    runtime().advance(2000);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(layer, nullptr);

    int late = 0;
    auto torn = SuitcaseOpen::create(briefcasethemes::dealnodeal(), data, [&late](const SuitcaseData&) { ++late; });
    engine::stage().sceneLayer()->insert(torn->getView());
    runtime().advance(1500);
    engine::input::tap(*torn->getView());
    runtime().advance(300);
    // At 1800 ms the closing begun by the tap at 1500 ms is still under way. The second destroy()
    // must do nothing, and the 3000 ms afterwards would let a leftover timer show itself in late.
    torn->destroy();
    torn->destroy();
    torn.reset();
    runtime().advance(3000);
    EXPECT_EQ(late, 0) << "destroyed mid-animation: no onClick";
}

}  // namespace
