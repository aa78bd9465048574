#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/winladder-list.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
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
    static constexpr double kLadderHeight = slotrace::WinLadderList::kHeight;
    static constexpr std::int64_t kSelectFlashMs = 2000;
    static constexpr double kGaugeX = 270;

    // The picture and the text a reward shows (no picture: empty).
    struct RewardLook {
        std::string image, text;
    };
    static RewardLook rewardLook(const SlotRaceSetup& setup, const nlohmann::json& reward, bool reached);

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // What the overlay shows (tests read these), highest step first.
    struct Row : slotrace::WinLadderList::Row {
        RewardLook reward = {};
    };
    const std::vector<Row>& rows() const { return rows_; }
    // The content position the ladder was sent to, and whether it glided.
    double ladderY() const { return ladder_.ladderY(); }
    bool ladderGlided() const { return ladder_.glided(); }
    bool hintShown() const { return ladder_.hintShown(); }
    double flagCount() const { return count_; }
    const std::shared_ptr<kit::RemoteSourceImage>& avatar() const { return ladder_.avatar(); }
    const std::shared_ptr<engine::DisplayObject>& goButton() const { return goButton_; }

private:
    SlotRaceSetup setup_;
    double count_ = 0;
    std::vector<slotrace::WinLadderStep> steps_;
    std::vector<Row> rows_;
    slotrace::WinLadderList ladder_;
    std::shared_ptr<engine::DisplayObject> goButton_;

    void buildLadder(engine::Group& content);
};

void registerSlotRaceWinLadderOverlay(OverlayRegistry& registry);
