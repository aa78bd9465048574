#pragma once

#include <memory>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"
#include "src/manager/uimanager/BarLinks.h"

class TweenGroup;

// The lobby's side bar: a small strip along the right edge, seen only while
// a lobby scene is current with nothing over it. Showing and hiding before
// it is built do nothing.
class SideBar : public StripBarLink {
public:
    static constexpr const char* kModule = "src.view.ui.sidebar.sideBar";
    static constexpr const char* kImage = "sidebar/sidebar_strip";

    SideBar();
    ~SideBar() override;
    SideBar(const SideBar&) = delete;
    SideBar& operator=(const SideBar&) = delete;

    // Builds the strip (again after each login); the flag selects nothing.
    void init(bool flag);
    void show() override;
    // With atOnce it is gone at once, else it fades out.
    void hide(bool atOnce = false) override;

    bool isInited() const { return view_ != nullptr; }
    bool isShown() const { return shown_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    bool shown_ = false;
};

extern engine::Global<SideBar> sideBar;
