// The lookups of the live-event list over one list that holds their cases.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/riskyBarManager.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;
using Slugs = std::vector<std::string>;

namespace {

// Writes each teaser as "slug@eventSlug", so that one comparison checks which teasers came back,
// in what order and from which event. A missing field reads as an empty text.
json teaserSlugs(const std::vector<TeaserRecordPtr>& teasers) {
    json out = json::array();
    for (const auto& t : teasers) out.push_back(t->value("slug", "") + "@" + t->value("eventSlug", ""));
    return out;
}

// Listed by `order`: ftue, big-winner, race, risky, plain, help-text, side.
const json kEvents = json::parse(R"([
  {"slug": "plain", "order": 5,
   "outputData": {"flag": false, "spinpoint_icon": "collect_id_icon_id_", "webview_left": 10, "assetload_version": "2"},
   "mobileTeasers": {"gamelistteaser": {"slug": "shared"}, "mainteaser": {"slug": "plain-main"}}},
  {"slug": "big-winner", "order": 50, "event_type": "BIG-WIN",
   "outputData": {"flag": "on", "theme": "gold", "webview_left": 20, "webview_right": 30},
   "settings": {"collectionId": 4},
   "mobileTeasers": {"gamelistteaser": {"slug": "shared", "fixedpositions": [3, 3, 7]},
                     "gameviewteaser": {"slug": "big-side"}, "mainteaser": {"slug": "big-main"},
                     "minbetteaser": {"slug": "big-minbet"}}},
  {"slug": "ftue", "order": 1, "mobileTeasers": {"gameviewteaser": {"slug": "ftue-side"}}},
  {"slug": "race", "order": 40, "event_type": "competition", "sub_type": "Derby",
   "mobileTeasers": {"helpteaser": {"slug": "race-help", "autostart": true},
                     "lobbyteaser": {"slug": "race-lobby"}}},
  {"slug": "help-text", "order": 5, "mobileTeasers": {"helpteaser": {"slug": "text-help", "autostart": "true"}}},
  {"slug": "risky", "order": 30, "event_type": "risky-bar", "outputData": {"webview_right": 44}}
])");

}  // namespace

TEST_F(EventsTest, LookupsAnswerTheFirstMatchInListOrder) {
    // The second argument makes the rebuild silent: no listener is told and no asset check runs
    // before the lookups below.
    eventManager->refreshFromServer(kEvents, true);
    auto& events = *eventManager;
    // The order field ranks from high to low: 50, 40, 30, then the two events at 5, which keep the
    // order they arrived in. "ftue" leads although the data gives it order 1.
    EXPECT_EQ(listed(), (Slugs{"ftue", "big-winner", "race", "risky", "plain", "help-text"}));

    // Events by slug, by type and sub-type.
    EXPECT_FALSE(events.getEventBySlug("big"));
    // With the second argument a part of the slug is enough; without it "big" finds nothing.
    EXPECT_EQ(events.getEventBySlug("big", true)->value("slug", ""), "big-winner");
    EXPECT_EQ(events.getEventByEventType("big-win")->value("slug", ""), "big-winner");
    EXPECT_EQ(events.getEventByEventType("RACE")->value("slug", ""), "race");  // by slug too
    EXPECT_EQ(events.getEventByEventType("competition", "derby")->value("slug", ""), "race");
    EXPECT_FALSE(events.getEventByEventType("big-win", "derby"));  // no sub-type never matches one
    // "plain" has no event_type, yet an empty type must not match a missing one.
    EXPECT_FALSE(events.getEventByEventType(""));
    EXPECT_TRUE(events.isEventActive("race"));

    // Parameters: false counts as absent only for the lookup by key alone.
    EXPECT_EQ(events.getEventParam("flag"), "on");
    // Asked by slug, the stored false comes back as false and stays distinct from the null an
    // unknown event answers.
    EXPECT_EQ(events.getOutputDataBySlugAndKey("plain", "flag"), false);
    EXPECT_EQ(events.getSettingDataBySlugAndKey("big-winner", "collectionId"), 4);
    // Only "plain", fifth in the list, carries this field, and as the text "2"; the answer is a
    // number.
    EXPECT_EQ(events.getEventAssetLoadVersion(), 2.0);
    EXPECT_EQ(events.getEventImplementVersion(), 1);

    // The spin-point icon and its group id.
    EXPECT_EQ(events.getSpinPointIcon(), "collect_id_icon_id_");
    EXPECT_EQ(events.getSpinPointIcon(""), "collect_id_icon_id_");
    // Each "_id_" is replaced by the id, so "collect_id_icon_id_" with 3 becomes "collect3icon3".
    // Without an id, or with an empty one, the text is left as it stands.
    EXPECT_EQ(events.getSpinPointIcon(3), "collect3icon3");
    EXPECT_EQ(events.getSpinPointIcon("12"), "collect12icon12");

    // The risky bar alone sets the free zone, and only while its pack is ready.
    EXPECT_EQ(events.getWebviewFreeZone(), (std::pair<double, double>{0, 0}));
    servePack("riskybarbilly");
    bool loaded = false;
    riskyBarManager->loadAssetsFromServer([&loaded] { loaded = true; });
    // The pack loads asynchronously, so the runtime has to run until the callback sets the flag;
    // on a timeout the test stops here.
    ASSERT_TRUE(engine::runtime().runUntil([&loaded] { return loaded; }, 20000));
    EXPECT_TRUE(riskyBarManager->isFeatureReady());
    // The pair is left, then right. The risky event gives only webview_right 44, so the left stays
    // 0, and the 10, 20 and 30 of the other events have no effect.
    EXPECT_EQ(events.getWebviewFreeZone(), (std::pair<double, double>{0, 44}));

    // Teasers, each with its event's slug; a shared slug answers the first.
    EXPECT_EQ(teaserSlugs(events.getGameListTeaserList()), json::array({"shared@plain"}));
    // The positions are [3, 3, 7]: one named twice yields its teaser twice.
    EXPECT_EQ(teaserSlugs(events.getGameListTeaserListInPosition(3)), json::array({"shared@big-winner", "shared@big-winner"}));
    EXPECT_TRUE(events.getGameListTeaserListInPosition(4).empty());
    // The lookup by slug covers teasers with fixed positions too, and "big-winner" stands before
    // "plain".
    EXPECT_EQ(events.getGameListTeaserBySlug("shared")->value("eventSlug", ""), "big-winner");
    EXPECT_EQ(teaserSlugs(events.getLobbyTeaserList()), json::array({"race-lobby@race"}));
    EXPECT_EQ(teaserSlugs(events.getMainBarTeaserList()), json::array({"big-main@big-winner", "plain-main@plain"}));
    EXPECT_EQ(events.getMainBarTeaserBySlug("plain-main").eventSlug, "plain");
    EXPECT_EQ(events.getAutoStartInfoTeaser().eventSlug, "race");  // the text "true" does not count
    EXPECT_EQ(events.getInfoTeaserBySlug("text-help").eventSlug, "help-text");
    const auto minBet = events.getMinBetTeaser();
    EXPECT_EQ(minBet.record->value("slug", ""), "big-minbet");
    // The theme is taken from the outputData of the event, not from the teaser.
    EXPECT_EQ(minBet.theme, "gold");

    // The treasure path's side teaser waits for its event.
    EXPECT_EQ(teaserSlugs(events.getGameViewTeaserList()), json::array({"ftue-side@ftue", "big-side@big-winner"}));
    // The state is read at each call, so the list changes without a rebuild.
    ftueManager->eventState = "locked";
    EXPECT_EQ(teaserSlugs(events.getGameViewTeaserList()), json::array({"big-side@big-winner"}));
    ftueManager->eventState = "resettable";
    EXPECT_EQ(events.getGameViewTeaserList().size(), 2u);

    // With the flag, main-bar teasers of events beside the slot are left out.
    setConfig({{"featureEnabled", {{"gameview-event-remove-mainteaser", true}}}});
    // "big-winner" also has a gameviewteaser and so loses its main teaser; "plain" has none and
    // keeps it.
    EXPECT_EQ(teaserSlugs(events.getMainBarTeaserList()), json::array({"plain-main@plain"}));
}

TEST_F(EventsTest, TheChecksumChangesWithTheGamesListTeasersEvenAtEqualByteSums) {
    const auto checksumOf = [](const json& slugs) {
        json events = json::array();
        for (const auto& slug : slugs) {
            events.push_back({{"slug", slug}, {"mobileTeasers", {{"gamelistteaser", {{"slug", slug}}}}}});
        }
        // This event is the same in each list, so it cannot cause a difference between two
        // checksums.
        events.push_back({{"slug", "fixed"},
                          {"mobileTeasers", {{"gamelistteaser", {{"slug", "fixed"}, {"fixedpositions", {2}}}}}}});
        eventManager->refreshFromServer(events, true);
        return eventManager->getChecksum();
    };
    const auto ab = checksumOf({"ab"});
    EXPECT_NE(ab, 0u);
    EXPECT_EQ(checksumOf({"ab"}), ab);
    EXPECT_NE(checksumOf({"ba"}), ab);  // the same byte sum
    // Joined together, both lists give the text "ab", so the border between two teasers has to
    // count.
    EXPECT_NE(checksumOf({"a", "b"}), checksumOf({"ab"}));
    eventManager->refreshFromServer(json::array({{{"slug", "x"}, {"mobileTeasers", {{"lobbyteaser", {{"slug", "x"}}}}}}}), true);
    // A list with a lobby teaser alone has nothing to sum up and answers 0, as an empty list does.
    EXPECT_EQ(eventManager->getChecksum(), 0u);
}

TEST_F(EventsTest, OrderDefaultsToOneAndTheTreasurePathEventComesFirst) {
    eventManager->refreshFromServer(json::parse(R"([
      {"slug": "low"}, {"slug": "ftue", "order": 2}, {"slug": "high", "order": 900}, "not an event",
      {"slug": "mid", "order": 50}])"), true);
    // The text entry is dropped without harm to its neighbours, and "ftue" with order 2 still
    // stands before "high" with 900.
    EXPECT_EQ(listed(), (Slugs{"ftue", "high", "mid", "low"}));
    // The fallback here is 0, so reading 1 proves that the rebuild wrote the default into the
    // record itself.
    EXPECT_EQ(eventManager->getEventBySlug("low")->value("order", 0), 1);
    EXPECT_EQ(eventManager->getEventBySlug("ftue")->value("order", 0), 99999998);
    EXPECT_EQ(linesWith("an event that is not an object is left out"), 1u);
}
