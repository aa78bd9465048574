/*
 * Builds the stake choice shown before a slot game and reports the player's decision. init()
 * filters and sorts the lobbies, builds the view in three parts and then selects the first step.
 * From there the plus and minus buttons go through changeStep() to showStep(), which brings texts,
 * chips and greying in line with step_. Both ways out, taking part and playing without, meet in
 * answer(), which calls the callback and closes the layer. With no lobby left to offer, init()
 * takes the second way itself and builds nothing.
 */
#include "src/view/events-v2/derby/lobby-select-layer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/derby/achievement-layer.h"
#include "src/view/events-v2/derby/achievement-won-layer.h"
#include "src/view/events-v2/derby/derby-service.h"
#include "src/view/events-v2/derby/derby-style.h"
#include "src/view/events-v2/derby/logo-component.h"
#include "src/view/events-v2/derby/loose-layer.h"
#include "src/view/events-v2/derby/resume-game-layer.h"
#include "src/view/events-v2/derby/win-layer.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace::horse {

namespace {

// The logo's plate (60 high) ends at the screen's top edge on the lowest
// screen (320); the stake plate's rim starts just under it (the picture's
// plate begins 7 below its top), so the logo lies on no part of it.
constexpr double kLogoY = -130, kMiddleY = -46, kTitleY = -87, kInfoY = -71, kBetRowY = -44, kStepX = 100;
constexpr double kRangeY = -18;
// A free lobby shows no amount: its two lines stand between the flags,
// where the amount would, clear of the stake plate above.
constexpr double kWinLabelY = 14, kFree1Y = 26, kFree2Y = 42, kAmountY = 40, kFlagX = 120, kFlagY = 62;
constexpr double kButtonY = 92, kButtonX = 74, kChipGap = 4;

std::shared_ptr<engine::DisplayObject> picture(engine::Group& parent, const std::string& name) {
    return kit::_newImg(&parent, packPicture(name));
}

std::shared_ptr<kit::TextObject> text(engine::Group& parent, const std::string& value, double size, double y,
                                      const char* color, const char* shadow, double width, bool bold = false,
                                      double x = 0) {
    return kit::Utils::createTextOption(&parent, {.text = value, .size = size,
                                                  .font = bold ? UiBlockers::getBoldFont() : UiBlockers::getRegularFont(),
                                                  .color = std::string(color), .x = x, .y = y,
                                                  .shadowColor = std::string(shadow), .maxWidth = width});
}

// A lobby without a bet counts as 0 here, as it does in the sorting and the wallet checks, so it
// is shown as free.
bool isFree(const Lobby& lobby) { return lobby.bet.value_or(0) <= 0; }

}  // namespace

// Both pictures lie at the same spot, so this only changes which of them shows. A grey button
// still takes taps; the limits in changeStep() then leave the step where it is.
void LobbySelectLayer::StepButton::setGrey(bool asGrey) {
    normal->setVisible(!asGrey);
    grey->setVisible(asGrey);
}

void LobbySelectLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    // The callback is optional: without it the layer still works and answer() just closes it.
    const auto* onSelect = params.get<OnSelectLobby>("onSelectLobby");
    onSelectLobby_ = onSelect ? *onSelect : OnSelectLobby{};
    answered_ = participateGrey_ = false;
    offered_.clear();
    if (const auto* lobbies = params.get<Lobbies>("lobbies")) {
        for (const auto& [id, lobby] : *lobbies) {
            // The bet 50000001 marks a lobby that must not be offered. The exact comparison works
            // because a double holds whole numbers of this size without rounding.
            if (lobby.bet.value_or(0) == kHiddenBet) continue;
            offered_.push_back(lobby);
            // The key of the collection is the id that participate() answers with, whatever the
            // copied lobby carried in that field.
            offered_.back().id = id;
        }
    }
    // The order decides the steps: step 1 is the lowest bet, and a free lobby comes before the
    // paid ones. Lobbies with equal bets keep the order in which they were read.
    std::stable_sort(offered_.begin(), offered_.end(),
                     [](const Lobby& a, const Lobby& b) { return a.bet.value_or(0) < b.bet.value_or(0); });
    present();
    // Nothing to choose: the same as playing without the race.
    if (offered_.empty()) {
        engine::log::warn("derby: no lobby to offer; the game starts without the race");
        return playWithout();
    }
    const DerbyService* service = linkedDerbyService();
    // Must be known before buildWinPart(), which creates the gift picture only when this is set.
    withGift_ = service && service->getTheme() == "xmas18" && service->hasXmasBoxReward();
    auto& content = *this->content();
    auto panel = kit::_newGrp(&content);
    picture(*panel, "betsize/bg");
    picture(*panel, "betsize/lights");
    auto lights1 = picture(*panel, "betsize/lights1");
    auto lights2 = picture(*panel, "betsize/lights2");
    // The pair has to start with one light on and the other off, because swapLights() decides each
    // turn by the first one's alpha.
    lights2->setAlpha(0);
    swapLights(*tweenGroup(), kLightsMs, lights1, lights2);
    buildMiddle(content);
    buildWinPart(content);
    buildButtons(content);
    auto logo = std::make_shared<RaceLogo>(*tweenGroup(), false);
    logo->view()->setY(kLogoY);
    content.insert(logo->view());
    logo->animate();
    // The view alone is not enough: the RaceLogo owns the logo whose animation has just started,
    // so logoHolder_ keeps it alive after init() returns.
    logo_ = logo->view();
    logoHolder_ = logo;
    // From 0 a step down gives max(0 - 1, 1) = 1, so this call selects the first lobby. It has to
    // come after the three build methods, since showStep() fills and hides the objects they
    // create.
    step_ = 0;
    changeStep(false);
    kit::Anim::bounce(panel);
    kit::Anim::bounce(logo_, 0.7);
    kit::Anim::bounce(middle_, 0.7);
    kit::Anim::bounce(participateView_);
    kit::Anim::bounce(playWithoutView_);
    // Each flag starts almost flat and unseen, then stretches to full height in 500 ms. The left
    // one starts after 100 ms and the right one after 200 ms.
    const auto grow = [this](const std::shared_ptr<engine::DisplayObject>& flag, std::int64_t delayMs) {
        flag->setYScale(0.01);
        flag->setAlpha(0);
        tweenGroup()->to(flag, {.alpha = 1, .yScale = 1, .timeMs = 500, .delayMs = delayMs,
                                .easing = engine::easing::outBack});
    };
    grow(leftFlag_, 100);
    // Can only be asked after changeStep(), which hides this flag when the gift takes its place.
    if (rightFlag_->isVisible()) grow(rightFlag_, 200);
}

void LobbySelectLayer::buildMiddle(engine::Group& content) {
    middle_ = kit::_newGrp(&content);
    auto& middle = *middle_;
    picture(middle, "betsize/middle")->setY(kMiddleY);
    const char* dark = style::defaultColor;
    text(middle, kit::Utils::toUpper(kit::S_("derbyevent.choose_bet")), 12, kTitleY, dark, "ffffff", 180, true);
    // The paid and the free line share one place; showStep() shows one and hides the other.
    paidInfo_ = text(middle, kit::S_("derbyevent.choose_bet_info"), 9, kInfoY, dark, "ffffff", 200);
    freeInfo_ = text(middle, kit::S_("derbyevent.freemode_title"), 9, kInfoY, dark, "ffffff", 200, true);
    const auto stepButton = [&](const char* name, bool up, double x, const char* objectName) {
        StepButton button;
        auto face = kit::_newGrp();
        // The same picture twice: the second gets the grayscale effect once and stays hidden until
        // setGrey() swaps the two.
        button.normal = picture(*face, name);
        button.grey = picture(*face, name);
        engine::setFillEffect(*button.grey, "grayscale");
        button.grey->setVisible(false);
        auto touch = kit::TouchGroupButton::create(face, [this, up] { changeStep(up); });
        button.view = touch->view();
        button.view->setName(objectName);
        button.view->setPosition(x, kBetRowY);
        middle.insert(button.view);
        return button;
    };
    minus_ = stepButton("betsize/btn_minus", false, -kStepX, "horse-race.lobby.minus");
    plus_ = stepButton("betsize/btn_plus", true, kStepX, "horse-race.lobby.plus");
    // Empty for now, like the two range labels below; showStep() writes them for the current
    // lobby.
    betField_ = text(middle, "", 14, kBetRowY, "ffffff", dark, 160, true);
    betField_->group()->setName("horse-race.lobby.bet");
    // Only the height is set here. The x position depends on the width of the bet's text, so
    // showStep() sets it on paid steps.
    betChip_ = picture(middle, "common/coin_zk");
    betChip_->setScale(0.7, 0.7);
    betChip_->setY(kBetRowY);
    text(middle, kit::S_("derbyevent.bet"), 8, kRangeY, dark, "ffffff", 50, false, -75);
    minLabel_ = text(middle, "", 8, kRangeY, "ffffff", dark, 55, false, -10);
    maxLabel_ = text(middle, "", 8, kRangeY, "ffffff", dark, 55, false, 55);
}

void LobbySelectLayer::buildWinPart(engine::Group& content) {
    const char* light = style::secondaryColor;
    const char* dark = style::defaultColor;
    winLabel_ = text(content, kit::S_("derbyevent.winamount"), 11, kWinLabelY, light, dark, 160);
    free1_ = text(content, kit::S_("derbyevent.freemode_info1"), 10, kFree1Y, light, dark, 180);
    free2_ = text(content, kit::S_("derbyevent.freemode_info2"), 10, kFree2Y, light, dark, 180);
    // The theme may set the gradient's second colour; "ffd200" is used when it does not.
    const std::string top = themeManager->getDesignText("popup_chips_text_gradien_color_top").value_or("ffd200");
    amount_ = std::make_shared<BorderTextField>(BorderTextField::Options{
        .text = {.text = "0", .size = 16, .font = UiBlockers::getBoldFont()},
        .textGradient = kit::GradientPaint{"ffffff", top, "down"},
        .borderHex = std::string("af7e66"),
        .borderAlpha = 0.4});
    amount_->view()->setY(kAmountY);
    amount_->view()->setName("horse-race.lobby.amount");
    content.insert(amount_->view());
    amountChip_ = picture(content, "common/coin_zk");
    amountChip_->setScale(0.7, 0.7);
    amountChip_->setY(kAmountY);
    leftFlag_ = picture(content, "common/flag");
    rightFlag_ = picture(content, "common/flag");
    // Anchored at the middle of the lower edge, so the foot stays at kFlagY while init() stretches
    // the flag upwards.
    for (const auto& flag : {leftFlag_, rightFlag_}) flag->setAnchor(0.5, 1);
    leftFlag_->setPosition(-kFlagX, kFlagY);
    rightFlag_->setPosition(kFlagX, kFlagY);
    // Mirrors the same picture so that the two flags face opposite ways.
    rightFlag_->setXScale(-1);
    // Without a gift gift_ stays null, which is why the other methods test it before use. With
    // one, the picture stands where the right flag would.
    if (withGift_) {
        gift_ = picture(content, "betsize/winter_surprise_icon");
        gift_->setPosition(kFlagX, kFlagY - 20);
        gift_->setName("horse-race.lobby.gift");
    }
}

void LobbySelectLayer::buildButtons(engine::Group& content) {
    const auto button = [&](const char* name, const char* slug, double x, std::function<void()> onTap,
                            const char* objectName) {
        auto face = kit::_newGrp();
        auto image = picture(*face, name);
        // The caption's limit follows the picture: a button 140 wide leaves 140 - 20 = 120 for the
        // text.
        const double width = image->width();
        kit::Utils::createTextOption(face.get(), {.text = kit::Utils::toUpper(kit::S_(slug)), .size = 11,
                                                  .font = UiBlockers::getBoldFont(), .color = std::string("ffffff"),
                                                  .shadowColor = std::string(style::defaultColor),
                                                  .maxWidth = width - style::buttonCaptionEnds, .maxHeight = 26});
        auto touch = kit::TouchGroupButton::create(face, std::move(onTap));
        touch->view()->setName(objectName);
        touch->view()->setPosition(x, kButtonY);
        content.insert(touch->view());
        // Two results because they serve different ends: the view is what init() bounces, while
        // the image alone is what showStep() turns grey, so the caption keeps its colour.
        return std::pair{touch->view(), image};
    };
    auto [takePart, face] = button("betsize/btn_orange", "derbyevent.participate", -kButtonX,
                                   [this] { participate(); }, "horse-race.lobby.participate");
    participateView_ = takePart;
    participateButton_ = face;
    playWithoutView_ = button("betsize/btn_green", "derbyevent.play_without_derby", kButtonX, [this] { playWithout(); },
                              "horse-race.lobby.playwithout")
                           .first;
}

void LobbySelectLayer::changeStep(bool up) {
    if (offered_.empty()) return;
    // Keeps step_ between 1 and the number of lobbies. With three lobbies, up from 3 gives min(4,
    // 3) = 3, and down from 1 gives max(0, 1) = 1.
    step_ = up ? std::min<int>(step_ + 1, static_cast<int>(offered_.size())) : std::max(step_ - 1, 1);
    showStep();
}

void LobbySelectLayer::showStep() {
    // At either end the button that leads nowhere turns grey; with a single lobby both do.
    minus_.setGrey(step_ <= 1);
    plus_.setGrey(step_ >= static_cast<int>(offered_.size()));
    // Clears the grey left by a lobby that was too expensive. This must happen before the free
    // branch, which returns early and would otherwise keep it.
    participateGrey_ = false;
    engine::clearFillEffect(*participateButton_);
    // step_ counts from 1 and the vector from 0. changeStep() makes sure that the list is not
    // empty and the step is in range.
    const Lobby& lobby = offered_[step_ - 1];
    const bool free = isFree(lobby);
    paidInfo_->group()->setVisible(!free);
    freeInfo_->group()->setVisible(free);
    winLabel_->group()->setVisible(!free);
    free1_->group()->setVisible(free);
    free2_->group()->setVisible(free);
    amount_->view()->setVisible(!free);
    amountChip_->setVisible(!free);
    betChip_->setVisible(!free);
    if (gift_) gift_->setVisible(!free);
    // The flag and the gift share a place, so the flag shows when there is no gift or when a free
    // lobby hides the gift.
    rightFlag_->setVisible(!gift_ || free);
    minLabel_->setText(kit::S_("derbyevent.min") + " " + kit::Utils::formatNumber2(lobby.minbet.value_or(0)));
    maxLabel_->setText(kit::S_("derbyevent.max") + " " + kit::Utils::formatNumber2(lobby.maxbet.value_or(0)));
    // A free lobby has no stake to check against the wallet and no amount to show, so everything
    // below is left out.
    if (free) {
        betField_->setText(kit::S_("derbyevent.freemode_betinfo"));
        kit::Anim::bounce(betField_->group());
        return;
    }
    betField_->setText(kit::Utils::formatNumber(lobby.bet.value_or(0)));
    amount_->text(kit::Utils::formatNumber(lobby.jackpot.value_or(0)));
    // Each chip just left of its text.
    betChip_->setX(-betField_->getWidth() / 2 - kChipGap - betChip_->width() * 0.35);
    // Half the text, the gap, then half the chip, as 0.35 is half of its 0.7 scale. An amount 80
    // wide with a chip 20 wide puts the chip at -40 - 4 - 7 = -51. The texts must be set first, or
    // the widths would belong to the former lobby.
    amountChip_->setX(-amount_->width() / 2 - kChipGap - amountChip_->width() * 0.35);
    // A bet equal to the wallet is still affordable; participate() draws the same line.
    const bool affordable = lobby.bet.value_or(0) <= static_cast<double>(dataManager->getWallet());
    if (!affordable) {
        participateGrey_ = true;
        engine::setFillEffect(*participateButton_, "grayscale");
        // The message replaces the bet, so the chip, placed for the bet's width, is hidden with
        // it.
        betField_->setText(kit::S_("derbyevent.not_enough_chips"));
        betChip_->setVisible(false);
    }
    for (const auto& popped : std::vector<std::shared_ptr<engine::DisplayObject>>{betField_->group(), amount_->view(),
                                                                                  amountChip_}) {
        kit::Anim::bounce(popped);
    }
    // Only when affordable, since the chip is hidden otherwise.
    if (affordable) kit::Anim::bounce(betChip_);
}

// The grey look does not block the tap, so the wallet test in here is what keeps a bet above the
// wallet from being answered. In that case nothing happens and the layer stays open.
void LobbySelectLayer::participate() {
    if (offered_.empty() || step_ < 1) return;
    const Lobby& lobby = offered_[step_ - 1];
    // The wallet again: it may have changed since the step.
    if (lobby.bet.value_or(0) > static_cast<double>(dataManager->getWallet())) return;
    answer(lobby.id);
}

void LobbySelectLayer::playWithout() { answer(std::nullopt); }

// Takes the lobby's id, or nothing for playing without the race. The flag is set before the
// callback runs, so a second tap or a callback that leads back here answers nothing more. The call
// goes through a copy because destroy() clears the member, and the callback may bring that about.
void LobbySelectLayer::answer(std::optional<std::string> lobbyId) {
    if (answered_) return;
    answered_ = true;
    auto onSelect = onSelectLobby_;
    if (onSelect) onSelect(std::move(lobbyId));
    close();
}

// The null tests here and below cover the time before the views exist, and an init() that ended
// early because there was no lobby.
bool LobbySelectLayer::minusGrey() const { return minus_.grey && minus_.grey->isVisible(); }
bool LobbySelectLayer::plusGrey() const { return plus_.grey && plus_.grey->isVisible(); }
const std::string& LobbySelectLayer::lobbyBetText() const { return betField_->text(); }
bool LobbySelectLayer::giftShown() const { return gift_ && gift_->isVisible(); }
bool LobbySelectLayer::rightFlagShown() const { return rightFlag_ && rightFlag_->isVisible(); }

// stopAll() goes to the shared sound manager, so it is not limited to sounds of this layer.
// Dropping the callback frees whatever it captured, and the logo goes before the base class takes
// down the rest.
void LobbySelectLayer::destroy() {
    soundManager->stopAll();
    onSelectLobby_ = {};
    logoHolder_.reset();
    BaseOverlay::destroy();
}

void registerDerbyRaceLayers(OverlayRegistry& registry) {
    registry.add(LobbySelectLayer::kModule, [] { return std::make_shared<LobbySelectLayer>(); });
    registry.add(ResumeGameLayer::kModule, [] { return std::make_shared<ResumeGameLayer>(); });
    registry.add(WinLayer::kModule, [] { return std::make_shared<WinLayer>(); });
    registry.add(LooseLayer::kModule, [] { return std::make_shared<LooseLayer>(); });
    registry.add(AchievementLayer::kModule, [] { return std::make_shared<AchievementLayer>(); });
    registry.add(AchievementWonLayer::kModule, [] { return std::make_shared<AchievementWonLayer>(); });
    registry.add(AchievementAllWonLayer::kModule, [] { return std::make_shared<AchievementAllWonLayer>(); });
}

}  // namespace channelrace::horse
