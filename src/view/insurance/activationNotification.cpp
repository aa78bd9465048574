/*
 * Draws the insurance payout banner from two numbers in the record's data, chipsAdded and
 * restCharges, which InsuranceManager::onInsurancePaid fills in. build() places the picture and
 * the two texts, and show() adds the sound. registerInsuranceBanner() ties the view to the same
 * path that onInsurancePaid puts in its record.
 */
#include "src/view/insurance/activationNotification.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/insurance/insuranceManager.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr const char* kInsuranceBannerContext = "insuranceBanner";
constexpr double kInsuranceBannerHeight = 58;
}  // namespace

std::shared_ptr<InsuranceActivationNotification> InsuranceActivationNotification::create() {
    return std::make_shared<InsuranceActivationNotification>();
}

void InsuranceActivationNotification::build(Banner& banner) {
    // A record for this view must carry data, as the one from onInsurancePaid does.
    const auto& data = *banner.record.p_notificationData;
    const double chips = engine::json::getNumber(data, "chipsAdded", 0, kInsuranceBannerContext);
    const double charges = engine::json::getNumber(data, "restCharges", 0, kInsuranceBannerContext);
    resource(banner, "insurance/notification/insurance", 0, kInsuranceBannerHeight / 2);
    // The middle of the 58 high banner is 29, so the header sits at 18 and the text line at 39.
    text(banner, {.text = kit::S_("insurance.notification_header"),
                  .size = 14,
                  .font = uiManager->getBoldFont(),
                  .color = std::string("ffffff"),
                  .y = kInsuranceBannerHeight / 2 - 11});
    // Kept in line_ so that line() can hand out the text object.
    line_ = text(banner, {.text = kit::S_("insurance.notification_text",
                                          {kit::TextParam("chips", kit::Utils::formatNumber(chips)),
                                           kit::TextParam("charges", kit::Utils::formatNumber(charges))}),
                          .size = 12,
                          .color = std::string("ffffff"),
                          .y = kInsuranceBannerHeight / 2 + 10});
}

void InsuranceActivationNotification::show(Banner& banner) { sound(banner, "bigwinner_note", 100); }

void registerInsuranceBanner(BannerViewRegistry& registry) {
    registry.add(InsuranceManager::kBannerView, [] { return InsuranceActivationNotification::create(); });
}
