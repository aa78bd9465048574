#pragma once

#include <memory>

#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/StripField.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Background.h"

namespace dbc {

// The summer sea with two boat lanes under three clouds; it has no main
// layer, so the door row lies directly in the scroll view. The start jingle
// plays at once, the sea's loop 4000 ms later.
class SummerBackground : public Background {
public:
    static constexpr std::int64_t kLoopAfterMs = 4000;

    SummerBackground(std::shared_ptr<TweenGroup> tweenGroup, double maximumScrollWidth);
    const std::shared_ptr<engine::Group>& getMainLayer() const override { return noLayer_; }
    void setScrollPosition(double x) override;

    const std::shared_ptr<engine::Group>& sea() const { return sea_; }
    const std::shared_ptr<engine::Group>& clouds() const { return clouds_; }
    // The boat sailing on lane 1 or 2.
    const std::shared_ptr<engine::DisplayObject>& boat(int lane) const { return lane == 1 ? boat1_ : boat2_; }
    void onFieldsAdded() override {}

private:
    void sail(int lane);

    std::shared_ptr<engine::Group> sea_, clouds_, noLayer_;
    std::shared_ptr<engine::DisplayObject> seaPicture_, boat1_, boat2_;
};

// The completion gift behind the last door: its lock shakes every 3 to 8 s
// while any door is unbought, else the gift shakes and flashes every 3 to
// 5 s, while shown. The gift stands at `giftAt` from the field's origin.
std::unique_ptr<StripField> makeThemeGiftField(Calendar& owner, std::pair<double, double> giftAt,
                                               const std::string& lockPicture);
std::unique_ptr<StripField> makeSummerGiftField(Calendar& owner);

}  // namespace dbc
