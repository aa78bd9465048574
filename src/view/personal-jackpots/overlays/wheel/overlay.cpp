#include "src/view/personal-jackpots/overlays/wheel/overlay.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/overlays/wheel/components/Layers.h"
#include "src/view/personal-jackpots/overlays/wheel/components/Panels.h"
#include "src/view/personal-jackpots/overlays/wheel/components/Wheel.h"
#include "src/view/personal-jackpots/overlays/wheel/components/WheelMath.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

namespace {

constexpr double kLogoScale = 0.8, kLogoGap = 2, kPanelHalfHeight = 90;

namespace ez = engine::easing;
using Event = PJPManagerClass::EVENT;
constexpr int kSparkleCount = 40;
constexpr double kSparkleSpread = 2.2;
constexpr double kBarFromBottom = 22;
// The side boxes' centres: their inner edges keep a gap to the wheel's rim.
constexpr double kSideX = 196;

void stopDrawSounds() {
    if (!soundManager.exists()) return;
    soundManager->stopSound("pjpintro");
    soundManager->stopSound("pjpspin");
}

}  // namespace

void PJPWheelOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void PJPWheelOverlay::present() {
    BaseOverlay::present();
    offerManager->offerHardBlockSeconds(600, kOfferBlock);
    auto* group = content().get();
    auto rays = kit::_newImg(group, "personaljackpots/main/bg_rays");
    rays->setScale(0.1, 0.1);
    tweenGroup()->to(rays, {.xScale = 0.8, .yScale = 0.8, .timeMs = 1000, .delayMs = 100, .easing = ez::outBack});
    // The logo stands above the lucky numbers, on the main panel's top
    // line: the draw history holds the top edge's middle, and over the logo
    // there it cut the logo's words in half; in the top corner it lay over
    // the lobby's back button.
    auto logo = kit::_newImg(group, "personaljackpots/logo_perspective");
    logo->setName("pjp.wheel.logo");
    logo->setScale(kLogoScale, kLogoScale);
    logo->setPosition(-kSideX, -kPanelHalfHeight - kLogoGap - logo->height() * kLogoScale / 2);
    for (const char* part : {"personaljackpots/main/mainpanel_back", "personaljackpots/main/mainpanel_front"}) {
        auto panel = kit::_newImg(group, part);
        const bool back = part[std::char_traits<char>::length(part) - 4] == 'b';
        panel->setName(back ? "pjp.wheel.panel.back" : "pjp.wheel.panel");
        panel->setAlpha(0);
        panel->setScale(0.5, 0.5);
        tweenGroup()->to(panel, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = back ? 100 : 200,
                                 .easing = back ? ez::outQuad : ez::outExpo});
    }
    numbers_ = pjpwheel::Numbers::create(tweenGroup());
    // The lucky numbers and the spins left stand in the main panel's end boxes.
    numbers_->view()->setX(-kSideX);
    group->insert(numbers_->view());
    spinsLeft_ = pjpwheel::SpinsLeft::create(tweenGroup());
    spinsLeft_->view()->setX(kSideX);
    group->insert(spinsLeft_->view());
    sparkles_ = std::make_shared<ParticleEffects>(tweenGroup());
    group->insert(sparkles_->view());
    sparkles_->spawnRing(kSparkleCount, 0, 0,
                         {"welcome-flow/spark3", "personaljackpots/sparkle", "personaljackpots/sparkle", "welcome-flow/spark2"},
                         "bloom");
    // The effect's ring is small: spread it to just beyond the wheel's rim.
    sparkles_->view()->setScale(kSparkleSpread, kSparkleSpread);
    sparkles_->startAnimations();
    wheel_ = pjpwheel::Wheel::create(tweenGroup(), group);
    group->insert(wheel_->view());
    bar_ = pjpwheel::Bar::create(tweenGroup());
    bar_->view()->setY(kit::_screenCenterY() + 60);
    group->insert(bar_->view());
    // Its place: the prizes and their units above the bottom edge.
    tweenGroup()->to(bar_->view(), {.y = kit::_screenCenterY() - kBarFromBottom, .timeMs = 500, .easing = ez::outQuad});
    history_ = pjpwheel::DrawHistory::create(tweenGroup());
    history_->view()->setY(-kit::_screenCenterY() + 30);
    group->insert(history_->view());
    buttons_ = kit::_newGrp(group);
    buttons_->setName(kButtons);
    auto closeButton = kit::Interface::createCloseButton(buttons_.get(), [this] {
        stopDrawSounds();
        close();
    }, pjpscreen::kCloseImage);
    closeButton.view->setPosition(kit::_screenCenterX() - 30, -kit::_screenCenterY() + 30);
    closeButton.view->setName(kClose);
    auto info = kit::Interface::createCloseButton(buttons_.get(), [] { PJPManager->showInfo(); }, "personaljackpots/info_button");
    info.view->setPosition(kit::_screenCenterX() - 80, -kit::_screenCenterY() + 30);
    info.view->setName(kInfo);
    if (soundManager.exists()) soundManager->playSFX("pjpintro");
    std::weak_ptr<engine::Group> buttons = buttons_;
    // Once a draw has begun it runs to its end on this screen.
    pjpwheel::listenWhile(*content(), Event::SPIN_STARTED, [buttons] {
        if (soundManager.exists()) soundManager->stopSound("pjpintro");
        auto b = buttons.lock();
        if (!b) return;
        b->setAlpha(0);
        b->setVisible(false);
    });
    const auto* draw = PJPManager->currentDraw.get();
    if (draw && draw->status == PJPManagerClass::STATUS::CLOSED) {
        std::weak_ptr<pjpwheel::Wheel> weak = wheel_;
        tweenGroup()->timer(1000, [this, weak] {
            if (isDestroyed()) return;
            content()->insert(pjpwheel::ResumeLayer(tweenGroup(), [weak] {
                if (auto wheel = weak.lock()) wheel->drawSpin(true);
            }));
        });
    } else {
        showInfoBar();
    }
    kit::Anim::bounce(content(), 1);
}

void PJPWheelOverlay::showInfoBar() {
    const auto* record = PJPManager->data.get();
    const std::size_t held = record ? record->numbersCollected.size() : 0;
    if (held >= static_cast<std::size_t>(pjpwheel::kLuckyThreshold)) return;
    const bool event = record && record->eventTime > dataManager->getServerTime();
    auto bar = event ? pjpwheel::InfoBar777(tweenGroup()) : pjpwheel::InfoBar(tweenGroup(), kit::S_("pjp.the_more_lucky_numbers"));
    const double top = -kit::_screenCenterY();
    // It drops in to the screen's top edge, over the feature's logo for its
    // few seconds: the wheel's rim reaches up to just under the logo, and any
    // lower the bar hid the wheel's top numbers.
    const auto barBox = bar->childrenBounds();
    const double half = barBox.isEmpty() ? 40 : (barBox.yMax - barBox.yMin) / 2;
    const double rest = top + half;
    const double hidden = top - half;
    bar->setY(hidden);
    content()->insert(bar);
    tweenGroup()->to(bar, {.y = rest, .timeMs = 500});
    std::weak_ptr<engine::Group> weak = bar;
    tweenGroup()->to(bar, {.y = hidden, .timeMs = 500, .delayMs = event ? 4000 : 3000, .onComplete = [weak](auto&&...) {
                               if (auto b = weak.lock()) b->removeSelf();
                           }});
}

void PJPWheelOverlay::destroy() {
    stopDrawSounds();
    // The draw's answers and timers end with the screen.
    wheel_.reset();
    numbers_.reset();
    spinsLeft_.reset();
    history_.reset();
    bar_.reset();
    buttons_.reset();
    if (sparkles_) sparkles_->destroy();
    sparkles_.reset();
    BaseOverlay::destroy();
    offerManager->removeHardBlock(kOfferBlock);
}
