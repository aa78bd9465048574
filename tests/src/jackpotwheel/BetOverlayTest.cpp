/*
 * Drives the bet overlays of the jackpot wheel from the tap on a game's icon to the request that
 * starts the game, and checks their parts on their own. The server's first play reply carries the
 * session with the suggested sizes and jackpots; the overlay turns these into buttons and
 * counters, and the chosen size goes out in a second play request. Counting the recorded requests
 * is therefore how most tests tell a started game from a closed overlay. Joker jackpots add a buy
 * step with a request of its own before the sizes appear. Time moves only when a test advances the
 * runtime, so taps during an animation can be placed exactly.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/localizationManager.h"
#include "src/view/jackpotwheel/bet-overlay-joker.h"
#include "src/view/jackpotwheel/bet-overlay.h"
#include "src/view/jackpotwheel/components/chooseBetLayer.h"
#include "src/view/jackpotwheel/components/jackpotBetDisplay.h"
#include "src/view/jackpotwheel/components/jackpotBetDisplayCounter.h"
#include "src/view/jackpotwheel/components/jackpotBetLayerButton.h"
#include "src/view/jackpotwheel/confirm.h"
#include "tests/src/jackpotwheel/JackpotWheelTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/Globals.h"

namespace {

using nlohmann::json;

// The default amount of 10000 is the starting point that the counter test reckons from. A single
// jackpot is wrapped in json::array by its callers, because compilers differ on whether braces
// around one json value make a list or a copy.
json jackpot(double minBet, double minLevel = 0, const char* type = "mega", double amount = 10000) {
    return {{"type", type}, {"amount", amount}, {"minBetAmount", minBet}, {"minUserLevel", minLevel}};
}

// Names game 6, which is slot-a in the test data, unless the fields bring their own gameId: update
// overwrites keys that are already there.
json session(const json& fields) {
    json s = {{"gameId", 6}};
    s.update(fields);
    return s;
}

// Keeps the layers and displays that a test builds without an overlay, so that they can be
// destroyed even when an assertion ends the test early.
class BetOverlayTest : public JackpotWheelTest {
protected:
    void SetUp() override {
        JackpotWheelTest::SetUp();
        // Needs the manager that the base set-up prepares. The real bet overlays are registered
        // here, so the tests open what the app opens.
        registerJackpotBetOverlays(uiManager->overlays());
        // Only the fact that the bail-out opens matters here, so a capturing overlay takes its
        // name.
        uiManager->overlays().add(JokerBetOverlay::kBailout,
                                  [] { return std::make_shared<CapturingOverlay>(JokerBetOverlay::kBailout); });
    }
    void TearDown() override {
        // Views go before the base fixture takes down what they were built on.
        for (auto& layer : layers_) layer->destroy();
        for (auto& display : displays_) display->destroy();
        JackpotWheelTest::TearDown();
    }

    // A tap on the first slot's icon up to the open bet overlay.
    template <class T = BetOverlay>
    std::shared_ptr<T> openFor(const std::string& slug, const json& sessionFields) {
        // The reply has to be in place before the game is started, since the start sends the play
        // request that it answers.
        server().setReply("play", playReply(sessionFields));
        nextSecond();
        gameManager->startGame(slug, icon(slug));
        // Waits for the base type, so one condition serves both the ordinary and the joker
        // overlay; the cast to T comes at the end.
        const bool open = runUntil([] { return std::dynamic_pointer_cast<BetOverlay>(uiManager->getCurrentOverlay()) != nullptr; });
        settle(400);
        if (!open) {
            // ADD_FAILURE notes the failure and goes on. An ASSERT could not stand here, because
            // it returns without a value and this method has one to return.
            ADD_FAILURE() << "plays " << bodies("play").size() << " overlay " << overlayName() << " queued "
                          << uiManager->queuedOverlayNames().size();
        }
        // Null when nothing opened or when the open overlay is not a T, so callers check the
        // pointer before they use it.
        return open ? std::dynamic_pointer_cast<T>(uiManager->getCurrentOverlay()) : nullptr;
    }
    std::shared_ptr<ChooseBetLayer> layerFor(const json& s, ChooseBetLayer::Kind kind = ChooseBetLayer::Kind::Ordinary) {
        // Joker entries are counted for every kind but the ordinary one, so the record and the
        // layer always agree on the kind. The layer stays in layers_ until TearDown.
        layers_.push_back(ChooseBetLayer::init(BetLayerRecord::count(s, kind != ChooseBetLayer::Kind::Ordinary, {}), kind));
        return layers_.back();
    }
    std::shared_ptr<JackpotBetDisplay> displayFor(const json& s, bool countJoker = false) {
        displays_.push_back(JackpotBetDisplay::init(BetLayerRecord::count(s, countJoker, {})));
        return displays_.back();
    }
    // An empty text stands for no open overlay, which lets tests compare names without looking
    // into an optional.
    static std::string overlayName() { return uiManager->getCurrentOverlayName().value_or(""); }

    std::vector<std::shared_ptr<ChooseBetLayer>> layers_;
    std::vector<std::shared_ptr<JackpotBetDisplay>> displays_;
};

// The list mixes a number written as text, which counts, with one that is no number, which is
// dropped: 5000, "100000", 20000 and "x" become 100000, 20000, 5000.
TEST_F(BetOverlayTest, SizesComeLargestFirstAndTheSecondChoiceStartsTheGameWithIt) {
    auto overlay = openFor("slot-a", {{"suggestedBetSizes", {5000, "100000", 20000, "x"}}, {"jackpots", json::array({jackpot(10000)})}});
    ASSERT_TRUE(overlay);
    ASSERT_EQ(bodies("play").size(), 1u);
    // The first request only asks for the session; a bet in it would mean that the game started
    // without a choice.
    EXPECT_FALSE(bodies("play")[0].contains("defaultBet"));
    std::vector<double> values;
    std::vector<std::string> signs;
    for (const auto& b : overlay->layer()->buttons()) {
        values.push_back(b->value());
        signs.push_back(b->sign());
    }
    EXPECT_EQ(values, (std::vector<double>{100000, 20000, 5000}));
    // Two sizes reach the jackpot's minimum of 10000, yet only the largest carries the sign.
    EXPECT_EQ(signs, (std::vector<std::string>{kit::S_("jackpotbetlayer.jackpot_button_sign"), "", ""}));
    EXPECT_TRUE(find("jackpotbet.button.sign"));

    // Button names count from 1 in the order shown, so this is the second largest size, 20000.
    tap("jackpotbet.button.2");
    tap("jackpotbet.button.1");  // during the roll-out: changes nothing
    // A tap on the background normally closes without a game. After a choice it must neither
    // cancel the choice nor start a second closing.
    overlay->getDarkener()->deliverTap(engine::TapEvent{});
    // Stops 20 ms short of the 560 ms that the roll-out takes, so the overlay must still be there;
    // the next step reaches the end exactly.
    engine::runtime().advance(540);
    EXPECT_EQ(overlayName(), JackpotWheelManager::kBetOverlay) << "still rolling out";
    engine::runtime().advance(20);
    EXPECT_NE(overlayName(), JackpotWheelManager::kBetOverlay);
    ASSERT_TRUE(runUntil([this] { return bodies("play").size() == 2; }));
    // The chosen size goes out twice, as the default and as the minimum bet.
    EXPECT_EQ(bodies("play")[1]["defaultBet"], 20000);
    EXPECT_EQ(bodies("play")[1]["minBet"], 20000);
    // The scene follows only after the login step is queued and its delay has passed, so both
    // waits come before the look at the slot.
    ASSERT_TRUE(runUntil([] { return loginSession->pendingSteps() > 0; }));
    settle(GameLaunch::kSceneDelayMs);
    ASSERT_TRUE(slot());
    EXPECT_EQ(slot()->gameSlug(), "slot-a");
    // One more second for a request set off by the two ignored taps to show up, if there were one.
    settle(1000);
    EXPECT_EQ(bodies("play").size(), 2u) << "one choice";
}

// Sizes no bet can have are left out, and the frame holds five rows: the
// first five sizes of the server's list stand in it, largest first.
TEST_F(BetOverlayTest, SizesNoBetCanHaveAreLeftOutAndTheFrameHoldsFiveRows) {
    // The four impossible sizes stand at the front on purpose: if they used up rows, only 100
    // would be left of the five.
    json sizes = json::array({-5, 1e300, "1e+300 €", std::string(40, '9')});
    // 46 good sizes from 100 to 4600. The five kept are the first of the list, 100 to 500, and not
    // the largest; sorting comes after the choice.
    for (int i = 1; i <= 46; ++i) sizes.push_back(100 * i);
    auto layer = layerFor(session({{"suggestedBetSizes", sizes}}));
    ASSERT_TRUE(layer);
    std::vector<double> values;
    for (const auto& b : layer->buttons()) values.push_back(b->value());
    EXPECT_EQ(values, (std::vector<double>{500, 400, 300, 200, 100}));
    for (const auto& b : layer->buttons()) {
        // The button's y is its middle, so half its height is added to get the lower edge.
        EXPECT_LE(b->getView()->y() + b->getButtonGrp()->height() / 2, layer->bottom())
            << b->value() << " stands below the frame";
    }
}

TEST_F(BetOverlayTest, TheBackgroundTheClosePictureAndTheBackKeyStartNoGame) {
    // A way to leave the overlay and the time until it is gone: 560 ms when it rolls out, none for
    // the back key.
    struct Road {
        const char* name;
        std::function<void(BetOverlay&)> close;
        std::int64_t closedAfterMs;
    };
    const std::vector<Road> roads = {
        {"background", [](BetOverlay& o) { o.getDarkener()->deliverTap(engine::TapEvent{}); }, 560},
        {"close picture", [](BetOverlay& o) { o.closeImage()->deliverTap(engine::TapEvent{}); }, 560},
        {"back key", [](BetOverlay&) { uiManager->onDevicePressBackButton(); }, 0},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        // The three ways share one server, so each counts from the requests already made.
        const auto plays = bodies("play").size();
        auto overlay = openFor("slot-a", {{"suggestedBetSizes", {100, 200}}});
        ASSERT_TRUE(overlay);
        road.close(*overlay);
        settle(road.closedAfterMs);
        EXPECT_NE(overlayName(), JackpotWheelManager::kBetOverlay);
        // Waits well past the closing, so that a game started late would still be caught by the
        // count below.
        settle(2000);
        EXPECT_EQ(bodies("play").size(), plays + 1) << "only the session of the choice";
        EXPECT_FALSE(slot());
        EXPECT_EQ(find("jackpotbet.layer"), nullptr);
    }
}

// A size can win the jackpot when it reaches the minimum bet, and the top button is locked when
// the player's level is too low for it. The table gives the face of each button from the largest
// size down, and the sign and lock of the first.
TEST_F(BetOverlayTest, FacesLocksAndTheArrowFollowTheJackpotsMinimumBetAndLevel) {
    const std::string jackpotSign = kit::S_("jackpotbetlayer.jackpot_button_sign");
    const std::string maxSign = kit::S_("jackpotbetlayer.maxbet_button_sign");
    struct Case {
        const char* name;
        json jackpots;
        std::vector<std::string> faces;
        std::string sign;
        bool firstLocked;
    };
    // The sizes below sort to 300, 250, 100. With a minimum of 200 the first two get the jackpot
    // face, with 500 none does and the top shows the max bet sign. The joker entry has a minimum
    // of 0: were it counted, 100 would get the jackpot face as well.
    const std::vector<Case> cases = {
        {"no jackpots", json::array(), {"normal_button", "normal_button", "normal_button"}, maxSign, false},
        {"jackpot", json::array({jackpot(200)}), {"jackpot_button", "jackpot_button", "normal_button"}, jackpotSign, false},
        {"all below the minimum bet", json::array({jackpot(500)}), {"normal_button", "normal_button", "normal_button"}, maxSign, false},
        {"level too low", json::array({jackpot(200, 50)}), {"jackpot_button_locked", "normal_button", "normal_button"}, jackpotSign, true},
        {"joker entries skipped", {jackpot(0, 0, "joker"), jackpot(200)}, {"jackpot_button", "jackpot_button", "normal_button"},
         jackpotSign, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto layer = layerFor(session({{"suggestedBetSizes", {100, 300, 250}}, {"jackpots", c.jackpots}}));
        ASSERT_EQ(layer->buttons().size(), 3u);
        std::vector<std::string> faces;
        // Cuts off the folder so that the table can name the faces alone. It relies on each face
        // starting with that folder.
        for (const auto& b : layer->buttons()) faces.push_back(b->face().substr(std::string("jackpotbet/").size()));
        EXPECT_EQ(faces, c.faces);
        EXPECT_EQ(layer->buttons()[0]->sign(), c.sign);
        EXPECT_EQ(layer->buttons()[0]->isLocked(), c.firstLocked);
        // A lock belongs to the top button only; the second size stays open even when the level is
        // too low.
        EXPECT_FALSE(layer->buttons()[1]->isLocked());
    }
}

// The jackpot asks for a bet of 200 and level 50, so 300 is locked for this player and 100, below
// the minimum bet, is an ordinary choice.
TEST_F(BetOverlayTest, ALockedTopButtonCannotBeChosenButASmallerSizeCan) {
    auto overlay = openFor("slot-a", {{"suggestedBetSizes", {300, 100}}, {"jackpots", json::array({jackpot(200, 50)})}});
    ASSERT_TRUE(overlay);
    tap("jackpotbet.button.1");
    // Longer than the 560 ms of a roll-out: had the tap been taken, the overlay would be gone by
    // now.
    settle(700);
    EXPECT_EQ(overlayName(), JackpotWheelManager::kBetOverlay);
    tap("jackpotbet.button.2");
    ASSERT_TRUE(runUntil([this] { return bodies("play").size() == 2; }));
    EXPECT_EQ(bodies("play")[1]["defaultBet"], 100);
}

TEST_F(BetOverlayTest, TheHeaderAndTheThumbnailFollowTheSessionAndTheGame) {
    // Marks the game as having a picture for each language, which is what puts the locale into the
    // thumbnail's address further down.
    dataManager->updateGameBySlug("slot-a", [](json& g) { g["mobile"]["multilingual"] = 1; });
    auto three = layerFor(session({{"suggestedBetSizes", {100}}, {"jackpots", {jackpot(1), jackpot(2), jackpot(3)}}}));
    EXPECT_TRUE(find(three->getView(), "jackpotbet/3xjackpot_header_" + kit::_locale()));
    EXPECT_EQ(three->thumbnailUrl(), "games-live/slot-a/thumbnail_" + kit::_locale() + ".png");
    EXPECT_TRUE(find(three->getView(), "jackpotbet.thumbnail")) << "the placeholder until it loads";

    // Game 8 is not marked that way, so its address has no locale, and one jackpot gives the
    // header without the 3x.
    auto one = layerFor(json{{"gameId", 8}, {"suggestedBetSizes", {100}}, {"jackpots", json::array({jackpot(1)})}});
    EXPECT_TRUE(find(one->getView(), "jackpotbet/jackpot_header_" + kit::_locale()));
    EXPECT_EQ(one->thumbnailUrl(), "games-live/slot-big/thumbnail.png");

    // A slug from the server never leads the download out of the games' folder.
    dataManager->updateGameBySlug("slot-big", [](json& g) { g["slug"] = "../../private"; });
    // The layer is built as usual and its picture has failed at once, before time moves: the path
    // is turned down before a download begins.
    auto unsafe = layerFor(json{{"gameId", 8}, {"suggestedBetSizes", {100}}});
    ASSERT_TRUE(unsafe->thumbnail());
    EXPECT_TRUE(unsafe->thumbnail()->hasFailed());
    EXPECT_TRUE(logged("remote image refused"));
    EXPECT_TRUE(find(unsafe->getView(), "jackpotbet.thumbnail")) << "the placeholder stays";

    // No known game has this id, so there is no slug to build an address from. The address stays
    // empty, and not even the placeholder is made.
    auto none = layerFor(json{{"gameId", 999}, {"suggestedBetSizes", {100}}});
    EXPECT_FALSE(find(none->getView(), "jackpotbet/jackpot_header_" + kit::_locale()));
    EXPECT_EQ(none->thumbnailUrl(), "");
    EXPECT_FALSE(find(none->getView(), "jackpotbet.thumbnail"));
}

// Exactly three jackpots give the layout with three counters; any other number above zero in the
// table shows a single counter, for the first jackpot of the list.
TEST_F(BetOverlayTest, TheDisplaysLayoutFollowsTheNumberOfJackpots) {
    using VS = JackpotBetDisplay::ViewStyle;
    // The text's placeholder is called minBet but is filled with the level here: 50 is the minimum
    // level of the jackpot in the case below.
    const std::string levelLine = kit::S_("jackpotbetlayer.min_level_desc", {{"minBet", "50"}});
    struct Case {
        const char* name;
        json jackpots;
        bool countJoker;
        VS style;
        std::size_t counters;
        std::string desc;
    };
    // With minimum bets of 400 and 100, the line names 400, from the first entry and not the
    // smallest. Of three jackpots it names 3000, unless that one asks for a level the player
    // lacks; then the level line takes its place. A joker has no minimum to name, so its line is
    // empty.
    const std::vector<Case> cases = {
        {"none", json::array(), false, VS::NoJackpot, 0, ""},
        {"one", json::array({jackpot(400)}), false, VS::SingleJackpot, 1,
         kit::S_("jackpotbetlayer.min_singlejackpot_desc", {{"minBet", "400"}})},
        {"two show the first", {jackpot(400), jackpot(100)}, false, VS::SingleJackpot, 1,
         kit::S_("jackpotbetlayer.min_singlejackpot_desc", {{"minBet", "400"}})},
        {"three by minimum bet", {jackpot(3000), jackpot(2000), jackpot(1000)}, false, VS::TriJackpot, 3, kit::S_("jackpotbetlayer.min_multijackpot_desc", {{"minBet", kit::Utils::formatNumber(3000)}})},
        {"three, level too low", {jackpot(3000, 50), jackpot(2000), jackpot(1000)}, false, VS::TriJackpot, 3, levelLine},
        {"four", {jackpot(1), jackpot(2), jackpot(3), jackpot(4)}, false, VS::SingleJackpot, 1,
         kit::S_("jackpotbetlayer.min_singlejackpot_desc", {{"minBet", "1"}})},
        {"joker", json::array({jackpot(0, 0, "joker")}), true, VS::SingleJackpot, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto display = displayFor(session({{"jackpots", c.jackpots}}), c.countJoker);
        EXPECT_EQ(display->viewStyle(), c.style);
        // Stops here on a wrong count, since the checks after it read the position of counters
        // that might not exist.
        ASSERT_EQ(display->counters().size(), c.counters);
        EXPECT_EQ(display->shownDescription(), c.desc);
        if (c.style == VS::TriJackpot) {
            EXPECT_TRUE(find(display->getView(), "jackpotbet.counter.super"));
            // The order on the screen is part of the layout: super stands to the left of mega.
            EXPECT_LT(find(display->getView(), "jackpotbet.counter.super")->x(),
                      find(display->getView(), "jackpotbet.counter.mega")->x());
        }
        if (c.style == VS::SingleJackpot) {
            EXPECT_TRUE(find(display->getView(), "jackpotbet.counter.jackpot"));
        }
    }
}

TEST_F(BetOverlayTest, AnOrdinaryCounterTicksFirstWithinItsWindowAndAJokerCounterNever) {
    for (std::uint64_t seed : {3u, 11u}) {
        SCOPED_TRACE(seed);
        // A second generator with the same seed foretells what the counter will draw. The two
        // draws must be made in the counter's order, first the wait and then the fraction, or both
        // expected values are wrong.
        engine::Random probe(seed);
        const auto wait = probe.integer(JackpotBetDisplayCounter::kMinWaitMs, JackpotBetDisplayCounter::kMaxWaitMs);
        const double r = probe.fraction();
        // Seeded right before the counter is made, so that no other draw slips in between and
        // shifts the sequence.
        engine::runtime().random().seed(seed);
        auto counter = JackpotBetDisplayCounter::init(JackpotBetDisplayCounter::createDataVo(jackpot(1000), "super"));
        // One millisecond short of the drawn wait, the amount must be untouched; the next
        // millisecond brings the tick.
        engine::runtime().advance(wait - 1);
        EXPECT_EQ(counter->amount(), 10000);
        engine::runtime().advance(1);
        // A tick adds up to a fifth of the minimum bet: for 1000 and a fraction of 0.5 that is
        // 100, giving 10100. The fraction stays below 1, so a step never reaches 200.
        EXPECT_DOUBLE_EQ(counter->amount(), 10000 + 1000 * 0.2 * r);
        EXPECT_LT(counter->amount() - 10000, 200);
        // The amount jumps at the tick, while the shown number counts up to it over this time, so
        // the text is compared only afterwards.
        engine::runtime().advance(JackpotBetDisplayCounter::kCountMs);
        EXPECT_EQ(counter->shownBetAmount(), kit::Utils::formatNumber(counter->amount()));
        counter->destroy();
    }
    auto joker = JackpotBetDisplayCounter::init(JackpotBetDisplayCounter::createDataVo(jackpot(1000, 0, "joker"), "jackpot"));
    // The same jackpot as a joker keeps its 10000 through 20 seconds.
    engine::runtime().advance(20000);
    EXPECT_EQ(joker->amount(), 10000);
    joker->destroy();
}

// --- The joker jackpot ------------------------------------------------------------------

json jokerJackpot(bool activated, int cost = 3) {
    // The cost of 3 is what the tests weigh the player's jokers against: 2 are too few, 3 are just
    // enough. Whether the chance is already bought stands in activated and decides the step the
    // overlay opens on.
    return {{"type", "joker"}, {"amount", 5000}, {"minBetAmount", 0},
            {"joker", {{"activated", activated}, {"config", {{"spins", 5}, {"cost", cost}}}}}};
}

// Runs the same overlays with the joker feature switched on, for a game whose only jackpot is a
// joker.
class JokerOverlayTest : public BetOverlayTest {
protected:
    void SetUp() override {
        BetOverlayTest::SetUp();
        configure(true, {{"featuresConfig", {{"joker", {{"joker-jackpots", true}}}}}});
    }
    std::shared_ptr<JokerBetOverlay> openJoker(bool activated, const json& sizes = {100, 0, 300}) {
        // The 0 in the default sizes is a real choice here. Sorting puts it last, so it becomes
        // button 3.
        return openFor<JokerBetOverlay>("slot-joker", {{"gameId", 10}, {"suggestedBetSizes", sizes},
                                                        {"jackpots", json::array({jokerJackpot(activated)})}});
    }
};

TEST_F(JokerOverlayTest, TooFewJokersOpenTheBailOutAndNoGame) {
    // One joker short of the cost.
    dataManager->setUser({{"level", 42}, {"jackpotJoker", 2}});
    auto overlay = openJoker(false);
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->isBuyStep());
    EXPECT_TRUE(shows(find("jackpotbet.joker.buy"),
                      kit::S_("jackpotbetlayer.joker_cost", {{"spins", 5}, {"jokerAmount", 3}})));
    tap("jackpotbet.joker.buy");
    settle(100);
    EXPECT_EQ(overlayName(), JokerBetOverlay::kBailout);
    // Time for a purchase or a game start that should not come, so the two empty results below
    // mean something.
    settle(2000);
    EXPECT_TRUE(bodies("playJokerJackpot").empty());
    EXPECT_EQ(bodies("play").size(), 1u);
}

TEST_F(JokerOverlayTest, ABoughtChanceLeadsToTheSelectStepAndARefusalStays) {
    dataManager->setUser({{"level", 42}, {"jackpotJoker", 3}});  // exactly the cost
    auto overlay = openJoker(false);
    ASSERT_TRUE(overlay);
    // Replies are used up one for each request: the first says that nothing was bought, the second
    // grants the chance after 100 ms. The delay keeps that request open long enough for a second
    // tap.
    server().setReply("playJokerJackpot", {{"@replies", {{{"body", {{"status", 200}, {"jokerJackpot", {{"r", false}}}}}},
                                                          {{"body", {{"status", 200}, {"jokerJackpot", {{"r", true}, {"data", {{"activated", true}}}}}}},
                                                           {"delayMs", 100}}}}});
    tap("jackpotbet.joker.buy");
    // Waits for the request and for its answer: the body is there as soon as it is sent, while the
    // overlay still counts as buying.
    ASSERT_TRUE(runUntil([&] { return bodies("playJokerJackpot").size() == 1 && !overlay->isBuying(); }));
    settle(600);
    EXPECT_TRUE(overlay->isBuyStep()) << "not bought: the buy step stays";
    EXPECT_TRUE(find("jackpotbet.layer.buy"));

    tap("jackpotbet.joker.buy");
    tap("jackpotbet.joker.buy");  // while the first request is on its way
    ASSERT_TRUE(runUntil([&] { return !overlay->isBuyStep(); }));
    settle(600);
    EXPECT_EQ(bodies("playJokerJackpot").size(), 2u) << "one request at a time";
    EXPECT_FALSE(find("jackpotbet.layer.buy"));
    ASSERT_TRUE(find("jackpotbet.layer"));
    // The purchase is written back to the game's data as well, so it does not live in the overlay
    // alone.
    EXPECT_EQ(dataManager->getGameBySlug("slot-joker")["jackpots"][0]["joker"]["activated"], true);

    // On the joker's select step no button is locked and none has a sign, unlike the ordinary
    // overlay.
    for (const auto& b : overlay->layer()->buttons()) {
        EXPECT_EQ(b->sign(), "");
        EXPECT_FALSE(b->isLocked());
    }
    tap("jackpotbet.button.3");  // the size 0
    ASSERT_TRUE(runUntil([this] { return bodies("play").size() == 2; }));
    // Zero must be sent as a bet of its own. Treated as no choice, it would be missing from the
    // request.
    EXPECT_EQ(bodies("play")[1]["defaultBet"], 0);
}

TEST_F(JokerOverlayTest, AFailedBuyShowsTheServersMessageAndTakesTapsAgain) {
    dataManager->setUser({{"level", 42}, {"jackpotJoker", 3}});
    auto overlay = openJoker(false);
    ASSERT_TRUE(overlay);
    // Three answers in turn: a refusal with a text, an empty reply and a success. After each of
    // the first two the overlay must leave its buying state, or the next tap would be ignored.
    server().setReply("playJokerJackpot",
                      {{"@replies", {{{"body", {{"status", 402}, {"message", "Try again later"}}}},
                                     {{"empty", true}},
                                     {{"body", {{"status", 200}, {"jokerJackpot", {{"r", true}, {"data", {{"activated", true}}}}}}}}}}});
    // Alerts are counted from here, so ones shown earlier do not matter.
    const auto alertsBefore = engine::platform::alerts().shown().size();
    tap("jackpotbet.joker.buy");
    ASSERT_TRUE(runUntil([&] { return bodies("playJokerJackpot").size() == 1 && !overlay->isBuying(); }));
    ASSERT_EQ(engine::platform::alerts().shown().size(), alertsBefore + 1);
    EXPECT_EQ(engine::platform::alerts().shown().back().message, "Try again later");
    EXPECT_TRUE(overlay->isBuyStep());
    tap("jackpotbet.joker.buy");
    ASSERT_TRUE(runUntil([&] { return bodies("playJokerJackpot").size() == 2 && !overlay->isBuying(); }));
    tap("jackpotbet.joker.buy");
    // Only the granted purchase leaves the buy step; the three requests counted below prove that
    // every tap got through.
    ASSERT_TRUE(runUntil([&] { return !overlay->isBuyStep(); }));
    EXPECT_EQ(bodies("playJokerJackpot").size(), 3u);
}

// With the chance already bought there is nothing left to pay for, so the buy step is skipped.
TEST_F(JokerOverlayTest, AnActiveJokerJackpotOpensOnTheSelectStep) {
    auto overlay = openJoker(true);
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->isBuyStep());
    ASSERT_EQ(overlay->layer()->buttons().size(), 3u);
    std::vector<std::string> faces;
    for (const auto& b : overlay->layer()->buttons()) faces.push_back(b->face());
    // In the order 300, 100, 0: each real size has the jackpot face whatever its height, and the
    // size 0 gets the empty cell.
    EXPECT_EQ(faces, (std::vector<std::string>{"jackpotbet-joker/jackpot_button", "jackpotbet-joker/jackpot_button",
                                               "jackpotbet-joker/emptycell"}));
    ASSERT_EQ(overlay->display()->counters().size(), 1u);
    EXPECT_TRUE(overlay->display()->counters()[0]->isJoker());
    EXPECT_EQ(overlay->display()->shownDescription(), "");
}

// Declining the joker starts the game at once and leaves defaultBet out, which sets it apart from
// choosing the size 0.
TEST_F(JokerOverlayTest, PlayingWithoutTappedTwiceStartsOneGameWithoutABet) {
    auto overlay = openJoker(false);
    ASSERT_TRUE(overlay);
    tap("jackpotbet.joker.without");
    tap("jackpotbet.joker.without");
    ASSERT_TRUE(runUntil([this] { return bodies("play").size() == 2; }));
    EXPECT_FALSE(bodies("play")[1].contains("defaultBet"));
    // Long enough for a second start from the second tap to show up in the count.
    settle(3000);
    EXPECT_EQ(bodies("play").size(), 2u);
    EXPECT_TRUE(bodies("playJokerJackpot").empty());
}

TEST_F(JokerOverlayTest, WithoutTheJokersTermsTheOverlayClosesAndNoGameStarts) {
    const auto plays = bodies("play").size();
    // The jackpot is called a joker but brings no joker object, so there is no cost and no number
    // of spins to offer.
    server().setReply("play", playReply({{"gameId", 10}, {"suggestedBetSizes", {100}}, {"jackpots", {{{"type", "joker"}}}}}));
    nextSecond();
    // Started by hand and not through openFor, which would record a failure when no overlay stays
    // open.
    gameManager->startGame("slot-joker", icon("slot-joker"));
    ASSERT_TRUE(runUntil([this, plays] { return bodies("play").size() == plays + 1; }));
    settle(3000);
    EXPECT_NE(overlayName(), JackpotWheelManager::kJokerBetOverlay);
    EXPECT_EQ(bodies("play").size(), plays + 1);
    EXPECT_FALSE(slot());
}

// The callback must run for the buy button and for nothing else, and either button closes the
// overlay.
TEST_F(JokerOverlayTest, TheConfirmationAsksAndConfirmsOnlyOnItsButton) {
    int confirmed = 0;
    // Opens the overlay anew each time, with one counter for both rounds, so a late callback from
    // the first would spoil the count of the second.
    auto open = [&confirmed] {
        uiManager->showOverlay(JokerConfirmOverlay::kName, OverlayParams(json{{"spins", 5}, {"cost", 3}})
                                                               .with(JokerConfirmOverlay::kOnConfirm,
                                                                     std::function<void()>([&confirmed] { ++confirmed; })));
        settle(100);
    };
    open();
    // The question is put together in two steps: the amount of jokers becomes a phrase of its own,
    // which then fills the place in the sentence.
    const std::string jokers = kit::S_("rewards.reward_full_jackpotjoker", {{"amount", 3}});
    EXPECT_TRUE(shows(find("confirm.question"), kit::S_("jackpotbetlayer.ask_purchase", {{"spins", 5}, {"jokerAmount", jokers}})));
    tap("confirm.close");
    settle(100);
    EXPECT_EQ(confirmed, 0);
    EXPECT_NE(overlayName(), JokerConfirmOverlay::kName);
    open();
    tap("confirm.buy");
    settle(100);
    // Exactly one, which also shows that the closed first round added nothing.
    EXPECT_EQ(confirmed, 1);
    EXPECT_NE(overlayName(), JokerConfirmOverlay::kName);
}

}  // namespace
