/*
 * Turns loosely typed package data into a Record and draws that as a tappable card. createDataVo
 * falls back to the Record's own defaults value by value, so create and priceText format the
 * fields without checking them. The card reports its tap through the caller's callback and
 * animates in the caller's tween group, which it does not keep alive.
 */
#include "src/view/shop/component/realShopCard.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace RealShopCard {

namespace {

// The whole text must be a finite number: "12.5" gives 12.5, while "12.5 EUR" stops strtod at the
// space and gives nothing, as do an empty text and "inf".
std::optional<double> numberOf(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        char* end = nullptr;
        const double d = std::strtod(text.c_str(), &end);
        if (!text.empty() && end && *end == '\0' && std::isfinite(d)) return d;
    }
    return std::nullopt;
}

// A text as sent, a whole number in its digits; a fraction (which prints in
// exponent form, "1e+300") takes the fallback.
std::string textOr(const json& value, std::string fallback) {
    // An empty string counts as sent and replaces the default; null, booleans, arrays and objects
    // take the fallback.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
    return fallback;
}

// The search goes on behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. from must not be empty, since an empty text is found at every position.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

Record createDataVo(const json& id, const json& price, const json& currency, const json& chipAmount,
                    const json& image, const json& textFormat, const json& url) {
    Record record;
    record.id = textOr(id, record.id);
    // A price or chip amount below zero or of more than 15 digits is refused.
    const auto amount = [](const json& value, double held, const char* what) {
        // Null or unreadable values keep the default silently; only a number out of range is
        // logged. A price of "-5" reads as -5, fails the range test and leaves the record's 0.
        const auto n = numberOf(value);
        if (!n) return held;
        constexpr auto kMax = static_cast<double>(engine::json::range::kAmount.max);
        if (*n >= 0 && *n <= kMax) return *n;
        engine::log::once(engine::log::Level::Warn, std::string("realshop:") + what,
                          std::string("real-money shop: a ") + what + " below zero or of more than 15 digits; using the default");
        return held;
    };
    record.price = amount(price, record.price, "price");
    record.currency = textOr(currency, record.currency);
    record.chipAmount = amount(chipAmount, record.chipAmount, "chip amount");
    record.image = textOr(image, record.image);
    record.textFormat = textOr(textFormat, record.textFormat);
    record.url = textOr(url, record.url);
    return record;
}

std::string priceText(const Record& record) {
    std::string text = record.textFormat;
    // With the default format, a price of 4.5 and the currency "€" give "4.50 €".
    replaceAll(text, "{{price}}", fmt::format("{:.2f}", record.price));
    replaceAll(text, "{{currency}}", record.currency);
    return text;
}

// tweens must be owned by a shared_ptr, or shared_from_this throws. The way back ends at scale 1
// whatever the scale was before, so the object should rest at 1. It is skipped when the group or
// the object is gone by then.
void pop(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double scale) {
    std::weak_ptr<TweenGroup> weakTweens = tweens.shared_from_this();
    std::weak_ptr<engine::DisplayObject> weakObject = object;
    tweens.to(object, {.xScale = scale, .yScale = scale, .timeMs = 100, .easing = engine::easing::inOutQuad,
                       .onComplete = [weakTweens, weakObject](engine::DisplayObject&) {
                           auto group = weakTweens.lock();
                           auto target = weakObject.lock();
                           if (group && target) {
                               group->to(target, {.xScale = 1, .yScale = 1, .timeMs = 100,
                                                  .easing = engine::easing::inOutQuad});
                           }
                       }});
}

std::shared_ptr<engine::Group> create(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens,
                                      const Record& record, Tap callBack, double x, double y) {
    auto card = kit::_newGrp(&parent);
    card->setPosition(x, y);
    auto background = kit::_newImg(card, "realshop/bg_tile_small");
    kit::_newImg(card, "realshop/" + record.image);
    kit::Utils::createTextOption(card.get(), {.text = fmt::format("{:.0f}", record.chipAmount), .size = 22,
                                              .font = FNT->zentrixBold(), .color = "ffffff", .y = -75,
                                              .maxWidth = 125});
    kit::Utils::createTextOption(card.get(), {.text = priceText(record), .size = 24, .font = FNT->zentrixBold(),
                                              .color = "F5A800", .y = 75, .maxWidth = 125});
    std::weak_ptr<engine::Group> weakCard = card;
    std::weak_ptr<TweenGroup> weakTweens = tweens;
    background->setHitTestable(true);
    background->addTouchListener([](const engine::TouchEvent&) { return true; });
    // The id is copied because record is only borrowed for the call. The card is held weakly,
    // since a strong reference in its own child's listener would form a cycle. Both pointers are
    // locked after callBack, which may have released the card or the tweens; the pop is then
    // skipped.
    background->addTapListener([weakCard, weakTweens, id = record.id, callBack](const engine::TapEvent&) {
        if (callBack) callBack(id);
        auto self = weakCard.lock();
        if (auto group = weakTweens.lock(); self && group) pop(*group, self, 1.1);
        return true;
    });
    return card;
}

}  // namespace RealShopCard
