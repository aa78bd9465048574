#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/view/league/views/tabView.h"

// "src.view.league.views.overview": the ten divisions side by side, the
// player's highlighted, and the selected division's player limit,
// promotions and relegations. Loads the division configuration first when
// none is held; a failed load leaves the tab empty.
class LeagueOverviewView : public LeagueTabView {
public:
    static constexpr const char* kModule = "src.view.league.views.overview";
    static constexpr int kDivisions = 10;
    void init() override;
    void select(int division);

    int selected() const { return selected_; }
    // The selected division's rows as shown (tests read these).
    const std::string& playersText() const { return players_; }
    bool built() const { return built_; }

private:
    void build();
    std::shared_ptr<engine::Group> info_;
    std::vector<std::shared_ptr<engine::DisplayObject>> pointers_, icons_;
    int selected_ = 0;
    std::string players_;
    bool built_ = false;
};
