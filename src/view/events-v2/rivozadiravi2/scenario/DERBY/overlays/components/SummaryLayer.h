#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Polaroid.h"

class DerbyPodest;
class DerbyLogo;
namespace kit {
class TextObject;
}

// The player's own result: their photo and podium, the place or the chips
// won, the first four step rewards with the reached ones checked, and one
// button: collect when there is something to collect, else OK.
class DerbySummaryLayer {
public:
    static constexpr int kSlots = 4;
    static constexpr std::int64_t kCheckBaseMs = 200, kCheckStepMs = 50, kFinishAfterTapMs = 800;
    static constexpr double kRewardIconScale = 0.3, kNameWidth = 80, kAmountWidth = 110;

    struct Slot {
        bool reached = false;
        std::string icon;  // the icon's picture; "reward icon" for the shared one
        std::string name, amount;
        std::shared_ptr<engine::DisplayObject> check;  // the check mark, once shown
    };

    // params: the overlay's {place, score, reward, additionalRewards}; the
    // premium-shop theme picks the secondary currency's icon.
    DerbySummaryLayer(const nlohmann::json& params, const std::string& premiumShopTheme,
                      const std::shared_ptr<TweenGroup>& parentTweens, std::function<void()> onFinish);
    ~DerbySummaryLayer();

    const std::shared_ptr<BaseDisplayClass>& getView() const { return view_; }
    const std::vector<Slot>& slots() const { return slots_; }
    bool isCollect() const { return collect_; }
    const std::string& title() const { return title_; }
    const std::string& amount() const { return amountText_; }
    const derbywin::Polaroid& photo() const { return photo_; }
    const std::shared_ptr<engine::Group>& button() const { return button_; }
    void tapButton();

private:
    void buildSlots(const nlohmann::json& params, double score, const std::string& premiumShopTheme);
    void leave();

    std::function<void()> onFinish_;
    std::shared_ptr<BaseDisplayClass> view_;
    std::shared_ptr<engine::Group> box_, slotGroup_, button_;
    std::shared_ptr<engine::DisplayObject> rays_, backGrass_, frontGrass_;
    std::unique_ptr<DerbyPodest> podest_;
    std::unique_ptr<DerbyLogo> logo_;
    derbywin::Polaroid photo_;
    std::vector<Slot> slots_;
    std::string title_, amountText_;
    bool collect_ = false, tapped_ = false;
};
