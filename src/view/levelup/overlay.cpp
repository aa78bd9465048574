/*
 * Plays one level-up showing over the whole screen as a chain of timed steps. init checks the
 * record and, for looks other than Normal, waits for the star picture; build then creates the
 * view, phase 1 shows star and chips, phase 2 deals the reward cards, and phase2Finish brings the
 * buttons. The steps follow each other through wait, whose delays shrink once the player taps.
 * Tweens and timers share tweens_, which destroy cancels before it releases the objects they work
 * on. Positions inside view_ are measured from the screen centre.
 */
#include "src/view/levelup/overlay.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/transition/Easing.h"
#include "src/manager/cdnManager.h"
#include "src/manager/connectionmanager/LoginLinks.h"
#include "src/manager/dataManager.h"
#include "src/manager/facebookShareManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/particleManager.h"
#include "src/manager/persistantManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/webViewManager.h"
#include "src/view/levelup/components/levelUpCard.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "src/view/welcome-flow/components/Character.h"
#include "utils/kit/Anim.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;
using levelup::Look;

namespace {

// A factor on the delays given to wait, so after a tap a 500 ms step takes 5 ms.
constexpr double kTapSpeed = 0.01;
// Both heights are inside phase1_, which wrapUp moves to y -81 at scale 0.8. The label's end at 76
// is therefore drawn at 0.8 * 76 - 81 = -20.2 from the screen centre.
constexpr double kLabelY = 146, kLabelEndY = 76;
constexpr double kLabelTextWidth = 120;
// The bonus level's large multiplier display, below the amount box's centre.
constexpr double kMultiplierShowY = 88;
// The next-level card and the journey card share these two values, which keeps them in one place
// at the right edge.
constexpr double kNextCardRise = 30, kNextCardInset = 100;
constexpr std::int64_t kDealStepMs = 500, kDealAfterJourneyMs = 800;
constexpr const char* kSparkleKind = "levelupLayer.sparkle";
constexpr const char* kFacebookBlue = "3b5998";

// A journey may open at the next level: the level configured for it, without
// a default.
bool nextLevelOpensJourney(const nlohmann::json& record) {
    const auto level = levelup::numberAt(record, {"newLevel"});
    const auto journey = levelup::configLevel("journey_access_level", std::nullopt);
    // With newLevel 9 and a journey level of 10 this is true. If either value is missing the
    // answer is false, and no journey card is shown.
    return level && journey && *level + 1 == *journey;
}

}  // namespace

LevelUpOverlay::~LevelUpOverlay() {
    if (view_) destroy();
}

void LevelUpOverlay::init(const OverlayParams& params) {
    // A showing that is still open is taken down first, so its timers and view cannot mix with the
    // new one.
    if (shown_) destroy();
    record_ = params.data();
    // Both parts of the changes are part of every level-up; without them the
    // showing cannot be drawn, and the screen manager closes it.
    const auto& changes = record_.value("changes", nlohmann::json());
    // This check comes before shown_, showing_ and tweens_ are set, so the throw leaves no
    // half-started showing behind.
    if (!changes.is_object() || !changes.contains("current") || !changes.contains("next") ||
        !changes["current"].is_object() || !changes["next"].is_object()) {
        throw std::runtime_error("level-up record without changes.current or changes.next");
    }
    for (const char* part : {"current", "next"}) {
        auto& entry = record_["changes"][part];
        // `changes` above is a copy, so the default has to be written through record_ itself. For
        // the next level a value of 0 makes phase2Finish leave out the next-level card.
        if (!levelup::numberAt(entry, {"wheelBonusIncreaseVal"})) entry["wheelBonusIncreaseVal"] = 0;
    }
    look_ = levelup::lookOf(record_);
    speed_ = 1;
    shown_ = true;
    dealt_.clear();
    // Each showing gets its own number. A preload answer that belongs to an earlier showing
    // carries the old number and is dropped in goOn.
    const auto showing = ++showing_;
    tweens_ = TWEEN->createTweenGroup();
    if (look_ == Look::Normal) {
        build();
        return;
    }
    // The event's star is fetched first; a failure or a star that does not
    // come in time does not hold the showing (the picture shows when it
    // arrives).
    phase_ = Phase::FetchingStar;
    // goOn takes the blocker away when the showing goes on; destroy does it if the showing ends
    // while still fetching.
    uiManager->showWaitBlocker();
    auto goOn = [this, showing] {
        // Success, failure and the time limit all lead here, and only the first one may build.
        // build sets phase_ to Phase1, so the later calls fail the phase test. The other two tests
        // drop answers for a showing that has ended or been replaced.
        if (showing != showing_ || !shown_ || phase_ != Phase::FetchingStar) return;
        uiManager->hideWaitBlocker();
        build();
    };
    persistantManager->preload({levelup::eventStarPath()}, goOn, [goOn] {
        engine::log::info("levelup: the event star could not be fetched; showing without it");
        goOn();
    });
    // The limit runs in tweens_, so destroy cancels it, unlike the two preload callbacks, which
    // rely on the tests in goOn.
    tweens_->timer(kEventStarLimitMs, goOn);
}

void LevelUpOverlay::build() {
    webViewManager->callJSReloadCoinsZurivud();
    particleManager->registerParticleUpdate(kParticles);
    googleAnalyticsManager->trackScreen("Level up");

    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("levelup.overlay");
    // With the view's origin on the screen centre, half the width or height reaches an edge. The
    // darkener at 0, 0 is placed by the same rule.
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    const auto [width, height] = layoutManager->getActualSize();
    auto darkener = engine::Rect::create(view_.get(), 0, 0, width, height);
    darkener->setName("levelup.darkener");
    darkener->setFillColor(0, 0, 0);
    darkener->setAlpha(0.8);
    darkener->setHitTestable(true);
    darkener->addTouchListener([](const engine::TouchEvent&) { return true; });
    // Taps in the first 500 ms do nothing; later ones hurry the showing on.
    darkener->addTapListener([this](const engine::TapEvent&) {
        // Only waits started after the tap become shorter; a wait already running keeps its
        // length, and tweens keep their own times. The factor stays until the next init sets it
        // back to 1.
        if (tapsOpen_) speed_ = kTapSpeed;
        return true;
    });
    darkener_ = darkener;
    tapsOpen_ = false;
    tweens_->timer(kTapsFromMs, [this] { tapsOpen_ = true; });

    coins_ = std::make_shared<CoinEffects>(tweens_);
    view_->insert(coins_->view());
    coins_->stream(500, false, true);
    // The groups are added after the darkener and the coins, and phase2_ after phase1_, so the
    // cards lie in front of the star.
    phase1_ = kit::_newGrp(view_);
    phase2_ = kit::_newGrp(view_);
    // phase1 below animates the objects in stage_, so the stage has to be built before it is
    // called.
    stage_ = levelup::buildStage(*phase1_, record_, look_, localizationManager->getLocaleShort() == "fr");
    soundManager->playSFX("level_up_5");
    phase1();
}

// The delay is scaled with the speed at the moment of the call: 1400 ms stays 1400 at speed 1 and
// becomes 14 after a tap. The timer belongs to tweens_, so destroy cancels it, and the shown_ test
// also keeps a late callback from running a step on a closed showing.
void LevelUpOverlay::wait(std::int64_t ms, std::function<void()> fn) {
    const auto scaled = static_cast<std::int64_t>(std::llround(static_cast<double>(ms) * speed_));
    tweens_->timer(scaled, [this, fn = std::move(fn)] {
        if (shown_) fn();
    });
}

void LevelUpOverlay::burst() {
    // The kind has to be defined and the emitter created before attachBurst can join them by name.
    // The emitter sits in phase1_, and endPhase1 removes it by the same name.
    auto& particles = particleManager->getParticleClass();
    particles.defineKind({.name = kSparkleKind,
                          .image = "assets/res/levelup/particle_magenta.png",
                          .width = 19,
                          .height = 19,
                          .shape = engine::particles::EmissionShape::Ring,
                          .emissionRadius = 5,
                          .ringStep = 4,
                          .speed = 155,
                          .speedVariation = 150,
                          .speedChange = -2,
                          .directionVariation = 360,
                          .weight = 0.06,
                          .faceEmitter = false,
                          .alpha = 1,
                          .fadeOutSpeed = -1.4,
                          .fadeOutDelayMs = 500,
                          .scale = 1,
                          .scaleVariation = -0.5,
                          .lifetimeMs = 1200,
                          .removeOffScreen = true});
    particles.createEmitter(phase1_.get(), {.name = kEmitter});
    particles.attachBurst(kEmitter, kSparkleKind, 100, 0, 0);
    particles.start(kEmitter);
}

// At normal speed the star enters at 0 ms, the amount box rises at 500, the chips start at 800,
// and wrapUp follows at 2200, or at 1500 for the bonus look. Each wait is started inside the one
// before, so a tap shortens all the steps still to come.
void LevelUpOverlay::phase1() {
    phase_ = Phase::Phase1;
    burst();
    levelup::enterStage(*tweens_, stage_, look_);
    wait(500, [this] {
        levelup::raiseAmount(*tweens_, stage_);
        wait(300, [this] {
            levelup::slideStacks(*tweens_, stage_);
            // The explicit start of 0 matters: without it the counter would go on from its own
            // text. A record without rewards.coins counts to 0.
            levelup::countChips(stage_, levelup::numberAt(record_, {"rewards", "coins"}).value_or(0), 0, 1000);
            if (look_ == Look::Event) showLabel();
            wait(look_ == Look::Bonus ? 700 : 1400, [this] { wrapUp(); });
        });
    });
}

// Called only for Look::Event. wrapUp and endPhase1 later take the presence of label_ as the sign
// that this look is being shown.
void LevelUpOverlay::showLabel() {
    const auto [width, height] = layoutManager->getActualSize();
    (void)height;
    label_ = kit::_newGrp(phase1_);
    label_->setName("levelup.label");
    kit::_newImg(label_, "levelup/multiplier_info");
    const auto levels = levelup::numberAt(record_, {"event", "levelsToGo"}).value_or(0);
    auto text = kit::Utils::createTextOption(
        label_.get(), {.text = kit::S_("levelup.levelstobonus", {{"levels", kit::Utils::formatNumber(levels)}}),
                       .size = 11, .font = uiManager->getBoldFont(), .x = -20,
                       // Left of the small multiplier display at x 70.
                       .maxWidth = kLabelTextWidth});
    text->group()->setName("levelup.label.text");
    auto display = levelup::multiplierDisplay(label_.get(), levelup::numberAt(record_, {"event", "multiplier"}).value_or(0),
                                              levelup::kLabelMultiplierSize, levelup::kLabelDisplayScale);
    display->setX(70);
    display->setScale(2, 2);
    // A full width from the centre puts the label's origin half a screen beyond the right edge,
    // from where it slides to the middle.
    label_->setPosition(width, kLabelY);
    tweens_->to(label_, {.x = 0, .timeMs = 500, .delayMs = 200, .easing = ease::outBack});
    // The small display shrinks from double size and settles at 900 ms, 200 ms after the label has
    // stopped. Both are done before wrapUp at normal speed.
    tweens_->to(display, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 400, .easing = ease::outBack});
    tweens_->to(phase1_, {.y = -50, .timeMs = 300, .easing = ease::outBack});
}

void LevelUpOverlay::wrapUp() {
    tweens_->to(stage_.rays, {.xScale = 0.7, .yScale = 0.7, .timeMs = 500});
    if (label_) {
        // With a label the upper part moves higher and gets smaller, which leaves more room for
        // the label below it.
        tweens_->to(phase1_, {.y = -81, .xScale = 0.8, .yScale = 0.8, .timeMs = 300, .easing = ease::outBack});
    } else {
        tweens_->to(phase1_, {.y = -70, .xScale = 0.9, .yScale = 0.9, .timeMs = 300, .easing = ease::outBack});
    }
    std::int64_t after = label_ ? 0 : 500;
    if (look_ == Look::Bonus) {
        multiplierShow();
        // Long enough to cover the waits of 3500 and 3600 ms in multiplierShow. Since all three
        // are started at the same speed, they keep their order after a tap too. Change them
        // together.
        after = 3800;
    } else {
        levelup::fadeAmount(*tweens_, stage_, 300);
    }
    wait(after, [this] { endPhase1(); });
}

void LevelUpOverlay::multiplierShow() {
    soundManager->playSFX("happy_in_music");
    const double multiplier = levelup::numberAt(record_, {"event", "multiplier"}).value_or(0);
    // The group hangs on amountGroup and not on the box, so it stays on screen when endPhase1
    // takes out the box, the stacks and the counter.
    multiplier_ = kit::_newGrp(stage_.amountGroup);
    multiplier_->setName("levelup.multiplierShow");
    // Under the amount box, so that the counter counting on to the event's
    // chips stays readable while the display pulses and the stacks fan out.
    multiplier_->setY(kMultiplierShowY);
    auto rays = kit::_newImg(multiplier_, "levelup/multiplier_rays");
    rays->setScale(0.5, -0.5);
    // Each row is one mirrored pair: the first, at scale 0.8, slides from 30 to 60 on both sides
    // at once, and the last, at 0.6, goes from 0 to 140 after 1000 ms. The later pairs are smaller
    // and end further out.
    const struct {
        double scale, from, to;
        std::int64_t delay;
    } stacks[] = {{0.8, 30, 60, 0}, {0.7, 0, 100, 500}, {0.6, 0, 140, 1000}};
    for (const auto& pair : stacks) {
        for (double side : {-1.0, 1.0}) {
            auto stack = kit::_newImg(multiplier_, "levelup/chipsstack_r");
            // A negative x scale mirrors the right-hand picture for the left side.
            stack->setScale(side * pair.scale, pair.scale);
            stack->setX(side * pair.from);
            stack->setAlpha(0);
            tweens_->to(stack, {.x = side * pair.to, .alpha = 1, .timeMs = 500, .delayMs = pair.delay});
        }
    }
    auto display = levelup::multiplierDisplay(multiplier_.get(), multiplier, 65);
    auto white = kit::Utils::createTextOption(display.get(), {.text = "", .size = 65, .font = uiManager->getBoldFont()});
    white->group()->setVisible(false);
    display->setScale(3, 3);
    tweens_->to(display, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack});
    levelup::flashBrightness(*tweens_, display, 2, 0.01, 500, 100, ease::outBack);
    // The pulse: each half-step starts 400 ms after the one before.
    auto swell = std::make_shared<bool>(true);
    tweens_->timer(
        400,
        [this, display, swell] {
            const double scale = *swell ? 1.1 : 1;
            tweens_->to(display, {.xScale = scale, .yScale = scale, .timeMs = *swell ? 200 : 400});
            *swell = !*swell;
        },
        0);
    levelup::flashBrightness(*tweens_, stage_.amountBox, 2, 0.01, 1000, 0, ease::outBack);
    // At normal speed the first count began 700 ms before this method and takes 1000 ms, so it is
    // over when this one starts at 600. Passing no start lets the number climb on from the coins
    // already shown. This delay is a plain timer and is not shortened by a tap.
    tweens_->timer(600, [this] {
        levelup::countChips(stage_, levelup::numberAt(record_, {"rewards", "eventCoins"}).value_or(0), std::nullopt,
                            1500);
    });
    wait(3500, [this] {
        // At normal speed the display is still sinking when endPhase1 runs at 3800, and it is gone
        // at 4000. Only then is the group removed and released.
        tweens_->to(multiplier_, {.y = 300, .alpha = 0, .timeMs = 500, .onComplete = [this](engine::DisplayObject&) {
                                      if (multiplier_) multiplier_->removeSelf();
                                      multiplier_.reset();
                                  }});
        for (const auto& stack : {stage_.stackLeft, stage_.stackRight}) tweens_->to(stack, {.alpha = 0, .timeMs = 300});
        if (stage_.counter) tweens_->to(stage_.counter->group(), {.alpha = 0, .timeMs = 500});
        if (stage_.banderole) tweens_->to(stage_.banderole, {.alpha = 0, .timeMs = 500});
    });
    // The end of phase 1 takes the amount box away before this fade ends,
    // so the large display is released once its own fade is done.
    wait(3600, [this] { tweens_->to(stage_.amountBox, {.alpha = 0, .timeMs = 500}); });
}

void LevelUpOverlay::endPhase1() {
    // The emitter belongs to the star's entrance and goes here, so that it does not run on behind
    // the cards.
    removeEmitter();
    for (const auto& object : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
             stage_.amountBox, stage_.stackLeft, stage_.stackRight,
             stage_.counter ? stage_.counter->group() : nullptr}) {
        // removeSelf takes the objects off the screen, while stage_ still holds their pointers
        // until destroy. The star group is not in the list and stays visible behind the cards.
        if (object) object->removeSelf();
    }
    if (!label_) {
        phase2();
        return;
    }
    // Phase 2 waits for the label to reach its end height. This is a tween and not a wait, so it
    // takes 700 ms even after a tap.
    tweens_->to(label_, {.y = kLabelEndY, .timeMs = 700, .easing = ease::outBack,
                         .onComplete = [this](engine::DisplayObject&) {
                             if (shown_) phase2();
                         }});
}

void LevelUpOverlay::phase2() {
    phase_ = Phase::Phase2;
    const auto set = levelup::cardSet(record_);
    const bool locked = !dataManager->isFacebookUser();
    // Only the bonus look hands its multiplier to the cards; other looks pass 0.
    const double multiplier =
        look_ == Look::Bonus ? levelup::numberAt(record_, {"event", "multiplier"}).value_or(0) : 0;
    for (std::size_t i = 0; i < set.size(); ++i) {
        auto view = levelup::createCard(set[i], {.facebookLocked = locked, .multiplier = multiplier});
        // All cards are made at once but kept hidden, and deal reveals them one by one. Inserting
        // them in set order also fixes which card overlaps which.
        view->setVisible(false);
        phase2_->insert(view);
        // fanPlace counts positions from 1, so the first of three cards asks for place 1 of 3.
        dealt_.push_back({set[i], view, levelup::fanPlace(set.size(), i + 1)});
    }
    // A level without reward cards still reaches the buttons. The return also protects dealNext,
    // which reads dealt_[index] without a check.
    if (dealt_.empty()) {
        wait(kDealStepMs, [this] { phase2Finish(); });
        return;
    }
    dealNext(0);
}

// Deals one card and schedules the next, so the index must be below dealt_.size(). Three ordinary
// cards go out at 0, 500 and 1000 ms and phase2Finish follows at 1500; if the first is a journey
// card, the later times all move back by 300.
void LevelUpOverlay::dealNext(std::size_t index) {
    deal(dealt_[index]);
    const bool journey = dealt_[index].card.kind == "journey_unlocked";
    const std::int64_t gap = journey ? kDealAfterJourneyMs : kDealStepMs;
    if (index + 1 < dealt_.size()) {
        wait(gap, [this, index] { dealNext(index + 1); });
    } else {
        wait(gap, [this] { phase2Finish(); });
    }
}

// The card starts 100 to the right of its place, on the fan's origin line and at 1.6 times its
// size. It then flies to an offset from that origin.
void LevelUpOverlay::deal(DealtCard& card) {
    soundManager->playSFX("flipcard");
    auto& view = card.view;
    view->setVisible(true);
    view->setPosition(card.place.x + 100, kFanOriginY);
    view->setScale(1.6, 1.6);
    // Size and position run as two tweens on separate properties, ending at 900 and 1700 ms. Cards
    // follow every 500 ms, so several are in flight together.
    tweens_->to(view, {.xScale = 0.9, .yScale = 0.9, .timeMs = 800, .delayMs = 100, .easing = ease::inBack});
    tweens_->to(view, {.x = card.place.x, .y = kFanOriginY + card.place.y, .rotation = card.place.rotation,
                       .timeMs = 1500, .delayMs = 200, .easing = ease::outExpo});
    // Calling front() on an empty list is undefined, so a card without children is dealt without
    // the flash.
    if (!view->children().empty()) {
        levelup::flashBrightness(*tweens_, view->children().front(), 1, 0.01, 500, 0, ease::outQuad);
    }
}

void LevelUpOverlay::phase2Finish() {
    phase_ = Phase::Finished;
    if (tutorialLinks->isActive() && !tutorialLinks->hasCompletedLevelUpTutorial()) {
        const auto [width, height] = layoutManager->getActualSize();
        // character_ owns the figure and hint_ is only its view, so both are kept: destroy calls
        // the character's own destroy before the views are let go.
        character_ = Character::create();
        hint_ = character_->view();
        view_->insert(hint_);
        hint_->setName("levelup.tutorialhint");
        hint_->setPosition(-width / 2 + 80, -height / 2 + 70);
        hint_->setScale(0.8, 0.8);
        character_->showPose(Character::POSE_OFFER, false);
        character_->setBubble(kit::S_("levelup.welcomeflow_hint"));
        // The tutorial step is reported as soon as the hint is shown, without waiting for the
        // player to press Collect.
        tutorialLinks->completeLevelUp();
    }
    const double next = levelup::numberAt(record_, {"changes", "next", "wheelBonusIncreaseVal"}).value_or(0);
    // A zero or negative increase brings no next-level card; init has put 0 where the value was
    // missing.
    if (next > 0) showNextCard(next);
    showButtons();
    // The journey card comes 300 ms later and is inserted after the next-level card and the
    // buttons, so it lies in front of them.
    wait(300, [this] {
        if (nextLevelOpensJourney(record_)) showNextJourneyCard();
    });
}

void LevelUpOverlay::showNextCard(double nextIncrease) {
    const double width = layoutManager->getActualSize().first;
    nextCard_ = levelup::createCard({"bonuscoins", nextIncrease});
    nextCard_->setName("levelup.nextcard");
    phase2_->insert(nextCard_);
    auto badge = kit::_newGrp(nextCard_);
    badge->setName("levelup.nextcard.badge");
    kit::_newImg(badge, "levelup/badge");
    auto badgeText = kit::Utils::createDropShadowText(
        {.text = kit::S_("levelup.next_level_badge"), .size = 7, .font = uiManager->getBoldFont()}, "000000", 0.8);
    badge->insert(badgeText->group());
    // Over the card's upper left corner (the card stands on its bottom
    // centre, 95 high and 70 wide), so the badge reads as the card's own.
    badge->setPosition(-22, -88);
    badge->setVisible(false);
    // The card starts 100 beyond the right edge and ends 100 inside it: at a width of 1000 it goes
    // from x 600 to x 400.
    nextCard_->setPosition(width / 2 + kNextCardInset, kFanOriginY - kNextCardRise);
    nextCard_->setScale(1.4, 1.4);
    tweens_->to(nextCard_, {.x = width / 2 - kNextCardInset, .xScale = 1, .yScale = 1, .rotation = 15, .timeMs = 500,
                            .easing = ease::outExpo});
    // The badge waits until the card has landed, since the slide takes 500 ms. It is a child of
    // the card and so leans with it, adding its own -17 to the card's 15 degrees.
    wait(1000, [this, badge] {
        badge->setVisible(true);
        badge->setScale(1.4, 1.4);
        tweens_->to(badge, {.xScale = 1, .yScale = 1, .rotation = -17, .timeMs = 400, .easing = ease::outExpo});
        levelup::flashBrightness(*tweens_, badge, 1.3, 0.01, 100, 0, ease::outBack);
    });
}

// Without a next-level card the journey card stands alone in its place.
void LevelUpOverlay::showNextJourneyCard() {
    const double width = layoutManager->getActualSize().first;
    const double x = width / 2 - kNextCardInset, y = kFanOriginY - kNextCardRise;
    nextJourney_ = levelup::createCard({"journey_unlocked", std::nullopt});
    nextJourney_->setName("levelup.nextjourney");
    phase2_->insert(nextJourney_);
    // The card comes in from 300 to the right and ends 5 right of and 5 above the next-level
    // card's place, so that an edge of the card behind can still be seen.
    nextJourney_->setPosition(x + 300, y + 10);
    // The delay is part of the tween and not a wait, so the speed is applied by hand: 300 ms
    // normally, 3 ms after a tap.
    tweens_->to(nextJourney_, {.x = x + 5, .y = y - 5, .rotation = 7, .timeMs = 500,
                               .delayMs = static_cast<std::int64_t>(std::llround(300 * speed_)),
                               .easing = ease::outExpo});
}

void LevelUpOverlay::showButtons() {
    const double height = layoutManager->getActualSize().second;
    // Low enough that the dealt fan's lowest card corners stay clear above
    // the buttons.
    const double y = height / 2 - 29;
    auto made = kit::Interface::createPositiveButton(phase2_.get(), kit::S_("button.collect"), [this] { collect(); });
    collect_ = made.view;
    collect_->setName("levelup.collect");
    collect_->setY(y);
    // Without the feature, or during the tutorial, Collect stays alone in the middle.
    if (!dataManager->isFeatureEnabled("levelup-facebook-button") || tutorialLinks->isActive()) return;
    if (!dataManager->isFacebookUser()) {
        // Collect gives up the centre, and the two buttons stand 80 to either side of it.
        collect_->setX(-80);
        // Facebook's blue plate under the white label and icon.
        auto button = kit::Utils::getGeneric2LineIconButton("levelup/ico_btn_fb", kit::S_("levelup.connectFacebook"), 150,
                                                            [this] { connectFacebook(); }, kFacebookBlue);
        facebook_ = button.view;
        facebook_->setName("levelup-facebook-button");
        facebook_->setPosition(80, y);
        phase2_->insert(facebook_);
        return;
    }
    // A player already connected to Facebook gets the share button, if sharing is available;
    // Collect keeps its place in the middle.
    if (!facebookShareManager->isFeatureAvailable()) return;
    // The button's own group goes into the showing, so the picture and its
    // label are what the finger meets.
    auto face = kit::_newGrp();
    kit::_newImg(face, "common/fb_share_round");
    kit::Utils::createTextOption(face.get(), {.text = kit::S_("facebook.share_small"), .size = 10,
                                              .font = uiManager->getBoldFont(), .y = 16});
    share_ = kit::Interface::createTouchButton(phase2_.get(), face, [this] { share(); }).view;
    share_->setName("levelup.share");
    // Close beside the Collect button: the next-level card leans in from
    // the right edge above and beside it. The round button is taller than
    // the Collect button, so it stands a little higher to keep off the
    // screen's bottom edge.
    share_->setPosition(106, y - 8);
    // The button starts almost invisible and pops up after 100 ms, together with the sound. Its
    // breathing begins only when this growth has ended, so the two never pull at the scale at
    // once.
    share_->setScale(0.001, 0.001);
    soundManager->playDelayedSound("pop1", 100);
    tweens_->to(share_, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 100, .easing = ease::outBack,
                         .onComplete = [this](engine::DisplayObject&) { breathe(0.8); }});
}

// The share button breathes between 1 and 0.8, 3000 ms each way.
void LevelUpOverlay::breathe(double scale) {
    // The calls alternate: after reaching 0.8 the next target is 1, and after 1 it is 0.8 again.
    // The chain has no end of its own; it stops when destroy cancels the tweens, and this test
    // stops it if the button or the tween group is already gone.
    if (!share_ || !tweens_) return;
    tweens_->to(share_, {.xScale = scale, .yScale = scale, .timeMs = 3000, .onComplete = [this, scale](engine::DisplayObject&) {
                             breathe(scale < 1 ? 1 : 0.8);
                         }});
}

void LevelUpOverlay::collect() {
    // The overlay is closed first. The heartbeat is a free function that uses no member of this
    // object, so it does not depend on the showing still being there.
    uiManager->hideOverlay();
    levelup::heartbeatAfterCollect();
}

void LevelUpOverlay::connectFacebook() {
    uiManager->hideOverlay();
    loginLinks->callConnectFacebook();
}

void LevelUpOverlay::share() {
    uiManager->historyBack();
    // Only texts and managers are used after the overlay has been left, no members. The message
    // reads as the completed text, the title in capitals, a dash, and the description.
    const std::string message = kit::S_("facebookshare.levelup_completed") + " " +
                                kit::Utils::toUpper(kit::S_("facebookshare.levelup_title")) + " - " +
                                kit::S_("facebookshare.levelup_description");
    facebookShareManager->shareWithFacebook(message, std::nullopt,
                                            cdnManager->createUrlWithoutParam("achievements/achievement-28@4x.png"));
}

void LevelUpOverlay::removeEmitter() {
    // This runs at the end of phase 1 and again from destroy, so the emitter may already be gone
    // by then. The manager itself may also no longer exist when the overlay is torn down.
    if (!particleManager.exists()) return;
    auto& particles = particleManager->getParticleClass();
    particles.stop(kEmitter);
    particles.clear(kEmitter);
    particles.deleteEmitter(kEmitter, true);
}

void LevelUpOverlay::destroy() {
    // Cancelling comes first because the pending callbacks use this object and the members
    // released below.
    if (tweens_) tweens_->cancelAll();
    tweens_.reset();
    if (coins_) coins_->destroy();
    coins_.reset();
    // The blocker is still up only while the star is being fetched. phase_ therefore has to be
    // read here, before it is set to Idle further down.
    if (phase_ == Phase::FetchingStar) uiManager->hideWaitBlocker();
    if (particleManager.exists()) {
        particleManager->unRegisterParticleUpdate(kParticles);
        // The emitter was created inside phase1_, so it is removed while that group still exists.
        removeEmitter();
    }
    if (character_) character_->destroy();
    character_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    phase1_.reset();
    phase2_.reset();
    label_.reset();
    multiplier_.reset();
    nextCard_.reset();
    nextJourney_.reset();
    collect_.reset();
    facebook_.reset();
    share_.reset();
    hint_.reset();
    darkener_.reset();
    // An empty Stage drops the last handles held here, the remote star among them.
    stage_ = {};
    dealt_.clear();
    phase_ = Phase::Idle;
    // With shown_ false, star answers that arrive later are ignored, and the next init starts
    // without calling destroy again.
    shown_ = false;
}
