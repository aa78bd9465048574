#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"

// The daily challenges' entry: three gems that flash in turn, and under
// them either the title (while a new compilation waits to be seen) or the
// time left of the running one. An ended compilation asks for a new status,
// at most once every 20 s. A tap opens the challenges.
class ChallengesComponentClass : public BottomBarEntry {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.components.ChallengesComponentClass";
    static constexpr const char* kNewCompilationFlag = "new-challenge-compilation";
    static constexpr double kReloadGapMs = 20000;

    ChallengesComponentClass();
    ~ChallengesComponentClass() override;
    void destroy() override;

    const std::shared_ptr<kit::TextObject>& label() const { return label_; }
    const std::shared_ptr<kit::TextObject>& clock() const { return clock_; }

private:
    void tick();
    void showLabel(bool label);
    void flashGems();

    std::shared_ptr<kit::TextObject> label_, clock_;
    std::array<std::shared_ptr<engine::DisplayObject>, 3> gems_, sparkles_;  // left, middle, right
    std::shared_ptr<kit::TouchGroupButton> button_;
    engine::Handle languageListener_;
    std::optional<double> lastReloadMs_;
    // Reached by the day-flag listener, which outlives the entry.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
