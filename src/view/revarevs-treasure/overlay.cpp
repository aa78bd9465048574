/*
 * Runs the treasure chest screen from its first layout to the collected rewards. createDefaultUI
 * draws the view under root_ from the state of revarevsTreasureManager; after collected rewards or
 * an ended task cool-down, rebuild throws root_ away and draws again. The open button and the lock
 * panel's joker button both lead to claim, whose reply runs through createOpenTreasureUI and
 * createRewardsUI to collect. claimPending_, openButton_, lockPanel_ and collectArea_ tell late
 * callbacks which stage the screen is in. Those callbacks hold the overlay weakly, as a timer or a
 * reply can arrive after it has closed.
 */
#include "src/view/revarevs-treasure/overlay.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/revarevs-treasure/components/FAQScrollList.h"
#include "src/view/revarevs-treasure/components/ToolTip.h"
#include "src/view/revarevs-treasure/components/chestAnimation.h"
#include "src/view/revarevs-treasure/components/reward.h"
#include "src/view/revarevs-treasure/components/taskBox.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;
using kit::_newGrp;
using kit::_newImg;

namespace {

// Positions count from the middle of the screen with y growing downwards, so kChestY puts the
// chest's foot 150 below the middle. The three box places stand at x -165, 0 and 165; they start
// at y -35 - 200 = -235 and slide down to kBoxesY.
constexpr double kChestY = 150, kBoxesY = -35, kBoxSpacing = 165, kSlideUp = 200;
constexpr double kLockPanelDrop = 4;
// The reward-increase button on the chest's upper right corner.
constexpr double kIncreaseX = 110;
// The lock panel's text column beside the "open now" button.
constexpr double kLockTextX = -36, kLockTextWidth = 96;

bool setting(const char* key) { return FeatureConfigManager::isValue("revarev", key); }

std::shared_ptr<engine::Rect> darkener(engine::Group* parent, double alpha) {
    auto rect = engine::Rect::create(parent, 0, 0, kit::_screenWidth(), kit::_screenHeight());
    rect->setFillColor(0, 0, 0);
    rect->setAlpha(alpha);
    // Returning true marks the touch as handled, so that the view under the darkener does not
    // react while a tip, a layer or the opening is shown. Callers add their own tap listener where
    // a tap should do something.
    rect->addTouchListener([](const engine::TouchEvent&) { return true; });
    return rect;
}

// Returned by value, so a caller can still adjust its copy before drawing it, as the lock panel
// does with x and maxWidth.
kit::TextOption text(const std::string& value, double size, double y = 0) {
    return {.text = value, .size = size, .font = UiManager::getBoldFont(), .color = "ffffff", .y = y,
            .shadowColor = "000000"};
}

}  // namespace

void registerRevarevsTreasureScreens(OverlayRegistry& overlays) {
    overlays.add(RevarevsTreasureOverlay::kModule, [] { return std::make_shared<RevarevsTreasureOverlay>(); });
}

// shared_from_this gives the base type, hence the cast. It needs an overlay that a shared_ptr
// already owns, so this cannot be called from the constructor. Callbacks take the weak form
// because display objects and timers belonging to this overlay store them: a strong pointer there
// would keep the overlay alive through its own children.
std::weak_ptr<RevarevsTreasureOverlay> RevarevsTreasureOverlay::weakSelf() {
    return std::static_pointer_cast<RevarevsTreasureOverlay>(shared_from_this());
}

void RevarevsTreasureOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    builds_ = 0;
    autoUsePaused_ = claimPending_ = increasePending_ = false;
    present();
}

void RevarevsTreasureOverlay::present() {
    // Runs on every init, so createDefaultUI has always built uiGrp_ before the info branch hides
    // it.
    BaseOverlay::present();
    createDefaultUI();
    if (engine::json::getBool(params().data(), "autoShowInfo")) {
        // The FAQ hangs on root_ beside uiGrp_, not inside it, so hiding uiGrp_ leaves the FAQ
        // visible. The FAQ's close button sets the alpha back to 1.
        uiGrp_->setAlpha(0);
        createFAQUI();
    }
}

void RevarevsTreasureOverlay::destroy() {
    dropEffects();
    // Covers a screen that is left between a claim and the collecting tap: without it the
    // automatic item use paused by the claim would stay paused. After collect the flag is already
    // false and nothing happens here.
    resumeAutoUse();
    BaseOverlay::destroy();
}

// Shared by destroy and rebuild. It leaves empty places in boxes_ and an empty effects_, so a
// second call finds nothing to do. A place can be empty beforehand too, when the manager had no
// task for it, hence the null checks.
void RevarevsTreasureOverlay::dropEffects() {
    for (auto& box : boxes_) {
        if (box) box->destroy();
        box.reset();
    }
    for (auto& effect : effects_) {
        if (effect) effect->destroy();
    }
    effects_.clear();
    coinSparkEffect1_.reset();
    coinSparkEffect2_.reset();
}

void RevarevsTreasureOverlay::resumeAutoUse() {
    // Resumes just what this screen's claim paused; a pause that comes from elsewhere is left
    // alone. The flag is cleared before the call, so the resume happens once per claim.
    if (!autoUsePaused_) return;
    autoUsePaused_ = false;
    inventoryManager->resumeAutoStart();
}

void RevarevsTreasureOverlay::rebuild() {
    if (isDestroyed()) return;
    // Timers and tweens go first, since their callbacks work on the view that is about to be
    // removed, and the new build starts timers under the same ids, such as "locktimer" and
    // "chestglowanim".
    tweenGroup()->cancelAll();
    dropEffects();
    if (root_) root_->removeSelf();
    createDefaultUI();
}

// --- Main view ----------------------------------------------------------------------------

void RevarevsTreasureOverlay::createDefaultUI() {
    ++builds_;
    auto& m = *revarevsTreasureManager;
    // Read once per build: the hint text and the chest lights both use this number, so they agree
    // with each other until the next rebuild.
    doneTasks_ = m.getCompletedTaskCount();
    claimPending_ = increasePending_ = false;
    // The old root_ is gone after a rebuild, but these members would still point into it.
    // Callbacks and builders read a null member as "not shown", for example buildLockPanel with
    // openButton_, so they must be empty before building starts. switchLayer_ is missing here
    // because buildSwitchToolTip resets it itself.
    rewardViews_.clear();
    openButton_.reset();
    hint_.reset();
    lockPanel_.reset();
    openNow_.reset();
    increaseButton_.reset();
    increaseLayer_.reset();
    glow_.reset();
    chestToolTip_.reset();
    switchToolTip_.reset();
    chestDarkener_.reset();
    collectArea_.reset();
    faqView_.reset();
    faqList_.reset();
    root_ = _newGrp(content());
    root_->setName("revarevstreasure.root");
    // The order matters. buildBackground creates uiGrp_, the parent of the main view;
    // buildIncrease and the next two steps hang their parts on the chestGroup_ made by buildChest;
    // buildLockPanel looks at the openButton_ left by buildOpenOrHint. Later children lie above
    // earlier ones.
    buildBackground();
    buildChest();
    buildIncrease();
    buildOpenOrHint();
    buildLockPanel();
    buildBoxes();
    buildSwitchToolTip();
    buildHeader();
    // With a chest tip on screen the boxes and the title wait: the tap that closes the tip calls
    // tweenIn instead. The header must exist by now, as tweenIn animates logo_, title_ and
    // header_.
    if (!buildChestToolTip()) tweenIn();
    if (switchLayer_) root_->insert(switchLayer_);
    kit::Anim::bounce(content(), 1.2);
    // The chest is anchored at its foot, so growing yScale from 0.01 to 1 makes it rise from the
    // ground. The first gloss pass, which also switches the chest lights on, waits for the end of
    // this tween.
    chest_->setYScale(0.01);
    auto weak = weakSelf();
    tweenGroup()->to(chest_, {.yScale = 1, .timeMs = 500, .easing = engine::easing::outBack,
                              .onComplete = [weak](engine::DisplayObject&) {
                                  if (auto self = weak.lock(); self && !self->isDestroyed()) self->glossPass();
                              }});
}

void RevarevsTreasureOverlay::buildBackground() {
    auto bg = _newImg(root_, "revarevchest/bg/ft_challenge_bg");
    bg->setWidth(kit::_screenWidth());
    bg->setHeight(kit::_screenHeight());
    uiGrp_ = _newGrp(root_);
    uiGrp_->setName("revarevstreasure.ui");
    // The chips, their lights and the coin streams share these coordinates, mirrored on x, so a
    // pile moves as a whole when they change.
    const double pileX = 200, pileY = 105;
    auto left = _newImg(uiGrp_, "revarevchest/bg/ft_challenge_bg_chips_l");
    left->setPosition(-pileX, pileY);
    auto right = _newImg(uiGrp_, "revarevchest/bg/ft_challenge_bg_chips_l");
    right->setPosition(pileX, pileY);
    // The right pile is the left picture mirrored.
    right->setXScale(-1);
    auto lightL = _newImg(uiGrp_, "revarevchest/ft_challenge_coin_lights_left2");
    lightL->setPosition(-pileX, pileY);
    auto lightR = _newImg(uiGrp_, "revarevchest/ft_challenge_coin_lights_right2");
    lightR->setPosition(pileX, pileY);
    for (const auto& light : {lightL, lightR}) engine::setBlendMode(*light, engine::BlendMode::Add);
    // The tween group keeps the repeating closures below. A strong pointer to the group inside
    // them would be a cycle that keeps both alive.
    std::weak_ptr<TweenGroup> weakTweens = tweenGroup();
    auto pulse = [weakTweens, lightL, lightR] {
        auto tw = weakTweens.lock();
        if (!tw) return;
        // The left light dims from 0 to 1000 ms and brightens from 1500 to 2500. The right one
        // runs 400 ms later and ends at 400 + 1500 + 1000 = 2900 ms, just when the timer below
        // starts the next round. Longer times or delays need a longer timer, or two rounds would
        // tween the same light at once.
        for (const auto& [light, start] : {std::pair{lightL, 0}, std::pair{lightR, 400}}) {
            tw->to(light, {.alpha = 0.4, .timeMs = 1000, .delayMs = start});
            tw->to(light, {.alpha = 1, .timeMs = 1000, .delayMs = start + 1500});
        }
    };
    // The timer first fires after 2900 ms, so the first round is started by hand.
    pulse();
    tweenGroup()->timer(2900, pulse, -1);

    // Sparkles over the piles blink now and then.
    auto sparkles = std::make_shared<std::vector<std::shared_ptr<engine::DisplayObject>>>();
    const double spots[10][2] = {{-230, 90}, {-200, 120}, {-170, 95}, {-215, 135}, {-185, 80},
                                 {230, 90},  {200, 120},  {170, 95},  {215, 135},  {185, 80}};
    for (const auto& spot : spots) {
        auto sparkle = _newImg(uiGrp_, "common-v2/fx/sparkle_white");
        sparkle->setPosition(spot[0], spot[1]);
        sparkle->setAlpha(0);
        sparkles->push_back(sparkle);
    }
    auto blink = [weakTweens, sparkles] {
        auto tw = weakTweens.lock();
        if (!tw) return;
        for (const auto& sparkle : *sparkles) {
            // Alpha doubles as the busy mark. A free sparkle has alpha 0; about half of the free
            // ones are picked per round and set to 0.02, which passes the 0.01 limit and keeps
            // them out of further rounds until their own timer has put them back to 0.
            if (sparkle->alpha() >= 0.01 || kit::_random() >= 0.5) continue;
            sparkle->setAlpha(0.02);
            std::weak_ptr<engine::DisplayObject> weak = sparkle;
            // A random delay of up to 500 ms keeps the picked sparkles from flashing in step. It
            // is shorter than the 1500 ms between rounds.
            tw->timer(kit::_random(0, 500), [weak] {
                if (auto s = weak.lock()) {
                    kit::Anim::spark(s, kit::_random(800, 1200));
                    s->setAlpha(0);
                }
            });
        }
    };
    blink();
    tweenGroup()->timer(1500, blink, -1);

    // Kept in two places: effects_ lets dropEffects end the streams with everything else, while
    // the named members let the opening scene stop these two early.
    coinSparkEffect1_ = std::make_shared<ParticleEffects>(tweenGroup());
    coinSparkEffect2_ = std::make_shared<ParticleEffects>(tweenGroup());
    const std::vector<std::string> coins = {"revarevchest/ft_challenge_coin_spark_1", "revarevchest/ft_challenge_coin_spark_2"};
    auto streamL = coinSparkEffect1_->infiniteScroll(8000, 50, 3000, 0.2, 0.5, -20, coins);
    auto streamR = coinSparkEffect2_->infiniteScroll(8000, 50, 3000, 0.2, 0.5, 20, coins);
    streamL->setPosition(-pileX, pileY);
    streamR->setPosition(pileX, pileY);
    uiGrp_->insert(streamL);
    uiGrp_->insert(streamR);
    effects_.push_back(coinSparkEffect1_);
    effects_.push_back(coinSparkEffect2_);
}

void RevarevsTreasureOverlay::buildChest() {
    chestGroup_ = _newGrp(uiGrp_);
    chestGroup_->setName("revarevstreasure.chestGroup");
    chest_ = _newImg(chestGroup_, "revarevchest/ft_challenge_chest");
    chest_->setName("revarevstreasure.chest");
    // The anchor is the middle of the bottom edge, so kChestY is where the chest stands, and
    // scaling it in y keeps the foot in place.
    chest_->setAnchor(0.5, 1);
    chest_->setY(kChestY);
    const double front = kChestY - 48;
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        lights_[i] = _newImg(chestGroup_, "revarevchest/ft_challenge_chestlight");
        // The lights stand in a row 20 apart, starting at x -20 and 48 above the chest's foot, at
        // y 102.
        lights_[i]->setPosition(-20 + 20.0 * static_cast<double>(i), front);
        engine::setBlendMode(*lights_[i], engine::BlendMode::Add);
    }
    // Dark until the chest has risen; glossPass then lights as many as there are done tasks.
    setChestLights(0);
    glossGroup_ = _newGrp(chestGroup_);
    glossGroup_->setY(kChestY - 50);
    chestopening::maskToChest(*glossGroup_);
    gloss_ = _newImg(glossGroup_, "common-v2/fx/shop_big_gloss");
    engine::setBlendMode(*gloss_, engine::BlendMode::Add);
    gloss_->setScale(3, 3);
    gloss_->setAlpha(0);
}

void RevarevsTreasureOverlay::setChestLights(int count) {
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        // Lights go on from the left: a count of 2 shows indices 0 and 1. A count outside 1 to 3
        // shows none, so 0 and an unexpected 4 both leave the row dark.
        if (lights_[i]) lights_[i]->setVisible(count >= 1 && count <= 3 && static_cast<int>(i) < count);
    }
}

void RevarevsTreasureOverlay::glossPass() {
    if (!gloss_) return;
    // Each pass starts again from the left edge, since the tween leaves the gloss at x 180. The
    // group's mask cuts it to the chest.
    gloss_->setX(-128);
    gloss_->setAlpha(1);
    tweenGroup()->to(gloss_, {.x = 180, .timeMs = 1200, .easing = engine::easing::inQuad});
    auto weak = weakSelf();
    // The next pass is timed from the start of this one. The shortest wait of 3000 ms is longer
    // than the 1200 ms sweep, so two passes do not overlap. The chain goes on until
    // createOpenTreasureUI stops the id or a rebuild cancels it.
    tweenGroup()->timerId("chestglowanim", kit::_random(3000, 8000), [weak] {
        if (auto self = weak.lock(); self && !self->isDestroyed()) self->glossPass();
    });
    setChestLights(doneTasks_);
}

void RevarevsTreasureOverlay::buildIncrease() {
    if (!setting("joker-increase")) return;
    glow_ = _newGrp();
    // Inserted at the chest group's own index, which pushes the chest one step up and puts the
    // glow directly behind it. buildChest must therefore have run.
    uiGrp_->insert(static_cast<std::size_t>(uiGrp_->indexOf(*chestGroup_)), glow_);
    glow_->setName("revarevstreasure.glow");
    auto glowImage = _newImg(glow_, "revarevchest/joker-increase/ft_chest_glow");
    glowImage->setY(kChestY - 50);
    glow_->setAlpha(0);
    // The active picture lies under the default button at the same spot. Once the button is hidden
    // or was never built, the active state shows without further work.
    auto active = _newImg(chestGroup_, "revarevchest/joker-increase/ft_btn_increase_active");
    active->setPosition(kIncreaseX, kChestY - 95);
    // An upgraded chest gets its glow right away and no button, so the increase cannot be bought
    // again from here.
    if (revarevsTreasureManager->isUpgraded()) {
        tweenGroup()->to(glow_, {.alpha = 1, .timeMs = 500, .delayMs = 500});
        return;
    }
    auto weak = weakSelf();
    increaseButton_ = kit::Interface::createImageButton(chestGroup_.get(), "revarevchest/joker-increase/ft_btn_increase_default", [weak] {
                          if (auto self = weak.lock(); self && !self->isDestroyed()) self->openIncreaseLayer();
                      }).view;
    increaseButton_->setName("revarevstreasure.increase");
    increaseButton_->setPosition(kIncreaseX, kChestY - 95);
    kit::Anim::hover(increaseButton_);
}

void RevarevsTreasureOverlay::openIncreaseLayer() {
    // A second tap on the button while the layer is open must not stack another one. closeLayer
    // resets the member, which allows the next opening.
    if (increaseLayer_) return;
    increaseLayer_ = _newGrp(root_);
    increaseLayer_->setName("revarevstreasure.increaseLayer");
    auto weak = weakSelf();
    // Shared by the darkener, the close button and the purchase. The member check makes a second
    // call do nothing, and the weak pointer matters because the layer's own listeners store this
    // closure.
    auto closeLayer = [weak] {
        auto self = weak.lock();
        if (!self || !self->increaseLayer_) return;
        self->increaseLayer_->removeSelf();
        self->increaseLayer_.reset();
    };
    auto dark = darkener(increaseLayer_.get(), 0.6);
    dark->addTapListener([closeLayer](const engine::TapEvent&) {
        closeLayer();
        return true;
    });
    auto panel = _newImg(increaseLayer_, "revarevchest/joker-increase/ft_bg_increase");
    panel->setHitTestable(true);
    panel->addTouchListener([](const engine::TouchEvent&) { return true; });
    kit::Utils::createTextOption(increaseLayer_.get(), text(kit::S_("revarevstreasure.joker_increase_text", {{"amount", 1}}), 14, -30));
    auto button = treasureui::jokerButton(increaseLayer_.get(), kit::S_("revarevstreasure.joker_increase_cta"),
                                          revarevsTreasureManager->getJokerChestClaimCost(), [weak, closeLayer] {
                                              auto self = weak.lock();
                                              if (!self || self->isDestroyed() || self->increasePending_) return;
                                              // Set before the request goes out, so a quick second
                                              // tap cannot send another increase. createDefaultUI
                                              // clears it with the next build.
                                              self->increasePending_ = true;
                                              if (self->increaseButton_) self->increaseButton_->setVisible(false);
                                              closeLayer();
                                              revarevsTreasureManager->increaseChestReward([weak] {
                                                  auto s = weak.lock();
                                                  // The reply may find the screen closed. Otherwise
                                                  // the glow that buildIncrease left at alpha 0 fades
                                                  // in, without a rebuild.
                                                  if (!s || s->isDestroyed() || !s->glow_) return;
                                                  s->tweenGroup()->to(s->glow_, {.alpha = 1, .timeMs = 500, .delayMs = 500});
                                              });
                                          });
    button->setName("revarevstreasure.increaseJoker");
    button->setY(40);
    auto close = kit::Interface::createCloseButton(increaseLayer_.get(), closeLayer);
    close.view->setPosition(150, -80);
}

void RevarevsTreasureOverlay::buildOpenOrHint() {
    auto& m = *revarevsTreasureManager;
    const double y = kChestY - 25;
    // A collectable chest gets the open button, any other one the hint. Exactly one of openButton_
    // and hint_ is set after this, and buildLockPanel relies on that.
    if (m.isCollectable()) {
        openButton_ = _newGrp(chestGroup_);
        openButton_->setName("revarevstreasure.open");
        // Its top edge below the chest's lights.
        openButton_->setY(y + 3);
        const std::string image = "revarevchest/ft_challenge_open_" + kit::_locale();
        _newImg(openButton_, image);
        // A nearly invisible 200 by 70 area gives the button a tap field that does not depend on
        // the size of the localized picture.
        auto area = engine::Rect::create(openButton_.get(), 0, 0, 200, 70);
        area->setAlpha(0.01);
        openButton_->setAlpha(0);
        auto weak = weakSelf();
        openButton_->setHitTestable(true);
        openButton_->addTapListener([weak](const engine::TapEvent&) {
            auto self = weak.lock();
            // The button exists from the start at alpha 0, also while the chest is locked. Testing
            // the alpha makes taps count only once showOpenButton has let it appear, and
            // claimPending_ drops a second tap during the fade-out.
            if (!self || self->isDestroyed() || self->claimPending_ || self->openButton_->alpha() <= 0) return true;
            self->tweenGroup()->to(self->openButton_, {.alpha = 0, .xScale = 1.4, .yScale = 1.4, .timeMs = 500});
            self->claim(false);
            return true;
        });
        return;
    }
    // Indexed by the number of done tasks, and not in numeric order: none done picks hint0, one
    // done picks hint2 and two done pick hint1. Sorting the list would swap the last two texts.
    static const char* const kHints[] = {"revarevstreasure.hint0", "revarevstreasure.hint2", "revarevstreasure.hint1"};
    hint_ = _newGrp(chestGroup_);
    hint_->setName("revarevstreasure.hint");
    // Between the lights and the chest's foot, inside its outline.
    hint_->setY(y + 8);
    _newImg(hint_, "revarevchest/ft_challenge_timer_bg")->setYScale(0.85);
    // Another count than 0 to 2 would read past the list, so it gives an empty text instead. That
    // can happen when three tasks are done but the chest is not collectable.
    hintText_ = kit::Utils::createTextOption(
        hint_.get(), text(doneTasks_ >= 0 && doneTasks_ <= 2 ? kit::S_(kHints[doneTasks_]) : "", 12));
    hint_->setAlpha(0);
    tweenGroup()->to(hint_, {.alpha = 1, .timeMs = 500, .delayMs = kHintDelayMs});
}

void RevarevsTreasureOverlay::buildLockPanel() {
    auto& m = *revarevsTreasureManager;
    // Without an open button the chest is not collectable, and there is nothing to lock.
    if (!openButton_) return;
    if (!m.isLocked()) {
        showOpenButton(kOpenAfterLockMs);
        return;
    }
    const bool jokers = setting("joker-currency");
    lockPanel_ = _newGrp(chestGroup_);
    lockPanel_->setName("revarevstreasure.lock");
    // A little under the open button's place, so that the panel's rim stays
    // below the chest's lights instead of cutting them in half.
    lockPanel_->setY(openButton_->y() + kLockPanelDrop);
    _newImg(lockPanel_, jokers ? "revarevchest/joker/lock_bg" : "revarevchest/ft_challenge_timer_bg");
    // With jokers the "open now" button takes the panel's right part: the lock,
    // the text and the clock keep to the left of it.
    auto lock = _newImg(lockPanel_, "revarevchest/ft_challenge_timer_lock");
    lock->setX(jokers ? -100 : -70);
    auto caption = text(kit::S_("revarevstreasure.locked"), 11, -12);
    if (jokers) {
        caption.x = kLockTextX;
        caption.maxWidth = kLockTextWidth;
    }
    kit::Utils::createTextOption(lockPanel_.get(), caption);
    // Shows the right time at once; the timer below first ticks after a second.
    lockClock_ = kit::Utils::createTextOption(
        lockPanel_.get(), text(kit::Utils::timeToClock(m.getLockedUntilCountdown()), jokers ? 14 : 20, 6));
    lockClock_->group()->setName("revarevstreasure.lockClock");
    if (jokers) {
        lockClock_->group()->setX(kLockTextX);
        auto weak = weakSelf();
        openNow_ = treasureui::jokerButton(lockPanel_.get(), kit::S_("joker.open_now"), m.getJokerChestClaimCost(), [weak] {
            auto self = weak.lock();
            // The open button is still invisible here, so this is the one way to claim during the
            // lock. A claim already under way blocks it, so a double tap does not send two.
            if (!self || self->isDestroyed() || self->claimPending_) return;
            self->claim(true);
        });
        openNow_->setName("revarevstreasure.openNow");
        // Inside the panel's right end, clear of its rim above and below.
        openNow_->setPosition(62, 0);
    }
    lockPanel_->setAlpha(0);
    tweenGroup()->to(lockPanel_, {.alpha = 1, .timeMs = 500});
    auto weak = weakSelf();
    tweenGroup()->timerId("locktimer", 1000, [weak] {
        // -1 repeats without end; tickLock stops the timer by its id when the time is up.
        if (auto self = weak.lock(); self && !self->isDestroyed()) self->tickLock();
    }, -1);
}

void RevarevsTreasureOverlay::tickLock() {
    // A claim removes the panel and empties the member, while the timer may tick on.
    if (!lockPanel_) return;
    const auto left = revarevsTreasureManager->getLockedUntilCountdown();
    if (left > 0) {
        lockClock_->setText(kit::Utils::timeToClock(left));
        return;
    }
    tweenGroup()->stopIdTimer("locktimer");
    // The local copy carries the panel through its fade-out, because the member is emptied at
    // once. From here on the rest of the class sees the chest as unlocked, and the panel removes
    // itself when the tween ends.
    auto panel = lockPanel_;
    tweenGroup()->to(panel, {.alpha = 0, .xScale = 2, .yScale = 2, .timeMs = 500,
                             .onComplete = [](engine::DisplayObject& p) { p.removeSelf(); }});
    lockPanel_.reset();
    openNow_.reset();
    // The first 500 ms are the panel's fade-out, so the button appears at the same distance after
    // the lock as it does for a chest that was never locked.
    showOpenButton(500 + kOpenAfterLockMs);
}

void RevarevsTreasureOverlay::showOpenButton(std::int64_t delayMs) {
    auto weak = weakSelf();
    tweenGroup()->timer(delayMs, [weak] {
        auto self = weak.lock();
        // Much can happen during the delay: the joker claim may be under way or may already have
        // removed the button. Both cases end here, and no pulse is started.
        if (!self || self->isDestroyed() || !self->openButton_ || self->claimPending_) return;
        kit::Anim::fadeInFlash(self->openButton_);
        self->pulseOpenButton();
    });
}

void RevarevsTreasureOverlay::pulseOpenButton() {
    ++openPulses_;
    kit::Anim::flash(openButton_, 0.5);
    kit::Anim::hover(openButton_, 1.2);
    auto weak = weakSelf();
    // Each pulse plans the next one. The chain ends by itself once a claim is pending or the
    // button is gone, and createOpenTreasureUI also stops the id.
    tweenGroup()->timerId("openbtnglow", kOpenPulseMs, [weak] {
        if (auto self = weak.lock(); self && !self->isDestroyed() && self->openButton_ && !self->claimPending_) {
            self->pulseOpenButton();
        }
    });
}

void RevarevsTreasureOverlay::buildBoxes() {
    auto weak = weakSelf();
    for (int place = 1; place <= 3; ++place) {
        // The groups are the fixed places and the boxes their changing content. A task switch can
        // so replace a box without touching the position or the slide of its place.
        auto& group = boxGroups_[static_cast<std::size_t>(place - 1)];
        group = _newGrp(uiGrp_);
        group->setName("revarevstreasure.place" + std::to_string(place));
        group->setPosition(kBoxSpacing * (place - 2), kBoxesY - kSlideUp);
        group->setAlpha(0);
    }
    // Places count from 1, so 0 means that no place was switched and none bounces.
    rebuildBoxes(0);
}

void RevarevsTreasureOverlay::rebuildBoxes(int switched) {
    if (isDestroyed()) return;
    auto weak = weakSelf();
    TaskBoxHost host{.tweens = tweenGroup(),
                     .rebuildBoxes = [weak](int place) {
                         if (auto self = weak.lock(); self && !self->isDestroyed()) self->rebuildBoxes(place);
                     },
                     .rebuildScreen = [weak] {
                         auto self = weak.lock();
                         if (!self || self->isDestroyed()) return;
                         // Stopped first, so that the countdown does not ask for another rebuild
                         // while this one is waiting.
                         self->tweenGroup()->stopIdTimer(TaskBox::kCountdownTimer);
                         // Not inside the timer's own call.
                         self->tweenGroup()->timer(0, [weak] {
                             if (auto s = weak.lock()) s->rebuild();
                         });
                     }};
    for (int place = 1; place <= 3; ++place) {
        const auto index = static_cast<std::size_t>(place - 1);
        if (boxes_[index]) boxes_[index]->destroy();
        boxes_[index].reset();
        const auto task = revarevsTreasureManager->getTaskBySort(place);
        // No task for this place: it stays empty, which tweenIn and dropEffects allow for.
        if (task.is_null()) continue;
        boxes_[index] = TaskBox::create(host, place, task);
        boxGroups_[index]->insert(boxes_[index]->view());
        if (place == switched) kit::Anim::bounce(boxGroups_[index]);
    }
}

void RevarevsTreasureOverlay::buildSwitchToolTip() {
    switchLayer_.reset();
    auto& m = *revarevsTreasureManager;
    const auto& sequence = m.getScriptedSequence();
    // The tip needs a scripted sequence that exists but is not running, the setting, and a player
    // who has not had the tip yet.
    if (sequence.is_null() || m.isScriptedSequenceRunning() || !setting("tooltip-visible") || m.isSwitchToolTipCompleted()) {
        return;
    }
    // Marked as done when shown, not when tapped away, so a rebuild with the tip still open does
    // not bring it back.
    m.completeSwitchToolTip();
    switchLayer_ = _newGrp(root_);
    switchLayer_->setName("revarevstreasure.switchTipLayer");
    auto dark = darkener(switchLayer_.get(), 0);
    dark->setName("revarevstreasure.switchTipDarkener");
    tweenGroup()->to(dark, {.alpha = 0.8, .timeMs = 300});
    auto weak = weakSelf();
    for (int place = 1; place <= 3; ++place) {
        auto image = _newImg(switchLayer_, "revarevchest/ft_challenge_btn_switch_active");
        // Three pictures at x -104, 61 and 226 and y -96, which is measured from the boxes' final
        // places and not from where they start their slide.
        image->setPosition(kBoxSpacing * (place - 2) + 75 - 14, kBoxesY - 75 + 14);
        image->setAlpha(0);
        std::weak_ptr<engine::DisplayObject> weakImage = image;
        tweenGroup()->timer(500, [weak, weakImage] {
            auto self = weak.lock();
            auto img = weakImage.lock();
            // A tap can remove the layer within the first 500 ms. The weak pointer then finds no
            // picture to show.
            if (!self || self->isDestroyed() || !img) return;
            img->setAlpha(1);
            kit::Anim::bounce(img, 1.4);
        });
    }
    tweenGroup()->timer(300, [weak] {
        auto self = weak.lock();
        // A tap on the darkener may come before these 300 ms are over; the layer is then gone and
        // the tip is not created at all.
        if (!self || self->isDestroyed() || !self->switchLayer_) return;
        self->switchToolTip_ = treasuretooltip::create(self->tweenGroup(), "switch");
        // Under the last switch button, its arrow (at its top right)
        // pointing up at that button, its title clear of the buttons' row and
        // below the chest tip's title, which may still stand under it.
        self->switchToolTip_->setPosition(kBoxSpacing + 75 - 14 - 100, kBoxesY + 40);
        self->switchLayer_->insert(self->switchToolTip_);
    });
    dark->addTapListener([weak](const engine::TapEvent&) {
        // Works from the first moment, unlike the chest tip's darkener. This layer lies on root_
        // above uiGrp_, so when both tips are open this one is closed first.
        auto self = weak.lock();
        if (!self || !self->switchLayer_) return true;
        self->switchLayer_->removeSelf();
        self->switchLayer_.reset();
        self->switchToolTip_.reset();
        return true;
    });
}

void RevarevsTreasureOverlay::buildHeader() {
    const double halfW = kit::_screenWidth() / 2, halfH = kit::_screenHeight() / 2;
    header_ = _newGrp(uiGrp_);
    header_->setPosition(0, -halfH + 25);
    logo_ = _newGrp(header_);
    _newImg(logo_, "revarevchest/ft_challenge_headline_" + kit::_locale());
    title_ = _newGrp(header_);
    kit::Utils::createTextOption(title_.get(), text(kit::S_("revarevstreasure.title_desc", {{"amount", 3}}), 16));
    // The title shares the header with the logo and stays hidden until tweenIn swaps the two after
    // 2000 ms.
    title_->setAlpha(0);
    auto weak = weakSelf();
    auto close = kit::Interface::createCloseButton(uiGrp_.get(), [weak] {
        if (auto self = weak.lock(); self && !self->isDestroyed()) self->close();
    });
    close.view->setName("revarevstreasure.close");
    close.view->setPosition(halfW - 30, -halfH + 30);
    auto help = kit::Interface::createCloseButton(uiGrp_.get(), [weak] {
        auto self = weak.lock();
        if (!self || self->isDestroyed()) return;
        // Hidden, not removed: timers such as the lock clock go on, and closing the FAQ shows the
        // main view in its current state.
        self->uiGrp_->setAlpha(0);
        self->createFAQUI();
    }, "revarevchest/btn_help");
    help.view->setName("revarevstreasure.help");
    help.view->setPosition(-halfW + (deviceConfig->hasNotch() ? 43 : 30), -halfH + 30);
}

bool RevarevsTreasureOverlay::buildChestToolTip() {
    auto& m = *revarevsTreasureManager;
    // False tells createDefaultUI to start the box slide itself. True means that the tap closing
    // the tip will start it.
    if (!setting("tooltip-visible") || m.isChestToolTipCompleted()) return false;
    m.completeChestToolTip();
    chestDarkener_ = darkener(uiGrp_.get(), 0);
    chestDarkener_->setName("revarevstreasure.chestTipDarkener");
    uiGrp_->insert(chestGroup_);  // the chest above the darkener
    tweenGroup()->to(chestDarkener_, {.alpha = 0.8, .timeMs = 300});
    auto weak = weakSelf();
    tweenGroup()->timer(300, [weak] {
        auto self = weak.lock();
        if (!self || self->isDestroyed() || !self->chestDarkener_) return;
        self->chestToolTip_ = treasuretooltip::create(self->tweenGroup(), "chest");
        // 170 above the chest's foot, at y -20.
        self->chestToolTip_->setPosition(0, kChestY - 170);
        self->uiGrp_->insert(self->chestToolTip_);
        // Inserting the tip put it on top, so the chest group is raised once more to stay in front
        // of it.
        self->uiGrp_->insert(self->chestGroup_);
    });
    chestDarkener_->addTapListener([weak](const engine::TapEvent&) {
        auto self = weak.lock();
        // A tap before the tip has appeared does nothing. That keeps the first 300 ms from closing
        // a tip nobody has seen, and resetting both members makes tweenIn run once.
        if (!self || !self->chestDarkener_ || !self->chestToolTip_) return true;
        self->chestToolTip_->removeSelf();
        self->chestToolTip_.reset();
        self->chestDarkener_->removeSelf();
        self->chestDarkener_.reset();
        self->tweenIn();
        return true;
    });
    return true;
}

void RevarevsTreasureOverlay::tweenIn() {
    auto weak = weakSelf();
    for (std::size_t i = 0; i < boxGroups_.size(); ++i) {
        const auto& group = boxGroups_[i];
        // The places start 100 ms apart and arrive after 500, 600 and 700 ms.
        tweenGroup()->to(group, {.y = kBoxesY, .alpha = 1, .timeMs = 500, .delayMs = static_cast<std::int64_t>(i) * 100,
                                 .easing = engine::easing::outBack,
                                 .onComplete = [weak, i](engine::DisplayObject&) {
                                     auto self = weak.lock();
                                     // The box is looked up on arrival instead of being captured
                                     // at the start, since rebuildBoxes may have put another one
                                     // in this place, or none.
                                     if (self && !self->isDestroyed() && self->boxes_[i]) self->boxes_[i]->onFinalPosition();
                                 }});
    }
    tweenGroup()->to(logo_, {.alpha = 0, .xScale = 0.6, .yScale = 0.6, .timeMs = 300, .delayMs = 2000});
    tweenGroup()->to(title_, {.alpha = 1, .timeMs = 300, .delayMs = 2000});
    kit::Anim::bounce(header_, 1.4);
    kit::Anim::flash(logo_);
}

// --- FAQ ----------------------------------------------------------------------------------

void RevarevsTreasureOverlay::createFAQUI() {
    // A second opening replaces the first view instead of stacking on it.
    if (faqView_) faqView_->removeSelf();
    faqView_ = _newGrp(root_);
    faqView_->setName("revarevstreasure.faqView");
    const double halfH = kit::_screenHeight() / 2;
    auto headline = _newImg(faqView_, "revarevchest/faq/ft_faq_headline_" + kit::_locale());
    headline->setY(-halfH + 30);
    faqList_ = std::make_shared<FAQScrollList>(
        faqView_.get(),
        FAQScrollList::Style{.headerPath = "revarevchest/faq/ft_faq_header_active",
                             .headerDefaultPath = "revarevchest/faq/ft_faq_header_default",
                             .maskPath = "revarevchest/faq/ft_faq_mask", .width = 500, .height = 240, .boxWidth = 466,
                             .fontColor = "c09dc7", .color = "000000", .rounding = 10, .alpha = 0.3},
        tweenGroup());
    faqList_->view()->setY(25);
    auto weak = weakSelf();
    auto close = kit::Interface::createCloseButton(faqView_.get(), [weak] {
        auto self = weak.lock();
        if (!self || self->isDestroyed() || !self->faqView_) return;
        self->faqView_->removeSelf();
        self->faqView_.reset();
        self->faqList_.reset();
        self->uiGrp_->setAlpha(1);
    });
    close.view->setName("revarevstreasure.faqClose");
    close.view->setPosition(220, -halfH + 30);
}

// --- Opening ------------------------------------------------------------------------------

void RevarevsTreasureOverlay::claim(bool useJoker) {
    // Set before the request, so that neither the open button nor the joker button can send a
    // second claim. It also ends the pulse of the open button.
    claimPending_ = true;
    auto weak = weakSelf();
    revarevsTreasureManager->openChest(
        [weak](const json& rewards) {
            auto self = weak.lock();
            if (!self || self->isDestroyed()) return;
            soundManager->playSFX("present_hunter");
            self->createOpenTreasureUI(rewards);
        },
        useJoker);
    // Only the claim that was sent paused the automatic item use.
    if (!inventoryManager->isAutoStartOn()) autoUsePaused_ = true;
    // The bail-out took the screen's place, or the claim was refused: a later tap may try again.
    if (isDestroyed()) return;
    // A refused joker claim leaves its button in place, and this makes the button work again.
    if (useJoker && !autoUsePaused_) claimPending_ = false;
}

void RevarevsTreasureOverlay::createOpenTreasureUI(const json& rewards) {
    // Both idle animations renew themselves and would otherwise go on behind the opening scene.
    tweenGroup()->stopIdTimer("chestglowanim");
    tweenGroup()->stopIdTimer("openbtnglow");
    if (openButton_) openButton_->removeSelf();
    openButton_.reset();
    if (lockPanel_) lockPanel_->removeSelf();
    lockPanel_.reset();
    // Lies on root_ above the whole main view. It has no tap listener yet, so taps during the
    // opening do nothing; createRewardsUI later turns it into the collecting area.
    openDarkener_ = darkener(root_.get(), 0);
    openDarkener_->setName("revarevstreasure.openDarkener");
    auto weak = weakSelf();
    // The coin streams end only when the screen is fully dimmed, so they do not visibly break off.
    tweenGroup()->to(openDarkener_, {.alpha = 0.7, .timeMs = 500, .onComplete = [weak](engine::DisplayObject&) {
                                         auto self = weak.lock();
                                         if (!self || self->isDestroyed()) return;
                                         for (auto* effect : {&self->coinSparkEffect1_, &self->coinSparkEffect2_}) {
                                             if (*effect) (*effect)->destroy();
                                             effect->reset();
                                         }
                                     }});
    // Created after the darkener, so the opening chest stands in front of it.
    auto stage = _newGrp(root_);
    stage->setName("revarevstreasure.openStage");
    if (chest_) chest_->removeSelf();
    chest_.reset();
    auto opening = chestopening::createChest(tweenGroup());
    opening->setY(kChestY - 80);
    stage->insert(opening);
    // The rewards are captured by value, because the reference from the reply need not outlive
    // this call. They travel on through the figure's callback to createRewardsUI.
    tweenGroup()->timer(700, [weak, stage, rewards] {
        auto self = weak.lock();
        if (!self || self->isDestroyed()) return;
        auto figure = chestopening::createFigure(self->tweenGroup(), [weak, rewards] {
            if (auto s = weak.lock(); s && !s->isDestroyed()) s->createRewardsUI(rewards);
        });
        figure->setY(kChestY - 190);
        stage->insert(figure);
    });
}

void RevarevsTreasureOverlay::createRewardsUI(const json& rewards) {
    // One row per number of rewards, read with count - 1: two rewards use the second row and stand
    // at x -100 and 100, both at y -40. The number of rows is also the limit for the list, so a
    // new row raises that limit.
    static const std::vector<std::vector<std::pair<double, double>>> kPlaces = {
        {{0, -40}}, {{-100, -40}, {100, -40}}, {{-150, -25}, {0, -60}, {150, -25}}};
    // A reply that is not an array counts as no rewards. The hint and the tap area still appear,
    // so the screen can be left.
    json list = rewards.is_array() ? rewards : json::array();
    // The chest has places for three rewards: a longer list shows its first three.
    if (list.size() > kPlaces.size()) {
        engine::log::warn("treasure chest: " + std::to_string(list.size()) + " rewards listed; the first " +
                          std::to_string(kPlaces.size()) + " are shown");
        // A list of five loses its last two entries here. Without the cut, count - 1 would point
        // past kPlaces.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kPlaces.size()), list.end());
    }
    const auto count = list.size();
    if (count >= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            auto view = treasurereward::create(list[i], tweenGroup());
            view.group->setName("revarevstreasure.reward" + std::to_string(i + 1));
            view.group->setPosition(kPlaces[count - 1][i].first, kPlaces[count - 1][i].second);
            root_->insert(view.group);
            // The sparks go to effects_, so that dropEffects ends them with the next rebuild or
            // when the screen closes.
            effects_.push_back(view.sparks);
            rewardViews_.push_back(view.group);
        }
    }
    auto hint = _newGrp(root_);
    hint->setName("revarevstreasure.collectHint");
    hint->setY(147);  // under the open chest, not across it
    auto bg = _newImg(hint, "revarevchest/ft_challenge_timer_bg");
    bg->setYScale(0.6);
    kit::Utils::createTextOption(hint.get(), text(kit::S_("revarevstreasure.tapcollect"), 12));
    hint->setAlpha(0);
    std::weak_ptr<engine::Group> weakHint = hint;
    tweenGroup()->timer(700, [weakHint] {
        if (auto h = weakHint.lock()) {
            h->setAlpha(1);
            kit::Anim::bounce(h, 0.5);
        }
    });
    // A set collectArea_ means that the rewards are waiting to be collected. The tap area is the
    // full-screen darkener, so a tap beside the rewards counts too.
    collectArea_ = openDarkener_;
    auto weak = weakSelf();
    collectArea_->addTapListener([weak, list](const engine::TapEvent&) {
        if (auto self = weak.lock(); self && !self->isDestroyed()) self->collect(list);
        return true;
    });
}

void RevarevsTreasureOverlay::collect(const json& rewards) {
    if (!collectArea_) return;
    // Emptied first, so a second tap returns above and the rewards are collected once.
    collectArea_.reset();
    // Cleared because the next line resumes automatic use directly; destroy would otherwise do it
    // a second time when the screen closes.
    autoUsePaused_ = false;
    inventoryManager->resumeAutoStart();
    connectionManager->makeHeartbeat();
    bool closes = false;
    for (const auto& reward : rewards) {
        const auto kind = engine::json::getString(reward, "type", "", "ChestRewardRecord");
        // One reward of these two types is enough to close the screen instead of rebuilding it. A
        // reward without a type reads as an empty text and does not count.
        closes = closes || kind == "matchThree" || kind == "treasureCards";
    }
    if (closes) {
        close();
        return;
    }
    auto weak = weakSelf();
    // The result flag is ignored: the screen is rebuilt from the manager's state whether or not
    // loading worked, which also clears away the opening scene.
    revarevsTreasureManager->loadTasks([weak](bool) {
        if (auto self = weak.lock(); self && !self->isDestroyed()) self->rebuild();
    });
}
