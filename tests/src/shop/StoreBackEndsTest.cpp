/*
 * Drives purchases through three store back ends from the buy call to the booked wallet, with a
 * scripted store and a test server standing at either end. A test picks its store with start,
 * scripts the store's answers, calls buy, and then waits until the purchase callback has left an
 * entry in results. Between these steps the manager sends an open call and, once the store reports
 * a purchase, a close call carrying the receipt. The checks compare those request bodies, the
 * calls the scripted store received and the wallet. Scripts for a call have to be in place before
 * the step that triggers it, and start must come before the helpers that read storeCase.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/store/SandboxReceipt.h"
#include "engine/platform/store/ScriptedStore.h"
#include "src/init/initAppLogin.h"
#include "src/manager/dataManager.h"
#include "src/manager/huaweiPreBuyPurchaseManager.h"
#include "src/manager/storeHelper.h"
#include "src/manager/storeManager.h"
#include "src/manager/storemanager/RestoringPurchaseFlow.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/bookedrewards/overlay.h"
#include "tests/src/manager/connection/ServiceTest.h"

using namespace engine::platform;

namespace {

// One booking takes the wallet from 250000 to 750000, so a package booked twice would show as
// 1250000.
constexpr std::int64_t kLoginWallet = 250000;  // the default scenario's login
constexpr std::int64_t kBought = 500000;       // the default shop's 499 package

// One row describes a store for the whole fixture: name selects the back end and begins the
// transaction ids, kind filters the recorded store calls, and path builds the server addresses.
struct StoreCase {
    const char* name;  // the target store
    StoreKind kind;
    const char* path;  // "purchase/<path>/open" and "/close"
    const char* product;
};

// The name and the path differ here: the back end is chosen as "google", but its server calls go
// to "purchase/playstore/...".
const StoreCase kGoogleStore{"google", StoreKind::Google, "playstore", "offer_499_playstore"};
const StoreCase kAmazonStore{"amazon", StoreKind::Amazon, "amazon", "de.vantrel.glimmora.offer_499_amazon_appstore"};
const StoreCase kHuaweiStore{"huawei", StoreKind::Huawei, "huawei", "offer_499_huawei"};

// Purchases through the Google, Amazon and Huawei back ends on an Android
// device, the stores scripted (Huawei's behind the native plug-in), the
// open and close calls answered by the test server.
class StoreBackEndTest : public ServiceTest {
protected:
    // The base set-up runs first, since the device, wallet and overlay changes build on it. The
    // scripted store is installed here, before start runs the store manager's init, so that a test
    // can still script the init answer.
    void SetUp() override {
        ServiceTest::SetUp();
        engine::runtime().device().platform = "android";
        dataManager->setWallet(kLoginWallet);
        store = ScriptedStore::install();
        addPlainOverlay(StoreHelper::kBookedRewardsLayer);
    }

    // Remembers the case before starting the manager, because open, close, sandbox, calls and buy
    // read storeCase. The target store and the back end are both set before init.
    void start(const StoreCase& c) {
        storeCase = c;
        engine::runtime().device().targetStore = c.name;
        storeManager->useBackEnd(c.name);
        storeManager->init();
    }

    // The leading slash belongs to recorded requests. Replies are set without it, as in
    // "purchase/playstore/close".
    std::string open() const { return std::string("/purchase/") + storeCase.path + "/open"; }
    std::string close() const { return std::string("/purchase/") + storeCase.path + "/close"; }

    // A purchase the sandbox server books (Huawei: the receipt is the token).
    StoreTransaction sandbox(const std::string& state, int n = 1) {
        // The transaction id joins store name and number, so Huawei's first is "huawei-tx-1".
        // Calling this twice with the same n describes the same purchase, not a second one.
        SandboxReceipt receipt{storeCase.name, storeCase.product, storeCase.name + std::string("-tx-") + std::to_string(n),
                               1700000000};
        StoreTransaction t;
        t.state = state;
        t.productIdentifier = storeCase.product;
        t.identifier = receipt.transactionId;
        // The same receipt goes into the transaction in two forms: encoded for the server's check,
        // and as JSON in purchaseData, which Huawei's consume call is expected to carry.
        t.receipt = encodeSandboxReceipt(receipt);
        t.signature = "sig-" + std::to_string(n);
        t.userId = "amazon-user-7";
        t.purchaseToken = t.receipt;
        t.purchaseData = sandboxReceiptJson(receipt);
        return t;
    }

    // Answers the next product load with the case's single product. The price is given in whole
    // currency units; 4.99 becomes 4990000 millionths.
    void scriptProduct(double price = 4.99) {
        store->script("loadProducts",
                      StoreAnswer::productList(store->makeProducts(storeCase.kind, {storeCase.product}, price)));
    }

    // The callback's optional is empty on success and holds a code on failure. Both are kept as
    // text, so a test can tell "booked" from "-1" and also see a callback that came twice.
    void buy() {
        storeManager->purchase(storeCase.product, {}, {}, false, [this](std::optional<int> result) {
            results.push_back(result ? std::to_string(*result) : "booked");
        });
    }

    // Counts the entries now in results, so a test that buys again must clear the list first or
    // the wait ends at once. Returns false when the limit of 10000 passes without enough answers.
    bool runUntilAnswered(std::size_t n = 1) {
        return engine::runtime().runUntil([&] { return results.size() >= n; }, 10000);
    }

    // Filters by store kind as well as by name, so a call that reached a different back end counts
    // as missing. The result is a copy; calls made later need a new query.
    std::vector<StoreCall> calls(const std::string& name) const {
        std::vector<StoreCall> out;
        for (const auto& call : store->received()) {
            if (call.name == name && call.store == storeCase.kind) out.push_back(call);
        }
        return out;
    }

    // The space after the name makes the match exact: looking for "payment_transaction_failed"
    // does not accept an event whose name merely begins that way.
    bool tracked(const std::string& name) const {
        for (const auto& e : events) {
            if (e.rfind("firebase:" + name + " ", 0) == 0) return true;
        }
        return false;
    }

    std::shared_ptr<ScriptedStore> store;
    // Google stands until start replaces it.
    StoreCase storeCase = kGoogleStore;
    std::vector<std::string> results;
};

// The server's receipt check on each store's close call: a good receipt books
// once and raises the wallet, the same again is refused (422) and a forged
// one is not verified (421); both refusals settle the store transaction.
class ReceiptCheck : public StoreBackEndTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(ReceiptCheck, BooksAGoodReceiptOnce) {
    start(GetParam());
    scriptProduct();
    const auto bought = sandbox("purchased");
    // The call that settles a purchase differs by store: Amazon's is finishTransaction, while for
    // Google and Huawei the consume call is counted.
    auto settled = [&] { return calls(storeCase.kind == StoreKind::Amazon ? "finishTransaction" : "consumePurchase"); };
    store->script("purchase", StoreAnswer::transaction(bought));
    buy();
    ASSERT_TRUE(runUntilAnswered());
    EXPECT_EQ(results, std::vector<std::string>{"booked"});
    EXPECT_EQ(dataManager->getWallet(), kLoginWallet + kBought);
    EXPECT_EQ(settled().size(), 1u);
    if (storeCase.kind == StoreKind::Huawei) {
        // Huawei's consume call carries the purchase data in the field where Google's carries the
        // product id.
        EXPECT_EQ(settled()[0].productId, bought.purchaseData);
    }

    // The first round offers the very same transaction again, the second a forged copy. Both
    // receipt and purchaseToken are forged, because Huawei's close call sends the token and the
    // other two send the receipt.
    for (const auto& again : {bought, [&] {
                                  auto forged = bought;
                                  forged.receipt = forged.purchaseToken = "forged";
                                  forged.identifier = "forged-1";
                                  return forged;
                              }()}) {
        engine::runtime().advance(3000);
        // Without this the "booked" entry of the first purchase would end the wait below before
        // the new answer came.
        results.clear();
        store->script("purchase", StoreAnswer::transaction(again));
        buy();
        ASSERT_TRUE(runUntilAnswered());
        EXPECT_EQ(results, std::vector<std::string>{"-1"});
    }
    // The wallet still shows one package after three purchases, while the store was told to settle
    // three times: once for the booking and once for each refusal.
    EXPECT_EQ(dataManager->getWallet(), kLoginWallet + kBought);
    EXPECT_EQ(settled().size(), 3u);
    // Each of the three attempts made its own open and close call, so the refusals came from the
    // server and not from a check in the app.
    ASSERT_EQ(server().requests(close()).size(), 3u);
    EXPECT_EQ(server().requests(open()).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Stores, ReceiptCheck, ::testing::Values(kGoogleStore, kAmazonStore, kHuaweiStore),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StoreBackEndTest, GoogleOpenCallCarriesThePriceInCentsAndTheCloseCallTheSignature) {
    start(kGoogleStore);
    // The open call is expected to carry cents as text: 4990000 divided by 10000 gives "499".
    scriptProduct(4.99);  // 4990000 millionths
    const auto bought = sandbox("purchased");
    store->script("purchase", StoreAnswer::transaction(bought));
    buy();
    ASSERT_TRUE(runUntilAnswered());
    EXPECT_EQ(bodyOf(open())["price"], "499");
    EXPECT_EQ(bodyOf(open())["currency"], "EUR");
    EXPECT_EQ(bodyOf(close())["receipt"], bought.receipt);
    EXPECT_EQ(bodyOf(close())["signature"], bought.signature);
    // Finished, then consumed by product id.
    ASSERT_EQ(calls("finishTransaction").size(), 1u);
    // The sizes are asserted before the entries are indexed, so a missing call ends the test
    // instead of reading past the end of the list.
    ASSERT_EQ(calls("consumePurchase").size(), 1u);
    EXPECT_LT(calls("finishTransaction")[0].sequence, calls("consumePurchase")[0].sequence);
    EXPECT_EQ(calls("consumePurchase")[0].productId, kGoogleStore.product);
}

TEST_F(StoreBackEndTest, AmazonCloseCallCarriesReceiptSignatureAndUser) {
    start(kAmazonStore);
    scriptProduct(4.99);
    const auto bought = sandbox("purchased");
    store->script("purchase", StoreAnswer::transaction(bought));
    buy();
    ASSERT_TRUE(runUntilAnswered());
    // Amazon's price goes out as the decimal "4.99", not in cents as Google's does.
    EXPECT_EQ(bodyOf(open())["price"], "4.99");
    const auto body = bodyOf(close());
    EXPECT_EQ(body["receipt"], bought.receipt);
    EXPECT_EQ(body["signature"], bought.signature);
    EXPECT_EQ(body["amazon_user_id"], "amazon-user-7");
    EXPECT_EQ(calls("finishTransaction").size(), 1u);
    // For Amazon, finishing alone settles the purchase; no consume call may follow.
    EXPECT_TRUE(calls("consumePurchase").empty());
}

// The booking's layer: the booked-rewards overlay with what the server booked.
TEST_F(StoreBackEndTest, AGooglePurchaseShowsTheBookedRewards) {
    // The real overlays have to be known before the purchase shows its rewards, or the cast to
    // BookedRewardsLayer below would yield null.
    registerBookedRewardsOverlays(uiManager->overlays());
    start(kGoogleStore);
    scriptProduct();
    store->script("purchase", StoreAnswer::transaction(sandbox("purchased")));
    buy();
    ASSERT_TRUE(runUntilAnswered());
    auto layer = std::dynamic_pointer_cast<BookedRewardsLayer>(uiManager->overlays().made(BookedRewardsOverlay::kName));
    ASSERT_TRUE(layer);
    ASSERT_TRUE(uiManager->isOverlayInQueueOrShow(BookedRewardsOverlay::kName));
    EXPECT_EQ(layer->iconCount(), 1u);
    // The layer gets time to finish appearing before the tap, and time to close before the queue
    // is looked at again.
    engine::runtime().advance(1200);
    engine::input::tap(*layer->closeImage());
    engine::runtime().advance(600);
    EXPECT_FALSE(uiManager->isOverlayInQueueOrShow(BookedRewardsOverlay::kName));
}

// The app's own stand-in store: the sandbox purchase through the Google back
// end is booked once, consumed, and no restore books it again.
TEST_F(StoreBackEndTest, TheSandboxStoreBuysThroughGoogle) {
    // Takes the scripted store out before start runs init. The store's recorded calls are then no
    // use as evidence, so the checks rest on the wallet and on the server's requests.
    setStoreBackend(nullptr);
    start(kGoogleStore);
    buy();
    ASSERT_TRUE(runUntilAnswered());
    EXPECT_EQ(results, std::vector<std::string>{"booked"});
    EXPECT_EQ(dataManager->getWallet(), kLoginWallet + kBought);
    EXPECT_EQ(bodyOf(close())["signature"], "sandbox");
    // Goes just past the first restore tick. The wait after it has a condition that is never true,
    // so it runs its full 300 and gives a wrongly repeated close call time to reach the server.
    engine::runtime().advance(RestoringPurchaseFlow::kRestoreMs + 100);
    engine::runtime().runUntil([] { return false; }, 300);
    EXPECT_EQ(server().requests(close()).size(), 1u);
}

// A booking refused for now leaves the transaction open; the restore that
// "initialized" starts reports it again every 30 s and it is booked then.
TEST_F(StoreBackEndTest, GoogleRestoreBooksARefusedTransactionAgain) {
    // The init answer must be scripted before start, as start calls init; the "initialized" state
    // is what sets the restore going.
    StoreTransaction ready;
    ready.state = "initialized";
    store->script("init", StoreAnswer::transaction(ready));
    // The refusal carries error code 500, unlike the 421 and 422 of the receipt check, which
    // settle the transaction. This one must leave it open.
    reply("purchase/playstore/close",
          steps({{{"body", {{"status", 400}, {"errors", {{{"code", 500}, {"message", "later"}}}}}}}}));
    start(kGoogleStore);
    engine::runtime().advance(10);
    scriptProduct();
    const auto bought = sandbox("purchased");
    store->script("purchase", StoreAnswer::transaction(bought));
    // Only the state changes. Receipt and identifier stay the same, so the server sees the
    // purchase it has not booked yet.
    auto restored = bought;
    restored.state = "restored";
    store->script("restore", StoreAnswer::transaction(restored));
    buy();
    ASSERT_TRUE(runUntilAnswered());
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    // An unfinished transaction is what the restore depends on: finishing it here would lose a
    // purchase that was paid but not booked.
    EXPECT_TRUE(calls("finishTransaction").empty());
    EXPECT_EQ(dataManager->getWallet(), kLoginWallet);

    // From now on the server's receipt check answers.
    server().clearReply("purchase/playstore/close");
    // The buying so far has not used up a restore interval, so the single restore counted below
    // belongs to the advance that follows.
    EXPECT_TRUE(calls("restore").empty());
    engine::runtime().advance(RestoringPurchaseFlow::kRestoreMs);
    EXPECT_EQ(calls("restore").size(), 1u);
    ASSERT_TRUE(waitForRequests(close(), 2));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return calls("finishTransaction").size() == 1; }, 10000));
    EXPECT_EQ(dataManager->getWallet(), kLoginWallet + kBought);
    EXPECT_EQ(bodyOf(close(), 1)["receipt"], bought.receipt);
    // The restored booking raises the wallet but does not call the buyer's callback again; that
    // one already heard -1.
    EXPECT_EQ(results, std::vector<std::string>{"-1"});

    // A logout ends the restore; the next login's start begins it again, once every 30 s.
    const auto before = calls("restore").size();
    initAppLogin->logout(false);
    // Two full intervals pass, so a timer that survived the logout would have added two restores.
    engine::runtime().advance(60000);
    EXPECT_EQ(calls("restore").size(), before);
    // Starting the session twice must not leave two timers running: the next 30 seconds add one
    // restore, not two.
    storeManager->startSession();
    storeManager->startSession();
    engine::runtime().advance(30000);
    EXPECT_EQ(calls("restore").size(), before + 1);
    engine::runtime().advance(30000);
    EXPECT_EQ(calls("restore").size(), before + 2);
}

// Google and Amazon leave a cancelled or failed transaction with the store;
// the buyer hears -1 once.
struct EndCase {
    const char* name;
    StoreCase store;
    // The state text the store reports. It is also the ending of the tracked event's name, so the
    // spelling matters.
    const char* state;
};

class StoreEndWithoutFinish : public StoreBackEndTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(StoreEndWithoutFinish, CallsBackOnce) {
    const auto& c = GetParam();
    start(c.store);
    scriptProduct();
    // These transactions never reach the server's receipt check, so a plain made transaction is
    // enough and no sandbox receipt is encoded.
    store->script("purchase", StoreAnswer::transaction(store->makeTransaction(c.state, c.store.product)));
    buy();
    ASSERT_TRUE(runUntilAnswered());
    // Leaves room for a second callback, which would then stand in results beside the first.
    engine::runtime().advance(100);
    EXPECT_EQ(results, std::vector<std::string>{"-1"});
    EXPECT_TRUE(calls("finishTransaction").empty());
    EXPECT_TRUE(calls("consumePurchase").empty());
    EXPECT_TRUE(server().requests(close()).empty());
    if (c.store.kind == StoreKind::Huawei) return;  // the plug-in's failures are not tracked
    EXPECT_TRUE(tracked(std::string("payment_transaction_") + c.state));
    // A cancellation is tracked under two spellings, "cancelled" from the state and "canceled"
    // besides. A failure must not raise the second one.
    EXPECT_EQ(tracked("payment_transaction_canceled"), std::string(c.state) == "cancelled");
}

INSTANTIATE_TEST_SUITE_P(States, StoreEndWithoutFinish,
                         ::testing::Values(EndCase{"googleCancelled", kGoogleStore, "cancelled"},
                                           EndCase{"googleFailed", kGoogleStore, "failed"},
                                           EndCase{"amazonCancelled", kAmazonStore, "cancelled"},
                                           EndCase{"huaweiCancelled", kHuaweiStore, "cancelled"}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- Huawei through the native plug-in -----------------------------------------------------------

TEST_F(StoreBackEndTest, HuaweiProductListsAndPrices) {
    // The plug-in takes the ids as an object keyed by position, not as an array.
    EXPECT_EQ(HuaweiPreBuyPurchaseManager::productIdList({"a_huawei", "b_huawei"}),
              R"({"0":"a_huawei","1":"b_huawei"})");

    struct PriceCase {
        const char* d;
        const char* raw;
    };
    start(kHuaweiStore);
    // Seven digits give the first three, so "4990000" reads as "499". Four digits, no digits, a
    // letter among seven characters and a number too long for 64 bits all give an empty raw price
    // instead of an error.
    for (const auto& c : {PriceCase{"4990000", "499"}, PriceCase{"4990", ""}, PriceCase{"", ""},
                          PriceCase{"49x0000", ""}, PriceCase{"99999999999999999999999", ""}}) {
        // The getters below show how the short keys are read: a is the product id, c the displayed
        // price, d the amount and g the currency. A bad d costs only the raw price; the other two
        // are still stored.
        const auto text = nlohmann::json::array({{{"a", "p"}, {"c", "4,99 €"}, {"d", c.d}, {"g", "EUR"}}}).dump();
        engine::runtime().events().dispatchEvent("onHuaweiProductsLoaded", {{"productList", text}});
        EXPECT_EQ(storeManager->getProductPriceRaw("p"), c.raw) << c.d;
        EXPECT_EQ(storeManager->getProductPrice("p"), "4,99 €");
        EXPECT_EQ(storeManager->getProductCurrency("p"), "EUR");
    }
    // Three ways to be unusable: no JSON at all, an object where a list is expected, and an entry
    // without its id. Each gives an empty product list.
    for (const char* invalid : {"not json", "{\"a\":1}", "[{\"c\":\"no id\"}]"}) {
        EXPECT_TRUE(HuaweiPreBuyPurchaseManager::readProductList(invalid).products.empty()) << invalid;
    }
}

TEST_F(StoreBackEndTest, HuaweiLoadsOneAtATimeAndCallsEveryoneBackInOrder) {
    start(kHuaweiStore);
    // The first load stays pending until answerPending below, which is what makes the second one
    // wait.
    store->script("loadProducts", StoreAnswer::never());
    std::vector<std::string> order;
    storeManager->loadAdditionalProducts({"x_huawei", "y_huawei"}, [&] { order.push_back("first"); });
    storeManager->loadAdditionalProducts({"z_huawei"}, [&] { order.push_back("second"); });
    ASSERT_EQ(calls("loadProducts").size(), 1u);
    EXPECT_EQ(calls("loadProducts")[0].productIds, (std::vector<std::string>{"x_huawei", "y_huawei"}));
    engine::runtime().advance(1000);  // the second waits while the first runs
    EXPECT_EQ(calls("loadProducts").size(), 1u);

    // The answer's d of seven digits gives the first three; a short one no price.
    ProductsAnswer first;
    for (const auto& [id, micros] : {std::pair{"x_huawei", 4990000}, std::pair{"y_huawei", 4990}}) {
        StoreProduct p;
        p.productIdentifier = id;
        p.localizedPrice = "4,99 €";
        p.priceAmountMicros = micros;
        p.priceCurrencyCode = "EUR";
        first.products.push_back(p);
    }
    // Releases the first load. Its callback is expected alone on the next frame, with the second
    // still waiting for its own answer.
    ASSERT_TRUE(store->answerPending("loadProducts", StoreAnswer::productList(first)));
    engine::runtime().advance(20);  // the next frame
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    EXPECT_EQ(storeManager->getProductPriceRaw("x_huawei"), "499");
    EXPECT_EQ(storeManager->getProductPriceRaw("y_huawei"), "");
    EXPECT_EQ(storeManager->getProductCurrency("x_huawei"), "EUR");

    // With the 20 above this makes another 1000, by which time the waiting request for z_huawei
    // has gone out.
    engine::runtime().advance(980);
    ASSERT_EQ(calls("loadProducts").size(), 2u);
    // An answer that is not a list stores nothing and still calls back.
    engine::runtime().events().dispatchEvent("onHuaweiProductsLoaded", {{"productList", "{broken"}});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    // A product that was never stored reads as "0.00 €", so callers get a displayable text and not
    // an empty one.
    EXPECT_EQ(storeManager->getProductPrice("z_huawei"), "0.00 €");
}

TEST_F(StoreBackEndTest, HuaweiPurchaseWithoutPriceBooksAndConsumes) {
    start(kHuaweiStore);
    // The amount "4900" has only four digits and so gives no raw price. The purchase must still go
    // through, with the price left out of the open call and the currency kept.
    engine::runtime().events().dispatchEvent(
        "onHuaweiProductsLoaded",
        {{"productList",
          nlohmann::json::array({{{"a", kHuaweiStore.product}, {"c", "0,49 €"}, {"d", "4900"}, {"g", "EUR"}}}).dump()}});
    const auto bought = sandbox("purchased");
    store->script("purchase", StoreAnswer::transaction(bought));
    buy();
    ASSERT_TRUE(runUntilAnswered());
    EXPECT_EQ(results, std::vector<std::string>{"booked"});
    EXPECT_FALSE(bodyOf(open()).contains("price"));
    EXPECT_EQ(bodyOf(open())["currency"], "EUR");
    ASSERT_EQ(calls("purchase").size(), 1u);
    EXPECT_EQ(calls("purchase")[0].productId, kHuaweiStore.product);
    EXPECT_EQ(bodyOf(close())["productId"], kHuaweiStore.product);
    EXPECT_EQ(bodyOf(close())["purchaseToken"], bought.purchaseToken);
    // The purchase data is used towards the store alone: the consume call below carries it, while
    // the server gets the product id and the token.
    EXPECT_FALSE(bodyOf(close()).contains("purchaseData"));
    ASSERT_EQ(calls("consumePurchase").size(), 1u);
    EXPECT_EQ(calls("consumePurchase")[0].productId, bought.purchaseData);
    EXPECT_TRUE(calls("finishTransaction").empty());
}

}  // namespace
