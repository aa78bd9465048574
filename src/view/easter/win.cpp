/*
 * Builds the win layer and keeps it moving until it is destroyed. init reads the amount and build
 * lays out the picture, the counting panel and, a second later, the collect button. Two kinds of
 * endless motion run on the layer's tween group: idle chains tween to tween through its completion
 * callback, and drift sets itself a new timer each round. Callbacks hold the layer and its parts
 * weakly, so a pending one never keeps a closed layer alive. The coin rain lives in the shared
 * particle manager instead, so destroy has to take it down by name.
 */
#include "src/view/easter/win.h"

#include <functional>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/particles/ParticleSystem.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/particleManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/easter/coins.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kShellCoinKind = "Shells2";
// Shared by the score count, the start of the panel's pulsing and the coin emission, so the three
// stay in step.
constexpr std::int64_t kCountMs = 5000;

// A wait of 0 to 300 ms before each leg keeps parts with equal durations, such as the two ears,
// from rocking in lockstep.
std::int64_t randomDelay() { return engine::runtime().random().integer(0, 300); }

}  // namespace

void EasterWinOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    googleAnalyticsManager->trackScreen("Jackpot");
    // A missing or non-numeric amount counts as 0, and the layer still opens.
    build(jsonvalues::toNumber(engine::json::field(params.data(), "amount")).value_or(0));
    present();
}

// A part rocking between two values of one property, each leg after a
// fresh random wait, for as long as the layer stands.
void EasterWinOverlay::idle(const std::shared_ptr<engine::DisplayObject>& part, const char* property, double first,
                            double second, std::int64_t toFirstMs, std::int64_t toSecondMs) {
    std::weak_ptr<engine::DisplayObject> weak = part;
    std::weak_ptr<TweenGroup> tweens = tweenGroup();
    // Only "rotation" turns the part; another property name moves its y.
    const bool rotation = std::string(property) == "rotation";
    auto leg = std::make_shared<std::function<void(bool)>>();
    // The loop holds itself only weakly: the layer keeps it (legs_).
    std::weak_ptr<std::function<void(bool)>> next = leg;
    *leg = [weak, tweens, rotation, first, second, toFirstMs, toSecondMs, next](bool toFirst) {
        // Either may be gone by the time a leg ends, and the loop then stops by not starting
        // another tween.
        auto p = weak.lock();
        auto t = tweens.lock();
        if (!p || !t) return;
        engine::transition::Params move{.timeMs = toFirst ? toFirstMs : toSecondMs, .delayMs = randomDelay()};
        (rotation ? move.rotation : move.y) = toFirst ? first : second;
        // The end of a leg starts the opposite one. With 9, 3, 1200 and 1500 the part turns to 9
        // in 1200 ms, then to 3 in 1500 ms, and so on.
        move.onComplete = [next, toFirst](engine::DisplayObject&) {
            if (auto n = next.lock()) (*n)(!toFirst);
        };
        t->to(p, move);
    };
    (*leg)(true);
    // This is the lasting owner of the function. Without it the function would die on return and
    // the part would stop after its first leg.
    legs_.push_back(leg);
}

// Needs the content group and the tween group, so it runs after the base init.
void EasterWinOverlay::build(double amount) {
    auto& root = *content();
    auto picture = kit::_newGrp(&root);
    picture->setY(-30);
    auto image = [&](engine::Group& parent, const char* name, double x, double y) {
        auto part = kit::_newImg(&parent, std::string("easter/") + name);
        part->setPosition(x, y);
        return part;
    };
    auto flowers = image(*picture, "flowers_win", -110, 40);
    auto footLeft = image(*picture, "foot_left", -25, 70);
    image(*picture, "body", 0, 30);
    // Ears and head share a group, so they turn and bob as one while each ear also rocks by
    // itself.
    auto head = kit::_newGrp(picture);
    head->setY(-30);
    auto earLeft = image(*head, "ear_left", -18, -40);
    auto earRight = image(*head, "ear_right", 18, -40);
    image(*head, "head", 0, 0);
    auto footRight = image(*picture, "foot_right", 25, 70);
    image(*picture, "basket", 60, 50);
    // The order counts: drift pairs each entry with its own step by index.
    const struct {
        const char* name;
        double x, y, scale, rotation;
    } butterflies[] = {{"butterfly_yellow", 90, -60, 1, 0},
                       {"butterfly_pink", 120, -30, 0.7, 0},
                       {"butterfly_yellow", 140, -70, 0.4, 0},
                       {"butterfly_pink", 110, -95, 0.3, 60}};
    for (const auto& b : butterflies) {
        auto fly = image(*picture, b.name, b.x, b.y);
        fly->setScale(b.scale, b.scale);
        fly->setRotation(b.rotation);
        butterflies_.push_back(fly);
    }
    auto panel = kit::_newGrp(&root);
    // The panel and the collect button below it keep clear of each other
    // and of the screen's lower edge.
    panel->setY(85);
    kit::_newImg(panel, "easter/display");
    amount_ = kit::Utils::createTextOption(panel.get(), {.text = "0",
                                                         .size = 35,
                                                         .font = UiBlockers::getLEDFont(),
                                                         .color = kit::Utils::gradient("d8d8d8", "ffe400"),
                                                         .maxWidth = 240});
    kit::Utils::showScore(amount_, amount, 0, kCountMs, 30, 240);
    std::weak_ptr<engine::Group> text = amount_->group();
    std::weak_ptr<TweenGroup> tweens = tweenGroup();
    // Starts when the count has run its time, so the digits don't fade while they still change.
    tweenGroup()->timer(kCountMs, [text, tweens] {
        auto t = text.lock();
        auto g = tweens.lock();
        if (t && g) g->to(t, {.alpha = 0.4, .timeMs = 1000, .iterations = -1});
    });

    idle(footRight, "rotation", 9, 3, 1200, 1500);
    idle(footLeft, "rotation", -4, -9, 1500, 1200);
    // The head runs two loops at once. Their durations differ, so turning and bobbing fall out of
    // step and the motion doesn't visibly repeat.
    idle(head, "rotation", -3, 3, 2500, 2200);
    idle(head, "y", 6, -2, 1200, 1000);
    idle(earLeft, "rotation", -5, 5, 2500, 2200);
    idle(earRight, "rotation", -5, 5, 2500, 2200);
    idle(flowers, "rotation", -2, 2, 2500, 2200);
    drift();

    startCoinRain();
    std::weak_ptr<Overlay> self = weak_from_this();
    // The button comes a second after the layer, which may have been closed by then.
    tweenGroup()->timer(1000, [self, tweens] {
        auto layer = std::static_pointer_cast<EasterWinOverlay>(self.lock());
        // A destroyed layer can still be held elsewhere, so a successful lock is not enough and
        // the flag is checked too.
        if (!layer || layer->isDestroyed()) return;
        auto button = kit::Interface::createTextButton(
            layer->content().get(),
            {.text = kit::S_("jackpot.collect_button"), .size = 12, .font = UiBlockers::getBoldFont(), .y = 131},
            "jackpot/jackpot_won_btn", [self] {
                if (auto l = self.lock(); l && !std::static_pointer_cast<EasterWinOverlay>(l)->isDestroyed()) {
                    uiManager->hideOverlay();
                }
            });
        button.view->setName("easter.win.collect");
        button.view->setAlpha(0);
        if (auto g = tweens.lock()) g->to(button.view, {.alpha = 1, .timeMs = 500});
    });
    soundManager->playSFX("level_up_5");
}

// The butterflies flutter every second, each by a random share of its own step.
void EasterWinOverlay::drift() {
    static constexpr double kSteps[4][2] = {{2, 2}, {1.2, 1.4}, {-0.7, -2}, {-1.5, -0.9}};
    // One side is drawn for the whole round, so the first two butterflies go one way and the last
    // two, with their negative steps, the other.
    const double side = engine::runtime().random().integer(0, 1) == 0 ? 1 : -1;
    for (std::size_t i = 0; i < butterflies_.size() && i < 4; ++i) {
        const double share = engine::runtime().random().fraction();
        // With side -1 and share 0.5 the first butterfly moves by -1 and -1. The moves are
        // relative and add up: each round starts where the last one ended, and nothing pulls a
        // butterfly back to its first place.
        tweenGroup()->to(butterflies_[i], {.x = side * kSteps[i][0] * share, .y = side * kSteps[i][1] * share,
                                           .relative = true, .timeMs = 1000});
    }
    // The next round is set as the moves of this one end, both after 1000 ms. A destroyed layer
    // sets no further round.
    std::weak_ptr<Overlay> self = weak_from_this();
    tweenGroup()->timer(1000, [self] {
        if (auto layer = std::static_pointer_cast<EasterWinOverlay>(self.lock()); layer && !layer->isDestroyed()) {
            layer->drift();
        }
    });
}

void EasterWinOverlay::startCoinRain() {
    auto& particles = particleManager->getParticleClass();
    // The race's coin description is taken as a base and changed in this copy before it is defined
    // under its kind.
    auto coins = easterCoinKind(kShellCoinKind);
    coins.fadeOutDelayMs = 2000;
    coins.scaleVariation = -0.3;
    coins.lifetimeMs = 2550;
    // The coins' bounce area is the whole layout, from its origin to its full width and height.
    coins.area = engine::particles::BounceArea{{0, 0, layoutManager->getWidth(), layoutManager->getHeight()}, 0.55};
    particles.defineKind(std::move(coins));
    auto emitter = particles.createEmitter(view().get(), {.name = kEmitter});
    if (emitter && getDarkener()) {
        // Just above the darkener, below the rabbit.
        emitter->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    }
    // The kind must be defined and the emitter created before they are joined here by name;
    // emission lasts as long as the count.
    particles.attach(kEmitter, kShellCoinKind, 10, kCountMs);
    particles.start(kEmitter);
    particleManager->registerParticleUpdate(kParticleUpdate);
    // Tells destroy that there is an emitter and an update to take down, so a layer that never
    // rained leaves the particle manager alone.
    raining_ = true;
}

void EasterWinOverlay::destroy() {
    // The manager may already be gone at shutdown, so its existence is checked before use.
    if (raining_ && particleManager.exists()) {
        // The update stops first, then the particles are cleared, and the emitter they came from
        // is deleted last.
        particleManager->unRegisterParticleUpdate(kParticleUpdate);
        auto& particles = particleManager->getParticleClass();
        particles.clear(kEmitter);
        particles.deleteEmitter(kEmitter);
    }
    raining_ = false;
    butterflies_.clear();
    // With the functions released, a leg that still ends finds no next one.
    legs_.clear();
    amount_.reset();
    BaseOverlay::destroy();
}

void registerEasterWinOverlay(OverlayRegistry& registry) {
    registry.add(EasterWinOverlay::kModule, [] { return std::make_shared<EasterWinOverlay>(); });
}
