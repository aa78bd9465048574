/*
 * Draws the race's rabbit and its speech bubble, both from the same sprite sheet. init puts the
 * running rabbit into a parent group, playIdle and playRun switch its frames and height, and
 * getTalkOverlay builds a bubble holding a second, talking sprite. At most one rabbit and one
 * bubble are held, and a new one first removes the old. A bubble animates in a tween group of its
 * own, made from the one given to the constructor, so it can be cancelled without touching other
 * tweens. When the sheet is missing, the play methods do nothing and halfWidth falls back to a
 * constant.
 */
#include "src/view/easter/rabbit.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Sprite.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kSheet = "easter";
constexpr double kStandInHalfWidth = 15;
constexpr double kBubbleLeft = 45, kTalkerX = 24;

// Both the runner and the bubble's talker are made here, so they share frames and scale. The
// result can be null, and callers check it before use.
std::shared_ptr<engine::Sprite> rabbitSprite(engine::Group& parent) {
    auto sheet = assetManager->getSpecialSheet(kSheet);
    if (!sheet) {
        engine::log::warn("easter: the rabbit's sheet \"easter\" is missing");
        return nullptr;
    }
    auto sprite = engine::Sprite::create(&parent, sheet,
                                         {{.name = "idle", .start = 1, .count = 8, .timeMs = 1500},
                                          {.name = "run", .start = 9, .count = 8, .timeMs = 500},
                                          {.name = "talk", .start = 17, .count = 8, .timeMs = 800}});
    if (sprite) {
        // The sheet is drawn in screen pixels: one over the pixels per unit.
        const double scale = 1 / engine::displayMetrics().contentScaleX;
        // With 2 pixels per unit the scale is 0.5, so a frame 60 pixels wide takes 30 units.
        sprite->setScale(scale, scale);
    }
    return sprite;
}

}  // namespace

void EasterRabbit::Bubble::setText(const std::string& text) {
    if (message) message->setText(text);
}

EasterRabbit::EasterRabbit(std::shared_ptr<TweenGroup> tweens) : tweens_(std::move(tweens)) {}

EasterRabbit::~EasterRabbit() { destroy(); }

std::shared_ptr<engine::Sprite> EasterRabbit::init(engine::Group& parent) {
    if (sprite_) sprite_->removeSelf();
    sprite_ = rabbitSprite(parent);
    engine::screenkinds::tag(sprite_, "view-module", kModule);
    playIdle();
    return sprite_;
}

void EasterRabbit::playIdle() {
    if (!sprite_) return;
    sprite_->setSequence("idle");
    sprite_->setY(kIdleY);
    sprite_->play();
}

// The run frames stand at y 7 and the idle ones at y 3, so a switch of sequence has to set the
// height too, or the rabbit would keep the height of its former pose.
void EasterRabbit::playRun() {
    if (!sprite_) return;
    sprite_->setSequence("run");
    sprite_->setY(kRunY);
    sprite_->play();
}

// The sprite's own width is multiplied by its scale: 60 at scale 0.5 gives a half width of 15.
double EasterRabbit::halfWidth() const { return sprite_ ? sprite_->width() * sprite_->xScale() / 2 : kStandInHalfWidth; }

const std::shared_ptr<EasterRabbit::Bubble>& EasterRabbit::getTalkOverlay(engine::Group& parent, double width,
                                                                          double height, const std::string& message,
                                                                          std::int64_t durationMs,
                                                                          std::function<void()> onDone) {
    // The old bubble goes first, so its pending timer can't run the earlier onDone beside the new
    // bubble.
    removeBubble();
    auto bubble = std::make_shared<Bubble>();
    bubble->tweens = tweens_->createSubTweenGroup();
    bubble->view = kit::_newGrp(&parent);
    bubble->view->setName("easter.bubble");
    const double middle = height / 2;
    auto picture = kit::_newImg(bubble->view, "easter/easter_bubble");
    // The left 45 units stay free for the talker. At a width of 245 the picture is 200 wide and
    // its middle stands at 145.
    const double bubbleWidth = width - kBubbleLeft;
    picture->setPosition(kBubbleLeft + bubbleWidth / 2, middle);
    // The full scales are worked out before the picture shrinks to 0.01. A picture without a size
    // keeps scale 1 instead of dividing by zero.
    const double fullX = picture->width() > 0 ? bubbleWidth / picture->width() : 1;
    const double fullY = picture->height() > 0 ? height / picture->height() : 1;
    picture->setScale(0.01, 0.01);
    bubble->tweens->to(picture, {.xScale = fullX, .timeMs = 400, .delayMs = 300});
    bubble->tweens->to(picture, {.yScale = fullY, .timeMs = 600, .delayMs = 300});
    if (auto talker = rabbitSprite(*bubble->view)) {
        // Read before the shrink below, as it is the value the talker grows back to.
        const double scale = talker->xScale();
        talker->setPosition(kTalkerX, middle);
        talker->setSequence("talk");
        talker->play();
        talker->setScale(0.01, 0.01);
        bubble->tweens->to(talker, {.xScale = scale, .yScale = scale, .timeMs = 500});
    }
    bubble->message = kit::Utils::createTextOption(bubble->view.get(), {.text = message,
                                                                         .size = 9,
                                                                         .font = UiBlockers::getRegularFont(),
                                                                         .color = "000000",
                                                                         .x = kBubbleLeft + bubbleWidth / 2,
                                                                         .y = middle,
                                                                         .maxAreaWidth = 0.88 * width - 30});
    bubble->message->group()->setAlpha(0);
    // A tween of 1 ms serves as a delayed switch: the text appears at 700 ms, just when the
    // picture reaches its full width (300 + 400).
    bubble->tweens->to(bubble->message->group(), {.alpha = 1, .timeMs = 1, .delayMs = 700});
    if (durationMs > 0) {
        // The bubble owns the tween group that holds this timer, so a strong reference here would
        // keep both alive in a circle.
        std::weak_ptr<Bubble> weak = bubble;
        bubble->tweens->timer(durationMs, [weak, onDone = std::move(onDone)] {
            if (onDone) onDone();
            // Looked up only after onDone, which may itself remove or replace the bubble; then
            // there is nothing left to fade.
            auto self = weak.lock();
            if (!self || !self->view || !self->view->parent()) return;
            // The fade takes only the view off the display. bubble_ stays set until removeBubble
            // or the next bubble.
            self->tweens->to(self->view, {.alpha = 0, .timeMs = 500, .onComplete = [weak](engine::DisplayObject&) {
                                              if (auto gone = weak.lock(); gone && gone->view) gone->view->removeSelf();
                                          }});
        });
    }
    bubble_ = bubble;
    return bubble_;
}

void EasterRabbit::removeBubble() {
    if (!bubble_) return;
    // Tweens stop before the view goes, so none of them works on a removed object.
    bubble_->tweens->cancelAll();
    if (bubble_->view) bubble_->view->removeSelf();
    bubble_.reset();
}

void EasterRabbit::destroy() {
    removeBubble();
    if (sprite_) sprite_->removeSelf();
    sprite_.reset();
}
