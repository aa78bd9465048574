/*
 * Keeps a column of teasers behind a mask and moves the column so that one teaser at a time fills
 * the window. Registry updates and language changes lead to createList(), which replaces the
 * column; the timer and the drags turn it through step(), which picks the index, and goBack(),
 * which slides the column there. current_ counts from 1 and ties together the entry in list_, the
 * column's y and the teaser left visible. destroy() has to run to take the listeners off the
 * managers.
 */
#include "src/view/events-v2/components/MainBarEventComponentClass.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/ScreenKinds.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "utils/kit/Globals.h"
#include "utils/kit/LobbySlide.h"

namespace {
// Compared strictly: a drag of exactly 5 units still springs back, the next larger one turns.
constexpr double kDragDistance = 5;
// The most teasers the window shows.
constexpr std::size_t kMostTeasers = 30;
}

// Built in two steps because init() uses weak_from_this(), which stays empty until a shared_ptr
// owns the frame; calling init() from the constructor would leave every listener with a dead
// pointer.
std::shared_ptr<MainBarTeaserFrame> MainBarTeaserFrame::create() {
    auto frame = std::make_shared<MainBarTeaserFrame>(Key{});
    frame->init();
    return frame;
}

MainBarTeaserFrame::MainBarTeaserFrame(Key) : content_(kit::_newGrp()), tween_(TweenGroup::create()) {
    engine::screenkinds::tag(content_, "view-module", kModule);
}

// The host calls destroy(); the listeners hold the frame weakly.
MainBarTeaserFrame::~MainBarTeaserFrame() = default;

void MainBarTeaserFrame::init() {
    content_->setName("mainbar.teasers");
    container_ = kit::_newGrp(content_);
    if (engine::setMask(*container_, kMask)) {
        const double scale = assetManager->getMaskSize();
        engine::setMaskScale(*container_, scale, scale);
    }
    container_->setY(-1);
    std::weak_ptr<MainBarTeaserFrame> weak = weak_from_this();
    eventManager->addUpdateListener(kListenerTag, [weak] {
        if (auto self = weak.lock()) self->updateEventList();
    });
    listening_ = true;
    updateEventList();
    languageListener_ = localizationManager->addLanguageChangeListener([weak] {
        auto self = weak.lock();
        if (!self || !self->content_) return;
        // Rebuilt even with the same teasers: their pictures carry the locale.
        self->stopRotation();
        auto records = eventManager->getMainBarTeaserList();
        self->createList(records);
        self->startRotation();
    });
}

// Rebuilt only when the set of slugs differs from that of the records of the
// last build: a record without a class must not rebuild the column at every
// heartbeat.
void MainBarTeaserFrame::updateEventList() {
    if (!content_) return;
    auto records = eventManager->getMainBarTeaserList();
    // Set before the comparison below, so the dimming follows the records even when no rebuild
    // comes of them.
    content_->setAlpha(records.empty() ? 0.5 : 1);
    std::set<std::string> slugs;
    for (const auto& record : records) {
        if (record) slugs.insert(engine::json::getString(*record, "slug", {}, "TeaserRecord"));
    }
    // Both sets start empty, so with no records at the start nothing is built: listGroup_ stays
    // null and no timer runs until the first slug arrives.
    if (slugs == builtFrom_) return;
    createList(records);
    startRotation();
}

void MainBarTeaserFrame::createList(const std::vector<std::shared_ptr<nlohmann::json>>& records) {
    ++builds_;
    clearList();
    builtFrom_.clear();
    listGroup_ = kit::_newGrp(container_);
    current_ = 1;
    std::size_t repeats = 0;
    for (const auto& record : records) {
        if (!record) continue;
        // The slug goes into builtFrom_ even if no teaser comes of it, which keeps the comparison
        // in updateEventList() stable. Records with an empty slug are not taken for repeats of
        // each other.
        const std::string slug = engine::json::getString(*record, "slug", {}, "TeaserRecord");
        // One teaser per event: a record listed again under its slug would turn the same teaser by twice.
        if (!builtFrom_.insert(slug).second && !slug.empty()) {
            ++repeats;
            continue;
        }
        // The window turns through its teasers one by one: past the first few
        // dozen a list is no rotation, and the rest are left out, not built.
        if (list_.size() >= kMostTeasers) continue;
        auto teaser = teaserClasses->make(*record, TeaserKind::MainBar);
        if (!teaser) continue;
        // Placed by the number of teasers built so far, not by record, so skipped records leave no
        // gap: the third teaser built stands at y = 80.
        teaser->view()->setY(static_cast<double>(list_.size()) * kTeaserHeight);
        listGroup_->insert(teaser->view());
        list_.push_back(std::move(teaser));
    }
    if (repeats > 0)
        engine::log::info("top bar teasers: " + std::to_string(repeats) + " records repeating a shown event's slug are left out");
    showStrip(false);
    if (onListBuilt_) onListBuilt_();
}

void MainBarTeaserFrame::clearList() {
    // The group is null before the first build and after destroy(); there is nothing to clear
    // then.
    if (!listGroup_) return;
    for (auto& teaser : list_) teaser->destroy();
    list_.clear();
    listGroup_->removeSelf();
    listGroup_.reset();
}

void MainBarTeaserFrame::startRotation() {
    std::weak_ptr<MainBarTeaserFrame> weak = weak_from_this();
    tween_->timerId(
        kRotationTimer, kRotationMs,
        [weak] {
            if (auto self = weak.lock()) self->goToNext();
        },
        -1);
}

void MainBarTeaserFrame::stopRotation() { tween_->stopIdTimer(kRotationTimer); }

void MainBarTeaserFrame::goToNext() { step(1); }

void MainBarTeaserFrame::goToPrevious() { step(-1); }

// Wraps both ways; one teaser leaves and comes back into view in place.
void MainBarTeaserFrame::step(int delta) {
    const int n = static_cast<int>(list_.size());
    if (n == 0) {
        current_ = 1;
    } else {
        // With a single teaser the same one is told to leave and to come back, which still gives
        // it the chance to load failed pictures again.
        list_[current_ - 1]->inView(false);
        // Adding n keeps the left side of % from going negative, since C++ keeps the sign: with n
        // = 4, going back from 1 gives (0 - 1 + 4) % 4 + 1 = 4, and going on from 4 gives (3 + 1 +
        // 4) % 4 + 1 = 1.
        current_ = (current_ - 1 + delta + n) % n + 1;
        list_[current_ - 1]->inView(true);
    }
    goBack();
}

void MainBarTeaserFrame::showStrip(bool all) {
    // At rest only the teaser in the window is shown: its neighbours reach
    // into the window's edges and would lie over it.
    for (std::size_t k = 0; k < list_.size(); ++k)
        list_[k]->view()->setVisible(all || static_cast<int>(k) + 1 == current_);
}

// Slides the column to the place of current_, after a turn as well as after a short drag. The
// neighbours are shown for the slide and hidden when it completes; for current_ = 3 the target y
// is -80.
void MainBarTeaserFrame::goBack() {
    if (!listGroup_) return;
    showStrip(true);
    std::weak_ptr<MainBarTeaserFrame> weak = weak_from_this();
    tween_->to(listGroup_, {.y = -(current_ - 1) * kTeaserHeight,
                            .timeMs = 500,
                            .easing = engine::easing::outQuad,
                            .tag = kit::kLobbySlideTag,
                            .onComplete = [weak](engine::DisplayObject&) {
                                if (auto self = weak.lock()) self->showStrip(false);
                            }});
}

void MainBarTeaserFrame::addTouchScroll() {
    if (!container_) return;
    std::weak_ptr<MainBarTeaserFrame> weak = weak_from_this();
    container_->addTapListener([weak](const engine::TapEvent&) {
        auto self = weak.lock();
        // list_ must be checked before current_ - 1 is used as an index, because current_ is 1
        // even for an empty list.
        if (!self || self->list_.empty()) return false;
        self->list_[self->current_ - 1]->onTouch();
        return true;
    });
    container_->addTouchListener([weak](const engine::TouchEvent& e) {
        auto self = weak.lock();
        return self ? self->onTouch(e) : false;
    });
}

bool MainBarTeaserFrame::onTouch(const engine::TouchEvent& e) {
    if (!listGroup_) return false;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            stopRotation();
            // Open from the touch's start until it turns the column or ends; moves and ends
            // outside that span change nothing.
            gestureOpen_ = true;
            showStrip(true);
            break;
        case engine::TouchPhase::Moved: {
            if (!gestureOpen_) break;
            const double dy = e.y - e.yStart;
            if (dy > kDragDistance || dy < -kDragDistance) {
                // Closed before turning, so one long drag turns by one teaser only and its end
                // does not start another slide.
                gestureOpen_ = false;
                // Dragging down brings the teaser above, dragging up the one below.
                dy > 0 ? goToPrevious() : goToNext();
                startRotation();
            } else {
                // A slide still running would go on setting y against the finger.
                tween_->cancel(listGroup_);
                // Measured from the resting place, not from the last move: with current_ = 2 and
                // dy = 3 the column stands at -37.
                listGroup_->setY(-(current_ - 1) * kTeaserHeight + dy);
            }
            break;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (!gestureOpen_) break;
            gestureOpen_ = false;
            startRotation();
            goBack();
            break;
    }
    return true;
}

// May be called again: listening_ guards the listeners and content_ the display part. The host's
// callback is dropped first.
void MainBarTeaserFrame::destroy() {
    onListBuilt_ = nullptr;
    if (listening_) {
        listening_ = false;
        eventManager->removeUpdateListener(kListenerTag);
        localizationManager->removeLanguageChangeListener(languageListener_);
        languageListener_ = {};
    }
    if (!content_) return;
    for (auto& teaser : list_) teaser->destroy();
    list_.clear();
    // Moved out first, so tween_ is already null while the tweens are being cancelled.
    if (auto t = std::move(tween_)) t->cancelAll();
    content_->removeSelf();
    content_.reset();
    container_.reset();
    listGroup_.reset();
}
