#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/DoorRules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/StripField.h"

class TweenGroup;
namespace engine::widgets {
class ScrollView;
struct ScrollEvent;
}  // namespace engine::widgets

namespace dbc {

class Background;
class ContentField;
class PlusRewardView;

// The scrolled strip: the scenery, the sideways scroll view over the whole
// screen with the doors in the scenery's main layer, and the per-frame
// update that shows, animates and fades the doors by their distance from
// the middle and snaps to the nearest door after a swipe.
class ScrollContent {
public:
    static constexpr double kSnapBand = 180;
    static constexpr std::int64_t kSnapArmMs = 550;
    static constexpr std::int64_t kSnapDelayMs = 500;
    static constexpr std::int64_t kSnapMs = 250;

    explicit ScrollContent(const std::shared_ptr<TweenGroup>& parentTween, DoorRules rules = {});
    ~ScrollContent();
    ScrollContent(const ScrollContent&) = delete;
    ScrollContent& operator=(const ScrollContent&) = delete;

    void activate();
    void deactivate();
    // Replaces the doors of the last build (and the Plus rewards with their group).
    void addFields(std::vector<std::unique_ptr<ContentField>> fields, std::vector<std::shared_ptr<PlusRewardView>> plus,
                   std::vector<std::unique_ptr<StripField>> strip = {});
    // The per-frame work; `forced` also when the offset did not change.
    void update(bool forced = false);
    void destroy();
    // Below this scroll position (bounced past the end) nothing changes.
    void setScrollLimit(double limit) { scrollLimit_ = limit; }

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::widgets::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<engine::Group>& foregroundGroup() const { return foreground_; }
    const std::vector<std::unique_ptr<ContentField>>& fields() const { return fields_; }
    const std::vector<std::shared_ptr<PlusRewardView>>& plusFields() const { return plusFields_; }
    const std::vector<std::unique_ptr<StripField>>& stripFields() const { return strip_; }
    // The door that a snap brings to the middle; null while none was in the band.
    const ContentField* snapTarget() const { return snapTarget_; }
    double snapTargetX() const;
    bool isActive() const { return isActive_; }
    bool snapArmed() const { return snapArmed_; }
    double mainLayerX() const;
    Background* scenery() const { return background_.get(); }

    // The scroll view's listener: its touch phases arm and disarm the snap.
    void onScroll(const engine::widgets::ScrollEvent& event);

private:
    void snap();

    DoorRules rules_;
    std::optional<double> scrollLimit_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_, fieldGroup_, foreground_;
    std::unique_ptr<Background> background_;
    std::shared_ptr<engine::widgets::ScrollView> scrollView_;
    std::vector<std::unique_ptr<ContentField>> fields_;
    std::vector<std::shared_ptr<PlusRewardView>> plusFields_;
    std::vector<std::unique_ptr<StripField>> strip_;
    const ContentField* snapTarget_ = nullptr;
    std::optional<double> lastScrollX_;
    bool isActive_ = true;
    bool snapArmed_ = false;
    bool snapPending_ = false;
    engine::Handle frameListener_;
    bool destroyed_ = false;
};

}  // namespace dbc
