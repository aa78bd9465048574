#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "src/view/ftue/baseClass/RemoteAssetBaseClass.h"

class ExplodeEffect;
class FtueInfoBubble;
namespace kit {
class TouchGroupButton;
}

// One stage of the treasure-path map: the thumbnail of its slot game in a
// stone socket with a "PLAY" button, a stone lock or a checkmark by its
// status. A tap asks for the task layer, breaks a newly reached stage's lock
// (the unlock effect, once) or shakes a locked stage with a hint bubble.
// A thumbnail that fails leaves the loader: no socket, no button, no
// listener. The look is fixed at build; the map builds again to change it.
class StageButton : public RemoteAssetObjectBase {
public:
    static constexpr const char* kModule = "src.view.ftue.components.stageComponent";
    // The unlock effect's steps, from the tap.
    static constexpr std::int64_t kExplodeAtMs = 450, kUnlockedAtMs = 950, kUnlockEndMs = 2050;

    struct Record {
        std::int64_t stageId = 1;
        std::string gameSlug;
        std::string state = "run";
    };
    static Record createCompVo(std::int64_t stageId = 1, std::string gameSlug = "", std::string state = "run");
    static std::shared_ptr<StageButton> create(const Record& record);
    ~StageButton() override;

    void onAssetsComplete(BulkImageList& list) override;
    void destroy() override;
    void onTouched();

    // For the map and tests.
    const std::string& state() const { return record_.state; }
    bool hasLock() const { return static_cast<bool>(lockGroup_); }
    bool hasButton() const { return static_cast<bool>(button_); }
    bool hasRays() const { return static_cast<bool>(rayA_); }
    bool isListening() const { return listening_; }
    bool isClickLocked() const { return clickLock_; }
    const std::shared_ptr<FtueInfoBubble>& infoBubble() const { return bubble_; }
    const std::shared_ptr<engine::DisplayObject>& thumbnail() const { return thumb_; }
    const std::shared_ptr<engine::DisplayObject>& lockIcon() const { return lockIcon_; }
    const std::shared_ptr<ExplodeEffect>& burst() const { return burst_; }

private:
    void start(const Record& record);
    void initMainStage();
    void initCompletedState();
    void onLockTouched();
    void showInfoBubble();
    void unlockEffect();
    void initRays();
    void playPulse();
    void lockPulse();
    void onCallback(const std::string& eventName);
    void setDesaturation(double intensity);

    Record record_;
    std::shared_ptr<engine::Group> stage_, playGroup_, lockGroup_, rayGroup_;
    std::shared_ptr<engine::DisplayObject> thumb_, thumbImage_, lockIcon_, rayA_, rayB_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    std::shared_ptr<FtueInfoBubble> bubble_;
    std::shared_ptr<ExplodeEffect> burst_;
    bool clickLock_ = false, playPulsing_ = false, lockPulsing_ = false, listening_ = false;
    engine::Handle listener_{};
};
