#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/baseClasses/Destroyable.h"
#include "utils/kit/TextKit.h"

class TweenGroup;

// A plain price text for buttons outside the shop cards (the event offer
// block's): the store's price, or "-" while the store has none, asked for
// again every 2500 ms, ten times at most. It has no alternative-shop form.
class PriceLabel2 : public Destroyable, public std::enable_shared_from_this<PriceLabel2> {
public:
    static constexpr const char* kModule = "src.view.shop.component.price2";
    static constexpr const char* kUnknown = "-";

    struct Options {
        std::string storeProductId;
        kit::TextOption textOptions;
    };
    // The options with their defaults: text "-", size 12, the fixed regular
    // font, unless the caller's text options are given.
    static Options createComponentOptions(const std::string& storeProductId,
                                          const kit::TextOption* textOptions = nullptr);
    // The caller's placeholder text shows only until the first update,
    // which runs at once.
    static std::shared_ptr<PriceLabel2> createComponent(const Options& options);

    const std::shared_ptr<engine::Group>& view() const;
    const std::string& text() const;
    void updatePrice();
    void destroy() override;

    struct Key {
        explicit Key() = default;
    };
    PriceLabel2(Key, const Options& options);

private:
    void showStorePrice();

    std::string storeProductId_;
    std::shared_ptr<kit::TextObject> text_;
    std::shared_ptr<TweenGroup> tween_;
    int retries_ = 0;
    bool destroyed_ = false;
};
