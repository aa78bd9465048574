/*
 * Draws a race strip on which a rabbit runs toward the latest reported progress, pausing at the
 * waypoints on its way. init() takes a game record and builds the playfield; onGameDataUpdate()
 * sets a new target, targetPower_, and updateGame(), called by the frame listener, starts the runs
 * that catch up with it. moving_ lets one run or pause happen at a time. When time runs out or the
 * last waypoint is reached, restUpdate() counts the cooldown in seconds until showReady(). A
 * round's tweens and timers live in playTweens_, which removePlayfield() cancels.
 */
#include "src/view/easter/easter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Sprite.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/native/NativePlugin.h"
#include "engine/transition/Easing.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/particleManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/easter/coins.h"
#include "src/view/easter/rabbit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;

namespace {

constexpr const char* kContext = "easter game";
constexpr const char* kReady = "easterevent.talk_ready_to_start_spin_now";
constexpr const char* kCoinKind = "Shells";
constexpr int kCarrots = 100;
// A reward table longer than the path has places is not a game.
constexpr std::size_t kMaxWaypoints = 101;
constexpr double kRabbitY = 19, kCarrotY = 23, kCarrotScale = 0.6, kHop = 20;

double number(const nlohmann::json& value, double fallback = 0) {
    return jsonvalues::toNumber(value).value_or(fallback);
}

// Minutes are not folded into hours: 125 gives "02:05" and 6000 gives "100:00".
std::string clock(std::int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

// The callbacks rely on weak_from_this(), which yields a live pointer only once a shared_ptr owns
// the game, so instances come from here and the strip is built in init(), not in the constructor.
std::shared_ptr<EasterGame> EasterGame::create() { return std::shared_ptr<EasterGame>(new EasterGame()); }

EasterGame::EasterGame()
    : view_(engine::Group::create()),
      tweens_(TWEEN->createTweenGroup()),
      rabbit_(std::make_unique<EasterRabbit>(tweens_)),
      width_(layoutManager->getCenterX()) {
    view_->setName("easter.strip");
    engine::screenkinds::tag(view_, "view-module", kModule);
}

EasterGame::~EasterGame() {
    removePlayfield();
    tweens_->cancelAll();
}

// Maps 0 to 100 percent onto the strip, leaving 20 units at the left and 15 at the right. With
// width_ 335, 0 gives 20, 50 gives 170 and 100 gives 320.
double EasterGame::xOf(double percent) const { return (width_ - 35) * percent / 100 + 20; }
double EasterGame::rabbitX() const { return rabbitGroup_ ? rabbitGroup_->x() : 0; }
double EasterGame::configNumber(const char* key) const {
    return game_ ? number(jr::field(jr::field(*game_, "config"), key)) : 0;
}
// The result refers into game_ and is good only until game_ is replaced or reset; without a match
// it is a shared null value.
const nlohmann::json& EasterGame::reward(double percent) const {
    static const nlohmann::json none;
    if (!game_) return none;
    const auto& rewards = jr::field(*game_, "rewards");
    if (!rewards.is_object()) return none;
    for (auto it = rewards.begin(); it != rewards.end(); ++it) {
        if (auto key = jsonvalues::toNumber(nlohmann::json(it.key())); key && *key == percent) return it.value();
    }
    return none;
}
// The comparison is strict, so standing on a waypoint gives the one after it: with 25, 50 and 100,
// 25 gives 50 and 60 gives 100. At the end it gives the last waypoint again, which callers take as
// nowhere left to go.
double EasterGame::nextWayPoint(double percent) const {
    for (double p : waypoints_)
        if (p > percent) return p;
    return lastWayPoint();
}
double EasterGame::lastWayPoint() const { return waypoints_.empty() ? 100 : waypoints_.back(); }

void EasterGame::traceMove() const {
    if (engine::trace::enabled()) engine::trace::emit("easter", {{"action", "move"}});
}

// --- Game records ------------------------------------------------------------

void EasterGame::startGame(const nlohmann::json& record) {
    particleManager->registerParticleUpdate(kParticleUpdate);
    particlesOn_ = true;
    init(record);
}

void EasterGame::init(const nlohmann::json& record) {
    const auto& progress = jr::field(record, "progress");
    // A structured progress value marks a broken record; it is reported and dropped before
    // anything is torn down, so a game already running carries on.
    if (progress.is_object() || progress.is_array()) {
        googleAnalyticsManager->trackError("eastergame", "broken start game object, messageque error", 0);
        return;
    }
    const bool rebuild = game_.has_value();
    if (rebuild) removePlayfield();
    game_ = record.is_object() ? record : nlohmann::json::object();
    caughtUp_ = 0;
    const double start = std::clamp(number(progress), 0.0, 100.0);
    (*game_)["progress"] = start;
    targetPower_ = start;
    waypoints_.clear();
    const auto& rewards = jr::field(*game_, "rewards");
    if (rewards.is_object()) {
        for (auto it = rewards.begin(); it != rewards.end() && waypoints_.size() < kMaxWaypoints; ++it) {
            const auto key = jsonvalues::toNumber(nlohmann::json(it.key()));
            if (key && *key >= 0 && *key <= 100) waypoints_.push_back(*key);
        }
    }
    // nextWayPoint() and lastWayPoint() depend on ascending order, while object keys come in text
    // order, where "100" sits before "25".
    std::sort(waypoints_.begin(), waypoints_.end());
    if (waypoints_.empty() || waypoints_.back() != 100) engine::log::warn("easter: the game's rewards lack the basket's \"100\"");
    // Below zero while the cooldown runs; an int's worth keeps the end time in reach.
    remaining_ = static_cast<double>(
        jr::wholeNumber(std::floor(number(jr::field(*game_, "remaining"))), 0, jr::range::kInt, "easter:remaining"));
    // The end is kept as a device time, so updateGame() can work out the countdown afresh on each
    // frame: 90 seconds left at time 1000 ends at 1090.
    endTime_ = engine::runtime().deviceTime() + static_cast<std::int64_t>(remaining_);
    countdownValue_ = std::max<std::int64_t>(0, static_cast<std::int64_t>(remaining_));
    previousCountdown_.reset();
    buildStrip();
    // A record with no time left goes straight into its cooldown. A first record at progress 0
    // shows the ready bubble; one that rebuilds a game or starts further along leaves the rest to
    // updateGame().
    if (remaining_ <= 0) {
        restUpdate();
    } else if (start == 0 && !rebuild) {
        resetRabbit();
        showReady();
    }
}

void EasterGame::buildStrip() {
    playTweens_ = tweens_->createSubTweenGroup();
    strip_ = kit::_newGrp(view_);
    auto bg = kit::_newImg(strip_, "easter/easter_bg");
    // The meadow runs the strip's whole width, under the basket at its end,
    // whatever the screen's width makes of the strip.
    if (bg->width() > 0) bg->setXScale(width_ / bg->width());
    bg->setPosition(width_ / 2, bg->height() / 2);
    // race_ holds what disappears while a talk bubble is up: the rabbit, the basket and the eggs
    // built here. It is given no position of its own, so xOf() serves its children and those
    // placed directly on strip_ alike.
    race_ = kit::_newGrp(strip_);
    std::weak_ptr<EasterGame> weak = weak_from_this();
    frameListener_ = engine::runtime().addFrameListener(std::weak_ptr<const void>(weak), [weak](const auto&) {
        if (auto self = weak.lock()) self->updateGame();
    });
    kit::Utils::stopPropagation(*strip_);
    rabbitGroup_ = kit::_newGrp(race_);
    rabbitGroup_->setY(kRabbitY);
    rabbit_->init(*rabbitGroup_);
    // createPlayer() sets currentPos_, which generateWaypoints() reads to decide which eggs are
    // still to be seen, so it has to run first.
    createPlayer();
    createTarget();
    generateWaypoints(*race_);
    createInbetweenObjects();
    rabbit_->playIdle();
    createParticle();
}

void EasterGame::createPlayer() {
    currentPos_ = 0;
    const bool restart = game_ && jr::getBool(*game_, "isRestart", false, kContext);
    // With waypoints 25, 50 and 100 and a target of 60, currentPos_ becomes 50 and the rabbit
    // stands at 60, so the earlier rewards are not played again. A restart leaves currentPos_ at 0
    // and the rabbit at the left edge, from where it runs up to the target waypoint by waypoint.
    if (targetPower_ > 0 && !restart) {
        for (double p : waypoints_)
            if (xOf(p) <= xOf(targetPower_)) currentPos_ = p;
        rabbitGroup_->setX(xOf(targetPower_));
    } else if (targetPower_ == 0) {
        rabbitGroup_->setX(rabbit_->halfWidth());
    } else {
        rabbitGroup_->setX(0);
    }
}

void EasterGame::createTarget() {
    basket_ = kit::_newGrp(race_);
    basket_->setPosition(xOf(lastWayPoint()), kMiddle);
    auto picture = kit::_newImg(basket_, "easter/easter_basket");
    // On the tag across the basket's front, below its rim and eggs.
    countdown_ = kit::Utils::createTextOption(basket_.get(), {.text = clock(countdownValue_),
                                                              .size = 7,
                                                              .font = UiBlockers::getBoldFont(),
                                                              .color = "000000",
                                                              .y = picture->height() * 0.2,
                                                              .maxWidth = picture->width() * 0.8});
    countdown_->group()->setName("easter.countdown");
}

void EasterGame::generateWaypoints(engine::Group& into) {
    for (double p : waypoints_) {
        const auto& r = reward(p);
        Egg egg{.percent = p, .hidden = jr::getBool(r, "hidden", false, kContext)};
        egg.view = kit::_newGrp(&into);
        egg.view->setPosition(xOf(p), kMiddle);
        const int rarity = static_cast<int>(std::clamp(number(jr::field(r, "rarity")), 0.0, 9.0));
        egg.picture = kit::_newImg(egg.view, p == 100 ? "easter/easter_basket"
                                                        : "easter/egg_0" + std::to_string(rarity + 1));
        egg.picture->setVisible(p != 100 && p > currentPos_);
        // Hidden eggs start transparent until reachWayPoint() reveals them; those at or below the
        // target start transparent as well.
        if (egg.hidden || p <= targetPower_) egg.view->setAlpha(0);
        eggs_.push_back(std::move(egg));
    }
}

void EasterGame::createInbetweenObjects() {
    carrots_.clear();
    for (int i = 1; i <= kCarrots; ++i) {
        Carrot carrot{.view = kit::_newImg(strip_, "easter/carrot")};
        // One carrot per percent, at the same x as xOf(i): with width_ 335 they stand 3 units
        // apart, from 23 to 320. They start invisible and updateInBetweenPoints() brings them out.
        carrot.view->setPosition(20 + i * (width_ - 35) / 100, kCarrotY);
        carrot.view->setScale(kCarrotScale, kCarrotScale);
        carrot.view->setVisible(false);
        carrots_.push_back(std::move(carrot));
    }
}

void EasterGame::createParticle() {
    auto& particles = particleManager->getParticleClass();
    const double w = width_;
    auto coins = easterCoinKind(kCoinKind);
    coins.fadeOutDelayMs = 1000;
    coins.lifetimeMs = 1250;
    coins.area = engine::particles::BounceArea{{w, 0, 2 * w, 37}, 0.25};
    particles.defineKind(std::move(coins));
    particles.createEmitter(strip_.get(), {.name = kEmitter, .scale = 0.3});
    particles.attach(kEmitter, kCoinKind, 15, 2000);
}

void EasterGame::removePlayfield() {
    const bool had = strip_ != nullptr;
    // Clearing game_ first makes the callbacks that check it do nothing from here on.
    game_.reset();
    hideTalkOverlay();
    if (frameListener_) engine::runtime().removeFrameListener(frameListener_);
    frameListener_ = {};
    if (playTweens_) playTweens_->cancelAll();
    playTweens_.reset();
    cooldownTimer_ = {};
    if (particlesOn_ && particleManager.exists()) {
        particleManager->unRegisterParticleUpdate(kParticleUpdate);
        particlesOn_ = false;
    }
    // The emitter was created in strip_, so it is cleared and deleted before the strip goes;
    // without a strip there is none to delete.
    if (had && particleManager.exists()) {
        auto& particles = particleManager->getParticleClass();
        particles.clear(kEmitter);
        particles.deleteEmitter(kEmitter);
    }
    waypoints_.clear();
    eggs_.clear();
    carrots_.clear();
    rabbit_->destroy();
    if (strip_) strip_->removeSelf();
    strip_.reset();
    race_.reset();
    rabbitGroup_.reset();
    basket_.reset();
    countdown_.reset();
    moving_ = false;
}

void EasterGame::stopGame() {
    if (playTweens_) playTweens_->stopTimer(cooldownTimer_);
    removePlayfield();
    // Forgetting the last progress lets the next game accept the same value again; 0 itself still
    // counts as already seen.
    lastAccepted_ = 0;
}

// --- Every frame ---------------------------------------------------------------

void EasterGame::updateGame() {
    if (!rabbitGroup_ || !game_) return;
    countdownValue_ = std::max<std::int64_t>(0, endTime_ - engine::runtime().deviceTime());
    if (countdown_) countdown_->setText(clock(countdownValue_));
    // The listener runs per frame but the countdown moves in whole seconds, so the bubbles below
    // are tied to a change of value and are not asked for again on the next frame. With a duration
    // of 600, the third one comes at 570, thirty seconds in.
    const bool changed = previousCountdown_ != countdownValue_;
    previousCountdown_ = countdownValue_;
    if (countdownValue_ > 0) {
        if (changed) {
            if (countdownValue_ == 60) showTalkOverlay(kit::S_("easterevent.talk_only_60_seconds_left"), 6000);
            if (countdownValue_ == 300) showTalkOverlay(kit::S_("easterevent.talk_only_300_seconds_left"), 12000);
            if (configNumber("duration") - static_cast<double>(countdownValue_) == 30) {
                showTalkOverlay(kit::S_("easterevent.talk_after_first_30_seconds"), 12000);
            }
        }
        running_ = true;
        updateInBetweenPoints();
        moves(false);
    } else if (running_ && remaining_ > 0 && targetPower_ < 100) {
        // Time ran out short of 100. remaining_ drops to 0 so that the cooldown counts from its
        // full length, and running_ goes false below so that the offer is made once.
        remaining_ = 0;
        offerManager->showOfferWithSlug(jr::getString(jr::field(*game_, "config"), "offer", "", kContext), true);
        restUpdate();
        running_ = false;
    } else if (running_ && targetPower_ >= 100) {
        // With the target at 100 the clock no longer ends the race: frames keep moving the rabbit
        // until it reaches the target's place, and only then does the rest begin.
        updateInBetweenPoints();
        moves(true);
        if (rabbitGroup_ && rabbitX() >= xOf(targetPower_)) {
            caughtUp_ = targetPower_;
            restUpdate();
            running_ = false;
        }
    }
}

void EasterGame::moves(bool finishing) {
    // Both movers return at once while moving_ is set, so a waypoint run takes precedence over the
    // run to the target. With waypoints 25, 50 and 100 and a target of 60, successive frames send
    // the rabbit from 0 to 25, then 50, then 60, with a pause at each waypoint.
    const double next = nextWayPoint(currentPos_);
    if (next <= targetPower_ && currentPos_ < next) moveToNextWayPoint();
    if (caughtUp_ < targetPower_) moveToInBetweenPoint();
    if (!finishing && rabbitGroup_ && rabbitX() == xOf(targetPower_)) caughtUp_ = targetPower_;
}

void EasterGame::moveToNextWayPoint() {
    if (moving_ || currentPos_ == lastWayPoint()) return;
    moving_ = true;
    rabbit_->playRun();
    // currentPos_ names the destination from the start of the run, not from arrival. moving_ stays
    // set through the arrival too, until the pause timer in reachWayPoint() clears it or, at the
    // last waypoint, until resetRabbit().
    currentPos_ = nextWayPoint(currentPos_);
    traceMove();
    std::weak_ptr<EasterGame> weak = weak_from_this();
    playTweens_->to(rabbitGroup_, {.x = xOf(currentPos_), .timeMs = kRunMs, .onComplete = [weak](engine::DisplayObject&) {
                                       if (auto self = weak.lock(); self && self->game_) self->reachWayPoint();
                                   }});
}

void EasterGame::moveToInBetweenPoint() {
    if (moving_ || currentPos_ == lastWayPoint()) return;
    const double target = xOf(targetPower_);
    // Only ever to the right.
    if (std::ceil(target) <= std::ceil(rabbitX())) return;
    moving_ = true;
    rabbit_->playRun();
    traceMove();
    std::weak_ptr<EasterGame> weak = weak_from_this();
    playTweens_->to(rabbitGroup_, {.x = target, .timeMs = kRunMs, .onComplete = [weak](engine::DisplayObject&) {
                                       auto self = weak.lock();
                                       if (!self) return;
                                       self->rabbit_->playIdle();
                                       self->moving_ = false;
                                   }});
}

void EasterGame::updateInBetweenPoints() {
    const double reach = std::ceil(xOf(targetPower_)), rabbit = rabbitX();
    for (auto& carrot : carrots_) {
        const double x = carrot.view->x();
        // A carrot comes out when it lies ahead of the rabbit and within the target, and flies off
        // once the rabbit has reached it. visible stays set after that and flying is set once, so
        // neither animation repeats until resetRabbit() clears both.
        if (!carrot.visible && x <= reach && x > rabbit) {
            carrot.visible = true;
            carrot.view->setVisible(true);
            carrot.view->setScale(3 * kCarrotScale, 3.5 * kCarrotScale);
            playTweens_->to(carrot.view, {.xScale = kCarrotScale, .yScale = kCarrotScale, .timeMs = 200,
                                          .easing = engine::easing::outInBack});
        } else if (carrot.visible && x <= rabbit && !carrot.flying) {
            carrot.flying = true;
            std::weak_ptr<engine::DisplayObject> view = carrot.view;
            playTweens_->to(carrot.view, {.y = -40, .relative = true, .timeMs = 400, .onComplete = [view](engine::DisplayObject&) {
                                              if (auto v = view.lock()) v->setVisible(false);
                                          }});
        }
    }
}

// Up by dy and back, `times` times, 200 ms each, after delayMs; then `then`.
void EasterGame::bounce(const std::shared_ptr<engine::DisplayObject>& object, double dy, int times,
                        std::int64_t delayMs, std::function<void()> then) {
    // Each round is one rise and one fall that calls bounce() again with times - 1 and no delay,
    // so three bounces after a 200 ms delay end at 800 ms. then may be empty; it also runs when
    // the object passed in is null. An object lost during the rise ends the chain without calling
    // it. A negative dy moves the object down first.
    if (!object || times <= 0) {
        if (then) then();
        return;
    }
    std::weak_ptr<EasterGame> weak = weak_from_this();
    std::weak_ptr<engine::DisplayObject> target = object;
    const double base = object->y();
    playTweens_->to(object, {.y = base - dy, .timeMs = 100, .delayMs = delayMs,
                             .easing = engine::easing::outQuad, .onComplete = [=, then = std::move(then)](engine::DisplayObject&) mutable {
                                 auto self = weak.lock();
                                 auto o = target.lock();
                                 if (!self || !o || !self->playTweens_) return;
                                 self->playTweens_->to(o, {.y = base, .timeMs = 100, .easing = engine::easing::inQuad,
                                                           .onComplete = [=, then = std::move(then)](engine::DisplayObject&) mutable {
                                                               if (auto s = weak.lock(); s && s->playTweens_) {
                                                                   s->bounce(target.lock(), dy, times - 1, 0, std::move(then));
                                                               }
                                                           }});
                             }});
}

// --- Waypoints ---------------------------------------------------------------

void EasterGame::reachWayPoint() {
    const bool last = currentPos_ == lastWayPoint();
    auto found = std::find_if(eggs_.begin(), eggs_.end(), [&](const Egg& e) { return e.percent == currentPos_; });
    std::weak_ptr<EasterGame> weak = weak_from_this();
    if (found != eggs_.end()) {
        found->active = true;
        // This shared pointer keeps the view usable after its entry has been erased from eggs_.
        // The callbacks carry percent rather than found, because erasing entries invalidates
        // iterators.
        auto egg = found->view;
        const double amount = number(jr::field(reward(currentPos_), "amount"));
        const double eggX = egg->x();
        std::int64_t wait = 200;
        if (found->hidden) {
            egg->setScale(0.1, 0.1);
            egg->setAlpha(1);
            egg->setY(-20);
            playTweens_->to(egg, {.y = kMiddle, .xScale = 1, .yScale = 1, .timeMs = 500});
            // The delay outlasts the 500 ms in which a hidden egg drops in and grows, so the hops
            // start 200 ms after it.
            wait = 700;
        }
        const double percent = currentPos_;
        bounce(egg, kHop, 3, wait, [weak, egg, last, percent, eggX, amount] {
            auto self = weak.lock();
            if (!self) return;
            auto forget = [self, percent] {
                std::erase_if(self->eggs_, [percent](const Egg& e) { return e.percent == percent; });
            };
            if (last) return forget();
            self->playTweens_->to(egg, {.y = -kHop, .relative = true, .timeMs = 200, .onComplete = [weak, egg, forget,
                                                                                                        eggX, amount](engine::DisplayObject&) {
                auto s = weak.lock();
                if (!s) return;
                forget();
                s->bounce(s->rabbitGroup_, kHop, 5, 200, {});
                s->startParticleCoinEffect(eggX);
                s->createCoinAmountAnim(amount);
                egg->removeSelf();
            }});
        });
    }
    rabbit_->playIdle();
    if (last && basket_) {
        // The negative hop pushes the basket down by 20. Afterwards it rises to -19, and the
        // rabbit, resting at y 19, gets a dy of -22 and so dips to 41 and back five times.
        bounce(basket_, -kHop, 3, 200, [weak] {
            auto self = weak.lock();
            if (!self || !self->basket_) return;
            self->playTweens_->to(self->basket_, {.y = -19, .timeMs = 200, .onComplete = [weak](engine::DisplayObject&) {
                if (auto s = weak.lock(); s && s->rabbitGroup_) s->bounce(s->rabbitGroup_, -(41 - kRabbitY), 5, 200, {});
            }});
        });
    }
    // This timer runs beside the egg animation, not after it. It releases moving_ for the next
    // run; at the last waypoint it leaves moving_ set, shows the win and counts the rest from 0,
    // replacing a cooldown that updateGame() already began.
    playTweens_->timer(kWaypointPauseMs, [weak, last] {
        auto self = weak.lock();
        if (!self || !self->game_) return;
        if (last) {
            const double amount = number(jr::field(self->reward(100), "amount"));
            uiManager->showOverlay(kWinLayer, nlohmann::json{{"amount", amount}});
            self->remaining_ = 0;
            self->restUpdate();
        } else {
            self->moving_ = false;
        }
    });
}

void EasterGame::resetRabbit() {
    const double before = targetPower_;
    for (auto& egg : eggs_) egg.view->removeSelf();
    eggs_.clear();
    if (rabbitGroup_) rabbitGroup_->setX(rabbit_->halfWidth());
    currentPos_ = 0;
    targetPower_ = before;
    // generateWaypoints() reads currentPos_ and targetPower_, so the first is cleared before it
    // and the second only after: eggs up to the old target come back transparent.
    if (strip_) generateWaypoints(*strip_);
    targetPower_ = 0;
    for (auto& carrot : carrots_) {
        carrot.visible = carrot.flying = false;
        carrot.view->setVisible(false);
        carrot.view->setY(kMiddle);
    }
    moving_ = false;
    caughtUp_ = 0;
    if (basket_) basket_->setPosition(xOf(lastWayPoint()), kMiddle);
}

// --- Cooldown --------------------------------------------------------------------

void EasterGame::restUpdate() {
    if (!game_ || !playTweens_) return;
    // Dropping the pending tick first keeps a single countdown alive, since this method is also
    // called from outside its own timer.
    playTweens_->stopTimer(cooldownTimer_);
    const double cooldown = configNumber("cooldown");
    // Ends once the cooldown is used up, also for a rest the server sent
    // that never meets it exactly.
    if (remaining_ <= -cooldown) {
        hideTalkOverlay();
        resetRabbit();
        showReady();
        return;
    }
    // remaining_ runs from 0 down to minus the cooldown, one step a second. With a cooldown of
    // 120, the first call sets -1 and shows 119; the call that finds -120 ends the rest.
    remaining_ -= 1;
    showRest(cooldown + remaining_);
    cooldownStarted_ = true;
    std::weak_ptr<EasterGame> weak = weak_from_this();
    cooldownTimer_ = playTweens_->timer(1000, [weak] {
        if (auto self = weak.lock()) self->restUpdate();
    });
}

void EasterGame::showRest(double rest) {
    const auto whole = jr::wholeNumber(std::max(0.0, std::floor(rest)), 0, jr::range::kSeconds, "easter:cooldown");
    const std::int64_t minutes = whole / 60, seconds = whole % 60;
    std::string time;
    // Minutes are shown without their seconds: 125 reads 2, 119 reads 1 with the singular label,
    // and below 60 the seconds appear instead.
    if (minutes > 1) {
        time = std::to_string(minutes) + " " + kit::S_("div.label_minutes");
    } else if (minutes == 1) {
        time = "1 " + kit::S_("div.label_minute");
    } else {
        time = std::to_string(seconds) + " " + kit::S_("div.label_seconds");
    }
    showTalkOverlay(kit::S_("easterevent.talk_cooldownleft", {{"timeleft", time}}), 0);
}

void EasterGame::showReady() {
    if (strip_) strip_->toFront();
    // startFlag_ marks the bubble as the invitation to start, so the next game data takes it down,
    // even when its progress is unchanged.
    startFlag_ = true;
    showTalkOverlay(kit::S_(kReady), 0);
    startFlag_ = true;
}

// --- Updates -------------------------------------------------------------------

void EasterGame::onGameDataUpdate(const nlohmann::json& data) {
    if (startFlag_) hideTalkOverlay();
    double progress = number(jr::field(data, "progress"));
    // A repeated progress ends here, so its "remaining" is not read either.
    if (progress == lastAccepted_) return;
    progress = std::clamp(progress, 0.0, 100.0);
    lastAccepted_ = progress;
    auto& plugin = engine::platform::nativePlugin();
    if (deviceConfig->isAndroidDevice()) {
        plugin.showParticleEffect(2, std::vector<double>{progress});
    } else if (engine::runtime().device().platform == "ios") {
        plugin.startCarrotAnimation(progress);
    }
    std::weak_ptr<EasterGame> weak = weak_from_this();
    // The native effect has started and the rabbit's target follows after kTargetDelayMs. The
    // timer sits on tweens_, which outlives the playfield, so it checks game_ before writing.
    tweens_->timer(kTargetDelayMs, [weak, progress] {
        if (auto self = weak.lock(); self && self->game_) self->targetPower_ = progress;
    });
    if (jr::has(data, "remaining")) {
        remaining_ = std::floor(number(jr::field(data, "remaining")));
        // The visible countdown still follows endTime_, as only remaining_ has changed. A cooldown
        // under way loses its timer and its bubble.
        if (cooldownStarted_) {
            if (playTweens_) playTweens_->stopTimer(cooldownTimer_);
            hideTalkOverlay();
        }
    }
}

// --- Bubbles -------------------------------------------------------------------

void EasterGame::showTalkOverlay(const std::string& text, std::int64_t durationMs) {
    if (!strip_) return;
    if (race_) race_->setVisible(false);
    // An open bubble only gets the new text; durationMs and the tap listener apply when a bubble
    // is created.
    if (auto& bubble = rabbit_->bubble()) return bubble->setText(text);
    std::weak_ptr<EasterGame> weak = weak_from_this();
    auto& bubble = rabbit_->getTalkOverlay(*strip_, width_, kHeight, text, durationMs, [weak] {
        if (auto self = weak.lock()) self->hideTalkOverlay();
    });
    if (durationMs > 0) {
        bubble->view->addTapListener([weak](const engine::TapEvent&) {
            if (auto self = weak.lock()) self->hideTalkOverlay();
            return true;
        });
    }
}

void EasterGame::hideTalkOverlay() {
    startFlag_ = false;
    if (race_) race_->setVisible(true);
    rabbit_->removeBubble();
}

bool EasterGame::raceShown() const { return race_ && race_->isVisible(); }

// --- Coins -----------------------------------------------------------------------

void EasterGame::startParticleCoinEffect(double x) {
    auto& particles = particleManager->getParticleClass();
    if (auto emitter = particles.emitter(kEmitter)) emitter->setX(x);
    particles.start(kEmitter);
}

void EasterGame::createCoinAmountAnim(double amount) {
    if (!strip_ || !rabbitGroup_) return;
    auto group = kit::_newGrp(strip_);
    group->setPosition(rabbitX(), 39);
    const std::string text = "+" + kit::Utils::formatNumber(amount);
    kit::Utils::createTextOption(group.get(), {.text = text, .size = 15, .font = UiBlockers::getBoldFont(),
                                               .color = "000000", .x = 1, .y = 1});
    kit::Utils::createTextOption(group.get(), {.text = text, .size = 15, .font = UiBlockers::getBoldFont(),
                                               .color = kit::Utils::gradient("fff6a0", "f5b800")});
    group->setAlpha(0);
    playTweens_->to(group, {.alpha = 1, .timeMs = 100});
    // The rise is planned for 6 seconds, but the text has faded by 1600 ms and is removed at 1800.
    // With the cubic ease-out it has by then covered about 39 of its 60 units.
    playTweens_->to(group, {.y = -60, .relative = true, .timeMs = 6000, .easing = engine::easing::outCubic});
    playTweens_->to(group, {.alpha = 0, .timeMs = 200, .delayMs = 1400});
    std::weak_ptr<engine::Group> gone = group;
    playTweens_->timer(1800, [gone] {
        if (auto g = gone.lock()) g->removeSelf();
    });
}
