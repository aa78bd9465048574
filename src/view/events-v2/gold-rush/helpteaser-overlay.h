#pragma once

#include <cstdint>
#include <memory>

#include "engine/transition/Transition.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
struct BulkImageList;

// The gold rush's help: one animated page of the event's remote pictures
// (the "gold" and "rush" title, the information planks, the bucket and a
// continue button). The page takes no taps, so any tap closes it through
// the darkened background at once; a touch on a button, once the continue
// button has popped in, fades the page out first and then stops all sounds.
class GoldRushHelpOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.gold-rush.helpteaser-overlay";
    static constexpr std::int64_t kFadeMs = 500, kPulseMs = 1000;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // What tests read.
    bool pressAccepted() const { return pressFlag_; }
    const std::shared_ptr<engine::DisplayObject>& continueButton() const { return continueButton_; }
    const std::shared_ptr<engine::DisplayObject>& closeButton() const { return closeButton_; }
    const std::shared_ptr<engine::Group>& page() const { return page_; }

private:
    void build(BulkImageList& list);
    void enter(const std::shared_ptr<engine::DisplayObject>& part, std::int64_t delayMs, std::int64_t timeMs,
               engine::transition::Params to);
    void pulse();
    void sparkle(std::shared_ptr<engine::DisplayObject> spark, std::int64_t delayMs);
    void onPress();

    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<engine::Group> page_;
    std::shared_ptr<engine::DisplayObject> continueButton_, closeButton_;
    bool pressFlag_ = false, built_ = false;
};

void registerGoldRushHelpOverlay(OverlayRegistry& registry);
