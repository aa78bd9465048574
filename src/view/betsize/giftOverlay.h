#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"
#include "utils/JsonBox.h"

class OverlayRegistry;
class TweenGroup;
namespace kit {
class TextObject;
}
namespace betsizeRewardIcon {
class Icon;
}

// "src.view.betsize.giftOverlay": the reward of a bet-size challenge as a
// gift box. The box comes in and idles until a touch ends on it or on the
// open label; the items then rise out of it one after another and line up
// above it, and a touch on the row or on the collect label collects them
// (the screen goes and a heartbeat brings the new state).
class BetSizeGiftOverlay : public Overlay {
public:
    static constexpr const char* kModule = "src.view.betsize.giftOverlay";
    static constexpr std::int64_t kIdleFirstMs = 2000, kIdleEveryMs = 6000;
    static constexpr std::int64_t kRiseFirstMs = 200, kRiseStepMs = 400, kRiseMs = 700;
    static constexpr std::int64_t kCollectLabelMs = 300, kCollectBlinkInMs = 2000;
    static constexpr double kRise = 180, kSlot = 120;
    // The row under the headline has room for this many icons.
    static constexpr std::size_t kMostItems = 3;

    ~BetSizeGiftOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

    // The steps a touch starts (tests call them as a finger would).
    void open();
    void collect();

    // What tests look at and touch.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& box() const { return box_; }
    const std::shared_ptr<engine::Group>& rays() const { return rays_; }
    const std::shared_ptr<engine::Group>& row() const { return row_; }
    const std::shared_ptr<engine::DisplayObject>& lid() const { return lid_; }
    const std::shared_ptr<engine::DisplayObject>& greyCover() const { return grey_; }
    const std::shared_ptr<kit::TextObject>& openLabel() const { return openLabel_; }
    const std::shared_ptr<kit::TextObject>& collectLabel() const { return collectLabel_; }
    const std::vector<std::shared_ptr<betsizeRewardIcon::Icon>>& icons() const { return icons_; }
    bool isOpened() const { return opened_; }
    bool isRevealed() const { return revealed_; }

private:
    void build();
    void enter();
    void idle();
    void pulseLogo(std::int64_t delayMs);
    void blink(const std::shared_ptr<engine::DisplayObject>& label, bool in, std::int64_t delayMs);
    void reveal();
    // This overlay while the showing that asks still stands, else null: what
    // timers and transitions call back through.
    std::function<std::shared_ptr<BetSizeGiftOverlay>()> self();
    std::function<void()> guarded(void (BetSizeGiftOverlay::*fn)());

    JsonBox items_;  // null: the push named no items
    std::shared_ptr<TweenGroup> tweens_, idle_;
    std::shared_ptr<engine::Group> view_, content_, stage_, rays_, box_, bottom_, inner_, row_;
    std::shared_ptr<engine::DisplayObject> darkener_, panel_, logo_, lid_, grey_;
    std::shared_ptr<kit::TextObject> headline_, openLabel_, collectLabel_;
    std::vector<std::shared_ptr<betsizeRewardIcon::Icon>> icons_;
    std::uint64_t showing_ = 0;
    bool opened_ = false, revealed_ = false, collected_ = false;
};

// The gift overlay and the selection screen under their module paths.
void registerBetSizeOverlays(OverlayRegistry& registry);
