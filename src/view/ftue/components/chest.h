#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/ftue/baseClass/RemoteAssetBaseClass.h"

class FtueInfoBubble;
class ParticleEffects;
class RewardIcon;
namespace engine {
class Sprite;
}

// The chest after a stage of the treasure-path map: the small chest after
// stages 1 to 4, the big chest after the last. Its look follows the status
// the map copied into its record; a won chest opens once on a tap with a
// rain of chips and reward icons and then asks the manager for the reward
// layer; a chest still ahead shows what it holds in a bubble.
class FtueChest : public RemoteAssetObjectBase {
public:
    static constexpr const char* kSmallModule = "src.view.ftue.components.chest";
    static constexpr const char* kBigModule = "src.view.ftue.components.bigChest";
    static constexpr std::int64_t kOpeningMs = 3000;           // T
    static constexpr std::int64_t kRewardLayerAtMs = 1650;     // 0.55 T
    static constexpr std::int64_t kBigChestSecondStepMs = 1200;

    struct Item {
        std::int64_t id = 0;
        int direction = 1;  // the small chest's heap is mirrored by it
    };
    static std::shared_ptr<FtueChest> createSmall(const Item& item, const nlohmann::json& chest);
    static std::shared_ptr<FtueChest> createBig(const Item& item, const nlohmann::json& chest);

    std::string getState() const;
    std::int64_t getStageId() const { return item_.id; }
    // The tap rule; taps on the chest and its collect button come here.
    void onTapped();
    void destroy() override;

    // For the map and tests.
    const nlohmann::json& record() const { return chest_; }
    bool isBig() const { return big_; }
    bool isOpened() const { return opened_; }
    bool hasCollectButton() const { return static_cast<bool>(collectButton_); }
    const std::shared_ptr<FtueInfoBubble>& infoBubble() const { return bubble_; }
    const std::vector<std::shared_ptr<RewardIcon>>& rainIcons() const { return icons_; }
    std::size_t rainingChips() const;

private:
    void build(bool big, const Item& item, const nlohmann::json& chest);
    void buildBigBody();
    void glowAnimation();
    void sparkles();
    void lockShine(bool on);
    void open();
    void openAndRain();
    void chipRain();
    void rewardRain();
    void goldFade();
    void toggleBubble();

    bool big_ = false;
    Item item_;
    nlohmann::json chest_;
    bool tapped_ = false, opened_ = false, sparkling_ = false;
    std::shared_ptr<engine::Group> chipRain_, effects_, collectButton_, shine_;
    std::shared_ptr<engine::DisplayObject> heap_, heapCopy_, glow_, rayA_, rayB_, closed_, shineImage_;
    std::shared_ptr<engine::Sprite> openSprite_, lockSprite_;
    std::shared_ptr<ParticleEffects> sparkles_;
    std::shared_ptr<FtueInfoBubble> bubble_;
    std::vector<std::shared_ptr<RewardIcon>> icons_;
};
