/*
 * Shows the win-and-gain progress as a bar: the fill sits in a clipping window, and the two slide
 * by equal and opposite amounts, so the fill rests in place while the window uncovers it. Loading
 * waits until the manager exists. The finished build registers a listener for progress updates,
 * which destroy() takes off again.
 */
#include "src/view/events-v2/generic-collect/MainBarTeaserClass.h"

#include <algorithm>
#include <utility>

#include "engine/display/Group.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/win-and-gain/winAndGainManager.h"
#include "utils/kit/Anim.h"

std::shared_ptr<MainBarTeaserWinAndGain> MainBarTeaserWinAndGain::create(const std::string& slug) {
    auto teaser = std::make_shared<MainBarTeaserWinAndGain>(slug);
    teaser->start();
    return teaser;
}

MainBarTeaserWinAndGain::MainBarTeaserWinAndGain(std::string slug) : MainBarTeaserBase(std::move(slug)) {}

void MainBarTeaserWinAndGain::addPictures(BulkImageList& list) const {
    auto& fill = list["bar_fill"];
    fill.url = mainbarPicture("bar_fill");
    fill.cache = false;
}

bool MainBarTeaserWinAndGain::canLoad() const { return winAndGainManager.exists(); }

void MainBarTeaserWinAndGain::onBuilt() {
    auto* fill = picture("bar_fill");
    if (!fill || !fill->group) return;
    fill_ = fill->group;
    // Empty at first: the fill slides in to the progress.
    const double w = fill_->width();
    window_ = engine::Container::create(content().get(), w, fill_->height());
    window_->insert(fill_);
    // At -w the window lies wholly to the left of the fill, so nothing shows yet.
    window_->setX(-w);
    fill_->setX(w);
    winAndGainManager->addUpdateListener(
        listenerTag(), refreshWhileBuilt([tag = listenerTag()] { winAndGainManager->removeUpdateListener(tag); }));
    listening_ = true;
    refresh();
}

// The left part of the fill, the progress's share of its width, shows.
void MainBarTeaserWinAndGain::refresh() {
    if (!fill_ || !window_ || !winAndGainManager.exists()) return;
    // With a width of 200 and a progress of 0.25, rest is 150: the window goes to -150, the fill
    // to 150 inside it, and the left 50 shows. The clamp keeps the window from sliding past either
    // end.
    const double rest = fill_->width() * (1 - std::clamp(winAndGainManager->getProgress(), 0.0, 1.0));
    kit::Anim::flash(fill_, 0.5);
    tweenGroup()->to(fill_, {.x = rest, .timeMs = 500});
    tweenGroup()->to(window_, {.x = -rest, .timeMs = 500});
}

void MainBarTeaserWinAndGain::destroy() {
    if (listening_ && winAndGainManager.exists()) winAndGainManager->removeUpdateListener(listenerTag());
    listening_ = false;
    MainBarTeaserBase::destroy();
}
