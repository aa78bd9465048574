#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/ViewBaseClass.h"

class TweenGroup;

// The panel's view switcher: shows one sub view at a time, picked by slug
// from a fixed table, so no server value chooses a class.
namespace pacman {

class View {
public:
    // Shows "PrepareQueue"; a second init does nothing.
    void init(const std::shared_ptr<TweenGroup>& parentTweens);
    // Nothing when the slug shows already (its parameters are dropped) or
    // the table has no such slug; else the shown one goes first.
    void switchView(const std::string& slug, SubViewParams params = {});
    // Everything it holds ends with the panel's tweens and view.
    void destroy() {}

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::string& subViewSlug() const { return subViewSlug_; }
    const std::shared_ptr<BaseView>& subView() const { return subView_; }


private:
    std::shared_ptr<engine::Group> view_, content_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::string subViewSlug_;
    std::shared_ptr<BaseView> subView_;
};

}  // namespace pacman
