#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/winladder.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace engine::widgets {
class ScrollView;
}
namespace kit {
class RemoteSourceImage;
}

// Every step of the slot race's win ladder with its reward, the steps
// reached lit, the highest reached one behind the selection frame with the
// player's avatar pointing at it. It reads the flags and the steps once, at
// opening; the go button closes it.
class SlotRaceWinLadderOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.rivozadiravi2.scenario.SLOT-RACE.win-ladder-overlay";
    static constexpr double kLadderWidth = 270, kLadderHeight = 126, kRowGap = 28, kFirstRowOffset = 17;
    static constexpr std::int64_t kSelectFlashMs = 2000, kScrollMs = 500;
    static constexpr double kAvatarSize = 35, kAvatarScale = 0.78, kGaugeX = 270;

    // The picture and the text a reward shows (no picture: empty).
    struct RewardLook {
        std::string image, text;
    };
    static RewardLook rewardLook(const SlotRaceSetup& setup, const nlohmann::json& reward, bool reached);

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // What the overlay shows (tests read these), highest step first.
    struct Row {
        double flags = 0;
        bool reached = false;
        std::string frame;  // the frame picture
        double frameAlpha = 1;
        RewardLook reward;
    };
    const std::vector<Row>& rows() const { return rows_; }
    // The content position the ladder was sent to, and whether it glided.
    double ladderY() const { return ladderY_; }
    bool ladderGlided() const { return glided_; }
    bool hintShown() const { return hintShown_; }
    double flagCount() const { return count_; }
    const std::shared_ptr<kit::RemoteSourceImage>& avatar() const { return avatar_; }
    const std::shared_ptr<engine::DisplayObject>& goButton() const { return goButton_; }

private:
    SlotRaceSetup setup_;
    double count_ = 0;
    std::vector<slotrace::WinLadderStep> steps_;
    std::vector<Row> rows_;
    std::shared_ptr<engine::widgets::ScrollView> ladder_;
    std::shared_ptr<engine::DisplayObject> selection_, goButton_;
    std::shared_ptr<kit::RemoteSourceImage> avatar_;
    double ladderY_ = 0;
    bool glided_ = false, hintShown_ = false;

    void buildLadder(engine::Group& content);
    void addPointer(engine::Group& content, double y);
};

void registerSlotRaceWinLadderOverlay(OverlayRegistry& registry);
