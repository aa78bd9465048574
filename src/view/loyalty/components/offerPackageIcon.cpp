/*
 * Builds a reward's picture with its amount and label, then plays them in on demand. createIcon
 * leaves the icon standing still with the full amount shown; showAnimation blanks it and brings
 * the parts back through timers on the icon's own tween group. The end of the picture's pop sets
 * off both the count-up and the bubbles. After destroy, showAnimation does nothing.
 */
#include "src/view/loyalty/components/offerPackageIcon.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/components/loyaltyText.h"
#include "src/view/loyalty/components/paticleEffect.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {
constexpr std::int64_t kPopMs = 500, kCountMs = 600, kLabelMs = 400, kLabelDelayMs = 400;
constexpr double kRise = 14, kAmountY = 26, kLabelY = 42;
}  // namespace

std::shared_ptr<OfferPackageIcon> OfferPackageIcon::createIcon(const std::string& statusName, const nlohmann::json& amount) {
    auto icon = std::make_shared<OfferPackageIcon>(Key{});
    // An amount that yields no number counts as 0, so the icon is still built.
    icon->amount_ = jsonvalues::toNumber(amount).value_or(0);
    icon->view_ = _newGrp(nullptr);
    icon->view_->setName("loyalty.packageIcon");
    icon->tween_ = TWEEN->createTweenGroup();
    icon->particles_ = LoyaltyParticleEffect::init();
    icon->particles_->view()->setY(40);
    // Inserted first, so the bubbles lie behind the picture, the amount and the label.
    icon->view_->insert(icon->particles_->view());
    icon->image_ = _newImg(icon->view_, "loyalty/offer_icon_" + statusName);

    BorderTextField::Options number;
    number.text.text = Utils::formatNumber(icon->amount_);
    number.text.font = UiManager::getBoldFont();
    number.text.size = 16;
    number.textHex = "ffffff";
    number.borderHex = "000000";
    icon->amountText_ = createTextField(number);
    icon->amountText_->view()->setY(kAmountY);
    icon->amountText_->view()->setName("loyalty.packageIcon.amount");
    icon->view_->insert(icon->amountText_->view());

    icon->label_ = _newGrp(icon->view_);
    Utils::createTextOption(icon->label_.get(),
                            loyaltyview::boldText(S_("loyalty.offer_reward_" + statusName), 9, "edba4c", 0, kLabelY));
    return icon;
}

OfferPackageIcon::~OfferPackageIcon() {
    // The timers and tweens call back through a bare this, so pending ones must end with the icon.
    if (tween_) tween_->cancelAll();
}

void OfferPackageIcon::showAnimation(std::int64_t delayMs) {
    if (destroyed_) return;
    amountText_->text("");
    image_->setVisible(false);
    label_->setVisible(false);
    const double y = image_->y();
    // With delayMs 200 the picture pops from 200 to 700, the count runs from 700 to 1300 and the
    // label fades in from 600 to 1000.
    tween_->timer(delayMs, [this, y] {
        image_->setVisible(true);
        image_->setScale(0.01, 0.01);
        image_->setAlpha(0);
        image_->setY(y + kRise);
        tween_->to(image_, {.y = y, .alpha = 1, .xScale = 1, .yScale = 1, .timeMs = kPopMs,
                            .easing = engine::easing::outBack,
                            .onComplete = [this](engine::DisplayObject&) {
                                // The count starts only here, so the number stays blank until the
                                // picture has reached full size.
                                amountText_->setScore(0);
                                amountText_->showScore(amount_, kCountMs);
                                particles_->startAnimations();
                            }});
    });
    tween_->timer(delayMs + kLabelDelayMs, [this] {
        label_->setVisible(true);
        label_->setAlpha(0);
        tween_->to(label_, {.alpha = 1, .timeMs = kLabelMs});
    });
}

void OfferPackageIcon::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    tween_->cancelAll();
    particles_->destroy();
    view_->removeSelf();
}
