#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace engine::widgets {
class ScrollView;
}

namespace dbc {

class MiniGame;
class RaffleTicketComponent;
class TicketSlots;
class VideoFrame;
class WinningSymbols;

// The live draw: the stream, the drawn symbols and the player's tickets,
// refilled on every pushed drawing; the close button goes back to the
// raffle view on this broadcast without handing over here again.
class VideoStreamOverlay : public CalendarSubView {
public:
    VideoStreamOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    ~VideoStreamOverlay() override;
    void tweenIn() override {}
    void destroy() override;

    const std::string& slug() const { return slug_; }
    const std::unique_ptr<VideoFrame>& frame() const { return frame_; }
    const std::unique_ptr<WinningSymbols>& symbols() const { return symbols_; }
    const std::unique_ptr<MiniGame>& miniGame() const { return miniGame_; }
    const std::vector<std::shared_ptr<RaffleTicketComponent>>& streamTickets() const;

private:
    void fill();

    std::string slug_;
    std::unique_ptr<VideoFrame> frame_;
    std::unique_ptr<WinningSymbols> symbols_;
    std::unique_ptr<MiniGame> miniGame_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::unique_ptr<TicketSlots> slots_;
    double listWidth_ = 0;
    bool destroyed_ = false;
};

std::shared_ptr<CalendarSubView> makeVideoStreamOverlay(std::weak_ptr<CalendarHost> main,
                                                        const nlohmann::json& params);

}  // namespace dbc
