#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/view/factory/base-overlay.h"

namespace channelrace::horse {

class RaceLogo;
struct Achievement;

// The player's race achievements: one box per achievement with its current
// stage, the stage's task and chips, and a bar of the stages done so far.
// A tap on the darkener or the close button closes it.
class AchievementLayer : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.derby.achievement-layer";
    static constexpr std::int64_t kPanelLightsMs = 350, kHeadLightsMs = 300;

    // What one box shows, for checks.
    struct Box {
        std::string slug = {}, description = {}, chips = {}, badge = {};
        double barWidth = 0, barMaskX = 0;
        std::vector<std::string> smallBadges = {};  // the pictures under the bar
    };

    void init(const OverlayParams& params) override;
    void destroy() override;

    const std::vector<Box>& boxes() const { return boxes_; }

private:
    void addBox(engine::Group& panel, const Achievement& achievement, std::size_t index);

    std::shared_ptr<RaceLogo> logo_;
    std::vector<Box> boxes_;
};

// The position of the box at `index` (0-based) from the panel's centre.
struct BoxPlace {
    double x, y;
};
BoxPlace achievementBoxPlace(std::size_t index);
// Where the bar's mask stands for a stage (1..3) and its progress (percent)
// on a bar `width` wide: one third per stage done plus the current share.
double achievementBarMaskX(double width, int stage, double progress);

}  // namespace channelrace::horse
