/*
 * Drops the event's big logo in from above the screen and pulls it back out. The picture is built
 * once, at the first show, and hide leaves it waiting above the top edge, so a later show moves
 * the same object again.
 */
#include "src/view/events-v2/bank-vault/components/bigLogo.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "utils/kit/Globals.h"

namespace ease = engine::easing;

namespace {

// The origin is the screen's centre: at a height of 320 the top edge is -160 and this gives -192.
double hiddenY() { return -0.6 * kit::_screenHeight(); }

}  // namespace

double vaultSafeOriginX() {
    const auto& metrics = engine::displayMetrics();
    return metrics.screenOriginX + metrics.safeArea.left;
}

BigLogo::BigLogo(engine::Group& parent, std::shared_ptr<TweenGroup> tweens)
    : parent_(&parent), tweens_(std::move(tweens)) {}

void BigLogo::show() {
    if (!image_) {
        image_ = kit::_newImg(parent_, BankVaultManager::getThemePath() + "/logo_big/logo_big_" +
                                           localizationManager->getLocaleShort());
        image_->setPosition(vaultSafeOriginX(), hiddenY());
    }
    // A hide still running would pull the logo up against the new drop.
    tweens_->cancel(image_);
    tweens_->to(image_, {.y = -kit::_screenHeight() / 2 + 30, .timeMs = 900, .delayMs = 400,
                         .easing = ease::outBounce});
}

void BigLogo::hide() {
    if (!image_) return;
    tweens_->cancel(image_);
    tweens_->to(image_, {.y = hiddenY(), .timeMs = 600, .easing = ease::outQuad});
}
