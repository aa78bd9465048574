/*
 * Runs the challenge bar at the screen's bottom edge and the small buttons for changing page or
 * filter. The info bar keeps the owner's wish to show it apart from whether a task exists, and is
 * visible only when both hold; updateData() brings the task and show() the wish, in either order.
 * The navigation buttons come from one shared build(), and the two factories add name, callback
 * and kind. Both classes receive touches through listeners that hold them weakly and act only on
 * the start of a touch.
 */
#include "src/view/roadtovegasv2/component/navigation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kMask = "assets/masks/roadtovegas/info_bar_fill_mask";

std::shared_ptr<kit::TextObject> label(engine::Group& parent, const std::string& text, bool bold, double size, double x) {
    kit::TextOption o;
    o.text = text;
    o.font = bold ? FNT->bold() : FNT->regular();
    o.size = size;
    o.x = x;
    auto made = kit::Utils::createDropShadowText(o, "000000", 0.5, 1);
    parent.insert(made->group());
    return made;
}

// Text is passed through and a number is written as a whole one, so 3.0 reads "3" and not
// "3.000000". Null, a missing field or any other kind gives an empty text.
std::string plainText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return std::to_string(engine::json::wholeNumber(value.get<double>(), 0, engine::json::range::kAmount, "journey:navigation"));
    return "";
}

}  // namespace

// --- Info bar -------------------------------------------------------------------------------------

std::shared_ptr<RoadToVegasInfoBarV2> RoadToVegasInfoBarV2::init(std::function<void()> onTouch) {
    auto bar = std::make_shared<RoadToVegasInfoBarV2>();
    bar->onTouch_ = std::move(onTouch);
    bar->tweens_ = TWEEN->createTweenGroup();
    bar->view_ = kit::_newGrp();
    engine::screenkinds::tag(bar->view_, "view-module", kModule);
    bar->view_->setName(kModule);
    // The view's origin is the bottom edge: the bar is lifted by half its
    // height so that it stands on that edge instead of half below it.
    auto lift = kit::_newGrp(bar->view_);
    // Kept inside lift because show() moves content_ between y 0 and 50; with the lift on the same
    // group each move would overwrite it.
    bar->content_ = kit::_newGrp(lift);
    auto& content = *bar->content_;
    auto fillBg = kit::_newImg(bar->content_, roadToVegasV2Asset("/infobar/info_bar_bg_fill"));

    if (fillBg->width() > 0) fillBg->setScale(kit::_screenWidth() / fillBg->width(), 1);
    // Across the full width and no further, on every screen's width.
    auto bg = kit::_newImg(bar->content_, roadToVegasV2Asset("/infobar/info_bar_bg"));
    if (bg->width() > 0) bg->setScale(kit::_screenWidth() / bg->width(), 1);
    lift->setY(-std::max(fillBg->height(), bg->height()) / 2);
    bar->text_ = label(content, "", true, 7.5, 0);
    bar->stage_ = label(content, "", false, 14, -kit::_screenWidth() / 2 + 70);
    // A little below the middle: the progress line runs along the bar's upper edge.
    bar->stage_->group()->setY(4);
    auto fillGroup = kit::_newGrp(bar->content_);
    // Only the picture moves inside this group, while the mask is applied to the group itself.
    // Sliding the picture to the left therefore uncovers less of it and shortens the progress
    // line.
    bar->fill_ = kit::_newImg(fillGroup, roadToVegasV2Asset("/infobar/info_bar_fill"));
    if (auto mask = assetManager->getAssetMask(kMask)) mask->applyTo(*fillGroup, assetManager->getMaskSize() / mask->scale);
    // The stretch to the screen's width is on the group, so updateData() can reckon the shift in
    // the picture's own, unscaled width.
    if (bar->fill_->width() > 0) fillGroup->setScale(kit::_screenWidth() / bar->fill_->width(), 1);
    auto star = kit::_newImg(bar->content_, roadToVegasV2Asset("/infobar/info_bar_star"));
    star->setX(kit::_screenWidth() / 2 - 40);
    bar->star_ = label(content, "", true, 10, star->x());
    // One touch, one call: at its start (every phase would open the
    // challenge again and again).
    bar->view_->addTouchListener([weak = std::weak_ptr<RoadToVegasInfoBarV2>(bar)](const engine::TouchEvent& event) {
        auto self = weak.lock();
        if (self && event.phase == engine::TouchPhase::Began && self->onTouch_) self->onTouch_();
        return true;
    });
    return bar;
}

RoadToVegasInfoBarV2::~RoadToVegasInfoBarV2() { destroy(); }

// A null task means there is none. Texts and visibility are touched only when the task differs
// from the last one, whereas progress and stars are refreshed at each call, as the progress comes
// from the manager and can change under the same task.
void RoadToVegasInfoBarV2::updateData(const json* task) {
    if (!view_) return;
    const json next = task ? *task : json();
    if (next != *task_) {
        task_ = next;
        hasTask_ = task != nullptr;
        if (!hasTask_) {
            // show(false) would also erase the owner's wish, so it is put back afterwards. A bar
            // that was asked for thus returns by itself with the next task.
            const bool asked = requested_;
            show(false);
            requested_ = asked;
        } else {
            text_->setText(jr::getString(*task, "text", ""));
            stage_->setText(kit::S_("journeyv2.bar_current_challange", {{"number", plainText(jr::field(*task, "challenge"))}}));
            // The texts are already set when the bar comes in. Forced, so that a replaced task
            // runs the transition even if the bar counts as shown.
            show(requested_, true);
        }
    }
    if (!hasTask_) return;
    const double progress = std::clamp(roadToVegasManager->getTaskProgressPercent(), 0.0, 1.0);
    // At a progress of 0.25 a picture 320 wide is moved to -240, leaving a quarter in sight.
    // infoFillOffset() reads this back as 240 / 320 = 0.75, the part still missing.
    fill_->setX(-fill_->width() * (1 - progress));
    star_->setText(plainText(jr::field(*task_, "star")));
}

// Records the wish even without a task, but then keeps the bar hidden. Hidden means 50 lower and
// transparent; the view itself stays in place.
void RoadToVegasInfoBarV2::show(bool visible, bool force) {
    if (!view_) return;
    requested_ = visible;
    const bool target = visible && hasTask_;
    if (target == shown_ && !force) return;
    shown_ = target;
    tweens_->cancel(content_);
    tweens_->to(content_, {.y = target ? 0.0 : 50.0, .alpha = target ? 1.0 : 0.0, .timeMs = 500,
                           .easing = engine::easing::outSine});
}

std::string RoadToVegasInfoBarV2::stageText() const { return stage_ ? stage_->text() : ""; }

double RoadToVegasInfoBarV2::infoFillOffset() const {
    return fill_ && fill_->width() > 0 ? -fill_->x() / fill_->width() : 0;
}

void RoadToVegasInfoBarV2::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
}

// --- Navigation buttons ---------------------------------------------------------------------------

std::shared_ptr<RoadToVegasNaviButton> RoadToVegasNaviButton::build(const std::string& icon, const std::string& text) {
    auto button = std::make_shared<RoadToVegasNaviButton>();
    button->view_ = kit::_newGrp();
    auto box = engine::RoundedRect::create(button->view_.get(), 0, 0, 160, 20, 8);
    box->setFillColor(0.05, 0.02, 0.06, 0.75);
    button->icon_ = kit::_newImg(button->view_, icon);
    button->icon_->setX(-66);
    button->text_ = label(*button->view_, text, false, 10, 8);
    button->view_->addTouchListener([weak = std::weak_ptr<RoadToVegasNaviButton>(button)](const engine::TouchEvent& event) {
        auto self = weak.lock();
        if (self && event.phase == engine::TouchPhase::Began && self->onPress_) self->onPress_(self->up_);
        return true;
    });
    return button;
}

std::shared_ptr<RoadToVegasNaviButton> RoadToVegasNaviButton::backToTop(std::function<void(bool)> onPress) {
    auto button = build(roadToVegasV2Asset("/map_top/ico_pull"), kit::S_("journeyv2.backto"));
    button->view_->setName(kBackToTop);
    button->onPress_ = std::move(onPress);
    // Upside down, the same way switchTo(false) leaves it.
    button->icon_->setScale(1, -1);
    return button;
}

std::shared_ptr<RoadToVegasNaviButton> RoadToVegasNaviButton::filter(std::function<void()> onPress) {
    auto button = build(roadToVegasV2Asset("/filter/ico_filter"), kit::S_("journeyv2.toplist_filter"));
    button->view_->setName(kFilter);
    button->filter_ = true;
    // The shared listener passes the direction to its callback; a filter has none, so it is
    // dropped here. filter_ also makes switchTo() do nothing and keeps switchText() from replacing
    // the label.
    button->onPress_ = [onPress = std::move(onPress)](bool) {
        if (onPress) onPress();
    };
    return button;
}

RoadToVegasNaviButton::~RoadToVegasNaviButton() { destroy(); }

// The page is remembered even while the button points up, and switchTo(false) then uses it. The id
// becomes part of the text key, "map" giving "journeyv2.backtomap", so each page id needs its own
// entry.
void RoadToVegasNaviButton::switchText(const std::string& pageId) {
    page_ = pageId;
    if (!filter_ && !up_ && text_) text_->setText(kit::S_("journeyv2.backto" + page_));
}

void RoadToVegasNaviButton::switchTo(bool up) {
    // Only a real change of direction redraws text and icon, which have to change together.
    if (filter_ || up == up_ || !text_) return;
    up_ = up;
    text_->setText(up ? kit::S_("journeyv2.backtotop") : kit::S_("journeyv2.backto" + page_));
    icon_->setScale(1, up ? 1 : -1);
}

void RoadToVegasNaviButton::show(bool visible) {
    if (view_) view_->setVisible(visible);
}

std::string RoadToVegasNaviButton::naviText() const { return text_ ? text_->text() : ""; }

void RoadToVegasNaviButton::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
}
