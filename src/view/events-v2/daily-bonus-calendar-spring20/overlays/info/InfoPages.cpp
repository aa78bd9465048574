/*
 * Shows the how-it-works window and rebuilds its content at every page turn. The constructor lays
 * down the darkener and the background once; showPage then replaces a single page group holding
 * panels, title, dots and arrows. Arrows and swipes both lead back to showPage, whose range check
 * is the one place that stops a turn past either end. Everything that belongs to a page hangs
 * under its group, so removing the group clears the page in one step. The swipe area follows later
 * through a timer on the view's tween group.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/info/InfoPages.h"

#include <cstdio>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr double kSwipeDistance = 10;
constexpr double kDotSpacing = 18;
constexpr double kDarkenerMargin = 100;

std::string pageText(const std::string& key) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key) : key;
}

// Icon names carry two digits: panel 4 becomes "04", panel 12 stays "12".
std::string twoDigits(int number) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", number);
    return buffer;
}

}  // namespace

// The background has to exist before showPage, which measures it to place title, dots and arrows.
// firstPage must lie within 1 to kPages: for any other value showPage returns at once and the
// window has no page.
InfoPages::InfoPages(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, int firstPage, bool keepSounds)
    : CalendarSubView(std::move(main), params), keepSounds_(keepSounds) {
    // The margin counts on both sides, so a screen 1000 wide gets a darkener of 1200.
    const double w = kit::_screenWidth() + 2 * kDarkenerMargin, h = kit::_screenHeight() + 2 * kDarkenerMargin;
    auto dark = engine::Rect::create(view().get(), 0, 0, w, h);
    dark->setFillColor(0, 0, 0);
    dark->setAlpha(0.7);
    kit::Utils::stopPropagation(*dark);
    darkener_ = dark;
    background_ = kit::_newImg(view(), themeImage("how_to_layer/bg"));
    showPage(firstPage);
    showCloseButton([this] { close(keepSounds_); }, true);
    // Named for scripted runs.
    view()->setName("calendar.infopage");
    if (closeButton()) closeButton()->setName("calendar.infopage.close");
}

// Searches the page group's direct children and not deeper, so "panel4" is found but the "icon"
// inside it is not. Null when there is no page yet or no such name.
std::shared_ptr<engine::DisplayObject> InfoPages::pagePart(const std::string& name) const {
    if (!pageView_) return nullptr;
    for (const auto& child : pageView_->children()) {
        if (child && child->name() == name) return child;
    }
    return nullptr;
}

void InfoPages::showPage(int page) {
    // page_ starts at 0, which is no valid page, so the constructor's first call is never taken
    // for a repeat.
    if (page < 1 || page > kPages || page == page_) return;
    if (pageView_) pageView_->removeSelf();
    page_ = page;
    pageView_ = kit::_newGrp(view());
    const double bgWidth = background_ ? background_->width() : 800;
    const double bgHeight = background_ ? background_->height() : 500;
    for (int slot = 0; slot < 3; ++slot) {
        // Panels are numbered across the pages, starting at 4: page 1 shows 4 to 6, page 2 shows 7
        // to 9 and page 3 shows 10 to 12. The number selects both the icon and the text, so the
        // two stay matched.
        const int panel = 3 * page + 1 + slot;
        auto group = kit::_newGrp(pageView_);
        group->setName("panel" + std::to_string(panel));
        // The slots 0, 1 and 2 land at -150, 0 and 150, around the window's centre.
        group->setX((slot - 1) * 150.0);
        kit::_newImg(group, themeImage("how_to_layer/bg_panel"));
        auto icon = kit::_newImg(group, themeImage("how_to_layer/icon_" + twoDigits(panel)));
        icon->setName("icon");
        icon->setY(-30);
        kit::Anim::bounce(icon, 0.5, 100 * slot);
        kit::TextOption body{.text = pageText("how_to_page_text_" + std::to_string(panel)), .size = 12,
                             .font = "Lato-Bold"};
        body.y = 60;
        body.maxAreaWidth = 126;
        body.maxHeight = 100;
        kit::Utils::createTextOption(group.get(), body);
    }
    // Above the panels' top edge and drawn after them, so nothing cuts it.
    kit::TextOption title{.text = pageText("how_to_page_" + std::to_string(page) + "_title"), .size = 24};
    title.y = -bgHeight / 2 + 38;
    kit::Utils::createTextOption(pageView_.get(), title);
    if (page == kPages) {
        auto badge = kit::_newGrp(pageView_);
        badge->setName("badge");
        // Between the title's end and the close button in the corner, above
        // the third panel's top edge.
        badge->setPosition(bgWidth / 2 - 80, -bgHeight / 2 + 40);
        kit::_newImg(badge, themeImage("how_to_layer/badge"))->setScale(0.8, 0.8);
        kit::Utils::createTextOption(badge.get(), kit::TextOption{.text = pageText("how_to_page_text_badge"), .size = 12});
    }
    for (int dot = 1; dot <= kPages; ++dot) {
        // Centres the row of dots: with three pages they stand at -18, 0 and 18. The formula
        // follows kPages, so another page count stays centred too.
        const double x = (dot - (kPages + 1) / 2.0) * kDotSpacing;
        auto bottom = kit::_newImg(pageView_, themeImage("how_to_layer/pagination_bottom"));
        bottom->setName("dot" + std::to_string(dot));
        bottom->setPosition(x, bgHeight / 2 - 30);
        // The highlight is laid over the plain dot, which is drawn for the current page as well.
        if (dot != page) continue;
        auto top = kit::_newImg(pageView_, themeImage("how_to_layer/pagination_top"));
        top->setName("dotTop" + std::to_string(dot));
        top->setPosition(x, bgHeight / 2 - 30);
    }
    if (page > 1) addArrow(true);
    if (page < kPages) addArrow(false);
    // Only the newest page takes swipes, 500 ms after it is built; the timer
    // is the view's own and stops with it.
    tweenGroup()->timerId(kSwipeTimer, 500, [this] { addSwipeArea(); });
}

void InfoPages::addArrow(bool left) {
    const double bgWidth = background_ ? background_->width() : 800;
    auto arrow = kit::_newImg(pageView_, themeImage("how_to_layer/arrow"));
    arrow->setName(left ? "arrowLeft" : "arrowRight");
    // Its tip just inside the background's edge, clear of the frame line.
    arrow->setX((left ? -1 : 1) * (bgWidth / 2 - arrow->width() / 2 - 4));
    // One picture serves both sides; a negative x scale mirrors it for the left. The start value
    // carries the same sign, so the arrow grows from a tenth of its width without flipping over on
    // the way.
    const double scale = left ? -1 : 1;
    arrow->setXScale(scale * 0.1);
    tweenGroup()->to(arrow, {.xScale = scale, .timeMs = 300, .easing = engine::easing::outBack});
    kit::Anim::fadeInFlash(arrow);
    // Fixed when the arrow is built; every page turn builds new arrows with new targets.
    const int target = page_ + (left ? -1 : 1);
    arrow->addTapListener([this, target](const engine::TapEvent&) {
        showPage(target);
        return true;
    });
}

void InfoPages::addSwipeArea() {
    if (!pageView_) return;
    auto area = engine::Rect::create(pageView_.get(), 0, 0, 400, 200);
    area->setName("swipe");
    // Invisible at alpha 0, so hit testing is switched on explicitly. As a child of the page
    // group, the area goes when the page is replaced.
    area->setAlpha(0);
    area->setHitTestable(true);
    area->addTouchListener([this](const engine::TouchEvent& event) {
        // Positive when the finger moves left. From 100 to 115 gives -15 and turns back a page,
        // from 100 to 85 gives 15 and turns forward, and less than 10 either way does nothing.
        const double d = event.xStart - event.x;
        if (d <= -kSwipeDistance && page_ > 1) {
            showPage(page_ - 1);
        } else if (d >= kSwipeDistance) {
            // Needs no test for the last page, since showPage ignores a number above kPages.
            showPage(page_ + 1);
        }
        return true;
    });
}

std::shared_ptr<CalendarSubView> makeCalendarInfo(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return CalendarSubView::make<InfoPages>(std::move(main), params, 1, true);
}

std::shared_ptr<CalendarSubView> makeRaffleInfo(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return CalendarSubView::make<InfoPages>(std::move(main), params, 2, false);
}

// Opens on the last page, so the badge shows at once and the only arrow leads back.
std::shared_ptr<CalendarSubView> makeCookieInfo(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return CalendarSubView::make<InfoPages>(std::move(main), params, 3, false);
}

}  // namespace dbc
