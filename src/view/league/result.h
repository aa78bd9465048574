#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class AnimatedCoinStackLayer;
class TweenGroup;

// "src.view.league.result": how the last league season ended (relegated,
// promoted or held, by comparing the divisions), its division, rank and
// points, and collecting its reward: with chips through the coin-stack
// layer, whose collect asks the server first; without, through the collect
// button. The back key closes it without collecting.
class LeagueResultOverlay : public Overlay {
public:
    static constexpr const char* kModule = "src.view.league.result";
    static constexpr std::int64_t kArrowCycleMs = 1000, kButtonAtMs = 1900, kFlyOutMs = 500;

    enum class Outcome { Relegated, Promoted, Held };
    static Outcome outcomeOf(double lastDivision, double currentDivision);
    // The status box's label slug and colour for the last season's status.
    struct StatusLook {
        const char* label;
        const char* colour;
        const char* icon;  // empty: none
    };
    static StatusLook statusLook(const std::string& status);

    ~LeagueResultOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;
    // The collect button's tap (no reward): once per showing.
    void collect();

    Outcome outcome() const { return outcome_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& statusBox() const { return status_; }
    const std::shared_ptr<engine::Group>& collectButton() const { return button_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& arrows() const { return arrows_; }
    const std::shared_ptr<AnimatedCoinStackLayer>& coinLayer() const { return coins_; }

private:
    void build(double lastDivision, double currentDivision, double rank, double score, const std::string& status,
               double reward);
    void enter(bool withButton);
    void flashArrows();
    void redeem();

    Outcome outcome_ = Outcome::Held;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, panel_, title_, highlight_, transfer_, status_, button_;
    std::shared_ptr<engine::DisplayObject> background_;
    std::vector<std::shared_ptr<engine::DisplayObject>> rows_, arrows_;
    std::shared_ptr<AnimatedCoinStackLayer> coins_;
    bool collecting_ = false;
};
