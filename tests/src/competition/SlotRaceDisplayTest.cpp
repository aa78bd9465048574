// The slot race beside the slot, built through the scenario registry against
// the test server on the virtual clock: the start lights through the
// phases, the finish by the first car or the finish timer, the flag bar and
// the win ladder overlay over the player's flags.
#include <algorithm>
#include <any>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/flagbonusbar.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceflag.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelist.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racestatelights.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racetrack.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/event-display.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/win-ladder-overlay.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "tests/src/competition/CompetitionFrames.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/socket/SocketTestBase.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "tests/support/TreePaths.h"

using nlohmann::json;
namespace cf = competitionframes;
using Lamp = SlotRaceStateLights::Lamp;

namespace {

// The state numbers that the tests put into status and game frames.
constexpr int kRaceUnknown = 0, kRaceMatching = 1, kRaceRunning = 2, kRaceFinished = 3;

// Steps at 10, 25 and 50 flags: chips, a scratch card, a booster without
// its multiplier.
json ladder() {
    // The levels are listed out of order on purpose (2, 1, 3): the bar and the overlay have to
    // sort by themselves. Only the step at 10 flags is marked current, and the ladder test checks
    // its glow.
    return json::array({{{"level", 2}, {"flags", 25},
                         {"reward", {{"type", "user-inventory"}, {"slug", "scratch-card"}, {"card-type", "gold"}}}},
                        {{"level", 1}, {"flags", 10}, {"current", true}, {"reward", {{"type", "chips"}, {"amount", 5000}}}},
                        {{"level", 3}, {"flags", 50}, {"reward", {{"type", "PersonalJackpotBooster"}}}}});
}

// Each test opens the display with open() or openOn(), feeds the service with frames and moves the
// virtual clock by hand. The fixture owns the display and has to destroy it before the managers
// go.
class SlotRaceDisplayTest : public SocketTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        appConfig->setServiceUrl(server().url("/"));
        recorder = &engine::useAudioRecorder();
        // The pack with the sounds has to be present before a display is built. The tests count
        // them by file name through the recorder.
        briefcasePackPresent("slotrace2019", {"sounds/state_stat.mp3", "sounds/state_go.mp3", "sounds/state_qualify.mp3",
                                              "sounds/flagge.mp3", "sounds/win_crowed.mp3", "sounds/car_pass_1.mp3",
                                              "sounds/car_pass_2.mp3"});
        // The registry is shared between tests, so it is emptied before the slot race registers
        // itself again.
        competition::scenarioDisplays().forgetAllDisplays();
        registerSlotRaceDisplay(competition::scenarioDisplays());
        registerSlotRaceWinLadderOverlay(uiManager->overlays());
        // Twelve flags lie between the steps at 10 and 25, so with the standard ladder the bar
        // starts at "2/15".
        setFlags(12);
    }
    void TearDown() override {
        // Some tests destroy and drop the display themselves, so it may be null here. Otherwise
        // destroy() has to take its observers off the service before the object goes.
        if (display) display->destroy();
        display.reset();
        engine::useAudioRecorder();
        SocketTest::TearDown();
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Transitions end on the frame after their time.
    static void frameLater() { advance(kFrameMs); }
    // Moves the clock to `ms` after the countdown event came.
    void atCountdown(std::int64_t ms) const {
        // The target is measured from the event itself and not from the last step, so rounding
        // does not add up over several calls. A target already in the past moves nothing.
        const std::int64_t left = countdownAtUs + ms * 1000 - engine::runtime().nowUs();
        // Rounds up to whole milliseconds: 1500 microseconds left become 2 ms. Rounding down would
        // stop just short of the moment asked for.
        if (left > 0) advance((left + 999) / 1000);
    }
    // The countdown event of a game starting 4 s ahead; it comes on the next
    // frame.
    void countdown() {
        // -1 stands for "not come yet". The observer set in openOn() writes the time of the event
        // here.
        countdownAtUs = -1;
        frame(cf::game(nowMs() + 4000, 1, {}));
        // Steps of 1 ms stop the clock right at the event, so little of the countdown has passed
        // when the caller goes on. The limit of 100 keeps a missing event from looping forever.
        for (int i = 0; i < 100 && countdownAtUs < 0; ++i) advance(1);
        ASSERT_GE(countdownAtUs, 0);
    }
    // The server time is in seconds, the game frames carry milliseconds.
    static double nowMs() { return static_cast<double>(dataManager->getServerTime()) * 1000; }
    // Gives the text straight to the service without going through a socket, so its effect can be
    // checked on the next line.
    static void frame(const std::string& bytes) { Rivozadiravi2->handleFrame(bytes); }
    // The inventory is filled first and the change event sent after it, because the bar reads the
    // count when it is notified. Reversed, it would show the old flags.
    static void setFlags(double flags) {
        inventoryManager->refreshInventoryData({{"available", {{"slot-race", flags}}}});
        connectionManager->_dispatchChangeEvent();
    }
    // Matches a part of the name, so "state_stat" finds the sound whatever folder stands before
    // "sounds/". The count runs from the start of the test, which is why many checks compare with
    // an earlier reading.
    std::size_t plays(const std::string& name) const {
        return static_cast<std::size_t>(std::count_if(recorder->plays().begin(), recorder->plays().end(), [&](const auto& p) {
            return p.name.find("sounds/" + name) != std::string::npos;
        }));
    }
    // An active slot race with the ladder, its socket open, and the
    // display built through the registry, in view.
    void open(json rewards = ladder()) {
        // A null ladder leaves the rewards key out, while an empty array is sent as it is. Both
        // are cases of their own in the test of odd ladders.
        json config = json::object();
        if (!rewards.is_null()) config["rewards"] = rewards;
        // The reply must be set before openOn(), whose init() asks for it.
        server().setReply("rivozadiravi2/initial",
                          {{"status", 200}, {"scenario", "SLOT-RACE"}, {"visible", true}, {"config", config}});
        openOn(hostAndPort());
    }
    // The display over the competition the server at `host` answers.
    void openOn(const std::string& host) {
        // Some tests open the display several times, so the service is cleared of the previous
        // competition first.
        Rivozadiravi2->reset();
        const std::string socket = "wss://" + host + "/rivozadiravi2";
        // Both socket entries hold the same address, so the service reaches the test server
        // whichever one it picks.
        Rivozadiravi2->init({{"slug", "slot-race"},
                             {"event_type", "rivozadiravi2"},
                             {"outputData", {{"manager", "rivozadiravi2"}, {"socket", socket}, {"socket_dev", socket}}}});
        // The registry is asked for a display only after the initial reply has made the
        // competition active.
        ASSERT_TRUE(engine::runtime().runUntil([] { return Rivozadiravi2->isActive(); }, 5000));
        Rivozadiravi2->quit();
        Rivozadiravi2->setInGameVisibility(true);
        auto make = competition::scenarioDisplays().eventDisplay("SLOT-RACE");
        ASSERT_TRUE(make);
        auto built = make(55, [this] { ++closes; });
        // The registry's factory gives a general display type. The cast gives the tests the slot
        // race's own accessors, and a display of another class leaves the pointer null for the
        // check below.
        display.reset(dynamic_cast<SlotRaceEventDisplay*>(built.release()));
        ASSERT_TRUE(display);
        // The view has to be on the stage before inView() brings it in.
        engine::stage().sceneLayer()->insert(display->getView());
        display->inView(true);
        // This is one more observer of the countdown besides the display's own. The test of
        // destroy() allows for it in its counts.
        countdownObserver = Rivozadiravi2->addEventListener(
            Rivozadiravi2->EventType.GAME_START_COUNTDOWN,
            [this](int, const std::any&) { countdownAtUs = engine::runtime().nowUs(); });
    }
    SlotRaceStateLights& lights() const { return *display->lights(); }
    // The red lamps that are on, from the left.
    std::vector<int> redLamps() const {
        // Lamp places count from 1 to 4, not from 0.
        std::vector<int> on;
        for (int place = 1; place <= 4; ++place) {
            if (lights().isLampOn(Lamp::Red, place)) on.push_back(place);
        }
        return on;
    }
    // True only if all four green lamps are on. One dark lamp is enough for false.
    bool allGreen() const {
        for (int place = 1; place <= 4; ++place) {
            if (!lights().isLampOn(Lamp::Green, place)) return false;
        }
        return true;
    }
    // The players with their avatars, the player first at `ownProgress`.
    void race(const std::vector<std::string>& ids, double ownProgress, bool withMe = true) {
        // Two lists are built side by side: the avatar data the server will answer and the racers
        // of the game frame. The player, if any, is on place 1 with the given progress, and every
        // other racer is on place 2 with progress 5.
        json data = json::array();
        std::vector<cf::User> users;
        if (withMe) {
            data.push_back({{"_id", user}, {"name", "Me"}});
            users.push_back({user, "1", std::to_string(static_cast<int>(ownProgress))});
        }
        for (const auto& id : ids) {
            data.push_back({{"_id", id}, {"name", id}});
            users.push_back({id, "2", "5"});
        }
        // Set before the frame, because the frame makes the service ask for the avatars.
        server().setReply("rivozadiravi2/getAvatarData", {{"status", 200}, {"getAvatarData", {{"data", data}}}});
        // The game began a second ago, so it is already running. The time is kept so that later
        // frames carry the same start and belong to the same game.
        start_ = nowMs() - 1000;
        frame(cf::game(start_, kRaceRunning, {{"t1", users}}));
        const auto count = users.size();
        // The player's own data is awaited first. For a watcher there is none, and the condition
        // holds at once.
        ASSERT_TRUE(engine::runtime().runUntil(
            [&] { return display->list()->getOwnCompUserDataVo() || !withMe; }, 5000));
        // Then every racer needs a car on the track. The sum adds 1 for each one found, so a
        // single missing car keeps the wait going.
        ASSERT_TRUE(engine::runtime().runUntil(
            [&] {
                std::size_t cars = 0;
                for (const auto& u : users) cars += display->track()->hasRaceCarById(u.id);
                return cars == count;
            },
            5000));
    }
    // Carries no racers, only the finished state and the known start time.
    void finishGame() { frame(cf::game(start_, kRaceFinished, {})); }

    engine::AudioRecorder* recorder = nullptr;
    std::unique_ptr<SlotRaceEventDisplay> display;
    int closes = 0;
    // Start of the current game in milliseconds, set by race().
    double start_ = 0;
    // Virtual clock time in microseconds at which the last countdown event came, or -1 while one
    // is awaited.
    std::int64_t countdownAtUs = -1;
    engine::Handle countdownObserver;
    // A little more than one frame: the division cuts the fraction off, so 1 is added. At 60
    // frames per second that gives 16 + 1 = 17 ms.
    static constexpr std::int64_t kFrameMs = 1000 / engine::Runtime::kFramesPerSecond + 1;
};

// --- Start lights -------------------------------------------------------------

TEST_F(SlotRaceDisplayTest, OnCreationTheLightsFlyInAndRunTheYellowLight) {
    // The lights are checked from their creation on, so no time may pass between open() and the
    // first expectations.
    open();
    EXPECT_FALSE(lights().isFlownIn());
    EXPECT_EQ(lights().style(), SlotRaceStateLights::kConnect);
    // Another style while the fly-in waits for its delay leaves the lights
    // transparent at its start, below their place, until the fly brings them.
    lights().showStyle(SlotRaceStateLights::kWait);
    // Half of the delay is spent in the other style and half in the first one again, so the fly
    // still has to begin at its own time.
    advance(SlotRaceStateLights::kFlyInDelayMs / 2);
    EXPECT_DOUBLE_EQ(lights().getView()->alpha(), 0);
    lights().showStyle(SlotRaceStateLights::kConnect);
    // Stops 1 ms before the fly can be over. The running light must not have started by then.
    advance(SlotRaceStateLights::kFlyInDelayMs / 2 + SlotRaceStateLights::kFlyInMs - 1);
    EXPECT_FALSE(lights().isLampOn(Lamp::Yellow, 1));
    // A transition ends on a frame, so the arrival is looked for over up to three frames, in steps
    // of 1 ms.
    for (int i = 0; i < 3 * kFrameMs && !lights().isFlownIn(); ++i) advance(1);
    EXPECT_TRUE(lights().isFlownIn());
    const auto yellow = [&] {
        std::vector<int> on;
        for (int place = 1; place <= 4; ++place) {
            if (lights().isLampOn(Lamp::Yellow, place)) on.push_back(place);
        }
        return on;
    };
    EXPECT_EQ(yellow(), std::vector<int>{1});
    // The light wraps round: after the fourth lamp it comes back to the first.
    for (int step : {2, 3, 4, 1}) {
        advance(SlotRaceStateLights::kConnectStepMs);
        EXPECT_EQ(yellow(), std::vector<int>{step});
    }
    // A lamp fades in 300 ms; the next step fades it out.
    const auto& lamp = lights().stateLamp(Lamp::Yellow, 2);
    // The loop ended on lamp 1, so this step switches lamp 2 on and its fade begins.
    advance(SlotRaceStateLights::kConnectStepMs);
    // Halfway through the 300 ms fade the alpha is near 0.5. The wide limits allow for values that
    // change on whole frames.
    advance(150);
    EXPECT_GT(lamp->alpha(), 0.3);
    EXPECT_LT(lamp->alpha(), 1);
    // 150 + 190 = 340 ms, which is the full fade and more than one frame on top.
    advance(190);
    EXPECT_DOUBLE_EQ(lamp->alpha(), 1);
    // Another 60 ms bring the lamp to 400 ms since its start. Then come 300 ms for the fade out
    // and a frame for its end.
    advance(60 + 300 + kFrameMs);
    EXPECT_DOUBLE_EQ(lamp->alpha(), 0);
    // The same style again does not restart the running light.
    const auto before = yellow();
    lights().showStyle(SlotRaceStateLights::kConnect);
    EXPECT_EQ(yellow(), before);
}

TEST_F(SlotRaceDisplayTest, TheCountdownLightsRedFourThreeTwoThenGreenAndFliesOut) {
    open();
    // Lets the first fly-in finish, so the status below changes the style of lights that are
    // already in place.
    advance(2000);
    frame(cf::status(kRaceUnknown));
    EXPECT_EQ(lights().style(), SlotRaceStateLights::kWait);
    EXPECT_EQ(plays("state_qualify"), 1u);
    EXPECT_TRUE(lights().description()->isVisible());
    EXPECT_EQ(redLamps(), std::vector<int>{1});
    // A lamp switched on flashes its exposure from 250 to 475 ms.
    const auto& lamp = lights().stateLamp(Lamp::Red, 1);
    // A lamp without the effect gives -1, so it can't pass for an exposure of 0.
    const auto exposure = [&] { return engine::effectParam(*lamp, "intensity").value_or(-1); };
    advance(200);
    EXPECT_DOUBLE_EQ(exposure(), 0);
    double peak = 0;
    // The peak may fall between two frames, so the highest value seen is collected millisecond by
    // millisecond up to 480 ms after the status.
    for (int ms = 200; ms < 480; ++ms) {
        advance(1);
        peak = std::max(peak, exposure());
    }
    // The sampled peak has to come close to 0.4 without going over it. The tiny addition is for
    // rounding.
    EXPECT_GT(peak, 0.35);
    EXPECT_LE(peak, 0.4 + 1e-9);
    EXPECT_LT(exposure(), peak / 2);  // falling again (on whole frames)
    EXPECT_DOUBLE_EQ(lamp->alpha(), 1);
    // The qualify text pops in from 250 to 500 ms (on whole frames).
    for (int i = 0; i < 3 * kFrameMs && lights().textImage(1)->xScale() != 1; ++i) advance(1);
    EXPECT_DOUBLE_EQ(lights().textImage(1)->xScale(), 1);

    // The countdown is run twice, once with the lights in place and once after they have flown out
    // and must come back first.
    struct Case {
        const char* name;
        bool flownIn;
    } cases[] = {{"lights in", true}, {"lights out", false}};
    for (const auto& c : cases) {
        if (!c.flownIn) {
            frame(cf::status(kRaceRunning));  // flies them out and forgets the style
            advance(1000);
            ASSERT_FALSE(lights().isFlownIn()) << c.name;
        }
        // Sounds add up over the test, so each case counts from what was played before it.
        const auto stats = plays("state_stat"), gos = plays("state_go");
        countdown();
        ASSERT_EQ(lights().style(), SlotRaceStateLights::kCountdown) << c.name;
        // The time between the countdown event and the first moment of its steps. It stays 0 when
        // the lights are already in.
        std::int64_t lead = 0;
        if (!c.flownIn) {
            // The countdown starts once the lights are in place.
            lead = SlotRaceStateLights::kFlyInDelayMs + SlotRaceStateLights::kFlyInMs;
            atCountdown(lead - 1);
            ASSERT_FALSE(lights().isFlownIn());
            // The fly may end up to a frame late, so the clock is moved until it is done.
            for (int i = 0; i < 5 && !lights().isFlownIn(); ++i) advance(1);
            ASSERT_TRUE(lights().isFlownIn());
            // Measured again from the event, because the steps count from the real arrival and not
            // from the planned one.
            lead = (engine::runtime().nowUs() - countdownAtUs) / 1000;
        }
        // One millisecond before the first step the red lamp of the waiting style is already off
        // and no other has come on.
        atCountdown(lead + 999);
        EXPECT_TRUE(redLamps().empty()) << c.name;
        // The lamps join from the right: lamp 4 after 1 s, lamp 3 after 2 s, lamp 2 after 3 s.
        // Lamp 1 stays dark, and the fourth second brings green. Each step plays its sound once.
        const std::vector<std::vector<int>> steps = {{4}, {3, 4}, {2, 3, 4}};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            atCountdown(lead + 1000 * static_cast<std::int64_t>(i + 1));
            EXPECT_EQ(redLamps(), steps[i]) << c.name << " step " << i;
            EXPECT_EQ(plays("state_stat"), stats + i + 1) << c.name;
        }
        // The value 0.01 is the resting scale of a text that has not popped in. The third text
        // still has it at 3 s.
        EXPECT_EQ(lights().textImage(2)->xScale(), 0.01) << c.name;
        // At 4 s the red lamps go out in the same step that turns all four green.
        atCountdown(lead + 4000);
        EXPECT_TRUE(redLamps().empty()) << c.name;
        EXPECT_TRUE(allGreen()) << c.name;
        EXPECT_GT(lights().textImage(2)->xScale(), 0.5) << c.name;  // popping in since 3900 ms
        EXPECT_DOUBLE_EQ(lights().textImage(0)->xScale(), 0.01) << c.name;
        EXPECT_EQ(plays("state_go"), gos + 1) << c.name;
        // The lights stay for kGoFlyOutMs after green. The check stands 1 ms before the end and
        // then on it.
        atCountdown(lead + 4000 + SlotRaceStateLights::kGoFlyOutMs - 1);
        EXPECT_TRUE(lights().isFlownIn()) << c.name;
        advance(1);
        EXPECT_FALSE(lights().isFlownIn()) << c.name;
        // Five more seconds show that the go sound does not come a second time.
        advance(5000);
        EXPECT_EQ(plays("state_go"), gos + 1) << c.name;
    }
}

TEST_F(SlotRaceDisplayTest, ARunningStatusMidCountdownFliesTheLightsOutButTheStepsGoOn) {
    open();
    advance(2000);
    frame(cf::status(kRaceUnknown));
    countdown();
    // Between the first step and the second: lamp 4 is on and lamp 3 is not due yet.
    atCountdown(1500);
    EXPECT_EQ(redLamps(), std::vector<int>{4});
    frame(cf::status(kRaceRunning));
    EXPECT_FALSE(lights().isFlownIn());
    // The style is forgotten on the way out. Were it kept, asking for the same style later would
    // change nothing and the lights would stay away.
    EXPECT_TRUE(lights().style().empty());
    EXPECT_TRUE(redLamps().empty());  // off at once
    atCountdown(2000);
    // Only lamp 3, not 3 and 4: the running status switched lamp 4 off, and the step at 2 s adds
    // its own lamp without lighting the earlier ones again.
    EXPECT_EQ(redLamps(), std::vector<int>{3});
    atCountdown(3000);
    // The steps at 1, 2 and 3 s have all played their sound, two of them after the lights had
    // left.
    EXPECT_EQ(plays("state_stat"), 3u);
    atCountdown(4000);
    EXPECT_TRUE(allGreen());
    EXPECT_EQ(plays("state_go"), 1u);
    // The next style flies in again and cleans what ran behind.
    frame(cf::status(kRaceUnknown));
    advance(SlotRaceStateLights::kFlyInDelayMs + SlotRaceStateLights::kFlyInMs);
    frameLater();
    EXPECT_TRUE(lights().isFlownIn());
    EXPECT_EQ(redLamps(), std::vector<int>{1});
    for (int place = 1; place <= 4; ++place) EXPECT_FALSE(lights().isLampOn(Lamp::Green, place));
}

// --- In and out of view ---------------------------------------------------------

TEST_F(SlotRaceDisplayTest, OutOfViewTheTopPartsGoAtOnceAndTheBackgroundSlidesOutLeft) {
    open();
    advance(1000);
    const auto& background = *display->background();
    // The place in view, kept to measure both the way out and the return.
    const double rest = background.x();
    display->inView(false);
    // No time has passed since inView(false), so these parts have to go without a fade.
    EXPECT_DOUBLE_EQ(display->flagBar()->getView()->alpha(), 0);
    EXPECT_DOUBLE_EQ(display->infoButton()->alpha(), 0);
    EXPECT_DOUBLE_EQ(display->shadow()->alpha(), 0);
    advance(SlotRaceEventDisplay::kSlideMs + kFrameMs);
    // Out of view means moved left by exactly its own width.
    EXPECT_DOUBLE_EQ(background.x(), rest - background.width());
    EXPECT_DOUBLE_EQ(display->closeButton()->alpha(), 0);
    display->inView(true);
    advance(SlotRaceEventDisplay::kSlideMs + kFrameMs);
    EXPECT_DOUBLE_EQ(background.x(), rest);
    EXPECT_DOUBLE_EQ(display->flagBar()->getView()->alpha(), 1);
    EXPECT_DOUBLE_EQ(display->infoButton()->alpha(), 1);
    // Outside the slot's scene there is no page to lay the shadow over.
    EXPECT_DOUBLE_EQ(display->shadow()->alpha(), 0);
    // The close button comes last, after its own delay on top of the slide. Until then it stays
    // transparent.
    advance(SlotRaceEventDisplay::kCloseDelayMs + kFrameMs);
    EXPECT_DOUBLE_EQ(display->closeButton()->alpha(), 1);
}

// --- The finish ---------------------------------------------------------------

TEST_F(SlotRaceDisplayTest, TheFirstCarOverTheLineShowsTheFinishOnceAndTheServerRequalifies) {
    // A real sheet for the waving flags.
    auto png = engine::encodePng(*engine::Picture::create(516, 111));
    ASSERT_TRUE(png);
    // Written before open(), because the display builds its flags from the pack while it is
    // created. Without a sheet there would be no wave to check.
    ASSERT_TRUE(engine::files().write("slotrace2019/countdown/src_flag_animation.png", *png, engine::BaseDir::Temporary));
    open();
    race({"r2"}, 10);
    EXPECT_TRUE(display->listButtonIn());
    ASSERT_TRUE(display->flag()->leftWave());
    // The player reaches progress 100 under the same start time, so the running game is updated
    // and no new one begins.
    frame(cf::game(start_, kRaceRunning, {{"t1", {{user, "1", "100"}, {"r2", "2", "40"}}}}));
    // The car still has to drive to the line. The loop gives it up to 120 x 500 ms, one minute of
    // the virtual clock.
    for (int i = 0; i < 120 && !display->finishShown(); ++i) advance(500);
    ASSERT_TRUE(display->finishShown());
    EXPECT_FALSE(display->listButtonIn());
    ASSERT_TRUE(display->flag()->placeImage());
    EXPECT_EQ(display->flag()->placeImage()->name(), "slotrace2019/game_ui/src_rank1");
    EXPECT_TRUE(display->flag()->leftWave()->isPlaying());
    EXPECT_EQ(display->flag()->leftWave()->sequence(), "run");
    EXPECT_EQ(plays("flagge"), 1u);
    // The list is already final when the flag appears, but it opens only kListAfterFlagMs later,
    // so that the flag is seen first.
    EXPECT_TRUE(display->list()->isFinal());
    EXPECT_FALSE(display->list()->isShowing());
    advance(SlotRaceEventDisplay::kListAfterFlagMs);
    EXPECT_TRUE(display->list()->isShowing());

    // A place that is no number shows as the eighth.
    display->flag()->show(std::nullopt);
    EXPECT_EQ(display->flag()->placeImage()->name(), "slotrace2019/game_ui/src_rank8");
    display->flag()->show(1);

    // The finish timer of the game's end finds the finish shown.
    const auto place = display->flag()->placeImage();
    const auto flagSounds = plays("flagge");
    finishGame();
    advance(SlotRaceEventDisplay::kFinishDelayMs);
    EXPECT_EQ(display->flag()->placeImage(), place);
    EXPECT_EQ(plays("flagge"), flagSounds);
    // 12 s after the end the service goes back to qualifying: the race is
    // cleared and the lights wait again.
    advance(Rivozadiravi2Service::kRequalifyMs - SlotRaceEventDisplay::kFinishDelayMs);
    // The requalify time runs from the game's end, so the finish delay already spent was taken off
    // above. Cars, own data, flag and final list must all be cleared together.
    EXPECT_FALSE(display->track()->hasRaceCarById(user));
    EXPECT_FALSE(display->list()->getOwnCompUserDataVo());
    EXPECT_FALSE(display->flag()->placeImage());
    EXPECT_FALSE(display->flag()->getView()->isVisible());
    EXPECT_FALSE(display->list()->isFinal());
    EXPECT_EQ(lights().style(), SlotRaceStateLights::kWait);
    // The connection manager is shared, so a pause of the heartbeat must not outlast the test.
    connectionManager->resumeHeartbeat();
}

TEST_F(SlotRaceDisplayTest, WithoutAFinishedCarTheFinishComesSixSecondsAfterTheEnd) {
    // The last case sends a matching status one second before the timer is due. That has to cancel
    // the finish.
    struct Case {
        const char* name;
        bool withMe, resetBefore;
    } cases[] = {{"player", true, false}, {"watcher", false, false}, {"reset before", true, true}};
    for (const auto& c : cases) {
        open();
        // The other racers stay at progress 5, so no car crosses the line and the timer is the one
        // way to the finish.
        race({"r2", "r3"}, 10, c.withMe);
        finishGame();
        // The three advances add up to exactly kFinishDelayMs: all but a second, then 999 ms, then
        // the last 1 ms.
        advance(SlotRaceEventDisplay::kFinishDelayMs - 1000);
        if (c.resetBefore) frame(cf::status(kRaceMatching));
        advance(999);
        EXPECT_FALSE(display->finishShown()) << c.name;
        advance(1);
        EXPECT_EQ(display->finishShown(), !c.resetBefore) << c.name;
        if (!c.resetBefore) {
            // A watcher sees the final list at once, without the flag.
            EXPECT_EQ(display->list()->isShowing(), !c.withMe) << c.name;
            EXPECT_EQ(display->flag()->placeImage() != nullptr, c.withMe) << c.name;
            EXPECT_TRUE(display->list()->isFinal()) << c.name;
        }
        // Every case opens a new display, so the old one must be gone before the service is reset.
        display->destroy();
        display.reset();
        connectionManager->resumeHeartbeat();
        // Runs the service's way back to qualifying to its end, so that it does not fall into the
        // next case.
        advance(Rivozadiravi2Service::kRequalifyMs);
    }
}

TEST_F(SlotRaceDisplayTest, DestroyRemovesTheObserversAndTheListenerAndClosesTheSocket) {
    open();
    // The socket must really be open first, otherwise its closing at the end would prove nothing.
    ASSERT_TRUE(pumpUntil([&] { return openSockets().size() == 1; }));
    const auto& type = Rivozadiravi2->EventType;
    const int ids[] = {type.USER_ADDED, type.USER_UPDATE, type.STATUS_QUALIFYING, type.STATUS_MATCHING,
                       type.STATUS_RUNNING, type.GAME_FINISHED, type.GAME_START_COUNTDOWN, type.GAME_RESET};
    // The fixture itself observes the countdown.
    const auto own = [&](int id) { return id == type.GAME_START_COUNTDOWN ? 1u : 0u; };
    for (int id : ids) EXPECT_EQ(Rivozadiravi2->events().countObservers(id), 1u + own(id)) << Rivozadiravi2->events().eventKindName(id);
    // The display leaves game updates alone, so none may be counted even while it lives.
    EXPECT_EQ(Rivozadiravi2->events().countObservers(type.GAME_UPDATE), 0u);
    // The tap only calls the closer given at creation. Taking the display down is left to its
    // owner, here by the call to destroy().
    engine::input::tap(*display->closeButton());
    EXPECT_EQ(closes, 1);
    display->destroy();
    for (int id : ids) EXPECT_EQ(Rivozadiravi2->events().countObservers(id), own(id));
    EXPECT_FALSE(Rivozadiravi2->hasSocket());
    // The server sees the socket close a moment later, so this is awaited and not checked at once.
    EXPECT_TRUE(pumpUntil([&] { return openSockets().empty(); }));
    // Later events and change notifications find nothing of it.
    frame(cf::status(kRaceUnknown));
    setFlags(30);
    display.reset();
}

// --- Flag bar -----------------------------------------------------------------

TEST_F(SlotRaceDisplayTest, TheFlagBarShowsTheFlagsTowardsTheNextStep) {
    open();
    auto& bar = *display->flagBar();
    // The fill does not start at 0 but at kFillStart, so a share applies to the remaining width
    // only.
    const double travel = bar.flagBarFillWidth() - SlotRaceFlagBonusBar::kFillStart;
    const auto fill = [&](double share) { return SlotRaceFlagBonusBar::kFillStart + travel * share; };
    // Text and fill count from the last step reached: 12 flags are 2 past the step at 10, and 15
    // lie between 10 and 25, hence "2/15". Before the ladder is complete the fill uses 80 percent
    // of its way, here 0.8 x 2 / 15, or about 0.107. The icon belongs to the next step, and the
    // booster step uses the chips picture.
    struct Case {
        double flags;
        const char* text;
        double share;
        const char* icon;
    } cases[] = {
        {0, "0/10", 0, "slotrace2019/game_ui/reward_chips"},
        {10, "0/15", 0, "slotrace2019/game_ui/reward_scratch-cardgold"},
        {12, "2/15", 0.8 * 2 / 15, "slotrace2019/game_ui/reward_scratch-cardgold"},
        // A complete ladder: full, the highest step's icon, the whole count.
        {50, "50/50", 1, "slotrace2019/game_ui/reward_chips"},
        {60, "60/50", 1, "slotrace2019/game_ui/reward_chips"},
    };
    for (const auto& c : cases) {
        // Each case brings a count different from the one before, starting from the 12 of the
        // set-up, so exactly one flash is due each time.
        const int flashes = bar.flashes();
        setFlags(c.flags);
        EXPECT_EQ(bar.flagBarText(), c.text) << c.flags;
        EXPECT_NEAR(bar.fillTravel(), fill(c.share), 1e-9) << c.flags;
        EXPECT_EQ(bar.flagBarIconName(), c.icon) << c.flags;
        EXPECT_EQ(bar.flashes(), flashes + 1) << c.flags;
        connectionManager->_dispatchChangeEvent();  // the same count: no flash
        EXPECT_EQ(bar.flashes(), flashes + 1) << c.flags;
    }
    EXPECT_TRUE(bar.getView()->isVisible());
    engine::input::tap(*bar.flagBarTapArea());
    // The tap goes through the service by the overlay's name. The bar does not open the overlay
    // itself.
    EXPECT_EQ(Rivozadiravi2->calls.back(), "showScenarioOverlay \"win-ladder-overlay\"");
    // With the pack present the service opens the overlay.
    ASSERT_TRUE(engine::runtime().runUntil(
        [] { return uiManager->getCurrentOverlayName() == std::string(SlotRaceWinLadderOverlay::kModule); }, 3000));
}

TEST_F(SlotRaceDisplayTest, OddLaddersHideTheBarOrShowNoIcon) {
    // A missing or empty ladder hides the bar. A step without a reward, or with a slug that can't
    // be part of a picture name, keeps its text and loses just the icon. A step at 0 flags counts
    // as reached from the start, so the bar already aims at 10.
    struct Case {
        const char* name;
        json rewards;
        double flags;
        bool visible;
        const char* text;
        const char* icon;
    } cases[] = {
        {"no rewards", nullptr, 12, false, "", ""},
        {"empty list", json::array(), 12, false, "", ""},
        {"step without reward", json::array({{{"level", 1}, {"flags", 10}}}), 4, true, "4/10", ""},
        {"lowest at 0", json::array({{{"level", 0}, {"flags", 0}}, {{"level", 1}, {"flags", 10}}}), 0, true, "0/10", ""},
        {"refused slug",
         json::array({{{"level", 1}, {"flags", 10}, {"reward", {{"type", "user-inventory"}, {"slug", "../x"}}}}}), 2, true,
         "2/10", ""},
    };
    for (const auto& c : cases) {
        // The flags are set before the display exists, so the bar has to read them when it is
        // built and not wait for a change.
        setFlags(c.flags);
        open(c.rewards);
        auto& bar = *display->flagBar();
        EXPECT_EQ(bar.getView()->isVisible(), c.visible) << c.name;
        EXPECT_EQ(bar.flagBarText(), c.text) << c.name;
        EXPECT_EQ(bar.flagBarIconName(), c.icon) << c.name;
        display->destroy();
        display.reset();
    }
}

TEST_F(SlotRaceDisplayTest, AHeartbeatAfterTheFinishBringsTheNewFlagsToTheBar) {
    open();
    race({"r2"}, 10);
    auto& bar = *display->flagBar();
    // The starting point is the 12 flags of the set-up.
    EXPECT_EQ(bar.flagBarText(), "2/15");
    const int flashes = bar.flashes();
    // The heartbeat's reply merges a new inventory with 26 flags into the user. The bar has to
    // learn of it without setFlags().
    server().setReply("heartbeat", {{"@replies", json::array({{{"merge", {{"user", {{"inventory",
                                                                                     {{"available", {{"slot-race", 26}}},
                                                                                      {"active", json::object()}}}}}}}}})},
                                    {"@after", "fallback"}});
    finishGame();
    // After a finished game the service resumes the heartbeat with this delay, and the request
    // goes out then.
    advance(Rivozadiravi2Service::kResumeHeartbeatMs);
    // The request really goes to the test server, so the change is awaited and not expected at a
    // fixed time.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return bar.flagBarText() != "2/15"; }, 5000));
    // 26 flags are 1 past the step at 25, and the next step at 50 is 25 away.
    EXPECT_EQ(bar.flagBarText(), "1/25");
    EXPECT_EQ(bar.flashes(), flashes + 1);
    EXPECT_EQ(bar.flagBarIconName(), "slotrace2019/game_ui/reward_chips");
    connectionManager->resumeHeartbeat();
}

// --- Win ladder overlay -------------------------------------------------------

TEST_F(SlotRaceDisplayTest, TheLadderLightsTheStepsReachedAndSelectsTheHighest) {
    // Just two reward texts are mapped. A key without a text shows as the key between bars, which
    // the booster check below relies on.
    localizationManager->setMapping({{"rewards", {{"reward_personaljackpot", "Jackpot {currency}"}, {"reward_chips", "Chips"}}}});
    open();
    // Closes the previous ladder, sets the flags and opens a new one, in this order: each case
    // must see an overlay built from its own count.
    const auto openLadder = [&](double flags) {
        uiManager->hideOverlay();
        setFlags(flags);
        uiManager->showOverlay(SlotRaceWinLadderOverlay::kModule);
        auto overlay = std::dynamic_pointer_cast<SlotRaceWinLadderOverlay>(uiManager->getCurrentOverlay());
        EXPECT_TRUE(overlay);
        return overlay;
    };
    // The selected row is moved to the middle of the ladder.
    const double middle = SlotRaceWinLadderOverlay::kLadderHeight / 2;
    // Rows count from 1 at the top, 28 apart: row 1 is at 11, row 3 at 67. Row 4 would be at 95,
    // below the three steps, and is the target when no step is reached.
    const auto rowY = [](int index) { return 28.0 * index - 17; };
    struct Case {
        double flags;
        std::vector<bool> reached;  // highest first
        double ladderY;
        bool hint;
    } cases[] = {{12, {false, false, true}, middle - rowY(3), false},
                 {50, {true, true, true}, middle - rowY(1), false},
                 // Fewer flags at the next opening: only what they reach.
                 {0, {false, false, false}, middle - rowY(4), true},
                 {10, {false, false, true}, middle - rowY(3), false}};
    for (const auto& c : cases) {
        auto overlay = openLadder(c.flags);
        ASSERT_TRUE(overlay);
        ASSERT_EQ(overlay->rows().size(), 3u);
        std::vector<bool> reached;
        for (const auto& row : overlay->rows()) reached.push_back(row.reached);
        EXPECT_EQ(reached, c.reached) << c.flags;
        // The overlay sorts from the highest step down, although the ladder lists the step at 25
        // first.
        EXPECT_EQ(overlay->rows()[0].flags, 50);
        EXPECT_DOUBLE_EQ(overlay->ladderY(), c.ladderY) << c.flags;
        // Gliding and the hint exclude each other: with a step reached the ladder glides to it,
        // with none it stands still and shows the hint.
        EXPECT_EQ(overlay->ladderGlided(), !c.hint) << c.flags;
        EXPECT_EQ(overlay->hintShown(), c.hint) << c.flags;
        // The step marked current glows only once it is reached.
        const auto& lowest = overlay->rows()[2];
        EXPECT_EQ(lowest.frame, c.flags >= 10 ? "slotrace2019/flag_bonus/rectangle_glow"
                                              : "slotrace2019/flag_bonus/rectangle_normal");
        EXPECT_DOUBLE_EQ(lowest.frameAlpha, c.flags >= 10 ? 0.8 : 0.5);
        const auto& booster = overlay->rows()[0].reward;
        // A booster without a multiplier is taken as x2, both in the picture name and in the text.
        // The ending tells whether the step has been reached.
        EXPECT_EQ(booster.image, std::string("slotrace2019/flag_bonus/personaljackpotbooster_x2_") +
                                     (c.flags >= 50 ? "on" : "off"));
        EXPECT_EQ(booster.text, "|rewards.reward_personaljackpotbooster_x2|");
    }
    // The last case leaves its overlay open, and the go button has to close it.
    auto overlay = std::dynamic_pointer_cast<SlotRaceWinLadderOverlay>(uiManager->getCurrentOverlay());
    engine::input::tap(*overlay->goButton());
    EXPECT_FALSE(uiManager->isOverlayOnTop());
}

TEST_F(SlotRaceDisplayTest, RewardsShowTheirPictureAndTextByType) {
    localizationManager->setMapping({{"rewards",
                                      {{"reward_personaljackpot", "Jackpot {currency}"},
                                       {"reward_chips", "Chips"},
                                       {"reward_short_dbcurrency", "{amount} stars"},
                                       {"reward_short_spins", "{amount} spins"}}}});
    // The jackpot texts take their currency from this record, so it must exist before the look of
    // a reward is asked for.
    PJPManager->data = std::make_unique<PJPRecord>();
    SlotRaceSetup setup;
    // Kept in a variable because the table below stores only a pointer to its characters. A
    // temporary would be gone before the loop.
    const std::string grouped = kit::Utils::formatNumber(25000);
    // The picture name is the slug in lower case plus the card type, so "Scratch-Card" with "gold"
    // gives "scratch-cardgold". The text key keeps the case and turns dashes into underscores,
    // apart from slugs with keys of their own such as tc-package. A null reward has no picture and
    // the text "0".
    struct Case {
        json reward;
        const char* currency;
        const char* image;
        const char* text;
    } cases[] = {
        {nullptr, "EUR", "", "0"},
        {{{"type", "chips"}, {"amount", 25000}}, "EUR", "slotrace2019/flag_bonus/chips_on", grouped.c_str()},
        {{{"type", "user-inventory"}, {"slug", "Scratch-Card"}, {"card-type", "gold"}}, "EUR",
         "slotrace2019/flag_bonus/scratch-cardgold_on", "|rewards.reward_Scratch_Card|"},
        {{{"type", "user-inventory"}, {"slug", "tc-package"}}, "EUR", "slotrace2019/flag_bonus/tc-package_on",
         "|rewards.reward_tcpackage|"},
        {{{"type", "user-inventory"}, {"slug", "match-three-card"}}, "EUR",
         "slotrace2019/flag_bonus/match-three-card_on", "|rewards.reward_matchthreecard|"},
        {{{"type", "user-inventory"}, {"slug", "match-three-card"}, {"card-type", "chips"}}, "EUR",
         "slotrace2019/flag_bonus/match-three-cardchips_on", "|rewards.reward_3_lucky_numbers|"},
        {{{"type", "user-inventory"}, {"slug", "dbcurrency"}, {"amount", 3}}, "EUR",
         "slotrace2019/flag_bonus/dbcurrency_on", "3 stars"},
        {{{"type", "PersonalJackpotBooster"}, {"multiplier", "x3"}}, "EUR",
         "slotrace2019/flag_bonus/personaljackpotbooster_x3_on", "|rewards.reward_personaljackpotbooster_x3|"},
        {{{"type", "PersonalJackpotNumber"}}, "EUR", "slotrace2019/flag_bonus/personaljackpotnumber_on",
         "|rewards.reward_personaljackpotnumbers|"},
        {{{"type", "PersonalJackpot"}}, "EUR", "slotrace2019/flag_bonus/personaljackpot_on", "Jackpot EUR"},
        {{{"type", "PersonalJackpot"}}, "chips", "slotrace2019/flag_bonus/personaljackpot_on", "Jackpot Chips"},
        {{{"type", "PaymentBonus"}}, "EUR", "slotrace2019/flag_bonus/paymentbonus_on", "|rewards.reward_paymentbonus|"},
        {{{"type", "Spins"}, {"amount", 7}}, "EUR", "slotrace2019/flag_bonus/spins_on", "7 spins"},
        // Server text that would leave the pack's folder names no picture.
        {{{"type", "user-inventory"}, {"slug", "../../x"}}, "EUR", "", "|rewards.reward_../../x|"},
        {{{"type", "PersonalJackpotBooster"}, {"multiplier", "../x"}}, "EUR", "",
         "|rewards.reward_personaljackpotbooster_../x|"},
        {{{"type", "user-inventory"}, {"slug", "card"}, {"card-type", "/abs"}}, "EUR", "", "|rewards.reward_card|"},
    };
    for (const auto& c : cases) {
        // The currency "chips" is replaced by its translated word, any other is shown as it is:
        // "Jackpot Chips" but "Jackpot EUR".
        PJPManager->data->currency = c.currency;
        const auto look = SlotRaceWinLadderOverlay::rewardLook(setup, c.reward, true);
        EXPECT_EQ(look.image, c.image) << c.reward.dump();
        EXPECT_EQ(look.text, c.text) << c.reward.dump();
    }
    // The last argument picks the picture: false gives the "off" version of the same name.
    EXPECT_EQ(SlotRaceWinLadderOverlay::rewardLook(setup, {{"type", "chips"}}, false).image,
              "slotrace2019/flag_bonus/chips_off");
}

TEST_F(SlotRaceDisplayTest, ThePointersAvatarLoadsOnlyOverHttps) {
    open();
    // An address without a scheme gets https, an https address stays as it is, and plain http is
    // refused, which leaves the address empty. An empty avatar stays empty.
    struct Case {
        const char* avatar;
        const char* address;
    } cases[] = {{"//cdn.example/a.png", "https://cdn.example/a.png"},
                 {"https://cdn.example/b.png", "https://cdn.example/b.png"},
                 {"http://cdn.example/c.png", ""},
                 {"", ""}};
    for (const auto& c : cases) {
        // The overlay takes the avatar when it opens, so the old one is closed before the new
        // address is set.
        uiManager->hideOverlay();
        dataManager->setAvatar(c.avatar);
        uiManager->showOverlay(SlotRaceWinLadderOverlay::kModule);
        auto overlay = std::dynamic_pointer_cast<SlotRaceWinLadderOverlay>(uiManager->getCurrentOverlay());
        // The picture object exists even when its address was refused, so it can be asked for its
        // address in every case.
        ASSERT_TRUE(overlay && overlay->avatar());
        EXPECT_EQ(overlay->avatar()->url(), c.address) << c.avatar;
    }
}

// --- The test server's slot race ---------------------------------------------

// The scenario folder "slot-race": its initial data and the player's flags,
// then its scripted race on the competition socket up to the countdown.
TEST_F(SlotRaceDisplayTest, TheTestServersSlotRaceScenarioRunsUpToTheCountdown) {
    // A second server besides the fixture's own. It plays the scenario folder and pushes its
    // scripted frames by itself.
    testserver::Server slotRace({.scenarioDir = testpaths::sourceDir() /
                                                "tools/testserver/scenario/slot-race",
                                 .scriptedPushes = true,
                                 .log = [](std::string_view) {}});
    slotRace.start();
    // Replaces the address from the set-up, so the sign-up and all later requests go to this
    // server.
    appConfig->setServiceUrl(slotRace.url("/"));
    bool signedUp = false;
    // The scenario needs a signed-up user. Both callbacks raise the flag, so a refused sign-up
    // ends the wait as well and the later checks report it.
    connectionManager->doRequestService(
        "quickSignup", json::object(),
        [&](const json& reply) {
            dataManager->setUser(reply.value("user", json::object()));
            signedUp = true;
        },
        [&](const json&) { signedUp = true; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return signedUp; }, 5000));
    // The server's game times are its wall clock, as a heartbeat would set it.
    dataManager->setServerTime(static_cast<std::int64_t>(std::time(nullptr)));
    EXPECT_EQ(Rivozadiravi2->getScenarioCurrency(), 0);  // no competition yet
    // Calls openOn() and not open(), because this server has its own initial reply and flags and
    // must not be given any.
    openOn("127.0.0.1:" + std::to_string(slotRace.port()));
    EXPECT_EQ(Rivozadiravi2->getScenario(), "SLOT-RACE");
    EXPECT_EQ(Rivozadiravi2->getScenarioCurrency(), 12);
    // 12 flags again, this time from the scenario's inventory: 2 past the step at 10 and 15 to go
    // from there to 25.
    EXPECT_EQ(display->flagBar()->flagBarText(), "2/15");
    ASSERT_TRUE(pumpUntil([&] { return lights().style() == SlotRaceStateLights::kWait; }));
    // Matching at 3 s, then (wall time, the clock held) the game 4 s ahead
    // with eight cars, the own first; the countdown comes on the clock.
    ASSERT_TRUE(pumpUntil([&] { return display->list()->getOwnCompUserDataVo() != nullptr; }));
    EXPECT_TRUE(pumpUntil([&] { return display->track()->hasRaceCarById("pjp-7"); }));
    EXPECT_EQ(display->list()->getOwnCompUserDataVo()->userId, "testserver-guest-1");
    // Up to ten seconds in steps of 100 ms. The loop stops as soon as the countdown style is on.
    for (int i = 0; i < 100 && lights().style() != SlotRaceStateLights::kCountdown; ++i) advance(100);
    EXPECT_EQ(lights().style(), SlotRaceStateLights::kCountdown);
    // The display closes its socket before the server it is connected to stops.
    display->destroy();
    display.reset();
    slotRace.stop();
}

}  // namespace
