#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/factory/base-overlay.h"

class ParticleEffects;
class OverlayRegistry;

namespace dbc {

class CalendarButton;

// The Christmas gift box: the closed box shaking under its spark ring; the
// first tap opens it and shows at most three of its rewards one after
// another; "collect" uses the box's inventory item once, closes and sends
// one heartbeat.
class CollectBoxOverlay : public BaseOverlay {
public:
    static constexpr const char* kPath = "src.view.events-v2.daily-bonus-calendar.addon.xmas-box.CollectBoxOverlayClass";
    static constexpr std::int64_t kShowMs = 2000, kLeaveMs = 500, kOpenMs = 500, kShakeMs = 2000;
    static constexpr std::size_t kMostRewards = 3;

    void init(const OverlayParams& params) override;
    void destroy() override;

    void openBox();
    void collect();

    // What a test reads.
    bool opened() const { return opened_; }
    const std::shared_ptr<engine::Group>& gift() const { return gift_; }
    const std::shared_ptr<engine::Group>& collectButton() const { return collectButton_; }
    const std::string& shownLabel() const { return shownLabel_; }
    const std::string& shownPicture() const { return shownPicture_; }
    bool rayTurning() const { return rayTurning_; }
    std::size_t shownRewards() const { return shown_; }

    // The label of a reward as the box shows it; empty for a type without one.
    static std::string rewardLabel(const nlohmann::json& reward);

private:
    std::shared_ptr<engine::Group> makeStage(const std::string& headlineKey, double headlineRoom);
    void showReward(std::size_t index);
    void showCollect();

    std::shared_ptr<ParticleEffects> sparks_;
    std::shared_ptr<CalendarButton> collect_;
    std::shared_ptr<engine::Group> stage_, gift_, reward_, collectButton_;
    nlohmann::json rewards_ = nlohmann::json::array();
    std::string shownLabel_, shownPicture_;
    std::size_t shown_ = 0;
    bool opened_ = false, collected_ = false, rayTurning_ = false;
};

void registerCollectBoxOverlay(OverlayRegistry& overlays);

}  // namespace dbc
