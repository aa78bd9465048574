#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "utils/kit/ColorKit.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// A tab of the legacy league overlay: init builds `view`, destroy stops
// the tab's animations and removes it. The tab's own tween group is
// cancelled with it, so nothing it started runs on after.
class LeagueTabView {
public:
    virtual ~LeagueTabView();
    virtual void init() = 0;
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    virtual void destroy();
    bool destroyed() const { return !view_; }

protected:
    // A late answer checks this before it touches the view: it expires with
    // the object and reads false once destroyed.
    std::weak_ptr<const bool> liveness() const { return alive_; }
    void makeView();
    TweenGroup& tweens();

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// True while the view that handed out `token` lives and is not destroyed.
inline bool isLive(const std::weak_ptr<const bool>& token) {
    auto alive = token.lock();
    return alive && *alive;
}

namespace leaguetab {
// A bold text, upper-cased when asked.
std::shared_ptr<kit::TextObject> text(engine::Group& parent, const std::string& text, double size,
                                      const kit::ColorSpec& color, double x, double y, const std::string& align = "center");
// Bubbles rising through a masked group over width x height, restarting
// after their delays, as long as the tween group runs.
std::shared_ptr<engine::Group> bubbles(engine::Group& parent, TweenGroup& tweens, double width, double height);
// Pops from `from` to full size in 500 ms (outBack).
void pop(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double from);
}  // namespace leaguetab
