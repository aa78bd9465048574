/*
 * Turns a gift's JSON into an icon: rewardKey normalises its name, and createItem picks the
 * picture, captions and amount text by that key. Premium time and boosts show their amount as a
 * duration, other gifts as a formatted number. Amount and label sit in a bottom group of their
 * own, so a caller can hide them with visibleBottom and fade them in later with showBottomDesc.
 */
#include "src/view/loyalty/components/rewardIcon.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using namespace kit;
namespace jr = engine::json;

namespace loyaltyreward {

namespace {
constexpr const char* kContext = "LoyaltyGiftItem";
constexpr std::int64_t kFadeMs = 500;

std::shared_ptr<BorderTextField> outlined(engine::Group& parent, const std::string& text, double size,
                                          const std::string& face, const std::string& outline, double y) {
    BorderTextField::Options o;
    o.text.text = text;
    o.text.font = UiManager::getBoldFont();
    o.text.size = size;
    o.textHex = face;
    o.borderHex = outline;
    auto field = createTextField(o);
    field->view()->setY(y);
    parent.insert(field->view());
    return field;
}
}  // namespace

Style getDefaultStyle() { return {}; }

std::string rewardKey(const json& item) {
    std::string key = jr::getString(item, "currency", "", kContext);
    const std::string type = jr::getString(item, "type", "", kContext);
    const std::string inventoryItem = jr::getString(item, "inventoryItem", "", kContext);
    // An inventory item's name wins even over a currency. For type "inventory" and item
    // "xp-boost_2" the key ends as "xpboost2".
    if (type == "inventory" && !inventoryItem.empty()) key = inventoryItem;
    if (key.empty()) key = type;
    std::erase_if(key, [](char c) { return c == '-' || c == '_' || c == ' '; });
    return key;
}

std::string durationText(std::optional<double> seconds) {
    // NaN and infinity leave here, before the conversion to a whole number.
    if (!seconds || !std::isfinite(*seconds)) return "";
    const auto t = engine::json::wholeNumber(std::floor(*seconds), 0, engine::json::range::kSeconds);
    // hours counts the whole time, not the rest of the day: 183600 s give 2 days, 51 hours and
    // hourOfDay 3, shown as 2 days and 3 hours.
    const std::int64_t days = t / 86400, hours = t / 3600;
    const std::int64_t hourOfDay = hours - 24 * days, minutes = t / 60 - 60 * hours, secs = t % 60;
    if (days > 1) {
        std::string text = std::to_string(days) + " " + S_("div.label_days");
        if (hourOfDay != 0) text += " " + std::to_string(hourOfDay) + " " + S_("div.label_hoursshort");
        return text;
    }
    // One day is told in total hours: 86400 s read as 24, 90000 s as 25.
    if (days == 1) return std::to_string(hours) + " " + S_("div.label_hours");
    // 3725 s give hours 1, minutes 62 - 60 = 2 and secs 5, so "01:02:05".
    return fmt::format("{:02d}:{:02d}:{:02d}", hours, minutes, secs);
}

std::string boostLabel(const std::string& key) {
    // The digits are tried in the order 2, 3, 5, wherever they stand in the key, and a 5 is read
    // as one and a half.
    if (key.find('2') != std::string::npos) return "x2";
    if (key.find('3') != std::string::npos) return "x3";
    if (key.find('5') != std::string::npos) return "x1.5";
    return "";
}

}  // namespace loyaltyreward

using namespace loyaltyreward;

std::shared_ptr<LoyaltyGiftRewardIcon> LoyaltyGiftRewardIcon::createItem(const json& param, const Style& style) {
    auto icon = std::make_shared<LoyaltyGiftRewardIcon>(Key{});
    icon->view_ = _newGrp(nullptr);
    icon->view_->setName("loyalty.giftReward");
    icon->tween_ = TWEEN->createTweenGroup();
    const double amount = jsonvalues::toNumber(jr::field(param, "amount")).value_or(0);
    // The branches below test the key without its separators, so "xp_boost_2" also counts as a
    // boost.
    std::string key = rewardKey(param);
    std::shared_ptr<engine::DisplayObject> image;
    if (key == "premium") {
        icon->amountText_ = durationText(amount);
        image = _newImg(icon->view_, "rewards/reward_premium");
        outlined(*icon->view_, S_("loyalty.gift_reward_premium"), 10, "ffffff", "724881", 0);
    } else if (key.find("xpboost") != std::string::npos) {
        const auto lifetime = jsonvalues::toNumber(jr::field(param, "lifetime"));
        // A boost without a lifetime falls back on its amount as the seconds.
        icon->amountText_ = durationText(lifetime.value_or(amount));
        image = _newImg(icon->view_, "rewards/reward_xpboost");
        if (const std::string label = boostLabel(key); !label.empty()) {
            TextOption shadow;
            shadow.text = label;
            shadow.font = UiManager::getBoldFont();
            shadow.size = 30;
            shadow.color = "762b64";
            // Drawn first and 2 lower than the front copy, at -6 against -8, it shows as a shadow
            // beneath it.
            shadow.y = -8 + 2;
            Utils::createTextOption(icon->view_.get(), shadow);
            TextOption front = shadow;
            front.y = -8;
            front.color = Utils::gradient("d168b0", "762b64");
            Utils::createTextOption(icon->view_.get(), front)->group()->setName("loyalty.giftReward.boost");
        }
        outlined(*icon->view_, S_("loyalty.gift_reward_xpboost"), 10, "ffffff", "762b64", 18);
        // Set only after boostLabel has read the digit; from here on the boosts share one label
        // text and one key().
        key = "xpboost";
    } else {
        icon->amountText_ = Utils::formatNumber(amount);
        image = _newImg(icon->view_, "rewards/reward_" + key);
    }
    image->setName("loyalty.giftReward.image");
    icon->view_->insert(0, image);
    icon->key_ = key;

    icon->bottom_ = _newGrp(icon->view_);
    icon->bottom_->setName("loyalty.giftReward.bottom");
    // Measured from the picture's centre: at a height of 60 and the default style the amount
    // stands at 30 and the label 18 lower, at 48.
    const double lowerEdge = image->height() / 2;
    if (style.descVisible) {
        TextOption desc;
        desc.text = S_("loyalty.gift_reward_" + key);
        desc.font = UiManager::getBoldFont();
        desc.size = style.descSize;
        desc.color = style.descColor;
        desc.y = lowerEdge + style.valueSize;
        Utils::createTextOption(icon->bottom_.get(), desc)->group()->setName("loyalty.giftReward.label");
    }
    // amountText_ is filled even when the style hides the amount, so amountText() still answers.
    if (style.valueVisible) {
        outlined(*icon->bottom_, icon->amountText_, style.valueSize, style.valueFgColor, style.valueBgColor, lowerEdge)
            ->view()
            ->setName("loyalty.giftReward.amount");
    }
    return icon;
}

LoyaltyGiftRewardIcon::~LoyaltyGiftRewardIcon() {
    if (tween_) tween_->cancelAll();
}

void LoyaltyGiftRewardIcon::visibleBottom(bool value) { bottom_->setVisible(value); }

void LoyaltyGiftRewardIcon::showBottomDesc() {
    bottom_->setVisible(true);
    // Set to 0 first, so that the bottom part doesn't flash up in full before the fade.
    bottom_->setAlpha(0);
    tween_->to(bottom_, {.alpha = 1, .timeMs = kFadeMs, .easing = engine::easing::outQuad});
}
