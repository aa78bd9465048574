/*
 * Builds a ladder that stacks gems, drops them out of a door, runs a rope and shows a risk button.
 * updateGems() changes the stack one gem at a time; an animated removal passes from removeGem()
 * through openDoor() to dropWaitingGems(), which also slides the rest down. Three tween groups
 * keep the motions apart, `tweens_` for gems, `swingTweens_` for door and handle and `ropeTweens_`
 * for the rope, so the rope can be stopped whole without touching the others. Their callbacks hold
 * a plain `this`, so destroy() cancels all three groups, and the destructor calls it too.
 */
#include "src/view/riskyBar/components/ladder.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kRopeAxis = 10, kRopeSide = 3;

std::shared_ptr<engine::DisplayObject> swallowing(std::shared_ptr<engine::DisplayObject> image) {
    kit::Utils::stopPropagation(*image);
    return image;
}

}  // namespace

std::shared_ptr<RiskyBarLadder> RiskyBarLadder::create(const std::string& theme, std::function<void()> onRiskButton) {
    auto ladder = std::make_shared<RiskyBarLadder>();
    ladder->theme_ = theme;
    ladder->tweens_ = TweenGroup::create();
    ladder->ropeTweens_ = TweenGroup::create();
    ladder->swingTweens_ = TweenGroup::create();
    auto& view = ladder->view_;
    view = kit::_newGrp();
    view->setName("riskyBar.ladder");
    const std::string folder = theme + "/ladder/";

    // The rope runs behind the background, seen only through its mask.
    ladder->rope_ = kit::_newGrp(view);
    // Each strand is two pieces end to end, the second one height above the first, so a strand
    // still reaches up while it moves down.
    for (int i = 0; i < 2; ++i) {
        auto up = kit::_newImg(ladder->rope_, folder + "rope");
        auto down = kit::_newImg(ladder->rope_, folder + "rope");
        up->setPosition(kRopeAxis + kRopeSide, -up->height() * i);
        down->setPosition(kRopeAxis - kRopeSide, -down->height() * i);
        ladder->ropeUp_.push_back(up);
        ladder->ropeDown_.push_back(down);
    }
    if (engine::setMask(*ladder->rope_, kRopeMask)) {
        engine::setMaskScale(*ladder->rope_, assetManager->getMaskSize(), assetManager->getMaskSize());
        engine::setMaskX(*ladder->rope_, kRopeAxis);
    }

    auto background = swallowing(kit::_newImg(view, folder + "background"));
    background->setY(kTopEdge + background->height() / 2);
    const double left = -background->width() / 2, bottom = kTopEdge + background->height();
    ladder->door_ = swallowing(kit::_newImg(view, folder + "door"));
    ladder->door_->setAnchor(0.75, 0.5);
    ladder->door_->setPosition(left + ladder->door_->width() * 0.75, bottom - ladder->door_->height() / 2 - 2);
    ladder->door_->setName("riskyBar.door");
    ladder->handle_ = swallowing(kit::_newImg(view, folder + "handle"));
    ladder->handle_->setAnchor(0.5, 0.75);
    ladder->handle_->setPosition(0, kTopEdge + 22);
    ladder->handle_->setName("riskyBar.handle");
    for (const auto& pivot : {ladder->handle_, ladder->door_}) {
        kit::_newImg(view, folder + "wheelbutton")->setPosition(pivot->x(), pivot->y());
    }
    ladder->holder_ = kit::_newGrp(view);
    ladder->holder_->setY(20);
    ladder->holder_->setName(kHolderName);

    auto& button = ladder->button_;
    button = kit::_newGrp(view);
    button->setName("riskyBar.riskbutton");
    button->setY(kTopEdge);
    kit::_newImg(button, folder + "riskbutton")->setAlpha(0.01);
    kit::TextOption label{.text = kit::Utils::toUpper(kit::S_("riskbarevent.riskbutton")), .size = 8,
                          .font = UiManager::getBoldFont(), .maxWidth = 25};
    button->insert(kit::Utils::createBorderTextOption(label, "FFFFFF", "000000", 1, 0.1)->group());
    button->setVisible(false);
    // The listener belongs to the button itself, so a shared pointer here would form a cycle and
    // keep the group alive.
    std::weak_ptr<engine::Group> weakButton = button;
    button->addTouchListener([weakButton, onRiskButton = std::move(onRiskButton)](const engine::TouchEvent& e) {
        auto shown = weakButton.lock();
        if (!shown || !shown->isVisible()) return false;
        if (e.phase == engine::TouchPhase::Ended && onRiskButton) onRiskButton();
        return true;
    });

    ladder->gemGroup_ = kit::_newGrp(view);
    ladder->gemGroup_->setY(kGemBottom);
    return ladder;
}

RiskyBarLadder::~RiskyBarLadder() { destroy(); }

void RiskyBarLadder::sound(const std::string& name, std::int64_t delayMs) const {
    const std::string path = theme_ + "/sounds/" + name;
    if (delayMs <= 0) {
        soundManager->playSFX(path);
    } else {
        soundManager->playDelayedSound(path, delayMs);
    }
}

void RiskyBarLadder::updateGems(int count, bool addGem, bool animate) {
    if (!view_ || count == getGemAmount()) return;
    // The count drops as soon as removeGem() takes a gem out, before its animation, so the loop
    // does not wait. A negative count is raised to 0: removeGem() does nothing on an empty stack,
    // and the loop would never end.
    if (addGem) {
        while (getGemAmount() < count) this->addGem(animate);
    } else {
        while (getGemAmount() > std::max(count, 0)) removeGem(animate);
    }
}

void RiskyBarLadder::addGem(bool animate) {
    auto gem = kit::_newImg(gemGroup_, theme_ + "/ladder/gem");
    gem->setName("riskyBar.gem");
    // The size before the push is the new gem's place: the third gem gets place 2 and rests at
    // -21.
    const double y = restY(gems_.size());
    gems_.push_back(gem);
    if (!animate) {
        gem->setY(y);
        return;
    }
    gem->setY(-kGemFallFrom);
    gem->setRotation(-200);
    tweens_->to(gem, {.y = y, .rotation = 0, .timeMs = kGemMoveMs, .easing = engine::easing::inSine});
    sound("gem_drop", kGemSoundMs);
}

void RiskyBarLadder::removeGem(bool animate) {
    if (gems_.empty()) return;
    auto gem = gems_.front();
    gems_.erase(gems_.begin());
    if (!animate) {
        tweens_->cancel(gem);
        gem->removeSelf();
        return;
    }
    // Every gem waiting at the door falls once it is open, also when a later
    // removal swung it open again before it was.
    falling_.push_back(gem);
    // `falling_` holds the gem until it has dropped out, so destroy() can still remove it;
    // `atDoor_` holds it only until the door is open.
    atDoor_.push_back(gem);
    openDoor([this] { dropWaitingGems(); });
}

// Three removals in a row swing the door afresh each time, yet one call here drops all three. A
// call that finds the list empty leaves without a sound.
void RiskyBarLadder::dropWaitingGems() {
    if (atDoor_.empty()) return;
    sound("gem_fall");
    for (const auto& gem : atDoor_) {
        tweens_->cancel(gem);
        tweens_->to(gem, {.y = gem->y() + 150, .alpha = 0, .rotation = gem->rotation() + 360, .timeMs = kGemMoveMs,
                          .easing = engine::easing::inSine, .onComplete = [this, gem](engine::DisplayObject&) {
                              gem->removeSelf();
                              falling_.erase(std::remove(falling_.begin(), falling_.end(), gem), falling_.end());
                          }});
    }
    atDoor_.clear();
    // The gems above slide down into their places.
    for (std::size_t k = 1; k <= gems_.size(); ++k) {
        const auto& rest = gems_[k - 1];
        // Each gem starts 10 ms after the one below it: the lowest moves from 10 to 210 ms and
        // sounds at 200.
        tweens_->cancel(rest);
        tweens_->to(rest, {.y = restY(k - 1), .timeMs = 200, .delayMs = static_cast<std::int64_t>(k) * 10});
        sound("gem_drop", static_cast<std::int64_t>(k) * 10 + 190);
    }
}

// Gems already handed to `falling_` by an animated removal are left alone here; destroy() removes
// those itself.
void RiskyBarLadder::resetGems() {
    for (const auto& gem : gems_) {
        tweens_->cancel(gem);
        gem->removeSelf();
    }
    gems_.clear();
}

void RiskyBarLadder::openDoor(std::function<void()> onOpen) {
    if (!view_) return;
    // Older door tweens go first, or a close still pending would shut the door during the new
    // swing. The door is open at 2000 ms, when onOpen runs, begins to close at 3000 and is shut at
    // 5000.
    swingTweens_->cancel(door_);
    swingTweens_->to(door_, {.rotation = -90, .timeMs = kSwingMs, .easing = engine::easing::outBounce,
                             .onComplete = [onOpen = std::move(onOpen)](engine::DisplayObject&) {
                                 if (onOpen) onOpen();
                             }});
    swingTweens_->to(door_, {.rotation = 0, .timeMs = kSwingMs, .delayMs = kDoorCloseAfterMs,
                             .easing = engine::easing::outBounce});
}

void RiskyBarLadder::setRiskMode(bool on) {
    if (!view_) return;
    // Stopping first lets a repeated `true` restart the rope instead of leaving two cycles
    // running. The flag has to be set before ropeCycle(), which returns without it.
    stopRope();
    swingTweens_->cancel(handle_);
    if (on) {
        ropeRunning_ = true;
        ropeCycle();
    }
    swingTweens_->to(handle_, {.rotation = on ? 45.0 : 0.0, .timeMs = kSwingMs, .easing = engine::easing::outBounce});
}

// Up pieces rise and down pieces sink by half their height, then all jump
// back: an endless rope.
void RiskyBarLadder::ropeCycle() {
    if (!ropeRunning_) return;
    for (std::size_t i = 0; i < ropeUp_.size(); ++i) {
        // With a height of 100, the up pieces go from 0 and -100 to -50 and -150, the down pieces
        // to 50 and -50. The jump back is unseen only if the image repeats every half height.
        const double h = ropeUp_[i]->height();
        ropeUp_[i]->setY(-h * static_cast<double>(i));
        ropeDown_[i]->setY(-h * static_cast<double>(i));
        ropeTweens_->to(ropeUp_[i], {.y = -h * static_cast<double>(i) - h / 2, .timeMs = kRopeCycleMs});
        ropeTweens_->to(ropeDown_[i], {.y = -h * static_cast<double>(i) + h / 2, .timeMs = kRopeCycleMs});
    }
    ropeTweens_->timerId("rope", kRopeCycleMs, [this] { ropeCycle(); });
}

void RiskyBarLadder::stopRope() {
    ropeRunning_ = false;
    if (ropeTweens_) ropeTweens_->cancelAll();
}

void RiskyBarLadder::insertCharacterInButton(const std::shared_ptr<engine::Group>& character) {
    if (!view_ || !character) return;
    holder_->insert(character);
    // The sound plays only when the button appears, not when a character is inserted while it
    // already shows.
    if (!button_->isVisible()) {
        sound("risktopbutton");
        button_->setVisible(true);
    }
}

// Only visibility changes: the character stays in `holder_`, and the next
// insertCharacterInButton() shows the button with its sound again.
void RiskyBarLadder::hideFakeButton() {
    if (button_) button_->setVisible(false);
}

bool RiskyBarLadder::isButtonVisible() const { return button_ && button_->isVisible(); }

// Runs a second time from the destructor after an explicit call, so its steps accept empty lists
// and null pointers. Tweens are cancelled before `falling_` is walked, as their end handler erases
// from that list.
void RiskyBarLadder::destroy() {
    resetGems();
    stopRope();
    if (swingTweens_) swingTweens_->cancelAll();
    if (tweens_) tweens_->cancelAll();
    for (const auto& gem : falling_) gem->removeSelf();
    falling_.clear();
    atDoor_.clear();
    if (view_) view_->removeSelf();
    view_.reset();
    rope_.reset();
    gemGroup_.reset();
    holder_.reset();
    button_.reset();
    door_.reset();
    handle_.reset();
    ropeUp_.clear();
    ropeDown_.clear();
}
