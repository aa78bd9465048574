#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/ClassicRaffleText.h"

class TweenGroup;
namespace engine::widgets {
class ScrollView;
class RowWindow;
}
namespace kit {
class TouchGroupButton;
}

namespace dbc {
class SubViewOpener;
struct BroadcastConfig;
struct Raffle;
}  // namespace dbc

// The first generation's ticket list, one class for the three themes, each
// theme a member of its own (`TicketListLook`): the player's tickets of one
// broadcast in the server's order, a buy row on top while tickets are on
// sale and five empty slots after them. Built once; it follows no draw.
namespace dbc::classic {

struct TicketListLook {
    enum class Row { Symbols, Digits, Numbers };
    std::string theme;
    std::size_t values = 4;  // a ticket's values shown
    Row row = Row::Symbols;
    TitleStyle title = TitleStyle::Glow;
    double scrollTop = 40, scrollLess = 50;
    double faderLift = 0;  // above the background's bottom edge
    double padding = -10;
    bool buyWhileRunning = false;
    double buyRowLower = 5;  // the buy row's centre: half its height + this
    double buyLabelSize = 18;
    bool buyLabelShadow = true;
    bool wonIsDecided = true;  // "WON" tickets take the decided row
    bool slotStepWithPadding = true;

    // The member of a theme; halloween19's for any other.
    static TicketListLook of(const std::string& theme);
};

// A ticket value as a whole number; nothing for anything else.
std::optional<long long> ticketValue(const nlohmann::json& value);

// The buy row: the localised button art with the ticket cost, read once.
class BuyTicket {
public:
    BuyTicket(const TicketListLook& look, const BroadcastConfig& broadcast, std::function<void()> onTap);
    ~BuyTicket();
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::string& costText() const { return cost_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    std::string cost_;
};

// One ticket row, active or decided; rows take no touches.
class RaffleListTicket {
public:
    RaffleListTicket(const TicketListLook& look, const Raffle& ticket, bool decided);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::string& background() const { return background_; }
    bool decided() const { return decided_; }
    bool winning() const { return winning_; }
    // The pictures the row shows beside its background, left to right
    // (symbols, the status mark, one mark per number).
    const std::vector<std::string>& pictures() const { return pictures_; }
    // The numbers written, left to right, and their colour.
    const std::vector<std::string>& numbers() const { return numbers_; }
    const std::string& numberColour() const { return numberColour_; }

private:
    std::shared_ptr<engine::DisplayObject> picture(const std::string& name, double x, double y = 0);
    void write(const std::string& text, double x, double size, double y = 0);

    std::shared_ptr<engine::Group> view_;
    std::string background_;
    bool decided_ = false, winning_ = false;
    std::vector<std::string> pictures_, numbers_;
    std::string numberColour_;
};

class RaffleListBox {
public:
    static constexpr std::size_t kEmptySlots = 5;

    RaffleListBox(std::weak_ptr<SubViewOpener> parent, const std::string& broadcastSlug);
    ~RaffleListBox();
    RaffleListBox(const RaffleListBox&) = delete;
    RaffleListBox& operator=(const RaffleListBox&) = delete;
    void reset(const std::string&) {}
    // Removes the view and stops the tween group; later calls do nothing.
    void destroy();

    const TicketListLook& look() const { return look_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::widgets::ScrollView>& scrollView() const { return scrollView_; }
    const std::unique_ptr<BuyTicket>& buyRow() const { return buyRow_; }
    // Per ticket, its row while made near the frame, else null.
    const std::vector<std::unique_ptr<RaffleListTicket>>& rows() const { return rows_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& slots() const { return slots_; }

private:
    TicketListLook look_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::widgets::ScrollView> scrollView_;
    std::unique_ptr<BuyTicket> buyRow_;
    std::vector<Raffle> tickets_;
    std::vector<std::unique_ptr<RaffleListTicket>> rows_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    double rowHeight_ = 0, firstCentre_ = 0;
    std::vector<std::shared_ptr<engine::DisplayObject>> slots_;
    bool destroyed_ = false;

    std::unique_ptr<RaffleListTicket> makeTicket(std::size_t index) const;
};

using RaffleListMake = std::unique_ptr<RaffleListBox>(std::weak_ptr<SubViewOpener> parent,
                                                      const std::string& broadcastSlug);

}  // namespace dbc::classic
