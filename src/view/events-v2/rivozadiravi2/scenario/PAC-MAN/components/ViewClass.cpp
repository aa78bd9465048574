/*
 * Swaps the panel's sub views through a table from slug to factory, all under one content group
 * and one tween sub-group. init must run before switchView, which inserts into the content group
 * it creates. A switch takes the old view out through its destroy, which then calls back to make,
 * initialise and insert the new one.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/ViewClass.h"

#include <functional>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/RoundEndViewClass.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/RoundViewClass.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/WaitingViews.h"
#include "utils/kit/Globals.h"

namespace pacman {

namespace {

using Make = std::function<std::shared_ptr<BaseView>()>;

template <class T>
Make make() {
    return [] { return std::make_shared<T>(); };
}

const std::map<std::string, Make>& table() {
    static const std::map<std::string, Make> views = {{"PrepareQueue", make<PrepareQueueView>()},
                                                      {"Queued", make<QueuedView>()},
                                                      {"ReadyStart", make<ReadyStartView>()},
                                                      {"Round", make<RoundView>()},
                                                      {"RoundEnd", make<RoundEndView>()}};
    return views;
}

}  // namespace

void View::init(const std::shared_ptr<TweenGroup>& parentTweens) {
    if (view_) return;
    tweenGroup_ = TWEEN->createSubTweenGroup(parentTweens);
    view_ = kit::_newGrp();
    content_ = kit::_newGrp(view_);
    switchView("PrepareQueue");
}

void View::switchView(const std::string& slug, SubViewParams params) {
    if (slug == subViewSlug_) return;
    const auto found = table().find(slug);
    if (found == table().end()) {
        engine::log::warn("pac-man: no sub view \"" + slug + "\"");
        return;
    }
    // Holds references to locals of switchView, so it must run before that returns;
    // BaseView::destroy calls it synchronously. It may run only once, as it moves params away.
    const auto show = [this, &found, &slug, &params] {
        subView_ = found->second();
        subView_->init(tweenGroup_, std::move(params));
        content_->insert(subView_->view());
        // Set last, so while the new view builds, subViewSlug() still gives the previous slug.
        subViewSlug_ = slug;
    };
    // The move empties subView_, and the local pointer keeps the old view alive until its destroy
    // has returned.
    if (auto shown = std::move(subView_)) shown->destroy(show);
    else show();
}

}  // namespace pacman
