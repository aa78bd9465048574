#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"

class ParticleEffects;
class TaskBox;
class FAQScrollList;
namespace kit {
class TextObject;
}

// The treasure chest's screen: the chest with its lights, the three task
// boxes, what the chest allows now (a hint, the lock with its clock, or the
// open button), the reward increase, the header, the FAQ and the two
// one-time tool tips; the opening of the chest and its rewards. It shows
// the chest as it was at its build.
class RevarevsTreasureOverlay final : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.revarevs-treasure.overlay";
    static constexpr std::int64_t kHintDelayMs = 2000, kOpenPulseMs = 1500, kOpenAfterLockMs = 500;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    void createDefaultUI();
    void createFAQUI();
    void createOpenTreasureUI(const nlohmann::json& rewards);
    void createRewardsUI(const nlohmann::json& rewards);
    // Everything of the main view again, from the manager's chest.
    void rebuild();
    // The three boxes again after a switch reply; `place` bounces.
    void rebuildBoxes(int place);
    void setChestLights(int count);

    // What tests read.
    const std::shared_ptr<engine::Group>& uiGroup() const { return uiGrp_; }
    const std::shared_ptr<engine::Group>& openButton() const { return openButton_; }
    const std::shared_ptr<engine::Group>& hint() const { return hint_; }
    const std::shared_ptr<kit::TextObject>& hintText() const { return hintText_; }
    const std::shared_ptr<engine::Group>& lockPanel() const { return lockPanel_; }
    const std::shared_ptr<kit::TextObject>& lockClock() const { return lockClock_; }
    const std::shared_ptr<engine::Group>& openNowButton() const { return openNow_; }
    const std::shared_ptr<engine::Group>& increaseButton() const { return increaseButton_; }
    const std::shared_ptr<engine::Group>& increaseLayer() const { return increaseLayer_; }
    const std::shared_ptr<engine::Group>& glow() const { return glow_; }
    const std::shared_ptr<engine::Group>& faqView() const { return faqView_; }
    const std::shared_ptr<FAQScrollList>& faqList() const { return faqList_; }
    const std::shared_ptr<engine::Group>& chestToolTip() const { return chestToolTip_; }
    const std::shared_ptr<engine::Group>& switchToolTip() const { return switchToolTip_; }
    const std::shared_ptr<engine::Rect>& chestToolTipDarkener() const { return chestDarkener_; }
    const std::shared_ptr<engine::Rect>& collectArea() const { return collectArea_; }
    const std::vector<std::shared_ptr<engine::Group>>& rewardViews() const { return rewardViews_; }
    const std::array<std::shared_ptr<engine::Group>, 3>& boxGroups() const { return boxGroups_; }
    const std::array<std::shared_ptr<TaskBox>, 3>& boxes() const { return boxes_; }
    const std::array<std::shared_ptr<engine::DisplayObject>, 3>& chestLights() const { return lights_; }
    int builds() const { return builds_; }
    int openPulses() const { return openPulses_; }
    bool claimPending() const { return claimPending_; }

private:
    void buildBackground();
    void buildChest();
    void buildIncrease();
    void buildOpenOrHint();
    void buildLockPanel();
    void buildBoxes();
    void buildSwitchToolTip();
    void buildHeader();
    bool buildChestToolTip();
    void tweenIn();
    void glossPass();
    void showOpenButton(std::int64_t delayMs);
    void pulseOpenButton();
    void tickLock();
    void openIncreaseLayer();
    void claim(bool useJoker);
    void collect(const nlohmann::json& rewards);
    void resumeAutoUse();
    void dropEffects();
    std::weak_ptr<RevarevsTreasureOverlay> weakSelf();

    std::shared_ptr<engine::Group> root_, uiGrp_, chestGroup_, openButton_, hint_, lockPanel_, openNow_, increaseButton_,
        increaseLayer_, glow_, faqView_, chestToolTip_, switchToolTip_, switchLayer_, header_, logo_, title_, glossGroup_;
    std::shared_ptr<engine::DisplayObject> chest_, gloss_;
    std::shared_ptr<kit::TextObject> hintText_, lockClock_;
    std::shared_ptr<engine::Rect> chestDarkener_, collectArea_, openDarkener_;
    std::shared_ptr<FAQScrollList> faqList_;
    std::shared_ptr<ParticleEffects> coinSparkEffect1_, coinSparkEffect2_;
    std::vector<std::shared_ptr<ParticleEffects>> effects_;
    std::vector<std::shared_ptr<engine::Group>> rewardViews_;
    std::array<std::shared_ptr<engine::Group>, 3> boxGroups_{};
    std::array<std::shared_ptr<TaskBox>, 3> boxes_{};
    std::array<std::shared_ptr<engine::DisplayObject>, 3> lights_{};
    int doneTasks_ = 0, builds_ = 0, openPulses_ = 0;
    // The claim stopped the automatic item use; the collect tap, or the
    // screen going first, allows it again.
    bool autoUsePaused_ = false;
    bool claimPending_ = false, increasePending_ = false;
};

class OverlayRegistry;
void registerRevarevsTreasureScreens(OverlayRegistry& overlays);
