/*
 * Runs the money payout as a sequence inside one overlay. init() shows the form; its submit
 * callback passes the texts to PJPManager->prepare(), and the answer puts either the confirmation
 * or the failure notice in the form's place. The confirmation just closes the overlay, while the
 * notice and the close button go through backToCollection().
 */
#include "src/view/personal-jackpots/overlays/win-money/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/uiManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/overlays/win-money/components/Form.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

void PJPMoneyWinOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    auto alive = std::weak_ptr<engine::Group>(view());
    form_ = pjpmoney::Form::create(tweenGroup(), [this, alive](const std::string& email, const std::string& telephone) {
        PJPManager->prepare(email, telephone, [this, alive](bool ok, const nlohmann::json& moneyTransfer) {
            // The answer may arrive after the overlay is gone. The weak view pointer is tested
            // first because isDestroyed() already needs a living object.
            if (alive.expired() || isDestroyed()) return;
            // The form is gone: the player is told the payout was not asked
            // for and is led back to the prize choice, as by the close button.
            if (!ok) {
                auto failed = pjpmoney::FormFailed(tweenGroup(), [this] { backToCollection(); });
                content()->insert(failed);
                kit::Anim::bounce(failed, 1.4);
                return;
            }
            // Once the payout is accepted, the way back to the prize choice is taken away and the
            // confirmation's own button closes the overlay.
            if (closeButton_) closeButton_->setVisible(false);
            auto confirm = pjpmoney::FormConfirm(tweenGroup(), moneyTransfer, [this] { close(); });
            content()->insert(confirm);
            kit::Anim::bounce(confirm, 1.4);
        });
    });
    content()->insert(form_->view());
    kit::Anim::bounce(form_->view(), 1.4);
    auto closeButton = kit::Interface::createCloseButton(content().get(), [this] { backToCollection(); },
                                                         pjpscreen::kCloseImage);
    closeButton.view->setPosition(kit::_screenCenterX() - 25, -kit::_screenCenterY() + 25);
    closeButton.view->setName(kClose);
    closeButton_ = closeButton.view;
}

void PJPMoneyWinOverlay::backToCollection() {
    // After close() no member is touched, only the global manager, so the order holds even if
    // closing ends this object.
    close();
    PJPManager->showCollection();
}

void PJPMoneyWinOverlay::destroy() {
    if (form_) {
        // The coins outlive the form's view, so they are ended here, while form_ still gives
        // access to them.
        if (form_->coins()) form_->coins()->destroy();
        form_->remove();
    }
    form_.reset();
    closeButton_.reset();
    BaseOverlay::destroy();
}
