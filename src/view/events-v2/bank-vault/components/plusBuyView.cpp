/*
 * Builds the purchase popup for the Plus offer and runs it until it is closed or the purchase is
 * booked. The constructor lays a dimmer and the board over the parent, starts the entry animations
 * and asks for the price. While no price is known, a timer repeats priceStep, which fills the
 * button's label and then stops the timer. A booked purchase first tells the owner and then
 * removes the popup. Tweens and timer share one tween group, so destroyView can end them together.
 * Removing the popup from the screen does not end the object, so late answers have to check for
 * both.
 */
#include "src/view/events-v2/bank-vault/components/plusBuyView.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/vaultTheme.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

constexpr std::int64_t kPriceStepMs = 500;
// The rewards land 80 to 114 above the middle as one row centred on the
// board (their landing places lie 55 left of the popup's middle, so the row
// moves by that much): the banner and its header stand above them on the
// board's top edge, the title centred under them and the content board with
// its points in the middle below.
constexpr double kBannerY = -135, kHeaderY = -140, kContentX = 0, kPointX = -160, kRewardRowX = 55;
// The close stands where the vault's own close stands, 25 in from the
// screen's corner, and so covers it: beside it, the vault's dimmed close read
// as a second way out.
constexpr double kCloseInset = 25;

using bankvault::theme;

// One reward's flight: its image and scale, the height it starts from, where it lands, how long it
// takes and the rotation it ends on. The starting x is the same for the whole row and is set in
// the constructor.
struct FlyIn {
    const char* image;
    double scale, fromY, toX, toY;
    std::int64_t timeMs;
    double turn;
};

// The growing times make the rewards land one after another from left to right. The images start
// at -360 degrees, so 2880 means nine full turns and an upright landing, while 2190 is six times
// 360 plus 30 and leaves the booster tilted by 30 degrees.
constexpr FlyIn kRewards[] = {
    {"/rewards/PersonalJackpot_chips", 0.35, -100, -120, -100, 1200, 2880},
    {"/rewards/XpBooster_2", 0.4, -80, -80, -80, 1600, 2190},
    {"/rewards/PersonalJackpotBooster_x3", 0.35, -80, -40, -90, 2000, 2160},
    {"/rewards/MatchThree_chips", 0.32, -85, 10, -85, 2300, 2160},
};

}  // namespace

// Takes a sub-group of the given tweens, or a group of its own when none is given, so that
// destroyView calls cancelAll on the popup's group and not on the caller's.
PlusBuyView::PlusBuyView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens,
                         std::function<void()> paymentCallback)
    : tweens_(tweens ? tweens->createSubTweenGroup() : TweenGroup::create()),
      container_(kit::_newGrp(&parent)),
      paymentCallback_(std::move(paymentCallback)) {
    container_->setName("bankvault.plusbuy");
    auto dimmer = engine::Rect::create(container_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    dimmer->setFillColor(0, 0, 0, 0.6);
    // Keeps taps on the dimmed area from reaching the vault underneath.
    kit::Utils::stopPropagation(*dimmer);
    kit::_newImg(container_, theme("/plus/confirm/woodBG"));
    kit::_newImg(container_, theme("/plus/confirm/bannerBG"))->setY(kBannerY);
    kit::_newImg(container_, theme("/plus/confirm/sparkle"))->setY(kHeaderY);
    auto header = kit::_newImg(container_, theme("/plus/confirm/header"));
    header->setY(kHeaderY);
    header->setScale(0.1, 0.1);
    header->setAlpha(0);
    tweens_->to(header, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 300, .easing = ease::outBack});
    for (const FlyIn& fly : kRewards) {
        auto image = kit::_newImg(container_, theme(fly.image));
        // The row offset goes into both start and target: the first reward flies from x = 355 to
        // -120 + 55 = -65.
        image->setPosition(300 + kRewardRowX, fly.fromY);
        image->setScale(fly.scale, fly.scale);
        image->setAlpha(0);
        image->setRotation(-360);
        tweens_->to(image, {.x = fly.toX + kRewardRowX, .y = fly.toY, .alpha = 1, .rotation = fly.turn, .timeMs = fly.timeMs,
                            .easing = ease::inOutQuint});
    }
    kit::_newImg(container_, theme("/plus/confirm/BgContent"))->setPosition(kContentX, 5);
    const std::string path = BankVaultManager::getThemePath();
    kit::Utils::createTextOption(container_.get(), {.text = kit::S_(path + ".plus_payment_popup_title"), .size = 13,
                                                    .font = UiManager::getBoldFont(), .color = "FFFFFF", .x = 0,
                                                    .y = -56, .shadowColor = "000000", .maxAreaWidth = 200});
    // The points rest at y = -22, 6 and 34 and each drops 100 to get there. The lowest has the
    // shortest time, so they settle from the bottom up.
    static constexpr std::int64_t kPointTimes[] = {600, 400, 200};
    for (int i = 0; i < 3; ++i) {
        const double y = -22 + 28 * i;
        auto point = kit::_newGrp(container_);
        point->setPosition(kPointX, y - 100);
        point->setAlpha(0);
        kit::_newImg(point, theme("/plus/confirm/bulletPoint"));
        kit::Utils::createTextOption(point.get(),
                                     {.text = kit::S_(path + ".plus_payment_popup_text" + std::to_string(i + 1)),
                                      .size = 10, .font = UiManager::getBoldFont(), .color = "FFFFFF", .x = 10,
                                      .shadowColor = "000000", .maxAreaWidth = 320, .align = "left", .anchorX = 0});
        tweens_->to(point, {.y = y, .alpha = 1, .timeMs = kPointTimes[i]});
    }
    std::weak_ptr<int> alive = alive_;
    // The label starts empty, and an empty label is what marks the price as still missing, here
    // and in priceStep.
    auto button = kit::Interface::createTextButton(container_.get(),
                                                   {.text = "", .size = 14, .font = UiManager::getBoldFont(),
                                                    .color = "FFFFFF", .shadowColor = "000000", .maxWidth = 55},
                                                   theme("/plus/btnBuy"), [this, alive] {
                                                       if (!alive.expired()) buy();
                                                   });
    button.view->setY(92);
    button.view->setName("bankvault.plusbuy.buy");
    price_ = button.textfield;
    auto close = kit::Interface::createCloseButton(
        container_.get(),
        [this, alive] {
            if (!alive.expired()) destroyView();
        },
        theme("/closeBtn"));
    // On a screen of 960 by 640 this gives x = 455 and y = -295.
    close.view->setPosition(kit::_screenWidth() / 2 - kCloseInset, -kit::_screenHeight() / 2 + kCloseInset);
    close.view->setName("bankvault.plusbuy.close");

    // A price that is already known shows at once, and no timer is started.
    priceStep();
    if (!price_->text().empty()) return;
    priceTimer_ = tweens_->timer(kPriceStepMs, [this, alive] {
        if (!alive.expired()) priceStep();
    }, 0);
}

// Close button or purchase may have run destroyView already, so what it does must bear repeating.
PlusBuyView::~PlusBuyView() { destroyView(); }

// Ends the timer when the popup is off screen or the price is there; otherwise it asks for the
// product and leaves the timer running for another try.
void PlusBuyView::priceStep() {
    if (container_->isRemoved()) return tweens_->stopTimer(priceTimer_);
    if (auto price = bankVaultManager->getPlusPrice()) {
        price_->setText(*price);
        return tweens_->stopTimer(priceTimer_);
    }
    std::weak_ptr<int> alive = alive_;
    bankVaultManager->loadPlusProduct([this, alive] {
        // The answer may come after the popup was destroyed or removed, or after another answer
        // filled the label. The timer is left alone here: its next step finds the price and stops
        // it.
        if (!alive.expired() && !container_->isRemoved() && price_->text().empty()) {
            if (auto price = bankVaultManager->getPlusPrice()) price_->setText(*price);
        }
    });
}

// Closing the popup while the purchase is pending does not silence it: as long as the owner keeps
// the object, paymentCallback still runs. That callback must not destroy the popup, since
// destroyView is called on it right afterwards.
void PlusBuyView::buy() {
    std::weak_ptr<int> alive = alive_;
    bankVaultManager->buyPlusFeature([this, alive] {
        if (alive.expired()) return;
        if (auto callback = paymentCallback_) callback();
        destroyView();
    });
}

void PlusBuyView::destroyView() {
    // Tweens and price timer go first, so that none of them works on objects already removed.
    tweens_->cancelAll();
    container_->removeSelf();
}
