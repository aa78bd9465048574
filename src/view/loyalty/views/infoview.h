#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "src/view/loyalty/views/loyaltyTab.h"

class LoyaltyList;
class TweenGroup;
namespace kit {
class TextObject;
}

// "src.view.loyalty.views.infoview": how the ranks work as a carousel of
// five cards turning every 2800 ms until a touch stops it on a card, the
// three benefits explained, and the rank table.
class LoyaltyInfoView : public LoyaltyTab {
public:
    static constexpr int kCards = 5;
    static constexpr std::int64_t kTurnMs = 2800, kFadeMs = 300;
    ~LoyaltyInfoView() override;

    // Selects card n (1..5); with autoSwitch the next turn follows in 2800 ms.
    void switchTo(int cardNr, bool autoSwitch);
    int currentCard() const { return current_; }
    const std::shared_ptr<engine::Group>& card(int cardNr) const { return cards_.at(cardNr - 1); }
    const std::shared_ptr<kit::TextObject>& description() const { return description_; }

protected:
    double build(engine::Group& content) override;
    void release() override;

private:
    double buildCarousel(engine::Group& content, double y);
    double buildBenefits(engine::Group& content, double y);

    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<LoyaltyList> list_;
    std::array<std::shared_ptr<engine::Group>, kCards> cards_;
    std::shared_ptr<engine::DisplayObject> indicator_;
    std::shared_ptr<kit::TextObject> description_;
    int current_ = 0;
};
