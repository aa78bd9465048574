/*
 * Checks buying and loading products against two backends: a scripted store whose answers the test
 * queues, and a sandbox store that sells at set prices and writes its own receipts. The backend is
 * installed first, then init registers the listener, and the answers to later calls come once the
 * runtime moves on. Transactions reach that listener, while product lists go to the callback of
 * their own call. The Huawei calls enter through the native plugin but end in the same backend,
 * and their answers are raised as named events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "engine/platform/store/SandboxReceipt.h"
#include "engine/platform/store/SandboxStore.h"
#include "engine/platform/store/ScriptedStore.h"
#include "tests/engine/platform/TraceCapture.h"
#include "tests/support/AppTest.h"

using namespace engine::platform;
using engine::runtime;

namespace {

class StoreTest : public AppTest {
protected:
    std::vector<StoreEvent> events;
    // Registers the listener that fills events, so it has to run before a purchase whose outcome a
    // test wants to see. The sandbox answers init itself with an "initialized" event, so there the
    // first purchase is events[1]; the scripted store sends nothing for it, and the first purchase
    // is events[0].
    void start(StoreKind kind) {
        store(kind).init([this](const StoreEvent& e) { events.push_back(e); });
    }
};

TEST_F(StoreTest, ScriptedPurchaseAnswersPurchasedThenFailedThenNever) {
    auto scripted = ScriptedStore::install();
    StoreTransaction bought = scripted->makeTransaction("purchased", "chips_1");
    // Answers queued under one call name are used in order, one per call: purchased for chips_1,
    // failed after 500 for chips_2, none for chips_3.
    scripted->script("purchase", StoreAnswer::transaction(bought));
    scripted->script("purchase", StoreAnswer::transaction(scripted->makeTransaction("failed", "chips_2"),
                                                          Timing::after(500)));
    scripted->script("purchase", StoreAnswer::never());
    start(StoreKind::Apple);

    store(StoreKind::Apple).purchase("chips_1");
    EXPECT_TRUE(events.empty()) << "a store never answers inside the call";
    runtime().stepFrame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].transaction->state, "purchased");
    EXPECT_EQ(events[0].transaction->productIdentifier, "chips_1");
    EXPECT_EQ(events[0].transaction->receipt, bought.receipt);

    store(StoreKind::Apple).purchase("chips_2");
    // One short of the scripted 500: the failure must not be there yet, and must be there after
    // one more.
    runtime().advance(499);
    EXPECT_EQ(events.size(), 1u);
    runtime().advance(1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].transaction->state, "failed");

    store(StoreKind::Apple).purchase("chips_3");
    runtime().advance(60000);
    EXPECT_EQ(events.size(), 2u);
    // A call without an answer stays in the pending list, with its product, however much time
    // passes.
    ASSERT_EQ(scripted->pending().size(), 1u);
    EXPECT_EQ(scripted->pending()[0].productId, "chips_3");

    // The test may still answer the pending call, as a store does late.
    EXPECT_TRUE(scripted->answerPending("purchase", StoreAnswer::transaction(
                                                        scripted->makeTransaction("cancelled", "chips_3"))));
    // An answer given by hand also waits for the next frame, like a scripted one.
    runtime().stepFrame();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].transaction->state, "cancelled");
}

TEST_F(StoreTest, ScriptedLoadThatNeverAnswersKeepsItsCallbackAndResetDropsIt) {
    auto scripted = ScriptedStore::install();
    int loaded = 0;
    store(StoreKind::Google).loadProducts({"a", "b"}, [&](const ProductsAnswer&) { ++loaded; });
    // Nothing was scripted for loadProducts, so the call is left pending instead of failing or
    // answering with an empty list.
    runtime().advance(10000);
    EXPECT_EQ(loaded, 0);
    ASSERT_EQ(scripted->pending().size(), 1u);
    EXPECT_EQ(scripted->pending()[0].productIds, (std::vector<std::string>{"a", "b"}));

    // The late answer names one product although two were asked for, and the callback kept since
    // the call still runs, once.
    scripted->answerPending("loadProducts",
                            StoreAnswer::productList(scripted->makeProducts(StoreKind::Google, {"a"}, 4.99)));
    runtime().stepFrame();
    EXPECT_EQ(loaded, 1);
}

TEST_F(StoreTest, AnswerArrivingAfterResetIsDropped) {
    auto scripted = ScriptedStore::install();
    scripted->script("purchase", StoreAnswer::transaction(scripted->makeTransaction("purchased", "x"),
                                                          Timing::after(100)));
    start(StoreKind::Apple);
    store(StoreKind::Apple).purchase("x");
    engine::resetApp();
    // Registers a listener again after the reset, so that a stray answer would have somewhere to
    // land and the empty list below means something.
    start(StoreKind::Apple);
    runtime().advance(1000);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(store(StoreKind::Apple).calls().size(), 1u) << "only the new init is recorded";
}

TEST_F(StoreTest, SandboxSellsAtTheConfiguredPriceWithAReceiptTheServerCanRead) {
    setStoreBackend(std::make_shared<SandboxStore>(SandboxStoreConfig{4.99, "USD", "en_US", 0}));
    std::vector<ProductsAnswer> answers;
    // The three calls are answered in one frame and in the order they were made, so the index into
    // answers follows this list: Apple, Google, Amazon.
    for (StoreKind kind : {StoreKind::Apple, StoreKind::Google, StoreKind::Amazon}) {
        store(kind).loadProducts({"chips_10"}, [&](const ProductsAnswer& a) { answers.push_back(a); });
    }
    runtime().stepFrame();
    ASSERT_EQ(answers.size(), 3u);
    const StoreProduct& apple = answers[0].products.at(0);
    // Apple's product carries locale and currency joined in one text, while the other two give the
    // currency code in a field of its own.
    EXPECT_EQ(apple.priceLocale, "en_US@currency=USD");
    EXPECT_DOUBLE_EQ(apple.price, 4.99);
    const StoreProduct& google = answers[1].products.at(0);
    // Google's price is a whole number of millionths: 4.99 × 1,000,000 = 4990000.
    EXPECT_EQ(google.priceAmountMicros, 4990000);
    EXPECT_EQ(google.priceCurrencyCode, "USD");
    const StoreProduct& amazon = answers[2].products.at(0);
    EXPECT_DOUBLE_EQ(amazon.price, 4.99);
    EXPECT_EQ(amazon.priceCurrencyCode, "USD");
    EXPECT_EQ(apple.localizedPrice, "4.99 USD");

    start(StoreKind::Amazon);
    runtime().stepFrame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].transaction->state, "initialized");
    store(StoreKind::Amazon).purchase("chips_10");
    runtime().stepFrame();
    ASSERT_EQ(events.size(), 2u);
    // Taken as a copy, because the restore below adds to events, and a growing vector may move its
    // elements and leave a reference dangling.
    const StoreTransaction t = *events[1].transaction;
    EXPECT_EQ(t.state, "purchased");
    EXPECT_EQ(t.signature, "sandbox");
    EXPECT_EQ(t.userId, "sandbox-user");
    auto receipt = decodeSandboxReceipt(t.receipt);
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->store, "amazon");
    EXPECT_EQ(receipt->productId, "chips_10");
    EXPECT_EQ(receipt->transactionId, t.identifier);
    // The receipt is base64 over JSON, so a reader that knows nothing of the sandbox can unpack it
    // and find the flag that marks it as a sandbox receipt.
    auto raw = nlohmann::json::parse(*base64Decode(t.receipt));
    EXPECT_EQ(raw["sandbox"], true);

    // Left open, the purchase is reported again by a restore; once finished, not.
    store(StoreKind::Amazon).restore();
    runtime().stepFrame();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].transaction->state, "restored");
    EXPECT_EQ(events[2].transaction->identifier, t.identifier);
    // Finishing takes the purchase off the open ones, so the second restore reports nothing and
    // the count stays at 3.
    store(StoreKind::Amazon).finishTransaction(t);
    store(StoreKind::Amazon).restore();
    runtime().stepFrame();
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(StoreTest, SandboxSellsAListedProductAtItsOwnPriceWrittenAsAGermanDeviceWritesMoney) {
    // Prices are given in cents by product id: 499 is written 4,99 € and 10000000 becomes
    // 100.000,00 €. In millionths, 499 cents are 499 × 10,000 = 4990000.
    setSandboxPrices({{"499", 499}, {"1999", 1999}, {"big", 10000000}});
    setStoreBackend(std::make_shared<SandboxStore>());
    std::vector<ProductsAnswer> answers;
    store(StoreKind::Google).loadProducts({"499", "1999", "other", "big"},
                                          [&](const ProductsAnswer& a) { answers.push_back(a); });
    runtime().stepFrame();
    // The prices are shared beyond this store, so they are cleared before the first ASSERT, which
    // could leave the test early and pass them on to the next one. The answer has already been
    // collected by then.
    setSandboxPrices({});
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].products.size(), 4u);
    EXPECT_EQ(answers[0].products[0].localizedPrice, "4,99 €");
    EXPECT_EQ(answers[0].products[0].priceAmountMicros, 4990000);
    EXPECT_EQ(answers[0].products[0].priceCurrencyCode, "EUR");
    EXPECT_EQ(answers[0].products[1].localizedPrice, "19,99 €");
    EXPECT_EQ(answers[0].products[2].localizedPrice, "0,99 €") << "an unlisted product keeps the default";
    EXPECT_EQ(answers[0].products[3].localizedPrice, "100.000,00 €") << "thousands grouped";
}

TEST_F(StoreTest, TwoSandboxStoresNeverGiveTheSameTransactionId) {
    // As two app runs against one server: each starts its count afresh.
    std::vector<std::string> ids;
    for (int run = 0; run < 2; ++run) {
        setStoreBackend(std::make_shared<SandboxStore>());
        // Emptied for each round so that index 1 is again the purchase, right after the event that
        // answers init.
        events.clear();
        start(StoreKind::Google);
        store(StoreKind::Google).purchase("chips_10");
        runtime().stepFrame();
        ASSERT_EQ(events.size(), 2u);
        ids.push_back(events[1].transaction->identifier);
    }
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(StoreTest, SandboxReceiptDecodingRejectsWhatIsNotASandboxReceipt) {
    SandboxReceipt r{"google", "p", "sandbox-7", 1700000000};
    EXPECT_EQ(decodeSandboxReceipt(encodeSandboxReceipt(r))->transactionId, "sandbox-7");
    // The decoder takes the plain JSON as well as its base64 form.
    EXPECT_EQ(decodeSandboxReceipt(sandboxReceiptJson(r))->productId, "p");
    EXPECT_FALSE(decodeSandboxReceipt(""));
    EXPECT_FALSE(decodeSandboxReceipt("not base64!"));
    // Well-formed base64 and JSON are not enough: the sandbox flag must be true, and in the next
    // case a productId that is a number instead of text is refused.
    EXPECT_FALSE(decodeSandboxReceipt(base64Encode(R"({"sandbox":false,"productId":"p","transactionId":"t"})")));
    EXPECT_FALSE(decodeSandboxReceipt(base64Encode(R"({"sandbox":true,"productId":7,"transactionId":"t"})")));
    // Lengths 0 to 4 cover each remainder of a division by 3, and so each padding: "a" needs two
    // signs, "ab" one, "abc" none, and "abcd" two again.
    for (std::string s : {"", "a", "ab", "abc", "abcd"}) EXPECT_EQ(base64Decode(base64Encode(s)), s);
}

TEST_F(StoreTest, HuaweiCallsOfThePluginGoThroughTheSameStandIn) {
    FakeNativePlugin::install();
    auto scripted = ScriptedStore::install();
    scripted->script("loadProducts", StoreAnswer::productList(
                                         scripted->makeProducts(StoreKind::Huawei, {"second", "first"}, 4.99)));
    StoreTransaction bought = scripted->makeTransaction("purchased", "first");
    scripted->script("purchase", StoreAnswer::transaction(bought));
    std::vector<nlohmann::json> loaded, purchased;
    runtime().events().addEventListener("onHuaweiProductsLoaded",
                                        [&](const engine::NamedEvent& e) { loaded.push_back(e.fields); });
    runtime().events().addEventListener("onHuaweiPurchaseTransaction",
                                        [&](const engine::NamedEvent& e) { purchased.push_back(e.fields); });

    nativePlugin().huaweiInit();
    // The ids come as a JSON object keyed by position, written out of order here on purpose: the
    // store must receive "second" (key 0) before "first" (key 1).
    nativePlugin().huaweiLoadProducts(R"({"1":"first","0":"second"})");
    runtime().stepFrame();
    // The first recorded call is the init, so the load is found at index 1.
    ASSERT_EQ(scripted->received().size(), 2u);
    EXPECT_EQ(scripted->received()[1].productIds, (std::vector<std::string>{"second", "first"}));
    ASSERT_EQ(loaded.size(), 1u);
    // The product list is JSON text inside a field of the event, so it needs a parse of its own.
    auto list = nlohmann::json::parse(loaded[0]["productList"].get<std::string>());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["a"], "second");
    EXPECT_EQ(list[0]["d"], "4990000");
    EXPECT_EQ(list[0]["g"], "EUR");

    nativePlugin().huaweiPurchase("first");
    runtime().stepFrame();
    ASSERT_EQ(purchased.size(), 1u);
    EXPECT_EQ(purchased[0]["productId"], "first");
    EXPECT_EQ(purchased[0]["purchaseToken"], bought.purchaseToken);
    // Consuming takes the purchase data from the event, not the product id or the token. The
    // store's record keeps this argument in its productId field, which is why the two are compared
    // below.
    nativePlugin().huaweiConsumePurchase(purchased[0]["purchaseData"].get<std::string>());
    EXPECT_EQ(scripted->received().back().name, "consumePurchase");
    EXPECT_EQ(scripted->received().back().productId, bought.purchaseData);

    // A malformed id list is logged and answered with no products.
    nativePlugin().huaweiLoadProducts("[oops");
    EXPECT_TRUE(scripted->received().back().productIds.empty());
}

TEST_F(StoreTest, HuaweiCallsDoNothingWithoutThePlugin) {
    auto scripted = ScriptedStore::install();
    // This time the plugin is not installed, so the calls stop before the store, even though a
    // store backend is in place.
    nativePlugin().huaweiInit();
    nativePlugin().huaweiPurchase("x");
    EXPECT_TRUE(scripted->received().empty());
}

TEST_F(StoreTest, TraceShowsCallsAndEventsWithoutReceiptsOrSignatures) {
    TraceCapture trace;
    auto scripted = ScriptedStore::install();
    StoreTransaction t = scripted->makeTransaction("purchased", "chips_1");
    // The three values share the ending SECRET, so one search at the end covers them all.
    t.receipt = "RECEIPT-SECRET";
    t.signature = "SIGNATURE-SECRET";
    t.purchaseToken = "TOKEN-SECRET";
    scripted->script("purchase", StoreAnswer::transaction(t));
    start(StoreKind::Google);
    store(StoreKind::Google).purchase("chips_1");
    runtime().stepFrame();
    // Passes the same transaction back in, so the check covers the trace of an outgoing call as
    // well as that of the event.
    store(StoreKind::Google).finishTransaction(t);
    std::string text = trace.all();
    EXPECT_NE(text.find(R"("call":"purchase")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("state":"purchased")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("call":"finishTransaction")"), std::string::npos) << text;
    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
}

}  // namespace
