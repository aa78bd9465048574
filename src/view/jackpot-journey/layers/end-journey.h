#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/view/factory/base-overlay.h"

class RewardIcon;

// The end of a journey: the stars collected and the final chest. With every
// star the one action opens the chest; otherwise the player continues the
// journey or opens the chest now. Opening collects the final reward, plays
// the chest's reveal, and a later tap refreshes the journey and closes.
class JourneyEndLayer : public BaseOverlay {
public:
    static constexpr const char* kName = "jj.endlayer";
    static constexpr std::int64_t kArmContinueMs = 1000;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    bool allStars() const { return allStars_; }
    bool opened() const { return opened_; }
    const std::vector<std::shared_ptr<RewardIcon>>& rewards() const { return rewards_; }

private:
    void buildAllStars(engine::Group& window);
    void buildChoice(engine::Group& window);
    void openChest();
    void reveal();
    void continueAfterReveal();
    void closeLayer();
    std::shared_ptr<engine::Group> textButton(engine::Group& parent, const char* key, std::function<void()> onTap);
    std::function<void()> whileShown(std::function<void(JourneyEndLayer&)> fn);

    std::shared_ptr<engine::Group> window_, title_, closeButton_, stars_, left_, right_, allStarsTexts_, prompt_;
    std::shared_ptr<engine::DisplayObject> closedChest_, openChest_;
    std::vector<std::shared_ptr<RewardIcon>> rewards_;
    double starsCollected_ = 0, starsTotal_ = 1;
    bool allStars_ = false, opened_ = false, continuing_ = false, closing_ = false;
    std::shared_ptr<int> showing_;
};
