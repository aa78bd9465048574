// The elevator's help on the virtual clock, its pictures from the test
// server: the demonstration on page one, the pages of each test group, the
// swipe, a failing picture and the sounds at closing.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/elevator-action/components/floorStatusComponent.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "src/view/events-v2/elevator-action/helpteaser-overlay.h"
#include "tests/src/shell/ShellTest.h"
#include "src/manager/localizationManager.h"

using nlohmann::json;
using Help = ElevatorHelpOverlay;

namespace {

class ElevatorHelpTest : public ShellTest {
protected:
    // Runs after the base set-up, and the session is set before a test starts the manager. The
    // recorder is kept by pointer so that the sound test can read what was played, and the overlay
    // is registered here so that showOverlay can build it from Help::kModule.
    void SetUp() override {
        ShellTest::SetUp();
        dataManager->setSession({{"id", "sess-1"}});
        recorder = &engine::useAudioRecorder();
        registerElevatorHelpOverlay(uiManager->overlays());
    }
    void TearDown() override {
        uiManager->hideOverlay();
        engine::useAudioRecorder();
        ShellTest::TearDown();
    }
    // Waits for floor 5 whatever data is passed, so each caller has to include {"level", 5}. The
    // ASSERT leaves just this helper: after a failed wait the calling test still runs on.
    void startWith(const json& data) {
        server().setReply("penthouse-party/userData", {{"status", 200}, {"data", data}});
        elevatorManager->init(json::object(), "penthouse-party");
        ASSERT_TRUE(runUntil([] { return elevatorManager->currentFloorNr() == 5; }));
    }
    // The raw pointer does not keep the overlay alive, so it must not be used after hideOverlay.
    // It is null when the overlay has already closed or is of another type, which is why callers
    // check it before use.
    Help* open(const std::string& folder = "penthouse-party") {
        uiManager->showOverlay(Help::kModule, json{{"teaserData", {{"slug", folder}, {"source", "elevator-action"}}},
                                                   {"isButtonAction", true}});
        // Two outcomes end the wait: the pages are built, or the help is gone again. Without the
        // second, a help that closes itself would leave pages() empty until the wait gives up.
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(runUntil([] {
            auto* help = dynamic_cast<Help*>(uiManager->getCurrentOverlay().get());
            return !help || !help->pages().empty();
        }));
        return dynamic_cast<Help*>(uiManager->getCurrentOverlay().get());
    }

    engine::AudioRecorder* recorder = nullptr;
};

}  // namespace

TEST_F(ElevatorHelpTest, ThePageOneTextAndDemonstrationCountFromTheSpinBase) {
    startWith({{"level", 5}, {"spinBase", 60}, {"group", "active"}});
    auto* help = open();
    ASSERT_TRUE(help);
    EXPECT_TRUE(shows(help->content(), kit::S_("elevatorevent.achieve_target", {{"amount", 60}})));
    EXPECT_EQ(help->demo().spins, 60);
    // Three steps at one spin each take 60 down to 57. The extra 10 ms put the clock clearly past
    // the third step.
    engine::runtime().advance(Help::kDemoStepMs * 3 + 10);
    EXPECT_EQ(help->demo().spins, 57);
    EXPECT_EQ(help->demo().win, help->demo().progress * 100000);
    ASSERT_TRUE(screenshot("elevator-help-page-one"));
    // Everything done: the demonstration stops at 100.
    engine::runtime().advance(Help::kDemoStepMs * 200);
    EXPECT_EQ(help->demo().progress, 100);
    // At 100,000 chips per point of progress, 100 points make 10,000,000, which the target has to
    // equal if the ratio checked above holds to the end.
    EXPECT_EQ(help->demo().win, Help::kDemoTarget);
    // The count is taken after the end and compared four steps later, which shows that the spins
    // stand still too and not merely that progress is capped at 100.
    const double spins = help->demo().spins;
    engine::runtime().advance(Help::kDemoStepMs * 4);
    EXPECT_EQ(help->demo().spins, spins);
}

TEST_F(ElevatorHelpTest, SwipingBackToPageOneRestartsTheDemonstration) {
    // No spinBase is sent, so the demonstration starts from the default of 100 spins that is
    // expected after the return to page one.
    startWith({{"level", 5}, {"group", "active"}});
    auto* help = open();
    ASSERT_TRUE(help);
    engine::runtime().advance(Help::kDemoStepMs * 10);
    help->endSwipe(0, -100);
    // Dots count from one and pages() from zero, so dot 2 belongs to pages()[1].
    EXPECT_EQ(help->litDot(), 2);
    EXPECT_FALSE(help->pages()[0].inView);
    EXPECT_EQ(help->demo().progress, 0) << "page one left: reset";
    EXPECT_TRUE(shows(help->content(), kit::S_("elevatorevent.pick_up")));
    // The reset alone would also give 0 right after the swipe. Four more steps show that the timer
    // no longer runs while another page is in view.
    engine::runtime().advance(Help::kDemoStepMs * 4);
    EXPECT_EQ(help->demo().progress, 0) << "stopped while away";
    help->endSwipe(400, -300);
    EXPECT_EQ(help->litDot(), 1);
    EXPECT_TRUE(help->pages()[0].inView);
    EXPECT_EQ(help->demo().spins, 100) << "from the start again";
    // A swipe right of page one changes nothing.
    help->endSwipe(0, 20);
    EXPECT_EQ(help->litDot(), 1);
}

TEST_F(ElevatorHelpTest, EachGroupGetsItsOwnTexts) {
    struct Case {
        const char* group;
        const char* pageOneBottom;
        const char* pageTwo;
    } cases[] = {
        {"active", "elevatorevent.warning_info_one", "elevatorevent.pick_up"},
        {"passive", "elevatorevent.warning_info_two", "elevatorevent.successful"},
        {"other", "elevatorevent.warning_info_one", "elevatorevent.successful"},
    };
    for (const auto& c : cases) {
        startWith({{"level", 5}, {"group", c.group}});
        auto* help = open();
        ASSERT_TRUE(help) << c.group;
        EXPECT_TRUE(shows(help->pages()[0].view, kit::S_(c.pageOneBottom))) << c.group;
        EXPECT_TRUE(shows(help->pages()[1].view, kit::S_(c.pageTwo))) << c.group;
        uiManager->hideOverlay();
        engine::runtime().advance(1000);
        // A later init for the same event keeps the old record. Without this reset the next round
        // would find floor 5 at once and show the texts of the previous group.
        elevatorManager->reset();
    }
}

TEST_F(ElevatorHelpTest, AFailingPictureOrAnUnsafeFolderClosesTheHelp) {
    startWith({{"level", 5}});
    server().setContentRule("/app_production/events/penthouse-party/infolayer/img_opt_one.png", {{"http", 404}});
    // The result is ignored because the overlay may already be gone when open() returns. The rule
    // for the 404 has to be in place before this call, as the pictures are requested while the
    // help opens.
    open();
    ASSERT_TRUE(runUntil([] { return !uiManager->getCurrentOverlay(); }));
    open("../secret");
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

TEST_F(ElevatorHelpTest, ClosingStopsTheMusicAndEverySound) {
    startWith({{"level", 5}});
    // This sound starts before the help does, so closing has to silence sounds that the help did
    // not start itself.
    soundManager->playSFX("elevator_ride");
    auto* help = open();
    ASSERT_TRUE(help);
    engine::runtime().advance(100);
    bool music = false;
    // The recorded name is searched for the id instead of compared with it, so a name with a path
    // or an ending around it still matches.
    for (const auto& play : recorder->plays()) music |= play.name.find("elevator_music") != std::string::npos;
    EXPECT_TRUE(music);
    uiManager->hideOverlay();
    engine::runtime().advance(1000);
    for (int channel = 1; channel <= 8; ++channel) EXPECT_FALSE(engine::audio().isPlaying(channel)) << channel;
}
