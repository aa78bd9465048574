/*
 * Loads a set of remote pictures into one group and animates them once all have arrived. addImage
 * counts requests and onArrived counts arrivals; startAnimation stores the wanted kind, and both
 * it and each arrival go through tryAnimation, which starts the kind when the counts meet. Tweens
 * and the blink timer live in one tween group, while star dust uses emitters in the shared
 * particle manager, so destroy must give those back by name.
 */
#include "src/view/ingamenotification/components/imageEffects.h"

#include <fmt/format.h>

#include "engine/display/Group.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleKind.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/transition/Easing.h"
#include "src/manager/particleManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

constexpr double kStarTurnDegrees = 180, kStarStartScale = 5;
constexpr double kDustRatePerSecond = 40;

// The star-dust particles of the fly-in.
engine::particles::ParticleKind starDustKind(const std::string& name) {
    // The kind takes the emitter's name, so each picture id gets a kind of its own.
    return {.name = name,
            .image = "assets/res/mainbar-v2/starburst",
            .width = 4.3,
            .height = 4.3,
            .shape = engine::particles::EmissionShape::Disc,
            .emissionRadius = 5,
            .speed = 50,
            .speedVariation = 5,
            .speedChange = -0.5,
            .directionVariation = 360,
            .weight = 0,
            .rotation = 0,
            .rotationChange = 360,
            .alpha = 1,
            .alphaVariation = -0.2,
            .alphaMax = 1,
            .fadeOutSpeed = 0,
            .fadeOutDelayMs = 800,
            .scale = 1,
            .scaleVariation = -0.4,
            .lifetimeMs = 1000,
            .removeOffScreen = true};
}

}  // namespace

// Key is private, so objects come from here under shared ownership, which weak_from_this in the
// callbacks relies on.
std::shared_ptr<ImageEffects> ImageEffects::create() { return std::make_shared<ImageEffects>(Key{}); }

ImageEffects::ImageEffects(Key) : group_(engine::Group::create()), tweens_(TWEEN->createTweenGroup()) {}

ImageEffects::~ImageEffects() { destroy(); }

std::string ImageEffects::starDustName(const std::string& id) { return "starDust" + id; }

std::shared_ptr<engine::Group> ImageEffects::addImage(const std::string& id, const std::string& url, double width,
                                                      double height, double x, double y, double scaleX,
                                                      double scaleY) {
    // Counted before the request, so an arrival can never be counted ahead of its own picture.
    ++added_;
    if (destroyed_ || group_->isRemoved()) return nullptr;
    std::weak_ptr<ImageEffects> weak = weak_from_this();
    auto remote = kit::RemoteSourceImage::create({.url = url,
                                                  .width = width,
                                                  .height = height,
                                                  .onLoaded =
                                                      [weak](kit::RemoteSourceImage&) {
                                                          if (auto self = weak.lock()) self->onArrived();
                                                      },
                                                  .fromContentServer = true});
    const auto& image = remote->getDisplayGroup();
    image->setPosition(x, y);
    image->setScale(scaleX, scaleY);
    group_->insert(image);
    // An id added again keeps its old place in the blink order and just gets the new picture.
    if (!images_.count(id)) order_.push_back(id);
    images_[id] = image;
    remotes_[id] = remote;
    return image;
}

std::shared_ptr<engine::Group> ImageEffects::getImageById(const std::string& id) const {
    auto it = images_.find(id);
    return it == images_.end() ? nullptr : it->second;
}

void ImageEffects::startAnimation(const std::string& kind, std::optional<Animation> parameter) {
    kind_ = kind;
    // Without a new parameter the one from the previous call stays in force.
    if (parameter) parameter_ = std::move(*parameter);
    tryAnimation();
}

void ImageEffects::onArrived() {
    if (destroyed_ || group_->isRemoved()) return;
    ++arrived_;
    tryAnimation();
}

// The kind is not cleared after a start, so a picture added later starts the animation again when
// it arrives. An unknown kind does nothing.
void ImageEffects::tryAnimation() {
    if (destroyed_ || kind_.empty() || arrived_ < added_) return;
    if (kind_ == "fadeStar") {
        fadeStar();
    } else if (kind_ == "switchVisibility") {
        switchVisibility();
    }
}

void ImageEffects::fadeStar() {
    tweens_->cancelAll();
    auto image = getImageById(parameter_.assetName);
    if (!image) return;
    image->setRotation(kStarTurnDegrees);
    image->setScale(kStarStartScale, kStarStartScale);
    // A quarter of the whole time goes to the flight: 2000 ms gives 500 ms. inBack first moves
    // away from its target, so the picture briefly grows past scale 5. Alpha is not set
    // beforehand, so the fade starts from the value the picture has.
    tweens_->to(image, {.alpha = 1.0,
                        .xScale = 1.0,
                        .yScale = 1.0,
                        .rotation = 0.0,
                        .timeMs = static_cast<std::int64_t>(parameter_.timeMs / 4),
                        .easing = engine::easing::inBack});
    image->setVisible(true);
    image->toFront();
    starDust(parameter_.assetName, image->x(), image->y());
}

void ImageEffects::starDust(const std::string& id, double x, double y) {
    auto& particles = particleManager->getParticleClass();
    const std::string name = starDustName(id);
    // An emitter that already exists is just started again; it keeps the position and timing of
    // its first burst, and x and y go unused.
    auto emitter = particles.emitter(name);
    if (!emitter) {
        particles.defineKind(starDustKind(name));
        emitter = particles.createEmitter(group_.get(), {.name = name, .x = x, .y = y});
        if (!emitter) return;
        // The first timing stays with the emitter for later bursts.
        particles.attach(name, name, kDustRatePerSecond, parameter_.timeMs / 16, parameter_.timeMs / 4 * 0.85);
        // Lists just the emitters created here, so destroy deletes no others.
        emitters_.push_back(name);
        particleManager->registerParticleUpdate(name);
    }
    particles.start(name);
}

// Ends a running blink first, so two timers never flip the same pictures. A time of zero or less
// leaves the blinking stopped.
void ImageEffects::switchVisibility() {
    stopAnimation();
    if (parameter_.timeMs <= 0) return;
    std::weak_ptr<ImageEffects> weak = weak_from_this();
    repeat_ = tweens_->timer(
        static_cast<std::int64_t>(parameter_.timeMs),
        [weak] {
            auto self = weak.lock();
            // Must come before the loop: destroy empties images_ but not order_, so the lookup by
            // id would yield null pictures.
            if (!self || self->destroyed_) return;
            // Starts as false, so the first tick shows the odd places: of three pictures the
            // second is seen, on the next tick the first and third.
            self->blinkOdd_ = !self->blinkOdd_;
            for (std::size_t i = 0; i < self->order_.size(); ++i) {
                const bool odd = i % 2 == 1;
                self->images_[self->order_[i]]->setVisible(odd == self->blinkOdd_);
            }
        },
        0, true);
}

// Keeps the stored kind, so a later arrival can start the animation again.
void ImageEffects::stopAnimation() {
    if (repeat_) tweens_->stopTimer(repeat_);
    repeat_ = {};
    tweens_->cancelAll();
}

void ImageEffects::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    stopAnimation();
    // destroy also runs from the destructor, so the manager is checked for before use.
    if (particleManager.exists()) {
        auto& particles = particleManager->getParticleClass();
        for (const auto& name : emitters_) {
            particles.deleteEmitter(name, true);
            particleManager->unRegisterParticleUpdate(name);
        }
    }
    emitters_.clear();
    for (auto& [id, remote] : remotes_) remote->destroy();
    remotes_.clear();
    images_.clear();
    group_->removeSelf();
}
