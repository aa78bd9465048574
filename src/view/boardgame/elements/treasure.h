#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/boardgame/BoardPiece.h"

namespace kit {
class TextObject;
}

// The chest of the current stage on the last field: it drops in during the
// intro, counts the stage's special items in its bubble, and opens with
// frames, a turning glow, chip fountains and the stage's rewards rising.
class BoardTreasure : public BoardPiece {
public:
    static constexpr std::int64_t kFramesAfterMs = 250, kFrameMs = 60, kFountainAfterLastFrameMs = 200;
    static constexpr std::int64_t kRewardTurnMs = 1000, kFountainAfterRewardMs = 500;
    static constexpr int kChips = 30;

    struct Params {
        int id = 1;
        std::string theme;
        double x = 0, y = 0;
        nlohmann::json assetAnimation = nlohmann::json::array();
        bool hasSpecialItem = false;
        std::function<void()> onTouchSpecialItemCallback = {};
    };
    static std::shared_ptr<BoardTreasure> create(Params params);

    void show();
    void startBlub(std::int64_t durationMs = 800, std::function<void()> onComplete = {});
    // Without a reward list (null): logged, and the callback runs at once.
    void openTresure(const nlohmann::json& rewards, std::function<void()> onComplete);
    void showSpecialItem(bool show = true, std::int64_t delayMs = 0);
    void updateSpecialItem(double current, double maximum);
    int getTreasureId() const { return params_.id; }
    void destroy() override;

    // What tests look at.
    const std::shared_ptr<engine::DisplayObject>& chest() const { return chest_; }
    const std::shared_ptr<engine::Group>& bubble() const { return bubble_; }
    const std::shared_ptr<kit::TextObject>& bubbleText() const { return bubbleText_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& frames() const { return frames_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& chips() const { return chips_; }
    std::size_t risenRewards() const { return risen_; }
    int fountains() const { return fountains_; }

private:
    using BoardPiece::BoardPiece;
    void build();
    void playFrame(std::size_t index);
    void fountain();
    void rewardTurn();

    Params params_;
    std::shared_ptr<engine::Group> glow_, bubble_, effects_, chipLayer_;
    std::shared_ptr<engine::DisplayObject> chest_;
    std::shared_ptr<kit::TextObject> bubbleText_;
    std::shared_ptr<TweenGroup> bubbleFade_;
    std::vector<std::shared_ptr<engine::DisplayObject>> frames_, chips_;
    nlohmann::json rewards_;
    std::function<void()> openingDone_;
    std::vector<std::shared_ptr<BoardPiece>> icons_;
    std::size_t cursor_ = 0, risen_ = 0;
    int fountains_ = 0;
};
