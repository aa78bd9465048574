// The bonus bazar's screens: the reward table, the overlay's tiles and claim
// against the test server, the games-list cell and the panel's bar beside
// the slot, fed through the bazar manager's own state records.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bonusbazar/overlay.h"
#include "src/view/bonusbazar/registerBonusBazarScreens.h"
#include "src/view/bonusbazar/rewardTexts.h"
#include "src/view/events-v2/bonusbazar/GameListTeaserClass.h"
#include "src/view/events-v2/bonusbazar/GameViewTeaserClass.h"
#include "src/view/events-v2/bonusbazar/bonusBazarManager.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/components/registerLobbyTeasers.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Replies and answer counts take this route without a leading slash. The server's request log is
// asked for the same route with one, as in claims() and bodyOf().
constexpr const char* kClaim = "bonus-bazar/claim";

// The defaults make a reward of 1000 chips, so a test that is only about prices passes an id and a
// cost. No range is checked here, which lets the tests build negative, huge and NaN prices.
json reward(const std::string& id, double costs, const std::string& type = "Chips", double value = 1000) {
    return {{"rewardId", id}, {"type", type}, {"value", value}, {"costs", costs}};
}

class BonusBazarViewsTest : public RemotePicturesTest {
protected:
    // The base SetUp comes first because the rest writes into the managers. The user id has to
    // match the userId in figures(), and the overlay and teaser classes must be registered before
    // open() or make() can find them.
    void SetUp() override {
        RemotePicturesTest::SetUp();
        dataManager->setUser({{"id", "u1"}});
        registerBonusBazarOverlay(uiManager->overlays());
        registerLobbyTeasers(*teaserClasses);
        // The texts are mostly lower case on purpose: the reward table is expected to return them
        // in capitals, including the ü of "für". The placeholders {percent}, {hours}, {days} and
        // {amount} are filled from the reward's value.
        localizationManager->setMapping(
            {{"rewards",
              {{"reward_chips", "Chips für dich"}, {"reward_loyaltypoints", "points"}, {"reward_match_three", "match three"},
               {"reward_match_three_chips", "m3 chips"}, {"reward_paymentbonus", "bonus"},
               {"reward_short_paymentbonus", "+{percent}%"}, {"reward_premium", "premium"},
               {"reward_short_hours", "{hours} hours"}, {"reward_short_days", "{days} days"},
               {"reward_short_treasure_cards", "{amount} cards"}, {"reward_xp_booster_2x", "xp"},
               {"reward_short_xp_booster_2x", "{hours} h xp"}}},
             {"bonusbazar", {{"claim_text", "claim"}, {"you_receive_text", "you get"}, {"tab_to_continue_text", "tap"}}}});
        // The two themes differ so that a mix-up shows. Records from the socket are matched by
        // "spring", the scope theme in figures(), while the help lookup goes by "bonusbazar1".
        bonusBazarManager->init({{"outputData", {{"theme", "bonusbazar1"}, {"servertheme", "spring"}}}});
        // Claims succeed unless a test sets another reply for the route.
        reply(kClaim, {{"status", 200}});
    }
    // Teasers are destroyed while the managers they listen to are still up, so the base TearDown
    // comes last. Some tests have already destroyed a teaser that is in the list, so destroy() has
    // to bear a second call.
    void TearDown() override {
        for (auto& t : made) t->destroy();
        uiManager->hideOverlay();
        RemotePicturesTest::TearDown();
    }

    // Braced rewards are a list with every compiler (clang would take a single
    // braced element for the element itself).
    static void figures(double collected, std::initializer_list<json> rewards, double progress = 0) {
        json list = json::array();
        for (const auto& reward : rewards) list.push_back(reward);
        // The list is a json value here, so this call goes to the overload below and does not
        // recurse.
        figures(collected, list, progress);
    }
    // Sends one state record through the manager's socket entry, as the server would. It holds a
    // single scope, and each call gives collected, rewards and progress together: a call that
    // leaves out the rewards sends an empty list, not the previous one.
    static void figures(double collected, json rewards = json::array(), double progress = 0) {
        bonusBazarManager->onSockUpdate(
            {{"u", {{"userId", "u1"},
                    {"scopes", json::array({{{"theme", "spring"}, {"progress", progress}, {"collected", collected},
                                             {"rewards", rewards}}})}}}});
    }
    // Returns null if the overlay on top afterwards is of another class, which is why callers
    // assert the result first. The 100 ms count towards the claim guard's window and the tiles'
    // entry movement.
    static std::shared_ptr<BonusBazarOverlay> open() {
        uiManager->showOverlay(BonusBazarOverlay::kName);
        engine::runtime().advance(100);
        return std::dynamic_pointer_cast<BonusBazarOverlay>(uiManager->getCurrentOverlay());
    }
    // Gives a null pointer for a name that is not in the view. The tests use that to prove that a
    // tile or a lock is absent.
    static std::shared_ptr<engine::DisplayObject> named(const BonusBazarOverlay& overlay, const std::string& name) {
        return overlay.view()->findByName(name);
    }
    // A locked tile's button carries the lock.
    static bool claimable(const BonusBazarOverlay& overlay, int n) {
        // Tiles are numbered from 1, whereas the vectors in the tests start at 0. A tile that does
        // not exist has no claim button and so counts as not claimable.
        const std::string tile = "bonusbazar.tile." + std::to_string(n);
        return named(overlay, tile + ".claim") && !named(overlay, tile + ".lock");
    }
    // Taps the button whether or not the tile is locked, so refusing the tap is left to the
    // overlay. The tile must exist, as the result of the lookup is dereferenced unchecked.
    static void tapClaim(const BonusBazarOverlay& overlay, int n) {
        named(overlay, "bonusbazar.tile." + std::to_string(n) + ".claim")->deliverTap({});
    }
    // Counts the requests that reached the server, whatever the answer was: a claim answered with
    // an error counts too.
    static std::size_t claims() { return server().requests("/bonus-bazar/claim").size(); }

    // Each teaser a test makes goes in here, so that TearDown ends its listening even when an
    // assertion leaves the test early.
    std::vector<std::shared_ptr<Teaser>> made;
};

// --- Reward table ---------------------------------------------------------------

TEST_F(BonusBazarViewsTest, TheRewardTableGivesTitleSubtitleAndPictureByKey) {
    struct Case {
        const char* key;
        double value;
        std::string title, subtitle, picture;
    };
    // Premium values are seconds. 48 hours are still written as hours; from 49 the days are
    // rounded: 54 / 24 = 2.25 gives 2 and 60 / 24 = 2.5 gives 3. An XpBooster stays in hours:
    // 259200 / 3600 = 72. Chips carry the amount in the title, loyalty points in the subtitle. A
    // line without text is one space, not an empty string, and an unknown key such as Jackpot also
    // has no picture.
    const std::vector<Case> cases = {
        {"Premium", 48 * 3600, "PREMIUM", "48 HOURS", "reward_premium-with-text"},
        {"Premium", 49 * 3600, "PREMIUM", "2 DAYS", "reward_premium-with-text"},
        {"Premium", 54 * 3600, "PREMIUM", "2 DAYS", "reward_premium-with-text"},
        {"Premium", 60 * 3600, "PREMIUM", "3 DAYS", "reward_premium-with-text"},
        {"Premium", 5400, "PREMIUM", "1.5 HOURS", "reward_premium-with-text"},
        {"XpBooster", 259200, "XP", "72 H XP", "reward_xp-booster-2x"},
        {"PaymentBonus", 100, "BONUS", "+50%", "reward_payment_multi50"},
        {"Chips", 1500000, kit::Utils::formatNumber(1500000), "CHIPS FÜR DICH", "reward_chips"},
        {"LoyaltyPoints", 2500, "POINTS", kit::Utils::formatNumber(2500), "reward_loyaltypoints"},
        {"MatchThreePrizes", 3, "MATCH THREE", " ", "reward_matchthree"},
        {"MatchThreeChips", 3, "M3 CHIPS", " ", "reward_match-three-card-chips"},
        {"TreasureCards", 4, "4 CARDS", " ", "reward_treasurecards"},
        {"Prize", 1, " ", " ", "reward_surprisebag"},
        {"Jackpot", 1, " ", " ", ""},
        // A duration beyond ten years is refused, not shown as eleven billion days.
        {"Premium", 1e300, "PREMIUM", "0 DAYS", "reward_premium-with-text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        const auto texts = bonusbazar::getRewardTexts(c.key, c.value);
        EXPECT_EQ(texts.title, c.title);
        EXPECT_EQ(texts.subtitle, c.subtitle);
        EXPECT_EQ(texts.picture, c.picture);
    }
    // The key is type and subType joined, which is how the MatchThreeChips row above is reached. A
    // subType that is not a string is ignored and does not throw.
    EXPECT_EQ(bonusbazar::rewardKey({{"type", "MatchThree"}, {"subType", "Chips"}}), "MatchThreeChips");
    EXPECT_EQ(bonusbazar::rewardKey({{"type", "Chips"}, {"subType", 7}}), "Chips");
}

// --- Overlay ----------------------------------------------------------------------

TEST_F(BonusBazarViewsTest, ATileIsClaimableWhenTheItemsCoverItsPrice) {
    // The length of claimable is also the number of tiles expected. The rewards are plain json so
    // that a row can pass null in place of a list.
    struct Case {
        const char* name;
        double items;
        json rewards;
        std::vector<bool> claimable;
    };
    // A price equal to the items is covered: with 20 items, 20 is open and 21 is locked, and a
    // price of 0 is open even with no items. At most three tiles are shown, so the fourth reward
    // is dropped although it costs only 1. In the last row a to e fall out, f, g and h fill the
    // tiles with prices 10, 60 and 20 against 50 items, and i comes too late.
    const std::vector<Case> cases = {
        {"equal and one above", 20, {reward("a", 20), reward("b", 21), reward("c", 0)}, {true, false, true}},
        {"no items", 0, {reward("a", 1), reward("b", 5), reward("c", 0)}, {false, false, true}},
        {"two rewards", 50, {reward("a", 10), reward("b", 60)}, {true, false}},
        {"four rewards", 50, {reward("a", 10), reward("b", 20), reward("c", 30), reward("d", 1)}, {true, true, true}},
        {"no list", 50, nullptr, {}},
        // A price or a value out of range leaves its tile out before the three are counted.
        {"prices and values no tile can show", 50,
         {reward("a", 1e300), reward("b", -5), reward("c", 10, "Premium", -7200), reward("d", std::nan("")),
          reward("e", 10, "Chips", 1e300), reward("f", 10), reward("g", 60), reward("h", 20), reward("i", 1)},
         {true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        figures(c.items, c.rewards);
        const auto overlay = open();
        ASSERT_TRUE(overlay);
        // Asserted before the loop so that a wrong number of tiles stops the test here and is not
        // reported once more for each tile.
        ASSERT_EQ(overlay->tiles().size(), c.claimable.size());
        for (std::size_t i = 0; i < c.claimable.size(); ++i) {
            EXPECT_EQ(claimable(*overlay, static_cast<int>(i) + 1), c.claimable[i]) << i;
        }
        EXPECT_FALSE(named(*overlay, "bonusbazar.tile.4"));
        EXPECT_EQ(overlay->itemAmount()->text(), std::to_string(static_cast<int>(c.items)));
        // Every row needs an overlay of its own, since an open one keeps the figures it was built
        // with. The 600 ms let this one go before the next row opens.
        uiManager->hideOverlay();
        engine::runtime().advance(600);
    }
}

TEST_F(BonusBazarViewsTest, TheTilesComeToTheirPlacesAndItemsArrivingWhileOpenChangeNothing) {
    figures(20, {reward("a", 20), reward("b", 40), reward("c", 80)});
    const auto overlay = open();
    ASSERT_TRUE(overlay);
    engine::runtime().advance(1000);
    // The first reward stands in the middle, the second one spacing to the negative side and the
    // third one spacing to the positive side.
    const double expected[] = {0, -BonusBazarOverlay::kTileSpacing, BonusBazarOverlay::kTileSpacing};
    for (int n = 1; n <= 3; ++n) EXPECT_NEAR(named(*overlay, "bonusbazar.tile." + std::to_string(n))->x(), expected[n - 1], 0.01);
    // 100 items would cover the price of 40, but the overlay keeps the 20 it opened with. The
    // amount shown and the locks therefore stay in step with each other.
    figures(100, {reward("a", 20), reward("b", 40), reward("c", 80)});
    EXPECT_EQ(overlay->itemAmount()->text(), "20");
    EXPECT_FALSE(claimable(*overlay, 2));
    tapClaim(*overlay, 2);  // locked: nothing is sent
    engine::runtime().advance(10);
    EXPECT_EQ(claims(), 0u);
}

TEST_F(BonusBazarViewsTest, AClaimShowsTheReceivedScreenSendsAHeartbeatAndTheBackgroundThenCloses) {
    figures(50, {reward("a", 20, "Chips", 1500000), reward("b", 40, "Premium", 7200), reward("c", 80)});
    const auto overlay = open();
    ASSERT_TRUE(overlay);
    engine::runtime().advance(3001);  // the claim guard's window has passed since the start
    // Heartbeats may have been answered before the claim, so the test waits for one more than this
    // count and not for the first.
    const auto heartbeats = answersOf("heartbeat");
    tapClaim(*overlay, 2);
    tapClaim(*overlay, 1);  // within 3000 ms: no second claim
    // The heartbeat is sent as a result of the successful claim, so once it is answered the
    // claim's own answer has been handled and claimed() can be read.
    ASSERT_TRUE(waitForAnswersOf("heartbeat", heartbeats + 1));
    EXPECT_EQ(claims(), 1u);
    EXPECT_EQ(bodyOf("/bonus-bazar/claim")["rewardId"], "b");
    ASSERT_TRUE(overlay->claimed());
    // Time for the change of screens: the tiles leave by one screen width to the left while the
    // received group arrives at 0.
    engine::runtime().advance(1500);
    EXPECT_NEAR(overlay->tileGroup()->x(), -kit::_screenWidth(), 0.01);
    EXPECT_FALSE(overlay->tileGroup()->isVisible()) << "the tiles' buttons are gone with them";
    EXPECT_NEAR(overlay->receivedGroup()->x(), 0, 0.01);
    const auto title = overlay->receivedGroup()->findByName("bonusbazar.you_receive_text");
    ASSERT_TRUE(title);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(BonusBazarOverlay::kName));
    // The background closes the overlay only once the received screen is up; the test of the
    // failed claim taps it with the tiles still showing and the overlay stays.
    overlay->getDarkener()->deliverTap({});
    engine::runtime().advance(600);
    EXPECT_NE(uiManager->getCurrentOverlayName(), std::optional<std::string>(BonusBazarOverlay::kName));
}

TEST_F(BonusBazarViewsTest, AFailedClaimChangesNothingAndATapAfterTheGuardsWindowClaimsAgain) {
    // An HTTP error, not a refusal in the body. It is replaced by a success further down, before
    // the last tap.
    reply(kClaim, {{"@replies", json::array({{{"http", 500}}})}});
    figures(50, {reward("a", 20)});
    const auto overlay = open();
    ASSERT_TRUE(overlay);
    engine::runtime().advance(3001);
    tapClaim(*overlay, 1);
    ASSERT_TRUE(waitForAnswersOf(kClaim, 1));
    engine::runtime().advance(1000);
    EXPECT_FALSE(overlay->claimed());
    EXPECT_NEAR(overlay->tileGroup()->x(), 0, 0.01);
    overlay->getDarkener()->deliverTap({});  // the background does not close the tiles
    engine::runtime().advance(10);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(BonusBazarOverlay::kName));
    tapClaim(*overlay, 1);  // within the window
    // The window runs from the claim that was sent, not from the tap that was refused. The last
    // tap comes at least 1000 + 10 + 2001 = 3011 ms after the first, which is past 3000, but only
    // 2001 ms after the refused one, so a guard restarted by that tap would swallow it.
    engine::runtime().advance(2001);
    reply(kClaim, {{"status", 200}});
    tapClaim(*overlay, 1);
    ASSERT_TRUE(waitForAnswersOf(kClaim, 2));
    EXPECT_EQ(claims(), 2u);
    EXPECT_TRUE(overlay->claimed());
}

TEST_F(BonusBazarViewsTest, AClaimAnsweredAfterTheOverlayClosedIsDropped) {
    // The delay leaves room to tap the close control and take the overlay down while the claim is
    // still unanswered.
    reply(kClaim, delayed({{"status", 200}}, 300));
    figures(50, {reward("a", 20)});
    auto overlay = open();
    ASSERT_TRUE(overlay);
    engine::runtime().advance(3001);
    tapClaim(*overlay, 1);
    // The claim is a spend: the close control holds while it is unanswered.
    named(*overlay, "bonusbazar.close")->deliverTap({});
    EXPECT_FALSE(overlay->isDestroyed());
    // Taken down all the same (a logout, a lost session), it drops the answer.
    uiManager->hideOverlay();
    engine::runtime().advance(600);
    // The answer does arrive, but after the overlay is gone. The shared pointer held by the test
    // keeps the object readable, so the two checks below see its final state.
    ASSERT_TRUE(waitForAnswersOf(kClaim, 1));
    EXPECT_FALSE(overlay->claimed());
    EXPECT_TRUE(overlay->isDestroyed());
}

TEST_F(BonusBazarViewsTest, AShowingAfterAnotherIsBuiltAfreshFromTheFiguresOfThatMoment) {
    figures(10, {reward("a", 20), reward("b", 5)});
    auto overlay = open();
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(claimable(*overlay, 1));
    // Shown again while it is open, then closed and shown again.
    figures(30, {reward("a", 20), reward("b", 5)});
    // The first of two ways to show it again: without closing in between. The pointer is replaced
    // because the overlay on top may be a new object.
    overlay = open();
    ASSERT_TRUE(overlay);
    uiManager->hideOverlay();
    engine::runtime().advance(600);
    overlay = open();
    ASSERT_TRUE(overlay);
    // Two tiles, not four: nothing is left over from the earlier showings. With 30 items the price
    // of 20 is now covered, where 10 items had left it locked.
    EXPECT_EQ(overlay->tiles().size(), 2u);
    EXPECT_TRUE(claimable(*overlay, 1));
    EXPECT_EQ(overlay->itemAmount()->text(), "30");
    // A claim has to work on the reopened overlay as well, so the guard's window is waited out
    // again.
    engine::runtime().advance(3001);
    tapClaim(*overlay, 1);
    ASSERT_TRUE(waitForAnswersOf(kClaim, 1));
    EXPECT_TRUE(overlay->claimed());
}

TEST_F(BonusBazarViewsTest, TheInfoButtonOpensTheThemesHelpOnlyWhenThereIsOne) {
    // A plain screen registered under the help overlay's name, enough to see whether the info
    // button opened it.
    addPlainOverlay("src.view.events-v2.default.helpteaser-overlay");
    figures(5, {reward("a", 20)});
    auto overlay = open();
    named(*overlay, "bonusbazar.info")->deliverTap({});
    engine::runtime().advance(10);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(BonusBazarOverlay::kName));
    uiManager->hideOverlay();
    engine::runtime().advance(600);

    // The helpteaser's slug is the theme given to the manager in SetUp, and that is what links
    // this help to the bazar. Before this heartbeat there was no such event and the tap left the
    // bazar on top.
    ASSERT_TRUE(heartbeatWith(json::array(
        {{{"slug", "bazar"}, {"mobileTeasers", {{"helpteaser", {{"slug", "bonusbazar1"}}}}}}})));
    overlay = open();
    named(*overlay, "bonusbazar.info")->deliverTap({});
    engine::runtime().advance(600);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>("src.view.events-v2.default.helpteaser-overlay"));
}

// --- Games-list cell ----------------------------------------------------------------

json bazarEvent(json cell) {
    // Set after the caller's fields are in, so a test adds only what it is about, such as
    // multiprize or countdown. The slug is the one the tests later look the teaser up by.
    cell["slug"] = "bonusbazar";
    cell["source"] = "bonusbazar";
    return json::array({{{"slug", "bazar"}, {"end", 4102444800}, {"mobileTeasers", {{"gamelistteaser", cell}}}}});
}

TEST_F(BonusBazarViewsTest, TheCellShowsTheCountAboveZeroAndTwoCellsFollowItApart) {
    ASSERT_TRUE(heartbeatWith(bazarEvent(json::object())));
    const auto record = eventManager->getGameListTeaserBySlug("bonusbazar");
    ASSERT_TRUE(record);
    // Sent before the cell is made: a new cell has to show the current count at once and not wait
    // for the next record.
    figures(3);
    auto first = std::dynamic_pointer_cast<GameListTeaserBonusBazar>(teaserClasses->make(*record, TeaserKind::GameList));
    ASSERT_TRUE(first);
    made.push_back(first);
    ASSERT_TRUE(first->itemCountText());
    EXPECT_EQ(first->itemCountText()->text(), "3");
    figures(0);
    // At zero the text object itself is gone, not just emptied, and the next count above zero
    // creates it again. The pointer must therefore be fetched anew after each record.
    EXPECT_FALSE(first->itemCountText());
    figures(1);
    ASSERT_TRUE(first->itemCountText());
    EXPECT_EQ(first->itemCountText()->text(), "1");

    auto second = std::dynamic_pointer_cast<GameListTeaserBonusBazar>(teaserClasses->make(*record, TeaserKind::GameList));
    made.push_back(second);
    // Both cells come from the same record, so a tag built from the slug alone would be shared,
    // and destroying one cell could silence the other.
    ASSERT_NE(first->listenerTag(), second->listenerTag());
    figures(7);
    EXPECT_EQ(first->itemCountText()->text(), "7");
    EXPECT_EQ(second->itemCountText()->text(), "7");
    first->destroy();
    figures(8);
    EXPECT_EQ(second->itemCountText()->text(), "8");
    EXPECT_EQ(first->itemCountText()->text(), "7") << "a destroyed cell follows nothing";
}

TEST_F(BonusBazarViewsTest, TheCellsPictureTakesThePrizePartRetriesAndItsCountdownEndsWithTheEvent) {
    struct Case {
        bool prizesAllowed;
        const char* path;
    } cases[] = {{false, "events/bonusbazar/lobbyteaser_noprize.png"}, {true, "events/bonusbazar/lobbyteaser.png"}};
    for (const auto& c : cases) {
        // The setting has to be in place before the cell is made, as it decides the picture's
        // path. Both rows have multiprize set, so only prizesAllowed makes the difference.
        dataManager->setAdditionalConfig({{"prizesAllowed", c.prizesAllowed}});
        ASSERT_TRUE(heartbeatWith(bazarEvent({{"multiprize", true}})));
        auto cell = teaserClasses->make(*eventManager->getGameListTeaserBySlug("bonusbazar"), TeaserKind::GameList);
        made.push_back(cell);
        engine::runtime().advance(200);
        EXPECT_EQ(requestsOf(c.path), 1u) << c.path;
    }

    // From here the picture's download fails until the set is cleared. prizesAllowed is still true
    // from the last row above.
    failing.insert("events/bonusbazar/lobbyteaser.png");
    ASSERT_TRUE(heartbeatWith(bazarEvent({{"countdown", true}, {"eventSlug", "bazar"}})));
    auto cell = std::dynamic_pointer_cast<ImageTeaser>(
        teaserClasses->make(*eventManager->getGameListTeaserBySlug("bonusbazar"), TeaserKind::GameList));
    made.push_back(cell);
    engine::runtime().advance(200);
    EXPECT_TRUE(cell->remoteImageLoadFailed());
    failing.clear();
    // The cell tries again by itself after this interval; the 200 ms that follow are for the
    // second download.
    engine::runtime().advance(ImageTeaser::kRetryMs);
    engine::runtime().advance(200);
    EXPECT_TRUE(cell->pictureLoaded());
    EXPECT_TRUE(cell->stripShown());
    EXPECT_NE(cell->imageTeaserCountdownText(), "");

    // An empty event list ends the event. The countdown notices on a later tick, hence the second
    // of waiting, and then takes its strip away together with the text.
    ASSERT_TRUE(heartbeatWith(json::array()));
    engine::runtime().advance(1000);
    EXPECT_EQ(cell->imageTeaserCountdownText(), "");
    EXPECT_FALSE(cell->stripShown());
}

// --- The panel's bar -------------------------------------------------------------------

TEST_F(BonusBazarViewsTest, TheBarShowsTheProgressFromTheBottomAndMovesWithARecord) {
    pictures.cacheMasks = true;
    figures(4, json::array(), 0);
    auto panel = std::make_shared<GameViewTeaserBonusBazar>("bonusbazar", nullptr);
    made.push_back(panel);
    panel->inView(true);
    engine::runtime().advance(200);
    // A reference into the panel. It stays valid after destroy() further down because the test
    // still holds the panel's shared pointer.
    const auto& bar = panel->bar();
    ASSERT_TRUE(bar.built());
    const double h = bar.height;
    ASSERT_GT(h, 0);
    // At 0 percent the window is pushed down by the full height and the fill up by the same
    // amount. The two offsets cancel out, so the fill keeps its place while the window uncovers
    // it.
    EXPECT_EQ(bar.window->y(), h);
    EXPECT_EQ(bar.fill->y(), -h);
    EXPECT_EQ(bar.fillEnd->y(), h / 2 + 5) << "the cap at the bottom";
    EXPECT_EQ(panel->itemText()->text(), "4");

    for (const double percent : {50.0, 100.0}) {
        SCOPED_TRACE(percent);
        figures(9, json::array(), percent);
        engine::runtime().advance(600);
        // d is the part still hidden. For a height of 200, 50 percent gives d = 100 with the cap
        // at 100 - 100 + 5 = 5, and 100 percent gives d = 0 with the cap at -95. The 600 ms before
        // are for the movement.
        const double d = h * (1 - percent / 100);
        EXPECT_NEAR(bar.window->y(), d, 0.01);
        EXPECT_NEAR(bar.fill->y(), -d, 0.01);
        EXPECT_NEAR(bar.fillEnd->y(), d - h / 2 + 5, 0.01);
        EXPECT_EQ(panel->itemText()->text(), "9");
    }
    // Unlike the games-list cell, which drops its text at zero. The bar is left at 100 percent
    // here, window at 0, for the check after destroy().
    figures(0, json::array(), 100);
    EXPECT_EQ(panel->itemText()->text(), "0") << "the panel shows 0 too";

    panel->destroy();
    figures(3, json::array(), 0);
    // The flag beside it is the base flag.
    registerBonusBazarScreens(uiManager->overlays(), *teaserClasses);
    EXPECT_TRUE(std::dynamic_pointer_cast<GameViewMiniBaseClass>(
        teaserClasses->make({{"slug", "bonusbazar"}, {"source", "bonusbazar"}}, TeaserKind::GameViewMini)));
    // As long as the bar's movement was given above. Had the panel followed the record with
    // progress 0, its window would now be at the full height and not at 0.
    engine::runtime().advance(600);
    EXPECT_NEAR(bar.window->y(), 0, 0.01) << "a destroyed panel follows nothing";
}

}  // namespace
