/*
 * Answers questions about the player's insurance from the inventory, opens its overlay, sells it
 * and announces payouts. isActive(), getCharges() and getTimeLeft() all read through
 * getActiveInsurance(), so an expired item gives false, 0 and 0. A purchase holds purchasing_
 * until the store answers or reset() clears it.
 */
#include "src/view/insurance/insuranceManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/uiManager.h"
#include "src/view/insurance/InsuranceLinks.h"

engine::Global<InsuranceManager> insuranceManager;

using nlohmann::json;
namespace jr = engine::json;

namespace {

// Prices and slugs come as numbers or text.
std::string textOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Only whole numbers become text: 499 gives "499", while 4.99, null or an object give an empty
    // string.
    if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
    return {};
}

}  // namespace

json InsuranceManager::getActiveInsurance() const {
    const json& item = inventoryManager->getActiveItem("insurance");
    const auto end = jsonvalues::toNumber(jr::field(item, "end"));
    // The end itself no longer counts: with an end of 1000 the item is active at server time 999
    // and null at 1000.
    if (!item.is_object() || !end || *end <= static_cast<double>(dataManager->getServerTime())) return nullptr;
    return item;
}

bool InsuranceManager::isActive() const { return !getActiveInsurance().is_null(); }

double InsuranceManager::getCharges() const {
    return jsonvalues::toNumber(jr::field(getActiveInsurance(), "charge")).value_or(0);
}

std::int64_t InsuranceManager::getTimeLeft() const {
    // getActiveInsurance() returns a temporary that lasts only for this statement, so take the
    // number here and keep no reference to the field.
    const auto end = jsonvalues::toNumber(jr::field(getActiveInsurance(), "end"));
    if (!end) return 0;
    const auto left = jr::wholeNumber(*end, 0, jr::range::kTimeSeconds, "insurance:end") - dataManager->getServerTime();
    // The server time is read a second time above and may have reached the end since the first
    // check, hence the floor at 0.
    return left > 0 ? left : 0;
}

void InsuranceManager::showOverlay() { showOverlay(json()); }

void InsuranceManager::showOverlay(const json& insuranceData) {
    // Counted before the test below, so requests that open nothing count too.
    ++overlayRequests;
    const bool offer = insuranceData.is_object();
    if (!offer && !isActive()) return engine::log::debug("insuranceManager.showOverlay: no insurance to show");
    // An offer is passed on even while insured; the overlay checks isActive() itself when it is
    // presented, which may be later if it was queued.
    uiManager->showOverlayOrQueue(kOverlay, offer ? OverlayParams(insuranceData) : OverlayParams());
}

void InsuranceManager::onInsurancePaid(const json& chips) {
    engine::log::debug("insuranceManager.onInsurancePaid");
    bannerQueueLink->hideCurrent();
    // The charges are read at this moment, and are 0 if no insurance is active any more.
    const json data = {{"chipsAdded", jsonvalues::toNumber(chips).value_or(0)}, {"restCharges", getCharges()}};
    bannerQueueLink->showForced(
        notificationDataVO::newCustomWithPath(kBannerView, data, [](const JsonBox&) { insuranceManager->showOverlay(); }),
        true);
}

std::string InsuranceManager::productId(const json& price) const {
    return productids::offerIdForPrice(textOf(price)).value_or("");
}

void InsuranceManager::loadProduct(const json& price, std::function<void()> callback) {
    // The store takes an empty completion as none.
    insuranceLinks->loadProducts({productId(price)}, std::move(callback));
}

bool InsuranceManager::purchase(const json& price, const json& slug, std::function<void()> callback) {
    if (purchasing_) {
        engine::log::debug("insurance purchase under way: the tap is ignored");
        return false;
    }
    // Set before the store is called, because a link may answer inside the call, as the default
    // one does; set afterwards, the flag would stay true.
    purchasing_ = true;
    const auto session = loginSession->token();
    insuranceLinks->purchase(productId(price), textOf(slug),
                             [session, callback = std::move(callback)](std::optional<int>) {
                                 // Cleared whatever the login and before the callback, which may
                                 // therefore start another purchase.
                                 insuranceManager->purchasing_ = false;
                                 if (LoginSession::isLive(session) && callback) callback();
                             });
    return true;
}

void InsuranceManager::reset() { purchasing_ = false; }

bool InsuranceManager::purchaseFromOverlay(const json& price, const json& slug) {
    return purchase(price, slug, [] {
        uiManager->hideOverlay();
        // showOverlay() checks isActive() again, so after a cancelled purchase without an active
        // insurance nothing reopens.
        loginSession->later(kReopenMs, [] { insuranceManager->showOverlay(); });
    });
}
