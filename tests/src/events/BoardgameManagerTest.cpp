// The board game's controller against the test server: the status on
// rebuilds, the store asked once, the progress push, rolls and their
// failures, a stale status, the opening, the theme and the board setups.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/uiManager.h"
#include "src/view/boardgame/config/BoardSetup.h"
#include "src/view/featureLoader/registerFeatureLoaders.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;

namespace {

// Kept without a leading slash, as the scripted replies take them. asked() and bodyOf() look
// requests up with the slash, so it is added there.
constexpr const char* kStatus = "boardgames/status";
constexpr const char* kRoll = "boardgames/roll";

// A null theme leaves the field out altogether, which is a different case from an empty or odd
// name.
json boardEvent(const json& theme = "Treasure-Hunt", const json& packages = json::array()) {
    json outputData = {{"manager", "boardgame"}, {"dicePackages", packages}};
    if (!theme.is_null()) outputData["theme"] = theme;
    return {{"slug", "board-game"}, {"event_type", "board-game"}, {"outputData", outputData}};
}

// Stage 1 holds 2 of 5 special items and stage 2 holds 1 of 3, so a lookup in the wrong stage
// shows. The exchange table maps dice to jokers. As its keys are text, the JSON object keeps them
// in the order "15", "40", "5", which is not the order of their amounts.
json status(int dices, double progress, int position = 4, int stage = 1) {
    return {{"status", 200},
            {"boardgame",
             {{"dices", dices},
              {"progress", progress},
              {"position", position},
              {"stage", stage},
              {"items", json::array({{{"stage", 1}, {"amount", 2}, {"maxAmount", 5}},
                                     {{"stage", 2}, {"amount", 1}, {"maxAmount", 3}}})},
              {"diceToJokerExchange", {{"40", 50}, {"5", 10}, {"15", 25}}}}}};
}

json roll(const json& finishRewards, int position = 9, int dices = 2) {
    return {{"status", 200},
            {"boardgame",
             {{"dices", dices},
              {"position", position},
              {"stage", 2},
              {"freeRollAt", 1234},
              {"progress", 40.8},
              {"finishRewards", finishRewards},
              {"steps", json::array({5, 10, position})},
              {"rewards",
               {{"dices", json::array({{{"side", {{"type", "number"}, {"amount", 3}}}},
                                       {{"side", {{"type", "chips"}, {"amount", 500}}}}})}}}}}};
}

class BoardgameTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        // Only the board's own calls are posted; an asked heartbeat is only logged.
        connectionManager->pauseHeartbeat();
        // storeLinks is global, so a copy is kept and put back in TearDown. Without that, the hook
        // below would go on pointing at a destroyed fixture.
        savedLinks = *storeLinks;
        // Notes the asked product ids and continues at once, so the board's start is not held up
        // by a store and storeAsks shows how often and in which order it was asked.
        storeLinks->loadProductsThen = [this](const std::vector<std::string>& ids, std::function<void()> then) {
            storeAsks.push_back(ids);
            then();
        };
        // A plain overlay under the board's name lets the opening run to its end, and the logged
        // event tells whether it was shown, without building the real board.
        addPlainOverlay(BoardgameManager::kOverlay);
        // Two separate listeners with a counter each, because the manager has to tell both the
        // teaser and the other users of its data.
        boardgameManager->superTeaserRefresher([this] { ++refreshes; });
        boardgameManager->addOnDataRefreshCallbackListener([this] { ++dataRefreshes; });
    }
    void TearDown() override {
        *storeLinks = savedLinks;
        EventsTest::TearDown();
    }
    static std::size_t asked(const char* path) { return server().requests(std::string("/") + path).size(); }
    // The status loaded with this reply; true once it was answered.
    bool loadStatus(const json& reply, std::function<void()> continuation = {}) {
        // The reply is set and the answers counted before the call, so the wait is for this very
        // status and not for one answered earlier.
        ServiceTest::reply(kStatus, reply);
        const auto before = answers();
        boardgameManager->getStatus(std::move(continuation));
        return waitForAnswers(before + 1);
    }
    bool rollWith(const json& reply) {
        // Same order as for the status. Failed replies count as answers too, so this also serves
        // the test in which the roll gets an error.
        ServiceTest::reply(kRoll, reply);
        const auto before = answers();
        boardgameManager->rollDice();
        return waitForAnswers(before + 1);
    }

    long heartbeats() const {
        // rfind with position 0 matches only at the start, so this counts entries that begin with
        // "heartbeat" whatever follows.
        return std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("heartbeat", 0) == 0; });
    }

    StoreLinks savedLinks;
    std::vector<std::vector<std::string>> storeAsks;
    int refreshes = 0;
    int dataRefreshes = 0;
};

TEST_F(BoardgameTest, RebuildsLoadTheStatusOnlyWhileNoRecordIsHeld) {
    // Set before the first rebuild, since the rebuild asks for the status by itself. The answer is
    // a success without a board, so no record is held and the next rebuild has to ask again.
    ServiceTest::reply(kStatus, {{"status", 200}});  // no board: nothing is held
    eventManager->refreshFromServer(json::array({boardEvent()}));
    ASSERT_TRUE(waitForRequests(kStatus, 1));
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_FALSE(boardgameManager->hasBoardgameData());
    EXPECT_EQ(refreshes, 0) << "a reply without a board refreshes nothing";

    ServiceTest::reply(kStatus, status(3, 35.9));
    eventManager->refreshFromServer(json::array({boardEvent()}));
    ASSERT_TRUE(waitForRequests(kStatus, 2));
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_TRUE(boardgameManager->hasBoardgameData());
    eventManager->refreshFromServer(json::array({boardEvent()}));
    // Gives a wrongly sent third request time to reach the server before the count is read.
    // Without the pause the check could pass too early.
    engine::runtime().advance(200);
    EXPECT_EQ(asked(kStatus), 2u) << "a held record is not loaded again";
    EXPECT_TRUE(bodyOf("/" + std::string(kStatus)).contains("sessionId"));
}

// A list of a thousand board events starts the board a thousand times: it asks for its status once.
TEST_F(BoardgameTest, ManyBoardEventsAskForTheStatusOnce) {
    ServiceTest::reply(kStatus, status(3, 35.9));
    json events = json::array();
    for (int i = 0; i < 1000; ++i) {
        json event = boardEvent();
        // Each event gets its own slug, so the list holds a thousand distinct events, all with the
        // same manager.
        event["slug"] = "board-game-" + std::to_string(i);
        events.push_back(event);
    }
    eventManager->refreshFromServer(events);
    // No record is held yet while the list is worked through, so the held record cannot be what
    // stops the repeats. A status already under way has to count as well.
    ASSERT_TRUE(waitForAnswers(1));
    engine::runtime().advance(200);
    EXPECT_EQ(asked(kStatus), 1u);
    EXPECT_TRUE(boardgameManager->hasBoardgameData());
}

TEST_F(BoardgameTest, AStatusSetsTheBoardAndTheStoreIsAskedOnceForTheSortedPackages) {
    // Listed as ids 3, 1, 2. The store has to be asked in the order of the ids, which gives the
    // shop prices ending in 499, 1799 and 3999.
    const json packages = json::array({{{"id", 3}, {"shopPriceId", "inv_dice_roll_paid_3999"}},
                                       {{"id", 1}, {"shopPriceId", "inv_dice_roll_paid_499"}},
                                       {{"id", 2}, {"shopPriceId", "inv_dice_roll_paid_1799"}}});
    eventManager->refreshFromServer(json::array({boardEvent("Treasure Hunt", packages)}));
    // The rebuild sends a status of its own. It is waited for first, so that the two loads below
    // each wait for their own answer.
    ASSERT_TRUE(waitForAnswers(1));
    int continued = 0;
    ASSERT_TRUE(loadStatus(status(3, 35.9), [&continued] { ++continued; }));
    ASSERT_TRUE(loadStatus(status(3, 35.9), [&continued] { ++continued; }));
    EXPECT_EQ(continued, 2);
    // Several statuses were answered, yet the products are asked for once. The continuation, in
    // contrast, runs after each load.
    ASSERT_EQ(storeAsks.size(), 1u);
    EXPECT_EQ(storeAsks[0], (std::vector<std::string>{BoardgameManager::getShopId("inv_dice_roll_paid_499"),
                                                      BoardgameManager::getShopId("inv_dice_roll_paid_1799"),
                                                      BoardgameManager::getShopId("inv_dice_roll_paid_3999")}));
    EXPECT_EQ(BoardgameManager::getShopId("inv_dice_roll_paid_499"),
              productids::getMappedInventoryProductId("inv_dice_roll_paid_499", true));

    EXPECT_EQ(boardgameManager->getDiceCount(), 3);
    // 35.9 is cut to 35, not rounded to 36.
    EXPECT_EQ(boardgameManager->getRollProgress(), 35);
    EXPECT_EQ(boardgameManager->getCurrentStage(), 1);
    // The special item numbers are those of the current stage, here 2 of 5 from the entry for
    // stage 1.
    EXPECT_EQ(boardgameManager->getCurrentSpecialItem(), 2);
    EXPECT_EQ(boardgameManager->getMaxSpecialItem(), 5);
    // Lower bounds, because the status sent by the rebuild may add refreshes to those of the two
    // loads.
    EXPECT_GE(refreshes, 2);
    EXPECT_GE(dataRefreshes, 2);
    // Ascending by the amount as a number: "5" before "15" before "40".
    const json amounts[] = {"5", "15", "40", nullptr};
    const json prices[] = {"10", "25", "50", nullptr};
    // Positions count from 1. Position 2 gives the key "15" and its price "25", both as text, and
    // position 4 lies past the three entries and gives null. The price lookup is called with the
    // position as text as well.
    for (int position = 1; position <= 4; ++position) {
        EXPECT_EQ(boardgameManager->geJokerToDiceAmount(position), amounts[position - 1]) << position;
        EXPECT_EQ(boardgameManager->geJokerToDicePrice(std::to_string(position)), prices[position - 1]) << position;
    }
    // The stage is written into the held record too, and the item count follows it at once. Stage
    // 3 has no entry, so the answer is 0 and not the count of an earlier stage.
    boardgameManager->setCurrentStage(3);
    EXPECT_EQ(boardgameManager->getCurrentSpecialItem(), 0) << "no items of stage 3";
    EXPECT_EQ(boardgameManager->boardRecord()["stage"], 3);
}

TEST_F(BoardgameTest, WithoutAnExchangeTableEveryPositionAnswersZeroAndNinetyNine) {
    // Without a table the answers are the numbers 0 and 99, unlike the null given for a position
    // past the end of a table that exists.
    EXPECT_EQ(boardgameManager->geJokerToDiceAmount(1), 0);
    EXPECT_EQ(boardgameManager->geJokerToDicePrice(2), 99);
    EXPECT_FALSE(boardgameManager->hasBoardgameData());
    EXPECT_EQ(boardgameManager->getDiceCount(), 0);
    boardgameManager->updateProgress(50);
    EXPECT_EQ(refreshes, 0) << "a push without a record does nothing";
}

TEST_F(BoardgameTest, PushesRoundDownReloadWhenLowerAndRefreshWhenChanged) {
    ASSERT_TRUE(loadStatus(status(3, 35)));
    // The reload caused by the lower push gets the same 10 that was pushed, so its answer does not
    // move the held value before the next case.
    ServiceTest::reply(kStatus, status(3, 10));
    struct Case {
        json push;
        double held;
        int refreshes;  // at once
        std::size_t statusAsks;
    };
    // The cases build on each other, starting from 35. 35.7 is cut to 35 and changes nothing, 10
    // is lower and refreshes and reloads, and "60" is read as a number and only refreshes.
    // statusAsks is the running total including the first load, hence 1, 2, 2.
    const Case cases[] = {
        {35.7, 35, 0, 1},  // equal once rounded down
        {10, 10, 1, 2},    // lower: also a reload
        {"60", 60, 1, 2},  // higher, as text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.push.dump());
        const int before = refreshes;
        const int dataBefore = dataRefreshes;
        const auto answered = answers();
        const auto asks = asked(kStatus);
        boardgameManager->updateProgress(c.push);
        EXPECT_EQ(boardgameManager->getRollProgress(), c.held);
        // Compared before the reload is waited for, so only refreshes made by the push itself are
        // counted. Those of the reload's answer come later, before the next case takes its
        // starting values.
        EXPECT_EQ(refreshes - before, c.refreshes);
        EXPECT_EQ(dataRefreshes - dataBefore, c.refreshes);
        // Waits for as many further answers as the case adds requests: one for the lower push,
        // none for the others, where it returns without waiting for anything new.
        ASSERT_TRUE(waitForAnswers(answered + (c.statusAsks - asks)));
        EXPECT_EQ(asked(kStatus), c.statusAsks);
    }
}

TEST_F(BoardgameTest, RollsFillTheRecordTheListenerAndTheGoalOnlyFromRealRewards) {
    ASSERT_TRUE(loadStatus(status(3, 35)));
    std::vector<json> rolls;
    boardgameManager->addOnRollCallbackListener(
        [&rolls](const json& dice, const json& steps, const json& stage, const json& position) {
            rolls.push_back({dice, steps, stage, position});
        });
    // An empty reward list is still a list. It must not be kept as goal data, or the board would
    // take an ordinary roll for a finished one.
    ASSERT_TRUE(rollWith(roll(json::array())));
    EXPECT_FALSE(inventoryManager->isAutoStartOn()) << "paused until the board resumes it";
    EXPECT_TRUE(boardgameManager->getGoalData().is_null());
    EXPECT_EQ(boardgameManager->getDiceCount(), 2);
    EXPECT_EQ(boardgameManager->getRollProgress(), 40);
    EXPECT_EQ(boardgameManager->getCurrentFieldId(), 9);
    EXPECT_EQ(boardgameManager->getCurrentStage(), 2);
    EXPECT_EQ(boardgameManager->boardRecord()["freeRollAt"], 1234);
    // The listener gets the dice, steps, stage and position in this order, and once per roll. The
    // indices below follow it, so rolls[0][0][1] is the second die of the first roll.
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(rolls[0][0][1]["side"]["type"], "chips");
    EXPECT_EQ(rolls[0][1], json::array({5, 10, 9}));
    EXPECT_EQ(rolls[0][2], 2);
    EXPECT_EQ(rolls[0][3], 9);

    const json rewards = json::array({{{"type", "chips"}, {"amount", 1000}, {"slug", "chips"}}});
    // Now the list has an entry, so it is kept unchanged as the goal data until resetGoalData()
    // clears it.
    ASSERT_TRUE(rollWith(roll(rewards, 31)));
    EXPECT_EQ(boardgameManager->getGoalData(), rewards);
    boardgameManager->resetGoalData();
    EXPECT_TRUE(boardgameManager->getGoalData().is_null());
    EXPECT_EQ(asked(kRoll), 2u);
}

TEST_F(BoardgameTest, FailuresStopTheOpeningAndGiveTheAutoStartAndTheButtonBack) {
    // The opening asks for the status first. With an error there the board must not be shown, and
    // the refreshers stay quiet because no data came.
    ServiceTest::reply(kStatus, {{"@replies", json::array({{{"http", 500}}})}});
    const auto before = answers();
    boardgameManager->openBoardgame();
    ASSERT_TRUE(waitForAnswers(before + 1));
    // The overlay would be shown some time after the answer, so the log is read only after a
    // pause.
    engine::runtime().advance(500);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("ui.showOverlay ") + BoardgameManager::kOverlay), 0);
    EXPECT_EQ(refreshes, 0);

    int failed = 0;
    boardgameManager->addOnRollFailedCallbackListener([&failed] { ++failed; });
    ASSERT_TRUE(rollWith({{"@replies", json::array({{{"http", 500}}})}}));
    // A successful roll leaves the auto start paused for the board to resume. After a failure no
    // animation follows that could do so, so the manager has to switch it on again itself and tell
    // the failure listeners.
    EXPECT_TRUE(inventoryManager->isAutoStartOn());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(boardgameManager->hasBoardgameData());
}

TEST_F(BoardgameTest, ASecondRollWaitsAndAStatusAskedBeforeARollKeepsTheRolledBoard) {
    ASSERT_TRUE(loadStatus(status(3, 35, 4)));
    // The 300 ms delay keeps the first roll under way while the second is asked for. The second is
    // dropped, not kept for later: after the answer and another 200 ms the server has still seen
    // only one.
    ServiceTest::reply(kRoll, {{"@replies", json::array({{{"body", roll(json::array(), 12)}, {"delayMs", 300}}})}});
    const auto before = answers();
    boardgameManager->rollDice();
    boardgameManager->rollDice();
    ASSERT_TRUE(waitForAnswers(before + 1));
    engine::runtime().advance(200);
    EXPECT_EQ(asked(kRoll), 1u) << "nothing is sent while a roll is under way";

    // The status goes out first but comes back after the roll.
    ServiceTest::reply(kStatus, {{"@replies", json::array({{{"body", status(3, 35, 4)}, {"delayMs", 400}}})}});
    // The roll is answered at once with position 15 and one die, while the status still to come
    // holds position 4 and three dice. Whichever is applied last can be told from these values.
    ServiceTest::reply(kRoll, roll(json::array(), 15, 1));
    const auto again = answers();
    int continued = 0;
    boardgameManager->getStatus([&continued] { ++continued; });
    // Makes sure the server has taken the status before the roll is sent. Otherwise the two could
    // arrive in the other order and the status would not be stale.
    ASSERT_TRUE(waitForRequests(kStatus, 2));
    const int refreshesBefore = refreshes;
    boardgameManager->rollDice();
    // Both answers are waited for, since the late status is the one that could spoil the board.
    ASSERT_TRUE(waitForAnswers(again + 2));
    EXPECT_EQ(boardgameManager->getCurrentFieldId(), 15) << "the stale status put the old position back";
    EXPECT_EQ(boardgameManager->getDiceCount(), 1);
    EXPECT_EQ(continued, 1) << "its continuation still runs";
    EXPECT_EQ(refreshes - refreshesBefore, 2) << "and so do the refreshers";
}

TEST_F(BoardgameTest, TheOpeningLoadsThePackShowsTheBoardAndItsCloseSendsAHeartbeat) {
    // The opening passes through a feature loader overlay while the pack is fetched, so these have
    // to be registered before it starts.
    registerFeatureLoaderOverlays(uiManager->overlays());
    // The pack the build zipped, served from this server's own content folder.
    const auto packs = LoopbackServer::contentDir() / "app_production" / "featurepacks";
    // The folder may not exist yet, and a copy may be left from an earlier run. Creating the
    // folders and overwriting the file make both cases work.
    std::filesystem::create_directories(packs);
    std::filesystem::copy_file(testserver::Server::defaultContentDir() / "app_production/featurepacks/boardgametreasurehunt.zip",
                               packs / "boardgametreasurehunt.zip", std::filesystem::copy_options::overwrite_existing);
    ServiceTest::reply(kStatus, status(3, 35));
    boardgameManager->openBoardgame();
    const std::string shown = std::string("ui.showOverlay ") + BoardgameManager::kOverlay;
    ASSERT_TRUE(waitForAnswers(1));
    // Loading and unpacking take a varying time, so the test waits for the loader to report that
    // it is done, for at most 20000 ms.
    ASSERT_TRUE(engine::runtime().runUntil([] { return !assetFeatureLoadManager->isFeatureLoading(); }, 20000));
    engine::runtime().advance(1000);  // the loader's closing
    ASSERT_EQ(std::count(events.begin(), events.end(), shown), 1) << ::testing::PrintToString(events);
    // Checked before the overlay is hidden, so the single heartbeat found afterwards can only come
    // from the closing.
    EXPECT_EQ(heartbeats(), 0);
    uiManager->hideOverlay();
    engine::runtime().advance(1000);
    EXPECT_EQ(heartbeats(), 1);
}

TEST_F(BoardgameTest, TheThemeIsCleanedCachedOnceFoundAndNeverAnUnsafeName) {
    struct Case {
        json theme;
        const char* expected;
        bool cached;
    };
    // Separators are dropped and letters made small, so "Easter-19" and "Easter_19" both become
    // easter19. A path such as "../x" or a missing theme gives treasurehunt, but only as an answer
    // for the moment.
    const Case cases[] = {
        {"Easter-19", "easter19", true}, {"Xmas 18", "xmas18", true},    {"Treasure Hunt", "treasurehunt", true},
        {"Easter_19", "easter19", true}, {"../x", "treasurehunt", false}, {nullptr, "treasurehunt", false},
        {"Spooky", "spooky", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme.dump());
        // Forgets the theme kept from the round before. Without this every case after the first
        // would get the first theme.
        boardgameManager->setThemeForTest(std::nullopt);
        eventManager->refreshFromServer(json::array({boardEvent(c.theme)}));
        EXPECT_EQ(boardgameManager->getTheme(), c.expected);
        // Offers another theme afterwards. A name that was found stays, while the fallback was not
        // kept and gives way to xmas18.
        eventManager->refreshFromServer(json::array({boardEvent("xmas18")}));
        EXPECT_EQ(boardgameManager->getTheme(), c.cached ? c.expected : "xmas18");
    }
    // A theme without a setup keeps its name (its pack and pictures) and borrows the treasurehunt board.
    boardgameManager->setThemeForTest(std::nullopt);
    eventManager->refreshFromServer(json::array({boardEvent("Spooky")}));
    lines.clear();
    // Compares addresses, so it has to be the treasurehunt setup itself and not an equal copy. The
    // log was cleared just before, so the one line about the missing setup comes from this call.
    EXPECT_EQ(&boardgameManager->getBoardSetup(), boardsetups::find("treasurehunt"));
    EXPECT_EQ(linesWith("boardsetup_spooky"), 1u);
    EXPECT_EQ(boardgameManager->getTheme(), "spooky");
    EXPECT_EQ(boardsetups::find("../x"), nullptr);
}

TEST_F(BoardgameTest, TheSetupsHoldTheirFieldsJumpsAndPackages) {
    auto& setup = *boardsetups::find("easter19");
    EXPECT_EQ(setup.getFieldLenght(), 31);
    EXPECT_EQ(setup.maxStages, 3);
    // Field ids run from 1 to 31. The ids just outside, 0 and 32, give null, so callers must check
    // the pointer before they read a field.
    EXPECT_EQ(setup.getFieldById(0), nullptr);
    EXPECT_EQ(setup.getFieldById(32), nullptr);
    ASSERT_NE(setup.getFieldById(31), nullptr);
    EXPECT_EQ((*setup.getFieldById(31))["assetId"], "special");
    EXPECT_EQ((*setup.getFieldById(31))["posX"], 291);
    EXPECT_EQ((*setup.getFieldById(2))["assetId"], "default");
    EXPECT_EQ((*setup.getFieldById(2))["fieldTextColor"], "3d2d05");
    EXPECT_EQ((*setup.getFieldById(1))["stepSound"], "");
    // Stepping on a field and leaving it must sound different on every field. The first one, whose
    // step sound is empty, therefore needs a leave sound.
    for (int id = 1; id <= 31; ++id) {
        const json& field = *setup.getFieldById(id);
        EXPECT_NE(field["stepSound"], field["leaveSound"]) << id;
    }
    // Run interactions have a direction: 5 to 10 has one and 10 to 5 has none. They may also lead
    // backwards, as 22 to 18 does.
    ASSERT_NE(setup.getRunInteractionByFields(5, 10), nullptr);
    EXPECT_EQ((*setup.getRunInteractionByFields(5, 10))["playDecos"], json::array({"fox1"}));
    EXPECT_EQ(setup.getRunInteractionByFields(10, 5), nullptr);
    EXPECT_EQ((*setup.getRunInteractionByFields(22, 18))["playDecos"], json::array({"billy2"}));
    EXPECT_EQ((*setup.treasure)["assetAnimation"].size(), 11u);
    EXPECT_EQ((*setup.treasure)["assetAnimation"].back(), "0010");
    EXPECT_EQ((*setup.helpButton)["fieldTextOptions"]["text"], "boardgame.info_faq");

    // Defaults live in the shared records: a key a reader adds stays.
    auto& decorations = setup.getDecorations();
    auto intro = std::find_if(decorations.begin(), decorations.end(), [](const json& d) { return d["id"] == "introDeco"; });
    ASSERT_NE(intro, decorations.end());
    EXPECT_EQ((*intro)["assetId"].get<std::string>().rfind("title_", 0), 0u);
    EXPECT_EQ((*intro)["touchable"], false);
    for (auto& d : decorations) {
        EXPECT_TRUE(d.contains("playDecos") && d.contains("tweens") && d.contains("assetProperties")) << d["id"];
    }
    // The decorations are handed out by reference, so the mark is found again through a second
    // call. It also stays in the shared setup for whoever reads it later.
    decorations[0]["mark"] = true;
    EXPECT_TRUE(setup.getDecorations()[0]["mark"]);
    const auto fox2 = std::find_if(decorations.begin(), decorations.end(), [](const json& d) { return d["id"] == "fox2"; });
    EXPECT_EQ((*fox2)["assetProperties"]["alpha"], 0) << "its own rest state replaces the default whole";
    // This setup brings its own three packages and needs no event for them, unlike the next one.
    EXPECT_EQ(setup.getShopPices().size(), 3u);
    EXPECT_EQ(setup.getShopPices()[0]["shopPriceId"], "inv_dice_roll_paid_499");

    // Treasurehunt sells the event's packages by place; places outside 1..n are left out.
    auto& hunt = *boardsetups::find("treasurehunt");
    // Two packages are given, so only the places 1 and 2 count. The one with id 5 is left out, and
    // place 2 stays empty without leaving a gap in the list.
    eventManager->refreshFromServer(json::array({boardEvent(
        "treasurehunt", json::array({{{"id", 1}, {"shopPriceId", "a"}}, {{"id", 5}, {"shopPriceId", "b"}}}))}));
    EXPECT_EQ(hunt.getShopPices(), json::array({{{"id", 1}, {"shopPriceId", "a"}}}));
    // The packages are read from the current event at each call, so with the event gone the list
    // is empty and holds nothing from before.
    eventManager->refreshFromServer(json::array());
    EXPECT_EQ(hunt.getShopPices(), json::array());
}

TEST_F(BoardgameTest, TheLogoutClearsThePlayersBoardButKeepsTheTheme) {
    eventManager->refreshFromServer(json::array({boardEvent("xmas18")}));
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(boardgameManager->getTheme(), "xmas18");
    ASSERT_TRUE(loadStatus(status(3, 35)));
    // The roll brings a reward, so there is goal data to clear as well as a record when the logout
    // comes.
    ASSERT_TRUE(rollWith(roll(json::array({{{"type", "chips"}, {"amount", 1}}}))));
    boardgameManager->reset();
    EXPECT_FALSE(boardgameManager->hasBoardgameData());
    EXPECT_TRUE(boardgameManager->getGoalData().is_null());
    // With no record the stage reads 0, a value that none of the replies above gives.
    EXPECT_EQ(boardgameManager->getCurrentStage(), 0);
    // The event is taken away too, so the theme can only come from what the manager kept.
    eventManager->refreshFromServer(json::array());
    EXPECT_EQ(boardgameManager->getTheme(), "xmas18");
}

}  // namespace
