#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;
namespace engine::widgets {
class ScrollView;
}

namespace dbc {

class SubViewOpener;
class RaffleTicketComponent;
class TicketSlots;

// The left-hand box of an ended broadcast: the player's tickets with their
// results in two columns, plus six empty slots. Built once from the
// manager's state; a drawing still incomplete shows every ticket as lost.
class RaffleListBox {
public:
    RaffleListBox(std::weak_ptr<SubViewOpener> parent, const std::string& broadcastSlug);
    ~RaffleListBox();
    RaffleListBox(const RaffleListBox&) = delete;
    RaffleListBox& operator=(const RaffleListBox&) = delete;
    // Removes the view and stops the tween group; later calls do nothing.
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Per slot, its component while made near the frame, else null.
    const std::vector<std::shared_ptr<RaffleTicketComponent>>& boxTickets() const;

private:
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::unique_ptr<TicketSlots> slots_;
    bool destroyed_ = false;
};

namespace modules {
using RaffleListBoxMake = std::unique_ptr<RaffleListBox>(std::weak_ptr<SubViewOpener> parent,
                                                         const std::string& broadcastSlug);
}  // namespace modules

}  // namespace dbc
