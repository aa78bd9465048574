/*
 * Holds the building blocks of the personal-jackpot screens: the animated button, the header, text
 * styles, the swipe area and small helpers for prices, booster display and panel sizes.
 * ctaButton() is the central piece: it gives each button its own tween group, which drives both
 * the shine and the delayed tap, and cancels that group when the button's view is finalized. Texts
 * take their colours from the manager's themes, the design settings or fixed values. Helpers that
 * read the PJPManager record cope with there being none.
 */
#include "src/view/personal-jackpots/ui/ScreenKit.h"

#include <algorithm>
#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/display/Text.h"
#include "engine/display/FillEffect.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace pjpscreen {

namespace {
// The tap delay lets the bounce be seen before onTap closes or changes the screen.
constexpr std::int64_t kTapDelayMs = 300, kGlossEveryMs = 5000, kSparkleEveryMs = 12000;
constexpr double kSloganBelowEdge = 10, kSloganGap = 3;
}  // namespace

namespace {

// The gloss and sparkle of a button family member, by its background.
struct Shine {
    // Pairs of x and y scales for the sparkle: at the start, at the far end of its drift, and
    // after its return. The start scale is used once; later drifts begin from the return scale.
    double sparkleX, sparkleY, outX, outY, backX, backY;
};
Shine shineOf(const std::string& image) {
    if (image == kShortImage) return {0.4, 0.2, 0.4, 0.4, 0.3, 0.4};
    return {0.8, 0.8, 0.9, 1, 0.8, 0.8};
}

void addShine(const kit::Interface::TextButton& button, const std::shared_ptr<TweenGroup>& tween, const std::string& image) {
    // The sweep of the gloss depends on the button's width; 100 stands in when there is no
    // background.
    const double w = button.background ? button.background->width() : 100;
    // The shine lies in the label's own group, under the label: a bright
    // star over the letters makes them unreadable.
    engine::Group* holder = button.textfield && button.textfield->group()->parent()
                                ? button.textfield->group()->parent()
                                : button.view.get();
    auto gloss = kit::_newImg(holder, "personaljackpotslobby/cta_button_glow");
    engine::setBlendMode(*gloss, engine::BlendMode::Add);
    gloss->setAlpha(0);
    gloss->setHitTestable(false);
    auto sparkle = kit::_newImg(holder, "personaljackpotslobby/cta_button_sparkle");
    engine::setBlendMode(*sparkle, engine::BlendMode::Add);
    sparkle->setHitTestable(false);
    const Shine shine = shineOf(image);
    sparkle->setPosition(-30, 0);
    sparkle->setScale(shine.sparkleX, shine.sparkleY);
    // The timers are stored in the tween group, so a strong pointer to it in their callbacks would
    // keep the group alive through itself.
    std::weak_ptr<TweenGroup> weak = tween;
    tween->timer(kGlossEveryMs, [weak, gloss, w] {
        auto t = weak.lock();
        if (!t) return;
        // Each sweep first puts the gloss back at the left, as the last one left it faded out at
        // the right. For a width of 100 it runs from -70 to 50 in 700 ms.
        gloss->setX(-w / 2 - 20);
        gloss->setAlpha(1);
        t->to(gloss, {.x = w / 2, .alpha = 0, .timeMs = 700, .easing = engine::easing::outQuad});
    }, 0, true);
    tween->timer(kSparkleEveryMs, [weak, sparkle, shine] {
        auto t = weak.lock();
        if (!t) return;
        t->to(sparkle, {.x = 20, .xScale = shine.outX, .yScale = shine.outY, .timeMs = 4000, .easing = engine::easing::outQuad});
        // The delay equals the length of the outward drift, so the return starts when that ends.
        // Both take 8000 ms together, which leaves a pause before the next 12000 ms round.
        t->to(sparkle, {.x = -30, .xScale = shine.backX, .yScale = shine.backY, .timeMs = 4000, .delayMs = 4000,
                        .easing = engine::easing::inOutQuad});
    }, 0, true);
}

}  // namespace

kit::Interface::TextButton ctaButton(engine::Group* parent, const std::shared_ptr<TweenGroup>& tween,
                                     const std::string& label, std::function<void()> onTap, const char* image) {
    // The tap callback has to exist before the button does, so it gets this shared slot, which is
    // filled once the view is known. The slot is weak because the button itself holds the
    // callback.
    auto holder = std::make_shared<std::weak_ptr<engine::DisplayObject>>();
    // The button's own group: its removal ends the shine and a pending run.
    auto own = subTween(tween);
    std::weak_ptr<TweenGroup> weakTween = own;
    auto pending = std::make_shared<bool>(false);
    kit::TextOption o;
    o.text = label;
    o.size = 14;
    o.font = FNT->bold();
    o.color = PJPManagerClass::THEMEWHITE.textColor1;
    // A black glow and a one-unit shadow keep the white letters readable where the shine passes.
    o.glowColor = std::string("000000");
    o.glowSize = 3;
    o.shadowColor = std::string(PJPManagerClass::THEME.textColor1);
    auto button = kit::Interface::createTextButton(
        parent, o, image, [holder, weakTween, pending, onTap = std::move(onTap)] {
            // One press runs once: the screens close or move on in onTap.
            if (*pending) return;
            // When the group is gone the tap is dropped before pending is set; otherwise the flag
            // would stay set with no timer to clear it.
            auto group = weakTween.lock();
            if (!group) return;
            *pending = true;
            if (auto view = holder->lock()) kit::Anim::bounce(view);
            group->timer(kTapDelayMs, [pending, onTap] {
                *pending = false;
                // The flag is cleared before this call, so a button that stays on the screen can
                // be pressed again.
                if (onTap) onTap();
            });
        });
    button.button->setClickSound("click1");
    *holder = button.view;
    addShine(button, own, image);
    // addShine() inserted its images after the label and therefore over it, so the label goes back
    // to the front.
    if (button.textfield) button.textfield->group()->toFront();
    // The listener's strong copy also keeps the group alive as long as the view needs it, since
    // the tap callback holds it only weakly. Removing the button within the 300 ms means onTap
    // does not run.
    button.view->addFinalizeListener([own] { own->cancelAll(); });
    return button;
}

std::shared_ptr<engine::Group> header(engine::Group* parent, double width, double scale) {
    auto group = kit::_newGrp(parent);
    auto logo = kit::_newImg(group, "personaljackpots/logo_header");
    logo->setScale(scale, scale);
    logo->setAnchor(0, 0.5);
    // The anchor makes x the logo's left edge, 8 percent of the width in from the left. For a
    // width of 380 that is -190 + 30.4 = -159.6.
    logo->setX(-width / 2 + width * 0.08);
    auto slogan = text(group.get(), kit::S_("pjp.slogan"), 10, 0);
    // Its left edge just right of the logo, so it reads as the logo's line:
    // the whole text group moves, so its shadow layer stays under the text.
    slogan->group()->setX(logo->x() + logo->width() * scale + kSloganGap + slogan->getWidth() / 2);
    // The logo hangs across the panel's top edge; the slogan beside it stands
    // inside the panel, clear of the edge's gold rim.
    slogan->group()->setY(slogan->getHeight() / 2 + kSloganBelowEdge);
    return group;
}

std::string priced(const std::string& amountText) {
    const auto* record = PJPManager->data.get();
    // Without a record the symbol is the one a default-constructed PJPRecord carries.
    return PJPManager->formatPrice(amountText, record ? record->symbol : PJPRecord{}.symbol);
}

// An empty result means no change. Without a booster, face 0 stays and any other face returns to
// 0. With one, the faces run 0, 1, 2, 3 and then 1 again, so face 0 does not come back while the
// booster lasts.
std::optional<int> nextBoosterFace(int face, bool boosted) {
    if (!boosted) return face == 0 ? std::nullopt : std::optional<int>(0);
    return face >= 3 ? 1 : face + 1;
}

std::string boosterText() {
    const auto* record = PJPManager->data.get();
    if (!record || !record->booster) return {};
    const std::string& multiplier = record->booster->multiplier;
    // Measured against the server's time, not the device clock. A booster that has just run out
    // gives a negative rest, for example -60, which is shown as 0.
    const std::int64_t left = record->booster->expireAtTs - dataManager->getServerTime();
    return multiplier + " " + kit::Utils::timeToClockSmall(std::max<std::int64_t>(left, 0));
}

// A null parent gives an independent group, so callers can use the result without a check.
std::shared_ptr<TweenGroup> subTween(const std::shared_ptr<TweenGroup>& tween) {
    return tween ? tween->createSubTweenGroup() : TweenGroup::create();
}

std::shared_ptr<kit::TextObject> text(engine::Group* parent, const std::string& shown, double size, double y,
                                      bool white, std::optional<double> wrapWidth) {
    const auto& theme = white ? PJPManagerClass::THEMEWHITE : PJPManagerClass::THEME;
    kit::TextOption o;
    o.text = shown;
    o.size = size;
    o.y = y;
    o.font = FNT->bold();
    o.color = theme.textColor1;
    o.shadowColor = theme.textShadow1;
    // Just one limit is set: a wrap width bounds the text area, otherwise the line is held to a
    // maximum width of 420.
    if (wrapWidth) {
        o.maxAreaWidth = wrapWidth;
    } else {
        o.maxWidth = 420;
    }
    return kit::Utils::createTextOption(parent, o);
}

std::shared_ptr<kit::TextObject> barText(engine::Group* parent, const std::string& shown, double size) {
    kit::TextOption o;
    o.text = shown;
    o.size = size;
    o.font = FNT->bold();
    o.color = "ffffff";
    o.shadowColor = "000000";
    o.maxWidth = 420;
    return kit::Utils::createTextOption(parent, o);
}

std::shared_ptr<kit::TextObject> walletText(engine::Group* parent, const std::string& shown, double size, double fitWidth,
                                            bool glow) {
    // Either colour falls back to white on its own; with both missing the gradient runs from white
    // to white. The glow takes the lower colour.
    const std::string main = themeManager->getDesignText("pjp_wallet_color").value_or("ffffff");
    const std::string top = themeManager->getDesignText("pjp_wallet_color_up").value_or("ffffff");
    kit::TextOption o;
    o.text = shown;
    o.size = size;
    o.font = FNT->bold();
    o.color = kit::Utils::gradient(top, main);
    o.shadowColor = "000000";
    o.shadowSizeX = o.shadowSizeY = 0.5;
    if (glow) {
        o.glowColor = main;
        o.glowStrength = 4;
    }
    o.maxWidth = fitWidth;
    return kit::Utils::createTextOption(parent, o);
}

std::shared_ptr<engine::Group> maskedGroup(engine::Group* parent, const std::string& maskName) {
    auto group = kit::_newGrp(parent);
    // If the mask cannot be found, the group is returned without one and its content shows
    // unclipped.
    if (auto mask = assetManager->getAssetMask(maskName)) mask->applyTo(*group);
    return group;
}

// Both callbacks must be set, as they are called without a check and an empty std::function
// throws. The area is invisible but explicitly hit-testable, so it still receives touches.
std::shared_ptr<engine::DisplayObject> swipeArea(engine::Group* parent, double width, double height,
                                                 std::function<void()> onPrevious, std::function<void()> onNext,
                                                 double distance) {
    auto area = engine::Rect::create(parent, 0, 0, width, height);
    area->setAlpha(0);
    area->setHitTestable(true);
    auto done = std::make_shared<bool>(false);
    area->addTouchListener([done, distance, onPrevious = std::move(onPrevious), onNext = std::move(onNext)](
                               const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) {
            *done = false;
        } else if (!*done && (e.phase == engine::TouchPhase::Moved || e.phase == engine::TouchPhase::Ended)) {
            // Measured from where the touch began, not from the last event, so slow drags add up.
            // With a distance of 50, a move of 60 to the right calls onPrevious and 60 to the left
            // onNext; done then blocks further calls until the next touch begins. Ended counts
            // too, for a flick whose last step crosses the limit.
            const double moved = e.x - e.xStart;
            if (moved >= distance) {
                *done = true;
                onPrevious();
            } else if (moved <= -distance) {
                *done = true;
                onNext();
            }
        }
        return true;
    });
    return area;
}

PanelSize panelSize(const engine::DisplayObject& panel, double designWidth, double designHeight) {
    // The negated comparisons also catch NaN. If one side is unusable both design values are
    // returned, so a real width is not mixed with a design height.
    if (panel.kind() != engine::DisplayKind::Image || !(panel.width() > 0) || !(panel.height() > 0))
        return {designWidth, designHeight};
    return {panel.width(), panel.height()};
}

}  // namespace pjpscreen
