/*
 * Runs a two-sided fountain of pieces along curves worked out in advance. start builds the pieces
 * with their paths, schedules the fade and registers a frame listener; onFrame then moves every
 * piece one point further, while tweens handle its opacity and rotation. removeCoins fades the
 * pieces and empties the list shortly afterwards.
 */
#include "src/view/ui/effects/CoinFountain.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/transition/Transition.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace {

// The five looks, each drawn with the same chance.
constexpr const char* kLooks[] = {"cl1", "cl2", "cl5", "cl4", "sp4"};
constexpr double kScale = 0.7;
constexpr double kTurn = 220;
constexpr std::int64_t kTurnMs = 1600;
constexpr std::int64_t kForgetAfterFadeMs = 10;

}  // namespace

struct CoinFountain::Piece {
    std::shared_ptr<engine::DisplayObject> image;
    std::vector<std::pair<double, double>> path;
    std::size_t next = 0;
    // Negative for pieces on the left; leftCount tells the side by this sign.
    double turnTo = kTurn;
    engine::Handle turning;
};

// A cadence below 1 becomes 1, since onFrame takes a remainder by it.
CoinFountain::CoinFountain(std::string folder, Placement placement, int cadence,
                           const std::shared_ptr<TweenGroup>& parentTween)
    : EffectGroup(parentTween), folder_(std::move(folder)), placement_(placement), cadence_(cadence < 1 ? 1 : cadence) {}

CoinFountain::~CoinFountain() {
    // The listener holds a plain pointer to this object, so it must not outlive it.
    if (listener_) engine::runtime().removeFrameListener(listener_);
}

void CoinFountain::start() {
    // The listener also marks the fountain as started. It stays set after the pieces have faded,
    // so a second start does nothing.
    if (!alive() || listener_) return;
    for (int i = 1; i <= kPieceCount; ++i) {
        auto piece = std::make_shared<Piece>();
        const std::string image = folder_ + kLooks[kit::_random(1, 5) - 1];
        piece->image = kit::_newImg(view_, image);
        piece->image->setName(image);
        piece->image->setScale(kScale, kScale);
        piece->image->setRotation(static_cast<double>(kit::_random(0, 360)));
        piece->image->setAlpha(0);
        const bool left = i <= kLeftCount;
        piece->turnTo = left ? -kTurn : kTurn;
        // The three x values of the curve: a left piece starts 50 to 100 left of its origin and
        // ends 150 to 400 left of it; the right side mirrors this.
        const double a = static_cast<double>(left ? kit::_random(-100, -50) : kit::_random(50, 100));
        const double b = static_cast<double>(left ? kit::_random(-300, -200) : kit::_random(200, 300));
        const double c = static_cast<double>(left ? kit::_random(-400, -150) : kit::_random(150, 400));
        const double d = static_cast<double>(kit::_random(-350, -300));
        const double e = static_cast<double>(kit::_random(300, 400));
        // The step decides the number of points and so the speed: 5/130 gives about 26 points a
        // lap, 2/220 about 110.
        const double step =
            static_cast<double>(kit::_random(2, 5)) / static_cast<double>(kit::_random(130, 220));
        const double originX =
            placement_.x + (placement_.xSpread > 0 ? static_cast<double>(kit::_random(
                                                          static_cast<std::int64_t>(-placement_.xSpread),
                                                          static_cast<std::int64_t>(placement_.xSpread)))
                                                    : 0.0);
        // Drawn once: each frame only moves the piece to its next point.
        for (double t = 0; t < 1; t += step) {
            piece->path.emplace_back(originX + quadraticBezier(t, a, b, c),
                                     placement_.y + quadraticBezier(t, 200, d, e));
        }
        // Starts each piece part of the way along its path, so they don't move as one. With 26
        // points a draw of 28 gives point 2; the path always holds the point for t = 0, so the
        // remainder is never taken by zero.
        piece->next = static_cast<std::size_t>(kit::_random(1, 30)) % piece->path.size();
        const auto& [x, y] = piece->path[piece->next];
        piece->image->setPosition(x, y);
        tween_->to(piece->image, {.alpha = 1, .timeMs = kit::_random(1400, 2400)});
        turn(*piece);
        pieces_.push_back(std::move(piece));
    }
    tween_->timer(kFadeAtMs, [this] { removeCoins(kFadeMs); });
    listener_ = engine::runtime().addFrameListener(*view_, [this](const engine::FrameEvent&) { onFrame(); });
}

void CoinFountain::turn(Piece& piece) {
    // A turn still running would go on changing the rotation against the new one.
    if (piece.turning) engine::transition::cancel(piece.turning);
    piece.turning = tween_->to(piece.image, {.rotation = piece.turnTo, .timeMs = kTurnMs});
}

void CoinFountain::onFrame() {
    // With a cadence of 3 the pieces move on frames 3, 6, 9 and so on, so their speed follows the
    // frame rate.
    if (!alive() || ++frames_ % static_cast<std::uint64_t>(cadence_) != 0) return;
    ++steps_;
    for (auto& piece : pieces_) {
        // Faded pieces stay in the list until the timer in removeCoins clears it.
        if (piece->image->isRemoved()) continue;
        if (++piece->next >= piece->path.size()) {
            // A lap ends: from the start again, turning anew from 0°.
            piece->next = 0;
            piece->image->setRotation(0);
            turn(*piece);
        }
        const auto& [x, y] = piece->path[piece->next];
        piece->image->setPosition(x, y);
    }
}

void CoinFountain::removeCoins(std::optional<std::int64_t> ms) {
    const std::int64_t time = ms.value_or(kFadeMs);
    // A time of zero or less removes the pieces at once, as does a group that is no longer alive.
    if (time <= 0 || !alive()) {
        for (auto& piece : pieces_) piece->image->removeSelf();
        pieces_.clear();
        return;
    }
    for (auto& piece : pieces_) {
        if (piece->image->isRemoved()) continue;
        tween_->to(piece->image, {.alpha = 0,
                                  .timeMs = time,
                                  .onComplete = [](engine::DisplayObject& faded) { faded.removeSelf(); }});
    }
    // Waits 10 ms beyond the fade so its tweens can finish first; a 300 ms fade empties the list
    // at 310 ms.
    tween_->timer(time + kForgetAfterFadeMs, [this] {
        for (auto& piece : pieces_) piece->image->removeSelf();
        pieces_.clear();
    });
}

std::size_t CoinFountain::leftCount() const {
    std::size_t left = 0;
    for (const auto& piece : pieces_) left += piece->turnTo < 0 ? 1 : 0;
    return left;
}

void CoinFountain::destroy() {
    if (listener_) engine::runtime().removeFrameListener(listener_);
    // Cleared so that the destructor does not remove the same listener again.
    listener_ = {};
    for (auto& piece : pieces_) piece->image->removeSelf();
    pieces_.clear();
    EffectGroup::destroy();
}
