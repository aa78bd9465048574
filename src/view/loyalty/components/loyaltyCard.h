#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// The card of a rank with a recurring shine over its gem, or, without a
// rank, how many points the first rank still needs. Read from the loyalty
// manager when built; it does not refresh itself.
class LoyaltyCard {
public:
    static constexpr std::int64_t kFirstPauseMs = 500, kPauseMs = 5000, kShineMs = 2000;

    // The card of rank rankId (0..8).
    static std::shared_ptr<LoyaltyCard> init(int rankId);
    ~LoyaltyCard();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The card picture; callers place the card by its width.
    const std::shared_ptr<engine::DisplayObject>& cardAsset() const { return cardAsset_; }
    // Null for rank 0.
    const std::shared_ptr<engine::DisplayObject>& shine() const { return shine_; }
    // Removes the card and stops its shine; later calls do nothing.
    void destroy();

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit LoyaltyCard(Key) {}

private:
    void shineAfter(std::int64_t pauseMs);

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> cardAsset_, shine_;
    std::shared_ptr<TweenGroup> tween_;
    bool destroyed_ = false;
};
