/*
 * Draws a treasure chest as a stack of image layers, picks its look once from the status in its
 * record, and plays the opening. Both factories lead into build(), which starts the glow, shine or
 * sparkles that fit the status. Taps reach onTapped(), which toggles a bubble for a chest in hold
 * or run and opens a completed one. The small chest goes straight from open() to openAndRain();
 * the big one plays its lock and lid first and follows after a timer. Timer callbacks hold weak
 * pointers, so a destroyed chest ignores late ones.
 */
#include "src/view/ftue/components/chest.h"

#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/ftue/components/infoBubble.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

using namespace kit;
using nlohmann::json;

namespace {
constexpr double kTapSize = 100;
constexpr int kMaxRainIcons = 12;
constexpr const char* kContext = "ftue.chest";

json rainIconStyle(bool big) {
    return {{"descVisible", false}, {"valueVisible", false}, {"valueSize", 16},     {"valueFgColor", "fffbf2"},
            {"valueBgColor", "#825D21"}, {"valueOffsetY", 0}, {"valueAlpha", 0}, {"iconScale", big ? 0.7 : 0.5}};
}

// Cuts a one-row sheet into a sprite: the sheet is as high as a frame, and its width is frameW
// times frames, as in 3 * 209.75 = 629.25. Returns null when the sheet can't be had, so callers
// test the result before they use it.
std::shared_ptr<engine::Sprite> sheetSprite(engine::Group& parent, const std::string& path, double frameW,
                                            double frameH, int frames, double sheetW) {
    auto sheet = assetManager->getImageSheet(path, {.frameWidth = frameW, .frameHeight = frameH, .numFrames = frames,
                                                    .sheetContentSize = engine::Size{sheetW, frameH}});
    if (!sheet) return nullptr;
    return engine::Sprite::create(&parent, sheet,
                                  {{.name = "open", .start = 1, .count = frames, .timeMs = 500, .loopCount = 1},
                                   {.name = "start", .start = 1, .count = 1},
                                   {.name = "end", .start = frames, .count = 1}});
}
}  // namespace

// build() runs on the finished shared pointer and not in a constructor, because weak_from_this()
// yields nothing until a shared owner exists.
std::shared_ptr<FtueChest> FtueChest::createSmall(const Item& item, const json& chest) {
    auto c = std::make_shared<FtueChest>();
    c->build(false, item, chest);
    return c;
}

std::shared_ptr<FtueChest> FtueChest::createBig(const Item& item, const json& chest) {
    auto c = std::make_shared<FtueChest>();
    c->build(true, item, chest);
    return c;
}

// Reads the chest's own copy of the record, so a status that changes elsewhere later does not show
// up here.
std::string FtueChest::getState() const { return engine::json::getString(chest_, "status", "", kContext); }

void FtueChest::build(bool big, const Item& item, const json& chest) {
    init();
    big_ = big;
    item_ = item;
    // Anything but an object becomes an empty one, since looking up a key by name in, say, a JSON
    // array would throw.
    chest_ = chest.is_object() ? chest : json::object();
    view->setName(std::string(big ? kBigModule : kSmallModule) + ":" + std::to_string(item.id));
    chipRain_ = _newGrp(content);
    if (big_) buildBigBody();
    effects_ = _newGrp(content);
    heap_ = _newImg(content, big_ ? "ftue/big_chest_coins" : "ftue/small_chest_coins");
    if (!big_ && item_.direction < 0) heap_->setXScale(-1);
    heapCopy_ = _newImg(content, big_ ? "ftue/big_chest_coins" : "ftue/small_chest_coins");
    if (big_ && engine::setFillEffect(*heapCopy_, "saturate")) engine::setEffectParam(*heapCopy_, "intensity", 2);
    glow_ = _newImg(content, "ftue/small_chest_coins_glow");
    engine::setBlendMode(*glow_, "add");
    if (big_) glow_->setScale(3, 3);
    else glow_->setY(2);

    const std::string mask = std::string(big_ ? "assets/masks/ftue/chest_big_mask" : "assets/masks/ftue/chest_mask") +
                             getImageSuffix() + ".png";
    // The mask clips what goes into effects_, the rays and the rain's reward icons; without a mask
    // the group simply stays unclipped.
    if (auto m = assetManager->getAssetMask(mask); m && m->applyTo(*effects_, assetManager->getMaskSize() / m->scale)) {
        engine::setMaskX(*effects_, big_ ? 4.5 : -9);
        engine::setMaskY(*effects_, big_ ? -10 : -12);
    }
    rayA_ = _newImg(effects_, "ftue/chest_rays");
    rayB_ = _newImg(effects_, "ftue/chest_rays");
    rayB_->setRotation(90);
    for (const auto& ray : {rayB_, rayA_}) {
        ray->setAlpha(0);
        ray->setScale(0.1, 0.1);
        if (big_) ray->setY(30);
        ray->toBack();
    }

    auto tapArea = engine::Rect::create(content.get(), -kTapSize / 2, -kTapSize / 2, kTapSize, kTapSize);
    tapArea->setAlpha(0);
    tapArea->setHitTestable(true);
    std::weak_ptr<RemoteAssetObjectBase> weak = weak_from_this();
    // The listener sits on a child of this chest, so a strong pointer here would keep the chest
    // alive through its own view.
    auto tap = [weak] {
        if (auto self = std::static_pointer_cast<FtueChest>(weak.lock()); self && !self->isDestroyed) self->onTapped();
    };
    tapArea->addTapListener([tap](const engine::TapEvent&) {
        tap();
        return true;
    });

    const std::string state = getState();
    // The big chest's coins stay hidden whatever the status, until open() fades them in.
    const bool heapShown = !big_ && (state == FtueManager::STATUS_HOLD || state == FtueManager::STATUS_RUN ||
                                     state == FtueManager::STATUS_COMPLETED);
    heap_->setVisible(heapShown);
    heapCopy_->setVisible(heapShown && state == FtueManager::STATUS_COMPLETED);
    glow_->setVisible(heapShown && state == FtueManager::STATUS_COMPLETED);
    if (state == FtueManager::STATUS_COMPLETED) {
        if (big_) {
            lockShine(true);
        } else {
            glowAnimation();
            sparkles();
            auto button = Interface::createTextButton(
                content.get(),
                {.text = S_("ftue.collect"), .size = 16, .font = UiManager::getBoldFont(), .color = "FFFFFF", .y = -4,
                 .shadowColor = "000000", .maxWidth = 125},
                "ftue/btn_play", tap);
            collectButton_ = button.view;
            collectButton_->setScale(0.7, 0.7);
            collectButton_->setY(60);
            Anim::bounce(collectButton_, 0.1);
            // Made with stay set, so no timer hides it again; it starts clear until its own pop-in
            // timer calls show().
            bubble_ = FtueInfoBubble::createSmall(item_.id, true);
            content->insert(bubble_->view());
            bubble_->view()->setY(-70);
            bubble_->view()->setAlpha(0);
        }
    } else if (state == FtueManager::STATUS_HOLD || state == FtueManager::STATUS_RUN) {
        if (!big_) sparkles();
    } else if (state == FtueManager::STATUS_COLLECTED && big_) {
        closed_->setVisible(false);
        if (openSprite_) {
            openSprite_->setSequence("end");
            openSprite_->setVisible(true);
            openSprite_->toBack();
        }
        if (lockSprite_) {
            lockSprite_->setSequence("end");
            lockSprite_->toFront();
        }
    }
}

// Called in the middle of build(), so that these layers lie above the chip rain's group and below
// the coins. The sprites may be null; the closed picture and the shine group are made in any case.
void FtueChest::buildBigBody() {
    closed_ = _newImg(content, "ftue/big_chest_closed");
    closed_->setY(-9);
    openSprite_ = sheetSprite(*content, "ftue/big_chest_open_ani", 209.75, 79, 3, 629.25);
    if (openSprite_) {
        openSprite_->setPosition(-4, -37);
        openSprite_->setVisible(false);
    }
    lockSprite_ = sheetSprite(*content, "ftue/big_chest_bug_sprite", 69.5, 55.25, 4, 278);
    if (lockSprite_) {
        lockSprite_->setPosition(-35, 20);
        lockSprite_->setSequence("start");
    }
    // lockShine() relies on the order in this group: the two rays first, the shine picture last.
    shine_ = _newGrp(content);
    shine_->setPosition(-38, 0);
    auto miniA = _newImg(shine_, "ftue/big_chest_mini_ray");
    auto miniB = _newImg(shine_, "ftue/big_chest_mini_ray");
    miniB->setRotation(90);
    shineImage_ = _newImg(shine_, "ftue/big_chest_bug_shine");
    if (engine::setFillEffect(*shineImage_, "exposure")) engine::setEffectParam(*shineImage_, "intensity", 1.2);
    shine_->setVisible(false);
    shineImage_->setVisible(false);
}

// Does nothing for the small chest, which has no shine group. Running tweens are cancelled in both
// cases, so a repeated call does not pile up endless loops.
void FtueChest::lockShine(bool on) {
    if (!shine_) return;
    shine_->setVisible(on);
    shineImage_->setVisible(on);
    for (std::size_t i = 0; i < shine_->numChildren(); ++i) tweenGroup->cancel(shine_->child(i));
    if (!on) return;
    tweenGroup->to(shineImage_, {.effect = {{"intensity", 0}}, .timeMs = 2700, .easing = engine::easing::continuousLoop,
                                 .iterations = -1});
    // Stops one short of the end to leave out the shine picture; with three children i is 0 and 1.
    // Writing i + 1 keeps the unsigned count from wrapping in an empty group.
    for (std::size_t i = 0; i + 1 < shine_->numChildren(); ++i) {
        auto ray = shine_->child(i);
        ray->setAlpha(0.6);
        ray->setScale(i == 0 ? 1 : 0.9, i == 0 ? 1 : 0.9);
        tweenGroup->to(ray, {.rotation = i == 0 ? 160.0 : 80.0, .relative = true,
                             .timeMs = i == 0 ? 12000 : 10000, .iterations = -1});
    }
}

void FtueChest::glowAnimation() {
    const double scaleA = big_ ? 0.8 : 0.4, scaleB = big_ ? 0.6 : 0.3;
    rayA_->setAlpha(0.6);
    rayB_->setAlpha(0.6);
    tweenGroup->to(rayA_, {.rotation = 80, .relative = true, .timeMs = 10000, .iterations = -1});
    tweenGroup->to(rayB_, {.rotation = 160, .relative = true, .timeMs = 12000, .iterations = -1});
    tweenGroup->to(rayA_, {.alpha = 0.8, .xScale = scaleA, .yScale = scaleA, .timeMs = 750, .delayMs = 500,
                           .easing = engine::easing::outBack});
    tweenGroup->to(rayB_, {.alpha = 0.7, .xScale = scaleB, .yScale = scaleB, .timeMs = 650, .delayMs = 400,
                           .easing = engine::easing::outBack});
    // The glow and the coin copy breathe: down in 1200 ms, up from 1500 ms.
    const double low = big_ ? 0.5 : 0.3, high = big_ ? 0.8 : 0.7;
    glow_->setVisible(true);
    heapCopy_->setVisible(true);
    std::weak_ptr<RemoteAssetObjectBase> weak = weak_from_this();
    auto pulse = [weak, low, high] {
        auto self = std::static_pointer_cast<FtueChest>(weak.lock());
        if (!self || self->isDestroyed) return;
        auto& t = *self->tweenGroup;
        t.to(self->glow_, {.alpha = low, .timeMs = 1200});
        t.to(self->glow_, {.alpha = high, .timeMs = 1200, .delayMs = 1500});
        t.to(self->heapCopy_, {.alpha = 0.3, .timeMs = 1200});
        t.to(self->heapCopy_, {.alpha = 0.7, .timeMs = 1200, .delayMs = 1500});
    };
    // The first round is started by hand, as the timer first fires after 2700 ms. That is when the
    // rise ends: 1500 + 1200.
    pulse();
    tweenGroup->timer(2700, pulse, 0);
}

// Runs once and for small chests only. The effect starts 100 ms later, and a chest opened in that
// time gets none, because goldFade() has then already done its clearing.
void FtueChest::sparkles() {
    if (sparkling_ || big_) return;
    sparkling_ = true;
    std::weak_ptr<RemoteAssetObjectBase> weak = weak_from_this();
    tweenGroup->timer(100, [weak] {
        auto self = std::static_pointer_cast<FtueChest>(weak.lock());
        if (!self || self->isDestroyed || self->opened_) return;
        self->sparkles_ = std::make_shared<ParticleEffects>(self->tweenGroup);
        self->content->insert(self->sparkles_->view());
        self->sparkles_->view()->setPosition(-20, 10);
        self->sparkles_->infiniteScroll(5000, 50, 500, 0.2, 0.6, 45, {"particle/sparcleorange"});
    });
}

// A second tap hides the small chest's bubble, while the big chest's stays up until its own timer
// or a tap on it. toggle() fills bubble_ through the reference.
void FtueChest::toggleBubble() {
    const auto id = item_.id;
    FtueInfoBubble::toggle(bubble_, [id] { return FtueInfoBubble::createBig(id); }, *content, -70, !big_);
}

// Other statuses, a collected chest among them, ignore the tap. tapped_ is set before anything
// else, so a second tap on the chest or the button can't open it twice.
void FtueChest::onTapped() {
    const std::string state = getState();
    if (state == FtueManager::STATUS_COMPLETED && !tapped_) {
        tapped_ = true;
        if (collectButton_) collectButton_->removeSelf();
        collectButton_.reset();
        if (bubble_) bubble_->destroy();
        bubble_.reset();
        open();
    } else if (state == FtueManager::STATUS_HOLD || state == FtueManager::STATUS_RUN) {
        toggleBubble();
    }
}

void FtueChest::open() {
    if (opened_) return;
    opened_ = true;
    if (!big_) {
        openAndRain();
        return;
    }
    for (const auto& part : {heap_, heapCopy_, glow_}) {
        part->setVisible(true);
        part->setAlpha(0);
        tweenGroup->to(part, {.alpha = 1, .timeMs = 200, .easing = engine::easing::outQuad});
    }
    lockShine(false);
    if (lockSprite_) {
        lockSprite_->toFront();
        lockSprite_->setSequence("open");
        lockSprite_->play();
    }
    if (openSprite_) {
        openSprite_->setSequence("open");
        openSprite_->toBack();
        openSprite_->setVisible(true);
        openSprite_->play();
    }
    closed_->setVisible(false);
    soundManager->playSFX("ftue/sounds/rock_effect");
    soundManager->playDelayedSound("ftue/sounds/treasure_big_open", 200);
    std::weak_ptr<RemoteAssetObjectBase> weak = weak_from_this();
    // The opening frames take 500 ms, so the rain starts well after them. The reward layer is then
    // asked for at 1200 + 1650 = 2850 ms after the tap.
    tweenGroup->timer(kBigChestSecondStepMs, [weak] {
        auto self = std::static_pointer_cast<FtueChest>(weak.lock());
        if (!self || self->isDestroyed) return;
        self->glowAnimation();
        self->openAndRain();
    });
}

void FtueChest::openAndRain() {
    chipRain();
    rewardRain();
    goldFade();
    // A chest without a reward list opens but asks for no reward layer.
    if (!engine::json::getArray(chest_, "rewards", kContext).is_array()) return;
    std::weak_ptr<RemoteAssetObjectBase> weak = weak_from_this();
    const auto stageId = item_.id;
    // The request goes out while the last chips may still be rising: one with the longest delay
    // and time ends at 750 + 1500 = 2250 ms.
    tweenGroup->timer(kRewardLayerAtMs, [weak, stageId] {
        auto self = weak.lock();
        if (!self || self->isDestroyed) return;
        ftueManager->showChestRewards(stageId);
    });
}

void FtueChest::chipRain() {
    chipRain_->toFront();
    // rainingChips() looks for this box as the group's first child.
    auto box = _newGrp(chipRain_);
    box->setY(-100);
    const int chips = big_ ? 100 : 60;
    const int spread = big_ ? 70 : 30;
    constexpr std::int64_t T = kOpeningMs;
    soundManager->playSFX("ftue/sounds/treasure_open_rain_up");
    for (int i = 0; i < chips; ++i) {
        auto chip = _newImg(box, "common-v2/ico_chip");
        const double scale = static_cast<double>(_random(40, 60)) / 100;
        const double alpha = static_cast<double>(_random(30, 40)) / 100;
        chip->setScale(scale, scale);
        chip->setAlpha(0);
        const double x = static_cast<double>(_random(-spread, spread));
        // With the box at -100, a chip starts at the chest's own height 0 and rises to -200.
        chip->setPosition(x, 100);
        chip->setRotation(static_cast<double>(_random(-180, 180)));
        const auto drift = static_cast<double>(_random(-3, 3));
        const auto turn = static_cast<double>(_random(-40, 40));
        const auto delay = _random(0, T / 4);
        const auto time = _random(T / 4, T / 2);
        const auto part = [](std::int64_t v, double f) { return static_cast<std::int64_t>(static_cast<double>(v) * f); };
        // Three tweens overlap on each chip. With time 1000 and delay 500 it fades in from 100 to
        // 300 ms, rises from 500 to 1500 and fades out from 450 to 1350, so it is gone before it
        // stops.
        tweenGroup->to(chip, {.alpha = alpha, .timeMs = part(time, 0.2), .delayMs = part(delay, 0.2),
                              .easing = engine::easing::outSine});
        tweenGroup->to(chip, {.x = x - drift, .y = -100, .rotation = chip->rotation() + turn, .timeMs = time,
                              .delayMs = delay, .easing = engine::easing::outSine});
        tweenGroup->to(chip, {.alpha = 0, .timeMs = part(time, 0.9), .delayMs = part(delay, 0.9),
                              .easing = engine::easing::outSine});
    }
}

void FtueChest::rewardRain() {
    // A reference, so the values filled in below land in the chest's own record. A missing key is
    // added as null here and turned away by the next test.
    auto& rewards = chest_["rewards"];
    if (!rewards.is_array()) return;
    const json style = rainIconStyle(big_);
    int n = 0;
    for (auto& reward : rewards) {
        const std::string type = engine::json::getString(reward, "type", "", kContext);
        if (type.empty() || type == "chips" || !reward.is_object()) continue;
        // The reward layer that follows reads these filled-in values.
        reward["slug"] = type;
        if (!reward.contains("amount")) reward["amount"] = 1;
        // A server list may be of any length: the rain shows its first few.
        if (n >= kMaxRainIcons) continue;
        // Rewards past the limit never get here, but they have already been given their slug and
        // amount, which a break in place of the continue would prevent.
        ++n;
        auto icon = rewardIcon::createItem(reward, false, &style);
        if (!icon) continue;
        if (!icon->isValidItem()) {
            icon->destroy();
            continue;
        }
        icon->getView()->setAlpha(0);
        effects_->insert(icon->getView());
        icons_.push_back(std::move(icon));
    }
    if (n == 0) return;
    // An invalid icon still counts: the pace follows the non-chip rewards.
    const auto t = static_cast<std::int64_t>(0.7 * static_cast<double>(kOpeningMs / 2) / n);
    const double rise = big_ ? -70 : -50;
    for (std::size_t k = 0; k < icons_.size(); ++k) {
        const auto& v = icons_[k]->getView();
        // Icons start one after another, t apart. Three rewards give t = 0.7 * 1500 / 3 = 350, so
        // they start at 0, 350 and 700 ms; each begins to fade after 280 ms and is gone at 560,
        // overlapping the next.
        const auto at = static_cast<std::int64_t>(k) * t;
        tweenGroup->to(v, {.alpha = 1, .timeMs = t / 10, .delayMs = at});
        tweenGroup->to(v, {.y = rise, .rotation = static_cast<double>(_random(-90, 90)), .timeMs = t, .delayMs = at});
        tweenGroup->to(v, {.alpha = 0, .xScale = 1.2, .yScale = 1.2, .timeMs = t * 8 / 10,
                           .delayMs = at + t * 8 / 10});
        soundManager->playDelayedSound("ftue/sounds/treasure_win_reward", at);
    }
}

// Fades the glow, rays and coins over the first 1500 ms of the opening. Each part's tweens are
// cancelled first, or the endless turning of the rays would go on beneath the fade.
void FtueChest::goldFade() {
    const auto half = kOpeningMs / 2;
    for (const auto& part : {rayA_, rayB_, glow_}) {
        tweenGroup->cancel(part);
        tweenGroup->to(part, {.alpha = 0, .xScale = 0, .yScale = 0, .timeMs = half, .easing = engine::easing::outSine});
    }
    for (const auto& part : {heapCopy_, heap_}) {
        tweenGroup->cancel(part);
        tweenGroup->to(part, {.alpha = 0, .timeMs = half, .easing = engine::easing::outSine});
    }
    if (sparkles_) sparkles_->destroy();
    sparkles_.reset();
}

// Counts the chips made, not those in sight: faded chips stay in the box. It is 0 until the
// opening rain has begun.
std::size_t FtueChest::rainingChips() const {
    if (!chipRain_ || chipRain_->numChildren() == 0) return 0;
    auto box = std::dynamic_pointer_cast<engine::Group>(chipRain_->child(0));
    return box ? box->numChildren() : 0;
}

// Releases what the chest holds besides its view before the base class does its part. Members are
// emptied as they go, so this part finds nothing to do on a second call.
void FtueChest::destroy() {
    if (bubble_) bubble_->destroy();
    bubble_.reset();
    for (auto& icon : icons_) icon->destroy();
    icons_.clear();
    if (sparkles_) sparkles_->destroy();
    sparkles_.reset();
    RemoteAssetObjectBase::destroy();
}
