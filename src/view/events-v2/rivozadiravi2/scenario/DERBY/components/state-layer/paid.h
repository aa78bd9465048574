#pragma once

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/statelayer.h"

// The paid entry, with its one cancel; a cancel that did not go out (no
// connection) arms the button again.
class DerbyPaidLayer : public DerbyStateLayer {
public:
    explicit DerbyPaidLayer(const DerbySetup& setup);

    void onCancel();

    const DerbyLayerButton& cancelButton() const { return cancel_; }
    // The note that a cancel returns the stake; only for a stake above 0.
    const std::shared_ptr<kit::TextObject>& cancelInfo() const { return cancelInfo_; }

private:
    DerbyLayerButton cancel_;
    std::shared_ptr<kit::TextObject> cancelInfo_;
    bool acted_ = false;
};
