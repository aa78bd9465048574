#pragma once

#include <memory>
#include <vector>

#include "src/view/factory/base-overlay.h"
#include "utils/JsonBox.h"

class OverlayRegistry;
class ShopItem;
namespace engine::widgets {
class RowWindow;
class ScrollView;
}
namespace kit {
class TextObject;
}

// The trophy shop: the logo, the trophy wallet, the time until the items are
// renewed and a sideways list of item cards in two rows.
class PremiumShopOverlay : public BaseOverlay {
public:
    static constexpr const char* kListener = "premiumshop";
    static constexpr const char* kWalletText = "premiumshop.wallet";
    static constexpr const char* kRefreshText = "premiumshop.refresh";

    void init(const OverlayParams& params) override;
    void destroy() override;
    // The wallet and every card again, on each change notification.
    void updateData();
    // Where every card's arrival starts, in the list's content coordinates.
    static double arrivalX();
    static double arrivalY();

    // Per item in grid order, its card while its column is made near the
    // list's frame, else null (also for an item a renewal left out).
    const std::vector<std::shared_ptr<ShopItem>>& cards() const { return cards_; }
    const std::shared_ptr<kit::TextObject>& walletText() const { return wallet_; }
    const std::shared_ptr<kit::TextObject>& refreshText() const { return refresh_; }
    double scrollWidth() const { return scrollWidth_; }
    const std::shared_ptr<engine::widgets::ScrollView>& scroll() const { return scroll_; }

private:
    std::shared_ptr<ShopItem> makeCard(const nlohmann::json& item);
    void place(ShopItem& card, std::size_t index);
    void onArrived();
    void makeColumn(std::size_t column);
    void dropColumn(std::size_t column);
    void renew(const std::string& slug);
    void setRefreshText();

    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::vector<std::shared_ptr<ShopItem>> cards_;
    JsonBox items_;  // the items in grid order; null: a renewal left the cell empty
    std::shared_ptr<engine::widgets::RowWindow> window_;
    bool opening_ = false;
    std::shared_ptr<kit::TextObject> wallet_, refresh_;
    // The wallet figure ends here, a gap left of its trophy icon.
    double walletRight_ = 0;
    double scrollWidth_ = 0;
    std::size_t arriving_ = 0;  // cards still flying in
};

void registerPremiumShopOverlay(OverlayRegistry& registry);
