/*
 * Shows the screen on which a player who has won takes either the prize or a sum of chips. init()
 * stores the record and starts phase1(), which builds the backdrop, heading and sparkles; a timer
 * then brings in the cards through showPrizes(). A tap on the chips card books them with the
 * server and opens the chips layer afterwards, while a tap on the prize card opens the delivery
 * form over this screen. Animations and timers run in the tweens_ group, and answers that come
 * from outside check the showing_ token. destroy() ends both and finally runs the opener's close
 * callback.
 */
#include "src/view/realprizewon/overlay.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/particleManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/realprizewon/altchipswin.h"
#include "src/view/realprizewon/prizePicture.h"
#include "src/view/realprizewon/winform.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;
using nlohmann::json;

namespace {

constexpr const char* kRealPrizeContext = "src.view.realprizewon.overlay";
// The cards sit at -110 and 110, so their centres are 220 apart; at a width of 190 that leaves a
// gap of 30.
constexpr double kCardX = 110, kCardW = 190, kCardH = 180;
constexpr double kPictureW = 146, kPictureH = 105;

// Both cards take their taps alone.
void onTap(engine::DisplayObject& object, std::function<void()> fn) {
    object.setHitTestable(true);
    object.addTouchListener([](const engine::TouchEvent&) { return true; });
    object.addTapListener([fn = std::move(fn)](const engine::TapEvent&) {
        fn();
        return true;
    });
}

}  // namespace

// The callback is dropped first because destroy() would otherwise run it, and the opener should
// not be called from a destructor.
RealPrizeWonOverlay::~RealPrizeWonOverlay() {
    closeCallback_ = {};
    if (shown_) destroy();
}

void RealPrizeWonOverlay::init(const OverlayParams& params) {
    // Opening again while shown ends the earlier showing completely, including a call to its close
    // callback, before the new parameters are stored.
    if (shown_) destroy();
    const json& data = params.data();
    const json& prizepot = engine::json::field(data, "prizepot");
    // A missing or malformed record becomes an empty object, so the screen still opens and the
    // later reads fall back to their defaults, such as 0 chips and an empty title.
    record_ = prizepot.is_object() ? prizepot : json::object();
    if (!prizepot.is_object()) engine::log::warn("prize overlay: opened without a prize record");
    containsChips_ = engine::json::getBool(data, "containsChips", false, kRealPrizeContext);
    const auto* callback = params.get<std::function<void()>>("closeCallback");
    closeCallback_ = callback ? *callback : std::function<void()>();
    shown_ = true;
    booking_ = false;
    // The token stands for this one showing. Callbacks keep a weak pointer to it, so an answer
    // meant for an earlier showing can't act on a later one, which the shown_ flag alone could not
    // tell apart.
    showing_ = std::make_shared<int>(0);
    tweens_ = TWEEN->createTweenGroup();
    googleAnalyticsManager->trackScreen("Prize Won Select");
    phase1();
}

void RealPrizeWonOverlay::phase1() {
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("realprize.overlay");
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    buildOpening();
    buildHeading();
    startSparkles();
    // The timer belongs to tweens_, so destroy() cancels it together with the animations, and the
    // cards can't appear on a screen that has closed.
    tweens_->timer(kCardsAtMs, [this] {
        if (shown_) showPrizes();
    });
}

void RealPrizeWonOverlay::buildOpening() {
    const auto [width, height] = layoutManager->getActualSize();
    // The darkener is the first child and so lies beneath everything else. Its listeners return
    // true to keep touches that miss the cards from reaching what is below the overlay.
    auto darkener = engine::Rect::create(view_.get(), 0, 0, width, height);
    darkener->setName("realprize.darkener");
    darkener->setFillColor(0, 0, 0);
    darkener->setAlpha(0.9);
    darkener->setHitTestable(true);
    darkener->addTouchListener([](const engine::TouchEvent&) { return true; });
    darkener->addTapListener([](const engine::TapEvent&) { return true; });
    soundManager->playSFX("level_up_5");

    auto glow = kit::_newImg(view_, "realprizewon/backglow");
    glow->setScale(4, 1);
    glow->setAlpha(0);
    tweens_->to(glow, {.alpha = 1, .yScale = 4, .timeMs = 1600});

    auto rays = kit::_newImg(view_, "realprizewon/rays");
    rays->setName("realprize.rays");
    rays->setScale(0.01, 0.01);
    tweens_->to(rays, {.xScale = 4, .yScale = 4, .timeMs = 500});
    std::weak_ptr<engine::DisplayObject> weakRays = rays;
    // Each run turns the rays 10 degrees further over 1000 ms, exactly the timer's interval, so
    // the steps join into a steady rotation: 0 to 10, 10 to 20, and a full turn in 36 seconds. The
    // weak pointer keeps the timer from holding the image alive.
    tweens_->timer(1000, [this, weakRays] {
        if (auto r = weakRays.lock()) tweens_->to(r, {.rotation = r->rotation() + 10, .timeMs = 1000});
    }, 0, true);
    // The rays flare up and settle within 550 ms. Where the effect can't be set, they simply
    // appear without the flare.
    if (engine::setFillEffect(*rays, "brightness")) {
        engine::setEffectParam(*rays, "intensity", 1);
        tweens_->to(rays, {.effect = {{"intensity", 0.01}}, .timeMs = 500, .delayMs = 50});
    }
}

// Stacks copies of the same text: one for the glow, with its own lettering hidden, then the gold
// gradient, then a white one on top. The white copy fades between 500 and 1000 ms and uncovers the
// gold.
void RealPrizeWonOverlay::buildHeading() {
    const std::string text = kit::S_("prizepot.you_have_won");
    heading_ = kit::_newGrp(view_);
    heading_->setName("realprize.heading");
    const kit::TextOption look{.text = text, .size = 30, .font = UiManager::getBoldFont()};
    auto glowOptions = look;
    glowOptions.color = "ffb400";
    glowOptions.glowColor = "ffb400";
    glowOptions.glowSize = 10;
    kit::Utils::createTextOption(heading_.get(), glowOptions)->field()->setAlpha(0);
    auto gradient = look;
    gradient.color = kit::Utils::gradient("fff6b0", "f0a000");
    kit::Utils::createTextOption(heading_.get(), gradient);
    auto white = look;
    white.color = "ffffff";
    white.glowColor = "ffffff";
    auto flash = kit::Utils::createTextOption(heading_.get(), white)->group();
    tweens_->to(flash, {.alpha = 0, .timeMs = 500, .delayMs = 500});

    // With chips as the win there is only one card and nothing to choose, so subtitle_ stays empty
    // and later uses must test it.
    if (!containsChips_) {
        auto subtitle = kit::Utils::createTextOption(
            heading_.get(), {.text = kit::S_("prizepot.choose_your_prize"), .size = 15,
                             .font = UiManager::getBoldFont(), .color = "ffffff", .y = 30, .shadowColor = "000000"});
        subtitle_ = subtitle->group();
        subtitle_->setName("realprize.subtitle");
        subtitle_->setScale(0.001, 0.001);
        tweens_->to(subtitle_, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 400, .easing = ease::outBack});
    }

    // The heading shrinks from nine times its size within the first 500 ms, rests, and moves up
    // from 900 to 1400 ms. The two tweens don't overlap in time.
    heading_->setScale(9, 9);
    heading_->setAlpha(0);
    tweens_->to(heading_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outElastic});
    // view_ sits at the screen centre, so its children count from there. With a top of 0 and a
    // centre of 160, the heading ends at 0 - 160 + 30 = -130, which is 30 below the top edge.
    const double topY = layoutManager->getTop() - layoutManager->getCenterY() + 30;
    tweens_->to(heading_, {.y = topY, .timeMs = 500, .delayMs = 900});
}

// The emitter and the particle kind are registered by name with the shared particle manager and
// don't go away with view_; stopParticles() has to remove both.
void RealPrizeWonOverlay::startSparkles() {
    particleManager->registerParticleUpdate(kParticles);
    auto& particles = particleManager->getParticleClass();
    particles.defineKind({.name = kParticleKind,
                          .image = "assets/res/common/sparkle-01.png",
                          .width = 19,
                          .height = 19,
                          .speed = 150,
                          .speedVariation = 100,
                          .directionVariation = 360,
                          .alpha = 1,
                          .fadeOutSpeed = -1.4,
                          .fadeOutDelayMs = 500,
                          .lifetimeMs = 1200});
    particles.createEmitter(view_.get(), {.name = kEmitter});
    particles.attach(kEmitter, kParticleKind, 100, 300, 500);
    particles.start(kEmitter);
}

void RealPrizeWonOverlay::showPrizes() {
    cards_ = kit::_newGrp(view_);
    cards_->setName("realprize.cards");
    cards_->setY(25);
    buildChipsCard();
    if (!containsChips_) buildPrizeCard();
    // The prize card comes in first and the chips card 100 ms later. Without a prize card, the
    // chips card still keeps that delay.
    if (prizeCard_) enter(prizeCard_, 0);
    enter(chipsCard_, 100);
    startLights();
}

void RealPrizeWonOverlay::buildChipsCard() {
    chipsCard_ = kit::_newGrp(cards_);
    chipsCard_->setName("realprize.card.chips");
    chipsCard_->setX(containsChips_ ? 0 : kCardX);
    kit::_newImg(chipsCard_, "realprizewon/bg_chips");
    // Alone, the card stands in the middle and has no line above the amount, so the amount moves
    // up to -50 and its label to -22. Beside a prize they are at -5 and 23, below the line at -60.
    const double amountY = containsChips_ ? -50 : -5;
    kit::Utils::createTextOption(chipsCard_.get(),
                                 {.text = containsChips_ ? std::string() : kit::S_("prizepot.i_want_chips_instead"),
                                  .size = 13, .font = UiManager::getBoldFont(), .color = "ffffff", .y = -60,
                                  .maxWidth = 140});
    const double altChips = engine::json::getNumber(record_, "altChips", 0, kRealPrizeContext);
    auto amount = kit::Utils::createTextOption(
        chipsCard_.get(), {.text = kit::Utils::formatNumber(altChips), .size = 30, .font = UiManager::getBoldFont(),
                           .color = kit::Utils::gradient("fff6b0", "f0a000"), .y = amountY, .glowColor = "000000",
                           .maxWidth = kCardW});
    chipsAmount_ = amount->group();
    chipsAmount_->setName("realprize.chips.amount");
    kit::Utils::createTextOption(chipsCard_.get(), {.text = kit::S_("leaderboard.chips"), .size = 14,
                                                    .font = UiManager::getBoldFont(), .color = "ffffff",
                                                    .y = amountY + 28});
    kit::Utils::createTextOption(chipsCard_.get(), {.text = kit::S_("prizepot.tap_here"), .size = 12,
                                                    .font = UiManager::getBoldFont(), .color = "ffe27a",
                                                    .y = kCardH / 2 - 16});
    // The dimmer is added last to cover the card's contents. Alpha 0 means lit, so this card
    // starts lit and the prize card, whose dimmer starts at 1, starts dark.
    chipsDimmer_ = kit::_newImg(chipsCard_, "realprizewon/lightsoff_L");
    chipsDimmer_->setAlpha(0);
    onTap(*chipsCard_, [this] { chooseChips(); });
}

void RealPrizeWonOverlay::buildPrizeCard() {
    prizeCard_ = kit::_newGrp(cards_);
    prizeCard_->setName("realprize.card.prize");
    prizeCard_->setX(-kCardX);
    auto clip = engine::Container::create(prizeCard_.get(), kCardW, kCardH);
    auto back = engine::RoundedRect::create(clip.get(), 0, 0, kCardW - 4, kCardH - 4, 18);
    back->setFill(kit::Utils::toPaint(kit::Utils::gradient("5a2a8c", "1c0a36")));
    // Without a picture path the card keeps its plain background and picture_ stays empty.
    if (auto path = realprize::picturePath(record_)) {
        picture_ = kit::RemoteSourceImage::create({.url = *path, .width = kPictureW, .height = kPictureH,
                                                   .fromContentServer = true});
        clip->insert(picture_->getDisplayGroup());
        picture_->getDisplayGroup()->setY(-15);
    }
    // The frame parts are added to the card after the clip container, so they cover the edges of
    // the background and picture.
    for (const char* frame : {"realprizewon/left_top", "realprizewon/left_bottom", "realprizewon/frame"}) {
        kit::_newImg(prizeCard_, frame);
    }
    const kit::TextOption title{.text = engine::json::getString(record_, "title", "", kRealPrizeContext, engine::json::kTextLimit), .size = 17,
                                .font = UiManager::getBoldFont(), .color = "ffffff", .y = 52, .maxWidth = 150};
    prizeCard_->insert(kit::Utils::createDropShadowText(title, "000000", 0.6, 1.5)->group());
    kit::Utils::createTextOption(prizeCard_.get(), {.text = kit::S_("prizepot.tap_here"), .size = 12,
                                                    .font = UiManager::getBoldFont(), .color = "ffe27a",
                                                    .y = kCardH / 2 - 16});
    prizeDimmer_ = kit::_newImg(prizeCard_, "realprizewon/lightsoff_L");
    prizeDimmer_->setAlpha(1);
    onTap(*prizeCard_, [this] { choosePrize(); });
}

void RealPrizeWonOverlay::enter(const std::shared_ptr<engine::Group>& card, std::int64_t delayMs) {
    card->setScale(0.01, 0.01);
    tweens_->to(card, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = delayMs, .easing = ease::outBounce});
}

void RealPrizeWonOverlay::startLights() {
    // The chips card lights up first; the two then take turns, or the chips
    // card alone blinks.
    auto chipsLit = std::make_shared<bool>(false);
    tweens_->timer(kLightsMs, [this, chipsLit] {
        *chipsLit = !*chipsLit;
        // The first run turns the flag to true and sets 0 and 1, the values the cards were built
        // with. The first visible change therefore comes with the second run.
        if (chipsDimmer_) chipsDimmer_->setAlpha(*chipsLit ? 0 : 1);
        if (prizeDimmer_) prizeDimmer_->setAlpha(*chipsLit ? 1 : 0);
    }, 0, true);
}

void RealPrizeWonOverlay::chooseChips() {
    // Either choice blocks the other: booking_ stays set for the rest of the showing once a
    // request is sent, and form_ is set while the delivery form is open.
    if (!shown_ || booking_ || form_) return;
    booking_ = true;
    uiManager->showWaitBlocker();
    std::weak_ptr<int> showing = showing_;
    // The amount is passed on as it stands in the record, not as the number formatted for the
    // card. The copy also lets the reply work without this object, whose record may have been
    // replaced by then.
    const json altChips = engine::json::field(record_, "altChips");
    connectionManager->getAlternateChips(
        altChips,
        [showing, altChips](const json&) {
            uiManager->hideWaitBlocker();
            // The chips are booked whatever the screen does meanwhile; this
            // showing is closed only while it is still up.
            if (!showing.expired()) uiManager->hideOverlay();
            // The delay runs on loginSession and not on tweens_, because closing this overlay
            // cancels that group and the chips layer would never open.
            loginSession->later(kChipsLayerAfterMs, [altChips] {
                uiManager->showOverlay(RealPrizeChipsOverlay::kName, OverlayParams(json{{"altChips", altChips}}));
            });
        },
        engine::json::field(record_, "winningId"));
}

void RealPrizeWonOverlay::choosePrize() {
    if (!shown_ || booking_ || form_) return;
    uiManager->historyBack();
    std::weak_ptr<int> showing = showing_;
    // The form's backdrop lets the layer shine through: its heading would
    // read behind the form's own, so it goes with the cards.
    for (const auto& part : {cards_, heading_}) {
        if (part) part->setVisible(false);
    }
    if (subtitle_) subtitle_->setVisible(false);
    PrizeDeliveryForm::Hooks hooks;
    hooks.onConfirmed = [showing] {
        if (!showing.expired()) uiManager->hideOverlay();
    };
    // The token must be tested before any member is touched, since this may be gone when it has
    // expired. Emptying form_ makes the cards accept taps again, so the player can still change to
    // chips.
    hooks.onDismissed = [this, showing] {
        if (showing.expired()) return;
        form_.reset();
        for (const auto& part : {cards_, heading_}) {
            if (part) part->setVisible(true);
        }
        if (subtitle_) subtitle_->setVisible(true);
    };
    form_ = PrizeDeliveryForm::init(record_, std::move(hooks));
}

void RealPrizeWonOverlay::stopParticles() {
    particleManager->unRegisterParticleUpdate(kParticles);
    // An error from the particle library is only logged, so that destroy() can go on to remove the
    // views and run the close callback.
    try {
        auto& particles = particleManager->getParticleClass();
        particles.stop(kEmitter);
        particles.clear(kEmitter);
        particles.deleteEmitter(kEmitter);
        particles.deleteKind(kParticleKind);
    } catch (const std::exception& e) {
        engine::log::debug(std::string("prize overlay: the sparkles went with an error: ") + e.what());
    }
}

void RealPrizeWonOverlay::destroy() {
    if (!shown_) return;
    // Cleared at the start, so that a nested call during the teardown returns at once.
    shown_ = false;
    booking_ = false;
    // From here on, pending server replies and form hooks find the token expired and leave the
    // screen alone.
    showing_.reset();
    // Timers and tweens stop before the views go, as their callbacks use this object and its
    // members.
    if (tweens_) tweens_->cancelAll();
    if (form_) {
        // The form is moved out first, so form_ is already empty while the form tears itself down.
        auto form = std::move(form_);
        form_.reset();
        form->destroy();
    }
    stopParticles();
    if (picture_) picture_->destroy();
    picture_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    heading_.reset();
    cards_.reset();
    chipsCard_.reset();
    prizeCard_.reset();
    subtitle_.reset();
    chipsAmount_.reset();
    chipsDimmer_.reset();
    prizeDimmer_.reset();
    // The callback runs last, from a local copy, when all members are reset. It may therefore open
    // this overlay again without the rest of the teardown wiping the new state.
    auto callback = std::move(closeCallback_);
    closeCallback_ = {};
    if (callback) callback();
}
