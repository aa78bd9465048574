#pragma once

#include <memory>

#include "engine/display/Forward.h"

namespace engine::widgets {
class ScrollView;
}

// One tab of the loyalty overview: a vertical scroll view over the whole
// screen holding blocks stacked top to bottom. Each tab holds at most one
// view; the overview places getView() and destroys the tab before the next.
class LoyaltyTab {
public:
    static constexpr double kFirstWidth = 390;
    // The room the overview keeps right of the rank table, where the scroll
    // bar runs beside the table instead of over its last column.
    static constexpr double kBarMargin = 6;
    virtual ~LoyaltyTab();

    // width: the content width W; kept for the next init.
    void init(double width);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // Removes the view; harmless when there is none.
    void destroy();
    double width() const { return width_; }

protected:
    // Draws the blocks into content from y on; returns the height drawn.
    virtual double build(engine::Group& content) = 0;
    virtual void release() {}

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    double width_ = kFirstWidth;
};
