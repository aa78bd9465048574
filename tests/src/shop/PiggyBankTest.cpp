/*
 * Drives the piggy bank manager through its life against the test server: status loads, pushed
 * values, purchase, crack, the wait for a new bank, and logout. The fixture replaces the purchase
 * link with a lambda that records the call and keeps its callback, so a test ends a purchase by
 * calling onBought with nullopt for booked or -1 for a cancel. Time moves only as the tests
 * advance the runtime clock, which lets them check the 50 ms before the crack and the 15 s between
 * polls to the millisecond. Screens are checked through the recorded events, and requests by
 * counting them on the server.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/init/linkPiggyBank.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/piggyBankManager.h"
#include "src/manager/piggybank/PiggyBankLinks.h"
#include "src/manager/storeHelper.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// Written without a leading slash, as setReply takes it; the calls that look up received requests
// put the slash in front.
constexpr const char* kStatus = "userBank/shoppingCartId";
constexpr const char* kCrack = "userBank/crack";

// A full status answer. It carries the price twice: the raw "4.99", from which the price id is
// made, and the formatted "4,99 €", which getPrice returns.
json bank(const std::string& status = "RUNNING", double charge = 60) {
    return {{"status", 200},
            {"r", true},
            {"shoppingCartId", "cart-7"},
            {"url", "https://127.0.0.1/bank"},
            {"data",
             {{"value", 25000}, {"charge", charge}, {"price", "4.99"}, {"currency", "EUR"}, {"fCurrency", "4,99 €"},
              {"status", status}}}};
}

// The bank against the test server; the store's purchase is caught, so each
// test decides how it ends.
class PiggyBankTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        features({{"piggybankNew", true}});
        for (const char* path : {PiggyBankManager::kBuyOverlay, PiggyBankManager::kOpenOverlay,
                                 PiggyBankManager::kCollectOverlay, PiggyBankManager::kHelpOverlay}) {
            addPlainOverlay(path);
        }
        // The reset comes before the listener is added, so it can't count towards notified.
        piggyBankManager->reset();
        // The purchase test waits for one more heartbeat request, so the heartbeat has to be
        // running.
        connectionManager->resumeHeartbeat();
        listener = piggyBankManager->addChangeListener([this] { ++notified; });
        // Nothing answers the purchase here. The callback is moved into onBought and the flow
        // stands still until the test calls it.
        piggyBankLinks->purchase = [this](const std::string& id, const std::string& cart, PurchaseCallback done) {
            bought.push_back(id + " " + cart);
            onBought = std::move(done);
        };
    }
    void TearDown() override {
        // The listener and the purchase link both capture this fixture, so both are taken away
        // before it is destroyed. The listener goes first, so the reset below no longer reaches
        // it.
        piggyBankManager->removeChangeListener(listener);
        piggyBankManager->reset();
        *piggyBankLinks = PiggyBankLinks();
        ServiceTest::TearDown();
    }

    // The map given is the whole set of flags for the test, so a test that adds one names
    // piggybankNew again.
    static void features(const json& on) {
        dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", on}}}});
    }
    // A status load answered by `reply`; true when its callback ran.
    bool load(const json& reply) {
        server().setReply(kStatus, reply);
        bool called = false;
        // The count is read before the request goes out, so the wait below ends with an answer
        // that came after this call and not with an earlier one.
        const auto before = answers();
        piggyBankManager->loadStatus([&called] { called = true; });
        EXPECT_TRUE(waitForAnswers(before + 1));
        return called;
    }
    static std::size_t sent(const std::string& path) { return server().requests("/" + path).size(); }
    // Searches everything recorded since events was last cleared; a test that checks for a screen
    // not opening clears it first.
    bool opened(const std::string& path) const {
        return std::find(events.begin(), events.end(), "ui.showOverlay " + path) != events.end();
    }

    int listener = 0;
    int notified = 0;
    std::vector<std::string> bought;
    // Empty until the manager calls the purchase link, and empty again if the manager passes no
    // callback.
    PurchaseCallback onBought;
};

// Three loads in a row on one manager: an answer without a bank, an error, then a full bank. The
// first two must leave the fields at their starting values, so the last one shows what a good
// answer alone sets.
TEST_F(PiggyBankTest, StatusAnswers) {
    // No bank data: called back, nothing changes, the bank stays hidden.
    EXPECT_TRUE(load({{"status", 200}, {"r", false}, {"data", {{"charge", 40}}}}));
    EXPECT_EQ(piggyBankManager->getState(), "");
    // The reply did carry a charge of 40, but with "r" false it isn't taken; -1 is the charge
    // while no bank is known.
    EXPECT_EQ(piggyBankManager->getCharge(), -1);
    EXPECT_FALSE(piggyBankManager->isPiggyBankReady());
    EXPECT_EQ(notified, 0);

    // An error still calls back and keeps every field.
    EXPECT_TRUE(load({{"status", 403}, {"errors", json::array({{{"code", 6}}})}}));
    EXPECT_EQ(piggyBankManager->getState(), "");
    // An error has to end the load as well, or isLoading would stay true after the callback.
    EXPECT_FALSE(piggyBankManager->isLoading());

    EXPECT_TRUE(load(bank()));
    EXPECT_EQ(piggyBankManager->getState(), "RUNNING");
    EXPECT_EQ(piggyBankManager->getStateId(), 0);
    EXPECT_EQ(piggyBankManager->getCharge(), 60);
    EXPECT_EQ(piggyBankManager->getValue(), 25000);
    EXPECT_EQ(piggyBankManager->getPrice(), "4,99 €");
    EXPECT_EQ(piggyBankManager->getShoppingCartId(), "cart-7");
    // The step grows with the charge: 60 gives 3 here, and in PushedValues 99 gives 4 and 100
    // gives 5.
    EXPECT_EQ(piggyBankManager->getProgressStep(), 3);
    EXPECT_TRUE(piggyBankManager->isPiggyBankReady());
    EXPECT_EQ(notified, 2);  // the charge, then the end of the load
    EXPECT_EQ(bodyOf("/" + std::string(kStatus), 2)["sessionId"], "sess-1");
}

// The price id is built from the raw price: "4.99" loses its dot to become "499", gets the store's
// extension and is mapped as an "offer". Before a status load there is no price and the id is
// empty.
TEST_F(PiggyBankTest, ThePriceIdIsTheStoresOfferProduct) {
    linkPiggyBank();
    EXPECT_EQ(piggyBankManager->getPriceId(), "");
    load(bank());
    EXPECT_EQ(PiggyBankManager::cleanPrice("4.99"), "499");
    // A missing mapping turns into "?", which no real id equals, so it fails the comparison
    // instead of passing as an empty string.
    EXPECT_EQ(piggyBankManager->getPriceId(),
              storeHelper->getMappedProductId("499" + storeHelper->getProductPriceExtension(), "offer").value_or("?"));
    EXPECT_FALSE(piggyBankManager->getPriceId().empty());
}

TEST_F(PiggyBankTest, PushedValues) {
    load(bank());
    // One pushed value, the charge expected afterwards and the number of notifications it causes.
    struct Case {
        const char* field;
        json value;
        double charge;
        int notifies;
    };
    // The rows run in order on one bank, so each starts from what the row before left. From 60, a
    // push of 150 is clamped to 100 and notifies once; 100 again changes nothing; -20 is clamped
    // to 0. The value rows leave the charge at 99, and the text "bad" is ignored without a
    // notification.
    const Case cases[] = {
        {"charge", 150, 100, 1}, {"charge", 100, 100, 0},  // clamped; the stored value again: unchanged
        {"charge", -20, 0, 1},   {"charge", 0, 0, 0},     {"charge", 99, 99, 1},
        {"value", 26000, 99, 1}, {"value", 26000, 99, 0}, {"charge", "bad", 99, 0},
    };
    for (const auto& c : cases) {
        // Cleared for each row, so the count belongs to that push alone.
        notified = 0;
        if (std::string(c.field) == "charge") {
            piggyBankManager->setCharge(c.value);
        } else {
            piggyBankManager->setValue(c.value);
        }
        EXPECT_EQ(piggyBankManager->getCharge(), c.charge) << c.field << " " << c.value;
        EXPECT_EQ(notified, c.notifies) << c.field << " " << c.value;
    }
    // 99 is still step 4 and not full; only the full 100 below reaches step 5.
    EXPECT_EQ(piggyBankManager->getProgressStep(), 4);
    EXPECT_FALSE(piggyBankManager->isFull());
    piggyBankManager->setCharge(100);
    EXPECT_EQ(piggyBankManager->getProgressStep(), 5);
    EXPECT_TRUE(piggyBankManager->isFull());

    // A status alone changes the state and notifies nobody.
    notified = 0;
    piggyBankManager->setState("CRACKED");
    EXPECT_EQ(piggyBankManager->getStateId(), 2);
    EXPECT_EQ(notified, 0);
    // An unknown status is kept, keeps the id and hides the bank.
    piggyBankManager->setState("MELTED");
    EXPECT_EQ(piggyBankManager->getState(), "MELTED");
    EXPECT_EQ(piggyBankManager->getStateId(), 2);
    EXPECT_FALSE(piggyBankManager->isPiggyBankReady());
}

// The status picks the overlay: BOUGHT opens the open screen, and the wait after resetPiggyBank
// opens neither the buy nor the open screen. The help screen is asked for on its own through
// showInfoOverlay.
TEST_F(PiggyBankTest, TheScreenOfTheState) {
    load(bank("BOUGHT"));
    piggyBankManager->showOverlay();
    EXPECT_TRUE(opened(PiggyBankManager::kOpenOverlay));
    engine::runtime().advance(2100);  // past the block of scene changes an opening sets
    piggyBankManager->showInfoOverlay();
    EXPECT_TRUE(opened(PiggyBankManager::kHelpOverlay));
    piggyBankManager->resetPiggyBank();
    // The open screen was recorded above, so without the clear the last check would find that old
    // event.
    events.clear();
    piggyBankManager->showOverlay();  // WAIT_FOR_SERVER: nothing opens
    EXPECT_FALSE(opened(PiggyBankManager::kBuyOverlay));
    EXPECT_FALSE(opened(PiggyBankManager::kOpenOverlay));
}

// The whole path of a booked purchase: the link gets price id and cart, its callback reports
// nullopt, 50 ms later the crack request goes out, and its good answer sets BOUGHT, keeps the
// bank's value as the bought value and opens the open screen. A heartbeat follows.
TEST_F(PiggyBankTest, APurchaseWithoutPreBuyCracksTheBank50msAfterItsCompletion) {
    load(bank());
    server().setReply(kCrack, {{"status", 200}});
    // Heartbeats may have gone out already, so the last check asks for one more than this count.
    const auto heartbeats = sent("heartbeat");
    piggyBankManager->purchase();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0], piggyBankManager->getPriceId() + " cart-7");
    ASSERT_TRUE(onBought);
    onBought(std::nullopt);  // booked
    // At 49 ms the crack must not have been sent, even after a frame has run; the single
    // millisecond below completes the 50.
    engine::runtime().advance(49);
    engine::runtime().stepFrame();
    EXPECT_EQ(sent(kCrack), 0u);
    engine::runtime().advance(1);
    ASSERT_TRUE(waitForRequests("/" + std::string(kCrack), 1));
    // The request's arrival only shows that the crack was asked for. The state changes when the
    // answer is handled, so that needs a wait of its own.
    ASSERT_TRUE(engine::runtime().runUntil([] { return piggyBankManager->getState() == "BOUGHT"; }, 5000));
    EXPECT_EQ(piggyBankManager->getBoughtValue(), 25000);
    EXPECT_TRUE(opened(PiggyBankManager::kOpenOverlay));
    EXPECT_TRUE(waitForRequests("/heartbeat", heartbeats + 1));
}

TEST_F(PiggyBankTest, NoCrackOnACancelOrWithPreBuy) {
    load(bank());
    piggyBankManager->purchase();
    // Any number means the purchase wasn't booked; here -1 stands for the cancel. A full second
    // passes, far beyond the 50 ms, and no crack is sent.
    onBought(-1);
    engine::runtime().advance(1000);
    engine::runtime().stepFrame();
    EXPECT_EQ(sent(kCrack), 0u);

    features({{"piggybankNew", true}, {"preBuyv1", true}});
    // The callback of the first purchase is still stored here. It is emptied so that the check
    // below can tell whether the second purchase passed one.
    onBought = {};
    piggyBankManager->purchase();
    // With preBuyv1 on, the purchase still goes to the store; only the callback is left out.
    EXPECT_EQ(bought.size(), 2u);
    EXPECT_FALSE(onBought);  // the outcome comes with the push only
}

// A crack answered with 403 must end the loading flag, leave the bank RUNNING and open no screen.
TEST_F(PiggyBankTest, AFailedCrackKeepsTheStateAndOpensNothing) {
    load(bank());
    server().setReply(kCrack, {{"status", 403}});
    piggyBankManager->purchase();
    onBought(std::nullopt);
    engine::runtime().advance(50);
    ASSERT_TRUE(waitForRequests("/" + std::string(kCrack), 1));
    // The load flag falls when the refusal has been handled, so the checks below see the final
    // state and not the one before the answer.
    ASSERT_TRUE(engine::runtime().runUntil([] { return !piggyBankManager->isLoading(); }, 5000));
    EXPECT_EQ(piggyBankManager->getState(), "RUNNING");
    EXPECT_FALSE(opened(PiggyBankManager::kOpenOverlay));
}

TEST_F(PiggyBankTest, AResetPollsUntilBankDataEndsTheWait) {
    load(bank());
    // Set before the reset, so the first poll gets an answer without bank data and the wait goes
    // on.
    server().setReply(kStatus, {{"status", 200}, {"r", false}});
    piggyBankManager->resetPiggyBank();
    EXPECT_EQ(piggyBankManager->getState(), "WAIT_FOR_SERVER");
    EXPECT_EQ(piggyBankManager->getStateId(), 3);
    EXPECT_EQ(piggyBankManager->getCharge(), -1);
    EXPECT_FALSE(piggyBankManager->isPiggyBankReady());
    piggyBankManager->setState("RUNNING");  // refused while waiting
    EXPECT_EQ(piggyBankManager->getState(), "WAIT_FOR_SERVER");

    engine::runtime().advance(15000);
    // Request one was the load at the top, so the second is the first poll, 15 s after the reset.
    ASSERT_TRUE(waitForRequests("/" + std::string(kStatus), 2));
    server().setReply(kStatus, bank("RUNNING", 20));
    engine::runtime().advance(15000);
    ASSERT_TRUE(waitForRequests("/" + std::string(kStatus), 3));
    // The poll's request has arrived, but the bank leaves WAIT_FOR_SERVER only when its answer is
    // handled.
    ASSERT_TRUE(engine::runtime().runUntil([] { return piggyBankManager->hasData(); }, 5000));
    EXPECT_EQ(piggyBankManager->getState(), "RUNNING");
    EXPECT_TRUE(piggyBankManager->isPiggyBankReady());
    // 30 s would be time for two more polls; the count of three requests shows that none was sent.
    engine::runtime().advance(30000);  // data found: the polling has ended
    engine::runtime().stepFrame();
    EXPECT_EQ(sent(kStatus), 3u);
}

// An init that finds a load running sends no second request, but its callback still runs when that
// load ends. With the feature off, init does nothing at all.
TEST_F(PiggyBankTest, AnInitDuringALoadJoinsIt) {
    server().setReply(kStatus, bank());
    int first = 0, second = 0;
    piggyBankManager->loadStatus([&first] { ++first; });
    piggyBankManager->init([&second] { ++second; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return first + second == 2; }, 5000));
    EXPECT_EQ(sent(kStatus), 1u);

    features({});  // off: no load, no callback
    piggyBankManager->init([&second] { ++second; });
    engine::runtime().stepFrame();
    EXPECT_EQ(second, 1);
}

// Timers started for one player must not fire after the logout. The first half ends the session
// while the next poll is pending, the second while the 50 ms before the crack are running.
TEST_F(PiggyBankTest, ALogoutEndsThePollAndTheCrack) {
    load(bank());
    server().setReply(kStatus, {{"status", 200}, {"r", false}});
    piggyBankManager->resetPiggyBank();
    engine::runtime().advance(15000);
    ASSERT_TRUE(waitForRequests("/" + std::string(kStatus), 2));
    // Waits until the poll's answer is handled, so the logout falls between two polls and not
    // inside one.
    ASSERT_TRUE(engine::runtime().runUntil([] { return !piggyBankManager->isLoading(); }, 5000));
    loginSession->end("logout");  // between two polls
    piggyBankManager->reset();

    load(bank());
    piggyBankManager->purchase();
    onBought(std::nullopt);
    // 20 of the 50 ms have passed, so the crack is scheduled but not yet sent.
    engine::runtime().advance(20);
    loginSession->end("logout");  // inside the 50 ms before the crack
    piggyBankManager->reset();
    const auto before = server().requests("/" + std::string(kStatus)).size();
    // 20 s covers both the 15 s poll and the 30 ms left before the crack, so a surviving timer
    // would show up in the counts.
    engine::runtime().advance(20000);
    engine::runtime().stepFrame();
    EXPECT_EQ(sent(kStatus), before);
    EXPECT_EQ(sent(kCrack), 0u);
    // The logout forgot the player's bank.
    EXPECT_EQ(piggyBankManager->getShoppingCartId(), "");
    EXPECT_EQ(piggyBankManager->getState(), "");
    EXPECT_FALSE(piggyBankManager->hasData());
}

}  // namespace
