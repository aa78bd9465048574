#pragma once

#include <cstdint>
#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;

// The insurance screen. Each showing picks its state: the active insurance
// (time left when opened, charges) while one is active, else the offer of
// its parameters (amount per charge, running time, charges and the buy
// button once the store has the product). Without either it closes at once.
class InsuranceOverlay : public BaseOverlay {
public:
    static constexpr const char* kBuyButton = "insurance.buy";
    static constexpr const char* kNoPrice = "-";
    static constexpr const char* kGloss = "common-v2/fx/shop_big_gloss";
    static constexpr double kGlossTravel = 260;
    static constexpr std::int64_t kSweepMs = 2000, kSweepPauseMinMs = 3000, kSweepPauseMaxMs = 8000;
    static constexpr std::int64_t kAmountGlossDelayMs = 700;

    void init(const OverlayParams& params) override;
    void present() override;
    void onTapPurchase();
    bool showsActive() const { return active_; }
    const std::shared_ptr<engine::Group>& buyButton() const { return buy_; }
    const std::string& priceText() const { return price_; }

private:
    void presentActive(engine::Group& group);
    void presentOffer(engine::Group& group);
    void addBuyButton();

    std::shared_ptr<engine::Group> buy_;
    std::string price_;
    bool active_ = false;
};

// What the teaser actions open: the active insurance's time left and charges.
class InsuranceInfoOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.insurance.info";
    void init(const OverlayParams& params) override;
};

void registerInsuranceOverlays(OverlayRegistry& registry);
