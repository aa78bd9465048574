#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/view/events-v2/bank-vault/components/vaultSectionView.h"

class RaffleDayComp;
class TweenGroup;

// The vault's raffle page: a draggable strip of raffle-day cards hanging
// from the top and a wooden page rising from below with the day panel of
// the chosen day.
class RaffleView : public VaultSectionView {
public:
    // raffleId null: the manager's actual raffle.
    RaffleView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens, const nlohmann::json& raffleId);
    ~RaffleView() override;
    RaffleView(const RaffleView&) = delete;
    RaffleView& operator=(const RaffleView&) = delete;

    const std::shared_ptr<engine::Group>& container() const override { return container_; }
    void hideView(std::function<void()> onHidden) override;
    void destroy() override;

    // What tests look at.
    const std::shared_ptr<engine::Group>& raffleView() const { return page_; }
    const std::shared_ptr<engine::Group>& strip() const { return strip_; }
    const std::shared_ptr<RaffleDayComp>& dayPanel() const { return panel_; }
    std::size_t cards() const { return cards_.size(); }
    const std::shared_ptr<engine::Group>& card(int number) const;
    // 0 before the first layout step.
    int selected() const { return selected_; }
    int todayCard() const { return today_; }
    void jumpTo(int number);
    void layout(double shift);

private:
    struct Card {
        std::shared_ptr<engine::Group> view;
        nlohmann::json id;
    };
    void onStripTouch(const engine::TouchEvent& event);

    std::shared_ptr<TweenGroup> parentTweens_, tweens_;
    std::shared_ptr<engine::Group> container_, page_, strip_;
    // Over the strip and moving with the page: the day panel's recording.
    std::shared_ptr<engine::Group> videoLayer_;
    std::shared_ptr<RaffleDayComp> panel_;
    std::vector<Card> cards_;
    int selected_ = 0, today_ = 0;
    double fingerX_ = 0;
    bool destroyed_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
