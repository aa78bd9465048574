#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/manager/uimanager/BarLinks.h"

class TweenGroup;
namespace kit {
class TextObject;
class TouchGroupButton;
}  // namespace kit

// The lobby's side menu: a strip along the right edge with one entry per
// shell screen (settings, app help, language, another account), seen only
// while a lobby scene is current with nothing over it. An entry opens its
// screen by module path without parameters. Only the entries take taps, so
// a tap on the strip beside them reaches what lies under it. Showing and
// hiding before it is built do nothing.
class SideBar : public StripBarLink {
public:
    static constexpr const char* kModule = "src.view.ui.sidebar.sideBar";
    static constexpr const char* kImage = "sidebar/sidebar_strip";
    // What the strip takes of the lobby's width at its right edge (content
    // units); the games list ends left of it.
    static constexpr double kWidth = 72;

    struct Entry {
        const char* name;     // the entry's object name
        const char* icon;     // picture path
        const char* caption;  // text slug of its caption; empty: icon alone
        const char* overlay;  // module path of the screen it opens
    };
    static const std::array<Entry, 4> kEntries;

    SideBar();
    ~SideBar() override;
    SideBar(const SideBar&) = delete;
    SideBar& operator=(const SideBar&) = delete;

    // Builds the strip (again after each login); the flag selects nothing.
    void init(bool flag);
    void show() override;
    // With atOnce it is gone at once, else it fades out.
    void hide(bool atOnce = false) override;

    // A tap on an entry: opens its screen unless the menu is hidden or an
    // overlay is open. True when it asked for the screen.
    bool openEntry(const std::string& overlay);

    bool isInited() const { return view_ != nullptr; }
    bool isShown() const { return shown_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }

private:
    void setCaptions();
    void drop();

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    std::array<std::shared_ptr<kit::TouchGroupButton>, 4> buttons_;
    std::array<std::shared_ptr<kit::TextObject>, 4> captions_;
    engine::Handle languageListener_;
    bool shown_ = false;
};

extern engine::Global<SideBar> sideBar;
