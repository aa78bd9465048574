#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TouchGroupButton;
}

namespace dbc {

// What a piece of a sub-view needs of its parent: the tween group its own
// tweens hang under, and the way on to another sub-view.
class SubViewOpener {
public:
    virtual ~SubViewOpener() = default;
    virtual std::shared_ptr<TweenGroup> tweenGroup() = 0;
    virtual void showOverlay(const std::string& option, const nlohmann::json& params) = 0;
};

// What hosts a calendar sub-view: the calendar overlay, or a sub-view that
// shows sub-views of its own.
class CalendarHost : public SubViewOpener {
public:
    // Destroys the current sub-view and returns to the doors.
    virtual void closeOverlay() = 0;
    // The menu entry shown; empty without a menu.
    virtual std::string menuOption() const { return {}; }
    // Where the host's buttons in the top-right corner begin, in the
    // coordinates of the views it hosts; without any, the screen's right edge.
    virtual double topButtonsLeft() const;
    // Where the host's side menu ends on the right, in the same coordinates;
    // without a menu, minus infinity: nothing to keep clear of.
    virtual double menuRight() const;
};

// The base of every calendar sub-view: its own tween sub-group, a view that
// swallows touches so nothing of the calendar below reacts, the entrance,
// closing and the close button. Made through `make`, which runs the entrance
// of the derived view once it is built.
class CalendarSubView : public std::enable_shared_from_this<CalendarSubView> {
public:
    CalendarSubView(std::weak_ptr<CalendarHost> main, nlohmann::json params);
    virtual ~CalendarSubView();
    CalendarSubView(const CalendarSubView&) = delete;
    CalendarSubView& operator=(const CalendarSubView&) = delete;

    template <class View, class... Args>
    static std::shared_ptr<View> make(Args&&... args) {
        auto view = std::make_shared<View>(std::forward<Args>(args)...);
        view->tweenIn();
        return view;
    }

    // A pop of the view; views without an entrance override it with nothing.
    virtual void tweenIn();
    // From now on a tap anywhere on the view closes it.
    void enableFullTouchClose();
    // Stops every sound unless told not to, then asks the host to close.
    void close(bool ignoreStopSound = false);
    // "btn_close" in the top-right corner, shown after 500 ms unless at once.
    void showCloseButton(std::function<void()> callback = {}, bool showInstant = false, double offsetX = 0);
    // Moves the view right by dx (the host's room for its menu) while the
    // close button keeps its place at the screen's corner.
    void shiftRight(double dx);
    // Moves the view down by dy (a page standing below the host's top row);
    // the close button keeps its place at the screen's corner likewise.
    void shiftDown(double dy);
    // The host has put the view in its place (shifted or not).
    virtual void placed() {}
    // Removes the view and stops the tween group; a second call does nothing.
    virtual void destroy();
    // A purchase, booking or collect of the view is under way.
    virtual bool busy() const { return false; }

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tweenGroup_; }
    const nlohmann::json& params() const { return params_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return closeButton_; }

protected:
    std::shared_ptr<CalendarHost> host() const { return main_.lock(); }

private:
    std::weak_ptr<CalendarHost> main_;
    nlohmann::json params_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Group> closeButton_;
    std::shared_ptr<kit::TouchGroupButton> closeTouch_;
    engine::Handle tapListener_;
    double shift_ = 0, shiftDown_ = 0;
    bool fullTouchClose_ = false;
    bool destroyed_ = false;
};

}  // namespace dbc
