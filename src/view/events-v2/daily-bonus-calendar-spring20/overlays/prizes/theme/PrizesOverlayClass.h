#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace kit {
class RemoteSourceImage;
}

namespace dbc {

// What a generation changes on the page: the folder's suffix after
// "prizes", the picture's height (else the real-prizes rule) and a theme
// sound once the picture shows.
struct PrizesLook {
    std::string folderSuffix;
    std::optional<double> pictureY;
    std::string arrivalSound;
};

// The calendar's prizes: one picture from the content server, real prizes
// or chips as the server configuration allows, behind a spinner until it
// has loaded. No retry while the page is open.
class PrizesOverlay : public CalendarSubView {
public:
    PrizesOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, PrizesLook look = {});
    ~PrizesOverlay() override;
    void tweenIn() override {}
    void destroy() override;

    // The picture's address below the content server's base.
    static std::string picturePath(bool realPrizes, const std::string& locale, const std::string& folderSuffix = {});

    const std::shared_ptr<engine::Group>& spinner() const { return spinner_; }
    const std::shared_ptr<kit::RemoteSourceImage>& picture() const { return picture_; }

private:
    void onLoaded(kit::RemoteSourceImage& image);

    std::shared_ptr<engine::Group> spinner_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
    std::string arrivalSound_;
    bool destroyed_ = false;
};

std::shared_ptr<CalendarSubView> makePrizesOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc
