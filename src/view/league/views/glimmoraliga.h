#pragma once

#include <string>

#include "src/view/league/views/tabView.h"

// "src.view.league.views.glimmoraliga", the legacy overlay's my-league tab:
// the player's badge and stars, rank and points, the state line, the
// season bar and the promotion and relegation boxes of the division.
class LeagueMyLeagueView : public LeagueTabView {
public:
    static constexpr const char* kModule = "src.view.league.views.glimmoraliga";
    void init() override;

    // What the state line and the boxes show (tests read these).
    const std::string& stateText() const { return state_; }
    const std::string& promotionText() const { return promotion_; }
    const std::string& relegationText() const { return relegation_; }
    double progress() const { return progress_; }

private:
    void buildBoxes(double division);
    std::string state_, promotion_, relegation_;
    double progress_ = 0;
};
