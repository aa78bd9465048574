/*
 * Builds the bet layer's box with a stake button and a free button, and passes the choice to the
 * service. Both handlers share one flag, raised before the service is called and lowered again
 * when the call returns false.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/bet.h"

#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "utils/kit/NumberKit.h"

namespace {
constexpr double kBetY = 30, kNoBetY = 62;
}  // namespace

DerbyBetLayer::DerbyBetLayer(const DerbySetup& setup) : DerbyStateLayer(setup) {
    view_->setName("derby.state.bet");
    addBox("rivozadiravi2_derby2019.bet_desc");
    // The label takes the game amount once, here; onBet reads it again for the wallet check. That
    // check is strict, so a wallet of 100 covers a stake of 100.
    bet_ = makeDerbyLayerButton(*view_, setup_, "pistol/vyk_btn_green", kit::Utils::formatNumber(Rivozadiravi2->getGameAmount()),
                                "common-v2/ico_chip", [this] { onBet(); });
    bet_.view->setY(kBetY);
    bet_.view->setName("derby.state.bet.stake");
    noBet_ = makeDerbyLayerButton(*view_, setup_, "pistol/vyk_btn_yellow", kit::S_("rivozadiravi2_derby2019.nobet_button"),
                                  "", [this] { onNoBet(); });
    noBet_.view->setY(kNoBetY);
    noBet_.view->setName("derby.state.bet.free");
}

void DerbyBetLayer::setActed(bool acted) {
    acted_ = acted;
    bet_.setGrey(acted);
    noBet_.setGrey(acted);
}

void DerbyBetLayer::onBet() {
    // Too few chips: the tap does nothing at all.
    if (acted_ || static_cast<double>(dataManager->getWallet()) < Rivozadiravi2->getGameAmount()) return;
    setActed(true);
    slotrace::playSound(setup_, "horse_snort");
    // On true the flag stays raised, so further taps on either button return early.
    if (!Rivozadiravi2->bet(true)) setActed(false);
}

void DerbyBetLayer::onNoBet() {
    if (acted_) return;
    setActed(true);
    if (!Rivozadiravi2->bet(false)) setActed(false);
}
