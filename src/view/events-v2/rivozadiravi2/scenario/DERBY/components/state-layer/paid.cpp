/*
 * Shows the paid entry's box with a cancel button, and passes one cancel at a time to the service.
 * A flag blocks further taps while the cancel stands, and is lowered only when the service call
 * returns false.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/paid.h"

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kOrY = 22, kCancelY = 45, kInfoY = 68, kInfoWidth = 112;
}  // namespace

DerbyPaidLayer::DerbyPaidLayer(const DerbySetup& setup) : DerbyStateLayer(setup) {
    view_->setName("derby.state.paid");
    addBox("rivozadiravi2_derby2019.paid_desc");
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("rivozadiravi2_derby2019.or"), .size = 10, .y = kOrY});
    cancel_ = makeDerbyLayerButton(*view_, setup_, "pistol/vyk_btn_yellow",
                                   kit::S_("rivozadiravi2_derby2019.cancel_button"), "", [this] { onCancel(); });
    cancel_.view->setY(kCancelY);
    cancel_.view->setName("derby.state.paid.cancel");
    // Without a stake the pointer stays null, so whoever calls cancelInfo() must allow for that.
    if (Rivozadiravi2->getGameAmount() > 0) {
        cancelInfo_ = kit::Utils::createTextOption(
            view_.get(),
            {.text = kit::S_("rivozadiravi2_derby2019.cancel_info"), .size = 9, .y = kInfoY, .maxAreaWidth = kInfoWidth});
    }
}

void DerbyPaidLayer::onCancel() {
    if (acted_) return;
    // Raised before the service is called, so a tap that comes in during the call is already
    // ignored.
    acted_ = true;
    slotrace::playSound(setup_, "horse_snort");
    cancel_.setGrey(true);
    if (Rivozadiravi2->cancelBet()) return;
    acted_ = false;
    cancel_.setGrey(false);
}
