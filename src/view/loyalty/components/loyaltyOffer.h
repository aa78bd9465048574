#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

class TweenGroup;

// The small advertisement of the monthly loyalty offer: its chips and
// loyalty points with a light sweeping over it now and then. A touch leaves
// the open overlay (without its hide callback) for the offer overlay.
class LoyaltyOfferDeal {
public:
    static constexpr std::int64_t kFirstSweepMs = 1000, kSweepEveryMs = 15000, kHalfSweepMs = 500;

    // offer: the held monthly offer; without it or its goods an empty group.
    static std::shared_ptr<LoyaltyOfferDeal> createOffer(const nlohmann::json& offer);
    ~LoyaltyOfferDeal();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Null for an empty deal.
    const std::shared_ptr<engine::DisplayObject>& light() const { return light_; }
    // The card itself, without its light sweep.
    const std::shared_ptr<engine::Group>& card() const { return deal_; }
    int sweeps() const { return sweeps_; }
    void destroy();

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit LoyaltyOfferDeal(Key) {}

private:
    void sweep();

    std::shared_ptr<engine::Group> view_, deal_;
    std::shared_ptr<engine::DisplayObject> light_;
    std::shared_ptr<TweenGroup> tween_;
    nlohmann::json offer_;
    double dealHeight_ = 0;
    int sweeps_ = 0;
    bool destroyed_ = false;
};
