/*
 * Shows an older jackpot win and pays it out through the achievement manager. init() lays out the
 * panel and the picture, then starts the count, the coin rain and the timer that brings the
 * button. A tap leads to collect(), which closes the layer and claims. The timers belong to the
 * overlay's tween group, but the coin emitter lives in the shared particle manager under a fixed
 * name, so destroy() has to remove it there.
 */
#include "src/view/jackpot/jackpot.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/particles/ParticleSystem.h"
#include "src/manager/achievementManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/particleManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpot/legacyKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr double kWinDarkness = 0.8;
constexpr const char* kCoinKind = "jackpotLayer.coin";
constexpr const char* kEmitter = "jackpotLayer.rain";
// The collect button's centre below the middle: inside the panel (130 below
// it), a margin above its bottom rim and clear of the "CHIPS" word above.
constexpr double kCollectY = 104;

// Shown fully, then fading to `low` over ms, again and again.
void blink(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double low, std::int64_t ms) {
    // The timer keeps only a weak pointer, so blinking does not hold the object alive; once it is
    // gone, a tick does nothing.
    std::weak_ptr<engine::DisplayObject> weak = object;
    tweens.timer(
        ms,
        [&tweens, weak, low, ms] {
            auto o = weak.lock();
            if (!o) return;
            // The last fade left the object at `low`, so it is set back to full first. The fade
            // takes as long as the timer's interval, which leaves no pause between two blinks.
            o->setAlpha(1);
            tweens.to(o, {.alpha = low, .timeMs = ms});
        },
        0, true);
}

}  // namespace

void LegacyJackpotWin::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(kWinDarkness);
    present();
    googleAnalyticsManager->trackScreen("Jackpot");
    const json& data = params.data();
    addToContent(kit::_newImg("jackpot/jackpot_won_bg"));
    auto glow = kit::_newImg("jackpot/jackpot_won_over");
    addToContent(glow);
    blink(*tweenGroup(), glow, 0, 600);

    const std::string slug = jr::getString(data, "slug", "", kName);
    const std::string game = jr::getString(data, "game", "", kName);
    if (jr::getBool(data, "isLegacyJackpot", false, kName)) {
        // The picture is named by the slug's second part: "a-gold-3" gives "gold", and so does
        // "a-gold", because substr stops at the end of the string when no second dash follows. A
        // slug without a dash is used whole.
        const auto dash = slug.find('-');
        const std::string part = dash == std::string::npos ? slug : slug.substr(dash + 1, slug.find('-', dash + 1) - dash - 1);
        picture_ = kit::_newImg("jackpot/jp_" + part);
        picture_->setName("jackpot/jp_" + part);
        picture_->setY(-40);
        addToContent(picture_);
    } else {
        const json record = dataManager->getGameBySlug(game);
        // An empty url means that the game is known and its own thumbnail will be used. A game
        // without a record gets the generic picture instead.
        const std::string url = record.is_object() ? std::string()
                                                   : "games-live/generic/thumbnail" + assetManager->getImageSuffix() + ".png";
        thumbnail_ = url.empty() ? legacyjackpot::addThumbnail(*this, game, 110)
                                 : kit::RemoteSourceImage::create({.url = url, .placeholder = "games/game_empty",
                                                                   .width = 110, .height = 110,
                                                                   .fromContentServer = true});
        thumbnail_->getDisplayGroup()->setScale(0.9, 0.9);
        thumbnail_->getDisplayGroup()->setY(-40);
        addToContent(thumbnail_->getDisplayGroup());
    }

    // The text starts at "0" and in the won style, whose shadow keeps it readable when it blinks
    // later.
    amount_ = legacyjackpot::addAmount(*this, "0", 35, 45, true);
    amount_->setMaxSize(240, std::nullopt);
    kit::Utils::showScore(amount_, legacyjackpot::number(data, "amount"), 0, kCountMs, 30, 240);
    // The amount begins to blink only when the count has ended, since both take kCountMs. It fades
    // no lower than 0.6, so the number stays legible.
    tweenGroup()->timer(kCountMs, [this] {
        if (!isDestroyed() && amount_) blink(*tweenGroup(), amount_->group(), 0.6, 1000);
    });
    startCoinRain();
    soundManager->playSFX("level_up_5");
    // The button comes after 1 s, while the amount is still counting for another 4 s, so the
    // player need not wait for the end.
    tweenGroup()->timer(kButtonAfterMs, [this] {
        if (!isDestroyed()) addButton();
    });
}

void LegacyJackpotWin::startCoinRain() {
    auto& particles = particleManager->getParticleClass();
    // The kind must be defined and the emitter created before attach() can join them by name.
    // Coins start to fade after 2000 ms and live for 2550 ms, which leaves 550 ms for the fade.
    particles.defineKind({.name = kCoinKind,
                          .image = "assets/res/levelup/level_up_coin_big.png",
                          .width = 35,
                          .height = 36,
                          .speed = 450,
                          .directionVariation = 90,
                          .weight = 1,
                          .rotationChange = 180,
                          .fadeOutSpeed = -1,
                          .fadeOutDelayMs = 2000,
                          .lifetimeMs = 2550,
                          .removeOffScreen = true,
                          .area = engine::particles::BounceArea{
                              .bounds = {0, 0, kit::_screenWidth(), kit::_screenHeight()}, .bounciness = 0.55}});
    particles.createEmitter(content().get(), {.name = kEmitter, .y = 60});
    // The rain is given the same 5000 ms as the count; change kCountMs and both follow.
    particles.attach(kEmitter, kCoinKind, 10, static_cast<double>(kCountMs));
    particles.start(kEmitter);
    particleManager->registerParticleUpdate(kParticles);
}

// Runs once, from the timer in init(). Until then button_ is null, and so is what button()
// returns.
void LegacyJackpotWin::addButton() {
    auto face = kit::_newGrp();
    face->setName("jackpot.collect");
    kit::_newImg(face, "jackpot/jackpot_won_btn");
    kit::TextOption o{.text = kit::S_("jackpot.collect_button"), .size = 12, .font = UiManager::getBoldFont()};
    kit::Utils::createTextOption(face.get(), o);
    face->setY(kCollectY);
    face->setAlpha(0);
    // The listener goes through collect(), whose isDestroyed() check turns a tap on a destroyed
    // layer into nothing.
    face->addTapListener([this](const engine::TapEvent&) {
        collect();
        return true;
    });
    addToContent(face);
    tweenGroup()->to(face, {.alpha = 1, .timeMs = kButtonInMs});
    button_ = face;
}

void LegacyJackpotWin::collect() {
    if (isDestroyed()) return;
    // A copy, taken before close(), because the parameters belong to the overlay. What follows
    // uses only this copy and the global managers.
    const json achievementId = jr::field(params().data(), "achievementId");
    close();
    if (!achievementId.is_null()) {
        achievementManager->collectWithId(achievementId, [] { connectionManager->_dispatchChangeEvent(false); });
    }
    // Fires without waiting for the claim, and also when there is no achievement to claim.
    connectionManager->_dispatchChangeEvent(false);
}

void LegacyJackpotWin::destroy() {
    // The manager may already be gone when the layer is torn down, so it is asked for first. The
    // emitter was created inside the content, hence it is deleted before BaseOverlay::destroy().
    if (particleManager.exists()) {
        particleManager->getParticleClass().deleteEmitter(kEmitter, true);
        particleManager->unRegisterParticleUpdate(kParticles);
    }
    if (thumbnail_) thumbnail_->destroy();
    thumbnail_.reset();
    amount_.reset();
    button_.reset();
    picture_.reset();
    BaseOverlay::destroy();
}
