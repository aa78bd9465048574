// The gold rush's team status with its chat menu, the gold-vein
// announcement, the win and lose layers over the service's own state on the
// virtual clock, and the standalone competition socket against the test
// server's SockJS sockets.
#include <algorithm>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/Input.h"
#include "engine/input/TouchEvent.h"
#include "engine/net/WebSocket.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/gold-rush/boost-layer.h"
#include "src/view/events-v2/gold-rush/chat-layer.h"
#include "src/view/events-v2/gold-rush/competition-sock-service.h"
#include "src/view/events-v2/gold-rush/gold-rush-service.h"
#include "src/view/events-v2/gold-rush/loose-layer.h"
#include "src/view/events-v2/gold-rush/resume-game-layer.h"
#include "src/view/events-v2/gold-rush/team-status-layer.h"
#include "src/view/events-v2/gold-rush/win-layer.h"
#include "src/view/goldrush/goldrushManager.h"
#include "tests/src/channelrace/GoldRushLayersTest.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/socket/SocketTestBase.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;
namespace gold = channelrace::gold;
using gold::GoldRushService;

namespace {

// A test hands the linked service a game state through onStats and reads the opened layer back, so
// these layer tests send no game states over a socket.
class GoldRushResultTest : public GoldRushLayersTest {
protected:
    // The base set-up comes first because every step after it uses something it prepares. The
    // service is linked and the replies are set before a test can open a layer or ask the server.
    void SetUp() override {
        GoldRushLayersTest::SetUp();
        recorder = &engine::useAudioRecorder();
        briefcasePackPresent("goldrushevent", {"sounds/countdown_step.mp3", "sounds/countdown_end.mp3",
                                               "sounds/gold_shine.mp3", "sounds/round_won_swipe.mp3"});
        gold::registerGoldRushLayers(uiManager->overlays());
        linkGoldRushService();
        server().setReply("gold-rush/chat", {{"status", 200}});
        // Two texts stand for message numbers 1 and 2, since messageIndex counts from 1. Tests
        // that need them must call loadChatTexts; without it the chat rows are empty.
        server().setReply("gold-rush/initialData",
                          {{"status", 200}, {"initialData", {{"chatMessages", json::array({"Dig!", "Well done!"})}}}});
    }
    // The overlays are closed in a loop because hiding one can leave another on top. The
    // disconnect matters for the next test: an init while the service is still active does
    // nothing, so loadChatTexts would load no texts there.
    void TearDown() override {
        while (uiManager->isOverlayOnTop()) uiManager->hideOverlay();
        goldrush->disconnect();
        engine::useAudioRecorder();
        GoldRushLayersTest::TearDown();
    }
    // A null group gives null instead of a crash, so a caller needs just one assertion on the
    // result.
    static std::shared_ptr<engine::DisplayObject> named(const std::shared_ptr<engine::Group>& in, const std::string& name) {
        return in ? in->findByName(name) : nullptr;
    }
    // Builds a state whose own team adds up to ownBuckets: the mate holds 3 and the player the
    // rest, so 5 becomes 2 + 3. ownIndex must be 0 or 1, because the rivals get 1 - ownIndex.
    // startTime equals ts, which means a game that starts with no seconds left to wait.
    json state(int ownIndex, double ownBuckets, double otherBuckets, double mateCurrent = 40) const {
        return {{"startTime", 100000}, {"ts", 100000}, {"endTime", 400000}, {"jackpot", 8000}, {"progress", 0},
                {"teams", {{"own", {{"index", ownIndex},
                                    {"stats", {{user, {{"total", ownBuckets - 3}}},
                                               {"mate", {{"total", 3}, {"current", mateCurrent}}}}}}},
                           {"rivals", {{"index", 1 - ownIndex}, {"stats", {{"rival", {{"total", otherBuckets}}}}}}}}}};
    }
    // The 20 ms let the overlay come up before it is read. The result is null when the team status
    // is not the current layer, so callers assert it first.
    std::shared_ptr<gold::TeamStatusLayer> openTeam() {
        service().showTeam();
        advance(20);
        return current<gold::TeamStatusLayer>();
    }
    // The texts arrive with the initialData reply, and the service turns active after it, so
    // waiting for isActive is enough. A failed assertion here ends this helper and not the test
    // that called it.
    void loadChatTexts() {
        service().init({{"settings", {{"socket", hostAndPort()}}}});
        ASSERT_TRUE(engine::runtime().runUntil([] { return goldrush->isActive(); }, 5000));
    }
};

// ---------------------------------------------------------------- team status

TEST_F(GoldRushResultTest, TheTeamStatusShowsTheOwnTeamAndItsTotalsNeverGoDown) {
    // Both sides are run. The second round begins again at 5 and 1 after the first ended at 10 and
    // 7, which shows that the rule against falling totals lives in the open layer and not in the
    // service.
    for (const int ownIndex : {0, 1}) {
        SCOPED_TRACE(ownIndex);
        service().onStats(state(ownIndex, 5, 1));
        auto layer = openTeam();
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->mirrored(), ownIndex == 0) << "the fox's side is the mirrored one";
        EXPECT_EQ(layer->teamTotalText(true), "5");
        EXPECT_EQ(layer->teamTotalText(false), "1");
        // The share is the member's current out of 100: 40 gives 0.4, and the 80 sent below gives
        // 0.8.
        EXPECT_EQ(layer->rowShare("mate"), 0.4);
        // The own total falls to 1 + 3 = 4 while the rivals rise from 1 to 7, so one update checks
        // both directions.
        service().onStats(state(ownIndex, 4, 7, 80));
        EXPECT_EQ(layer->teamTotalText(true), "5") << "a lower total keeps the shown one";
        EXPECT_EQ(layer->teamTotalText(false), "7");
        EXPECT_EQ(layer->rowShare("mate"), 0.8);
        // A member who came later has no row and is skipped.
        json more = state(ownIndex, 9, 7);
        // Rows are made when the layer opens, so this member can reach the sum but not the list: 6
        // for the player, 3 for the mate and 1 for the late one make 10.
        more["teams"]["own"]["stats"]["late"] = {{"total", 1}};
        service().onStats(more);
        EXPECT_EQ(layer->rowTotal("late"), "");
        EXPECT_EQ(layer->teamTotalText(true), "10") << "the late member counts in the team's total";
        // The layer is closed so that the next round opens a new one with no totals remembered.
        uiManager->hideOverlay();
        advance(20);
    }
}

// The first touch sends and closes; the two after it, one on the same row and one on another, must
// not send again. The button decides the addressee: the team's button names nobody, a member's
// button carries that member's id at the end of its name.
TEST_F(GoldRushResultTest, AChosenMessageGoesOnceToItsAddresseeAndClosesTheTeamStatus) {
    loadChatTexts();
    struct Case {
        std::string button;
        // When unset, the request must leave the userId key out altogether, not carry it empty.
        std::optional<std::string> userId;
    };
    for (const auto& c : {Case{"gold-rush.team.chat", std::nullopt}, Case{"gold-rush.team.chat.mate", "mate"},
                          Case{"gold-rush.team.chat." + user, user}}) {
        SCOPED_TRACE(c.button);
        // The server keeps its requests over the three cases, so the count of one below needs an
        // empty list to start from.
        server().clearRequests();
        service().onStats(state(1, 5, 1));
        auto layer = openTeam();
        ASSERT_TRUE(layer);
        auto button = named(layer->content(), c.button);
        ASSERT_TRUE(button);
        button->deliverTap({});
        ASSERT_TRUE(layer->chat());
        // The chat is held in a local because the first touch already closes the team status, and
        // the touches after it must reach the same chat.
        auto chat = layer->chat();
        chat->touchRow(2);
        chat->touchRow(2);
        chat->touchRow(1);
        EXPECT_FALSE(uiManager->isOverlayOnTop());
        ASSERT_TRUE(pumpUntil([&] { return server().requests("/gold-rush/chat").size() == 1; }));
        // The wait above ends with the first request. These 200 ms give a second one the time to
        // arrive, without which the count below could pass too early.
        advance(200);
        const auto requests = server().requests("/gold-rush/chat");
        ASSERT_EQ(requests.size(), 1u);
        const json body = json::parse(requests.front().body, nullptr, false);
        EXPECT_EQ(body.value("messageIndex", 0), 2);
        EXPECT_EQ(body.contains("userId"), c.userId.has_value());
        if (c.userId) {
            EXPECT_EQ(body.value("userId", ""), *c.userId);
        }
    }
}

// Closing the menu and closing the team status are separate: choosing a row closes both, the close
// button only the menu.
TEST_F(GoldRushResultTest, TheChatMenusCloseButtonLeavesTheTeamListOpenAndSendsNothing) {
    service().onStats(state(1, 5, 1));
    auto layer = openTeam();
    ASSERT_TRUE(layer);
    // The menu is opened directly, with no addressee, instead of through a button tap.
    layer->openChat(std::nullopt);
    auto chat = layer->chat();
    ASSERT_TRUE(chat && chat->isOpen());
    chat->touchClose();
    // The menu needs some time to close, so its state is read after 800 ms.
    advance(800);
    EXPECT_FALSE(chat->isOpen());
    EXPECT_TRUE(current<gold::TeamStatusLayer>()) << "the list stays";
    // No texts: the empty rows can still be chosen.
    layer->openChat("mate");
    layer->chat()->touchRow(5);
    // The one request also covers the close button: had it sent something, the count would already
    // be past one when row 5 is sent.
    ASSERT_TRUE(pumpUntil([&] { return server().requests("/gold-rush/chat").size() == 1; }));
    EXPECT_EQ(json::parse(server().requests("/gold-rush/chat").front().body).value("messageIndex", 0), 5);
}

TEST_F(GoldRushResultTest, OnlyTheChatMenusDarkenerAndControlsTakeTouchesAndATouchBesideThemSendsNothing) {
    service().onStats(state(1, 5, 1));
    auto layer = openTeam();
    ASSERT_TRUE(layer);
    layer->openChat(std::nullopt);
    // Touches are tried when the menu has finished opening, so the rows stand at their final
    // places.
    advance(800);
    ASSERT_TRUE(layer->chat() && layer->chat()->isOpen());
    // The menu is looked up from the stage's root and not within the team status layer's content.
    auto menu = std::dynamic_pointer_cast<engine::Group>(engine::stage().root()->findByName("gold-rush.chat"));
    ASSERT_TRUE(menu);
    // The darkener swallows what lands beside the rows, so the plate under
    // the rows takes no touches that would lie under them.
    const auto plate = menu->findByName("goldrushevent/game/layers/bg_chatmenu");
    ASSERT_TRUE(plate);
    EXPECT_FALSE(plate->hasTouchListeners() || plate->hasTapListeners());
    const auto row = menu->findByName("gold-rush.chat.row.1");
    ASSERT_TRUE(row);
    const auto first = row->contentBounds();
    // The point lies at the row's horizontal middle, 4 units outside its upper edge: beside the
    // row, yet over the plate.
    const double x = (first.xMin + first.xMax) / 2, y = first.yMin - 4;
    // The taker is asked for before the touch is made. With nobody there the touch would reach
    // nothing, and a menu that stays open would prove little.
    const auto taker = engine::input::touchTakerAt(x, y);
    ASSERT_TRUE(taker) << "the darkener takes it";
    // A full began and ended pair goes through the input system, unlike the touchRow calls in the
    // other tests, which skip the hit test.
    engine::input::touch(engine::TouchPhase::Began, x, y);
    engine::input::touch(engine::TouchPhase::Ended, x, y);
    // If the touch had started a close, it would be finished after this time, as in the close
    // button's test.
    advance(800);
    EXPECT_TRUE(layer->chat() && layer->chat()->isOpen()) << "the menu stays";
    EXPECT_TRUE(current<gold::TeamStatusLayer>()) << "and the team list under it";
    EXPECT_TRUE(server().requests("/gold-rush/chat").empty());
}

// ---------------------------------------------------------------- boost

TEST_F(GoldRushResultTest, TheBoostLayerClosesByItselfAfterItsTimeAlsoWhenItWaited) {
    ASSERT_EQ(uiManager->showOverlay(GoldRushService::kBoost), OverlayResult::Opened);
    EXPECT_GE(plays("gold_shine"), 1u);
    // The cart rides through the tunnel and pops up in the layer's middle.
    advance(1900);
    auto layer = current<gold::BoostLayer>();
    ASSERT_TRUE(layer);
    auto cart = named(layer->content(), "gold-rush.boost.cart");
    ASSERT_TRUE(cart);
    // The x of 0 means the layer's middle only when the cart hangs directly in the content; inside
    // a nested group it would be measured from that group.
    EXPECT_EQ(cart->parent(), layer->content().get());
    EXPECT_DOUBLE_EQ(cart->x(), 0);
    EXPECT_GT(cart->alpha(), 0.9);
    // The layer's time is bracketed: still there at 1900 + 500 = 2400 ms, gone at 2600 ms.
    advance(500);
    EXPECT_TRUE(current<gold::BoostLayer>());
    advance(200);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    // Queued behind another overlay it starts its time when shown.
    ASSERT_EQ(uiManager->showOverlay(gold::TeamStatusLayer::kModule), OverlayResult::Opened);
    // The 3000 ms of waiting exceed the layer's whole time, so a clock started on queueing would
    // have run out before the layer was ever seen.
    uiManager->showOverlayOrQueue(GoldRushService::kBoost);
    advance(3000);
    EXPECT_TRUE(current<gold::TeamStatusLayer>());
    uiManager->hideOverlay();
    // The queue brings the layer up some time after the hide, so the 2400 ms below are counted
    // from the moment it is seen and not from the hide.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return current<gold::BoostLayer>() != nullptr; }, 10000));
    advance(2400);
    EXPECT_TRUE(current<gold::BoostLayer>());
    advance(200);
    EXPECT_FALSE(current<gold::BoostLayer>());
}

// ---------------------------------------------------------------- lose

TEST_F(GoldRushResultTest, TheLoseLayerTakesOneTouchOnTheCharacterOnceReady) {
    struct Case {
        const char* looser;
        std::string side;
        double fall;
        std::string colour;
    };
    // The empty name checks the default: whatever is not named falls to the fox's side with the
    // fox's fall and colour.
    for (const auto& c : {Case{"billy", "billy", 25, "80DAEA"}, Case{"fox", "fox", 20, "F5BBDF"},
                          Case{"", "fox", 20, "F5BBDF"}}) {
        SCOPED_TRACE(c.looser);
        int hidden = 0;
        // The callback counts instead of setting a flag, so that a layer closed twice by the
        // double touch would show as 2.
        uiManager->showOverlay(GoldRushService::kLoseLayer, OverlayParams().with("looser", std::string(c.looser)),
                               [&] { ++hidden; });
        auto layer = current<gold::LooseLayer>();
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->side(), c.side);
        EXPECT_EQ(layer->tearFall(), c.fall);
        EXPECT_EQ(layer->subtitleColour(), c.colour);
        // The touch at 500 ms must be dropped, not kept for later: at 1100 ms the layer is ready
        // but not yet leaving until it is touched again.
        advance(500);
        layer->touchCharacter();
        EXPECT_FALSE(layer->isLeaving()) << "not within the first second";
        advance(600);
        EXPECT_TRUE(layer->isReady());
        layer->touchCharacter();
        layer->touchCharacter();
        EXPECT_TRUE(layer->isLeaving());
        // Leaving takes more than 900 ms and at most 1000 ms. The second touch must not start that
        // time anew, or the layer would still be up at the end.
        advance(900);
        EXPECT_TRUE(uiManager->isOverlayOnTop());
        advance(100);
        EXPECT_FALSE(uiManager->isOverlayOnTop());
        EXPECT_EQ(hidden, 1);
    }
}

// ---------------------------------------------------------------- win

TEST_F(GoldRushResultTest, TheWinLayerCountsDownOnTheServerClockWithItsSoundsAndCloses) {
    // The ticks fall on the server clock's whole seconds: start on one, not
    // wherever the wall clock's fraction put the device clock.
    engine::runtime().setDeviceTime(1900000000);
    const std::int64_t t = 2000000000;
    dataManager->setServerTime(t);
    gold::TeamStats winners;
    // Only b has a bonus above 0, so three rows carry a single badge, and it belongs to b.
    for (const auto& [id, bonus] : std::vector<std::pair<std::string, double>>{{"a", 0}, {"b", 25000}, {"c", 0}}) {
        gold::UserStat stat;
        stat.id = id;
        stat.bonus = bonus;
        stat.reward = 1000;
        winners[id] = stat;
    }
    uiManager->showOverlay(GoldRushService::kWinLayer,
                           OverlayParams().with("winner", std::string("billy")).with("chips", 80000.0)
                               .with("time", 5.0).with("winners", winners));
    auto layer = current<gold::WinLayer>();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->side(), "billy");
    EXPECT_EQ(layer->rows(), 3);
    EXPECT_EQ(layer->badges(), 1);
    EXPECT_EQ(layer->winCountdownText(), kit::Utils::timeToClock(5, true));
    auto row = named(layer->content(), "gold-rush.win.row.b");
    ASSERT_TRUE(row);
    advance(1900);
    EXPECT_EQ(plays("round_won_swipe"), 3u) << "one per row, at 1000, 1250 and 1500 ms";
    EXPECT_TRUE(named(layer->content(), "gold-rush.win.badge.b"));
    EXPECT_FALSE(named(layer->content(), "gold-rush.win.badge.a"));
    // This brings the time to 2100 ms, just past the score's 2000 ms of counting.
    advance(200);
    EXPECT_EQ(layer->jackpotScore(), 80000) << "counted up in 2000 ms";
    // Taps change nothing.
    layer->getDarkener()->deliverTap({});
    EXPECT_TRUE(current<gold::WinLayer>());
    // Ticks every 980 ms on the server clock's whole seconds.
    advance(900);  // 3000 ms
    EXPECT_EQ(plays("countdown_step"), 1u) << "at 3 s left";
    advance(950);  // 3950 ms
    EXPECT_EQ(plays("countdown_step"), 2u) << "at 2 s left";
    EXPECT_EQ(plays("countdown_end"), 0u);
    advance(1000);  // 4950 ms
    EXPECT_EQ(plays("countdown_end"), 1u) << "at 1 s left";
    EXPECT_TRUE(uiManager->isOverlayOnTop());
    advance(1000);  // 5950 ms
    EXPECT_FALSE(uiManager->isOverlayOnTop()) << "closed at 0";
    // Without a time it counts 5 s, as the service does.
    engine::runtime().setDeviceTime(1900000010);
    dataManager->setServerTime(t);
    // With no parameters the layer takes the fox's side as well as the default time. The last
    // tick, at 5880 ms, lies between the two checks at 4900 and 5900 ms.
    uiManager->showOverlay(GoldRushService::kWinLayer, OverlayParams());
    ASSERT_TRUE(current<gold::WinLayer>());
    EXPECT_EQ(current<gold::WinLayer>()->side(), "fox");
    advance(4900);
    EXPECT_TRUE(uiManager->isOverlayOnTop());
    advance(1000);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
}

// ---------------------------------------------------------------- compSock

class CompSockTest : public SocketTest {
protected:
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    void TearDown() override {
        // The intents hold this and write to connects and got, so the service goes before the base
        // takes the rest down.
        sock.reset();
        SocketTest::TearDown();
    }
    // Keeps the sockets whose path begins with the competition prefix, since the server lists
    // every socket it holds.
    static std::vector<testserver::SocketInfo> sockJs() {
        std::vector<testserver::SocketInfo> out;
        for (const auto& info : server().sockets()) {
            if (info.path.rfind("/rivozadiravi/", 0) == 0) out.push_back(info);
        }
        return out;
    }
    // Text frames that one socket sent to the server, in the order of the server's list; binary
    // ones are passed over.
    std::vector<std::string> framesOf(const std::string& sid) const {
        std::vector<std::string> out;
        for (const auto& frame : server().socketFrames()) {
            if (frame.sid == sid && !frame.binary) out.push_back(frame.data);
        }
        return out;
    }
    // Sends a raw frame and waits for its arrival, not only its sending.
    void raw(const std::string& text) {
        // The target goes by path with an empty user id, because this socket opens without one.
        // The return value counts the sockets reached, so 0 means nobody was listening.
        ASSERT_GE(server().sendRaw(testserver::SocketTarget("", "/rivozadiravi/"), text), 1u);
        ASSERT_TRUE(pumpUntil([&] { return engine::net::WebSocket::framesReceived() > received; }));
        // The counter only grows and is shared by all web sockets. Without taking the new value
        // here, the next raw would return at once, before its own frame arrived.
        received = engine::net::WebSocket::framesReceived();
    }
    // A SockJS message frame is the letter a followed by an array of strings, each holding JSON
    // text. The message is therefore encoded twice: {"n":1} travels as a["{\"n\":1}"].
    void send(const json& message) { raw("a" + json::array({message.dump()}).dump()); }
    // Leaves the socket open with its opening frame already counted, so that the first raw waits
    // for its own frame and not for that one.
    void connect() {
        sock = std::make_unique<gold::CompetitionSockService>();
        sock->setIntent("connect", [this](const json&) { ++connects; });
        for (const char* intent : {"stats", "join", "leave"}) {
            // The loop variable is captured by copy, since the callback runs long after the loop.
            // Each entry is the intent's name, a space and the payload's JSON, which the tests
            // compare as text.
            sock->setIntent(intent, [this, intent](const json& p) { got.push_back(std::string(intent) + " " + p.dump()); });
        }
        // The count is taken before connecting, because the opening frame may come in while the
        // wait for isConnected is still running.
        const auto before = engine::net::WebSocket::framesReceived();
        sock->connect(hostAndPort());
        ASSERT_TRUE(pumpUntil([&] { return sock->isConnected(); }));
        // The open frame "o" follows the upgrade's answer.
        ASSERT_TRUE(pumpUntil([&] { return engine::net::WebSocket::framesReceived() > before; }));
        pumpUntil([&] { return !sockJs().empty(); });
        received = engine::net::WebSocket::framesReceived();
    }
    std::unique_ptr<gold::CompetitionSockService> sock;
    int connects = 0;
    std::vector<std::string> got;
    std::uint64_t received = 0;
};

TEST_F(CompSockTest, ItOpensTheSockJsAddressAndSubscribesWithTheDoubleEncodedMessage) {
    connect();
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(std::regex_match(sock->address(), std::regex(R"(wss://127\.0\.0\.1:\d+/rivozadiravi/(\d+)/(\d+)/websocket)")));
    std::smatch ids;
    // The two ids are the numbers after the prefix: the first has three digits from 100 to 900,
    // the second eight.
    std::regex_search(sock->address(), ids, std::regex(R"(/rivozadiravi/(\d+)/(\d+)/)"));
    EXPECT_GE(std::stoi(ids[1]), 100);
    EXPECT_LE(std::stoi(ids[1]), 900);
    EXPECT_GE(std::stoll(ids[2]), 10000000);
    EXPECT_LE(std::stoll(ids[2]), 99999999);
    const auto open = sockJs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open.front().userId, "") << "the user id travels only in the messages";
    sock->addSubscription("lobby-1", true);
    // The inner dump makes the message's text and the outer one quotes it as a JSON string.
    // nlohmann sorts object keys, so the text reads c, i, u whatever order they are written in
    // here.
    const std::string expected = json(json{{"i", "subscribe"}, {"c", "lobby-1"}, {"u", user}}.dump()).dump();
    ASSERT_TRUE(pumpUntil([&] { return !framesOf(open.front().sid).empty(); }));
    EXPECT_EQ(framesOf(open.front().sid), std::vector<std::string>{expected});
    // Without push the channel is entered in the service's own list, which is enough to let its
    // messages pass.
    sock->addSubscription("lobby-2", false);
    EXPECT_TRUE(sock->hasSubscription("lobby-2"));
    advance(100);
    EXPECT_EQ(framesOf(open.front().sid).size(), 1u) << "without push nothing is sent";
}

TEST_F(CompSockTest, OnlySubscribedChannelsPassAndJoinAndLeaveChangeThem) {
    connect();
    sock->addSubscription("lobby", false);
    const auto message = [](const std::string& i, const std::string& c, json p) {
        return json{{"i", i}, {"c", c}, {"u", "server"}, {"p", std::move(p)}};
    };
    // One-letter frames carry no message.
    raw("h");
    send(message("stats", "game-1", {{"n", 1}}));
    EXPECT_TRUE(got.empty()) << "not subscribed";
    // The join comes over the subscribed lobby and names game-1 in its payload; the service adds
    // that channel, so the next stats passes where the first was dropped.
    send(message("join", "lobby", {{"type", "game"}, {"channel", "game-1"}}));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.back().rfind("join ", 0), 0u);
    send(message("stats", "game-1", {{"n", 2}}));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got.back(), "stats {\"n\":2}");
    // The leave travels on the very channel it ends, so it must be handed on before the channel is
    // removed. The three entries are the join, the second stats and this leave.
    send(message("leave", "game-1", {{"type", "game"}, {"channel", "game-1"}}));
    EXPECT_FALSE(sock->hasSubscription("game-1"));
    send(message("stats", "game-1", {{"n", 3}}));
    EXPECT_EQ(got.size(), 3u) << "the leave passed, the stats after it did not";
}

TEST_F(CompSockTest, AServerCloseReconnectsASecondLaterWithNewIdsButNotAfterDisconnect) {
    // A fixed seed makes the drawn ids the same in every run, so the comparison of the two
    // addresses cannot fail by chance.
    engine::runtime().random().seed(11);
    connect();
    const std::string first = sock->address();
    ASSERT_GE(server().closeSocket(testserver::SocketTarget("", "/rivozadiravi/"), testserver::CloseKind::WebSocket), 1u);
    ASSERT_TRUE(pumpUntil([&] { return !sock->isConnected(); }));
    // The address changes only with the new attempt: unchanged at 900 ms, replaced by 1100 ms.
    advance(900);
    EXPECT_EQ(sock->address(), first);
    advance(200);
    ASSERT_TRUE(pumpUntil([&] { return sock->isConnected(); }));
    EXPECT_NE(sock->address(), first);
    EXPECT_EQ(connects, 2);
    sock->disconnect();
    // Twice the reconnect wait, so a retry still planned after the disconnect would have shown
    // itself.
    advance(2000);
    EXPECT_FALSE(sock->isConnected());
    EXPECT_EQ(connects, 2);
}

TEST_F(CompSockTest, AReplacedSocketsLateCloseLeavesTheNewOneConnected) {
    connect();
    // Called without a host, it goes to the one given before and replaces a socket that is still
    // open.
    sock->connect();
    ASSERT_TRUE(pumpUntil([&] { return sock->isConnected(); }));
    // The first socket's close arrives while the second is up.
    advance(1500);
    EXPECT_TRUE(sock->isConnected());
    EXPECT_EQ(connects, 2);
}

TEST_F(CompSockTest, AHostThatIsNotTheAppsOpensNothing) {
    sock = std::make_unique<gold::CompetitionSockService>();
    // The host is refused before a socket is made, so the test can check at once and needs no
    // wait.
    sock->connect("elsewhere.example:443");
    EXPECT_FALSE(sock->hasSocket());
    EXPECT_TRUE(logged("competition socket not opened"));
}

}  // namespace
