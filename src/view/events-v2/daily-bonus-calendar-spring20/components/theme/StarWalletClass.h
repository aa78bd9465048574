#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
class TouchGroupButton;
}

namespace dbc {

class CalendarHost;

// The calendar currency's counter: follows every calendar update until its
// view is removed; a tap opens the joker exchange. The first wallet listens
// under "starwallet", one made while that tag is taken under a tag of its
// own, so that both stay current.
class StarWallet {
public:
    // Another edition's counter: a background with the count below the
    // origin, in the theme font at `size`, coloured and glowing in `color`.
    struct Look {
        std::string background;
        double textX = 0, textY = 0, size = 15, maxWidth = 50;
        std::string color = "FFFFFF";
        bool opensExchange = true;  // a tap opens the joker exchange
    };

    explicit StarWallet(std::weak_ptr<CalendarHost> parent);
    StarWallet(std::weak_ptr<CalendarHost> parent, const Look& look);
    ~StarWallet();
    StarWallet(const StarWallet&) = delete;
    StarWallet& operator=(const StarWallet&) = delete;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<kit::TextObject>& label() const { return label_; }
    const std::string& tag() const { return tag_; }
    bool listening() const { return listening_; }

private:
    void listen();
    void refresh();
    void stopListening();

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> label_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    std::string tag_;
    bool listening_ = false;
};

}  // namespace dbc
