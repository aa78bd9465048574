#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/baseClasses/Destroyable.h"

class TweenGroup;
namespace engine::widgets {
class ScrollView;
}

// The pages of a help overlay side by side in a 400 x 300 horizontal scroll
// view (named "helpPager") with a row of page dots under it. A drag that
// ends towards later pages turns to the next page, however short; one back
// returns to the previous; a drag that ends at or right of page one's start
// or past the last page changes nothing. The page that comes into view gets
// its dot lit and is told to `onPage` (counted from 1).
class HelpPager : public Destroyable {
public:
    static constexpr double kPageWidth = 400, kWidth = 400, kHeight = 300, kMargin = 5, kDotSpacing = 16;
    static constexpr std::int64_t kTurnMs = 300;
    using MakeDot = std::function<std::shared_ptr<engine::DisplayObject>()>;

    struct Options {
        // Made once per dot: the inactive picture and the lit one over it.
        MakeDot inactiveDot, activeDot;
        std::function<void(std::size_t page)> onPage = {};
    };

    // The pager centred at (0, 0) of parent; the dots `dotsBelow` under its
    // bottom edge. Transitions run on `tweens`.
    static std::shared_ptr<HelpPager> create(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens,
                                             Options options, double dotsBelow = 14);
    ~HelpPager() override;
    void destroy() override;

    // Page n (from 1) at x = 200 + 400 (n - 1), its centre half way down.
    void addPage(const std::shared_ptr<engine::DisplayObject>& page);
    // Builds the dot row for the pages added so far, page one lit.
    void addDots();
    // Lights the dot of page n (from 1): at once, or in 300 ms (in-quad).
    void light(std::size_t page, bool animate);

    const std::shared_ptr<engine::widgets::ScrollView>& view() const { return scroll_; }
    std::size_t pageCount() const { return pages_.size(); }
    std::size_t currentPage() const { return current_; }
    // The opacity of the lit copy of each dot, for tests.
    std::vector<double> dotAlphas() const;

private:
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::shared_ptr<engine::Group> dots_;
    std::weak_ptr<TweenGroup> tweens_;
    Options options_;
    std::vector<std::shared_ptr<engine::DisplayObject>> pages_, litDots_;
    std::size_t current_ = 1;
    double dragStart_ = 0, dotsBelow_ = 14;

    static double pageX(std::size_t page) { return kPageWidth / 2 + kPageWidth * static_cast<double>(page - 1); }
    double offset() const;
    void onDragEnded(double end);
};
