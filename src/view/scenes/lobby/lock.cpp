/*
 * Builds the lock picture over a game's thumbnail and runs its two animations, the occasional
 * tease and the final break. The build step makes two locks in one body group: a plain one shown
 * first, and a teaser one that the first tease swaps in for good. Tease tweens and the timer for
 * the next tease live in tease_, the break's tweens in breaking_, so pausing the tease leaves a
 * running break alone. Each tease arms the next by a random timer until the badge breaks or is
 * destroyed. After destroy every animation method returns at once.
 */
#include "src/view/scenes/lobby/lock.h"

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/particleManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using namespace kit;
namespace ease = engine::easing;

namespace {

// The point of every lock piece that sits on its group's origin, which is
// the centre of the tease's turns.
constexpr double kPivotX = 0.485, kPivotY = 0.64;
// How far openUp lowers the two moving parts of the teaser lock.
constexpr double kDrop = 5;
constexpr double kBubbleY = 6;

// Each badge's particle update has a name of its own, so that destroying
// one badge does not stop the sparks of another that is breaking.
int nextBadgeNumber() {
    static int number = 0;
    return ++number;
}

std::shared_ptr<engine::DisplayObject> piece(const std::shared_ptr<engine::Group>& parent, const char* path) {
    auto image = _newImg(parent, path);
    image->setAnchor(kPivotX, kPivotY);
    return image;
}

// Both spark kinds share this motion and differ in name, image and size alone.
engine::particles::ParticleKind sparkKind(const std::string& name, const char* image, double size) {
    return {.name = name,
            .image = std::string("assets/res/") + image + ".png",
            .width = size,
            .height = size,
            .shape = engine::particles::EmissionShape::Disc,
            .emissionRadius = 20,
            .speed = 150,
            .speedChange = -2,
            .directionVariation = 360,
            .weight = 0.05,
            .rotation = 0,
            .rotationChange = 360,
            .alpha = 0,
            .fadeInSpeed = 2,
            .fadeOutSpeed = -2,
            .fadeOutDelayMs = 500,
            .lifetimeMs = 1000,
            .removeOffScreen = true};
}

}  // namespace

// The constructor takes the private Key, so outside code has to come through here and never holds
// a badge whose groups are still null. Shared ownership is needed too, since the teases call
// weak_from_this.
std::shared_ptr<LockBadge> LockBadge::create(const LobbyLockParams& params) {
    auto badge = std::make_shared<LockBadge>(Key{}, params);
    badge->build();
    return badge;
}

std::shared_ptr<LobbyLock> newLockBadge(const LobbyLockParams& params) { return LockBadge::create(params); }

LockBadge::LockBadge(Key, const LobbyLockParams& params)
    : params_(params),
      tease_(TweenGroup::create()),
      breaking_(TweenGroup::create()),
      particleName_("unlockBreakLock-" + params.slug + "-" + std::to_string(nextBadgeNumber())) {
    if (!(params_.vipLevel > 0)) params_.vipLevel = 0;  // NaN and below 0 count as none
}

LockBadge::~LockBadge() { destroy(); }

std::string LockBadge::emitterName() const { return "sparkle-unlock" + params_.slug; }

// The order of creation is the drawing order: background, teaser lock, plain lock, overlay. The
// teaser lock starts at alpha 0, so the plain one shows until a tease swaps them. back2_ and
// bottom_ are kept as members because openUp moves them, while the piece between them stays still.
void LockBadge::build() {
    view_ = _newGrp();
    view_->setName("lobby.lock");
    view_->setScale(0.8, 0.8);
    body_ = _newGrp(view_);
    background_ = _newImg(body_, "games/lock_bg");
    teaserLock_ = _newGrp(body_);
    teaserLock_->setY(kRestY);
    teaserLock_->setAlpha(0);
    back2_ = piece(teaserLock_, "games/lock_back2_icon");
    piece(teaserLock_, "games/lock_backlock_icon");
    bottom_ = _newGrp(teaserLock_);
    piece(bottom_, "games/lock_back1_icon");
    plainLock_ = _newGrp(body_);
    plainLock_->setY(kRestY);
    plainIcon_ = piece(plainLock_, "games/lock_icon");
    overlay_ = _newImg(body_, "games/lock_overlay");
    if (params_.unLockable) {
        buildUnlockableLook();
    } else {
        buildBadgeBatch();
    }
}

// The batch hangs in bottom_, so the rank or level drops together with that part when the lock
// opens, and it is seen only once the teaser lock is shown.
void LockBadge::buildBadgeBatch() {
    auto batch = _newGrp(bottom_);
    batch->setY(kBubbleY);
    std::shared_ptr<engine::DisplayObject> anchor;
    if (isVipLock()) {
        const int rank =
            static_cast<int>(engine::json::wholeNumber(params_.vipLevel, 0, engine::json::range::kLevel, "game:unlockGroup"));
        anchor = _newImg(batch, "loyalty/ico_top_" + LoyaltyManager::getLoyaltyRankName(rank));
        anchor->setScale(0.6, 0.6);
    } else {
        anchor = _newImg(batch, "mainbar-v3/generic_notification");
        const double h = anchor->height();
        TextOption word;
        word.text = S_("levelup.label_level");
        word.size = 5;
        word.font = UiManager::getBoldFont();
        word.y = -h * 0.18;
        word.maxWidth = anchor->width() * 0.8;
        Utils::createTextOption(batch.get(), word)->group()->setName("lobby.lock.word");
        // The level number copies the word's options and changes text, size and height only. For a
        // bubble 50 high the word stands at y -9 and the number at 6.
        TextOption level = word;
        level.text =
            std::to_string(engine::json::wholeNumber(params_.unlockLevel, 0, engine::json::range::kLevel, "game:unlockLevel"));
        level.size = 9;
        level.y = h * 0.12;
        Utils::createTextOption(batch.get(), level)->group()->setName("lobby.lock.level");
    }
    anchor->setName(isVipLock() ? "lobby.lock.rank" : "lobby.lock.bubble");
    if (params_.premiumUnlockable) {
        auto premium = _newImg(batch, "common/avatar_premium_badge");
        premium->setName("lobby.lock.premium");
        // Puts the premium badge at the lower right corner of the scaled anchor: a rank image 50
        // wide at scale 0.6 gives x = 50 * 0.6 / 2 = 15.
        premium->setPosition(anchor->width() * anchor->xScale() / 2, anchor->height() * anchor->yScale() / 2);
    }
}

// This look goes on the plain lock, which stays visible because teasePayUnlockEffect returns early
// for such a badge.
void LockBadge::buildUnlockableLook() {
    auto bubble = _newImg(plainLock_, "mainbar-v3/generic_notification_green");
    bubble->setY(kBubbleY);
    auto check = _newImg(plainLock_, "games/lock_check");
    check->setY(kBubbleY);
    check->setScale(0.65, 0.65);
}

void LockBadge::teasePayUnlockEffect() {
    if (destroyed_ || params_.unLockable) return;
    // Clears what is left of an earlier tease, so that the new tweens start from the rest pose.
    pauseEffect();
    plainLock_->setVisible(false);
    teaserLock_->setAlpha(1);
    teaserLook_ = true;
    // The look has changed by now even if paid unlocking is off or the lock is breaking; only the
    // motion is left out.
    if (!dataManager->isFeatureEnabled("unlockGames") || moving_) return;

    ++teases_;
    const std::int64_t d = _random(1500, 4000);
    // A strong pointer in the callback would close a ring from the badge over tease_ back to the
    // badge and keep it alive.
    std::weak_ptr<LockBadge> weak = weak_from_this();
    // With d = 2000 the lock turns from 2000 to 2500 ms, then openUp drops the parts while the
    // lock turns the other way until 3000. The parts go back up between 4500 and 4800.
    tease_->to(teaserLock_, {.rotation = 5 + 5 * _random(),
                             .timeMs = 500,
                             .delayMs = d,
                             .easing = ease::continuousLoop,
                             .onComplete = [weak](engine::DisplayObject&) {
                                 if (auto self = weak.lock(); self && !self->destroyed_) self->openUp();
                             }});
    tease_->to(teaserLock_, {.rotation = -5, .timeMs = 500, .delayMs = d + 500, .easing = ease::continuousLoop});
    tease_->to(body_, {.xScale = 1.07, .yScale = 1.07, .timeMs = 300, .delayMs = d, .easing = ease::outBack});
    tease_->to(body_, {.xScale = 1, .yScale = 1, .timeMs = 300, .delayMs = d + 300});
    scheduleNextTease();
}

void LockBadge::openUp() {
    // Both parts rest at y 0 of the teaser lock.
    for (const auto& part : {back2_, std::static_pointer_cast<engine::DisplayObject>(bottom_)}) {
        tease_->to(part, {.y = kDrop, .timeMs = 500, .easing = ease::outBounce});
        tease_->to(part, {.y = 0, .timeMs = 300, .delayMs = 2000, .easing = ease::inBack});
    }
}

// Stops the timer before arming a new one, so repeated calls leave one tease pending. The wait can
// be as short as 5000 ms while a tease with a long delay is still moving; teasePayUnlockEffect
// then resets it first.
void LockBadge::scheduleNextTease() {
    if (destroyed_ || moving_ || params_.unLockable || !dataManager->isFeatureEnabled("unlockGames")) return;
    tease_->stopTimer(nextTease_);
    std::weak_ptr<LockBadge> weak = weak_from_this();
    nextTease_ = tease_->timer(_random(5000, 30000), [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->nextTease_ = {};
        self->teasePayUnlockEffect();
    });
}

// Covers each value the tease tweens change; a new tween on another property needs its rest value
// here as well.
void LockBadge::restTeaserLock() {
    teaserLock_->setRotation(0);
    back2_->setY(0);
    bottom_->setY(0);
    body_->setScale(1, 1);
}

void LockBadge::pauseEffect() {
    if (destroyed_) return;
    tease_->cancelAll();
    nextTease_ = {};
    restTeaserLock();
}

// Arms the timer only, so the next tease comes after at least 5 seconds and not at once.
void LockBadge::unPauseEffect() {
    if (destroyed_) return;
    scheduleNextTease();
}

// moving_ is set before the tease is stopped and never goes back, so no tease can start over a
// breaking lock. The flashes end at 500 ms and the view fades from 600 to 1200 ms. The badge stays
// alive afterwards, and its particle update stays registered until destroy.
void LockBadge::breakLock() {
    if (destroyed_) return;
    particleManager->registerParticleUpdate(particleName_);
    soundManager->playSFX("unlock_game");
    moving_ = true;
    pauseEffect();
    flash(background_, 0);
    flash(plainIcon_, 0.01);
    flash(overlay_, 0.01);
    breaking_->to(view_, {.alpha = 0, .timeMs = 600, .delayMs = 600});
    sparks();
}

void LockBadge::flash(const std::shared_ptr<engine::DisplayObject>& object, double from) {
    if (!engine::setFillEffect(*object, "brightness")) return;
    engine::setEffectParam(*object, "intensity", from);
    breaking_->to(object, {.effect = {{"intensity", 1.5}}, .timeMs = 500, .onComplete = [](engine::DisplayObject& o) {
                               engine::clearFillEffect(o);
                           }});
}

void LockBadge::sparks() {
    auto& particles = particleManager->getParticleClass();
    const std::string name = emitterName();
    // The name depends on the slug alone, so an emitter still standing under it has to go before a
    // new one is created.
    particles.deleteEmitter(name, true);
    const std::string first = "unlock2" + params_.slug, second = "unlock3" + params_.slug;
    particles.defineKind(sparkKind(first, "levelup/chainparticle", 19));
    particles.defineKind(sparkKind(second, "levelup/chainparticle2", 24));
    particles.createEmitter(view_.get(), {.name = name});
    particles.attachBurst(name, first, 6, 300, 1000);
    particles.attachBurst(name, second, 6, 300, 1000);
    particles.start(name);
}

// Runs at most once, whether called by the owner or by the destructor. The flag goes up first, so
// that a callback arriving during the teardown finds the badge closed.
void LockBadge::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    tease_->cancelAll();
    breaking_->cancelAll();
    nextTease_ = {};
    // A badge can be released after the managers are gone, so the manager is asked for only while
    // it exists.
    if (particleManager.exists()) particleManager->unRegisterParticleUpdate(particleName_);
    if (view_) view_->removeSelf();
}
