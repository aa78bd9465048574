/*
 * Holds the spin-cup panel and swaps the single view inside it by slug. The constructor builds the
 * frame and opens "PrepareQueue". After that, switchView records the wanted slug, lets the shown
 * view leave, and show puts in the new one from the callback of that departure. The recorded slug
 * decides which of several overlapping switches still counts, and an empty view_ marks the panel
 * as destroyed.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/SpinCupView.h"

#include <functional>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/spinCupKit.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/RoundViews.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/WaitingViews.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

// Below the game's top bar, right of the small logo, clear of the panel's
// border (the panel reaches 55 right of its centre).
constexpr double kHelpX = 42, kHelpY = -112;

using Make =
    std::function<std::unique_ptr<SpinCupBaseView>(const std::shared_ptr<TweenGroup>&, const SpinCupViewParams&)>;

// Gives every view class the same factory signature, so one table can hold them all. View must
// derive from SpinCupBaseView and be constructible from the tween group and the params.
template <class View>
Make maker() {
    return [](const std::shared_ptr<TweenGroup>& tweens, const SpinCupViewParams& params) {
        return std::make_unique<View>(tweens, params);
    };
}

// The views by slug; a slug never names code outside this table.
const std::map<std::string, Make>& views() {
    // Built on the first call and shared by all panels.
    static const std::map<std::string, Make> table = {
        {"PrepareQueue", maker<PrepareQueueView>()}, {"Queued", maker<QueuedView>()},
        {"ReadyStart", maker<ReadyStartView>()},     {"Round", maker<RoundView>()},
        {"RoundEnd", maker<RoundEndView>()},
    };
    return table;
}

}  // namespace

SpinCupView::SpinCupView(const std::shared_ptr<TweenGroup>& tweenGroup)
    : view_(kit::_newGrp()), tweenGroup_(tweenGroup->createSubTweenGroup()) {
    view_->setName("spincup.panel");
    kit::_newImg(view_, spincup::image("event_display/sc_eventdisplay_bg"));
    content_ = kit::_newGrp(view_);
    auto help = kit::TouchGroupButton::create(kit::_newImg(spincup::image("event_display/sc_eventdisplay_btn_help")),
                                              [] { Rivozadiravi2->showScenarioOverlay("overlays.help-overlay"); });
    helpButton_ = help->view();
    helpButton_->setName("spincup.help");
    helpButton_->setPosition(kHelpX, kHelpY);
    view_->insert(helpButton_);
    outline_ = kit::_newImg(view_, spincup::image("event_display/sc_eventdisplay_bg_outline"));
    // Comes after content_ and outline_ are made, because show inserts into the one and raises the
    // other.
    switchView("PrepareQueue");
    kit::Anim::flash(outline_);
    outline_->toFront();
}

SpinCupView::~SpinCupView() { destroy(); }

bool SpinCupView::isView(const std::string& slug) { return views().contains(slug); }

void SpinCupView::switchView(const std::string& slug, const SpinCupViewParams& params) {
    // The comparison is with the slug last asked for, which may not be on screen yet while the old
    // view is leaving.
    if (!view_ || slug == subViewSlug_) return;
    if (!isView(slug)) {
        engine::log::warn("spin cup: no view \"" + slug + "\"; the panel keeps \"" + subViewSlug_ + "\"");
        return;
    }
    subViewSlug_ = slug;
    // There is also no shown view while an older one is leaving. If "Queued" is leaving for
    // "ReadyStart" and "Round" is asked for, "Round" is shown at once and the callback for
    // "ReadyStart" then finds another slug and does nothing.
    if (!subView_) return show(slug, params);
    auto leaving = std::move(subView_);
    leaving->destroy([this, slug, params] { show(slug, params); });
}

void SpinCupView::show(const std::string& slug, const SpinCupViewParams& params) {
    // A later switch made while the old view was going wins.
    if (!view_ || slug != subViewSlug_) return;
    // at() finds the slug because switchView lets only known ones through.
    subView_ = views().at(slug)(tweenGroup_, params);
    subView_->view()->setName("spincup.view." + slug);
    content_->insert(subView_->view());
    outline_->toFront();
}

void SpinCupView::destroy() {
    if (!view_) return;
    if (subView_) subView_->destroy({});
    subView_.reset();
    tweenGroup_->cancelAll();
    view_->removeSelf();
    // An empty view_ turns later calls of switchView, show and destroy into no-ops, so the
    // destructor may follow an explicit destroy.
    view_.reset();
}
