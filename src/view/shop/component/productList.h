#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

class ShopCard;
namespace engine::widgets {
class ScrollView;
class RowWindow;
}

// An entry of the row before it is made: its kind (ShopCard::getCardType)
// places it, and make builds it once it comes near the frame.
struct ProductEntry {
    std::string type;
    std::string section;  // a separator's
    std::function<std::shared_ptr<ShopCard>()> make;
};

// The chips shop's horizontally scrolling row of cards and section
// separators. One object serves every showing of the shop: init starts a
// showing and releases what the last one left. Entries given unmade are made
// only near the frame and destroyed once they leave it, so a row of any
// length costs what its shown cards cost.
class ProductList {
public:
    static constexpr const char* kModule = "src.view.shop.component.productList";
    static constexpr double kRowY = 160;
    static constexpr std::int64_t kScrollMs = 800;

    // Releases the last showing, makes a new view and keeps the sizes.
    void init(double widthOffset, double width, double height);
    // Places the entries in their order by card type into a new scroll view.
    void fillList(const std::vector<std::shared_ptr<ShopCard>>& list);
    // The same for entries made as they come into view.
    void fillEntries(std::vector<ProductEntry> entries);
    // Scrolls so that the section's separator stands 20 from the left edge;
    // nothing for a section this filling did not place.
    void scrollToSeparator(const std::string& kind);
    void destroy();

    // Null before init and after destroy.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::widgets::ScrollView>& list() const { return list_; }
    // The x of each section's separator in the row.
    const std::map<std::string, double>& separatorPositions() const { return separatorPositions_; }
    // Per entry of fillEntries, its card while made, else null.
    const std::vector<std::shared_ptr<ShopCard>>& made() const { return made_; }

private:
    void newList();
    // The centre of each entry by its kind along the row (none for a kind the
    // row does not place), noting the separators' places.
    std::vector<std::optional<double>> place(const std::vector<std::pair<std::string, std::string>>& kinds);
    void make(std::size_t entry);
    void drop(std::size_t entry);
    void dropAll();

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::vector<ProductEntry> entries_;
    std::vector<double> xs_;  // each entry's centre along the row
    std::vector<std::shared_ptr<ShopCard>> made_;
    double widthOffset_ = 0, scrollWidth_ = 0, scrollHeight_ = 0;
    std::map<std::string, double> separatorPositions_;
};

extern engine::Global<ProductList> productList;
