#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/transaction-history/components/transferListItem.h"

namespace engine::widgets {
class ScrollView;
class RowWindow;
}

// The transaction history's list: a legend over a black area that scrolls
// vertically, with the rows newest first. Only the rows in view and a few
// screens around them exist as display objects, made and dropped as the list
// scrolls, so a history of any length costs what its shown rows cost.
namespace transferList {

struct Record {
    double width = 250, height = 250;
};
Record createDataVo(double width = 250, double height = 250);

class List {
public:
    static constexpr double kFirstRowCentre = 20, kRowStep = 25, kEndRoom = 20;
    // Rows kept made above and below the ones in view.
    static constexpr std::size_t kRowsAround = 40;
    static constexpr std::int64_t kScrollBackMs = 250;

    static std::shared_ptr<List> init(Record record);
    explicit List(Record record);

    // Top-centred: the legend first, the black area under it.
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // Removes the rows and scrolls back to the top.
    void removeItemsViews();
    // `state` is the tab the rows belong to; the list does not use it.
    void drawListItems(std::vector<transferListItem::Row> items, const std::string& state);
    void destroy();

    const std::shared_ptr<engine::widgets::ScrollView>& scroll() const { return scroll_; }
    // The rows made now, in order, the first of them row firstItem().
    std::vector<std::shared_ptr<transferListItem::Item>> shownRows() const;
    std::size_t firstItem() const;

private:
    Record record_;
    transferListItem::Style style_;
    std::shared_ptr<engine::Group> view_, legend_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::vector<transferListItem::Row> rows_;
    std::vector<std::shared_ptr<transferListItem::Item>> made_;  // per row, null unless made
    std::shared_ptr<engine::widgets::RowWindow> window_;

    std::shared_ptr<transferListItem::Item> makeItem(std::size_t index) const;
};

}  // namespace transferList
