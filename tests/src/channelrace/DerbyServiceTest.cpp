// The horse race's records and its race service against the in-process test
// server: the initial load, the roads of a game start, the race channel's
// intents, the result and the disconnect banner on the virtual clock, a
// logout mid-race and the slot scene's room for the frame. The layers and
// the frame are stand-ins that note what they were given.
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
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/socket/SocketServiceClass.h"
#include "src/view/derby/derbyManager.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/events-v2/derby/achievement-layer.h"
#include "src/view/events-v2/derby/achievement-won-layer.h"
#include "src/view/events-v2/derby/derby-d.h"
#include "src/view/events-v2/derby/derby-service.h"
#include "src/view/events-v2/derby/lobby-select-layer.h"
#include "src/view/events-v2/derby/logo-component.h"
#include "src/view/events-v2/derby/resume-game-layer.h"
#include "src/view/events-v2/derby/top-frame-layer.h"
#include "src/view/events-v2/derby/loose-layer.h"
#include "src/view/events-v2/derby/win-layer.h"
#include "src/view/ui/effects/CoinFountain.h"
#include "src/view/events-v2/derby/notification.h"
#include "src/view/events-v2/channelrace/racePlayerPanel.h"
#include "src/manager/connectionManager.h"
#include "utils/kit/NumberKit.h"
#include "engine/core/Random.h"
#include "src/manager/dataManager.h"
#include "utils/kit/Globals.h"
#include "src/view/webview/webView.h"
#include "tests/src/channelrace/ChannelRaceFixture.h"

using nlohmann::json;
namespace horse = channelrace::horse;
using horse::DerbyService;

namespace {

// ---------------------------------------------------------------- records

TEST(DerbyRecordsTest, TheConstructorsKeepTheirDefaultsAndConversions) {
    // The map key becomes the lobby's id; the records here carry no id of their own. An entry
    // whose value is no object is left out, so the three entries give two lobbies. A bound that
    // the record lacks stays unset instead of turning into 0, which is why "b" has no minbet.
    const auto lobbies = horse::newLobbies({{"a", {{"bet", 0}, {"minBet", 100}, {"maxBet", 5000}, {"jackpot", 2000}}},
                                            {"b", {{"bet", 1000}}},
                                            {"c", "no record"}});
    ASSERT_EQ(lobbies.size(), 2u);
    EXPECT_EQ(lobbies.at("a").id, "a");
    EXPECT_EQ(lobbies.at("b").id, "b");
    EXPECT_EQ(lobbies.at("a").minbet, 100);
    EXPECT_EQ(lobbies.at("a").maxbet, 5000);
    EXPECT_FALSE(lobbies.at("b").minbet);

    // A response without a lobby map leaves the optional empty, so a caller can tell it from a
    // response with lobbies. The next check has a map whose one lobby is an empty object: that
    // still counts as a lobby.
    EXPECT_FALSE(horse::newLobbiesResponse({{"status", true}}).lobbies);
    EXPECT_EQ(horse::newLobbiesResponse({{"lobbies", {{"x", json::object()}}}}).lobbies->size(), 1u);

    // Two texts serve as the singular and the plural, in that order. A lone text serves as both,
    // and a null source gives two empty strings. Each row also checks that a fresh achievement
    // starts in stage 1 with no progress, since stages count from 1 here.
    struct Descriptions {
        json source;
        const char *one, *many;
    };
    for (const auto& c : {Descriptions{json::array({"d.one", "d.many"}), "d.one", "d.many"},
                          Descriptions{json::array({"d.only"}), "d.only", "d.only"},
                          Descriptions{nullptr, "", ""}}) {
        const auto a = horse::newAchievement({{"slug", "s"}, {"descriptions", c.source}});
        EXPECT_EQ(a.descriptionOne, c.one);
        EXPECT_EQ(a.descriptionMany, c.many);
        EXPECT_EQ(a.currentStage, 1);
        EXPECT_EQ(a.currentProgress, 0);
    }
    const json stage = {{"requiredValue", 5}};
    // How many stages survive the conversion. A hole ends the list: of stage, null, stage one is
    // kept and not two, so the stages kept have no gap between them. A null source still yields
    // one stage, so code that reads the first stage finds one.
    struct Stages {
        json source;
        std::size_t kept;
    };
    for (const auto& c : {Stages{json::array({stage, nullptr, stage}), 1u}, Stages{json::array({stage}), 1u},
                          Stages{json::array({stage, stage}), 2u}, Stages{json::array({stage, stage, stage}), 3u},
                          Stages{nullptr, 1u}}) {
        EXPECT_EQ(horse::newAchievement({{"stages", c.source}}).stages.size(), c.kept) << c.source.dump();
    }
    EXPECT_EQ(horse::newAchievementStage(json::object()).requiredCountingValue, 0);

    // The division a player is shown with. Of the inputs here 3 is kept, while 0, 40 and a missing
    // league all become 10. The avatar address is passed on as it came, without a scheme being put
    // in front.
    struct Division {
        json league;
        int division;
    };
    for (const auto& c : {Division{json{{"division", 0}}, 10}, Division{json{{"division", 3}}, 3},
                          Division{nullptr, 10}, Division{json{{"division", 40}}, 10}}) {
        const auto avatar = horse::newAvatarData({{"name", "Gina"}, {"avatarUrl", "//pic"}, {"league", c.league}});
        EXPECT_EQ(avatar.division, c.division);
        EXPECT_EQ(avatar.avatarUrl, "//pic");
        EXPECT_EQ(avatar.name, "Gina");
    }

    // One record read by two constructors with different units. The finish payload turns the start
    // time from milliseconds into seconds, 1500000 to 1500, while the game state keeps 1500000.
    // Code that handles both must not mix them. A missing jackpot reads as 0 in both.
    const json state = {{"startTime", 1500000}, {"ts", 1400000}, {"teams", {{"t", {{"stats", {{"u", json::object()}}}}}}}};
    EXPECT_EQ(horse::newFinishMessagePayload(state).startTime, 1500);
    EXPECT_EQ(horse::newGameStatePayload(state).startTime, 1500000);
    EXPECT_EQ(horse::newGameStatePayload(state).jackpot, 0);
    EXPECT_EQ(horse::newFinishMessagePayload(state).jackpot, 0);
    // The parsed payload needs a name, because the stat below is a reference into it. Taken from a
    // temporary, the reference would dangle after its statement. The empty record shows the
    // defaults: the id comes from the map key, place and progress are 0, and the reward stays
    // unset rather than 0.
    const auto parsed = horse::newGameStatePayload(state);
    const auto& stat = parsed.teams->at("t").stats.at("u");
    EXPECT_EQ(stat.id, "u");
    EXPECT_EQ(stat.place, 0);
    EXPECT_EQ(stat.progress, 0);
    EXPECT_FALSE(stat.reward);

    // Achievements arrive as an array and are stored by slug, so later lookups go by slug. Without
    // a meta list in the reply the meta part is empty.
    const auto achievements = horse::newAchievementsData({{"achievements", json::array({{{"slug", "A"}}})}});
    EXPECT_TRUE(achievements.meta.empty());
    EXPECT_EQ(achievements.achievements.count("A"), 1u);
}

// ---------------------------------------------------------------- service

using namespace racefixture;

// The frame stand-in: notes each call.
struct StubFrame : horse::TopFrame {
    // Points to the fixture's log and does not own it, so the fixture has to outlive the frame.
    // Every frame made during a test writes into the same log, and a test that cares about one
    // match clears it first.
    std::vector<std::string>* log;
    // A copy taken when the frame is made. Changing the fixture's lanes later does not reach a
    // frame that already exists; the next frame made gets them.
    std::map<std::string, std::string> colours;
    explicit StubFrame(std::vector<std::string>* into, std::map<std::string, std::string> lanes)
        : log(into), colours(std::move(lanes)) {}
    std::shared_ptr<engine::DisplayObject> create() override {
        log->push_back("create");
        return engine::Group::create();
    }
    void update() override { log->push_back("update"); }
    void startMatch(double seconds) override { log->push_back(fmt::format("startMatch {}", seconds)); }
    void addPlayersInstant() override { log->push_back("instant"); }
    std::map<std::string, std::string> getUIDColors() const override { return colours; }
    void destroy() override { log->push_back("destroy"); }
};

class DerbyServiceTest : public ChannelRaceTest {
protected:
    void SetUp() override {
        // The socket test's own SetUp is called directly, and setUpRace() then prepares the race
        // with the names of the layers this suite answers for. The service has to be linked before
        // the next steps, since service() dereferences the linked one.
        SocketTest::SetUp();
        setUpRace({DerbyService::kLobbySelect, DerbyService::kResumeGame, DerbyService::kWinLayer,
                   DerbyService::kLoseLayer});
        linkDerbyService();
        // The maker reads lanes each time it is called, so a test may set them at any point before
        // the next frame is made.
        service().setTopFrameMaker([this] { return std::make_shared<StubFrame>(&frameLog, lanes); });
        // The replies for a race that goes well. A reply repeats the name of its operation as the
        // key that holds the record, and several tests leave that key out to get an answer without
        // a record. Tests replace a single path and keep the rest.
        server().setReply("derby/initialData", {{"status", 200}, {"initialData", {{"active", true}}}});
        server().setReply("derby/achievements",
                          {{"status", 200}, {"achievements", {{"achievements", json::array({{{"slug", "WIN"}}})}}}});
        server().setReply("derby/lobbies", {{"status", 200}, {"lobbies", {{"status", true}, {"lobbies", lobbyMap()}}}});
        server().setReply("derby/setLobby", {{"status", 200}, {"setLobby", {{"channel", "lobby-1000"}, {"status", true}}}});
        server().setReply("derby/getAvatarData",
                          {{"status", 200},
                           {"getAvatarData",
                            {{"data", json::array({{{"_id", "rider-2"}, {"name", "Gina"}, {"league", {{"division", 3}}}}})}}}});
    }
    // Needs linkDerbyService() to have run, as the linked service is dereferenced unchecked.
    static DerbyService& service() { return *horse::linkedDerbyService(); }
    static json lobbyMap() {
        return {{"free", {{"bet", 0}, {"jackpot", 2000}}}, {"1000", {{"bet", 1000}, {"jackpot", 4000}}}};
    }
    // Both socket settings name the test server, so the connection works with either value of the
    // build flag. A test that wants to see which one is taken puts in its own two hosts.
    json event(const std::string& theme = "") const {
        return {{"slug", "horse-race"},
                {"sub_type", "derby-all"},
                {"settings", {{"socket", hostAndPort()}, {"socket_dev", hostAndPort()}}},
                {"outputData", {{"manager", "derby"}, {"theme", theme}}}};
    }
    // init() answers later, so the helper waits for the active state. An ASSERT in a helper leaves
    // the helper alone and not the test that called it. While the race is active a further init
    // does nothing, so a test that activates twice has to disconnect in between.
    void activate() {
        derby->init(event());
        ASSERT_TRUE(until([] { return derby->isActive(); }));
    }
    // The server took the n-th request and its answer was handled (nothing left in flight).
    bool answered(const std::string& path, std::size_t n) const {
        // Here n is the total since the test began, not the number since the last check; callers
        // add to a count taken earlier or know the total. Equality is meant: one request too many
        // also makes this false.
        return asked(path) == n && !engine::net::hasPending();
    }
    // Starts a game; the count grows when the game goes on.
    std::shared_ptr<int> start() {
        // The counter is shared because the callback may run long after this function has
        // returned, and several tests drop the returned pointer. The callback's own copy keeps the
        // number alive for it.
        auto continued = std::make_shared<int>(0);
        derby->startGame(kGame, [continued] { ++*continued; });
        return continued;
    }
    void chooseLobby(std::optional<std::string> id) { chooseLobbyIn(DerbyService::kLobbySelect, std::move(id)); }
    // Active, a lobby chosen, the race socket connected on its channel.
    std::shared_ptr<int> raceConnected() {
        // "1000" is the lobby's id as the choice layer reports it, while "lobby-1000" is the
        // channel named by the setLobby reply. The two travel separately: a test that changes the
        // reply's channel changes the subscription and not the id.
        return connectThroughLobby([this] { activate(); }, [this] { return start(); }, DerbyService::kLobbySelect,
                                   "1000", "lobby-1000", [] { return service().socketService().isConnected(); });
    }
    void intent(const std::string& name, const json& p, const std::string& channel = "lobby-1000") {
        pushIntent(name, p, channel);
    }
    // Times are in milliseconds and only their difference matters: 3.5 seconds ahead gives a start
    // of 103500 against a ts of 100000. With fixed numbers the result does not depend on the wall
    // clock. Without riders the state holds the player and rider-2, the one rider the default
    // avatar reply knows.
    json state(double secondsAhead, std::vector<std::pair<std::string, json>> riders = {}) const {
        if (riders.empty()) riders = {{user, json::object()}, {"rider-2", json::object()}};
        json stats = json::object();
        for (const auto& [id, record] : riders) stats[id] = record;
        return {{"startTime", 100000 + secondsAhead * 1000}, {"ts", 100000}, {"jackpot", 4000},
                {"teams", {{"team-1", {{"stats", stats}}}}}};
    }
    // An init whose avatar lookup answered.
    void initMatch(double secondsAhead) {
        // The count is taken before the push, so a lookup of an earlier match cannot satisfy the
        // wait. Both conditions are needed: the count shows that this init sent its lookup, and
        // the flag shows that the answer was handled.
        const auto lookups = asked("derby/getAvatarData");
        intent("init", state(secondsAhead));
        ASSERT_TRUE(until([&] { return asked("derby/getAvatarData") > lookups && service().isGameInited(); }));
    }

    // Hands out the lines and clears them, so a second call in the same test shows just what was
    // logged since the first. It is streamed into assertions, where it runs on failure alone.
    std::string logs() {
        std::string all;
        for (const auto& line : logLines) all += line + "\n";
        logLines.clear();
        return all;
    }

    std::vector<std::string> frameLog;
    std::map<std::string, std::string> lanes;
};

TEST_F(DerbyServiceTest, InitLoadsOnceTakesTheBuildsSocketAndAFailedLoadLeavesTheRaceOff) {
    // Each round begins with a disconnect, because an active race would ignore the second init.
    // The build flag then decides between the two hosts in the settings.
    for (const bool release : {true, false}) {
        derby->disconnect();
        appConfig->isReleaseBuild = release;
        json config = event("gold");
        config["settings"] = {{"socket", "release.host"}, {"socket_dev", "dev.host"}};
        derby->init(config);
        ASSERT_TRUE(until([] { return derby->isActive(); }));
        EXPECT_EQ(service().socketURL(), release ? "release.host" : "dev.host");
        EXPECT_EQ(service().getTheme(), "gold");
        // The achievements come with a request of their own and may arrive after the race is
        // already active, hence a second wait.
        ASSERT_TRUE(until([] { return service().getAchievementData().has_value(); }));
        derby->init(event("other"));  // while active: nothing
        EXPECT_EQ(service().getTheme(), "gold");
    }
    // The loop above ended with the flag off; it is set back for the loads below.
    appConfig->isReleaseBuild = true;
    struct Load {
        json reply;
        bool active;
    };
    // What counts is that the reply has an initialData record. Its own active field does not
    // decide: a record with active false still turns the race on, while a failed request and a
    // reply without the record leave it off.
    for (const auto& load : {Load{json{{"status", 200}, {"initialData", {{"active", false}}}}, true},
                             Load{fails(), false}, Load{json{{"status", 200}}, false}}) {
        derby->disconnect();
        server().setReply("derby/initialData", load.reply);
        derby->init(event());
        // Waiting for the active state would never end in the two failing rows, so the wait is for
        // the load to be over, whatever came of it.
        ASSERT_TRUE(until([&] { return !service().isInitPending(); }));
        EXPECT_EQ(derby->isActive(), load.active) << load.reply.dump();
    }
}

// Every road of a game start: what opens, whether the game goes on, and
// whether a lobby counts as chosen.
TEST_F(DerbyServiceTest, TheStartRoadsEndInTheGameWithOrWithoutTheRace) {
    activate();
    const json resume = {{"status", 200}, {"lobbies", {{"status", false}, {"redirect", true}, {"channel", "race-7"}}}};
    const json choice = {{"status", 200}, {"lobbies", {{"status", true}, {"lobbies", lobbyMap()}}}};
    // One row for each way a start can go. The server's lobbies reply picks the road: a redirect
    // with a channel asks the resume question, a lobby map asks for a choice, and anything else
    // lets the game go on at once. In every row the game must go on exactly once, with or without
    // the race.
    struct Road {
        const char* name;
        bool pack;
        json lobbies;
        const char* layer;  // opened, or nullptr
        std::function<void(const OverlayParams&)> answer;
        bool selected;
        const char* asks;  // a further request, or nullptr
    };
    // These two build the player's answer by calling the callback that the service put into the
    // layer's parameters. A choice without a value stands for playing without the race.
    const auto keep = [](bool yes) {
        return [yes](const OverlayParams& p) { (*p.get<std::function<void(bool)>>("onSelect"))(yes); };
    };
    const auto pick = [](std::optional<std::string> id) {
        return [id](const OverlayParams& p) {
            (*p.get<std::function<void(std::optional<std::string>)>>("onSelectLobby"))(id);
        };
    };
    const std::vector<Road> roads = {
        {"pack fails", false, choice, nullptr, {}, false, nullptr},
        {"lobbies fail", true, fails(), nullptr, {}, false, nullptr},
        {"no lobbies record", true, json{{"status", 200}}, nullptr, {}, false, nullptr},
        {"status false", true, json{{"status", 200}, {"lobbies", {{"status", false}}}}, nullptr, {}, false, nullptr},
        {"resume", true, resume, DerbyService::kResumeGame, keep(true), true, "derby/continueGame"},
        {"decline", true, resume, DerbyService::kResumeGame, keep(false), false, "derby/quitGame"},
        {"a lobby", true, choice, DerbyService::kLobbySelect, pick("1000"), true, "derby/setLobby"},
        {"no lobby", true, choice, DerbyService::kLobbySelect, pick(std::nullopt), false, nullptr},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        packOk = road.pack;
        server().setReply("derby/lobbies", road.lobbies);
        // Failures of these two count as success.
        server().setReply("derby/continueGame", fails());
        server().setReply("derby/quitGame", fails());
        // Counted before the start, since several rows share a server and the check below is for
        // exactly one more request.
        const auto further = road.asks ? asked(road.asks) : 0;
        auto continued = start();
        if (road.layer) {
            ASSERT_TRUE(until([&] { return openedLayer(road.layer); }));
            // A copy, because clearing the list of opened layers destroys the entry it came from.
            // The answer is given after the overlay is hidden, and given twice, so the service
            // itself has to ignore the repeat.
            const auto params = last(road.layer)->params;
            uiManager->hideOverlay();
            opened.clear();
            road.answer(params);
            road.answer(params);  // a second tap answers nothing more
        }
        ASSERT_TRUE(until([&] { return *continued > 0; })) << logs();
        // The wait above ends with the first call. The extra 100 ms give a second, unwanted call
        // the time to show up before the count is compared with 1.
        engine::runtime().advance(100);
        EXPECT_EQ(*continued, 1);
        EXPECT_EQ(derby->hasLobbySelected(), road.selected);
        if (road.asks) {
            EXPECT_EQ(asked(road.asks), further + 1);
        }
        // callStartGame() would run a start callback that the service still held. The count
        // staying at 1 shows that the callback was let go after its one use, so the next row
        // begins without a leftover start.
        service().stopGame();
        service().callStartGame();  // nothing left pending
        EXPECT_EQ(*continued, 1);
    }
    // A refused lobby choice goes on with the game, without the race.
    packOk = true;
    server().setReply("derby/lobbies", choice);
    uiManager->overlays().add(DerbyService::kLobbySelect, [] { return std::shared_ptr<Overlay>(); });
    auto continued = start();
    ASSERT_TRUE(until([&] { return *continued == 1; }));
    EXPECT_FALSE(derby->hasLobbySelected());
    // So does a resume question that does not open.
    service().stopGame();
    server().setReply("derby/lobbies", resume);
    uiManager->overlays().add(DerbyService::kResumeGame, [] { return std::shared_ptr<Overlay>(); });
    continued = start();
    ASSERT_TRUE(until([&] { return *continued == 1; })) << logs();
    EXPECT_FALSE(derby->hasLobbySelected());
}

TEST_F(DerbyServiceTest, ALobbyTakenShowsTheFrameAndConnectsAndARefusalStartsThePlainGame) {
    activate();
    struct Case {
        const char* name;
        json reply;
        bool selected;
    };
    // The refused row does name a channel, yet its status is false, and the status decides. In all
    // three rows no frame is made and no socket is opened, so the plain game keeps the whole
    // screen.
    for (const auto& c : {Case{"refused", json{{"status", 200}, {"setLobby", {{"channel", "x"}, {"status", false}}}}, false},
                          Case{"failed", fails(), false},
                          Case{"without record", json{{"status", 200}}, false}}) {
        SCOPED_TRACE(c.name);
        server().setReply("derby/setLobby", c.reply);
        auto continued = start();
        chooseLobby("1000");
        ASSERT_TRUE(until([&] { return *continued == 1; }));
        EXPECT_EQ(derby->hasLobbySelected(), c.selected);
        EXPECT_FALSE(service().socketService().isConnected());
        EXPECT_TRUE(frameLog.empty());
    }
    // The loop left a failing reply behind, so the good one is put back before the lobby is really
    // taken.
    server().setReply("derby/setLobby", {{"status", 200}, {"setLobby", {{"channel", "lobby-1000"}, {"status", true}}}});
    auto continued = start();
    chooseLobby("1000");
    // The game going on and the socket connecting are two separate results of the choice, and
    // either may come first; the test waits for both.
    ASSERT_TRUE(until([&] { return *continued == 1 && service().socketService().isConnected(); }));
    EXPECT_TRUE(derby->hasLobbySelected());
    // The whole log is compared, which also proves that no match has started: that takes an init
    // on the race channel.
    EXPECT_EQ(frameLog, (std::vector<std::string>{"create", "update"}));
    EXPECT_TRUE(service().isRunning());
    EXPECT_EQ(derby->getOffsetTop(), 36);
    // Two subscriptions go out after the connection. The first matches the event's sub_type, the
    // second is the channel from the setLobby reply.
    EXPECT_TRUE(waitForSent(subscribe("derby-all")));
    EXPECT_TRUE(waitForSent(subscribe("lobby-1000")));
    EXPECT_EQ(openSockets().at(0).path, kEntry);
}

// After a race, inside the running slot: a new lobby subscribes on the open
// socket and reloads the slot for a different lobby; from the lobby screen
// the pending game starts.
TEST_F(DerbyServiceTest, ALobbyChosenWhileConnectedSubscribesAndStartsOnlyAPendingGame) {
    // The start is already used up here, with its count at 1. Whatever the following lobby choices
    // do, that count must not move, since no start is pending inside the running slot.
    auto first = raceConnected();
    onSlotScene();
    server().setReply("derby/setLobby", {{"status", 200}, {"setLobby", {{"channel", "lobby-50000"}, {"status", true}}}});
    // The lobby list is handed in directly, as if it had come without a game start. The chosen id
    // need not be in the map, because the channel comes from the setLobby reply.
    service().onLobbiesData({{"status", true}, {"lobbies", lobbyMap()}}, kGame);
    chooseLobby("50000");
    ASSERT_TRUE(waitForSent(subscribe("lobby-50000")));
    // The new lobby differs from "1000", so the slot reloads once. The socket count stays at 1:
    // the subscription went over the open connection and no second one was made.
    EXPECT_EQ(StubSlotScene::reloads, 1);
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(openSockets().size(), 1u);
    // The same lobby again: no reload.
    service().onLobbiesData({{"status", true}, {"lobbies", lobbyMap()}}, kGame);
    chooseLobby("50000");
    // Three in all: the choice in raceConnected(), the move to the new lobby and this repeat of
    // it. The 50 ms after it leave time for a reload that must not come.
    ASSERT_TRUE(until([&] { return answered("derby/setLobby", 3); }));
    engine::runtime().advance(50);
    EXPECT_EQ(StubSlotScene::reloads, 1);
    // Playing without the race inside the slot: the socket closes, the slot reloads.
    service().onLobbiesData({{"status", true}, {"lobbies", lobbyMap()}}, kGame);
    // No lobby and no pending start: there is no game to let go on, so the running slot is
    // reloaded without the race. The reload count goes from 1 to 2.
    chooseLobby(std::nullopt);
    EXPECT_FALSE(service().socketService().isConnected());
    EXPECT_EQ(StubSlotScene::reloads, 2);
    EXPECT_FALSE(service().hasPendingStart());

    // From the lobby screen, with the socket still up, a pending game starts.
    engine::scenes().registry().add(kMainLobbyScene, [] { return std::make_unique<engine::Scene>(); });
    engine::scenes().gotoScene(kMainLobbyScene);
    engine::runtime().advance(50);
    // The choice before closed the socket, so it is opened again by hand. The service then has a
    // connection and, after start(), a pending game as well; choosing a lobby runs that game and
    // again uses the open socket.
    service().connect();
    ASSERT_TRUE(pumpUntil([&] { return service().socketService().isConnected(); }));
    auto second = start();
    chooseLobby("1000");
    ASSERT_TRUE(until([&] { return *second == 1; }));
    EXPECT_EQ(openSockets().size(), 1u);
}

TEST_F(DerbyServiceTest, SyncJoinAndLeaveKeepTheSubscriptions) {
    raceConnected();
    auto& sock = service().socketService();
    // What one sync does to the subscriptions. The rows build on each other and must keep their
    // order: the first moves the race from the lobby channel to game-1, so the later ones are sent
    // on game-1.
    struct Sync {
        const char* name;
        const char* channel;  // sent on
        json payload;
        const char* subscribed;  // a channel subscribed with a message, or nullptr
        const char* forgotten;   // a channel no longer subscribed, or nullptr
    };
    const json stats = {{"teams", json::object()}};
    // With stats, the game channel is subscribed and the lobby channel dropped. Without a game
    // channel, the queue flag decides: in the queue nothing is subscribed, out of it the lobby
    // channel is subscribed again. A game channel without stats is not subscribed at all.
    const std::vector<Sync> syncs = {
        {"game channel with stats", "lobby-1000", json{{"gameChannel", "game-1"}, {"lobby", "lobby-1000"}, {"stats", stats}}, "game-1",
         "lobby-1000"},
        {"queued", "game-1", json{{"gameChannel", ""}, {"lobby", "lobby-1000"}, {"inQueue", true}}, nullptr, "lobby-1000"},
        {"not queued", "game-1", json{{"gameChannel", ""}, {"lobby", "lobby-1000"}, {"inQueue", false}}, "lobby-1000", nullptr},
        {"game channel without stats", "game-1", json{{"gameChannel", "game-2"}, {"lobby", "lobby-1000"}}, nullptr, "game-2"},
    };
    for (const auto& s : syncs) {
        SCOPED_TRACE(s.name);
        // lobby-1000 was already subscribed once on connecting, so looking for the message alone
        // would find the old one. The count has to grow.
        const auto before = s.subscribed ? countSent(subscribe(s.subscribed)) : 0;
        intent("sync", s.payload, s.channel);
        if (s.subscribed) {
            EXPECT_TRUE(pumpUntil([&] { return countSent(subscribe(s.subscribed)) > before; }));
            EXPECT_TRUE(sock.hasSubscription(s.subscribed));
        }
        if (s.forgotten) {
            EXPECT_FALSE(sock.hasSubscription(s.forgotten));
        }
    }
    // After a join the channel counts as subscribed although no subscribe message was sent for it;
    // the server's word is enough.
    intent("join", {{"type", "game"}, {"channel", "game-3"}, {"ts", 1}}, "game-1");
    EXPECT_EQ(service().currentChannel(), "game-3");
    EXPECT_TRUE(sock.hasSubscription("game-3"));
    EXPECT_EQ(countSent(subscribe("game-3")), 0u);
    // Leaving a channel other than the current one drops its subscription and keeps the current
    // channel. Only when the current one is left, in the next step, does the current channel
    // become empty.
    intent("leave", {{"type", "game"}, {"channel", "game-1"}, {"ts", 2}}, "game-3");
    EXPECT_EQ(service().currentChannel(), "game-3");
    EXPECT_FALSE(sock.hasSubscription("game-1"));
    intent("leave", {{"type", "game"}, {"channel", "game-3"}, {"ts", 3}}, "game-3");
    EXPECT_FALSE(service().currentChannel());
}

TEST_F(DerbyServiceTest, AnInitStartsTheMatchOnceItsRidersAreKnown) {
    raceConnected();
    frameLog.clear();
    // Stats before any init change nothing.
    intent("stats", state(0));
    EXPECT_FALSE(service().isInGame());
    // 3 s or less: all at once; more: the frame's arrival and countdown.
    for (const auto& [ahead, call] : {std::pair{3.0, "instant"}, std::pair{3.5, "startMatch 3.5"}}) {
        // The boundary lies at exactly 3 seconds, which still counts as short. With 3.5 the
        // difference of 3500 ms reaches the frame as 3.5 seconds.
        initMatch(ahead);
        EXPECT_EQ(frameLog.back(), call);
        ASSERT_TRUE(service().getTeam());
        // Avatars are matched to riders by id. The reply names rider-2 alone, so the player's own
        // stat stays without one, and the match starts all the same.
        EXPECT_EQ(service().getTeam()->stats.at("rider-2").avatarData->name, "Gina");
        EXPECT_FALSE(service().getTeam()->stats.at(user).avatarData);
        EXPECT_EQ(service().getJackpotAmount(), 4000);
    }
    // One stats push means one call for the listener, and the new progress is already in the team
    // by the time the test looks at it.
    int told = 0;
    service().addGameStateChangeListener("test", [&told] { ++told; });
    intent("stats", state(0, {{user, {{"progress", 40}}}}));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(service().getTeam()->stats.at(user).progress, 40);

    // Two inits before either lookup answers: the first answer starts the
    // match with the state of its own init.
    const json none = {{"status", 200}, {"getAvatarData", {{"data", json::array()}}}};
    // The delay keeps the first lookup open while the second init arrives. The reply names no
    // riders, which is enough to start: it is the answer that is waited for, not its content.
    server().setReply("derby/getAvatarData", {{"@replies", json::array({{{"body", none}, {"delayMs", 300}}})}});
    const auto lookups = asked("derby/getAvatarData");
    intent("init", state(10, {{user, json::object()}, {"first", json::object()}}));
    intent("init", state(10, {{user, json::object()}, {"second", json::object()}}));
    EXPECT_TRUE(service().isWaitingForInit());
    // Both answers handled: a late second one would meet the next init waiting.
    ASSERT_TRUE(until([&] { return answered("derby/getAvatarData", lookups + 2) && !service().isWaitingForInit(); }));
    engine::runtime().advance(400);
    ASSERT_TRUE(service().getTeam());
    EXPECT_EQ(service().getTeam()->stats.count("first"), 1u);

    // A failing lookup: the match does not start and stats are ignored.
    server().setReply("derby/getAvatarData", fails());
    intent("init", state(10));
    ASSERT_TRUE(until([&] { return answered("derby/getAvatarData", lookups + 3); }));
    engine::runtime().advance(100);
    // An init ends the earlier match's inited state before its own lookup is answered. If that
    // lookup fails, the race stays in between and takes no stats until a later init succeeds.
    EXPECT_FALSE(service().isGameInited());
    intent("stats", state(0));
    EXPECT_FALSE(service().isInGame());

    // An init without a team stops the game.
    server().setReply("derby/getAvatarData", {{"status", 200}, {"getAvatarData", {{"data", json::array()}}}});
    intent("init", {{"startTime", 1}, {"ts", 1}, {"teams", "none"}});
    ASSERT_TRUE(until([&] { return !service().socketService().isConnected(); }));
    EXPECT_FALSE(service().isRunning());
}

// The finish: lane colours, the result layer by winner 2000 ms later, the
// next lobbies at its close.
TEST_F(DerbyServiceTest, AFinishShowsTheResultAfterTwoSecondsAndAsksForTheNextLobbies) {
    raceConnected();
    lanes = {{user, "blue"}};
    struct Finish {
        const char* name;
        json places;  // user id -> place
        const char* layer;
    };
    // The player's own place decides the layer: 1 opens the win layer, anything else the lose
    // layer. The last row has nobody in first place and must still end in the lose layer.
    for (const auto& f : {Finish{"won", json{{user, 1}, {"rider-2", 2}}, DerbyService::kWinLayer},
                          Finish{"lost", json{{user, 2}, {"rider-2", 1}}, DerbyService::kLoseLayer},
                          Finish{"no winner", json{{user, 2}, {"rider-2", 3}}, DerbyService::kLoseLayer}}) {
        SCOPED_TRACE(f.name);
        // The rounds share one connection. A finish leaves the socket open, so a new init on the
        // same channel is enough for the next match.
        initMatch(10);
        std::vector<std::pair<std::string, json>> riders;
        for (const auto& [id, place] : f.places.items()) riders.push_back({id, {{"place", place}, {"reward", 1500}}});
        intent("finish", state(0, riders));
        EXPECT_TRUE(service().isFinished());
        // The two steps, 1990 and 20 ms, stand 10 ms before and 10 ms after the 2000 ms mark, so a
        // delay that is clearly shorter or longer fails one of the checks.
        engine::runtime().advance(1990);
        EXPECT_FALSE(uiManager->isOverlayInQueueOrShow(f.layer));
        engine::runtime().advance(20);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, f.layer);
        // The win layer is given the player's reward as a number, the lose layer the whole team
        // with colours filled in. A rider for whom the frame has no lane, as rider-2 here, gets
        // yellow.
        if (std::string(f.layer) == DerbyService::kWinLayer) {
            EXPECT_EQ(opened[0].params.data().at("winAmount"), 1500);
        } else {
            const auto* team = opened[0].params.get<horse::Team>("team");
            ASSERT_TRUE(team);
            EXPECT_EQ(team->stats.at(user).color, "blue");
            EXPECT_EQ(team->stats.at("rider-2").color, "yellow");  // no lane in the frame
        }
        // The match is over, but the connection and the chosen lobby survive it. Leaving the race
        // is a separate step that the player takes in the lobby choice which follows.
        EXPECT_FALSE(service().isRunning());
        EXPECT_TRUE(service().socketService().isConnected());
        EXPECT_TRUE(derby->hasLobbySelected());
        // Counted while the result layer is still open, because it is the closing of that layer
        // that sends the request.
        const auto lobbies = asked("derby/lobbies");
        opened.clear();
        uiManager->hideOverlay();
        ASSERT_TRUE(until([&] { return openedLayer(DerbyService::kLobbySelect); }));
        EXPECT_EQ(asked("derby/lobbies"), lobbies + 1);
        // Clears the lobby choice away without an answer, so the next round's result layer can
        // open at once and be the single entry in the list.
        uiManager->hideOverlay();
        opened.clear();
    }
}

TEST_F(DerbyServiceTest, ADisconnectQuitsAndShowsItsBannerASecondLater) {
    struct Reason {
        json payload;
        std::string text;
    };
    // Only the maintenance text is mapped. The other two rows therefore expect the inactivity key
    // itself, which is what stands in for an unmapped text. A missing reason and an unknown one
    // are treated alike.
    localizationManager->setMapping({{"competitonevent", {{"disconnect_maintenance", "Stopped for maintenance"}}}});
    for (const auto& r : {Reason{json{{"reason", "maintenance"}}, "Stopped for maintenance"},
                          Reason{json::object(), "derbyevent.inactivity"},
                          Reason{json{{"reason", "unknown"}}, "derbyevent.inactivity"}}) {
        SCOPED_TRACE(r.payload.dump());
        raceConnected();
        banners.clear();
        const auto quits = asked("derby/quitGame");
        intent("disconnect", r.payload);
        ASSERT_TRUE(until([&] { return asked("derby/quitGame") > quits && !service().socketService().isConnected(); }));
        // The banner's second is counted from the time the quit was answered, not from the push.
        // The wait moves the clock in steps, so the time comparison below allows 20 ms.
        const double replied = engine::runtime().getTimer();
        EXPECT_FALSE(derby->hasLobbySelected());
        EXPECT_FALSE(service().isRunning());
        engine::runtime().advance(990);
        EXPECT_TRUE(banners.empty());
        engine::runtime().advance(30);
        ASSERT_EQ(banners.size(), 1u);
        EXPECT_EQ(banners[0].path, DerbyService::kNotification);
        EXPECT_NEAR(banners[0].at - replied, 1000, 20);
        EXPECT_EQ(banners[0].data.at("showTime"), 3000);
        EXPECT_NE(banners[0].data.at("message").get<std::string>().find(r.text), std::string::npos);
        // While the derby banner shows, no second one.
        service().showPrepareGameNotification();
        EXPECT_EQ(banners.size(), 1u);
        // Takes the banner as gone, so the next row may show its own. The disconnect after it is
        // needed as well, since raceConnected() activates the race and an active one ignores its
        // init.
        shownBanner.clear();
        derby->disconnect();
    }
}

TEST_F(DerbyServiceTest, ALogoutAfterAFinishLeavesNoLayerNoRequestAndAnInactiveRace) {
    raceConnected();
    initMatch(10);
    intent("finish", state(0, {{user, {{"place", 1}, {"reward", 10}}}}));
    // 500 ms short of the result layer. The logout falls into the gap, and the 3000 ms that follow
    // run well past the moment when the layer would have opened and, on closing, asked for
    // lobbies.
    engine::runtime().advance(1500);
    const auto lobbies = asked("derby/lobbies");
    loginSession->end("logout");
    eventManager->reset();
    engine::runtime().advance(3000);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(asked("derby/lobbies"), lobbies);
    EXPECT_FALSE(derby->isActive());
    EXPECT_FALSE(service().socketService().isConnected());
    EXPECT_FALSE(service().isRunning());
    // The next player's init loads afresh.
    activate();
}

TEST_F(DerbyServiceTest, TheSlotSceneLeavesTheFramesRoomWhileItIsUp) {
    registerGameWebViewScene(engine::scenes().registry());
    // Opens the slot on a page of the test server and gives it 100 ms. The cast gives null when
    // another scene is current, which the caller checks.
    const auto open = [&]() -> GameWebViewScene* {
        engine::scenes().gotoScene(kGameWebViewScene,
                                   {.params = engine::sceneParams({{"link", server().url("/games/demo.html")},
                                                                   {"gameId", kGame}})});
        engine::runtime().advance(100);
        return dynamic_cast<GameWebViewScene*>(engine::scenes().currentScene());
    };
    auto* scene = open();
    ASSERT_TRUE(scene);
    // Index 1 of the transform is the top edge. It is read before any race is connected, so later
    // values can be compared with a page that has the full height.
    const double plainTop = scene->getWebViewTransform()[1];
    raceConnected();
    // The scene is asked to lay out again by hand before the comparison. After stopMatch() below
    // no such call is made: there the page has to move back by itself.
    scene->updateWebViewRect();
    EXPECT_DOUBLE_EQ(scene->getWebViewTransform()[1] - plainTop, horse::offsetTop);
    ASSERT_TRUE(service().slotRect());
    EXPECT_DOUBLE_EQ((*service().slotRect())[1], scene->getWebViewTransform()[1]);
    service().stopMatch();  // the frame goes: the page takes the room back
    EXPECT_DOUBLE_EQ(scene->getWebViewTransform()[1], plainTop);
}

}  // namespace

// ---------------------------------------------------------------- layers

namespace {

// Runs the real layers over the service fixture, with the clock moved by hand through their
// entrances and exits.
class DerbyLayersTest : public DerbyServiceTest {
protected:
    void SetUp() override {
        DerbyServiceTest::SetUp();
        horse::registerDerbyRaceLayers(uiManager->overlays());
        dataManager->setWallet(500);
    }
    // Opens the lobby choice over the bets; the answers land in `answers`.
    horse::LobbySelectLayer* openChoice(const std::vector<double>& bets) {
        horse::Lobbies lobbies;
        for (const double bet : bets) {
            // A whole number formats without decimals, so a bet of 1000 gives the id "bet-1000",
            // which the tests compare as text.
            const std::string id = fmt::format("bet-{}", bet);
            horse::Lobby lobby;
            lobby.id = id;
            lobby.bet = bet;
            lobby.jackpot = bet * 4;
            lobby.minbet = 100;
            lobby.maxbet = 5000;
            lobbies[id] = lobby;
        }
        OverlayParams params;
        params.with("lobbies", lobbies)
            .with("onSelectLobby", horse::LobbySelectLayer::OnSelectLobby(
                                       [this](std::optional<std::string> id) { answers.push_back(id.value_or("none")); }));
        // An overlay left from an earlier call would keep the new one waiting in the queue. It is
        // hidden first and given 600 ms to leave.
        if (uiManager->isOverlayOnTop()) {
            uiManager->hideOverlay();
            engine::runtime().advance(600);
        }
        uiManager->showOverlay(DerbyService::kLobbySelect, std::move(params));
        engine::runtime().advance(50);
        // The overlay manager keeps the layer; the pointer is good while that overlay is up. It is
        // null when another layer, or none, is current, as can happen when nothing is offered.
        return dynamic_cast<horse::LobbySelectLayer*>(uiManager->getCurrentOverlay().get());
    }
    std::vector<std::string> answers;
};

TEST_F(DerbyLayersTest, TheLobbyChoiceStepsByBetAndTakesPartOnlyWithTheChipsForIt) {
    // Three lobbies go in and two are offered: the one with the hidden bet is filtered out. Steps
    // count from 1, so step 1 is the free lobby and step 2 the one for 1000, where the plus button
    // reaches its end.
    auto* layer = openChoice({0, 1000, horse::LobbySelectLayer::kHiddenBet});
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->offered().size(), 2u);
    EXPECT_EQ(layer->offered()[0].id, "bet-0");
    EXPECT_EQ(layer->step(), 1);
    EXPECT_TRUE(layer->minusGrey());
    EXPECT_FALSE(layer->plusGrey());
    EXPECT_EQ(layer->lobbyBetText(), kit::S_("derbyevent.freemode_betinfo"));
    layer->changeStep(true);
    EXPECT_EQ(layer->step(), 2);
    EXPECT_EQ(layer->lobbyBetText(), kit::S_("derbyevent.not_enough_chips"));
    EXPECT_TRUE(layer->participateGrey());
    EXPECT_TRUE(layer->plusGrey());
    EXPECT_FALSE(layer->minusGrey());
    // A grey button can still be tapped, so the layer has to check the wallet itself and not rely
    // on the look. With 500 chips against a bet of 1000 nothing is answered.
    layer->participate();
    EXPECT_TRUE(answers.empty());
    // The wallet is read again at the tap.
    dataManager->setWallet(1000);
    // Exactly 1000 chips are enough for a bet of 1000. The layer was opened with 500 in the
    // wallet, so this passes only if the amount is read at the tap and not kept from the opening.
    layer->participate();
    layer->participate();  // a second tap answers nothing more
    EXPECT_EQ(answers, (std::vector<std::string>{"bet-1000"}));

    // One lobby: both step buttons grey; going down from 2 greys the minus.
    layer = openChoice({1000});
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->minusGrey());
    EXPECT_TRUE(layer->plusGrey());
    // With a single lobby the step stays at 1 instead of running past the end of the list.
    layer->changeStep(true);
    EXPECT_EQ(layer->step(), 1);
    layer = openChoice({0, 1000});
    layer->changeStep(true);
    layer->changeStep(false);
    EXPECT_TRUE(layer->minusGrey());
    EXPECT_EQ(layer->lobbyBetText(), kit::S_("derbyevent.freemode_betinfo"));  // whatever the wallet

    // Closed by the back key: no answer. Playing without: none.
    answers.clear();
    uiManager->hideOverlay();
    engine::runtime().advance(50);
    EXPECT_TRUE(answers.empty());
    layer = openChoice({0});
    layer->playWithout();
    EXPECT_EQ(answers, (std::vector<std::string>{"none"}));
    // Nothing offered: as playing without the race.
    answers.clear();
    openChoice({horse::LobbySelectLayer::kHiddenBet});
    EXPECT_EQ(answers, (std::vector<std::string>{"none"}));
}

TEST_F(DerbyLayersTest, TheWinterThemeShowsTheGiftOnPaidLobbiesAndTheDefaultMaskKeepsItsDash) {
    // The file name is a fixed stem, a dash and the theme. Without a theme the dash remains at the
    // end; with xmas18 the theme follows it.
    EXPECT_EQ(horse::logoMaskFile(), "assets/masks/derbyevent/logo_horseshoe-.png");
    json winter = event("xmas18");
    winter["outputData"]["displayXmasBox"] = true;
    derby->init(winter);
    ASSERT_TRUE(until([] { return derby->isActive(); }));
    EXPECT_EQ(horse::logoMaskFile(), "assets/masks/derbyevent/logo_horseshoe-xmas18.png");
    // Enough for the paid lobby, so the gift is judged by the lobby and not by missing chips. The
    // gift and the right flag share a place: the free lobby shows the flag, the paid one the gift.
    dataManager->setWallet(5000);
    auto* layer = openChoice({0, 1000});
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->giftShown());
    EXPECT_TRUE(layer->rightFlagShown());
    layer->changeStep(true);
    engine::runtime().advance(1000);  // past the entrance
    EXPECT_TRUE(layer->giftShown());
    EXPECT_FALSE(layer->rightFlagShown());
}

TEST_F(DerbyLayersTest, TheResumeQuestionAnswersOnceEitherWay) {
    for (const bool keep : {true, false}) {
        std::vector<bool> said;
        OverlayParams params;
        params.with("onSelect", horse::ResumeGameLayer::OnSelect([&said](bool yes) { said.push_back(yes); }));
        uiManager->showOverlay(DerbyService::kResumeGame, std::move(params));
        engine::runtime().advance(50);
        auto* layer = dynamic_cast<horse::ResumeGameLayer*>(uiManager->getCurrentOverlay().get());
        ASSERT_TRUE(layer);
        // The button is held before the first tap, so the second tap still reaches it while the
        // layer is closing. One entry in the list then proves that the layer answers once.
        auto button = layer->content()->findByName(keep ? "horse-race.resume.keep" : "horse-race.resume.without");
        ASSERT_TRUE(button);
        button->deliverTap({});
        button->deliverTap({});
        EXPECT_EQ(said, std::vector<bool>{keep});
        engine::runtime().advance(600);
        EXPECT_FALSE(uiManager->getCurrentOverlayName().value_or("").size());
    }
}

// The finishing order of a team: rider id -> {place, lane colour}; the
// winner's reward as given.
horse::Team finishedTeam(const std::vector<std::pair<int, const char*>>& places, std::optional<double> reward) {
    horse::Team team;
    for (const auto& [place, colour] : places) {
        horse::UserStat stat;
        // The id is made from the place, so each place may appear once; a repeated place would
        // overwrite the earlier rider.
        stat.id = fmt::format("rider-{}", place);
        stat.place = place;
        stat.color = colour;
        stat.avatarData = AvatarData{.name = fmt::format("Rider {}", place)};
        // The optional is passed through as it is, so a case can tell a reward of 0 from one that
        // was never sent.
        if (place == 1) stat.reward = reward;
        team.stats[stat.id] = stat;
    }
    return team;
}

TEST_F(DerbyLayersTest, TheLoseLayerShowsTheWinnerAndTheFurtherPlacesInOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> places;
        std::optional<double> reward;
        std::string prize;
        std::vector<std::string> rows;  // place.colour, top down
    };
    // The riders are given out of order in the first case, so the rows can only come out right if
    // the layer sorts them by place. A reward of 0 and an absent one both show a dash. A place
    // nobody holds leaves out its row and does not end the list.
    const std::vector<Case> cases = {
        {"four riders", {{3, "purple"}, {1, "blue"}, {4, "yellow"}, {2, "pink"}}, 1500,
         kit::Utils::formatNumber(1500), {"2.pink", "3.purple", "4.yellow"}},
        {"no reward", {{1, "blue"}, {2, "pink"}}, 0, "-", {"2.pink"}},
        {"reward absent, place 3 missing", {{1, "blue"}, {2, "pink"}, {4, "purple"}}, std::nullopt, "-",
         {"2.pink", "4.purple"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uiManager->showOverlay(DerbyService::kLoseLayer,
                               OverlayParams().with("team", finishedTeam(c.places, c.reward)));
        engine::runtime().advance(50);
        auto* layer = dynamic_cast<horse::LooseLayer*>(uiManager->getCurrentOverlay().get());
        ASSERT_TRUE(layer);
        auto prize = layer->content()->findByName("horse-race.lose.prize");
        ASSERT_TRUE(prize);
        auto* prizeGroup = dynamic_cast<engine::Group*>(prize.get());
        ASSERT_TRUE(prizeGroup && prizeGroup->numChildren() > 0);
        // The prize text is the last child of its group, so anything added to that group behind it
        // would break this lookup.
        EXPECT_EQ(dynamic_cast<engine::Text&>(*prizeGroup->children().back()).text(), c.prize);
        std::vector<std::string> rows;
        // Low enough for the first row found to pass. After that each row must lie below the one
        // before, which ties the order on the screen to the order of the places.
        double lastY = -1e9;
        for (int place = 2; place <= 4; ++place) {
            auto row = layer->content()->findByName(fmt::format("horse-race.lose.row.{}", place));
            if (!row) continue;
            EXPECT_GT(row->y(), lastY);
            lastY = row->y();
            for (const char* colour : {"blue", "pink", "purple", "yellow"}) {
                if (dynamic_cast<engine::Group&>(*row).findByName(std::string("horse-race.lose.horse.") + colour)) {
                    rows.push_back(fmt::format("{}.{}", place, colour));
                }
            }
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(layer->rowCount(), c.rows.size());
        // OK closes through the overlay manager.
        layer->content()->findByName("horse-race.lose.ok")->deliverTap({});
        engine::runtime().advance(600);
        EXPECT_FALSE(uiManager->getCurrentOverlay());
    }
}

TEST_F(DerbyLayersTest, TheWinLayerShowsItsAmountOnlyAboveZeroAndItsChipsFlyUntilTheyFade) {
    // The chips fly on random numbers; a fixed seed makes their paths the same in every run.
    engine::runtime().random().seed(7);
    uiManager->showOverlay(DerbyService::kWinLayer, json{{"winAmount", 0}});
    engine::runtime().advance(50);
    auto* layer = dynamic_cast<horse::WinLayer*>(uiManager->getCurrentOverlay().get());
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->amountShown());
    auto fountain = layer->fountain();
    ASSERT_TRUE(fountain);
    // 38 chips in all, 18 of them counted on the left, so the split is not even.
    EXPECT_EQ(fountain->coinCount(), 38u);
    EXPECT_EQ(fountain->leftCount(), 18u);
    // With the first 50 ms this is 5950 ms after opening, when all chips must still be there. The
    // next step leads to 7550 ms, when none may be left.
    engine::runtime().advance(5900);
    EXPECT_EQ(fountain->coinCount(), 38u);
    engine::runtime().advance(1600);  // about 7500 ms: faded and gone
    EXPECT_EQ(fountain->coinCount(), 0u);
    layer->content()->findByName("horse-race.win.ok")->deliverTap({});
    engine::runtime().advance(600);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    EXPECT_FALSE(fountain->listening());

    // Closed early: the chips and their frame step go with the layer.
    uiManager->showOverlay(DerbyService::kWinLayer, json{{"winAmount", 1500}});
    engine::runtime().advance(50);
    layer = dynamic_cast<horse::WinLayer*>(uiManager->getCurrentOverlay().get());
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->amountShown());
    fountain = layer->fountain();
    engine::runtime().advance(1000);
    EXPECT_EQ(fountain->coinCount(), 38u);
    // The chips have to be gone as soon as the overlay is hidden, with no clock time in between.
    // Moving on by 8000 ms afterwards shows that no leftover step touches them or brings them
    // back.
    uiManager->hideOverlay();
    EXPECT_EQ(fountain->coinCount(), 0u);
    EXPECT_FALSE(fountain->listening());
    EXPECT_TRUE(fountain->view()->isRemoved());
    engine::runtime().advance(8000);
    EXPECT_EQ(fountain->coinCount(), 0u);
}

}  // namespace

// ---------------------------------------------------------------- frame

namespace {

TEST(DerbyFrameNamesTest, NamesAreCutOnAWholeCharacter) {
    struct Case {
        const char *name, *shown;
    };
    // The limit is six bytes, not letters, and a cut never splits a character. The two-byte letter
    // in the third name ends on byte 6 and is kept; in the fourth it would span bytes 6 and 7, so
    // the cut falls back to five. The literals are split because a following e or f would be read
    // as part of the hex escape.
    for (const auto& c : {Case{"Abcdefgh", "Abcdef..."}, Case{"Abcdef", "Abcdef"}, Case{"Abcd\xC3\xA4" "ef", "Abcd\xC3\xA4..."},
                          Case{"Abcde\xC3\xA4" "f", "Abcde..."}, Case{"", ""}}) {
        EXPECT_EQ(horse::shortName(c.name), c.shown) << c.name;
    }
}

class DerbyFrameTest : public DerbyServiceTest {
protected:
    void SetUp() override {
        DerbyServiceTest::SetUp();
        // Replaces the frame maker set by the base SetUp, so it has to follow it. The seed fixes
        // the random part of the riders' arrival.
        horse::registerDerbyTopFrame();
        engine::runtime().random().seed(7);
    }
    // Both the frame being up and its type are taken for granted here; call it only while a match
    // or a chosen lobby has a frame on show. The reference does not keep the frame alive.
    horse::TopFrameLayer& frame() { return *std::dynamic_pointer_cast<horse::TopFrameLayer>(service().topFrame()); }
    // A match of the player and three riders, the frame up.
    void matchOf(double secondsAhead, const std::vector<std::pair<std::string, json>>& riders) {
        raceConnected();
        const auto lookups = asked("derby/getAvatarData");
        intent("init", state(secondsAhead, riders));
        ASSERT_TRUE(until([&] { return asked("derby/getAvatarData") > lookups && service().isGameInited(); }));
    }
    // The player and three riders fill all four lanes. The default avatar reply knows none of r2
    // to r4, so they race without avatar data.
    std::vector<std::pair<std::string, json>> four() const {
        return {{user, json::object()}, {"r2", json::object()}, {"r3", json::object()}, {"r4", json::object()}};
    }
};

TEST_F(DerbyFrameTest, TheRidersArriveAndTheCountdownFollowsOnTheClock) {
    struct Timing {
        double timeLeft;
        std::int64_t countdownAt;
    };
    // For 10 seconds the countdown begins at 7700 ms, for 3.2 seconds at 1200 ms. The second is
    // just above the 3 second limit, so it still goes through arrival and countdown, only squeezed
    // together.
    for (const auto& t : {Timing{10, 7700}, Timing{3.2, 1200}}) {
        SCOPED_TRACE(t.timeLeft);
        matchOf(30, four());
        ASSERT_TRUE(service().topFrame());
        auto& f = frame();
        // The init put the start 30 seconds ahead, so its own countdown is far away. Starting the
        // match again by hand sets the time under test and replaces the timers of that first
        // start.
        f.startMatch(t.timeLeft);
        EXPECT_TRUE(f.horseX(user).has_value());
        // Three riders are waited for: the player, already on the track, is not counted.
        EXPECT_EQ(f.frameHintText(), kit::S_("derbyevent.waitingforplayers", {{"riders", 3}}));
        engine::runtime().advance(t.countdownAt - 10);
        EXPECT_EQ(f.getUIDColors().size(), 4u);  // all placed before the countdown
        EXPECT_EQ(f.getUIDColors().at(user), "blue");
        EXPECT_NE(f.frameHintText(), "3..");
        engine::runtime().advance(20);
        EXPECT_EQ(f.frameHintText(), "3..");
        engine::runtime().advance(3000);
        EXPECT_EQ(f.frameHintText(), kit::S_("derbyevent.go"));
        engine::runtime().advance(1000);
        engine::runtime().advance(900);
        EXPECT_FALSE(f.hintShown());
        derby->disconnect();
    }
}

TEST_F(DerbyFrameTest, ADestroyedFramesTicksTouchNothingAndASecondStartReplacesTheFirst) {
    matchOf(30, four());
    // This keeps the frame object alive after it is destroyed, so timers that still ran would
    // reach a live object and show up in the checks.
    auto first = std::dynamic_pointer_cast<horse::TopFrameLayer>(service().topFrame());
    first->startMatch(10);
    first->startMatch(10);  // the first join timer goes
    first->destroy();
    EXPECT_FALSE(first->view());
    // The same object is built up again. Were a timer of the two 10 second starts left, it would
    // now hit the new view. The 10000 ms below run past the time of those older starts, and the
    // riders must still be four with the hint gone.
    first->create();
    first->startMatch(4);  // T = 2: countdown at 1700
    engine::runtime().advance(10000);
    EXPECT_EQ(first->getUIDColors().size(), 4u);
    EXPECT_FALSE(first->hintShown());
}

TEST_F(DerbyFrameTest, ProgressMovesOnlyOnChangeAndTheJackpotLabelComesOnce) {
    matchOf(2, four());  // placed at once
    auto& f = frame();
    EXPECT_EQ(f.getUIDColors().size(), 4u);
    const double w = f.laneWidth(1);
    // Progress 0 puts the horse 1 to the right of the lane's left edge, with x measured from the
    // middle of the lane.
    EXPECT_DOUBLE_EQ(*f.horseX(user), -w / 2 + 1);
    EXPECT_TRUE(f.hasJackpotLabel());  // the state's jackpot is 4000
    const int lights = f.lightsRuns();
    intent("stats", state(0, {{user, {{"progress", 0}}}}));
    EXPECT_EQ(f.lightsRuns(), lights);  // unchanged: no move, no lights
    // Both values round to 50, so the horse moves on the first push and stays on the second. The
    // place is w * 0.5 - w / 2 + 1, which is 1, and the lights run once more, not twice.
    for (const double progress : {49.6, 50.4}) {
        intent("stats", state(0, {{user, {{"progress", progress}}}}));
        EXPECT_NEAR(*f.horseX(user), w * 0.5 - w / 2 + 1, 1e-6);
    }
    EXPECT_EQ(f.lightsRuns(), lights + 1);  // 50 twice: one move
    // A fifth rider gets no lane.
    horse::UserStat fifth;
    fifth.id = "r5";
    // Four lanes are all there are. The fifth rider is ignored and takes no colour from the
    // others.
    f.addPlayer(fifth, true);
    EXPECT_EQ(f.getUIDColors().size(), 4u);
    // The player's panel follows the change notifications until the frame goes.
    ASSERT_TRUE(f.panel());
    EXPECT_EQ(f.panel()->division(), 10);  // no league status
    // Setting the data alone is not what the panel reacts to; the change event sent by hand below
    // makes it read the wallet and the level anew.
    dataManager->setWallet(2500);
    dataManager->setUserField("levelProgress", 0.25);
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(f.panel()->panelWalletText(), kit::Utils::formatNumber(2500));
    EXPECT_LT(f.panel()->levelMaskX(), 0);
    service().stopMatch();
    EXPECT_FALSE(service().isRunning());
}

}  // namespace

// ---------------------------------------------------------------- banner

namespace {

TEST_F(DerbyServiceTest, TheBannerStaysItsShowTimeAndATapClosesIt) {
    // How long a banner stays. A given time is used as it is, a missing one means 5000 ms, and -1
    // keeps the banner until it is tapped.
    struct Stay {
        json showTime;
        std::int64_t closesAt;  // -1: stays
    };
    for (const auto& s : {Stay{3000, 3000}, Stay{nullptr, 5000}, Stay{-1, -1}}) {
        SCOPED_TRACE(s.showTime.dump());
        json data = {{"message", "Stopped"}};
        // The null row leaves the key out altogether instead of sending a null, so it is the
        // default for a missing time that is tested.
        if (!s.showTime.is_null()) data["showTime"] = s.showTime;
        auto view = std::make_shared<horse::DerbyNotification>();
        std::optional<double> hiddenAt;
        const double start = engine::runtime().getTimer();
        view->init(notificationDataVO::newCustomWithPath(horse::DerbyNotification::kPath, data),
                   [&hiddenAt] { hiddenAt = engine::runtime().getTimer(); });
        ASSERT_TRUE(view->banner());
        EXPECT_EQ(view->banner()->texts, std::vector<std::string>{kit::Utils::toUpper("Stopped")});
        EXPECT_EQ(view->banner()->sounds, std::vector<std::string>{"alert"});
        if (s.closesAt < 0) {
            // 20 seconds is far beyond the default stay, so a -1 taken for a missing time would be
            // noticed. The tap then starts the same closing that the timer starts in the other
            // rows.
            engine::runtime().advance(20000);
            EXPECT_FALSE(hiddenAt);
            view->tap();
            engine::runtime().advance(600);
            EXPECT_TRUE(hiddenAt);
            continue;
        }
        engine::runtime().advance(s.closesAt - 20);
        EXPECT_FALSE(view->banner()->closing);
        engine::runtime().advance(40);
        EXPECT_TRUE(view->banner()->closing);
        engine::runtime().advance(600);
        ASSERT_TRUE(hiddenAt);
        // The hide callback comes after the closing movement, about 500 ms after the banner begins
        // to close: near 3500 ms for a show time of 3000. The 40 ms allow for the steps of the
        // clock.
        EXPECT_NEAR(*hiddenAt - start, s.closesAt + 500, 40);
    }
}

}  // namespace

// ---------------------------------------------------------------- achievements

namespace {

class DerbyAchievementsTest : public DerbyServiceTest {
protected:
    void SetUp() override {
        DerbyServiceTest::SetUp();
        for (const char* layer : {DerbyService::kAchievementList, DerbyService::kAchievementWon,
                                  DerbyService::kAchievementAllWon}) {
            uiManager->overlays().add(layer, [this, layer] { return std::make_shared<StubLayer>(layer, &opened); });
        }
        const json stage = {{"requiredValue", 1}, {"rewards", json::array({{{"type", "chips"}, {"value", 100}}})}};
        server().setReply("derby/achievements",
                          {{"status", 200},
                           {"achievements",
                            {{"achievements", json::array({{{"slug", "WIN"}, {"stages", json::array({stage, stage, stage})}},
                                                           {{"slug", "PLAY"}, {"stages", json::array({stage})}}})},
                             {"meta", json::array({{{"slug", "ALL"}}, {{"slug", "OTHER"}}})}}}});
        // The definitions are requested as part of the activation, so the reply above has to be in
        // place first. They may arrive after the race is active, hence the second wait.
        activate();
        ASSERT_TRUE(until([] { return service().getAchievementData().has_value(); }));
    }
    // Reads the service's present state on every call, so it shows changes made since the last
    // one. An unknown slug throws.
    static const horse::Achievement& of(const std::string& slug) {
        return service().getAchievementData()->achievements.at(slug);
    }
    // The stage in a push counts from 0, while currentStage counts from 1.
    static json entry(const std::string& slug, const std::string& scenario, int stage) {
        return {{"achievement", slug}, {"scenario", scenario}, {"stage", stage}};
    }
};

TEST_F(DerbyAchievementsTest, TheProgressSetsStagesAndTheListOpensOnlyAfterIt) {
    server().setReply("derby/achievementsProgress",
                      {{"status", 200},
                       {"achievements",
                        {{"progress", json::array({{{"achievement", "WIN"}, {"progress", 40}, {"stage", 1}},
                                                   {{"achievement", "PLAY"}, {"progress", 100}, {"stage", 9}},
                                                   {{"achievement", "NONE"}, {"progress", 5}, {"stage", 0}}})}}}});
    service().showAchievements();
    ASSERT_TRUE(until([&] { return openedLayer(DerbyService::kAchievementList); }));
    // The server counts from 0, so stage 1 becomes the second. For PLAY, 9 would be the tenth and
    // is held at 3, although PLAY has a single stage; the views have to cope with that. The entry
    // for the unknown NONE is skipped.
    EXPECT_EQ(of("WIN").currentStage, 2);
    EXPECT_EQ(of("WIN").currentProgress, 40);
    EXPECT_EQ(of("PLAY").currentStage, 3);  // kept within three stages
    uiManager->hideOverlay();
    opened.clear();
    server().setReply("derby/achievementsProgress", fails());
    const auto before = asked("derby/achievementsProgress");
    service().showAchievements();
    // Waits for the failed answer to be handled, then gives the list 100 ms in which it must not
    // open. Old progress is not shown in place of the missing one.
    ASSERT_TRUE(until([&] { return answered("derby/achievementsProgress", before + 1); }));
    engine::runtime().advance(100);
    EXPECT_TRUE(opened.empty());
}

TEST_F(DerbyAchievementsTest, StagePushesQueueOneLayerPerEntryOfThisRace) {
    // The first opens, the second waits behind it.
    service().showAchievementWon(json::array({entry("WIN", "DERBY", 0), entry("PLAY", "DERBY", 0),
                                              entry("WIN", "SLOT-RACE", 2), entry("NONE", "DERBY", 0)}));
    // Of the four entries two become layers. The one from another race's scenario is dropped, and
    // so is NONE, which has no definition. One layer is open and the other is in the queue.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(uiManager->queuedOverlayNames(), std::vector<std::string>{DerbyService::kAchievementWon});
    EXPECT_EQ(opened[0].params.get<horse::Achievement>("achievement")->slug, "WIN");
    EXPECT_EQ(of("WIN").currentStage, 1);
    uiManager->hideOverlay();
    // The queue opens the next layer some time after the first has closed. The loop looks every
    // 100 ms and gives up after 8 seconds, so a layer that never comes ends in a failed check and
    // not in an endless wait.
    for (int i = 0; i < 80 && opened.size() < 2; ++i) engine::runtime().advance(100);
    ASSERT_EQ(opened.size(), 2u) << uiManager->queuedOverlayNames().size();
    EXPECT_EQ(opened[1].params.get<horse::Achievement>("achievement")->slug, "PLAY");
    uiManager->hideOverlay();
    engine::runtime().advance(1000);
    opened.clear();
    // Neither entry opens the layer: OTHER is defined as a meta achievement but is not the one
    // shown, and ALL comes from another race's scenario. Both the slug and the scenario have to
    // fit.
    service().showMetaAchievementWon(json::array({entry("OTHER", "DERBY", 0), entry("ALL", "SLOT-RACE", 0)}));
    engine::runtime().advance(100);
    EXPECT_TRUE(opened.empty());
    service().showMetaAchievementWon(json::array({entry("ALL", "DERBY", 0)}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, DerbyService::kAchievementAllWon);
}

TEST_F(DerbyServiceTest, WithoutAchievementDefinitionsTheButtonAndPushesDoNothing) {
    // Set before the activation, so the definitions never arrive while the race itself still
    // becomes active.
    server().setReply("derby/achievements", fails());
    activate();
    engine::runtime().advance(100);
    ASSERT_FALSE(service().getAchievementData());
    service().showAchievements();
    service().showAchievementWon(json::array({{{"achievement", "WIN"}, {"scenario", "DERBY"}, {"stage", 0}}}));
    engine::runtime().advance(100);
    // The missing definitions are noticed before anything is sent: not even the progress is asked
    // for.
    EXPECT_TRUE(server().requests("/derby/achievementsProgress").empty());
    EXPECT_TRUE(opened.empty());
}

}  // namespace

// ---------------------------------------------------------------- achievement views

namespace {

TEST(DerbyAchievementBarTest, TheMaskShowsAThirdPerStageDoneAndTheCurrentShare) {
    // The mask starts at minus the bar's width and moves right by a third for each stage done plus
    // the share of the current one. Stage 2 at 40 percent is 1.4 thirds: 1.4 * 33.83 = 47.37, so x
    // is -52.63. The full bar ends at 1.5, slightly past 0, because three such thirds make 101.5.
    struct Case {
        int stage;
        double progress, maskX;
    };
    // A bar 100 wide: a third is 33.83.
    for (const auto& c : {Case{1, 0, -100}, Case{2, 40, -100 + 33.8333333 * 1.4}, Case{3, 100, 1.5}}) {
        EXPECT_NEAR(horse::achievementBarMaskX(100, c.stage, c.progress), c.maskX, 1e-6) << c.stage;
    }
    // Boxes 0 and 2 are 264 apart, two columns of 132. The box at index 3 starts the lower row at
    // y 62, and index 6 goes one column further right, 134 + 132 = 266, instead of opening a third
    // row.
    EXPECT_EQ(horse::achievementBoxPlace(0).x, -130);
    EXPECT_EQ(horse::achievementBoxPlace(2).x, 134);
    EXPECT_EQ(horse::achievementBoxPlace(3).y, 62);
    EXPECT_EQ(horse::achievementBoxPlace(6).x, 266);  // a seventh continues the lower row
    EXPECT_EQ(horse::achievementBoxPlace(6).y, 62);
}

// Shows the real achievement layers with definitions that cover their edge cases: one stage or
// several, one description or two, and stages with no reward, a reward of 0 or an item listed
// before the chips.
class DerbyAchievementViewsTest : public DerbyServiceTest {
protected:
    void SetUp() override {
        DerbyServiceTest::SetUp();
        // Has to follow the base SetUp, so that the real layers are the ones left registered.
        horse::registerDerbyRaceLayers(uiManager->overlays());
        const auto chips = [](double value) { return json::array({{{"type", "chips"}, {"value", value}}}); };
        const json win = {{"slug", "WIN"},
                          {"title", "Winner"},
                          {"descriptions", {"derbyevent.achievement_win_one", "derbyevent.achievement_win_many"}},
                          {"stages",
                           {{{"requiredValue", 1}, {"requiredCountingValue", 1}, {"rewards", chips(5000)}},
                            {{"requiredValue", 5}, {"requiredCountingValue", 5}, {"rewards", chips(25000)}},
                            {{"requiredValue", 20},
                             {"requiredCountingValue", 20},
                             {"rewards", json::array({{{"type", "item"}, {"value", 3}}, {{"type", "chips"}, {"value", 100000}}})}}}}};
        // Its first stage pays nothing, its second a chips entry of 0.
        const json free = {{"slug", "FREE"},
                           {"title", "Free Rider"},
                           {"descriptions", {"derbyevent.achievement_free_many"}},
                           {"stages",
                            {{{"requiredValue", 5}, {"requiredCountingValue", 5}, {"rewards", json::array()}},
                             {{"requiredValue", 15}, {"requiredCountingValue", 15}, {"rewards", chips(0)}}}}};
        const json podium = {{"slug", "PODIUM"},
                             {"title", "Podium"},
                             {"descriptions", {"derbyevent.achievement_podium_one", "derbyevent.achievement_podium_many"}},
                             {"stages", {{{"requiredValue", 3}, {"requiredCountingValue", 3}, {"rewards", chips(3000)}}}}};
        server().setReply("derby/achievements",
                          {{"status", 200},
                           {"achievements",
                            {{"achievements", {win, free, podium}},
                             {"meta", {{{"slug", "ALL"}, {"title", "All"}, {"stages", {{{"rewards", chips(500000)}}}}}}}}}});
        activate();
        ASSERT_TRUE(until([] { return service().getAchievementData().has_value(); }));
    }
    // Progress comes from the server before a layer opens, so the helper waits until the current
    // overlay is of the wanted type. It returns null when the wait runs out; the pointer is good
    // while the overlay is up.
    template <class Layer>
    Layer* current() {
        const auto shown = [] { return dynamic_cast<Layer*>(uiManager->getCurrentOverlay().get()); };
        until([&] { return shown() != nullptr; });
        return shown();
    }
    void closeCurrent() {
        uiManager->hideOverlay();
        engine::runtime().advance(600);
    }
    // The stage is given as the server counts it, from 0, and the progress in percent.
    static json progress(const std::string& slug, double percent, int stage) {
        return {{"achievement", slug}, {"progress", percent}, {"stage", stage}};
    }
    static json won(const std::string& slug, int stage) {
        return json::array({{{"achievement", slug}, {"scenario", "DERBY"}, {"stage", stage}}});
    }
    // Amounts are formatted as the views format them, so the expected texts do not depend on the
    // grouping of digits.
    static std::string count(double n) { return kit::Utils::formatNumber(n); }
};

TEST_F(DerbyAchievementViewsTest, TheListShowsEachStageWithItsTaskChipsBadgesAndBar) {
    struct Expect {
        std::string slug, badge, description, chips;
        int stage;
        double progress;
        std::vector<std::string> small;
    };
    struct Round {
        json progress;
        std::vector<Expect> boxes;
    };
    // WIN at stage 1 shows its second stage: the red badge, a task of 5, and a small blue badge
    // for the stage done. FREE has no reward in its first stage and shows 0 chips. At 100 percent
    // in the third stage WIN has all three small badges and a checkmark, and its 100000 chips are
    // found behind an item reward.
    const std::vector<Round> rounds = {
        {json::array({progress("WIN", 40, 1), progress("FREE", 0, 0), progress("PODIUM", 50, 2)}),
         {{"WIN", "achievements/badge_red_nr",
           kit::S_("derbyevent.achievement_win_many", {{"amount", count(5)}, {"count", count(5)}}), count(25000), 2, 40,
           {"achievements/badge_blue_nr"}},
          {"FREE", "achievements/badge_blue_nr",
           kit::S_("derbyevent.achievement_free_many", {{"amount", count(5)}, {"count", count(5)}}), "0", 1, 0, {}},
          // Beyond its one stage: that stage is shown.
          {"PODIUM", "achievements/badge_blue_nr",
           kit::S_("derbyevent.achievement_podium_many", {{"amount", count(3)}, {"count", count(3)}}), count(3000), 1,
           50, {}}}},
        {json::array({progress("WIN", 100, 2)}),
         {{"WIN", "achievements/badge_yellow_nr",
           kit::S_("derbyevent.achievement_win_many", {{"amount", count(20)}, {"count", count(20)}}), count(100000), 3,
           100,
           {"achievements/badge_blue_nr", "achievements/badge_red_nr", "achievements/badge_yellow_nr",
            "achievements/checkmark"}}}},
    };
    for (const auto& round : rounds) {
        server().setReply("derby/achievementsProgress", {{"status", 200}, {"achievements", {{"progress", round.progress}}}});
        service().showAchievements();
        auto* layer = current<horse::AchievementLayer>();
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->boxes().size(), 3u);  // the meta one is not listed
        for (const auto& e : round.boxes) {
            SCOPED_TRACE(e.slug);
            const auto box = std::find_if(layer->boxes().begin(), layer->boxes().end(),
                                          [&](const auto& b) { return b.slug == e.slug; });
            ASSERT_NE(box, layer->boxes().end());
            EXPECT_EQ(box->badge, e.badge);
            EXPECT_EQ(box->description, e.description);
            EXPECT_EQ(box->chips, e.chips);
            EXPECT_EQ(box->smallBadges, e.small);
            EXPECT_GT(box->barWidth, 0);
            // Ties the box to the bar function tested by itself above, fed with the stage that is
            // shown. For PODIUM this is 1 and not the 3 that the server's number leads to.
            EXPECT_DOUBLE_EQ(box->barMaskX, horse::achievementBarMaskX(box->barWidth, e.stage, e.progress));
        }
        closeCurrent();
    }
}

TEST_F(DerbyAchievementViewsTest, TheListClosesByItsDarkenerAndItsButton) {
    // An empty progress list is a valid answer, so the list opens with every achievement in its
    // starting state.
    server().setReply("derby/achievementsProgress", {{"status", 200}, {"achievements", {{"progress", json::array()}}}});
    for (const bool byButton : {false, true}) {
        service().showAchievements();
        auto* layer = current<horse::AchievementLayer>();
        ASSERT_TRUE(layer);
        // Lets the entrance finish before the tap. Closing is then given the same time before the
        // test looks for an overlay.
        engine::runtime().advance(600);
        if (byButton) {
            layer->content()->findByName("horse-race.achievements.close")->deliverTap({});
        } else {
            layer->getDarkener()->deliverTap({});
        }
        engine::runtime().advance(600);
        EXPECT_FALSE(uiManager->getCurrentOverlay()) << byButton;
    }
}

TEST_F(DerbyAchievementViewsTest, TheWonLayersShowTheStageAndItsChipsOrADash) {
    struct Case {
        const char* slug;
        int stage;  // as pushed, 0 for the first
        std::string headline, amount;
    };
    const std::string done = kit::S_("achievements.completed");
    // The headline adds 1 to the pushed stage, so 1 reads as (2). FREE gives a dash for a stage
    // without rewards and also for a chips entry of 0, whereas the achievement list shows a plain
    // 0 for the stage without rewards.
    for (const auto& c : {Case{"WIN", 1, "Winner (2)\n" + done, count(25000)}, Case{"FREE", 0, "Free Rider (1)\n" + done, "-"},
                          Case{"FREE", 1, "Free Rider (2)\n" + done, "-"}}) {
        SCOPED_TRACE(c.headline);
        service().showAchievementWon(won(c.slug, c.stage));
        auto* layer = current<horse::AchievementWonLayer>();
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->headline(), kit::Utils::toUpper(c.headline));
        EXPECT_EQ(layer->reward(), "+" + kit::S_("derbyevent.winchips", {{"amount", c.amount}}));
        // Its darkener does not close it; its button does.
        layer->getDarkener()->deliverTap({});
        engine::runtime().advance(600);
        // The very same layer must still be current, which is why the pointers are compared and
        // not just the presence of an overlay.
        ASSERT_EQ(uiManager->getCurrentOverlay().get(), layer);
        layer->content()->findByName("horse-race.achievement.won.ok")->deliverTap({});
        engine::runtime().advance(600);
        EXPECT_FALSE(uiManager->getCurrentOverlay());
    }
    // The meta achievement has a layer of its own, which shows the chips of its first stage.
    service().showMetaAchievementWon(won("ALL", 0));
    auto* all = current<horse::AchievementAllWonLayer>();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->amount(), count(500000));
    all->content()->findByName("horse-race.achievement.allwon.ok")->deliverTap({});
    engine::runtime().advance(600);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

// Before the competitions library links its work, the race stays inactive
// and a game start goes on at once.
TEST(DerbyManagerUnlinked, AGameStartGoesOnAtOnceAndNothingElseHappens) {
    // A manager of its own, since the global one may have been linked by the tests above.
    DerbyManager unlinked;
    EXPECT_FALSE(unlinked.isLinked());
    int started = 0;
    // The callback has to run inside the call: there is no server and no clock here to deliver it
    // later. The calls after it need no linked service either, and the frame's room stays 0, so
    // the slot keeps its full height.
    unlinked.startGame("book-of-glimmer", [&started] { ++started; });
    EXPECT_EQ(started, 1);
    unlinked.init(nlohmann::json::object());
    unlinked.disconnect();
    EXPECT_FALSE(unlinked.isActive());
    EXPECT_EQ(unlinked.getOffsetTop(), 0);
}

}  // namespace
