/*
 * Checks tiered jackpots from the parsed server list to the activation layer and the strip under a
 * running game. Most tests hand showSelection() a game and a last bet, then read the rows back
 * through layer(). Tapping a row's button closes the layer and sends a play request with that
 * tier's minimum bet, which reloads the game if one is running. A layer has to be hidden before
 * the next case, and after launch() scene changes must be unblocked before one can open.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/view/jackpot-v2/components/jackpotDisplay.h"
#include "src/view/jackpot-v2/info.h"
#include "src/view/jackpot-v2/jackpotManager.h"
#include "src/view/webview/JackpotBadge.h"
#include "src/view/webview/webView.h"
#include "tests/src/jackpotwheel/JackpotWheelTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;
using State = JackpotDisplay::State;

// Three tiers: mega (bet 1000, level 30), super (bet 500, level 10) and
// turbo (bet 100, no level: locked for everyone).
json threeTiers() {
    // Tests pick tiers by index, [1] being super with its minimum of 500, so a new order here
    // changes the cases below.
    return json::array({{{"amount", 90000}, {"minBetAmount", 1000}, {"minUserLevel", 30}},
                        {{"amount", 40000}, {"minBetAmount", 500}, {"minUserLevel", 10}},
                        {{"amount", 9000}, {"minBetAmount", 100}}});
}

// Registers the activation layer on top of the base set-up, so that showSelection() has a layer to
// open and layer() a type to cast to.
class JackpotTiersTest : public JackpotWheelTest {
protected:
    void SetUp() override {
        JackpotWheelTest::SetUp();
        registerJackpotActivationLayer(uiManager->overlays());
    }
    static std::shared_ptr<JackpotActivationLayer> layer() {
        return std::dynamic_pointer_cast<JackpotActivationLayer>(uiManager->getCurrentOverlay());
    }
    // The slug is "slot-a" whatever the tiers are, so a new list for dataManager replaces the
    // game's tiers under the same name.
    static json slotWith(const json& jackpots) { return game("slot-a", json::object(), {{"jackpots", jackpots}}); }
};

TEST_F(JackpotTiersTest, ParseJackpotsKeepsOrderAndFillsDefaults) {
    // An entry that is no object still takes its place in the result, so a tier's index matches
    // the server's list. The text "12" is read as the number 12.
    const json parsed = JackpotManager::parseJackpots(
        json::array({{{"amount", "12"}, {"minBetAmount", 5}, {"minUserLevel", 3}}, json::object(), "bad"}));
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed[0], json({{"amount", 12}, {"minBetAmount", 5}, {"minUserLevel", 3}}));
    EXPECT_EQ(parsed[1], json({{"amount", 0}, {"minBetAmount", 0}, {"minUserLevel", 999}})) << "no level: locked";
    EXPECT_EQ(parsed[2], parsed[1]);
    // Something that is no list gives an empty array and not null, so callers can go through the
    // result without a check.
    EXPECT_EQ(JackpotManager::parseJackpots("none"), json::array());
}

TEST_F(JackpotTiersTest, RowStatesFollowTheLastBetThenTheLevel) {
    struct Case {
        double lastBet, level;
        std::vector<State> states;
        std::vector<bool> disabled;
    };
    // A bet that reaches the tier's minimum makes the row Selected, whatever the level. Below
    // that, a sufficient level makes it Open and a lower one Locked. Bet 500 at level 42 leaves
    // mega (1000, level 30) Open, and super (500) and turbo (100) Selected. The disabled art
    // follows the level alone, so turbo, whose level defaults to 999, is Selected and disabled at
    // once.
    const std::vector<Case> cases = {
        {0, 42, {State::Open, State::Open, State::Locked}, {false, false, true}},
        {500, 42, {State::Open, State::Selected, State::Selected}, {false, false, true}},
        {1000, 5, {State::Selected, State::Selected, State::Selected}, {true, true, true}},
        {99, 10, {State::Locked, State::Open, State::Locked}, {true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bet " << c.lastBet << " level " << c.level);
        // The level must be set before showSelection(), which builds the rows during the call.
        dataManager->setUserField("level", c.level);
        jackpotManager->showSelection(slotWith(threeTiers()), c.lastBet);
        auto shown = layer();
        ASSERT_TRUE(shown) << "opened at once, not queued";
        ASSERT_EQ(shown->rows().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& row = *shown->rows()[i];
            EXPECT_EQ(row.state(), c.states[i]) << i;
            const bool disabled = row.options().labelUrl.ends_with("_disabled");
            EXPECT_EQ(disabled, c.disabled[i]) << i;
            // Label and background must agree, or a row would show half of each look.
            EXPECT_EQ(row.options().bgUrl.ends_with("_disabled"), disabled);
        }
        // find() gives the position of the name, which must equal the length of the folder prefix,
        // 20; a missing name gives npos and fails.
        EXPECT_EQ(shown->rows()[0]->options().labelUrl.find("label_mega"), std::string("jackpot-v2/activate/").size());
        // With the old layer still up, the next case's layer would be queued instead of opening at
        // once.
        uiManager->hideOverlay();
        settle();
    }
}

TEST_F(JackpotTiersTest, TextsBelowAtAndAboveTheFirstMinimum) {
    struct Case {
        double lastBet;
        std::size_t tiers;
        JackpotActivationLayer::Texts texts;
    };
    // A single tier with minimum 500, needed for the singular subtitle.
    const json one = json::array({threeTiers()[1]});
    // Title and subtitle change when the bet reaches the first tier's minimum: with 1000 first,
    // 200 gives the "_1" texts and 1000 the "_2" texts. The back header changes just above it, at
    // 1001. The back description appears in the cases where no tier is reached: 50 is below
    // turbo's 100, and 499 below the lone 500. Without tiers all four texts are empty.
    const std::vector<Case> cases = {
        {50, 3, {"jackpot.activate_header_1", "jackpot.activate_subtitle_1", "jackpot.activate_back_btn_1",
                 "jackpot.activate_back_btn_2"}},
        {200, 3, {"jackpot.activate_header_1", "jackpot.activate_subtitle_1", "jackpot.activate_back_btn_1", ""}},
        {1000, 3, {"jackpot.activate_header_2", "jackpot.activate_subtitle_2_plural", "jackpot.activate_back_btn_1", ""}},
        {1001, 3, {"jackpot.activate_header_2", "jackpot.activate_subtitle_2_plural", "upsalewheel.backtogame", ""}},
        {500, 1, {"jackpot.activate_header_2", "jackpot.activate_subtitle_2_sing", "jackpot.activate_back_btn_1", ""}},
        {499, 1, {"jackpot.activate_header_1", "jackpot.activate_subtitle_1", "jackpot.activate_back_btn_1",
                  "jackpot.activate_back_btn_2"}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bet " << c.lastBet << " tiers " << c.tiers);
        const json tiers = c.tiers == 3 ? threeTiers() : c.tiers == 1 ? one : json::array();
        // textsFor() works on parsed tiers and needs no open layer, so nothing has to be shown or
        // hidden in this test.
        const auto texts = JackpotActivationLayer::textsFor(JackpotManager::parseJackpots(tiers), c.lastBet);
        EXPECT_EQ(texts.title, c.texts.title);
        EXPECT_EQ(texts.subtitle, c.texts.subtitle);
        EXPECT_EQ(texts.backHeader, c.texts.backHeader);
        EXPECT_EQ(texts.backDescription, c.texts.backDescription);
    }
}

TEST_F(JackpotTiersTest, OddCountsBuildNoRowsAndNoTiersCloses) {
    for (std::size_t n : {2u, 4u}) {
        json tiers = json::array();
        // The index wraps, so the fourth tier is mega again.
        for (std::size_t i = 0; i < n; ++i) tiers.push_back(threeTiers()[i % 3]);
        jackpotManager->showSelection(slotWith(tiers), 0);
        ASSERT_TRUE(layer());
        EXPECT_TRUE(layer()->rows().empty()) << n;
        EXPECT_TRUE(find("jackpot-v2.info.back")) << "titles and back button only";
        uiManager->hideOverlay();
        settle();
    }
    // An empty list does not count as no list: the layer may open, but has to be gone within 50
    // ms.
    jackpotManager->showSelection(slotWith(json::array()), 0);
    settle(50);
    EXPECT_FALSE(layer()) << "an empty list closes itself";

    // May be null. Neither of the next two calls may change what is up; since a layer opens during
    // the call, no waiting is needed before comparing.
    const auto opened = uiManager->getCurrentOverlay();
    jackpotManager->showSelection(game("slot-b"), 0);
    jackpotManager->showSelection();  // no game started yet
    EXPECT_EQ(uiManager->getCurrentOverlay(), opened);
}

TEST_F(JackpotTiersTest, AmountsCountUpThenDriftAndOpenRowsPulse) {
    jackpotManager->showSelection(slotWith(json::array({threeTiers()[1]})), 0);
    auto shown = layer();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->rows().size(), 1u);
    const auto& row = shown->rows()[0];
    // Read before any time passes, so the count still stands at its start. At 2300 ms, after both
    // waits, it must have reached 40000.
    EXPECT_EQ(row->amountText()->text(), "0");
    ASSERT_TRUE(row->highlight());
    settle(1000);
    EXPECT_GT(row->highlight()->alpha(), 0.5) << "the single open tier pulses at once";
    EXPECT_GT(shown->hand()->alpha(), 0) << "the hand points at it";
    settle(1300);
    EXPECT_EQ(row->amountText()->text(), kit::Utils::formatNumber(40000));
    // The drift: within 5 to 10 s more plus a 2 s count, by at most 0.3 of the minimum bet.
    for (int i = 0; i < 130; ++i) settle(100);
    // The loop has covered 13 s, more than the longest wait of 10 s plus the 2 s count. For this
    // tier the drift is at most 0.3 * 500 = 150.
    const std::string drifted = row->amountText()->text();
    EXPECT_NE(drifted, kit::Utils::formatNumber(40000));
    EXPECT_EQ(JackpotManager::parseJackpots(json::array({threeTiers()[1]}))[0]["amount"], 40000);
    // The local pointer keeps the layer and its rows alive after hiding, so a timer left running
    // would still find a row to change. The 15 s that follow are longer than a full drift takes.
    uiManager->hideOverlay();
    for (int i = 0; i < 50; ++i) settle(300);  // a closed row drifts no more and nothing fails
}

TEST_F(JackpotTiersTest, AnOpenRowClosesPassesItsMinimumAndReloadsOnlyTheRunningSlot) {
    dataManager->setGames(json::array({game("slot-a", json::object(), {{"jackpots", threeTiers()}})}));
    // A null game makes showSelection() fall back to this slug, which must therefore be among the
    // games set above.
    gameManager->setLastStartedSlug("slot-a");
    server().setReply("play", playReply(json::object()));
    jackpotManager->showSelection(json(), 0);
    ASSERT_TRUE(layer());
    EXPECT_EQ(layer()->rows().size(), 3u) << "the last started game";
    auto selected = find("jackpot-v2.row.turbo");
    ASSERT_TRUE(selected);
    // The row itself is no control: a finger there meets the layer's plate and nothing happens.
    engine::input::tap(*find("jackpot-v2.row.super"));
    ASSERT_TRUE(layer());
    // Counted before the tap, so that the wait below ends on a new request and not on an earlier
    // one.
    const auto plays = bodies("play").size();
    tap("jackpot-v2.row.button");  // mega's button comes first
    EXPECT_FALSE(layer()) << "closed before the request";
    // Waits for the request and also for its answer to be taken in; a reload could follow from the
    // answer alone.
    ASSERT_TRUE(runUntil([&] { return bodies("play").size() > plays && !engine::runtime().ioPending(); }));
    EXPECT_EQ(bodies("play").back()["defaultBet"], 1000);
    settle(100);
    EXPECT_EQ(liveWebViews(), 0u) << "in the lobby nothing is reloaded";

    launch("slot-a");
    ASSERT_TRUE(slot());
    uiManager->unblockSceneChanges();  // the scene change blocks overlays for a while
    constexpr const char* kNewUrl = "https://127.0.0.1/games/demo.html?s=2";
    // Set after launch(), so the page can reach this address through the tap alone.
    server().setReply("play", playReply({{"url", kNewUrl}}));
    // A last bet of 600 already meets super and turbo, which leaves mega to choose, hence 1000 in
    // the request.
    jackpotManager->showSelection(json(), 600);
    ASSERT_TRUE(layer());
    tap("jackpot-v2.row.button");
    // slot() is tested for null first because the wait may look while no game page is up.
    ASSERT_TRUE(runUntil([] { return slot() && slot()->link() == kNewUrl; })) << "the running game reloads";
    EXPECT_EQ(bodies("play").back()["defaultBet"], 1000);
    uiManager->hideWebView();
}

// The running game's tiers stand in a strip under its page while the server
// offers the tier display; a finger on the strip opens the layer for that game.
TEST_F(JackpotTiersTest, TheRunningSlotsTierStripIsTheLayersDoor) {
    struct Case {
        const char* name;
        bool display;
        json jackpots;
        bool strip;
    };
    const json tiers = threeTiers();
    // The strip needs the display flag and one or three tiers, the same counts for which the layer
    // builds rows.
    const std::vector<Case> cases = {
        {"three tiers", true, tiers, true},
        {"one tier", true, json::array({tiers[1]}), true},
        {"display off", false, tiers, false},
        {"two tiers: nothing to choose", true, json::array({tiers[0], tiers[1]}), false},
        {"no jackpots", true, json::array(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before launch(), so the page opens with this case's flag.
        configure(true, {{"featureEnabled", {{"jackpot_wheel", true}, {"jackpotDisplay-v2", c.display}}}});
        dataManager->setGames(json::array({slotWith(c.jackpots)}));
        // The game session carries the game's list too.
        server().setReply("play", playReply({{"jackpots", c.jackpots}}));
        nextSecond();
        launch("slot-a");
        ASSERT_TRUE(slot());
        const auto strip = find(JackpotBadge::kName);
        EXPECT_EQ(strip != nullptr, c.strip);
        if (strip) {
            // The page's rectangle; the strip must begin at its lower edge and stay within its
            // width. Half a unit is allowed for rounding.
            const auto [x, y, w, h] = slot()->getWebViewTransform();
            const auto box = strip->contentBounds();
            EXPECT_GE(box.yMin, y + h - 0.5) << "under the page, not over it";
            EXPECT_GE(box.xMin, x - 0.5);
            EXPECT_LE(box.xMax, x + w + 0.5);
            const auto* group = dynamic_cast<const engine::Group*>(strip.get());
            ASSERT_TRUE(group);
            EXPECT_EQ(group->numChildren(), c.jackpots.size()) << "one box per tier";
            uiManager->unblockSceneChanges();  // the scene change blocks overlays for a while
            tap(JackpotBadge::kName);
            ASSERT_TRUE(layer());
            EXPECT_EQ(layer()->rows().size(), c.jackpots.size());
            uiManager->hideOverlay();
            settle(600);
        }
        // Stands outside the condition because the game was launched in each case, with or without
        // a strip.
        uiManager->hideWebView();
        settle(600);
    }
}

// Amounts and bets come from the server: one out of range is the default.
TEST_F(JackpotTiersTest, ATierValueOutOfRangeIsTheDefault) {
    // Values out of range are not cut to the nearest limit. 1e300 and -5 both become 0, and a
    // level of 1e12 becomes 999, the same as a missing one.
    const json parsed = JackpotManager::parseJackpots(
        json::array({{{"amount", 1e300}, {"minBetAmount", -5}, {"minUserLevel", 1e12}}}));
    EXPECT_EQ(parsed[0], json({{"amount", 0}, {"minBetAmount", 0}, {"minUserLevel", 999}}));
}

TEST_F(JackpotTiersTest, ListenersAreReplacedByTagAndRemoved) {
    int a = 0, b = 0;
    jackpotManager->addUpdateListener("x", [&] { ++a; });
    // Takes the place of the first listener under "x", which is why a stays 0.
    jackpotManager->addUpdateListener("x", [&] { ++b; });
    jackpotManager->notifyUpdateListener();
    jackpotManager->removeUpdateListener("x");
    // Removing a tag that was not added must do nothing. The second notification then finds no
    // listener, so b stays 1.
    jackpotManager->removeUpdateListener("never");
    jackpotManager->notifyUpdateListener();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    jackpotManager->setMinBetAmount(5);
    jackpotManager->reset();
    EXPECT_EQ(jackpotManager->getMinBetAmount(), 0);
}

}  // namespace
