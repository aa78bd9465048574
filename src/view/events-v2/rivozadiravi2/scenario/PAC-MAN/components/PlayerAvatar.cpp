/*
 * Shows a player's portrait with a charge bar and plays the freeze after being overtaken. update()
 * and checkOvertaken() read the shared player record, so they are meant to be called again
 * whenever it changes. The avatar remembers the last level and whether it is frozen, which keeps
 * repeated calls from replaying an animation.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/PlayerAvatar.h"

#include <string>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace pacman {

namespace {
constexpr double kChargeX = 10, kChargeY = 10, kChargeBounce = 1.5, kLostGemSpread = 40, kBlinkAlpha = 0.5;
constexpr std::int64_t kFlipMs = 200, kBlinkStartMs = 800, kBlinkMs = 200;
constexpr int kFlips = 4, kBlinks = 5;
constexpr std::int64_t kLostGemMs[] = {50, 120, 220, 350};
}  // namespace

// The player must not be null, as the record is read at once. All bars start hidden to match
// chargeLevel_ 0, so the first update() to a real level shows one.
std::shared_ptr<PlayerAvatar> PlayerAvatar::create(const std::shared_ptr<TweenGroup>& parentTweens,
                                                   CompetitionUserRef player, bool own) {
    auto avatar = std::make_shared<PlayerAvatar>();
    avatar->tweens_ = TWEEN->createSubTweenGroup(parentTweens);
    avatar->data = std::move(player);
    avatar->own_ = own;
    avatar->view_ = kit::_newGrp();
    const std::string url = avatar->data->avatarData ? avatar->data->avatarData->avatarUrl : std::string();
    avatar->portrait_ = makePortrait(*avatar->view_, asset(own ? "db_player_frame" : "db_opponent_frame"), url,
                                     "pac-man maze avatar");
    for (std::size_t i = 0; i < avatar->charges_.size(); ++i) {
        auto& charge = avatar->charges_[i];
        charge = kit::_newImg(avatar->view_, asset(std::string("db_bar") + kChargeSuffixes[i]));
        charge->setPosition(kChargeX, kChargeY);
        charge->setVisible(false);
    }
    return avatar;
}

void PlayerAvatar::update() {
    // The pacman:: prefix is needed because the member chargeLevel() hides the free function.
    const int level = pacman::chargeLevel(own_ ? data->coins : data->ocoins);
    if (level == chargeLevel_) return;
    chargeLevel_ = level;
    for (std::size_t i = 0; i < charges_.size(); ++i) charges_[i]->setVisible(static_cast<int>(i) + 1 == level);
    // Level 3 shows and bounces charges_[2]; the level has to lie within 1 to 5 for this index to
    // hold.
    kit::Anim::bounce(charges_[static_cast<std::size_t>(level - 1)], kChargeBounce);
}

void PlayerAvatar::checkOvertaken() {
    const double left = data->endTime - nowMs();
    if (left <= 0) {
        view_->setAlpha(1);
        frozen_ = false;
        return;
    }
    // Later calls during the same freeze stop here, so neither the animation nor its timer starts
    // again.
    if (frozen_) return;
    frozen_ = true;
    // Has to come before the thaw timer is set, because it cancels all timers of this avatar.
    overtakenAnimation();
    const auto frozenMs = engine::json::wholeNumber(left, 0, engine::json::range::kDelayMs, "pac-man:endTime");
    tweens_->timer(frozenMs, [self = weak_from_this()] {
        if (auto avatar = self.lock()) {
            avatar->view_->setAlpha(1);
            avatar->frozen_ = false;
        }
    });
}

// The overtaken player loses a burst of gems, spins and blinks, then stays
// dimmed until the freeze ends.
void PlayerAvatar::overtakenAnimation() {
    view_->setAlpha(1);
    tweens_->cancelAllTimer();
    const std::weak_ptr<PlayerAvatar> self = weak_from_this();
    portrait_.view->setXScale(-1);
    // The portrait is mirrored now, normal at 200 ms, mirrored at 400 and normal at 600. An odd
    // kFlips would leave it mirrored.
    for (int i = 1; i < kFlips; ++i) {
        tweens_->timer(kFlipMs * i, [self, mirrored = i % 2 == 0] {
            if (auto avatar = self.lock()) avatar->portrait_.view->setXScale(mirrored ? -1 : 1);
        });
    }
    // The gems are children of the avatar's view, so they fly out from it by up to 40 on each axis
    // and move along with it.
    for (const auto at : kLostGemMs) {
        tweens_->timer(at, [self] {
            auto avatar = self.lock();
            if (!avatar) return;
            auto gem = kit::_newImg(avatar->view_, asset("db_ico_gem"));
            const double dx = kLostGemSpread * static_cast<double>(kit::_random(-1, 1));
            const double dy = kLostGemSpread * static_cast<double>(kit::_random(-1, 1));
            avatar->tweens_->to(gem, {.x = dx, .y = dy, .alpha = 0, .onComplete = [](engine::DisplayObject& object) {
                                          object.removeSelf();
                                      }});
        });
    }
    // Alpha toggles at 800, 1000, 1200, 1400 and 1600 ms. Starting from 1, the odd number of
    // toggles ends at 0.5, which is the dimmed look for the rest of the freeze.
    for (int i = 0; i < kBlinks; ++i) {
        tweens_->timer(kBlinkStartMs + kBlinkMs * i, [self] {
            if (auto avatar = self.lock()) avatar->view_->setAlpha(avatar->view_->alpha() < 1 ? 1 : kBlinkAlpha);
        });
    }
}

}  // namespace pacman
