#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

class ShopCard;
namespace engine::widgets {
class ScrollView;
}

// The chips shop's horizontally scrolling row of cards and section
// separators. One object serves every showing of the shop: init starts a
// showing and releases what the last one left.
class ProductList {
public:
    static constexpr const char* kModule = "src.view.shop.component.productList";
    static constexpr double kRowY = 160;
    static constexpr std::int64_t kScrollMs = 800;

    // Releases the last showing, makes a new view and keeps the sizes.
    void init(double widthOffset, double width, double height);
    // Places the entries in their order by card type into a new scroll view.
    void fillList(const std::vector<std::shared_ptr<ShopCard>>& list);
    // Scrolls so that the section's separator stands 20 from the left edge;
    // nothing for a section this filling did not place.
    void scrollToSeparator(const std::string& kind);
    void destroy();

    // Null before init and after destroy.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::widgets::ScrollView>& list() const { return list_; }
    // The x of each section's separator in the row.
    const std::map<std::string, double>& separatorPositions() const { return separatorPositions_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    double widthOffset_ = 0, scrollWidth_ = 0, scrollHeight_ = 0;
    std::map<std::string, double> separatorPositions_;
};

extern engine::Global<ProductList> productList;
