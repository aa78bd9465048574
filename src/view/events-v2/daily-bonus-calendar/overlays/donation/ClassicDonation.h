#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/donation/DonationOverlay.h"

namespace dbc {

// The first generation's donation page: the slider of the spring page on a
// banner page with three stars; the knob stands in the middle with nothing
// to give, and the button waits while the amount is 0.
class ClassicDonation : public DonationOverlay {
public:
    ClassicDonation(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
};

// The thanks: the drive's bar filling to its progress and the money raised
// counting up in euros.
class ClassicThankYou : public ThankYouDonationOverlay {
public:
    static constexpr std::int64_t kFillMs = 1550, kCountMs = 1250, kCountStepMs = 25;

    ClassicThankYou(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    void tweenIn() override;
    void destroy() override;

    // The total's text for an amount of euros.
    static std::string totalText(double euros);

    const std::shared_ptr<kit::TextObject>& total() const { return total_; }
    const std::shared_ptr<engine::DisplayObject>& fill() const { return fill_; }
    double fillTargetX() const { return fillTargetX_; }
    double barWidth() const { return barWidth_; }
    const std::shared_ptr<CalendarButton>& closeButton() const { return close_; }

private:
    void buildBar(double y);
    void countUp(double target);

    std::shared_ptr<engine::Group> banner_;
    std::shared_ptr<engine::DisplayObject> fill_;
    std::shared_ptr<kit::TextObject> total_;
    std::shared_ptr<CalendarButton> close_;
    double barWidth_ = 0, fillTargetX_ = 0;
};

// Three stars inside a page's frame: two on the left, one on the right.
// leftY is the middle of the big left star; the small one stands above it.
void addDonationStars(const std::shared_ptr<engine::Group>& parent, const std::shared_ptr<TweenGroup>& tweenGroup,
                      double halfWidth, double halfHeight, double leftY);
// leftY for a popup with a headline plate on top and buttons at the foot:
// the big star beside the middle, between them.
inline constexpr double kStarsBesideMiddle = 10;

std::shared_ptr<CalendarSubView> makeClassicDonation(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
std::shared_ptr<CalendarSubView> makeClassicThankYou(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc
