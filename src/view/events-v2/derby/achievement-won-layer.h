#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/view/factory/base-overlay.h"

namespace channelrace::horse {

class RaceLogo;
struct AchievementStage;

// A race achievement's stage completed ("achievement": its Achievement, the
// completed stage as its current one): the title with the stage, the chips
// of that stage and a button that closes it. The darkener does not close it.
class AchievementWonLayer : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.derby.achievement-won-layer";
    static constexpr std::int64_t kLightsMs = 300;

    void init(const OverlayParams& params) override;
    void destroy() override;

    const std::string& headline() const { return headline_; }
    const std::string& reward() const { return reward_; }

private:
    std::shared_ptr<RaceLogo> logo_;
    std::string headline_, reward_;
};

// Every race achievement completed ("achievement": the meta one with its
// current stage): the pins of the three stages and the meta's chips.
class AchievementAllWonLayer : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.derby.achievement-allwon-layer";
    static constexpr std::int64_t kLightsMs = 300;

    void init(const OverlayParams& params) override;
    void destroy() override;

    const std::string& amount() const { return amount_; }

private:
    std::string amount_;
};

// The won layer's reward line: "+" and the chips text of the stage's chips,
// counting only a chips entry above 0 ("-" without one).
std::string wonReward(const AchievementStage& stage);

}  // namespace channelrace::horse
