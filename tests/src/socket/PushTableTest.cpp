// The push table driven through the test server's casino socket: which
// owner each pushed message reaches, first match winning, the offer and
// progress rules and the round update with its timings.
#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/net/NetSettings.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "src/data/vo/changedInfo.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/connection/ownerAdapters.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/piggyBankManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/treasureCardManager.h"
#include "tests/support/TutorialStandIn.h"
#include "src/manager/uiManager.h"
#include "src/view/betsize/maxBetManiaManager.h"
#include "src/manager/dealNoDealManager.h"
#include "src/view/derby/derbyManager.h"
#include "src/manager/dbcManager.h"
#include "tests/support/RecordedDbc.h"
#include "src/view/events-v2/win-and-gain/winAndGainManager.h"
#include "src/view/eventsystem/are-you-a-big-winner/winoverlay.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "src/view/premiumshop/manager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"
#include "tests/src/socket/SocketTestBase.h"

using nlohmann::json;

namespace {

// Points at the log of the running test. The overlays and the setup functions in the tables are
// not members of the fixture and cannot reach its log directly. SetUp sets the pointer and
// TearDown clears it, so the code that uses it checks for null first.
std::vector<std::string>* gLog = nullptr;

// An overlay the rows queue, noting its parameters.
class RecordingOverlay : public Overlay {
public:
    explicit RecordingOverlay(std::string name) : name_(std::move(name)) {}
    void init(const OverlayParams& params) override {
        // dump() writes the keys in alphabetical order and keeps the kind of number, so a double
        // reads 1200.0 and an integer 5. The expected lines in the tables have to be spelled the
        // same way.
        if (gLog) gLog->push_back("overlay " + name_ + " " + params.data().dump());
    }
    void destroy() override {}

private:
    std::string name_;
};

// The fixture registers a recorder under each of these names. A row that opens some other overlay
// needs its name added here before its line can appear in the log.
const char* const kOverlays[] = {
    "src.view.betsize.giftOverlay", "src.view.riskyBar.rewardoverlay", "src.view.slotnado.overlay",
    "src.view.genericlayer.overlay", "src.view.freespins.overlay",     bigWinnerWinOverlay::kName,
    "src.view.jackpot-v2.win-overlay", "src.view.levelup.overlay",   "src.view.realprizewon.overlay",
};

// The payload may be left out and is then an empty object, not null.
json msg(const char* target, const char* type, json payload = json::object()) {
    return {{"target", target}, {"type", type}, {"payload", std::move(payload)}};
}

// The server configuration with these features on.
void features(const json& on) { dataManager->setConfig({{"config", {{"revision", 1}, {"featureEnabled", on}}}}); }

// The bet-size challenge switched on, with the player at level and the
// feature from minLevel on.
void maxBetManiaFor(int level, int minLevel) {
    dataManager->setConfig({{"config", {{"revision", 1},
                                        {"featureEnabled", {{"maxBetManiaV2", true}}},
                                        {"maxbetmania", {{"minLevel", minLevel}}}}}});
    dataManager->setUserField("level", level);
    // Drops the bet size and spin counts that an earlier case left, so that a test looping over
    // several cases starts each one from zero.
    maxBetMania->reset();
}

// Gathers the effects of the rows in one ordered list: owner calls seen through their log lines,
// update notifications, banner requests, overlays and analytics. Comparing the whole list also
// shows that nothing else of these kinds happened, and that is how an ignored message is tested.
class PushTableTest : public SocketTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        gLog = &log;
        // Points the app at the test server, and ends the set-up if that address is not accepted.
        ASSERT_TRUE(appConfig->useServer(server().url("/")));
        dataManager->setSession({{"id", "sess-1"}});
        // Starts with no feature switched on, so a case has to name the ones it relies on. The
        // configuration must exist before the start below, which is skipped without one.
        features(json::object());
        // A heartbeat a row asks for is noted, not posted.
        connectionManager->pauseHeartbeat();
        plugin_ = engine::platform::FakeNativePlugin::install();
        // Joins the four arguments into one line with slashes, for example "ga:User
        // Status/Bailout/nogame/1". The last argument must be an integer.
        plugin_->onCall("trackGoogleAnalyticsEvent", [this](const json& args) {
            log.push_back("ga:" + args.at(0).get<std::string>() + "/" + args.at(1).get<std::string>() + "/" +
                          args.at(2).get<std::string>() + "/" + std::to_string(args.at(3).get<int>()));
            return json();
        });
        plugin_->onCall("trackFirebaseEvent", [this](const json& args) {
            log.push_back("firebase:" + args.at(0).get<std::string>());
            return json();
        });
        for (const char* name : kOverlays) {
            uiManager->overlays().add(name, [name] { return std::make_shared<RecordingOverlay>(name); });
        }
        connectionManager->addUpdateListener("test", [this](const changedInfo& info) {
            // isSpinUpdate may be unset, which counts as an ordinary update. Only a true value
            // gives "notify:spin".
            log.emplace_back(info.isSpinUpdate.value_or(false) ? "notify:spin" : "notify");
        });
        // setSink returns the sink that was in place. It is kept so that lines can still be passed
        // on to it and TearDown can put it back.
        ownerLines_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            // Matches only a line that is nothing but two identifiers joined by a dot, such as
            // ftueManager.updateTaskProgress. Ordinary log text with spaces or brackets stays out
            // of the list. Being static, the pattern is compiled once.
            static const std::regex owner(R"(^[A-Za-z][A-Za-z0-9]*\.[A-Za-z_][A-Za-z0-9_]*$)");
            const std::string text(line);
            // This line contains spaces, so the pattern below would not take it. It is recorded
            // under a short name instead.
            if (text == "casino socket: banner queue asked") {
                log.emplace_back("banner");
            } else if (std::regex_match(text, owner)) {
                log.push_back(text);
            }
            // Passes the line on whether or not it was recorded, so the earlier sink still sees
            // the full output.
            if (ownerLines_) ownerLines_(level, line);
        });
        // Raw listeners also hear messages that no row takes, so the end marker needs no row of
        // its own and adds nothing to the log.
        casinoSocket->addWebSocketListener("test", [this](const json& m) {
            if (m.value("type", "") == "__end__") ended_ = true;
        });
        const json own = {{"casinosocket", {{"host", "127.0.0.1"}, {"port", server().port()}}}};
        casinoSocket->startWebSocketService(own);
        auto socket = casinoSocket->getSocketIO();
        ASSERT_TRUE(socket);
        // Waits for the session id as well as the connection, so the first push already finds the
        // player's socket ready.
        ASSERT_TRUE(pumpUntil([&] { return socket->isConnected() && !socket->sid().empty(); }));
    }
    // The socket is closed first, so no further message is handled while the recorders are taken
    // away. The base class is torn down last because the server and runtime belong to it.
    void TearDown() override {
        casinoSocket->closeWebSocketService();
        engine::log::setSink(std::move(ownerLines_));
        plugin_.reset();
        gLog = nullptr;
        SocketTest::TearDown();
    }

    // Pushes the messages as the server sends them and waits until the app
    // has handled them all.
    void deliver(const std::vector<json>& messages) {
        for (const auto& m : messages) ASSERT_EQ(server().push(user, "u", m), 1u);
        // Cleared just before the marker is sent, so that a second deliver() in the same test
        // waits for its own marker and not for the previous one.
        ended_ = false;
        ASSERT_EQ(server().push(user, "u", msg("user", "__end__")), 1u);
        // Messages are handled in the order sent, so once the marker is seen the ones before it
        // are done. Delayed work is still pending at this point, and the tests run it by calling
        // advance() with exact milliseconds.
        ASSERT_TRUE(pumpUntil([&] { return ended_; }));
    }

    std::vector<std::string> log;  // owner calls, notifications, banners, overlays, analytics

private:
    engine::log::Sink ownerLines_;
    std::shared_ptr<engine::platform::FakeNativePlugin> plugin_;
    bool ended_ = false;
};

// One case of the routing tables: what to prepare, what to push, and the complete log expected
// afterwards. An empty log means that the messages must have no recorded effect.
struct RowCase {
    const char* name;
    std::function<void()> setup;  // the owners and features this case needs
    std::vector<json> messages;
    std::vector<std::string> log;
};

class PushRowTest : public PushTableTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PushRowTest, EachMessageReachesItsOwner) {
    const auto& c = GetParam();
    // Runs after SetUp, so its features take the place of the empty set made there, and before any
    // message is pushed. Calling an empty std::function would throw, hence the check.
    if (c.setup) c.setup();
    deliver(c.messages);
    // Compares order and length too, so an extra call or a swapped pair fails the case.
    EXPECT_EQ(log, c.log);
}

// Gives the case's own name to the test in both tables. GoogleTest accepts only letters, digits
// and underscores here, and a name may not occur twice within one table.
std::string name(const ::testing::TestParamInfo<RowCase>& p) { return p.param.name; }

// CalendarInactive sends the same two message types without this switch and expects no line at
// all.
void dbcActive() { recordedDbc().active = true; }

// The elevator started (its record asked for) and a listener noting each merge.
void elevatorListening() {
    // Without this call the push is ignored: ElevatorAbsent sends the same message as Elevator and
    // expects an empty log.
    elevatorManager->init(json::object(), "penthouse-party");
    elevatorManager->addUpdateListener("test", [](ElevatorLevelRecord& record) {
        if (gLog) gLog->push_back("elevator level " + std::to_string(record.level));
    });
}

}  // namespace

// The live features' rows.
INSTANTIATE_TEST_SUITE_P(
    Events, PushRowTest,
    ::testing::Values(
        RowCase{"FortuneOnlyNotifies", {}, {msg("user", "payload", {{"user", {{"fortune", {{"user", 1}}}, {"wallet", {{"chips", 5}}}}}})}, {"notify"}},
        RowCase{"CalendarWhileActive", dbcActive,
                {msg("user", "daily-bonus-calendar", {{"day", 1}}), msg("broadcast", "event-broadcast", {{"x", 1}})},
                {"dbcManager.updateData", "dbcManager.updateBroadcast"}},
        RowCase{"CalendarInactive", {}, {msg("user", "daily-bonus-calendar"), msg("broadcast", "event-broadcast")}, {}},
        // The currency push sets the player's own amount: one for another target is dropped.
        RowCase{"CalendarCurrencyForAnotherTarget", dbcActive, {msg("broadcast", "daily-bonus-calendar", {{"day", 1}})}, {}},
        RowCase{"League", {}, {msg("broadcast", "league2-notifications")}, {"leagueManager.handleNotification"}},
        RowCase{"Journey3", {},
                {msg("user", "journey3", {{"event", "task-achieved"}, {"nodes", {{{"slug", "n1"}, {"starsAchieved", 2}}}}}),
                 msg("user", "journey3", {{"event", "other"}, {"nodes", {{{"slug", "n2"}}}}})},
                {"jackpotJourneyManager.updateTasks", "jackpotJourneyManager.updateStars"}},
        RowCase{"Elevator", elevatorListening, {msg("user", "penthouse-party", {{"level", 2}})}, {"elevator level 2"}},
        // The record carries the player's wallet: only a push addressed to the player.
        RowCase{"ElevatorForAnotherTarget", elevatorListening, {msg("broadcast", "penthouse-party", {{"level", 2}})}, {}},
        RowCase{"ElevatorAbsent", {}, {msg("user", "penthouse-party", {{"level", 2}})}, {}},
        RowCase{"TreasureHunt", [] { features({{"revarevs-treasure", true}}); },
                {msg("user", "treasureHunt", {{"user", {{"chest", {{"id", 1}}}}}})}, {"revarevsTreasureManager.updateData"}},
        RowCase{"MaxBetMania", [] { maxBetManiaFor(5, 5); },
                {msg("user", "maxBetMania", {{"count", 2}}),
                 msg("user", "maxBetMania", {{"reward", true}, {"maxBet", 50}, {"items", {{"a", 1}}}})},
                {R"(overlay src.view.betsize.giftOverlay {"items":{"a":1}})"}},
        RowCase{"JackpotWheel", [] { features({{"jackpot_wheel", true}}); }, {msg("user", "jackpotWheel", {{"data", {{"t", 1}}}})},
                {"jackpotWheelManager.updateJackpotData"}},
        RowCase{"RiskyBarDone", {},
                {msg("user", "riskybar", {{"messageType", "riskDone"}, {"bookedChips", "1200"}, {"levelDone", 3}})},
                {"riskyBarManager.updateProgress",
                 R"(overlay src.view.riskyBar.rewardoverlay {"rewardChips":1200.0,"riskLevel":3.0,"riskLoyalty":0.0})",
                 "riskyBarManager.resetView"}},
        RowCase{"RiskyBarDoneBroadcast", {}, {msg("broadcast", "riskybar", {{"messageType", "riskDone"}, {"bookedLps", 5}})},
                {"riskyBarManager.updateProgress",
                 R"(overlay src.view.riskyBar.rewardoverlay {"rewardChips":0.0,"riskLevel":0.0,"riskLoyalty":5.0})",
                 "riskyBarManager.resetView"}},
        RowCase{"RiskyBarFailedBroadcast", {}, {msg("broadcast", "riskybar", {{"messageType", "riskFailed"}})},
                {"riskyBarManager.updateProgress", "riskyBarManager.showRiskFailNotification", "riskyBarManager.resetView"}},
        // The feature is off: its push is ignored.
        RowCase{"TreasureCardsWhileOff", {}, {msg("user", "treasureCards", {{"cards", {{{"cardId", 1}}}}})}, {}},
        RowCase{"TreasurePathAndSlotnado", {},
                {msg("user", "treasurepath", {{"task", 1}}), msg("user", "unlock-slot-event", {{"slot", "wild-west"}})},
                {"ftueManager.updateTaskProgress", R"(overlay src.view.slotnado.overlay {"gameSlug":"wild-west"})"}},
        RowCase{"SpinRewards", [] { (void)spinRewardEventManager.get(); },
                {msg("user", "spinrewards", {{"type", "progress"}, {"percentage", 40}, {"round", 2}}),
                 msg("user", "spinrewards", {{"type", "claim"}, {"claimAmount", 900}, {"wallet", {{"chips", 5000}}}}),
                 msg("user", "spinrewards", {{"type", "restart"}, {"reward", 10}}),
                 msg("user", "spinrewards", {{"type", "other"}})},
                {"notify", "notify", "notify"}},
        // A claim sets the wallets: a broadcast copy does nothing.
        RowCase{"SpinRewardsClaimBroadcast", [] { (void)spinRewardEventManager.get(); },
                {msg("broadcast", "spinrewards", {{"type", "claim"}, {"claimAmount", 900}, {"wallet", {{"chips", 5000}}}})},
                {}},
        RowCase{"JackpotsAndLeaderboard",
                [] {
                    // Gives the leaderboard an empty record in place of a loaded one. The pushed
                    // goal increase names no users and still has to raise PROGRESS.
                    PJPLeaderBoardManager->data = std::make_unique<PJPLeaderboardStatus>();
                    PJPLeaderBoardManager->dispatcher.addEventListener(
                        PJPLeaderBoardManagerClass::EVENT::PROGRESS, [](const auto&) {
                            if (gLog) gLog->push_back("PJPLeaderBoardManager.progress");
                        });
                    PJPManager->data = std::make_unique<PJPRecord>();
                    // The line reads like an owner call, but it is written here when UPDATE is
                    // raised. It therefore shows that the change reached a listener, not just the
                    // manager.
                    PJPManager->dispatcher.addEventListener(PJPManagerClass::EVENT::UPDATE, [](const auto&) {
                        if (gLog) gLog->push_back("PJPManager.jackpot-changed");
                    });
                },
                {msg("user", "personaljackpots"),
                 msg("broadcast", "league2", {{"event", "leaderboard-goal-increased"}, {"users", json::array()}}),
                 msg("user", "matchThree"),
                 msg("user", "info", {{"layerSlug", "mobile2web"}}), msg("user", "info", {{"layerSlug", "x"}})},
                {"PJPManager.jackpot-changed", "PJPLeaderBoardManager.progress",
                 "mobileToWebManager.openMobile2WebTeaserOverlay"}},
        RowCase{"HeartbeatOnPrepare", {},
                {msg("user", "tc-package", {{"state", "prepare"}}), msg("user", "tc-package", {{"state", "done"}})},
                {"connectionManager.makeHeartbeat"}},
        RowCase{"WinAndGainOnceMade", [] { (void)winAndGainManager.get(); },
                {msg("user", "winAndGain", {{"p", 1}}), msg("user", "centuries", {{"slug", "c1"}})},
                {"firebase:genericlayer_be_sockjs",
                 R"(overlay src.view.genericlayer.overlay {"slug":"c1"})"}},
        RowCase{"Spins1500Off", {},
                {msg("user", "payload", {{"event", "spin-update"}}), msg("user", "payload", {{"event", "spin-reached"}})},
                {}},
        RowCase{"Spins1500", [] { features({{"spins1500", true}}); },
                {msg("broadcast", "payload", {{"event", "spin-update"}, {"amount", 3}})}, {"spinManager.updateSpins1500"}},
        // A broadcast must not replace this player's inventory.
        RowCase{"SpinReachedOnlyForTheUser", [] { features({{"spins1500", true}}); },
                {msg("broadcast", "payload", {{"event", "spin-reached"}, {"inventory", {{"available", {{"scratch-card", 9}}}}}}),
                 msg("user", "payload", {{"event", "spin-reached"}})},
                {"spinManager.setTimeUpdateNeeded"}}),
    name);

// The player's own messages, broadcasts and social banners.
INSTANTIATE_TEST_SUITE_P(
    Player, PushRowTest,
    ::testing::Values(
        RowCase{"Thermometer", {}, {msg("user", "thermometerticket")},
                {"thermometerEventManager.loadEventData", "scrapbookEventManager.showScrapbookAnimation"}},
        RowCase{"DealNoDeal", [] { (void)dealnodealmanager.get(); }, {msg("user", "deal-or-no-deal", {{"a", 1}})},
                {"dealnodealmanager.updateData"}},
        RowCase{"SpinPointsAndEventSpins", {},
                {msg("user", "spinpoints", {{"amount", "12"}}), msg("user", "eventspins", {{"eventSpins", 2}})},
                {"notify", "notify"}},
        RowCase{"JourneyOff", {}, {msg("user", "challenge", {{"progress", {{"challenge", {{"newStar", true}}}}}})}, {}},
        RowCase{"Journey", [] { features({{"journeyEvent", true}}); },
                {msg("user", "journey", {{"progress", {{"challenge", {{"newStar", true}}}}}})},
                {"journeyManager.setProgress", "banner"}},
        RowCase{"RoadToVegas", [] { features({{"journeyV2Event", true}}); },
                {msg("user", "journey2", {{"t", 1}}), msg("user", "rtv_reset")},
                {"roadToVegasManager.updateTaskProgress", "roadToVegasManager.loadJourney"}},
        RowCase{"Broadcasts",
                [] {
                    (void)goldenHourManager.get();
                    (void)PJPManager.get();
                    // The golden hour and personal jackpot banners come through this hook, and
                    // only the jackpot one is locked. The ordinary big win goes to the queue
                    // instead and leaves the plain "banner" line.
                    bannerQueueLink->forced = [](const notificationDataVO& record, bool locked) {
                        if (gLog) gLog->push_back("forced " + record.p_notificationPath + (locked ? " locked" : ""));
                    };
                },
                {msg("broadcast", "golden-hour-raffle"), msg("broadcast", "notification", {{"type", "personal-jackpot"}}),
                 msg("broadcast", "notification", {{"type", "bigwin"}, {"userId", "someone"}, {"rewardType", "chips"}})},
                {"forced src.view.events-v2.golden-hour.winner-notification",
                 "forced src.view.personal-jackpots.ui.win-notification locked", "banner"}},
        // A broadcast of a type whose own row comes later is a banner candidate.
        RowCase{"BroadcastsTakenBeforeTheirRows", [] { features({{"upsale-wheel", true}}); },
                {msg("broadcast", "mwheel"), msg("broadcast", "premiumshop", {{"wallet", {{"amount", 1}}}}),
                 msg("broadcast", "show-prizetool"), msg("broadcast", "slot-race-flags-data", {{"flags", 1}}),
                 msg("user", "mwheel", {{"w", 1}})},
                {"multiWheelManager.updateWheelData"}},
        RowCase{"Friends", {}, {msg("user", "friendRequest", {{"name", "Bo"}}), msg("user", "friendAccept", {{"name", "Bo"}})},
                {"notify", "banner", "notify", "banner"}},
        RowCase{"Derby", [] { (void)derby.get(); },
                {msg("user", "comp-achievement-completed"), msg("user", "comp-achievement-meta-completed")},
                {"derby.showAchievementWon", "derby.showMetaAchievementWon"}},
        RowCase{"Scrapbook", {}, {msg("user", "scrapbook", {{"parts", {{"new", true}, {"activeGroup", 2}}}})},
                {"scrapbookEventManager.updateParts", "scrapbookEventManager.showScrapbookAnimation2"}},
        RowCase{"SlotRaceFlagsWithoutTheRace", {}, {msg("user", "slot-race-flags-data", {{"flags", 1}, {"steps", 2}})}, {}},
        RowCase{"PremiumShop", {},
                {msg("user", "premiumshop", {{"wallet", {{"amount", 70}}}}), msg("user", "premiumshop")}, {}},
        // The ladder's progress reaches its listeners; the screens have tests of their own.
        RowCase{"BigWinner",
                [] {
                    // Of the three messages only the first moves the ladder. One has no climbDown,
                    // and the last has another type and a climbDown of true rather than a number.
                    bigWinnerManager->addUpdateListener("test", [] {
                        const auto progress = bigWinnerManager->getClimbProgress();
                        // Progress may be absent. It would then be logged as -1, which no case
                        // expects, so the failure shows up in the compared log.
                        const int shown = static_cast<int>(progress.value_or(-1));
                        if (gLog) gLog->push_back("bigWinnerManager.progress " + std::to_string(shown));
                    });
                },
                {msg("user", "biggest-winner-climb-down", {{"climbDown", 3}}),
                 msg("user", "biggest-winner-climb-down", {{"other", 1}}),
                 {{"target", "user"}, {"type", "newBiggestWin2"}, {"data", {{"climbDown", true}, {"winAmount", 5}}}}},
                {"bigWinnerManager.progress 3"}},
        RowCase{"NewBiggestWin", {},
                {{{"target", "user"}, {"type", "newBiggestWin"},
                  {"data", {{"winAmount", "700"}, {"bonusAmount", 1}, {"multiplier", 2}, {"currentMaxWin", 900}}}}},
                {"bigWinnerWinOverlay.preloadAssets",
                 R"(overlay src.view.eventsystem.are-you-a-big-winner.winoverlay {"bonusAmount":1.0,"currentMaxWin":900.0,"multiplier":2.0,"winAmount":700.0})"}},
        // The overlay's library links its preload: it gets the record and
        // opens the overlay through the continuation.
        RowCase{"NewBiggestWinLinked",
                [] {
                    bigWinnerWinOverlayLink->preloadAssets = [](const json& record, std::function<void()> onLoaded) {
                        // The win was pushed as the integer 3 and is logged as 3.0, which shows
                        // that the record's numbers are already converted when the preload
                        // receives it.
                        if (gLog) gLog->push_back("linked preload x" + record.value("multiplier", json()).dump());
                        // Opening the overlay is left to this continuation, so the overlay line
                        // comes after the preload line.
                        onLoaded();
                    };
                },
                {{{"target", "user"}, {"type", "newBiggestWin"}, {"data", {{"winAmount", 7}, {"multiplier", 3}}}}},
                {"bigWinnerWinOverlay.preloadAssets", "linked preload x3.0",
                 R"(overlay src.view.eventsystem.are-you-a-big-winner.winoverlay {"bonusAmount":0.0,"currentMaxWin":0.0,"multiplier":3.0,"winAmount":7.0})"}},
        RowCase{"SocialBanners", [] { features({{"gifting", true}}); },
                {msg("user", "userLike", {{"sender", {{"name", "A"}}}}), msg("user", "gifting", {{"sender", {{"name", "A"}}}}),
                 msg("user", "messaging", {{"item", {{"user", {{"name", "A"}}}}}}), msg("user", "spindash")},
                {"banner", "banner", "notify", "notify", "banner"}},
        RowCase{"Achievements", {},
                {msg("user", "unclaimedAchievements", {{"achievements", {{{"id", 1}}, {{"id", 2}}}}})},
                {"achievementManager.addCollectable", "achievementManager.addCollectable",
                 "achievementManager.showNotification"}},
        RowCase{"AchievementsDuringTutorial", [] { tutorialStandIn().active = true; },
                {msg("user", "unclaimedAchievements", {{"achievements", {{{"id", 1}}}}})}, {}},
        RowCase{"LoyaltyWheelBoard",
                [] {
                    // Five pushes follow and three leave a line: one of the two loyalty messages,
                    // the wheel update, and the board game's itemProgress. The board game's other
                    // action is ignored.
                    features({{"upsale-wheel", true}});
                    (void)boardgameManager.get();
                },
                {msg("user", "loyalty", {{"level", 4}}), msg("user", "loyalty"), msg("user", "mwheel", {{"w", 1}}),
                 msg("user", "boardgame", {{"action", "itemProgress"}, {"progress", 3}}),
                 msg("user", "boardgame", {{"action", "other"}, {"progress", 3}})},
                {"loyaltyManager.openStateUpOverlay", "multiWheelManager.updateWheelData", "boardgameManager.updateProgress"}},
        RowCase{"PseudoAchievementsAndWallet", {},
                {msg("user", "pseudoAchievements", {{"achievements", {{{"slug", "j"}, {"rewards", {{"chips", 5}}}}}}}),
                 msg("user", "wallet", {{"user", {{"wallet", {{"chips", 10}, {"real", 1}}}}}})},
                {R"(overlay src.view.jackpot-v2.win-overlay {"achievementId":null,"amount":5})", "notify"}},
        RowCase{"Insurance", {}, {msg("user", "payload", {{"event", "insurance-available"}, {"insurance", {{"id", 1}}}})},
                {"notify:spin"}},
        RowCase{"UnknownTypesAndTargets", {},
                {msg("user", "mystery"), msg("someone", "wallet", {{"user", {{"wallet", {{"chips", 1}}}}}})}, {}}),
    name);

namespace {

TEST_F(PushTableTest, ASpinRewardsClaimSetsBothWalletsOnlyForThisPlayerAndShowsTheBanner) {
    std::vector<std::pair<std::string, json>> banners;
    // Takes the place of the display and keeps the path and data of each forced banner for the
    // checks below.
    bannerQueueLink->forced = [&](notificationDataVO record, bool) {
        banners.emplace_back(record.p_notificationPath, record.p_notificationData.get());
    };
    // Gives the wallet a known value that differs from the claim's 777, so a broadcast that booked
    // chips would be noticed.
    dataManager->setWallet(1);
    (void)spinRewardEventManager.get();
    const json claim = {{"type", "claim"}, {"claimAmount", 50000}, {"wallet", {{"chips", 777}, {"real", 12}}},
                        {"secondsLeft", 3600}, {"reward", 900}, {"claimable", true}, {"percentage", 0}};
    // The same claim is sent twice with only the target changed. The broadcast copy must leave the
    // wallet at 1 and show no banner.
    deliver({msg("broadcast", "spinrewards", claim)});
    EXPECT_EQ(dataManager->getWallet(), 1);
    EXPECT_TRUE(banners.empty());
    deliver({msg("user", "spinrewards", claim)});
    EXPECT_EQ(dataManager->getWallet(), 777);
    EXPECT_EQ(dataManager->getRealWallet(), 12);
    // The pushed 3600 seconds are relative and are kept as a point in server time. The tolerance
    // of 2 allows for time passing between the push and the check.
    EXPECT_NEAR(spinRewardEventManager->getTimeLeft(), static_cast<double>(dataManager->getServerTime() + 3600), 2);
    // The claim message itself says claimable true, yet after it the reward is no longer
    // claimable.
    EXPECT_FALSE(spinRewardEventManager->isClaimable());
    EXPECT_EQ(spinRewardEventManager->getPercentage(), 0);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].first, SpinRewardEventManager::kClaimBanner);
    EXPECT_EQ(banners[0].second["winAmount"], 50000);
    // A restart pushed before the period ran out still shows the new one.
    deliver({msg("broadcast", "spinrewards", {{"type", "restart"}, {"reward", 300}, {"secondsLeft", 60}})});
    // Unlike a claim, a restart is accepted from a broadcast. Its banner takes the amount from
    // reward, 300 here, and an expiry 60 seconds ahead.
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[1].first, SpinRewardEventManager::kRestartBanner);
    EXPECT_EQ(banners[1].second["winAmount"], 300);
    EXPECT_NEAR(banners[1].second["expiry"].get<double>(), static_cast<double>(dataManager->getServerTime() + 60), 2);
    // The hook refers to banners, a local of this test, so it is emptied before that vector goes
    // out of scope.
    bannerQueueLink->forced = {};
}

TEST_F(PushTableTest, OfferLayersOpenOnlyForThisPlatformAndOverHttps) {
    json web = msg("user", "layer", {{"url", "https://offers.example.net/a"}, {"id", 1}});
    // The device is a field of the message itself, beside target and type, and not part of the
    // payload.
    web["device"] = "web";
    deliver({web, msg("user", "layer", {{"url", "http://offers.example.net/a"}, {"id", 2}})});
    EXPECT_TRUE(logged("[OFFER]received for wrong platform:web"));
    EXPECT_TRUE(logged("[OFFER] pushed layer: the address \"http://offers.example.net/a\" breaks the address rule"));
    // Neither offer got as far as a request: the first was meant for another platform, the second
    // has a plain http address.
    EXPECT_TRUE(offerManager->urlRequests.empty());

    // Not shown now (held back): remembered; shown: the slug requests wait.
    dataManager->setConfig(json{{"config", {{"featuresConfig", {{"offer", {{"mainbar-icon", true}}}}}}}});
    // Blocks offers for 60 seconds under the name "shop". The same name is needed further down to
    // lift the block.
    offerManager->offerHardBlockSeconds(60, "shop");
    deliver({msg("user", "layer",
                 {{"url", "https://offers.example.net/b"}, {"id", 3}, {"source", "push"}, {"noticeTimer", 30}})});
    EXPECT_EQ(offerManager->urlRequests, (std::vector<std::string>{"https://offers.example.net/b"}));
    EXPECT_EQ(offerManager->getLastOfferData().value("id", 0), 3);
    offerManager->removeHardBlock("shop");
    // With the block lifted this offer is shown, so the slug request time is reset once and the
    // offer is not remembered. The last remembered offer is still number 3, from the blocked push.
    deliver({msg("user", "layer", {{"url", "https://offers.example.net/c"}, {"id", "4"}})});
    EXPECT_EQ(offerManager->slugRequestTimeResets, 1);
    EXPECT_EQ(offerManager->getLastOfferData().value("id", 0), 3);
}

// The two delays follow one another: the offer opens 3000 ms after the push and the coins reload
// 2000 ms after that, 5000 ms in all. Both limits are checked one millisecond before and exactly
// on time.
TEST_F(PushTableTest, AMobileDelayedOfferOpensAfter3SecondsAndReloadsTheCoins2SecondsLater) {
    deliver({msg("user", "layer", {{"url", "https://offers.example.net/d"}, {"id", 5},
                                   {"additionalParams", {{"addMobileDelay", true}}}})});
    engine::runtime().advance(2999);
    EXPECT_TRUE(offerManager->urlRequests.empty());
    engine::runtime().advance(1);
    EXPECT_EQ(offerManager->urlRequests.size(), 1u);
    EXPECT_EQ(offerManager->slugRequestTimeResets, 1);
    engine::runtime().advance(1999);
    // Counts this one line instead of comparing the whole log, so other recorded lines do not
    // matter here.
    EXPECT_EQ(std::count(log.begin(), log.end(), "webViewManager.callJSReloadCoinsZurivud"), 0);
    engine::runtime().advance(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "webViewManager.callJSReloadCoinsZurivud"), 1);
}

TEST_F(PushTableTest, ProgressNotificationsShowInFivePercentStepsPerSlug) {
    auto progress = [](const char* slug, const json& p) {
        return msg("user", "notification", {{"type", "progress"}, {"slug", slug}, {"progress", p}, {"textSlug", "t"}});
    };
    // Four of the eight messages show a banner. Slug a shows at 0.05, is silent at a repeated 0.05
    // and at 0.07, and shows again at 0.10. Slug b has its own steps and shows at 0.10. The zero
    // and the text "half" show nothing, while the info message is not bound to the steps.
    deliver({progress("a", 0.05), progress("a", 0.05), progress("a", 0.07), progress("a", 0.10), progress("b", 0.10),
             progress("a", 0), progress("a", "half"), msg("user", "notification", {{"type", "info"}, {"slug", "a"}})});
    EXPECT_EQ(log, (std::vector<std::string>{"banner", "banner", "banner", "banner"}));
}

TEST_F(PushTableTest, ARoundUpdateWithoutAWinNotifiesAtOnceAsASpin) {
    dataManager->setUser({{"id", user}, {"wallet", {{"chips", 100}}}});
    // The first two messages carry the same round id, r1. Each one notifies, but the round is
    // counted as a spin only once, so the interstitial and the offer are asked for a single time.
    deliver({msg("user", "payload", {{"user", {{"wallet", {{"chips", 2000}, {"real", 3}}}, {"level", 7}}},
                                     {"round", {{"id", "r1"}, {"winAmount", 0}, {"betAmount", 100}}}}),
             msg("user", "payload", {{"user", {{"level", 7}}}, {"round", {{"id", "r1"}, {"winAmount", 0}}}}),
             msg("user", "payload", {{"round", {{"id", "r2"}}}})});  // no user record: nothing
    // A counted spin asks for the spin-driven interstitial and offer.
    EXPECT_EQ(log, (std::vector<std::string>{"adManager.checkGameSpinInterstitial", "offerManager.checkGameSpinOffer",
                                             "notify:spin", "notify:spin"}));
    EXPECT_EQ(dataManager->getWallet(), 2000);
    EXPECT_EQ(dataManager->getRealWallet(), 3);
    EXPECT_EQ(dataManager->userField("level"), 7);
    EXPECT_EQ(dataManager->getGameSpinCount(), 1);  // one round id seen twice
    // The repeat of r1 has no betAmount, so the 100 from the first message stays.
    EXPECT_EQ(dataManager->lastBetAmount(), 100);
}

TEST_F(PushTableTest, AWinIsNotifiedAfterTheGamesDelay) {
    dataManager->setGames(json::array({{{"slug", "wild-west"}, {"mobile", {{"delay", 4000}}}}}));
    // The delay belongs to a game, and the pushed round does not name one. The last played game
    // supplies the 4000 ms.
    dataManager->addLastPlayedGame("wild-west");
    deliver({msg("user", "payload", {{"user", {{"level", 3}}}, {"round", {{"id", "r1"}, {"winAmount", 500}}}})});
    // Removes what the round recorded on arrival, so the list then holds only what comes after the
    // delay.
    log.clear();
    engine::runtime().advance(3999);
    EXPECT_TRUE(log.empty());
    engine::runtime().advance(1);
    // A win is announced as an ordinary update, not as "notify:spin" like a round without one.
    EXPECT_EQ(log, (std::vector<std::string>{"notify"}));
    EXPECT_EQ(dataManager->sessionField("lastWinAmount"), 500);
}

TEST_F(PushTableTest, ABailOutReloadsTheSlotCoinsAfter5Seconds) {
    // The round leaves 800 chips after a bet of 1000, which arrives as text, and is reported as a
    // bail-out. No game has been played in this test, so the analytics line reads nogame.
    deliver({msg("user", "payload", {{"user", {{"wallet", {{"chips", 800}}}}}, {"round", {{"id", "b1"}, {"betAmount", "1000"}}}})});
    EXPECT_EQ(log, (std::vector<std::string>{"ga:User Status/Bailout/nogame/1", "adManager.checkGameSpinInterstitial",
                                             "offerManager.checkGameSpinOffer", "notify:spin"}));
    engine::runtime().advance(4999);
    // Still the four lines checked above: the reload has not run one millisecond before its time.
    EXPECT_EQ(log.size(), 4u);
    engine::runtime().advance(1);
    EXPECT_EQ(log.back(), "webViewManager.callJSReloadCoinsZurivud");
}

TEST_F(PushTableTest, LevelUpsAndWonJackpotsOfARound) {
    // The feature's minimum level equals the level reached below. Arriving at exactly 10 is enough
    // to load the journey.
    dataManager->setConfig({{"config",
                             {{"revision", 1},
                              {"featureEnabled", {{"journeyV2Event", true}}},
                              {"roadtovegas", {{"minLevel", 10}}}}}});
    dataManager->setGames(json::array({{{"slug", "g1"}, {"jackpots", {{{"slug", "mini"}, {"amount", 1}}, {{"slug", "maxi"}, {"amount", 2}}}}}}));
    deliver({msg("user", "payload",
                 {{"user", {{"levelUp", {{"newLevel", 10}}},
                            {"jackpotData", {{"jackpots", {{{"game", "g1"}, {"slug", "mini"}, {"amount", 10.2}}}},
                                             {"jackpotWon", {{{"game", "g1"}, {"style", "spinpot"}, {"freespins", 8}, {"betAmount", 50}}}}}}}},
                  {"round", {{"id", "j1"}}}})});
    EXPECT_EQ(log, (std::vector<std::string>{"adManager.checkGameSpinInterstitial", "offerManager.checkGameSpinOffer",
                                             R"(overlay src.view.levelup.overlay {"newLevel":10})",
                                             "roadToVegasManager.loadJourney", "notify:spin"}));
    EXPECT_EQ(dataManager->hasLevelUpNotification(), true);
    // The pushed amount of 10.2 is stored as 11, rounded up. The other jackpot was not in the push
    // and keeps its 2.
    EXPECT_EQ(dataManager->getGameBySlug("g1")["jackpots"][0]["amount"], 11);
    EXPECT_EQ(dataManager->getGameBySlug("g1")["jackpots"][1]["amount"], 2);
    // The won jackpot is held back for 3000 ms, so the log still has its five lines one
    // millisecond earlier.
    engine::runtime().advance(2999);
    EXPECT_EQ(log.size(), 5u);
    engine::runtime().advance(1);
    // The free spins wait in the queue behind the level-up.
    EXPECT_TRUE(uiManager->isOverlayInQueueOrShow("src.view.freespins.overlay"));
    // Closing the level-up makes room for the waiting overlay. Its recorder writes a line only
    // when the overlay is actually opened, which is why the log is checked after this and not
    // before.
    uiManager->hideOverlay();
    engine::runtime().advance(3000);
    EXPECT_EQ(log.back(), R"(overlay src.view.freespins.overlay {"amount":8,"betAmount":50})");
}

TEST_F(PushTableTest, AJokerJackpotReplacesTheGamesJokerRecord) {
    // Joker records sit inside the entries of a game's jackpots list, and this game has one with
    // the amount 1.
    dataManager->setGames(json::array({{{"slug", "g1"}, {"jackpots", {{{"joker", {{"amount", 1}}}}}}}}));
    dataManager->setConfig({{"config", {{"revision", 1}, {"featuresConfig", {{"joker", {{"joker-jackpots", true}}}}}}}});
    // The second push names a game that is not in the list and is dropped, so only one
    // notification is logged.
    deliver({msg("user", "jokerJackpot", {{"game", "g1"}, {"amount", 9}}), msg("user", "jokerJackpot", {{"game", "none"}})});
    EXPECT_EQ(log, (std::vector<std::string>{"notify:spin"}));
    EXPECT_EQ(dataManager->getGameBySlug("g1")["jackpots"][0]["joker"]["amount"], 9);
}

TEST_F(PushTableTest, DelayedFreeSpinCallsRunASecondLater) {
    // Both calls are due after the same 1000 ms and run in the order in which their messages were
    // pushed.
    deliver({msg("user", "freespinsBooked"), msg("user", "freespins")});
    engine::runtime().advance(999);
    EXPECT_TRUE(log.empty());
    engine::runtime().advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"webViewManager.callJSGetGameSessionZurivud",
                                             "webViewManager.callJSStartVuzidiFreespinsZurivud"}));
}

}  // namespace

namespace {

struct JackpotWonCase {
    const char* name;
    json entry;
    const char* shown;  // the log's last line 3000 ms later; "" when nothing is shown
};

class JackpotWonTest : public PushTableTest, public ::testing::WithParamInterface<JackpotWonCase> {};

TEST_P(JackpotWonTest, AWonJackpotShowsByItsStyle3SecondsLater) {
    // Only g1 is known, so the cases that name the game "nope" show which styles depend on a known
    // game.
    dataManager->setGames(json::array({{{"slug", "g1"}}}));
    deliver({msg("user", "payload", {{"user", {{"jackpotData", {{"jackpotWon", {GetParam().entry}}}}}}})});
    // Removes the lines written when the message arrived. What is left to compare is the overlay
    // that opens three seconds later.
    log.clear();
    engine::runtime().advance(2999);
    EXPECT_TRUE(log.empty());
    engine::runtime().advance(1);
    // back() on an empty vector is undefined, so an empty log is turned into the empty text that
    // stands for nothing shown.
    EXPECT_EQ(log.empty() ? std::string() : log.back(), GetParam().shown);
}

// A jackpot of style "jackpot" needs a known game and shows nothing for "nope". The entry with no
// style but the slug jackpot-gold opens the same overlay even for an unknown game. Fields absent
// from the entry are passed as null, and a prizepot hands its whole entry on.
INSTANTIATE_TEST_SUITE_P(
    Styles, JackpotWonTest,
    ::testing::Values(
        JackpotWonCase{"Jackpot", {{"game", "g1"}, {"style", "jackpot"}, {"amount", 5000}, {"achievementId", 77}},
                       R"(overlay src.view.jackpot-v2.win-overlay {"achievementId":77,"amount":5000})"},
        JackpotWonCase{"JackpotOfAnUnknownGame", {{"game", "nope"}, {"style", "jackpot"}}, ""},
        JackpotWonCase{"Legacy", {{"game", "nope"}, {"slug", "jackpot-gold"}},
                       R"(overlay src.view.jackpot-v2.win-overlay {"achievementId":null,"amount":null})"},
        JackpotWonCase{"Prizepot", {{"game", "g1"}, {"style", "prizepot"}},
                       R"(overlay src.view.realprizewon.overlay {"advData":null,"prizepot":{"game":"g1","style":"prizepot"}})"},
        JackpotWonCase{"Spinpot", {{"game", "g1"}, {"style", "spinpot"}, {"freespins", 3}},
                       R"(overlay src.view.freespins.overlay {"amount":3,"betAmount":null})"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PushTableTest, ASpinDuringTheTutorialAndAnInsurancePayout) {
    tutorialStandIn().active = true;
    // One message carries both a finished round and an insurance payout, and both parts are
    // handled: the spin is reported to the tutorial and the payout to the insurance manager.
    deliver({msg("user", "payload", {{"user", {{"level", 2}}}, {"round", {{"id", 1}}}, {"event", "insurance-used"},
                                     {"rewards", {{"chips", 300}}}, {"inventory", {{"active", json::object()}}}})});
    EXPECT_EQ(tutorialStandIn().userEvents, (std::vector<int>{TutorialLinks::EVENT_SPIN}));
    EXPECT_TRUE(logged("insuranceManager.onInsurancePaid"));
}

}  // namespace

TEST_F(PushTableTest, TheBetSizeChallengeTakesPushesFromItsMinimumLevelOn) {
    struct Case {
        const char* name;
        bool flag;
        int level;
        json payload;
        // The expected values of getBetSize(), getCurrentSpins() and getMaxSpins(), in that order.
        double bet, spins, target;
        bool giftShown;
    };
    // maxBet becomes the bet size, current the spins and target the goal, so this payload should
    // read back as 50, 3 and 10. It has no items and therefore opens no gift.
    const json reward = {{"reward", true}, {"maxBet", 50}, {"current", 3}, {"target", 10}};
    json withItems = reward;
    withItems["items"] = json::array({{{"type", "xpboost"}, {"amount", 1}}});
    // With the minimum at 5, level 4 is ignored and level 5 accepted. A lone count of 7 sets only
    // the spins. Items decide about the gift: even an empty list opens it, and numbers absent from
    // a reward read as 0.
    const Case cases[] = {
        {"flag off", false, 9, reward, 0, 0, 0, false},
        {"one level below", true, 4, reward, 0, 0, 0, false},
        {"exactly the minimum level", true, 5, reward, 50, 3, 10, false},
        {"only count", true, 5, {{"count", 7}}, 0, 7, 0, false},
        {"reward with items", true, 5, withItems, 50, 3, 10, true},
        {"reward with missing numbers", true, 5, {{"reward", true}, {"items", json::array()}}, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        // Adds the case's name to any failure in this pass of the loop.
        SCOPED_TRACE(c.name);
        maxBetManiaFor(c.level, 5);
        // Replaces the configuration after the level was set, so the player is at level 9 and only
        // the switched-off flag can stop the push.
        if (!c.flag) features(json::object());
        log.clear();
        deliver({msg("user", "maxBetMania", c.payload)});
        EXPECT_EQ(maxBetMania->getBetSize(), c.bet);
        EXPECT_EQ(maxBetMania->getCurrentSpins(), c.spins);
        EXPECT_EQ(maxBetMania->getMaxSpins(), c.target);
        // Looks for the start of the line only, because the parameters after the overlay's name
        // differ between the cases.
        const bool shown = std::find_if(log.begin(), log.end(), [](const std::string& line) {
                               return line.rfind("overlay src.view.betsize.giftOverlay", 0) == 0;
                           }) != log.end();
        EXPECT_EQ(shown, c.giftShown);
        // The cases share one fixture. A gift left open would make the next one wait behind it in
        // the queue, and its line would not appear.
        uiManager->hideOverlay();
    }
}

// The trophy wallet is this player's currency: only a message meant for the
// user sets it; a broadcast or a message for anyone else leaves it.
TEST_F(PushTableTest, OnlyAUserPushSetsTheTrophyWallet) {
    premiumShopManager->setWallet(10);
    deliver({msg("user", "premiumshop", {{"wallet", {{"amount", 2500}}}})});
    EXPECT_EQ(premiumShopManager->getWallet(), 2500);
    // The broadcast and the journey message must not set the wallet. The last one is for the user
    // but holds text, and that does not keep the old 2500: it leaves the wallet with no amount.
    deliver({msg("broadcast", "premiumshop", {{"wallet", {{"amount", 7}}}}),
             msg("journey", "premiumshop", {{"wallet", {{"amount", 8}}}}),
             msg("user", "premiumshop", {{"wallet", {{"amount", "many"}}}})});
    EXPECT_FALSE(premiumShopManager->walletAmount().has_value());  // the last amount is not a number
    // Clears the amount so that it does not carry over into a later test.
    premiumShopManager->reset();
}

// The bank push sets state, charge and value in that order, each only when
// present; a status alone notifies nobody.
TEST_F(PushTableTest, TheBankPushSetsStateChargeAndValue) {
    int notified = 0;
    const int id = piggyBankManager->addChangeListener([&notified] { ++notified; });
    deliver({msg("user", "userbank", {{"status", "BOUGHT"}})});
    EXPECT_EQ(piggyBankManager->getState(), "BOUGHT");
    EXPECT_EQ(notified, 0);
    deliver({msg("user", "userbank", {{"charge", 150}, {"value", 9}})});
    // The pushed charge of 150 is stored as 100.
    EXPECT_EQ(piggyBankManager->getCharge(), 100);
    EXPECT_EQ(piggyBankManager->getValue(), 9);
    // The charge and the value each notify once, so a push with both counts as two. The status
    // before it added none.
    EXPECT_EQ(notified, 2);
    // The listener refers to notified, a local of this test, and so must be removed before the
    // test ends.
    piggyBankManager->removeChangeListener(id);
    piggyBankManager->reset();
}

// The race's flags reach the slot race's holder (its calls, which every
// build records alike).
TEST_F(PushTableTest, TheSlotRaceFlagsReachTheRaceWhenItExists) {
    deliver({msg("user", "slot-race-flags-data", {{"flags", 1}, {"steps", 2}})});
    // exists() only looks, while get() makes the race. Asking with get() here would create the
    // very thing that must not be there.
    EXPECT_FALSE(slotRaceManager.exists()) << "no race: nothing made for the push";
    (void)slotRaceManager.get();
    deliver({msg("user", "slot-race-flags-data", {{"flags", 1}, {"steps", 2}})});
    // Exactly one call: the first push was dropped and not kept until the race was made.
    ASSERT_EQ(slotRaceManager->calls.size(), 1u);
    // rfind with position 0 tests for a prefix, so the arguments recorded after "setFlags" are
    // left open.
    EXPECT_EQ(slotRaceManager->calls[0].rfind("setFlags", 0), 0u) << slotRaceManager->calls[0];
}
