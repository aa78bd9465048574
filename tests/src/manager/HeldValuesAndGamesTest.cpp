/*
 * Checks the values dataManager holds for a session: heartbeat figures, payment multiplier,
 * insurance, last screen, spin counts, notifications and inbox, and then the game list with its
 * lookups, free spins and last played games. Data enters through setters or fixture replies and is
 * read back through getters or sessionField. Several setters look at the config that is held when
 * they run, so setConfig has to come before the data it governs.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/magicBonusManager.h"
#include "tests/src/manager/StateTest.h"

namespace {

using nlohmann::json;

class HeldValuesTest : public StateTest {};

// An absent deal is held as false, not null, so readers must test for that. The second heartbeat
// turns offers off and the offer already held disappears with it.
TEST_F(HeldValuesTest, HeartbeatValuesAreHeld) {
    EXPECT_EQ(dataManager->getPaymentMulti(), 1);
    dataManager->setConfig(fixture("init_reply.json"));  // "offers" on
    applyHeartbeat(fixture("heartbeat_1.json"));
    EXPECT_EQ(dataManager->getSpinPoints(), 40);
    EXPECT_EQ(dataManager->getBiggestWin(), 125000);
    EXPECT_EQ(dataManager->getPaymentMulti(), 2);
    EXPECT_EQ(dataManager->getFirstPaymentMulti(), 4);
    EXPECT_EQ(magicBonusManager->getBonus()["nextBookIn"], 1700003600 + 600);
    const auto& deals = dataManager->sessionField("deals");
    EXPECT_EQ(deals["offer"]["slug"], "spring");
    EXPECT_EQ(deals["event"], false);

    applyHeartbeat(fixture("heartbeat_2.json"));  // "offers" now off
    EXPECT_EQ(dataManager->sessionField("deals")["offer"], false);
    dataManager->setConfig(fixture("init_reply.json"));
    // This offer is refused although the config was just loaded again: the field stays false and
    // the refusal is logged.
    dataManager->setDeals(json{{"offer", {{"slug", "x"}}}});
    EXPECT_EQ(dataManager->sessionField("deals")["offer"], false);
    EXPECT_TRUE(logged("offer not configured for mobile"));
}

// The value arrives as the string "3" and reads back as the number 3. Only that first call raises
// a change event; handing back the held record, or null, leaves the count at 1, so repeated data
// doesn't wake the listeners again.
TEST_F(HeldValuesTest, APaymentMultiplierNotifiesUnlessItIsTheHeldRecord) {
    dataManager->setPaymentMultiplier(json{{"value", "3"}});
    EXPECT_EQ(dataManager->getPaymentMulti(), 3);
    EXPECT_EQ(connectionManager->changeEvents, 1);
    dataManager->setPaymentMultiplier(dataManager->sessionField("paymentMulti"));
    dataManager->setPaymentMultiplier(nullptr);
    EXPECT_EQ(connectionManager->changeEvents, 1);
}

// The owned count leads to the id, but no further than the config allows: 5 owned with three items
// gives insurance3. With none owned the plain name insurance is used. The same plain name comes
// back when insurance2 is the sole configured item and 2 are owned.
TEST_F(HeldValuesTest, TheNextInsuranceIsCappedByTheConfiguredItems) {
    dataManager->setConfig(fixture("init_reply.json"));  // insurance1..3
    dataManager->setUserStats(json{{"inv_insurance_count", 5}});
    EXPECT_EQ(dataManager->getNextInsuranceId(), "insurance3");
    dataManager->setUserStats(json{{"inv_insurance_count", 0}});
    EXPECT_EQ(dataManager->getNextInsuranceId(), "insurance");
    dataManager->setConfig(json{{"config", {{"inventoryItems", {{"insurance2", json::object()}}}}}});
    dataManager->setUserStats(json{{"inv_insurance_count", 2}});
    EXPECT_EQ(dataManager->getNextInsuranceId(), "insurance");
}

// A screen path is cut to one name. A trailing overlay is dropped in favour of the part before it,
// so src.view.shop.overlay gives shop, while a bare "overlay" has nothing before it and stays. The
// main lobby counts as firstMainLobby until a game has been started, and nullopt keeps the held
// name.
TEST_F(HeldValuesTest, TheLastScreenRule) {
    EXPECT_EQ(dataManager->getLastScreen(), "appStart");
    dataManager->setLastScreen("src.view.shop.overlay");
    EXPECT_EQ(dataManager->getLastScreen(), "shop");
    dataManager->setLastScreen("src.view.scenes.mainLobby");
    EXPECT_EQ(dataManager->getLastScreen(), "firstMainLobby");
    dataManager->setLastScreen(std::nullopt);
    EXPECT_EQ(dataManager->getLastScreen(), "firstMainLobby");
    dataManager->increaseGameStarts();
    dataManager->setLastScreen("src.view.scenes.mainLobby");
    EXPECT_EQ(dataManager->getLastScreen(), "mainLobby");
    dataManager->setLastScreen("overlay");
    EXPECT_EQ(dataManager->getLastScreen(), "overlay");
}

// The order within a spin is part of the contract: the ad check first, then the offer check, and
// the pair repeats for the second spin. Starting a game sets the spin count back to 0.
TEST_F(HeldValuesTest, SpinsAskForTheInterstitialThenTheOffer) {
    dataManager->increaseSpinCount();
    dataManager->increaseSpinCount();
    EXPECT_EQ(dataManager->getGameSpinCount(), 2);
    EXPECT_EQ(neighbourCalls(), (std::vector<std::string>{"adManager.checkGameSpinInterstitial",
                                                          "offerManager.checkGameSpinOffer",
                                                          "adManager.checkGameSpinInterstitial",
                                                          "offerManager.checkGameSpinOffer"}));
    dataManager->increaseGameStarts();
    EXPECT_EQ(dataManager->getGameSpinCount(), 0);
}

// The hyphen in the text key becomes an underscore on saving, so won-big is held as won_big.
TEST_F(HeldValuesTest, NotificationsAreKeyedByTheirId) {
    dataManager->saveNotification({.target = "notification", .type = "jackpot", .text = "jackpot.won-big"});
    dataManager->saveCustomNotification("levelup", json{{"level", 5}});
    auto& list = dataManager->getIngameNotifications();
    ASSERT_EQ(list.size(), 2u);
    // This is a copy, so setting p_show on it changes nothing in the store until it is saved.
    // Saving under the same p_id replaces the entry, which is why the size stays 2 and the
    // reference in list sees p_show as 0.
    notificationDataVO first = list.begin()->second;
    EXPECT_EQ(first.p_notificationText, "jackpot.won_big");
    EXPECT_TRUE(first.p_hasInfoIcon);
    first.p_show = 0;
    dataManager->saveMotificationDataVO(first);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(first.p_id).p_show, 0);
    EXPECT_TRUE(std::prev(list.end())->second.p_custom);
    // The list is fetched again after the clear, not read through the older reference.
    dataManager->clear(false);
    EXPECT_TRUE(dataManager->getIngameNotifications().empty());
}

// A message for a known conversation replaces that entry in place: c1 gets the new text and 2
// unreads but keeps its position ahead of c2. The newest item is also held as lastMessage. The c2
// message has no unreads and is still accepted.
TEST_F(HeldValuesTest, InboxMessagesMergeByConversation) {
    auto message = [](const char* text, int unreads) {
        return json{{"item", {{"text", text}, {"created", 1}, {"user", {{"_id", "u"}}}}},
                    {"meta", {{"conversationId", "c1"}, {"unreads", unreads}}}};
    };
    dataManager->updateInbox(message("hi", 1));
    dataManager->updateInbox(json{{"item", {{"text", "other"}}}, {"meta", {{"conversationId", "c2"}}}});
    dataManager->updateInbox(message("again", 2));
    const auto& inbox = dataManager->sessionField("inbox");
    ASSERT_EQ(inbox.size(), 2u);
    EXPECT_EQ(inbox[0]["item"]["text"], "again");
    EXPECT_EQ(inbox[0]["meta"]["unreads"], 2);
    EXPECT_EQ(inbox[0]["lastMessage"]["text"], "again");
    EXPECT_EQ(inbox[1]["lastMessage"]["text"], "other");
}

class GameListTest : public StateTest {
protected:
    // The rows differ on purpose. Ids and unlock levels come both as numbers and as strings, the
    // joker jackpot stands first in book but second in fruits, and gold has no jackpots at all.
    static json games() {
        return json::array({
            {{"slug", "book"}, {"id", 12}, {"publisher", "novo"}, {"mobile", {{"unlockLevel", 12}}},
             {"jackpots", {{{"slug", "j1"}, {"type", "joker"}}, {{"slug", "j2"}, {"type", "mini"}}}}},
            {{"slug", "fruits"}, {"id", "13"}, {"publisher", "novo"}, {"mobile", {{"unlockLevel", "12"}}},
             {"jackpots", {{{"slug", "j3"}, {"type", "mini"}}, {{"slug", "j4"}, {"type", "joker"}}}}},
            {{"slug", "gold"}, {"id", 14}, {"publisher", "merk"}, {"mobile", {{"unlockLevel", 20}}}},
        });
    }
};

// Without the setting, book loses its whole jackpot list, because its first entry is a joker,
// while fruits keeps both entries with the joker in second place. The games are set a second time
// after the config, since the list held so far had already lost its jackpots.
TEST_F(GameListTest, JokerJackpotsNeedTheirFeatureSetting) {
    dataManager->setGames(games());
    EXPECT_FALSE(dataManager->getGameBySlug("book").contains("jackpots"));
    EXPECT_EQ(dataManager->getGameBySlug("fruits")["jackpots"].size(), 2u);
    dataManager->setConfig(json{{"config", {{"featuresConfig", {{"joker", {{"joker-jackpots", true}}}}}}}});
    dataManager->setGames(games());
    EXPECT_EQ(dataManager->getGameBySlug("book")["jackpots"].size(), 2u);
}

// The sizes sit at and beyond the limit of ten: 10 is kept whole, 11 loses one, and 10000 still
// ends at 10. The trace prints the size of the round that failed.
TEST_F(GameListTest, AGamesJackpotListKeepsTheFewTiersAnIconShows) {
    for (const std::size_t sent : {std::size_t{10}, std::size_t{11}, std::size_t{10000}}) {
        SCOPED_TRACE(sent);
        json jackpots = json::array();
        for (std::size_t i = 0; i < sent; ++i) jackpots.push_back({{"slug", "j" + std::to_string(i)}, {"type", "mini"}});
        dataManager->setGames(json::array({{{"slug", "book"}, {"jackpots", jackpots}}}));
        const json held = dataManager->getGameBySlug("book")["jackpots"];
        ASSERT_EQ(held.size(), std::min<std::size_t>(sent, 10));
        EXPECT_EQ(held[0]["slug"], "j0") << "the first ones, in the server's order";
    }
}

// Before a game list arrives, lookups give null or an empty list instead of failing, and the same
// goes for a missing or unknown slug.
TEST_F(GameListTest, Lookups) {
    EXPECT_TRUE(dataManager->getGameBySlug("book").is_null());
    EXPECT_TRUE(dataManager->getGamesByUnlockLevel(12).empty());
    dataManager->setGames(games());
    EXPECT_TRUE(dataManager->getGameBySlug(std::nullopt).is_null());
    EXPECT_TRUE(dataManager->getGameBySlug("missing").is_null());
    // Ids match by JSON type as well as value: 12 finds book but "12" doesn't, and "13" finds
    // fruits but 13 doesn't. Unlock levels are looser, as "12" finds both the number and the
    // string.
    EXPECT_EQ(dataManager->getGameById(12)["slug"], "book");
    EXPECT_TRUE(dataManager->getGameById("12").is_null());
    EXPECT_EQ(dataManager->getGameById("13")["slug"], "fruits");
    EXPECT_TRUE(dataManager->getGameById(13).is_null());
    EXPECT_EQ(dataManager->getGamesByUnlockLevel("12"), (std::vector<std::string>{"book", "fruits"}));
    EXPECT_EQ(dataManager->getGamesByPublisher("novo").size(), 2u);
}

// Entries for one publisher add up, 10 + 20 = 30, and are kept apart from the game's own 5. A game
// whose publisher has no entry gets zeros and no publisher slug, so the slug must be checked
// before use.
TEST_F(GameListTest, FreeSpinsByGameAndPublisher) {
    dataManager->setGames(games());
    EXPECT_EQ(dataManager->getFreeSpinsForGame("book").game, 0);
    dataManager->setFreeSpins(json::array({{{"publisher", "novo"}, {"amount", 10}},
                                           {{"publisher", "novo"}, {"amount", 20}},
                                           {{"game", "book"}, {"amount", 5}}}));
    auto book = dataManager->getFreeSpinsForGame("book");
    EXPECT_EQ(book.game, 5);
    EXPECT_EQ(book.publisher, 30);
    EXPECT_EQ(book.publisherSlug, "novo");
    auto gold = dataManager->getFreeSpinsForGame("gold");
    EXPECT_EQ(gold.game + gold.publisher, 0);
    EXPECT_FALSE(gold.publisherSlug);
}

// An empty history reads as an empty array, in the local settings as well. At most six slugs are
// kept, newest last: after g the list is b to g, and playing b again leaves c, d, e, f, g, b.
TEST_F(GameListTest, LastPlayedGames) {
    EXPECT_EQ(dataManager->getLastPlayedGames(), json::array());
    EXPECT_EQ(dataManager->getLocalConfigValue("lastPlayedGames"), json::array());
    for (const char* slug : {"a", "b", "c", "d", "e", "f", "g", "b"}) dataManager->addLastPlayedGame(slug);
    EXPECT_EQ(dataManager->getLastPlayedGames(), (json{"c", "d", "e", "f", "g", "b"}));
}

}  // namespace
