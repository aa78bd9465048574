// The channel slot race against the in-process test server: its initial
// load, the preparation roads before a slot game, the race channel's
// intents, the join simulation and the finish on the virtual clock, the two
// layers, the racers' markers on the U track and the slot scene's hook.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/core/Random.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/uiManager.h"
#include "src/socket/SocketServiceClass.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "src/view/events-v2/slot-race/lobby-select-layer.h"
#include "src/view/events-v2/slot-race/player.h"
#include "src/view/events-v2/slot-race/race-track.h"
#include "src/view/events-v2/slot-race/resume-game-layer.h"
#include "src/view/events-v2/slot-race/slotraceManager.h"
#include "src/view/events-v2/slot-race/status-layer.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "src/view/webview/webView.h"
#include "tests/src/channelrace/ChannelRaceFixture.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using channelrace::slot::Player;
using channelrace::slot::RaceTrack;
using channelrace::slot::SlotRace;

namespace {

using namespace racefixture;

// Walks the tree depth first and adds the text of each Text it meets to out, in drawing-tree
// order. The two casts are separate checks, so an object is tested both as a text and as a group;
// out is appended to, not cleared.
void collectTexts(const engine::DisplayObject& object, std::vector<std::string>& out) {
    if (auto* text = dynamic_cast<const engine::Text*>(&object)) out.push_back(text->text());
    if (auto* group = dynamic_cast<const engine::Group*>(&object)) {
        for (const auto& child : group->children()) collectTexts(*child, out);
    }
}

// A complete offer with three prizes and a flag count for each of them. The lobby test reads these
// numbers back as shown text: 1250000 becomes "1.250.000", the first place's 3 flags become "3x",
// and the title "mid" becomes "MID".
json offer(const std::string& title) {
    return {{"title", title},
            {"minbet", 100},
            {"maxbet", 25000},
            {"rewards", {{"1", {{"amount", 1250000}}}, {"2", {{"amount", 5000}}}, {"3", {{"amount", 100}}}}},
            {"flags", {{"1", 3}, {"2", 2}, {"3", 1}}}};
}

// Gives a fresh object on each call, so a test may erase or overwrite parts of its copy. The mid
// offer is the one the tests leave whole and tap to close the lobby layer.
json offers() {
    return {{"slot-race-min", offer("low")}, {"slot-race-mid", offer("mid")}, {"slot-race-max", offer("high")}};
}

// Gives the tests a linked slot race that talks to the in-process server. The helpers build on
// each other: activate loads the initial data, connectRace walks the preparation to a connected
// lobby channel, and raceBesideASlot puts a slot scene on top of that. After that, intent feeds
// the race its channel messages.
class SlotRaceTest : public ChannelRaceTest {
protected:
    // Names SocketTest's SetUp directly and then calls setUpRace with this class's own arguments.
    // The layers and the race manager must be in place before a test calls init or prepareRace,
    // since race() dereferences the linked race.
    void SetUp() override {
        SocketTest::SetUp();
        setUpRace({}, false);
        channelrace::slot::registerSlotRaceLayers(uiManager->overlays());
        linkSlotRaceManager();
        // The flag count lies two levels down, in flags.flags; the 4 given here is what
        // getFlagCount reports after an init. Tests that want a failed load replace this reply.
        server().setReply("slot-race/initialData",
                          {{"status", 200},
                                     {"initialData", {{"flags", {{"flags", 4}, {"steps", json::array({{{"flags", 2}}})}}}}}});
    }

    // Dereferences the linked race without a check, so it relies on linkSlotRaceManager having run
    // in SetUp. It is the same race that slotRaceManager drives, which lets a test act through the
    // manager and look at the result here.
    SlotRace& race() const { return *channelrace::slot::linkedSlotRace(); }

    // Both host settings name the test server, so the race reaches it whichever build flag is set.
    // The sub_type is also the name of the channel on which the tests later expect a subscription
    // and push the disconnect.
    json event(const std::string& theme = "") const {
        return {{"slug", "slot-race"},
                {"sub_type", "slot-race-all"},
                {"settings", {{"socket", hostAndPort()}, {"socket_dev", hostAndPort()}}},
                {"outputData", {{"manager", "slotrace"}, {"theme", theme}}}};
    }
    // A failed ASSERT here returns only from this helper, not from the calling test. The message
    // lambda runs only on failure and then prints the collected log lines, which show how far the
    // load came.
    void activate() {
        slotRaceManager->init(event());
        ASSERT_TRUE(until([] { return slotRaceManager->isActive(); })) << [&] {
            std::string all;
            for (const auto& line : logLines) all += line + "\n";
            return all;
        }();
    }
    // Runs the preparation; true once its continuation ran.
    std::shared_ptr<int> prepare() {
        // A shared counter and not a flag: the continuation holds its own reference, so it may run
        // late, and a second run would show as 2. Tests compare it with exactly 1 or 0.
        auto continued = std::make_shared<int>(0);
        slotRaceManager->prepareRace("book-of-glimmer", [continued] { ++*continued; });
        return continued;
    }
    // Tests that a name is there before reading it, as there may be no current overlay.
    bool overlayShown(const char* name) const {
        return uiManager->getCurrentOverlayName() && *uiManager->getCurrentOverlayName() == name;
    }
    // Gives null when no overlay is up or the current one is of another type, so callers check the
    // result before using it. The plain pointer does not keep the layer alive and must not be used
    // after the layer has closed.
    template <class T>
    T* layer() const {
        return dynamic_cast<T*>(uiManager->getCurrentOverlay().get());
    }
    // Taps the named object `times` times (a second tap of an impatient player).
    static void tapNamed(engine::Group& root, const std::string& name, int times = 1) {
        // The object is looked up once and held through all taps. A second tap therefore reaches
        // the same button even if the first tap has already closed its layer, which is how the
        // tests prove that a choice is reported once.
        auto object = root.findByName(name);
        ASSERT_TRUE(object) << name;
        for (int i = 0; i < times; ++i) object->deliverTap({});
    }
    // Starts the race socket on the lobby channel and waits for its connect.
    void connectRace() {
        // Needs activate first. The lobbies reply opens the choice, the tap on the mid offer asks
        // for setLobby, and that reply puts the race on lobby-mid. Both replies stay set on the
        // server afterwards.
        server().setReply("slot-race/lobbies", {{"status", 200}, {"lobbies", {{"status", true}, {"lobbies", offers()}}}});
        server().setReply("slot-race/setLobby",
                          {{"status", 200}, {"setLobby", {{"channel", "lobby-mid"}, {"isLobby", true}}}});
        auto continued = prepare();
        ASSERT_TRUE(until([&] { return overlayShown(SlotRace::kLobbySelect); }));
        tapNamed(*layer<channelrace::slot::LobbySelectLayer>()->content(), "slot-race.lobby.start.slot-race-mid");
        // Waits for two things that come separately: the game's continuation and the socket's
        // connection. Only then is the subscription looked for. Its message is JSON text inside a
        // JSON string, hence the escaped quotes.
        ASSERT_TRUE(until([&] { return *continued == 1 && race().isConnected(); }));
        ASSERT_TRUE(waitForSent(R"(42["message","{\"i\":\"subscribe\",\"c\":\"lobby-mid\",\"u\":\")" + user +
                                R"(\",\"p\":{}}"])"));
    }
    // A race connected while a stand-in slot scene is on top.
    void raceBesideASlot() {
        // The scene registered under the game scene's name is an empty one, so the race sees a
        // slot on top while no track or page is built. The race is connected before the scene
        // opens.
        activate();
        connectRace();
        engine::scenes().registry().add(kGameWebViewScene, [] { return std::make_unique<engine::Scene>(); });
        engine::scenes().gotoScene(kGameWebViewScene);
        engine::runtime().advance(50);
    }
    // Pushes one channel message and waits until the race handled it.
    void intent(const std::string& name, const json& p, const std::string& channel = "lobby-mid") {
        // I/O only: the clock stays where the message's times were taken.
        pushIntent(name, p, channel);
    }
    // Puts all racers into one team. The JSON object keeps its keys sorted, so the race visits the
    // racers by id and not in the order of the vector: a, user, b is visited as a, b, user.
    static json teams(const std::vector<std::pair<std::string, json>>& racers) {
        json stats = json::object();
        for (const auto& [id, record] : racers) stats[id] = record;
        return {{"t1", {{"stats", stats}}}};
    }
    // Milliseconds of device time plus the server's lead, which is known in whole-second units and
    // so multiplied by 1000. With a server 5 s ahead, 5000 is added. Message times must be on the
    // server's clock, as a real channel message's would be.
    std::int64_t serverNowMs() const {
        auto& loop = engine::runtime();
        return loop.deviceTimeMs() + (dataManager->getServerTime() - loop.deviceTime()) * 1000;
    }
};

TEST_F(SlotRaceTest, InitTakesTheBuildsHostOnceAndAFailedLoadLeavesTheRaceOff) {
    for (const bool release : {true, false}) {
        // init does nothing while the race is active, so each pass has to reset first or the
        // second build flag would never be read.
        slotRaceManager->reset();
        appConfig->isReleaseBuild = release;
        json config = event("neon");
        // The hosts are plain names that are only compared with socketHost; the test opens no race
        // connection to them.
        config["settings"] = {{"socket", "release.host"}, {"socket_dev", "dev.host"}};
        slotRaceManager->init(config);
        ASSERT_TRUE(until([] { return slotRaceManager->isActive(); }));
        EXPECT_EQ(race().socketHost(), release ? "release.host" : "dev.host");
        EXPECT_EQ(race().getTheme(), "neon");
        EXPECT_EQ(race().getFlagCount(), 4);
        slotRaceManager->init(event("other"));  // while active: nothing
        EXPECT_EQ(race().getTheme(), "neon");
    }
    // The loop above ended with false, so the flag is set back before the failing loads. These are
    // an HTTP error and a good status that lacks the initialData record.
    appConfig->isReleaseBuild = true;
    for (const json& reply : {json{{"http", 500}}, json{{"status", 200}}}) {
        slotRaceManager->reset();
        server().setReply("slot-race/initialData", reply);
        // The server's list still holds the earlier requests, so the wait looks for one more than
        // before. The 200 ms after it give the reply time to act, because a check that nothing
        // became active would otherwise pass too early.
        const auto asked = server().requests("/slot-race/initialData").size();
        slotRaceManager->init(event());
        ASSERT_TRUE(until([&] { return server().requests("/slot-race/initialData").size() > asked; }));
        engine::runtime().advance(200);
        EXPECT_FALSE(slotRaceManager->isActive()) << reply.dump();
    }
}

// Every road of the preparation: what opens, whether the game starts, and
// the channel the race is left on.
TEST_F(SlotRaceTest, ThePreparationRoadsEndInTheGameOrInNothingAsChosen) {
    activate();
    // One row of the table: the pack's outcome and the two server replies go in, and then come the
    // layer to expect, the button to tap and the result. continued is the exact number of game
    // starts, and an empty channel means the race is on none.
    struct Road {
        const char* name;
        bool pack;
        json lobbies, setLobby;
        const char* layerShown;   // nullptr: none
        std::string tap;          // a button of that layer
        int continued;
        std::optional<std::string> channel;
    };
    // The status is false here as in the plain "status false" row; it is redirect and channel that
    // turn it into the resume question.
    const json resume = {{"status", 200}, {"lobbies", {{"status", false}, {"redirect", true}, {"channel", "race-7"}}}};
    const json choice = {{"status", 200}, {"lobbies", {{"status", true}, {"lobbies", offers()}}}};
    const json set = {{"status", 200}, {"setLobby", {{"channel", "lobby-mid"}, {"isLobby", true}}}};
    // Every row but the last starts the game exactly once, even when the pack, the lobbies or
    // setLobby fail. Only closing the lobby choice gives neither a game nor a race. In the row
    // without setLobby a key is chosen, yet the race is left without a channel.
    const std::vector<Road> roads = {
        {"pack fails", false, choice, set, nullptr, "", 1, std::nullopt},
        {"lobbies fail", true, {{"http", 500}}, set, nullptr, "", 1, std::nullopt},
        {"no lobbies", true, {{"status", 200}}, set, nullptr, "", 1, std::nullopt},
        {"status true without offers", true, {{"status", 200}, {"lobbies", {{"status", true}}}}, set,
         nullptr, "", 1, std::nullopt},
        {"status false", true, {{"status", 200}, {"lobbies", {{"status", false}}}}, set, nullptr, "", 1,
         std::nullopt},
        {"resume", true, resume, set, SlotRace::kResumeGame, "slot-race.resume.continue", 1, "race-7"},
        {"quit", true, resume, set, SlotRace::kResumeGame, "slot-race.resume.norace", 1, std::nullopt},
        {"a key", true, choice, set, SlotRace::kLobbySelect, "slot-race.lobby.start.slot-race-mid", 1, "lobby-mid"},
        {"a key without setLobby", true, choice, {{"status", 200}}, SlotRace::kLobbySelect,
         "slot-race.lobby.start.slot-race-min", 1, std::nullopt},
        {"nothing chosen", true, choice, set, SlotRace::kLobbySelect, "slot-race.lobby.norace", 1, std::nullopt},
        {"closed", true, choice, set, SlotRace::kLobbySelect, "slot-race.lobby.close", 0, std::nullopt},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        packOk = road.pack;
        server().setReply("slot-race/lobbies", road.lobbies);
        server().setReply("slot-race/setLobby", road.setLobby);
        // The resume road's continueGame fails: the race goes on regardless.
        server().setReply("slot-race/continueGame", {{"http", 500}});
        auto continued = prepare();
        if (road.layerShown) {
            ASSERT_TRUE(until([&] { return overlayShown(road.layerShown); }));
            // The lobby and resume layers are both reached through their common base, as only
            // content() is needed to find the button.
            auto* shown = dynamic_cast<BaseOverlay*>(uiManager->getCurrentOverlay().get());
            tapNamed(*shown->content(), road.tap, 2);  // the second tap reports nothing more
        }
        // The result is left unread on purpose: on the "closed" road the counter stays 0 and the
        // wait runs out. The 100 ms that follow leave room for a wrong second start to show up in
        // the count.
        until([&] { return *continued > 0; });
        engine::runtime().advance(100);
        // The lambda runs only when the check fails. It then empties logLines as well, so the next
        // failing road does not print this road's lines again.
        EXPECT_EQ(*continued, road.continued) << [&] {
            std::string all;
            for (const auto& line : logLines) all += line + "\n";
            logLines.clear();
            return all;
        }();
        EXPECT_EQ(race().currentChannel(), road.channel);
        // The roads share one race, so the layer and the channel of this road are cleared before
        // the next. Otherwise a leftover channel such as race-7 could be taken for the next road's
        // result.
        uiManager->hideOverlay();
        race().stopRace();
    }
}

TEST_F(SlotRaceTest, AThemeThatNamesNoPackStartsTheGameWithoutARace) {
    // The server would offer lobbies if it were asked. The game starting at once can therefore not
    // be explained by an empty reply, and the check on the request list shows that the question
    // was not even sent.
    server().setReply("slot-race/lobbies", {{"status", 200}, {"lobbies", {{"status", true}, {"lobbies", offers()}}}});
    slotRaceManager->init(event("../../boot"));
    ASSERT_TRUE(until([] { return slotRaceManager->isActive(); }));
    EXPECT_EQ(race().getTheme(), "");
    auto continued = prepare();
    // Checked without any wait: with an empty theme the continuation has already run when
    // prepareRace returns.
    EXPECT_EQ(*continued, 1);
    EXPECT_TRUE(server().requests("/slot-race/lobbies").empty());
    EXPECT_FALSE(logged("showOverlay: src.view.featureLoader"));
}

TEST_F(SlotRaceTest, ARefusedLayerStartsTheGame) {
    activate();
    server().setReply("slot-race/lobbies", {{"status", 200}, {"lobbies", {{"status", true}, {"lobbies", offers()}}}});
    // Takes the place of the layer registered in SetUp with a factory that returns no layer. The
    // offers are good, so the preparation does reach the point of showing the choice and has to go
    // on to the game from there.
    uiManager->overlays().add(SlotRace::kLobbySelect, [] { return std::shared_ptr<Overlay>(); });
    auto continued = prepare();
    ASSERT_TRUE(until([&] { return *continued == 1; }));
    EXPECT_FALSE(race().isInRace());
}

TEST_F(SlotRaceTest, TheSocketSubscribesBothChannelsAgainAfterAForcedClose) {
    activate();
    connectRace();
    const auto sockets = waitForOpenSockets(1);
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(sockets[0].path, kEntry);
    const std::string all = R"(42["message","{\"i\":\"subscribe\",\"c\":\"slot-race-all\",\"u\":\")" + user + R"(\",\"p\":{}}"])";
    // The count covers everything sent in the test so far, so it goes from 1 to 2 when the new
    // socket subscribes again. The exact 2 at the end also rules out a doubled subscription.
    EXPECT_EQ(countSent(all), 1u);
    server().closeSocket(testserver::SocketTarget(user, kEntry), testserver::CloseKind::WebSocket);
    // The channel service's reconnection brings the socket back.
    for (int second = 0; second < 120 && countSent(all) < 2u; ++second) {
        // Two kinds of time are needed here: the virtual clock moves on by a second to let a
        // reconnect timer fire, and the short runUntil then lets the socket's traffic pass. The
        // loop gives up after 120 virtual seconds.
        engine::runtime().advance(1000);
        engine::runtime().runUntil([&] { return countSent(all) >= 2u; }, 20);
    }
    EXPECT_EQ(countSent(all), 2u);
}

TEST_F(SlotRaceTest, TheIntentsPlaceMoveSyncLeaveAndStopTheRace) {
    activate();
    connectRace();
    // A join of type "lobby" puts the race into its lobby state; the later sync into a game
    // channel ends that state.
    intent("join", {{"ts", serverNowMs()}, {"type", "lobby"}, {"channel", "lobby-mid"}});
    EXPECT_EQ(race().inLobby(), true);
    // All places 0: the player first, the others 2, 3 in their visiting order.
    const json zero = {{"progress", 0}, {"place", 0}};
    intent("init", {{"teams", teams({{"a", zero}, {user, zero}, {"b", zero}})}, {"startTime", serverNowMs() + 3000},
                    {"ts", serverNowMs()}});
    ASSERT_EQ(race().getPlayers().size(), 3u);
    // With all places at 0 the ranks cannot come from the message. The visiting order is a, b,
    // user, so the own racer is taken out of that order to get rank 1, while a and b get 2 and 3.
    EXPECT_EQ(race().getUserStatus(user)->rank, 1);
    EXPECT_EQ(race().getUserStatus("a")->rank, 2);
    EXPECT_EQ(race().getUserStatus("b")->rank, 3);
    EXPECT_EQ(race().totalConnectedPlayerCount(), 3);
    // The own marker from 0 to 3 at the same place shows its badge.
    EXPECT_FALSE(race().getUserStatus(user)->rankDisplay());
    // The racers' avatars are asked for at once, all in one request.
    ASSERT_TRUE(until([&] { return !server().requests("/slot-race/getAvatarData").empty(); }));
    const json asked = json::parse(server().requests("/slot-race/getAvatarData").back().body);
    // One string with the ids separated by blanks, in the sorted order in which the JSON object
    // gives the racers.
    EXPECT_EQ(asked["userIds"], "a b " + user);
    // The own place stays 1 and only the progress leaves 0, so the badge appears because of the
    // move and not because of a new rank.
    intent("stats", {{"teams", teams({{user, {{"progress", 3.7}, {"place", 1}}}, {"a", zero}, {"b", zero}})}});
    EXPECT_TRUE(race().getUserStatus(user)->rankDisplay());
    // The fraction of 3.7 is cut off; rounding would give 4.
    EXPECT_EQ(race().getUserStatus(user)->status.p, 3);
    // A team that is no record is skipped.
    intent("stats", {{"teams", json::array({7, nullptr})}});
    EXPECT_EQ(race().getPlayers().size(), 3u);
    // Sync into a game channel, then back to a lobby.
    intent("sync", {{"gameChannel", "race-9"}, {"lobby", "lobby-mid"}, {"inQueue", false},
                    {"stats", {{"teams", teams({{user, {{"progress", 20}, {"place", 2}}}, {"c", {{"progress", 30}, {"place", 1}}}})}}}});
    // The sync replaces both the channel and the racers' state: the race now listens on race-9,
    // and the own rank comes from the place in the stats, 2, with c in front.
    EXPECT_EQ(race().currentChannel(), "race-9");
    EXPECT_EQ(race().inLobby(), false);
    EXPECT_EQ(race().getUserStatus(user)->rank, 2);
    ASSERT_TRUE(race().getUserStatus("c"));
    EXPECT_TRUE(race().getUserStatus("c")->isJoined) << "a running game's racers stand on the track at once";
    // The game's racers are asked for their avatars and names in one request.
    ASSERT_TRUE(until([&] { return server().requests("/slot-race/getAvatarData").size() == 2; }));
    // The second lookup names c and the own player, without a and b of the lobby. The own id is
    // asked for again although it was part of the first request.
    EXPECT_EQ(json::parse(server().requests("/slot-race/getAvatarData").back().body)["userIds"], "c " + user);
    // Pushed on race-9, the channel the race is on by now. With an empty gameChannel the race goes
    // to the channel named in lobby.
    intent("sync", {{"gameChannel", ""}, {"lobby", "lobby-mid"}, {"inQueue", false}}, "race-9");
    EXPECT_EQ(race().currentChannel(), "lobby-mid");
    EXPECT_EQ(race().inLobby(), true);
    // Leave of another channel keeps the race; of the current one ends it.
    intent("leave", {{"channel", "race-9"}});
    EXPECT_TRUE(race().isInRace());
    intent("leave", {{"channel", "lobby-mid"}});
    EXPECT_FALSE(race().isInRace());
    // Sent on slot-race-all, as the lobby channel was just left. A leave ends the race on its
    // channel; the disconnect takes down the socket itself.
    intent("disconnect", json::object(), "slot-race-all");
    EXPECT_FALSE(race().socketService().isConnected());
}

// The join simulation on the virtual clock with a seeded random.
TEST_F(SlotRaceTest, TheJoinSimulationEndsOnItsFinalTickWithTheCountdown) {
    raceBesideASlot();
    ASSERT_TRUE(uiManager->isGameWebViewOnTop());
    intent("join", {{"ts", serverNowMs()}, {"type", "lobby"}, {"channel", "lobby-mid"}});
    // ahead is the time in ms from now to the game's start, racers counts the own player too, and
    // countdown says whether the simulated joining is expected to run.
    struct Case {
        std::int64_t ahead;
        int racers;
        bool countdown;
    };
    // With 20 s to the start the racers join one by one; with 5 s that is skipped and all stand on
    // the track at once. The case with two racers checks the joining when there is only one other
    // racer to wait for.
    for (const Case c : {Case{20000, 4, true}, Case{5000, 4, false}, Case{20000, 2, true}}) {
        SCOPED_TRACE(c.ahead);
        // Seeded in each pass, so a case draws the same random numbers whatever ran before it.
        engine::runtime().random().seed(3);
        std::vector<std::pair<int, int>> calls;
        // Set anew in each pass because it writes into that pass's own vector.
        race().setPlayerJoinListener([&](int joined, int total) { calls.emplace_back(joined, total); });
        std::vector<std::pair<std::string, json>> racers = {{user, {{"progress", 0}, {"place", 0}}}};
        for (int i = 1; i < c.racers; ++i) racers.push_back({"r" + std::to_string(i), {{"progress", 0}, {"place", 0}}});
        banners.clear();
        intent("join", {{"ts", serverNowMs()}, {"type", "game"}, {"channel", "lobby-mid"}});  // clears the racers
        intent("init", {{"teams", teams(racers)}, {"startTime", serverNowMs() + c.ahead}, {"ts", serverNowMs()}});
        // Pushing an intent does not move the virtual clock, so this reading is also the moment of
        // the init. The banner times are measured from it.
        const double start = engine::runtime().getTimer();
        engine::runtime().advance(16000);
        std::vector<double> countdowns;
        // Other banners may arrive during the 16 s as well, so only the countdown's are picked
        // out, and their times are made relative to the init.
        for (const auto& b : banners) {
            if (b.path == SlotRace::kCountDownBanner) countdowns.push_back(b.at - start);
        }
        // In the short case there is neither a join report nor a countdown, and the markers are
        // marked as joined without any simulation.
        if (!c.countdown) {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(countdowns.empty());
            for (const auto& [id, marker] : race().getPlayers()) EXPECT_TRUE(marker->isJoined);
            continue;
        }
        // The ticks come every 500 ms: 31 of them make 15500 ms, and 200 ms more give the 15700
        // checked below. The advance of 16000 ms just covers this.
        ASSERT_EQ(countdowns.size(), 1u) << banners.size() << " banners, " << calls.size() << " join calls";
        // 29 steps: the final tick is the 31st, 15.5 s after init; the countdown 200 ms later.
        EXPECT_NEAR(countdowns[0], 15700, 20);
        ASSERT_FALSE(calls.empty());
        // The last report always names the full number, so no racer is left waiting when the
        // countdown starts.
        EXPECT_EQ(calls.back(), std::make_pair(c.racers, c.racers));
        // With one other racer there is nobody to report in between: up to the final tick each
        // report counts just the own player.
        if (c.racers == 2) {
            for (std::size_t i = 0; i + 1 < calls.size(); ++i) EXPECT_EQ(calls[i].first, 1);
        }
        // The random steps may repeat a count but never lower it.
        for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_GE(calls[i].first, calls[i - 1].first);
    }
}

// A sync into a running game, or the race's end, stops the lobby's wait:
// no waiting banner comes back over the slot.
TEST_F(SlotRaceTest, ASyncIntoAGameOrTheRacesEndStopsTheWaitForRacers) {
    raceBesideASlot();
    const json zero = {{"progress", 0}, {"place", 0}};
    // Brings the race into the middle of its wait: the start is 20 s away and only 1 s has passed,
    // so the joining is still running when the lambda returns. The channel is a parameter because
    // the second round is pushed on race-9.
    const auto waitInLobby = [&](const std::string& on) {
        intent("join", {{"ts", serverNowMs()}, {"type", "lobby"}, {"channel", "lobby-mid"}}, on);
        intent("init", {{"teams", teams({{user, zero}, {"r1", zero}})}, {"startTime", serverNowMs() + 20000},
                        {"ts", serverNowMs()}}, on);
        engine::runtime().advance(1000);
    };
    // The 20 s are longer than the whole join simulation, so a timer left over from it would fire
    // in that time. The queue is looked at too, because a banner that was already showing would
    // not be in the cleared list.
    const auto noWaitingBanner = [&] {
        banners.clear();
        engine::runtime().advance(20000);
        for (const auto& b : banners) EXPECT_NE(b.path, SlotRace::kWaitingBanner);
        EXPECT_NE(bannerQueueLink->visibleType(), SlotRace::kWaitingBanner);
    };
    waitInLobby("lobby-mid");
    // Here the sync has no inQueue field, and the race still enters the running game.
    intent("sync", {{"gameChannel", "race-9"}, {"lobby", "lobby-mid"},
                    {"stats", {{"teams", teams({{user, {{"progress", 40}, {"place", 2}}}, {"r1", {{"progress", 50}, {"place", 1}}}})}}}});
    ASSERT_TRUE(race().getUserStatus("r1"));
    EXPECT_TRUE(race().getUserStatus("r1")->isJoined) << "a running game's racers stand on the track";
    noWaitingBanner();
    waitInLobby("race-9");  // the game channel's subscription stands
    // The second way to end the wait: the race itself is over, while the slot scene stays on top.
    intent("disconnect", json::object(), "slot-race-all");
    noWaitingBanner();
}

TEST_F(SlotRaceTest, TheFinishShowsTheResultClearsAndWaitsAndALogoutEndsIt) {
    raceBesideASlot();
    // Four other racers take places 1 to 4, and the own one, if wanted, comes fifth. The returned
    // time is that of the finish message, since the intent does not move the clock, and serves as
    // zero for the banner times.
    const auto finish = [&](bool withMe) {
        std::vector<std::pair<std::string, json>> racers;
        for (int i = 1; i <= 4; ++i) racers.push_back({"r" + std::to_string(i), {{"progress", 100}, {"place", i}, {"flags", 4 - i}, {"reward", 100 * i}}});
        if (withMe) racers.push_back({user, {{"progress", 90}, {"place", 5}, {"flags", 0}, {"reward", 0}}});
        banners.clear();
        intent("finish", {{"teams", teams(racers)}});
        return engine::runtime().getTimer();
    };
    double start = finish(true);
    // The final places are applied as soon as the message is handled, before the result banner is
    // shown.
    EXPECT_EQ(race().getUserStatus(user)->rank, 5);
    // Long enough for the whole sequence: the result after 1 s, the clearing of the markers after
    // 4 s and the waiting banner after 11 s.
    engine::runtime().advance(12000);
    ASSERT_GE(banners.size(), 2u);
    EXPECT_EQ(banners[0].path, SlotRace::kResultBanner);
    EXPECT_NEAR(banners[0].at - start, 1000, 20);
    // The banner carries the own rank and a ranking of all five racers ordered from 1 to 5, so the
    // own player is part of the list.
    const json& result = banners[0].data["data"];
    EXPECT_EQ(result["rank"], 5);
    ASSERT_EQ(result["ranking"].size(), 5u);
    EXPECT_EQ(result["ranking"][0]["rank"], 1);
    EXPECT_EQ(result["ranking"][4]["rank"], 5);
    EXPECT_TRUE(race().getPlayers().empty());  // cleared at 4 s
    EXPECT_EQ(banners.back().path, SlotRace::kWaitingBanner);
    EXPECT_NEAR(banners.back().at - start, 11000, 20);
    // Without an own marker: no result banner.
    start = finish(false);
    // Two seconds are past the moment at which a result would have appeared, and still before the
    // waiting banner at 11 s.
    engine::runtime().advance(2000);
    EXPECT_TRUE(banners.empty());
    // A logout 0.5 s after the finish: nothing follows, the race is off.
    finish(true);
    // Half a second is before the first banner, so the result, the clearing and the waiting banner
    // are all still to come when the logout happens.
    engine::runtime().advance(500);
    loginSession->end("logout");
    eventManager->reset();
    engine::runtime().advance(12000);
    EXPECT_TRUE(banners.empty());
    EXPECT_FALSE(slotRaceManager->isActive());
    // The count goes from the 4 of the initial data back to 0. The markers are gone as well,
    // through the reset and not through the clearing at 4 s.
    EXPECT_EQ(race().getFlagCount(), 0);
    EXPECT_TRUE(race().getPlayers().empty());
}

TEST_F(SlotRaceTest, TheLobbyChoiceShowsItsOffersAndReportsOnce) {
    activate();
    struct Case {
        json offers;
        std::vector<std::string> boxes;
    };
    json partial = offers();
    // Two ways for an offer to drop out: the high one is missing altogether, and the low one lacks
    // its flags. Only the mid box is left.
    partial.erase("slot-race-max");
    partial["slot-race-min"].erase("flags");
    for (const Case& c : {Case{offers(), {"slot-race-min", "slot-race-mid", "slot-race-max"}},
                          Case{partial, {"slot-race-mid"}}, Case{json::object(), {}}}) {
        std::vector<std::optional<std::string>> reported;
        // Calls the layer without the preparation and the server. The callback gets the chosen
        // key, or nullopt for playing without a race; the vector shows how often it was called.
        race().showLobbySelect(c.offers, [&](std::optional<std::string> key) { reported.push_back(key); });
        // Gives the opening time to end, so that the box is at its full scale of 1 when it is
        // measured.
        engine::runtime().advance(700);
        if (c.boxes.empty()) {
            // No box: the same as playing without a race.
            EXPECT_EQ(reported, std::vector<std::optional<std::string>>{std::nullopt});
            EXPECT_FALSE(overlayShown(SlotRace::kLobbySelect));
            continue;
        }
        auto* shown = layer<channelrace::slot::LobbySelectLayer>();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->boxes(), c.boxes);
        auto box = std::dynamic_pointer_cast<engine::Group>(shown->content()->findByName("slot-race.lobby.box.slot-race-mid"));
        ASSERT_TRUE(box);
        EXPECT_DOUBLE_EQ(box->xScale(), 1);
        std::vector<std::string> texts;
        collectTexts(*box, texts);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "3x"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "1.250.000"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "MID"), texts.end());
        shown->getDarkener()->deliverTap({});  // swallowed
        EXPECT_TRUE(reported.empty());
        // The second tap comes before the clock moves, so the layer is still within the same
        // moment of closing; the report must stay single even then.
        tapNamed(*shown->content(), "slot-race.lobby.start.slot-race-mid", 2);
        EXPECT_EQ(reported, std::vector<std::optional<std::string>>{"slot-race-mid"});
        engine::runtime().advance(100);
        EXPECT_FALSE(overlayShown(SlotRace::kLobbySelect));
    }
}

// An offer holding a prize, a flag count or a bet outside its range is left
// out like an incomplete one; the others stay.
TEST_F(SlotRaceTest, ALobbyOfferWithANumberOutsideItsRangeIsLeftOut) {
    activate();
    struct Row {
        json value;
        bool shown;
    };
    // The lower end is crossed by -1 already, while 2147483648, one more than a 32-bit signed
    // integer holds, is still accepted. 1e300 is too large. A null counts as acceptable and so
    // does the text "7", but "many" is no number.
    const Row rows[] = {{1e300, false}, {-1, false},     {-2147483648.0, false}, {2147483648.0, true},
                        {1e9, true},    {"many", false}, {nullptr, true},        {"7", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value.dump());
        // The value goes into a prize of the low offer and into the highest bet of the high one,
        // so each row tests both fields at once. The mid offer is untouched and has to stay in
        // every row.
        json all = offers();
        all["slot-race-min"]["rewards"]["2"]["amount"] = row.value;
        all["slot-race-max"]["maxbet"] = row.value;
        std::vector<std::string> expected = {"slot-race-min", "slot-race-mid", "slot-race-max"};
        if (!row.shown) expected = {"slot-race-mid"};
        race().showLobbySelect(all, [](std::optional<std::string>) {});
        engine::runtime().advance(700);
        auto* shown = layer<channelrace::slot::LobbySelectLayer>();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->boxes(), expected);
        // The mid box is there in every row, so its button is the one way that always closes the
        // layer before the next row opens it again.
        tapNamed(*shown->content(), "slot-race.lobby.start.slot-race-mid", 2);
        engine::runtime().advance(100);
        ASSERT_FALSE(overlayShown(SlotRace::kLobbySelect));
    }
}

TEST_F(SlotRaceTest, TheResumeLayerReportsItsChoiceAndIgnoresTheDarkener) {
    activate();
    for (const bool resume : {true, false}) {
        std::vector<bool> reported;
        race().showResumeGame([&](bool r) { reported.push_back(r); });
        engine::runtime().advance(600);
        auto* shown = layer<channelrace::slot::ResumeGameLayer>();
        ASSERT_TRUE(shown);
        // A tap beside the layer reports nothing, and there is no close button. The two buttons
        // are thus the ways out that the test leaves, and each reports its own bool.
        shown->getDarkener()->deliverTap({});
        EXPECT_TRUE(reported.empty());
        EXPECT_FALSE(shown->content()->findByName("slot-race.lobby.close"));
        tapNamed(*shown->content(), resume ? "slot-race.resume.continue" : "slot-race.resume.norace");
        EXPECT_EQ(reported, std::vector<bool>{resume});
        engine::runtime().advance(100);
        EXPECT_FALSE(overlayShown(SlotRace::kResumeGame));
    }
}

// Works on single markers without an active race or a connected socket. The tests set a marker's
// progress by hand and follow it on the virtual clock.
class SlotRaceMarkerTest : public SlotRaceTest {
protected:
    // The progress is set before updatePosition, which places the marker by it. The view goes into
    // the group first, so the marker has a parent when it is placed.
    std::shared_ptr<Player> marker(int rank, double p, bool isMe = false) {
        auto m = Player::createPlayer(isMe ? user : "other", isMe, true);
        layerGroup->insert(m->view());
        m->status.p = p;
        m->setRank(rank, false);
        m->updatePosition();
        return m;
    }
    // Does what a status message does for a marker: it stores the progress and then asks for the
    // new position. The move itself takes virtual time, so the caller has to advance the clock.
    void moveTo(Player& m, double p) {
        m.status.p = p;
        m.updatePosition();
    }
    std::shared_ptr<engine::Group> layerGroup = kit::_newGrp();
};

TEST_F(SlotRaceMarkerTest, MarkersWaitOnTheirStartSlotsAndRunTheCorners) {
    // The waiting places of ranks 1 to 3 at progress 0, found by rank - 1. They stand close
    // together at the top of the left leg, and neither the badge nor the speed trail is shown
    // there.
    const std::pair<double, double> slots[] = {{-214, -93}, {-224, -98}, {-214, -103}};
    for (int rank = 1; rank <= 3; ++rank) {
        auto m = marker(rank, 0);
        EXPECT_DOUBLE_EQ(m->view()->x(), slots[rank - 1].first);
        EXPECT_DOUBLE_EQ(m->view()->y(), slots[rank - 1].second);
        EXPECT_FALSE(m->rankDisplay());
        EXPECT_FALSE(m->speedo()->isVisible());
    }
    // 10 -> 50: the bottom-left corner in 500 ms, then along to x 0.
    auto m = marker(4, 10);
    // Lets the placing at progress 10 finish, so that the times below belong to the tested move
    // alone.
    engine::runtime().advance(600);
    moveTo(*m, 50);
    // While this flag is set the marker is in a corner and takes no new target. Without it a
    // second move would cut the corner short and leave the track.
    EXPECT_TRUE(m->blockPositionChange);
    engine::runtime().advance(500);
    EXPECT_DOUBLE_EQ(m->view()->x(), Player::kLeftX);
    EXPECT_DOUBLE_EQ(m->view()->y(), Player::kBottomY);
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(m->view()->x(), 0);
    // 10 -> 80 through both corners, a status during the corner waits for it.
    auto n = marker(4, 10);
    engine::runtime().advance(600);
    moveTo(*n, 80);
    // At 700 ms the first corner is done, but the way to 80 leads through the second one, so the
    // next update still meets a blocked marker.
    engine::runtime().advance(700);
    moveTo(*n, 90);  // ignored while the corner runs
    // The target stays 80 although status.p already holds 90. The newer value is not lost: it is
    // read once the corner is done.
    EXPECT_EQ(n->previousStatus, 80);
    engine::runtime().advance(900);
    EXPECT_DOUBLE_EQ(n->view()->x(), Player::kRightX);
    engine::runtime().advance(600);
    // On the right leg the progress runs from 70 to 100 over a height of 180. For 90 that is 20 of
    // 30 done, so -62.5 + 60 = -2.5, and the floor gives -3.
    EXPECT_DOUBLE_EQ(n->view()->y(), std::floor(-62.5 + 180 * (1 - 20.0 / 30)));  // the latest: 90
    moveTo(*n, 100);
    engine::runtime().advance(600);
    // The finish has a place of its own: the leg's formula would give -62.5 for 100, while the
    // marker stands at y -93.
    EXPECT_DOUBLE_EQ(n->view()->x(), 219);
    EXPECT_DOUBLE_EQ(n->view()->y(), -93);
    // 10 -> 80 ends at y 57 when nothing comes between.
    auto k = marker(4, 10);
    engine::runtime().advance(600);
    moveTo(*k, 80);
    engine::runtime().advance(2200);
    // The same leg formula for 80: 10 of 30 done leaves two thirds of 180, so -62.5 + 120 = 57.5,
    // cut down to 57.
    EXPECT_DOUBLE_EQ(k->view()->y(), 57);
}

TEST_F(SlotRaceMarkerTest, TrailsBadgesAndAvatarsFollowTheirRules) {
    auto m = marker(4, 40);
    // The trail's own height before any stretching, used below as the lower limit for a trail.
    const double natural = m->speedo()->height() > 0 ? m->speedo()->height() : 0;
    engine::runtime().advance(700);
    m->showSpeedTrail("bottom", 500);
    engine::runtime().advance(300);
    // The asked length of 500 is limited to 200, and for the bottom stretch the trail is turned to
    // lie along the track.
    EXPECT_DOUBLE_EQ(m->speedo()->height(), 200);
    EXPECT_DOUBLE_EQ(m->speedo()->rotation(), -90);
    engine::runtime().advance(400);
    // A negative length must not shrink or flip the trail: its height stays between the natural
    // one and 200.
    m->showSpeedTrail("left", -50);
    engine::runtime().advance(300);
    EXPECT_GE(m->speedo()->height(), natural - 0.01);
    EXPECT_LE(m->speedo()->height(), 200);
    struct Badge {
        // from and to are ranks, where 0 stands for a marker that starts outside the first three;
        // it is made with rank 9. The own marker shows a badge at any of the tested ranks, another
        // racer only when it reaches the first three.
        bool isMe;
        int from, to;
        bool shown;
    };
    for (const Badge b : {Badge{true, 0, 7, true}, Badge{false, 0, 4, false}, Badge{false, 0, 2, true},
                          Badge{false, 3, 4, false}}) {
        auto r = marker(b.from == 0 ? 9 : b.from, 5, b.isMe);
        r->setRank(b.to, false);
        EXPECT_EQ(static_cast<bool>(r->rankDisplay()), b.shown) << b.to;
    }
    auto own = marker(1, 0, true);
    // Before any avatar data the frame is the one numbered 10; setAvatarData below changes it to
    // the given league, 3. The own marker is also drawn larger, at 1.1.
    EXPECT_EQ(own->frameName(), "league/frame_ranking_10");
    EXPECT_DOUBLE_EQ(own->player()->xScale(), 1.1);
    // The disc holds its frame, the avatar at 0.75 and the league frame.
    ASSERT_GE(own->player()->numChildren(), 3u);
    EXPECT_DOUBLE_EQ(own->player()->child(1)->xScale(), 0.75);
    // The team race's avatars keep their half size.
    auto team = kit::_newGrp();
    slotrace::addAvatar(*team, SlotRaceSetup{}, "", 40, "mask", "test");
    EXPECT_DOUBLE_EQ(team->child(0)->xScale(), 0.5);
    own->setAvatarData("Rita", "//cdn.example/a.png", 3);
    EXPECT_EQ(own->frameName(), "league/frame_ranking_3");
    // Kept exactly as it was given, without a scheme being added.
    EXPECT_EQ(own->avatarUrl, "//cdn.example/a.png");
}

TEST_F(SlotRaceMarkerTest, AnotherRacerShowsThePlaceholderFaceUntilItsAvatarIsDrawn) {
    // Without avatar data (a refused or empty lookup) the disc is no bare frame.
    auto other = marker(2, 0);
    // Only the disc's frame and the face: the league frame is the third child that comes with the
    // avatar data.
    ASSERT_EQ(other->player()->numChildren(), 2u);
    auto face = std::dynamic_pointer_cast<engine::Group>(other->player()->child(1));
    ASSERT_TRUE(face);
    ASSERT_EQ(face->numChildren(), 1u);
    EXPECT_DOUBLE_EQ(face->child(0)->width(), Player::kAvatarSize);
    EXPECT_DOUBLE_EQ(face->xScale(), 0.75);
    // The avatar takes the face's place instead of lying over it.
    other->setAvatarData("Rita", "//cdn.example/a.png", 3);
    // The test still holds the face, so it can ask whether the face was taken off the disc. With
    // three children left, frame, avatar and league frame, nothing lies underneath.
    EXPECT_TRUE(face->isRemoved());
    EXPECT_EQ(other->player()->numChildren(), 3u);
    EXPECT_EQ(other->name, "Rita");
}

TEST_F(SlotRaceTest, TheSlotSceneBuildsTheTrackAndLeavesItsRoom) {
    activate();
    // This test needs the real slot scene, as the track is built there. The main lobby is only an
    // empty scene to go to, so that the slot scene is left and ends.
    registerGameWebViewScene(engine::scenes().registry());
    engine::scenes().registry().add(kMainLobbyScene, [] { return std::make_unique<engine::Scene>(); });
    // The returned scene belongs to the scene manager, so the pointer is good only until the next
    // leave. That is why it is fetched again for the second visit.
    const auto open = [&]() -> GameWebViewScene* {
        engine::scenes().gotoScene(kGameWebViewScene,
                                   {.params = engine::sceneParams({{"link", server().url("/games/demo.html")},
                                                                   {"gameId", "book-of-glimmer"}})});
        engine::runtime().advance(100);
        return dynamic_cast<GameWebViewScene*>(engine::scenes().currentScene());
    };
    const auto leave = [&] {
        engine::scenes().gotoScene(kMainLobbyScene);
        engine::runtime().advance(100);
    };
    auto* scene = open();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->raceTrack());  // no race: no track
    // Measured without a race as the value to compare with: the track may narrow the page but must
    // not push its top down.
    const double plainTop = scene->getWebViewTransform()[1];
    leave();
    // The race is connected between the two visits, as the scene looks for a race when it is
    // opened.
    connectRace();
    scene = open();
    ASSERT_TRUE(scene && scene->raceTrack());
    EXPECT_TRUE(engine::stage().root()->findByName("slot-race.track"));
    // The page stands inside the track's U, clear of its legs and labels.
    const auto [x, y, w, h] = scene->getWebViewTransform();
    auto track = engine::stage().root()->findByName("slot-race.track");
    ASSERT_TRUE(track);
    // The inner sizes are in the track's own units, so they are multiplied by its scale to compare
    // them with the page. At a scale of 0.5 the page would reach half of kInnerHalfWidth to each
    // side of the track's middle.
    const double scale = track->xScale();
    EXPECT_DOUBLE_EQ(y, plainTop) << "the track's top is the page's";
    EXPECT_NEAR(track->x() - x, RaceTrack::kInnerHalfWidth * scale, 1e-9);
    EXPECT_NEAR(x + w - track->x(), RaceTrack::kInnerHalfWidth * scale, 1e-9);
    // An upper limit only: the page may end above the inner bottom. The small addend takes up
    // rounding.
    EXPECT_LE(y + h, track->y() + RaceTrack::kInnerBottom * scale + 1e-9);
    leave();
    EXPECT_FALSE(engine::stage().root()->findByName("slot-race.track"));
    EXPECT_FALSE(race().socketService().isConnected());  // the track's end stops the race
}

}  // namespace

// --- The status layer ------------------------------------------------------------

TEST_F(SlotRaceTest, TheStatusLayerLightsTheLevelsTheFlagsReachAndSelectsTheHighest) {
    using channelrace::slot::StatusLayer;
    using slotrace::WinLadderList;
    activate();
    // The levels come as 1, 3, 2 so that the ladder's own order, highest first, is really tested.
    // Flags needed are 2, 5 and 10.
    const json steps = json::array({{{"level", 1}, {"flags", 2}, {"reward", {{"type", "chips"}, {"amount", 5000}}}},
                                    {{"level", 3}, {"flags", 10}, {"reward", {{"type", "chips"}, {"amount", 40000}}}},
                                    {{"level", 2}, {"flags", 5}, {"current", true},
                                     {"reward", {{"type", "user-inventory"}, {"slug", "tc-package"}}}}});
    const double middle = WinLadderList::kHeight / 2;
    // With 7 flags levels 1 and 2 are reached and the second row from the top is selected; 5 shows
    // that an exact hit counts. The ladder is shifted so that the selected row is in the middle.
    // With none reached it is the place after the last row: rowY(4) for three rows, rowY(1) for
    // none.
    struct Case {
        double count;
        json steps;
        std::vector<bool> reached;  // top first
        int selected;               // 0: none reached
        double ladderY;
    } cases[] = {{7, steps, {false, true, true}, 2, middle - WinLadderList::rowY(2)},
                 {5, steps, {false, true, true}, 2, middle - WinLadderList::rowY(2)},
                 {1, steps, {false, false, false}, 0, middle - WinLadderList::rowY(4)},
                 {3, json::array(), {}, 0, middle - WinLadderList::rowY(1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Set before the layer opens, so that the layer finds the count and the steps when it
        // builds its ladder.
        race().setFlags(c.count, c.steps);
        uiManager->showOverlay(StatusLayer::kModule);
        auto* shown = layer<StatusLayer>();
        ASSERT_TRUE(shown);
        const auto& ladder = shown->ladder();
        std::vector<bool> reached;
        std::vector<double> levels;
        for (const auto& row : ladder.rows()) {
            reached.push_back(row.reached);
            levels.push_back(row.level);
        }
        EXPECT_EQ(reached, c.reached);
        if (!c.reached.empty()) {
            EXPECT_EQ(levels, (std::vector<double>{3, 2, 1}));
            // Row 1 is level 2 in the top-first order, the row that is selected in the reached
            // cases. It glows then and has the normal frame when nothing is selected.
            EXPECT_EQ(ladder.rows()[1].frame, slotrace::asset(channelrace::slot::packSetup(),
                                                              c.selected ? "flag_bonus/rectangle_glow"
                                                                         : "flag_bonus/rectangle_normal"));
        }
        EXPECT_EQ(ladder.selectedRow(), c.selected);
        EXPECT_DOUBLE_EQ(ladder.ladderY(), c.ladderY);
        EXPECT_TRUE(ladder.glided());
        EXPECT_EQ(ladder.hintShown(), c.selected == 0);
        EXPECT_EQ(shown->countText(), kit::Utils::formatNumber(c.count));
        shown->closeButton()->deliverTap({});
        engine::runtime().advance(600);
        // The layer has to be gone before the next case, which opens it again with other flags.
        EXPECT_FALSE(overlayShown(StatusLayer::kModule));
    }
}

TEST_F(SlotRaceTest, TheStatusLayerPicksTheRewardIconAndLoadsTheAvatarOverHttps) {
    using channelrace::slot::StatusLayer;
    // A known slug gives its icon only together with the type "user-inventory". An unknown slug,
    // another type, a type that is no text and a missing reward all end in "chips".
    const struct {
        json reward;
        const char* kind;
    } kinds[] = {{{{"type", "user-inventory"}, {"slug", "xmas-box-small"}}, "wintergift"},
                 {{{"type", "user-inventory"}, {"slug", "xmas-box-large"}}, "wintergift"},
                 {{{"type", "user-inventory"}, {"slug", "tc-package"}}, "tc"},
                 {{{"type", "user-inventory"}, {"slug", "match-three-card"}}, "3gewinnt"},
                 {{{"type", "user-inventory"}, {"slug", "../../x"}}, "chips"},
                 {{{"type", "PersonalJackpot"}, {"slug", "tc-package"}}, "chips"},
                 {{{"type", 7}}, "chips"},
                 {nullptr, "chips"}};
    for (const auto& k : kinds) EXPECT_EQ(StatusLayer::iconKind(k.reward), k.kind) << k.reward.dump();

    activate();
    // An address without a scheme gets https, while a plain http one leaves the url empty. The
    // value in dataManager is compared afterwards to show that only the layer's copy was changed.
    for (const auto& [avatar, address] : {std::pair{"//cdn.example/a.png", "https://cdn.example/a.png"},
                                          std::pair{"http://cdn.example/b.png", ""}}) {
        dataManager->setAvatar(avatar);
        uiManager->showOverlay(StatusLayer::kModule);
        auto* shown = layer<StatusLayer>();
        ASSERT_TRUE(shown && shown->ladder().avatar());
        EXPECT_EQ(shown->ladder().avatar()->url(), address) << avatar;
        EXPECT_EQ(dataManager->getAvatar(), avatar) << "the player's avatar stays as it was";
        shown->closeLayer();
        engine::runtime().advance(600);
    }
}
