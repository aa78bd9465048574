#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Chip insurance. It keeps no state of the insurance itself: every answer
// is read from the player's inventory when it is asked, and an item whose
// end has passed counts as none. Shows the offer or the active insurance,
// sells it and announces each payout with a banner.
class InsuranceManager {
public:
    static constexpr const char* kOverlay = "src.view.insurance.overlay";
    static constexpr const char* kBannerView = "src.view.insurance.activationNotification";
    static constexpr std::int64_t kReopenMs = 1000;

    // The active state, when an insurance is active.
    void showOverlay();
    // The offer (or the active state while insured); shown or queued.
    void showOverlay(const nlohmann::json& insuranceData);
    // A payout: the newest one's banner replaces the one on screen.
    void onInsurancePaid(const nlohmann::json& chips);

    // The inventory's "insurance" while its end is after the server time, else null.
    nlohmann::json getActiveInsurance() const;
    bool isActive() const;
    double getCharges() const;
    // Seconds until the end; 0 when it has passed or without an insurance.
    std::int64_t getTimeLeft() const;

    std::string productId(const nlohmann::json& price) const;
    void loadProduct(const nlohmann::json& price, std::function<void()> callback);
    // Buys the offer; callback runs after every outcome, a cancel included.
    // False, starting nothing, while a purchase runs: a second tap must not
    // start a second payment.
    bool purchase(const nlohmann::json& price, const nlohmann::json& slug, std::function<void()> callback = {});
    bool isPurchasing() const { return purchasing_; }
    // The overlay's buy: once the store is done the overlay closes and,
    // 1000 ms later and for this login only, the active state opens when
    // the insurance is active by then.
    bool purchaseFromOverlay(const nlohmann::json& price, const nlohmann::json& slug);

    // Logout: a purchase the store never finished no longer holds the button.
    void reset();

    // Openings asked so far (the screen manager's checks read them).
    int overlayRequests = 0;

private:
    bool purchasing_ = false;
};

extern engine::Global<InsuranceManager> insuranceManager;
