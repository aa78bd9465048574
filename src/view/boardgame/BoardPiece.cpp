/*
 * Gives each board piece a display group, theme pictures, delayed steps and a turning glow.
 * Transitions and timers started here run in tweens_, so cancelling that one group in destroy() or
 * the destructor stops them together. destroyed_ is the second guard: later() and spinGlowPair()
 * test it before going on. The glow runs from makeGlowPair() to enterGlowPair(), whose end starts
 * spinGlowPair(), which then restarts itself.
 */
#include "src/view/boardgame/BoardPiece.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/transition/Transition.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

BoardPiece::BoardPiece(std::string theme)
    : theme_(std::move(theme)), view_(kit::_newGrp()), tweens_(TWEEN->createTweenGroup()) {}

// Covers a piece dropped without destroy(): the glow callbacks hold a bare this and must not
// outlive it.
BoardPiece::~BoardPiece() {
    if (tweens_) tweens_->cancelAll();
}

void BoardPiece::destroy() {
    if (destroyed_) return;
    // Set before the teardown, so a nested destroy() returns at once.
    destroyed_ = true;
    tweens_->cancelAll();
    view_->removeSelf();
}

std::string BoardPiece::themePath(const std::string& theme, std::string_view name) {
    return "boardgame" + theme + "/" + std::string(name);
}

std::shared_ptr<engine::DisplayObject> BoardPiece::themeImage(engine::Group* parent, std::string_view name) const {
    const std::string path = themePath(theme_, name);
    auto image = kit::_newImg(parent, path);
    // A missing picture's placeholder keeps the name it stands for.
    if (image->name().empty()) image->setName(path);
    return image;
}

// Needs a piece already owned by a shared_ptr. In a constructor the weak pointer would be empty
// and fn would never run.
void BoardPiece::later(std::int64_t delayMs, std::function<void()> fn) {
    std::weak_ptr<BoardPiece> weak = weak_from_this();
    tweens_->timer(delayMs, [weak, fn = std::move(fn)] {
        // Held for the call: the step may close the piece's owner.
        if (auto self = weak.lock(); self && !self->destroyed_) fn();
    });
}

void BoardPiece::sound(const std::string& name) { soundManager->playSFX(name); }

BoardPiece::GlowPair BoardPiece::makeGlowPair(engine::Group* parent) const {
    GlowPair pair{themeImage(parent, "layer_nextround_glow"), themeImage(parent, "layer_nextround_glow")};
    return pair;
}

void BoardPiece::enterGlowPair(const GlowPair& pair) {
    const std::pair<std::shared_ptr<engine::DisplayObject>, double> copies[] = {{pair.first, 180}, {pair.second, -180}};
    for (const auto& [copy, turn] : copies) {
        copy->setAlpha(0);
        copy->setScale(0.01, 0.01);
        copy->setRotation(turn);
    }
    tweens_->to(pair.first, {.alpha = 0.8, .xScale = 1, .yScale = 1, .rotation = 0, .timeMs = 1200, .delayMs = 200});
    // Both copies finish at 1400 ms, so one callback is enough to start the turn.
    tweens_->to(pair.second, {.alpha = 0.7, .xScale = 0.8, .yScale = 0.8, .rotation = 0, .timeMs = 1200,
                              .delayMs = 200, .onComplete = [this, pair](engine::DisplayObject&) { spinGlowPair(pair); }});
}

void BoardPiece::spinGlowPair(const GlowPair& pair) {
    if (destroyed_) return;
    // The target counts from the current angle: 0 to 180, then 180 to 360, so the glow never turns
    // back.
    tweens_->to(pair.first, {.alpha = 0.7, .xScale = 1, .yScale = 1, .rotation = pair.first->rotation() + 180,
                             .timeMs = 4000});
    // The next cycle starts when the second copy's ends.
    tweens_->to(pair.second, {.alpha = 0.8, .xScale = 1.2, .yScale = 1.2, .rotation = pair.second->rotation() - 180,
                              .timeMs = 4000, .onComplete = [this, pair](engine::DisplayObject&) { spinGlowPair(pair); }});
}
