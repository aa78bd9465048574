#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/factory/base-overlay.h"
#include "src/view/levelup/levelUpRecord.h"

class RewardIcon;
class SparkleEffect;

// "src.view.levelup.overlayMaxLevel": the maximum level reached. A star
// with two title lines under a turning ray circle, and one reward card per
// entry of {rewards}; from 1800 ms a tap plays the closing and closes it.
// No heartbeat: the push already brought the wallet.
class LevelUpOverlayMaxLevel : public BaseOverlay {
public:
    static constexpr const char* kModule = levelup::kOverlayMaxLevel;
    static constexpr std::int64_t kFirstCardMs = 1550, kCardStepMs = 250, kHintMs = 1750, kTapsFromMs = 1800;
    static constexpr std::int64_t kRaySpinMs = 15000;

    static nlohmann::json overlayDataVo(const nlohmann::json& rewards);

    void init(const OverlayParams& params) override;
    void destroy() override;
    void tapped();

    struct Card {
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<RewardIcon> icon;  // null when the entry is no valid item
    };
    const std::vector<Card>& cards() const { return cards_; }
    const std::shared_ptr<engine::Group>& starGroup() const { return star_; }
    const std::shared_ptr<engine::DisplayObject>& rays() const { return rays_; }
    const std::shared_ptr<engine::Group>& hint() const { return hint_; }
    bool closing() const { return closing_; }

private:
    void build();
    void breathe(const std::shared_ptr<engine::Group>& card, std::int64_t delayMs);
    void spin();

    std::shared_ptr<engine::Group> star_, hint_;
    std::shared_ptr<engine::DisplayObject> rays_, starImage_, upper_, lower_;
    std::vector<std::shared_ptr<SparkleEffect>> sparkles_;
    std::vector<Card> cards_;
    std::shared_ptr<std::function<void()>> hintBlink_;
    bool tapsOpen_ = false, closing_ = false;
};
