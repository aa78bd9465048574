/*
 * Plays a timed celebration over a dimmed screen and reports its end through a callback. The
 * constructor builds the whole scene and runs its tweens and timers in one group; when the main
 * timer fires, the view fades, then finish() clears up and calls back. A finish() from outside
 * takes the same path early, and a null view_ marks the end. Texts, colours and the amount come
 * from the JSON record, with defaults for missing fields.
 */
#include "src/view/ui/mainbar-v2/BigChipRain.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {
constexpr const char* kContext = "chip rain";
constexpr int kCoins = 30;
constexpr std::int64_t kCountMs = 1500, kCountSteps = 30, kFallMs = 1200, kFadeMs = 300;

// A value that is not an object, or a plain set without "color", gives white; a gradient without
// "color2" runs to white, downwards by default.
ColorSpec colourOf(const nlohmann::json& set) {
    if (!set.is_object()) return "ffffff";
    if (engine::json::getString(set, "type", {}, kContext) == "gradient") {
        return GradientPaint{engine::json::getString(set, "color1", "ffffff", kContext),
                             engine::json::getString(set, "color2", "ffffff", kContext),
                             engine::json::getString(set, "direction", "down", kContext)};
    }
    return engine::json::getString(set, "color", "ffffff", kContext);
}
}  // namespace

BigChipRain::BigChipRain(const nlohmann::json& params, std::function<void()> onComplete)
    : tween_(TWEEN->createTweenGroup()), onComplete_(std::move(onComplete)) {
    // A record that is not an object becomes an empty one, so the rain still plays, with an amount
    // of 0.
    build(params.is_object() ? params : nlohmann::json::object());
    tween_->timer(kDurationMs, [this] {
        tween_->to(view_, {.alpha = 0, .timeMs = kFadeMs, .onComplete = [this](engine::DisplayObject&) { finish(); }});
    });
}

// The timer and the fade hold a raw this, so they must be cancelled here. onComplete_ is not
// called; an owner that needs it calls finish() first.
BigChipRain::~BigChipRain() {
    // Gone without its end (the app closing): nobody waits any more.
    tween_->cancelAll();
    if (view_) view_->removeSelf();
}

void BigChipRain::build(const nlohmann::json& params) {
    auto& layout = *layoutManager;
    view_ = _newGrp(engine::stage().topLayer());
    view_->setName(kName);
    auto dim = engine::Rect::create(view_.get(), layout.getCenterX(), layout.getCenterY(), layout.getWidth(),
                                    layout.getBottom() - layout.getTop());
    dim->setFillColor(0, 0, 0, 0.5);
    dim->addTapListener([](const engine::TapEvent&) { return true; });  // the rain holds the screen

    const double cx = layout.getCenterX(), cy = layout.getCenterY();
    const auto& title = engine::json::getObject(params, "titleText_option", kContext);
    TextOption o;
    o.text = engine::json::getString(title, "text", {}, kContext);
    o.font = engine::json::getString(title, "font", UiManager::getBoldFont(), kContext);
    o.size = engine::json::getNumber(title, "fontSize", 22, kContext);
    o.color = colourOf(engine::json::getObject(params, "titleText_colorsetForeGround", kContext));
    o.glowColor = engine::json::getString(params, "titleText_bgHexColor", "000000", kContext);
    o.glowSize = 12 * engine::json::getNumber(params, "titleText_sigma", 0.5, kContext);
    o.glowStrength = engine::json::getNumber(params, "titleText_alpha", 0.7, kContext);
    o.x = cx;
    o.y = cy - 50;
    Utils::createTextOption(view_.get(), o)->group()->setName("mainbar.chiprain.title");

    auto counter = _newImg(view_, engine::json::getString(params, "counterGraphic", "common/display", kContext));
    const double scale = engine::json::getNumber(params, "counterGraphicScale", 0.7, kContext);
    counter->setScale(scale, scale);
    counter->setPosition(cx, cy);
    TextOption a;
    a.font = UiManager::getBoldFont();
    a.size = 24;
    a.color = Utils::gradient("fefe9c", "d7a82a");
    a.x = cx;
    a.y = cy + engine::json::getNumber(params, "yText", 0, kContext);
    // Leaves 10 free on either side of the scaled picture: 300 wide at 0.7 gives 190. The floor of
    // 1 keeps the limit positive for a tiny picture.
    a.maxWidth = std::max(1.0, counter->width() * scale - 20);
    a.text = "0";
    auto amountText = Utils::createTextOption(view_.get(), a);
    amountText->group()->setName("mainbar.chiprain.amount");
    const double amount = std::max(0.0, engine::json::getNumber(params, "amount", 0, kContext));
    auto step = std::make_shared<std::int64_t>(0);
    // Ticks every 1500 / 30 = 50 ms, 30 times: an amount of 900 shows 30, 60 and so on up to 900
    // itself. The counter is shared, so copies of the callback go on with the same count.
    tween_->timer(
        kCountMs / kCountSteps,
        [amountText, step, amount] {
            ++*step;
            amountText->setText(Utils::formatNumber(amount * static_cast<double>(*step) / kCountSteps));
        },
        static_cast<int>(kCountSteps));

    const auto& percent = engine::json::field(params, "loyaltyBonusPercent");
    // Null, an empty string or another type shows no line, but the number 0 does, as "+0%".
    if (percent.is_number() || (percent.is_string() && !percent.get<std::string>().empty())) {
        TextOption l;
        l.font = UiManager::getBoldFont();
        l.size = 12;
        l.x = cx;
        l.y = cy + 34;
        l.text = "+" + (percent.is_number() ? Utils::formatNumber(percent.get<double>()) : percent.get<std::string>()) +
                 "%";
        Utils::createTextOption(view_.get(), l)->group()->setName("mainbar.chiprain.loyalty");
    }

    for (int i = 0; i < kCoins; ++i) {
        auto coin = _newImg(view_, Anim::kCoinImage);
        coin->setPosition(layout.getLeft() + _random() * layout.getWidth(), layout.getTop() - 30);
        // Starts lie 1800 / 30 = 60 ms apart: the last coin leaves at 1740 and lands at 2940, just
        // before the fade begins at 3000.
        const std::int64_t delay = (kDurationMs - kFallMs) * i / kCoins;
        tween_->to(coin, {.y = layout.getBottom() + 30, .rotation = 360.0 * (_random() - 0.5), .timeMs = kFallMs,
                          .delayMs = delay, .easing = engine::easing::inQuad});
    }
}

void BigChipRain::finish() {
    if (!view_) return;
    tween_->cancelAll();
    view_->removeSelf();
    view_.reset();
    // With view_ already null, a finish() made from the callback returns at once. The callback
    // sits in a local and runs last because it may destroy this object, for example by starting
    // another rain in the owner.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}
