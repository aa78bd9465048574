#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "engine/display/Geometry.h"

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

// The running calendar's text of a key; the key without a calendar.
std::string raffleText(const std::string& key);

// A ticket's symbols (its `config`) in order; a value that is no symbol
// index is left out.
std::vector<int> ticketSymbols(const nlohmann::json& config);

// A drawing is complete once this many symbols are drawn.
inline constexpr std::size_t kDrawnSymbols = 4;

// The drawn symbols: the first entry of the broadcast's drawn list as text,
// one number per character; none without a first entry.
std::vector<int> readDrawn(const BroadcastConfig* broadcast);
// The length of the run of equal symbols from the first position on,
// positions 1 to 4 (0 to 4).
int getNumMatches(const std::vector<int>& drawn, const std::vector<int>& ticket);

struct ScoredTicket {
    std::vector<int> numbers;
    int numMatches = 0;
};
// Highest match count first; equal counts keep their order.
std::vector<ScoredTicket>& sortTicketsByWinNumbers(std::vector<ScoredTicket>& tickets);
// The player's tickets of the broadcast with their counts (0 unless the
// drawing is complete), sorted.
std::vector<ScoredTicket> scoredTickets(const std::string& slug, const std::vector<int>& drawn);

// A row of symbols, the first numMatches highlighted, half a symbol + 4 apart.
std::shared_ptr<engine::Group> makeSymbolRow(int numMatches = 0, const std::vector<int>& symbolIds = {});

// Room a ticket list leaves above its first row: a decided ticket's mark
// sits on its top-right corner and stands out above the ticket.
inline constexpr double kCheckBadgeRoom = 14;

// One ticket slot: background, symbol row and mark, rebuilt by update; a
// new slot is empty.
class RaffleTicketComponent {
public:
    RaffleTicketComponent();
    // numMatches below 0: an empty slot; symbols and mark only from 0 on.
    void update(int numMatches, const std::vector<int>& symbolIds = {}, bool showCheckMark = false);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& background() const { return bg_; }
    const std::shared_ptr<engine::Group>& row() const { return row_; }
    const std::shared_ptr<engine::DisplayObject>& mark() const { return mark_; }
    const std::string& backgroundName() const { return bgName_; }
    const std::string& markName() const { return markName_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> bg_;
    std::shared_ptr<engine::Group> row_;
    std::shared_ptr<engine::DisplayObject> mark_;
    std::string bgName_, markName_;
};

// A scroll view's ticket slots: one per ticket and `empty` empty ones after
// them, each placed by `place` from its index and the slot's size (all slots
// share the first one's). Only the slots near the frame are made, a ticket's
// filled by `fill`; the list ends where the lowest slot ends.
class TicketSlots {
public:
    using Place = std::function<engine::Point(std::size_t index, double width, double height)>;
    using Fill = std::function<void(RaffleTicketComponent& slot, std::size_t ticket)>;
    TicketSlots(const std::shared_ptr<engine::widgets::ScrollView>& list, std::size_t tickets, std::size_t empty,
                Place place, Fill fill);
    ~TicketSlots();
    TicketSlots(const TicketSlots&) = delete;
    TicketSlots& operator=(const TicketSlots&) = delete;

private:
    // The lists that own slots hand their components to the tests.
    friend class RaffleListBox;
    friend class SmallRaffleList;
    friend class VideoStreamOverlay;

    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::size_t tickets_;
    Place place_;
    Fill fill_;
    double width_ = 0, height_ = 0;
    std::vector<std::shared_ptr<RaffleTicketComponent>> slots_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
};

// A broadcast's date badge: day and month over two backgrounds, tappable
// when given a handler.
class BroadcastDate {
public:
    // Another edition's badge: whether a time before now takes the past
    // art, how far the coming art stands lower, the day's and the month's
    // sizes and colours (a "top:bottom" pair is a gradient), and an optional
    // maker that shows the day itself (flip tiles) and holds what it made.
    struct Look {
        bool pastArt = false;
        double comingLift = 2;
        double daySize = 20, monthSize = 13;
        std::string dayColour = "FFFFFF", monthColour = "FFFFFF";
        std::string shadow = "3A0F3A";
        std::function<std::shared_ptr<void>(engine::Group& into, const std::string& day)> showDay = {};
        // The widest a label may be: a strip stepping closer than the
        // badge's width gives its step; unset, the badge's width.
        std::optional<double> labelWidth = {};
    };

    BroadcastDate(const std::shared_ptr<TweenGroup>& tweenGroup, std::int64_t time, std::function<void()> onTap = {});
    BroadcastDate(const std::shared_ptr<TweenGroup>& tweenGroup, std::int64_t time, std::function<void()> onTap,
                  const Look& look);
    ~BroadcastDate();
    void setState(bool active);
    bool past() const { return past_; }
    bool tappable() const { return touch_ != nullptr; }

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& bg() const { return bg_; }
    const std::shared_ptr<engine::DisplayObject>& bgActive() const { return bgActive_; }

private:
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> bg_, bgActive_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    std::shared_ptr<void> day_;
    bool past_ = false;
};

// Fills a one-column ticket list afresh from the broadcast's record: the
// tickets plus 5 slots; results with marks once the drawing is complete,
// all symbols highlighted before. Returns the slots.
std::unique_ptr<TicketSlots> fillOneColumn(const std::shared_ptr<engine::widgets::ScrollView>& list,
                                           const std::string& slug, double listWidth);

// The player's tickets of a broadcast that has not ended, with the buy
// button, following every pushed drawing until destroyed.
class SmallRaffleList {
public:
    SmallRaffleList(std::weak_ptr<SubViewOpener> parent, std::string broadcastSlug);
    ~SmallRaffleList();
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& buyButton() const { return buyButton_; }
    const std::shared_ptr<engine::widgets::ScrollView>& list() const { return list_; }
    // Per slot, its component while made near the frame, else null (tests).
    const std::vector<std::shared_ptr<RaffleTicketComponent>>& smallListTickets() const;

private:
    void fill();

    std::string slug_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Group> buyButton_;
    std::shared_ptr<kit::TouchGroupButton> buyTouch_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::unique_ptr<TicketSlots> slots_;
    double listWidth_ = 0;
    bool destroyed_ = false;
};

namespace modules {
using SmallRaffleListMake = std::unique_ptr<SmallRaffleList>(std::weak_ptr<SubViewOpener> parent,
                                                             std::string broadcastSlug);
using BroadcastDateMake = std::unique_ptr<BroadcastDate>(const std::shared_ptr<TweenGroup>& tweenGroup,
                                                         std::int64_t time, std::function<void()> onTap);
}  // namespace modules

// The running edition's date badge (its "overlays.raffle.BroadcastDate", or
// the module a theme names for its badge), the frame's when none.
std::unique_ptr<BroadcastDate> makeBroadcastDate(const std::shared_ptr<TweenGroup>& tweenGroup, std::int64_t time,
                                                 std::function<void()> onTap = {},
                                                 const std::string& module = "overlays.raffle.BroadcastDate");

}  // namespace dbc
