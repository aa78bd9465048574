#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "engine/transition/Easing.h"
#include "src/view/factory/base-overlay.h"

class FtueGameIcon;
class RewardIcon;

// The treasure path's dialogs on the parchment scroll: a parchment between
// two rolls that unroll when the layer opens, a header above it, a button
// at its bottom and a close button in its corner. The path's screen starts
// these layers itself and destroys them; they end by asking the manager to
// hide all layers or by closing the whole screen.
class FtueScrollLayer : public BaseOverlay {
public:
    static constexpr double kRollsApart = 200, kRollsClosed = 20;
    static constexpr const char* kOpenSound = "ftue/sounds/treasure_open_new_round";

    const std::shared_ptr<engine::Group>& header() const { return header_; }
    const std::shared_ptr<engine::Group>& parchment() const { return parchment_; }
    const std::shared_ptr<engine::Group>& button() const { return button_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return close_; }
    // Taps of the button and the close button (tests and scripted runs).
    void tapButton() { if (onButton_) onButton_(); }
    void tapClose() { if (onClose_) onClose_(); }

protected:
    // The scroll with its rolls; the header's picture and title picture
    // (either may be empty); the button labelled textKey.
    void buildScroll(const std::string& ribbon, const std::string& title);
    void addButton(const std::string& textKey, std::function<void()> onTap);
    void addClose(std::function<void()> onTap);
    // Rolls apart and widens the parchment from 10 percent in timeMs.
    void unroll(std::int64_t timeMs, engine::easing::Fn easing);
    // Rolls together and narrows the parchment to 1 percent in timeMs.
    void rollUp(std::int64_t timeMs, engine::easing::Fn easing);
    double parchmentHeight() const { return height_; }

    std::shared_ptr<engine::Group> header_, parchment_, button_, close_;
    std::shared_ptr<engine::DisplayObject> rollLeft_, rollRight_;
    std::function<void()> onButton_, onClose_;
    double height_ = 260;
};

// The running stage's task with its play button into the stage's game.
class FtueTaskOverlay final : public FtueScrollLayer {
public:
    static constexpr const char* kModule = "src.view.ftue.overlays.taskOverlay";
    static constexpr std::int64_t kOpenMs = 500, kCloseMs = 500, kPulseMs = 2000;
    void init(const OverlayParams& params) override;
    const std::string& gameSlug() const { return gameSlug_; }
    const std::string& title() const { return title_; }

private:
    void play();
    void closeLayer();
    std::string gameSlug_, title_;
    bool leaving_ = false;
};

// The finished task: the stage's game icon with a check mark; continuing
// turns the map towards the waiting chest.
class FtueStageCompleteOverlay final : public FtueScrollLayer {
public:
    static constexpr const char* kModule = "src.view.ftue.overlays.stageCompleteOverlay";
    void init(const OverlayParams& params) override;
    void destroy() override;
    std::int64_t stageId() const { return stageId_; }
    const std::shared_ptr<FtueGameIcon>& icon() const { return icon_; }

private:
    void next();
    std::int64_t stageId_ = 0;
    std::shared_ptr<FtueGameIcon> icon_;
    bool leaving_ = false;
};

// What an opened chest holds; continuing collects it, once.
class FtueChestRewardOverlay final : public FtueScrollLayer {
public:
    static constexpr const char* kModule = "src.view.ftue.overlays.chestRewardOverlay";
    static constexpr double kIconGap = 120;
    // As many icons as the parchment's row holds on the narrowest screen: a
    // longer list from the server would only be drawn off screen.
    static constexpr std::size_t kMostIcons = 9;
    static constexpr std::int64_t kIconStepMs = 300, kOpenMs = 300, kCloseMs = 300, kEndMs = 310;
    void init(const OverlayParams& params) override;
    void destroy() override;
    const std::vector<std::shared_ptr<RewardIcon>>& rewardIcons() const { return rewardIcons_; }

private:
    void collect();
    std::vector<std::shared_ptr<RewardIcon>> rewardIcons_;
    bool collecting_ = false;
};

// The end of the path; closing it closes the screen and reloads the state.
class FtueFinishedOverlay final : public FtueScrollLayer {
public:
    static constexpr const char* kModule = "src.view.ftue.overlays.finishedOverlay";
    void init(const OverlayParams& params) override;

private:
    void finish();
    bool leaving_ = false;
};
