/*
 * Shows the trophy wallet above a button that opens the premium shop. The constructor builds the
 * display, fills in the amount once and then registers a listener that runs the same count on each
 * change notification. The alive_ token ties the two ends together: destroy() drops it, which
 * silences the listener and makes further calls to destroy() do nothing.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/ShopButtonClass.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/connectionManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/spinCupKit.h"
#include "src/view/premiumshop/manager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr double kWidth = 140, kHeight = 68;
constexpr double kLabelY = -22, kAmountY = -5, kButtonY = 17;
constexpr double kAmountMaxWidth = 42, kIconScale = 0.5;

}  // namespace

SpinCupShopButton::SpinCupShopButton(std::shared_ptr<TweenGroup> tweenGroup, const std::string& labelText)
    : tweenGroup_(std::move(tweenGroup)), view_(kit::_newGrp()) {
    auto plate = engine::Rect::create(view_.get(), 0, 0, kWidth, kHeight);
    plate->setFillColor(0, 0, 0, 0.4);
    kit::Utils::createTextOption(view_.get(), {.text = spincup::text("tophies") + ":",
                                               .size = 10,
                                               .font = UiBlockers::getRegularFont(),
                                               .y = kLabelY,
                                               .maxWidth = kWidth - 10});
    // The amount ends at the centre; the icon follows it.
    amount_ = kit::Utils::createTextOption(view_.get(), {.text = "-",
                                                         .size = 16,
                                                         .font = UiBlockers::getBoldFont(),
                                                         .color = std::string("ffff8d"),
                                                         .y = kAmountY,
                                                         .shadowColor = std::string("ff7e00"),
                                                         .shadowSizeX = 0,
                                                         .shadowSizeY = 1,
                                                         .maxWidth = kAmountMaxWidth,
                                                         .align = "right",
                                                         .anchorX = 1});
    icon_ = kit::_newImg(view_, spincup::image("winlayer/sc_win_ico_cup_big"));
    icon_->setScale(kIconScale, kIconScale);
    // The icon is placed by its centre, so half its scaled width plus 2 leaves a gap of 2 beside
    // the amount: a picture 40 wide goes to 40 * 0.5 / 2 + 2 = 12.
    icon_->setPosition(icon_->width() * kIconScale / 2 + 2, kAmountY);

    auto face = kit::_newGrp();
    auto image = kit::_newImg(face, spincup::image("event_display/sc_eventdisplay_btn_shop"));
    kit::Utils::createTextOption(
        face.get(), {.text = labelText, .size = 11, .font = UiBlockers::getBoldFont(), .maxWidth = image->width() - 16});
    auto button = kit::TouchGroupButton::create(face, [] { premiumShopManager->show(); });
    button_ = button->view();
    button_->setName("spincup.shop");
    button_->setY(kButtonY);
    view_->insert(button_);

    count();
    // The callback holds a weak reference, so it doesn't keep the token alive itself; once
    // destroy() has reset alive_, it returns before touching this.
    connectionManager->addUpdateListener(kListenerKey, [this, alive = std::weak_ptr<bool>(alive_)](const changedInfo&) {
        if (!alive.expired()) count();
    });
}

SpinCupShopButton::~SpinCupShopButton() { destroy(); }

// The wallet is unknown until the trophy shop's first load: "-" until then.
void SpinCupShopButton::count() {
    const auto& wallet = premiumShopManager->walletAmount();
    if (!wallet) {
        amount_->setText("-");
        return;
    }
    // shown_ is the amount last counted to, 0 at first: after 120, a wallet of 150 is passed
    // together with 120. An unknown wallet leaves it as it was.
    kit::Utils::showScore2(amount_, *wallet, shown_, kCountMs, {.maxWidth = kAmountMaxWidth});
    shown_ = *wallet;
}

// The owning view calls this and the destructor calls it again, hence the early return. Removal
// goes by the shared key alone, so an old trophy line has to be destroyed before the next one
// registers. The manager itself may already be gone, which exists() checks.
void SpinCupShopButton::destroy() {
    if (!alive_) return;
    alive_.reset();
    if (connectionManager.exists()) connectionManager->removeUpdateListener(kListenerKey);
    view_->removeSelf();
}
