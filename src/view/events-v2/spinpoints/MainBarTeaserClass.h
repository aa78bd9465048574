#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/MainBarTeaserBase.h"

// The player's spin points, every second. In the rapid-rounds folder the
// event's time left shows under them; once it has run out the time reads
// "-" and the points stay as they were.
class MainBarTeaserSpinpoints : public MainBarTeaserBase {
public:
    static constexpr const char* kModule = "src.view.events-v2.spinpoints.MainBarTeaserClass";
    static constexpr const char* kRapidRoundsModule = "src.view.events-v2.spinpoints-rapidrounds.MainBarTeaserClass";

    static std::shared_ptr<MainBarTeaserSpinpoints> create(const std::string& slug, bool withCountdown);
    MainBarTeaserSpinpoints(std::string slug, bool withCountdown);

    // Null without the countdown or before the build.
    const std::shared_ptr<kit::TextObject>& timeLabel() const { return timeLabel_; }

protected:
    void onBuilt() override;
    void refresh() override;

private:
    bool withCountdown_;
    std::shared_ptr<kit::TextObject> timeLabel_;
};
