#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// "src.view.betsize.components.rewardIcon": one item of a bet-size challenge
// reward, as the gift overlay shows it: the item's symbol with its labels and,
// beneath, a bottom group with the value and the description.
namespace betsizeRewardIcon {

// What an item record shows, worked out before anything is drawn.
struct Look {
    std::string kind;        // the normalised type ("xpboost", "premium", an item name)
    std::string symbol;      // resource image
    std::string value;       // a duration or a grouped number
    std::string description;
    std::string label;       // small label on the symbol, "" for none
    std::string multiplier;  // large label on the symbol ("x2"), "" for none
};
Look lookOf(const nlohmann::json& record);

class Icon {
public:
    explicit Icon(const nlohmann::json& record);
    ~Icon();
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;

    const std::string& getSlug() const { return look_.kind; }
    const Look& look() const { return look_; }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::shared_ptr<engine::Group>& bottom() const { return bottom_; }
    // Shows or hides the value and the description.
    void visibleBottom(bool shown);
    // Makes them visible and fades them in.
    void showBottomDesc();
    void destroy();

private:
    Look look_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, bottom_;
};

std::shared_ptr<Icon> createItem(const nlohmann::json& record);

}  // namespace betsizeRewardIcon
