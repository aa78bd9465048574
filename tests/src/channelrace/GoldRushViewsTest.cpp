// The gold rush's mine choice, match-making and race frame, drawn over the
// service's own state on the headless runtime's virtual clock.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/display/Text.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/channelrace/racePlayerPanel.h"
#include "src/view/events-v2/gold-rush/gold-rush-service.h"
#include "src/view/events-v2/gold-rush/lobby-select-layer.h"
#include "src/view/events-v2/gold-rush/match-making-layer.h"
#include "src/view/events-v2/gold-rush/resume-game-layer.h"
#include "src/view/events-v2/gold-rush/top-frame-layer.h"
#include "src/view/goldrush/goldrushManager.h"
#include "tests/src/channelrace/GoldRushLayersTest.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/socket/SocketTestBase.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace gold = channelrace::gold;
using gold::GoldRushService;

namespace {

// Fixture for three views: lobby choice, match-making overlay and race frame. Overlays are opened
// through uiManager with OverlayParams, while the race frame is never built directly by most
// tests: they feed a state to the service and look at the frame it then holds. Time only moves
// where a test calls advance or pumps the runtime.
class GoldRushViewsTest : public GoldRushLayersTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the lines below already use what it provides, such as
        // the test server's address.
        GoldRushLayersTest::SetUp();
        appConfig->setServiceUrl(server().url("/"));
        recorder = &engine::useAudioRecorder();
        briefcasePackPresent("goldrushevent", {"sounds/minecar_short.mp3", "sounds/gold_dropping.mp3",
                                               "sounds/bucket_ready.mp3", "sounds/cave_loop.mp3"});
        gold::registerGoldRushLayers(uiManager->overlays());
        linkGoldRushService();
        gold::registerGoldRushTopFrame();
        // A static call: the frame layer remembers values beyond the life of one instance, so
        // without this a jackpot or teams from an earlier test would leak into the next one.
        gold::TopFrameLayer::forgetRemembered();
        // The default answer accepts each claim; the bucket test replaces it with a 500 to get a
        // refusal.
        server().setReply("gold-rush/claimBucket", {{"status", 200}});
    }
    void TearDown() override {
        // A test that stopped at a failed assertion may leave its overlay open, so it is closed
        // here while the managers are still up; the base tear-down comes last.
        if (uiManager->isOverlayOnTop()) uiManager->hideOverlay();
        goldrush->disconnect();
        engine::useAudioRecorder();
        GoldRushLayersTest::TearDown();
    }
    // The front text of a text object's group.
    static std::string textOf(const std::shared_ptr<engine::DisplayObject>& object) {
        // The cast gives null for a null object as well as for one that is no group, so a missing
        // view reads as an empty text and fails the comparison instead of crashing.
        const auto* group = dynamic_cast<const engine::Group*>(object.get());
        if (!group) return {};
        // Looks at direct children only and takes the first text among them.
        for (const auto& child : group->children()) {
            if (const auto* text = dynamic_cast<const engine::Text*>(child.get())) return text->text();
        }
        return {};
    }
    // Null in, null out, so lookups can be chained on a view that was not built; callers assert
    // the result before using it.
    static std::shared_ptr<engine::DisplayObject> named(const std::shared_ptr<engine::Group>& in, const std::string& name) {
        return in ? in->findByName(name) : nullptr;
    }

    // ------------------------------------------------------------ game state
    // The player's team ("own", with "mate") at ownIndex, the rivals at the other index.
    json state(int ownIndex, double progress, json boosts = json::object(), json me = json::object(),
               double jackpot = 8000) const {
        json mine = {{"total", 2}, {"current", 0}};
        // Overwrites key by key: passing {"current", 50} gives total 2 and current 50, and extra
        // keys such as bucketAutoClaimTime are added.
        mine.update(me);
        // ts equals startTime, so every state describes the first moment of a race that ends
        // 300000 later. The team indexes are always 0 and 1 between them: ownIndex 1 puts the
        // rivals at 0.
        return {{"startTime", 100000}, {"ts", 100000}, {"endTime", 400000}, {"jackpot", jackpot},
                {"progress", progress}, {"boosts", boosts},
                {"teams", {{"own", {{"index", ownIndex}, {"stats", {{user, mine}, {"mate", {{"total", 3}}}}}}},
                           {"rivals", {{"index", 1 - ownIndex}, {"stats", {{"rival", {{"total", 1}}}}}}}}}};
    }
    gold::TopFrameLayer* frame() const { return dynamic_cast<gold::TopFrameLayer*>(service().topFrame().get()); }
    // Feeds a state and hands back the frame the service holds afterwards. The reference points
    // into that frame, so after a reset or a new link a test has to call this again and drop the
    // old reference.
    gold::TopFrameLayer& stats(const json& p) {
        service().onStats(p);
        EXPECT_TRUE(frame());
        return *frame();
    }

};

// ---------------------------------------------------------------- lobby

gold::Lobbies mines(const std::vector<std::string>& slugs) {
    gold::Lobbies lobbies;
    double stake = 100;
    for (const auto& slug : slugs) {
        gold::Lobby lobby;
        lobby.title = "Mine " + slug;
        lobby.minbet = stake;
        lobby.maxbet = stake * 50;
        lobby.mvpBonus = stake * 25;
        lobby.rewards.base.amount = stake * 100;
        lobbies[slug] = lobby;
        stake *= 10;
    }
    return lobbies;
}

// The cases cover three rules: cards come in the order min, mid, max however the mines were
// offered, a slug outside these three gets no card, and when no card is left the layer answers by
// itself and closes.
TEST_F(GoldRushViewsTest, TheMineChoiceShowsACardPerOfferedMineAndAnswersOnce) {
    struct Case {
        std::vector<std::string> offered, cards;
    };
    for (const auto& c : {Case{{"gold-rush-max", "gold-rush-min", "gold-rush-mid"}, {"gold-rush-min", "gold-rush-mid", "gold-rush-max"}},
                          Case{{"gold-rush-min", "gold-rush-max", "gold-rush-other"}, {"gold-rush-min", "gold-rush-max"}},
                          Case{{"gold-rush-other"}, {}}}) {
        SCOPED_TRACE(c.cards.size());
        std::vector<std::string> answers;
        OverlayParams params;
        // The missing id is turned into "none", so an answer without a mine can be told apart from
        // no answer at all.
        params.with("lobbies", mines(c.offered))
            .with("onSelectLobby", gold::LobbySelectLayer::OnSelectLobby(
                                       [&](std::optional<std::string> id) { answers.push_back(id.value_or("none")); }));
        uiManager->showOverlay(GoldRushService::kLobbySelect, std::move(params));
        advance(20);
        if (c.cards.empty()) {
            EXPECT_EQ(answers, std::vector<std::string>{"none"}) << "nothing to choose: the game starts without the race";
            EXPECT_FALSE(uiManager->isOverlayOnTop());
            continue;
        }
        auto layer = current<gold::LobbySelectLayer>();
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->cards(), c.cards);
        const auto& content = layer->content();
        // In the first case the last card is gold-rush-max, which was offered first and so has the
        // smallest amounts: its mvpBonus is 2500. In the second it was offered second and has
        // 25000.
        const gold::Lobby mine = mines(c.offered).at(c.cards.back());
        EXPECT_EQ(textOf(named(content, "gold-rush.lobby.mvp." + c.cards.back())),
                  kit::Utils::formatNumber2(*mine.mvpBonus, 1));
        EXPECT_EQ(textOf(named(content, "gold-rush.lobby.name." + c.cards.back())), kit::Utils::toUpper(mine.title));
        // Searched for rather than compared, as the label may hold more than the amount.
        EXPECT_NE(textOf(named(content, "gold-rush.lobby.minwin." + c.cards.back()))
                      .find(kit::Utils::formatNumber2(mine.rewards.base.amount, 1)),
                  std::string::npos);
        // The last card's button pops in after 100 ms times its style.
        const auto button = named(content, "gold-rush.lobby.participate." + c.cards.back());
        ASSERT_TRUE(button);
        // Only 20 ms have passed, so the button is still waiting to pop in; 900 ms later it has
        // reached full size.
        EXPECT_LT(button->xScale(), 0.2);
        advance(900);
        EXPECT_NEAR(button->xScale(), 1, 0.01);
        button->deliverTap({});
        // The first tap closes the overlay, and the local shared pointer keeps the button alive
        // for this one. The second tap must not add an answer.
        button->deliverTap({});
        EXPECT_EQ(answers, std::vector<std::string>{c.cards.back()});
        EXPECT_FALSE(uiManager->isOverlayOnTop());
    }
}

TEST_F(GoldRushViewsTest, PlayingWithoutTheRaceAnswersNothingAndTheLayerStopsItsSounds) {
    std::vector<std::string> answers;
    OverlayParams params;
    params.with("lobbies", mines({"gold-rush-min", "gold-rush-mid", "gold-rush-max"}))
        .with("onSelectLobby", gold::LobbySelectLayer::OnSelectLobby(
                                   [&](std::optional<std::string> id) { answers.push_back(id.value_or("none")); }));
    uiManager->showOverlay(GoldRushService::kLobbySelect, std::move(params));
    advance(1200);
    auto layer = current<gold::LobbySelectLayer>();
    ASSERT_TRUE(layer);
    // At least one, because a loop may have been started more than once in the 1200 ms.
    EXPECT_GE(plays("cave_loop"), 1u);
    named(layer->content(), "gold-rush.lobby.without")->deliverTap({});
    EXPECT_EQ(answers, std::vector<std::string>{"none"});
    EXPECT_FALSE(uiManager->isOverlayOnTop());
}

// ---------------------------------------------------------------- match-making

gold::TeamDef team(int index, const std::vector<std::string>& members) {
    gold::TeamDef t;
    t.index = index;
    t.id = "team-" + std::to_string(index);
    for (const auto& id : members) {
        gold::UserStat stat;
        stat.id = id;
        t.stats[id] = stat;
    }
    return t;
}

// Both times follow from timeLeft: the countdown starts 2300 ms before it ends and the overlay
// closes 700 ms after, 3000 ms later in all. For 3 seconds that is 3000 - 2300 = 700 and 3000 +
// 700 = 3700; for 10 seconds 7700 and 10700.
TEST_F(GoldRushViewsTest, TheMatchMakingFillsItsColumnsCountsDownAndClosesOnTheClock) {
    struct Case {
        double timeLeft;
        std::int64_t countdownMs, closedMs;
        int otherRows;
    };
    for (const auto& c : {Case{3, 700, 3700, 4}, Case{10, 7700, 10700, 4}, Case{10, 7700, 10700, 3}}) {
        SCOPED_TRACE(c.timeLeft);
        // A fixed seed makes whatever the layer draws from the runtime's generator the same in
        // each run.
        engine::runtime().random().seed(7);
        std::vector<std::string> right = {"r1", "r2", "r3", "r4"};
        // Cuts the rivals to three in the last case, which checks that the clock closes the
        // overlay even with an incomplete team.
        right.resize(c.otherRows);
        OverlayParams params;
        params.with("teamLeft", team(1, {user, "m1", "m2", "m3"})).with("teamRight", team(0, right))
            .with("timeLeft", c.timeLeft);
        const double opened = engine::runtime().getTimer();
        uiManager->showOverlay(GoldRushService::kMatchMaking, std::move(params));
        auto layer = current<gold::MatchMakingLayer>();
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->rows(true), 1) << "the player's own row at once";
        ASSERT_TRUE(named(layer->content(), "gold-rush.matching.row." + user));
        // The start is bracketed: not yet at 60 ms before it, running at 40 ms after it.
        advance(c.countdownMs - 60);
        EXPECT_FALSE(layer->countingDown());
        advance(100);
        EXPECT_TRUE(layer->countingDown());
        EXPECT_EQ(layer->rows(true), 4);
        EXPECT_EQ(layer->rows(false), c.otherRows);
        EXPECT_TRUE(layer->ready(true));
        EXPECT_EQ(layer->ready(false), c.otherRows == 4) << "a team of three is never ready";
        // Uses the time really elapsed since opening. With 740 ms gone in the first case it
        // advances 3700 - 740 - 60 = 2900, to 3640, where the overlay must still be up; the next
        // 120 ms cross 3700.
        advance(c.closedMs - static_cast<std::int64_t>(engine::runtime().getTimer() - opened) - 60);
        EXPECT_TRUE(uiManager->isOverlayOnTop());
        advance(120);
        EXPECT_FALSE(uiManager->isOverlayOnTop());
    }
}

// The first showing would start its countdown at 7700 and close at 10700. The second opens at
// 3000, which moves these to 10700 and 13700.
TEST_F(GoldRushViewsTest, ASecondShowingOfTheMatchMakingEndsTheFirstShowingsTimers) {
    const auto show = [&] {
        OverlayParams params;
        params.with("teamLeft", team(0, {user, "m1", "m2", "m3"})).with("teamRight", team(1, {"r1", "r2", "r3", "r4"}))
            .with("timeLeft", 10.0);
        uiManager->showOverlay(GoldRushService::kMatchMaking, std::move(params));
    };
    show();
    advance(3000);
    show();
    auto layer = current<gold::MatchMakingLayer>();
    ASSERT_TRUE(layer);
    // The column was started anew; rows from the first showing would make this more than 1.
    EXPECT_EQ(layer->rows(true), 1);
    // Now at 10650: a surviving first timer would have been counting down for almost three
    // seconds, while the second showing's countdown is still 50 ms away.
    advance(7650);
    EXPECT_FALSE(layer->countingDown()) << "the first showing's last tick is gone";
    EXPECT_TRUE(uiManager->isOverlayOnTop());
    // Reaches 13850, past the second showing's close at 13700.
    advance(3200);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
}

// ---------------------------------------------------------------- frame

TEST_F(GoldRushViewsTest, TheRaceRowFollowsTheOwnTeamsProgressFromItsSide) {
    for (const int ownIndex : {0, 1}) {
        SCOPED_TRACE(ownIndex);
        // Linking again gives each pass a new frame, so the second side does not start from the
        // first side's lorry position and speeds.
        goldrush->disconnect();
        linkGoldRushService();
        gold::registerGoldRushTopFrame();
        auto& f = stats(state(ownIndex, 40));
        // Positive progress favours team 0 and the own team always stands on the left, so the row
        // moves right for index 0 and left for index 1. Progress 40 puts own, other and lorry at
        // -20, 100 and 40, or at -100, 20 and -40.
        const double shift = ownIndex == 0 ? 40 : -40;
        // Read without advancing the clock: the getters give the end of the move at once, while
        // the changed speeds last until the lorry gets there.
        EXPECT_EQ(f.ownX(), -60 + shift);
        EXPECT_EQ(f.otherX(), 60 + shift);
        EXPECT_EQ(f.lorryX(), shift);
        // Moving forwards the own digger runs at normal speed, the other at five times.
        EXPECT_EQ(f.ownSpeed(), ownIndex == 0 ? 1 : 5);
        EXPECT_EQ(f.otherSpeed(), ownIndex == 0 ? 5 : 1);
        advance(2200);
        EXPECT_EQ(f.ownSpeed(), 1) << "back to normal when the lorry arrived";
        EXPECT_EQ(f.otherSpeed(), 1);
        // Below 0.01 nothing moves.
        service().onStats(state(ownIndex, 40.5));
        EXPECT_EQ(f.lorryX(), shift);
        EXPECT_EQ(f.ownSpeed(), 1);
    }
}

TEST_F(GoldRushViewsTest, TheMineCarSoundPlaysOncePerSideWithinItsBlock) {
    auto& f = stats(state(0, 10));
    EXPECT_EQ(plays("minecar_short"), 1u);
    service().onStats(state(0, 20));
    EXPECT_EQ(plays("minecar_short"), 1u) << "the same way within 3900 ms";
    service().onStats(state(0, 5));
    EXPECT_EQ(plays("minecar_short"), 2u) << "the other way has its own block";
    EXPECT_EQ(f.ownSpeed(), 5);
    // A new move before the lorry arrived keeps the speeds until the newest move ends.
    advance(1000);
    // Time 1000: forwards again, but still inside the forward block begun at 0, so no sound is due
    // here.
    service().onStats(state(0, 30));
    // Time 2500: moves begun at 0 would be over by 2200, yet the speed holds because the move
    // begun at 1000 runs on until about 3200.
    advance(1500);
    EXPECT_EQ(f.otherSpeed(), 5) << "the first lorry move was cancelled";
    advance(700);
    EXPECT_EQ(f.otherSpeed(), 1);
    // Time 7200, well past the 3900 ms of the forward block begun at 0, so the next forward move
    // is heard.
    advance(4000);
    service().onStats(state(0, 40));
    EXPECT_EQ(plays("minecar_short"), 3u) << "the block ended";
}

// At 100 the threshold for small steps does not apply: a repeated 100 is handled as a move, and
// since it is not an increase it takes the backward speeds, own digger at 5.
TEST_F(GoldRushViewsTest, AFullProgressCountsAsAMoveEveryTime) {
    auto& f = stats(state(0, 100));
    advance(2200);
    EXPECT_EQ(f.ownSpeed(), 1);
    service().onStats(state(0, 100));
    EXPECT_EQ(f.ownSpeed(), 5) << "no change, yet a move the other way";
    EXPECT_EQ(f.lorryX(), 100);
}

TEST_F(GoldRushViewsTest, BoostsChangeTheLooksByTeamAndOnlyTheOwnChangesTheBucket) {
    const json both = {{"own", {{"lifetime", 20000}}}, {"rivals", {{"lifetime", 20000}}}};
    auto& f = stats(state(0, 0, both));
    EXPECT_TRUE(f.ownBoosted());
    EXPECT_TRUE(f.otherBoosted());
    EXPECT_TRUE(f.bucketBoosted());
    // Leaving a team out of boosts ends its boost at once, without waiting for the 20000 lifetime
    // given before.
    service().onStats(state(0, 0, {{"rivals", {{"lifetime", 20000}}}}));
    EXPECT_FALSE(f.ownBoosted());
    EXPECT_TRUE(f.otherBoosted());
    EXPECT_FALSE(f.bucketBoosted());
}

TEST_F(GoldRushViewsTest, TheBucketMeterFillsBecomesClaimableAndClaimsOnceAtATime) {
    // Server time is in seconds while bucketAutoClaimTime is in milliseconds. The 64-bit type
    // matters, since (t + 30) * 1000 does not fit in 32 bits.
    const std::int64_t t = 2000000000;
    dataManager->setServerTime(t);
    auto& f = stats(state(0, 0));
    EXPECT_EQ(plays("gold_dropping"), 1u) << "the first value after a build counts, also 0";
    EXPECT_EQ(f.framePercentText(), "0%");
    // current is the fill in percent; total stays at the default 2 and plays no part in the label.
    service().onStats(state(0, 0, json::object(), {{"current", 50}}));
    EXPECT_EQ(f.framePercentText(), "50%");
    EXPECT_FALSE(f.claimable());
    f.tapBucket();
    EXPECT_EQ(plays("gold_dropping"), 2u) << "a tap on a half bucket does nothing";
    // Full with a future auto-claim: the countdown instead of the label.
    const double room = f.sideMenuWidth();
    service().onStats(state(0, 0, json::object(), {{"current", 100}, {"bucketAutoClaimTime", (t + 30) * 1000}}));
    EXPECT_TRUE(f.claimable());
    advance(100);
    EXPECT_DOUBLE_EQ(f.sideMenuWidth(), room) << "the bucket's bounce and marks leave the menu's room as it is";
    EXPECT_TRUE(f.claimCountdownShown());
    EXPECT_FALSE(f.percentShown());
    EXPECT_EQ(plays("bucket_ready"), 1u);
    // Two taps: one claim.
    f.tapBucket();
    f.tapBucket();
    EXPECT_FALSE(f.claimable());
    // The request travels to the test server, so the test pumps until it arrives; the further 200
    // ms give a wrongly sent second request time to show up.
    ASSERT_TRUE(pumpUntil([&] { return server().requests("/gold-rush/claimBucket").size() == 1; }));
    advance(200);
    EXPECT_EQ(server().requests("/gold-rush/claimBucket").size(), 1u);
    // A refused claim arms the bucket again.
    server().setReply("gold-rush/claimBucket", {{"status", 500}});
    // Going down to 30 and back to 100 makes a new fill after the claimed one, so the bucket can
    // be claimed a second time.
    service().onStats(state(0, 0, json::object(), {{"current", 30}}));
    service().onStats(state(0, 0, json::object(), {{"current", 100}}));
    EXPECT_TRUE(f.claimable());
    EXPECT_FALSE(f.claimCountdownShown()) << "no auto-claim time: no countdown";
    EXPECT_TRUE(f.percentShown());
    EXPECT_EQ(f.framePercentText(), "100%");
    f.tapBucket();
    EXPECT_FALSE(f.claimable());
    ASSERT_TRUE(pumpUntil([&] { return server().requests("/gold-rush/claimBucket").size() == 2; }));
    // The 500 reply has to come back before the bucket is claimable again, hence a wait with a
    // limit instead of a direct check.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return f.claimable(); }, 5000));
}

// The last jackpot shown is remembered outside the frame, so a rebuilt frame can tell an unchanged
// 8000 from a real change to 9000.
TEST_F(GoldRushViewsTest, TheJackpotBouncesOnlyOnAChangeAlsoOverARebuild) {
    auto& f = stats(state(0, 0, json::object(), json::object(), 8000));
    EXPECT_EQ(f.frameJackpotText(), kit::Utils::formatNumber(8000));
    // A rebuild with the same jackpot keeps it still.
    service().reset();
    auto& again = stats(state(0, 0, json::object(), json::object(), 8000));
    auto label = named(again.view(), "gold-rush.frame.jackpot");
    ASSERT_TRUE(label);
    advance(50);
    EXPECT_EQ(label->xScale(), 1);
    service().onStats(state(0, 0, json::object(), json::object(), 9000));
    EXPECT_EQ(again.frameJackpotText(), kit::Utils::formatNumber(9000));
    advance(50);
    EXPECT_NE(label->xScale(), 1) << "bouncing";
}

TEST_F(GoldRushViewsTest, TheFrameNeedsTeamsKeepsTheLastOnesAndPlacesItsSideMenuWhenTold) {
    // Made directly, without the service, to reach the state before any teams have arrived. Update
    // and chat must then do nothing, and no view may appear.
    gold::TopFrameLayer bare;
    EXPECT_FALSE(bare.create()) << "no teams known yet";
    bare.update();
    bare.onChatMessage("Dig!", AvatarData{});
    EXPECT_FALSE(bare.view());
    auto& f = stats(state(1, 0));
    EXPECT_FALSE(f.sideMenuShown());
    f.setSideBarPosition(320);
    EXPECT_TRUE(f.sideMenuShown());
    // The menu's plate lets touches through to the slot; its buttons take them.
    auto side = std::dynamic_pointer_cast<engine::Group>(named(f.view(), "gold-rush.frame.side"));
    ASSERT_TRUE(side && !side->children().empty());
    // Its left edge where it was told (the slot's right edge), and its width
    // is the room the slot leaves it.
    EXPECT_GT(f.sideMenuWidth(), 0);
    // The group's x is its centre, so half the width is taken off to get the left edge.
    EXPECT_DOUBLE_EQ(side->x() - f.sideMenuWidth() / 2, 320);
    const auto& plate = *side->children().front();
    EXPECT_FALSE(plate.isHitTestable() || plate.hasTouchListeners());
    // Between games the frame draws the teams it knows.
    service().reset();
    // After the reset no game is running, but the teams from the last state are still known, so
    // create succeeds this time and the clock shows zero.
    gold::TopFrameLayer between;
    ASSERT_TRUE(between.create());
    auto name = dynamic_cast<engine::Group*>(named(between.view(), "gold-rush.frame.name.own").get());
    ASSERT_TRUE(name);
    EXPECT_EQ(between.frameClockText(), "00:00");
    between.destroy();
    EXPECT_FALSE(between.view());
}

TEST_F(GoldRushViewsTest, AChatLineNeedsItsTeammateAndReplacesTheLastOne) {
    auto& f = stats(state(0, 0));
    // Without a sender there is nobody to show the line for, so it is dropped.
    f.onChatMessage("Dig!", std::nullopt);
    EXPECT_FALSE(f.hasChatLine());
    AvatarData nora;
    nora.name = "Nora";
    nora.division = 3;
    f.onChatMessage("Dig!", nora);
    EXPECT_TRUE(f.hasChatLine());
    f.onChatMessage("Well done!", nora);
    const auto& bar = dynamic_cast<engine::Group&>(*named(f.view(), "gold-rush.frame.chatbar"));
    int lines = 0;
    // Adds 1 for each child with the chat line's name; two would mean that the earlier line was
    // left in the bar.
    for (const auto& child : bar.children()) lines += child->name() == "gold-rush.frame.chat";
    EXPECT_EQ(lines, 1);
}

TEST_F(GoldRushViewsTest, TheSharedPlayerPanelServesBothFrames) {
    // Set before the frame is built, as the wallet text is checked straight after the first state.
    dataManager->setWallet(12345);
    auto& f = stats(state(0, 0));
    ASSERT_TRUE(f.panel());
    EXPECT_EQ(f.panel()->panelWalletText(), kit::Utils::formatNumber(12345));
    EXPECT_TRUE(f.panel()->walletView()) << "the gold rush draws the wallet on its own";
    EXPECT_EQ(f.panel()->division(), 10) << "no league status";
    EXPECT_TRUE(named(f.view(), "race.panel.profile"));
}

}  // namespace
