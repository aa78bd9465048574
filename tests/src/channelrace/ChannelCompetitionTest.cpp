// The channel-competition core on the test server's race socket: the
// default and the current channel subscribed on connect, join and leave
// moving the current channel, and a reconnect subscribing both again.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/socket/SocketServiceClass.h"
#include "src/view/derby/derbyManager.h"
#include "src/view/events-v2/channelrace/channel-competition.h"
#include "tests/src/channelrace/ChannelRaceFixture.h"

using nlohmann::json;
using namespace racefixture;

namespace {

// The least competition: the shared intents, nothing of its own.
class BareCompetition : public channelrace::ChannelCompetition {
public:
    BareCompetition()
        : ChannelCompetition({.logName = "bare race",
                              .traceName = "bare-race",
                              .apiInit = "bare/initialData",
                              .apiLobbies = "bare/lobbies",
                              .apiQuit = "bare/quitGame",
                              .apiAvatar = "bare/getAvatarData",
                              .apiResume = "bare/continueGame",
                              .resumeLayer = "bare.resume",
                              .lobbyLayer = "bare.lobbies"}) {}
    ~BareCompetition() override { endLogin(); }
    void settings(const json& config) { readChannelSettings(config); }
    void stopGame() override { sock_->closeSocket(); }
    void onSync(const json&) override {}
    void onInit(const json&) override {}
    void onStats(const json&) override {}
    void onFinish(const json&) override {}

private:
    void showDisconnectBanner(const std::string&) override {}
    void setLobby(const std::string&, const std::string&) override {}
};

class ChannelCompetitionTest : public ChannelRaceTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        setUpRace({});
    }
    void intent(const std::string& name, const json& p) { pushIntent(name, p, "bare-all"); }
    // Pumps until the player sent the channel's subscribe `times` times.
    bool subscribed(const std::string& channel, std::size_t times) {
        return pumpUntil([&] { return countSent(subscribe(channel)) >= times; }) &&
               countSent(subscribe(channel)) == times;
    }
};

TEST_F(ChannelCompetitionTest, SubscribesOnConnectFollowsJoinAndLeaveAndResubscribesBothAfterAReconnect) {
    BareCompetition race;
    race.settings({{"sub_type", "bare-all"}, {"settings", {{"socket", hostAndPort()}, {"socket_dev", hostAndPort()}}}});
    race.connect();
    ASSERT_TRUE(subscribed("bare-all", 1));
    EXPECT_FALSE(race.currentChannel());

    // A join makes its channel the current one without a subscribe frame
    // (the server put the player there); an empty one changes nothing.
    intent("join", {{"type", "game"}, {"channel", "game-7"}});
    EXPECT_EQ(race.currentChannel(), "game-7");
    EXPECT_TRUE(race.socketService().hasSubscription("game-7"));
    EXPECT_EQ(countSent(subscribe("game-7")), 0u);
    intent("join", {{"type", "game"}, {"channel", ""}});
    EXPECT_EQ(race.currentChannel(), "game-7");

    // The server drops the socket: the reconnect subscribes both channels.
    server().closeSocket(testserver::SocketTarget(user, kEntry), testserver::CloseKind::WebSocket);
    for (int second = 0; second < 120 && countSent(subscribe("bare-all")) < 2u; ++second) {
        engine::runtime().advance(1000);
        engine::runtime().runUntil([&] { return countSent(subscribe("bare-all")) >= 2u; }, 20);
    }
    EXPECT_TRUE(subscribed("bare-all", 2));
    EXPECT_TRUE(subscribed("game-7", 1));
    ASSERT_TRUE(pumpUntil([&] { return raceSockets() == 1; }));

    // A leave of another channel keeps the current one; its own ends it.
    intent("leave", {{"channel", "game-8"}});
    EXPECT_EQ(race.currentChannel(), "game-7");
    intent("leave", {{"channel", "game-7"}});
    EXPECT_FALSE(race.currentChannel());
    EXPECT_FALSE(race.socketService().hasSubscription("game-7"));
}

}  // namespace

// Before its race is linked a race manager lets a game start at once and
// drops the calls that need the race.
TEST(UnlinkedRaceManager, StartsAGameAtOnceAndDropsTheRest) {
    DerbyManager manager;
    bool started = false;
    manager.init(json::object());
    manager.startGame("book-of-glimmer", [&started] { started = true; });
    manager.disconnect();
    EXPECT_TRUE(started);
    EXPECT_FALSE(manager.isLinked());
    EXPECT_FALSE(manager.isActive());
    EXPECT_EQ(manager.getOffsetTop(), 0);
}
