#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace engine::widgets {

class ScrollView;

// Where one row of a list lies along its scrolling axis, in the content's
// units: from its first to its last unit.
struct RowSpan {
    double from = 0, to = 0;
};

// Spans of `count` rows of one length, the first starting at `first`, each
// `step` after the one before.
std::vector<RowSpan> evenRows(std::size_t count, double first, double step, double length);

struct RowWindowOptions {
    bool horizontal = false;
    // Units beyond each edge of the frame whose rows are made too, so that a
    // flick shows rows that are already there.
    double around = 0;
    // Makes row i's display objects in the view's content, and drops them.
    // Rows are made and dropped in any order; hide only follows show.
    std::function<void(std::size_t)> show = {};
    std::function<void(std::size_t)> hide = {};
};

// Keeps a long list's rows made only where the player can see them: those
// whose span reaches into a scroll view's frame, widened by `around`. Each
// frame it reads where the content stands and makes the rows that came into
// reach and drops those that left it, so a list of any length costs what its
// shown rows cost, however it was scrolled (finger, glide or jump). The
// scroll size is the owner's to set: the made rows do not measure the list.
//
// Spans must start in order (from never decreasing); a row may reach past
// the next one's start. The window holds the view weakly and its callbacks
// run only while the window lives, so an owner that holds the window may
// capture itself in them; the owner drops the rows it made in its own
// destroy (clear()), since the window's end calls nothing.
class RowWindow : public std::enable_shared_from_this<RowWindow> {
public:
    static std::shared_ptr<RowWindow> create(const std::shared_ptr<ScrollView>& view, RowWindowOptions options);
    RowWindow(const std::shared_ptr<ScrollView>& view, RowWindowOptions options);
    RowWindow(const RowWindow&) = delete;
    RowWindow& operator=(const RowWindow&) = delete;

    // Drops every made row and takes these rows, making those in reach now.
    void setRows(std::vector<RowSpan> spans);
    // The same for rows as evenRows(count, first, step, length) lays them
    // out, kept as that rule rather than a span per row: a list of any
    // length opens at the cost of its rows in reach. `step` must be above 0.
    void setEvenRows(std::size_t count, double first, double step, double length);
    // The rows by index at new places, maybe more or fewer of them: a made
    // row stays made while it is in reach, rows past the new end go, and
    // those that came into reach are made.
    void moveRows(std::vector<RowSpan> spans);
    // Drops every made row and forgets the rows.
    void clear();
    // Makes and drops rows for where the content stands now (the frame
    // listener calls it; an owner that moves the content calls it to see the
    // rows at once).
    void update();

    // Puts a row's object into the view's content below the next made row's
    // object (objectOf answers a made row's object, or null), so that rows
    // overlapping their neighbours are drawn in list order whichever was
    // made first.
    void insertInOrder(std::size_t row, const std::shared_ptr<DisplayObject>& object,
                       const std::function<const DisplayObject*(std::size_t)>& objectOf) const;

    std::size_t rowCount() const { return even_ ? even_->count : spans_.size(); }
    // The scroll view it follows (null once gone) and its axis.
    std::shared_ptr<ScrollView> view() const { return view_.lock(); }
    bool horizontal() const { return options_.horizontal; }
    // The made rows: first() up to end(), end() excluded; both 0 when none.
    std::size_t first() const { return first_; }
    std::size_t end() const { return end_; }
    bool isMade(std::size_t row) const { return row >= first_ && row < end_; }
    RowSpan span(std::size_t row) const;
    // The rows in reach of [from, to) along the axis, as [first, end).
    std::pair<std::size_t, std::size_t> rowsWithin(double from, double to) const;

private:
    std::weak_ptr<ScrollView> view_;
    RowWindowOptions options_;
    std::vector<RowSpan> spans_;
    std::vector<double> reach_;  // the furthest end of rows 0..i
    struct Even {
        std::size_t count;
        double first, step, length;
    };
    std::optional<Even> even_;  // rows by rule (setEvenRows) instead of spans_
    std::size_t first_ = 0, end_ = 0;
    bool following_ = false, updating_ = false;

    void takeSpans(std::vector<RowSpan> spans);
    void follow();
    void dropAll();
};

}  // namespace engine::widgets
