/*
 * Puts up a strip at the foot of the screen with a real-money wallet and a cashier button. init
 * builds it hidden; after that two conditions decide whether it is up: the frame's wish, recorded
 * by show and hide, and the lobby state asked of realVuzidiManager. Both meet in follow, which
 * also runs on the lobby switch signal. takeDown clears the recorded wish, so show has to come
 * after init, not before it.
 */
#include "src/view/ui/mainbar-v2/RealVuzidiMainBarClass.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "src/manager/layoutManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/ui/barFade.h"
#include "src/view/ui/mainbar-v2/components/WalletRealVuzidiComponentClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

engine::Global<RealVuzidiMainBarClass> mainRealVuzidiBar;

namespace {
constexpr double kBarWaitAlpha = 0.5, kWalletFromRight = 150, kCashierFromRight = 44, kBottomGap = 2, kRightGap = 4;
}  // namespace

RealVuzidiMainBarClass::RealVuzidiMainBarClass() : tween_(TWEEN->createTweenGroup()) {}

RealVuzidiMainBarClass::~RealVuzidiMainBarClass() {
    if (barLinks.exists()) barLinks->unlink(static_cast<TopBarLink*>(this));
    if (realVuzidiManager.exists()) realVuzidiManager->removeSignalListener(kListener);
    tween_->cancelAll();
    if (view_) view_->removeSelf();
}

void RealVuzidiMainBarClass::init() {
    takeDown();
    build();
    inited_ = true;
    // The callback holds a bare this, so takeDown and the destructor both remove it under
    // kListener.
    realVuzidiManager->addSignalListener(kListener, [this](const std::string& signal, const nlohmann::json&) {
        if (signal == RealVuzidiManager::SIGNALS.SWITCH_VUZIDI) follow(false);
    });
    engine::log::debug("mainRealVuzidiBar.init");
}

void RealVuzidiMainBarClass::build() {
    auto& layout = *layoutManager;
    view_ = _newGrp();
    view_->setName(kModule);
    // Under everything else of the top layer, as the main bar.
    engine::stage().topLayer()->insert(0, view_);
    view_->setVisible(false);
    // At the foot of the screen, where the social lobby's bottom bar stands:
    // the real-money cells' tickers fill the row under the main bar.
    // Its frame stands whole on the screen, a little in from the right edge.
    const double right = layout.getLeft() + layout.getWidth() - kRightGap;
    // Half of kHeight and the gap come off the bottom edge: with a bottom of 320, 320 - 17 - 2
    // puts the centre line at 301.
    const double mid = layout.getBottom() - kHeight / 2 - kBottomGap;

    auto bg = _newImg(view_, kBackground);
    bg->setAnchor(1, 0.5);
    bg->setPosition(right, mid);

    // The real-money wallet is where the player looks back on what was paid
    // in and out: a tap on it opens the transaction history.
    wallet_ = std::make_shared<WalletRealVuzidiComponentClass>(kWalletTag);
    history_ = TouchGroupButton::create(wallet_->content(), [this] { onHistory(); });
    history_->view()->setName(kHistory);
    view_->insert(history_->view());
    history_->view()->setPosition(right - kWalletFromRight, mid);

    cashier_ = TouchGroupButton::create(_newImg(kCashierImage), [this] { onCashier(); });
    cashier_->view()->setName(kCashier);
    view_->insert(cashier_->view());
    cashier_->view()->setPosition(right - kCashierFromRight, mid);
}

// Works on a bar that was never built, since the parts are checked before use. tween_ is emptied
// but kept, because the next build fades with the same group.
void RealVuzidiMainBarClass::takeDown() {
    if (realVuzidiManager.exists()) realVuzidiManager->removeSignalListener(kListener);
    if (wallet_) wallet_->destroy();
    wallet_.reset();
    tween_->cancelAll();
    if (cashier_) cashier_->destroy();
    cashier_.reset();
    if (history_) history_->destroy();
    history_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    inited_ = frameShows_ = waiting_ = false;
}

void RealVuzidiMainBarClass::onCashier() {
    if (waiting_) return;
    realVuzidiManager->showRealShop();
}

void RealVuzidiMainBarClass::onHistory() {
    // The history button keeps its full alpha while waiting, yet its taps are dropped here as
    // well.
    if (waiting_) return;
    realVuzidiManager->showTransactions();
}

bool RealVuzidiMainBarClass::realMoneyBarShown() const { return view_ && view_->isVisible() && view_->alpha() > 0; }

void RealVuzidiMainBarClass::follow(bool atOnce) {
    if (!view_) return;
    // Both conditions must hold to show; losing either one hides the bar. atOnce counts only on
    // the hiding side.
    if (frameShows_ && realVuzidiManager->isRealVuzidiVisible()) {
        showBarView(*tween_, view_);
    } else {
        hideBarView(*tween_, view_, atOnce);
    }
}

void RealVuzidiMainBarClass::show() {
    frameShows_ = true;
    follow(false);
}

void RealVuzidiMainBarClass::hide(bool atOnce) {
    frameShows_ = false;
    follow(atOnce);
}

void RealVuzidiMainBarClass::showWaitState(bool waiting) {
    // A repeated value changes nothing, and before build there is no button to dim, so the call is
    // dropped without being remembered.
    if (!view_ || waiting == waiting_) return;
    waiting_ = waiting;
    cashier_->view()->setAlpha(waiting ? kBarWaitAlpha : 1);
}

void RealVuzidiMainBarClass::reset() {
    // Read first, because takeDown clears view_.
    const bool wasBuilt = view_ != nullptr;
    takeDown();
    if (wasBuilt) engine::log::debug("mainRealVuzidiBar.reset");
}
