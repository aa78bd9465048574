// The event asset check on the virtual clock, the listeners, the manager
// keys, the lifetime of handed-out records and the logout reset.
#include <cmath>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/init/vuzidiStartup/checkAndLoadEventAssets.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "tests/engine/net/LoopbackServer.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/eventManager.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/dealNoDealManager.h"
#include "src/view/derby/derbyManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/events-v2/bonusbazar/bonusBazarManager.h"
#include "src/manager/dbcManager.h"
#include "tests/support/DerbyProbe.h"
#include "tests/support/GoldRushProbe.h"
#include "tests/support/RecordedDbc.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/scrapbook-livestream/timingManager.h"
#include "src/view/events-v2/spincup/spincupManager.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "src/manager/riskyBarManager.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;
using Calls = std::vector<std::string>;

namespace {

// The runtime's own clock in milliseconds, which advance() moves, so durations measured with it
// can be compared exactly.
double now() { return engine::runtime().getTimer(); }

}  // namespace

TEST_F(EventsTest, TheAssetCheckTakesFiveMillisecondsAStepAndWaitsForTheRiskyBarsPack) {
    std::vector<std::string> ends;
    // Makes a callback that records its name and the time since note() was called, such as
    // "plain@15". The start time is copied when the callback is made, so note() has to be called
    // right where the check is started.
    const auto note = [&ends](const char* name) {
        const double from = now();
        return [&ends, name, from] { ends.push_back(std::string(name) + "@" + std::to_string(std::lround(now() - from))); };
    };
    // Switched off: at once.
    checkAndLoadEventAssets->startCalls(note("off"));
    // No time has been advanced yet, so the callback must have run inside startCalls itself.
    EXPECT_EQ(ends, Calls{"off@0"});

    checkAndLoadEventAssets->enabled(true);
    checkAndLoadEventAssets->startCalls(note("plain"));
    engine::runtime().advance(14);
    // At 14 ms only the entry from the switched-off start is there; the third step of 5 ms ends at
    // 15.
    EXPECT_EQ(ends.size(), 1u);
    engine::runtime().advance(1);
    EXPECT_EQ(ends.back(), "plain@15");

    // The risky bar listed, its pack failing to load from this server: the check goes on.
    eventManager->refreshFromServer(json::array({{{"slug", "risky-bar"}}}), true);
    // Removes what the rebuild may have recorded, so that the comparison below sees the calls of
    // the check alone.
    riskyBarManager->calls.clear();
    checkAndLoadEventAssets->startCalls(note("pack"));
    engine::runtime().advance(9);
    // The pack is asked for at the end of the second step, at 10 ms, so nothing may be recorded at
    // 9.
    EXPECT_TRUE(riskyBarManager->calls.empty());
    engine::runtime().advance(1);
    EXPECT_EQ(riskyBarManager->calls, Calls{"loadAssetsFromServer"});
    // The load goes through the server and takes no fixed time, so the test waits for the third
    // entry instead of advancing by a set amount.
    ASSERT_TRUE(engine::runtime().runUntil([&ends] { return ends.size() == 3; }, 20000));
    EXPECT_EQ(ends.back().rfind("pack@", 0), 0u);
    EXPECT_EQ(linesWith("the risky bar's pack failed to load"), 1u);
    // The duration of this run is not predictable, so the entry is cut down to its name for the
    // comparison of the whole list below.
    ends.back() = "pack";

    // Overlapping starts keep their own callbacks; one without a callback ends quietly.
    eventManager->refreshFromServer(json::array(), true);
    checkAndLoadEventAssets->startCalls(note("first"));
    engine::runtime().advance(3);
    checkAndLoadEventAssets->startCalls(note("second"));
    // Started at 3 ms like "second", but with no callback: it adds no entry and must not disturb
    // the other two.
    checkAndLoadEventAssets->startCalls();
    engine::runtime().advance(20);
    // "first" ends at 15 on the clock of this block and "second" at 18; both show 15 because each
    // measures from its own start.
    EXPECT_EQ(ends, (Calls{"off@0", "plain@15", "pack", "first@15", "second@15"}));
    // Six starts in this test, and each counts, including the one while switched off and the one
    // without a callback.
    EXPECT_EQ(checkAndLoadEventAssets->runs(), 6);
}

TEST_F(EventsTest, ListenersHearOfEachRebuildOnceAndASilentRebuildOnlyRecordsItsSlugs) {
    checkAndLoadEventAssets->enabled(true);
    int a = 0, b = 0;
    eventManager->addUpdateListener("a", [&a] { ++a; });
    eventManager->addUpdateListener("b", [&b] { ++b; });
    const auto x = json::array({{{"slug", "x"}}});
    const auto xy = json::array({{{"slug", "x"}}, {{"slug", "y"}}});

    eventManager->refreshFromServer(x);  // the first rebuild checks assets first
    // The slug "x" is new, so the listeners have to wait for the three steps of the asset check.
    EXPECT_EQ(a, 0);
    engine::runtime().advance(15);
    EXPECT_EQ(a, 1);
    eventManager->refreshFromServer(x);  // nothing new: at once
    EXPECT_EQ(a, 2);
    eventManager->refreshFromServer(xy, true);
    engine::runtime().advance(20);
    // The 20 ms leave room for a delayed notice, so the unchanged count shows that the silent
    // rebuild tells nobody, even later.
    EXPECT_EQ(a, 2);
    eventManager->refreshFromServer(xy);  // "y" was recorded by the silent rebuild
    // Without the record of the silent rebuild "y" would be new here, and the notice would come
    // only after another check.
    EXPECT_EQ(a, 3);
    eventManager->refreshFromServer(x);  // an event that ended loads nothing
    EXPECT_EQ(a, 4);
    // Of the five rebuilds only the first ran the check: the silent one skips it and the others
    // brought no unknown slug.
    EXPECT_EQ(checkAndLoadEventAssets->runs(), 1);
    EXPECT_EQ(b, 4);

    // Same tag replaces; no function removes; a removed listener is not called.
    int replaced = 0;
    eventManager->addUpdateListener("a", [&replaced] { ++replaced; });
    eventManager->addUpdateListener("b");
    // A rebuild from the kept events tells the listeners too. Only the replacement for "a" may be
    // called, as "b" was removed by the line before.
    eventManager->reInitEventData();
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(b, 4);
    eventManager->addUpdateListener("b", [&b] { ++b; });
    // This listener removes another one while the listeners are being called. "b" was registered
    // when the round began, yet must not be called any more, so the round has to cope with a list
    // that changes under it.
    eventManager->addUpdateListener("a", [] { eventManager->removeUpdateListener("b"); });
    eventManager->reInitEventData();
    EXPECT_EQ(b, 4);
}

namespace {

// One manager key with the calls its controller should show. An empty list of expected calls means
// that the key starts nothing the function can see.
struct KeyRow {
    const char* key;
    std::function<Calls()> calls;  // of the controller the key starts
    Calls expected;                // over two rebuilds, each call by its start
};

// Tests position 0 only, so a row can give the beginning of a recorded call, such as the first
// field of its JSON, and leave the rest open.
bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// At file level because the function in a row gets no arguments and has to reach the same list
// that the test links to the probe.
Calls derbyCalls;  // what the linked race probe was asked
Calls goldCalls;   // what the linked gold rush probe was asked

// Adds the parameter interface to the fixture instead of using TestWithParam, which would bring in
// a second test base class next to the one EventsTest already has.
class EventKeysTest : public EventsTest, public ::testing::WithParamInterface<KeyRow> {};

}  // namespace

// Sends the same event twice and reads the calls afterwards. A controller that starts on each
// rebuild shows two, one that loads its data only once shows one.
TEST_P(EventKeysTest, EachKeyStartsItsControllerOnEveryRebuild) {
    const auto& row = GetParam();
    registerRecordedDbc();  // the calendar keys make a recorded calendar
    // Cleared before the probe is linked, because the list is shared by the rows run in this
    // process.
    derbyCalls.clear();
    linkDerbyProbe(derbyCalls);
    goldCalls.clear();
    linkGoldRushProbe(goldCalls);
    // One event serves the whole table. Some rows read its fields back from the controller: the
    // theme "gold" or the socket as the host. Its type differs from "rivozadiravi2", which the row
    // for that key relies on.
    const json event = {{"slug", "live"},
                        {"event_type", "penthouse-party"},
                        {"outputData", {{"manager", row.key}, {"theme", "gold"}, {"socket", "wss://buddy"}}}};
    ASSERT_TRUE(heartbeatWith(json::array({event})));
    ASSERT_TRUE(heartbeatWith(json::array({event})));
    // Read once into a local, since some of these functions empty their list when read and others
    // run the runtime while they wait.
    const auto calls = row.calls();
    // A different size ends the test, so the loop can use one index for both lists; the message
    // shows what was recorded.
    ASSERT_EQ(calls.size(), row.expected.size()) << ::testing::PrintToString(calls);
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_TRUE(startsWith(calls[i], row.expected[i])) << calls[i];
    // Only the team competition's event stays out of the list.
    EXPECT_EQ(listed().size(), std::string(row.key) == "rivozadiravi2" ? 0u : 1u);
    // The event is kept for later rebuilds even where the list leaves it out.
    EXPECT_EQ(admitted().size(), 1u);
}

// Makes the reader for a controller that records its own calls. It looks whether the controller
// exists before it reads, so one that was never started gives an empty list. The holder is
// captured by reference and has to outlive the returned function.
template <class Holder>
std::function<Calls()> callsOf(Holder& holder) {
    return [&holder] { return holder.exists() ? holder->calls : Calls{}; };
}

// One start for each of the two heartbeats.
const Calls kInitTwice = {"init", "init"};

// The ball game loads its data at its first init only, until a reset.
Calls ballDataLoads() {
    // Counts the requests the test server has received. The result of the wait is not used: after
    // a timeout the count is too low, and the size check in the test reports it.
    const auto count = [] { return LoopbackServer::get().requests("thewall/data").size(); };
    (void)engine::runtime().runUntil([&count] { return count() >= 1; }, 5000);
    // Round brackets matter here: they make a list of that many entries with the text "init", one
    // for each request.
    return Calls(count(), "init");
}

Calls recordedDbcCalls() {
    // There may be no running calendar, in which case the row sees an empty list instead of
    // reading through a null pointer.
    const auto* calendar = runningRecordedDbc();
    return calendar ? calendar->calls : Calls{};
}

// The leaderboard's init loads its status while it holds none: one status
// request per rebuild (the unlisted service answers without a round).
Calls leaderboardLoads() {
    // Waits for two requests, one for each heartbeat, because this controller asks again as long
    // as it holds no status.
    const auto count = [] { return LoopbackServer::get().requests("/league2/leaderboard/user/get").size(); };
    (void)engine::runtime().runUntil([&count] { return count() >= 2; }, 5000);
    return Calls(count(), "init");
}

Calls tombolaLoads() {
    (void)engine::runtime().runUntil([] { return shopTombolaManager.exists() && shopTombolaManager->hasData(); }, 5000);
    const auto count = LoopbackServer::get().requests("briefcase/userInit").size();
    // Success is reported as a single "load", however many requests it took. Otherwise there is a
    // "no data" entry for each request, which does not match the row and shows in its message what
    // went wrong.
    return count >= 1 && shopTombolaManager->hasData() ? Calls{"load"} : Calls(count, "no data");
}

Calls bigWinnerLoads() {
    const auto count = [] { return LoopbackServer::get().requests("events/biggestWinner2Data").size(); };
    (void)engine::runtime().runUntil([&count] { return count() >= 2; }, 5000);
    Calls calls(count(), "load");
    // The refusal is put in front of the loads. With the theme "gold" and two heartbeats the
    // result is "refused", "load", "load": a refused theme does not keep the data from being asked
    // for.
    if (bigWinnerManager.exists() && bigWinnerManager->themeRefused()) calls.insert(calls.begin(), "refused");
    return calls;
}

Calls vaultRecordLoads() {
    // Waits for the first request and then reports as many loads as the server has counted by that
    // time.
    const auto count = [] { return LoopbackServer::get().requests("scrapbook2/data").size(); };
    (void)engine::runtime().runUntil([&count] { return count() >= 1; }, 5000);
    return Calls(count(), "load");
}

Calls elevatorRecordLoads() {
    const auto count = [] { return LoopbackServer::get().requests("penthouse-party/userData").size(); };
    (void)engine::runtime().runUntil([&count] { return count() >= 1; }, 5000);
    return Calls(count(), "load");
}

Calls bingoRecordLoads() {
    // Also used by the rows for "Bingo" and the empty key, which expect no request. Those wait
    // until the limit is reached, which is 1000 here instead of the 5000 of the other readers.
    const auto count = [] { return LoopbackServer::get().requests("bingo/userInit").size(); };
    (void)engine::runtime().runUntil([&count] { return count() >= 1; }, 1000);
    return Calls(count(), "load");
}

// The rows observe their controllers in three ways: by the calls a controller or probe records, by
// the requests the server receives, or by a value from the event that the controller now holds. A
// new key needs a row with one of these readers. The three "dond" and "dealnodeal" keys share one
// controller.
INSTANTIATE_TEST_SUITE_P(
    Keys, EventKeysTest,
    ::testing::Values(
        KeyRow{"pjpleaderboard", leaderboardLoads, kInitTwice},
        // Reset again at once: no event of its type "rivozadiravi2" is listed.
        KeyRow{"rivozadiravi2", callsOf(Rivozadiravi2), {"init {", "reset", "init {", "reset"}},
        KeyRow{"dbc", recordedDbcCalls, {R"(init {"manager":"dbc",)", R"(init {"manager":"dbc",)"}},
        KeyRow{"dbcxmas19", recordedDbcCalls, {R"(init {"manager":"dbcxmas19")", R"(init {"manager":"dbcxmas19")"}},
        KeyRow{"dbcspring20", recordedDbcCalls,
               {R"(init {"manager":"dbcspring20")", R"(init {"manager":"dbcspring20")"}},
        KeyRow{"derby", [] { return std::exchange(derbyCalls, {}); }, kInitTwice},
        KeyRow{"goldrush", [] { return std::exchange(goldCalls, {}); }, kInitTwice},
        KeyRow{"spincup", callsOf(spinCupManager), {R"(init {"event_type")", R"(init {"event_type")"}},
        KeyRow{"theBall", ballDataLoads, {"init"}},
        KeyRow{"bonusBazar", callsOf(bonusBazarManager), {R"(init {"event_type")", R"(init {"event_type")"}},
        // Only the first init loads the record.
        KeyRow{"bankVaultManager", vaultRecordLoads, {"load"}},
        // Only the first init loads the record.
        KeyRow{"bingo", bingoRecordLoads, {"load"}},
        // Only the first init asks for the record.
        KeyRow{"elevator", elevatorRecordLoads, {"load"}},
        KeyRow{"ziverid",
               [] { return ziveridManager.exists() ? Calls{"host " + ziveridManager->host()} : Calls{}; },
               {"host wss://buddy"}},
        KeyRow{"dealnodealmanager", callsOf(dealnodealmanager), kInitTwice},
        // The first init loads the tickets; one with tickets held asks nothing.
        KeyRow{"shopTombolaManager", tombolaLoads, {"load"}},
        KeyRow{"dondhalloweenmanager", callsOf(dealnodealmanager), kInitTwice},
        KeyRow{"goldenhourmanager",
               [] { return goldenHourManager.exists() ? Calls{"theme " + goldenHourManager->getTheme()} : Calls{}; },
               {"theme gold"}},
        KeyRow{"dondwintermanager", callsOf(dealnodealmanager), kInitTwice},
        KeyRow{"boardgame", callsOf(boardgameManager), kInitTwice},
        KeyRow{"livestreamTimer", callsOf(timingManager),
               {R"(init {"manager":"livestreamTimer")", R"(init {"manager":"livestreamTimer")"}},
        // "gold" is no theme of the ladder; the ladder is asked for on each rebuild.
        KeyRow{"big-winner", bigWinnerLoads, {"refused", "load", "load"}},
        // "set" is the heartbeat's own hand-off to the controller.
        KeyRow{"spinrewards",
               [] { return spinRewardEventManager.exists() ? Calls{"theme " + spinRewardEventManager->getTheme()} : Calls{}; },
               {"theme gold"}},
        KeyRow{"Bingo", bingoRecordLoads, {}},  // the case counts
        KeyRow{"", bingoRecordLoads, {}}),
    [](const auto& p) {
        // GoogleTest needs a name for each row that is unique, not empty and made of letters,
        // digits and underscores. The empty key becomes "NoKey" for that reason.
        std::string name = *p.param.key ? p.param.key : "NoKey";
        // Without this the row would differ from the one for "bingo" by case alone.
        if (name == "Bingo") name = "OtherCase";
        // Turns "big-winner" into "bigwinner", as a hyphen is not allowed in a test name.
        std::erase(name, '-');
        return name;
    });

TEST_F(EventsTest, AKeptRecordOutlivesTheRebuildThatReplacesItsList) {
    eventManager->refreshFromServer(json::array(
        {{{"slug", "old"}, {"mobileTeasers", {{"lobbyteaser", {{"slug", "old-lobby"}}}, {"helpteaser", {{"slug", "old-help"}}}}}}}));
    // The three results are held across the next rebuild, as a view would do with a teaser it
    // shows.
    const auto teaser = eventManager->getLobbyTeaserBySlug("old-lobby");
    const auto help = eventManager->getInfoTeaserBySlug("old-help");
    const auto event = eventManager->getEventBySlug("old");
    // The records are dereferenced further down, so the test has to stop if one of them was not
    // found.
    ASSERT_TRUE(teaser && help.record && event);
    eventManager->refreshFromServer(json::array({{{"slug", "new"}}}));
    // The lookup no longer finds the teaser, while the record held above stays readable: holding
    // it keeps it alive.
    EXPECT_FALSE(eventManager->getLobbyTeaserBySlug("old-lobby"));
    EXPECT_EQ(teaser->value("slug", ""), "old-lobby");
    // The event slug was not in the data sent. The rebuild wrote it into the teaser, so a teaser
    // on its own still tells which event it belongs to.
    EXPECT_EQ(teaser->value("eventSlug", ""), "old");
    EXPECT_EQ(help.eventSlug, "old");
    // The same entry is visible through the event's own record, so the event slug also stands
    // inside the teasers nested in it.
    EXPECT_EQ((*event)["mobileTeasers"]["helpteaser"]["eventSlug"], "old");
}

TEST_F(EventsTest, AnEmptyRegistryAnswersNothingAndTheResetForgetsEverything) {
    // Run twice, on the untouched registry and again after the reset, so both states have to
    // answer alike: empty records, null values, empty lists and the fixed defaults.
    const auto expectEmpty = [] {
        auto& events = *eventManager;
        EXPECT_FALSE(events.getEventBySlug("a"));
        EXPECT_FALSE(events.getEventBySlug("", true));
        EXPECT_FALSE(events.getEventByEventType("a"));
        EXPECT_FALSE(events.isEventActive("a"));
        // A missing value is a JSON null, not an exception, so callers have to test for null
        // before they convert it.
        EXPECT_TRUE(events.getEventParam("rewardCode").is_null());
        EXPECT_TRUE(events.getOutputDataBySlugAndKey("a", "k").is_null());
        EXPECT_TRUE(events.getSettingDataBySlugAndKey("a", "k").is_null());
        // The defaults without an event: version 1 for both, and below them the fixed icon name.
        EXPECT_EQ(events.getEventAssetLoadVersion(), 1.0);
        EXPECT_EQ(events.getEventImplementVersion(), 1);
        EXPECT_TRUE(events.getMinBetAsset().is_null());
        EXPECT_EQ(events.getSpinPointIcon(), "spinpointcollect");
        EXPECT_EQ(events.getWebviewFreeZone(), (std::pair<double, double>{0, 0}));
        EXPECT_TRUE(events.getLobbyTeaserList().empty());
        EXPECT_TRUE(events.getGameListTeaserList().empty());
        EXPECT_TRUE(events.getGameListTeaserListInPosition(1).empty());
        EXPECT_TRUE(events.getMainBarTeaserList().empty());
        EXPECT_TRUE(events.getGameViewTeaserList().empty());
        EXPECT_FALSE(events.getLobbyTeaserBySlug("a"));
        EXPECT_FALSE(events.getGameListTeaserBySlug("a"));
        EXPECT_FALSE(events.getGameViewTeaserBySlug("a"));
        // These lookups return a record together with the slug of its event. A miss is a null
        // record with an empty slug, so the record has to be tested before it is used.
        for (const auto& hit : {events.getMainBarTeaserBySlug("a"), events.getInfoTeaserBySlug("a"),
                                events.getLeaderBoardTeaserBySlug("a"), events.getAutoStartInfoTeaser()}) {
            EXPECT_FALSE(hit.record);
            EXPECT_EQ(hit.eventSlug, "");
        }
        EXPECT_FALSE(events.getMinBetTeaser().record);
        EXPECT_EQ(events.getChecksum(), 0u);
    };
    expectEmpty();

    // Uses the names expectEmpty asks for, such as the slug "a" and the keys "k" and "rewardCode",
    // so that anything the reset leaves behind would show up as an answer.
    const json all = {{"slug", "a"},
                      {"event_type", "a"},
                      {"outputData", {{"rewardCode", "c"}, {"k", 1}, {"minbet_asset", "m"}}},
                      {"mobileTeasers",
                       {{"lobbyteaser", {{"slug", "a"}}},
                        {"gamelistteaser", {{"slug", "a"}}},
                        {"helpteaser", {{"slug", "a"}, {"autostart", true}}},
                        {"minbetteaser", {{"slug", "a"}}}}}};
    checkAndLoadEventAssets->enabled(true);
    int told = 0;
    eventManager->addUpdateListener("count", [&told] { ++told; });
    // The controllers the logout stops, running.
    (void)Rivozadiravi2.get(), (void)theBallManager.get(), (void)spinCupManager.get();
    (void)bonusBazarManager.get(), (void)ziveridManager.get(), (void)dealnodealmanager.get();
    (void)slotRaceManager.get();
    // Declared in the test so that the probes write into lists of their own, apart from those used
    // by the table of keys.
    Calls raceCalls, goldRaceCalls;
    linkDerbyProbe(raceCalls);
    linkGoldRushProbe(goldRaceCalls);
    eventManager->refreshFromServer(json::array({all}));
    engine::runtime().advance(15);
    // Makes sure that the event is listed and the listener works; otherwise the checks after the
    // reset would pass without having tested anything.
    ASSERT_EQ(told, 1);
    ASSERT_TRUE(eventManager->isEventActive("a"));

    Rivozadiravi2->calls.clear();  // each rebuild without its event resets it
    // Serves as a mark: this listener has to be gone once the reset has reached the ball game.
    theBallManager->addUpdateListener("count", [] {});
    eventManager->reset();
    // Compared before the rebuild below, because a rebuild without its event would add another
    // "reset" to the competition's calls.
    for (const auto* calls : {&Rivozadiravi2->calls, &bonusBazarManager->calls, &dealnodealmanager->calls}) {
        EXPECT_EQ(*calls, Calls{"reset"});
    }
    EXPECT_FALSE(theBallManager->hasUpdateListener("count")) << "the ball game reset at logout";
    EXPECT_EQ(ziveridManager->status, ZiveridManager::STATUS_DEAD) << "the buddy reset at logout";
    expectEmpty();
    EXPECT_TRUE(eventManager->getEventsRaw().empty());
    // The reset also cleared the raw events, so this rebuild must not bring the old ones back.
    eventManager->reInitEventData();  // nothing left to rebuild from
    EXPECT_TRUE(listed().empty());
    // At logout this controller is asked to stop its round, not to reset. The comparison comes
    // after the extra rebuild, which must not have added a call.
    EXPECT_EQ(spinCupManager->calls, Calls{"stopRound"});
    EXPECT_EQ(slotRaceManager->calls, Calls{"reset"});
    EXPECT_EQ(raceCalls, Calls{"disconnect"});
    EXPECT_EQ(goldRaceCalls, Calls{"disconnect"});
    // No listener is left, and the next rebuild checks assets again.
    const int runs = checkAndLoadEventAssets->runs();
    eventManager->refreshFromServer(json::array({all}));
    engine::runtime().advance(15);
    EXPECT_EQ(told, 1);
    // "a" was known before the logout. That it is checked again shows that the reset also forgot
    // the recorded slugs.
    EXPECT_EQ(checkAndLoadEventAssets->runs(), runs + 1);
}
