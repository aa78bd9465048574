/*
 * Shows the elevator event's help as two swipeable pages with pager dots and a small animated
 * demonstration on the first. init leads through present to loadAssets, and build runs when the
 * pictures have arrived, creating the pages before the dots and the swipe handling that depend on
 * them. A finished swipe picks a page in endSwipe, which moves the scroll view, lights the dot and
 * starts or stops the demonstration. Callbacks that may outlive the overlay hold it weakly, and
 * destroy releases the status display and the picture list.
 */
#include "src/view/events-v2/elevator-action/helpteaser-overlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/elevator-action/components/floorStatusComponent.h"
#include "src/view/events-v2/elevator-action/elevatorImages.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "src/view/factory/overlay-pictures.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;
namespace ws = engine::widgets;

namespace {

constexpr const char* kContext = "elevator help";
// Starting and stopping go by this id, so both must use the same one.
constexpr const char* kDemoTimer = "pageOne";
// Page glide and dot fade share this time and therefore end together.
constexpr std::int64_t kGlideMs = 300;
// The dots stand inside the 320-high plate, clear of its 10-unit bottom rim.
constexpr double kPagesY = 10, kDotsY = 138, kDotGap = 20;

// Adds a bold caption to parent, wrapped at the given width and limited to a height of 60. The
// default width suits a text across the page; the two columns of page two pass smaller ones.
std::shared_ptr<kit::TextObject> text(engine::Group& parent, const std::string& value, double size, double y,
                                      double x = 0, double wrap = 340, const char* color = "ffffff") {
    kit::TextOption o;
    o.text = value;
    o.font = UiManager::getBoldFont();
    o.size = size;
    o.color = color;
    o.x = x;
    o.y = y;
    o.maxAreaWidth = wrap;
    o.maxHeight = 60;
    return kit::Utils::createTextOption(&parent, o);
}

}  // namespace

// Runs a callback only when the visibility really changes, so a swipe that ends on the same page
// does not restart its demonstration.
void ElevatorHelpOverlay::Page::show(bool value) {
    if (inView == value) return;
    inView = value;
    if (value && onIn) onIn();
    if (!value && onOut) onOut();
}

void ElevatorHelpOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Old pages and the old list go before present, because present starts a new load straight
    // away.
    pages_.clear();
    list_.reset();
    present();
}

void ElevatorHelpOverlay::present() {
    BaseOverlay::present();
    loadAssets();
}

void ElevatorHelpOverlay::loadAssets() {
    addSpinner();
    const auto& teaserData = jr::getObject(params().data(), "teaserData", kContext);
    std::string folder = jr::getString(teaserData, "theme", "", kContext);
    // The theme takes precedence, so several events can share one picture folder; the slug is the
    // fallback.
    if (folder.empty()) folder = jr::getString(teaserData, "slug", "", kContext);
    // The folder comes from the overlay's parameters and becomes part of a path, so it must be a
    // single folder name: "elevator-action" passes, "events/elevator-action" is refused for its
    // slash.
    if (!kit::isSafeAssetPath(folder) || folder.find('/') != std::string::npos) {
        engine::log::warn(std::string(kContext) + ": the picture folder \"" + folder + "\" refused");
        return close();
    }
    const std::string base = "events/" + folder + "/";
    const std::string suffix = assetManager->getImageSuffix();
    const std::string locale = "_" + localizationManager->getLocaleShort();
    struct Entry {
        const char* key;
        std::string name;
        bool preload, cache, isMask;
    };
    // The status bar pictures come from the in-game folder and carry the same keys as in the
    // elevator's own list, because page one draws the same status component. Logo and "or" picture
    // exist per language: with the locale "en" the logo's name becomes "infolayer/logo_en",
    // followed by suffix and extension.
    const Entry entries[] = {
        {"bg", "infolayer/bg", false, true, false},
        {"closeBtn", "infolayer/close_btn", false, true, false},
        {"img_or", "infolayer/img_or" + locale, true, true, false},
        {"img_opt_two", "infolayer/img_opt_two", true, true, false},
        {"img_opt_one", "infolayer/img_opt_one", true, true, false},
        {"logo", "infolayer/logo" + locale, false, true, false},
        {"pager_point_active", "infolayer/pager_point_activ", true, true, false},
        {"pager_point", "infolayer/pager_point", true, true, false},
        {"amount_bar_mask", "ingame/statusbar/amount_bar_mask", false, true, true},
        {"amount_bar_bg", "ingame/statusbar/amount_bar_bg", true, true, false},
        {"amount_bar_fill", "ingame/statusbar/amount_bar_fill", true, false, false},
        // Drawn by nothing, but part of the list.
        {"amount_bar_reflection", "ingame/statusbar/amount_bar_reflection", true, true, false},
        {"amount_bg", "ingame/statusbar/amount_bg", true, true, false},
    };
    auto list = BulkImageList::create();
    for (const auto& e : entries) {
        (*list)[e.key] = {.url = base + e.name + suffix + ".png", .cache = e.cache, .isMask = e.isMask,
                          .onlyPreload = e.preload};
    }
    // Has to be set before the load starts, since the first callback below reads it to tell which
    // list the overlay is waiting for.
    list_ = list;
    // A failing picture closes the overlay; a list that arrives after it closed is dropped.
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<ElevatorHelpOverlay&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList& loaded) { static_cast<ElevatorHelpOverlay&>(o).build(loaded); }, kContext);
}

void ElevatorHelpOverlay::build(BulkImageList& list) {
    removeSpinner();
    auto root = kit::_newGrp();
    addToContent(root);
    elevatorimages::image(list, "bg", root.get());
    // The button is part of this overlay's content. A strong reference in its handler would form a
    // cycle and keep the overlay alive.
    std::weak_ptr<Overlay> weak = weak_from_this();
    // The picture is created without a parent because the button takes it over; the button's view
    // joins root at the end.
    auto close = kit::TouchGroupButton::create(elevatorimages::image(list, "closeBtn", nullptr), [weak] {
        if (weak.lock()) uiManager->hideOverlay();
    });
    close->view()->setName("elevator.help.close");
    close->view()->setPosition(205, -140);
    auto logo = elevatorimages::image(list, "logo", root.get());
    logo->setY(-128);
    text(*root, kit::S_("elevatorevent.info_title"), 14, -104);

    scroll_ = ws::ScrollView::create(root.get(), {.x = 0, .y = kPagesY, .width = kPageWidth, .height = kPageHeight,
                                                  .verticalLocked = true, .leftPadding = 5, .rightPadding = 5,
                                                  .bounce = true, .scrollBar = false});
    scroll_->setName("elevator.help.pages");
    pages_.push_back(createPageOne(list));
    // The variant is read once, while building. A group other than "active" gets the passive page,
    // and a later update does not swap it.
    const bool active = elevatorManager->getTestVariant() == ElevatorManager::AB_TEST_VARIANT::ACTIVE;
    pages_.push_back(active ? createPageTwoActive(list) : createPageTwoPassive(list));
    for (auto& page : pages_) {
        // Page one is centred at x 200 and each further page lies one page width to the right.
        // endSwipe relies on the same 200 when it turns a page's place into a scroll position.
        page.view->setPosition(200 + kPageWidth * (page.number - 1), kPageHeight / 2);
        scroll_->insert(page.view);
    }
    // From here on pages_ must be complete: createPager makes one dot pair per page and endSwipe
    // searches the list.
    initPageFlipper();
    createPager(list);
    close->view()->toFront();
    root->insert(close->view());
    soundManager->playSFX("elevator_music");
    // The flag is set directly instead of through show, and the demonstration is started by hand.
    // A later show(true) for page one is then no change, while leaving it still triggers onOut.
    pages_.front().inView = true;
    startDemo();
}

// Numbers count from 1 and decide the page's place in the scroll view as well as the dot that
// belongs to it.
ElevatorHelpOverlay::Page ElevatorHelpOverlay::createBasePage(int number) {
    Page page;
    page.view = kit::_newGrp();
    page.view->setName("elevator.help.page." + std::to_string(number));
    page.number = number;
    return page;
}

ElevatorHelpOverlay::Page ElevatorHelpOverlay::createPageOne(BulkImageList& list) {
    Page page = createBasePage(1);
    const double spinBase = static_cast<double>(elevatorManager->getSpinBase());
    text(*page.view, kit::S_("elevatorevent.achieve_target", {{"amount", spinBase}}), 12, -80);
    // Kept as a member because the demonstration writes its figures into this display long after
    // the page is built.
    status_ = FloorStatusComponent::init();
    status_->draw(list);
    status_->getView()->setScale(1.5, 1.5);
    page.view->insert(status_->getView());
    const bool passive = elevatorManager->getTestVariant() == ElevatorManager::AB_TEST_VARIANT::PASSIVE;
    text(*page.view, kit::S_(passive ? "elevatorevent.warning_info_two" : "elevatorevent.warning_info_one"), 11, 80);
    std::weak_ptr<Overlay> weak = weak_from_this();
    // Both callbacks go through this lookup, which yields null once the overlay is gone; they then
    // do nothing.
    const auto self = [weak]() -> ElevatorHelpOverlay* {
        auto o = weak.lock();
        return o ? static_cast<ElevatorHelpOverlay*>(o.get()) : nullptr;
    };
    page.onIn = [self] {
        if (auto* o = self()) o->startDemo();
    };
    page.onOut = [self] {
        if (auto* o = self()) o->stopDemo();
    };
    return page;
}

// Sets the two choices side by side: taking the chips on the right, going on to the next floor on
// the left. The column centres are 200 apart and their headings wrap at 160, so the texts do not
// run into each other.
ElevatorHelpOverlay::Page ElevatorHelpOverlay::createPageTwoActive(BulkImageList& list) {
    Page page = createBasePage(2);
    auto right = elevatorimages::image(list, "img_opt_one", page.view.get());
    right->setPosition(100, 10);
    text(*page.view, kit::S_("elevatorevent.pick_up"), 11, -70, 100, 160);
    auto left = kit::_newGrp(page.view);
    left->setPosition(-100, 10);
    elevatorimages::image(list, "img_opt_two", left.get());
    // The sign's offset of -10 cancels the column's 10, so its two lines stand at -7 and 7 on the
    // page, over the picture.
    auto sign = kit::_newGrp(left);
    sign->setY(-10);
    text(*sign, kit::S_("elevatorevent.next_floor"), 9, -7, 0, 100, "ff9a1e");
    // The amount is a fixed sample, not the player's reward.
    text(*sign, "99 999 999 " + kit::S_("elevatorevent.chips"), 9, 7, 0, 100, "000000");
    text(*page.view, kit::S_("elevatorevent.risk_text"), 11, -70, -100, 160);
    elevatorimages::image(list, "img_or", page.view.get())->setY(10);
    text(*page.view, kit::S_("elevatorevent.warning_info_one"), 11, 100);
    return page;
}

// This variant offers no choice between two options, so one picture in the middle is enough.
ElevatorHelpOverlay::Page ElevatorHelpOverlay::createPageTwoPassive(BulkImageList& list) {
    Page page = createBasePage(2);
    text(*page.view, kit::S_("elevatorevent.successful"), 12, -90);
    elevatorimages::image(list, "img_opt_one", page.view.get())->setY(5);
    text(*page.view, kit::S_("elevatorevent.tip_higher"), 11, 95);
    return page;
}

// --- Pages and dots ----------------------------------------------------------------------

void ElevatorHelpOverlay::createPager(BulkImageList& list) {
    auto dots = kit::_newGrp();
    // The dots join the scroll view's parent rather than the scroll view, so they stay in place
    // while the pages move.
    scroll_->parent()->insert(dots);
    dots->setY(kDotsY);
    // Centres the row around x 0: two pages with a gap of 20 start at -10, which puts the dots at
    // -10 and 10.
    const double first = -kDotGap * static_cast<double>(pages_.size() - 1) / 2;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        auto off = elevatorimages::image(list, "pager_point", dots.get());
        // The lit dot is inserted after the plain one at the same place and covers it; switching
        // pages changes just its alpha.
        auto on = elevatorimages::image(list, "pager_point_active", dots.get());
        off->setX(first + kDotGap * static_cast<double>(i));
        on->setX(off->x());
        dotsActive_.push_back(on);
    }
    switchPageGlow(1, false);
}

// page counts from 1 while the dots are indexed from 0, so page 2 lights index 1 and fades the
// others out.
void ElevatorHelpOverlay::switchPageGlow(int page, bool animated) {
    litDot_ = page;
    for (std::size_t i = 0; i < dotsActive_.size(); ++i) {
        const double alpha = static_cast<int>(i) + 1 == page ? 1.0 : 0.0;
        // A fade still running from an earlier swipe would go on changing the alpha and work
        // against the new value.
        tweenGroup()->cancel(dotsActive_[i]);
        if (animated) {
            tweenGroup()->to(dotsActive_[i], {.alpha = alpha, .timeMs = kGlideMs, .easing = engine::easing::inQuad});
        } else {
            dotsActive_[i]->setAlpha(alpha);
        }
    }
}

void ElevatorHelpOverlay::initPageFlipper() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    scroll_->setListener([weak](const ws::ScrollEvent& event) {
        if (auto o = weak.lock()) static_cast<ElevatorHelpOverlay*>(o.get())->onScroll(event);
    });
}

void ElevatorHelpOverlay::onScroll(const ws::ScrollEvent& event) {
    // The content moves to negative x as later pages come into view. The start is stored as a
    // positive distance, which is what endSwipe expects, while the end is passed with its sign.
    if (event.phase == ws::ScrollPhase::Began) swipeStart_ = std::abs(event.content.x);
    if (event.phase == ws::ScrollPhase::Ended) endSwipe(swipeStart_, scroll_->contentPosition().x);
}

// A swipe ending left of page one chooses the first page at least half a
// page further in the swipe's direction; one ending at or right of page one
// changes nothing.
void ElevatorHelpOverlay::endSwipe(double start, double end) {
    if (end >= 0) return;
    end = std::abs(end);
    // Half a page is added in the direction of the swipe, so a short one is enough to turn the
    // page. With a page width of 400 the pages stand at 200 and 600: a swipe from 0 to 150 gives
    // 350 and selects page two, one back from 400 to 250 gives 50 and selects page one.
    end += start <= end ? kPageWidth / 2 : -kPageWidth / 2;
    Page* chosen = nullptr;
    // The first match wins, which needs pages_ in ascending order of x.
    for (auto& page : pages_) {
        if (page.view->x() >= end) {
            chosen = &page;
            break;
        }
    }
    if (chosen) {
        // Page one gives 0 and page two minus one page width, the scroll position that brings the
        // page into view.
        scroll_->scrollToPosition({.x = 200 - chosen->view->x(), .timeMs = kGlideMs});
        switchPageGlow(chosen->number, true);
    }
    swipeStart_ = 0;
    for (auto& page : pages_) {
        page.show(&page == chosen);
        if (&page != chosen) page.outView();
    }
}

// --- Page one's demonstration --------------------------------------------------------------

void ElevatorHelpOverlay::startDemo() {
    // Each start begins anew with the player's real spin base, so the demonstration matches the
    // number named in the text above it.
    demo_ = {.target = kDemoTarget, .win = 0, .progress = 0,
             .spins = static_cast<double>(elevatorManager->getSpinBase())};
    showDemo();
    std::weak_ptr<Overlay> weak = weak_from_this();
    // The timer is ended by demoStep when the bar is full or by stopDemo when the page is left. It
    // holds the overlay weakly, so a late tick does nothing.
    tweenGroup()->timerId(kDemoTimer, kDemoStepMs, [weak] {
        if (auto o = weak.lock()) static_cast<ElevatorHelpOverlay*>(o.get())->demoStep();
    }, 0);
}

void ElevatorHelpOverlay::demoStep() {
    if (demo_.progress >= 100) return tweenGroup()->stopIdTimer(kDemoTimer);
    // A first draw decides whether the spin wins at all, a second how much, up to 15 points of
    // progress.
    const double add = kit::_random(0, 1) == 0 ? static_cast<double>(kit::_random(0, 15)) : 0;
    demo_.spins -= 1;
    demo_.progress += add;
    // Win and progress grow in step: 7 points of progress add 700000 chips.
    demo_.win += add * 100000;
    // The last win may overshoot, so the amount is cut to the target and the bar is set to full,
    // which also ends the demonstration below.
    if (demo_.win >= demo_.target) {
        demo_.win = demo_.target;
        demo_.progress = 100;
    }
    showDemo();
    if (demo_.progress >= 100) tweenGroup()->stopIdTimer(kDemoTimer);
}

// Empties the bar and the win before the page leaves view. The spins keep their last value until
// startDemo sets them again.
void ElevatorHelpOverlay::stopDemo() {
    demo_.win = 0;
    demo_.progress = 0;
    showDemo();
    tweenGroup()->stopIdTimer(kDemoTimer);
}

void ElevatorHelpOverlay::showDemo() {
    // There is no status display before page one is built or after destroy.
    if (!status_) return;
    status_->setProgressBar(demo_.progress);
    status_->setSpins(demo_.spins);
    status_->setTargetWinAmount(demo_.target);
    status_->setCurrentWinAmount(demo_.win);
}

void ElevatorHelpOverlay::destroy() {
    // Every sound ends with the help, the music and whatever else plays.
    soundManager->stopAll();
    if (status_) status_->destroy();
    status_.reset();
    // With the list gone, a load that finishes later no longer finds the list it belongs to.
    list_.reset();
    BaseOverlay::destroy();
}

void registerElevatorHelpOverlay(OverlayRegistry& registry) {
    // The registry receives a factory, so each call of it creates a fresh overlay without pages or
    // demonstration state from an earlier one.
    registry.add(ElevatorHelpOverlay::kModule, [] { return std::make_shared<ElevatorHelpOverlay>(); });
}
