/*
 * Builds a banner that offers the multiplier wheel with two buttons, and keeps it in motion while
 * it is up. The build step creates the text line, the buttons and an empty wheel group; place puts
 * the wheel picture into that group, and show starts the count, the turning and the pulsing of the
 * buy button. Whether a wheel exists is asked in build, where it decides about the win line, and
 * asked again in buy before the overlay is opened. Both buttons end by closing the banner.
 */
#include "src/view/ingamenotification/customNotifications/multiWheelNotification.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kMultiWheelBannerHeight = 58;
constexpr double kWidth = 570;
constexpr const char* kFolder = "ingamenotification/multiwheel/";
constexpr const char* kMask = "assets/masks/mainbar-v3/notify_mask.png";
constexpr double kMaskY = 18.1;
constexpr double kChipScale = 0.85, kLineGap = 6, kChipGap = 3;
}  // namespace

std::shared_ptr<MultiWheelNotification> MultiWheelNotification::create() {
    return std::make_shared<MultiWheelNotification>();
}

void MultiWheelNotification::build(Banner& banner) {
    picture(banner, "background", std::string(kFolder) + "multiwheel_default.png");
    picture(banner, "wheel", std::string(kFolder) + "multiwheel_spin.png");
    // Only the part of the wheel inside the banner shows.
    auto masked = engine::Group::create(banner.group.get());
    // The mask's position and scale are set only if the mask could be set. The group is used as
    // the wheel's parent either way, so without a mask the wheel is drawn uncut.
    if (engine::setMask(*masked, kMask)) {
        engine::setMaskY(*masked, kMaskY);
        engine::setMaskScale(*masked, assetManager->getMaskSize(), assetManager->getMaskSize());
    }
    // The wheel gets its own group inside the masked one. Rotating this inner group turns the
    // picture while the mask around it stands still.
    wheel_ = engine::Group::create(masked.get());
    // The masked group has just been added to the banner, so the texts are raised to stay in front
    // of the wheel.
    banner.textGroup->toFront();
    const auto bold = uiManager->getBoldFont();
    const bool hasWheel = multiWheelManager->hasMultiWheelData();
    maxWin_ = hasWheel ? multiWheelManager->getMaxWinChance() : 0;
    const double lineY = kMultiWheelBannerHeight / 2 - 12;
    auto title = text(banner, {.text = kit::Utils::toUpper(kit::S_("multiwheel.main_title")), .size = 14, .font = bold,
                               .color = std::string("ffffff"), .y = lineY});
    // Null means that there is no win line; show checks for this before it starts the count.
    amount_.reset();
    if (hasWheel) {
        // Title, win and chip make one line, centred as the win reads at the
        // end of its count; the win grows rightwards from its left edge.
        amount_ = text(banner, {.text = kit::Utils::formatNumber(maxWin_), .size = 16, .font = bold,
                                .color = kit::Utils::gradient("fff3c4", "e8c15a"), .y = lineY, .align = "left",
                                .anchorX = 0});
        auto chip = kit::_newImg(banner.textGroup, "common-v2/ico_chip");
        chip->setScale(kChipScale, kChipScale);
        // The widths are measured while the text still reads the full win. Setting it to zero
        // before this point would make the line too narrow for the final number.
        const double titleWidth = title->getWidth(), amountWidth = amount_->getWidth();
        const double chipWidth = chip->width() * kChipScale;
        // With a title 100 wide, a win of 60 and a scaled chip of 17, the line is 100 + 6 + 60 + 3
        // + 17 = 186 wide and starts at -93. The title is centred at -43, the win's left edge is
        // at 13 and the chip is centred at 84.5, which ends the line at 93.
        double left = -(titleWidth + kLineGap + amountWidth + kChipGap + chipWidth) / 2;
        title->group()->setX(left + titleWidth / 2);
        left += titleWidth + kLineGap;
        amount_->group()->setX(left);
        chip->setPosition(left + amountWidth + kChipGap + chipWidth / 2, lineY);
        // Only now, with the places fixed, does the text go back to the start of the count.
        amount_->setText(kit::Utils::formatNumber(0));
    }
    text(banner, {.text = kit::S_("multiwheel.note_sub_title"), .size = 11, .font = bold,
                  .color = std::string("e8c15a"), .y = kMultiWheelBannerHeight / 2 + 10});

    buttons_ = engine::Group::create(banner.group.get());
    // The buttons belong to this object, so a strong pointer in their callbacks could keep the
    // banner alive through its own children. With a weak one, a tap that comes after the banner's
    // release does nothing. Taking it needs an object owned by a shared_ptr, as create provides.
    std::weak_ptr<MultiWheelNotification> self =
        std::static_pointer_cast<MultiWheelNotification>(shared_from_this());
    auto buyButton = kit::Utils::getGenericButton(
        "", 25, [self] { if (auto v = self.lock()) v->buy(); }, themeManager->getDefaultBuyButtonHexColor(), 30, 12);
    auto cancelButton = kit::Utils::getGenericButton(
        "", 25, [self] { if (auto v = self.lock()) v->cancel(); }, themeManager->getDefaultCancelButtonHexColor(), 30,
        12);
    // The buttons carry no caption: a yes and a no mark tell them apart.
    for (const auto& [button, icon] : {std::pair{buyButton.view, "common/ico_yes"}, {cancelButton.view, "common/ico_no"}}) {
        if (auto mark = kit::_newImg(button, icon)) mark->setScale(0.6, 0.6);
    }
    buttons_->insert(buyButton.view);
    buttons_->insert(cancelButton.view);
    buyButton.view->setPosition(kWidth / 2 - 70, kMultiWheelBannerHeight / 2);
    cancelButton.view->setPosition(kWidth / 2 - 38, kMultiWheelBannerHeight / 2);
    buyButton.view->setName("buy");
    // Kept so that show can make this button pulse.
    buyFace_ = buyButton.view;
    cancelButton.view->setName("cancel");
}

void MultiWheelNotification::place(Banner& banner) {
    putPicture(banner, "background", 0, kMultiWheelBannerHeight / 2);
    // The picture sits at the origin of wheel_, so turning the group spins it on the spot. The
    // group itself is centred at x = -285 + 64 = -221 and y = 78, which is 20 below the banner's
    // lower edge, so the wheel rises into the banner from below.
    putPicture(banner, "wheel", 0, 0, wheel_.get());
    // Far enough in that the wheel's left side stays inside the banner's frame.
    wheel_->setPosition(-kWidth / 2 + 64, kMultiWheelBannerHeight + 20);
}

void MultiWheelNotification::show(Banner& banner) {
    if (amount_) kit::Utils::showScore(amount_, maxWin_, 0, 4000, 30);
    // From -180 to 180 is one full turn, and both angles look the same, so one turn passes into
    // the next without a jump.
    wheel_->setRotation(-180);
    banner.tweens->to(wheel_, {.rotation = 180, .timeMs = kTurnMs, .iterations = 0});
    banner.tweens->to(buyFace_, {.xScale = 1.1, .yScale = 1.1, .timeMs = 1000,
                                 .easing = engine::easing::continuousLoop, .iterations = 0});
}

void MultiWheelNotification::buy() {
    // A banner that is already gone must not open the overlay.
    if (!banner() || banner()->gone) return;
    // Asked again because the banner can stay up for a while, and the wheel data found in build
    // may no longer be there.
    if (multiWheelManager->hasMultiWheelData()) multiWheelManager->showMultiWheelOverlay(false);
    close(banner());
}

void MultiWheelNotification::cancel() {
    if (banner()) close(banner());
}
