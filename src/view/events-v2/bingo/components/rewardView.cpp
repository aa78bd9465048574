#include "src/view/events-v2/bingo/components/rewardView.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/events-v2/bingo/components/bingoButton.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace rewardView {
namespace {

constexpr double kPanelX = 112;
constexpr double kTitleY = -122;
// The divider stands close under the title plate and the reward follows
// close under it, so no empty band opens between them; that leaves a
// refused claim's word room above the collect button.
constexpr double kDividerY = -84;
constexpr double kContentY = -15;
constexpr std::int64_t kCountMs = 2000;
// The collect button's lower rim stays 8 units inside the panel's bottom
// border (the panel reaches 140 below its middle, the button 20 below its own);
// a refused claim's word fits between the button and the prize panels above.
constexpr double kCollectY = 112;
// Just above the collect button, under the reward.
constexpr double kRefusedAboveButton = -30;

struct Builder {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<TweenGroup> tweens;

    std::shared_ptr<engine::DisplayObject> image(engine::Group& parent, const std::string& name) const {
        return kit::_newImg(&parent, bingo::folder() + "/" + name);
    }
    std::shared_ptr<kit::TextObject> label(engine::Group& parent, const std::string& text, double size, double x,
                                           double y) const {
        auto t = kit::Utils::createGlowTextOption(
            {.text = kit::Utils::toUpper(text), .size = size, .font = "Lato-Black", .color = {"ffffff"}, .maxWidth = 200},
            "ffffff", "ffd75a", 8, 6, 0.5);
        parent.insert(t->group());
        t->group()->setPosition(x, y);
        return t;
    }
    void fadeIn(const std::shared_ptr<engine::DisplayObject>& o, std::int64_t timeMs, std::int64_t delayMs) const {
        o->setAlpha(0);
        tweens->to(o, {.alpha = 1, .timeMs = timeMs, .delayMs = delayMs});
    }
    // From half size and transparent: fades in over 800 ms and grows over 600 ms, after 200 ms.
    void headline(const std::shared_ptr<kit::TextObject>& t) const {
        t->group()->setScale(0.5, 0.5);
        fadeIn(t->group(), 800, 200);
        tweens->to(t->group(), {.xScale = 1, .yScale = 1, .timeMs = 600, .delayMs = 200});
    }
    std::shared_ptr<kit::TextObject> amount(double x, double y, double value, double size, std::int64_t fadeMs) const {
        auto t = label(*group, "0", size, x, y);
        t->group()->setName("bingo.reward.amount");
        fadeIn(t->group(), fadeMs, 300);
        kit::Utils::showScore2(t, value, 0, kCountMs);
        // The count follows its text object only while someone holds it:
        // the tween group does, for the count's time.
        tweens->timer(kCountMs + 100, [t] {});
        return t;
    }
    void chipsLabel(double x, double y) const { fadeIn(label(*group, kit::S_("rewards.reward_chips"), 12, x, y)->group(), 600, 300); }
    void title(const std::string& picture) const {
        auto t = image(*group, picture + localizationManager->getLocaleShort());
        t->setName("bingo.reward.title");
        t->setY(kTitleY - 0.8 * kit::_screenHeight());
        tweens->to(t, {.y = kTitleY, .timeMs = 800, .easing = ease::outBounce});
        bingo::exposurePulse(*tweens, t, 2000);
    }
    void coins(const std::string& picture) const {
        auto c = image(*group, picture);
        c->setY(-0.5 * kit::_screenHeight());
        c->setScale(0.5, 0.5);
        c->setAlpha(0);
        tweens->to(c, {.y = 0, .xScale = 1, .yScale = 1, .timeMs = 600, .delayMs = 200, .easing = ease::outBounce});
        tweens->to(c, {.alpha = 1, .timeMs = 300, .delayMs = 200});
    }
};

// One flash cycle; its last fade starts the next, so the picture stays
// visible between cycles. Only the first one thunders.
void lightning(const std::weak_ptr<TweenGroup>& weak, const std::weak_ptr<engine::DisplayObject>& weakFlash,
               bool first) {
    auto tweens = weak.lock();
    auto flash = weakFlash.lock();
    if (!tweens || !flash || flash->isRemoved()) return;
    const std::int64_t wait = first ? 0 : kit::_random(2500, 3800);
    engine::setEffectParam(*flash, "intensity", 0);
    const double strength = 0.4 + kit::_random(0, 60) / 100.0;
    tweens->to(flash, {.effect = {{"intensity", strength}}, .timeMs = 300, .delayMs = wait});
    tweens->to(flash, {.alpha = 1, .timeMs = 300, .delayMs = wait + 200});
    tweens->to(flash, {.alpha = 0, .timeMs = 100, .delayMs = wait + 500});
    tweens->to(flash, {.alpha = 1, .timeMs = 200, .delayMs = wait + 600,
                       .onComplete = [weak, weakFlash](engine::DisplayObject&) { lightning(weak, weakFlash, false); }});
    if (!first) return;
    for (const std::int64_t at : {200, 500, 600}) {
        const std::string name = bingo::folder() + "/sounds/lightning0" + std::to_string(kit::_random(1, 2));
        tweens->timer(wait + at, [name] { soundManager->playSFX(name); });
    }
}

void createBingoView(const Builder& b) {
    for (const double x : {-kPanelX, kPanelX}) {
        auto box = b.image(*b.group, "bingo_box");
        box->setPosition(x, kContentY + 20);
        box->setAlpha(0.7);
    }
    b.headline(b.label(*b.group, kit::S_("bingoevent.hit_bonus"), 14, -kPanelX, kContentY - 40));
    b.headline(b.label(*b.group, kit::S_("bingoevent.top_prize"), 14, kPanelX, kContentY - 40));
    b.amount(-kPanelX, kContentY + 20, bingoManager->getHitPayout(), 22, 600);
    const bool box = bingoManager->hasXmasBox();
    auto prize = b.image(*b.group, "bingo_prize_generic");
    prize->setPosition(kPanelX - (box ? 15 : 0), kContentY);
    prize->setScale(0.5, 0.5);
    b.fadeIn(prize, 400, 300);
    b.tweens->to(prize, {.xScale = 1.1, .yScale = 1.1, .timeMs = 600, .delayMs = 300, .easing = ease::outBounce});
    b.tweens->to(prize, {.xScale = 1, .yScale = 1, .timeMs = 200, .delayMs = 900});
    if (box) {
        auto badge = b.image(*b.group, "winter_edition_badge");
        badge->setName("bingo.reward.badge");
        badge->setPosition(kPanelX + 45, kContentY - 10);
    }
    // Under the prize picture, the label well above the panel's lower rim.
    b.amount(kPanelX, kContentY + 40, bingoManager->getBingoPayOut(), 18, 600);
    b.chipsLabel(-kPanelX, kContentY + 44);
    b.chipsLabel(kPanelX, kContentY + 58);
    b.image(*b.group, "divider")->setY(kDividerY);
    b.title("bingo_title_");
    auto link = b.image(*b.group, "bingo_and");
    link->setPosition(0, kContentY + 20);
    link->setScale(0.5, 0.5);
    b.fadeIn(link, 600, 100);
    b.tweens->to(link, {.xScale = 1.1, .yScale = 1.1, .timeMs = 600, .delayMs = 100});
    b.tweens->to(link, {.xScale = 1, .yScale = 1, .timeMs = 200, .delayMs = 700});
    b.coins("bingo_coins");
    auto flash = b.image(*b.group, "bingo_flash");
    flash->setName("bingo.reward.flash");
    flash->setAlpha(0);
    engine::setFillEffect(*flash, "brightness");
    lightning(b.tweens, flash, true);
}

void createHitRewardView(const Builder& b) {
    b.headline(b.label(*b.group, kit::S_("bingoevent.hit_bonus"), 16, 0, kContentY - 40));
    b.amount(0, kContentY + 5, bingoManager->getHitPayout(), 30, 500);
    b.chipsLabel(0, kContentY + 34);
    b.coins("end_coins");
    auto divider = b.image(*b.group, "divider");
    divider->setY(kDividerY);
    divider->setScale(0, 1);
    b.tweens->to(divider, {.xScale = 1, .timeMs = 1000, .easing = ease::outBounce});
    b.title("end_title_");
}

}  // namespace

std::shared_ptr<engine::Group> createView(const Params& params) {
    Builder b{engine::Group::create(), params.tweenGroup ? params.tweenGroup : TweenGroup::create()};
    b.group->setName("bingo.reward");
    kit::Anim::bounce(b.group);
    b.image(*b.group, "bingo_bg");
    b.tweens->timer(50, [] { soundManager->playSFX("big_win2"); });
    static const nlohmann::json kNone;
    if (bingoManager->isRewardBingo(params.reward ? *params.reward : kNone)) {
        createBingoView(b);
    } else {
        createHitRewardView(b);
    }
    // The button last: over the coins and the lightning.
    auto collect = bingo::button(*b.group, "btn_yellow", kit::Utils::toUpper(kit::S_("bingoevent.collect")), 20,
                                 "bingo.reward.collect", [] { bingoManager->collectReward(); }, true);
    collect->setY(kCollectY);
    bingo::popAndPulse(*b.tweens, collect, 300, 2000);
    // The word of a refused claim stands above the button: below it the screen ends.
    bingo::showInFlight(
        *b.tweens, collect, [] { return bingoManager->isClaiming(); }, [] { return bingoManager->claimRefused(); },
        kRefusedAboveButton);
    return b.group;
}

}  // namespace rewardView
