#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/bonusbazar/rewardTexts.h"
#include "src/view/factory/base-overlay.h"
#include "utils/JsonBox.h"

class OverlayRegistry;
namespace kit {
class TextObject;
}

// The bonus bazar: the player's items and up to three reward tiles priced in
// items; a claimable tile's button claims its reward through the bazar
// manager, after which the tiles slide away and the received screen shows
// what the claim brought. It reads the manager once, while it builds.
class BonusBazarOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.bonusbazar.overlay";
    static constexpr int kMostTiles = 3;
    static constexpr double kTileSpacing = 158;

    // What one tile is built from.
    struct TileData {
        double price = 0;
        JsonBox rewardId;
        std::string rewardSlug;
        bonusbazar::RewardTexts texts;
        double value = 0;
    };

    void init(const OverlayParams& params) override;
    void destroy() override;

    // What tests read.
    const std::string& theme() const { return theme_; }
    const std::vector<TileData>& tiles() const { return tiles_; }
    const std::shared_ptr<engine::Group>& tileGroup() const { return tileGroup_; }
    const std::shared_ptr<engine::Group>& receivedGroup() const { return receivedGroup_; }
    const std::shared_ptr<kit::TextObject>& itemAmount() const { return itemAmount_; }
    bool claimed() const { return claimed_; }

private:
    void createLayer();
    std::shared_ptr<engine::Group> createRewardBox(const TileData& data, int position, bool claimable);
    void createRewardGroup(const bonusbazar::RewardTexts& texts);
    void updateItemAmounts(std::int64_t amount, engine::Group& container, bool fadeIn);
    void switchGroup(const std::string& layerId);
    void claim(int position);
    void onClaimed(int position);
    void openHelp();
    std::string image(const std::string& name) const { return theme_ + "/" + name; }
    // The reward's picture, or an empty group for a reward the table does not know.
    std::shared_ptr<engine::DisplayObject> rewardPicture(const bonusbazar::RewardTexts& texts, engine::Group& parent) const;

    std::string theme_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> tileGroup_, receivedGroup_;
    std::shared_ptr<kit::TextObject> itemAmount_;
    std::vector<TileData> tiles_;
    bool claimed_ = false;
    std::shared_ptr<int> showing_;  // one per showing, for late answers
};

void registerBonusBazarOverlay(OverlayRegistry& registry);
