#include "src/view/roadtovegasv2/overlays/restart.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr int kCountSteps = 30;

std::shared_ptr<engine::Group> windowBase(const std::string& name) {
    auto view = kit::_newGrp();
    view->setName(name);
    view->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    auto shade = engine::Rect::create(view.get(), 0, 0, kit::_screenWidth() * 2, kit::_screenHeight() * 2);
    shade->setFillColor(0, 0, 0, 0.75);
    kit::Utils::stopPropagation(*shade);
    return view;
}

std::shared_ptr<kit::TextObject> caption(engine::Group& parent, const std::string& text, double size, double y) {
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = size;
    o.y = y;
    auto made = kit::Utils::createBorderTextOption(o, "ffffff", "5a1a6e");
    parent.insert(made->group());
    return made;
}

// The feature's logo: its Russian picture for "ru", else the international one.
std::string logo(const std::string& russian, const std::string& international) {
    return roadToVegasV2Asset(localizationManager->getLocaleShort() == "ru" ? russian : international);
}

}  // namespace

// --- Restart ----------------------------------------------------------------------------------------

std::vector<RoadToVegasRestart::Placed> RoadToVegasRestart::buttonsFor(bool showRealPrice, double chips) {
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
    auto& view = *window->view_;
    auto background = kit::_newImg(window->view_, roadToVegasV2Asset("/new_start/bg_stage"));
    auto brand = kit::_newImg(window->view_, logo("/map_top/logo_ru", "/map_top/logo_international"));
    brand->setScale(0.8, 0.8);
    brand->setY(-140);
    std::weak_ptr<RoadToVegasRestart> weak = window;
    auto close = kit::TouchGroupButton::create(kit::_newImg(roadToVegasV2Asset("/new_start/btn_close")), [weak] {
        if (auto self = weak.lock()) self->destroy();
    });
    close->view()->setPosition(150, -140);
    view.insert(close->view());
    caption(view, kit::S_("journeyv2.new_start_title"), 16, -95);
    const char* points[] = {"start", "ranking", "tasks", "fun"};
    for (int i = 0; i < 4; ++i) {
        auto icon = kit::_newGrp(window->view_);
        kit::_newImg(icon, roadToVegasV2Asset(std::string("/new_start/ico_") + points[i]));
        caption(*icon, kit::S_(std::string("journeyv2.new_start_point_") + points[i]), 10, 36);
        icon->setPosition((i - 1.5) * 75, -20);
        icon->setY(icon->y() + 75);
        icon->setAlpha(0);
        window->tweens_->to(icon, {.y = -20, .alpha = 1, .timeMs = 600, .delayMs = 200 + i * 100,
                                   .easing = engine::easing::outBack});
    }
    window->buttons_ = buttonsFor(window->options_.showRealPrice, window->options_.chips);
    for (const auto& placed : window->buttons_) {
        const bool real = placed.id == PRESS_REAL;
        auto face = kit::_newGrp();
        kit::_newImg(face, roadToVegasV2Asset(real ? "/new_start/btn_restart_real" : "/new_start/btn_restart_chips"));
        caption(*face, real ? realCaption(window->options_.price) : chipsCaption(window->options_.chips), 12, 0);
        const std::string id = placed.id;
        auto button = kit::TouchGroupButton::create(face, [weak, id] {
            if (auto self = weak.lock()) self->press(id);
        });
        button->view()->setName("roadtovegasv2.restart." + id);
        button->view()->setPosition(placed.x, 110 + 80);
        view.insert(button->view());
        window->tweens_->to(button->view(), {.y = 110, .timeMs = real ? 400 : 550, .delayMs = real ? 700 : 750,
                                             .easing = engine::easing::outBack});
    }
    background->setY(60);
    window->tweens_->to(background, {.y = 0, .timeMs = 600, .delayMs = 100, .easing = engine::easing::outBack});
    return window;
}

RoadToVegasRestart::~RoadToVegasRestart() { destroy(); }

void RoadToVegasRestart::press(const std::string& id) {
    if (!view_) return;
    if (options_.onBuyCallback) options_.onBuyCallback(id);
    destroy();
}

void RoadToVegasRestart::destroy() {
    if (!view_) return;
    if (tweens_) tweens_->cancelAll();
    view_->removeSelf();
    view_.reset();
    if (auto close = options_.closeLayerCallback) close();
}

// --- Star-goal and month windows -----------------------------------------------------------------

RoadToVegasStarGoalWin::MonthOptions RoadToVegasStarGoalWin::monthOptionsOf(const json& record) {
    MonthOptions options;
    const json& chips = jr::field(record, "chips");
    options.chips = chips.is_number() ? chips.get<double>() : jr::getNumber(jr::field(record, "reward"), "chips", 0);
    options.stars = jr::getNumber(record, "goal", 0);
    options.rank = jr::getNumber(record, "rank", 0);
    options.time = jr::getNumber(record, "time", 0);
    const std::string cluster = jr::getString(record, "cluster", "");
    options.cluster = cluster.empty() ? "1-3" : cluster;
    return options;
}

std::shared_ptr<RoadToVegasStarGoalWin> RoadToVegasStarGoalWin::init(Options options) {
    auto window = std::make_shared<RoadToVegasStarGoalWin>();
    window->options_ = std::move(options);
    window->view_ = windowBase("roadtovegasv2.stargoalwin");
    kit::_newImg(window->view_, roadToVegasV2Asset("/stargoalwin/stars"))->setY(-110);
    kit::_newImg(window->view_, logo("/stargoalwin/logo_RU", "/stargoalwin/logo_INT"))->setY(-60);
    caption(*window->view_, kit::Utils::toUpper(kit::S_("journeyv2.stargoal_title")), 28, -20);
    caption(*window->view_,
            kit::Utils::toUpper(kit::S_("journeyv2.stargoal_subtitle",
                                        {{"amount", kit::Utils::formatNumber(window->options_.stars)}})),
            18, 10);
    window->build(window->options_.chips, kCountMs, "", kit::Utils::toUpper(kit::S_("journeyv2.stargoal_button")));
    return window;
}

std::shared_ptr<RoadToVegasStarGoalWin> RoadToVegasStarGoalWin::initMonth(MonthOptions options) {
    auto window = std::make_shared<RoadToVegasStarGoalWin>();
    window->month_ = true;
    window->monthOptions_ = std::move(options);
    const auto& o = window->monthOptions_;
    window->view_ = windowBase("roadtovegasv2.stargoalmonthwin");
    kit::_newImg(window->view_, roadToVegasV2Asset("/reward/vegas_sign"))->setY(-90);
    kit::_newImg(window->view_, logo("/stargoalwin/logo_RU", "/stargoalwin/logo_INT"))->setY(-160);
    caption(*window->view_, kit::Utils::toUpper(kit::S_("journeyv2.monthgoal_title")), 11, -130);
    caption(*window->view_,
            kit::Utils::toUpper(kit::S_("journeyv2.monthgoal_rank", {{"amount", kit::Utils::formatNumber(o.rank)}})), 38,
            -95);
    caption(*window->view_,
            kit::Utils::toUpper(kit::S_("journeyv2.monthgoal_time")) + " " +
                kit::Utils::timeToClockAndDay(static_cast<std::int64_t>(o.time)),
            11, -60);
    caption(*window->view_, kit::Utils::formatNumber(o.stars), 18, -35);
    window->build(o.chips, kMonthCountMs,
                  kit::Utils::toUpper(kit::S_("journeyv2.monthgoal_bonus", {{"amount", kit::Utils::formatNumber(o.rank)}})),
                  kit::Utils::toUpper(kit::S_("journeyv2.monthgoal_collect")));
    return window;
}

void RoadToVegasStarGoalWin::build(double chips, std::int64_t countMs, const std::string& title,
                                   const std::string& button) {
    tweens_ = TWEEN->createTweenGroup();
    auto display = kit::_newGrp(view_);
    display->setY(60);
    kit::_newImg(display, roadToVegasV2Asset(month_ ? "/reward/display_big" : "/stargoalwin/display"));
    if (!title.empty()) caption(*display, title, 16, -20);
    kit::TextOption o;
    o.text = "0";
    o.font = FNT->bold();
    o.size = 24;
    counter_ = kit::Utils::createTextOption(display.get(), o);
    std::weak_ptr<kit::TextObject> weak = counter_;
    auto step = std::make_shared<int>(0);
    tweens_->timer(
        countMs / kCountSteps,
        [weak, step, chips] {
            auto text = weak.lock();
            if (!text) return;
            ++*step;
            text->setText(kit::Utils::formatNumber(std::round(chips * *step / kCountSteps)));
        },
        kCountSteps);
    auto face = kit::_newGrp(view_);
    face->setName(std::string(view_->name()) + ".button");
    face->setY(130);
    kit::_newImg(face, roadToVegasV2Asset("/stargoalwin/btn"));
    caption(*face, button, 9, 0);
    // The button answers at the end of a touch.
    face->addTouchListener([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::Ended) press();
        return true;
    });
}

RoadToVegasStarGoalWin::~RoadToVegasStarGoalWin() { destroy(); }

void RoadToVegasStarGoalWin::press() {
    if (!view_ || pressed_) return;
    pressed_ = true;
    if (month_) {
        if (monthOptions_.onBuyCallback) monthOptions_.onBuyCallback(monthOptions_.stars, monthOptions_.cluster);
    } else if (options_.starGoalId != -1 && options_.onBuyCallback) {
        options_.onBuyCallback(options_.starGoalId);
    }
    fadeOut();
}

void RoadToVegasStarGoalWin::fadeOut() {
    if (!view_) return;
    std::weak_ptr<engine::Group> shown = view_;
    tweens_->to(view_, {.alpha = 0,
                        .timeMs = month_ ? 450 : 600,
                        .easing = engine::easing::inOutSine,
                        .onComplete = [this, shown](engine::DisplayObject&) {
                            if (shown.lock() == view_) destroy();
                        }});
}

std::string RoadToVegasStarGoalWin::counterText() const { return counter_ ? counter_->text() : ""; }

void RoadToVegasStarGoalWin::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
    counter_.reset();
}
