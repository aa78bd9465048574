/*
 * Announces a newly reached loyalty rank with a headline, the rank's gem and name plate, a row of
 * benefit icons and two buttons. init reads the rank from the parameters, builds everything at its
 * resting place and then starts the entry, which takes those places as its goals, so build must
 * run before enter. The entry tweens, the gem's flash and the delayed heartbeat share one tween
 * group, which destroy cancels before it lets go of the display objects.
 */
#include "src/view/loyalty/statusUpOverlay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/components/paticleEffect.h"
#include "src/view/loyalty/components/statusIcon.h"
#include "src/view/loyalty/screenKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

namespace ease = engine::easing;

namespace {
// Top to bottom within the 320 units of the screen's height: the headline, the gem with its plate,
// the panel whose row of icons, with the marks and shares under it, ends clear of the panel's
// lower frame, the buttons on the bottom edge.
constexpr double kStatusHeadlineY = -135, kGemY = -72, kPlateY = 26, kPanelY = 40, kIconsY = 10, kButtonsY = 150,
                 kStatusIconStep = 70, kStatusEdgeGap = 6;
// The bright end of the flash, and also the threshold by which shine picks its next direction.
constexpr double kShineHigh = 0.3;
constexpr std::int64_t kShineMs = 1000, kShinePauseMs = 100;

std::shared_ptr<engine::Group> button(engine::Group& parent, const std::string& slug, double x,
                                      std::function<void()> onTap) {
    auto made = kit::Interface::createTextButton(&parent, {.text = loyaltyscreen::upper(slug), .size = 18,
                                                           .font = "Lato-Black", .x = x, .y = kButtonsY},
                                                 "loyalty/offer_btn", std::move(onTap));
    // The button's height is known only once it is made, so y is corrected afterwards. With 160
    // units below the centre and a button 40 high, 160 - 20 - 6 = 134 is less than 150, so it sits
    // at 134.
    const double bottom = layoutManager->getBottom() - layoutManager->getCenterY();
    made.view->setY(std::min(kButtonsY, bottom - made.view->height() / 2 - kStatusEdgeGap));
    return made.view;
}
}  // namespace

LoyaltyStatusUpOverlay::~LoyaltyStatusUpOverlay() {
    // view_ doubles as the sign that the screen is built; destroy clears it, so a screen already
    // closed is not torn down again.
    if (view_) destroy();
}

void LoyaltyStatusUpOverlay::init(const OverlayParams& params) {
    // A repeated init starts from nothing; otherwise build would append a second set to icons_ and
    // the old view would stay on the stage.
    if (view_) destroy();
    const auto state = jsonvalues::toNumber(params.data().value("state", nlohmann::json()));
    // When state gives no number, the rank is 0.
    rank_ = state ? static_cast<int>(engine::json::wholeNumber(*state, 0, engine::json::range::kLevel, "loyalty:state")) : 0;
    // Set before build, which loads this picture. The plate goes by the rank's border, while the
    // gem's picture goes by the rank's name.
    plate_ = "loyalty/offer_gem_" + LoyaltyManager::getLoyaltyRankBorderByNr(rank_) + "_label";
    tweens_ = TWEEN->createTweenGroup();
    build();
    enter();
    // Fetches the new rank and points; a logout meanwhile sends nothing.
    tweens_->timer(kHeartbeatMs, [token = loginSession->token()] {
        if (LoginSession::isLive(token)) connectionManager->makeHeartbeat();
    });
}

void LoyaltyStatusUpOverlay::build() {
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("loyalty.statusup");
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    loyaltyscreen::darkener(*view_, 0.8);
    const std::string key = LoyaltyManager::getLoyaltyRankName(rank_);

    headline_ = kit::_newGrp(view_);
    headline_->setY(kStatusHeadlineY);
    auto title = kit::_newImg(headline_, "loyalty/offer_title");
    // The text stays inside its plate.
    kit::Utils::createTextOption(headline_.get(), {.text = loyaltyscreen::upper("loyalty.stateup_title"), .size = 24,
                                                   .font = "Lato-Black", .color = kit::Utils::gradient("fff6d2", "f5c453"),
                                                   .maxWidth = std::min(300.0, std::max(60.0, title->width() - 40))});

    gemGroup_ = kit::_newGrp(view_);
    gemGroup_->setY(kGemY);
    bubbles_ = LoyaltyParticleEffect::init();
    // Inserted before the gem and the plate, so the particles lie behind both.
    gemGroup_->insert(bubbles_->view());
    bubbles_->view()->setAlpha(0.6);
    bubbles_->view()->setScale(1.5, 1.5);
    bubbles_->startAnimations();
    gem_ = kit::_newImg(gemGroup_, "loyalty_internal/ico_big_" + key);
    // The intensity is set only if the effect could be applied. Starting at the bright value
    // matches the first call of shine, which fades from it.
    if (engine::setFillEffect(*gem_, "exposure")) engine::setEffectParam(*gem_, "intensity", kShineHigh);
    auto plate = kit::_newImg(gemGroup_, plate_);
    plate->setName("loyalty.statusup.plate");
    plate->setY(kPlateY);
    auto name = kit::Utils::createBorderTextOption(
        {.text = loyaltyscreen::upper("loyalty.statename_" + key), .size = 16, .font = "Lato-Black", .y = kPlateY,
         .maxWidth = std::max(60.0, plate->width() - 30)},
        "ffffff", "000000");
    gemGroup_->insert(name->group());

    panel_ = kit::_newGrp(view_);
    panel_->setY(kPanelY);
    kit::_newImg(panel_, "loyalty/newstatus_bg");
    loyaltyscreen::text(*panel_, kit::S_("loyalty.stateup_desc"), 12, -46, 420);
    loyaltyscreen::text(*panel_, loyaltyscreen::upper("loyalty.stateup_benefits"), 13, -28, 420);
    const int count = LoyaltyManager::getBenefitLenght();
    for (int id = 1; id <= count; ++id) {
        auto icon = LoyaltyStatusIcon::createStatusIcon(id, rank_);
        panel_->insert(icon->view());
        // Centres the row on the panel for any count, odd or even: four icons stand at -105, -35,
        // 35 and 105. Ids start at 1, hence count + 1, and the 2.0 keeps the half step.
        icon->view()->setPosition((id - (count + 1) / 2.0) * kStatusIconStep, kIconsY);
        icons_.push_back(std::move(icon));
    }

    ok_ = button(*view_, "loyalty.stateup_buttonok", -90, [this] { ok(); });
    ok_->setName("loyalty.statusup.ok");
    info_ = button(*view_, "loyalty.stateup_buttoninfo", 90, [this] { info(); });
    info_->setName("loyalty.statusup.info");
}

void LoyaltyStatusUpOverlay::enter() {
    // The delays overlap from top to bottom: the gem lands at 150 + 750 = 900 ms, just as the
    // first button starts, and the panel at 1250 ms, before its first icon appears.
    loyaltyscreen::comeIn(*tweens_, headline_, -50, false, 500, 0, ease::outBack);
    loyaltyscreen::comeIn(*tweens_, gemGroup_, -100, true, 750, 150, ease::outBack);
    loyaltyscreen::comeIn(*tweens_, panel_, 100, false, 750, 500, ease::outBack);
    loyaltyscreen::comeIn(*tweens_, ok_, 50, true, 400, 900, ease::outCirc);
    loyaltyscreen::comeIn(*tweens_, info_, 50, true, 400, 1000, ease::outCirc);
    soundManager->playDelayedSound("loyaltylvlup", 100);
    // Icon i (from 1) comes in at 1000 + 700 i ms.
    for (std::size_t i = 0; i < icons_.size(); ++i)
        icons_[i]->animateIn(kFirstIconMs + kIconStepMs * static_cast<std::int64_t>(i + 1));
    shine(kShineHigh);
}

// The gem flashes: towards 0 from the bright value, back to it from 0.
void LoyaltyStatusUpOverlay::shine(double exposure) {
    if (!gem_ || !view_) return;
    // Only the gem's own tween is cancelled; the entry moves gemGroup_, so it runs on undisturbed.
    tweens_->cancel(gem_);
    // From 0.3 the target is 0, and from 0 it is 0.3. Each leg takes 100 + 1000 ms, so a full
    // flash lasts 2.2 seconds.
    const double target = exposure >= kShineHigh ? 0.0 : kShineHigh;
    // Each finished leg starts the next, so the flash goes on until the tween is cancelled. The
    // callback holds a plain this, so the group must be cancelled before the overlay goes away.
    tweens_->to(gem_, {.effect = {{"intensity", target}}, .timeMs = kShineMs, .delayMs = kShinePauseMs,
                       .onComplete = [this, target](engine::DisplayObject&) { shine(target); }});
}

void LoyaltyStatusUpOverlay::ok() { uiManager->hideOverlay(); }

void LoyaltyStatusUpOverlay::info() {
    // Only a global is used after the hide, so the second call still works if hiding destroys this
    // overlay.
    uiManager->hideOverlay();
    loyaltyManager->showOverlay();
}

void LoyaltyStatusUpOverlay::destroy() {
    // Comes first because the flash's callback uses this object and its gem.
    if (tweens_) tweens_->cancelAll();
    tweens_.reset();
    // Icon sounds still waiting are not heard after the close.
    soundManager->stopAllDelayedSounds();
    // The particles and the icons have their own teardown, which runs while their views still hang
    // in the tree.
    if (bubbles_) bubbles_->destroy();
    bubbles_.reset();
    for (auto& icon : icons_) icon->destory();
    icons_.clear();
    // Takes the headline, gem, panel and buttons off the stage with it; the resets below only drop
    // this object's references to them.
    if (view_) view_->removeSelf();
    view_.reset();
    headline_.reset();
    gemGroup_.reset();
    panel_.reset();
    ok_.reset();
    info_.reset();
    gem_.reset();
}
