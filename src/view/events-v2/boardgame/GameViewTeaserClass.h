#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewMiniBaseClass.h"

namespace kit {
class TextObject;
}

// The board game beside the slot: the progress towards the next free die,
// the dice count and a dice cup that opens the board. It stays current
// through the board manager's super-teaser slot.
class GameViewTeaserBoardgame : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.boardgame.GameViewTeaserClass";
    static constexpr const char* kFolder = "boardgame";
    static constexpr const char* kShakeTimer = "boardgame-dicecup";
    static constexpr std::int64_t kShakeMs = 1600;
    // 0 % leaves this much of the fill in view.
    static constexpr double kFillSliver = 20;

    // The fill's x for a fill width and a progress in percent.
    static double fillX(double width, double progress) {
        return -width + (width - kFillSliver) * progress / 100 + kFillSliver;
    }

    GameViewTeaserBoardgame(std::string teaserSlug, GameViewFrameClass* frame);

    // What is shown (tests read these).
    const std::shared_ptr<engine::DisplayObject>& fill() const { return fill_; }
    const std::shared_ptr<engine::DisplayObject>& dice() const { return dice_; }
    const std::shared_ptr<engine::DisplayObject>& cup() const { return cup_; }
    const std::shared_ptr<kit::TextObject>& playNow() const { return playNow_; }
    const std::shared_ptr<kit::TextObject>& count() const { return count_; }
    const std::shared_ptr<engine::Group>& diceGroup() const { return diceGroup_; }
    const std::shared_ptr<engine::Group>& eventButton() const { return eventButton_; }
    const std::shared_ptr<engine::Group>& progressBox() const { return box_; }
    int shakes() const { return shakes_; }
    // Runs the refresh as the board manager does.
    void refresh();

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void buildProgressBox(BulkImageList& list);
    void buildDiceGroup(BulkImageList& list);
    void buildEventButton(BulkImageList& list);

    int shakes_ = 0;
    std::shared_ptr<engine::DisplayObject> fill_, dice_, cup_;
    std::shared_ptr<kit::TextObject> playNow_, count_;
    std::shared_ptr<engine::Group> box_, diceGroup_, eventButton_;
};

// The board game's flag: a badge when the progress moved while the flags
// show and the board's full teaser has not been shown since.
class GameViewMiniTeaserBoardgame : public GameViewMiniBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.boardgame.GameViewMiniTeaserClass";
    using GameViewMiniBaseClass::GameViewMiniBaseClass;

    int flashes() const { return flashes_; }

protected:
    void onAssetsComplete(BulkImageList& list) override;

private:
    double progress_ = 0;
    int flashes_ = 0;
};
