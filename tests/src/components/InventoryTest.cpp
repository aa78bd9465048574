// The inventory: taking over tables, the automatic start, use requests and
// the common handling of their answers, against the test server.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/LobbyGameHooks.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// The tests write end times relative to this second, so that running and ended records do not
// depend on the real clock.
constexpr std::int64_t kNow = 1'700'000'000;

struct Used {
    // A count rather than a flag, so that a callback run twice for one request shows up.
    int calls = 0;
    bool used = false;
    json item;
};

class InventoryTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The inventory's end times are compared with this clock, and runtime().advance() moves it
        // on in milliseconds: advance(1000) takes it to kNow + 1.
        engine::runtime().setDeviceTime(kNow);
    }
    static InventoryManager& inv() { return *inventoryManager; }
    static InventoryManager::ItemCallback record(const std::shared_ptr<Used>& used) {
        // The lambda shares ownership of the record, so an answer that comes after the test body
        // has ended still writes to live memory.
        return [used](bool ok, const json& item) {
            ++used->calls;
            used->used = ok;
            used->item = item;
        };
    }
    bool waitUntilCalled(const std::shared_ptr<Used>& used) {
        // Runs the runtime until the first callback. The condition is also met by two calls, so a
        // test that cares about duplicates must check the count itself.
        return engine::runtime().runUntil([used] { return used->calls > 0; });
    }
    // Counts what reached the test server, so a zero is meaningful once a request has had time to
    // arrive; some tests advance the runtime first for that reason.
    static std::size_t activations() { return server().requests("inventory/activate").size(); }
};

TEST_F(InventoryTest, AnInventoryReplacesBothTablesWholeAndNamesItsRecords) {
    // One record is an object and one a plain count. The object comes back with its own key added
    // as itemName, while the 3 has no place for a name and comes back unchanged.
    inv().refreshInventoryData({{"available", {{"scratch-card", {{"items", {1, 2}}}}, {"coins", 3}}},
                                {"active", {{"xp-booster", {{"end", kNow + 60}, {"category", "booster"}}}}}});
    EXPECT_EQ(inv().getAvailableItem("scratch-card")["itemName"], "scratch-card");
    EXPECT_EQ(inv().getAvailableItem("coins"), 3);
    EXPECT_TRUE(inv().hasActiveItem("xp-booster"));
    // The count of 0 is part of a valid table, yet the item must read as not available.
    inv().refreshInventoryData({{"available", {{"coins", 0}}}});
    EXPECT_TRUE(inv().active().empty()) << "a missing part leaves its table empty";
    EXPECT_FALSE(inv().hasAvailableItem("coins"));
    EXPECT_FALSE(inv().useItem("coins")) << "a count of 0 sends nothing";
    // Both parts have the wrong type here, an array and a string, and must end as empty tables
    // instead of raising an error.
    inv().refreshInventoryData({{"available", json::array()}, {"active", "broken"}});
    EXPECT_TRUE(inv().available().empty());
    inv().refreshInventoryData("not a table");
    // Four calls were made but three count: an object with broken parts is still a refresh, a bare
    // string is not.
    EXPECT_EQ(inv().refreshes, 3);
    EXPECT_EQ(activations(), 0u);
}

TEST_F(InventoryTest, ActiveRecordsByCategoryMustStillRun) {
    // Both records share a category and differ in their end. a-old ended one second ago; b-new has
    // five seconds left and gives its end as a string, which must be read as a number too.
    inv().refreshInventoryData({{"active",
                                 {{"a-old", {{"category", "daily-bonus-calendar-booster"}, {"end", kNow - 1}}},
                                  {"b-new", {{"category", "daily-bonus-calendar-booster"}, {"end", std::to_string(kNow + 5)}}}}}});
    auto found = inv().getActiveItemByCategory("daily-bonus-calendar-booster");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->second, "b-new");
    // The second lookup ignores the end time. The json object keeps its keys sorted, so a-old
    // comes before b-new and is the one returned.
    EXPECT_EQ(inv().getActiveItemByCategory2("daily-bonus-calendar-booster")->second, "a-old");
    EXPECT_FALSE(inv().getActiveItemByCategory("other"));
}

TEST_F(InventoryTest, TheShopIdComesFromTheItemConfiguration) {
    // The configuration spells the key with an underscore while the lookup below uses a hyphen, so
    // the name has to be converted on the way. The insurance has an entry without a shopId, which
    // must give an empty result.
    inv().saveInvConfig({{"scratch_card", {{"shopId", "sc.pack"}}}, {"insurance", json::object()}});
    EXPECT_EQ(inv().getInventoryShopId("scratch-card"), "sc.pack");
    EXPECT_FALSE(inv().getInventoryShopId("insurance"));
    inv().setItemCooldown({{"insurance", 30}});
    EXPECT_EQ(inv().getItemCooldown("insurance"), 30);
    EXPECT_EQ(inv().getItemCooldown("other"), 0);
}

// --- Automatic start ------------------------------------------------------------

TEST_F(InventoryTest, TheInsuranceIsRenewedOnlyAfterTheActiveOneEnded) {
    reply("inventory/activate", {{"status", 200}});
    const json available = {{"insurance", {{"category", "insurance"}}}};
    // The end equals the device time exactly. The record counts as running up to and including
    // that second, so the refresh must not start another insurance.
    inv().refreshInventoryData({{"available", available}, {"active", {{"insurance", {{"end", kNow}}}}}});
    EXPECT_EQ(activations(), 0u) << "at its end to the second it still runs";
    engine::runtime().advance(1000);
    // The tables are the same as before and the clock alone has moved, to kNow + 1. The refresh is
    // what runs the automatic start, so it has to be repeated for the renewal to happen.
    inv().refreshInventoryData({{"available", available}, {"active", {{"insurance", {{"end", kNow}}}}}});
    ASSERT_TRUE(waitForRequests("inventory/activate", 1));
    EXPECT_EQ(bodyOf("inventory/activate"), json({{"deviceId", "dev-1"}, {"sessionId", "sess-1"}, {"item", "insurance"}}));
    // The answer is awaited as well, so that the request is not still open when the test ends.
    ASSERT_TRUE(waitForAnswers(1));
}

TEST_F(InventoryTest, TheMatchThreeCheckEndsTheAutomaticStart) {
    match3Manager->calls.clear();  // the manager exists now
    // Both items are on offer. The match-three card leads to a status check, and the run ends
    // there without an activation for the package behind it.
    inv().refreshInventoryData({{"available", {{"match-three-card", 1}, {"treasure-cards-package", 1}}}});
    EXPECT_EQ(match3Manager->calls, std::vector<std::string>{"checkStatus"});
    EXPECT_EQ(activations(), 0u);
}

TEST_F(InventoryTest, APackageWaitsForALiveCasinoSocket) {
    inv().refreshInventoryData({{"available", {{"treasure-cards-package", 1}}}});
    // Gives a delayed start time to show itself before the requests are counted.
    engine::runtime().advance(100);
    EXPECT_EQ(activations(), 0u);
}

TEST_F(InventoryTest, APausedAutomaticStartStartsNothing) {
    inv().pauseAutoStart();
    // Without the pause this refresh would activate the insurance. The refresh is not made up for
    // when the pause is lifted; a later one would have to trigger the start.
    inv().refreshInventoryData({{"available", {{"insurance", 1}}}});
    inv().resumeAutoStart();
    engine::runtime().advance(100);
    EXPECT_EQ(activations(), 0u) << "switching on does not run it";
}

// --- Use requests and answers ------------------------------------------------------

TEST_F(InventoryTest, AUseRequestCarriesTheCallersParams) {
    // The outer status belongs to the server's reply and the inner one to the item. The inner 1 is
    // what makes the callback report the item as used.
    reply("inventory/activate", {{"status", 200}, {"item", {{"item", "spin-x"}, {"status", 1}}}});
    inv().pauseAutoStart();
    inv().refreshInventoryData({{"available", {{"spin-x", 2}}}});
    auto used = std::make_shared<Used>();
    // The caller's params are laid over the standard fields: deviceId changes from dev-1 to other,
    // multiplierId is added, and sessionId stays because the caller does not name it.
    ASSERT_TRUE(inv().useItem("spin-x", {{"multiplierId", 7}, {"item", "spin-x"}, {"deviceId", "other"}}, record(used)));
    ASSERT_TRUE(waitUntilCalled(used));
    EXPECT_EQ(bodyOf("inventory/activate"),
              json({{"deviceId", "other"}, {"sessionId", "sess-1"}, {"item", "spin-x"}, {"multiplierId", 7}}));
    EXPECT_TRUE(used->used);
    EXPECT_EQ(used->item["item"], "spin-x");
    // The item is in the available table alone, and useActiveItem looks for an active record, so
    // the call is refused at once.
    EXPECT_FALSE(inv().useActiveItem("spin-x", json::object())) << "not active";
}

struct AnswerCase {
    const char* name;
    json rule;  // what the server answers
    bool used;
    // Kept apart from used because the two can differ: an answer may change the wallet although
    // the item was not used.
    bool walletChanged;
};

class InventoryAnswerTest : public InventoryTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(InventoryAnswerTest, EndsInTheCallersCallbackOnce) {
    const auto& c = GetParam();
    reply("inventory/activate", c.rule);
    // The starting value must differ from the chips in the table's answers (9, 800 and 900), or a
    // changed wallet would look unchanged.
    dataManager->setWallet(json(500));
    // The refresh on the next line would otherwise activate the insurance by itself, and that
    // request would mix with the one under test.
    inv().pauseAutoStart();
    inv().refreshInventoryData({{"available", {{"insurance", 1}}}});
    auto used = std::make_shared<Used>();
    ASSERT_TRUE(inv().useItem("insurance", json::object(), record(used)));
    ASSERT_TRUE(waitUntilCalled(used));
    // Leaves two seconds for a second callback, such as one from a late timeout or retry, before
    // the count is checked.
    engine::runtime().advance(2000);
    EXPECT_EQ(used->calls, 1);
    EXPECT_EQ(used->used, c.used);
    EXPECT_EQ(dataManager->getWallet() != 500, c.walletChanged);
}

// The first and fourth rows show the order of handling. With errors present the wallet part is
// ignored, so 500 stays although the answer says 9. With an item status of 0 and no errors the
// wallet becomes 800, yet the callback still gets false.
INSTANTIATE_TEST_SUITE_P(
    Answers, InventoryAnswerTest,
    ::testing::Values(
        AnswerCase{"errors",
                   {{"status", 200}, {"errors", {{{"code", 3}}}}, {"user", {{"wallet", {{"chips", 9}}}}}},
                   false, false},
        AnswerCase{"serverError", {{"status", 500}}, false, false},
        AnswerCase{"notJson", {{"text", "<html>"}}, false, false},
        AnswerCase{"statusNotOne",
                   {{"status", 200}, {"item", {{"item", "insurance"}, {"status", 0}}},
                    {"user", {{"wallet", {{"chips", 800}}}}}},
                   false, true},
        AnswerCase{"used",
                   {{"status", 200}, {"item", {{"item", "insurance"}, {"status", 1}}},
                    {"user", {{"wallet", {{"chips", 900}, {"real", 5}}}}}},
                   true, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(InventoryTest, AWalletAndInventoryAnswerNotifiesOnce500MsLater) {
    // The answer carries wallet, inventory and item together. The tables it brings replace the old
    // ones, which is why the insurance moves from available to active below without a further
    // refresh.
    reply("inventory/activate",
          {{"status", 200},
           {"user", {{"wallet", {{"chips", 12345}, {"real", 77}}}}},
           {"inventory", {{"available", json::object()}, {"active", {{"insurance", {{"end", kNow + 86400}}}}}}},
           {"item", {{"item", "insurance"}, {"status", 1}}}});
    inv().pauseAutoStart();
    inv().refreshInventoryData({{"available", {{"insurance", 1}}}});
    auto used = std::make_shared<Used>();
    inv().useItem("insurance", json::object(), record(used));
    ASSERT_TRUE(waitUntilCalled(used));
    EXPECT_EQ(dataManager->getWallet(), 12345);
    EXPECT_EQ(dataManager->getRealWallet(), 77);
    EXPECT_TRUE(inv().isInsuranceActive());
    EXPECT_FALSE(inv().hasAvailableItem("insurance"));
    // Drops what was noted up to the callback, so the list holds just what the delayed
    // notification adds.
    events.clear();
    // Stops one millisecond short of the delay; the next single step must bring the event. This
    // works because the wait above ends as soon as the callback has run.
    engine::runtime().advance(499);
    EXPECT_TRUE(events.empty());
    engine::runtime().advance(1);
    EXPECT_EQ(events, std::vector<std::string>{"notify"});
    // Wallet and inventory both changed, but they share one notification, so nothing more may
    // follow.
    engine::runtime().advance(3000);
    EXPECT_EQ(events.size(), 1u);
}

class Lobby : public engine::Scene, public LobbySceneHooks, public LobbyGameHooks {
public:
    void enableLowProfile() override {}
    void disableLowProfile() override {}
    void setIntroAnimationEndCallback(std::function<void()> callback) override {
        // There is no intro animation here, so the callback runs at once; whoever waits for the
        // end of the intro would otherwise not go on.
        if (callback) callback();
    }
    void refreshGame(const std::string& slug) override { refreshed.push_back(slug); }
    // Static because the registry's factory creates the scene and hands over its ownership,
    // leaving the test no instance to ask. It outlives the scene, so a test must clear it first.
    static inline std::vector<std::string> refreshed;
};

TEST_F(InventoryTest, AnUnlockedGameIsRedrawnOnlyInTheLobby) {
    engine::scenes().registry().add(kMainLobbyScene, [] { return std::make_unique<Lobby>(); });
    engine::scenes().registry().add(kGameWebViewScene, [] { return std::make_unique<engine::Scene>(); });
    Lobby::refreshed.clear();
    dataManager->setUserField("level", 7);
    dataManager->setGames(json::array({{{"slug", "gold-rush"}, {"mobile", {{"unlockLevel", 30}}}}}));
    // Looks the game up again on each call, since a copy taken now would not show the later
    // change.
    const auto unlockLevel = [] { return dataManager->getGameBySlug("gold-rush")["mobile"]["unlockLevel"]; };
    reply("inventory/activate", {{"status", 200}, {"item", {{"item", "unlock-game"}, {"status", 1}, {"slug", "gold-rush"}}}});
    inv().pauseAutoStart();
    inv().refreshInventoryData({{"available", {{"unlock-game", 2}}}});
    uiManager->start();
    // The change to the lobby scene gets two frames to take effect before isInLobby() is asked.
    engine::runtime().stepFrame();
    engine::runtime().stepFrame();
    ASSERT_TRUE(uiManager->isInLobby());
    auto first = std::make_shared<Used>();
    inv().unlockGame("gold-rush", record(first));
    ASSERT_TRUE(waitUntilCalled(first));
    EXPECT_EQ(bodyOf("inventory/activate")["slug"], "gold-rush");
    EXPECT_EQ(unlockLevel(), 7) << "open from the player's level";
    EXPECT_EQ(Lobby::refreshed, std::vector<std::string>{"gold-rush"});

    // While a slot game runs: unlocked, not redrawn.
    dataManager->updateGameBySlug("gold-rush", [](json& g) { g["mobile"]["unlockLevel"] = 30; });
    uiManager->showWebView({.link = "https://games.test/slot", .ignoreFadeIn = true, .gameId = "slot"});
    engine::runtime().stepFrame();
    engine::runtime().stepFrame();
    auto second = std::make_shared<Used>();
    inv().unlockGame("gold-rush", record(second));
    ASSERT_TRUE(waitUntilCalled(second));
    EXPECT_EQ(unlockLevel(), 7);
    // The one entry is from the first unlock: the second changed the game's data but did not reach
    // the lobby.
    EXPECT_EQ(Lobby::refreshed.size(), 1u);
}

TEST_F(InventoryTest, APackageAnswerGoesToTheUnboxing) {
    // One card and two compilations come in the same item. They part ways afterwards: the
    // compilations go to treasureCardManager, while the cards are taken out before the caller's
    // callback gets the item.
    reply("inventory/activate",
          {{"status", 200},
           {"item", {{"item", "treasure-cards-package"}, {"status", 1}, {"cards", {{{"cardId", 1}, {"rarity", 2}}}},
                     {"compilations", {{{"compilationId", 7}, {"startDate", 0}}, {{"compilationId", 8}, {"startDate", 0}}}}}}});
    inv().pauseAutoStart();
    inv().refreshInventoryData({{"available", {{"treasure-cards-package", 1}}}});
    auto used = std::make_shared<Used>();
    inv().useItem("treasure-cards-package", json::object(), record(used));
    ASSERT_TRUE(waitUntilCalled(used));
    EXPECT_FALSE(used->item.contains("cards")) << "handed on without the package's cards";
    EXPECT_EQ(treasureCardManager->getCompilations().size(), 2u);
    EXPECT_TRUE(treasureCardManager->getNewCards().empty()) << "the package's cards are never new cards";
}

TEST_F(InventoryTest, TwoOverlappingRequestsEachHearTheirOwnAnswer) {
    reply("inventory/activate", {{"status", 200}, {"item", {{"item", "coins"}, {"status", 1}}}});
    inv().pauseAutoStart();
    inv().refreshInventoryData({{"available", {{"coins", 5}}}});
    auto first = std::make_shared<Used>();
    auto second = std::make_shared<Used>();
    inv().useItem("coins", json::object(), record(first));
    // Sent before the first answer is in. The callbacks must be kept per request; a single shared
    // slot would let the second replace the first, leaving first->calls at 0.
    inv().useItem("coins", json::object(), record(second));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return first->calls && second->calls; }));
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
}

TEST_F(InventoryTest, TheDefaultScenarioAnswersTheActivation) {
    // No reply is set afterwards, so the server's default answer is what gets tested. It has to
    // report the item as used and also bring an active insurance.
    server().reset();
    inv().pauseAutoStart();
    inv().refreshInventoryData({{"available", {{"insurance", 1}}}});
    auto used = std::make_shared<Used>();
    inv().useItem("insurance", json::object(), record(used));
    ASSERT_TRUE(waitUntilCalled(used));
    EXPECT_TRUE(used->used);
    EXPECT_TRUE(inv().isInsuranceActive());
}

}  // namespace
