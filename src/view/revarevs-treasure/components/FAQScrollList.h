#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;
namespace engine::widgets {
class ScrollView;
}

// The FAQ of the chest screen: one foldable box per question whose title
// text exists (numbers 1 to 20, gaps kept in the numbering), all open at
// first, stacked in a masked vertical scroll view.
class FAQScrollList {
public:
    struct Style {
        std::string headerPath, headerDefaultPath, maskPath;
        double width = 0, height = 0, boxWidth = 0;
        std::string fontColor = "febeff", color = "350d54";
        double rounding = 10, alpha = 0.75;
    };
    struct Entry {
        int number = 0;
        std::string name, content;
        bool open = true;
        std::shared_ptr<engine::Group> box, textBox;
        std::shared_ptr<engine::DisplayObject> closedHeader;
    };

    FAQScrollList(engine::Group* parent, Style style, std::shared_ptr<TweenGroup> tweenGroup);

    // Opens a closed entry and closes an open one, then stacks the boxes.
    void toggle(std::size_t index);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::widgets::ScrollView>& scrollView() const { return scrollView_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void openBox(Entry& entry);
    void arrange();

    Style style_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_, boxes_;
    std::shared_ptr<engine::widgets::ScrollView> scrollView_;
    std::vector<Entry> entries_;
};
