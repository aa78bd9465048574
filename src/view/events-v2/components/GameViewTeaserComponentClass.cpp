/*
 * Runs the side bar, which shows either one event panel (listGroup_) or a column of flags
 * (listGroupMini_) and parks the other group to the left of the screen. update() rebuilds both
 * when the events change, and rebuild() opens the first panel through showFull(). After that the
 * handle or a left swipe calls minimise(), a touched flag calls showFull(slug), and the rotation
 * timer calls next(). These share current_, isFull_ and lastChange_: the first two tell a finished
 * slide whether its object is still parked, the last holds back early flag touches. The owner must
 * call destroy() to end the update listener.
 */
#include "src/view/events-v2/components/GameViewTeaserComponentClass.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/eventManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "utils/kit/Globals.h"
#include "utils/kit/LobbySlide.h"

namespace {

// Both guard times below are longer than a slide, so a touch cannot pick a flag while the groups
// are still moving.
constexpr std::int64_t kSlideMs = 500;
// Touches on flags wait this long after the bar changed mode.
constexpr double kGuardAfterMinimiseMs = 1000;
constexpr double kGuardAfterOpeningMs = 1500;
constexpr double kSwipeDistance = 5;
// Between the lowest flag and the screen's bottom edge.
constexpr double kFlagMargin = 2;

double now() { return engine::runtime().getTimer(); }

engine::transition::Params slideTo(double x) {
    return {.x = x, .timeMs = kSlideMs, .easing = engine::easing::outQuad, .tag = kit::kLobbySlideTag};
}

// A slide whose end hides what it parked out of sight, while `stillParked`
// holds then: what lies parked beside the screen is neither drawn nor
// touched, and a later slide back in has shown it again.
engine::transition::Params parkTo(double x, std::weak_ptr<engine::DisplayObject> object,
                                  std::function<bool()> stillParked) {
    auto params = slideTo(x);
    // The object is held weakly, so a slide does not keep a panel alive that a rebuild has
    // dropped.
    params.onComplete = [object = std::move(object), stillParked = std::move(stillParked)](auto&&...) {
        auto target = object.lock();
        if (target && stillParked()) target->setVisible(false);
    };
    return params;
}

}  // namespace

std::shared_ptr<GameViewFrameClass> GameViewFrameClass::create(double contentOffsetX, ModeChanged onChangedDisplayMode) {
    auto bar = std::make_shared<GameViewFrameClass>(Key{}, contentOffsetX, std::move(onChangedDisplayMode));
    // start() hands out weak references to the bar, which do not exist yet in the constructor.
    bar->start();
    return bar;
}

GameViewFrameClass::GameViewFrameClass(Key, double contentOffsetX, ModeChanged onChangedDisplayMode)
    : content_(kit::_newGrp()),
      tween_(TweenGroup::create()),
      contentOffsetX_(contentOffsetX),
      onChangedDisplayMode_(std::move(onChangedDisplayMode)) {
    engine::screenkinds::tag(content_, "view-module", kModule);
}

// The owner calls destroy(); the listeners hold the bar weakly.
GameViewFrameClass::~GameViewFrameClass() = default;

void GameViewFrameClass::start() {
    content_->setName("gameview.teasers");
    container_ = kit::_newGrp(content_);
    std::weak_ptr<GameViewFrameClass> weak = weak_from_this();
    container_->addTouchListener([weak](const engine::TouchEvent& e) {
        auto self = weak.lock();
        return self ? self->onContainerTouch(e) : false;
    });
    // A tap on the bar never reaches the game below it.
    container_->addTapListener([](const engine::TapEvent&) { return true; });
    eventManager->addUpdateListener(kListenerTag, [weak] {
        if (auto self = weak.lock()) self->update();
    });
    // Lets destroy() remove the listener exactly once, and only if it was added.
    listening_ = true;
    update();
    tween_->timerId(
        kRotationTimer, kRotationMs,
        [weak] {
            auto self = weak.lock();
            // The timer goes on while the bar is minimised, but its ticks then do nothing.
            if (self && self->content_ && self->isFull_) self->next();
        },
        -1);
}

// Rebuilt only when the set of slugs differs from that of the records of the
// last build: a record without a class must not rebuild (and reopen, and
// reload) the bar at every heartbeat.
void GameViewFrameClass::update() {
    if (!content_) return;
    auto records = eventManager->getGameViewTeaserList();
    std::set<std::string> slugs;
    for (const auto& record : records) {
        if (record) slugs.insert(engine::json::getString(*record, "slug", {}, "TeaserRecord"));
    }
    // The count lets the first call through even with no events, when both sets are empty and
    // would compare equal. Since sets are compared, records that merely change order do not
    // rebuild the bar.
    if (rebuilds_ > 0 && slugs == builtFrom_) return;
    builtFrom_ = std::move(slugs);
    rebuild(records);
}

// Panels and flags are destroyed before the groups that hold their views. The null group pointers
// left behind are what the other methods test before they touch the layout.
void GameViewFrameClass::clear() {
    for (auto& teaser : list_) teaser->destroy();
    for (auto& flag : listMini_) flag->destroy();
    list_.clear();
    listMini_.clear();
    if (listGroup_) listGroup_->removeSelf();
    if (listGroupMini_) listGroupMini_->removeSelf();
    listGroup_.reset();
    listGroupMini_.reset();
    strip_.reset();
}

void GameViewFrameClass::rebuild(const std::vector<std::shared_ptr<nlohmann::json>>& records) {
    ++rebuilds_;
    clear();
    listGroup_ = kit::_newGrp(container_);
    listGroupMini_ = kit::_newGrp(container_);
    bool first = true;
    // The bar tells its panels and flags apart by slug: a second record of a
    // slug would only repeat the first one's panel and load its pictures again.
    std::vector<std::shared_ptr<nlohmann::json>> distinct;
    std::set<std::string> seen;
    for (const auto& record : records) {
        if (record && seen.insert(engine::json::getString(*record, "slug", {}, "TeaserRecord")).second) {
            distinct.push_back(record);
        }
    }
    for (const auto& record : distinct) {
        auto teaser = teaserClasses->makeGameView(*record, *this);
        if (!teaser) continue;
        teaser->slug = engine::json::getString(*record, "slug", {}, "TeaserRecord");
        listGroup_->insert(teaser->view());
        // The first panel that could be made becomes the current one, which need not be the first
        // record. Only this one is told it is in view and so starts loading; the others wait,
        // hidden, until they are chosen or their turn comes.
        if (first) {
            current_ = teaser->slug;
            teaser->view()->setX(0);
            teaser->inView(true);
            first = false;
        } else {
            teaser->view()->setX(-kTeaserWidth);
            teaser->view()->setVisible(false);
        }
        list_.push_back(std::move(teaser));
    }
    // Flags are made in a pass of their own, so an event may have a flag without a panel or the
    // reverse. Touching a flag without a panel just reopens the current panel.
    for (const auto& record : distinct) {
        auto flag = teaserClasses->make(*record, TeaserKind::GameViewMini);
        if (!flag) continue;
        flag->slug = engine::json::getString(*record, "slug", {}, "TeaserRecord");
        flag->view()->setName("gameview.flag." + flag->slug);
        attachFlagTouch(flag);
        listGroupMini_->insert(flag->view());
        listMini_.push_back(std::move(flag));
    }
    // Has to follow the loop above, since flagOf() searches the finished list.
    if (auto flag = flagOf(current_)) flag->onActivate();
    layoutFlags();

    // Over the panel's right edge: minimises unless the panel has a close
    // control of its own; the touch ends here either way.
    auto strip = engine::Rect::create(listGroup_.get(), 50, 0, 20, 50);
    strip->setName("gameview.teasers.handle");
    strip->setVisible(false);
    strip->setHitTestable(true);
    std::weak_ptr<GameViewFrameClass> weak = weak_from_this();
    strip->addTouchListener([weak](const engine::TouchEvent& e) {
        auto self = weak.lock();
        if (!self || e.phase != engine::TouchPhase::Began) return true;
        auto teaser = std::dynamic_pointer_cast<GameViewBaseClass>(self->teaserOf(self->current_));
        if (teaser && teaser->hasClickHandler()) self->minimise();
        return true;
    });
    strip_ = strip;
    // Without a slug the flags are put away at once instead of sliding out, as nothing was on show
    // before.
    showFull();
}

void GameViewFrameClass::fitFlagsTo(double top, double bottom) {
    if (!content_) return;
    // Both distances are measured from the bar's own y: at 160, with top 30 and bottom 320, there
    // are 130 above and 158 below. They are kept, so a call before the first build still counts in
    // later layouts.
    roomAbove_ = content_->y() - top;
    roomBelow_ = bottom - content_->y() - kFlagMargin;
    if (listGroupMini_) layoutFlags();
}

// A column too tall for the room the owner gave is drawn smaller, flags and
// spacing alike, so that every flag stays on the screen and clear of the
// top bar; it stays centred on the bar.
void GameViewFrameClass::layoutFlags() {
    const auto n = static_cast<double>(listMini_.size());
    const double spacing = n >= 5 ? 50 : 60;
    // Half the column's height. Six flags are 50 apart; were kFlagHeight 50, this would be 125 +
    // 25 = 150, and a room of 120 would give a scale of 0.8 and a group y of -100.
    const double half = n > 0 ? (n - 1) * spacing / 2 + kFlagHeight / 2 : 0;
    // The column is centred on the bar and grows equally both ways, so the smaller side decides.
    const double room = std::min(roomAbove_, roomBelow_);
    // A room of 0 or less keeps the scale at 1, as a zero or negative scale would make the flags
    // vanish or flip.
    const double scale = half > room && room > 0 ? room / half : 1;
    // Each flag within the room the minimised bar reports, not half past
    // the screen's edge.
    for (std::size_t i = 0; i < listMini_.size(); ++i) {
        // Dividing by the scale cancels the group's own scaling, so the flags stay centred at
        // kMiniWidth / 2 on screen.
        listMini_[i]->view()->setPosition(kMiniWidth / 2 / scale, static_cast<double>(i) * spacing);
    }
    listGroupMini_->setScale(scale, scale);
    listGroupMini_->setY(n > 0 ? -(n - 1) * spacing * scale / 2 : 0);
}

void GameViewFrameClass::attachFlagTouch(const std::shared_ptr<Teaser>& flag) {
    std::weak_ptr<GameViewFrameClass> weak = weak_from_this();
    // Shared between copies of the listener, so each flag has a single state for the touch in
    // progress.
    auto started = std::make_shared<bool>(false);
    const std::string slug = flag->slug;
    flag->view()->addTouchListener([weak, started, slug](const engine::TouchEvent& e) {
        auto self = weak.lock();
        if (!self) return true;
        // A touch that begins within the guard time stays ignored to its end. Otherwise the first
        // move or the release opens the panel, and clearing the state keeps that to once per
        // touch.
        if (e.phase == engine::TouchPhase::Began) {
            *started = self->lastChange_ < now();
        } else if (*started && (e.phase == engine::TouchPhase::Moved || e.phase == engine::TouchPhase::Ended)) {
            *started = false;
            self->showFull(slug);
        }
        return true;
    });
}

void GameViewFrameClass::minimise() {
    if (!listGroup_) return;
    lastChange_ = now() + kGuardAfterMinimiseMs;
    // Set before the slide starts, because the slide's end hides the panels only while this is
    // still false. Reopening the bar in the meantime thus leaves them visible.
    isFull_ = false;
    std::weak_ptr<GameViewFrameClass> weak = weak_from_this();
    tween_->to(listGroup_, parkTo(-kTeaserWidth - 50, listGroup_, [weak] {
                   auto self = weak.lock();
                   return self && !self->isFull_;
               }));
    // An earlier slide out may have hidden the flags, so they are shown before they move in.
    listGroupMini_->setVisible(true);
    auto params = slideTo(0);
    params.onComplete = [weak](auto&&...) {
        // The owner hears of the smaller bar only once the flags have arrived, whereas showFull()
        // reports as its slide begins.
        if (auto self = weak.lock()) self->changed();
    };
    tween_->to(listGroupMini_, std::move(params));
    for (auto& teaser : list_) teaser->inView(false);
    for (auto& flag : listMini_) flag->inView(true);
}

void GameViewFrameClass::showFull(const std::string& slug) {
    lastChange_ = now() + kGuardAfterOpeningMs;
    for (auto& flag : listMini_) flag->inView(false);
    auto current = teaserOf(current_);
    // An empty or unknown slug leaves this null, and the current panel then stays as it is.
    auto chosen = slug.empty() ? nullptr : teaserOf(slug);
    if (chosen && current) {
        current->inView(false);
        // A slide started by next() may still be running and would move the panel again after it
        // is parked. If the chosen panel is the current one, it is parked here too and brought
        // back at the end.
        tween_->cancel(current->view());
        current->view()->setX(-kTeaserWidth - 50);
        current->view()->setVisible(false);
    }
    isFull_ = true;
    listGroup_->setVisible(true);
    tween_->to(listGroup_, slideTo(kFullWidth / 2));
    if (!slug.empty()) {
        std::weak_ptr<GameViewFrameClass> weak = weak_from_this();
        tween_->to(listGroupMini_, parkTo(-kTeaserWidth, listGroupMini_, [weak] {
                       auto self = weak.lock();
                       return self && self->isFull_;
                   }));
    } else {
        // A running slide would otherwise carry the flags back in after they are placed.
        tween_->cancel(listGroupMini_);
        listGroupMini_->setX(-kTeaserWidth);
        listGroupMini_->setVisible(false);
    }
    changed();
    if (!chosen) return;
    current_ = chosen->slug;
    chosen->inView(true);
    // Stops a slide to the parking place that next() may have begun on this very panel.
    tween_->cancel(chosen->view());
    chosen->view()->setX(0);
    chosen->view()->setVisible(true);
    if (auto flag = flagOf(current_)) flag->onActivate();
}

void GameViewFrameClass::next() {
    auto at = std::find_if(list_.begin(), list_.end(), [this](const auto& t) { return t->slug == current_; });
    if (at == list_.end()) return;
    auto following = std::next(at) == list_.end() ? list_.front() : *std::next(at);
    // With a single panel there is nothing to turn to. When kNoRotationSlug comes next, the bar
    // stays on the current panel and does not skip ahead to the one after it.
    if (following == *at || following->slug == kNoRotationSlug) return;
    (*at)->inView(false);
    std::weak_ptr<GameViewFrameClass> weak = weak_from_this();
    tween_->to((*at)->view(), parkTo(-kTeaserWidth, (*at)->view(), [weak, slug = (*at)->slug] {
                   auto self = weak.lock();
                   // The panel may have been chosen again during the slide, and must then not be
                   // hidden.
                   return self && self->current_ != slug;
               }));
    // The parked panel is hidden, so it has to be shown before its slide in from the left can be
    // seen.
    following->view()->setVisible(true);
    following->inView(true);
    tween_->to(following->view(), slideTo(0));
    current_ = following->slug;
    if (auto flag = flagOf(current_)) flag->onActivate();
}

bool GameViewFrameClass::onContainerTouch(const engine::TouchEvent& e) {
    if (!listGroup_) return true;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            // The player has taken over: the panel turns no more.
            tween_->stopIdTimer(kRotationTimer);
            dragging_ = true;
            break;
        case engine::TouchPhase::Moved: {
            if (!dragging_) break;
            const double dx = e.x - e.xStart;
            // Movement to the right has no effect. With dx = -3 the panel follows the finger, at
            // exactly -5 it still does, and at -6 the bar minimises.
            if (dx > 0) break;
            if (dx < -kSwipeDistance) {
                // Cleared before minimising, so that the end of this same touch does not slide the
                // panel back in.
                dragging_ = false;
                minimise();
            } else {
                // A slide still running would pull the panel away from the finger.
                tween_->cancel(listGroup_);
                listGroup_->setX(getWidth() / 2 + dx);
            }
            break;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (!dragging_) break;
            dragging_ = false;
            // The finger was lifted before the swipe distance was reached, so the panel returns to
            // its place.
            tween_->to(listGroup_, slideTo(getWidth() / 2));
            break;
    }
    return true;
}

std::shared_ptr<Teaser> GameViewFrameClass::teaserOf(const std::string& slug) const {
    for (const auto& t : list_) {
        if (t->slug == slug) return t;
    }
    return nullptr;
}

std::shared_ptr<GameViewMiniBaseClass> GameViewFrameClass::flagOf(const std::string& slug) const {
    for (const auto& t : listMini_) {
        // A flag of another class comes back as null, the same as no flag, so callers test the
        // result.
        if (t->slug == slug) return std::dynamic_pointer_cast<GameViewMiniBaseClass>(t);
    }
    return nullptr;
}

void GameViewFrameClass::changed() {
    engine::trace::emit("teaserbar", {{"mode", isFull_ ? "full" : "minimised"}, {"width", getWidth()}});
    if (onChangedDisplayMode_) onChangedDisplayMode_();
}

void GameViewFrameClass::destroy() {
    // The listener goes first, so no update can rebuild the lists while they are being taken down.
    if (listening_) {
        listening_ = false;
        eventManager->removeUpdateListener(kListenerTag);
    }
    clear();
    // A second call ends here, after a clear() that finds nothing left to do. With content_ null,
    // a late update() returns at once as well.
    if (!content_) return;
    if (auto t = std::move(tween_)) t->cancelAll();
    content_->removeSelf();
    content_.reset();
    container_.reset();
}
