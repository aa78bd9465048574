/*
 * Drives jackpotWheelManager against the test server and judges it by recorded requests, captured
 * overlays, listeners and stored data. The first tests follow a wheel record from intake through
 * opening and collecting to logout. The next follow showBetOverlay(), where the play answer leads
 * either to a bet screen or to a callback that starts the game without a chosen bet. The last
 * cover joker spins and the winners list. CapturingOverlay::shown is shared and keeps overlays
 * after they are hidden, so cases clear it and let time pass before the next one.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/data/vo/changedInfo.h"
#include "src/init/initAppLogin.h"
#include "src/init/vuzidiStartup/asyncServerCalls.h"
#include "src/manager/connectionManager.h"
#include "tests/support/TutorialStandIn.h"
#include "tests/src/jackpotwheel/JackpotWheelTest.h"

namespace {

using nlohmann::json;

// A record that may open the wheel: it has both a state that allows it and wheel values.
const json kWheel = {{"jackpotStatus", "NEW"}, {"amount", 500}, {"wheelValues", {100, 500, 1000}}};

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class WheelManagerTest : public JackpotWheelTest {};

TEST_F(WheelManagerTest, IntakeKeepsTheRecordOpensAValidWheelOnceAndTellsTheListeners) {
    // kept means that the record is stored and the listeners are told once. opened means that the
    // wheel overlay also came up.
    struct Case {
        const char* name;
        bool featureOn;
        json record;
        bool showOverlay;
        bool kept, opened;
    };
    // Opening takes the feature, the caller's consent, the state NEW or COLLECTABLE, and wheel
    // values. Failing one of the last three still keeps the record, even when it is the bare text
    // "NEW". With the feature off nothing is kept and no listener hears of it. The first case has
    // its state under "status" and must open all the same.
    const std::vector<Case> cases = {
        {"state only in status", true, {{"status", "NEW"}, {"wheelValues", {1, 2}}}, true, true, true},
        {"collectable", true, {{"jackpotStatus", "COLLECTABLE"}, {"wheelValues", {1}}}, true, true, true},
        {"asked not to open", true, kWheel, false, true, false},
        {"collected", true, {{"jackpotStatus", "COLLECTED"}, {"wheelValues", {1}}}, true, true, false},
        {"no state", true, {{"wheelValues", {1}}}, true, true, false},
        {"no wheel values", true, {{"jackpotStatus", "NEW"}}, true, true, false},
        {"not an object", true, json("NEW"), true, true, false},
        {"feature off", false, kWheel, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset a record kept by the previous case would pass for this one's.
        jackpotWheelManager->reset();
        CapturingOverlay::shown.clear();
        // Must come before the record, because the feature is looked at on intake.
        configure(c.featureOn);
        std::vector<json> heard;
        jackpotWheelManager->addUpdateListener("test", [&heard](const json& r) { heard.push_back(r); });
        jackpotWheelManager->updateJackpotData(c.record, c.showOverlay);
        settle();
        EXPECT_EQ(!jackpotWheelManager->jackpotData().is_null(), c.kept);
        EXPECT_EQ(heard.size(), c.kept ? 1u : 0u);
        // An ASSERT, because the block below reads the first captured overlay and needs it to
        // exist.
        ASSERT_EQ(shownCount(JackpotWheelManager::kWheelOverlay), c.opened ? 1u : 0u);
        if (c.opened) {
            const json& shown = CapturingOverlay::shown[JackpotWheelManager::kWheelOverlay][0].data();
            EXPECT_TRUE(shown.contains("jackpotStatus")) << "status copied: " << shown.dump();
        }
        jackpotWheelManager->removeUpdateListener("test");
        uiManager->hideOverlay();
        settle(3500);
    }
    // Asked once after the loop: it is enough that one of the cases has logged it.
    EXPECT_TRUE(logged("wheelValues IS NIL"));
}

TEST_F(WheelManagerTest, ADroppedRecordStaysDroppedWhenTheFeatureComesOn) {
    configure(false);
    jackpotWheelManager->updateJackpotData(kWheel);
    // The feature comes on after the record was refused. The record was not put aside, so
    // showWheelOverlay() has nothing to show.
    configure(true);
    jackpotWheelManager->showWheelOverlay();
    settle();
    EXPECT_EQ(shownCount(JackpotWheelManager::kWheelOverlay), 0u);
}

TEST_F(WheelManagerTest, HeartbeatsWhileTheWheelWaitsLeaveOneInTheQueue) {
    // Another overlay takes the screen first, so the wheel has to queue.
    uiManager->showOverlay(kOverlay);
    for (int i = 0; i < 3; ++i) jackpotWheelManager->updateJackpotData(kWheel, true);
    const auto queued = uiManager->queuedOverlayNames();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), JackpotWheelManager::kWheelOverlay), 1);
    uiManager->hideOverlay();
    // Gives the queue time to bring up the waiting wheel.
    settle(3500);
    EXPECT_EQ(shownCount(JackpotWheelManager::kWheelOverlay), 1u);
    // The wheel is on screen now instead of in the queue; the same record must not add a second
    // one in this state either.
    jackpotWheelManager->updateJackpotData(kWheel, true);
    EXPECT_EQ(shownCount(JackpotWheelManager::kWheelOverlay), 1u) << "already shown";
}

TEST_F(WheelManagerTest, ListenersAreKeyedByTag) {
    std::vector<std::string> heard;
    jackpotWheelManager->addUpdateListener("a", [&heard](const json&) { heard.push_back("a1"); });
    // Same tag as the line above, so "a1" is replaced and does not appear in the result.
    jackpotWheelManager->addUpdateListener("a", [&heard](const json&) { heard.push_back("a2"); });
    jackpotWheelManager->addUpdateListener("b", [&heard](const json&) {
        heard.push_back("b");
        // The listener removes itself while the manager is going through its listeners, so that
        // walk must bear a removal in the middle. The first round gives "a2" and "b", the second
        // just "a2".
        jackpotWheelManager->removeUpdateListener("b");
    });
    jackpotWheelManager->updateJackpotData({{"jackpotStatus", "COLLECTED"}});
    jackpotWheelManager->callListener();
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "b", "a2"}));
}

TEST_F(WheelManagerTest, ALoginWheelOpensAtTheCasinoStartsCallAndNotAfterALogout) {
    // Passing false keeps the record without opening it, which leaves the opening to the timed
    // call.
    jackpotWheelManager->updateJackpotData(kWheel, false);  // the login heartbeat
    connectionManager->setLoginStatus(true);
    asyncServerCalls->startCalls();
    // The call is due 3000 ms after startCalls(). Stepping to 2999 and then by 1 checks the exact
    // moment.
    engine::runtime().advance(2999);
    EXPECT_EQ(shownCount(JackpotWheelManager::kWheelOverlay), 0u);
    engine::runtime().advance(1);
    EXPECT_EQ(shownCount(JackpotWheelManager::kWheelOverlay), 1u);
    // Stops what remains of the first login's calls, so they cannot run into the second part.
    asyncServerCalls->cancelCalls();

    initAppLogin->logout(false);
    EXPECT_TRUE(jackpotWheelManager->jackpotData().is_null()) << "one player's wheel";
    CapturingOverlay::shown.clear();
    // The feature is switched on again, so a missing wheel can be put down to the cleared record
    // and not to the configuration.
    configure(true);
    connectionManager->setLoginStatus(true);
    asyncServerCalls->startCalls();
    // Goes 100 ms past the moment at which the first login's wheel opened.
    settle(3100);
    asyncServerCalls->cancelCalls();
    EXPECT_EQ(shownCount(JackpotWheelManager::kWheelOverlay), 0u);
}

TEST_F(WheelManagerTest, CollectTakesTheAnswersRecordInWithoutOpeningAndSetsTheWallet) {
    jackpotWheelManager->updateJackpotData(kWheel, false);
    // The new record comes in the answer under "jackpotv2" and replaces the stored one; the
    // listener hears of it once, as with a heartbeat.
    server().setReply("jackpot-wheel/collect",
                      {{"status", 200}, {"jackpotv2", {{"jackpotStatus", "COLLECTED"}, {"wheelValues", {1}}}}, {"wallet", 99000}});
    int done = 0, heard = 0;
    jackpotWheelManager->addUpdateListener("test", [&heard](const json&) { ++heard; });
    jackpotWheelManager->collectJackpot(6, [&done] { ++done; });
    ASSERT_TRUE(runUntil([&] { return done > 0; }));
    EXPECT_EQ(bodies("jackpot-wheel/collect").back()["gameId"], 6);
    EXPECT_EQ(jackpotWheelManager->jackpotData()["jackpotStatus"], "COLLECTED");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(dataManager->getWallet(), 99000);
    settle();
    EXPECT_EQ(shownCount(JackpotWheelManager::kWheelOverlay), 0u);

    server().setReply("jackpot-wheel/collect", failing());
    jackpotWheelManager->collectJackpot(6, [&done] { ++done; });
    // A failed call gives no callback to wait for, so the wait is for the second request and the
    // end of its traffic.
    ASSERT_TRUE(runUntil([&] { return bodies("jackpot-wheel/collect").size() == 2 && !engine::runtime().ioPending(); }));
    settle(100);
    EXPECT_EQ(done, 1) << "an error calls nothing back";
}

// --- The bet choice -------------------------------------------------------------------

TEST_F(WheelManagerTest, TheBetChoiceNeedsTheFeatureTheLobbyLevelAndNoTutorial) {
    struct Case {
        bool featureOn;
        double layerLevel, level;
        bool tutorial, available;
    };
    // All three conditions must hold. The level may equal the configured one: 10 of 10 is enough,
    // 9 of 10 is not. A running tutorial forbids the choice even at level 42.
    const std::vector<Case> cases = {
        {true, 0, 1, false, true},   {true, 10, 10, false, true}, {true, 10, 9, false, false},
        {true, 0, 42, true, false}, {false, 0, 42, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.featureOn << " " << c.layerLevel << " " << c.level << " " << c.tutorial);
        configure(c.featureOn);
        dataManager->setAdditionalConfig({{"lobbyJackpotLayerLevel", c.layerLevel}});
        dataManager->setUserField("level", c.level);
        tutorialStandIn().active = c.tutorial;
        EXPECT_EQ(jackpotWheelManager->isBetLayerAvailable(), c.available);
    }
    tutorialStandIn().active = false;
}

// What one showBetOverlay led to: the callbacks and the bet screens.
struct BetOutcome {
    // An entry of nullopt means that the game starts without a chosen bet, while an empty vector
    // means that no callback came.
    std::vector<std::optional<double>> callbacks;
    std::size_t plays = 0;
    std::vector<std::string> screens;
};

// Adds capturing overlays for both bet screens, so a test learns which one was opened without
// building the real one.
class BetChoiceTest : public JackpotWheelTest {
protected:
    void SetUp() override {
        JackpotWheelTest::SetUp();
        for (const char* name : {JackpotWheelManager::kBetOverlay, JackpotWheelManager::kJokerBetOverlay}) {
            // The name is captured by value because the factory is used after the loop has ended.
            uiManager->overlays().add(name, [name] { return std::make_shared<CapturingOverlay>(name); });
        }
    }
    // Makes one bet choice and cleans up after it, so it can be called again and again. The
    // session fields become part of the play answer.
    BetOutcome choose(const std::string& slug, const json& sessionFields) {
        server().setReply("play", playReply(sessionFields));
        // Requests add up over a test, so this call's share is the difference between two counts.
        const std::size_t playsBefore = bodies("play").size();
        BetOutcome out;
        bool failed = false;
        jackpotWheelManager->showBetOverlay(
            slug, [&out](std::optional<double> bet) { out.callbacks.push_back(bet); }, [&failed] { failed = true; });
        // Ends on whichever comes first: a callback, a failure or a bet screen. The result is not
        // asserted here; if nothing came, the outcome is empty and the caller's checks fail.
        runUntil([&] {
            return !out.callbacks.empty() || failed || shownCount(JackpotWheelManager::kBetOverlay) +
                                                              shownCount(JackpotWheelManager::kJokerBetOverlay) > 0;
        });
        // Leaves time for a second callback, request or screen, which the outcome would then show.
        settle(100);
        out.plays = bodies("play").size() - playsBefore;
        for (const char* name : {JackpotWheelManager::kBetOverlay, JackpotWheelManager::kJokerBetOverlay}) {
            // Must be read before shown is cleared below.
            if (shownCount(name)) out.screens.emplace_back(name);
        }
        uiManager->hideOverlay();
        CapturingOverlay::shown.clear();
        settle(3500);
        return out;
    }
};

TEST_F(BetChoiceTest, ASessionWithSizesQueuesTheOverlayOfItsFirstJackpot) {
    const json joker = {{"type", "joker"}, {"joker", {{"activated", false}}}};
    const json plain = {{"type", "mega"}, {"amount", 100}};
    struct Case {
        const char* name;
        json fields;
        const char* screen;
    };
    // The first jackpot alone decides: a joker in second place still gives the ordinary screen,
    // and so does a missing or empty list. A size given as the text "100" counts as a size.
    const std::vector<Case> cases = {
        {"no jackpots", {{"suggestedBetSizes", {100, 200}}}, JackpotWheelManager::kBetOverlay},
        {"empty jackpots", {{"suggestedBetSizes", {100}}, {"jackpots", json::array()}}, JackpotWheelManager::kBetOverlay},
        {"joker later", {{"suggestedBetSizes", {100}}, {"jackpots", {plain, joker}}}, JackpotWheelManager::kBetOverlay},
        {"joker first", {{"suggestedBetSizes", {"100"}}, {"jackpots", {joker, plain}}}, JackpotWheelManager::kJokerBetOverlay},
    };
    // Joker jackpots have to be allowed here, or the last case would give the ordinary screen.
    configure(true, {{"featuresConfig", {{"joker", {{"joker-jackpots", true}}}}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = choose("slot-a", c.fields);
        EXPECT_EQ(out.plays, 1u);
        EXPECT_TRUE(out.callbacks.empty()) << "the overlay decides";
        EXPECT_EQ(out.screens, (std::vector<std::string>{c.screen}));
    }
}

TEST_F(BetChoiceTest, WithoutASizeToOfferTheGameStartsPlainlyOnce) {
    const json joker = {{"type", "joker"}, {"joker", {{"activated", false}}}};
    struct Case {
        const char* name;
        std::string slug;
        json fields;
        double level;
        std::size_t plays;
    };
    // An unknown slug sends no play request, yet still calls back. The other cases ask once and
    // find nothing to offer: no usable size, or a level of 4 where 5 is needed. Joker slots follow
    // the same rule. "x" and null are no sizes, and the bare text "100" is no list.
    const std::vector<Case> cases = {
        {"unknown slug", "no-such-slot", {{"suggestedBetSizes", {100}}}, 42, 0},
        {"no sizes", "slot-a", json::object(), 42, 1},
        {"empty sizes", "slot-a", {{"suggestedBetSizes", json::array()}}, 42, 1},
        {"no numeric size", "slot-a", {{"suggestedBetSizes", {"x", nullptr}}}, 42, 1},
        {"sizes not a list", "slot-a", {{"suggestedBetSizes", "100"}}, 42, 1},
        {"below the minimum level", "slot-a", {{"suggestedBetSizes", {100}}}, 4, 1},
        {"joker slot without sizes", "slot-joker", {{"jackpots", {joker}}}, 42, 1},
        {"joker slot below the level", "slot-joker", {{"suggestedBetSizes", {100}}, {"jackpots", {joker}}}, 4, 1},
    };
    configure(true, {{"featuresConfig", {{"joker", {{"joker-jackpots", true}}}}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataManager->setUserField("level", c.level);
        const auto out = choose(c.slug, c.fields);
        EXPECT_EQ(out.plays, c.plays);
        // Comparing the whole vector also catches a second callback, which would start the game
        // twice.
        EXPECT_EQ(out.callbacks, (std::vector<std::optional<double>>{std::nullopt}));
        EXPECT_TRUE(out.screens.empty());
    }
    dataManager->setUserField("level", 5);
    EXPECT_EQ(choose("slot-a", {{"suggestedBetSizes", {100}}}).screens.size(), 1u) << "exactly at the minimum level";
}

TEST_F(BetChoiceTest, AJokerJackpotTheConfigurationForbidsGivesTheOrdinaryOverlay) {
    // The joker setting is not switched on in this test, so the type of the first jackpot is not
    // enough for the joker screen.
    const auto out = choose("slot-joker", {{"suggestedBetSizes", {100}}, {"jackpots", {{{"type", "joker"}}}}});
    EXPECT_EQ(out.screens, (std::vector<std::string>{JackpotWheelManager::kBetOverlay}));
}

TEST_F(BetChoiceTest, AFailedPlayAlertsAndStartsNothing) {
    server().setReply("play", failing());
    // Alerts may have been shown before, so the check is for exactly one more.
    const auto alertsBefore = engine::platform::alerts().shown().size();
    int calls = 0, failures = 0;
    jackpotWheelManager->showBetOverlay("slot-a", [&calls](std::optional<double>) { ++calls; }, [&failures] { ++failures; });
    ASSERT_TRUE(runUntil([&] { return failures > 0; }));
    settle(100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::platform::alerts().shown().size(), alertsBefore + 1);
}

TEST_F(BetChoiceTest, ASessionAnsweredAfterALogoutOpensNothing) {
    // The 200 ms delay leaves room for the logout between request and answer.
    server().setReply("play", {{"@replies", {{{"body", playReply({{"suggestedBetSizes", {100}}})}, {"delayMs", 200}}}}});
    int calls = 0;
    jackpotWheelManager->showBetOverlay("slot-a", [&calls](std::optional<double>) { ++calls; });
    // The request has to be on its way before the session ends; otherwise the test would not be
    // about a late answer.
    ASSERT_TRUE(runUntil([&] { return !bodies("play").empty(); }));
    loginSession->end("test");
    // The delayed answer arrives after the logout and is handled.
    ASSERT_TRUE(runUntil([] { return !engine::net::hasPending(); }));
    engine::runtime().advance(500);
    // Not even the plain start without a bet may follow, since the player who asked has logged
    // out.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(shownCount(JackpotWheelManager::kBetOverlay), 0u);
}

// --- Joker jackpot spins and the winners list ----------------------------------------------

TEST_F(BetChoiceTest, BuyingJokerSpinsStoresTheStateOnlyWhenBought) {
    // The state that must survive a refused purchase. Its "config" part also shows whether a
    // bought state replaces it or is merged into it.
    const json before = {{"activated", false}, {"config", {{"spins", 5}, {"cost", 3}}}};
    struct Case {
        json answer;
        bool bought;
    };
    // A purchase counts just when "r" is the boolean true. The second answer brings data with "r"
    // false, and that data must not be stored; the text "yes" does not count either.
    const std::vector<Case> cases = {
        {{{"status", 200}, {"jokerJackpot", {{"r", true}, {"data", {{"activated", true}}}}}}, true},
        {{{"status", 200}, {"jokerJackpot", {{"r", false}, {"data", {{"activated", true}}}}}}, false},
        {{{"status", 200}, {"jokerJackpot", {{"r", "yes"}}}}, false},
        {{{"status", 200}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        // Puts the old state back for each case, since the first one replaces it.
        dataManager->updateGameBySlug("slot-joker", [&before](json& g) {
            g["jackpots"] = json::array({{{"type", "joker"}, {"joker", before}}});
        });
        std::vector<bool> spinUpdates;
        connectionManager->addUpdateListener("jokertest", [&spinUpdates](const changedInfo& info) {
            // An update without the flag is recorded as false, so it fails the comparison below
            // instead of going unnoticed.
            spinUpdates.push_back(info.isSpinUpdate.value_or(false));
        });
        server().setReply("playJokerJackpot", c.answer);
        // Empty until the callback comes, which tells "not called yet" from "called with false".
        std::optional<bool> result;
        jackpotWheelManager->buyJokerJackpotSpins("slot-joker", [&result](bool bought) { result = bought; });
        ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, c.bought);
        EXPECT_EQ(bodies("playJokerJackpot").back()["slug"], "slot-joker");
        const json joker = dataManager->getGameBySlug("slot-joker")["jackpots"][0]["joker"];
        // The answer's data takes the place of the whole joker object: after a purchase "config"
        // is gone.
        EXPECT_EQ(joker, c.bought ? json({{"activated", true}}) : before);
        EXPECT_EQ(spinUpdates, c.bought ? std::vector<bool>{true} : std::vector<bool>{});
        // The listener refers to spinUpdates, which ends with this round of the loop, so it has to
        // be removed here.
        connectionManager->removeUpdateListener("jokertest");
    }
    // A refused purchase calls back with false, but a failed request does not call back at all.
    server().setReply("playJokerJackpot", failing());
    bool called = false;
    jackpotWheelManager->buyJokerJackpotSpins("slot-joker", [&called](bool) { called = true; });
    // Until the answer has been handled, not only asked for.
    ASSERT_TRUE(runUntil(
        [&] { return bodies("playJokerJackpot").size() == cases.size() + 1 && !engine::runtime().ioPending(); }));
    settle(100);
    EXPECT_FALSE(called);
}

TEST_F(BetChoiceTest, TheWinnersListOpensOnlyForAGameWithJackpots) {
    struct Case {
        const char* name;
        json answer;
        // nullopt means that the overlay must not open. 0 means that it opens with an empty list,
        // so the two are not the same.
        std::optional<std::size_t> entries;
    };
    const std::vector<Case> cases = {
        {"no session", {{"status", 200}}, std::nullopt},
        {"no jackpots", {{"status", 200}, {"gameSession", {{"jackpots", json::array()}}}}, std::nullopt},
        {"no scores", {{"status", 200}, {"gameSession", {{"jackpots", {{{"amount", 1}}}}}}}, 0},
        {"two rows",
         {{"status", 200},
          {"gameSession",
           {{"jackpots", {{{"amount", 1}}}},
            {"scores", {{{"userName", "Ann"}, {"winAmount", "500"}}, {{"userName", "Bob"}, {"userPic", 7}}}}}}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CapturingOverlay::shown.clear();
        server().setReply("jackpot/score", c.answer);
        const auto before = bodies("jackpot/score").size();
        jackpotWheelManager->showInfoLayer("slot-big");
        // Until the answer has been handled, not only asked for.
        ASSERT_TRUE(runUntil([&] { return bodies("jackpot/score").size() > before && !engine::runtime().ioPending(); }));
        settle(100);
        // The caller gives a slug, and the request carries that game's id.
        EXPECT_EQ(bodies("jackpot/score").back()["gameId"], 8);
        // Tests whether entries holds a value, not what the value is, so the case with 0 entries
        // expects an overlay as well.
        ASSERT_EQ(shownCount(JackpotWheelManager::kInfoOverlay), c.entries ? 1u : 0u);
        // Nothing was opened, so there is no record to read and nothing to hide.
        if (!c.entries) continue;
        const json& record = CapturingOverlay::shown[JackpotWheelManager::kInfoOverlay][0].data();
        ASSERT_EQ(record["scoreList"].size(), *c.entries);
        EXPECT_EQ(record["gameData"]["slug"], "slot-big");
        if (*c.entries == 2) {
            EXPECT_EQ(record["scoreList"][0]["userName"], "Ann");
            EXPECT_EQ(record["scoreList"][1]["userPic"], "") << "a picture that is no text";
            // The server's rows carry no game id; the manager adds it to the entries.
            EXPECT_EQ(record["scoreList"][1]["gameId"], 8);
        }
        uiManager->hideOverlay();
        settle(3500);
    }
    // Without a known game there is no id to ask for, so the number of requests must stay the
    // same.
    const auto calls = bodies("jackpot/score").size();
    jackpotWheelManager->showInfoLayer("no-such-slot");
    settle(100);
    EXPECT_EQ(bodies("jackpot/score").size(), calls);
}

}  // namespace
