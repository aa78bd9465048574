#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/baseClasses/Destroyable.h"

class PriceLabel2;
class RewardIcon;
namespace kit {
class TextObject;
}

// "src.view.events-v2.default.component.offer": shows an event shop item in
// fields a help layer made and placed (amount, chip icon, extras, price
// button) and buys it through the store.
class EventOfferBlock : public Destroyable {
public:
    static constexpr const char* kModule = "src.view.events-v2.default.component.offer";

    // The fields the caller gives; each may be missing.
    struct Content {
        std::shared_ptr<engine::Group> view;  // receives the buy button
        std::shared_ptr<kit::TextObject> amount;
        std::shared_ptr<engine::DisplayObject> chipIcon;
        std::shared_ptr<engine::Group> extras;
        double extrasWidth = 0;  // 0: the group's own width
        std::shared_ptr<engine::Group> button;
    };

    // Fills the fields from the item that params' teaserData.offer.slug
    // names; nothing without teaserData, its offer or a known item.
    void init(const Content& content, const nlohmann::json& params);
    // Buys the item of that price id through the store, with the after-buy
    // layer; the purchase flow reports the outcome itself.
    static void buyOffer(const std::string& priceId, const std::string& shoppingCartId);
    static void loadOfferProduct(const std::string& priceId, std::function<void()> callback);
    void destroy() override;

    const std::shared_ptr<PriceLabel2>& priceLabel() const { return price_; }
    const std::vector<std::shared_ptr<RewardIcon>>& icons() const { return icons_; }

private:
    std::shared_ptr<PriceLabel2> price_;
    std::vector<std::shared_ptr<RewardIcon>> icons_;
};
