/*
 * Runs the global bonusBazarManager against a local test server: event entries go in through
 * init(), state records come back over HTTP or the socket, and the tests read the result from the
 * manager's getters, the server's request log and the app's trace lines. Two clocks are in play:
 * engine::runtime().advance() moves the app's timers, while the pumping helpers wait in wall time
 * for I/O. A test therefore waits for the I/O a timer depends on before it advances. A login is
 * ended by loginSession->end() followed by reset(), after which init() counts as a first call
 * again.
 */
#include <initializer_list>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bonusbazar/bonusBazarManager.h"
#include "src/view/factory/base-overlay.h"
#include "tests/src/socket/SocketTestBase.h"

using nlohmann::json;

namespace {

// The server's request log is queried by paths with a leading slash, while setReply() and the
// app's "service" trace lines use the same paths without it.
constexpr const char* kInit = "/bonus-bazar/init";
constexpr const char* kClaim = "/bonus-bazar/claim";
// The info command as a text frame: 4 is an Engine.IO message, 2 a Socket.IO event, then the JSON
// array of event name and argument.
constexpr const char* kInfo = R"(42["command",{"type":"info"}])";

// The overlay's stand-in: it counts its openings and their parameters.
class RecordingOverlay : public BaseOverlay {
public:
    // Static because the factory builds a new overlay for each opening; the list outlives the
    // instances, so SetUp() has to clear it between tests.
    static inline std::vector<json> opened;
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        opened.push_back(params.data());
        present();
    }
};

// A loader that fails at once, as a pack download that cannot finish.
class FailingLoader : public Overlay {
public:
    void init(const OverlayParams& params) override {
        // The lookup gives a pointer that is null when the parameter is absent, and then nobody is
        // told. Otherwise the first argument, false, reports the failure from within init(),
        // before the opening call has moved on to a later frame. BaseOverlay is not involved, so
        // nothing is presented.
        if (auto* done = params.get<UiManager::FeatureCallback>("onCompleteCallback")) (*done)(false, nullptr, 7);
    }
    void destroy() override {}
};

// Fixture for the whole suite: it prepares the server's answers, builds events and state records,
// and offers waits that tell "the server saw it" from "the app handled it".
class BonusBazarTest : public SocketTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        appConfig->setServiceUrl(server().url("/"));
        RecordingOverlay::opened.clear();
        uiManager->overlays().add(BonusBazarManager::kOverlay, [] { return std::make_shared<RecordingOverlay>(); });
        // The default answer names the right user but holds no scopes. It counts as handled, yet
        // leaves hasDataReceived() false, so tests that need figures must supply them with
        // figures().
        server().setReply("bonus-bazar/init", {{"u", {{"userId", user}, {"scopes", json::array()}}}});
        server().setReply("bonus-bazar/claim", {{"status", 200}, {"data", {{"ok", true}}}});
        bonusBazarManager->addUpdateListener("count", [this] { ++told; });
    }

    // Fills in defaults only for keys that are absent. contains() is also true for a key holding
    // null, so {"socketDelay", nullptr} reaches the manager as null and is not replaced by 2000.
    json event(json outputData = json::object()) const {
        outputData["manager"] = "bonusBazar";
        if (!outputData.contains("theme")) outputData["theme"] = "bonusbazar1";
        // The two themes do different work: "theme" names the asset pack of the overlay,
        // "servertheme" picks the scope in a state record. That is why figures() builds a "spring"
        // scope and not a "bonusbazar1" one.
        if (!outputData.contains("servertheme")) outputData["servertheme"] = "spring";
        if (!outputData.contains("socketHost")) outputData["socketHost"] = "wss://" + hostAndPort() + "/bonusbazar";
        if (!outputData.contains("socketDelay")) outputData["socketDelay"] = 2000;
        return {{"slug", "bonusbazar"}, {"event_type", "bonusbazar"}, {"outputData", outputData}};
    }
    static json scope(const std::string& theme, json fields = json::object()) {
        fields["theme"] = theme;
        return fields;
    }
    // A list of scopes, built as a list with every compiler (a braced single
    // element would otherwise become the element itself).
    json stateRecord(std::initializer_list<json> scopes) const {
        json list = json::array();
        for (const auto& scope : scopes) list.push_back(scope);
        return {{"u", {{"userId", user}, {"scopes", list}}}};
    }
    // The player's spring scope with those figures.
    json figures(double progress, double collected, json rewards = json::array({{{"rewardId", "r1"}, {"costs", 20}}})) const {
        // Progress is given in percent as the server sends it, and getProgress() returns it as a
        // fraction: figures(60, 7) reads back as 0.6 and 7.
        return stateRecord({scope("spring", {{"progress", progress}, {"collected", collected}, {"rewards", rewards}})});
    }
    static std::size_t requestsOf(const std::string& path) { return server().requests(path).size(); }
    // Returns once the server has the request, which may be before the app has read the answer. It
    // accepts more than count, so a test that forbids extra requests must compare requestsOf()
    // exactly afterwards.
    bool waitForRequests(const std::string& path, std::size_t count) const {
        return pumpUntil([&] { return requestsOf(path) >= count; });
    }
    // Service answers the app handled, by path ("bonus-bazar/init").
    std::size_t answered(const std::string& path) const {
        std::size_t n = 0;
        // A trace line without a path reads as "" and so matches no service path. The count runs
        // over the whole test, so a second login waits for 2, not 1.
        for (const auto& line : traced("service", "")) n += line.value("path", "") == path ? 1 : 0;
        return n;
    }
    bool waitAnswered(const std::string& path, std::size_t count) const {
        return pumpUntil([&] { return answered(path) >= count; });
    }
    // Pumps I/O for 300 ms of wall time, for what must not come.
    static void settle() {
        // The predicate turns true at the deadline, so the pump ends by itself and its result says
        // nothing. App time is not advanced here; a test that must rule out a late timer advances
        // the runtime as well.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        (void)pumpUntil([until] { return std::chrono::steady_clock::now() >= until; });
    }
    // Started, with the first init answer applied and the socket open at
    // both ends: the server lists a socket once its handshake reply went
    // out, before the app has read the open packet behind it.
    void startConnected() {
        // A failed ASSERT in here leaves only this helper, not the test that called it; the test
        // then goes on and fails at its own checks.
        bonusBazarManager->init(event());
        ASSERT_TRUE(waitAnswered("bonus-bazar/init", 1));
        // Matches the default socketDelay of event(). The answer has to be handled first, or this
        // step would be spent before the delay has begun to run.
        engine::runtime().advance(2000);
        ASSERT_TRUE(pumpUntil([&] {
            return openSockets().size() == 1 && server().sockets().size() == 1 &&
                   traced("socketio", "connected").size() == 1;
        }));
    }
    // The path ends in a slash although the event's socketHost does not: "/bonusbazar" is opened
    // as "/bonusbazar/".
    testserver::SocketTarget target() const { return testserver::SocketTarget(user, "/bonusbazar/"); }

    // Update notifications seen so far. Tests set it to 0 right before the records they count,
    // since earlier records may have raised it.
    int told = 0;
};

// --- The socket -----------------------------------------------------------------

TEST_F(BonusBazarTest, TheSocketOpensItsDelayAfterTheFirstInitOnly) {
    bonusBazarManager->init(event());
    ASSERT_TRUE(waitForRequests(kInit, 1));
    engine::runtime().advance(1999);
    EXPECT_FALSE(bonusBazarManager->hasSocket());
    // Falls 1999 ms into the delay of 2000. If this call restarted the delay, the socket would be
    // missing one millisecond later; if it sent a request, the count of 1 at the end would fail.
    bonusBazarManager->init(event());  // a later rebuild of the event list
    engine::runtime().advance(1);
    ASSERT_TRUE(bonusBazarManager->hasSocket());
    ASSERT_TRUE(pumpUntil([&] { return openSockets().size() == 1; }));
    const auto socket = openSockets()[0];
    EXPECT_EQ(socket.path, "/bonusbazar/");
    EXPECT_NE(socket.target.find("?EIO=4&transport=websocket&userId=" + user), std::string::npos) << socket.target;
    EXPECT_EQ(socket.protocol, "hixie-75");
    // Time enough for a second delay of 2000 ms to run out, had the repeated init() started one.
    engine::runtime().advance(5000);
    settle();
    EXPECT_EQ(requestsOf(kInit), 1u);
    EXPECT_EQ(openSockets().size(), 1u);
}

// Each row spoils one field of an otherwise good event: the scheme, the host, the type of the
// host, or the type of the delay. A delay given as the string "2000" is refused like a null one,
// not converted.
TEST_F(BonusBazarTest, OnlyASecureSocketOnTheAppsHostsWithADelayOpens) {
    const json cases[] = {
        {{"socketHost", "ws://" + hostAndPort() + "/bonusbazar"}},
        {{"socketHost", "wss://elsewhere.example/bonusbazar"}},
        {{"socketHost", 7}},
        {{"socketDelay", "2000"}},
        {{"socketDelay", nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dump());
        // Makes the next init() a first one again; without it the later rows would be ignored as
        // repeats. The log is cleared too, so that the message found belongs to this row.
        bonusBazarManager->reset();
        logLines.clear();
        bonusBazarManager->init(event(c));
        // Beyond the default delay of 2000, so a wrongly accepted host would have its socket by
        // now.
        engine::runtime().advance(3000);
        EXPECT_FALSE(bonusBazarManager->hasSocket());
        EXPECT_TRUE(logged("no socket opens"));
    }
    // The init answer still feeds it.
    server().setReply("bonus-bazar/init", figures(30, 4));
    bonusBazarManager->reset();
    bonusBazarManager->init(event({{"socketDelay", nullptr}}));
    ASSERT_TRUE(pumpUntil([] { return bonusBazarManager->hasDataReceived(); }));
    EXPECT_EQ(bonusBazarManager->getCollectedItems(), 4);
    EXPECT_TRUE(openSockets().empty());
}

TEST_F(BonusBazarTest, EveryEventOfTheSocketIsAStateRecord) {
    startConnected();
    ASSERT_TRUE(pumpUntil([] { return bonusBazarManager->hasSocket(); }));
    ASSERT_TRUE(pumpUntil([&] { return !traced("socketio", "connected").empty(); }));
    // Drops the notifications that came with connecting, so the counts below start at the first
    // frame.
    told = 0;
    ASSERT_EQ(server().sendRaw(target(), "42[\"u\"," + figures(60, 7).dump() + "]"), 1u);
    ASSERT_TRUE(pumpUntil([&] { return told == 1; }));
    EXPECT_DOUBLE_EQ(bonusBazarManager->getProgress(), 0.6);
    EXPECT_EQ(bonusBazarManager->getCollectedItems(), 7);
    // Any event name; an event without an argument tells nothing.
    ASSERT_EQ(server().sendRaw(target(), "42[\"bazar\"," + figures(10, 9).dump() + "]"), 1u);
    ASSERT_TRUE(pumpUntil([&] { return told == 2; }));
    EXPECT_EQ(bonusBazarManager->getCollectedItems(), 9);
    // The frame without an argument goes out ahead of a good one on the same socket, so it has
    // been read when the good one arrives. Had it notified the listeners, told would end at 4
    // instead of 3.
    ASSERT_EQ(server().sendRaw(target(), R"(42["u"])"), 1u);
    ASSERT_EQ(server().sendRaw(target(), "42[\"u\"," + figures(20, 11).dump() + "]"), 1u);
    ASSERT_TRUE(pumpUntil([&] { return told >= 3; }));
    EXPECT_EQ(told, 3);
    EXPECT_EQ(bonusBazarManager->getCollectedItems(), 11);
}

// --- State records ----------------------------------------------------------------

TEST_F(BonusBazarTest, AStateRecordCountsOnlyForThePlayersScope) {
    const json rewardsA = json::array({{{"rewardId", "a"}, {"costs", 20}}});
    const json rewardsB = json::array({{{"rewardId", "b"}, {"costs", 40}}, {{"rewardId", "c"}, {"costs", 80}}});
    // One record and the state expected after it. The rows share one manager with no reset between
    // them, so the expected figures include what earlier rows left: the last row expects progress
    // 1 and null rewards because the row before it set them. A new or moved row can change what
    // its successors must expect.
    struct Case {
        const char* name;
        json record;
        bool listenersCalled;
        double progress;
        std::int64_t collected;
        json rewards;
        bool received;
    };
    // Three outcomes appear: a record without the player's user id is ignored and calls no
    // listener; one with the id but no matching scope calls them and changes nothing; a matching
    // scope replaces all figures. Missing or mistyped rewards then become null, where the
    // untouched start value is an empty array. Progress is capped, so 1e300 gives 1, and a
    // collected count of -4 gives 0.
    const std::vector<Case> cases = {
        {"another user", {{"u", {{"userId", "someone-else"}, {"scopes", {scope("spring", {{"collected", 5}})}}}}},
         false, 0, 0, json::array(), false},
        {"no u", {{"scopes", {scope("spring", {{"collected", 5}})}}}, false, 0, 0, json::array(), false},
        {"no user id", {{"u", {{"scopes", {scope("spring", {{"collected", 5}})}}}}}, false, 0, 0, json::array(), false},
        {"not an object", json::array({1, 2}), false, 0, 0, json::array(), false},
        {"another theme only", stateRecord({scope("autumn", {{"progress", 90}, {"collected", 50}})}), true, 0, 0,
         json::array(), false},
        {"no scopes", {{"u", {{"userId", user}}}}, true, 0, 0, json::array(), false},
        {"two matching, the later wins",
         stateRecord({scope("spring", {{"progress", 10}, {"collected", 2}, {"rewards", rewardsA}}), scope("autumn"),
                      scope("spring", {{"progress", 40}, {"collected", 25}, {"rewards", rewardsB}})}),
         true, 0.4, 25, rewardsB, true},
        {"progress 50", stateRecord({scope("spring", {{"progress", 50}, {"collected", 3}, {"rewards", rewardsA}})}), true,
         0.5, 3, rewardsA, true},
        {"no progress, no rewards", stateRecord({scope("spring", {{"collected", 1}})}), true, 0, 1, nullptr, true},
        {"mistyped and out of range", stateRecord({scope("spring", {{"progress", 1e300}, {"collected", -4}, {"rewards", "x"}})}),
         true, 1, 0, nullptr, true},
        {"another theme keeps the figures", stateRecord({scope("autumn", {{"progress", 5}})}), true, 1, 0, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        told = 0;
        bonusBazarManager->init(event());  // the servertheme "spring"; later calls change nothing
        // Feeds the record in directly. The loop neither pumps nor advances, so the init answer
        // cannot add a notification of its own, and the exact count below holds.
        bonusBazarManager->onSockUpdate(c.record);
        EXPECT_EQ(told, c.listenersCalled ? 1 : 0);
        EXPECT_DOUBLE_EQ(bonusBazarManager->getProgress(), c.progress);
        EXPECT_EQ(bonusBazarManager->getCollectedItems(), c.collected);
        EXPECT_EQ(bonusBazarManager->getRewards(), c.rewards);
        EXPECT_EQ(bonusBazarManager->hasDataReceived(), c.received);
    }
}

TEST_F(BonusBazarTest, AListenerRemovedByAnotherIsNotCalled) {
    // One notification covers two rules: adding under a name already in use replaces the listener,
    // and a removal made during the round takes effect in that same round. It relies on "a" being
    // called before "b", also after its replacement.
    bonusBazarManager->init(event());
    std::vector<std::string> calls;
    bonusBazarManager->addUpdateListener("a", [&] {
        calls.push_back("a");
        bonusBazarManager->removeUpdateListener("b");
    });
    bonusBazarManager->addUpdateListener("b", [&] { calls.push_back("b"); });
    bonusBazarManager->addUpdateListener("a", [&] {  // replaces the first "a"
        calls.push_back("a2");
        bonusBazarManager->removeUpdateListener("b");
    });
    bonusBazarManager->onSockUpdate(figures(0, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"a2"}));
}

// --- Claims -----------------------------------------------------------------------

TEST_F(BonusBazarTest, AClaimHoldsTheNextOnesFor3000Ms) {
    startConnected();
    ASSERT_TRUE(pumpUntil([&] { return !traced("socketio", "connected").empty(); }));
    std::vector<json> completed;
    const auto claim = [&](const char* id) {
        bonusBazarManager->claimReward(id, [&completed](const json& reply) { completed.push_back(reply); });
    };
    claim("r1");
    engine::runtime().advance(1000);
    // At 1000 ms, within the window. It is dropped, not queued, and does not renew the window: if
    // it did, the claim at 3001 ms would be held until 4000.
    claim("r2");
    ASSERT_TRUE(waitForRequests(kClaim, 1));
    ASSERT_TRUE(pumpUntil([&] { return completed.size() == 1; }));
    // A completed claim is followed by the info command over the socket, hence the wait for a
    // connected socket at the start.
    ASSERT_TRUE(waitForSent(kInfo));
    EXPECT_EQ(json::parse(server().requests(kClaim)[0].body)["rewardId"], "r1");
    EXPECT_EQ(completed[0]["data"]["ok"], true);

    engine::runtime().advance(2000);  // 3000 ms after the first: still held
    claim("r3");
    // Now 3001 ms after r1, the first moment at which a claim goes out again.
    engine::runtime().advance(1);
    claim("r4");
    ASSERT_TRUE(waitForRequests(kClaim, 2));
    ASSERT_TRUE(pumpUntil([&] { return completed.size() == 2; }));
    // Gives a wrongly sent r2 or r3 time to reach the server before the exact count is taken.
    settle();
    EXPECT_EQ(requestsOf(kClaim), 2u);
    EXPECT_EQ(json::parse(server().requests(kClaim)[1].body)["rewardId"], "r4");
    EXPECT_EQ(countSent(kInfo), 2u);
}

TEST_F(BonusBazarTest, AFailedClaimCompletesNothingAndStillHoldsTheGuard) {
    startConnected();
    ASSERT_TRUE(pumpUntil([&] { return !traced("socketio", "connected").empty(); }));
    // Makes the server answer the claim with HTTP 500. A failed claim must run no completion and
    // send no info command, both checked below.
    server().setReply("bonus-bazar/claim", {{"@replies", json::array({{{"http", 500}}})}});
    int completed = 0;
    engine::runtime().advance(1);
    bonusBazarManager->claimReward("r1", [&](const json&) { ++completed; });
    ASSERT_TRUE(waitForRequests(kClaim, 1));
    settle();
    // Only 1000 ms after the failed claim, so the second one is held although nothing was granted.
    engine::runtime().advance(1000);
    bonusBazarManager->claimReward("r1", [&](const json&) { ++completed; });
    settle();
    EXPECT_EQ(requestsOf(kClaim), 1u);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(countSent(kInfo), 0u);
    // After the window a tap again posts again.
    engine::runtime().advance(2001);
    server().setReply("bonus-bazar/claim", {{"status", 200}});
    bonusBazarManager->claimReward("r1", [&](const json&) { ++completed; });
    ASSERT_TRUE(pumpUntil([&] { return completed == 1; }));
    EXPECT_TRUE(waitForSent(kInfo));
}

TEST_F(BonusBazarTest, TheInfoCommandIsDroppedWhileNotConnected) {
    int completed = 0;
    const auto claim = [&] {
        // Moves past the 3000 ms window first, so that each claim made through this helper really
        // posts.
        engine::runtime().advance(3001);
        bonusBazarManager->claimReward("r1", [&](const json&) { ++completed; });
    };
    // Before the socket: nothing to send it over.
    bonusBazarManager->init(event({{"socketDelay", 60000}}));
    claim();
    ASSERT_TRUE(pumpUntil([&] { return completed == 1; }));
    EXPECT_FALSE(bonusBazarManager->hasSocket());

    // A socket whose connection the server cut drops it.
    bonusBazarManager->reset();
    startConnected();
    ASSERT_TRUE(pumpUntil([&] { return !traced("socketio", "connected").empty(); }));
    // Passes the claim window before the connection is cut, so app time stands still between the
    // cut and the claim; the claim() helper would advance it there.
    engine::runtime().advance(3001);
    ASSERT_EQ(server().closeSocket(target(), testserver::CloseKind::Drop), 1u);
    // The cut may be traced as a loss or as an error; either one shows that the app has noticed
    // it.
    ASSERT_TRUE(pumpUntil([&] { return !traced("socketio", "lost").empty() || !traced("socketio", "error").empty(); }));
    bonusBazarManager->claimReward("r1", [&](const json&) { ++completed; });
    // The claim itself travels over HTTP and completes without the socket; only the info command
    // that follows it is lost.
    ASSERT_TRUE(pumpUntil([&] { return completed == 2; }));
    EXPECT_TRUE(logged("the command info was dropped"));
    settle();
    EXPECT_EQ(countSent(kInfo), 0u);
}

// --- The overlay ------------------------------------------------------------------

TEST_F(BonusBazarTest, TheOverlayOpensOnlyWithThePlayersFiguresAndItsPack) {
    // The pack is set up under keys ending in the event's theme: one value describes it, the other
    // lists its files, and the one listed file is written to disk.
    dataManager->setAssetConfigValue("assetfeaturebonusbazar1",
                                     {{"featureName", "bonusbazar1"}, {"assetScale", ""}, {"fileName", "bonusbazar1.zip"}});
    dataManager->setAssetConfigValue("assetfeatureassetlistbonusbazar1", {"bonusbazar1/bg.png"});
    ASSERT_TRUE(engine::files().write("bonusbazar1/bg.png", "png", engine::BaseDir::Temporary));
    bonusBazarManager->init(event());
    ASSERT_TRUE(waitAnswered("bonus-bazar/init", 1));
    // The init answer has been handled but held no scopes, so this attempt fails for want of
    // figures, not because the answer is still on its way.
    bonusBazarManager->showBazarOverlay();
    engine::runtime().advance(1000);
    EXPECT_TRUE(RecordingOverlay::opened.empty()) << "before the player's figures nothing opens";

    bonusBazarManager->onSockUpdate(figures(40, 25));
    bonusBazarManager->showBazarOverlay();
    engine::runtime().advance(100);
    ASSERT_EQ(RecordingOverlay::opened.size(), 1u);
    EXPECT_TRUE(RecordingOverlay::opened[0].empty() || RecordingOverlay::opened[0].is_null());
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(BonusBazarManager::kOverlay));
    // Closes the first overlay, so that an opening after the logout would not be hindered by it
    // and would raise the count to 2.
    uiManager->hideOverlay();
    engine::runtime().advance(1000);

    // After a logout nothing opens until the next login's figures, though
    // the old ones are held.
    loginSession->end("logout");
    bonusBazarManager->reset();
    bonusBazarManager->showBazarOverlay();
    engine::runtime().advance(100);
    EXPECT_EQ(RecordingOverlay::opened.size(), 1u);
    // reset() keeps the figures, so holding them is not enough to open the overlay; a record of
    // the new login has to arrive first.
    EXPECT_EQ(bonusBazarManager->getCollectedItems(), 25);

    // A pack that fails to load keeps it shut.
    dataManager->setAssetConfigValue("assetfeaturebonusbazar1", nullptr);
    // Both loader names are replaced, so the load fails whichever of the two is used.
    for (const char* loader : {"src.view.featureLoader.overlay", "src.view.featureLoader-v2.overlay"}) {
        uiManager->overlays().add(loader, [] { return std::make_shared<FailingLoader>(); });
    }
    bonusBazarManager->init(event());
    // Supplies the new login's figures, which leaves the pack as the only reason for the overlay
    // to stay shut.
    bonusBazarManager->onSockUpdate(figures(40, 25));
    bonusBazarManager->showBazarOverlay();
    engine::runtime().advance(1000);
    EXPECT_TRUE(logged("the pack failed"));
    EXPECT_EQ(RecordingOverlay::opened.size(), 1u);
}

TEST_F(BonusBazarTest, AThemeThatIsNoPackNameOpensNothing) {
    // Only the pack name is bad here. The servertheme is still "spring", so the figures are
    // accepted and the refusal comes from the theme alone.
    bonusBazarManager->init(event({{"theme", "../bazar"}}));
    bonusBazarManager->onSockUpdate(figures(40, 25));
    bonusBazarManager->showBazarOverlay();
    engine::runtime().advance(1000);
    EXPECT_TRUE(RecordingOverlay::opened.empty());
    EXPECT_TRUE(logged("names no pack"));
}

// --- Logout -------------------------------------------------------------------------

TEST_F(BonusBazarTest, ALogoutClosesTheSocketAndTheNextLoginOpensOneNew) {
    startConnected();
    loginSession->end("logout");
    bonusBazarManager->reset();
    EXPECT_FALSE(bonusBazarManager->hasSocket());
    ASSERT_TRUE(pumpUntil([&] { return openSockets().empty(); }));

    bonusBazarManager->init(event());
    // The socket's delay starts with the handled answer, not the request.
    ASSERT_TRUE(waitAnswered("bonus-bazar/init", 2));
    engine::runtime().advance(2000);
    // Connections are counted over the whole test: the second one belongs to the new login, while
    // only one socket may be open.
    ASSERT_TRUE(pumpUntil([&] { return traced("socketio", "connected").size() == 2; }));
    ASSERT_TRUE(pumpUntil([&] { return openSockets().size() == 1; }));
    // Long enough for a delay or a reconnect left over from the first login to open a second
    // socket.
    engine::runtime().advance(10000);
    settle();
    EXPECT_EQ(openSockets().size(), 1u);
}

TEST_F(BonusBazarTest, ALogoutBeforeTheDelayOpensNoSocketAndDropsTheInitAnswer) {
    server().setReply("bonus-bazar/init", {{"@replies", json::array({{{"delayMs", 300}, {"body", figures(40, 25)}}})}});
    bonusBazarManager->init(event());
    // The request must be under way before the logout, so that its delayed answer arrives for a
    // login that has ended.
    ASSERT_TRUE(waitForRequests(kInit, 1));
    loginSession->end("logout");
    bonusBazarManager->reset();
    // Waits for the app to report the dropped answer. Checking earlier would pass merely because
    // the answer had not come yet.
    ASSERT_TRUE(pumpUntil([&] { return logged("of an ended login dropped"); }));
    // Passes the 2000 ms delay, so a timer surviving the logout would show itself as a socket.
    engine::runtime().advance(5000);
    settle();
    EXPECT_FALSE(bonusBazarManager->hasSocket());
    EXPECT_TRUE(openSockets().empty());
    EXPECT_FALSE(bonusBazarManager->hasDataReceived());
    EXPECT_EQ(bonusBazarManager->getCollectedItems(), 0);
}

}  // namespace
