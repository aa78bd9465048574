#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// One trophy item as a card: the front (reward icon, price or claimed line,
// stock badge, info button), the info back (the description) and the buy
// back (the question, cancel and confirm). Confirming books the item; once
// booked the card flies off and asks the screen to renew it by its slug.
// Cards are shared: a booking's answer finds its card through a weak handle.
class ShopItem : public std::enable_shared_from_this<ShopItem> {
public:
    enum class Side { Front, Info, Buy };
    using Renew = std::function<void(const std::string& slug)>;
    static constexpr std::int64_t kTurnMs = 400;
    static constexpr const char* kMystery = "mystery-box/mystery-box";

    ShopItem(nlohmann::json item, Renew renew);
    ~ShopItem();
    ShopItem(const ShopItem&) = delete;
    ShopItem& operator=(const ShopItem&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    std::string getSlug() const;
    double getWidth() const;
    double getHeight() const;
    // A grid cell's size in the running theme.
    static double cellWidth();
    static double cellHeight();
    double getTargetX() const { return targetX_; }
    double getTargetY() const { return targetY_; }
    void setTarget(double x, double y);
    // Flies the card from the common start point (in the grid's
    // coordinates) to its place, its texts growing in; onComplete runs once
    // it has fully grown.
    void plopIn(double fromX, double fromY, std::function<void()> onComplete);
    bool isArriving() const { return arriving_; }

    // Limited, claimed and buyable again, and the parts that show them.
    void updateData();
    void onPress();
    void onInfo();
    void onCancel();
    void onConfirm();
    void shine(std::int64_t delayMs);
    void destroy();

    Side side() const { return side_; }
    bool isLimited() const { return limited_; }
    bool isClaimed() const { return claimed_; }
    bool isBuyable() const { return buyable_; }
    bool isBlocked() const { return pressBlocker_; }
    bool shopItemBadgeShown() const;
    std::string shopItemBadgeText() const;
    bool priceShown() const;
    bool lockShown() const;
    bool claimedShown() const;
    bool infoButtonShown() const;
    const nlohmann::json& item() const { return item_; }

private:
    void build();
    void turnTo(Side side);
    void showSide(Side side);
    void onBooked();
    void onBookFailed();

    nlohmann::json item_;
    Renew renew_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<engine::Group> view_, front_, info_, buy_, price_, claimedLine_, badge_, messageBox_;
    std::shared_ptr<engine::DisplayObject> background_, infoButton_, lock_, icon_, priceCup_;
    std::shared_ptr<kit::TextObject> badgeText_, message_, priceText_;
    std::shared_ptr<engine::DisplayObject> messageBacking_;
    Side side_ = Side::Front;
    bool limited_ = false, claimed_ = false, buyable_ = false, pressBlocker_ = false, destroyed_ = false;
    bool arriving_ = false;
    double targetX_ = 0, targetY_ = 0;
};
