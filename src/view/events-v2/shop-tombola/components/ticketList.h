#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;
namespace engine::widgets {
class ScrollView;
}

namespace shoptombola {

// The player's tickets in slots of a vertical list, built a page at a time:
// the first page at once, the next one whenever the player scrolls to the
// end while tickets remain, so that many tickets never make all their
// pictures at once.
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

    // What tests read.
    int listNumber() const { return listNumber_; }
    int slots() const { return slots_; }
    const std::shared_ptr<engine::widgets::ScrollView>& scrollView() const { return scroll_; }
    // The scroll view's end reached while moving up: the next page.
    void limitReached(bool movingUp);
    void destroy();

private:
    void addPage(int first, bool firstPage);
    std::shared_ptr<engine::Group> makeSlot(int index);

    Look look_;
    TweenGroup& tween_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::shared_ptr<engine::Group> grid_;
    int listNumber_ = 0, slots_ = 0;
    double x_ = 0, y_ = 0, rowHeight_ = 0;
};

}  // namespace shoptombola
