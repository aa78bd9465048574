/*
 * Follows a purchase from the tap to the booked chips, with the device's store scripted and the
 * game server played by the test server. The path is: load the product, send the open call, ask
 * the store, send its receipt with the close call, finish the store transaction and answer the
 * buyer's callback. Each test breaks this path at one point, or enters it from outside, and checks
 * what the buyer hears, what the wallet holds and whether the transaction was finished. The
 * fixture collects the callback's answers in results, and calls, requests, events and log lines
 * are counted afterwards.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/platform/store/SandboxReceipt.h"
#include "engine/platform/store/ScriptedStore.h"
#include "src/init/initAppLogin.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/storeHelper.h"
#include "src/manager/storeManager.h"
#include "src/manager/storemanager/StorePurchaseFlow.h"
#include "src/manager/uiManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

using namespace engine::platform;

namespace {

constexpr const char* kProduct = "offer_499_2_appstore_glimmora";  // 500000 chips in the default shop data
// With the leading slash, as recorded requests are looked up; the replies are set under the same
// paths without it.
constexpr const char* kClose = "/purchase/itunes/close";
constexpr const char* kOpen = "/purchase/itunes/open";
constexpr std::int64_t kStartWallet = 250000;

// The trace tap is a plain function and can't capture the fixture, so it reaches the running
// test's lines through this pointer. It is null outside a test, and keepTrace then drops the line.
std::vector<std::string>* gTrace = nullptr;
void keepTrace(const std::string& line) {
    if (gTrace) gTrace->push_back(line);
}

// Purchases on an Apple device of the default edition, the store scripted,
// the game server's open and close calls answered by the test server.
class PurchaseTest : public ServiceTest {
protected:
    // The device has to be an Apple one before startStore picks the back end, and the scripted
    // store is installed before that too, so that the back end talks to it.
    void SetUp() override {
        ServiceTest::SetUp();
        engine::runtime().device().platform = "ios";
        engine::runtime().device().targetStore = "apple";
        dataManager->setWallet(kStartWallet);
        store = ScriptedStore::install();
        addPlainOverlay(StoreHelper::kBookedRewardsLayer);
        // Set before the tap, so the first traced line already has a place to go.
        gTrace = &trace;
        setTraceTap(&keepTrace);
        // The sink that was there before is kept and put back in TearDown.
        previousSink = engine::log::setSink([this](engine::log::Level, std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        // The log sink and gTrace both lead into this fixture's members, so both are cut before
        // the base TearDown. Lines written while it runs then can't reach vectors that are about
        // to be destroyed.
        engine::log::setSink(std::move(previousSink));
        gTrace = nullptr;
        ServiceTest::TearDown();
    }

    // Starts the back end; a transaction scripted for "init" arrives at once.
    void startStore() { storeManager->useBackEnd("apple"); }

    // A transaction whose receipt the test server accepts, unlike the one from
    // store->makeTransaction. The receipt is built from the store, product and transaction id, so
    // the same n gives the same receipt again and another n a new purchase.
    StoreTransaction sandboxTransaction(const std::string& state, const std::string& id, int n = 1) {
        StoreTransaction t;
        t.state = state;
        t.productIdentifier = id;
        t.identifier = "apple-tx-" + std::to_string(n);
        t.receipt = encodeSandboxReceipt({"apple", id, t.identifier, 1700000000});
        return t;
    }

    void scriptProduct(const std::string& id = kProduct) {
        // Answers one loadProducts call with the product at 4.99; a load comes before the
        // purchase, so most tests script this first.
        store->script("loadProducts", StoreAnswer::productList(store->makeProducts(StoreKind::Apple, {id}, 4.99)));
    }

    // Buys kProduct; the callback's answers go to `results`.
    void buy(std::optional<std::string> slug = {}, std::optional<std::string> cart = {}, bool noLayer = false) {
        // The callback's optional holds a number when the purchase ended without a booking and is
        // empty when it was booked. Each call adds one entry, so the size of results also shows a
        // buyer answered twice.
        storeManager->purchase(kProduct, slug, cart, noLayer, [this](std::optional<int> result) {
            results.push_back(result ? std::to_string(*result) : "booked");
        });
    }

    // Counts the calls of that name the store has received since it was installed.
    std::size_t calls(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& call : store->received()) n += call.name == name ? 1 : 0;
        return n;
    }

    bool has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    // An analytics event of that name naming kProduct.
    bool tracked(const std::string& name) const {
        return std::any_of(events.begin(), events.end(), [&](const std::string& e) {
            return e.rfind("firebase:" + name + " ", 0) == 0 &&
                   e.find("\"product_id\":\"offer_499_2_appstore_glimmora\"") != std::string::npos;
        });
    }

    // Runs until the close call has been answered and handled.
    void waitForClose(std::size_t count = 1) {
        ASSERT_TRUE(waitForRequests(kClose, count));
        ASSERT_TRUE(engine::runtime().runUntil([&] { return answers() >= count + 1 + 0 && !results.empty(); }, 5000));
    }

    std::shared_ptr<ScriptedStore> store;
    std::vector<std::string> results;
    std::vector<std::string> trace;
    std::vector<std::string> logLines;
    engine::log::Sink previousSink;
};

// With nothing loaded the getters give fixed texts instead of failing: a zero price, and the euro
// sign as the currency.
TEST_F(PurchaseTest, PricesBeforeTheProductIsLoaded) {
    startStore();
    EXPECT_EQ(storeManager->getProductPrice("never_loaded"), "0.00 €");
    EXPECT_EQ(storeManager->getProductPriceRaw("never_loaded"), "0");
    EXPECT_EQ(storeManager->getProductCurrency("never_loaded"), "€");
}

TEST_F(PurchaseTest, AGoodReceiptIsBookedOnceAndRaisesTheWallet) {
    startStore();
    scriptProduct();
    // Kept for the second half of the test, which sends the very same receipt again.
    const auto bought = sandboxTransaction("purchased", kProduct);
    store->script("purchase", StoreAnswer::transaction(bought));
    buy("chips-small");
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !results.empty(); }, 10000));

    EXPECT_EQ(results, std::vector<std::string>{"booked"});
    // 250000 at the start plus the product's 500000 makes 750000.
    EXPECT_EQ(dataManager->getWallet(), kStartWallet + 500000);
    EXPECT_TRUE(has("notify"));
    EXPECT_TRUE(has("ui.showOverlay src.view.bookedrewards.overlay"));
    // The store transaction is closed exactly once, after the booking.
    EXPECT_EQ(calls("finishTransaction"), 1u);
    // The open call: price and currency of the loaded product, the slug only as given.
    EXPECT_EQ(bodyOf(kOpen)["product_id"], kProduct);
    EXPECT_EQ(bodyOf(kOpen)["price"], "4.99");
    EXPECT_EQ(bodyOf(kOpen)["currency"], "EUR");
    EXPECT_EQ(bodyOf(kOpen)["shop_item_slug"], "chips-small");
    // No cart was given, so the key is left out rather than sent as null.
    EXPECT_FALSE(bodyOf(kOpen).contains("shopping_cart_id"));
    EXPECT_EQ(bodyOf(kClose)["receipt"], bought.receipt);
    EXPECT_TRUE(tracked("payment_transaction_purchased"));
    EXPECT_TRUE(tracked("payment_be_validation_successful"));
    // The layer's close asks for the upsell offer of the product.
    uiManager->hideOverlay();
    EXPECT_EQ(offerManager->upsellRequests, std::vector<std::string>{kProduct});

    // The same receipt again: already booked (422), finished, not booked twice.
    engine::runtime().advance(3000);
    results.clear();
    store->script("purchase", StoreAnswer::transaction(bought));
    buy();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !results.empty(); }, 10000));
    // The buyer hears -1 because this receipt brought nothing new, and the wallet stays at 750000.
    // The transaction is still finished, since the server has booked it before.
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    EXPECT_EQ(dataManager->getWallet(), kStartWallet + 500000);
    EXPECT_EQ(calls("finishTransaction"), 2u);

    // Neither the receipt nor the transaction id reaches a log line or the trace.
    for (const auto* lines : {&logLines, &trace}) {
        for (const auto& line : *lines) {
            EXPECT_EQ(line.find(bought.receipt), std::string::npos) << line;
            EXPECT_EQ(line.find(bought.identifier), std::string::npos) << line;
        }
    }
}

// Close-call answers other than a booking: the transaction is finished for
// good refusals and left open otherwise; the buyer always hears -1 once.
struct RefusalCase {
    const char* name;
    int code;     // 0: the server's own receipt check on a forged receipt; -1: no body
    // Whether finishTransaction is expected after this answer.
    bool finished;
    bool errorEvent;  // "payment_error" with the reply's first error
};

class RefusedBooking : public PurchaseTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedBooking, EndsTheBuyerOnce) {
    const auto& c = GetParam();
    // A bare 500 without a body: no error code can be read from it, so the transaction is left
    // open and no payment_error is sent.
    if (c.code == -1) reply("purchase/itunes/close", steps({{{"http", 500}, {"empty", true}}}));
    // Codes above 0 are put into a refusal with status 400. Code 0 sets no reply, so the server's
    // own check of the receipt decides.
    if (c.code > 0) {
        reply("purchase/itunes/close",
              steps({{{"body", {{"status", 400}, {"errors", {{{"code", c.code}, {"message", "no"}}}}}}}}));
    }
    startStore();
    scriptProduct();
    // Only the forged case uses the store's made-up transaction; the others carry a good receipt,
    // so the scripted answer is the sole reason for the refusal.
    auto t = c.code == 0 ? store->makeTransaction("purchased", kProduct) : sandboxTransaction("purchased", kProduct);
    store->script("purchase", StoreAnswer::transaction(t));
    buy();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !results.empty(); }, 10000));
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    EXPECT_EQ(calls("finishTransaction"), c.finished ? 1u : 0u);
    EXPECT_EQ(dataManager->getWallet(), kStartWallet);
    EXPECT_FALSE(has("ui.showOverlay src.view.bookedrewards.overlay"));
    // Both events are searched by the start of their line. The validation error is sent for every
    // kind of refusal, payment_error only where the answer carried an error.
    bool validationError = false, paymentError = false;
    for (const auto& e : events) {
        validationError |= e.rfind("firebase:payment_be_validation_error", 0) == 0;
        paymentError |= e.rfind("firebase:payment_error", 0) == 0;
    }
    EXPECT_TRUE(validationError);
    EXPECT_EQ(paymentError, c.errorEvent);
}

// 999, 436 and the forged receipt are final, so the transaction is finished. Code 500 and the
// answer without a body leave it open, which keeps the purchase from being given up before it was
// booked or refused for good.
INSTANTIATE_TEST_SUITE_P(Codes, RefusedBooking,
                         ::testing::Values(RefusalCase{"forged", 0, true, true}, RefusalCase{"c999", 999, true, true},
                                           RefusalCase{"c436", 436, true, true},
                                           RefusalCase{"another", 500, false, true},
                                           RefusalCase{"nobody", -1, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// Store ends without a booking: the buyer hears -1 once, nothing is closed.
struct StoreEndCase {
    const char* name;
    const char* state;  // nullptr: an event without a transaction
    bool finished;
    // Analytics events expected for kProduct; empty where the store named no transaction.
    std::vector<std::string> analytics;
};

class StoreEnd : public PurchaseTest, public ::testing::WithParamInterface<StoreEndCase> {};

TEST_P(StoreEnd, EndsTheBuyerOnce) {
    const auto& c = GetParam();
    startStore();
    scriptProduct();
    // With a null state the store answers by an event that carries no transaction, so there is
    // nothing to finish either.
    store->script("purchase", c.state ? StoreAnswer::transaction(store->makeTransaction(c.state, kProduct))
                                      : StoreAnswer::noTransaction());
    buy();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !results.empty(); }, 10000));
    // Another 100 ms, so that a second answer to the buyer would be caught by the exact comparison
    // below.
    engine::runtime().advance(100);
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    EXPECT_EQ(calls("finishTransaction"), c.finished ? 1u : 0u);
    EXPECT_TRUE(server().requests(kClose).empty());
    for (const auto& name : c.analytics) {
        EXPECT_TRUE(tracked(name)) << name;
    }
}

// A cancel is reported under both spellings, "cancelled" and "canceled". Cancelled and failed
// transactions are finished although nothing was bought.
INSTANTIATE_TEST_SUITE_P(
    States, StoreEnd,
    ::testing::Values(StoreEndCase{"cancelled", "cancelled", true,
                                   {"payment_transaction_cancelled", "payment_transaction_canceled"}},
                      StoreEndCase{"failed", "failed", true, {"payment_transaction_failed"}},
                      StoreEndCase{"noTransaction", nullptr, false, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// The server is asked before the store. A refused open call ends the buyer with -1 while the store
// has received no purchase call, so no money can have moved.
TEST_F(PurchaseTest, RefusedOpenCallNeverReachesTheStore) {
    reply("purchase/itunes/open", steps({{{"body", {{"status", 400}, {"errors", {{{"code", 3}}}}}}}}));
    startStore();
    scriptProduct();
    buy({}, std::string("cart-1"));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !results.empty(); }, 10000));
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    EXPECT_EQ(calls("purchase"), 0u);
    EXPECT_EQ(bodyOf(kOpen)["shopping_cart_id"], "cart-1");
    // The cart went out as given and the missing slug is left out, the reverse of the booked
    // purchase above.
    EXPECT_FALSE(bodyOf(kOpen).contains("shop_item_slug"));
}

TEST_F(PurchaseTest, ASecondTapWithinThreeSecondsIsIgnored) {
    startStore();
    scriptProduct();
    store->script("purchase", StoreAnswer::transaction(store->makeTransaction("cancelled", kProduct)));
    buy();
    buy();  // the same second: ignored at once
    // This -1 belongs to the second tap, which is refused inside its own call; the first purchase
    // is still running and adds its answer later.
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    ASSERT_TRUE(engine::runtime().runUntil([&] { return results.size() == 2; }, 10000));
    // Two answers but one open call: the ignored tap never got as far as the server.
    EXPECT_EQ(server().requests(kOpen).size(), 1u);

    // Three seconds after the first: taken again.
    engine::runtime().advance(3000);
    store->script("purchase", StoreAnswer::transaction(store->makeTransaction("cancelled", kProduct)));
    buy();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return results.size() == 3; }, 10000));
    EXPECT_EQ(server().requests(kOpen).size(), 2u);
}

TEST_F(PurchaseTest, APurchaseInFlightRefusesAnother) {
    startStore();
    scriptProduct();
    store->script("purchase", StoreAnswer::never());
    buy();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return calls("purchase") == 1; }, 10000));
    // 5 s is past the three-second block on a second tap, so the refusal below comes from the
    // purchase that is still with the store.
    engine::runtime().advance(5000);
    buy();
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    EXPECT_EQ(calls("purchase"), 1u);
}

// The buyer is released when the store stays silent for kStoreTimeoutMs, but the purchase itself
// isn't lost: a transaction that arrives later is still sent to the server and booked.
TEST_F(PurchaseTest, APurchaseTheStoreNeverAnswersEndsAfterTheStoresTimeOut) {
    startStore();
    scriptProduct();
    store->script("purchase", StoreAnswer::never());
    buy();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return calls("purchase") == 1; }, 10000));
    // Stops 100 ms short of the limit, where the buyer must still be waiting.
    engine::runtime().advance(StorePurchaseFlow::kStoreTimeoutMs - 100);
    EXPECT_TRUE(results.empty());
    engine::runtime().advance(100);
    EXPECT_EQ(results, std::vector<std::string>{"-1"}) << "stopped before the store";

    // The transaction that comes after all is booked by the usual road.
    ASSERT_TRUE(store->answerPending("purchase", StoreAnswer::transaction(sandboxTransaction("purchased", kProduct))));
    // The late transaction takes the same close call as a normal one and raises the wallet by
    // 500000.
    ASSERT_TRUE(waitForRequests(kClose, 1));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return dataManager->getWallet() == kStartWallet + 500000; }, 10000));
    // The buyer already heard -1, so the late booking doesn't call back a second time.
    EXPECT_EQ(results.size(), 1u);

    // And the next purchase goes through.
    store->script("purchase", StoreAnswer::transaction(store->makeTransaction("cancelled", kProduct)));
    buy();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return results.size() == 2; }, 10000));
    // The first purchase no longer blocks: the store receives a second call.
    EXPECT_EQ(calls("purchase"), 2u);
}

// An answer without the product ends the purchase after that one load. No open call is sent, and
// the log names the product.
TEST_F(PurchaseTest, AnUnknownProductEndsAfterOneLoad) {
    startStore();
    store->script("loadProducts", StoreAnswer::productList({}));
    buy();
    engine::runtime().advance(100);
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    EXPECT_EQ(calls("loadProducts"), 1u);
    EXPECT_TRUE(server().requests(kOpen).empty());
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& l) {
        return l.find("unknown store product: offer_499_2_appstore_glimmora") != std::string::npos;
    }));
}

// One load runs at a time, so a silent store would hold up every later one. After 15 s the running
// load is given up: the buyer gets -1 and the waiting load for "other" can start.
TEST_F(PurchaseTest, ALoadTheStoreNeverAnswersTimesOut) {
    startStore();
    store->script("loadProducts", StoreAnswer::never());
    buy();
    bool loaded = false;
    storeManager->loadAdditionalProducts({"other"}, [&] { loaded = true; });  // waits for the running load
    // 14999 ms is the last moment before the limit; the one millisecond below ends the load.
    engine::runtime().advance(14999);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(calls("loadProducts"), 1u);
    engine::runtime().advance(1);
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    // The waiting load isn't started in the same step as the timeout, so the clock moves on by a
    // second before the second call is counted.
    engine::runtime().advance(1000);  // the waiting load goes ahead
    EXPECT_EQ(calls("loadProducts"), 2u);
    // The late answer of the first load calls back nothing; the second's does.
    store->answerPending("loadProducts", StoreAnswer::productList(store->makeProducts(StoreKind::Apple, {kProduct}, 4.99)));
    store->answerPending("loadProducts", StoreAnswer::productList(store->makeProducts(StoreKind::Apple, {"other"}, 1)));
    engine::runtime().advance(100);
    EXPECT_TRUE(loaded);
    // The late answer did contain kProduct, but the buyer was released long before and hears
    // nothing more.
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    // The price of 1 is shown with two decimals, and the currency follows the amount.
    EXPECT_EQ(storeManager->getProductPrice("other"), "1.00 EUR");
}

TEST_F(PurchaseTest, KnownProductsLoadWithoutTheStore) {
    startStore();
    scriptProduct("known");
    int answers = 0;
    storeManager->loadAdditionalProducts({"known"}, [&] { ++answers; });
    engine::runtime().advance(100);
    // The clock doesn't move after this call, so the second callback must have run inside it,
    // without a second request to the store.
    storeManager->loadAdditionalProducts({"known"}, [&] { ++answers; });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(calls("loadProducts"), 1u);
}

// A transaction the store hands over at start-up goes through the same close call, booking and
// layer as a bought one, though no buyer is waiting.
TEST_F(PurchaseTest, ARestoredTransactionWithNothingPendingIsBookedWithTheLayer) {
    // Scripted before startStore, because the back end's init call is what delivers it.
    store->script("init", StoreAnswer::transaction(sandboxTransaction("restored", kProduct, 7)));
    startStore();
    ASSERT_TRUE(waitForRequests(kClose, 1));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return calls("finishTransaction") == 1; }, 10000));
    EXPECT_EQ(dataManager->getWallet(), kStartWallet + 500000);
    EXPECT_TRUE(has("ui.showOverlay src.view.bookedrewards.overlay"));
    // Nobody called buy, so there is no callback to answer.
    EXPECT_TRUE(results.empty());
}

// Calls the booking step directly with a server answer. The last argument, true, says that the
// caller shows a layer of its own, so the booked-rewards layer must be neither shown nor queued.
TEST_F(PurchaseTest, ABookingWithItsOwnLayerAndInventory) {
    startStore();
    // The balances in the answer are totals and replace the old ones: the wallet ends at 250010
    // and the real wallet at 7.
    nlohmann::json result = {{"user",
                              {{"wallet", {{"chips", kStartWallet + 10}, {"real", 7}}},
                               {"inventory", {{"available", {{"dice", {{"amount", 2}}}}}, {"active", nlohmann::json::object()}}}}}};
    std::vector<std::string> answers;
    storeHelper->onBookingCallComplete(result, store->makeTransaction("purchased", kProduct),
                                       [&](std::optional<int> r) { answers.push_back(r ? "-1" : "booked"); }, true);
    EXPECT_EQ(answers, std::vector<std::string>{"booked"});
    EXPECT_EQ(dataManager->getWallet(), kStartWallet + 10);
    EXPECT_EQ(dataManager->getRealWallet(), 7);
    EXPECT_TRUE(inventoryManager->hasAvailableItem("dice"));
    EXPECT_TRUE(has("notify"));
    EXPECT_EQ(calls("finishTransaction"), 1u);
    EXPECT_FALSE(uiManager->isOverlayInQueueOrShow(StoreHelper::kBookedRewardsLayer));

    // Without user: no balance changes, no change notification.
    events.clear();
    // An answer without a user, and an empty callback, which the booking has to accept. The loose
    // chips value of 5 isn't read as a balance.
    storeHelper->onBookingCallComplete(nlohmann::json{{"chips", 5}}, store->makeTransaction("purchased", kProduct), {},
                                       true);
    EXPECT_EQ(dataManager->getWallet(), kStartWallet + 10);
    EXPECT_FALSE(has("notify"));
}

// The logout comes while the server is still booking. The buyer is answered at once, and the late
// answer may only finish the store transaction, not change the next player's wallet or open a
// layer.
TEST_F(PurchaseTest, ALogoutMidPurchaseEndsIt) {
    startStore();
    scriptProduct();
    const auto bought = sandboxTransaction("purchased", kProduct);
    store->script("purchase", StoreAnswer::transaction(bought));
    // The 300 ms delay leaves room for the logout between the arrival of the close request and its
    // answer. 999999 is a wallet that nothing else in the test would set.
    reply("purchase/itunes/close", steps({{{"delayMs", 300},
                                           {"body", {{"status", 200}, {"user", {{"wallet", {{"chips", 999999}}}}}}}}}));
    buy();
    ASSERT_TRUE(waitForRequests(kClose, 1));
    initAppLogin->logout(false);
    // Checked without moving the clock: logout itself answers the buyer.
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    // The late booking settles the store transaction and touches nothing else.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return calls("finishTransaction") == 1; }, 10000));
    // Time for anything that follows the finished transaction; results must still hold the single
    // -1.
    engine::runtime().advance(100);
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    // Only the late answer's 999999 is ruled out; the test doesn't fix what the wallet holds after
    // a logout.
    EXPECT_NE(dataManager->getWallet(), 999999);
    EXPECT_FALSE(has("ui.showOverlay src.view.bookedrewards.overlay"));
}

}  // namespace
