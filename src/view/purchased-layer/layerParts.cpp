/*
 * Holds the motion, the headline and the icon styles that the two payment-bar layers have in
 * common. A layer calls dropIn() once its content is built and dropOut() when it closes, and from
 * the end of that drop it hides itself and calls followUpReward(). The functions keep no state:
 * the tweens belong to the group the caller passes in.
 */
#include "src/view/purchased-layer/layerParts.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/shopManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace purchasedLayer {

namespace {
// The goods' pictures at half size: 64 wide.
constexpr double kGoodsIconScale = 0.5;
}  // namespace

void dropIn(TweenGroup& tweens, const std::shared_ptr<engine::Group>& content) {
    content->setY(-kit::_screenHeight());
    tweens.to(content, {.y = 0.0, .timeMs = kMoveMs, .easing = engine::easing::outBack});
}

void dropOut(TweenGroup& tweens, const std::shared_ptr<engine::Group>& content, std::function<void()> then) {
    // A drop-in that still runs would go on writing y against the new tween, so it is cancelled
    // first.
    tweens.cancel(content);
    tweens.to(content, {.y = kit::_screenHeight(), .timeMs = kMoveMs, .easing = engine::easing::inBack,
                        .onComplete = [then = std::move(then)](engine::DisplayObject&) {
                            // An empty `then` is allowed; the content then just leaves the screen.
                            if (then) then();
                        }});
}

void followUpReward() {
    // The callback captures nothing of the layer, so it can run after the layer is gone.
    loginSession->later(kFollowUpMs, [] { shopManager->showPaymentBarReward(); });
}

std::shared_ptr<kit::TextObject> glowText(engine::Group& parent, const std::string& text, double size, double y,
                                          double maxWidth) {
    kit::TextOption o;
    o.text = text;
    o.size = size;
    o.font = FNT->bold();
    o.y = y;
    // Zero or a negative width falls back to the screen's: on a screen 480 wide the headline may
    // take 440.
    o.maxWidth = maxWidth > 0 ? maxWidth : kit::_screenWidth() - 40;
    auto shown = kit::Utils::createGlowTextOption(o, "FFFFFF", "FFC800");
    parent.insert(shown->group());
    return shown;
}

nlohmann::json goodsIconStyle() {
    auto style = rewardIcon::getDefaultStyle();
    style["iconScale"] = kGoodsIconScale;
    style["valueChipShort"] = true;
    style["descVisible"] = true;
    return style;
}

nlohmann::json nextRewardIconStyle() {
    // Builds on the goods style, so a change to that one also reaches the next goal's reward.
    auto style = goodsIconStyle();
    style["valueHideOneValues"] = true;
    return style;
}

nlohmann::json collectIconStyle() {
    auto style = rewardIcon::getDefaultStyle();
    style["valueChipShort"] = true;
    style["descVisible"] = true;
    style["valueHideOneValues"] = true;
    return style;
}

}  // namespace purchasedLayer
