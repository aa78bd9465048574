// The tutorial's starter offer (two chip packs with a countdown stored on the
// device) and the two reminders scheduled when the tutorial starts.
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/notificationManager.h"
#include "src/manager/splitTestManager.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/tutorialManager.h"

namespace {

constexpr const char* kOfferTest = "mobile-tutorial-offer";
constexpr const char* kNotLoadedRaw = "0";

// A price id as the store ids spell it: 499 and "499" alike; "" when it is
// neither a whole number nor text.
std::string priceIdText(const nlohmann::json& priceId) {
    if (priceId.is_string()) return priceId.get<std::string>();
    const auto number = jsonvalues::toNumber(priceId);
    if (!number || std::floor(*number) != *number) return {};
    return std::to_string(jsonvalues::roundHalfUp(*number));
}

const nlohmann::json& field(const nlohmann::json& table, const char* key) {
    static const nlohmann::json none;
    if (!table.is_object()) return none;
    const auto it = table.find(key);
    return it == table.end() ? none : *it;
}

}  // namespace

nlohmann::json TutorialManager::getOffer() const {
    if (splitTestManager->isInTestGroup(kOfferTest, "large")) return field(*config_, "offer_large");
    if (splitTestManager->isInTestGroup(kOfferTest, "medium")) return field(*config_, "offer_medium");
    return field(*config_, "offer_small");
}

nlohmann::json TutorialManager::getOfferSmall() const { return field(*config_, "offer_1"); }
nlohmann::json TutorialManager::getOfferLarge() const { return field(*config_, "offer_2"); }

std::string TutorialManager::getProductStoreId(const std::optional<std::string>& priceId) const {
    const std::string id = priceId ? *priceId : priceIdText(field(getOffer(), "price_id"));
    if (id.empty()) return {};
    return productids::offerIdForPrice(id).value_or(std::string());
}

void TutorialManager::loadProduct(std::function<void()> callback) {
    const std::string offer = getProductStoreId();
    if (offer.empty()) {
        engine::log::warn("tutorial: the starter offer has no price id");
        if (callback) callback();
        return;
    }
    if (storeLinks->productPriceRaw(offer) == kNotLoadedRaw) {
        std::vector<std::string> ids = {offer, getProductStoreId(priceIdText(field(getOfferLarge(), "price_id"))),
                                        getProductStoreId(priceIdText(field(getOfferSmall(), "price_id")))};
        std::erase(ids, std::string());
        if (callback) {
            storeLinks->loadProductsThen(ids, std::move(callback));
        } else {
            storeLinks->loadProducts(ids);
        }
        return;
    }
    if (callback) callback();
}

std::string TutorialManager::getProductPrice() { return storeLinks->productPrice(getProductStoreId()); }

std::string TutorialManager::getProductPriceSmall() {
    return storeLinks->productPrice(getProductStoreId(priceIdText(field(getOfferSmall(), "price_id"))));
}

std::string TutorialManager::getProductPriceLarge() {
    return storeLinks->productPrice(getProductStoreId(priceIdText(field(getOfferLarge(), "price_id"))));
}

void TutorialManager::purchase(const std::optional<std::string>& offerType, PurchaseCallback callback) {
    const nlohmann::json pack = offerType == "large" ? getOfferLarge() : getOfferSmall();
    const std::string id = getProductStoreId(priceIdText(field(pack, "price_id")));
    const auto& slug = field(pack, "shop_item_slug");
    if (id.empty() || !slug.is_string()) {
        engine::log::error("tutorial: the starter pack has no price id or shop item");
        // Nothing was bought: never report this as a booking.
        if (callback) callback(-1);
        return;
    }
    storeLinks->purchaseItem(id, slug.get<std::string>(), [callback = std::move(callback)](std::optional<int> result) {
        // A booked pack ends the starter offer: its teaser leaves the event
        // list and the one-time packs cannot be bought twice.
        if (!result && tutorialManager.exists()) tutorialManager->setStartPackOfferCountDownComplete();
        if (callback) callback(result);
    });
}

bool TutorialManager::isStarterOfferAvailable() const {
    return isFeatureEnabled() && getStartPackOfferCountDown() > dataManager->getServerTime();
}

std::int64_t TutorialManager::getStartPackOfferCountDown() const {
    const auto end = jsonvalues::toNumber(dataManager->getLocalConfigValue(kOfferEndKey));
    return end ? jsonvalues::roundHalfUp(*end) : 0;
}

void TutorialManager::setStartPackOfferCountDown() {
    if (!dataManager->isFeatureEnabled("starter-offer")) return;
    const auto countdown = jsonvalues::toNumber(field(getOffer(), "countdown"));
    if (!countdown) {
        engine::log::warn("tutorial: the starter offer has no countdown");
        return;
    }
    const auto seconds = jsonvalues::roundHalfUp(*countdown, 0, engine::json::range::kSeconds, "starter offer:countdown");
    dataManager->setLocalConfigValue(kOfferEndKey, dataManager->getServerTime() + seconds);
}

void TutorialManager::setStartPackOfferCountDownComplete() { dataManager->setLocalConfigValue(kOfferEndKey, 1); }

nlohmann::json TutorialManager::getStarterPackTeaser() const {
    if (!isStarterOfferAvailable()) return nullptr;
    nlohmann::json teaser = {{"slug", "starterpack-offer"}, {"source", "starterpack-offer"}, {"multilanguage", true},
                             {"action", "starterpackoffer"}, {"param", ""}};
    if (dataManager->isPennacorApp()) teaser["theme"] = "starterpack-offer-pennacor";
    return {{"slug", "___starterpack"},
            {"order", 999},
            {"end", getStartPackOfferCountDown()},
            {"mobileTeasers", {{"gamelistteaser", teaser}}}};
}

void TutorialManager::scheduleReminder(const char* id, std::int64_t delaySeconds, const char* titleKey,
                                       const char* textKey, const char* amount, const char* rewardPath) {
    const auto& reward = dataManager->getConfigValueSave(rewardPath);
    std::optional<std::string> rewardId;
    if (reward.is_string()) rewardId = reward.get<std::string>();
    else if (reward.is_number()) rewardId = reward.dump();
    const auto record = notificationManager->createDelayedNotification(
        delaySeconds, kConfigName, kit::S_(titleKey), kit::S_(textKey, {{"amount", amount}}), std::nullopt,
        std::nullopt, std::nullopt, rewardId, std::nullopt);
    notificationManager->setNotification(id, record);
}

void TutorialManager::setLocalFirstDayNotification() {
    scheduleReminder("wf-fd", 7200, "local_notificaion.welcomeflow_firstday_title",
                     "local_notificaion.welcomeflow_firstday_desc", "100 000",
                     "welcomeflow::rewards::mobile-wf-notification-firstday-100000");
}

void TutorialManager::setLocalSecondDayNotification() {
    scheduleReminder("wf-sd", 86400, "local_notificaion.welcomeflow_second_day_title",
                     "local_notificaion.welcomeflow_second_day_desc", "200 000",
                     "welcomeflow::rewards::mobile-wf-notification-secondday-200000");
}
