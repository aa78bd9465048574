#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/display/Forward.h"
#include "src/view/events-v2/rivozadiravi2/competition-records.h"

class TweenGroup;

namespace pacman {

// What the panel hands a sub view: the countdown's end for "ReadyStart",
// the result for "RoundEnd"; the others take none.
struct SubViewParams {
    std::optional<double> countDownEndTime = {};  // server time in ms
    CompetitionUserRef user = {};
};

// One of the panel's sub views: its own group and a sub-group of the
// switcher's tweens, filled by the derived class's build().
class BaseView : public std::enable_shared_from_this<BaseView> {
public:
    virtual ~BaseView() = default;
    // A second init does nothing.
    void init(const std::shared_ptr<TweenGroup>& parentTweens, SubViewParams params);
    // Cancels the sub view's tweens, removes its view, then calls onComplete.
    virtual void destroy(const std::function<void()>& onComplete = {});

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    const SubViewParams& params() const { return params_; }
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tweenGroup_; }

protected:
    virtual void build() = 0;
    // A timer callback that does nothing once this view is gone.
    std::function<void()> whileAlive(std::function<void(BaseView&)> fn);

private:
    std::shared_ptr<engine::Group> view_, content_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    SubViewParams params_;
    bool destroyed_ = false;
};

}  // namespace pacman
