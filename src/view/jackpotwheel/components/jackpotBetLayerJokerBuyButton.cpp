/*
 * Draws a row in one of two forms chosen by the spin count: a priced offer with a joker icon and
 * an arrow, or a plain face with a single line of text. Both forms share one tap handler, which
 * runs the callback without arguments, so the caller has to bind the row's choice into it. The
 * idle motion starts last, once the face and any arrow exist.
 */
#include "src/view/jackpotwheel/components/jackpotBetLayerJokerBuyButton.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpotwheel/components/BetButtonMotion.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr double kIconScale = 0.6;

}  // namespace

JackpotBetLayerJokerBuyButton::DataVo JackpotBetLayerJokerBuyButton::createDataVo(int index, int spins, int cost,
                                                                                  std::function<void()> onPress) {
    return {.listNumber = index, .spins = spins, .cost = cost, .onPress = std::move(onPress)};
}

std::shared_ptr<JackpotBetLayerJokerBuyButton> JackpotBetLayerJokerBuyButton::init(const DataVo& data) {
    auto button = std::make_shared<JackpotBetLayerJokerBuyButton>(Key{});
    button->data_ = data;
    button->tween_ = TWEEN->createTweenGroup();
    button->build();
    return button;
}

void JackpotBetLayerJokerBuyButton::build() {
    auto content = kit::_newGrp();
    buttonGrp_ = kit::_newGrp(content);
    // Zero and negative spin counts both give the plain form, which ignores the cost.
    const bool buy = data_.spins > 0;
    const std::string faceName = buy ? "jackpotbet-joker/jackpot_button" : "jackpotbet-joker/normal_button";
    auto face = kit::_newImg(buttonGrp_, faceName);
    face->setName(faceName);
    // The floor of 50 leaves the buy label at least 50 - 40 = 10 units of width, however small the
    // picture is.
    const double faceW = std::max(50.0, face->width());
    if (buy) {
        kit::TextOption label{.text = kit::S_("jackpotbetlayer.joker_cost", {{"spins", data_.spins}, {"jokerAmount", data_.cost}}),
                              .size = 11, .font = UiManager::getBoldFont(), .maxWidth = faceW - 40};
        auto text = kit::Utils::createBorderTextOption(label, "FFFFFF", "000000");
        text->group()->setName("jackpotbet.joker.label");
        buttonGrp_->insert(text->group());
        auto icon = kit::_newImg(buttonGrp_, "common-v2/joker_small");
        icon->setScale(kIconScale, kIconScale);
        // The icon's width is scaled by hand here. A text 60 wide ends at 30; an icon 30 wide is
        // drawn 18 wide, so its centre goes to 30 + 9 + 2 = 41, leaving a gap of 2.
        icon->setX(text->getWidth() / 2 + icon->width() * kIconScale / 2 + 2);

        auto arrowGrp = kit::_newGrp(content);
        arrow_ = arrowGrp;
        auto arrow = kit::_newImg(arrowGrp, "jackpotbet-joker/arrow");
        kit::TextOption sign{.text = kit::S_("jackpotbetlayer.jackpot_button_sign"), .size = 11,
                             .font = UiManager::getBoldFont(), .maxWidth = std::max(10.0, arrow->width() - 10)};
        arrowGrp->insert(kit::Utils::createBorderTextOption(sign, "FFFFFF", "000000")->group());
        // This uses faceW, not the picture's own width, so beside a face narrower than 50 the
        // arrow keeps a small distance.
        arrowGrp->setX(-faceW / 2 - arrow->width() / 2);
    } else {
        kit::TextOption label{.text = kit::S_("jackpotbetlayer.no_joker_chance"), .size = 10,
                              .font = UiManager::getBoldFont(), .maxWidth = faceW};
        auto text = kit::Utils::createBorderTextOption(label, "FFFFFF", "000000");
        text->group()->setName("jackpotbet.joker.label");
        buttonGrp_->insert(text->group());
    }
    // The handler holds a plain this, and destroy ends the touch button before anything else.
    touch_ = kit::TouchGroupButton::create(content, [this] {
        kit::Anim::bounce(buttonGrp_);
        if (data_.onPress) data_.onPress();
    });
    touch_->setClickSound("click1");
    view_ = touch_->view();
    view_->setName(buy ? "jackpotbet.joker.buy" : "jackpotbet.joker.without");

    // Without spins arrow_ is still null at this point, and only the face group is there to move.
    startBetButtonIdle(tween_, arrow_, buttonGrp_, data_.listNumber);
}

void JackpotBetLayerJokerBuyButton::destroy() {
    if (touch_) touch_->destroy();
    if (tween_) tween_->cancelAll();
    if (view_) view_->removeSelf();
}
