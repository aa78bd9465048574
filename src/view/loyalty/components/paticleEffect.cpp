/*
 * Runs four bubbles up through a masked field in endless loops. init builds the hidden view, and
 * startAnimations puts the bubbles at their starts and hands them to waitThenClimb. From there
 * waitThenClimb and climb call each other, through the timer and the end of the tween, until the
 * tweens are cancelled.
 */
#include "src/view/loyalty/components/paticleEffect.h"

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

using namespace kit;

namespace {

constexpr const char* kParticleMask = "assets/masks/leaguemask.png";
constexpr double kFieldY = -85;
constexpr double kMaskDown = 50;

}  // namespace

std::shared_ptr<LoyaltyParticleEffect> LoyaltyParticleEffect::init(const std::optional<std::string>& sparkleImg) {
    auto effect = std::make_shared<LoyaltyParticleEffect>();
    effect->view_->setName("loyalty.particles");
    auto field = _newGrp(effect->view_);
    field->setY(kFieldY);
    // Scale and offset belong to the mask, so they are set only once it is on.
    if (engine::setMask(*field, kParticleMask)) {
        const double scale = assetManager->getMaskSize();
        engine::setMaskScale(*field, scale, scale / 2);
        engine::setMaskY(*field, kMaskDown);
    }
    for (std::size_t i = 0; i < effect->bubbles_.size(); ++i) {
        const std::string picture =
            sparkleImg ? *sparkleImg : (_random(1, 2) == 1 ? "particle/fill_bubbles" : "particle/fill_bubbles2");
        effect->bubbles_[i] = _newImg(field, picture);
    }
    auto& b = effect->bubbles_;
    b[1]->setScale(-1, -1);
    b[2]->setYScale(-1);
    b[2]->setAlpha(0.7);
    b[3]->setXScale(-1);
    b[3]->setAlpha(0.85);
    effect->view_->setVisible(false);
    return effect;
}

void LoyaltyParticleEffect::startAnimations() {
    if (!alive()) return;
    // Ends loops still running, so a second start doesn't set two climbs on one bubble.
    tween_->cancelAll();
    view_->setVisible(true);
    for (std::size_t i = 0; i < bubbles_.size(); ++i) {
        placeAtStart(i);
        waitThenClimb(i);
    }
}

void LoyaltyParticleEffect::placeAtStart(std::size_t index) {
    const double height = bubbles_[index]->height();
    // For a height of 100 the start is y 100, but 70 for the first bubble; the climb ends at -105.
    bubbles_[index]->setY(index == 0 ? height - 30 : height);
}

void LoyaltyParticleEffect::waitThenClimb(std::size_t index) {
    // Bubble 1 has no delay and climbs at once; bubble 0 waits 4 s and climbs for 26 s, so it
    // repeats every 30 s.
    if (kDelayMs[index] == 0) return climb(index);
    tween_->timer(kDelayMs[index], [this, index] { climb(index); });
}

// From below the field to above it; then the next climb after its delay.
void LoyaltyParticleEffect::climb(std::size_t index) {
    auto& bubble = bubbles_[index];
    placeAtStart(index);
    tween_->to(bubble, {.y = -bubble->height() - 5,
                        .timeMs = kClimbMs[index],
                        .onComplete = [this, index](engine::DisplayObject&) { waitThenClimb(index); }});
}

void LoyaltyParticleEffect::stopAnimations() {
    if (!alive()) return;
    tween_->cancelAll();
    view_->setVisible(false);
}
