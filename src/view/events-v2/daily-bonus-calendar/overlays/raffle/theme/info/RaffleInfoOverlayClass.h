#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace dbc {
class CalendarButton;
}

// The raffle's introduction: summer19 and xmas18 pop three step boxes in at
// 50, 200 and 350 ms under a written title; halloween19 shows one picture
// with four tilted texts. Its "understood" stores the first start of
// "raffle" (one flag for the three themes) and shows the raffle.
namespace dbc::classic {

class RaffleInfoOverlay : public CalendarSubView {
public:
    static constexpr std::int64_t kButtonAfterMs = 400;
    static constexpr std::int64_t kBoxDelaysMs[] = {50, 200, 350};

    RaffleInfoOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    ~RaffleInfoOverlay() override;
    void tweenIn() override {}
    void destroy() override;

    void understood();
    const std::shared_ptr<engine::Group>& button() const { return buttonView_; }
    const std::shared_ptr<engine::Group>& box(std::size_t index) const { return boxes_[index]; }
    // The halloween19 prize picture's name ("fg_raffle_prize" or "fg_raffle_chips").
    const std::string& prizePicture() const { return prizePicture_; }

private:
    void drawHalloween();
    void drawBoxes(bool summer);

    std::shared_ptr<CalendarButton> button_;
    std::shared_ptr<engine::Group> buttonView_, boxes_[3];
    std::string prizePicture_;
};

std::shared_ptr<CalendarSubView> makeRaffleInfo(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc::classic
