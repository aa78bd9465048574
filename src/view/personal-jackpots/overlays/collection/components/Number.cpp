/*
 * Pairs drawn with held numbers and builds the balls that show them. An order from matchOrders
 * goes into newNumber as matchIndex and sets when that ball first pulses; a drawn number and the
 * held number equal to it share an order, so their balls pulse in step. A ball without a match
 * shrinks a little and gets no timer.
 */
#include "src/view/personal-jackpots/overlays/collection/components/Number.h"

#include <algorithm>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace pjpcollection {

namespace {
constexpr std::int64_t kPulseStepMs = 500;
constexpr std::int64_t kPulseRepeatMs = 3000;
}  // namespace

MatchOrders matchOrders(const std::vector<int>& drawn, const std::vector<int>& held) {
    MatchOrders out;
    int next = 0;
    for (int n : drawn) {
        const bool match = std::find(held.begin(), held.end(), n) != held.end();
        out.drawn.push_back(match ? std::optional<int>(next++) : std::nullopt);
    }
    for (int n : held) {
        // Finds the first equal drawn number and copies its order: drawn {7, 3, 9} with held {9,
        // 7, 5} gives drawn orders 0, none, 1 and held orders 1, 0, none.
        auto it = std::find(drawn.begin(), drawn.end(), n);
        out.held.push_back(it == drawn.end() ? std::nullopt : out.drawn[static_cast<std::size_t>(it - drawn.begin())]);
    }
    return out;
}

std::shared_ptr<engine::Group> newNumber(const std::shared_ptr<TweenGroup>& tween, std::optional<int> number,
                                         bool isDraw, std::optional<int> matchIndex) {
    auto group = kit::_newGrp();
    auto slot = kit::_newImg(group, "personaljackpots/win_layer/number_bg");
    if (!number) {
        slot->setScale(0.7, 0.7);
        group->setName("pjp.ball.empty");
        return group;
    }
    slot->setScale(0.95, 0.95);
    auto ballGroup = kit::_newGrp(group);
    std::shared_ptr<engine::DisplayObject> glow;
    if (matchIndex) {
        glow = kit::_newImg(ballGroup, "personaljackpots/win_layer/number_glow");
        glow->setScale(0.7, 0.7);
    }
    auto ball = kit::_newImg(ballGroup, isDraw ? "personaljackpots/win_layer/drawn_number_regular"
                                               : "personaljackpots/win_layer/your_number_regular");
    auto label = pjpscreen::text(ballGroup.get(), std::to_string(*number), 20, 0, true);
    ballGroup->setScale(0.9, 0.9);
    group->setName(std::string(matchIndex ? "pjp.ball.match." : "pjp.ball.") + std::to_string(*number));
    if (!matchIndex) {
        tween->to(ballGroup, {.xScale = 0.8, .yScale = 0.8, .easing = engine::easing::inQuad});
        return group;
    }
    // The timers keep this closure, so it holds the ball weakly: strong pointers would keep the
    // ball alive as long as its timer. Once the group is gone, a pulse does nothing.
    std::weak_ptr<engine::Group> weakGroup = group;
    std::weak_ptr<engine::Group> weakBall = ballGroup;
    std::weak_ptr<engine::DisplayObject> weakGlow = glow, weakLabel = label->group();
    auto pulse = [weakGroup, weakBall, weakGlow, weakLabel] {
        auto row = weakGroup.lock();
        if (!row) return;
        if (auto g = weakGlow.lock()) kit::Anim::bounce(g);
        if (auto b = weakBall.lock()) {
            kit::Anim::flash(b);
            b->toFront();
        }
        row->toFront();
        if (auto l = weakLabel.lock()) kit::Anim::hover(l);
    };
    auto sub = tween->createSubTweenGroup();
    std::weak_ptr<TweenGroup> weakSub = sub;
    // The repeating timer starts only inside the first pulse, which keeps the matches staggered:
    // order 2 pulses at 1000 ms, then at 4000 and 7000 ms.
    sub->timer(*matchIndex * kPulseStepMs, [weakSub, pulse] {
        pulse();
        if (auto t = weakSub.lock()) t->timer(kPulseRepeatMs, pulse, 0);
    });
    return group;
}

}  // namespace pjpcollection
