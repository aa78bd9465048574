/*
 * Announces won free spins in three timed steps and restarts the running game as it opens. init()
 * builds the first phase, in which the top group flies in; after 500 ms secondPhase() brings up
 * the lower group, and 300 ms later showBetSize() fills the counter and adds the closing button.
 * The steps are chained by timers in the overlay's tween group, and each checks isDestroyed()
 * because destroy() releases the objects they animate. The sparkles live in particleManager under
 * fixed names and need their own clean-up.
 */
#include "src/view/freespins/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/transition/Easing.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/particleManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kEmitter = "sparkle-levelup";
constexpr const char* kSparkleKind = "levelup";
// Start scale of the parts that a tween later grows to 1.
constexpr double kTiny = 0.01;
// The lower group's rows, from its centre: header, amount display, banner, button.
// The banner hangs just across the display's lower rim, clear of the counter
// above it and of the button below; the button keeps a margin above the
// screen's lower edge (the group stands 70 below the centre).
constexpr double kHeaderY = -42, kBannerY = 32, kButtonY = 67;
constexpr double kCounterWidth = 230;

// Hands the same object back, so a picture can be made, shrunk and stored in one expression.
std::shared_ptr<engine::DisplayObject> shrunk(const std::shared_ptr<engine::DisplayObject>& object) {
    object->setScale(kTiny, kTiny);
    return object;
}

// Starts a brightness flash on the object that fades out over timeMs.
void brightnessFrom(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double from, double to,
                    std::int64_t timeMs, std::int64_t delayMs = 0) {
    // Where the effect can't be set, the object keeps its normal look and no tween is started.
    if (!engine::setFillEffect(*object, "brightness")) return;
    // Set at once even if the tween is delayed: the headline stands at intensity 1 for 200 ms
    // before it begins to fade.
    engine::setEffectParam(*object, "intensity", from);
    tweens.to(object, {.effect = {{"intensity", to}}, .timeMs = timeMs, .delayMs = delayMs});
}

}  // namespace

void FreeSpinsOverlay::init(const OverlayParams& params) {
    // The base has to be set up first, since the view, darkener, content group and tween group
    // used from here on come from it.
    BaseOverlay::init(params);
    const auto& data = params.data();
    // A value that is missing or can't be turned into a number counts as 0, and the overlay still
    // opens.
    amount_ = jsonvalues::toNumber(engine::json::field(data, "amount")).value_or(0);
    betAmount_ = jsonvalues::toNumber(engine::json::field(data, "betAmount")).value_or(0);
    // The page picks the free spins up from a fresh session; without a game
    // started in this run nothing restarts and the overlay still shows.
    gameManager->restartGame();
    googleAnalyticsManager->trackScreen("Freespin Layer");
    // Dark at once: the darkener only blocks touches, the button closes.
    view()->setAlpha(1);
    getDarkener()->setAlpha(0.8);
    soundManager->playSFX("level_up_5");
    buildFirstPhase();
}

void FreeSpinsOverlay::buildFirstPhase() {
    const double height = layoutManager->getHeight();
    auto& tweens = *tweenGroup();

    top_ = kit::_newGrp(content());
    rays_ = shrunk(kit::_newImg(top_, "freespinlayer/rays"));
    arrow_ = shrunk(kit::_newImg(top_, "freespinlayer/arrow"));
    headline_ = shrunk(kit::_newImg(top_, "freespinlayer/headline"));

    lower_ = kit::_newGrp(content());
    // Waits a full screen height below the centre until secondPhase() moves it up to 70.
    lower_->setY(height);
    kit::_newImg(lower_, "freespinlayer/amt_display");
    banner_ = kit::_newImg(lower_, "freespinlayer/banderole");
    banner_->setY(kBannerY);
    // Created empty to fix its place in the group; showBetSize() sets the text.
    counter_ = kit::Utils::createTextOption(lower_.get(), {.text = "", .size = 34, .font = FNT->led(),
                                                           .color = {"ffffff"}});
    counter_->group()->setName(kCounter);
    // Amid the part of the display the banner leaves free.
    counter_->group()->setY(-3);

    bannerTexts_ = kit::_newGrp(lower_);
    bannerTexts_->setName(kBanner);
    bannerTexts_->setY(banner_->y());
    // An amount of 10 gives "10x " followed by the localized word.
    const std::string bannerText = kit::Utils::formatNumber(amount_) + "x " + kit::S_("freespins.freespin");
    // The same text is laid down twice: this copy carries the glow, the next one covers it with
    // the gradient.
    kit::Utils::createTextOption(bannerTexts_.get(), {.text = bannerText, .size = 22, .font = FNT->bold(),
                                                      .color = {"ffffff"}, .glowColor = "ffb400"});
    kit::Utils::createTextOption(bannerTexts_.get(), {.text = bannerText, .size = 22, .font = FNT->bold(),
                                                      .color = kit::Utils::gradient("ffffff", "f5c542")});
    bannerTexts_->setScale(kTiny, kTiny);

    header_ = kit::Utils::buildLetterText(kit::S_("freespins.wonheader"), FNT->bold(), 16, "ffffff");
    lower_->insert(header_);
    // Its letters start at x 0: centred by its width, above the display.
    header_->setPosition(-header_->width() / 2, kHeaderY);
    // Stays unseen until secondPhase() sets the alpha to 1.
    header_->setAlpha(0);

    // Called once top_ is in the content group, so that toBack() puts the emitter behind it.
    startSparkles();

    const auto outBack = engine::easing::outBack;
    // On a screen 320 high the group starts 128 below its resting place.
    top_->setY(height * 0.4);
    tweens.to(top_, {.y = 0, .timeMs = kFlyInMs, .easing = outBack});
    // A delay of 200 plus 300 of motion ends at 500 ms, together with the undelayed tweens and
    // just as secondPhase() is due.
    tweens.to(bannerTexts_, {.xScale = 1, .yScale = 1, .timeMs = kFlyInMs - 200, .delayMs = 200, .easing = outBack});
    // Starting at 180 and ending at 360, the arrow makes half a turn and comes to rest upright.
    arrow_->setRotation(180);
    tweens.to(arrow_, {.xScale = 1, .yScale = 1, .rotation = 360, .timeMs = kFlyInMs, .easing = outBack});
    tweens.to(headline_, {.xScale = 1, .yScale = 1, .timeMs = kFlyInMs - 200, .delayMs = 200, .easing = outBack});
    brightnessFrom(tweens, headline_, 1, 0, kFlyInMs - 200, 200);
    if (!deviceConfig->isAndroidDevice()) brightnessFrom(tweens, banner_, 1, 0, kFlyInMs);

    tweens.timer(kFlyInMs, [this] {
        if (!isDestroyed()) secondPhase();
    });
}

// The kind and the emitter must both exist before attach(), which links them by name. destroy()
// uses the same emitter name and the same kParticles key to undo this.
void FreeSpinsOverlay::startSparkles() {
    auto& particles = particleManager->getParticleClass();
    particles.defineKind({.name = kSparkleKind,
                          .image = "assets/res/common/sparkle-01.png",
                          .width = 19,
                          .height = 19,
                          .shape = engine::particles::EmissionShape::Disc,
                          .emissionRadius = 120,
                          .speed = 40,
                          .directionVariation = 360,
                          .rotationChange = 90,
                          .fadeOutSpeed = -1.4,
                          .fadeOutDelayMs = 500,
                          .lifetimeMs = 1200});
    // Behind the top group.
    auto emitter = particles.createEmitter(content().get(), {.name = kEmitter, .loop = true});
    if (emitter) emitter->toBack();
    particles.attach(kEmitter, kSparkleKind, 12, 0);
    particles.start(kEmitter);
    particleManager->registerParticleUpdate(kParticles);
}

// The top group rises by 40 while the lower one comes to 70, which makes room between them. The
// button timer fires after 300 ms, when these 500 ms moves are still running; the button is a
// child of lower_ and so rides along for the rest.
void FreeSpinsOverlay::secondPhase() {
    auto& tweens = *tweenGroup();
    const auto outBack = engine::easing::outBack;
    header_->setAlpha(1);
    tweens.to(rays_, {.xScale = 1, .yScale = 1, .timeMs = 400, .easing = outBack});
    brightnessFrom(tweens, rays_, 0, 0.6, 1500);
    tweens.to(lower_, {.y = 70, .timeMs = kFlyInMs, .easing = outBack});
    tweens.to(top_, {.y = -40, .timeMs = kFlyInMs, .easing = outBack});
    tweens.timer(kButtonAfterMs, [this] {
        if (!isDestroyed()) showBetSize();
    });
}

// Until this runs, about 800 ms after opening, there is no button to close the overlay with.
void FreeSpinsOverlay::showBetSize() {
    counter_->setMaxSize(kCounterWidth, std::nullopt);
    counter_->setText(kit::S_("freespins.betsize") + " " + kit::Utils::formatNumber(betAmount_));
    const std::string hex = themeManager->getDefaultBuyButtonHexColor();
    // A theme without a buy button colour gets the fixed green. The tap handler captures nothing,
    // so it holds no reference to this overlay.
    auto button = kit::Utils::getGenericButton(kit::S_("freespins.activate"), 140, [] { uiManager->hideOverlay(); },
                                               hex.empty() ? "3aa02c" : hex, 32, 16);
    button.view->setName(kButton);
    button.view->setY(kButtonY);
    lower_->insert(button.view);
}

void FreeSpinsOverlay::destroy() {
    // The manager may already be gone when the overlay is torn down. While it exists, the emitter
    // and the update registration have to be removed by name, since releasing the groups below
    // does not unregister them.
    if (particleManager.exists()) {
        particleManager->getParticleClass().deleteEmitter(kEmitter);
        particleManager->unRegisterParticleUpdate(kParticles);
    }
    top_.reset();
    lower_.reset();
    header_.reset();
    bannerTexts_.reset();
    rays_.reset();
    arrow_.reset();
    headline_.reset();
    banner_.reset();
    counter_.reset();
    BaseOverlay::destroy();
}

// The lambda builds a new overlay on every call, so no amounts carry over from an earlier win.
void registerFreeSpinsOverlay(OverlayRegistry& registry) {
    registry.add(FreeSpinsOverlay::kName, [] { return std::make_shared<FreeSpinsOverlay>(); });
}
