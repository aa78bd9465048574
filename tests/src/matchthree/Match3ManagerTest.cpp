// The match-three card's manager against the test server: the status load
// and its card fixtures, one request at a time, picks and collect with
// their failures, and the offer block around the overlay.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "tests/src/matchthree/Match3Test.h"

using nlohmann::json;

namespace {

// Registers plain screens for both of the manager's overlays, so that a load can open them and
// each opening shows up in `events`.
class Match3ManagerTest : public Match3Test {
protected:
    void SetUp() override {
        Match3Test::SetUp();
        addPlainOverlay(Match3Manager::kOverlay);
        addPlainOverlay(Match3Manager::kChipsOverlay);
    }
    // Compares the whole entry, so a longer path with the same beginning does not count. The total
    // covers all openings since `events` was last cleared.
    int shown(const std::string& path) const {
        int n = 0;
        for (const auto& e : events) n += e == "ui.showOverlay " + path;
        return n;
    }
};

// Runs one manager through a chain of loads, each part building on the card and the overlay state
// the part before left behind.
TEST_F(Match3ManagerTest, StatusLoadsStoreTheCard) {
    // No card: called back, nothing stored or shown.
    EXPECT_TRUE(load(json::object()));
    EXPECT_EQ(match3Manager->getState(), "");
    EXPECT_FALSE(match3Manager->getType());
    EXPECT_EQ(shown(Match3Manager::kOverlay), 0);

    // `revealed` holds field indexes from 0 in the order they were picked; `uncovered` is how many
    // the manager should then report.
    struct Case {
        const char* status;
        json revealed;
        std::size_t uncovered;
    };
    const Case cases[] = {{"NEW", json::array(), 0},
                          {"REVEAL1", {4}, 1},
                          {"REVEAL2", {4, 0}, 2},
                          {"COLLECTABLE", {4, 0, 8}, 3},
                          {"COLLECTED", {4, 0, 8}, 3}};
    int opened = 0;
    for (const auto& c : cases) {
        EXPECT_TRUE(load({{"matchThreeCard", card(c.status, c.revealed)}})) << c.status;
        EXPECT_EQ(match3Manager->getState(), c.status);
        EXPECT_EQ(match3Manager->getRevealed().size(), c.uncovered) << c.status;
        // The count goes up by one per card, for COLLECTED as well as for NEW.
        EXPECT_EQ(shown(Match3Manager::kOverlay), ++opened) << "every card found asks for its overlay";
        // Hidden again so that the next card's overlay can open and be counted.
        uiManager->hideOverlay();
    }
    // Lookups count from 1 while the card's list counts from 0: the first pick is field 4, so its
    // position is 5 and its chips 500.
    auto first = match3Manager->getFieldByRevealedIndex(1);
    EXPECT_EQ(first.position, 5);
    EXPECT_EQ(first.chips, 500);
    // Position 9 is field 8, the last of the nine.
    EXPECT_EQ(match3Manager->getFieldByIndex(9).chips, 900);
    EXPECT_EQ(match3Manager->getChipsTotal(), 500 + 100 + 900) << "no firstPriceChips";
    EXPECT_FALSE(match3Manager->hasWonPrize()) << "three picks without items are no match";

    // firstPriceChips counts in; numeric text is accepted.
    EXPECT_TRUE(load({{"matchThreeCard", card("COLLECTABLE", {4, 0, 8}, {{"firstPriceChips", "250"}})}}));
    // The same three picks give 1500, and the text "250" adds 250.
    EXPECT_EQ(match3Manager->getChipsTotal(), 1750);
    EXPECT_EQ(match3Manager->chipsTotal(), 1750);
    uiManager->hideOverlay();

    // The chips variant with its key, and a match of three.
    json chips = card("COLLECTABLE", {0, 4, 8},
                      {{"type", "chips"},
                       {"key", {{"symbol-tripple-seven", 5000}, {"symbol-cloverleaf", "2000"}}}});
    // The three cloverleafs lie on fields 0, 4 and 8, just the ones revealed, which makes the
    // match.
    chips["fields"] = fields({"symbol-cloverleaf", "", "", "", "symbol-cloverleaf", "", "", "", "symbol-cloverleaf"});
    EXPECT_TRUE(load({{"matchThreeCard", chips}}));
    EXPECT_EQ(match3Manager->getType(), std::optional<std::string>("chips"));
    // The type "chips" selects the other overlay; its count starts at 0 because the cards before
    // had opened the first one.
    EXPECT_EQ(shown(Match3Manager::kChipsOverlay), 1);
    // Symbols are asked for without the "symbol-" their keys carry. The text "2000" is read as a
    // number, and a symbol missing from the table is worth 0.
    EXPECT_EQ(match3Manager->getSymbolValue("tripple-seven"), 5000);
    EXPECT_EQ(match3Manager->getSymbolValue("cloverleaf"), 2000);
    EXPECT_EQ(match3Manager->getSymbolValue("horseshoe"), 0);
    EXPECT_TRUE(match3Manager->hasWonPrize());
    // The won prize, unlike the lookup above, keeps the full name with "symbol-".
    EXPECT_EQ(match3Manager->getWonPrize(), "symbol-cloverleaf");
    EXPECT_TRUE(match3Manager->isOverlayInQueueOrShow());

    // While the overlay is shown a check asks nothing and calls back.
    const auto before = sent("match-three/get");
    bool called = false;
    match3Manager->checkStatus([&called] { called = true; });
    // Checked without running the loop: the callback has to come from inside the call.
    EXPECT_TRUE(called);
    EXPECT_EQ(sent("match-three/get"), before);

    // An error keeps the card.
    uiManager->hideOverlay();
    server().setReply("match-three/get", json{{"@replies", {{{"http", 500}}}}});
    bool errorCalled = false;
    const auto answered = answers();
    match3Manager->loadStatus([&errorCalled] { errorCalled = true; });
    ASSERT_TRUE(waitForAnswers(answered + 1));
    EXPECT_TRUE(errorCalled);
    EXPECT_EQ(match3Manager->getState(), "COLLECTABLE");
    // A failed load must clear the loading flag too, since a pick or load made while it is set is
    // not sent.
    EXPECT_FALSE(match3Manager->isLoading());

    // Without the key table every symbol is 0; a revealed list of the same
    // length is kept.
    match3Manager->setKey(nullptr);
    EXPECT_EQ(match3Manager->getSymbolValue("cloverleaf"), 0);
    // Three entries against the three of {0, 4, 8}: the lengths match, so the different contents
    // are ignored.
    match3Manager->setRevealed({1, 2, 3});
    EXPECT_EQ(match3Manager->getRevealed(), (std::vector<int>{0, 4, 8}));
}

// Picks and loads share one slot: while a pick is unanswered, a second pick fails and a load just
// calls back, and neither sends anything.
TEST_F(Match3ManagerTest, OneRequestAtATime) {
    ASSERT_TRUE(load({{"matchThreeCard", card("NEW", json::array())}}));
    revealAnswers(card("REVEAL1", {3}));
    int notified = 0, failed = 0;
    match3Manager->addChangeListener([&notified] { ++notified; });
    const auto before = answers();
    match3Manager->revealField(3, [&failed] { ++failed; });
    match3Manager->revealField(5, [&failed] { ++failed; });
    // Counted before the loop has run, so this failure comes from the call itself and not from the
    // server.
    EXPECT_EQ(failed, 1) << "the dropped second pick is reported at once";
    bool loadCalled = false;
    match3Manager->loadStatus([&loadCalled] { loadCalled = true; });
    EXPECT_TRUE(loadCalled) << "a load during a pick calls back at once";
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_EQ(sent("match-three/reveal"), 1u);
    // The request carries the index from 0, so field 3 here is position 4 in the lookup below.
    EXPECT_EQ(bodyOf("/match-three/reveal")["field"], 3);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(match3Manager->getFieldByRevealedIndex(1).position, 4);
    // The answer's card said REVEAL1, yet the state stays NEW; the revealed field is taken over
    // all the same.
    EXPECT_EQ(match3Manager->getState(), "NEW") << "a pick keeps the status of the last load";

    // A refused pick and one answered without a card tell the caller, not the listeners.
    for (const json& reply : {json{{"@replies", {{{"http", 500}}}}}, json{{"status", 200}}}) {
        server().setReply("match-three/reveal", reply);
        const auto n = answers();
        match3Manager->revealField(4, [&failed] { ++failed; });
        ASSERT_TRUE(waitForAnswers(n + 1));
        // Were the flag still set, the next round's pick would be dropped without reaching the
        // server.
        EXPECT_FALSE(match3Manager->isLoading());
    }
    // One dropped pick, one refused and one answered without a card make three.
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(notified, 1);

    // A successful load empties the listener list.
    ASSERT_TRUE(load({{"matchThreeCard", card("REVEAL1", {3})}}));
    // A listener therefore lasts until the next successful load and has to be added again after
    // it.
    EXPECT_EQ(match3Manager->listenerCount(), 0u);
}

TEST_F(Match3ManagerTest, CollectCreditsTheWalletOnlyOnSuccess) {
    ASSERT_TRUE(load({{"matchThreeCard", card("COLLECTABLE", {0, 1, 2})}}));
    dataManager->setWallet(1000);
    int done = 0, failed = 0;
    server().setReply("match-three/collect", json{{"@replies", {{{"http", 500}}}}});
    auto n = answers();
    match3Manager->collect([&done] { ++done; }, [&failed] { ++failed; });
    ASSERT_TRUE(waitForAnswers(n + 1));
    EXPECT_EQ(failed, 1);
    // The card stays collectable after the failure, which lets the same card be collected again
    // below.
    EXPECT_EQ(match3Manager->getState(), "COLLECTABLE");
    EXPECT_EQ(dataManager->getWallet(), 1000);

    // `balance` is the new total, not an amount to add: the wallet goes from 1000 to 1600, not to
    // 2600.
    server().setReply("match-three/collect", json{{"status", 200}, {"balance", 1600}});
    n = answers();
    // Cleared so that a "notify" found at the end can only come from this collect.
    events.clear();
    match3Manager->collect([&done] { ++done; }, [&failed] { ++failed; });
    match3Manager->collect([&done] { ++done; }, [&failed] { ++failed; });
    EXPECT_EQ(failed, 2) << "a second collect while one is on its way is dropped";
    ASSERT_TRUE(waitForAnswers(n + 1));
    EXPECT_EQ(done, 1);
    // The refused collect and the successful one; the dropped call never reached the server.
    EXPECT_EQ(sent("match-three/collect"), 2u);
    EXPECT_EQ(match3Manager->getState(), "COLLECTED");
    EXPECT_EQ(dataManager->getWallet(), 1600);
    EXPECT_NE(std::find(events.begin(), events.end(), "notify"), events.end());
}

TEST_F(Match3ManagerTest, TheOfferBlockLastsWhileTheOverlayIsOpen) {
    // Starts from no block at all, so that the checks below see just the one the overlay sets.
    offerManager->removeAllHardBlocks();
    ASSERT_TRUE(offerManager->isOfferAllowed());
    ASSERT_TRUE(load({{"matchThreeCard", card("COLLECTED", json::array())}}));
    EXPECT_FALSE(offerManager->isOfferAllowed());
    uiManager->hideOverlay();
    EXPECT_TRUE(offerManager->isOfferAllowed()) << "the hide callback lifts the block";

    // Forced open while another overlay's scene-change block runs: refused,
    // no hide callback ever comes, and the block lapses after its 600 s.
    addPlainOverlay("src.view.other");
    uiManager->showOverlay("src.view.other");
    // A precondition: without this block the forced opening would not be refused and the case
    // would test nothing.
    ASSERT_TRUE(uiManager->isSceneChangeForbidden());
    match3Manager->showOverlay(true);
    engine::runtime().advance(10);
    EXPECT_FALSE(uiManager->isOverlayInQueueOrShow(Match3Manager::kOverlay));
    // The offer block is set although the overlay was refused, so it does not depend on the
    // opening succeeding.
    EXPECT_FALSE(offerManager->isOfferAllowed());
    // This hides the other overlay, whose closing does not lift the block set for the card.
    uiManager->hideOverlay();
    // With the 10 ms from before, 590.01 s have passed, short of 600. The next 10 s make 600.01 s,
    // and the block is gone.
    engine::runtime().advance(590 * 1000);
    EXPECT_FALSE(offerManager->isOfferAllowed());
    engine::runtime().advance(10 * 1000);
    EXPECT_TRUE(offerManager->isOfferAllowed());
}

TEST_F(Match3ManagerTest, TheFeatureSwitchAndAvailability) {
    match3Manager->setAvailable(true);
    EXPECT_TRUE(match3Manager->isAvailable());
    // Null counts as not available, the same as false.
    match3Manager->setAvailable(nullptr);
    EXPECT_FALSE(match3Manager->isAvailable());
    enableFeatures({{"matchthree", false}});
    bool called = false;
    // With the feature off, the load calls back at once and sends no request, so a caller waiting
    // for the callback is not left hanging.
    match3Manager->loadStatus([&called] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(sent("match-three/get"), 0u);
}

}  // namespace
