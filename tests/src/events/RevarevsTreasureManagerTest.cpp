// The treasure chest's manager against the test server: the tasks load and
// its defaults, the joker pre-check, the claim, switch and increase
// services, the task texts, the teaser event and the logout.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "tests/support/TreasureChest.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;
using Manager = RevarevsTreasureManager;

namespace {

// The overlay that opens in place of a joker request when the player has fewer jokers than the
// price.
constexpr const char* kBailout = "src.view.joker.bailout";

// Registers plain overlays under the two names the tests open, and counts every update the manager
// tells its listeners in `heard`. Tests compare that count before and after a call to see whether
// the call notified anyone.
class RevarevsTreasureManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        addPlainOverlay(Manager::kOverlay);
        addPlainOverlay(kBailout);
        revarevsTreasureManager->addUpdateListener("test", [this] { ++heard; });
    }
    // The service constants carry no leading slash while the server's request paths do, so it is
    // added here.
    static std::size_t sent(const std::string& service) { return server().requests("/" + service).size(); }
    // Loads the tasks with this reply; the load's result.
    bool load(const json& body = nullptr) {
        // A null body leaves the test server's own reply in place.
        if (!body.is_null()) reply(Manager::kTasksService, body);
        // The optional tells "no answer yet" from "answered false"; a load that never answers
        // within 10000 ms fails the expectation and counts as false.
        std::optional<bool> result;
        revarevsTreasureManager->loadTasks([&result](bool ok) { result = ok; });
        EXPECT_TRUE(engine::runtime().runUntil([&] { return result.has_value(); }, 10000));
        return result.value_or(false);
    }
    // Wraps the fields as a successful reply, under the key from which the load reads its record.
    static json hunt(const json& fields) {
        return {{"status", 200}, {"treasureHunt", fields}};
    }
    // `count` is the total of the service's answers since the test began, not the number of new
    // ones: a second call waits for 2.
    bool settle(const std::string& service, std::size_t count) {
        return waitForAnswersOf(service, count);
    }

    int heard = 0;
};

}  // namespace

// Follows one manager from empty to loaded, pushed and reset. The server's default reply has three
// tasks with one done, so the chest is not collectable until the push brings three done.
TEST_F(RevarevsTreasureManagerTest, TheDefaultLoadStoresChestPricesAndSequenceAndTellsTheListeners) {
    auto& m = *revarevsTreasureManager;
    EXPECT_FALSE(m.isReady());
    EXPECT_EQ(m.getCompletedTaskCount(), 0);
    EXPECT_FALSE(m.isCollectable());
    EXPECT_TRUE(m.getInGameEventConfig().is_null()) << "no teaser before a chest";
    EXPECT_EQ(heard, 0);

    ASSERT_TRUE(load());
    EXPECT_TRUE(m.isReady());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(m.getTasks().size(), 3u);
    EXPECT_EQ(m.getCompletedTaskCount(), 1);
    EXPECT_FALSE(m.isCollectable());
    EXPECT_EQ(m.getJokerTaskSwitchCost(), 2);
    EXPECT_EQ(m.getJokerChestClaimCost(), 5);
    EXPECT_FALSE(m.isScriptedSequenceRunning());
    EXPECT_EQ(m.getTaskBySort(2).value("id", 0), 102);
    EXPECT_EQ(m.getTask(103).value("sort", 0), 3);
    EXPECT_TRUE(m.getTaskBySort(4).is_null());
    EXPECT_FALSE(m.isLocked());
    EXPECT_TRUE(m.canChangeTask());

    // The event's end is counted from the server time, so that is fixed first. The sum,
    // 2'699'999'999, does not fit a signed 32-bit integer, hence the std::int64_t default in the
    // read below.
    dataManager->setServerTime(1'700'000'000);
    const auto event = m.getInGameEventConfig();
    EXPECT_EQ(event.value("slug", ""), "_revarevs-treasure");
    EXPECT_EQ(event.value("order", 0.0), 999);
    EXPECT_EQ(event.value("end", std::int64_t{0}), std::int64_t{1'700'000'000} + 999'999'999);
    EXPECT_EQ(event["mobileTeasers"]["gameviewteaser"].value("action", ""), "openrevarevtreasure");
    EXPECT_EQ(heard, 2) << "each teaser build redraws the listeners";

    // A push replaces the chest; the next player starts without one.
    m.updateData(treasurechest::withDone(3));
    EXPECT_TRUE(m.isCollectable());
    EXPECT_EQ(heard, 3);
    // The session ends before the reset; afterwards chest, sequence and prices are all gone, not
    // just the chest.
    loginSession->end("test");
    m.reset();
    EXPECT_FALSE(m.isReady());
    EXPECT_TRUE(m.getScriptedSequence().is_null());
    EXPECT_FALSE(m.hasJokerPrices());
}

// Covers what the manager assumes when parts of the reply are absent. A missing price counts as 1.
// A sequence runs when `finished` is 0 or absent, and does not when it is 1 or when there is no
// sequence at all.
TEST_F(RevarevsTreasureManagerTest, RepliesReadTheirDefaultsAndAMissingRecordFails) {
    auto& m = *revarevsTreasureManager;
    struct Case {
        const char* name;
        json fields;
        int reroll, claim;
        bool sequence, running, upgraded;
    };
    // The flag comes as the text "1" here and as the numbers 0 and 1 in other cases; the manager
    // has to read all of these forms.
    const json chest = {{"tasks", json::array()}, {"isUpgraded", "1"}};
    const std::vector<Case> cases = {
        {"no prices, finished 0", {{"user", {{"chest", chest}}}, {"chestSequence", {{"finished", 0}}}}, 1, 1, true, true, true},
        {"finished 1, claim under its other key",
         {{"user", {{"chest", {{"isUpgraded", 0}}}}}, {"jokerPrices", {{"chestClaim", 4}}}, {"chestSequence", {{"finished", 1}}}},
         1, 4, true, false, false},
        {"no finished", {{"user", {{"chest", chest}}}, {"chestSequence", json::object()}, {"jokerPrices", {{"taskReroll", 3}}}},
         3, 1, true, true, true},
        {"no sequence", {{"user", {{"chest", {{"isUpgraded", 1}}}}}}, 1, 1, false, false, true},
    };
    // All cases load into the same manager, so each also shows that old values do not linger: the
    // claim price 4 of the second case is back to 1 in the third, and the fourth drops the
    // sequence.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(hunt(c.fields)));
        EXPECT_EQ(m.getJokerTaskSwitchCost(), c.reroll);
        EXPECT_EQ(m.getJokerChestClaimCost(), c.claim);
        EXPECT_EQ(!m.getScriptedSequence().is_null(), c.sequence);
        EXPECT_EQ(m.isScriptedSequenceRunning(), c.running);
        EXPECT_EQ(m.isUpgraded(), c.upgraded);
    }
    // Loads the first case again to leave a known, upgraded chest for the failures below. The
    // default of 1 makes a missing `finished` fail the comparison too.
    ASSERT_TRUE(load(hunt(cases[0].fields)));
    EXPECT_EQ(m.getScriptedSequence().value("finished", json(1)), json(false)) << "0 is stored as false";

    // Without the record the load fails and nothing changes.
    const int before = heard;
    // A status of 200 is not enough: without treasureHunt the load reports false, tells no
    // listener and keeps the earlier chest.
    EXPECT_FALSE(load({{"status", 200}, {"tasks", json::array()}}));
    EXPECT_EQ(heard, before);
    EXPECT_TRUE(m.isUpgraded());
    EXPECT_FALSE(load({{"status", 500}}));
    EXPECT_TRUE(m.isReady());
}

TEST_F(RevarevsTreasureManagerTest, JokerCallsCheckThePriceAgainstTheJokersOnceLoaded) {
    auto& m = *revarevsTreasureManager;
    // With no jokers at all, a check at this point would refuse any price, so the claim that goes
    // out shows that none ran.
    dataManager->setUser({{"jackpotJoker", 0}});
    // Before a load no check runs: the claim is sent.
    m.openChest({}, true);
    ASSERT_TRUE(settle(Manager::kClaimService, 1));
    EXPECT_EQ(bodyOf("/" + std::string(Manager::kClaimService)).value("joker", false), true);

    ASSERT_TRUE(load());  // claim 5, switch 2
    struct Case {
        const char* name;
        double jokers;
        bool claim;
        bool sent;
    };
    // The claim above is already counted, so claims start at 1 and switches at 0; from here both
    // hold the number of requests expected so far.
    std::size_t claims = sent(Manager::kClaimService), switches = sent(Manager::kRerollService);
    // Having exactly the price is enough: 4 jokers against a claim of 5 are refused and 5 go
    // through; for the switch, 1 is refused and 2 go through.
    for (const auto& c : {Case{"claim, fewer", 4, true, false}, Case{"claim, equal", 5, true, true},
                          Case{"switch, fewer", 1, false, false}, Case{"switch, equal", 2, false, true}}) {
        SCOPED_TRACE(c.name);
        dataManager->setJackpotJoker(c.jokers);
        // Remembers where the event log ends, so that a bailout shown in an earlier case cannot
        // satisfy the search below.
        const auto shown = events.size();
        if (c.claim) m.openChest({}, true);
        else m.changeTask(102, true, {});
        auto& count = c.claim ? claims : switches;
        if (c.sent) {
            ++count;
            ASSERT_TRUE(settle(c.claim ? Manager::kClaimService : Manager::kRerollService, count));
        } else {
            // Nothing will answer a refused call, so there is no reply to wait for; the clock
            // moves on a little before the count shows that no request went out.
            engine::runtime().advance(100);
            EXPECT_NE(std::find(events.begin() + static_cast<long>(shown), events.end(),
                                std::string("ui.showOverlay ") + kBailout),
                      events.end());
            uiManager->hideOverlay();
        }
        EXPECT_EQ(sent(c.claim ? Manager::kClaimService : Manager::kRerollService), count);
    }
}

// Takes each of the three services through a success and a failure in one session. The steps build
// on each other: the task the switch brings in is the one the failed switch asks for, so their
// order matters.
TEST_F(RevarevsTreasureManagerTest, ClaimSwitchAndIncreaseApplyTheirReplies) {
    auto& m = *revarevsTreasureManager;
    ASSERT_TRUE(load());
    // The claim pauses the automatic item use until the rewards are collected.
    json rewards;
    m.openChest([&rewards](const json& r) { rewards = r; }, false);
    // The pause starts with the call itself, before the server has answered.
    EXPECT_FALSE(inventoryManager->isAutoStartOn());
    ASSERT_TRUE(settle(Manager::kClaimService, 1));
    ASSERT_EQ(rewards.size(), 3u);
    // A claim without jokers leaves the key out, whereas the switch below sends it as false.
    EXPECT_FALSE(bodyOf("/" + std::string(Manager::kClaimService)).contains("joker"));
    EXPECT_FALSE(inventoryManager->isAutoStartOn());
    // A failed claim, or one without rewards, allows it again.
    for (const json& body : {json{{"status", 500}}, json{{"status", 200}, {"treasureHunt", json::object()}}}) {
        // Pauses by hand so that every round starts from the paused state and the wait below sees
        // the failed claim lift it.
        inventoryManager->pauseAutoStart();
        reply(Manager::kClaimService, body);
        bool called = false;
        m.openChest([&called](const json&) { called = true; }, false);
        // The callback does not run on these replies, so the wait watches the automatic use
        // itself.
        ASSERT_TRUE(engine::runtime().runUntil([] { return inventoryManager->isAutoStartOn(); }, 10000));
        EXPECT_FALSE(called);
    }

    // A switch stores the reply's chest; onChange runs after success and failure.
    int changes = 0;
    const int before = heard;
    m.changeTask(102, false, [&changes] { ++changes; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return changes == 1; }, 10000));
    const auto body = bodyOf("/" + std::string(Manager::kRerollService));
    EXPECT_EQ(body.value("taskId", 0), 102);
    // The default is true on purpose: a missing key would fail here, so false must have been sent.
    EXPECT_EQ(body.value("joker", true), false);
    EXPECT_EQ(m.getTaskBySort(2).value("type", ""), "win-chips");
    EXPECT_EQ(heard, before + 1);
    reply(Manager::kRerollService, {{"status", 500}});
    // 104 is the id the first switch put at sort 2. After the failure it is still there, yet
    // onChange has run a second time.
    m.changeTask(104, false, [&changes] { ++changes; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return changes == 2; }, 10000));
    EXPECT_EQ(m.getTaskBySort(2).value("id", 0), 104);

    // The increase marks the chest upgraded; a failed one changes nothing.
    bool increased = false;
    m.increaseChestReward([&increased] { increased = true; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return increased; }, 10000));
    EXPECT_TRUE(m.isUpgraded());
    reply(Manager::kIncreaseService, {{"status", 500}});
    // Replaces the upgraded chest by one that is not, or the flag left from the success would hide
    // what the failed increase does. This push notifies the listeners as well, so `listened` is
    // read after it.
    m.updateData(treasurechest::withDone(1));
    const int listened = heard;
    m.increaseChestReward({});
    // The empty callback gives nothing to wait on, so the test waits for the service's second
    // answer.
    ASSERT_TRUE(settle(Manager::kIncreaseService, 2));
    EXPECT_FALSE(m.isUpgraded());
    EXPECT_EQ(heard, listened);
}

// The callback runs once on either path: when the opened overlay is hidden, or straight after a
// failed load, which opens nothing. A start-up that waits for it therefore continues in both
// cases.
TEST_F(RevarevsTreasureManagerTest, TheOverlayOpensAfterAFreshLoadAndNotAfterAFailedOne) {
    auto& m = *revarevsTreasureManager;
    int closed = 0;
    m.showOverlay([&closed] { ++closed; }, true);
    ASSERT_TRUE(engine::runtime().runUntil([] { return uiManager->isOverlayOnTop(); }, 10000));
    EXPECT_EQ(sent(Manager::kTasksService), 1u);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(Manager::kOverlay));
    uiManager->hideOverlay();
    EXPECT_EQ(closed, 1);
    reply(Manager::kTasksService, {{"status", 500}});
    m.autoShow([&closed] { ++closed; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return closed == 2; }, 10000)) << "the start-up goes on";
    EXPECT_FALSE(uiManager->isOverlayOnTop());
}

// Each row gives a task and the text key and parameters it should lead to; expected texts go
// through the same translation and number formatting as the manager's, so the test does not depend
// on wording.
TEST_F(RevarevsTreasureManagerTest, TaskTextsFollowTheTable) {
    dataManager->setGames(json::array({{{"slug", "wild-west"}, {"name", "Wild West"}}}));
    const std::string game = gameManager->getGameName("wild-west");
    auto text = [](const char* type, const json& options) {
        return revarevsTreasureManager->getTaskText({{"type", type}, {"options", options}});
    };
    auto S = [](const std::string& key, const kit::TextParams& params = {}) {
        return kit::S_("revarevstreasure." + key, params);
    };
    // Shared by many rows, including types whose text uses neither the game nor the amount; the
    // extra options must not disturb those.
    const json g = {{"gameSlug", "wild-west"}, {"amount", 1500}};
    const std::string n = kit::Utils::formatNumber(1500);
    struct Case {
        const char* type;
        json options;
        std::string expected;
    };
    // Some types have two texts: an amount of 1 picks the first for stars and the league bonus,
    // singleWin does so for chips. The special win's own `type` completes its key, as in
    // task_specialwin_bigwin, and an unknown type such as "dance" comes back unchanged.
    const std::vector<Case> cases = {
        {"make-spins", {{"gameSlug", "wild-west"}, {"amount", 1500}, {"minBet", 20000}},
         S("task_makespins1", {{"spinAmount", n}, {"minbetAmount", kit::Utils::formatNumber(20000)}, {"game", game}})},
        {"make-spins", {{"gameSlug", "wild-west"}, {"amount", 1500}, {"minBet", ""}},
         S("task_makespins2", {{"spinAmount", n}, {"game", game}})},
        {"win-chips", {{"gameSlug", "wild-west"}, {"amount", 1500}, {"singleWin", true}},
         S("task_winchips1", {{"chipAmount", n}, {"game", game}})},
        {"win-chips", g, S("task_winchips2", {{"chipAmount", n}, {"game", game}})},
        {"verify-email", g, S("task_email")},
        {"magic-bonus-wheel", g, S("task_collectbonus", {{"collectAmount", n}})},
        {"level-up", g, S("task_levelup")},
        {"special-win", {{"gameSlug", "wild-west"}, {"amount", 2}, {"type", "bigwin"}},
         S("task_specialwin", {{"specialWinTypeAmount", "2"}, {"specialWinType", S("task_specialwin_bigwin")}, {"game", game}})},
        {"collect-symbols", {{"gameSlug", "wild-west"}, {"amount", 5}, {"symbolName", "Wild Star"}},
         S("task_collectsymbols",
           {{"symbolAmount", "5 x"}, {"symbolType", localizationManager->direct("Wild Star")}, {"game", game}})},
        {"win-streak", g, S("task_winstreak", {{"winAmount", n}, {"game", game}})},
        {"watch-video", g, S("task_watchvideo")},
        {"watch-videos", g, S("task_watchvideos", {{"watchAmount", n}})},
        {"collect-treasure-cards", g, S("task_collecttc", {{"cardAmount", n}})},
        {"collect-stars", {{"amount", 1}}, S("task_collectstars1")},
        {"collect-stars", g, S("task_collectstars2", {{"starAmount", n}})},
        {"collect-daily-league-bonus", {{"amount", 1}}, S("task_collectleague1")},
        {"collect-daily-league-bonus", g, S("task_collectleague2", {{"starAmount", n}})},
        {"dance", g, "dance"},
    };
    for (const auto& c : cases) {
        // Several types appear more than once, so the trace adds the options to tell the rows
        // apart.
        SCOPED_TRACE(std::string(c.type) + " " + c.options.dump());
        EXPECT_EQ(text(c.type, c.options), c.expected);
    }
}
