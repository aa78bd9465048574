#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

// The progress block of the loyalty state view: the points, the next rank
// or at the top rank the target, a bar filling towards the target, and the
// monthly hold goal. Read from the loyalty manager when built.
class LoyaltyProgress {
public:
    // The bar's width, from which its lines are laid out to the right.
    double barWidth() const { return barWidth_; }
    struct Params {
        // A text under the monthly goal's count, shown only when the drop
        // values come with it.
        std::optional<double> statusDrop = {}, statusDropThreshold = {};
        std::optional<std::string> timer = {};
    };

    // A second init replaces the kept group and leaves the first to its parent.
    void init();
    void init(const Params& params);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // The share of the bar's middle that is filled: from / to within 0..1,
    // and 0 when to is 0 or less.
    static double fillFraction(double from, double to);
    // Whether the monthly goal bubble is shown.
    static bool showsMonthlyGoal(double monthlyTo, bool reached, const std::string& progressState);

private:
    std::shared_ptr<engine::Group> view_;
    double barWidth_ = 0;
};
