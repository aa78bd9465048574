#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/view/baseClasses/Destroyable.h"

class RaffleCard;
class TweenGroup;
namespace engine::widgets {
class ScrollView;
}

// The raffle carousel: a screen-wide horizontal scroll view of the manager's
// cards, 138 apart, the active one centred. Every frame the cards near the
// middle grow towards full size and the one nearest it (the later of two)
// becomes the snap target, which glides to the middle when the scrolling
// stops or the finger leaves a still view.
class RaffleList : public Destroyable {
public:
    static constexpr double kCardSpacing = 138, kCardsBelowMiddle = 60, kMarginAfter = 242;
    static constexpr double kSmallScale = 0.75, kWindow = 100, kFullWithin = 40;
    static constexpr std::int64_t kSnapMs = 200;

    static std::shared_ptr<RaffleList> create(std::size_t activeRaffleIndex, const std::string& folder,
                                              TweenGroup& tweens);
    ~RaffleList() override;
    void destroy() override;

    const std::shared_ptr<engine::widgets::ScrollView>& view() const { return scroll_; }
    const std::vector<std::shared_ptr<RaffleCard>>& cards() const { return cards_; }
    // The card that glides to the middle on the next snap; null for none.
    const RaffleCard* snapTarget() const { return target_.get(); }

private:
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::vector<std::shared_ptr<RaffleCard>> cards_;
    std::shared_ptr<RaffleCard> target_;
    engine::Handle frameListener_;
    double width_ = 0;

    void scaleByDistance();
    void snap();
};
