#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class LeagueTabView;

// "src.view.league.overlay", the first generation's league screen: a tab
// menu at the left with my league, ranking, division overview and help.
// Opened with {startView = tab slug}, my league without. Nothing in the app
// names it; the teaser action "overlay" opens it by its path.
class LegacyLeagueOverlay : public Overlay {
public:
    static constexpr const char* kModule = "src.view.league.overlay";
    static constexpr const char* kDefaultTab = "glimmoraliga";

    LegacyLeagueOverlay();
    ~LegacyLeagueOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;
    // An unknown slug opens my league.
    void openTab(const std::string& slug);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::string& currentTab() const { return current_; }
    LeagueTabView* tabView() const { return tab_.get(); }

private:
    std::shared_ptr<engine::Group> view_, tabArea_;
    std::map<std::string, std::shared_ptr<engine::Group>> buttons_;
    std::unique_ptr<LeagueTabView> tab_;
    std::string current_;
};
