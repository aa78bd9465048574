#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class RewardIcon;
class TweenGroup;
namespace kit {
class TextObject;
}

// "src.view.loyalty.offerOverlay": one loyalty offer record in one of four
// looks by its offerType, with its package of goods, the store price and a
// buy button that runs the store purchase behind the wait blocker.
class LoyaltyOfferOverlay : public Overlay {
public:
    static constexpr const char* kModule = "src.view.loyalty.offerOverlay";

    // What a look shows, by offerType.
    struct Look {
        std::string headline, description;
        bool badge = false;
    };
    // The look of a record; its description parameters filled.
    static Look lookOf(const nlohmann::json& record);
    // slug, else specialOffer.slug; nothing without either.
    static std::optional<std::string> backendProductId(const nlohmann::json& record);
    // specialOffer.goods when the record has a specialOffer, else goods.
    static const nlohmann::json& goodsOf(const nlohmann::json& record);
    // The row's scale for a goods list of that length when it is too wide.
    static double rowScale(std::size_t goodsCount);

    ~LoyaltyOfferOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

    void buy();
    void close();

    // What tests look at and touch.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const Look& look() const { return look_; }
    const std::shared_ptr<kit::TextObject>& price() const { return price_; }
    const std::shared_ptr<engine::Group>& goodsRow() const { return row_; }
    const std::vector<std::shared_ptr<RewardIcon>>& goods() const { return goods_; }
    const std::shared_ptr<engine::Group>& badge() const { return badge_; }
    const std::shared_ptr<engine::Group>& buyButton() const { return buy_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return close_; }

private:
    void build();
    void buildPanel();
    void enter();

    nlohmann::json record_;
    Look look_;
    std::optional<std::string> storeProductId_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, headline_, badge_, panel_, row_, buy_, close_;
    std::shared_ptr<kit::TextObject> price_;
    std::vector<std::shared_ptr<RewardIcon>> goods_;
};
