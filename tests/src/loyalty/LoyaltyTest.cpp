/*
 * Sets up the loyalty manager with a scripted store and a test server, and puts a noting overlay
 * before each real loyalty screen. An opening passes through the noting overlay, which writes path
 * and parameters into the fixture's lists and then hands over to the real screen. The tests get
 * that screen back by its path. Replies and store answers have to be set before the action that
 * asks for them.
 */
#include "tests/src/loyalty/LoyaltyTest.h"

#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "src/init/linkLoyalty.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/storeManager.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/registerLoyaltyScreens.h"

using nlohmann::json;
using namespace engine::platform;

namespace {

// Notes each opening, then shows the real screen of the path.
class NotingOverlay : public Overlay {
public:
    // The name is moved into name_ first and real_ is then made from name_, which relies on name_
    // being declared before real_.
    NotingOverlay(std::string name, std::vector<std::string>* opened, std::vector<json>* params)
        : name_(std::move(name)), real_(makeLoyaltyOverlay(name_)), opened_(opened), params_(params) {}
    void init(const OverlayParams& params) override {
        // Noted before the real screen starts, so an opening is on record even if the path has no
        // real screen.
        opened_->push_back(name_);
        params_->push_back(params.data());
        if (real_) real_->init(params);
    }
    void destroy() override {
        if (real_) real_->destroy();
    }
    const std::shared_ptr<Overlay>& real() const { return real_; }

private:
    std::string name_;
    std::shared_ptr<Overlay> real_;
    std::vector<std::string>* opened_;
    std::vector<json>* params_;
};

}  // namespace

void LoyaltyTest::SetUp() {
    ServiceTest::SetUp();
    engine::runtime().device().platform = "ios";
    engine::runtime().device().targetStore = "apple";
    store = ScriptedStore::install();
    storeManager->useBackEnd("apple");
    linkLoyalty();
    enableFeatures({{"leagueloyalty", true}});
    // The pack "loyalty" is unpacked and complete.
    dataManager->setAssetConfigValue("assetfeatureloyalty",
                                     {{"featureName", "loyalty"}, {"assetScale", ""}, {"fileName", "loyalty.zip"}});
    dataManager->setAssetConfigValue("assetfeatureassetlistloyalty", {"loyalty/card_opal.png"});
    // The asset list names this one file, so it has to exist for the pack to count as complete.
    ASSERT_TRUE(engine::files().write("loyalty/card_opal.png", "png", engine::BaseDir::Temporary));
    for (const char* path : {LoyaltyManager::kOverlay, LoyaltyManager::kOfferOverlay, LoyaltyManager::kGiftOverlay,
                             LoyaltyManager::kMonthlyGiftOverlay, LoyaltyManager::kStatusUpOverlay}) {
        // The factory keeps its own copy of the path, and writes into this fixture's lists
        // whenever an overlay is made.
        uiManager->overlays().add(path, [this, name = std::string(path)] {
            return std::make_shared<NotingOverlay>(name, &opened, &openedParams);
        });
    }
    connectionManager->resumeHeartbeat();
}

void LoyaltyTest::TearDown() {
    store.reset();
    ServiceTest::TearDown();
}

void LoyaltyTest::enableFeatures(const json& features) {
    dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", features}}}});
}

bool LoyaltyTest::heartbeat(const json& reply, bool login) {
    json body = reply;
    body["status"] = 200;
    server().setReply("heartbeat", body);
    // Read before sending, so that the wait below is for one answer more than there was.
    const auto before = answers();
    if (login) {
        connectionManager->heartBeatInit({});
    } else {
        connectionManager->makeHeartbeat({});
    }
    return waitForAnswers(before + 1);
}

void LoyaltyTest::closeOverlay() {
    uiManager->hideOverlay();
    // Gives the queue the time it needs before its next overlay.
    engine::runtime().advance(3100);
}

void LoyaltyTest::storeFinds(const std::string& storeId) {
    store->script("loadProducts", StoreAnswer::productList(store->makeProducts(StoreKind::Apple, {storeId}, 9.99)));
}

void LoyaltyTest::storeFindsNothing() { store->script("loadProducts", StoreAnswer::productList({})); }

void LoyaltyTest::storeNeverAnswers() { store->script("loadProducts", StoreAnswer::never()); }

// The slug has to be one the product table maps, since the result is dereferenced unchecked.
std::string LoyaltyTest::storeIdOf(const std::string& slug) { return *productids::getMappedProductId(slug); }

std::shared_ptr<Overlay> LoyaltyTest::screen(const std::string& path) {
    // Null if nothing was made for the path yet, or if the overlay there is not a noting one.
    auto noting = std::dynamic_pointer_cast<NotingOverlay>(uiManager->overlays().made(path));
    return noting ? noting->real() : nullptr;
}
