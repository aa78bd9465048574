// The loyalty manager: its answers before and after the rank details, the
// heartbeat's loyalty fields, the server layers held until the casino start,
// the monthly surprise and its claim, the monthly offer, and the logout.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "src/init/initAppLogin.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/loyaltymanager/LoyaltyLinks.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/uiManager.h"
#include "tests/src/loyalty/LoyaltyTest.h"

using nlohmann::json;

namespace {

using Names = std::vector<std::string>;

// The slug and the items lie inside the details, next to the level. The list is built with
// json::array because a braced list with a single entry need not become an array.
json levelSurprise(const std::string& slug) {
    return {{"level", 3}, {"details", {{"slug", slug}, {"items", json::array({json{{"type", "chips"}, {"amount", 1000}}})}}}};
}

// Builds a layer as a heartbeat carries it, with type and data side by side. Tests that call
// openLoyaltyLayerByServer themselves pass only the data part, since that method takes the type as
// its own argument.
json offerLayer(const std::string& type, const std::string& slug) {
    return {{"type", type}, {"data", {{"slug", slug}, {"goods", json::array({json{{"type", "chips"}, {"amount", 5}}})}}}};
}

class LoyaltyManagerTest : public LoyaltyTest {
protected:
    // Loads the rank details from the scenario's nine rows.
    void loadDetails() {
        // The flag is set by the manager's callback, which also has to come when the details are
        // already held, as one test loads them twice. A failed assertion here ends only this
        // helper, not the test that called it.
        bool done = false;
        loyaltyManager->checkLoyaltyData([&done] { done = true; });
        ASSERT_TRUE(engine::runtime().runUntil([&done] { return done; }, 10000));
    }
    // Counts what reached the store itself. A test that replaces the loadProducts link bypasses
    // this count and has to keep its own.
    std::size_t productLoads() const {
        std::size_t n = 0;
        for (const auto& call : store->received()) n += call.name == "loadProducts" ? 1 : 0;
        return n;
    }
    // An empty scene registered under the main lobby's name is enough for the manager to take the
    // lobby as showing. The replaced teaser link writes the redraws into actions, so this has to
    // run before the heartbeats whose redraws are checked.
    void inMainLobby() {
        engine::scenes().registry().add(kMainLobbyScene, [] { return std::make_unique<engine::Scene>(); });
        engine::scenes().gotoScene(kMainLobbyScene);
        engine::runtime().advance(100);
        loyaltyLinks->teaserAction = [this](const std::string& action) { actions.push_back(action); };
    }
    Names actions;
};

TEST_F(LoyaltyManagerTest, BeforeAnyHeartbeatThePlayerHoldsNoRankAndNoBenefits) {
    EXPECT_EQ(loyaltyManager->getCurrentRank(), 0);
    EXPECT_EQ(loyaltyManager->getProgressViewState(), "NONE");
    EXPECT_EQ(loyaltyManager->getPoints(), 0);
    EXPECT_EQ(loyaltyManager->getTargetPoints().from, 0);
    EXPECT_EQ(loyaltyManager->getTargetPoints().to, 0);
    const auto monthly = loyaltyManager->getMontlyPoints();
    EXPECT_EQ(monthly.current + monthly.to, 0);
    EXPECT_FALSE(monthly.reached);
    // Rank 3 has benefits once the details are loaded. Without them each of the seven ids answers
    // an empty string, not null or zero.
    for (int benefit = 1; benefit <= 7; ++benefit) EXPECT_EQ(loyaltyManager->getBenefitValueByRankAndId(3, benefit), "");
    EXPECT_TRUE(loyaltyManager->getBenefitDataByRankName("opal").is_null());
    EXPECT_FALSE(loyaltyManager->hasLevelDetailsData());
    EXPECT_EQ(loyaltyManager->getLoyaltyPointsPerLevel(), 0);
}

TEST_F(LoyaltyManagerTest, TheTablesNameRanksAndBenefitsAndAnswerNoneOrErrorOutsideThem) {
    struct Row {
        json rank;
        const char* name;
    };
    // Ranks arrive as JSON and may be text: "3" reads as 3. Text that is no number, a fraction
    // such as 2.5, null, and numbers outside 0 to 8 all give "none".
    for (const auto& r : {Row{0, "none"}, Row{9, "none"}, Row{-1, "none"}, Row{"3", "opal"}, Row{3, "opal"},
                          Row{"x", "none"}, Row{2.5, "none"}, Row{nullptr, "none"}, Row{8, "diamond"}}) {
        EXPECT_EQ(LoyaltyManager::getLoyaltyRankName(r.rank), r.name) << r.rank;
    }
    EXPECT_EQ(LoyaltyManager::getLoyaltyRankName(1), "quartz");
    EXPECT_EQ(LoyaltyManager::getLoyaltyRankBorderByNr(3), "silver");
    EXPECT_EQ(LoyaltyManager::getLoyaltyRankBorderByNr(4), "gold");
    EXPECT_EQ(LoyaltyManager::getLoyaltyRankBorderByNr(0), "none");
    // Rank names are matched without regard to case, here and in the colour lookup below.
    EXPECT_EQ(LoyaltyManager::getLoyaltyIdByRankName("Ruby"), 6);
    EXPECT_EQ(LoyaltyManager::getLoyaltyIdByRankName("none"), 0);
    EXPECT_EQ(LoyaltyManager::getLoyaltyColorByRankName("OPAL"), "a68bfd");
    EXPECT_EQ(LoyaltyManager::getLoyaltyColorByRankName("glass"), "");
    struct BenefitRow {
        int id;
        const char* name;
        const char* type;
    };
    for (const auto& b : {BenefitRow{1, "extrachips", "NUMBER"}, BenefitRow{4, "specialslots", "BOOLEAN"},
                          BenefitRow{5, "specialjackpot", "NUMBER"}, BenefitRow{7, "vipsupport", "BOOLEAN"},
                          BenefitRow{0, "error", ""}, BenefitRow{8, "error", ""}}) {
        EXPECT_EQ(LoyaltyManager::getBenefitNameById(b.id), b.name) << b.id;
        EXPECT_EQ(LoyaltyManager::getBenefitValueType(b.id), b.type) << b.id;
    }
    EXPECT_EQ(LoyaltyManager::getBenefitIdByName("monthlygift"), 6);
    // An unknown benefit name answers -1, whereas the rank lookup above answers 0 for "none",
    // which is a rank of its own.
    EXPECT_EQ(LoyaltyManager::getBenefitIdByName("personaljackpot"), -1);
    // Eight counts the ranks from quartz to diamond. Rank 0 is left out, so a loop over all ranks
    // runs from 0 up to and including this number.
    EXPECT_EQ(LoyaltyManager::getRankLenght(), 8);
    EXPECT_EQ(LoyaltyManager::getBenefitLenght(), 7);
}

TEST_F(LoyaltyManagerTest, HeartbeatsSetTheRankAndARankChangeInTheLobbyRedrawsItOnce) {
    inMainLobby();
    ASSERT_TRUE(heartbeat({}));  // no loyalty: rank 0, no change
    EXPECT_EQ(loyaltyManager->getCurrentRank(), 0);
    EXPECT_FALSE(loyaltyManager->hasLevelDetailsData());
    EXPECT_TRUE(actions.empty());

    // The level comes as the text "3" and has to end up as the number 3 in getCurrentRank.
    const json status = {{"level", "3"}, {"currentPoints", 17000}, {"monthlyPoints", 800},
                         {"monthlyGoalPoints", 2000}, {"monthlyGoalReached", false}};
    ASSERT_TRUE(heartbeat({{"loyalty", status}, {"loyaltyLevelUp", 40}}));
    EXPECT_EQ(loyaltyManager->getCurrentRank(), 3);
    EXPECT_EQ(loyaltyManager->getProgressViewState(), "PROGRESS");
    EXPECT_EQ(loyaltyManager->getPoints(), 17000);
    EXPECT_EQ(loyaltyManager->getMontlyPoints().current, 800);
    EXPECT_EQ(loyaltyManager->getMontlyPoints().to, 2000);
    EXPECT_EQ(loyaltyManager->getLoyaltyPointsPerLevel(), 40);
    // One rank change, from 0 to 3, gives one redraw. The drop back to 0 at the end gives the
    // second, while the heartbeat between them with the same rank gives none.
    EXPECT_EQ(actions, Names{"lobbyfilter"});

    ASSERT_TRUE(heartbeat({{"loyalty", status}}));  // the same rank: nothing to redraw
    EXPECT_EQ(actions, Names{"lobbyfilter"});
    EXPECT_EQ(loyaltyManager->getLoyaltyPointsPerLevel(), 40) << "kept by a reply without it";
    // A reply without the loyalty field is not ignored: it sets the rank back to 0. The points per
    // level behave differently and outlive such a reply.
    ASSERT_TRUE(heartbeat({}));  // back to rank 0
    EXPECT_EQ(loyaltyManager->getCurrentRank(), 0);
    EXPECT_EQ(actions, (Names{"lobbyfilter", "lobbyfilter"}));
}

TEST_F(LoyaltyManagerTest, TheDetailsGiveBenefitsByRankWithTheClientsJackpotShares) {
    loadDetails();
    ASSERT_TRUE(loyaltyManager->hasAllDetailsData());
    // Indexed by rank, 0 to 8. The client's share replaces the server's value in each row, so a
    // rank 3 row that came with 0.5 answers 0.25.
    const double shares[] = {0, 0.05, 0.15, 0.25, 0.35, 0.45, 0.6, 0.75, 1};
    for (int rank = 0; rank <= 8; ++rank) {
        EXPECT_EQ(loyaltyManager->getBenefitValueByRankAndId(rank, 5), shares[rank]) << rank;  // the server sent 0.5
    }
    EXPECT_EQ(loyaltyManager->getBenefitValueByRankAndName("AMBER", 2), 0.05);
    EXPECT_EQ(loyaltyManager->getBenefitValueByRankAndName("jade", 4), true);
    EXPECT_EQ(loyaltyManager->getBenefitValueByRankAndName("jade", 8), "") << "no benefit 8 even with a row";
    EXPECT_EQ(loyaltyManager->getBenefitValueByRankAndName("glass", 1), "");
    EXPECT_EQ(loyaltyManager->getBenefitDataByRankName("none")["points"], 0) << "the row is named \"None\"";

    // Target points: the next rank's, at the top rank the top rank's own.
    loyaltyManager->setLevelDetailsData({{"level", 0}, {"currentPoints", 150}});
    // Rank 0 aims at the points of rank 1, which are 1000 in these rows.
    EXPECT_EQ(loyaltyManager->getTargetPoints().to, 1000);
    loyaltyManager->setLevelDetailsData({{"level", 8}, {"currentPoints", 120000}});
    // Rank 8 has no next row, so the target stays its own 1500000. The player's 120000 points do
    // not matter for the choice: the rank alone makes the state "END".
    EXPECT_EQ(loyaltyManager->getTargetPoints().from, 120000);
    EXPECT_EQ(loyaltyManager->getTargetPoints().to, 1500000);
    EXPECT_EQ(loyaltyManager->getProgressViewState(), "END");
    loyaltyManager->setLevelDetailsData({{"level", 1}});
    EXPECT_EQ(loyaltyManager->getProgressViewState(), "START");

    // Held for good: a second check asks nothing.
    const auto requests = server().requests("loyalty/allDetails").size();
    loadDetails();
    EXPECT_EQ(server().requests("loyalty/allDetails").size(), requests);
}

TEST_F(LoyaltyManagerTest, AShortRowListSetsJackpotSharesOnlyInItsRows) {
    // Eight rows cover the ranks 0 to 7, and diamond is the one left out. The 0.9 in each row is
    // there to be overwritten by the client's shares.
    json rows = json::array();
    for (const char* name : {"none", "quartz", "amber", "opal", "jade", "sapphire", "ruby", "emerald"}) {
        rows.push_back({{"name", name}, {"points", 10}, {"special_jackpots", 0.9}});
    }
    reply("loyalty/allDetails", {{"status", 200}, {"loyaltyData", rows}});
    loadDetails();
    EXPECT_EQ(loyaltyManager->getBenefitValueByRankAndId(7, 5), 0.75);
    EXPECT_EQ(loyaltyManager->getBenefitValueByRankAndId(8, 5), "") << "diamond has no row";
    loyaltyManager->setLevelDetailsData({{"level", 7}, {"currentPoints", 5}});
    // Rank 7 is not the top rank, so its target would be read from row 8. As that row is absent
    // the target is 0, and nothing is read past the end of the list.
    EXPECT_EQ(loyaltyManager->getTargetPoints().to, 0);
}

// One way for the details to fail: the name labels the case and the rule is the reply the server
// gives.
struct DetailsFailure {
    const char* name;
    json rule;
};

// Joins the manager's fixture with the parameter interface, so each failure runs as its own test
// with a fresh set-up.
class DetailsFailureTest : public LoyaltyManagerTest, public ::testing::WithParamInterface<DetailsFailure> {};

// Nothing opens, and the next opening asks again.
TEST_P(DetailsFailureTest, OpensNothingAndTheNextOpeningAsksAgain) {
    reply("loyalty/allDetails", GetParam().rule);
    const auto before = answers();
    loyaltyManager->showOverlay();
    // Waits until the failed answer has been handled. Checking earlier would pass merely because
    // the request was still under way.
    ASSERT_TRUE(waitForAnswers(before + 1));
    engine::runtime().advance(100);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(loyaltyManager->hasAllDetailsData());

    // Without the standing failure the server gives its usual rows again. Two requests are then
    // expected, the failed one and this new one, which shows that the failure was not kept as a
    // result.
    server().clearReply("loyalty/allDetails");
    loyaltyManager->showOverlay();
    ASSERT_TRUE(waitForRequests("loyalty/allDetails", 2));
    ASSERT_TRUE(engine::runtime().runUntil([this] { return !opened.empty(); }, 10000));
    EXPECT_EQ(opened, Names{LoyaltyManager::kOverlay});
    // The overlay opens with an empty object as its parameters, not with null.
    EXPECT_EQ(openedParams[0], json::object());
}

// The last argument turns each name into the end of the test's name, so a name has to be unique
// and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Loyalty, DetailsFailureTest,
                         ::testing::Values(DetailsFailure{"error", {{"status", 500}, {"errors", json::array({json{{"code", 1}}})}}},
                                           DetailsFailure{"noData", {{"status", 200}}},
                                           DetailsFailure{"dataNotAList", {{"status", 200}, {"loyaltyData", 3}}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LoyaltyManagerTest, WithoutItsPackOrWithLoyaltyOffNoLoyaltyOverlayOpens) {
    // Loaded first, so that missing details cannot be the reason why nothing opens below.
    loadDetails();
    enableFeatures({{"leagueloyalty", false}});
    loyaltyManager->showOverlay();
    loyaltyManager->openStateUpOverlay(2);
    EXPECT_TRUE(opened.empty());

    // The pack must be fetched and no loader screen can show it: nothing opens.
    enableFeatures({{"leagueloyalty", true}});
    dataManager->setAssetConfigValue("assetfeatureloyalty", nullptr);
    loyaltyManager->showOverlay();
    engine::runtime().advance(1000);
    EXPECT_TRUE(opened.empty());
}

TEST_F(LoyaltyManagerTest, ServerLayersWaitForTheCasinoStartAndOpenInArrivalOrder) {
    loadDetails();
    ASSERT_TRUE(heartbeat({{"loyaltyLayers", {offerLayer("level-dropped", "drop-1"), offerLayer("regulation-offer", "last-2"),
                                              {{"type", "regulation-drop"}}, offerLayer("montly-offer", "month-3")}}}));
    // This type carries its slug one level deeper, inside specialOffer, yet it has to end up as
    // "save-4" in the opened offer. With it four layers are held: three from the first heartbeat
    // and one from this.
    ASSERT_TRUE(heartbeat({{"loyaltyLayers", json::array({json{{"type", "regulation-drop"}, {"data", {{"specialOffer", {{"slug", "save-4"}}}}}}})}}));
    EXPECT_EQ(loyaltyManager->queuedServerLayers(), 4u) << "the entry without data is not taken";
    EXPECT_TRUE(opened.empty());

    // One scripted store answer for each layer, in the order of arrival: found, not found, no
    // answer, found. Reordering these lines would give the layers other answers.
    storeFinds(storeIdOf("drop-1"));
    storeFindsNothing();
    storeNeverAnswers();
    storeFinds(storeIdOf("save-4"));
    // Lifting the block empties the held queue at once, although the product loads behind it are
    // still to come.
    loyaltyManager->setBlockServerOffers(false);
    EXPECT_EQ(loyaltyManager->queuedServerLayers(), 0u);
    engine::runtime().advance(3000);
    EXPECT_EQ(opened, Names{LoyaltyManager::kOfferOverlay});
    // The third load times out after 15 s and counts as answered; the
    // fourth waits its turn, then all wait behind the open overlay.
    engine::runtime().advance(16000);
    // Now 19 s after the start, the third load's 15 s are over. The other offers are ready but may
    // not cover the open one.
    EXPECT_EQ(opened.size(), 1u);
    // One overlay is open and three wait behind it, so three closes bring the total to four.
    for (int i = 0; i < 3; ++i) closeOverlay();
    ASSERT_EQ(openedParams.size(), 4u);
    const char* types[] = {"level-dropped", "regulation-offer", "montly-offer", "regulation-drop"};
    const char* slugs[] = {"drop-1", "last-2", "month-3", "save-4"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(openedParams[i]["offerType"], types[i]) << i;
        // The shop id is set for every layer, even where the store found nothing or never
        // answered. A failed product load does not keep an offer from opening.
        EXPECT_EQ(openedParams[i]["shopId"], storeIdOf(slugs[i])) << i;
    }
}

// The server repeating a layer in one heartbeat and in the next ones queues
// one offer, not thousands; distinct layers are held up to a bound.
TEST_F(LoyaltyManagerTest, CopiesOfALayerAreOneOfferAndTheHeldLayersKeepABound) {
    loadDetails();
    json copies = json::array();
    for (int i = 0; i < 2000; ++i) copies.push_back(offerLayer("level-dropped", "drop-1"));
    // Three heartbeats of 2000 copies make 6000 entries, and one of them is held.
    for (int beat = 0; beat < 3; ++beat) ASSERT_TRUE(heartbeat({{"loyaltyLayers", copies}}));
    EXPECT_EQ(loyaltyManager->queuedServerLayers(), 1u);

    storeFinds(storeIdOf("drop-1"));
    loyaltyManager->setBlockServerOffers(false);
    engine::runtime().advance(3000);
    EXPECT_EQ(opened, Names{LoyaltyManager::kOfferOverlay});
    // The block is lifted by now, so these copies would go straight towards opening instead of
    // into the held queue. They have to be dropped because the same offer is on screen.
    ASSERT_TRUE(heartbeat({{"loyaltyLayers", copies}}));
    engine::runtime().advance(3000);
    EXPECT_EQ(uiManager->queuedOverlayNames().size(), 0u) << "a copy of the offer on screen waits nowhere";
    closeOverlay();
    engine::runtime().advance(3000);
    // Closing the offer brings up no copy either, so the count stays at the one opening from
    // before.
    EXPECT_EQ(opened.size(), 1u);

    loyaltyManager->setBlockServerOffers(true);
    json distinct = json::array();
    // The slugs run from drop-2 to drop-31, so none of them repeats the offer shown earlier and
    // only the bound can keep layers out.
    for (int i = 0; i < 30; ++i) distinct.push_back(offerLayer("level-dropped", "drop-" + std::to_string(i + 2)));
    ASSERT_TRUE(heartbeat({{"loyaltyLayers", distinct}}));
    EXPECT_EQ(loyaltyManager->queuedServerLayers(), LoyaltyManager::kMostServerLayers);
}

// A store that answers the later load first: the later layer still waits
// for the one that arrived before it.
TEST_F(LoyaltyManagerTest, ALayerWhoseLoadAnswersFirstWaitsForTheLayerBeforeIt) {
    loadDetails();
    std::vector<std::function<void()>> answersDue;
    // Keeps each load's callback instead of answering it, which lets the test choose the order of
    // the answers. The link has to be replaced before the layers are handed in.
    loyaltyLinks->loadProducts = [&answersDue](const std::vector<std::string>&, std::function<void()> done) {
        answersDue.push_back(std::move(done));
    };
    loyaltyManager->setBlockServerOffers(false);
    loyaltyManager->openLoyaltyLayerByServer(offerLayer("level-dropped", "slow")["data"], "level-dropped");
    // A gift has no product to load, so three layers leave only two callbacks. It still takes its
    // turn and opens between the two offers.
    loyaltyManager->openLoyaltyLayerByServer(levelSurprise("june"), "monthly-surprise");
    loyaltyManager->openLoyaltyLayerByServer(offerLayer("regulation-offer", "quick")["data"], "regulation-offer");
    ASSERT_EQ(answersDue.size(), 2u);
    // The later offer is ready now, but "slow" is still at the head of the line, and so neither
    // the gift nor "quick" may open.
    answersDue[1]();
    EXPECT_TRUE(opened.empty());
    // With the head answered, "slow" opens, and the two closes then let the gift and "quick"
    // follow in the order in which they arrived.
    answersDue[0]();
    closeOverlay();
    closeOverlay();
    EXPECT_EQ(opened, (Names{LoyaltyManager::kOfferOverlay, LoyaltyManager::kGiftOverlay, LoyaltyManager::kOfferOverlay}));
    EXPECT_EQ(openedParams[0]["slug"], "slow");
    EXPECT_EQ(openedParams[2]["slug"], "quick");
}

TEST_F(LoyaltyManagerTest, ALayerWithoutASlugOrWithLoyaltyOffOpensNothing) {
    loadDetails();
    loyaltyManager->setBlockServerOffers(false);
    // An object without a slug and a plain number are both refused before the store is asked, as
    // the count of product loads shows.
    loyaltyManager->openLoyaltyLayerByServer({{"goods", json::array()}}, "level-dropped");
    loyaltyManager->openLoyaltyLayerByServer(7, "level-dropped");
    engine::runtime().advance(2000);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(productLoads(), 0u);

    enableFeatures({{"leagueloyalty", false}});
    // With the block on, an accepted layer would show up in the queue. An empty queue therefore
    // proves that the layer was refused on arrival and not merely held back.
    loyaltyManager->setBlockServerOffers(true);
    loyaltyManager->openLoyaltyLayerByServer(levelSurprise("s")["details"], "monthly-surprise");
    EXPECT_EQ(loyaltyManager->queuedServerLayers(), 0u) << "dropped, not queued";
}

TEST_F(LoyaltyManagerTest, TheAlternativeShopOpensOfferLayersAtOnceAndSellsOnItsPage) {
    loadDetails();
    dataManager->setDefaultBundleId("net.blumvale.vuzidi");
    engine::runtime().device().platform = "android";
    // Depends on the bundle id and the platform set above. If either stops matching, the test ends
    // here instead of checking the ordinary store's path.
    ASSERT_TRUE(dataManager->isAlternativeShop());
    loyaltyManager->setBlockServerOffers(false);
    loyaltyManager->openLoyaltyLayerByServer({{"slug", "drop-1"}}, "level-dropped");
    EXPECT_EQ(opened, Names{LoyaltyManager::kOfferOverlay});
    EXPECT_EQ(openedParams[0]["offerType"], "level-dropped");
    // No product is looked up on this path, so the offer opens within the call and carries no shop
    // id.
    EXPECT_FALSE(openedParams[0].contains("shopId"));
    EXPECT_EQ(productLoads(), 0u);

    int finished = 0;
    uiManager->showWaitBlocker();  // as the offer's buy button does
    loyaltyManager->purchaseOffer("drop-1", std::string("drop-1"), [&](std::optional<int>) { ++finished; });
    EXPECT_FALSE(uiManager->isOverlayOnTop()) << "the offer overlay closes for the page";
    EXPECT_FALSE(uiManager->isWaitBlockerShown()) << "nothing on this road would take it away";
    ASSERT_TRUE(waitForRequests("shop/urlByShopItem", 1));
    EXPECT_EQ(bodyOf("shop/urlByShopItem").value("shopItemSlug", ""), "drop-1");
    // Only the page's address has been asked for at this point. The purchase is not finished, so
    // the callback must not have been called.
    EXPECT_EQ(finished, 0);
}

TEST_F(LoyaltyManagerTest, LogoutEmptiesTheQueueAndALayerAfterItWaitsForTheNextStart) {
    loadDetails();
    ASSERT_TRUE(heartbeat({{"loyaltyLayers", json::array({offerLayer("level-dropped", "drop-1")})}}));
    ASSERT_EQ(loyaltyManager->queuedServerLayers(), 1u);
    initAppLogin->logout(false);
    EXPECT_EQ(loyaltyManager->queuedServerLayers(), 0u);
    // The logout sets the block again as well as emptying the queue. Without that, a layer
    // arriving next would open before the next casino start.
    EXPECT_TRUE(loyaltyManager->serverLayersBlocked());

    enableFeatures({{"leagueloyalty", true}});  // the next login's configuration
    loyaltyManager->openLoyaltyLayerByServer(offerLayer("regulation-offer", "last-2")["data"], "regulation-offer");
    // Held, although the block had not been set by the test itself: the one from the logout is
    // still in force until it is lifted below.
    EXPECT_EQ(loyaltyManager->queuedServerLayers(), 1u);
    storeFinds(storeIdOf("last-2"));
    loyaltyManager->setBlockServerOffers(false);
    engine::runtime().advance(100);
    ASSERT_EQ(openedParams.size(), 1u);
    EXPECT_EQ(openedParams[0]["slug"], "last-2");
}

TEST_F(LoyaltyManagerTest, AProductLoadThatAnswersAfterALogoutOpensNothing) {
    loadDetails();
    // Leaves the product load open, so that the logout falls between the request and its answer.
    storeNeverAnswers();
    loyaltyManager->setBlockServerOffers(false);
    loyaltyManager->openLoyaltyLayerByServer(offerLayer("level-dropped", "drop-1")["data"], "level-dropped");
    engine::runtime().advance(100);
    initAppLogin->logout(false);
    // Loyalty is switched on again, so that a disabled feature is not what keeps the late answer
    // from opening the offer.
    enableFeatures({{"leagueloyalty", true}});
    store->answerPending("loadProducts", engine::platform::StoreAnswer::productList(
                                             store->makeProducts(engine::platform::StoreKind::Apple,
                                                                 {storeIdOf("drop-1")}, 1)));
    // Runs past the 15 s limit of a load, so that neither the late answer nor the timeout may open
    // the layer of the logged-out player.
    engine::runtime().advance(20000);
    EXPECT_TRUE(opened.empty());
}

TEST_F(LoyaltyManagerTest, OneGiftOverlayPerSurpriseAndAgainAfterANewCasinoStart) {
    loadDetails();
    ASSERT_TRUE(heartbeat({{"loyaltySurprise", levelSurprise("may")}}));
    // The same slug again is no new surprise, so this heartbeat opens and queues nothing.
    ASSERT_TRUE(heartbeat({{"loyaltySurprise", levelSurprise("may")}}));
    engine::runtime().advance(100);
    EXPECT_EQ(opened, Names{LoyaltyManager::kGiftOverlay});
    EXPECT_EQ(openedParams[0]["details"]["slug"], "may");

    loyaltyManager->resetRewards();  // the next casino start
    // After the reset the same slug counts as new. The first gift is still on screen, so the
    // second one waits until closeOverlay takes that away.
    ASSERT_TRUE(heartbeat({{"loyaltySurprise", levelSurprise("may")}}));
    closeOverlay();
    EXPECT_EQ(opened, (Names{LoyaltyManager::kGiftOverlay, LoyaltyManager::kGiftOverlay}));

    // The newer gift overlay opens once while it is shown or queued.
    enableFeatures({{"leagueloyalty", true}, {"new_vip_gift_overlay", true}});
    loyaltyManager->setGifting(levelSurprise("june"));
    // July is another surprise than June, but with this overlay the slug does not decide: while
    // one is queued or shown, a further one is dropped. The two closes therefore add one opening,
    // not three.
    loyaltyManager->setGifting(levelSurprise("july"));
    loyaltyManager->openGiftOverlay(levelSurprise("july"));
    closeOverlay();
    closeOverlay();
    EXPECT_EQ(opened, (Names{LoyaltyManager::kGiftOverlay, LoyaltyManager::kGiftOverlay,
                             LoyaltyManager::kMonthlyGiftOverlay}));

    // A surprise without items opens nothing.
    loyaltyManager->setGifting({{"details", {{"slug", "aug"}}}});
    closeOverlay();
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(LoyaltyManagerTest, TheClaimAnswersItsRewardOrItsFailure) {
    Names seen;
    // Sends one claim and waits for its answer, so the three outcomes land in seen in the order of
    // the calls. The answer count has to be read before the request goes out.
    auto claim = [&] {
        const auto before = answers();
        loyaltyManager->requestClaimReward([&](const json& c) { seen.push_back("claimed " + c.dump()); },
                                           [&] { seen.emplace_back("failed"); });
        ASSERT_TRUE(waitForAnswers(before + 1));
    };
    claim();
    // A reply with status 200 but no reward counts as a failure, just like the error reply after
    // it.
    reply("loyalty/claimSurprise", {{"status", 200}});
    claim();
    reply("loyalty/claimSurprise", {{"status", 500}, {"errors", json::array({json{{"code", 3}}})}});
    claim();
    // The JSON library writes an object's keys in alphabetical order, so "amount" stands before
    // "type" in the expected text.
    EXPECT_EQ(seen, (Names{R"(claimed {"items":[{"amount":250000,"type":"chips"}]})", "failed", "failed"}));
    EXPECT_EQ(server().requests("loyalty/claimSurprise").size(), 3u);
}

TEST_F(LoyaltyManagerTest, TheMonthlyOfferIsHeldOnceItsProductIsKnownAndAReplyWithoutItDropsIt) {
    const json offer = {{"slug", "vip-month"}, {"goods", json::array({json{{"type", "chips"}, {"amount", 100}}})}};
    // Sets the level that has to appear as currentLevel in the held offer.
    loyaltyManager->setLevelDetailsData({{"level", 2}});
    storeFindsNothing();
    loyaltyManager->refreshLoyaltyOffer(offer);
    EXPECT_FALSE(loyaltyManager->hasLoyaltyOffer()) << "not before the store answered";
    engine::runtime().advance(100);
    ASSERT_TRUE(loyaltyManager->hasLoyaltyOffer()) << "taken although the product is unknown";
    const auto& held = loyaltyManager->getLoyaltyOfferData();
    EXPECT_EQ(held["offerType"], "montly-offer");
    EXPECT_EQ(held["currentLevel"], 2);
    EXPECT_EQ(held["shopId"], storeIdOf("vip-month"));
    // A heartbeat without an offer takes the held one away, so a caller should not keep the
    // reference from getLoyaltyOfferData across heartbeats.
    ASSERT_TRUE(heartbeat({}));
    EXPECT_FALSE(loyaltyManager->hasLoyaltyOffer());
}

TEST_F(LoyaltyManagerTest, APurchaseReachesTheStoreThroughTheLinkedStoreManager) {
    loyaltyManager->purchaseOffer(storeIdOf("vip-month"), std::string("vip-month"));
    engine::runtime().advance(100);
    ASSERT_EQ(productLoads(), 1u) << "the store flow loads the product it is to sell";
    // Reads the last call the store received, so this holds only while the load is the latest one.
    // The id that goes to the store is the first argument, not the slug.
    EXPECT_EQ(store->received().back().productIds, std::vector<std::string>{storeIdOf("vip-month")});
}

TEST_F(LoyaltyManagerTest, APurchaseCallsBackWhatTheStoreAnswers) {
    std::vector<std::string> bought;
    // Stands in for the store and answers at once with an empty optional. That has to reach the
    // caller's callback exactly once, with the id and the slug passed on unchanged.
    loyaltyLinks->purchase = [&](const std::string& id, const std::optional<std::string>& slug, PurchaseCallback done) {
        bought.push_back(id + "/" + slug.value_or(""));
        done(std::nullopt);
    };
    int finished = 0;
    loyaltyManager->purchaseOffer("p1", std::string("vip-month"), [&](std::optional<int>) { ++finished; });
    EXPECT_EQ(bought, Names{"p1/vip-month"});
    EXPECT_EQ(finished, 1);
}

TEST_F(LoyaltyManagerTest, TheRankPushQueuesTheStateUpOverlayBehindAnOpenOne) {
    loadDetails();
    loyaltyManager->showOverlay();
    // The overlay opened just before is still on top, so this one is queued. It appears only after
    // the close, with the new rank under "state".
    loyaltyManager->openStateUpOverlay(4);
    EXPECT_EQ(opened, Names{LoyaltyManager::kOverlay});
    closeOverlay();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], LoyaltyManager::kStatusUpOverlay);
    EXPECT_EQ(openedParams[1], json({{"state", 4}}));
}

TEST_F(LoyaltyManagerTest, AfterALogoutTheLoginHeartbeatWithoutLoyaltyLeavesNothingOfTheLastPlayer) {
    storeFindsNothing();
    ASSERT_TRUE(heartbeat({{"loyalty", {{"level", 5}}}, {"loyaltyLevelUp", 300}, {"loyaltyOffer", {{"slug", "vip"}}}}));
    engine::runtime().advance(100);
    ASSERT_TRUE(loyaltyManager->hasLoyaltyOffer());
    initAppLogin->logout(false);
    // Checked before the next heartbeat, because a reply without this field keeps the old number.
    // If the logout did not clear it, the last player's 300 would stay for the next one.
    EXPECT_EQ(loyaltyManager->getLoyaltyPointsPerLevel(), 0);
    ASSERT_TRUE(heartbeat({}, true));
    EXPECT_EQ(loyaltyManager->getCurrentRank(), 0);
    EXPECT_FALSE(loyaltyManager->hasLoyaltyOffer());
    EXPECT_EQ(loyaltyManager->getLoyaltyPointsPerLevel(), 0);
}

TEST_F(LoyaltyManagerTest, GoodsAmountsAreThoseOfTheLastEntryOfTheirType) {
    // The later chips entry wins: the answer is 250, neither the first 100 nor the sum of 350. An
    // amount given as text counts too, so "30" becomes 30.
    const json goods = {{{"type", "chips"}, {"amount", 100}}, {{"type", "loyaltyPoints"}, {"amount", "30"}},
                        {{"type", "chips"}, {"amount", 250}}, {{"type", "other"}, {"amount", 9}}};
    EXPECT_EQ(LoyaltyManager::getChipAmountFromGoods(goods), 250);
    EXPECT_EQ(LoyaltyManager::getLoyaltyAmountFromGoods(goods), 30);
    // A list without the wanted type gives 0, and so do null and plain text in place of a list.
    EXPECT_EQ(LoyaltyManager::getLoyaltyAmountFromGoods(json::array({{{"type", "chips"}, {"amount", 1}}})), 0);
    EXPECT_EQ(LoyaltyManager::getChipAmountFromGoods(nullptr), 0);
    EXPECT_EQ(LoyaltyManager::getChipAmountFromGoods("x"), 0);
}

TEST_F(LoyaltyManagerTest, ListenersAreKeptByTagAndHearEveryStatusRecord) {
    Names heard;
    loyaltyManager->addUpdateListener("a", [&] { heard.emplace_back("a1"); });
    // The same tag replaces the earlier listener, so "a1" is never heard.
    loyaltyManager->addUpdateListener("a", [&] { heard.emplace_back("a2"); });
    loyaltyManager->addUpdateListener("b", [&] {
        heard.emplace_back("b");
        // Removes itself while the manager is calling its listeners, so the round has to bear a
        // change of the list as it runs.
        loyaltyManager->removeUpdateListener("b");
    });
    // Even a null record calls the listeners. The first round gives "a2" and "b", the second only
    // "a2", since "b" has taken itself out.
    loyaltyManager->setLevelDetailsData(nullptr);
    loyaltyManager->setLevelDetailsData({{"level", 1}});
    EXPECT_EQ(heard, (Names{"a2", "b", "a2"}));
}

}  // namespace
