#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/ShopButtonClass.h"

namespace engine {
class Group;
}
class TweenGroup;

// What the switcher hands a new view.
struct SpinCupViewParams {
    std::optional<double> countDownEndTime;  // "ReadyStart": the start, ms of server time
};

// The base of the panel's five views: a display group with its content
// group, the view's own tween sub-group and, for the views that show it,
// the trophy line.
class SpinCupBaseView {
public:
    virtual ~SpinCupBaseView();
    SpinCupBaseView(const SpinCupBaseView&) = delete;
    SpinCupBaseView& operator=(const SpinCupBaseView&) = delete;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tweenGroup_; }
    const SpinCupViewParams& params() const { return params_; }
    SpinCupShopButton* shopButton() const { return shopButton_.get(); }

    // Destroys the trophy line, cancels the view's tweens and timers,
    // removes the view, then calls onComplete.
    void destroy(const std::function<void()>& onComplete);

protected:
    SpinCupBaseView() = default;
    // Nothing when the view is already made.
    void init(const std::shared_ptr<TweenGroup>& parentTweens, const SpinCupViewParams& params);
    // The trophy line labelled `label`, inserted into parent at y.
    void addShopButton(engine::Group& parent, const std::string& label, double y);

    std::shared_ptr<engine::Group> view_, content_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    SpinCupViewParams params_;
    std::unique_ptr<SpinCupShopButton> shopButton_;
};
