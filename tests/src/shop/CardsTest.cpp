/*
 * Puts the shop card tests on an iOS device with a scripted store and gives them helpers for both
 * ends of a purchase. On one side the helpers queue the answers to coming product loads; on the
 * other they count the calls the store received and wait for the purchase open calls at the test
 * server. Answers go out in the order scripted, so a test scripts them before the step that loads
 * products.
 */
#include "tests/src/shop/CardsTest.h"

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/storeHelper.h"
#include "src/manager/storeManager.h"
#include "src/view/shop/component/cardBuy.h"

using namespace engine::platform;

void CardsTest::SetUp() {
    ShellTest::SetUp();
    engine::runtime().device().platform = "ios";
    engine::runtime().device().targetStore = "apple";
    store = ScriptedStore::install();
    storeManager->useBackEnd("apple");
}

std::string CardsTest::productOf(const std::string& priceId) {
    // An unknown price id gives an empty string, not a failure.
    return shopcards::storeProductIdOf(priceId).value_or("");
}

void CardsTest::scriptProducts(const std::vector<std::string>& ids, std::int64_t delayMs) {
    auto answer = store->makeProducts(StoreKind::Apple, ids, 4.99);
    // Overwrites the price text, so that tests see a comma and the euro sign whatever makeProducts
    // wrote for 4.99.
    for (auto& product : answer.products) product.localizedPrice = "4,99 €";
    store->script("loadProducts", StoreAnswer::productList(answer, Timing::after(delayMs)));
}

void CardsTest::scriptEmptyLoads(int count) {
    for (int i = 0; i < count; ++i) {
        store->script("loadProducts", StoreAnswer::productList(store->makeProducts(StoreKind::Apple, {}, 0)));
    }
}

std::size_t CardsTest::storeCalls(const std::string& name) const {
    std::size_t n = 0;
    for (const auto& call : store->received()) n += call.name == name ? 1 : 0;
    return n;
}

std::vector<nlohmann::json> CardsTest::openCalls(std::size_t count) {
    // The outcome of the wait is dropped, so fewer bodies than `count` can come back; callers
    // check the size before they index.
    runUntil([&] { return bodies("/purchase/itunes/open").size() >= count; });
    return bodies("/purchase/itunes/open");
}

int CardsTest::countNamed(const std::shared_ptr<engine::DisplayObject>& root, const std::string& name) {
    if (!root) return 0;
    int n = root->name() == name ? 1 : 0;
    if (auto group = std::dynamic_pointer_cast<engine::Group>(root)) {
        for (const auto& child : group->children()) n += countNamed(child, name);
    }
    return n;
}

void CardsTest::useAlternativeShop() {
    dataManager->setDefaultBundleId("net.blumvale.vuzidi");
    engine::runtime().device().platform = "android";
}
