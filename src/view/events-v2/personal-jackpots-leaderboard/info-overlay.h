#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/factory/base-overlay.h"

// The leaderboard's help: a spinner until the reward tiers arrive, then the
// paytable (page 1) and the rules (page 2), stepped by swipes and arrows.
class PJPLeaderboardInfoOverlay : public BaseOverlay {
public:
    static constexpr std::size_t kBoxes = 4, kRewardsPerBox = 5;
    // The place label of a tier box: "1" for the first, else "from_to".
    static std::string placesOf(std::size_t index, const nlohmann::json& tier);
    // The box background by the count of all its rewards.
    static std::string boxBackground(std::size_t rewards);

    void init(const OverlayParams& params) override;
    void destroy() override;
    int shownPage() const { return page_; }
    void showPage(int page);

private:
    void showPaytable();
    void showRules();

    std::shared_ptr<engine::Group> pageGroup_;
    int page_ = 0;
    std::shared_ptr<int> alive_;
};
