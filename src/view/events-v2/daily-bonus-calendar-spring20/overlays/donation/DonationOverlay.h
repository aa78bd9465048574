#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace kit {
class TextObject;
}

namespace dbc {

class CalendarButton;
class MessageLayer;

// The amount slider over a track of width W for a balance of N: at most
// 999 can be given, and anything above nothing rounds up to 1 while the
// player has any currency.
struct DonationSlider {
    // centredWhenEmpty: a start of 0 puts the knob in the middle, and the
    // knob follows a finger whatever the balance.
    DonationSlider(double balance, double trackWidth, bool centredWhenEmpty);
    DonationSlider(double balance, double trackWidth) : DonationSlider(balance, trackWidth, false) {}
    double cap = 0;      // C
    double start = 0;    // V0
    double startX = 0;   // the knob's start, from the track's centre
    bool draggable = false;
    // The amount for a knob at x, held within the track.
    double amountAt(double x) const;
    double clamp(double x) const;

private:
    double balance_ = 0, width_ = 0;
};

// Choose an amount of calendar currency and give it to the charity drive.
class DonationOverlay : public CalendarSubView {
public:
    DonationOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    void tweenIn() override;
    void destroy() override;

    // Moves the knob to a point of the track (from its centre), as a drag does.
    void dragTo(double x);
    void donate();

    // What tests read.
    double amount() const { return amount_; }
    const DonationSlider& slider() const { return slider_; }
    const std::shared_ptr<engine::Group>& knob() const { return knob_; }
    const std::shared_ptr<engine::Group>& track() const { return track_; }
    const std::shared_ptr<kit::TextObject>& bubble() const { return bubble_; }
    const std::shared_ptr<CalendarButton>& donateButton() const { return donateButton_; }
    const std::shared_ptr<MessageLayer>& notEnough() const { return notEnough_; }
    bool busy() const override { return busy_; }

protected:
    // For a generation that draws its own page around the slider.
    struct OwnLayout {};
    DonationOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, OwnLayout);

    // What a generation sets before it builds the slider and the button.
    struct Rules {
        bool centredWhenEmpty = false;
        double bubbleSize = 13;
        std::string bubbleFont;  // the bold font when empty
        // Off while the amount is 0.
        bool buttonOffAtZero = false;
        // The notice of a refusal: its layer module and texts. The plain
        // info layer is the one the donation page's lack-of-currency notice uses.
        std::string refusalLayer = "components.InfoLayerClass";
        std::string refusalTitle = "not_enough_stars", refusalText = "play_slots_and_win";
    };
    void buildSlider(double y, Rules rules);
    void addDonateButton(const std::string& label, double y);

    std::shared_ptr<engine::DisplayObject> header_;

private:
    void setKnob(double x);
    void updateButton();
    void refused();

    DonationSlider slider_;
    Rules rules_;
    std::shared_ptr<engine::Group> track_, knob_;
    std::shared_ptr<kit::TextObject> bubble_;
    std::shared_ptr<CalendarButton> donateButton_;
    std::shared_ptr<MessageLayer> notEnough_;
    double amount_ = 0;
    bool busy_ = false;
    bool destroyed_ = false;
};

// The thanks after a donation; it always names the drive's fixed sum.
class ThankYouDonationOverlay : public CalendarSubView {
public:
    static constexpr const char* kFixedSum = "10.000 €";
    ThankYouDonationOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    void tweenIn() override;
    void destroy() override;

    const std::shared_ptr<kit::TextObject>& description() const { return description_; }
    const std::shared_ptr<CalendarButton>& confirmButton() const { return confirm_; }

protected:
    // For a generation that draws its own thanks.
    struct OwnLayout {};
    ThankYouDonationOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, OwnLayout);

private:
    std::shared_ptr<engine::DisplayObject> header_;
    std::shared_ptr<kit::TextObject> description_;
    std::shared_ptr<CalendarButton> confirm_;
};

std::shared_ptr<CalendarSubView> makeDonation(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
std::shared_ptr<CalendarSubView> makeDonationThankYou(std::weak_ptr<CalendarHost> main,
                                                      const nlohmann::json& params);

}  // namespace dbc
