// The board's views on the virtual clock, on a plain group: the dice roll
// and its faces, the token's steps and avatar address, the fields' labels,
// the decorations' chains and random starts, the treasure's opening, the
// reward texts, and the win and next-round layers closing once.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/boardgameManager.h"
#include "src/view/boardgame/config/BoardSetup.h"
#include "src/view/boardgame/elements/decoration.h"
#include "src/view/boardgame/elements/dices.h"
#include "src/view/boardgame/elements/field.h"
#include "src/view/boardgame/elements/token.h"
#include "src/view/boardgame/elements/treasure.h"
#include "src/view/boardgame/misc/boardRewardIcon.h"
#include "src/view/boardgame/misc/helpButton.h"
#include "src/view/boardgame/overlays/buyDiceForJoker.h"
#include "src/view/boardgame/overlays/helpLayer.h"
#include "src/view/boardgame/overlays/nextRoundLayer.h"
#include "src/view/boardgame/overlays/winDicePrizeLayer.h"
#include "src/view/boardgame/overlays/winTreasurePrizeLayer.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "tests/support/AppTest.h"
#include "utils/kit/Globals.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr const char* kTheme = "treasurehunt";

// The multiplier key is left out when null, as it is for rewards that have none.
json die(const std::string& type, const json& amount, const json& multiplier = nullptr) {
    json side = {{"type", type}, {"amount", amount}};
    if (!multiplier.is_null()) side["multiplier"] = multiplier;
    return {{"side", side}};
}

// Turns a text into one comparable line: slug "rewards.reward_full_level" with amount 1 gives
// "rewards.reward_full_level amount=1".
std::string params(const BoardText& text) {
    std::string out = text.slug;
    for (const auto& p : text.params) out += " " + p.name + "=" + p.value;
    return out;
}

class BoardViewsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        recorder = &engine::useAudioRecorder();
        fs::path res = dataDir() / "resources";
        // Each file holds nothing but its own name. The tests look at which sounds were asked for
        // and in what order, so the files need to exist but need no real audio in them.
        for (const char* name : {"pop1", "pop2", "present_hunter", "dice-shake", "treasureOpen", "treasureOpenRainUp",
                                 "TreasureWinReward", "step", "leave", "chimprage"}) {
            fs::path file = res / "assets/sounds/sfx" / (std::string(name) + ".mp3");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << name;
        }
        engine::files().setResourceDir(res);
        board = kit::_newGrp(engine::stage().sceneLayer());
        // The message arrives as a string_view, so the sink stores a copy of it. The previous sink
        // is kept to be put back later.
        previousSink_ = engine::log::setSink([this](engine::log::Level, std::string_view m) { logs.emplace_back(m); });
    }
    void TearDown() override {
        // The sink's lambda refers to this fixture, so it has to be taken out before the fixture
        // is destroyed.
        engine::log::setSink(previousSink_);
        engine::useAudioRecorder();
        AppTest::TearDown();
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    std::vector<std::string> played() const {
        std::vector<std::string> names;
        // The stem drops folder and extension: "assets/sounds/sfx/step.mp3" is listed as "step".
        for (const auto& play : recorder->plays()) names.push_back(fs::path(play.name).stem().string());
        return names;
    }
    int count(const std::string& sound) const {
        int n = 0;
        for (const auto& name : played()) n += name == sound ? 1 : 0;
        return n;
    }
    bool logged(const std::string& part) const {
        for (const auto& line : logs) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::shared_ptr<BoardField> field(int id, double x, const json& extra = json::object()) {
        json entry = {{"id", id}, {"posX", x}, {"posY", 0}, {"assetId", "default"}, {"stepSound", "step"},
                      {"leaveSound", "leave"}, {"fieldTextColor", "3d2d05"}};
        // Keys in extra replace the defaults of the same name, so a test only names what differs.
        entry.update(extra);
        auto f = BoardField::create(kTheme, entry);
        board->insert(f->getView());
        return f;
    }

    engine::AudioRecorder* recorder = nullptr;
    std::shared_ptr<engine::Group> board;
    std::vector<std::string> logs;
    engine::log::Sink previousSink_;
};

TEST_F(BoardViewsTest, TheDiceShowTheRolledFacesAndKeepThePrizeDice) {
    // A number die vanishes after the roll and a prize die stays for its layer. The pop2 sound
    // belongs to a prize on the second die: the case with chips on the first die expects none.
    struct Case {
        json dice;
        std::string face1, face2;
        bool die1Stays, die2Stays, pop2;
    };
    // The last case has the same prize type in mixed case: picture names are built in lower case,
    // and the multiplier, where there is one, is added at the end.
    const std::vector<Case> cases = {
        {json::array({die("number", 3), die("treasure-cards", 2)}), "dices/dice1-3", "dices/dice2-treasure-cards",
         false, true, true},
        {json::array({die("chips", 500), die("number", 5)}), "dices/dice1-chips", "dices/dice2-5", true, false, false},
        {json::array({die("number", 1), die("personaljackpotbooster", 3600, 2)}), "dices/dice1-1",
         "dices/dice2-personaljackpotbooster-2", false, true, true},
        {json::array({die("number", 2), die("PersonalJackpotBooster", 3600, 3)}), "dices/dice1-2",
         "dices/dice2-personaljackpotbooster-3", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face1 + " " + c.face2);
        EXPECT_EQ(BoardDices::faceImage(1, c.dice[0]), c.face1);
        EXPECT_EQ(BoardDices::faceImage(2, c.dice[1]), c.face2);
        recorder->clearRecords();
        auto dices = BoardDices::create(kTheme);
        board->insert(dices->getView());
        int finished = 0;
        dices->setFinishedCallback([&] { ++finished; });
        dices->rollDices(c.dice);
        // At 4600 ms, 100 ms after the faces are due.
        advance(BoardDices::kFacesAtMs + 100);
        ASSERT_TRUE(dices->dice1() && dices->dice2()) << "the faces are shown at 4500 ms";
        EXPECT_EQ(dices->face(1)->name(), BoardPiece::themePath(kTheme, c.face1));
        EXPECT_EQ(dices->face(2)->name(), BoardPiece::themePath(kTheme, c.face2));
        // 6999 - 4600 = 2399 ms more, which stops one millisecond before the finish.
        advance(6999 - (BoardDices::kFacesAtMs + 100));  // the vanish began at 6500
        // The fade is under way from 6500 ms, so an alpha of 0.5 is enough to tell a vanishing die
        // from one that stays.
        EXPECT_EQ(dices->dice1()->alpha() > 0.5, c.die1Stays);
        EXPECT_EQ(dices->dice2()->alpha() > 0.5, c.die2Stays);
        EXPECT_EQ(count("pop2"), c.pop2 ? 1 : 0);
        EXPECT_EQ(finished, 0) << "not before 7000 ms";
        advance(1);
        EXPECT_EQ(finished, 1);
        // Long enough to catch a second call of the finish callback.
        advance(5000);
        EXPECT_EQ(finished, 1);
        dices->destroy();
    }
}

TEST_F(BoardViewsTest, ClearedDiceCallNoOneAndAnUnsafeFaceRunsOn) {
    auto dices = BoardDices::create(kTheme);
    board->insert(dices->getView());
    int finished = 0;
    dices->setFinishedCallback([&] { ++finished; });
    dices->rollDices(json::array({die("number", 3), die("number", 4)}));
    // Stopped in the middle of the shake, before the faces at 4500 ms.
    advance(3500);
    dices->clear();
    advance(10000);
    EXPECT_EQ(finished, 0);

    // A type that cannot name a picture gets the placeholder; the roll runs on.
    dices->rollDices(json::array({die("../../etc", 1), die("number", 4)}));
    advance(BoardDices::kFacesAtMs + 100);
    ASSERT_TRUE(dices->face(1));
    EXPECT_TRUE(logged("refused image name"));
    advance(3000);
    // Exactly one: the cleared roll never finished, and the one with the refused face did, 7600 ms
    // after its start. Using the same dice also shows that clear leaves them ready for a new roll.
    EXPECT_EQ(finished, 1);
    dices->destroy();
    // A second destroy must do nothing, because owners may tear down in different orders.
    dices->destroy();
}

TEST_F(BoardViewsTest, TheTokenHopsLandsOnceAndNotAfterItIsGone) {
    auto one = field(1, 0), two = field(2, 100);
    auto token = BoardToken::create(kTheme);
    board->insert(token->getView());
    int landed = 0;
    // Without animation the token is placed and the callback runs inside the call, before the
    // clock moves.
    token->stepTo(one, false, [&] { ++landed; });
    EXPECT_EQ(landed, 1);
    recorder->clearRecords();
    token->stepTo(one, true, [&] { ++landed; });
    EXPECT_EQ(landed, 2) << "a step to its own field lands at once";
    EXPECT_TRUE(played().empty()) << "and without sounds";

    // The hop takes 1000 ms. The old field's leave sound comes at the start and the new field's
    // step sound with the landing, so after 999 ms neither the callback nor the second sound may
    // have come.
    token->stepTo(two, true, [&] { ++landed; });
    EXPECT_EQ(played(), std::vector<std::string>{"leave"});
    advance(999);
    EXPECT_EQ(landed, 2);
    advance(1);
    EXPECT_EQ(landed, 3);
    EXPECT_EQ(played(), (std::vector<std::string>{"leave", "step"}));
    EXPECT_DOUBLE_EQ(token->getView()->x(), 100);

    // The hop back is cut off halfway: 500 ms in, the token is destroyed, and the 1000 ms after
    // that cover the time when it would have landed.
    token->stepTo(one, true, [&] { ++landed; });
    advance(500);
    token->destroy();
    advance(1000);
    EXPECT_EQ(landed, 3) << "destroyed mid-hop: no landing";
}

TEST_F(BoardViewsTest, TheAvatarAddressTakesOnlyHttps) {
    // An address without a scheme is completed with https, plain http is turned down, and both a
    // refused and an empty address give an empty string.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://pics.example.net/a.png", "https://pics.example.net/a.png"},
        {"http://pics.example.net/a.png", ""},
        {"//pics.example.net/a.png", "https://pics.example.net/a.png"},
        {"", ""},
    };
    for (const auto& [avatar, address] : cases) EXPECT_EQ(BoardToken::avatarAddress(avatar), address) << avatar;
}

TEST_F(BoardViewsTest, FieldLabels) {
    // The label is the id minus one, so the first field reads 0. An empty fieldTextId switches the
    // label off, and a null record gives no field at all.
    EXPECT_EQ(BoardField::labelText({{"id", 12}}), "11");
    EXPECT_EQ(BoardField::labelText({{"id", 1}}), "0");
    EXPECT_EQ(BoardField::labelText({{"id", 12}, {"fieldTextId", ""}}), "");
    EXPECT_EQ(BoardField::create(kTheme, nullptr), nullptr);
}

TEST_F(BoardViewsTest, DecorationsSetEachOtherOffOnceAndIgnoreASecondStart) {
    std::map<std::string, std::shared_ptr<BoardDecoration>> decos;
    int starts = 0;
    // Plays the board's part: a decoration asks for others by id, and this starts them. Each
    // request is counted, also one for a decoration that is already running.
    auto play = [&](const std::string& id) {
        ++starts;
        if (decos.count(id)) decos[id]->animate();
    };
    const json a = {{"id", "a"}, {"assetId", "a"}, {"autoAnimationProbability", 0}, {"assetAnimation", {"0000", "0001"}},
                    {"tweens", json::array({{{"time", 300}, {"x", 10}}})}, {"playDecos", {"b"}},
                    {"assetProperties", {{"x", 0}}}};
    // The two decorations name each other, so without the check for a running one they would start
    // each other without end.
    json b = a;
    b["id"] = "b";
    b["playDecos"] = json::array({"a"});
    decos["a"] = BoardDecoration::create(kTheme, a, play);
    decos["b"] = BoardDecoration::create(kTheme, b, play);
    int doneA = 0, second = 0;
    // Started directly and so not counted. It asks for b, which makes one, and b asks for a, which
    // makes two; a is already running, so the chain ends there.
    decos["a"]->animate([&] { ++doneA; });
    EXPECT_TRUE(decos["a"]->isTweening());
    EXPECT_TRUE(decos["b"]->isTweening()) << "a sets off b";
    EXPECT_EQ(starts, 2) << "b asked for a, which was running";
    // A start while running is dropped together with its callback. It does not restart the frames
    // either: the frame is still the first.
    decos["a"]->animate([&] { ++second; });
    EXPECT_EQ(decos["a"]->currentFrame(), 1u);
    advance(70);
    EXPECT_EQ(decos["a"]->currentFrame(), 2u);
    advance(70);
    EXPECT_EQ(decos["a"]->currentFrame(), 1u) << "frames start again after the last";
    // Now 70 + 70 + 200 = 340 ms after the start, past the 300 ms tween. Frame 0 stands for the
    // rest picture.
    advance(200);
    EXPECT_FALSE(decos["a"]->isTweening());
    EXPECT_EQ(decos["a"]->currentFrame(), 0u);
    EXPECT_DOUBLE_EQ(decos["a"]->getAniImage()->x(), 0) << "back at rest";
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(second, 0) << "the ignored start's callback never runs";
    for (auto& [id, deco] : decos) deco->destroy();
}

TEST_F(BoardViewsTest, DecorationsStartByChanceOnASeededSourceAndFox2PlaysItsSteps) {
    // A fixed seed makes the random waits the same on each run.
    engine::runtime().random().seed(7);
    // Each start hands its playDecos entry to the board: that counts them.
    int starts = 0;
    const json sure = {{"id", "s"}, {"assetId", "s"}, {"autoAnimationProbability", 100}, {"playDecos", {"x"}},
                       {"tweens", json::array({{{"time", 100}, {"y", 5}}})}};
    auto deco = BoardDecoration::create(kTheme, sure, [&](const std::string&) { ++starts; });
    // One millisecond before the earliest possible first check. The next 2001 ms reach 5000, the
    // latest possible one, and with a probability of 100 that check must start the decoration.
    advance(2999);
    EXPECT_EQ(starts, 0) << "the first check is 3000 to 5000 ms away";
    advance(2001);
    EXPECT_EQ(starts, 1);
    advance(60000);
    // The later waits lie between 3000 and 8000 ms. In whole numbers 60000 / 8000 is 7 and 60000 /
    // 3000 is 20, so together with the first start there are 8 to 21.
    EXPECT_GE(starts, 1 + 60000 / 8000);
    EXPECT_LE(starts, 1 + 60000 / 3000);
    deco->destroy();
    advance(10000);
    const int atDestroy = starts;
    advance(10000);
    EXPECT_EQ(starts, atDestroy) << "no checks after destroy";

    // Probability 0: never by itself.
    json never = sure;
    never["autoAnimationProbability"] = 0;
    auto still = BoardDecoration::create(kTheme, never, [&](const std::string&) { ++starts; });
    advance(30000);
    EXPECT_EQ(starts, atDestroy);
    still->destroy();

    const json* fox = nullptr;
    for (const auto& record : boardsetups::find(kTheme)->getDecorations()) {
        if (record["id"] == "fox2") fox = &record;
    }
    ASSERT_TRUE(fox);
    json quiet = *fox;
    // Chance starts are switched off, so that only the explicit animate below moves the fox and
    // the times are exact.
    quiet["autoAnimationProbability"] = 0;
    auto fox2 = BoardDecoration::create(kTheme, quiet, {});
    int done = 0;
    fox2->animate([&] { ++done; });
    advance(1400);
    EXPECT_DOUBLE_EQ(fox2->getAniImage()->x(), 80);
    // 1400 + 1099 = 2499 ms, one short of the end of the last step.
    advance(1099);
    EXPECT_EQ(done, 0);
    advance(1);
    EXPECT_EQ(done, 1) << "the last step ends at 2500 ms";
    EXPECT_DOUBLE_EQ(fox2->getAniImage()->alpha(), 0) << "the rest state hides the fox";
    fox2->destroy();
}

TEST_F(BoardViewsTest, TheTreasureOpensWithItsFountainsAndRewards) {
    const json frames = json::array({"0000", "0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009",
                                     "0010"});
    // callbackAt is when the opening reports that it is done, and risen is the number of rewards
    // other than chips, each of which comes up on its own.
    struct Case {
        json rewards;
        std::int64_t callbackAt;
        std::size_t risen;
    };
    // Chips alone end at 850 + 1200 = 2050 ms. Each further reward adds 1500, so two of them make
    // 2050 + 3000 = 5050.
    const std::vector<Case> cases = {
        {json::array({{{"type", "chips"}, {"amount", 5000}}}), 850 + 1200, 0},
        {json::array({{{"type", "chips"}, {"amount", 5000}}, {{"type", "xp-booster-2x"}, {"amount", 7200}},
                      {{"type", "treasure-cards"}, {"amount", 3}}}),
         2050 + 1500 * 2, 2},
    };
    for (const auto& c : cases) {
        auto treasure = BoardTreasure::create({.id = 2, .theme = kTheme, .assetAnimation = frames});
        board->insert(treasure->getView());
        treasure->show();
        int done = 0;
        recorder->clearRecords();
        treasure->openTresure(c.rewards, [&] { ++done; });
        // The lid is open by now: each of the 11 frames has played its sound, and the last one is
        // showing.
        advance(850);
        EXPECT_EQ(count("treasureOpen"), 11);
        EXPECT_TRUE(treasure->frames().back()->isVisible());
        // Stops one millisecond early; for chips alone that is 2050 - 850 - 1 = 1199.
        advance(c.callbackAt - 850 - 1);
        EXPECT_EQ(done, 0);
        advance(1);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(treasure->risenRewards(), c.risen);
        EXPECT_EQ(treasure->chips().size(), 30u);
        // One fountain for the opening itself and one for each risen reward, so 1 and 3 in the two
        // cases.
        EXPECT_EQ(treasure->fountains(), static_cast<int>(c.risen) + 1);
        treasure->destroy();
    }
    auto treasure = BoardTreasure::create({.id = 1, .theme = kTheme, .hasSpecialItem = true});
    int done = 0;
    // Without rewards there is nothing to play, but the callback still runs at once; a board
    // waiting for it would otherwise stay blocked.
    treasure->openTresure(nullptr, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(logged("error Rewards is nil"));
    EXPECT_FALSE(treasure->bubble()->isVisible());
    // The bubble shows an amount out of a maximum. With a maximum of 0 there is nothing to
    // collect, so it is hidden again.
    treasure->updateSpecialItem(2, 5);
    EXPECT_TRUE(treasure->bubble()->isVisible());
    treasure->updateSpecialItem(2, 0);
    EXPECT_FALSE(treasure->bubble()->isVisible());
    treasure->destroy();
}

TEST_F(BoardViewsTest, RewardLabelsAndPrizeTexts) {
    // Booster times come in seconds and are shown as whole hours, rounded down: 7200 gives 2 and
    // 7199 gives 1. Boxes go by their slug, and the size at its end does not matter.
    const std::vector<std::pair<json, std::string>> labels = {
        {{{"type", "xp-booster-2x"}, {"amount", 7200}}, "rewards.reward_short_xp_booster_2x hours=2"},
        {{{"type", "xp-booster-3x"}, {"amount", 7199}}, "rewards.reward_short_xp_booster_3x hours=1"},
        {{{"type", "loyaltypoints"}, {"amount", 40}}, "rewards.reward_short_loyaltypoints amount=40"},
        {{{"type", "box"}, {"slug", "xmas-box-large"}}, "rewards.reward_xmasbox"},
        {{{"type", "free-spins"}, {"amount", 5}}, "rewards.reward_short_free-spins amount=5"},
    };
    for (const auto& [reward, text] : labels) EXPECT_EQ(params(BoardRewardIcon::labelFor(reward)), text);
    EXPECT_EQ(BoardRewardIcon::imageFor({{"type", "XP-Booster-2x"}}), "rewards/reward_xp-booster-2x");
    EXPECT_EQ(BoardRewardIcon::imageFor({{"type", "box"}, {"slug", "xmas-box-small"}}), "rewards/reward_xmasbox");
    // A reward without an amount is not shown, and neither is a null one.
    EXPECT_FALSE(BoardRewardIcon::isValidReward({{"type", "chips"}}));
    EXPECT_FALSE(BoardRewardIcon::isValidReward(nullptr));

    const std::vector<std::pair<json, std::string>> prizes = {
        {{{"type", "xp-booster-2x"}, {"amount", 7200}}, "rewards.reward_full_xp_booster_2x hours=2"},
        {{{"type", "jackpot-win-multiplier-2x"}, {"amount", 7199}},
         "rewards.reward_full_jackpot_win_multiplier_2x hours=1"},
        {{{"type", "personalJackpotBooster"}, {"amount", 3600}, {"multiplier", 2}},
         "rewards.reward_full_pjp_booster_2 hours=3600"},
        {{{"type", "PersonalJackpotBooster"}, {"amount", 3600}}, "rewards.reward_full_pjp_booster_ hours=3600"},
        {{{"type", "level"}, {"amount", 1}}, "rewards.reward_full_level amount=1"},
        {{{"type", "mystery"}, {"amount", 9}}, "rewards.reward_full_mystery amount=9"},
    };
    for (const auto& [side, text] : prizes) EXPECT_EQ(params(WinDicePrizeLayer::prizeText(side)), text);
    // Only the slug is compared here, so the way the chip amount is written is left open.
    EXPECT_EQ(WinDicePrizeLayer::prizeText({{"type", "chips"}, {"amount", 1500}}).slug, "rewards.reward_full_chips");
}

TEST_F(BoardViewsTest, LayersCloseOnceWhateverTheTouches) {
    int closed = 0;
    auto withoutDie = WinDicePrizeLayer::create(
        {.theme = kTheme, .diceWinData = die("chips", 500), .callback = [&] { ++closed; }});
    board->insert(withoutDie->getView());
    // With no die to move there is nothing to wait for. The second press must not call back again.
    withoutDie->onButtonCollectPress();
    withoutDie->onButtonCollectPress();
    EXPECT_EQ(closed, 1) << "without a die view it closes at once";

    auto dieView = kit::_newGrp(board);
    auto withDie = WinDicePrizeLayer::create(
        {.theme = kTheme, .dice = dieView, .diceWinData = die("level", 1), .callback = [&] { ++closed; }});
    board->insert(withDie->getView());
    advance(400);
    // The callback comes 500 ms after the first press. The two further presses neither start the
    // time over nor add a callback, so the count goes up by one and stays there.
    for (int i = 0; i < 3; ++i) withDie->onButtonCollectPress();
    advance(499);
    EXPECT_EQ(closed, 1);
    advance(1);
    EXPECT_EQ(closed, 2);
    advance(1000);
    EXPECT_EQ(closed, 2);

    auto next = NextRoundLayer::create({.theme = kTheme, .nextRound = 2, .callback = [&] { ++closed; }});
    board->insert(next->getView());
    EXPECT_EQ(next->treasure()->name(), BoardPiece::themePath(kTheme, "layer_nextround_treasure_2"));
    advance(1700);
    next->collect();
    // A second collect during the delay is ignored; the flight is not started twice.
    next->collect();
    // 100 ms of delay and 600 of flight make 700, so this is one millisecond before the end.
    advance(699);
    EXPECT_EQ(closed, 2);
    advance(1);
    EXPECT_EQ(closed, 3) << "after the 100 ms delay and the 600 ms flight";
}

TEST_F(BoardViewsTest, TheTreasureLayerCountsTheLastChipsAndClosesWhenTheStackIsHome) {
    // Chips appear twice, first and last. The later entry replaces the earlier one, so the stack
    // gets 2500 and not 2600.
    const json rewards = json::array({{{"type", "chips"}, {"amount", 100}}, {{"type", "level"}, {"amount", 1}},
                                      {{"type", "treasure-cards"}, {"amount", 2}},
                                      {{"type", "xp-booster-2x"}, {"amount", 3600}},
                                      {{"type", "chips"}, {"amount", 2500}}});
    EXPECT_DOUBLE_EQ(WinTreasurePrizeLayer::chipsValue(rewards), 2500);
    EXPECT_DOUBLE_EQ(WinTreasurePrizeLayer::chipsValue(json::array({{{"type", "level"}}})), 0);
    int closed = 0;
    bool stackAlive = false;
    // Declared before create so that the callback can reach the layer through the reference; the
    // variable is set long before the callback runs.
    std::shared_ptr<WinTreasurePrizeLayer> layer;
    layer = WinTreasurePrizeLayer::create({.theme = kTheme, .priceData = rewards, .callback = [&] {
                                               ++closed;
                                               stackAlive = static_cast<bool>(layer->coinStack());
                                           }});
    board->insert(layer->getView());
    ASSERT_TRUE(layer->coinStack());
    EXPECT_DOUBLE_EQ(layer->coinStack()->bonusChips(), 2500);
    // The two chips entries get no icon, which leaves three, placed 100 apart around the middle.
    ASSERT_EQ(layer->iconGroups().size(), 3u);
    EXPECT_DOUBLE_EQ(layer->iconGroups()[0]->x(), -100);
    EXPECT_DOUBLE_EQ(layer->iconGroups()[1]->x(), 0);
    EXPECT_DOUBLE_EQ(layer->iconGroups()[2]->x(), 100);
    advance(1500);
    EXPECT_LT(layer->iconGroups()[2]->y(), -100) << "the third waits for 3500 ms";
    // 4100 ms in all, so the third icon has had 600 ms since 3500 to drop to its place.
    advance(2600);
    EXPECT_DOUBLE_EQ(layer->iconGroups()[2]->y(), 50);
    // The collect button comes after the count-up; a touch sends the stack home.
    for (int i = 0; i < 200 && !layer->coinStack()->collectButton(); ++i) advance(50);
    ASSERT_TRUE(layer->coinStack()->collectButton());
    advance(1000);
    ASSERT_TRUE(engine::input::tap(*layer->coinStack()->collectButton()));
    for (int i = 0; i < 200 && closed == 0; ++i) advance(50);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(stackAlive) << "the callback runs before the stack goes";
    // The callback saw the stack still there, and once it has returned the layer has let go of it.
    EXPECT_FALSE(layer->coinStack());
}

TEST_F(BoardViewsTest, TheHelpButtonCallsOnceAPress) {
    auto button = BoardHelpButton::create(kTheme, {{"x", 10}, {"y", 20}, {"fieldTextOptions", {{"text", ""}}}});
    int clicks = 0;
    button->setClickCallback([&] { ++clicks; });
    button->press();
    advance(300);
    button->press();
    // 300 + 299 = 599 ms after the first press. The click comes at 600, and the press made in
    // between adds none.
    advance(299);
    EXPECT_EQ(clicks, 0);
    advance(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->isBusy());
    // The button stays busy for a while after the click, so a quick further press cannot open the
    // help twice.
    advance(550);
    EXPECT_FALSE(button->isBusy());
    EXPECT_EQ(clicks, 1);
    button->destroy();
}

}  // namespace

namespace {

TEST_F(BoardViewsTest, TheHelpLayerTogglesItsRowsAndClosesOnlyAfterASecond) {
    auto help = BoardHelpLayer::create(kTheme);
    board->insert(help->getView());
    EXPECT_TRUE(help->isOpen(1)) << "the first question starts open";
    EXPECT_FALSE(help->isOpen(2));
    // The heading is 20 high and a closed row 24; an open row is higher because its answer is
    // shown.
    EXPECT_DOUBLE_EQ(help->rowHeight(0), 20);
    EXPECT_DOUBLE_EQ(help->rowHeight(2), 24);
    auto* list = help->list();
    ASSERT_TRUE(list);
    EXPECT_DOUBLE_EQ(list->width(), 336);
    EXPECT_DOUBLE_EQ(list->height(), 212);
    EXPECT_TRUE(list->isHorizontalLocked());
    EXPECT_FALSE(list->isVerticalLocked());
    EXPECT_FALSE(list->isScrollBarEnabled());
    EXPECT_EQ(list->content()->numChildren(), BoardHelpLayer::kRows);
    const double listHeight = list->scrollHeight();
    // The count and the height from before are kept, since the checks below are about the change
    // and not about fixed values.
    const int built = help->rebuilds();
    help->toggle(2);
    help->toggle(0);  // the heading does not open
    EXPECT_TRUE(help->isOpen(1));
    EXPECT_TRUE(help->isOpen(2)) << "several rows can be open";
    EXPECT_GT(help->rowHeight(2), 24);
    // Two toggles and one rebuild: the call on the heading changes nothing and costs no rebuild.
    EXPECT_EQ(help->rebuilds(), built + 1);
    EXPECT_EQ(list->content()->numChildren(), BoardHelpLayer::kRows) << "the rebuild replaces the rows";
    EXPECT_GT(list->scrollHeight(), listHeight) << "the list scrolls over its new height";
    advance(900);
    help->tapClose();
    EXPECT_FALSE(help->isDestroyed()) << "the close corner is not live yet";
    // 1100 ms after opening, past the first second in which the close corner takes no touch.
    advance(200);
    help->tapClose();
    EXPECT_TRUE(help->isDestroyed());
}

}  // namespace

// The board around the purchase panel stays in sight but takes no finger
// until the layer closes.
TEST_F(BoardViewsTest, ThePurchaseLayerKeepsTheBoardFromTouchesUntilItCloses) {
    // With the board's origin in the middle of the screen, the corners lie at plus and minus half
    // its size.
    board->setPosition(kit::_screenWidth() / 2, kit::_screenHeight() / 2);
    int taps = 0;
    // Placed 30 and 20 from the upper left corner, well away from the panel in the middle, so only
    // a shield over the whole screen can keep the tap from it.
    auto beside = engine::Rect::create(board.get(), -kit::_screenWidth() / 2 + 30, -kit::_screenHeight() / 2 + 20, 30, 20);
    beside->addTapListener([&taps](const engine::TapEvent&) {
        ++taps;
        return true;
    });
    auto layer = BuyDiceForJoker::create({.boardTheme = kTheme, .callBack = [](int) {}});
    ASSERT_TRUE(layer);
    board->insert(layer->getView());
    // Gives the layer time to finish opening, so the tap meets it in its settled state.
    advance(700);
    engine::input::tap(*beside);
    EXPECT_EQ(taps, 0) << "the board's control beside the panel is out of reach";
    layer->destroy();
    // The same tap gets through now, which shows that the shield went with the layer and that the
    // listener worked all along.
    engine::input::tap(*beside);
    EXPECT_EQ(taps, 1);
}
