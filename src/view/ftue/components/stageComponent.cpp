/*
 * Shows one stage of the map as a game thumbnail on a socket, dressed by the stage's state.
 * start() loads the thumbnail, and onAssetsComplete() then builds either the tappable form with
 * play button and lock, or the completed form with a checkmark. A tap opens the task overlay,
 * plays the unlock effect or shows the hint bubble, depending on the record and on what the
 * manager says at that moment. The manager's rays event can light up a lock after the button was
 * built.
 */
#include "src/view/ftue/components/stageComponent.h"

#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/transition/Easing.h"
#include "src/manager/ftueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ftue/components/gameIcon.h"
#include "src/view/ftue/components/infoBubble.h"
#include "src/view/ui/effects/explodeEffect.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {
constexpr const char* kThumb = "thumbnail";
constexpr std::int64_t kWobbleMs = 2000, kCheckmarkFlashMs = 3000;
}  // namespace

StageButton::Record StageButton::createCompVo(std::int64_t stageId, std::string gameSlug, std::string state) {
    return {.stageId = stageId, .gameSlug = std::move(gameSlug), .state = std::move(state)};
}

std::shared_ptr<StageButton> StageButton::create(const Record& record) {
    auto button = std::make_shared<StageButton>();
    button->start(record);
    return button;
}

// Covers a button dropped without destroy(); after destroy() listening_ is false and nothing is
// left to remove.
StageButton::~StageButton() {
    if (listening_ && ftueManager.exists()) ftueManager->removeListenerCallback(listener_);
}

void StageButton::start(const Record& record) {
    init();
    record_ = record;
    view->setName(std::string(kModule) + ":" + std::to_string(record_.stageId));
    stage_ = _newGrp();
    const std::string path = FtueGameIcon::thumbnailPath(record_.gameSlug);
    if (path.empty()) {
        refuseLoad("the game slug \"" + record_.gameSlug + "\" forms no content path");
        return;
    }
    auto list = BulkImageList::create();
    auto& entry = (*list)[kThumb];
    entry.url = path;
    entry.cache = false;
    loadAssets(list);
}

// 0 is the picture's own colour, higher values are greyer and negative ones stronger. The effect
// has to be set before its parameter, and without an image nothing happens.
void StageButton::setDesaturation(double intensity) {
    if (thumbImage_ && engine::setFillEffect(*thumbImage_, "desaturate")) {
        engine::setEffectParam(*thumbImage_, "intensity", intensity);
    }
}

void StageButton::onAssetsComplete(BulkImageList& list) {
    RemoteAssetObjectBase::onAssetsComplete(list);
    auto* entry = list.find(kThumb);
    // Without the thumbnail nothing more is built, so the button, the lock and the listener may
    // all be absent; the methods below test for that.
    if (!entry || !entry->group) return;
    thumb_ = entry->group;
    thumbImage_ = entry->image;
    stage_->insert(thumb_);
    thumb_->setY(-31);
    // Half grey is the starting look. Hold and completed stages keep it, while run and collected
    // ones go back to full colour below.
    setDesaturation(0.5);
    const std::string& state = record_.state;
    if (state == FtueManager::STATUS_RUN || state == FtueManager::STATUS_HOLD) {
        initMainStage();
        std::weak_ptr<RemoteAssetObjectBase> weak = weak_from_this();
        button_ = TouchGroupButton::create(stage_, [weak] {
            if (auto self = std::static_pointer_cast<StageButton>(weak.lock()); self && !self->isDestroyed) {
                self->onTouched();
            }
        });
        content->insert(button_->view());
    } else if (state == FtueManager::STATUS_COMPLETED || state == FtueManager::STATUS_COLLECTED) {
        initCompletedState();
        // content already holds the socket and the checkmark, so the thumbnail's group comes to
        // lie over them.
        content->insert(stage_);
    }
    if (state == FtueManager::STATUS_RUN || state == FtueManager::STATUS_COLLECTED) setDesaturation(0);
    // initMainStage() adds its parts to the same group after the thumbnail, which would otherwise
    // be covered by the socket.
    thumb_->toFront();
    // The stages float out of step with each other: 10 down and back.
    tweenGroup->to(view, {.y = 10, .relative = true, .timeMs = 2 * kWobbleMs, .delayMs = _random(0, 1999),
                          .easing = engine::easing::continuousLoop, .iterations = -1});
}

// The play button is built even under a lock, so that unlocking only has to take the lock away.
void StageButton::initMainStage() {
    _newImg(stage_, "ftue/gameasset_socket_activ")->setY(-8);
    playGroup_ = _newGrp(stage_);
    playGroup_->setY(56);
    _newImg(playGroup_, "ftue/btn_play")->setScale(0.8, 0.8);
    // The button's word is a fixed source text, translated by the catalogue.
    Utils::createTextOption(playGroup_.get(), {.text = _("PLAY"), .size = 15, .font = UiManager::getBoldFont(),
                                               .color = "FFFFFF", .y = -3, .shadowColor = "000000",
                                               .shadowAlpha = 0.5, .shadowSizeX = 1, .shadowSizeY = 1});
    // A stage that the manager reports as unblocked still wears its lock, even with a record in
    // state run. Rays and a pulse mark it until a tap opens it.
    const bool unblocked = ftueManager->isUnblockedStage(record_.stageId);
    if (record_.state == FtueManager::STATUS_HOLD || unblocked) {
        lockGroup_ = _newGrp(stage_);
        lockGroup_->setY(55);
        _newImg(lockGroup_, "ftue/gameasset_socket_locked_btn");
        // Created between the plate and the icon, so the rays shine from behind the icon.
        rayGroup_ = _newGrp(lockGroup_);
        lockIcon_ = _newImg(lockGroup_, "ftue/gameasset_socket_lock_ico");
        lockIcon_->setPosition(1, -1);
        if (unblocked) {
            initRays();
            lockPulse();
        }
    } else if (record_.state == FtueManager::STATUS_RUN) {
        playPulse();
    }
    std::weak_ptr<RemoteAssetObjectBase> weak = weak_from_this();
    listener_ = ftueManager->addListenerCallback([weak](const std::string& eventName) {
        if (auto self = std::static_pointer_cast<StageButton>(weak.lock()); self && !self->isDestroyed) {
            self->onCallback(eventName);
        }
    });
    listening_ = true;
}

void StageButton::initCompletedState() {
    auto socket = _newImg(content, "ftue/gameasset_socket_complete");
    socket->setY(-10);
    auto checkmark = _newImg(content, "ftue/gameasset_socket_checkmark");
    checkmark->setY(50);
    // The timer holds the checkmark weakly and so does not keep it alive after the view has gone.
    tweenGroup->timer(kCheckmarkFlashMs, [weak = std::weak_ptr<engine::DisplayObject>(checkmark)] {
        if (auto c = weak.lock()) Anim::flash(c, 0.3);
    }, 0);
}

void StageButton::onTouched() {
    // Asked before the state: an unblocked stage may already be in state run, and its tap must
    // open the lock first, not the overlay.
    if (ftueManager->isUnblockedStage(record_.stageId)) {
        onLockTouched();
    } else if (record_.state == FtueManager::STATUS_RUN) {
        ftueManager->showTaskOverlay(record_.stageId);
    } else {
        onLockTouched();
    }
}

// Opens the lock or shows the hint. clickLock_ drops further taps while the unlock effect runs and
// is released by its last timer; on the hint path showInfoBubble() releases it within the same
// tap.
void StageButton::onLockTouched() {
    if (clickLock_) return;
    clickLock_ = true;
    // The status is read anew from the manager, because record_ keeps the state from the time of
    // building and the stage may have become playable since.
    if (ftueManager->getStageStatusById(record_.stageId) == FtueManager::STATUS_RUN && lockIcon_) {
        unlockEffect();
        return;
    }
    if (lockIcon_) {
        // Set upright first, so that a tap during an earlier shake does not start from a tilted
        // icon.
        lockIcon_->setRotation(0);
        Anim::rotaShake(lockIcon_, 5, 500);
    }
    soundManager->playSFX("ftue/sounds/rock_effect");
    showInfoBubble();
}

void StageButton::showInfoBubble() {
    const auto id = record_.stageId;
    // The first tap makes the bubble, and later ones hide or show the same one, 100 above the
    // middle of content.
    FtueInfoBubble::toggle(bubble_, [id] { return FtueInfoBubble::createSmall(id); }, *content, -100);
    clickLock_ = false;
}

// Shrinks the rays and the icon at once; two timers then burst the stone and turn the button into
// a playable one. It needs lockIcon_, which the caller has tested.
void StageButton::unlockEffect() {
    Anim::rotaShake(lockIcon_, 5, 500);
    for (auto* ray : {&rayA_, &rayB_}) {
        if (!*ray) continue;
        tweenGroup->to(*ray, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = 300,
                              .easing = engine::easing::outBack,
                              .onComplete = [](engine::DisplayObject& r) { r.removeSelf(); }});
    }
    // Each ray takes itself off the view when its tween ends, so the members can be cleared now.
    rayA_.reset();
    rayB_.reset();
    // Ends the endless pulse, which would fight the shrinking over the same scale. lockPulsing_
    // stays true, so lockPulse() does not start it again.
    tweenGroup->cancel(lockIcon_);
    tweenGroup->to(lockIcon_, {.xScale = 0.01, .yScale = 0.01, .timeMs = 450, .easing = engine::easing::inCubic});
    // The fade covers the last 50 ms of the shrinking: 400 + 50 = 450.
    tweenGroup->to(lockIcon_, {.alpha = 0, .timeMs = 50, .delayMs = 400, .easing = engine::easing::inCubic});
    soundManager->playSFX("ftue/sounds/rock_effect2");
    soundManager->playSFX("ftue/sounds/rock_effect");

    std::weak_ptr<RemoteAssetObjectBase> weak = weak_from_this();
    auto self = [weak]() { return std::static_pointer_cast<StageButton>(weak.lock()); };
    tweenGroup->timer(kExplodeAtMs, [self] {
        auto s = self();
        if (!s || s->isDestroyed) return;
        // The stage holds the burst: an effect that goes stops its fragments
        // before they fly.
        s->burst_ = std::make_shared<ExplodeEffect>(s->tweenGroup);
        s->content->insert(s->burst_->view());
        s->burst_->view()->setY(50);
        s->burst_->stream("ftue/gameasset_socket_stone1", 50, 2000, false, true);
        soundManager->playSFX("ftue/sounds/stone_explosion");
        s->tweenGroup->to(s->lockGroup_, {.alpha = 0, .timeMs = 100, .delayMs = 50, .easing = engine::easing::inCubic});
    });
    tweenGroup->timer(kUnlockedAtMs, [self] {
        auto s = self();
        if (!s || s->isDestroyed) return;
        s->clickLock_ = false;
        s->playPulse();
        // Set outright as well, so the lock is hidden whatever the fade has reached.
        s->lockGroup_->setAlpha(0);
        // onTouched() chooses the task overlay by this state; left on hold, the stage would go on
        // answering taps as a locked one.
        s->record_.state = FtueManager::STATUS_RUN;
        ftueManager->setUnblockedStage(s->record_.stageId);
        // Stronger colour than the picture for a moment, then back.
        s->tweenGroup->to(s->thumbImage_, {.effect = {{"intensity", -0.75}}, .timeMs = 750,
                                           .easing = engine::easing::inCubic});
        // The first tween ends at 750 ms, the strong colour holds for 150 ms, and this one is back
        // at plain colour at 900 + 200 = 1100 ms.
        s->tweenGroup->to(s->thumbImage_, {.effect = {{"intensity", 0}}, .timeMs = 200, .delayMs = 900,
                                           .easing = engine::easing::inCubic});
        soundManager->playDelayedSound("ftue/sounds/unlock", 150);
    });
}

void StageButton::initRays() {
    // The rays may be asked for at building and again by the manager's event; a second call adds
    // none while the first pair is there.
    if (!rayGroup_ || rayA_) return;
    rayA_ = _newImg(rayGroup_, "ftue/chest_rays");
    rayB_ = _newImg(rayGroup_, "ftue/chest_rays");
    rayB_->setRotation(90);
    for (auto& ray : {rayA_, rayB_}) {
        ray->setAlpha(0);
        ray->setScale(0.1, 0.1);
        ray->toBack();
    }
    tweenGroup->to(rayA_, {.alpha = 0.6, .xScale = 0.4, .yScale = 0.4, .timeMs = 750, .delayMs = 500,
                           .easing = engine::easing::outBack});
    tweenGroup->to(rayB_, {.alpha = 0.7, .xScale = 0.3, .yScale = 0.3, .timeMs = 650, .delayMs = 400,
                           .easing = engine::easing::outBack});
    // The two rays turn at different speeds, 80 degrees in 10 s against 160 in 12 s, so their
    // pattern keeps shifting.
    tweenGroup->to(rayA_, {.rotation = 80, .relative = true, .timeMs = 10000, .iterations = -1});
    tweenGroup->to(rayB_, {.rotation = 160, .relative = true, .timeMs = 12000, .iterations = -1});
}

void StageButton::playPulse() {
    // Called at building and after unlocking; the flag keeps a second endless tween off the same
    // group.
    if (playPulsing_ || !playGroup_) return;
    playPulsing_ = true;
    tweenGroup->to(playGroup_, {.xScale = 0.95, .yScale = 0.95, .timeMs = 4000,
                                .easing = engine::easing::continuousLoop, .iterations = -1});
}

void StageButton::lockPulse() {
    if (lockPulsing_ || !lockIcon_) return;
    lockPulsing_ = true;
    tweenGroup->to(lockIcon_, {.xScale = 0.85, .yScale = 0.85, .timeMs = 2000,
                               .easing = engine::easing::continuousLoop, .iterations = -1});
}

void StageButton::onCallback(const std::string& eventName) {
    // Buttons built without a lock have nothing to light up. Each listening button hears the
    // event, and the id test below leaves only the running stage.
    if (eventName != FtueManager::CALLBACK_SHOW_STAGE_RAYS || !lockGroup_) return;
    if (record_.stageId != ftueManager->getRunningStageId()) return;
    initRays();
    lockPulse();
}

// The listener goes first, so no event reaches a half-dismantled button. The burst was given this
// button's tween group and is therefore destroyed before the base class is. Cleared members make a
// second call skip these steps.
void StageButton::destroy() {
    if (listening_ && ftueManager.exists()) ftueManager->removeListenerCallback(listener_);
    listening_ = false;
    if (bubble_) bubble_->destroy();
    bubble_.reset();
    if (button_) button_->destroy();
    button_.reset();
    if (burst_) burst_->destroy();
    burst_.reset();
    RemoteAssetObjectBase::destroy();
}
