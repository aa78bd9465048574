/*
 * Supplies the shared buttons, the lucky-number ball and the lucky-numbers layer. The buttons and
 * the logo pass straight to pjpscreen and differ in the image they hand over.
 * NumbersLayer::create() reads the loyalty rank and the PJPManager record once, builds the frame,
 * balls and buttons, and starts the opening animation; afterwards only the next-number line is
 * refreshed, by a timer. The backdrop and the close button both end in hideAnim(), which animates
 * the layer away and then removes its view.
 */
#include "src/view/personal-jackpots/ui/Kit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace pjpkit {

namespace {

constexpr const char* kYellowImage = "personaljackpotslobby/status_numbers/play_button";
constexpr double kBallStep = 65, kRowStep = 55, kFirstRowY = -27;
// Half the close button and room beside it, which also keeps the bonus text
// clear of the strip's rounded right end.
constexpr double kCloseClearance = 22;

// Answers touches on the object with true, which marks them as handled. The layer's frame uses it
// because it lies over the backdrop.
void swallowTouches(engine::DisplayObject& object) {
    object.setHitTestable(true);
    object.addTouchListener([](const engine::TouchEvent&) { return true; });
}

}  // namespace

kit::Interface::TextButton Button(engine::Group* parent, const std::shared_ptr<TweenGroup>& tween, const std::string& label,
                                  std::function<void()> onTap) {
    return pjpscreen::ctaButton(parent, tween, label, std::move(onTap), pjpscreen::kCtaImage);
}

kit::Interface::TextButton ButtonShort(engine::Group* parent, const std::shared_ptr<TweenGroup>& tween,
                                       const std::string& label, std::function<void()> onTap) {
    return pjpscreen::ctaButton(parent, tween, label, std::move(onTap), pjpscreen::kShortImage);
}

// The yellow image is not kShortImage, so this button gets the same shine values as the one from
// Button().
kit::Interface::TextButton ButtonYellow(engine::Group* parent, const std::shared_ptr<TweenGroup>& tween,
                                        const std::string& label, std::function<void()> onTap) {
    return pjpscreen::ctaButton(parent, tween, label, std::move(onTap), kYellowImage);
}

std::shared_ptr<engine::Group> Logo(engine::Group* parent, double width, double scale) {
    return pjpscreen::header(parent, width, scale);
}

// An empty optional gives just the empty ball, with regular_ and label_ left null. With a number
// the filled ball is drawn over the empty one and the label over both, by order of insertion.
std::shared_ptr<Number> Number::create(const std::shared_ptr<TweenGroup>& tween, std::optional<int> number) {
    auto ball = std::make_shared<Number>();
    ball->tween_ = pjpscreen::subTween(tween);
    ball->number_ = number;
    ball->view_ = kit::_newGrp();
    ball->content_ = kit::_newGrp(ball->view_);
    ball->empty_ = kit::_newImg(ball->content_, "personaljackpotslobby/luckyball_empty");
    if (number) {
        ball->regular_ = kit::_newImg(ball->content_, "personaljackpotslobby/luckyball_regular");
        kit::TextOption o;
        o.text = std::to_string(*number);
        o.size = 42;
        o.font = FNT->bold();
        o.color = "ffffff";
        o.shadowColor = "b96300";
        ball->label_ = kit::Utils::createTextOption(ball->content_.get(), o);
        ball->label_->group()->setName("pjp.ball.number");
    }
    return ball;
}

// Does nothing for an empty ball or on a second call. The filled image is replaced by a fresh one
// under another name, which lands on top of the content, so the label has to be brought forward
// again.
void Number::hit() {
    if (!number_ || hit_) return;
    hit_ = true;
    view_->toFront();
    if (regular_) regular_->removeSelf();
    if (empty_) empty_->removeSelf();
    empty_.reset();
    regular_ = kit::_newImg(content_, "personaljackpotslobby/luckyball_regular");
    regular_->setName("pjp.ball.hit");
    if (label_) label_->group()->toFront();
    kit::Anim::hover(content_, 1.5);
    kit::Anim::flash(regular_);
}

std::string loyaltyBonusText(const nlohmann::json& value) {
    // A value that is no number counts as 0, and so does NaN or infinity, which would otherwise
    // reach the percent formatter.
    const double share = jsonvalues::toNumber(value).value_or(0);
    const std::string percent = kit::Utils::formatPercent(std::isfinite(share) ? share : 0);
    return "+" + percent;
}

std::shared_ptr<NumbersLayer> NumbersLayer::create(const std::shared_ptr<TweenGroup>& tween) {
    auto layer = std::make_shared<NumbersLayer>();
    layer->tween_ = pjpscreen::subTween(tween);
    if (soundManager.exists()) soundManager->playSFX("betlayer_wush3");
    layer->view_ = kit::_newGrp();
    layer->view_->setName("pjp.numberslayer");
    // Oversized by 200 units each way. Anchored at its bottom edge and set to y = 100, it reaches
    // below the layer's origin and far above it: for a screen height of 320 it spans from -420 to
    // 100.
    auto backdrop = engine::Rect::create(layer->view_.get(), 0, 0, kit::_screenWidth() + 200, kit::_screenHeight() + 200);
    backdrop->setFillColor(0, 0, 0);
    layer->backdrop_ = backdrop;
    layer->backdrop_->setAnchor(0.5, 1);
    layer->backdrop_->setY(100);
    layer->backdrop_->setAlpha(0);
    layer->backdrop_->setName("pjp.numberslayer.backdrop");
    // The listeners live in views the layer owns, so they hold the layer weakly to avoid a cycle.
    std::weak_ptr<NumbersLayer> weak = layer;
    layer->backdrop_->setHitTestable(true);
    layer->backdrop_->addTouchListener([](const engine::TouchEvent&) { return true; });
    layer->backdrop_->addTapListener([weak](const engine::TapEvent&) {
        if (auto self = weak.lock()) self->hideAnim();
        return true;
    });
    layer->content_ = kit::_newGrp(layer->view_);
    auto frame = kit::_newImg(layer->content_, "personaljackpotslobby/status_numbers/frame");
    swallowTouches(*frame);
    const auto [fw, fh] = pjpscreen::panelSize(*frame, 260, 220);
    // The loyalty strip: the rank's icon and its jackpot bonus.
    auto status = kit::_newGrp(layer->content_);
    // High on the frame: the rank's icon hangs below the strip, over the title.
    status->setY(-fh / 2 + 17);
    kit::_newImg(status, "personaljackpotslobby/status_numbers/status");
    // These defaults stay when there is no loyalty manager, and "none" also selects the icon, its
    // scale and its height below.
    std::string rankName = "none", bonus = "+0%";
    if (loyaltyManager.exists()) {
        rankName = LoyaltyManager::getLoyaltyRankName(loyaltyManager->getCurrentRank());
        bonus = loyaltyBonusText(loyaltyManager->getBenefitValueByRankAndName(rankName, 5));
    }
    auto icon = kit::_newImg(status, rankName == "none" ? "loyalty_internal/icon_big_none" : "loyalty_internal/ico_big_" + rankName);
    icon->setScale(rankName == "none" ? 1.5 : 0.45, rankName == "none" ? 1.5 : 0.45);
    if (rankName != "none") icon->setY(3);
    pjpscreen::text(status.get(), kit::S_("pjp.loyalty_status"), 11, 0)->group()->setX(-fw / 4 - 10);
    auto bonusText = pjpscreen::text(status.get(), kit::S_("pjp.loyalty_bonus") + " " + bonus, 11, 0);
    // It fits between the rank's icon and the close button on the frame's
    // corner, its right end clear of the button.
    kit::Utils::scaleText(*bonusText, fw / 2 - kCloseClearance - icon->width() * icon->xScale() / 2 - 6);
    // Takes the preferred spot unless the text is too wide for it. With fw = 260 that is min(75,
    // 108 - width / 2): a text 60 wide sits at 75, one 80 wide moves left to 68 so that its right
    // end stays at 108.
    bonusText->group()->setX(std::min(fw / 4 + 10, fw / 2 - kCloseClearance - bonusText->getWidth() / 2));
    bonusText->group()->setName("pjp.numberslayer.bonus");
    auto close = kit::Interface::createCloseButton(layer->content_.get(), [weak] {
        if (auto self = weak.lock()) self->hideAnim();
    }, pjpscreen::kCloseImage);
    close.view->setPosition(fw / 2, -fh / 2);
    close.view->setName("pjp.numberslayer.close");
    // Title, two rows of balls, the next-number line and the button share
    // the frame from top to bottom without touching one another.
    pjpscreen::text(layer->content_.get(), kit::S_("pjp.lucky_numbers"), 18, -fh / 2 + 50);
    const auto* record = PJPManager->data.get();
    // Without a record the layer still shows six balls, all empty. With one, the collected numbers
    // fill the first places in their stored order and the remaining places stay empty.
    const int total = record ? record->numbersTotal : 6;
    for (int i = 0; i < total; ++i) {
        std::optional<int> n;
        if (record && i < static_cast<int>(record->numbersCollected.size())) n = record->numbersCollected[static_cast<std::size_t>(i)];
        auto ball = Number::create(layer->tween_, n);
        ball->view()->setScale(0.5, 0.5);
        // Three balls in the first row, the later ones in the second, with column 1 on the centre
        // line. Ball 0 lands at (-65, -27) and ball 4, in row 1 and column 1, at (0, 28).
        const int row = i < 3 ? 0 : 1;
        const int column = i < 3 ? i : i - 3;
        ball->view()->setPosition((column - 1) * kBallStep, kFirstRowY + row * kRowStep);
        layer->content_->insert(ball->view());
        layer->balls_.push_back(ball);
    }
    // Created without text; showNextNumber() fills or hides it from the timer below.
    layer->nextNumber_ = pjpscreen::text(layer->content_.get(), "", 11, fh / 2 - 48);
    layer->nextNumber_->group()->setName("pjp.numberslayer.next");
    layer->tween_->timer(1000, [weak] {
        if (auto self = weak.lock()) self->showNextNumber();
    }, 0, true);
    auto wheel = ButtonYellow(layer->content_.get(), layer->tween_, kit::Utils::toUpper(kit::S_(kWheelButton)), [] { PJPManager->showWheel(true); });
    // Clear of the frame's rim below it (the frame's art ends above a clear foot).
    wheel.view->setY(fh / 2 - 26);
    wheel.view->setName(kWheelButton);
    kit::Anim::bounce(wheel.view, 0.4);
    // It opens from the bar upwards.
    layer->tween_->to(layer->backdrop_, {.alpha = 0.5, .easing = engine::easing::outBack});
    layer->content_->setAnchorY(1);
    // Starts almost flat rather than at zero height, then grows to full size while it moves up.
    // With fh = 220 it ends at y = -160, the value hideAnim() later starts from.
    layer->content_->setYScale(0.01);
    layer->tween_->to(layer->content_, {.y = -(fh / 2 + 50), .yScale = 1, .easing = engine::easing::outBack});
    return layer;
}

// Reads the record anew on each run, so a number that becomes due or a record that disappears is
// picked up. Without a record or with nextDailyNumber at 0 the line is hidden and keeps its old
// text.
void NumbersLayer::showNextNumber() {
    const auto* record = PJPManager->data.get();
    const bool shown = record && record->nextDailyNumber > 0;
    nextNumber_->group()->setVisible(shown);
    if (shown) {
        nextNumber_->setText(kit::S_("pjp.time_left_next_lucky_num") + " " + kit::Utils::timestampToClock(record->nextDailyNumberTime));
    }
}

bool NumbersLayer::nextNumberShown() const { return nextNumber_ && nextNumber_->group()->isVisible(); }

// Both the backdrop and the close button lead here, so removing_ keeps a second tap from starting
// the animation again.
void NumbersLayer::hideAnim() {
    if (removing_) return;
    removing_ = true;
    active = false;
    tween_->to(backdrop_, {.alpha = 0, .timeMs = 200});
    content_->setAnchorY(1);
    std::weak_ptr<engine::Group> view = view_;
    // The target is the mirrored current height: from y = -160 the content drops to 160 while it
    // shrinks. It takes 400 ms against the backdrop's 200, so its completion is the one that
    // removes the view. The view is held weakly, since it may be removed earlier by others.
    tween_->to(content_, {.y = -content_->y(), .alpha = 0.2, .xScale = 0.2, .yScale = 0.5, .timeMs = 400,
                          .easing = engine::easing::outBack, .onComplete = [view](auto&&...) {
                              if (auto v = view.lock()) v->removeSelf();
                          }});
}

}  // namespace pjpkit
