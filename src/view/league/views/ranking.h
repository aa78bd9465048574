#pragma once

#include <memory>
#include <vector>

#include "src/view/league/views/tabView.h"

namespace engine::widgets {
class ScrollView;
}
struct LeagueRankingVO;

// "src.view.league.views.ranking": the ranking of the player's division as
// a scrolling list, with a button that loads the player's own ranking and
// scrolls to the player's row.
class LeagueRankingView : public LeagueTabView {
public:
    static constexpr const char* kModule = "src.view.league.views.ranking";
    static constexpr double kRowStep = 34, kListHeight = 190;
    void init() override;
    void loadContent(bool myRanking);

    const std::vector<std::shared_ptr<engine::Group>>& rows() const { return rows_; }
    const std::shared_ptr<engine::widgets::ScrollView>& list() const { return list_; }

private:
    void build(const LeagueRankingVO& ranking, bool myRanking);
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::shared_ptr<engine::DisplayObject> spinner_;
    std::vector<std::shared_ptr<engine::Group>> rows_;
};
