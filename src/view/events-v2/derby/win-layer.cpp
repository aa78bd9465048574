/*
 * Builds the winner's overlay in a single pass and takes it down again. init() reads the prize
 * from the params and hangs its pieces into the overlay's content: the chips first, then the
 * result panel, the middle picture with the player's name and avatar, and the amount between two
 * flags when there is a prize. Fountain, panel and flags are all handed the overlay's own tween
 * group, so destroy() ends the fountain before the base class goes. The panel's button leads to
 * close().
 */
#include "src/view/events-v2/derby/win-layer.h"

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/derby/derby-service.h"
#include "src/view/events-v2/derby/derby-style.h"
#include "src/view/events-v2/derby/result-frame.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "src/view/ui/effects/CoinFountain.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace channelrace::horse {

namespace {
constexpr double kMiddleY = -15, kAmountY = 62, kFlagX = 118, kFlagBottom = 100;
// The avatar in its ring (45 wide) and the name just right of it stand as
// one pair centred in the card, whatever the name's length.
constexpr double kRingWidth = 45, kNameGap = 8;
constexpr std::int64_t kFlagGrowMs = 500;

// The flag starts transparent and at a hundredth of its height, then grows upwards from its lower
// edge. outBack carries it a little past full height before it settles.
void raiseFlag(TweenGroup& tweens, engine::Group& content, double x, bool mirrored, std::int64_t delayMs) {
    auto flag = kit::_newImg(&content, packPicture("common/flag"));
    flag->setAnchor(0.5, 1);  // it stands on its lower edge
    flag->setPosition(x, kFlagBottom);
    // The mirror is the sign of the x scale. The tween below changes only alpha and yScale, so the
    // flag stays mirrored while it grows.
    const double xScale = mirrored ? -1 : 1;
    flag->setScale(xScale, 0.01);
    flag->setAlpha(0);
    tweens.to(flag, {.alpha = 1, .yScale = 1, .timeMs = kFlagGrowMs, .delayMs = delayMs,
                     .easing = engine::easing::outBack});
}
}  // namespace

void WinLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    present();
    auto& content = *this->content();
    const auto& data = params.data();
    // A missing or non-numeric amount counts as 0, which further down leaves out both the amount
    // and the flags. The contains() test has to come first, because reading an absent key from a
    // constant json object is not allowed.
    const double winAmount = data.is_object() && data.contains("winAmount") && data["winAmount"].is_number()
                                 ? data["winAmount"].get<double>()
                                 : 0;

    // Behind the panel, so the chips show around it.
    fountain_ = std::make_shared<CoinFountain>(packPicture("chipexplosion/"), CoinFountain::Placement{}, 1, tweenGroup());
    content.insert(fountain_->view());
    fountain_->start();

    auto frame = buildResultFrame(content, *tweenGroup(),
                                  {.folder = "won", .title = kit::S_("derbyevent.won"), .buttonPicture = "won/btn_orange",
                                   .buttonSlug = "derbyevent.winok", .buttonName = "horse-race.win.ok"},
                                  [this] { close(); });

    auto middle = kit::_newGrp(&content);
    middle->setY(kMiddleY);
    kit::_newImg(middle, packPicture("won/middle"));
    kit::Anim::flash(kit::_newImg(middle, packPicture("won/middle_gold")), 0.5);
    kit::Utils::createTextOption(middle.get(), {.text = kit::Utils::toUpper(kit::S_("derbyevent.firstplace")),
                                                .size = 14, .font = UiBlockers::getBoldFont(),
                                                .color = std::string(style::defaultColor),
                                                .y = -30, .shadowColor = std::string("ffffff")});
    // A name that is no string becomes an empty text, so the card still gets its avatar.
    const auto& name = dataManager->userField("name");
    auto nameText = kit::Utils::createTextOption(
        middle.get(), {.text = name.is_string() ? name.get<std::string>() : std::string(), .size = 10,
                       .font = UiBlockers::getBoldFont(), .color = std::string(style::defaultColor), .y = 5,
                       .maxWidth = 150, .align = "left", .anchorX = 0});
    // Half of the pair's whole width, to the left of the centre. With a name 60 wide the pair
    // takes 45 + 8 + 60 = 113, so it starts at -56.5; the ring's centre lies at -34 and the name
    // runs from -3.5 to 56.5.
    const double pairLeft = -(kRingWidth + kNameGap + (nameText ? nameText->getWidth() : 0)) / 2;
    // The name can be placed only now, because its measured width decides where the pair begins.
    // Its anchor is the left edge, so x is where the first letter stands.
    if (nameText) nameText->group()->setX(pairLeft + kRingWidth + kNameGap);
    const auto& league = leagueManager->getUserStatusVO();
    auto avatar = kit::_newGrp(middle.get());
    avatar->setPosition(pairLeft + kRingWidth / 2, 5);
    // A player without a league status is shown with division 10.
    const int division = league ? static_cast<int>(engine::json::wholeNumber(league->division, 10, engine::json::range::kLevel, "league:division")) : 10;
    addResultAvatar(*avatar, dataManager->shownAvatar(), division, 1);

    // Zero and negative amounts both count as no prize, and amountShown() reports the same
    // decision.
    amountShown_ = winAmount > 0;
    if (amountShown_) {
        auto amount = kit::_newGrp(&content);
        amount->setY(kAmountY);
        kit::Utils::createTextOption(amount.get(), {.text = kit::Utils::toUpper(kit::S_("derbyevent.winamount")),
                                                    .size = 11, .font = UiBlockers::getBoldFont(),
                                                    .color = std::string(style::secondaryColor),
                                                    .y = -12, .shadowColor = std::string(style::defaultColor),
                                                    .maxWidth = 160});
        // The field is a local helper: its view joins the amount group, and its width is still
        // needed for the coin before the field goes out of scope.
        BorderTextField field({.text = {.text = kit::Utils::formatNumber(winAmount), .size = 16,
                                        .font = UiBlockers::getBoldFont()},
                               .textGradient = kit::GradientPaint{
                                   "ffffff", themeManager->getDesignText("popup_chips_text_gradien_color_top")
                                                 .value_or("ffd34d")},
                               .borderHex = std::string("af7e66"),
                               .borderAlpha = 1,
                               .scale = 0.4});
        field.view()->setY(8);
        amount->insert(field.view());
        auto coin = kit::_newImg(amount, packPicture("common/coin_zk"));
        coin->setScale(0.7, 0.7);
        // The number is centred on 0, so half its width leads to its left edge and 12 more to the
        // coin. A number 80 wide puts the coin at -52.
        coin->setPosition(-field.width() / 2 - 12, 8);
        // The flags start 100 ms apart and take 500 ms each, so the left one stands after 600 ms
        // and the right one after 700 ms.
        raiseFlag(*tweenGroup(), content, -kFlagX, false, 100);
        raiseFlag(*tweenGroup(), content, kFlagX, true, 200);
    }
    popResultFrame(frame, middle);
}

// The fountain runs in the overlay's tween group and is therefore ended before
// BaseOverlay::destroy(). Resetting the pointer lets a second call pass over it.
void WinLayer::destroy() {
    if (fountain_) fountain_->destroy();
    fountain_.reset();
    soundManager->stopAll();
    BaseOverlay::destroy();
}

}  // namespace channelrace::horse
