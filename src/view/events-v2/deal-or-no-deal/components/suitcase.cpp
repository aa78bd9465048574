/*
 * Draws one case and drives it from its state: a pickable case falls onto the table, blinks and
 * passes taps to the owner's handler, while updateData later moves, hides or fades it out. The
 * state in data_ is read afresh at each tap and blink cycle, so a case that is no longer pickable
 * goes quiet without its listener being removed. pressBlock_ is a second gate, closed during the
 * drop and settable from outside. Animations and timers capture this, so they must be cancelled
 * before the object goes.
 */
#include "src/view/events-v2/deal-or-no-deal/components/suitcase.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace {

constexpr double kDropFromY = -300;
constexpr std::int64_t kDropDelayMinMs = 600, kDropDelayMaxMs = 1000;
constexpr std::int64_t kBlinkFadeMs = 500;
// The fade back begins at 700, which is the start at 200 plus the fade of 500, so the highlight
// falls as soon as it has fully risen. Change these together.
constexpr std::int64_t kBlinkStartMs = 200, kBlinkBackMs = 700, kBlinkPerIdMs = 75;
constexpr double kBlinkAlpha = 0.8;
constexpr const char* kBlinkTimer = "blink";

// The briefcase's outline in picture pixels; the tap area is a quarter of it.
std::vector<engine::Point> outline() {
    const std::vector<engine::Point> corners = {{6, 66}, {230, 3}, {375, 65}, {375, 146}, {148, 208}, {5, 150}};
    double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    std::vector<engine::Point> centred;
    // The corners span 5 to 375 across and 3 to 208 down, so the centre is (190, 105.5). The first
    // corner (6, 66) becomes (-46, -9.875), placing the polygon about the view's origin.
    for (const auto& p : corners) centred.push_back({(p.x - (minX + maxX) / 2) / 4, (p.y - (minY + maxY) / 2) / 4});
    return centred;
}

}  // namespace

Suitcase::Suitcase(const BriefcaseTheme& theme, const SuitcaseData& data, OnClick onClick)
    : theme_(theme), data_(data), onClick_(std::move(onClick)), view_(engine::Group::create()),
      tweens_(TweenGroup::create()) {
    const std::string folder = theme.pack + "/mainlayer/chooselayer/";
    highlight_ = kit::_newImg(view_, folder + "suitcase_mark");
    highlight_->setPosition(-1, 0.65);
    highlight_->setAlpha(0);
    case_ = kit::_newImg(view_, folder + "suitcase");
    tapArea_ = engine::Polygon::create(view_.get(), 0, 0, outline());
    // The polygon is never drawn but still has to receive taps, hence the explicit hit test flag.
    tapArea_->setVisible(false);
    tapArea_->setHitTestable(true);
    view_->setName("briefcase.case." + std::to_string(data_.id));

    if (data_.state == BriefcaseGameRecord::STATE_SUITCASE_PICKED) view_->setAlpha(0);
    // A case the game does not name would stand on the table and not answer a tap.
    if (data_.state == BriefcaseGameRecord::STATE_SUITCASE_NONE) view_->setVisible(false);
    if (data_.state == BriefcaseGameRecord::STATE_SUITCASE_USERCHOOSE) view_->setScale(kOwnScaleBuilt, kOwnScaleBuilt);
    view_->setPosition(data_.x, data_.y);
    if (pickable()) dropIn();
    tweens_->timer(kListenAfterMs, [this] { listen(); });
}

Suitcase::~Suitcase() {
    // The callbacks hold a bare this, and others may share the view and keep the tap area alive
    // longer than this object. The view itself leaves the stage in destroy, not here.
    tweens_->cancelAll();
    if (tapListener_) tapArea_->removeListener(tapListener_);
}

void Suitcase::dropIn() {
    // Taps are refused until the case has landed; listening alone starts after 500 ms, well before
    // the earliest landing at 600 + 800 = 1400 ms.
    pressBlock_ = true;
    view_->setAlpha(0);
    view_->setY(kDropFromY);
    const std::int64_t delay = kit::_random(kDropDelayMinMs, kDropDelayMaxMs);
    tweens_->to(view_, {.y = data_.y,
                        .timeMs = kDropMs,
                        .delayMs = delay,
                        .easing = engine::easing::inQuad,
                        .onStart = [this](engine::DisplayObject&) { view_->setAlpha(1); },
                        .onComplete =
                            [this](engine::DisplayObject&) {
                                blink(true);
                                pressBlock_ = false;
                            }});
    // Just the cases whose id divides by four make a sound, so a full table does not play one per
    // case. The timer hits the landing: a delay of 700 gives 1500 ms.
    if (data_.id % 4 == 0) {
        const std::string sound = theme_.pack + "/sounds/case_drop" + std::to_string(kit::_random(1, 4));
        tweens_->timer(delay + kDropMs, [sound] { soundManager->playSFX(sound); });
    }
}

void Suitcase::listen() {
    tapListener_ = tapArea_->addTapListener([this](const engine::TapEvent&) {
        if (pressBlock_ || !onClick_ || !pickable()) return false;
        // The highlight goes out before the handler runs, since this object may be gone
        // afterwards.
        tweens_->cancel(highlight_);
        highlight_->setAlpha(0);
        // A copy: the handler may replace this case's data or destroy it.
        const auto onClick = onClick_;
        const SuitcaseData data = data_;
        onClick(data);
        return true;
    });
}

void Suitcase::blink(bool on) {
    if (!pickable()) return;
    // The old fades and the waiting next cycle go first; otherwise a second call would run two
    // cycles on the same highlight.
    tweens_->cancel(highlight_);
    tweens_->stopIdTimer(kBlinkTimer);
    if (!on) {
        tweens_->to(highlight_, {.alpha = 0, .timeMs = kBlinkFadeMs, .easing = engine::easing::inQuad});
        return;
    }
    blinkCycle();
}

void Suitcase::blinkCycle() {
    if (!pickable()) return;
    // The id shifts the whole cycle and so makes the wave: case 4 is 300 ms late, rising from 500
    // to 1000 ms and falling from 1000 to 1500 ms.
    const std::int64_t offset = kBlinkPerIdMs * data_.id;
    tweens_->to(highlight_, {.alpha = kBlinkAlpha,
                             .timeMs = kBlinkFadeMs,
                             .delayMs = kBlinkStartMs + offset,
                             .easing = engine::easing::inQuad});
    tweens_->to(highlight_,
                {.alpha = 0, .timeMs = kBlinkFadeMs, .delayMs = kBlinkBackMs + offset, .easing = engine::easing::inQuad});
    // The cycle books its own successor under the name blink stops; the check at the top ends the
    // chain once the case is not pickable.
    tweens_->timerId(kBlinkTimer, kBlinkEveryMs, [this] { blinkCycle(); });
}

void Suitcase::updateData(const std::optional<SuitcaseData>& data) {
    if (!data) return;
    const int before = data_.state;
    data_ = *data;
    // The new data is stored either way, but the view follows a changed state alone: new
    // coordinates with the old state do not move the case.
    if (data_.state == before) return;
    view_->setVisible(data_.state != BriefcaseGameRecord::STATE_SUITCASE_NONE);
    view_->toFront();
    if (data_.state == BriefcaseGameRecord::STATE_SUITCASE_PICKED) {
        // Ends a drop, a move or a blink still under way, which could otherwise bring the alpha
        // back up.
        tweens_->cancelAll();
        view_->setAlpha(0);
        view_->setVisible(false);
        return;
    }
    if (data_.x != view_->x() || data_.y != view_->y()) moveTo(data_.x, data_.y);
}

void Suitcase::moveTo(double x, double y) {
    tweens_->cancel(view_);
    // Two legs in sequence: for a target x of 200 the case first goes to 100, slightly raised and
    // enlarged, by 400 ms, then reaches 200 at its final scale by 1200 ms. The second delay must
    // equal the first leg's time.
    tweens_->to(view_, {.x = x / 2, .y = view_->y() - 5, .xScale = 1.05, .yScale = 1.05, .timeMs = 400,
                        .easing = engine::easing::inQuad});
    tweens_->to(view_, {.x = x, .y = y, .xScale = kOwnScaleMoved, .yScale = kOwnScaleMoved, .timeMs = 800,
                        .delayMs = 400, .easing = engine::easing::inQuad});
}

void Suitcase::show(bool visible) { view_->setVisible(visible); }

void Suitcase::destroy() {
    tweens_->cancelAll();
    if (tapListener_) tapArea_->removeListener(tapListener_);
    view_->removeSelf();
}
