#include "src/view/personal-jackpots/overlays/collection/components/Panels.h"

#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

using kit::S_;

namespace pjpcollection {

namespace {

constexpr std::int64_t kGlowCycleMs = 2000;
constexpr std::int64_t kArrowCycleMs = 2000;
// The rows under a chips or money prize, from the panel's centre.
constexpr double kAmountY = 16, kWordY = 40, kButtonY = 72, kNoteY = 100;
// The coin and the money frame stand a little above their amounts, so that
// the choice hint between the panels has room between them.
constexpr double kStackY = -44, kFrameY = -46, kLogoScale = 0.4;

const PJPDraw& draw() {
    static const PJPDraw kNone;
    return PJPManager->currentDraw ? *PJPManager->currentDraw : kNone;
}

Panel finish(std::shared_ptr<engine::Group> view, const std::shared_ptr<TweenGroup>& tween, const char* name,
             const std::string& label, std::function<void()> onTouch, double buttonY) {
    view->setName(name);
    Panel panel{view, pjpscreen::ctaButton(view.get(), tween, label, std::move(onTouch))};
    panel.button.view->setY(buttonY);
    panel.button.view->setName(std::string(name) + ".button");
    return panel;
}

// The glow fades to 0.6 and back, every 2000 ms.
void breathe(const std::shared_ptr<TweenGroup>& tween, const std::shared_ptr<engine::DisplayObject>& glow) {
    std::weak_ptr<engine::DisplayObject> weak = glow;
    std::weak_ptr<TweenGroup> weakTween = tween;
    tween->timer(kGlowCycleMs, [weak, weakTween] {
        auto g = weak.lock();
        auto t = weakTween.lock();
        if (!g || !t) return;
        t->to(g, {.alpha = 0.6, .timeMs = 1000});
        t->to(g, {.alpha = 1, .timeMs = 1000, .delayMs = 1000});
    }, 0);
}

std::shared_ptr<engine::DisplayObject> stack(engine::Group* parent, const std::shared_ptr<TweenGroup>& tween,
                                             const char* image, double y) {
    auto pile = kit::_newImg(parent, image);
    pile->setY(y);
    auto glow = kit::_newImg(parent, "personaljackpots/win_layer/chipstack_glow");
    glow->setY(y);
    engine::setBlendMode(*glow, engine::BlendMode::Add);
    kit::Anim::bounce(pile, 0.1);
    kit::Anim::bounce(glow, 0.1);
    kit::Anim::flash(pile);
    breathe(tween, glow);
    return pile;
}

std::shared_ptr<engine::Group> base(const std::shared_ptr<TweenGroup>& tween, const char* glowImage,
                                    double glowScale) {
    auto view = kit::_newGrp();
    auto glow = kit::_newImg(view, glowImage);
    glow->setName(kGlowName);
    glow->setScale(glowScale, glowScale);
    glow->setAlpha(0);
    tween->to(glow, {.alpha = 1});
    return view;
}

}  // namespace

Panel newTakeChips(const std::shared_ptr<TweenGroup>& tween, bool hasMoney, std::function<void()> onTouch) {
    auto sub = tween->createSubTweenGroup();
    auto view = base(sub, "personaljackpots/win_layer/prizebg_glow", 1);
    stack(view.get(), sub,
          hasMoney ? "personaljackpots/win_layer/chip_stack" : "personaljackpots/win_layer/chips_only", kStackY);
    // Amount, word, button and note stand close enough that the note keeps
    // a margin to the screen's lower edge on the shortest screen.
    pjpscreen::text(view.get(), draw().drawCurrentPrizeChipsText, 26, kAmountY)->group()->setName("pjp.collection.chips.amount");
    pjpscreen::text(view.get(), S_("rewards.reward_chips"), 14, kWordY);
    auto panel = finish(view, sub, "pjp.collection.chips", S_("pjp.collect"), std::move(onTouch), kButtonY);
    panel.note = pjpscreen::text(view.get(), S_("pjp.jackpot_stays"), 9, kNoteY);
    panel.note->group()->setName("pjp.collection.chips.note");
    return panel;
}

Panel newTakeMoney(const std::shared_ptr<TweenGroup>& tween, std::function<void()> onTouch) {
    auto sub = tween->createSubTweenGroup();
    auto view = base(sub, "personaljackpots/win_layer/prizebg_glow", 1);
    // The frame takes the place the chips' stack takes beside it, under the
    // numbers block and over the amount.
    auto frame = kit::_newImg(view, "personaljackpots/win_layer/money_frame");
    frame->setY(kFrameY);
    auto logo = kit::_newImg(view, "personaljackpots/logo_with_icon");
    logo->setScale(kLogoScale, kLogoScale);
    // Clear inside the frame's rim, so that the tag does not lie on it.
    logo->setPosition(frame->width() / 2 - logo->width() * kLogoScale / 2 - 8,
                      frame->y() - frame->height() / 2 + logo->height() * kLogoScale / 2 + 6);
    pjpscreen::text(view.get(), draw().drawCurrentPrizeMoneyText, 26, kAmountY)->group()->setName("pjp.collection.money.amount");
    pjpscreen::text(view.get(), PJPManager->data ? PJPManager->data->currency : "", 14, kWordY);
    auto panel = finish(view, sub, "pjp.collection.money", S_("#Payout"), std::move(onTouch), kButtonY);
    pjpscreen::text(view.get(), S_("#Your Jackpot will be reduced to XXX"), 9, kNoteY);
    return panel;
}

Panel newSolatium(const std::shared_ptr<TweenGroup>& tween, std::function<void()> onTouch) {
    auto sub = tween->createSubTweenGroup();
    auto view = base(sub, "personaljackpots/win_layer/nowinbg_glow", 2);
    // The numbers block covers the panel's top: the title stands between the
    // chips and their amount, where it stays readable.
    // The button keeps a gap to the word above it and to the screen's edge.
    stack(view.get(), sub, "personaljackpots/win_layer/chips_only", -43);
    auto title = pjpscreen::text(view.get(), S_("pjp.lost_desc"), 18, 4);
    kit::Anim::bounce(title->group(), 2);
    const std::string amount = draw().solatium ? draw().solatium->amountText : "";
    pjpscreen::text(view.get(), amount, 24, 28)->group()->setName("pjp.collection.solatium.amount");
    pjpscreen::text(view.get(), S_("rewards.reward_chips"), 14, 50);
    return finish(view, sub, "pjp.collection.solatium", S_("pjp.ok"), std::move(onTouch), 83);
}

Panel newLost(const std::shared_ptr<TweenGroup>& tween, std::function<void()> onTouch) {
    auto sub = tween->createSubTweenGroup();
    auto view = base(sub, "personaljackpots/win_layer/nowinbg_glow", 2);
    auto title = pjpscreen::text(view.get(), S_("pjp.better_luck_next"), 22, -20);
    kit::Anim::bounce(title->group(), 2);
    return finish(view, sub, "pjp.collection.lost", S_("pjp.ok"), std::move(onTouch), 60);
}

std::shared_ptr<engine::Group> newArrows(const std::shared_ptr<TweenGroup>& tween) {
    auto sub = tween->createSubTweenGroup();
    auto view = kit::_newGrp();
    std::vector<std::weak_ptr<engine::DisplayObject>> arrows;
    const double alphas[] = {0.5, 0.8, 1};
    for (int i = 0; i < 3; ++i) {
        auto arrow = kit::_newImg(view, "personaljackpots/win_layer/arrow");
        arrow->setX((i - 1) * (arrow->width() + 10));
        arrow->setAlpha(alphas[i]);
        arrows.push_back(arrow);
    }
    std::weak_ptr<TweenGroup> weakSub = sub;
    sub->timer(kArrowCycleMs, [arrows, weakSub] {
        auto t = weakSub.lock();
        if (!t) return;
        const std::int64_t grow[] = {0, 200, 300}, shrink[] = {500, 700, 800};
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            auto a = arrows[i].lock();
            if (!a) continue;
            t->to(a, {.xScale = 1.3, .yScale = 1.3, .timeMs = 200, .delayMs = grow[i], .easing = engine::easing::inQuad});
            t->to(a, {.xScale = 1, .yScale = 1, .timeMs = 300, .delayMs = shrink[i], .easing = engine::easing::inQuad});
        }
    }, 0);
    return view;
}

}  // namespace pjpcollection
