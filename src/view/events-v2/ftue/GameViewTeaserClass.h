#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "src/view/events-v2/components/GameViewBaseClass.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"

class FtueGameIcon;
namespace kit {
class TextObject;
class TouchGroupButton;
}

// The treasure path beside the running slot: the time left, the running
// stage's task with a vertical bar (or the icon of the game it is played
// in), a button into the path and a win state once the task is done.
class GameViewTeaserFtue : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.ftue.GameViewTeaserClass";
    static constexpr std::int64_t kClockMs = 500;
    static constexpr double kBarEmptyY = 77;

    // Keeps no side bar, as the path's panel always has.
    explicit GameViewTeaserFtue(std::string teaserSlug) : GameViewBaseClass(std::move(teaserSlug), nullptr) {}
    void destroy() override;
    void onTap();

    // What tests read once built.
    const std::shared_ptr<engine::DisplayObject>& barFill() const { return fill_; }
    const std::shared_ptr<engine::Group>& timerGroup() const { return timer_; }
    const std::shared_ptr<engine::Group>& progressGroup() const { return progress_; }
    const std::shared_ptr<engine::Group>& winGroup() const { return win_; }
    const std::shared_ptr<engine::Group>& logo() const { return logo_; }
    const std::shared_ptr<kit::TextObject>& buttonLabel() const { return label_; }
    const std::shared_ptr<kit::TextObject>& timeText() const { return time_; }
    const std::shared_ptr<kit::TextObject>& taskText() const { return task_; }
    const std::shared_ptr<FtueGameIcon>& gameIcon() const { return icon_; }
    std::optional<bool> winShown() const { return winOverlayShown_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void update(const std::string& eventName, bool forced);
    void moveFill(double progress, bool atOnce = false);
    void setGrey(bool grey);
    void showWin(bool show);
    void pulse();
    void bob();

    std::shared_ptr<engine::Group> logo_, timer_, progress_, fillGroup_, iconGroup_, win_, button_;
    std::shared_ptr<engine::DisplayObject> fill_, arrow_;
    std::shared_ptr<kit::TextObject> time_, task_, label_;
    std::shared_ptr<kit::TouchGroupButton> info_, main_;
    std::shared_ptr<FtueGameIcon> icon_;
    std::optional<bool> winOverlayShown_;
    engine::Handle listener_{};
    bool listening_ = false;
};

// The treasure path's flag: it flashes at every change of the path while
// its panel is not the one shown.
class GameViewMiniTeaserFtue : public GameViewMiniBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.ftue.GameViewMiniTeaserClass";
    using GameViewMiniBaseClass::GameViewMiniBaseClass;
    void destroy() override;
    int flashes() const { return flashes_; }

protected:
    void onAssetsComplete(BulkImageList& list) override;

private:
    engine::Handle listener_{};
    bool listening_ = false;
    int flashes_ = 0;
};
