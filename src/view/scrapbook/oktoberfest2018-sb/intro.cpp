/*
 * Lays loaded pictures out as a pager and switches between its pages. init stores the params and
 * calls build, which moves pictures from the list into the view through take, places them by the
 * background's edges and ends in showPage. The arrows lead back to showPage, which changes only
 * visibility and alpha, so turning a page rebuilds nothing. page_ counts from 1, while pages_ and
 * dots_ are parallel lists indexed from 0.
 */
#include "src/view/scrapbook/oktoberfest2018-sb/intro.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "utils/kit/Interface.h"

namespace {

// Insets are measured inwards from the background's edges, with the view's origin at its centre.
constexpr double kMargin = 8, kCloseInset = 22, kArrowInset = 26, kDotSpacing = 16, kDotsInset = 14;
constexpr double kDimmedDot = 0.35;

// Pads to two digits, so 3 gives "infolayer03".
std::string numbered(const char* prefix, int n) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%02d", prefix, n);
    return key;
}

}  // namespace

void ScrapbookIntroPages::init(Params params) {
    params_ = std::move(params);
    calls.push_back("init " + std::to_string(params_.index) + (params_.chipsOnly ? " chipsOnly" : ""));
    build();
}

const std::shared_ptr<engine::Group>& ScrapbookIntroPages::view() {
    // Made on first use and then kept, so build can refill the same group that the help layer has
    // already added.
    if (!view_) {
        view_ = engine::Group::create();
        engine::screenkinds::tag(view_, "view-module", kModule);
    }
    return view_;
}

// An entry's picture, taken out of the list's keeping into this view; none
// when the entry is missing or did not load.
std::shared_ptr<engine::Group> ScrapbookIntroPages::take(const std::string& key) {
    if (!params_.assets) return nullptr;
    auto* item = params_.assets->find(key);
    if (!item || !item->ready || !item->group) return nullptr;
    view()->insert(item->group);
    item->group->setPosition(0, 0);
    return item->group;
}

void ScrapbookIntroPages::build() {
    auto& root = *view();
    root.removeChildren();
    pages_.clear();
    dots_.clear();
    // Pictures are drawn in the order they are taken, so the background has to come first.
    auto bg = take("bg");
    // Without a background the layout falls back to an area of 480 by 300.
    const double halfW = bg ? bg->width() / 2 : 240, halfH = bg ? bg->height() / 2 : 150;
    for (int n = 1;; ++n) {
        auto page = take(numbered("infolayer", n));
        // The first gap ends the count: with pictures 01, 02 and 04 there are two pages.
        if (!page) break;
        page->setName("scrapbookintro.page." + std::to_string(n));
        pages_.push_back(page);
    }
    if (pages_.empty()) engine::log::warn("scrapbook intro: no page pictures among the help pictures");

    headline_ = take("headline");
    headline2_ = take("headline2");
    for (const auto& headline : {headline_, headline2_}) {
        // Puts the top edge kMargin below the background's. With halfH 150 and a headline 40 high,
        // y is -122.
        if (headline) headline->setY(-halfH + kMargin + headline->height() / 2);
    }
    if (auto badge = take("badge")) badge->setPosition(-halfW + kMargin + badge->width() / 2, -halfH + kMargin + badge->height() / 2);

    if (auto close = take("btnclose")) {
        close->setPosition(halfW - kCloseInset, -halfH + kCloseInset);
        // The button handlers hold a plain this, so the pager must live as long as its buttons can
        // be tapped.
        auto button = kit::Interface::createTouchButton(&root, close, [this] {
            if (params_.onClose) params_.onClose();
        });
        button.view->setName("scrapbookintro.close");
    }
    auto arrow = [&](const char* key, double x, int step, const char* name) -> std::shared_ptr<engine::Group> {
        auto picture = take(key);
        if (!picture) return nullptr;
        if (step > 0) picture->setXScale(-1);
        picture->setX(x);
        auto button = kit::Interface::createTouchButton(&root, picture, [this, step] { showPage(page_ + step); });
        button.view->setName(name);
        // Answers the button's view, not the picture, so that showPage hides the whole button.
        return button.view;
    };
    previous_ = arrow("arrowl", -halfW + kArrowInset, -1, "scrapbookintro.previous");
    next_ = arrow("arrowr", halfW - kArrowInset, 1, "scrapbookintro.next");

    const int count = pageCount();
    for (int n = 1; n <= count; ++n) {
        // Either face may be missing. The dot is stored even so, because showPage reads dots_ with
        // the page's index.
        Dot dot{take("pia" + std::to_string(n)), take("pin" + std::to_string(n))};
        // Centres the row: three pages give -16, 0 and 16, four give -24, -8, 8 and 24.
        const double x = (n - (count + 1) / 2.0) * kDotSpacing;
        for (const auto& face : {dot.active, dot.inactive}) {
            if (face) face->setPosition(x, halfH - kDotsInset);
        }
        dots_.push_back(std::move(dot));
    }
    page_ = 0;
    showPage(params_.index);
}

void ScrapbookIntroPages::showPage(int n) {
    // With no pages the upper bound would be 0, below the lower bound of 1, which std::clamp does
    // not allow.
    if (pages_.empty()) return;
    page_ = std::clamp(n, 1, pageCount());
    for (int i = 0; i < pageCount(); ++i) {
        const bool shown = i + 1 == page_;
        pages_[i]->setVisible(shown);
        const auto& dot = dots_[i];
        if (dot.inactive) dot.inactive->setVisible(!shown);
        if (dot.active) {
            // Without an inactive face the active one stays visible on every page and is dimmed to
            // 0.35 when its page is not shown.
            dot.active->setVisible(shown || !dot.inactive);
            dot.active->setAlpha(shown ? 1 : kDimmedDot);
        }
    }
    const bool first = page_ == 1;
    if (headline_) headline_->setVisible(first || !headline2_);
    if (headline2_) headline2_->setVisible(!first || !headline_);
    // The arrows disappear at the ends, and a single page shows neither.
    if (previous_) previous_->setVisible(page_ > 1);
    if (next_) next_->setVisible(page_ < pageCount());
}
