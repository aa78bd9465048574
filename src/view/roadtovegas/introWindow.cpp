/*
 * Builds the intro layout that the splash overlays show and the lock screen's body, on top of
 * small helpers for texts, theme colours and picture names that the jackpot window and the map use
 * too. A splash takes its layout options from the subclass, adds its own button handler, builds
 * the window in its content, names the button and the box and then starts the entrance. A tap on
 * the box flips a flag and hands it to the store callback; the button runs the opener's callback
 * and closes the splash if it is still the current overlay.
 */
#include "src/view/roadtovegas/introWindow.h"

#include <nlohmann/json.hpp>


#include "engine/display/Group.h"
#include "engine/display/Paint.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TextVariants.h"
#include "utils/kit/TouchGroupButton.h"

// An alignment other than "left" or "right" keeps the option's default anchor, and without a width
// no wrapping limit is set.
std::shared_ptr<kit::TextObject> roadToVegasText(engine::Group& parent, const std::string& value, bool bold,
                                                 double size, double x, double y, const kit::ColorSpec& colour,
                                                 std::optional<double> width, const std::string& align) {
    kit::TextOption o;
    o.text = value;
    o.font = bold ? FNT->bold() : FNT->regular();
    o.size = size;
    o.color = colour;
    o.x = x;
    o.y = y;
    o.align = align;
    // x is the edge the text is aligned to.
    if (align == "left") o.anchorX = 0;
    // Anchor 1 puts the text's right edge at x, so a right-aligned text grows to the left as it
    // gets longer.
    if (align == "right") o.anchorX = 1;
    o.shadowColor = "000000";
    if (width) o.maxAreaWidth = width;
    return kit::Utils::createTextOption(&parent, o);
}

// A value that is not a string counts as missing and gives the fallback; a string is passed on as
// it stands.
std::string roadToVegasThemeHex(const char* id, const char* fallback) {
    const auto& value = themeManager->getDesignValueById(id);
    return value.is_string() ? value.get<std::string>() : fallback;
}

// With a feature prefix "x" and the locale "de", the name "map" gives "roadtovegasx/map", or
// "roadtovegasxde/map" when localised.
std::string roadToVegasImage(const std::string& name, bool localised) {
    return "roadtovegas" + journeyManager->featurePrefix() + (localised ? dataManager->getLocale() : "") + "/" + name;
}

namespace {

// The lock screen's title: a gradient text, glowing when the theme names a
// glow colour, else over a shadow copy two units lower.
void addLockTitle(engine::Group& parent, const std::string& text, double y) {
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = 26;
    o.y = y;
    o.maxAreaWidth = kit::_screenWidth() * 0.8;
    o.color = kit::Utils::gradient(roadToVegasThemeHex("roadtovegas_lockscreen_title_gradient_top_text_color", "ffffff"),
                                   roadToVegasThemeHex("roadtovegas_lockscreen_title_gradient_down_text_color", "ddd6ad"));
    const auto& glow = themeManager->getDesignValueById("roadtovegas_title_text_glow_color");
    if (glow.is_string()) {
        // The glow text is created without a parent and so has to be inserted here. The return
        // keeps the shadow copy from being drawn as well.
        parent.insert(kit::Utils::createGlowTextOption2(o, glow.get<std::string>(), 6, 0.6)->group());
        return;
    }
    const auto& alpha = themeManager->getDesignValueById("roadtovegas_lockscreen_title_bg_text_alpha");
    // Copying the finished options gives the shadow the same font, size and width limit, so both
    // texts wrap at the same places and only the offset and the colour differ.
    kit::TextOption shadow = o;
    shadow.y = y + 2;
    shadow.color = roadToVegasThemeHex("roadtovegas_lockscreen_title_bg_text_color", "000000");
    // Created before the title so that it lies under it: later children are drawn on top.
    auto under = kit::Utils::createTextOption(&parent, shadow);
    under->setAlpha(alpha.is_number() ? alpha.get<double>() : 1);
    kit::Utils::createTextOption(&parent, o);
}

// Only the three colour channels are taken over; alpha is fixed at 1, so neither end of the
// gradient lets the background through.
engine::Color opaque(const std::string& hex) {
    const auto rgb = kit::Utils::hex2rgb(hex);
    return {rgb.r, rgb.g, rgb.b, 1};
}

// A light spot near the top edge of the lower half, fading outwards.
engine::Paint lowerHalfPaint(const std::string& centreHex, const std::string& edgeHex) {
    return engine::RadialGradient{.color1 = opaque(centreHex),
                                  .color2 = opaque(edgeHex),
                                  .centerX = 0.5,
                                  .centerY = 0.1,
                                  .innerRadius = 0.45,
                                  .outerRadius = 0.95,
                                  .aspectRatio = 1};
}

}  // namespace

// Coordinates run from the screen's centre, and the order of creation is the stacking order:
// picture, lower half, title strip, description, box, button.
RoadToVegasIntroWindow::RoadToVegasIntroWindow(engine::Group& parent, const Options& options) : options_(options) {
    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    view_ = kit::_newGrp(&parent);
    picture_ = kit::_newImg(view_, options.picture);
    // Anchored by its bottom edge at y 0, the picture stands on the centre line and reaches
    // upwards, while the lower half starts right below it.
    picture_->setAnchor(0.5, 1);
    // Shapes stand by their centre: the half fills the screen's width below
    // the centre line.
    lower_ = engine::Rect::create(view_.get(), 0, h / 4, w, h / 2);
    lower_->setFill(lowerHalfPaint(options.topColour, options.bottomColour));
    // Band and title share one group so that the entrance can move them as a single object.
    auto strip = kit::_newGrp(view_);
    auto band = engine::Rect::create(strip.get(), 0, 0, w, 40);
    band->setFillColor(0, 0, 0);
    band->setAlpha(0.3);
    roadToVegasText(*strip, kit::S_(options.titleSlug), true, 22, 0, 0,
                    kit::Utils::gradient("ffffff", options.titleColour));
    strip_ = strip;
    description_ =
        roadToVegasText(*view_, kit::S_(options.descriptionSlug), false, 14, 0, 60, "b7b7b7", w * 0.76)->group();

    box_ = kit::_newGrp(view_);
    // 30 units in from the left and the bottom edge: on a 320 by 480 screen this is (-130, 210).
    box_->setPosition(-w / 2 + 30, h / 2 - 30);
    kit::_newImg(box_, options.checkbox);
    tick_ = kit::_newImg(box_, options.checker);
    // Hidden to match ticked_, which starts as false.
    tick_->setVisible(false);
    roadToVegasText(*box_, kit::S_(options.boxSlug), false, 12, 20, 0, "ffffff", {}, "left");
    // The window's owner removes the view before it lets the window go.
    box_->addTapListener([this](const engine::TapEvent&) {
        tapBox();
        return true;
    });
    button_ = kit::Utils::getGenericButton(kit::S_(options.buttonSlug), 180, [this] { pressButton(); },
                                           themeManager->getDefaultButtonHexColor(), 44, 16);
    button_.view->setPosition(0, h / 2 - 40);
    view_->insert(button_.view);
}

// Takes each object's present y as its landing place, lifts it to the top and tweens it back. Call
// it once, after the constructor has placed everything: a second call during the drop would take a
// half-way height for the landing place.
void RoadToVegasIntroWindow::enter(TweenGroup& tweens) {
    const double top = -(kit::_screenHeight() / 2 - 10);
    // The reference to the tween group is used only while enter() runs; the lambda is not kept.
    auto drop = [&tweens, top](const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
                               engine::easing::Fn easing) {
        const double y = object->y();
        object->setY(top);
        tweens.to(object, {.y = y, .timeMs = 1000, .delayMs = delayMs, .easing = easing});
    };
    drop(picture_, 300, engine::easing::outBack);
    drop(lower_, 150, engine::easing::outBack);
    drop(description_, 150, engine::easing::outBack);
    // The strip starts at once, the lower half and the description after 150 ms and the picture
    // after 300 ms, so the picture lands last, at 1300 ms.
    drop(strip_, 0, nullptr);
    // Both fade from 800 to 1300 ms and so are fully visible just as the picture lands.
    for (const auto& faded : {std::shared_ptr<engine::DisplayObject>(button_.view), std::shared_ptr<engine::DisplayObject>(box_)}) {
        faded->setAlpha(0);
        tweens.to(faded, {.alpha = 1, .timeMs = 500, .delayMs = 800, .easing = engine::easing::outQuad});
    }
}

// The flag flips before the store callback runs, so the callback gets the new state. Without a
// callback the tap changes only the tick.
void RoadToVegasIntroWindow::tapBox() {
    soundManager->playSFX("click1");
    ticked_ = !ticked_;
    tick_->setVisible(ticked_);
    if (options_.store) options_.store(ticked_);
}

void RoadToVegasIntroWindow::pressButton() {
    // Runs a local copy, so the function stays alive even if it leads to this window being
    // replaced.
    auto next = options_.onButton;
    if (next) next();
}

void buildRoadToVegasLockScreen(engine::Group& group, const RoadToVegasLockTexts& texts) {
    auto header = kit::_newImg(&group, "unlockGame/bg_r2v_lock");
    header->setY(-120);
    auto line = [&group](const std::string& text, double size, double y, const std::string& colour, bool bold) {
        return roadToVegasText(group, text, bold, size, 0, y, colour, kit::_screenWidth() * 0.8);
    };
    addLockTitle(group, kit::Utils::toUpper(kit::S_(texts.locked)), -40);
    line(kit::S_(texts.info, texts.infoParams), 14, 0,
         roadToVegasThemeHex("roadtovegas_lockscreen_info_text_color", "ffffff"), true);
    // The lines stand at y 44, 68, 92 and 116, and their slugs run from linePrefix + "1_text" to
    // linePrefix + "4_text".
    for (int i = 1; i <= 4; ++i) {
        line(kit::Utils::toUpper(kit::S_(texts.linePrefix + std::to_string(i) + "_text")), 12, 20 + i * 24, "DDD6AD",
             false);
    }
    auto close = kit::Interface::createCloseButton(&group, [] { uiManager->hideOverlay(); }, "common-v2/buttons/btn_close");
    if (close.view) {
        close.view->setName("roadtovegas.lock.close");
        // 20 units inside the header's top right corner: a header 300 wide and 200 high puts the
        // button at (130, -200).
        close.view->setPosition(header->width() / 2 - 20, header->y() - header->height() / 2 + 20);
    }
}

void RoadToVegasSplashOverlay::init(const OverlayParams& params) {
    setDarkenerAlpha(0.8);
    BaseOverlay::init(params);
    const auto* callback = params.get<std::function<void()>>("callback");
    // An opener that passes no callback leaves this empty, and the go button then only closes the
    // splash.
    callback_ = callback ? *callback : std::function<void()>();
    auto options = windowOptions();
    options.onButton = [this] {
        // Copied because the callback may close this overlay, and destroy() empties callback_
        // while the function is still running.
        auto next = callback_;
        if (next) next();
        // Opening the map closes this overlay already.
        if (uiManager->getCurrentOverlayName() == overlayName()) uiManager->hideOverlay();
    };
    // Replaces the window of an earlier showing, which destroy() leaves in place until here.
    window_ = std::make_shared<RoadToVegasIntroWindow>(*content(), options);
    const std::string prefix = objectPrefix();
    window_->button().view->setName(prefix + ".go");
    window_->box()->setName(prefix + ".box");
    window_->enter(*tweenGroup());
    present();
}

void RoadToVegasSplashOverlay::destroy() {
    // The window stays until the next showing: its own button may be the
    // caller of this destroy.
    callback_ = {};
    BaseOverlay::destroy();
}
