#include "src/manager/offerManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<OfferManager> offerManager;

OfferManager::OfferManager() = default;
OfferManager::~OfferManager() = default;

void OfferManager::reset() {
    ++resets;
    lastOfferData.reset();
    engine::log::debug("offerManager.reset");
}

void OfferManager::checkGameSpinOffer() {
    ++spinOfferChecks;
    engine::log::debug("offerManager.checkGameSpinOffer");
}

void OfferManager::setOfferForbidden(double seconds, const std::string& reason) { forbiddenFor[reason] = seconds; }

void OfferManager::setOfferAllowed(const std::string& reason) { forbiddenFor.erase(reason); }

void OfferManager::showOfferWithSlug(const std::string& slug, bool, const std::string& source) {
    slugRequests.push_back(slug);
    slugSources.push_back(source);
}

void OfferManager::showOfferWithSlug(const std::string& slug, bool ignoreDelay, std::function<void()> onClose,
                                     const std::string& source) {
    showOfferWithSlug(slug, ignoreDelay, source);
    if (onClose) onClose();
}

bool OfferManager::showOfferWithURL(const std::string& url, const std::string&, bool, const std::string&) {
    urlRequests.push_back(url);
    return urlOpens;
}

const nlohmann::json& OfferManager::getLastOfferData() const {
    static const nlohmann::json none;
    return lastOfferData ? *lastOfferData : none;
}

void OfferManager::setLastOfferData(const nlohmann::json& data) {
    lastOfferData = std::make_unique<nlohmann::json>(data);
    engine::log::debug("offerManager.setLastOfferData");
}

void OfferManager::resetOfferSlugRequestTime() {
    ++slugRequestTimeResets;
    engine::log::debug("offerManager.resetOfferSlugRequestTime");
}

void OfferManager::init() {
    ++inits;
    engine::log::debug("offerManager.init");
}

void OfferManager::offerHardBlockSeconds(double seconds, const std::string& reason) {
    hardBlocks[reason] = seconds;
    engine::log::debug("offerManager.offerHardBlockSeconds " + reason);
}

void OfferManager::removeHardBlock(const std::string& reason) {
    hardBlocks.erase(reason);
    engine::log::debug("offerManager.removeHardBlock " + reason);
}

void OfferManager::removeAllHardBlocks() {
    hardBlocks.clear();
    ++hardBlockRemovals;
    engine::log::debug("offerManager.removeAllHardBlocks");
}

void OfferManager::showOfferAfterBuyUpsell(const std::string& productId) {
    if (productId.find("appstore_inv") != std::string::npos || productId.find("playstore_inv") != std::string::npos) {
        return;
    }
    upsellRequests.push_back(productId);
    engine::log::debug("offerManager.showOfferAfterBuyUpsell " + productId);
}
