#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/bank-vault/components/vaultSectionView.h"

class PlusBuyView;
class TweenGroup;
namespace kit {
class TextObject;
}
namespace engine::widgets {
class ScrollView;
}

// A reward of the Plus summary as a card: platform, image, name, amount,
// and on a Plus card the lock (no Plus) or the check (Plus bought).
class PlusRewardCard {
public:
    PlusRewardCard(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens, const nlohmann::json& reward,
                   bool plusCard, bool isPlus);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& lock() const { return lock_; }
    const std::shared_ptr<engine::DisplayObject>& check() const { return check_; }
    // Shows that Plus has just been bought: the lock slides off, the image
    // pops with a klong and the check fades in.
    void activatePlus(std::int64_t delayMs);

private:
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> image_, lock_, check_;
};

// The vault's Plus section: a row of Plus reward cards above a row of basic
// ones, with a buy button while Plus is not active.
class PlusView : public VaultSectionView {
public:
    PlusView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens);
    ~PlusView() override;
    PlusView(const PlusView&) = delete;
    PlusView& operator=(const PlusView&) = delete;

    const std::shared_ptr<engine::Group>& container() const override { return container_; }
    void hideView(std::function<void()> onHidden) override;
    void destroy() override;
    void paymentCallback();

    const std::shared_ptr<engine::Group>& buyButton() const { return buyButton_; }
    bool buyButtonTakesTaps() const { return buyActive_; }
    const std::vector<std::shared_ptr<PlusRewardCard>>& plusCards() const { return plusCards_; }
    const std::vector<std::shared_ptr<PlusRewardCard>>& basicCards() const { return basicCards_; }
    const std::shared_ptr<PlusBuyView>& buyView() const { return buyView_; }

private:
    void openBuyView();

    engine::Group* parent_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> container_, buyButton_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::vector<std::shared_ptr<PlusRewardCard>> plusCards_, basicCards_;
    std::shared_ptr<PlusBuyView> buyView_;
    bool buyActive_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
