#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
struct BulkImageList;

// The spin-rewards help: a localized background with its button below, from
// the event's "infolayer" folder, behind a loader while they load. A tap
// anywhere closes it, and so does a picture that fails to load.
class SpinRewardsHelpOverlay final : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.spinrewards.helpteaser-overlay";
    static constexpr double kButtonBelow = 125;

    // params: {teaserData (the help record: slug, theme), eventId, isButtonAction, callBack}.
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

private:
    void build(BulkImageList& list);

    std::shared_ptr<BulkImageList> list_;
};

void registerSpinRewardsHelpOverlay(OverlayRegistry& registry);
