#pragma once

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
