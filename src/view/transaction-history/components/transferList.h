#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/transaction-history/components/transferListItem.h"

namespace engine::widgets {
class ScrollView;
}

// The transaction history's list: a legend over a black area that scrolls
// vertically, with the rows newest first.
namespace transferList {

struct Record {
    double width = 250, height = 250;
};
Record createDataVo(double width = 250, double height = 250);

class List {
public:
    static constexpr double kFirstRowCentre = 20, kRowStep = 25, kEndRoom = 20;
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

    double height() const;  // legend and area
    const std::shared_ptr<engine::widgets::ScrollView>& scroll() const { return scroll_; }
    const std::vector<std::shared_ptr<transferListItem::Item>>& items() const { return items_; }

private:
    Record record_;
    transferListItem::Style style_;
    std::shared_ptr<engine::Group> view_, legend_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::vector<std::shared_ptr<transferListItem::Item>> items_;
};

}  // namespace transferList
