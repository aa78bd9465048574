#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/buyField/BuyFieldOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/rewards/ClassicRewards.h"

class ParticleEffects;

namespace dbc {

class DoorContent;

// What a theme of the first generation does differently when a door is bought.
struct BuyFieldMember {
    std::string theme;
    bool decoStars = false;  // three stars, else one layer star of 0.9
    std::string openSound = "announcement";
    int ring = 0;  // particles of the ring behind the door; 0: none
    bool doorNumberAndPrice = true;
    bool questionCity = false, question = true;
    bool bannerHeader = false;
    bool ownInfoLayer = false;  // the theme's layer, else the generic one
    std::string notEnoughSound;
    std::string goAheadSound;
    bool drops = false;
    std::string rewardSound;
    RewardLook look = RewardLook::Halloween;
    bool backPurchased = true;
    std::int64_t openingMs = 500;
    // How far the page stands below the screen's middle, clear of the star
    // wallet and booster button the hub keeps shown along the top.
    double drop = 0;
    double rewardY = -30;        // the reward's picture, from the page's middle
    double collectFromFoot = 50;  // the collect button, above the page's foot

    static BuyFieldMember of(const std::string& theme);
};

// The spring's door purchase with the first generation's stages: the door
// itself asks, opens and hands over what it held.
class ClassicBuyField : public BuyFieldOverlay {
public:
    static constexpr double kButtonsDrop = 60;
    static constexpr std::int64_t kButtonsMs = 300;
    static constexpr int kDropBursts = 10, kDropsPerBurst = 6, kDropSteps = 300;
    static constexpr std::int64_t kDropStepMs = 30;

    ClassicBuyField(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    ~ClassicBuyField() override;
    void showBuyUI() override;
    void showRewardUI(const nlohmann::json& reward) override;
    void destroy() override;

    const BuyFieldMember& member() const { return member_; }
    const ClassicReward& rewardShown() const { return shown_; }
    const std::shared_ptr<DoorContent>& door() const { return door_; }
    const std::shared_ptr<ParticleEffects>& ring() const { return ring_; }
    bool autoStartPaused() const { return pausedStart_; }
    std::size_t dropTimers() const { return starTimers_.size(); }
    std::size_t drops() const { return stars_.size(); }

protected:
    CollectAction collectAction(const nlohmann::json& reward) const override;
    nlohmann::json backParams(bool purchased) const override;
    void showNotEnough() override;
    void beginOpening(const nlohmann::json& reward) override;
    void startStarBursts() override;

private:
    double doorY() const;
    void throwDrops(double x, double y);
    std::shared_ptr<engine::Group> header(engine::Group& parent, const std::string& key);

    BuyFieldMember member_;
    double width_ = 0, height_ = 0;
    std::shared_ptr<DoorContent> door_;
    std::shared_ptr<ParticleEffects> ring_;
    ClassicReward shown_;
};

std::shared_ptr<CalendarSubView> makeClassicBuyField(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc
