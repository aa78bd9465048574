#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TouchGroupButton;
}

namespace dbc {

class CalendarHost;

// The Plus button above the doors: its content rests at y 120, slides to 0
// (20 once the player has Plus) when activated and to -120 when
// deactivated. A player with Plus never sees the button; after a purchase
// the next calendar update hides it and moves the content to 20.
class PlusMenu {
public:
    static constexpr double kCreatedY = 120;

    // Another edition's sign: a picture behind a labelled button, where the
    // content goes when deactivated and the sound of each activation.
    struct Look {
        std::string sign, button;
        double hiddenY = kCreatedY;
        std::string activateSound;  // a full sound path; empty: none
        // Where the button sits in the content, so it can keep below the
        // row of Plus prizes that scrolls past the sign's corner.
        double buttonX = 0, buttonY = 0;
    };

    explicit PlusMenu(std::weak_ptr<CalendarHost> parent);
    PlusMenu(std::weak_ptr<CalendarHost> parent, Look look);
    ~PlusMenu();
    PlusMenu(const PlusMenu&) = delete;
    PlusMenu& operator=(const PlusMenu&) = delete;

    void activate();
    void deactivate();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    const std::shared_ptr<engine::Group>& button() const { return button_; }

private:
    void onUpdate();
    void stopListening();

    std::optional<Look> look_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_, content_, button_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    bool listening_ = false;
};

}  // namespace dbc
