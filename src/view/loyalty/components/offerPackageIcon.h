#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class BorderTextField;
class LoyaltyParticleEffect;
class TweenGroup;

// One reward of an offer with bubbles behind it and a count-up of its amount.
class OfferPackageIcon {
public:
    static std::shared_ptr<OfferPackageIcon> createIcon(const std::string& statusName, const nlohmann::json& amount);
    ~OfferPackageIcon();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The picture pops in after delayMs, then the amount counts up and the
    // bubbles start; the label fades in from delayMs + 400.
    void showAnimation(std::int64_t delayMs);
    void destroy();

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit OfferPackageIcon(Key) {}

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> image_;
    std::shared_ptr<engine::Group> label_;
    std::shared_ptr<BorderTextField> amountText_;
    std::shared_ptr<LoyaltyParticleEffect> particles_;
    std::shared_ptr<TweenGroup> tween_;
    double amount_ = 0;
    bool destroyed_ = false;
};
