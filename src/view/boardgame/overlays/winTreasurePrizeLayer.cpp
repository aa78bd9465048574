/*
 * Shows the rewards of an opened treasure as a row of icons that drop in one after another above a
 * coin stack counting up the chips. The layer builds the title, the icons and the collect button,
 * then hands them to the coin stack, which displays them and runs the collecting. When the stack
 * reports that it has moved to the wallet, the layer destroys itself. That runs the callback and
 * then takes down the icons, the stack and the layer's own view.
 */
#include "src/view/boardgame/overlays/winTreasurePrizeLayer.h"

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/boardgame/misc/boardRewardIcon.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace easing = engine::easing;

namespace {
constexpr const char* kContext = "boardgame.winTreasurePrizeLayer";
}

// Returns the amount of the last chips entry and does not add entries up: chips of 100 followed by
// chips of 250 give 250. Anything but an array, or a list without chips, gives 0.
double WinTreasurePrizeLayer::chipsValue(const json& rewards) {
    double chips = 0;
    if (!rewards.is_array()) return chips;
    for (const auto& reward : rewards) {
        if (engine::json::getString(reward, "type", "", kContext) == "chips")
            chips = engine::json::getNumber(reward, "amount", 0, kContext);
    }
    return chips;
}

std::shared_ptr<WinTreasurePrizeLayer> WinTreasurePrizeLayer::create(Params params) {
    std::shared_ptr<WinTreasurePrizeLayer> layer(new WinTreasurePrizeLayer(params.theme));
    layer->params_ = std::move(params);
    layer->build();
    return layer;
}

void WinTreasurePrizeLayer::build() {
    // Button and header are created without a parent, because the coin stack receives both below.
    auto button = kit::_newGrp();
    button->setName("boardgame.treasurewin.collect");
    themeImage(button, "layer_opentreasure_collectbutton");
    kit::Utils::createTextOption(button.get(), {.text = kit::S_("boardgame.layer_prize_button"), .size = 12,
                                                .font = UiManager::getBoldFont(), .color = "ffffff",
                                                .shadowColor = "000000"});
    auto header = kit::_newGrp();
    auto title = themeImage(header, "layer_opentreasure_title_" + kit::_locale());
    title->setY(-40);
    title->setAlpha(0);
    tweens_->to(title, {.alpha = 1, .timeMs = 1000, .delayMs = 300, .easing = easing::outCirc});
    // The valid rewards are counted in a pass of their own, since each icon needs the total to
    // find its place in a centred row.
    std::size_t count = 0;
    for (const auto& reward : params_.priceData) count += BoardRewardIcon::isValidReward(reward) ? 1 : 0;
    std::size_t index = 0;
    for (const auto& reward : params_.priceData) {
        // The index advances only for valid rewards, so a skipped one leaves no gap in the row or
        // in the drop timing.
        if (BoardRewardIcon::isValidReward(reward)) addIcon(reward, index++, count, *header);
    }

    AnimatedCoinStackLayer::Params stack{.bonusChips = chipsValue(params_.priceData), .scoreDuration = 1500,
                                         .delay = 1000, .headerBelowScore = true, .noAmountBox = false,
                                         .noDarkener = false, .buttomDimOut = false,
                                         .amountHighlihterBoxPath = themePath(theme_, "layer_opentreasure_display"),
                                         .rayBgPath = "levelup/multiplier_rays", .customButton = button,
                                         .noWalletDisplay = true};
    // The layer owns the stack and the stack holds this handler, so a strong pointer here would
    // keep both alive in a circle.
    std::weak_ptr<BoardPiece> weak = weak_from_this();
    stack.onStackMovedToWallet = [weak] {
        if (auto self = weak.lock()) self->destroy();
    };
    stack_ = AnimatedCoinStackLayer::create(header, std::move(stack));
    if (stack_ && stack_->getView()) {
        // The stack's view goes into the stage's top layer and not into this layer's view, hence
        // the position in screen coordinates and the separate destroy() of the stack at the end.
        engine::stage().topLayer()->insert(stack_->getView());
        stack_->getView()->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    }
}

// Expects an index below count, both counting valid rewards only. The glow is inserted before the
// icon so that it lies behind it.
void WinTreasurePrizeLayer::addIcon(const json& reward, std::size_t index, std::size_t count, engine::Group& header) {
    auto group = kit::_newGrp(&header);
    auto glow = kit::_newGrp(group);
    glow->setScale(0.6, 0.6);
    glow->setAlpha(0.9);
    const auto pair = makeGlowPair(glow.get());
    auto icon = BoardRewardIcon::create(theme_, reward);
    group->insert(icon->getView());
    // Kept so that destroy() can end each icon as a board piece of its own; the group alone holds
    // just its view.
    pieces_.push_back(icon);
    // Centres the row on x = 0. Three icons stand at -1, 0 and 1 times kIconGap, two at -0.5 and
    // 0.5, and a single one at 0.
    group->setPosition((static_cast<double>(index) - (static_cast<double>(count) - 1) / 2) * kIconGap, -165);
    group->setAlpha(0);
    group->setRotation(60);
    group->setScale(0.8, 0.8);
    // Each icon starts kDropGapMs after the one before it. Sound and drop begin together at this
    // moment.
    const std::int64_t at = kFirstDropMs + kDropGapMs * static_cast<std::int64_t>(index);
    later(at, [] { sound("TreasureOpenRewardAtScreen"); });
    tweens_->to(group, {.y = 50, .alpha = 1, .rotation = 0, .timeMs = 500, .delayMs = at, .easing = easing::outSine});
    // Starts 100 ms before the 500 ms drop ends and runs 150 ms past it, so the icon swells to
    // full size as it lands.
    tweens_->to(group, {.xScale = 1, .yScale = 1, .timeMs = 250, .delayMs = at + 400, .easing = easing::inOutBack});
    enterGlowPair(pair);
    icons_.push_back(group);
}

void WinTreasurePrizeLayer::destroy() {
    if (destroyed_) return;
    // Keeps the layer alive through the callback and the teardown, either of which may release the
    // last outside reference.
    auto self = shared_from_this();
    auto callback = std::move(params_.callback);
    params_.callback = nullptr;
    // Runs before the teardown, so the icons and the stack still exist while the board reacts. The
    // function was already taken out of params_, so it cannot run again.
    if (callback) callback();
    for (const auto& piece : pieces_) piece->destroy();
    pieces_.clear();
    // The stack can be null here, as build() allows for when it places the view.
    if (stack_) stack_->destroy();
    stack_.reset();
    BoardPiece::destroy();
}
