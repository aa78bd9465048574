#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/factory/base-overlay.h"
#include "src/view/levelup/components/levelUpReward.h"
#include "src/view/levelup/levelUpStage.h"

class CoinEffects;
class ParticleEffects;

// "src.view.levelup.overlayNUJ": the level-up of the new-user journey. It
// opens like the standard one (star, level, the level bonus counting up)
// and at 2200 ms lays out one stat box per changed value or opened feature,
// with Collect sliding in. A tap on the darkener does nothing.
class LevelUpOverlayNUJ : public BaseOverlay {
public:
    static constexpr const char* kModule = levelup::kOverlayNewUserJourney;
    static constexpr std::int64_t kAmountMs = 500, kStacksMs = 800, kBoxesMs = 2200;
    static constexpr double kBoxesY = 55, kBoxesStartY = 100, kBoxOverlap = 4;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;
    void collect();

    // Box i (from 1) of n, each w wide: its x in the centred row.
    static double boxX(std::size_t n, std::size_t i, double w);

    const levelup::Stage& stage() const { return stage_; }
    const std::vector<std::shared_ptr<levelUpReward::View>>& boxes() const { return boxes_; }
    const std::shared_ptr<engine::Group>& collectButton() const { return collect_; }
    std::size_t ringCount() const { return rings_.size(); }

private:
    void showBoxes();

    nlohmann::json record_;
    levelup::Stage stage_;
    std::shared_ptr<engine::Group> phase1_, collect_;
    std::shared_ptr<CoinEffects> coins_;
    std::shared_ptr<TweenGroup> boxTweens_;
    std::vector<std::shared_ptr<levelUpReward::View>> boxes_;
    std::vector<std::shared_ptr<ParticleEffects>> rings_;
};
