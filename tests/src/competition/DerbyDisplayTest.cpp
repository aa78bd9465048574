// The derby display beside the slot over the competition socket of the test
// server, on the virtual clock: a whole race from the connection to the
// reward overlay's request, and the guards of its event table.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/Overlay.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceflag.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelist.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racestate.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racetrack.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/bet.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/countdown.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/paid.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/event-display.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/win-overlay.h"
#include "tests/src/competition/CompetitionFrames.h"
#include "tests/src/competition/CompetitionViewTest.h"

using nlohmann::json;
using State = DerbyRaceState::State;
namespace cf = competitionframes;

namespace {

// Values for the status frames. Game frames have a scale of their own, where 1 means preparing
// instead of matching; running is 2 in both, so kRunning serves for either.
constexpr int kUnknown = 0, kMatching = 1, kRunning = 2, kPending = 3, kPaid = 4;
constexpr int kPreparing = 1, kFinished = 3;
const std::string kBet = R"(42["command",{"type":"bet"}])";
// Neither this text nor the paid entry contains the other, so counting one kind of entry cannot
// pick up the other.
const std::string kFreeBet = R"(42["command",{"data":"free","type":"bet"}])";
const std::string kCancel = R"(42["command",{"type":"cancel"}])";
const std::string kInfo = R"(42["command",{"type":"info"}])";

// The reward overlay's openings, with their parameters.
struct OverlayLog {
    std::vector<json> params;
    int closes = 0;
};
// Writes into a log shared with the fixture, so the parameters can still be read after the overlay
// object is gone.
class RecordedOverlay : public Overlay {
public:
    explicit RecordedOverlay(std::shared_ptr<OverlayLog> log) : log_(std::move(log)) {}
    void init(const OverlayParams& params) override { log_->params.push_back(params.data()); }
    void destroy() override { ++log_->closes; }

private:
    std::shared_ptr<OverlayLog> log_;
};

// Opens the derby display directly, without a panel around it, so the tests take over what a panel
// would do: setting the visibility, putting the view on the stage and destroying the display.
class DerbyDisplayTest : public CompetitionViewTest {
protected:
    void SetUp() override {
        CompetitionViewTest::SetUp();
        derbyPackPresent();
        // Takes the place of the real reward overlay under its module name. The factory holds its
        // own share of the log, so an entry left in the registry cannot point at a fixture that is
        // gone.
        uiManager->overlays().add(DerbyWinOverlay::kModule, [log = overlays] { return std::make_shared<RecordedOverlay>(log); });
        // Too little for the paid entry in the race test; a test that needs enough chips raises it
        // to 5000.
        dataManager->setWallet(500);
        // Names the same four players that team() puts into a race, so every racer has an avatar
        // record.
        server().setReply("rivozadiravi2/getAvatarData",
                          {{"status", 200},
                           {"getAvatarData",
                            {{"data", json::array({{{"_id", user}, {"name", "Me"}, {"avatarUrl", ""}},
                                                   {{"_id", "r1"}, {"name", "Ann"}, {"avatarUrl", ""}},
                                                   {{"_id", "r2"}, {"name", "Bo"}, {"avatarUrl", ""}},
                                                   {{"_id", "r3"}, {"name", "Cy"}, {"avatarUrl", ""}}})}}}});
    }
    // The display goes before the base resets the service it observes. It may have been destroyed
    // by the test already, and it is null if the test never opened one.
    void TearDown() override {
        if (display) display->destroy();
        display.reset();
        CompetitionViewTest::TearDown();
    }
    // The display of an active derby, connected and asked for the status.
    void open() {
        activate("DERBY");
        Rivozadiravi2->setInGameVisibility(true);
        display = DerbyEventDisplay::init(55, [this] { ++closes; });
        engine::stage().root()->insert(display->getView());
        // Once this command has arrived the server has a socket to answer on; a status frame sent
        // earlier would find no receiver.
        ASSERT_TRUE(waitForSent(kInfo));
    }
    // Reports CONNECT also when there is no state at all, so a test that must tell the two apart
    // uses noState().
    State state() const { return display->raceState().getCurrentState().value_or(State::CONNECT); }
    bool noState() const { return !display->raceState().getCurrentState(); }
    template <class Layer>
    Layer* layer() const {
        // Null when no layer is up or when it is of another kind. The pointer is borrowed: it must
        // not be used after the layer has been replaced.
        return dynamic_cast<Layer*>(display->raceState().layer());
    }
    // A status frame, read once the display's state is `expected`.
    bool status(int value, State expected, std::optional<cf::Reward> reward = std::nullopt) {
        // Only for a status that changes the state. If the state already is the expected one the
        // wait can end before the frame is read; sendStatus() is for those cases.
        return sendFrame(cf::status(value, reward, "1000", 4), [&] { return state() == expected; });
    }
    static cf::Team team(const std::string& me, const std::string& myProgress, const std::string& rivalProgress) {
        // The test's own player always comes first and r1 is the rival; r2 and r3 stay at progress
        // 0, so only two racers decide the race.
        return {"t1", {{me, "1", myProgress}, {"r1", "2", rivalProgress}, {"r2", "3", "0"}, {"r3", "4", "0"}}};
    }
    static bool tap(const std::shared_ptr<engine::Group>& view) {
        // True means that the view took the tap, not that the tap had an effect: a bet with too
        // few chips still returns true.
        return view && view->deliverTap(engine::TapEvent{});
    }
    static bool grey(const DerbyLayerButton& button) {
        // A picture without an effect gives null, which counts as not grey.
        const auto* effect = engine::fillEffect(*button.picture);
        return effect && effect->name == "grayscale";
    }

    std::shared_ptr<OverlayLog> overlays = std::make_shared<OverlayLog>();
    std::unique_ptr<DerbyEventDisplay> display;
    int closes = 0;
};

}  // namespace

TEST_F(DerbyDisplayTest, AWholeRaceFromTheConnectionToTheRewardOverlay) {
    open();
    EXPECT_EQ(state(), State::CONNECT);
    // The number of handlers in the display's event table; it has to be changed here whenever one
    // is added or removed.
    EXPECT_EQ(display->observerCount(), 10u);

    // Qualifying: the entry. Too few chips: the bet button does nothing at all.
    ASSERT_TRUE(status(kUnknown, State::BET));
    advance(600);
    auto* bet = layer<DerbyBetLayer>();
    ASSERT_TRUE(bet);
    ASSERT_TRUE(tap(bet->betButton().view));
    EXPECT_FALSE(bet->hasActed());
    EXPECT_FALSE(grey(bet->betButton()));
    dataManager->setWallet(5000);
    ASSERT_TRUE(tap(bet->betButton().view));
    EXPECT_TRUE(grey(bet->betButton()));
    EXPECT_TRUE(grey(bet->noBetButton()));
    // The command goes over a real socket, so the test pumps until the server has it before it
    // counts.
    ASSERT_TRUE(waitForSent(kBet));
    tap(bet->noBetButton().view);  // one entry per layer
    EXPECT_EQ(countSent(kBet), 1u);
    EXPECT_EQ(countSent(kFreeBet), 0u);

    // Paid, with one cancel.
    ASSERT_TRUE(status(kPaid, State::PAID));
    advance(600);
    auto* paid = layer<DerbyPaidLayer>();
    ASSERT_TRUE(paid);
    EXPECT_TRUE(paid->cancelInfo());  // the stake is above 0
    ASSERT_TRUE(tap(paid->cancelButton().view));
    tap(paid->cancelButton().view);
    ASSERT_TRUE(waitForSent(kCancel));
    EXPECT_EQ(countSent(kCancel), 1u);

    // Matching, then the game frame: the racers join, the pistol 8 s later.
    ASSERT_TRUE(status(kMatching, State::WAIT));
    const double start = nowMs() + 10000;
    // Waits for the last racer of the team, then checks the others too. The frame still says
    // preparing, so the racers line up without starting.
    ASSERT_TRUE(sendFrame(cf::game(start, kPreparing, {team(user, "0", "0")}, {}, 4),
                          [&] { return display->track().hasRaceHorseById("r3"); }));
    for (const char* id : {"r1", "r2", "r3"}) EXPECT_TRUE(display->track().hasRaceHorseById(id)) << id;
    // Kept to the end of the race, where its place and reward are compared with what the overlay
    // was given.
    const auto me = Rivozadiravi2->getUser(user);
    ASSERT_TRUE(me && me->derbyColor);
    EXPECT_EQ(*me->derbyColor, "blue");
    EXPECT_TRUE(Rivozadiravi2->getUser("r1")->derbyColor.has_value());
    advance(600);
    EXPECT_DOUBLE_EQ(display->listButton()->x(), DerbyEventDisplay::kListButtonInX);
    // Running while matching shows leaves the matching layer.
    ASSERT_TRUE(sendStatus(cf::status(kRunning)));
    EXPECT_EQ(state(), State::WAIT);
    // The start lies 10 s ahead and the pistol is due 8 s after the frame. With the 600 ms already
    // gone this reaches about 7.6 s, still waiting; the next second passes 8 s and brings the
    // countdown.
    advance(7000);
    EXPECT_EQ(state(), State::WAIT);
    advance(1000);
    EXPECT_EQ(state(), State::COUNTDOWN);
    advance(DerbyEventDisplay::kSlideMs + 100);
    ASSERT_TRUE(layer<DerbyCountdownLayer>());
    // The countdown leaves by itself and no layer follows it, so the race runs with no state set.
    advance(DerbyCountdownLayer::kHideMs + 600);
    EXPECT_TRUE(noState());

    // The race: the rival reaches the finish first, which ends it for everyone.
    ASSERT_TRUE(sendFrame(cf::game(start, kRunning, {team(user, "40", "60")}, {}, 4),
                          [&] { return Rivozadiravi2->getUser("r1")->progress == 60; }));
    advance(3000);
    // The test's own player stops at 80 and never reaches the finish, which is why the overlay's
    // score below is 80 and not 100.
    ASSERT_TRUE(sendFrame(cf::game(start, kRunning, {team(user, "80", "100")}, {}, 4),
                          [&] { return Rivozadiravi2->getUser("r1")->progress == 100; }));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return display->isFinaleShow(); }, 20000));
    EXPECT_TRUE(display->list().isFinal());
    // With an own racer the flag comes first and the list waits its turn; a finale without one
    // shows the list at once.
    EXPECT_FALSE(display->list().isShowing());
    EXPECT_TRUE(display->flag().getView()->isVisible());
    advance(DerbyEventDisplay::kListAfterFlagMs);
    EXPECT_TRUE(display->list().isShowing());
    EXPECT_TRUE(overlays->params.empty());
    // Slid in, the list lies centred across the track, its top above the track's centre.
    advance(RaceStandings::kSlideMs + 100);
    const auto& list = display->list();
    // Both points are converted to the same outer coordinates, since the list and the track each
    // have their own origin.
    const auto listTop = list.getView()->localToContent({list.width() / 2, 0});
    const auto trackMiddle = display->track().getView()->localToContent({0, 0});
    EXPECT_NEAR(listTop.x, trackMiddle.x, 0.5);
    EXPECT_NEAR(listTop.y, trackMiddle.y + DerbyEventDisplay::kListTop, 0.5);
    // The three advances since the finale add up to exactly kOverlayMs: the wait for the list, its
    // slide with 100 ms more, and the rest here. The overlay must be asked for by then, and once
    // only.
    advance(DerbyEventDisplay::kOverlayMs - DerbyEventDisplay::kListAfterFlagMs - RaceStandings::kSlideMs - 100);
    ASSERT_EQ(overlays->params.size(), 1u);
    const json& asked = overlays->params[0];
    EXPECT_EQ(asked["place"], me->place);
    EXPECT_EQ(asked["score"], 80);
    EXPECT_EQ(asked["reward"], me->reward);
    ASSERT_TRUE(asked["additionalRewards"].is_array());
    EXPECT_EQ(asked["additionalRewards"].size(), 4u);

    // Destroying it leaves nothing at the service and closes the socket.
    display->destroy();
    for (auto id : {Rivozadiravi2->EventType.USER_ADDED, Rivozadiravi2->EventType.GAME_RESET,
                    Rivozadiravi2->EventType.STATUS_PENDING}) {
        EXPECT_EQ(Rivozadiravi2->events().countObservers(id), 0u);
    }
    EXPECT_FALSE(Rivozadiravi2->hasSocket());
    // The server notices the closing a little later than the client, so this is pumped and not
    // checked at once.
    ASSERT_TRUE(pumpUntil([&] { return openSockets().empty(); }));
}

TEST_F(DerbyDisplayTest, AReconnectToAPendingRewardOpensTheOverlayOnceAndHidesTheLayer) {
    open();
    // The same pending reward arrives twice, as after a reconnect, and must not open a second
    // overlay.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(sendStatus(cf::status(kPending, cf::Reward{"2", "500", "80"}, "1000", 2)));
    advance(600);
    EXPECT_TRUE(noState());
    ASSERT_EQ(overlays->params.size(), 1u);
    // There was no race in this test, so the values come from the status frame: the texts 2, 500
    // and 80 become place 2, reward 500 and score 80.
    EXPECT_EQ(overlays->params[0]["place"], 2);
    EXPECT_EQ(overlays->params[0]["score"], 80);
    EXPECT_EQ(overlays->params[0]["reward"], 500);
}

TEST_F(DerbyDisplayTest, TheEventTableKeepsItsGuards) {
    open();
    // Hands the bytes straight to the service without the socket, so the effect can be checked on
    // the next line with no pumping.
    const auto frame = [&](const std::string& bytes) { Rivozadiravi2->handleFrame(bytes); };
    frame(cf::status(kPaid));
    advance(600);
    auto* paid = layer<DerbyPaidLayer>();
    ASSERT_TRUE(paid);
    // A second PAID keeps the layer but resets the track again.
    display->track().reset();
    frame(cf::status(kPaid));
    // The same pointer means that the layer was kept and not built again, so a cancel already used
    // would stay used.
    EXPECT_EQ(layer<DerbyPaidLayer>(), paid);

    // A countdown, a second one that does not restart the pistol, then RUNNING makes it fly out at once.
    Rivozadiravi2->events().emit(Rivozadiravi2->EventType.GAME_START_COUNTDOWN, 2000.0);
    advance(600);
    auto* pistol = layer<DerbyCountdownLayer>();
    ASSERT_TRUE(pistol);
    Rivozadiravi2->events().emit(Rivozadiravi2->EventType.GAME_START_COUNTDOWN, 1000.0);
    EXPECT_EQ(layer<DerbyCountdownLayer>(), pistol);
    // Running cuts the countdown short, whereas the same status leaves the matching layer in
    // place, as the race test shows.
    frame(cf::status(kRunning));
    advance(DerbyRaceState::kFlyOutMs + 100);
    EXPECT_TRUE(noState());
    EXPECT_FALSE(display->raceState().layer());

    // Within 6000 ms of GAME_FINISHED a QUALIFYING is ignored; the finish runs at 6000 ms.
    Rivozadiravi2->events().emit(Rivozadiravi2->EventType.GAME_FINISHED);
    frame(cf::status(kUnknown));
    EXPECT_TRUE(noState());
    // One millisecond short of the limit and then the last one, so the test pins the exact moment
    // of the finish.
    advance(DerbyEventDisplay::kShowFinishMs - 1);
    EXPECT_FALSE(display->isFinaleShow());
    advance(1);
    EXPECT_TRUE(display->isFinaleShow());
    EXPECT_FALSE(display->isInFinishState());
    EXPECT_TRUE(display->list().isShowing());  // no own racer: at once
    EXPECT_FALSE(display->flag().getView()->isVisible());
    advance(DerbyEventDisplay::kOverlayMs);
    EXPECT_TRUE(overlays->params.empty());  // no game user, no overlay
    // The status that was ignored after the finish is accepted now: it brings the bet layer and
    // ends the finale.
    frame(cf::status(kUnknown));
    EXPECT_EQ(state(), State::BET);
    EXPECT_FALSE(display->isFinaleShow());
}

TEST_F(DerbyDisplayTest, AGreyBetLayerStaysForARepeatedQualifyingButIsRebuiltAfterAReconnect) {
    open();
    ASSERT_TRUE(status(kUnknown, State::BET));
    advance(600);
    auto* bet = layer<DerbyBetLayer>();
    ASSERT_TRUE(bet);
    ASSERT_TRUE(tap(bet->noBetButton().view));
    ASSERT_TRUE(waitForSent(kFreeBet));
    // The state stays BET, so the wait is for the service to read the frame and not for a change.
    ASSERT_TRUE(sendStatus(cf::status(kUnknown)));
    advance(600);
    EXPECT_EQ(layer<DerbyBetLayer>(), bet);
    EXPECT_TRUE(bet->hasActed());

    // A new connection: the free entry may be lost, so the layer is new.
    Rivozadiravi2->connect();
    // Counts the commands of both connections: the second one shows that the display has asked for
    // the status again.
    ASSERT_TRUE(pumpUntil([&] { return countSent(kInfo) == 2; }));
    ASSERT_TRUE(sendStatus(cf::status(kUnknown)));
    advance(DerbyRaceState::kFlyOutMs + 100);
    auto* fresh = layer<DerbyBetLayer>();
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->hasActed());
    EXPECT_FALSE(grey(fresh->noBetButton()));
}

TEST_F(DerbyDisplayTest, WithoutAConnectionABetIsNotSentAndTheButtonsStayArmed) {
    open();
    // Enough chips for the bet, so only the missing socket can hold it back.
    dataManager->setWallet(5000);
    ASSERT_TRUE(status(kUnknown, State::BET));
    advance(600);
    Rivozadiravi2->quit();  // the display's socket is gone
    auto* bet = layer<DerbyBetLayer>();
    ASSERT_TRUE(bet);
    // Both entries are tried on the same layer: had the first tap used the layer up, the second
    // would not find it untouched.
    for (const auto& button : {bet->betButton().view, bet->noBetButton().view}) {
        ASSERT_TRUE(tap(button));
        EXPECT_FALSE(bet->hasActed());
        EXPECT_FALSE(grey(bet->betButton()));
    }
}

TEST_F(DerbyDisplayTest, TheCloseTabMinimisesAndOutOfViewParksIt) {
    open();
    display->inView(true);
    advance(600);
    EXPECT_DOUBLE_EQ(display->closeTab()->x(), display->tabX());
    EXPECT_DOUBLE_EQ(display->background()->x(), -56);
    EXPECT_DOUBLE_EQ(display->shadow()->alpha(), 0);  // not the slot's scene
    ASSERT_TRUE(tap(display->closeTab()));
    EXPECT_EQ(closes, 1);
    display->inView(false);
    // Checked before the clock moves: the info bar vanishes at once, while the tab and the
    // background need the following 600 ms.
    EXPECT_DOUBLE_EQ(display->infoBar()->alpha(), 0);
    advance(600);
    EXPECT_DOUBLE_EQ(display->closeTab()->x(), display->tabX() + DerbyEventDisplay::kTabParkShift);
    EXPECT_DOUBLE_EQ(display->closeTab()->alpha(), 0);
    // Further left than the -56 it has in view, so the background has moved away as well.
    EXPECT_LT(display->background()->x(), -56);
}

TEST_F(DerbyDisplayTest, TheDerbyIsTheRegistrysDisplay) {
    competition::DisplayRegistry registry;
    registerDerbyEventDisplay(registry);
    ASSERT_TRUE(registry.eventDisplay("DERBY"));
    EXPECT_FALSE(registry.eventDisplay("PAC-MAN"));
}
