#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/baseClasses/Destroyable.h"

class BorderTextField;
class TweenGroup;

// The store price on a shop card's green buy button. While the store knows
// no price for the product the label is empty, asks the store to load it
// and looks again every 2500 ms, ten times at most. In the alternative shop
// it shows the entry's own price and currency and never asks the store.
class PriceLabel : public Destroyable, public std::enable_shared_from_this<PriceLabel> {
public:
    static constexpr const char* kModule = "src.view.shop.component.price";
    static constexpr const char* kButtonImage = "shop/cta_btn";
    static constexpr const char* kDefaultFormat = "{{price}} {{currency}}";
    static constexpr int kMaxRetries = 10;
    static constexpr std::int64_t kRetryMs = 2500;

    // entry: the card's shop entry, read only in the alternative shop.
    static std::shared_ptr<PriceLabel> createComponent(const std::string& storeProductId, const nlohmann::json& entry);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::string& priceLabelText() const;
    int retries() const { return retries_; }
    void updatePrice();
    // Stops the retries: nothing touches the label afterwards.
    void destroy() override;

    struct Key {
        explicit Key() = default;
    };
    PriceLabel(Key, std::string storeProductId);

private:
    std::string storeProductId_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<BorderTextField> text_;
    std::shared_ptr<TweenGroup> tween_;
    int retries_ = 0;
    bool destroyed_ = false;

    // Shows the store's price; false while the store has none.
    bool showPrice();
    // One store load for the labels that asked in the running frame.
    static void loadWaiting();
};

// The text of the alternative shop: priceFormat (by default
// "{{price}} {{currency}}") filled with price and currency; empty when either
// is missing.
std::string alternativeShopPrice(const nlohmann::json& entry);

// The outlined white text on the green buttons of the shop cards.
std::shared_ptr<BorderTextField> createButtonText(engine::Group& parent, double maxWidth);
