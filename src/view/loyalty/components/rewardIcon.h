#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;

namespace loyaltyreward {

struct Style {
    bool descVisible = true;
    double descSize = 8;
    std::string descColor = "edba4c";
    bool valueVisible = true;
    double valueSize = 18;
    std::string valueFgColor = "ffffff";
    std::string valueBgColor = "000000";
};

Style getDefaultStyle();
// The gift's key: its currency, an item's name for an "inventory" item, else
// its type; without "-", "_" and blanks.
std::string rewardKey(const nlohmann::json& item);
// "02:00:00" under a day, "25 <hours>" for one day, "2 <days> 5 <h>" beyond;
// "" without a time.
std::string durationText(std::optional<double> seconds);
// "x2", "x3", "x1.5" or "" for a boost key.
std::string boostLabel(const std::string& key);

}  // namespace loyaltyreward

// One reward of the monthly surprise (chips, premium time, a boost or an
// item) with its amount and label under it.
class LoyaltyGiftRewardIcon {
public:
    static std::shared_ptr<LoyaltyGiftRewardIcon> createItem(const nlohmann::json& param,
                                                             const loyaltyreward::Style& style = loyaltyreward::getDefaultStyle());
    ~LoyaltyGiftRewardIcon();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The key the picture and label are named by.
    const std::string& key() const { return key_; }
    // The amount as shown.
    const std::string& amountText() const { return amountText_; }
    void visibleBottom(bool value);
    // Shows the bottom part, fading it in over 500 ms.
    void showBottomDesc();

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit LoyaltyGiftRewardIcon(Key) {}

private:
    std::shared_ptr<engine::Group> view_, bottom_;
    std::shared_ptr<TweenGroup> tween_;
    std::string key_, amountText_;
};
