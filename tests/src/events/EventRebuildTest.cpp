// The live-event list rebuilt from heartbeat replies of the test server: the
// version window, the "{type}" word, the client events in their order, the
// real-money lobby and the app-switch block.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

#include "src/init/vuzidiStartup/checkAndLoadEventAssets.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/mobileToWebManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/manager/theBallManager.h"
#include "tests/support/TutorialStandIn.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/manager/dbcManager.h"
#include "tests/support/RecordedDbc.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;
using Slugs = std::vector<std::string>;

namespace {

// One event of the version test: its slug, the outputData that holds its bounds, and whether an
// app at 4.7.00 should list it.
struct VersionRow {
    const char* slug;
    json outputData;
    bool listed;
};

// The app runs as "4.7.00".
const VersionRow kVersionRows[] = {
    {"min-equal", {{"minVersion", "4.7.00"}}, true},
    {"max-equal", {{"maxVersion", "4.7.0"}}, true},
    {"max-below", {{"maxVersion", "4.6.99"}}, false},
    {"min-above", {{"minVersion", "4.7.1"}}, false},
    {"max-ten", {{"maxVersion", "4.10.0"}}, true},  // by value: 4.10.0 lies above 4.9.0
    {"min-nine", {{"minVersion", "4.9.0"}, {"manager", "theBall"}}, false},
    {"window", {{"minVersion", "4.6.0"}, {"maxVersion", "4.8.0"}}, true},
    {"malformed-min", {{"minVersion", "4.7"}}, true},
    {"malformed-max", {{"maxVersion", "latest"}, {"minVersion", "9.0.0"}}, false},  // the other side still limits
    {"number-bound", {{"maxVersion", 4}}, true},
    {"no-bounds", json::object(), true},
};

}  // namespace

TEST_F(EventsTest, TheVersionWindowIncludesBothEndsComparesByValueAndIgnoresAMalformedBound) {
    json events = json::array();
    Slugs expected;
    // The bounds are compared number by number. "max-equal" passes because 4.7.0 and 4.7.00 have
    // the same value, and "max-ten" passes because 10 is above 7; compared as text, "4.10.0" would
    // sort before "4.7.00" and the event would be dropped.
    for (const auto& row : kVersionRows) {
        events.push_back({{"slug", row.slug}, {"outputData", row.outputData}});
        // No row sets an order, so the events rank equal and keep the order of the table; that is
        // why the expected list can be collected in the same loop.
        if (row.listed) expected.emplace_back(row.slug);
    }
    ASSERT_TRUE(heartbeatWith(events));
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(admitted(), expected);  // a dropped event is not kept for later rebuilds either
    // "min-nine" names the ball game as its manager and is outside the window. The holder is asked
    // whether a controller exists, because a dropped event must not have started one.
    EXPECT_FALSE(theBallManager.exists());  // nor is its controller started
    // This rebuild works from the kept events without a new server reply, so the window has to
    // give the same result a second time.
    eventManager->reInitEventData();
    EXPECT_EQ(listed(), expected);
    // "4.7" has two parts only, so the bound is ignored and the event stays listed. The line must
    // appear once, or each rebuild would add another to the log.
    EXPECT_EQ(linesWith(R"(minVersion "4.7" is not three dotted numbers)"), 1u);  // once over both rebuilds
    EXPECT_EQ(linesWith(R"(maxVersion "latest" is not three dotted numbers)"), 1u);
}

namespace {

// Every place a "{type}" can stand, as one text.
std::string typedFields(const json& event) {
    // The event is const, and the [] of a const JSON object requires the key to exist. The test
    // below therefore gives each event the full set of teasers, with a slug for each and a param
    // for lobby, games list and reward layer.
    const auto& t = event["mobileTeasers"];
    // The order of the parts has to match the template in withWord, as the two texts are compared
    // whole. The main teaser comes last, behind the bar, because its "{type}" is expected to stay.
    return t["gameviewteaser"]["slug"].get<std::string>() + " " + t["helpteaser"]["slug"].get<std::string>() + " " +
           t["lobbyteaser"]["slug"].get<std::string>() + " " + t["lobbyteaser"]["param"].get<std::string>() + " " +
           t["gamelistteaser"]["slug"].get<std::string>() + " " + t["gamelistteaser"]["param"].get<std::string>() +
           " " + t["rewardlayer"]["slug"].get<std::string>() + " " + t["rewardlayer"]["param"].get<std::string>() +
           " " + event["outputData"]["rewardlayer_slug"].get<std::string>() + " | " +
           t["mainteaser"]["slug"].get<std::string>();
}

// Builds the text typedFields should give for one word: "prizes" yields "gv-prizes help-prizes
// lobby-prizes" and so on, while "main-{type}" is kept.
std::string withWord(const std::string& word) {
    std::string out = "gv-W help-W lobby-W p-W list-W p-W reward-W p-W layer-W | main-{type}";
    // Each search starts again from the front, so the word must not contain a capital W itself, or
    // the loop would never end.
    for (auto at = out.find('W'); at != std::string::npos; at = out.find('W')) out.replace(at, 1, word);
    return out;
}

// One event of the word test, with the word its "{type}" places should hold after the rebuild. A
// null in settings or hasPrizes means that the event is sent without that field.
struct TypeRow {
    const char* slug;
    json settings;  // null: none
    // Kept as JSON rather than bool, so that a row can hold the text "true", which must not count
    // as the boolean.
    json hasPrizes;
    const char* manager;
    // The row expects "{type}" itself where nothing is to be replaced.
    const char* word;
};

// "prizes" needs both the type "hybrid" and a boolean true in hasPrizes; other settings, even
// empty ones, give "chips". Without settings, or for the event of the team competition, the text
// is left alone. The order of the rows matters: the results are matched to them by index, and the
// first row has to win the shared main teaser slug below.
const TypeRow kTypeRows[] = {
    {"hybrid-prizes", {{"type", "hybrid"}}, true, "", "prizes"},
    {"hybrid-chips", {{"type", "hybrid"}}, false, "", "chips"},
    {"hybrid-text-true", {{"type", "hybrid"}}, "true", "", "chips"},
    {"prizes-not-hybrid", {{"type", "solo"}}, true, "", "chips"},
    {"plain-settings", json::object(), nullptr, "", "chips"},
    {"no-settings", nullptr, true, "", "{type}"},
    {"competition", {{"type", "hybrid"}}, true, "rivozadiravi2", "{type}"},
};

}  // namespace

TEST_F(EventsTest, TheTypeWordFollowsTheHybridSettingsAndChangesTheRecordOnce) {
    json events = json::array();
    for (const auto& row : kTypeRows) {
        json teasers;
        // These three kinds carry the word in the slug alone; the three set after the loop carry
        // it in the param as well.
        for (const char* kind : {"gameviewteaser", "helpteaser", "mainteaser"}) {
            teasers[kind] = {{"slug", std::string(kind == std::string("gameviewteaser") ? "gv"
                                                   : kind == std::string("helpteaser")   ? "help"
                                                                                         : "main") +
                                          "-{type}"}};
        }
        teasers["lobbyteaser"] = {{"slug", "lobby-{type}"}, {"param", "p-{type}"}};
        teasers["gamelistteaser"] = {{"slug", "list-{type}"}, {"param", "p-{type}"}};
        teasers["rewardlayer"] = {{"slug", "reward-{type}"}, {"param", "p-{type}"}};
        json event = {{"slug", row.slug},
                      {"outputData", {{"rewardlayer_slug", "layer-{type}"}, {"manager", row.manager}}},
                      {"mobileTeasers", teasers}};
        // The field is added only for a row that has it, because an event without settings is a
        // case of its own: it keeps "{type}", where empty settings give "chips".
        if (!row.settings.is_null()) event["settings"] = row.settings;
        if (!row.hasPrizes.is_null()) event["hasPrizes"] = row.hasPrizes;
        events.push_back(event);
    }
    ASSERT_TRUE(heartbeatWith(events));
    // The first pass checks the heartbeat's rebuild, the second the one from the kept records,
    // which already hold the replaced words.
    for (int pass = 0; pass < 2; ++pass) {
        // The raw list is read, not the listed events, because the competition's event can be
        // missing from the latter. The reference is taken anew on each pass, as a rebuild may
        // replace the list.
        const auto& raw = eventManager->getEventsRaw();
        // Stops the test on a different size, since the loop uses the same index for the rows.
        ASSERT_EQ(raw.size(), std::size(kTypeRows));
        for (std::size_t i = 0; i < raw.size(); ++i) {
            SCOPED_TRACE(kTypeRows[i].slug);
            EXPECT_EQ(typedFields(*raw[i]), withWord(kTypeRows[i].word));
        }
        eventManager->reInitEventData();  // nothing is left to replace
    }
    // Each row sends the main teaser slug "main-{type}", so the lookup has several candidates and
    // answers the first event in the list.
    EXPECT_EQ(eventManager->getMainBarTeaserBySlug("main-{type}").eventSlug, "hybrid-prizes");
}

TEST_F(EventsTest, ClientEventsJoinTheServerEventsInTheirFixedOrder) {
    setConfig({{"featureEnabled", {{"mobile2web", true}, {"jackpotJourney", true}, {"revarevs-treasure", true}}},
               {"jackpotjourney", {{"minLevel", 1}}}});
    dataManager->setUserField("mobile2web", 1);
    mobileToWebManager->addMobile2WebFakeEvent();
    recordedDbc().active = true;
    // The two calendar events end up far apart in the expected list, one near its front and one
    // near its end, so their places are not a single block.
    recordedDbc().calendarEvents = json::array({clientEvent("_dbc-calendar-normal"), clientEvent("_dbc-donate", 100)});
    // A raffle later today gives the vault its pseudo event.
    const std::int64_t now = dataManager->getServerTime();
    // The reply has to be in place before the vault asks for its data on the next line. The inner
    // braces make a list with one raffle.
    reply("scrapbook2/data", {{"status", 200}, {"data", {{"raffles", {{{"id", 1}, {"start", now + 1}, {"end", now + 1000}}}}}}});
    bankVaultManager->getInitialData();
    // The pseudo event depends on this answer, so the rebuilds below must not start before it has
    // arrived.
    ASSERT_TRUE(waitForAnswersOf("scrapbook2/data", 1));
    // Tickets held, and the plain event below is the tombola's: the tombola
    // reads its event from the list the last rebuild left.
    shopTombolaManager->applyUserInit({{"lots", json::array()}});
    const json tombola = {{"slug", "plain"}, {"event_type", "BRIEFCASE"}};
    // The first of two heartbeats: it only leaves the tombola's event in the list, for the tombola
    // to find during the second.
    ASSERT_TRUE(heartbeatWith(json::array({tombola})));
    // Applied after the first heartbeat, which carries no competition event: a rebuild without
    // that event resets a running controller.
    Rivozadiravi2->applyInitialData({{"scenario", "DERBY"}, {"visible", true}}, json::object());
    // The elevator after its event, a reward still to collect.
    elevatorManager->init(json::object(), "penthouse-party-after");
    elevatorManager->updateData({{"status", "collectable"}, {"rewardChips", 0}});
    revarevsTreasureManager->updateData({{"tasks", json::array()}});
    // Level 1 just meets the minLevel of 1 configured above for the jackpot journey.
    dataManager->setUserField("level", 1);
    const json competition = {{"slug", "team-race"}, {"event_type", "rivozadiravi2"}, {"order", 999},
                              {"outputData", {{"manager", "rivozadiravi2"}}}};
    const json lift = {{"slug", "lift"}, {"event_type", "penthouse-party-after"}, {"order", 999},
                       {"outputData", {{"manager", "elevator"}}}};
    ASSERT_TRUE(heartbeatWith(json::array({competition, lift, tombola})));
    // "team-race" and "lift" both have order 999 and "team-race" was sent first, yet it stands
    // among the client events, behind "lift". "plain" was sent without an order, counts as 1 and
    // comes last.
    EXPECT_EQ(listed(), (Slugs{"mobile2web", "lift", "_dbc-calendar-normal", "bankvault-raffle-today", "team-race",
                               "shoptombola-event-auto-teaser", "penthouse-party-after-teaser", "_revarevs-treasure",
                               "jackpot-journey", "_dbc-donate", "plain"}));
    // Only what the server sent is kept, in the order it was sent. The client events are joined to
    // the list at each rebuild and must not appear here, or they would be taken for server events
    // the next time.
    EXPECT_EQ(admitted(), (Slugs{"team-race", "lift", "plain"}));
    EXPECT_EQ(eventManager->getGameViewTeaserBySlug("jackpot-journey")->value("source", ""), "jackpotJourney");
    EXPECT_EQ(Rivozadiravi2->calls.size(), 1u);  // its start; no reset while its event is there

    // A hidden competition is not listed; without its event it is reset.
    Rivozadiravi2->applyInitialData({{"scenario", "DERBY"}, {"visible", false}}, json::object());
    ASSERT_TRUE(heartbeatWith(json::array({competition})));
    // The list is stored first so that both iterators given to the count belong to the same
    // container.
    const auto shown = listed();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "team-race"), 0);
    // An empty reply is a valid one: it removes the competition's event, and the rebuild then
    // resets the controller.
    ASSERT_TRUE(heartbeatWith(json::array()));
    EXPECT_EQ(Rivozadiravi2->calls.back(), "reset");
}

TEST_F(EventsTest, InTheRealMoneyLobbyTheSwitchIsTheOnlyEventAndEveryRebuildChecksAssets) {
    dataManager->setDefaultBundleId("net.blumvale.vuzidi");
    realVuzidiManager->changeRealVuzidiVisible(true);
    checkAndLoadEventAssets->enabled(true);
    const json events = json::array({{{"slug", "a"}}, {{"slug", "b"}}});
    // The same events are sent twice. Outside this lobby the second heartbeat would hold nothing
    // new and skip the check; here the count rises with each one.
    for (int i = 1; i <= 2; ++i) {
        ASSERT_TRUE(heartbeatWith(events));
        EXPECT_EQ(listed(), Slugs{"real-money-casino"});
        EXPECT_EQ(eventManager->getGameListTeaserBySlug("real-money-exit")->value("action", ""), "real-money-exit");
        EXPECT_EQ(checkAndLoadEventAssets->runs(), i);
    }
    realVuzidiManager->changeRealVuzidiVisible(false);
    ASSERT_TRUE(heartbeatWith(events));
    // With the lobby closed the switch stays at the front, now with the teaser to enter, and the
    // server events follow it.
    EXPECT_EQ(listed(), (Slugs{"real-money-casino", "a", "b"}));
    EXPECT_TRUE(eventManager->getGameListTeaserBySlug("real-money-enter"));
    EXPECT_EQ(checkAndLoadEventAssets->runs(), 3);  // the server events count as new once more
    ASSERT_TRUE(heartbeatWith(events));
    // The same heartbeat again brings no new slug, so the check does not run and the count stays
    // at 3.
    EXPECT_EQ(checkAndLoadEventAssets->runs(), 3);
    tutorialStandIn().active = true;  // the tutorial hides the switch
    // A rebuild without a server reply is enough for the switch to disappear; the kept events "a"
    // and "b" remain.
    eventManager->reInitEventData();
    EXPECT_EQ(listed(), (Slugs{"a", "b"}));
}

TEST_F(EventsTest, TheAppSwitchBlockListsNothingTellsNobodyAndKeepsTheLastSlugs) {
    int told = 0;
    eventManager->addUpdateListener("count", [&told] { ++told; });
    checkAndLoadEventAssets->enabled(true);
    // "a" is new, so the asset check runs before the listeners are told. Its lobby teaser gives
    // the list checked under the block something to lose.
    ASSERT_TRUE(heartbeatWith(json::array({{{"slug", "a"}, {"mobileTeasers", {{"lobbyteaser", {{"slug", "a"}}}}}}})));
    // The check takes 15 ms, so 20 are enough for the listener to be called.
    engine::runtime().advance(20);
    EXPECT_EQ(told, 1);
    setConfig({{"app_switch", {{"active", true}}}});
    ASSERT_TRUE(heartbeatWith(json::array({{{"slug", "a"}}, {{"slug", "b"}}})));
    // Gives a delayed notice the time to arrive; without it the unchanged count below would prove
    // little.
    engine::runtime().advance(20);
    EXPECT_TRUE(listed().empty());
    // The events of the blocked heartbeat are not kept either, so a later rebuild could not bring
    // them back.
    EXPECT_TRUE(admitted().empty());
    EXPECT_FALSE(eventManager->isEventActive("a"));
    EXPECT_TRUE(eventManager->getLobbyTeaserList().empty());
    EXPECT_EQ(told, 1);
    // An empty configuration has no app_switch entry, which ends the block.
    setConfig(json::object());
    ASSERT_TRUE(heartbeatWith(json::array({{{"slug", "a"}}})));
    EXPECT_EQ(told, 2);  // at once: "a" was known before the block
    // Neither the blocked heartbeat nor the one after it ran the check.
    EXPECT_EQ(checkAndLoadEventAssets->runs(), 1);
}
