#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace kit {
class RemoteSourceImage;
}

namespace dbc {

// The calendar's prizes: one picture from the content server, real prizes
// or chips as the server configuration allows, behind a spinner until it
// has loaded. No retry while the page is open.
class PrizesOverlay : public CalendarSubView {
public:
    PrizesOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    ~PrizesOverlay() override;
    void tweenIn() override {}
    void destroy() override;

    // The picture's address below the content server's base.
    static std::string picturePath(bool realPrizes, const std::string& locale);

    const std::shared_ptr<engine::Group>& spinner() const { return spinner_; }
    const std::shared_ptr<kit::RemoteSourceImage>& picture() const { return picture_; }

private:
    void onLoaded();

    std::shared_ptr<engine::Group> spinner_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
    bool destroyed_ = false;
};

std::shared_ptr<CalendarSubView> makePrizesOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc
