/*
 * Plays the end of the derby race as one chain of tweens. The constructor builds the scene from
 * back to front, sends the horses off and starts the camera flashes. Only the front horse's run
 * carries the show on, through runWinner() to photoFinish() and then to the finish callback, which
 * receives the winner's photo. With no racers no horse runs and that callback never comes, so the
 * caller has to pass at least one.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/TrackAnimationLayer.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/baseClasses/BaseDisplayClass.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Horse.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"


namespace derbywin {

// Null entries and places outside 1 to 4 are dropped, which keeps each key minus 1 a valid index
// into kLanes. try_emplace leaves an existing key alone, so a second racer on place 2 is ignored.
Racers byPlace(const std::vector<CompetitionUserRef>& users) {
    Racers racers;
    for (const auto& user : users) {
        if (!user || user->place < 1 || user->place > 4) continue;
        racers.try_emplace(static_cast<int>(user->place), user);
    }
    return racers;
}

std::string colourOf(const CompetitionUserRef& user) {
    return user && user->derbyColor && !user->derbyColor->empty() ? *user->derbyColor : "default";
}

// A place nobody holds gives a default Colour, a held one at least "default", so the two cases
// stay distinct.
Colour colourAt(const Racers& racers, int place) {
    auto found = racers.find(place);
    return found == racers.end() ? Colour{} : Colour{colourOf(found->second)};
}

double bottomEdge() { return engine::displayMetrics().actualContentHeight / 2; }

}  // namespace derbywin

namespace {

// x is where a run ends, above is counted upwards from the bottom edge. With a content height of
// 640 the bottom is at 320, so place 2 runs at y = 320 - 130 = 190.
struct Lane {
    double x, above;
};
// The horses' end positions, leaders higher up.
constexpr Lane kLanes[] = {{0, 140}, {-140, 130}, {-230, 110}, {-350, 100}};
constexpr double kCloudsDrift = 500, kCloudsAbove = 10;
constexpr double kStopX = -100, kTiltAngle = 3, kTiltStep = 5, kBackStep = 10, kLeapAbove = 155, kLeapAngle = -22;
constexpr std::int64_t kTiltMs = 50, kLeapDelayMs = 100, kLeapMs = 200;
constexpr double kPhotoX = 70, kPhotoY = -9, kBlackVeil = 0.8;

}  // namespace

DerbyTrackAnimationLayer::DerbyTrackAnimationLayer(const derbywin::Racers& racers,
                                                   const std::shared_ptr<TweenGroup>& parentTweens, Finish onFinish)
    : racers_(racers), onFinish_(std::move(onFinish)), view_(BaseDisplayClass::create(parentTweens)) {
    view_->setName("derby.win.race");
    const auto& metrics = engine::displayMetrics();
    const double bottom = derbywin::bottomEdge();
    auto sky = kit::_newImg(view_, "derby2019/win/sky");
    sky->setWidth(metrics.actualContentWidth);
    clouds_ = kit::_newImg(view_, "derby2019/win/clouds");
    clouds_->setAnchorY(0);
    clouds_->setY(-bottom - kCloudsAbove);
    auto midground = kit::_newImg(view_, "derby2019/win/midground");
    midground->setAnchorY(1);
    midground->setY(bottom);

    derbywin::playSound("win_crowed");
    derbywin::playSound("many_horses_long");
    view_->tween->to(clouds_, {.x = -kCloudsDrift, .timeMs = kCloudsMs});

    auto& random = engine::runtime().random();
    // Back lanes first, so the leaders run in front.
    for (int place = 4; place >= 1; --place) {
        const auto found = racers_.find(place);
        if (found == racers_.end()) continue;
        const Lane lane = kLanes[place - 1];
        auto horse = std::make_unique<DerbyWinHorse>(derbywin::colourOf(found->second), view_->tween);
        view_->insert(horse->getView());
        horse->getView()->setY(bottom - lane.above);
        // The lowest place present gets the winner's run, which need not be place 1: with racers
        // on 2 and 3 only, the horse of place 2 leaps.
        if (place == racers_.begin()->first) {
            runWinner(*horse);
        } else {
            // The delay also shifts the start, so a horse that waits longer begins further ahead:
            // 100 ms gives x = -700 + 20 = -680, 300 ms gives -640.
            const auto delay = random.integer(100, 300);
            horse->getView()->setX(kStartX + static_cast<double>(delay) / 5);
            horse->start();
            // The plain pointer outlives the move into horses_ below, since moving a unique_ptr
            // leaves the horse at its address.
            auto* running = horse.get();
            view_->tween->to(horse->getView(), {.x = lane.x,
                                                .timeMs = kOthersRunMs,
                                                .delayMs = delay,
                                                .onComplete = [running](engine::DisplayObject&) { running->stop(); }});
        }
        horses_[place] = std::move(horse);
    }

    // A flash fades for 300 ms while a new one comes every 100 ms, so about three overlap. Each
    // removes itself when faded; otherwise all 20 would stay in the view.
    view_->tween->timer(
        kFlashEveryMs,
        [this] {
            auto& rng = engine::runtime().random();
            auto flash = kit::_newImg(view_, "derby2019/win/cameraflash");
            engine::setBlendMode(*flash, engine::BlendMode::Add);
            flash->setPosition(static_cast<double>(rng.integer(-230, 230)), static_cast<double>(rng.integer(-40, 0)));
            const double scale = 0.5 + static_cast<double>(rng.integer(0, 50)) / 100;
            flash->setScale(scale, scale);
            flash->setRotation(static_cast<double>(rng.integer(1, 150)));
            ++flashesShown_;
            view_->tween->to(flash, {.alpha = 0, .timeMs = kFlashEveryMs * 3,
                                     .onComplete = [](engine::DisplayObject& done) { done.removeSelf(); }});
        },
        kFlashes);
}

DerbyTrackAnimationLayer::~DerbyTrackAnimationLayer() = default;

// The winner arrives after 100 + 1800 = 1900 ms. The others need 2000 ms plus a delay of at least
// 100, so they can't reach their ends before it.
void DerbyTrackAnimationLayer::runWinner(DerbyWinHorse& horse) {
    const auto view = horse.getView();
    view->setX(kStartX);
    horse.start();
    auto* winner = &horse;
    const double bottom = derbywin::bottomEdge();
    view_->tween->to(view, {.x = kStopX, .timeMs = kWinnerRunMs, .delayMs = kWinnerDelayMs,
                            .onComplete = [this, winner, bottom](engine::DisplayObject&) {
                                winner->stop();
                                winner->jump();
                                const auto& horseView = winner->getView();
                                auto& tweens = *view_->tween;
                                // The three tweens share one horse and are kept apart by their
                                // delays: tilt from 0 to 50 ms, back level from 50 to 100, leap
                                // from 150 to 350. Changing kTiltMs moves all of them.
                                tweens.to(horseView, {.x = kStopX + kTiltStep, .rotation = kTiltAngle, .timeMs = kTiltMs});
                                tweens.to(horseView, {.x = kStopX + kTiltStep + kBackStep, .rotation = 0,
                                                      .timeMs = kTiltMs, .delayMs = kTiltMs});
                                // The leap's end is the sole trigger of the photo finish, about
                                // 2250 ms after the start.
                                tweens.to(horseView, {.x = 0, .y = bottom - kLeapAbove, .rotation = kLeapAngle,
                                                      .timeMs = kLeapMs, .delayMs = kLeapDelayMs + kTiltMs,
                                                      .easing = engine::easing::inOutQuad,
                                                      .onComplete = [this](engine::DisplayObject&) { photoFinish(); }});
                            }});
}

// Insertion order makes the picture: the black veil covers the race, the photo lies on it, and the
// white flash covers both. The racers can't be empty here, because only a winner's leap leads to
// this call.
void DerbyTrackAnimationLayer::photoFinish() {
    // The drift is timed for 90 seconds and would otherwise go on behind the veil.
    view_->tween->cancel(clouds_);
    const auto& metrics = engine::displayMetrics();
    auto black = engine::Rect::create(view_.get(), 0, 0, metrics.actualContentWidth, metrics.actualContentHeight);
    black->setFillColor(0, 0, 0);
    black->setAlpha(kBlackVeil);
    auto photo = derbywin::polaroid1st(derbywin::colourAt(racers_, racers_.begin()->first), view_->tween);
    view_->insert(photo.view);
    photo.view->setPosition(kPhotoX, kPhotoY);
    kit::Anim::bounce(photo.view);
    derbywin::playSound("camera_shot_flash");
    auto white = engine::Rect::create(view_.get(), 0, 0, metrics.actualContentWidth, metrics.actualContentHeight);
    white->setFillColor(1, 1, 1);
    white->setAlpha(0);
    // White rises for 300 ms and falls for 300 ms, so the callback comes 600 ms after the photo
    // appears. The lambdas hold their own copy of the photo, as the local one is gone by then.
    view_->tween->to(white, {.alpha = 1, .timeMs = kVeilMs, .easing = engine::easing::outQuad,
                             .onComplete = [this, photo](engine::DisplayObject& veil) {
                                 // The callback gets a plain reference, while a new tween needs
                                 // the shared pointer.
                                 auto held = veil.shared_from_this();
                                 view_->tween->to(held, {.alpha = 0, .timeMs = kVeilMs,
                                                         .onComplete = [this, photo](engine::DisplayObject&) {
                                                             if (onFinish_) onFinish_(photo);
                                                         }});
                             }});
}
