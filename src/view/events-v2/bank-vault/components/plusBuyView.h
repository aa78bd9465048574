#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The Plus offer as a popup over the vault: title, three points, four
// reward images and a buy button carrying the store's price. A booked
// purchase calls paymentCallback (when given) and removes the popup; a
// cancelled one leaves it open.
class PlusBuyView {
public:
    PlusBuyView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens,
                std::function<void()> paymentCallback = {});
    ~PlusBuyView();
    PlusBuyView(const PlusBuyView&) = delete;
    PlusBuyView& operator=(const PlusBuyView&) = delete;

    const std::shared_ptr<engine::Group>& container() const { return container_; }
    const std::shared_ptr<kit::TextObject>& priceLabel() const { return price_; }
    void hideView() {}
    void showView() {}
    void destroyView();

private:
    void priceStep();
    void buy();

    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> container_;
    std::shared_ptr<kit::TextObject> price_;
    std::function<void()> paymentCallback_;
    engine::Handle priceTimer_{};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
