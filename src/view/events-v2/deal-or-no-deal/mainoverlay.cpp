/*
 * Keeps the table in step with the game's record. Each change the manager reports runs through
 * three rules: one for the choose layer, one for the offer and one for the finish. They compare
 * the status with the layers present, then create, refresh or dismiss them. A case being revealed
 * holds back both the choose layer's exit and the offer's entrance, until the choose layer's
 * callback runs the rules again. Dismissed layers move to the leaving lists, which own them while
 * they slide out. Closing and finishing share one fade, guarded by hiding_.
 */
#include "src/view/events-v2/deal-or-no-deal/mainoverlay.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/assetManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/deal-or-no-deal/components/winlist.h"
#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"
#include "src/view/events-v2/deal-or-no-deal/layer/chooselayer.h"
#include "src/view/events-v2/deal-or-no-deal/layer/deallayer.h"
#include "src/view/events-v2/deal-or-no-deal/layer/tableLayout.h"
#include "utils/kit/Globals.h"

namespace {

constexpr const char* kMask = "assets/masks/dealnodeal/mainbg_mask.png";
using briefcasetable::kCloseX;
using briefcasetable::kCloseY;

}  // namespace

BriefcaseMainOverlay::BriefcaseMainOverlay(const BriefcaseTheme& theme) : theme_(theme) {}

// Defined here, where WinList is a complete type; the header merely declares it, and unique_ptr
// needs the full type to delete it.
BriefcaseMainOverlay::~BriefcaseMainOverlay() = default;

void BriefcaseMainOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Remembered so that the sound switch and destroy can bring back the volume found on opening.
    volume_ = soundManager->getVolume();
    hiding_ = false;
    soundOn_ = true;
    const std::string folder = theme_.pack + "/mainlayer/";
    // Creation order is drawing order: the layers slide between the backdrop and the border, and
    // the list with its buttons lies on top. The mask clips layers_ alone.
    background_ = engine::Group::create(content().get());
    layers_ = engine::Group::create(content().get());
    foreground_ = engine::Group::create(content().get());
    list_ = engine::Group::create(content().get());
    kit::_newImg(background_, folder + "border_bg");
    if (engine::setMask(*layers_, kMask)) {
        const double scale = assetManager->getMaskSize();
        engine::setMaskScale(*layers_, scale, scale);
    } else {
        engine::log::warn(theme_.managerKey + ": the table's mask is missing; its layers are not clipped");
    }
    kit::_newImg(foreground_, folder + "border");
    auto* game = briefcaseGame();
    winList_ = std::make_unique<WinList>(theme_, game ? std::optional(game->getRewards()) : std::nullopt);
    winList_->getView()->setPosition(briefcasetable::kListX, briefcasetable::kListTop);
    winList_->getView()->setScale(briefcasetable::kListScale, briefcasetable::kListScale);
    list_->insert(winList_->getView());
    present();
    dealRule();
    chooseRule();
    content()->setAlpha(0);
    tweenGroup()->to(content(), {.alpha = 1, .timeMs = kFadeInMs});

    close_ = kit::_newImg(list_, folder + "close_btn");
    close_->setPosition(kCloseX, kCloseY);
    close_->addTapListener([this](const engine::TapEvent&) {
        // During a fade the tap is ignored, so closing cannot cut short a finish that is about to
        // reopen.
        if (!isDestroyed() && !hiding_) fadeAndClose(kCloseFadeMs, false);
        return true;
    });
    on_ = kit::_newImg(list_, folder + "sound_on");
    off_ = kit::_newImg(list_, folder + "sound_off");
    // Both images share one spot, at y -124 + 42 = -82, and one handler, since the switch toggles
    // and shows one of them at a time.
    for (const auto& image : {on_, off_}) {
        image->setPosition(kCloseX, kCloseY + briefcasetable::kSoundDrop);
        image->addTapListener([this](const engine::TapEvent&) {
            if (!isDestroyed()) switchSound();
            return true;
        });
    }
    off_->setVisible(false);
    // Registered last, when the list and layers that updateData touches exist. `this` is the key
    // by which destroy removes it.
    if (game) game->addListenerCallback(this, [this] { updateData(); });
}

bool BriefcaseMainOverlay::caseOnShow() const { return choose_ && choose_->isSuitCaseOpen(); }

void BriefcaseMainOverlay::updateData() {
    auto* game = briefcaseGame();
    if (isDestroyed() || !game) return;
    winList_->updateData(game->getRewards());
    chooseRule();
    dealRule();
    finishRule();
}

void BriefcaseMainOverlay::dealRule() {
    auto* game = briefcaseGame();
    if (!game || isDestroyed()) return;
    // An offer that arrives while a case is open creates nothing yet; the refresh after the reveal
    // comes through here again. A record without an "offer" entry counts as 0.
    if (!deal_ && game->isStatusOffer() && !caseOnShow()) {
        deal_ = DealLayer::create(theme_, game->getOfferData().value("offer", 0.0));
        deal_->fadeIn();
        layers_->insert(deal_->getView());
    } else if (!game->isStatusOffer() && deal_) {
        // The move leaves deal_ null, so a new offer can get its own layer while the old one is
        // still sliding out.
        leavingDeal_.push_back(std::move(deal_));
        leavingDeal_.back()->fadeOut();
    }
}

void BriefcaseMainOverlay::chooseRule() {
    auto* game = briefcaseGame();
    if (!game || isDestroyed()) return;
    if (!choose_ && game->isStatusCollect()) {
        choose_ = ChooseLayer::create(theme_, [this] { updateData(); });
        choose_->fadeIn();
        layers_->insert(choose_->getView());
    } else if (!game->isStatusCollect() && choose_ && !caseOnShow()) {
        leavingChoose_.push_back(std::move(choose_));
        leavingChoose_.back()->fadeOut();
    } else if (choose_) {
        choose_->updateData();
    }
}

void BriefcaseMainOverlay::finishRule() {
    auto* game = briefcaseGame();
    // Records that arrive during a fade stop at hiding_, so the fade is not started twice, and a
    // table the player is closing does not reopen.
    if (!game || isDestroyed() || !game->isStatusFinished() || hiding_) return;
    fadeAndClose(kFinishFadeMs, true);
}

void BriefcaseMainOverlay::fadeAndClose(std::int64_t ms, bool reopen) {
    hiding_ = true;
    tweenGroup()->to(content(), {.alpha = 0, .timeMs = ms, .onComplete = [this, reopen](engine::DisplayObject&) {
                                     if (isDestroyed()) return;
                                     // The close ends this transition: nothing of it is read after.
                                     const bool again = reopen;
                                     uiManager->hideOverlay();
                                     if (again) dealnodealmanager->openDealOverlay();
                                 }});
}

void BriefcaseMainOverlay::switchSound() {
    soundOn_ = !soundOn_;
    // Changes the sound manager's volume as a whole, not just the table's own sounds.
    soundManager->setVolume(soundOn_ ? volume_ : 0);
    on_->setVisible(soundOn_);
    off_->setVisible(!soundOn_);
}

// Puts the volume back first, or a muted table would leave the game silent. The listener goes
// before the layers, so no record reaches a half-dismantled table. Current layers join the leaving
// ones so that one pass destroys them all, while the base overlay is still there.
void BriefcaseMainOverlay::destroy() {
    soundManager->setVolume(volume_);
    if (auto* game = briefcaseGame()) game->removeListenerCallback(this);
    if (deal_) leavingDeal_.push_back(std::move(deal_));
    if (choose_) leavingChoose_.push_back(std::move(choose_));
    for (const auto& layer : leavingDeal_) layer->destroy();
    for (const auto& layer : leavingChoose_) layer->destroy();
    leavingDeal_.clear();
    leavingChoose_.clear();
    if (winList_) winList_->destroy();
    winList_.reset();
    BaseOverlay::destroy();
}
