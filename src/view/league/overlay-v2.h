#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"

namespace engine::widgets {
class RowWindow;
class ScrollView;
}  // namespace engine::widgets
namespace kit {
class RowPictures;
}
namespace leaguev2 {
class DivisionRanking;
class RankingWindow;
class StatusBar;
}  // namespace leaguev2
class LeagueHelpView;

// "src.view.league.overlay-v2", the league screen of the running season:
// the season's time left and every division in the server's order, the
// player's in full with its ranking, which opens scrolled so the player's
// row sits in the middle. Loads the division path each time it opens; an
// answer after closing is not drawn. The help button swaps the list for
// the league help view. The player's division makes only the ranking rows
// near the frame, and their avatars are asked for while they are shown.
class LeagueOverlayV2 : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.league.overlay-v2";
    static constexpr double kListWidth = 480, kStatusBarY = 60, kBlockGap = 2;
    static constexpr std::int64_t kScrollMs = 1000;

    LeagueOverlayV2();
    ~LeagueOverlayV2() override;
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    void showHelp();
    void hideHelp();
    void scrollToPlayer();

    bool helpShown() const { return help_ != nullptr; }
    bool spinning() const { return spinning_; }
    const std::shared_ptr<engine::widgets::ScrollView>& list() const { return list_; }
    const std::vector<std::shared_ptr<engine::Group>>& blocks() const { return blocks_; }
    // The player's row from the list content's top; none without a current division.
    std::optional<double> playerPosition() const { return playerPosition_; }
    const leaguev2::StatusBar* statusBar() const { return statusBar_.get(); }
    // The player's division's ranking, the window that makes its pieces and
    // their avatars (null without a current division; the first of several).
    const leaguev2::DivisionRanking* firstRanking() const;
    std::shared_ptr<engine::widgets::RowWindow> firstRankingWindow() const;
    std::shared_ptr<kit::RowPictures> firstRankingAvatars() const;

private:
    void build(const nlohmann::json& league);
    void dropRankings();

    std::uint64_t showing_ = 0;
    bool spinning_ = false;
    std::shared_ptr<engine::DisplayObject> spinner_;
    std::shared_ptr<engine::Group> helpButton_, returnButton_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::vector<std::shared_ptr<engine::Group>> blocks_;
    std::optional<double> playerPosition_;
    // Each division marked current makes its ranking near the frame.
    std::vector<std::unique_ptr<leaguev2::RankingWindow>> rankings_;
    std::unique_ptr<leaguev2::StatusBar> statusBar_;
    std::unique_ptr<LeagueHelpView> help_;
};
