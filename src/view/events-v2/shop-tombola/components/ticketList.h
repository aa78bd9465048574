#pragma once

#include <functional>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;
namespace engine::widgets {
class ScrollView;
class RowWindow;
}

namespace shoptombola {

// The player's tickets in slots of a vertical list, laid out a page at a
// time: the first page at once, the next one whenever the player scrolls to
// the end while tickets remain. Only the slots near the frame are made, so
// many tickets never make all their pictures at once.
class TicketList {
public:
    static constexpr const char* kName = "shoptombola.tickets";
    static constexpr double kWidth = 210, kHeight = 195, kMargin = 5, kGap = 5;
    static constexpr int kMinSlots = 8;
    static constexpr int kPageSlots = 20;  // slots after the page's first one

    enum class Look { Active, Inactive };

    // The last slot of the page that begins at slot `first` for `count` tickets.
    static int pageEnd(int first, int count);

    TicketList(engine::Group& parent, Look look, TweenGroup& tween);
    ~TicketList();

    // What tests read: the last ticket laid out, the slots laid out, and per
    // slot its view while made near the frame (else null).
    int listNumber() const { return listNumber_; }
    int slots() const { return slots_; }
    const std::vector<std::shared_ptr<engine::Group>>& madeSlots() const { return made_; }
    const std::shared_ptr<engine::widgets::ScrollView>& scrollView() const { return scroll_; }
    // The scroll view's end reached while moving up: the next page.
    void limitReached(bool movingUp);
    void destroy();

private:
    void addPage(int first, bool firstPage);
    std::shared_ptr<engine::Group> makeSlot(int index, bool flashes);
    void showSlot(std::size_t i);

    Look look_;
    TweenGroup& tween_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::shared_ptr<engine::Group> grid_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::vector<std::shared_ptr<engine::Group>> made_;
    std::vector<bool> shown_;  // the flashing tickets shown once already
    int listNumber_ = 0, slots_ = 0;
    double slotWidth_ = 0, slotHeight_ = 0;
    std::size_t perRow_ = 1;
};

}  // namespace shoptombola
