/*
 * Builds the panel for one stage and turns its button presses into controller requests, playing a
 * count-in or a firework once a request has gone through. A press enters at onButton, which sets
 * guard_, and the controller's reply comes back through the callback made by answered, which
 * clears it again. If another task is active, a start first detours through showPrompt and
 * answerPrompt. Both classes run their animations on a tween group of their own, and their destroy
 * cancels that group before the view goes. Callbacks handed out by the overlay hold it weakly, so
 * a late reply finds nothing to act on.
 */
#include "src/view/roadtovegasv2/overlays/challenge/challenge.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/roadtovegas/effects/travelshineeffect.h"
#include "src/view/roadtovegasv2/assets.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/slotIcon.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/table.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/topStars.h"
#include "src/view/ui/effects/fireWorkEffect.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TextVariants.h"

using ChallengeOverlay = RoadToVegasChallengeOverlay;

namespace {

constexpr const char* kChallengeMask = "assets/masks/roadtovegas/challange_bg_mask";
constexpr std::int64_t kFireworkMs = 6000;
constexpr double kTopStarsScale = 0.6;

// Builds the text with its glow, inserts it into parent and returns it, so the caller can animate
// its group. Later calls draw over earlier ones in the same parent.
std::shared_ptr<kit::TextObject> glowText(engine::Group& parent, const std::string& text, double size, double y,
                                          const kit::ColorSpec& colour, const std::string& glow) {
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = size;
    o.y = y;
    o.color = colour;
    // The text keeps its own colour (the title's blue, the go text's red)
    // over the glow; a white face would wash out on the golden plate.
    auto made = kit::Utils::createGlowTextOption2(o, glow, 10, 0.4);
    parent.insert(made->group());
    return made;
}

// Sits at the parent's origin, so the parent has to be centred on the screen. At twice the
// screen's size it reaches half a screen past each edge: on a screen 320 high it spans -320 to
// 320, which leaves no bare strip while the overlay slides in from 100 lower. Stopping propagation
// keeps touches from reaching what lies behind.
std::shared_ptr<engine::Rect> darkener(engine::Group& parent, double alpha) {
    auto shade = engine::Rect::create(&parent, 0, 0, kit::_screenWidth() * 2, kit::_screenHeight() * 2);
    shade->setFillColor(0, 0, 0, alpha);
    kit::Utils::stopPropagation(*shade);
    return shade;
}

// The start scale and zero alpha are set at once rather than by the tween, so the object stays
// unseen through its delay. It then takes 400 ms to reach full size and opacity.
void popIn(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double fromScale,
           std::int64_t delayMs, engine::easing::Fn easing) {
    object->setScale(fromScale, fromScale);
    object->setAlpha(0);
    tweens.to(object, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = delayMs, .easing = easing});
}

}  // namespace

// --- The count-in ---------------------------------------------------------------------------------

std::shared_ptr<RoadToVegasCountdown> RoadToVegasCountdown::init(std::int64_t stage, std::function<void()> onComplete) {
    // The parts overlap in time: the art runs from 100 to 500 ms, the title from 500 to 900 and
    // the go text from 750 to 1150. That leaves 350 ms at rest before the callback at kCompleteMs;
    // a longer delay here needs a later completion as well.
    auto effect = std::make_shared<RoadToVegasCountdown>();
    effect->tweens_ = TWEEN->createTweenGroup();
    effect->view_ = kit::_newGrp();
    effect->view_->setName("roadtovegasv2.challenge.countdown");
    darkener(*effect->view_, 0.6);
    auto art = kit::_newImg(effect->view_, roadToVegasV2Asset("/challenge/golayer"));
    // kRoadToVegas is a marker and not a stage number, so it has to be caught before the number is
    // put into the text. Stage 3 passes "3" to the localized string.
    effect->title_ = kit::Utils::toUpper(stage == kRoadToVegas ? kit::S_("journeyv2.title")
                                                                : kit::S_("journeyv2.start_challenge_no",
                                                                          {{"number", std::to_string(stage)}}));
    auto title = glowText(*effect->view_, effect->title_, 21, -30, kit::Utils::gradient("046089", "73b1c8"), "ffffff");
    auto go = kit::_newGrp(effect->view_);
    const std::string goText = kit::Utils::toUpper(kit::S_("journeyv2.start_challenge_go"));
    // The go text is drawn twice, the pale copy first and 2 units lower, so it shows as an edge
    // beneath the gradient copy. Both sit in one group so that they scale and fade as one.
    glowText(*go, goText, 56, 2, "ceb89f", "ffffff");
    glowText(*go, goText, 56, 0, kit::Utils::gradient("cb3e6c", "48122a"), "ffffff");
    go->setY(20);
    art->setScale(0.01, 0.01);
    art->setAlpha(0);
    effect->tweens_->to(art, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 100,
                              .easing = engine::easing::outQuad});
    popIn(*effect->tweens_, title->group(), 5, 500, engine::easing::outQuart);
    popIn(*effect->tweens_, go, 5, 750, engine::easing::outQuart);
    // Without a callback no timer is set and the count-in stays until its owner destroys it.
    if (onComplete) effect->tweens_->timer(kCompleteMs, std::move(onComplete));
    return effect;
}

RoadToVegasCountdown::~RoadToVegasCountdown() { destroy(); }

// May run more than once: the overlay calls it directly and the destructor calls it again, when
// view_ is already empty. Cancelling the group also drops the completion timer, so an early
// destroy means onComplete is not called.
void RoadToVegasCountdown::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
}

// --- The overlay ----------------------------------------------------------------------------------

std::shared_ptr<ChallengeOverlay> ChallengeOverlay::init(const Params& params) {
    // Created through make_shared because answered, showPrompt and others later call
    // weak_from_this, which needs a shared owner.
    auto overlay = std::make_shared<ChallengeOverlay>();
    overlay->params_ = params;
    auto& self = *overlay;
    const std::int64_t stage = params.callengeId;
    googleAnalyticsManager->trackScreen("Journey V2 Challenge");
    self.tweens_ = TWEEN->createTweenGroup();
    self.view_ = kit::_newGrp();
    engine::screenkinds::tag(self.view_, "view-module", kModule);
    self.view_->setName("roadtovegasv2.challenge");
    // The view's origin is the screen's centre, so the children below are placed from there:
    // -_screenHeight() / 2 is the top edge and a negative x lies in the left half.
    self.view_->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    darkener(*self.view_, 0.8);
    kit::_newImg(self.view_, roadToVegasV2Asset("/challenge/bg_ui"));
    // This group is created after the darkener and the backdrop but before the column, so the
    // shines and the firework put into it later appear over the backdrop and behind the table.
    self.background_ = kit::_newGrp(self.view_);
    if (auto mask = assetManager->getAssetMask(kChallengeMask)) {
        mask->applyTo(*self.background_, assetManager->getMaskSize() / mask->scale);
    }
    auto column = kit::_newGrp(self.view_);
    column->setX(kit::_screenWidth() * 0.12);
    kit::TextOption head;
    head.text = kit::S_("journeyv2.challenge_head");
    head.size = 10;
    head.color = "aaaaaa";
    // Counted down from the top edge: on a screen 320 high the small heading is at -160 + 40 =
    // -120 and the stage line below it at -102.
    head.y = -kit::_screenHeight() / 2 + 40;
    kit::Utils::createTextOption(column.get(), head);
    kit::TextOption line;
    line.text = kit::S_("journeyv2.challenge_head_nr") + " " + std::to_string(stage);
    line.font = FNT->bold();
    line.size = 19;
    line.y = head.y + 18;
    column->insert(kit::Utils::createDropShadowText(line, "000000", 0.7, 1)->group());
    // The overlay owns the view and the table, and those hold the button callbacks. A shared
    // pointer captured there would form a cycle and the overlay would not be freed.
    std::weak_ptr<ChallengeOverlay> weak = overlay;
    auto closeButton = kit::Interface::createCloseButton(self.view_.get(), [weak] {
        if (auto o = weak.lock()) o->close();
    });
    if (closeButton.view) {
        closeButton.view->setName("roadtovegasv2.challenge.close");
        closeButton.view->setPosition(kit::_screenWidth() / 2 - 20, -kit::_screenHeight() / 2 + 20);
    }
    self.table_ = RoadToVegasTaskTable::init(stage, [weak](const std::string& id, std::optional<std::int64_t> value) {
        if (auto o = weak.lock()) o->onButton(id, value);
    });
    column->insert(self.table_->getView());
    self.table_->getView()->setY(30);
    self.table_->initTween();
    self.topStars_ = RoadToVegasTopStars::init(stage);
    // Over the slot icon and the task's bar on the left: in the column they
    // would stand on the task's description.
    self.topStars_->getView()->setPosition(-kit::_screenWidth() * 0.25, -kit::_screenHeight() / 2 + 30);
    self.topStars_->getView()->setScale(kTopStarsScale, kTopStarsScale);
    self.view_->insert(self.topStars_->getView());
    self.slotIcon_ = RoadToVegasSlotIcon::init(stage);
    // Above the running task's bar, which stands at the table's middle.
    self.slotIcon_->getView()->setPosition(-kit::_screenWidth() * 0.25, -50);
    self.view_->insert(self.slotIcon_->getView());
    // For the one bundle excluded here the shines_ entries stay null, which challengeShineCount
    // and destroy both allow for.
    if (dataManager->getBundleName() != "pelisso") {
        const std::string spot = roadToVegasV2Asset("/challenge/spot");
        self.shines_[0] = TravelShineEffect::create(*self.background_, *self.tweens_, spot, "fafc5c", 6000, 45);
        if (self.shines_[0]->shine()) self.shines_[0]->shine()->setScale(1, 1.2);
        self.shines_[1] = TravelShineEffect::create(*self.background_, *self.tweens_, spot, "77FF77", 4000, 30);
        if (self.shines_[1]->shine()) self.shines_[1]->shine()->setScale(0.8, 0.8);
        for (auto& shine : self.shines_) shine->view()->setX(-kit::_screenWidth() * 0.2);
    }
    // The resting position is read first, then the view is moved 100 down and hidden, so the tween
    // ends exactly where the layout above put it. Without fadeIn the view simply stands in place.
    if (params.fadeIn) {
        const double y = self.view_->y();
        self.view_->setY(y + 100);
        self.view_->setAlpha(0);
        self.tweens_->to(self.view_, {.y = y, .alpha = 1, .timeMs = kEntryMs, .easing = engine::easing::outBack});
        soundManager->playSFX(roadToVegasV2Asset("/sounds/task_side_in"), {}, -0.1);
    }
    return overlay;
}

ChallengeOverlay::~RoadToVegasChallengeOverlay() { destroy(); }

std::size_t ChallengeOverlay::challengeShineCount() const { return (shines_[0] ? 1 : 0) + (shines_[1] ? 1 : 0); }

// Wraps a controller reply. The guard is cleared before then runs, so the follow-up already sees
// an overlay that takes presses, and an empty then just releases the guard. The reply carries no
// result, so playStartup and playFirework ask the manager themselves whether the action took
// effect.
std::function<void()> ChallengeOverlay::answered(std::function<void(ChallengeOverlay&)> then) {
    std::weak_ptr<ChallengeOverlay> weak = weak_from_this();
    return [weak, then = std::move(then)] {
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        // A failed request calls back too: the buttons answer again.
        self->guard_ = false;
        if (then) then(*self);
    };
}

void ChallengeOverlay::onButton(const std::string& id, std::optional<std::int64_t> value) {
    if (destroyed_ || guard_) return;
    // Set before the manager is called: should the reply arrive during that call, answered clears
    // the guard afterwards and it stays clear. Branches that send no request have to release it
    // themselves.
    guard_ = true;
    auto& rtv = *roadToVegasManager;
    const std::int64_t stage = params_.callengeId;
    if (id == RoadToVegasTaskTable::BUTTON_START) {
        if (!value) {
            guard_ = false;
            return;
        }
        // The guard stays set while the prompt is open; answerPrompt or the next updateData
        // releases it.
        if (rtv.hasActiveTask()) return showPrompt(*value);
        return rtv.startTask(*value, answered([](ChallengeOverlay& o) { o.playStartup(); }));
    }
    // Collecting covers the whole stage, so value is not needed here, unlike start and cancel,
    // which act on the single task that value names.
    if (id == RoadToVegasTaskTable::BUTTON_COLLECT) {
        return rtv.collectTasks(stage, answered([](ChallengeOverlay& o) { o.playFirework(); }));
    }
    if (id == RoadToVegasTaskTable::BUTTON_CANCEL) {
        if (!value) {
            guard_ = false;
            return;
        }
        return rtv.cancelTask(*value, answered({}));
    }
    if (id == RoadToVegasTaskTable::BUTTON_NEXT_CHALLENGE) {
        // Copied to a local so the function object stays alive whatever the callback does to this
        // overlay. The fade begins first and the callback is then asked for the following stage,
        // so from stage 3 it receives 4 while this panel is still leaving.
        auto interaction = params_.interactionCallback;
        if (!interaction) return;
        fadeOut();
        interaction(INTERACTION_OPENTASK, stage + 1);
        return;
    }
    // An id that matches no button must not leave the panel locked.
    guard_ = false;
}

void ChallengeOverlay::showPrompt(std::int64_t taskId) {
    // Remembered for answerPrompt, because the yes button passes on only the choice and not the
    // task.
    promptTask_ = taskId;
    // The table is hidden, not destroyed, since either answer brings it back.
    table_->show(false);
    prompt_ = kit::_newGrp(view_);
    prompt_->setName("roadtovegasv2.challenge.prompt");
    // Where the table stands, below the stage's title.
    prompt_->setPosition(kit::_screenWidth() * 0.12, table_->getView()->y());
    // The strip is 20 higher than the panel drawn over it, so it shows as a band of 10 above and
    // below.
    auto strip = engine::Rect::create(prompt_.get(), 0, 0, 283, 200);
    strip->setFillColor(0x18 / 255.0, 0x08 / 255.0, 0x1a / 255.0);
    auto panel = engine::Rect::create(prompt_.get(), 0, 0, 283, 180);
    panel->setFillColor(0x1e / 255.0, 0x0d / 255.0, 0x21 / 255.0, 0.6);
    // Over the title, which may take the panel's whole width.
    kit::_newImg(prompt_, roadToVegasV2Asset("/challenge/ico_alert"))->setPosition(0, -80);
    // Texts and buttons share this group so they slide in together from 100 to the right, while
    // the two rectangles and the alert icon stand still from the start.
    auto lower = kit::_newGrp(prompt_);
    kit::TextOption title;
    title.text = kit::S_("journey.challenge_other_active_title");
    title.font = FNT->bold();
    title.size = 18;
    title.color = "ff0054";
    title.maxAreaWidth = 230;
    title.y = -52;
    kit::Utils::createTextOption(lower.get(), title);
    kit::TextOption desc;
    desc.text = kit::S_("journey.challenge_other_active_desc");
    desc.size = 12;
    desc.color = "bbbbbb";
    desc.maxAreaWidth = 250;
    kit::Utils::createTextOption(lower.get(), desc);
    std::weak_ptr<ChallengeOverlay> weak = weak_from_this();
    const std::string colour = themeManager->getDefaultButtonHexColor();
    auto no = kit::Utils::getGenericButton(kit::S_("journey.challenge_no_button"), 100, [weak] {
        if (auto o = weak.lock()) o->answerPrompt(false);
    }, colour, 40, 13);
    auto yes = kit::Utils::getGenericButton(kit::S_("journey.challenge_yes_button"), 100, [weak] {
        if (auto o = weak.lock()) o->answerPrompt(true);
    }, colour, 40, 13);
    no.view->setName("roadtovegasv2.challenge.prompt.no");
    yes.view->setName("roadtovegasv2.challenge.prompt.yes");
    no.view->setPosition(-60, 60);
    yes.view->setPosition(60, 60);
    lower->insert(no.view);
    lower->insert(yes.view);
    lower->setX(100);
    lower->setAlpha(0);
    tweens_->to(lower, {.x = 0, .alpha = 1, .timeMs = 750, .delayMs = 250, .easing = engine::easing::outCubic});
}

void ChallengeOverlay::answerPrompt(bool accept) {
    // An empty prompt_ marks the question as answered, so a second press on either button does
    // nothing and the task is not started twice.
    if (destroyed_ || !prompt_) return;
    prompt_->removeSelf();
    prompt_.reset();
    table_->show(true);
    if (!accept) {
        guard_ = false;
        return;
    }
    // The guard is still held from the press that opened the prompt, and the reply to this request
    // clears it.
    roadToVegasManager->forceStartTask(promptTask_, answered([](ChallengeOverlay& o) { o.playStartup(); }));
}

void ChallengeOverlay::playStartup() {
    // Only a start the controller took is celebrated.
    if (!roadToVegasManager->isRunning(params_.callengeId)) return;
    // A count-in still running is removed first so that two do not overlap; its pending completion
    // timer goes with it and cannot clear the new one.
    if (countdown_) countdown_->destroy();
    std::weak_ptr<ChallengeOverlay> weak = weak_from_this();
    countdown_ = RoadToVegasCountdown::init(params_.callengeId, [weak] {
        auto self = weak.lock();
        if (!self || !self->countdown_) return;
        self->countdown_->destroy();
        self->countdown_.reset();
    });
    view_->insert(countdown_->getView());
}

void ChallengeOverlay::playFirework() {
    // Only a stage with nothing left to collect had its collect taken.
    if (roadToVegasManager->hasCollectableStarsByStageId(params_.callengeId)) return;
    ++fireworks_;
    // Collecting again within six seconds replaces the running effect. The timer holds its own
    // effect weakly, so the older timer cannot end the newer firework early.
    if (firework_) firework_->destroy();
    firework_ = FireWorkEffect::init(tweens_);
    background_->insert(firework_->view());
    std::weak_ptr<FireWorkEffect> shown = firework_;
    tweens_->timer(kFireworkMs, [shown] {
        if (auto effect = shown.lock()) effect->destroy();
    });
}

// Refreshes the parts from the manager's current state. It also releases the guard, so an update
// unlocks the buttons even if a request's own reply has not come.
void ChallengeOverlay::updateData() {
    if (destroyed_) return;
    topStars_->updateData(true);
    table_->updateData();
    slotIcon_->updateData();
    guard_ = false;
}

void ChallengeOverlay::close() {
    if (destroyed_) return;
    // The callback runs before the fade. If it destroys the overlay, fadeOut sees destroyed_ and
    // returns without touching the released view.
    if (params_.closeCallback) params_.closeCallback();
    fadeOut();
}

// Moves the view up by 300 while it fades, and destroys the overlay only when the tween ends.
// Until then destroyed_ is false and the overlay still accepts calls.
void ChallengeOverlay::fadeOut() {
    if (destroyed_ || !view_) return;
    soundManager->playSFX(roadToVegasV2Asset("/sounds/task_side_out"), {}, -0.1);
    std::weak_ptr<ChallengeOverlay> weak = weak_from_this();
    tweens_->to(view_, {.y = view_->y() - 300,
                        .alpha = 0,
                        .timeMs = kExitMs,
                        .easing = engine::easing::inQuad,
                        .onComplete = [weak](engine::DisplayObject&) {
                            if (auto o = weak.lock()) o->destroy();
                        }});
}

void ChallengeOverlay::destroy() {
    if (destroyed_) return;
    // Set before anything is torn down, so a call that comes back in during the teardown returns
    // at the check above. The tweens are cancelled next, so none goes on moving the parts removed
    // below.
    destroyed_ = true;
    if (tweens_) tweens_->cancelAll();
    if (countdown_) countdown_->destroy();
    countdown_.reset();
    if (firework_) firework_->destroy();
    firework_.reset();
    for (auto& shine : shines_) {
        if (shine) shine->destroy();
        shine.reset();
    }
    // These three are destroyed but their pointers are kept, so table() and topStars() still
    // return objects afterwards.
    if (table_) table_->destroy();
    if (topStars_) topStars_->destroy();
    if (slotIcon_) slotIcon_->destroy();
    if (view_) view_->removeSelf();
    view_.reset();
    background_.reset();
    prompt_.reset();
}
