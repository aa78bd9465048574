#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "src/data/vo/league/UnusedLeagueRecords.h"
#include "src/view/league/views/tabView.h"

namespace engine::widgets {
class ScrollView;
class RowWindow;
}
namespace kit {
class RowPictures;
}

// "src.view.league.views.ranking": the ranking of the player's division as
// a scrolling list, with a button that loads the player's own ranking and
// scrolls to the player's row. Only the rows near the list's frame are made,
// and their avatars asked for once they settle in sight.
class LeagueRankingView : public LeagueTabView {
public:
    static constexpr const char* kModule = "src.view.league.views.ranking";
    static constexpr double kRowStep = 34, kListHeight = 190;
    void init() override;
    void loadContent(bool myRanking);
    void destroy() override;

    // Per ranking entry, its row while made, else null.
    const std::vector<std::shared_ptr<engine::Group>>& rows() const { return rows_; }
    const std::shared_ptr<engine::widgets::ScrollView>& list() const { return list_; }

private:
    void build(const LeagueRankingVO& ranking, bool myRanking);
    void makeRow(std::size_t index);
    void dropList();
    static double rowY(std::size_t index);
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    // The rows' avatars, asked for while their rows show.
    std::shared_ptr<kit::RowPictures> avatars_;
    std::shared_ptr<engine::DisplayObject> spinner_;
    std::vector<LeagueRankingVO::Entry> entries_;
    std::string me_;
    bool reachSet_ = false;
    std::vector<std::shared_ptr<engine::Group>> rows_;
};
