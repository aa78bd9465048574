/*
 * Draws one field of the wheel and switches it between a lit and an unlit look. The constructor
 * stacks four light images and two copies of the value, one in the field's colour and one for the
 * lit state, and highlighting only fades these layers. A change of state is passed on to the two
 * border lights, which neighbouring fields share. The party effect calls the same highlighting
 * from a timer, and teardown cancels all tweens before the view goes.
 */
#include "src/view/multiwheel/components/multiWheelField.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/multiwheel/components/multiWheelBorderLight.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {

// A field's value in plain decimal (at most two decimals); one below zero or
// wider than an amount is a broken field and reads 0, never "1e+300".
std::string writtenValue(double value) {
    // The upper limit also keeps the cast to long long below within range.
    if (!std::isfinite(value) || value < 0 || value >= 1e15) return "0";
    if (std::floor(value) == value) return fmt::format("{}", static_cast<long long>(value));
    // Trailing zeros go, then a bare point: 2.5 becomes "2.50" and then "2.5", while 2.004 becomes
    // "2.00", "2." and "2". The loop stops at the point at the latest, so the zeros of the whole
    // part are kept.
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::shared_ptr<TextObject> outlined(engine::Group& parent, const std::string& text, double size,
                                     const std::string& fill, const std::string& outline, double x, double y) {
    TextOption o{.text = text, .size = size, .font = UiManager::getBoldFont(), .x = x, .y = y};
    o.glowStrength = 0.7;
    auto t = Utils::createBorderTextOption(o, fill, outline);
    parent.insert(t->group());
    return t;
}

}  // namespace

// Only values up to 9 are split, into large digits and small decimals. With size 46, 2.5 gives "2"
// at 38 and ".5" at 22, 12.5 stays one text at 36, and 9 stands alone at 46.
MultiWheelField::Label MultiWheelField::labelOf(double value, double designSize) {
    const std::string text = writtenValue(value);
    if (value > 9) return {text, "", designSize - 10, 0};
    const auto dot = text.find('.');
    if (dot != std::string::npos) return {text.substr(0, dot), text.substr(dot), designSize - 8, designSize - 24};
    return {text, "", designSize, 0};
}

MultiWheelField::Design MultiWheelField::designOf(const std::string& type) {
    if (type == "med") return {"9e7ab5", "000000", 46, "wheel_field2"};
    if (type == "high") return {"bc6559", "000000", 46, "wheel_field3"};
    if (type == "jackpot") return {"ad7f34", "ffffff", 46, "wheel_field4"};
    // An unknown or empty type gets this design as well.
    return {"ae6dc3", "000000", 46, "wheel_field1"};
}

// Either border light may be null; highlight() checks before it uses them.
MultiWheelField::MultiWheelField(int id, double value, Design design, std::shared_ptr<MultiWheelBorderLight> left,
                                 std::shared_ptr<MultiWheelBorderLight> right)
    : id_(id), design_(std::move(design)), left_(std::move(left)), right_(std::move(right)),
      view_(_newGrp()), tween_(TWEEN->createTweenGroup()) {
    view_->setName("multiwheel.field" + std::to_string(id));
    // Every layer stands with its right edge on the anchor line; up is the rim.
    auto layer = [this](const char* image, double y, double x = 0, double scale = 1) {
        auto picture = _newImg(view_, image);
        picture->setAnchor(1, 0.5);
        picture->setPosition(x, y);
        picture->setScale(scale, scale);
        return picture;
    };
    inner2_ = layer("multiwheel/light_inner", 45);
    inner_ = layer("multiwheel/light_inner", 52, 2, 0.9);
    rim_ = layer("multiwheel/light_rim_1", -37);
    selectRim_ = layer("multiwheel/light_rim_2", -30);

    const Label label = labelOf(value, design_.size);
    // Builds one copy of the label. It is called twice with the same texts and sizes, so the two
    // copies cover each other.
    auto build = [&](const std::string& fill, const std::string& outline) {
        auto group = _newGrp(view_);
        group->setPosition(-27, -3);
        group->setRotation(-15);
        auto whole = outlined(*group, label.whole, label.size, fill, outline, 0, 0);
        double shift = 0;
        std::shared_ptr<TextObject> decimals;
        if (!label.decimals.empty()) {
            const double wholeW = whole->group()->width();
            decimals = outlined(*group, label.decimals, label.decimalsSize, fill, outline, 0, 5);
            const double decimalsW = decimals->group()->width();
            // The decimals overlap the whole part by 4. With widths of 20 and 24 they are centred
            // at x = 18, so the pair spans -10 to 30 and its middle lies at 10, which is the
            // shift. Moving the group back by as much centres the pair where a single text would
            // stand, and the "x" below takes the same shift to stay under its middle.
            decimals->group()->setX(wholeW / 2 + decimalsW / 2 - 4);
            shift = decimalsW / 2 - 2;
            group->setX(group->x() - shift);
        }
        outlined(*group, "x", 28, fill, outline, shift, 28);
        return std::make_pair(group, std::make_pair(whole, decimals));
    };
    auto normal = build(design_.fill, design_.outline);
    whole_ = normal.second.first;
    decimals_ = normal.second.second;
    activeLabel_ = build("ffffff", "eac459").first;
    // The lit copy is always there but transparent, so highlight() only has to fade it.
    activeLabel_->setAlpha(0);
}

MultiWheelField::~MultiWheelField() { destroy(); }

// When the light passes from one field to the next, the old field must be switched off before the
// new one is switched on; in the other order the border light they share would end up dark.
void MultiWheelField::highlight(bool value, bool playsound, bool fastEffect) {
    if (!view_ || state_ == value) return;
    if (value && playsound && !design_.sound.empty()) soundManager->playSFX(design_.sound);
    state_ = value;
    // Fading out takes up to 1000 ms, so a quick change of state meets tweens that are still
    // running. They must stop before new ones start on the same layers.
    for (const auto& layer : {inner_, rim_, inner2_, selectRim_}) tween_->cancel(layer);
    tween_->cancel(activeLabel_);
    if (left_) left_->highlight(value, fastEffect);
    if (right_) right_->highlight(value, fastEffect);
    const double f = fastEffect ? 0.2 : 1;
    auto fade = [this, f](const std::shared_ptr<engine::DisplayObject>& layer, double alpha, double time, double delay) {
        tween_->to(layer, {.alpha = alpha, .timeMs = static_cast<std::int64_t>(time * f),
                           .delayMs = static_cast<std::int64_t>(delay * f), .easing = engine::easing::outQuad});
    };
    if (value) {
        for (const auto& layer : {inner_, rim_, inner2_, selectRim_}) fade(layer, 1, 100, 0);
        // The lit label stops at 0.8, so the normal one beneath still shows through a little.
        if (activeLabel_->alpha() != 1) fade(activeLabel_, 0.8, 100, 0);
    } else {
        fade(inner_, 0, 800, 0);
        fade(rim_, 0, 800, 100);
        fade(inner2_, 0, 900, 100);
        fade(selectRim_, 0, 800, 0);
        // A fade in that had not begun to show was cancelled above, so a label at 0 needs no
        // tween.
        if (activeLabel_->alpha() != 0) fade(activeLabel_, 0, 800, 0);
    }
}

void MultiWheelField::partyHighlight() {
    toggles_ = 0;
    // Inverts whatever state the field is in, and a field that was never highlighted turns on
    // first. The calls are silent and use the short fades, a fifth of the usual time.
    auto toggle = [this] {
        if (!view_) return;
        ++toggles_;
        highlight(!state_.value_or(false), false, true);
    };
    tween_->timerId("party", kPartyStepMs, toggle, kPartyToggles - 1, true);
}

// Stops the layers wherever they are and leaves state_ as it was, so a later highlight() with the
// same value does not finish an interrupted fade.
void MultiWheelField::killAnim() {
    if (tween_) tween_->cancelAll();
}

// The border lights are left alone, since the neighbouring fields may still use them. A second
// call finds view_ empty and does no harm.
void MultiWheelField::destroy() {
    killAnim();
    if (view_) view_->removeSelf();
    view_.reset();
}
