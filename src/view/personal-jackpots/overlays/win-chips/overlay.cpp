/*
 * Shows a chip win: init presents the overlay, starts the coin effect and builds the panel with
 * the amount taken from the params. The amount is only displayed here; nothing in this class
 * credits it. The collect button closes the overlay and then sends a change event, and destroy
 * ends the coin effect before the base class tears down.
 */
#include "src/view/personal-jackpots/overlays/win-chips/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/view/personal-jackpots/ui/Kit.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

void PJPChipsWinOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    auto* group = content().get();
    coins_ = std::make_shared<CoinEffects>(tweenGroup());
    group->insert(coins_->view());
    coins_->view()->setY(-20);
    coins_->stream(200, true);
    auto panel = kit::_newImg(group, "personaljackpots/chips_win/chips_win");
    const auto [w, h] = pjpscreen::panelSize(*panel, 360, 260);
    // With h at 260 the panel's top edge is at -130: the logo's y is -134.8, on that edge, and the
    // title's is -103, inside the panel.
    pjpkit::Logo(group, w, 0.8)->setY(-h / 2 - 4.8);
    auto title = pjpscreen::text(group, kit::S_("pjp.congrats"), 17, -h / 2 + 27);
    // A winAmount that yields no number is shown as 0 instead of stopping the overlay from
    // opening.
    const double amount = jsonvalues::toNumber(engine::json::field(params.data(), "winAmount")).value_or(0);
    auto shown = pjpscreen::text(group, kit::Utils::formatNumber2(amount), 52, -15);
    shown->group()->setName(kAmount);
    pjpscreen::text(group, kit::S_("rewards.reward_chips"), 20, 25);
    // After close() the handler uses no member of the overlay, so it doesn't depend on the
    // overlay's state once closed.
    auto button = pjpkit::Button(group, tweenGroup(), kit::S_("pjp.collect"), [this] {
        close();
        // The payout already stored the chips: the wallet and the bars redraw now.
        connectionManager->_dispatchChangeEvent(false);
    });
    button.view->setY(98);
    button.view->setName(kCollect);
    kit::Anim::bounce(shown->group(), 1.4);
    kit::Anim::bounce(content(), 2);
    kit::Anim::bounce(button.view, 0.4);
    kit::Anim::bounce(title->group(), 2.4);
    kit::Anim::flash(title->group());
    if (soundManager.exists()) soundManager->playSFX("big_chip_fall_short1");
}

void PJPChipsWinOverlay::destroy() {
    // coins_ is null until init has run and again after a first destroy, so the test lets destroy
    // run in either state.
    if (coins_) coins_->destroy();
    coins_.reset();
    BaseOverlay::destroy();
}
