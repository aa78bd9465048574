/*
 * Runs the lobby's teaser carousel as a strip of teaser views side by side, which slides behind a
 * window one teaser wide. Event updates and language changes lead to createList, which rebuilds
 * strip and dots and leaves the rotation stopped for its caller to restart. The rotation timer and
 * swipes both turn through goToNext or goToPrevious, which change current_, and moveStrip then
 * slides the strip to match. current_ counts from 1, and strip position, dots and visibility all
 * follow from it.
 */
#include "src/view/events-v2/components/LobbyTeaserComponentClass.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/components/TeaserFrameLook.h"
#include "utils/kit/Globals.h"
#include "utils/kit/LobbySlide.h"

namespace {

constexpr double kDotStep = 15;
constexpr double kDotMargin = 4;
constexpr double kDotPad = 4;  // the plate's rim beside the outer dots
constexpr double kDotSize = 12;
// The most teasers the carousel shows.
constexpr std::size_t kMostTeasers = 30;

// A set ignores order and duplicates, so records that merely change places, or change in fields
// other than the slug, do not look like a new list to findChanges.
std::set<std::string> slugsOf(const std::vector<std::shared_ptr<nlohmann::json>>& records) {
    std::set<std::string> slugs;
    for (const auto& record : records) {
        if (record) slugs.insert(engine::json::getString(*record, "slug", {}, "TeaserRecord"));
    }
    return slugs;
}

}  // namespace

// Two steps are needed because init takes weak_from_this, which yields nothing until a shared_ptr
// owns the object; the constructor would be too early.
std::shared_ptr<LobbyFrame> LobbyFrame::create() {
    auto frame = std::make_shared<LobbyFrame>(Key{});
    frame->init();
    return frame;
}

LobbyFrame::~LobbyFrame() { destroy(); }

void LobbyFrame::init() {
    tween_ = TweenGroup::create();
    const auto look = TeaserFrameLook::make();
    content_ = look.content;
    content_->setName(kModule);
    container_ = look.container;
    addTouchScroll();

    auto bc = kit::_newGrp(content_);
    bc->setY(look.frame->height() / 2 - 28);
    bcPlate_ = kit::_newImg(bc, "events/lobbyteaser-bc-bg");
    bcPlate_->setY(12);
    bcGroup_ = kit::_newGrp(bc);
    bcGroup_->setY(12.5);
    look.addFrame();

    // The callbacks hold the frame weakly. A strong reference kept by a manager would hold the
    // frame alive, and its destructor would never get to unregister them.
    std::weak_ptr<LobbyFrame> weak = weak_from_this();
    eventManager->addUpdateListener(kUpdateTag, [weak] {
        if (auto self = weak.lock()) self->updateTeaser();
    });
    // Draws the first list at once instead of waiting for the next event update.
    updateTeaser();
    languageListener_ = localizationManager->addLanguageChangeListener([weak] {
        auto self = weak.lock();
        if (!self || !self->content_) return;
        // Always rebuilt, so that the teasers draw their translated pictures.
        self->stopRotation();
        self->createList(eventManager->getLobbyTeaserList());
        self->startRotation();
    });
}

// Runs at most once, whether called by the host or by the destructor. Resetting content_ also
// tells updateTeaser and the language listener that there is nothing left to draw into.
void LobbyFrame::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // The frame can outlive the managers when the app's globals are dropped, so each is asked
    // whether it still exists before it is used.
    if (localizationManager.exists()) localizationManager->removeLanguageChangeListener(languageListener_);
    if (eventManager.exists()) eventManager->removeUpdateListener(kUpdateTag);
    if (!content_) return;
    for (const auto& teaser : list_) teaser->destroy();
    list_.clear();
    tween_->cancelAll();
    rotating_ = false;
    content_->removeSelf();
    content_.reset();
}

void LobbyFrame::updateTeaser() {
    if (!content_) return;
    const auto records = eventManager->getLobbyTeaserList();
    content_->setAlpha(records.empty() ? 0.5 : 1);
    // An update that leaves the slugs unchanged must not rebuild, or the strip would jump back to
    // its first teaser and the rotation would start over. builtSlugs_ starts out empty, so with no
    // records at first nothing is built and listGroup_ stays null.
    if (findChanges(records)) {
        createList(records);
        startRotation();
    }
}

bool LobbyFrame::findChanges(const std::vector<std::shared_ptr<nlohmann::json>>& records) const {
    return slugsOf(records) != builtSlugs_;
}

void LobbyFrame::clearList() {
    for (const auto& teaser : list_) teaser->destroy();
    list_.clear();
    bcList_.clear();
    if (listGroup_) listGroup_->removeSelf();
    if (bcContent_) bcContent_->removeSelf();
    listGroup_.reset();
    bcContent_.reset();
}

// Starts again at the first teaser with the rotation off; callers start it afterwards.
void LobbyFrame::createList(const std::vector<std::shared_ptr<nlohmann::json>>& records) {
    clearList();
    tween_->cancelAll();  // a strip transition of the old strip, and the rotation
    rotating_ = false;
    ++builds_;
    // Taken from all records, not only the ones shown, because findChanges compares against the
    // full list; otherwise a list longer than kMostTeasers would be rebuilt at each update.
    builtSlugs_ = slugsOf(records);
    listGroup_ = kit::_newGrp(container_);
    current_ = 1;
    // The carousel turns through its teasers one by one: a list of thousands
    // is no carousel, and the teasers past the first few dozen are left out
    // rather than all built and fetched.
    std::vector<std::shared_ptr<nlohmann::json>> shown(records.begin(),
                                                       records.begin() + std::min(records.size(), kMostTeasers));
    if (shown.size() < records.size())
        engine::log::warn("lobby teasers: " + std::to_string(records.size()) + " are listed; the first " +
                          std::to_string(kMostTeasers) + " are shown");
    for (auto& teaser : teaserClasses->makeAll(shown, TeaserKind::Lobby)) {
        // The place follows from the teasers added so far, so a record that yields no teaser
        // leaves no gap: the views stand at 0, 109, 218 and so on.
        teaser->view()->setX(static_cast<double>(list_.size()) * kTeaserWidth);
        teaser->view()->setName(kTeaserNamePrefix + teaser->slug);
        listGroup_->insert(teaser->view());
        list_.push_back(std::move(teaser));
    }
    showStrip(false);
    buildDots();
    announceCurrent();
}

// Each dot is a holder picture with an active picture over it. Only the active ones go into
// bcList_, in strip order, so that enableDot can switch them; the first is lit to match current_
// being 1.
void LobbyFrame::buildDots() {
    bcContent_ = kit::_newGrp(bcGroup_);
    for (std::size_t k = 0; k < list_.size(); ++k) {
        auto dot = kit::_newGrp(bcContent_);
        dot->setX(static_cast<double>(k) * kDotStep);
        // Drawn smaller than the radio art's own size, so that neighbours
        // keep apart at the row's step and each dot sits on the plate.
        auto holder = kit::_newImg(dot, "common-v2/bc_holder");
        // The lower bound of 1 avoids a division by zero when the picture has no width. A holder
        // 24 wide is scaled by 0.5 to reach 12.
        const double shrink = kDotSize / std::max(1.0, holder->width());
        holder->setScale(shrink, shrink);
        dotWidth_ = kDotSize;
        auto active = kit::_newImg(dot, "common-v2/bc_active");
        active->setScale(shrink, shrink);
        active->setVisible(k == 0);
        bcList_.push_back(active);
    }
    placeDots();
}

void LobbyFrame::keepDotsLeftOf(double x) {
    // Never beyond the window's own right edge. The value is kept, so dots built later respect it
    // too.
    dotsRight_ = std::min(x, kTeaserWidth / 2);
    placeDots();
}

void LobbyFrame::placeDots() {
    if (!bcContent_ || !bcPlate_) return;
    // The row keeps its step; many teasers make it wider than the room in
    // the window's bottom, so the row shrinks as a whole, and the plate
    // widens under it, so every dot stands on the plate and none reaches
    // past the window or onto the host's corner button.
    const std::size_t n = bcList_.size();
    const double row = n > 0 ? static_cast<double>(n - 1) * kDotStep + dotWidth_ : 0;
    const double left = -kTeaserWidth / 2 + kDotMargin, right = dotsRight_ - kDotMargin;
    const double room = std::max(0.0, right - left);
    // With the full window, room is 101 (from -50.5 to 50.5). Six dots make a row of 87 and fit
    // with their rims; ten make 147, so the scale becomes 93 / 147, about 0.63, and the plate
    // takes the whole 101.
    const double scale = row + 2 * kDotPad > room && row > 0 ? std::max(0.0, room - 2 * kDotPad) / row : 1.0;
    const double natural = std::max(1.0, bcPlate_->width());
    const double plate = std::min(room, std::max(natural, row * scale + 2 * kDotPad));
    // The plate stays centred in the window unless the room on the right is too small. With
    // dotsRight_ at 30 and a plate 60 wide, the bounds are -20.5 and -4, so the centre moves to
    // -4. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    const double centre = std::clamp(0.0, left + plate / 2, std::max(left + plate / 2, right - plate / 2));
    bcPlate_->setXScale(plate / natural);
    bcPlate_->setX(centre);
    bcContent_->setScale(scale, scale);
    // Half the distance between the first and last dot is taken off, since the row's origin is its
    // first dot and not its middle.
    bcContent_->setX(centre - static_cast<double>(n > 0 ? n - 1 : 0) * kDotStep * scale / 2);
}

// The timer wraps from the last teaser to the first, whereas a swipe stops at the ends.
void LobbyFrame::startRotation() {
    std::weak_ptr<LobbyFrame> weak = weak_from_this();
    tween_->timerId(kRotationTimer, kRotationMs, [weak] {
        if (auto self = weak.lock()) self->goToNext(true);
    }, 0);
    rotating_ = true;
}

void LobbyFrame::stopRotation() {
    tween_->stopIdTimer(kRotationTimer);
    rotating_ = false;
}

void LobbyFrame::announceCurrent() const {
    if (const auto* teaser = teaserAt(current_))
        engine::trace::emit("teaser", {{"action", "show"}, {"name", teaser->view()->name()}});
}

// Takes the index from 1 and returns null outside the list, which covers an empty strip, where
// current_ is still 1.
Teaser* LobbyFrame::teaserAt(std::size_t index) const {
    return index >= 1 && index <= list_.size() ? list_[index - 1].get() : nullptr;
}

void LobbyFrame::enableDot(std::size_t index, bool shown) {
    if (index >= 1 && index <= bcList_.size()) bcList_[index - 1]->setVisible(shown);
}

void LobbyFrame::showStrip(bool all) {
    // Only the teaser in the window is shown at rest: the strip's others lie
    // beside the window, over the games list, and would take its touches.
    for (std::size_t k = 0; k < list_.size(); ++k) list_[k]->view()->setVisible(all || k + 1 == current_);
}

// Neighbours are made visible before the slide and hidden again when it completes. The target
// follows from current_, so callers must change current_ first: teaser 3 gives an x of -218.
void LobbyFrame::moveStrip() {
    if (!listGroup_) return;
    showStrip(true);
    std::weak_ptr<LobbyFrame> weak = weak_from_this();
    tween_->to(listGroup_, {.x = -static_cast<double>(current_ - 1) * kTeaserWidth,
                            .timeMs = kTurnMs,
                            .easing = engine::easing::outQuad,
                            .tag = kit::kLobbySlideTag,
                            .onComplete = [weak](engine::DisplayObject&) {
                                if (auto self = weak.lock()) self->showStrip(false);
                            }});
}

void LobbyFrame::goToNext(bool restart) {
    enableDot(current_, false);
    if (auto* teaser = teaserAt(current_)) teaser->inView(false);
    const std::size_t before = current_;
    // At the last teaser without restart current_ stays, and moveStrip then simply slides a
    // dragged strip back into place. The comparison with before keeps the trace from reporting a
    // turn that did not happen.
    if (current_ < list_.size()) {
        ++current_;
    } else if (restart) {
        current_ = 1;
    }
    moveStrip();
    if (auto* teaser = teaserAt(current_)) teaser->inView(true);
    enableDot(current_, true);
    if (current_ != before) announceCurrent();
}

void LobbyFrame::goToPrevious() {
    auto* teaser = teaserAt(current_);
    if (!teaser) return;
    enableDot(current_, false);
    teaser->inView(false);
    const std::size_t before = current_;
    if (current_ > 1) --current_;
    enableDot(current_, true);
    if (auto* shown = teaserAt(current_)) shown->inView(true);
    // Also needed at the first teaser, where current_ stays at 1 but the finger may have pulled
    // the strip aside.
    moveStrip();
    if (current_ != before) announceCurrent();
}

void LobbyFrame::goBack() { moveStrip(); }

void LobbyFrame::addTouchScroll() {
    std::weak_ptr<LobbyFrame> weak = weak_from_this();
    // The listeners sit on the container, which outlives each rebuilt strip, so they are added
    // once and look up the current teaser at the time of the tap.
    container_->addTapListener([weak](const engine::TapEvent&) {
        auto self = weak.lock();
        if (!self) return false;
        if (auto* teaser = self->teaserAt(self->current_)) teaser->onTouch();
        return true;
    });
    container_->addTouchListener([weak](const engine::TouchEvent& event) {
        auto self = weak.lock();
        return self && self->onTouch(event);
    });
}

// Handles one drag from touch to release. gestureOpen_ is true from Began until the swipe turns a
// teaser or the touch ends, so a single drag turns at most one teaser however far the finger goes.
bool LobbyFrame::onTouch(const engine::TouchEvent& event) {
    if (!listGroup_) return false;
    switch (event.phase) {
        case engine::TouchPhase::Began:
            gestureOpen_ = true;
            // The rotation must rest while a finger is down, or the strip could turn away under
            // it. Both ways out of the drag, swipe and release, start it again.
            stopRotation();
            showStrip(true);
            return true;
        case engine::TouchPhase::Moved: {
            if (!gestureOpen_) return false;
            const double dx = event.x - event.xStart;
            if (dx > kSwipeDistance) {
                gestureOpen_ = false;
                goToPrevious();
                startRotation();
            } else if (dx < -kSwipeDistance) {
                gestureOpen_ = false;
                goToNext(false);
                startRotation();
            } else {
                // A slide still under way would go on setting x against the finger. Within the
                // swipe distance the strip follows directly: at teaser 2 with dx -3 it stands at
                // -112.
                tween_->cancel(listGroup_);
                listGroup_->setX(-static_cast<double>(current_ - 1) * kTeaserWidth + dx);
            }
            return true;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            // A cancelled touch ends the drag too, or the rotation would stay
            // stopped until the next touch.
            if (!gestureOpen_) return false;
            startRotation();
            gestureOpen_ = false;
            goBack();
            return true;
    }
    return false;
}
