/*
 * Turns one bet size into a button that can be tapped. The order in init matters: chooseFace
 * settles the face, the lock and the sign from the bet and the jackpot's requirements, build draws
 * from those results, and startIdle hands the finished parts to the shared idle motion. A tap
 * bounces the face and passes the bet to the caller's callback, unless the button is locked.
 */
#include "src/view/jackpotwheel/components/jackpotBetLayerButton.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpotwheel/components/BetButtonMotion.h"
#include "src/view/jackpotwheel/components/BetLayerRecord.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr double kLockedAlpha = 0.75;
constexpr double kChipGap = 3;

}  // namespace

JackpotBetLayerButton::DataVo JackpotBetLayerButton::createDataVo(bool firstEntry, const nlohmann::json& value,
                                                                  bool isJackpotSlot, double minJackpotBetSize,
                                                                  double minJackpotLevel, int number,
                                                                  std::function<void(double)> onPress) {
    return {.firstEntry = firstEntry, .listNumber = number, .isJackpotSlot = isJackpotSlot,
            .minJackpotBetSize = minJackpotBetSize, .minJackpotLevel = minJackpotLevel,
            .value = jsonvalues::toNumber(value).value_or(0), .onPress = std::move(onPress)};
}

std::shared_ptr<JackpotBetLayerButton> JackpotBetLayerButton::init(const DataVo& data, Look look) {
    auto button = std::make_shared<JackpotBetLayerButton>(Key{});
    button->data_ = data;
    button->look_ = look;
    button->tween_ = TWEEN->createTweenGroup();
    button->chooseFace();
    button->build();
    button->startIdle();
    return button;
}

// Example for the ordinary look, with a minimum bet of 500 and a minimum level of 20: at level 12
// a top bet of 1000 is locked, while 800 further down gets the normal face and can still be
// tapped. At level 20 both get the jackpot face, and a bet of 100 stays normal.
void JackpotBetLayerButton::chooseFace() {
    // A bet equal to the minimum qualifies; on a slot without a jackpot no bet does.
    const bool qualifies = data_.isJackpotSlot && data_.value >= data_.minJackpotBetSize;
    const bool levelTooLow = BetLayerRecord::playerLevel() < data_.minJackpotLevel;
    if (look_ == Look::JokerSelect) {
        if (!qualifies || levelTooLow) {
            face_ = "jackpotbet-joker/normal_button";
        } else {
            // A bet of 0 gets this far only when the jackpot's minimum bet is 0 or less; otherwise
            // it fails to qualify and takes the normal face above.
            face_ = data_.value > 0 ? "jackpotbet-joker/jackpot_button" : "jackpotbet-joker/emptycell";
        }
        // Returning here leaves locked_ false and sign_ empty, which is why this look has neither
        // lock nor sign.
        return;
    }
    bool jackpotFace = false;
    if (qualifies && levelTooLow) {
        locked_ = data_.firstEntry;
        face_ = locked_ ? "jackpotbet/jackpot_button_locked" : "jackpotbet/normal_button";
        jackpotFace = locked_;
    } else if (qualifies) {
        face_ = "jackpotbet/jackpot_button";
        jackpotFace = true;
    } else {
        face_ = "jackpotbet/normal_button";
    }
    if (data_.firstEntry) {
        // A locked top button still gets the jackpot sign, because its locked face counts as a
        // jackpot face.
        sign_ = kit::S_(jackpotFace ? "jackpotbetlayer.jackpot_button_sign" : "jackpotbetlayer.maxbet_button_sign");
    }
}

void JackpotBetLayerButton::build() {
    auto content = kit::_newGrp();
    buttonGrp_ = kit::_newGrp(content);
    faceImage_ = kit::_newImg(buttonGrp_, face_);
    faceImage_->setName(face_);
    kit::TextOption amount{.text = kit::Utils::formatNumber(data_.value), .size = 14, .font = UiManager::getBoldFont()};
    auto text = kit::Utils::createBorderTextOption(amount, "FFFFFF", "000000");
    text->group()->setName("jackpotbet.button.amount");
    if (locked_) text->setAlpha(kLockedAlpha);
    buttonGrp_->insert(text->group());
    if (look_ == Look::JokerSelect && data_.value > 0) {
        // The joker look's frame carries no word for chips, so a chip before
        // the bet says what is staked; the pair stays centred on the face.
        const double chip = text->getHeight();
        auto icon = kit::_newImg(buttonGrp_, "common-v2/ico_chip");
        icon->setName("jackpotbet.button.chip");
        icon->setWidth(chip);
        icon->setHeight(chip);
        // With a chip of 16 and a text 41 wide, the pair spans 16 + 3 + 41 = 60 and starts at -30.
        // The chip's centre is then at -22 and the text's at 9.5.
        const double left = -(chip + kChipGap + text->getWidth()) / 2;
        icon->setX(left + chip / 2);
        text->group()->setX(left + chip + kChipGap + text->getWidth() / 2);
    }
    if (look_ == Look::Ordinary && data_.firstEntry) {
        // The arrow goes into content beside buttonGrp_, not inside it, so the tap bounce moves
        // the face without the arrow.
        auto arrowGrp = kit::_newGrp(content);
        arrow_ = arrowGrp;
        auto image = kit::_newImg(arrowGrp, "jackpotbet/arrow");
        // The floor of 10 keeps the sign's width limit positive even when the arrow picture is
        // very narrow.
        kit::TextOption sign{.text = sign_, .size = 11, .font = UiManager::getBoldFont(),
                             .maxWidth = std::max(10.0, image->width() - 10)};
        auto signText = kit::Utils::createBorderTextOption(sign, "FFFFFF", "000000");
        signText->group()->setName("jackpotbet.button.sign");
        arrowGrp->insert(signText->group());
        // The arrow's right edge meets the face's left edge: a face 120 wide and an arrow 40 wide
        // give -60 - 20 = -80.
        arrowGrp->setX(-faceImage_->width() / 2 - image->width() / 2);
    }
    touch_ = kit::TouchGroupButton::create(content, [this] { onTap(); });
    touch_->setClickSound("click1");
    if (locked_) touch_->block();
    view_ = touch_->view();
    view_->setName("jackpotbet.button." + std::to_string(data_.listNumber));
}

// arrow_ is null here for the joker look and for buttons below the top one.
void JackpotBetLayerButton::startIdle() { startBetButtonIdle(tween_, arrow_, buttonGrp_, data_.listNumber); }

void JackpotBetLayerButton::onTap() {
    // The lock is checked here as well as set on the touch button, so a locked bet does not reach
    // onPress.
    if (locked_) return;
    kit::Anim::bounce(buttonGrp_);
    // Calling an empty std::function would throw, so a button without a callback just bounces.
    if (data_.onPress) data_.onPress(data_.value);
}

void JackpotBetLayerButton::destroy() {
    if (touch_) touch_->destroy();
    if (tween_) tween_->cancelAll();
    if (view_) view_->removeSelf();
}
