/*
 * Shows one content view at a time: each show method takes the old group off the display before it
 * builds and adds the next. The card and welcome objects are owned apart from the groups they
 * draw, so they end through their own drop helpers, not by removing the group.
 */
#include "src/view/events-v2/bingo/overlay.h"

#include "engine/display/Group.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/events-v2/bingo/components/bingoField.h"
#include "src/view/events-v2/bingo/components/rewardView.h"
#include "src/view/events-v2/bingo/components/welcomeView.h"

BingoOverlay::BingoOverlay() = default;
BingoOverlay::~BingoOverlay() = default;

void BingoOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    oldContentView_.reset();
    // shared_from_this needs a shared owner already in place, which the registry's make_shared
    // provides; this could not run in the constructor.
    bingoManager->setOverlay(std::dynamic_pointer_cast<BingoOverlayLink>(shared_from_this()));
    setDarkenerAlpha(0.8);
    // No view yet, and a tap beside the views closes nothing.
    present();
    disableBackgroundTapClose();
}

void BingoOverlay::removeOldView() {
    if (oldContentView_) oldContentView_->removeSelf();
    oldContentView_.reset();
}

void BingoOverlay::dropCard() {
    // The explicit destroy matters because bingoCard() hands out the shared pointer: another
    // holder could keep the object alive past the reset.
    if (bingoField_) bingoField_->destroy();
    bingoField_.reset();
}

void BingoOverlay::dropWelcome() {
    if (welcomeView_) welcomeView_->destroy();
    welcomeView_.reset();
}

void BingoOverlay::showWelcomeView() {
    removeOldView();
    dropWelcome();
    welcomeView_ = std::make_shared<WelcomeView>();
    oldContentView_ = welcomeView_->createView({tweenGroup()});
    addToContent(oldContentView_);
}

void BingoOverlay::showBingoFieldView() {
    removeOldView();
    dropWelcome();
    dropCard();
    bingoField_ = std::make_shared<BingoCard>();
    oldContentView_ = bingoField_->createView({tweenGroup()});
    addToContent(oldContentView_);
}

void BingoOverlay::showRewardView() {
    removeOldView();
    dropCard();
    dropWelcome();
    oldContentView_ = rewardView::createView({tweenGroup()});
    addToContent(oldContentView_);
}

void BingoOverlay::closeOverlay() {
    // A call that comes while another overlay is current hides nothing.
    if (uiManager->getCurrentOverlay().get() == this) uiManager->hideOverlay();
}

// Null while there is no card. The pointer carries no ownership, so don't keep it across a view
// change.
BingoCardLink* BingoOverlay::card() { return bingoField_.get(); }

void BingoOverlay::destroy() {
    dropCard();
    dropWelcome();
    oldContentView_.reset();
    BaseOverlay::destroy();
    soundManager->stopAll();
}

void registerBingoScreens(OverlayRegistry& registry) {
    registry.add(BingoManager::kOverlay, [] { return std::make_shared<BingoOverlay>(); });
}
