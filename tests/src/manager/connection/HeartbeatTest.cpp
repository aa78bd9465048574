// The heartbeat against the test server: when it is sent and with what body,
// the order in which a reply reaches its owners, the update check, the
// casino socket's host watch and the failure table.
#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "src/manager/appSwitchManager.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/connection/ownerAdapters.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/shopManager.h"
#include "tests/support/TutorialStandIn.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SplashHooks.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"
#include "src/view/events-v2/win-and-gain/winAndGainManager.h"
#include "src/view/updatereminder/updateReminder.h"
#include "src/manager/loginSession.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/ShownText.h"
#include "utils/kit/NumberKit.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// Points at the running test's call log, and is null outside a test. `observeSteps` is installed
// as a plain function that cannot hold a fixture, so it finds the log through this pointer.
std::vector<std::string>* gSteps = nullptr;

// A text search sorts out other trace lines before any parsing. Parsing is told not to throw, so a
// broken line yields no object and is passed over. A heartbeat line with "step":7 adds "7" to the
// same log as the owners' calls, which is what makes their order comparable.
void observeSteps(const std::string& line) {
    if (!gSteps || line.find("\"kind\":\"heartbeat\"") == std::string::npos) return;
    auto parsed = json::parse(line, nullptr, false);
    if (parsed.is_object() && parsed.contains("step")) gSteps->push_back(std::to_string(parsed["step"].get<int>()));
}

// The owners whose debug lines ("owner.operation ...") go into the call log.
const std::set<std::string> kOwners = {
    "jackpotWheelManager", "winAndGainManager", "match3Manager",  "PJPManager",
    "leagueManager",       "loyaltyManager",    "riskyBarManager", "shopManager",
    "adManager",           "seasonEventManager", "appSwitchManager", "eventManager",
    "spinManager",         "spinRewardEventManager", "inventoryManager",
};

// The splash as the heartbeat's failures use it: each hook noted.
class RecordingSplash : public Overlay, public SplashOverlayHooks {
public:
    explicit RecordingSplash(std::vector<std::string>& notes) : notes_(notes) {}
    void init(const OverlayParams&) override { notes_.emplace_back("splash:shown"); }
    // The hooks with empty bodies leave no note, so calls to them never show up in an expected
    // outcome.
    void destroy() override {}
    void updateProgressBar(double, const std::string&) override {}
    void showFallbackLogin(const json& params) override { notes_.push_back("splash:fallback " + params.dump()); }
    void hideFallbackLogin() override {}
    void showBannedLogin() override { notes_.emplace_back("splash:banned"); }

private:
    std::vector<std::string>& notes_;
};

// Runs heartbeats against the test server and keeps three records: `events` for what caller and
// player notice, `log` for reply steps mixed with owner calls, and `lines` for all that is logged.
class HeartbeatTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Registered under the real splash's name, so a failure that opens the splash creates the
        // recorder and leaves a note in `events`.
        uiManager->overlays().add("src.view.scenes.splash",
                                  [this] { return std::make_shared<RecordingSplash>(events); });
        // A paused heartbeat sends nothing, not even when asked directly, so it has to be resumed
        // before a test can use it.
        connectionManager->resumeHeartbeat();
        gSteps = &log;
        setTraceTap(&observeSteps);
        // `setSink` hands back the sink that was installed before. It is kept and called at the
        // end for each line, so the base fixture goes on receiving its own.
        serviceSink_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            lines.emplace_back(line);
            if (line.substr(0, 12) == "breadcrumb: ") events.emplace_back(line);
            auto dot = line.find('.');
            // The owner is the text before the first dot: "shopManager.setTestGroup" gives
            // "shopManager", which is in `kOwners`, so the whole line is added. A line without a
            // dot or with another prefix stays out of `log`.
            if (dot != std::string_view::npos && kOwners.count(std::string(line.substr(0, dot)))) {
                log.emplace_back(line);
            }
            if (serviceSink_) serviceSink_(level, line);
        });
    }
    void TearDown() override {
        // The sink writes into this fixture's members, so the earlier one goes back before the
        // fixture is taken down.
        engine::log::setSink(std::move(serviceSink_));
        gSteps = nullptr;
        ServiceTest::TearDown();
    }

    // A missing or broken fixture file makes the parser throw, which fails the test instead of
    // running it on an empty reply.
    static json fixture(const std::string& name) {
        std::ifstream in(fixturesDir() / "heartbeat" / name);
        return json::parse(in);
    }
    // Features the reply's owners check before the reply's own configuration arrives.
    static void enableFeatures(const json& features) {
        // The configuration starts at revision 7, so a test can tell when a reply has brought a
        // newer one.
        dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", features}}}});
    }

    // A callback noting "hb:<status>" (or "hb:none") in `events`.
    Heartbeat::HeartbeatCallback hb() {
        return [this](std::optional<int> status, const json& reply) {
            events.push_back(status ? "hb:" + std::to_string(*status) : std::string("hb:none"));
            lastReply = reply;
        };
    }
    bool runHeartbeat(bool login = false) {
        // The count is taken before sending, so a second heartbeat in the same test waits for its
        // own answer and not for an earlier one.
        const auto before = answersOf("heartbeat");
        if (login) {
            connectionManager->heartBeatInit(hb());
        } else {
            connectionManager->makeHeartbeat(hb());
        }
        // Its own answer: a live event's call the reply starts may be answered first.
        return waitForAnswersOf("heartbeat", before + 1);
    }
    // What the caller and the player saw: change notifications, callbacks,
    // analytics, the logout, the splash and the crash-report breadcrumbs.
    std::vector<std::string> outcome() const {
        static const char* const kKept[] = {"notify", "hb:", "firebase:", "logoutError", "splash:",
                                            "breadcrumb: USER-ID", "breadcrumb: deviceInfo", "ui.showOverlay src.view.up"};
        std::vector<std::string> out;
        // Order is kept, and the inner loop stops at the first matching prefix so that an event is
        // taken only once.
        for (const auto& e : events) {
            for (const char* prefix : kKept) {
                if (e.rfind(prefix, 0) == 0) {
                    out.push_back(e);
                    break;
                }
            }
        }
        return out;
    }
    // The slugs of the server events the last rebuild admitted; "" without a rebuild.
    static std::string rebuiltFrom() {
        // Keeps two cases apart: "" means the list was never rebuilt, "[]" that it was rebuilt
        // with nothing in it.
        if (eventManager->rebuildCount() == 0) return "";
        std::string out = "[";
        for (const auto& event : eventManager->getEventsRaw()) {
            // `out` starts as "[", so a size above 1 means something has been added and a comma is
            // due: "[", "[calendar", "[calendar,starter".
            if (out.size() > 1) out += ",";
            out += event->value("slug", "");
        }
        return out + "]";
    }
    bool logged(const std::string& part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> log;    // reply steps and owner calls, in order
    std::vector<std::string> lines;  // every log line
    json lastReply;

private:
    engine::log::Sink serviceSink_;
};


// The second start at 20 s replaces the first timer, so the first tick falls at 20 + 40 = 60 s. A
// leftover first timer would have fired at 40 s and broken the count of 0.
TEST_F(HeartbeatTest, TheTimerSendsEvery40SecondsWithTheExactBody) {
    dataManager->setLastScreen("src.view.scenes.gamesLobby");
    dataManager->setAdvertisingId("ad-9");
    dataManager->setLastConfigVersion(7);
    connectionManager->startHeartbeat();
    engine::runtime().advance(20000);
    connectionManager->startHeartbeat();  // one timer, counted from here
    engine::runtime().advance(39999);
    EXPECT_EQ(connectionManager->heartbeatRequests, 0);
    engine::runtime().advance(1);
    EXPECT_EQ(connectionManager->heartbeatRequests, 1);
    ASSERT_TRUE(waitForRequests("heartbeat", 1));
    // The screen is sent as the last part of its full name, "gamesLobby", and `configRevision`
    // comes from the last configuration version set above.
    EXPECT_EQ(bodyOf("heartbeat"), json::parse(R"({"deviceId": "dev-1", "sessionId": "sess-1", "version": "4.7.00",
        "configRevision": 7, "screen": "gamesLobby", "advertisingId": "ad-9", "lobby": "social"})"));
    // The first exchange is finished before the lobby changes, so the first body cannot be touched
    // by the later state.
    ASSERT_TRUE(waitForAnswers(1));

    // The real-money lobby on screen; the next tick 40 s after the first.
    dataManager->setDefaultBundleId("net.blumvale.vuzidi");
    realVuzidiManager->changeRealVuzidiVisible(true);
    // Waiting for the server moves the app's clock by an unknown amount. The next tick is due at
    // 100000 ms, so the rest of the way is worked out from the current time, stopping 1 ms short
    // first.
    const auto now = static_cast<std::int64_t>(engine::runtime().getTimer());
    ASSERT_LT(now, 100000);
    engine::runtime().advance(99999 - now);
    EXPECT_EQ(connectionManager->heartbeatRequests, 1);
    engine::runtime().advance(1);
    ASSERT_TRUE(waitForRequests("heartbeat", 2));
    EXPECT_EQ(bodyOf("heartbeat", 1).value("lobby", ""), "real");
    EXPECT_TRUE(connectionManager->isHeartbeatRunning());
    connectionManager->stopHeartbeat();
    EXPECT_FALSE(connectionManager->isHeartbeatRunning());
}

TEST_F(HeartbeatTest, PausedOrLoggedOutHeartbeatsAreDroppedUnanswered) {
    // Pausing stops the sending, not the timer: the timer may be started while paused, and its
    // tick at 40 s passes without a request.
    connectionManager->pauseHeartbeat();
    connectionManager->startHeartbeat();
    connectionManager->makeHeartbeat(hb());
    connectionManager->heartBeatInit(hb());
    engine::runtime().advance(40000);
    // Two direct calls and one tick are all dropped. They are not kept for later either: after
    // resuming, only the next tick adds a request.
    EXPECT_EQ(connectionManager->heartbeatRequests, 0);

    connectionManager->resumeHeartbeat();
    engine::runtime().advance(40000);  // the next tick sends normally
    EXPECT_EQ(connectionManager->heartbeatRequests, 1);
    ASSERT_TRUE(waitForAnswers(1));
    // Without the stop, another tick could add a request to the counts below.
    connectionManager->stopHeartbeat();

    // The logged-out flag holds back the ordinary heartbeat only. The login one must get through,
    // as it runs before the player counts as logged in again.
    connectionManager->hasLoggedOut = true;
    connectionManager->makeHeartbeat(hb());
    EXPECT_EQ(connectionManager->heartbeatRequests, 1);
    ASSERT_TRUE(runHeartbeat(true));  // the login heartbeat goes out all the same
    // `chat` is sent by the login heartbeat alone; the tick's body does not have the field.
    EXPECT_EQ(bodyOf("heartbeat", 1).value("chat", 0), 1);
    EXPECT_FALSE(bodyOf("heartbeat", 0).contains("chat"));
    // The tick's reply notifies twice and answers nobody; the login heartbeat's once.
    EXPECT_EQ(outcome(), (std::vector<std::string>{"notify", "notify", "notify", "hb:1"}));
}


TEST_F(HeartbeatTest, AFullReplyReachesItsOwnersInTheFixedOrder) {
    // These switches must be known before the reply comes, because the owners' steps ask for them
    // earlier than the reply's own configuration takes effect.
    enableFeatures({{"jackpot_wheel", true}, {"matchthree", true}, {"personal-jackpots", true},
                    {"shop-progress-bar-feature", true}, {"leagueloyalty", true}});
    (void)spinRewardEventManager.get();  // made by its event
    // The two event managers' hand-offs, seen through their listeners.
    spinRewardEventManager->addListenerCallback("test", [this] { log.emplace_back("spinRewardEventManager.set"); });
    winAndGainManager->addUpdateListener("test", [this] { log.emplace_back("winAndGainManager.setData"); });
    shopManager->parsePaymentBarDataVo({{"enabled", true}, {"rewards", {{{"amount", 5}}}}});
    reply("heartbeat", fixture("full_reply.json"));
    ASSERT_TRUE(runHeartbeat());

    // Each number is the mark of a step, and the calls after it were made by that step: step 7
    // sets the shop's test group, step 12 hands data to the league. Moving a step or an owner call
    // changes this list, so it guards the whole order at once.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "1", "2", "3", "4", "5", "6", "7", "shopManager.setTestGroup",
                       "8", "jackpotWheelManager.updateJackpotData",
                       "9", "winAndGainManager.setData",
                       "10", "match3Manager.setAvailable",
                       "11",
                       "12", "leagueManager.setData",
                       "13", "loyaltyManager.setLevelDetailsData",
                       "14", "riskyBarManager.updateData",
                       "15", "loyaltyManager.setLoyaltyLevelUpPoints",
                       "16", "loyaltyManager.openLoyaltyLayerByServer", "loyaltyManager.openLoyaltyLayerByServer",
                       "17", "loyaltyManager.setGifting",
                       "18", "loyaltyManager.refreshLoyaltyOffer",
                       "19", "20", "shopManager.setDailyShopBonus",
                       "21", "adManager.callEventListener MAGIC_BONUS_CHANGE",
                       "22", "23", "24",
                       "25", "appSwitchManager.showLayer",
                       "26", "27", "28", "29", "30", "31", "32",  // no 33: the reply has "appswitch"
                       "34", "spinManager.setSpin1500AmountIfEmpty", "spinManager.setSpin1500TimeLeft",
                       "spinManager.setMaxSpinAmount",
                       "35", "spinRewardEventManager.set",
                       "36", "inventoryManager.setItemCooldown", "37", "shopManager.showPaymentBarReward",
                       "38", "39", "40",
                   }));
    // The payment multiplier's own notification, then steps 38 and 40 (the
    // switch layer's pictures are not installed in tests and reported as such).
    auto seen = outcome();
    std::erase_if(seen, [](const std::string& e) { return e.find("local_image_not_found") != std::string::npos; });
    EXPECT_EQ(seen, (std::vector<std::string>{"notify", "notify", "hb:1", "notify"}));
    EXPECT_EQ(jackpotWheelManager->jackpotData(), json({{"tiers", {1, 2}}}));
    EXPECT_EQ(match3Manager->calls, (std::vector<std::string>{"setAvailable true"}));
    // The two layers with data and type wait for the casino start.
    EXPECT_EQ(loyaltyManager->queuedServerLayers(), 2u);
    EXPECT_EQ(loyaltyManager->getLoyaltyPointsPerLevel(), 250);
    EXPECT_EQ(ownerAdapters->calls, (std::vector<std::string>{R"(inventoryManager.setItemCooldown {"insurance":60})"}));
    // The reply's configuration raised the revision from the 7 set at the start to 8.
    EXPECT_EQ(dataManager->getConfigRevision(), 8);
    EXPECT_EQ(dataManager->getSpinPoints(), 40);
    EXPECT_EQ(dataManager->getEventSpins(), 3);
    EXPECT_EQ(dataManager->getServerTime(), 1700003600);
    EXPECT_EQ(dataManager->sessionField("feedback"), json({{"open", true}}));
    EXPECT_EQ(dataManager->sessionField("socketConfigs")["casinosocket"]["port"], 443);
}

// The wheel's data is stored as usual, but its overlay is neither shown nor queued during login.
// An ordinary heartbeat notifies once more after its callback; the login one ends with the
// callback.
TEST_F(HeartbeatTest, TheLoginHeartbeatHoldsTheJackpotOverlayAndNotifiesOnce) {
    enableFeatures({{"jackpot_wheel", true}});
    const json wheel = {{"jackpotStatus", "NEW"}, {"wheelValues", {1, 2}}};
    reply("heartbeat", {{"status", 200}, {"jackpotv2", wheel}});
    ASSERT_TRUE(runHeartbeat(true));
    EXPECT_EQ(jackpotWheelManager->jackpotData(), wheel);
    EXPECT_FALSE(uiManager->isOverlayInQueueOrShow(JackpotWheelManager::kWheelOverlay));
    EXPECT_EQ(outcome(), (std::vector<std::string>{"notify", "hb:1"}));
}

TEST_F(HeartbeatTest, AMinimalReplyCallsOnlyTheOwnersThatAreAlwaysAsked) {
    reply("heartbeat", {{"status", 200}});
    ASSERT_TRUE(runHeartbeat());
    // Steps whose part of the reply is missing leave no mark at all, which is why the numbers jump
    // from 3 to 12. Step 33 does appear here, since the reply has no "appswitch", and it rebuilds
    // the event list even though no list was sent.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "1", "2", "3", "12", "leagueManager.setData", "13", "loyaltyManager.setLevelDetailsData",
                       "14", "riskyBarManager.updateData", "18", "loyaltyManager.refreshLoyaltyOffer",
                       "26", "27", "28", "29", "30", "32", "33",
                       "eventManager.refreshFromServer: 0 events listed, assets checked first", "38", "39", "40",
                   }));
    EXPECT_EQ(rebuiltFrom(), "[]");  // an absent list
    EXPECT_EQ(outcome(), (std::vector<std::string>{"notify", "hb:1", "notify"}));
}

TEST_F(HeartbeatTest, TheTestServersOwnReplyKeepsTheHeartbeatGoing) {
    // Kept for comparison, because a reply's configuration is able to move the service base.
    const std::string base = appConfig->serviceUrl;
    ASSERT_TRUE(runHeartbeat());
    EXPECT_EQ(outcome(), (std::vector<std::string>{"notify", "hb:1", "notify"}));  // no update reminder
    const auto& socket = dataManager->sessionField("socketConfigs")["casinosocket"];
    EXPECT_EQ(socket["host"], "127.0.0.1");
    EXPECT_EQ(socket["port"], server().port());
    EXPECT_EQ(appConfig->serviceUrl, base);
    // The default scenario's live events, all listed.
    EXPECT_EQ(rebuiltFrom(),
              "[offer-spring,offer-page,summer-festival,spin-goal,team-derby,lucky-streak,level-goal,daily-challenges,"
              "collect-event,ftue,spinrewards,win-and-gain,slot-release,trophy-shop,spin-masters,board-game,risky-bar,deal-or-no-deal,dbc-spring20]");
    // One fewer than the 19 slugs in the raw list above, so the two lists must not be taken as
    // matching one to one.
    EXPECT_EQ(eventManager->getEvents().size(), 18u);
    EXPECT_EQ(dataManager->getEventSpins(), 3);
    EXPECT_EQ(dataManager->getMaxEventSpins(), 10);
}

// The server holds the answer back while the session is lost and a new
// player logs in: the old login's answer runs none of its steps and no call
// goes out for it, neither with the old session's id nor the new one's.
TEST_F(HeartbeatTest, AnAnswerThatArrivesAfterItsLoginEndedIsDropped) {
    // The full default reply is used because it would start many steps and calls if it were
    // applied, which makes their absence worth checking.
    json held = LoopbackServer::scenarioCopy("heartbeat");
    reply("heartbeat", {{"@replies", {{{"delayMs", 400}, {"body", held}}}}});
    // Requests made during setup are removed, so that the loop at the end sees only what this
    // heartbeat caused.
    server().clearRequests();
    connectionManager->makeHeartbeat(hb());
    // The login may only end after the request has reached the server; ending it sooner would test
    // a heartbeat that was never sent.
    ASSERT_TRUE(waitForRequests("heartbeat", 1));
    loginSession->end("session lost");
    ASSERT_TRUE(waitForAnswersOf("heartbeat", 1));
    // Leaves time for calls that a step might have put off, so a delayed one would be caught as
    // well.
    engine::runtime().advance(5000);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(outcome().empty());
    for (const auto& request : server().requests()) {
        EXPECT_EQ(request.path, "/heartbeat") << "a call of the dropped answer: " << request.body;
    }
}

// One reply with the state it meets. `refreshed` is compared with `rebuiltFrom`, so "" and "[]"
// are different results, and `switchLayers` counts how often the switch layer was asked for.
struct EventsCase {
    const char* name;
    json reply;            // besides the status
    json features;         // of the configuration known before
    bool tutorial;
    json starterPack;      // the tutorial's starter-pack pseudo event
    const char* refreshed; // the slugs the event list was rebuilt from; "" when not at all
    int switchLayers;
};

class HeartbeatEventsTest : public HeartbeatTest, public ::testing::WithParamInterface<EventsCase> {};

TEST_P(HeartbeatEventsTest, TheEventListAndTheSwitchLayer) {
    const auto& c = GetParam();
    // Features and tutorial state are put in place before the heartbeat, as the reply is judged by
    // what is known when it arrives.
    enableFeatures(c.features);
    tutorialStandIn().active = c.tutorial;
    tutorialStandIn().starterPackTeaser = c.starterPack;
    json body = c.reply;
    body["status"] = 200;
    reply("heartbeat", body);
    ASSERT_TRUE(runHeartbeat());
    EXPECT_EQ(rebuiltFrom(), c.refreshed);
    EXPECT_EQ(appSwitchManager->layersAsked, c.switchLayers);
}

const json kEvents = json::array({{{"slug", "calendar"}}});

// An "appswitch" record keeps the event list from being rebuilt, even when the reply also lists
// events. The layer itself needs "joker" and either the force feature or a payer: a `paymentsSum`
// of 0 is not enough, while the text "9.5" counts as a payment. During the tutorial the server's
// events are left out and only the starter pack can appear.
INSTANTIATE_TEST_SUITE_P(
    Table, HeartbeatEventsTest,
    ::testing::Values(
        EventsCase{"Events", {{"events", kEvents}}, json::object(), false, nullptr, "[calendar]", 0},
        EventsCase{"StarterPackAppended", {{"events", kEvents}}, json::object(), false, {{"slug", "starter"}},
                   "[calendar,starter]", 0},
        EventsCase{"TutorialHidesTheEvents", {{"events", kEvents}}, json::object(), true, {{"slug", "starter"}},
                   "[starter]", 0},
        EventsCase{"TutorialWithoutStarterPack", {{"events", kEvents}}, json::object(), true, nullptr,
                   "[]", 0},
        EventsCase{"SwitchWithoutJoker", {{"events", kEvents}, {"appswitch", {{"chips", 1}}}, {"user", {{"paymentsSum", 5}}}},
                   json::object(), false, nullptr, "", 0},
        EventsCase{"SwitchForNoPayer", {{"appswitch", {{"chips", 1}, {"joker", 1}}}, {"user", {{"paymentsSum", 0}}}},
                   json::object(), false, nullptr, "", 0},
        EventsCase{"SwitchForced", {{"appswitch", {{"chips", 1}, {"joker", 1}}}}, {{"appswitchforce", true}}, false,
                   nullptr, "", 1},
        EventsCase{"SwitchForPayer", {{"appswitch", {{"chips", 1}, {"joker", 1}}}, {"user", {{"paymentsSum", "9.5"}}}},
                   json::object(), false, nullptr, "", 1}),
    [](const auto& p) { return std::string(p.param.name); });


// `serviceUrl` is JSON and not text, so that a value of the wrong type can be sent too.
struct ServiceUrlCase {
    const char* name;
    json serviceUrl;
    const char* taken;  // the new base; "" when the base stays
};

class HeartbeatServiceUrlTest : public HeartbeatTest, public ::testing::WithParamInterface<ServiceUrlCase> {};

TEST_P(HeartbeatServiceUrlTest, OnlyAnEncryptedOrLoopbackBaseIsTaken) {
    const auto& c = GetParam();
    const std::string before = appConfig->serviceUrl;
    reply("heartbeat", {{"status", 200}, {"config", {{"revision", 2}, {"serviceUrl", c.serviceUrl}}}});
    ASSERT_TRUE(runHeartbeat());
    // An empty `taken` has the terminator as its first character, so `*c.taken` is false and the
    // old base is expected.
    EXPECT_EQ(appConfig->serviceUrl, *c.taken ? std::string(c.taken) : before);
    // The refusal is logged exactly when the base stays, so it can be neither silent nor reported
    // for a base that was taken.
    EXPECT_EQ(logged("the service base stays"), !*c.taken);
    // The trusted hosts follow the base, so the new host's pages are heard.
    if (*c.taken) { EXPECT_TRUE(appConfig->isAllowedHost(AppConfig::hostOf(c.taken))); }
    EXPECT_EQ(dataManager->getConfigRevision(), 2);  // the rest of the record applies either way
}

// A missing closing slash is added, so ".../v2" becomes ".../v2/". The scheme is recognised in
// capitals but kept as written. Plain http is accepted for loopback hosts only, and the whole host
// is compared: "127.0.0.1.example.net" merely begins like one and is refused. A query, a missing
// host, another scheme or a number leaves the base as it was.
INSTANTIATE_TEST_SUITE_P(
    Table, HeartbeatServiceUrlTest,
    ::testing::Values(ServiceUrlCase{"Https", "https://api.example.net/v2", "https://api.example.net/v2/"},
                      ServiceUrlCase{"HttpsUpperCase", "HTTPS://api.example.net/", "HTTPS://api.example.net/"},
                      ServiceUrlCase{"LoopbackHttp", "http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
                      ServiceUrlCase{"LocalhostHttp", "http://localhost:8080", "http://localhost:8080/"},
                      ServiceUrlCase{"PlainHttp", "http://api.example.net/", ""},
                      ServiceUrlCase{"LoopbackLookalike", "http://127.0.0.1.example.net/", ""},
                      ServiceUrlCase{"OtherScheme", "ftp://api.example.net/", ""},
                      ServiceUrlCase{"NoHost", "https:///x", ""},
                      ServiceUrlCase{"WithQuery", "https://api.example.net/?a=1", ""},
                      ServiceUrlCase{"NotText", 42, ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(HeartbeatTest, ATakenServiceBaseCarriesEveryLaterCall) {
    // The first heartbeat goes out encrypted and its reply names the server's plain address. The
    // second must then arrive there, which shows that the base is read anew for each call.
    reply("heartbeat", {{"status", 200}, {"config", {{"revision", 2}, {"serviceUrl", server().plainUrl("/")}}}});
    ASSERT_TRUE(runHeartbeat());
    ASSERT_TRUE(runHeartbeat());
    auto calls = server().requests("/heartbeat");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].tls);
    EXPECT_FALSE(calls[1].tls);  // the plain port of the same server
}

TEST_F(HeartbeatTest, OnlyANewSocketHostRestartsTheCasinoSocket) {
    enableFeatures(json::object());
    // The id picks this test's connections out of all those the server knows about.
    dataManager->setUser({{"id", "hb-player"}});
    const json own = {{"casinosocket", {{"host", "127.0.0.1"}, {"port", server().port()}}}};
    auto socketsOf = [] {
        std::vector<std::string> sids;
        for (const auto& info : server().sockets()) {
            if (info.userId == "hb-player") sids.push_back(info.sid);
        }
        return sids;
    };

    // Before the first socket start there is nothing to restart.
    reply("heartbeat", {{"status", 200}, {"socketConfigs", {{"casinosocket", {{"host", "localhost"}, {"port", 1}}}}}});
    ASSERT_TRUE(runHeartbeat());
    // No socket is opened by a reply that merely names a host; that takes an explicit start.
    EXPECT_FALSE(casinoSocket->getSocketIO());

    // Puts the address the socket is about to use into the session data, replacing the "localhost"
    // from the reply before. Later replies are then measured against a host that is really in use.
    dataManager->setSessionField("socketConfigs", own);
    casinoSocket->startWebSocketService(own);
    ASSERT_TRUE(engine::runtime().runUntil([&] { return socketsOf().size() == 1; }));
    // Holding on to the first socket lets the test ask whether it was shut down even after another
    // has taken its place.
    const auto first = casinoSocket->getSocketIO();
    const auto firstSid = socketsOf().front();

    // The same host on another port restarts nothing.
    reply("heartbeat", {{"status", 200}, {"socketConfigs", {{"casinosocket", {{"host", "127.0.0.1"}, {"port", 1}}}}}});
    // Only the host is watched: port 1 differs from the port in use, yet the socket stays open.
    ASSERT_TRUE(runHeartbeat());
    EXPECT_EQ(casinoSocket->getSocketIO(), first);
    EXPECT_FALSE(first->isShutDown());
    EXPECT_FALSE(logged("SocketIO Adress changed| reconnect"));

    // A host the socket could not be opened with keeps the one that works.
    reply("heartbeat", {{"status", 200}, {"socketConfigs", {{"casinosocket", {{"host", "x/y"}, {"port", 443}}}}}});
    // "x/y" does differ from the current host, but closing for it would leave the player with no
    // connection at all.
    ASSERT_TRUE(runHeartbeat());
    EXPECT_EQ(casinoSocket->getSocketIO(), first);
    EXPECT_FALSE(first->isShutDown());
    EXPECT_TRUE(logged("names no usable host and port; the socket stays"));

    // Another host: the socket is closed and a new one connects there.
    reply("heartbeat", {{"status", 200},
                        {"socketConfigs", {{"casinosocket", {{"host", "localhost"}, {"port", server().port()}}}}}});
    ASSERT_TRUE(runHeartbeat());
    EXPECT_TRUE(logged("SocketIO Adress changed| reconnect"));
    EXPECT_TRUE(first->isShutDown());
    ASSERT_NE(casinoSocket->getSocketIO(), first);
    EXPECT_EQ(casinoSocket->lastVuzidiSocketHost(), "localhost");
    // Both conditions are needed: one connection alone could still be the old one, and a new id
    // alone could appear while the old one is still listed.
    ASSERT_TRUE(engine::runtime().runUntil([&] {
        auto sids = socketsOf();
        return sids.size() == 1 && sids.front() != firstSid;
    }));
    // Closed here so that the connection does not outlive the test.
    casinoSocket->closeWebSocketService();
}

// One update record with the running totals expected after each of three heartbeats. The figures
// are sums since the start of the test, not counts per heartbeat.
struct UpdateCase {
    const char* name;
    json update;         // the reply's update record; null: none
    int reminders[3];    // reminders open after each heartbeat: at once, 40 s later, 1800 s later
    int callbacks[3];    // callbacks heard after each
};

class HeartbeatUpdateTest : public HeartbeatTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(HeartbeatUpdateTest, TheReminderOpensForANewerVersionAtMostEvery1800Seconds) {
    const auto& c = GetParam();
    // A fixed device time gives the 1800-second gap a known starting point.
    engine::runtime().setDeviceTime(1700000000);
    json body = {{"status", 200}};
    if (!c.update.is_null()) body["update"] = c.update;
    reply("heartbeat", body);
    // The heartbeats come at about 0, 40 and 1840 s: the second lies inside the gap after the
    // first reminder, the third beyond it.
    const std::int64_t waits[3] = {0, 40000, 1800000};
    for (int i = 0; i < 3; ++i) {
        engine::runtime().advance(waits[i]);
        ASSERT_TRUE(runHeartbeat());
        // A reminder the player may pass goes away with a tap, and the
        // heartbeat goes on then.
        if (uiManager->isOverlayOnTop() && !c.update.value("force", false)) uiManager->hideOverlay();
        // Leaving the reminder takes effect over the next frames, so the callback is counted only
        // after a short advance.
        engine::runtime().advance(20);
        // Both counters start from zero in each round because `events` is never cleared and is
        // counted in full each time.
        int shown = 0;
        int heard = 0;
        for (const auto& e : events) {
            shown += e == std::string("ui.showOverlay ") + UpdateReminder::kName ? 1 : 0;
            heard += e == "hb:1" ? 1 : 0;
        }
        EXPECT_EQ(shown, c.reminders[i]) << "after heartbeat " << i;
        EXPECT_EQ(heard, c.callbacks[i]) << "after heartbeat " << i;
    }
}

// The app is at 4.7.00, so 4_7_1 is newer and 4_6_99 is not, whatever `force` says. "Newer" gives
// 1, 1, 2 because the second heartbeat is muted, yet its callback still comes. "Forced" opens each
// time without regard to the gap, and its callback never comes, since the player cannot pass it.
INSTANTIATE_TEST_SUITE_P(
    Table, HeartbeatUpdateTest,
    ::testing::Values(UpdateCase{"Newer", {{"currentVersion", "4_7_1"}}, {1, 1, 2}, {1, 2, 3}},
                      UpdateCase{"NewerWithReward",
                                 {{"currentVersion", "5_0_0"}, {"versionUpgrade", {{"reward", {{"chips", 500}}}}}},
                                 {1, 1, 2}, {1, 2, 3}},
                      UpdateCase{"Same", {{"currentVersion", "4_7_0"}}, {0, 0, 0}, {1, 2, 3}},
                      UpdateCase{"Older", {{"currentVersion", "4_6_99"}, {"force", true}}, {0, 0, 0}, {1, 2, 3}},
                      UpdateCase{"NoRecord", nullptr, {0, 0, 0}, {1, 2, 3}},
                      UpdateCase{"Forced", {{"currentVersion", "4_7_1"}, {"force", true}}, {1, 2, 3}, {0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

// The reward offered for updating is an amount of chips as the player reads
// amounts; one outside the amounts' range offers none, never an exponent.
TEST_F(HeartbeatTest, TheReminderShowsItsRewardGroupedAndNoneThatIsNoAmount) {
    // 250000 and the text "12" are amounts and are shown formatted. 1e300 is too large and -1 is
    // below zero, so for those the reminder opens without a reward line.
    const struct {
        json chips;
        std::string shown;  // the formatted amount the reward line holds; empty: no line
    } cases[] = {{250000, kit::Utils::formatNumber(250000)}, {1e300, ""}, {-1, ""}, {"12", kit::Utils::formatNumber(12)}};
    // The text has to hold the {chips} placeholder, as the test looks for the formatted amount
    // inside the finished line.
    localizationManager->setMapping({{"update", {{"reward", "Update now and get {chips} chips!"}}}});
    std::int64_t now = 1700000000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chips.dump());
        // Each case starts an hour after the last, well past the 1800-second gap; otherwise only
        // the first would open a reminder.
        engine::runtime().setDeviceTime(now += 3600);
        reply("heartbeat", {{"status", 200},
                            {"update", {{"currentVersion", "5_0_0"}, {"versionUpgrade", {{"reward", {{"chips", c.chips}}}}}}}});
        ASSERT_TRUE(runHeartbeat());
        ASSERT_EQ(uiManager->getCurrentOverlayName(), UpdateReminder::kName);
        const std::string line = shownText(engine::stage().topLayer(), "update.reward");
        if (c.shown.empty()) {
            EXPECT_EQ(line, "");
        } else {
            EXPECT_NE(line.find(c.shown), std::string::npos) << line;
        }
        // The reminder is closed before the next case, so that the following check sees a new one
        // and not this one.
        uiManager->hideOverlay();
        engine::runtime().advance(20);
    }
}

// The splash's opening blocks scene changes for 2 s, and the login
// heartbeat comes inside that block: its reminder opens when the block
// ends, unless the session ended first; the 30-minute gap counts from the
// opening.
TEST_F(HeartbeatTest, TheReminderWaitsForTheSceneChangeBlockAndCountsItsGapFromItsOpening) {
    engine::runtime().setDeviceTime(1700000000);
    const json newer = {{"update", {{"currentVersion", "4_7_1"}}}};
    // Counts how often the app was allowed to go on, which must happen once for each ask unless
    // the session ends.
    int continued = 0;
    auto goOn = [&continued] { ++continued; };
    auto reminderShown = [] { return uiManager->getCurrentOverlayName() == UpdateReminder::kName; };

    uiManager->showSplash();
    connectionManager->_handleUpdate(newer, goOn);
    // Ending the session drops the waiting reminder and its continuation together. 2100 ms is past
    // the 2 s block, so neither is merely late.
    loginSession->end("test");
    engine::runtime().advance(2100);
    EXPECT_FALSE(reminderShown());
    EXPECT_EQ(continued, 0);

    // Showing the splash anew starts a fresh 2 s block for the second ask.
    uiManager->hideOverlay();
    uiManager->showSplash();
    connectionManager->_handleUpdate(newer, goOn);
    // 1900 ms is still inside the block; the next 200 ms carry the clock to 2100 ms, past its end.
    engine::runtime().advance(1900);
    EXPECT_FALSE(reminderShown());
    engine::runtime().advance(200);
    EXPECT_TRUE(reminderShown());
    EXPECT_EQ(continued, 0) << "the app goes on once the player leaves the reminder";
    uiManager->hideOverlay();
    engine::runtime().advance(20);
    EXPECT_EQ(continued, 1);

    // 1800 s after the ask, 1798 s after the opening: still muted.
    engine::runtime().advance(1800 * 1000 - 2120);
    // Since the ask, 2100 + 20 + (1800000 - 2120) = 1800000 ms have gone by, but the reminder
    // opened about 2000 ms after it. A gap counted from the ask would let this one open. Being
    // muted, it lets the app go on at once.
    connectionManager->_handleUpdate(newer, goOn);
    engine::runtime().stepFrame();
    EXPECT_FALSE(reminderShown());
    EXPECT_EQ(continued, 2);
    // These 2 s make up for the time spent in the block, so a full 1800 s have now passed since
    // the opening.
    engine::runtime().advance(2000);
    connectionManager->_handleUpdate(newer, goOn);
    engine::runtime().stepFrame();
    EXPECT_TRUE(reminderShown());
    // While the reminder is open the continuation is held back; it runs only after the player has
    // closed it.
    EXPECT_EQ(continued, 2);
    uiManager->hideOverlay();
    engine::runtime().advance(20);
    EXPECT_EQ(continued, 3);
}

// The value is the first number times 1000000, plus the second times 1000, plus the third: 4_7_1
// gives 4000000 + 7000 + 1 = 4007001. Versions can thus be compared as whole numbers, as long as
// the second and third stay below 1000. The separator is passed in because the app's own version
// uses dots and the server's underscores.
TEST(HeartbeatVersionTest, VersionTextsAreValuedByTheirThreeNumbers) {
    EXPECT_EQ(Heartbeat::versionValue("4.7.00", '.'), 4007000);
    EXPECT_EQ(Heartbeat::versionValue("4_7_1", '_'), 4007001);
    EXPECT_EQ(Heartbeat::versionValue("4_7_0", '_'), 4007000);
    EXPECT_EQ(Heartbeat::versionValue("10_0_12", '_'), 10000012);
    EXPECT_EQ(Heartbeat::versionValue("4_x_1", '_'), 4000001);  // an unreadable part counts 0
    EXPECT_EQ(Heartbeat::versionValue("", '_'), 0);
    EXPECT_EQ(Heartbeat::versionValue("99999999999999999_0_1", '_'), 1);  // too long a part counts 0
}

// One failing answer and its full result. `login` chooses which heartbeat is sent, because both
// share the failure handling but name themselves differently in the log.
struct ErrorCase {
    const char* name;
    json step;                        // the server's answer
    bool login;
    std::vector<std::string> events;  // analytics, screens and the callback, in order
    const char* logLine;              // "" when none
};

class HeartbeatErrorTest : public HeartbeatTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(HeartbeatErrorTest, EachFailureReportsAndAnswersAsItsRowSays) {
    const auto& c = GetParam();
    reply("heartbeat", {{"@replies", {c.step}}});
    // The failure for an unknown user leaves the player's id as a breadcrumb, so a known id has to
    // be set first.
    dataManager->setUser({{"id", "u-7"}});
    ASSERT_TRUE(runHeartbeat(c.login));
    // The whole list is compared, so a row without an "hb:" entry also demands that the callback
    // is not called.
    EXPECT_EQ(outcome(), c.events);
    if (*c.logLine) {
        EXPECT_TRUE(logged(c.logLine)) << c.logLine;
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "notify"), 0);  // nothing of the reply applied
}

// Builds an answer with one entry in its error list: `errorStep(403, 6)` gives a body of
// {"errors":[{"code":6}]} with status 403. Both numbers matter, since the failure is recognised by
// the pair.
json errorStep(int status, int code) { return {{"body", {{"errors", {{{"code", code}}}}}}, {"status", status}}; }

// The callback hears 2 for a lost session or a missing parameter, 3 for a failure that is not
// recognised, and no status for an empty body. It hears nothing for a banned or unknown user,
// where the splash takes over. The log line starts with "Main" or "Init" after the heartbeat that
// failed. A body with a status of 401 but no error list falls under the unknown failures.
INSTANTIATE_TEST_SUITE_P(
    Table, HeartbeatErrorTest,
    ::testing::Values(
        ErrorCase{"Empty", {{"empty", true}}, false, {"firebase:heartbeat_error_empty {\"wallet\":0}", "hb:none"}, ""},
        // The lost session logs the player out first: the event knows no wallet.
        ErrorCase{"SessionInvalid", errorStep(403, 6), false,
                  {"logoutError", "splash:shown", "splash:fallback null", "firebase:heartbeat_error_session_invalid {}", "hb:2"},
                  "Main Heartbeat 403 Code 6 (session invalid)"},
        ErrorCase{"SessionInvalidAtLogin", errorStep(403, 6), true,
                  {"logoutError", "splash:shown", "splash:fallback null", "firebase:heartbeat_error_session_invalid {}", "hb:2"},
                  "Init Heartbeat 403 Code 6 (session invalid)"},
        ErrorCase{"MissingParam", errorStep(404, 2), false, {"firebase:heartbeat_error_missing_param {\"wallet\":0}", "hb:2"},
                  "Main Heartbeat 404 Code 2 (missing param)"},
        ErrorCase{"Banned", errorStep(400, 115), true,
                  {"splash:shown", "splash:banned"}, ""},
        ErrorCase{"UserNotFound", errorStep(400, 4), false,
                  {"firebase:heartbeat_error_user_not_found {\"wallet\":0}", "breadcrumb: deviceInfo.uniqueId fake-device-0001",
                   "breadcrumb: USER-ID u-7", "splash:shown", "splash:fallback null"},
                  "Main Heartbeat 400 Code 4 (user not found)"},
        ErrorCase{"Other", errorStep(500, 9), false,
                  {R"(firebase:heartbeat_error_unknown {"status":500,"wallet":0})", "hb:3"}, ""},
        ErrorCase{"StatusWithoutErrors", {{"body", {{"status", 401}}}}, false,
                  {R"(firebase:heartbeat_error_unknown {"status":401,"wallet":0})", "hb:3"}, ""}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
