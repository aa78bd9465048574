/*
 * Draws one task as a row whose look follows the task's status: running, achieved or collected.
 * draw() compares the status in task_ with drawn_, the state on screen, and rebuilds the state_
 * group when they differ. Manager events reach updateSoon(), which merges a burst into one
 * updateProgress() on a later frame; that either moves the bar or calls draw(). Taps send a finish
 * or collect request, and flags block a second one while it is open. Callbacks hold the row weakly
 * and check destroyed_, so a late answer to a destroyed row does nothing.
 */
#include "src/view/jackpot-journey/subviews/smallTaskView.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "engine/unicode/Utf8.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpot-journey/layers/JourneyText.h"
#include "src/view/jackpot-journey/subviews/JourneyViewKit.h"
#include "src/view/ui/components/RewardIcon.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

using journeyviews::image;
using nlohmann::json;

namespace {

// The x at which enterFromRight() ends. It has the same value as the task view's kTaskRowX, so a
// row that re-enters after a change of state lines up with its neighbours; change both together.
constexpr double kRowX = 35;

// Names are built from this class's kName, so "fill" becomes "jj.taskrow.fill". The row's own view
// uses the task id as its part.
std::string partName(const char* part) { return std::string(JourneyTaskRow::kName) + "." + part; }

// Bold, shrunk to fit w x h.
std::shared_ptr<kit::TextObject> boldText(engine::Group* parent, const std::string& text, double size, double w,
                                          double h) {
    // The size given is an upper bound: the text is fitted to the width first, then to the height,
    // so a long translation can end up smaller than asked for.
    auto shown = journeyText(parent, text, size, 0, 0);
    kit::Utils::scaleText(*shown, w);
    kit::Utils::scaleTextHeight(*shown, h);
    return shown;
}

}  // namespace

// Rows must be made here and not with the bare constructor: the listener and the first drawing
// both need a weak pointer to the row, which does not exist until make_shared has finished.
std::shared_ptr<JourneyTaskRow> JourneyTaskRow::create(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens,
                                                       const json& nodeSlug, const journey::TaskVO& task,
                                                       bool isVideoTask) {
    auto row = std::make_shared<JourneyTaskRow>(parent, tweens, nodeSlug, task, isVideoTask);
    // The manager keeps the callback, so a strong pointer here would keep the row alive for as
    // long as it is registered.
    std::weak_ptr<JourneyTaskRow> weak = row;
    row->listener_ = jackpotJourneyManager->addListenerCallback([weak](const std::string& event, const json& data) {
        auto self = weak.lock();
        // The owner can still hold a row after destroy(), so a successful lock does not prove that
        // the row is in use.
        if (!self || self->destroyed_ || event != "updateTaskProgress") return;
        self->updateSoon(engine::json::field(data, "taskIds"));
    });
    // The task passed in is drawn as it is, without asking the manager again and without the entry
    // animation.
    row->draw(false);
    return row;
}

// The row gets a tween group of its own, below the caller's if there is one. clearState() can then
// cancel everything in it without stopping tweens the caller runs on this row, such as the slide
// into its slot.
JourneyTaskRow::JourneyTaskRow(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens, json nodeSlug,
                               journey::TaskVO task, bool isVideoTask)
    : nodeSlug_(std::move(nodeSlug)),
      task_(std::move(task)),
      video_(isVideoTask),
      tweens_(tweens ? tweens->createSubTweenGroup() : TWEEN->createTweenGroup()),
      view_(kit::_newGrp(parent)) {
    view_->setName(partName(task_.id.c_str()));
}

// Covers a row that is released without an explicit destroy(); after an explicit one this call
// returns at once.
JourneyTaskRow::~JourneyTaskRow() { destroy(); }

// The height is 0 until a state has been drawn, which includes a running task that still has no
// finish price.
double JourneyTaskRow::getHeight() const { return background_ ? background_->height() : 0; }

// Wraps a row action for use in taps, timers and server answers. The returned function owns no
// reference to the row and becomes a no-op once the row is gone or destroyed, so it may be stored
// inside the row's own objects without forming a cycle.
std::function<void()> JourneyTaskRow::whileAlive(std::function<void(JourneyTaskRow&)> fn) {
    std::weak_ptr<JourneyTaskRow> weak = weak_from_this();
    return [weak, fn = std::move(fn)] {
        if (auto self = weak.lock(); self && !self->destroyed_) fn(*self);
    };
}

// With update set, the manager's current record replaces task_ first; if the manager has none, the
// old record stays. A status equal to drawn_ changes nothing, so repeated calls do not restart an
// animation. Collected is final: nothing is drawn after it.
void JourneyTaskRow::draw(bool update) {
    if (drawn_ == "collected") return;
    if (update) {
        if (const auto* current = jackpotJourneyManager->getTaskByNodeSlugAndTaskId(nodeSlug_, task_.id)) {
            task_ = *current;
        }
    }
    if (task_.status == "running" && drawn_ != "running") {
        drawRunning();
    } else if (task_.status == "achieved" && drawn_ != "achieved") {
        drawAchieved(update);
    } else if (task_.status == "collected" && drawn_ != "collected") {
        drawCollected(update);
    }
}

// Each state starts from an empty group. Tweens are cancelled before the objects they move are
// removed, and the pointers into the old group are reset so that updateProgress() and
// showJokerFace() see that there is no bar or joker face.
void JourneyTaskRow::clearState() {
    tweens_->cancelAll();
    if (state_ && !state_->isRemoved()) state_->removeSelf();
    state_ = kit::_newGrp(view_);
    background_ = fill_ = faceSwitch_ = nullptr;
    defaultFace_ = jokerFace_ = nullptr;
    jokerShown_ = false;
}

// Call this after clearState(), since it draws into the new state_. The background it stores also
// supplies the row's height and the width from which the states place their parts.
std::shared_ptr<engine::DisplayObject> JourneyTaskRow::stateBackground(const char* picture, std::function<void()> onTap) {
    background_ = kit::_newImg(state_, image(picture));
    journeyviews::swallowTaps(*background_, std::move(onTap));
    background_->setName(partName("background"));
    // The row's left edge stands at its x.
    state_->setX(background_->width() / 2);
    return background_;
}

// Builds two faces on the same spot: the default one with title and bar, and a hidden joker face
// that offers to finish the task for a price. Returning before clearState() leaves drawn_
// unchanged, which is what lets a later draw() try again.
void JourneyTaskRow::drawRunning() {
    const double price = jackpotJourneyManager->getPriceToFinishTask();
    // Without a finish price the row stays empty until a later draw.
    if (price == 0) return;
    clearState();
    drawn_ = "running";
    defaultFace_ = kit::_newGrp(state_);
    defaultFace_->setName(partName("running"));
    stateBackground("taskview/task_bg_running");
    // Moved from state_ into the default face so that it fades together with it. This has to come
    // before the other parts are added, or the plate would cover them.
    defaultFace_->insert(background_);
    const double w = background_->width();
    auto joker = kit::_newImg(defaultFace_, image("taskview/joker_btn_active"));
    joker->setX(w / 2 - joker->width() / 2 - 4);
    auto bar = kit::_newGrp(defaultFace_);
    bar->setPosition(-10, 8);
    kit::_newImg(bar, image("taskview/bar_background"));
    // The mask sits on the holder and not on the fill, so it stays in place while the fill slides
    // beneath it.
    auto fillHolder = kit::_newGrp(bar);
    if (auto mask = assetManager->getAssetMask(image("taskview/bar_fill_maske"))) {
        mask->applyTo(*fillHolder, assetManager->getMaskSize() / mask->scale);
    }
    fill_ = kit::_newImg(fillHolder, image("taskview/bar_fill"));
    fill_->setName(partName("fill"));
    fillWidth_ = fill_->width();
    // The bar shows progress by shifting the full-width fill to the left. With a width of 80 and a
    // progress of 25 it stands at -80 * 75 / 100 = -60; at 100 it stands at 0. updateProgress()
    // uses the same formula.
    fill_->setX(-fillWidth_ * (100 - task_.progress) / 100);
    // A title of 44 characters gets size 8, one of 45 gets size 7. The field keeps this starting
    // size, not the result of the shrinking in boldText().
    titleSize_ = engine::utf8::length(task_.i18nTitle) >= kSmallTitleFrom ? 7 : 8;
    auto title = boldText(defaultFace_.get(), task_.i18nTitle, titleSize_, 80, 30);
    title->group()->setPosition(-10, -6);
    title->group()->setName(partName("title"));

    jokerFace_ = kit::_newGrp(state_);
    jokerFace_->setName(partName("joker"));
    // Both alpha and visibility are set: showJokerFace() makes the face visible and then fades it
    // in from 0.
    jokerFace_->setAlpha(0);
    jokerFace_->setVisible(false);
    auto jokerBg = kit::_newImg(jokerFace_, image("taskview/task_bg_joker"));
    journeyviews::swallowTaps(*jokerBg);
    const double jw = jokerBg->width();
    // Wrapped well inside the plate's rim, over the two choices.
    auto desc = journeyText(jokerFace_.get(), kit::S_("jackpotjourney.taskview_joker_desc", {{"amount", price}}), 8, 0,
                            0, jw - 24);
    kit::Utils::scaleTextHeight(*desc, 20);
    desc->group()->setY(-9);
    struct Choice {
        const char* key;
        double x;
        bool yes;
    };
    for (const Choice& c : {Choice{"jackpotjourney.taskview_yes", -jw / 4, true},
                            Choice{"jackpotjourney.taskview_no", jw / 4, false}}) {
        auto label = boldText(jokerFace_.get(), kit::S_(c.key), 9, 50, 25);
        label->group()->setPosition(c.x, 10);
        auto onTap = c.yes ? whileAlive([](JourneyTaskRow& self) {
            // One finish until the task's update arrives.
            if (self.finishing_) return;
            self.finishing_ = true;
            jackpotJourneyManager->serverJourneyNodeTaskFinish(
                self.nodeSlug_, self.task_.id, self.whileAlive([](JourneyTaskRow& row) { row.finishing_ = false; }));
        })
                           : whileAlive([](JourneyTaskRow& self) { self.showJokerFace(false); });
        // The tap area has the same centre and the same 50 x 25 box as the label, so the two must
        // be changed together.
        journeyviews::hitArea(jokerFace_.get(), c.x, 10, 50, 25, onTap)->setName(partName(c.yes ? "yes" : "no"));
    }
    faceSwitch_ = journeyviews::hitArea(state_.get(), joker->x() - 30, 10, joker->width() + 50, joker->height() + 20,
                                        whileAlive([](JourneyTaskRow& self) { self.showJokerFace(true); }));
    faceSwitch_->setName(partName("jokerbutton"));
}

// Cross-fades the two faces over half a second. The face that leaves is hidden when its fade ends,
// not before, so that the fade can be seen. Asking for the face already shown does nothing.
void JourneyTaskRow::showJokerFace(bool shown) {
    if (!jokerFace_ || jokerShown_ == shown) return;
    jokerShown_ = shown;
    auto in = shown ? jokerFace_ : defaultFace_;
    auto out = shown ? defaultFace_ : jokerFace_;
    in->setVisible(true);
    tweens_->to(in, {.alpha = 1, .timeMs = 500});
    tweens_->to(out, {.alpha = 0, .timeMs = 500, .onComplete = [out](engine::DisplayObject&) { out->setVisible(false); }});
    // The switch was added after the joker face and so lies in front of it; it is turned off while
    // that face shows, leaving the taps to yes and no.
    faceSwitch_->setHitTestable(!shown);
    faceSwitch_->setVisible(!shown);
}

// Used when a state replaces another during play. It moves view_ and leaves y alone, so the row
// keeps its slot.
void JourneyTaskRow::enterFromRight() {
    view_->setX(200);
    view_->setAlpha(0);
    tweens_->to(view_, {.x = kRowX, .alpha = 1, .timeMs = 400, .easing = engine::easing::outBack});
}

// The record returned points into task_.rewards, so it must be used before task_ is replaced. Both
// pointers are null if no reward is valid.
std::pair<std::shared_ptr<engine::DisplayObject>, const json*> JourneyTaskRow::placeRewardIcons(double x) {
    // Several rewards stand on the same spot, the last one in front: only the
    // last few can show, so a long list builds no more than those.
    constexpr std::size_t kMostStacked = 3;
    std::vector<std::pair<std::shared_ptr<engine::DisplayObject>, const json*>> stacked;
    // Walks from the last reward backwards; invalid ones are destroyed and do not count towards
    // the limit. Four valid rewards A, B, C, D are collected as D, C, B.
    for (auto it = task_.rewards.rbegin(); it != task_.rewards.rend() && stacked.size() < kMostStacked; ++it) {
        auto icon = rewardIcon::createItem(*it, true);
        if (!icon->isValidItem()) {
            icon->destroy();
            continue;
        }
        stacked.emplace_back(icon->getView(), &*it);
    }
    // Inserting in reverse puts the last reward on top: B, then C, then D in front. D is also the
    // front of the list and thus the one returned.
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
        state_->insert(it->first);
        it->first->setPosition(x, 0);
        it->first->setScale(0.4, 0.4);
    }
    if (stacked.empty()) return {nullptr, nullptr};
    return stacked.front();
}

// The whole background collects the reward. A video task shows a star, any other task its last
// valid reward with that reward's texts.
void JourneyTaskRow::drawAchieved(bool animated) {
    clearState();
    drawn_ = "achieved";
    state_->setName(partName("achieved"));
    stateBackground("taskview/task_bg_achieved", whileAlive([](JourneyTaskRow& self) { self.collect(); }));
    const double w = background_->width();
    std::string title, subtitle;
    if (video_) {
        kit::_newImg(state_, image("taskview/star"))->setX(-w / 2 + 22);
        title = kit::S_("jackpotjourney.star");
    } else {
        if (const json* reward = placeRewardIcons(-w / 2 + 22).second) {
            const auto texts = uiRewardIcon::newRewardIcon(*reward, true);
            title = texts.title;
            subtitle = texts.subtitle;
        }
    }
    auto titleText = boldText(state_.get(), title, 8, 70, 24);
    // A lone title stands at -8; with a subtitle it moves up to -13 and the subtitle takes -3,
    // which leaves room for the prompt at 10.
    titleText->group()->setPosition(6, subtitle.empty() ? -8 : -13);
    if (!subtitle.empty()) boldText(state_.get(), subtitle, 8, 70, 24)->group()->setPosition(6, -3);
    kit::TextOption o;
    o.text = kit::S_("jackpotjourney.taskview_tap_to_collect");
    // Bold and shadowed: at its pulse's half alpha the prompt must still read
    // on the green row, not fade into a grey on green.
    o.font = UiManager::getBoldFont();
    o.shadowColor = "000000";
    o.size = 8;
    o.y = 10;
    o.x = 6;
    auto prompt = kit::Utils::createTextOption(state_.get(), o)->group();
    prompt->setName(partName("collect"));
    // One pulse takes 3000 ms: 1000 to fade down, 1000 to rest and 1000 to come back. This first
    // one starts at once, since the timer below first fires after 3000.
    tweens_->to(prompt, {.alpha = 0.5, .xScale = 0.95, .yScale = 0.95, .timeMs = 1000, .easing = engine::easing::inSine,
                         .onComplete = [back = whileAlive([prompt](JourneyTaskRow& self) {
                             self.tweens_->to(prompt, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 1000,
                                                       .delayMs = 1000, .easing = engine::easing::inSine});
                         })](engine::DisplayObject&) { back(); }});
    // Both halves are queued together here: the way back waits 2000 ms, which is the 1000 of the
    // fade plus the same rest. The period must not be shorter than this sum, or pulses would
    // overlap.
    tweens_->timer(3000, whileAlive([prompt](JourneyTaskRow& self) {
                       self.tweens_->to(prompt, {.alpha = 0.5, .xScale = 0.95, .yScale = 0.95, .timeMs = 1000,
                                                 .easing = engine::easing::inSine});
                       self.tweens_->to(prompt, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 1000,
                                                 .delayMs = 2000, .easing = engine::easing::inSine});
                   }),
                   -1);
    if (animated) enterFromRight();
}

void JourneyTaskRow::collect() {
    // One collect until its answer; a failure leaves the row achieved.
    if (collecting_) return;
    collecting_ = true;
    jackpotJourneyManager->serverJourneyNodeTaskCollect(
        nodeSlug_, task_.id,
        whileAlive([](JourneyTaskRow& self) {
            self.collecting_ = false;
            // The new look comes from the manager's record, not from the fact that the request
            // succeeded.
            self.draw(true);
        }),
        whileAlive([](JourneyTaskRow& self) { self.collecting_ = false; }));
}

// The final state: reward, plus, star and a check mark, with no tap action on the background.
void JourneyTaskRow::drawCollected(bool animated) {
    clearState();
    drawn_ = "collected";
    state_->setName(partName("collected"));
    stateBackground("taskview/task_bg_collected");
    const double w = background_->width();
    std::shared_ptr<engine::DisplayObject> lastIcon;
    if (!video_) lastIcon = placeRewardIcons(-w / 2 + 22).first;
    auto plus = kit::_newImg(state_, image("taskview/plus"));
    plus->setX(-w / 2 + 45);
    auto star = kit::_newImg(state_, image("taskview/star"));
    star->setX(-w / 2 + 68);
    // A video task has no reward icon to add to, so the plus is hidden and the star moves into its
    // place.
    if (video_) {
        plus->setVisible(false);
        star->setX(plus->x());
    }
    auto check = kit::_newImg(state_, image("taskview/haken"));
    check->setX(w / 2 - 20);
    check->setName(partName("check"));
    if (!animated) return;
    enterFromRight();
    struct Pop {
        std::shared_ptr<engine::DisplayObject> object;
        double scale;
        std::int64_t delayMs;
    };
    // The parts pop in one after another, 250 ms apart, each for 400 ms, so neighbours overlap by
    // 150. The icon ends at 0.4, the scale placeRewardIcons() gave it; its pointer is null for a
    // video task or without a valid reward.
    for (const Pop& pop : {Pop{lastIcon, 0.4, 300}, Pop{star, 1, 550}, Pop{check, 1, 800}}) {
        if (!pop.object) continue;
        pop.object->setScale(0.001, 0.001);
        auto object = pop.object;
        tweens_->to(object, {.xScale = pop.scale, .yScale = pop.scale, .timeMs = 400, .delayMs = pop.delayMs,
                             .easing = engine::easing::outBack,
                             .onComplete = [object](engine::DisplayObject&) { kit::Anim::flash(object, 0.4); }});
    }
}

// A push of many nodes updates the task once per node: the row follows its
// task once, at the next frame.
void JourneyTaskRow::updateSoon(const json& taskIds) {
    if (updatePending_ || !taskIds.is_array()) return;
    bool listed = false;
    // Entries that are not strings are skipped, because reading them as a string would throw.
    for (const auto& id : taskIds) listed = listed || (id.is_string() && id.get<std::string>() == task_.id);
    if (!listed) return;
    updatePending_ = true;
    std::weak_ptr<JourneyTaskRow> weak = weak_from_this();
    // The flag is cleared before the update runs, so an event that arrives from then on schedules
    // a new one.
    engine::runtime().performWithDelay(weak, 0, [weak](const engine::TimerEvent&) {
        if (auto self = weak.lock()) {
            self->updatePending_ = false;
            self->updateProgress(json::array({self->task_.id}));
        }
    });
}

// Repeats the checks of updateSoon() because it can also be called directly.
void JourneyTaskRow::updateProgress(const json& taskIds) {
    if (destroyed_ || !taskIds.is_array()) return;
    bool listed = false;
    for (const auto& id : taskIds) listed = listed || (id.is_string() && id.get<std::string>() == task_.id);
    if (!listed) return;
    const auto* current = jackpotJourneyManager->getTaskByNodeSlugAndTaskId(nodeSlug_, task_.id);
    if (!current) return;
    if (current->status == "running") {
        task_ = *current;
        // A running task drawn without a finish price has no bar; its record is still kept up to
        // date for the next draw.
        if (!fill_) return;
        tweens_->to(fill_, {.x = -fillWidth_ * (100 - task_.progress) / 100, .timeMs = 500});
        kit::Anim::flash(fill_, 0.4);
    } else if (current->status == "achieved") {
        // draw() fetches the record itself, so task_ need not be set here. The collected state is
        // not handled in this method; collect() draws it.
        draw(true);
    }
}

// May be called more than once. The flag is set first, which turns every whileAlive() callback
// into a no-op before anything is taken down.
void JourneyTaskRow::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // The manager may already be gone at shutdown, so its existence is checked before the listener
    // is removed.
    if (listener_ && jackpotJourneyManager.exists()) jackpotJourneyManager->removeListenerCallback(listener_);
    listener_ = 0;
    tweens_->cancelAll();
    // The view may have been removed along with its parent.
    if (!view_->isRemoved()) view_->removeSelf();
}
