/*
 * Exercises the max bet selection in two layers. The first fixture registers a capturing overlay
 * under the selection's name, so a test can read the parameters handed to the screen and call its
 * callbacks directly. The second builds on that setup, registers the real screen instead and taps
 * its panels. Both work on the global managers, so the setup resets what a test may have left and
 * then loads the configuration, the games list and the bet values before it enters the lobby. From
 * there a choice is followed through to the play request and the slot it opens, or to its being
 * dropped.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/init/initAppLogin.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/webViewManager.h"
#include "src/view/betsize/components/jackpotDisplay.h"
#include "src/view/betsize/giftOverlay.h"
#include "src/view/betsize/maxBetManiaManager.h"
#include "src/view/betsize/overlay.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "tests/src/lobby/GameLaunchTest.h"

namespace {

using nlohmann::json;

// Keeps the parameters of the selection screen's last showing.
class SelectionCapture : public Overlay {
public:
    void init(const OverlayParams& params) override { last = params; }
    // Leaves the captured parameters in place, so a test can still call their callbacks after the
    // overlay has gone.
    void destroy() override {}
    // Static because the overlays are made by the registered factory and a test holds no instance.
    // An empty optional means the screen has not been shown since the last reset.
    inline static std::optional<OverlayParams> last;
};

class BetSizeSelectionTest : public GameLaunchTest {
protected:
    void SetUp() override {
        GameLaunchTest::SetUp();
        // The capture outlives a single test, so a showing from an earlier one would otherwise
        // satisfy or break the checks here.
        SelectionCapture::last.reset();
        uiManager->overlays().add(MBMClass::kSelectionOverlay, [] { return std::make_shared<SelectionCapture>(); });
        dataManager->setConfig({{"config", {{"revision", 1}, {"languages", {"de", "en"}},
                                            {"featureEnabled", {{"maxBetManiaV2", true}}},
                                            {"maxbetmania", {{"minLevel", 5}, {"continueButton", true}}}}}});
        // Well above the configured minimum of 5, so the level does not hold the screen back
        // unless a test lowers it.
        dataManager->setUserField("level", 42);
        // After the configuration, which starts a new games list.
        dataManager->setGames(json::array({game("slot-a", json::object(), {{"jackpots", json::array({{{"minBetAmount", 400}}})}})}));
        // The reset comes first because it clears the bet size to 0; run after the setters it
        // would wipe the 50 given here.
        maxBetMania->reset();
        maxBetMania->setBetSize(50);
        maxBetMania->setMaxCount(20);
        maxBetMania->setGameMaxBet(1000);
        enterLobby();
    }
    void TearDown() override {
        SelectionCapture::last.reset();
        GameLaunchTest::TearDown();
    }
    // Plays the part of the screen's panels: true stands for the challenge, false for the jackpot
    // bet. A failed ASSERT returns only from this helper, so the calling test goes on after it.
    static void choose(bool challenge, double bet) {
        ASSERT_TRUE(SelectionCapture::last);
        const auto* onChoose = SelectionCapture::last->get<std::function<void(bool, double)>>("onChooseMaxBetFunc");
        ASSERT_TRUE(onChoose);
        (*onChoose)(challenge, bet);
    }
};

// Covers two separate refusals. Nothing clears the capture between them, so the first must leave
// it empty for the second check to mean anything.
TEST_F(BetSizeSelectionTest, NothingOpensWhileOffOrBeforeAGameWasStarted) {
    maxBetMania->showSelection();
    EXPECT_FALSE(SelectionCapture::last) << "no game started in this run";
    nextSecond();
    launch("slot-a");
    ASSERT_TRUE(slot());
    uiManager->unblockSceneChanges();
    // The steps up to here match those of the next test, where the screen does open. Level 4
    // against the minimum of 5 is therefore the one difference that can keep it shut.
    dataManager->setUserField("level", 4);
    maxBetMania->showSelection();
    EXPECT_FALSE(SelectionCapture::last) << "below the minimum level";
}

TEST_F(BetSizeSelectionTest, AChoiceRestartsTheRunningSlotAtTheChosenBet) {
    nextSecond();
    launch("slot-a");
    ASSERT_TRUE(slot());
    uiManager->unblockSceneChanges();
    maxBetMania->showSelection();
    ASSERT_TRUE(SelectionCapture::last);
    const auto& data = SelectionCapture::last->data();
    // These values come from the fixture's setup: the game's max bet, the challenge's bet size and
    // its number of spins.
    EXPECT_EQ(data["gameMaxBet"], 1000);
    EXPECT_EQ(data["maxBetMania"], 50);
    EXPECT_EQ(data["maxBetManiaSpins"], 20);
    EXPECT_EQ(data["showContinueButton"], true);
    // The running session's jackpots replace those of the list.
    EXPECT_EQ(data["jackpots"], gameManager->getLastPlayedGame()["jackpots"]);
    // Two empty lists would also be equal, so this makes sure the comparison above had something
    // to compare.
    EXPECT_FALSE(data["jackpots"].empty());
    EXPECT_TRUE(SelectionCapture::last->get<std::function<void()>>("onCancelFunc"));

    // Has to be in place before the choice, since the choice is what sends the play request. The
    // bet=800 in the address marks the new session, so the wait below cannot be met by the first
    // one.
    server().setReply("play", {{"status", 200},
                               {"gameSession", {{"id", "session-2"}, {"url", server().url("/games/demo.html?bet=800")}}}});
    choose(false, 800);
    // False because the jackpot side was chosen. The last bet amount stays at the challenge's 50
    // all the same, while the request below carries the chosen 800 as defaultBet.
    EXPECT_FALSE(maxBetMania->getUserChoosedNewMin());
    EXPECT_EQ(dataManager->lastBetAmount(), 50.0) << "the challenge's bet, whichever panel";
    // The slot is tested for null first, because there may be none while the old one gives way to
    // the new.
    ASSERT_TRUE(runUntil([] { return slot() && slot()->link().find("bet=800") != std::string::npos; }));
    EXPECT_EQ(bodies("play").back()["defaultBet"], 800);
    EXPECT_EQ(slot()->gameSlug(), "slot-a");

    // Back in the lobby the address comes and is not used.
    uiManager->unblockSceneChanges();
    uiManager->hideWebView();
    settle(1000);
    ASSERT_TRUE(uiManager->isInLobby());
    // Taken before the choice, so the wait below ends on a new request and not on one of the
    // earlier ones.
    const auto plays = bodies("play").size();
    // The callback is still the one captured at the showing above; the screen is not opened again.
    choose(true, 400);
    EXPECT_TRUE(maxBetMania->getUserChoosedNewMin());
    ASSERT_TRUE(runUntil([&] { return bodies("play").size() > plays; }));
    // The request has only been seen to arrive. Without this pause the checks for no web view
    // could pass before the answer had a chance to open one.
    settle(1000);
    EXPECT_TRUE(uiManager->isInLobby());
    EXPECT_EQ(liveWebViews(), 0u);
}

// The tick stores the device time, and the screen rests while no more than 86400 seconds have
// passed since then. With a tick at T it is still off at T + 86400 and on again at T + 86401.
TEST_F(BetSizeSelectionTest, TheSelectionScreenRestsFor24HoursFromTheTick) {
    EXPECT_TRUE(maxBetMania->isLayerEnabled()) << "nothing stored";
    engine::runtime().setDeviceTime(1'700'000'000);
    // The argument is the state of the tick, not of the screen: true stores the current time and
    // makes isLayerEnabled answer false, while false stores 0.
    maxBetMania->setEnableLayer(true);
    EXPECT_EQ(dataManager->getLocalConfigValue(MBMClass::kTimerSetting), 1'700'000'000);
    engine::runtime().setDeviceTime(1'700'000'000 + 86400);
    EXPECT_FALSE(maxBetMania->isLayerEnabled()) << "the last second included";
    engine::runtime().setDeviceTime(1'700'000'000 + 86401);
    EXPECT_TRUE(maxBetMania->isLayerEnabled());
    // Turning the clock back brings the rest back too, so the answer at 86401 was worked out from
    // the stored time and did not erase it.
    engine::runtime().setDeviceTime(1'700'000'000 + 10);
    EXPECT_FALSE(maxBetMania->isLayerEnabled());
    maxBetMania->setEnableLayer(false);
    EXPECT_EQ(dataManager->getLocalConfigValue(MBMClass::kTimerSetting), 0);
    EXPECT_TRUE(maxBetMania->isLayerEnabled()) << "a stored 0";
}

// Listeners are held by key. The second one under "a" replaces the first, so one notification
// after the reset gives 10, not 11 and not 0.
TEST_F(BetSizeSelectionTest, ListenersAreKeptOverAReset) {
    int calls = 0;
    maxBetMania->addUpdateListener("a", [&] { ++calls; });
    maxBetMania->addUpdateListener("a", [&] { calls += 10; });  // replaces
    maxBetMania->reset();
    maxBetMania->notifyUpdateListener();
    EXPECT_EQ(calls, 10);
    maxBetMania->removeUpdateListener("a");
    maxBetMania->notifyUpdateListener();
    EXPECT_EQ(calls, 10);
    // Shows that the reset above did clear the bet values, although it spared the listeners.
    EXPECT_EQ(maxBetMania->getBetSize(), 0);
}

}  // namespace

namespace {

using Screen = BetSizeSelectionOverlay;

// The selection screen itself in place of the capture.
class BetSizeScreenTest : public BetSizeSelectionTest {
protected:
    void SetUp() override {
        BetSizeSelectionTest::SetUp();
        // Must follow the base setup, which registers the capture; the later registration is the
        // one that has to hold.
        registerBetSizeOverlays(uiManager->overlays());
    }
    static std::shared_ptr<Screen> screen() {
        // Null when no overlay is open and also when the open one is of another type, so tests use
        // it as the check for whether the screen is up.
        return std::dynamic_pointer_cast<Screen>(uiManager->getCurrentOverlay());
    }
    // Opens the screen with callbacks that count what they are called with.
    std::shared_ptr<Screen> open(json data) {
        OverlayParams params(data);
        params.with("onChooseMaxBetFunc", std::function<void(bool, double)>([this](bool challenge, double bet) {
                  choices.push_back({challenge, bet});
              }))
            .with("onCancelFunc", std::function<void()>([this] { ++cancels; }));
        uiManager->showOverlay(Screen::kModule, std::move(params));
        // Null is handed back when the screen did not open, which is why callers assert the result
        // before using it.
        auto shown = screen();
        if (shown) settle(1000);  // the panels have come in
        return shown;
    }
    // The screen holds a hard block on offers under its own key while it is open, and has to
    // release it however it closes.
    static bool blocked() { return offerManager->hardBlocks.count(Screen::kOfferBlock) > 0; }
    static bool tapOn(const std::shared_ptr<engine::DisplayObject>& object) { return engine::input::tap(*object); }
    // The running session's jackpots are those the screen sees.
    void startSlot(const json& jackpots = json::array({{{"slug", "mini"}, {"amount", 25000}, {"minBetAmount", 400}}})) {
        // The reply must be set before the launch that asks for it. The default jackpot's minimum
        // of 400 lies under the fixture's game max bet of 1000, so the jackpot panel appears.
        server().setReply("play", {{"status", 200},
                                   {"gameSession", {{"id", "session-1"},
                                                    {"url", server().url("/games/demo.html")},
                                                    {"jackpots", jackpots}}}});
        nextSecond();
        launch("slot-a");
        ASSERT_TRUE(slot());
        uiManager->unblockSceneChanges();
    }

    // Both records add up over several openings within a test, so a test that opens the screen
    // again clears them first.
    std::vector<std::pair<bool, double>> choices;
    int cancels = 0;
};

TEST_F(BetSizeScreenTest, TheJackpotPanelNeedsAListAndAHighEnoughGameBet) {
    // The fields bet and lines are compared only in rows where panel is true.
    struct Case {
        const char* name;
        json jackpots;
        double gameMaxBet;
        bool panel;
        double bet;
        std::size_t lines;
    };
    // The panel needs a smallest jackpot bet and a game bet that reaches it: 400 against 400 shows
    // it, 399 does not. In the last row the 7 is dropped, the record with "cheap" still gets a
    // line but offers no bet, and 300 is the smallest, which makes two lines.
    const Case cases[] = {
        {"no list", nullptr, 1000, false, 0, 0},
        {"an empty list", json::array(), 1000, false, 0, 0},
        {"the game bet below the smallest jackpot bet", json::array({{{"minBetAmount", 400}}}), 399, false, 0, 0},
        {"exactly the smallest jackpot bet", json::array({{{"minBetAmount", 400}}}), 400, true, 400, 1},
        {"no entry names a bet", json::array({{{"amount", 5}}}), 1000, false, 0, 0},
        {"the smallest of two", json::array({{{"minBetAmount", 800}, {"amount", 9}}, {{"minBetAmount", 400}}}), 1000,
         true, 400, 2},
        {"an entry that is no record", json::array({7, {{"minBetAmount", "cheap"}}, {{"minBetAmount", 300}}}), 1000,
         true, 300, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json data = {{"maxBetMania", 50}, {"maxBetManiaSpins", 20}, {"gameMaxBet", c.gameMaxBet}};
        // A null row leaves the key out altogether, which is a different input from the empty list
        // in the row after it.
        if (!c.jackpots.is_null()) data["jackpots"] = c.jackpots;
        auto shown = open(data);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(blocked());
        EXPECT_TRUE(shown->challengePanel());
        // Fatal on a mismatch, because the branch below uses the panel and would otherwise go
        // through a null pointer.
        ASSERT_EQ(shown->jackpotPanel() != nullptr, c.panel);
        EXPECT_FALSE(shown->continueButton()) << "only when asked for";
        if (c.panel) {
            EXPECT_EQ(shown->jackpotBet(), c.bet);
            ASSERT_TRUE(shown->jackpotDisplay());
            EXPECT_EQ(shown->jackpotDisplay()->lines().size(), c.lines);
            EXPECT_TRUE(shows(shown->jackpotPanel(), kit::Utils::toUpper(kit::S_("maxbetmania.minbet")) + " " +
                                                          kit::Utils::formatNumber(c.bet)));
        } else {
            EXPECT_EQ(shown->challengePanel()->x(), 0) << "centred alone";
        }
        uiManager->hideOverlay();
        EXPECT_FALSE(blocked()) << "lifted when the screen goes";
    }
}

TEST_F(BetSizeScreenTest, OnlyTheFirstTapCounts) {
    auto shown = open({{"maxBetMania", 50}, {"maxBetManiaSpins", 20}, {"gameMaxBet", 1000},
                       {"jackpots", json::array({{{"minBetAmount", 400}}})}, {"showContinueButton", true}});
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->continueButton());
    EXPECT_TRUE(shows(shown->challengePanel(), kit::S_("maxbetmania.descmaxbetmania", {{"amount", "20"}})));
    // Close image and jackpot panel are fetched while the screen is up, so there is something left
    // to tap once the first choice has closed it.
    const auto close = shown->closeImage();
    const auto jackpot = shown->jackpotPanel();
    ASSERT_TRUE(tapOn(shown->challengePanel()));
    EXPECT_FALSE(screen());
    tapOn(close);
    tapOn(jackpot);
    // Calls the handlers directly, so the screen's own guard is tested and not just the fact that
    // a closed screen takes no taps.
    shown->chooseJackpot();
    shown->cancel();
    ASSERT_EQ(choices.size(), 1u);
    // The pair is the challenge flag with the bet from maxBetMania; the jackpot and cancel
    // attempts afterwards added nothing.
    EXPECT_EQ(choices[0], std::make_pair(true, 50.0));
    EXPECT_EQ(cancels, 0);

    // The jackpot panel offers its bet; the close image and continue cancel.
    for (const char* what : {"jackpot", "close", "continue"}) {
        SCOPED_TRACE(what);
        choices.clear();
        cancels = 0;
        shown = open({{"maxBetMania", 50}, {"gameMaxBet", 1000}, {"jackpots", json::array({{{"minBetAmount", 400}}})},
                      {"showContinueButton", true}});
        ASSERT_TRUE(shown);
        // The cast makes DisplayObject the common type of the three branches, which the
        // conditional needs to yield one pointer type.
        const auto target = std::string(what) == "jackpot" ? std::static_pointer_cast<engine::DisplayObject>(shown->jackpotPanel())
                            : std::string(what) == "close" ? shown->closeImage()
                                                           : shown->continueButton();
        ASSERT_TRUE(tapOn(target));
        tapOn(target);  // the second tap finds the screen gone
        shown->chooseChallenge();
        EXPECT_FALSE(screen());
        if (std::string(what) == "jackpot") {
            ASSERT_EQ(choices.size(), 1u);
            EXPECT_EQ(choices[0], std::make_pair(false, 400.0));
            EXPECT_EQ(cancels, 0);
        } else {
            EXPECT_TRUE(choices.empty());
            EXPECT_EQ(cancels, 1);
        }
    }
}

TEST_F(BetSizeScreenTest, TheCheckBoxTicksTheScreenOffFor24Hours) {
    engine::runtime().setDeviceTime(1'700'000'000);
    auto shown = open({{"maxBetMania", 50}});
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->tick()->isVisible()) << "nothing stored";
    // Read again after opening, because the device time may have moved on while the panels
    // settled; the stored value is compared with this reading.
    const auto tickedAt = engine::runtime().deviceTime();
    ASSERT_TRUE(tapOn(shown->checkBox()));
    EXPECT_TRUE(shown->tick()->isVisible());
    EXPECT_EQ(dataManager->getLocalConfigValue(MBMClass::kTimerSetting), tickedAt);
    EXPECT_FALSE(maxBetMania->isLayerEnabled());
    EXPECT_TRUE(screen()) << "the check box is no choice";
    EXPECT_TRUE(choices.empty());
    uiManager->hideOverlay();

    // Set before the screen is built again, so the new screen has to take its tick from the stored
    // time. This is the last second that still counts.
    engine::runtime().setDeviceTime(tickedAt + 86400);
    shown = open({{"maxBetMania", 50}});
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->tick()->isVisible()) << "still within the 24 hours";
    // The box works as a toggle: a tap on a ticked one clears the stored time back to 0.
    tapOn(shown->checkBox());
    EXPECT_FALSE(shown->tick()->isVisible());
    EXPECT_EQ(dataManager->getLocalConfigValue(MBMClass::kTimerSetting), 0);
    uiManager->hideOverlay();
}

TEST_F(BetSizeScreenTest, AChoiceOnTheScreenRestartsTheSlotAtItsBet) {
    startSlot();
    maxBetMania->showSelection();
    auto shown = screen();
    ASSERT_TRUE(shown);
    // Opened through the manager and not through open(), so the wait for the panels has to be made
    // here.
    settle(1000);
    ASSERT_TRUE(shown->jackpotPanel()) << "the game's list and max bet allow it";
    EXPECT_EQ(shown->jackpotBet(), 400);
    server().setReply("play", {{"status", 200},
                               {"gameSession", {{"id", "session-2"}, {"url", server().url("/games/demo.html?bet=400")}}}});
    const auto plays = bodies("play").size();
    const auto challenge = shown->challengePanel();
    ASSERT_TRUE(tapOn(shown->jackpotPanel()));
    tapOn(challenge);  // the second tap
    EXPECT_FALSE(screen());
    ASSERT_TRUE(runUntil([] { return slot() && slot()->link().find("bet=400") != std::string::npos; }));
    // Exactly one more request, so the second tap on the challenge panel started no launch of its
    // own.
    ASSERT_EQ(bodies("play").size(), plays + 1);
    EXPECT_EQ(bodies("play").back()["defaultBet"], 400);
    // The restart asks for 400, yet the last bet amount is the challenge's 50, just as when the
    // callback is called directly.
    EXPECT_EQ(dataManager->lastBetAmount(), 50.0);
    EXPECT_FALSE(offerManager->hardBlocks.count(Screen::kOfferBlock));
}

TEST_F(BetSizeScreenTest, ALogoutWhileTheScreenIsOpenEndsItWithoutAChoice) {
    startSlot();
    maxBetMania->showSelection();
    auto shown = screen();
    ASSERT_TRUE(shown);
    settle(1000);
    EXPECT_TRUE(blocked());
    const auto plays = bodies("play").size();
    const auto challenge = shown->challengePanel();
    initAppLogin->logout(false);
    EXPECT_FALSE(screen());
    EXPECT_FALSE(blocked());
    // The logout also resets the manager, as the cleared bet size shows.
    EXPECT_EQ(maxBetMania->getBetSize(), 0);
    // A late tap on what was shown reaches nothing.
    shown->chooseChallenge();
    // Gives a request time to reach the server, so an unchanged count really means that none was
    // sent.
    settle(1000);
    EXPECT_EQ(bodies("play").size(), plays);
}

}  // namespace
