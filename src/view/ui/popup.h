#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

// A framed popup with a title bar and a close control that closes the
// current overlay, used by the settings screen and the older leaderboard:
// init builds the frame, the owner puts its menu in. Sized for the
// landscape screen.
class Popup {
public:
    static constexpr double kWidth = 520, kHeight = 300, kTitleHeight = 40, kPadding = 10;

    void init(const std::string& name, const std::string& title);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    double getInnerWidth() const { return kWidth - 2 * kPadding; }
    double getInnerHeight() const { return kHeight - kTitleHeight - 2 * kPadding; }
    double getMenuWidth() const { return getInnerWidth() - 10; }
    // Places the menu at the top of the content area.
    void addMenu(const std::shared_ptr<engine::DisplayObject>& menu);
    void destroy();
    const std::string& name() const { return name_; }

private:
    std::shared_ptr<engine::Group> view_, content_;
    std::string name_;
};
