#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"
#include "utils/JsonBox.h"

class BorderTextField;
namespace kit {
class TextObject;
}

// One reward of any kind (chips, premium time, boosters, insurance, payment
// bonuses, boxes, items) drawn as its image with the amount and a
// description beneath. Reward rows of many views are built from it.
class RewardIcon : public std::enable_shared_from_this<RewardIcon> {
public:
    struct Key {
        explicit Key() = default;
    };
    RewardIcon(Key, const nlohmann::json& reward, bool hideText, const nlohmann::json& style);

    const std::string& getItemType() const { return type_; }
    const std::string& getItemSlug() const { return slug_; }
    bool isChips() const;
    // Callers insert valid icons and destroy the others.
    bool isValidItem() const { return !type_.empty() || !img_; }
    const std::shared_ptr<engine::DisplayObject>& getImg() const { return img_; }
    const std::shared_ptr<engine::DisplayObject>& getSymbolAsset() const { return img_; }
    const std::shared_ptr<engine::Group>& getSymbolGrp() const { return symbolGrp_; }
    const std::shared_ptr<engine::Group>& getBottomGrp() const { return bottomGrp_; }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // The resource image asked for (a missing one shows the placeholder).
    const std::string& getImageName() const { return image_; }
    double getWidth() const;
    double getHeight() const;
    const std::string& getDescText() const { return desc_; }
    std::string getAmountText() const;
    // The value text drawn beneath the image, "" when none.
    std::string getValueText() const;
    void visibleBottom(bool visible);
    void showBottomDesc();
    void showAnimation(std::int64_t delay = 0, double startY = 14);
    void destroy();

    void build();

private:
    bool removed() const;
    void chooseLook();
    void drawTexts();
    void drawMultiplier(const std::string& text, double x, double y);
    void drawLabel(const std::string& slug, const std::string& outline, double y);

    JsonBox reward_;
    JsonBox style_;
    bool hideText_;
    std::string type_;   // the final type
    std::string slug_;   // cleaned
    std::string unit_;
    double amount_ = 0;  // after conversion
    std::string image_;  // empty: no image
    std::string desc_;
    JsonBox shown_;      // what the value shows: a number, a text or nothing
    bool countsUp_ = false;
    bool pjp_ = false;
    bool upsale_ = false;  // the upsale-wheel reward has no image
    std::string multiplier_;      // drawn onto the image
    double multiplierX_ = 0, multiplierY_ = 0;
    std::string label_, labelOutline_;
    double labelY_ = 0;

    std::shared_ptr<engine::Group> view_, symbolGrp_, bottomGrp_;
    std::shared_ptr<engine::DisplayObject> img_;
    std::shared_ptr<BorderTextField> value_;
    std::shared_ptr<engine::DisplayObject> descView_;
};

namespace rewardIcon {
// The default style record, new on every call.
nlohmann::json getDefaultStyle();
// style null takes the default style; a caller's own record is used as it
// stands, its flags compared with true and false exactly.
std::shared_ptr<RewardIcon> createItem(const nlohmann::json& reward, bool hideText = false,
                                       const nlohmann::json* style = nullptr);
// Seconds as the icon's time text; nothing in gives "".
std::string calcTime(std::optional<double> seconds);
}  // namespace rewardIcon
