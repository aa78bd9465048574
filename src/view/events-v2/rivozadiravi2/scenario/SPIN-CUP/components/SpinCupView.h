#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/ViewBaseClass.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;

// The spin-cup panel: its background, help button and flashing outline over
// one view at a time, chosen by slug from a fixed table ("PrepareQueue",
// "Queued", "ReadyStart", "Round", "RoundEnd").
class SpinCupView {
public:
    explicit SpinCupView(const std::shared_ptr<TweenGroup>& tweenGroup);
    ~SpinCupView();
    SpinCupView(const SpinCupView&) = delete;
    SpinCupView& operator=(const SpinCupView&) = delete;

    static bool isView(const std::string& slug);

    // The slug already shown is ignored with its params; otherwise the shown
    // view is destroyed and the new one made once that is done. An unknown
    // slug is logged and changes nothing.
    void switchView(const std::string& slug, const SpinCupViewParams& params = {});
    // Destroys the shown view (no view follows) and the panel.
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::string& subViewSlug() const { return subViewSlug_; }
    SpinCupBaseView* subView() const { return subView_.get(); }
    const std::shared_ptr<engine::Group>& helpButton() const { return helpButton_; }
    const std::shared_ptr<engine::DisplayObject>& outline() const { return outline_; }

private:
    void show(const std::string& slug, const SpinCupViewParams& params);

    std::shared_ptr<engine::Group> view_, content_, helpButton_;
    std::shared_ptr<engine::DisplayObject> outline_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::string subViewSlug_;
    std::unique_ptr<SpinCupBaseView> subView_;
};
