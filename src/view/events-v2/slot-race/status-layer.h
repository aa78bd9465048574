#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/winladder-list.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;

namespace channelrace::slot {

// The player's flag ladder of the slot race: each level with the flags it
// needs and its reward, the levels the flag count reaches lit, the highest
// of them selected with the player's avatar pointing at it, and the flag
// count. It shows the values of its opening and follows no later change.
class StatusLayer : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.slot-race.status-layer";
    static constexpr std::int64_t kSelectionFadeMs = 1000;
    static constexpr double kSelectionAlpha = 0.6;

    // The icon a reward shows: "wintergift", "tc", "3gewinnt" or "chips".
    static std::string iconKind(const nlohmann::json& reward);

    void init(const OverlayParams& params) override;
    void closeLayer() { close(); }
    void destroy() override;

    // What the layer shows (tests read these).
    const slotrace::WinLadderList& ladder() const { return ladder_; }
    const std::string& countText() const { return countText_; }
    const std::shared_ptr<engine::DisplayObject>& closeButton() const { return closeButton_; }

private:
    void paintRow(engine::Group& row, const slotrace::WinLadderStep& step, bool reached);
    void pulseSelection();

    SlotRaceSetup setup_;
    slotrace::WinLadderList ladder_;
    std::string countText_;
    std::shared_ptr<engine::DisplayObject> closeButton_;
};

void registerSlotRaceStatusLayer(OverlayRegistry& registry);

}  // namespace channelrace::slot
