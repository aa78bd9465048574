/*
 * Shows the losing side's character with falling tears and two lines of text, then waits for a
 * touch to leave. init() builds the scene and starts the entrance, the tear loops and the timer
 * that sets ready_. touchCharacter() sets leaving_, fades everything out and has uiManager hide
 * the overlay. The two flags steer the layer: a touch needs ready_, and cry() and blink() start
 * nothing once leaving_ is set.
 */
#include "src/view/events-v2/gold-rush/loose-layer.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/ui/effects/paticleSparkleEffect.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace channelrace::gold {

namespace {
// The title stands just above the character, below the race frame's chat
// bar, which shows through the darkener.
constexpr double kTitleY = -78, kSubtitleY = 78, kHintY = 100;
// Where the eyes are on each character.
struct Eye {
    double x, y;
};
// x is the distance of either eye from the middle; init() negates it for the left one. The fox's
// tears thus start at -14 and 14, both at y -36.
Eye eyeOf(const std::string& side) { return side == "fox" ? Eye{14, -36} : Eye{10, -30}; }
}  // namespace

void LooseLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    const auto* looser = params.get<std::string>("looser");
    // Just the exact text "billy" selects billy; a missing or different value gives fox, so the
    // image names and colours have two cases to cover.
    side_ = looser && *looser == "billy" ? "billy" : "fox";
    // Cleared before the tears are made, because cry() returns at once while leaving_ is set.
    ready_ = leaving_ = false;
    sparkles_.clear();
    present();
    auto& content = *this->content();
    content.setName("gold-rush.lose");
    auto& tweens = *tweenGroup();
    for (double x : {-90.0, 90.0}) {
        auto sparkle = PaticleSparkleEffect::init(tweenGroup());
        sparkle->view()->setPosition(x, -10);
        sparkle->view()->setAlpha(0.8);
        content.insert(sparkle->view());
        sparkles_.push_back(sparkle);
    }
    character_ = kit::_newImg(&content, "goldrushevent/endgame/lose_" + side_);
    character_->setName("gold-rush.lose.character");
    character_->setHitTestable(true);
    // Returns true for each phase, so the whole touch is taken here, though only its start counts.
    character_->addTouchListener([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::Began) touchCharacter();
        return true;
    });
    const auto text = [&](const std::string& value, double y, const std::string& colour, const char* name) {
        auto t = kit::Utils::createTextOption(&content, {.text = kit::Utils::toUpper(value), .size = 16,
                                                         .font = UiBlockers::getBoldFont(), .color = colour, .y = y,
                                                         .shadowColor = std::string("000000"), .maxWidth = 300});
        t->group()->setName(name);
        return t->group();
    };
    title_ = text(kit::S_("goldrushevent.ohno"), kTitleY, "ffffff", "gold-rush.lose.title");
    subtitle_ = text(kit::S_("goldrushevent.your_team_lost"), kSubtitleY, subtitleColour(), "gold-rush.lose.subtitle");
    hint_ = text(kit::S_("goldrushevent.taptoclose"), kHintY, "ffffff", "gold-rush.lose.hint");
    hint_->setAlpha(0);
    tears_ = kit::_newGrp(&content);
    const Eye eye = eyeOf(side_);
    // Odd tears belong to the left eye and even ones to the right. The number also staggers them:
    // they wait 500, 1000, 1500 and 2000 ms.
    for (int i = 1; i <= 4; ++i) {
        auto tear = kit::_newImg(tears_, "goldrushevent/endgame/lose_tear");
        tear->setAnchor(0.5, 0);
        cry(tear, i, i % 2 ? -eye.x : eye.x, eye.y);
    }
    // Takes the object's present y as its resting place, so that must be set first. The title,
    // resting at -78, jumps to -108 and drops back while it fades in.
    const auto enter = [&](const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
                           std::int64_t timeMs) {
        const double y = object->y();
        object->setY(y - 30);
        object->setAlpha(0);
        tweens.to(object, {.y = y, .alpha = 1, .timeMs = timeMs, .delayMs = delayMs, .easing = engine::easing::outBack});
    };
    enter(character_, 0, 500);
    enter(title_, 200, 600);
    enter(subtitle_, 400, 700);
    soundManager->playSFX("goldrushevent/sounds/cave_loop");
    soundManager->playSFX("goldrushevent/sounds/round_loose");
    tweens.timer(kReadyMs, [this] {
        ready_ = true;
        blink(hint_);
    });
}

// Runs one round of a tear; the end of its fade calls this again with the same i, so the wait of i
// x 500 ms returns in each round. The callbacks hold the tear weakly, so a pending tween does not
// keep it alive through its own closure, and they stop the chain when the tear is gone or the
// layer is leaving.
void LooseLayer::cry(const std::shared_ptr<engine::DisplayObject>& tear, int i, double x, double y) {
    if (isDestroyed() || leaving_) return;
    auto& random = engine::runtime().random();
    tear->setPosition(x, y);
    tear->setAlpha(0);
    tear->setYScale(0.2);
    const auto fallMs = random.integer(500, 1000);
    std::weak_ptr<engine::DisplayObject> held = tear;
    tweenGroup()->to(tear, {
        .alpha = 0.6, .yScale = 1, .timeMs = random.integer(500, 1000), .delayMs = i * 500,
        .easing = engine::easing::inSine, .onComplete = [this, held, i, x, y, fallMs](engine::DisplayObject&) {
            auto t = held.lock();
            if (!t || isDestroyed() || leaving_) return;
            tweenGroup()->to(t, {.y = y + tearFall(), .timeMs = fallMs, .easing = engine::easing::outQuad});
            // The fade begins at three quarters of the fall: for a fall of 800 ms it starts at 600
            // and ends between 650 and 800. Its end, not the fall's, starts the next round.
            tweenGroup()->to(t, {.alpha = 0, .yScale = 0.3, .timeMs = engine::runtime().random().integer(50, 200),
                                 .delayMs = fallMs * 3 / 4,
                                 .onComplete = [this, held, i, x, y](engine::DisplayObject&) {
                                     if (auto again = held.lock()) cry(again, i, x, y);
                                 }});
        }});
}

// Takes alpha from 0 to 1 and back every 2000 ms without an end of its own; touchCharacter() has
// to cancel it.
void LooseLayer::blink(const std::shared_ptr<engine::DisplayObject>& hint) {
    if (isDestroyed() || leaving_) return;
    tweenGroup()->to(hint, {.alpha = 1, .timeMs = 2000, .easing = engine::easing::continuousLoop, .iterations = -1});
}

void LooseLayer::touchCharacter() {
    if (isDestroyed() || !ready_ || leaving_) return;
    // Set before anything else, so a second touch during the exit cannot start the fades and the
    // closing timer again.
    leaving_ = true;
    auto& tweens = *tweenGroup();
    for (auto& sparkle : sparkles_) sparkle->destroy();
    sparkles_.clear();
    // The endless blink writes the same alpha as the fade below, so it has to stop first.
    tweens.cancel(hint_);
    tweens.to(hint_, {.alpha = 0, .timeMs = 100});
    // Cancelling a tear's tweens also breaks its chain to the next round; the tears then fade
    // together through their group.
    for (const auto& tear : tears_->children()) tweens.cancel(tear);
    tweens.to(tears_, {.alpha = 0, .timeMs = 200});
    tweens.to(title_, {.y = title_->y() + 50, .alpha = 0, .timeMs = 600, .easing = engine::easing::inBack});
    tweens.to(subtitle_, {.y = subtitle_->y() + 50, .alpha = 0, .timeMs = 600, .delayMs = 100,
                          .easing = engine::easing::inBack});
    tweens.to(character_, {.y = character_->y() + 80, .alpha = 0, .timeMs = 600, .delayMs = 300});
    // The last fade to end: 300 + 650 makes 950 ms, equal to kExitMs, so the overlay is hidden as
    // the darkener reaches zero. Change the two together.
    if (auto darkener = getDarkener()) tweens.to(darkener, {.alpha = 0, .timeMs = 650, .delayMs = 300});
    tweens.timer(kExitMs, [] { uiManager->hideOverlay(); });
}

// After a touch the sparkle list is already empty; on any other way out the sparkles are destroyed
// here. stopAll() silences every sound, not just the two that init() started.
void LooseLayer::destroy() {
    soundManager->stopAll();
    for (auto& sparkle : sparkles_) sparkle->destroy();
    sparkles_.clear();
    character_.reset();
    hint_.reset();
    title_.reset();
    subtitle_.reset();
    tears_.reset();
    BaseOverlay::destroy();
}

}  // namespace channelrace::gold
