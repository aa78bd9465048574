#pragma once

#include <cstdint>
#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
struct BulkImageList;

// The derby competition's help: background, logo, one information picture,
// a continue and a close button, all remote pictures carrying their texts.
// Any picture that fails closes it; the buttons pop in and only answer once
// the entrance is over; the darkened background closes it at any time.
class DerbyHelpOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.rivozadiravi2-derby.helpteaser-overlay";
    static constexpr std::int64_t kCloseButtonDelayMs = 750, kContinueDelayMs = 1000, kPopMs = 500;
    static constexpr std::int64_t kPulseMs = 1000;

    // params: {teaserData (the help record), eventId, isButtonAction, callBack}.
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // The parts tests read; null until the pictures are in.
    const std::shared_ptr<BulkImageList>& images() const { return list_; }
    bool buttonsActive() const { return active_; }
    const std::shared_ptr<engine::DisplayObject>& closeButton() const { return closeButton_; }
    const std::shared_ptr<engine::DisplayObject>& continueButton() const { return continueButton_; }

private:
    void build(BulkImageList& list);
    void pulse();
    void onButton();

    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<engine::DisplayObject> closeButton_, continueButton_;
    bool active_ = false, built_ = false;
};

void registerDerbyHelpOverlay(OverlayRegistry& registry);
