// The gold rush's records and its race service against the in-process test
// server: the initial load, the roads of a game start, the match opening,
// the boost layer over server time, the finish and the next round, the
// server's disconnect, the chat and a logout mid-game. The layers and the
// frame are stand-ins that note what they were given.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/socket/SocketServiceClass.h"
#include "src/view/events-v2/gold-rush/gold-rush-d.h"
#include "src/view/events-v2/gold-rush/gold-rush-service.h"
#include "src/view/events-v2/gold-rush/new-game-layer.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/goldrush/goldrushManager.h"
#include "tests/src/channelrace/ChannelRaceFixture.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;
namespace gold = channelrace::gold;
using gold::GoldRushService;

namespace {

// ---------------------------------------------------------------- records

TEST(GoldRushRecordsTest, AMineTitleNoScreenCanShowIsLeftOut) {
    // The rewards are valid in every case, because a lobby without them is dropped and the title
    // would never be looked at. A bad title empties only the title. Among the bad ones are a text
    // of 35 digits, a number text beyond the range of a double, and a value that is no string.
    const json rewards = {{"bonus", {{"amount", 1}}}, {"base", {{"amount", 2}}}};
    for (const auto& [title, shown] : std::vector<std::pair<json, std::string>>{
             {"Silver Hill", "Silver Hill"}, {std::string(35, '8'), ""}, {"1e400", ""}, {42, ""}}) {
        const auto lobby = gold::newLobby({{"title", title}, {"rewards", rewards}});
        ASSERT_TRUE(lobby);
        EXPECT_EQ(lobby->title, shown) << title;
    }
}

TEST(GoldRushRecordsTest, TheConstructorsConvertTimesWriteIdsAndDropWhatLacksItsParts) {
    // The second team has no stats and so must disappear, while the first shows that ids are
    // copied from the map's keys into the records.
    const json teams = {{"t1", {{"index", 1}, {"stats", {{"u1", {{"total", 2}, {"bucketAutoClaimTime", 45000}}}}}}},
                        {"t2", {{"index", 0}}}};
    const auto state = gold::newGameStatePayload({{"startTime", 70000}, {"ts", 60000}, {"endTime", 90000}, {"teams", teams}});
    ASSERT_TRUE(state);
    // In a game state only endTime is turned into seconds, 90000 to 90; startTime and ts stay in
    // milliseconds because they are compared with each other.
    EXPECT_EQ(state->endTime, 90);
    EXPECT_EQ(state->startTime, 70000);
    EXPECT_EQ(state->ts, 60000);
    ASSERT_EQ(state->teams.size(), 1u) << "a team without stats is dropped";
    EXPECT_EQ(state->teams.at("t1").id, "t1");
    EXPECT_EQ(state->teams.at("t1").index, 1);
    EXPECT_EQ(state->teams.at("t1").stats.at("u1").id, "u1");
    EXPECT_EQ(state->teams.at("t1").stats.at("u1").bucketAutoClaimTime, 45);
    EXPECT_TRUE(state->boosts.empty());
    // A missing time becomes 0 and the record still stands. Missing teams, checked next, give no
    // record at all.
    EXPECT_EQ(gold::newGameStatePayload({{"teams", teams}})->endTime, 0);
    EXPECT_FALSE(gold::newGameStatePayload({{"startTime", 1}})) << "no teams";
    EXPECT_FALSE(gold::newFinishMessagePayload(json::object()));

    // Unlike the game state, a finish has its startTime in seconds too: 60000 becomes 60.
    const auto finish = gold::newFinishMessagePayload({{"startTime", 60000}, {"endTime", 120000}, {"teams", teams}});
    EXPECT_EQ(finish->startTime, 60);
    EXPECT_EQ(finish->endTime, 120);
    EXPECT_FALSE(finish->winningTeam);
    EXPECT_EQ(finish->gameWinLoseTimeout, 5) << "without it the result still ends";
    EXPECT_EQ(finish->gameNextRoundTimeout, 10);
    // Timeouts that are sent replace the defaults of 5 and 10, and they are already in seconds.
    const auto timed = gold::newFinishMessagePayload(
        {{"teams", teams}, {"winningTeam", "t1"}, {"gameWinLoseTimeout", 8}, {"gameNextRoundTimeout", 12}});
    EXPECT_EQ(timed->winningTeam, "t1");
    EXPECT_EQ(timed->gameWinLoseTimeout, 8);
    EXPECT_EQ(timed->gameNextRoundTimeout, 12);
    EXPECT_EQ(timed->startTime, 0);

    // A booster's lifetime is converted as well, 30000 to 30, and is 0 when it is missing.
    EXPECT_EQ(gold::newBooster({{"lifetime", 30000}}).lifetime, 30);
    EXPECT_EQ(gold::newBooster(json::object()).lifetime, 0);
    EXPECT_FALSE(gold::newUserStat(json::object(), "u").bucketAutoClaimTime);

    // Division 3 is kept, while 0, null and 40 are all drawn as 10, so a view is never given a
    // division without a picture of its own among these cases.
    for (const auto& [division, drawn] : std::vector<std::pair<json, int>>{{0, 10}, {3, 3}, {nullptr, 10}, {40, 10}}) {
        const auto avatar = gold::newAvatarData({{"name", "Nora"}, {"url", "//pic"}, {"division", division}});
        EXPECT_EQ(avatar.division, drawn) << division;
        EXPECT_EQ(avatar.avatarUrl, "//pic");
        EXPECT_EQ(avatar.name, "Nora");
    }

    // One entry is complete, one lacks its rewards and one is not even an object. The faulty ones
    // are left out without spoiling the good one.
    const auto lobbies = gold::newLobbies(
        {{"gold-rush-min", {{"title", "Creek"}, {"minbet", 100}, {"maxbet", 5000}, {"mvpBonus", 2500},
                            {"rewards", {{"bonus", {{"amount", 7}}}, {"base", {{"amount", 10000}}}}}}},
         {"gold-rush-mid", {{"minbet", 1}}},
         {"gold-rush-max", "no record"}});
    ASSERT_EQ(lobbies.size(), 1u) << "without rewards a lobby is left out";
    const auto& mine = lobbies.at("gold-rush-min");
    EXPECT_EQ(mine.minbet, 100);
    EXPECT_EQ(mine.maxbet, 5000);
    EXPECT_EQ(mine.mvpBonus, 2500);
    // The reward names no type, so chips is the default.
    EXPECT_EQ(mine.rewards.base.type, "chips");
    EXPECT_EQ(mine.rewards.base.amount, 10000);
    EXPECT_EQ(mine.rewards.bonus.amount, 7);
    // A status of true alone does not make a lobby list; the field stays unset, so a caller must
    // test it.
    EXPECT_FALSE(gold::newLobbiesResponse({{"status", true}}).lobbies);

    const auto chat = gold::newChatMessagePayload({{"ts", 5}, {"sender", "u2"}, {"messageIndex", 3}});
    EXPECT_EQ(chat.sender, "u2");
    EXPECT_EQ(chat.messageIndex, 3);
    EXPECT_EQ(gold::newGlobalData({{"chatMessages", json::array({"a", "b"})}}).chatMessages.size(), 2u);
}

// ---------------------------------------------------------------- service

using namespace racefixture;

// The channel that the setLobby reply hands out. It is not the mine's id, which is gold-rush-mid
// and is what the player chooses.
constexpr const char* kLobby = "gold-rush-lobby-mid";

// Writes each call as one line into the fixture's log, so a test can check the order of calls as
// well as their values.
struct StubFrame : gold::TopFrame {
    // Not owned. All the frames of a test share this one list, which belongs to the fixture and
    // must outlive them.
    std::vector<std::string>* log;
    explicit StubFrame(std::vector<std::string>* into) : log(into) {}
    // As the real frame: no view while the game names no teams.
    std::shared_ptr<engine::DisplayObject> create() override {
        // Nothing is logged for a refused create, so a create entry in the log means that a view
        // was really made.
        if (!gold::linkedGoldRushService()->getTeams().first) return nullptr;
        log->push_back("create");
        return engine::Group::create();
    }
    void update() override { log->push_back("update"); }
    void destroy() override { log->push_back("destroy"); }
    void setSideBarPosition(double x) override { log->push_back(fmt::format("side {}", x)); }
    double sideMenuWidth() const override { return 0; }
    // A sender the service could not name is written as a dash, which tells it apart from one with
    // an empty name.
    void onChatMessage(const std::string& text, const std::optional<AvatarData>& sender) override {
        log->push_back("chat " + text + " " + (sender ? sender->name : std::string("-")));
    }
};

class GoldRushServiceTest : public ChannelRaceTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        setUpRace({GoldRushService::kLobbySelect, GoldRushService::kResumeGame, GoldRushService::kMatchMaking,
                   GoldRushService::kNewGame, GoldRushService::kBoost, GoldRushService::kWinLayer,
                   GoldRushService::kLoseLayer, GoldRushService::kTeamStatus});
        // As the real scene: each layout reports the web view's rectangle.
        StubSlotScene::onLayout = [] { goldrush->onSlotStarted(0, 29, 640, 400); };
        linkGoldRushService();
        // Each call makes a new frame, as a new match does, and all of them write to the same log.
        service().setTopFrameMaker([this] { return std::make_shared<StubFrame>(&frameLog); });
        server().setReply("gold-rush/initialData",
                          {{"status", 200}, {"initialData", {{"chatMessages", json::array({"Dig!", "Well done!"})}}}});
        // The list is nested twice: the reply's own status comes first, then a lobbies record with
        // a status and the map of mines.
        server().setReply("gold-rush/lobbies", {{"status", 200}, {"lobbies", {{"status", true}, {"lobbies", lobbyMap()}}}});
        server().setReply("gold-rush/setLobby", {{"status", 200}, {"setLobby", {{"channel", kLobby}, {"status", true}}}});
        // The mate has division 3 and the rival no league at all, so both kinds of record pass
        // through the lookup.
        server().setReply("gold-rush/getAvatarData",
                          {{"status", 200},
                           {"getAvatarData",
                            {{"data", json::array({{{"_id", "mate"}, {"name", "Nora"}, {"league", {{"division", 3}}}},
                                                   {{"_id", "rival"}, {"name", "Vic"}}})}}}});
    }
    static GoldRushService& service() { return *gold::linkedGoldRushService(); }
    static json lobbyMap() {
        // The rewards are needed even where no test reads them, since a mine without them is left
        // out.
        return {{"gold-rush-mid", {{"title", "Hill"}, {"rewards", {{"bonus", {{"amount", 1}}}, {"base", {{"amount", 2}}}}}}}};
    }
    json event() const {
        // Both socket settings lead to the test server, so it does not matter which of them the
        // service takes.
        return {{"slug", "gold-rush"},
                {"sub_type", "gold-rush-all"},
                {"settings", {{"socket", hostAndPort()}, {"socket_dev", hostAndPort()}}},
                {"outputData", {{"manager", "goldrush"}}}};
    }
    void activate() {
        goldrush->init(event());
        ASSERT_TRUE(until([] { return goldrush->isActive(); }));
    }
    // The counter is shared with the callback, which can run after this method has returned.
    // Counting shows a game that is started twice.
    std::shared_ptr<int> start() {
        auto continued = std::make_shared<int>(0);
        goldrush->startGame(kGame, [continued] { ++*continued; });
        return continued;
    }
    void chooseLobby(std::optional<std::string> id) { chooseLobbyIn(GoldRushService::kLobbySelect, std::move(id)); }
    // Goes the whole road to a running race: activate, start, choose the mine, take the channel
    // from the reply and wait until the competition socket is connected. Tests that push intents
    // begin here.
    std::shared_ptr<int> raceConnected() {
        return connectThroughLobby([this] { activate(); }, [this] { return start(); }, GoldRushService::kLobbySelect,
                                   "gold-rush-mid", kLobby, [] { return service().socketService().isConnected(); });
    }
    void intent(const std::string& name, const json& p) { pushIntent(name, p, kLobby); }
    // Two teams: the player's (index 1, with "mate") and the rivals' (index 0).
    json state(double secondsAhead, json boosts = json::object(), double progress = 50) const {
        // The start is given relative to ts: 2.5 seconds ahead makes 102500 against 100000. The
        // player's 2 and the mate's 3 buckets make an own total of 5.
        return {{"startTime", 100000 + secondsAhead * 1000}, {"ts", 100000}, {"endTime", 400000}, {"jackpot", 8000},
                {"progress", progress}, {"boosts", boosts},
                {"teams", {{"own", {{"index", 1}, {"stats", {{user, {{"total", 2}}}, {"mate", {{"total", 3}}}}}}},
                           {"rivals", {{"index", 0}, {"stats", {{"rival", {{"total", 1}}}}}}}}}};
    }
    // An init is complete only after the avatar answer. The inited flag may still stand from the
    // last match, so the lookup count has to grow as well before the wait ends.
    void initMatch(double secondsAhead) {
        const auto lookups = asked("gold-rush/getAvatarData");
        intent("init", state(secondsAhead));
        ASSERT_TRUE(until([&] { return asked("gold-rush/getAvatarData") > lookups && service().isGameInited(); }));
    }
    // winner may be null for a game nobody won. An empty timeouts object leaves both keys out,
    // which puts the defaults to use.
    json finish(json winner, json timeouts = {{"gameWinLoseTimeout", 8}, {"gameNextRoundTimeout", 10}}) const {
        json p = state(0);
        p["winningTeam"] = winner;
        p.update(timeouts);
        return p;
    }

    std::vector<std::string> frameLog;
};

TEST_F(GoldRushServiceTest, InitLoadsOnceAndAgainForTheNextLogin) {
    activate();
    goldrush->init(event());  // while active: nothing
    // Time for a second request to reach the server, if the repeated init had made one.
    engine::runtime().advance(100);
    EXPECT_EQ(asked("gold-rush/initialData"), 1u);
    EXPECT_EQ(service().getChatMessages(), (std::vector<std::string>{"Dig!", "Well done!"}));
    // After the disconnect an init works again, and it loads the data anew instead of keeping the
    // last login's.
    goldrush->disconnect();
    EXPECT_FALSE(goldrush->isActive());
    activate();
    EXPECT_EQ(asked("gold-rush/initialData"), 2u);
    // Neither a failed call nor a good status without the record may activate the service.
    for (const json& reply : {fails(), json{{"status", 200}}}) {
        goldrush->disconnect();
        server().setReply("gold-rush/initialData", reply);
        goldrush->init(event());
        // A fixed time and not a wait for a condition, because the expected outcome is that
        // nothing happens.
        engine::runtime().advance(500);
        EXPECT_FALSE(goldrush->isActive()) << reply.dump();
    }
}

TEST_F(GoldRushServiceTest, TheStartRoadsEndInTheGameWithOrWithoutTheRace) {
    activate();
    // Status false together with redirect names a game that is still running; status false alone,
    // as in a road below, just means that no race is offered.
    const json resume = {{"status", 200}, {"lobbies", {{"status", false}, {"redirect", true}, {"channel", "game-7"}}}};
    const json choice = {{"status", 200}, {"lobbies", {{"status", true}, {"lobbies", lobbyMap()}}}};
    // One way through the start. Without a layer the road ends with no question asked; asks is the
    // request that the answer must cause, or null for none.
    struct Road {
        const char* name;
        bool pack;
        json lobbies;
        const char* layer;
        std::function<void(const OverlayParams&)> answer;
        bool selected;
        const char* asks;
    };
    // These two stand for the player's tap: they call the callback that the service put into the
    // layer's parameters.
    const auto keep = [](bool yes) {
        return [yes](const OverlayParams& p) { (*p.get<std::function<void(bool)>>("onSelect"))(yes); };
    };
    const auto pick = [](std::optional<std::string> id) {
        return [id](const OverlayParams& p) { (*p.get<std::function<void(std::optional<std::string>)>>("onSelectLobby"))(id); };
    };
    const std::vector<Road> roads = {
        {"pack fails", false, choice, nullptr, {}, false, nullptr},
        {"lobbies fail", true, fails(), nullptr, {}, false, nullptr},
        {"no lobbies record", true, json{{"status", 200}}, nullptr, {}, false, nullptr},
        {"status false", true, json{{"status", 200}, {"lobbies", {{"status", false}}}}, nullptr, {}, false, nullptr},
        {"resume", true, resume, GoldRushService::kResumeGame, keep(true), true, "gold-rush/continueGame"},
        {"stop", true, resume, GoldRushService::kResumeGame, keep(false), false, "gold-rush/quitGame"},
        {"a mine", true, choice, GoldRushService::kLobbySelect, pick("gold-rush-mid"), true, "gold-rush/setLobby"},
        {"no mine", true, choice, GoldRushService::kLobbySelect, pick(std::nullopt), false, nullptr},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        packOk = road.pack;
        server().setReply("gold-rush/lobbies", road.lobbies);
        server().setReply("gold-rush/continueGame", fails());  // counts as success
        server().setReply("gold-rush/quitGame", fails());
        // The server's counts run on over all the roads, so each road compares with the value
        // before it.
        const auto further = road.asks ? asked(road.asks) : 0;
        const auto setLobbies = asked("gold-rush/setLobby");
        auto continued = start();
        if (road.layer) {
            ASSERT_TRUE(until([&] { return last(road.layer) != nullptr; }));
            // The parameters are copied before the list of opened layers is emptied, because last
            // points into that list.
            const auto params = last(road.layer)->params;
            uiManager->hideOverlay();
            opened.clear();
            road.answer(params);
            road.answer(params);  // a second tap answers nothing more
        }
        ASSERT_TRUE(until([&] { return *continued > 0; }));
        // Leaves room for a second continuation after the first; the exact count is checked only
        // then.
        engine::runtime().advance(100);
        EXPECT_EQ(*continued, 1);
        EXPECT_EQ(goldrush->hasLobbySelected(), road.selected);
        if (road.asks) {
            EXPECT_EQ(asked(road.asks), further + 1);
        } else {
            EXPECT_EQ(asked("gold-rush/setLobby"), setLobbies) << "nothing sent";
        }
        if (std::string(road.name) == "resume") {
            EXPECT_EQ(service().currentChannel(), "game-7");
        }
        // The continuation is used up by its first call, so asking for the game start once more
        // must not run it again.
        service().stopGame();
        service().callStartGame();
        EXPECT_EQ(*continued, 1);
    }
    // A refused mine choice goes on with the game, without the race.
    packOk = true;
    server().setReply("gold-rush/lobbies", choice);
    // The maker returns no layer, so the question cannot be shown. The player must still get into
    // the game and not wait for an answer that cannot come.
    uiManager->overlays().add(GoldRushService::kLobbySelect, [] { return std::shared_ptr<Overlay>(); });
    auto continued = start();
    ASSERT_TRUE(until([&] { return *continued == 1; }));
    EXPECT_FALSE(goldrush->hasLobbySelected());
}

TEST_F(GoldRushServiceTest, ASetLobbyStartsTheGameAtOnceAndOnlyATakenOneConnects) {
    activate();
    struct Case {
        const char* name;
        json reply;
        bool taken;
    };
    // The taken case stands last: the three before it check that no socket is connected, and that
    // would no longer hold once one is.
    for (const auto& c : {Case{"refused", json{{"status", 200}, {"setLobby", {{"channel", "x"}, {"status", false}}}}, false},
                          Case{"failed", fails(), false}, Case{"without record", json{{"status", 200}}, false},
                          Case{"taken", json{{"status", 200}, {"setLobby", {{"channel", kLobby}, {"status", true}}}}, true}}) {
        SCOPED_TRACE(c.name);
        server().setReply("gold-rush/setLobby", c.reply);
        banners.clear();
        auto continued = start();
        chooseLobby("gold-rush-mid");
        ASSERT_TRUE(until([&] { return *continued == 1; }));
        EXPECT_EQ(lastBody("gold-rush/setLobby").value("lobby", ""), "gold-rush-mid");
        EXPECT_EQ(goldrush->hasLobbySelected(), c.taken);
        // Only a taken mine is announced, with a single banner.
        EXPECT_EQ(banners.size(), c.taken ? 1u : 0u);
        if (c.taken) {
            EXPECT_EQ(banners[0].data.value("side", ""), "fox");
            EXPECT_EQ(banners[0].data.value("showTime", 0), -1);
            // Two channels are subscribed: the event's common one from its sub_type, and the one
            // that the setLobby reply named.
            ASSERT_TRUE(waitForSent(subscribe("gold-rush-all")));
            ASSERT_TRUE(waitForSent(subscribe(kLobby)));
        } else {
            EXPECT_FALSE(service().socketService().isConnected());
        }
    }
}

// The match opens by the seconds left: the frame at once, the match-making
// layer 2000 ms later, at once when the slot reported its width.
TEST_F(GoldRushServiceTest, AnInitOpensTheFrameAndTheMatchMakingLayerByTheSecondsLeft) {
    raceConnected();
    struct Case {
        // The layer needs more than its 2 s of delay: with 0.8 s ahead there is none, with 2.5 s
        // it shows 0.5 and with 10 s it shows 8. With the slot known it opens at once, yet still
        // shows 8.
        double ahead;
        bool slotKnown;
        std::optional<double> layerAfterMs;  // none: no layer
        double timeLeft;
    };
    for (const auto& c : {Case{0.8, false, std::nullopt, 0}, Case{2.5, false, 2000, 0.5}, Case{10, false, 2000, 8},
                          Case{10, true, 0, 8}}) {
        SCOPED_TRACE(c.ahead);
        opened.clear();
        frameLog.clear();
        // Used in the last case only, because the slot scene stays on afterwards and would change
        // the earlier ones.
        if (c.slotKnown) onSlotScene();
        initMatch(c.ahead);
        // The delay is measured from here, where the init is known to be complete.
        const double done = engine::runtime().getTimer();
        // The last game's frame goes with the init; the new one comes with its state.
        const auto created = std::find(frameLog.begin(), frameLog.end(), "create");
        ASSERT_NE(created, frameLog.end());
        if (c.slotKnown) {
            // Right beside the page (0 to 640), measured from the screen's
            // centre, where the frame stands.
            const auto& m = engine::displayMetrics();
            // With an origin of 0 and a content width of 800, for example, this would be 640 - 400
            // = 240.
            const auto side = fmt::format("side {}", 640 - (m.screenOriginX + m.actualContentWidth / 2));
            EXPECT_NE(std::find(created, frameLog.end(), side), frameLog.end())
                << "the slot's report places the side menu";
        }
        // Just past the 2000 ms delay, so a layer that has not come by now will not come for this
        // state.
        engine::runtime().advance(2100);
        const Opened* layer = last(GoldRushService::kMatchMaking);
        ASSERT_EQ(layer != nullptr, c.layerAfterMs.has_value());
        if (!layer) continue;
        EXPECT_NEAR(layer->at - done, *c.layerAfterMs, 100);
        EXPECT_EQ(*layer->params.get<double>("timeLeft"), c.timeLeft);
        EXPECT_EQ(layer->params.get<gold::TeamDef>("teamLeft")->id, "own");
        EXPECT_EQ(layer->params.get<gold::TeamDef>("teamRight")->id, "rivals");
        uiManager->hideOverlay();
    }
    // What the views read of the state.
    EXPECT_EQ(service().getProgress(), 0.5);
    EXPECT_EQ(service().getCurrentTeamIndex(), 1);
    EXPECT_EQ(service().getTeams().first->buckets, 5);
    EXPECT_EQ(service().getEndTime(), 400);
    EXPECT_EQ(service().getTeams().first->stats.at("mate").avatarData->division, 3);
    EXPECT_EQ(service().getCurrentProgress()->id, user);
    EXPECT_EQ(goldrush->getOffsetTop(), 29);
}

TEST_F(GoldRushServiceTest, AStatsBeforeTheAvatarAnswerIsAppliedAndTheInitStillCompletes) {
    raceConnected();
    // The avatar answer is held back for 500 ms, which opens the gap into which the stats falls.
    server().setReply("gold-rush/getAvatarData", {{"@replies", json::array({{{"delayMs", 500}, {"body", {{"status", 200}, {"getAvatarData", {{"data", json::array()}}}}}}})}});
    intent("init", state(10));
    intent("stats", state(10, json::object(), 20));
    // The race counts as in game from the init's arrival, but as inited only after the avatars, so
    // the two flags differ in between.
    EXPECT_TRUE(service().isInGame());
    EXPECT_EQ(service().getProgress(), 0.2);
    EXPECT_FALSE(service().isGameInited());
    ASSERT_TRUE(until([] { return service().isGameInited(); }));
    // The init finishes with the state it came with, so its 50 replaces the 20 from the stats that
    // overtook it.
    EXPECT_EQ(service().getProgress(), 0.5) << "the init's own state";
}

// The boost layer: once per boost of the player's team, at most once in
// 60 s of server time, only over the slot.
TEST_F(GoldRushServiceTest, TheBoostLayerOpensOncePerBoostAtMostEverySixtySeconds) {
    raceConnected();
    onSlotScene();
    // Half a second ahead is too short for the match-making layer, so no other overlay stands in
    // the boost layer's way.
    initMatch(0.5);
    // Boosts are keyed by team id, and that key is how the service tells the player's boost from
    // the rivals'.
    const json own = {{"own", {{"lifetime", 20000}}}}, other = {{"rivals", {{"lifetime", 20000}}}};
    const std::int64_t t = 2000000000;
    struct Step {
        std::int64_t at;
        json boosts;
        std::size_t opened;
    };
    // At 30 s the same boost runs on. At 40 s it is gone, and the new one at 50 s comes too soon
    // after the first opening; it is still running at 61 s and opens then. At 200 s the 60 s are
    // long over, so only the team can be what keeps the rivals' boost from opening.
    for (const auto& s : {Step{t, own, 1}, Step{t + 30, own, 1}, Step{t + 40, json::object(), 1},
                          Step{t + 50, own, 1}, Step{t + 61, own, 2}, Step{t + 70, other, 2}, Step{t + 200, other, 2}}) {
        SCOPED_TRACE(s.at - t);
        dataManager->setServerTime(s.at);
        intent("stats", state(0.5, s.boosts));
        EXPECT_EQ(count(GoldRushService::kBoost), s.opened);
        // Closed after every step, so that an open layer is never the reason for a missing one.
        uiManager->hideOverlay();
    }
    // Off the slot scene nothing opens and the flags stay: back over the
    // slot the running boost opens the layer.
    engine::scenes().registry().add(kMainLobbyScene, [] { return std::make_unique<engine::Scene>(); });
    // The lobby scene takes the slot's place, which alone must hold the layer back.
    engine::scenes().gotoScene(kMainLobbyScene);
    engine::runtime().advance(50);
    // This is 239 s after the last opening at 61 s, so the 60 s limit has no part in the result.
    dataManager->setServerTime(t + 300);
    intent("stats", state(0.5, own));
    EXPECT_EQ(count(GoldRushService::kBoost), 2u);
    // The server time stays the same; only the scene has changed, and the opening that was held
    // back is made up for.
    onSlotScene();
    intent("stats", state(0.5, own));
    EXPECT_EQ(count(GoldRushService::kBoost), 3u);
}

TEST_F(GoldRushServiceTest, AFinishShowsTheResultThenTheNextRoundOrAReload) {
    raceConnected();
    onSlotScene();
    // A win waits out the win-or-lose timeout plus 100 ms, 8100 for 8 s and 5100 for the default
    // of 5. A loss waits for the layer to close and then gives both timeouts together, 8 + 10 =
    // 18.
    struct Case {
        const char* name;
        json winner, timeouts;
        const char* layer;
        double nextAfterMs;  // from the finish (win) or the layer's close (loss)
        double time;         // the new-game layer's seconds
    };
    const json timed = {{"gameWinLoseTimeout", 8}, {"gameNextRoundTimeout", 10}};
    // A missing winner is treated like a win of the player's team, so that case expects the same
    // layer and times.
    for (const auto& c : {Case{"win", "own", timed, GoldRushService::kWinLayer, 8100, 10},
                          Case{"no winner", nullptr, timed, GoldRushService::kWinLayer, 8100, 10},
                          Case{"no timeouts", "own", json::object(), GoldRushService::kWinLayer, 5100, 10},
                          Case{"loss", "rivals", timed, GoldRushService::kLoseLayer, 0, 18}}) {
        SCOPED_TRACE(c.name);
        initMatch(0.5);
        opened.clear();
        intent("finish", finish(c.winner, c.timeouts));
        const double at = engine::runtime().getTimer();
        ASSERT_TRUE(last(c.layer));
        EXPECT_TRUE(service().isFinished());
        if (c.layer == GoldRushService::kWinLayer) {
            // The player's team has index 1, which is billy's side. That is why the loss below
            // names billy too.
            EXPECT_EQ(*last(c.layer)->params.get<std::string>("winner"), "billy");
            EXPECT_EQ(*last(c.layer)->params.get<double>("chips"), 8000);
            // The winners are the two members of the player's own team.
            EXPECT_EQ(last(c.layer)->params.get<gold::TeamStats>("winners")->size(), 2u);
            // The time is met from both sides: nothing 50 ms before it, the new-game layer 50 ms
            // after it.
            engine::runtime().advance(static_cast<std::int64_t>(c.nextAfterMs) - 50);
            EXPECT_FALSE(last(GoldRushService::kNewGame)) << "the win layer still up";
            engine::runtime().advance(100);
        } else {
            EXPECT_EQ(*last(c.layer)->params.get<std::string>("looser"), "billy");
            // Far longer than both timeouts together, so no hidden timer can be what opens the
            // next question.
            engine::runtime().advance(30000);
            EXPECT_FALSE(last(GoldRushService::kNewGame)) << "only when the lose layer closes";
            uiManager->hideOverlay();
        }
        ASSERT_TRUE(last(GoldRushService::kNewGame)) << (engine::runtime().getTimer() - at);
        EXPECT_EQ(*last(GoldRushService::kNewGame)->params.get<double>("time"), c.time);
        // The match is cleared by the time the question is shown, so the next init starts from an
        // empty state.
        EXPECT_FALSE(service().isInGame()) << "reset";
        uiManager->hideOverlay();
    }
    // Stopping digging while the win shows: the delay finds no lobby and
    // reloads the slot instead.
    initMatch(0.5);
    intent("finish", finish("own"));
    // The question is opened by hand while the win delay is still running, and the answer 3 stops
    // the race under it.
    service().showNewGameLayer(10);
    answerOf<std::function<void(int)>>(GoldRushService::kNewGame, "onSelect")(3);
    ASSERT_TRUE(until([] { return !goldrush->hasLobbySelected(); }));
    opened.clear();
    // Read after the stop, so that only a reload made by the delay itself is counted.
    const int reloads = StubSlotScene::reloads;
    // Past the 8100 ms at which the delay ends.
    engine::runtime().advance(8200);
    EXPECT_FALSE(last(GoldRushService::kNewGame));
    EXPECT_EQ(StubSlotScene::reloads, reloads + 1);
}

TEST_F(GoldRushServiceTest, TheNewGameChoicesWaitSendOrStop) {
    raceConnected();
    onSlotScene();
    // Choice 1 waits for the next round and sends nothing, 2 asks for a new game with another
    // team, 3 leaves the race. The third comes last because it closes the connection that the
    // others need.
    for (int choice : {1, 2, 3}) {
        SCOPED_TRACE(choice);
        initMatch(0.5);
        banners.clear();
        shownBanner.clear();
        frameLog.clear();
        const auto newGames = asked("gold-rush/newGame"), quits = asked("gold-rush/quitGame");
        service().showNewGameLayer(10);
        // The callback is taken out before the service is reset and the layer hidden, so the
        // answer has to work when both are already gone.
        auto select = answerOf<std::function<void(int)>>(GoldRushService::kNewGame, "onSelect");
        service().reset();
        uiManager->hideOverlay();
        select(choice);
        select(choice);  // a second tap answers nothing more
        engine::runtime().advance(500);
        if (choice == 1) {
            ASSERT_EQ(banners.size(), 1u);
            EXPECT_EQ(asked("gold-rush/newGame"), newGames);
            EXPECT_TRUE(goldrush->hasLobbySelected());
        } else if (choice == 2) {
            ASSERT_EQ(banners.size(), 1u);
            ASSERT_TRUE(until([&] { return asked("gold-rush/newGame") == newGames + 1; }));
            // The default given here is true, so a request that lacks the key fails the check as
            // well.
            EXPECT_EQ(lastBody("gold-rush/newGame").value("sameTeam", true), false);
            EXPECT_EQ(lastBody("gold-rush/newGame").value("gameChannel", ""), *service().currentChannel());
        } else {
            ASSERT_TRUE(until([&] { return asked("gold-rush/quitGame") == quits + 1; }));
            // Leaving is done in steps: the quit request first, then the lobby is given up, and
            // only after that are the socket and the reload checked.
            ASSERT_TRUE(until([] { return !goldrush->hasLobbySelected(); }));
            EXPECT_FALSE(service().socketService().isConnected());
            EXPECT_GE(StubSlotScene::reloads, 1);
        }
    }
}

TEST_F(GoldRushServiceTest, AServerDisconnectQuitsAndExplainsItOneSecondLater) {
    // The text's key is built from the reason, as in disconnect_maintenance. The other two cases
    // have no such text and get the general one.
    localizationManager->setMapping({{"competitonevent", {{"disconnect_maintenance", "Stopped for maintenance"}}},
                                     {"goldrushevent", {{"darm_axe_broken", "Your axe broke"}}}});
    struct Case {
        json payload;
        const char* text;
    };
    for (const auto& c : {Case{{{"reason", "maintenance"}}, "Stopped for maintenance"},
                          Case{json::object(), "Your axe broke"}, Case{{{"reason", "unknown-reason"}}, "Your axe broke"}}) {
        SCOPED_TRACE(c.payload.dump());
        // The disconnect ends the whole race, so each case has to build it up again from the
        // start.
        raceConnected();
        initMatch(10);
        // With 10 s ahead the match-making layer opens after 2000 ms. It is brought up on purpose,
        // to see that the disconnect closes it.
        engine::runtime().advance(2100);
        ASSERT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(GoldRushService::kMatchMaking));
        // Joining the lobby has shown a banner of its own, which must not be taken for the
        // explanation.
        banners.clear();
        shownBanner.clear();
        const auto quits = asked("gold-rush/quitGame");
        intent("disconnect", c.payload);
        EXPECT_NE(uiManager->getCurrentOverlayName(), std::optional<std::string>(GoldRushService::kMatchMaking));
        ASSERT_TRUE(until([&] { return asked("gold-rush/quitGame") == quits + 1 && !goldrush->hasLobbySelected(); }));
        // The second is counted from the completed quit and not from the server's message.
        const double quitAt = engine::runtime().getTimer();
        ASSERT_TRUE(until([&] { return !banners.empty(); }));
        EXPECT_NEAR(banners[0].at - quitAt, 1000, 100);
        EXPECT_EQ(banners[0].data.value("showTime", 0), 3000);
        EXPECT_EQ(banners[0].data.value("message", ""), c.text);
        // The service must be inactive before the next round, or its init would do nothing.
        goldrush->disconnect();
    }
}

TEST_F(GoldRushServiceTest, AChatNeedsTheFrameAndNamesOnlyAnOwnTeammate) {
    raceConnected();
    intent("chat-message", {{"sender", "mate"}, {"messageIndex", 2}});  // no frame: dropped
    // Once the match has its teams the frame can be created, and from then on messages have
    // somewhere to go.
    initMatch(0.5);
    frameLog.clear();
    intent("chat-message", {{"sender", "mate"}, {"messageIndex", 2}});
    intent("chat-message", {{"sender", "rival"}, {"messageIndex", 1}});
    intent("chat-message", {{"sender", "mate"}, {"messageIndex", 9}});
    // Numbers count from 1, so 2 is the second text. The rival's message is shown but without a
    // name, and number 9 has no text, which leaves an empty one between the two spaces.
    EXPECT_EQ(frameLog, (std::vector<std::string>{"chat Well done! Nora", "chat Dig! -", "chat  Nora"}));
    service().sendChatMessage(1, std::string("mate"));
    ASSERT_TRUE(until([&] { return asked("gold-rush/chat") == 1; }));
    EXPECT_EQ(lastBody("gold-rush/chat").value("userId", ""), "mate");
    // Without an addressee the request must not contain the key at all.
    service().sendChatMessage(2);
    ASSERT_TRUE(until([&] { return asked("gold-rush/chat") == 2; }));
    EXPECT_FALSE(lastBody("gold-rush/chat").contains("userId"));
}

TEST_F(GoldRushServiceTest, ALogoutEndsTheWinDelayAndTheRace) {
    raceConnected();
    initMatch(0.5);
    intent("finish", finish("own"));
    opened.clear();
    // The session ends while the win delay is still running; both that delay and the race have to
    // go with it.
    loginSession->end("logout");
    goldrush->disconnect();
    // Longer than the 8100 ms of the win delay, which would have opened the question by now.
    engine::runtime().advance(10000);
    EXPECT_FALSE(last(GoldRushService::kNewGame));
    EXPECT_FALSE(goldrush->isActive());
    EXPECT_FALSE(goldrush->hasLobbySelected());
    EXPECT_FALSE(goldrush->isRunning());
}

}  // namespace

namespace {

// The real new-game question: its clock on the server time, the run-out
// answering 1 once, and the three buttons.
TEST_F(GoldRushServiceTest, TheNewGameQuestionCountsDownAndAnswersOnce) {
    uiManager->overlays().add(gold::NewGameLayer::kModule, [] { return std::make_shared<gold::NewGameLayer>(); });
    const std::int64_t t = 2000000000;
    dataManager->setServerTime(t);
    std::vector<int> answers;
    OverlayParams params;
    // The answers are collected in a list and not in a single value, so a second call shows even
    // when it gives the same number.
    params.with("time", 3.0).with("onSelect", std::function<void(int)>([&](int c) { answers.push_back(c); }));
    ASSERT_EQ(uiManager->showOverlay(gold::NewGameLayer::kModule, std::move(params)), OverlayResult::Opened);
    auto layer = std::dynamic_pointer_cast<gold::NewGameLayer>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->clock()->text(), kit::Utils::timeToClock(3, true));
    // The server clock goes on with the app's.
    engine::runtime().advance(1000);
    // Confirms first that the virtual clock moves the server time along; the texts checked below
    // depend on it.
    ASSERT_EQ(dataManager->getServerTime(), t + 1);
    EXPECT_EQ(layer->clock()->text(), kit::Utils::timeToClock(2, true));
    engine::runtime().advance(1000);
    EXPECT_EQ(layer->clock()->text(), kit::Utils::timeToClock(1, true));
    EXPECT_TRUE(answers.empty());
    // The third second brings the clock to 0, where the layer answers 1 by itself, just as the
    // button for the same team does.
    engine::runtime().advance(1000);
    EXPECT_EQ(answers, std::vector<int>{1});
    engine::runtime().advance(3000);
    EXPECT_EQ(answers, std::vector<int>{1}) << "once, and no tick after the close";

    // The button names only label a failure; the choice is made directly, without a tap.
    for (const auto& [name, choice] : std::vector<std::pair<std::string, int>>{
             {"gold-rush.newgame.new", 2}, {"gold-rush.newgame.same", 1}, {"gold-rush.newgame.stop", 3}}) {
        answers.clear();
        OverlayParams again;
        again.with("time", 10.0).with("onSelect", std::function<void(int)>([&](int c) { answers.push_back(c); }));
        uiManager->showOverlay(gold::NewGameLayer::kModule, std::move(again));
        auto shown = std::dynamic_pointer_cast<gold::NewGameLayer>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(shown);
        // The first call answers and closes the layer, so the second must find it already answered
        // and stay silent.
        shown->choose(choice);
        shown->choose(choice);
        EXPECT_EQ(answers, std::vector<int>{choice}) << name;
        EXPECT_FALSE(uiManager->isOverlayOnTop());
    }
}

}  // namespace
