#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/ClassicRaffleText.h"

namespace engine::widgets {
class ScrollView;
}
namespace kit {
class TextObject;
}

namespace dbc {
class AirportNumberArray;
class SymbolNumberArray;
class VideoFrame;
}  // namespace dbc

namespace dbc::classic {

class ActiveDrawnTicket;
class NumberBall;
class RaffleListTicket;

// What a theme shows differently in the live draw.
struct LiveDrawLook {
    enum class Displays { Symbols, FlipBoards, Balls };
    enum class Headline { None, Plain, Banner };
    std::string theme;
    Displays displays = Displays::Symbols;
    Headline headline = Headline::None;
    TitleStyle text = TitleStyle::Glow;
    bool dateEveryRefresh = false;
    bool wonIsDecided = true;
    bool embedPlayer = false;  // the stream from the video id, else the broadcast's link
    double closeOffsetX = 0;
    bool restartsMusic = false;

    static LiveDrawLook of(const std::string& theme);
};

// A ticket of the live draw with the number of its values drawn so far.
struct CountedTicket {
    Raffle ticket;
    std::size_t winNumberCount = 0;
};

// The first generation's live draw of one broadcast: the stream in a web
// view (made after 500 ms, switchable to full screen), the values drawn so
// far and the player's tickets, most matches first; every pushed drawing
// refreshes both while the view lives. The close button goes back to the
// raffle page of the broadcast without handing over here again.
class VideoStreamOverlay : public CalendarSubView {
public:
    static constexpr double kVideoWidth = 179.2, kVideoHeight = 100.8;
    static constexpr std::size_t kEmptySlots = 5;

    VideoStreamOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    ~VideoStreamOverlay() override;
    void tweenIn() override {}
    void destroy() override;

    // The broadcast read again, the drawn values shown and the ticket list
    // rebuilt; initial marks the opening's (balls drop in silently).
    void refresh(bool initial);

    // Counts each ticket's matches and orders most first; equal counts keep their order.
    static std::vector<CountedTicket> sortTicketsByWinNumbers(const std::vector<Raffle>& tickets);
    // The address the web view is to load; empty when there is none to load.
    static std::string streamAddress(const LiveDrawLook& look, const BroadcastConfig* broadcast);

    const LiveDrawLook& look() const { return look_; }
    const std::string& slug() const { return slug_; }
    const std::unique_ptr<VideoFrame>& frame() const { return frame_; }
    const std::string& stream() const { return stream_; }
    const std::shared_ptr<engine::Group>& displays() const { return displays_; }
    const std::vector<std::unique_ptr<SymbolNumberArray>>& symbolBoards() const { return symbolBoards_; }
    const std::vector<std::unique_ptr<AirportNumberArray>>& flipBoards() const { return flipBoards_; }
    const std::vector<std::unique_ptr<NumberBall>>& balls() const { return balls_; }
    const std::vector<CountedTicket>& tickets() const { return tickets_; }
    const std::vector<std::unique_ptr<RaffleListTicket>>& decidedRows() const { return decidedRows_; }
    const std::vector<std::unique_ptr<ActiveDrawnTicket>>& activeRows() const { return activeRows_; }
    // The list's rows top to bottom, tickets then the empty slots.
    const std::vector<std::shared_ptr<engine::DisplayObject>>& listed() const { return listed_; }
    const std::shared_ptr<kit::TextObject>& dateLine() const { return dateLine_; }

private:
    void buildDisplays();
    void arrangeDisplays(bool fullScreen);
    void showDrawn(const nlohmann::json& drawn, bool initial);
    void rebuildList();
    std::string dateText() const;

    LiveDrawLook look_;
    std::string slug_;
    std::shared_ptr<engine::Group> videoBox_, ticketBox_, displays_, listGroup_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    double listWidth_ = 0;
    std::shared_ptr<kit::TextObject> dateLine_;
    std::unique_ptr<VideoFrame> frame_;
    std::string stream_;
    std::vector<std::unique_ptr<SymbolNumberArray>> symbolBoards_;
    std::vector<std::unique_ptr<AirportNumberArray>> flipBoards_;
    std::vector<std::unique_ptr<NumberBall>> balls_;
    std::vector<CountedTicket> tickets_;
    std::vector<std::unique_ptr<RaffleListTicket>> decidedRows_;
    std::vector<std::unique_ptr<ActiveDrawnTicket>> activeRows_;
    std::vector<std::shared_ptr<engine::DisplayObject>> listed_;
    bool destroyed_ = false;
};

std::shared_ptr<CalendarSubView> makeLiveDraw(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc::classic
