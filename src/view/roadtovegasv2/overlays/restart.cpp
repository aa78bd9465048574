/*
 * Builds three full-screen windows: the offer to start again for real money or chips, the win of a
 * star goal and the win of a month's goal. They share the shaded base from windowBase and the
 * entrance helper enter, which expects each part already in its final place. The two win windows
 * are one class: init and initMonth lay out their own content, then both use build for the counter
 * and button, and press and fadeOut for the way out. Each window owns a tween group that its
 * destroy cancels, so delayed steps do not outlive the view.
 */
#include "src/view/roadtovegasv2/overlays/restart.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "engine/transition/Transition.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "src/view/ui/effects/circleFlowEffect.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

// The chips counter reaches its amount in this many ticks, however long the count takes.
constexpr int kCountSteps = 30;
constexpr double kPointGap = 15, kPointLabelWidth = 80;

std::shared_ptr<engine::Group> windowBase(const std::string& name) {
    auto view = kit::_newGrp();
    view->setName(name);
    view->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    // The group's origin is the middle of the screen, and twice the screen's size leaves a margin
    // on each side. Stopping propagation keeps touches on the shade from reaching what lies
    // beneath the window.
    auto shade = engine::Rect::create(view.get(), 0, 0, kit::_screenWidth() * 2, kit::_screenHeight() * 2);
    shade->setName("roadtovegasv2.shade");
    shade->setFillColor(0, 0, 0, 0.75);
    kit::Utils::stopPropagation(*shade);
    return view;
}

// Returns plain options, so a caller can still add a width limit before handing them to a creating
// function.
kit::TextOption boldText(const std::string& text, double size, double y) {
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = size;
    o.y = y;
    return o;
}

std::shared_ptr<kit::TextObject> outlined(engine::Group& parent, const std::string& text, double size, double y,
                                          const std::string& fgHex, const std::string& outlineHex) {
    // The creating call takes no parent, so the text has to be inserted by hand.
    auto made = kit::Utils::createBorderTextOption(boldText(text, size, y), fgHex, outlineHex);
    parent.insert(made->group());
    return made;
}

std::shared_ptr<kit::TextObject> caption(engine::Group& parent, const std::string& text, double size, double y) {
    return outlined(parent, text, size, y, "ffffff", "5a1a6e");
}

std::shared_ptr<kit::TextObject> glowing(engine::Group& parent, const std::string& text, double size, double y,
                                         const std::string& fgHex, const std::string& glowHex) {
    auto made = kit::Utils::createGlowTextOption(boldText(text, size, y), fgHex, glowHex);
    parent.insert(made->group());
    return made;
}

// How a part of a window comes in: from `dy` below its place (negative:
// above), from a fraction of its size, fading in unless told otherwise.
struct Entrance {
    // The scales are factors on the part's own scale, not absolute values: a part mirrored with x
    // scale -1 and fromScaleX 0.01 starts at -0.01 and stays mirrored.
    double dy = 0;
    double fromScaleX = 1, fromScaleY = 1;
    bool fade = true;
    std::int64_t timeMs = 500, delayMs = 0;
    engine::easing::Fn easing = engine::easing::outBack;
    engine::transition::Callback arrived = {};
};

// Reads the part's present place, scale and alpha as the targets, then moves it to its start, so a
// caller sets these first and calls this last. A logo at y -140 with dy -60 jumps to -200 and
// returns to -140. Calling it again during an entrance would take the halfway values as the
// targets.
void enter(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& part, Entrance e) {
    if (!part) return;
    engine::transition::Params to;
    to.y = part->y();
    to.xScale = part->xScale();
    to.yScale = part->yScale();
    part->setY(part->y() + e.dy);
    part->setScale(part->xScale() * e.fromScaleX, part->yScale() * e.fromScaleY);
    // Without fade the alpha is neither changed nor tweened, so the part keeps its own alpha from
    // the start, also during its delay.
    if (e.fade) {
        to.alpha = part->alpha();
        part->setAlpha(0);
    }
    to.timeMs = e.timeMs;
    to.delayMs = e.delayMs;
    to.easing = e.easing;
    to.onComplete = std::move(e.arrived);
    tweens.to(part, std::move(to));
}

// The feature's logo: its Russian picture for "ru", else the international one.
std::string logo(const std::string& russian, const std::string& international) {
    return roadToVegasV2Asset(localizationManager->getLocaleShort() == "ru" ? russian : international);
}

}  // namespace

// --- Restart ----------------------------------------------------------------------------------------

std::vector<RoadToVegasRestart::Placed> RoadToVegasRestart::buttonsFor(bool showRealPrice, double chips) {
    // An amount of 0 chips means there is no chips button. Two offers stand at -90 and 90, a
    // single one in the middle; with neither, the window has only its close button.
    if (showRealPrice && chips != 0) return {{PRESS_REAL, -90}, {PRESS_CHIPS, 90}};
    if (showRealPrice) return {{PRESS_REAL, 0}};
    if (chips != 0) return {{PRESS_CHIPS, 0}};
    return {};
}

std::string RoadToVegasRestart::realCaption(const std::string& price) {
    return kit::Utils::toUpper(kit::S_("journeyv2.new_start_btn_start_real", {{"price", price}}));
}

std::string RoadToVegasRestart::chipsCaption(double chips) {
    return kit::Utils::toUpper(kit::S_("journeyv2.new_start_btn_start_chips", {{"amout", kit::Utils::formatNumber(chips)}}));
}

std::shared_ptr<RoadToVegasRestart> RoadToVegasRestart::init(Options options) {
    auto window = std::make_shared<RoadToVegasRestart>();
    window->options_ = std::move(options);
    window->tweens_ = TWEEN->createTweenGroup();
    window->view_ = windowBase("roadtovegasv2.restart");
    engine::screenkinds::tag(window->view_, "view-module", kModule);
    auto& view = *window->view_;
    auto background = kit::_newImg(window->view_, roadToVegasV2Asset("/new_start/bg_stage"));
    auto brand = kit::_newImg(window->view_, logo("/map_top/logo_ru", "/map_top/logo_international"));
    brand->setName("roadtovegasv2.restart.logo");
    brand->setScale(0.8, 0.8);
    brand->setY(-140);
    // The buttons sit in a view the window owns, so they refer back weakly; otherwise window and
    // button would keep each other alive.
    std::weak_ptr<RoadToVegasRestart> weak = window;
    auto close = kit::TouchGroupButton::create(kit::_newImg(roadToVegasV2Asset("/new_start/btn_close")), [weak] {
        if (auto self = weak.lock()) self->destroy();
    });
    close->view()->setName("roadtovegasv2.restart.close");
    close->view()->setPosition(150, -140);
    view.insert(close->view());
    auto title = caption(view, kit::S_("journeyv2.new_start_title"), 16, -95);
    enter(*window->tweens_, brand, {.dy = -60, .timeMs = 500, .delayMs = 10});
    enter(*window->tweens_, title->group(), {.dy = -80, .fade = false, .timeMs = 550, .delayMs = 50});
    // The four icons stand 15 apart, each as wide as the wider of its picture
    // and its label; a label wraps so that the row fits the window.
    const char* points[] = {"start", "ranking", "tasks", "fun"};
    std::vector<std::shared_ptr<engine::Group>> icons;
    // The row takes two passes, because its full width must be known before the first icon can be
    // placed.
    double rowWidth = 0;
    for (int i = 0; i < 4; ++i) {
        auto icon = kit::_newGrp(window->view_);
        icon->setName(std::string("roadtovegasv2.restart.") + points[i]);
        kit::_newImg(icon, roadToVegasV2Asset(std::string("/new_start/ico_") + points[i]));
        auto label = boldText(kit::S_(std::string("journeyv2.new_start_point_") + points[i]), 10, 36);
        label.maxAreaWidth = kPointLabelWidth;
        icon->insert(kit::Utils::createBorderTextOption(label, "ffffff", "5a1a6e")->group());
        rowWidth += icon->width() + (i > 0 ? kPointGap : 0);
        icons.push_back(icon);
    }
    // Icons of width 60, 80, 70 and 80 with three gaps of 15 make 335: the row starts at -167.5,
    // the first centre is at -137.5 and the next at -52.5.
    double left = -rowWidth / 2;
    for (int i = 0; i < 4; ++i) {
        const auto& icon = icons[static_cast<std::size_t>(i)];
        icon->setPosition(left + icon->width() / 2, -20);
        left += icon->width() + kPointGap;
        // The icons rise one after another, at 200, 300, 400 and 500 ms, each widening from a
        // hundredth of its width. The place must be set by now, since enter reads it.
        enter(*window->tweens_, icon, {.dy = 75, .fromScaleX = 0.01, .timeMs = 600, .delayMs = 200 + i * 100});
    }
    window->buttons_ = buttonsFor(window->options_.showRealPrice, window->options_.chips);
    for (const auto& placed : window->buttons_) {
        const bool real = placed.id == PRESS_REAL;
        auto face = kit::_newGrp();
        auto plate = kit::_newImg(face, roadToVegasV2Asset(real ? "/new_start/btn_restart_real" : "/new_start/btn_restart_chips"));
        // The caption keeps inside the button's rounded ends.
        auto label = boldText(real ? realCaption(window->options_.price) : chipsCaption(window->options_.chips), 12, 0);
        // Leaves 12 on each side of the plate.
        label.maxWidth = plate->width() - 24;
        face->insert(kit::Utils::createBorderTextOption(label, "ffffff", "5a1a6e")->group());
        const std::string id = placed.id;
        auto button = kit::TouchGroupButton::create(face, [weak, id] {
            if (auto self = weak.lock()) self->press(id);
        });
        button->view()->setName("roadtovegasv2.restart." + id);
        button->view()->setPosition(placed.x, 110);
        view.insert(button->view());
        // The real-money button moves first and is in place at 1100 ms, the chips button at 1300
        // ms.
        enter(*window->tweens_, button->view(),
              {.dy = 80, .fade = false, .timeMs = real ? 400 : 550, .delayMs = real ? 700 : 750});
    }
    // Started last but drawn under the window's other pictures, as it was inserted before them;
    // the delay, not the order of the calls, sets when it moves.
    enter(*window->tweens_, background, {.dy = 60, .fade = false, .timeMs = 600, .delayMs = 100});
    return window;
}

RoadToVegasRestart::~RoadToVegasRestart() { destroy(); }

void RoadToVegasRestart::press(const std::string& id) {
    if (!view_) return;
    // The choice is reported before the window closes, so the owner hears of it first and of the
    // closing afterwards. If this callback destroys the window itself, the destroy below finds no
    // view and returns.
    if (options_.onBuyCallback) options_.onBuyCallback(id);
    destroy();
}

void RoadToVegasRestart::destroy() {
    // The view marks an open window: once it is reset, further calls and the destructor return
    // here, so the close callback runs only once.
    if (!view_) return;
    if (tweens_) tweens_->cancelAll();
    view_->removeSelf();
    view_.reset();
    // Works on a copy and comes last, since the owner may drop the window within the callback.
    // Dropping an open window also gets here, through the destructor.
    if (auto close = options_.closeLayerCallback) close();
}

// --- Star-goal and month windows -----------------------------------------------------------------

RoadToVegasStarGoalWin::MonthOptions RoadToVegasStarGoalWin::monthOptionsOf(const json& record) {
    MonthOptions options;
    const json& chips = jr::field(record, "chips");
    // Two shapes are accepted: a number in chips itself, or chips within reward; with neither the
    // amount is 0. A record whose reward holds 5000 chips gives 5000.
    options.chips = chips.is_number() ? chips.get<double>() : jr::getNumber(jr::field(record, "reward"), "chips", 0);
    options.stars = jr::getNumber(record, "goal", 0);
    options.rank = jr::getNumber(record, "rank", 0);
    options.time = jr::getNumber(record, "time", 0);
    const std::string cluster = jr::getString(record, "cluster", "");
    // An absent or empty cluster falls back to 1-3, and press passes that on to the callback.
    options.cluster = cluster.empty() ? "1-3" : cluster;
    return options;
}

std::shared_ptr<RoadToVegasStarGoalWin> RoadToVegasStarGoalWin::init(Options options) {
    auto window = std::make_shared<RoadToVegasStarGoalWin>();
    window->options_ = std::move(options);
    window->view_ = windowBase("roadtovegasv2.stargoalwin");
    engine::screenkinds::tag(window->view_, "view-module", kModule);
    window->tweens_ = TWEEN->createTweenGroup();
    auto& tweens = *window->tweens_;
    window->content_ = kit::_newGrp(window->view_);
    const auto& content = window->content_;
    // The effect runs on the window's own tween group, so cancelling that group stops it along
    // with the rest.
    window->circle_ = CircleFlowEffect::init({.assetPath = roadToVegasV2Asset("/stargoalwin/star")}, window->tweens_);
    content->insert(window->circle_->getView());
    window->circle_->getView()->setY(-110);
    window->circle_->getView()->setAlpha(0);
    tweens.to(window->circle_->getView(), {.alpha = 1, .timeMs = 1000, .delayMs = 300});
    auto stars = kit::_newImg(content, roadToVegasV2Asset("/stargoalwin/stars"));
    stars->setName("roadtovegasv2.stargoalwin.stars");
    stars->setY(-110);
    auto brand = kit::_newImg(content, logo("/stargoalwin/logo_RU", "/stargoalwin/logo_INT"));
    brand->setName("roadtovegasv2.stargoalwin.logo");
    // Between the stars and the title, clear of both.
    brand->setY(-64);
    engine::setFillEffect(*brand, "brightness");
    // The glint starts from zero intensity; startLoops later raises it.
    engine::setEffectParam(*brand, "intensity", 0);
    auto title = caption(*content, kit::Utils::toUpper(kit::S_("journeyv2.stargoal_title")), 28, -20);
    auto subtitle = outlined(*content,
                             kit::Utils::toUpper(kit::S_("journeyv2.stargoal_subtitle",
                                                         {{"amount", kit::Utils::formatNumber(window->options_.stars)}})),
                             18, 10, "ffd27f", "d9720b");
    // Must come before the rises below, since it creates display_ and button_.
    window->build(window->options_.chips, kCountMs, "", kit::Utils::toUpper(kit::S_("journeyv2.stargoal_button")));

    constexpr double kFromSize = 0.01;
    // tweens is captured by reference, which holds because the lambda is used only within init,
    // while the window keeps the group alive.
    auto rise = [&tweens](const std::shared_ptr<engine::DisplayObject>& part, std::int64_t timeMs, std::int64_t delayMs,
                          engine::easing::Fn easing, engine::transition::Callback arrived = {}) {
        enter(tweens, part, {.dy = 60, .fromScaleX = kFromSize, .fromScaleY = kFromSize, .timeMs = timeMs,
                             .delayMs = delayMs, .easing = easing, .arrived = std::move(arrived)});
    };
    rise(stars, 600, 10, engine::easing::outBack);
    rise(title->group(), 800, 200, engine::easing::inOutSine);
    rise(subtitle->group(), 600, 300, engine::easing::inOutSine);
    // Once the logo has arrived the stars breathe and the logo glints, until
    // the window is gone (the loops belong to its tween group).
    std::weak_ptr<RoadToVegasStarGoalWin> weak = window;
    // The logo lands at 1050 ms, after the stars at 610 ms, so the loop on the stars' scale begins
    // when their entrance has finished with it.
    rise(brand, 700, 350, engine::easing::outBack, [weak](engine::DisplayObject&) {
        if (auto self = weak.lock()) self->startLoops();
    });
    rise(window->display_, 500, 400, engine::easing::outBack);
    rise(window->button_, 750, 1000, engine::easing::outBack);
    return window;
}

void RoadToVegasStarGoalWin::startLoops() {
    if (!view_) return;
    constexpr std::int64_t kStarsWayMs = 1600, kGlintWayMs = 1200;
    // Both parts are found by the names init gave them, so a name must change in both places.
    auto stars = view_->findByName("roadtovegasv2.stargoalwin.stars");
    auto brand = view_->findByName("roadtovegasv2.stargoalwin.logo");
    // continuousLoop goes there and back within one iteration, in-out on both ways.
    tweens_->to(stars, {.xScale = 0.9, .yScale = 0.9, .timeMs = 2 * kStarsWayMs,
                        .easing = engine::easing::continuousLoop, .iterations = 0});
    tweens_->to(brand, {.effect = {{"intensity", 0.5}}, .timeMs = 2 * kGlintWayMs,
                        .easing = engine::easing::continuousLoop, .iterations = 0});
}

std::shared_ptr<RoadToVegasStarGoalWin> RoadToVegasStarGoalWin::initMonth(MonthOptions options) {
    auto window = std::make_shared<RoadToVegasStarGoalWin>();
    // Set first, because build, press and fadeOut choose their course by it.
    window->month_ = true;
    window->monthOptions_ = std::move(options);
    const auto& o = window->monthOptions_;
    window->view_ = windowBase("roadtovegasv2.stargoalmonthwin");
    engine::screenkinds::tag(window->view_, "view-module", kModule);
    window->tweens_ = TWEEN->createTweenGroup();
    auto& tweens = *window->tweens_;
    window->content_ = kit::_newGrp(window->view_);
    const auto& content = window->content_;
    auto left = kit::_newImg(content, roadToVegasV2Asset("/reward/fireworks_left"));
    left->setName("roadtovegasv2.stargoalmonthwin.left");
    left->setPosition(-150, -100);
    // The same picture as on the left, mirrored by the negative x scale below.
    auto right = kit::_newImg(content, roadToVegasV2Asset("/reward/fireworks_left"));
    right->setName("roadtovegasv2.stargoalmonthwin.right");
    right->setPosition(150, -100);
    right->setScale(-1, 1);
    // The stage the sign stands on, between the sign and the reward display
    // rather than half hidden behind the display.
    auto stage = kit::_newImg(content, roadToVegasV2Asset("/reward/stage_small"));
    stage->setY(0);

    auto sign = kit::_newGrp(content);
    sign->setName("roadtovegasv2.stargoalmonthwin.sign");
    // The sign and the logo on its top stand low enough for the logo to
    // stay whole under the screen's upper edge.
    sign->setY(-76);
    kit::_newImg(sign, roadToVegasV2Asset("/reward/vegas_sign"));
    auto brand = kit::_newImg(sign, logo("/stargoalwin/logo_RU", "/stargoalwin/logo_INT"));
    brand->setY(-64);
    brand->setScale(0.65, 0.65);
    outlined(*sign, kit::Utils::toUpper(kit::S_("journeyv2.monthgoal_title")), 11, -40, "a67c00", "fff2c0");
    const std::string rank =
        kit::Utils::toUpper(kit::S_("journeyv2.monthgoal_rank", {{"amount", kit::Utils::formatNumber(o.rank)}}));
    // The rank is drawn twice, the white copy 2 higher, so the cream one shows as an edge beneath
    // it.
    glowing(*sign, rank, 38, -5, "fff2c0", "ffd27f");
    glowing(*sign, rank, 38, -7, "ffffff", "ffd27f");
    // The time line a little left of the middle, so that the star badge
    // beside it keeps a gap to it and stays inside the sign's rim.
    caption(*sign,
            kit::Utils::toUpper(kit::S_("journeyv2.monthgoal_time")) + " " +
                kit::Utils::timeToClockAndDay(jr::wholeNumber(o.time, 0, jr::range::kSeconds, "road to vegas:time")),
            11, 30)
        ->group()
        ->setX(-16);
    auto badge = kit::_newGrp(sign);
    // In the sign's lower right corner, beside the time line: the rank's
    // big letters take the whole width above it.
    badge->setPosition(74, 30);
    // The scale applies to everything in the badge: the star's 1.6 comes out as 1.04 on the sign.
    badge->setScale(0.65, 0.65);
    // The star is larger than the goal written on it, so its points show.
    auto star = kit::_newImg(badge, roadToVegasV2Asset("/reward/star"));
    star->setScale(1.6, 1.6);
    star->setY(-4);
    caption(*badge, kit::Utils::formatNumber(o.stars), 18, -4);
    caption(*badge, kit::Utils::toUpper(kit::S_("journeyv2.monthgoal_stars")), 10, 24);

    window->build(o.chips, kMonthCountMs,
                  kit::Utils::toUpper(kit::S_("journeyv2.monthgoal_bonus", {{"amount", kit::Utils::formatNumber(o.rank)}})),
                  kit::Utils::toUpper(kit::S_("journeyv2.monthgoal_collect")));

    constexpr double kFromSize = 0.01;
    // The parts arrive in turn: the stage at 610 ms, the sign at 900, display and button at 1150,
    // and the fireworks open at 1100 on the right and 1200 on the left.
    enter(tweens, stage, {.dy = 60, .timeMs = 600, .delayMs = 10});
    enter(tweens, sign, {.dy = 60, .fromScaleX = kFromSize, .timeMs = 600, .delayMs = 300});
    enter(tweens, window->display_, {.dy = 60, .timeMs = 600, .delayMs = 550});
    enter(tweens, window->button_, {.dy = 60, .timeMs = 600, .delayMs = 550});
    enter(tweens, right, {.fromScaleX = kFromSize, .fromScaleY = kFromSize, .fade = false, .timeMs = 350, .delayMs = 750});
    enter(tweens, left, {.fromScaleX = kFromSize, .fromScaleY = kFromSize, .fade = false, .timeMs = 400, .delayMs = 800});
    return window;
}

// Makes the parts both win windows share. view_, content_, tweens_ and month_ must be set before,
// since they decide the holder, the pictures and the places. The counting starts at once, also
// while the display is still coming in.
void RoadToVegasStarGoalWin::build(double chips, std::int64_t countMs, const std::string& title,
                                   const std::string& button) {
    // The star-goal window's display and button leave on their own; the
    // month window's go with its content.
    const auto& holder = month_ ? content_ : view_;
    // The star-goal window stands over the map, whose stage bar runs along
    // the screen's foot: its display and button stay above that bar.
    display_ = kit::_newGrp(holder);
    display_->setY(month_ ? 60 : 50);
    kit::_newImg(display_, roadToVegasV2Asset(month_ ? "/reward/display_big" : "/stargoalwin/display"));
    // A titled display shows its title inside its upper frame and the count under it.
    constexpr double kTitleY = -14, kTitledCounterY = 10;
    if (!title.empty()) glowing(*display_, title, 16, kTitleY, "ffffff", "8a2be2");
    kit::TextOption o;
    o.text = "0";
    o.font = FNT->led();
    o.size = 24;
    if (!title.empty()) o.y = kTitledCounterY;
    if (month_) {
        // White stands in for a colour that the theme does not name.
        o.color = kit::Utils::gradient(
            themeManager->getDesignText("popup_chips_text_gradien_color_top").value_or("ffffff"),
            themeManager->getDesignText("popup_chips_text_gradien_color_bottom").value_or("ffffff"));
    }
    counter_ = kit::Utils::createTextOption(display_.get(), o);
    std::weak_ptr<kit::TextObject> weak = counter_;
    // Shared, so the count lasts from tick to tick even if the timer copies the callback.
    auto step = std::make_shared<int>(0);
    tweens_->timer(
        countMs / kCountSteps,
        [weak, step, chips] {
            auto text = weak.lock();
            if (!text) return;
            ++*step;
            // Computed from the full amount each time, so rounding errors do not add up: with 1000
            // chips step 10 shows 333, step 15 shows 500 and step 30 exactly 1000.
            text->setText(kit::Utils::formatNumber(std::round(chips * *step / kCountSteps)));
        },
        kCountSteps);
    button_ = kit::_newGrp(holder);
    button_->setName(std::string(view_->name()) + ".button");
    button_->setY(month_ ? 130 : 100);
    kit::_newImg(button_, roadToVegasV2Asset("/stargoalwin/btn"));
    outlined(*button_, button, 9, 0, "ffffff", "000000");
    // The button answers at the end of a touch.
    button_->addTouchListener([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::Ended) press();
        return true;
    });
}

RoadToVegasStarGoalWin::~RoadToVegasStarGoalWin() { destroy(); }

void RoadToVegasStarGoalWin::press() {
    if (!view_ || pressed_) return;
    // Set before the callback, so a second touch during the fade reports nothing.
    pressed_ = true;
    // A star goal with the id -1 has nothing to report, but its window still closes.
    if (month_) {
        if (monthOptions_.onBuyCallback) monthOptions_.onBuyCallback(monthOptions_.stars, monthOptions_.cluster);
    } else if (options_.starGoalId != -1 && options_.onBuyCallback) {
        options_.onBuyCallback(options_.starGoalId);
    }
    // fadeOut checks view_ itself, in case the callback has already destroyed the window.
    fadeOut();
}

void RoadToVegasStarGoalWin::fadeOut() {
    // A second call would start the exit tweens over, so fading_ turns it away.
    if (!view_ || fading_) return;
    fading_ = true;
    std::weak_ptr<engine::Group> shown = view_;
    auto gone = [this, shown](engine::DisplayObject&) {
        if (shown.lock() == view_) destroy();
    };
    if (month_) {
        // The month window's display and button lie in content_, so one tween carries them all;
        // its end closes the window after 450 ms.
        tweens_->to(content_, {.alpha = 0, .xScale = 0.1, .yScale = 0.1, .timeMs = 400, .delayMs = 50,
                               .easing = engine::easing::outBack, .onComplete = gone});
        return;
    }
    const auto sine = engine::easing::inOutSine;
    // Here the display and button hang on view_ and need tweens of their own. Only the display's
    // carries gone, so a single end, at 600 ms, closes the window.
    tweens_->to(content_, {.alpha = 0, .xScale = 0.1, .yScale = 0.1, .timeMs = 600, .delayMs = 20, .easing = sine});
    tweens_->to(display_, {.alpha = 0, .xScale = 0.3, .yScale = 0.3, .timeMs = 500, .delayMs = 100, .easing = sine,
                           .onComplete = gone});
    tweens_->to(button_, {.alpha = 0, .xScale = 0.2, .yScale = 0.2, .timeMs = 400, .easing = sine});
    if (auto shade = view_->findByName("roadtovegasv2.shade")) {
        tweens_->to(shade, {.alpha = 0, .timeMs = 600, .easing = sine});
    }
}

std::string RoadToVegasStarGoalWin::goalWinCounterText() const { return counter_ ? counter_->text() : ""; }

void RoadToVegasStarGoalWin::destroy() {
    // Comes first, because tween callbacks of the fade hold a bare pointer to the window. Each
    // step copes with a repeated call, as the destructor makes one after an explicit destroy;
    // unlike in the restart window, no owner's callback runs here.
    if (tweens_) tweens_->cancelAll();
    if (circle_) circle_->destroy();
    if (view_) view_->removeSelf();
    view_.reset();
    content_.reset();
    display_.reset();
    button_.reset();
    counter_.reset();
}
