#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewBaseClass.h"
#include "src/view/events-v2/components/IngameFlask.h"

namespace kit {
class TextObject;
}

// The vault beside the slot: a vessel filling with the collected items, the
// count against the limit, and buttons into the vault; at the limit a play
// mode invites the player to collect.
class GameViewTeaserBankVault : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.bank-vault.GameViewTeaserClass";
    static constexpr std::int64_t kPlayModeMs = 2000;
    static constexpr double kSurfaceBelow = 14;

    GameViewTeaserBankVault(std::string teaserSlug, GameViewFrameClass* frame);
    void inView(bool state) override;
    void destroy() override;

    // What is shown (tests read these).
    const std::shared_ptr<kit::TextObject>& countText() const { return count_; }
    const std::shared_ptr<kit::TextObject>& taskText() const { return taskText_; }
    const std::shared_ptr<kit::TextObject>& collectText() const { return collectText_; }
    const std::shared_ptr<engine::Group>& playButton() const { return playButton_; }
    const std::shared_ptr<IngameFlask>& flask() const { return flask_; }
    bool playMode() const { return playMode_; }
    int playModeRuns() const { return playModeRuns_; }
    int wobbles() const { return wobbles_; }
    std::string listenerTag() const { return "ingame" + instanceTag_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void update();
    void playModeStep();
    void animFn();

    std::string instanceTag_;
    std::shared_ptr<IngameFlask> flask_;
    std::shared_ptr<kit::TextObject> count_, taskText_, collectText_;
    std::shared_ptr<engine::Group> playButton_, collectButton_;
    std::shared_ptr<engine::DisplayObject> playImage_;
    double lastProgress_ = -1;
    bool built_ = false, listening_ = false, playMode_ = false;
    int playModeRuns_ = 0, wobbles_ = 0;
};
