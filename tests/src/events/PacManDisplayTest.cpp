// The PAC-MAN panel as the competition teaser builds it, against the test
// server's competition socket on the virtual clock: the sub views on the
// service's events, replays after coming back into view, the result and its
// collect, the maze in 30 ms steps, and the flag on the minimised teaser.
#include <algorithm>
#include <any>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/Gem.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/PlayerAvatar.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/StatusBar.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/maze.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/RoundEndViewClass.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/RoundViewClass.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/WaitingViews.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/event-display.h"
#include "testserver/competition_frames.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/remote/FakePictures.h"
#include "tests/src/socket/SocketTestBase.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/ShapeKit.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;
// Compared as literal text with what the panel has sent, so spacing and key order count. Seeing
// this command tells open() that the socket is up.
constexpr const char* kInfo = R"(42["command",{"type":"info"}])";
constexpr const char* kCollect = R"(42["command",{"type":"collect"}])";

// The fixture ties three things together: the competition service, a test server that answers its
// lookups and pushes frames over a socket, and the panel under test. Waits for socket traffic go
// through pumpUntil(), while timers and animations move with the runtime's virtual clock.
class PacManTest : public SocketTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        ASSERT_TRUE(pictures.install(fixturesDir()));
        appConfig->setServiceUrl(server().url("/"));
        registerPacManDisplays(competition::scenarioDisplays());
        // The reply has to be in place before init(), because the service asks for it on starting
        // and becomes active through the answer.
        server().setReply("rivozadiravi2/initial", {{"scenario", "PAC-MAN"}, {"visible", true}});
        Rivozadiravi2->init(competitionEvent());
        ASSERT_TRUE(engine::runtime().runUntil([] { return Rivozadiravi2->isActive(); }, 5000));
        // The games built by game() began 5 s ago and last 120 s, which leaves 115 s of play when
        // a test begins.
        start = nowMs() - 5000;
    }
    // The panel goes before the socket base does, since destroying it also closes the service's
    // socket. One test has destroyed it already, so destroy() must bear a second call.
    void TearDown() override {
        if (display) display->destroy();
        display.reset();
        SocketTest::TearDown();
    }

    static json competitionEvent() {
        // Both socket fields get the same address, so the service reaches the test server
        // whichever one it picks.
        const std::string socket = "wss://" + hostAndPort() + "/rivozadiravi2";
        return {{"slug", "team-race"},
                {"event_type", "rivozadiravi2"},
                {"order", 100},
                {"end", dataManager->getServerTime() + 86400},
                {"outputData", {{"manager", "rivozadiravi2"}, {"socket", socket}, {"socket_dev", socket}}},
                {"mobileTeasers", {{"gameviewteaser", {{"slug", "pacflag"}, {"source", "rivozadiravi2"}}}}}};
    }
    void open(bool inView = true) {
        auto make = competition::scenarioDisplays().eventDisplay("PAC-MAN");
        ASSERT_TRUE(make);
        display = make(55, [this] { ++closes; });
        // Frames may be sent only after this point: before the info command there may be no
        // connection to receive them.
        ASSERT_TRUE(waitForSent(kInfo));
        if (inView) panel().inView(true);
    }
    // The unchecked cast holds because open() makes the display from the "PAC-MAN" factory. It
    // needs open() to have run.
    pacman::EventDisplay& panel() const { return static_cast<pacman::EventDisplay&>(*display); }
    const std::string& slug() const { return panel().switcher().subViewSlug(); }
    template <class T>
    std::shared_ptr<T> shown() const {
        // Gives null when another sub view is showing, so asserting the result also checks which
        // view is up.
        return std::dynamic_pointer_cast<T>(panel().switcher().subView());
    }
    // The server time counts whole seconds, so this value moves in steps of 1000.
    static double nowMs() { return static_cast<double>(dataManager->getServerTime()) * 1000; }
    // Goes straight to the service's observers, past the socket. The payload must have exactly the
    // type the observer expects, because std::any does not convert.
    static void emit(int id, const std::any& payload = {}) { Rivozadiravi2->events().emit(id, payload); }
    static const Rivozadiravi2Service::EventTypes& events() { return Rivozadiravi2->EventType; }
    // The clock moves one maze tick at a time, so that a test can look at the state between ticks.
    static void steps(int count) {
        for (int i = 0; i < count; ++i) engine::runtime().advance(pacman::RoundView::kTickMs);
    }

    // The clock moved in half seconds with the socket's traffic (its pings) let through between.
    static void advanceLive(std::int64_t ms) {
        for (std::int64_t done = 0; done < ms; done += 500) {
            // The last step is cut to what is left: 1200 ms runs as 500, 500 and 200.
            engine::runtime().advance(std::min<std::int64_t>(500, ms - done));
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
            // The condition is just a real-time limit of 5 ms. It gives the socket a chance to
            // exchange its messages before the virtual clock moves on.
            pumpUntil([&] { return std::chrono::steady_clock::now() > until; });
        }
    }
    // Built anew at each call from the current `user`, so a test that changes the login before
    // open() still reaches its own socket.
    testserver::SocketTarget target() const { return testserver::SocketTarget(user, "/rivozadiravi2/"); }
    void send(const json& frame) {
        std::string error;
        const auto bytes = testserver::competitionFrame(frame, &error);
        ASSERT_TRUE(bytes) << error;
        // Exactly one connection must have taken the frame; zero would mean that the panel is not
        // connected under this user.
        ASSERT_EQ(server().sendBinary(target(), *bytes), 1u);
    }
    // A running game frame of these users (id, progress, coins, index,
    // oneRound, frozenBy, freeze end in s after the start) and coin states
    // (user index, end in s after the start; "1" is the start itself).
    json game(const std::vector<json>& users, const std::vector<std::pair<std::string, std::string>>& coins,
              int status = 2) const {
        // The players are put into a single team. Numbers are written as strings throughout, times
        // included, and the tests keep to that form.
        json list = json::array();
        for (const auto& u : users) list.push_back(u);
        json states = json::array();
        for (const auto& [index, end] : coins) states.push_back({{"userIndex", index}, {"endTime", end}});
        return {{"payload_type", "ClientGame"},
                {"payload",
                 {{"gameId", "g1"},
                  {"start", std::to_string(static_cast<long long>(start))},
                  {"end", std::to_string(static_cast<long long>(start + 120000))},
                  {"status", status},
                  {"teams", json::array({{{"teamId", "t1"}, {"users", list}}})},
                  {"coinStates", states}}}};
    }
    // `frozenBy` is the index of the player who did the freezing, and an empty string means
    // nobody. Coins and freeze end are cut to whole numbers.
    static json player(const std::string& id, double progress, const std::string& index, double coins = 0,
                       const std::string& oneRound = "1", const std::string& frozenBy = "", double freezeEnd = 0) {
        return {{"userId", id},         {"place", "1"},         {"progress", std::to_string(progress)},
                {"coins", std::to_string(static_cast<int>(coins))}, {"index", index}, {"oneRound", oneRound},
                {"frozenBy", frozenBy}, {"endTime", std::to_string(static_cast<int>(freezeEnd))}};
    }
    json avatars(const std::vector<std::string>& ids) const {
        json data = json::array();
        for (const auto& id : ids) data.push_back({{"_id", id}, {"name", "name " + id}, {"avatarUrl", "https://cdn.example/" + id + ".png"}});
        return {{"getAvatarData", {{"data", data}}}};
    }
    // The first frame of a game: its players' avatars are looked up first.
    void firstFrame(const json& frame, const std::vector<std::string>& ids) {
        // The reply must be set before the frame goes out, because the frame starts the avatar
        // lookup and the "Round" view appears only after its answer.
        server().setReply("rivozadiravi2/getAvatarData", avatars(ids));
        send(frame);
        ASSERT_TRUE(engine::runtime().runUntil([&] { return slug() == "Round"; }, 5000));
    }
    // Needs the round view to be showing. Null means that the player has no avatar in the maze,
    // which the large game checks for.
    std::shared_ptr<pacman::PlayerAvatar> avatarOf(const std::string& id) const {
        for (const auto& a : shown<pacman::RoundView>()->avatars()) {
            if (a->data->userId == id) return a;
        }
        return nullptr;
    }

    FakePictures pictures;
    std::unique_ptr<competition::EventDisplay> display;
    int closes = 0;
    double start = 0;
};

TEST_F(PacManTest, TheMazeHas578PointsAnd40GemCells) {
    const pacman::Maze maze;
    ASSERT_EQ(maze.points().size(), 578u);
    EXPECT_EQ(maze.points().front().id, 1);
    EXPECT_NEAR(maze.points().front().x, 0.9 * 14.5 - 65, 1e-9);
    EXPECT_NEAR(maze.points().front().y, 14.5 - 95, 1e-9);
    ASSERT_EQ(maze.gemCells().size(), 40u);
    EXPECT_NEAR(maze.gemCells().front().x, 14.5 - 65, 1e-9);
    const struct {
        double percent;
        // The rows fit the whole part of percent × 578 / 100, plus 1: 10 gives 57.8 and so point
        // 58, 50 gives 289 and so 290. At 100 the result would be 579, which wraps round to point
        // 1.
        int id;
    } cases[] = {{0, 1}, {10, 58}, {50, 290}, {99.99, 578}, {100, 1}};
    for (const auto& c : cases) EXPECT_EQ(maze.pointAt(c.percent).id, c.id) << c.percent;
    // 40 gems share the lap in steps of 2.5 percent and each sits in the middle of its step: 0.5 ×
    // 2.5 = 1.25 for the first, 39.5 × 2.5 = 98.75 for the last.
    EXPECT_DOUBLE_EQ(pacman::Maze::gemPercent(1), 1.25);
    EXPECT_DOUBLE_EQ(pacman::Maze::gemPercent(40), 98.75);
}

TEST_F(PacManTest, RegistersBothDisplaysAndConnectsWithTheResetAsFirstSignal) {
    EXPECT_TRUE(competition::scenarioDisplays().flagDisplay("PAC-MAN"));
    open(false);
    EXPECT_EQ(slug(), "PrepareQueue");
    // One observer per event is the baseline for the checks after destroy(), where the count has
    // to drop to zero.
    EXPECT_EQ(Rivozadiravi2->events().countObservers(events().GAME_UPDATE), 1u);
    EXPECT_EQ(Rivozadiravi2->events().countObservers(events().TEAM_ADDED), 0u);
    // The reset of connect() is the last signal: coming into view shows nothing else.
    panel().inView(true);
    EXPECT_EQ(slug(), "PrepareQueue");
    // The close tab minimises; it rests 300 ms later at screen width - offset.
    panel().closeTab()->deliverTap({});
    EXPECT_EQ(closes, 1);
    // Long enough for the 300 ms delay and for the slide that follows it.
    engine::runtime().advance(900);
    EXPECT_DOUBLE_EQ(panel().closeTab()->x(), panel().closeTabRestX());
    EXPECT_TRUE(panel().info()->isVisible());

    display->destroy();
    EXPECT_FALSE(Rivozadiravi2->hasSocket());
    EXPECT_EQ(Rivozadiravi2->events().countObservers(events().GAME_UPDATE), 0u);
    EXPECT_EQ(Rivozadiravi2->events().countObservers(events().GAME_RESET), 0u);
    emit(events().STATUS_MATCHING);  // after destroy no event reaches the panel
    EXPECT_EQ(slug(), "PrepareQueue");
}

TEST_F(PacManTest, StatusFramesSwitchTheSubViewsInView) {
    open();
    send({{"payload_type", "ClientStatus"}, {"payload", {{"status", 1}, {"amount", "1000"}}}});
    // The frame travels over a real socket, so the view is waited for and not checked straight
    // after sending.
    ASSERT_TRUE(pumpUntil([&] { return slug() == "Queued"; }));
    auto queued = shown<pacman::QueuedView>();
    ASSERT_TRUE(queued);
    engine::runtime().advance(2500);
    // 2.5 s at 180 degrees a second is 450. The tolerance leaves room for the clock's steps.
    EXPECT_NEAR(queued->loader()->rotation(), 450, 20) << "half a turn every second";
    send({{"payload_type", "ClientStatus"}, {"payload", {{"status", 0}, {"amount", "1000"}}}});
    ASSERT_TRUE(pumpUntil([&] { return slug() == "PrepareQueue"; }));
}

using Types = Rivozadiravi2Service::EventTypes;
struct ReplayCase {
    const char* name;
    // The event ids are members of the running service's table, so a row stores how to look its id
    // up; lambdas without captures convert to this plain pointer.
    int (*signal)(const Types&);
    std::any payload;
    const char* shownAfter;
};

TEST_F(PacManTest, OutOfViewShowsPrepareQueueAndComingBackReplaysTheLastSignal) {
    open();
    auto result = std::make_shared<CompetitionUser>();
    result->place = 2;
    result->avatarData = AvatarData{.name = "me", .avatarUrl = ""};
    // Two kinds of "no user" are covered: a CompetitionUserRef that is null, and an any that holds
    // nothing. Neither may open the result view.
    const std::vector<ReplayCase> cases = {
        {"user added", [](const Types& t) { return t.USER_ADDED; }, result, "PrepareQueue"},
        {"reset", [](const Types& t) { return t.GAME_RESET; }, {}, "PrepareQueue"},
        {"running", [](const Types& t) { return t.STATUS_RUNNING; }, {}, "PrepareQueue"},
        {"matching", [](const Types& t) { return t.STATUS_MATCHING; }, {}, "Queued"},
        {"pending", [](const Types& t) { return t.STATUS_PENDING; }, result, "RoundEnd"},
        {"pending without user", [](const Types& t) { return t.STATUS_PENDING; }, CompetitionUserRef{}, "PrepareQueue"},
        {"finished without user", [](const Types& t) { return t.GAME_FINISHED; }, {}, "PrepareQueue"},
        {"countdown", [](const Types& t) { return t.GAME_START_COUNTDOWN; }, 9000.0, "ReadyStart"},
    };
    for (const auto& c : cases) {
        // Each row starts out of view, so that its signal can only be remembered. Coming back then
        // has to show that signal and not one from the row before.
        panel().inView(false);
        EXPECT_EQ(slug(), "PrepareQueue") << c.name;
        emit(c.signal(events()), c.payload);
        EXPECT_EQ(slug(), "PrepareQueue") << c.name << ": out of view nothing switches";
        panel().inView(true);
        EXPECT_EQ(slug(), c.shownAfter) << c.name;
    }
    EXPECT_EQ(shown<pacman::ReadyStartView>()->clock()->text(), "00:09");
}

TEST_F(PacManTest, TheCountdownKeepsItsFirstEndAndAReplayShowsTheTimeLeft) {
    open();
    // Written as a double on purpose: 10000 without the fraction would be stored in the any as an
    // int, which is a different type to its reader.
    emit(events().GAME_START_COUNTDOWN, 10000.0);
    ASSERT_EQ(slug(), "ReadyStart");
    auto first = shown<pacman::ReadyStartView>();
    EXPECT_EQ(first->clock()->text(), "00:10");
    // The view on screen ignores the new end, but the signal is still remembered with it. After 3
    // s and 2 s more, the replayed view shows 30 - 5 = 25 s.
    emit(events().GAME_START_COUNTDOWN, 30000.0);
    EXPECT_EQ(shown<pacman::ReadyStartView>(), first) << "the second countdown keeps the first end";
    engine::runtime().advance(3000);
    EXPECT_EQ(first->clock()->text(), "00:07");
    panel().inView(false);
    engine::runtime().advance(2000);
    panel().inView(true);
    ASSERT_EQ(slug(), "ReadyStart");
    EXPECT_EQ(shown<pacman::ReadyStartView>()->clock()->text(), "00:25") << "the last signal's own end";
}

TEST_F(PacManTest, TheResultCollectsOnceAndShowsThePlayersOwnPhotoWhenItHasNone) {
    dataManager->setUserField("name", "Me");
    dataManager->setUserField("avatar", "http://cdn.example/me.png");
    open();
    // A result that is no game user's: nothing.
    emit(events().GAME_FINISHED);
    EXPECT_EQ(slug(), "PrepareQueue");

    // A reward of "0" leaves nothing to collect, so the button reads "continue"; it still sends
    // the collect command.
    const struct {
        const char* reward;
        const char* label;
    } cases[] = {{"0", "rivozadiravi2_pacman.continue"}, {"500", "rivozadiravi2_pacman.collect"}};
    for (const auto& c : cases) {
        // Sent before each result, because slug() could otherwise still read "RoundEnd" from the
        // result before and the wait below would end too soon.
        emit(events().STATUS_QUALIFYING);
        send({{"payload_type", "ClientStatus"},
              {"payload",
               {{"status", 3},
                {"reward", {{"reward", c.reward}, {"place", "2"}, {"progress", "80"}, {"coins", "7"}, {"overtaken", "1"}}},
                {"amount", "1000"}}}});
        ASSERT_TRUE(pumpUntil([&] { return slug() == "RoundEnd"; })) << c.reward;
        auto end = shown<pacman::RoundEndView>();
        EXPECT_NE(end->button().textfield->text().find(c.label), std::string::npos) << c.reward;
        EXPECT_EQ(end->params().user->ocoins, 7) << "the result's gems";
        ASSERT_TRUE(end->params().user->avatarData);
        // The frame brings no name or photo, so they are filled in from the logged-in user set at
        // the start of the test.
        EXPECT_EQ(end->params().user->avatarData->name, "Me");
        EXPECT_EQ(end->portrait().photo->url(), "") << "an http photo keeps the placeholder";
        const auto before = countSent(kCollect);
        // Two taps in a row stand for an impatient player. The first disarms the button, and the
        // second must not send another command.
        end->button().view->deliverTap({});
        end->button().view->deliverTap({});
        ASSERT_TRUE(pumpUntil([&] { return countSent(kCollect) == before + 1; })) << c.reward;
        EXPECT_FALSE(end->armed()) << c.reward << ": one collect until the next switch";
    }
    // A collect that could not go out arms the button again.
    const auto result = shown<pacman::RoundEndView>()->params().user;
    // Quitting takes the connection away, so the next collect cannot be sent. The button must then
    // be usable again instead of staying dead.
    Rivozadiravi2->quit();
    emit(events().STATUS_QUALIFYING);
    emit(events().STATUS_PENDING, result);
    auto end = shown<pacman::RoundEndView>();
    ASSERT_TRUE(end);
    end->button().view->deliverTap({});
    EXPECT_TRUE(end->armed());
}

TEST_F(PacManTest, TheMazeRunsTheProgressGrowthAndFeedsGemsAndFreezes) {
    const std::string me = user;
    open();
    // Everybody stands at their progress; every gem's state has ended.
    std::vector<std::pair<std::string, std::string>> ended(40, {"0", "1"});
    firstFrame(game({player(me, 90, "0"), player("u2", 50, "1"), player("u3", 10, "2")}, ended), {me, "u2", "u3"});
    auto round = shown<pacman::RoundView>();
    ASSERT_TRUE(round);
    ASSERT_EQ(round->avatars().size(), 3u);
    // A few ticks let the avatars settle before their exact positions are compared.
    steps(10);
    const auto& maze = round->maze();
    for (const auto& [id, progress] : {std::pair{me, 90.0}, {"u2", 50.0}, {"u3", 10.0}}) {
        auto a = avatarOf(id);
        ASSERT_TRUE(a) << id;
        EXPECT_DOUBLE_EQ(a->view()->x(), maze.pointAt(progress).x) << id << " stands at its progress";
        EXPECT_EQ(a->data->oneRound, "1");
    }
    EXPECT_TRUE(avatarOf(me)->own());
    for (const auto& gem : round->gems()) EXPECT_TRUE(gem->spawned && !gem->collected && !gem->isMarked);

    // 90 -> 10 runs 20; oneRound "0" runs a lap more; u3 was overtaken by me
    // and stays frozen for 20 s from now; gems 37-40 are mine, gem 1 is u2's.
    std::vector<std::pair<std::string, std::string>> coins = ended;
    // Ends are given in seconds after the game's start, so the seconds already played are added to
    // the 60 that the coins should last.
    const std::string ahead = std::to_string(static_cast<int>((nowMs() - start) / 1000) + 60);
    // These are gems 37 to 40 at 91.25 to 98.75 percent, which the own player passes on the way
    // from 90 to 100.
    for (int i = 36; i < 40; ++i) coins[static_cast<std::size_t>(i)] = {"0", ahead};
    // Gem 1 lies at 1.25 percent. The own player passes it too, but it belongs to u2 and must stay
    // until u2 comes by on its lap.
    coins[0] = {"1", ahead};
    const std::string freezeEnd = std::to_string(static_cast<int>((nowMs() - start) / 1000) + 20);
    send(game({player(me, 10, "0", 2), player("u2", 50, "1", 0, "0"), player("u3", 10, "2", 0, "1", "0", std::stod(freezeEnd))},
              coins));
    ASSERT_TRUE(pumpUntil([&] { return avatarOf(me)->progressBuffer > 0; }));
    // Progress wraps at 100, so from 90 to 10 there are 10 + 10 = 20 percent to run. u2 has the
    // same progress as before, and its oneRound of "0" adds a full 100.
    EXPECT_DOUBLE_EQ(avatarOf(me)->progressBuffer, 20);
    EXPECT_DOUBLE_EQ(avatarOf("u2")->progressBuffer, 100);
    EXPECT_DOUBLE_EQ(avatarOf("u3")->progressBuffer, 0);
    for (int i = 36; i < 40; ++i) EXPECT_TRUE(round->gems()[static_cast<std::size_t>(i)]->isMarked) << i;
    EXPECT_FALSE(round->gems()[0]->collected) << "another's gem stays until its taker passes";

    // The own count rises per own gem passed, then falls back to the server's.
    double highest = 0;
    // Stepped tick by tick because the highest count lasts only for a while: it climbs from 0 to
    // 4, one for each own gem, and then drops to the server's 2.
    for (int i = 0; i < 40; ++i) {
        steps(1);
        highest = std::max(highest, avatarOf(me)->data->coins);
    }
    EXPECT_EQ(highest, 4);
    EXPECT_DOUBLE_EQ(avatarOf(me)->view()->x(), maze.pointAt(10).x);
    // The server's count is taken over on the tick after the run has ended, not during its last
    // step.
    steps(1);
    EXPECT_EQ(avatarOf(me)->data->coins, 2) << "caught up: the server's count";
    EXPECT_EQ(round->statusBar()->count()->text(), "2");
    for (int i = 36; i < 40; ++i) EXPECT_TRUE(round->gems()[static_cast<std::size_t>(i)]->collected) << i;

    auto u3 = avatarOf("u3");
    // u3 stands at 10 percent, where the own player's run ends, so the freeze shows once that
    // player has arrived.
    EXPECT_TRUE(u3->frozen()) << "passed by the one who froze it";
    steps(60);
    EXPECT_DOUBLE_EQ(u3->view()->alpha(), 0.5);
    steps(160);  // u2 has run its lap and passed its gem
    EXPECT_DOUBLE_EQ(avatarOf("u2")->view()->x(), maze.pointAt(50).x);
    EXPECT_TRUE(round->gems()[0]->collected);
    // This passes the 20 s freeze end, whatever the ticks before it took.
    engine::runtime().advance(20000);
    EXPECT_FALSE(u3->frozen());
    EXPECT_DOUBLE_EQ(u3->view()->alpha(), 1);
    // About 70 s have now passed since the coins were sent, more than their 60 s and the extra
    // second. The game itself is still running, so the gem must be back.
    engine::runtime().advance(42000);
    EXPECT_FALSE(round->gems()[0]->collected) << "back a second after its end";
}

TEST_F(PacManTest, FewerCoinStatesLeaveGemsAsMadeAndAnHttpAvatarKeepsThePlaceholder) {
    open();
    server().setReply("rivozadiravi2/getAvatarData",
                      {{"getAvatarData", {{"data", json::array({{{"_id", user}, {"name", "me"}, {"avatarUrl", "http://x.example/a.png"}}})}}}});
    // One coin state for 40 gems: the first gem follows it, and the others must stay as they were
    // made, not spawned and with both pictures showing.
    send(game({player(user, 100, "0")}, {{"0", "1"}}));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return slug() == "Round"; }, 5000));
    auto round = shown<pacman::RoundView>();
    EXPECT_EQ(avatarOf(user)->view()->x(), round->maze().points().front().x) << "100 is the first point";
    EXPECT_EQ(avatarOf(user)->portrait().photo->url(), "");
    EXPECT_TRUE(round->gems()[0]->spawned);
    EXPECT_FALSE(round->gems()[1]->spawned);
    EXPECT_TRUE(round->gems()[1]->plain()->isVisible() && round->gems()[1]->marked()->isVisible());
    // Without coins the avatar still has charge level 1. Levels count from 1 and the pictures from
    // 0.
    EXPECT_EQ(avatarOf(user)->chargeLevel(), 1);
    EXPECT_TRUE(avatarOf(user)->charges()[0]->isVisible());
}

// A game of ten thousand: avatars, and so photo fetches, for the maze's six
// players and the player's own, which stands in the middle; one log line.
TEST_F(PacManTest, AGameOfTenThousandRunsTheMazesPlayersAndTheOwn) {
    open();
    std::vector<json> users;
    std::vector<std::string> ids;
    for (int k = 0; k < 10000; ++k) {
        ids.push_back(k == 5000 ? user : "u" + std::to_string(k));
        // Progress falls evenly from 99 to about 0.01, so the order is clear: u0 to u5 lead, and
        // the own player is in the middle at 49.5.
        users.push_back(player(ids.back(), 99.0 - k * 0.0099, std::to_string(k)));
    }
    std::vector<std::string> lines;
    // Counts just the maze's own lines. The sink writes into a local vector, so the former sink is
    // put back as soon as the frame is handled.
    auto previous = engine::log::setSink([&lines](engine::log::Level, std::string_view m) {
        if (m.find("pac-man:") != std::string_view::npos) lines.emplace_back(m);
    });
    firstFrame(game(users, {{"0", "1"}}), ids);
    engine::log::setSink(std::move(previous));
    auto round = shown<pacman::RoundView>();
    ASSERT_TRUE(round);
    // The six leading players and the own one. u5 is the last to get in and u6 the first left out.
    ASSERT_EQ(round->avatars().size(), 7u);
    EXPECT_TRUE(avatarOf(user));
    EXPECT_TRUE(avatarOf("u5"));
    EXPECT_FALSE(avatarOf("u6"));
    engine::runtime().advance(500);
    std::size_t photos = 0;
    for (const auto& request : pictures.requests) photos += request.url.find("cdn.example/") != std::string::npos;
    // An upper limit and not an exact count: what matters is that ten thousand players do not lead
    // to ten thousand fetches.
    EXPECT_LE(photos, 7u);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(PacManTest, PlayersNamedInManyTeamsGetOneAvatarEach) {
    open();
    json frame = game({player(user, 50, "0"), player("u1", 40, "1")}, {{"0", "1"}});
    const json team = frame["payload"]["teams"][0];
    json teams = json::array();
    // A thousand teams with different ids name the same two players. Avatars must go by player id,
    // or there would be 2000 of them.
    for (int k = 0; k < 1000; ++k) {
        json copy = team;
        copy["teamId"] = "t" + std::to_string(k);
        teams.push_back(std::move(copy));
    }
    frame["payload"]["teams"] = std::move(teams);
    firstFrame(frame, {user, "u1"});
    const auto round = shown<pacman::RoundView>();
    ASSERT_TRUE(round);
    ASSERT_EQ(round->avatars().size(), 2u);
    ASSERT_TRUE(avatarOf(user));
    EXPECT_TRUE(avatarOf(user)->own());
    EXPECT_FALSE(avatarOf("u1")->own());
}

// The test server's PAC-MAN scenario folder, its entries after "info" sent in
// their order on the virtual clock: a whole game from matching to the result.
TEST_F(PacManTest, TheScenarioFoldersGamePlaysThroughThePanel) {
    const auto folder = resourceDir().parent_path() / "tools" / "testserver" / "scenario" / "pac-man";
    const auto read = [&](const std::filesystem::path& file) {
        // A file that cannot be opened reads as an empty string, which is why the pushes are
        // checked before they are used.
        std::ifstream in(folder / file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Set before open(), so that the socket connects under this login and target() finds it.
    user = "testserver-player-1";  // the login the scenario's game counts as the player
    dataManager->setUser({{"id", user}});
    server().setReply("rivozadiravi2/getAvatarData", json::parse(read("rivozadiravi2/getAvatarData.json")));
    const std::string pushes = read("@pushes.json");
    ASSERT_FALSE(pushes.empty());
    open();
    // "${now_ms+N}" as the server fills it when the entry goes out.
    const auto filled = [&] {
        // Works on a fresh copy at each call, so that the placeholders get the time of that call.
        // At a clock of 1000, "${now_ms+500}" becomes 1500.
        std::string text = pushes;
        const std::regex time(R"(\$\{now_ms([+-])(\d+)\})");
        std::string out;
        auto begin = std::sregex_iterator(text.begin(), text.end(), time);
        std::size_t last = 0;
        for (auto it = begin; it != std::sregex_iterator(); ++it) {
            const double offset = std::stod((*it)[2]) * ((*it)[1] == "+" ? 1 : -1);
            out += text.substr(last, static_cast<std::size_t>(it->position()) - last);
            out += std::to_string(static_cast<long long>(nowMs() + offset));
            last = static_cast<std::size_t>(it->position() + it->length());
        }
        return json::parse(out + text.substr(last));
    };
    // A status frame, or a game frame once its players are known.
    int handled = 0;
    // These signals tell that a pushed frame has been dealt with. The loop below waits for one of
    // them, so a frame cannot overtake the one before it.
    for (const auto id : {events().GAME_UPDATE, events().STATUS_MATCHING, events().STATUS_RUNNING,
                          events().STATUS_PENDING}) {
        Rivozadiravi2->addEventListener(id, [&handled](int, const std::any&) { ++handled; });
    }
    std::vector<std::string> slugs;
    double at = 0;
    const std::size_t count = filled().size();
    for (std::size_t i = 0; i < count; ++i) {
        const json entry = filled()[i];
        if (entry.value("on", "") != "info") continue;
        ASSERT_EQ(entry.value("scenario", ""), "PAC-MAN");
        // "afterMs" counts from the beginning of the scenario, so only the distance to the entry
        // before is waited.
        advanceLive(static_cast<std::int64_t>(entry["afterMs"].get<double>() - at));
        at = entry["afterMs"].get<double>();
        // Filled in again after the wait. The times in `entry` were worked out before the clock
        // moved and would be too early by now.
        const json frame = filled()[i]["frame"];
        const int before = handled;
        send(frame);
        ASSERT_TRUE(pumpUntil([&] { return handled > before; })) << entry.dump();
        // Repeated names are dropped, so the list holds the changes of view and not one name per
        // frame.
        if (slugs.empty() || slugs.back() != slug()) slugs.push_back(slug());
    }
    EXPECT_EQ(slugs, (std::vector<std::string>{"Queued", "Round", "RoundEnd"}));
    auto round = shown<pacman::RoundEndView>();
    ASSERT_TRUE(round);
    EXPECT_TRUE(round->params().user->isMe);
    EXPECT_EQ(Rivozadiravi2->getCurrentUserStatus(), 3);
}

// The flag of the minimised teaser, owned by a flag whose picture came.
TEST_F(PacManTest, TheFlagTicksByPackStateGameTimeAndPendingResultUntilItsOwnerGoes) {
    // The flag finds its teaser record by the slug "pacflag", so the event has to be listed before
    // the flag is made.
    eventManager->refreshFromServer(json::array({competitionEvent()}));
    auto flag = std::make_shared<GameViewMiniBaseClass>("pacflag");
    flag->inView(true);
    // Time for the flag's picture to load; the badge checked next exists once it has come.
    engine::runtime().advance(200);
    ASSERT_TRUE(flag->badge());
    auto tweens = TWEEN->createTweenGroup();
    auto view = std::dynamic_pointer_cast<engine::Group>(competition::scenarioDisplays().flagDisplay("PAC-MAN")(*flag, tweens));
    ASSERT_TRUE(view);
    const auto time = [&] { return std::dynamic_pointer_cast<engine::Text>(view->findByName("time")); };
    // The first child holds five charge bars, and the level picks the one at index level - 1.
    auto bars = std::dynamic_pointer_cast<engine::Group>(view->child(0));
    ASSERT_TRUE(bars && bars->numChildren() == 5);

    // A running game while the pack is not there yet: nothing before the next look in 5 s.
    open(false);
    send(game({player(user, 10, "0", 12)}, {}));
    ASSERT_TRUE(pumpUntil([] { return Rivozadiravi2->getCurrentGameUser() != nullptr; }));
    briefcasePackPresent("pacman");
    // The pack is there now, but the flag has already looked and found it missing. 4 s is still
    // within the wait, and the further 1.1 s takes it past the 5 s.
    engine::runtime().advance(4000);
    EXPECT_EQ(time()->text(), "00:00");
    engine::runtime().advance(1100);
    EXPECT_TRUE(view->isVisible());
    EXPECT_NE(time()->text(), "00:00");
    EXPECT_TRUE(bars->child(2)->isVisible()) << "12 gems: level 3";
    EXPECT_FALSE(bars->child(0)->isVisible());

    // After the end, with the result pending: hidden, badge 1.
    send({{"payload_type", "ClientStatus"},
          {"payload", {{"status", 3}, {"reward", {{"reward", "5"}, {"place", "1"}}}, {"amount", "1000"}}}});
    ASSERT_TRUE(pumpUntil([] { return Rivozadiravi2->getCurrentUserStatus() == 3; }));
    // Longer than the whole 120 s game, so the time has surely run out while the result is still
    // uncollected.
    engine::runtime().advance(125000);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(flag->badge()->count(), 1);

    // It stops with its owner.
    flag->badge()->setCount(0);
    // The count was put back to 0 just before. If the flag's timer were still running, the pending
    // result would set it to 1 again within the 20 s.
    flag->destroy();
    engine::runtime().advance(20000);
    EXPECT_EQ(flag->badge()->count(), 0);
}

}  // namespace
