/*
 * Presents the prize of one die: a title and a display slide in from opposite sides while the die,
 * if one was given, grows in the middle. The prize text is worked out from the side stored in the
 * die's record. A press on the button or anywhere on the prize group starts the exit. The layer is
 * destroyed when the die's exit tween completes, or at once without a die, and the callback runs
 * after the teardown.
 */
#include "src/view/boardgame/overlays/winDicePrizeLayer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace easing = engine::easing;

namespace {
constexpr const char* kDicePrizeContext = "boardgame.winDicePrizeLayer";
constexpr double kHeaderY = -110, kPrizeY = 70;

}  // namespace

// Picks a text key and its parameters by type, and the first match wins: chips, then the types
// shared through boardtext, then the booster, then a key made from the type itself. A side with
// type "chips" and amount 5000 gives rewards.reward_full_chips with 5000 formatted as a number. A
// missing type or amount reads as "" or 0.
BoardText WinDicePrizeLayer::prizeText(const json& side) {
    const std::string type = engine::json::getString(side, "type", "", kDicePrizeContext);
    const double amount = engine::json::getNumber(side, "amount", 0, kDicePrizeContext);
    if (type == "chips") return {"rewards.reward_full_chips", {{"amount", kit::Utils::formatNumber(amount)}}};
    if (auto known = boardtext::knownType(type, amount, "full")) return *known;
    // Compared in lower case, so any spelling of the capitals matches, unlike the exact comparison
    // for chips above.
    if (boardtext::lower(type) == "personaljackpotbooster") {
        // The booster's amount is shown as it comes, not turned into hours.
        return {"rewards.reward_full_pjp_booster_" + boardtext::plainNumber(engine::json::field(side, "multiplier")),
                {{"hours", boardtext::plainNumber(engine::json::field(side, "amount"))}}};
    }
    // The type goes into the key as it was spelled in the record, so a new type needs a text under
    // exactly that key.
    return {"rewards.reward_full_" + type, {{"amount", boardtext::wholeAmount(amount)}}};
}

std::shared_ptr<WinDicePrizeLayer> WinDicePrizeLayer::create(Params params) {
    std::shared_ptr<WinDicePrizeLayer> layer(new WinDicePrizeLayer(params.theme));
    layer->params_ = std::move(params);
    auto& view = layer->view_;
    auto area = engine::Rect::create(view.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    area->setFillColor(0, 0, 0);
    area->setAlpha(0.01);
    layer->header_ = layer->themeImage(view, "dice_win_layer/dice-win-title-" + kit::_locale());
    layer->header_->setY(kHeaderY);
    layer->prize_ = kit::_newGrp(view);
    layer->prize_->setY(kPrizeY);
    auto display = layer->themeImage(layer->prize_, "dice_win_layer/display");
    const BoardText text = prizeText(engine::json::field(layer->params_.diceWinData, "side"));
    // The limits keep the words inside the display image, 20 narrower and 10 lower than the image
    // itself.
    kit::Utils::createTextOption(layer->prize_.get(), {.text = kit::S_(text.slug, text.params), .size = 24,
                                                       .font = UiManager::getLEDFont(), .color = "ffd200",
                                                       .maxWidth = display->width() - 20,
                                                       .maxHeight = display->height() - 10});
    std::weak_ptr<BoardPiece> weak = layer->weak_from_this();
    // Shared by the button and the group around it, so one press may arrive twice; the collected_
    // flag lets only the first count. It holds the layer weakly, because the layer's own views
    // keep these listeners.
    auto collect = [weak] {
        if (auto self = std::static_pointer_cast<WinDicePrizeLayer>(weak.lock())) self->onButtonCollectPress();
    };
    auto button = kit::Interface::createTextButton(
        layer->prize_.get(),
        {.text = kit::S_("boardgame.take_reward_button"), .size = 16, .font = UiManager::getBoldFont(),
         .color = "ffffff", .maxWidth = 150},
        themePath(layer->theme_, "dice_win_layer/btn-orange-price"), collect);
    button.view->setName("boardgame.dicewin.take");
    // Placed from the image's height, so it stays 40 below the display's lower edge in each theme:
    // a display 80 high puts it at 40 + 40 = 80 within the group.
    button.view->setY(display->height() / 2 + 40);
    layer->prize_->addTouchListener([collect](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::Began) collect();
        return true;
    });
    layer->tweenIn();
    return layer;
}

// Moves both parts 300 away from the rest positions set in create() and lets them slide back: the
// title from -410 to -110, the prize from 370 to 70. They arrive at 300 + 700 = 1000 ms, after the
// die has finished its 600 ms.
void WinDicePrizeLayer::tweenIn() {
    header_->setY(kHeaderY - 300);
    header_->setAlpha(0);
    prize_->setY(kPrizeY + 300);
    prize_->setAlpha(0);
    tweens_->to(header_, {.y = kHeaderY, .alpha = 1, .timeMs = 700, .delayMs = 300, .easing = easing::outBack});
    tweens_->to(prize_, {.y = kPrizeY, .alpha = 1, .timeMs = 700, .delayMs = 300, .easing = easing::outBack});
    // Without a die the win sound is left out too.
    if (const auto& die = params_.dice) {
        sound("winStar");
        tweens_->to(die, {.y = -60, .alpha = 1, .xScale = 1.4, .yScale = 1.4, .timeMs = 600, .easing = easing::inBack});
    }
}

void WinDicePrizeLayer::onButtonCollectPress() {
    if (destroyed_ || collected_) return;
    collected_ = true;
    // Stops an entry still under way, which would otherwise work against the exit tweens on the
    // same objects.
    tweens_->cancelAll();
    tweens_->to(header_, {.y = kHeaderY - 300, .alpha = 0, .timeMs = 500, .easing = easing::inBack});
    tweens_->to(prize_, {.y = kPrizeY + 300, .alpha = 0, .timeMs = 500, .easing = easing::inBack});
    const auto& die = params_.dice;
    // The die's tween is what closes the layer at the end of the exit. With no die nothing would
    // do so, hence the direct call.
    if (!die) return destroy();
    tweens_->cancel(die);
    // Takes the same 500 ms as title and prize, so all three are gone when the layer is destroyed.
    tweens_->to(die, {.y = -20, .alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = 500, .easing = easing::inBack,
                      .onComplete = [this](engine::DisplayObject&) { destroy(); }});
}

void WinDicePrizeLayer::destroy() {
    if (destroyed_) return;
    auto self = shared_from_this();
    // The die came in through the params and may outlive this layer, so its tween is stopped here
    // by name; its completion handler uses this.
    if (params_.dice) tweens_->cancel(params_.dice);
    BoardPiece::destroy();
    // Taken out of params_ before it is called, so a second destroy() finds nothing to run. The
    // self pointer above keeps the object valid until the call returns.
    auto callback = std::move(params_.callback);
    params_.callback = nullptr;
    if (callback) callback();
}
