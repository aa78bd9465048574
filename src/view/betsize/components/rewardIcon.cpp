/*
 * Draws a reward record as a symbol with its value and description underneath. lookOf() settles
 * the texts and the image name from the JSON, and the Icon constructor lays that result out. The
 * two lower texts share the group bottom_, so they can be hidden or faded in together. destroy()
 * cancels the fade before it drops the groups, and the destructor calls it as well.
 */
#include "src/view/betsize/components/rewardIcon.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/betsize/components/outlinedText.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace betsizeRewardIcon {

namespace {

using nlohmann::json;
namespace jr = engine::json;
constexpr const char* kContext = "bet-size reward item";
constexpr double kSymbolHalf = 45;  // half the symbol's height: where the bottom group starts
constexpr double kLabelWidth = 110;

// "xp-boost_2" becomes "xpboost2". Upper and lower case stay as they are, and the later
// comparisons are case-sensitive.
std::string normalised(std::string kind) {
    kind.erase(std::remove_if(kind.begin(), kind.end(), [](char c) { return c == '-' || c == '_' || c == ' '; }),
               kind.end());
    return kind;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// An empty result keeps "no number given" apart from a real 0, which lookOf() relies on when it
// picks between two fields.
std::optional<double> numberField(const json& record, const char* key) {
    const auto& value = jr::field(record, key);
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

}  // namespace

Look lookOf(const json& record) {
    Look look;
    const std::string type = jr::getString(record, "type", "", kContext);
    const std::string item = jr::getString(record, "inventoryItem", "", kContext);
    // An inventory record is described by its item: "inventory" with the item "xp_boost_3" gives
    // "xpboost3". Without an item the kind stays "inventory".
    look.kind = normalised(type == "inventory" && !item.empty() ? item : type);
    const auto amount = numberField(record, "amount");
    if (look.kind == "premium") {
        look.value = rewardIcon::calcTime(amount);
        look.symbol = "rewards/reward_premium";
        look.label = kit::S_("loyalty.gift_reward_premium");
    } else if (contains(look.kind, "xpboost")) {
        const auto lifetime = numberField(record, "lifetime");
        // A lifetime of 0 still counts as given; amount steps in only when lifetime is absent or
        // not a number.
        look.value = rewardIcon::calcTime(lifetime ? lifetime : amount);
        look.symbol = "rewards/reward_xpboost";
        look.label = kit::S_("loyalty.gift_reward_xpboost");
        // The first matching digit wins, so "xpboost1.5" reaches the last test and shows x1.5.
        // With none of these digits the multiplier stays empty and the icon draws no such text.
        if (contains(look.kind, "2")) {
            look.multiplier = "x2";
        } else if (contains(look.kind, "3")) {
            look.multiplier = "x3";
        } else if (contains(look.kind, "5")) {
            look.multiplier = "x1.5";
        }
        // Shortened only after the digit has been read, so that every boost shares the slug
        // "loyalty.gift_reward_xpboost" and the same view name.
        look.kind = "xpboost";
    } else {
        look.value = kit::Utils::formatNumber(amount.value_or(0));
        // The kind becomes part of the image name, so "coins" would ask for
        // "rewards/reward_coins".
        look.symbol = "rewards/reward_" + look.kind;
    }
    look.description = kit::S_("loyalty.gift_reward_" + look.kind);
    return look;
}

Icon::Icon(const json& record) : look_(lookOf(record)), tweens_(TWEEN->createTweenGroup()) {
    view_ = kit::_newGrp();
    view_->setName("betsize.rewardIcon." + look_.kind);
    auto symbol = kit::_newImg(view_, look_.symbol);
    symbol->setName("betsize.rewardIcon.symbol");
    if (!look_.multiplier.empty()) betsizeText::outlined(*view_, look_.multiplier, 26, -8, kLabelWidth);
    if (!look_.label.empty()) betsizeText::outlined(*view_, look_.label, 10, kSymbolHalf - 14, kLabelWidth);

    bottom_ = kit::_newGrp(view_);
    bottom_->setName("betsize.rewardIcon.bottom");
    kit::TextOption value;
    value.text = look_.value;
    value.font = FNT->bold();
    value.size = 14;
    value.y = kSymbolHalf + 10;
    value.maxWidth = 115;
    kit::Utils::createTextOption(bottom_.get(), value);
    // The copy carries over the font and the width limit; the y values come to 55 for the value
    // and 72 for the description.
    kit::TextOption description = value;
    description.text = look_.description;
    description.size = 12;
    description.y = kSymbolHalf + 27;
    kit::Utils::createTextOption(bottom_.get(), description);
}

Icon::~Icon() { destroy(); }

void Icon::visibleBottom(bool shown) {
    if (bottom_) bottom_->setVisible(shown);
}

void Icon::showBottomDesc() {
    if (!bottom_) return;
    // visibleBottom(false) may have hidden the group, so it is switched on again, and alpha starts
    // at 0 to give the fade its full range.
    bottom_->setVisible(true);
    bottom_->setAlpha(0);
    tweens_->to(bottom_, {.alpha = 1.0, .timeMs = 500, .delayMs = 2, .easing = engine::easing::outCirc});
}

void Icon::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
    bottom_.reset();
}

std::shared_ptr<Icon> createItem(const json& record) { return std::make_shared<Icon>(record); }

}  // namespace betsizeRewardIcon
