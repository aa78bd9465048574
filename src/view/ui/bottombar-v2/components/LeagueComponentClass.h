#pragma once

#include <memory>
#include <string>

#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"

// The league's entry, built once per showing of the bar: the player's
// division with the rank in a bubble of its metal, or below the league's
// minimum level a lock with the level it opens at. A tap opens the league
// on its ranking.
class LeagueComponentClass : public BottomBarEntry {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.components.LeagueComponentClass";

    static std::shared_ptr<LeagueComponentClass> init();
    LeagueComponentClass();
    ~LeagueComponentClass() override;
    void destroy() override;

    // The bubble's picture for a division: 10 and lower bronze, 9 silver,
    // 8 gold, 7 and higher platinum.
    static std::string bubbleFor(int division);

    int division() const { return division_; }
    const std::string& rankText() const { return rank_; }
    bool isLocked() const { return locked_; }
    const std::shared_ptr<kit::TextObject>& label() const { return label_; }

private:
    int division_ = 1;
    std::string rank_ = "-";
    bool locked_ = false;
    std::shared_ptr<kit::TextObject> label_;
    std::shared_ptr<kit::TouchGroupButton> button_;
};
