/*
 * Builds the vault's left-hand menu: a column that holds the end-time block and buttons which pop
 * in, react to taps and swap their looks. MainMenu hands its group and tween group to each button
 * it creates and returns the button without keeping it. A button's tap runs through handleTap,
 * which clears the live marker before it calls the owner's action.
 */
#include "src/view/events-v2/bank-vault/components/mainMenu.h"

#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/vaultTheme.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

// The x of buttons and timer inside the menu. On a screen 480 wide without a safe area inset the
// menu starts at -230, so they are centred at -200.
constexpr double kCentre = 30;

using bankvault::theme;

}  // namespace

VaultMenuButton::VaultMenuButton(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens, double y,
                                 Look look, std::function<void()> onTap)
    : tweens_(tweens), look_(std::move(look)), onTap_(std::move(onTap)), view_(kit::_newGrp(&parent)) {
    view_->setName(look_.name);
    view_->setPosition(kCentre, y);
    image_ = kit::_newImg(view_, look_.image);
    if (!look_.icon.empty()) {
        icon_ = kit::_newImg(view_, look_.icon);
        icon_->setY(-22);
        icon_->setScale(0.2, 0.2);
        tweens_->to(icon_, {.xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = look_.iconDelayMs,
                            .easing = ease::inOutBack});
    }
    if (!look_.label.empty()) {
        kit::Utils::createTextOption(view_.get(), {.text = look_.label, .size = 12, .font = UiManager::getBoldFont(),
                                                   .color = "FFFFFF", .y = 5, .shadowColor = "000000",
                                                   .maxWidth = 60});
    }
    // Scale and alpha run as two tweens because their times differ: the button is fully opaque
    // after 300 ms but still grows until 600 ms.
    view_->setAlpha(0);
    view_->setScale(0.2, 0.2);
    tweens_->to(view_, {.xScale = 1, .yScale = 1, .timeMs = 600, .easing = ease::outBack});
    tweens_->to(view_, {.alpha = 1, .timeMs = 300, .easing = ease::inQuad});
    // The listener holds a raw this, and the view can outlive the button through other owners. The
    // weak token tells it that the button is gone.
    std::weak_ptr<int> alive = alive_;
    view_->addTapListener([this, alive](const engine::TapEvent&) {
        if (!alive.expired()) handleTap();
        return true;
    });
}

void VaultMenuButton::handleTap() {
    if (deactivated_) return;
    removeAttention();
    soundManager->playSFX("click1");
    // Called last, since the action may close the menu and release this button.
    if (onTap_) onTap_();
}

void VaultMenuButton::deactivate(bool flag) {
    deactivated_ = flag;
    // The icon is optional and stays null when the look names none.
    for (const auto& part : {image_, icon_}) {
        if (!part) continue;
        if (flag) engine::setFillEffect(*part, "grayscale");
        else engine::clearFillEffect(*part);
    }
}

void VaultMenuButton::active(bool flag) {
    active_ = flag;
    const auto old = image_;
    // The new picture is added on top of the group, so it is sent to the back below; otherwise it
    // would cover the icon and the label.
    image_ = kit::_newImg(view_, flag ? look_.activeImage : look_.image);
    old->removeSelf();
    image_->toBack();
    // The grey effect belonged to the old image object and has to be set again on the new one.
    if (deactivated_) engine::setFillEffect(*image_, "grayscale");
}

void VaultMenuButton::attention() {
    // A second call replaces the marker, so two never stack up.
    if (marker_) marker_->removeSelf();
    soundManager->playSFX("oktober_notification");
    marker_ = kit::_newImg(view_, theme("/raffle/iconLive"));
    marker_->setPosition(28, -24);
    marker_->setAlpha(0);
    marker_->setScale(2.2, 2.2);
    tweens_->to(marker_, {.alpha = 1, .timeMs = 100});
    tweens_->to(marker_, {.xScale = 1, .yScale = 1, .timeMs = 350, .easing = ease::inOutBack});
}

void VaultMenuButton::removeAttention() {
    if (!marker_) return;
    // The member is emptied before the tween starts: hasLiveMarker turns false at once, and a new
    // attention can add its own marker while the old one shrinks and removes itself.
    auto marker = std::move(marker_);
    marker_.reset();
    tweens_->to(marker, {.xScale = 0.1, .yScale = 0.1, .timeMs = 350, .easing = ease::inOutBack,
                         .onComplete = [](engine::DisplayObject& m) { m.removeSelf(); }});
}

MainMenu::MainMenu(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens)
    : tweens_(tweens), view_(kit::_newGrp(&parent)) {
    // 10 right of the safe area's left edge, in the centred content's units.
    const auto& metrics = engine::displayMetrics();
    view_->setX(-kit::_screenWidth() / 2 + metrics.safeArea.left + 10);
}

std::shared_ptr<VaultMenuButton> MainMenu::createButton(double y, VaultMenuButton::Look look,
                                                        std::function<void()> onTap) {
    return std::make_shared<VaultMenuButton>(*view_, tweens_, y, std::move(look), std::move(onTap));
}

void MainMenu::createTimer(double y, const std::string& image) {
    auto block = kit::_newGrp(view_);
    block->setPosition(kCentre, y);
    kit::_newImg(block, image);
    const std::string path = BankVaultManager::getThemePath();
    kit::Utils::createTextOption(block.get(), {.text = kit::S_(path + ".endsin"), .size = 8,
                                               .font = UiManager::getRegularFont(), .color = "FFFFFF", .y = -6,
                                               .maxWidth = 60});
    kit::Utils::createTextOption(block.get(), {.text = bankVaultManager->getEventEndDateString(), .size = 12,
                                               .font = UiManager::getBoldFont(), .color = "65E3FD", .y = 5,
                                               .maxWidth = 60});
    block->setName("bankvault.menu.endtime");
}
