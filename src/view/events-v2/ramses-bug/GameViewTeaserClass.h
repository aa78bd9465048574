#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/components/IngameFlask.h"

namespace kit {
class TextObject;
}

// The bug collection beside the slot: a flask filling towards the next bug,
// three bug slots with the progress on the next empty one, and at three bugs
// a play mode inviting the player to the ball board.
class GameViewTeaserVivudaDar : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.ramses-bug.GameViewTeaserClass";
    static constexpr double kLiquidRise = IngameFlask::kRise;
    static constexpr double kSlotGap = 27;
    static constexpr std::int64_t kInviteMs = 2000;
    static constexpr std::int64_t kFlaskMs = IngameFlask::kTurnMs;

    // The y of the liquid's mask at a progress in percent; the surface line lies 10 lower.
    static double liquidY(double progress) { return IngameFlask::liquidY(progress / 100); }

    GameViewTeaserVivudaDar(std::string teaserSlug, GameViewFrameClass* frame);

    void inView(bool state) override;
    void destroy() override;

    struct Slot {
        std::shared_ptr<engine::Group> view, bug;
        std::shared_ptr<kit::TextObject> percent;
        std::shared_ptr<engine::DisplayObject> shine;  // the bug's gloss
    };
    // What is shown (tests read these).
    const std::array<Slot, 3>& slots() const { return slots_; }
    const std::shared_ptr<kit::TextObject>& taskText() const { return taskText_; }
    const std::shared_ptr<kit::TextObject>& playText() const { return playText_; }
    const std::shared_ptr<engine::Group>& playButton() const { return playButton_; }
    const std::shared_ptr<engine::Group>& playTextButton() const { return playTextButton_; }
    const std::shared_ptr<engine::Group>& eventButton() const { return eventButton_; }
    std::shared_ptr<engine::DisplayObject> surface() const { return flask_ ? flask_->surface() : nullptr; }
    // The liquid whose mask marks its level.
    std::shared_ptr<engine::Group> liquid() const { return flask_ ? flask_->liquid() : nullptr; }
    bool inviting() const { return inviting_; }
    int invitations() const { return invitations_; }
    int flaskTurns() const { return flaskTurns_; }
    std::string listenerTag() const { return "ingamebar" + instanceTag_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void buildFlask(BulkImageList& list);
    void buildSlots(BulkImageList& list);
    void update();
    void showBug(int index);
    void startGloss(int index);
    void startInvitation();
    void startFlask();
    std::shared_ptr<engine::Group> boardButton(const std::shared_ptr<engine::DisplayObject>& object);

    std::string instanceTag_;
    int lastProgress_ = -1, lastBalls_ = -1;
    bool listening_ = false, inviting_ = false, built_ = false;
    int invitations_ = 0, flaskTurns_ = 0;
    std::array<Slot, 3> slots_;
    std::shared_ptr<kit::TextObject> taskText_, playText_;
    std::shared_ptr<engine::DisplayObject> glow_, playImage_;
    std::shared_ptr<engine::Group> playButton_, playTextButton_, eventButton_;
    std::unique_ptr<IngameFlask> flask_;
};

// The flag adds nothing that shows to the base flag.
class GameViewMiniTeaserVivudaDar : public GameViewMiniBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.ramses-bug.GameViewMiniTeaserClass";
    using GameViewMiniBaseClass::GameViewMiniBaseClass;
};
