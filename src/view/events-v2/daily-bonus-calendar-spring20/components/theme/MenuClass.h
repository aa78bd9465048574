#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
class TouchGroupButton;
}

namespace dbc {

// The calendar's side menu: "calendar", "cookiefactory", "prizes", "raffle"
// and, when the theme asks for it, "help". A tap calls back with the entry's
// name; the host selects the entry of the page it shows.
class Menu {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<engine::DisplayObject> normal, active;
        std::shared_ptr<kit::TextObject> label;  // null with localised pictures
        std::shared_ptr<kit::TouchGroupButton> touch;
        std::string labelColor;
        bool selected = false;
    };

    // Where another edition puts its entries: the background left-anchored
    // at `background`, the entries (the last one, "help", only when the
    // theme has a help page) at their own places; without places the
    // spring's column of step 75 along the left edge.
    struct Layout {
        std::string background = "navigation/bg_menu";
        std::vector<std::string> names = {"calendar", "cookiefactory", "prizes", "raffle"};
        std::optional<std::pair<double, double>> backgroundAt;
        std::vector<std::pair<double, double>> places;
        double labelY = 0;
    };

    Menu(const std::shared_ptr<TweenGroup>& tweenGroup, std::function<void(const std::string&)> onMenuChange);
    Menu(const std::shared_ptr<TweenGroup>& tweenGroup, std::function<void(const std::string&)> onMenuChange,
         const Layout& layout);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Shows name selected and the others normal, and remembers it; a name of
    // no entry shows all normal and keeps the remembered one.
    void setOptionEnabled(const std::string& name);
    const std::string& getOption() const { return selected_; }

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void shakeLater(std::size_t index, std::int64_t delayMs);
    void mode(Entry& entry, bool selected);

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::vector<Entry> entries_;
    std::string selected_;
    std::string normalColor_, activeColor_;
};

}  // namespace dbc
