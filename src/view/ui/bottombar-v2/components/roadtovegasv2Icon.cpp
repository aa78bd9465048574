/*
 * Runs the app-wide road to vegas sign and the bottom bar entry that hosts it. init builds the
 * display tree, starts the decoration and registers for changes; updateChallenge then reads the
 * manager and chooses between hidden, locked, idle and running looks. The last applied state is
 * kept in locked_, running_, collectable_ and drawn_, so that a refresh touches only what differs
 * and can tell a rise in progress from a fall. Decorative effects run on effects_, the badge's
 * bump on tweens_, and destroy resets the state so that a later init starts afresh.
 */
#include "src/view/ui/bottombar-v2/components/roadtovegasv2Icon.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
namespace jr = engine::json;

engine::Global<RoadToVegasV2Icon> roadToVegasV2Icon;

namespace {

// The lock look's level text is scaled down when it is wider than this.
constexpr double kLockLabelWidth = 30;
constexpr std::int64_t kShimmerMinMs = 2000, kShimmerMaxMs = 8000;

std::shared_ptr<engine::DisplayObject> iconImage(const std::shared_ptr<engine::Group>& parent, const char* name, double x,
                                             double y, double alpha = 1) {
    auto made = kit::_newImg(parent, name);
    made->setPosition(x, y);
    made->setAlpha(alpha);
    return made;
}

}  // namespace

// --- Building ----------------------------------------------------------------------------------------

void RoadToVegasV2Icon::init() {
    // Has to come first: startChase and shimmer do nothing while animations are off.
    animations_ = true;
    if (!built_) build();
    startChase();
    shimmer();
    updateChallenge();
    roadToVegasManager->addListenerCallback(this, [this] { update(); });
    languageListener_ = localizationManager->addLanguageChangeListener([this] { changeLoca(); });
}

// Creates both looks as sibling groups under view_, normal_ and lock_, and showLockLook later
// shows one of them. The separate tween groups matter to stopAnimations, which cancels everything
// on effects_ but lets the badge on tweens_ finish its cycle.
void RoadToVegasV2Icon::build() {
    tweens_ = TWEEN->createTweenGroup();
    effects_ = TWEEN->createTweenGroup();
    view_ = kit::_newGrp();
    view_->setName(kModule);
    auto back = kit::_newGrp(view_);
    auto plate = iconImage(back, "bottombar-v3/r2v/r2v_bg", 0, 0);
    const char* lights[] = {"bottombar-v3/r2v/r2v_light1", "bottombar-v3/r2v/r2v_light2", "bottombar-v3/r2v/r2v_light3"};
    // The lights lie over the plate with alpha 0; the chase and the blink work purely by changing
    // alpha.
    for (std::size_t i = 0; i < lights_.size(); ++i) lights_[i] = iconImage(back, lights[i], 0, 0, 0);
    lightAll_ = iconImage(back, "bottombar-v3/r2v/r2v_light_all", 0, 0, 0);

    normal_ = kit::_newGrp(view_);
    logo_ = iconImage(normal_, "bottombar-v3/r2v/r2v_logo", 0, -7);
    label_ = createEntryLabel(normal_.get(), kit::S_("journey.overlay_mainTitle"), 17);
    starRow_ = kit::_newGrp(normal_);
    starRow_->setY(11);
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        // The stars sit at x = -13, 0 and 13. Each full star covers an empty base, so its alpha
        // alone tells how far it has been earned.
        const double x = -13 + 13 * static_cast<double>(i);
        iconImage(starRow_, "bottombar-v3/r2v/r2v_starbase", x, 0);
        stars_[i] = iconImage(starRow_, "bottombar-v3/r2v/r2v_star_full", x, 0);
    }
    bar_ = kit::_newGrp(normal_);
    bar_->setY(18);
    auto ground = iconImage(bar_, "common-v2/barbg", 0, 0);
    // The bar clips the glow that runs on beyond the fill.
    auto clip = engine::Container::create(bar_.get(), std::max(ground->width(), 1.0), std::max(ground->height(), 1.0));
    fill_ = kit::_newImg(clip.get(), "common-v2/bar_fill");
    // Later code divides by this width, so a picture without a width counts as 1.
    fillWidth_ = fill_->width() > 0 ? fill_->width() : 1;
    // With the left edge as anchor, scaling in x lengthens the fill to the right while its start
    // stays put.
    fill_->setAnchor(0, 0.5);
    fill_->setX(-fillWidth_ / 2);
    // A brightened copy of the fill lies on top of it, invisible until glowSweep pulses it;
    // drawProgress keeps both at the same length.
    bright_ = kit::_newImg(clip.get(), "common-v2/bar_fill");
    bright_->setAnchor(0, 0.5);
    bright_->setPosition(-fillWidth_ / 2, 0);
    bright_->setAlpha(0);
    if (engine::setFillEffect(*bright_, "brightness")) engine::setEffectParam(*bright_, "intensity", 0.5);
    glow_ = kit::_newImg(clip.get(), "common-v2/fill_levelbar_glow");
    glow_->setPosition(-fillWidth_ / 2, 0);
    glow_->setAlpha(0);
    bar_->setVisible(false);
    badge_ = iconImage(normal_, "bottombar-v3/r2v/r2v_collectable", 20, 10);
    badge_->setVisible(false);

    lock_ = kit::_newGrp(view_);
    lock_->setY(2);
    iconImage(lock_, "bottombar-v3/r2v/r2v_logo", 0, -4);
    lockLabel_ = createEntryLabel(lock_.get(), "", 15);
    lockImage_ = iconImage(lock_, "common-v2/lock", 0, 15);
    lock_->setVisible(false);

    // The tap takes the whole sign, in either look, whatever its pictures cover.
    auto area = kit::_newGrp();
    // The area is at least 60 by 40. It is fully transparent, so it must be made hit-testable
    // explicitly to receive taps.
    auto hit = engine::Rect::create(area.get(), 0, 0, std::max(plate->width(), 60.0), std::max(plate->height(), 40.0));
    hit->setAlpha(0);
    hit->setHitTestable(true);
    auto button = kit::TouchGroupButton::create(area, [] { roadToVegasV2Icon->tap(); });
    button->view()->setName("bottombar.roadtovegasv2");
    view_->insert(button->view());
    // Stays hidden until updateChallenge has decided that there is something to show.
    view_->setVisible(false);
    built_ = true;
}

bool RoadToVegasV2Icon::roadToVegasIconShown() const { return view_ && view_->isVisible(); }
bool RoadToVegasV2Icon::isLockLookShown() const { return lock_ && lock_->isVisible(); }
bool RoadToVegasV2Icon::isLabelShown() const { return label_ && label_->group()->isVisible(); }
bool RoadToVegasV2Icon::isBarShown() const { return bar_ && bar_->isVisible(); }
bool RoadToVegasV2Icon::isBadgeShown() const { return badge_ && badge_->isVisible(); }
// k counts from 1 to 3 and is not checked; build must have run, or the star is null.
double RoadToVegasV2Icon::starAlpha(int k) const { return stars_[static_cast<std::size_t>(k - 1)]->alpha(); }
double RoadToVegasV2Icon::lightAlpha(int k) const { return lights_[static_cast<std::size_t>(k - 1)]->alpha(); }
bool RoadToVegasV2Icon::hasShimmerFilter() const { return logo_ && engine::fillEffect(*logo_) != nullptr; }

// --- Refresh -----------------------------------------------------------------------------------------

void RoadToVegasV2Icon::setShown(bool shown) {
    // The layout callback runs only on a real change of visibility, so repeated refreshes do not
    // lay the bar out again.
    if (view_->isVisible() == shown) return;
    view_->setVisible(shown);
    if (layout_) layout_();
}

void RoadToVegasV2Icon::showLockLook(bool locked) {
    lock_->setVisible(locked);
    normal_->setVisible(!locked);
    if (!locked) return;
    const double level = roadToVegasManager->getMinLevel();
    lockLabel_->setText(kit::Utils::toUpper(kit::S_("levelup.label_level")) + " " +
                        std::to_string(static_cast<long long>(level)));
    auto text = lockLabel_->group();
    const double width = text->width();
    // A text 40 wide gets scale 0.75 and ends up 30 wide, which puts the lock at x = -23. A text
    // 20 wide keeps scale 1, with the lock at -18.
    const double scale = width > kLockLabelWidth ? kLockLabelWidth / width : 1;
    text->setScale(scale, scale);
    lockImage_->setX(-width * scale / 2 - 8);
}

// Decides in a fixed order: feature off, lock state, presence of data, running task. Each early
// return leaves the later parts as they were last drawn, and the progress and star code is reached
// only with data and an unlocked player.
void RoadToVegasV2Icon::updateChallenge() {
    if (!built_) return;
    auto& rtv = *roadToVegasManager;
    if (!rtv.isFeatureEnabled()) {
        view_->setVisible(false);
        if (layout_) layout_();
        return;
    }
    const bool locked = !rtv.userHasLevel();
    // locked_ is empty at first and equals neither true nor false, so the first pass applies a
    // look in either case. running_ below works the same way.
    if (locked_ != locked) {
        locked_ = locked;
        showLockLook(locked);
    }
    const bool held = rtv.hasData();
    // Without data the sign has only its lock look to offer, so it is hidden from players who have
    // reached the level.
    if (!held) setShown(locked);
    if (held && !locked) setShown(true);
    if (!held || locked) return;

    const bool running = rtv.hasActiveTask();
    if (running_ != running) {
        running_ = running;
        // Label and bar take nearly the same place under the logo, so exactly one of them is
        // visible.
        label_->group()->setVisible(!running);
        bar_->setVisible(running);
    }
    starRow_->setVisible(true);
    bool collectable = false;
    if (running) {
        const std::int64_t stage = rtv.getActiveStageId().value_or(0);
        collectable = rtv.hasCollectableStarsByStageId(stage);
        for (int k = 1; k <= 3; ++k) {
            // Collected is asked first and gives full alpha; a star completed but not yet
            // collected is slightly fainter at 0.9, and one not reached leaves just its base.
            const double alpha = rtv.isStarCollected(stage, k) ? 1 : rtv.isStarCompleted(stage, k) ? 0.9 : 0;
            stars_[static_cast<std::size_t>(k - 1)]->setAlpha(alpha);
        }
        // Rounded to whole pixels, so that tiny changes in progress do not count as movement. With
        // a fill width of 60, a value of 0.5 gives 30.
        const double width = std::round(rtv.getTaskProgressPercent() * fillWidth_);
        // drawn_ starts at -1, so even a first width of 0 counts as a rise and plays the effect. A
        // fall is redrawn without one, and an unchanged width gets only the glow.
        if (width > drawn_) {
            progressEffect(width);
            drawProgress(width);
        } else if (width < drawn_) {
            drawProgress(width);
        } else {
            glowSweep(width);
        }
    } else {
        collectable = rtv.hasCollectAbleStars();
    }
    setCollectable(collectable);
}

void RoadToVegasV2Icon::update() {
    if (!built_) return;
    // An empty locked_ also counts as different, so until a lock state has been stored, a report
    // leads to a full refresh.
    if (locked_ != !roadToVegasManager->userHasLevel()) updateChallenge();
}

void RoadToVegasV2Icon::drawProgress(double width) {
    drawn_ = width;
    fill_->setVisible(width > 0);
    bright_->setVisible(width > 0);
    // A width of 30 in a fill of 60 gives scale 0.5. At width 0 the pictures are hidden and take
    // scale 1 rather than a scale of zero.
    const double share = width > 0 ? width / fillWidth_ : 1;
    fill_->setScale(share, 1);
    bright_->setScale(share, 1);
}

void RoadToVegasV2Icon::setCollectable(bool collectable) {
    // Returning on an unchanged value keeps a refresh from starting a second bump over the running
    // one.
    if (collectable == collectable_) return;
    collectable_ = collectable;
    badge_->setVisible(collectable);
    if (collectable) return bump();
    // The flag is reset by hand because cancelling takes away the tween whose completion would
    // otherwise do it.
    bumping_ = false;
    tweens_->cancel(badge_);
}

void RoadToVegasV2Icon::changeLoca() {
    if (!label_) return;
    // An empty running_ is treated as no running task.
    label_->setText(kit::S_(running_.value_or(false) ? "journey.topbar_active" : "journey.overlay_mainTitle"));
}

// --- Effects -----------------------------------------------------------------------------------------

void RoadToVegasV2Icon::startChase() {
    if (!animations_) return;
    // Stopping the old timer first keeps a repeated start from running two chases at double speed.
    effects_->stopTimer(chase_);
    chase_ = effects_->timer(kChaseMs, [this] { chaseStep(); }, 0);
}

void RoadToVegasV2Icon::chaseStep() {
    // During the lock look the timer keeps ticking without effect, so the chase goes on by itself
    // after unlocking.
    if (!animations_ || isLockLookShown()) return;
    for (auto& light : lights_) light->setAlpha(0);
    // Steps 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1. From the initial 1, the first light lit
    // is therefore the second.
    light_ = light_ % 3 + 1;
    lights_[static_cast<std::size_t>(light_ - 1)]->setAlpha(1);
}

// Flashes the logo twice and schedules itself again. Intensity rises to 0.4 by 200 ms, is back at
// 0 by 400, rises to 0.25 between 500 and 700 and ends at 0 by 900. The next run is at least 2000
// ms away, so runs do not overlap. If the effect cannot be set, nothing is scheduled and the loop
// ends.
void RoadToVegasV2Icon::shimmer() {
    if (!animations_ || !logo_) return;
    if (!engine::setFillEffect(*logo_, "exposure")) return;
    engine::setEffectParam(*logo_, "intensity", 0);
    effects_->to(logo_, {.effect = {{"intensity", 0.4}}, .timeMs = 200});
    effects_->to(logo_, {.effect = {{"intensity", 0}}, .timeMs = 200, .delayMs = 200});
    effects_->to(logo_, {.effect = {{"intensity", 0.25}}, .timeMs = 200, .delayMs = 500});
    effects_->to(logo_, {.effect = {{"intensity", 0}}, .timeMs = 200, .delayMs = 700});
    shimmerTimer_ = effects_->timer(kit::_random(kShimmerMinMs, kShimmerMaxMs), [this] { shimmer(); });
}

void RoadToVegasV2Icon::stopShimmer() {
    if (!logo_) return;
    // Tweens and timer go before the effect is cleared, as they drive its intensity and would set
    // it anew.
    effects_->cancel(logo_);
    effects_->stopTimer(shimmerTimer_);
    engine::clearFillEffect(*logo_);
}

void RoadToVegasV2Icon::glowSweep(double toWidth) {
    if (!animations_) return;
    ++sweeps_;
    kit::Utils::pulsate(bright_, 0.8, 1000);
    const double left = -fillWidth_ / 2;
    // A sweep still under way is dropped and the glow put back at the left edge, so that two
    // sweeps never pull at it together.
    effects_->cancel(glow_);
    glow_->setPosition(left, 0);
    glow_->setAlpha(0);
    glow_->setScale(1, 1);
    // With a fill width of 60 and toWidth 30, the glow brightens from x = -30 to 0 in 250 ms, then
    // moves on by its own width while fading out.
    effects_->to(glow_, {.x = left + toWidth, .alpha = 1, .xScale = 1.1, .yScale = 1.1, .timeMs = 250});
    effects_->to(glow_, {.x = left + toWidth + glow_->width(), .alpha = 0, .xScale = 1, .yScale = 1, .timeMs = 250,
                         .delayMs = 250});
}

void RoadToVegasV2Icon::progressEffect(double toWidth) {
    if (!animations_) return;
    glowSweep(toWidth);
    effects_->stopTimer(blink_);
    // The blink toggles between 0 and 0.8, so it must start dark. Six toggles 200 ms apart then
    // make three flashes and end dark after 1200 ms; an odd kBlinks would leave the light on.
    lightAll_->setAlpha(0);
    blink_ = effects_->timer(
        kBlinkMs,
        [this] {
            ++blinks_;
            lightAll_->setAlpha(lightAll_->alpha() > 0 ? 0 : 0.8);
        },
        kBlinks);
}

// One cycle grows the badge from 0.8 to 1 in the first second and shrinks it back in the next. The
// second tween's completion starts a new cycle while stars are collectable and animations are on.
void RoadToVegasV2Icon::bump() {
    bumping_ = true;
    badge_->setScale(0.8, 0.8);
    badge_->setAlpha(1);
    tweens_->to(badge_, {.xScale = 1, .yScale = 1, .timeMs = 1000});
    tweens_->to(badge_, {.xScale = 0.8,
                         .yScale = 0.8,
                         .timeMs = 1000,
                         .delayMs = 1000,
                         .easing = engine::easing::inBack,
                         .onComplete = [this](engine::DisplayObject&) {
                             // The bump ends after its cycle once stopped.
                             if (collectable_ && animations_) return bump();
                             bumping_ = false;
                         }});
}

void RoadToVegasV2Icon::stopAnimations() {
    if (!animations_) return;
    // Cleared before anything is cancelled, so that a callback still to come, such as the bump's
    // completion, sees it and does not start over.
    animations_ = false;
    // The tween groups exist only after build, and destroy may come here without one.
    if (!effects_) return;
    effects_->stopTimer(chase_);
    effects_->stopTimer(blink_);
    stopShimmer();
    effects_->cancelAll();
    for (auto& light : lights_) light->setAlpha(0);
    lightAll_->setAlpha(0);
    glow_->setAlpha(0);
}

void RoadToVegasV2Icon::resumeAnimations() {
    if (animations_) return;
    animations_ = true;
    startChase();
    shimmer();
    // Brings the display up to date and, for a running task, plays the glow even if the width has
    // not changed.
    updateChallenge();
}

void RoadToVegasV2Icon::destroy() {
    built_ = false;
    // Runs while the display objects are still in place, since it resets their alpha and the
    // logo's effect.
    stopAnimations();
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
    normal_.reset();
    lock_.reset();
    // With the optionals emptied and drawn_ back at -1, the next init applies every look again
    // instead of taking the new objects for up to date.
    locked_.reset();
    running_.reset();
    collectable_ = false;
    bumping_ = false;
    drawn_ = -1;
    light_ = 1;
    if (roadToVegasManager.exists()) roadToVegasManager->removeListenerCallback(this);
    if (localizationManager.exists()) localizationManager->removeLanguageChangeListener(languageListener_);
    languageListener_ = {};
}

// --- Tap ---------------------------------------------------------------------------------------------

void RoadToVegasV2Icon::tap() {
    const json& section = dataManager->getConfigValue("roadtovegas");
    if (!section.is_object()) return;
    const auto end = jsonvalues::toNumber(jr::field(section, "enddate"));
    // Only an end date that reads as a number can lead to the end layer; the exact end moment
    // already counts as over. Without one the tap goes on to the feature.
    if (end && static_cast<double>(dataManager->getServerTime()) >= *end) {
        uiManager->showOverlay(kEndOfRun);
        return;
    }
    roadToVegasManager->showRoadToVegas();
}

// --- The bar's entry ---------------------------------------------------------------------------------

RoadToVegasComponentClass::RoadToVegasComponentClass() {
    content_->setName(kModule);
    // With the feature off the entry stays empty and sign_ false, so destroy leaves the shared
    // sign alone.
    if (!roadToVegasManager->isFeatureEnabled()) return;
    sign_ = true;
    roadToVegasV2Icon->init();
    content_->insert(roadToVegasV2Icon->view());
    roadToVegasV2Icon->view()->setY(-5);
}

// Virtual dispatch does not reach derived classes from a destructor, so the call names its class
// outright. After an explicit destroy it returns at once.
RoadToVegasComponentClass::~RoadToVegasComponentClass() { RoadToVegasComponentClass::destroy(); }

void RoadToVegasComponentClass::destroy() {
    if (isDestroyed()) return;
    // The sign is one global object, so only an entry that initialised it may tear it down.
    if (sign_ && roadToVegasV2Icon.exists()) roadToVegasV2Icon->destroy();
    BottomBarEntry::destroy();
}
