/*
 * Draws one reward from its JSON record as a picture with texts beneath. createItem constructs the
 * icon and runs build, where chooseLook first reduces the record to plain fields (type, picture,
 * value, description, label, multiplier) and the draw methods then work from those and the style.
 * The picture with its label and multiplier sits in symbolGrp_, value and description in
 * bottomGrp_, so the two can be animated and hidden separately. A value of 0, null or empty text
 * is how chooseLook tells drawTexts to draw none. The object can outlive its view, so the
 * visibility and animation calls check removed first.
 */
#include "src/view/bookedrewards/components/rewardIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Transition.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace tr = engine::transition;
namespace ease = engine::easing;

namespace {

const kit::GradientPaint kBoosterGradient{"d168b0", "762b64", "down"};

std::string lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Searches from the start again after each cut, so a match that the cut itself forms goes too:
// "aabb" without "ab" becomes "ab" and then "". The check for an empty part keeps the loop from
// running forever, as an empty text is found everywhere.
std::string without(std::string text, const std::string& part) {
    for (auto at = text.find(part); !part.empty() && at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
    return text;
}

// Brings differently written names to one spelling, so "dice-roll", "dice_roll" and "dice roll"
// all become "diceroll".
std::string stripSeparators(std::string text) {
    for (const char* part : {"-", "_", " "}) text = without(text, part);
    return text;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// In plain decimal: never in exponent form ("1e-300" reads as garbage), a
// number wider than an amount in the short form, at most six decimals.
std::string numberText(double value) {
    if (!std::isfinite(value)) return "0";
    // Whole numbers below 1e15 fit a long long exactly, so 12.0 comes out as "12". The size check
    // comes before the cast because casting a value that doesn't fit is undefined.
    if (value == std::floor(value) && std::abs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    if (std::abs(value) >= 1e15) return kit::Utils::formatNumber2(value, 0);
    // At most 15 digits, a sign, the point and six decimals get here, well within 40 characters.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    // Once the zeros are gone a bare point can be left: 0.0000001 prints as "0.000000", shrinks to
    // "0." and ends as "0". The same value below zero ends as "-0", which the next line turns into
    // "0".
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// A number as the value under the picture: in the player's language, its
// digits grouped ("500.000 Max. Einsatz") and its decimals with the locale's
// separator; the widest in the short form.
std::string shownNumberText(double value) {
    if (!std::isfinite(value)) return "0";
    if (std::abs(value) >= 1e15) return kit::Utils::formatNumber2(value, 0);
    return kit::Utils::formatDecimal(value, 6);
}

// A field as text: text as it stands, numbers in plain decimal, else "".
std::string textOf(const json& record, const char* key) {
    if (!record.is_object() || !record.contains(key)) return "";
    const auto& value = record[key];
    // A slug, kind or amount text longer than any is none.
    if (value.is_string()) return engine::json::getString(record, key, "", "reward icon", engine::json::kTextLimit);
    if (value.is_number()) return numberText(value.get<double>());
    return "";
}

// Kinds and units are names: only text counts.
std::string nameOf(const json& record, const char* key) {
    if (!record.is_object() || !record.contains(key) || !record[key].is_string()) return "";
    return engine::json::getString(record, key, "", "reward icon", engine::json::kTextLimit);
}

// A JSON null counts as missing here, so callers fall through to their next source.
bool present(const json& record, const char* key) {
    return record.is_object() && record.contains(key) && !record[key].is_null();
}

// A number or numeric text; anything else is nothing.
std::optional<double> numberOf(const json& record, const char* key) {
    if (!present(record, key)) return std::nullopt;
    const auto& value = record[key];
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        char* end = nullptr;
        const double parsed = std::strtod(text.c_str(), &end);
        // strtod reads as far as the text is a number, so "50 %" gives 50. An end still at the
        // start means no digits were found, and the finite check turns away "inf" and "nan".
        if (end != text.c_str() && std::isfinite(parsed)) return parsed;
    }
    return std::nullopt;
}

// A missing or non-boolean flag matches neither true nor false. A caller's style that leaves out
// "descVisible" therefore draws no description, and one that leaves out "valueHideTimeValues"
// shows no booster times.
bool flagIs(const json& style, const char* key, bool expected) {
    return style.is_object() && style.contains(key) && style[key].is_boolean() && style[key].get<bool>() == expected;
}

// The fallback applies when the field is missing or not numeric; a 0 in the style is kept as 0.
double styleNumber(const json& style, const char* key, double fallback) {
    return numberOf(style, key).value_or(fallback);
}

std::string styleHex(const json& style, const char* key, const char* fallback) {
    auto text = textOf(style, key);
    return text.empty() ? fallback : text;
}

// The first source present wins: meta.multiplier, multiplier, subType, data, then "x2". data is
// taken as it stands, without an "x". A subType of "3" gives "x3" with prefixSubType and "3"
// without.
std::string boosterMultiplier(const json& reward, bool prefixSubType) {
    if (present(reward, "meta") && present(reward["meta"], "multiplier")) return "x" + textOf(reward["meta"], "multiplier");
    if (present(reward, "multiplier")) return "x" + textOf(reward, "multiplier");
    if (present(reward, "subType")) return (prefixSubType ? "x" : "") + textOf(reward, "subType");
    if (present(reward, "data")) return textOf(reward, "data");
    return "x2";
}

// Guesses the factor from a digit in data or, without data, in the type name: "xpboost3" gives
// "x3". A 5 stands for one and a half, so data 1.5 gives "x1.5". The digits are tried in the order
// 2, 3, 5 and the first hit decides.
std::string xpMultiplier(const json& reward, const std::string& type) {
    const std::string source = present(reward, "data") ? textOf(reward, "data") : type;
    std::string text;
    if (contains(source, "2"))
        text = "x2";
    else if (contains(source, "3"))
        text = "x3";
    else if (contains(source, "5"))
        text = "x1.5";
    // Explicit fields override the guess, and subType comes last, so it wins over multiplier when
    // both are set.
    if (!textOf(reward, "multiplier").empty()) text = "x" + textOf(reward, "multiplier");
    if (!textOf(reward, "subType").empty()) text = "x" + textOf(reward, "subType");
    return text.empty() ? "x2" : text;
}

BorderTextField::Options outlined(const std::string& text, double size, const std::string& fg, const std::string& bg,
                                  double alpha) {
    BorderTextField::Options options;
    options.text.text = text;
    options.text.size = size;
    options.text.font = UiManager::getBoldFont();
    options.textHex = fg;
    options.borderHex = bg;
    options.borderAlpha = alpha;
    return options;
}

}  // namespace

namespace rewardIcon {

// The flags must be real booleans, since flagIs ignores other types. There is no "width" entry, so
// by default the description is drawn as an outlined field without a width limit.
json getDefaultStyle() {
    return {{"descVisible", true},        {"descSize", 12},          {"descFgColor", "edba4c"},
            {"descBgColor", "000000"},    {"descAlpha", 0.2},        {"descOffsetY", 0},
            {"valueVisible", true},       {"valueSize", 14},         {"valueFgColor", "fffbf2"},
            {"valueBgColor", "000000"},   {"valueAlpha", 0.5},       {"valueOffsetY", 0},
            {"valueChipShort", false},    {"valueHideOneValues", false}, {"valueHideTimeValues", false},
            {"iconScale", 1},             {"vipIcon", false}};
}

// The icon has to be owned by a shared_ptr, because showAnimation calls weak_from_this. build runs
// after construction and creates the groups the other methods work on.
std::shared_ptr<RewardIcon> createItem(const json& reward, bool hideText, const json* style) {
    auto icon = std::make_shared<RewardIcon>(RewardIcon::Key{}, reward, hideText, style ? *style : getDefaultStyle());
    icon->build();
    return icon;
}

std::string calcTime(std::optional<double> seconds) {
    // No duration and NaN both give an empty text, which drawTexts treats as no value.
    if (!seconds || std::isnan(*seconds)) return "";
    // A server amount times its unit can pass what a whole number holds.
    // A duration below zero has run out: "00:00:-1" reads as garbage.
    const auto total = static_cast<long long>(std::floor(std::clamp(*seconds, 0.0, 1e15)));
    // hours counts the whole duration and restHours what is left after full days. 200000 seconds
    // are 2 days and 55 hours, so restHours is 55 - 48 = 7.
    const long long days = total / 86400;
    const long long hours = total / 3600;
    const long long restHours = hours - 24 * days;
    const long long minutes = (total / 60) % 60;
    const long long secs = total % 60;
    // From two days on the text has days and remaining hours, with the hours left out when they
    // are 0: 172800 gives just 2 days. Minutes and seconds are dropped.
    if (days > 1) {
        std::string text = std::to_string(days) + " " + kit::S_("div.label_days");
        if (restHours != 0) text += " " + std::to_string(restHours) + " " + kit::S_("div.label_hoursshort");
        return text;
    }
    // Between 24 and 48 hours the total hours are shown, so 90000 seconds read as 25 hours.
    if (days == 1) return std::to_string(hours) + " " + kit::S_("div.label_hours");
    char buffer[32];
    // Below one day it is a clock text: 3725 seconds give "01:02:05".
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", hours, minutes, secs);
    return buffer;
}

}  // namespace rewardIcon

RewardIcon::RewardIcon(Key, const json& reward, bool hideText, const json& style)
    : reward_(reward), style_(style), hideText_(hideText) {}

// Also true before build, when there is no view yet.
bool RewardIcon::removed() const { return !view_ || view_->isRemoved(); }

// Compares in lower case because type_ can hold capitals: an inventoryItem name is taken over as
// written.
bool RewardIcon::isChips() const {
    const auto type = lower(type_);
    return type == "chips" || type == "chip";
}

// Settles the final type and everything drawn from it. The branches are tried from top to bottom
// and mix exact matches with searches inside the name, so their order matters when a new type is
// added.
void RewardIcon::chooseLook() {
    const json& reward = *reward_;
    const json& style = *style_;
    std::string type = lower(nameOf(reward, "type"));
    slug_ = textOf(reward, "slug");
    unit_ = lower(nameOf(reward, "unit"));
    // An amount below zero or wider than an amount is a broken reward (logged
    // once): it shows no value.
    amount_ = engine::json::numberInRange(numberOf(reward, "amount").value_or(0), engine::json::range::kAmount,
                                          "reward icon:amount")
                  .value_or(0);
    // A generic inventory reward takes its type from the item it holds. With inventoryItem
    // "inventory_dice-roll" the prefix and separators are then cut, leaving "diceroll" and the
    // picture "rewards/reward_diceroll".
    if (type == "inventory" && present(reward, "inventoryItem")) type = nameOf(reward, "inventoryItem");
    type = stripSeparators(without(type, "inventory"));
    slug_ = stripSeparators(lower(slug_));
    // Time units become seconds, the unit calcTime expects: 2 days give 172800. Other units leave
    // the amount as it is. The range check above has already run on the unconverted amount.
    if (unit_ == "days") amount_ *= 86400;
    else if (unit_ == "hours") amount_ *= 3600;
    else if (unit_ == "minutes") amount_ *= 60;

    // Premium and insurance times depend on valueHideOneValues, booster times on
    // valueHideTimeValues. Either shows only if its flag is explicitly false.
    const bool showOneValues = flagIs(style, "valueHideOneValues", false);
    const bool showTimeValues = flagIs(style, "valueHideTimeValues", false);
    // Takes the given duration as seconds, or else the converted amount. The 0 for hidden times
    // makes drawTexts skip the value.
    const auto boosterTime = [&](std::optional<double> first) {
        shown_ = showTimeValues ? json(rewardIcon::calcTime(first ? first : amount_)) : json(0);
    };
    if (type == "premium") {
        type_ = "premium";
        image_ = "rewards/reward_premium";
        label_ = "rewards.reward_premium", labelOutline_ = "724881", labelY_ = -4;
        shown_ = showOneValues ? json(rewardIcon::calcTime(amount_)) : json(0);
    } else if (type == "user") {
        // A user reward is named by its slug. The three box sizes share one type, and with it one
        // picture and one description.
        type_ = slug_;
        if (type_ == "xmasboxsmall" || type_ == "xmasboxmedium" || type_ == "xmasboxlarge") type_ = "xmasbox";
        image_ = "rewards/reward_" + type_;
        shown_ = amount_;
    } else if (contains(type, "personaljackpotbooster")) {
        // A plain "personaljackpot" doesn't contain this longer name, so it goes on to the last
        // branch and gets its special handling after the chain.
        type_ = "personaljackpotbooster";
        image_ = "rewards/reward_personaljackpotbooster";
        multiplier_ = boosterMultiplier(reward, false), multiplierX_ = 0, multiplierY_ = 6;
        boosterTime(numberOf(reward, "lifetime"));
    } else if (type == "spincupbooster") {
        // The factor is part of the type, which is why the subType needs its "x" here. Factor x3
        // gives "spincupboosterx3", used for both the picture and the description key.
        type_ = "spincupbooster" + boosterMultiplier(reward, true);
        image_ = "rewards/reward_" + type_;
        boosterTime(numberOf(reward, "lifetime"));
    } else if (contains(type, "xpboost") || contains(type, "levelturbo")) {
        type_ = "xpboost";
        image_ = "rewards/reward_xpboost";
        multiplier_ = xpMultiplier(reward, type), multiplierX_ = 10, multiplierY_ = -7;
        label_ = "rewards.reward_xpboost", labelOutline_ = "762b64", labelY_ = 13;
        // duration goes before lifetime, and boosterTime falls back to the amount when neither is
        // there.
        auto duration = numberOf(reward, "duration");
        boosterTime(duration ? duration : numberOf(reward, "lifetime"));
    } else if (contains(type, "insurance")) {
        type_ = "insurance";
        image_ = "rewards/reward_insurance";
        // Insurance shows a fixed day, which calcTime writes as 24 hours, whatever the amount
        // says.
        shown_ = showOneValues ? json(rewardIcon::calcTime(86400)) : json(0);
    } else if (contains(type, "paymentmultiplier")) {
        type_ = "paymentbonus";
        image_ = "rewards/reward_paymentmultiplier";
        // A slug containing one of these numbers gets that number's picture, such as
        // "rewards/reward_payment_multi100". Otherwise the general one set above stays.
        for (const char* percent : {"50", "100", "200"}) {
            if (contains(slug_, percent)) {
                image_ = std::string("rewards/reward_payment_multi") + percent;
                break;
            }
        }
        shown_ = amount_;
    } else if (contains(type, "upsalewheel")) {
        // With the type empty and no picture created, isValidItem still returns true for this
        // reward, because it accepts an icon without an image.
        type_.clear();
        image_.clear();
        upsale_ = true;
        return;  // no image and no texts
    } else if (type == "xmasboxlarge" || type == "xmasboxsmall" || type == "xmasboxmedium") {
        type_ = type;
        image_ = "rewards/reward_xmasbox";
        shown_ = amount_;
    } else {
        // A type that is empty after the cleaning stays empty and gets no description. As a
        // picture is still created for it, isValidItem returns false.
        type_ = type == "currency" ? "chips" : type;
        image_ = (isChips() && flagIs(style, "vipIcon", true) ? "rewards/vip_reward_" : "rewards/reward_") + type_;
        shown_ = amount_;
        // Plain amounts may count up in showAnimation; the time texts of the other branches must
        // not.
        countsUp_ = true;
    }

    // Has to follow the chain, since the last branch has just set countsUp_ and the numeric
    // amount. The jackpot shows its amount field as it stands, so a text amount survives.
    if (type_ == "personaljackpot") {
        pjp_ = true;
        countsUp_ = false;
        shown_ = present(reward, "amount") ? reward["amount"] : json();
        std::string currency = "EUR";
        // The currency falls back to "EUR" when the jackpot data is missing or names none; "chips"
        // is replaced by its translated name.
        if (PJPManager->data) currency = PJPManager->data->currency;
        if (currency.empty()) currency = "EUR";
        if (currency == "chips") currency = kit::S_("rewards.reward_chips");
        desc_ = kit::S_("rewards.reward_personaljackpot", {{"currency", currency}});
    } else if (!type_.empty()) {
        desc_ = kit::S_("rewards.reward_" + type_);
    }
}

void RewardIcon::build() {
    view_ = kit::_newGrp();
    symbolGrp_ = kit::_newGrp(view_);
    bottomGrp_ = kit::_newGrp(view_);
    // Must run before the drawing below, which reads the fields it fills.
    chooseLook();
    // Both groups stay empty and img_, value_ and descView_ stay null; the getters answer with 0
    // or "" then.
    if (upsale_) return;
    if (image_.empty()) image_ = "rewards/reward_";
    img_ = kit::_newImg(symbolGrp_, image_);
    if (!label_.empty()) drawLabel(label_, labelOutline_, labelY_);
    if (!multiplier_.empty()) drawMultiplier(multiplier_, multiplierX_, multiplierY_);
    // drawTexts also applies the icon scale, so with hidden texts symbolGrp_ keeps its initial
    // scale here.
    if (!hideText_) drawTexts();
}

void RewardIcon::drawLabel(const std::string& slug, const std::string& outline, double y) {
    auto label = createTextField(outlined(kit::S_(slug), 10, "ffffff", outline, 0.3));
    symbolGrp_->insert(label->view());
    label->view()->setPosition(0, y);
}

// Draws the text twice: a copy in the booster gradient two units to the left, and a white one in
// front at the asked place. Both go into symbolGrp_, so they scale and move with the picture.
void RewardIcon::drawMultiplier(const std::string& text, double x, double y) {
    BorderTextField::Options back;
    back.text.text = text;
    back.text.size = 30;
    back.text.font = UiManager::getBoldFont();
    back.textGradient = kBoosterGradient;
    back.borderGradient = kBoosterGradient;
    auto behind = createTextField(back);
    symbolGrp_->insert(behind->view());
    behind->view()->setPosition(x - 2, y);
    BorderTextField::Options front = back;
    // The front options are a copy of the back ones, so the gradient is cleared to let the white
    // fill take over. The gradient border stays.
    front.textGradient.reset();
    front.textHex = "ffffff";
    auto ahead = createTextField(front);
    symbolGrp_->insert(ahead->view());
    ahead->view()->setPosition(x, y);
}

std::string RewardIcon::getValueText() const { return value_ ? value_->getText() : ""; }

// Needs img_, whose height places the texts. The description is placed first as if it stood alone,
// then moved down if a value is drawn.
void RewardIcon::drawTexts() {
    const json& style = *style_;
    const double scale = styleNumber(style, "iconScale", 1);
    const double h = img_->height();
    symbolGrp_->setScale(scale, scale);

    if (flagIs(style, "descVisible", true)) {
        const double size = styleNumber(style, "descSize", 12);
        const auto fg = styleHex(style, "descFgColor", "edba4c");
        const auto bg = styleHex(style, "descBgColor", "000000");
        // A numeric width in the style limits the description's line width and switches to the
        // glow text.
        if (auto width = numberOf(style, "width")) {
            kit::TextOption text;
            text.text = desc_;
            text.size = size;
            text.font = UiManager::getBoldFont();
            text.maxWidth = *width;
            descView_ = kit::Utils::createGlowTextOption(text, fg, bg)->group();
        } else {
            // The description's faint outline is drawn thick: its light
            // letters must also read on the pale grounds some layers give.
            auto options = outlined(desc_, size, fg, bg, styleNumber(style, "descAlpha", 0.2));
            options.scale = 1.5;
            descView_ = createTextField(options)->view();
        }
        bottomGrp_->insert(descView_);
        // Half the scaled picture height less 5 puts the text slightly over the lower edge: height
        // 80 at scale 0.5 gives 80 * 0.5 * 0.5 - 5 = 15.
        descView_->setPosition(0, h * scale * 0.5 - 5 + styleNumber(style, "descOffsetY", 0));
    }

    const json& shown = *shown_;
    const bool hasValue = !shown.is_null() && !(shown.is_number() && shown.get<double>() == 0) &&
                          !(shown.is_string() && shown.get_ref<const std::string&>().empty());
    // Without a value the description keeps the place it has just been given.
    if (!flagIs(style, "valueVisible", true) || !hasValue) return;
    std::string text;
    if (isChips()) {
        const double chips = shown.is_number() ? shown.get<double>() : amount_;
        text = flagIs(style, "valueChipShort", false) ? kit::Utils::formatNumber(chips) : kit::Utils::formatNumber2(chips);
    } else if (shown.is_number()) {
        // Hides a single item's "1" when the style asks for it. Chips are handled above, so a chip
        // amount of 1 still shows.
        if (flagIs(style, "valueHideOneValues", true) && shown.get<double>() == 1) return;
        text = shownNumberText(shown.get<double>());
    } else {
        text = shown.is_string() ? shown.get<std::string>() : shown.dump();
    }
    value_ = createTextField(outlined(text, styleNumber(style, "valueSize", 14), styleHex(style, "valueFgColor", "fffbf2"),
                                      styleHex(style, "valueBgColor", "000000"), styleNumber(style, "valueAlpha", 0.5)));
    bottomGrp_->insert(value_->view());
    // The value takes the place under the picture and the description moves below it. With height
    // 80, scale 1 and a value 20 high, the value sits at 35 and the description at 35 + 10 + 5 =
    // 50. Since this builds on valueY, valueOffsetY shifts both.
    const double valueY = h * scale * 0.5 - 5 + styleNumber(style, "valueOffsetY", 0);
    value_->view()->setPosition(0, valueY);
    if (descView_)
        descView_->setPosition(0, valueY + value_->height() / 2 + 5 + styleNumber(style, "descOffsetY", 0));
}

// Uses the image's own scale, so the iconScale set on symbolGrp_ is not included.
double RewardIcon::getWidth() const { return img_ ? img_->width() * img_->xScale() : 0; }
double RewardIcon::getHeight() const { return img_ ? img_->height() * img_->yScale() : 0; }

// Gives the stored value without digit grouping or short form, unlike getValueText. A hidden
// booster time reads as "0" here.
std::string RewardIcon::getAmountText() const {
    const json& shown = *shown_;
    if (shown.is_string()) return shown.get<std::string>();
    if (shown.is_number()) return numberText(shown.get<double>());
    return "";
}

void RewardIcon::visibleBottom(bool visible) {
    if (!removed()) bottomGrp_->setVisible(visible);
}

void RewardIcon::showBottomDesc() {
    if (removed()) return;
    bottomGrp_->setVisible(true);
    bottomGrp_->setAlpha(0);
    tr::to(bottomGrp_, {.alpha = 1, .timeMs = 500, .delayMs = 2, .easing = ease::outCirc});
}

// With delay 300 the picture pops in from 300 to 800 ms, its sound plays at 500, the value drops
// in from 700, the description from 800, and the closing sound plays at 1100. A plain amount
// counts up for 400 ms once the picture has arrived.
void RewardIcon::showAnimation(std::int64_t delay, double startY) {
    if (removed()) return;
    const double scale = styleNumber(*style_, "iconScale", 1);
    const bool counting = countsUp_ && value_;
    // Set before anything moves, so the final amount isn't visible ahead of the count.
    if (counting) value_->text("0");
    if (descView_) descView_->setAlpha(0);
    symbolGrp_->setAlpha(0);
    // Starts at half the current size; the tween ends at the style's iconScale.
    symbolGrp_->setScale(symbolGrp_->xScale() / 2, symbolGrp_->yScale() / 2);
    symbolGrp_->setY(startY);
    // The tween's callback holds the icon weakly, so a running animation doesn't keep it alive,
    // and the callback does nothing if the icon or its view has gone meanwhile.
    std::weak_ptr<RewardIcon> weak = weak_from_this();
    const double target = amount_;
    tr::to(symbolGrp_, {.y = 0, .alpha = 1, .xScale = scale, .yScale = scale, .timeMs = 500, .delayMs = delay,
                        .easing = ease::outBack,
                        .onComplete = [weak, counting, target](engine::DisplayObject&) {
                            auto self = weak.lock();
                            if (!self || self->removed() || !counting) return;
                            self->value_->setScore(0);
                            self->value_->showScore(target, 400);
                        }});
    soundManager->playDelayedSound("pop3", delay + 200);
    if (!hideText_) {
        using Entry = std::tuple<std::shared_ptr<engine::DisplayObject>, std::int64_t, engine::easing::Fn>;
        // Either text can be missing, depending on style and value; the loop skips null entries.
        const std::shared_ptr<engine::DisplayObject> valueView = value_ ? value_->view() : nullptr;
        for (const auto& [object, wait, easing] :
             {Entry{descView_, delay + 500, ease::outBack}, Entry{valueView, delay + 400, ease::outQuart}}) {
            if (!object) continue;
            // Remembers the place drawTexts chose before the text is lifted to -20, so the tween
            // can bring it back there.
            const double place = object->y();
            object->setY(-20);
            object->setAlpha(0);
            tr::to(object, {.y = place, .alpha = 1, .timeMs = 500, .delayMs = wait, .easing = easing});
        }
    }
    soundManager->playDelayedSound("mark2", delay + 800);
}

// Can be called repeatedly. Only the view is taken down; afterwards removed is true and later show
// calls return at once.
void RewardIcon::destroy() {
    if (view_ && !view_->isRemoved()) view_->removeSelf();
}
