/*
 * Builds the help layer that lies over the ticket sheet and takes it down again. The constructor
 * fills one group from back to front: backdrop, panel picture, remote prize picture, two texts and
 * the confirm button, with prize and button placed from the panel's height. The button's tap and
 * the destructor both lead to destroy(), whose body runs once, guarded by destroyed_.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/components/TutorialLayerClass.h"

#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/ClassicRaffleText.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace dbc::classic {

// The layer animates on a sub group of the given group, or on a new group without one, so the
// cancelAll() in destroy() is called on the layer's own group and not on the caller's.
TutorialLayer::TutorialLayer(const std::shared_ptr<TweenGroup>& tweenGroup, std::function<void()> onConfirm)
    : tweenGroup_(tweenGroup ? tweenGroup->createSubTweenGroup() : TweenGroup::create()), view_(kit::_newGrp()) {
    auto dark = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth() + 200, kit::_screenHeight());
    dark->setFillColor(0, 0, 0);
    dark->setAlpha(0.7);
    kit::Utils::stopPropagation(*dark);
    darkener_ = dark;
    auto bg = kit::_newImg(view_, themeImage("lotterie/tip_layer/tip_layer_bg"));
    // The panel is centred on the group's origin, so a panel 300 high has its top edge at -150.
    // The prize then sits at -90 and the button at 150 - 30 = 120.
    const double top = -bg->height() / 2;
    const auto* calendar = runningCalendar();
    const std::string theme = calendar ? calendar->getTheme() : std::string();
    const std::string kind = dataManager->isRealPrizeVuzidi() ? "prize_default" : "prize_chips";
    prize_ = kit::RemoteSourceImage::create(
        {.url = "events/dbc-" + theme + "/prizes/" + kind + assetManager->getImageSuffix() + ".png",
         .fromContentServer = true});
    view_->insert(prize_->getDisplayGroup());
    prize_->getDisplayGroup()->setY(top + 60);
    kit::TextOption heading{.text = raffleText("tap_on_fields"), .size = 16, .font = FontManager().bold(),
                            .color = "FFFFFF"};
    heading.maxWidth = bg->width() - 40;
    heading.y = 20;
    kit::Utils::createTextOption(view_.get(), heading);
    kit::TextOption text{.text = raffleText("fillout_tickets"), .size = 11, .font = FontManager().bold(),
                         .color = "FFFFFF"};
    text.maxAreaWidth = bg->width() - 40;
    text.y = 45;
    kit::Utils::createTextOption(view_.get(), text);
    button_ = editionConfirmButton(tweenGroup_, view_.get(), raffleText("understood"),
                                   [this, onConfirm = std::move(onConfirm)] {
                                       // The handler may drop this layer; the copy keeps it callable.
                                       auto confirm = onConfirm;
                                       // The layer is closed before the handler runs. If the
                                       // handler then releases the layer, the destructor's
                                       // destroy() returns at once, and nothing after confirm()
                                       // touches a member.
                                       destroy();
                                       if (confirm) confirm();
                                   });
    button_->view()->setName("raffle.sheet.tutorial.understood");
    button_->view()->setY(-top - 30);
}

TutorialLayer::~TutorialLayer() { destroy(); }

// The flag is set before the teardown, so a nested call returns early. The pointers are kept,
// which means view(), prize() and button() still return their objects afterwards.
void TutorialLayer::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (prize_) prize_->destroy();
    if (button_) button_->destroy();
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

}  // namespace dbc::classic
