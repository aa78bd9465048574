/*
 * Builds the prize shown on a vault tile and plays its entry. The constructor creates the image,
 * two texts, badge and icon invisible inside one container, then queues tweens in a group of its
 * own that fade and move or scale them to their rest. A tap on the badge goes through
 * bankVaultManager to the overlay's Plus view. hideView stops the animation and reports back at
 * once, and destroy, which the destructor also runs, takes the parts off the display.
 */
#include "src/view/events-v2/bank-vault/components/prizeComp.h"

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/vaultOverlayLink.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

// The field starts at alpha 0, and y is only where its entry begins: without the constructor's
// tween the text would stay invisible.
std::shared_ptr<kit::TextObject> prizeText(engine::Group& parent, const std::string& text, double maxWidth, double y) {
    kit::TextOption option;
    option.text = text;
    option.font = UiManager::getBoldFont();
    option.size = 11;
    option.color = "FFFFFF";
    option.shadowColor = "000000";
    option.maxWidth = maxWidth;
    option.x = 13;
    option.y = y;
    auto field = kit::Utils::createTextOption(&parent, option);
    field->group()->setAlpha(0);
    return field;
}

}  // namespace

PrizeComp::PrizeComp(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweenGroup,
                     const std::string& imagePath, int idx, std::int64_t delayMs, const Options& options,
                     bool isPlus)
    : tweens_(tweenGroup ? tweenGroup->createSubTweenGroup() : TweenGroup::create()),
      container_(kit::_newGrp(&parent)) {
    const bool upper = idx <= 2;
    const std::string theme = BankVaultManager::getThemePath();

    prizeImg_ = kit::_newImg(container_, imagePath);
    prizeImg_->setPosition(-39, upper ? -21 : 11);
    prizeImg_->setScale(0.2, 0.2);
    prizeImg_->setAlpha(0);
    // The image leads the texts: with delayMs 1000 it starts at 700 ms and is done at 1100, while
    // name and amount run from 1000 to 1400.
    tweens_->to(prizeImg_, {.alpha = 1, .xScale = 0.5, .yScale = 0.5, .timeMs = 400,
                            .delayMs = static_cast<std::int64_t>(0.7 * static_cast<double>(delayMs)),
                            .easing = ease::inOutQuint});

    name_ = prizeText(*container_, options.name, 75, 6);
    amount_ = prizeText(*container_, options.amount, 70, 0);
    tweens_->to(name_->group(), {.y = upper ? -35.0 : -3.0, .alpha = 1, .timeMs = 400, .delayMs = delayMs,
                                 .easing = ease::inOutQuint});
    tweens_->to(amount_->group(), {.y = upper ? -22.0 : 10.0, .alpha = 1, .timeMs = 400, .delayMs = delayMs,
                                   .easing = ease::inOutQuint});

    badge_ = kit::_newImg(container_, theme + "/main/badgePlusX2");
    badge_->setPosition(65, upper ? -5 : 25);
    icon_ = kit::_newImg(container_, theme + (isPlus ? "/raffle/iconValidTicket" : "/main/lockIcon_small"));
    // Placed from the badge, so it follows the tile's half: (75, 4) on an upper tile, (75, 34) on
    // a lower one.
    icon_->setPosition(badge_->x() + 10, badge_->y() + 9);
    // The lock pops to 1.3 and back to 1, the check to 0.9 and settles at 0.7.
    const double iconPeak = isPlus ? 0.9 : 1.3, iconRest = isPlus ? 0.7 : 1;
    struct Pop {
        std::shared_ptr<engine::DisplayObject> object;
        double peak, rest;
    };
    for (const Pop& pop : {Pop{badge_, 1.3, 1}, Pop{icon_, iconPeak, iconRest}}) {
        pop.object->setAlpha(0);
        // The callback belongs to a tween of this same group, so it holds the group weakly; a
        // strong pointer could keep the group alive through its own tween.
        std::weak_ptr<TweenGroup> weak = tweens_;
        const double rest = pop.rest;
        tweens_->to(pop.object, {.alpha = 1, .xScale = pop.peak, .yScale = pop.peak, .timeMs = 100,
                                 .delayMs = delayMs + 100, .onComplete = [weak, rest](engine::DisplayObject& o) {
                                     auto tweens = weak.lock();
                                     if (!tweens) return;
                                     tweens->to(o.shared_from_this(), {.xScale = rest, .yScale = rest, .timeMs = 200,
                                                                       .easing = ease::inOutQuint});
                                 }});
    }

    badge_->setName("bankvault.prize.badge");
    badge_->setHitTestable(true);
    badge_->addTapListener([](const engine::TapEvent&) {
        if (auto overlay = bankVaultManager->getVaultOverlay()) overlay->showPlusView();
        return true;  // not also a tap on the tile
    });
}

PrizeComp::~PrizeComp() { destroy(); }

// Nothing is animated out: the callback runs before this returns, and the parts stay on the
// display until destroy.
void PrizeComp::hideView(const std::function<void()>& callBack) {
    tweens_->cancelAll();
    if (callBack) callBack();
}

// Can run twice, by a call and again from the destructor, so the pointers are kept and no step may
// count on the parts still being attached.
void PrizeComp::destroy() {
    tweens_->cancelAll();
    for (const auto& part : {prizeImg_, badge_, icon_}) part->removeSelf();
    name_->group()->removeSelf();
    amount_->group()->removeSelf();
    container_->removeSelf();
}
