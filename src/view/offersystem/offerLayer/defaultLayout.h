#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/offersystem/offerLayer/baseLayout.h"

class RewardIcon;
class BonusDisplayComponent;

// The default native offer: one to three chip packages over the whole
// screen (four or more, or none, show the frame alone), each with its chips
// and loyalty points, further rewards, a struck former price and a buy
// button; a bonus badge when the player has bonus multipliers. Its
// pictures come from the offer's theme folder. Elements are named
// "offer.box.<n>", "offer.was.<n>", "offer.buy.<n>", "offer.close",
// "offer.badge" and "offer.footnote" for the screens' tests.
class DefaultLayout : public BaseLayout {
public:
    static std::shared_ptr<DefaultLayout> create(const nlohmann::json& data);

    void start() override;
    void prepareAssets() override;
    void destroy() override;

    // The arrangement of `count` offers: x, y, big and entry delay per offer.
    struct Slot {
        double x, y;
        bool big;
        std::int64_t delayMs;
    };
    static std::vector<Slot> arrangement(int count);
    // The small box's button: the store price, or `now` while it is not loaded.
    static std::string smallButtonText(const nlohmann::json& record);
    const std::vector<std::shared_ptr<RewardIcon>>& rewardIcons() const { return rewards_; }

private:
    void build();
    void createBackground();
    void createOfferView();
    void createOfferBox(int n, const nlohmann::json& record, const Slot& slot);
    std::shared_ptr<engine::Group> createChipLayer(engine::Group& box, const nlohmann::json& record, bool big);
    std::shared_ptr<engine::Group> createRewardLayer(engine::Group& box, int n, bool big);
    void addBadge();
    void dropIn(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs);

    std::vector<std::shared_ptr<RewardIcon>> rewards_;
    std::shared_ptr<BonusDisplayComponent> badge_;
};
